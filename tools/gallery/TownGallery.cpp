/*
 * Shows a fixed table of town screens in turn, setting the town's state by hand before calling its
 * draw methods. Load builds the sample world and fills it once. Draw then works out the page and
 * its frame t, writes cursors and timers from them, and draws the screen with a label. Town, party
 * and the global item tables live on from page to page, so values a page changes are set again or
 * restored.
 */
#include "tools/gallery/TownGallery.h"

#include "app/World.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/TextBuffer.h"
#include "tools/gallery/SampleBattle.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace gallery {
namespace {

// Selects the branch in Draw. The three workshop values share one branch and differ in the panel
// drawn.
enum class Screen { Hub, Training, Enhancement, OrderList, OrderLimit, Dealer };

// The state goes into the field the chosen screen uses: hubState, trainingState, enhanceState or
// workshopState.
struct Page {
    Screen screen;
    int state;
    const char16_t* label;
};

// Pages appear in this order, and Pages() takes the count from the table, so a new row needs no
// other change unless its state wants special samples.
constexpr Page kPages[] = {
    {Screen::Hub, 0, u"hub 0"},
    {Screen::Hub, 1000, u"hub 1000"},
    {Screen::Training, 0, u"training 0"},
    {Screen::Training, 10, u"training 10"},
    {Screen::Training, 11, u"training 11"},
    {Screen::Training, 12, u"training 12"},
    {Screen::Training, 13, u"training 13"},
    {Screen::Training, 20, u"training 20"},
    {Screen::Training, 30, u"training 30"},
    {Screen::Training, 31, u"training 31"},
    {Screen::Training, 32, u"training 32"},
    {Screen::Training, 40, u"training 40"},
    {Screen::Training, 41, u"training 41"},
    {Screen::Training, 50, u"training 50"},
    {Screen::Training, 51, u"training 51"},
    {Screen::Training, 59, u"training 59"},
    {Screen::Training, 60, u"training 60"},
    {Screen::Training, 61, u"training 61"},
    {Screen::Enhancement, 0, u"enhancement 0"},
    {Screen::Enhancement, 10, u"enhancement 10"},
    {Screen::Enhancement, 11, u"enhancement 11"},
    {Screen::Enhancement, 20, u"enhancement 20"},
    {Screen::Enhancement, 21, u"enhancement 21"},
    {Screen::Enhancement, 22, u"enhancement 22"},
    {Screen::OrderList, 0, u"workshop order list"},
    {Screen::OrderLimit, 40, u"workshop order limit panel"},
    {Screen::Dealer, 50, u"workshop dealer list"},
};

// The character on the sample screens (roster position 2) and its sample values.
constexpr int kCharacter = 3;
// Replaces the id % 4 pattern for the sample character, which would give 3.
constexpr int kAffordable = 5;
constexpr int kLevelChoice = 3;
constexpr int kGrowth[6] = {30, 20, 10, 15, 5, 0};
constexpr int kBoosts[6] = {3, 1, 0, 2, 5, 0};
constexpr int kStatItems[] = {807, 808, 810, 812, 815, 818};
// Runs parallel to kStatItems: three of item 807, none of 808, one of 810. Both arrays must keep
// the same length.
constexpr int kHeld[] = {3, 0, 1, 12, 2, 0};
constexpr int64_t kMoney = 123456;
constexpr int64_t kRefund = 45000;

// Dealer offers: item and percent; an empty one, discounts on both sides of 50 and a price above the money.
struct Offer {
    int item, percent;
};
constexpr Offer kOffers[] = {{12, 100}, {35, 50},   {0, 0},     {510, 49},   {702, 120}, {820, 80}, {3, 100},
                             {44, 30},  {515, 99},  {806, 100}, {7, 200},    {0, 0},     {90, 65},  {540, 100},
                             {19, 10},  {760, 100}, {810, 55},  {1005, 100}, {120, 75}};
// The offer whose price the sample money matches on the dealer page.
constexpr int kExactOffer = 6;

// The state is reset first, because a leftover blend mode or brightness would also affect the box
// that wipes the screen.
void ClearScreen() {
    ResetDrawState();
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0, true);
}

