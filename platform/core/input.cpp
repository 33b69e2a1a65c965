// Window messages, keyboard and game controllers, and the scripted input of the test modes.
//
// Keys are reported in the PC set-1 numbering (extended keys + 0x80) that key bindings are stored in. The
// keyboard state follows SDL's key events, so it is current after every ProcessMessages call.
#include "platform/internal/state.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <iterator>
#include <vector>

namespace plat {
namespace {

using KeyTable = std::array<uint8_t, SDL_NUM_SCANCODES>;

constexpr KeyTable BuildKeyTable() {
    KeyTable t{};
    auto set = [&t](SDL_Scancode sc, int code) { t[static_cast<size_t>(sc)] = static_cast<uint8_t>(code); };

    set(SDL_SCANCODE_ESCAPE, 0x01);
    const SDL_Scancode digits[] = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4, SDL_SCANCODE_5,
                                   SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_0};
    for (int i = 0; i < 10; ++i)
        set(digits[i], 0x02 + i);
    set(SDL_SCANCODE_MINUS, 0x0C);
    set(SDL_SCANCODE_EQUALS, 0x0D);
    set(SDL_SCANCODE_BACKSPACE, 0x0E);
    set(SDL_SCANCODE_TAB, 0x0F);
    const SDL_Scancode row1[] = {SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_R, SDL_SCANCODE_T,
                                 SDL_SCANCODE_Y, SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P};
    for (int i = 0; i < 10; ++i)
        set(row1[i], 0x10 + i);
    set(SDL_SCANCODE_LEFTBRACKET, 0x1A);
    set(SDL_SCANCODE_RIGHTBRACKET, 0x1B);
    set(SDL_SCANCODE_RETURN, 0x1C);
    set(SDL_SCANCODE_LCTRL, 0x1D);
    const SDL_Scancode row2[] = {SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_G,
                                 SDL_SCANCODE_H, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L};
    for (int i = 0; i < 9; ++i)
        set(row2[i], 0x1E + i);
    set(SDL_SCANCODE_SEMICOLON, 0x27);
    set(SDL_SCANCODE_APOSTROPHE, 0x28);
    set(SDL_SCANCODE_GRAVE, 0x29);
    set(SDL_SCANCODE_LSHIFT, 0x2A);
    set(SDL_SCANCODE_BACKSLASH, 0x2B);
    set(SDL_SCANCODE_NONUSHASH, 0x2B); // same physical position on ISO boards
    const SDL_Scancode row3[] = {SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_V,
                                 SDL_SCANCODE_B, SDL_SCANCODE_N, SDL_SCANCODE_M};
    for (int i = 0; i < 7; ++i)
        set(row3[i], 0x2C + i);
    set(SDL_SCANCODE_COMMA, 0x33);
    set(SDL_SCANCODE_PERIOD, 0x34);
    set(SDL_SCANCODE_SLASH, 0x35);
    set(SDL_SCANCODE_RSHIFT, 0x36);
    set(SDL_SCANCODE_KP_MULTIPLY, 0x37);
    set(SDL_SCANCODE_LALT, 0x38);
    set(SDL_SCANCODE_SPACE, 0x39);
    set(SDL_SCANCODE_CAPSLOCK, 0x3A);
    for (int i = 0; i < 10; ++i)
        set(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i), 0x3B + i);
    set(SDL_SCANCODE_NUMLOCKCLEAR, 0x45);
    set(SDL_SCANCODE_SCROLLLOCK, 0x46);
    set(SDL_SCANCODE_KP_7, 0x47);
    set(SDL_SCANCODE_KP_8, 0x48);
    set(SDL_SCANCODE_KP_9, 0x49);
    set(SDL_SCANCODE_KP_MINUS, 0x4A);
    set(SDL_SCANCODE_KP_4, 0x4B);
    set(SDL_SCANCODE_KP_5, 0x4C);
    set(SDL_SCANCODE_KP_6, 0x4D);
    set(SDL_SCANCODE_KP_PLUS, 0x4E);
    set(SDL_SCANCODE_KP_1, 0x4F);
    set(SDL_SCANCODE_KP_2, 0x50);
    set(SDL_SCANCODE_KP_3, 0x51);
    set(SDL_SCANCODE_KP_0, 0x52);
    set(SDL_SCANCODE_KP_PERIOD, 0x53);
    set(SDL_SCANCODE_NONUSBACKSLASH, 0x56);
    set(SDL_SCANCODE_F11, 0x57);
    set(SDL_SCANCODE_F12, 0x58);
    set(SDL_SCANCODE_F13, 0x64);
    set(SDL_SCANCODE_F14, 0x65);
    set(SDL_SCANCODE_F15, 0x66);

