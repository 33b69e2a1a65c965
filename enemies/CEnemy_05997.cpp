// Enemy 5997, a rare enemy of random encounters: level and speed follow the party; it only defends.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05997 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 100, .e6 = 100, .e7 = 100, .e8 = 100, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {}; // no drops

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    Otherwise(Defend()),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{181, {.value = 1}}};
constexpr EnemyBody kBody = {.tags = EnemyTags({2, 12, 13}),
                             .partyLevelStats = true,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.5,
                             .buffs = kBuffs};

class CEnemy_05997 final : public CUnit {
public:
    CEnemy_05997(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05997

std::unique_ptr<CUnit> MakeEnemy_05997(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05997::CEnemy_05997>(battle, slot, enemyId, variant);
}
