// The spell base class, the factory and the defend command's class (also the class of every id without one).
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <typeinfo>

namespace {

using spelltest::SpellWorldTest;
using spelltest::U16;

// A valid 1x1 PNG and a short WAV, standing in for the animation's files.
std::string OnePixelPng() {
    static const char kBytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60\xf8"
        "\x5f\x0f\x00\x02\x87\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The length is passed explicitly because the bytes include zeros, at which a plain C-string
    // constructor would stop. The minus 1 drops the terminator that the literal adds.
    return std::string(kBytes, sizeof kBytes - 1);
}
// Joins a 44-byte header and a short run of silence. RIFF numbers are little-endian, so the helper
// emits the low byte first: 44100 is 0xAC44 and becomes 44 AC 00 00.
std::string ShortWav() {
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return s;
    };
    // With 16-bit mono samples, 200 zero bytes are 100 silent samples.
    const std::string samples(200, '\0');
    // The RIFF size leaves out its own 8-byte prefix: 36 + 200 = 236 for a string of 244 bytes.
    // The fields must agree with one another: 22050 samples of 2 bytes give the 44100 bytes per
    // second, and the block size is 2.
    return "RIFF" + le(36 + static_cast<uint32_t>(samples.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(static_cast<uint32_t>(samples.size()), 4) +
           samples;
}

// Pads the id with zeros to five digits, so 13 gives CSpell_00013. The buffer has room for eight
// digits after the prefix.
std::string ClassName(int classId) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "CSpell_%05d", classId);
    return buf;
}

TEST(SpellBase, ConstructionDefaults) {
    CSpell spell;
    EXPECT_EQ(spell.param, 1);
    EXPECT_EQ(spell.damageRateMax, 105);
    EXPECT_EQ(spell.damageRateMin, 95);
    EXPECT_EQ(spell.actionValue, 5000);
    EXPECT_EQ(spell.endFrame, 60);
    EXPECT_EQ(spell.hitFrame, 40);
    EXPECT_EQ(spell.Animate(1), ANIMATE_RUNNING);
    EXPECT_EQ(spell.mpCost, 0);
    EXPECT_EQ(spell.effects[999].chance, 0);
    EXPECT_FALSE(spell.particles.Allocated()); // building a spell never pays for its work area
    EXPECT_TRUE(spell.Name().empty());
    spell.LoadData(); // no table: nothing changes
    EXPECT_EQ(spell.actionValue, 5000);
}

// The expected numbers follow the fixture's row for id 13, where several columns are built from
// the id: the name, the MP cost of 13 and the action value 4000 + 13.
TEST_F(SpellWorldTest, LoadDataCopiesTheRowAndDecodesIt) {
    CSpell& s = Make(SPELL_DEFEND);
    EXPECT_EQ(s.Name(), u"Spell 13");
    EXPECT_EQ(s.mpCost, 13);
    EXPECT_EQ(s.tpCost, 1);
    EXPECT_EQ(s.range, 6);
    EXPECT_EQ(s.damageRatio, 103);
    EXPECT_EQ(s.hitBonus, 3);
    EXPECT_EQ(s.actionValue, 4013); // the table always replaces the base 5000
    EXPECT_EQ(s.spellCt, 1);
    EXPECT_EQ(s.castTurnMultiple, 0);
    EXPECT_EQ(s.castTurnMin, 1);
    EXPECT_EQ(s.turnCost, 1);
    // The set flags match the decimal digits 1 and 3 of the attribute, each less one as an index.
    // Read as a bit mask, 13 would set flags 0, 2 and 3 instead.
    const int flags[8] = {1, 0, 1, 0, 0, 0, 0, 0}; // attribute 13
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(s.elementFlags[k], flags[k]) << k;
    EXPECT_EQ(s.noElement, 0);
    EXPECT_EQ(s.power[0], 100);
    EXPECT_EQ(s.power[1], 50);
    EXPECT_EQ(s.defense[0], 50);
    EXPECT_EQ(s.defense[1], 100);
    EXPECT_EQ(s.damageRateMin, 95);
    EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
}

