// Enemy 104, a caster of the first floors: skill 1544 on two turns in three, else 1704.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00104 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 4, .maxHp = 64, .atk = 66, .def = 24, .mag = 128, .mnd = 136, .spd = 88, .acc = 92, .eva = 4,
               .exp = 3, .money = 8}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 32, .e2 = 32, .e3 = 200, .e4 = 256, .e5 = 124, .e6 = 148, .e7 = 70, .e8 = 70, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 99, .a13 = 19, .a14 = 0, .a15 = 99, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 99, .lowerAcc = 0, .lowerEva = 99};

constexpr EnemyDropRow kDrops = {.entries = {{506, 640}, {523, 480}, {61, 400}, {3, 80}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(66)).Do(Skill(1544)),
    Otherwise(Skill(1704)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{151, {.value = 200}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({3, 5}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00104 final : public CUnit {
public:
    CEnemy_00104(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00104

std::unique_ptr<CUnit> MakeEnemy_00104(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00104::CEnemy_00104>(battle, slot, enemyId, variant);
}
