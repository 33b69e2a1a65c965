// Battle units: the base class of every combatant and the party members' units built from character records.
#pragma once

#include "party/CCharacter.h"

#include <cstdint>
#include <string>

class CGameSystem;
class CParty;
class CBattle;

constexpr int UNIT_CLASS_NORMAL = 0;
constexpr int UNIT_CLASS_ELITE = 1;
constexpr int UNIT_CLASS_BOSS = 2;

constexpr int SPELL_ATTACK = 10;
constexpr int SPELL_MAGIC_ATTACK = 11;

constexpr int BUFF_COUNT = 1000;

struct UnitBuff {
    int64_t value = 0; // 0 inactive
    int64_t turns = 0;
    int64_t aux = 0;
};

struct UnitDrop {
    int itemId = 0; // 0 none
    int rate = 0;   // chance in 1/10,000 at a drop bonus of 100 %
};

struct CooldownEntry {
    int spellId = 0; // 0 free
    int turns = 0;
};

class CUnit {
public:
    CUnit();
    // Virtual: the battle deletes units through CUnit pointers.
    virtual ~CUnit();
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    // Queues the unit's action (enemies); party members act through the command screen.
    virtual void DecideAction() {}

    // A target slot by TargetPattern, -1 when no slot can be drawn.
    int PickTarget(int pattern);
    void LoadEnemyImages(int folder);
    int GetBasicAttack() const;

    void SetBaseStats(int level, int maxHp, int atk, int mag, int def, int mnd, int spd, int acc, int eva, int exp,
                      int money);
    void SetElementResists(int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int neutral);
    void SetAilmentResists(int a1, int a2, int a3, int a4, int a5, int a6, int a7);
    void SetDebuffResists(int atk, int mag, int def, int mnd, int spd, int acc, int eva);
    void SetDrops(int item1, int rate1, int item2, int rate2, int item3, int rate3, int item4, int rate4, int item5,
                  int rate5, int item6, int rate6);

    // ---- Fields, in declaration order
    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CBattle* battle = nullptr;
    int unitId = 0;
    int slot = 0;
    int unitClass = UNIT_CLASS_NORMAL;
    int level = 1;
    const std::u16string* fullName = nullptr;
    const std::u16string* name = nullptr;
    int64_t hp = 0, mp = 0, tp = 0;
    int hpRegen = 0;
    int mpRegen = 0;
    int64_t stats[STAT_COUNT] = {};
    int turnCount = 0;
    int tags[14] = {};
    int64_t expReward = 0;
    int64_t moneyReward = 0;
    UnitDrop drops[6] = {};
    CooldownEntry cooldowns[100] = {};
    int animCounter = 0;
    int breathAnim = 0;
    int bobAnim = 0;
    int swayAnim = 0;
    int shadowAlpha = 128;
    double shadowScale = 1.0;
    int glowBlend = 0;
    int glowAlphaRange = 0;
    int glowColor[3] = {};
    double glowScale = 0.0;
    int64_t aiCounters[100] = {};
    UnitBuff buffs[BUFF_COUNT] = {};
    int standS = 0;
    int standL = 0;
    int trapez = 0;
    int sprite = 0;
    double silhouetteAlpha = 0.0;
};

// A party member's unit, built from the character's record; the portraits are borrowed from the record.
class CFriend : public CUnit {
public:
    CFriend(CCharacter* record, CBattle* battle, int slot);
};
