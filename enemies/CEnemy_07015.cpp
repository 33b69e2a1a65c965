// Enemy 7015, the fifth boss: a sequence of three actions once its HP is at or below 33 %, else a rotation of ten
// turns whose two slot attacks walk the front slots in order and whose closing step grows with its buff 168.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07015 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 25, .maxHp = 24332, .atk = 320, .def = 1080, .mag = 640, .mnd = 564, .spd = 444, .acc = 98, .eva = 2,
               .exp = 626, .money = 560}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 75, .e2 = 125, .e3 = 75, .e4 = 66, .e5 = 150, .e6 = 125, .e7 = 175, .e8 = 100, .none = 100,
    .a10 = 24, .a11 = 0, .a12 = 0, .a13 = 72, .a14 = 24, .a15 = 0, .a16 = 144,
    .lowerAtk = 0, .lowerDef = 0, .lowerMag = 0, .lowerMnd = 0, .lowerSpd = 0, .lowerAcc = 44, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{514, 3600}, {21, 4800}, {6, 2400}, {81, 1200}, {93, 600}}};

// aiCounters[0]: stage of the low-HP sequence (0..3); [90]: the front slot (mod 4) of the next slot attack.
constexpr int kLowHpStage = 0;
constexpr int kNextFrontSlot = 90;
// Buff 168: what the battle gathered before its turns (one per front member under buff 166 or 167).
constexpr int kGathered = 168;

// The turn rules in order: the first that holds decides. The rotation runs on t mod 10; its steps 1 and 6, 2 and 7, 4 and 9, 0 and 5 are
// alike, written as t mod 5.
constexpr EnemyRule kRules[] = {
    If(HpAtMost(33), CounterIs(kLowHpStage, 0)).Set(kLowHpStage, 1).Do(Skill(1780).At(Self())),
    If(HpAtMost(33), CounterIs(kLowHpStage, 1)).Set(kLowHpStage, 2).Do(Skill(1779)),
    If(HpAtMost(33), CounterIs(kLowHpStage, 2)).Set(kLowHpStage, 3).Do(Skill(1781)),
    If(TurnMod(5, 1)).Do(Skill(1763).At(Pick(3))),
    If(TurnMod(5, 2)).Add(kNextFrontSlot, 1).Do(Skill(1774).At(FrontSlotByCounter(kNextFrontSlot))),
    If(TurnMod(10, 3)).Do(Skill(1601).WithParam(50)),
    If(TurnMod(10, 8)).Do(Skill(1603).WithParam(50)),
    If(TurnMod(5, 4)).Add(kNextFrontSlot, 1).Do(Skill(1775).At(FrontSlotByCounter(kNextFrontSlot))),
    If(TurnMod(5, 0), OwnBuffAtMost(kGathered, 1)).Do(Skill(1776).At(Self())),
    If(TurnMod(5, 0), OwnBuffAtMost(kGathered, 3)).Do(Skill(1777)),
    If(TurnMod(5, 0), OwnBuffAtMost(kGathered, 6)).Do(Skill(1778)),
    If(TurnMod(5, 0)).Do(Skill(1779)),
};
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_BOSS,
                             .tags = EnemyTags({0, 11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};

class CEnemy_07015 final : public CUnit {
public:
    CEnemy_07015(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07015

std::unique_ptr<CUnit> MakeEnemy_07015(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07015::CEnemy_07015>(battle, slot, enemyId, variant);
}
