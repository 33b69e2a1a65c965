// The spells of character 11 (221 to 228): the counter (buff 330) that 221 fills and 222 to 226 spend, the
// conditions 222 and 223 deepen, 224's mark, 225's cast rules and the buff-17 bonus of 225 and 226, and 227/228
// stripping buffs 90 and 89 from every unit; 224's orbit emitters, eyes and floating eyes; then their timelines.
#include "tests/spells/Character10_11Fixture.h"
#include "tests/spells/LayerDraws.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using character10_11test::Timeline;
using character10_11test::Waits;

constexpr int kMage = 11;

constexpr const char* kSounds[] = {
    "zp_ask_001.mp3", "curse008.mp3",   "curse002_1.ogg", "hit001.mp3",   "pan001.mp3",   "debuff001_1.mp3",
    "magic002.ogg",   "fire001.ogg",    "bubble02_2.mp3", "ice002_2.ogg", "magic009.ogg", "impact005.mp3",
    "charge004.mp3",  "curse001.mp3",   "00026_2.ogg",    "bash004.mp3",  "00025_3.mp3",  "light006_3.mp3",
    "light009_1.mp3", "magic002_1.mp3", "water002.mp3",   "water004.mp3", "water001.mp3", "magic002_2.mp3"};

class Character11SpellTest : public character10_11test::Character10_11Test {
protected:
    Character11SpellTest() : Character10_11Test("character11_spells", kMage, kSounds) {}

    void SetUp() override {
        Character10_11Test::SetUp();
        NameThings({}, {7, 8, 89, 90, 330});
        battle->texts.Set(97, u"L97");
        Member(0, kMage);
    }
};

// ---- Entries the constructors fill

TEST_F(Character11SpellTest, CrescentAndEyeMarkEntriesFollowTheActorsSkills) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int unitId; // the acting unit id (100 and above: not a character)
        int buffId, amount, turns, chance;
    };
    const Case cases[] = {
        {"221 without 2606", 221, {}, kMage, 330, 0, 0, 0},
        {"221 with 2606", 221, {2606}, kMage, 330, 1, 0, 10000},
        {"221 for an enemy", 221, {2606}, 7001, 330, 0, 0, 0},
        {"221 for unit 100", 221, {2606}, 100, 330, 0, 0, 0},
        {"224 plain", 224, {}, kMage, 89, 40, 1, 10000},
        {"224 with 2613", 224, {2613}, kMage, 89, 50, 1, 10000},
        {"224 with both", 224, {2613, 2614}, kMage, 89, 60, 1, 10000},
        {"224 for an enemy", 224, {2613, 2614}, 7001, 89, 40, 1, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Act(c.unitId == kMage ? 0 : 12, c.unitId, 12);
        const CSpell& s = Make(c.id);
        int entries = 0;
        for (const SpellEffectEntry& e : s.effects)
            entries += e.amount != 0 ? 1 : 0;
        EXPECT_EQ(entries, c.amount != 0 ? 1 : 0);
        const SpellEffectEntry& e = s.effects[c.buffId];
        EXPECT_EQ((std::vector<int>{e.amount, e.turns, e.chance}), (std::vector<int>{c.amount, c.turns, c.chance}));
        EXPECT_EQ(s.cutInLevel, c.id == 224 ? CUTIN_MEDIUM : CUTIN_SHORT);
    }
}

// ---- Spending the counter

TEST_F(Character11SpellTest, SpendersLowerTheCounterNeverBelowZero) {
    struct Case {
        int id;
        int64_t before, after;
        std::u16string popup;
    };
    const Case cases[] = {
        {222, 3, 0, u"B330 3 L97"},
        {223, 10, 7, u"B330 3 L97"},
        {224, 4, 0, u"B330 4 L97"},
        {224, 2, 0, u"B330 4 L97"},
        {225, 5, 4, u"B330 1 L97"},
        {226, 3, 0, u"B330 5 L97"},
        // A value no game writes, at either end of the range: spent without overflowing.
        {222, INT64_MIN, 0, u"B330 3 L97"},
        {223, INT64_MAX, INT64_MAX - 3, u"B330 3 L97"},
        {224, INT64_MIN, 0, u"B330 4 L97"},
        {225, INT64_MIN, 0, u"B330 1 L97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.before);
        ClearAction();
        SetBuff(0, 330, c.before, 7);
        CSpell& s = Make(c.id);
        s.OnImpact();
        EXPECT_EQ(Buff(0, 330).value, c.after);
        EXPECT_EQ(Buff(0, 330).turns, 7);
        EXPECT_EQ(Popups(), std::vector<std::u16string>{c.popup});
    }
}

// ---- 222 and 223: deepening what the damaged units suffer

TEST_F(Character11SpellTest, BubbleBurstsDeepenConditionsOfDamagedUnits) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int64_t pending;
        std::vector<std::pair<int, int64_t>> buffs; // of the unit in slot 13 before
        std::vector<std::pair<int, int64_t>> after;
        int64_t pendingAfter;
    };
    const Case cases[] = {
        {"two ailments", 222, {}, 100, {{10, 50}, {12, 10}}, {{10, 60}, {12, 12}}, 200},
        {"two ailments, 2609", 222, {2609}, 100, {{10, 50}, {12, 10}}, {{10, 62}, {12, 12}}, 220},
        {"two ailments, 2610", 222, {2610}, 100, {{10, 50}, {12, 10}}, {{10, 65}, {12, 13}}, 232},
        {"2610 outranks 2609", 222, {2609, 2610}, 100, {{14, 100}}, {{14, 130}}, 166},
        {"lowered stats do not feed 222", 222, {}, 100, {{40, -20}}, {{40, -20}}, 100},
        {"a healed unit is left alone", 222, {}, -50, {{10, 50}}, {{10, 50}}, -50},
        {"an unhurt unit is left alone", 222, {}, 0, {{10, 50}}, {{10, 50}}, 0},
        {"only the lowered stat", 223, {}, 100, {{40, -20}, {44, 10}}, {{40, -24}, {44, 10}}, 120},
        {"lowered stat, 2612", 223, {2611, 2612}, 100, {{40, -20}}, {{40, -26}}, 130},
        {"lowered stat, 2611", 223, {2611}, 100, {{40, -20}, {46, -4}}, {{40, -25}, {46, -5}}, 150},
        {"ailments do not feed 223", 223, {}, 100, {{10, 50}}, {{10, 50}}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAction();
        Teach(c.skills);
        SetBuff(0, 330, 10);
        CUnit* unit = Enemy(13);
        for (const auto& [id, value] : c.buffs)
            unit->buffs[id].value = value;
        Enemy(14)->buffs[10].value = 50; // untargeted: pending damage 0
        battle->pendingDamage[13] = c.pending;
        CSpell& s = Make(c.id);
        s.OnImpact();
        for (const auto& [id, value] : c.after)
            EXPECT_EQ(unit->buffs[id].value, value) << "buff " << id;
        EXPECT_EQ(battle->pendingDamage[13], c.pendingAfter);
        EXPECT_EQ(battle->units[14]->buffs[10].value, 50);
        EXPECT_EQ(battle->pendingDamage[14], 0);
    }
}

