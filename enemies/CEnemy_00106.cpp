// Enemy 106: attacks, and skill 1564 on a third of its turns.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00106 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 6, .maxHp = 216, .atk = 162, .def = 107, .mag = 162, .mnd = 190, .spd = 54, .acc = 88, .eva = 0,
               .exp = 5, .money = 6}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 33, .e2 = 70, .e3 = 100, .e4 = 320, .e5 = 112, .e6 = 100, .e7 = 100, .e8 = 88, .none = 100,
    .a10 = 50, .a11 = 0, .a12 = 50, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 33, .lowerEva = 33};

constexpr EnemyDropRow kDrops = {.entries = {{559, 800}, {523, 640}, {13, 480}, {14, 120}, {43, 320}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(66)).Do(BasicAttack()),
    Otherwise(Skill(1564)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{140, {.value = 50}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({3, 13}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00106 final : public CUnit {
public:
    CEnemy_00106(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00106

std::unique_ptr<CUnit> MakeEnemy_00106(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00106::CEnemy_00106>(battle, slot, enemyId, variant);
}
