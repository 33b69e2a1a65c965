// The common commands 10-18 and the fallback class: numbers by the acting character, animation timelines, hit
// stops, and the rules they run when their action starts and at its impact.
#include "dungeon/CDungeon.h"
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellFixture.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The rules battle over a complete spell table (row id: action value 4000 + id, damage ratio 100 + id % 10, power
// 100 % ATK and 50 % MAG): character 1 acts from slot 0 on the enemy in slot 12.
class CommandTest : public rulestest::RulesTest {
protected:
    // A test fixture is constructed before its SetUp runs, so the working directory is in place by
    // the time the spell table is written.
    CommandTest() : dir_("commands") {}

    void SetUp() override {
        // The table has to be on disk before the base set-up runs, so that anything loaded from
        // there on finds these rows rather than none.
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        RulesTest::SetUp();
        for (auto& record : party->characters)
            if (record) {
                // Learned skills and special effects start at zero for all characters, so an
                // adjustment seen in a test comes from what that test taught or set itself.
                std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
                std::fill(std::begin(record->specialEffects), std::end(record->specialEffects), 0);
            }
        // With 0 the hit stops really call the platform's wait. Tests that only look at draws or
        // random numbers set it to 1 to play through without pausing.
        system->skipHitStop = 0;
        plat::SetNoRaster(true);
        plat::EnableDrawLog(true);
        Member(0, 1);
        Enemy(12);
        Act(0, 1, 12);
    }
    void TearDown() override {
        // The spell goes first, while the battle it was created with still exists. The log and
        // raster switches are global to the platform, so they are put back for the tests that
        // follow.
        battle->currentSpell.reset();
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        plat::SetNoRaster(false);
    }

    // Sets only who acts and on whom; it places no unit. Call it before Make, because the
    // constructors already adjust the row by the acting character.
    void Act(int slot, int unitId, int target) {
        battle->actorSlot = slot;
        battle->actorUnitId = unitId;
        battle->targetSlot = target;
    }
    // The battle owns the spell, so treat the returned reference as good only until the next Make,
    // which puts another spell into currentSpell. Tests that need two spells finish with the first
    // one before making the second.
    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }
    // Live records of 20 ints in [first, end).
    static int Live(const CSpell& s, int first, int end) {
        // The bounds are record numbers, not int offsets: Live(s, 10, 100) looks at ints 200, 220
        // and so on up to 1980. A record counts as live while its first int is above 0.
        int n = 0;
        for (int i = first; i < end; ++i)
            n += s.particles.Peek(i * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
        return n;
    }
    // Both ends are played, and nothing is when from is greater than to. Records build up from
    // frame to frame, so a test of frame n first plays 1 to n - 1 instead of jumping there.
    static void Run(CSpell& s, int from, int to) {
        for (int f = from; f <= to; ++f)
            s.Animate(f);
    }
    // Blend parameters of the filled boxes drawn by one frame, in order.
    static std::vector<int> BoxParams(CSpell& s, int frame) {
        // Emptying the log right before the call leaves just this frame's boxes in it, not those
        // of the lead-in frames.
        plat::ClearDrawLog();
        s.Animate(frame);
        std::vector<int> params;
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawBox"))
            params.push_back(e.blendParam);
        return params;
    }
    bool EffectsEmpty(const CSpell& s) const {
        return std::all_of(std::begin(s.effects), std::end(s.effects),
                           [](const SpellEffectEntry& e) { return e.amount == 0 && e.turns == 0 && e.chance == 0; });
    }

    testsupport::ScopedWorkDir dir_;
};

// ---- Numbers of the constructors

TEST_F(CommandTest, ConstructorsAdjustTheRowByTheActingCharacter) {
    struct Case {
        int id;
        std::vector<int> skills;
        int effectType, effectValue;
        int cutIn, actionValue, power0, power1, damageRatio, effect356;
    };
    // Expected values are written as row value plus bonus. Skill 2260 alone gives command 15
    // fifteen points of power and ratio, and together with 2259 thirty. A negative special effect
    // takes nothing away: 93 at -4 leaves charge at 4012 + 800. The same skills do nothing for a
    // command they do not belong to, as 2259 for 17 or 3070 for 14.
    const Case cases[] = {
        {10, {}, 92, 0, CUTIN_NONE, 4010, 100, 50, 100, 0},
        {10, {3070}, 92, 3, CUTIN_NONE, 4010 + 150, 100, 50, 100, 2},
        {11, {3070}, 92, 3, CUTIN_NONE, 4011, 100, 50, 101, 2},
        {12, {3312, 3313, 3070}, 93, 5, CUTIN_NONE, 4012 + 800 + 800 + 400, 100, 50, 102, 2},
        {12, {3313}, 93, -4, CUTIN_NONE, 4012 + 800, 100, 50, 102, 0},
        {13, {3070}, 92, 3, CUTIN_NONE, 4013, 100, 50, 103, 2},
        {14, {3070, 3312}, 93, 5, CUTIN_NONE, 4014, 100, 50, 104, 0},
        {15, {2259, 2260}, 0, 0, CUTIN_SHORT, 4015, 130, 50, 105 + 30, 0},
        {15, {2260}, 0, 0, CUTIN_SHORT, 4015, 115, 50, 105 + 15, 0},
        {16, {3932, 3933}, 0, 0, CUTIN_SHORT, 4016, 100, 80, 106 + 30, 0},
        {17, {3070, 2259}, 92, 3, CUTIN_SHORT, 4017, 100, 50, 107, 0},
        {18, {2301}, 0, 0, CUTIN_SHORT, 4018, 100, 70, 108, 0},
        {40, {3070}, 0, 0, CUTIN_NONE, 4040, 100, 50, 100, 2}, // no class: defend's adjustment on its own row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size());
        // The character's record outlives the spell, so the skills of the previous case must go
        // before the new ones are learned.
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        party->characters[1]->specialEffects[c.effectType] = c.effectValue;
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.actionValue, c.actionValue);
        EXPECT_EQ(s.power[0], c.power0);
        EXPECT_EQ(s.power[1], c.power1);
        EXPECT_EQ(s.damageRatio, c.damageRatio);
        EXPECT_EQ(s.effects[356].amount, c.effect356);
        // The entry is either absent, with amount and chance 0, or present with amount 2 and
        // chance 10000; an amount without its chance would fail here.
        EXPECT_EQ(s.effects[356].chance, c.effect356 ? 10000 : 0);
        // Put back to 0 because the next case may use another type: the 3 stored in type 92 for
        // command 11 would otherwise still stand when command 12 sets type 93.
        party->characters[1]->specialEffects[c.effectType] = 0;
    }
}

