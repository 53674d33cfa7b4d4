#include "App/Loader.h"

std::vector<LoaderRef> Loaders;

void TLoader::Init(int, std::string_view name, bool) {
    Name = name;
    Free();
    LoaderRef self = weak_from_this().lock();
    if (!self) self = LoaderRef(LoaderRef{}, this);
    Loaders.push_back(std::move(self));
}
