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
    {130, "Kill catalog", "討伐図鑑"},
    {131, "Collection rewards", "収集報酬"},
    {132, "Mapping quests", "踏破依頼"},
    {133, "Boss rematches", "ボス再戦"},
    {134, "Leave the guild", "ギルドを出る"},
    {140, "Browse the enemies the party has defeated.", "これまでに倒した魔物を見る。"},
    {141, "Claim rewards for the kinds of enemies defeated.", "倒した魔物の種類に応じた報酬を受け取る。"},
    {142, "Claim rewards for mapping the dungeons' floors.", "迷宮の地図を埋めた報酬を受け取る。"},
    {143, "Fight the story's bosses again.", "物語のボスと再び戦う。"},
    {150, "Weapon grades", "武器強化"},
    {151, "Upgrade", "サブ装備強化"},
    {152, "Craft", "サブ装備作成"},
    {153, "Orders", "注文"},
    {154, "Dealer", "行商人"},
    {155, "Sell", "売却"},
    {160, "Raise a character's main weapon to its next grade.", "キャラクターの武器を次の段階へ鍛える。"},
    {161, "Raise a sub-equipment item's level with materials or duplicates.",
     "素材か同じ装備でサブ装備のレベルを上げる。"},
    {162, "Craft a sub-equipment item from its recipe.", "レシピからサブ装備を作る。"},
    {163, "Order an item you have seen; it is made over time.", "見たことのある装備を注文する。時間で完成する。"},
    {164, "Buy what the travelling dealer offers.", "行商人の品を買う。"},
    {165, "Sell spare items; the last copy is kept.", "余った品を売る。最後の1つは残る。"},
    {167, "Choose an item to upgrade.@Dimmed items cannot be upgraded now.",
     "強化する装備を選ぶ。@暗い装備は今は強化できない。"},
    {170, "Craft this item?", "この装備を作りますか？"},
    {171, "Raise the weapon to its next grade?", "武器を次の段階へ鍛えますか？"},
    {172, "How should the item be upgraded?", "どの方法で強化しますか？"},
    {173, "With materials", "素材で強化"},
    {174, "With duplicates", "同じ装備で強化"},
    {175, "Cancel", "やめる"},
    {176, "Not enough", "不足"},
    {179, "The order credit does not cover this item.", "注文枠が足りません。"},
    {180, "Order credit", "注文枠"},
    {181, "Place this order?", "この注文をしますか？"},
    {182, "Your order is finished!", "注文の品が完成しました！"},
    {183, "Order", "注文"},
    {184, "work left", "残り作業"},
    {185, "The order is still being made.@Drop it?", "注文の品はまだ作業中です。@取り消しますか？"},
    {190, "Bargain", "お買い得"},
    {191, "Steal", "大特価"},
    {192, "Item", "品名"},
    {193, "Price", "価格"},
    {194, "Nothing on offer", "品切れ"},
    {198, "Sells for", "売値"},
    {200, "The last one is kept.", "最後の1つは売れません。"},
    {341, "New achievements unlocked", "新しい実績を達成しました"},
    {357, "The rewards are not ready yet:@this battle pays nothing.",
     "報酬の準備がまだです。@この戦いでは何も得られません。"},
    {358, "Rematch rewards ready", "再戦報酬あり"},
    {359, "Rematch rewards in", "再戦報酬まで"},
    {360, "Level", "レベル"},
    {361, "Choose the rematch's level cap", "再戦のレベル制限を選んでください"},
    {362, "No cap", "制限なし"},
    {363, "Cap the level", "レベルを制限"},
    {364, "Cap everything", "すべて制限"},
    {365, "Back", "戻る"},
    {367, "Fight with the party as it is.", "今の一行のまま戦う。"},
    {368, "Members above the boss's level fight at its level.", "ボスより高いレベルのメンバーはボスのレベルで戦う。"},
    {369, "Level, stat boosts and growth are held to the boss's level.",
     "レベル・能力強化・成長をボスのレベルに合わせる。"},
    {370, "Return to the list of bosses.", "ボスの一覧に戻る。"},
    {448, "Defeated", "討伐数"},
    {449, "Nothing defeated yet", "まだ討伐していません"},
    {450, "MONSTERS", "魔物"},
    {451, "ELITES", "強敵"},
    {452, "RARE", "希少"},
    {453, "BOSSES", "ボス"},
    {461, "Kinds defeated", "討伐種類"},
    {462, "Monster collection", "魔物の収集"},
    {463, "Elite collection", "強敵の収集"},
    {464, "Rare collection", "希少種の収集"},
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
    {530, "Mapping quests", "踏破依頼"},
    {531, "Reached!", "達成！"},
    {532, "Claimed", "受取済"},
    {533, "Cells", "マス"},
    {535, "Still", "あと"},
    {536, " cells to map", "マス"},
    {551, "Collection rewards", "図鑑報酬"},
    {552, "Rare collection rewards", "希少図鑑報酬"},
    {553, "Boss collection rewards", "ボス図鑑報酬"},
    {554, "Quest rewards", "依頼報酬"},
    {556, "Order finished", "注文完成"},
    {560, "Milestone rewards", "実績報酬"},
    {603, "Quests, catalog and rematches", "依頼・図鑑・再戦"},
    {604, "Orders and the dealer", "注文と行商人"},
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