TEST_F(CommandTest, EnemyActorsGetOnlyTheRow) {
    // Every character knows every adjusting skill; an enemy's id must never reach their records.
    for (auto& record : party->characters)
        if (record) {
            for (int skill : {3070, 3312, 3313, 2259, 2260, 3932, 3933, 2301, 4329, 2137, 2256, 3315})
                record->AddLearnedSkill(skill);
            record->specialEffects[92] = record->specialEffects[93] = 5;
        }
    // 9996 is the ally unit that attacks with the party's skills in a later test. Those skills
    // apply at its cast and impact, while its constructor, checked here, still leaves the row
    // untouched.
    for (int unitId : {101, 5011, 9996, 10000}) {
        Put(12, unitId)->stats[STAT_MAX_HP] = 1000;
        Act(12, unitId, 0);
        for (int id = SPELL_ATTACK; id <= SPELL_FOLLOW_UP; ++id) {
            SCOPED_TRACE(testing::Message() << "unit " << unitId << " spell " << id);
            CSpell& s = Make(id);
            EXPECT_EQ(s.actionValue, 4000 + id);
            EXPECT_EQ(s.power[0], 100);
            EXPECT_EQ(s.power[1], 50);
            EXPECT_EQ(s.damageRatio, 100 + id % 10);
            EXPECT_TRUE(EffectsEmpty(s));
        }
    }
    // The enemy's charge: no gauge raise at the cast, nothing for it or the queue at the impact.
    CSpell& charge = Make(SPELL_CHARGE);
    // The loops leave unit 10000 acting from slot 12, so this charge is an enemy's. All characters
    // know the charge skills at this point, which means an effect, queue entry or popup could only
    // come from a wrong lookup of their records.
    charge.OnCast();
    charge.OnImpact();
    EXPECT_EQ(charge.actionValue, 4012);
    EXPECT_TRUE(EffectsEmpty(charge));
    EXPECT_EQ(battle->actionQueue[0].spellId, 0);
    EXPECT_EQ(Buff(12, 99).value, 0);
    EXPECT_TRUE(Popups().empty());
}

// ---- Animations

TEST_F(CommandTest, AnimateResultsByFrame) {
    struct Case {
        int id, hit, end;
    };
    // 19 and 40 have no class: the defend animation's timing under their own ids.
    const Case cases[] = {{10, 13, 40}, {15, 13, 40}, {17, 13, 40}, {11, 16, 40}, {16, 16, 40}, {18, 16, 40},
                          {12, 15, 40}, {13, 15, 40}, {19, 15, 40}, {40, 15, 40}, {14, 30, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.end + 30; ++f) {
            // The end is tested before the hit because a frame past the end is also past the hit.
            // For command 10, frames 1 to 12 run, 13 to 39 report the impact and 40 onwards are
            // done. The impact result is thus held over many frames, not given once.
            const int expected = f >= c.end ? ANIMATE_DONE : f >= c.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
            ASSERT_EQ(s.Animate(f), expected) << "frame " << f;
            ASSERT_EQ(s.hitFrame, c.hit);
            ASSERT_EQ(s.endFrame, c.end);
        }
        EXPECT_NE(s.sounds[0], 0); // loaded (or failed) on frame 1
        // Frame numbers up to INT_MAX must still count as done. Arithmetic that adds to the frame
        // before comparing would overflow a signed int here.
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        // Blend mode is global drawing state, so the animation has to leave it at none and 255 or
        // whatever is drawn next would inherit its glow.
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.actionValue, 4000 + c.id);
    }
}

