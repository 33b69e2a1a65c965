// A battle in the wait state for the turn-order, turn-start, damage-over-time, reward and write-back rules: records
// with nothing learned, units of a given speed, an enemy that records its decisions, the queue and the popups.
#pragma once

#include "tests/battle/RulesFixture.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace turnstest {

// An enemy whose decisions are counted; it queues queueSpell (when not 0) at slot 0.
class DecidingEnemy : public CUnit {
public:
    void DecideAction() override {
        ++decisions;
        if (queueSpell != 0) battle->QueueAction(queueSpell, slot, 0, 1);
    }
    int decisions = 0;
    int queueSpell = 0;
};

class TurnsTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Clear();
        for (auto& record : party->characters) {
            if (!record) continue;
            std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
            std::fill(std::begin(record->specialEffects), std::end(record->specialEffects), 0);
        }
        // A unit of SPD 100 gains 100 per tick.
        battle->speedFactor = 100.0;
        std::fill(std::begin(battle->gauges), std::end(battle->gauges), GAUGE_START);
        battle->state = BATTLE_WAIT;
    }

    // Party member `characterId` in a slot with 1000 HP and the given SPD.
    CUnit* Front(int slot, int characterId, int64_t spd = 100) {
        CUnit* unit = Member(slot, characterId);
        unit->stats[STAT_SPD] = spd;
        return unit;
    }
    CUnit* Foe(int slot, int64_t spd = 100, int unitId = 101) {
        CUnit* unit = Enemy(slot);
        unit->unitId = unitId;
        unit->stats[STAT_SPD] = spd;
        return unit;
    }
    DecidingEnemy* Decider(int slot, int queueSpell) {
        auto unit = std::make_unique<DecidingEnemy>();
        DecidingEnemy* raw = unit.get();
        raw->battle = battle;
        raw->slot = slot;
        raw->unitId = 101;
        raw->hp = raw->stats[STAT_MAX_HP] = 1000;
        raw->stats[STAT_SPD] = 100;
        raw->queueSpell = queueSpell;
        battle->units[slot] = std::move(unit);
        return raw;
    }

    void LearnAll(int characterId, const std::vector<int>& skills) {
        for (int skill : skills)
            party->characters[characterId]->AddLearnedSkill(skill);
    }

    std::vector<BattleAction> Queue() const {
        std::vector<BattleAction> queued;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) queued.push_back(a);
        return queued;
    }
    static std::vector<int> SpellIds(const std::vector<BattleAction>& actions) {
        std::vector<int> ids;
        for (const BattleAction& a : actions)
            ids.push_back(a.spellId);
        return ids;
    }

    // The live popup with this text, or null.
    const PopupText* FindPopup(const std::u16string& text) const {
        for (const PopupText& popup : system->popupTexts)
            if (popup.timer >= 1 && text == popup.text) return &popup;
        return nullptr;
    }
    static std::vector<int> Colour(const PopupText* popup) {
        if (!popup) return {};
        return {popup->red, popup->green, popup->blue};
    }
};

} // namespace turnstest
