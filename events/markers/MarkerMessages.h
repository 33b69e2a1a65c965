// What the generic marker events share: their frame (set-up, clock, drawing), step changes, the theme-coloured
// banner and choice menu, the confirm buttons, the obtained-item notice with its two sounds, and placing a marker.
//
// A marker's Update, in order:
//   markermsg::BeginMarkerFrame(e);   // set-up on the first call, frame + 1, backdrop (mode 0), portraits, text
//   ... the step logic: markermsg::WaitThenStep(e, 30, 10) at step 0, the working steps, the ending.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class CEvent;
class CEventManager;

namespace markermsg {

// Step 0 of the notices and messages waits this long while the backdrop darkens; endings wait as long.
// Every marker sound keeps three buffers, so a quick second play does not cut the first.
constexpr int kSoundBuffers = 3;
constexpr int kPauseFrames = 30;
// Buttons answer from this frame of a question or message step.
constexpr int kAnswerFrame = 10;
// The obtained-item notice: sounds on these frames, buttons from the last.
constexpr int kNoticeSoundFrame = 20;
constexpr int kNoticeGetFrame = 54;
constexpr int kNoticeAnswerFrame = 60;
constexpr int kNoticeY = 400;
// Picture kinds of the notice.
constexpr int kNoticeChest = 0;
constexpr int kNoticeSealedChest = 1;
constexpr int kNoticeSealedChestOpened = 2;
constexpr int kNoticeProvisions = 3;

// What ConfirmOrCancel saw.
constexpr int kNoAnswer = 0;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;

// On the first call (step 0, frame 0): the event's text file and portrait slots 7..11. Then frame + 1 and the
// common drawing: backdrop in mode 0, portraits, the text window of the current line.
void BeginMarkerFrame(CEvent& e);
// Moves to `step` with the frame counter at 0.
void SetStep(CEvent& e, int step);
// At step 0: once frame reaches `frames`, moves to `next`. 1 on the call that moved.
int WaitThenStep(CEvent& e, int frames, int next);

// The dungeon's theme colour (white without a dungeon).
int ThemeRed(const CEvent& e);
int ThemeGreen(const CEvent& e);
int ThemeBlue(const CEvent& e);
int ThemeHue(const CEvent& e);
// The banner at (x, y), animated by t, in the theme colour at full opacity.
void DrawThemeBanner(CEvent& e, int x, int y, int t, std::u16string_view text);
// The choice menu at y in the theme colour.
void DrawThemeChoice(CEvent& e, int y, std::initializer_list<const char16_t*> texts);
// A line of the dungeon's text table (Dungeon.tsv); empty without a dungeon.
const std::u16string& DungeonLine(const CEvent& e, int line);
// A line of the party's text table (Party.tsv); empty without a party.
const std::u16string& PartyLine(const CEvent& e, int line);

// From frame `fromFrame` on: OK plays the decision sound and gives kAnswerOk, Cancel (when `cancelCounts`) plays
// the cancel sound and gives kAnswerCancel; kNoAnswer otherwise.
int ConfirmOrCancel(CEvent& e, int fromFrame, bool cancelCounts);
// 1 when the button fires this frame (0 without a game system).
int Triggered(const CEvent& e, int button);
// A system sound (SE_DECISION, ...); nothing without a game system.
void PlaySystemSound(CEvent& e, int id);
// One of the event's own sounds, sounds[index].
void PlayOwnSound(CEvent& e, int index);

// The notice's sounds into sounds[0] ("00015") and sounds[1] ("00026").
void LoadNoticeSounds(CEvent& e);
// The notice's sound cues at notice time t: sounds[1] at 20, sounds[0] and the item fanfare at 54.
void PlayNoticeSounds(CEvent& e, int t);
// The obtained-item notice at y 400: item 0 money, 10000 a taken chest; `kind` one of kNotice*.
void DrawNotice(CEvent& e, int item, int count, int t, int kind);

// Places a marker with the usual idiom: the first free slot, the event built there. The slot, or -1 when the
// table is full or the number has no class.
int PlaceMarker(CEventManager& manager, int x, int y, int number, int param);

} // namespace markermsg
