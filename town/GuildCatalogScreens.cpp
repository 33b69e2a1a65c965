// The guild screens that show the previewed enemy of battle slot 14: the kill catalog with its turning stage, header,
// category tabs and list, and the boss rematches with their list, boss header, level-cap choice and the battle-start
// transition. They only draw (the preview's idle animation runs while it is shown, and the catalog re-tints one
// shared glow image every frame).
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "system/SafeMath.h"
#include "town/FacilityPieces.h"

#include <algorithm>
#include <cmath>

namespace guild_catalog_screens {

using namespace town_pieces;

constexpr int kStateCapChoice = 41;
constexpr int kStateRematchStart = 42;

constexpr int kPreviewSlot = 14;
constexpr int kSlant = 105;
// Texts turned to read upward along the slanted panels.
constexpr double kUpward = 4.97418765;
// The direction of the slant in radians, for placing turned texts by their width.
constexpr double kSlantRadians = 1.83259545;
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);

// Town.tsv lines.
constexpr int kLineKillCount = 448;
constexpr int kLineNoKills = 449;
constexpr int kLineTabs = 450;
constexpr int kCatalogTabs = 4;
constexpr int kLineRematchTitle = 133;
constexpr int kLineCooldownWarning = 357;
constexpr int kLineRematchReady = 358;
constexpr int kLineRematchWaiting = 359;
constexpr int kLineLevel = 360;
constexpr int kLineCapBanner = 361;
constexpr int kLineCapChoices = 362;
constexpr int kLineCapDescriptions = 367;
constexpr int kCapChoices = 4;
// Party.tsv lines.
constexpr int kPartyLineLevel = 40;
constexpr int kPartyLineLocked = 51;
constexpr int kPartyLineRowNumber = 52;

// The catalog list keeps its cursor entry on the middle of these rows.
constexpr int kCatalogRows = 25;
constexpr int kCatalogMiddle = 12;
constexpr int kRematchPanelLength = 640;
// Cut points of the English catalog tag line's measured extent: longer lines take a smaller font.
constexpr int kTagCutMedium = 700;
constexpr int kTagCutSmall = 960;

int Image(const CGameSystem& s, int index) {
    return s.systemImages[index];
}

int Font(const CGameSystem& s, int slot) {
    return s.fonts[slot];
}

// The phase of the play clock over m frames, as degrees turned into radians.
double Q(const CGameSystem& s, double m) {
    return s.AnimPhaseReal(m) * kRadiansPerDegree;
}

CUnit* PreviewUnit(const CTown& town) {
    return town.battle ? town.battle->units[kPreviewSlot].get() : nullptr;
}

// Enemy.tsv line `kind` as the battle keeps it.
std::u16string_view EnemyName(const CTown& town, int kind) {
    return town.battle ? Line(town.battle->texts, BATTLE_TEXT_ENEMY_NAME + kind) : std::u16string_view();
}

std::u16string_view NameOf(const CUnit& unit) {
    return unit.fullName ? TextOf(*unit.fullName) : std::u16string_view();
}

// ---- The catalog stage: one turning ring or glow per step, each a transformed draw of a glow image.
enum class StageTint { Half, White, Black, Quarter, Light, Greener };
enum class StageAfter { Nothing, BeginWithHue, EndAndBegin, End };

struct StageStep {
    int blend, param;
    StageTint tint;
    int versatile;
    int y;
    double scaleX, scaleY;
    // angle = sign x Q(phase) / divisor.
    int phase, sign, divisor;
    StageAfter after;
};

