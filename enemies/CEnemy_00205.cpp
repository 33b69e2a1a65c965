// Enemy 205, a fast enemy of dungeon 2: skill 1773 on odd turns, attacks on even ones.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00205 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 22, .maxHp = 164, .atk = 300, .def = 46, .mag = 37, .mnd = 46, .spd = 370, .acc = 144, .eva = 48,
               .exp = 32, .money = 23}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 66, .e4 = 66, .e5 = 144, .e6 = 66, .e7 = 188, .e8 = 100, .none = 100,
    .a10 = 64, .a11 = 0, .a12 = 0, .a13 = 64, .a14 = 64, .a15 = 64, .a16 = 64,
    .lowerAtk = 64, .lowerDef = 64, .lowerMag = 64, .lowerMnd = 64, .lowerSpd = 64, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{562, 880}, {537, 600}, {68, 400}, {49, 320}, {95, 16}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(TurnOdd()).Do(Skill(1773)),
    Otherwise(BasicAttack()),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({4, 12}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00205 final : public CUnit {
public:
    CEnemy_00205(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00205

std::unique_ptr<CUnit> MakeEnemy_00205(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00205::CEnemy_00205>(battle, slot, enemyId, variant);
}
