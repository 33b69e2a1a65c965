// The acting member's spell list and the usability test of each spell in it.
#include "battle/CBattle.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <utility>

namespace {

// Fills the spell list of the acting member and decides for each spell whether it can be cast now.
// BuildSpellList collects learned, extra and borrowed ids; for each one it creates the spell,
// which the cost and CheckSpellUsable then read through currentSpell. The test always concerns
// actorSlot, even for a spell borrowed from an ally, while the slot parameter governs the extra
// spells and the borrowing. Sorting comes before borrowing, so borrowed spells stand behind the
// sorted ones.
constexpr int kPartyEnd = SLOT_ENEMY_FIRST;
constexpr int kFrontEnd = SLOT_RESERVE_FIRST;
constexpr int kCandidateCount = 100;
// Stands in for the id of an empty right neighbour during the sort; it has to stay above the ids
// that can be listed.
constexpr int kEmptySortKey = 1000000;
// Starts the gap that IsListedSpell leaves between 1300 and 1401, so a learned id of 1301 is
// skipped while the same id among the party's extra spells is taken.
constexpr int kExtraSpellFirst = 1301;
constexpr int kExtraSpellCharacter = 2;

// Only opens the borrowing; skills 4209 to 4211 raise the number of spells taken from each ally.
constexpr int kSkillBorrow = 4208;
constexpr int kSkillFreeCast = 4214;
constexpr int kSkillFreeCast888 = 4283;
constexpr int kSpellFreeCast888 = 888;

// Learned ids that a spell list takes.
bool IsListedSpell(int id) {
    return (id >= 21 && id <= 1300) || (id >= 1401 && id <= 1499);
}

// The character record of the unit in a slot, or null.
const CCharacter* RecordOf(const CBattle& battle, int slot) {
    // The slot is checked before it indexes units, and a missing unit or party ends here as well,
    // so callers need only test the result for null.
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !battle.units[slot] || !battle.party) return nullptr;
    const int id = battle.units[slot]->unitId;
    // Unit ids outside the character table have no record; without this check they would index
    // past the array.
    if (id < 0 || id >= CHARACTER_COUNT) return nullptr;
    return battle.party->characters[id].get();
}

// The divisor must not be zero. A value of zero counts as a multiple of everything, so turn 0
// passes the turn tests built on this.
bool IsMultiple(int64_t value, int64_t divisor) {
    return value % divisor == 0;
}

} // namespace

