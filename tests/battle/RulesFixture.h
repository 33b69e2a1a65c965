// A battle with the party's character records, for the buff, resource, damage-application and effect rules:
// members that learn skills, enemies, buff presets, a current spell and the popups shown.
#pragma once

#include "tests/battle/BattleFixture.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "spells/CSpell.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace rulestest {

class RulesTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        system = world.system.get();
        party = world.party.get();
        party->CreateCharacters();
        battle->actorSlot = -1;
    }

    // A party member: character `characterId` in `slot` (distinct characters keep their skills apart).
    CUnit* Member(int slot, int characterId, int64_t hp = 1000, int64_t maxHp = 1000) {
        CUnit* unit = Put(slot, characterId);
        unit->hp = hp;
        unit->stats[STAT_MAX_HP] = maxHp;
        unit->stats[STAT_MAX_MP] = 100;
        unit->stats[STAT_MAX_TP] = 10;
        return unit;
    }
    CUnit* Enemy(int slot, int64_t hp = 1000) {
        CUnit* unit = Put(slot, 101);
        unit->hp = hp;
        unit->stats[STAT_MAX_HP] = 1000;
        return unit;
    }
    void Learn(int characterId, std::initializer_list<int> skills) {
        for (int skill : skills)
            party->characters[characterId]->AddLearnedSkill(skill);
    }
    void Unlearn(int characterId) {
        for (int& skill : party->characters[characterId]->learnedSkills)
            skill = 0;
    }
    UnitBuff& Buff(int slot, int buffId) { return battle->units[slot]->buffs[buffId]; }
    void SetBuff(int slot, int buffId, int64_t value, int64_t turns = 0) {
        Buff(slot, buffId).value = value;
        Buff(slot, buffId).turns = turns;
    }
    // A plain spell as the current action.
    CSpell& Spell(int spellId) {
        battle->currentSpell = std::make_unique<CSpell>();
        battle->currentSpell->spellId = spellId;
        return *battle->currentSpell;
    }
    // Texts of the live popups, in record order.
    std::vector<std::u16string> Popups() const {
        std::vector<std::u16string> texts;
        for (const PopupText& popup : system->popupTexts)
            if (popup.timer >= 1) texts.emplace_back(popup.text);
        return texts;
    }
    // Names the rules show: skill s is "S<s>", buff b is "B<b>", Battle.tsv lines 96..99 are "L96".."L99".
    void NameThings(std::initializer_list<int> skills, std::initializer_list<int> buffs) {
        for (int s : skills)
            world.skillData->names.Set(s, u"S" + Digits(s));
        for (int b : buffs)
            battle->texts.Set(BATTLE_TEXT_BUFF_NAME + b, u"B" + Digits(b));
        for (int line = 96; line <= 99; ++line)
            battle->texts.Set(line, u"L" + Digits(line));
    }
    static std::u16string Digits(int v) {
        std::u16string text;
        for (char c : std::to_string(v))
            text.push_back(static_cast<char16_t>(c));
        return text;
    }
    // Occupies every popup record, so that popups draw no random numbers.
    void FillPopups() {
        for (PopupText& popup : system->popupTexts)
            popup.timer = 1;
    }

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
};

} // namespace rulestest