// The loop starts below zero and ends past SPELL_ID_COUNT, so ids outside the table must also
// build an object that keeps the id it was given.
TEST_F(SpellWorldTest, EveryIdBuildsItsClassUnderItsOwnIdAndRow) {
    for (int id = -3; id <= SPELL_ID_COUNT + 3; ++id) {
        SCOPED_TRACE(id);
        // C++ remainders keep the sign of the dividend, so id -3 gives -2 while id 3 gives 4. The
        // spell has to store zero and negative values unchanged too.
        const int param = id % 4 + 1;
        battle->CreateSpell(id, param, battle);
        ASSERT_TRUE(battle->currentSpell);
        const CSpell& s = *battle->currentSpell;
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.param, param);
        EXPECT_EQ(s.battle, battle);
        EXPECT_EQ(s.system, system);
        EXPECT_EQ(s.spellData, world.spellData.get());
        const int classId = SpellClassOf(id);
        EXPECT_TRUE(classId == id || classId == SPELL_DEFEND);
        // For the defend id both alternatives above hold, so it must report a class of its own as
        // well.
        if (classId == id) {
            EXPECT_TRUE(HasOwnSpellClass(id));
        }
        // The text of a type name depends on the compiler and may carry decoration, so the class
        // name is searched for within it rather than compared whole.
        EXPECT_NE(std::string(typeid(s).name()).find(ClassName(classId)), std::string::npos) << typeid(s).name();
        if (CSpellData::HasRow(id)) {
            EXPECT_EQ(s.Name(), U16("Spell " + std::to_string(id)));
            EXPECT_EQ(s.actionValue, 4000 + id);
        } else {
            EXPECT_TRUE(s.Name().empty());
            EXPECT_EQ(s.actionValue, 5000); // no row: the base numbers stay
            EXPECT_EQ(s.mpCost, 0);
        }
    }
}

TEST(SpellClassTable, OwnClassesByTheTable) {
    // Several ids sit right beside a gap: 612 and 614 have classes but 613 does not, and 1714 has
    // one but 1713 does not.
    for (int id : {10, 18, 39, 599, 613 - 1, 614, 974, 1301, 1501, 1531, 1713 + 1, 1742, 1785, 1950, 1951, 1955, 1966,
                   1967, 1999})
        EXPECT_TRUE(HasOwnSpellClass(id)) << id;
    for (int id :
         {-1, 0, 9, 19, 20, 29, 40, 613, 975, 1300, 1302, 1500, 1509, 1713, 1786, 1949, 1952, 1954, 1968, 2000})
        EXPECT_FALSE(HasOwnSpellClass(id)) << id;
}

// Only character 1 has learned skill 3070, so only that actor gets amount 2 and chance 10000 in
// effect 356. The other actor ids must leave the effect at zero.
TEST_F(SpellWorldTest, ConstructorAdjustsByTheActingCharacter) {
    CCharacter& hero = *world.party->Character(1);
    hero.learnedSkills[0] = 3070;
    struct Case {
        int actorUnitId;
        int amount;
    };
    const Case cases[] = {{1, 2}, {2, 0}, {101, 0}, {-1, 0}, {0, 0}};
    for (const Case& c : cases) {
        // Must be set before Make, since the adjustment happens while the spell is being built.
        battle->actorUnitId = c.actorUnitId;
        for (int id : {SPELL_DEFEND, 40}) {
            const CSpell& s = Make(id);
            EXPECT_EQ(s.effects[356].amount, c.amount) << c.actorUnitId << " " << id;
            EXPECT_EQ(s.effects[356].chance, c.amount ? 10000 : 0);
            EXPECT_EQ(s.effects[356].turns, 0);
        }
    }
}

TEST_F(SpellWorldTest, BuildingLoadsNothingDrawsNoRandomAndReplacingReleasesFirst) {
    // The first number after seed 77 is noted and the seed set again. If building any of the
    // spells drew a number, the draw after the loop would come from later in the sequence and
    // differ.
    plat::SeedRand(77);
    const int expected = plat::Rand(1000000);
    plat::SeedRand(77);
    const int64_t liveBefore = plat::GetStats().liveImages;
    for (int id = 10; id < 60; ++id)
        Make(id);
    EXPECT_EQ(plat::Rand(1000000), expected);
    EXPECT_EQ(plat::GetStats().liveImages, liveBefore);
    EXPECT_FALSE(battle->currentSpell->particles.Allocated());

    // Handles the animation loaded go with their object, before the next object is built.
    battle->currentSpell->images[7] = plat::MakeScreen(4, 4, true);
    battle->currentSpell->images[99] = -1; // a failed load is released harmlessly
    EXPECT_EQ(plat::GetStats().liveImages, liveBefore + 1);
    Make(19);
    EXPECT_EQ(plat::GetStats().liveImages, liveBefore);
    // Id 19 has no class of its own, yet the object still carries 19 and not the id of the class
    // it borrows.
    EXPECT_EQ(battle->currentSpell->spellId, 19);
}

