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
#include "tools/content-kit/TextTable.h"

#include <cmath>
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

TextTable MakeAchievementTable(Lang lang) {
    const bool en = lang == Lang::English;
    TextTable table(TableFormat{.bom = false});
    for (int id = 1; id <= kAchievementRows; ++id) {
        const std::string n = Number(id);
        if (en)
            table.Add("Achievement " + n + "\tMeet condition " + n + ".\tUnlocked record " + n +
                      ".@Kept in the archive.\t");
        else
            table.Add("実績" + n + "\t条件" + n + "を満たす\t実績" + n + "を達成した。@記録として残る。\t");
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
