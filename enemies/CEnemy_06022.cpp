// Elite 6022: several actions a turn, never two basic attacks.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy06022 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 24, .maxHp = 15640, .atk = 624, .def = 950, .mag = 582, .mnd = 950, .spd = 153, .acc = 136, .eva = 12,
               .exp = 850, .money = 821}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 128, .e2 = 128, .e3 = 70, .e4 = 70, .e5 = 266, .e6 = 70, .e7 = 200, .e8 = 100, .none = 100,
    .a10 = 32, .a11 = 32, .a12 = 32, .a13 = 32, .a14 = 32, .a15 = 32, .a16 = 64,
    .lowerAtk = 32, .lowerDef = 32, .lowerMag = 32, .lowerMnd = 32, .lowerSpd = 32, .lowerAcc = 32, .lowerEva = 32};

constexpr EnemyDropRow kDrops = {.entries = {{801, 2400}, {511, 4000}, {512, 400}, {69, 1600}, {16, 800}, {80, 400}}};

// Each turn: a basic attack, then each skill when Rand(100) is below its number, then a closing attack
// when nothing was queued (so never two basic attacks in a turn).
constexpr ChanceSkill kSkills[] = {{1565, 50}, {1772, 25}, {1555, 50}, {1773, 50}};
constexpr int kClosingAttackAtMost = 0;
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_ELITE,
                             .tags = EnemyTags({2, 4, 5, 8, 11, 12, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5};

class CEnemy_06022 final : public CUnit {
public:
    CEnemy_06022(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideEliteTurn(*this, kSkills, kClosingAttackAtMost); }
};

} // namespace enemy06022

std::unique_ptr<CUnit> MakeEnemy_06022(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy06022::CEnemy_06022>(battle, slot, enemyId, variant);
}
