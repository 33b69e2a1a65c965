#include "spells/CSpellData.h"

#include "system/CGameSystem.h"
#include "system/io/Files.h"
#include "system/io/Scanner.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace spelltable {

// Far beyond a complete table of the longest texts (1998 rows of two 999-character texts).
constexpr size_t kMaxFileBytes = 16u << 20;

// The sixteen fixed titles after the first header field (half-width katakana in two of them).
constexpr std::u16string_view kTitles[] = {
    u"消費MP",   u"範囲",     u"属性",     u"威力(16桁)",      u"防御(7桁)",       u"ダメ倍率",
    u"命中補正", u"行動値",   u"スペルCT", u"スペル発動T倍数", u"スペル発動T以上", u"ﾀｰﾝｺｽﾄ",
    u"TPｺｽﾄ",    u"DRatemin", u"DRateMax", u"特殊効果説明文",
};

// Seventeen tab-terminated fields; a tab in the format skips any run of white space, the line break included.
constexpr const char* kRowFormat =
    "%[^\t]\t%d\t%d\t%d\t%[^\t]\t%[^\t]\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%[^\t]\t";
constexpr int kRowFields = 17;

constexpr bool IsTableSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

struct HeaderMatch {
    size_t end;   // where the rows are read from
    bool matched; // every title was there
};

// Matches the header line as a formatted read does: the first field (any text up to a tab), then each title
// after a run of white space, character by character. The match ends after the white space that follows the last
// title, or at the first character that differs.
HeaderMatch MatchHeader(const std::u16string& text) {
    const size_t n = text.size();
    size_t p = 0;
    while (p < n && text[p] != u'\t')
        ++p;
    if (p == 0) return {0, false};
    for (std::u16string_view title : kTitles) {
        while (p < n && IsTableSpace(text[p]))
            ++p;
        for (char16_t c : title) {
            if (p >= n || text[p] != c) return {p, false};
            ++p;
        }
    }
    while (p < n && IsTableSpace(text[p]))
        ++p;
    return {p, true};
}

} // namespace spelltable

CSpellData::CSpellData(CGameSystem* system_) : system(system_) {
    if (system) Load(PathFor(system->language));
}

const char* CSpellData::PathFor(int language) {
    return language == LANG_ENGLISH ? "Content/txt1/EN/Spell.tsv" : "Content/txt1/JP/Spell.tsv";
}

void CSpellData::Clear() {
    name = TextTable();
    description = TextTable();
    powerText = TextTable();
    defenseText = TextTable();
    for (int* column : {mpCost, tpCost, range, attribute, damageRatio, hitBonus, actionValue, spellCt, castTurnMultiple,
                        castTurnMin, turnCost, damageRateMin, damageRateMax})
        std::fill(column, column + SPELL_ID_COUNT, 0);
}

void CSpellData::Load(std::string_view path) {
    std::vector<uint8_t> bytes;
    const bool read = io::ReadFile(path, bytes, spelltable::kMaxFileBytes);
    if (!read) bytes.clear();
    std::u16string text = io::DecodeUtf16le(bytes);
    // A mark, when there is one, is read as part of the first title. A header without its titles is no spell
    // table: its rows are still read as they stand, but the file is said to be damaged.
    const bool whole = read && io::CheckTable(path, bytes.size(), text, io::TableMark::Optional);
    if (!Parse(std::move(text)) && whole) io::ReportDamaged(path, "damaged");
}

bool CSpellData::Parse(std::u16string text) {
    Clear();
    const spelltable::HeaderMatch header = spelltable::MatchHeader(text);
    io::WideScanner scanner(std::move(text));
    scanner.Skip(header.end);

    std::u16string nameText, power, defense, about;
    bool rowsWhole = true;
    for (int id = SPELL_ROW_FIRST; id <= SPELL_ROW_LAST; ++id) {
        // Fresh buffers per row: a row that ends early must not inherit the texts of the row before.
        nameText.clear();
        power.clear();
        defense.clear();
        about.clear();
        const int read = scanner.Scan(
            spelltable::kRowFormat, io::Into(nameText, SPELL_NAME_CHARS), &mpCost[id], &range[id], &attribute[id],
            io::Into(power, SPELL_COEFFICIENT_CHARS), io::Into(defense, SPELL_COEFFICIENT_CHARS), &damageRatio[id],
            &hitBonus[id], &actionValue[id], &spellCt[id], &castTurnMultiple[id], &castTurnMin[id], &turnCost[id],
            &tpCost[id], &damageRateMin[id], &damageRateMax[id], io::Into(about, SPELL_NAME_CHARS));
        if (read == io::WideScanner::kEof) break; // every later row would read nothing as well
        // A field that does not read (a bare sign, an empty text) leaves the rest of the line to the next row; a
        // row cut off by the end of the file is a short table, not a malformed one.
        if (read != spelltable::kRowFields && !scanner.AtEnd()) rowsWhole = false;
        name.Set(id, nameText);
        powerText.Set(id, power);
        defenseText.Set(id, defense);
        description.Set(id, about);
    }
    return header.matched && rowsWhole;
}
