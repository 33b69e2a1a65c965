// The panels gallery's list page: the list windows, the row lists, the character introduction and the portraits with
// the element rows. Most of these cover the whole screen, so each tile is drawn at full size at the real screens'
// coordinates, captured and shown at a third of its size; the labels name what differs from the real screens.
#include "tools/gallery/PanelsGallery.h"

#include "app/World.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace gallery {
namespace {

// A tile number 0..8 draws that tile alone at full size (to inspect it), -1 the page.
constexpr int kDebugTile = -1;
// Integer division: a 1920 x 1080 screen gives tiles of 640 x 360 with nothing left over. A size
// that does not divide by three would leave a strip at the right or bottom edge.
constexpr int kTileW = plat::kScreenWidth / 3, kTileH = plat::kScreenHeight / 3;

// Full-screen surfaces: one a tile is captured into, one the page is composed on; the grid icon the town's gate
// would have loaded for its chosen dungeon.
int captureScreen = 0, pageScreen = 0, gridIcon = 0;

// Selects the back screen itself, so a tile starts on the right surface whatever was drawn to
// before.
void Clear(CGameSystem& s) {
    plat::SetDrawTarget(plat::kBackScreen);
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), 0, 255);
}

// Shrinks what is on the back screen into tile (column, row) of the page.
void Capture(int column, int row) {
    // A tile may end with blending or reduced brightness still set, which would tint the shrunk
    // copy.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    // Must come before the switch to pageScreen, since it copies from the surface currently being
    // drawn to.
    plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, captureScreen);
    plat::SetDrawTarget(pageScreen);
    plat::SetDrawFilterBilinear(true);
    // Tile 5, for example, is column 2 and row 1 and fills (1280, 360) to (1920, 720).
    plat::DrawExtendGraph(column * kTileW, row * kTileH, (column + 1) * kTileW, (row + 1) * kTileH, captureScreen,
                          false);
    // The tiles draw to the back screen, so the target is handed back for the next one.
    plat::SetDrawTarget(plat::kBackScreen);
}

// The strip is measured with the font the text is drawn in and sits inside the tile's lower edge:
// in row 0 it covers y 334 to 358 of 360. Labels go straight onto the finished page, so they are
// not shrunk with the tiles.
void Label(CGameSystem& s, int column, int row, const char16_t* text) {
    const int x = column * kTileW + 6, y = row * kTileH + kTileH - 24;
    s.FillBox(x - 4, y - 2, x + plat::GetStringWidth(text, s.fonts[FONT_EDGE_20]) + 4, y + 22, 0, plat::kBlendAlpha,
              170);
    plat::DrawString(x, y, text, plat::GetColour(255, 255, 160), s.fonts[FONT_EDGE_20]);
}

// Sample state the page shows, put back afterwards so the other pages see the party as the gallery built it.
struct Saved {
    // Save copies as many entries as the party and town arrays have, Restore as many as the arrays
    // here have, so the lengths must be equal on both sides.
    int scene = 0;
    int achievements[201] = {};
    int killCounts[10000] = {};
    int milestoneClaimed[40] = {};
    int collectionClaimed[3][40] = {};
    int milestoneRewards[TOWN_REWARD_TABLE_SIZE] = {};
    int collectionRewards[3][40] = {};
    int64_t stats[2][8] = {};
    int textScroll = 0, textScrollMax = 0;
    int dungeonGridIcon = 0;
};

void Save(app::World& w, Saved& k) {
    CParty& p = *w.party;
    k.scene = w.system->scene;
    std::copy(std::begin(p.achievements), std::end(p.achievements), k.achievements);
    std::copy(std::begin(p.killCounts), std::end(p.killCounts), k.killCounts);
    std::copy(std::begin(p.milestoneClaimed), std::end(p.milestoneClaimed), k.milestoneClaimed);
    // 120 is the 3 rows of 40 entries copied as one flat run; the same holds for the town's
    // collection rewards.
    std::copy(&p.collectionClaimed[0][0], &p.collectionClaimed[0][0] + 120, &k.collectionClaimed[0][0]);
    std::copy(std::begin(w.town->milestoneRewards), std::end(w.town->milestoneRewards), k.milestoneRewards);
    std::copy(&w.town->collectionRewards[0][0], &w.town->collectionRewards[0][0] + 120, &k.collectionRewards[0][0]);
    // 2 + 5 * c picks characters 2 and 7, whose element rows the portraits tile draws. Both must
    // exist, as the pointers are used unchecked here, in Prepare and in Restore.
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 8; ++e)
            k.stats[c][e] = p.Character(2 + 5 * c)->stats[STAT_ELEMENT_RESIST_FIRST + e];
    k.textScroll = w.town->textScroll;
    k.textScrollMax = w.town->textScrollMax;
    k.dungeonGridIcon = w.town->dungeonGridIcon;
}

