// The buff table in battle: AddBuff with its per-id rules (percent modifiers, cures, signed timed buffs, capped
// counters, marks, plain replacement) and their follow-ups, RemoveBuffs, and the popups the rules announce with.
#include "battle/CBattle.h"

#include "party/CSkillData.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace {

// Changes a unit's buff table and announces what the rules do. AddBuff picks one branch by buff
// id: percent sums, cures, signed timed values, capped counters, marks that exclude each other, or
// plain replacement; CounterCap both sets a cap and decides whether an id is a counter. After the
// branch, follow-ups may call AddBuff again for other ids or slots. Recorded amounts go to
// appliedBuffs, apart from the value in the unit. RemoveBuffs ends active buffs in an id range, at
// random when it may not end them all.
constexpr int kLineActed = 99;
constexpr int kLineBuffLost = 97;
constexpr int kCyan[3] = {175, 255, 255};
constexpr int kRose[3] = {200, 150, 150};

// Buff ids with a rule of their own.
constexpr int kWeakPointMark = 17;
constexpr int kAtkPercent = 40;
constexpr int kDefPercent = 41;
constexpr int kMagPercent = 42;
constexpr int kMndPercent = 43;
constexpr int kSpdPercent = 44;
constexpr int kDamageTakenPercent = 89;
constexpr int kDamageDealtPercent = 90;
constexpr int kOnceAtLeast = 91;
constexpr int kGuardFollowUpFirst = 80; // 80 and 81 feed the front's DEF / MND auras
constexpr int kGuardFollowUpLast = 81;
constexpr int kSealedWhileBuff332 = 331;
constexpr int kReactingCounter = 409;
constexpr int kProtected = 427;
constexpr int kLink = 434;
constexpr int kReactionSpell = 798;

bool InRange(int v, int first, int last) {
    return v >= first && v <= last;
}

int64_t Clamp64(int64_t v, int64_t low, int64_t high) {
    return v < low ? low : (v > high ? high : v);
}

// The recorded amounts are compared as the 32-bit ints the display keeps.
int64_t Narrow(int64_t v) {
    // The cast keeps the low 32 bits: 5,000,000,000 becomes 705,032,704.
    return static_cast<int>(v);
}

// The cap of a capped counter for the unit in `slot` (its skills raise some caps), or -1 for an id outside the
// group.
int64_t CounterCap(const CBattle& battle, int slot, int buffId) {
    // An id given a case here is handled as a capped counter by AddBuff unless an earlier range
    // there claims it. Skill bonuses add up: buff 344 goes from 10 to 38 with both 2830 and 2831.
    auto has = [&](int skillId) { return battle.HasSkill(slot, skillId) >= 1; };
    if (InRange(buffId, 130, 157)) return 9999;
    switch (buffId) {
    case 19:
        return 999999;
    case 357:
    case 358:
        return 150;
    case 80:
    case 81:
    case 305:
    case 419:
    case 420:
    case 455:
        return 100;
    case 331:
        return 100 + (has(2717) ? 33 : 0) + (has(2718) ? 33 : 0);
    case 353:
        return 100 + (has(2958) ? 50 : 0);
    case 352:
        return 66 + (has(2957) ? 34 : 0);
    case 409:
        return 40;
    case 344:
        return 10 + (has(2830) ? 13 : 0) + (has(2831) ? 15 : 0);
    case 168:
    case 300:
    case 301:
    case 303:
    case 323:
    case 328:
    case 330:
    case 333:
    case 334:
    case 336:
    case 354:
    case 374:
    case 376:
    case 390:
    case 408:
    case 423:
    case 424:
    case 452:
        return 10;
    case 418:
        return 8;
    case 309:
        return has(2419) ? 7 : 5;
    case 347:
        return 5 + (has(2853) ? 5 : 0) + (has(2923) ? 3 : 0);
    case 396:
        return 5 + (has(3766) ? 2 : 0) + (has(3767) ? 3 : 0);
    case 308:
    case 350:
    case 372:
    case 373:
    case 398:
    case 401:
    case 402:
    case 403:
    case 425:
    case 426:
    case 427:
    case 428:
    case 445:
        return 5;
    case 162:
    case 375:
        return 4;
    case 326:
    case 327:
        return 3 + ((has(2560) || has(2562)) ? 1 : 0);
    case 364:
        return 3 + (has(3223) ? 2 : 0);
    case 458:
    case 459:
        return 3 + (has(4464) ? 2 : 0);
    case 365:
    case 366:
    case 367:
    case 388:
    case 389:
    case 397:
        return 3;
    case 361:
        return 1 + (has(3168) ? 1 : 0);
    case 377:
        return 1 + (has(3530) ? 1 : 0);
    case 370:
        return 1;
    default:
        return -1;
    }
}