TEST_F(CommandTest, HitStopsWaitOnlyOnTheirFrames) {
    struct Case {
        int id, first; // 0: no hit stop
    };
    // Where a command stops at all, the first stop comes five frames after its hit frame from the
    // test above: 13 gives 18 and 16 gives 21.
    const Case cases[] = {{10, 18}, {15, 18}, {17, 18}, {11, 21}, {16, 21}, {18, 21}, {12, 0}, {13, 0}, {14, 0}};
    for (int skip : {0, 1}) {
        system->skipHitStop = skip;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << " skip " << skip);
            CSpell& s = Make(c.id);
            const plat::Stats before = plat::GetStats();
            std::vector<int> waited;
            for (int f = 1; f <= 70; ++f) {
                // The wait counters are running totals, so one frame's share is the difference
                // across its Animate call. Comparing per frame shows which frames waited, which
                // the total alone would not.
                const int64_t calls = plat::GetStats().waitCalls;
                s.Animate(f);
                if (plat::GetStats().waitCalls != calls) waited.push_back(f);
            }
            const bool stops = c.first != 0 && skip == 0;
            const std::vector<int> expected =
                stops ? std::vector<int>{c.first, c.first + 1, c.first + 2, c.first + 3} : std::vector<int>{};
            EXPECT_EQ(waited, expected);
            EXPECT_EQ(plat::GetStats().waitCalls - before.waitCalls, stops ? 4 : 0);
            // Four waits adding up to 200 ms, an average of 50 ms each.
            EXPECT_EQ(plat::GetStats().waitMsTotal - before.waitMsTotal, stops ? 200 : 0);
        }
    }
}

