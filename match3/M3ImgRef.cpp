#include "match3/M3ImgRef.h"

#include "App/TextHelpers.h"

TM3ImgRef MakeM3ImgRef(const std::string& dataPath, int flags) {
    TM3ImgRef ref;
    if (dataPath.empty()) return ref;
    const std::string path = ReplaceBaseDir(dataPath);
    const std::size_t bar = path.find('|');
    ref.path = path.substr(0, bar);
    if (bar != std::string::npos) ref.part = path.substr(bar + 1);
    ref.flags = flags;
    return ref;
}
