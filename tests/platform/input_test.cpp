// Keyboard codes, controllers and scripted input, driven through SDL's own event queue.
#include "platform/plat.h"

#include "tests/support/TestSupport.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetScriptedInput(false);
        ASSERT_EQ(plat::ProcessMessages(), 0); // starts the controller subsystem, drains old events
    }
    void TearDown() override { plat::ProcessMessages(); }

    static void Key(SDL_Scancode sc, SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    static int KeysDown() {
        uint8_t states[256];
        plat::GetKeyStates(states);
        int n = 0;
        for (uint8_t s : states)
            n += s;
        return n;
    }
};

TEST_F(InputTest, KeysReportSetOneCodes) {
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode sym;
        int code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0x01},
        {SDL_SCANCODE_0, SDLK_0, 0x0B},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 0x1C},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0x9C},
        {SDL_SCANCODE_Z, SDLK_z, 0x2C},
        {SDL_SCANCODE_W, SDLK_w, 0x11},
        {SDL_SCANCODE_L, SDLK_l, 0x26},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, 0x52},
        {SDL_SCANCODE_F12, SDLK_F12, 0x58},
        {SDL_SCANCODE_UP, SDLK_UP, 0xC8},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 0xD0},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0xCD},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0x9D},
        {SDL_SCANCODE_RALT, SDLK_RALT, 0xB8},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_PAUSE, SDLK_PAUSE, 0xC5},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 0xD3},
        {SDL_SCANCODE_LGUI, SDLK_LGUI, 0xDB},
        {SDL_SCANCODE_INTERNATIONAL3, SDLK_UNKNOWN, 0x7D},
        // A Japanese layout's own keys; the same positions on other layouts keep their usual codes.
        {SDL_SCANCODE_EQUALS, SDLK_CARET, 0x90},
        {SDL_SCANCODE_LEFTBRACKET, SDLK_AT, 0x91},
        {SDL_SCANCODE_APOSTROPHE, SDLK_COLON, 0x92},
        {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 0x0D},
        {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 0x28},
    };
    for (const Case& c : cases) {
        Key(c.sc, c.sym, true);
        ASSERT_EQ(plat::ProcessMessages(), 0);
        EXPECT_EQ(plat::KeyDown(c.code), 1) << SDL_GetScancodeName(c.sc);
        EXPECT_EQ(KeysDown(), 1) << SDL_GetScancodeName(c.sc);
        Key(c.sc, c.sym, false);
        plat::ProcessMessages();
        EXPECT_EQ(plat::KeyDown(c.code), 0) << SDL_GetScancodeName(c.sc);
    }
    EXPECT_EQ(plat::KeyDown(-1), 0);
    EXPECT_EQ(plat::KeyDown(256), 0);
}

