// The party: most of the persistent game state (character records, formation, money, counters, achievements).
#pragma once

class CGameSystem;
class CTown;
class CMenu;
class CBattle;
class CEventManager;
class CItemData;
class CSkillData;

class CParty {
public:
    explicit CParty(CGameSystem* system);
    CParty(const CParty&) = delete;
    CParty& operator=(const CParty&) = delete;

    // Builds the 100 character records once every object exists and is linked.
    void CreateCharacters();
    // Highest id of a joined character (0 when none).
    int GetHighestJoinedId() const;

    CGameSystem* system = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;
};
