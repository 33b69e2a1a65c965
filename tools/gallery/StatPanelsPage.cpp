// The panels gallery's stat page: stat plates, comparisons against a changed preview copy, the stat overview, base
// bars in both layouts, the boost band sliding and settled, and the equipment and effect panels. Panels free in x
// and y are drawn full size where they sit; those tied to the screen's right edge or full width are drawn at their
// screen position, copied out and shown cropped (full size) or reduced, as their labels say.
#include "tools/gallery/PanelsGallery.h"

#include "app/World.h"
#include "items/CItemData.h"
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
// A joined reserve member, so the sample changes below stay out of the formation the other pages show.
constexpr int kSample = 14;

// Equipment, item uses, boosts and effects that show every label form of the panels.
void PrepareSample(CParty& party) {
    CCharacter* c = party.Character(kSample);
    if (!c) return;
    party.joined[kSample] = 1;
    c->weaponGrade = 3;
    c->subEquip[0] = 4;
    c->subEquip[1] = 0;
    c->subEquip[2] = 19;
    c->statItemUses[3] = 2;
    c->statItemUses[1] = 10;
    c->stats[1] = std::max<int64_t>(c->stats[1], 120);
    const int boosts[6] = {3, 12, 0, 7, 1, 25};
    std::copy(std::begin(boosts), std::end(boosts), c->boosts);
    std::fill(std::begin(c->specialEffects), std::end(c->specialEffects), 0);
    for (int k = 0; k < 12; ++k)
        c->specialEffects[1 + 7 * k] = 1 + (k * 5) % 17;
    const int results[20] = {1, 4, 7, 10, 2, 13, 16, 0, 22, 25, 3, 28};
    std::copy(std::begin(results), std::end(results), party.filterResults);

    // The preview copy: higher ATK, MP and one resistance, lower SPD and one ailment resistance.
    party.CopyToPreview(0, kSample);
    CCharacter* preview = party.Character(0);
    if (!preview) return;
    preview->stats[STAT_ATK] += 25;
    preview->stats[STAT_MAX_MP] += 10;
    preview->stats[STAT_SPD] -= 4;
    preview->stats[11] += 20;
    preview->stats[21] -= 15;
}

// A panel tied to the screen: drawn at its screen position, then the source rectangle is shown at dst, scaled.
struct Captured {
    std::u16string_view label;
    int labelX, labelY;
    int srcX, srcY, srcW, srcH;
    int dstX, dstY;
    int scaleDiv; // 1 full size, 2 half, 3 a third
    std::function<void()> draw;
};

} // namespace

void DrawStatPanelsPage(app::World& world, int frame) {
    CGameSystem& s = *world.system;
    CParty& party = *world.party;
    static int capture = 0, sheet = 0;
    if (PageSurface(capture) <= 0 || PageSurface(sheet) <= 0) return;
    PrepareSample(party);
    const int r = kTheme[0], g = kTheme[1], b = kTheme[2];
    const int id = kSample;
    const int label = s.fonts[FONT_EDGE_20];
    // The sliding band restarts every 12 frames; frame 30 of the page shows rows 1..5 still moving in.
    const int slide = frame % 12;
    const int keys = itemCount[ITEM_KEY];

    const Captured captured[] = {
        {u"Base bars, band layout (status screen, y 36)", 1160, 12, 1152, 10, 768, 272, 1152, 10, 1,
         [&] { party.DrawBaseStats(0, 36, id, r, g, b, 255, frame, 0); }},
        {u"Boost band, settled (y 324; moved 340 left)", 1264, 282, 1600, 304, 320, 280, 1260, 304, 1,
         [&] { party.DrawBoostCounts(324, id, r, g, b, kHue, 255, 1, frame); }},
        {u"Boost band sliding in", 1604, 282, 1600, 304, 320, 280, 1600, 304, 1,
         [&] { party.DrawBoostCounts(324, id, r, g, b, kHue, 255, 0, slide); }},
        {u"Base bars, box layout (half size)", 1264, 592, 0, 0, 920, 270, 1260, 614, 2,
         [&] { party.DrawBaseStats(10, 14, id, r, g, b, 255, frame, 1); }},
        {u"Key count (right 670 pixels of its band)", 1254, 750, 1250, 772, 670, 92, 1250, 772, 1,
         [&] {
             party.DrawKeyCount(784, keys, r, g, b);
             plat::SetDrawBlendMode(plat::kBlendNone, 255);
         }},
        {u"Filter results, cursor on 3 (one third size)", 1274, 868, 0, 0, 1920, 480, 1270, 890, 3,
         [&] { party.DrawFilterResults(30, 3, 99, 99, r, g, b, kHue, 255, 0); }},
    };

    plat::SetDrawTarget(sheet);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), true);
    plat::SetDrawFilterBilinear(true);
    for (const Captured& c : captured) {
        plat::SetDrawTarget(plat::kBackScreen);
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), 0, 255);
        c.draw();
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
        plat::SetDrawTarget(sheet);
        plat::DrawRectExtendGraph(c.dstX, c.dstY, c.dstX + c.srcW / c.scaleDiv, c.dstY + c.srcH / c.scaleDiv, c.srcX,
                                  c.srcY, c.srcW, c.srcH, capture, false);
        plat::DrawString(c.labelX, c.labelY, c.label, PageLabelColour(), label);
    }
    plat::SetDrawTarget(plat::kBackScreen);
    plat::DrawGraph(0, 0, sheet, false);

    auto caption = [&](int x, int y, std::u16string_view text) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::DrawString(x, y, text, PageLabelColour(), label);
    };
    // The left column: the plate tables at full size.
    caption(10, 4, u"Stat table (item uses: ATK +2, MP +10)");
    party.DrawStatTable(10, 36, id, r, g, b, kHue, 255);
    caption(10, 200, u"Stat comparison: ATK, MP up; SPD down");
    party.DrawStatComparison(10, 232, id, r, g, b, kHue, 255);
    caption(10, 396, u"Resistances");
    party.DrawResistances(10, 428, id, r, g, b, 255);
    caption(10, 592, u"Resistance comparison: element 2 up, ailment 3 down");
    party.DrawResistanceComparison(10, 624, id, r, g, b, 255);
    caption(10, 790, u"Regeneration");
    party.DrawRegenRates(10, 816, id, r, g, b, 255);
    caption(10, 862, u"Equipment slots (grade 3, slot 2 empty)");
    party.DrawEquipmentSlots(10, 894, id, r, g, b, kHue, 255);

    // The middle column.
    caption(820, 10, u"Stat overview");
    party.DrawStatOverview(820, 36, id, r, g, b, kHue, 255, 3);
    caption(820, 516, u"Sub-equipment list");
    party.DrawSubEquipList(820, 540, id, r, g, b, kHue, 255);
    caption(820, 630, u"Special effects (12: second column)");
    party.DrawSpecialEffects(820, 656, id, 10, 1, r, g, b, kHue, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

} // namespace gallery
