// The start of a unit's turn: its modifier buffs drift back toward 0, its buffs act and count down (some queue an
// action when they run out), the passives of the learned skills run, and the HP regained shows in one popup.
#include "battle/CBattle.h"

#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <array>
#include <initializer_list>

namespace {

constexpr int kLineBuffLost = 97;
constexpr int kPartyLineRegained = 10;
constexpr int kBuffRegainedName = 9;
constexpr int kBuffMpDrain = 14;

// Evaluated at compile time, so an id outside the table stops the build, and the buff pass needs
// one lookup per buff instead of a search.
constexpr std::array<bool, BUFF_COUNT> BuffSet(std::initializer_list<int> ids) {
    std::array<bool, BUFF_COUNT> set{};
    for (int id : ids)
        set[static_cast<size_t>(id)] = true;
    return set;
}

// Modifier buffs that fade at every turn start of their holder.
constexpr std::array<bool, BUFF_COUNT> kDecaying = BuffSet(
    {20, 21, 22, 23, 24, 25, 26, 29, 40, 41, 42, 43, 44, 45, 46, 49, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 80, 81});

// Buffs timed by their turns (1..99 count down; 0, negative or 100 and more last).
constexpr int kTurnTimed[] = {70, 71, 72,  73,  74,  75,  76,  77,  78,  79,  85,  86,  87,
                              88, 93, 112, 113, 114, 302, 304, 321, 322, 430, 431, 432, 433};

// Buffs timed by their value, in ascending order.
constexpr int kValueTimed[] = {301, 305, 306, 307, 320, 324, 325, 329, 332, 335, 339, 346, 351,
                               355, 356, 359, 360, 363, 368, 369, 371, 379, 381, 382, 383, 400,
                               405, 410, 411, 412, 413, 435, 451, 456, 457, 461, 462};

// chance is a percentage, tested against a draw from 0 to 99: at 20, the draws 0 to 19 take one
// stack.
struct RandomCounter {
    int buffId;
    int chance;
};
constexpr RandomCounter kRandomCounters[] = {{94, 20}, {95, 20}, {96, 30}, {97, 50}};

// Both fields must go: the turn countdown looks at turns alone and would keep counting a buff
// whose value is already 0.
void End(UnitBuff& buff) {
    buff.value = 0;
    buff.turns = 0;
}

// Within +-5 one point toward 0, else to p % of the value, truncated toward 0.
int64_t Decayed(int64_t v, int64_t percent) {
    if (v >= 1 && v <= 5) return v - 1;
    if (v >= -5 && v <= -1) return v + 1;
    // At 80 percent a modifier of 10 fades to 8, 6, 4, 3, 2, 1 and 0 over seven turn starts.
    return MulDivSaturate64(v, percent, 100);
}

} // namespace

