/*
 * Loads vector objects from folders of block files, creates empty ones and writes them back.
 * LoadAVObj settles which folder a path means, and LoadAVObjDir reads the pictures, the vectors
 * with their states, and then the animations. SaveAVObj writes pictures from the pixmaps that
 * LoadAVOImage fills only when keep is set.
 */
#include "App/anim/VectorObj.h"

#include "App/base/Convert.h"
#include "platform/Files.h"

#include <cstdio>

namespace {

std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The folder of a path with its "/", or "" for a bare name.
std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExtensionOf(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // Lower-cased and without the dot, so "A.ZIP" gives "zip".
    return dot == std::string_view::npos ? std::string() : LowerCase(fileName.substr(dot + 1));
}

} // namespace

// "x/Giant", if it is a folder, and "x/Giant/Vectors.avo" both load "x/Giant/". Any other path
// gives null, so callers must check.
AVObjRef LoadAVObj(std::string_view path, int keep) {
    if (plat::GetFileType(path) == plat::FileFolder) {
        std::string folder(path);
        if (folder.empty() || folder.back() != '/') folder += '/';
        return LoadAVObjDir(folder, keep);
    }
    const std::string file = FileNameOf(path);
    if (LowerCase(file) == "vectors.avo") return LoadAVObjDir(FolderOf(path), keep);
    const std::string extension = ExtensionOf(file);
    if (extension == "zip" || extension == "avobj") {
        // Nothing reads archives; without this every such path ended the program at its first file.
        std::printf("Vector objects are read from folders, not archives: %.*s\n",
                    static_cast<int>(path.size()), path.data());
        std::fflush(stdout);
    }
    return nullptr;
}

AVObjRef LoadAVObjDir(std::string_view folder, int keep) {
    // The box pass turns and scales the pen; nothing outside should see that.
    const plat::Pen saved = plat::CurrentPen();
    std::string dir(folder);
    // Without its "/" the folder would run into the file names ("Giantgfxs.avo").
    if (!dir.empty() && dir.back() != '/') dir += '/';
    auto obj = std::make_shared<TAppVectorObj>();
    obj->Root = obj.get();
    obj->Folder = dir;
    obj->LoadGFX(LoadBlockFile(dir + "gfxs.avo"), dir, keep);
    obj->LoadVector(GetBlockPath(LoadBlockFile(dir + "vectors.avo"), "VECTOR"));
    // Each state is made current and calculated once before the animations are read.
    for (int i = 0; i < static_cast<int>(obj->States.size()); ++i) {
        obj->SetCurrStateInd(i);
        obj->CalculateObj(1);
    }
    obj->SetCurrStateInd(0);
    obj->LoadAnims(LoadBlockFile(dir + "Anims.avo"));
    // Selected again so that the object is handed out in its first state, whatever LoadAnims left
    // current.
    obj->SetCurrStateInd(0);
    obj->SortVectorsDraw();
    // A return added above this line would have to restore the pen as well.
    plat::CurrentPen() = saved;
    return obj;
}

// The result itself is never null. If the picture does not load, its image member is, and the size
// and handle are left unset here.
AVOImageRef LoadAVOImage(std::string_view url, int keep) {
    auto image = std::make_shared<TAVOImage>();
    image->image = plat::LoadImage(url, plat::ImageDefault);
    if (keep) {
        // A second copy of the pixels, for saving; _edName becomes the file name under "images/".
        image->keptPixels = plat::LoadPixmap(url, image->_EdPixMap);
        image->_edName = FileNameOf(url);
    }
    if (image->image) {
        image->Width = plat::ImageWidth(*image->image);
        image->Height = plat::ImageHeight(*image->image);
        // The handle is the centre in whole pixels: a width of 65 gives 32.
        image->SetHandle(TruncToInt(image->Width * 0.5), TruncToInt(image->Height * 0.5));
    }
    return image;
}

bool SaveAVObj(const TAppVectorObj& obj, std::string_view path) {
    const std::string file = FileNameOf(path);
    const std::size_t dot = file.rfind('.');
    const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
    // The file name without its extension becomes a folder: "out/Giant.avobj" is saved in
    // "out/Giant/".
    const std::string folder = FolderOf(path) + name + "/";
    // Everything is checked before anything is written, so a refused save leaves no half folder.
    const BlockPtr gfxFile = NewBlock(folder + "Gfxs.avo", nullptr);
    if (!obj.SaveGFX(gfxFile)) return false;
    plat::MakeFolders(folder + "images");
    for (const AVOImageRef& image : obj.gfx) {
        const std::string picture = folder + "images/" + image->_edName;
        // The folder exists by now, so a failed write returns false with the earlier pictures
        // still in it.
        if (plat::SavePixmapPng(picture, image->_EdPixMap)) continue;
        std::printf("Vector object not saved: cannot write %s\n", picture.c_str());
        std::fflush(stdout);
        return false;
    }
    // Written after the pictures, so a failed picture leaves no new block files.
    SaveBlockFile(gfxFile);
    const BlockPtr vectorFile = NewBlock(folder + "Vectors.avo", nullptr);
    obj.SaveVector(vectorFile);
    SaveBlockFile(vectorFile);
    obj.SaveAnims(folder);
    return true;
}

AVObjRef NewAVObj() {
    auto obj = std::make_shared<TAppVectorObj>();
    obj->InitStates(0, 0);
    obj->Root = obj.get();
    // The root is listed among its own vectors by bare pointer, so the object does not keep itself
    // alive.
    obj->AllVectors.push_back(obj.get());
    obj->Calculate(0);
    return obj;
}
