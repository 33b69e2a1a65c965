// The party's content files: Skill.tsv and Achievement1.tsv in both languages, the images under
// Content/img1/Party/, the portraits of event speaker 100 and Content/img1/Town/AchieveIcon0.png.
//
// Skill.tsv and Achievement1.tsv have no header line and are scanned field by field, so they are written without a
// byte-order mark; every field is closed by a tab and none is empty.
#include "tools/content-kit/PartyContent.h"

#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
#include "tools/content-kit/TaughtNodes.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace kit {
namespace {

constexpr int kSkillCount = 10000;
constexpr int kAchievementRows = 200;

std::string Number(int n) {
    return std::to_string(n);
}

// The passives that change stats directly, 7001..7048 in groups of four: each raises the stat of one StatId, the
// last two every element resistance and every ailment resistance with the lowering one. The Japanese names and all
// the descriptions use the status screens' word for the stat.
const char* const kPassiveNamesEn[12] = {"Vitality", "Focus",     "Stamina",   "Strength", "Toughness", "Insight",
                                         "Resolve",  "Swiftness", "Precision", "Footwork", "Warding",   "Fortitude"};
constexpr int kPassiveStats = 10;

std::string PassiveName(int group, Lang lang) {
    if (lang == Lang::English) return kPassiveNamesEn[group];
    if (group < kPassiveStats) return std::string(StatName(group, lang)) + "強化";
    return group == kPassiveStats ? "属性耐性" : "状態耐性";
}

std::string PassiveEffect(int group, Lang lang) {
    const bool en = lang == Lang::English;
    if (group < kPassiveStats) {
        const std::string stat = StatName(group, lang);
        if (en) return "Raises " + std::string(group < 3 ? "max " : "") + stat + ".";
        return std::string(group < 3 ? "最大" : "") + stat + "を高める。";
    }
    if (group == kPassiveStats) return en ? "Raises every element resistance." : "全属性への耐性を高める。";
    return en ? "Raises every ailment resistance and the resistance to lowered stats."
              : "全状態異常と" + std::string(StatName(26, lang)) + "への耐性を高める。";
}

// A spell's description, shown under its numbers in the spell panel: whom it reaches, whether it damages (in which
// elements) or heals, and what it costs, all as its row in the spell table says.
std::string SpellDescription(int id, Lang lang) {
    const bool en = lang == Lang::English;
    const SpellFacts f = SpellFactsOf(id);
    std::string text = en ? SpellNameOf(id, lang) + " " + RangeWords(f.range, lang) + ". "
                          : SpellNameOf(id, lang) + "。" + RangeWords(f.range, lang) + "。";
    if (f.damages) {
        std::string elements;
        int count = 0;
        for (bool e : f.elements)
            count += e ? 1 : 0;
        for (int flag = 0, seen = 0; flag < 8; ++flag) {
            if (!f.elements[flag]) continue;
            ++seen;
            if (seen > 1) elements += en ? (seen == count ? " and " : ", ") : "・";
            elements += StatName(10 + flag, lang);
        }
        if (count == 0) elements = StatName(18, lang);
        text += en ? "Deals " + elements + " damage." : elements + "属性のダメージを与える。";
    } else if (f.heals) {
        text += en ? "Restores HP." : "HPを回復する。";
    } else {
        text += en ? "Deals no damage." : "ダメージは与えない。";
    }
    text += "@";
    if (f.mp > 0 && f.tp > 0) return text + (en ? "Costs MP and TP." : "MPとTPを消費する。");
    if (f.mp > 0) return text + (en ? "Costs MP." : "MPを消費する。");
    if (f.tp > 0) return text + (en ? "Costs TP." : "TPを消費する。");
    return text + (en ? "Costs nothing." : "消費はない。");
}

struct SkillRecord {
    std::string name, description;
    int kind = 0, cost = 0;
};

SkillRecord MakeSkill(Lang lang, int id) {
    const bool en = lang == Lang::English;
    SkillRecord r;
    // Tens digit: the node's category 0..4; a units digit of 1 shows the category's icon on the node.
    r.kind = (id % 5) * 10 + (id % 3 == 0 ? 1 : 0);
    r.cost = 1 + id % 4;
    if (id >= 7001 && id <= 7048) {
        const int group = (id - 7001) / 4, step = (id - 7001) % 4 + 1;
        r.name = PassiveName(group, lang) + " " + Number(step);
        r.description =
            PassiveEffect(group, lang) + (en ? "@Level " + Number(step) + " of 4." : "@段階" + Number(step) + "／4");
        r.kind = 40 + (step == 1 ? 1 : 0);
        r.cost = step;
    } else if (id < 2000) {
        // Skill ids below 2000 are spell ids: the trees show a spell under the name its table gives it.
        r.name = SpellNameOf(id, lang);
        r.description = SpellDescription(id, lang);
    } else {
        r.name = en ? "Skill " + Number(id) : "スキル" + Number(id);
        r.description = en ? "Skill " + Number(id) + ", learned on a skill tree."
                           : "スキル" + Number(id) + "。スキルツリーで習得する。";
    }
    if (const int price = TaughtPrice(id); price != 0) r.cost = price;
    return r;
}

TextTable MakeSkillTable(Lang lang) {
    TextTable table(TableFormat{.bom = false});
    for (int id = 1; id <= kSkillCount; ++id) {
        const SkillRecord r = MakeSkill(lang, id);
        table.Add(r.name + "\t" + Number(r.kind) + "\t" + Number(r.cost) + "\t" + r.description + "\t");
    }
    return table;
}

// What the achievements with a condition ask, one id per threshold of the party's check, '#' standing for the
// threshold (an event number in five digits). Ids 32..34, 67..69 and 91..92 count tallies that play never changes
// and keep the plain words, as do 101..200, which have no condition.
struct ConditionRun {
    int first, last;
    int values[9];
    const char* english;
    const char* japanese;
    bool event = false;
};
const ConditionRun kConditionRuns[] = {
    {1, 9, {1030, 1215, 3016, 4211, 5211, 6211, 7211, 8213, 9311}, "Finish event #.", "イベント#を終える", true},
    {10, 10, {10313}, "Reach event #.", "イベント#に至る", true},
    {11, 13, {5, 15, 30}, "Play for # hours.", "#時間遊ぶ"},
    {14, 17, {12, 24, 36, 48}, "Have # companions join.", "仲間を#人加える"},
    {18, 19, {300, 2000}, "Win # battles.", "戦闘に#回勝つ"},
    {20, 22, {5, 30, 100}, "Defeat elite enemies of one kind # times.", "同じ種類の強敵を#回倒す"},
    {23, 25, {10, 50, 200}, "Defeat special enemies of one kind # times.", "同じ種類の特殊な敵を#回倒す"},
    {26, 28, {15, 30, 50}, "Win # battles in a row on one expedition.", "一度の探索で#連勝する"},
    {29, 31, {4, 12, 24}, "Raise the bond of # companions to 300.", "絆300の仲間を#人にする"},
    {35, 38, {30, 60, 100, 138}, "Find # kinds of sub-equipment.", "サブ装備を#種類見つける"},
    {39, 42, {20, 40, 60, 75}, "Find # kinds of materials.", "素材を#種類見つける"},
    {43, 46, {20, 40, 60, 77}, "Find # kinds of provisions.", "食料を#種類見つける"},
    {47, 49, {5, 20, 50}, "Use # stat items on one companion.", "一人に能力アイテムを#個使う"},
    {50, 52, {500, 1500, 5000}, "Buy # stat boosts in all.", "能力強化を合計#回買う"},
    {53, 53, {8}, "Raise # main weapons to grade 1.", "メイン武器#本をグレード1にする"},
    {54, 54, {8}, "Raise # main weapons to grade 2.", "メイン武器#本をグレード2にする"},
    {55, 55, {6}, "Raise # main weapons to grade 3.", "メイン武器#本をグレード3にする"},
    {56, 56, {3}, "Raise # main weapons to grade 4.", "メイン武器#本をグレード4にする"},
    {57, 57, {1}, "Raise # main weapon to grade 5.", "メイン武器#本をグレード5にする"},
    {58, 58, {1}, "Upgrade # sub-equipment item to level 3.", "サブ装備#つをLv3まで強化する"},
    {59, 59, {1}, "Upgrade # sub-equipment item to level 6.", "サブ装備#つをLv6まで強化する"},
    {60, 60, {1}, "Upgrade # sub-equipment item to level 10.", "サブ装備#つをLv10まで強化する"},
    {61, 61, {9}, "Upgrade # sub-equipment items to level 3.", "サブ装備#つをLv3まで強化する"},
    {62, 62, {6}, "Upgrade # sub-equipment items to level 6.", "サブ装備#つをLv6まで強化する"},
    {63, 63, {3}, "Upgrade # sub-equipment items to level 10.", "サブ装備#つをLv10まで強化する"},
    {64, 66, {10, 50, 100}, "Craft # sub-equipment items.", "サブ装備を#個作る"},
    {70, 72, {10, 50, 200}, "Buy # items at the workshop.", "工房で品を#個買う"},
    {73, 75, {10, 25, 50}, "Hold # of one item.", "同じアイテムを#個持つ"},
    {76, 77, {5000, 100000}, "Earn # G from sales.", "売却で#G得る"},
    {78, 79, {30, 300}, "Open # treasure chests.", "宝箱を#個開ける"},
    {80, 81, {5, 30}, "Open or take home # sealed chests.", "封印された宝箱を#個開けるか持ち帰る"},
    {82, 84, {10000, 100000, 1000000}, "Hold # G.", "#Gを持つ"},
    {85, 85, {1}, "Lose # battle.", "戦闘に#回負ける"},
    {86, 86, {8}, "Escape from # battles.", "戦闘から#回逃げる"},
    {87, 88, {12, 36}, "Claim # collection rewards.", "収集の報酬を#回受け取る"},
    {89, 90, {10, 50}, "Finish # mapping quests.", "地図の依頼を#件果たす"},
    {93, 95, {140, 160, 180}, "Raise a companion's max MP to #.", "仲間一人の最大MPを#にする"},
    {96, 98, {36, 44, 52}, "Raise a companion's max TP to #.", "仲間一人の最大TPを#にする"},
    {99, 99, {10000}, "Walk # steps.", "#歩進む"},
    {100, 100, {100}, "Raise a companion to level #.", "仲間一人をレベル#にする"},
};

std::string ConditionText(Lang lang, int id) {
    for (const ConditionRun& run : kConditionRuns) {
        if (id < run.first || id > run.last) continue;
        const int value = run.values[id - run.first];
        char number[16];
        std::snprintf(number, sizeof number, run.event ? "%05d" : "%d", value);
        std::string text = lang == Lang::English ? run.english : run.japanese;
        text.replace(text.find('#'), 1, number);
        return text;
    }
    const std::string n = Number(id);
    return lang == Lang::English ? "Meet condition " + n + "." : "条件" + n + "を満たす";
}

TextTable MakeAchievementTable(Lang lang) {
    const bool en = lang == Lang::English;
    TextTable table(TableFormat{.bom = false});
    for (int id = 1; id <= kAchievementRows; ++id) {
        const std::string n = Number(id);
        const std::string condition = ConditionText(lang, id);
        if (en)
            table.Add("Achievement " + n + "\t" + condition + "\tUnlocked record " + n + ".@Kept in the archive.\t");
        else
            table.Add("実績" + n + "\t" + condition + "\t実績" + n + "を達成した。@記録として残る。\t");
    }
    return table;
}

// One icon per StatId cell 0..27, each with its stat's pictogram: HP, MP, TP, ATK, DEF, MAG, MND, SPD, ACC, EVA,
// the eight elements and neutral, the seven ailments, the lowering (a falling arrow) and a rising arrow. Coloured
// for the tree-T icons (the hue filter needs saturation), white for the _G set, which the game tints.
Image ElementIcons(bool coloured) {
    constexpr int kCells = 28, kCell = 48;
    const Pictogram pictograms[kCells] = {
        Pictogram::Heart, Pictogram::Drop,      Pictogram::Bolt,     Pictogram::Sword,  Pictogram::Shield,
        Pictogram::Star,  Pictogram::Eye,       Pictogram::Chevrons, Pictogram::Target, Pictogram::Dash,
        Pictogram::Flame, Pictogram::Snowflake, Pictogram::Bolt,     Pictogram::Wind,   Pictogram::Mountain,
        Pictogram::Wave,  Pictogram::Sun,       Pictogram::Moon,     Pictogram::Ring,   Pictogram::Bubbles,
        Pictogram::Moon,  Pictogram::Bolt,      Pictogram::Crossed,  Pictogram::Eye,    Pictogram::Spiral,
        Pictogram::Star,  Pictogram::ArrowDown, Pictogram::ArrowUp};
    Image sheet(kCells * kCell, kCell);
    for (int i = 0; i < kCells; ++i) {
        const Rgba c = coloured ? FromHsv(i * 360.0 / kCells, 0.75, 0.95) : kWhite;
        const double m = i * kCell + kCell / 2.0;
        // Ailments sit on a darker disc, so an ailment and a stat with the same pictogram stay apart.
        if (i >= 19 && i <= 25) sheet.Disc(m, kCell / 2.0, 21, WithAlpha(kBlack, 150));
        sheet.Ring(m, kCell / 2.0, 23, 21, WithAlpha(kBlack, 160));
        DrawPictogram(sheet, pictograms[i], m, kCell / 2.0, 34, c);
    }
    return sheet;
}

Image CardBase() {
    Image img(430, 120);
    img.GradientH(0, 0, 430, 120, WithAlpha(kWhite, 235), WithAlpha(kWhite, 150));
    img.Frame(0, 0, 430, 120, 2, kWhite);
    return img;
}

// Under the card's HP, MP and TP gauges, as high as each and a pixel longer at both ends at its full length: the
// TP gauge is longer and lower than the other two.
Image BarBase() {
    Image img(464, 60);
    for (int row = 0; row < 3; ++row) {
        const double y = row * 20 + 2, x = row * 20 + 4, length = row == 2 ? 408 : 381, h = row == 2 ? 8 : 18;
        img.Polygon({{x, y}, {x + length, y}, {x + length + h, y + h}, {x + h, y + h}}, WithAlpha(kBlack, 200));
    }
    return img;
}

Image Line(int w, int h, Rgba c) {
    Image img(w, h);
    img.GradientH(0, 0, w, h, c, WithAlpha(c, 0));
    return img;
}

Image NameBand() {
    Image img(400, 40);
    img.GradientH(0, 0, 400, 40, WithAlpha(kWhite, 255), WithAlpha(kWhite, 0));
    return img;
}

Image HalfTone(bool up) {
    Image img(320, 160);
    // Dots grow toward the side the name points away from: _Up is dense at the bottom.
    img.HalfTone(0, 0, 320, 160, 10, up ? 0.1 : 0.9, up ? 0.9 : 0.1, false, kWhite);
    return img;
}

Image TreeBase(int category) {
    constexpr int s = 256;
    constexpr double c = s / 2.0;
    Image img(s, s);
    const int sides = 4 + category;
    std::vector<Point> polygon;
    for (int i = 0; i < sides; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / sides;
        polygon.push_back({c + 118 * std::cos(a), c + 118 * std::sin(a)});
    }
    img.Polygon(polygon, WithAlpha(kWhite, 230));
    img.Ring(c, c, 90, 80, WithAlpha(kBlack, 120));
    return img;
}

// The same size as the characters' standing portraits, so speakers and members line up on screen.
Image SpeakerStand() {
    Image img(400, 720);
    const Rgba body{90, 120, 170, 255};
    img.Disc(200, 130, 80, body);
    img.Polygon({{100, 240}, {300, 240}, {360, 720}, {40, 720}}, body);
    return img;
}

Image SpeakerRect() {
    Image img(100, 480, Rgba{90, 120, 170, 255});
    img.Frame(0, 0, 100, 480, 3, kWhite);
    img.Disc(50, 90, 36, Rgba{200, 210, 230, 255});
    return img;
}

Image AchievementIcon() {
    Image img(84, 84);
    img.Polygon({{42, 2}, {82, 42}, {42, 82}, {2, 42}}, Rgba{230, 200, 90, 255});
    img.Polygon({{42, 14}, {70, 42}, {42, 70}, {14, 42}}, Rgba{255, 240, 170, 255});
    img.Disc(42, 42, 12, kWhite);
    return img;
}

} // namespace

