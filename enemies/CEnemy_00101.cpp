// Enemy 101, an ordinary enemy of the first floor; also the class of every enemy id without a class of its own.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "party/CUnit.h"
#include "platform/plat.h"

namespace {

class CEnemy_00101 final : public CUnit {
public:
    CEnemy_00101(CBattle* battle_, int slot_, int enemyId, int variant) {
        SetEnemyIdentity(*this, battle_, slot_, enemyId);
        tags[1] = 1;
        tags[13] = 1;
        breathAnim = 24060 + plat::Rand(24);
        shadowScale = 1.5;
        if (variant >= 1) SetBaseStats(1, 48, 70, 7, 52, 52, 44, 92, 0, 1, 2);
        SetElementResists(100, 100, 100, 100, 66, 100, 100, 100, 100);
        SetAilmentResists(0, 0, 50, 0, 0, 0, 0);
        SetDebuffResists(0, 0, 0, 0, 0, 33, 33);
        SetDrops(559, 640, 506, 480, 1, 480, 2, 120, 39, 880, 0, 0);
        if (variant != 0) LoadEnemyImages(1);
        silhouetteAlpha = 0.33;
    }

    // Always the basic attack; the roll every enemy decision starts with is drawn all the same.
    void DecideAction() override {
        if (!battle) return;
        plat::Rand(99);
        battle->QueueAction(GetBasicAttack(), slot, PickTarget(0), 1);
    }
};

} // namespace

std::unique_ptr<CUnit> MakeEnemy_00101(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<CEnemy_00101>(battle, slot, enemyId, variant);
}
