/*
 * Rebuilds AllMonsters from empty with five boss objects, then calls LoadMonsterBarImages once the
 * list is complete; clearing first means a second set-up replaces the bosses instead of doubling
 * them.
 */
#include "screens/MonstersLoader.h"

#include "screens/Monster.h"

void TMonsterLoader::OnSetup() {
    AllMonsters.clear();
    AllMonsters.push_back(std::make_unique<TCollosus>());
    AllMonsters.push_back(std::make_unique<TGriffinAndAres>());
    AllMonsters.push_back(std::make_unique<TGriffin>());
    AllMonsters.push_back(std::make_unique<TKraken>());
    AllMonsters.push_back(std::make_unique<TKronos>());
    LoadMonsterBarImages();
}

std::unique_ptr<TMonsterLoader> CreateMonsterLoader() {
    auto loader = std::make_unique<TMonsterLoader>();
    loader->Init(-1, "MonstersLoader", true);
    return loader;
}
