// The boss enemy skills 1763 to 1785 and 1966: their construction, their timelines (impact, end, sounds, glows,
// shake) and animations running on long after the end, and what they do to the battle at cast and impact:
// summons, transformations with growth, the merge, the new sprite, the treasure and the last gasps.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include "party/CParty.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/EnemySkill1760Streaks.h"
#include "system/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {
    "sumonn002_1.mp3",  "summon002_1.mp3",  "blast001_1.mp3", "charge002_1.mp3",    "light009.ogg",   "light006_3.mp3",
    "diffusion002.mp3", "zp_ene_005.mp3",   "wind003.mp3",    "diffusion001_1.mp3", "flare001_3.mp3", "00026_2.ogg",
    "impact005.mp3",    "curse008.mp3",     "wind004_2.mp3",  "fire001_1.ogg",      "fire004.ogg",    "bomb001_2.mp3",
    "buff006.mp3",      "fire001.ogg",      "ice002_1.ogg",   "magic009_3.mp3",     "00026_1.ogg",    "00021_1.ogg",
    "slash002_1.mp3",   "slash002.mp3",     "wind010.mp3",    "ss001_1.ogg",        "magic008_1.mp3", "magic009_2.mp3",
    "impact003.mp3",    "ss001_2.ogg",      "bash004_1.mp3",  "wind004.mp3",        "wind002.ogg",    "ss001_3.mp3",
    "charge002.mp3",    "curse001.mp3.mp3", "light003.mp3",   "bomb001_1.ogg",      "flare001.mp3",   "00027.ogg",
    "00012.ogg",        "curse001.mp3",     "fire003.mp3",    "buff004.ogg",        "ice002_2.ogg",   "bash008_1.mp3",
    "bash004.mp3",      "bash008.mp3",      "bash001.mp3",    "wind006.mp3",        "light007_2.mp3"};

constexpr int kIds[] = {1760, 1761, 1762, 1763, 1764, 1765, 1766, 1767, 1768, 1769, 1770, 1771, 1772, 1773,
                        1774, 1775, 1776, 1777, 1778, 1779, 1780, 1781, 1782, 1783, 1784, 1785, 1966};

class EnemySkill1760Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1760Test() : SpellGroupTest("enemy_skills_1760", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        Act(14, 7003, 0);
    }
    // Enemy slots: `ids` by slot from 12 on (0 leaves a slot empty); every gauge 77.
    void Enemies(const std::vector<int>& ids) {
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->units[slot].reset();
            battle->gauges[slot] = 77;
            battle->koFlags[slot] = 0;
            battle->targetFlags[slot] = 0;
        }
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] != 0) Put(SLOT_ENEMY_FIRST + static_cast<int>(i), ids[i]);
    }
    std::vector<int> EnemyIds() const {
        std::vector<int> ids;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            ids.push_back(battle->units[slot] ? battle->units[slot]->unitId : 0);
        return ids;
    }
    // Skill `id` cast by the enemy in `slot` on itself, run to its impact.
    CSpell& Impact(int id, int slot) {
        Act(slot, battle->units[slot] ? battle->units[slot]->unitId : 0, slot);
        CSpell& s = Make(id);
        s.OnImpact();
        return s;
    }
};

TEST_F(EnemySkill1760Test, OwnClassCutInAndEffectTable) {
    struct Case {
        int id, param, cutIn;
        std::vector<Entry> effects;
    };
    const Case cases[] = {
        {1760, 36, CUTIN_NONE, {{41, -36, 0, 72}, {43, -36, 0, 72}}},
        {1760, 0, CUTIN_NONE, {{41, 0, 0, 72}, {43, 0, 0, 72}}},
        {1760, -10, CUTIN_NONE, {{41, 10, 0, 72}, {43, 10, 0, 72}}},
        {1761,
         20,
         CUTIN_NONE,
         {{40, 20, 0, 10000}, {41, 20, 0, 10000}, {42, 20, 0, 10000}, {43, 20, 0, 10000}, {44, 20, 0, 10000}}},
        {1763, 1, CUTIN_NONE, {{11, 12000, 0, 60}, {14, 6000, 0, 60}, {15, 12000, 0, 60}}},
        {1766, 32, CUTIN_SHORT, {{40, 32, 0, 10000}, {42, 32, 0, 10000}}},
        {1767, 48, CUTIN_SHORT, {{41, 48, 0, 10000}, {43, 48, 0, 10000}}},
        {1766, 0, CUTIN_SHORT, {{40, 0, 0, 10000}, {42, 0, 0, 10000}}},
        {1772, 3, CUTIN_NONE, {{12, 7200, 0, 60}, {13, 100, 0, 60}, {14, 7200, 0, 60}}},
        {1773, 1, CUTIN_NONE, {{12, 8800, 0, 72}}},
        {1774, 1, CUTIN_NONE, {{166, 1, 24000, 10000}}},
        {1775, 5, CUTIN_NONE, {{167, 1, 24000, 10000}}},
        {1781, 1, CUTIN_NONE, {{166, 1, 24000, 10000}, {167, 1, 24000, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " param " + std::to_string(c.param));
        battle->CreateSpell(c.id, c.param, battle);
        const CSpell& s = *battle->currentSpell;
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.param, c.param);
        ExpectEffects(s, c.effects);
    }
    // Every other skill of the group keeps its row's numbers and an empty table.
    for (int id : kIds) {
        SCOPED_TRACE(id);
        const CSpell& s = Make(id);
        EXPECT_EQ(SpellClassOf(id), id);
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.actionValue, 4000 + id);
        if (id == 1760 || id == 1761 || id == 1763 || id == 1766 || id == 1767 || id == 1772 || id == 1773 ||
            id == 1774 || id == 1775 || id == 1781)
            continue;
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        ExpectEffects(s, {});
    }
}

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds; // frame -> slots started on it
    std::vector<std::array<int, 3>> pauses; // hit stops: first frame, last frame, milliseconds
    int spawnFirst, spawnLast, perFrame;    // glows of records 8000..9999 (-1: the skill keeps its own there)
    int lasting;                            // records that are never freed
    int recordInts = SPELL_PARTICLE_INTS;   // the width of the skill's own records
};

