// Enemy 111, a hard shell with 50 HP: charges on odd turns, skill 1711 (or 1757 under its buff 164) on even ones.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00111 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 11, .maxHp = 50, .atk = 452, .def = 768, .mag = 18, .mnd = 512, .spd = 116, .acc = 72, .eva = 0,
               .exp = 10, .money = 8}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 200, .e2 = 999, .e3 = 60, .e4 = 100, .e5 = 100, .e6 = 100, .e7 = 100, .e8 = 240, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 0, .a15 = 10, .a16 = 20,
    .lowerAtk = 100, .lowerDef = 0, .lowerMag = 20, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{545, 560}, {561, 800}, {5, 480}, {18, 160}, {86, 20}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnOdd()).Do(Skill(12).At(Self())),
    If(OwnBuffAtLeast(164, 1)).Do(Skill(1757).At(Self())),
    Otherwise(Skill(1711)),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{141, {.value = 100}}};
constexpr EnemyBody kBody = {
    .tags = EnemyTags({3}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5, .buffs = kBuffs};

class CEnemy_00111 final : public CUnit {
public:
    CEnemy_00111(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00111

std::unique_ptr<CUnit> MakeEnemy_00111(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00111::CEnemy_00111>(battle, slot, enemyId, variant);
}
