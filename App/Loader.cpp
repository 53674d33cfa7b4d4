#include "App/Loader.h"

std::vector<LoaderRef> Loaders;

void TLoader::Init(int, std::string_view name, bool) {
    Name = name;
    Loaders.push_back(shared_from_this());
}
