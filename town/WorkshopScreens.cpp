// The workshop's screen: the facility frame, then the layer of the current state (menu, weapon grades, upgrade and
// crafting pages, orders, the dealer, the sale pages) with their confirmations, messages and forging flashes.
#include "town/FacilityPieces.h"
#include "town/ScreenEffects.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

#include <algorithm>

namespace workshop_screens {

using namespace town_pieces;

// Only the veil count of the layout matters to the frame.
constexpr FacilityLayout kWorkshopFrame = {
    2, 5, {-1, -1, -1}, 1280, 1.66, 1440, 512, 648, 640, FONT_AA_144, 1940, {527, 660}, 1940, 6, 150, 160,
};

// Keeper ids are character numbers, used for both portraits and Joined. The clerk serves the menu
// and the order pages, the smith the crafting pages, and the dealer the offer list.
constexpr int kClerk = 5;
constexpr int kSmith = 6;
constexpr int kDealerKeeper = 9;
constexpr int kKeepersAwayFlag = 136;
// The placeholder id whose information band stays empty.
constexpr int kNoItem = 9999;
constexpr double kQuarterTurn = 1.5707961;

// Town texts.
constexpr int kLineMenuRows = 150;
constexpr int kLineMenuDescriptions = 160;
constexpr int kLineUpgradeHelp = 167;
constexpr int kLineCraftConfirm = 170;
constexpr int kLineGradeConfirm = 171;
constexpr int kLineUpgradeConfirm = 172;
constexpr int kLineUpgradeChoices = 173; // .. 175
constexpr int kLineChoiceClosed = 176;
constexpr int kLineOrderTooLarge = 179;
constexpr int kLineOrderConfirm = 181;
constexpr int kLineOrderHandedOver = 182;
constexpr int kLineOrderRunning = 185;
constexpr int kLineSalePrice = 198;
constexpr int kLineLastCopy = 200;
// MainEquip lines: the grade label, its bonus labels and the name before the first grade.
constexpr int kEquipGrade = 4;
constexpr int kEquipBonusCount = 3;
constexpr int kEquipBonusPercent = 8;
constexpr int kEquipNoWeapon = 10;

// The forging flash: overlay particles on the first frame, the fading white cover after.
struct Flash {
    // A particle's start height is yBase plus a random part of yRange. The grade flash therefore
    // spawns 80 particles from 77760 up to about 99360, in the units SpawnOverlayParticle takes
    // rather than in screen pixels.
    int count, yRange, yBase;
};
constexpr Flash kGradeFlash = {80, 21600, 77760};
constexpr Flash kUpgradeFlash = {88, 30240, 77760};
constexpr Flash kCraftFlash = {88, 28080, 79920};

// Reads through system without a check. The helpers here can do that because DrawWorkshop returns
// before calling them when system is null.
int Frame(const CTown& town) {
    return town.system->frameCounter;
}
int Secondary(const CTown& town) {
    return town.system->secondaryFrameCounter;
}

// The keepers of the menu and crafting screens stay until the story sends them away, unless they have joined.
bool KeeperShown(const CTown& town, int keeper) {
    // Below EVENT_FLAG_DONE the keeper is present for everyone. Once the flag is done, a keeper
    // who has joined the party is still drawn.
    return Flag(town, kKeepersAwayFlag) < EVENT_FLAG_DONE || Joined(town, keeper);
}

// Without item data the view is empty, so callers can measure or append the result with no check
// of their own. PartyLine keeps the same rule for the party texts.
std::u16string_view Equip(const CTown& town, int n) {
    return town.itemData ? Line(town.itemData->text, ITEM_TEXT_MAIN_EQUIP + n) : std::u16string_view();
}
std::u16string_view PartyLine(const CTown& town, int n) {
    return town.party ? Line(town.party->text, n) : std::u16string_view();
}
// Choice menus take C strings, so this hands out a pointer into the party's own text table. The
// pointer must not outlive that table, and it is null when there is no party.
const char16_t* PartyChoice(const CTown& town, int n) {
    return town.party ? town.party->text.Get(n).c_str() : nullptr;
}

// Pages hold 20 rows and ids start at 1, hence the final + 1. Page 2 with the cursor on row 3
// gives 2 * 20 + 3 + 1 = 44.
int PageItem(const CTown& town) {
    return town.rowPage * 20 + town.rowCursor + 1;
}
// The range test has to come before the array read. Id 0 and ids from ITEM_ID_COUNT upwards, such
// as the placeholder, count as unseen.
bool Seen(int id) {
    return id >= 1 && id < ITEM_ID_COUNT && itemSeen[id] != 0;
}
// Order pages also ask for the level of whatever id the cursor yields, so ids outside the sub
// equipment range answer 0 instead of indexing the array.
int Level(int id) {
    return id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST ? subEquipLevel[id] : 0;
}

void ItemInfo(CTown& town, int y, int id, int alpha) {
    if (!town.itemData) return;
    const Colour c = FacilityColour(town, FACILITY_WORKSHOP);
    town.itemData->DrawItemInfo(y, id, c.r, c.g, c.b, c.hue, alpha);
}

void Banner(CTown& town, int y, int line) {
    const Colour c = FacilityColour(town, FACILITY_WORKSHOP);
    town.system->DrawBanner(180, y, Secondary(town), c.r, c.g, c.b, 255, Line(town.text, line));
    ResetDrawState();
}

void Confirmation(CTown& town, int line) {
    const Colour c = FacilityColour(town, FACILITY_WORKSHOP);
    Banner(town, 344, line);
    town.system->DrawChoiceMenu(400, 2, c.r, c.g, c.b, {PartyChoice(town, 100), PartyChoice(town, 101)});
    ResetDrawState();
}

void ForgingFlash(CTown& town, const Flash& flash) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, FACILITY_WORKSHOP);
    // The function runs on every frame of the forging state, but the particles belong to its first
    // frame. Without this test a full set would be spawned again on each frame.
    if (town.effectTimer == 1) {
        for (int n = 0; n < flash.count; ++n) {
            // Drawn in this order so that the random sequence does not depend on the compiler.
            const int y = plat::Rand(flash.yRange) + flash.yBase;
            const int speed = plat::Rand(40000) + 4000;
            const int speedDivisor = plat::Rand(25) + 100;
            const int turn = CGameSystem::RandomSigned(10);
            const int scale = plat::Rand(12800) + 400;
            const int scaleDivisor = plat::Rand(10) + 110;
            s.SpawnOverlayParticle(-23040, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, 0, turn, scale,
                                   scaleDivisor, 600, -10, 1);
        }
    }
    // The cover spans the whole screen and is added to what is already drawn, so the flash must
    // come after the page, the banner and the choices if it is to whiten them too.
    SetBlend(plat::kBlendAdd, Linear(180, -6, town.effectTimer));
    plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
    ResetDrawState();
}