void CBattle::BuildSpellList(int slot) {
    // The index of the last filled entry, so -1 means an empty list and the number of entries is
    // one more than this.
    spellListLast = -1;
    for (SpellListEntry& entry : spellList)
        entry = SpellListEntry{};

    // Builds the spell for the acting unit and appends it; false once the list is full.
    auto append = [&](int id) {
        if (spellListLast >= SPELL_LIST_SIZE - 1) return false;
        // The order matters: the cost and the usability test both read currentSpell, so the spell
        // has to be created before either of them.
        CreateSpell(id, 1, this);
        const int mpCost = currentSpell ? currentSpell->mpCost : 0;
        spellList[++spellListLast] = {id, mpCost, CheckSpellUsable()};
        return true;
    };

    // The learned spells come from actorSlot, not from the slot parameter. Without a record this
    // step adds nothing, and the extra spells are still tried.
    if (const CCharacter* own = RecordOf(*this, actorSlot))
        for (int id : own->learnedSkills)
            if (IsListedSpell(id) && !append(id)) break;

    // Kept for two uses: the extra spells here and the borrowing after the sort. An invalid slot
    // still gets the actor's own spells, sorted.
    const bool validSlot = slot >= 0 && slot < UNIT_SLOT_COUNT && units[slot];
    if (validSlot && units[slot]->unitId == kExtraSpellCharacter && party)
        for (int id : party->extraSpells)
            if (id >= kExtraSpellFirst && !append(id)) break;

    // A plain bubble sort: equal ids keep their order, empty entries sink behind the filled ones.
    for (int pass = 0; pass < SPELL_LIST_SIZE - 1; ++pass)
        for (int m = 0; m < SPELL_LIST_SIZE - 1 - pass; ++m) {
            const int next = spellList[m + 1].spellId;
            // The entries are filled from the front without gaps, so only a right neighbour needs
            // this substitute. Without it, id 30 beside an empty 0 would be swapped and the empty
            // entry would move forward.
            const int key = next != 0 ? next : kEmptySortKey;
            if (spellList[m].spellId > key) std::swap(spellList[m], spellList[m + 1]);
        }

    if (!validSlot || HasSkill(slot, kSkillBorrow) < 1) return;

    // The seed depends only on the tick count and the units present, so reopening the list in the same turn borrows
    // the same spells. The sum wraps as the 32-bit arithmetic it stands for.
    int64_t seed = tickCount;
    // Reserve units are left out, so only the front row and the enemies shape the seed. With a
    // tick count of 100 and units 3 and 5 present, the seed is 108.
    for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
        if ((s < kFrontEnd || s >= SLOT_ENEMY_FIRST) && units[s]) seed += units[s]->unitId;
    // Seeding has to come before the first ally is handled, because the starting points below are
    // drawn from this sequence in slot order.
    plat::SeedRand(static_cast<uint32_t>(seed));

    // The highest skill held decides, since later lines overwrite earlier ones: 4211 alone gives
    // 4, and 4209 together with 4210 gives 3. The number applies to each ally, not to the whole
    // list.
    int borrowCount = 1;
    if (HasSkill(slot, 4209) >= 1) borrowCount = 2;
    if (HasSkill(slot, 4210) >= 1) borrowCount = 3;
    if (HasSkill(slot, 4211) >= 1) borrowCount = 4;

    for (int ally = 0; ally < kFrontEnd; ++ally) {
        // A member does not borrow from itself; its own spells have already been listed.
        if (ally == slot || !units[ally]) continue;
        const CCharacter* record = RecordOf(*this, ally);
        if (!record) continue;
        // Built and tested for the acting unit: actorSlot and actorUnitId keep naming it.
        SpellListEntry candidates[kCandidateCount];
        int count = 0;
        for (int id : record->learnedSkills) {
            if (!IsListedSpell(id)) continue;
            // Keeps the writes inside the candidate array; listed spells beyond the first hundred
            // of an ally are not considered.
            if (count >= kCandidateCount) break;
            CreateSpell(id, 1, this);
            const int mpCost = currentSpell ? currentSpell->mpCost : 0;
            candidates[count++] = {id, mpCost, CheckSpellUsable()};
        }
        if (count == 0) continue;
        int start = 0, take = count;
        // An ally with no more spells than the borrow count lends all of them from index 0, and no
        // random number is drawn for it.
        if (count > borrowCount) {
            start = plat::Rand(count - 1);
            take = borrowCount;
        }
        // Takes a run of neighbours that wraps at the end: with 10 candidates, a start of 8 and 3
        // to take, the indices are 8, 9 and 0. As take never exceeds count, no candidate comes
        // twice from one ally, but an id already in the list is not filtered out. The loop also
        // stops when the list is full.
        for (int k = 0; k < take && spellListLast < SPELL_LIST_SIZE - 1; ++k)
            spellList[++spellListLast] = candidates[(start + k) % count];
    }
}

