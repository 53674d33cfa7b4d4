/*
 * Turns a data path into a light reference and creates its picture only when asked. Draw and
 * Height both go through Img, which keeps the picture it made for later calls.
 */
#include "match3/M3ImgRef.h"

#include "App/formats/TextHelpers.h"

TM3ImgRef MakeM3ImgRef(const std::string& dataPath, int flags) {
    TM3ImgRef ref;
    if (dataPath.empty()) return ref;
    const std::string path = ReplaceBaseDir(dataPath);
    // "a.png|b" gives path "a.png" and part "b"; without a bar, substr with npos keeps the whole
    // string.
    const std::size_t bar = path.find('|');
    ref.path = path.substr(0, bar);
    if (bar != std::string::npos) ref.part = path.substr(bar + 1);
    ref.flags = flags;
    return ref;
}

TImg* TM3ImgRef::Img() const {
    if (img_ || path.empty()) return img_.get();
    // Deferred: the file is read on the first draw, not when the kinds are read.
    img_ = LoadImg(path, part, flags, false, true);
    if (img_ && !img_->IsPart()) {
        if (centred) {
            img_->HandledMiddle = 1;
        } else {
            img_->hx = handleX;
            img_->hy = handleY;
        }
    }
    return img_.get();
}

void TM3ImgRef::Draw(float x, float y) const {
    if (TImg* const img = Img()) DrawImg(*img, x, y);
}

float TM3ImgRef::Height() const {
    TImg* const img = Img();
    if (!img) return 0.0f;
    // Img defers the file, so it is fetched here before being measured.
    img->GetImage();
    return GetImgHeight(*img);
}
