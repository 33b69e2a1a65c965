// Pieces the training and enhancement screens share: the facility frame behind every state, the facility menu with
// its keeper and name plate, the roster choice, the sliding wings, the bottom band with the key help, and small
// helpers for colours, texts and the tweens these screens use. They only read the town and draw.
#pragma once

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <cstdint>
#include <string_view>

class CCharacter;

namespace town_pieces {

using uidraw::kWhite;
using uidraw::ResetDrawState;

// The scale a full circle of AnimPhase takes in radians for each degree.
constexpr double kRadiansPerTenth = 0.001745329;
constexpr double kRadiansPerDegree = 0.01745329;
constexpr double kHalfTurnAngle = 3.1415922;
// The name plate starts turned by this angle and stands upright after its slide-in.
constexpr double kPlateAngle = 1.0471666666666668;

// A colour with its hue, as the panels take it.
struct Colour {
    int r = 0, g = 0, b = 0, hue = 0;
    Colour Half() const { return {r / 2, g / 2, b / 2, hue}; }
    Colour Third() const { return {r / 3, g / 3, b / 3, hue}; }
    // Each component halfway to white.
    Colour Light() const { return {(r + 255) / 2, (g + 255) / 2, (b + 255) / 2, hue}; }
    Colour DividedBy(int l) const { return {r / l, g / l, b / l, hue}; }
    uint32_t Value() const { return plat::GetColour(r, g, b); }
};

// The theme colour of facility f (an entry of facilityColors; black for an index outside the table).
Colour FacilityColour(const CTown& town, int f);

// The ease-out tweens of the facility screens.
inline int Ease(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, 2, exponent, t);
}
inline double EaseReal(double target, int duration, double exponent, int t) {
    return CGameSystem::TweenReal(target, duration, 2, exponent, t);
}

inline void SetBlend(int mode, int param) {
    plat::SetDrawBlendMode(mode, param);
}
inline void Tint(int r, int g, int b) {
    plat::SetDrawBright(r, g, b);
}
inline void Tint(const Colour& c) {
    plat::SetDrawBright(c.r, c.g, c.b);
}
// k x t held to cap (the fades of the screens are driven by frame counts that may be far past their end).
inline int Ramp(int64_t k, int64_t t, int cap) {
    return uidraw::Ramp(k, t, cap);
}
// a + k x t held to the int range, for blend parameters the platform clamps.
inline int Linear(int64_t a, int64_t k, int64_t t) {
    return SaturateInt(AddSaturate64(a, MulSaturate64(k, t)));
}

// Line n of a text table as drawn.
inline std::u16string_view Line(const TextTable& table, int n) {
    return uidraw::Line(table, n);
}
int Width(CGameSystem& s, int font, std::u16string_view text);
inline int DrawText(CGameSystem& s, int x, int y, std::u16string_view text, uint32_t colour, int font) {
    plat::DrawString(x, y, text, colour, s.fonts[font]);
    return Width(s, font, text);
}
inline void DrawRightAligned(CGameSystem& s, int right, int y, std::u16string_view text, uint32_t colour, int font) {
    plat::DrawString(right - Width(s, font, text), y, text, colour, s.fonts[font]);
}
// Glow text and numbers in white with a glow colour.
inline void Glow(CGameSystem& s, int x, int y, const Colour& glow, int blur, int alpha, int strength, int font,
                 std::u16string_view text) {
    s.DrawGlowText(x, y, kWhite, glow.r, glow.g, glow.b, blur, alpha, strength, s.fonts[font], text);
}

// The character record of number n (1..99), or null.
const CCharacter* Record(const CTown& town, int n);
// The preview copy the comparison panels show (character 0), or null.
CCharacter* Preview(const CTown& town);
bool Joined(const CTown& town, int n);
// affordableLevels of character n, 0 outside the table.
int Affordable(const CTown& town, int n);
// The held count of an item, 0 outside the item tables.
int HeldCount(int item);
// Event flag n, 0 without an event manager.
int Flag(const CTown& town, int n);

// What differs between the facility frames and menus of the training and the enhancement facility.
struct FacilityLayout {
    // Times the veil behind the ornament ring is drawn.
    int veilDraws;
    // The keeper: character, tint of its silhouette (-1 for the facility colour), silhouette x, ring-plate scale
    // and standing portrait x.
    int keeper;
    int silhouetteTint[3];
    int silhouetteX;
    double plateScale;
    int portraitX;
    // Top of the dark band behind the name in English and otherwise, and its left edge.
    int nameBandTopEnglish, nameBandTop, nameBandLeft;
    // Font of the two English name lines, their left edge relative to the name width, and their heights.
    int englishFont;
    int englishRight;
    int englishY[2];
    // Left edge of the name box relative to the name width.
    int nameBoxRight;
    // The list: rows, first row and description lines.
    int rows, rowLine, descLine;
};
extern const FacilityLayout kTrainingLayout;
extern const FacilityLayout kEnhancementLayout;

// The background, the veil and the turning ornament rings behind every state; `shade` lays a light shade behind the
// left half. Spawns one drifting particle every fourth frame and draws the scene particles.
void DrawFacilityFrame(CTown& town, const FacilityLayout& layout, bool shade);
// The facility menu: band, keeper (when `keeperShown`), party bar, name plate, facility name and list window.
void DrawFacilityMenu(CTown& town, const FacilityLayout& layout, bool keeperShown);
// The roster grid with the highlighted character's portrait, caption, stat overview and sub-equipment.
void DrawRosterChoice(CTown& town, int purpose, int titleLine);
// The two trapezoid wings sliding in from both edges; their additive strength is capped at `cap`.
void DrawWings(CTown& town, int cap);
// The darkened band along the bottom growing from the left.
void DrawBottomBand(CTown& town);
// The two key-help lines of the menu's text table in the bottom band.
void DrawKeyHelp(CTown& town);

// ---- Training pieces shared by its count and growth screens (character n = rosterCursor + 1)
// The full name of n as the screen's header.
void DrawNameHeader(CTown& town, int n);
// The level label and n's level from x 64; returns the x after the number plus `gap`.
int DrawLevelLine(CTown& town, int n, int gap);
// n's stat table and the comparison of the preview copy against n, sliding in.
void DrawStatPanels(CTown& town, int n);

// ---- The training screens after the count screens
void DrawGrowthScreen(CTown& town);
void DrawLevelAllScreen(CTown& town);
void DrawSetAllScreen(CTown& town);
void DrawStatItemScreen(CTown& town);

} // namespace town_pieces
