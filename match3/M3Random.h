#pragma once
// The board's random choices, named by what they choose, so a test can script one kind of
// choice (the creators' kinds, say) while the rest come from the generator.
#include <deque>

enum class M3Pick { CreatorKind, SideFallOrder, HintCandidate };

// A whole number between the bounds, both included: the next scripted answer for the site
// (clamped to the bounds), else the generator's.
int M3RandomInt(M3Pick site, int lo, int hi);

// Answers for one site, used in order; once they run out the generator answers again.
void ScriptM3Random(M3Pick site, std::deque<int> answers);
void ClearM3RandomScripts();