class DefendTest : public SpellWorldTest {
protected:
    void SetUp() override {
        for (const char* name : {"CLine01_PH", "Blur01_PH", "SRing01_PH", "Ball01_PH", "IconDef01_PH", "SRing02_PH"})
            testsupport::WriteBytes(std::string("Content/img1/Spell/") + name + ".png", OnePixelPng());
        testsupport::WriteBytes("Content/se1/Spell/00013.ogg", ShortWav());
        SpellWorldTest::SetUp();
        // The draw log still records with rasterizing off, which the glow tests depend on. The
        // switch is not part of the fixture, so TearDown has to turn it back.
        plat::SetNoRaster(true);
        Put(0, 1);
        Put(12, 101, 300);
        // These fields have to agree with the units placed just above: unit 1 in slot 0 acts on
        // slot 12.
        battle->actorSlot = 0;
        battle->actorUnitId = 1;
        battle->targetSlot = 12;
    }
    void TearDown() override {
        plat::SetNoRaster(false);
        SpellWorldTest::TearDown();
    }
    // Counts the records in the half-open range from first to end whose leading int is positive.
    // Record i starts at i * SPELL_PARTICLE_INTS.
    int LiveRecords(const CSpell& s, int first, int end) const {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += s.particles.Peek(i * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
        return n;
    }
};

TEST_F(DefendTest, ResultsByFrameAndResourcesLiveWithTheObject) {
    const plat::Stats before = plat::GetStats();
    CSpell& s = Make(SPELL_DEFEND);
    for (int f = 1; f <= 60; ++f) {
        // The later threshold is tested first: frames 1 to 14 run, 15 to 39 report the impact and
        // 40 onward is done.
        const int expected = f >= 40 ? ANIMATE_DONE : f >= 15 ? ANIMATE_IMPACT : ANIMATE_RUNNING;
        ASSERT_EQ(s.Animate(f), expected) << f;
        // Images and sound are loaded by the first Animate call, not by building the spell, so the
        // counts are compared with those taken before Make.
        if (f == 1) {
            for (int i = 0; i < 6; ++i)
                EXPECT_GT(s.images[i], 0) << i;
            EXPECT_GT(s.sounds[0], 0);
            EXPECT_EQ(plat::GetStats().liveImages, before.liveImages + 6);
            EXPECT_EQ(plat::GetStats().liveSounds, before.liveSounds + 1);
        }
    }
    // The animation's own timing has replaced the base class's 60 and 40.
    EXPECT_EQ(s.endFrame, 40);
    EXPECT_EQ(s.hitFrame, 15);
    // Blending is state shared by later drawing, so the animation must leave it reset.
    int blend = 0, param = 0;
    plat::GetDrawBlendMode(&blend, &param);
    EXPECT_EQ(blend, plat::kBlendNone);
    EXPECT_EQ(param, 255);
    // Destroys the object that s refers to, so from here only the global counts may be read.
    battle->currentSpell.reset();
    EXPECT_EQ(plat::GetStats().liveImages, before.liveImages);
    EXPECT_EQ(plat::GetStats().liveSounds, before.liveSounds);
}

TEST_F(DefendTest, LinesAndBallsKeepTheirCounts) {
    // Any id without a class of its own plays the same animation under its own id.
    CSpell& s = Make(40);
    for (int f = 1; f <= 11; ++f)
        s.Animate(f);
    // Six lines start on each of the first 11 frames: 6 * 11 = 66.
    EXPECT_EQ(LiveRecords(s, 0, 100), 66);
    for (int f = 12; f <= 20; ++f)
        s.Animate(f);
    // A line started on frame 1 has its 19th draw on frame 19, one from frame 2 on frame 20. The
    // last, from frame 11, therefore end on frame 29, well before the check at 40.
    EXPECT_EQ(LiveRecords(s, 0, 100), 66 - 6 * 2); // the lines of frames 1 and 2 are gone after 19 draws
    EXPECT_EQ(LiveRecords(s, 100, 130), 30);
    EXPECT_EQ(LiveRecords(s, 130, 500), 0);
    for (int f = 21; f <= 40; ++f)
        s.Animate(f);
    EXPECT_EQ(LiveRecords(s, 0, 100), 0);
    EXPECT_EQ(LiveRecords(s, 100, 130), 30); // balls are never freed
}

TEST_F(DefendTest, ClosingGlowOnFrame19) {
    CSpell& s = Make(SPELL_DEFEND);
    for (int f = 1; f <= 18; ++f)
        s.Animate(f);
    // Drops the draws of frames 1 to 18, so the log holds frame 19 alone.
    plat::ClearDrawLog();
    s.Animate(19);
    std::vector<std::pair<double, int>> glow, ring;
    for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawRotaGraph")) {
        if (e.image == s.images[1]) glow.emplace_back(e.reals[0], e.blendParam);
        if (e.image == s.images[2]) ring.emplace_back(e.reals[0], e.blendParam);
    }
    ASSERT_EQ(glow.size(), 2u);
    EXPECT_DOUBLE_EQ(glow[0].first, 0.5);
    EXPECT_DOUBLE_EQ(glow[1].first, 1.9);
    EXPECT_EQ(glow[0].second, 228);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_NEAR(ring[0].first, 0.76, 1e-9);
    EXPECT_EQ(ring[0].second, 15);
}

