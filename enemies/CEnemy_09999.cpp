// Placeholder 9999, an ally a party spell puts into a free enemy slot: spells 359, 357 by the party's skills.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy09999 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 3, .maxHp = 90, .atk = 78, .def = 36, .mag = 72, .mnd = 72, .spd = 80, .acc = 100, .eva = 0,
               .exp = 0, .money = 0}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 50, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 100, .e6 = 200, .e7 = 100, .e8 = 100, .none = 100,
    .a10 = 33, .a11 = 33, .a12 = 33, .a13 = 33, .a14 = 33, .a15 = 33, .a16 = 33,
    .lowerAtk = 33, .lowerDef = 33, .lowerMag = 33, .lowerMnd = 33, .lowerSpd = 33, .lowerAcc = 33, .lowerEva = 33};

constexpr EnemyDropRow kDrops = {}; // no drops

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(PartyHasSkill(2856), Chance(25)).Do(Skill(359).At(Pick(1))),
    If(PartyHasSkill(2857), Chance(25)).Do(Skill(357).At(Pick(1))),
    Otherwise(Defend()),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({5, 11}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_09999 final : public CUnit {
public:
    CEnemy_09999(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy09999

std::unique_ptr<CUnit> MakeEnemy_09999(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy09999::CEnemy_09999>(battle, slot, enemyId, variant);
}
