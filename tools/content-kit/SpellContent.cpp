// The spell table Spell.tsv in both languages, and the images and sounds of the spell animations built so far (the
// defend command, which is also the animation of every spell without one of its own, and the toolkit demonstration
// of the driver's spell viewer) under Content/img1/Spell/ and Content/se1/Spell/.
//
// Spell.tsv is matched title by title in its header and read as seventeen tab-terminated fields per row: every
// field, the last included, ends with a tab. Texts are never empty and never start with white space (the reader
// skips white space before a field). Power texts are "1," and five three-digit percents (21 characters) or "22,"
// and five (22 characters, a healing spell); defence texts "1," and two (9 characters); "0" means none.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace kit {

void WriteSpellContent(Output& out);

namespace {

constexpr const char* kTitles[] = {"消費MP",   "範囲",     "属性",     "威力(16桁)",      "防御(7桁)",       "ダメ倍率",
                                   "命中補正", "行動値",   "スペルCT", "スペル発動T倍数", "スペル発動T以上", "ﾀｰﾝｺｽﾄ",
                                   "TPｺｽﾄ",    "DRatemin", "DRateMax", "特殊効果説明文"};

// Target ranges: one foe, a row of foes, every foe, one ally, the actor's front row, the actor itself, every unit.
constexpr int kSingle = 0, kRow = 10, kAllFoes = 30, kOneAlly = 100, kFrontRow = 130, kSelf = 200, kEveryone = 300;

struct SpellRow {
    int mp = 0, range = kSingle, attribute = 0;
    std::string power = "0", defense = "0";
    int damageRatio = 100, hitBonus = 0, actionValue = 5000, spellCt = 0, turnMultiple = 0, turnMin = 0, turnCost = 0,
        tp = 0;
};

std::string Percents(const char* lead, std::initializer_list<int> values) {
    std::string text = lead;
    for (int v : values) {
        char buf[8];
        std::snprintf(buf, sizeof buf, ",%03d", v);
        text += buf;
    }
    return text;
}
std::string Attack(int atk, int mag) {
    return Percents("1", {atk, mag, 0, 0, 0});
}
std::string Heal(int mag, int mnd) {
    return Percents("22", {0, mag, 0, mnd, 0});
}
std::string Guard(int def, int mnd) {
    return Percents("1", {def, mnd});
}

// The owner of an id: 0 for the commands, 1..48 for the characters, -1 for the special spell and enemy skills.
int Owner(int id) {
    if (id < 21) return 0;
    if (id <= 979) return (id - 1) / 20;
    return -1;
}

// On whom a character's spell acts and how its row strikes or mends. The last four carry no power: a spell that only
// raises, shields, cures or summons would otherwise also strike the allies it reaches.
enum class Reach { Foe, FoeRow, AllFoes, HealFrontRow, HealAlly, Ally, Allies, Everyone, Self };

struct ReachOverride {
    Reach reach;
    std::span<const int> ids;
};

// The spells whose own rules act on another side or reach than the block's pattern gives their place: strikes,
// ailments and lowerings at the heal's and the self buff's places, and raises, cures, MP, turns, guards and ally
// marks at the attacks' places.
constexpr int kStrikesOne[] = {
    63,  64,  83,  84,  89,  103, 104, 124, 143, 144, 203, 223, 224, 243, 269, 284, 304, 308, 309, 319, 323, 324, 343,
    344, 383, 384, 403, 404, 408, 424, 443, 444, 468, 483, 503, 504, 523, 524, 559, 563, 583, 584, 588, 589, 608, 614,
    618, 619, 623, 624, 628, 643, 644, 663, 679, 683, 684, 699, 709, 723, 724, 728, 743, 744, 763, 779, 783, 798, 803,
    823, 828, 843, 844, 849, 853, 859, 863, 883, 884, 888, 903, 904, 908, 909, 913, 939, 944, 948, 963, 964, 968};
constexpr int kStrikesRow[] = {264, 484, 543, 544, 564, 603, 629};
constexpr int kStrikesAll[] = {49,  123, 163, 164, 168, 169, 173, 174, 199, 204, 263, 268, 283, 303, 363, 364, 423, 463,
                               464, 488, 668, 703, 704, 764, 799, 804, 808, 813, 824, 854, 923, 924, 943, 958, 959};
constexpr int kHealsOne[] = {42, 367, 368, 706};
constexpr int kActsOnAlly[] = {41,  66,  130, 147, 148, 206, 207, 245, 246, 271, 305, 307, 310, 330,
                               331, 347, 445, 470, 570, 729, 750, 782, 825, 890, 901, 906, 965, 973};
constexpr int kActsOnAllies[] = {22,  44,  45,  46,  47,  48,  67,  68,  186, 209, 210, 247, 326, 327, 328,
                                 329, 379, 446, 449, 467, 489, 569, 685, 766, 767, 851, 852, 891, 950};
constexpr int kActsOnEveryone[] = {387};
constexpr int kActsOnSelf[] = {90, 312, 332, 333, 508, 598, 616, 617, 833};

constexpr ReachOverride kReachOverrides[] = {
    {Reach::Foe, kStrikesOne},          {Reach::FoeRow, kStrikesRow}, {Reach::AllFoes, kStrikesAll},
    {Reach::HealAlly, kHealsOne},       {Reach::Ally, kActsOnAlly},   {Reach::Allies, kActsOnAllies},
    {Reach::Everyone, kActsOnEveryone}, {Reach::Self, kActsOnSelf},
};

// The pattern by the spell's place k in its block, unless the spell is listed above.
Reach ReachOf(int id, int k) {
    for (const ReachOverride& o : kReachOverrides)
        for (int listed : o.ids)
            if (listed == id) return o.reach;
    constexpr Reach kPattern[5] = {Reach::Foe, Reach::FoeRow, Reach::AllFoes, Reach::HealFrontRow, Reach::Self};
    return kPattern[k % 5];
}

SpellRow RowOf(int id) {
    SpellRow r;
    switch (id) {
    case 10: // attack
    case 15:
    case 17:
    case 18:
        r.power = Attack(100, 0), r.defense = Guard(100, 0);
        return r;
    case 11: // magic attack
    case 16:
        r.power = Attack(0, 100), r.defense = Guard(0, 100);
        return r;
    case 12: // charge
        r.range = kSelf, r.actionValue = 7000;
        return r;
    case 13: // defend
        r.range = kSelf, r.actionValue = 6000;
        return r;
    case 14: // escape
        r.range = kSelf, r.actionValue = -1, r.hitBonus = 100;
        return r;
    default:
        break;
    }
    // The story's first boss casts 181, 183 and 184 at the party and 185 on itself, and enemy skill 1762: plain single
    // strikes and a self buff here, so that the party the story has by then (character 1 at level 6, characters 2
    // and 3 at level 1) can win that fight.
    if (id == 181 || id == 183 || id == 184 || id == 1762) {
        r.power = Attack(100, 0), r.defense = Guard(100, 0);
        return r;
    }
    if (id == 185) {
        r.range = kSelf, r.actionValue = 8000;
        return r;
    }
    // The enemy skills cast on the caster itself (summons, transformations, raises, last acts) strike nothing: a
    // last gasp that hurt its own caster would knock it out by damage again, and a raise of its own stats would
    // strike the party's front row. The stat raises 1611 to 1627, which no enemy casts, act as their siblings 1628
    // and 1629 do.
    if ((id >= 1611 && id <= 1619) || (id >= 1621 && id <= 1629) || id == 1750 || id == 1754 || id == 1755 ||
        id == 1764 || (id >= 1766 && id <= 1771) || id == 1776 || id == 1780 || (id >= 1783 && id <= 1785)) {
        r.range = kSelf;
        return r;
    }
    const int owner = Owner(id);
    if (owner > 0) {
        // A character's block: attacks of growing strength, a row and an all-foes spell, a heal and a self buff,
        // unless the spell's own rules say on whom it acts. The powers are those of spells meant to outmatch the
        // defences of the story's enemies at the party's levels.
        const int k = id - 20 * owner;
        r.mp = 4 + k * 3 + owner / 4;
        r.attribute = k % 9 == 0 ? 0 : (k % 9 == 8 ? 13 : k % 9);
        r.spellCt = k % 4 == 3 ? 2 : 0;
        r.turnMin = k >= 15 ? 3 : 0;
        r.turnMultiple = k == 19 ? 2 : 0;
        r.tp = k >= 17 ? k - 16 : 0;
        const Reach reach = ReachOf(id, k);
        r.actionValue = 5000 + static_cast<int>(std::min(reach, Reach::HealFrontRow)) * 250;
        switch (reach) {
        case Reach::Foe:
            r.power = Attack(220 + k * 20, 0), r.defense = Guard(100, 0);
            // The ember halls' boss also follows its charge with 324: a plain blow, as strong as its other skills.
            if (id == 324) r.power = Attack(100, 0);
            break;
        case Reach::FoeRow:
            r.range = kRow, r.power = Attack(0, 200 + k * 12), r.defense = Guard(0, 100), r.damageRatio = 80;
            break;
        case Reach::AllFoes:
            r.range = kAllFoes, r.power = Attack(60, 150 + k * 8), r.defense = Guard(50, 50), r.damageRatio = 70;
            break;
        case Reach::HealFrontRow:
            r.range = kFrontRow, r.power = Heal(60 + k * 3, 20), r.attribute = 0;
            break;
        case Reach::HealAlly:
            r.range = kOneAlly, r.power = Heal(60 + k * 3, 20), r.attribute = 0;
            break;
        case Reach::Ally:
            r.range = kOneAlly, r.attribute = 0;
            break;
        case Reach::Allies:
            r.range = kFrontRow, r.attribute = 0;
            break;
        case Reach::Everyone:
            r.range = kEveryone, r.attribute = 0;
            break;
        case Reach::Self:
            r.range = kSelf, r.attribute = 0, r.actionValue = 8000;
            break;
        }
        return r;
    }
    if (owner < 0) {
        // Enemy skills and the special spell: single, row and all-party strikes.
        const int k = id % 7;
        r.range = k < 3 ? kSingle : (k < 5 ? kRow : kAllFoes);
        r.attribute = k;
        // The wider the range, the weaker each hit, so that a front row outlives a cast; the MAG weightings are small
        // since the enemies that cast these have MAG in the thousands.
        const int reach = k < 3 ? 100 : (k < 5 ? 60 : 40);
        r.power = k % 2 == 0 ? Attack((110 + k * 15) * reach / 100, 0) : Attack(0, (12 + k * 4) * reach / 100);
        r.defense = k % 2 == 0 ? Guard(100, 0) : Guard(0, 100);
        r.hitBonus = 5;
        return r;
    }
    // Ids 2..9, 19 and 20 of no command: plain single attacks.
    r.power = Attack(100, 0), r.defense = Guard(100, 0);
    return r;
}

std::string Number(int v) {
    return std::to_string(v);
}

// The common commands' spells show in their cut-ins under the command bar's names; the pursuits and the follow-up,
// which the battle queues by itself, have their own.
std::string SpellName(int id, Lang lang) {
    const bool en = lang == Lang::English;
    switch (id) {
    case 10:
    case 11:
    case 17:
        return CommandName(1, lang);
    case 12:
    case 13:
    case 14:
        return CommandName(id - 10, lang);
    case 15:
    case 16:
        return en ? "Pursuit" : "追撃";
    case 18:
        return en ? "Follow-up" : "連撃";
    default:
        return en ? "Spell " + Number(id) : "スペル" + Number(id);
    }
}

} // namespace