    // Japanese and other national keys.
    set(SDL_SCANCODE_INTERNATIONAL2, 0x70); // katakana/hiragana
    set(SDL_SCANCODE_LANG3, 0x70);
    set(SDL_SCANCODE_LANG4, 0x70);
    set(SDL_SCANCODE_INTERNATIONAL1, 0x73); // ro
    set(SDL_SCANCODE_INTERNATIONAL4, 0x79); // henkan
    set(SDL_SCANCODE_INTERNATIONAL5, 0x7B); // muhenkan
    set(SDL_SCANCODE_INTERNATIONAL3, 0x7D); // yen
    set(SDL_SCANCODE_KP_EQUALS, 0x8D);
    set(SDL_SCANCODE_LANG5, 0x94); // zenkaku/hankaku
    set(SDL_SCANCODE_KP_COMMA, 0xB3);

    // Extended keys.
    set(SDL_SCANCODE_KP_ENTER, 0x9C);
    set(SDL_SCANCODE_RCTRL, 0x9D);
    set(SDL_SCANCODE_MUTE, 0xA0);
    set(SDL_SCANCODE_AUDIOMUTE, 0xA0);
    set(SDL_SCANCODE_CALCULATOR, 0xA1);
    set(SDL_SCANCODE_AUDIOPLAY, 0xA2);
    set(SDL_SCANCODE_AUDIOSTOP, 0xA4);
    set(SDL_SCANCODE_VOLUMEDOWN, 0xAE);
    set(SDL_SCANCODE_VOLUMEUP, 0xB0);
    set(SDL_SCANCODE_AC_HOME, 0xB2);
    set(SDL_SCANCODE_KP_DIVIDE, 0xB5);
    set(SDL_SCANCODE_PRINTSCREEN, 0xB7);
    set(SDL_SCANCODE_SYSREQ, 0xB7);
    set(SDL_SCANCODE_RALT, 0xB8);
    set(SDL_SCANCODE_PAUSE, 0xC5);
    set(SDL_SCANCODE_HOME, 0xC7);
    set(SDL_SCANCODE_UP, 0xC8);
    set(SDL_SCANCODE_PAGEUP, 0xC9);
    set(SDL_SCANCODE_LEFT, 0xCB);
    set(SDL_SCANCODE_RIGHT, 0xCD);
    set(SDL_SCANCODE_END, 0xCF);
    set(SDL_SCANCODE_DOWN, 0xD0);
    set(SDL_SCANCODE_PAGEDOWN, 0xD1);
    set(SDL_SCANCODE_INSERT, 0xD2);
    set(SDL_SCANCODE_DELETE, 0xD3);
    set(SDL_SCANCODE_LGUI, 0xDB);
    set(SDL_SCANCODE_RGUI, 0xDC);
    set(SDL_SCANCODE_APPLICATION, 0xDD);
    set(SDL_SCANCODE_MENU, 0xDD);
    set(SDL_SCANCODE_POWER, 0xDE);
    set(SDL_SCANCODE_SLEEP, 0xDF);
    set(SDL_SCANCODE_AC_SEARCH, 0xE5);
    set(SDL_SCANCODE_AC_BOOKMARKS, 0xE6);
    set(SDL_SCANCODE_AC_REFRESH, 0xE7);
    set(SDL_SCANCODE_AC_STOP, 0xE8);
    set(SDL_SCANCODE_AC_FORWARD, 0xE9);
    set(SDL_SCANCODE_AC_BACK, 0xEA);
    set(SDL_SCANCODE_COMPUTER, 0xEB);
    set(SDL_SCANCODE_MAIL, 0xEC);
    set(SDL_SCANCODE_MEDIASELECT, 0xED);
    return t;
}

constexpr KeyTable kKeyTable = BuildKeyTable();
static_assert(kKeyTable[SDL_SCANCODE_RETURN] == 0x1C && kKeyTable[SDL_SCANCODE_KP_ENTER] == 0x9C);
static_assert(kKeyTable[SDL_SCANCODE_UP] == 0xC8 && kKeyTable[SDL_SCANCODE_Z] == 0x2C);