// ---- 225's cast rules

TEST_F(Character11SpellTest, RockBarrageTurnsTheCounterIntoMagicAndElements) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int64_t counter;
        int presetFlags; // flags 0..presetFlags-1 set before the cast (0: the table's)
        int magGain, addedFlags;
    };
    constexpr int kToTheTop = INT_MAX; // magGain: the percentage ends at the int maximum
    constexpr int64_t kPastInt = int64_t{1} << 32;
    const Case cases[] = {
        {"2616 at ten", {2616}, 10, 0, 40, 0},
        {"2616 without points", {2616}, 0, 0, 0, 0},
        {"2617 at two", {2617}, 2, 0, 0, 0},
        {"2617 at three", {2617}, 3, 0, 0, 1},
        {"2617 at eight", {2617}, 8, 0, 0, 2},
        {"2617 at nine", {2617}, 9, 0, 0, 3},
        {"one flag free, nine points", {2617}, 9, 7, 0, 1},
        {"no flag free", {2616, 2617}, 10, 8, 40, 0},
        // The counter is read whole: past the 32-bit range it counts though its low 32 bits are 0 or 1.
        {"2616 past the 32-bit range", {2616}, kPastInt + 1, 0, kToTheTop, 0},
        {"2617 past the 32-bit range", {2617}, kPastInt, 5, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        SetBuff(0, 330, c.counter);
        CSpell& s = Make(225);
        if (c.presetFlags > 0)
            for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
                s.elementFlags[k] = k < c.presetFlags ? 1 : 0;
        const std::vector<int> before(s.elementFlags, s.elementFlags + SPELL_ELEMENT_COUNT);
        const int mag = s.power[1];
        s.OnCast();
        EXPECT_EQ(c.magGain == kToTheTop ? s.power[1] : s.power[1] - mag, c.magGain);
        int added = 0;
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k) {
            EXPECT_GE(s.elementFlags[k], before[k]) << "a set flag stays set";
            EXPECT_LE(s.elementFlags[k], 1);
            added += s.elementFlags[k] - before[k];
        }
        EXPECT_EQ(added, c.addedFlags);
        EXPECT_EQ(Buff(0, 330).value, c.counter);
    }
}

// Each extra element is a draw of rand(7), drawn again while it meets a flag already set: the draws replayed over
// the flags before the cast give the flags after it, and the last draw is the one that sets the last flag.
TEST_F(Character11SpellTest, RockBarrageDrawsEachExtraElementUntilItMeetsAClearFlag) {
    struct Case {
        int counter, presetFlags, added;
    };
    const Case cases[] = {{3, 7, 1}, {9, 0, 3}, {9, 5, 3}, {6, 4, 2}, {10, 8, 0}};
    Teach({2617});
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 7u, 99u}) {
            SCOPED_TRACE(testing::Message() << c.counter << " points, " << c.presetFlags << " set, seed " << seed);
            SetBuff(0, 330, c.counter);
            CSpell& s = Make(225);
            for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
                s.elementFlags[k] = k < c.presetFlags ? 1 : 0;
            std::vector<int> flags(s.elementFlags, s.elementFlags + SPELL_ELEMENT_COUNT);
            plat::SeedRand(seed);
            plat::ArmRandLog(1000);
            s.OnCast();
            plat::DisarmRandLog();
            int added = 0;
            bool lastSet = false;
            for (const plat::RandDraw& d : plat::GetRandLog()) {
                ASSERT_EQ(d.bound, SPELL_ELEMENT_COUNT - 1);
                lastSet = flags[d.result] == 0;
                added += lastSet ? 1 : 0;
                flags[d.result] = 1;
            }
            EXPECT_EQ(added, c.added);
            EXPECT_TRUE(plat::GetRandLog().empty() || lastSet);
            EXPECT_EQ(flags, std::vector<int>(s.elementFlags, s.elementFlags + SPELL_ELEMENT_COUNT));
        }
}