int SpellRangeOf(int id) {
    return RowOf(id).range;
}

// Read back the way the battle reads the row: a power text of 22 characters heals, a shorter one damages when its
// percents sum above 0 and the ratio is at least 1.
SpellFacts SpellFactsOf(int id) {
    const SpellRow r = RowOf(id);
    SpellFacts f;
    f.range = r.range, f.mp = r.mp, f.tp = r.tp;
    int sum = 0;
    if (r.power.size() >= 5) {
        for (size_t at = r.power.find(','); at != std::string::npos; at = r.power.find(',', at + 1))
            sum += std::atoi(r.power.c_str() + at + 1);
    }
    f.heals = r.power.size() >= 22 && sum > 0;
    f.damages = r.power.size() < 22 && sum > 0 && r.damageRatio >= 1;
    for (int a = r.attribute; a > 0; a /= 10) {
        const int digit = a % 10;
        f.elements[digit >= 1 && digit <= 7 ? digit - 1 : 7] = true;
    }
    return f;
}

std::string SpellNameOf(int id, Lang lang) {
    return SpellName(id, lang);
}

namespace {

TextTable SpellTable(Lang lang) {
    const bool en = lang == Lang::English;
    TextTable table;
    std::string header = en ? "Name" : "名前";
    for (const char* title : kTitles)
        header += std::string("\t") + title;
    table.Add(header + "\t");
    for (int id = 2; id <= 1999; ++id) {
        const SpellRow r = RowOf(id);
        const std::string name = SpellName(id, lang);
        const std::string about = en ? "The effect of spell " + Number(id) + "." : "スペル" + Number(id) + "の効果。";
        const int fields[] = {r.damageRatio, r.hitBonus, r.actionValue, r.spellCt, r.turnMultiple,
                              r.turnMin,     r.turnCost, r.tp,          95,        105};
        std::string line = name + "\t" + Number(r.mp) + "\t" + Number(r.range) + "\t" + Number(r.attribute) + "\t" +
                           r.power + "\t" + r.defense;
        for (int v : fields)
            line += "\t" + Number(v);
        table.Add(line + "\t" + about + "\t");
    }
    return table;
}

} // namespace

