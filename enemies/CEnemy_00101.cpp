// Enemy 101, an ordinary enemy of the first floor; also the class of every enemy id without a class of its own.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "party/CUnit.h"
#include "platform/plat.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00101 {

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtLeast(1),
     .stats = {.level = 1, .maxHp = 48, .atk = 70, .def = 52, .mag = 7, .mnd = 52, .spd = 44, .acc = 92, .eva = 0,
               .exp = 1, .money = 2}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 100, .e3 = 100, .e4 = 100, .e5 = 66, .e6 = 100, .e7 = 100, .e8 = 100, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 50, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 0,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 33, .lowerEva = 33};

constexpr EnemyDropRow kDrops = {.entries = {{559, 640}, {506, 480}, {1, 480}, {2, 120}, {39, 880}}};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({1, 13}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.33};

class CEnemy_00101 final : public CUnit {
public:
    CEnemy_00101(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
        breathAnim = 24060 + plat::Rand(24);
        shadowScale = 1.5;
    }

    // Always the basic attack; the roll every enemy decision starts with is drawn all the same.
    void DecideAction() override {
        if (!battle) return;
        plat::Rand(99);
        battle->QueueAction(GetBasicAttack(), slot, PickTarget(0), 1);
    }
};

} // namespace enemy00101

std::unique_ptr<CUnit> MakeEnemy_00101(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00101::CEnemy_00101>(battle, slot, enemyId, variant);
}
