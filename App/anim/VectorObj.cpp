/*
 * Acts as the root of a node tree: its angle, scale and alpha come from the pen instead of a
 * parent, and the nodes below build on them. It also keeps a flat list of plain pointers to its
 * nodes, sorted for drawing, which CountPoints refills from the tree. Poses and images are reached
 * by index, so the figure's poses must be loaded before LoadAnims binds steps to them.
 */
#include "App/anim/VectorObj.h"

#include "App/base/Convert.h"
#include "App/values/Dim.h"

#include <algorithm>
#include <cstdio>

void TAppVectorObj::CountMyPosition() {
    // Set by the caller before the pass.
}

void TAppVectorObj::CountMyRotation() {
    // The pose's own Angle is left out for the root; just its Rotation is added.
    DrawAngle = plat::CurrentPen().rotation;
    DrawRot = DrawAngle + CurrState->Rotation;
}

void TAppVectorObj::CountMyScale() {
    DrawScaleX = plat::CurrentPen().scale.x;
    DrawScaleY = plat::CurrentPen().scale.y;
}

void TAppVectorObj::CountMyAlpha() {
    // The saved alpha is used because DrawMyGFX overwrites the pen's alpha while drawing.
    DrawAlpha = CurrState->Alpha * AVObjSavedAlpha();
}

void TAppVectorObj::DrawDebug() {
    DrawDebugIn(0, 0, 0);
}

bool TAppVectorObj::SaveGFX(const BlockPtr& block) const {
    // Every image is checked before the first block is made; an empty slot fails too.
    for (std::size_t i = 0; i < gfx.size(); ++i) {
        if (gfx[i] && gfx[i]->keptPixels) continue;
        std::printf("Vector object \"%s\": image %zu was loaded without its pixels and cannot be saved\n",
                    Folder.c_str(), i);
        std::fflush(stdout);
        return false;
    }
    const BlockPtr list = NewBlock("GFX", block);
    SetBlockInt(list, "gfxs", static_cast<int>(gfx.size()), 0, false);
    for (std::size_t i = 0; i < gfx.size(); ++i)
        SetBlockString(list, "Img" + std::to_string(i), gfx[i]->_edName, 0, false);
    return true;
}

void TAppVectorObj::SaveAnims(std::string_view folder) const {
    const BlockPtr file = NewBlock(std::string(folder) + "Anims.avo", nullptr);
    const BlockPtr list = NewBlock("Anims", file);
    for (const VectorAnimRef& anim : anims)
        anim->Save(NewBlock("ANIM", list));
    SaveBlockFile(file);
}

void TAppVectorObj::LoadGFX(const BlockPtr& root, std::string_view folder, int keep) {
    const int count = TruncToInt(GetPathFloat(root, "GFX::gfxs", 0));
    // Appending in file order gives image i the table index i, given an empty table, and poses
    // refer to images by that index.
    for (int i = 0; i < count; ++i) {
        const std::string file = GetPathString(root, "GFX::img" + std::to_string(i), 0);
        AddImage(LoadAVOImage(std::string(folder) + "images/" + file, keep));
    }
}

void TAppVectorObj::LoadAnims(const BlockPtr& root) {
    for (const BlockPtr& block : GetSubBlocks(GetBlockPath(root, "Anims"), "ANIM")) {
        auto anim = std::make_shared<TAppVectorAnim>();
        anim->Load(block, *this);
        anims.push_back(std::move(anim));
    }
    animsTab = anims;
    ReCountAnimData();
}

void TAppVectorObj::CountPoints(int flag) {
    AllVectors.clear();
    CountVectors(AllVectors, flag);
    SortVectorsDraw();
}

