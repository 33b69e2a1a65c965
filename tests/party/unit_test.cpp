// Battle units: defaults, the enemy setters, the basic attack, the target lottery, image ownership, the party
// member's unit and the battle's unit builders under caps.
#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// A battle of the full set of objects; units are put into slots by the tests.
class UnitTest : public ::testing::Test {
protected:
    // The platform has to be up before the world is built, and the battle pointer is read only
    // after both build steps. It is a borrowed pointer: world owns the battle, and as a member of
    // the fixture it outlives the test body and TearDown.
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        battle = world.battle.get();
    }
    // Units go first because their destructors release some of the same images. The list can
    // therefore hold handles that are already dead, and DeleteImage is called on those a second
    // time here.
    void TearDown() override {
        for (auto& unit : battle->units)
            unit.reset();
        for (int image : images)
            plat::DeleteImage(image);
    }

    // Empty units in the given slots; the rest of the battle is emptied.
    void Occupy(std::initializer_list<int> slots) {
        for (auto& unit : battle->units)
            unit.reset();
        for (int s : slots) {
            // A bare CUnit knows neither its place nor its battle, so both are set by hand.
            // Without the battle pointer PickTarget has nobody to draw from and returns -1 for
            // pattern 0.
            battle->units[s] = std::make_unique<CUnit>();
            battle->units[s]->slot = s;
            battle->units[s]->battle = battle;
        }
    }
    // The handle is recorded even when a unit is going to release it, so the image still gets
    // deleted if a test stops early at a failed ASSERT.
    int MakeImage() {
        const int image = plat::MakeScreen(4, 4, true);
        EXPECT_GT(image, 0);
        images.push_back(image);
        return image;
    }
    // Only the return code counts: 0 means the handle still names an image. The size is read and
    // dropped.
    static bool Alive(int image) {
        int w = 0, h = 0;
        return plat::GetImageSize(image, &w, &h) == 0;
    }

    app::World world;
    CBattle* battle = nullptr;
    std::vector<int> images;
};

TEST_F(UnitTest, ConstructorSetsDefaultsAndDrawsTheAnimationCounter) {
    plat::SeedRand(77);
    // The constructor takes its counter from the shared generator. Seeding with 77, drawing once
    // and seeding with 77 again hands the constructor the same first draw. This holds only while
    // nothing else draws between the second seeding and the construction.
    const int expected = plat::Rand(999);
    plat::SeedRand(77);
    CUnit unit;
    EXPECT_EQ(unit.animCounter, expected);
    EXPECT_EQ(unit.level, 1);
    EXPECT_EQ(unit.shadowAlpha, 128);
    EXPECT_EQ(unit.shadowScale, 1.0);
    EXPECT_EQ(unit.unitClass, UNIT_CLASS_NORMAL);
    EXPECT_EQ(unit.system, nullptr);
    EXPECT_EQ(unit.battle, nullptr);
    // The last entry is the one checked, so that clearing which stops short of the array's end
    // shows.
    EXPECT_EQ(unit.buffs[BUFF_COUNT - 1].value, 0);

    // The upper bound of Rand is inclusive, so 0 and 999 are both legal counters.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        plat::SeedRand(seed);
        const CUnit u;
        ASSERT_GE(u.animCounter, 0);
        ASSERT_LE(u.animCounter, 999);
    }
}

