#pragma once
// The one line a reader prints on standard output about data it had to mend.
#include <string_view>

void M3PrintLine(std::string_view line);
