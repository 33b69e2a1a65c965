// The item catalogue: the six item files and the special-effect names in both languages, and the six item icon
// sheets under Content/img1/etc/.
//
// The files are framed as the game scans them. MainEquip.tsv and MainSPItem.tsv start with a byte-order mark and
// end each line with CR LF right after the last number (the reader skips exactly one character, then two before
// every later record). The four other item files have no mark (it would become part of the first name) and end
// every record with its description and a tab. SpecialEffect.csv has a mark and line feeds alone, since the reader
// drops only the last character of each line.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace kit {

void WriteItemContent(Output& out);
bool WriteItemContent(const std::string& contentDir, std::string* error);

namespace {

// A fixed hash, so the kit writes the same catalogue on every run.
int Pick(int a, int b, int n) {
    uint32_t h = static_cast<uint32_t>(a) * 2654435761u ^ static_cast<uint32_t>(b) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<int>(h % static_cast<uint32_t>(n));
}

std::string Join(const std::string& first, const std::vector<int>& numbers) {
    std::string line = first;
    for (int v : numbers)
        line += "\t" + std::to_string(v);
    return line;
}

// A record of the files framed by a closing tab.
std::string Closed(const std::string& line, const std::string& description) {
    return line + "\t" + description + "\t";
}

struct Words {
    const char* english;
    const char* japanese;
};
const char* Say(Lang lang, const Words& w) {
    return lang == Lang::English ? w.english : w.japanese;
}

// ---- Materials 501..580

const Words kMaterialKinds[] = {{"Ore", "鉱石"},   {"Fang", "牙"}, {"Hide", "皮"},   {"Herb", "薬草"},
                                {"Shard", "欠片"}, {"Bone", "骨"}, {"Thread", "糸"}, {"Crystal", "結晶"}};
const Words kMaterialGrades[] = {{"Rough", "粗い"},      {"Common", "並の"},   {"Fine", "上質な"},  {"Rare", "希少な"},
                                 {"Ancient", "古代の"},  {"Mystic", "神秘の"}, {"Royal", "王家の"}, {"Shining", "輝く"},
                                 {"Cursed", "呪われた"}, {"Eternal", "永遠の"}};

std::string MaterialName(Lang lang, int id) {
    const int k = id - 501;
    const std::string grade = Say(lang, kMaterialGrades[k / 8]), kind = Say(lang, kMaterialKinds[k % 8]);
    return lang == Lang::English ? grade + " " + kind : grade + kind;
}

TextTable MaterialItems(Lang lang) {
    TextTable t(TableFormat{.bom = false});
    for (int id = 501; id <= 580; ++id) {
        const int tier = (id - 501) / 8;
        const std::string about =
            lang == Lang::English ? "A crafting material found in the depths (tier " + std::to_string(tier + 1) + ")."
                                  : "迷宮の奥で見つかる素材。ランク" + std::to_string(tier + 1) + "。";
        t.Add(Closed(Join(MaterialName(lang, id), {20 + tier * 45 + Pick(id, 1, 20), 1}), about));
    }
    return t;
}

// `slots` recipe codes (item id x 100 + quantity), the first `parts` of them distinct materials of tier at most
// `tier`, the rest 0.
std::vector<int> Recipe(int seed, int tier, int parts, int slots, int baseQuantity) {
    const int top = std::clamp(tier, 0, 9) * 8 + 8; // a multiple of 8, so steps of 3 never repeat within 4 parts
    const int first = Pick(seed, 0, top);
    std::vector<int> codes(slots, 0);
    for (int r = 0; r < std::min(parts, std::min(slots, 4)); ++r)
        codes[r] = (501 + (first + 3 * r) % top) * 100 + std::clamp(baseQuantity + Pick(seed, 1 + r, 3), 1, 99);
    return codes;
}

// ---- Sub-equipment 1..140

const Words kSubKinds[15] = {{"Ring", "指輪"},   {"Amulet", "護符"},  {"Bracelet", "腕輪"}, {"Cloak", "外套"},
                             {"Boots", "靴"},    {"Gloves", "手袋"},  {"Charm", "お守り"},  {"Earring", "耳飾り"},
                             {"Belt", "帯"},     {"Circlet", "額冠"}, {"Buckler", "小盾"},  {"Orb", "宝珠"},
                             {"Tome", "魔導書"}, {"Badge", "徽章"},   {"Relic", "遺物"}};
const Words kSubAdjectives[] = {{"Bronze", "青銅の"}, {"Silver", "銀の"}, {"Golden", "金の"},    {"Jade", "翡翠の"},
                                {"Storm", "嵐の"},    {"Frost", "霜の"},  {"Ember", "残り火の"}, {"Sacred", "聖なる"},
                                {"Shadow", "影の"},   {"Star", "星の"}};

// Special-effect types that raise a stat, and a few that only count a total.
constexpr int kEffectTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,  21, 22,
                                34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 56, 57, 58, 59, 60, 61, 62, 70, 120, 172};

