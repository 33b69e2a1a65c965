// The command screen's pointing modes: aiming a spell or the attack, choosing the two slots of a swap, and inspecting
// the units on the field. Markers grow anew whenever their cursor moves; nothing here is kept between frames.
#include "battle/CBattle.h"

#include "battle/screen/CommandView.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cmath>
#include <cstdint>
#include <string_view>

using namespace commandview;
using namespace screendraw;

namespace {

// Battle.tsv and Party.tsv lines.
constexpr int kLineSpellTitle = 10;
constexpr int kLineAttackTitle = 20;
constexpr int kLineAttackSubtitle = 21;
constexpr int kLineSwapTitle = 60;
constexpr int kLineSwapSubtitle = 61;
constexpr int kLineDescriptionHeading = 280;
constexpr int kLineDescriptionNote = 281;
constexpr int kPartyLineLevel = 40;

// An enemy's long description is shown from this many characters on.
constexpr size_t kLongDescription = 20;

// The reserve cards slide in over 12 frames of the swap and out from frame 10 of its run.
constexpr int kCardsSlideIn = 12;
constexpr int kCardsSlideOut = 10;
constexpr int kSwapFlashFrames = 15;

// The focus sparks besides the first burst: more on the very first frame, a drift every other frame and a rising
// streak every fifth.
constexpr SparkRow kFocusBurstFirst{3, 0, 0, false, 2000, 2000, 10, 115, true, 0, true, 2000, 100, 10, 115, 1200};
constexpr SparkRow kFocusDrift{1, 100, 100, false, 100, 100, 10, 115, true, 0, true, 400, 100, 10, 115, 1200};
constexpr SparkRow kFocusRise{1, 60, 100, false, 10000, 1000, 15, 115, false, -9000, false, 1000, 100, 5, 105, 1500};

void DrawCaption(CBattle& battle, int titleLine, std::u16string_view subtitle) {
    battle.DrawCaption(1912, 4, 255, 255, 255, 255, Line(battle.texts, titleLine), subtitle);
}

void DrawPartyBar(CBattle& battle) {
    const Rgb tint = Tint(battle);
    if (battle.party) battle.party->DrawPartyBar(940, tint.r, tint.g, tint.b, 255, 1);
    ResetDrawState();
}

void DrawMarker(CBattle& battle, double scale, int slot, int frames, Rgb colour, int alpha) {
    battle.system->DrawSlotMarker(0, 0, scale, slot, frames, colour.r, colour.g, colour.b, alpha, 1);
    ResetDrawState();
}

// The unit's level and name over a dark band, its tag line, buffs with their texts, portrait frame and stats.
void DrawInspectHeader(CBattle& battle, int slot, const CUnit& unit) {
    CGameSystem& s = *battle.system;
    const Rgb tint = Tint(battle);
    const int f54 = s.fonts[FONT_AA_54], f88 = s.fonts[FONT_AA_88];
    const std::u16string_view levelLabel = Line(PartyText(battle), kPartyLineLevel);
    const std::u16string_view name = TextOrEmpty(unit.fullName);
    TextBuffer<> level;
    level.Append(levelLabel).Append(u" ").AppendInt(unit.level);
    const int width =
        SaturateInt(int64_t{plat::GetStringWidth(level.View(), f54)} + plat::GetStringWidth(name, f88) + 20);

    Set(plat::kBlendAlpha, 170, kBlackRgb);
    s.DrawSlantedBand(484, 16, width, 80, kSlant, s.systemImages[IMG_GRADATION_W_UP], 0);
    ResetDrawState();
    const int w1 = s.DrawGlowText(470, 36, kWhite, tint.r, tint.g, tint.b, 128, 255, 64, f54, levelLabel);
    const int x2 = AddSaturate(470, int64_t{w1} + 8);
    const int w2 = s.DrawGlowNumber(x2, 40, kWhite, tint.r, tint.g, tint.b, 128, 255, 64, f54, unit.level);
    s.DrawGlowText(AddSaturate(x2, int64_t{w2} + 4), 2, kWhite, tint.r, tint.g, tint.b, 128, 255, 64, f88, name);
    ResetDrawState();

    battle.DrawUnitTagLineRight(464, 91, width, slot, tint.r, tint.g, tint.b, 255, CBattle::TAG_LINE_LEFT);
    ResetDrawState();
    battle.DrawBuffList(452, 132, slot, 1);
    ResetDrawState();
    battle.DrawUnitFrame(48, 0, slot);
    ResetDrawState();
    battle.DrawUnitStatWindow(216, 0, slot, tint.r, tint.g, tint.b, 255);
    ResetDrawState();
}

// An enemy's long description at the foot of the screen, raised by its own height along the slant.
void DrawLongDescription(CBattle& battle, const CUnit& unit) {
    CGameSystem& s = *battle.system;
    if (s.hideEnemyDetails != 0 || unit.unitId < ENEMY_ID_FIRST) return;
    // The length counts the text as stored, the carriage return a CRLF table keeps before its line feed included;
    // only the drawing stops at it.
    const std::u16string_view stored = battle.texts.Get(AddSaturate(BATTLE_TEXT_ENEMY_DESC, unit.unitId));
    if (stored.substr(0, stored.find(u'\0')).size() < kLongDescription) return;
    const std::u16string_view text = TextOf(stored);
    const Rgb tint = Tint(battle);
    const int f20 = s.fonts[FONT_EDGE_20];
    const int h = s.TextLinesHeight(f20, 1, text);
    const int x0 = 240 + TruncSaturate(h * std::cos(285 * kDegree)) - 20;
    const int alpha = battle.commandMode == kModeInspect ? 255 : 25;

    s.DrawGlowText(x0, Sub(1062 - 54, h), 0xFFFFFF, tint.r, tint.g, tint.b, 256, alpha, 64, s.fonts[FONT_AA_54],
                   Line(battle.texts, kLineDescriptionHeading));
    Set(plat::kBlendAlpha, alpha, kWhiteRgb);
    const std::u16string_view note = Line(battle.texts, kLineDescriptionNote);
    plat::DrawString(1916 - plat::GetStringWidth(note, f20), Sub(1056 - 18, h), note, tint.Colour(), f20);
    s.DrawSlantedBand(x0 - 8, Sub(1062, h), kW, AddSaturate(h, 28), kSlant, s.systemImages[IMG_GRADATION_W_RIGHT], 0);
    s.DrawSlantedTextLines(x0, Sub(1068, h), 0xFFFFFF, -6, 1, f20, text);
    ResetDrawState();
}

} // namespace

