// The guild's screen: the common animated background, the main panel with its menu and the rematch plate, the
// collection milestones and the mapping quests. The catalog and the rematch screens, which show the previewed enemy,
// are drawn by GuildCatalogScreens.cpp. Everything here only reads the guild's state; the sparks feed the particle
// pools.
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "town/FacilityPieces.h"
#include "town/ScreenEffects.h"

#include <algorithm>

namespace guild_screens {

using namespace town_pieces;

// Guild states as the rules number them.
constexpr int kStateCatalog = 10;
constexpr int kStateRangePicker = 20;
// States 21 to 26 form three pairs, one for each collection range: the odd state shows the
// milestones and the even one also pays a reward. KindsKilled and DrawMilestones both decode this
// numbering, so changing it here means changing them too.
constexpr int kStateFirstMilestone = 21;
constexpr int kStateLastMilestone = 26;
constexpr int kStateDungeonPicker = 30;
constexpr int kStateQuestList = 31;
constexpr int kStateQuestPayout = 32;
// Quest drawing begins at the dungeon picker, so this bound shares the value 30 with
// kStateDungeonPicker.
constexpr int kStateFirstQuest = 30;
constexpr int kStateLastQuest = 39;
constexpr int kStateFirstRematch = 40;
constexpr int kStateLastRematch = 49;

// Town.tsv lines.
constexpr int kLineGuildName = 10 + FACILITY_GUILD;
constexpr int kLineGuildCaption = 600 + FACILITY_GUILD;
constexpr int kLineMenu = 130;
constexpr int kLineMenuMeasured = 134;
constexpr int kLineMenuDescription = 140;
constexpr int kLineRematchReady = 358;
constexpr int kLineRematchWaiting = 359;
constexpr int kLineKindsKilled = 461;
// First of three consecutive lines; DrawGuild reads 462, 463 and 464 as the names of the ranges.
constexpr int kLineRanges = 462;
constexpr int kLineQuestPlace = 530;
constexpr int kLineQuestReached = 531;
constexpr int kLineQuestClaimed = 532;
constexpr int kLineQuestCells = 533;
constexpr int kLineMissingBefore = 535;
constexpr int kLineMissingAfter = 536;
// Dungeon.tsv and Party.tsv lines.
constexpr int kDungeonLineFloor = 101;
constexpr int kPartyLineMoney = 44;

constexpr int kHost = 10;
constexpr int kHostFlag = 136;
constexpr int kRematchFlag = 143;
constexpr int kMenuRows = 4;
constexpr int kRangeCount = 3;
// Quest rewards share one integer. From this value up, the excess is money: 100005000 stands for
// 5000. Below it, the value is an item code times 100 plus an amount: 12305 is item 123, amount 5.
constexpr int kMoneyReward = 100000000;
constexpr int kSlant = 105;
constexpr double kQuarterTurn = 1.5707961;
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);

// The background behind every state is the training and enhancement frame with a doubled veil and no shade.
constexpr FacilityLayout MakeFrameLayout() {
    // The empty braces initialise the fields that are not set below, so the veil count is the one
    // deliberate difference from a default layout.
    FacilityLayout layout{};
    layout.veilDraws = 2;
    return layout;
}
constexpr FacilityLayout kGuildFrame = MakeFrameLayout();

int Image(const CGameSystem& s, int index) {
    return s.systemImages[index];
}

int Font(const CGameSystem& s, int slot) {
    return s.fonts[slot];
}

// Width of the guild menu: its widest label (with the measured extra line) plus a margin, at least 480.
int MenuWidth(CTown& town) {
    int widest = 0;
    for (int line = kLineMenu; line <= kLineMenuMeasured; ++line)
        widest = std::max(widest, Width(*town.system, FONT_AA_36, Line(town.text, line)));
    // A widest label of 500 gives 548, while one of 400 gives 480 rather than 448. DrawQuests
    // needs the same result to place the dungeon picker beside the menu.
    return std::max(480, widest + 48);
}

