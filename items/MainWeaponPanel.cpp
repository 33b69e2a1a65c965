// The main weapon's band (grade, bonus and SP slots) and its one-line grade and name forms.
#include "items/CItemData.h"
#include "items/ItemPanels.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

using namespace itempanel;

namespace {

// Highest grade with a name. Names take ten rows per character, so a higher grade would read the
// next character's rows.
constexpr int kMaxGrade = 10;
// Slots drawn in the panel, and the bound for reading spSlots of the character record.
constexpr int kSlotsShown = 5;

// Rows of the main-weapon texts that serve as fixed labels.
constexpr int kLockedBefore = ITEM_TEXT_MAIN_EQUIP + 4;
constexpr int kLockedAfter = ITEM_TEXT_MAIN_EQUIP + 5;
constexpr int kSlotLabel = ITEM_TEXT_MAIN_EQUIP + 6;
constexpr int kNoGradeText = ITEM_TEXT_MAIN_EQUIP + 7;
constexpr int kBonusLabel = ITEM_TEXT_MAIN_EQUIP + 8;
constexpr int kGradeLabel = ITEM_TEXT_MAIN_EQUIP + 9;
constexpr int kGradeZeroName = ITEM_TEXT_MAIN_EQUIP + 10;

// Grade 0 is valid and stands for a weapon with no grade yet, which has its own name and text. The
// check protects the name rows and the character lookup.
bool ValidWeapon(int character, int grade) {
    return character >= 0 && character < CHARACTER_COUNT && grade >= 0 && grade <= kMaxGrade;
}

// What differs between the two one-line forms: how far the small label is lowered against the
// name, the font of the name, and the space between the two.
struct GradeLineLayout {
    int labelDy, nameFont, gap;
};

// The grade label, then the weapon's name at that grade; a third of the colour at grade 0.
int DrawGradeLine(CItemData& items, int x, int y, int character, int grade, int r, int g, int b, int alpha,
                  const GradeLineLayout& layout) {
    if (!ValidWeapon(character, grade)) return 0;
    if (grade == 0) {
        r /= 3;
        g /= 3;
        b /= 3;
    }
    const uint32_t colour = plat::GetColour(r, g, b);
    SetBlend(plat::kBlendAlpha, Scaled(255, Fade(alpha)));
    LineText t;
    // The row of a name is 10 * character + grade: character 2 at grade 3 uses row 23. Grade 0 has
    // no row of its own there, since row 20 is grade 10 of character 1, so it takes a shared name
    // instead.
    t.Append(items.text.Get(kGradeLabel)).AppendInt(grade);
    const int w1 = DrawText(x, y + layout.labelDy, t.View(), colour, items.system->fonts[FONT_EDGE_20]);
    const std::u16string& name =
        grade == 0 ? items.text.Get(kGradeZeroName) : items.text.Get(ITEM_TEXT_MAIN_EQUIP + 10 * character + grade);
    // The gap counts both in the position of the name and in the returned width, so the result
    // runs from x to the end of the name.
    return w1 + layout.gap + DrawText(x + w1 + layout.gap, y, name, colour, items.system->fonts[layout.nameFont]);
}

} // namespace

int CItemData::DrawGradeName(int x, int y, int character, int grade, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    return DrawGradeLine(*this, x, y, character, grade, r, g, b, alpha, {7, FONT_EDGE_26, 6});
}

int CItemData::DrawGradeTitle(int x, int y, int character, int grade, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    return DrawGradeLine(*this, x, y, character, grade, r, g, b, alpha, {15, FONT_EDGE_36, 8});
}

