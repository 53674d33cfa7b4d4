/*
 * Converts between UTF-8, code points and Latin-1, and changes case within Latin-1. DecodeUtf8 and
 * AppendUtf8 do the work for single code points, and the whole-string functions loop over them.
 * Decoding moves forward by at least one byte whatever the input, so those loops end. Damaged
 * input is read as Latin-1 characters, so text that is decoded and written again comes out as
 * valid UTF-8, though perhaps longer.
 */
#include "platform/Utf8.h"

namespace plat {

// `pos` must be below text.size(): the first byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    // C0 and C1 could only start overlong forms, and F5 and up only values past 10FFFF. Like a
    // stray 80..BF, they fall to the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return b0;
    }
    // The last byte needed is at pos + extra, so a sequence cut off by the end of the text is
    // refused before it is read.
    if (pos + extra >= text.size()) {
        ++pos;
        return b0;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            // One byte is consumed, not the bytes checked so far: E2 41 gives U+00E2, and the next
            // call gives "A".
            ++pos;
            return b0;
        }
        // Six bits per byte: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro sign.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Two-byte forms need no test here, since a lead of C2 or more already gives at least 0x80.
    const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return b0;
    }
    pos += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past the end of Unicode have no UTF-8 form, so U+FFFD is written for
    // them.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string Utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    // Enough for any text, as each code point takes at least one byte.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) out.push_back(DecodeUtf8(text, pos));
    return out;
}

std::string CodePointsToUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (const char32_t cp : cps) AppendUtf8(out, cp);
    return out;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII are copied whole; only bytes from 0x80 up need two.
        std::size_t run = i;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
        out.append(bytes.data() + i, run - i);
        if (run == bytes.size()) break;
        const unsigned char high = static_cast<unsigned char>(bytes[run]);
        // 0xE9 becomes C3 A9: the top two bits go in the first byte, the low six in the second.
        out.push_back(static_cast<char>(0xC0 | (high >> 6)));
        out.push_back(static_cast<char>(0x80 | (high & 0x3F)));
        i = run + 1;
    }
    return out;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        DecodeUtf8(text, pos);
        ++n;
    }
    return n;
}

char32_t UpperLatin1(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // F7 is the division sign. DF and FF have no capital in Latin-1 and lie outside the range.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    return cp;
}

char32_t LowerLatin1(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    // D7 is the multiplication sign, not a letter.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    return cp;
}

namespace {
template <typename Map> std::string MapUtf8(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            // One byte is enough because both case maps keep ASCII within ASCII.
            out.push_back(static_cast<char>(map(b)));
            ++pos;
        } else {
            AppendUtf8(out, map(DecodeUtf8(text, pos)));
        }
    }
    return out;
}
} // namespace

std::string UpperUtf8(std::string_view text) { return MapUtf8(text, UpperLatin1); }
std::string LowerUtf8(std::string_view text) { return MapUtf8(text, LowerLatin1); }

} // namespace plat
