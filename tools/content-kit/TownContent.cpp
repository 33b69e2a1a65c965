// The town's text table and pictures: Town.tsv (line feeds only), and the images the town loads at start-up that no
// other area writes: location names, hub destination icons and the chest key. The tips files and the backgrounds
// come from the text and event areas.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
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
    // The roster grids under line 9 move the cursor in all four directions.
    {9, "Arrows: choose   OK: confirm   Cancel: back", "方向：選択　決定：決定　キャンセル：戻る"},
    {40, "Level up", "レベルアップ"},
    {41, "Level up all", "一括レベルアップ"},
    {42, "Level down", "レベルダウン"},
    {43, "Set levels", "レベル調整"},
    {44, "Stat items", "能力アイテム"},
    {45, "Growth", "成長"},
    {50, "Raise one character's level with stored EXP.", "蓄えた経験値で一人のレベルを上げる。"},
    {51, "Raise everyone's level as far as the EXP pays.", "経験値の続く限り全員のレベルを上げる。"},
    {52, "Give levels back for their EXP.", "レベルを下げて経験値に戻す。"},
    {53, "Bring every member to one level.", "全員を同じレベルにそろえる。"},
    {54, "Use items that raise stats.", "能力を上げるアイテムを使う。"},
    {55, "Change how a character grows.", "キャラクターの成長を変える。"},
    {60, " levels to gain", "レベル上げる"},
    {61, "Affordable", "上げられる"},
    // The level count screens label the stored EXP (62) and, below it, the chosen levels' cost (63) or refund (72),
    // each with its number beside it.
    {62, "EXP", "経験値"},
    {63, "EXP cost", "必要経験値"},
    // The growth screen's instructions and labels, the set-level and stat-item screens.
    {64, "Share out", "成長の"},
    {65, "growth", "配分"},
    {66, "Right +5, Left -5", "右+5 左-5"},
    {67, "To share:", "割り振り："},
    {68, "Total", "合計"},
    {69, "Levels raised!", "レベルが上がった！"},
    {70, "Nobody can level up now.", "今は誰もレベルを上げられない。"},
    {71, " levels to give back", "レベル下げる"},
    {72, "EXP returned", "戻る経験値"},
    {73, "Level", "レベル"},
    {74, "Reachable level", "到達可能レベル"},
    {75, "Levels set!", "レベルを設定した！"},
    {76, "Stat items", "能力アイテム"},
    {77, "Used ", "使用"},
    {78, "No stat items held.", "能力アイテムを持っていない。"},
    {79, "Up/Down: choose a stat", "上下：能力を選ぶ"},
    {80, "OK on Total: done", "合計で決定：完了"},
    {81, "Each level brings growth to share out among the stats.", "レベルごとに成長を能力へ割り振る。"},
    {90, "Buy boosts", "強化を買う"},
    {91, "Reset boosts", "強化を戻す"},
    {92, "Special", "特別強化"},
    {100, "Buy stat boosts for a member.", "メンバーの能力強化を買う。"},
    {101, "Give boosts back and get their money.", "強化を戻して代金を受け取る。"},
    {102, "A special enhancement.", "特別な強化。"},
    // The enhancement screens: the purchase list's headers, a row's word after its stat, the bought flash, the three
    // reset options with their explanations and the refund label.
    {110, "Stat", "能力"},
    {111, "Bought", "強化回数"},
    {112, "Cost", "費用"},
    {113, "boost", "強化"},
    {114, "Boosted!", "強化した！"},
    {115, "Refund two thirds", "3分の2を払い戻す"},
    {116, "Refund half", "半額を払い戻す"},
    {117, "Refund in full", "全額を払い戻す"},
    {118, "Give every boost back@for two thirds of what it cost.", "すべての強化を戻し、@費用の3分の2を受け取る。"},
    {119, "Give every boost back@for half of what it cost;@used stat items come back.",
     "すべての強化を戻し、@費用の半額を受け取る。@使った能力アイテムも戻る。"},
    {120, "Give every boost back for all it cost;@used stat items come back;@uses the item below.",
     "下のアイテムを使い、@費用の全額を受け取る。@使った能力アイテムも戻る。"},
    {121, "Refund", "払い戻し"},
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
    // One line: the upgrade box starts just below it.
    {167, "Choose an item to upgrade. Dimmed items cannot be upgraded now.",
     "強化する装備を選ぶ。暗い装備は今は強化できない。"},
    {168, "Upgrade with materials", "素材で強化"},
    {169, "Upgrade with duplicates", "同じ装備で強化"},
    {170, "Craft this item?", "この装備を作りますか？"},
    {171, "Raise the weapon to its next grade?", "武器を次の段階へ鍛えますか？"},
    {172, "How should the item be upgraded?", "どの方法で強化しますか？"},
    {173, "With materials", "素材で強化"},
    {174, "With duplicates", "同じ装備で強化"},
    {175, "Cancel", "やめる"},
    {176, "Not enough", "不足"},
    {177, "Price", "価格"},
    {178, "Over the order limit", "注文上限オーバー"},
    {179, "The price is over the order limit.", "価格が注文上限を超えています。"},
    {180, "Order limit", "注文上限"},
    {181, "Place this order?", "この注文をしますか？"},
    {182, "Your order is finished!", "注文の品が完成しました！"},
    {183, "Order", "注文"},
    {184, "work left", "残り作業"},
    {185, "The order is still being made.@Drop it?", "注文の品はまだ作業中です。@取り消しますか？"},
    {186, "Cook this provision?", "この食料を作りますか？"},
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
    {247, "Choose a slot", "枠を選ぶ"},
    {248, "Choose a character", "キャラクターを選ぶ"},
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
    // Drawn both as "%s %d" in the list and as "%s%d" in the heading.
    {280, "Chest No.", "宝箱"},
    {281, "No sealed chests held.", "封印宝箱を持っていません。"},
    {282, "Bring them back from the dungeons.", "迷宮から持ち帰りましょう。"},
    {283, "Not enough keys.", "鍵が足りません。"},
    {284, "Open this chest with its keys?", "鍵を使ってこの宝箱を開けますか？"},
    {285, "Rewards", "報酬"},
    {286, "Found at", "発見場所"},
    {287, "Keys needed", "必要な鍵"},
    {290, "Pay the cost to recruit", "費用を払って勧誘"},
    {291, "Cost (not in stock)", "必要な品（不足）"},
    {292, "Cost (in stock)", "必要な品（そろっています）"},
    {293, "Recruit this character?", "仲間にしますか？"},
    {294, "Recruits", "勧誘"},
    {295, "Nobody to recruit now.", "今は勧誘できる人はいません。"},
    {300, "Save", "セーブ"},
    {301, "Load", "ロード"},
    {302, "Tips", "ヒント"},
    {303, "Achievements", "実績"},
    {304, "Rewards", "実績報酬"},
    {310, "Save the game into a slot.", "スロットにゲームを記録する。"},
    {311, "Load a saved game.", "記録したゲームを読み込む。"},
    {312, "Read the tips collected so far.", "集めたヒントを読む。"},
    {313, "See the achievements unlocked.", "達成した実績を見る。"},
    {314, "Claim the achievements' rewards.", "実績の報酬を受け取る。"},
    {317, "Autosave", "オートセーブ"},
    {318, "Load", "ロード"},
    {319, "LOAD", "LOAD"},
    {320, "Save", "セーブ"},
    {321, "SAVE", "SAVE"},
    {322, "Slot", "スロット"},
    {323, "Average Lv", "平均Lv"},
    {324, "Money", "所持金"},
    {325, "Battles won", "勝利数"},
    {326, "Members", "メンバー"},
    {327, "Achievements", "実績"},
    {328, "Play time", "プレイ時間"},
    {338, "Overwrite this save?", "このデータに上書きしますか？"},
    {339, "The game was saved.", "セーブしました。"},
    {340, "ACHIEVEMENTS", "ACHIEVEMENTS"},
    {341, "New achievements unlocked", "新しい実績を達成しました"},
    {357, "The rewards are not ready yet:@this battle pays nothing.",
     "報酬の準備がまだです。@この戦いでは何も得られません。"},
    {358, "Rematch rewards ready", "再戦報酬あり"},
    {359, "Seconds to rematch rewards:", "再戦報酬までの残り秒数"},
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
    {349, "Town", "町"},
    {350, "The town", "拠点の町"},
    {351, "The town above the dungeons.", "迷宮の上にある町。"},
    {352, "TOWN", "TOWN"},
    {380, "Opens as the story goes on.", "物語が進むと開放される。"},
    {401, "1F", "地下1階"},
    {402, "2F", "地下2階"},
    {403, "3F", "地下3階"},
    {404, "4F", "地下4階"},
    {405, "5F", "地下5階"},
    {410, "Entry A", "入口A"},
    {411, "Entry B", "入口B"},
    {412, "Entry C", "入口C"},
    {413, "Entry D", "入口D"},
    {414, "Entry E", "入口E"},
    {415, "Entry F", "入口F"},
    {416, "Entry G", "入口G"},
    {417, "Entry H", "入口H"},
    {342, "Claimed", "受取済"},
    {448, "Defeated", "討伐数"},
    // Large and rotated to read upwards from y 680: it must end before the top of the screen.
    {449, "No kills yet", "討伐なし"},
    {450, "MONSTERS", "魔物"},
    {451, "ELITES", "強敵"},
    {452, "RARE", "希少"},
    {453, "BOSSES", "ボス"},
    {460, "Kinds", "討伐種類"},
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
    {551, "Monster collection rewards", "魔物の収集報酬"},
    {552, "Elite collection rewards", "強敵の収集報酬"},
    {553, "Rare collection rewards", "希少種の収集報酬"},
    {554, "Quest rewards", "依頼報酬"},
    {556, "Order finished", "注文完成"},
    {560, "Milestone rewards", "実績報酬"},
    {600, "Town square", "町の広場"},
    {601, "Raise levels and growth", "レベルと成長"},
    {602, "Buy stat boosts", "能力強化"},
    {603, "Quests and rematches", "依頼・図鑑・再戦"},
    {604, "Orders and the dealer", "注文と行商人"},
    {605, "Formation and chests", "編成・勧誘・宝箱"},
    {606, "Achievements and tips", "実績とヒント"},
    {607, "Set out for the dungeons", "ダンジョンへ出発"},
};

