/*
 * Fills item tables and a small party with sample values, then draws item lines, information bands
 * and crafting boxes from them as a two by two sheet. Load builds the world, makes one off-screen
 * surface per page and writes the samples; Draw returns at once until that has happened. Each
 * frame repeats the same path for every page: clear the back screen, let the page's method draw
 * there, copy the result to that page's surface, and finally shrink all four into quarters. The
 * page methods name ids and grades that FillSampleData prepared, so a change in one place usually
 * needs its match in the other.
 */
#include "tools/gallery/ItemsGallery.h"

#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/TextBuffer.h"
#include "tools/gallery/SampleBattle.h"
#include "town/CTown.h"

#include <iterator>
#include <string>

namespace gallery {
namespace {

// The theme colour the panels are drawn in.
constexpr int kR = 90, kG = 160, kB = 255;

// Sample ids: upgraded, maximum and unseen sub-equipment, materials, provisions, a special and a main SP item.
constexpr int kUpgraded = 3, kMaxed = 4, kUnseenSub = 12, kNoRecipe = 20;
// DrawLinesPage indexes this list as well as looping over it: the name columns take the first six
// ids and the numbered names take entries 0, 3 and 6, so at least seven entries must stay.
constexpr int kLineIds[] = {kUpgraded, kUnseenSub, 501, 512, 705, 720, 821, 1005};

// Sample texts only where the content has none, so real content shows as it is.
void Sample(TextTable& table, int line, const char16_t* text) {
    if (table.Get(line).empty()) table.Set(line, text);
}

// Widens byte by byte, which gives the right text for ASCII alone. The callers pass plain literals
// joined with std::to_string.
std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares app::World,
// and unique_ptr needs the complete type to delete it.
ItemsGallery::ItemsGallery() = default;

// The page surfaces are plain integer handles that nothing else releases. They go first; world_ is
// destroyed after this body.
ItemsGallery::~ItemsGallery() {
    for (int page : pages_)
        plat::DeleteImage(page);
}

void ItemsGallery::Load() {
    world_ = MakeWorld();
    for (int& page : pages_)
        page = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    // Comes after MakeWorld because it dereferences world_ without a check.
    FillSampleData();
}

// Texts go through Sample and fill gaps only, while counts, recipes, levels and stats are
// overwritten outright. Those item tables are not members of world_, so the values written here
// are not tied to this gallery's world.
void ItemsGallery::FillSampleData() {
    CItemData& items = *world_->itemData;
    CParty& party = *world_->party;
    TextTable& p = party.text;
    TextTable& t = world_->town->text;

    const struct {
        int line;
        const char16_t* text;
    } partyLines[] = {
        {10, u"Max HP"},        {11, u"Max MP"},        {12, u"Max TP"},
        {13, u"ATK"},           {14, u"DEF"},           {15, u"MAG"},
        {16, u"MND"},           {17, u"SPD"},           {18, u"ACC"},
        {19, u"EVA"},           {20, u"Fire"},          {21, u"Ice"},
        {30, u"Poison"},        {31, u"Sleep"},         {40, u"Lv"},
        {45, u"HP regen"},      {46, u"MP regen"},      {51, u"???"},
        {52, u"No."},           {55, u"All stats"},     {56, u"All elements"},
        {57, u"All ailments"},  {60, u"Upgrade bonus"}, {62, u"Effects"},
        {64, u"No effect yet"}, {65, u"Bonuses"},       {87, u"No recipe"},
        {91, u"Materials"},     {92, u"Held"},          {93, u"Fully upgraded"},
        {94, u"Can craft"},     {95, u"Ready"},         {97, u"Not enough"},
        {98, u"NEW"},           {120, u"Main"},         {121, u"SP item"},
        {122, u"Sub"},          {123, u"equipment"},    {124, u"Material"},
        {125, u"item"},         {126, u"Provision"},    {127, u"item"},
        {128, u"Special"},      {129, u"item"},         {150, u"Installs"},
        {151, u"Fits slots"},   {209, u" kinds"},       {211, u"Ring"},
        {214, u"Charm"},        {217, u"Cloak"},
    };
    for (const auto& line : partyLines)
        Sample(p, line.line, line.text);
    Sample(t, 168, u"Upgrade with materials");
    Sample(t, 169, u"Upgrade with duplicates");
    Sample(t, 177, u"Order price");
    Sample(t, 178, u"Over the limit");

    for (int id : kLineIds)
        Sample(items.text, id, Ascii("Sample item " + std::to_string(id)).c_str());
    // These ids are missing from kLineIds but still appear by name: two sub-equipment items drawn
    // in bands or boxes, and the materials 502 and 503 that the recipes below ask for.
    for (int id : {kMaxed, kNoRecipe, 502, 503})
        Sample(items.text, id, Ascii("Sample item " + std::to_string(id)).c_str());
    for (int id : {kUpgraded, kMaxed, 512, 720, 821})
        Sample(items.text, ITEM_TEXT_DESCRIPTION + id,
               u"A sample description long enough to show how the band wraps its text across the width of "
               u"the screen.@A second line after a line mark.");
    const char16_t* labels[] = {
        u"Locked until grade ", u" is reached", u"SP",         u"Raise the weapon to open its slots",
        u"Attack bonus",        u"Grade ",      u"Plain blade"};
    // Rows 4 to 10 map to labels[0] to labels[6], so the bounds and the seven labels have to
    // change together.
    for (int row = 4; row <= 10; ++row)
        Sample(items.text, ITEM_TEXT_MAIN_EQUIP + row, labels[row - 4]);
    // The row is ten times the character plus the grade: character 2 at grade 3 uses row 23. The
    // rows run from 11 to 35 and so do not touch the labels in rows 4 to 10.
    for (int c = 1; c <= 3; ++c)
        for (int g = 1; g <= 5; ++g)
            Sample(items.text, ITEM_TEXT_MAIN_EQUIP + 10 * c + g,
                   Ascii("Blade of hero " + std::to_string(c) + " grade " + std::to_string(g)).c_str());
    // The types are the thousands of the effect codes used further down: 12005 gives 12, 22010
    // gives 22, 40010 gives 40 and 62003 gives 62. A new effect code needs its type added here to
    // get a sample name.
    for (int type : {12, 22, 40, 62})
        Sample(items.text, ITEM_TEXT_EFFECT_NAME + type, Ascii("Effect " + std::to_string(type)).c_str());

    // Sets both tables together, so an item that is held also counts as seen.
    const auto hold = [](int id, int count) {
        itemCount[id] = count;
        itemSeen[id] = 1;
    };
    hold(kUpgraded, 6);
    hold(kMaxed, 1);
    hold(501, 5);
    hold(502, 1);
    hold(503, 3);
    hold(720, 2);
    hold(1005, 1);
    hold(ITEM_ORDER_CREDIT, 2);
    // Together with the held items these give three states to draw: 12 and 512 neither seen nor
    // held, 705 seen with none left. The zeros are written out so the states do not depend on what
    // the tables held before.
    itemSeen[kUnseenSub] = itemCount[kUnseenSub] = 0;
    itemSeen[512] = itemCount[512] = 0;
    itemSeen[705] = 1;
    itemCount[705] = 0;

    for (int id : {kUpgraded, kMaxed}) {
        subEquipLevelPercent[id] = 10;
        subEquipStats[id][STAT_MAX_HP] = 10;
        subEquipStats[id][STAT_MAX_MP] = 15;
        subEquipStats[id][STAT_MAX_TP] = 15;
        // The maximum item gets 6 in each of these stats. The other one gets 2 where the stat
        // index is even and 6 where it is odd, because s % 2 is taken before the multiplication.
        for (int s = STAT_ATK; s <= STAT_SPD; ++s)
            subEquipStats[id][s] = id == kMaxed ? 6 : 2 + s % 2 * 4;
        subEquipStats[id][20] = 5;
        subEquipRegen[id][0] = subEquipRegen[id][1] = 2;
        subEquipFilter[id][1] = subEquipFilter[id][4] = subEquipFilter[id][7] = 1;
        subEquipEffects[id][0] = 12005;
        subEquipEffects[id][1] = 40010;
        subEquipEffects[id][2] = 62003;
        // A recipe entry is the item id times 100 plus the amount. 50103 asks for 3 of item 501,
        // of which 5 are held; 50202 asks for 2 of item 502, of which 1 is held, so one material
        // suffices and the other falls short.
        subEquipRecipe[id][0] = 50103;
        subEquipRecipe[id][1] = 50202;
        subEquipUpgradeMaterial[id] = 503;
    }
    // DrawBoxesPage reads these levels back for the upgrade and price boxes, so 5 and 10 decide
    // which stage each box shows.
    subEquipLevel[kUpgraded] = 5;
    subEquipLevel[kMaxed] = 10;
    itemValue[kUpgraded] = 400;
    // Runs once recipe, level and value are in place for both ids.
    for (int id : {kUpgraded, kMaxed})
        items.SetUpgradeMaterial(id);
    // Leaves the first entry 0 and puts one of item 501 in the second, so the craft box meets a
    // gap ahead of a material.
    for (int k = 0; k < 4; ++k)
        subEquipRecipe[kNoRecipe][k] = k == 1 ? 50101 : 0;

    // Row 20 belongs to item 720, the provision whose recipe box is drawn. It asks for 2 of item
    // 501 and 1 of item 503, and the three remaining entries are zeroed.
    for (int k = 0; k < 5; ++k)
        provisionRecipe[20][k] = k == 0 ? 50102 : k == 1 ? 50301 : 0;
    // Row 5 belongs to item 1005. Slots 0, 2 and 3 are marked and slot 1 is left out, so its band
    // has both kinds to show.
    spItemEffect[5] = 22010;
    for (int s : {0, 2, 3})
        spItemSlots[5][s] = 1;

    for (int c = 1; c <= 3; ++c)
        party.joined[c] = 1;
    // The row is again ten times the character plus the grade: 14 is character 1 at grade 4, 31 is
    // character 3 at grade 1. DrawBoxesPage draws grade-up boxes for exactly these two pairs, plus
    // one for character 2 at grade 6 that gets no sample recipe.
    mainEquipRecipe[14][0] = 50104;
    mainEquipRecipe[14][1] = 50302;
    mainEquipRecipe[31][0] = 50101;
    // Character can return null, hence the checks. Grade 3 puts the hero one step below the grade
    // 4 box, with slots 0 and 2 filled; the second character stays at grade 0 for the other end of
    // the range.
    if (CCharacter* hero = party.Character(1)) {
        hero->weaponGrade = 3;
        hero->spSlots[0] = 12005;
        hero->spSlots[2] = 40010;
    }
    if (CCharacter* second = party.Character(2)) second->weaponGrade = 0;
}

// Redraws and recaptures all four pages on every call. The frame number is not used, so the sheet
// does not animate.
void ItemsGallery::Draw(int frame) {
    (void)frame;
    if (!world_) return;
    plat::SetDrawTarget(plat::kBackScreen);
    // Each page is drawn at full size on the back screen (the glow texts draw there), then kept.
    for (int k = 0; k < kPages; ++k) {
        // Reset before the page so it does not inherit blend or brightness from the previous one,
        // and again before the capture so the page's own leftovers do not affect the copy.
        ResetDrawState();
        plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(24, 28, 36), true);
        if (k == 0) DrawLinesPage();
        if (k == 1) DrawBandsPage();
        if (k == 2) DrawMoreBandsPage();
        if (k == 3) DrawBoxesPage();
        ResetDrawState();
        // The copy has to be taken before the next pass paints over the back screen.
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, pages_[k]);
    }
    // Removes the last page, which is still on the back screen at full size.
    plat::ClearDrawScreen();
    plat::SetDrawFilterBilinear(true);
    for (int k = 0; k < kPages; ++k) {
        // Pages run left to right, then down: page 1 lands at (960, 0), page 2 at (0, 540) and
        // page 3 at (960, 540).
        const int x = (k % 2) * 960, y = (k / 2) * 540;
        plat::DrawExtendGraph(x, y, x + 960, y + 540, pages_[k], false);
    }
    plat::DrawLine(960, 0, 960, 1080, plat::GetColour(200, 200, 200), 2);
    plat::DrawLine(0, 540, 1920, 540, plat::GetColour(200, 200, 200), 2);
}