// Counters that may stand at 0 or below without being cleared.
bool KeepsNonPositive(int buffId) {
    return InRange(buffId, 130, 157) || buffId == 425 || buffId == 426 || buffId == 427 || buffId == 455;
}

// The other buff of a pair sharing one cap, or -1.
int SharedCapPartner(int buffId) {
    // The relation must hold both ways and both ids need the same cap, because AddBuff measures
    // the pair against the cap of the one just added.
    switch (buffId) {
    case 326:
        return 327;
    case 327:
        return 326;
    case 458:
        return 459;
    case 459:
        return 458;
    default:
        return -1;
    }
}

void Clear(UnitBuff& buff) {
    buff.value = 0;
    buff.turns = 0;
}

} // namespace

// ---- Names and popups

const std::u16string& CBattle::SkillName(int skillId) const {
    static const std::u16string kEmpty;
    return skillData ? skillData->names.Get(skillId) : kEmpty;
}

const std::u16string& CBattle::BuffName(int buffId) const {
    return texts.Get(BATTLE_TEXT_BUFF_NAME + buffId);
}

void CBattle::ShowRulePopup(int slot, std::u16string_view name, int line, std::u16string_view format, int red,
                            int green, int blue) {
    if (!system || slot < 0 || slot >= UNIT_SLOT_COUNT) return;
    const std::u16string& suffix = texts.Get(line);
    system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot), system->fonts[FONT_EDGE_26],
                         red, green, blue, format, name, suffix);
}

// ---- AddBuff

