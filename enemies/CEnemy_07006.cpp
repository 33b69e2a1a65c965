// Enemy 7006, the companion that boss 7005 summons: skill 1765 every turn.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07006 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 7, .maxHp = 770, .atk = 399, .def = 20, .mag = 399, .mnd = 201, .spd = 44, .acc = 88, .eva = 4,
               .exp = 0, .money = 0}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 66, .e3 = 66, .e4 = 166, .e5 = 166, .e6 = 266, .e7 = 166, .e8 = 66, .none = 100,
    .a10 = 66, .a11 = 66, .a12 = 66, .a13 = 66, .a14 = 66, .a15 = 0, .a16 = 66,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 33, .lowerMnd = 33, .lowerSpd = 0, .lowerAcc = 166, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {}; // no drops

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    Otherwise(Skill(1765)),
};
// clang-format on

// A summons, not a boss.
constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_NORMAL,
                             .tags = EnemyTags({11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};

class CEnemy_07006 final : public CUnit {
public:
    CEnemy_07006(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07006

std::unique_ptr<CUnit> MakeEnemy_07006(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07006::CEnemy_07006>(battle, slot, enemyId, variant);
}
