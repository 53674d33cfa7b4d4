/*
 * Turns text into numbers and numbers into text, and trims or re-cases strings. Both parsers share
 * one prefix scan that skips blanks and takes the sign, then read as far as the text fits and
 * ignore the rest, so malformed input yields a number and never an error. Nothing is kept between
 * calls.
 */
#include "App/base/Convert.h"

#include "platform/Utf8.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Both conversions start alike: white space, then an optional sign.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}
} // namespace

int StrToInt(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    int base = 10;
    // The base mark comes after the sign: "-$1F" gives -31, while "$-1F" gives 0.
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    const auto digit = [base](char c) -> int {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        // A digit too large for the base ends the number like any other character, so "%102" reads
        // as 2.
        return d < base ? d : -1;
    };
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int d = digit(text[i]);
        if (d < 0) break;
        value = value * base + d;
        // The cap sits one above INT_MAX so that a negated overflow lands exactly on INT_MIN,
        // while a positive one is cut to INT_MAX below. Capping at every digit also keeps the next
        // multiplication within range, however long the text is.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float StrToFloat(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    const std::size_t numberStart = i;
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    std::size_t digits = 0;
    while (isDigit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." gives 0.
    if (digits == 0) return 0.0f;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        // An exponent counts only when a digit follows, so "2e" and "2e+" both read as 2.
        if (isDigit(j)) {
            while (isDigit(j)) ++j;
            end = j;
        }
    }
    // from_chars rejects a leading '+' and an exponent sign '+' is fine; the sign is applied here.
    float value = 0.0f;
    const char* const first = text.data() + numberStart;
    const char* const last = text.data() + end;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Past float's range: too large rounds to infinity, too small to zero.
        double wide = 0.0;
        const auto w = std::from_chars(first, last, wide, std::chars_format::general);
        // When even a double cannot hold the number, the exponent's sign decides. The number's own
        // sign lies before numberStart, so a '-' found here belongs to the exponent, as in
        // "1e-400".
        const bool tiny = w.ec == std::errc() ? std::fabs(wide) < 1.0
                                              : text.substr(numberStart, end - numberStart).find('-') != std::string_view::npos;
        value = tiny ? 0.0f : HUGE_VALF;
    } else if (result.ec != std::errc()) {
        value = 0.0f;
    }
    return negative ? -value : value;
}

std::string FloatToStr(float value) {
    char buf[64];
    // Nine significant digits let any finite float read back unchanged; 0.5 becomes "0.500000000".
    std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
    return buf;
}

std::string IntToStr(int value) { return std::to_string(value); }

std::string UpperCase(std::string_view text) { return plat::UpperUtf8(text); }
std::string LowerCase(std::string_view text) { return plat::LowerUtf8(text); }

std::string_view TrimView(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
