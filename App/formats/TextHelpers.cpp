/*
 * Cuts, filters and classifies text, and formats floats. The splitters rest on two walks:
 * SplitAtAny for fixed separators, and SplitWalk for those with open and close characters, which
 * passes to ForEachSplitPiece when no open character is given. ExtractEnclosed and RemoveEnclosed
 * share WalkEnclosed, each taking one of its two outputs. No state is kept between calls.
 */
#include "App/formats/TextHelpers.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstdio>

namespace {

// Neither separator may be empty: it would match at once without moving i, and the loop would not
// end. Splitting "a  b" at spaces gives "a", "" and "b".
TStringList SplitAtAny(std::string_view text, std::string_view a, std::string_view b) {
    TStringList out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool isA = text.substr(i, a.size()) == a;
        if (isA || text.substr(i, b.size()) == b) {
            out.emplace_back(text.substr(start, i - start));
            i += isA ? a.size() : b.size();
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) out.emplace_back(text.substr(start));
    return out;
}

std::string Utf8Of(char32_t ch) {
    std::string s;
    plat::AppendUtf8(s, ch);
    return s;
}

// The walk without quote characters, as whole ranges between separators.
TStringList SplitPlain(std::string_view text, std::string_view separator, bool doubleQuotesHold) {
    TStringList out;
    ForEachSplitPiece(text, separator, doubleQuotesHold,
                      [&](std::string_view piece) { out.emplace_back(piece); });
    return out;
}

// The shared walk of SplitQuoted and SplitQuotedDQ.
TStringList SplitWalk(std::string_view text, std::string_view separator, std::string_view open,
                      std::string_view close, bool doubleQuotesHold) {
    if (open.empty()) return SplitPlain(text, separator, doubleQuotesHold);
    TStringList out;
    std::string piece;
    bool inQuotes = false;
    bool inDouble = false;
    // Without a close character a separator counts even after an open one.
    const bool plain = close.empty();
    for (std::size_t pos = 0; pos < text.size();) {
        const bool fits = !separator.empty() && text.substr(pos, separator.size()) == separator;
        if (fits && (!inQuotes || plain) && !inDouble) {
            out.push_back(std::move(piece));
            piece.clear();
            pos += separator.size();
            continue;
        }
        // A whole code point is taken at a time, so the open and close characters may be
        // multi-byte.
        const std::size_t at = pos;
        plat::DecodeUtf8(text, pos);
        const std::string_view ch = text.substr(at, pos - at);
        if (doubleQuotesHold && ch == "\"") inDouble = !inDouble;
        // Testing for open first, and just outside quotes, lets one character serve as both. With
        // "," and a single quote for both, "a,'b,c'" gives "a" and "b,c". A second open inside a
        // run is kept as text.
        if (!inQuotes && ch == open) {
            inQuotes = true;
        } else if (ch == close) {
            inQuotes = false;
        } else {
            piece.append(ch);
        }
    }
    // Dropped quote characters leave no trace, so "a,''" ends with an empty piece that is not
    // added.
    if (!piece.empty()) out.push_back(std::move(piece));
    return out;
}

// One walk for both enclosed-run helpers: runs go to `runs`, the rest to `outside`.
void WalkEnclosed(std::string_view text, char32_t open, char32_t close, int mode, TStringList* runs,
                  std::string* outside) {
    bool inRun = false;
    bool quoted = false;
    std::string run;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = plat::DecodeUtf8(text, pos);
        if (ch == U'"') {
            if (mode == 1) quoted = !quoted;
            continue;
        }
        // With a mode of 2 or above nothing counts, so all but the double quotes goes to the
        // outside text.
        const bool counts = mode == 0 || (mode == 1 && !quoted);
        // Runs do not nest: "(a(b)c)" gives the run "a(b" and the outside text "c". Close is
        // tested before open, so the two may be the same character. A run still open at the end
        // reaches neither output.
        if (counts && inRun && ch == close) {
            if (runs) runs->push_back(run);
            run.clear();
            inRun = false;
        } else if (counts && !inRun && ch == open) {
            inRun = true;
        } else if (counts && !inRun && ch == close) {
            // A stray close is still a delimiter: not part of the outside text.
        } else if (inRun) {
            plat::AppendUtf8(run, ch);
        } else if (outside) {
            plat::AppendUtf8(*outside, ch);
        }
    }
}

std::string_view FirstCodePoint(std::string_view text) {
    std::size_t pos = 0;
    if (!text.empty()) plat::DecodeUtf8(text, pos);
    return text.substr(0, pos);
}

} // namespace

TStringList SplitByChar(std::string_view text, char32_t ch) {
    const std::string sep = Utf8Of(ch);
    return SplitAtAny(text, sep, sep);
}

TStringList SplitByCharToArray(std::string_view text, char32_t ch) {
    return SplitByChar(text, ch);
}
TStringList SplitLines(std::string_view text) {
    return SplitAtAny(text, "\n", "\n");
}
TStringList SplitWords(std::string_view text) {
    return SplitAtAny(text, " ", " ");
}
TStringList SplitWordsToArray(std::string_view text) {
    return SplitWords(text);
}
TStringList SplitWhitespace(std::string_view text) {
    return SplitAtAny(text, " ", "\n");
}

TStringList SplitQuoted(std::string_view text, std::string_view separator, std::string_view open,
                        std::string_view close) {
    return SplitWalk(text, separator, open, close, false);
}

