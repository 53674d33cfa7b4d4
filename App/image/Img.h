#pragma once
// Picture references: a whole image file, or a named part of a texture atlas (one picture with
// a list file of part rectangles). A reference loads at once, on its first draw, or is entered
// in the resource registry.
#include "App/base/Object.h"
#include "platform/Draw.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TImg;
class TImgTexture;
class TProgramRes;
using ImgRef = std::shared_ptr<TImg>;
using ImgTextureRef = std::shared_ptr<TImgTexture>;
using ProgramResRef = std::shared_ptr<TProgramRes>;

class TImg : public TObject {
public:
    std::string url;
    int flags = plat::ImageDefault;
    // The atlas of a part; it owns its parts, so the part only looks back at it.
    std::weak_ptr<TImgTexture> tex;
    plat::ImageRef image;
    std::string name; // upper-cased part name; "" for a whole image
    int HandledMiddle = 0;
    float x = 0, y = 0;
    float w = 0, h = 0;
    float hx = 0, hy = 0;
    float drawScale = 1;
    // A whole image whose load failed is not tried again on every draw; Reload tries again.
    bool loadFailed = false;

    // Loads when needed; a part gives its atlas picture.
    virtual plat::ImageRef GetImage();
    virtual void draw(float px, float py);
    virtual void Reload();
    virtual void Free() {}

    bool IsPart() const { return !name.empty(); }
};

class TImgTexture : public TObject, public std::enable_shared_from_this<TImgTexture> {
public:
    std::vector<ImgRef> imgs;
    plat::ImageRef img;
    std::string url;   // upper-cased
    std::string myUrl; // as given, while the picture waits to be loaded
    int flags = plat::ImageDefault;
    bool loadFailed = false;

    virtual void loadTex(std::string_view path, int loadFlags, bool registerIt, bool defer);
    // First part of that name, trimmed and upper-cased; null when there is none.
    virtual ImgRef getImg(std::string_view partName) const;
    // The picture, loaded on first use when it was deferred or registered.
    plat::ImageRef Picture();
};

class TProgramRes : public TObject {
public:
    ObjectRef obj; // a TImg or a TImgTexture
    std::string url;
    int flags = plat::ImageDefault;

    virtual void Load_Img();
    virtual void Load_Tex();
    virtual void Load();
};

extern std::vector<ImgTextureRef> LoadedTextures;
extern std::vector<ProgramResRef> ProgramResList;

// "file|PART" names an atlas part; any other path is a whole image.
ImgRef LoadImgPath(std::string_view path, int flags = plat::ImageDefault, bool registerIt = false,
                   bool defer = false);
// Null for a part its atlas does not have.
ImgRef LoadImg(std::string_view file, std::string_view part, int flags = plat::ImageDefault,
               bool registerIt = false, bool defer = false);
// The atlas loaded from that path (compared upper-cased); null when none is.
ImgTextureRef FindTexture(std::string_view file);

float GetImgWidth(const TImg& img);
float GetImgHeight(const TImg& img);
void SetImgDrawScale(TImg& img, float scale);
void SetImgHandle(TImg& img, float hx, float hy);
void MidHandleImg(TImg& img);
void DrawImg(TImg& img, float x, float y);

// Appends a registry entry; nothing is loaded.
void AddProgramRes(const ObjectRef& object, std::string_view url, int flags);
// Prints the number of entries and loads every one of them.
void LoadProgramResources();
