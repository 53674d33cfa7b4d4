/*
 * Holds one queue of scripted answers for each site; M3RandomInt uses up a queue from the front
 * before it turns to the platform generator.
 */
#include "match3/M3Random.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>

namespace {

std::array<std::deque<int>, 3> scripts;

std::deque<int>& ScriptOf(M3Pick site) {
    return scripts[static_cast<std::size_t>(site)];
}

} // namespace

int M3RandomInt(M3Pick site, int lo, int hi) {
    std::deque<int>& script = ScriptOf(site);
    if (script.empty()) return plat::RandomInt(lo, hi);
    const int answer = script.front();
    script.pop_front();
    // std::clamp needs the lower bound first, so reversed bounds are sorted.
    return std::clamp(answer, std::min(lo, hi), std::max(lo, hi));
}

void ScriptM3Random(M3Pick site, std::deque<int> answers) {
    ScriptOf(site) = std::move(answers);
}

void ClearM3RandomScripts() {
    for (std::deque<int>& script : scripts)
        script.clear();
}
