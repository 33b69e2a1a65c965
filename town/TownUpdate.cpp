// The town's per-frame step: the current facility is drawn, then (unless a town scene runs on top) its update step
// reads the input. The facilities' own screens grow here; what every one shares is the due-scene check on the first
// frame of its base state and the way back to the hub.
#include "town/TownUpdate.h"
#include "town/CTown.h"

#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <iterator>

namespace town_update {

constexpr int kBaseState = 0;
constexpr int kLeavingState = 2;

constexpr int kSkillTreeFlag = 3011;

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

// Every formation member recomputed and fully healed: HP, MP and TP at their maxima.
void RestoreFormation(CParty& party) {
    for (const int id : party.formation) {
        if (id == 0) continue;
        CCharacter* c = party.Character(id);
        if (!c) continue;
        c->RecalcStats(1, 0, 0, 0, 0);
        c->hp = c->stats[STAT_MAX_HP];
        c->mp = c->stats[STAT_MAX_MP];
        c->tp = c->stats[STAT_MAX_TP];
    }
}

bool FlagDone(const CTown& town, int flag) {
    return town.eventManager && town.eventManager->GetFlag(flag) >= EVENT_FLAG_DONE;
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
    case FACILITY_GUILD:
        DrawGuild();
        break;
    case FACILITY_WORKSHOP:
        DrawWorkshop();
        break;
    case FACILITY_BASE:
        DrawBase();
        break;
    case FACILITY_ARCHIVE:
        DrawArchive();
        break;
    case FACILITY_GATE:
        DrawGate();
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
            if (FlagDone(*this, kSkillTreeFlag)) {
                s.skillTreeExtended = 1;
                s.skillTreeRowLock = 0;
            }
            if (StartDueScene(*this)) return;
        } else if (s.frameCounter == 2) {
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
            if (menu) menu->Open(MENU_FROM_TOWN);
            s.PlaySystemSe(SE_CANCEL);
        }
        break;
    case 2:
        if (s.transitionCounter != TRANSITION_COVERED) break;
        facility = hubCursor + 1;
        facilityTimer = menuTimer = menuCursor = 0;
        s.frameCounter = 0;
        if (facility == FACILITY_TRAINING) trainingState = 0;
        if (facility == FACILITY_ENHANCE) enhanceState = 0;
        // The guild's rematch fights with the formation and puts it back afterwards.
        if (facility == FACILITY_GUILD && party)
            std::copy(std::begin(party->formation), std::end(party->formation), std::begin(party->formationBackup));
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
                for (int id = 1; id <= 100; ++id)
                    if (party->achievements[id] == ACHIEVEMENT_NEW) party->achievements[id] = ACHIEVEMENT_SEEN;
            milestonesReady = CountClaimableMilestones();
            stageTimer = 0;
            hubState = 0;
        }
        break;
    default:
        break;
    }
}
