// The item and equipment tables, the inventory and the item panels.
#pragma once

class CGameSystem;
class CParty;
class CTown;

class CItemData {
public:
    explicit CItemData(CGameSystem* system);
    CItemData(const CItemData&) = delete;
    CItemData& operator=(const CItemData&) = delete;

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
};
