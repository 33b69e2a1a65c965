// The command screen: the frame every command mode shares, the command bar with its seven slanted entries, the
// actor's portrait and name plate, the spell list, and the give-up question. Everything follows from the cursors and
// frame counters the command input leaves, so any frame can be redrawn on its own.
#include "battle/CBattle.h"

#include "battle/screen/CommandView.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace commandview;
using namespace screendraw;

namespace {

constexpr int kEntryCount = 7;

// Battle.tsv and Party.tsv lines.
constexpr int kLineTurn = 100;
constexpr int kLineBarTitle = 101;
constexpr int kLineBarSubtitle = 102;
constexpr int kLineCooldown = 190;
constexpr int kLineShortOfMp = 191;
constexpr int kLineBlocked = 192;
constexpr int kLineGiveUpYes = 255;
constexpr int kLineGiveUpNo = 256;
constexpr int kLineGiveUpAsk = 257;
constexpr int kLineGiveUpConfirmRandom = 258;
constexpr int kLineGiveUpConfirmEvent = 259;
constexpr int kPartyLineMp = 11;
constexpr int kPartyLineLevel = 40;
constexpr int kPartyLineGiveUpFirst = 100;
constexpr int kPartyLineGiveUpSecond = 101;

// Element icons of the spell list: digit d shows icon d + 9; no element shows icon 18.
constexpr int kIconDigitOffset = 9;
// Digits 1 to 8 reach icons 10 to 17 through the offset; a digit 9 would land on this same icon.
constexpr int kIconNoElement = 18;

// The sparks around the selected command's icon.
constexpr SparkRow kIconDrift{1, 6000, 1, false, 100, 100, 10, 115, true, 0, true, 400, 100, 10, 115, 1200};
// The values are matched by position with SparkRow's fields, so a reordering there silently
// changes these rows. SpawnSparks shows how each field is read.
constexpr SparkRow kIconStreak{1, 6000, 1, true, 10000, 1000, 5, 105, false, 0, false, 1000, 100, 5, 105, 3000};

// The point d pixels down the column's slant from (x0, y0).
struct Point {
    int x, y;
};
// MovePolar moves the coordinates it is given in place; taking them by value leaves the caller's
// own start point untouched.
Point Slant(int x0, int y0, int d) {
    CGameSystem::MovePolar(x0, y0, d, kSlant);
    return {x0, y0};
}

// Where command entry i stands: the entries after the selected one step aside to make room for it.
Point EntryAnchor(int i, int selected) {
    // With entry 2 selected, entry 1 stands 295 down the slant, entry 2 at 370 and entry 3 at 469:
    // the usual step of 75 becomes 99 right after the selection. Passing the same index twice
    // gives the selected entry's own place, since it never steps aside for itself.
    return Slant(300, 0, 220 + 75 * i + (i > selected ? 24 : 0));
}

// Gives null for a slot out of range as well as for an empty one, so callers test the result once.
// The unit stays owned by the battle.
const CUnit* Actor(const CBattle& battle) {
    if (battle.actorSlot < 0 || battle.actorSlot >= UNIT_SLOT_COUNT) return nullptr;
    return battle.units[battle.actorSlot].get();
}

// Lives for a single Draw: tint and frame counters are copied at construction, so the layers of
// one frame agree with each other. The constructor dereferences battle.system, so the caller must
// have ruled out null, as DrawCommand does.
class CommandBar {
public:
    explicit CommandBar(CBattle& battle)
        : b_(battle), s_(*battle.system), tint_(Tint(battle)), f_(battle.stepFrames), m_(battle.menuTimer),
          english_(s_.language == LANG_ENGLISH) {}

