/*
 * Each helper zeroes an SDL_Event, fills in the fields its kind needs and queues it. Nothing
 * happens until the code under test polls the queue, so push before running the frame that should
 * see the input. SDL's own keyboard and mouse state is not changed by pushed events.
 */
#pragma once
// Events pushed as the window system would send them: the platform reads input only from events.
#include <SDL2/SDL.h>

#include <cstring>

namespace qvtest {

inline void PushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e;
    // SDL_Event is a union; zeroing it keeps stack garbage out of the fields not set below, such
    // as the modifiers.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
}
// Down and up again.
inline void PushPress(SDL_Keycode sym, SDL_Scancode scancode) {
    PushKey(SDL_KEYDOWN, sym, scancode);
    PushKey(SDL_KEYUP, sym, scancode);
}
// No release is pushed, so Alt counts as held for the keys that follow, such as HitF4.
inline void HoldLeftAlt() {
    PushKey(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT);
}
inline void HoldRightAlt() {
    PushKey(SDL_KEYDOWN, SDLK_RALT, SDL_SCANCODE_RALT);
}
inline void HitF4() {
    PushPress(SDLK_F4, SDL_SCANCODE_F4);
}

inline void PushText(const char* utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    // Copying one byte less than the array leaves the closing zero in place; longer text is cut,
    // possibly inside a UTF-8 character.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

inline void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
}

inline void PushQuit() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

inline void PushButton(Uint32 type, Uint8 button, int x = 0, int y = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = button;
    // Any type other than a button press is marked as released.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void PushMotion(int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// Flipped is natural scrolling, which reports the other sign.
inline void PushWheel(int notches, bool flipped = false) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

} // namespace qvtest
