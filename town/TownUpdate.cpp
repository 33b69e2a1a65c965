// The town's per-frame step: the current facility is drawn, then (unless a town scene runs on top) its update step
// reads the input. The facilities' own screens grow here; what every one shares is the due-scene check on the first
// frame of its base state and the way back to the hub.
#include "town/CTown.h"

#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace town_update {

constexpr int kBaseState = 0;
constexpr int kLeavingState = 2;

bool Triggered(const CGameSystem& s, int button) {
    return s.IsTriggered(button) != 0;
}

// Starts the town scene due here, if any; true when one started (the facility skips its input this frame).
bool StartDueScene(CTown& town) {
    if (!town.eventManager) return false;
    CEventManager& events = *town.eventManager;
    const int due = events.PickTownEvent();
    if (due <= 0) return false;
    events.current = events.CreateEvent(0, 0, due, 0, -1);
    return events.current != nullptr;
}

// The first frame of a facility's base state asks for its due scene; true when the facility's input is skipped.
bool FirstFrameOfBase(CTown& town, int state) {
    return state == kBaseState && town.system->frameCounter == 1 && StartDueScene(town);
}

void StartLeaving(CGameSystem& s, int& state) {
    state = kLeavingState;
    s.transitionStyle = 0;
    s.transitionCounter = TRANSITION_START;
    s.PlaySystemSe(SE_CANCEL);
}

// Back at the hub once the leaving transition covers the screen; the hub's entry animations replay.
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

bool Joined(const CParty& party, int c) {
    return c >= 0 && c < CHARACTER_COUNT && party.joined[c] >= 1;
}

void RestoreFormation(CParty& party) {
    for (const int id : party.formation) {
        if (!Joined(party, id)) continue;
        CCharacter* c = party.Character(id);
        if (!c) continue;
        // Refilling sets the current HP, MP and TP to their maxima.
        c->RecalcStats(1, 0, 0, 0, 0);
    }
}

} // namespace town_update

void CTown::Update() {
    if (!system) return;
    switch (facility) {
    case FACILITY_HUB:
        DrawHub();
        break;
    case FACILITY_TRAINING:
        DrawTraining();
        break;
    case FACILITY_ENHANCE:
        DrawEnhancement();
        break;
    default:
        DrawFacilityBackground(facility);
        break;
    }
    if (eventManager && eventManager->current) return;
    switch (facility) {
    case FACILITY_HUB:
        UpdateHub();
        break;
    case FACILITY_TRAINING:
        UpdateTraining();
        break;
    case FACILITY_ENHANCE:
        UpdateEnhancement();
        break;
    case FACILITY_GUILD:
        UpdateGuild();
        break;
    case FACILITY_WORKSHOP:
        UpdateWorkshop();
        break;
    case FACILITY_BASE:
        UpdateBase();
        break;
    case FACILITY_ARCHIVE:
        UpdateArchive();
        break;
    case FACILITY_GATE:
        UpdateGate();
        break;
    default:
        break;
    }
}

