// Enemy 107: turns into enemy 112 on its third turn (skill 1769); otherwise attacks and skills 1585, 1593.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00107 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 7, .maxHp = 343, .atk = 124, .def = 110, .mag = 124, .mnd = 16, .spd = 62, .acc = 96, .eva = 0,
               .exp = 8, .money = 5}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 70, .e4 = 100, .e5 = 200, .e6 = 48, .e7 = 240, .e8 = 84, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 64, .a15 = 0, .a16 = 32,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 64, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{557, 240}, {529, 720}, {65, 320}, {64, 88}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnIs(3)).Do(Skill(1769).At(Self())),
    If(Roll(25)).Do(Skill(10)),
    If(Roll(50)).Do(Skill(11)),
    If(Roll(75)).Do(Skill(1585)),
    Otherwise(Skill(1593)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{160, {.value = 1}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({1, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00107 final : public CUnit {
public:
    CEnemy_00107(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00107

std::unique_ptr<CUnit> MakeEnemy_00107(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00107::CEnemy_00107>(battle, slot, enemyId, variant);
}