TEST_F(InputTest, SharedCodesRepeatsAndFocusLoss) {
    // Two physical keys with one code: the code stays down until both are up.
    Key(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, true);
    Key(SDL_SCANCODE_NONUSHASH, SDLK_HASH, true);
    Key(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, true, true); // auto-repeat counts once
    plat::ProcessMessages();
    Key(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, false);
    plat::ProcessMessages();
    EXPECT_EQ(plat::KeyDown(0x2B), 1);
    Key(SDL_SCANCODE_NONUSHASH, SDLK_HASH, false);
    plat::ProcessMessages();
    EXPECT_EQ(plat::KeyDown(0x2B), 0);

    // A key released while the layout changed still releases the code it went down as.
    Key(SDL_SCANCODE_EQUALS, SDLK_CARET, true);
    plat::ProcessMessages();
    Key(SDL_SCANCODE_EQUALS, SDLK_EQUALS, false);
    plat::ProcessMessages();
    EXPECT_EQ(KeysDown(), 0);

    // Losing focus drops held keys (headless: the game does not hold).
    Key(SDL_SCANCODE_SPACE, SDLK_SPACE, true);
    plat::ProcessMessages();
    EXPECT_EQ(plat::KeyDown(0x39), 1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    EXPECT_EQ(plat::ProcessMessages(), 0);
    EXPECT_EQ(plat::KeyDown(0x39), 0);
    Key(SDL_SCANCODE_SPACE, SDLK_SPACE, false);
}

// A key pressed and released between two polls reads as held after the first of them and released after the next,
// so a tap shorter than a frame counts exactly once; a key held across polls is untouched (repeats keep their timing).
TEST_F(InputTest, TapBetweenPollsIsHeldForOneFrame) {
    struct Case {
        const char* name;
        const char* polls; // per poll, the Z key's events before it: 'd' down, 'u' up; '|' ends a poll
        const char* held;  // KeyDown of Z after each poll
    };
    const Case cases[] = {
        {"tap", "du|||", "100"},
        {"two taps in one frame count once", "dudu||", "10"},
        {"tap after a hold", "d|u|du||", "1010"},
        {"held across polls", "d|||u||", "11100"},
        {"release and press again between polls", "d|ud||u|", "1110"},
        {"tap between two frames without events", "|du||", "010"},
    };
    for (const Case& c : cases) {
        std::string seen;
        for (const char* p = c.polls; *p; ++p) {
            if (*p == '|') {
                plat::ProcessMessages();
                seen += plat::KeyDown(0x2C) ? '1' : '0';
                uint8_t states[256];
                plat::GetKeyStates(states);
                EXPECT_EQ(states[0x2C], plat::KeyDown(0x2C)) << c.name;
            } else {
                Key(SDL_SCANCODE_Z, SDLK_z, *p == 'd');
            }
        }
        EXPECT_EQ(seen, c.held) << c.name;
    }
    // A tap during which the window lost focus is dropped with the held keys.
    Key(SDL_SCANCODE_Z, SDLK_z, true);
    Key(SDL_SCANCODE_Z, SDLK_z, false);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    plat::ProcessMessages();
    EXPECT_EQ(plat::KeyDown(0x2C), 0);
}

TEST_F(InputTest, ScriptedInputReplacesDevices) {
    Key(SDL_SCANCODE_A, SDLK_a, true);
    plat::ProcessMessages();
    std::array<uint8_t, 256> keys{};
    keys[0xC8] = 1;
    keys[0x2C] = 7; // any non-zero byte means down
    plat::SetScriptedInput(true);
    plat::SetScriptedKeys(keys.data(), 0x80000011u);
    EXPECT_EQ(plat::KeyDown(0x1E), 0); // the real key is ignored
    EXPECT_EQ(plat::KeyDown(0xC8), 1);
    EXPECT_EQ(plat::KeyDown(0x2C), 1);
    EXPECT_EQ(KeysDown(), 2);
    EXPECT_EQ(plat::GetJoypadState(1), 0x80000011u);
    EXPECT_EQ(plat::GetJoypadState(2), 0u);
    EXPECT_EQ(plat::GetJoypadState(0), 0u);
    EXPECT_EQ(plat::GetJoypadCount(), 1);
    plat::ProcessMessages(); // messages do not disturb the script
    EXPECT_EQ(plat::KeyDown(0xC8), 1);
    plat::SetScriptedKeys(nullptr, 0);
    EXPECT_EQ(KeysDown(), 0);

    plat::SetScriptedInput(false);
    EXPECT_EQ(plat::KeyDown(0x1E), 1);
    EXPECT_EQ(plat::KeyDown(0xC8), 0);
    Key(SDL_SCANCODE_A, SDLK_a, false);
}

// A virtual controller stands in for real hardware.
TEST_F(InputTest, ControllerStateWord) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no controller support";
    // The offscreen window never has focus, and SDL drops pad input of unfocused windows by default.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int before = plat::GetJoypadCount();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    plat::ProcessMessages();
    ASSERT_EQ(plat::GetJoypadCount(), before + 1);
    SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(js, nullptr);
    SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    if (before > 0) GTEST_SKIP() << "a real controller is pad 1";

    struct Case {
        int button, axis, value;
        uint32_t word;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, 1},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, 8},
        {SDL_CONTROLLER_BUTTON_A, -1, 0, 1u << 4},
        {SDL_CONTROLLER_BUTTON_B, -1, 0, 1u << 5},
        {SDL_CONTROLLER_BUTTON_Y, -1, 0, 1u << 7},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1, 0, 1u << 8},
        {SDL_CONTROLLER_BUTTON_START, -1, 0, 1u << 11},
        {SDL_CONTROLLER_BUTTON_GUIDE, -1, 0, 1u << 14},
        {SDL_CONTROLLER_BUTTON_MISC1, -1, 0, 1u << 17},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, -30000, 2},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, 30000, 4},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, 30000, 1},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, -10000, 0}, // inside the dead zone
        {-1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1u << 15},
        {-1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 1u << 16},
        {-1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -16000, 0}, // a quarter of the way down
    };
    for (const Case& c : cases) {
        if (c.button >= 0)
            SDL_JoystickSetVirtualButton(js, c.button, SDL_PRESSED);
        else
            SDL_JoystickSetVirtualAxis(js, c.axis, static_cast<Sint16>(c.value));
        plat::ProcessMessages();
        EXPECT_EQ(plat::GetJoypadState(1), c.word) << "button " << c.button << " axis " << c.axis;
        EXPECT_EQ(plat::GetJoypadState(2), 0u);
        // A trigger at rest sits at the bottom of the device's axis range.
        const bool trigger = c.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || c.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        if (c.button >= 0)
            SDL_JoystickSetVirtualButton(js, c.button, SDL_RELEASED);
        else
            SDL_JoystickSetVirtualAxis(js, c.axis, trigger ? -32768 : 0);
        plat::ProcessMessages();
        EXPECT_EQ(plat::GetJoypadState(1), 0u);
    }

    // A button pressed and released between two polls (its events arrive, its state is up again) reads as held
    // after the first poll only.
    for (const auto& [button, word] :
         {std::pair{SDL_CONTROLLER_BUTTON_A, 1u << 4}, std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2u},
          std::pair{SDL_CONTROLLER_BUTTON_MISC1, 1u << 17}}) {
        for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.cbutton.which = SDL_JoystickInstanceID(js);
            e.cbutton.button = static_cast<Uint8>(button);
            e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        plat::ProcessMessages();
        EXPECT_EQ(plat::GetJoypadState(1), word) << "button " << button;
        plat::ProcessMessages();
        EXPECT_EQ(plat::GetJoypadState(1), 0u) << "button " << button;
    }

    SDL_JoystickDetachVirtual(device);
    plat::ProcessMessages();
    EXPECT_EQ(plat::GetJoypadCount(), before);
    EXPECT_EQ(plat::GetJoypadState(1), 0u);
}

TEST(InputQuitDeathTest, CloseStaysClosed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::EnsurePlatform();
            plat::ProcessMessages();
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            const int first = plat::ProcessMessages();
            const int second = plat::ProcessMessages();
            std::_Exit(first == -1 && second == -1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