const Timeline kTimelines[] = {
    {1760, 32, 84, {{1, {2}}, {30, {0, 1, 3, 4, 5}}}, {{33, 38, 35}}, 0, 0, -1, 0},
    {1761, 10, 50, {{1, {0}}}, {{7, 10, 35}}, 1, 21, -1, 23, 10}, // a ball a frame on frames 1-23
    {1762, 14, 45, {{1, {0}}, {16, {1, 2}}}, {{22, 25, 35}}, 4, 23, 8, 16},
    {1763, 10, 48, {{1, {0}}, {10, {1, 2, 3, 4}}}, {{15, 18, 35}}, 0, 0, -1, 0},
    {1764, 20, 40, {{1, {0}}}, {}, 1, 39, 2, 0},
    {1765, 30, 60, {{1, {0}}, {32, {1, 2, 3}}}, {{32, 37, 35}}, 0, 0, -1, 1},
    {1766, 12, 44, {{1, {0, 1}}}, {}, 0, 0, -1, 69},
    {1767, 12, 44, {{1, {0, 1}}}, {}, 0, 0, -1, 69},
    {1768, 20, 40, {{1, {0, 1}}}, {}, 1, 39, 2, 0},
    {1769, 20, 40, {{1, {0}}}, {}, 1, 39, 2, 0},
    {1770, 20, 40, {{1, {0, 1, 2}}}, {}, 1, 39, 2, 0},
    {1771, 20, 40, {{1, {0, 1, 2}}}, {}, 1, 39, 2, 0},
    {1772, 22, 56, {{1, {0}}, {24, {1, 2}}}, {{24, 27, 35}}, 0, 0, -1, 0},
    {1773, 24, 50, {{1, {4}}, {5, {5}}, {10, {5}}, {15, {5}}, {20, {1, 2, 3, 5}}}, {{30, 33, 35}}, 0, 0, -1, 0},
    {1774, 16, 48, {{1, {0}}, {20, {1}}}, {}, 0, 0, -1, 30},
    {1775, 16, 48, {{1, {0}}, {20, {1}}}, {}, 0, 0, -1, 30},
    {1776, 12, 32, {{1, {0}}}, {}, 1, 19, 5, 0},
    {1777, 32, 60, {{1, {2}}, {6, {3}}, {12, {0, 3}}, {18, {0}}, {24, {3}}, {32, {1}}}, {{35, 38, 50}}, 0, 0, -1, 6},
    {1778,
     40,
     80,
     {{1, {2}},
      {3, {3}},
      {6, {0}},
      {9, {3}},
      {12, {0}},
      {15, {3}},
      {18, {0}},
      {21, {3}},
      {24, {0}},
      {27, {3}},
      {30, {0}},
      {33, {3}},
      {36, {0}},
      {39, {3}},
      {40, {1, 4}},
      {42, {0}}},
     {{40, 45, 50}},
     0,
     0,
     -1,
     18},
    {1779, 50, 92, {{1, {1, 2, 3}}, {50, {11, 12}}, {60, {13}}}, {{40, 44, 35}, {54, 58, 50}}, 0, 0, -1, 0},
    {1780, 120, 200, {{1, {0}}, {76, {1}}}, {}, 4, 143, 6, 0},
    {1781, 16, 48, {{1, {0}}, {20, {1, 2, 3}}}, {}, 0, 0, -1, 30},
    {1782,
     42,
     66,
     {{1, {4, 5, 6}}, {25, {2}}, {30, {2}}, {35, {2}}, {40, {2}}, {45, {2}}, {50, {0, 2, 3}}},
     {{30, 32, 33}, {50, 52, 50}},
     0,
     0,
     -1,
     0},
    {1783, 12, 32, {}, {}, 1, 19, 5, 0},
    {1784, 12, 32, {}, {}, 1, 19, 5, 0},
    {1785, 12, 32, {}, {}, 1, 19, 5, 0},
    {1966, 24, 64, {}, {}, 10, 39, 40, 0},
};

