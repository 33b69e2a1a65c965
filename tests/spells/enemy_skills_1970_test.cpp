// The enemy skills 1970 to 1999 on their common frame: classes and effect entries, hit and end frames, the dim, the
// shake at the edges of its windows, the hit stops, the files loaded on frame 1, and long runs past the end; and the
// arcs of 1970/1971 and the lances of 1975/1976.
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace enemyskill1970test {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {"00000.ogg", "01988.ogg", "01992.ogg"};
constexpr int kUntouched = 12345;

struct Case {
    int id, hit, end, dim, images;
    std::vector<Entry> effects;
    std::map<int, int> shakes; // frame -> request; empty: never written
    std::map<int, int> waits;  // frame -> milliseconds
    const char* sound;
};

std::map<int, int> Waits(std::initializer_list<std::pair<int, int>> windows, int ms) {
    std::map<int, int> w;
    for (const auto& [from, to] : windows)
        for (int f = from; f <= to; ++f)
            w[f] = ms;
    return w;
}

// The waits with some frames' totals replaced (a lance's own stop on top of the fixed ones).
std::map<int, int> With(std::map<int, int> waits, std::initializer_list<std::pair<const int, int>> totals) {
    for (const auto& [frame, ms] : totals)
        waits[frame] = ms;
    return waits;
}

const std::vector<Entry> kGauge = {{13, 10000, 0, 48}};
const std::vector<Entry> kDefMnd = {{41, -36, 0, 72}, {43, -36, 0, 72}};
const std::vector<Entry> kPoison = {{10, 10000, 0, 60}};
const std::map<int, int> kShake1979 = {{7, 0}, {8, 30}, {22, 30}, {37, 30}, {38, 30}, {47, 3}, {48, 0}};
const std::map<int, int> kShake1970 = {{11, 0}, {12, 24}, {27, 24}, {28, 24}, {40, 0}, {41, -2}, {42, 0}};
const std::map<int, int> kShake1977 = {{3, 0},   {4, 0},   {22, 9}, {23, 9}, {24, 10},
                                       {41, 18}, {42, 64}, {57, 4}, {58, 0}};
const std::map<int, int> kShake1990 = {{9, 0}, {10, 30}, {22, 6}, {24, 2}, {25, 0}};
const std::map<int, int> kShake1993 = {{9, 0}, {10, 16}, {29, 16}, {30, 16}, {36, 4}, {37, 2}, {38, 0}};

const std::vector<Case> kCases = {
    {1970, 16, 70, 200, 13, {}, kShake1970, {}, "00000.ogg"},
    {1971, 16, 70, 200, 13, {}, kShake1970, {}, "00000.ogg"},
    {1975,
     40,
     74,
     210,
     12,
     {},
     {{15, 0}, {16, 24}, {23, 3}, {24, 24}, {31, 3}, {32, 0}, {39, 0}, {40, 60}, {54, 4}, {55, 0}},
     With(Waits({{24, 28}, {40, 48}}, 18), {{18, 35}, {26, 53}, {45, 68}}),
     "00000.ogg"},
    {1976,
     12,
     44,
     210,
     11,
     {},
     {{11, 0}, {12, 36}, {23, 3}, {24, 0}},
     With(Waits({{16, 20}}, 35), {{20, 70}}),
     "00000.ogg"},
    {1977, 36, 70, 210, 16, kGauge, kShake1977, With(Waits({{38, 50}}, 18), {{43, 68}}), "00000.ogg"},
    {1978, 36, 70, 210, 15, kGauge, kShake1977, With(Waits({{40, 50}}, 18), {{44, 53}}), "00000.ogg"},
    {1979, 24, 60, 220, 7, {}, kShake1979, {}, "00000.ogg"},
    {1980, 24, 60, 220, 7, {}, kShake1979, {}, "00000.ogg"},
    {1981, 10, 60, 200, 5, {}, {}, {}, "00000.ogg"},
    {1982, 10, 60, 200, 8, {}, kShake1979, {}, "00000.ogg"},
    {1983,
     50,
     90,
     210,
     15,
     kGauge,
     {{14, 0}, {15, 30}, {22, 9}, {23, 30}, {37, 12}, {38, 0}, {51, 0}, {52, 64}, {67, 4}, {68, 0}},
     Waits({{52, 58}}, 18),
     "00000.ogg"},
    {1984,
     16,
     70,
     200,
     13,
     {{11, 8000, 0, 66}},
     {{15, 0}, {16, 30}, {22, 12}, {24, 30}, {47, 9}, {48, 0}},
     {},
     "00000.ogg"},
    {1985,
     24,
     76,
     220,
     8,
     {{40, -20, 0, 60}},
     {{25, 0}, {26, 30}, {53, 30}, {54, 30}, {63, 3}, {64, 0}},
     {},
     "00000.ogg"},
    {1986,
     24,
     70,
     220,
     12,
     {{40, -20, 0, 60}},
     {{25, 0}, {26, 30}, {45, 30}, {46, 30}, {55, 3}, {56, 0}},
     {},
     "00000.ogg"},
    {1987, 10, 52, 220, 12, kDefMnd, {{15, 0}, {16, 60}, {22, 42}, {35, 3}, {36, 0}}, {}, "00000.ogg"},
    {1988, 18, 56, 220, 7, {}, {{9, 0}, {10, 40}, {22, 16}, {29, 2}, {30, 0}}, {}, "01988.ogg"},
    {1989, 40, 90, 220, 8, kDefMnd, {{9, 0}, {10, 0}, {22, 6}, {49, 19}, {50, 50}, {74, 2}, {75, 0}}, {}, "00000.ogg"},
    {1990, 7, 48, 220, 11, {}, kShake1990, {}, "00000.ogg"},
    {1991, 7, 44, 220, 13, {}, kShake1990, {}, "00000.ogg"},
    {1992, 16, 56, 220, 12, {}, {{9, 0}, {10, 24}, {29, 24}, {30, 24}, {42, 0}, {43, -2}, {44, 0}}, {}, "01992.ogg"},
    {1993, 16, 46, 220, 17, {{11, 2400, 0, 72}, {15, 4800, 0, 72}}, kShake1993, {}, "00000.ogg"},
    {1994, 12, 50, 200, 16, {}, kShake1993, {}, "00000.ogg"},
    {1995, 13, 40, 200, 17, {}, {{15, 0}, {16, 64}, {22, 16}, {23, 8}, {24, 0}}, {}, "00000.ogg"},
    {1996, 18, 60, 220, 7, kPoison, {{3, 0}, {4, 0}, {13, 27}, {14, 30}, {22, 22}, {43, 1}, {44, 0}}, {}, "00000.ogg"},
    {1997, 16, 60, 220, 7, {}, {{7, 0}, {8, 12}, {15, 12}, {16, 12}, {22, 9}, {39, 1}, {40, 0}}, {}, "00000.ogg"},
    {1998, 18, 56, 220, 7, kPoison, {}, {}, "00000.ogg"},
    {1999, 30, 70, 200, 6, kPoison, {{19, 0}, {20, 6}, {55, 6}, {56, 0}}, {}, "00000.ogg"},
};

class EnemySkill1970Test : public spelltest::SpellGroupTest {
public:
    // For the draw tallies below, which count records between frames.
    using SpellGroupTest::Live;

protected:
    EnemySkill1970Test() : SpellGroupTest("enemy_skills_1970", kSoundFiles) {}
    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        Act(14, 7005, 0);
    }
    // The parameter of the first box drawn on frame `last` (after frames 1..last - 1): the dim.
    static int DimOn(CSpell& s, int first, int last) {
        for (int f = first; f < last; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(last);
        plat::EnableDrawLog(false);
        int param = -1;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox") {
                param = e.blendParam;
                break;
            }
        plat::ClearDrawLog();
        return param;
    }
};

