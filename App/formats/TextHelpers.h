#pragma once
// The string kit every data reader stands on: splitters, quote and bracket helpers, number-text
// tests. Pieces are returned in order; a separator at the very end adds no piece, two adjacent
// separators give an empty piece, and an empty text gives none.
#include <string>
#include <string_view>
#include <vector>

using TStringList = std::vector<std::string>;

TStringList SplitByChar(std::string_view text, char32_t ch);
TStringList SplitByCharToArray(std::string_view text, char32_t ch);
TStringList SplitLines(std::string_view text);
TStringList SplitWords(std::string_view text);
TStringList SplitWordsToArray(std::string_view text);
// At " " and at "\n".
TStringList SplitWhitespace(std::string_view text);

// Split at `separator` (any length; an empty one never matches). With open and close characters
// given, they are dropped and a separator between them does not count. With either one empty it
// is a plain split at the separator.
TStringList SplitQuoted(std::string_view text, std::string_view separator, std::string_view open,
                        std::string_view close);
TStringList SplitQuoted2(std::string_view text, std::string_view separator, std::string_view open,
                         std::string_view close);
// As SplitQuoted, but a separator inside a double-quoted run never counts; the quotes stay.
TStringList SplitQuotedDQ(std::string_view text, std::string_view separator, std::string_view open,
                          std::string_view close);

// The pieces of SplitQuoted without quote characters (or SplitQuotedDQ when `doubleQuotesHold`),
// handed to `f` one at a time as views into the text, with nothing allocated.
template <class F>
void ForEachSplitPiece(std::string_view text, std::string_view separator, bool doubleQuotesHold, F&& f) {
    std::size_t start = 0;
    bool inDouble = false;
    for (std::size_t pos = 0; pos < text.size();) {
        if (!inDouble && !separator.empty() && text[pos] == separator[0] &&
            text.substr(pos, separator.size()) == separator) {
            f(text.substr(start, pos - start));
            pos += separator.size();
            start = pos;
            continue;
        }
        if (doubleQuotesHold && text[pos] == '"') inDouble = !inDouble;
        ++pos;
    }
    if (start < text.size()) f(text.substr(start));
}

// Every "[BDIR]" replaced by the base folder.
std::string ReplaceBaseDir(std::string_view path);
std::string RemoveQuotes(std::string_view text);

// Runs between an open and the next close character. Mode 0: delimiters always count; mode 1:
// not inside double quotes; mode 2 and above: never. Double quotes are never part of the result.
TStringList ExtractEnclosed(std::string_view text, char32_t open, char32_t close, int mode);
// The text outside such runs, without delimiters and double quotes.
std::string RemoveEnclosed(std::string_view text, char32_t open, char32_t close, int mode);

// The elements whose trimmed text is not empty, untrimmed.
TStringList DropBlankStrings(const TStringList& list);
std::string JoinList(const TStringList& list, std::string_view separator);

int IsDigits(std::string_view text);
int IsIntText(std::string_view text);
int IsFloatText(std::string_view text);
int IsBoolText(std::string_view text);
// 1 float text, 0 integer or flag text, 2 anything else.
int ValueKind(std::string_view text);
int IsDigitOrMinus(int code);
int IsNumberChar(int code);
int ParseBool(std::string_view text);
// The drawing layer's blend numbers by name, else the text as an integer.
int ParseBlendMode(std::string_view text);
std::string Capitalize(std::string_view text);
// Truncated, not rounded: FormatFixed(3.05f, 2) is "3.05", FormatFixed(2.5f, 3) is "2.500".
std::string FormatFixed(float x, int decimals);
