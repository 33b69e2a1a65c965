// The spell table read from Spell.tsv: per spell id its name, costs, range, elements, coefficients and timing.
#pragma once

class CGameSystem;
class CBattle;

class CSpellData {
public:
    explicit CSpellData(CGameSystem* system);
    CSpellData(const CSpellData&) = delete;
    CSpellData& operator=(const CSpellData&) = delete;

    CGameSystem* system = nullptr;
    CBattle* battle = nullptr;
};