constexpr StageStep kStage[] = {
    {plat::kBlendAlpha, 85, StageTint::Half, 11, 886, 2.4, 0.6, 720, -1, 2, StageAfter::Nothing},
    {plat::kBlendAlpha, 85, StageTint::Half, 11, -4, 2.6, 0.65, 1440, 1, 4, StageAfter::Nothing},
    {plat::kBlendAlpha, 128, StageTint::Half, 11, 870, 2.9, 0.725, 1440, 1, 4, StageAfter::BeginWithHue},
    {plat::kBlendAdd, 170, StageTint::White, 24, 870, 5.8, 1.45, 2160, 1, 6, StageAfter::Nothing},
    {plat::kBlendAdd, 170, StageTint::White, 24, -4, 5.0, 1.25, 2160, 1, 6, StageAfter::EndAndBegin},
    {plat::kBlendAdd, 128, StageTint::White, 24, 870, 4.0, 1.0, 2160, -1, 6, StageAfter::End},
    {plat::kBlendMul, 255, StageTint::Black, 0, 838, 24, 6, 0, 0, 1, StageAfter::Nothing},
    {plat::kBlendMul, 255, StageTint::Quarter, 0, 838, 24, 6, 0, 0, 1, StageAfter::Nothing},
    {plat::kBlendAlpha, 100, StageTint::Light, 0, 822, 16, 4, 0, 0, 1, StageAfter::Nothing},
    {plat::kBlendAdd, 255, StageTint::Greener, 0, 822, 24, 6, 0, 0, 1, StageAfter::Nothing},
    {plat::kBlendAdd, 32, StageTint::White, 0, 822, 16, 4, 0, 0, 1, StageAfter::Nothing},
};
constexpr int kStageX = 1440;
// The glow image the catalog re-tints to the guild's hue less this much.
constexpr int kTintedVersatile = 24;
constexpr int kStageHueShift = 30;

void TintStage(StageTint tint, const Colour& c) {
    switch (tint) {
    case StageTint::Half:
        Tint(c.Half());
        break;
    case StageTint::White:
        Tint(255, 255, 255);
        break;
    case StageTint::Black:
        Tint(0, 0, 0);
        break;
    case StageTint::Quarter:
        Tint(c.DividedBy(4));
        break;
    case StageTint::Light:
        Tint((c.r + 255) / 2, (c.g + 255) / 2 + 25, (c.b + 255) / 2);
        break;
    case StageTint::Greener:
        Tint(c.r, c.g + 50, c.b);
        break;
    }
}

// Rings seen at a slant and soft glows around the enemy, then three turning circles above it.
void DrawStage(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    for (const StageStep& step : kStage) {
        SetBlend(step.blend, step.param);
        TintStage(step.tint, c);
        const double angle = step.sign == 0 ? 0.0 : step.sign * Q(s, step.phase) / step.divisor;
        s.DrawTransformedImage(kStageX, step.y, step.scaleX, step.scaleY, angle, s.versatileImages[step.versatile]);
        switch (step.after) {
        case StageAfter::Nothing:
            break;
        case StageAfter::BeginWithHue:
            ResetDrawState();
            s.BeginScreenBlend();
            plat::FilterHsb(s.versatileImages[kTintedVersatile], true, c.hue - kStageHueShift, 0, 0);
            break;
        case StageAfter::EndAndBegin:
            s.EndScreenBlend();
            s.BeginScreenBlend();
            break;
        case StageAfter::End:
            s.EndScreenBlend();
            break;
        }
    }
    ResetDrawState();

    s.BeginScreenBlend();
    SetBlend(plat::kBlendAdd, 128);
    Tint(255, 255, 255);
    const double q = Q(s, 1440) * 0.25;
    const int circle = Image(s, IMG_ACS_CIRCLE);
    s.DrawRotatedImage(1440, 440, 0.75, 0.66 - q, circle, 1, 0, 1);
    s.DrawRotatedImage(1440, 380, 1.0, q, circle, 1, 0, 1);
    s.DrawRotatedImage(1440, 290, 1.33, -q, circle, 1, 0, 1);
    s.EndScreenBlend();
}

