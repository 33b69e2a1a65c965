// Enemy 202, of dungeon 2: skill 1772 on odd turns, attacks on even ones.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00202 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 16, .maxHp = 158, .atk = 39, .def = 93, .mag = 157, .mnd = 391, .spd = 165, .acc = 108, .eva = 8,
               .exp = 11, .money = 25}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 120, .e3 = 100, .e4 = 100, .e5 = 120, .e6 = 60, .e7 = 200, .e8 = 80, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 77, .a14 = 77, .a15 = 77, .a16 = 0,
    .lowerAtk = 24, .lowerDef = 36, .lowerMag = 0, .lowerMnd = 24, .lowerSpd = 36, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{529, 770}, {549, 700}, {67, 360}, {57, 320}, {83, 12}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnOdd()).Do(Skill(1772)),
    Otherwise(BasicAttack()),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{157, {.value = 100}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({2, 8}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00202 final : public CUnit {
public:
    CEnemy_00202(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00202

std::unique_ptr<CUnit> MakeEnemy_00202(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00202::CEnemy_00202>(battle, slot, enemyId, variant);
}
