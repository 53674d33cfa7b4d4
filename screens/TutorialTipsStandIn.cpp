/*
 * Looks tips and dialogs up by walking global lists: null entries are skipped, the first match
 * wins, and an unknown id gives null.
 */
#include "screens/TutorialTipsStandIn.h"

std::vector<TipRef> AllTips;
std::vector<DialogRef> AllDialogs;

TipRef GetTip(int id) {
    for (const TipRef& tip : AllTips)
        if (tip && tip->Id == id) return tip;
    return nullptr;
}

DialogRef GetDialog(int id) {
    for (const DialogRef& dialog : AllDialogs)
        if (dialog && dialog->Id == id) return dialog;
    return nullptr;
}
