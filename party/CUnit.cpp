// The battle unit base class (defaults, image ownership, target lottery, enemy setters) and the party member's unit.
#include "party/CUnit.h"

#include "battle/CBattle.h"
#include "platform/plat.h"

#include <cstdio>

namespace {

constexpr int kFrontSlots = 4;
constexpr int kFirstEnemySlot = 12;
constexpr int kMaxTickets = 10000;
// A unit holding this buff draws enemy attacks four times as often.
constexpr int kBuffDecoy = 413;

bool IsEnemySlot(int slot) {
    return slot >= kFirstEnemySlot && slot < UNIT_SLOT_COUNT;
}

} // namespace

// A random start keeps units created together from all counting in step.
CUnit::CUnit() : animCounter(plat::Rand(999)) {}

// Ownership is decided by the slot, so the slot must still be the unit's own when it is deleted.
// The sprite is freed for either side.
CUnit::~CUnit() {
    if (sprite != 0) plat::DeleteImage(sprite);
    // A party unit's portraits are borrowed from its character record; an enemy's are its own.
    if (IsEnemySlot(slot)) {
        if (standS != 0) plat::DeleteImage(standS);
        if (trapez != 0) plat::DeleteImage(trapez);
    }
}

// Runs a weighted lottery over the occupied slots: a unit weighs 3, or 12 with the decoy buff, and
// the pattern then removes or scales weights. Patterns 3 to 7 can name a slot without drawing. A
// pattern not listed draws from both sides with the plain weights.
int CUnit::PickTarget(int pattern) {
    int weights[UNIT_SLOT_COUNT] = {};
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (!battle || !battle->units[i]) continue;
        weights[i] = 3;
        if (battle->GetBuff(i, kBuffDecoy) >= 1) weights[i] *= 4;
    }

    const auto keepOnly = [&weights](int first, int last) {
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i)
            if (i < first || i > last) weights[i] = 0;
    };
    switch (pattern) {
    case 0:
    case 1:
    case 2: {
        // Factors per front slot: pattern 0 favours the first slot, 1 is even, 2 favours the last.
        // With four plain units, pattern 0 gives weights 180, 90, 30 and 9, so slot 0 is drawn 180
        // times in 309.
        static constexpr int kFactors[3][kFrontSlots] = {{60, 30, 10, 3}, {20, 20, 20, 20}, {10, 20, 30, 40}};
        keepOnly(0, kFrontSlots - 1);
        for (int i = 0; i < kFrontSlots; ++i)
            weights[i] *= kFactors[pattern][i];
        break;
    }
    case 3:
        for (int i = 0; i < kFrontSlots; ++i)
            if (battle && battle->units[i]) return i;
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        // Patterns 4 to 7 name slots 0 to 3 directly. Occupancy is not checked here, so the caller
        // must be ready for an empty slot.
        return pattern - 4;
    case 10:
    case 11:
        keepOnly(kFirstEnemySlot, UNIT_SLOT_COUNT - 1);
        // Pattern 11 leaves the unit's own weight unscaled, making itself an unlikely target but
        // still a possible one. Among three plain enemies the weights are 60, 60 and 3; alone, it
        // picks itself.
        for (int i = kFirstEnemySlot; i < UNIT_SLOT_COUNT; ++i)
            if (pattern == 10 || i != slot) weights[i] *= 20;
        break;
    default:
        break;
    }

    int total = 0;
    for (int w : weights)
        total += w;
    if (total > kMaxTickets) total = kMaxTickets;
    const int r = plat::Rand(total - 1);
    if (total <= 0) return -1;
    int end = 0;
    // Walks the running sum until it passes the ticket: with weights 180, 90, 30 and 9, ticket 200
    // is past 180 but below 270, so slot 1 wins. An empty slot adds nothing and cannot be chosen.
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        end += weights[i];
        if (r < end) return i;
    }
    return -1;
}

// Needs unitId to be set first, as it forms the file name: unit 42 in folder 1 loads
// Content/img1/Enemy/00042.png, then the T and S variants. Handles are overwritten without being
// freed, so call it once per unit.
void CUnit::LoadEnemyImages(int folder) {
    char path[64];
    std::snprintf(path, sizeof path, "Content/img%d/Enemy/%05d.png", folder, unitId);
    sprite = plat::LoadImage(path);
    std::snprintf(path, sizeof path, "Content/img%d/Enemy/%05dT.png", folder, unitId);
    trapez = plat::LoadImage(path);
    std::snprintf(path, sizeof path, "Content/img%d/Enemy/%05dS.png", folder, unitId);
    standS = plat::LoadImage(path);
}

