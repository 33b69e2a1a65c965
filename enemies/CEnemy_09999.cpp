// Placeholder 9999, an ally a party spell puts into a free enemy slot: spells 359, 357 by the party's skills.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "enemies/PlaceholderAllies.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy09999 {

using namespace enemyai;

constexpr auto kRules = placeholderallies::Rules(359, 357);

class CEnemy_09999 final : public CUnit {
public:
    CEnemy_09999(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, placeholderallies::kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy09999

std::unique_ptr<CUnit> MakeEnemy_09999(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy09999::CEnemy_09999>(battle, slot, enemyId, variant);
}
