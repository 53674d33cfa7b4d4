#pragma once
// Block-file text as the game's reader takes it: "{" on its name's line, one entry a line, LF.
#include <string>

namespace fig {

class TextOut {
public:
    void Open(const std::string& name);
    void Close();
    void Entry(const std::string& name, const std::string& values);
    void Line(const std::string& text); // a line as it is, at the current depth
    // The folder made as needed; false when the file cannot be written.
    bool Write(const std::string& path) const;
    const std::string& Text() const { return text; }

private:
    std::string text;
    int depth = 0;
};

std::string Quote(const std::string& s);
std::string Int(int v);
std::string Num(double v); // up to four decimals, no trailing zeros, never "-0"

} // namespace fig
