// Enemy 103, a helper of the first floors: its skill 1703 goes to an enemy 5011 or 102 when one stands by.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"
#include "platform/plat.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00103 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 3, .maxHp = 60, .atk = 88, .def = 40, .mag = 7, .mnd = 88, .spd = 114, .acc = 92, .eva = 1,
               .exp = 3, .money = 4}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 70, .e2 = 124, .e3 = 100, .e4 = 166, .e5 = 70, .e6 = 100, .e7 = 70, .e8 = 50, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 256, .a13 = 256, .a14 = 0, .a15 = 0, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 256, .lowerAcc = 256, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{545, 720}, {541, 360}, {29, 480}, {30, 120}, {5, 480}}};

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
constexpr EnemyBody kBody = {
    .tags = EnemyTags({4}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5, .buffs = kBuffs};

class CEnemy_00103 final : public CUnit {
public:
    CEnemy_00103(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
        breathAnim = 30090 + plat::Rand(30);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00103

std::unique_ptr<CUnit> MakeEnemy_00103(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00103::CEnemy_00103>(battle, slot, enemyId, variant);
}
