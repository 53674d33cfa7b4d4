#pragma once
// The base data folder and the language folder that data paths name through "[BDIR]" and "[LANG]".
#include <string>
#include <string_view>

// "Game/": every game data path starts with it.
extern std::string BDIR;
// The language folder name; set by the boot from "Game/Local.txt".
extern std::string LANG;

std::string GetBaseDir();
// Every "[BDIR]" replaced by BDIR, then every "[LANG]" by LANG.
std::string ReplacePathMacros(std::string_view path);
// Replaces every occurrence of `what` in `text` by `with`; an empty `what` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