// ---- Menu (states 0, 2 and 7)

void DrawMenu(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    const bool english = s.language == LANG_ENGLISH;
    const int plate = town.locationNameImages[FACILITY_WORKSHOP];

    town_effects::DrawBandAndHalfTone(s, c.r, c.g, c.b, 0);

    if (KeeperShown(town, kClerk) && town.party) {
        // The enlarged portrait behind the clerk is multiplied with the facility colour twice,
        // which deepens the tint beyond what one pass gives. The turning plate is then added over
        // it, and the normal portrait with its shadow goes on top.
        SetBlend(plat::kBlendMul, 255);
        Tint(c);
        for (int k = 0; k < 2; ++k)
            town.party->DrawPortrait(1280, 1180, kClerk, 1.33, 0);
        SetBlend(plat::kBlendAdd, 128);
        Tint(255, 255, 255);
        s.DrawRotatedImage(1440, 540, 1.66, -s.AnimPhase(2880) * kRadiansPerTenth * 1.25, plate, 1, 0, 1);
        ResetDrawState();
        town.party->DrawPortraitWithShadow(1440, 1080, kClerk, 1.0, f, 0);
    }
    ResetDrawState();
    if (town.party) town.party->DrawPartyBar(940, c.r, c.g, c.b, 255, 0);

    // A dark gradient keeps the facility name readable. English sets the name in two lines, the
    // upper one at 527, so its gradient starts at 512; the single line at 660 needs it from 648.
    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    s.DrawImageStretched(640, english ? 512 : 648, 1920, 798, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    ResetDrawState();

    const std::u16string_view first = Line(town.text, 488);
    const std::u16string_view second = Line(town.text, 489);
    const std::u16string_view name = Line(town.text, 14);
    // The name ends at x 1940, so its start is 1940 - w. With two English lines the wider one
    // decides, and both share that left edge: widths 500 and 600 put both at 1340.
    const int w =
        english ? std::max(Width(s, FONT_AA_144, first), Width(s, FONT_AA_144, second)) : Width(s, FONT_AA_144, name);
    // The plate takes the colour of the facility under the hub cursor, counted from 1, while the
    // rest of the screen uses the workshop's own colour.
    const Colour d = FacilityColour(town, town.hubCursor + 1);
    const int t = town.facilityTimer;
    town_effects::DrawNamePlate(s, d.Value(), 1940 - w, 1952 - w, Line(town.text, 604), plate, Linear(0, 4, t), t);
    if (english) {
        Glow(s, 1940 - w, 527, c, 128, 255, 64, FONT_AA_144, first);
        Glow(s, 1940 - w, 660, c, 128, 255, 64, FONT_AA_144, second);
    } else {
        Glow(s, 1940 - w, 660, c, 128, 255, 64, FONT_AA_144, name);
    }

    // The window fits the longest row plus 48 pixels but never gets narrower than 480. A widest
    // row of 400 leaves it at 480, and one of 500 makes it 548, so longer translations still fit.
    int widest = 0;
    for (int i = 0; i < 6; ++i)
        widest = std::max(widest, Width(s, FONT_AA_36, Line(town.text, kLineMenuRows + i)));
    s.DrawListWindow(200, 30, std::max(480, widest + 48), c.r, c.g, c.b, town.menuCursor, town.menuTimer, f, 6, 1,
                     town.text, kLineMenuRows, town.text, kLineMenuDescriptions, 4);
    ResetDrawState();
    town.DrawOrderList(30, 720);
    if (town.workshopState == 7) Confirmation(town, kLineOrderRunning);
}

// ---- Weapon grades (states 10, 11, 12)

// "%s %d" of the grade label and a grade.
void GradeLabel(CTown& town, TextBuffer<256>& out, int grade) {
    // Appends to the buffer without clearing it, so callers pass a fresh one for each label.
    // BonusLine works the same way.
    out.Append(Equip(town, kEquipGrade)).Append(u" ").AppendInt(grade);
}
// "%s %d%%    %s×%d": the bonus of a grade.
void BonusLine(CTown& town, TextBuffer<256>& out, int grade) {
    // Both numbers come from the grade: grade 3 gives 6% and a count of 3. The widening to 64 bits
    // happens before the doubling, so the product is not formed in int.
    out.Append(Equip(town, kEquipBonusPercent))
        .Append(u" ")
        .AppendInt(int64_t{grade} * 2)
        .Append(u"%    ")
        .Append(Equip(town, kEquipBonusCount))
        .Append(u"\u00d7")
        .AppendInt(grade);
}
std::u16string_view WeaponName(CTown& town, int c, int grade) {
    return grade <= 0 ? Equip(town, kEquipNoWeapon) : Equip(town, c * 10 + grade);
}

void DrawCurrentWeaponBox(CTown& town, int c, int g0) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    // The box hugs the right edge and grows leftwards for long names. A name 700 wide gives b =
    // 716, so the box starts at 1204 and the text at 1212. At grade 0 the width stays at 576.
    const int b = g0 == 0 ? 576 : std::max(576, Width(s, FONT_AA_54, Equip(town, c * 10 + g0)) + 16);
    const int fade = Ramp(25, f, 255);
    SetBlend(plat::kBlendMul, fade);
    plat::DrawBox(1920 - b, 640, 1920, 720, t.Half().Value(), true);
    // At grade 0 the text is capped at a weaker opacity, 170 rather than 255, which sets the empty
    // slot apart from a real weapon.
    SetBlend(plat::kBlendAlpha, g0 == 0 ? Ramp(17, f, 170) : fade);
    TextBuffer<256> label;
    GradeLabel(town, label, g0);
    DrawText(s, 1928 - b, 642, label.View(), kWhite, FONT_AA_26);
    DrawText(s, 1928 - b, 669, WeaponName(town, c, g0), kWhite, FONT_AA_54);
    ResetDrawState();
}