int EffectCode(int seed, int salt, int value) {
    const int type = kEffectTypes[Pick(seed, salt, static_cast<int>(std::size(kEffectTypes)))];
    return type * 1000 + std::clamp(value, 1, 999);
}

std::vector<int> SubEquipNumbers(int id) {
    const int kind = (id - 1) % 15, tier = (id - 1) / 14;
    std::vector<int> n;
    for (int k = 0; k < 15; ++k)
        n.push_back(k == kind ? 1 : 0);
    int stats[27] = {};
    for (int s = 0; s < 3; ++s) {
        const int stat = Pick(id, 10 + s, 27);
        const bool percent = stat == 0 || (stat >= 3 && stat <= 7);
        stats[stat] += percent ? 3 + tier * 2 + Pick(id, 20 + s, 5) : 5 + tier * 3 + Pick(id, 30 + s, 10);
    }
    if (id % 9 == 0) stats[Pick(id, 40, 27)] -= 5; // a few trade-offs
    n.insert(n.end(), stats, stats + 27);
    n.push_back(id % 6 == 0 ? 1 + tier / 3 : 0);              // HP regeneration
    n.push_back(id % 7 == 0 ? 1 + tier / 4 : 0);              // MP regeneration
    n.push_back(5 + Pick(id, 50, 4) * 3);                     // percent per level
    n.push_back(150 + id * 40);                               // value
    n.push_back(id % 10 == 0 ? 0 : 1);                        // offer flag
    const int parts = id % 13 == 0 ? 0 : 1 + Pick(id, 60, 4); // some are never crafted
    const std::vector<int> recipe = Recipe(id, tier, parts, 4, 1);
    n.insert(n.end(), recipe.begin(), recipe.end());
    for (int e = 0; e < 3; ++e)
        n.push_back(EffectCode(id, 90 + e, 3 + tier + 5 * e));
    n.push_back(501 + std::min(79, tier * 8 + Pick(id, 99, 8))); // extra upgrade material
    return n;
}

TextTable SubEquipItems(Lang lang) {
    TextTable t(TableFormat{.bom = false});
    for (int id = 1; id <= 140; ++id) {
        const Words& adjective = kSubAdjectives[(id - 1) / 14];
        const Words& kind = kSubKinds[(id - 1) % 15];
        const std::string name = lang == Lang::English ? std::string(adjective.english) + " " + kind.english
                                                       : std::string(adjective.japanese) + kind.japanese;
        const std::string about = lang == Lang::English ? "Worn beside the main weapon. Stronger with every upgrade."
                                                        : "メイン武器と共に装備する。強化するほど力を増す。";
        t.Add(Closed(Join(name, SubEquipNumbers(id)), about));
    }
    return t;
}

// ---- Provisions 701..780