TEST(UnitSetters, FillTheStatVectorInItsOwnOrder) {
    // This test needs no battle and skips the fixture, but constructing a CUnit still draws from
    // the platform's generator.
    testsupport::EnsurePlatform();
    CUnit u;
    // No two of these values are equal, so one stored in the wrong entry cannot pass for another.
    u.SetBaseStats({.level = 12,
                    .maxHp = 900,
                    .atk = 31,
                    .def = 43,
                    .mag = 52,
                    .mnd = 64,
                    .spd = 75,
                    .acc = 86,
                    .eva = 97,
                    .exp = 1000,
                    .money = 2000});
    EXPECT_EQ(u.level, 12);
    EXPECT_EQ(u.hp, 900);
    // The first ten entries are the base stats. Maximum HP lands at 0, entries 1 and 2 stay 0
    // because no value is given for them, and SPD, ACC and EVA take 7, 8 and 9. The current hp is
    // filled from maxHp as well.
    const std::vector<int64_t> base(u.stats, u.stats + 10);
    // ATK, DEF, MAG, MND land at 3, 4, 5, 6.
    EXPECT_EQ(base, (std::vector<int64_t>{900, 0, 0, 31, 43, 52, 64, 75, 86, 97}));
    EXPECT_EQ(u.expReward, 1000);
    EXPECT_EQ(u.moneyReward, 2000);

    // The lowering resistances named in another order than their stats, so that a field stored in its neighbour's
    // place shows.
    u.SetResists({.e1 = 101,
                  .e2 = 102,
                  .e3 = 103,
                  .e4 = 104,
                  .e5 = 105,
                  .e6 = 106,
                  .e7 = 107,
                  .e8 = 108,
                  .none = 109,
                  .a10 = 201,
                  .a11 = 202,
                  .a12 = 203,
                  .a13 = 204,
                  .a14 = 205,
                  .a15 = 206,
                  .a16 = 207,
                  .lowerAtk = 1,
                  .lowerDef = 3,
                  .lowerMag = 2,
                  .lowerMnd = 4,
                  .lowerSpd = 5,
                  .lowerAcc = 6,
                  .lowerEva = 7});
    // The resistances start right behind the base stats at index 10 and run to the end of the
    // array. The 23 values make STAT_COUNT 33: 101 sits at 10, 201 at 19 and lowerAtk at 26,
    // followed by lowerDef's 3 at 27 and lowerMag's 2 at 28.
    const std::vector<int64_t> resists(u.stats + 10, u.stats + STAT_COUNT);
    EXPECT_EQ(resists, (std::vector<int64_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 201, 202, 203,
                                             204, 205, 206, 207, 1,   3,   2,   4,   5,   6,   7}));

    u.SetDrops({.entries = {{501, 100}, {502, 200}, {503, 300}, {504, 400}, {505, 500}, {506, 600}}});
    // Id and rate have to stay paired: for i = 2 the entry is item 503 at rate 300.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(u.drops[i].itemId, 501 + i);
        EXPECT_EQ(u.drops[i].rate, 100 * (i + 1));
    }
}

TEST(UnitBasicAttack, PhysicalUnlessMagicIsHigher) {
    testsupport::EnsurePlatform();
    // The rows with equal stats fix the tie rule: magic is chosen only when MAG is strictly above
    // ATK, so 50 against 50 and 0 against 0 both give the physical attack.
    const struct {
        int64_t atk, mag;
        int spell;
    } cases[] = {{50, 49, SPELL_ATTACK}, {50, 50, SPELL_ATTACK}, {49, 50, SPELL_MAGIC_ATTACK}, {0, 0, SPELL_ATTACK}};
    for (const auto& c : cases) {
        CUnit u;
        u.stats[STAT_ATK] = c.atk;
        u.stats[STAT_MAG] = c.mag;
        EXPECT_EQ(u.GetBasicAttack(), c.spell) << c.atk << " vs " << c.mag;
    }
}

// ---- Target lottery

// Frequencies of PickTarget over many seeded draws.
std::vector<int> Histogram(CUnit& picker, int pattern, int draws) {
    std::vector<int> counts(UNIT_SLOT_COUNT + 1, 0); // the last entry counts -1
    // A fixed seed makes the counts the same on each run, so a tolerance that holds once keeps
    // holding.
    plat::SeedRand(12345);
    for (int i = 0; i < draws; ++i) {
        const int slot = picker.PickTarget(pattern);
        // A result outside the slot range goes into the extra last entry instead of indexing past
        // the vector, and no draw is lost from the total.
        counts[slot >= 0 && slot < UNIT_SLOT_COUNT ? slot : UNIT_SLOT_COUNT]++;
    }
    return counts;
}

// One row describes a line-up, who picks and the expected share of each slot. Weights matter only
// relative to each other, since the test divides them by their sum.
struct LotteryCase {
    const char* name;
    std::vector<int> occupied;
    int decoy;      // slot holding buff 413, -1 none
    int pickerSlot; // the slot of the unit that picks
    int pattern;
    std::vector<int> weights; // expected weight per slot 0..16
};