// Runs its stages in a fixed order and returns as soon as the slot is empty. The caller gets no
// result, so it has to test units[slot] again afterwards, as UpdateWait does.
void CBattle::BeginUnitTurn(int slot) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    int64_t turnHpChange = 0;
    // The stored maximum, not the effective one from GetStat, is the base for the percentages of
    // buffs 88 and 340.
    const int64_t maxHp = units[slot]->stats[STAT_MAX_HP];
    // This is the share that remains, so skill 2219 slows the fading: 50 drops to 42 instead of
    // 40.
    const int64_t decayPercent = HasSkill(slot, 2219) >= 1 ? 85 : 80;

    // Buff pass, in ascending order: amounts given to buffs 40..44 here decay only from the next turn start.
    for (int b = 0; b < BUFF_COUNT; ++b) {
        // Looked up anew for each buff, because the calls in the switch may leave the slot empty
        // and a kept reference would dangle.
        if (!units[slot]) return;
        UnitBuff& buff = units[slot]->buffs[b];
        // Only 0 is skipped. Negative values act too: buff 87 at -50 passes -50 to ChangeHp.
        if (buff.value == 0) continue;
        if (kDecaying[static_cast<size_t>(b)]) {
            buff.value = Decayed(buff.value, decayPercent);
            continue;
        }
        // A copy, so that a case with several calls uses the same amount throughout, whatever the
        // first call does to the buff.
        const int64_t v = buff.value;
        switch (b) {
        case 87:
            turnHpChange = AddSaturate64(turnHpChange, ChangeHp(slot, v));
            break;
        case 88:
            turnHpChange = AddSaturate64(turnHpChange, ChangeHp(slot, MulDivSaturate64(maxHp, v, 100)));
            break;
        case 166:
            AddBuff(slot, 40, 6, 0, 0);
            AddBuff(slot, 42, 6, 0, 0);
            break;
        case 167:
            AddBuff(slot, 41, 6, 0, 0);
            AddBuff(slot, 43, 6, 0, 0);
            AddBuff(slot, 44, 6, 0, 0);
            break;
        // Buffs 321 and 322 run on turns, which leaves their value free to be the amount granted.
        // Buffs 324 and 325 count down by value, so their amounts are fixed.
        case 321:
            AddBuff(slot, 41, v, 0, 0);
            AddBuff(slot, 43, v, 0, 0);
            break;
        case 322:
            AddBuff(slot, 41, v, 0, 0);
            break;
        case 324:
            AddBuff(slot, 40, 12, 0, 0);
            AddBuff(slot, 42, 12, 0, 0);
            break;
        case 325:
            AddBuff(slot, 41, 16, 0, 0);
            AddBuff(slot, 43, 16, 0, 0);
            break;
        case 340:
            if (HasSkill(slot, 2804) >= 1) {
                // With 1000 max HP and a value of 2 this asks for 160 HP and adds 6 to buffs 40
                // and 42; without the skill it asks for 120 HP.
                turnHpChange = AddSaturate64(turnHpChange, ChangeHp(slot, MulMulDivSaturate64(maxHp, v, 8, 100)));
                AddBuff(slot, 40, MulSaturate64(v, 3), 0, 0);
                AddBuff(slot, 42, MulSaturate64(v, 3), 0, 0);
            } else {
                turnHpChange = AddSaturate64(turnHpChange, ChangeHp(slot, MulMulDivSaturate64(maxHp, v, 6, 100)));
            }
            break;
        default:
            break;
        }
    }
    if (!units[slot]) return;
    CUnit& unit = *units[slot];

    // MP drain: a quarter of the MP, at least 1, never below 0.
    if (unit.buffs[kBuffMpDrain].value >= 1) {
        // The buff's value is a duration that UpdateWait wears down by gauge ticks, so it does not
        // scale the drain: 103 MP lose 25, 3 MP lose 1.
        int64_t drain = unit.mp / 4;
        if (drain < 1) drain = 1;
        unit.mp = AddSaturate64(unit.mp, -drain);
        if (unit.mp < 0) unit.mp = 0;
    }

    // Runs after the buff pass, so a buff with one turn left still acts in the turn start that
    // ends it.
    for (int b : kTurnTimed) {
        UnitBuff& buff = unit.buffs[b];
        if (buff.turns < 1 || buff.turns > 99) continue;
        if (--buff.turns == 0) End(buff);
    }

    for (int b : kValueTimed) {
        if (!units[slot]) return;
        UnitBuff& buff = units[slot]->buffs[b];
        if (buff.value < 1) continue;
        // Only the step from 1 to 0 goes on to the switch, so an expiry effect fires once.
        if (--buff.value != 0) continue;
        End(buff);
        switch (b) {
        case 339:
            // Only queued here: UpdateWait has already passed its queue scan and starts the action
            // on a later call.
            QueueAction(319, slot, slot, 1);
            break;
        case 360:
            // The reward goes to party unit 21, not to the holder of the buff.
            if (GetPartyRow(21) >= 1) {
                const int s = FindPartyUnit(21);
                AddBuff(s, 357, 60, 0, 0);
                AddBuff(s, 358, 60, 0, 0);
                if (s >= 0 && units[s]) {
                    CUnit& partner = *units[s];
                    partner.tp = AddSaturate64(partner.tp, 6);
                    if (partner.tp > partner.stats[STAT_MAX_TP]) partner.tp = partner.stats[STAT_MAX_TP];
                }
            }
            break;
        case 382:
            // The target is drawn now; UpdateWait picks another if that slot is empty when the
            // action starts.
            QueueAction(614, slot, PickRandomEnemy(), 1);
            break;
        case 383:
            QueueAction(615, slot, PickRandomEnemy(), 1);
            break;
        case 410:
            QueueAction(799, slot, PickRandomEnemy(), 1);
            break;
        case 451:
            QueueAction(939, slot, PickRandomEnemy(), 1);
            break;
        default:
            break;
        }
    }
    if (!units[slot]) return;

    for (const RandomCounter& counter : kRandomCounters) {
        UnitBuff& buff = units[slot]->buffs[counter.buffId];
        // The draw comes last, so a counter that is not held uses up no random number.
        if (buff.value < 1 || plat::Rand(99) >= counter.chance) continue;
        buff.value -= 1;
        if (system)
            system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                                 system->fonts[FONT_EDGE_26], 255, 255, 255, u"%s %d%s", BuffName(counter.buffId), 1,
                                 texts.Get(kLineBuffLost));
    }

    // The passives see the timers already reduced: buff 335 at 1 has ended before the middle block
    // asks for it. Heals they count go into the same sum by reference.
    TurnStartPassivesFirstBlock(slot, turnHpChange);
    if (!units[slot]) return;
    TurnStartPassivesMiddleBlock(slot, turnHpChange);
    if (!units[slot]) return;
    TurnStartPassivesLastBlock(slot, turnHpChange);

    // The sum is net: 50 regained and 80 lost give -30 and no popup.
    if (turnHpChange >= 1 && system) {
        static const std::u16string kNoText;
        const std::u16string& regained = party ? party->text.Get(kPartyLineRegained) : kNoText;
        system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                             system->fonts[FONT_EDGE_26], 128, 255, 128, u"%s%s%ld", regained,
                             BuffName(kBuffRegainedName), turnHpChange);
    }
}
