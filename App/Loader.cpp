/*
 * Lists a loader by pointer on Init and unlists it on destruction.
 */
#include "App/Loader.h"

#include <algorithm>

std::vector<TLoader*> Loaders;

TLoader::~TLoader() {
    std::erase(Loaders, this);
}

void TLoader::Init(int, std::string_view name, bool) {
    Name = name;
    Free();
    Loaders.push_back(this);
}