// The host's silhouette, the turning name plate behind it and the host standing in front.
void DrawHost(CTown& town, const Colour& c, int plate) {
    // The party is used below without a null test, so the caller has to check it first, as
    // DrawMainPanel does.
    CGameSystem& s = *town.system;
    SetBlend(plat::kBlendMul, 255);
    Tint(c);
    town.party->DrawPortrait(1280, 1440, kHost, 1.66, 0);
    SetBlend(plat::kBlendAdd, 128);
    Tint(255, 255, 255);
    // 2880 steps of 1.25 make 3600, a full turn in tenths of a degree, so the plate does not jump
    // when the phase wraps.
    s.DrawRotatedImage(1440, 540, 1.33, -s.AnimPhase(2880) * kRadiansPerTenth * 1.25, plate, 1, 0, 1);
    ResetDrawState();
    town.party->DrawPortraitWithShadow(1440, 1080, kHost, 1.0, s.frameCounter, 0);
}

// The band with the host, the party bar, the guild's name and caption, the menu and the rematch plate.
void DrawMainPanel(CTown& town, const Colour& c, int menuWidth) {
    CGameSystem& s = *town.system;
    const int plate = town.locationNameImages[FACILITY_GUILD];
    town_effects::DrawBandAndHalfTone(s, c.r, c.g, c.b, 1);

    // The host appears until the flag reaches EVENT_FLAG_DONE, and from then on only if he has
    // joined. The party test stands first because DrawHost dereferences the pointer.
    if (town.party && (Flag(town, kHostFlag) < EVENT_FLAG_DONE || Joined(town, kHost))) DrawHost(town, c, plate);
    ResetDrawState();
    if (town.party) town.party->DrawPartyBar(940, c.r, c.g, c.b, 255, 0);

    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    s.DrawImageStretched(640, 648, 1920, 798, Image(s, IMG_GRADATION_W_LEFT), 1, 0);
    const std::u16string_view name = Line(town.text, kLineGuildName);
    // The name starts at 1940 - tw, so its right end stays at 1940 whatever its length. The
    // caption plate is placed from the same width and moves with it.
    const int tw = Width(s, FONT_AA_144, name);
    ResetDrawState();
    // The caption plate is coloured by the hub cursor's entry, unlike the rest of the panel, which
    // uses the colour passed in.
    const Colour hub = FacilityColour(town, town.hubCursor + 1);
    const int t = town.facilityTimer;
    town_effects::DrawNamePlate(s, hub.Value(), 1940 - tw, 1952 - tw, Line(town.text, kLineGuildCaption), plate,
                                Linear(0, 4, t), t);
    Glow(s, 1940 - tw, 660, c, 128, 255, 64, FONT_AA_144, name);

    // The menu stays visible behind the range picker, the milestones and the dungeon picker, but
    // from state 31 on the quest list needs its space.
    if (town.guildState <= kStateDungeonPicker)
        s.DrawListWindow(200, 30, menuWidth, c.r, c.g, c.b, town.menuCursor, town.menuTimer, s.frameCounter, kMenuRows,
                         1, town.text, kLineMenu, town.text, kLineMenuDescription, 4);
    ResetDrawState();
    town.DrawRematchStatus(30, 720);
}

// Kinds with at least one kill in the collection range of a milestone state.
int KindsKilled(const CParty& party, int state) {
    // Integer division joins each showing state with its paying state: 21 and 22 give 0, 23 and 24
    // give 1, and 25 and 26 give 2, which the default case handles.
    switch ((state - kStateFirstMilestone) / 2) {
    case 0:
        return party.CountKindsKilledNormal();
    case 1:
        return party.CountKindsKilled6000();
    default:
        return party.CountKindsKilled5000();
    }
}

