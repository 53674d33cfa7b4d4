/*
 * Writes the line and its newline unformatted, embedded null bytes included.
 */
#include "match3/M3Log.h"

#include <cstdio>

void M3PrintLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}
