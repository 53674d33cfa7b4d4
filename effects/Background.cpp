/*
 * Holds a backdrop as a tree of layers and their objects and passes Load, Draw and Free down it.
 * Objects are painted over their layer's picture in the order they were added, and later layers
 * cover earlier ones. Subclasses hook in through virtual methods that run at set points of each
 * pass. Load comes before Draw, and a layer picture that could not be read is left out when
 * drawing.
 */
#include "effects/Background.h"

#include "App/base/Paths.h"

plat::ImageRef LoadCentredBackImage(const std::string& path, const int flags) {
    plat::ImageRef image = plat::LoadImage(path, flags);
    if (image) plat::MidHandle(*image);
    return image;
}

void TBackObject::Free() {
    Img.reset();
    OnFree();
}

void TBackObject::Load() {
    Img = plat::LoadImage(BDIR + Url, plat::ImageFiltered);
    if (Img) plat::SetHandle(*Img, static_cast<float>(Hx), static_cast<float>(hY));
}

void TBackObject::Draw() {
    // Runs before the pen is filled, so a change it makes to A, R or the scale shows in the same
    // frame.
    Update();
    plat::Pen& pen = plat::CurrentPen();
    pen.alpha = A;
    pen.scale = {ScaleX, ScaleY};
    pen.rotation = R;
    pen.r = pen.g = pen.b = 255;
    pen.blend = plat::Blend::Alpha;
    OnDraw();
}

BackLayerRef NewBackLayer(const std::string& url, const int handleX, const int handleY) {
    auto layer = std::make_shared<TBackLayer>();
    layer->BackUrl = url;
    layer->HandleX = handleX;
    layer->HandleY = handleY;
    return layer;
}

void TBackLayer::Free() {
    back.reset();
    for (const BackObjectRef& object : Objects)
        object->Free();
    // The list is emptied before OnFree, so an override cannot reach the objects any more.
    Objects.clear();
    OnFree();
}

void TBackLayer::Load() {
    // A layer without a picture (the giant's) reads no file.
    if (!BackUrl.empty()) {
        back = plat::LoadImage(BDIR + BackUrl, plat::ImageDefault);
        if (back) plat::SetHandle(*back, static_cast<float>(HandleX), static_cast<float>(HandleY));
    }
    for (const BackObjectRef& object : Objects)
        object->Load();
}

void TBackLayer::Draw() {
    // The pen is shared, so what the layer below left in it would otherwise affect this picture.
    plat::ResetPen();
    if (back) plat::DrawImage(*back, 0, 0);
    for (const BackObjectRef& object : Objects)
        object->Draw();
}

void TBackLayer::AddObject(const BackObjectRef& object) {
    // Appending does not load: an object added after the layer's Load needs its own Load call.
    Objects.push_back(object);
}

void TBackground::Free() {
    for (const BackLayerRef& layer : Layers)
        layer->Free();
    Layers.clear();
    OnFree();
}

void TBackground::LoadLayers() {
    for (const BackLayerRef& layer : Layers)
        layer->Load();
}

void TBackground::Load() {
    LoadLayers();
    OnLoad();
    AfterLoad();
}

void TBackground::DrawLayers() {
    for (const BackLayerRef& layer : Layers)
        layer->Draw();
}

void TBackground::Draw() {
    DrawLayers();
    OnDraw();
}

void TBackground::AddObject(const BackObjectRef& object, const int layerIndex) {
    // The sign is tested before the cast to size_t, where -1 would become a huge index.
    if (layerIndex < 0 || layerIndex >= static_cast<int>(Layers.size())) return;
    Layers[static_cast<std::size_t>(layerIndex)]->AddObject(object);
}

void TBackground::AddLayer(const BackLayerRef& layer) {
    // Copies the layers to a list and back through two virtual methods, so overriding either
    // changes AddLayer too.
    std::list<BackLayerRef> list = CreateLayersList();
    list.push_back(layer);
    CreateLayersArray(list);
}

std::list<BackLayerRef> TBackground::CreateLayersList() const {
    return {Layers.begin(), Layers.end()};
}

void TBackground::CreateLayersArray(const std::list<BackLayerRef>& list) {
    Layers.assign(list.begin(), list.end());
}
