// Text tables under Content/txt1/JP/ and Content/txt1/EN/.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/TextTable.h"

#include <initializer_list>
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
// The Japanese names of the arrow keys (lines 203..206: Left, Up, Right, Down), which the key grid's fixed-key column
// shows beside the pad's 上 下 右 左; the other keys keep the names printed on them.
constexpr int kArrowKeyLine = 203;
const char* const kArrowKeyNamesJp[4] = {"←キー", "↑キー", "→キー", "↓キー"};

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
    table.Set(23, en ? "Gear" : "装備");
    table.Set(24, "EQUIPMENT");
    table.Set(25, en ? "Status" : "能力値");
    table.Set(26, "STATUS");
    table.Set(27, en ? "Resist" : "耐性");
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

// The main weapon's SP slot panel: the hint beside an empty and a filled slot under the cursor, and the questions
// before an SP item goes into an empty slot or over the effect a slot already holds ("@" breaks a line).
void AddSpSlotTexts(TextTable& table, bool en) {
    table.Set(43, en ? "OK: set an SP item" : "決定：SPアイテムをセット");
    table.Set(44, en ? "OK: replace the SP item" : "決定：SPアイテムを入れ替え");
    table.Set(45, en ? "Set this SP item in the slot?" : "このSPアイテムをスロットにセットしますか？");
    table.Set(46, en ? "The effect in this slot will be overwritten.@Set this SP item anyway?"
                     : "スロットの効果は上書きされます。@このSPアイテムをセットしますか？");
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
    AddSpSlotTexts(table, en);
    AddOptionTexts(table, en);
    AddSkillTreeTexts(table, en);
    table.Set(kUnnamedKeyLine, "---");
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        table.Set(kFirstKeyLine + static_cast<int>(i), kKeyNames[i]);
    if (!en)
        for (int i = 0; i < 4; ++i)
            table.Set(kArrowKeyLine + i, kArrowKeyNamesJp[i]);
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
            text = en ? name + (std::string("AEIOU").find(job[0]) == std::string::npos ? ", a " : ", an ") + job +
                            " from the mire towns.@Member number " + std::to_string(k) + "."
                      : "湿地の町から来た" + job + "、" + name + "。@メンバー番号" + std::to_string(k) + "。";
        else
            return;
        table.Set(kCharacterLine + k, text);
    }
}

// The short names of StatId 0..26: main stats, element resistances, the neutral resistance, ailments and the
// lowering resistance.
const char* const kStatsEn[27] = {"HP",        "MP",      "TP",    "ATK",       "DEF",     "MAG",     "MND",
                                  "SPD",       "ACC",     "EVA",   "Fire",      "Ice",     "Thunder", "Wind",
                                  "Earth",     "Water",   "Light", "Dark",      "Neutral", "Poison",  "Sleep",
                                  "Paralysis", "Silence", "Blind", "Confusion", "Death",   "Weaken"};
const char* const kStatsJp[27] = {"HP",   "MP", "TP",   "攻撃", "防御", "魔力", "精神", "速度", "命中",
                                  "回避", "炎", "氷",   "雷",   "風",   "地",   "水",   "光",   "闇",
                                  "無",   "毒", "睡眠", "麻痺", "沈黙", "暗闇", "混乱", "即死", "弱体"};

