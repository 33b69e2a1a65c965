// Enemy 7008, the fourth boss: opens with a summons of four enemies 7009 and follows each summons with a self-buff;
// a charge and its strike when its HP falls to 60 and 33 %, two spells at 80 and 40 %; alone, it summons again
// with chance 66 in 100; else a rotation of eight turns. Its second form (variant 2) gives a tenth of the rewards.
#include "battle/CBattle.h"
#include "enemies/Enemies.h"
#include "enemies/EnemyActions.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"

// A namespace of its own per class: the enemy folder may be compiled as unity builds.
namespace enemy07008 {

using namespace enemyai;

// The rows as the tables write them, one line per table row (kept out of the formatter's reach).
// clang-format off
constexpr EnemyVariantStats kStats[] = {
    {.when = VariantIs(1),
     .stats = {.level = 16, .maxHp = 10592, .atk = 498, .def = 344, .mag = 367, .mnd = 516, .spd = 216, .acc = 94, .eva = 0,
               .exp = 410, .money = 305}},
    {.when = VariantIs(2),
     .stats = {.level = 16, .maxHp = 10592, .atk = 498, .def = 344, .mag = 367, .mnd = 516, .spd = 216, .acc = 94, .eva = 0,
               .exp = 41, .money = 30}},
};

constexpr EnemyResistRow kResists = {
    .e1 = 128, .e2 = 60, .e3 = 128, .e4 = 128, .e5 = 80, .e6 = 266, .e7 = 70, .e8 = 100, .none = 100,
    .a10 = 48, .a11 = 0, .a12 = 0, .a13 = 0, .a14 = 48, .a15 = 24, .a16 = 48,
    .lowerAtk = 12, .lowerDef = 12, .lowerMag = 12, .lowerMnd = 12, .lowerSpd = 0, .lowerAcc = 0, .lowerEva = 0};

constexpr EnemyDropRow kDrops = {.entries = {{514, 3200}, {64, 4800}, {26, 2400}, {77, 1200}, {11, 600}}};

// aiCounters[0..3]: the 80, 60, 40 and 33 % actions were used; [90]: summons used so far; [99]: the follow-up due
// on the next turn.
constexpr int kUsed80 = 0;
constexpr int kUsed60 = 1;
constexpr int kUsed40 = 2;
constexpr int kUsed33 = 3;
constexpr int kSummons = 90;
constexpr int kFollowUp = 99;
constexpr int kNoFollowUp = 0;
constexpr int kStrikeAfterCharge = 1;
constexpr int kBuffAfterSummons = 2;

// Skill 1768: its impact calls CBattle::SummonEnemy four times for enemy 7009.
constexpr EnemyAction kSummon = Skill(1768).At(Self());

// The turn rules in order: the first that holds decides. A pending follow-up comes before everything, even a threshold crossed meanwhile.
constexpr EnemyRule kRules[] = {
    If(CounterIs(kFollowUp, kStrikeAfterCharge)).Set(kFollowUp, kNoFollowUp).Do(Skill(324).At(Pick(3))),
    If(CounterIs(kFollowUp, kBuffAfterSummons), CounterOdd(kSummons)).Set(kFollowUp, kNoFollowUp)
        .Do(Skill(1766).At(Self()).WithParam(32)),
    If(CounterIs(kFollowUp, kBuffAfterSummons), CounterEven(kSummons)).Set(kFollowUp, kNoFollowUp)
        .Do(Skill(1767).At(Self()).WithParam(48)),
    If(HpAtMost(80), CounterIs(kUsed80, 0)).Set(kUsed80, 1).Do(Skill(321)),
    If(HpAtMost(60), CounterIs(kUsed60, 0)).Set(kUsed60, 1).Set(kFollowUp, kStrikeAfterCharge)
        .Do(Skill(SPELL_CHARGE).At(Self())),
    If(HpAtMost(40), CounterIs(kUsed40, 0)).Set(kUsed40, 1).Do(Skill(322)),
    If(HpAtMost(33), CounterIs(kUsed33, 0)).Set(kUsed33, 1).Set(kFollowUp, kStrikeAfterCharge)
        .Do(Skill(SPELL_CHARGE).At(Self())),
    // t = 1, or alone and Rand(99) < 66 (drawn only when it stands alone and it is not its first turn).
    If(TurnIs(1)).Set(kFollowUp, kBuffAfterSummons).Add(kSummons, 1).Do(kSummon),
    If(EnemyCountIs(1), Chance(66)).Set(kFollowUp, kBuffAfterSummons).Add(kSummons, 1).Do(kSummon),
    If(TurnMod(8, 1)).Do(Skill(1547)),
    If(TurnMod(8, 2)).Do(Skill(1760).WithParam(36)),
    If(TurnMod(8, 3)).Do(Skill(1763).At(Pick(3))),
    If(TurnMod(8, 4), HpAtMost(80)).Do(Skill(321)),
    If(TurnMod(8, 4)).Do(Skill(1567)),
    If(TurnMod(8, 5)).Do(Skill(1547)),
    If(TurnMod(8, 6)).Do(Skill(1759).WithParam(24)),
    If(TurnMod(8, 7)).Do(Skill(1547)),
    If(TurnMod(8, 0), HpAtMost(40)).Do(Skill(322)),
    If(TurnMod(8, 0)).Do(Skill(1567)),
};
// clang-format on

constexpr EnemyBody kBody = {.unitClass = UNIT_CLASS_BOSS,
                             .tags = EnemyTags({1, 4, 11, 12}),
                             .stats = kStats,
                             .resists = kResists,
                             .drops = kDrops,
                             .silhouette = 0.0};

class CEnemy_07008 final : public CUnit {
public:
    CEnemy_07008(CBattle* battle_, int slot_, int enemyId, int variant) {
        BuildEnemy(*this, battle_, slot_, enemyId, variant, kBody);
    }

    void DecideAction() override { DecideByRules(*this, kRules); }
};

} // namespace enemy07008

std::unique_ptr<CUnit> MakeEnemy_07008(CBattle* battle, int slot, int enemyId, int variant) {
    return std::make_unique<enemy07008::CEnemy_07008>(battle, slot, enemyId, variant);
}