    // Paints from back to front, so the order of the calls decides what covers what. Without an
    // actor the portrait and the name plate are left out and the rest is still drawn. The spell
    // list comes last because it lies over the finished bar screen.
    void Draw() {
        DrawEnemyLayer(b_);
        DrawEnemyPlates(b_);
        Darken();
        PortraitBackdrop();
        b_.DrawAmbientParticles();
        ResetDrawState();
        b_.DrawUnitFrame(48, 0, b_.actorSlot);
        ResetDrawState();
        ColumnBackdrop();
        // The selected entry's bar is painted twice across the full width: here behind the
        // portrait at full strength, and again in SelectedEntry over it at 170. Moving this call
        // after the portrait would wash the portrait out.
        SelectionGlow();
        const CUnit* actor = Actor(b_);
        if (actor) DrawLargePortrait(b_, actor->unitId, f_, f_, s_.AnimPhase(240));
        b_.DrawStatList(1180, 556, b_.actorSlot, tint_.r, tint_.g, tint_.b);
        ResetDrawState();
        b_.DrawCaption(1912, 4, 255, 255, 255, 255, Line(b_.texts, kLineBarTitle), Line(b_.texts, kLineBarSubtitle));
        b_.DrawBuffList(728, 8, b_.actorSlot, 0);
        ResetDrawState();
        Entries();
        if (b_.party) b_.party->DrawPartyBar(940, tint_.r, tint_.g, tint_.b, 255, 1);
        ResetDrawState();
        if (actor) NamePlate(*actor);
        if (b_.commandMode == kModeSpellList) SpellList();
        ResetDrawState();
    }

private:
    int Image(int index) const { return s_.systemImages[index]; }
    bool ValidEntry(int i) const { return i >= 0 && i < kEntryCount; }

    // Three full-screen fades run side by side from f_ = 0. The black box reaches its cap of 128
    // at frame 11 (12 * 11 = 132), the multiplied gradient its 255 also at frame 11, and the added
    // one its 200 at frame 10. The products are widened to 64 bits before the cap, so a
    // long-running counter cannot overflow them.
    void Darken() {
        plat::SetDrawBright(255, 255, 255);
        s_.FillBox(0, 0, kW, kH, 0, plat::kBlendAlpha, Param(std::min<int64_t>(int64_t{12} * f_, 128)));
        Set(plat::kBlendMul, std::min<int64_t>(int64_t{25} * f_, 255), Divided(tint_, 2));
        s_.DrawImageStretched(0, 0, kW, kH, Image(IMG_GRADATION_W_DOWN), 1, 0);
        Set(plat::kBlendAdd, std::min<int64_t>(int64_t{20} * f_, 200), tint_);
        s_.DrawImageStretched(0, 0, kW, kH, Image(IMG_GRADATION_W_UP), 1, 0);
        ResetDrawState();
    }