// The darkening, the rising glow and the half-tone sides behind both preview screens.
void DrawBackdrop(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int t0 = town.stageTimer;
    s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, Ramp(17, t0, 170));
    ResetDrawState();
    SetBlend(plat::kBlendAdd, Ramp(12, t0, 128));
    Tint(c);
    s.DrawImageStretched(0, 540, 1920, 1080, Image(s, IMG_GRADATION_W_UP), 1, 0);
    SetBlend(plat::kBlendAdd, Ramp(85, t0, 85));
    s.DrawRotatedImage(1920, 540, 1.0, 0.0, Image(s, IMG_HALF_TONE_W2), 1, 0, 1);
    s.DrawRotatedImage(0, 540, 1.0, kHalfTurnAngle, Image(s, IMG_HALF_TONE_W2), 1, 0, 1);
    ResetDrawState();
}

// The enemy of slot 14 standing on its silhouette, and its stat window at x.
void DrawPreviewEnemy(CTown& town, const Colour& c, bool withSilhouette, int statX) {
    CUnit* unit = PreviewUnit(town);
    if (!unit) return;
    CBattle& battle = *town.battle;
    if (withSilhouette) battle.DrawEnemySilhouette(kPreviewSlot, 1.0, 1, 255, 480, 60);
    battle.DrawEnemySprite(kPreviewSlot, 1.0, 0, 480, 60, plat::kBlendAlpha, 255, 255, 255, 255, 1);
    unit->animCounter = AddSaturate(unit->animCounter, 1);
    ResetDrawState();
    battle.DrawUnitStatWindow(statX, 0, kPreviewSlot, c.r, c.g, c.b, 255);
    ResetDrawState();
}

// "<level label> <level>" of a unit into a buffer.
void LevelText(const CTown& town, const CUnit& unit, TextBuffer<256>& out) {
    out.Append(Line(town.party ? town.party->text : town.text, kPartyLineLevel)).Append(u" ").AppendInt(unit.level);
}

// Level label, level, name and tag line right-aligned at the top right, and the kind's kill count below them.
void DrawCatalogHeader(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const CUnit* unit = PreviewUnit(town);
    if (!unit) return;
    CBattle& battle = *town.battle;
    const bool english = s.language == LANG_ENGLISH;
    const int levelFont = english ? FONT_AA_26 : FONT_AA_36;
    const int nameFont = english ? FONT_AA_36 : FONT_AA_54;
    TextBuffer<256> level;
    LevelText(town, *unit, level);
    const std::u16string_view name = NameOf(*unit);
    const int hw = Width(s, levelFont, level.View()) + (english ? 28 : 20) + Width(s, nameFont, name);
    const std::u16string_view label = Line(town.party ? town.party->text : town.text, kPartyLineLevel);
    const int a =
        s.DrawGlowText(1910 - hw, english ? 14 : 22, kWhite, c.r, c.g, c.b, 128, 255, 64, Font(s, levelFont), label);
    s.DrawGlowNumber(1910 - hw + a + 12, english ? 16 : 26, kWhite, c.r, c.g, c.b, 128, 255, 64, Font(s, levelFont),
                     unit->level);
    Glow(s, 1906 - Width(s, nameFont, name), 4, c, 128, 255, 64, nameFont, name);

    if (english) {
        // Measured off screen first: a long line is drawn again in a smaller font.
        const int left =
            battle.DrawUnitTagLineRight(1912, -108, hw, kPreviewSlot, c.r, c.g, c.b, 255, CBattle::TAG_LINE_RIGHT);
        const int extent = 1912 - left;
        if (extent <= kTagCutMedium)
            battle.DrawUnitTagLineRight(1912, 41, hw, kPreviewSlot, c.r, c.g, c.b, 255, CBattle::TAG_LINE_RIGHT);
        else
            battle.DrawUnitTagLine(1912, 41, hw, kPreviewSlot, c.r, c.g, c.b,
                                   Font(s, extent <= kTagCutSmall ? FONT_AA_20 : FONT_AA_14));
    } else {
        battle.DrawUnitTagLineRight(1912, 59, hw, kPreviewSlot, c.r, c.g, c.b, 255, CBattle::TAG_LINE_RIGHT);
    }
    ResetDrawState();

    const int kind = unit->unitId;
    constexpr int kKinds = static_cast<int>(sizeof(CParty::killCounts) / sizeof(CParty::killCounts[0]));
    const int kills = town.party && kind >= 0 && kind < kKinds ? town.party->killCounts[kind] : 0;
    TextBuffer<256> count;
    count.Append(Line(town.text, kLineKillCount)).Append(u"  ").AppendInt(kills);
    Glow(s, 1908 - Width(s, FONT_AA_26, count.View()), 95, c, 128, 255, 64, FONT_AA_26, count.View());
}