// ---- 225 and 226: the bonus against buff 17

TEST_F(Character11SpellTest, RocksHitHarderAgainstBuff17) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int flag;
        int64_t state, pending, after;
    };
    const Case cases[] = {
        {"225 half again", 225, {}, 100, 1, 101, 151},
        {"226 doubles", 226, {}, 100, 1, 101, 202},
        {"226 with 2615 adds max HP / 50", 226, {2615}, 100, 1, 101, 222},
        {"225 ignores 2615", 225, {2615}, 100, 1, 101, 151},
        {"no buff 17", 226, {2615}, 100, 0, 101, 101},
        {"missed", 226, {2615}, -1, 1, 101, 101},
        {"not targeted", 225, {}, 0, 1, 101, 101},
        {"healed", 226, {2615}, 100, 1, -40, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAction();
        Teach(c.skills);
        SetBuff(0, 330, 10);
        Enemy(13)->buffs[17].value = c.state;
        battle->targetFlags[13] = c.flag;
        battle->pendingDamage[13] = c.pending;
        CSpell& s = Make(c.id);
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[13], c.after);
    }
}

// ---- 227 and 228: stripping damage buffs from the whole field

TEST_F(Character11SpellTest, VorticesStripDamageBuffsAndPassTheTotalOn) {
    struct Holder {
        int slot;
        int64_t value, turns;
    };
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<Holder> before; // buff 90 (227) or 89 (228)
        std::vector<Holder> after;  // same slots, after the strip and the transfer
        std::vector<std::u16string> popups;
        bool actorGone = false; // the actor's slot empty at the impact
    };
    const Case cases[] = {
        {"227 takes up to 33 from everyone",
         227,
         {},
         {{0, 40, 3}, {1, 20, 2}, {12, 33, 1}, {13, 0, 0}, {14, -5, 2}},
         {{0, 7, 3}, {1, 0, 0}, {12, 0, 0}, {13, 0, 0}, {14, -5, 2}},
         {u"B90B7 33%L97", u"B90B7 20%L97", u"B90B7 33%L97"}},
        {"227 hands 86 back to the actor and the front",
         227,
         {2630, 2631},
         {{0, 40, 3}, {1, 20, 2}, {12, 33, 1}, {13, 0, 0}},
         {{0, 86, 3}, {1, 86, 1}, {12, 0, 0}, {13, 0, 0}},
         {u"B90B7 33%L97", u"B90B7 20%L97", u"B90B7 33%L97"}},
        {"227 with 2633 takes 66", 227, {2632, 2633}, {{0, 70, 3}}, {{0, 4, 3}}, {u"B90B7 66%L97"}},
        {"228 takes a reduction of 20 whole", 228, {}, {{12, -20, 4}}, {{12, 0, 0}}, {u"B89B8 20%L97"}},
        {"228 ignores a raise", 228, {2630}, {{12, 20, 4}}, {{12, 20, 4}, {0, 0, 0}}, {}},
        {"228 with 2636 moves 50 toward 0",
         228,
         {2636, 2630},
         {{12, -70, 4}, {13, -50, 2}},
         {{12, -20, 4}, {13, 0, 0}, {0, -100, 1}},
         {u"B89B8 50%L97", u"B89B8 50%L97"}},
        {"228 caps the total at 100",
         228,
         {2637, 2630},
         {{12, -66, 1}, {13, -66, 1}, {14, -66, 1}, {15, -66, 1}, {16, -66, 1}},
         {{12, 0, 0}, {16, 0, 0}, {0, -100, 1}},
         {u"B89B8 66%L97", u"B89B8 66%L97", u"B89B8 66%L97", u"B89B8 66%L97", u"B89B8 66%L97"}},
        {"nothing held: no transfer", 227, {2630, 2631}, {}, {{0, 0, 0}, {1, 0, 0}}, {}},
        {"227 strips all the same with the actor gone, and gives nothing",
         227,
         {2630, 2631},
         {{1, 20, 2}, {12, 40, 1}},
         {{1, 0, 0}, {12, 7, 1}},
         {u"B90B7 20%L97", u"B90B7 33%L97"},
         true},
        {"228 strips all the same with the actor gone",
         228,
         {2630},
         {{12, -40, 3}},
         {{12, -7, 3}},
         {u"B89B8 33%L97"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAction();
        Teach(c.skills);
        const int buffId = c.id == 227 ? 90 : 89;
        Member(0, kMage);
        Member(1, 3);
        for (int slot = 12; slot <= 16; ++slot)
            Enemy(slot);
        for (const Holder& h : c.before)
            SetBuff(h.slot, buffId, h.value, h.turns);
        if (c.actorGone) battle->units[0].reset();
        CSpell& s = Make(c.id);
        s.OnImpact();
        for (const Holder& h : c.after)
            EXPECT_EQ((std::vector<int64_t>{Buff(h.slot, buffId).value, Buff(h.slot, buffId).turns}),
                      (std::vector<int64_t>{h.value, h.turns}))
                << "slot " << h.slot;
        EXPECT_EQ(Popups(), c.popups);
    }
}

// The bubble spells load their images and then their sounds by slot: the burst's element sound (slot 3) between
// the shared ones, the vortex's own first sound (slot 0) before them.
TEST_F(Character11SpellTest, BubbleSpellsLoadTheirImagesAndSoundsBySlot) {
    using Files = std::vector<std::pair<int, std::string>>;
    const Files burstRed = {{30, "Bubble01_RE"}, {31, "Blur01_RE"},  {40, "Blur01_PU"},
                            {41, "Spark01_RE"},  {42, "Spark02_WH"}, {50, "CLine01_RE"},
                            {60, "Blur01_PI"},   {61, "Ball02_RE"},  {70, "MagicCircle02_PI"}};
    const Files burstBlue = {{30, "Bubble01_BL"}, {31, "Blur01_BL"},  {40, "Blur01_BL"},
                             {41, "Spark01_PU"},  {42, "Spark02_WH"}, {50, "CLine01_BL"},
                             {60, "Blur01_PU"},   {61, "Ball02_BL"},  {70, "MagicCircle02_PU"}};
    const Files vortexBlue = {{0, "Blur01_BL"},  {1, "Spark01_PU"},    {2, "Spark02_WH"},    {11, "Fog01C_BL"},
                              {20, "Blur01_BL"}, {21, "Bubble02_SP1"}, {22, "Bubble03_SP1"}, {30, "MagicCircle02_CY"}};
    const Files vortexPink = {{0, "Blur01_PI"},  {1, "Spark01_RE"},    {2, "Spark02_WH"},    {11, "Fog01C_PI"},
                              {20, "Blur01_PI"}, {21, "Bubble02_SP1"}, {22, "Bubble03_SP1"}, {30, "MagicCircle02_CH"}};
    const auto burstSounds = [](const char* element) {
        return Files{
            {0, "pan001.mp3"}, {1, "debuff001_1.mp3"}, {2, "magic002.ogg"}, {3, element}, {4, "bubble02_2.mp3"}};
    };
    const auto vortexSounds = [](const char* first) {
        return Files{{0, first}, {3, "impact005.mp3"}, {4, "water002.mp3"}, {5, "water004.mp3"}, {6, "water001.mp3"}};
    };
    const struct {
        int id;
        Files images, sounds;
    } cases[] = {{222, burstRed, burstSounds("fire001.ogg")},
                 {223, burstBlue, burstSounds("ice002_2.ogg")},
                 {227, vortexBlue, vortexSounds("magic002_1.mp3")},
                 {228, vortexPink, vortexSounds("magic002_2.mp3")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, c.sounds);
    }
}

// ---- Records of the timelines

TEST_F(Character11SpellTest, RocksBurstOnTheirOwnFramesAndTheCrescentLivesItsSpan) {
    system->skipHitStop = 1;
    // A burst leaves one ring record at the end of its range (records 3900..3999).
    const std::vector<std::pair<int, std::vector<int>>> bursts = {
        {225, {33, 36, 39, 42, 45, 48}},
        {226, {33, 37, 41, 45, 49, 53, 57}},
    };
    for (const auto& [id, frames] : bursts) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        std::vector<int> got;
        for (int f = 1; f <= 80; ++f) {
            const int before = Live(s, 3900, 4000);
            s.Animate(f);
            if (Live(s, 3900, 4000) > before) got.push_back(f);
        }
        EXPECT_EQ(got, frames);
        EXPECT_EQ(Live(s, 0, 100), 0) << "every rock is gone by the end";
    }
    // 221's crescent lives from frame 20 and is freed at the end of frame 58.
    CSpell& s = Make(221);
    std::vector<int> alive;
    for (int f = 1; f <= 62; ++f) {
        s.Animate(f);
        if (Live(s, 1, 100) == 1) alive.push_back(f);
        ASSERT_LE(Live(s, 1, 100), 1);
    }
    ASSERT_FALSE(alive.empty());
    EXPECT_EQ((std::pair<int, int>{alive.front(), alive.back()}), (std::pair<int, int>{20, 57}));
    EXPECT_EQ(static_cast<int>(alive.size()), 38);
    // 222's bubbles all pop before frame 60, each leaving one ball.
    CSpell& b = MakeThrough(222, 60);
    EXPECT_EQ(Live(b, 100, 200), 0);
}