    void PortraitBackdrop() {
        const int box = Image(IMG_BOX_WHITE);
        Set(plat::kBlendMul, 200, Divided(tint_, 4));
        // This band trails the frame counter by 4 and the narrower one beside it by 2, so the two
        // grow in one after the other.
        s_.DrawSlantedBand(1344, 0, 960, CGameSystem::Tween(1188, 12, TWEEN_EASE_OUT, 2, Sub(f_, 4)), kSlant, box, 1);
        // Still once it has grown in: its layer is kept.
        const int bandLength = CGameSystem::Tween(1188, 12, TWEEN_EASE_OUT, 2, Sub(f_, 2));
        const Rgb bandTint = Divided(tint_, 2);
        // The listed values act as the key of the kept layer: tint, length, screen shake and image
        // are what the band below depends on. Anything new that changes its look has to join them,
        // or an outdated layer would stay on screen. The band is drawn only when the call returns
        // true, while the end call runs either way.
        if (s_.BeginKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND, {bandTint.r, bandTint.g, bandTint.b, bandLength,
                                                               s_.shakeX, s_.shakeY, box, 0, 0, 0})) {
            Set(plat::kBlendAdd, 128, bandTint);
            s_.DrawSlantedBand(1152, 0, 192, bandLength, kSlant, box, 1);
        }
        s_.EndKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND);
        Set(plat::kBlendAlpha, std::min(f_, 12), tint_);
        s_.DrawImage(1352, 0, Image(IMG_HALF_TONE_W2), 1, 1);
        // Two circles turning in opposite senses, once in 1440 and once in 2880 frames.
        s_.BeginLayerBlend();
        // The divisors fit the periods: 1440 steps / 4 and 2880 steps / 8 both make 360 degrees,
        // so neither circle jumps when its phase wraps. Changing a period means changing its
        // divisor too.
        Set(plat::kBlendAdd, std::min<int64_t>(int64_t{8} * f_, 85), tint_);
        s_.DrawRotatedImage(1440, 432, 1.9, -s_.AnimPhaseReal(1440) * kDegree / 4, Image(IMG_ACS_CIRCLE), 1, 0, 1);
        Set(plat::kBlendAdd, std::min<int64_t>(int64_t{5} * f_, 50), tint_);
        s_.DrawRotatedImage(1440, 432, 3.2, s_.AnimPhaseReal(2880) * kDegree / 8, Image(IMG_ACS_CIRCLE), 1, 0, 1);
        s_.EndLayerBlend();
        ResetDrawState();
    }

    // The bands join edge to edge: the dark one spans 216 to 240, the tinted one 240 to 720, and
    // the black gradient starts at 720. The two outer ones grow in width at full length, the
    // tinted one grows in length at full width.
    void ColumnBackdrop() {
        const int box = Image(IMG_BOX_WHITE);
        Set(plat::kBlendAlpha, 255, Divided(tint_, 4));
        s_.DrawSlantedBand(216, 0, CGameSystem::Tween(24, 12, TWEEN_EASE_OUT, 4, f_), 1188, kSlant, box, 1);
        Set(plat::kBlendAlpha, 170, tint_);
        s_.DrawSlantedBand(240, 0, 480, CGameSystem::Tween(1188, 12, TWEEN_EASE_OUT, 2, f_), kSlant, box, 1);
        // Starts one pixel left of and below the point 270 pixels down the band's left edge.
        Set(plat::kBlendAlpha, 255, Divided(tint_, 4));
        s_.DrawSlantedBand(170, 261, 480, CGameSystem::Tween(864, 12, TWEEN_EASE_OUT, 4, f_), kSlant,
                           Image(IMG_GRADATION_W_UP), 1);
        Set(plat::kBlendAlpha, 50, Divided(tint_, 2));
        s_.DrawImage(-48, 0, Image(IMG_TRAPEZOID2_HALF_TONE), 1, 1);
        Set(plat::kBlendAlpha, 170, kBlackRgb);
        s_.DrawSlantedBand(720, 0, CGameSystem::Tween(12, 12, TWEEN_EASE_OUT, 4, f_), 1188, kSlant,
                           Image(IMG_GRADATION_W_RIGHT), 1);
        ResetDrawState();
    }

    // The sweep across the screen behind the selected entry: restarts every 60 frames and fades as it runs.
    void Sweep(int mode, int y) {
        // The strength falls from 240 at cycle 0 to 4 at cycle 59, so the restart happens when the
        // sweep is almost invisible. As the cycle comes from m_, moving the cursor restarts it at
        // once.
        const int cycle = m_ % 60;
        Set(mode, 240 - int64_t{4} * cycle, tint_);
        s_.DrawImageStretched(0, y + 5, CGameSystem::Tween(kW, 60, TWEEN_EASE_OUT, 4, cycle), y + 80,
                              Image(IMG_GRADATION_W_LEFT), 1, 1);
    }

    // Draws what belongs behind the portrait for the selected entry. A cursor outside the entries
    // draws nothing here, and Entries then shows all seven in their plain form.
    void SelectionGlow() {
        const int i = b_.menuCursor;
        if (!ValidEntry(i)) return;
        const Point p = EntryAnchor(i, i);
        Set(plat::kBlendAdd, 255, kWhiteRgb);
        s_.DrawRotatedImage(p.x - 32, p.y + 40, 0.66 * CGameSystem::TweenReal(1.0, 12, TWEEN_EASE_OUT, 4, m_),
                            s_.AnimPhaseReal(360) * kDegree, Image(IMG_RECT_ORNAMENT3), 1, 0, 1);
        s_.FillBox(0, p.y + 5, CGameSystem::Tween(kW, 10, TWEEN_EASE_OUT, 4, m_), p.y + 80, 0xFFFFFF, plat::kBlendAdd,
                   255);
        Sweep(plat::kBlendAlpha, p.y);
        Set(plat::kBlendAlpha, 170, kBlackRgb);
        s_.DrawImageStretched(0, p.y + 80, CGameSystem::Tween(kW, 10, TWEEN_EASE_OUT, 4, m_), p.y + 92,
                              Image(IMG_GRADATION_W_DOWN), 1, 1);
        // The bar image is used only by the layout that also shows subtitles; the English one
        // leaves it out.
        if (!english_) {
            Set(plat::kBlendAlpha, int64_t{30} * m_, kWhiteRgb);
            s_.DrawImage(p.x - 220, p.y + 53, b_.commandBarImage, 1, 1);
        }
        ResetDrawState();
    }

    void Entries() {
        for (int i = 0; i < kEntryCount; ++i) {
            const Point p = EntryAnchor(i, b_.menuCursor);
            if (i == b_.menuCursor) {
                SelectedEntry(i, p);
                IconSparks(p);
            } else {
                PlainEntry(i, p);
            }
        }
    }

    // Draws the highlighted form of entry i at p. The index goes straight into commandIcons, so
    // callers must pass 0 to 6. SpellList calls it a second time for entry 0, which is why
    // spawning particles is kept out of it.
    void SelectedEntry(int i, Point p) {
        plat::SetDrawBright(255, 255, 255);
        s_.FillBox(0, p.y + 5, CGameSystem::Tween(kW, 10, TWEEN_EASE_OUT, 4, m_), p.y + 80, 0xFFFFFF, plat::kBlendAlpha,
                   170);
        Sweep(plat::kBlendAdd, p.y);
        const int cx = p.x - 32, cy = p.y + 40;
        const int icon = b_.commandIcons[i];
        Set(plat::kBlendNone, 255, tint_);
        s_.DrawRotatedImage(cx, cy, 0.33, 0, Image(IMG_RECT_ORNAMENT5), 1, 0, 1);
        s_.DrawRotatedImage(cx, cy, 0.33, 0, Image(IMG_RECT_ORNAMENT2), 1, 0, 1);
        s_.DrawRotatedImage(cx, cy, 0.4, 0, icon, 1, 0, 1);
        // The icon swells for 60 frames and starts again.
        const int cycle = m_ % 60;
        // A second copy of the icon grows from 0.4 to about 0.75 (0.4 + 0.006 * 59) while fading
        // from 240 to 4, in step with the sweep. The steady copy beneath keeps the icon readable
        // throughout.
        Set(plat::kBlendAdd, 240 - int64_t{4} * cycle, tint_);
        s_.DrawRotatedImage(cx, cy, 0.4 + 0.006 * cycle, 0, icon, 1, 0, 1);
        ResetDrawState();

        const std::u16string_view name = Line(b_.texts, 10 * (i + 1));
        const std::u16string_view subtitle = Line(b_.texts, 10 * (i + 1) + 1);
        const std::u16string_view description = Line(b_.texts, 10 * (i + 1) + 2);
        const int f20 = s_.fonts[FONT_EDGE_20];
        if (english_) {
            const int f88 = s_.fonts[FONT_EDGE_88];
            plat::DrawString(p.x - 24, p.y - 7, name, kBlack, f88, kWhite);
            const int width = plat::GetStringWidth(name, f88);
            const int n = s_.CountWrappedLines(1228, f20, description);
            // Each further line lifts the start by 11 pixels, which keeps the block roughly
            // centred on the bar: one line starts at p.y + 32, three lines at p.y + 10. The name
            // begins at p.x - 24, so starting at p.x + width leaves a gap of 24 after it.
            s_.DrawWrappedText(AddSaturate(p.x, width), Sub(p.y + 32, int64_t{11} * (n - 1)), 1228, 1, kWhite, 4, f20,
                               description);
        } else {
            const int f54 = s_.fonts[FONT_EDGE_54];
            plat::DrawString(p.x, p.y, name, kBlack, f54, kWhite);
            plat::DrawString(p.x, p.y + 59, subtitle, kBlack, s_.fonts[FONT_EDGE_26], kWhite);
            const int width = plat::GetStringWidth(name, f54);
            const int n = CGameSystem::CountTextLines(description);
            // Here the text grows upwards by 20 pixels a line, from p.y + 34 for one line to p.y +
            // 14 for two, so its lower edge stays in place.
            s_.DrawTextLines(AddSaturate(p.x, int64_t{width} + 32), Sub(p.y + 54, int64_t{20} * n), kWhite, 1, f20,
                             description);
        }
    }

    // The burst fires on the first two frames after a cursor move, while the steady sparks follow
    // the global frame counter and keep their rhythm across moves. Particles are spawned as part
    // of drawing, so their number follows the number of Draw calls.
    void IconSparks(Point p) {
        const int cx = p.x - 32, cy = p.y + 40;
        if (m_ < 2) SpawnSparks(s_, cx, cy, tint_, kFocusBurst);
        if (s_.frameCounter % 5 == 0) {
            SpawnSparks(s_, cx, cy, tint_, kIconDrift);
            SpawnSparks(s_, cx, cy, tint_, kIconStreak);
        }
    }

    void PlainEntry(int i, Point p) {
        Set(plat::kBlendMul, 128, Divided(tint_, 4));
        s_.DrawSlantedBand(p.x - 40, p.y + 39, 450, 24, kSlant, Image(IMG_BOX_WHITE), 1);
        Set(plat::kBlendAlpha, 255, Divided(tint_, 2));
        s_.DrawRotatedImage(p.x - 24, p.y + 30, 0.28, 0, b_.commandIcons[i], 1, 0, 1);
        const std::u16string_view name = Line(b_.texts, 10 * (i + 1));
        const int f36 = s_.fonts[FONT_EDGE_36];
        // English has no subtitle here, so the name sits 14 pixels lower in the middle of the row;
        // the other layout puts the name at the top and the subtitle 39 below it.
        if (english_) {
            Set(plat::kBlendAlpha, 200, kWhiteRgb);
            plat::DrawString(p.x, p.y + 14, name, Light(tint_).Colour(), f36);
        } else {
            ResetDrawState();
            plat::DrawString(p.x, p.y, name, 0xFFFFFF, f36);
            plat::DrawString(p.x, p.y + 39, Line(b_.texts, 10 * (i + 1) + 1), Divided(tint_, 2).Colour(),
                             s_.fonts[FONT_EDGE_20]);
        }
        ResetDrawState();
    }

    // Everything is measured leftwards from x = 1904. A name 400 wide starts at 1504; a level text
    // 100 wide then starts at 1392 and ends at 1492, 12 pixels short of the name. The turn text
    // ends at the same place above it, so a longer name pushes both to the left.
    void NamePlate(const CUnit& actor) {
        s_.FillBox(0, 748, CGameSystem::Tween(kW, 12, TWEEN_EASE_OUT, 2, f_), 852, 0, plat::kBlendAlpha, 170);
        const int f88 = s_.fonts[FONT_AA_88];
        const std::u16string_view name = TextOrEmpty(actor.fullName);
        const int right = Sub(1904, plat::GetStringWidth(name, f88));
        s_.DrawGlowText(right, 756, kWhite, tint_.r, tint_.g, tint_.b, 256, 255, 64, f88, name);
        ResetDrawState();

        TextBuffer<> turn;
        turn.Append(Line(b_.texts, kLineTurn)).Append(u" ").AppendInt(actor.turnCount);
        const int f36 = s_.fonts[FONT_AA_36];
        plat::DrawString(Sub(right, int64_t{plat::GetStringWidth(turn.View(), f36)} + 12), 758, turn.View(), kWhite,
                         f36);

        TextBuffer<> level;
        level.Append(Line(PartyText(b_), kPartyLineLevel)).AppendInt(actor.level);
        const int f54 = s_.fonts[FONT_AA_54];
        const int levelX = Sub(right, int64_t{plat::GetStringWidth(level.View(), f54)} + 12);
        plat::DrawString(levelX, 798, level.View(), kWhite, f54);
        // A thin line between the turn text and the level, exactly as wide as the level text.
        s_.FillBox(levelX, 790, right - 12, 792, kWhite, plat::kBlendNone, 255);
    }

    // One row's element icons from the spell's element digits, lowest digit first; returns where its name starts. A
    // negative attribute has no digits, as the spell's own decoding reads it: the spell has no element to show.
    int ElementIcons(int x, int y, int spellId) {
        const CSpellData* data = b_.spellData;
        // Missing data or an id out of range counts as attribute 0 and so shows the icon for no
        // element.
        const int attribute = data && spellId >= 0 && spellId < SPELL_ID_COUNT ? data->attribute[spellId] : 0;
        const int* icons = b_.party ? b_.party->elemIcons : nullptr;
        int pen = x + 24;
        if (attribute == 0) {
            if (icons) s_.DrawRotatedImage(x + 48, y + 16, 0.7, 0, icons[kIconNoElement], 1, 0, 1);
            pen = x + 68;
        } else {
            // For attribute 25, digit 5 draws icon 14 at x + 24 and digit 2 draws icon 11 at x +
            // 44; the name then starts at x + 60. The pen advances even when the icons are
            // missing, so the names keep their place.
            for (int a = attribute; a > 0; a /= 10) {
                const int digit = static_cast<int>(a % 10);
                if (icons) s_.DrawRotatedImage(pen, y + 16, 0.7, 0, icons[digit + kIconDigitOffset], 1, 0, 1);
                pen = AddSaturate(pen, 20);
            }
        }
        return pen - 4;
    }

    // Why a row cannot be chosen, beside its cost.
    void UsabilityNote(int x, int y, const SpellListEntry& e, int costWidth) {
        TextBuffer<> note;
        Rgb colour = Divided(tint_, 2);
        if (e.usability > 0) {
            note.Append(Line(b_.texts, kLineCooldown)).Append(u"/").AppendInt(e.usability);
            note.Append(Line(b_.texts, kLineTurn));
        } else {
            const CUnit* actor = Actor(b_);
            if (actor && actor->mp < e.mpCost) {
                note.Append(Line(b_.texts, kLineShortOfMp));
            } else {
                note.Append(Line(b_.texts, kLineBlocked));
                colour = Light(tint_);
            }
        }
        const int f14 = s_.fonts[FONT_EDGE_14];
        // In English the note starts at a fixed place just right of the cost, which ends at x +
        // 820. Otherwise it is placed so that it ends where the cost begins, which is why the
        // cost's width is passed in.
        const int noteX =
            english_ ? x + 824 : Sub(x + 820, int64_t{costWidth} + plat::GetStringWidth(note.View(), f14));
        plat::DrawString(noteX, y + 12, note.View(), colour.Colour(), f14);
    }

    void SpellList() {
        const int s = b_.listFrames, c = b_.listTimer;
        const int box = Image(IMG_BOX_WHITE);
        Set(plat::kBlendAlpha, 255, kWhiteRgb);
        s_.DrawSlantedBand(186, 280, 866, CGameSystem::Tween(kH, 10, TWEEN_EASE_IN, 4, s), kSlant, box, 1);

        // spellListLast is the index of the last row, not a count, so a negative value draws no
        // rows. The cap keeps the loop inside the array.
        const int last = std::min(b_.spellListLast, SPELL_LIST_SIZE - 1);
        const int f26 = s_.fonts[FONT_EDGE_26];
        const std::u16string_view mpUnit = Line(PartyText(b_), kPartyLineMp);
        int x = 192, y = 310;
        for (int k = 0; k <= last; ++k) {
            const SpellListEntry& e = b_.spellList[k];
            const bool usable = e.usability == USABILITY_USABLE;
            // Each row grows one frame after the one above it.
            Set(plat::kBlendAlpha, usable ? 128 : 220, kBlackRgb);
            s_.DrawSlantedBand(x, y, CGameSystem::Tween(840, 10, TWEEN_EASE_IN, 4, Sub(s, k)), 34, kSlant, box, 1);
            if (k == b_.listCursor) {
                // Slides in from the left and settles at x - 10, 860 wide.
                Set(plat::kBlendAlpha, 128, tint_);
                // Position and width shrink together: the highlight starts at x - 610 with width
                // 2060, so its right edge moves from x + 1450 to x + 850. It has to be drawn after
                // the row's band and before the text.
                s_.DrawSlantedBand(x - 610 + CGameSystem::Tween(600, 7, TWEEN_EASE_OUT, 4, c), y - 4,
                                   2060 - CGameSystem::Tween(1200, 7, TWEEN_EASE_OUT, 4, c), 42, kSlant, box, 1);
            }
            // Fades in the icons, name and cost together; the reset after the cost ends this, so
            // the note is drawn at normal strength.
            Set(plat::kBlendAlpha, int64_t{40} * s, kWhiteRgb);
            const int pen = ElementIcons(x, y, e.spellId);
            const uint32_t colour = usable ? 0xFFFFFF : plat::GetColour(128, 128, 128);
            const std::u16string_view name = b_.spellData ? Line(b_.spellData->name, e.spellId) : std::u16string_view();
            plat::DrawString(pen, y + 3, name, colour, f26);
            TextBuffer<> cost;
            cost.AppendInt(e.mpCost).Append(u" ").Append(mpUnit);
            const int costWidth = plat::GetStringWidth(cost.View(), f26);
            plat::DrawString(x + 820 - costWidth, y + 3, cost.View(), colour, f26);
            ResetDrawState();
            if (!usable) UsabilityNote(x, y, e, costWidth);
            // Steps x and y to the next row along the slant, 37 apart for bands 34 high. It must
            // stay the last step, since everything above reads the current row's position.
            CGameSystem::MovePolar(x, y, 37, kSlant);
        }
        ResetDrawState();

        b_.DrawSpellPanel(826, tint_.r, tint_.g, tint_.b, 255);
        ResetDrawState();
        // The chosen command stays on top of the list panel.
        if (b_.menuCursor == 0) SelectedEntry(0, EntryAnchor(0, 0));
    }

    CBattle& b_;
    // Must stay declared ahead of english_, whose initialiser reads it: members are initialised in
    // the order of declaration.
    CGameSystem& s_;
    const Rgb tint_;
    const int f_; // frames since the command bar was (re-)entered
    const int m_; // frames since the command-bar cursor last moved
    const bool english_;
};

} // namespace