// The milestone window of the chosen range over the darkened menu, the kinds killed, the reward's information and,
// while it is paid, the obtained-item notice.
void DrawMilestones(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    // catalogTab selects the window and the reward here, while KindsKilled goes by guildState, so
    // code that changes one must keep the other on the same range. The two clamps keep the lookup
    // in collectionRewards within bounds.
    const int range = std::clamp(town.catalogTab, 0, kRangeCount - 1);
    const int milestone = std::clamp(town.rowCursor, 0, TOWN_REWARD_TABLE_SIZE - 1);
    const int t0 = town.stageTimer;
    s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, Ramp(10, t0, 128));
    // Adding the range to the first list id relies on the ids of the three kill lists being
    // consecutive and in the order of the tabs.
    s.DrawRowListWindow(704, 32, 1000, town.rowCursor, town.subTimer, t0, c.r, c.g, c.b, range + ROW_LIST_KILLS_NORMAL);
    ResetDrawState();

    const int killed = town.party ? KindsKilled(*town.party, town.guildState) : 0;
    const std::u16string_view label = Line(town.text, kLineKindsKilled);
    const int labelWidth = Width(s, FONT_AA_54, label);
    // The digits are formatted here only to be measured; DrawGlowNumber below takes the integer
    // itself.
    TextBuffer<24> number;
    number.AppendInt(killed);
    // Right-aligns label and number together. With a label of 300 and a number of 100, x is 1484,
    // the number starts at 1804 and ends at 1904; more digits push the label left.
    const int x = 1908 - (labelWidth + 12) - (Width(s, FONT_AA_88, number.View()) + 12);
    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    s.DrawSlantedBand(x + 760 - Ease(800, 12, 2.0, t0), 756, 800, 66, kSlant, Image(s, IMG_BOX_WHITE), 1);
    ResetDrawState();
    plat::DrawString(x, 760, label, kWhite, Font(s, FONT_AA_54));
    s.DrawGlowNumber(x + 20 + labelWidth, 736, kWhite, c.r, c.g, c.b, 128, 255, 64, Font(s, FONT_AA_88), killed);

    // The code packs item and amount: 12305 is split below into item 123 and amount 5.
    const int code = town.collectionRewards[range][milestone];
    if (town.itemData) town.itemData->DrawItemInfo(826, code / 100, c.r, c.g, c.b, c.hue, Linear(0, 25, t0));
    ResetDrawState();
    // Even states are the paying ones: 22, 24 and 26.
    if (town.guildState % 2 == 0)
        s.DrawItemGetNotice(400, code / 100, code % 100, 0, town.stageTimer2, c.r, c.g, c.b, c.hue, 255, 0);
    ResetDrawState();
}

// The theme colour of the dungeon whose quests are shown.
Colour DungeonColour(int d) {
    // GetThemeColor yields one component per call, chosen by its second argument, so a full colour
    // takes four calls.
    return {CDungeon::GetThemeColor(d, 0, 0), CDungeon::GetThemeColor(d, 1, 0), CDungeon::GetThemeColor(d, 2, 0),
            CDungeon::GetThemeColor(d, 3, 0)};
}

std::u16string_view PlaceName(const CTown& town, int place) {
    // Without a dungeon object or a stored name the result is an empty view, which callers can
    // draw without a test of their own.
    const std::u16string* name = town.dungeon ? town.dungeon->GetPlaceName(place, 0) : nullptr;
    return name ? TextOf(*name) : std::u16string_view();
}

int QuestState(const CTown& town, int questId) {
    // The element count comes from the member's own type, so the bound follows the declaration.
    // This works only while questStates is a plain array.
    constexpr int kStates = static_cast<int>(sizeof(CParty::questStates) / sizeof(CParty::questStates[0]));
    // An id outside the table, or a missing party, reads as 0, which DrawQuestRow treats as not
    // claimed.
    return town.party && questId >= 0 && questId < kStates ? town.party->questStates[questId] : 0;
}