TEST_F(CommandTest, StrikesShakeAndFlashOnTheirFrames) {
    struct Case {
        int id, frame, shake, flash; // flash -1: no white box on that frame
    };
    // Shake and flash start at a peak and shrink with each frame. Command 10 shakes 48 on frame 16
    // and loses 6 a frame, so 48 - 7 * 6 = 6 on frame 23 and 0 on 24. Its flash loses 5 a frame,
    // 50 - 7 * 5 = 15 on frame 23, and lasts until frame 25, one frame longer than the shake.
    const Case cases[] = {
        {10, 15, 0, -1}, {10, 16, 48, 50}, {10, 23, 6, 15},  {10, 24, 0, 10}, {10, 25, 0, 5},
        {10, 26, 0, -1}, {11, 19, 0, -1},  {11, 20, 40, 60}, {11, 27, 5, 11}, {11, 28, 0, -1},
        {12, 20, 0, 40}, {13, 27, 0, 5},   {13, 28, 0, -1},  {12, 19, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        Run(s, 1, c.frame - 1);
        // Cleared after the lead-in frames, so the value read below was requested by the tested
        // frame itself and is not left over from an earlier one.
        system->shakeRequest = 0;
        plat::ClearDrawLog();
        s.Animate(c.frame);
        EXPECT_EQ(system->shakeRequest, c.shake);
        std::vector<int> flashes;
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawBox"))
            if (e.blendMode == plat::kBlendAdd && e.ints[4] == 0xFFFFFF) flashes.push_back(e.blendParam);
        EXPECT_EQ(flashes, c.flash < 0 ? std::vector<int>{} : std::vector<int>{c.flash});
    }
}

TEST_F(CommandTest, BladeAndBallFollowTheirPaths) {
    CSpell& blade = Make(SPELL_ATTACK);
    // Positions in the work area are in hundredths of a pixel, so the target's centre is scaled by
    // 100 before comparing. The start offset of 165.64 and 618.19 pixels has a length of 640.
    const int64_t tx = blade.TargetCenterX(), ty = blade.TargetCenterY();
    blade.Animate(1);
    EXPECT_NEAR(blade.particles.Peek(0) - tx * 100, 16564, 1); // 640 px up and to the right
    EXPECT_NEAR(blade.particles.Peek(1) - ty * 100, -61819, 1);
    Run(blade, 2, 12); // it moves from frame 10 on; frame 13 draws it here
    // Three moves, on frames 10 to 12, bring the blade from 640 to about 103 pixels away along the
    // same line. The wider tolerance leaves room for rounding in each move.
    EXPECT_NEAR(blade.particles.Peek(0) - tx * 100, 2677, 3);
    EXPECT_NEAR(blade.particles.Peek(1) - ty * 100, -9989, 3);

    CSpell& ball = Make(SPELL_MAGIC_ATTACK);
    ball.Animate(1);
    Run(ball, 2, 8); // the top of the arc, drawn on frame 9
    // The ball keeps its position in ints 1 and 2, the blade in ints 0 and 1. The top of the arc
    // lies 396 pixels to the right of the target's centre and 232.8 above it.
    EXPECT_EQ(ball.particles.Peek(1) - tx * 100, 39600);
    EXPECT_EQ(ball.particles.Peek(2) - ty * 100, -23280);
    Run(ball, 9, 30);
    const int x = ball.particles.Peek(1), y = ball.particles.Peek(2);
    Run(ball, 31, 40);
    EXPECT_EQ(ball.particles.Peek(1), x); // no longer moved (nor drawn) after frame 19
    EXPECT_EQ(ball.particles.Peek(2), y);
}

TEST_F(CommandTest, StrikeRecordsFillAndFreeAsPlanned) {
    CSpell& blade = Make(SPELL_ATTACK);
    Run(blade, 1, 9);
    EXPECT_EQ(Live(blade, 10, 100), 45);
    Run(blade, 10, 19);
    // The blade spawns 15 sparks on frame 10 and one fewer on each later frame, down to 7 on frame
    // 18. That makes 99, so on frame 19 a single spawn still finds room and the range stands at
    // 100.
    EXPECT_EQ(Live(blade, 5100, 5200), 100); // the trailing sparks fill their range on frame 19
    blade.Animate(20);
    EXPECT_EQ(Live(blade, 5100, 5200), 100);
    // Frames 18, 19 and 20 each spawn 20 fans of 8 streaks, and none of them has run out by frame
    // 20.
    EXPECT_EQ(Live(blade, 2100, 3000), 3 * 20 * 8); // wide streaks live for 50 frames
    Run(blade, 21, 120);
    EXPECT_EQ(Live(blade, 5000, 5100), 22); // afterimages are never freed
    // Frame 120 is long past the last spawn, so anything still live in these ranges would be a
    // record that is never released. The afterimages at 5000 to 5099 are left out for that reason.
    EXPECT_EQ(Live(blade, 10, 5000) + Live(blade, 5100, 5200), 0);

    CSpell& ball = Make(SPELL_MAGIC_ATTACK);
    Run(ball, 1, 20);
    EXPECT_EQ(Live(ball, 100, 2000), 0); // its streaks wait for frame 21
    Run(ball, 21, 120);
    EXPECT_EQ(Live(ball, 5000, 5100), 38);
}

// The random draws of one strike frame, part by part in the frame's order: the trailing sparks of the blade (ball),
// the converging lines, the wide streaks (20 fans of 8), the long streaks (8 fans of 3) and the impact sparks, each
// in field order; a spawn that finds its range full draws nothing.
TEST_F(CommandTest, StrikeFramesDrawTheirSpawnsInOrder) {
    using spelltest::Bounds;
    using spelltest::Join;
    using spelltest::Times;
    system->skipHitStop = 1;
    // Each number is the bound of one random draw, in the order in which a spawn fills its fields.
    // Reordering, adding or dropping a draw in the spawn code changes this list even if the
    // picture looks the same.
    const Bounds trail = {4000, 8000, 1600, 15, 200, 3599, 480, 30, 10, 48};
    const Bounds ballTrail = {4000, 4000, 1600, 15, 200, 3599, 480, 30, 10, 48};
    // A fan draws 3 shared numbers and then 8 for each of its 8 streaks, 67 in all, so 20 fans
    // make 1340 draws. A long fan has 3 + 3 * 8 = 27, and 8 of them 216. With 7 trailing and 8
    // impact sparks of 10 draws each, frame 18 of the blade makes 1706.
    const Bounds wide = Times(20, Join({{40, 4, 3599}, Times(8, {20, 1200, 24, 120, 300, 60, 10, 12})}));
    const Bounds longStreaks = Times(8, Join({{50, 6, 3599}, Times(3, {20, 44, 1500, 300, 60, 20, 2400, 12})}));
    const Bounds impact = {40, 40, 4500, 15, 3599, 3599, 1500, 100, 8, 40};
    const Bounds ballImpact = {40, 40, 4500, 15, 2000, 3599, 1500, 100, 8, 40};
    const struct {
        int id, frame;
        Bounds bounds;
    } cases[] = {
        {SPELL_ATTACK, 10, Times(15, trail)},
        {SPELL_ATTACK, 16, Join({Times(9, trail), Times(8, impact)})},
        {SPELL_ATTACK, 18, Join({Times(7, trail), wide, longStreaks, Times(8, impact)})},
        // The trailing sparks fill their range on frame 19: one spawn of six finds room, none of frame 20.
        {SPELL_ATTACK, 19, Join({trail, wide, longStreaks, Times(8, impact)})},
        {SPELL_ATTACK, 20, Join({wide, longStreaks, Times(8, impact)})},
        {SPELL_ATTACK, 21, {}},
        {SPELL_MAGIC_ATTACK, 1, Join({Times(5, ballTrail), Times(5, {2000, 1200, 3599, 20})})},
        {SPELL_MAGIC_ATTACK, 16, Join({Times(5, ballTrail), Times(8, ballImpact)})},
        {SPELL_MAGIC_ATTACK, 21, Join({wide, longStreaks})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        // Bounds are compared and not the numbers drawn, so the outcome does not depend on the
        // seed. Each case gets a new spell, as the room left in the spark range depends on the
        // frames already played.
        spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(Make(c.id), c.frame)), c.bounds);
    }
}