namespace commandview {

// Sprites overlap, so kSpriteOrder decides which one ends up in front; the foreground is laid over
// all of them.
void DrawEnemyLayer(CBattle& battle) {
    for (int slot : kSpriteOrder)
        battle.DrawEnemySprite(slot, 1.0, 1, 0, 0, plat::kBlendAlpha, 255, 255, 255, 255, 1);
    battle.DrawForeground();
    ResetDrawState();
}

// Kept apart from the sprites so that the plates can be drawn after the foreground and stay
// visible on top of it.
void DrawEnemyPlates(CBattle& battle) {
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        battle.DrawEnemyPlate(slot, 255);
    ResetDrawState();
}

// Draws the glow, the rings and then the portrait around a fixed centre. battle.system must be
// set; without a party the backdrop still appears. ringFrames and slideFrames are separate so that
// a caller can restart the portrait's slide without growing the rings again. breath must run from
// 0 to 239.
void DrawLargePortrait(CBattle& battle, int unitId, int ringFrames, int slideFrames, int breath) {
    CGameSystem& s = *battle.system;
    const Rgb tint = Tint(battle);
    const int glow = s.versatileImages[0];
    constexpr int cx = 1536, cy = 540;
    Set(plat::kBlendMul, 200, Divided(tint, 2));
    s.DrawRotatedImage(cx, cy, 24.0, 0, glow, 1, 0, 1);
    Set(plat::kBlendAlpha, 200, Divided(tint, 2));
    s.DrawRotatedImage(cx, cy, 16.0, 0, glow, 1, 0, 1);
    // Repeating the pass deepens the middle: at 200 of 255 one pass lets about 22% of the picture
    // beneath through, three passes about 1%.
    for (int k = 0; k < 3; ++k)
        s.DrawRotatedImage(cx, cy, 12.0, 0, glow, 1, 0, 1);
    Set(plat::kBlendAdd, 150, tint);
    s.DrawRotatedImage(cx, cy, 8.0, 0, glow, 1, 0, 1);
    // Two rings growing in and turning in opposite senses, once per 2880 and per 1440 frames.
    ResetDrawState();
    const int ring = s.systemImages[IMG_RECT_ORNAMENT3];
    // The factor makes one full turn per period: 2880 tenths of a degree * 1.25 is 360 degrees, as
    // is 1440 * 2.5 for the other ring.
    s.DrawRotatedImage(cx, cy, CGameSystem::TweenReal(3.0, 10, TWEEN_EASE_OUT, 3, ringFrames),
                       s.AnimPhase(2880) * angles::kTenthDegree * 1.25, ring, 1, 0, 1);
    s.DrawRotatedImage(cx, cy, CGameSystem::TweenReal(2.0, 8, TWEEN_EASE_OUT, 3, ringFrames),
                       -s.AnimPhase(1440) * angles::kTenthDegree * 2.5, ring, 1, 0, 1);
    // Breathes between 1.0 and about 1.02 over 240 frames.
    const double scale = breath < 120 ? 1.0 + breath * 0.000166 : 1.02 - (breath - 120) * 0.000166;
    if (battle.party) battle.party->DrawPortraitWithShadow(cx, kH, unitId, scale, slideFrames, 0);
    ResetDrawState();
}

// Spawns row.count particles at a pixel position, which is held in hundredths from here on. With
// fromLeftEdge the particle starts at x = 0 and only its height varies. A jitterUnit of 100
// scatters in whole pixels, a unit of 1 in hundredths. Positions are computed in 64 bits and
// saturated when handed over, so extreme coordinates cannot overflow.
void SpawnSparks(CGameSystem& s, int cx, int cy, Rgb tint, const SparkRow& row) {
    for (int k = 0; k < row.count; ++k) {
        int64_t x = row.fromLeftEdge ? 0 : int64_t{100} * cx;
        int64_t y = int64_t{100} * cy;
        if (row.jitter > 0) {
            if (!row.fromLeftEdge) x += int64_t{row.jitterUnit} * CGameSystem::RandomSigned(row.jitter);
            y += int64_t{row.jitterUnit} * CGameSystem::RandomSigned(row.jitter);
        }
        // The random values are drawn in separate statements because the order in which call
        // arguments are evaluated is unspecified; this way the sequence of draws is fixed.
        const int speed = plat::Rand(row.speedRange) + row.speedBase;
        const int speedDivisor = plat::Rand(row.speedDivRange) + row.speedDivBase;
        const int direction = row.randomDirection ? CGameSystem::RandomSigned(35999) : row.direction;
        const int turn = row.randomTurn ? CGameSystem::RandomSigned(100) : 0;
        const int scale = plat::Rand(row.scaleRange) + row.scaleBase;
        const int scaleDivisor = plat::Rand(row.scaleDivRange) + row.scaleDivBase;
        s.SpawnOverlayParticle(SaturateInt(x), SaturateInt(y), tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed,
                               speedDivisor, direction, turn, scale, scaleDivisor, row.alpha, -100, 1);
    }
}

} // namespace commandview

