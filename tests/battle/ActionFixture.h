// A battle for the rules of one action (targets, hit roll, damage, after-action, follow-up): members whose character
// records start with nothing learned, enemies with neutral resistances, a plain current spell and a look at the
// numbers a seed gives.
#pragma once

#include "tests/battle/BattleFixture.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "spells/CSpell.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace actiontest {

class ActionTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        party = world.party.get();
        party->CreateCharacters();
        for (auto& record : party->characters) {
            if (!record) continue;
            std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
            std::fill(std::begin(record->specialEffects), std::end(record->specialEffects), 0);
        }
        Clear();
    }

    // A unit with 1000 HP, neutral (100) resistances and the given battle stats (ATK..EVA all `stats`).
    CUnit* Unit(int slot, int unitId, int64_t stats = 100) {
        CUnit* unit = Put(slot, unitId);
        unit->stats[STAT_MAX_HP] = unit->hp = 1000;
        unit->stats[STAT_MAX_MP] = 100;
        for (int s = STAT_ATK; s <= STAT_EVA; ++s)
            unit->stats[s] = stats;
        for (int s = STAT_ELEMENT_RESIST_FIRST; s <= STAT_NEUTRAL_RESIST; ++s)
            unit->stats[s] = 100;
        return unit;
    }
    // Party member `characterId` in a slot; its record holds its skills.
    CUnit* Member(int slot, int characterId, int64_t stats = 100) { return Unit(slot, characterId, stats); }
    CUnit* Enemy(int slot, int64_t stats = 100, int unitId = 101) { return Unit(slot, unitId, stats); }

    void Learn(int characterId, std::initializer_list<int> skills) {
        for (int skill : skills)
            party->characters[characterId]->AddLearnedSkill(skill);
    }
    void Unlearn(int characterId) {
        for (int& skill : party->characters[characterId]->learnedSkills)
            skill = 0;
    }
    UnitBuff& Buff(int slot, int buffId) { return battle->units[slot]->buffs[buffId]; }

    // A plain spell as the current action: neutral element, rates fixed at 100 unless a test widens them.
    CSpell& Spell(int spellId = 10) {
        battle->currentSpell = std::make_unique<CSpell>();
        CSpell& spell = *battle->currentSpell;
        spell.spellId = spellId;
        spell.noElement = 1;
        spell.damageRatio = 100;
        spell.damageRateMin = spell.damageRateMax = 100;
        return spell;
    }
    void Act(int actor, int target) {
        battle->actorSlot = actor;
        battle->targetSlot = target;
        battle->actorUnitId = battle->units[actor] ? battle->units[actor]->unitId : 0;
    }
    // Only these slots marked as hit.
    void Hit(std::initializer_list<int> slots) {
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        for (int s : slots)
            battle->targetFlags[s] = 100;
    }
    // "S" and the skill's number: the name a test gives a skill, so that a popup shows which skill it names.
    static std::u16string SkillLabel(int skillId) {
        std::u16string label = u"S";
        for (char c : std::to_string(skillId))
            label.push_back(static_cast<char16_t>(c));
        return label;
    }
    // The queued actions, in order.
    std::vector<BattleAction> Queue() const {
        std::vector<BattleAction> queued;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) queued.push_back(a);
        return queued;
    }

    CParty* party = nullptr;
};

} // namespace actiontest
