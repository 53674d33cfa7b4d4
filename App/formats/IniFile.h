#pragma once
// INI files: sections opened by a header word such as [Pop], each holding pairs key = value.
// The reader upper-cases keys and values; keys and values are single words.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TIniParam {
    std::string id;
    std::string data;

    std::string ToString() const;
    int GetBool() const;
    float GetFloat() const;
    int GetInt() const;
};

struct TIniBlock {
    std::string name;
    std::vector<TIniParam> params;

    std::string ToString() const;
    // The data of the first pair of that key, compared upper-cased, else "".
    std::string GetParam(std::string_view key) const;
    int GetParamInt(std::string_view key) const;
    float GetParamFloat(std::string_view key) const;
    void SetParamInt(std::string_view key, int value);
    void SetParamFloat(std::string_view key, float value);
    // The first pair of that key gets the value; else a pair is appended, stored as given.
    void SetParam(std::string_view key, std::string_view value);
};

using TIniFile = std::vector<TIniBlock>;

// The sections of a text already decoded.
TIniFile ParseIniText(std::string_view text);
// Reads the whole file (byte-order mark honoured); an unreadable file ends the program.
TIniFile LoadIni(std::string_view path);
void SaveIni(const TIniFile& blocks, std::string_view path);

TIniBlock NewIniBlock(std::string_view name);
std::vector<std::string> SplitIniWords(std::string_view text);
// Reads one section from words[pos] on; pos is left at the next header word or the end.
TIniBlock ReadIniBlock(std::string_view header, const std::vector<std::string>& words, std::size_t& pos);
TIniParam NewIniParam(std::string_view key, std::string_view value);