// The crescents of 1761 and the card cuts of 1777 load their images by slot; 1777 leaves slots 5 and 7 to 9 empty.
TEST_F(EnemySkill1760Test, CrescentsAndCardCutsLoadTheirImagesBySlot) {
    const struct {
        int id;
        std::vector<spelltest::ImageFile> files;
    } cases[] = {
        {1761,
         {{0, "SlashMoon01_OL"},
          {1, "Line02_CY"},
          {2, "Blur01_CY"},
          {3, "Ball01_OL"},
          {4, "SlashMoon01_CY"},
          {10, "Blur01_OL"},
          {11, "Spark01_CY"},
          {12, "Spark02_WH"}}},
        {1777,
         {{0, "Blur01_PH"},
          {1, "Spark01_PU"},
          {2, "Spark02_WH"},
          {3, "CLine02_PU"},
          {4, "CLine02_PH"},
          {6, "Slash01_PH"},
          {10, "SRing01_PH"},
          {11, "Blur01_PU"},
          {12, "Blur01_PH"},
          {13, "CLine01_PH"},
          {14, "Fog01_PU"},
          {15, "Blur01_PH"},
          {16, "SRing02Big_PH"},
          {17, "Card01_PH"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(spelltest::ImagesOfFrame1(Make(c.id)), spelltest::ImageLines(c.files));
    }
}

TEST_F(EnemySkill1760Test, ImpactEndSoundsPausesAndGlowWindowsByFrame) {
    plat::SeedRand(5);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        std::map<int, int> live;
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, std::max(t.end, t.spawnLast) + 1,
                                                  [&](int f) { live[f] = Live(s, 8000, 10000); });
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> waits;
        for (const auto& [first, last, ms] : t.pauses)
            for (int f = first; f <= last; ++f)
                waits[f] = {1, ms};
        EXPECT_EQ(log.waits, waits);
        if (t.perFrame < 0) continue;
        // Nothing before the window; its first frame makes exactly its calls; none after it.
        if (t.spawnFirst > 1) {
            EXPECT_EQ(live[t.spawnFirst - 1], 0);
        }
        EXPECT_EQ(live[t.spawnFirst], t.perFrame);
        EXPECT_GT(live[t.spawnLast], 0);
        EXPECT_LE(live[t.spawnLast + 1], live[t.spawnLast]);
    }
}

TEST_F(EnemySkill1760Test, ShakeRequestsByFrame) {
    // -1: the frame leaves the request alone.
    const auto window = [](int f, int first, int last, int value) { return f >= first && f <= last ? value : -1; };
    const std::map<int, std::function<int(int)>> shakes = {
        {1966,
         [](int f) {
             return f >= 10 && f <= 19 ? 2 * f - 20 : f >= 20 && f <= 39 ? 20 : f >= 40 && f <= 49 ? 100 - 2 * f : 0;
         }},
        {1760, [&](int f) { return std::max(window(f, 30, 69, (f - 30) / 3), window(f, 70, 79, 80 - f)); }},
        {1761, [](int f) { return f <= 11 ? f : -1; }},
        {1762, [](int) { return -1; }},
        {1782, [](int f) { return f >= 20 && f <= 39   ? 20
                                  : f >= 40 && f <= 63 ? (64 - f) * 2
                                                       : 0; }},
        {1765, [](int f) { return f >= 32 && f <= 51 ? 104 - 2 * f : 0; }},
        {1773, [](int f) { return f >= 4 && f <= 27    ? 10
                                  : f >= 28 && f <= 37 ? 3 * (38 - f)
                                                       : 0; }},
        {1766, [](int f) { return f <= 23   ? 8
                                  : f <= 31 ? 32 - f
                                            : 0; }},
        {1777,
         [&](int f) {
             return std::max({window(f, 12, 17, 20), window(f, 18, 27, 2 * (28 - f)), window(f, 32, 51, 2 * (52 - f))});
         }},
        {1778, [&](int f) { return std::max(window(f, 4, 43, 48), window(f, 44, 59, 2 * (60 - f))); }},
        {1779, [&](int f) { return std::max(window(f, 20, 49, (f - 20) / 2), window(f, 50, 79, 3 * (80 - f) / 2)); }},
        {1764, [](int) { return -1; }},
        {1776, [](int) { return -1; }},
        {1780, [](int) { return -1; }},
        {1774, [](int) { return -1; }},
    };
    system->skipHitStop = 1;
    for (const auto& [id, shake] : shakes) {
        SCOPED_TRACE(id);
        std::map<int, int> want;
        for (int f = 1; f <= 90; ++f)
            want[f] = shake(f);
        EXPECT_EQ(ShakesByFrame(Make(id), want, -1), want);
    }
}

// 1760's screen-blended layers, each its own capture and dodge: the upright line alone while the card opens; from frame
// 30 the wide ring, the turning circle, the flat circle and the upright line, one after another, so each brightens
// the layers before it instead of covering them. The glows and the card are drawn outside any blend pass.
TEST_F(EnemySkill1760Test, CurseLayersAreScreenBlendedOneByOne) {
    const struct {
        int frame;
        std::vector<std::vector<int>> passes; // the image slots drawn inside each pass, in order
    } cases[] = {{2, {{5}}}, {29, {{5}}}, {30, {{3}, {4}, {4}, {5}}}, {60, {{3}, {4}, {4}, {5}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = MakeThrough(1760, c.frame - 1);
        spelltest::StandInEverySlot(s);
        EXPECT_EQ(spelltest::ScreenBlendPassSlotsOfFrame(s, c.frame), c.passes);
    }
}

// Records of a skill's own ranges live after a frame: 1779's rays, frame / 4 + 1 a frame on frames 1-49, each freed
// on its 19th update.
TEST_F(EnemySkill1760Test, OwnRecordsLiveByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, end, live;
    };
    const Case cases[] = {
        {1779, 1, 600, 1000, 1},
        {1779, 30, 600, 1000, 3 * 4 + 4 * 5 + 4 * 6 + 4 * 7 + 3 * 8},
        {1779, 49, 600, 1000, 4 * 9 + 4 * 10 + 4 * 11 + 4 * 12 + 2 * 13},
        {1779, 60, 600, 1000, 11 + 4 * 12 + 2 * 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        EXPECT_EQ(Live(MakeThrough(c.id, c.frame), c.first, c.end), c.live);
    }
}

TEST_F(EnemySkill1760Test, AnimatingFarPastTheEndStaysDefinedAndOnlyLastingRecordsStay) {
    plat::SeedRand(11);
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
        EXPECT_EQ(Live(s, 0, 8000 * SPELL_PARTICLE_INTS / t.recordInts, t.recordInts) + Live(s, 8000, 10000),
                  t.lasting);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
    }
}

TEST_F(EnemySkill1760Test, SummonsFillFreeSlotsThenPlaceholdersWithGaugeZero) {
    struct Case {
        int id;
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {1764, {7005}, {7005, 7006, 0, 0, 0}},
        {1764, {7005, 101, 101, 101, 101}, {7005, 101, 101, 101, 101}},
        {1764, {7005, 101, 9950, 101, 9999}, {7005, 101, 7006, 101, 9999}},
        {1764, {0, 7005, 0, 101}, {7006, 7005, 0, 101, 0}},
        {1768, {7008}, {7008, 7009, 7009, 7009, 7009}},
        {1768, {7008, 101, 101}, {7008, 101, 101, 7009, 7009}},
        {1768, {7008, 101, 101, 101, 101}, {7008, 101, 101, 101, 101}},
        {1768, {7008, 9960, 101, 9950, 101}, {7008, 7009, 101, 7009, 101}},
        {1768, {7008, 0, 9960, 101, 101}, {7008, 7009, 7009, 101, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        Enemies(c.before);
        Impact(c.id, 12 + static_cast<int>(std::find(c.before.begin(), c.before.end(), c.id == 1764 ? 7005 : 7008) -
                                           c.before.begin()));
        EXPECT_EQ(EnemyIds(), c.after);
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            const size_t i = static_cast<size_t>(slot - SLOT_ENEMY_FIRST);
            const int was = i < c.before.size() ? c.before[i] : 0;
            EXPECT_EQ(battle->gauges[slot], was == c.after[i] ? 77 : 0) << slot;
        }
    }
}

TEST_F(EnemySkill1760Test, TransformationsReplaceTheActorAndTheMergeLeavesOneEnemy) {
    struct Case {
        int id, actorSlot;
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {1769, 13, {101, 107, 101}, {101, 112, 101, 0, 0}},
        {1770, 16, {101, 0, 0, 0, 103}, {101, 0, 0, 0, 5012}},
        {1771, 14, {102, 102, 108, 102, 102}, {0, 0, 5014, 0, 0}},
        {1771, 12, {108, 0, 9950}, {5014, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Enemies(c.before);
        const CSpell& s = Impact(c.id, c.actorSlot);
        EXPECT_EQ(EnemyIds(), c.after);
        EXPECT_EQ(battle->units[c.actorSlot]->slot, c.actorSlot);
        // Gone for good, not knocked out: no rewards follow.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            EXPECT_EQ(battle->koFlags[slot], 0);
        (void)s;
    }
}

TEST_F(EnemySkill1760Test, TheNewEnemyOf1770TakesEveryGrowthStep) {
    // A plain 5012 for the base values.
    Enemies({});
    battle->SpawnEnemy(16, 5012, 1);
    const CUnit& plain = *battle->units[16];
    struct {
        int64_t exp, money, hp;
        std::vector<int64_t> stats;
        std::vector<int> rates;
    } base{plain.expReward, plain.moneyReward, plain.hp, {}, {}};
    for (int64_t v : plain.stats)
        base.stats.push_back(v);
    for (const UnitDrop& drop : plain.drops)
        base.rates.push_back(drop.rate);
    const auto third = [](int64_t v, int64_t times) {
        for (int64_t i = 0; i < times; ++i)
            v += v / 3;
        return v;
    };
    for (int64_t n : {0, 1, 2, 4}) {
        SCOPED_TRACE(n);
        Enemies({101, 103});
        SetBuff(13, 162, n, 3);
        Impact(1770, 13);
        const CUnit& u = *battle->units[13];
        ASSERT_EQ(u.unitId, 5012);
        int64_t factor = 1;
        for (int64_t i = 0; i < n; ++i)
            factor *= 3;
        EXPECT_EQ(u.buffs[162].value, n);
        EXPECT_EQ(u.expReward, base.exp * factor);
        EXPECT_EQ(u.moneyReward, base.money * factor);
        for (int d = 0; d < 6; ++d)
            EXPECT_EQ(u.drops[d].rate, base.rates[static_cast<size_t>(d)] * factor) << d;
        EXPECT_EQ(u.hp, base.hp << n);
        EXPECT_EQ(u.stats[STAT_MAX_HP], base.stats[STAT_MAX_HP] << n);
        for (int k = STAT_ATK; k <= STAT_EVA; ++k)
            EXPECT_EQ(u.stats[k], third(base.stats[static_cast<size_t>(k)], n)) << k;
        EXPECT_EQ(u.stats[STAT_MAX_MP], base.stats[STAT_MAX_MP]);
    }
}

TEST_F(EnemySkill1760Test, TreasureOfALevelOneEnemy) {
    const std::set<int> allowed = {1001, 1002, 1003, 1, 2, 701, 702, 501, 502};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Enemies({101, 0, 5999});
        CUnit& u = *battle->units[14];
        u.level = 1;
        u.drops[3] = {77, 5};
        u.drops[5] = {78, 6};
        plat::SeedRand(seed);
        Impact(1783, 14);
        EXPECT_EQ(battle->koFlags[14], 1);
        EXPECT_EQ(battle->koFlags[12], 0);
        EXPECT_EQ(u.expReward, party->GetExpToNext(1, 100));
        EXPECT_EQ(u.moneyReward, u.expReward);
        for (int d = 0; d < 3; ++d) {
            EXPECT_TRUE(allowed.count(u.drops[d].itemId)) << u.drops[d].itemId;
            EXPECT_EQ(u.drops[d].rate, 10000);
        }
        EXPECT_EQ((std::vector<int>{u.drops[3].itemId, u.drops[3].rate, u.drops[5].itemId, u.drops[5].rate}),
                  (std::vector<int>{77, 5, 78, 6}));
    }
}

TEST_F(EnemySkill1760Test, TreasureDrawsAgainFor120And526AndOnePastTheLast) {
    // Kind 1 at level 200 reaching item 120 draws kind and item again.
    const std::vector<int> d = SeedWhere({3, 120, 3, 120}, [](const std::vector<int>& v) {
        return v[0] == 1 && v[1] == 119 && v[2] == 0 && v[3] != 120;
    });
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(enemyskill1760rules::TreasureItem(200), 1001 + d[3]);
    // Sub-equipment 121 exists (up to 140) and is kept: only 120 is drawn again in that kind.
    const std::vector<int> k = SeedWhere({3, 120}, [](const std::vector<int>& v) { return v[0] == 1 && v[1] == 120; });
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(enemyskill1760rules::TreasureItem(200), 121);
    // One past the last of a kind, from the high levels on.
    const std::vector<int> e = SeedWhere({3, 80, 3, 80}, [](const std::vector<int>& v) {
        return v[0] == 2 && v[1] == 80 && v[2] == 3 && v[3] != 25 && v[3] != 80;
    });
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(enemyskill1760rules::TreasureItem(170), 501 + e[3]);
    const std::set<int> missing = {120, 526, 581, 781, 1121};
    plat::SeedRand(9);
    for (int level : {1, 60, 119, 158, 500}) {
        for (int i = 0; i < 2000; ++i) {
            const int item = enemyskill1760rules::TreasureItem(level);
            ASSERT_FALSE(missing.count(item)) << level << " " << item;
            ASSERT_TRUE((item >= 1 && item <= 121) || (item >= 501 && item <= 581) || (item >= 701 && item <= 781) ||
                        (item >= 1001 && item <= 1121))
                << item;
        }
    }
}

TEST_F(EnemySkill1760Test, LastGaspsStrengthenTheOthersAndFeedTheParty) {
    struct Case {
        int id;
        std::vector<int> enemies; // the caster is in slot 13
        int tpGain;
    };
    const Case cases[] = {
        {1784, {101, 5998, 101, 0, 101}, 0},
        {1784, {0, 5998}, 0},
        {1785, {101, 5997, 101, 0, 101}, 3},
        {1785, {0, 5997}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.enemies));
        Enemies(c.enemies);
        for (int slot : {12, 13, 14, 15, 16})
            if (battle->units[slot]) {
                battle->units[slot]->hp = 300;
                battle->units[slot]->stats[STAT_MAX_HP] = 1000;
            }
        Member(0, 1)->tp = 2;
        Member(2, 2)->tp = 9;
        Member(6, 3)->tp = 4;
        NameThings({}, {9});
        party->text.Set(12, u"P12");
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Impact(c.id, 13);
        EXPECT_EQ(battle->koFlags[13], 1);
        EXPECT_EQ(battle->units[13]->hp, 300);
        EXPECT_EQ(battle->targetFlags[13], 0);
        for (int slot : {12, 14, 16}) {
            if (!battle->units[slot]) continue;
            SCOPED_TRACE(slot);
            const bool tough = c.id == 1784;
            EXPECT_EQ(battle->targetFlags[slot], 1);
            EXPECT_EQ(battle->koFlags[slot], 0);
            EXPECT_EQ(battle->units[slot]->hp, tough ? 900 : 300);
            EXPECT_EQ(battle->units[slot]->stats[STAT_MAX_HP], tough ? 3000 : 1000);
            EXPECT_EQ(Buff(slot, 59).value, tough ? 50 : 0);
            EXPECT_EQ(Buff(slot, 130).value, tough ? 500 : 0);
            EXPECT_EQ(Buff(slot, 49).value, tough ? 0 : 100);
        }
        EXPECT_EQ(battle->units[0]->tp, 2 + c.tpGain);
        EXPECT_EQ(battle->units[2]->tp, std::min(9 + c.tpGain, 10));
        EXPECT_EQ(battle->units[6]->tp, 4 + c.tpGain);
        // A popup on each occupied front slot only: line 12 of the party's texts, the name of buff 9 and the gain, in
        // yellow-green.
        EXPECT_EQ(Popups().size(), c.tpGain > 0 ? 2u : 0u);
        for (const PopupText& popup : system->popupTexts) {
            if (popup.timer < 1) continue;
            EXPECT_EQ(std::u16string(popup.text), u"P12B9 " + Digits(c.tpGain));
            EXPECT_EQ((std::vector<int>{popup.red, popup.green, popup.blue}), (std::vector<int>{150, 255, 0}));
            EXPECT_EQ(popup.font, system->fonts[FONT_EDGE_26]);
        }
        battle->units[6].reset();
        battle->units[2].reset();
    }
}

TEST_F(EnemySkill1760Test, SecondFormSpriteReplacesTheOldOneAtCast) {
    testsupport::WriteBytes("Content/img1/Enemy/07015_2.png", battletest::OnePixelPng());
    testsupport::WriteBytes("Content/img1/Enemy/old.png", battletest::OnePixelPng());
    Enemies({0, 0, 7015});
    battle->units[14]->sprite = plat::LoadImage("Content/img1/Enemy/old.png");
    const int old = battle->units[14]->sprite;
    ASSERT_GT(old, 0);
    Act(14, 7015, 0);
    CSpell& s = Make(1780);
    s.OnCast();
    EXPECT_GT(battle->units[14]->sprite, 0);
    EXPECT_NE(battle->units[14]->sprite, old);
    // The other skills of the group change nothing at cast.
    Make(1776).OnCast();
    Make(1966).OnImpact();
    EXPECT_EQ(EnemyIds(), (std::vector<int>{0, 0, 7015, 0, 0}));
}

TEST_F(EnemySkill1760Test, ALastGaspDoesNotSaveItsOwnCaster) {
    struct Case {
        int unitId, spellId, actorSlot;
        bool saved;
    };
    const Case cases[] = {
        {5998, 10, 0, true},     {5997, 10, 0, true},    {5998, 1784, 13, false},
        {5997, 1785, 13, false}, {5998, 1785, 12, true}, {5997, 1784, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unitId) + " " + std::to_string(c.spellId));
        Enemies({101, c.unitId});
        for (auto& action : battle->actionQueue)
            action = {};
        Spell(c.spellId);
        battle->actorSlot = c.actorSlot;
        battle->koFlags[13] = 1;
        battle->pendingDamage[13] = 40;
        battle->ApplyRescueRules();
        EXPECT_EQ(battle->koFlags[13], c.saved ? 0 : 1);
        const BattleAction& queued = battle->actionQueue[0];
        EXPECT_EQ((std::vector<int>{queued.spellId, queued.actorSlot, queued.targetSlot}),
                  c.saved ? (std::vector<int>{c.unitId == 5998 ? 1784 : 1785, 13, 13}) : (std::vector<int>{0, 0, 0}));
        battle->pendingDamage[13] = 0;
    }
}

// The layers that stay where they are drawn: their blend parameter and scale on chosen frames, image slot by slot in
// draw order (stand-ins 100 pixels wide, so a flat layer's scale is its width / 100; frames on which the flat ones lie
// unturned or half a turn round). 1782's overhead glows, hexagram, magic circle, ground glows and sweeping rings;
// the marks' glow, flat circles and spreading ring, where 1781 fades from higher and draws its circles the other way
// round. 1772's eye over the caster from frame 24, fading by 40 a frame and growing by 0.02.
TEST_F(EnemySkill1760Test, LayersBlendAndScaleByFrame) {
    struct Case {
        int id, frame, slot;
        std::vector<spelltest::BlendScale> draws;
    };
    const Case cases[] = {
        {1782, 5, 5, {{120, 8.25}}},
        {1782, 30, 11, {{230, 9.5}}},
        {1782, 40, 41, {{110, 2.68}}},
        {1782, 45, 30, {{150, 3.65}}},
        {1782, 45, 31, {{150, 1.95}, {150, 1.2}, {150, 0.78}}},
        {1782, 25, 32, {{75, 0.53125}, {75, 0.53125}}},
        {1782, 35, 33, {{200, 3.03125}}},
        {1774, 30, 7, {{150, 4.2}}},
        {1781, 35, 7, {{225, 4.3}}},
        {1774, 24, 5, {{100, 3.4}}},
        {1781, 24, 5, {{240, 3.4}}},
        {1774, 45, 8, {{0, 2.4}}},
        {1774, 45, 9, {}},
        {1781, 45, 9, {{75, 2.4}}},
        {1781, 45, 8, {{75, 7.2}}},
        {1772, 30, 22, {{255, 1.78}}},
        {1772, 34, 22, {{100, 1.86}}},
    };
    system->skipHitStop = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " slot " << c.slot);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s, 100, 100);
        spelltest::ExpectBlendScales(spelltest::SlotBlendScalesOfFrame(s, c.frame, c.slot, 100), c.draws, 0.021);
    }
}

