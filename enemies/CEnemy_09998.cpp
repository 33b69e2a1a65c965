// Placeholder 9998, an ally a party spell puts into a free enemy slot: spells 358, 356 by the party's skills.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "enemies/PlaceholderAllies.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy09998 {

using namespace enemyai;

constexpr auto kRules = placeholderallies::Rules(358, 356);

class CEnemy_09998 final : public CUnit {
public:
    CEnemy_09998(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, placeholderallies::kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy09998

std::unique_ptr<CUnit> MakeEnemy_09998(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy09998::CEnemy_09998>(battle, slot, enemyId, variant);
}
