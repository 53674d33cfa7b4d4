#pragma once
// The raster animations of the town: enemy units, fighters, citizens and walkers.
#include <functional>
#include <string>
#include <vector>

namespace fig {

// Each frame picture as a job that paints and writes it.
void AddUnitJobs(const std::string& gameDir, std::vector<std::function<bool()>>& jobs);
// The 24 animation files.
bool WriteUnitFiles(const std::string& gameDir);

} // namespace fig
