// Portrait slots of an event: which slot a speaker takes, and the twelve portraits drawn along the bottom edge with
// the current speaker highlighted.
#include "events/CEvent.h"
#include "events/EventText.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace event_portraits {

constexpr int kLastLine = EVENT_LINE_COUNT - 1;
// Speakers from here on never take a slot.
constexpr int kSlotlessSpeaker = 900;
// Slots 0..5 are drawn mirrored and slide in toward the left.
constexpr int kMirroredSlots = 6;
constexpr int kColumn = 360;
constexpr int kSlide = 120, kSlideFrames = 8;
constexpr int kFadeStep = 25;
constexpr int kEndingFadeStep = 12;
constexpr int kDimmed = 170;
constexpr int kBottom = 1080;

// The limit matters because ShowLine ranks portraits by timer: a count that wrapped negative would
// make the oldest portrait look newest.
int Increment(int v) {
    return AddSaturate(v, 1);
}

// Centre x of slot i at slot timer t.
int SlotX(int i, int t) {
    // Both halves share one slide value: at 120, slot 0 stands at 360 - 120 = 240 and slot 6 at
    // -240 + 120 = -120.
    const int slide = CGameSystem::Tween(kSlide, kSlideFrames, TWEEN_EASE_OUT, 3.0, t);
    if (i < kMirroredSlots) return kColumn * (i + 1) - slide;
    return kColumn * (i - kMirroredSlots) - 240 + slide;
}

} // namespace event_portraits

// Clearing prevId makes this a hard cut: the old portraits vanish without a fade-out, while the
// new ones fade in from timer 0. The enabled flags stay as they are.
void CEvent::SetPortraits(int id0, int id1, int id2, int id3, int id4, int id5, int id6, int id7, int id8, int id9,
                          int id10, int id11) {
    const int ids[EVENT_PORTRAIT_SLOTS] = {id0, id1, id2, id3, id4, id5, id6, id7, id8, id9, id10, id11};
    for (int i = 0; i < EVENT_PORTRAIT_SLOTS; ++i) {
        portraits[i].id = ids[i];
        portraits[i].timer = 0;
        portraits[i].prevId = 0;
    }
}

// Id 0 empties the slot, and the old portrait then fades out through prevId. A slot outside the
// range is ignored.
void CEvent::SetPortrait(int slot, int id) {
    if (slot < 0 || slot >= EVENT_PORTRAIT_SLOTS) return;
    PortraitSlot& p = portraits[slot];
    p.prevId = p.id;
    p.id = id;
    p.timer = 0;
}

// Changes every slot holding oldId, so an oldId of 0 would fill all empty slots.
void CEvent::ReplacePortrait(int oldId, int newId) {
    for (PortraitSlot& p : portraits) {
        if (p.id != oldId) continue;
        p.prevId = oldId;
        p.id = newId;
        p.timer = 0;
    }
}

// The flags only steer which slots ShowLine may fill; DrawPortraits still draws a portrait in a
// slot whose flag is 0.
void CEvent::EnablePortraitSlots(int e0, int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int e9,
                                 int e10, int e11) {
    const int flags[EVENT_PORTRAIT_SLOTS] = {e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11};
    for (int i = 0; i < EVENT_PORTRAIT_SLOTS; ++i)
        portraits[i].enabled = flags[i];
}