const Words kProvisions[] = {{"Bread", "パン"},   {"Stew", "シチュー"}, {"Tea", "お茶"},    {"Pie", "パイ"},
                             {"Salad", "サラダ"}, {"Soup", "スープ"},   {"Tart", "タルト"}, {"Jerky", "干し肉"},
                             {"Porridge", "粥"},  {"Cake", "ケーキ"}};

// What each provision does, as its description says it: 701..726 restore MP or TP (kind 0 MP, 1 TP, 2 TP spent for
// MP regeneration) of the first front member, the front row or the formation; the others feed a dungeon counter
// that runs down per step, per encounter or per battle.
struct Restore {
    int kind, who, amount;
};
constexpr Restore kRestores[26] = {{0, 0, 12}, {1, 0, 2},  {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0},
                                   {-1, 0, 0}, {2, 0, 5},  {2, 0, 4},  {2, 1, 5},  {2, 1, 4},  {2, 2, 5},  {2, 2, 4},
                                   {0, 0, 24}, {0, 0, 40}, {0, 1, 20}, {0, 1, 30}, {0, 2, 14}, {0, 2, 24}, {1, 0, 3},
                                   {1, 0, 5},  {1, 1, 2},  {1, 1, 3},  {1, 2, 1},  {1, 2, 2}};
constexpr int kCounterAmounts[81] = {
    0, 0,  0, 6,  200, 8,  8,  12, 8, 0,  0,  0,  0,  0,  0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,
    4, 8,  4, 3,  8,   10, 8,  10, 8, 10, 8,  10, 8,  10, 300, 400, 500, 600, 20, 5,  30, 5,  20, 5,  30, 5,  20,
    5, 30, 5, 20, 24,  15, 30, 2,  5, 15, 20, 20, 15, 30, 24,  10,  11,  12,  13, 10, 10, 20, 20, 20, 20, 10, 10};

enum class Counter { Step, Encounter, Battle };

// What the dungeon counter of provision 700 + k runs down by.
Counter CounterOf(int k) {
    if (k == 4 || (k >= 41 && k <= 44)) return Counter::Step;
    if (k == 59 || k == 60 || k == 63 || k == 64 || k == 73 || k == 74) return Counter::Encounter;
    return Counter::Battle;
}

std::string ProvisionEffect(Lang lang, int id) {
    const bool en = lang == Lang::English;
    const int k = id - 700;
    if (id <= 726 && kRestores[id - 701].kind >= 0) {
        const Restore& r = kRestores[id - 701];
        const char* const whoEn[3] = {"the first front member", "each front-row member", "each member"};
        const char* const whoJp[3] = {"先頭の前衛", "前衛全員", "全員"};
        const std::string n = std::to_string(r.amount);
        if (r.kind == 2)
            return en ? std::string("Spends ") + (r.amount == 5 ? "2" : "1") + " TP of " + whoEn[r.who] +
                            " to restore " + n + " times its MP regeneration."
                      : std::string(whoJp[r.who]) + "のTPを" + (r.amount == 5 ? "2" : "1") + "使い、MP再生の" + n +
                            "倍のMPを回復する。";
        const char* res = r.kind == 0 ? "MP" : "TP";
        return en ? std::string("Restores ") + n + " " + res + " of " + whoEn[r.who] + "."
                  : std::string(whoJp[r.who]) + "の" + res + "を" + n + "回復する。";
    }
    const bool perStep = CounterOf(k) == Counter::Step;
    const bool perEncounter = CounterOf(k) == Counter::Encounter;
    const std::string n = std::to_string(kCounterAmounts[k]);
    const char* unitEn = perStep ? " steps." : perEncounter ? " encounters." : " battles.";
    const char* unitJp = perStep ? "歩の間続く。" : perEncounter ? "回の遭遇の間続く。" : "戦闘の間続く。";
    return en ? "Eaten before exploring, its effect lasts " + n + unitEn : "探索前に食べると効果が" + n + unitJp;
}

