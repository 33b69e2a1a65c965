// The formation swap of the command step: the acting front member spends its turn exchanging two party slots, in the
// battle and in the party's formation. Its gauge is left close to the acting threshold, so it acts again soon.
#include "battle/ActionRules.h"

#include "party/CParty.h"
#include "system/SafeMath.h"

#include <initializer_list>
#include <utility>

namespace {

using actionrules::kCyan;
using actionrules::kMint;
using actionrules::kWhite;

// UpdateSwapCommit raises swapFrames from 0 before comparing it, so the exchange happens in the
// step's first frame. The remaining frames up to kCommitLength only hold the step open.
constexpr int kCommitFrame = 1;
constexpr int kCommitLength = 25;

// Both a ceiling and a floor in CommitSwap: a chosen reserve unit is first cut down to it, then
// units below it are lifted to it.
constexpr int kSwapGauge = 8800;
constexpr int kSwapGaugeHigh = 9300; // skill 2906
constexpr int kSwapGaugeTop = 9999;  // skill 2907
constexpr int kBuffBound = 12;
constexpr int kEffectSwapGauge = 94;

bool IsFront(int slot) {
    return slot >= 0 && slot < SLOT_RESERVE_FIRST;
}
bool IsReserve(int slot) {
    return slot >= SLOT_RESERVE_FIRST && slot < SLOT_ENEMY_FIRST;
}
// Party slots run front row first, then reserve, then the enemies, and CheckSwapChoice relies on
// this order when it sorts the two choices.
bool IsPartySlot(int slot) {
    return slot >= 0 && slot < SLOT_ENEMY_FIRST;
}

bool Chance(int percent) {
    return plat::Rand(99) < percent;
}

} // namespace

// ---- The three sub-modes

void CBattle::UpdateSwapFirst() {
    listFrames = AddSaturate(listFrames, 1);
    listTimer = AddSaturate(listTimer, 1);
    if (!system) return;
    int sound = -1;
    // The cursor moves before OK is read, so a press in the same frame applies to the slot just
    // reached.
    system->MoveFormationCursor(listCursor, listTimer);
    if (system->IsTriggered(BUTTON_OK)) {
        // Only a bound unit is refused here. An empty slot is a valid first choice, because
        // whether the pair makes sense can be judged only once the second slot is known.
        if (IsSwapSlotBound(listCursor) == 1) {
            sound = SE_ERROR;
        } else {
            commandMode = COMMAND_SWAP_SECOND;
            // The second cursor starts on the first slot. Confirming without moving it is refused
            // by CheckSwapChoice with code 2.
            targetCursor = listCursor;
            sound = SE_DECISION;
        }
    } else if (system->IsTriggered(BUTTON_CANCEL)) {
        commandMode = COMMAND_BAR;
        listFrames = listTimer = listCursor = menuTimer = stepFrames = 0;
        sound = SE_CANCEL;
    }
    if (sound >= 0) system->PlaySe(system->seHandles[sound]);
}

void CBattle::UpdateSwapSecond() {
    listFrames = AddSaturate(listFrames, 1);
    listTimer = AddSaturate(listTimer, 1);
    targetFrames = AddSaturate(targetFrames, 1);
    targetTimer = AddSaturate(targetTimer, 1);
    if (!system) return;
    int sound = -1;
    system->MoveFormationCursor(targetCursor, targetTimer);
    if (system->IsTriggered(BUTTON_OK)) {
        if (CheckSwapChoice(listCursor, targetCursor) != 0) {
            sound = SE_ERROR;
        } else {
            // Zeroing swapFrames on entry is required: the commit step acts when the counter
            // equals 1, so a stale higher value would skip the exchange.
            commandMode = COMMAND_SWAP_COMMIT;
            swapTimer = swapFrames = 0;
            sound = SE_DECISION;
        }
    } else if (system->IsTriggered(BUTTON_CANCEL)) {
        commandMode = COMMAND_SWAP_FIRST;
        // listCursor is kept, so the first choice resumes on the slot picked before.
        targetFrames = targetTimer = targetCursor = listTimer = 0;
        sound = SE_CANCEL;
    }
    if (sound >= 0) system->PlaySe(system->seHandles[sound]);
}