// 1762's shards on a frame without spawns: the ice (slot 30) at size / 800, then its glow (slot 0) at size / 400,
// both at the shard's alpha; then the size grows by its factor, the factor relaxes by 2 while above 100, and the
// alpha's step stops once the alpha is below 0 (still drawn, at 0).
TEST_F(EnemySkill1760Test, ShardsDrawAtTheirSizeAndFadeOnce) {
    struct Row {
        int size, factor, alpha, step;
        int sizeAfter, factorAfter, alphaAfter, stepAfter;
    };
    const Row rows[] = {
        {800, 110, 200, -30, 880, 108, 170, -30}, {1600, 101, 100, -24, 1616, 99, 76, -24},
        {400, 100, 30, -30, 400, 100, 0, -30},    {400, 100, 20, -29, 400, 100, -9, 0},
        {400, 100, -9, 0, 400, 100, -9, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "size " << row.size << " factor " << row.factor << " alpha " << row.alpha);
        CSpell& s = MakeThrough(1762, 1);
        spelltest::StandInEverySlot(s, 100, 100);
        SpellInt* r = s.Particle(1000);
        const int fields[] = {1, 96000, 54000, 0, 100, 0, 0, row.size, 0, row.factor, 0, row.alpha, row.step};
        for (int k = 0; k < 13; ++k)
            r[k] = fields[k];
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(30);
        std::vector<std::array<double, 3>> draws; // slot, blend, scale
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            for (int slot : {30, 0})
                if (e.image == s.images[slot] && e.op == "DrawRotaGraph" && !e.reals.empty())
                    draws.push_back({double(slot), double(e.blendParam), e.reals[0]});
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        const double blend = std::max(row.alpha, 0);
        const std::vector<std::array<double, 3>> want = {{30, blend, row.size / 800.0}, {0, blend, row.size / 400.0}};
        ASSERT_EQ(draws.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(draws[i][0], want[i][0]) << "draw " << i;
            EXPECT_EQ(draws[i][1], want[i][1]) << "draw " << i;
            EXPECT_NEAR(draws[i][2], want[i][2], 1e-9) << "draw " << i;
        }
        EXPECT_EQ((std::vector<int>{r[7].Get(), r[9].Get(), r[11].Get(), r[12].Get()}),
                  (std::vector<int>{row.sizeAfter, row.factorAfter, row.alphaAfter, row.stepAfter}));
    }
}

