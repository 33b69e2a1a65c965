// A battle with character records but no learned skills or special effects, and shorthands to place units, teach
// skills, set buffs and ask effective stats.
#pragma once

#include "tests/battle/BattleFixture.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "spells/CSpell.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace statstest {

struct Placed {
    int slot;
    int unitId;
};
struct BuffValue {
    int slot;
    int buffId;
    int64_t value;
};
struct Learned {
    int characterId;
    int skillId;
};
// Units (all with the same battle stats), their buffs and the skills their characters have learned.
struct Scene {
    std::vector<Placed> units;
    std::vector<BuffValue> buffs;
    std::vector<Learned> skills;
};
// GetStat's three switches.
struct Switches {
    int buffs;
    int ailments;
    int skills;
};
constexpr Switches kAll{1, 1, 1};

class StatsTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        party = world.party.get();
        party->CreateCharacters();
        Reset();
    }

    // Empty slots and records with nothing learned and no equipment totals, so each case states what it needs.
    void Reset() {
        Clear();
        battle->currentSpell.reset();
        for (auto& record : party->characters) {
            if (!record) continue;
            std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
            std::fill(std::begin(record->specialEffects), std::end(record->specialEffects), 0);
        }
    }
    void Build(const Scene& scene, int64_t battleStats) {
        Reset();
        for (const Placed& p : scene.units)
            Unit(p.slot, p.unitId, battleStats);
        for (const BuffValue& b : scene.buffs)
            Buff(b.slot, b.buffId, b.value);
        for (const Learned& l : scene.skills)
            party->characters[l.characterId]->AddLearnedSkill(l.skillId);
    }

    // A unit at full HP and MP 100 whose seven battle stats (ATK..EVA) all start at `battleStats`.
    CUnit* Unit(int slot, int unitId, int64_t battleStats = 100) {
        CUnit* unit = Put(slot, unitId);
        unit->stats[STAT_MAX_HP] = unit->hp = 100;
        unit->stats[STAT_MAX_MP] = unit->mp = 100;
        for (int s = STAT_ATK; s <= STAT_EVA; ++s)
            unit->stats[s] = battleStats;
        return unit;
    }
    void Learn(int characterId, std::initializer_list<int> skills) {
        for (int skill : skills)
            party->characters[characterId]->AddLearnedSkill(skill);
    }
    void Buff(int slot, int buffId, int64_t value) { battle->units[slot]->buffs[buffId].value = value; }
    int64_t Stat(int slot, int statId, Switches on) const {
        return battle->GetStat(slot, statId, on.buffs, on.ailments, on.skills);
    }

    CParty* party = nullptr;
};

} // namespace statstest
