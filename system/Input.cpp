// Per-frame clock, frame-rate counter, polled input with key repeat, music switching and sound effects.
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Where each logical button (InputButton 1..8) keeps its binding and its counters, and its fixed keys (0 = none).
struct ButtonSlot {
    int binding;
    int counter;
    int fixedKeys[2];
};
constexpr ButtonSlot kButtonSlots[8] = {
    {0, 4, {200, 0}},  // Up
    {1, 5, {208, 0}},  // Down
    {3, 7, {203, 0}},  // Left
    {2, 6, {205, 0}},  // Right
    {4, 0, {28, 156}}, // OK: Return and keypad Enter
    {5, 1, {1, 0}},    // Cancel: Escape
    {6, 2, {0, 0}},    // Extra 1
    {7, 3, {0, 0}},    // Extra 2
};

// A held count past this jumps back to a value of the same repeat phase, so holding a key for years never
// overflows and keeps repeating every 4 frames.
constexpr int kHeldWrapAt = 1 << 30;
constexpr int kHeldWrapTo = 17;

// volume x percent / 100 without overflow for any stored values (the platform clamps the result).
int ScaledVolume(int volume, int percent) {
    const int64_t v = static_cast<int64_t>(volume) * percent / 100;
    return SaturateInt(v);
}

int SignedShake(int amplitude) {
    int offset = plat::Rand(amplitude);
    if (plat::Rand(1) == 1) offset = -offset;
    return offset;
}

} // namespace

void CGameSystem::UpdateClock() {
    // A screen left open for over a year stops its counters at the top instead of overflowing them.
    frameCounter = AddSaturate(frameCounter, 1);
    secondaryFrameCounter = AddSaturate(secondaryFrameCounter, 1);
    choiceTimer = AddSaturate(choiceTimer, 1);
    ++frameInSecond;

    if (frameInSecond >= 60) {
        frameInSecond = 0;
        playSeconds = AddSaturate64(playSeconds, 1);
        for (WorkshopOrder& order : workshopOrders) {
            if (order.workLeft >= 1)
                --order.workLeft;
            else if (order.workLeft < 0)
                order.workLeft = 0;
        }
        if (town && town->rematchCooldown >= 1) --town->rematchCooldown;
    }

    if (shakeRequest == 0) {
        shakeX = 0;
        shakeY = 0;
    } else {
        shakeX = SignedShake(shakeRequest);
        shakeY = SignedShake(shakeRequest);
        shakeRequest = 0;
    }
}

void CGameSystem::UpdateFps() {
    ++fpsFrameCount;
    const int now = plat::GetMilliTime();
    // The millisecond count wraps after about 24 days; the difference is taken modulo 2^32.
    const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(fpsLastTime));
    if (elapsed >= 1000) {
        fps = fpsFrameCount;
        fpsFrameCount = 0;
        fpsLastTime = now;
    }
}

void CGameSystem::UpdateInput() {
    const uint32_t pad = plat::GetJoypadState(1);
    for (const ButtonSlot& slot : kButtonSlots) {
        const KeyBinding& binding = keyBindings[slot.binding];
        bool pressed = plat::KeyDown(binding.scanCode) != 0;
        for (int key : slot.fixedKeys)
            if (key != 0 && plat::KeyDown(key) != 0) pressed = true;
        // Signed comparison: a mask of the sign bit alone never counts.
        if (static_cast<int32_t>(pad & static_cast<uint32_t>(binding.padMask)) > 0) pressed = true;

        int& h = held[slot.counter];
        if (!pressed)
            h = 0;
        else
            h = h >= kHeldWrapAt ? kHeldWrapTo : h + 1;
        triggered[slot.counter] = (h == 1 || (h >= 15 && h % 4 == 0)) ? 1 : 0;
    }
}

void CGameSystem::UpdateBgmVolume() {
    const int v = ScaledVolume(bgmVolume, bgmPercent);
    if (v != bgmAppliedVolume) {
        plat::SetSoundVolume(bgmHandle, v);
        bgmAppliedVolume = v;
    }
}

int CGameSystem::IsTriggered(int button) const {
    if (button < BUTTON_UP || button > BUTTON_EXTRA2) return 0;
    return triggered[kButtonSlots[button - 1].counter];
}

int CGameSystem::IsHeld(int button) const {
    if (button < BUTTON_UP || button > BUTTON_EXTRA2) return 0;
    return held[kButtonSlots[button - 1].counter] >= 1 ? 1 : 0;
}

void CGameSystem::PlayBgm(int number) {
    if (number == bgmId) return;
    plat::StopSound(bgmHandle);
    plat::DeleteSound(bgmHandle);
    bgmId = number;
    bgmHandle = number != BGM_NONE ? plat::LoadSound(io::PathOf("Content/bgm1/%03d.ogg", {number}), 3) : 0;

    const int v = ScaledVolume(bgmVolume, bgmPercent);
    plat::SetSoundVolume(bgmHandle, v);
    bgmAppliedVolume = v;

    if (number != BGM_NONE)
        plat::PlaySound(bgmHandle, number == BGM_PLAY_ONCE ? plat::kPlayOnce : plat::kPlayLoop, true);
}

void CGameSystem::PlaySystemSe(int id) {
    if (id < 0 || id >= static_cast<int>(std::size(seHandles))) return;
    PlaySe(seHandles[id]);
}

void CGameSystem::PlaySe(int sound) {
    const int v = std::min(ScaledVolume(seVolume, sePercent), seVolume);
    plat::SetSoundVolume(sound, v);
    plat::PlaySound(sound, plat::kPlayOnce, true);
}