// The quest list's sparks: a burst on the frame after the cursor moved, then one every sixth frame.
void SpawnCursorSparks(CTown& town, int y, const Colour& d) {
    CGameSystem& s = *town.system;
    const bool burst = town.subTimer < 1;
    if (!burst && s.frameCounter % 6 != 0) return;
    for (int k = 0; k < (burst ? 4 : 1); ++k) {
        // Drawn in argument order so that the random sequence does not depend on the compiler.
        const int speed = burst ? 100 + plat::Rand(800) : 40 + plat::Rand(400);
        const int speedDivisor = 115 + plat::Rand(10);
        const int direction = CGameSystem::RandomSigned(35999);
        const int turn = CGameSystem::RandomSigned(100);
        const int scale = burst ? 100 + plat::Rand(1200) : 100 + plat::Rand(400);
        const int scaleDivisor = 115 + plat::Rand(10);
        // Positions are passed in hundredths of a pixel: 10200 is x 102, the left edge of the
        // cursor row.
        s.SpawnOverlayParticle(10200, (y + 15) * 100, d.r, d.g, d.b, d.r, d.g, d.b, speed, speedDivisor, direction,
                               turn, scale, scaleDivisor, 1200, -100, 1);
    }
}

// One quest row: its plates, floors and target, progress, reward, claimed mark and, on the cursor row, the sweep.
void DrawQuestRow(CTown& town, int i, const Colour& dc) {
    CGameSystem& s = *town.system;
    const QuestEntry& e = town.quests[i];
    const bool cursorRow = i == town.listCursor;
    const int x = cursorRow ? 102 : 72;
    // The pitch is 38.88 pixels. Multiplying before dividing keeps rounding errors from adding up:
    // rows 0 to 3 fall at 172, 210, 249 and 288.
    const int y = 172 + i * 38880 / 1000;
    const bool claimed = QuestState(town, e.id) > 1;
    // Claimed rows are drawn at half brightness. The right-hand base is halved once more, so there
    // a claimed row gets a quarter of the dungeon's colour.
    const int d = claimed ? 2 : 1;
    const Colour plate = dc.DividedBy(d);
    s.DrawChoiceBase(x + 639, y, 639, dc.r / (2 * d), dc.g / (2 * d), dc.b / (2 * d), 255, 4, 4);
    s.DrawChoiceBase(x, y, 639, plate.r, plate.g, plate.b, 255, 4, 4);

    // The last four digits hold two floors: 0512 gives 5 and 12, shown as 5~12. When both are
    // equal, a single number is shown.
    const int first = e.floorCode % 10000 / 100;
    const int last = e.floorCode % 100;
    TextBuffer<256> floors;
    floors.Append(Line(town.dungeon ? town.dungeon->text : town.text, kDungeonLineFloor)).Append(u" ");
    if (first != last) floors.AppendInt(first).Append(u"~");
    floors.AppendInt(last)
        .Append(u"   ")
        .Append(Line(town.text, kLineQuestCells))
        .Append(u" ")
        .AppendInt(e.targetCells);
    // What DrawText returns, plus 6, becomes the offset from x at which the progress text follows
    // the floors.
    const int q =
        DrawText(s, x + 11, y + 4, floors.View(), claimed ? plat::GetColour(100, 100, 100) : kWhite, FONT_EDGE_26) + 6;
    if (e.mappedCells < e.targetCells) {
        TextBuffer<256> missing;
        missing.Append(Line(town.text, kLineMissingBefore))
            .Append(u" ")
            .AppendInt(int64_t{e.targetCells} - e.mappedCells)
            .Append(Line(town.text, kLineMissingAfter));
        plat::DrawString(x + q, y + 15, missing.View(), plat::GetColour(255, 0, 0), Font(s, FONT_EDGE_20));
    } else {
        plat::DrawString(x + q, y + 15, Line(town.text, kLineQuestReached), plat::GetColour(0, 255, 255),
                         Font(s, FONT_EDGE_20));
    }

    // The same 30 pixel shift as x above, so the reward moves with the rest of the cursor row.
    const int x2 = cursorRow ? 756 : 726;
    if (e.reward < kMoneyReward) {
        if (town.itemData)
            town.itemData->DrawItemLine(x2, y + 4, e.reward / 100, plate.r, plate.g, plate.b, plate.r, plate.g, plate.b,
                                        255, 10);
        ResetDrawState();
    } else {
        TextBuffer<128> money;
        money.AppendInt(e.reward - kMoneyReward)
            .Append(Line(town.party ? town.party->text : town.text, kPartyLineMoney));
        plat::DrawString(x2, y + 4, money.View(), plate.Value(), Font(s, FONT_EDGE_26));
    }
    if (claimed)
        plat::DrawString(x2, y + 22, Line(town.text, kLineQuestClaimed), plat::GetColour(0, 255, 255),
                         Font(s, FONT_EDGE_14));

    if (!cursorRow) return;
    const int phase = s.AnimPhase(60);
    SetBlend(plat::kBlendAdd, 128);
    Tint(dc);
    s.DrawImageStretched(102, y, 1254, y + 36, Image(s, IMG_GRADATION_W_RIGHT), 1, 0);
    // The sweep fades as it widens: alpha is 255 at phase 0 and 19 at phase 59. A period longer
    // than 64 would make it negative.
    SetBlend(plat::kBlendAdd, 255 - 4 * phase);
    s.DrawImageStretched(102, y, 102 + Ease(1920, 60, 3.0, phase), y + 36, Image(s, IMG_GRADATION_W_RIGHT), 1, 0);
    ResetDrawState();
    SpawnCursorSparks(town, y, dc);
}

