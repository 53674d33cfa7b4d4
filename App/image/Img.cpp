/*
 * Loads pictures and hands out references to whole images or to atlas parts. LoadImg finds or
 * creates an atlas for a part, or makes a new reference for a whole file, and the picture itself
 * is loaded at once, on first use or by LoadProgramResources. Atlases are shared through
 * LoadedTextures, while ProgramResList holds the registered loads. Drawing goes through GetImage,
 * which fetches a missing picture unless an earlier failure was recorded.
 */
#include "App/image/Img.h"

#include "App/base/Convert.h"
#include "App/formats/ImgAtlas.h"
#include "App/formats/TextHelpers.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Utf8.h"

#include <cstdio>

std::vector<ImgTextureRef> LoadedTextures;
std::vector<ProgramResRef> ProgramResList;

namespace {

// One line on standard output the first time a picture cannot be loaded.
void ReportMissingPicture(std::string_view path) {
    // The precision is passed because a string_view need not end in a zero byte.
    std::printf("NO IMAGE: %.*s\n", static_cast<int>(path.size()), path.data());
    std::fflush(stdout);
}

// A whole image just loaded takes the reference's handle and gives it its size.
void TakeLoadedPicture(TImg& img) {
    img.loadFailed = false;
    // The middle is taken from the picture itself, since MidHandleImg called before loading could
    // only halve a width and height of 0.
    if (img.HandledMiddle) {
        plat::MidHandle(*img.image);
    } else {
        plat::SetHandle(*img.image, img.hx, img.hy);
    }
    img.w = static_cast<float>(plat::ImageWidth(*img.image));
    img.h = static_cast<float>(plat::ImageHeight(*img.image));
}

void LoadAtlasPicture(TImgTexture& atlas, std::string_view path) {
    atlas.img = plat::LoadImage(path, atlas.flags);
    if (!atlas.img) {
        ReportMissingPicture(path);
        atlas.loadFailed = true;
    }
}

// The pen's scale times the reference's own for one drawing.
class ScopedDrawScale {
public:
    // The destructor restores the saved scale on leaving the scope, so one reference's drawScale
    // cannot leak into the next drawing. A pen scale of 2 with a factor of 0.5 draws at 1.
    explicit ScopedDrawScale(float factor) : saved_(plat::CurrentPen().scale) {
        plat::CurrentPen().scale = {saved_.x * factor, saved_.y * factor};
    }
    ~ScopedDrawScale() { plat::CurrentPen().scale = saved_; }
    ScopedDrawScale(const ScopedDrawScale&) = delete;
    ScopedDrawScale& operator=(const ScopedDrawScale&) = delete;

private:
    const plat::Vec2 saved_;
};

} // namespace

plat::ImageRef TImg::GetImage() {
    if (IsPart()) {
        // The part holds its atlas weakly, so once the atlas is gone this gives null and draw does
        // nothing.
        const ImgTextureRef atlas = tex.lock();
        return atlas ? atlas->Picture() : nullptr;
    }
    // This also serves a registered image that is drawn before LoadProgramResources has reached
    // it.
    if (!image && !loadFailed) Reload();
    return image;
}

void TImg::draw(float px, float py) {
    const plat::ImageRef picture = GetImage();
    if (!picture) return;
    const ScopedDrawScale scale(drawScale);
    if (IsPart()) {
        // The handle is passed with each call because the parts share one atlas picture; a whole
        // image carries its handle in the picture.
        plat::DrawImageRect(*picture, px, py, {x, y, w, h}, {hx, hy}, 0);
    } else {
        plat::DrawImage(*picture, px, py, 0);
    }
}

void TImg::Reload() {
    if (IsPart()) return;
    image = plat::LoadImage(url, flags);
    if (!image) {
        // The flag is still the old one here, so repeated failures print one line until a load
        // succeeds and clears it.
        if (!loadFailed) ReportMissingPicture(url);
        loadFailed = true;
        return;
    }
    TakeLoadedPicture(*this);
}

void TImgTexture::loadTex(std::string_view path, int loadFlags, bool registerIt, bool defer) {
    // Known by its path even when empty, so a missing picture is reported once, not per part.
    url = UpperCase(path);
    flags = loadFlags;
    // With no file the atlas gets no parts, so getImg returns null for whatever name is asked.
    if (!plat::FileExists(path)) {
        plat::MessageBox("TEXTURE FILE NOT FOUND: " + std::string(path));
        loadFailed = true;
        return;
    }
    if (registerIt || defer) {
        // A filled myUrl is what lets Picture load later. On the immediate path it stays empty, so
        // Picture does not try again.
        myUrl = std::string(path);
        if (registerIt) {
            // The lock gives null when no shared_ptr owns this atlas, and then it is not
            // registered. LoadImg meets this need by using make_shared before calling loadTex.
            if (const ImgTextureRef self = weak_from_this().lock()) AddProgramRes(self, path, loadFlags);
        }
    } else {
        LoadAtlasPicture(*this, path);
    }
    std::string bytes;
    // The part list is read even when the picture is postponed, so getImg can answer with names
    // and sizes straight away.
    if (!plat::ReadBytes(AtlasListPath(path), bytes)) plat::FailRead();
    const std::vector<TAtlasPart> parts = ParseAtlasList(plat::Latin1ToUtf8(bytes));
    imgs.reserve(imgs.size() + parts.size());
    for (const TAtlasPart& part : parts) {
        auto img = std::make_shared<TImg>();
        img->url = std::string(path);
        img->flags = loadFlags;
        img->tex = weak_from_this();
        img->name = part.name;
        img->x = static_cast<float>(part.x);
        img->y = static_cast<float>(part.y);
        img->w = static_cast<float>(part.w);
        img->h = static_cast<float>(part.h);
        imgs.push_back(std::move(img));
    }
}