void ItemsGallery::DrawLinesPage() {
    CItemData& items = *world_->itemData;
    const CGameSystem& s = *world_->system;
    const int label = s.fonts[FONT_AA_26];
    const uint32_t grey = plat::GetColour(170, 170, 170);

    // Item lines in the three modes, then catalog lines; each followed by a count where the list would put it.
    const struct {
        const char16_t* title;
        int x;
    } columns[] = {
        {u"Line, plain", 30}, {u"Line, dimmed unless held", 500}, {u"Line, reveal", 970}, {u"Catalog line", 1440}};
    // Three modes for four columns: the last column draws catalog lines instead, and the c < 3
    // test below keeps it from reading past this array.
    const int modes[3] = {0, 1, 10};
    for (int c = 0; c < 4; ++c) {
        plat::DrawString(columns[c].x, 16, columns[c].title, grey, label);
        for (int row = 0; row < static_cast<int>(std::size(kLineIds)); ++row) {
            const int id = kLineIds[row], y = 60 + 40 * row;
            // Both calls return the width of the line drawn, which places the count right behind
            // it whatever the name's length.
            const int w = c < 3 ? items.DrawItemLine(columns[c].x, y, id, 255, 255, 255, kR, kG, kB, 255, modes[c])
                                : items.DrawCatalogLine(columns[c].x, y, id, 255, 255, 255, kR, kG, kB, 255, 1);
            // The count must not be drawn with whatever state the item line left set.
            ResetDrawState();
            TextBuffer<16> count;
            count.Append(u"\u00D7").AppendInt(itemCount[id]);
            plat::DrawString(columns[c].x + w, y + 4, count.View(), grey, label);
        }
    }

    plat::DrawString(30, 400, u"Item names, plain and dimmed", grey, label);
    plat::DrawString(970, 400, u"Numbered names", grey, label);
    for (int row = 0; row < 6; ++row) {
        const int id = kLineIds[row], y = 444 + 36 * row;
        items.DrawItemName(30, y, id, kR, kG, kB, 0, 255, 0);
        items.DrawItemName(500, y, id, kR, kG, kB, 0, 255, 1);
    }
    // Takes entries 0, 3 and 6 of the list, which are items 3, 512 and 821.
    for (int row = 0; row < 3; ++row)
        items.DrawNumberedName(970, 444 + 56 * row, kLineIds[row * 3], kR, kG, kB, 0, 255, 0);

    plat::DrawString(1440, 400, u"Weapon grade lines", grey, label);
    for (int grade = 0; grade <= 3; ++grade)
        items.DrawGradeName(1440, 444 + 34 * grade, 1, grade, kR, kG, kB, 0, 255);
    // The same character and grade pairs as the weapon panels in DrawMoreBandsPage, so title and
    // panel can be compared.
    items.DrawGradeTitle(1440, 600, 1, 3, kR, kG, kB, 0, 255);
    items.DrawGradeTitle(1440, 650, 2, 0, kR, kG, kB, 0, 255);

    // Id 0 shows the band without an item.
    items.DrawItemInfo(826, 0, kR, kG, kB, 0, 255);
}

