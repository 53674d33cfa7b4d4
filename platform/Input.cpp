/*
 * Turns SDL events into key, mouse and text state that the game polls when it likes. PumpEvents
 * drains the SDL queue and passes keys, text and window events to their handlers, which write one
 * shared InputState or the flags in the SDL context. The readers further down look only at that
 * state, so no new press shows up until PumpEvents runs again. Press counts are used up by reading
 * them, while held flags stay until a release, a flush or a reset.
 */
#include "platform/Input.h"

#include "platform/SdlContext.h"
#include "platform/SoftFrame.h"
#include "platform/Utf8.h"

#include <array>
#include <deque>

namespace plat {

namespace {

// Everything here comes from events, never from SDL's own key or button state, so pushed
// events count exactly like real ones.
struct InputState {
    // Presses not read yet, indexed by virtual-key number; OnKey never writes slot 0, which stands
    // for a key without a mapping.
    std::array<int, 256> hits{};
    std::array<bool, 256> down{};
    std::deque<char32_t> chars;
    float mouseX = 0, mouseY = 0; // window units
    std::array<int, 4> buttonHits{};
    std::array<bool, 4> buttonDown{};
    int wheel = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

// Letters follow the keyboard layout while the digit row goes by physical position, so the row
// still gives digits where the layout puts symbols there. SDLK_c gives 'A' + 2 = 67. An unmapped
// key gives 0, and results must stay within 0 to 255 because OnKey indexes its arrays with them.
int VirtualKey(const SDL_Keysym& key) {
    const SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    const SDL_Scancode sc = key.scancode;
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    // SDL's scancode for 0 comes after the one for 9, so it cannot join the range above.
    if (sc == SDL_SCANCODE_0) return '0';
    if (k >= SDLK_F1 && k <= SDLK_F12) return VkF1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VkReturn;
    case SDLK_ESCAPE:
        return VkEscape;
    case SDLK_SPACE:
        return VkSpace;
    case SDLK_TAB:
        return VkTab;
    case SDLK_BACKSPACE:
        return VkBack;
    case SDLK_DELETE:
        return VkDelete;
    case SDLK_LEFT:
        return VkLeft;
    case SDLK_UP:
        return VkUp;
    case SDLK_RIGHT:
        return VkRight;
    case SDLK_DOWN:
        return VkDown;
    case SDLK_LSHIFT:
        return VkLShift;
    case SDLK_RSHIFT:
        return VkRShift;
    case SDLK_LCTRL:
        return VkLControl;
    case SDLK_RCTRL:
        return VkRControl;
    case SDLK_LALT:
        return VkLMenu;
    case SDLK_RALT:
        return VkRMenu;
    default:
        return 0;
    }
}

// SDL numbers the middle button 2 and the right 3; the game the other way round.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

void OnKey(const SDL_KeyboardEvent& e) {
    InputState& s = State();
    const int vk = VirtualKey(e.keysym);
    if (e.type == SDL_KEYUP) {
        if (vk) s.down[vk] = false;
        return;
    }
    // Auto-repeat adds no hits, so holding a key counts as one press.
    if (!e.repeat && vk) {
        ++s.hits[vk];
        s.down[vk] = true;
    }
    // OnText drops control characters, so Backspace and Enter are queued here; a held Backspace
    // repeats, a held Enter does not.
    if (vk == VkBack) s.chars.push_back(8);
    if (vk == VkReturn && !e.repeat) s.chars.push_back(13);
}

void OnText(const char* text) {
    const std::u32string cps = Utf8ToCodePoints(text);
    for (const char32_t cp : cps) {
        if (cp >= 32 && cp != 127) State().chars.push_back(cp);
    }
}

void OnWindow(const SDL_WindowEvent& e) {
    sdl::Context& c = sdl::Ctx();
    // The window may have lost what it showed: the next frame is sent whole.
    sdl::ForgetShownFrame();
    sdl::ForgetRecordedFrame();
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        c.inactive = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        c.inactive = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        c.closeRequested = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        sdl::UpdateScale();
        break;
    default:
        break;
    }
}

// A lost device takes its textures with it; the pictures make theirs again from their pixels.
void RemakeRenderer() {
    sdl::Context& c = sdl::Ctx();
    if (!c.window || !c.renderer) return;
    if (c.software) {
        // Our own renderer needs no device; it is made again over a fresh frame.
        const int w = c.frame->w, h = c.frame->h;
        // Width and height were copied first, because the frame they come from goes away here.
        sdl::DropFrame();
        sdl::MakeFrame(w, h);
        sdl::UpdateScale();
        return;
    }
    // The name is taken while the old renderer still exists, so the new one can ask for the same
    // driver.
    const std::string name = RendererName();
    sdl::DropRecorded();
    sdl::FlushSpriteBatch();
    SDL_DestroyRenderer(c.renderer);
    // Textures stamped with an older number now count as gone.
    ++c.generation;
    c.renderer = SDL_CreateRenderer(c.window, sdl::RenderDriverIndex(name), SDL_RENDERER_PRESENTVSYNC);
    sdl::UpdateScale();
}

} // namespace

