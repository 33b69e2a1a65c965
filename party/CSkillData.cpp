/*
 * Reads the skill table into two global arrays and two text tables, applies learned passives to a
 * character record, and draws a skill's information band. All reading happens in the constructor,
 * so the arrays hold only zeros until a CSkillData has been built. Costs and kinds are shared by
 * the whole program, while the texts belong to the object. The passive bonuses are fixed in the
 * code and depend on the record's learned ids, not on the loaded table.
 */
#include "party/CSkillData.h"

#include "party/CCharacter.h"
#include "party/TableFile.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

int skillCost[SKILL_ID_COUNT];
int skillKind[SKILL_ID_COUNT];

namespace {

constexpr int kLastSkillId = SKILL_ID_COUNT - 1;
// The scan buffers of a record hold 1,000 characters with the terminator.
constexpr size_t kFieldChars = 999;

// Growth-order entries of CCharacter::bases.
constexpr int kBaseHp = 0, kBaseAtk = 1, kBaseDef = 2, kBaseMag = 3, kBaseMnd = 4, kBaseSpd = 5;

// Passives 7001..7048 come in groups of four ids that share one effect.
enum class Target { Base, Stat, Elements, Ailments };
struct PassiveGroup {
    Target target;
    int index; // base or stat index
    int amount;
};
constexpr PassiveGroup kPassiveGroups[12] = {
    {Target::Base, kBaseHp, 3},  {Target::Stat, STAT_MAX_MP, 3}, {Target::Stat, STAT_MAX_TP, 2},
    {Target::Base, kBaseAtk, 3}, {Target::Base, kBaseDef, 3},    {Target::Base, kBaseMag, 3},
    {Target::Base, kBaseMnd, 3}, {Target::Base, kBaseSpd, 3},    {Target::Stat, STAT_ACC, 3},
    {Target::Stat, STAT_EVA, 6}, {Target::Elements, 0, 3},       {Target::Ailments, 0, 3},
};

void Apply(CCharacter& r, const PassiveGroup& g) {
    switch (g.target) {
    case Target::Base:
        r.bases[g.index] += g.amount;
        break;
    case Target::Stat:
        r.stats[g.index] += g.amount;
        break;
    case Target::Elements:
        for (int s = STAT_ELEMENT_RESIST_FIRST; s < STAT_ELEMENT_RESIST_FIRST + 8; ++s)
            r.stats[s] += g.amount;
        break;
    case Target::Ailments:
        // The inclusive end is intended: it takes in the seven ailment resistances and the single
        // resistance to stat lowering that follows them, eight stats in all.
        for (int s = STAT_AILMENT_RESIST_FIRST; s <= STAT_DEBUFF_RESIST_FIRST; ++s)
            r.stats[s] += g.amount;
        break;
    }
}

} // namespace

CSkillData::CSkillData(CGameSystem* system_) : system(system_) {
    // The arrays outlive the object, so without this reset a shorter table read later would leave
    // the previous table's values at the end.
    std::fill(std::begin(skillCost), std::end(skillCost), SKILL_DEFAULT_COST);
    std::fill(std::begin(skillKind), std::end(skillKind), 0);

    io::WideScanner in = party::OpenScannedTable(system ? system->language : LANG_JAPANESE, "Skill.tsv");
    std::u16string name, description;
    // The file's records carry no id: position alone decides it, so inserting a record shifts
    // every later skill.
    for (int id = 1; id <= kLastSkillId; ++id) {
        int kind = 0, cost = SKILL_DEFAULT_COST;
        const int n = in.Scan("%[^\t]\t%d\t%d\t%[^\t]\t", io::Into(name, kFieldChars), &kind, &cost,
                              io::Into(description, kFieldChars));
        if (n == io::WideScanner::kEof) break;
        // Each field is stored only if the scan got that far. A record that breaks off after its
        // kind keeps the default cost of 3.
        if (n >= 1) names.Set(id, name);
        if (n >= 2) skillKind[id] = kind;
        if (n >= 3) skillCost[id] = cost;
        if (n >= 4) {
            descriptions.Set(id, description);
        } else {
            // Drops the rest of a broken record, so that its leftover fields are not taken for the
            // next id's name.
            party::SkipLine(in);
        }
    }
}

// Bonuses are added with no note that they were applied, so a second call on the same record
// counts them twice. Bases and stats must be rebuilt before each call.
void CSkillData::ApplyPassiveBonuses(CCharacter* record) const {
    if (!record) return;
    CCharacter& r = *record;
    for (const int id : r.learnedSkills) {
        if (id >= 7001 && id <= 7048) {
            // Four consecutive ids select one group: 7030 gives 29 / 4 = 7, the speed base, +3.
            // Learning all four ids of that group adds 12.
            Apply(r, kPassiveGroups[(id - 7001) / 4]);
            continue;
        }
        switch (id) {
        case 2215:
            // The last three ailment resistances and the resistance to stat lowering.
            for (int s = 23; s <= 26; ++s)
                r.stats[s] += 12;
            break;
        case 2325:
            r.stats[STAT_EVA] += 24;
            break;
        case 2620:
        case 3057:
            r.stats[STAT_EVA] += 32;
            break;
        case 3051:
        case 3052:
        case 3053:
            r.bases[kBaseAtk] += 4;
            break;
        case 3054:
        case 3055:
        case 3056:
            r.bases[kBaseMag] += 4;
            break;
        default:
            if (id >= 4032 && id <= 4035) r.bases[kBaseHp] += 7;
            if (id >= 4079 && id <= 4082) r.bases[kBaseHp] += 8;
            break;
        }
    }
}

// The alpha argument fades only the message mark; the band and the texts have fixed opacity.
void CSkillData::DrawSkillInfo(int y, int id, int red, int green, int blue, int alpha) {
    if (!system) return;
    CGameSystem& s = *system;
    const int a = CGameSystem::Min(alpha, 255);
    const double f = a / 255.0;

    plat::SetDrawBright(0, 0, 0);
    s.FillBox(0, y, 1920, y + 250, 0, plat::kBlendAlpha, 128);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
    s.DrawImageStretched(0, y + 250, 1920, y + 260, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    plat::SetDrawBright(255, 255, 255);
    s.DrawMessageMark(5, y, red, green, blue, static_cast<int>(255 * f));
    // Blending is restored before the early return, so an empty band does not leave its blend mode
    // to later drawing.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (id < 1) return;

    const uint32_t white = plat::GetColour(255, 255, 255);
    plat::SetDrawBright(red, green, blue);
    plat::DrawString(150, y + 18, names.Get(id), white, s.fonts[FONT_EDGE_36]);
    plat::SetDrawBright(255, 255, 255);

    const std::u16string& text = descriptions.Get(id);
    if (s.language == LANG_ENGLISH) {
        // Long descriptions drop to the smaller font so that they stay inside the band.
        if (s.CountWrappedLines(1612, s.fonts[FONT_EDGE_26], text) >= 7)
            s.DrawWrappedText(174, y + 62, 1612, 1, white, 0, s.fonts[FONT_EDGE_20], text);
        else
            s.DrawWrappedText(174, y + 62, 1612, 1, white, 2, s.fonts[FONT_EDGE_26], text);
    } else {
        s.DrawTextLinesCounted(174, y + 62, white, 2, s.fonts[FONT_EDGE_26], text);
    }
}