// Draws the band, the grade title, the bonus line and the slot grid in that order. An invalid
// character or grade leaves the empty band. A valid one returns with the alpha blend still set, so
// later drawing must choose its own mode.
void CItemData::DrawMainWeaponPanel(int y, int character, int grade, int r, int g, int b, int spare, int alpha) {
    const double a = Fade(alpha);
    DrawInfoBand(*this, y, r, g, b, a);
    if (!ValidWeapon(character, grade)) return;

    const int edge20 = system->fonts[FONT_EDGE_20], edge26 = system->fonts[FONT_EDGE_26];
    const int aa26 = system->fonts[FONT_AA_26];
    // Without a grade there is no bonus and no slot to show, so a weaker title and one
    // half-strength text take the place of the rest of the panel.
    if (grade == 0) {
        DrawGradeTitle(150, y + 16, character, 0, r, g, b, spare, Scaled(200, a));
        SetBlend(plat::kBlendAlpha, Scaled(128, a));
        system->DrawTextLines(144, y + 64, kWhite, 1, edge26, text.Get(kNoGradeText));
        return;
    }
    DrawGradeTitle(150, y + 16, character, grade, r, g, b, spare, Scaled(255, a));

    SetBlend(plat::kBlendMul, Scaled(128, a));
    SetBright(128, 128, 128);
    uidraw::DrawThreeSlicePlate(*system, y + 58, y + 90, system->systemImages[IMG_GRADATION_W_LEFT],
                                system->systemImages[IMG_GRADATION_W_RIGHT], kWhite);
    SetBlend(plat::kBlendNone, 0);
    SetBright(255, 255, 255);

    // The glow texts leave the blend mode none, so the texts after them are opaque.
    SetBlend(plat::kBlendAlpha, Scaled(255, a));
    int w = system->DrawGlowText(174, y + 60, kWhite, r, g, b, 64, Scaled(255, a), Scaled(48, a), aa26,
                                 PartyText(*this, 65));
    LineText t;
    // The bonus is computed from the grade at 2% per grade, so grade 7 shows 14%.
    t.Append(text.Get(kBonusLabel)).Append(u" ").AppendInt(grade * 2).Append(u"%");
    DrawText(174 + w + 24, y + 60, t.View(), kWhite, edge26);

    w = system->DrawGlowText(174, y + 102, kWhite, r, g, b, 64, Scaled(255, a), Scaled(48, a), aa26,
                             PartyText(*this, 62));
    // The grid starts to the right of the glowing title, whose measured width was just stored in
    // w. The earlier value of w belonged to the bonus line.
    const int cx = 174 + w + 24;
    // Without a party there is no record; each open slot then reads code 0 and is drawn as empty.
    const CCharacter* record = party ? party->Character(character) : nullptr;
    const bool english = system->language == LANG_ENGLISH;
    for (int i = 0; i < kSlotsShown; ++i) {
        // Two columns 640 pixels apart, rows 35 apart, filled left to right. Slot index 3 is in
        // the right column at y + 137, index 4 in the left one at y + 172.
        int X = cx + 640 * (i % 2);
        const int Y = y + 102 + 35 * (i / 2);
        SetBlend(plat::kBlendMul, Scaled(180, a));
        SetBright(128, 128, 128);
        system->DrawImageStretched(X - 4, Y - 2, X + 640, Y + 30, system->systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        // Multiplier and blend are reset for every slot, because the plate just drawn used the
        // grey multiplying mode, which would darken the texts.
        SetBlend(plat::kBlendAlpha, Scaled(255, a));
        SetBright(255, 255, 255);

        // Each grade opens one more slot: grade 3 opens the first three, and from grade 5 on all
        // five are open.
        if (grade >= i + 1) {
            t.Clear().Append(text.Get(kSlotLabel)).AppendInt(i + 1);
            X += DrawText(X, Y + 7, t.View(), plat::GetColour(r, g, b), edge20) + 8;
            const int code = record ? record->spSlots[i] : 0;
            // The type sits in the thousands: 12015 is effect type 12 with value 15. A code below
            // 1000 has no type and is treated as an empty slot, drawn faintly with text 64.
            if (code >= 1000) {
                t.Clear().Append(EffectName(*this, code / 1000)).Append(u" ").Append(PartyText(*this, 40)).Append(u" ");
                t.AppendInt(code % 1000);
                DrawText(X, Y, t.View(), plat::GetColour((r + 255) / 2, (g + 255) / 2, (b + 255) / 2), edge26);
            } else {
                SetBlend(plat::kBlendAlpha, Scaled(85, a));
                DrawText(X, Y, PartyText(*this, 64), plat::GetColour(r / 2, g / 2, b / 2), edge26);
                SetBlend(plat::kBlendAlpha, Scaled(255, a));
            }
        } else {
            SetBlend(plat::kBlendAlpha, Scaled(85, a));
            t.Clear();
            // The required grade is i + 1. English puts its text before the number, while the
            // other languages wrap the number between two texts.
            if (english)
                t.Append(text.Get(kLockedAfter)).AppendInt(i + 1);
            else
                t.Append(text.Get(kLockedBefore)).AppendInt(i + 1).Append(text.Get(kLockedAfter));
            DrawText(X, Y, t.View(), plat::GetColour(r / 2, g / 2, b / 2), edge26);
            SetBlend(plat::kBlendAlpha, Scaled(255, a));
        }
    }
}