TEST_F(EnemySkill1970Test, ClassesAndEffectEntries) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(SpellClassOf(c.id), c.id);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        // Nothing loads before the first frame.
        EXPECT_EQ(s.images[0], 0);
        EXPECT_EQ(s.sounds[0], 0);
        ExpectEffects(s, c.effects);
    }
    // Ids without a class of their own are built by the defend command's class under their own id and row.
    for (int id : {1969, 1972, 1973, 1974, 2000}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasOwnSpellClass(id));
        EXPECT_EQ(SpellClassOf(id), SPELL_DEFEND);
        EXPECT_EQ(Make(id).spellId, id);
    }
}

TEST_F(EnemySkill1970Test, FramesWaitsAndRunOn) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const spelltest::FrameLog log = RunFrames(s, c.hit, c.end, c.end + 5);
        std::map<int, int> waits;
        for (const auto& [frame, calls] : log.waits)
            waits[frame] = static_cast<int>(calls.second);
        if (c.id == 1970 || c.id == 1971) {
            // One 35 ms stop per arc, seven frames after it closed in: 8 to 16 arcs spawned on frames 8-23.
            int64_t calls = 0, ms = 0;
            for (const auto& [frame, wait] : log.waits) {
                EXPECT_GE(frame, 21);
                EXPECT_LE(frame, 36);
                calls += wait.first;
                ms += wait.second;
            }
            EXPECT_GE(calls, 8);
            EXPECT_LE(calls, 16);
            EXPECT_EQ(ms, 35 * calls);
        } else if (c.id == 1979 || (c.id >= 1983 && c.id <= 1986)) {
            // Their own strikes, fans and orbs stop the frame too (checked with their drawing): the fixed stops
            // of the common frame are still there.
            for (const auto& [frame, ms] : c.waits)
                EXPECT_GE(waits[frame], ms) << frame;
        } else {
            EXPECT_EQ(waits, c.waits);
        }
        EXPECT_TRUE(log.sounds.empty()) << "no skill of the range plays its sound";
        spelltest::ExpectRunsFarPastTheEnd(Make(c.id), c.hit, c.end);
    }
}

TEST_F(EnemySkill1970Test, NoWaitsWhenHitStopsAreOff) {
    system->skipHitStop = 1;
    for (int id : {1970, 1971, 1975, 1976, 1977, 1978, 1983}) {
        const plat::Stats before = plat::GetStats();
        CSpell& s = Make(id);
        for (int f = 1; f <= 100; ++f)
            s.Animate(f);
        EXPECT_EQ(plat::GetStats().waitCalls, before.waitCalls) << id;
    }
}

TEST_F(EnemySkill1970Test, ShakeAtTheEdgesOfItsWindows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        if (c.shakes.empty()) {
            // Left as it stands in every frame.
            std::map<int, int> every;
            for (int f = 1; f <= c.end + 2; ++f)
                every[f] = kUntouched;
            EXPECT_EQ(ShakesByFrame(s, every, kUntouched), every);
            continue;
        }
        std::map<int, int> want = c.shakes;
        want[c.end] = 0; // every window closes before the end frame
        EXPECT_EQ(ShakesByFrame(s, want, kUntouched), want);
    }
}