// 1778's magic circle over the screen's centre: additive 400 - 6 f, laid flat (a third as tall), opening to five times
// its size by frame 40 (ease-out, exponent 3) and turning 12 degrees a frame.
TEST_F(EnemySkill1760Test, StormCircleOpensTurnsAndFadesAtTheScreenCentre) {
    using spelltest::kTransformed, spelltest::LayerRow;
    system->skipHitStop = 1;
    for (int f : {10, 30, 45}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1778, f - 1);
        spelltest::StandInEverySlot(s, 100, 100);
        const double t = 5.0 - 5.0 / std::pow(40.0, 3.0) * std::pow(std::max(0.0, 40.0 - f), 3.0);
        const LayerRow want = {20, false, plat::kBlendAdd,    std::clamp(400 - 6 * f, 0, 255), kTransformed, 960, 540,
                               t,  t / 3, 12 * f * 0.01745329};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 20) got.push_back(d);
        ASSERT_EQ(got.size(), 1u);
        spelltest::ExpectLayerDraw(got[0], want, 100, 100);
    }
}

// 1778's storm: its first cut (frame 4) anywhere within 500 by 360 pixels of the screen's centre, pointing any way, 120
// pixels long at size 1600. On frame 10, with its cuts at ages 7 and 3 and its flash lines from frames 4, 6 and 8, and
// a new line 400 + R(400) pixels from the centre at any angle, of width 800 + R(1200): each cut's flashes (slot 11 at
// 50 a and its size / 5000 and / 10000, slot 10 at 30 a and 6 - 1.2 a) and its card coming in along it (slot 17 at
// alpha 255, size / 1000, turned 24 a degrees, twice); each line about the centre, tangent to its circle (slot 31 at
// width / 500, slot 30 at width / 1000, length / 1000), then narrowed to 72 % less 2; and each young card again (slot
// 17 additive at size / 540 twice, then at alpha 255 at size / 800 and / 600), a being the raised age.
TEST_F(EnemySkill1760Test, StormCutsCardsAndFlashLinesByRecord) {
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd, kSize = 100;
    constexpr double kHundredth = 0.0001745329, kDegree = 0.01745329;
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(1778, 3);
    const std::vector<plat::RandDraw> first = spelltest::RandDrawsOn(s, 4, 4);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(std::vector<int>({first[0].bound, first[1].bound, first[2].bound}),
              std::vector<int>({100000, 72000, 71998}));
    EXPECT_EQ(std::vector<int>({Field(s, 0, 1), Field(s, 0, 2), Field(s, 0, 3), Field(s, 0, 4), Field(s, 0, 5)}),
              std::vector<int>({96000 + 50000 - first[0].result, 54000 + 36000 - first[1].result,
                                35999 - first[2].result, 12000, 1600}));
    for (int f = 5; f <= 9; ++f)
        s.Animate(f);
    spelltest::StandInEverySlot(s, kSize, kSize);
    const auto polar = [](int64_t v, double radians, bool y) {
        return static_cast<int64_t>(
            std::trunc(static_cast<double>(v) * (y ? angles::SinOf(radians) : angles::CosOf(radians))));
    };
    // The card's place: from the cut's centre, back along it by (length / 2) x (10 - a).
    const auto card = [&](int cut, int a) {
        const double back = (Field(s, cut, 3) + 18000) * kHundredth;
        const int64_t reach = int64_t{Field(s, cut, 4) / 2} * (10 - a);
        return std::pair<double, double>(Field(s, cut, 1) / 100 + polar(reach, back, false) / 100,
                                         Field(s, cut, 2) / 100 + polar(reach, back, true) / 100);
    };
    struct Line {
        int64_t distance, angle, width, length;
    };
    std::vector<Line> lines;
    for (int r = 1000; r < 1003; ++r) {
        ASSERT_EQ(Field(s, r, 0) > 0, true) << r;
        lines.push_back({Field(s, r, 3), Field(s, r, 4), Field(s, r, 6), Field(s, r, 8)});
    }
    std::vector<LayerRow> want;
    for (const auto& [cut, a] : {std::pair{0, 7}, std::pair{1, 3}}) {
        ASSERT_EQ(Field(s, cut, 0), a);
        const double x = Field(s, cut, 1) / 100, y = Field(s, cut, 2) / 100, size = Field(s, cut, 5);
        const auto [cx, cy] = card(cut, a);
        want.push_back({11, false, A, std::min(50 * a, 255), kRotated, x, y, size / 5000, 0, 0});
        want.push_back({11, false, A, std::min(50 * a, 255), kRotated, x, y, size / 10000, 0, 0});
        want.push_back({10, false, A, 30 * a, kRotated, x, y, 6.0 - 1.2 * a, 0, 0});
        for (int k = 0; k < 2; ++k)
            want.push_back({17, false, plat::kBlendAlpha, 255, kRotated, cx, cy, size / 1000, 0, 24 * a * kDegree});
    }
    plat::ArmRandLog(100000);
    const std::vector<spelltest::LayerDraw> drawn = spelltest::LayerDrawsOfFrame(s, 10);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<int>({log[0].bound, log[1].bound, log[2].bound}), std::vector<int>({40000, 35999, 1200}));
    lines.push_back({40000 + log[0].result, log[1].result, 800 + log[2].result, 24000});
    for (const Line& l : lines) {
        const double angle = l.angle * kHundredth;
        const double x = (96000 + polar(l.distance, angle, false)) / 100,
                     y = (54000 + polar(l.distance, angle, true)) / 100;
        want.push_back({31, false, A, 255, kQuad, x, y, l.width / 500.0, l.length / 1000.0, angle});
        want.push_back({30, false, A, 255, kQuad, x, y, l.width / 1000.0, l.length / 1000.0, angle});
    }
    for (const auto& [cut, a] : {std::pair{0, 8}, std::pair{1, 4}}) {
        const double size = Field(s, cut, 5);
        const auto [cx, cy] = card(cut, a);
        for (int k = 0; k < 2; ++k)
            want.push_back({17, false, A, 255, kRotated, cx, cy, size / 540, 0, 24 * a * kDegree});
        want.push_back({17, false, plat::kBlendAlpha, 255, kRotated, cx, cy, size / 800, 0, 24 * a * kDegree});
        want.push_back({17, false, plat::kBlendAlpha, 255, kRotated, cx, cy, size / 600, 0, 24 * a * kDegree});
    }
    std::vector<spelltest::LayerDraw> got;
    for (const spelltest::LayerDraw& d : drawn)
        if (d.slot == 10 || d.slot == 11 || d.slot == 17 || d.slot == 30 || d.slot == 31) got.push_back(d);
    spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        const int r = 1000 + static_cast<int>(i);
        EXPECT_EQ(Field(s, r, 6), lines[i].width * 72 / 100 - 2);
        EXPECT_EQ(Field(s, r, 7), 72);
        EXPECT_EQ(Field(s, r, 8), lines[i].length);
        EXPECT_EQ(Field(s, r, 9), 100);
    }
}