namespace commandview {

void SpawnSlotFocus(CBattle& battle, int slot, int n) {
    CGameSystem& s = *battle.system;
    const Rgb tint = Tint(battle);
    const int sx = CGameSystem::SlotScreenX(slot), sy = CGameSystem::SlotScreenY(slot);
    if (n < 2) SpawnSparks(s, sx, sy, tint, kFocusBurst);
    if (n < 1) SpawnSparks(s, sx, sy, tint, kFocusBurstFirst);
    if (s.frameCounter % 2 == 0) SpawnSparks(s, sx, sy, tint, kFocusDrift);
    if (s.frameCounter % 5 == 0) SpawnSparks(s, sx, sy, tint, kFocusRise);
}

void DrawTargetChoice(CBattle& battle) {
    const Rgb tint = Tint(battle);
    const int t = battle.targetCursor, g = battle.targetTimer;
    // The enemies stand in front of the foreground and the ambient particles while they are aimed at (the floor is
    // drawn with the background).
    battle.DrawForeground();
    battle.DrawAmbientParticles();
    ResetDrawState();
    for (int slot : kSpriteOrder)
        battle.DrawEnemySprite(slot, 1.0, 1, 0, 0, plat::kBlendNone, 255, 255, 255, 255, 1);
    ResetDrawState();
    DrawPartyBar(battle);
    if (IsEnemySlot(t)) battle.DrawTargetHighlight(t);
    ResetDrawState();
    DrawMarker(battle, 1.0, t, g, tint, 255);
    // Every other slot the spell reaches gets a fully grown white marker.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (battle.targetFlags[slot] > 0 && slot != t) DrawMarker(battle, 1.0, slot, 255, kWhiteRgb, 170);
    DrawEnemyPlates(battle);
    battle.DrawElementEffectiveness(1, 1);
    if (battle.commandMode == kModeSpellTarget) {
        DrawCaption(battle, kLineSpellTitle, battle.currentSpell ? battle.currentSpell->Name() : std::u16string_view());
    } else {
        DrawCaption(battle, kLineAttackTitle, Line(battle.texts, kLineAttackSubtitle));
    }
    battle.DrawUnitFrame(48, 0, t);
    ResetDrawState();
    battle.DrawBuffList(212, 8, t, 0);
    ResetDrawState();
    SpawnSlotFocus(battle, t, g);
}

void DrawSwap(CBattle& battle) {
    CGameSystem& s = *battle.system;
    const Rgb tint = Tint(battle);
    const int mode = battle.commandMode;
    const int a = battle.listCursor, b = battle.targetCursor, u = battle.listFrames, w = battle.swapFrames;
    DrawEnemyLayer(battle);
    DrawEnemyPlates(battle);
    plat::SetDrawBright(255, 255, 255);
    s.FillBox(0, 0, kW, kH, 0, plat::kBlendAlpha, 170);

    int style = 1, frames = u;
    if (mode == kModeSwapFirst && u < kCardsSlideIn) {
        style = 0;
    } else if (mode == kModeSwapRunning && w >= kCardsSlideOut) {
        style = 2;
        frames = w - kCardsSlideOut;
    }
    if (battle.party) battle.party->DrawBackRowCards(660, 0, tint.r, tint.g, tint.b, style, frames, 1);
    ResetDrawState();

    if (mode != kModeSwapRunning) {
        const int shown = mode == kModeSwapFirst ? a : b;
        battle.DrawUnitFrame(48, 0, shown);
        ResetDrawState();
        battle.DrawBuffList(488, 8, shown, 0);
        ResetDrawState();
        battle.DrawUnitStatWindow(216, 0, shown, tint.r, tint.g, tint.b, 255);
        ResetDrawState();
    }
    DrawPartyBar(battle);
    if (mode != kModeSwapRunning) DrawMarker(battle, 1.0, a, battle.listTimer, tint, 255);
    // The second slot's marker is larger and in the complementary colour, so both show on the same slot.
    if (mode == kModeSwapSecond)
        DrawMarker(battle, 1.1, b, battle.targetTimer, {255 - tint.r, 255 - tint.g, 255 - tint.b}, 255);
    if (mode == kModeSwapRunning && w < kSwapFlashFrames) {
        Set(plat::kBlendAdd, int64_t{20} * w, kWhiteRgb);
        const double scale = 1.2 + CGameSystem::TweenReal(0.5, kSwapFlashFrames, TWEEN_EASE_OUT, 2.5, w);
        for (int slot : {a, b})
            s.DrawRotatedImage(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot), scale, 0,
                               s.systemImages[IMG_RECT_ORNAMENT2], 1, 0, 0);
        ResetDrawState();
    }
    DrawCaption(battle, kLineSwapTitle, Line(battle.texts, kLineSwapSubtitle));
}