void DrawForgeOverlay(CTown& town, int c, int g0) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    const bool forging = town.workshopState == 12;
    // While forging, the current grade loses 3 percent of its strength per frame. At effectTimer
    // 10, m is 70 and a is 70 * 255 / 100 = 178; from frame 34 the clamp holds both at 0. In the
    // confirmation they stay at 100 and 255.
    const int m = forging ? std::max(0, 100 - town.effectTimer * 3) : 100;
    const int a = m * 255 / 100;
    const int band = Ease(1296, 16, 3.0, f);

    SetBlend(plat::kBlendAlpha, Ramp(12, f, 128));
    plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(0, 0, 0), true);
    SetBlend(plat::kBlendAdd, Ramp(20, f, 200));
    Tint(t);
    for (int k = 0; k < 2; ++k)
        s.DrawImageStretched(0, 0, 1920, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
    SetBlend(plat::kBlendMul, Ramp(20, f, 200));
    Tint(t.Half());
    s.DrawSlantedBand(0, 0, 800, band, 105, s.systemImages[IMG_BOX_WHITE], 0);
    SetBlend(plat::kBlendAdd, Ramp(10, f, 100));
    Tint(t);
    s.DrawRotatedImage(360, 540, 1.0, kHalfTurnAngle, s.systemImages[IMG_HALF_TONE_W2], 0, 0, 0);
    SetBlend(plat::kBlendMul, Ramp(20, f, 200));
    Tint(t.Half());
    s.DrawSlantedBand(1480, 0, 440, band, 105, s.systemImages[IMG_BOX_WHITE], 0);
    ResetDrawState();

    Banner(town, 344, kLineGradeConfirm);
    // DrawGrade has already drawn this portrait, but the dark box and the gradients above now
    // cover it. Drawing it again at the same place and timer brings it back to the front.
    if (Joined(town, c) && town.party)
        town.party->DrawPortraitWithShadow(Ease(100, 8, 4.0, town.rosterTimer) + 1540, 1080, c, 1.0, town.rosterTimer,
                                           0);
    ResetDrawState();

    // The current grade.
    const int rightImage = s.systemImages[IMG_GRADATION_W_RIGHT];
    // These bands and the texts on them use a as their strength, so the old grade fades out during
    // forging, while the next grade further down keeps full opacity.
    SetBlend(plat::kBlendAlpha, a);
    Tint(t.Half());
    s.DrawImageStretched(0, 640, 1920, 772, rightImage, 1, 0);
    SetBlend(plat::kBlendAdd, a);
    s.DrawImageStretched(0, 681, 1920, 772, rightImage, 1, 0);
    SetBlend(plat::kBlendAlpha, a);
    Tint(255, 255, 255);
    TextBuffer<256> now;
    GradeLabel(town, now, g0);
    const int nowWidth = DrawText(s, 24, 648, now.View(), t.Value(), FONT_AA_36);
    // Grade 0 has no bonus to show, so the line is left out rather than printing 0%.
    if (g0 > 0) {
        TextBuffer<256> bonus;
        BonusLine(town, bonus, g0);
        DrawText(s, 24 + nowWidth + 48, 652, bonus.View(), kWhite, FONT_EDGE_26);
    }
    s.DrawGlowText(24, 680, kWhite, t.r, t.g, t.b, 256, a, m * 48 / 100, s.fonts[FONT_AA_88], WeaponName(town, c, g0));

    // The next grade.
    if (forging) {
        // Two extra layers of light, both driven by effectTimer, lie beneath the next grade's
        // bands. They have to be drawn before those bands, or they would wash over the new
        // weapon's name.
        Tint(t);
        SetBlend(plat::kBlendAdd, Linear(360, -6, town.effectTimer));
        s.DrawImageStretched(0, 796, 1920, 988, rightImage, 1, 0);
        SetBlend(plat::kBlendAdd, Linear(240, -8, town.effectTimer));
        s.DrawImageStretched(0, 796, Ease(1920, 30, 3.0, town.effectTimer), 988, rightImage, 1, 0);
    }
    Tint(t.Half());
    SetBlend(plat::kBlendNone, 255);
    s.DrawImageStretched(0, 828, 1920, 956, rightImage, 1, 0);
    SetBlend(plat::kBlendAdd, 255);
    s.DrawImageStretched(0, 865, 1920, 956, rightImage, 1, 0);
    ResetDrawState();
    TextBuffer<256> next;
    GradeLabel(town, next, g0 + 1);
    const int nextWidth = DrawText(s, 24, 832, next.View(), t.Value(), FONT_AA_36);
    TextBuffer<256> nextBonus;
    BonusLine(town, nextBonus, g0 + 1);
    DrawText(s, nextWidth + 48, 836, nextBonus.View(), kWhite, FONT_EDGE_26);
    s.DrawGlowText(24, 864, kWhite, t.r, t.g, t.b, 256, 255, 48, s.fonts[FONT_AA_88], Equip(town, c * 10 + g0 + 1));

    // The arrow between the two grades fades together with the current one, since it has nothing
    // to point from once that is gone.
    SetBlend(plat::kBlendAlpha, a);
    s.DrawRotatedImage(264, 800, 0.5, kQuarterTurn, s.systemImages[IMG_TRIANGLE_M], 1, 0, 0);
    ResetDrawState();
    if (Joined(town, c) && town.itemData && town.party) {
        town.itemData->DrawGradeUpBox(1344, 728, c, g0 + 1, t.r, t.g, t.b, t.hue, 255);
        s.DrawCharacterCaption(1912, 956, 3, town.rosterTimer, c, t.r, t.g, t.b, 255, 128, s.fonts[FONT_AA_54],
                               s.fonts[FONT_AA_88], s.fonts[FONT_AA_26]);
    }
    ResetDrawState();
    s.DrawChoiceMenu(400, 2, t.r, t.g, t.b, {PartyChoice(town, 100), PartyChoice(town, 101)});
    ResetDrawState();
    // Comes last so that the white cover and its particles lie over the choice menu as well, which
    // is still drawn while forging.
    if (forging) ForgingFlash(town, kGradeFlash);
}

