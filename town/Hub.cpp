// The hub's update: the formation restored and the due scene or the new achievements on entry, then the choice of
// the facility to walk to.
#include "town/CTown.h"
#include "town/FacilitySteps.h"

#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <iterator>

namespace town_update {

// UpdateHub tests this flag on entry. Once it is done, the skill tree counts as extended and its
// row lock is lifted.
constexpr int kSkillTreeFlag = 3011;

// Every formation member recomputed and fully healed: HP, MP and TP at their maxima.
void RestoreFormation(CParty& party) {
    // Zero marks an empty slot. The stats are recomputed before the healing because HP, MP and TP
    // are copied from the maxima that RecalcStats leaves in stats.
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

// Without an event manager the flag reads as not done.
bool FlagDone(const CTown& town, int flag) {
    return town.eventManager && town.eventManager->GetFlag(flag) >= EVENT_FLAG_DONE;
}

// A positive count from CheckAchievements(0) moves the hub to state 1000 with its stage timer at
// zero. Otherwise nothing changes.
bool AnnounceNewAchievements(CTown& town) {
    if (!town.party || town.party->CheckAchievements(0) <= 0) return false;
    town.stageTimer = 0;
    town.hubState = 1000;
    return true;
}

} // namespace town_update

// State 0 takes input, 2 waits for the transition before entering the facility, 1000 shows the
// announcement and 1001 fades it out, back to 0.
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
            // A started scene ends the update here, so no button is read in the same frame.
            if (StartDueScene(*this)) return;
        } else if (s.frameCounter == 2) {
            AnnounceNewAchievements(*this);
            return;
        }
        if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
            previousHubCursor = hubCursor;
            // Up adds the count minus one instead of subtracting one, so the remainder is never
            // negative: from row 0 it lands on the last row. Up wins if both buttons are
            // triggered.
            const int step = Triggered(s, BUTTON_UP) ? HUB_DESTINATION_COUNT - 1 : 1;
            hubCursor = (hubCursor + step) % HUB_DESTINATION_COUNT;
            // DrawHub times its crossfade and slides by hubTimer, so zero replays them for the new
            // row.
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
        // The facility changes only at the covered point, so the swap stays hidden.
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
        // The timer passes 120 once per announcement, so this call runs once, on the frame where
        // DrawHub's white flash peaks.
        if (stageTimer == 120 && party) party->CheckAchievements(1);
        if (stageTimer >= 180 && (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL))) {
            s.PlaySystemSe(Triggered(s, BUTTON_OK) ? SE_DECISION : SE_CANCEL);
            stageTimer = 0;
            hubState = 1001;
        }
        break;
    case 1001:
        stageTimer = AddSaturate(stageTimer, 1);
        // The NEW marks last until the fade is over because DrawHub builds its list from them in
        // state 1000. The milestone count is renewed for the reward tag.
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
