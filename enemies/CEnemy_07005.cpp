// Enemy 7005, the third boss: summons an enemy 7006 the first time its HP is at or below each of nine steps from
// 100 down to 4 % (so it opens the battle with one), else a rotation of six turns.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07005 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 10, .maxHp = 4966, .atk = 54, .def = 280, .mag = 234, .mnd = 94, .spd = 120, .acc = 108, .eva = 0,
               .exp = 138, .money = 192}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 64, .e3 = 100, .e4 = 48, .e5 = 177, .e6 = 76, .e7 = 254, .e8 = 76, .none = 100,
    .a10 = 66, .a11 = 0, .a12 = 0, .a13 = 33, .a14 = 132, .a15 = 33, .a16 = 0,
    .lowerAtk = 33, .lowerDef = 33, .lowerMag = 33, .lowerMnd = 33, .lowerSpd = 33, .lowerAcc = 33, .lowerEva = 33};

constexpr EnemyDropRow kDrops = {.entries = {{514, 2800}, {56, 4800}, {64, 2400}, {59, 1200}, {79, 600}}};

// Skill 1764: its impact summons one enemy 7006 (CBattle::SummonEnemy; nothing when no enemy slot is free).
constexpr EnemyAction kSummon = Skill(1764).At(Self());

// The turn rules in order: the first that holds decides. aiCounters[k] (k = 0..8): the summons at step k was used; only one step fires per
// turn, the highest one not yet used, so a large drop is worked off over the following turns.
constexpr EnemyRule kRules[] = {
    If(HpAtMost(100), CounterIs(0, 0)).Set(0, 1).Do(kSummon),
    If(HpAtMost(88), CounterIs(1, 0)).Set(1, 1).Do(kSummon),
    If(HpAtMost(76), CounterIs(2, 0)).Set(2, 1).Do(kSummon),
    If(HpAtMost(64), CounterIs(3, 0)).Set(3, 1).Do(kSummon),
    If(HpAtMost(52), CounterIs(4, 0)).Set(4, 1).Do(kSummon),
    If(HpAtMost(40), CounterIs(5, 0)).Set(5, 1).Do(kSummon),
    If(HpAtMost(28), CounterIs(6, 0)).Set(6, 1).Do(kSummon),
    If(HpAtMost(16), CounterIs(7, 0)).Set(7, 1).Do(kSummon),
    If(HpAtMost(4), CounterIs(8, 0)).Set(8, 1).Do(kSummon),
    If(TurnMod(6, 1)).Do(Skill(SPELL_MAGIC_ATTACK)),
    If(TurnMod(6, 2)).Do(Skill(1629).At(Self()).WithParam(36)),
    If(TurnMod(6, 3)).Do(Skill(1763).At(Pick(3))),
    If(TurnMod(6, 4)).Do(Skill(1606).WithParam(16)),
    If(TurnMod(6, 5)).Do(Skill(1758)),
    If(TurnMod(6, 0)).Do(Skill(1596)),
};
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_BOSS,
                             .tags = EnemyTags({11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};

class CEnemy_07005 final : public CUnit {
public:
    CEnemy_07005(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07005

std::unique_ptr<CUnit> MakeEnemy_07005(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07005::CEnemy_07005>(battle, slot, enemyId, variant);
}