// Runs in three stages: background, the view of the current mode, then the turn order and the
// give-up question over either. An unknown mode still gets the plain background and the last
// stage. A new mode that draws enemies has to be added to both switches, or it ends up without the
// floor or without its view.
void CBattle::DrawCommand() {
    if (!system) return;
    switch (commandMode) {
    case kModeBar:
    case kModeSpellList:
    case kModeSpellTarget:
    case kModeAttackTarget:
    case kModeSwapFirst:
    case kModeSwapSecond:
    case kModeSwapRunning:
    case kModeInspect:
    case kModeInspectDimmed:
        // Every mode's enemy layer begins with the floor.
        DrawBackgroundWithFloor(*this, nullptr);
        break;
    default:
        DrawBackground();
        break;
    }
    ResetDrawState();
    switch (commandMode) {
    case kModeBar:
    case kModeSpellList:
        // The spell list shares this view: Draw paints the whole bar first and adds the list when
        // the mode asks for it.
        CommandBar(*this).Draw();
        break;
    case kModeSpellTarget:
    case kModeAttackTarget:
        DrawTargetChoice(*this);
        break;
    case kModeSwapFirst:
    case kModeSwapSecond:
    case kModeSwapRunning:
        DrawSwap(*this);
        break;
    case kModeInspect:
    case kModeInspectDimmed:
        DrawInspect(*this);
        break;
    default:
        break;
    }
    ResetDrawState();
    DrawTurnOrder(1920, 192, tintColor[0], tintColor[1], tintColor[2]);
    ResetDrawState();
    DrawGiveUpPrompt();
}