TEST_F(EnemySkill1970Test, DimRisesHoldsAndFalls) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        const int step = c.dim / 10;
        const std::map<int, int> want = {{1, step},
                                         {9, 9 * step},
                                         {10, c.dim},
                                         {c.end - 11, c.dim},
                                         {c.end - 10, c.dim},
                                         {c.end - 9, c.dim - step},
                                         {c.end - 1, c.dim - 9 * step},
                                         {c.end, 0}};
        std::map<int, int> got;
        for (const auto& entry : want)
            got[entry.first] = DimOn(Make(c.id), 1, entry.first);
        EXPECT_EQ(got, want);
        // Far past the end the dim stays at nothing.
        CSpell& s = Make(c.id);
        s.Animate(1);
        EXPECT_EQ(DimOn(s, 2, 2), step * 2);
        EXPECT_LE(DimOn(s, 100000, 100000), 0);
    }
}

TEST_F(EnemySkill1970Test, FilesOfTheFirstFrame) {
    namespace fs = std::filesystem;
    const std::string tone =
        testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // Only the expected sound exists: it loads; without it the slot holds the failure handle.
        for (const char* name : kSoundFiles)
            if (std::string(name) != c.sound) fs::remove(std::string("Content/se1/Spell/") + name);
        CSpell& s = Make(c.id);
        EXPECT_EQ(s.Animate(1), ANIMATE_RUNNING);
        EXPECT_GT(s.sounds[0], 0);
        int slots = 0;
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
            slots += s.images[slot] != 0 ? 1 : 0;
        EXPECT_EQ(slots, c.images);
        // Later frames load nothing more.
        const std::vector<int> handles(std::begin(s.images), std::end(s.images));
        s.Animate(2);
        EXPECT_EQ(std::vector<int>(std::begin(s.images), std::end(s.images)), handles);
        for (const char* name : kSoundFiles)
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, tone);
    }
}

