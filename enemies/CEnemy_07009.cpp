// Enemy 7009, the companion that boss 7008 summons four at a time: defends, unless its own stat modifiers are
// raised: a magic attack with its MAG raised, else a buff on the unit in slot 14 with its DEF or MND raised.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07009 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantAtMost(1),
     .stats = {.level = 10, .maxHp = 977, .atk = 256, .def = 144, .mag = 256, .mnd = 288, .spd = 88, .acc = 88, .eva = 4,
               .exp = 0, .money = 0}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 100, .e2 = 66, .e3 = 50, .e4 = 266, .e5 = 266, .e6 = 266, .e7 = 266, .e8 = 50, .none = 100,
    .a10 = 66, .a11 = 66, .a12 = 66, .a13 = 66, .a14 = 66, .a15 = 0, .a16 = 66,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 33, .lowerMnd = 33, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {}; // no drops

// The slot the boss stands in (the event battles put it in slot 14); tested only when deciding.
constexpr int kBossSlot = 14;
constexpr EnemyAction kBuffTheBoss = Skill(1761).At(AtSlot(kBossSlot)).WithParam(20);

// The turn rules in order, the first that holds decides (own buffs 41, 42, 43: the DEF, MAG and MND modifiers).
constexpr EnemyRule kRules[] = {
    If(OwnBuffAtLeast(42, 1)).Do(Skill(SPELL_MAGIC_ATTACK)),
    If(OwnBuffAtLeast(41, 1), SlotOccupied(kBossSlot)).Do(kBuffTheBoss),
    If(OwnBuffAtLeast(43, 1), SlotOccupied(kBossSlot)).Do(kBuffTheBoss),
    Otherwise(Defend()),
};
// clang-format on

// A summons, not a boss.
constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_NORMAL,
                             .tags = EnemyTags({11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};

class CEnemy_07009 final : public CUnit {
public:
    CEnemy_07009(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07009

std::unique_ptr<CUnit> MakeEnemy_07009(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07009::CEnemy_07009>(battle, slot, enemyId, variant);
}
