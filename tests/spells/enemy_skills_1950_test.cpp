// The never-queued enemy skills 1950 to 1967: their construction, timelines (impact, end, pauses, shake), what they
// keep in their own records, and animations running on long after the end.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

struct Timeline {
    int id, cutIn, hit, end;
    std::vector<std::array<int, 3>> pauses; // hit stops: first frame, last frame, milliseconds
    // Records that are never freed: [first, end) and how many stay; every other own record (below 3000) goes.
    std::vector<std::array<int, 3>> lasting;
};

const Timeline kTimelines[] = {
    {1951, CUTIN_NONE, 24, 66, {{16, 20, 35}, {25, 29, 35}}, {{0, 100, 6}}},
    {1955, CUTIN_NONE, 16, 60, {}, {}},
    {1956, CUTIN_NONE, 12, 60, {{12, 18, 18}}, {}},
    {1957, CUTIN_NONE, 20, 48, {{27, 30, 35}}, {{0, 100, 5}, {100, 200, 5}}},
    {1958, CUTIN_NONE, 20, 48, {{27, 30, 35}}, {{0, 100, 5}, {100, 200, 5}}},
    {1959, CUTIN_SHORT, 20, 48, {{27, 30, 35}}, {{0, 100, 5}, {100, 200, 5}}},
    // 1960's wedge pauses once more, 50 ms, on the eighth frame after closing (frame 20).
    {1960, CUTIN_NONE, 12, 44, {{16, 20, 18}, {20, 20, 50}}, {{3000, 3500, 4}}},
    {1961, CUTIN_NONE, 44, 74, {}, {{0, 10, 1}}},
    {1962, CUTIN_NONE, 24, 60, {{26, 30, 50}}, {{100, 200, 3}, {200, 300, 9}}},
};

class EnemySkill1950Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1950Test() : SpellGroupTest("enemy_skills_1950", std::span<const char* const>()) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        Act(14, 7003, 0);
    }
};

TEST_F(EnemySkill1950Test, OwnClassNoCutInAndEmptyEffectTableForAnyParameter) {
    for (const Timeline& t : kTimelines)
        for (int param : {1, 0, -7, 250}) {
            SCOPED_TRACE(std::to_string(t.id) + " param " + std::to_string(param));
            EXPECT_EQ(SpellClassOf(t.id), t.id);
            battle->CreateSpell(t.id, param, battle);
            const CSpell& s = *battle->currentSpell;
            EXPECT_EQ(s.spellId, t.id);
            EXPECT_EQ(s.param, param);
            EXPECT_EQ(s.actionValue, 4000 + t.id);
            EXPECT_EQ(s.cutInLevel, t.cutIn);
            const std::map<int, std::vector<Entry>> ailments = {{1951, {{11, 6000, 0, 66}}},
                                                                {1961, {{14, 16600, 0, 80}}}};
            ExpectEffects(s, ailments.count(t.id) ? ailments.at(t.id) : std::vector<Entry>{});
        }
}

TEST_F(EnemySkill1950Test, ImpactEndAndPausesWithAndWithoutHitStops) {
    for (const Timeline& t : kTimelines)
        for (int skip : {0, 1}) {
            SCOPED_TRACE(std::to_string(t.id) + " skip " + std::to_string(skip));
            system->skipHitStop = skip;
            CSpell& s = Make(t.id);
            // Everything is loaded on frame 1 and nothing later.
            std::array<int, SPELL_IMAGE_COUNT> first{};
            int64_t liveAfterFirst = 0;
            const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 5, [&](int f) {
                if (f == 1) {
                    std::copy(std::begin(s.images), std::end(s.images), first.begin());
                    liveAfterFirst = plat::GetStats().liveImages;
                }
            });
            EXPECT_TRUE(std::equal(first.begin(), first.end(), std::begin(s.images)));
            EXPECT_EQ(plat::GetStats().liveImages, liveAfterFirst);
            std::map<int, std::pair<int64_t, int64_t>> waits;
            for (const auto& [from, to, ms] : t.pauses)
                for (int f = from; f <= to && skip == 0; ++f)
                    waits[f] = {waits[f].first + 1, waits[f].second + ms};
            EXPECT_EQ(log.waits, waits);
            EXPECT_TRUE(log.sounds.empty());
        }
}

