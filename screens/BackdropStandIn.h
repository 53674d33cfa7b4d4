#pragma once
// A stage's backdrop until the animated stage backdrops take its place: a sky of the stage's
// colours over the whole wide screen.
class TBackdropStandIn {
public:
    explicit TBackdropStandIn(int stage) : Stage(stage) {}
    void Load() {}
    void Free() {}
    void Draw() const;

    int Stage = 0;
};