// Returns usable, blocked or a positive cooldown, so a caller has to expect more than two results.
// The tests run from general to specific, and the first that decides ends the method.
int CBattle::CheckSpellUsable() {
    // An actor outside the party slots, a negative slot included, is not tested at all. This comes
    // first because the next lines index units with the slot.
    if (actorSlot < 0 || actorSlot >= kPartyEnd) return USABILITY_USABLE;
    if (!units[actorSlot] || !currentSpell) return USABILITY_BLOCKED;
    CUnit& u = *units[actorSlot];
    const CSpell& s = *currentSpell;
    const int turn = u.turnCount;
    auto has = [&](int skillId) { return HasSkill(actorSlot, skillId) >= 1; };

    // Costs are tested ahead of the free-cast skills, so those skills lift the cooldown, turn and
    // buff conditions but not the need for enough MP and TP.
    if (u.mp < s.mpCost || u.tp < s.tpCost) return USABILITY_BLOCKED;

    // On every fourth turn, turn 0 included, a cheap enough spell skips all later tests. With
    // skill 4216 the limit is 30, so a spell of 25 MP passes; with 4215 as the best skill it goes
    // on to the normal tests.
    if (has(kSkillFreeCast) && IsMultiple(turn, 4)) {
        int limit = 10;
        if (has(4215)) limit = 20;
        if (has(4216)) limit = 30;
        if (s.mpCost <= limit) return USABILITY_USABLE;
    }
    // Buff 445 shifts the turn: on turn 7 with a buff of 3 the sum is 10 and the spell passes.
    // Turn 0 is excluded here, unlike in the rule above.
    if (s.spellId == kSpellFreeCast888 && has(kSkillFreeCast888) && turn >= 1 &&
        IsMultiple(AddSaturate64(turn, u.buffs[445].value), 10))
        return USABILITY_USABLE;

    const int cooldown = GetCooldown(actorSlot, s.spellId);
    // The cooldown itself is handed back instead of the blocked code.
    if (cooldown > 0) return cooldown;
    // The check for more than 1 also keeps a zero from reaching the division. A multiple of 3 lets
    // turns 3 and 6 pass and blocks turn 4.
    if (s.castTurnMultiple > 1 && !IsMultiple(turn, s.castTurnMultiple)) return USABILITY_BLOCKED;
    if (s.castTurnMin > 1 && turn < s.castTurnMin) return USABILITY_BLOCKED;

    auto b = [&](int buffId) { return u.buffs[buffId].value; };
    auto sum = [&](int b1, int b2) { return AddSaturate64(b(b1), b(b2)); };
    const int64_t maxHp = u.stats[STAT_MAX_HP];
    const int64_t maxTp = u.stats[STAT_MAX_TP];
    const int64_t hpPercent = GetHpPercent(actorSlot);

    // The cap of spells 124..130: how many of buff 305 they tolerate.
    int cap = 0;
    // The last matching skill wins. Without TP the cap stays 0, and as a cap of 1 or more needs tp
    // above 0, the single TP taken at the end cannot push tp below zero.
    if (has(2357) && u.tp > 0) cap = 1;
    if (has(2358) && u.tp > 0) cap = 2;
    if (has(2359) && u.tp > 0) cap = 3;

    // Units in the front row and the enemy slots holding buff 12.
    auto countBound = [&] {
        int n = 0;
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            if ((slot < kFrontEnd || slot >= SLOT_ENEMY_FIRST) && GetBuff(slot, 12) > 0) ++n;
        return n;
    };
    // How many of buffs 446..450 are active.
    auto countSet = [&] {
        int n = 0;
        for (int id = 446; id <= 450; ++id)
            if (b(id) > 0) ++n;
        return n;
    };
    // With a bound of 0 this is still a real test, because it fails as soon as one of the three
    // buffs is negative.
    auto allAtLeast = [&](int64_t v) { return b(425) >= v && b(426) >= v && b(427) >= v; };
    const int64_t trio = AddSaturate64(sum(425, 426), b(427));

    // One line per row of the conditions table.
    // clang-format off
    bool ok = true;
    // A spell without a row keeps ok at true and is limited only by the general tests above.
    switch (s.spellId) {
    case 82: case 83: case 89: ok = b(300) >= 1 || b(301) >= 1; break;
    case 84: case 85: ok = b(300) >= 3 || b(301) >= 1; break;
    case 86: case 87: ok = b(301) >= 1; break;
    case 102: ok = b(303) >= 2; break;
    case 104: ok = b(303) >= 4; break;
    case 109: ok = b(303) >= 3; break;
    case 122: ok = b(305) >= 3; break;
    case 123: ok = b(305) >= 6; break;
    case 124: case 125: case 126: case 128: case 129: case 130: ok = b(305) <= cap; break;
    // Zero is a multiple of 3, so this passes at 0, 3 and 6 of buff 305, whatever the cap.
    case 127: ok = IsMultiple(b(305), 3); break;
    case 142: ok = b(306) >= 1; break;
    case 143: ok = b(307) >= 1; break;
    case 146: ok = b(308) >= 1 && b(309) >= 1 && sum(44, 46) >= 100; break;
    case 148: ok = b(309) >= 2; break;
    case 150: ok = b(309) >= 7; break;
    case 166: ok = b(310) != 0 || b(311) != 0; break;
    case 167: ok = b(311) != 0 || b(317) != 0; break;
    case 168: ok = b(312) != 0 || b(313) != 0; break;
    case 169: ok = b(310) != 0 || b(313) != 0; break;
    case 170: ok = b(312) != 0 || b(317) != 0; break;
    case 171: ok = b(315) != 0; break;
    case 172: ok = b(314) != 0; break;
    case 173: ok = b(318) != 0 && b(319) != 0; break;
    case 203: case 204: case 205: ok = b(329) != 0; break;
    case 208: ok = b(326) != 0 || b(327) != 0; break;
    case 209: ok = b(324) != 0; break;
    case 210: ok = b(325) != 0; break;
    case 211: ok = sum(326, 327) >= 3; break;
    case 212: ok = b(328) != 0; break;
    case 222: case 223: ok = b(330) >= 3; break;
    case 224: ok = b(330) >= 4; break;
    case 225: ok = b(330) >= 1; break;
    case 226: ok = b(330) >= 5; break;
    // Blocks only while buff 331 is negative and buff 332 is zero.
    case 266: case 267: case 268: case 269: ok = b(331) >= 0 || b(332) != 0; break;
    case 270: ok = b(331) >= 64 || b(332) != 0; break;
    case 272: ok = b(331) >= 66; break;
    case 282: ok = b(333) >= 1 && b(334) >= 1; break;
    case 284: ok = b(334) >= 3; break;
    case 285: ok = b(333) >= 1 || (b(335) >= 1 && has(2762)); break;
    case 286: ok = b(333) >= 1; break;
    case 287: ok = b(333) >= 4; break;
    case 302: case 312: ok = b(344) >= 3; break;
    case 303: ok = b(344) >= 8; break;
    case 310: ok = b(344) >= 2; break;
    case 324: case 334: ok = b(347) >= 3; break;
    case 325: {
        // Each matching enemy adds one to the factor. With two of them the factor is 3, so a buff
        // of 6 gives 18 and passes, while 5 gives 15 and is blocked.
        const int64_t factor = 1 + CountEnemiesOfId(9998) + CountEnemiesOfId(9999);
        ok = MulSaturate64(factor, b(347)) >= 16;
        break;
    }
    case 328: case 329: ok = b(347) >= 2; break;
    case 341: case 343: ok = b(350) >= 1; break;
    case 342: ok = b(350) >= 2 && b(351) >= 1; break;
    case 344: ok = b(350) >= 2; break;
    // An upper bound, unlike the neighbouring rows: too much of buff 350 blocks the spell, and
    // skill 2912 allows one more.
    case 348: ok = b(350) <= (has(2912) ? 2 : 1); break;
    case 349: ok = b(350) <= (has(2912) ? 3 : 2); break;
    case 363: ok = b(352) >= 10; break;
    case 364: ok = b(352) >= 25; break;
    case 365: ok = b(353) >= 32; break;
    case 369: ok = b(353) >= 16; break;
    case 382: ok = b(354) >= 2; break;
    case 383: ok = b(354) >= 5; break;
    case 384: ok = b(91) >= 1; break;
    // The division comes first and drops the remainder: a maximum HP of 5050 gives 50, so 900 of
    // buff 91 is needed, or 600 with skill 3023.
    case 385: ok = b(91) >= MulSaturate64(maxHp / 100, has(3023) ? 12 : 18); break;
    case 386: ok = countBound() >= 1; break;
    case 387: ok = countBound() >= 2; break;
    case 388: ok = b(354) >= 3; break;
    case 404: ok = b(118) != 0 || b(121) != 0; break;
    case 408: ok = b(119) != 0 || b(123) != 0; break;
    case 422: ok = b(357) >= 33; break;
    case 423: case 428: ok = b(357) >= 50; break;
    case 425: ok = b(358) >= 30; break;
    case 426: ok = b(358) >= 50; break;
    case 427: ok = b(358) >= 100; break;
    case 429: ok = b(357) >= 16; break;
    case 430: ok = b(358) >= 40; break;
    case 431: ok = b(88) <= 0; break;
    case 432: ok = b(357) >= 100 || b(358) >= 100; break;
    case 433: ok = b(357) >= 80 || b(358) >= 80; break;
    case 447: case 450: ok = b(361) >= 1; break;
    case 462: ok = b(80) >= (has(3220) ? 20 : 32); break;
    case 481: ok = b(365) >= 1; break;
    case 482: ok = b(365) >= 2; break;
    case 483: ok = b(365) >= 3; break;
    case 484: ok = b(366) >= 1; break;
    case 485: ok = b(366) >= 3; break;
    case 486: ok = b(367) >= 1; break;
    case 487: ok = b(367) >= 2; break;
    case 488: ok = b(367) >= 3; break;
    case 489: ok = b(365) >= (has(3271) ? 2 : 3); break;
    case 490: ok = b(367) >= (has(3283) ? 2 : 3); break;
    case 502: case 504: ok = b(368) >= 1; break;
    case 503: ok = b(369) >= 1; break;
    case 506: ok = b(99) >= 1 || b(101) >= 1 || b(103) >= 1; break;
    case 507: ok = b(370) != 0 || CountEnemiesOfId(9997) >= 1; break;
    case 524: ok = b(371) != 0 || (has(3354) && IsMultiple(turn, 2)); break;
    case 544: ok = b(372) >= 1; break;
    case 545: ok = b(373) >= 1; break;
    case 562: case 564: case 570: ok = b(374) >= 1; break;
    case 565: ok = b(374) >= 2 && b(375) >= 1; break;
    case 567: ok = b(374) >= 2; break;
    case 568: ok = b(374) >= 3; break;
    case 569: ok = b(374) >= 4; break;
    // 586 has no condition of its own: its neighbours' enemy count never blocks it.
    case 583: case 589: ok = CountEnemiesOfId(9996) >= 1; break;
    case 584: ok = CountEnemiesOfId(9996) >= 2; break;
    case 601: ok = b(379) <= 0; break;
    case 602: case 603: ok = b(378) >= 1; break;
    case 604: ok = b(381) <= 0; break;
    case 605: case 606: ok = b(380) >= 1; break;
    case 608: ok = b(379) >= 1; break;
    case 610: ok = b(381) >= 1; break;
    case 611: ok = b(378) >= 1 && b(380) >= 1; break;
    case 612: ok = b(379) >= 1 || b(381) >= 1; break;
    case 622: case 623: ok = b(384) >= 1; break;
    case 624: case 625: ok = b(385) >= 1; break;
    case 627: case 628: ok = b(386) >= 1; break;
    case 629: case 630: ok = b(387) >= 1; break;
    case 643: ok = b(388) >= 1; break;
    case 646: ok = b(389) >= 1; break;
    case 647: ok = b(388) >= 1 && b(389) >= 1; break;
    case 665: ok = b(390) >= 1; break;
    case 666: ok = b(390) >= 2; break;
    case 667: ok = b(390) >= 3; break;
    case 668: ok = b(10) <= 0; break;
    case 683: ok = b(396) >= 1; break;
    case 684:
        // Two of buff 396 pass on any turn. With skill 3778, one is enough on even turns and none
        // is needed on every fourth: at turn 6 a buff of 1 passes and 0 does not, at turn 8 both
        // pass.
        ok = b(396) >= 2 || (has(3778) && (IsMultiple(turn, 4) || (IsMultiple(turn, 2) && b(396) >= 1)));
        break;
    case 703: case 706: ok = b(398) >= 1; break;
    case 704: ok = b(398) >= 2 && b(400) >= 1; break;
    case 707: ok = b(398) >= 3; break;
    case 708: ok = b(398) >= 5; break;
    case 709: {
        // A party of 5 needs turn 5 and 40 percent of maximum TP; skill 3808 lowers this to turn 4
        // and 30 percent. With a maximum of 250 that is 100 or 75 TP.
        int minTurns = CountPartyUnits();
        int percent = 40;
        if (has(3808)) {
            --minTurns;
            percent = 30;
        }
        ok = turn >= minTurns && u.tp >= MulDivSaturate64(maxTp, percent, 100);
        break;
    }
    case 722: ok = b(401) >= 3; break;
    case 724: ok = b(401) >= 2; break;
    case 726: ok = b(402) >= 2; break;
    case 728: ok = b(402) >= 3; break;
    case 729: ok = b(401) >= 1 && b(402) >= 1; break;
    case 743: case 748: ok = b(403) >= 2; break;
    case 744: ok = b(403) >= 4; break;
    case 745: ok = b(403) >= 1; break;
    case 761: case 762: case 766: case 767: ok = b(405) <= 0; break;
    case 765: ok = b(405) >= 1; break;
    case 806: ok = b(414) >= 1; break;
    case 807: ok = b(415) >= 1; break;
    case 808: ok = b(416) >= 1; break;
    case 809: ok = b(417) >= 1; break;
    case 810: ok = b(418) >= 2; break;
    case 811: ok = b(418) >= 4; break;
    case 812: ok = b(418) >= 6; break;
    case 813: ok = b(418) >= 8; break;
    // A second test of the same sum against 20 never decides anything, so it is left out.
    case 822: ok = sum(419, 420) >= 40; break;
    case 824: ok = b(419) >= 12; break;
    case 825: ok = b(419) >= 40; break;
    case 826: ok = b(419) >= 50; break;
    case 827: ok = hpPercent >= 8; break;
    case 828: ok = b(420) >= 16 && hpPercent >= 12; break;
    case 829: ok = hpPercent >= 24; break;
    case 830: ok = b(420) >= 25 && hpPercent >= 25; break;
    case 831: ok = b(420) >= 12 && hpPercent >= 30; break;
    case 842: ok = b(425) >= 2; break;
    case 844: ok = b(426) >= 2; break;
    case 845: ok = b(425) >= 1 && b(426) >= 1; break;
    case 846: case 851: case 852: case 853: ok = b(427) >= 0; break;
    case 847: ok = allAtLeast(0); break;
    case 848:
        // Two separate ways: with skill 4177, values of 0, 1 and 3 reach the needed 4; otherwise
        // each buff must be at least 1, the sum at least 5, as with 1, 2 and 2, and one of the
        // three extras must hold.
        ok = (has(4177) && allAtLeast(0) && trio >= 4) ||
             (allAtLeast(1) && trio >= 5 && (has(4180) || b(431) >= 1 || b(433) >= 1));
        break;
    case 854: ok = b(427) >= 2; break;
    case 882: ok = b(445) >= 1 || has(4259); break;
    case 883: ok = b(445) >= 3 || (b(445) >= 2 && has(4261)); break;
    case 884: ok = b(445) >= 5; break;
    case 886: case 891: ok = b(445) >= 1; break;
    case 887: ok = b(445) >= 3 || (b(445) >= 2 && has(4284)); break;
    case 889: ok = b(445) >= 4 || (b(445) >= 3 && has(4275)); break;
    // The spell's own buff counts towards the total, so with a positive value one other of the set
    // is enough here, and two others for 909 and 910.
    case 906: ok = countSet() >= 2 && b(446) != 0; break;
    case 907: ok = countSet() >= 2 && b(447) != 0; break;
    case 908: ok = countSet() >= 2 && b(448) != 0; break;
    case 909: ok = countSet() >= 3 && b(449) != 0; break;
    case 910: ok = countSet() >= 3 && b(450) != 0; break;
    case 911: ok = countSet() >= 2; break;
    case 912: ok = countSet() >= 3; break;
    case 913: ok = countSet() >= 4; break;
    case 924: ok = b(454) >= 1; break;
    case 925: case 928: ok = b(453) >= 1; break;
    case 941: case 944: case 945: case 946: case 949: case 950: case 951: case 952: ok = b(455) >= 0; break;
    case 942: ok = b(455) >= 0 && b(456) >= 1; break;
    // Strictly greater, and 967 is the mirror case, so equal values of buffs 458 and 459 block
    // both spells.
    case 963: ok = b(459) > b(458); break;
    case 964: ok = b(459) >= 4; break;
    case 965: case 973: ok = b(459) >= 1; break;
    case 967: ok = b(458) > b(459); break;
    case 968: ok = b(458) >= 4; break;
    case 969: case 972: ok = b(458) >= 1; break;
    default: break;
    }
    // clang-format on
    if (!ok) return USABILITY_BLOCKED;

    // Readying one of spells 124..130 under buff 305 may cost a TP; the cap is worked out anew at every test.
    if (s.spellId >= 124 && s.spellId <= 130 && cap >= 1 && b(305) >= 1 && plat::Rand(99) < MulSaturate64(33, b(305)))
        u.tp -= 1;
    return USABILITY_USABLE;
}
