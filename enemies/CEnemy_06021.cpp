// Elite 6021: several actions a turn, never two basic attacks.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy06021 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 21, .maxHp = 12075, .atk = 567, .def = 263, .mag = 567, .mnd = 1317, .spd = 120, .acc = 128, .eva = 0,
               .exp = 606, .money = 622}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 80, .e4 = 100, .e5 = 224, .e6 = 100, .e7 = 164, .e8 = 70, .none = 100,
    .a10 = 32, .a11 = 32, .a12 = 32, .a13 = 32, .a14 = 32, .a15 = 32, .a16 = 128,
    .lowerAtk = 32, .lowerDef = 32, .lowerMag = 32, .lowerMnd = 32, .lowerSpd = 32, .lowerAcc = 32, .lowerEva = 32};

constexpr EnemyDropRow kDrops = {.entries = {{801, 2400}, {511, 3200}, {67, 2000}, {19, 800}, {88, 200}}};

// Each turn: a basic attack, then each skill when Rand(100) is below its number, then a closing attack
// when nothing was queued (so never two basic attacks in a turn).
constexpr ChanceSkill kSkills[] = {{1565, 40}, {1772, 20}, {1555, 40}, {1545, 60}};
constexpr int kClosingAttackAtMost = 0;
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_ELITE,
                             .tags = EnemyTags({2, 5, 8, 11, 12, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5};

class CEnemy_06021 final : public CUnit {
public:
    CEnemy_06021(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideEliteTurn(*this, kSkills, kClosingAttackAtMost); }
};

} // namespace enemy06021

std::unique_ptr<CUnit> MakeEnemy_06021(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy06021::CEnemy_06021>(battle, slot, enemyId, variant);
}