// The quest list of dungeon rowCursor over its thumbnail, between the dungeon's ornaments and the host.
void DrawQuestList(CTown& town) {
    CGameSystem& s = *town.system;
    // In the quest states rowCursor holds the dungeon chosen in the picker, while listCursor moves
    // over its quests.
    const Colour dc = DungeonColour(town.rowCursor);
    const int t0 = town.stageTimer;
    const int t9 = town.guildTimer;
    if (plat::Rand(5) == 0) {
        // Each random value gets its own statement because C++ leaves the evaluation order of
        // function arguments open.
        const int y = plat::Rand(1080) * 100;
        const int speed = 100 + plat::Rand(5000);
        const int speedDivisor = 105 + plat::Rand(5);
        const int scale = 100 + plat::Rand(1000);
        const int scaleDivisor = 105 + plat::Rand(5);
        s.SpawnSceneParticle(0, y, dc.r, dc.g, dc.b, dc.r, dc.g, dc.b, speed, speedDivisor, 0, 0, scale, scaleDivisor,
                             3000, -100, 1);
    }
    // DrawQuests has already laid the same veil, so the panel behind is darkened twice. At alpha
    // 170 each pass leaves a third, together a ninth.
    s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, Ramp(17, t9, 170));
    ResetDrawState();
    s.DrawRotatedImage(960, 540, 2.0, 0.0, town.questThumbnail, 1, 0, 1);
    SetBlend(plat::kBlendAlpha, 100);
    Tint(dc);
    // One value drives both trapezoids, so they move in opposite directions and stay mirrored
    // about x 1350.
    const int slide = Ease(1920, 9, 3.0, t0);
    s.DrawRotatedImage(slide - 1620, 540, 1.0, 0.0, Image(s, IMG_TRAPEZOID), 1, 0, 1);
    s.DrawRotatedImage(4320 - slide, 540, 1.0, kHalfTurnAngle, Image(s, IMG_TRAPEZOID), 1, 0, 1);
    ResetDrawState();
    s.DrawSceneParticles(50, 50);

    if (town.party) {
        SetBlend(plat::kBlendMul, 255);
        Tint(dc);
        town.party->DrawPortrait(1200, 1440, kHost, 1.66, 0);
    }
    SetBlend(plat::kBlendAlpha, 255);
    Tint(255, 255, 255);
    const double angle = s.AnimPhase(2880) * kRadiansPerTenth * 1.25;
    s.DrawRotatedImage(1440, 540, 3.33, angle, Image(s, IMG_RECT_ORNAMENT4), 1, 0, 1);
    s.DrawRotatedImage(1440, 540, 4.5, -angle, Image(s, IMG_RECT_ORNAMENT4), 1, 0, 1);
    Tint(dc);
    s.DrawRotatedImage(124, 88, 0.66, 0.0, Image(s, IMG_RECT_ORNAMENT1), 1, 0, 1);
    ResetDrawState();
    s.DrawRotatedImage(124, 88, 0.66, 0.0, Image(s, IMG_RECT_ORNAMENT2), 1, 0, 1);

    const int wn = s.DrawGlowText(57, 54, kWhite, dc.r, dc.g, dc.b, 128, 255, 64, Font(s, FONT_AA_54),
                                  PlaceName(town, town.rowCursor));
    plat::DrawBox(57, 110, wn + 65, 140, dc.Value(), true);
    plat::DrawString(61, 112, Line(town.text, kLineQuestPlace), kWhite, Font(s, FONT_AA_26));

    // questLast is an index, not a count. The cap keeps the loop inside the quest array, and a
    // negative value means that there are no rows.
    const int last = std::min(town.questLast, TOWN_QUEST_COUNT - 1);
    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    // The backing grows by the row pitch used in DrawQuestRow, so the two must change together.
    // With last at -1 the growth is 0.
    s.DrawImageStretched(0, 159, 1920, 185 + Ease((last + 1) * 38880 / 1000, 12, 3.0, t0),
                         Image(s, IMG_GRADATION_W_RIGHT), 1, 0);
    ResetDrawState();
    if (town.party) town.party->DrawPortraitWithShadow(1440, 1080, kHost, 1.0, s.frameCounter, 0);
    ResetDrawState();
    for (int i = 0; i <= last; ++i)
        DrawQuestRow(town, i, dc);
    // This return has to precede the clamp below: std::clamp with an upper bound under its lower
    // one is undefined behaviour.
    if (last < 0) return;

    const QuestEntry& chosen = town.quests[std::clamp(town.listCursor, 0, last)];
    if (town.itemData)
        town.itemData->DrawItemInfo(826, chosen.reward / 100, dc.r, dc.g, dc.b, dc.hue, Linear(0, 25, t0));
    ResetDrawState();
    if (town.guildState != kStateQuestPayout) return;
    // A money reward is announced as item 0 with the excess as its amount; the other branch splits
    // the code into item and amount.
    if (chosen.reward >= kMoneyReward)
        s.DrawItemGetNotice(400, 0, chosen.reward - kMoneyReward, 0, town.stageTimer2, dc.r, dc.g, dc.b, dc.hue, 255,
                            0);
    else
        s.DrawItemGetNotice(400, chosen.reward / 100, chosen.reward % 100, 0, town.stageTimer2, dc.r, dc.g, dc.b,
                            dc.hue, 255, 0);
    ResetDrawState();
}

