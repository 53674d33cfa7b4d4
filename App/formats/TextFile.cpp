/*
 * Holds files as lists of lines and resolves references such as "[names|3]" to a single line.
 * ResolveTextRef passes a bracketed text to GetTextByRef, which cuts it at "|", loads the file
 * through LoadTxtFile and picks the line with GetTxtLine. Nothing is cached between calls.
 */
#include "App/formats/TextFile.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/TextHelpers.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

std::unique_ptr<TTxtFile> NewTxtFile() {
    return std::make_unique<TTxtFile>();
}

std::unique_ptr<TTxtFile> LoadTxtFile(std::string_view path) {
    auto file = NewTxtFile();
    file->txt = SplitLines(plat::ReadText(ReplacePathMacros(path)));
    return file;
}

// The last line gets a newline too; SplitLines adds no piece for it on reading back.
void SaveTxtFile(const TTxtFile& file, std::string_view path) {
    std::string text;
    for (const std::string& line : file.txt) {
        text += line;
        text += '\n';
    }
    plat::WriteText(path, text);
}

std::string GetTxtLine(const TTxtFile& file, int n) {
    if (n < 1 || n > file.Lines()) return "";
    return file.txt[static_cast<std::size_t>(n - 1)];
}

std::string GetTextByRef(std::string_view ref, std::string_view folder) {
    // Without its first and last characters (the brackets).
    std::size_t first = 0;
    if (!ref.empty()) plat::DecodeUtf8(ref, first);
    std::size_t last = 0;
    for (std::size_t pos = first; pos < ref.size();) {
        last = pos;
        plat::DecodeUtf8(ref, pos);
    }
    // For "[a|2]" first is 1 and last is 4, leaving "a|2". For "[]" both are 1 and the result is
    // empty.
    const std::string_view inner = last > first ? ref.substr(first, last - first) : std::string_view();
    const TStringList parts = SplitQuoted(inner, "|", "", "");
    if (parts.size() < 2) return "";
    const auto file = LoadTxtFile(std::string(folder) + parts[0]);
    return GetTxtLine(*file, StrToInt(parts[1]));
}

std::string ResolveTextRef(std::string_view text) {
    if (text.starts_with('[') && text.ends_with(']')) return GetTextByRef(text, "");
    return std::string(text);
}