TStringList SplitQuoted2(std::string_view text, std::string_view separator, std::string_view open,
                         std::string_view close) {
    return SplitWalk(text, separator, open, close, false);
}

TStringList SplitQuotedDQ(std::string_view text, std::string_view separator, std::string_view open,
                          std::string_view close) {
    return SplitWalk(text, separator, open, close, true);
}

std::string ReplaceBaseDir(std::string_view path) {
    return ReplaceAll(path, "[BDIR]", BDIR);
}

std::string RemoveQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '"') out.push_back(c);
    return out;
}

TStringList ExtractEnclosed(std::string_view text, char32_t open, char32_t close, int mode) {
    TStringList runs;
    WalkEnclosed(text, open, close, mode, &runs, nullptr);
    return runs;
}

std::string RemoveEnclosed(std::string_view text, char32_t open, char32_t close, int mode) {
    std::string outside;
    WalkEnclosed(text, open, close, mode, nullptr, &outside);
    return outside;
}

TStringList DropBlankStrings(const TStringList& list) {
    TStringList out;
    for (const std::string& s : list)
        if (!TrimView(s).empty()) out.push_back(s);
    return out;
}

std::string JoinList(const TStringList& list, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += list[i];
        if (i + 1 < list.size()) out.append(separator);
    }
    return out;
}

// An empty text passes, as no character fails the test.
int IsDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return 0;
    return 1;
}

// The minus is accepted at the front alone. Empty text and a lone "-" pass as well.
int IsIntText(std::string_view text) {
    const std::string_view t = TrimView(text);
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!((t[i] >= '0' && t[i] <= '9') || (t[i] == '-' && i == 0))) return 0;
    return 1;
}

// Exactly one point is required, so "5" is not float text while "5." is.
int IsFloatText(std::string_view text) {
    const std::string_view t = TrimView(text);
    int points = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '.') {
            ++points;
        } else if (!((t[i] >= '0' && t[i] <= '9') || (t[i] == '-' && i == 0))) {
            return 0;
        }
    }
    return points == 1 ? 1 : 0;
}

int IsBoolText(std::string_view text) {
    const std::string u = UpperCase(text);
    return u == "TRUE" || u == "FALSE" ? 1 : 0;
}

// The float and integer tests cannot both hold, since one demands a point and the other refuses
// it. "2.5" gives 1, "-7" and "true" give 0, "abc" gives 2, and an empty text gives 0.
int ValueKind(std::string_view text) {
    if (IsFloatText(text)) return 1;
    if (IsIntText(text) || IsBoolText(text)) return 0;
    return 2;
}

int IsDigitOrMinus(int code) {
    return (code >= '0' && code <= '9') || code == '-' ? 1 : 0;
}
int IsNumberChar(int code) {
    return IsDigitOrMinus(code) || code == '.' ? 1 : 0;
}

// Other text goes through StrToInt, so the result is not limited to 0 and 1: "2" gives 2.
int ParseBool(std::string_view text) {
    const std::string u = UpperCase(text);
    if (u == "0" || u == "FALSE") return 0;
    if (u == "1" || u == "TRUE") return 1;
    return StrToInt(text);
}

int ParseBlendMode(std::string_view text) {
    const std::string u = UpperCase(text);
    if (u == "MASKBLEND") return 1;
    if (u == "SOLIDBLEND") return 2;
    if (u == "ALPHABLEND") return 3;
    if (u == "LIGHTBLEND") return 4;
    if (u == "SHADEBLEND") return 5;
    return StrToInt(text);
}

// Takes the whole first code point, so a multi-byte letter is not cut in two; the rest keeps its
// case.
std::string Capitalize(std::string_view text) {
    const std::string_view first = FirstCodePoint(text);
    return UpperCase(first) + std::string(text.substr(first.size()));
}

std::string FormatFixed(float x, int decimals) {
    // The scaling is done in single precision, so 3.05 with two decimals gives 305 hundredths.
    const int d = decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals);
    long long pow = 1;
    for (int i = 0; i < d; ++i)
        pow *= 10;
    const float a = std::fabs(x);
    const float scaled = std::trunc(a * static_cast<float>(pow));
    // The sign comes from x, not from the truncated digits, so -0.001 with two decimals gives
    // "-0.00".
    std::string out = x < 0 ? "-" : "";
    // The largest float has 39 digits before the point; with the point, nine decimals and the
    // final zero byte it fits.
    char buf[64];
    // The bound lies below the largest long long, so the cast cannot overflow. A NaN fails both
    // comparisons and takes the other branch.
    if (scaled >= 0 && scaled < 9.0e18f) {
        const long long n = static_cast<long long>(scaled);
        // The remainder is padded with zeros to d digits: 305 with pow 100 gives 3 and 5, written
        // "3.05".
        std::snprintf(buf, sizeof buf, "%lld.%0*lld", n / pow, d, n % pow);
        // A width of 0 would still print the remainder 0 as a digit, so without decimals the text
        // is rewritten to end at the point, as in "3.".
        if (d == 0) std::snprintf(buf, sizeof buf, "%lld.", n);
    } else {
        // Too large (or not a number) for whole-number digits: the integer part alone.
        std::snprintf(buf, sizeof buf, "%.0f.%0*d", static_cast<double>(std::trunc(a)), d, 0);
        if (d == 0) std::snprintf(buf, sizeof buf, "%.0f.", static_cast<double>(std::trunc(a)));
    }
    return out + buf;
}