// Party.tsv lines the party panels name: main stats at 10 + StatId (0..9), element resistances at 20..27, the neutral
// resistance at 28, ailments and the lowering resistance at 30..37 (StatId 19..26), then the panels' labels.
void AddPartyTexts(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    for (int s = 0; s < 27; ++s)
        table.Set(s < 19 ? 10 + s : 11 + s, StatName(s, lang));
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
    // The item pages' titles and their remove entry.
    table.Set(50, en ? "Remove" : "外す");
    table.Set(71, en ? "SP items" : "SPアイテム");
    table.Set(72, en ? "Sub equipment" : "サブ装備");
    table.Set(73, en ? "Materials" : "素材");
    table.Set(74, en ? "Provisions" : "食料");
    table.Set(75, en ? "Special items" : "特殊アイテム");
    // The obtained notice: 99 heads both an item (its name follows) and money (the amount follows), 88 a sealed
    // chest taken back to the town. 99's second line is left empty: the notice draws the item's or the amount's row
    // there, so a one-line heading would sit under its icon.
    table.Set(88, en ? "Sealed chest taken" : "封印宝箱を入手");
    table.Set(89, en ? "Special effects" : "特殊効果");
    table.Set(99, en ? "Obtained@" : "入手@");
    table.Set(111, en ? "held" : "所持");
    table.Set(112, en ? "JOIN" : "加入");
    table.Set(113, en ? "A new companion joins the party" : "新しい仲間が加わった");
    table.Set(51, "???");
    table.Set(79, en ? "Class points" : "クラスポイント");
    table.Set(80, en ? "Skill points" : "スキルポイント");
    table.Set(81, en ? "Skill tree" : "スキルツリー");
    table.Set(82, en ? "Class tree" : "クラスツリー");
    table.Set(84, "pt");
    table.Set(160, en ? "Condition:" : "条件：");
    // The label before a held count (an ingredient's, a recruit cost's), also the dealer's column header.
    table.Set(92, en ? "Held" : "所持");
    // 200 and 201 head the front-row bar and the reserve cards, in the menu frame of every menu screen as in the base's
    // formation view.
    table.Set(200, en ? "Front row" : "前衛");
    table.Set(201, en ? "Reserve" : "後衛");
    // The items screen's five tabs: two label lines each (also the item band's category label), then the titles.
    const char* const tabLabelsEn[10] = {"SP",        "Items", "Sub",        "Equip",   "Craft",
                                         "Materials", "Food",  "Provisions", "Special", "Items"};
    const char* const tabLabelsJp[10] = {"SP",       "アイテム", "サブ",     "装備", "素材",
                                         "アイテム", "食料",     "アイテム", "特殊", "アイテム"};
    const char* const tabTitlesEn[5] = {"SP items", "Sub-equipment", "Materials", "Provisions", "Special items"};
    const char* const tabTitlesJp[5] = {"SPアイテム", "サブ装備", "素材", "食料", "特殊アイテム"};
    for (int k = 0; k < 10; ++k)
        table.Set(120 + k, en ? tabLabelsEn[k] : tabLabelsJp[k]);
    for (int k = 0; k < 5; ++k)
        table.Set(130 + k, en ? tabTitlesEn[k] : tabTitlesJp[k]);
}

// A short text per language.
struct Words {
    int line;
    const char* english;
    const char* japanese;
};

void SetAll(TextTable& table, Lang lang, std::initializer_list<Words> rows) {
    for (const Words& w : rows)
        table.Set(w.line, lang == Lang::English ? w.english : w.japanese);
}

// The target ranges by range code / 10, as the spell panel names them (its Battle.tsv line: 200 + code / 10, but the
// special range's follows the everyone range's) and as the spell descriptions word them.
struct RangeText {
    int tens;
    int line;
    const char* label;
    const char* labelJp;
    const char* does;
    const char* doesJp;
};
constexpr RangeText kRanges[] = {
    {0, 200, "One foe", "敵単体", "strikes one foe", "敵一体を攻撃する"},
    {1, 201, "Foe row", "敵一列", "strikes a row of foes", "敵一列を攻撃する"},
    {2, 202, "Foe and sides", "敵と両隣", "strikes a foe and its neighbours", "敵一体と両隣を攻撃する"},
    {3, 203, "All foes", "敵全体", "strikes every foe", "敵全体を攻撃する"},
    {10, 210, "One ally", "味方単体", "acts on one ally", "味方一人に作用する"},
    {11, 211, "Ally row", "味方一列", "acts on the front row", "味方前衛に作用する"},
    {12, 212, "Ally and sides", "味方と両隣", "acts on an ally and its neighbours", "味方一人と両隣に作用する"},
    {13, 213, "All allies", "味方全体", "acts on every ally", "味方全体に作用する"},
    {20, 220, "Self", "自分", "acts on the caster", "自分に作用する"},
    {21, 221, "Own row", "自分の列", "acts on the caster's row", "自分の列に作用する"},
    {22, 222, "Self and sides", "自分と両隣", "acts on the caster and its neighbours", "自分と両隣に作用する"},
    {30, 230, "Everyone", "全員", "reaches everyone on the field", "戦場の全員に作用する"},
    {40, 231, "Special", "特殊", "acts in its own way", "特殊な範囲に作用する"},
};

