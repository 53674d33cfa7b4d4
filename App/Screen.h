#pragma once
// Screens and the popups shown over them: the hooks the screen manager calls each frame.
#include <string>
#include <string_view>
#include <vector>

class TPopUp;

class TScreen {
public:
    virtual ~TScreen() = default;

    // Stores the id and name; a registered screen joins Control.Screens.
    virtual void Init(int id, std::string_view name, bool registerIt);
    virtual void Update() {}
    virtual void Draw() {}
    virtual void Interface() {}
    virtual void Calculate() {}
    virtual void ClearButtons() {}
    // Hides every popup shown over the screen, then OnPrepare.
    virtual void Prepare();
    // OnLeave, unless DontUseLeaveThisTime asks to skip it once.
    virtual void Leave();
    virtual void ShowPopUpOnScreen(TPopUp* popup);

    virtual void OnInit() {}
    virtual void OnPrepare() {}
    virtual void OnLeave() {}

    void PreparePopUps();

    int Id = 0;
    std::string Name;
    std::vector<TPopUp*> ShowedPopUps; // oldest first; the last is the top one
    int DontUseLeaveThisTime = 0;
};

class TPopUp : public TScreen {
public:
    // A registered popup joins Control.PopUps.
    void Init(int id, std::string_view name, bool registerIt) override;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Lock() { isLocked = 1; }
    virtual void Unlock() { isLocked = 0; }
    // Over the screen that is current at this moment.
    virtual void Show();
    virtual void Hide();

    TScreen* Screen = nullptr;
    int isLocked = 0; // no input while set
};
