#pragma once
// The town until its model lands: the upgrades built, in build order, and a plain ground to
// draw. It keeps exactly what the profile stores and reads back.
#include <memory>
#include <string>
#include <vector>

// One upgrade of the town's list; ids 1 to 32 are known.
class TTownObjectStandIn {
public:
    int Id = 0;
};
using TownObjectRef = std::shared_ptr<TTownObjectStandIn>;

// The upgrade of that id, one shared instance each, or none.
TownObjectRef GetTownObject(int id);

class TTownStandIn {
public:
    std::vector<TownObjectRef> Objects; // built, in build order

    void AddObject(const TownObjectRef& object);
    bool isBuild(int id) const;
    // The ids in build order, joined by blanks.
    std::string GetUpgradesArrayString() const;
    // The ids of the war units on show; none stand in this town.
    std::string GetUnitsArrayString() const;
    void Prepare() {}
    void PrepareSky() {}
    void PrepareKronos() {}
    // The ground under the menu and the town screen.
    void Draw() const;
};
using TownRef = std::shared_ptr<TTownStandIn>;

// A new town with the upgrades 1 and 2.
TownRef CreateTown();