// Each family loads its own column of files on frame 1, images by slot and then the sound: the magic strike swaps
// five images and the sound of the physical one, defend adds two images to charge's four.
TEST_F(CommandTest, EachCommandLoadsItsOwnFilesBySlot) {
    using Files = std::vector<std::pair<int, std::string>>;
    const Files physical = {{0, "SRing01_PH"},  {1, "Blur01_PH"},  {2, "CLine01_PH"},   {3, "CLine02_PH"},
                            {4, "SRing02_PH"},  {5, "Ball01_PH"},  {6, "CLine02_PU"},   {7, "Blur01_PU"},
                            {8, "Spark01_PH"},  {9, "Spark02_WH"}, {10, "SRing01B_PH"}, {20, "CLine01_PH"},
                            {21, "CLine01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},  {24, "Spark02_WH"}};
    const Files magic = {{0, "SRing01_PH"}, {1, "Blur01_PH"},  {2, "CLine01_PI"},   {3, "CLine02_PI"},
                         {4, "SRing02_PH"}, {5, "Ball01_PH"},  {6, "CLine02_PU"},   {7, "Blur01_PU"},
                         {8, "Spark01_PH"}, {9, "Spark02_WH"}, {10, "SRing01B_PH"}, {20, "Ball02_PI"},
                         {21, "Ball01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PI"},  {24, "Spark02_WH"}};
    const Files charge = {{0, "CLine01_PH"}, {1, "Blur01_PH"}, {2, "SRing01_PH"}, {3, "Ball01_PH"}};
    Files defend = charge;
    defend.insert(defend.end(), {{4, "IconDef01_PH"}, {5, "SRing02_PH"}});
    // Escape loads no image on its first frame, just its sound.
    const Files none;
    // Commands 15 and 17 load the files of 10, and 16 and 18 those of 11, the sound included; the
    // sound's number is therefore not always the command's own id.
    const struct {
        int id;
        const Files& images;
        const char* sound;
    } cases[] = {{10, physical, "00010.ogg"}, {15, physical, "00010.ogg"}, {17, physical, "00010.ogg"},
                 {11, magic, "00011.ogg"},    {16, magic, "00011.ogg"},    {18, magic, "00011.ogg"},
                 {12, charge, "00012.ogg"},   {13, defend, "00013.ogg"},   {14, none, "00014.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, {{0, c.sound}});
    }
}

// The target glow: the magic strike converges four frames longer and flares from frame 20, its flare fading from
// there while its scale grows from frame 16 as the physical strike's does.
TEST_F(CommandTest, MagicStrikeGlowConvergesLongerAndFlaresLater) {
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(
        {"SRing01_PH", "Blur01_PH", "CLine01_PH", "CLine02_PH", "SRing02_PH", "Ball01_PH", "CLine02_PU", "Blur01_PU",
         "Spark01_PH", "Spark02_WH", "SRing01B_PH", "CLine01_PU", "CLine01_PI", "CLine02_PI", "Ball02_PI", "Ball01_PU",
         "Spark01_PI"});
    ASSERT_FALSE(widths.empty());
    system->skipHitStop = 1;
    using spelltest::BlendScale;
    // In slot 1 the flare's scale is 0.5 + 0.01 for each frame after 16 in both strikes: 0.54 on
    // frame 20, 0.64 on frame 30. Its strength fits a fall of 10 a frame from 300, shown as at
    // most 255. The physical flare counts from frame 16, 300 - 14 * 10 = 160 on frame 30, and the
    // magic one from frame 20, which gives 200.
    const struct {
        int id, frame, slot;
        std::vector<BlendScale> draws;
    } cases[] = {
        {10, 15, 10, {{180, 2.8}}}, {10, 16, 10, {}},           {11, 16, 10, {{160, 2.1}}}, {11, 19, 10, {{100, 0}}},
        {11, 20, 10, {}},           {10, 16, 1, {{255, 0.5}}},  {11, 16, 1, {{192, 1.2}}},  {11, 19, 1, {{228, -0.45}}},
        {11, 20, 1, {{255, 0.54}}}, {10, 30, 1, {{160, 0.64}}}, {11, 30, 1, {{200, 0.64}}}, {11, 46, 1, {{40, 0.8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame << " slot " << c.slot);
        CSpell& s = Make(c.id);
        Run(s, 1, c.frame - 1);
        // Some cases expect no draw at all. Without this check they would also pass when the image
        // had failed to load.
        ASSERT_GT(s.images[c.slot], 0);
        spelltest::ExpectBlendScales(spelltest::SlotBlendScalesOfFrame(s, c.frame, c.slot, 1), c.draws, 1e-9);
    }
}

// Defend closes in as charge does with a fainter ring, and from frame 20 adds its icon, growing slowly while it
// fades, and a second ring that widens and fades within six frames.
TEST_F(CommandTest, DefendDrawsAFainterRingItsIconAndASecondRing) {
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(
        {"CLine01_PH", "Blur01_PH", "SRing01_PH", "Ball01_PH", "IconDef01_PH", "SRing02_PH"});
    ASSERT_FALSE(widths.empty());
    using spelltest::BlendScale;
    // Up to frame 19 the ring's strength fits 20 times the frames left to frame 20 for charge and
    // 15 times for defend, 200 against 150 on frame 10, at equal scale. The second ring loses 50 a
    // frame from 300, capped at 255: frame 25 still shows 50 and frame 26 would have nothing left.
    const struct {
        int id, frame, slot;
        std::vector<BlendScale> draws;
    } cases[] = {
        {12, 19, 2, {{20, 0.76}}},  {13, 19, 2, {{15, 0.76}}}, {12, 10, 2, {{200, 6.7}}}, {13, 10, 2, {{150, 6.7}}},
        {12, 25, 1, {{215, 2.5}}},  {13, 25, 1, {{215, 2.5}}}, {13, 19, 4, {}},           {13, 25, 4, {{200, 1.05}}},
        {13, 21, 4, {{255, 1.01}}}, {13, 25, 5, {{50, 3.5}}},  {13, 20, 5, {{255, 3.0}}}, {12, 25, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame << " slot " << c.slot);
        CSpell& s = Make(c.id);
        Run(s, 1, c.frame - 1);
        ASSERT_GT(s.images[c.slot], 0);
        spelltest::ExpectBlendScales(spelltest::SlotBlendScalesOfFrame(s, c.frame, c.slot, 1), c.draws, 1e-9);
    }
    // Charge loads neither of defend's extra images.
    CSpell& chargeSpell = Make(12);
    chargeSpell.Animate(1);
    // Files for both of these images were written above, so a 0 means that charge did not ask for
    // them, not that loading failed.
    EXPECT_EQ(chargeSpell.images[4], 0);
    EXPECT_EQ(chargeSpell.images[5], 0);
}

TEST_F(CommandTest, EscapeBlacksOutOnlyForAPartyActor) {
    struct Case {
        int actorSlot, frame;
        std::vector<int> boxes; // the dim, then the black fade
    };
    // The black fade grows by 8 a frame: 40 on frame 5, 248 on frame 31, and the 256 of frame 32
    // is held at 255, where it stays. The dim is held at 128. A dim that has faded to 0 still
    // draws its box, so the list keeps its entry.
    const Case cases[] = {
        {0, 5, {60, 40}}, {0, 31, {128, 248}}, {0, 32, {128, 255}}, {0, 70, {0, 255}},
        {12, 5, {60}},    {12, 32, {128}},     {12, 60, {8}},       {12, 61, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.actorSlot << " frame " << c.frame);
        // The actor's side decides whether the black fade is drawn, so slot and unit id change
        // together and before the spell is made.
        Act(c.actorSlot, c.actorSlot == 0 ? 1 : 101, c.actorSlot == 0 ? 12 : 0);
        CSpell& s = Make(SPELL_ESCAPE);
        Run(s, 1, c.frame - 1);
        EXPECT_EQ(BoxParams(s, c.frame), c.boxes);
    }
}

// ---- Rules at the cast and the impact

TEST_F(CommandTest, DefendGuardsTheFrontRowAndReleasesBuff445) {
    NameThings({4269, 4270}, {});
    Member(4, 2);
    for (int slot : {0, 4}) {
        SCOPED_TRACE(slot);
        // The actor targets itself. Slot 0 stands in the front row and slot 4 behind it; the guard
        // depends on the row, the release of buff 445 does not.
        Act(slot, battle->units[slot]->unitId, slot);
        SetBuff(slot, 445, 3);
        CSpell& s = Make(SPELL_DEFEND);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(Buff(slot, 100).value, slot == 0 ? 1 : 0);
        EXPECT_EQ(Buff(slot, 445).value, 0); // without skills 4269/4270 it always ends
    }
    EXPECT_TRUE(Popups().empty());
}

TEST_F(CommandTest, Buff445IsKeptByTheChanceOfTheBetterSkill) {
    NameThings({4269, 4270}, {});
    Learn(1, {4269, 4270});
    for (int kept : {0, 1}) {
        SCOPED_TRACE(kept);
        // 4270 decides: the buff stays when the roll is 70 or more, with 4269's name.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] >= 70) == (kept == 1) && d[0] >= 60; });
        SetBuff(0, 445, 2);
        CSpell& s = Make(SPELL_ATTACK);
        s.OnImpact();
        EXPECT_EQ(Buff(0, 445).value, kept ? 2 : 0);
        const std::vector<std::u16string> popups = Popups();
        EXPECT_EQ(popups, kept ? std::vector<std::u16string>{u"S4269 L99"} : std::vector<std::u16string>{});
    }
}

TEST_F(CommandTest, ChargeGainsAndSkillExtras) {
    FillPopups(); // no popup draws
    CUnit* actor = battle->units[0].get();
    actor->stats[STAT_MAX_MP] = 90;
    actor->mp = 0;
    actor->mpRegen = 5;
    actor->tp = 2;
    Learn(1, {2234, 2233, 4329, 4328, 2137, 2289, 2290});
    CSpell& s = Make(SPELL_CHARGE);
    s.OnCast();
    // Read between the two calls, because the gauge raise has to be there after the cast already
    // and not only at the impact.
    EXPECT_EQ(s.actionValue, 4012 + 1280); // the best gauge skill only
    s.OnImpact();
    EXPECT_EQ(Buff(0, 99).value, 1);
    EXPECT_EQ(actor->tp, 0); // rule 11 fails on TP, 11b spends 2
    // The actor started with 0 MP, so all 40 points are gains of this charge.
    EXPECT_EQ(actor->mp, 10 + 30);
    EXPECT_EQ(s.effects[90].amount, 50);
    EXPECT_EQ(s.effects[90].turns, 1);
    EXPECT_EQ(s.effects[89].amount, -20);
    EXPECT_EQ(s.effects[89].turns, 1);
    EXPECT_EQ(s.effects[89].chance, 10000);
}

TEST_F(CommandTest, ChargeDrawsNothingNewWhenEveryCandidateBuffIsHeld) {
    NameThings({4322, 4323}, {});
    Learn(1, {4322, 4323});
    for (int id = 446; id <= 450; ++id)
        SetBuff(0, id, 1);
    // A roll below 50 is one that does hand out a buff when one is free, as the next test shows.
    // Getting nothing here is therefore due to the held buffs and not to a failed chance.
    SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 50; });
    CSpell& s = Make(SPELL_CHARGE);
    s.OnImpact();
    for (int id = 446; id <= 450; ++id)
        EXPECT_EQ(Buff(0, id).value, 1);
    EXPECT_TRUE(Popups().empty());
}

// A buff counts as held by its whole value: one whose low 32 bits are 0 is still held.
TEST_F(CommandTest, ChargeGivesOnlyBuffsTheActorDoesNotHold) {
    NameThings({4322, 4323, 3467, 3468}, {});
    Learn(1, {4322, 4323, 3467});
    struct Case {
        int64_t held;
        bool given;
    };
    const Case cases[] = {{0, true}, {1, false}, {int64_t{1} << 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        for (int id = 446; id <= 450; ++id)
            SetBuff(0, id, c.held);
        SetBuff(0, 374, c.held);
        SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 50; });
        Make(SPELL_CHARGE).OnImpact();
        int given = 0;
        // Counts the buffs whose value changed, whichever of the five was picked. Just one may be
        // given per charge, although two skills that grant them are learned.
        for (int id = 446; id <= 450; ++id)
            given += Buff(0, id).value != c.held ? 1 : 0;
        EXPECT_EQ(given, c.given ? 1 : 0);
        EXPECT_EQ(Buff(0, 374).value, c.given ? 1 : c.held);
    }
}

TEST_F(CommandTest, ChargeSummonsOnlyIntoAFreeEnemySlot) {
    FillPopups();
    Learn(1, {3312, 3313});
    for (bool full : {true, false}) {
        SCOPED_TRACE(full);
        // Slot 12 is taken by the set-up, so filling 13 to 16 leaves no room. The second pass must
        // empty them again, since the units placed by the first are still there.
        for (int slot = 13; slot <= 16; ++slot)
            if (full)
                Enemy(slot);
            else
                battle->units[slot].reset();
        for (BattleAction& a : battle->actionQueue)
            a = BattleAction{};
        // The same kind of roll is used in both passes, so the difference in the queue comes from
        // the free slot alone.
        SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 30; });
        Make(SPELL_CHARGE).OnImpact();
        const BattleAction& queued = battle->actionQueue[0];
        EXPECT_EQ(queued.spellId, full ? 0 : 509);
        if (!full) {
            EXPECT_EQ(queued.actorSlot, 0);
            EXPECT_EQ(queued.targetSlot, 0);
            EXPECT_EQ(queued.param, 1);
        }
    }
}

