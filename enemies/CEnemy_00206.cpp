// Enemy 206, of dungeon 2, with three forms by variant (the third with a sprite of its own): attacks and skill 1585.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"
#include "platform/plat.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy00206 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtMost(1),
     .stats = {.level = 24, .maxHp = 1104, .atk = 665, .def = 844, .mag = 665, .mnd = 844, .spd = 153, .acc = 92, .eva = 0,
               .exp = 39, .money = 38}},
    {.when = VariantIs(2),
     .stats = {.level = 24, .maxHp = 1008, .atk = 624, .def = 396, .mag = 240, .mnd = 844, .spd = 336, .acc = 94, .eva = 1,
               .exp = 55, .money = 44}},
    {.when = VariantIs(3),
     .stats = {.level = 36, .maxHp = 1924, .atk = 896, .def = 724, .mag = 430, .mnd = 1544, .spd = 480, .acc = 94, .eva = 1,
               .exp = 118, .money = 82}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 50, .e3 = 50, .e4 = 100, .e5 = 150, .e6 = 50, .e7 = 200, .e8 = 150, .none = 100,
    .a10 = 0, .a11 = 0, .a12 = 50, .a13 = 0, .a14 = 0, .a15 = 0, .a16 = 50,
    .lowerAtk = 8, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{557, 1280}, {529, 770}, {17, 480}, {71, 360}, {50, 200}}};

// The turn rules in order: the first that holds decides.
constexpr EnemyRule kRules[] = {
    If(Roll(75)).Do(BasicAttack()),
    Otherwise(Skill(1585)),
};
// clang-format on

constexpr EnemyBody kBody = {
    .tags = EnemyTags({1, 12}), .stats = kStats, .resists = kResists, .drops = kDrops, .silhouette = 0.5};

class CEnemy_00206 final : public CUnit {
public:
    CEnemy_00206(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
        if (variant == 3) {
            // The third form shows a sprite of its own.
            if (sprite != 0) plat::DeleteImage(sprite);
            sprite = plat::LoadImage("Content/img1/Enemy/00206_2.png");
        }
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy00206

std::unique_ptr<CUnit> MakeEnemy_00206(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy00206::CEnemy_00206>(battle, slot, enemyId, variant);
}
