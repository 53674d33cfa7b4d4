/*
 * Models the town as an ordered list of shared upgrade objects taken from one fixed table.
 * CreateTown fills the list through GetTownObject and AddObject, and the queries walk it in build
 * order.
 */
#include "screens/TownStandIn.h"

#include "App/base/Convert.h"
#include "platform/Draw.h"

#include <algorithm>
#include <array>

namespace {
constexpr int KnownUpgrades = 32;
}

TownObjectRef GetTownObject(int id) {
    // Made at the first call and kept, so equal ids give the same object.
    static const std::array<TownObjectRef, KnownUpgrades> objects = [] {
        std::array<TownObjectRef, KnownUpgrades> made;
        for (int i = 0; i < KnownUpgrades; ++i) {
            made[i] = std::make_shared<TTownObjectStandIn>();
            made[i]->Id = i + 1;
        }
        return made;
    }();
    // Id 1 sits at index 0; 0 and 33 give none.
    if (id < 1 || id > KnownUpgrades) return nullptr;
    return objects[id - 1];
}

void TTownStandIn::AddObject(const TownObjectRef& object) {
    // Null is dropped here because isBuild and GetUpgradesArrayString read each entry's Id without
    // a check.
    if (object) Objects.push_back(object);
}

bool TTownStandIn::isBuild(int id) const {
    return std::any_of(Objects.begin(), Objects.end(), [id](const TownObjectRef& o) { return o->Id == id; });
}

std::string TTownStandIn::GetUpgradesArrayString() const {
    std::string out;
    for (const TownObjectRef& object : Objects) {
        // The blank goes before every id but the first: 1 and 2 give "1 2".
        if (!out.empty()) out += ' ';
        out += IntToStr(object->Id);
    }
    return out;
}

std::string TTownStandIn::GetUnitsArrayString() const {
    return "";
}

void TTownStandIn::Draw() const {
    // Sky over grass across the whole wide area.
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.r = 120, pen.g = 170, pen.b = 220;
    // From -171 to 1195 across; sky down to 520, grass from there to 768.
    plat::FillRect(-171, 0, 1366, 520);
    pen.r = 86, pen.g = 140, pen.b = 64;
    plat::FillRect(-171, 520, 1366, 248);
    plat::ResetPen();
}

TownRef CreateTown() {
    const TownRef town = std::make_shared<TTownStandIn>();
    town->AddObject(GetTownObject(1));
    town->AddObject(GetTownObject(2));
    town->PrepareSky();
    return town;
}
