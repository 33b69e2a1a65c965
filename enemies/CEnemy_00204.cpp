// Enemy 204, a caster of dungeon 2: magic and skills 1545, 1565 until its fourth turn's 1755, magic attacks after it.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00204 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 20, .maxHp = 406, .atk = 33, .def = 330, .mag = 565, .mnd = 1032, .spd = 124, .acc = 92, .eva = 0,
               .exp = 19, .money = 35}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 70, .e4 = 70, .e5 = 100, .e6 = 100, .e7 = 100, .e8 = 50, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 64, .a15 = 64, .a16 = 32,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 32, .lowerMnd = 96, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{501, 960}, {525, 800}, {69, 480}, {45, 320}, {91, 12}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnIs(4)).Do(Skill(1755).At(Self())),
    If(TurnBelow(4), Roll(20)).Do(Skill(11)),
    If(TurnBelow(4), Roll(80)).Do(Skill(1545)),
    If(TurnBelow(4)).Do(Skill(1565)),
    Otherwise(Skill(11)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{74, {.value = 1, .turns = 4}}, {132, {.value = 50}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({8, 11}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00204 final : public CUnit {
public:
    CEnemy_00204(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00204

std::unique_ptr<CUnit> MakeEnemy_00204(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00204::CEnemy_00204>(battle, slot, enemyId, variant);
}