// 222's bubbles and rays by their numbers. Frame 1 brings three bubbles round the target's centre (its point, the
// radius, its factor, the orbit angle, its step, the height, the rotation, its step, the fade-in, in that order),
// each seen after its first step, and the two glows each sheds from where it was drawn, within a twentieth of its new
// radius and as large as its new width, seen after their own first update. Frame 6 brings six rays that fall in on
// the target, seen after their first update.
TEST_F(Character11SpellTest, Spell222BubblesAndRaysTakeTheirNumbers) {
    CSpell& s = Make(222);
    const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100;
    spelltest::RandDrawsOn(s, 1);
    {
        spelltest::RandWalk w;
        std::vector<std::vector<int64_t>> bubbles;
        for (int i = 0; i < 3; ++i) {
            std::vector<int64_t> b(16);
            b[0] = 1;
            b[1] = cx + (240 - w.Next(480)) * int64_t{100};
            b[2] = cy + (240 - w.Next(480)) * int64_t{100};
            b[3] = int64_t{w.Next(1920)} * 100 + 40000;
            b[4] = b[8] = b[10] = 93 - w.Next(4);
            b[5] = w.Next(35999);
            b[6] = 800 - w.Next(1600);
            b[7] = (100000 - b[3]) / 6;
            b[9] = (w.Next(50) + 50) * b[7] / 100;
            b[11] = w.Next(35999);
            b[12] = 1600 - w.Next(3200);
            b[14] = w.Next(8) + 12;
            bubbles.push_back(b);
        }
        int glow = 6000;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "bubble " << i);
            const std::vector<int64_t>& b = bubbles[static_cast<size_t>(i)];
            const double o = static_cast<double>(b[5]) * 0.0001745329;
            const int64_t px = b[1] + static_cast<int64_t>(static_cast<double>(b[3]) * std::cos(o));
            const int64_t py = b[2] + static_cast<int64_t>(static_cast<double>(b[3]) * std::sin(o));
            const int64_t radius = b[3] * b[4] / 100 - 400, width = b[7] * b[8] / 100, alpha = b[14];
            const std::vector<int64_t> stepped = {2,     b[1],
                                                  b[2],  radius,
                                                  b[4],  b[5] + b[6],
                                                  b[6],  width,
                                                  b[8],  b[9] * b[10] / 100,
                                                  b[10], b[11] + b[12],
                                                  b[12], alpha,
                                                  b[14], 0};
            for (int field = 0; field < 16; ++field)
                EXPECT_EQ(Field(s, 100 + i, field), stepped[static_cast<size_t>(field)]) << "bubble field " << field;
            for (int k = 0; k < 2; ++k, ++glow) {
                SCOPED_TRACE(testing::Message() << "glow " << glow);
                const int spread = static_cast<int>(radius / 20);
                const int64_t x = px + spread - w.Next(2 * spread), y = py + spread - w.Next(2 * spread);
                const int64_t speed = w.Next(1000) + 100, divisor = w.Next(15) + 120, direction = w.Next(35999);
                const int64_t rotation = w.Next(35999), rotationStep = w.Next(400) + 100;
                const int64_t scale = w.Next(static_cast<int>(width)) + 1000, scaleDivisor = w.Next(8) + 116;
                const double d = static_cast<double>(direction) * 0.0001745329;
                const int64_t shrunk = scale * 100 / scaleDivisor - 2;
                const std::vector<int64_t> want = {shrunk < 10 ? 0 : 2,
                                                   x + static_cast<int64_t>(static_cast<double>(speed) * std::cos(d)),
                                                   y + static_cast<int64_t>(static_cast<double>(speed) * std::sin(d)),
                                                   speed * 100 / divisor,
                                                   divisor,
                                                   direction,
                                                   rotation + rotationStep,
                                                   shrunk,
                                                   rotationStep,
                                                   scaleDivisor,
                                                   0,
                                                   alpha,
                                                   0,
                                                   40};
                for (int field = 0; field < static_cast<int>(want.size()); ++field)
                    EXPECT_EQ(Field(s, glow, field), want[static_cast<size_t>(field)]) << "glow field " << field;
            }
        }
        w.ExpectEnd();
    }
    for (int f = 2; f < 6; ++f)
        s.Animate(f);
    spelltest::RandDrawsOn(s, 6, 6);
    spelltest::RandWalk w;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "ray " << i);
        const int64_t distance = (int64_t{w.Next(2000)} + 320) * 100;
        const int64_t length = distance * 100 / 160000 * (w.Next(1200) + 200) / 100;
        const int64_t angle = w.Next(3599), divisor = w.Next(20) + 120;
        const std::vector<int64_t> want = {
            2,     cx,     cy, distance * 100 / divisor, length * 100 / 120, distance * 100 / 160000 * 100 / divisor,
            angle, divisor};
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, i, field), want[static_cast<size_t>(field)]) << "field " << field;
    }
}