// Text turned to read upward, starting where it must to end near (x, y).
void DrawUpward(CGameSystem& s, int x, int y, std::u16string_view text, uint32_t colour, int font) {
    plat::DrawStringRotated(x, y, kUpward, text, colour, Font(s, font));
}

// The four category bands growing down one after another, the chosen one opaque, each with its label.
void DrawCatalogTabs(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int t0 = town.stageTimer;
    for (int i = 0; i < kCatalogTabs; ++i) {
        const int x = 90 + 44 * i;
        SetBlend(plat::kBlendAdd, 128);
        Tint(c);
        s.DrawSlantedBand(x, 0, 40, CGameSystem::Tween(1188, 8, TWEEN_EASE_IN, 4.0, t0 - 2 * i), kSlant,
                          Image(s, IMG_BOX_WHITE), 0);
        ResetDrawState();
        const bool chosen = i == town.catalogTab;
        if (chosen)
            s.DrawSlantedBand(x, 0, 40, CGameSystem::Tween(1188, 6, TWEEN_EASE_IN, 2.0, town.subTimer), kSlant,
                              Image(s, IMG_BOX_WHITE), 0);
        const std::u16string_view label = Line(town.text, kLineTabs + i);
        int px = x, py = 16;
        CGameSystem::MovePolar(px, py, Width(s, FONT_EDGE_26, label), kSlant);
        DrawUpward(s, px, py, label, chosen ? c.Light().Value() : kWhite, FONT_EDGE_26);
    }
}

// The pen of a slanted list panel: rows run along the slant, each starting further left while the panel opens.
struct PanelPen {
    int x = 0, y = 0;
};

// The translucent slanted panel with its two shaded edges; returns the pen at the first row.
PanelPen DrawSlantedPanel(CGameSystem& s, int x, int y, int length, int openFrame, const Colour& c) {
    const int h = Ease(1188, 20, 3.0, openFrame);
    SetBlend(plat::kBlendAlpha, 128);
    Tint(c);
    s.DrawSlantedBand(x, 0, length, h, kSlant, Image(s, IMG_BOX_WHITE), 0);
    SetBlend(plat::kBlendAlpha, 100);
    Tint(0, 0, 0);
    s.DrawSlantedBand(x - 4, 0, 4, h, kSlant, Image(s, IMG_GRADATION_W_LEFT), 1);
    s.DrawSlantedBand(x + length, 0, 12, h, kSlant, Image(s, IMG_GRADATION_W_RIGHT), 1);
    ResetDrawState();
    PanelPen pen{x + 20, 0};
    CGameSystem::MovePolar(pen.x, pen.y, y, kSlant);
    return pen;
}

void SlideRowIn(PanelPen& pen, int openFrame, int row) {
    pen.x += Ease(320, 8, 3.0, openFrame - row) - 320;
}

void NextRow(PanelPen& pen) {
    CGameSystem::MovePolar(pen.x, pen.y, 39, kSlant);
}

