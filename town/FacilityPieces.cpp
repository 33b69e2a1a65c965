/*
 * Draws the layers of a facility screen from the town's state, back to front: the frame paints the
 * whole background, and the menu, roster, wings and bottom band go over it. The colours come from
 * town.facility's entry in facilityColors, while frame counts and timers drive the slides and
 * fades. Blend mode and tint are global to the platform, so a function that changes them resets
 * them before it hands over to the next layer. The drawing functions dereference town.system
 * without a check, so it must be set; party, menu and event manager may be null.
 */
#include "town/FacilityPieces.h"
#include "town/ScreenEffects.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

#include <algorithm>

namespace town_pieces {

const FacilityLayout kTrainingLayout = {
    1, 1, {255, 0, 0}, 1400, 1.5, 1480, 512, 648, 640, FONT_AA_144, 1940, {527, 660}, 1940, 6, 40, 50,
};
const FacilityLayout kEnhancementLayout = {
    2, 8, {-1, -1, -1}, 1320, 1.33, 1440, 648, 648, 960, FONT_AA_88, 1900, {626, 712}, 1900, 3, 90, 100,
};

Colour FacilityColour(const CTown& town, int f) {
    // Callers pass unchecked indexes, such as hubCursor + 1 in the menu, so the table's bounds are
    // held here.
    if (f < 0 || f >= TOWN_FACILITY_COUNT) return {};
    const AttributeColor& c = town.facilityColors[f];
    return {c.red, c.green, c.blue, c.hue};
}

// The font is an index into s.fonts and is not checked. Measure with the same font the text is
// drawn in, or right-aligned and centred text shifts.
int Width(CGameSystem& s, int font, std::u16string_view text) {
    return plat::GetStringWidth(text, s.fonts[font]);
}

const CCharacter* Record(const CTown& town, int n) {
    // Number 0 is refused because that slot holds the preview copy, which Preview hands out
    // instead.
    if (!town.party || n < 1 || n >= CHARACTER_COUNT) return nullptr;
    return town.party->Character(n);
}

CCharacter* Preview(const CTown& town) {
    return town.party ? town.party->Character(0) : nullptr;
}

bool Joined(const CTown& town, int n) {
    return town.party && n >= 1 && n < CHARACTER_COUNT && town.party->joined[n] != 0;
}

int Affordable(const CTown& town, int n) {
    // The bound is taken from the array itself, so it follows a change of the table's size.
    constexpr int kSize = static_cast<int>(sizeof(town.affordableLevels) / sizeof(town.affordableLevels[0]));
    return n >= 0 && n < kSize ? town.affordableLevels[n] : 0;
}

int HeldCount(int item) {
    // Counts come from the global itemCount table, not from the town or its party.
    return item >= 0 && item < ITEM_ID_COUNT ? itemCount[item] : 0;
}

int Flag(const CTown& town, int n) {
    // The raw flag value is returned, so callers can tell stages apart and not just set from
    // unset.
    return town.eventManager && n >= 0 && n < CEventManager::FLAG_COUNT ? town.eventManager->flags[n] : 0;
}

void DrawFacilityFrame(CTown& town, const FacilityLayout& layout, bool shade) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    ResetDrawState();
    // A facility outside the table draws image 0 instead of reading past backgroundImages.
    const int background =
        town.facility >= 0 && town.facility < TOWN_FACILITY_COUNT ? town.backgroundImages[town.facility] : 0;
    s.DrawImage(0, 0, background, 0, 1);
    if (shade) {
        SetBlend(plat::kBlendAdd, 200);
        s.DrawImageStretched(0, 0, 960, 1080, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    }
    // Multiplying darkens what is already drawn, so each further pass of the loop deepens the
    // right half; the enhancement layout's two passes give a darker veil than training's one.
    SetBlend(plat::kBlendMul, 200);
    Tint(c.Half());
    for (int i = 0; i < layout.veilDraws; ++i)
        s.DrawImageStretched(1440, 0, 1920, 1080, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    SetBlend(plat::kBlendAdd, 170);
    Tint(c);
    // A phase of 1440 gives 1440 x 0.001745329 x 2.5, about 6.283 radians or one full turn, and
    // 720 gives half a turn. Change the period and the factor together, or the ring no longer
    // closes its circle.
    const double angle = s.AnimPhase(1440) * kRadiansPerTenth * 2.5;
    s.DrawRotatedImage(1440, 540, 3.0, angle, s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
    s.DrawRotatedImage(1440, 540, 4.0, -angle, s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
    // The additive blend and the tint must end here, or they would carry over to the particles.
    ResetDrawState();
    // The spawn depends on the frame counter alone, so a second call within the same frame would
    // add a second spark.
    if (f % 4 == 0) town_effects::SpawnDriftingSpark(s, c.r, c.g, c.b);
    s.DrawSceneParticles(50, 50);
}

void DrawFacilityMenu(CTown& town, const FacilityLayout& layout, bool keeperShown) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    const bool english = s.language == LANG_ENGLISH;
    // The clamp keeps the image index and the text line numbers below in range. The colour above
    // uses the unclamped value and turns black instead.
    const int facility = std::clamp(town.facility, 0, TOWN_FACILITY_COUNT - 1);
    const int plate = town.locationNameImages[facility];

    town_effects::DrawBandAndHalfTone(s, c.r, c.g, c.b, 1);

    if (keeperShown && town.party) {
        // The keeper is built in three layers: an enlarged silhouette that darkens the background,
        // the turning plate added over it, and the normal portrait on top.
        SetBlend(plat::kBlendMul, 255);
        // Only the first component is tested, so a negative red switches the whole tint to the
        // facility colour.
        if (layout.silhouetteTint[0] < 0)
            Tint(c);
        else
            Tint(layout.silhouetteTint[0], layout.silhouetteTint[1], layout.silhouetteTint[2]);
        town.party->DrawPortrait(layout.silhouetteX, 1400, layout.keeper, 1.66, 0);
        SetBlend(plat::kBlendAdd, 128);
        Tint(255, 255, 255);
        // A phase of 2880 x 0.001745329 x 1.25 is again one full turn; the minus sign reverses its
        // direction.
        s.DrawRotatedImage(1440, 540, layout.plateScale, -s.AnimPhase(2880) * kRadiansPerTenth * 1.25, plate, 1, 0, 1);
        ResetDrawState();
        town.party->DrawPortraitWithShadow(layout.portraitX, 1080, layout.keeper, 1.0, f, 0);
    }
    ResetDrawState();
    if (town.party) town.party->DrawPartyBar(940, c.r, c.g, c.b, 255, 0);

    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    s.DrawImageStretched(layout.nameBandLeft, english ? layout.nameBandTopEnglish : layout.nameBandTop, 1920, 798,
                         s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);

    // Each facility owns two consecutive English lines: facility 2 reads 484 and 485.
    const std::u16string_view first = Line(town.text, 480 + 2 * facility);
    const std::u16string_view second = Line(town.text, 481 + 2 * facility);
    const std::u16string_view name = Line(town.text, 10 + facility);
    // The wider English line sets the width, so both lines share one left edge. With training's
    // 1940 and a width of 600 they start at x 1340, and the wider one ends at 1940.
    const int l = english ? std::max(Width(s, layout.englishFont, first), Width(s, layout.englishFont, second))
                          : Width(s, FONT_AA_144, name);

    ResetDrawState();
    // The plate's colour follows the hub cursor, one entry further on, and not town.facility like
    // the rest of the menu.
    const Colour d = FacilityColour(town, town.hubCursor + 1);
    const int t = town.facilityTimer;
    // The strength grows by 4 a frame, 40 at frame 10, and Linear keeps it within int however long
    // the menu stays open.
    town_effects::DrawNamePlate(s, d.Value(), layout.nameBoxRight - l, 1952 - l, Line(town.text, 600 + facility), plate,
                                Linear(0, 4, t), t);

    if (english) {
        Glow(s, layout.englishRight - l, layout.englishY[0], c, 128, 255, 64, layout.englishFont, first);
        Glow(s, layout.englishRight - l, layout.englishY[1], c, 128, 255, 64, layout.englishFont, second);
    } else {
        Glow(s, 1940 - l, 660, c, 128, 255, 64, FONT_AA_144, name);
    }

    int widest = 0;
    for (int i = 0; i < layout.rows; ++i)
        widest = std::max(widest, Width(s, FONT_AA_36, Line(town.text, layout.rowLine + i)));
    // The window fits its widest row label plus 48, but is at least 480 wide: a label of 400 gives
    // 480, one of 500 gives 548. Descriptions are not measured.
    const int width = std::max(480, widest + 48);
    s.DrawListWindow(200, 30, width, c.r, c.g, c.b, town.menuCursor, town.menuTimer, f, layout.rows, 1, town.text,
                     layout.rowLine, town.text, layout.descLine, 4);
    ResetDrawState();
}

void DrawRosterChoice(CTown& town, int purpose, int titleLine) {
    CGameSystem& s = *town.system;
    if (!town.party) return;
    CParty& p = *town.party;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    // The cursor counts from 0 and characters from 1, since number 0 is the preview copy.
    const int k = town.rosterCursor + 1;
    const int r = town.rosterTimer;
    const bool joined = Joined(town, k);
    ResetDrawState();
    // The portrait comes before the grid so that the grid and the stat panels lie over it. Its
    // slide ends at x 1640.
    if (joined) p.DrawPortraitWithShadow(1540 + Ease(100, 8, 4.0, r), 1080, k, 1.0, r, 0);
    p.DrawRosterGrid(16, 44, town.rosterCursor, r, c.r, c.g, c.b, f, purpose);
    s.DrawCaptionPair(20, 4, 1, f, c.r, c.g, c.b, 255, 50, s.fonts[FONT_AA_54], Line(town.text, titleLine),
                      s.fonts[FONT_AA_26], Line(town.text, 9));
    // The stat panels need only a valid number, while portrait and caption also need the character
    // to have joined.
    if (k >= 1 && k < CHARACTER_COUNT) {
        p.DrawStatOverview(1344, 395, k, c.r, c.g, c.b, c.hue, 255, 3);
        p.DrawSubEquipList(1344, 873, k, c.r, c.g, c.b, c.hue, 255);
    }
    if (joined)
        s.DrawCharacterCaption(1912, 956, 3, r, k, c.r, c.g, c.b, 255, 128, s.fonts[FONT_AA_54], s.fonts[FONT_AA_88],
                               s.fonts[FONT_AA_26]);
    ResetDrawState();
}

void DrawWings(CTown& town, int cap) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    const int image = s.systemImages[IMG_TRAPEZOID];
    // Both slides take 12 frames but cover different distances: the left wing's centre ends at
    // 1360 - 960 = 400, the right one's at 2880 - 480 = 2400.
    const int left = Ease(1360, 12, 3.0, f) - 960;
    const int right = 2880 - Ease(480, 12, 3.0, f);
    // The glow gains 7 a frame and the darkening 20. With a cap of 128 the glow is full at frame
    // 19 (133, held to 128), the darkening at frame 13 (260, held to 255).
    const int modes[2][2] = {{plat::kBlendAdd, Ramp(7, f, cap)}, {plat::kBlendMul, Ramp(20, f, 255)}};
    for (const auto& mode : modes) {
        SetBlend(mode[0], mode[1]);
        s.DrawRotatedImage(left, 540, 1.0, 0.0, image, 1, 0, 1);
        // The same image serves the right side, turned by half a circle.
        s.DrawRotatedImage(right, 540, 1.0, kHalfTurnAngle, image, 1, 0, 1);
    }
    ResetDrawState();
}

void DrawBottomBand(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int right = Ease(1920, 12, 3.0, s.frameCounter);
    SetBlend(plat::kBlendMul, 200);
    plat::DrawBox(0, 860, right, 1060, c.Half().Value(), true);
    SetBlend(plat::kBlendMul, 255);
    // This ten-pixel gradient continues the box's lower edge and shares its `right`, so the two
    // grow together.
    s.DrawImageStretched(0, 1060, right, 1070, s.systemImages[IMG_GRADATION_DOWN], 1, 1);
    ResetDrawState();
}

void DrawKeyHelp(CTown& town) {
    CGameSystem& s = *town.system;
    if (!town.menu) return;
    const Colour glow = FacilityColour(town, town.facility).Half();
    const std::u16string_view keys = Line(town.menu->text, 25);
    const std::u16string_view help = Line(town.menu->text, 26);
    Glow(s, 28, 924, glow, 150, 255, 128, FONT_AA_54, keys);
    // The help line is centred under the keys: with keys 600 wide and help 200, x is 28 + 300 -
    // 100 = 228. A help line wider than the keys starts left of 28.
    Glow(s, 28 + Width(s, FONT_AA_54, keys) / 2 - Width(s, FONT_AA_26, help) / 2, 978, glow, 80, 255, 128, FONT_AA_26,
         help);
}

} // namespace town_pieces