TEST_F(EnemySkill1950Test, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    const std::map<int, std::function<int(int)>> shakes = {
        {1951, [](int f) { return f <= 21   ? (f - 1) / 2
                                  : f <= 39 ? 40
                                  : f <= 55 ? 2 * (56 - f)
                                            : 0; }},
        {1955, [](int f) { return f >= 10 && f <= 19   ? 30
                                  : f >= 20 && f <= 34 ? 70 - 2 * f
                                                       : 0; }},
        {1956, [](int f) { return f >= 8 && f <= 37    ? 24
                                  : f >= 38 && f <= 45 ? 138 - 3 * f
                                                       : 0; }},
        {1960, [](int f) { return f >= 12 && f <= 23 ? 36 - 3 * (f - 12) : 0; }},
        {1957, [](int f) { return f <= 19   ? 2 * f
                                  : f <= 39 ? 120 - 3 * f
                                            : 0; }},
        {1958, [](int f) { return f <= 19   ? 2 * f
                                  : f <= 39 ? 120 - 3 * f
                                            : 0; }},
        {1959, [](int f) { return f <= 19   ? 2 * f
                                  : f <= 39 ? 120 - 3 * f
                                            : 0; }},
        {1961, [](int) { return -1; }},
        {1962,
         [](int f) {
             return f >= 6 && f <= 11    ? 3 * (12 - f)
                    : f >= 12 && f <= 17 ? 3 * (18 - f)
                    : f >= 24 && f <= 39 ? 2 * (40 - f)
                                         : 0;
         }},
    };
    for (const auto& [id, shake] : shakes) {
        SCOPED_TRACE(id);
        std::map<int, int> want;
        for (int f = 1; f <= 60; ++f)
            want[f] = shake(f);
        EXPECT_EQ(ShakesByFrame(Make(id), want, -1), want);
    }
}