// A tie between ATK and MAG goes to the physical attack.
int CUnit::GetBasicAttack() const {
    return stats[STAT_ATK] >= stats[STAT_MAG] ? SPELL_ATTACK : SPELL_MAGIC_ATTACK;
}

void CUnit::SetBaseStats(const EnemyStatsRow& row) {
    level = row.level;
    stats[STAT_MAX_HP] = row.maxHp;
    hp = row.maxHp;
    stats[STAT_ATK] = row.atk;
    stats[STAT_DEF] = row.def;
    stats[STAT_MAG] = row.mag;
    stats[STAT_MND] = row.mnd;
    stats[STAT_SPD] = row.spd;
    stats[STAT_ACC] = row.acc;
    stats[STAT_EVA] = row.eva;
    expReward = row.exp;
    moneyReward = row.money;
}

// The resistance row is stats 10..32 in order.
static_assert(STAT_NEUTRAL_RESIST == STAT_ELEMENT_RESIST_FIRST + 8 &&
              STAT_AILMENT_RESIST_FIRST == STAT_ELEMENT_RESIST_FIRST + 9 &&
              STAT_DEBUFF_RESIST_FIRST == STAT_ELEMENT_RESIST_FIRST + 16 && STAT_COUNT == STAT_DEBUFF_RESIST_FIRST + 7);

void CUnit::SetResists(const EnemyResistRow& row) {
    // Position decides the stat: entry 0 is stat 10, entry 8 (no element) stat 18, entry 16
    // (lowered ATK) stat 26. A swapped pair would compile and silently exchange two resistances.
    const int values[STAT_COUNT - STAT_ELEMENT_RESIST_FIRST] = {
        row.e1,       row.e2,       row.e3,       row.e4,       row.e5,       row.e6,       row.e7,      row.e8,
        row.none,     row.a10,      row.a11,      row.a12,      row.a13,      row.a14,      row.a15,     row.a16,
        row.lowerAtk, row.lowerDef, row.lowerMag, row.lowerMnd, row.lowerSpd, row.lowerAcc, row.lowerEva};
    for (int i = 0; i < STAT_COUNT - STAT_ELEMENT_RESIST_FIRST; ++i)
        stats[STAT_ELEMENT_RESIST_FIRST + i] = values[i];
}

void CUnit::SetDrops(const EnemyDropRow& row) {
    // All six entries are copied, so those left out of the row clear any earlier drops.
    for (int i = 0; i < 6; ++i)
        drops[i] = row.entries[i];
}

CFriend::CFriend(CCharacter* record, CBattle* battle_, int slot_) {
    battle = battle_;
    if (battle) {
        system = battle->system;
        party = battle->party;
    }
    // Set before the null check, so a unit without a record still knows its slot; its other values
    // stay at the class defaults.
    slot = slot_;
    if (!record) return;
    unitId = record->id;
    level = record->level;
    // The unit keeps pointers to the names, so the strings must outlive it. The numbers below are
    // copies, and changing them in battle does not touch the record.
    fullName = record->fullName;
    name = record->name;
    hp = record->hp;
    mp = record->mp;
    tp = record->tp;
    hpRegen = record->hpRegen;
    mpRegen = record->mpRegen;
    for (int i = 0; i < CHARACTER_STAT_COUNT; ++i)
        stats[i] = record->stats[i];
    // A character has one resistance to stat lowering, which covers all seven.
    for (int i = STAT_DEBUFF_RESIST_FIRST; i < STAT_COUNT; ++i)
        stats[i] = record->stats[STAT_DEBUFF_RESIST_FIRST];
    // These are the record's own image handles. They survive the unit only because a party slot
    // lies below 12, where the destructor leaves portraits alone.
    standS = record->portraits[PORTRAIT_STAND_S];
    standL = record->portraits[PORTRAIT_STAND_L];
    trapez = record->portraits[PORTRAIT_TRAPEZ];
}