// Battle.tsv: the command bar's seven entries (name, subtitle, description at 10 x (i + 1) + 0..2), the popup words
// (95 the action gauge before the amount it changes by, 96 before a resource gain: a plain sign, since one skill's
// popup shows its stats' raise with it, 97 after a buff lost, 98 after a buff gained, 99 after the name of what acted),
// and the labels, headings and questions of the battle screens.
void AddBattleTexts(TextTable& table, Lang lang) {
    SetAll(table, lang,
           {{11, "SPELL", "SPELL"},
            {12, "Cast one of this member's spells.", "習得したスペルを使う。"},
            {21, "ATTACK", "ATTACK"},
            {22, "Strike a foe with the weapon.", "武器で敵を攻撃する。"},
            {31, "CHARGE", "CHARGE"},
            {32, "Gather strength for the next turn.", "次のターンに備えて力をためる。"},
            {41, "DEFEND", "DEFEND"},
            {42, "Guard against blows until the next turn.", "次のターンまで身を守る。"},
            {51, "ESCAPE", "ESCAPE"},
            {52, "Run from a random battle.", "通常の戦闘から逃げる。"},
            {61, "SWAP", "SWAP"},
            // Two reserve places are refused, so one of the two is always a front place.
            {62, "Swap a front place with any other place.", "前衛の位置を隊列の別の位置と入れ替える。"},
            {71, "INSPECT", "INSPECT"},
            {72, "Look at the units on the field.", "戦場のユニットを調べる。"},
            {95, "Gauge ", "行動値"},
            {96, "+", "+"},
            {97, "wore off", "解除"},
            {98, "up", "付与"},
            {99, "activated", "発動"},
            {100, "Turn", "ターン"},
            {101, "Command", "コマンド"},
            {102, "COMMAND", "COMMAND"},
            {103, "Order", "行動順"},
            // The stat window's section headings; the three after the main stats head resistances.
            {110, "Status", "ステータス"},
            {111, "Resist", "耐性"},
            {112, "Ailment resist", "状態異常耐性"},
            {113, "Lowering resist", "弱体耐性"},
            {114, "Rewards", "報酬"},
            {115, "EXP", "経験値"},
            {116, "Money", "お金"},
            // The effectiveness words, from the lowest resistance (most damage) up; 129 also follows the share of
            // the attack that the target's defence cancelled ("100%Cut").
            {120, "Very weak", "超弱点"},
            {121, "Weak", "弱点"},
            {122, "Effective", "有効"},
            {123, "Normal", "通常"},
            {125, "Reduced", "軽減"},
            {126, "Resistant", "耐性"},
            {127, "Halved", "半減"},
            {128, "Strong resist", "激減"},
            {129, "Cut", "カット"},
            {130, "Damage", "ダメージ"},
            {131, "Heal", "回復"},
            {132, "Miss", "ミス"},
            {133, " resisted", "抵抗"},
            {134, "chance", "確率"},
            {139, "Dropped items go to the stock", "入手品は倉庫へ"},
            {140, "VICTORY", "勝利"},
            {142, "Results", "戦闘結果"},
            {143, "RESULT", "RESULT"},
            // The victory's four rows: the battles won in a row, then the percents that raise the experience, the
            // money and the drops.
            {144, "Win streak", "連勝数"},
            {145, "EXP bonus", "経験値ボーナス"},
            {146, "Money bonus", "お金ボーナス"},
            {147, "Drop bonus", "ドロップボーナス"},
            {148, "EXP", "経験値"},
            {149, "Money", "お金"},
            {150, "Drops", "ドロップ"},
            {151, "Last action by", "最後の行動"},
            {152, "Nobody", "なし"},
            {153, "A travelling dealer offers wares", "行商人が品を持ってきた"},
            {154, "Item dropped!", "アイテム入手！"},
            {155, "Uncommon! ", "珍しい！"},
            {156, "Rare! ", "レア！"},
            {159, "GAME OVER", "GAME OVER"},
            {160, "KNOCKED OUT", "戦闘不能"},
            // The spell panel: the damage line's labels, then the numbers line, where 176 is the gauge the actor is
            // left with (as 95 names it), 179..181 read "Turn 3 and multiples" and "Turn 3 or later", and the turn
            // cost is what the action takes off the actor's turn count ("Turn count 2 lower"; 184 when it clears it).
            {169, "Heal ", "回復 "},
            {170, "Damage ", "ダメージ "},
            {171, "Ratio ", "倍率"},
            {172, "Hit", "命中"},
            {173, "vs ", "対象 "},
            {174, "MP", "MP"},
            {175, "No damage", "ダメージなし"},
            {176, "Gauge", "行動値"},
            {177, "CT", "CT"},
            {178, "turns", "ターン"},
            {179, "Turn", "ターン"},
            {180, "and multiples", "の倍数"},
            {181, "or later", "以降"},
            {182, "Turn count", "ターン数"},
            {183, "lower", "減少"},
            {184, "Resets the turn count", "ターン数をリセット"},
            {190, "Wait", "待機"},
            {191, "Not enough MP", "MP不足"},
            {192, "Cannot use now", "使用不可"},
            {197, " (B)", "（B）"},
            {198, " (A)", "（A）"},
            {199, "Range", "範囲"},
            {255, "Give up", "あきらめる"},
            {256, "Keep fighting", "戦い続ける"},
            {257, "Give up this battle?", "この戦闘をあきらめますか？"},
            {258, "Really give up? The party returns to town.", "本当にあきらめますか？町へ戻ります。"},
            {259, "Really give up this story battle?", "本当にこの戦いをあきらめますか？"},
            {260, "Retry", "リトライ"},
            {261, "Menu", "メニュー"},
            {262, "Formation", "編成"},
            {263, "Leave", "撤退"},
            // The defeat menu's explanations: the menu and the formation view both return to it, before a retry.
            {266, "Fight this battle again from its start.", "この戦闘を最初からやり直す。"},
            {267, "Open the menu before trying again.", "メニューを開いてから再挑戦する。"},
            {268, "Change the formation before trying again.", "編成を変えてから再挑戦する。"},
            {269, "Give up and return to town.", "あきらめて町へ戻る。"},
            {280, "Description", "解説"},
            {281, "ENEMY DATA", "ENEMY DATA"},
            {290, "RARE", "レア"}});
    for (int entry = 0; entry < 7; ++entry)
        table.Set(10 * (entry + 1), CommandName(entry, lang));
    for (const RangeText& r : kRanges)
        table.Set(r.line, lang == Lang::English ? r.label : r.labelJp);
}