ImgRef TImgTexture::getImg(std::string_view partName) const {
    const std::string wanted = UpperCase(Trim(partName));
    for (const ImgRef& img : imgs) {
        if (img->name == wanted) return img;
    }
    return nullptr;
}

plat::ImageRef TImgTexture::Picture() {
    if (!img && !loadFailed && !myUrl.empty()) LoadAtlasPicture(*this, myUrl);
    return img;
}

// Loads even if the image already has a picture. A failure leaves loadFailed as it was, so an
// image not yet marked is tried again by GetImage on its next draw.
void TProgramRes::Load_Img() {
    TImg* const img = dynamic_cast<TImg*>(obj.get());
    if (!img) return;
    img->image = plat::LoadImage(url, flags);
    if (!img->image) {
        plat::MessageBox("NO IMAGE (LoadResource): " + url);
        return;
    }
    TakeLoadedPicture(*img);
}

void TProgramRes::Load_Tex() {
    TImgTexture* const atlas = dynamic_cast<TImgTexture*>(obj.get());
    if (!atlas) return;
    atlas->img = plat::LoadImage(url, flags);
    // Set both ways: a failure stops Picture from retrying on each draw, and a success clears an
    // earlier failure.
    atlas->loadFailed = !atlas->img;
}

void TProgramRes::Load() {
    if (dynamic_cast<TImg*>(obj.get())) {
        Load_Img();
    } else if (dynamic_cast<TImgTexture*>(obj.get())) {
        Load_Tex();
    }
}

ImgTextureRef FindTexture(std::string_view file) {
    const std::string wanted = UpperCase(file);
    for (const ImgTextureRef& atlas : LoadedTextures) {
        if (atlas->url == wanted) return atlas;
    }
    return nullptr;
}

ImgRef LoadImgPath(std::string_view path, int flags, bool registerIt, bool defer) {
    const TStringList pieces = SplitQuoted(path, "|", "", "");
    // Pieces after the second are ignored.
    if (pieces.size() >= 2) return LoadImg(pieces[0], pieces[1], flags, registerIt, defer);
    return LoadImg(path, "", flags, registerIt, defer);
}

ImgRef LoadImg(std::string_view file, std::string_view part, int flags, bool registerIt, bool defer) {
    if (!part.empty()) {
        // Flags, registerIt and defer count only when the atlas is first created; later parts of
        // the same file take it as it stands.
        ImgTextureRef atlas = FindTexture(file);
        if (!atlas) {
            atlas = std::make_shared<TImgTexture>();
            atlas->loadTex(file, flags, registerIt, defer);
            LoadedTextures.push_back(atlas);
        }
        return atlas->getImg(part);
    }
    // Whole images are not looked up, so two calls with the same file give two separate
    // references.
    auto img = std::make_shared<TImg>();
    img->url = std::string(file);
    img->flags = flags;
    // Registering takes precedence over defer, and either one skips the immediate load.
    if (registerIt) {
        AddProgramRes(img, file, flags);
    } else if (!defer) {
        img->Reload();
    }
    return img;
}

float GetImgWidth(const TImg& img) {
    return img.w;
}
float GetImgHeight(const TImg& img) {
    return img.h;
}
void SetImgDrawScale(TImg& img, float scale) {
    img.drawScale = scale;
}

void SetImgHandle(TImg& img, float hx, float hy) {
    img.hx = hx;
    img.hy = hy;
    img.HandledMiddle = 0;
    // Only a whole image passes the handle on to its picture. For a part that would move the
    // handle of the shared atlas picture, so its values wait in hx and hy for draw.
    if (!img.IsPart() && img.image) plat::SetHandle(*img.image, hx, hy);
}

// A 64 by 32 part gets the handle 32, 16. The flag makes a whole image centre itself again after
// each load.
void MidHandleImg(TImg& img) {
    img.hx = img.w / 2;
    img.hy = img.h / 2;
    img.HandledMiddle = 1;
    if (!img.IsPart() && img.image) plat::MidHandle(*img.image);
}

void DrawImg(TImg& img, float x, float y) {
    img.draw(x, y);
}

void AddProgramRes(const ObjectRef& object, std::string_view url, int flags) {
    auto res = std::make_shared<TProgramRes>();
    // The entry shares ownership, so the object lives at least as long as its entry.
    res->obj = object;
    res->url = std::string(url);
    res->flags = flags;
    ProgramResList.push_back(std::move(res));
}

void LoadProgramResources() {
    const std::string rule(60, '=');
    std::printf("%s\n       RESOURCES: %zu\n%s\n", rule.c_str(), ProgramResList.size(), rule.c_str());
    std::fflush(stdout);
    // Entries run in the order they were added and stay in the list, so a second call loads them
    // again.
    for (const ProgramResRef& res : ProgramResList)
        res->Load();
}