void DrawInspect(CBattle& battle) {
    CGameSystem& s = *battle.system;
    const int a = battle.listCursor, i = battle.listTimer;
    const CUnit* unit = UnitAt(battle, a);
    DrawEnemyLayer(battle);
    if (IsEnemySlot(a)) battle.DrawTargetHighlight(a);
    ResetDrawState();
    battle.DrawAmbientParticles();
    ResetDrawState();
    if (unit && a >= 0 && a < SLOT_RESERVE_FIRST) {
        // Each front slot breathes 150 frames apart from the next.
        const int breath = static_cast<int>((int64_t{s.AnimPhase(240)} + 150 * a) % 240);
        DrawLargePortrait(battle, unit->unitId, i, battle.stepFrames, breath);
    }
    DrawPartyBar(battle);
    if (unit) {
        Set(plat::kBlendAlpha, 220, kBlackRgb);
        s.DrawImageStretched(0, 0, 633, kH, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        ResetDrawState();
    }
    DrawMarker(battle, 1.0, a, i, Tint(battle), 255);
    DrawEnemyPlates(battle);
    SpawnSlotFocus(battle, a, i);
    if (!unit) return;
    DrawInspectHeader(battle, a, *unit);
    DrawLongDescription(battle, *unit);
}

} // namespace commandview