// The skills told as another's with other files, and others that load one file into several slots, load each slot's
// own file: every file is written with a width of its own, so the width a slot's handle reports tells which file went
// into it, and every slot not listed stays empty.
TEST_F(EnemySkill1970Test, SisterSkillsLoadTheirOwnFileIntoEachSlot) {
    using spelltest::SlotFile;
    const std::vector<SlotFile> lances1975 = {{0, "CLine01_PI"},  {1, "Blur01_RE"},       {2, "Spark01_PI"},
                                              {3, "Spark02_WH"},  {4, "Blur01_RE"},       {10, "CLine02_PI"},
                                              {11, "CLine02_PI"}, {20, "SRing01_PI"},     {21, "SRing01B_PI"},
                                              {30, "Spear01_RE"}, {40, "Koukasen02_SP1"}, {41, "Blur01_WH"}};
    const std::vector<SlotFile> lance1976 = {{0, "CLine01_PI"},   {1, "Blur01_RE"},  {2, "Spark01_PI"},
                                             {3, "Spark02_WH"},   {4, "Blur01_RE"},  {10, "CLine02_PI"},
                                             {11, "CLine02_RE"},  {12, "Blur01_RE"}, {20, "SRing01_PI"},
                                             {21, "SRing01B_PI"}, {30, "Spear01_RE"}};
    const std::vector<SlotFile> band1977 = {
        {0, "CLine01_OR"},      {1, "Blur01_RE"},   {2, "Spark01_YE"},   {3, "Spark02_WH"},
        {4, "Blur01_RE"},       {10, "SRing01_RE"}, {11, "Blur01_RE"},   {12, "SRing01B_RE"},
        {20, "CLine02_OR"},     {21, "CLine02_OR"}, {30, "HLight01_OR"}, {31, "Blur01_RE"},
        {40, "Koukasen02_SP1"}, {41, "SRing02_RE"}, {50, "Star01_RE"},   {60, "Shine01_OR"}};
    const std::vector<SlotFile> band1978 = {
        {0, "CLine01_GR"},   {1, "Blur01_CY"},  {2, "Spark01_GR"},      {3, "Spark02_WH"},  {4, "Blur01_GR"},
        {10, "SRing01_CY"},  {11, "Blur01_CY"}, {12, "SRing01B_CY"},    {20, "CLine02_GR"}, {21, "CLine02_GR"},
        {30, "HLight01_GR"}, {31, "Blur01_CY"}, {40, "Koukasen02_SP1"}, {41, "SRing02_GR"}, {50, "Star01_GR"}};
    const std::vector<SlotFile> orbs1985 = {{0, "CLine02_OR"},  {1, "CLine02_OR"}, {20, "Ball02_OR"},
                                            {21, "Ball01_RE"},  {22, "Blur01_OR"}, {23, "Spark01_OR"},
                                            {24, "Spark02_WH"}, {25, "Blur01_RE"}};
    const std::vector<SlotFile> orbs1986 = {{0, "CLine02_OR"},  {1, "CLine02_OR"},   {10, "SRing01_OR"},
                                            {11, "Blur01_RE"},  {12, "SRing01B_OR"}, {13, "CLine01_RE"},
                                            {20, "Ball02_OR"},  {21, "Ball01_RE"},   {22, "Blur01_OR"},
                                            {23, "Spark01_OR"}, {24, "Spark02_WH"},  {25, "Blur01_RE"}};
    const std::vector<SlotFile> spikes1990 = {{0, "Spike01C_GR"}, {3, "Blur01C_OL"},  {4, "Blur01_CY"},
                                              {5, "Blur01_GR"},   {6, "Blur01_WH"},   {7, "Blur01_GR"},
                                              {8, "Spark01_OL"},  {9, "Spark02_WH"},  {10, "Line02_BL"},
                                              {11, "SRing01_CY"}, {12, "SRing01B_CY"}};
    const std::vector<SlotFile> crystals1991 = {
        {0, "IceC01C_CY"}, {1, "IceC02C_CY"},  {2, "IceC03C_CY"},  {3, "Blur01C_BL"}, {4, "Blur01_CY"},
        {5, "Blur01_BL"},  {6, "Blur01_WH"},   {7, "Blur01_BL"},   {8, "Spark01_CY"}, {9, "Spark02_WH"},
        {10, "Line02_BL"}, {11, "SRing01_CY"}, {12, "SRing01B_CY"}};
    const std::vector<SlotFile> bolts1992 = {{0, "SRing01_YE"},  {1, "Blur01_OR"},   {2, "Blur01_RE"},
                                             {3, "SRing01B_YE"}, {10, "CLine01_OR"}, {11, "Fog01_OR"},
                                             {30, "CLine02_RE"}, {31, "CLine02_OR"}, {32, "Blur01_OR"},
                                             {40, "Blur01_RE"},  {41, "Spark01_YE"}, {42, "Spark02_WH"}};
    const std::vector<SlotFile> bolts1994 = {
        {0, "SRing01_PH"},  {1, "Blur01_PH"},  {2, "CLine01_PH"},   {3, "CLine02_PH"},
        {4, "SRing02_PH"},  {5, "Ball01_PH"},  {6, "CLine02_PH"},   {7, "Blur01_PU"},
        {8, "Spark01_PH"},  {9, "Spark02_WH"}, {10, "SRing01B_PH"}, {20, "CLine01_PU"},
        {21, "CLine01_PH"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},  {24, "Spark02_WH"}};
    const std::vector<SlotFile> arcs1970 = {
        {0, "CLine01_OR"},  {1, "Blur01_RE"},  {2, "Spark01_YE"},   {3, "Spark02_WH"},  {4, "Blur01_OR"},
        {10, "SRing01_OR"}, {11, "Blur01_OR"}, {12, "SRing01B_OR"}, {13, "CLine01_RE"}, {20, "CLine02_RE"},
        {21, "CLine02_OR"}, {30, "Star01_OR"}, {31, "Blur01_RE"}};
    const std::vector<SlotFile> arcs1971 = {
        {0, "CLine01_GR"},  {1, "Blur01_CY"},  {2, "Spark01_GR"},   {3, "Spark02_WH"},  {4, "Blur01_GR"},
        {10, "SRing01_CY"}, {11, "Blur01_CY"}, {12, "SRing01B_CY"}, {13, "CLine01_GR"}, {20, "CLine02_GR"},
        {21, "CLine02_GR"}, {30, "Star01_GR"}, {31, "Blur01_CY"}};
    const std::vector<SlotFile> dim1993 = {
        {0, "SRing01_PH"},   {1, "Blur01_PH"},      {2, "CLine01_PH"},  {3, "CLine02_PH"}, {4, "SRing02_PH"},
        {5, "Ball01_PH"},    {6, "CLine02_PH"},     {7, "Blur01_PU"},   {8, "Spark01_PH"}, {9, "Spark02_WH"},
        {10, "SRing01B_PH"}, {20, "CLine01_PU"},    {21, "CLine01_PH"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},
        {24, "Spark02_WH"},  {25, "Koukasen02_SP1"}};
    const std::vector<SlotFile> comets1996 = {{0, "Blur01_RE"},  {1, "Spark01_OR"}, {2, "Spark02_WH"}, {3, "Blur01_RE"},
                                              {4, "Spark01_OR"}, {5, "Spark02_WH"}, {6, "Blur01_OR"}};
    const struct {
        int id;
        const std::vector<SlotFile>& files;
    } members[] = {{1970, arcs1970},  {1971, arcs1971}, {1975, lances1975}, {1976, lance1976},  {1977, band1977},
                   {1978, band1978},  {1985, orbs1985}, {1986, orbs1986},   {1990, spikes1990}, {1991, crystals1991},
                   {1992, bolts1992}, {1993, dim1993},  {1994, bolts1994},  {1996, comets1996}};
    std::vector<std::vector<SlotFile>> lists;
    for (const auto& m : members)
        lists.push_back(m.files);
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(m.id, 1), m.files, widths);
    }
}

TEST_F(EnemySkill1970Test, ArcsAlternateSidesByRecordAndCloseIn) {
    for (int id : {1970, 1971}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 9);
        // Frame 8 always spawns: the first arc in record 1, its axis pointing right (270-450 degrees).
        ASSERT_GT(Field(s, 1, 0), 0);
        EXPECT_GE(Field(s, 1, 1), 27000);
        EXPECT_LE(Field(s, 1, 1), 45000);
        for (int f = 10; f <= 12; ++f)
            s.Animate(f);
        // The second arc, in record 2, sweeps in from the right (90-270 degrees).
        ASSERT_GT(Field(s, 2, 0), 0);
        EXPECT_GE(Field(s, 2, 1), 9000);
        EXPECT_LE(Field(s, 2, 1), 27000);
        // The inflow lines spawn four a frame and live 19 frames.
        EXPECT_EQ(Live(s, 4000, 4200), 4 * 12);
        for (int f = 13; f <= 70; ++f)
            s.Animate(f);
        // Every arc has closed in and gone by the end frame.
        EXPECT_EQ(Live(s, 1, 100), 0);
        EXPECT_EQ(Live(s, 4000, 4200), 0);
    }
}

