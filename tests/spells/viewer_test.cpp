// The driver's spell viewer: it plays a spell over and over on its test battle, and its toolkit demonstration
// holds its impact with hit stops.
#include "tests/spells/SpellFixture.h"
#include "tools/headless/SpellViewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SpellViewerTest : public ::testing::Test {
protected:
    SpellViewerTest() : dir_("spell-viewer") {}
    void SetUp() override {
        testsupport::EnsurePlatform();
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        plat::SetNoRaster(true);
    }
    void TearDown() override { plat::SetNoRaster(false); }

    testsupport::ScopedWorkDir dir_;
};

TEST_F(SpellViewerTest, DemonstrationHoldsItsImpactAndRestarts) {
    headless::SpellViewer viewer(headless::SpellViewer::kDemoSpell);
    viewer.Load();
    const int64_t before = plat::GetStats().waitCalls;
    for (int frame = 1; frame <= 59; ++frame)
        viewer.Draw(frame);
    EXPECT_EQ(plat::GetStats().waitCalls, before);
    for (int frame = 60; frame <= 70; ++frame)
        viewer.Draw(frame);
    EXPECT_EQ(plat::GetStats().waitCalls, before + 5); // frames 60..64
    // Done at 120, held for 40 frames, then played again: a second impact, a second set of hit stops.
    for (int frame = 71; frame <= 240; ++frame)
        viewer.Draw(frame);
    EXPECT_EQ(plat::GetStats().waitCalls, before + 10);
}

TEST_F(SpellViewerTest, PlaysTableSpellsOnTheTestBattle) {
    for (int id : {13, 613, 1999, 1}) {
        headless::SpellViewer viewer(id);
        viewer.Load();
        for (int frame = 1; frame <= 100; ++frame)
            viewer.Draw(frame);
    }
    EXPECT_TRUE(headless::SpellViewer::Accepts(0));
    EXPECT_TRUE(headless::SpellViewer::Accepts(1999));
    EXPECT_FALSE(headless::SpellViewer::Accepts(2000));
    EXPECT_FALSE(headless::SpellViewer::Accepts(-1));
}

// Spells from the first enemy-only id on are cast by an enemy on the party; 1300 is still an id a character learns.
TEST_F(SpellViewerTest, EnemySkillsAreCastOnThePartyAndSpellsOnAnEnemy) {
    const struct { int id, actor, target; } cases[] = {{13, 0, 14}, {1300, 0, 14}, {1301, 14, 0}, {1999, 14, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        headless::SpellViewer viewer(c.id);
        viewer.Load();
        viewer.Draw(1);
        EXPECT_EQ(viewer.GetWorld()->battle->actorSlot, c.actor);
        EXPECT_EQ(viewer.GetWorld()->battle->targetSlot, c.target);
    }
}

// A table line may end in a carriage return right after the name; the title stops before it, as the game's texts do.
TEST_F(SpellViewerTest, TitleStopsAtTheNamesCarriageReturn) {
    const struct {
        std::u16string row;
        std::u16string title;
    } cases[] = {{spelltest::Row(13), u"Spell 13  Spell 13"}, {u"Short\r\n", u"Spell 13  Short"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title.begin(), c.title.end()));
        std::u16string table = spelltest::Header();
        for (int id = SPELL_ROW_FIRST; id <= SPELL_ROW_LAST; ++id)
            table += id == 13 ? c.row : spelltest::Row(id);
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::Utf16le(table));
        headless::SpellViewer viewer(13);
        viewer.Load();
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        viewer.Draw(1);
        std::vector<std::u16string> texts;
        for (const plat::DrawLogEntry& entry : plat::GetDrawLog())
            if (entry.op == "DrawString") texts.push_back(entry.text);
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end());
        for (const std::u16string& text : texts)
            EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
    }
}

} // namespace
