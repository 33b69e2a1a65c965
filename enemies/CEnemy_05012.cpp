// Enemy 5012, a special enemy of random encounters: the turn rules of enemy 103.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05012 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 12, .maxHp = 468, .atk = 176, .def = 128, .mag = 19, .mnd = 256, .spd = 178, .acc = 108, .eva = 16,
               .exp = 74, .money = 196}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 70, .e2 = 124, .e3 = 100, .e4 = 166, .e5 = 70, .e6 = 100, .e7 = 70, .e8 = 50, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 256, .a13 = 256, .a14 = 0, .a15 = 0, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 256, .lowerAcc = 256, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{801, 400}, {514, 1600}, {61, 2400}, {2, 800}, {76, 400}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(EnemyPresent(5011)).Do(Skill(1703).At(EnemyOfId(5011))),
    If(EnemyPresent(102)).Do(Skill(1703).At(EnemyOfId(102))),
    If(Roll(60)).Do(BasicAttack()),
    If(Roll(80)).Do(Skill(1584)),
    Otherwise(Skill(1703)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{161, {.value = 1}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({4, 11}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_05012 final : public CUnit {
public:
    CEnemy_05012(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05012

std::unique_ptr<CUnit> MakeEnemy_05012(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05012::CEnemy_05012>(battle, slot, enemyId, variant);
}
