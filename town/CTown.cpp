/*
 * Builds the town's starting state and computes the wait between paying guild rematches. The
 * constructor resets the timers and the shared workshop and dealer arrays, then loads images,
 * texts and reward codes into the members that the drawing and counting methods use. Texts from
 * three files share one table, kept apart by index ranges. The order and offer arrays are globals,
 * so constructing a town wipes them; saved values have to be restored afterwards.
 */
#include "town/CTown.h"

#include <string>
#include <vector>

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

WorkshopOrder workshopOrders[3];
DealerOffer dealerOffers[DEALER_OFFER_COUNT];

namespace town_object {

// Indexed by TownFacility, so the row order must follow that enum.
constexpr AttributeColor kFacilityColors[TOWN_FACILITY_COUNT] = {
    {0, 250, 250, 180}, {250, 50, 50, 0},   {150, 50, 250, 270}, {50, 50, 250, 240},
    {0, 250, 150, 155}, {250, 200, 50, 45}, {255, 128, 0, 30},   {250, 50, 150, 330},
};

// Reward codes of milestones 0..19: the three kill-collection categories, then the achievement milestones.
constexpr int kRewards[20][4] = {
    {51401, 80601, 81103, 7501},   {80301, 80401, 80501, 80201},  {1101, 801, 3201, 82201},
    {80101, 81701, 81003, 80201},  {82101, 82101, 82101, 8901},   {51503, 81803, 81303, 80201},
    {80301, 80401, 80501, 110001}, {8801, 9101, 8501, 80201},     {80101, 80603, 81203, 10501},
    {80201, 80201, 80201, 80201},  {51601, 81703, 81403, 102901}, {80301, 80401, 80501, 80201},
    {10601, 11201, 10801, 12801},  {80102, 81806, 80703, 80201},  {82101, 82101, 82101, 108801},
    {51601, 81703, 80805, 80201},  {80301, 80401, 80501, 107501}, {12101, 12601, 12701, 80201},
    {80103, 81812, 80903, 57903},  {80201, 80201, 80201, 58003},
};
constexpr int kDefaultReward = 101;

// The tips files have no header line: after their byte-order mark, lines 1..99 go to text[firstIndex..]. Lines
// the file does not supply stay empty.
void ReadTipLines(TextTable& text, const std::string& path, int firstIndex) {
    io::WideScanner scanner;
    // A tips file that can't be opened leaves its whole index range untouched.
    if (!io::OpenWide(path, scanner, io::TableMark::Required)) return;
    scanner.Skip(1);
    std::vector<std::u16string> lines = io::ReadLineTableFrom(scanner, 0, 99, 10000);
    // Titles start at 10001 and texts at 10101, so 99 lines end at 10099 and never run into the
    // texts.
    for (size_t k = 0; k < lines.size(); ++k) text.Set(firstIndex + static_cast<int>(k), std::move(lines[k]));
}

} // namespace town_object

CTown::CTown(CGameSystem* system_) : system(system_) {
    using namespace town_object;
    rematchCooldown = 30;
    facility = 0;
    hubTimer = 0;
    hubCursor = 0;
    for (WorkshopOrder& o : workshopOrders)
        o = WorkshopOrder{};
    for (DealerOffer& o : dealerOffers)
        o = DealerOffer{};
    for (int f = 0; f < TOWN_FACILITY_COUNT; ++f)
        facilityColors[f] = kFacilityColors[f];

    for (int f = 0; f < TOWN_FACILITY_COUNT; ++f)
        backgroundImages[f] = plat::LoadImage("Content/img1/Town/BackGround" + std::to_string(f) + ".png");
    for (int f = 0; f < TOWN_FACILITY_COUNT; ++f)
        locationNameImages[f] = plat::LoadImage("Content/img1/Town/LocationName0" + std::to_string(f) + ".png");
    // File numbers start at 1 while the array starts at 0: destination 0 loads
    // Base_SelectSmall01.png.
    for (int i = 0; i < HUB_DESTINATION_COUNT; ++i)
        destinationImages[i] = plat::LoadImage("Content/img1/Town/Base_SelectSmall0" + std::to_string(i + 1) + ".png");
    achievementIcon = plat::LoadImage("Content/img1/Town/AchieveIcon0.png");
    chestKeyImage = plat::LoadImage("Content/img1/Town/ChestKey.png");

    // Without a system the texts of language 0 are loaded.
    const int language = system ? system->language : 0;
    // One header line (with the byte-order mark), then lines 2..9999.
    text.LoadLines(io::TextPath(language, "Town.tsv"), 1, 9998, 2);
    ReadTipLines(text, io::TextPath(language, "OnePointTitle.tsv"), TOWN_TIP_TITLE_BASE + 1);
    ReadTipLines(text, io::TextPath(language, "OnePointText.tsv"), TOWN_TIP_TEXT_BASE + 1);

    // The tables hold 40 entries but kRewards fills only the first 20, so entries 20..39 keep this
    // default.
    for (int c = 0; c < 3; ++c)
        for (int& r : collectionRewards[c])
            r = kDefaultReward;
    for (int& r : milestoneRewards)
        r = kDefaultReward;
    for (int i = 0; i < 20; ++i) {
        // Turns rows into columns: row 0 puts 51401, 80601 and 81103 at index 0 of the three
        // categories, and 7501 at milestone 0.
        for (int c = 0; c < 3; ++c)
            collectionRewards[c][i] = kRewards[i][c];
        milestoneRewards[i] = kRewards[i][3];
    }
}

int CTown::GetRematchCooldown(int level) {
    // Level squared plus 600 seconds: level 50 gives 2500 + 600 = 3100. The 64-bit saturating
    // steps matter because the square of level 46341 already exceeds a 32-bit int.
    return SaturateInt(AddSaturate64(MulSaturate64(level, level), 600));
}
