// Enemy 301, a high-HP enemy with all main stats at 1: magic attacks only.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"
#include "platform/plat.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00301 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 20, .maxHp = 880, .atk = 1, .def = 1, .mag = 1, .mnd = 1, .spd = 1, .acc = 92, .eva = 0,
               .exp = 4, .money = 4}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 160, .e2 = 70, .e3 = 100, .e4 = 100, .e5 = 100, .e6 = 50, .e7 = 240, .e8 = 200, .none = 100,
    .a10 = 10, .a11 = 10, .a12 = 10, .a13 = 10, .a14 = 10, .a15 = 10, .a16 = 10,
    .lowerAtk = 10, .lowerDef = 10, .lowerMag = 10, .lowerMnd = 10, .lowerSpd = 10, .lowerAcc = 10, .lowerEva = 10};

constexpr EnemyDropRow kDrops = {}; // no drops

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    Otherwise(Skill(11)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({12, 13}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00301 final : public CUnit {
public:
    CEnemy_00301(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
        breathAnim = 20120 + plat::Rand(48);
        shadowScale = 0.5;
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00301

std::unique_ptr<CUnit> MakeEnemy_00301(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00301::CEnemy_00301>(battle, slot, enemyId, variant);
}