void WriteSpellContent(Output& out) {
    for (Lang lang : kLangs)
        out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/Spell.tsv", SpellTable(lang).Encode());

    const std::string dir = "Content/img1/Spell/";
    // The defend command's lines, glow, ball and fog are the stock ones every other spell loads.
    const shapes::Shade ph = shapes::ShadeOf("PH");
    out.WritePng(dir + "CLine01_PH.png", shapes::CLine01(ph));
    out.WritePng(dir + "Blur01_PH.png", shapes::Blur01(ph));
    out.WritePng(dir + "Ball01_PH.png", shapes::Ball01(ph));
    out.WritePng(dir + "Fog01_PH.png", shapes::Fog01(ph));

    // A bright rising shimmer for the defend command.
    SoundRecipe shimmer;
    for (int i = 0; i < 4; ++i) {
        Note n;
        n.wave = i % 2 ? Wave::Triangle : Wave::Sine;
        n.startHz = 660.0 * std::pow(1.25, i);
        n.endHz = n.startHz * 1.1;
        n.seconds = 0.08;
        n.volume = 0.35;
        n.release = 0.03;
        shimmer.notes.push_back(n);
    }
    WriteSound(out, "Content/se1/Spell/00013.ogg", shimmer, 1301);
}

} // namespace kit
