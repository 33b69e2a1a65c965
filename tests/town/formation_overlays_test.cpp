// The formation overlays through the draw log: each panel they are built from must appear with its own arguments,
// found by drawing that panel alone and looking for the same run of draws in the overlay's log.
#include "tests/party/PartyPanelFixture.h"

#include "battle/CBattle.h"
#include "town/CTown.h"

#include <functional>

namespace {

using namespace partypanel;

constexpr int kHue = 200;

bool SameDraw(const plat::DrawLogEntry& a, const plat::DrawLogEntry& b) {
    return a.op == b.op && a.target == b.target && a.image == b.image && a.blendMode == b.blendMode &&
           a.blendParam == b.blendParam && a.r == b.r && a.g == b.g && a.b == b.b && a.ints == b.ints &&
           a.reals == b.reals && a.text == b.text;
}

// Position of the first run of `piece` inside `log` at or after `from`; -1 when absent.
int FindRun(const std::vector<plat::DrawLogEntry>& log, const std::vector<plat::DrawLogEntry>& piece, int from = 0) {
    if (piece.empty()) return -1;
    for (size_t i = static_cast<size_t>(from); i + piece.size() <= log.size(); ++i) {
        size_t k = 0;
        while (k < piece.size() && SameDraw(log[i + k], piece[k]))
            ++k;
        if (k == piece.size()) return static_cast<int>(i);
    }
    return -1;
}

class FormationOverlayTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        sys->systemImages[IMG_HALF_TONE_W2] = MakeImage(16, 16);
        party->text.Set(10000 + 7, u"Full7");
        party->text.Set(10000 + 30, u"Full30");
        Member(7);
        Member(30);
        Member(2);
        party->formation[0] = 2;
        party->formation[9] = 30;
    }

    // The draws of one call, from the neutral state the overlays leave between their panels. The call runs twice so
    // that glow texts come from their cache, as they do on every frame after the first.
    static std::vector<plat::DrawLogEntry> Record(const std::function<void()>& draw) {
        draw();
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::ClearDrawLog();
        draw();
        return plat::GetDrawLog();
    }

    std::vector<plat::DrawLogEntry> SlotDetail(int slot, int slotFrame, int frame) {
        return Record([&] { town->DrawSlotDetail(slot, slotFrame, frame, kR, kG, kB, kHue, 0); });
    }
    std::vector<plat::DrawLogEntry> Picker(int cursor, int cursorFrame, int frame) {
        return Record([&] { town->DrawRosterPicker(cursor, cursorFrame, frame, kR, kG, kB, kHue); });
    }

    std::vector<plat::DrawLogEntry> CaptionPair(int x, int y, int side, int frame, int line) {
        return Record([&] {
            sys->DrawCaptionPair(x, y, side, frame, kR, kG, kB, 255, 50, Font(FONT_AA_54), u"T210", Font(FONT_AA_26),
                                 town->text.Get(line));
        });
    }
    std::vector<plat::DrawLogEntry> Character(int x, int y, int side, int frame, int id) {
        return Record([&] {
            sys->DrawCharacterCaption(x, y, side, frame, id, kR, kG, kB, 255, 128, Font(FONT_AA_54), Font(FONT_AA_88),
                                      Font(FONT_AA_26));
        });
    }
    std::vector<plat::DrawLogEntry> Stats(int x, int y, int id) {
        return Record([&] { party->DrawStatOverview(x, y, id, kR, kG, kB, kHue, 255, 3); });
    }
    std::vector<plat::DrawLogEntry> SubEquip(int x, int y, int id) {
        return Record([&] { party->DrawSubEquipList(x, y, id, kR, kG, kB, kHue, 255); });
    }
    std::vector<plat::DrawLogEntry> Map(int slot) {
        return Record([&] { party->DrawFormationMap(1752, 8, slot, kR, kG, kB, 255); });
    }

    // The half-tone pattern and the slanted bands of the backdrop.
    std::vector<plat::DrawLogEntry> HalfTones(const std::vector<plat::DrawLogEntry>& log) const {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : log)
            if (e.op == "DrawRotaGraph" && e.image == Image(IMG_HALF_TONE_W2)) out.push_back(e);
        return out;
    }
    std::vector<plat::DrawLogEntry> Bands(const std::vector<plat::DrawLogEntry>& log, int x) const {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : log)
            if (e.op == "DrawModiGraph" && e.image == Image(IMG_BOX_WHITE) && e.ints[0] == x && e.ints[1] == 0)
                out.push_back(e);
        return out;
    }

    static bool HasText(const std::vector<plat::DrawLogEntry>& log, std::u16string_view text) {
        for (const auto& e : log)
            if (e.text == text) return true;
        return false;
    }
};