class PickTargetWeights : public UnitTest, public ::testing::WithParamInterface<LotteryCase> {};

TEST_P(PickTargetWeights, DrawsEachSlotInProportionToItsWeight) {
    const LotteryCase& c = GetParam();
    std::vector<int> slots = c.occupied;
    Occupy({});
    // These units get a slot but no battle pointer; only the picker receives one further down. The
    // lottery thus has to find the candidates through the picker's battle, not through their own
    // pointers.
    for (int s : slots) {
        battle->units[s] = std::make_unique<CUnit>();
        battle->units[s]->slot = s;
    }
    // Holding this buff multiplies a slot's weight by four in the table below: slot 1 goes from 90
    // to 360 under pattern 0, and slot 13 from 60 to 240 under pattern 10.
    if (c.decoy >= 0) battle->units[c.decoy]->buffs[413].value = 2;
    CUnit* picker = battle->units[c.pickerSlot].get();
    ASSERT_NE(picker, nullptr);
    picker->battle = battle;

    int total = 0;
    for (int w : c.weights)
        total += w;
    const int draws = 40000;
    const std::vector<int> counts = Histogram(*picker, c.pattern, draws);
    // Each row has at least one candidate, so -1 must not come up even once.
    EXPECT_EQ(counts[UNIT_SLOT_COUNT], 0);
    for (int s = 0; s < UNIT_SLOT_COUNT; ++s) {
        // Each count follows a binomial distribution, and five standard deviations are allowed. In
        // the first row the weights add up to 309, so slot 0 has p = 180 / 309, about 23301
        // expected hits, a sigma near 98.6 and a tolerance near 494.
        const double p = static_cast<double>(c.weights[s]) / total;
        const double sigma = std::sqrt(draws * p * (1 - p));
        // A slot of weight 0 needs an exact check. With p = 0 the tolerance formula would still
        // let one stray hit through.
        if (c.weights[s] == 0)
            EXPECT_EQ(counts[s], 0) << "slot " << s;
        else
            EXPECT_NEAR(counts[s], draws * p, 5 * sigma + 1) << "slot " << s;
    }
}

// Slots that are not named keep weight 0, which the test reads as "must never be drawn".
std::vector<int> Weights(std::initializer_list<std::pair<int, int>> entries) {
    std::vector<int> w(UNIT_SLOT_COUNT, 0);
    for (const auto& [slot, weight] : entries)
        w[slot] = weight;
    return w;
}

// Slots 4 and 5 are filled so that a front pattern reaching past slot 3 would show. This has to
// stand above kLotteries, which copies it: globals in one source file are initialised from top to
// bottom.
const std::vector<int> kEveryone = {0, 1, 2, 3, 4, 5, 12, 13, 14};

