/*
 * Gathers indented block text in memory, each Open deepening and each Close lessening the indent
 * that Line applies, until Write puts it all on disk at once.
 */
#include "tools/figuregen/TextOut.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fig {

void TextOut::Line(const std::string& line) {
    text += std::string(static_cast<std::size_t>(depth) * 4, ' ') + line + "\n";
}

void TextOut::Open(const std::string& name) {
    Line(name + " {");
    ++depth;
}

void TextOut::Close() {
    --depth;
    Line("}");
}

void TextOut::Entry(const std::string& name, const std::string& values) {
    Line(name + " = " + values);
}

bool TextOut::Write(const std::string& path) const {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

std::string Int(const int v) {
    return std::to_string(v);
}

std::string Num(double v) {
    // Rounding first turns -0.00001 into -0, which the next line can then catch.
    v = std::round(v * 10000) / 10000;
    if (v == 0) v = 0; // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    // Four decimals are printed, so the loop stops at the point at the latest: 100.0000 ends as
    // 100, 2.5000 as 2.5.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

} // namespace fig