void CBattle::UpdateSwapCommit() {
    listFrames = AddSaturate(listFrames, 1);
    listTimer = AddSaturate(listTimer, 1);
    targetFrames = AddSaturate(targetFrames, 1);
    targetTimer = AddSaturate(targetTimer, 1);
    swapFrames = AddSaturate(swapFrames, 1);
    swapTimer = AddSaturate(swapTimer, 1);
    // Tested for equality, so it runs once per commit; a second run would swap the two slots back.
    if (swapFrames == kCommitFrame) CommitSwap(listCursor, targetCursor);
    if (swapFrames >= kCommitLength) {
        state = BATTLE_WAIT;
        if (system) system->frameCounter = 0;
        commandMode = COMMAND_BAR;
        ClearCommandCounters();
    }
}

// ---- Choices

int CBattle::IsSwapSlotBound(int slot) const {
    // An empty slot is never bound, which leaves it free to be chosen. A bound unit can still move
    // if it has skill 3024 itself or the acting unit has 3025.
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    if (units[slot]->buffs[kBuffBound].value < 1) return 0;
    return HasSkill(slot, 3024) < 1 && HasSkill(actorSlot, 3025) < 1 ? 1 : 0;
}

// Returns 0 when the swap is allowed, otherwise the first reason that applies: -1 outside the
// party, 1 second unit bound, 2 same slot, 3 both empty, 4 both in reserve, 5 front row left
// empty. The first unit's binding is not tested again, since UpdateSwapFirst has already refused
// it.
int CBattle::CheckSwapChoice(int first, int second) const {
    if (!IsPartySlot(first) || !IsPartySlot(second)) return -1;
    if (IsSwapSlotBound(second) == 1) return 1;
    if (first == second) return 2;
    if (!units[first] && !units[second]) return 3;
    if (IsReserve(first) && IsReserve(second)) return 4;
    // The front row may not be emptied.
    const int lower = first < second ? first : second;
    const int higher = first < second ? second : first;
    // With the slots sorted, a front slot paired with a reserve slot is the lower one, so one test
    // covers both picking orders. The last front unit may change places with an occupied reserve
    // slot, because its replacement keeps the row filled.
    if (CountFrontUnits() <= 1 && IsFront(lower) && units[lower] && IsReserve(higher) && !units[higher]) return 5;
    // Character 24 comes back into the first empty slot, not into its formation place, so the units and the
    // formation can differ; the formation's front row must keep somebody too, or the next battle opens with nobody.
    if (party && IsFront(lower) && IsReserve(higher) && party->formation[lower] != 0 && party->formation[higher] == 0) {
        int others = 0;
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
            if (slot != lower && party->formation[slot] != 0) ++others;
        if (others == 0) return 5;
    }
    return 0;
}

// ---- The swap

void CBattle::CommitSwap(int first, int second) {
    // The order matters: gauges and effects address units by the slots they stand in before the
    // move, then units and formation are exchanged, and the passives are rebuilt last from the new
    // rows.
    if (!IsPartySlot(first) || !IsPartySlot(second)) return;
    const int actor = actorSlot;

    // Cutting first makes the result independent of how full a reserve unit's gauge was: 9500
    // drops to 8800, then rises to 9300 with skill 2906 or 9999 with 2907.
    for (int slot : {first, second})
        if (IsReserve(slot) && units[slot] && gauges[slot] > kSwapGauge) gauges[slot] = kSwapGauge;
    if (IsReserve(first) || IsReserve(second))
        for (int slot : {first, second}) {
            if (!units[slot]) continue;
            // These steps only raise. A front unit moving out with 9100 keeps it, while one with
            // 4000 gets 8800. A swap inside the front row skips them altogether.
            if (gauges[slot] < kSwapGauge) gauges[slot] = kSwapGauge;
            if (HasSkill(slot, 2906) >= 1 && gauges[slot] < kSwapGaugeHigh) gauges[slot] = kSwapGaugeHigh;
            if (HasSkill(slot, 2907) >= 1 && gauges[slot] < kSwapGaugeTop) gauges[slot] = kSwapGaugeTop;
        }
    if (actor >= 0 && actor < UNIT_SLOT_COUNT) {
        // The actor's gauge is assigned rather than raised, whatever it held and whether or not
        // the actor is one of the chosen units.
        gauges[actor] = kSwapGauge;
        if (units[actor]) {
            if (HasSkill(actor, 2906) >= 1) gauges[actor] = kSwapGaugeHigh;
            if (HasSkill(actor, 2907) >= 1) gauges[actor] = kSwapGaugeTop;
        }
    }

    ApplySwapEffects(actor, first, second);
    SwapSlots(first, second);
    // The formation uses the same slot numbers, so it must follow the units or the two would
    // disagree after the swap.
    if (party) std::swap(party->formation[first], party->formation[second]);
    RebuildFormationPassives();
}