// Patterns 0 to 2 spread over slots 0 to 3, and 10 and 11 over the enemies from slot 12. Pattern
// 11 does not exclude the picker but cuts it to 3 of 123, about 2.4 percent. Pattern 3 with nobody
// in slots 0 to 3, like the unknown pattern 99, draws among all occupied slots at weight 3.
const LotteryCase kLotteries[] = {
    {"FrontWeighted", kEveryone, -1, 12, 0, Weights({{0, 180}, {1, 90}, {2, 30}, {3, 9}})},
    {"FrontWeightedDecoy", kEveryone, 1, 12, 0, Weights({{0, 180}, {1, 360}, {2, 30}, {3, 9}})},
    {"FrontEqual", kEveryone, -1, 12, 1, Weights({{0, 60}, {1, 60}, {2, 60}, {3, 60}})},
    {"FrontRising", kEveryone, -1, 12, 2, Weights({{0, 30}, {1, 60}, {2, 90}, {3, 120}})},
    {"EnemiesEqual", kEveryone, 13, 12, 10, Weights({{12, 60}, {13, 240}, {14, 60}})},
    {"OtherEnemies", kEveryone, -1, 12, 11, Weights({{12, 3}, {13, 60}, {14, 60}})},
    {"AnyOtherPatternKeepsAll", kEveryone, 4, 12, 99,
     Weights({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 12}, {5, 3}, {12, 3}, {13, 3}, {14, 3}})},
    {"FirstFrontWithEmptyFrontRowDrawsAll", {5, 12, 13}, -1, 12, 3, Weights({{5, 3}, {12, 3}, {13, 3}})},
};
// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Patterns, PickTargetWeights, ::testing::ValuesIn(kLotteries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitTest, PickTargetMapsTheDrawnTicketInSlotOrder) {
    // One draw of Rand(total - 1) per call, tickets laid out slot by slot.
    Occupy({0, 1, 2, 3, 12});
    CUnit& picker = *battle->units[12];
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        plat::SeedRand(seed);
        // The weights 180, 90, 30 and 9 add up to 309 tickets, numbered 0 to 308 because the bound
        // is inclusive.
        const int r = plat::Rand(308);
        // The limits are running sums of the weights: ticket 179 is the last for slot 0, 270 the
        // first for slot 2, and 300 to 308 belong to slot 3.
        const int want = r < 180 ? 0 : r < 270 ? 1 : r < 300 ? 2 : 3;
        // Seeding again lets PickTarget meet the very ticket that was just read.
        plat::SeedRand(seed);
        ASSERT_EQ(picker.PickTarget(0), want) << "seed " << seed;
        // Exactly one draw was consumed.
        const int next = plat::Rand(1000000);
        // Replaying the seed with a single draw must lead to the same following value. Had
        // PickTarget drawn twice, next would be the third value of the sequence and not the
        // second.
        plat::SeedRand(seed);
        plat::Rand(308);
        ASSERT_EQ(next, plat::Rand(1000000));
    }
}

TEST_F(UnitTest, PickTargetFixedAndDegenerateCases) {
    // Patterns 4 to 7 name slot pattern - 4 directly, without asking whether anybody stands there:
    // pattern 5 gives slot 1 although only 0 and 12 are filled. The drawn patterns 0 and 10 return
    // -1 when their group is empty.
    const struct {
        const char* name;
        std::vector<int> occupied;
        int pickerSlot, pattern, want;
    } cases[] = {
        {"OnlyFrontMemberAlwaysChosen", {2, 4, 12}, 12, 0, 2},
        {"FirstOccupiedFrontSlot", {1, 3, 12}, 12, 3, 1},
        {"FixedSlotEvenWhenEmpty", {0, 12}, 12, 5, 1},
        {"FixedSlotZero", {12}, 12, 4, 0},
        {"FixedSlotThree", {12}, 12, 7, 3},
        {"OnlyEnemyPicksItself", {0, 1, 14}, 14, 11, 14},
        {"NoFrontMember", {4, 5, 12}, 12, 0, -1},
        {"NoEnemyForPattern10", {0, 1}, 0, 10, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Occupy({});
        for (int s : c.occupied) {
            battle->units[s] = std::make_unique<CUnit>();
            battle->units[s]->slot = s;
            battle->units[s]->battle = battle;
        }
        // The answer must not depend on the draw, so each case is repeated under 30 seeds. Seeding
        // comes after the units are built, because their constructors draw too.
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            plat::SeedRand(seed);
            ASSERT_EQ(battle->units[c.pickerSlot]->PickTarget(c.pattern), c.want);
        }
    }

    CUnit lonely; // no battle at all
    EXPECT_EQ(lonely.PickTarget(0), -1);
    // A fixed pattern works without a battle, since 6 - 4 = 2 needs no look at the slots.
    EXPECT_EQ(lonely.PickTarget(6), 2);
}

// ---- Images