void WritePartyContent(Output& out) {
    for (Lang lang : kLangs) {
        const std::string folder = std::string("Content/txt1/") + LangFolder(lang) + "/";
        out.Write(folder + "Skill.tsv", MakeSkillTable(lang).Encode());
        out.Write(folder + "Achievement1.tsv", MakeAchievementTable(lang).Encode());
    }

    const std::string party = "Content/img1/Party/";
    out.WritePng(party + "ElemIcon.png", ElementIcons(true));
    out.WritePng(party + "ElemIcon_G.png", ElementIcons(false));
    out.WritePng(party + "CharaSDataBase.png", CardBase());
    out.WritePng(party + "CharaSDataBarBase.png", BarBase());
    out.WritePng(party + "CharaSDataLine.png", Line(400, 4, kWhite));
    out.WritePng(party + "CharaSDataNameBand.png", NameBand());
    out.WritePng(party + "CharaSDataBaseBand.png", Line(640, 48, WithAlpha(kWhite, 200)));
    out.WritePng(party + "CharaSDataBaseGradation.png", Line(640, 200, WithAlpha(kWhite, 160)));
    out.WritePng(party + "HalfTone320160_Up.png", HalfTone(true));
    out.WritePng(party + "HalfTone320160_Down.png", HalfTone(false));
    out.WritePng(party + "GrowLine.png", Line(720, 6, kWhite));
    for (int i = 0; i < 5; ++i)
        out.WritePng(party + "SkillTreeBase0" + Number(i) + ".png", TreeBase(i));

    out.WritePng("Content/img1/Chara/StandL_100_Wenlo.png", SpeakerStand());
    out.WritePng("Content/img1/Chara/RectL_100_Wenlo.png", SpeakerRect());
    out.WritePng("Content/img1/Town/AchieveIcon0.png", AchievementIcon());
}

bool WritePartyContent(const std::string& gameDir, std::string* error) {
    Output out(gameDir);
    WritePartyContent(out);
    if (!out.Ok() && error) *error = out.Error();
    return out.Ok();
}

} // namespace kit
