#pragma once
// The tutorial's tips and the story's dialogs until their popups land: each is known by its id
// only. The lists stay empty until something fills them.
#include <memory>
#include <vector>

class TTipStandIn {
public:
    int Id = 0;
};
using TipRef = std::shared_ptr<TTipStandIn>;
extern std::vector<TipRef> AllTips; // in file order
// The tip of that id, or none.
TipRef GetTip(int id);

class TDialogStandIn {
public:
    int Id = 0;
};
using DialogRef = std::shared_ptr<TDialogStandIn>;
extern std::vector<DialogRef> AllDialogs; // in file order
// The first dialog of that id, or none.
DialogRef GetDialog(int id);