TEST_F(UnitTest, EnemyUnitsReleaseTheirImagesPartyUnitsKeepTheirPortraits) {
    // Slots 11 and 12 are the two sides of the boundary: from 12 on the unit releases standS and
    // trapez, below it they are left alone. The sprite is released for each slot here, and standL
    // for none.
    const struct {
        const char* name;
        int slot;
        bool portraitsReleased;
    } cases[] = {{"Enemy", 14, true}, {"FirstEnemySlot", 12, true}, {"Reserve", 11, false}, {"Front", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh images, because the unit of the case before has released some of
        // its own.
        const int sprite = MakeImage(), standS = MakeImage(), standL = MakeImage(), trapez = MakeImage();
        auto unit = std::make_unique<CUnit>();
        unit->slot = c.slot;
        unit->sprite = sprite;
        unit->standS = standS;
        unit->standL = standL;
        unit->trapez = trapez;
        unit.reset();
        EXPECT_FALSE(Alive(sprite));
        EXPECT_EQ(Alive(standS), !c.portraitsReleased);
        EXPECT_EQ(Alive(trapez), !c.portraitsReleased);
        EXPECT_TRUE(Alive(standL));
    }
}

TEST_F(UnitTest, LoadEnemyImagesUsesTheFolderAndFiveDigitId) {
    testsupport::ScopedWorkDir dir("unit_enemy_images");
    plat::ClearDrawScreen();
    ASSERT_TRUE(plat::MakeDirectory("Content"));
    ASSERT_TRUE(plat::MakeDirectory("Content/img2"));
    ASSERT_TRUE(plat::MakeDirectory("Content/img2/Enemy"));
    // The saved screen serves as the portrait file, which is why the loaded image is expected to
    // be as wide as the screen.
    ASSERT_TRUE(plat::SaveScreenshot("Content/img2/Enemy/00457T.png"));

    auto unit = std::make_unique<CUnit>();
    // The id is padded to five digits and the T suffix marks the trapez image, so 457 in folder 2
    // becomes Content/img2/Enemy/00457T.png.
    unit->unitId = 457;
    // An enemy slot is needed for the last check: at a party slot the destructor would leave
    // trapez alive.
    unit->slot = 13;
    unit->LoadEnemyImages(2);
    // Only the T file was written, so the other two loads fail. Each image is loaded on its own,
    // and one failure does not stop the next.
    EXPECT_EQ(unit->sprite, plat::kFail);
    EXPECT_EQ(unit->standS, plat::kFail);
    ASSERT_GT(unit->trapez, 0);
    const int trapez = unit->trapez;
    int w = 0, h = 0;
    EXPECT_EQ(plat::GetImageSize(trapez, &w, &h), 0);
    EXPECT_EQ(w, plat::kScreenWidth);
    unit.reset(); // failure handles are harmless to release
    EXPECT_FALSE(Alive(trapez));
}

// ---- Party member's unit

TEST_F(UnitTest, FriendCopiesTheRecordAndBorrowsItsPortraits) {
    world.party->CreateCharacters();
    CCharacter& record = *world.party->characters[7];
    record.level = 23;
    record.hp = 410;
    record.mp = 52;
    record.tp = 9;
    record.hpRegen = 4;
    record.mpRegen = 6;
    // Each value carries its own index, so an entry copied to the wrong place shows.
    for (int i = 0; i < CHARACTER_STAT_COUNT; ++i)
        record.stats[i] = 1000 + i;
    // The record has a single debuff resistance, while the unit has one for each stat that can be
    // lowered. The constructor spreads this 25 over all unit entries from here to STAT_COUNT.
    record.stats[STAT_DEBUFF_RESIST_FIRST] = 25;
    const int standL = MakeImage(), standS = MakeImage(), trapez = MakeImage();
    record.portraits[PORTRAIT_STAND_L] = standL;
    record.portraits[PORTRAIT_STAND_S] = standS;
    record.portraits[PORTRAIT_TRAPEZ] = trapez;

    auto unit = std::make_unique<CFriend>(&record, battle, 2);
    EXPECT_EQ(unit->battle, battle);
    EXPECT_EQ(unit->system, world.system.get());
    EXPECT_EQ(unit->party, world.party.get());
    EXPECT_EQ(unit->unitId, record.id);
    EXPECT_EQ(unit->slot, 2);
    EXPECT_EQ(unit->level, 23);
    EXPECT_EQ(unit->fullName, record.fullName);
    EXPECT_EQ(unit->name, record.name);
    EXPECT_EQ((std::vector<int64_t>{unit->hp, unit->mp, unit->tp}), (std::vector<int64_t>{410, 52, 9}));
    EXPECT_EQ(unit->hpRegen, 4);
    EXPECT_EQ(unit->mpRegen, 6);
    for (int i = 0; i < STAT_DEBUFF_RESIST_FIRST; ++i)
        EXPECT_EQ(unit->stats[i], 1000 + i) << i;
    for (int i = STAT_DEBUFF_RESIST_FIRST; i < STAT_COUNT; ++i)
        EXPECT_EQ(unit->stats[i], 25) << i;
    EXPECT_EQ(unit->standL, standL);
    EXPECT_EQ(unit->standS, standS);
    EXPECT_EQ(unit->trapez, trapez);
    EXPECT_EQ(unit->sprite, 0);
    EXPECT_EQ(unit->unitClass, UNIT_CLASS_NORMAL);

    battle->units[2] = std::move(unit);
    // The unit is destroyed in a party slot, so the portraits it borrowed from the record must
    // survive.
    battle->units[2].reset();
    EXPECT_TRUE(Alive(standL) && Alive(standS) && Alive(trapez));
}

// ---- The battle's unit builders

class UnitBuilderTest : public UnitTest {
protected:
    // Prepares two reference stat sets with the record's own formula, one at level 30 and one
    // capped to level 10, so that the tests need no fixed numbers. The last recalculation matters:
    // without it the record would start each test with the capped stats.
    void SetUp() override {
        UnitTest::SetUp();
        party = world.party.get();
        party->CreateCharacters();
        record = party->characters[kId].get();
        record->level = 30;
        record->RecalcStats(1, 0, 0, 0, 0);
        for (int i = 0; i < CHARACTER_STAT_COUNT; ++i)
            fullStats[i] = record->stats[i];
        record->RecalcStats(0, 0, 10, 0, 0);
        for (int i = 0; i < CHARACTER_STAT_COUNT; ++i)
            cappedStats[i] = record->stats[i];
        record->RecalcStats(1, 0, 0, 0, 0);
        party->formation[1] = kId;
        party->joined[kId] = 1;
    }
    // The comparison stops at the debuff resistances, because from there on one entry of the
    // record fills several of the unit's and the two arrays no longer match by index.
    std::vector<int64_t> UnitStats(int slot) const {
        return {battle->units[slot]->stats, battle->units[slot]->stats + STAT_DEBUFF_RESIST_FIRST};
    }
    std::vector<int64_t> Stats(const int64_t* s) const { return {s, s + STAT_DEBUFF_RESIST_FIRST}; }

    static constexpr int kId = 5;
    CParty* party = nullptr;
    CCharacter* record = nullptr;
    int64_t fullStats[CHARACTER_STAT_COUNT] = {};
    int64_t cappedStats[CHARACTER_STAT_COUNT] = {};
};

TEST_F(UnitBuilderTest, LevelCapBuildsACappedUnitAndRestoresTheRecord) {
    // If both sets were equal, the checks below could not tell a capped unit from an uncapped one.
    ASSERT_NE(Stats(fullStats), Stats(cappedStats)) << "level 10 and 30 should differ";
    record->mp = 1; // kept: the capped pass lowers MP only where it is above the maximum
    // The arguments are the battle slot, the formation slot and then the caps, with 0 meaning no
    // cap. The record is recalculated at level 10, copied into the unit and then recalculated in
    // full.
    battle->CreatePartyUnit(3, 1, 10, 0, 0);
    ASSERT_NE(battle->units[3], nullptr);
    EXPECT_EQ(battle->units[3]->unitId, kId);
    EXPECT_EQ(battle->units[3]->slot, 3);
    EXPECT_EQ(battle->units[3]->level, 10);
    EXPECT_EQ(UnitStats(3), Stats(cappedStats));
    EXPECT_EQ(battle->units[3]->hp, cappedStats[STAT_MAX_HP]);
    EXPECT_EQ(battle->units[3]->mp, 1);
    EXPECT_EQ(record->level, 30);
    EXPECT_EQ(Stats(record->stats), Stats(fullStats));
    EXPECT_EQ(record->hp, fullStats[STAT_MAX_HP]);
}

TEST_F(UnitBuilderTest, WithoutCapsTheUnitCopiesTheRecordAsItIs) {
    // The 7 is a probe: recalculating the record would refill its HP, so finding 7 afterwards
    // proves that none took place.
    record->hp = 7;
    battle->CreatePartyUnit(0, 1, 0, 0, 0);
    ASSERT_NE(battle->units[0], nullptr);
    EXPECT_EQ(battle->units[0]->hp, 7);
    EXPECT_EQ(battle->units[0]->level, 30);
    EXPECT_EQ(record->hp, 7); // not recomputed
}

TEST_F(UnitBuilderTest, UnjoinedMemberGetsFullStatsButTheCappedLevel) {
    // For a member who has not joined, the cap changes only the level written into the unit. The
    // record is not recalculated, so its stats stay full and its HP stays at 7.
    party->joined[kId] = 0;
    record->hp = 7;
    battle->CreatePartyUnit(1, 1, 10, 0, 0);
    ASSERT_NE(battle->units[1], nullptr);
    EXPECT_EQ(battle->units[1]->level, 10);
    EXPECT_EQ(UnitStats(1), Stats(fullStats));
    EXPECT_EQ(record->hp, 7);

    // A unit of a character given by number is capped whatever its joined flag.
    battle->CreateCharacterUnit(6, kId, 10, 0, 0);
    ASSERT_NE(battle->units[6], nullptr);
    EXPECT_EQ(battle->units[6]->slot, 6);
    EXPECT_EQ(battle->units[6]->level, 10);
    EXPECT_EQ(UnitStats(6), Stats(cappedStats));
    EXPECT_EQ(Stats(record->stats), Stats(fullStats));
}

TEST_F(UnitBuilderTest, OtherCapsKeepTheLevel) {
    // Each row holds the level cap and the two caps after it. With the level cap at 0, either of
    // the others may be set without touching the unit's level.
    for (const auto& caps : {std::vector<int>{0, 2, 0}, std::vector<int>{0, 0, 10}}) {
        battle->CreatePartyUnit(2, 1, caps[0], caps[1], caps[2]);
        ASSERT_NE(battle->units[2], nullptr);
        EXPECT_EQ(battle->units[2]->level, 30);
        EXPECT_EQ(record->hp, fullStats[STAT_MAX_HP]);
    }
}

TEST_F(UnitBuilderTest, EmptyFormationSlotLeavesTheBattleSlotAndOccupiedSlotsAreReplaced) {
    const int sprite = MakeImage();
    battle->units[4] = std::make_unique<CUnit>();
    // The sprite tells whether the old unit still exists, since destroying a unit releases its
    // sprite.
    battle->units[4]->sprite = sprite;
    CUnit* old = battle->units[4].get();
    // A 0 in the formation means nobody stands there. The call then returns before it touches the
    // battle slot, so the unit already in it stays.
    party->formation[4] = 0;
    battle->CreatePartyUnit(4, 4, 10, 5, 5);
    EXPECT_EQ(battle->units[4].get(), old);
    EXPECT_TRUE(Alive(sprite));

    battle->CreatePartyUnit(4, 1, 0, 0, 0);
    ASSERT_NE(battle->units[4], nullptr);
    EXPECT_EQ(battle->units[4]->unitId, kId);
    EXPECT_FALSE(Alive(sprite)); // the old unit was destroyed

    // Out-of-range arguments do nothing.
    battle->units[5].reset();
    // Slot 5 is emptied first, so a unit built from any of the bad calls aimed at it would show: a
    // formation entry that names no character, formation indexes 12 and -1, and a character number
    // one past the last.
    party->formation[2] = 250;
    battle->CreatePartyUnit(5, 2, 0, 0, 0);
    battle->CreatePartyUnit(5, 12, 0, 0, 0);
    battle->CreatePartyUnit(5, -1, 0, 0, 0);
    battle->CreatePartyUnit(UNIT_SLOT_COUNT, 1, 0, 0, 0);
    battle->CreateCharacterUnit(5, CHARACTER_COUNT, 0, 0, 0);
    battle->CreateCharacterUnit(-1, kId, 0, 0, 0);
    EXPECT_EQ(battle->units[5], nullptr);
}

} // namespace