// The mirror image of Save. Any further state that Prepare or a tile changes needs a field in
// Saved and a line in both functions, or it stays changed for the other pages.
void Restore(app::World& w, const Saved& k) {
    CParty& p = *w.party;
    w.system->scene = k.scene;
    std::copy(std::begin(k.achievements), std::end(k.achievements), p.achievements);
    std::copy(std::begin(k.killCounts), std::end(k.killCounts), p.killCounts);
    std::copy(std::begin(k.milestoneClaimed), std::end(k.milestoneClaimed), p.milestoneClaimed);
    std::copy(&k.collectionClaimed[0][0], &k.collectionClaimed[0][0] + 120, &p.collectionClaimed[0][0]);
    std::copy(std::begin(k.milestoneRewards), std::end(k.milestoneRewards), w.town->milestoneRewards);
    std::copy(&k.collectionRewards[0][0], &k.collectionRewards[0][0] + 120, &w.town->collectionRewards[0][0]);
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 8; ++e)
            p.Character(2 + 5 * c)->stats[STAT_ELEMENT_RESIST_FIRST + e] = k.stats[c][e];
    w.town->textScroll = k.textScroll;
    w.town->textScrollMax = k.textScrollMax;
    w.town->dungeonGridIcon = k.dungeonGridIcon;
}

void Prepare(app::World& w) {
    CParty& p = *w.party;
    for (int id = 1; id <= 27; ++id)
        p.achievements[id] = ACHIEVEMENT_SEEN;
    // The three ranges feed the three kill lists: 101 to 130 for the normal list, 6001 to 6007 and
    // 5001 to 5009 for the two lists that share a tile.
    for (int kind = 101; kind < 131; ++kind)
        p.killCounts[kind] = 1;
    for (int kind = 6001; kind < 6008; ++kind)
        p.killCounts[kind] = 2;
    for (int kind = 5001; kind < 5010; ++kind)
        p.killCounts[kind] = 1;
    // Claims a few entries and leaves their neighbours alone, so claimed and unclaimed rows stand
    // next to each other.
    p.milestoneClaimed[0] = p.milestoneClaimed[2] = 1;
    p.collectionClaimed[0][1] = p.collectionClaimed[1][0] = p.collectionClaimed[2][0] = 1;
    for (int i = 0; i < 20; ++i) {
        // Rewards are packed as item id times 100 plus amount. For i = 4 this is 29 * 100 + 2 =
        // 2902, two of item 29. Amounts must stay below 100 or they would spill into the id.
        w.town->milestoneRewards[i] = (1 + i * 7) * 100 + 1 + i % 3;
        // With i = 2 and c = 1 this gives 508 * 100 + 3 = 50803, three of item 508.
        for (int c = 0; c < 3; ++c)
            w.town->collectionRewards[c][i] = (501 + i * 3 + c) * 100 + 2 + c;
    }
    // Character 2 gets values on both sides of 100, from 60 to 150, while character 7 has 100
    // throughout as a plain row to compare with.
    const int resist[2][8] = {{125, 124, 84, 100, 150, 100, 60, 100}, {100, 100, 100, 100, 100, 100, 100, 100}};
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 8; ++e)
            p.Character(2 + 5 * c)->stats[STAT_ELEMENT_RESIST_FIRST + e] = resist[c][e];
    w.town->textScroll = 0;
    w.town->dungeonGridIcon = gridIcon;
}

} // namespace