// The ball a popping bubble of 222 and 223 leaves at its point (speed, its divisor, a heading 60 to 120 degrees up,
// rotation, scale, its step, its divisor), seen after its first update, on the first frame with a single pop. Every
// ball is drawn as a glow (slot 60, additive 100) under the ball (61, additive 255) at 1/1000 of its scale, turned by
// its rotation in tenths of a degree, and takes its step; 222 draws the balls under the glow particles (slots 40 to
// 42), 223 over them.
TEST_F(Character11SpellTest, BubbleBurstBallsTakeTheirNumbersAndLieUnderOrOverTheGlows) {
    using Record = std::vector<int64_t>;
    const spelltest::Bounds ball = {1200, 15, 600, 3599, 4000, 4, 15};
    for (const auto& [id, ballsOver] : {std::pair{222, false}, std::pair{223, true}}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        s.Animate(1);
        spelltest::StandInEverySlot(s);
        bool found = false;
        for (int f = 2; f <= 60 && !found; ++f) {
            std::vector<std::pair<int, Record>> old;
            for (int r = 2000; r < 2100; ++r)
                if (Field(s, r, 0) > 0) {
                    Record v(10);
                    for (int k = 0; k < 10; ++k)
                        v[static_cast<size_t>(k)] = Field(s, r, k);
                    old.emplace_back(r, v);
                }
            plat::ArmRandLog(100000);
            const std::vector<spelltest::LayerDraw> draws = spelltest::LayerDrawsOfFrame(s, f);
            plat::DisarmRandLog();
            const std::vector<plat::RandDraw> log = plat::GetRandLog();
            if (spelltest::RunsOf(log, ball) != 1 || old.empty()) continue;
            found = true;
            SCOPED_TRACE(testing::Message() << "frame " << f);
            size_t at = 0;
            while (spelltest::RunsOf({log.begin() + static_cast<ptrdiff_t>(at),
                                      log.begin() + static_cast<ptrdiff_t>(at + ball.size())},
                                     ball) != 1)
                ++at;
            const plat::RandDraw* d = &log[at];
            int fresh = -1;
            for (int r = 2000; r < 2100; ++r)
                if (Field(s, r, 0) == 2) fresh = r;
            ASSERT_GE(fresh, 0);
            const auto stepped = [](const Record& v) {
                const double h = static_cast<double>(v[5]) * 0.001745329;
                const int64_t scale = v[7] * 100 / v[9] - 20;
                return Record{scale < 10 ? 0 : v[0] + 1,
                              v[1] + static_cast<int64_t>(static_cast<double>(v[3]) * std::cos(h)),
                              v[2] + static_cast<int64_t>(static_cast<double>(v[3]) * std::sin(h)),
                              v[3] * 100 / v[4],
                              v[4],
                              v[5],
                              v[6] + v[8],
                              scale,
                              v[8],
                              v[9]};
            };
            // Where the new ball stood before its step: its update is undone from the numbers drawn.
            const int64_t speed = d[0].result + 400, heading = -600 - int64_t{d[2].result};
            const double h = static_cast<double>(heading) * 0.001745329;
            const Record born = {1,
                                 Field(s, fresh, 1) - static_cast<int64_t>(static_cast<double>(speed) * std::cos(h)),
                                 Field(s, fresh, 2) - static_cast<int64_t>(static_cast<double>(speed) * std::sin(h)),
                                 speed,
                                 d[1].result + 110,
                                 heading,
                                 d[3].result,
                                 d[4].result + 100,
                                 d[5].result + 20,
                                 d[6].result + 115};
            std::vector<const spelltest::LayerDraw*> balls;
            int firstGlow = -1, lastGlow = -1, firstBall = -1, lastBall = -1;
            for (size_t i = 0; i < draws.size(); ++i) {
                const int slot = draws[i].slot, n = static_cast<int>(i);
                if (slot >= 40 && slot <= 42) {
                    if (firstGlow < 0) firstGlow = n;
                    lastGlow = n;
                }
                if (slot == 60 || slot == 61) {
                    if (firstBall < 0) firstBall = n;
                    lastBall = n;
                    balls.push_back(&draws[i]);
                }
            }
            ASSERT_GE(firstGlow, 0);
            if (ballsOver)
                EXPECT_GT(firstBall, lastGlow);
            else
                EXPECT_LT(lastBall, firstGlow);
            // Every ball in record order as it stood before its step, the new one among them.
            std::vector<std::pair<int, Record>> before = old;
            before.emplace_back(fresh, born);
            std::sort(before.begin(), before.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            ASSERT_EQ(balls.size(), 2 * before.size());
            for (size_t k = 0; k < before.size(); ++k) {
                const auto& [r, v] = before[k];
                SCOPED_TRACE(testing::Message() << "ball " << r);
                for (int layer = 0; layer < 2; ++layer) {
                    const spelltest::LayerDraw& b = *balls[2 * k + static_cast<size_t>(layer)];
                    EXPECT_EQ(b.slot, 60 + layer);
                    EXPECT_EQ(std::pair(b.e.blendMode, b.e.blendParam),
                              std::pair(int{plat::kBlendAdd}, layer == 0 ? 100 : 255));
                    ASSERT_EQ(b.e.op, "DrawRotaGraph");
                    EXPECT_EQ(b.e.ints,
                              (std::vector<int>{static_cast<int>(v[1] / 100), static_cast<int>(v[2] / 100), 1, 0}));
                    EXPECT_NEAR(b.e.reals[0], static_cast<double>(v[7]) / 1000, 1e-9);
                    EXPECT_NEAR(b.e.reals[1], static_cast<double>(v[6]) * 0.001745329, 1e-9);
                }
                const Record after = stepped(v);
                for (int k2 = 0; k2 < 10; ++k2)
                    EXPECT_EQ(Field(s, r, k2), after[static_cast<size_t>(k2)]) << "field " << k2;
            }
        }
        EXPECT_TRUE(found) << "no frame with a single pop and balls already flying";
    }
}

// Each of 224's falling lines sheds two glows a frame (two lines on frame 1, four live on frame 2); 221's trails shed
// none.
TEST_F(Character11SpellTest, LightStreamsShedTheirGlowsEachFrame) {
    const int cases[][3] = {{224, 1, 4}, {224, 2, 8}, {221, 10, 0}};
    for (const auto& [id, frame, glows] : cases)
        EXPECT_EQ(StreamGlowsOn(id, frame), glows) << id << " frame " << frame;
}

// 224's orbit emitters circle the target unseen and shed four glows each a frame from where they stood before the
// frame's step, spread by up to 32 px; the glows' speed comes from the emitter's stepped angular speed, their size
// from its stepped age. With the angular speeds of frame 40's emitters stopped, their glows stand still on their
// first update, at the point the emitter stood on; the emitter steps its radius by its factor and its alpha by its
// fall.
TEST_F(Character11SpellTest, Spell224EmittersShedGlowsFromWhereTheyOrbit) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(224, 40);
    ASSERT_EQ(Live(s, 10, 200), 10);
    struct Emitter {
        int64_t x, y, radius, alpha;
    };
    std::vector<Emitter> before;
    for (int r = 10; r < 20; ++r) {
        s.particles.Record(r)[4] = 0;
        const double a = Field(s, r, 3) * 0.0001745329, radius = Field(s, r, 6);
        before.push_back({Field(s, r, 1) + static_cast<int64_t>(std::trunc(radius * std::cos(a))),
                          Field(s, r, 2) + static_cast<int64_t>(std::trunc(radius * std::sin(a))),
                          int64_t{Field(s, r, 6)} * Field(s, r, 7) / 100, int64_t{Field(s, r, 12)} - Field(s, r, 13)});
    }
    std::vector<int> freeGlows;
    for (int r = 8000; r < 10000 && freeGlows.size() < 40; ++r)
        if (Field(s, r, 0) == 0) freeGlows.push_back(r);
    plat::ArmRandLog(100000);
    s.Animate(41);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int e = 0; e < 10; ++e)
        w.Each({35999, 5, 5, 30000, 4, 20}); // frame 41's new emitters
    for (int e = 0; e < 10; ++e) {
        SCOPED_TRACE(testing::Message() << "emitter " << e);
        EXPECT_EQ(Field(s, 10 + e, 6), before[e].radius);
        EXPECT_EQ(Field(s, 10 + e, 12), before[e].alpha);
        for (int g = 0; g < 4; ++g) {
            const int dx = 3200 - w.Next(6400), dy = 3200 - w.Next(6400);
            w.Each({0, 15, 35999, 720, 35999, 400, 20 * 3 + 480, 10});
            const int record = freeGlows[4 * e + g];
            EXPECT_EQ(Field(s, record, 1), before[e].x + dx) << "glow " << g;
            EXPECT_EQ(Field(s, record, 2), before[e].y + dy) << "glow " << g;
        }
    }
}