void DrawGrade(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    const int c = town.rosterCursor + 1;
    const CCharacter* record = Record(town, c);
    // A character without a record counts as grade 0. The joined test below also requires the
    // record, so the weapon box and the upgrade box are not drawn for someone whose grade is
    // unknown.
    const int g0 = record ? record->weaponGrade : 0;
    const bool joined = Joined(town, c) && record;
    // In state 10 the grid and the caption follow the frame counter. In the later states they get
    // a fixed 100, so the counter no longer moves them beneath the confirmation.
    const int a = town.workshopState == 10 ? f : 100;
    const int r = town.rosterTimer;
    ResetDrawState();
    if (town.party) {
        if (joined) town.party->DrawPortraitWithShadow(Ease(100, 8, 4.0, r) + 1540, 1080, c, 1.0, r, 0);
        town.party->DrawRosterGrid(16, 44, town.rosterCursor, r, t.r, t.g, t.b, a, 6);
    }
    // The title is the first row of the workshop menu, so changing that menu text changes this
    // caption too.
    s.DrawCaptionPair(20, 4, 1, a, t.r, t.g, t.b, 255, 50, s.fonts[FONT_AA_54], Line(town.text, kLineMenuRows),
                      s.fonts[FONT_AA_26], Line(town.text, 9));
    ResetDrawState();
    if (joined) {
        DrawCurrentWeaponBox(town, c, g0);
        if (town.itemData) {
            // The box is measured first so that its right side meets the screen edge, whatever
            // width the bonuses of the next grade need.
            const int m = town.itemData->MeasureGradeUpBox(c, g0 + 1);
            town.itemData->DrawGradeUpBox(1920 - m, 728, c, g0 + 1, t.r, t.g, t.b, t.hue, 255);
        }
        s.DrawCharacterCaption(1912, 956, 3, r, c, t.r, t.g, t.b, 255, 128, s.fonts[FONT_AA_54], s.fonts[FONT_AA_88],
                               s.fonts[FONT_AA_26]);
    }
    ResetDrawState();
    if (town.workshopState != 10) DrawForgeOverlay(town, c, g0);
}

