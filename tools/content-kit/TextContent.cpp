// Text tables under Content/txt1/JP/ and Content/txt1/EN/.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/TextTable.h"

#include <string>

namespace kit {
namespace {

// Plain line tables: the readers take fixed line ranges, so the line counts are what matters. Enemy.tsv and
// EnemyDesc.tsv are written with the enemies' content (EnemyContent.cpp), Town.tsv with the town's (TownContent.cpp).
const LineTableLayout kLineTables[] = {
    {"Title.tsv", "Title", "タイトル", 1, 200},
    {"Party.tsv", "Party", "パーティ", 1, 9999},
    {"Battle.tsv", "Battle", "バトル", 1, 999},
    {"Dungeon.tsv", "Dungeon", "ダンジョン", 1, 999},
    {"OnePointTitle.tsv", "Tip", "ヒント", 0, 99},
    {"OnePointText.tsv", "Tip text", "ヒント本文", 0, 99},
    {"FullName.tsv", "Full name", "フルネーム", 9, 9 + 1000},
    {"CharaName.tsv", "Name", "キャラ名", 9, 9 + 100},
    {"ClassName.tsv", "Class", "クラス名", 9, 9 + 100},
    {"Commentary.tsv", "Commentary", "解説", 9, 9 + 100},
    {"Buff.tsv", "Buff", "バフ", 2, 999, true, true},
};

// Lines 190..289 name the keyboard keys (line 189 stands for any key without a name).
const char* const kKeyNames[] = {
    "Backspace", "Tab",       "Enter", "L Shift", "R Shift",   "L Ctrl", "R Ctrl",      "Esc",    "Space",  "Page Up",
    "Page Down", "End",       "Home",  "Left",    "Up",        "Right",  "Down",        "Insert", "Delete", "-",
    "Yen",       "^",         ".",     "/",       "L Alt",     "R Alt",  "Scroll Lock", ";",      ":",      "[",
    "]",         "@",         "\\",    ",",       "Caps Lock", "Pause",  "Num 0",       "Num 1",  "Num 2",  "Num 3",
    "Num 4",     "Num 5",     "Num 6", "Num 7",   "Num 8",     "Num 9",  "Num *",       "Num +",  "Num -",  "Num .",
    "Num /",     "Num Enter", "F1",    "F2",      "F3",        "F4",     "F5",          "F6",     "F7",     "F8",
    "F9",        "F10",       "F11",   "F12",     "A",         "B",      "C",           "D",      "E",      "F",
    "G",         "H",         "I",     "J",       "K",         "L",      "M",           "N",      "O",      "P",
    "Q",         "R",         "S",     "T",       "U",         "V",      "W",           "X",      "Y",      "Z",
    "0",         "1",         "2",     "3",       "4",         "5",      "6",           "7",      "8",      "9"};
constexpr int kFirstKeyLine = 190;
constexpr int kUnnamedKeyLine = 189;
static_assert(kFirstKeyLine + std::size(kKeyNames) - 1 == 289);

// Lines 300..303 are the pad directions, 304.. its buttons.
constexpr int kPadDirectionLine = 300;
constexpr int kPadButtonLine = 304;
constexpr int kPadButtons = 28;

// The bar's eight entries (lines 10..17) with their descriptions (50..57).
const char* const kBarEntriesEn[8] = {"Status",    "Equipment",   "Items",      "Return to town",
                                      "Formation", "Skill trees", "Provisions", "Options"};
const char* const kBarEntriesJp[8] = {"ステータス", "装備", "アイテム", "帰還", "隊列", "スキルツリー", "食料", "設定"};
const char* const kBarDescriptionsEn[8] = {"View each member's status", "Change each member's equipment",
                                           "Browse the items held",     "Leave the dungeon and return to town",
                                           "Arrange the formation",     "Learn skills on the skill trees",
                                           "Set and eat provisions",    "Change the game's settings"};
const char* const kBarDescriptionsJp[8] = {"メンバーの状態を見る",     "装備を変更する",        "所持アイテムを見る",
                                           "ダンジョンを出て町へ帰る", "隊列を組み替える",      "スキルを習得する",
                                           "食料を準備して食べる",     "ゲームの設定を変更する"};
constexpr int kBarEntryLine = 10;
constexpr int kBarDescriptionLine = 50;

// The options page: on/off words, the row labels, descriptions and values, the key grid and its dialogs.
void AddOptionTexts(TextTable& table, bool en) {
    table.Set(38, en ? "On" : "オン");
    table.Set(39, en ? "Off" : "オフ");
    const char* const labelsEn[14] = {"Window size",         "Music volume",   "Sound volume",      "Dungeon controls",
                                      "Battle speed-up",     "Language",       "Key configuration", "Run in background",
                                      "Hide enemy details",  "Skip hit stop",  "Full screen",       "Wait for V-sync",
                                      "Auto-advance battle", "Return to title"};
    const char* const labelsJp[14] = {"ウィンドウサイズ", "BGM音量",
                                      "SE音量",           "ダンジョン操作",
                                      "戦闘高速化",       "言語",
                                      "キーコンフィグ",   "バックグラウンド動作",
                                      "敵の詳細を隠す",   "ヒットストップ省略",
                                      "フルスクリーン",   "垂直同期",
                                      "戦闘自動送り",     "タイトルへ戻る"};
    const char* const descriptionsEn[14] = {"Size of the window (from the next start)",
                                            "Volume of the music",
                                            "Volume of the sound effects",
                                            "How the direction buttons walk in the dungeon",
                                            "Speed up battle animations",
                                            "Language of the texts (menus from the next start)",
                                            "Bind the buttons to keys and joypad buttons",
                                            "Keep running while the window is in the background (from the next start)",
                                            "Hide the details of enemies in battle",
                                            "Skip the pause when a blow lands",
                                            "Play in full screen or in a window",
                                            "Wait for the vertical sync (from the next start)",
                                            "Advance battle messages automatically",
                                            "Quit this game and return to the title"};
    const char* const descriptionsJp[14] = {"ウィンドウの大きさ（次回起動から）",
                                            "BGMの音量",
                                            "効果音の音量",
                                            "ダンジョンでの方向ボタンの操作",
                                            "戦闘の演出を高速化する",
                                            "テキストの言語（メニューは次回起動から）",
                                            "ボタンにキーとパッドのボタンを割り当てる",
                                            "非アクティブ時も動作する（次回起動から）",
                                            "戦闘で敵の詳細を表示しない",
                                            "攻撃が当たった時の停止を省く",
                                            "フルスクリーンかウィンドウか",
                                            "垂直同期を待つ（次回起動から）",
                                            "戦闘メッセージを自動で送る",
                                            "ゲームを終えてタイトルへ戻る"};
    for (int row = 0; row < 14; ++row) {
        table.Set(90 + row, en ? labelsEn[row] : labelsJp[row]);
        table.Set(110 + row, en ? descriptionsEn[row] : descriptionsJp[row]);
    }
    const char* const sizes[6] = {"1920x1080", "1600x900", "1280x720", "1024x576", "2560x1440", "3840x2160"};
    for (int k = 0; k < 6; ++k)
        table.Set(130 + k, sizes[k]);
    const char* const modesEn[3] = {"Direct", "Turning", "Diagonal"};
    const char* const modesJp[3] = {"方向", "回転", "斜め"};
    for (int k = 0; k < 3; ++k)
        table.Set(140 + k, en ? modesEn[k] : modesJp[k]);
    table.Set(150, en ? "Normal" : "通常");
    table.Set(151, en ? "Fast" : "高速");
    table.Set(160, "日本語");
    table.Set(161, "English");
    table.Set(167, en ? "Fixed key" : "固定キー");
    table.Set(168, en ? "Keyboard" : "キーボード");
    table.Set(169, en ? "Joypad" : "パッド");
    const char* const buttonsEn[8] = {"Up", "Down", "Right", "Left", "OK", "Cancel", "Extra 1", "Extra 2"};
    const char* const buttonsJp[8] = {"上", "下", "右", "左", "決定", "キャンセル", "サブ1", "サブ2"};
    for (int k = 0; k < 8; ++k)
        table.Set(170 + k, en ? buttonsEn[k] : buttonsJp[k]);
    table.Set(184, en ? "The default keys were restored" : "初期設定に戻しました");
    table.Set(185, en ? "Restore the default keys?" : "キー設定を初期化しますか？");
    table.Set(186, en ? "Restore defaults" : "初期設定に戻す");
    table.Set(187, en ? "Press a joypad button (Esc cancels)" : "パッドのボタンを押してください（Escでキャンセル）");
    table.Set(188, en ? "Press a key (Esc cancels)" : "キーを押してください（Escでキャンセル）");
}

// The provisions screen: heading, slot labels and the hints beside the slot cursor ("@" breaks a line).
void AddProvisionTexts(TextTable& table, bool en) {
    table.Set(61, en ? "Provisions" : "食料");
    table.Set(62, en ? "(empty slot)" : "（空き）");
    table.Set(63, en ? "Eaten" : "食事済み");
    table.Set(64, en ? "OK: load a provision" : "決定：食料をセットする");
    table.Set(65, en ? "OK: change the provision" : "決定：食料を入れ替える");
    table.Set(66, en ? "OK: eat" : "決定：食べる");
    table.Set(67, en ? "Already eaten@Ready again back in town" : "食事済み@町へ戻ると再び食べられる");
    table.Set(68, en ? "Nothing loaded@Load provisions in town" : "食料なし@町で食料をセットできる");
    table.Set(69, en ? "Extra 1: eat on entering the dungeon@(mark on or off)"
                     : "サブ1：ダンジョン突入時に食べる@（印の切り替え）");
}

// The status and items screens: the items title, the detail's labels, panel titles with their subtitles, bar
// hint and title, and the five tab descriptions ("@" breaks a line).
void AddStatusItemsTexts(TextTable& table, bool en) {
    table.Set(12, en ? "Items" : "アイテム");
    table.Set(21, en ? "EXP" : "経験値");
    table.Set(22, en ? "Next" : "次のレベルまで");
    table.Set(23, en ? "Equipment" : "装備");
    table.Set(24, "EQUIPMENT");
    table.Set(25, en ? "Status" : "能力値");
    table.Set(26, "STATUS");
    table.Set(27, en ? "Resistances" : "耐性");
    table.Set(28, "RESISTANCE");
    table.Set(41, en ? "Left/Right: other member   OK: profile   Cancel: back"
                     : "左右：メンバー切り替え　決定：プロフィール　キャンセル：戻る");
    table.Set(42, "STATUS");
    table.Set(81, en ? "Items that fill a main weapon's SP slots" : "メイン武器のSPスロットに付ける品");
    table.Set(82, en ? "Accessories a member wears in three slots" : "メンバーが3枠に装備する品");
    table.Set(83, en ? "Materials for crafting and upgrades@Found in the dungeon"
                     : "製作と強化の素材@ダンジョンで手に入る");
    table.Set(84, en ? "Food cooked at the base@Set them as provisions" : "拠点で調理した料理@食料としてセットする");
    table.Set(85, en ? "Keys and other precious things" : "鍵などの貴重品");
}

// The skill trees' panel over the rows that stay closed until the story opens them (lines 74 and 75).
void AddSkillTreeTexts(TextTable& table, bool en) {
    table.Set(74, en ? "Sealed rows" : "封印された段");
    table.Set(75, en ? "These rows of the skill tree are still sealed. They open as the story moves on."
                     : "スキルツリーのこの段はまだ封印されている。物語が進むと解放される。");
}

TextTable MakeMenuTable(Lang lang) {
    TextTable table = MakeLineTable({"Menu.tsv", "Menu", "メニュー", 1, 400}, lang);
    const bool en = lang == Lang::English;
    for (int k = 0; k < 8; ++k) {
        table.Set(kBarEntryLine + k, en ? kBarEntriesEn[k] : kBarEntriesJp[k]);
        table.Set(kBarDescriptionLine + k, en ? kBarDescriptionsEn[k] : kBarDescriptionsJp[k]);
    }
    table.Set(20, en ? "Average Lv" : "平均Lv");
    table.Set(40, en ? "Place someone in the front row" : "前衛に誰かを配置してください");
    table.Set(80, en ? "Return to town?" : "町へ帰還しますか？");
    AddProvisionTexts(table, en);
    AddStatusItemsTexts(table, en);
    AddOptionTexts(table, en);
    AddSkillTreeTexts(table, en);
    table.Set(kUnnamedKeyLine, "---");
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        table.Set(kFirstKeyLine + static_cast<int>(i), kKeyNames[i]);
    const bool english = lang == Lang::English;
    const char* const directions[] = {english ? "Up" : "上", english ? "Down" : "下", english ? "Right" : "右",
                                      english ? "Left" : "左"};
    for (int i = 0; i < 4; ++i)
        table.Set(kPadDirectionLine + i, directions[i]);
    for (int b = 1; b <= kPadButtons; ++b)
        table.Set(kPadButtonLine + b - 1, (english ? "Button " : "ボタン") + std::to_string(b));
    return table;
}

// Characters 1..48: short names, family names for the full names, and classes.
const char* const kNamesEn[48] = {
    "Aster",  "Bryn",  "Cael",  "Dara",  "Elin",  "Fenn",   "Gale",  "Hild",   "Ivo",   "Jora",  "Kest",  "Lyra",
    "Mael",   "Nessa", "Orin",  "Pell",  "Quill", "Rhea",   "Soren", "Tamsin", "Ulric", "Vesna", "Wren",  "Xara",
    "Yorick", "Zela",  "Alden", "Briar", "Corin", "Delia",  "Emrys", "Fira",   "Garen", "Halia", "Idris", "Juna",
    "Kellan", "Liora", "Mira",  "Nolan", "Ossia", "Perrin", "Rowan", "Selka",  "Torin", "Una",   "Varek", "Wynne"};
const char* const kNamesJp[48] = {"アスター", "ブリン",   "ケイル",   "ダーラ",   "エリン",   "フェン",   "ゲイル",
                                  "ヒルド",   "イーヴォ", "ジョーラ", "ケスト",   "ライラ",   "マエル",   "ネッサ",
                                  "オリン",   "ペル",     "クイル",   "レア",     "ソレン",   "タムシン", "ウルリック",
                                  "ヴェスナ", "レン",     "ザラ",     "ヨリック", "ゼラ",     "アルデン", "ブライア",
                                  "コリン",   "デリア",   "エムリス", "フィラ",   "ガレン",   "ハリア",   "イドリス",
                                  "ジュナ",   "ケラン",   "リオラ",   "ミラ",     "ノーラン", "オシア",   "ペリン",
                                  "ロウァン", "セルカ",   "トリン",   "ウナ",     "ヴァレク", "ウィン"};
const char* const kFamiliesEn[8] = {"Vale", "Thorne", "Marsh", "Reed", "Ashby", "Crane", "Holt", "Fenwick"};
const char* const kFamiliesJp[8] = {"ヴェイル",   "ソーン",   "マーシュ", "リード",
                                    "アシュビー", "クレイン", "ホルト",   "フェンウィック"};
const char* const kClassesEn[12] = {"Swordsman", "Lancer", "Archer",    "Mage", "Cleric", "Thief",
                                    "Guardian",  "Monk",   "Alchemist", "Bard", "Ranger", "Knight"};
const char* const kClassesJp[12] = {"ソードマン",   "ランサー", "アーチャー",   "メイジ", "クレリック", "シーフ",
                                    "ガーディアン", "モンク",   "アルケミスト", "バード", "レンジャー", "ナイト"};
constexpr int kCharacterCount = 48;
// The character tables keep character k on line 10 + k (nine header lines, then character 0).
constexpr int kCharacterLine = 10;

void AddCharacterTexts(TextTable& table, const std::string& file, Lang lang) {
    const bool en = lang == Lang::English;
    for (int k = 1; k <= kCharacterCount; ++k) {
        const std::string name = en ? kNamesEn[k - 1] : kNamesJp[k - 1];
        const std::string family = en ? kFamiliesEn[(k - 1) % 8] : kFamiliesJp[(k - 1) % 8];
        const std::string job = en ? kClassesEn[(k - 1) % 12] : kClassesJp[(k - 1) % 12];
        std::string text;
        if (file == "FullName.tsv")
            text = en ? name + " " + family : name + "・" + family;
        else if (file == "CharaName.tsv")
            text = name;
        else if (file == "ClassName.tsv")
            text = job;
        else if (file == "Commentary.tsv")
            text = en ? name + ", a " + job + " from the mire towns.@Member number " + std::to_string(k) + "."
                      : "湿地の町から来た" + job + "、" + name + "。@メンバー番号" + std::to_string(k) + "。";
        else
            return;
        table.Set(kCharacterLine + k, text);
    }
}

// Party.tsv lines the party panels name: main stats at 10 + StatId (0..9), element resistances at 20..27, the neutral
// resistance at 28, ailments and the lowering resistance at 30..37 (StatId 19..26), then the panels' labels.
void AddPartyTexts(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    const char* const statsEn[27] = {"HP",        "MP",      "TP",    "ATK",       "DEF",     "MAG",     "MND",
                                     "SPD",       "ACC",     "EVA",   "Fire",      "Ice",     "Thunder", "Wind",
                                     "Earth",     "Water",   "Light", "Dark",      "Neutral", "Poison",  "Sleep",
                                     "Paralysis", "Silence", "Blind", "Confusion", "Stun",    "Weaken"};
    const char* const statsJp[27] = {"HP",   "MP", "TP",   "攻撃", "防御", "魔力", "精神", "速度", "命中",
                                     "回避", "炎", "氷",   "雷",   "風",   "地",   "水",   "光",   "闇",
                                     "無",   "毒", "睡眠", "麻痺", "沈黙", "暗闇", "混乱", "気絶", "弱体"};
    for (int s = 0; s < 27; ++s)
        table.Set(s < 19 ? 10 + s : 11 + s, en ? statsEn[s] : statsJp[s]);
    table.Set(40, "Lv");
    table.Set(42, en ? "Boosts" : "強化");
    table.Set(43, en ? "Money" : "所持金");
    table.Set(44, "G");
    table.Set(45, en ? "HP regen" : "HP再生");
    table.Set(46, en ? "MP regen" : "MP再生");
    table.Set(47, en ? "Base values" : "基礎値");
    table.Set(49, en ? "Bond" : "絆");
    table.Set(54, en ? "Slot" : "スロット");
    table.Set(69, en ? "(empty)" : "（なし）");
    table.Set(71, en ? "Front row" : "前衛");
    table.Set(73, en ? "Reserve" : "後衛");
    table.Set(88, en ? "Item obtained" : "アイテム入手");
    table.Set(89, en ? "Special effects" : "特殊効果");
    table.Set(99, en ? "Money obtained" : "お金入手");
    table.Set(111, en ? "held" : "所持");
    table.Set(112, en ? "JOIN" : "加入");
    table.Set(113, en ? "A new companion joins the party" : "新しい仲間が加わった");
    table.Set(51, "???");
    table.Set(79, en ? "T points" : "Tポイント");
    table.Set(80, en ? "Skill points" : "スキルポイント");
    table.Set(81, en ? "Skill tree" : "スキルツリー");
    table.Set(82, en ? "Class tree" : "クラスツリー");
    table.Set(84, "pt");
    table.Set(160, en ? "Condition:" : "条件：");
    // The base: a recruit cost's held count and the formation view's two hints.
    table.Set(92, en ? "held" : "所持");
    table.Set(200, en ? "Extra: take out" : "サブ：外す");
    table.Set(201, en ? "OK: choose a character" : "決定：キャラクターを選ぶ");
    // The items screen's five tabs: two label lines each (also the item band's category label), then the titles.
    const char* const tabLabelsEn[10] = {"SP",        "Items", "Sub",        "Equip",   "Craft",
                                         "Materials", "Food",  "Provisions", "Special", "Items"};
    const char* const tabLabelsJp[10] = {"SP",       "アイテム", "サブ", "装備", "素材",
                                         "アイテム", "料理",     "食料", "特殊", "アイテム"};
    const char* const tabTitlesEn[5] = {"SP items", "Sub-equipment", "Materials", "Provisions", "Special items"};
    const char* const tabTitlesJp[5] = {"SPアイテム", "サブ装備", "素材", "食料", "特殊アイテム"};
    for (int k = 0; k < 10; ++k)
        table.Set(120 + k, en ? tabLabelsEn[k] : tabLabelsJp[k]);
    for (int k = 0; k < 5; ++k)
        table.Set(130 + k, en ? tabTitlesEn[k] : tabTitlesJp[k]);
}

// Battle.tsv lines the battle rules append to their popups: 96 before a resource gain, 97 after a buff lost, 98
// after a buff gained, 99 after the name of what acted.
void AddBattleTexts(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    table.Set(96, "+");
    table.Set(97, en ? "wore off" : "解除");
    table.Set(98, en ? "up" : "付与");
    table.Set(99, en ? "activated" : "発動");
}

void WriteTable(Output& out, Lang lang, const char* file, const TextTable& table) {
    out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/" + file, table.Encode());
}

} // namespace

void WriteTextTables(Output& out) {
    for (Lang lang : kLangs) {
        for (const LineTableLayout& layout : kLineTables) {
            TextTable table = MakeLineTable(layout, lang);
            AddCharacterTexts(table, layout.file, lang);
            if (std::string(layout.file) == "FullName.tsv") AddSpeakerNames(table, lang);
            if (std::string(layout.file) == "Party.tsv") AddPartyTexts(table, lang);
            if (std::string(layout.file) == "Battle.tsv") AddBattleTexts(table, lang);
            if (std::string(layout.file) == "Title.tsv") AddTitleTexts(table, lang);
            AddMarkerTexts(table, layout.file, lang);
            WriteTable(out, lang, layout.file, table);
        }
        WriteTable(out, lang, "Menu.tsv", MakeMenuTable(lang));
    }
}

} // namespace kit