void CTown::UpdateHub() {
    using namespace town_update;
    CGameSystem& s = *system;
    hubTimer = AddSaturate(hubTimer, 1);
    switch (hubState) {
    case 0:
        if (s.frameCounter == 1) {
            s.PlayBgm(BGM_TOWN);
            if (party) RestoreFormation(*party);
            CountReadyRewards();
            StartDueScene(*this);
            return;
        }
        if (s.frameCounter == 2) {
            if (party && party->CheckAchievements(0) > 0) {
                stageTimer = 0;
                hubState = 1000;
            }
            return;
        }
        if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
            previousHubCursor = hubCursor;
            const int step = Triggered(s, BUTTON_UP) ? HUB_DESTINATION_COUNT - 1 : 1;
            hubCursor = (hubCursor + step) % HUB_DESTINATION_COUNT;
            hubTimer = 0;
            s.PlaySystemSe(SE_SELECT);
            const AttributeColor& c = facilityColors[hubCursor + 1];
            s.TintSceneParticles(c.red, c.green, c.blue, c.red, c.green, c.blue);
        } else if (Triggered(s, BUTTON_OK)) {
            hubState = 2;
            s.transitionStyle = hubCursor + 1;
            s.transitionCounter = TRANSITION_START;
            s.PlaySystemSe(SE_DECISION);
            if (hubCursor + 1 == FACILITY_GATE) {
                const AttributeColor& c = facilityColors[FACILITY_GATE];
                gateColor[0] = c.red;
                gateColor[1] = c.green;
                gateColor[2] = c.blue;
            }
        } else if (Triggered(s, BUTTON_CANCEL)) {
            s.PlaySystemSe(SE_CANCEL);
            if (menu) menu->Open(MENU_FROM_TOWN);
        }
        break;
    case 2:
        if (s.transitionCounter != TRANSITION_COVERED) break;
        facility = hubCursor + 1;
        facilityTimer = menuTimer = menuCursor = 0;
        s.frameCounter = 0;
        if (facility == FACILITY_TRAINING) trainingState = 0;
        if (facility == FACILITY_ENHANCE) enhanceState = 0;
        break;
    case 1000:
        stageTimer = AddSaturate(stageTimer, 1);
        if (stageTimer == 120 && party) party->CheckAchievements(1);
        if (stageTimer >= 180 && (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL))) {
            s.PlaySystemSe(Triggered(s, BUTTON_OK) ? SE_DECISION : SE_CANCEL);
            stageTimer = 0;
            hubState = 1001;
        }
        break;
    case 1001:
        stageTimer = AddSaturate(stageTimer, 1);
        if (stageTimer >= 30) {
            if (party)
                for (int& a : party->achievements)
                    if (a == ACHIEVEMENT_NEW) a = ACHIEVEMENT_SEEN;
            CountReadyRewards();
            stageTimer = 0;
            hubState = 0;
        }
        break;
    default:
        break;
    }
}

void CTown::UpdateTraining() {
    using namespace town_update;
    CGameSystem& s = *system;
    facilityTimer = AddSaturate(facilityTimer, 1);
    menuTimer = AddSaturate(menuTimer, 1);
    if (trainingState == kBaseState) {
        if (FirstFrameOfBase(*this, trainingState)) return;
        if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
            menuCursor = (menuCursor + (Triggered(s, BUTTON_UP) ? 5 : 1)) % 6;
            menuTimer = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (Triggered(s, BUTTON_CANCEL)) {
            StartLeaving(s, trainingState);
        }
    } else if (trainingState == kLeavingState) {
        ReturnWhenCovered(*this);
    }
}

void CTown::UpdateEnhancement() {
    using namespace town_update;
    CGameSystem& s = *system;
    menuTimer = AddSaturate(menuTimer, 1);
    facilityTimer = AddSaturate(facilityTimer, 1);
    if (enhanceState == kBaseState) {
        if (FirstFrameOfBase(*this, enhanceState)) return;
        if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
            menuCursor = (menuCursor + (Triggered(s, BUTTON_UP) ? 2 : 1)) % 3;
            menuTimer = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (Triggered(s, BUTTON_CANCEL)) {
            StartLeaving(s, enhanceState);
        }
    } else if (enhanceState == kLeavingState) {
        ReturnWhenCovered(*this);
    }
}

void CTown::UpdateGuild() {
    town_update::UpdatePlainFacility(*this, guildState);
}

void CTown::UpdateWorkshop() {
    town_update::UpdatePlainFacility(*this, workshopState);
}

void CTown::UpdateBase() {
    town_update::UpdatePlainFacility(*this, baseState);
}

void CTown::UpdateArchive() {
    town_update::UpdatePlainFacility(*this, archiveState);
}

void CTown::UpdateGate() {
    town_update::UpdatePlainFacility(*this, gateState);
}

void CTown::CountReadyRewards() {
    if (!party) return;
    const CParty& p = *party;
    const int unlocked = p.CountAchievements();
    milestonesReady = 0;
    for (int i = 0; i < 20; ++i)
        if (p.milestoneClaimed[i] == 0 && unlocked >= 5 * (i + 1)) ++milestonesReady;
    const int killed[3] = {p.CountKindsKilledNormal(), p.CountKindsKilled6000(), p.CountKindsKilled5000()};
    const int step[3] = {8, 2, 3};
    for (int c = 0; c < 3; ++c) {
        collectionsReady[c] = 0;
        for (int i = 0; i < 20; ++i)
            if (p.collectionClaimed[c][i] == 0 && killed[c] >= step[c] * (i + 1)) ++collectionsReady[c];
    }
}