// The darkened screen with the dungeon picker beside the menu, or the quest list.
void DrawQuests(CTown& town, const Colour& c, int menuWidth) {
    CGameSystem& s = *town.system;
    s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, Ramp(17, town.guildTimer, 170));
    ResetDrawState();
    // States 33 to 39 also reach this method but match neither branch, so they show just the
    // darkened panel.
    if (town.guildState == kStateDungeonPicker) {
        // The menu starts at x 200, so adding 216 to its width leaves a gap of 16: a 480 wide menu
        // ends at 680 and the picker starts at 696.
        s.DrawListWindow(menuWidth + 216, 30, 672, c.r, c.g, c.b, town.rowCursor, town.guildSubTimer, s.frameCounter,
                         town.CountOpenDungeons() + 1, 12, town.text, 0, town.text, 0, 4);
        ResetDrawState();
    } else if (town.guildState == kStateQuestList || town.guildState == kStateQuestPayout) {
        DrawQuestList(town);
    }
}

} // namespace guild_screens

void CTown::DrawGuild() {
    using namespace guild_screens;
    if (!system) return;
    CGameSystem& s = *system;
    const Colour c = FacilityColour(*this, facility);
    DrawFacilityFrame(*this, kGuildFrame, false);
    const int menuWidth = MenuWidth(*this);
    ResetDrawState();

    const int state = guildState;
    // The main panel serves as the backdrop for states 20 to 39, so it must be drawn before their
    // windows. The catalog and the rematch screens do without it, and states 11 to 19 show the
    // frame alone.
    if (state < kStateCatalog || (state >= kStateRangePicker && state <= kStateLastQuest))
        DrawMainPanel(*this, c, menuWidth);
    if (state == kStateCatalog) DrawCatalogScreen();
    if (state == kStateRangePicker) {
        // kRangeCount must match the number of names listed here. The cursor is catalogTab, the
        // same index DrawMilestones uses.
        s.DrawPopupChoiceMenu(
            640, 189, kRangeCount, catalogTab, guildSubTimer, c.r, c.g, c.b,
            {text.Get(kLineRanges).c_str(), text.Get(kLineRanges + 1).c_str(), text.Get(kLineRanges + 2).c_str()});
        ResetDrawState();
    }
    if (state >= kStateFirstMilestone && state <= kStateLastMilestone) DrawMilestones(*this, c);
    if (state >= kStateFirstQuest && state <= kStateLastQuest) DrawQuests(*this, c, menuWidth);
    if (state >= kStateFirstRematch && state <= kStateLastRematch) DrawRematchScreens();
    ResetDrawState();
}

