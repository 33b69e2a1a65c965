// What every facility's update shares with the hub: the due-scene check on the first frame of its base state and the
// way back to the hub.
#include "town/FacilitySteps.h"
#include "town/CTown.h"

#include "events/CEventManager.h"
#include "system/CGameSystem.h"

namespace town_update {

constexpr int kBaseState = 0;
constexpr int kLeavingState = 2;

bool Triggered(const CGameSystem& s, int button) {
    return s.IsTriggered(button) != 0;
}

bool StartDueScene(CTown& town) {
    if (!town.eventManager) return false;
    CEventManager& events = *town.eventManager;
    const int due = events.PickTownEvent();
    if (due <= 0) return false;
    events.current = events.CreateEvent(0, 0, due, 0, -1);
    return events.current != nullptr;
}

bool FirstFrameOfBase(CTown& town, int state) {
    return state == kBaseState && town.system->frameCounter == 1 && StartDueScene(town);
}

void StartLeaving(CGameSystem& s, int& state, int sound) {
    state = kLeavingState;
    s.transitionStyle = 0;
    s.transitionCounter = TRANSITION_START;
    s.PlaySystemSe(sound);
}

void StartLeaving(CGameSystem& s, int& state) {
    StartLeaving(s, state, SE_CANCEL);
}

// The hub's entry animations replay after the return.
bool ReturnWhenCovered(CTown& town) {
    CGameSystem& s = *town.system;
    if (s.transitionCounter != TRANSITION_COVERED) return false;
    town.facility = FACILITY_HUB;
    town.hubTimer = 0;
    town.hubState = 0;
    s.frameCounter = 0;
    return true;
}

// Base state and leaving of a facility whose own screens are not built yet: Cancel goes back to the hub.
void UpdatePlainFacility(CTown& town, int& state) {
    CGameSystem& s = *town.system;
    if (state == kBaseState) {
        if (FirstFrameOfBase(town, state)) return;
        if (Triggered(s, BUTTON_CANCEL)) StartLeaving(s, state);
    } else if (state == kLeavingState) {
        if (ReturnWhenCovered(town)) state = 0;
    }
}

} // namespace town_update
