// The spell table read from Spell.tsv: per spell id its name, costs, range, elements, coefficients and timing.
#pragma once

#include "system/TextTable.h"

#include <string_view>

class CGameSystem;
class CBattle;

constexpr int SPELL_ID_COUNT = 2000;
// Ids with a row of the table; 0 and 1 have none.
constexpr int SPELL_ROW_FIRST = 2;
constexpr int SPELL_ROW_LAST = 1999;

// Text limits of the table's fields (characters, terminator excluded).
constexpr int SPELL_NAME_CHARS = 999;
constexpr int SPELL_COEFFICIENT_CHARS = 31;

class CSpellData {
public:
    // Reads Spell.tsv in the game system's language (null: no file, an empty table).
    explicit CSpellData(CGameSystem* system);
    CSpellData(const CSpellData&) = delete;
    CSpellData& operator=(const CSpellData&) = delete;

    // Reads the table from a file (a missing file leaves every text empty and every number 0).
    void Load(std::string_view path);
    // Reads the table from the file's decoded UTF-16 text (tests and fuzzing). The header's sixteen titles are
    // matched as the stream reader matches them: a title that differs stops the header where it differs, and the
    // rows are then read from that point on. A row that ends early leaves its remaining fields empty or 0; rows
    // past the end of the text stay empty. False when the header did not hold all its titles, or when a row before
    // the end of the text did not hold all seventeen fields (the rows after it are then read out of step).
    bool Parse(std::u16string text);

    static constexpr bool HasRow(int id) { return id >= SPELL_ROW_FIRST && id <= SPELL_ROW_LAST; }
    // The file of a language: English for 1, Japanese for any other value.
    static const char* PathFor(int language);

    CGameSystem* system = nullptr;
    CBattle* battle = nullptr;
    // By spell id; an id without a row reads as an empty text.
    TextTable name;
    TextTable description;
    int mpCost[SPELL_ID_COUNT] = {};
    int tpCost[SPELL_ID_COUNT] = {};
    int range[SPELL_ID_COUNT] = {};
    int attribute[SPELL_ID_COUNT] = {};
    TextTable powerText;
    TextTable defenseText;
    int damageRatio[SPELL_ID_COUNT] = {};
    int hitBonus[SPELL_ID_COUNT] = {};
    int actionValue[SPELL_ID_COUNT] = {};
    int spellCt[SPELL_ID_COUNT] = {};
    int castTurnMultiple[SPELL_ID_COUNT] = {};
    int castTurnMin[SPELL_ID_COUNT] = {};
    int turnCost[SPELL_ID_COUNT] = {};
    int damageRateMin[SPELL_ID_COUNT] = {};
    int damageRateMax[SPELL_ID_COUNT] = {};

private:
    void Clear();
};