void CTown::DrawRematchStatus(int x, int y) {
    using namespace guild_screens;
    // The plate appears only once the host has joined and the rematch flag is done, so callers
    // need no check of their own.
    if (!system || !Joined(*this, kHost) || Flag(*this, kRematchFlag) < EVENT_FLAG_DONE) return;
    CGameSystem& s = *system;
    const Colour c = FacilityColour(*this, facility);
    SetBlend(plat::kBlendAdd, 255);
    Tint(c);
    s.DrawImageStretched(x, y, x + 480, y + 100, Image(s, IMG_GRADATION_RIGHT), 1, 1);
    ResetDrawState();
    // Greys the portrait during the cooldown. The tint has to be set after the reset above, which
    // would otherwise clear it.
    if (rematchCooldown > 0) Tint(128, 128, 128);
    const CCharacter* host = Record(*this, kHost);
    // The host's record may be null, in which case image handle 0 is passed instead of a portrait.
    s.DrawRotatedImage(x + 240, y + 50, 1.0, -kQuarterTurn, host ? host->portraits[PORTRAIT_RECT_L] : 0, 1, 0, 1);
    SetBlend(plat::kBlendMul, 255);
    Tint(0, 0, 0);
    s.DrawImageStretched(x, y + 100, x + 480, y + 110, Image(s, IMG_GRADATION_DOWN), 1, 1);
    // The shadow strip left multiply blending and a black tint, so both are set again. Drawing the
    // bar twice additively then brightens the ground behind the status text.
    SetBlend(plat::kBlendAdd, 255);
    Tint(c);
    for (int k = 0; k < 2; ++k)
        s.DrawImageStretched(x, y + 70, x + 480, y + 100, Image(s, IMG_GRADATION_RIGHT), 1, 1);
    ResetDrawState();
    TextBuffer<256> status;
    // A cooldown above zero appends the remaining count to the waiting line; zero or less shows
    // the ready line alone.
    if (rematchCooldown > 0)
        status.Append(Line(text, kLineRematchWaiting)).Append(u" ").AppendInt(rematchCooldown);
    else
        status.Append(Line(text, kLineRematchReady));
    plat::DrawString(x + 8, y + 72, status.View(), kWhite, Font(s, FONT_EDGE_26));
}
