// Block-file reader, look-ups and writer over arbitrary decoded text.
#include "App/formats/BlockFile.h"
#include "platform/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The error lines of a broken file would flood the log.
    static bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    const std::string text = plat::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    const BlockPtr root = ParseBlockText(text, "fuzz.txt");
    for (const char* path : {"a", "a::b", "A:B::c", "::", "gfx::img"}) {
        GetPathString(root, path, 0);
        GetPathFloat(root, path, 1);
        GetPathInt(root, path, -1);
        GetPathBool(root, path, 2);
        FindBlockPath(root, path);
    }
    GetEntries(root, "");
    GetAllSubBlocks(root);
    // The writer recurses by depth and its text grows with depth squared: small inputs only.
    if (size < 4096) {
        std::string written;
        for (const BlockPtr& child : root->SubFiles)
            written += child->ToString2("");
        const BlockPtr again = ParseBlockText(written, "again.txt");
        std::string rewritten;
        for (const BlockPtr& child : again->SubFiles)
            rewritten += child->ToString2("");
        for (const BlockPtr& entry : GetEntries(root, "")) {
            for (const std::string& value : entry->Value)
                IsStorableBlockValue(value);
        }
    }
    return 0;
}