// On a Japanese layout three keys carry symbols of their own; they are reported with their own codes, as the
// original input layer did. The layout is recognised by the symbol the key produces at that position.
int KeyCodeOf(const SDL_Keysym& sym) {
    if (sym.scancode == SDL_SCANCODE_EQUALS && sym.sym == SDLK_CARET) return 0x90;
    if (sym.scancode == SDL_SCANCODE_LEFTBRACKET && sym.sym == SDLK_AT) return 0x91;
    if (sym.scancode == SDL_SCANCODE_APOSTROPHE && sym.sym == SDLK_COLON) return 0x92;
    const int sc = static_cast<int>(sym.scancode);
    return sc >= 0 && sc < SDL_NUM_SCANCODES ? kKeyTable[static_cast<size_t>(sc)] : 0;
}

constexpr int kStickDeadZone = 16384; // half of the axis range
constexpr int kTriggerThreshold = 16384;

struct InputState {
    // How many SDL keys hold each code down (two SDL keys may share a code).
    std::array<uint8_t, 256> keyCount{};
    // The code each held SDL key went down as, so its release clears the same code.
    std::array<uint8_t, SDL_NUM_SCANCODES> heldAs{};
    // Codes and pad-1 buttons that went down since the last poll: a tap shorter than a frame reads as held for the
    // frame after it, so no press is lost at a low frame rate.
    std::array<uint8_t, 256> pressedSincePoll{};
    uint32_t padPressedSincePoll = 0;
    bool quit = false;
    bool padInitTried = false;
    bool padReady = false; // the controller subsystem is up
    // Open controllers by instance id, in the order they were opened: the first is pad 1.
    std::vector<SDL_JoystickID> pads;
    std::array<uint8_t, 256> scriptedKeys{};
    uint32_t scriptedPad = 0;
};

InputState& State() {
    static InputState s;
    return s;
}

void ClearKeys() {
    auto& s = State();
    s.keyCount.fill(0);
    s.heldAs.fill(0);
    s.pressedSincePoll.fill(0);
    s.padPressedSincePoll = 0;
}

void OnKey(const SDL_KeyboardEvent& e) {
    auto& s = State();
    const int sc = static_cast<int>(e.keysym.scancode);
    if (sc <= 0 || sc >= SDL_NUM_SCANCODES) return;
    const auto idx = static_cast<size_t>(sc);
    if (e.state == SDL_PRESSED) {
        if (s.heldAs[idx] != 0) return; // auto-repeat
        const int code = KeyCodeOf(e.keysym);
        if (code == 0) return;
        s.heldAs[idx] = static_cast<uint8_t>(code);
        if (s.keyCount[static_cast<size_t>(code)] < 255) ++s.keyCount[static_cast<size_t>(code)];
        s.pressedSincePoll[static_cast<size_t>(code)] = 1;
    } else {
        const int code = s.heldAs[idx];
        if (code == 0) return;
        s.heldAs[idx] = 0;
        if (s.keyCount[static_cast<size_t>(code)] > 0) --s.keyCount[static_cast<size_t>(code)];
    }
}

bool PadOpen(SDL_JoystickID id) {
    for (SDL_JoystickID p : State().pads)
        if (p == id) return true;
    return false;
}

void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || PadOpen(id)) return;
    if (SDL_GameControllerOpen(deviceIndex)) State().pads.push_back(id);
}

