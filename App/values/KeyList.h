#pragma once
// What tracks, transforms and gradients do alike with their lists of keyframes.
#include "App/formats/TextHelpers.h"
#include "App/values/Dim.h"

#include <string>
#include <string_view>
#include <vector>

// The keys' text forms, separated.
template <typename Array> std::string JoinKeys(const Array& keys, const char separator) {
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) text += separator;
        text += keys[i]->ToString();
    }
    return text;
}

// The keys of a joined text form, one made from every piece.
template <typename Array, typename Make>
Array KeysFromText(const std::string_view text, const char32_t separator, Make make) {
    Array keys;
    for (const std::string& piece : SplitByCharToArray(text, separator))
        keys.push_back(make(piece));
    return keys;
}

// A copy of every key, none shared.
template <typename Array> Array CopyKeys(const Array& keys) {
    Array copy;
    for (const auto& key : keys)
        copy.push_back(key->Copy());
    return copy;
}

// The first pair with from <= t < to, else the last key twice with progress 1.
template <typename Ref, typename Position>
void FindSegment(const std::vector<Ref>& keys, const float t, Position position, Ref& from, Ref& to,
                 float& per) {
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float start = position(*keys[i]);
        const float end = position(*keys[i + 1]);
        if (start <= t && t < end) {
            from = keys[i];
            to = keys[i + 1];
            per = (t - start) / (end - start);
            return;
        }
    }
    from = keys.empty() ? Ref() : keys.back();
    to = from;
    per = 1;
}

// The sort compare on key positions, in thousandths: positive when a comes first.
inline int CompareKeyPositions(const float a, const float b) {
    return TruncToInt((static_cast<double>(b) - static_cast<double>(a)) * 1000.0);
}