TextTable MakeTownTable(Lang lang) {
    TextTable table(TableFormat{.bom = true, .crlf = false});
    table.Add("#Town.tsv");
    for (int line = 2; line <= kLastLine; ++line)
        table.Add(Placeholder(lang, "Town", "タウン", line));
    // A facility's large name (English 482..495, Japanese 11..17) is right-aligned 20 pixels past the screen's edge;
    // a closing space keeps its last letter on screen.
    const bool en = lang == Lang::English;
    for (const Line& l : kLines) {
        const bool facilityName = en ? l.number >= 482 && l.number <= 495 : l.number >= 11 && l.number <= 17;
        table.Set(l.number, std::string(en ? l.english : l.japanese) + (facilityName ? " " : ""));
    }
    return table;
}

// A name plate: the facility's colour band with a row of diamonds; the game writes the facility's name beside it.
Image LocationName(int f) {
    Image img(512, 96, kClear);
    const Rgba c = FromHsv(f * 45.0, 0.7, 0.9, 230);
    img.GradientH(0, 16, 512, 64, c, WithAlpha(c, 0));
    for (int k = 0; k < 6; ++k) {
        const double x = 40 + k * 56;
        img.Polygon({{x, 30}, {x + 18, 48}, {x, 66}, {x - 18, 48}}, WithAlpha(kWhite, 220 - 30 * k));
    }
    return img;
}