// ---- Upgrade and crafting pages (states 20-22 and 30-32)

// A choice row the upgrade cannot take: covered, with the reason.
void CoverChoiceRow(CTown& town, int y) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    // The dark gradient is laid twice to hide the choice text more strongly than one pass would.
    // Its height of 36 matches one menu row, so y must be the top of a row.
    Tint(0, 0, 0);
    for (int k = 0; k < 2; ++k)
        s.DrawImageStretched(1280, y, 1920, y + 36, s.systemImages[IMG_GRADATION_LEFT], 1, 0);
    Tint(255, 255, 255);
    DrawRightAligned(s, 1872, y + 4, Line(town.text, kLineChoiceClosed), t.Half().Value(), FONT_EDGE_26);
    ResetDrawState();
}

void DrawUpgradeOrCraft(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    const int state = town.workshopState;
    // Upgrading and crafting share this page. States from 30 up are crafting; the 20s are
    // upgrading and show a help text instead of the smith.
    const bool craft = state >= 30;
    const int i = PageItem(town);
    const int level = Level(i);
    // Includes the party check, so the code guarded by smithShown may use town.party directly.
    const bool smithShown = craft && KeeperShown(town, kSmith) && town.party;
    ResetDrawState();
    if (smithShown) town.party->DrawPortrait(1320, 1080, kSmith, 1.0, 0);
    if (town.party)
        town.party->DrawWorkshopPage(100, town.rowPage, town.rowCursor, town.rowTimer, t.r, t.g, t.b, 255, 0, f,
                                     craft ? 2 : 1);
    ResetDrawState();
    CItemData* items = town.itemData;
    if (!craft) {
        s.DrawTextLines(8, 556, plat::GetColour(128, 128, 128), 0, s.fonts[FONT_EDGE_26],
                        Line(town.text, kLineUpgradeHelp));
        if (items) items->DrawSubEquipUpgradeBox(584, i, level, t.r, t.g, t.b, t.hue, 255, 1);
    } else if (items) {
        items->DrawSubEquipCraftBox(592, i, level, t.r, t.g, t.b, t.hue, 255);
    }
    ResetDrawState();
    // An item is revealed if it is ready to craft or has been seen before. Otherwise the
    // placeholder id goes to the information band, so the details of an undiscovered item are not
    // given away.
    const bool known = (items && items->GetSubEquipCraftState(i) >= CRAFT_READY) || Seen(i);
    const int shown = known ? i : kNoItem;
    ItemInfo(town, 826, shown, 255);
    if (smithShown) {
        // The smith is drawn a second time, faintly, because the page and the boxes now cover him.
        // DrawOrders does the same for the clerk.
        SetBlend(plat::kBlendAlpha, 50);
        town.party->DrawPortrait(1320, 1080, kSmith, 1.0, 0);
    }
    ResetDrawState();

    if (state == 31 || state == 32) {
        Confirmation(town, kLineCraftConfirm);
        if (state == 32) {
            // The band is drawn again above the confirmation, but before the flash, which has to
            // cover everything.
            ItemInfo(town, 826, shown, 255);
            ForgingFlash(town, kCraftFlash);
        }
        return;
    }
    if (state != 21 && state != 22) return;
    Banner(town, 344, kLineUpgradeConfirm);
    // The range test guards the direct reads and writes of subEquipLevel below, which bypass the
    // check in Level.
    if (state == 21 && i >= ITEM_SUB_EQUIP_FIRST && i <= ITEM_SUB_EQUIP_LAST) {
        // The band of the next level, for this one draw only.
        const int kept = subEquipLevel[i];
        // ItemInfo takes an id and no level, so the preview raises the shared level for a single
        // call: level 2 is drawn as 3, and the maximum stays as it is. Nothing may return between
        // here and the restore, or the player would keep an upgrade that was never paid for.
        subEquipLevel[i] = std::min(kept + 1, SUB_EQUIP_MAX_LEVEL);
        ItemInfo(town, 826, shown, 255);
        subEquipLevel[i] = kept;
        // With the real level back in place, the current band is drawn again and slides upwards,
        // leaving the preview below it for comparison.
        ItemInfo(town, 826 - Ease(236, 10, 3.0, Secondary(town)), shown, 255);
        const int bob = s.AnimPhase(30) / 5;
        for (const int x : {900, 960, 1020})
            s.DrawStatArrow(x, 828 + bob, 0, 2, 0.5, 0);
    } else {
        ItemInfo(town, 826, shown, 255);
    }
    ResetDrawState();
    s.DrawChoiceMenu(400, 3, t.r, t.g, t.b,
                     {town.text.Get(kLineUpgradeChoices).c_str(), town.text.Get(kLineUpgradeChoices + 1).c_str(),
                      town.text.Get(kLineUpgradeChoices + 2).c_str()});
    ResetDrawState();
    // upgradeState decides which of the first two choices is open: 0 closes both, 1 opens the
    // first, 2 the second and 3 both. The covers sit at 400 and 436, the first two rows of the
    // menu just drawn; the third row is never covered.
    if (town.upgradeState != 1 && town.upgradeState != 3) CoverChoiceRow(town, 400);
    if (town.upgradeState < 2) CoverChoiceRow(town, 436);
    if (state == 22) ForgingFlash(town, kUpgradeFlash);
}

