// The encounter gauge and roll, the start of a random battle, the provision effects' count-downs and the workshop
// orders that dungeon steps advance.
#include "dungeon/CDungeon.h"

#include "battle/CBattle.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "town/CTown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace dungeon_encounters {

// Raises the encounter gauge, turns a gauge value into a battle chance, opens random battles and
// runs down the shared provision effect counters. AddEncounterGauge first asks EncountersAllowed,
// then passes its random rise through ReduceEncounterIncrease, while RollEncounter judges just the
// value it is given. Four tick methods divide the counters by occasion, so an effect must not sit
// in two of their lists. Workshop orders lose work at a pace set by the party's average level.
constexpr int kFlagEncountersOpen = 1029;
constexpr int kFlagEncountersPaused = 2112;
constexpr int kFlagEncountersResumed = 3011;

// Provision effects that shrink the gauge's rise, in the order they apply, with their percentages.
struct GaugeEffect {
    int effect;
    // The share of the rise that is kept, so a lower number quiets more.
    int percent;
};
constexpr GaugeEffect kGaugeEffects[] = {{4, 85}, {41, 80}, {42, 75}, {43, 70}, {44, 65}};
constexpr int kSkillCalm = 2166;
constexpr int kSkillQuietHalf = 3377;
constexpr int kSkillQuietTwoThirds = 3376;
constexpr int kSkillQuietThreeQuarters = 3375;
constexpr int kSpecialEffectQuiet = 73;
constexpr int kQuietCap = 90;

constexpr int kCountedPerStep[] = {4, 41, 42, 43, 44};
constexpr int kCountedAtEncounter[] = {59, 60, 63, 64, 73, 74};
// Effects counted elsewhere: per step, at the encounter, by the battle, or for absent members.
constexpr int kNotCountedAfterBattle[] = {4, 27, 28, 29, 30, 41, 42, 43, 44, 59, 60, 61, 62, 63, 64, 73, 74};
constexpr int kCountedForAbsent[] = {27, 28, 29, 30};

void CountDown(int& effect) {
    if (effect >= 1) --effect;
}

} // namespace dungeon_encounters

int CDungeon::EncountersAllowed() const {
    using namespace dungeon_encounters;
    if (!eventManager) return 0;
    const int* flags = eventManager->flags;
    if (flags[kFlagEncountersOpen] < 2) return 0;
    // The whole || test is the condition of the ?:. A pause flag at 2 closes encounters until the
    // resume flag also reaches 2.
    return flags[kFlagEncountersPaused] < 2 || flags[kFlagEncountersResumed] >= 2 ? 1 : 0;
}

// Each step truncates, so the order matters: with effects 4 and 41 a rise of 9 becomes 7, then 5,
// where a single 68% cut would give 6. A rise of 1 falls to 0 at the first reduction.
int CDungeon::ReduceEncounterIncrease(int inc) const {
    using namespace dungeon_encounters;
    for (const GaugeEffect& e : kGaugeEffects)
        if (provisionEffects[e.effect] >= 1) inc = inc * e.percent / 100;
    if (!party) return inc;
    if (party->FormationHasSkill(kSkillCalm)) inc = inc * 80 / 100;
    // One of the three applies at most, strongest first: with both of the first two skills 12
    // becomes 6, not 4.
    if (party->FormationHasSkill(kSkillQuietHalf))
        inc = inc / 2;
    else if (party->FormationHasSkill(kSkillQuietTwoThirds))
        inc = inc * 2 / 3;
    else if (party->FormationHasSkill(kSkillQuietThreeQuarters))
        inc = inc * 3 / 4;
    // The cap keeps the factor at 10% or more; a sum of 120 would otherwise turn the rise
    // negative.
    const int quiet = std::min(party->SumFormationEffect(kSpecialEffectQuiet, 0), kQuietCap);
    if (quiet >= 1) inc = inc * (100 - quiet) / 100;
    return inc;
}

int CDungeon::AddEncounterGauge(int k) {
    if (!EncountersAllowed()) return 0;
    const int inc = ReduceEncounterIncrease(plat::Rand(2 * k) / 2 + 1);
    // The gauge has no upper bound, but it must not wrap.
    encounterGauge = encounterGauge > INT32_MAX - inc ? INT32_MAX : encounterGauge + inc;
    return inc;
}

// The chance is in thousandths: gauge 450 gives 12, 600 gives 66, 800 gives 150 and 1000 gives
// 334.
int CDungeon::RollEncounter(int gauge) {
    if (gauge <= 400) return 0;
    int chance = 0;
    if (gauge <= 499)
        chance = (gauge - 400) / 4;
    else if (gauge <= 666)
        chance = (gauge - 400) / 3;
    else if (gauge <= 840)
        chance = (gauge - 500) / 2;
    else
        chance = gauge - 666;
    return plat::Rand(1000) < chance ? 1 : 0;
}

void CDungeon::StartRandomEncounter() {
    if (party) {
        // An empty slot holds 0, and record 0 is the preview copy, not a member.
        for (int slot = 0; slot < 4; ++slot)
            if (party->formation[slot] >= 1)
                if (CCharacter* c = party->Character(party->formation[slot])) c->bond = AddSaturate(c->bond, 1);
    }
    system->PlayBgm(BGM_BATTLE);
    state = DUNGEON_BATTLE_START;
    system->frameCounter = 0;
    if (battle) {
        battle->battleId = 0;
        battle->SetupRandomEncounter(dungeonNo, floorNo, x, y);
    }
    // Runs after the setup, so the counters are not yet lowered while the battle is being set up.
    TickEffectsAtEncounter();
}

void CDungeon::TickEffectsPerStep() {
    for (int i : dungeon_encounters::kCountedPerStep)
        dungeon_encounters::CountDown(provisionEffects[i]);
}

void CDungeon::TickEffectsAtEncounter() {
    for (int i : dungeon_encounters::kCountedAtEncounter)
        dungeon_encounters::CountDown(provisionEffects[i]);
}

void CDungeon::TickEffectsAfterBattle() {
    using namespace dungeon_encounters;
    // Index 0 is skipped. An effect missing from the exclusion list counts down here by default,
    // so one added to another tick list must be excluded too.
    for (int i = 1; i < PROVISION_EFFECT_COUNT; ++i)
        if (std::find(std::begin(kNotCountedAfterBattle), std::end(kNotCountedAfterBattle), i) ==
            std::end(kNotCountedAfterBattle))
            CountDown(provisionEffects[i]);
}

void CDungeon::TickEffectsForAbsent() {
    if (!party || !battle) return;
    bool anyAbsent = false;
    for (int id : party->formation) {
        if (id <= 0) continue;
        bool present = false;
        for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot)
            if (battle->units[slot] && battle->units[slot]->unitId == id) present = true;
        // One absent member is enough, and several still cost a single count.
        if (!present) anyAbsent = true;
    }
    if (!anyAbsent) return;
    for (int i : dungeon_encounters::kCountedForAbsent)
        dungeon_encounters::CountDown(provisionEffects[i]);
}

void CDungeon::AdvanceWorkshopOrders() {
    const int level = party ? party->GetAverageLevel() : 0;
    // The root is truncated before halving: level 30 gives 5, then 2, so 3 units of work.
    const int d = static_cast<int>(std::sqrt(static_cast<double>(std::max(level, 0)))) / 2 + 1;
    for (WorkshopOrder& order : workshopOrders) {
        if (order.workLeft < 1) continue;
        // Stops at exactly 0, the value the objectives list tests for a finished order.
        order.workLeft = std::max(order.workLeft - d, 0);
    }
}
