// The driver's autoplay choosing from the spell list: a spell that raises ATK and MAG is worth the damage the raise
// adds to the front row's strikes, and a spell that reaches one unit raises the actor alone.
#include "tests/battle/RulesFixture.h"

#include "spells/CSpellData.h"
#include "system/GameConstants.h"
#include "tools/headless/Autoplay.h"
#include "tools/headless/InputScript.h"

#include <climits>
#include <cstdint>
#include <string>

namespace {

// Its class raises ATK and MAG by 20 every time; its table row here has no powers (no damage of its own).
constexpr int kRaiseSpell = 326;
// A list entry with no row and no effects, after it: worth nothing, so taken only when the raise is worth nothing too.
constexpr int kFiller = 1;
constexpr int kPlainAttack = 11;

struct RangeCase {
    int range;
    bool countsOthers; // whether the raise of the member beside the actor adds to the spell's worth
};

class AutoplaySpellChoiceTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Clear();
        for (int id = 1; id <= 2; ++id)
            Unlearn(id);
        // Only the plain attack strikes: ATK 100 against no guard, at the full ratio.
        world.spellData->powerText.Set(kPlainAttack, u"1,100,000,000,000,000");
        world.spellData->damageRatio[kPlainAttack] = 100;
        // By default the actor hardly strikes, so a raise of its own adds nothing; the member beside it strikes hard.
        Member(0, 1)->stats[STAT_ATK] = 0;
        Member(1, 2)->stats[STAT_ATK] = 1000;
        // Too many HP to fall before the raise pays.
        Enemy(SLOT_ENEMY_FIRST, 100000);
        system->scene = SCENE_BATTLE;
        battle->state = BATTLE_COMMAND;
        battle->commandMode = COMMAND_SPELL_LIST;
        battle->actorSlot = 0;
        battle->actorUnitId = 1;
        battle->spellList[0] = {kRaiseSpell, 0, USABILITY_USABLE};
        battle->spellList[1] = {kFiller, 0, USABILITY_USABLE};
        battle->spellListLast = 1;
        battle->listCursor = 1;
    }
    // The key the autoplay presses on the list as it stands.
    int Pressed() {
        headless::Autoplay autoplay;
        uint8_t keys[256] = {};
        autoplay.Decide(world, keys);
        for (int code = 0; code < 256; ++code)
            if (keys[code] != 0) return code;
        return -1;
    }
};

TEST_F(AutoplaySpellChoiceTest, OneUnitRaiseCountsOnlyTheActor) {
    const int up = headless::InputScript::KeyCode("up"), ok = headless::InputScript::KeyCode("ok");
    const RangeCase cases[] = {
        // One foe, one ally, the actor itself.
        {0, false},
        {100, false},
        {200, false},
        // A row of foes, all foes, the party's front row.
        {10, true},
        {12, true},
        {30, true},
        {110, true},
        {130, true},
        // Spans on either side, everyone.
        {20, true},
        {120, true},
        {222, true},
        {300, true},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range);
        world.spellData->range[kRaiseSpell] = c.range;
        // Worth something: the cursor goes up to it; worth nothing: the entry under the cursor is taken.
        EXPECT_EQ(Pressed(), c.countsOthers ? up : ok);
    }
}

TEST_F(AutoplaySpellChoiceTest, RaiseOfAStrikingActorCountsWhateverItReaches) {
    battle->units[0]->stats[STAT_ATK] = 1000;
    battle->units[1]->stats[STAT_ATK] = 0;
    const int up = headless::InputScript::KeyCode("up");
    // A one-ally raise too: the ally it lands on is counted as the actor.
    for (const int range : {0, 100, 200, 10, 130, 300}) {
        SCOPED_TRACE(testing::Message() << "range " << range);
        world.spellData->range[kRaiseSpell] = range;
        EXPECT_EQ(Pressed(), up);
    }
}

TEST_F(AutoplaySpellChoiceTest, RaiseOfStrikesAtTheStatCapCountsAsTheMostItCanAdd) {
    // ATK at the stat cap just meets the enemy's DEF, so only the raise gets through, and at the highest ratio by far:
    // the damage it adds over the rounds is out of the int64 range.
    constexpr int64_t kStatCap = 9'999'999'999'999'999;
    world.spellData->defenseText.Set(kPlainAttack, u"1,100,000");
    world.spellData->damageRatio[kPlainAttack] = INT_MAX;
    battle->units[1]->stats[STAT_ATK] = kStatCap;
    battle->units[SLOT_ENEMY_FIRST]->stats[STAT_DEF] = kStatCap;
    world.spellData->range[kRaiseSpell] = 300;
    EXPECT_EQ(Pressed(), headless::InputScript::KeyCode("up"));
}

} // namespace