TEST_F(CommandTest, PartyEscapeHandsTheScreenBackToTheDungeon) {
    // Each field starts at a value other than the one expected afterwards, so a reset that is
    // skipped shows up.
    battle->state = BATTLE_ACTION;
    battle->battleStreak = 7;
    system->scene = SCENE_BATTLE;
    system->frameCounter = 44;
    dungeon->state = 1;
    dungeon->encounterGauge = 900;
    const int escapes = party->escapes;
    CSpell& s = Make(SPELL_ESCAPE);
    s.OnCast();
    s.OnImpact();
    EXPECT_EQ(battle->state, BATTLE_INTRO);
    EXPECT_EQ(battle->battleStreak, 0);
    EXPECT_EQ(party->escapes, escapes + 1);
    EXPECT_EQ(system->transitionStyle, 0);
    EXPECT_EQ(system->transitionCounter, 35);
    EXPECT_EQ(system->scene, SCENE_DUNGEON);
    EXPECT_EQ(system->frameCounter, 0);
    EXPECT_EQ(dungeon->state, 5);
    EXPECT_EQ(dungeon->encounterGauge, 0);

    // A saved count at INT_MAX stays there.
    party->escapes = INT_MAX;
    // The first escape moved the state to the intro and the scene to the dungeon, so both are set
    // back for a second escape out of a running battle.
    battle->state = BATTLE_ACTION;
    system->scene = SCENE_BATTLE;
    CSpell& again = Make(SPELL_ESCAPE);
    again.OnCast();
    again.OnImpact();
    EXPECT_EQ(party->escapes, INT_MAX);
}