// Dungeon.tsv: the dungeons' names (line 4 x dungeon + 10 + kind: name, subtitle, description, English title; lines
// 10..13 while the first one is still unnamed), the map's objectives, the floor words and the labels of the HUD, the
// battle intro and the overlays.
const char* const kDungeonNamesEn[10] = {"Mire Caverns", "Sunken Halls", "Ashen Woods", "Glass Mines", "Drowned Temple",
                                         "Thorn Keep",   "Frost Deep",   "Ember Vault", "Star Well",   "Mirehold Core"};
const char* const kDungeonNamesJp[10] = {"湿地の洞窟", "沈んだ回廊", "灰の森",   "硝子の鉱山", "水没神殿",
                                         "茨の砦",     "霜の深淵",   "残火の庫", "星の井戸",   "ミアホールド深奥"};

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void AddDungeonTexts(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    // Kind 1 is the floor title's English heading (and the line under the Japanese one), kind 3 the town gate's
    // English title and the Japanese floor title.
    const auto place = [&](int line, const std::string& name, int number, const std::string& english) {
        table.Set(line, name);
        table.Set(line + 1, en ? english : "第" + std::to_string(number) + "区域");
        table.Set(line + 2, en ? "A dungeon below the town, floor upon floor." : "町の下に広がる階層の迷宮。");
        table.Set(line + 3, en ? Upper(english) : name);
    };
    // The first dungeon's name until the story names it.
    place(10, en ? "The Nameless Deep" : "名もなき深淵", 1, "The Nameless Deep");
    for (int d = 1; d <= 10; ++d)
        place(4 * d + 10, en ? kDungeonNamesEn[d - 1] : kDungeonNamesJp[d - 1], d, kDungeonNamesEn[d - 1]);
    // The word before the count of each provision effect the HUD lists.
    for (int i = 1; i <= 80; ++i)
        table.Set(500 + i, ProvisionCounterWord(700 + i, lang));
    // The objectives the dungeon's map lists while their story step is open.
    SetAll(table, lang,
           // 975 waits on the first scene of the ashen woods, where the story has just carried the party; 989 on
           // the scenes of the sunken halls that follow the town's scene 123.
           {{975, "Find a way through the ashen woods", "灰の森を抜ける道を探す"},
            {976, "Find the missing companion", "行方不明の仲間を探す"},
            {977, "Open the sealed door", "封印された扉を開く"},
            {988, "Reach the heart of the woods", "森の奥へたどり着く"},
            {989, "Follow the trail into the sunken halls", "沈んだ回廊へ続く足跡をたどる"},
            {990, "Visit the guild in the town", "町のギルドを訪ねる"},
            {991, "Hear what the guild has to say", "ギルドで話を聞く"},
            // 990 and these three wait on town scenes, not on the map: each names what brings its scene about.
            {992, "Boost each of one member's six stats 8 times", "一人の6つの能力をそれぞれ8回強化する"},
            {993, "Defeat 12 kinds of enemies and visit the guild", "12種類の魔物を倒してギルドへ行く"},
            {994, "Craft 3 sub-equipment at the workshop", "工房でサブ装備を3つ作る"},
            {995, "Return to the town", "町へ戻る"},
            {996, "Defeat the guardian of the floor", "階層の主を倒す"},
            {997, "Search the floor for a way on", "先へ進む道を探す"},
            {998, "Head for the stairs up", "上り階段を目指す"},
            {999, "Find a way out of the dark", "暗闇から抜け出す道を探す"}});
    SetAll(table, lang,
           {{100, "/", "／"},
            {101, "Floor", "階層"},
            {106, "Encounter", "遭遇率"},
            // Under the name of the member whose TP ran out, as it leaves the formation.
            {122, "Out of TP: leaves the formation", "TPが尽きて隊列を離れた"},
            {123, "EXHAUSTED", "疲労困憊"},
            {124, "The party was defeated", "一行は敗れた"},
            {125, "DEFEATED", "敗北"},
            {130, "BATTLE", "BATTLE"},
            {131, "FIERCE BATTLE", "激戦"},
            {135, "Enemies appear!", "魔物が現れた！"},
            {138, "A mighty foe blocks the way!", "強敵が立ちはだかる！"},
            // Listed while a finished workshop order waits in the town.
            {974, "The workshop's order is ready", "工房の注文品が完成した"}});
}