// With flag 0 the tree is measured at scale 1 and rotation 0, then calculated again at the old
// scale. That scale comes from DrawScaleX and DrawScaleY, so a Calculate must have run before.
void TAppVectorObj::CountCorners(int flag) {
    const float sx = DrawScaleX;
    const float sy = DrawScaleY;
    plat::Pen& pen = plat::CurrentPen();
    if (flag == 0) {
        pen.scale = {1, 1};
        pen.rotation = 0;
        Calculate(1);
    }
    CountPoints(1);
    if (PrintMyData) std::printf("COUNTING\n");
    float minX = 3000000, minY = 3000000;
    float maxX = -3000000, maxY = -3000000;
    for (const TAppVector* node : AllVectors) {
        if (!node->rect) continue;
        for (int c = 0; c < 4; ++c) {
            minX = std::min(minX, static_cast<float>(node->rect->polyX[c]));
            minY = std::min(minY, static_cast<float>(node->rect->polyY[c]));
            maxX = std::max(maxX, static_cast<float>(node->rect->polyX[c]));
            maxY = std::max(maxY, static_cast<float>(node->rect->polyY[c]));
        }
    }
    const int w = TruncToInt(maxX - minX);
    const int h = TruncToInt(maxY - minY);
    if (flag != 0) {
        CurrState->TempWidth = w;
        CurrState->TempHeight = h;
        // Stored relative to the figure's point: a left edge at 90 with DrawX 100 gives x -10.
        // DrawDebugFrame adds the point back.
        CurrState->tempBox = NewDim(minX - DrawX, minY - DrawY, static_cast<float>(w), static_cast<float>(h));
        return;
    }
    CurrState->Width = w;
    CurrState->Height = h;
    if (CurrStateInd >= 0 && CurrStateInd < static_cast<int>(States.size())) {
        TAppVectorState& pose = *States[CurrStateInd];
        pose.Width = w;
        pose.Height = h;
        pose.box = NewDim(minX - DrawX, minY - DrawY, static_cast<float>(w), static_cast<float>(h));
    }
    // A separate box, since CopyFrom writes into boxes in place; sharing one would let the next
    // pose change overwrite the stored pose's box.
    CurrState->box = NewDim(minX - DrawX, minY - DrawY, static_cast<float>(w), static_cast<float>(h));
    pen.scale = {sx, sy};
    Calculate(1);
}

void TAppVectorObj::OnlyCount() {
    Calculate(0);
}

void TAppVectorObj::CalculateObj(int withRects) {
    // Order matters: this sets the scale that CountCorners(0) reads and puts back, and
    // CountCorners(1) measures the quads left by that.
    Calculate(withRects);
    if (!withRects) return;
    CountCorners(0);
    CountCorners(1);
}

void TAppVectorObj::Draw() {
    for (TAppVector* node : AllVectors)
        node->DrawMyGFX();
}

void TAppVectorObj::DrawState(int k) {
    const int remembered = CurrStateInd;
    SetCurrStateInd(k);
    Calculate(0);
    Draw();
    // Puts the pose back but not the Draw values, which stay those of pose k until the next
    // Calculate.
    SetCurrStateInd(remembered);
}

void TAppVectorObj::DrawDebugFrame() {
    if (!CurrState->box || !CurrState->tempBox) return;
    const DimRef& box = CurrState->tempBox;
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.blend = plat::Blend::Alpha;
    pen.alpha = 1;
    pen.r = pen.g = pen.b = 0;
    const float x = DrawX + box->x;
    const float y = DrawY + box->y;
    plat::FillRect(x, y, box->w, 1);
    plat::FillRect(x, y + box->h, box->w, 1);
    plat::FillRect(x, y, 1, box->h);
    plat::FillRect(x + box->w, y, 1, box->h);
}

void TAppVectorObj::SetCurrStateName(std::string_view stateName) {
    if (CurrStateInd >= 0 && CurrStateInd < static_cast<int>(States.size()))
        States[CurrStateInd]->Name = std::string(stateName);
}

void TAppVectorObj::AddImage(const AVOImageRef& image) {
    gfx.push_back(image);
}

void TAppVectorObj::AddNewState() {
    CopyLastState();
}

// The root's own list is the source the children copy from; running ReCountAnimsData on the root
// would clear it first.
void TAppVectorObj::ReCountAnimData() {
    for (const VectorRef& child : vectors)
        child->ReCountAnimsData();
}

void TAppVectorObj::AddAnim(const VectorAnimRef& anim) {
    anims.push_back(anim);
    ReCountAnimData();
}

void TAppVectorObj::ResizeGFX(int count) {
    // A negative count empties the table; added slots are null and CurrentImage treats them as no
    // image.
    gfx.resize(static_cast<std::size_t>(std::max(0, count)));
}

void TAppVectorObj::SortVectorsDraw() {
    std::stable_sort(AllVectors.begin(), AllVectors.end(),
                     [](const TAppVector* a, const TAppVector* b) { return a->Layer < b->Layer; });
}

TAppVector* TAppVectorObj::GetVector(std::string_view vectorName) const {
    const std::string wanted = UpperCase(vectorName);
    for (TAppVector* node : AllVectors) {
        if (UpperCase(node->name) == wanted) return node;
    }
    return nullptr;
}