TextTable RestItems(Lang lang) {
    TextTable t(TableFormat{.bom = false});
    for (int id = 701; id <= 780; ++id) {
        const int k = id - 701, tier = k / 8;
        const std::string name =
            Placeholder(lang, Say(lang, kProvisions[k % 10]), Say(lang, kProvisions[k % 10]), k / 10 + 1);
        std::vector<int> numbers = {60 + k * 15, 1};
        const int parts = k >= 60 ? 0 : 2 + Pick(id, 1, 3); // the last ones are found, never cooked
        const std::vector<int> recipe = Recipe(id, tier, parts, 5, 1);
        numbers.insert(numbers.end(), recipe.begin(), recipe.end());
        t.Add(Closed(Join(name, numbers), ProvisionEffect(lang, id)));
    }
    return t;
}

// ---- Special items 801..860

// The training's stat items 807..818, named by what each raises (807..816 a stat, 817 a skill point, 818 the bond),
// so that a player can tell them apart in its list; the descriptions use the stat labels the status screens show.
struct StatItemWords {
    const char* name;
    const char* nameJp;
    const char* about;
    const char* aboutJp;
};
constexpr StatItemWords kStatItems[] = {
    {"Vital Seed", "生命の種", "Raises max HP.", "最大HPが上がる。"},
    {"Mana Seed", "マナの種", "Raises max MP.", "最大MPが上がる。"},
    {"Spirit Seed", "気力の種", "Raises max TP.", "最大TPが上がる。"},
    {"Power Seed", "力の種", "Raises ATK.", "攻撃が上がる。"},
    {"Guard Seed", "守りの種", "Raises DEF.", "防御が上がる。"},
    {"Magic Seed", "魔力の種", "Raises MAG.", "魔力が上がる。"},
    {"Mind Seed", "精神の種", "Raises MND.", "精神が上がる。"},
    {"Swift Seed", "速度の種", "Raises SPD.", "速度が上がる。"},
    {"Aim Seed", "命中の種", "Raises ACC.", "命中が上がる。"},
    {"Dodge Seed", "回避の種", "Raises EVA.", "回避が上がる。"},
    {"Skill Tome", "技能の書", "Gives a skill point.", "スキルポイントを1得る。"},
    {"Bond Charm", "絆のお守り", "Raises Bond.", "絆が深まる。"},
};
constexpr int kFirstStatItem = 807;

// The other special items the game gives a use, named by it: the three held bonus items (each one adds 1 to the
// victory's bonus percent of its row, up to 25), the full refund of the enhancement's boosts and the extra
// provision slot.
struct RoleItemWords {
    int id;
    const char* name;
    const char* nameJp;
    const char* about;
    const char* aboutJp;
};
constexpr RoleItemWords kRoleItems[] = {
    {803, "Scholar's Medal", "学者の勲章", "Each one held raises the EXP bonus of battles by 1% (up to 25).",
     "持っている数だけ戦闘の経験値ボーナスが1%上がる（25個まで）。"},
    {804, "Merchant's Medal", "商人の勲章", "Each one held raises the money bonus of battles by 1% (up to 25).",
     "持っている数だけ戦闘のお金ボーナスが1%上がる（25個まで）。"},
    {805, "Hunter's Medal", "狩人の勲章", "Each one held raises the drop bonus of battles by 1% (up to 25).",
     "持っている数だけ戦闘のドロップボーナスが1%上がる（25個まで）。"},
    {806, "Refund Seal", "還元の印", "Lets the Enhancement refund every boost in full.",
     "強化所ですべての強化を全額払い戻せる。"},
    {819, "Provision Pouch", "食料袋", "Each one held adds one provision slot.", "1つごとに食料の枠が1つ増える。"},
};