// Borrows the shared world for one frame: Save, Prepare, draw the nine tiles, Restore, and then
// put the finished page on the back screen. Both exits pass through Restore.
void DrawListPanelsPage(app::World& world, int frame) {
    CGameSystem& s = *world.system;
    CParty& party = *world.party;
    CTown& town = *world.town;
    // The handles live at namespace scope, so the surfaces are made on first use and kept between
    // frames.
    PageSurface(captureScreen);
    PageSurface(pageScreen);
    // Loaded while the handle is still 0, and ahead of Prepare, which hands it to the town.
    if (gridIcon == 0) gridIcon = plat::LoadImage("Content/img1/Dungeon/D02/GridIcon.png");
    Saved saved;
    Save(world, saved);
    Prepare(world);
    const int r = 60, g = 120, b = 220;

    // Switches the scene between its two windows and leaves SCENE_TOWN set. The next tile sets no
    // scene of its own and is drawn under that one, so the order of the first two tiles matters.
    const auto menuAndGuild = [&] {
        s.scene = SCENE_MENU;
        s.DrawListWindow(200, 30, 400, r, g, b, 2, frame, frame, 8, 3, world.menu->text, 10, world.menu->text, 50, 5);
        s.scene = SCENE_TOWN;
        s.DrawListWindow(1100, 30, 480, 200, 120, 60, 2, frame, frame / 8, 4, 12, town.text, 10, town.text, 20, 4);
    };
    const auto townAndGate = [&] {
        s.DrawListWindow(200, 30, 560, 220, 80, 120, 1, frame, frame, 7, 1, town.text, 210, town.text, 220, 4);
        s.DrawListWindow(1100, 30, 480, 80, 200, 120, 1, frame, frame, 4, 11, town.text, 10, town.text, 20, 4);
    };
    // The first shadowed portrait moves at a quarter of the frame rate, while the second gets a
    // fixed 30 and stands still. The element rows use characters 2 and 7, the pair Prepare gives
    // resistances to.
    const auto portraits = [&] {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        party.DrawPortrait(250, 1080, 1, 1.0, 0);
        party.DrawPortraitWithShadow(700, 1080, 3, 1.0, frame / 4, 0);
        party.DrawPortraitWithShadow(1150, 1080, 5, 1.0, 30, 1);
        party.DrawPortrait(1650, 1080, 100, 0.9, 0);
        party.DrawElementAffinities(604, 132, 2);
        party.DrawElementAffinities(604, 232, 7);
    };
    const auto milestones = [&] {
        s.DrawRowListWindow(704, 32, 1000, 3, frame, frame + 20, 160, 110, 40, ROW_LIST_MILESTONES);
    };
    const auto options = [&] {
        s.DrawRowListWindow(640, 32, 640, 4, frame, frame + 20, 90, 160, 110, ROW_LIST_OPTIONS);
    };
    const auto kills = [&] {
        s.DrawRowListWindow(704, 32, 1000, 1, frame, frame + 20, 50, 50, 250, ROW_LIST_KILLS_NORMAL);
    };
    const auto otherKills = [&] {
        s.DrawRowListWindow(80, 32, 800, 0, frame, frame + 20, 50, 50, 250, ROW_LIST_KILLS_6000);
        s.DrawRowListWindow(1040, 32, 800, 2, frame, frame + 20, 50, 50, 250, ROW_LIST_KILLS_5000);
    };
    const auto profile = [&] { party.DrawCharacterIntro(3, frame + 10, 0); };
    const auto join = [&] { party.DrawCharacterIntro(5, frame + 20, 1); };
    // The position in this array is the position on the page: entry k goes to column k % 3 and row
    // k / 3. The functions capture locals by reference, so they are valid only during this call.
    const struct {
        std::function<void()> draw;
        const char16_t* label;
    } tiles[9] = {
        {menuAndGuild, u"Menu bar (style 3, tall) at x 200 | guild dungeon list (style 12) shifted to x 1100"},
        {townAndGate, u"Town base (style 1, rows locked) at x 200 | gate list (style 11) shifted to x 1100"},
        {portraits, u"Portraits: plain, sliding in, at rest mirrored, speaker | element rows at (604, 132)"},
        {milestones, u"Row list: milestones (kind 0) at x 704"},
        {options, u"Row list: options (kind 2) at x 640"},
        {kills, u"Row list: kills 101..4999 (kind 3) at x 704"},
        {otherKills, u"Kinds 4 and 5, shifted to x 80 and 1040, width 800"},
        {profile, u"Introduction, profile mode (t = frame + 10)"},
        {join, u"Introduction, join mode (t = frame - 10)"},
    };
    // Leaves the one tile on the back screen at full size, without capture or label. std::max
    // keeps the index valid for the compiler even while kDebugTile is -1 and the branch is not
    // taken.
    if (kDebugTile >= 0) {
        Clear(s);
        tiles[std::max(kDebugTile, 0)].draw();
        s.ClearOverlayParticles();
        Restore(world, saved);
        return;
    }
    for (int k = 0; k < 9; ++k) {
        Clear(s);
        tiles[k].draw();
        Capture(k % 3, k / 3);
    }
    // Done after the last tile and before the page is shown, so overlay particles from the tiles
    // do not carry over into it.
    s.ClearOverlayParticles();
    Restore(world, saved);

    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    // The page covers the whole back screen and is drawn without transparency, so nothing of the
    // last tile shows through.
    plat::DrawGraph(0, 0, pageScreen, false);
    for (int k = 0; k < 9; ++k)
        Label(s, k % 3, k / 3, tiles[k].label);
    // Tile borders.
    for (int k = 1; k < 3; ++k) {
        // Each border straddles the tile edge, for k = 1 from x 639 to 641. They come after the
        // labels and so lie on top of them.
        plat::DrawBox(k * kTileW - 1, 0, k * kTileW + 1, plat::kScreenHeight, 0, true);
        plat::DrawBox(0, k * kTileH - 1, plat::kScreenWidth, k * kTileH + 1, 0, true);
    }
}

} // namespace gallery
