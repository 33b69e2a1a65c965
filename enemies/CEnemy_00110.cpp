// Enemy 110, a glowing caster: magic and skills 1544, 1564 until its fourth turn's 1755, magic attacks after it.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"
#include "platform/plat.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00110 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 10, .maxHp = 229, .atk = 16, .def = 112, .mag = 277, .mnd = 468, .spd = 68, .acc = 88, .eva = 0,
               .exp = 5, .money = 17}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 50, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 70, .e6 = 100, .e7 = 70, .e8 = 100, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 64, .a15 = 64, .a16 = 32,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 32, .lowerMnd = 96, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{501, 640}, {523, 800}, {21, 640}, {7, 80}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnIs(4)).Do(Skill(1755).At(Self())),
    If(TurnBelow(4), Roll(20)).Do(Skill(11)),
    If(TurnBelow(4), Roll(80)).Do(Skill(1544)),
    If(TurnBelow(4)).Do(Skill(1564)),
    Otherwise(Skill(11)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{73, {.value = 1, .turns = 4}}, {132, {.value = 50}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({8, 11}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_00110 final : public CUnit {
public:
    CEnemy_00110(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
        bobAnim = 12320 + plat::Rand(80);
        glowBlend = 2180;
        glowAlphaRange = 60720;
        glowColor[0] = 0;
        glowColor[1] = 255;
        glowColor[2] = 150;
        glowScale = 7.2;
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00110

std::unique_ptr<CUnit> MakeEnemy_00110(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00110::CEnemy_00110>(battle, slot, enemyId, variant);
}