TextTable SpecialItems(Lang lang) {
    TextTable t(TableFormat{.bom = false});
    const bool en = lang == Lang::English;
    for (int id = 801; id <= 860; ++id) {
        std::string name = Placeholder(lang, "Relic", "秘宝", id - 800);
        std::string about = en ? "A keepsake of the journey." : "旅の記念品。";
        if (id >= kFirstStatItem && id < kFirstStatItem + static_cast<int>(std::size(kStatItems))) {
            const StatItemWords& w = kStatItems[id - kFirstStatItem];
            name = en ? w.name : w.nameJp;
            about = en ? w.about : w.aboutJp;
        }
        if (id == 801)
            name = en ? "Old Key" : "古い鍵", about = en ? "Opens a locked chest." : "鍵のかかった宝箱を開ける。";
        if (id == 821)
            name = en ? "Order Credit" : "注文証", about = en ? "Each one raises the workshop's order limit by 1000."
                                                              : "1枚ごとに工房の注文上限が1000上がる。";
        for (const RoleItemWords& w : kRoleItems)
            if (w.id == id) name = en ? w.name : w.nameJp, about = en ? w.about : w.aboutJp;
        t.Add(Closed(name, about));
    }
    return t;
}

// ---- Main SP items 1001..1120

const Words kSpKinds[] = {{"Crystal", "クリスタル"}, {"Rune", "ルーン"}, {"Sigil", "シジル"}, {"Seal", "印章"}};

TextTable MainSpItems(Lang lang) {
    TextTable t(TableFormat{});
    for (int n = 1; n <= 120; ++n) {
        const int id = 1000 + n;
        const Words& kind = kSpKinds[(n - 1) % 4];
        std::vector<int> numbers = {EffectCode(id, 1, 5 + n / 4), 300 + n * 60, n % 8 == 0 ? 0 : 1};
        // Allowed in a run of the five slots the menu offers; slots 6..10 stay closed.
        const int first = Pick(id, 2, 5), count = 1 + Pick(id, 3, 5 - first);
        for (int s = 0; s < 10; ++s)
            numbers.push_back(s >= first && s < first + count ? 1 : 0);
        t.Add(Join(Placeholder(lang, Say(lang, kind), Say(lang, kind), n), numbers));
    }
    return t;
}

// ---- Main weapons: MainEquipRow 1..1000

TextTable MainEquip(Lang lang) {
    TextTable t(TableFormat{});
    const bool en = lang == Lang::English;
    // Rows 3..10 are labels of the weapon panels: 3 titles the SP slot panel and counts a grade's slots on the forge
    // line; 1 and 2 are not shown. An English label ends with a space where its number follows directly: 5, 9, and 6
    // on the weapon panels (an SP item's band, which spaces the slots it lists itself, shows two). Row 4 has none:
    // the workshop spaces its grade itself, and the locked slots read row 4 in Japanese only.
    const std::string labels[10] = {
        en ? "Label 1" : "ラベル1",
        en ? "Label 2" : "ラベル2",
        en ? "Slots" : "スロット",
        en ? "Grade" : "グレード",
        en ? "Opens at grade " : "で解放",
        en ? "SP Slot " : "SPスロット",
        en ? "Raise the grade at the workshop to open SP slots.@Each grade adds to the weapon's power."
           : "工房でグレードを上げるとSPスロットが開く。@グレードごとに武器の力が増す。",
        en ? "Weapon power" : "武器威力",
        en ? "Grade " : "グレード",
        en ? "Plain Weapon" : "普通の武器",
    };
    const Words grades[6] = {{"", ""},
                             {"Tempered", "鍛えた"},
                             {"Runed", "刻印の"},
                             {"Heroic", "英雄の"},
                             {"Mythic", "神話の"},
                             {"Legendary", "伝説の"}};
    for (int row = 1; row <= 1000; ++row) {
        const int character = row / 10, grade = row % 10;
        std::string name;
        std::vector<int> recipe(5, 0);
        if (row <= 10) {
            name = labels[row - 1];
        } else if (character <= 48 && grade >= 1 && grade <= 5) {
            name = en ? std::string(grades[grade].english) + " Blade " + std::to_string(character)
                      : std::string(grades[grade].japanese) + "剣" + std::to_string(character);
            recipe = Recipe(row, grade * 2 - 1, 1 + grade / 2, 5, grade);
        } else {
            name = Placeholder(lang, "Weapon", "武器", row);
        }
        t.Add(Join(name, recipe));
    }
    return t;
}

