#pragma once
// The game's vector figures: the story characters, the bosses and the stage 1 giant.
#include "tools/figuregen/VectorFigure.h"

#include <vector>

namespace fig {

// The nine story characters in id order (1..9).
std::vector<VectorFigure> MakeCharacters();
// The five bosses: Collosus, GriffinAndAres, Griffin, Kraken, Kronos.
std::vector<VectorFigure> MakeMonsters();
// The stage 1 giant behind the first stage's front layer.
VectorFigure MakeGiant();

} // namespace fig
