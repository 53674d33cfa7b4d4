#pragma once
// A power-up button on the left panel until the power-ups and their charging take its place: it
// shows its picture and remembers the chip kind it would collect, and collects nothing.
#include "App/scene/UIImage.h"

#include <string>

class TM3ChipData;

class TPowerUpButtonStandIn : public TUIImage {
public:
    int Index = 0;
    TM3ChipData* MyChip = nullptr; // none for a level without a kind at this index

    // A kind with an id outside 1..18 binds nothing.
    void SetMyChip(TM3ChipData* kind);
    void Prepare() {}
    void Deactivate() override {}
    void ActivateBack() {}
};

std::shared_ptr<TPowerUpButtonStandIn> CreatePowerUpObj(int index, const std::string& path, float x, float y,
                                                        TAppObj* parent);