// Party.tsv labels the battle and town screens show: the give-up dialog's first choices, the row number, an empty
// SP slot, the resistance words and the enemy kind tags (label 169 + 167, no tag 168, tag j at 170 + j).
void AddPartyLabels(TextTable& table, Lang lang) {
    SetAll(table, lang,
           {{52, "No.", "No."},
            {64, "(empty)", "（空き）"},
            {68, "None", "なし"},
            {107, "PROFILE", "プロフィール"},
            {108, "Profile", "人物紹介"},
            {115, "Resists", "耐性"},
            {116, "Weak", "弱点"},
            {167, ": ", "："},
            {168, "No kind", "種族なし"},
            {169, "Kind", "種族"},
            // The item panels: headings, labels and the weapon kinds an item fits (210 + kind, then 209). 55..57
            // name a group of stats that share one bonus on the stat line (ATK to SPD, the elements, the ailments);
            // 60 is a sub-equipment's upgrade bonus in percent; 93 tops both a weapon's last grade and an item's
            // last level.
            {55, "All stats", "全能力"},
            {56, "All elements", "全属性"},
            {57, "All ailments", "全状態異常"},
            {60, "Upgrade bonus", "強化ボーナス"},
            {62, "Effects", "効果"},
            {65, "Bonus", "ボーナス"},
            {87, "No recipe yet", "レシピ未入手"},
            {91, "Recipe", "レシピ"},
            {93, "Fully upgraded", "強化上限"},
            {94, "Ready", "作成可能"},
            {95, "Ready", "強化可能"},
            {97, "Not enough", "不足"},
            {98, "NEW", "NEW"},
            // An SP item's band: the effect it installs, then the SP slots it fits.
            {150, "Effect", "効果"},
            {151, "Fits", "装着可能"},
            // The roster's vertical marks (the member being placed, a member in the formation) and the word before a
            // story marker's number on the map.
            {109, "SET", "配置"},
            {110, "IN", "編成"},
            {191, "Story", "物語"},
            {209, " can use", "が装備可能"}});
    // The equipment filter sets the Japanese kinds a fixed step apart, with room for two glyphs each.
    const char* const kindsEn[15] = {"Sword",  "Lance", "Bow",  "Staff", "Rod",  "Dagger", "Axe", "Fist",
                                     "Shield", "Gun",   "Book", "Harp",  "Whip", "Scythe", "Fan"};
    const char* const kindsJp[15] = {"剣", "槍", "弓", "杖",   "棒", "短剣", "斧", "拳",
                                     "盾", "銃", "書", "竪琴", "鞭", "鎌",   "扇"};
    for (int k = 0; k < 15; ++k)
        table.Set(210 + k, lang == Lang::English ? kindsEn[k] : kindsJp[k]);
    // The equipment filter panel's title.
    table.Set(240, lang == Lang::English ? "Filter" : "絞り込み");
    const char* const tagsEn[14] = {"Beast", "Insect", "Plant", "Undead", "Spirit",  "Golem", "Dragon",
                                    "Fish",  "Bird",   "Demon", "Human",  "Machine", "Slime", "Giant"};
    const char* const tagsJp[14] = {"獣", "虫", "植物", "不死", "精霊", "ゴーレム", "竜",
                                    "魚", "鳥", "悪魔", "人間", "機械", "スライム", "巨人"};
    for (int j = 0; j < 14; ++j)
        table.Set(170 + j, lang == Lang::English ? tagsEn[j] : tagsJp[j]);
}

