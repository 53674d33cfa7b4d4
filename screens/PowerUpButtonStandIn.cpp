/*
 * Makes a picture-only button, joined to its parent and placed before Init.
 */
#include "screens/PowerUpButtonStandIn.h"

#include "match3/M3Data.h"
#include "platform/Files.h"

void TPowerUpButtonStandIn::SetMyChip(TM3ChipData* kind) {
    // Each call replaces the earlier binding: id 18 binds, while id 19 or a null kind leaves none.
    MyChip = kind && kind->id >= 1 && kind->id <= 18 ? kind : nullptr;
}

std::shared_ptr<TPowerUpButtonStandIn> CreatePowerUpObj(int index, const std::string& path, float x, float y,
                                                        TAppObj* parent) {
    auto button = std::make_shared<TPowerUpButtonStandIn>();
    button->Index = index;
    if (parent) parent->AddObject(button);
    button->SetXY(x, y);
    button->Init();
    button->SetImage(plat::LoadImage(path + "-Disabled.png"));
    return button;
}
