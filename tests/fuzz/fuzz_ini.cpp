// INI reader over arbitrary decoded text.
#include "App/formats/IniFile.h"
#include "platform/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = plat::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    const TIniFile ini = ParseIniText(text);
    std::string written;
    for (const TIniBlock& block : ini) {
        block.GetParam("POPUPSHOWSPEED");
        block.GetParamInt("KronosHP");
        block.GetParamFloat("x");
        // Each value is read as all three types, whatever its text looks like, so the conversions
        // also meet words and broken numbers.
        for (const TIniParam& param : block.params) {
            param.GetBool();
            param.GetInt();
            param.GetFloat();
        }
        // The newline keeps the last line of one block apart from the start of the next.
        written += block.ToString() + "\n";
    }
    // What the writer gives must read again.
    ParseIniText(written);
    return 0;
}