// Buff.tsv names: the buff's number in brackets, since many formats put a count or a percent right after the name
// ("[Buff 403]1 up"). Lines that hold words instead are set after these.
void AddBuffNames(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    for (int k = 3; k <= 999; ++k) {
        const std::string n = std::to_string(k);
        table.Set(k, (en ? "[Buff " + n + "]\tAbout " : "〔バフ" + n + "〕\t説明") + n + "\t");
    }
    // The buffs whose rules every battle shows are named by what they touch: the ailments 10..16 as the resistance
    // to each (StatId k + 9; 16 is the death ailment), the stat percents 40..46 by the stat (StatId k - 37), the
    // element resistances 60..68 by the element (StatId k - 50), and the damage taken and dealt percents 89 and 90.
    const auto set = [&](int k, const std::string& name, const std::string& about) {
        table.Set(k, name + "\t" + about + "\t");
    };
    for (int k = 10; k <= 16; ++k) {
        const std::string name = StatName(k + 9, lang);
        set(k, name, en ? "An ailment: " + name + "." : name + "の状態異常。");
    }
    for (int k = 40; k <= 46; ++k) {
        const std::string name = StatName(k - 37, lang);
        set(k, name, en ? name + " raised or lowered by a percent." : name + "が割合で上下する。");
    }
    for (int k = 60; k <= 68; ++k) {
        const std::string element = StatName(k - 50, lang);
        set(k, en ? element + " resist" : element + "耐性",
            en ? "The resistance to " + element + " raised or lowered." : element + "への耐性が上下する。");
    }
    set(89, en ? "Damage taken" : "被ダメージ",
        en ? "The damage taken changed by a percent." : "受けるダメージが割合で変わる。");
    set(90, en ? "Damage dealt" : "与ダメージ",
        en ? "The damage dealt changed by a percent." : "与えるダメージが割合で変わる。");
}

