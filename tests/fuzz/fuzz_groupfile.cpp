// The group-file reader over arbitrary text, then look-ups and the writer's text.
#include "App/formats/RCMFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once, so the output is redirected on the first input and stays so
    // for the later ones.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TRCMFile file;
    file.LoadText(std::string(text));
    for (const char* path : {"settings::size", "level::data::time", "a", "::", "a::b::c"}) {
        file.getString(path, 0);
        file.getFloat(path, 1, 0);
    }
    std::string saved;
    for (const auto& group : file._grupa._listaGrup)
        saved += group->save("");
    // Comes last, so that the look-ups and the saved text above see the groups as they were read.
    file.setFloat("x::y", 1.5f, 3);
    return 0;
}