// 224's eyes and floating eyes, in draw order by the frame. Each eye at its point on its orbit flattened to a third,
// its halo (slot 41) at 1/100 and its eye (slot 40) at 1/500 of its size, unturned, additive at its alpha. Each
// floating eye first in the shadow pass, alpha blended at 255, darkened to (50, 50, 50), at 1/800 and 1/660 of its
// size (slot 50); then in the glow pass, white, its halo (slot 52) at 1/660 additive 33, its glow (slot 50) at 1/800
// additive 66 and its eye (slot 40) at 1/1000 additive 255; all turned by its angle in tenths of a degree. Frames
// with no new records, so that each stands as it did before the frame.
TEST_F(Character11SpellTest, Spell224EyesAndFloatingEyesByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    const auto p = spelltest::ClampedParam;
    struct Draw {
        int slot, blend, param, x, y;
        double scale, radians;
        int bright;
    };
    for (int f : {2, 20, 39, 51, 52, 55, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(224, 1);
        spelltest::StandInEverySlot(s);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<Draw> want, glows;
        for (int r = 500; r < 600; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            const double a = Field(s, r, 6) * 0.0001745329, radius = Field(s, r, 3), size = Field(s, r, 9);
            const int64_t x = Field(s, r, 1) + static_cast<int64_t>(std::trunc(radius * std::cos(a)));
            const int64_t y = Field(s, r, 2) + static_cast<int64_t>(std::trunc(radius * std::sin(a))) / 3;
            want.push_back({41, A, p(Field(s, r, 11)), int(x / 100), int(y / 100), size / 100, 0, 255});
            want.push_back({40, A, p(Field(s, r, 11)), int(x / 100), int(y / 100), size / 500, 0, 255});
        }
        EXPECT_EQ(want.empty(), f >= 53);
        for (int r = 600; r < 800; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            const int x = Field(s, r, 1) / 100, y = Field(s, r, 2) / 100;
            const double size = Field(s, r, 7), turn = Field(s, r, 6) * 0.001745329;
            want.push_back({50, L, 255, x, y, size / 800, turn, 50});
            want.push_back({50, L, 255, x, y, size / 660, turn, 50});
            glows.push_back({52, A, 33, x, y, size / 660, turn, 255});
            glows.push_back({50, A, 66, x, y, size / 800, turn, 255});
            glows.push_back({40, A, 255, x, y, size / 1000, turn, 255});
        }
        EXPECT_EQ(glows.empty(), f < 40);
        want.insert(want.end(), glows.begin(), glows.end());
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 40 || d.slot == 41 || d.slot == 50 || d.slot == 52) got.push_back(d);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            const plat::DrawLogEntry& e = got[i].e;
            const Draw& d = want[i];
            EXPECT_EQ(got[i].slot, d.slot);
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.ints, (std::vector<int>{d.x, d.y, 1, 0}));
            EXPECT_NEAR(e.reals[0], d.scale, 1e-9);
            EXPECT_NEAR(e.reals[1], d.radians, 1e-5);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(d.blend, d.param));
            EXPECT_EQ(std::tuple(e.r, e.g, e.b), std::tuple(d.bright, d.bright, d.bright));
        }
    }
}

