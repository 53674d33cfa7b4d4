#include "App/shell/Loader.h"

// Never destroyed: a loader held by a global may go after this file's globals at exit.
std::vector<TLoader*>& Loaders = *new std::vector<TLoader*>;

TLoader::~TLoader() {
    std::erase(Loaders, this);
}

void TLoader::Init(int, std::string_view name, bool) {
    Name = name;
    Free();
    Loaders.push_back(this);
}
