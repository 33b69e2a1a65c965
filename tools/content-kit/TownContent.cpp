// The town's text table and pictures: Town.tsv (line feeds only), and the images the town loads at start-up that no
// other area writes: location names, hub destination icons and the chest key. The tips files and the backgrounds
// come from the text and event areas.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/TextTable.h"

#include <string>

namespace kit {
namespace town_content {

// Every line the town's screens read lies below this one; the rest of the file is numbered placeholders.
constexpr int kLastLine = 999;
constexpr int kDestinations = 7;

struct Line {
    int number;
    const char* english;
    const char* japanese;
};

const Line kLines[] = {
    {11, "Training Hall", "訓練所"},
    {12, "Enhancement", "強化所"},
    {13, "Guild", "ギルド"},
    {14, "Workshop", "工房"},
    {15, "Base", "拠点"},
    {16, "Archive", "書庫"},
    {17, "Dungeon Gate", "ダンジョンゲート"},
    {20, "Raise levels and growth", "レベルと成長"},
    {21, "Buy stat boosts", "能力強化"},
    {22, "Quests, catalog and rematches", "依頼・図鑑・再戦"},
    {23, "Orders and the dealer", "注文と行商人"},
    {24, "Formation, recruits and chests", "編成・勧誘・宝箱"},
    {25, "Achievements and tips", "実績とヒント"},
    {26, "Set out for the dungeons", "ダンジョンへ出発"},
    {341, "New achievements unlocked", "新しい実績を達成しました"},
    {358, "Rematch rewards ready", "再戦報酬あり"},
    {359, "Rematch rewards in", "再戦報酬まで"},
    {482, "TRAINING", "訓練"},
    {483, "HALL", "ホール"},
    {484, "ENHANCE", "強化"},
    {485, "STUDIO", "スタジオ"},
    {486, "ADVENTURERS'", "冒険者"},
    {487, "GUILD", "ギルド"},
    {488, "CRAFT", "クラフト"},
    {489, "WORKSHOP", "工房"},
    {490, "HOME", "ホーム"},
    {491, "BASE", "拠点"},
    {492, "GRAND", "グランド"},
    {493, "ARCHIVE", "アーカイブ"},
    {494, "DUNGEON", "ダンジョン"},
    {495, "GATE", "ゲート"},
    {551, "Collection rewards", "図鑑報酬"},
    {552, "Rare collection rewards", "希少図鑑報酬"},
    {553, "Boss collection rewards", "ボス図鑑報酬"},
    {554, "Quest rewards", "依頼報酬"},
    {556, "Order finished", "注文完成"},
    {560, "Milestone rewards", "実績報酬"},
};

TextTable MakeTownTable(Lang lang) {
    TextTable table(TableFormat{.bom = true, .crlf = false});
    table.Add("#Town.tsv");
    for (int line = 2; line <= kLastLine; ++line)
        table.Add(Placeholder(lang, "Town", "タウン", line));
    for (const Line& l : kLines)
        table.Set(l.number, lang == Lang::English ? l.english : l.japanese);
    return table;
}

// A name plate: the facility's colour band with its number.
Image LocationName(int f) {
    Image img(512, 96, kClear);
    img.GradientH(0, 16, 512, 64, FromHsv(f * 45.0, 0.7, 0.9, 230), FromHsv(f * 45.0, 0.7, 0.9, 0));
    img.Text(16, 28, "PLACE " + std::to_string(f), 4, kWhite, kBlack);
    return img;
}

// A destination icon: a diamond badge with the destination's number.
Image DestinationIcon(int n) {
    Image img(240, 88, kClear);
    const Rgba c = FromHsv(n * 51.0, 0.6, 0.95);
    img.Polygon({{120, 4}, {200, 44}, {120, 84}, {40, 44}}, c);
    img.Text(104, 30, std::to_string(n), 4, kWhite, kBlack);
    return img;
}

Image ChestKey() {
    Image img(64, 64, kClear);
    const Rgba gold{230, 190, 60, 255};
    img.Ring(20, 20, 14, 7, gold);
    img.FillRect(30, 17, 30, 7, gold);
    img.FillRect(48, 24, 5, 10, gold);
    img.FillRect(56, 24, 4, 8, gold);
    return img;
}

} // namespace town_content

void WriteTownContent(Output& out) {
    using namespace town_content;
    for (Lang lang : kLangs)
        out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/Town.tsv", MakeTownTable(lang).Encode());
    for (int f = 0; f < 8; ++f)
        out.WritePng("Content/img1/Town/LocationName0" + std::to_string(f) + ".png", LocationName(f));
    for (int n = 1; n <= kDestinations; ++n)
        out.WritePng("Content/img1/Town/Base_SelectSmall0" + std::to_string(n) + ".png", DestinationIcon(n));
    out.WritePng("Content/img1/Town/ChestKey.png", ChestKey());
}

} // namespace kit
