// The training facility's screen: the facility frame, then the layer of the current training state. The menu, the
// character choices and the level-count screens are drawn here; the growth, level-all, set-all and stat-item
// screens in TrainingScreens.cpp.
#include "town/FacilityPieces.h"

#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

#include <algorithm>

namespace training_display {

using namespace town_pieces;

// The training keeper.
constexpr int kKeeper = 1;
// Radians: three quarters and one quarter of a turn, so that a single triangle image serves for
// both arrows.
constexpr double kUpAngle = 4.7123883;
constexpr double kDownAngle = 1.5707961;

// What the two kinds of count screen differ in.
struct CountScreen {
    // +1 levels gained, -1 levels given back.
    int sign;
    // Line numbers in town.text: the words that follow the count, and the label of the lower exp
    // row.
    int countLine;
    int expLine;
};
constexpr CountScreen kGainScreen = {1, 60, 63};
constexpr CountScreen kGiveBackScreen = {-1, 71, 72};

// The character choice of each state: roster purpose and the menu row's text as title.
struct RosterState {
    // The state is compared with trainingState; the other two values go unchanged to
    // DrawRosterChoice.
    int state, purpose, titleLine;
};
constexpr RosterState kRosterStates[] = {{10, 1, 40}, {30, 3, 42}, {60, 2, 45}};

// The bands behind the level line and the two exp lines, and their shadows.
struct Band {
    // Two corners in pixels, not a corner and a size: {0, 60, 1920, 160} is 100 high.
    int x1, y1, x2, y2;
};
constexpr Band kCountBands[] = {{0, 60, 1920, 160}, {0, 170, 1920, 270}, {0, 376, 1920, 430}, {0, 436, 1920, 490}};
// Each shadow starts at the lower edge of the band with the same index and is 10 high, so a band
// that moves must take its shadow with it.
constexpr Band kCountShadows[] = {{0, 160, 1920, 170}, {0, 270, 1920, 280}, {0, 430, 1920, 440}, {0, 490, 1920, 500}};

// Draws the triangle twice on the same spot, the second pass at full strength in its own blend
// mode. It leaves its tint and the second blend mode set, so the caller has to reset the draw
// state afterwards.
void DrawArrow(CGameSystem& s, int x, int y, double angle, const int tint[3], int firstMode, int firstParam,
               int secondMode) {
    Tint(tint[0], tint[1], tint[2]);
    SetBlend(firstMode, firstParam);
    s.DrawRotatedImage(x, y, 1.5, angle, s.systemImages[IMG_TRIANGLE], 1, 0, 1);
    SetBlend(secondMode, 255);
    s.DrawRotatedImage(x, y, 1.5, angle, s.systemImages[IMG_TRIANGLE], 1, 0, 1);
}

// Draws both count screens; the sign in the table entry decides the target level, the arrow limits
// and whether the affordable count appears. It changes no game state: the choice, the exp amount
// and the timers are read as they stand.
void DrawCountScreen(CTown& town, const CountScreen& screen) {
    CGameSystem& s = *town.system;
    CParty* party = town.party;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    const int n = town.rosterCursor + 1;
    // Without a record the screen is still drawn, with level and exp as 0 and no portrait.
    const CCharacter* record = Record(town, n);
    const int level = record ? record->level : 0;
    const int choice = town.levelChoice;
    // The sum is made in 64 bits and then brought back to int, so a large choice cannot overflow
    // on the way. Level 10 with a choice of 3 gives 13 when gaining and 7 when giving back.
    const int target = SaturateInt(int64_t{level} + int64_t{screen.sign} * choice);

    DrawWings(town, 85);
    Tint(c);
    for (const int mode : {plat::kBlendMul, plat::kBlendAdd}) {
        SetBlend(mode, 255);
        for (const Band& band : kCountBands)
            s.DrawImageStretched(band.x1, band.y1, band.x2, band.y2, s.systemImages[IMG_GRADATION_RIGHT], 1, 0);
    }
    Tint(255, 255, 255);
    SetBlend(plat::kBlendMul, 255);
    for (const Band& band : kCountShadows)
        s.DrawImageStretched(band.x1, band.y1, band.x2, band.y2, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    SetBlend(plat::kBlendNone, 255);
    Tint(c);
    s.DrawRotatedImage(100, 434, 0.66, 0.0, s.systemImages[IMG_RECT_ORNAMENT1], 1, 0, 1);
    // The white ornament over it is not one of the shaken pieces.
    Tint(255, 255, 255);
    s.DrawRotatedImage(100, 434, 0.66, 0.0, s.systemImages[IMG_RECT_ORNAMENT2], 1, 0, 0);
    // The portrait comes to rest at 1440, where Ease has reached its full 200. The growth screen
    // uses the same resting place after a level-up, so the portrait does not jump between the two.
    if (party && record) party->DrawPortraitWithShadow(1640 - Ease(200, 16, 3.0, f), 1080, n, 1.0, 100, 0);
    DrawNameHeader(town, n);

    // The level line: the present level, a marker, and the level the character will have between two arrows.
    int x = DrawLevelLine(town, n, 48);
    SetBlend(plat::kBlendAdd, 128);
    s.DrawRotatedImage(x + 4, 220, 0.5, 0.0, s.systemImages[IMG_TRIANGLE_M], 1, 0, 0);
    SetBlend(plat::kBlendNone, 255);
    x += 48;
    const std::u16string_view levelLabel = party ? Line(party->text, 40) : std::u16string_view();
    DrawText(s, x, 208, levelLabel, kWhite, FONT_EDGE_54);
    x += Width(s, FONT_AA_54, levelLabel) + 8;
    s.DrawGlowNumber(x, 184, kWhite, c.r, c.g, c.b, 64, 255, 128, s.fonts[FONT_AA_88], target);
    // The number is formatted a second time just to measure it in the font it was drawn with.
    TextBuffer<32> number;
    number.AppendInt(target);
    const int v = Width(s, FONT_AA_88, number.View());
    x += v - 12;
    // x has already moved past the number by v - 12, so this leads back to its middle: with v =
    // 100 and a start of 500, x is 588 and a is 552.
    const int a = x + 14 - v / 2;
    SetBlend(plat::kBlendAdd, Linear(0, 25, f));
    Tint(c);
    s.DrawRotatedImage(a, 224, 5.4 - EaseReal(5.0, 12, 3.0, f), s.AnimPhase(360) * kRadiansPerDegree,
                       s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
    Tint(255, 255, 255);
    const bool gain = screen.sign > 0;
    // The arrows follow the target level, not the count. When giving back, up means returning
    // fewer levels, which needs a choice of at least 2, and down needs a target that can still
    // drop to 1. At level 5, giving back 3 shows both arrows; giving back 4 leaves level 1 and
    // shows the up arrow alone.
    const bool up = gain ? choice < Affordable(town, n) : choice >= 2;
    const bool down = gain ? choice >= 2 : target >= 2;
    const int bob = s.AnimPhase(30) / 5;
    constexpr int kUpTint[3] = {0, 200, 255};
    constexpr int kDownTint[3] = {255, 0, 0};
    if (up) DrawArrow(s, a, 164 + bob, kUpAngle, kUpTint, plat::kBlendAlpha, 128, plat::kBlendAdd);
    if (down) DrawArrow(s, a, 284 - bob, kDownAngle, kDownTint, plat::kBlendAlpha, 170, plat::kBlendMul);
    // The ornament leaves additive blending on and an arrow leaves its tint, either of which would
    // colour the text below.
    ResetDrawState();

    TextBuffer<256> count;
    count.AppendInt(choice).Append(Line(town.text, screen.countLine));
    DrawText(s, x, 240, count.View(), c.Value(), FONT_EDGE_26);
    if (gain) {
        TextBuffer<256> affordable;
        affordable.Append(Line(town.text, 61)).Append(u" ").AppendInt(Affordable(town, n));
        SetBlend(plat::kBlendAlpha, 170);
        DrawText(s, x + Width(s, FONT_EDGE_26, count.View()) + 32, 240, affordable.View(), kWhite, FONT_EDGE_26);
    }
    SetBlend(plat::kBlendNone, 255);

    // The stored exp and what the change costs or gives back.
    const std::u16string_view expLabel = Line(town.text, 62);
    const std::u16string_view costLabel = Line(town.text, screen.expLine);
    DrawText(s, 64, 386, expLabel, kWhite, FONT_EDGE_36);
    DrawText(s, 64, 446, costLabel, kWhite, FONT_EDGE_36);
    const int expWidth = Width(s, FONT_EDGE_36, expLabel);
    const int costWidth = Width(s, FONT_EDGE_36, costLabel);
    SetBlend(plat::kBlendAdd, 128);
    s.DrawRotatedImage(expWidth + 88, 404, 1.0, 0.0, s.systemImages[IMG_TRIANGLE], 1, 0, 1);
    s.DrawRotatedImage(costWidth + 88, 464, 1.0, 0.0, s.systemImages[IMG_TRIANGLE], 1, 0, 1);
    SetBlend(plat::kBlendNone, 255);
    // Both numbers start past the wider label so that they line up: widths 200 and 260 put them at
    // 388.
    const int valueX = std::max(expWidth, costWidth) + 128;
    s.DrawGlowNumber64(valueX, 380, kWhite, c.r, c.g, c.b, 64, 255, 128, s.fonts[FONT_AA_54], record ? record->exp : 0);
    s.DrawGlowNumber64(valueX, 440, kWhite, c.r, c.g, c.b, 64, 255, 128, s.fonts[FONT_AA_54], town.levelExpCost);

    DrawBottomBand(town);
    DrawKeyHelp(town);
    DrawStatPanels(town, n);
    SetBlend(plat::kBlendAdd, 128);
    // The marker rests at 986, between the stat table at 156 and the comparison at 1036.
    s.DrawRotatedImage(Ease(300, 14, 3.0, f) + 686, 960, 0.66, 0.0, s.systemImages[IMG_TRIANGLE_M], 1, 0, 0);
    SetBlend(plat::kBlendNone, 255);

    // State 12 is the gain screen with a white flash, drawn last to cover everything. It starts at
    // 180 and loses 6 a step: 120 is left at timer 10.
    if (town.trainingState == 12) {
        SetBlend(plat::kBlendAdd, Linear(180, -6, town.effectTimer));
        plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
        SetBlend(plat::kBlendNone, 255);
    }
    ResetDrawState();
}

} // namespace training_display

namespace town_pieces {

void DrawNameHeader(CTown& town, int n) {
    const CCharacter* record = Record(town, n);
    if (!record || !record->fullName) return;
    DrawText(*town.system, 24, 66, TextOf(*record->fullName), kWhite, FONT_EDGE_88);
}

// Returns the x at which the caller continues: the end of the level number plus gap. A label 100
// wide and a number 60 wide with gap 20 give 64 + 108 + 60 + 20 = 252. A missing party leaves the
// label empty.
int DrawLevelLine(CTown& town, int n, int gap) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const CCharacter* record = Record(town, n);
    const int level = record ? record->level : 0;
    int x = 64;
    const std::u16string_view label = town.party ? Line(town.party->text, 40) : std::u16string_view();
    DrawText(s, x, 208, label, kWhite, FONT_EDGE_54);
    x += Width(s, FONT_AA_54, label) + 8;
    s.DrawGlowNumber(x, 184, kWhite, c.r, c.g, c.b, 64, 255, 128, s.fonts[FONT_AA_88], level);
    TextBuffer<32> number;
    number.AppendInt(level);
    return x + Width(s, FONT_AA_88, number.View()) + gap;
}

void DrawStatPanels(CTown& town, int n) {
    // Slot 0 is refused as well; callers pass rosterCursor + 1.
    if (!town.party || n < 1 || n >= CHARACTER_COUNT) return;
    const Colour c = FacilityColour(town, town.facility);
    const int f = town.system->frameCounter;
    town.party->DrawStatTable(Ease(300, 12, 3.0, f) - 144, 884, n, c.r, c.g, c.b, c.hue, 255);
    town.party->DrawStatComparison(Ease(300, 16, 3.0, f) + 736, 884, n, c.r, c.g, c.b, c.hue, 255);
}

} // namespace town_pieces

void CTown::DrawTraining() {
    using namespace town_pieces;
    // The screens below use system without testing it, so this check must stay ahead of them.
    if (!system) return;
    const int state = trainingState;
    DrawFacilityFrame(*this, kTrainingLayout, state == 11 || state == 12 || state == 13 || state == 61);
    // The menu states return here and never reach the screens; 59 is the menu with a banner on
    // top.
    if ((state >= 0 && state <= 9) || state == 59) {
        DrawFacilityMenu(*this, kTrainingLayout, Joined(*this, training_display::kKeeper));
        if (state == 59) {
            const Colour c = FacilityColour(*this, facility);
            system->DrawBanner(180, 540, system->frameCounter, c.r, c.g, c.b, 255, Line(text, 78));
        }
        ResetDrawState();
        return;
    }
    // The three states differ, so at most one matches, and the switch below has no case for them.
    for (const training_display::RosterState& roster : training_display::kRosterStates)
        if (state == roster.state) DrawRosterChoice(*this, roster.purpose, roster.titleLine);
    // States that share a case are told apart, where they differ, inside the screen function by
    // trainingState.
    switch (state) {
    case 11:
    case 12:
        training_display::DrawCountScreen(*this, training_display::kGainScreen);
        break;
    case 31:
    case 32:
        training_display::DrawCountScreen(*this, training_display::kGiveBackScreen);
        break;
    case 13:
    case 61:
        DrawGrowthScreen(*this);
        break;
    case 20:
        DrawLevelAllScreen(*this);
        break;
    case 40:
    case 41:
        DrawSetAllScreen(*this);
        break;
    case 50:
    case 51:
        DrawStatItemScreen(*this);
        break;
    default:
        break;
    }
    ResetDrawState();
}
