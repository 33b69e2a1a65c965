// The panels gallery's party-bar page: the panels of the party bar, the formation, money and rewards and the back row
// and roster. They belong to whole screens (the bar spans the width, back-row cards and the roster grid its height), so
// each quadrant shows one screen's set at the screen coordinates the game uses, drawn full size, copied out and shown
// at half size, with a label naming what it holds.
#include "tools/gallery/PanelsGallery.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>

namespace gallery {
namespace {

// Red, green and blue themes: kMenu for the slot screen, kTown for the base and the lineups, kTint
// for the battle and the upkeep lineup.
constexpr int kMenu[3] = {70, 150, 255};
constexpr int kTown[3] = {255, 150, 60};
constexpr int kTint[3] = {150, 60, 200};

// The battle's party units, once: gauges below, at and above the turn, ailments and stat changes, a knocked-out
// front slot and one missing reserve member (the formation's empty slot 6).
void PrepareBattle(CBattle& battle) {
    battle.tintColor[0] = kTint[0];
    battle.tintColor[1] = kTint[1];
    battle.tintColor[2] = kTint[2];
    // The unit in slot 0 doubles as the mark that the battle is set up. Later frames refresh the
    // tint and stop here, so units, gauges and ailments are not built again.
    if (battle.units[0]) return;
    for (int slot = 0; slot < 12; ++slot)
        battle.CreatePartyUnit(slot, slot, 0, 0, 0);
    // Removing the unit leaves slot 3 of the front row empty, which is how the bar gets its
    // knocked-out member.
    battle.units[3].reset();
    const int gauges[3] = {12000, 6200, 2500};
    for (int slot = 0; slot < 3; ++slot) {
        CUnit* u = battle.units[slot].get();
        if (!u) continue;
        battle.gauges[slot] = gauges[slot];
        // Gives turn counts 4, 0 and 6 for slots 0, 1 and 2.
        u->turnCount = slot == 1 ? 0 : 4 + slot;
    }
    if (CUnit* u = battle.units[0].get()) {
        u->buffs[10].value = 1;
        u->buffs[13].value = 1;
        u->buffs[40].value = 2;
        u->buffs[43].value = -1;
    }
    if (CUnit* u = battle.units[2].get()) {
        // A fifth of the maximum, rounded down, next to empty MP, so the bar also shows nearly
        // drained gauges.
        u->hp = u->stats[STAT_MAX_HP] / 5;
        u->mp = 0;
        u->buffs[16].value = 1;
        u->buffs[46].value = -3;
    }
}

// The labels view string literals, which last for the whole program. The draw functions capture
// locals of DrawPartyBarPanelsPage by reference, so a Screen must not be kept after that call.
struct Screen {
    std::u16string_view label1, label2;
    int dstX, dstY;
    std::function<void()> draw;
};

// Sample values the other pages do not show, set for this page's frame and put back afterwards.
class Samples {
public:
    // Stores the old values before overwriting them; the destructor writes them back, so the
    // changes last exactly as long as the object.
    explicit Samples(CParty& party) : party_(party) {
        std::copy(std::begin(party.rewardQueue), std::end(party.rewardQueue), std::begin(queue_));
        keys_ = party.openingChestKeys;
        // The item entries are id times 100 plus amount: 805 * 100 + 3 is three of item 805.
        const int queue[] = {805 * 100 + 3, 12 * 100 + 1, 100000000 + 500, 530 * 100 + 5, 710 * 100 + 2};
        // Only five entries are written, so the rest is zeroed first; otherwise rewards queued
        // when the sample party was built would follow behind them.
        std::fill(std::begin(party.rewardQueue), std::end(party.rewardQueue), 0);
        std::copy(std::begin(queue), std::end(queue), party.rewardQueue);
        party.openingChestKeys = 2;
        // Stored experience worth a few levels for two members of the victory lineup.
        for (int k = 0; k < 2; ++k) {
            CCharacter* c = party.Character(kRich[k]);
            if (!c) continue;
            exp_[k] = c->exp;
            // Asks for 3 levels' worth for character 2 and 7 for character 9, counted from each
            // one's present level and growth rate. The old value is stored just before.
            c->exp = party.GetExpForLevels(c->level, 3 + 4 * k, c->expRate);
        }
        if (party.town) {
            cursor_ = party.town->rosterCursor;
            party.town->rosterCursor = 7; // the base fills formation slot 7 (character 8)
        }
    }
    // Repeats the null checks of the constructor, so a member or town that was missing there is
    // not written to here.
    ~Samples() {
        std::copy(std::begin(queue_), std::end(queue_), std::begin(party_.rewardQueue));
        party_.openingChestKeys = keys_;
        for (int k = 0; k < 2; ++k)
            if (CCharacter* c = party_.Character(kRich[k])) c->exp = exp_[k];
        if (party_.town) party_.town->rosterCursor = cursor_;
    }
    // A copy would write the old values back a second time, possibly over newer ones, so copying
    // is ruled out.
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;

private:
    static constexpr int kRich[2] = {2, 9};
    CParty& party_;
    // Must hold at least as many entries as the party's reward queue, because the constructor
    // copies that queue whole.
    int queue_[19] = {};
    int keys_ = 0;
    int64_t exp_[2] = {};
    int cursor_ = 0;
};

} // namespace

void DrawPartyBarPanelsPage(app::World& world, int frame) {
    CGameSystem& s = *world.system;
    CParty& party = *world.party;
    CBattle& battle = *world.battle;
    static int capture = 0, sheet = 0;
    // The static handles keep both surfaces between frames. If either cannot be made, the page
    // gives up before touching the battle or the party.
    if (PageSurface(capture) <= 0 || PageSurface(sheet) <= 0) return;
    PrepareBattle(battle);
    // Needs a name: an unnamed object would be destroyed at the end of this line and undo the
    // samples before anything is drawn. The battle set up above is not restored and stays in the
    // world.
    const Samples samples(party);
    int preset[12] = {};
    // Gives 0, 5, 10, 15, 3, 8, 13, 1, 6, 11, 16, 4: an empty first slot, then eleven different
    // characters within the 1 to 16 the gallery joined. No id repeats because 17 is prime.
    for (int k = 0; k < 12; ++k)
        preset[k] = (k * 5) % 17;

    const Screen screens[] = {
        {u"Slot screen: compact back-row cards, reserve cursor slot 9 (layout 1),",
         u"formation map, party bar, cursors on slot 1 and x1.09 on slot 2, money, level", 0, 0,
         [&] {
             const int r = kMenu[0], g = kMenu[1], b = kMenu[2];
             party.DrawBackRowCards(660, 360, r, g, b, 10, frame, 0);
             party.DrawSlotCursor(940, r, g, b, 9, 0, frame, 1);
             party.DrawFormationMap(1752, 8, 1, r, g, b, 255);
             party.DrawMoney(400, 670, 255);
             party.DrawAverageLevel(12, 721, 255, 255, 255, 255);
             party.DrawPartyBar(940, r, g, b, 255, 0);
             // The fixed 100 holds this cursor at one moment, while the scaled one beside it runs
             // with the frame.
             party.DrawSlotCursor(940, r, g, b, 1, 0, 100, 0);
             // Uses the inverse of the theme colour, (185, 105, 0), which sets the two cursors
             // apart.
             party.DrawSlotCursorScaled(940, 255 - r, 255 - g, 255 - b, 2, 1.09, frame, 0);
         }},
        {u"Battle: back-row cards of the units (sliding), reserve cursor slot 5,",
         u"party bar in battle mode (gauges 12000, 6200, 2500; slot 3 down), queue (0, 355)", 960, 0,
         [&] {
             // The counter starts at -19 and reaches 0 at frame 20, so the cards slide in later
             // than the rest of the screen appears.
             party.DrawBackRowCards(660, 0, kTint[0], kTint[1], kTint[2], 0, frame - 20, 1);
             party.DrawSlotCursor(940, kTint[0], kTint[1], kTint[2], 5, 0, frame, 0);
             party.DrawRewardQueue(0, 355, -1, 0, kTint[0], kTint[1], kTint[2], 255);
             party.DrawPartyBar(940, kTint[0], kTint[1], kTint[2], 255, 1);
         }},
        {u"Town base: roster grid, purpose 5, cursor on character 8 (the slot filled),",
         u"party bar with the front row's equipment, money band (1880, 740)", 0, 540,
         [&] {
             const int r = kTown[0], g = kTown[1], b = kTown[2];
             // The 7 agrees with the roster cursor that Samples puts into the town; change both
             // together.
             party.DrawRosterGrid(16, 44, 7, frame, r, g, b, frame, 5);
             party.DrawPartyBar(940, r, g, b, 255, 0);
             party.DrawFrontRowEquipment(940, 0);
             party.DrawMoneyBand(1880, 740, r, g, b, 255);
         }},
        {u"Lineups: level (1020, 20), plain preset (1020, 580), upkeep (12, 592);",
         u"reward queue with the cursor on row 1 (0, 130)", 960, 540,
         [&] {
             const int r = kTown[0], g = kTown[1], b = kTown[2];
             party.DrawLineup(1020, 20, party.formation, r, g, b, frame, 1);
             party.DrawLineup(1020, 580, preset, r, g, b, frame - 4, 0);
             party.DrawLineup(12, 592, party.formation, kTint[0], kTint[1], kTint[2], frame, 2);
             party.DrawRewardQueue(0, 130, 1, frame, r, g, b, 255);
         }},
    };

    // The sheet keeps its contents between frames, so it is painted over before the quadrants are
    // placed.
    plat::SetDrawTarget(sheet);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), true);
    plat::SetDrawFilterBilinear(true);
    for (const Screen& screen : screens) {
        // The previous pass ended with the sheet as target, and the panels must be drawn on the
        // back screen.
        plat::SetDrawTarget(plat::kBackScreen);
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, PageBackground(), 0, 255);
        screen.draw();
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        // Copies the finished screen before the target changes to the sheet, where it is shrunk to
        // 960 x 540 at its quadrant.
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
        plat::SetDrawTarget(sheet);
        plat::DrawExtendGraph(screen.dstX, screen.dstY, screen.dstX + 960, screen.dstY + 540, capture, false);
    }
    plat::SetDrawTarget(plat::kBackScreen);
    // Covers the last full-size screen, which is still on the back screen.
    plat::DrawGraph(0, 0, sheet, false);
    plat::DrawLine(960, 0, 960, 1080, PageLabelColour());
    plat::DrawLine(0, 540, 1920, 540, PageLabelColour());
    const int font = s.fonts[FONT_AA_20];
    // A second pass over the screens, because the labels belong on the composed sheet at full
    // size. The strip is 50 pixels high for two lines and stops 2 pixels short of the quadrant's
    // width, clear of the dividing line.
    for (const Screen& screen : screens) {
        s.FillBox(screen.dstX, screen.dstY, screen.dstX + 958, screen.dstY + 50, 0, plat::kBlendAlpha, 160);
        plat::DrawString(screen.dstX + 6, screen.dstY + 2, screen.label1, PageLabelColour(), font);
        plat::DrawString(screen.dstX + 6, screen.dstY + 26, screen.label2, PageLabelColour(), font);
    }
    // The label strips were drawn with alpha blending, so the plain state is set again for
    // whatever is drawn next.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

} // namespace gallery
