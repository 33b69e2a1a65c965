// The spell-table reader on arbitrary bytes (UTF-16LE content of Spell.tsv), and every spell's decoding of the row
// it loads: texts stay within their limits and every decoded flag and number is what the row allows.
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/io/Scanner.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CSpellData* table = new CSpellData(nullptr);
    table->Parse(io::DecodeUtf16le(std::vector<uint8_t>(data, data + size)));

    for (int id = -1; id <= SPELL_ID_COUNT; ++id) {
        if (table->name[id].size() > SPELL_NAME_CHARS || table->description[id].size() > SPELL_NAME_CHARS ||
            table->powerText[id].size() > SPELL_COEFFICIENT_CHARS ||
            table->defenseText[id].size() > SPELL_COEFFICIENT_CHARS)
            std::abort();
        if (!CSpellData::HasRow(id) && !table->name[id].empty()) std::abort();

        CSpell spell;
        spell.spellData = table;
        spell.spellId = id;
        spell.LoadData();
        int flags = 0;
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k) {
            if (spell.elementFlags[k] != 0 && spell.elementFlags[k] != 1) std::abort();
            flags += spell.elementFlags[k];
        }
        if (spell.noElement != 0 && spell.noElement != 1) std::abort();
        if (spell.noElement == 1 && flags != 0) std::abort();
        if (!CSpellData::HasRow(id) && (spell.actionValue != 5000 || spell.name != nullptr)) std::abort();
        if (CSpellData::HasRow(id) && spell.actionValue != table->actionValue[id]) std::abort();
    }
    return 0;
}