TEST_F(FormationOverlayTest, SlotDetailShowsTheSlotsCharacterOnTheLeft) {
    const struct { int slot, id; } cases[] = {{2, 0}, {0, 2}, {9, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto log = SlotDetail(c.slot, 6, 40);

        // Veil, then the pattern upside down, in one and a half red and half green and blue.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].op, "DrawBox");
        EXPECT_EQ(Head(log[0], 4), (std::vector<int>{0, 0, 1920, 1080}));
        ExpectBlend(log[0], plat::kBlendAlpha, 220, 255, 255, 255);
        const auto tones = HalfTones(log);
        ASSERT_EQ(tones.size(), 1u);
        EXPECT_EQ(Head(tones[0], 2), (std::vector<int>{320, 540}));
        EXPECT_DOUBLE_EQ(tones[0].reals[1], 3.1415922);
        ExpectBlend(tones[0], plat::kBlendAdd, 100, kR * 3 / 2, kG / 2, kB / 2);
        // A second, bright band stands behind a character.
        const auto bands = Bands(log, 350);
        ASSERT_EQ(bands.size(), c.id ? 2u : 1u);
        EXPECT_EQ(bands[0].ints[2], 750);
        ExpectBlend(bands[0], plat::kBlendAdd, 48, kR, kG, kB);
        if (c.id) ExpectBlend(bands[1], plat::kBlendAdd, 128, 255, 255, 255);

        // The character's caption, stats and sub-equipment on the left, nothing of them for an empty slot.
        const int caption = FindRun(log, Character(8, 8, 1, 6, c.id));
        const int stats = FindRun(log, Stats(8, 130, c.id));
        const int equip = FindRun(log, SubEquip(8, 608, c.id));
        if (c.id) {
            EXPECT_GE(caption, 0);
            EXPECT_GT(stats, caption);
            EXPECT_GT(equip, stats);
        } else {
            EXPECT_FALSE(HasText(log, u"Full7") || HasText(log, u"Full30"));
        }

        // Back row, party bar, cursor, captions and the map on the slot, in that order.
        const int cards = FindRun(log, Record([&] { party->DrawBackRowCards(660, 360, kR, kG, kB, 10, 40, 0); }));
        const int bar = FindRun(log, Record([&] { party->DrawPartyBar(940, kR, kG, kB, 255, 0); }));
        const int cursor = FindRun(log, Record([&] { party->DrawSlotCursor(940, kR, kG, kB, c.slot, 0, 6, 1); }));
        const int pair = FindRun(log, CaptionPair(1912, 269, 3, 40, 247));
        const int map = FindRun(log, Map(c.slot));
        EXPECT_GT(cards, std::max(equip, 0));
        EXPECT_GT(bar, cards);
        EXPECT_GT(cursor, bar);
        EXPECT_GT(pair, cursor);
        EXPECT_GT(map, pair);
        EXPECT_EQ(static_cast<size_t>(map) + Map(c.slot).size(), log.size());
    }
}

TEST_F(FormationOverlayTest, PickerShowsAJoinedCharacterOnTheRightAndMarksTheTownsSlot) {
    town->rosterCursor = 9;
    const struct {
        int cursor;
        bool joined;
    } cases[] = {{6, true}, {19, false}, {47, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        const int id = c.cursor + 1;
        const auto log = Picker(c.cursor, 3, 25);

        const auto tones = HalfTones(log);
        ASSERT_EQ(tones.size(), 1u);
        EXPECT_EQ(Head(tones[0], 2), (std::vector<int>{1600, 540}));
        EXPECT_DOUBLE_EQ(tones[0].reals[1], 0.0);
        ExpectBlend(tones[0], plat::kBlendAdd, 100, kR * 3 / 2, kG / 2, kB / 2);
        EXPECT_EQ(Bands(log, 1570).size(), c.joined ? 2u : 1u);

        const int grid = FindRun(log, Record([&] { party->DrawRosterGrid(16, 44, c.cursor, 3, kR, kG, kB, 25, 5); }));
        const int pair = FindRun(log, CaptionPair(20, 4, 1, 25, 248));
        // The map marks the slot the town is filling, not anything the picker is given.
        const int map = FindRun(log, Map(9));
        EXPECT_GE(grid, 0);
        EXPECT_GT(pair, grid);
        EXPECT_GT(map, pair);
        EXPECT_LT(FindRun(log, Map(c.cursor % 12)), 0);

        const int caption = FindRun(log, Character(1912, 956, 3, 3, id), map);
        const int stats = FindRun(log, Stats(1344, 395, id), map);
        const int equip = FindRun(log, SubEquip(1344, 873, id), map);
        if (c.joined) {
            EXPECT_GT(caption, map);
            EXPECT_GT(stats, caption);
            EXPECT_GT(equip, stats);
        } else {
            EXPECT_EQ(caption, -1);
            EXPECT_EQ(stats, -1);
            EXPECT_EQ(equip, -1);
        }
    }
}

TEST_F(FormationOverlayTest, OverlaysIgnoreSlotsAndCursorsOutOfRange) {
    for (int v : {-1, 12, 99, 2147483647, -2147483647 - 1}) {
        EXPECT_FALSE(SlotDetail(v, 0, 0).empty());
        EXPECT_FALSE(Picker(v, 0, 0).empty());
        EXPECT_EQ(Bands(SlotDetail(v, 0, 0), 350).size(), 1u);
        EXPECT_EQ(Bands(Picker(v, 0, 0), 1570).size(), 1u);
    }
}

// The battle's game-over editor draws the same overlays from its own cursors and the battle's tint.
TEST_F(FormationOverlayTest, GameOverEditorDrawsTheOverlays) {
    battle->battleId = 4211;
    battle->menuCursor = GAME_OVER_CHOSEN;
    battle->listCursor = GAME_OVER_FORMATION;
    battle->tintColor[0] = kR;
    battle->tintColor[1] = kG;
    battle->tintColor[2] = kB;
    battle->tintColor[3] = kHue;
    battle->formationCursor = 9;
    battle->swapTimer = 4;
    battle->swapFrames = 30;
    battle->rosterCursor = 6;
    battle->rosterTimer = 2;
    battle->rosterFrames = 11;
    town->rosterCursor = 1;
    sys->frameCounter = 200;
    const auto frame = [&] { return Record([&] { battle->DrawGameOver(); }); };

    battle->targetCursor = FORMATION_PICK_SLOT;
    auto log = frame();
    const int grid = FindRun(log, Record([&] { party->DrawRosterGrid(16, 44, 6, 2, kR, kG, kB, 200, 5); }));
    EXPECT_GE(grid, 0);
    EXPECT_GT(FindRun(log, SlotDetail(9, 4, 30)), grid);
    EXPECT_LT(FindRun(log, Picker(6, 2, 11)), 0);

    battle->targetCursor = FORMATION_PICK_CHARACTER;
    log = frame();
    const int detail = FindRun(log, SlotDetail(9, 4, 100));
    EXPECT_GE(detail, 0);
    EXPECT_GT(FindRun(log, Picker(6, 2, 11)), detail);
}

} // namespace
