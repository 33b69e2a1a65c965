// Enemy 102, a shelled enemy of the first floors: attacks, and defends on a fifth of its turns.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00102 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 2, .maxHp = 40, .atk = 102, .def = 128, .mag = 12, .mnd = 12, .spd = 32, .acc = 88, .eva = 0,
               .exp = 2, .money = 3}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 50, .e2 = 70, .e3 = 70, .e4 = 200, .e5 = 100, .e6 = 70, .e7 = 100, .e8 = 200, .none = 100,
    .a10 = 66, .a11 = 66, .a12 = 0, .a13 = 0, .a14 = 66, .a15 = 66, .a16 = 0,
    .lowerAtk = 66, .lowerDef = 0, .lowerMag = 66, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 66, .lowerEva = 66};

constexpr EnemyDropRow kDrops = {.entries = {{539, 640}, {545, 400}, {25, 480}, {26, 120}, {62, 240}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(80)).Do(BasicAttack()),
    Otherwise(Defend()),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({1, 3}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00102 final : public CUnit {
public:
    CEnemy_00102(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
        breathAnim = 24090;
        swayAnim = 48360;
        shadowScale = 0.66;
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00102

std::unique_ptr<CUnit> MakeEnemy_00102(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00102::CEnemy_00102>(battle, slot, enemyId, variant);
}
