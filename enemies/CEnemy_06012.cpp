// Elite 6012: up to six actions a turn.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy06012 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 12, .maxHp = 5709, .atk = 294, .def = 169, .mag = 264, .mnd = 338, .spd = 71, .acc = 112, .eva = 0,
               .exp = 226, .money = 302}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 66, .e2 = 80, .e3 = 116, .e4 = 200, .e5 = 120, .e6 = 90, .e7 = 128, .e8 = 90, .none = 100,
    .a10 = 24, .a11 = 0, .a12 = 72, .a13 = 60, .a14 = 20, .a15 = 20, .a16 = 10,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 12, .lowerSpd = 64, .lowerAcc = 50, .lowerEva = 24};

constexpr EnemyDropRow kDrops = {.entries = {{801, 2400}, {511, 1800}, {557, 8000}, {54, 1600}, {20, 800}}};

// Each turn: a basic attack, then each skill when Rand(100) is below its number, then a closing attack
// when at most one action was queued.
constexpr ChanceSkill kSkills[] = {{1704, 80}, {1593, 60}, {1581, 40}, {1749, 30}, {1564, 30}};
constexpr int kClosingAttackAtMost = 1;
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_ELITE,
                             .tags = EnemyTags({0, 1, 3, 4, 5, 12, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5};

class CEnemy_06012 final : public CUnit {
public:
    CEnemy_06012(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideEliteTurn(*this, kSkills, kClosingAttackAtMost); }
};

} // namespace enemy06012

std::unique_ptr<CUnit> MakeEnemy_06012(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy06012::CEnemy_06012>(battle, slot, enemyId, variant);
}
