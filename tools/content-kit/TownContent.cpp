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
    {186, "Cook one of these provisions?", "この食料を作りますか？"},
    {190, "Bargain", "お買い得"},
    {191, "Steal", "大特価"},
    {192, "Item", "品名"},
    {193, "Price", "価格"},
    {194, "Nothing on offer", "品切れ"},
    {198, "Sells for", "売値"},
    {200, "The last one is kept.", "最後の1つは売れません。"},
    {210, "Formation", "編成"},
    {211, "Formation presets", "編成の登録"},
    {212, "Unequip", "装備を外す"},
    {213, "Equipment presets", "装備の登録"},
    {214, "Provisions", "食料作り"},
    {215, "Sealed chests", "封印宝箱"},
    {216, "Recruit", "勧誘"},
    {220, "Arrange the twelve slots of the party.", "パーティの12枠を並べる。"},
    {221, "Save or load one of five formations.", "5つの編成を登録・呼び出しする。"},
    {222, "Take off sub-equipment and return it to stock.", "サブ装備を外して倉庫に戻す。"},
    {223, "Save or load one of five equipment sets.", "5つの装備を登録・呼び出しする。"},
    {224, "Cook provisions from their ingredients.", "材料から食料を作る。"},
    {225, "Open the sealed chests you brought back with keys.", "持ち帰った封印宝箱を鍵で開ける。"},
    {226, "Recruit new companions.", "新しい仲間を勧誘する。"},
    {232, "Current formation", "現在の編成"},
    {233, "Preset", "登録"},
    {234, "Save to preset 1", "登録1に保存"},
    {235, "Save to preset 2", "登録2に保存"},
    {236, "Save to preset 3", "登録3に保存"},
    {237, "Save to preset 4", "登録4に保存"},
    {238, "Save to preset 5", "登録5に保存"},
    {239, "Load preset 1", "登録1を呼び出す"},
    {240, "Load preset 2", "登録2を呼び出す"},
    {241, "Load preset 3", "登録3を呼び出す"},
    {242, "Load preset 4", "登録4を呼び出す"},
    {243, "Load preset 5", "登録5を呼び出す"},
    {244, "Save the formation to this preset?", "この登録に編成を保存しますか？"},
    {245, "Load this formation?", "この編成を呼び出しますか？"},
    {246, "This preset is empty.", "この登録は空です。"},
    {250, "Members outside the formation", "編成外のメンバー"},
    {251, "Everybody", "全員"},
    {252, "Take off the sub-equipment of everyone@outside the formation?", "編成外のメンバーの@サブ装備を外しますか？"},
    {253, "Take off everybody's sub-equipment?", "全員のサブ装備を外しますか？"},
    {260, "Save to set 1", "装備1に保存"},
    {261, "Save to set 2", "装備2に保存"},
    {262, "Save to set 3", "装備3に保存"},
    {263, "Save to set 4", "装備4に保存"},
    {264, "Save to set 5", "装備5に保存"},
    {265, "Load set 1", "装備1を呼び出す"},
    {266, "Load set 2", "装備2を呼び出す"},
    {267, "Load set 3", "装備3を呼び出す"},
    {268, "Load set 4", "装備4を呼び出す"},
    {269, "Load set 5", "装備5を呼び出す"},
    {270, "Save everybody's equipment to this set?", "この装備に全員の装備を保存しますか？"},
    {271, "Load this equipment set?", "この装備を呼び出しますか？"},
    {272, "Some items were not in stock@and were left off.", "足りない品があったため@一部は装備されませんでした。"},
    {280, "Chest", "宝箱"},
    {281, "No sealed chests held.", "封印宝箱を持っていません。"},
    {282, "Bring them back from the dungeons.", "迷宮から持ち帰りましょう。"},
    {283, "Not enough keys.", "鍵が足りません。"},
    {284, "Open this chest with its keys?", "鍵を使ってこの宝箱を開けますか？"},
    {286, "Found at", "発見場所"},
    {290, "Pay the cost to recruit", "費用を払って勧誘"},
    {291, "Cost (not in stock)", "必要な品（不足）"},
    {292, "Cost (in stock)", "必要な品（そろっています）"},
    {293, "Recruit this character?", "仲間にしますか？"},
    {294, "Recruits", "勧誘"},
    {295, "Nobody to recruit now.", "今は勧誘できる人はいません。"},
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
    {605, "Formation, recruits and chests", "編成・勧誘・宝箱"},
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