// The records of one frame: blasts 0..99, streaks 100..199, the skill's own 200..999 and 1000..1499, and the glows
// of 3000..4999 and 8000..9999.
struct Counts {
    int blasts, streaks, own, tongues, flameGlows, glows;
    bool operator==(const Counts&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "{" << c.blasts << ", " << c.streaks << ", " << c.own << ", " << c.tongues << ", " << c.flameGlows
              << ", " << c.glows << "}";
}

TEST_F(EnemySkill1950Test, BlastsStreaksAndTheirTrailsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        Counts want;
    };
    // Frame 8: the first blast and its streak; the streak's first update throws ten and four motes, beside the
    // frame's stream (ten for 1957, five for 1958) and, for 1958, two afterimages and one mote per flame tongue.
    const Case cases[] = {
        {1957, 7, {0, 0, 0, 0, 0, 0}},
        {1957, 8, {1, 1, 0, 0, 0, 24}},
        {1958, 7, {0, 0, 0, 0, 0, 0}},
        {1958, 8, {1, 1, 2, 2, 2, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
        plat::SeedRand(3);
        CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ((Counts{Live(s, 0, 100), Live(s, 100, 200), Live(s, 200, 1000), Live(s, 1000, 1500),
                          Live(s, 3000, 5000), Live(s, 8000, 10000)}),
                  c.want);
    }
    // 1958's first afterimages sit on the streak, made with strength 290 and drawn and faded once; its first tongues
    // start on the line 80 pixels above the target's slot, 192 pixels left of the screen.
    CSpell& s = MakeThrough(1958, 8);
    for (int record : {200, 201}) {
        EXPECT_EQ(Field(s, record, 10), 290 - 20);
        EXPECT_EQ(Field(s, record, PARTICLE_X), Field(s, 100, PARTICLE_X));
        EXPECT_EQ(Field(s, record, PARTICLE_Y), Field(s, 100, PARTICLE_Y));
    }
    for (int record : {1000, 1001}) {
        EXPECT_EQ(Field(s, record, PARTICLE_Y), (s.TargetY() - 80) * 100);
        // Drawn where it started, then moved right by its first speed, at least 200 x 8 + 12000.
        EXPECT_EQ(Field(s, record, PARTICLE_AGE), 2);
        EXPECT_GE(Field(s, record, PARTICLE_X), -19200 + 13600);
    }
}

TEST_F(EnemySkill1950Test, FarPastTheEndOnlyLastingRecordsStay) {
    plat::SeedRand(11);
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
        int lasting = 0;
        for (const auto& [first, end, count] : t.lasting) {
            EXPECT_EQ(Live(s, first, end), count) << first;
            lasting += end <= 3000 ? count : 0;
        }
        EXPECT_EQ(Live(s, 0, 3000), lasting);
    }
}

TEST_F(EnemySkill1950Test, RakedBlastsStreaksAndLinesOf1962) {
    system->skipHitStop = 1;
    struct Case {
        int frame, lines, blasts, streaks;
    };
    // A blast makes its three streaks on the frame it is made; a line every even frame 10..30, each gone once its
    // width (80..160, -4 a frame) is below 0.
    const Case cases[] = {{5, 0, 0, 0}, {6, 0, 1, 3}, {11, 1, 1, 3}, {12, 2, 2, 6}, {24, 8, 3, 9}, {28, 10, 3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        plat::SeedRand(7);
        CSpell& s = MakeThrough(1962, c.frame);
        EXPECT_EQ(Live(s, 0, 100), c.lines);
        EXPECT_EQ(Live(s, 100, 200), c.blasts);
        EXPECT_EQ(Live(s, 200, 300), c.streaks);
    }
    // The last blast is always the large one coming down from slightly right of above.
    CSpell& s = MakeThrough(1962, 24);
    EXPECT_EQ(Field(s, 102, 3), 10500);
    EXPECT_EQ(Field(s, 102, 4), 8000);
}

TEST_F(EnemySkill1950Test, AilmentIsRolledOnTheHitUnitAtImpact) {
    struct Case {
        int id, hit, buffId, amount;
    };
    for (const Case& c : {Case{1951, 24, 11, 6000}, Case{1961, 44, 14, 16600}}) {
        SCOPED_TRACE(c.id);
        int landed = 0;
        for (int seed = 1; seed <= 8; ++seed) {
            plat::SeedRand(static_cast<uint32_t>(seed));
            SetBuff(0, c.buffId, 0);
            battle->appliedBuffs[0][c.buffId] = 0;
            CSpell& s = Make(c.id);
            int frame = 1;
            while (s.Animate(frame) == ANIMATE_RUNNING)
                ++frame;
            EXPECT_EQ(frame, c.hit);
            battle->targetFlags[0] = 100;
            battle->ApplySpellEffects();
            const int64_t value = Buff(0, c.buffId).value;
            if (value != 0) {
                ++landed;
                // The battle spreads the amount by 10 % either way.
                EXPECT_GE(value, c.amount * 90 / 100);
                EXPECT_LE(value, c.amount * 110 / 100);
            }
        }
        EXPECT_GT(landed, 0);
    }
}

TEST_F(EnemySkill1950Test, RecordsMadeOnTheirFrames) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<std::array<int, 3>> live; // [first, end) and how many records are live after the frame
    };
    const Case cases[] = {
        // Three spikes a frame from frame 6, each throwing its eight fine and four coarse sparks at once.
        {1955, 5, {{10, 300, 0}, {300, 2000, 0}}},
        {1955, 6, {{10, 300, 3}, {300, 2000, 36}}},
        // A slash every second frame; the first closes on frame 7 and throws its fans on frame 11 (drawn from the
        // next frame on, so none has aged out yet).
        {1956, 10, {{1, 100, 5}, {1000, 2000, 0}, {2000, 3000, 0}}},
        {1956, 11, {{1, 100, 5}, {1000, 2000, 96}, {2000, 3000, 20}}},
        // One wedge, in slot 1; it closes on frame 13, splashes on frames 13 and 14, rays on frame 17.
        {1960, 9, {{0, 100, 0}}},
        {1960, 10, {{0, 1, 0}, {1, 100, 1}, {3000, 3500, 0}}},
        {1960, 14, {{3000, 3500, 4}, {1000, 2000, 0}}},
        {1960, 17, {{1000, 2000, 80}, {2000, 3000, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
        plat::SeedRand(9);
        CSpell& s = MakeThrough(c.id, c.frame);
        for (const auto& [first, end, count] : c.live)
            EXPECT_EQ(Live(s, first, end), count) << first;
    }
}

} // namespace
