// The never-queued enemy skills 1950 to 1967: their construction, timelines (impact, end, pauses, shake), what they
// keep in their own records, and animations running on long after the end.
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/effects/strikes/BossSlash.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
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
    // Records that are never freed: [first, end) and how many stay (-1: as many as were made, whatever that is);
    // every other own record (below 3000) goes.
    std::vector<std::array<int, 3>> lasting;
};

const Timeline kTimelines[] = {
    // 1950's four blasts and their twelve slashes stay.
    {1950, CUTIN_NONE, 44, 74, {{27, 30, 18}, {44, 47, 50}}, {{9990, 10000, 4}, {5000, 5100, 12}}},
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
    {1963, CUTIN_NONE, 30, 64, {{14, 17, 35}, {30, 36, 50}}, {}},
    // 1964's fifteen beams stay, each leaving an afterimage a frame that is drawn twelve times before it goes; its
    // strike stage never begins, so it never waits.
    {1964, CUTIN_NONE, 24, 60, {}, {{1, 100, 15}, {100, 1000, 180}}},
    // 1965's trail marks stay, one for each of a ray's first 29 frames that it lived through.
    {1965, CUTIN_NONE, 20, 76, {}, {{100, 1000, -1}}},
    {1967, CUTIN_NONE, 32, 64, {}, {{1, 100, 1}}},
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
        {1950, [](int f) { return f >= 26 && f <= 49 ? 24 - 4 * ((f - 26) % 6) : 0; }},
        {1963, [](int f) { return f >= 10 && f <= 29   ? f - 4
                                  : f >= 30 && f <= 63 ? 64 - f
                                                       : 0; }},
        {1964, [](int f) { return f >= 8 && f <= 37    ? 30
                                  : f >= 38 && f <= 47 ? 30 - 3 * (f - 38)
                                                       : 0; }},
        {1965, [](int f) { return f >= 10 && f <= 29   ? 20
                                  : f >= 30 && f <= 49 ? 50 - f
                                                       : 0; }},
        {1967, [](int) { return -1; }},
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

// The full-screen boxes of a frame: the dim (alpha) first, then the white flashes (additive): 1956 flickers 60 down
// to 10 every six frames from frame 8 to 43, 1963 flashes 100 down to 10 on frames 14 to 23.
TEST_F(EnemySkill1950Test, DimAndWhiteFlashesByFrame) {
    system->skipHitStop = 1;
    using Boxes = std::vector<std::pair<int, int>>;
    constexpr int kAlpha = plat::kBlendAlpha, kAdd = plat::kBlendAdd;
    struct Case {
        int id, frame;
        Boxes boxes;
    };
    const Case cases[] = {
        {1956, 5, {{kAlpha, 105}}},
        {1956, 7, {{kAlpha, 147}}},
        {1956, 8, {{kAlpha, 168}, {kAdd, 60}}},
        {1956, 10, {{kAlpha, 210}, {kAdd, 40}}},
        {1956, 13, {{kAlpha, 210}, {kAdd, 10}}},
        {1956, 14, {{kAlpha, 210}, {kAdd, 60}}},
        {1956, 43, {{kAlpha, 210}, {kAdd, 10}}},
        {1956, 44, {{kAlpha, 210}}},
        {1956, 55, {{kAlpha, 105}}},
        {1957, 5, {{kAlpha, 110}}},
        {1957, 20, {{kAlpha, 220}}},
        {1958, 5, {{kAlpha, 110}}},
        {1958, 20, {{kAlpha, 220}}},
        {1959, 5, {{kAlpha, 110}}},
        {1959, 20, {{kAlpha, 220}}},
        {1963, 13, {{kAlpha, 210}}},
        {1963, 14, {{kAlpha, 210}, {kAdd, 100}}},
        {1963, 18, {{kAlpha, 210}, {kAdd, 60}}},
        {1963, 23, {{kAlpha, 210}, {kAdd, 10}}},
        {1963, 24, {{kAlpha, 210}}},
        {1963, 60, {{kAlpha, 84}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
        plat::SeedRand(5);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        EXPECT_EQ(spelltest::ScreenBoxesOfFrame(s, c.frame), c.boxes);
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
            const int live = Live(s, first, end);
            if (count >= 0) {
                EXPECT_EQ(live, count) << first;
            }
            lasting += end <= 3000 ? live : 0;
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

TEST_F(EnemySkill1950Test, RecordsOfTheLaterSkillsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<std::array<int, 3>> live; // [first, end) and how many records are live after the frame
    };
    const Case cases[] = {
        // 1950: the orb from frame 8 to 43; a blast on frame 18 whose three slashes start at once; its fans of 80
        // short and 24 long streaks on frames 26 and 27; eleven pillars on the even frames 10..30, the first gone
        // after 21 to 41 frames.
        {1950, 7, {{6700, 6800, 0}, {7000, 7100, 0}, {9990, 10000, 0}}},
        {1950, 8, {{6700, 6800, 1}, {7000, 7100, 0}}},
        {1950, 18, {{9990, 10000, 1}, {5000, 5100, 3}, {7000, 7100, 5}}},
        {1950, 25, {{9990, 10000, 2}, {5000, 5100, 6}, {2100, 3000, 0}, {100, 2000, 0}}},
        {1950, 26, {{2100, 3000, 80}, {100, 2000, 24}}},
        {1950, 27, {{2100, 3000, 160}, {100, 2000, 48}}},
        {1950, 43, {{6700, 6800, 1}}},
        {1950, 44, {{6700, 6800, 0}, {9990, 10000, 4}, {5000, 5100, 12}}},
        // 1963: two fliers from the left on frame 1, one on frame 5; a strike from each on its even ages; the
        // frame-1 fliers leave their slots on frame 11, the frame-5 one on frame 15; slot 0 again on frame 16. The
        // two first strikes burst on their twelfth frame: 135 sparks, 24 pieces of debris and a ring each.
        {1963, 1, {{0, 100, 2}, {100, 200, 0}}},
        {1963, 2, {{0, 100, 2}, {100, 200, 2}}},
        {1963, 6, {{0, 100, 3}, {100, 200, 7}}},
        {1963, 11, {{0, 2, 0}, {2, 3, 1}, {100, 200, 13}, {3000, 5000, 0}}},
        {1963, 13, {{3000, 5000, 320}}},
        {1963, 15, {{0, 100, 0}}},
        {1963, 16, {{0, 1, 1}, {1, 100, 0}}},
        // 1964: a wave on every third frame, the first beam on frame 8 with its afterimage and eight motes.
        {1964, 3, {{5000, 5100, 1}, {1, 100, 0}}},
        {1964, 8, {{0, 1, 0}, {1, 100, 1}, {100, 1000, 1}, {1000, 3000, 8}}},
        {1964, 36, {{1, 100, 15}}},
        // 1965: a ray a frame from frame 10 with its first trail mark and four sparks.
        {1965, 9, {{1, 100, 0}, {100, 1000, 0}, {8000, 10000, 0}}},
        {1965, 10, {{0, 1, 0}, {1, 100, 1}, {100, 1000, 1}, {8000, 10000, 4}}},
        {1965, 11, {{1, 100, 2}, {100, 1000, 3}, {8000, 10000, 12}}},
        // 1967: the slash on frame 10 with a band a frame; spots and sparks from frame 13; the last band (frame 37)
        // drawn for the last time on frame 47.
        {1967, 9, {{1, 100, 0}, {100, 500, 0}}},
        {1967, 10, {{0, 1, 0}, {1, 100, 1}, {100, 500, 1}, {500, 1000, 0}, {1000, 3000, 0}}},
        {1967, 13, {{100, 500, 4}, {500, 1000, 2}, {1000, 3000, 23}}},
        {1967, 46, {{100, 500, 1}}},
        {1967, 47, {{100, 500, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
        plat::SeedRand(5);
        CSpell& s = MakeThrough(c.id, c.frame);
        for (const auto& [first, end, count] : c.live)
            EXPECT_EQ(Live(s, first, end), count) << first;
    }
}

// The fixed numbers records hold after the frame that made them (drawn and updated once already).
TEST_F(EnemySkill1950Test, FixedFieldsAfterTheSpawningFrame) {
    system->skipHitStop = 1;
    struct Row {
        int id, frame, record, field, value;
    };
    const Row rows[] = {
        // 1956's first slash: shrunk to 66 % once, 30 degrees either side, fading by 40; its arrival glow still
        // whole; its afterimage at the slash's new strength, faded once by half as much again.
        {1956, 2, 1, 5, 240000 * 66 / 100},
        {1956, 2, 1, 7, 16000 * 66 / 100},
        {1956, 2, 1, 8, 3000},
        {1956, 2, 1, 11, 800 - 40},
        {1956, 2, 1, 13, 400},
        {1956, 2, 1, 14, 24000},
        {1956, 2, 100, 9, 800 - 40 - 60},
        {1956, 2, 100, 10, -60},
        // 1959's first cut (angle, length, size) and its streak after one advance; the streak's first afterimage.
        {1959, 8, 0, 3, 8000 - 240 * 8},
        {1959, 8, 0, 4, 36000},
        {1959, 8, 0, 5, 2400},
        {1959, 8, 100, 3, 36000 * 80 / 100},
        {1959, 8, 100, 7, 2400 * 97 / 100},
        {1959, 8, 100, 8, 1200 * 90 / 100},
        {1959, 8, 100, 11, 1 + 35},
        {1959, 8, 200, 10, 300 - 5 * 2 - 20},
        // 1961's orb sinking and fading in, then fading out by half as much again from the impact; its column of
        // shards: the head's first slowing, its life and the shards' image.
        {1961, 8, 0, 5, 1800 * 92 / 100},
        {1961, 8, 0, 6, 92},
        {1961, 8, 0, 9, 20},
        {1961, 44, 0, 9, 20 * 36 - 30},
        {1961, 24, 200, 7, 24000 * 90 / 100},
        {1961, 24, 200, 11, 900 - 20},
        {1961, 24, 200, 16, 50},
        // 1964's first beam, narrow; its afterimage drawn and faded once; a wave from the left edge.
        {1964, 8, 1, 7, 16000 * 66 / 100},
        {1964, 8, 1, 8, 600},
        {1964, 8, 100, 9, 150 - 12},
        {1964, 8, 100, 10, -12},
        {1964, 3, 5000, PARTICLE_X, -10000},
        // 1965's first ray moved once: slower, shorter and narrower by a tenth, stronger by 50; its first trail mark
        // at the ray's strength and width as made, faded once by 6.
        {1965, 10, 1, 3, 38000 * 90 / 100},
        {1965, 10, 1, 8, 38000 / 3 * 90 / 100},
        {1965, 10, 1, 10, 4000 * 90 / 100},
        {1965, 10, 1, 12, 50 + 50},
        {1965, 10, 100, 10, 4000},
        {1965, 10, 100, 12, 50 - 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame << " record " << r.record);
        EXPECT_EQ(Field(MakeThrough(r.id, r.frame), r.record, r.field), r.value) << "field " << r.field;
    }
}

// Fields a record takes from its spawn's draws (the first run of the spawn's bounds in the frame's draws), as the
// spawning frame's own update leaves them.
TEST_F(EnemySkill1950Test, DrawnFieldsAfterTheSpawningFrame) {
    system->skipHitStop = 1;
    using Draws = std::vector<int64_t>;
    // 1950's first pillar: RandomSigned(240), R(600), then its length, thickness and strength.
    const spelltest::Bounds pillar = {480, 600, 240, 80, 150};
    struct Row {
        int id, frame, record, field;
        const spelltest::Bounds& run;
        int64_t (*value)(const Draws& d);
    };
    const Row rows[] = {
        {1950, 10, 7000, 4, pillar, [](const Draws& d) { return (120 + d[2]) * 133 / 100; }},
        {1950, 10, 7000, 5, pillar, [](const Draws& d) { return 80 + d[3] - 4; }},
        {1950, 10, 7000, 6, pillar, [](const Draws& d) { return 100 + d[4]; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame << " record " << r.record << " field "
                                        << r.field);
        plat::SeedRand(7);
        CSpell& s = MakeThrough(r.id, r.frame - 1);
        const Draws d = spelltest::DrawsOfFirstRun(spelltest::RandDrawsOn(s, r.frame, r.frame), r.run);
        EXPECT_EQ(Field(s, r.record, r.field), r.value(d));
    }
}

// 1967's first frame with spots and sparks (13, the slash's age 5), after the slash's end point has moved: two spots
// about the end point (RandomSigned(1200) on each axis, size 200 + R(400), shrink 98, strength 450 falling by 15);
// fifteen start sparks about the start point along the line to the end point (RandomSigned(1200), speed 10000 +
// R(50000), divisor 120 + R(15), rotation, size 10 + R(3000), spin 20 + R(100), shrink 125 + R(8)); eight end sparks,
// fast toward the upper right when their first R(3) is 0 (RandomSigned(5000), speed 100 + R(5000), tripled, divisor
// 125 + R(15), direction RandomSigned(2400) - 4500 or R(35999), rotation, size 10 + R(2000), spin 20 + R(100), shrink
// 112 + R(8), swerve RandomSigned(32)); then the four live bands draw their wobble R(300). The records as one update
// leaves them (headings in 1/100 degree; a spark whose size falls below 10 is freed).
TEST_F(EnemySkill1950Test, SpotsAndSparksOf1967ComeFromTheirRanges) {
    int fastSeen = 0;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        plat::SeedRand(seed);
        CSpell& s = MakeThrough(1967, 12);
        spelltest::RandDrawsOn(s, 13, 13);
        spelltest::RandWalk walk;
        const auto next = [&](int bound) -> int64_t { return walk.Next(bound); };
        const auto signedNext = [&](int a) { return int64_t{a} - next(2 * a); };
        const auto polar = [](int64_t v, int64_t hundredths, bool y) {
            const double a = static_cast<double>(hundredths) * 0.0001745329;
            return static_cast<int64_t>(std::trunc(static_cast<double>(v) * (y ? angles::SinOf(a) : angles::CosOf(a))));
        };
        const int sx = Field(s, 1, 1), sy = Field(s, 1, 2), ex = Field(s, 1, 5), ey = Field(s, 1, 6);
        for (int spot = 500; spot <= 501; ++spot) {
            SCOPED_TRACE(testing::Message() << "spot " << spot);
            const int64_t x = ex + signedNext(1200), y = ey + signedNext(1200), size = 200 + next(400);
            const std::vector<int64_t> fields = {2, x, y, 0, 100, 0, 0, size * 100 / 98 - 3, 0, 98, 0, 450 - 15, -15};
            for (size_t k = 0; k < fields.size(); ++k)
                EXPECT_EQ(Field(s, spot, static_cast<int>(k)), fields[k]) << "field " << k;
        }
        // A spark's fields in the glow layout, drawn in field order, then one update.
        const auto expectSpark = [&](int record, int64_t x, int64_t y, int64_t speed, int64_t divisor,
                                     int64_t direction, int64_t rotation, int64_t size, int64_t spin, int64_t shrink,
                                     int64_t swerve) {
            SCOPED_TRACE(testing::Message() << "spark " << record);
            const int64_t grown = size * 100 / shrink - 3;
            const std::vector<int64_t> fields = {grown < 10 ? 0 : 2,
                                                 x + polar(speed, direction, false),
                                                 y + polar(speed, direction, true),
                                                 speed * 100 / divisor,
                                                 divisor,
                                                 direction + swerve,
                                                 rotation + spin,
                                                 grown,
                                                 spin,
                                                 shrink,
                                                 swerve};
            for (size_t k = 0; k < fields.size(); ++k)
                EXPECT_EQ(Field(s, record, static_cast<int>(k)), fields[k]) << "field " << k;
        };
        const int along = CGameSystem::AngleHundredths(sx, sy, ex, ey);
        for (int record = 1000; record < 1015; ++record) {
            const int64_t x = sx + signedNext(1200), y = sy + signedNext(1200);
            const int64_t speed = 10000 + next(50000), divisor = 120 + next(15), rotation = next(3599);
            const int64_t size = 10 + next(3000), spin = 20 + next(100), shrink = 125 + next(8);
            expectSpark(record, x, y, speed, divisor, along, rotation, size, spin, shrink, 0);
        }
        for (int record = 1015; record < 1023; ++record) {
            const bool fast = next(3) == 0;
            fastSeen += fast ? 1 : 0;
            const int64_t x = ex + signedNext(5000), y = ey + signedNext(5000);
            const int64_t speed = (100 + next(5000)) * (fast ? 3 : 1), divisor = 125 + next(15);
            const int64_t direction = fast ? signedNext(2400) - 4500 : next(35999), rotation = next(3599);
            const int64_t size = 10 + next(2000), spin = 20 + next(100), shrink = 112 + next(8),
                          swerve = signedNext(32);
            expectSpark(record, x, y, speed, divisor, direction, rotation, size, spin, shrink, swerve);
        }
        for (int band = 0; band < 4; ++band)
            next(300);
        walk.ExpectEnd();
    }
    EXPECT_GT(fastSeen, 0);
}

// 1955's first spikes (frame 6): the frame's two offsets, then per spike its distance d and direction g from the
// band's centre and its two size draws; each spike, drawn and updated once, throws eight fine and four coarse sparks
// from its updated width and angle, which the spark pass then moves once.
TEST_F(EnemySkill1950Test, SpikesAndSparksOf1955ComeFromTheirRanges) {
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        plat::SeedRand(static_cast<uint32_t>(seed));
        CSpell& s = MakeThrough(1955, 5);
        spelltest::RandDrawsOn(s, 6, 6);
        spelltest::RandWalk walk;
        const auto next = [&](int bound) -> int64_t { return walk.Next(bound); };
        const auto signedNext = [&](int a) { return int64_t{a} - next(2 * a); };
        const auto polar = [](int64_t v, double radians, bool y) {
            return static_cast<int64_t>(
                std::trunc(static_cast<double>(v) * (y ? angles::SinOf(radians) : angles::CosOf(radians))));
        };
        const auto lean = [](int64_t g, int64_t d) {
            if (g < 9000) return -9000 + (9000 - g) / 2 * d / 50000;
            if (g < 18000) return -9000 - (g - 9000) / 2 * d / 50000;
            if (g < 27000) return -9000 - (27000 - g) / 2 * d / 50000;
            return -9000 + (g - 27000) / 2 * d / 50000;
        };
        const int64_t ox = signedNext(16000), oy = signedNext(16000), ty = s.TargetY();
        struct Spike {
            int64_t x, y, width, height, growth, angle;
        };
        std::vector<Spike> spikes;
        for (int record = 10; record < 13; ++record) {
            const int64_t d = next(50000), g = next(35999);
            const double a = static_cast<double>(g) * 0.0001745329;
            const int64_t width = (50000 - d) / 75 + 200 + next(200);
            const int64_t growth = (50000 - d) / 2500 + 100;
            const int64_t height = (50000 - d) / 568 + 100 + next(100);
            const int64_t x = 60000 - 70000 + ox + polar(d, a, false), y = ty * 100 + oy + polar(d, a, true) / 3;
            const int64_t eased = std::max<int64_t>(growth > 100 ? growth - 2 : growth, 100);
            const Spike spike{x, y, width * growth / 100, height * growth / 100, eased, lean(g, d)};
            const std::vector<int64_t> fields = {
                2, spike.x, spike.y, spike.width, eased, spike.height, eased, spike.angle, 0, 0, width / 3 + 400 - 25,
                -25};
            SCOPED_TRACE(testing::Message() << "spike " << record);
            for (size_t k = 0; k < fields.size(); ++k)
                EXPECT_EQ(Field(s, record, static_cast<int>(k)), fields[k]) << "field " << k;
            spikes.push_back(spike);
        }
        int record = 300;
        for (const Spike& p : spikes)
            for (int i = 0; i < 12; ++i, ++record) {
                SCOPED_TRACE(testing::Message() << "spark " << record);
                const bool coarse = i >= 8;
                const int64_t x = p.x + signedNext(3200), y = p.y + signedNext(3200);
                const int64_t speed = next(static_cast<int>(p.width * (coarse ? 12 : 20)));
                const int64_t divisor = 120 + next(coarse ? 20 : 15);
                const int64_t direction = p.angle / 10 + signedNext(coarse ? 200 : 20);
                const int64_t rotation = next(3599);
                const int64_t size = coarse ? 640 + next(static_cast<int>(p.width * 10)) : p.width / 2 + next(480);
                const int64_t spin = 10 + next(30), shrink = 108 + next(coarse ? 8 : 10);
                const int64_t swerve = signedNext(coarse ? 10 : 36);
                const int64_t strength = coarse ? 300 + next(600) : 255, fade = coarse ? -30 : 0;
                const double heading = static_cast<double>(direction) * 0.001745329;
                const std::vector<int64_t> fields = {2,
                                                     x + polar(speed, heading, false),
                                                     y + polar(speed, heading, true),
                                                     speed * 100 / divisor,
                                                     divisor,
                                                     direction + swerve,
                                                     rotation + spin,
                                                     size * 100 / shrink - 3,
                                                     spin,
                                                     shrink,
                                                     swerve,
                                                     strength + fade,
                                                     fade};
                for (size_t k = 0; k < fields.size(); ++k)
                    EXPECT_EQ(Field(s, record, static_cast<int>(k)), fields[k]) << "field " << k;
            }
        walk.ExpectEnd();
    }
}

TEST_F(EnemySkill1950Test, PathsOfSlashesBeamsStrikesAndEndPoints) {
    system->skipHitStop = 1;
    // 1950: a slash starts 960 pixels back along its blast's direction and is 5 pixels short of the blast point
    // after six moves (the middle one of three passes through it); each move is truncated on both axes.
    {
        CSpell& s = MakeThrough(1950, 23);
        const int64_t dx = Field(s, 5001, PARTICLE_X) - Field(s, 9990, PARTICLE_X);
        const int64_t dy = Field(s, 5001, PARTICLE_Y) - Field(s, 9990, PARTICLE_Y);
        const double gap = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
        EXPECT_NEAR(gap, 526, 12);
    }
    // 1964: a beam's radius shrinks by a third a frame: 2400, 1584, 1045, 689 pixels on its first frames; it aims
    // at a row in the lower left.
    for (const auto& [frame, radius] : std::vector<std::pair<int, int>>{{8, 158400}, {9, 104544}, {10, 68999}}) {
        CSpell& s = MakeThrough(1964, frame);
        EXPECT_EQ(Field(s, 1, 5), radius) << frame;
        EXPECT_NEAR(Field(s, 1, 10), 86400, 12000);
        EXPECT_NEAR(Field(s, 1, 9), 2000 * 8 - 40000, 24000);
    }
    // 1963: the second flier's first strike aims 200 pixels right of it; a strike's x scale grows by 140 percent a
    // frame, held exactly where the product leaves 32 bits, until it has faded on its 41st frame.
    {
        CSpell& s = MakeThrough(1963, 2);
        EXPECT_EQ(Field(s, 101, 17) - Field(s, 101, PARTICLE_X), 20000);
        EXPECT_EQ(Field(s, 100, 17) - Field(s, 100, PARTICLE_X), 10000);
        int64_t scale = 500;
        for (int f = 3; f <= 41; ++f) {
            s.Animate(f);
            scale = scale * 140 / 100;
        }
        EXPECT_EQ(Field(s, 100, PARTICLE_AGE), 41);
        EXPECT_EQ(Field(s, 100, 7), scale * 140 / 100);
        s.Animate(42);
        EXPECT_EQ(Field(s, 100, PARTICLE_AGE), 0);
    }
    // 1967: the end point runs 160 pixels right on its first frame; the first band lies from the start point, 400
    // pixels left of and 1080 above the target's centre, with its widest y scale.
    {
        CSpell& s = MakeThrough(1967, 10);
        EXPECT_EQ(Field(s, 1, 5), s.TargetCenterX() * 100 + 16000);
        EXPECT_EQ(Field(s, 1, 6), s.TargetCenterY() * 100);
        EXPECT_EQ(Field(s, 100, PARTICLE_X), (s.TargetCenterX() - 400) * 100);
        EXPECT_EQ(Field(s, 100, PARTICLE_Y), (s.TargetCenterY() - 1080) * 100);
        EXPECT_EQ(Field(s, 100, 5), 3100);
    }
}

TEST_F(EnemySkill1950Test, TrailsAndSparksOf1965TakeTheRaysColours) {
    system->skipHitStop = 1;
    plat::SeedRand(2);
    CSpell& s = MakeThrough(1965, 11);
    const auto tint = [&](int record) {
        return std::array<int, 3>{Field(s, record, 14), Field(s, record, 15), Field(s, record, 16)};
    };
    using Rgb = std::array<int, 3>;
    // Frame 10: the first ray's mark and sparks in red; frame 11: its next mark in orange, then the second ray's
    // first in red.
    EXPECT_EQ(tint(100), (Rgb{255, 0, 0}));
    EXPECT_EQ(tint(101), (Rgb{255, 127, 0}));
    EXPECT_EQ(tint(102), (Rgb{255, 0, 0}));
    for (int record = 8000; record < 8004; ++record)
        EXPECT_EQ(tint(record), (Rgb{255, 0, 0})) << record;
    // Marks are never freed: however many the rays made, they all stay.
    for (int f = 12; f <= 120; ++f)
        s.Animate(f);
    const int marks = Live(s, 100, 1000);
    EXPECT_GE(marks, 20);
    EXPECT_LE(marks, 580);
    for (int f = 121; f <= 400; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 100, 1000), marks);
}

TEST_F(EnemySkill1950Test, GrowingScalesHeldOpenNeverTurnNegative) {
    system->skipHitStop = 1;
    struct Case {
        int id, first, end, field;
        int64_t reaches; // the largest value seen reaches at least this
    };
    // 1950's pillar lengths, 1963's strike x scales and 1964's wave x scales grow geometrically.
    const Case cases[] = {
        {1950, 7000, 7100, 4, 1000000}, {1963, 100, 200, 7, 100000000}, {1964, 5000, 5100, 4, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(4);
        CSpell& s = Make(c.id);
        int64_t largest = 0;
        for (int f = 1; f <= 300; ++f) {
            s.Animate(f);
            for (int i = c.first; i < c.end; ++i)
                if (Field(s, i, PARTICLE_AGE) > 0) {
                    ASSERT_GE(Field(s, i, c.field), 0) << "frame " << f;
                    largest = std::max<int64_t>(largest, Field(s, i, c.field));
                }
        }
        EXPECT_GE(largest, c.reaches);
    }
}

TEST_F(EnemySkill1950Test, EachRandomValueIsDrawnOncePerMentionOverTheWholeAction) {
    // Draws over frames 1 to `last`, counted from the skills' spawn rules.
    struct Case {
        int id, last;
        int64_t draws;
    };
    const Case cases[] = {
        // On frames 6-29 the two shared offsets and three spikes (d, g and two sizes each); each of the 72 spikes
        // throws eight fine sparks (10 draws each) and four coarse ones (11 each).
        {1955, 60, 24 * (2 + 3 * 4) + 72 * (8 * 10 + 4 * 11)},
        // Fifteen beams (angle, aim x, aim y and the cleared reach), each shedding eight motes (8 each) on its new ages
        // 2-14; eight waves (4 each).
        {1964, 60, 15 * 4 + 15 * 13 * 8 * 8 + 8 * 4},
        // 28 bands drawn 11 times each with a random height; on frames 13-37 two spots (3 each), fifteen start sparks
        // (8 each) and eight end sparks (11 each, the kind first).
        {1967, 64, 28 * 11 + 25 * (2 * 3 + 15 * 8 + 8 * 11)},
    };
    system->skipHitStop = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(static_cast<uint32_t>(c.id));
        CSpell& s = Make(c.id);
        plat::ArmRandLog(0);
        for (int f = 1; f <= c.last; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::RandDrawCount(), c.draws);
    }
}

// The shared slash streak, each parameter clamped to 0..255 by the platform: its band (300 - 20 a, the height its
// thickness / 500 + 0.2), its two hazes (300 - 10 a) and its core at its own alpha, drawn where it stands before its
// advance; then the two afterimages it leaves while its new age is 20 or less (300 - 5 x that age, drawn once and 20
// fainter after).
TEST_F(EnemySkill1950Test, SlashStreakDrawsItsLayersThenItsAfterimages) {
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    constexpr double kRad = 0.0001745329;
    constexpr bossslash::Ranges kRanges = {.streakFirst = 100, .streakEnd = 200, .afterFirst = 200, .afterEnd = 1000};
    constexpr bossslash::Images kImages = {.band = 11, .haze = 12, .core = 10, .afterimage = 13, .glow = 40};
    const auto p = spelltest::ClampedParam;
    CSpell& s = Make(1959);
    spelltest::StandInEverySlot(s, kSize, kSize);
    ASSERT_NE(bossslash::SpawnStreakAt(s, 100, 200, 96000, 54000, 4500, 36000, 1600), nullptr);
    for (int update = 1; update <= 22; ++update) {
        SCOPED_TRACE(testing::Message() << "update " << update);
        for (int record = 200; record < 1000; ++record)
            s.particles.Record(record)[0] = 0;
        const int age = Field(s, 100, 0), x = Field(s, 100, 1) / 100, y = Field(s, 100, 2) / 100;
        const double a = Field(s, 100, 5) * kRad, stretch = Field(s, 100, 7), thick = Field(s, 100, 8);
        std::vector<LayerRow> want = {
            {11, false, D, p(300 - 20 * age), kQuad, double(x), double(y), stretch / 100 + 1.0, thick / 500 + 0.2, a},
            {12, false, D, p(300 - 10 * age), kQuad, double(x), double(y), stretch / 1000 + 3.3, thick / 1000 + 3.3, a},
            {12, false, D, p(300 - 10 * age), kQuad, double(x), double(y), stretch / 1000 + 0.6, thick / 1000 + 0.6, a},
            {10, false, D, p(Field(s, 100, 11)), kQuad, double(x), double(y), stretch / 1000, thick / 1000, a},
        };
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        bossslash::UpdateStreaks(s, kRanges, kImages);
        std::vector<spelltest::LayerDraw> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (const int slot = spelltest::SlotOf(s, e.image); slot >= 0) got.push_back({slot, false, e});
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        const int afterimages = age + 1 <= 20 ? 2 : 0;
        EXPECT_EQ(Live(s, 200, 1000), afterimages);
        for (int r = 200; r < 200 + afterimages; ++r) {
            EXPECT_EQ(Field(s, r, 10) + 20, 300 - 5 * (age + 1)) << r;
            want.push_back({13, false, D, p(Field(s, r, 10) + 20), kQuad, double(Field(s, r, 1) / 100),
                            double(Field(s, r, 2) / 100), Field(s, r, 4) / 1000.0 + 0.12, Field(s, r, 5) / 1000.0,
                            Field(s, r, 9) * kRad});
        }
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

TEST_F(EnemySkill1950Test, CutsBlastsAndTheirStreaksDrawInTheOrderOfTheirArguments) {
    // The bounds of every draw of one frame, in order (RandomSigned(a) draws Rand(2a)).
    using Bounds = std::vector<int>;
    const auto times = [](int n, const Bounds& one) {
        Bounds all;
        for (int i = 0; i < n; ++i)
            all.insert(all.end(), one.begin(), one.end());
        return all;
    };
    const auto join = [](std::initializer_list<Bounds> parts) {
        Bounds all;
        for (const Bounds& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const struct {
        int id, frame;
        Bounds bounds;
    } cases[] = {
        // The first cut (x, y) makes its streak at once; the streak, now 2 frames old, throws ten small and four
        // large glows.
        {1959, 8,
         join({{10000, 20000},
               times(10, {4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10}),
               times(4, {9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10})})},
        // The first blast (x, y, angle, size) rakes itself with three streaks at once, each throwing nine glows.
        {1962, 6,
         join({{32000, 32000, 3000, 4000}, times(3 * 9, {2000, 8000, 3200, 15, 1000, 200, 35999, 400, 480, 10})})},
    };
    system->skipHitStop = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::ArmRandLog(c.bounds.size() + 1);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        Bounds bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        EXPECT_EQ(bounds, c.bounds);
    }
}

// A closing wedge's trail sparks draw their numbers only in a free slot: 1956's sparks do fill their range, and a spark
// that is not made draws nothing.
TEST_F(EnemySkill1950Test, WedgeTrailSparksIntoAFullRangeDrawNothing) {
    // RandomSigned(a) draws R(2a).
    const spelltest::SpawnDraws cases[] = {
        {"trail sparks", 4, 3000, 5500, {spelltest::kAnyBound, spelltest::kAnyBound, 90, 10, 3599, 100, 30, 4}, 48},
    };
    for (const spelltest::SpawnDraws& c : cases)
        spelltest::ExpectDrawsOnlyInFreeRecords(c, [&](int last) -> CSpell& { return MakeThrough(1956, last); });
}

// The other skills' sparks made through the same routine draw nothing for a spark a full range does not make either.
TEST_F(EnemySkill1950Test, SparksOfTheOtherSkillsIntoAFullRangeDrawNothing) {
    // RandomSigned(a) draws R(2a).
    const struct {
        int id;
        spelltest::SpawnDraws draws;
    } cases[] = {
        {1950, {"motes", 10, 7100, 8000, {16000, 16000, 800, 15, 7198, 3599, 1600, 30, 10, 48}, 3}},
        {1950, {"rising sparks", 10, 6800, 7000, {24000, 18000, 1600, 15, 200, 3599, 1200, 30, 10, 48, 12}, 4}},
        {1950, {"slash sparks", 19, 5700, 6700, {2000, 8000, 3200, 15, 200, 3599, 480, 30, 10, 4}, 27}},
        {1964, {"motes", 9, 1000, 3000, {spelltest::kAnyBound, spelltest::kAnyBound, 100, 12, 3599, 100, 30, 4}, 8}},
        {1967, {"start sparks", 13, 1000, 3000, {2400, 2400, 50000, 15, 3599, 3000, 100, 8}, 15}},
        {1967,
         {"end sparks", 13, 1000, 3000, {10000, 10000, 5000, 15, spelltest::kAnyBound, 3599, 2000, 100, 8, 64}, 8}},
        // The kind of an end spark, Rand(3), is its first number; nothing else of the frame draws Rand(3).
        {1967, {"end sparks' kinds", 13, 1000, 3000, {3}, 8}},
    };
    for (const auto& c : cases)
        spelltest::ExpectDrawsOnlyInFreeRecords(c.draws, [&](int last) -> CSpell& { return MakeThrough(c.id, last); });
}

} // namespace

// The wedge advance shared by 1956, 1960 and 1964: once near is inside the close distance the glow fades by the
// amount its skill hands it (10 for the first two, 100 for 1964's beams) and the closed count runs.
TEST(EnemySkill1950WedgeAdvance, GlowFadesByTheCallersStep) {
    using namespace enemyskill1950wedge::wedge;
    for (const int fade : {10, 100}) {
        SCOPED_TRACE(fade);
        std::array<SpellInt, SPELL_PARTICLE_INTS> w{};
        w[PARTICLE_AGE] = 1;
        w[kNear] = 100;
        w[kShrink] = 100;
        w[kLengthFactor] = 100;
        w[kAlpha] = 200;
        w[kGlowAlpha] = 300;
        w[kClose] = 500;
        enemyskill1950wedge::AdvanceWedge(w.data(), fade);
        EXPECT_EQ(w[kGlowAlpha], 300 - fade);
        EXPECT_EQ(w[kClosed], 1);
        w[kClose] = 0; // outside: the glow keeps its strength
        enemyskill1950wedge::AdvanceWedge(w.data(), fade);
        EXPECT_EQ(w[kGlowAlpha], 300 - fade);
        EXPECT_EQ(w[kClosed], 1);
    }
}