// The dark band of a row and, on the cursor row, the sweep that restarts every second.
void DrawRowBase(CGameSystem& s, const PanelPen& pen, int rowLength, int openFrame, int row, bool cursorRow,
                 const Colour& c) {
    SetBlend(plat::kBlendAlpha, Ramp(17, int64_t{openFrame} - row, 170));
    Tint(0, 0, 0);
    s.DrawSlantedBand(pen.x, pen.y, rowLength, 36, kSlant, Image(s, IMG_BOX_WHITE), 0);
    ResetDrawState();
    if (!cursorRow) return;
    SetBlend(plat::kBlendAdd, 240 - 4 * s.frameInSecond);
    Tint(c);
    s.DrawSlantedBand(pen.x, pen.y, CGameSystem::Tween(rowLength, 60, TWEEN_EASE_OUT, 4.0, s.frameInSecond), 36, kSlant,
                      Image(s, IMG_GRADATION_W_RIGHT), 0);
    ResetDrawState();
}

// The box that shrinks onto the cursor row after each move and rests a little larger than the row.
void DrawClosingBox(CGameSystem& s, const PanelPen& pen, int rowLength, int cursorFrame, const Colour& c) {
    auto e = [&](int target) { return Ease(target, 8, 3.0, cursorFrame); };
    SetBlend(plat::kBlendAdd, 100);
    Tint(c);
    s.DrawSlantedBand(pen.x - 730 + e(720), pen.y - 16 + e(12), rowLength + 1460 - e(1440), 36 + 32 - e(24), kSlant,
                      Image(s, IMG_BOX_WHITE), 0);
    ResetDrawState();
}

// The catalog: backdrop, stage, preview, header, tabs and list.
void DrawCatalog(CTown& town, const Colour& c) {
    DrawBackdrop(town, c);
    DrawStage(town, c);
    DrawPreviewEnemy(town, c, true, 896);
    DrawCatalogHeader(town, c);
    DrawCatalogTabs(town, c);
    town.DrawCatalogList(280, 64, 600, town.listCursor, town.subTimer2, town.stageTimer, c.r, c.g, c.b);
}

// The boss header at the bottom right and, in red above it, the level cap of the chosen row.
void DrawBossHeader(CTown& town, const Colour& c, int capLevel) {
    CGameSystem& s = *town.system;
    const CUnit* unit = PreviewUnit(town);
    if (unit) {
        TextBuffer<256> level;
        LevelText(town, *unit, level);
        const std::u16string_view name = NameOf(*unit);
        const int hw = Width(s, FONT_AA_54, level.View()) + 20 + Width(s, FONT_AA_88, name);
        const std::u16string_view label = Line(town.party ? town.party->text : town.text, kPartyLineLevel);
        const int a = s.DrawGlowText(1910 - hw, 986, kWhite, c.r, c.g, c.b, 128, 255, 64, Font(s, FONT_AA_54), label);
        s.DrawGlowNumber(1910 - hw + a + 12, 986, kWhite, c.r, c.g, c.b, 128, 255, 64, Font(s, FONT_AA_54),
                         unit->level);
        Glow(s, 1906 - Width(s, FONT_AA_88, name), 952, c, 128, 255, 64, FONT_AA_88, name);
        town.battle->DrawUnitTagLineRight(1912, 1040, hw, kPreviewSlot, c.r, c.g, c.b, 255, CBattle::TAG_LINE_RIGHT);
        ResetDrawState();
    }
    TextBuffer<256> cap;
    cap.Append(Line(town.text, kLineLevel)).Append(u" : ").AppendInt(capLevel);
    SetBlend(plat::kBlendAlpha, 255);
    Tint(255, 0, 0);
    DrawRightAligned(s, 1910, 916, cap.View(), kWhite, FONT_AA_36);
    ResetDrawState();
}

