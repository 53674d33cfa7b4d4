#pragma once
// A text file read as lines numbered from 1, and text references "[file|n]".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTxtFile {
public:
    virtual ~TTxtFile() = default;
    virtual int Lines() const { return static_cast<int>(txt.size()); }

    // In file order, without their newlines (a carriage return before one stays).
    std::vector<std::string> txt;
};

std::unique_ptr<TTxtFile> NewTxtFile();
// The path macros are applied first; an unreadable file ends the program.
std::unique_ptr<TTxtFile> LoadTxtFile(std::string_view path);
void SaveTxtFile(const TTxtFile& file, std::string_view path);
// "" out of range.
std::string GetTxtLine(const TTxtFile& file, int n);
// "[file|n]": line n of folder + file, read afresh on every call; "" without a "|".
std::string GetTextByRef(std::string_view ref, std::string_view folder);
// A text in square brackets is a reference; anything else is returned as it is.
std::string ResolveTextRef(std::string_view text);
