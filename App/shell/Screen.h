#pragma once
// Screens, the popups shown over them, and the sliding menu popup. A screen is a scene node
// whose children are its widgets; it reads its texts and its layout from the language folder.
#include "App/formats/TextFile.h"
#include "App/scene/AppObj.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TPopUp;

class TScreen : public TAppObj, public TScreenText {
public:
    std::vector<TPopUp*> ShowedPopUps; // oldest first; the last is the top one
    std::unique_ptr<TTxtFile> TxtFile; // none until Setup
    float PopUpFade = 0;               // strength of the dark layer behind the popups, 0..1
    float dPopUpFade = 0;              // what PopUpFade moves toward
    int DontUseLeaveThisTime = 0;      // the next Leave skips OnLeave once

    // While popups are shown, only the top one updates; the screen stands still.
    void Update() override;
    // The screen, then the dark layer and every shown popup, oldest first.
    void Draw() override;

    // Stores the id and name; a registered screen joins Control.Screens, then OnInit.
    virtual void Init(int id, std::string_view name, bool registerIt);
    virtual void SetupTexts();
    virtual void SetupObjects();
    // Texts, layout, positions, OnSetup, positions again. Loaders override it with OnSetup only.
    virtual void Setup();
    virtual void DrawPopUpDarkFade();
    virtual void DrawPopUps();
    virtual void UpdatePopUps();
    virtual void UpdatePopUpFade();
    // Line n of the screen's text file, from 1; "" out of range.
    std::string GetTxt(int n) const override;
    const TScreenText* AsScreen() const override { return this; }
    virtual void OnInit() {}
    virtual void OnSetup() {}
    virtual void OnPrepare() {}
    virtual void OnLeave() {}
    // Hides every shown popup, oldest first.
    virtual void PreparePopUps();
    virtual void Prepare();
    virtual void Leave();
    virtual void Interface() {}
    virtual void ShowPopUpOnScreen(TPopUp* popup);
};

class TPopUp : public TScreen {
public:
    TScreen* Screen = nullptr; // the screen it is shown over
    int isLocked = 0;          // no input while set

    // A registered popup joins Control.PopUps.
    void Init(int id, std::string_view name, bool registerIt) override;
    // A popup has no dark layer of its own.
    void UpdatePopUpFade() override {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Lock() { isLocked = 1; }
    virtual void Unlock() { isLocked = 0; }
    // Out of its screen's list; the new top popup gets no press carried over. Nothing happens
    // for a popup that is not shown.
    virtual void Hide();
    // Over the screen that is current at this moment.
    virtual void Show();
    // The tutorial popup, shown alone, keeps the dark layer at the strength it has.
    virtual bool IsTutorialPopUp() const { return false; }
};

// A menu popup that slides in from a side that changes with every popup shown, and slides back
// out the same way. Its content hangs under CenterPoint, which is what moves.
class TVarnPopUp : public TPopUp {
public:
    TVarnPopUp();

    AppObjRef CenterPoint; // "Center"
    float StartX = 0, StartY = 0;
    float EndX = 0, EndY = 0;
    int PopUpStatus = 0; // 0 sliding in, 1 sliding out, 2 shown
    int Side = 0;        // 0 above, 1 right, 2 below, 3 left
    float Per = 0;       // slide progress, 0..1

    void UpdateObjectType() override;
    virtual void UpdateShow();
    virtual void UpdateHide();
    virtual void GoHide();
    virtual void GoShow();
    virtual void SetSide();
};

// The side the next sliding popup comes from; shared by all of them.
extern int PopUpSideCounter;

// An older transition between two screens; nothing creates one.
class TScreenCrosser : public TScreen {
public:
    TScreen* Screen1 = nullptr;
    TScreen* Screen2 = nullptr;
    float Per = 0;
};
