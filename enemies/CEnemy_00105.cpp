// Enemy 105: skill 1749 early in the battle (less likely each turn), then attacks and skill 1544.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00105 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 5, .maxHp = 136, .atk = 116, .def = 104, .mag = 120, .mnd = 130, .spd = 84, .acc = 92, .eva = 2,
               .exp = 4, .money = 6}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 128, .e4 = 128, .e5 = 128, .e6 = 54, .e7 = 174, .e8 = 100, .none = 100,
    .a10 = 72, .a11 = 24, .a12 = 24, .a13 = 24, .a14 = 0, .a15 = 24, .a16 = 24,
    .lowerAtk = 12, .lowerDef = 12, .lowerMag = 12, .lowerMnd = 12, .lowerSpd = 12, .lowerAcc = 24, .lowerEva = 24};

constexpr EnemyDropRow kDrops = {.entries = {{533, 720}, {501, 480}, {9, 480}, {63, 320}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(RollAtLeastTurnTimes(1, 20)).Do(Skill(1749)),
    If(Roll(50)).Do(BasicAttack()),
    Otherwise(Skill(1544)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({0}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00105 final : public CUnit {
public:
    CEnemy_00105(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    // A second roll r2 follows r on every turn.
    void DecideAction() override { DecideByRules(*this, kRules, {.rolls = 2}); }
};

} // namespace enemy00105

std::unique_ptr<CUnit> MakeEnemy_00105(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00105::CEnemy_00105>(battle, slot, enemyId, variant);
}