// ---- Orders (states 40, 41, 45, 46)

void DrawOrders(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    const int i = PageItem(town);
    const bool seen = Seen(i);
    ResetDrawState();
    if (town.party) {
        town.party->DrawPortraitWithShadow(1320, 1080, kClerk, 1.0, f, 0);
        town.party->DrawWorkshopPage(100, town.rowPage, town.rowCursor, town.rowTimer, t.r, t.g, t.b, 255, 0, f, 3);
    }
    ResetDrawState();
    // An unseen item gets neither price nor order limit, and the band below falls back to the
    // placeholder id.
    if (seen) {
        if (town.itemData) town.itemData->DrawPriceBox(718, i, Level(i), t.r, t.g, t.b, t.hue, 255);
        town.DrawOrderLimitPanel(552, 255);
    }
    ItemInfo(town, 826, seen ? i : kNoItem, 255);
    SetBlend(plat::kBlendAlpha, 50);
    if (town.party) town.party->DrawPortrait(1320, 1080, kClerk, 1.0, 0);
    ResetDrawState();

    switch (town.workshopState) {
    case 41:
        Confirmation(town, kLineOrderConfirm);
        break;
    case 45:
        Banner(town, 344, kLineOrderTooLarge);
        break;
    case 46:
        // The secondary counter equals 1 on a single frame of its run, so one burst is spawned
        // instead of a new one each frame.
        if (Secondary(town) == 1) town_effects::SpawnRisingBurst(s, 128, t.r, t.g, t.b);
        Banner(town, 344, kLineOrderHandedOver);
        // Shows the item of the first order slot, not the one under the cursor. That slot must
        // therefore keep its order for as long as state 46 is on screen.
        ItemInfo(town, 432, workshopOrders[0].itemId, 255);
        break;
    default:
        break;
    }
    ResetDrawState();
}

// ---- Dealer (state 50)

void DrawDealer(CTown& town) {
    const int f = Frame(town);
    ResetDrawState();
    if (Joined(town, kDealerKeeper)) town.party->DrawPortraitWithShadow(1480, 1080, kDealerKeeper, 1.0, f, 0);
    ResetDrawState();
    town.DrawDealerList(50, f);
    // The row cursor is shared with the other pages and may point beyond the offers, so it is
    // clamped before it indexes dealerOffers.
    const int row = std::clamp(town.rowCursor, 0, DEALER_LISTED_OFFERS - 1);
    ItemInfo(town, 826, dealerOffers[row].itemId, 255);
}

