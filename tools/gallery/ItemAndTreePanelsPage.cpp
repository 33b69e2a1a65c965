// The panels gallery's item and tree page: the item pages of every category, the equipment picker, the workshop page
// and the two skill-tree views. Each panel is drawn full size at its screen position on the back screen, copied out,
// and shown reduced to a third in a grid of twelve, so all of them fit on one page.
#include "tools/gallery/PanelsGallery.h"

#include "app/World.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace gallery {
namespace {

constexpr int kTheme[3] = {70, 150, 255};
constexpr int kHue = 215;
constexpr int kTreeCharacter = 16;
constexpr int kSparkPanels = 3;

constexpr int kCellWidth = 640;
constexpr int kThumbWidth = 632;
constexpr int kItemCrop = 660; // from 110 above the band to the gradation under it
constexpr int kTreeCrop = 774; // from the points number to the end of the backdrop
constexpr int kLabelHeight = 24;

// Nodes learned by the tree rules, in reading order, so the views show all four looks.
void LearnSampleNodes(CParty& party, int id) {
    CCharacter* c = party.Character(id);
    if (!c) return;
    for (int row = 1; row <= 8; ++row)
        for (int column = 0; column < TREE_COLUMNS; ++column)
            if (c->treeMLearned[row][column] != 0 || c->treeTLearned[row][column] != 0) return;
    int learnedM = 0, learnedT = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = 1; row <= 8; ++row) {
            for (int column = 0; column < TREE_COLUMNS; ++column) {
                if (learnedM < 9 && c->treeMLearned[row][column] == 0 && party.CanLearnNodeM(id, row, column) == 1) {
                    c->treeMLearned[row][column] = 1;
                    ++learnedM;
                }
                if (learnedT < 5 && c->treeTLearned[row][column] == 0 && party.CanLearnNodeT(id, row, column) == 1) {
                    c->treeTLearned[row][column] = 1;
                    ++learnedT;
                }
            }
        }
    }
    c->ValidateTrees();
    c->treeMPoints = 12;
    c->treeTPoints = 4;
}

// The first node of a row, as a cursor code.
int NodeCursor(const CParty& party, int id, int row) {
    const CCharacter* c = party.Character(id);
    if (!c) return 100 * row;
    for (int column = 0; column < TREE_COLUMNS; ++column)
        if (c->treeM[row][column] != 0) return 100 * row + column;
    return 100 * row;
}

struct Panel {
    std::u16string_view label;
    int cropTop;
    int cropHeight;
    std::function<void()> draw;
    int sparks = -1; // own particle pool of a panel with cursor sparks
};

} // namespace