void FillSamples(app::World& world) {
    CTown& town = *world.town;
    CParty& party = *world.party;
    CEventManager& events = *world.eventManager;
    events.flags[120] = 2;
    events.flags[140] = 0;
    party.money = kMoney;
    // Gives a mix of values from 0 to 3, with ids 4, 8 and 12 at zero; the sample character is set
    // afterwards so that the loop does not overwrite it.
    for (int id = 1; id <= 12; ++id)
        town.affordableLevels[id] = id % 4;
    town.affordableLevels[kCharacter] = kAffordable;
    town.maxReachableLevel = 40;
    if (CCharacter* c = party.Character(kCharacter)) {
        c->exp = 98765;
        std::copy(std::begin(kGrowth), std::end(kGrowth), c->growthAlloc);
        std::copy(std::begin(kBoosts), std::end(kBoosts), c->boosts);
    }
    for (int i = 0; i < static_cast<int>(std::size(kStatItems)); ++i) {
        town.statItemList[i] = kStatItems[i];
        itemSeen[kStatItems[i]] = 1;
        itemCount[kStatItems[i]] = kHeld[i];
    }
    // An inclusive index, so six items give 5.
    town.statItemLast = static_cast<int>(std::size(kStatItems)) - 1;
    itemCount[806] = 1;
    itemCount[ITEM_ORDER_CREDIT] = 7;
    workshopOrders[0] = {12, 300, 0};
    // The middle order is left empty, so the list shows a gap between two filled rows.
    workshopOrders[1] = {};
    workshopOrders[2] = {35, 1200, 0};
    for (int i = 0; i < static_cast<int>(std::size(kOffers)); ++i)
        dealerOffers[i] = {kOffers[i].item, kOffers[i].percent};
}

// The preview copy as the training update keeps it: the character with its level raised (or lowered) by the choice.
void MakePreview(CParty& party, int levelChange) {
    // The copy comes first, so a level change from an earlier page does not add up. From level 16,
    // a choice of 3 gives 19 or 13.
    party.CopyToPreview(0, kCharacter);
    CCharacter* preview = party.Character(0);
    if (!preview) return;
    preview->level = std::max(1, preview->level + levelChange);
    // Stats are worked out after the level is set, since they would otherwise still belong to the
    // old one.
    preview->RecalcStats(1, 1, 0, 0, 0);
}

// Cursors and timers are rewritten on each call, so a page depends on its state and t and not on
// the page before. The switch then overrides the defaults for states that need other values.
void SetTraining(app::World& world, int state, int t) {
    CTown& town = *world.town;
    CParty& party = *world.party;
    town.trainingState = state;
    town.menuCursor = 1;
    town.menuTimer = town.facilityTimer = town.rosterTimer = town.growthTimer = town.statItemTimer = t;
    // The roster cursor counts from 0 and characters from 1, so character 3 is position 2.
    town.rosterCursor = kCharacter - 1;
    town.effectTimer = 0;
    town.levelChoice = kLevelChoice;
    town.levelExpCost = 4321;
    town.growthCursor = 1;
    town.statItemCursor = 2;
    switch (state) {
    case 12:
    case 32:
        town.levelChoice = 0;
        // Counts up from 0 on the page's first frame.
        town.effectTimer = t - 1;
        break;
    case 40:
    case 41:
        town.levelChoice = 25;
        town.effectTimer = state == 41 ? t - 1 : 0;
        break;
    case 51:
        // Counts down: 30 at t 1, 0 at t 31, and held at 0 from there.
        town.effectTimer = std::max(0, 31 - t);
        break;
    default:
        break;
    }
    // The preview lasts for the whole page, so it is made on the first frame only.
    if (t != 1) return;
    if (state == 11 || state == 12) MakePreview(party, state == 11 ? kLevelChoice : 0);
    // State 31 lowers the preview by the choice, where state 11 raises it; states 12 and 32
    // compare against an unchanged level.
    if (state == 31 || state == 32) MakePreview(party, state == 31 ? -kLevelChoice : 0);
    if (state == 13 || state == 61) MakePreview(party, 0);
}

