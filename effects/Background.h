#pragma once
// A stage backdrop: a stack of full-width layer pictures, each with its decorations drawn over it
// in order, and a hook drawn after every layer.
#include "App/base/Object.h"
#include "platform/Draw.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

// One decoration of a layer. The base kind sets the pen for its picture and draws nothing itself.
class TBackObject : public TObject {
public:
    plat::ImageRef Img;
    int Hx = 0, hY = 0; // the picture's handle
    std::string Url;    // under the base folder
    int x = 0, y = 0;
    float R = 0; // degrees
    float ScaleX = 1, ScaleY = 1;
    float A = 1;

    virtual void OnFree() {}
    // Drops the picture, then OnFree.
    virtual void Free();
    // The picture, filtered only, with its handle; none when it cannot be read.
    virtual void Load();
    // Update, then alpha, scale, rotation, white and alpha blending for OnDraw.
    virtual void Draw();
    virtual void Update() {}
    virtual void OnDraw() {}
};
using BackObjectRef = std::shared_ptr<TBackObject>;

class TBackLayer : public TObject {
public:
    plat::ImageRef back;
    std::string BackUrl; // under the base folder; "" for a layer without a picture
    std::list<BackObjectRef> Objects;
    int HandleX = 0, HandleY = 0; // the picture lands with its top-left at (-HandleX, -HandleY)

    // Drops the picture, frees and empties the objects, then OnFree.
    virtual void Free();
    // The picture with the default flags and the handle, then every object's Load.
    virtual void Load();
    // The picture at (0, 0) with a plain pen, then every object in order.
    virtual void Draw();
    virtual void AddObject(const BackObjectRef& object);
    virtual void OnFree() {}
};
using BackLayerRef = std::shared_ptr<TBackLayer>;

BackLayerRef NewBackLayer(const std::string& url, int handleX, int handleY);

class TBackground : public TObject {
public:
    std::vector<BackLayerRef> Layers; // drawn in index order

    virtual void OnFree() {}
    // Every layer's Free, the layers emptied, then OnFree. A freed backdrop is not loaded again.
    virtual void Free();
    virtual void OnLoad() {}
    virtual void AfterLoad() {}
    virtual void LoadLayers();
    // LoadLayers, OnLoad, AfterLoad.
    virtual void Load();
    virtual void DrawLayers();
    virtual void OnDraw() {}
    // DrawLayers, then OnDraw.
    virtual void Draw();
    // Appends the object to layer `layerIndex`; an index with no layer adds nothing.
    virtual void AddObject(const BackObjectRef& object, int layerIndex);
    virtual void AddLayer(const BackLayerRef& layer);
    virtual std::list<BackLayerRef> CreateLayersList() const;
    virtual void CreateLayersArray(const std::list<BackLayerRef>& list);
};
using BackgroundRef = std::shared_ptr<TBackground>;

// A picture with the given flags, centred on its middle; none when it cannot be read.
plat::ImageRef LoadCentredBackImage(const std::string& path, int flags);