void CBattle::AddBuff(int slot, int buffId, int64_t amount, int turns, int record) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || buffId < 0 || buffId >= BUFF_COUNT || !units[slot]) return;
    CUnit& unit = *units[slot];
    UnitBuff& buff = unit.buffs[buffId];
    int64_t& applied = appliedBuffs[slot][buffId];
    const bool recording = record >= 1;
    auto has = [&](int skillId) { return HasSkill(slot, skillId) >= 1; };
    auto popupSkill = [&](int at, int skillId) {
        ShowRulePopup(at, SkillName(skillId), kLineActed, u"%s %s", kCyan[0], kCyan[1], kCyan[2]);
    };

    // A party that has lost members may keep buff 427 from being lowered.
    if (buffId == kProtected && has(4162) && amount < 0) {
        // Each occupied slot short of 12 adds 6%: 9 occupied slots give 18%, 11 give 6%. Negative
        // amounts that get past this roll lower the buff as usual.
        const int occupied = CountPartySlots();
        if (occupied <= 11 && plat::Rand(99) < (12 - occupied) * 6) {
            if (slot < SLOT_RESERVE_FIRST) popupSkill(slot, 4162);
            return;
        }
    }

    const int64_t cap = CounterCap(*this, slot, buffId);
    if (InRange(buffId, 40, 49)) {
        // These sums stay within -50 and 100. The smaller of new value and amount is recorded: at
        // 98, a gain of 10 ends at 100 and records 10. Buffs 50 to 59 below record the larger of
        // the two.
        buff.value = Clamp64(AddSaturate64(buff.value, amount), -50, 100);
        if (recording) applied = AddSaturate64(applied, std::min(Narrow(buff.value), Narrow(amount)));
        // The linked pair shares a third of every raise of a percent modifier.
        const int holder = FindPartyWithBuff(kLink);
        const int linked = FindPartyUnit(43);
        if (PartyHasSkill(4232) >= 1 && amount >= 3 && holder >= 0 && linked >= 0 &&
            (slot == holder || slot == linked)) {
            // The partner's buff is written directly, not through AddBuff, so the share is not
            // shared back. A raise of 15 stays 15 and gives the partner 5; a raise under 3 would
            // share 0 and is left out.
            const int partner = slot == holder ? linked : holder;
            const int64_t share = amount / 3;
            UnitBuff& other = units[partner]->buffs[buffId];
            other.value = Clamp64(AddSaturate64(other.value, share), -50, 100);
            if (recording)
                appliedBuffs[partner][buffId] =
                    AddSaturate64(appliedBuffs[partner][buffId], std::min(Narrow(other.value), Narrow(share)));
        }
    } else if (InRange(buffId, 50, 59)) {
        buff.value = Clamp64(AddSaturate64(buff.value, amount), -99, 255);
        if (recording) applied = AddSaturate64(applied, std::max(Narrow(buff.value), Narrow(amount)));
    } else if (InRange(buffId, 10, 15) && amount < 0) {
        // A cure is always shown.
        applied = amount;
        // The size of a negative amount does not matter: any cure clears the value whole. A
        // positive amount for these ids goes on to the plain branch.
        buff.value = 0;
    } else if (buffId == kWeakPointMark) {
        buff.value = 1;
        applied = 1;
    } else if (InRange(buffId, 85, 90)) {
        // Signed timed buffs: same signs keep the stronger value, opposite signs cancel.
        const int64_t old = buff.value;
        bool changed = true;
        if (amount == 0) {
            changed = false;
        } else if (old >= 0 && amount >= 1) {
            buff.value = std::max(old, amount);
            buff.turns = std::max<int64_t>(buff.turns, turns);
        } else if (old < 0 && amount >= 1) {
            buff.value = AddSaturate64(old, amount);
            if (buff.value == 0)
                buff.turns = 0;
            else if (buff.value > 0)
                buff.turns = turns;
        } else if (old >= 0) {
            buff.value = AddSaturate64(old, amount);
            if (buff.value == 0)
                buff.turns = 0;
            else if (buff.value < 0)
                buff.turns = turns;
        } else {
            buff.value = std::min(old, amount);
            buff.turns = std::max<int64_t>(buff.turns, turns);
        }
        if (changed && recording) applied = AddSaturate64(applied, std::max(Narrow(buff.value), Narrow(amount)));
    } else if (cap >= 0) {
        if (!(buffId == kSealedWhileBuff332 && unit.buffs[332].value >= 1)) {
            buff.value = std::min(AddSaturate64(buff.value, amount), cap);
            if (InRange(buffId, 130, 157)) buff.value = std::max<int64_t>(buff.value, -100);
            // Counters that fall to 0 or less lose their turns as well, unless KeepsNonPositive
            // lists them; 130 to 157 may sink as far as -100.
            if (!KeepsNonPositive(buffId) && buff.value <= 0) Clear(buff);
            // Records the amount asked for, not what the cap let in: at 9 of 10, a gain of 3
            // records 3.
            if (recording) applied = AddSaturate64(applied, amount);
            // The newest addition keeps its value; the older buff of the pair gives way.
            const int partner = SharedCapPartner(buffId);
            // With a cap of 3, raising 326 to 2 while 327 stands at 2 cuts 327 to 1.
            if (partner >= 0 && AddSaturate64(buff.value, unit.buffs[partner].value) > cap)
                unit.buffs[partner].value = cap - buff.value;
            if (buffId == kReactingCounter && buff.value <= 0) {
                // The holder becomes the actor and the battle's current actor its target; the
                // counter has already been cleared.
                QueueAction(kReactionSpell, slot, actorSlot, 1);
                const std::u16string_view name =
                    spellData ? std::u16string_view(spellData->name.Get(kReactionSpell)) : std::u16string_view();
                ShowRulePopup(slot, name, kLineActed, u"%s %s", kCyan[0], kCyan[1], kCyan[2]);
            }
        }
    } else if (InRange(buffId, 337, 343)) {
        // 339 and 341 take the amount as their value and record nothing; the other marks count up
        // to 1, or 2 with skill 2816.
        if (buffId == 339 || buffId == 341) {
            buff.value = amount;
        } else {
            const int64_t markCap = has(2816) ? 2 : 1;
            buff.value = std::min(AddSaturate64(buff.value, amount), markCap);
            if (buff.value <= 0) Clear(buff);
            if (recording) applied = AddSaturate64(applied, amount);
        }
        // One mark at a time.
        if (amount >= 1)
            for (int other = 337; other <= 343; ++other)
                if (other != buffId && unit.buffs[other].value >= 1) Clear(unit.buffs[other]);
    } else {
        const bool sealed = InRange(buffId, 310, 316) && unit.buffs[320].value >= 1;
        // Buff 91 gives way only to a larger amount. Other ids here take the new amount and turns
        // even when smaller, and the record is overwritten, not summed.
        const bool weaker = buffId == kOnceAtLeast && buff.value >= amount;
        if (!sealed && !weaker) {
            buff.value = amount;
            buff.turns = turns;
            if (recording) applied = amount;
        }
    }

    // ---- Follow-ups of the change
    // Guard buffs 80 / 81 raise the DEF (41) or MND (43) percent of a front unit whose skill shares them.
    if (buffId == kGuardFollowUpFirst || buffId == kGuardFollowUpLast) {
        struct Aura {
            int finder, half, twoThirds, spread, target;
        };
        static constexpr Aura kAuras[] = {{3230, 3231, 3232, 3233, kDefPercent}, {3205, 3206, 3207, 3208, kMndPercent}};
        for (const Aura& aura : kAuras) {
            if (FrontHasSkill(aura.finder) < 1) continue;
            const int u = FindFrontSkill(aura.finder);
            if (u < 0 || !units[u]) continue;
            // With w at 50, a gain of 40 gives the skill's holder 20 while its percent is below
            // 50, so it can pass w: 45 becomes 65. The spread skill gives other front units half
            // of that, 10, while they are below 25.
            int w = 33;
            if (HasSkill(u, aura.half) >= 1) w = 50;
            if (HasSkill(u, aura.twoThirds) >= 1) w = 66;
            const int c = static_cast<int>(MulDivSaturate64(amount, w, 100));
            if (units[u]->buffs[aura.target].value < w) AddBuff(u, aura.target, c, 0, 0);
            if (HasSkill(u, aura.spread) >= 1)
                for (int i = 0; i < SLOT_RESERVE_FIRST; ++i)
                    if (i != u && units[i] && units[i]->buffs[aura.target].value < w / 2)
                        AddBuff(i, aura.target, c / 2, 0, 0);
        }
    }
    // Gaining buff 425 or any id above it sets off these skills (an id at or above, not only equal).
    if (has(4153) && buffId >= 425 && amount >= 1) {
        // The ids added by these follow-ups are below 425 and are not 80 or 81, so the nested
        // calls set off no further follow-up. The thresholds nest: a gain of 427 can set off all
        // three skills, 426 the first two.
        AddBuff(slot, kSpdPercent, 10, 0, 0);
        if (slot < SLOT_RESERVE_FIRST) popupSkill(slot, 4153);
    }
    if (has(4157) && buffId >= 426 && amount >= 1) {
        AddBuff(slot, kAtkPercent, 8, 0, 0);
        AddBuff(slot, kMagPercent, 8, 0, 0);
        if (slot < SLOT_RESERVE_FIRST) popupSkill(slot, 4157);
    }
    if (has(4161) && buffId >= kProtected && amount >= 1) {
        AddBuff(slot, kDamageTakenPercent, -30, 1, 0);
        AddBuff(slot, kDamageDealtPercent, 30, 1, 0);
        if (slot < SLOT_RESERVE_FIRST) popupSkill(slot, 4161);
    }
}

// ---- RemoveBuffs

void CBattle::RemoveBuffs(int slot, int firstId, int lastId, int count, int showPopup) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    // Ids outside the table are never active.
    firstId = std::max(firstId, 0);
    lastId = std::min(lastId, BUFF_COUNT - 1);
    if (firstId > lastId) return;
    UnitBuff* buffs = units[slot]->buffs;
    auto end = [&](int id) {
        Clear(buffs[id]);
        if (showPopup >= 1) ShowRulePopup(slot, BuffName(id), kLineBuffLost, u"%s %s", kRose[0], kRose[1], kRose[2]);
    };
    int active = 0;
    for (int id = firstId; id <= lastId; ++id)
        if (buffs[id].value >= 1) ++active;
    if (active <= count) {
        for (int id = firstId; id <= lastId; ++id)
            if (buffs[id].value >= 1) end(id);
        return;
    }
    // More are active than are ended, so every draw loop has an active id to find.
    for (int n = 0; n < count; ++n) {
        // Draws over the whole id range and rejects inactive ids, which treats every active buff
        // alike. end clears the value, so an id is not drawn twice.
        int id = 0;
        do {
            id = firstId + plat::Rand(lastId - firstId);
        } while (buffs[id].value < 1);
        end(id);
    }
}