// ---- Timelines

const Timeline kTimelines[] = {
    // 221's bursts wait 35 ms on frames 22, 24, 26 and 28, on top of its hit stop of 18 ms on frames 23 to 27.
    {221,
     24,
     62,
     {{1, {2}}, {12, {0, 1, 3}}, {16, {3}}, {20, {3}}, {24, {3}}, {28, {3}}},
     {{22, {1, 35}}, {23, {1, 18}}, {24, {2, 53}}, {25, {1, 18}}, {26, {2, 53}}, {27, {1, 18}}, {28, {1, 35}}}},
    {222,
     26,
     72,
     {{1, {1, 3}}, {20, {4}}, {30, {0, 2}}, {36, {0}}, {42, {0}}, {48, {0}}, {54, {0}}},
     Waits(24, 28, 50)},
    {223,
     26,
     72,
     {{1, {1}}, {10, {3}}, {20, {4}}, {30, {0, 2}}, {36, {0}}, {42, {0}}, {48, {0}}, {54, {0}}},
     Waits(24, 28, 50)},
    {224, 40, 80, {{1, {2, 3}}, {40, {0, 1}}}, Waits(42, 46, 50)},
    {225, 32, 80, {{1, {2, 3}}, {32, {0, 1, 4}}, {36, {4}}, {40, {4}}, {44, {4}}, {48, {4}}}, Waits(36, 40, 67)},
    {226,
     32,
     80,
     {{1, {2, 3, 7, 8}}, {30, {6}}, {32, {0, 1, 4}}, {36, {4}}, {40, {4, 5}}, {44, {4}}, {48, {4}}},
     Waits(36, 40, 67)},
    {227, 20, 75, {{1, {0}}, {15, {3, 4, 5, 6}}}, Waits(16, 20, 50)},
    {228, 20, 75, {{1, {0}}, {15, {3, 4, 5, 6}}}, Waits(16, 20, 50)},
};