// ---- Special-effect names, SpecialEffectType 1..200

TextTable SpecialEffects(Lang lang) {
    const Words named[] = {
        {"Max HP base", "最大HP基礎"},
        {"Max MP", "最大MP"},
        {"Max TP", "最大TP"},
        {"ATK base", "攻撃基礎"},
        {"DEF base", "防御基礎"},
        {"MAG base", "魔力基礎"},
        {"MND base", "精神基礎"},
        {"SPD base", "速さ基礎"},
        {"Accuracy", "命中"},
        {"Evasion", "回避"},
        {"HP, MP and TP", "HP・MP・TP"},
        {"ATK and DEF", "攻撃・防御"},
        {"MAG and MND", "魔力・精神"},
        {"ATK and MAG", "攻撃・魔力"},
        {"DEF and MND", "防御・精神"},
        {"HP, ATK and DEF", "HP・攻撃・防御"},
        {"MAG, MND and SPD", "魔力・精神・速さ"},
        {"SPD, accuracy and evasion", "速さ・命中・回避"},
        {"All stats", "全能力"},
        {"All stats, accuracy and evasion", "全能力・命中・回避"},
        {"HP regeneration", "HP回復"},
        {"MP regeneration", "MP回復"},
    };
    // The resistance types name their StatIds as the status screens do: one element (34..41, StatId 10..17), or a
    // run of elements (42..44) or of ailments with the lowering resistance last (56..62, StatId 19..26) by its ends.
    const auto resistance = [&](int first, int last, bool all) {
        const std::string word = lang == Lang::English ? " resistance" : "耐性";
        if (all) return std::string(lang == Lang::English ? "All element" : "全属性") + word;
        if (first == last) return StatName(first, lang) + word;
        const bool pair = last == first + 1;
        const char* join = lang == Lang::English ? (pair ? " and " : " to ") : (pair ? "・" : "～");
        return StatName(first, lang) + std::string(join) + StatName(last, lang) + word;
    };
    const int ailmentRuns[][2] = {{19, 20}, {21, 22}, {23, 24}, {25, 26}, {19, 22}, {23, 26}, {19, 26}};
    TextTable t(TableFormat{.bom = true, .crlf = false});
    for (int type = 1; type <= 200; ++type) {
        if (type <= 22)
            t.Add(Say(lang, named[type - 1]));
        else if (type >= 34 && type <= 41)
            t.Add(resistance(type - 24, type - 24, false));
        else if (type == 42 || type == 43)
            t.Add(resistance(type == 42 ? 10 : 14, type == 42 ? 13 : 17, false));
        else if (type == 44)
            t.Add(resistance(10, 17, true));
        else if (type >= 56 && type <= 62)
            t.Add(resistance(ailmentRuns[type - 56][0], ailmentRuns[type - 56][1], false));
        else
            t.Add(Placeholder(lang, "Effect", "特殊効果", type));
    }
    return t;
}

// ---- Icon sheets: five cells, one per ItemCategory