void ClosePad(SDL_JoystickID id) {
    auto& pads = State().pads;
    for (size_t i = 0; i < pads.size(); ++i) {
        if (pads[i] != id) continue;
        if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(gc);
        pads.erase(pads.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

} // namespace

// Closes the controllers and stops the controller subsystem (platform shutdown).
void detail::InputShutdown() {
    auto& s = State();
    while (!s.pads.empty()) ClosePad(s.pads.front());
    if (s.padReady && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.padReady = false;
    s.padInitTried = false;
}

namespace {

// Starts the controller subsystem on first use; without it (no device support) there is simply no joypad. When
// SDL was shut down behind our back (SDL_Quit closes every controller), the list is dropped and rebuilt.
void EnsurePads() {
    auto& s = State();
    if (s.padReady && SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        s.pads.clear();
        s.padReady = false;
        s.padInitTried = false;
    }
    if (!s.padInitTried) {
        s.padInitTried = true;
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        s.padReady = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
        if (s.padReady) {
            const int n = SDL_NumJoysticks();
            for (int i = 0; i < n; ++i)
                OpenPad(i);
        }
    }
    if (!s.padReady) return;
    for (size_t i = 0; i < s.pads.size();) {
        if (SDL_GameControllerFromInstanceID(s.pads[i]) == nullptr)
            s.pads.erase(s.pads.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// The bit of the state word a controller button sets: the d-pad bits 0..3; button k+1 is bit 4+k, the triggers
// counting as buttons 12 and 13 (bits 15 and 16), and the buttons after the d-pad follow from bit 17.
uint32_t PadBitOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return 1u;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return 2u;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return 4u;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return 8u;
    default:
        break;
    }
    constexpr SDL_GameControllerButton kFirst[] = {SDL_CONTROLLER_BUTTON_A,
                                                   SDL_CONTROLLER_BUTTON_B,
                                                   SDL_CONTROLLER_BUTTON_X,
                                                   SDL_CONTROLLER_BUTTON_Y,
                                                   SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                   SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                   SDL_CONTROLLER_BUTTON_BACK,
                                                   SDL_CONTROLLER_BUTTON_START,
                                                   SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                   SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                   SDL_CONTROLLER_BUTTON_GUIDE};
    for (int k = 0; k < static_cast<int>(std::size(kFirst)); ++k)
        if (kFirst[k] == button) return 1u << (4 + k);
    const int bit = 17 + button - (SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
    return button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT && button < SDL_CONTROLLER_BUTTON_MAX && bit < 32 ? 1u << bit : 0u;
}

uint32_t ReadPad(SDL_GameController* gc) {
    const int x = SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTY);
    uint32_t w = 0;
    if (y > kStickDeadZone) w |= PadBitOf(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    if (x < -kStickDeadZone) w |= PadBitOf(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    if (x > kStickDeadZone) w |= PadBitOf(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    if (y < -kStickDeadZone) w |= PadBitOf(SDL_CONTROLLER_BUTTON_DPAD_UP);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (SDL_GameControllerGetButton(gc, static_cast<SDL_GameControllerButton>(b)) != 0) w |= PadBitOf(b);
    if (SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold) w |= 1u << 15;
    if (SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold) w |= 1u << 16;
    return w;
}

// Without "run in background" the game holds while its window is in the background, as the original did.
void HoldWhileInactive() {
    auto& s = State();
    SDL_Event e;
    while (!s.quit) {
        if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
        switch (e.type) {
        case SDL_QUIT:
            s.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.quit = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            break;
        default:
            break;
        }
    }
}

} // namespace

int ProcessMessages() {
    auto& s = State();
    EnsurePads();
    s.pressedSincePoll.fill(0);
    s.padPressedSincePoll = 0;
    bool lostFocus = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            s.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.quit = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ClearKeys();
                lostFocus = true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) lostFocus = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(e.key);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (!s.pads.empty() && e.cbutton.which == s.pads.front())
                s.padPressedSincePoll |= PadBitOf(e.cbutton.button);
            break;
        default:
            break;
        }
    }
    const auto& settings = detail::GetSettings();
    if (lostFocus && !s.quit && !settings.runInBackground && !settings.headless) HoldWhileInactive();
    return s.quit ? -1 : 0;
}

int KeyDown(int scanCode) {
    if (scanCode < 0 || scanCode > 255) return 0;
    const auto idx = static_cast<size_t>(scanCode);
    if (detail::GetSettings().scriptedInput) return State().scriptedKeys[idx] ? 1 : 0;
    return State().keyCount[idx] > 0 || State().pressedSincePoll[idx] != 0 ? 1 : 0;
}

void GetKeyStates(uint8_t states[256]) {
    if (!states) return;
    const auto& s = State();
    if (detail::GetSettings().scriptedInput) {
        std::memcpy(states, s.scriptedKeys.data(), 256);
        return;
    }
    for (size_t i = 0; i < 256; ++i)
        states[i] = s.keyCount[i] > 0 || s.pressedSincePoll[i] != 0 ? 1 : 0;
}

uint32_t GetJoypadState(int pad) {
    if (pad != 1) return 0;
    if (detail::GetSettings().scriptedInput) return State().scriptedPad;
    EnsurePads();
    const auto& pads = State().pads;
    if (pads.empty()) return 0;
    SDL_GameController* gc = SDL_GameControllerFromInstanceID(pads.front());
    return (gc ? ReadPad(gc) : 0) | State().padPressedSincePoll;
}

int GetJoypadCount() {
    // The scripted pad stands in for one connected controller.
    if (detail::GetSettings().scriptedInput) return 1;
    EnsurePads();
    return static_cast<int>(State().pads.size());
}

void SetScriptedInput(bool on) {
    detail::GetSettings().scriptedInput = on;
}

void SetScriptedKeys(const uint8_t states[256], uint32_t joypad) {
    auto& s = State();
    if (states) {
        for (size_t i = 0; i < 256; ++i)
            s.scriptedKeys[i] = states[i] ? 1 : 0;
    } else {
        s.scriptedKeys.fill(0);
    }
    s.scriptedPad = joypad;
}

} // namespace plat
