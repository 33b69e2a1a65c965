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

CUnit::CUnit() : animCounter(plat::Rand(999)) {}

CUnit::~CUnit() {
    if (sprite != 0) plat::DeleteImage(sprite);
    // A party unit's portraits are borrowed from its character record; an enemy's are its own.
    if (IsEnemySlot(slot)) {
        if (standS != 0) plat::DeleteImage(standS);
        if (trapez != 0) plat::DeleteImage(trapez);
    }
}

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
        return pattern - 4;
    case 10:
    case 11:
        keepOnly(kFirstEnemySlot, UNIT_SLOT_COUNT - 1);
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
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        end += weights[i];
        if (r < end) return i;
    }
    return -1;
}

void CUnit::LoadEnemyImages(int folder) {
    char path[64];
    std::snprintf(path, sizeof path, "Content/img%d/Enemy/%05d.png", folder, unitId);
    sprite = plat::LoadImage(path);
    std::snprintf(path, sizeof path, "Content/img%d/Enemy/%05dT.png", folder, unitId);
    trapez = plat::LoadImage(path);
    std::snprintf(path, sizeof path, "Content/img%d/Enemy/%05dS.png", folder, unitId);
    standS = plat::LoadImage(path);
}

int CUnit::GetBasicAttack() const {
    return stats[STAT_ATK] >= stats[STAT_MAG] ? SPELL_ATTACK : SPELL_MAGIC_ATTACK;
}

void CUnit::SetBaseStats(int level_, int maxHp, int atk, int mag, int def, int mnd, int spd, int acc, int eva, int exp,
                         int money) {
    level = level_;
    stats[STAT_MAX_HP] = maxHp;
    hp = maxHp;
    stats[STAT_ATK] = atk;
    stats[STAT_MAG] = mag;
    stats[STAT_DEF] = def;
    stats[STAT_MND] = mnd;
    stats[STAT_SPD] = spd;
    stats[STAT_ACC] = acc;
    stats[STAT_EVA] = eva;
    expReward = exp;
    moneyReward = money;
}

void CUnit::SetElementResists(int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int neutral) {
    const int values[9] = {e1, e2, e3, e4, e5, e6, e7, e8, neutral};
    for (int i = 0; i < 9; ++i)
        stats[STAT_ELEMENT_RESIST_FIRST + i] = values[i];
}

void CUnit::SetAilmentResists(int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
    const int values[7] = {a1, a2, a3, a4, a5, a6, a7};
    for (int i = 0; i < 7; ++i)
        stats[STAT_AILMENT_RESIST_FIRST + i] = values[i];
}

void CUnit::SetDebuffResists(int atk, int mag, int def, int mnd, int spd, int acc, int eva) {
    // The resistances follow the stat numbering (ATK, DEF, MAG, MND, ...), not the argument order.
    stats[STAT_DEBUFF_RESIST_FIRST + 0] = atk;
    stats[STAT_DEBUFF_RESIST_FIRST + 1] = def;
    stats[STAT_DEBUFF_RESIST_FIRST + 2] = mag;
    stats[STAT_DEBUFF_RESIST_FIRST + 3] = mnd;
    stats[STAT_DEBUFF_RESIST_FIRST + 4] = spd;
    stats[STAT_DEBUFF_RESIST_FIRST + 5] = acc;
    stats[STAT_DEBUFF_RESIST_FIRST + 6] = eva;
}

void CUnit::SetDrops(int item1, int rate1, int item2, int rate2, int item3, int rate3, int item4, int rate4, int item5,
                     int rate5, int item6, int rate6) {
    const UnitDrop values[6] = {{item1, rate1}, {item2, rate2}, {item3, rate3},
                                {item4, rate4}, {item5, rate5}, {item6, rate6}};
    for (int i = 0; i < 6; ++i)
        drops[i] = values[i];
}

CFriend::CFriend(CCharacter* record, CBattle* battle_, int slot_) {
    battle = battle_;
    if (battle) {
        system = battle->system;
        party = battle->party;
    }
    slot = slot_;
    if (!record) return;
    unitId = record->id;
    level = record->level;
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
    standS = record->portraits[PORTRAIT_STAND_S];
    standL = record->portraits[PORTRAIT_STAND_L];
    trapez = record->portraits[PORTRAIT_TRAPEZ];
}