// What one arc throws off on the frame its update brings it to a given count of frames since it closed in: centre
// sparks and stars on counts 1-4, the ray and streak bursts (1971's larger) on 5 and 6, and an afterimage with eight
// edge sparks while it is still wide. Frame 40 spawns no arc or inflow line of its own.
TEST_F(EnemySkill1970Test, ClosingArcThrowsItsBurstsByItsCount) {
    struct Row {
        int id;
        int closedBefore, thickness; // fields 15 and 7 before the frame
        int rays, streaks, sparks, stars, afterimages;
    };
    const Row rows[] = {
        {1970, 0, 50, 0, 0, 8, 4, 0},   {1970, 3, 50, 0, 0, 8, 4, 0},    {1970, 4, 50, 48, 9, 0, 0, 0},
        {1970, 5, 50, 48, 9, 0, 0, 0},  {1970, 6, 50, 0, 0, 0, 0, 0},    {1971, 4, 50, 80, 12, 0, 0, 0},
        {1971, 5, 50, 80, 12, 0, 0, 0}, {1970, 4, 2000, 48, 9, 8, 0, 1}, {1971, 0, 2000, 0, 0, 16, 4, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " closed " << row.closedBefore << " thickness " << row.thickness);
        CSpell& s = Make(row.id);
        SpellInt* a = s.Particle(1);
        const int fields[] = {1,    9000,  0,     96000, 54000, 1000, 70,    row.thickness,
                              5000, 96000, 54000, 600,   -40,   300,  24000, row.closedBefore};
        for (int k = 0; k < 16; ++k)
            a[k] = fields[k];
        s.Animate(40);
        EXPECT_EQ(Live(s, 1000, 2000), row.rays);
        EXPECT_EQ(Live(s, 2000, 3000), row.streaks);
        EXPECT_EQ(Live(s, 200, 1000), row.sparks);
        EXPECT_EQ(Live(s, 4200, 5000), row.stars);
        EXPECT_EQ(Live(s, 100, 200), row.afterimages);
    }
}

TEST_F(EnemySkill1970Test, LancesTakeTheirRecordsAndDirections) {
    struct LanceCase {
        int id, frame, record, direction, spread, distance, stopMs, spear;
    };
    const LanceCase cases[] = {
        {1975, 8, 1, 3000, 1500, 80000, 35, -20000},
        {1975, 16, 2, 15000, 1500, 80000, 35, -20000},
        {1975, 36, 3, 9000, 3000, 120000, 50, -20000},
        {1976, 10, 1, 7000, 2000, 60000, 35, -10000},
    };
    for (const LanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        EXPECT_EQ(Live(s, c.record, c.record + 1), 0);
        s.Animate(c.frame);
        // Drawn and updated in its launch frame already.
        EXPECT_EQ(Field(s, c.record, 0), 2);
        EXPECT_EQ(Field(s, c.record, 1), c.direction);
        EXPECT_EQ(Field(s, c.record, 8), c.spread);
        EXPECT_EQ(Field(s, c.record, 14), c.distance);
        EXPECT_EQ(Field(s, c.record, 16), c.stopMs);
        EXPECT_EQ(Field(s, c.record, 17), c.spear);
        EXPECT_EQ(Field(s, c.record, 5), 300000 * 66 / 100);
        EXPECT_EQ(Field(s, c.record, 11), 760);
    }
    // Frames before the first launch draw nothing but the dim; 1976's lance is gone by frame 53.
    for (int id : {1975, 1976}) {
        CSpell& s = MakeThrough(id, 7);
        EXPECT_EQ(Live(s, 1, 10000), 0) << id;
    }
    CSpell& s = MakeThrough(1976, 52);
    EXPECT_EQ(Live(s, 1, 2), 1);
    s.Animate(53);
    EXPECT_EQ(Live(s, 1, 2), 0);
}

