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

// The rows an enemy class sets its numbers from, in the order of the stat numbering and of the enemy tables (ATK,
// DEF, MAG, MND), each field by name: designated initialisers must follow the declaration order, so a row written
// in another order does not compile, and the fields have no defaults, so gcc rejects a row with a column left out.
//   SetBaseStats({.level = 1, .maxHp = 48, .atk = 70, .def = 52, .mag = 7, .mnd = 52, .spd = 44, .acc = 92,
//                 .eva = 0, .exp = 1, .money = 2});
struct EnemyStatsRow {
    int level;
    int maxHp; // also the current HP
    int atk;
    int def;
    int mag;
    int mnd;
    int spd;
    int acc;
    int eva;
    int exp;
    int money;
};

// Resistances in percent: elements 1..8 and spells without element (100 neutral, higher resists), ailments 10..16,
// and the lowering of ATK, DEF, MAG, MND, SPD, ACC, EVA (buffs 40..46). Stats 10..32 in order.
struct EnemyResistRow {
    int e1, e2, e3, e4, e5, e6, e7, e8;
    int none;
    int a10, a11, a12, a13, a14, a15, a16;
    int lowerAtk, lowerDef, lowerMag, lowerMnd, lowerSpd, lowerAcc, lowerEva;
};

// Up to six drops {item id, rate} in entry order; entries left out are empty.
struct EnemyDropRow {
    UnitDrop entries[6] = {};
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

    // The enemy setters: level, max and current HP, stats 3..9 and rewards; stats 10..32; the six drops.
    void SetBaseStats(const EnemyStatsRow& row);
    void SetResists(const EnemyResistRow& row);
    void SetDrops(const EnemyDropRow& row);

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
