#pragma once
// A story character until the characters land: it has its place and draws nothing.
#include <memory>

class TCharStandIn {
public:
    int Id = 0;
    float CharY = 0; // how far the figure's feet stand above its drawing point

    // At (x, y) facing the side, at that scale and opacity.
    void Draw(float /*x*/, float /*y*/, int /*side*/, float /*scale*/, float /*alpha*/) const {}
};
using CharRef = std::shared_ptr<TCharStandIn>;

// One appearance of the character of that id.
CharRef CreateChar(int id);