TEST_F(EnemySkill1970Test, BandRadiusWithAWideImageAndItsCourse) {
    struct BandCase {
        int id;
        const char* image;
        int inner, thickness, arrival, closedFrame, freedFrame;
    };
    const BandCase cases[] = {
        {1977, "CLine01_OR", 300000, 80000, 120000, 36, 76},
        {1978, "CLine01_GR", 400000, 72000, 80000, 37, 77},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.id);
        // 300 pixels wide: the band's outer radius leaves the 32-bit range before it is divided.
        constexpr int kWidth = 300;
        const std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * 4, 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), kWidth, 1, kWidth * 4, true, true, &png));
        testsupport::WriteBytes(std::string("Content/img1/Spell/") + c.image + ".png",
                                std::string(png.begin(), png.end()));

        CSpell& s = MakeThrough(c.id, 34);
        ASSERT_EQ(Field(s, 1, 0), 2) << "spawned and updated on frame 34";
        // The afterimage of frame 34 holds the band's corners as drawn: P2 on the outer radius.
        const int64_t outer = c.inner + int64_t{kWidth} * 100 * c.thickness / 1000;
        const double edge = (18000 - 2000) * 0.0001745329;
        const int64_t centreX = 144000 + c.arrival;
        EXPECT_EQ(Field(s, 100, 3), centreX + static_cast<int64_t>(static_cast<double>(outer) * std::cos(edge)));
        EXPECT_EQ(Field(s, 100, 1), centreX + static_cast<int64_t>(c.inner * std::cos(edge)));
        EXPECT_EQ(Field(s, 1, 15), 0);
        for (int f = 35; f <= c.closedFrame; ++f)
            s.Animate(f);
        EXPECT_EQ(Field(s, 1, 15), 1) << "closes in on frame " << c.closedFrame;
        for (int f = c.closedFrame + 1; f < c.freedFrame; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 2), 1);
        s.Animate(c.freedFrame);
        EXPECT_EQ(Live(s, 1, 2), 0);
        for (int f = c.freedFrame + 1; f <= 400; ++f)
            s.Animate(f);
    }
}

// The fixed numbers the streaks and the band of 1977 and 1978 hold after the frame that spawned them (drawn and
// updated once already), and the sparks 1978's band sheds on its first frame, before any other spark of that skill.
TEST_F(EnemySkill1970Test, StreakAndBandFieldsAfterTheSpawningFrame) {
    struct Row {
        int id, frame, record, field, value;
    };
    const Row rows[] = {
        {1977, 4, 5000, 4, 88},   {1977, 4, 5000, 9, 96}, {1977, 4, 5000, 12, 30}, {1977, 4, 5000, 13, 30},
        {1978, 4, 5000, 4, 88},   {1978, 4, 5000, 9, 96}, {1978, 4, 5000, 12, 30}, {1977, 34, 1, 6, 66},
        {1977, 34, 1, 8, 2000},   {1977, 34, 1, 11, 760}, {1977, 34, 1, 12, -40},  {1977, 34, 1, 13, 400},
        {1978, 34, 1, 8, 2000},   {1978, 34, 1, 11, 760}, {1978, 34, 1, 13, 400},  {1977, 34, 100, 9, 760 - 60},
        {1977, 34, 100, 10, -60}, {1978, 34, 214, 0, 2},  {1978, 34, 215, 0, 0},   {1975, 12, 1, 17, -20000 + 3000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame << " record " << r.record);
        EXPECT_EQ(Field(MakeThrough(r.id, r.frame), r.record, r.field), r.value) << "field " << r.field;
    }
}

// Draws made only on a roll's outcome, read back from the log. A glow of 1983 and 1984 draws its direction anew (a
// signed 3599) when the roll of 4 after its first direction (a signed 600) comes up 0.
int64_t GlowRedirects(const std::vector<plat::RandDraw>& log) {
    int64_t n = 0;
    for (size_t i = 1; i < log.size(); ++i)
        n += log[i - 1].bound == 1200 && log[i].bound == 4 && log[i].result == 0 ? 1 : 0;
    return n;
}
// Draws of spawns that take their record first, so a full range draws nothing: called before (after false) and
// after each frame with what the call before kept in `carry`; gives the draws the frame made beyond the table.
using Tally = int64_t (*)(const CSpell& s, int frame, bool after, int64_t& carry);
// 1989: each wave live after its update throws four sparks (10 draws each) into the 800 records free as the frame
// starts (sparks are freed only after every wave has thrown).
int64_t WaveSparks(const CSpell& s, int, bool after, int64_t& carry) {
    if (!after) {
        carry = 800 - EnemySkill1970Test::Live(s, 200, 1000);
        return 0;
    }
    return 10 * std::min<int64_t>(4 * EnemySkill1970Test::Live(s, 10, 200), carry);
}
// 1992: an emitter at age 6 or 7 bursts into 15 groups of 9 sparks and 6 groups of 4 debris (8 draws a record
// taken, 3 a group always); sparks take the first free of 1500 records, debris of 400, freed only after the bursts.
int64_t BurstRecords(const CSpell& s, int frame, bool after, int64_t& carry) {
    if (!after) {
        carry = int64_t{EnemySkill1970Test::Live(s, 6000, 7500)} * 10000 + EnemySkill1970Test::Live(s, 7500, 7900);
        return 0;
    }
    const auto emitterFrom = [](int f) { return f >= 2 && f <= 28 && f % 2 == 0 ? 1 : 0; };
    const int64_t bursts = emitterFrom(frame - 4) + emitterFrom(frame - 5);
    const int64_t sparks = std::min<int64_t>(bursts * 15 * 9, 1500 - carry / 10000);
    const int64_t debris = std::min<int64_t>(bursts * 6 * 4, 400 - carry % 10000);
    return bursts * (15 + 6) * 3 + 8 * (sparks + debris);
}
// 1995: in frames 10-20 each of the six bolts asks for 25 - frame sparks (10 draws each) of the 300 records free as
// the frame starts.
int64_t BoltSparks(const CSpell& s, int frame, bool after, int64_t& carry) {
    if (!after) {
        carry = 300 - EnemySkill1970Test::Live(s, 5400, 5700);
        return 0;
    }
    return frame >= 10 && frame <= 20 ? 10 * std::min<int64_t>(6 * (25 - frame), carry) : 0;
}
// 1997 and 1998: a comet freed in a frame below 50 that is a multiple of 3 still sheds its trails; comets live past
// age 20, so no other shedding hangs on how long they live.
bool In(int f, int from, int to) {
    return f >= from && f <= to;
}
int64_t ShedWhenFreed(const CSpell& s, int frame, bool after, int64_t& carry, int spawned, int draws) {
    const int live = EnemySkill1970Test::Live(s, 10, 100);
    if (!after) {
        carry = live;
        return 0;
    }
    return frame < 50 && frame % 3 == 0 ? draws * (carry + spawned - live) : 0;
}
// A comet every second frame 4-24; a large trail of 6 draws and three small ones of 8.
int64_t SweepingShed(const CSpell& s, int frame, bool after, int64_t& carry) {
    return ShedWhenFreed(s, frame, after, carry, In(frame, 4, 24) && frame % 2 == 0 ? 1 : 0, 6 + 3 * 8);
}
// Two small comets a frame 4-23 and a large one every fourth frame 4-24; one trail of 6 draws.
int64_t ShowerShed(const CSpell& s, int frame, bool after, int64_t& carry) {
    return ShedWhenFreed(s, frame, after, carry,
                         (In(frame, 4, 23) ? 2 : 0) + (In(frame, 4, 24) && frame % 4 == 0 ? 1 : 0), 6);
}

