// Enemy 109: takes an enemy 105 out on its second turn (1751), and then becomes enemy 5013 over turns 5..7.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00109 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 9, .maxHp = 333, .atk = 255, .def = 168, .mag = 18, .mnd = 202, .spd = 141, .acc = 106, .eva = 8,
               .exp = 7, .money = 18}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 128, .e2 = 128, .e3 = 64, .e4 = 100, .e5 = 100, .e6 = 48, .e7 = 128, .e8 = 128, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 66, .a13 = 0, .a14 = 88, .a15 = 0, .a16 = 0,
    .lowerAtk = 6, .lowerDef = 6, .lowerMag = 6, .lowerMnd = 6, .lowerSpd = 6, .lowerAcc = 6, .lowerEva = 6};

constexpr EnemyDropRow kDrops = {.entries = {{541, 1280}, {18, 560}, {14, 200}, {68, 100}}};

// aiCounters[90]: 1 once skill 1751 was used on an enemy 105.
constexpr int kUsed1751 = 90;

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnIs(2), EnemyPresent(105)).Set(kUsed1751, 1).Do(Skill(1751).At(EnemyOfId(105))),
    If(TurnIs(5), CounterIs(kUsed1751, 1)).Do(Skill(1752).At(Self())),
    If(TurnIs(6), CounterIs(kUsed1751, 1)).Do(Skill(1753).At(Self())),
    If(TurnIs(7), CounterIs(kUsed1751, 1)).Do(Skill(1754).At(Self())),
    If(Roll(50)).Do(BasicAttack()),
    If(Roll(80)).Do(Skill(1743)),
    Otherwise(Skill(1742)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{154, {.value = 200}}, {160, {.value = 1}}};
constexpr EnemyBody kBody = {
    .tags = EnemyTags({4}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5, .buffs = kBuffs};

class CEnemy_00109 final : public CUnit {
public:
    CEnemy_00109(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00109

std::unique_ptr<CUnit> MakeEnemy_00109(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00109::CEnemy_00109>(battle, slot, enemyId, variant);
}
