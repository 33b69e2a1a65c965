// Elite 6013: up to seven actions a turn.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy06013 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 16, .maxHp = 9268, .atk = 419, .def = 93, .mag = 419, .mnd = 375, .spd = 82, .acc = 128, .eva = 0,
               .exp = 448, .money = 512}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 66, .e2 = 50, .e3 = 100, .e4 = 240, .e5 = 100, .e6 = 120, .e7 = 88, .e8 = 116, .none = 100,
    .a10 = 32, .a11 = 32, .a12 = 32, .a13 = 32, .a14 = 32, .a15 = 32, .a16 = 128,
    .lowerAtk = 32, .lowerDef = 32, .lowerMag = 32, .lowerMnd = 32, .lowerSpd = 32, .lowerAcc = 32, .lowerEva = 32};

constexpr EnemyDropRow kDrops = {.entries = {{801, 2400}, {511, 2400}, {10, 1200}, {15, 800}, {78, 200}}};

// Each turn: a basic attack, then each skill when Rand(100) is below its number, then a closing attack
// when at most one action was queued.
constexpr ChanceSkill kSkills[] = {{1585, 70}, {1743, 60}, {1564, 40}, {1742, 30}, {1524, 20}, {1711, 5}};
constexpr int kClosingAttackAtMost = 1;
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_ELITE,
                             .tags = EnemyTags({1, 3, 4, 6, 8, 11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5};

class CEnemy_06013 final : public CUnit {
public:
    CEnemy_06013(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideEliteTurn(*this, kSkills, kClosingAttackAtMost); }
};

} // namespace enemy06013

std::unique_ptr<CUnit> MakeEnemy_06013(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy06013::CEnemy_06013>(battle, slot, enemyId, variant);
}
