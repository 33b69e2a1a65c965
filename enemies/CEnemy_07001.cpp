// Enemy 7001, the first boss: one action each when its HP first falls to 75, 50 and 25 %, else a rotation of eight
// turns whose strongest steps follow its HP.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07001 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 3, .maxHp = 2199, .atk = 119, .def = 99, .mag = 69, .mnd = 9, .spd = 119, .acc = 99, .eva = 0,
               .exp = 39, .money = 39}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 59, .e2 = 339, .e3 = 169, .e4 = 169, .e5 = 139, .e6 = 139, .e7 = 69, .e8 = 79, .none = 100,
    .a10 = 9, .a11 = 39, .a12 = 99, .a13 = 39, .a14 = 9, .a15 = 99, .a16 = 9,
    .lowerAtk = 9, .lowerDef = 9, .lowerMag = 9, .lowerMnd = 9, .lowerSpd = 199, .lowerAcc = 9, .lowerEva = 9};

constexpr EnemyDropRow kDrops = {.entries = {{514, 2000}, {39, 4800}, {30, 2400}, {11, 1200}, {80, 600}}};

// aiCounters[0..2]: the 75, 50 and 25 % actions were used.
constexpr int kUsed75 = 0;
constexpr int kUsed50 = 1;
constexpr int kUsed25 = 2;

// The turn rules in order, the first that holds decides; the rotation on t mod 8 covers every turn.
constexpr EnemyRule kRules[] = {
    If(HpAtMost(75), CounterIs(kUsed75, 0)).Set(kUsed75, 1).Do(Skill(183)),
    If(HpAtMost(50), CounterIs(kUsed50, 0)).Set(kUsed50, 1).Do(Skill(185).At(Self())),
    If(HpAtMost(25), CounterIs(kUsed25, 0)).Set(kUsed25, 1).Do(Skill(184)),
    If(TurnMod(8, 1)).Do(Skill(181)),
    If(TurnMod(8, 2)).Do(Skill(SPELL_ATTACK)),
    If(TurnMod(8, 3)).Do(Skill(1762)),
    If(TurnMod(8, 4), HpAtMost(75)).Do(Skill(183)),
    If(TurnMod(8, 4)).Do(Skill(181)),
    If(TurnMod(8, 5)).Do(Skill(181)),
    If(TurnMod(8, 6)).Do(Skill(SPELL_ATTACK)),
    If(TurnMod(8, 7)).Do(Skill(1762)),
    If(TurnMod(8, 0), HpAtMost(25)).Do(Skill(184)),
    If(TurnMod(8, 0), HpAtMost(75)).Do(Skill(183)),
    If(TurnMod(8, 0)).Do(Skill(181)),
};
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_BOSS,
                             .tags = EnemyTags({5, 12, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};

class CEnemy_07001 final : public CUnit {
public:
    CEnemy_07001(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07001

std::unique_ptr<CUnit> MakeEnemy_07001(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07001::CEnemy_07001>(battle, slot, enemyId, variant);
}
