// Enemy 203, a caster of dungeon 2: skills 1555, 1545, 1565 in turn.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00203 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 18, .maxHp = 946, .atk = 44, .def = 18, .mag = 1198, .mnd = 2892, .spd = 46, .acc = 72, .eva = 0,
               .exp = 23, .money = 21}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 144, .e2 = 144, .e3 = 100, .e4 = 80, .e5 = 200, .e6 = 100, .e7 = 128, .e8 = 50, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 120, .a15 = 0, .a16 = 0,
    .lowerAtk = 32, .lowerDef = 32, .lowerMag = 32, .lowerMnd = 0, .lowerSpd = 32, .lowerAcc = 32, .lowerEva = 32};

constexpr EnemyDropRow kDrops = {.entries = {{506, 960}, {562, 640}, {25, 480}, {70, 320}, {27, 160}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnMod(3, 1)).Do(Skill(1555)),
    If(TurnMod(3, 2)).Do(Skill(1545)),
    Otherwise(Skill(1565)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{174, {.value = 0, .turns = 20, .aux = 6}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({2, 5}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00203 final : public CUnit {
public:
    CEnemy_00203(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00203

std::unique_ptr<CUnit> MakeEnemy_00203(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00203::CEnemy_00203>(battle, slot, enemyId, variant);
}