void WriteTable(Output& out, Lang lang, const char* file, const TextTable& table) {
    out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/" + file, table.Encode());
}

} // namespace

const char* CharacterName(int character, Lang lang) {
    if (character < 1 || character > kCharacterCount) return "";
    return lang == Lang::English ? kNamesEn[character - 1] : kNamesJp[character - 1];
}

const char* StatName(int stat, Lang lang) {
    if (stat < 0 || stat >= 27) return "";
    return lang == Lang::English ? kStatsEn[stat] : kStatsJp[stat];
}

const char* CommandName(int entry, Lang lang) {
    const char* const en[7] = {"Spells", "Attack", "Charge", "Defend", "Escape", "Swap", "Inspect"};
    const char* const jp[7] = {"スペル", "攻撃", "チャージ", "防御", "逃走", "入れ替え", "確認"};
    if (entry < 0 || entry >= 7) return "";
    return lang == Lang::English ? en[entry] : jp[entry];
}

const char* RangeWords(int range, Lang lang) {
    for (const RangeText& r : kRanges)
        if (r.tens == range / 10) return lang == Lang::English ? r.does : r.doesJp;
    return lang == Lang::English ? "acts in its own way" : "特殊な範囲に作用する";
}

// Buff.tsv lines 4 to 9 are words, not buffs: the word after the count of each provision band the dungeon lists
// ("Battles / 6 left"; the Japanese counter words are all counted in 回), the count and turn units (their English
// singular in the second column) and the marks of a raised and a lowered value and the word of a recovery (a cured
// ailment, regained HP or TP). They follow a name or a number with no space between in most of the screens' formats,
// and the reader skips a field's leading ASCII spaces: so the raise and lower marks are arrows, and the English
// recovery word starts with a no-break space and ends with a space ("Poison restored !", "HP restored 120"). No one
// word suits every format: the two that put a space of their own around it show a double space ("TP restored  3", the
// effect text's "Poison  restored "). The unit words still join their number in two of the lists' formats ("3turns").
void AddBuffWords(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    table.Set(4, en ? "left\tleft\t" : "回\t回\t");
    table.Set(5, en ? "times\ttime\t" : "回\t回\t");
    table.Set(6, en ? "turns\tturn\t" : "ターン\tターン\t");
    table.Set(7, "↑\t↑\t");
    table.Set(8, "↓\t↓\t");
    table.Set(9, en ? "\u00a0restored \t\u00a0restored \t" : "回復\t回復\t");
}

void WriteTextTables(Output& out) {
    for (Lang lang : kLangs) {
        for (const LineTableLayout& layout : kLineTables) {
            TextTable table = MakeLineTable(layout, lang);
            AddCharacterTexts(table, layout.file, lang);
            if (std::string(layout.file) == "FullName.tsv") AddSpeakerNames(table, lang);
            if (std::string(layout.file) == "Party.tsv") AddPartyTexts(table, lang);
            if (std::string(layout.file) == "Party.tsv") AddPartyLabels(table, lang);
            if (std::string(layout.file) == "Battle.tsv") AddBattleTexts(table, lang);
            if (std::string(layout.file) == "Buff.tsv") AddBuffNames(table, lang);
            if (std::string(layout.file) == "Buff.tsv") AddBuffWords(table, lang);
            if (std::string(layout.file) == "Title.tsv") AddTitleTexts(table, lang);
            if (std::string(layout.file) == "Dungeon.tsv") AddDungeonTexts(table, lang);
            AddMarkerTexts(table, layout.file, lang);
            WriteTable(out, lang, layout.file, table);
        }
        WriteTable(out, lang, "Menu.tsv", MakeMenuTable(lang));
    }
}

} // namespace kit