// The level-cap question: the darkened screen, the band of the highlighted choice with its description, the
// banner, the cooldown warning and the row's level shown large.
void DrawCapChoice(CTown& town, const Colour& c, int capLevel) {
    CGameSystem& s = *town.system;
    const int t = s.secondaryFrameCounter;
    const int k = std::clamp(s.choiceCursor, 0, kCapChoices - 1);
    const std::u16string_view description = Line(town.text, kLineCapDescriptions + k);
    s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, Ramp(17, t, 170));
    SetBlend(plat::kBlendAdd, Ramp(25, t, 255));
    Tint(255, 255, 255);
    plat::DrawBox(0, 621 + 36 * k, 1920, 657 + 36 * k, plat::GetColour(2 * c.r, 2 * c.g, 2 * c.b), true);
    Tint(c);
    s.DrawImageStretched(0, 661 + 36 * k, 1920, 669 + 36 * k + 29 * CGameSystem::CountTextLines(description),
                         Image(s, IMG_GRADATION_W_RIGHT), 1, 0);
    ResetDrawState();
    s.DrawBanner(180, 540, t, c.r, c.g, c.b, 255, Line(town.text, kLineCapBanner));
    ResetDrawState();
    if (town.rematchCooldown > 0)
        s.DrawTextLines(378, 553, plat::GetColour(255, 50, 50), 1, Font(s, FONT_EDGE_26),
                        Line(town.text, kLineCooldownWarning));
    s.DrawChoiceMenu(621, kCapChoices, c.r, c.g, c.b,
                     {town.text.Get(kLineCapChoices).c_str(), town.text.Get(kLineCapChoices + 1).c_str(),
                      town.text.Get(kLineCapChoices + 2).c_str(), town.text.Get(kLineCapChoices + 3).c_str()});
    ResetDrawState();
    s.DrawTextLinesCounted(8, 665 + 36 * k, c.Light().Value(), 3, Font(s, FONT_EDGE_26), description);
    const std::u16string_view label = Line(town.text, kLineLevel);
    s.DrawGlowText(268, 405, kWhite, 0, 170, 255, 255, 255, 64, Font(s, FONT_AA_54), label);
    s.DrawGlowNumber(288 + Width(s, FONT_AA_54, label), 379, kWhite, 0, 170, 255, 255, 255, 128, Font(s, FONT_AA_88),
                     capLevel);
    ResetDrawState();
}

// The rematches: backdrop, preview, list, boss header, and the cap choice with the battle-start transition.
void DrawRematches(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    DrawBackdrop(town, c);
    const CUnit* unit = PreviewUnit(town);
    DrawPreviewEnemy(town, c, unit && unit->unitClass == UNIT_CLASS_NORMAL, 936);
    SetBlend(plat::kBlendAlpha, 128);
    Tint(c.Half());
    s.DrawImageStretched(0, 864, 1920, 1080, Image(s, IMG_GRADATION_W_UP), 1, 0);
    ResetDrawState();
    town.DrawRematchList(280, 20, town.listCursor, town.subTimer2, town.stageTimer, c.r, c.g, c.b);

    const int row = town.listCursor + town.listScroll;
    const int capLevel = row >= 0 && row < GUILD_LIST_SIZE ? town.listLevels[row] : 0;
    DrawBossHeader(town, c, capLevel);
    if (town.guildState == kStateCapChoice || town.guildState == kStateRematchStart) DrawCapChoice(town, c, capLevel);
    if (town.guildState == kStateRematchStart && town.dungeon) {
        town.dungeon->DrawBattleIntro(s.frameCounter, c.r, c.g, c.b, c.hue, 0);
        ResetDrawState();
    }
}

} // namespace guild_catalog_screens

void CTown::DrawCatalogScreen() {
    using namespace guild_catalog_screens;
    if (!system) return;
    DrawCatalog(*this, FacilityColour(*this, facility));
    ResetDrawState();
}

void CTown::DrawRematchScreens() {
    using namespace guild_catalog_screens;
    if (!system) return;
    DrawRematches(*this, FacilityColour(*this, facility));
    ResetDrawState();
}