// The glow flashes' emitters, one call in argument order into the first free records of 8000 to 9999 (spin 100 +
// R(400), alpha 255, image b), as one glow update leaves them. Rising (1764): RandomSigned(24000) across the target's
// centre and 100 pixels below it + RandomSigned(8000), speed 1000 + R(20000), divisor 125 + R(10), straight up,
// swerve RandomSigned(120), scale 60 + R(1940), shrink 110 + R(5). Burst (1776): one large (RandomSigned(12000) about
// the centre, speed 100 + R(2400), scale 200 + R(2000)) then four small (speed 100 + R(4000), scale 40 + R(640)), any
// heading. Widening (1780): RandomSigned(500 f), speed 400 + R(250 f), scale 100 + R(5000). Sweep (1966): from the
// top-left corner within RandomSigned(80000), speed 5000 + R(50000), divisor 110 + R(15), heading 2400 +
// RandomSigned(800), swerve RandomSigned(100), scale 100 + R(6600), shrink 112 + R(8).
TEST_F(EnemySkill1760Test, GlowFlashEmittersThrowFromTheirPatterns) {
    enum Kind { kRising, kLarge, kSmall, kWidening, kSweep };
    const struct {
        int id, frame, image;
        std::vector<Kind> calls;
    } cases[] = {{1764, 5, 0, {kRising, kRising}},
                 {1776, 5, 0, {kLarge, kSmall, kSmall, kSmall, kSmall}},
                 {1780, 10, 0, std::vector<Kind>(6, kWidening)},
                 {1966, 12, 10, std::vector<Kind>(40, kSweep)}};
    const auto polar = [](int64_t v, int64_t hundredths, bool y) {
        const double a = static_cast<double>(hundredths) * 0.0001745329;
        return static_cast<int64_t>(std::trunc(static_cast<double>(v) * (y ? angles::SinOf(a) : angles::CosOf(a))));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        Act(14, 7003, c.id == 1966 ? 0 : 14);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        std::vector<int> free;
        for (int r = 8000; r < 10000; ++r)
            if (Field(s, r, 0) == 0) free.push_back(r);
        const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100, f = c.frame;
        plat::ArmRandLog(100000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const auto sign = [&](int64_t a) { return a - w.Next(static_cast<int>(2 * a)); };
        for (size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "call " << i);
            ASSERT_LT(i, free.size());
            int64_t x = 0, y = 0, speed = 0, divisor = 0, heading = 0, swerve = 0, rotation = 0, spin = 0, scale = 0,
                    shrink = 0;
            switch (c.calls[i]) {
            case kRising:
                x = cx + sign(24000), y = cy + 10000 + sign(8000), speed = w.Next(20000) + 1000;
                divisor = w.Next(10) + 125, heading = -9000, swerve = sign(120);
                rotation = w.Next(35999), spin = w.Next(400) + 100, scale = w.Next(1940) + 60, shrink = w.Next(5) + 110;
                break;
            case kLarge:
            case kSmall:
                x = cx + sign(12000), y = cy + sign(12000), speed = w.Next(c.calls[i] == kLarge ? 2400 : 4000) + 100;
                divisor = w.Next(10) + 125, heading = w.Next(35999), swerve = sign(120);
                rotation = w.Next(35999), spin = w.Next(400) + 100;
                scale = c.calls[i] == kLarge ? w.Next(2000) + 200 : w.Next(640) + 40, shrink = w.Next(5) + 110;
                break;
            case kWidening:
                x = cx + sign(500 * f), y = cy + sign(500 * f), speed = w.Next(static_cast<int>(250 * f)) + 400;
                divisor = w.Next(10) + 125, heading = w.Next(35999), swerve = sign(120);
                rotation = w.Next(35999), spin = w.Next(400) + 100, scale = w.Next(5000) + 100,
                shrink = w.Next(5) + 110;
                break;
            case kSweep:
                x = sign(80000), y = sign(80000), speed = w.Next(50000) + 5000, divisor = w.Next(15) + 110;
                heading = 2400 + sign(800), swerve = sign(100), rotation = w.Next(35999), spin = w.Next(400) + 100;
                scale = w.Next(6600) + 100, shrink = w.Next(8) + 112;
                break;
            }
            const int64_t grown = scale * 100 / shrink - 2;
            std::vector<int64_t> fields;
            for (int k = 0; k <= 13; ++k)
                fields.push_back(Field(s, free[i], k));
            EXPECT_EQ(fields, (std::vector<int64_t>{grown < 10 ? 0 : 2, x + polar(speed, heading, false),
                                                    y + polar(speed, heading, true), speed * 100 / divisor, divisor,
                                                    heading + swerve, rotation + spin, grown, spin, shrink, swerve, 255,
                                                    0, c.image}));
        }
        w.ExpectEnd();
    }
}