void ItemsGallery::DrawBandsPage() {
    CItemData& items = *world_->itemData;
    const int ids[4] = {kMaxed, 512, 720, ITEM_ORDER_CREDIT};
    // Bands start 268 pixels apart, at x 12, 280, 548 and 816. DrawMoreBandsPage uses the same
    // four positions.
    for (int k = 0; k < 4; ++k)
        items.DrawItemInfo(12 + 268 * k, ids[k], kR, kG, kB, 0, 255);
}

void ItemsGallery::DrawMoreBandsPage() {
    CItemData& items = *world_->itemData;
    items.DrawItemInfo(12, 1005, kR, kG, kB, 0, 255);
    // No sample data is set for id 9999, so this band shows how an id outside the samples is
    // handled.
    items.DrawItemInfo(280, 9999, kR, kG, kB, 0, 255);
    items.DrawMainWeaponPanel(548, 1, 3, kR, kG, kB, 0, 255);
    items.DrawMainWeaponPanel(816, 2, 0, kR, kG, kB, 0, 255);
}

void ItemsGallery::DrawBoxesPage() {
    CItemData& items = *world_->itemData;
    // Left half: the boxes drawn at x = 0; right half: grade-up boxes and the duplicates half of the upgrade box.
    items.DrawProvisionRecipeBox(8, 720, kR, kG, kB, 0, 255);
    // Item 20 is drawn with the recipe whose first entry is empty.
    items.DrawSubEquipCraftBox(248, kNoRecipe, 0, kR, kG, kB, 0, 255);
    items.DrawSubEquipUpgradeBox(488, kUpgraded, subEquipLevel[kUpgraded], kR, kG, kB, 0, 255, 1);
    items.DrawPriceBox(728, kUpgraded, subEquipLevel[kUpgraded], kR, kG, kB, 0, 255);
    items.DrawSubEquipUpgradeBox(850, kMaxed, subEquipLevel[kMaxed], kR, kG, kB, 0, 255, 1);
    items.DrawGradeUpBox(960, 8, 1, 4, kR, kG, kB, 0, 255);
    // Grade 6 lies beyond the sampled blade names, which stop at grade 5, and has no sample
    // recipe; the boxes above and below both have one.
    items.DrawGradeUpBox(960, 248, 2, 6, kR, kG, kB, 0, 255);
    items.DrawGradeUpBox(960, 640, 3, 1, kR, kG, kB, 0, 255);
}

} // namespace gallery