void DrawIcon(Image& sheet, int category, int cell, Rgba c) {
    const double s = cell / 48.0, x0 = category * cell;
    auto p = [&](double x, double y) { return Point{x0 + x * s, y * s}; };
    switch (category) {
    case 0: // ring
        sheet.Ring(x0 + 24 * s, 27 * s, 15 * s, 10 * s, c);
        sheet.Polygon({p(20, 6), p(28, 6), p(31, 11), p(24, 16), p(17, 11)}, c);
        break;
    case 1: // gem
        sheet.Polygon({p(24, 5), p(40, 20), p(24, 43), p(8, 20)}, c);
        break;
    case 2: // flask
        sheet.Disc(x0 + 24 * s, 30 * s, 14 * s, c);
        sheet.FillRect(static_cast<int>(x0 + 19 * s), static_cast<int>(5 * s), static_cast<int>(10 * s),
                       static_cast<int>(14 * s), c);
        break;
    case 3: // key
        sheet.Ring(x0 + 15 * s, 16 * s, 10 * s, 5 * s, c);
        sheet.Polygon({p(21, 22), p(25, 18), p(43, 36), p(39, 40)}, c);
        sheet.Polygon({p(34, 27), p(38, 31), p(43, 26), p(39, 22)}, c);
        break;
    default: // star
        sheet.Triangle(p(24, 4), p(42, 35), p(6, 35), c);
        sheet.Triangle(p(24, 44), p(6, 13), p(42, 13), c);
        break;
    }
}

Image IconSheet(int cell, int variant) {
    Image sheet(5 * cell, cell);
    for (int k = 0; k < 5; ++k) {
        const Rgba colour = FromHsv(30 + k * 72, 0.65, 0.95);
        const int grey = (colour.r * 30 + colour.g * 59 + colour.b * 11) / 100;
        const Rgba c = variant == 0   ? colour
                       : variant == 1 ? Rgba{static_cast<uint8_t>(grey), static_cast<uint8_t>(grey),
                                             static_cast<uint8_t>(grey), 255}
                                      : kWhite;
        DrawIcon(sheet, k, cell, c);
    }
    return sheet;
}

} // namespace

// The provision band closes with one word for every counter (Buff.tsv line 4, 回 in Japanese), so the Japanese
// step counter counts moves, not steps (歩).
const char* ProvisionCounterWord(int item, Lang lang) {
    const bool en = lang == Lang::English;
    switch (CounterOf(item - 700)) {
    case Counter::Step:
        return en ? "Steps" : "移動";
    case Counter::Encounter:
        return en ? "Encounters" : "遭遇";
    case Counter::Battle:
        break;
    }
    return en ? "Battles" : "戦闘";
}

// The item files of both languages and the icon sheets.
void WriteItemContent(Output& out) {
    for (Lang lang : kLangs) {
        const std::string dir = std::string("Content/txt1/") + LangFolder(lang) + "/";
        out.Write(dir + "MainEquip.tsv", MainEquip(lang).Encode());
        out.Write(dir + "MainSPItem.tsv", MainSpItems(lang).Encode());
        out.Write(dir + "SubEquip.tsv", SubEquipItems(lang).Encode());
        out.Write(dir + "MaterialItem.tsv", MaterialItems(lang).Encode());
        out.Write(dir + "RestItem.tsv", RestItems(lang).Encode());
        out.Write(dir + "SpecialItem.tsv", SpecialItems(lang).Encode());
        out.Write(dir + "SpecialEffect.csv", SpecialEffects(lang).Encode());
    }
    // One formatted path, not a chain of string sums: GCC's release build warned (falsely) about the chain.
    const char* const suffixes[3] = {"", "G", "W"};
    char path[64];
    for (int cell : {48, 300})
        for (int v = 0; v < 3; ++v) {
            std::snprintf(path, sizeof path, "Content/img1/etc/Item_ItemIcon%03d%s.png", cell, suffixes[v]);
            out.WritePng(path, IconSheet(cell, v));
        }
}

// The same into <contentDir>/Content/... (contentDir is the game folder GenerateContent writes into); false with a
// message in *error when something cannot be written.
bool WriteItemContent(const std::string& contentDir, std::string* error) {
    Output out(contentDir);
    WriteItemContent(out);
    if (!out.Ok() && error) *error = out.Error();
    return out.Ok();
}

} // namespace kit
