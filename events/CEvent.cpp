#include "events/CEvent.h"

#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <string>

// The record starts as the factory's zero-filled storage would: slot -1, empty lines, portrait slots empty and
// disabled, no handles. The two screen copies are made when a script first captures the screen or the backdrop
// first shows the blurred one.
CEvent::CEvent() = default;

CEvent::~CEvent() {
    for (int& image : images) {
        if (image != 0) plat::DeleteImage(image);
        image = 0;
    }
    for (int& sound : sounds) {
        if (sound != 0) plat::DeleteSound(sound);
        sound = 0;
    }
    if (loadedPortraits.none()) return;
    CParty* party = manager && manager->party ? manager->party : (system ? system->party : nullptr);
    if (!party) return;
    for (int speaker = 0; speaker < EVENT_LINE_COUNT; ++speaker) {
        if (!loadedPortraits.test(static_cast<size_t>(speaker))) continue;
        SpeakerPortrait& portrait = party->speakerPortraits[speaker];
        if (portrait.standL != 0) plat::DeleteImage(portrait.standL);
        if (portrait.rectL != 0) plat::DeleteImage(portrait.rectL);
        portrait = {};
    }
}

int CEvent::Update() {
    return EVENT_CONTINUE;
}

int CEvent::CaptureSurface() {
    int& surface = images[EVENT_IMAGE_CAPTURE];
    if (surface == 0) surface = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, true);
    return surface;
}

int CEvent::CaptureBlurSurface() {
    int& surface = images[EVENT_IMAGE_CAPTURE_BLUR];
    if (surface == 0) surface = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    return surface;
}

void CEvent::NotePortraitLoaded(int speaker) {
    // Speaker 100 and the playable characters belong to the party.
    if (speaker >= 101 && speaker < EVENT_LINE_COUNT) loadedPortraits.set(static_cast<size_t>(speaker));
}

const std::u16string& CEvent::Line(int n) const {
    static const std::u16string kEmpty;
    if (n < 0 || static_cast<size_t>(n) >= lines.size()) return kEmpty;
    return lines[static_cast<size_t>(n)];
}