TEST_F(CommandTest, EnemyEscapeLeavesWithoutRewards) {
    CUnit* enemy = battle->units[12].get();
    enemy->expReward = 300;
    enemy->moneyReward = 50;
    // The empty entries in the middle matter: clearing must go through the whole list and not stop
    // at the first gap, or the drop in the last place would survive.
    enemy->SetDrops({.entries = {{701, 5000}, {702, 100}, {}, {}, {}, {703, 1}}});
    battle->state = BATTLE_ACTION;
    system->scene = SCENE_BATTLE;
    Act(12, 101, 12);
    CSpell& s = Make(SPELL_ESCAPE);
    s.OnImpact();
    // The escaped enemy is flagged as knocked out, which is why its experience, money and drops
    // have to be wiped too.
    EXPECT_EQ(battle->koFlags[12], 1);
    EXPECT_EQ(enemy->expReward, 0);
    EXPECT_EQ(enemy->moneyReward, 0);
    for (const UnitDrop& drop : enemy->drops) {
        EXPECT_EQ(drop.itemId, 0);
        EXPECT_EQ(drop.rate, 0);
    }
    // Unlike the party's escape, this one leaves the battle running and the scene as it was.
    EXPECT_EQ(battle->state, BATTLE_ACTION);
    EXPECT_EQ(system->scene, SCENE_BATTLE);
}

