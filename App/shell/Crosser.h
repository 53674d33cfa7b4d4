#pragma once
// The screen change: a spinning iris closes over the old screen, the new screen is prepared
// while everything is black (the loading text shows for that frame), and the iris opens over
// it. The transition is the current screen for the whole change, so nothing else is updated
// and no input is handled.
#include "App/image/Img.h"
#include "App/shell/Screen.h"

#include <functional>

using TSwitchFunc = std::function<void()>;

class TCrosser : public TScreen {
public:
    TScreen* OldScreen = nullptr;
    TScreen* NewScreen = nullptr;
    int CrossState = 0; // 0 closing over the old screen, 1 opening over the new one
    float CrossSpeed = 0.02f;
    float Per = 0;         // progress of the current half, 0..1
    TSwitchFunc AtEndFunc; // run once at the switch
    int NoPrepare = 0;     // the new screen is not prepared at the switch
    // Changes asked for so far: a switch whose hook asks for another change stops there.
    int Requests = 0;

    // The screen of the current half, then the iris over it.
    void Draw() override;
    void Update() override;
    // Loads the iris and the spinner.
    void Setup() override;
    virtual void Reset();
    virtual void DrawSpin();
    virtual void CheckCrossStep();
    // At full black: the old screen leaves, the end function runs, the loading text is shown,
    // and the new screen is prepared.
    virtual void Switch();
    // The new screen becomes current; no hook runs.
    virtual void Finish();
};

// The one transition, made by the boot.
extern TCrosser* Crosser;
extern ImgRef TransSpinImage;
extern ImgRef TransDarkImage;

void CreateCrosser();
void GoToScreen(TScreen* screen, TSwitchFunc atEnd = {});
// The change that leaves the new screen as it is: no preparation, no popup hidden.
void GoToScreenNoPrepare(TScreen* screen, TSwitchFunc atEnd = {});

// The box that the iris leaves open at scale s for a picture of w x h, one unit inside the
// picture's edge on each side.
struct TIrisBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
TIrisBox IrisBox(float w, float h, float s);
