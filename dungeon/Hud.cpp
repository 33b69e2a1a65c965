// The heads-up display (place, floor, encounter gauge and minimap), the objectives list chosen by event flags and the
// bands of the provision effects still running.
#include "dungeon/CDungeon.h"
#include "dungeon/MapPanels.h"

#include "battle/CBattle.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <cstdint>
#include <string_view>

namespace dungeon_hud {

// Draws the exploration overlay from the dungeon's current state and the event flags. DrawHud
// masks the place and floor until a flag reveals them, then hands over to the minimap.
// DrawObjectives first gathers the lines whose rules hold and then draws them without gaps, while
// DrawProvisionEffects draws straight from the counters. Both return how many rows they drew, from
// which a caller can work out the height used.
constexpr int kFlagRevealed = 1027;
// Dungeon.tsv lines.
constexpr int kLineFloor = 101;
constexpr int kLineGauge = 106;
constexpr int kLineEffectFirst = 500;
constexpr int kLineWorkshopWaiting = 974;
// The name column of Buff.tsv line 4 in the battle's texts.
constexpr int kBattleTextRemaining = 1004;
constexpr int kProvisionFirstItem = 700;
constexpr int kWorkshopCharacter = 5;

constexpr int kObjectiveCells = 12;
constexpr int kNoFlag = -1;

// An objective line shows while one flag is done and another is not; kNoFlag leaves that side out.
struct ObjectiveRule {
    int line;
    int doneFlag;
    int notDoneFlag;
};
constexpr ObjectiveRule kObjectiveRules[] = {
    {999, kNoFlag, 1036}, {998, 1034, 111}, {997, 111, 1035}, {996, 1035, 108},  {995, 108, 1036},
    {991, 109, 1215},     {994, 127, 128},  {993, 127, 129},  {992, 127, 130},   {977, 1111, 131},
    {976, 1212, 1114},    {990, 119, 121},  {989, 123, 2112}, {975, 2112, 3011}, {988, 3011, 3016},
};

// A number outside the flag table counts as not done instead of being read.
bool FlagDone(const CEventManager& events, int flag) {
    return flag >= 0 && flag < CEventManager::FLAG_COUNT && events.flags[flag] >= EVENT_FLAG_DONE;
}

bool RuleHolds(const CEventManager& events, const ObjectiveRule& rule) {
    // kNoFlag needs its own test here, because FlagDone(-1) is false and would hide a rule that
    // has no start flag.
    if (rule.doneFlag != kNoFlag && !FlagDone(events, rule.doneFlag)) return false;
    return rule.notDoneFlag == kNoFlag || !FlagDone(events, rule.notDoneFlag);
}

// A finished order waiting in the workshop.
bool OrderWaiting(const WorkshopOrder& order) {
    // Item 0 marks an empty order, which also has no work left and must not count as finished.
    return order.itemId != 0 && order.workLeft == 0;
}

bool WorkshopOrderWaiting(const CParty* party) {
    // Looks at the first order alone; a finished order in another place does not bring up the
    // line.
    return OrderWaiting(workshopOrders[0]) && party && party->joined[kWorkshopCharacter] >= 1;
}

// The gauge in tenths as one decimal: 456 reads "45.6", -3 "-0.3".
template <size_t N> void AppendTenths(TextBuffer<N>& out, int tenths) {
    // The sign is written apart because -3 / 10 is 0 and would lose it. Widening to 64 bits first
    // lets even the lowest int be negated.
    const int64_t v = tenths;
    const int64_t magnitude = v < 0 ? -v : v;
    if (v < 0) out.Append(u"-");
    out.AppendInt(magnitude / 10).Append(u".").AppendInt(magnitude % 10);
}

} // namespace dungeon_hud

void CDungeon::DrawHud() {
    using namespace dungeon_hud;
    using uidraw::kWhite;
    CGameSystem& s = *system;
    // Without an event manager the place and floor stay masked.
    const bool revealed = eventManager && eventManager->flags[kFlagRevealed] > 1;

    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    s.DrawImage(1280, 8, miniMapImage, 1, 1);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    plat::SetDrawBright(themeColor[0], themeColor[1], themeColor[2]);
    std::u16string_view place = u"????????";
    if (revealed) {
        const std::u16string* name = GetPlaceName(dungeonNo, 0);
        place = name ? TextOf(*name) : std::u16string_view();
    }
    uidraw::DrawRightAligned(1912, 12, place, kWhite, s.fonts[FONT_AA_26]);
    plat::SetDrawBright(255, 255, 255);

    TextBuffer<16> floor;
    floor.AppendInt(floorNo);
    // The label to the left ends at floorX, so a wider number pushes it further left.
    const int floorX = 1912 - plat::GetStringWidth(floor.View(), s.fonts[FONT_AA_54]);
    plat::DrawString(floorX, 44, revealed ? floor.View() : u"?", kWhite, s.fonts[FONT_AA_54]);
    uidraw::DrawRightAligned(floorX, 66, uidraw::Line(text, kLineFloor), kWhite, s.fonts[FONT_AA_26]);

    uidraw::DrawRightAligned(1916, 238, uidraw::Line(text, kLineGauge), kWhite, s.fonts[FONT_AA_26]);
    // The percent sign is drawn first because its width decides where the gauge number ends.
    const int percentWidth = uidraw::DrawRightAligned(1912, 285, u"%", kWhite, s.fonts[FONT_AA_26]);
    TextBuffer<32> gauge;
    AppendTenths(gauge, encounterGauge);
    uidraw::DrawRightAligned(1908 - percentWidth, 263, gauge.View(), kWhite, s.fonts[FONT_AA_54]);

    // Comes after the panel image so that the map cells lie on top of it.
    dungeon_map_panels::DrawMiniMap(*this);
}

