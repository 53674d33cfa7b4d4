/*
 * Reads, queries, edits and writes settings grouped under bracketed headers. Loading splits the
 * text into a flat word list, then walks it with one shared position: ParseIniText looks for a
 * header and ReadIniBlock consumes the threes of key, separator and value after it. Values stay
 * text in memory, and the typed getters and setters convert on each call. Saving prints the blocks
 * in order with spaces around the equals sign, which the splitter drops again on reading.
 */
#include "App/formats/IniFile.h"

#include "App/base/Convert.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

std::string TIniParam::ToString() const {
    return id + " = " + data;
}

int TIniParam::GetBool() const {
    // Letter case is ignored, but any text other than "true", "1" included, gives 0.
    return UpperCase(data) == "TRUE" ? 1 : 0;
}

float TIniParam::GetFloat() const {
    return StrToFloat(data);
}

int TIniParam::GetInt() const {
    return StrToInt(data);
}

std::string TIniBlock::ToString() const {
    std::string out = "[" + name + "]\n";
    for (const TIniParam& param : params)
        out += param.ToString() + "\n";
    return out;
}

std::string TIniBlock::GetParam(std::string_view key) const {
    const std::string wanted = UpperCase(key);
    for (const TIniParam& param : params) {
        if (UpperCase(param.id) == wanted) return param.data;
    }
    // A missing key looks the same as one with an empty value, and the numeric getters pass that
    // empty text to the converters.
    return {};
}

int TIniBlock::GetParamInt(std::string_view key) const {
    return StrToInt(GetParam(key));
}

float TIniBlock::GetParamFloat(std::string_view key) const {
    return StrToFloat(GetParam(key));
}

void TIniBlock::SetParamInt(std::string_view key, int value) {
    SetParam(key, IntToStr(value));
}

void TIniBlock::SetParamFloat(std::string_view key, float value) {
    SetParam(key, FloatToStr(value));
}

// Replaces the first parameter whose key matches without regard to case, keeping its stored
// spelling; otherwise appends a new one with key and value exactly as given.
void TIniBlock::SetParam(std::string_view key, std::string_view value) {
    const std::string wanted = UpperCase(key);
    for (TIniParam& param : params) {
        if (UpperCase(param.id) == wanted) {
            param.data = std::string(value);
            return;
        }
    }
    params.push_back({std::string(key), std::string(value)});
}

TIniBlock NewIniBlock(std::string_view name) {
    return TIniBlock{std::string(name), {}};
}

TIniParam NewIniParam(std::string_view key, std::string_view value) {
    // Parsed values lose their letter case here, unlike those stored through SetParam.
    return TIniParam{UpperCase(key), UpperCase(value)};
}

std::vector<std::string> SplitIniWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t begin = 0;
    const auto endWord = [&](std::size_t end) {
        const std::string_view word = TrimView(text.substr(begin, end - begin));
        // Neighbouring separators leave empty pieces, which are dropped: "a = b" gives "a", "=",
        // "b", just as "a=b" does.
        if (!word.empty()) words.emplace_back(word);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != ' ' && c != '=' && c != '\n') continue;
        endWord(i);
        if (c == '=') words.emplace_back("=");
        begin = i + 1;
    }
    // The last word may have no separator after it.
    endWord(text.size());
    return words;
}

namespace {

bool IsHeader(const std::string& word) {
    return !word.empty() && word[0] == '[';
}

// The header word without its first and its last character.
std::string HeaderName(std::string_view header) {
    if (plat::Utf8Length(header) < 2) return {};
    std::size_t pos = 0;
    plat::DecodeUtf8(header, pos);
    std::size_t last = header.size() - 1;
    // Steps back over UTF-8 continuation bytes so the last character is cut whole. For "[Main]",
    // pos is 1 and last is 5, leaving "Main".
    while (last > pos && (static_cast<unsigned char>(header[last]) & 0xC0) == 0x80)
        --last;
    return std::string(header.substr(pos, last - pos));
}

} // namespace

// Advances the caller's pos and leaves it on the next header or at the end; a three cut short by
// either is dropped.
TIniBlock ReadIniBlock(std::string_view header, const std::vector<std::string>& words, std::size_t& pos) {
    TIniBlock block = NewIniBlock(HeaderName(header));
    // Every word of a three is tested, so a header is never swallowed as a key or a value.
    const auto available = [&]() { return pos < words.size() && !IsHeader(words[pos]); };
    while (available()) {
        const std::string& key = words[pos++];
        if (!available()) break;
        // The middle word is skipped whatever it is, not checked to be "=".
        ++pos;
        if (!available()) break;
        const std::string& value = words[pos++];
        block.params.push_back(NewIniParam(key, value));
    }
    return block;
}

TIniFile ParseIniText(std::string_view text) {
    const std::vector<std::string> words = SplitIniWords(text);
    TIniFile blocks;
    std::size_t pos = 0;
    while (pos < words.size()) {
        const std::string& word = words[pos++];
        // Words before the first header belong to no block and are passed over.
        if (IsHeader(word)) blocks.push_back(ReadIniBlock(word, words, pos));
    }
    return blocks;
}

TIniFile LoadIni(std::string_view path) {
    return ParseIniText(plat::ReadText(path));
}

void SaveIni(const TIniFile& blocks, std::string_view path) {
    std::string text;
    for (const TIniBlock& block : blocks)
        text += block.ToString() + "\n";
    plat::WriteText(path, text);
}
