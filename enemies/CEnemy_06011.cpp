// Elite 6011: up to five actions a turn.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy06011 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 8, .maxHp = 3322, .atk = 197, .def = 136, .mag = 138, .mnd = 241, .spd = 60, .acc = 128, .eva = 0,
               .exp = 92, .money = 142}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 66, .e2 = 88, .e3 = 116, .e4 = 200, .e5 = 100, .e6 = 100, .e7 = 100, .e8 = 100, .none = 100,
    .a10 = 32, .a11 = 16, .a12 = 80, .a13 = 50, .a14 = 16, .a15 = 32, .a16 = 0,
    .lowerAtk = 12, .lowerDef = 0, .lowerMag = 12, .lowerMnd = 0, .lowerSpd = 60, .lowerAcc = 72, .lowerEva = 48};

constexpr EnemyDropRow kDrops = {.entries = {{801, 2400}, {511, 1200}, {523, 6400}, {53, 1440}, {28, 720}}};

// Each turn: a basic attack, then each skill when Rand(100) is below its number, then a closing attack
// when at most one action was queued.
constexpr ChanceSkill kSkills[] = {{1703, 66}, {1704, 66}, {1749, 24}, {1564, 24}};
constexpr int kClosingAttackAtMost = 1;
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_ELITE,
                             .tags = EnemyTags({0, 1, 3, 4, 5, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5};

class CEnemy_06011 final : public CUnit {
public:
    CEnemy_06011(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideEliteTurn(*this, kSkills, kClosingAttackAtMost); }
};

} // namespace enemy06011

std::unique_ptr<CUnit> MakeEnemy_06011(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy06011::CEnemy_06011>(battle, slot, enemyId, variant);
}