namespace sdl {
void ResetInput() {
    // Assigned in place, so references from State() stay valid; unlike the two flushes this also
    // clears the mouse position and the wheel.
    State() = InputState{};
}
} // namespace sdl

void PumpEvents() {
    if (!sdl::Ctx().started) return;
    InputState& s = State();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            sdl::Ctx().closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindow(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(e.key);
            break;
        case SDL_TEXTINPUT:
            OnText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            s.mouseX = static_cast<float>(e.motion.x);
            s.mouseY = static_cast<float>(e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            s.mouseX = static_cast<float>(e.button.x);
            s.mouseY = static_cast<float>(e.button.y);
            const int b = ButtonIndex(e.button.button);
            // Other buttons still update the position but count no press.
            if (!b) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                ++s.buttonHits[b];
                s.buttonDown[b] = true;
            } else {
                s.buttonDown[b] = false;
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign; negating it keeps the same direction
            // positive.
            s.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        case SDL_RENDER_DEVICE_RESET:
            RemakeRenderer();
            break;
        default:
            break;
        }
    }
}

int KeyHits(int vk) {
    if (vk < 0 || vk > 255) return 0;
    const int n = State().hits[vk];
    State().hits[vk] = 0;
    return n;
}

bool KeyDown(int vk) {
    return vk >= 0 && vk <= 255 && State().down[vk];
}

char32_t NextChar() {
    std::deque<char32_t>& q = State().chars;
    if (q.empty()) return 0;
    const char32_t cp = q.front();
    q.pop_front();
    return cp;
}

void FlushKeys() {
    InputState& s = State();
    s.hits.fill(0);
    // A key still held reads as up from here until it is released and pressed again, since repeats
    // do not set the flag.
    s.down.fill(false);
    s.chars.clear();
}

Vec2 MousePosition() {
    const sdl::Context& c = sdl::Ctx();
    const InputState& s = State();
    const Vec2 win = sdl::WindowSize();
    const Vec2 out = sdl::OutputSize();
    // Scales window units to output pixels. With a window 800 units wide over 1600 pixels kx is 2,
    // so at sx 2 and origin 0 a mouseX of 100 gives 100 * 2 / 2 = 100.
    const float kx = win.x > 0 ? out.x / win.x : 1;
    const float ky = win.y > 0 ? out.y / win.y : 1;
    return {s.mouseX * kx / c.sx - c.view.origin.x, s.mouseY * ky / c.sy - c.view.origin.y};
}

int MouseHits(int button) {
    if (button < 1 || button > 3) return 0;
    const int n = State().buttonHits[button];
    State().buttonHits[button] = 0;
    return n;
}

bool MouseDown(int button) {
    return button >= 1 && button <= 3 && State().buttonDown[button];
}

int MouseWheel() {
    return State().wheel;
}

void FlushMouse() {
    State().buttonHits.fill(0);
    State().buttonDown.fill(false);
}

void ShowPointer(bool show) {
    if (sdl::Ctx().started) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void MoveMouse(float x, float y) {
    const sdl::Context& c = sdl::Ctx();
    const Vec2 win = sdl::WindowSize();
    const Vec2 out = sdl::OutputSize();
    if (!c.window || out.x <= 0 || out.y <= 0) return;
    // The inverse of MousePosition. The result is stored at once, so a read before the next
    // PumpEvents already sees the new place.
    const float wx = (x + c.view.origin.x) * c.sx * win.x / out.x;
    const float wy = (y + c.view.origin.y) * c.sy * win.y / out.y;
    State().mouseX = wx;
    State().mouseY = wy;
    SDL_WarpMouseInWindow(c.window, static_cast<int>(wx), static_cast<int>(wy));
}

} // namespace plat
