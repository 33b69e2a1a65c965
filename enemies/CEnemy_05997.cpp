// Enemy 5997, a rare enemy of random encounters: level and speed follow the party; it only defends.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "enemies/RareEnemies.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05997 {

using namespace enemyai;

// The turn rules in order: the first that holds decides (one line per rule, kept out of the formatter's reach).
// clang-format off
constexpr EnemyRule kRules[] = {
    Otherwise(Defend()),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{181, {.value = 1}}};
constexpr EnemyBody kBody = rareenemies::Body(kBuffs);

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
