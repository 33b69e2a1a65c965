// Enemy 5999, a rare enemy of random encounters: level and speed follow the party; alone, it uses skill 1783.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "enemies/RareEnemies.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy05999 {

using namespace enemyai;

// The turn rules in order: the first that holds decides (one line per rule, kept out of the formatter's reach).
// clang-format off
constexpr EnemyRule kRules[] = {
    If(EnemyCountIs(1)).Do(Skill(1783).At(Self())),
    Otherwise(Defend()),
};
// clang-format on

constexpr EnemyStartBuff kBuffs[] = {{180, {.value = 1}}};
constexpr EnemyBody kBody = rareenemies::Body(kBuffs);

class CEnemy_05999 final : public CUnit {
public:
    CEnemy_05999(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy05999

std::unique_ptr<CUnit> MakeEnemy_05999(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy05999::CEnemy_05999>(battle, slot, enemyId, variant);
}
