// The dungeon scene's logic: one state and the shared frame counter decide what each frame does.
#include "dungeon/CDungeon.h"

#include "battle/CBattle.h"
#include "events/CEventManager.h"
#include "events/FloorMarkerLists.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace dungeon_states {

// Runs one frame of dungeon play by switching on state, timed by the frame counter shared through
// the game system. Idle is the hub: its first frame checks the cell just reached for defeat, a
// marker or an encounter, and later frames read the buttons. Steps, the map and the aftermath of a
// battle are states of their own that lead back to idle. A party with an empty front row goes to
// the defeat state, which ends in the scripted restart or the return to town.
constexpr int kFlagMapOpen = 1027;
constexpr int kFlagAfterBattleScene = 1030;
constexpr int kEventAfterBattle = 1031;
constexpr int kFlagRestartDone = 3016;
constexpr int kFlagRestarted = 3017;
constexpr int kRestartDungeon = 3;
constexpr int kRestartX = 75, kRestartY = 41;
// The first four ids fill the front row; the fifth, 3, lands in formation[4], which FrontRowEmpty
// does not look at.
constexpr int kRestartMembers[] = {2, 11, 23, 24, 3};

constexpr int kCardHold = 120;
constexpr int kCardSkipFrom = 30;
constexpr int kCardEnd = 180;
constexpr int kAfterBattleFade = 30;
constexpr int kExhaustedConfirmFrom = 20;
constexpr int kDefeatConfirmFrom = 10;
constexpr int kBattleStartFrames = 60;
constexpr int kForcedGauge = 2000;
constexpr int kScrollStep = 12;
constexpr int kScrollLimitX = 560, kScrollLimitY = 240;

// A null party counts as empty. Members placed behind the first four slots do not prevent defeat.
bool FrontRowEmpty(const CParty* party) {
    if (!party) return true;
    return std::all_of(party->formation, party->formation + 4, [](int id) { return id == 0; });
}

} // namespace dungeon_states

void CDungeon::ApplyScriptedRestart() {
    using namespace dungeon_states;
    if (party) {
        // Every slot is cleared first, so nobody from the old line-up remains behind the five or
        // appears twice.
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        for (int i = 0; i < 5; ++i) {
            party->formation[i] = kRestartMembers[i];
            if (CCharacter* c = party->Character(kRestartMembers[i])) {
                c->hp = c->stats[STAT_MAX_HP];
                c->mp = c->stats[STAT_MAX_MP];
                c->tp = c->stats[STAT_MAX_TP];
            }
        }
    }
    x = kRestartX;
    y = kRestartY;
    // A value of 2 or more is kept, so a repeated restart never lowers the flag.
    if (eventManager && eventManager->flags[kFlagRestarted] < 2) eventManager->flags[kFlagRestarted] = 1;
}