void SetEnhancement(app::World& world, int state, int t) {
    CTown& town = *world.town;
    town.enhanceState = state;
    town.menuCursor = 0;
    town.menuTimer = town.facilityTimer = town.rosterTimer = town.enhanceCursorTimer = t;
    town.rosterCursor = kCharacter - 1;
    town.enhanceCursor = state == 11 ? 2 : 1;
    town.effectTimer = 0;
    town.pendingRefund = kRefund;
    // Set again each frame because state 22 raises it.
    world.party->money = kMoney;
    if (state == 11) town.effectTimer = std::max(0, 31 - t);
    if (state == 22) {
        town.effectTimer = std::max(0, 61 - t);
        // The refund falls evenly from 45000 at t 1 to 0 on the last frame. Multiplying before
        // dividing keeps the integer steps fine.
        town.pendingRefund = kRefund - kRefund * (t - 1) / (TownGallery::kFramesPerPage - 1);
        // What leaves the refund enters the money, so their sum stays at 168456: with 15000 paid
        // out, the money is 138456.
        world.party->money = kMoney + (kRefund - town.pendingRefund);
    }
    if (t == 1 && (state == 11 || state == 21 || state == 22)) MakePreview(*world.party, 0);
}

} // namespace

TownGallery::TownGallery() = default;
TownGallery::~TownGallery() = default;

int TownGallery::Pages() {
    return static_cast<int>(std::size(kPages));
}

// Must run before Draw, which uses world_ without a check.
void TownGallery::Load() {
    world_ = MakeSampleWorld();
    world_->system->scene = SCENE_TOWN;
    FillSamples(*world_);
}

void TownGallery::Draw(int frame) {
    CGameSystem& s = *world_->system;
    CTown& town = *world_->town;
    BeginFrame(s);
    const auto [index, t] = PageAt(frame, kFramesPerPage, Pages());
    const Page& page = kPages[index];
    // Particles outlive a frame, so those of the previous page are cleared as a new one begins.
    if (t == 1) {
        s.ClearSceneParticles();
        s.ClearOverlayParticles();
    }
    // Set after BeginFrame has advanced the clock, so anything driven by this counter starts at 1
    // on each page.
    s.frameCounter = t;
    ClearScreen();
    switch (page.screen) {
    case Screen::Hub:
        town.facility = FACILITY_HUB;
        town.hubState = page.state;
        town.hubCursor = 1;
        town.previousHubCursor = 0;
        town.hubTimer = town.stageTimer = t;
        town.DrawHub();
        break;
    case Screen::Training:
        town.facility = FACILITY_TRAINING;
        town.hubCursor = 0;
        SetTraining(*world_, page.state, t);
        town.DrawTraining();
        break;
    case Screen::Enhancement:
        town.facility = FACILITY_ENHANCE;
        town.hubCursor = 1;
        SetEnhancement(*world_, page.state, t);
        town.DrawEnhancement();
        break;
    case Screen::OrderList:
    case Screen::OrderLimit:
    case Screen::Dealer:
        town.facility = FACILITY_WORKSHOP;
        town.hubCursor = 3;
        town.workshopState = page.state;
        town.rowCursor = 4;
        town.rowTimer = t;
        // The background goes down first, and the panel chosen below is drawn over it.
        town.DrawFacilityBackground(FACILITY_WORKSHOP);
        if (page.screen == Screen::OrderList) town.DrawOrderList(30, 720);
        if (page.screen == Screen::OrderLimit) town.DrawOrderLimitPanel(552, 255);
        if (page.screen == Screen::Dealer) {
            const Offer& exact = kOffers[kExactOffer];
            // Sets the money to exactly the offer's price, the border case for being able to pay.
            // The product is formed in 64 bits before the division.
            world_->party->money = int64_t{itemValue[exact.item]} * exact.percent / 100;
            town.DrawDealerList(50, t);
            // Later pages read the same party, so the sample amount is put back.
            world_->party->money = kMoney;
        }
        break;
    }
    s.DrawOverlayParticles(50, 50);
    // Keeps blending or brightness left by the town screen out of the label.
    ResetDrawState();
    TextBuffer<128> label;
    label.Append(page.label).Append(u", frame ").AppendInt(t);
    plat::DrawString(8, 1062, label.View(), plat::GetColour(255, 255, 128), s.fonts[FONT_EDGE_14]);
}

} // namespace gallery