TEST_F(EnemySkill1760Test, SelfDestructionDrawsEachRandomValueOnce) {
    // 118 streaks of 4 draws and 15 swirls of 7 on frames 1 to 29; the falling shell's trail, 5 sparks of 10 draws
    // on frames 8 to 29; the explosion's sparks on frames 30 to 41 (5 and 12 of 9 draws, 2 and 12 of 10) and its
    // smoke on frames 30 to 39 (2 of 9 draws).
    CSpell& s = Make(1765);
    plat::ArmRandLog(0);
    for (int f = 1; f <= 60; ++f)
        s.Animate(f);
    plat::DisarmRandLog();
    EXPECT_EQ(plat::RandDrawCount(), 118 * 4 + 15 * 7 + 22 * 5 * 10 + 12 * (17 * 9 + 14 * 10) + 10 * 2 * 9);
}

// 1773's four cats stand in a row across the screen wherever the target is, at the target slot's own height (the
// first cat's x, y and tilt are its frame's first draws), and open (the cat drawn over its glow) on frames 14, 19, 24
// and 29.
TEST_F(EnemySkill1760Test, CatsStandInARowAtTheTargetsHeightAndOpenOneAfterAnother) {
    system->skipHitStop = 1;
    for (const auto& [target, targetY] : {std::pair{0, 940}, std::pair{14, 760}}) {
        SCOPED_TRACE(target);
        Act(14, 7003, target);
        CSpell& s = MakeThrough(1773, 1);
        spelltest::StandInEverySlot(s);
        std::map<int, int> opened, want = {{13, 0}, {14, 1}, {18, 1}, {19, 2}, {24, 3}, {29, 4}};
        for (int f = 2; f <= 29; ++f) {
            if (f == 5) {
                const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 5, 5);
                ASSERT_GE(log.size(), 3u);
                EXPECT_EQ((std::vector<int>{log[0].bound, log[1].bound, log[2].bound}),
                          (std::vector<int>{240, 160, 3200}));
                EXPECT_EQ(Field(s, 0, 1), (360 - log[0].result) * 100);
                EXPECT_EQ(Field(s, 0, 2), (targetY + 80 - log[1].result) * 100);
                EXPECT_EQ(Field(s, 0, 3), 1600 - log[2].result);
                continue;
            }
            int cats = 0;
            for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, f))
                cats += d.slot == 10 ? 1 : 0;
            if (want.count(f)) opened[f] = cats;
            if (f != 20) continue;
            ASSERT_EQ(Live(s, 0, 100), 4);
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(Field(s, k, 1) / 100, 240 + 500 * k, 120) << "cat " << k;
                EXPECT_NEAR(Field(s, k, 2) / 100, targetY, 80) << "cat " << k;
            }
        }
        EXPECT_EQ(opened, want);
    }
}

