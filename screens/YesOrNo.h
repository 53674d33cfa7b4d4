#pragma once
// The question popup ("YesOrNo", id 104): a question with OK and Cancel; the chosen function
// runs once the popup has slid out.
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"

#include <functional>
#include <string>
#include <string_view>

using AnswerFunction = std::function<void()>;

class TYesOrNo : public TVarnPopUp {
public:
    UIImageRef Panel;
    UILightButtonRef ButtonOk;
    UILightButtonRef ButtonCancel;
    UITextRef Text;
    std::string Enter;
    AnswerFunction YesFunction, NoFunction;
    int Wynik = 0; // the last answer: 1 yes, 0 no

    virtual void YES();
    virtual void NO();
    virtual void SetText(std::string_view text);
    virtual void SetFunctions(AnswerFunction yes, AnswerFunction no);

    void OnSetup() override;
    void OnUpdate() override {}
    void OnDrawEnd() override {}
    void Interface() override;
    void OnHide() override;
};

extern TYesOrNo* YesOrNo;
void CreateYesOrNoPopUp();
// Asks; yes or no runs after the popup has closed.
void AskYesNo(std::string_view text, AnswerFunction yes, AnswerFunction no);
void DoNothing();