void DrawItemAndTreePanelsPage(app::World& world, int frame) {
    CGameSystem& s = *world.system;
    CParty& party = *world.party;
    static int capture = 0, sheet = 0;
    static SystemParticle pools[kSparkPanels][CGameSystem::OVERLAY_PARTICLE_COUNT];
    if (PageSurface(capture) <= 0 || PageSurface(sheet) <= 0) return;

    LearnSampleNodes(party, kTreeCharacter);
    const int r = kTheme[0], g = kTheme[1], b = kTheme[2];
    // The cursor settled after moving 12 frames into the page; the sparks' burst came then.
    const int cursorFrame = frame - 12;
    const int spSlot = 1;
    const int opening = (frame + 7) % 30;

    const Panel panels[] = {
        {u"SP items, page 1 (items screen, y 368)", 258, kItemCrop,
         [&] { party.DrawSpItemPage(368, 0, 5, cursorFrame, r, g, b, 255, 1, 99, 0); }, 0},
        {u"SP items for SP slot 2, rejected ones dimmed (y 410)", 300, kItemCrop,
         [&] { party.DrawSpItemPage(410, 0, 6, cursorFrame, r, g, b, 255, 1, 99, 1); }, 1},
        {u"Materials, page 2, cursor on row 19 (y 368)", 258, kItemCrop,
         [&] { party.DrawMaterialPage(368, 1, 19, cursorFrame, r, g, b, 255, 1, 99); }},
        {u"Sub-equipment, page 1 (items screen, y 368)", 258, kItemCrop,
         [&] { party.DrawSubEquipPage(368, 0, 0, cursorFrame, r, g, b, 255, 1, 99); }},
        {u"Equipment picker, cursor 1 = remove entry (y 100)", 0, kItemCrop,
         [&] { party.DrawEquipPickerPage(100, 0, 1, cursorFrame, r, g, b, 255, 1, 99); }, 2},
        {u"Special items, page 1 (items screen, y 368)", 258, kItemCrop,
         [&] { party.DrawSpecialItemPage(368, 0, 2, cursorFrame, r, g, b, 255, 1, 99); }},
        {u"Provisions, stock (provisions screen, y 320)", 210, kItemCrop,
         [&] { party.DrawProvisionPage(320, 0, 4, cursorFrame, r, g, b, 255, 1, 99, 0); }},
        {u"Provisions, craft mode (base, y 100)", 0, kItemCrop,
         [&] { party.DrawProvisionPage(100, 0, 0, cursorFrame, r, g, b, 255, 1, 99, 1); }},
        {u"Workshop, upgrade states (y 100)", 0, kItemCrop,
         [&] { party.DrawWorkshopPage(100, 0, 7, cursorFrame, r, g, b, 255, 1, frame, 1); }},
        {u"Skill tree M, cursor on a node, rows 5-8 locked (top 118)", 54, kTreeCrop,
         [&] {
             party.DrawSkillTreeM(118, kTreeCharacter, NodeCursor(party, kTreeCharacter, 2), 0, frame, r, g, b, kHue,
                                  255, frame + 20);
         }},
        {u"Skill tree T, cursor on the T tab (top 118)", 54, kTreeCrop,
         [&] { party.DrawSkillTreeT(118, kTreeCharacter, 1, 1, frame, r, g, b, kHue, 255, frame + 20); }},
        {u"Materials opening, frame 7 of 20 (y 368)", 258, kItemCrop,
         [&] { party.DrawMaterialPage(368, 0, 3, opening, r, g, b, 255, 0, opening); }},
    };

    // Each panel with sparks keeps its own particles; the page leaves the shared pool and clock as it found them.
    static SystemParticle saved[CGameSystem::OVERLAY_PARTICLE_COUNT];
    std::copy(std::begin(s.overlayParticles), std::end(s.overlayParticles), saved);
    const int savedFrameCounter = s.frameCounter;
    const int savedSlot = world.menu ? world.menu->spSlotCursor : 0;
    s.frameCounter = frame;
    if (world.menu) world.menu->spSlotCursor = spSlot;

    plat::SetDrawTarget(sheet);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), true);
    plat::SetDrawFilterBilinear(true);

    int rowY = 30;
    for (size_t k = 0; k < std::size(panels); ++k) {
        const Panel& p = panels[k];
        plat::SetDrawTarget(plat::kBackScreen);
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), 0, 255);
        if (p.sparks >= 0) std::copy(std::begin(pools[p.sparks]), std::end(pools[p.sparks]), s.overlayParticles);
        p.draw();
        if (p.sparks >= 0) {
            s.DrawOverlayParticles(100, 100);
            std::copy(std::begin(s.overlayParticles), std::end(s.overlayParticles), pools[p.sparks]);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);

        const int column = static_cast<int>(k % 3);
        if (k > 0 && column == 0) rowY += kLabelHeight + kThumbWidth * kItemCrop / plat::kScreenWidth + 8;
        const int x = 4 + kCellWidth * column;
        const int height = kThumbWidth * p.cropHeight / plat::kScreenWidth;
        plat::SetDrawTarget(sheet);
        plat::DrawRectExtendGraph(x, rowY + kLabelHeight, x + kThumbWidth, rowY + kLabelHeight + height, 0, p.cropTop,
                                  plat::kScreenWidth, p.cropHeight, capture, false);
        plat::DrawString(x, rowY, p.label, 0xFFFFFF, s.fonts[FONT_AA_20]);
    }
    plat::DrawString(4, 4,
                     u"Page D: item pages, picker, workshop and skill trees - each drawn full size at its screen "
                     u"position, shown at one third",
                     plat::GetColour(255, 220, 120), s.fonts[FONT_AA_20]);

    plat::SetDrawTarget(plat::kBackScreen);
    plat::DrawGraph(0, 0, sheet, false);

    std::copy(std::begin(saved), std::end(saved), s.overlayParticles);
    s.frameCounter = savedFrameCounter;
    if (world.menu) world.menu->spSlotCursor = savedSlot;
}

} // namespace gallery
