// Enemy 7003, the second boss: a fixed rotation of eight turns. Its second form (variant 2) mirrors character 2.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "system/SafeMath.h"

#include <cstdint>

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07003 {

using namespace enemyai;

constexpr int kMirrorVariant = 2;
constexpr int kMirroredCharacter = 2;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach). The mirror row
// (variant 2) comes first in the table and is computed, so only the row of every other variant from 1 up is here.
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 7, .maxHp = 2840, .atk = 184, .def = 84, .mag = 36, .mnd = 152, .spd = 134, .acc = 96, .eva = 0,
               .exp = 77, .money = 118}},
};

constexpr EnemyResistRow kMirrorResists = {
    .e1 = 100, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 100, .e6 = 50, .e7 = 254, .e8 = 100, .none = 100,
    .a10 = 66, .a11 = 0, .a12 = 0, .a13 = 22, .a14 = 132, .a15 = 22, .a16 = 0,
    .lowerAtk = 22, .lowerDef = 22, .lowerMag = 22, .lowerMnd = 22, .lowerSpd = 0, .lowerAcc = 22, .lowerEva = 22};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 177, .e6 = 64, .e7 = 254, .e8 = 100, .none = 100,
    .a10 = 66, .a11 = 0, .a12 = 0, .a13 = 22, .a14 = 132, .a15 = 22, .a16 = 0,
    .lowerAtk = 22, .lowerDef = 22, .lowerMag = 22, .lowerMnd = 22, .lowerSpd = 0, .lowerAcc = 22, .lowerEva = 22};

constexpr EnemyDropRow kDrops = {.entries = {{514, 2400}, {65, 4800}, {45, 2400}, {69, 1200}, {27, 600}}};

// The turn rules: the rotation on t mod 8 covers every turn.
constexpr EnemyRule kRules[] = {
    If(TurnMod(8, 1)).Do(Skill(1763).At(Pick(3))),
    If(TurnMod(8, 2)).Do(Skill(1507)),
    If(TurnMod(8, 3)).Do(Skill(1517)),
    If(TurnMod(8, 4)).Do(Skill(1527)),
    If(TurnMod(8, 5)).Do(Skill(1763).At(Pick(3))),
    If(TurnMod(8, 6)).Do(Skill(1505)),
    If(TurnMod(8, 7)).Do(Skill(1515)),
    If(TurnMod(8, 0)).Do(Skill(1525)),
};
// clang-format on

// The second form's stats from character 2's level L and computed stats, every step a truncating integer division:
// level L + 3, HP from its ATK, ATK and MAG from its HP with DEF or MND, DEF and MND from its ATK and MAG, SPD from
// its SPD; ACC 96, EVA 0; experience 4 L and money 5 L. The stats are written in 64 bits, as the character's are:
// a strong character's go past what an int holds, and a step past the 64-bit range stops at its end.
void SetMirrorStats(CUnit& unit, int level, const int64_t (&s)[CHARACTER_STAT_COUNT]) {
    unit.SetBaseStats({.level = level + 3,
                       .maxHp = 0,
                       .atk = 0,
                       .def = 0,
                       .mag = 0,
                       .mnd = 0,
                       .spd = 0,
                       .acc = 96,
                       .eva = 0,
                       .exp = 4 * level,
                       .money = 5 * level});
    unit.stats[STAT_MAX_HP] = MulDivSaturate64(MulDivSaturate64(s[STAT_ATK], 4, 10), 480, 100);
    unit.hp = unit.stats[STAT_MAX_HP];
    unit.stats[STAT_ATK] = MulDivSaturate64(s[STAT_MAX_HP] / 5 + s[STAT_DEF] / 2, 76, 100);
    unit.stats[STAT_DEF] = MulDivSaturate64(s[STAT_ATK], 120, 100);
    unit.stats[STAT_MAG] = MulDivSaturate64(s[STAT_MAX_HP] / 5 + s[STAT_MND] / 2, 76, 100);
    unit.stats[STAT_MND] = MulDivSaturate64(s[STAT_MAG], 120, 100);
    unit.stats[STAT_SPD] = MulDivSaturate64(s[STAT_SPD], 88, 100);
}

// The mirror form takes no row: its stats are computed from the mirrored character after the rest is set.
constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_BOSS,
                             .tags = EnemyTags({11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};
constexpr EnemyBody kMirrorBody = {.unitClass = UNIT_CLASS_BOSS,
                                   .tags = EnemyTags({11, 12}),
                                   .resists = kMirrorResists,
                                   .drops = kDrops,
                                   .silhouette = 0.0};

class CEnemy_07003 final : public CUnit {
public:
    CEnemy_07003(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, variant == kMirrorVariant ? kMirrorBody : kBody);
        // Without a party (never in the game) the unit keeps its base values, as without a matching row.
        if (variant == kMirrorVariant)
            if (const CCharacter* mirrored = party ? party->characters[kMirroredCharacter].get() : nullptr)
                SetMirrorStats(*this, mirrored->level, mirrored->stats);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07003

std::unique_ptr<CUnit> MakeEnemy_07003(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07003::CEnemy_07003>(battle, slot, enemyId, variant);
}