// A destination icon: a diamond badge with the pictogram of the facility its hub row leads to (Training Hall,
// Enhancement, Guild, Workshop, Base, Archive, Dungeon Gate). The selected row draws it with its top-left 62 pixels
// left of the row's point, then its ring ornaments about (26, 47) of the picture and the name from 38 on: the badge
// sits inside the rings and the rest stays clear for the name.
Image DestinationIcon(int n) {
    const Pictogram pictograms[kDestinations] = {Pictogram::Sword,  Pictogram::ArrowUp, Pictogram::Banner,
                                                 Pictogram::Hammer, Pictogram::House,   Pictogram::Book,
                                                 Pictogram::Gate};
    constexpr double cx = 26, cy = 47, r = 18;
    Image img(240, 88, kClear);
    const Rgba c = FromHsv(n * 51.0, 0.6, 0.95);
    img.Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, c);
    DrawPictogram(img, pictograms[n - 1], cx, cy, 22, kWhite);
    return img;
}

// Drawn at a fifth of its size on a gold chest row, centred just left of the key count: a dark outline keeps it
// readable, and the key sits in the picture's left part so that it ends before the count.
Image ChestKey() {
    Image img(140, 100, kClear);
    const Rgba dark{40, 24, 8, 255}, gold{255, 214, 90, 255};
    const auto key = [&img](int grow, Rgba c) {
        img.Ring(30, 50, 24 + grow, 10 - grow, c);
        img.FillRect(50 - grow, 44 - grow, 44 + 2 * grow, 12 + 2 * grow, c);
        img.FillRect(70 - grow, 56 - grow, 9 + 2 * grow, 16 + 2 * grow, c);
        img.FillRect(84 - grow, 56 - grow, 9 + 2 * grow, 12 + 2 * grow, c);
    };
    key(5, dark);
    key(0, gold);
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