// A spike of 1990 (1991) draws its distance once more when the first draw is below 20000 (10000), once only.
template <int kBound> int64_t DistanceRedraws(const std::vector<plat::RandDraw>& log) {
    int64_t n = 0;
    for (size_t i = 0; i < log.size(); ++i)
        n += log[i].bound == kBound && log[i].result < kBound / 2 && (i == 0 || log[i - 1].bound != kBound) ? 1 : 0;
    return n;
}

TEST_F(EnemySkill1970Test, EachRandomValueIsDrawnOncePerMentionOverTheWholeAction) {
    // Draws over frames 1 to `last`, counted from the skills' spawn rules; no record range fills. Draws that hang on
    // how long records live are added per frame from the live records of [first, end): `before` each for those live
    // as a frame starts (the glows of 1983 and 1984, three jitters each time they are drawn), `after` each for those
    // live as it ends (1988's waves, which throw four motes of 10 draws on each update they survive); and the draws
    // made on a roll's outcome, as `rolled` reads them from the log.
    struct Case {
        int id, last;
        int64_t draws;
        int first = 0, end = 0, before = 0, after = 0;
        int64_t (*rolled)(const std::vector<plat::RandDraw>&) = nullptr;
        Tally tally = nullptr;
    };
    constexpr int64_t kRays = 10 * (3 + 8 * 8), kStreaks = 4 * (3 + 3 * 8); // the groups of one burst frame
    const Case cases[] = {
        // Trail sparks (9 each, 24 a frame) on frames 10-25, glints (10 each, 16 a frame) on 13-16, and two bursts
        // of 16 spark groups of 12 and 6 debris groups of 5 (3 per group, 8 per record) on 17 and 18.
        {1976, 60, 16 * 24 * 9 + 4 * 16 * 10 + 2 * (16 * (3 + 12 * 8) + 6 * (3 + 5 * 8))},
        // Fifteen strikes (3 each) with eight trail sparks (8 each) at their first 13 updates; eight bands (4 each).
        {1980, 60, 15 * (3 + 13 * 8 * 8) + 8 * 4},
        // Fifteen strikes (4 each): 13 frames of eight trail sparks (8 each), 3 of four burst sparks (10 each), and
        // two frames of ray and streak bursts.
        {1982, 60, 15 * (4 + 13 * 8 * 8 + 3 * 4 * 10 + 2 * (kRays + kStreaks))},
        // Lines (4 each, four a frame) on frames 1-55; three small fans (3 each) with 17 frames of eight trail sparks
        // (8 each), the large one (none) with 18; each fan 4 frames of eight burst sparks (10 each) and four glows (9
        // each), and two frames of ray and streak bursts.
        {1983, 90, 55 * 4 * 4 + 3 * (3 + 17 * 8 * 8) + 18 * 8 * 8 + 4 * (4 * (8 * 10 + 4 * 9) + 2 * (kRays + kStreaks)),
         4200, 5000, 3, 0, GlowRedirects},
        // Lines on frames 1-43; four fans as 1983's small ones.
        {1984, 70, 43 * 4 * 4 + 4 * (3 + 17 * 8 * 8 + 4 * (8 * 10 + 4 * 9) + 2 * (kRays + kStreaks)), 4200, 5000, 3, 0,
         GlowRedirects},
        // Falling sparks (10 each), 24 on frame 1 down to 5 on frame 20; ten impact sparks (10 each) on frames
        // 16-24; four free waves (8 each) and twelve flat ones (7 each) on frames 16-19.
        {1987, 60, (24 + 5) * 20 / 2 * 10 + 9 * 10 * 10 + 4 * (4 * 8 + 12 * 7)},
        // Ten waves (8 each) on frames 10-14 and two ambient motes (10 each) on frames 5-29; the waves' motes as
        // they live.
        {1988, 60, 5 * 10 * 8 + 25 * 2 * 10, 10, 200, 0, 4 * 10},
        // Sixty spikes (distance, bearing, length, width; 1991 also its picture) on frames 10 and 11, each with five
        // sparks of 10 draws and four of 11.
        {1990, 60, 60 * (4 + 5 * 10 + 4 * 11), 0, 0, 0, 0, DistanceRedraws<40000>},
        {1991, 60, 60 * (5 + 5 * 10 + 4 * 11), 0, 0, 0, 0, DistanceRedraws<20000>},
        // Two orbs a frame, two rings a frame 1-49 (2 each); fifteen free waves (10 each) and twelve flat ones (9
        // each) on frames 50-54; two motes (9 each) on frames 1-39; the waves' sparks as records are free.
        {1989, 90, 90 * 2 + 49 * 2 * 2 + 5 * (15 * 10 + 12 * 9) + 39 * 2 * 9, 0, 0, 0, 0, nullptr, WaveSparks},
        // Fourteen emitters (3 each), each with eight glows (10 each) at ages 6-9 and a bolt that sheds 9, 9, 8,
        // 8, ..., 1, 1, 0 glows at ages 2-20 (90 in all); the emitters' bursts as records are free.
        {1992, 56, 14 * 3 + 14 * 4 * 8 * 10 + 14 * 90 * 10, 0, 0, 0, 0, nullptr, BurstRecords},
        // The dim and the shake only.
        {1993, 60, 0},
        // Two emitters (2 each); five ring lines (4 each) on frames 1-9; twenty groups of eight shock lines (3 a
        // group, 8 a line) and eight groups of three streaks (3 a group, 8 a streak) on frames 18-20; eight glints
        // (10 each) on frames 16-20; the bolts' sparks as records are free.
        {1995, 40, 2 * 2 + 9 * 5 * 4 + 3 * 20 * (3 + 8 * 8) + 3 * 8 * (3 + 3 * 8) + 5 * 8 * 10, 0, 0, 0, 0, nullptr,
         BoltSparks},
        // Nineteen comets (8 each), each living 30 updates with a trail (5 draws) on each and two sparks (9 each)
        // on the last 19; two dust records (8 each) on frames 5-35.
        {1996, 60, 19 * (8 + 30 * 5 + 19 * 2 * 9) + 31 * 2 * 8},
        // Eleven comets (10 each), each shedding a large trail (6) and three small ones (8 each) on the six
        // multiples of 3 before its age reaches 20; two dust records (8 each) on frames 5-43.
        {1997, 60, 11 * (10 + 6 * (6 + 3 * 8)) + 39 * 2 * 8, 0, 0, 0, 0, nullptr, SweepingShed},
        // Forty small and six large comets (9 each), each shedding one trail (6 draws) on six multiples of 3; dust
        // as 1997's.
        {1998, 56, 46 * (9 + 6 * 6) + 39 * 2 * 8, 0, 0, 0, 0, nullptr, ShowerShed},
        // Three sprays (8 each) on frames 8-29, three bubbles (6 each) on frames 8-17, each bursting by frame 56
        // into eight droplets (7 each).
        {1999, 60, 22 * 3 * 8 + 30 * 6 + 30 * 8 * 7},
    };
    system->skipHitStop = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(static_cast<uint32_t>(c.id));
        CSpell& s = Make(c.id);
        int64_t jitters = 0, carry = 0;
        plat::ArmRandLog(200000);
        for (int f = 1; f <= c.last; ++f) {
            jitters += int64_t{c.before} * Live(s, c.first, c.end);
            if (c.tally) jitters += c.tally(s, f, false, carry);
            s.Animate(f);
            jitters += int64_t{c.after} * Live(s, c.first, c.end);
            if (c.tally) jitters += c.tally(s, f, true, carry);
        }
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        ASSERT_EQ(static_cast<int64_t>(log.size()), plat::RandDrawCount());
        EXPECT_EQ(plat::RandDrawCount(), c.draws + jitters + (c.rolled ? c.rolled(log) : 0));
    }
}

