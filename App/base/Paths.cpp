/*
 * Expands folder macros in data paths through a general left-to-right text replacement.
 */
#include "App/base/Paths.h"

std::string BDIR = "Game/";
std::string LANG;

std::string GetBaseDir() {
    return "Game/";
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // An empty pattern would match without advancing and loop forever.
    if (what.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from));
        out.append(with);
        // Inserted text is not searched again, so `with` may contain `what`.
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string ReplacePathMacros(std::string_view path) {
    return ReplaceAll(ReplaceAll(path, "[BDIR]", BDIR), "[LANG]", LANG);
}
