// Enemy 112, the form enemy 107 turns into (variant 2 the weak copy): attacks and skill 1585.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00112 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 12, .maxHp = 299, .atk = 284, .def = 327, .mag = 284, .mnd = 327, .spd = 117, .acc = 92, .eva = 0,
               .exp = 10, .money = 15}},
    {.when = VariantAtLeast(2),
     .stats = {.level = 18, .maxHp = 412, .atk = 240, .def = 1, .mag = 240, .mnd = 1, .spd = 1, .acc = 92, .eva = 0,
               .exp = 4, .money = 4}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 70, .e4 = 100, .e5 = 200, .e6 = 40, .e7 = 240, .e8 = 84, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 72, .a15 = 0, .a16 = 36,
    .lowerAtk = 12, .lowerDef = 12, .lowerMag = 12, .lowerMnd = 72, .lowerSpd = 12, .lowerAcc = 12, .lowerEva = 12};

constexpr EnemyDropRow kDrops = {.entries = {{557, 770}, {529, 360}, {65, 640}, {23, 60}, {24, 20}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(33)).Do(Skill(10)),
    If(Roll(66)).Do(Skill(11)),
    Otherwise(Skill(1585)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({1, 12}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00112 final : public CUnit {
public:
    CEnemy_00112(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00112

std::unique_ptr<CUnit> MakeEnemy_00112(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00112::CEnemy_00112>(battle, slot, enemyId, variant);
}