int CDungeon::DrawObjectives(int x_, int y_, int r, int g, int b) {
    using namespace dungeon_hud;
    CGameSystem& s = *system;
    int lines[kObjectiveCells] = {};
    if (eventManager) {
        for (const ObjectiveRule& rule : kObjectiveRules)
            if (RuleHolds(*eventManager, rule)) CGameSystem::StoreInFreeCell(rule.line, lines, kObjectiveCells);
    }
    if (WorkshopOrderWaiting(party)) CGameSystem::StoreInFreeCell(kLineWorkshopWaiting, lines, kObjectiveCells);

    int rows = 0;
    for (int line : lines) {
        if (line == 0) continue;
        // Counts drawn rows, not cells, so skipped cells leave no gap: the third line shown sits
        // 54 pixels below y_.
        const int top = y_ + 27 * rows;
        plat::SetDrawBlendMode(plat::kBlendAlpha, 220);
        plat::SetDrawBright(0, 0, 0);
        s.DrawImageStretched(x_, top, x_ + 640, top + 25, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(r, g, b);
        s.DrawRotatedImage(x_ + 16, top + 13, 1.0, 0.0, s.systemImages[IMG_RECT_ORNAMENT6], 1, 0, 0);
        // The workshop line is tinted halfway between the given colour and white: a component of
        // 55 becomes 155.
        if (line == kLineWorkshopWaiting)
            plat::SetDrawBright((r + 255) / 2, (g + 255) / 2, (b + 255) / 2);
        else
            plat::SetDrawBright(255, 255, 255);
        plat::DrawString(x_ + 32, top + 3, uidraw::Line(text, line), uidraw::kWhite, s.fonts[FONT_AA_20]);
        uidraw::ResetDrawState();
        ++rows;
    }
    return rows;
}

int CDungeon::DrawProvisionEffects(int right, int top, int r, int g, int b) {
    using namespace dungeon_hud;
    CGameSystem& s = *system;
    const int nameFont = s.fonts[FONT_EDGE_20];
    const int countFont = s.fonts[FONT_EDGE_14];
    // Without a battle object only this closing word is left out; the bands and their counts are
    // still drawn.
    const std::u16string_view remaining =
        battle ? uidraw::Line(battle->texts, kBattleTextRemaining) : std::u16string_view();
    const uint32_t theme = plat::GetColour(themeColor[0], themeColor[1], themeColor[2]);
    int bands = 0;
    // Effect 0 is passed over, as in the count-down after a battle.
    for (int i = 1; i < PROVISION_EFFECT_COUNT; ++i) {
        if (provisionEffects[i] < 1) continue;
        // Bands are 44 pixels high at a pitch of 48, which leaves 4 between them; effects that
        // have run out take no space.
        const int t = top + 48 * bands;
        s.DrawImageStretched(right - 384, t, right, t + 44, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);

        plat::SetDrawBright(r, g, b);
        const std::u16string_view name =
            itemData ? uidraw::Line(itemData->text, kProvisionFirstItem + i) : std::u16string_view();
        const int nameWidth = plat::GetStringWidth(name, nameFont);
        s.DrawRotatedImage(right - 8 - nameWidth - 12, t + 15, 0.9, 0.0, s.systemImages[IMG_RECT_ORNAMENT6], 1, 0, 0);
        // The name is drawn in the theme colour itself, so the ornament's tint has to be cleared
        // first or it would alter that colour.
        plat::SetDrawBright(255, 255, 255);
        plat::DrawString(right - 8 - nameWidth, t + 3, name, theme, nameFont);

        TextBuffer<512> count;
        count.Append(uidraw::Line(text, kLineEffectFirst + i))
            .Append(u"     /    ")
            .AppendInt(provisionEffects[i])
            .Append(u"  ")
            .Append(remaining);
        uidraw::DrawRightAligned(right - 8, t + 25, count.View(), uidraw::kWhite, countFont);
        ++bands;
    }
    return bands;
}