void CTown::DrawCatalogList(int x, int y, int length, int cursor, int cursorFrame, int openFrame, int r, int g, int b) {
    using namespace guild_catalog_screens;
    if (!system) return;
    CGameSystem& s = *system;
    const Colour c{r, g, b, 0};
    PanelPen pen = DrawSlantedPanel(s, x, y, length, openFrame, c);
    if (listLast < 0) {
        DrawUpward(s, 340, 680, Line(text, kLineNoKills), kWhite, FONT_EDGE_88);
        ResetDrawState();
        return;
    }
    const int rowLength = length - 40;
    // Entries past listLast are never read: the list is only filled up to it.
    const int last = std::min(listLast, GUILD_LIST_SIZE - 1);
    for (int i = 0; i < kCatalogRows; ++i) {
        SlideRowIn(pen, openFrame, i);
        const int64_t entry = int64_t{cursor} - kCatalogMiddle + i;
        if (entry >= 0 && entry <= last && listItems[entry] > 0) {
            const bool cursorRow = i == kCatalogMiddle;
            DrawRowBase(s, pen, rowLength, openFrame, i, cursorRow, c);
            plat::DrawString(pen.x, pen.y + 3, EnemyName(*this, listItems[entry]), kWhite, s.fonts[FONT_EDGE_26]);
            if (cursorRow) DrawClosingBox(s, pen, rowLength, cursorFrame, c);
        }
        NextRow(pen);
    }
    ResetDrawState();
}

void CTown::DrawRematchList(int x, int y, int cursor, int cursorFrame, int openFrame, int r, int g, int b) {
    using namespace guild_catalog_screens;
    if (!system) return;
    CGameSystem& s = *system;
    const Colour c{r, g, b, 0};
    PanelPen pen = DrawSlantedPanel(s, x, y, kRematchPanelLength, openFrame, c);

    const double slantX = std::cos(kSlantRadians), slantY = std::sin(kSlantRadians);
    const std::u16string_view title = Line(text, kLineRematchTitle);
    const int tw = Width(s, FONT_AA_88, title);
    DrawUpward(s, x - 120 + static_cast<int>(tw * slantX), static_cast<int>(tw * slantY) + 16, title, kWhite,
               FONT_AA_88);
    TextBuffer<256> status;
    uint32_t statusColour = plat::GetColour(2 * r, 2 * g, 2 * b);
    if (rematchCooldown > 0) {
        status.Append(Line(text, kLineRematchWaiting)).Append(u" ").AppendInt(rematchCooldown);
        statusColour = plat::GetColour(128, 128, 128);
    } else {
        status.Append(Line(text, kLineRematchReady));
    }
    const int sw = Width(s, FONT_EDGE_26, status.View());
    DrawUpward(s, x - 40 + static_cast<int>(sw * slantX), static_cast<int>(sw * slantY) + 16, status.View(),
               statusColour, FONT_EDGE_26);

    const int rowLength = kRematchPanelLength - 40;
    const std::u16string_view locked = Line(party ? party->text : text, kPartyLineLocked);
    const std::u16string_view numberLabel = Line(party ? party->text : text, kPartyLineRowNumber);
    const int last = std::min(listLast, GUILD_LIST_SIZE - 1);
    for (int i = 0; i <= last; ++i) {
        SlideRowIn(pen, openFrame, i);
        const bool cursorRow = i == cursor;
        DrawRowBase(s, pen, rowLength, openFrame, i, cursorRow, c);
        if (listItems[i] == 0) Tint(128, 128, 128);
        TextBuffer<256> number;
        number.Append(numberLabel).Append(u" ").AppendInt(i + 1);
        plat::DrawString(pen.x, pen.y + 15, number.View(), kWhite, s.fonts[FONT_EDGE_14]);
        plat::DrawString(pen.x + 56, pen.y + 3, listItems[i] <= 0 ? locked : EnemyName(*this, listKinds[i]), kWhite,
                         s.fonts[FONT_EDGE_26]);
        Tint(255, 255, 255);
        if (cursorRow) DrawClosingBox(s, pen, rowLength, cursorFrame, c);
        NextRow(pen);
    }
    ResetDrawState();
}
