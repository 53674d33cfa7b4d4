/*
 * Holds the menu callbacks in a function-local static, made on first use, and runs those that are
 * set.
 */
#include "App/shell/MenuHooks.h"

TScreen* MainMenu = nullptr;

namespace {

TMenuHooks& Hooks() {
    static TMenuHooks hooks;
    return hooks;
}

} // namespace

void SetMenuHooks(TMenuHooks hooks) {
    Hooks() = std::move(hooks);
}

void RunSplash() {
    if (Hooks().splash) Hooks().splash();
}

void PrepareMainMenuTown() {
    if (Hooks().menuTown) Hooks().menuTown();
}