// Returns -1 before any state changes if the line is refused, and 0 otherwise, even when the
// speaker gets no portrait.
int CEvent::ShowLine(int line) {
    using namespace event_portraits;
    if (line < 0 || line > kLastLine) return -1;
    // A one-character narration line ends a dialogue: the scripts look for it to close the scene. Line 0 is no
    // line of the file but the empty window.
    const std::u16string& text = Line(line);
    // Without a NUL, find gives npos, the largest size_t, so the minimum falls back to the full
    // size.
    const size_t length = std::min(text.size(), text.find(u'\0'));
    if (line != 0 && length < 2 && event_text::SpeakerOf(speakers, line) == 0) return -1;

    // Must run before currentLine is overwritten. Narration has speaker 0 and is skipped, so
    // previousSpeaker survives it.
    if (currentLine != 0 && event_text::SpeakerOf(speakers, currentLine) != 0)
        previousSpeaker = event_text::SpeakerOf(speakers, currentLine);
    currentLine = line;
    textFrame = 0;
    const int s = event_text::SpeakerOf(speakers, line);
    if (s >= kSlotlessSpeaker) return 0;
    // A speaker already in a slot keeps it and its timer, so the portrait does not fade in again.
    for (const PortraitSlot& p : portraits)
        if (p.id == s) return 0;
    bool anyEnabled = false;
    for (const PortraitSlot& p : portraits)
        anyEnabled = anyEnabled || p.enabled != 0;
    if (!anyEnabled) return 0;

    for (int i = EVENT_PORTRAIT_SLOTS - 1; i >= 0; --i) {
        PortraitSlot& p = portraits[i];
        if (p.id == 0 && p.enabled >= 1) {
            p.id = s;
            p.timer = 0;
            return 0;
        }
    }
    // No free slot: the portrait shown longest gives way, the higher slot on a tie.
    int oldest = 0;
    // Timers advance in DrawPortraits, so age is counted in draws. With timers of 40 in slots 3
    // and 9 as the highest, the downward loop below replaces slot 9.
    for (const PortraitSlot& p : portraits)
        if (p.id >= 1 && p.enabled >= 1 && p.timer > oldest) oldest = p.timer;
    for (int i = EVENT_PORTRAIT_SLOTS - 1; i >= 0; --i) {
        PortraitSlot& p = portraits[i];
        if (p.id >= 1 && p.timer >= oldest && p.enabled >= 1) {
            p.prevId = p.id;
            p.id = s;
            p.timer = 0;
            break;
        }
    }
    return 0;
}

void CEvent::DrawPortraits() {
    using namespace event_portraits;
    CParty* party = system ? system->party : nullptr;
    const int speaker = event_text::SpeakerOf(speakers, currentLine);
    const bool ending = step >= EVENT_STEP_ENDING;
    // Falls by 12 per frame: 135 at frame 10, 3 at frame 21, below zero from frame 22. The 64-bit
    // product cannot overflow for a large frame.
    const int endingAlpha = SaturateInt(255 - int64_t{kEndingFadeStep} * frame);

    plat::SetDrawBright(kDimmed, kDimmed, kDimmed);
    int highlighted = -1;
    for (int i = 0; i < EVENT_PORTRAIT_SLOTS; ++i) {
        PortraitSlot& p = portraits[i];
        const int t = p.timer;
        const int mirrored = i < kMirroredSlots ? 1 : 0;
        if (p.prevId != 0) {
            // Old and new portrait cross-fade on the same timer: at t = 4 the old one has alpha
            // 155 and the new one 100.
            plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(255 - int64_t{kFadeStep} * t));
            if (party) party->DrawPortrait(SlotX(i, t), kBottom, p.prevId, 1.0, mirrored);
            // Only an emptied slot advances here; an occupied one does so below, which keeps it to
            // one step per draw.
            if (p.id == 0) p.timer = Increment(p.timer);
        }
        if (p.id != 0) {
            plat::SetDrawBlendMode(plat::kBlendAlpha, ending ? endingAlpha : SaturateInt(int64_t{kFadeStep} * t));
            if (party) party->DrawPortrait(SlotX(i, t), kBottom, p.id, 1.0, mirrored);
            p.timer = Increment(p.timer);
            if (p.id == speaker) highlighted = i;
        }
    }
    plat::SetDrawBright(255, 255, 255);

    // Drawn again after the loop, at full brightness, so that no dimmed neighbour covers the
    // speaker.
    if (highlighted >= 0 && party) {
        const PortraitSlot& p = portraits[highlighted];
        party->DrawPortraitWithShadow(SlotX(highlighted, p.timer), kBottom, p.id, 1.0, p.timer,
                                      highlighted < kMirroredSlots ? 1 : 0);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