TEST_F(CommandTest, AllyUnitAttacksWithThePartySkills) {
    FillPopups();
    // The skills are learned by character 1 while unit 9996 acts, so any effect below shows that
    // the ally's attack reads the party's records.
    Learn(1, {3504, 3508});
    Put(13, 9996);
    Act(13, 9996, 12);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        CSpell& s = Make(SPELL_ATTACK);
        s.OnCast();
        int changed = 0;
        for (int id = 0; id < SPELL_EFFECT_COUNT; ++id) {
            const SpellEffectEntry& e = s.effects[id];
            // An entry with neither amount nor chance counts as untouched. Exactly one may be set
            // per cast, either in 10 to 16 or in 40 to 46.
            if (e.amount == 0 && e.chance == 0) continue;
            ++changed;
            EXPECT_EQ(e.turns, 0);
            EXPECT_TRUE(e.chance >= 20 && e.chance <= 80) << e.chance;
            if (id >= 10 && id <= 16)
                EXPECT_TRUE(e.amount >= 2400 && e.amount <= 14400 && e.amount % 600 == 0) << e.amount;
            else
                EXPECT_TRUE(id >= 40 && id <= 46 && e.amount >= -24 && e.amount <= -4) << id << " " << e.amount;
        }
        EXPECT_EQ(changed, 1);
    }
    std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
    battle->pendingDamage[12] = 199;
    battle->pendingDamage[0] = -40;            // healing is not raised
    battle->pendingDamage[15] = INT64_MAX / 2; // exact, although damage x percent passes the int64 limit
    battle->currentSpell->OnImpact();
    // The raise is 25 percent, rounded down: 199 * 125 / 100 = 248.75 gives 248.
    EXPECT_EQ(battle->pendingDamage[12], 248);
    EXPECT_EQ(battle->pendingDamage[0], -40);
    EXPECT_EQ(battle->pendingDamage[14], 0);
    // Multiplying this damage by 125 first would not fit into 64 bits. The expected sum adds the
    // quarter separately, and it equals the exact result rounded down.
    EXPECT_EQ(battle->pendingDamage[15], INT64_MAX / 2 + INT64_MAX / 8);
}

} // namespace