// Draws nothing unless giveUpStep is 1 (the question) or 2 (the confirmation). It must come after
// the rest of the screen, because its black box dims what is already there, reaching the cap of
// 128 at frame 13 (10 * 13 = 130).
void CBattle::DrawGiveUpPrompt() {
    if (!system || (giveUpStep != 1 && giveUpStep != 2)) return;
    CGameSystem& s = *system;
    plat::SetDrawBright(255, 255, 255);
    s.FillBox(0, 0, kW, kH, 0, plat::kBlendAlpha, Param(std::min<int64_t>(128, int64_t{10} * giveUpFrames)));
    if (giveUpStep == 1) {
        const TextTable& partyText = PartyText(*this);
        s.DrawBanner(180, 480, s.secondaryFrameCounter, 255, 0, 0, 255, Line(texts, kLineGiveUpAsk));
        // The menu takes raw character pointers, so the strings behind them have to live until the
        // call returns.
        s.DrawChoiceMenu(620, 2, 255, 0, 0,
                         {partyText.Get(kPartyLineGiveUpFirst).c_str(), partyText.Get(kPartyLineGiveUpSecond).c_str()});
    } else {
        // Battles from id 100 on confirm with a wording of their own.
        const int line = battleId < 100 ? kLineGiveUpConfirmRandom : kLineGiveUpConfirmEvent;
        s.DrawBanner(180, 480, s.secondaryFrameCounter, 255, 0, 0, 255, Line(texts, line));
        s.DrawChoiceMenu(620, 2, 255, 0, 0, {texts.Get(kLineGiveUpYes).c_str(), texts.Get(kLineGiveUpNo).c_str()});
    }
    ResetDrawState();
}
