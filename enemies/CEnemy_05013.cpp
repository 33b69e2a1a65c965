// Enemy 5013, the form enemy 109 turns into: attacks and skills 1709, 1710.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05013 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 14, .maxHp = 886, .atk = 305, .def = 440, .mag = 67, .mnd = 160, .spd = 164, .acc = 128, .eva = 8,
               .exp = 132, .money = 128}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 128, .e3 = 156, .e4 = 156, .e5 = 100, .e6 = 50, .e7 = 256, .e8 = 100, .none = 100,
    .a10 = 72, .a11 = 24, .a12 = 24, .a13 = 24, .a14 = 172, .a15 = 24, .a16 = 72,
    .lowerAtk = 0, .lowerDef = 48, .lowerMag = 0, .lowerMnd = 48, .lowerSpd = 0, .lowerAcc = 48, .lowerEva = 48};

constexpr EnemyDropRow kDrops = {.entries = {{801, 400}, {514, 800}, {30, 1200}, {75, 480}, {45, 2400}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(33)).Do(BasicAttack()),
    If(Roll(66)).Do(Skill(1709)),
    Otherwise(Skill(1710)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({0, 12}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_05013 final : public CUnit {
public:
    CEnemy_05013(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05013

std::unique_ptr<CUnit> MakeEnemy_05013(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05013::CEnemy_05013>(battle, slot, enemyId, variant);
}