void CDungeon::UpdateState() {
    using namespace dungeon_states;
    CGameSystem& s = *system;
    // A reference: writing t sets the shared counter itself.
    int& t = s.frameCounter;
    const bool okOrCancel = s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL);
    // Without an event manager every flag reads 0, so tests for >= 2 fail and tests for < 2 pass.
    const auto flag = [this](int n) { return eventManager ? eventManager->flags[n] : 0; };

    switch (state) {
    case DUNGEON_ENTERING:
        if (t == 1) {
            s.PlayBgm(200 + dungeonNo);
            RevealAround(x, y);
        }
        // The card waits at 119 until a button is pressed. The hold must come before the skip: a
        // press sets 120, the next frame is already past the hold, and the card runs on to 180. In
        // the other order the press would be undone at once.
        if (t == kCardHold) t = kCardHold - 1;
        if (okOrCancel && t >= kCardSkipFrom && t < kCardHold) t = kCardHold;
        if (t >= kCardEnd) {
            state = DUNGEON_IDLE;
            t = 0;
        }
        break;

    case DUNGEON_IDLE: {
        // Arrival checks run once per entry, in order of priority: a marker found here returns
        // before the encounter roll.
        if (t == 1) {
            if (FrontRowEmpty(party)) {
                state = DUNGEON_PARTY_DEFEATED;
                t = 0;
                return;
            }
            if (eventManager) {
                CEventManager& events = *eventManager;
                const int m = events.FindTriggeredEvent(x, y, 1);
                if (m >= 0 && m < CEventManager::MARKER_COUNT && events.markers[m]) {
                    const CEvent& e = *events.markers[m];
                    if (e.number >= markers::MARKER_TURN_UP && e.number <= markers::MARKER_TURN_LEFT) {
                        // Facings are single bits: the marker one above MARKER_TURN_UP gives 1 <<
                        // 1 = 2. The step starts without TryStartStep.
                        facing = 1 << (e.number - markers::MARKER_TURN_UP);
                        state = DUNGEON_STEPPING;
                        t = 0;
                    } else {
                        events.current = events.CreateEvent(e.x, e.y, e.number, e.param, m);
                    }
                    return;
                }
            }
            if (RollEncounter(encounterGauge)) {
                StartRandomEncounter();
                return;
            }
        }
        bool direction = false;
        if (s.dungeonControlMode == CONTROL_DIAGONAL) {
            for (int f : {FACING_UP, FACING_RIGHT, FACING_DOWN, FACING_LEFT})
                direction = direction || IsDirectionHeld(f);
        } else {
            direction = s.IsHeld(BUTTON_UP) || s.IsHeld(BUTTON_RIGHT) || s.IsHeld(BUTTON_DOWN) || s.IsHeld(BUTTON_LEFT);
        }
        // A held direction wins over the other buttons, so OK is ignored while walking.
        if (direction) {
            TryStartStep();
        } else if (s.IsTriggered(BUTTON_OK)) {
            Confirm();
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            s.PlaySystemSe(SE_CANCEL);
            if (menu) menu->Open(1);
        } else if (s.IsTriggered(BUTTON_EXTRA1) && flag(kFlagMapOpen) >= 2) {
            state = DUNGEON_MAP_VIEW;
            mapScrollX = 0;
            mapScrollY = 0;
            t = 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_EXTRA2) && encounterGauge < kForcedGauge && EncountersAllowed()) {
            // The roll happens only on idle's first frame, so the raised gauge counts from the
            // next arrival.
            encounterGauge = kForcedGauge;
            s.PlaySystemSe(SE_GAME_OVER1);
        }
        break;
    }

    case DUNGEON_STEPPING:
        if (t >= DUNGEON_STEP_FRAMES) CompleteStep();
        break;

    case DUNGEON_MAP_VIEW:
        if (s.IsHeld(BUTTON_RIGHT)) mapScrollX -= kScrollStep;
        if (s.IsHeld(BUTTON_LEFT)) mapScrollX += kScrollStep;
        if (s.IsHeld(BUTTON_UP)) mapScrollY += kScrollStep;
        if (s.IsHeld(BUTTON_DOWN)) mapScrollY -= kScrollStep;
        // From the centre, 46 frames of 12 reach 552; the 47th would give 564 and is cut to 560.
        mapScrollX = std::clamp(mapScrollX, -kScrollLimitX, kScrollLimitX);
        mapScrollY = std::clamp(mapScrollY, -kScrollLimitY, kScrollLimitY);
        if (s.IsTriggered(BUTTON_EXTRA1) || s.IsTriggered(BUTTON_CANCEL)) {
            state = DUNGEON_IDLE;
            // The idle state then starts at frame 2 and skips its arrival checks.
            t = 1;
            s.PlaySystemSe(SE_CANCEL);
        }
        break;

    case DUNGEON_AFTER_BATTLE:
        if (t == 1) s.PlayBgm(200 + dungeonNo);
        if (t >= kAfterBattleFade) {
            if (battle) battle->Reset(0);
            // Exhausted members come first. This path skips the scene below and leaves its flag
            // alone, so a later battle can still start it.
            if (party && party->FindExhaustedMember() >= 0) {
                state = DUNGEON_MEMBER_EXHAUSTED;
                t = 0;
                break;
            }
            state = DUNGEON_IDLE;
            t = 0;
            // A flag of 1 still passes, so a scene that found no free slot is tried again after
            // another battle.
            if (eventManager && flag(kFlagAfterBattleScene) >= 2 && flag(kEventAfterBattle) < 2) {
                CEventManager& events = *eventManager;
                events.flags[kEventAfterBattle] = 1;
                const int slot = events.FindFreeSlot();
                if (slot >= 0) events.markers[slot] = events.CreateEvent(x, y, kEventAfterBattle, 0, slot);
            }
        }
        break;

    // Handles one member at a time: each confirmation empties one slot and restarts the wait, so
    // two exhausted members need two presses at least 20 frames apart.
    case DUNGEON_MEMBER_EXHAUSTED: {
        const int i = party ? party->FindExhaustedMember() : -1;
        if (i == -1) {
            state = FrontRowEmpty(party) ? DUNGEON_PARTY_DEFEATED : DUNGEON_IDLE;
            t = 0;
        } else if (t >= kExhaustedConfirmFrom && okOrCancel) {
            const bool ok = s.IsTriggered(BUTTON_OK) != 0;
            party->formation[i] = 0;
            s.secondaryFrameCounter = 0;
            t = 0;
            s.PlaySystemSe(ok ? SE_DECISION : SE_CANCEL);
        }
        break;
    }

    case DUNGEON_PARTY_DEFEATED:
        // Requiring a counter of 0 keeps a second press from restarting the transition.
        if (s.transitionCounter == 0 && t >= kDefeatConfirmFrom && okOrCancel) {
            const bool ok = s.IsTriggered(BUTTON_OK) != 0;
            s.transitionStyle = 0;
            s.transitionCounter = TRANSITION_START;
            s.PlaySystemSe(ok ? SE_DECISION : SE_CANCEL);
            break;
        }
        if (s.transitionCounter == TRANSITION_COVERED) {
            if (dungeonNo == kRestartDungeon && flag(kFlagRestartDone) < 2) {
                state = DUNGEON_ENTERING;
                t = 0;
                // The position must be set before the entering state's first frame, which reveals
                // the map around it.
                ApplyScriptedRestart();
            } else {
                ReturnToTown();
            }
        }
        break;

    case DUNGEON_BATTLE_START:
        if (t >= kBattleStartFrames || okOrCancel) {
            s.scene = SCENE_BATTLE;
            state = DUNGEON_IDLE;
            // Emptied so that a gauge forced to 2000 does not carry over past this battle.
            encounterGauge = 0;
        }
        break;

    default:
        break;
    }
}
