/*
 * Asks for a yes or no and starts a mode 0 game on yes. Interface only records the answer in
 * Chosen and begins hiding; OnHide does the start, and OnShow clears Chosen so that an earlier
 * answer cannot start a game.
 */
#include "screens/PickModeStandIn.h"

#include "App/base/Paths.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "screens/Profile.h"

#include <memory>

void TPickModeStandIn::OnSetup() {
    Panel = CreateUIImage(GetBaseDir() + "gfx/GUI/YesOrNo/ConfirmWindow.png", 308, 293, CenterPoint.get());
    ButtonOk = CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/options/WindowOkButton.png"), 69,
                                   135, Panel.get());
    ButtonCancel = CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/EnterName/ButtonCancel.png"),
                                       226, 135, Panel.get());
}

void TPickModeStandIn::Interface() {
    // With no current profile OK does nothing and the popup stays open.
    if (ButtonOk->isPressed && CurrProfile) {
        CurrProfile->Mode = 0;
        Chosen = 1;
        GoHide();
    } else if (ButtonCancel->isPressed) {
        GoHide();
    }
}

void TPickModeStandIn::OnHide() {
    if (!Chosen || !CurrProfile) return;
    TScreen* const intro = Control.GetScreenByName("Intro");
    if (!intro) {
        CurrProfile->FLOW_StartNew();
        return;
    }
    GoToScreen(intro, [] {
        // The profile is tested again because this runs later, at the switch, when CurrProfile may
        // have changed.
        if (CurrProfile) CurrProfile->FLOW_StartNew();
    });
}

void CreatePickModeStandIn() {
    static std::unique_ptr<TPickModeStandIn> popup;
    popup = std::make_unique<TPickModeStandIn>();
    popup->Init(107, "PickMode", true);
}