// ---- Sale pages (states 60, 61, 62)

void DrawSaleTabs(CTown& town, int k) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int f = Frame(town);
    const bool choosing = town.workshopState == 60;
    // The dark strip opens symmetrically around y 128, the centre line of the tabs, and the shadow
    // below follows its lower edge.
    const int open = Ease(64, 20, 3.0, f);
    SetBlend(plat::kBlendAlpha, 170);
    plat::DrawBox(0, 128 - open, 1920, 128 + open, plat::GetColour(0, 0, 0), true);
    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    s.DrawImageStretched(0, 128 + open, 1920, 136 + open, s.systemImages[IMG_GRADATION_DOWN], 1, 0);
    ResetDrawState();

    for (int tab = 0; tab < 5; ++tab) {
        const bool chosen = tab == k;
        // Tabs stand 154 apart, but the chosen one takes a double slot and sits in its middle,
        // pushing later tabs one slot on. With k = 2 the centres are 128, 282, 513, 744 and 898.
        const int x = tab * 154 + 128 + (chosen ? 77 : 0) + (tab > k ? 154 : 0);
        double scale = chosen ? 0.8 : 0.4;
        if (choosing) {
            // While the player is choosing, the tabs grow one after another, each two frames
            // behind its left neighbour. After frame 9 the chosen tab also follows rosterTimer, so
            // it grows anew when that timer restarts.
            scale *= EaseReal(1.0, 10, 3.0, f - 2 * tab);
            if (chosen && f > 9) scale *= EaseReal(1.0, 10, 3.0, town.rosterTimer);
        }
        Tint(chosen ? t : t.DividedBy(5));
        s.DrawRotatedImage(x, 128, scale, 0.0, s.systemImages[IMG_RECT_ORNAMENT1], 0, 0, 0);
        if (chosen)
            Tint(255, 255, 255);
        else
            Tint(50, 50, 50);
        s.DrawRotatedImage(x, 128, scale, 0.0, s.systemImages[IMG_RECT_ORNAMENT2], 0, 0, 0);
        ResetDrawState();
        const std::u16string_view upper = PartyLine(town, 120 + 2 * tab);
        const std::u16string_view lower = PartyLine(town, 121 + 2 * tab);
        if (chosen) {
            Glow(s, x - Width(s, FONT_AA_54, upper) / 2, 68, t, 128, 255, 64, FONT_AA_54, upper);
            Glow(s, x - Width(s, FONT_AA_54, lower) / 2, 136, t, 128, 255, 64, FONT_AA_54, lower);
            SetBlend(plat::kBlendAlpha, 128);
            Tint(t);
            s.DrawImageStretched(x - 160, 115, x, 146, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
            s.DrawImageStretched(x, 115, x + 160, 146, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
            ResetDrawState();
            const std::u16string_view title = PartyLine(town, 130 + tab);
            DrawText(s, x - Width(s, FONT_EDGE_26, title) / 2, 115, title, t.Value(), FONT_EDGE_26);
        } else {
            SetBlend(plat::kBlendAdd, 255);
            const uint32_t dim = t.Half().Value();
            DrawText(s, x - Width(s, FONT_AA_26, upper) / 2, 102, upper, dim, FONT_AA_26);
            DrawText(s, x - Width(s, FONT_AA_26, lower) / 2, 128, lower, dim, FONT_AA_26);
        }
        ResetDrawState();
    }
    Tint(t);
    SetBlend(plat::kBlendAdd, 128);
    // The centre is the chosen tab's x written out: 128 + 77 = 205, plus 154 per tab. A change to
    // the tab spacing above must be repeated here.
    s.DrawRotatedImage(k * 154 + 205, 128, (1.6 - 0.8 * EaseReal(1.0, 10, 3.0, town.rosterTimer)) * 1.33, 0.0,
                       s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 0);
    ResetDrawState();
}

void DrawSalePriceBand(CTown& town, int g) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int m = town.menuTimer;
    const int right = Ease(960, 10, 3.0, m);
    const int wide = s.systemImages[IMG_GRADATION_W_RIGHT];
    Tint(0, 0, 0);
    SetBlend(plat::kBlendAlpha, 100);
    s.DrawImageStretched(0, 722, right, 826, wide, 1, 0);
    SetBlend(plat::kBlendAlpha, 150);
    s.DrawImageStretched(0, 826, right, 834, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    Tint(t);
    SetBlend(plat::kBlendAdd, 170);
    s.DrawImageStretched(0, 728, Ease(480, 10, 3.0, m), 754, wide, 1, 0);
    Tint(255, 255, 255);
    DrawText(s, Ease(120, 10, 3.0, m) - 104, 729, Line(town.text, kLineSalePrice), t.Value(), FONT_EDGE_26);
    TextBuffer<32> price;
    // Expects the full item id with its category offset, not the row number on the page.
    price.AppendInt(CTown::SalePrice(g));
    DrawText(s, Ease(240, 12, 3.0, m) - 192, 758, price.View(), kWhite, FONT_EDGE_54);
    SetBlend(plat::kBlendAlpha, 128);
    s.DrawImageStretched(0, 810, 960, 812, wide, 1, 0);
    ResetDrawState();
}

void DrawSale(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour t = FacilityColour(town, FACILITY_WORKSHOP);
    const int state = town.workshopState;
    // Five tabs are drawn, but pages exist for tabs 1 to 3. The clamp keeps the cursor off the two
    // outer tabs and makes the final else below mean tab 3.
    const int k = std::clamp(town.rosterCursor, 1, 3);
    const int i = PageItem(town);
    // Rows count from 1 within a category, and the offset turns them into item ids. Page 1, row 4
    // is i = 25, which stays 25 for sub equipment, becomes 525 for materials and 725 for
    // provisions.
    const int g = i + (k == 2 ? 500 : k == 3 ? 700 : 0);
    const bool listing = state != 60;
    // While a tab is still being chosen no item counts as known. The page is then dimmed to 50,
    // the information band gets id 0 at half strength, and the price band is left out.
    const bool known = listing && Seen(g);
    ResetDrawState();
    DrawSaleTabs(town, k);
    if (known)
        ItemInfo(town, 826, g, 255);
    else
        ItemInfo(town, 826, 0, 128);
    if (town.party) {
        CParty& p = *town.party;
        const int alpha = listing ? 255 : 50;
        // Becomes 1 from menuTimer 20 on and tells the page that its opening has finished.
        const int settled = town.menuTimer > 19 ? 1 : 0;
        if (k == 1)
            p.DrawSubEquipPage(280, town.rowPage, town.rowCursor, town.rowTimer, t.r, t.g, t.b, alpha, settled,
                               town.menuTimer);
        else if (k == 2)
            p.DrawMaterialPage(280, town.rowPage, town.rowCursor, town.rowTimer, t.r, t.g, t.b, alpha, settled,
                               town.menuTimer);
        else
            p.DrawProvisionPage(280, town.rowPage, town.rowCursor, town.rowTimer, t.r, t.g, t.b, alpha, settled,
                                town.menuTimer, 0);
        ResetDrawState();
        p.DrawMoneyBand(1880, 740, t.r, t.g, t.b, 255);
    }
    ResetDrawState();
    // Here effectTimer is read as frames remaining, unlike in ForgingFlash, where it counts up
    // from 1. At 20 the sweep is at step 0 and at 5 it is at step 15, and at 0 the light over the
    // money band is gone.
    if (town.effectTimer > 0) {
        Tint(t);
        SetBlend(plat::kBlendAdd, 255);
        s.DrawImageStretched(Ease(1920, 20, 4.0, 20 - town.effectTimer), 740, 1920, 852,
                             s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
        ResetDrawState();
    }
    if (known) DrawSalePriceBand(town, g);
    if (state == 62) Banner(town, 540, kLineLastCopy);
}

} // namespace workshop_screens

void CTown::DrawWorkshop() {
    namespace ws = workshop_screens;
    // The one null check on system for the whole screen; the functions below use it freely. Party
    // and item data are tested where they are needed.
    if (!system) return;
    town_pieces::DrawFacilityFrame(*this, ws::kWorkshopFrame, false);
    // The frame is already down, so the layer for the state goes on top of it. A state not listed
    // here shows the bare frame, so a new state has to be added to this switch and to the state
    // tests inside its draw function.
    switch (workshopState) {
    case 0:
    case 2:
    case 7:
        ws::DrawMenu(*this);
        break;
    case 10:
    case 11:
    case 12:
        ws::DrawGrade(*this);
        break;
    case 20:
    case 21:
    case 22:
    case 30:
    case 31:
    case 32:
        ws::DrawUpgradeOrCraft(*this);
        break;
    case 40:
    case 41:
    case 45:
    case 46:
        ws::DrawOrders(*this);
        break;
    case 50:
        ws::DrawDealer(*this);
        break;
    case 60:
    case 61:
    case 62:
        ws::DrawSale(*this);
        break;
    default:
        break;
    }
    // Leaves blend mode and tint at their defaults for whatever is drawn after the workshop,
    // including on paths that end without a reset of their own, such as DrawDealer.
    town_pieces::ResetDrawState();
}