// The gathering streaks (1765, 1766 and the marks) draw their distance, length, angle and then their shrink divisor,
// the last from the caller's base and range (1765's grows with the frame); a full range draws nothing.
TEST_F(EnemySkill1760Test, GatheringStreaksDrawTheirShrinkLast) {
    constexpr int kFirst = 300, kEnd = 500;
    struct Case {
        int64_t shrinkBase;
        int shrinkRange;
        bool full;
    };
    for (const Case& c : {Case{120, 20, false}, Case{131, 10, false}, Case{120, 20, true}}) {
        SCOPED_TRACE(testing::Message() << c.shrinkBase << " + " << c.shrinkRange << (c.full ? ", full" : ""));
        CSpell& s = Make(1766);
        if (c.full)
            for (int i = kFirst; i < kEnd; ++i)
                s.Particle(i)[0] = 1;
        plat::ArmRandLog(8);
        enemyskill1760streaks::Spawn(s, kFirst, kEnd, 960, 540, c.shrinkBase, c.shrinkRange);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        if (c.full) {
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ((std::vector<int>{log[0].bound, log[1].bound, log[2].bound, log[3].bound}),
                  (std::vector<int>{2000, 1200, 3599, c.shrinkRange}));
        const SpellInt* r = s.Particle(kFirst);
        EXPECT_EQ(r[3], (int64_t{log[0].result} + 320) * 100);
        EXPECT_EQ(r[6], log[2].result);
        EXPECT_EQ(r[7], c.shrinkBase + log[3].result);
        EXPECT_EQ(r[4], r[3] * 100 / 160000 * (log[1].result + 200) / 100);
    }
    // Each caller hands the spawn its own base and range: every streak made on one frame holds a divisor in them.
    struct Caller {
        int id, frame, first, end;
        int64_t lowest, highest;
    };
    for (const Caller& c :
         {Caller{1765, 5, 0, 100, 115, 125}, Caller{1766, 1, 300, 500, 120, 140}, Caller{1774, 1, 0, 100, 120, 140}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(c.frame);
        int streaks = 0;
        for (int i = c.first; i < c.end; ++i) {
            const SpellInt* r = s.Particle(i);
            if (r[0] == 0) continue;
            ++streaks;
            EXPECT_GE(r[7], c.lowest) << "record " << i;
            EXPECT_LE(r[7], c.highest) << "record " << i;
        }
        EXPECT_GE(streaks, 2);
    }
}

// First records drawn and moved once on their spawning frame, their fields from their draws (the first run of the
// spawn's bounds in the frame's draws): 1760's first flake (x, speed, scale, angle) and the marks' first ball (scale,
// blend, turn).
TEST_F(EnemySkill1760Test, FirstRecordsTakeTheirDrawsFromTheirBases) {
    using Draws = std::vector<int64_t>;
    const spelltest::Bounds flake = {100, 100, 359, 800, 100, 359};
    const spelltest::Bounds ball = {80, 80, 3599, 1500, 500, 3599, 200, 64};
    struct Row {
        int id, frame, record, field;
        const spelltest::Bounds& run;
        int64_t (*value)(const Draws& d);
    };
    const Row rows[] = {
        {1760, 1, 1, PARTICLE_X, flake,
         [](const Draws& d) { return (1010 - d[0]) * 100 + PolarX(d[3], Degrees(static_cast<double>(d[2]))); }},
        {1760, 1, 1, 4, flake, [](const Draws& d) { return d[3] * 100 / 120; }},
        {1760, 1, 1, 5, flake, [](const Draws& d) { return d[4] + 33 - 5; }},
        {1760, 1, 1, 7, flake, [](const Draws& d) { return d[5]; }},
        {1774, 20, 100, 5, ball, [](const Draws& d) { return (80 + d[4]) * 100 / 106; }},
        {1774, 20, 100, 7, ball, [](const Draws& d) { return 300 + d[6] - 10; }},
        {1774, 20, 100, 8, ball, [](const Draws& d) { return d[7] - 32; }},
        {1781, 20, 100, 8, ball, [](const Draws& d) { return d[7] - 32; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " record " << r.record << " field " << r.field);
        plat::SeedRand(3);
        CSpell& s = MakeThrough(r.id, r.frame - 1);
        const Draws d = spelltest::DrawsOfFirstRun(spelltest::RandDrawsOn(s, r.frame, r.frame), r.run);
        EXPECT_EQ(s.Particle(r.record)[r.field], r.value(d));
    }
}

// The first frame of 1766 and 1767 draws, in this order: the orb (distance, angle, size, rotation, spin, the two
// factors) and the spark it sheds toward its anchor (speed at most 800, scale from ten times its shrunk size); three
// fogs; six gathering streaks; and four sparks off each of the four spirits, their speed from the radius factor's
// excess over 100 (24) times 30.
TEST_F(EnemySkill1760Test, FirstFrameOfTheEmpowermentsDrawsInItsOrder) {
    for (int id : {1766, 1767}) {
        SCOPED_TRACE(id);
        plat::SeedRand(static_cast<uint32_t>(id));
        CSpell& s = Make(id);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 1, 1);
        ASSERT_GE(log.size(), 7u);
        const int64_t size = (600 + int64_t{log[2].result}) * (88 - log[6].result) / 100 - 10;
        std::vector<int> want = {24000, 3599, 1200, 3599, 48, 6, 10};
        if (size >= 0) {
            const std::vector<int> spark = {1600, 1600, 800, 10, 1200, 200, 35999, 400, static_cast<int>(10 * size),
                                            10};
            want.insert(want.end(), spark.begin(), spark.end());
        }
        for (int i = 0; i < 3; ++i)
            want.insert(want.end(), {160, 160, 359, 2400, 500, 3599, 70, 40});
        for (int i = 0; i < 6; ++i)
            want.insert(want.end(), {2000, 1200, 3599, 20});
        for (int i = 0; i < 16; ++i)
            want.insert(want.end(), {2000, 2000, 720, 10, 72000, 200, 35999, 400, 2400, 5});
        EXPECT_EQ(spelltest::BoundsOf(log), want);
    }
}

TEST_F(EnemySkill1760Test, SelfDestructionGivesUpTheWholeHpAndChargeSkillsSpendTheCounter) {
    Enemies({0, 7006});
    battle->units[13]->hp = 345;
    battle->pendingDamage[13] = 7;
    Act(13, 7006, 0);
    Make(1765).OnCast();
    EXPECT_EQ(battle->pendingDamage[13], 345);

    struct Case {
        int id;
        int64_t before;
    };
    for (const Case& c : {Case{1777, 3}, Case{1778, 15}, Case{1777, 0}, Case{1778, 6}, Case{1779, 11}, Case{1779, 0},
                          Case{1777, INT64_MIN}, Case{1779, INT64_MIN}}) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.before));
        Enemies({0, 0, 7015});
        SetBuff(14, 168, c.before, 4);
        Impact(c.id, 14);
        EXPECT_EQ(Buff(14, 168).value, 0);
        EXPECT_EQ(Buff(14, 168).turns, 0);
    }
    // With the actor gone nothing happens.
    Enemies({0, 0, 0, 0, 7015});
    SetBuff(16, 168, 5, 4);
    Act(14, 7015, 0);
    Make(1778).OnImpact();
    Make(1765).OnCast();
    EXPECT_EQ(Buff(16, 168).value, 5);
}

// The curse's frame 10: three inward lines, then two orbs, then one shed spark of every orb still above size 330 in
// record order, then seven sprays, each record's numbers drawn in the order of its fields.
TEST_F(EnemySkill1760Test, CurseDrawsItsPartsInFieldOrder) {
    system->skipHitStop = 1;
    CSpell& s = Make(1763);
    for (int f = 1; f <= 9; ++f)
        s.Animate(f);
    std::vector<int> sizes;
    for (int r = 400; r < 600 && Field(s, r, 0) >= 1; ++r)
        sizes.push_back(Field(s, r, 7));
    ASSERT_EQ(sizes.size(), 4u);
    plat::ArmRandLog(100000);
    s.Animate(10);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int k = 0; k < 3; ++k)
        w.Each({3200, 1200, 3599, 20});
    for (int k = 0; k < 2; ++k) {
        w.Each({400, 300, 400, 15, 3599, 3599});
        sizes.push_back(480 + w.Next(1400));
        w.Each({4, 18});
    }
    for (int size : sizes)
        if (size > 330) w.Each({4 * size, 4 * size, 3 * size, 15, 35999, 35999, 400, size, 8});
    for (int k = 0; k < 7; ++k)
        w.Each({12000, 10, 71998, 200, 35999, 900, 400, 10});
    w.ExpectEnd();
}

TEST_F(EnemySkill1760Test, EachRandomValueIsDrawnOncePerMentionOverTheWholeAction) {
    // Draws over frames 1 to `last`, counted from the skills' spawn rules; every range stays far from full.
    struct Case {
        int id, last;
        int64_t draws;
    };
    const Case cases[] = {
        // Flakes on frames 1-39 (6 each), two lines on even frames 30-58 (5 each), five glyphs (4 each) that each
        // shed five sparks (9 each) on their new ages 2-19 and once more when freed (by frame 94 at the latest), and
        // (f - 28) / 5 rising sparks (9 each) on frames 28-69.
        {1760, 100, 39 * 6 + 15 * 2 * 5 + 5 * 4 + 5 * 19 * 5 * 9 + 156 * 9},
        // Lines on frames 1-19 (5 each), balls on frames 1-23 (4 each), two rising sparks (9 each) on frames 1-21.
        {1761, 50, 19 * 5 + 23 * 4 + 21 * 2 * 9},
        // Two shards (10 each) on frames 16-23, eight gathering sparks (10 each) on frames 4-23.
        {1762, 45, 8 * 2 * 10 + 20 * 8 * 10},
        // Two rising glows (9 each) on frames 1-39.
        {1764, 40, 39 * 2 * 9},
        {1770, 40, 39 * 2 * 9},
        // Five rays (5 each) on frames 10-35; f / 3 sparks (10 each) on frames 3-31, 155 in all; 48 burst sparks (9
        // each, the direction computed) on frame 24.
        {1772, 56, 26 * 5 * 5 + 155 * 10 + 48 * 9},
        // One large and four small burst glows (10 each) on frames 1-19.
        {1776, 32, 19 * 5 * 10},
        {1785, 32, 19 * 5 * 10},
        // Six widening glows (10 each) on frames 4-143.
        {1780, 200, 140 * 6 * 10},
        // Forty sweeping glows (10 each) on frames 10-39.
        {1966, 64, 30 * 40 * 10},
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

} // namespace