// Slots are those before the move, so a unit entering the front row is still found at its reserve
// slot here. Calling this after SwapSlots would reverse the meaning of movesIn and movesOut.
void CBattle::ApplySwapEffects(int actor, int first, int second) {
    if (actor < 0 || actor >= UNIT_SLOT_COUNT || !IsPartySlot(first) || !IsPartySlot(second)) return;
    using actionrules::Line;
    auto has = [&](int slot, int skillId) { return HasSkill(slot, skillId) >= 1; };
    auto raiseGauge = [&](int slot, int64_t amount) { gauges[slot] = SaturateInt(gauges[slot] + amount); };
    // Popups only at front slots, where the slot stood before the swap.
    auto skillPopup = [&](int slot, actionrules::Colour colour, std::u16string_view format, int skillId) {
        if (IsFront(slot)) actionrules::SkillPopup(*this, slot, colour, format, skillId);
    };
    auto movesIn = [&](int slot, int other) { return IsReserve(slot) && IsFront(other); };
    auto movesOut = [&](int slot, int other) { return IsFront(slot) && IsReserve(other); };
    // Each slot is listed with its counterpart, so the loops below judge both directions of the
    // exchange with the same test.
    const int chosen[2][2] = {{first, second}, {second, first}};

    // The higher skill replaces the lower one: a unit with both gains 750, not 1200.
    if (has(actor, 2578)) {
        raiseGauge(actor, 750);
        skillPopup(actor, kWhite, u"%s%s", 2578);
    } else if (has(actor, 2577)) {
        raiseGauge(actor, 450);
        skillPopup(actor, kWhite, u"%s%s", 2577);
    }

    // A slot counted as actor and as chosen slot grows twice.
    const int swapGauge = GetSpecialEffect(actor, kEffectSwapGauge);
    if (swapGauge >= 1) {
        // An effect value of 5 gives 100 gauge, or 200 to an actor that is also one of the chosen
        // units.
        const int64_t amount = int64_t{swapGauge} * 20;
        raiseGauge(actor, amount);
        raiseGauge(first, amount);
        raiseGauge(second, amount);
        if (IsFront(actor))
            actionrules::Popup(*this, actor, kWhite, u"%s%s", actionrules::EffectName(*this, kEffectSwapGauge),
                               Line(*this, actionrules::kTextActed));
    }

    if (FrontHasSkill(2574) >= 1 || PartyHasSkill(2576) >= 1) {
        const int chance = FrontHasSkill(2575) >= 1 ? 80 : 50;
        const bool actorChosen = actor == first || actor == second;
        // The -1 drops the actor from the list when it is already a chosen slot, so it gets one
        // roll here, not two.
        for (int slot : {first, second, actorChosen ? -1 : actor}) {
            if (slot < 0 || !units[slot] || !Chance(chance)) continue;
            ChangeMp(slot, 2);
            if (IsFront(slot))
                actionrules::Popup(*this, slot, kMint, u"%s%d", Line(*this, actionrules::kTextResource), 2);
        }
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        if (!IsFront(slot) || !has(slot, 3151)) continue;
        int chance = 50;
        if (has(slot, 3152)) chance = 75;
        if (has(slot, 3153)) chance = 100;
        if (!Chance(chance)) continue;
        AddBuff(slot, 362, 1, 0, 0);
        skillPopup(slot, kCyan, u"%s %s", 3151);
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        if (!movesIn(slot, pair[1]) || !units[slot]) continue;
        UnitBuff& buff = units[slot]->buffs[408];
        // A value of 10 falls to 5 on entering the front row, or to 7 with skill 3966.
        if (buff.value >= 1) buff.value = MulDivSaturate64(buff.value, has(slot, 3966) ? 70 : 50, 100);
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        // Values of 2 and above are left alone, so the rule can raise buff 413 but not lower it.
        // HasSkill has to report no skill for an empty slot, since units[slot] is read right after
        // it without a null test.
        if (!movesOut(slot, pair[1]) || !has(slot, 4031) || units[slot]->buffs[413].value >= 2 || !Chance(33)) continue;
        units[slot]->buffs[413].value = 2;
        skillPopup(slot, kCyan, u"%s %s", 4031);
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        if (movesIn(slot, pair[1]) && units[slot] && units[slot]->buffs[428].value >= 1)
            units[slot]->buffs[428].value = 0;
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        if (!movesIn(slot, pair[1]) || !has(slot, 4238) || units[slot]->tp < 1) continue;
        CUnit& unit = *units[slot];
        // Each later skill replaces both numbers: the unit must be at or below 30, 40 or 50
        // percent of its maximum MP to regain 12, 16 or 20 percent of it.
        int threshold = 30, amount = 12;
        if (has(slot, 4239)) {
            threshold = 40;
            amount = 16;
        }
        if (has(slot, 4240)) {
            threshold = 50;
            amount = 20;
        }
        const int64_t maxMp = unit.stats[STAT_MAX_MP];
        // Without a maximum there is no share of it to measure.
        if (maxMp < 1 || MulDivSaturate64(unit.mp, 100, maxMp) > threshold) continue;
        // With a maximum of 200 and 60 left, the share is 30 percent, so 24 is added and the unit
        // has 84. Threshold and amount together reach about 70 percent at most, so the sum stays
        // below the maximum. The chance to lose one TP is half the threshold: 15, 20 or 25.
        unit.mp = AddSaturate64(unit.mp, MulDivSaturate64(maxMp, amount, 100));
        if (Chance(threshold / 2)) ChangeTp(slot, -1);
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        if (!movesIn(slot, pair[1]) || !units[slot]) continue;
        UnitBuff& buff = units[slot]->buffs[445];
        if (buff.value < 1) continue;
        // Skill 4267 turns full removal of the buff into a loss of 3, and 4268 may soften that to
        // 2.
        if (has(slot, 4267)) {
            int n = 3;
            if (has(slot, 4268) && Chance(50)) n = 2;
            AddBuff(slot, 445, -n, 0, 0);
        } else {
            buff.value = buff.turns = 0;
        }
    }

    for (const auto& pair : chosen) {
        const int slot = pair[0];
        if (!movesIn(slot, pair[1]) || !has(slot, 4311)) continue;
        int hpPercent = 16, mpPercent = 8;
        if (has(slot, 4312)) {
            hpPercent = 24;
            mpPercent = 12;
        }
        if (has(slot, 4313)) {
            hpPercent = 32;
            mpPercent = 16;
        }
        const int64_t maxHp = units[slot]->stats[STAT_MAX_HP];
        // Healing needs HP at or below twice the healed share: with a maximum of 1000 and no
        // higher skill, 320 HP or less regains 160. MP is judged separately, at three times its
        // share.
        if (units[slot]->hp <= MulDivSaturate64(maxHp, hpPercent * 2, 100))
            ChangeHp(slot, MulDivSaturate64(maxHp, hpPercent, 100));
        const int64_t maxMp = units[slot]->stats[STAT_MAX_MP];
        if (units[slot]->mp <= MulDivSaturate64(maxMp, mpPercent * 3, 100))
            ChangeMp(slot, MulDivSaturate64(maxMp, mpPercent, 100));
    }
}
