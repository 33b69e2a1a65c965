// Placeholder 9996, an ally a party spell puts into a free enemy slot: attacks the enemies with the party's skill 3501.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy09996 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 3, .maxHp = 90, .atk = 78, .def = 36, .mag = 72, .mnd = 72, .spd = 80, .acc = 100, .eva = 0,
               .exp = 0, .money = 0}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 50, .e2 = 200, .e3 = 100, .e4 = 80, .e5 = 150, .e6 = 50, .e7 = 250, .e8 = 150, .none = 100,
    .a10 = 33, .a11 = 33, .a12 = 33, .a13 = 33, .a14 = 66, .a15 = 66, .a16 = 66,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {}; // no drops

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(PartyHasSkill(3501)).Do(Skill(10).At(Pick(11))),
    Otherwise(Defend()),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({2}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_09996 final : public CUnit {
public:
    CEnemy_09996(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy09996

std::unique_ptr<CUnit> MakeEnemy_09996(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy09996::CEnemy_09996>(battle, slot, enemyId, variant);
}