TEST_F(DefendTest, GlowsByFrameChargeAndDefend) {
    // Charge closes with a brighter ring; from frame 20 both show the steady glow, defend also its icon, slowly
    // growing, and a second ring that widens and fades faster.
    struct Draw {
        int slot;
        double scale;
        int param;
    };
    struct Case {
        int spellId, frame;
        std::vector<Draw> draws; // of image slots 1, 2, 4 and 5, in drawing order
    };
    // From frame 20 to 25 the values move evenly: the glow loses 8 a frame (255 - 40 = 215), the
    // icon loses 11 and grows by 0.01, and the second ring loses 41 and widens by 0.1.
    const Case cases[] = {
        {SPELL_CHARGE, 19, {{1, 0.5, 228}, {1, 1.9, 228}, {2, 0.76, 20}}},
        {SPELL_CHARGE, 25, {{1, 2.5, 215}}},
        {SPELL_DEFEND, 20, {{1, 2.5, 255}, {4, 1.0, 255}, {5, 3.0, 255}}},
        {SPELL_DEFEND, 25, {{1, 2.5, 215}, {4, 1.05, 200}, {5, 3.5, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.spellId << " frame " << c.frame);
        CSpell& s = Make(c.spellId);
        // The earlier frames are played in order because the animation builds up state, such as
        // its particle records, from one call to the next.
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<Draw> draws;
        // Draws of other image slots are ignored. The test for a positive handle keeps a slot that
        // holds no image from matching a draw.
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawRotaGraph"))
            for (int slot : {1, 2, 4, 5})
                if (s.images[slot] > 0 && e.image == s.images[slot]) draws.push_back({slot, e.reals[0], e.blendParam});
        // Stops the test on a mismatch, since the loop below indexes both lists by the same k.
        ASSERT_EQ(draws.size(), c.draws.size());
        for (size_t k = 0; k < draws.size(); ++k) {
            EXPECT_EQ(draws[k].slot, c.draws[k].slot) << k;
            EXPECT_NEAR(draws[k].scale, c.draws[k].scale, 1e-9) << k;
            EXPECT_EQ(draws[k].param, c.draws[k].param) << k;
        }
    }
}

TEST_F(DefendTest, KeepsAnimatingForAsLongAsTheBattleWaits) {
    CSpell& s = Make(SPELL_DEFEND);
    for (int f = 1; f <= 400; ++f)
        s.Animate(f);
    // The frame number jumps up to the largest int, where adding even 1 would overflow, and the
    // result must still be done.
    for (int f : {100000, 1 << 30, INT_MAX - 1, INT_MAX})
        EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
    // The long wait neither adds balls nor frees them.
    EXPECT_EQ(LiveRecords(s, 100, 130), 30);
}

} // namespace