TEST_F(Character11SpellTest, ImpactEndSoundsAndPausesByFrame) {
    for (const Timeline& t : kTimelines)
        ExpectTimeline(t);
}

TEST_F(Character11SpellTest, ShakeRequestsByFrame) {
    ExpectShakes(221, {{17, 0}, {18, 0}, {23, 20}, {24, 36}, {33, 36}, {34, 36}, {45, 3}, {46, 0}});
    ExpectShakes(222, {{29, 0}, {30, 20}, {69, 0}, {70, 0}});
    ExpectShakes(224, {{39, 0}, {40, 50}, {64, 2}, {65, 0}});
    ExpectShakes(225, {{3, 0}, {4, 10}, {29, 10}, {30, 48}, {50, 40}, {59, 4}, {60, 0}});
    ExpectShakes(226, {{30, 60}, {59, 60}, {60, 45}, {74, 3}, {75, 0}});
    ExpectShakes(227, {{19, kUntouched}, {20, 32}, {39, 32}, {40, 24}, {63, 1}, {64, kUntouched}});
}

// 226 hurls its seven rocks on the frames 30-48 divisible by 3 (225: even frames 30-42), draws each streak's colour
// set at the end of its numbers (225's are all set 40), and sends motes in from the left edge until frame 63 (225:
// 47). The runs of each part's draws on one frame (RandomSigned(n) draws R(2n)).
TEST_F(Character11SpellTest, RockBarragesHurlByTheirOwnFrames) {
    system->skipHitStop = 1;
    const spelltest::Bounds rock = {360, 8000, 4, 400, 180, 2, 100};
    const auto streak = [](int f) { return spelltest::Bounds{1080, 400 * f + 24000, 4, 400, 180, 2, 300}; };
    const auto colouredStreak = [](int f) { return spelltest::Bounds{1080, 400 * f + 24000, 4, 400, 180, 2, 300, 6}; };
    const spelltest::Bounds mote = {1080, 40000, 15, 200, 200, 35999, 400, 10000, 10};
    struct Row {
        int id, frame, rocks, streaks, coloured, motes;
    };
    const Row rows[] = {
        {225, 30, 1, 4, 0, 3}, {225, 32, 1, 4, 0, 3}, {225, 33, 0, 4, 0, 3}, {225, 42, 1, 4, 0, 3},
        {225, 48, 0, 4, 0, 0}, {226, 30, 1, 4, 4, 3}, {226, 32, 0, 4, 4, 3}, {226, 33, 1, 4, 4, 3},
        {226, 48, 1, 4, 4, 3}, {226, 63, 0, 0, 0, 3}, {226, 64, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        EXPECT_EQ(spelltest::RunsOf(draws, rock), r.rocks);
        EXPECT_EQ(spelltest::RunsOf(draws, streak(r.frame)), r.streaks);
        EXPECT_EQ(spelltest::RunsOf(draws, colouredStreak(r.frame)), r.coloured);
        EXPECT_EQ(spelltest::RunsOf(draws, mote), r.motes);
    }
}

} // namespace
