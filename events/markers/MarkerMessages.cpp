/*
 * Helpers that marker events call from their Update, all working on the event passed in and
 * keeping no changing state of their own. BeginMarkerFrame advances the clock and draws, then the
 * step logic reads step and frame, and SetStep restarts the clock. Helpers that reach through the
 * event's system or dungeon pointer test it first and fall back to doing nothing, 0, white or an
 * empty line.
 */
#include "events/markers/MarkerMessages.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace markermsg {

constexpr int kWhite = 255;

void BeginMarkerFrame(CEvent& e) {
    if (e.step == 0 && e.frame == 0) {
        e.LoadText(e.number);
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
    }
    // The questions wait for an answer without end, so the frame stops at the top.
    e.frame = AddSaturate(e.frame, 1);
    e.DrawBackdrop(0);
    e.DrawPortraits();
    e.DrawTextWindow(e.currentLine);
}

// The next BeginMarkerFrame raises frame to 1, which is why one-time work in a step tests for
// frame 1 and not 0.
void SetStep(CEvent& e, int step) {
    e.step = step;
    e.frame = 0;
}

// With 30 frames, the calls at frames 1 to 29 return 0 and the one at 30 moves on. The current
// step is not checked here, so the caller must do that.
int WaitThenStep(CEvent& e, int frames, int next) {
    if (e.frame < frames) return 0;
    SetStep(e, next);
    return 1;
}

int ThemeRed(const CEvent& e) {
    return e.dungeon ? e.dungeon->themeColor[0] : kWhite;
}

int ThemeGreen(const CEvent& e) {
    return e.dungeon ? e.dungeon->themeColor[1] : kWhite;
}

int ThemeBlue(const CEvent& e) {
    return e.dungeon ? e.dungeon->themeColor[2] : kWhite;
}

int ThemeHue(const CEvent& e) {
    return e.dungeon ? e.dungeon->themeColor[3] : 0;
}

void DrawThemeBanner(CEvent& e, int x, int y, int t, std::u16string_view text) {
    if (!e.system) return;
    e.system->DrawBanner(x, y, t, ThemeRed(e), ThemeGreen(e), ThemeBlue(e), 255, text);
}

void DrawThemeChoice(CEvent& e, int y, std::initializer_list<const char16_t*> texts) {
    if (!e.system) return;
    e.system->DrawChoiceMenu(y, static_cast<int>(texts.size()), ThemeRed(e), ThemeGreen(e), ThemeBlue(e), texts);
}

const std::u16string& DungeonLine(const CEvent& e, int line) {
    // Returned by reference, so the empty string has to outlive the call.
    static const std::u16string kEmpty;
    if (!e.dungeon) return kEmpty;
    return e.dungeon->text.Get(line);
}

const std::u16string& PartyLine(const CEvent& e, int line) {
    static const std::u16string kEmpty;
    if (!e.system || !e.system->party) return kEmpty;
    return e.system->party->text.Get(line);
}

int Triggered(const CEvent& e, int button) {
    return e.system ? e.system->IsTriggered(button) : 0;
}

void PlaySystemSound(CEvent& e, int id) {
    if (e.system) e.system->PlaySystemSe(id);
}

void PlayOwnSound(CEvent& e, int index) {
    if (!e.system || index < 0 || index >= EVENT_SOUND_COUNT) return;
    e.system->PlaySe(e.sounds[index]);
}

int ConfirmOrCancel(CEvent& e, int fromFrame, bool cancelCounts) {
    if (e.frame < fromFrame) return kNoAnswer;
    // OK is tested first, so it wins when both buttons fire on one frame, and a single sound
    // plays.
    if (Triggered(e, BUTTON_OK)) {
        PlaySystemSound(e, SE_DECISION);
        return kAnswerOk;
    }
    if (cancelCounts && Triggered(e, BUTTON_CANCEL)) {
        PlaySystemSound(e, SE_CANCEL);
        return kAnswerCancel;
    }
    return kNoAnswer;
}

void LoadNoticeSounds(CEvent& e) {
    e.sounds[0] = plat::LoadSound("Content/se1/Event/00015.ogg", kSoundBuffers);
    e.sounds[1] = plat::LoadSound("Content/se1/Event/00026.ogg", kSoundBuffers);
}

// The cues match exact times, so t must advance by one a call: a skipped value loses its sound and
// a repeated one plays it again.
void PlayNoticeSounds(CEvent& e, int t) {
    if (t == kNoticeSoundFrame) PlayOwnSound(e, 1);
    if (t == kNoticeGetFrame) {
        PlayOwnSound(e, 0);
        PlaySystemSound(e, SE_ITEM_GET);
    }
}

void DrawNotice(CEvent& e, int item, int count, int t, int kind) {
    if (!e.system) return;
    e.system->DrawItemGetNotice(kNoticeY, item, count, 0, t, ThemeRed(e), ThemeGreen(e), ThemeBlue(e), ThemeHue(e), 255,
                                kind);
}

int PlaceMarker(CEventManager& manager, int x, int y, int number, int param) {
    const int slot = manager.FindFreeSlot();
    if (slot < 0) return -1;
    // When CreateEvent yields nothing, the slot stays empty and -1 is returned.
    manager.markers[slot] = manager.CreateEvent(x, y, number, param, slot);
    return manager.markers[slot] ? slot : -1;
}

} // namespace markermsg