// A ray or streak group draws its three bases only once it has its first record: with 1971's bursts the ray range
// does fill (two arcs closing in on consecutive frames throw 160 rays a frame that live 9 frames), and the groups
// that cannot be made must not shift the draws after them.
TEST_F(EnemySkill1970Test, BurstGroupsDrawNothingOnceTheirRangeIsFull) {
    struct Row {
        bool rays;
        int free; // records left free at the end of the range
        int groups, perGroup;
        int64_t draws; // 3 bases per group that finds a record, 8 per record
    };
    const Row rows[] = {
        {true, 0, 10, 8, 0},
        {false, 0, 4, 3, 0},
        {true, 5, 10, 8, 3 + 5 * 8},
        {false, 4, 4, 3, 2 * 3 + 4 * 8},
        {true, 16, 10, 8, 2 * (3 + 8 * 8)},
        {true, 1000, 10, 8, 10 * (3 + 8 * 8)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.rays ? "rays" : "streaks") << ", free " << row.free);
        CSpell& s = Make(1971);
        const int first = row.rays ? 1000 : 2000;
        for (int i = first; i < first + 1000 - row.free; ++i)
            s.Particle(i)[0] = 1;
        plat::ArmRandLog(0);
        if (row.rays)
            enemyskill1970::records::SpawnRays(s, 96000, 54000, row.groups, row.perGroup, 4);
        else
            enemyskill1970::records::SpawnStreaks(s, 96000, 54000, row.groups, row.perGroup, 6);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::RandDrawCount(), row.draws);
        EXPECT_EQ(Live(s, first, first + 1000), std::min(1000, 1000 - row.free + row.groups * row.perGroup));
    }
}

} // namespace enemyskill1970test
