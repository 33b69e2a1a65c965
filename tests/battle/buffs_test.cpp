// The buff table operations: AddBuff's rule per buff group, its follow-ups, RemoveBuffs, and the defend command's
// guard and release of buff 445.
#include "tests/battle/RulesFixture.h"

#include "spells/CSpellData.h"

#include <algorithm>

namespace {

// Each test builds a small board, calls AddBuff, RemoveBuffs or the defend command's impact, and
// reads back a buff's value, its turns and the running record in appliedBuffs. Skills belong to
// the characters and outlive Clear, so loops that vary them must also unlearn. Random outcomes are
// foretold: Peek returns the rolls a seed will give and leaves the generator ready to repeat them,
// so nothing that draws may stand between Peek and the tested call. Popups pile up during a test,
// which is why some checks compare against an earlier count.
class BuffRules : public rulestest::RulesTest {};

// A buff placed directly on the unit before the call, so neither caps nor follow-ups of AddBuff
// act on it.
struct Preset {
    int id;
    int64_t value, turns;
};

// One AddBuff call with its starting state and outcome. The inputs run down to record, and the
// last three fields are what must be found afterwards.
struct AddCase {
    const char* what;
    std::vector<int> skills; // learned by the receiving unit
    std::vector<Preset> presets;
    int id;
    int64_t amount;
    int turns, record;
    // The applied amount is neither always the request nor the real change: 50 raised by 80 stops
    // at 100, a change of 50, yet 80 is recorded as the smaller of 80 and 100.
    int64_t value, turnsAfter, applied;
};

TEST_F(BuffRules, AddBuffRuleOfEachGroup) {
    // In the signed group opposite signs add up while equal signs do not: -20 met by 30 gives 10
    // with the new turns, but 20 met by 10 stays 20. A negative that stays negative, such as -30
    // raised by 10, becomes -20 and keeps its old 4 turns. Some rows pass record 0 and still
    // expect an entry, because the cure and the weak-point mark write one regardless.
    const AddCase cases[] = {
        {"percent raise stops at 100, records the smaller", {}, {{41, 50, 0}}, 41, 80, 0, 1, 100, 0, 80},
        {"percent lowering stops at -50", {}, {{41, 100, 0}}, 41, -200, 0, 1, -50, 0, -200},
        {"percent turns untouched", {}, {{44, 10, 3}}, 44, 5, 9, 1, 15, 3, 5},
        {"second family clamps at 255", {}, {}, 55, 300, 0, 0, 255, 0, 0},
        {"second family floor, records the larger", {}, {}, 52, -150, 0, 1, -99, 0, -99},
        {"cure recorded even without record", {}, {{12, 500, 3}}, 12, -1, 0, 0, 0, 3, -1},
        {"weak-point mark", {}, {}, 17, 5, 3, 0, 1, 0, 1},
        {"signed: negative met by a raise", {}, {{89, -20, 2}}, 89, 30, 3, 0, 10, 3, 0},
        {"signed: cancelled to 0 ends it", {}, {{89, 10, 3}}, 89, -10, 1, 0, 0, 0, 0},
        {"signed: both positive keep the larger", {}, {{90, 20, 1}}, 90, 10, 4, 1, 20, 4, 20},
        {"signed: both negative keep the smaller", {}, {{89, -30, 1}}, 89, -20, 2, 1, -30, 2, -20},
        {"signed: turned negative takes the turns", {}, {{86, 10, 5}}, 86, -25, 2, 1, -15, 2, -15},
        {"signed: still negative keeps its turns", {}, {{85, -30, 4}}, 85, 10, 1, 1, -20, 4, 10},
        {"signed: amount 0 changes nothing", {}, {{88, 5, 2}}, 88, 0, 9, 1, 5, 2, 0},
        {"counter capped, turns ignored", {}, {}, 300, 15, 5, 1, 10, 0, 15},
        {"counter 130..157 floor -100", {}, {}, 140, -250, 0, 0, -100, 0, 0},
        {"counter 455 kept below 0", {}, {}, 455, -40, 0, 1, -40, 0, -40},
        {"counter at 0 or below cleared", {}, {{300, 3, 4}}, 300, -5, 0, 1, 0, 0, -5},
        {"counter cap raised by two skills", {2830, 2831}, {}, 344, 100, 0, 0, 38, 0, 0},
        {"counter cap replaced by a skill", {2419}, {}, 309, 100, 0, 0, 7, 0, 0},
        {"counter cap 347 with both skills", {2853, 2923}, {}, 347, 100, 0, 0, 13, 0, 0},
        {"counter 331 with one skill", {2717}, {}, 331, 500, 0, 0, 133, 0, 0},
        {"counter 326 raised by 2562 once", {2560, 2562}, {}, 326, 9, 0, 0, 4, 0, 0},
        {"counter 331 with both skills", {2717, 2718}, {}, 331, 500, 0, 0, 166, 0, 0},
        {"counter 344 with its first skill", {2830}, {}, 344, 100, 0, 0, 23, 0, 0},
        {"counter 347 with its first skill", {2853}, {}, 347, 100, 0, 0, 10, 0, 0},
        {"counter 353 cap raised", {2958}, {}, 353, 500, 0, 0, 150, 0, 0},
        {"counter 352 cap raised", {2957}, {}, 352, 500, 0, 0, 100, 0, 0},
        {"counter 396 with its first skill", {3766}, {}, 396, 100, 0, 0, 7, 0, 0},
        {"counter 396 with both skills", {3766, 3767}, {}, 396, 100, 0, 0, 10, 0, 0},
        {"counter 364 cap raised", {3223}, {}, 364, 100, 0, 0, 5, 0, 0},
        {"counter 459 cap raised", {4464}, {}, 459, 100, 0, 0, 5, 0, 0},
        {"counter 361 cap raised", {3168}, {}, 361, 100, 0, 0, 2, 0, 0},
        {"counter 377 cap raised", {3530}, {}, 377, 100, 0, 0, 2, 0, 0},
        {"counter 331 sealed by buff 332", {}, {{332, 1, 0}}, 331, 5, 0, 1, 0, 0, 0},
        {"mark capped at 1", {}, {}, 338, 3, 0, 1, 1, 0, 3},
        {"mark cap 2 with skill 2816", {2816}, {}, 342, 3, 0, 1, 2, 0, 3},
        {"mark 339 set, never recorded", {}, {}, 339, 7, 2, 1, 7, 0, 0},
        {"plain replace sets turns", {}, {{100, 4, 9}}, 100, 1, 2, 1, 1, 2, 1},
        {"ailment inflicted by AddBuff", {}, {}, 11, 300, 2, 1, 300, 2, 300},
        {"91 kept when already stronger", {}, {{91, 30, 5}}, 91, 20, 2, 1, 30, 5, 0},
        {"310..316 sealed by buff 320", {}, {{320, 1, 0}}, 312, 9, 3, 1, 0, 0, 0},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Without this the skills of the previous row would still be known, and a raised cap such
        // as 38 for counter 344 would leak into rows that expect the base cap.
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        Member(0, 1);
        for (const Preset& p : c.presets)
            SetBuff(0, p.id, p.value, p.turns);
        // Records of many buffs accumulate, and rows share ids (the first two both use 41), so the
        // cell starts at 0 to make the expected number this call's alone.
        battle->appliedBuffs[0][c.id] = 0;
        battle->AddBuff(0, c.id, c.amount, c.turns, c.record);
        EXPECT_EQ(Buff(0, c.id).value, c.value);
        EXPECT_EQ(Buff(0, c.id).turns, c.turnsAfter);
        EXPECT_EQ(battle->appliedBuffs[0][c.id], c.applied);
    }
}

// Every capped counter stops at its base cap whatever the turns, and records the amount asked; a lowering below 0 is
// kept only by 130..157 and 425, 426, 427 and 455, every other counter ends.
TEST_F(BuffRules, EveryCappedCounterStopsAtItsBaseCap) {
    struct CapRow {
        std::vector<int> ids;
        int64_t cap;
    };
    // Ids sharing a base cap share a row. These are the caps without any skill;
    // AddBuffRuleOfEachGroup covers how skills change them.
    const CapRow rows[] = {
        {{19}, 999999},
        {{130, 131, 143, 156, 157}, 9999},
        {{357, 358}, 150},
        {{80, 81, 305, 419, 420, 455, 331, 353}, 100},
        {{352}, 66},
        {{409}, 40},
        {{344, 168, 300, 301, 303, 323, 328, 330, 333, 334, 336, 354, 374, 376, 390, 408, 423, 424, 452}, 10},
        {{418}, 8},
        {{309, 347, 396, 308, 350, 372, 373, 398, 401, 402, 403, 425, 426, 427, 428, 445}, 5},
        {{162, 375}, 4},
        {{326, 327, 364, 458, 459, 365, 366, 367, 388, 389, 397}, 3},
        {{361, 377, 370}, 1},
    };
    // The -5 used below lies well above the -100 floor of 130..157, so a kept value comes back
    // exactly as asked.
    const std::vector<int> keepsBelowZero = {130, 131, 143, 156, 157, 425, 426, 427, 455};
    for (const CapRow& row : rows)
        for (int id : row.ids) {
            SCOPED_TRACE(id);
            Clear();
            Unlearn(1);
            Member(0, 1);
            battle->appliedBuffs[0][id] = 0;
            // The amount exceeds even the largest cap, 999999, so every row must clamp. The 7
            // turns are passed only to show that a counter ends up with 0 turns.
            battle->AddBuff(0, id, 1000000000, 7, 1);
            EXPECT_EQ(Buff(0, id).value, row.cap);
            EXPECT_EQ(Buff(0, id).turns, 0);
            EXPECT_EQ(battle->appliedBuffs[0][id], 1000000000);

            // The counter has to start from 0 again; otherwise -5 would merely reduce the capped
            // value, for example 9999 to 9994, and never cross zero.
            Clear();
            Member(0, 1);
            battle->AddBuff(0, id, -5, 7, 0);
            const bool keeps = std::count(keepsBelowZero.begin(), keepsBelowZero.end(), id) != 0;
            EXPECT_EQ(Buff(0, id).value, keeps ? -5 : 0);
            EXPECT_EQ(Buff(0, id).turns, 0);
        }
}

TEST_F(BuffRules, AddBuffRecordsAddUpExceptWhereTheRuleSets) {
    Member(0, 1);
    battle->AddBuff(0, 40, 10, 0, 1);
    battle->AddBuff(0, 40, 15, 0, 1);
    // Both raises stay under the limit of 100, so each is recorded in full: 10 + 15.
    EXPECT_EQ(battle->appliedBuffs[0][40], 25);
    battle->AddBuff(0, 100, 3, 0, 1);
    battle->AddBuff(0, 100, 2, 0, 1);
    EXPECT_EQ(battle->appliedBuffs[0][100], 2); // replaced, so set
    // The value itself is still replaced here; only the record stays as it was.
    battle->AddBuff(0, 100, 7, 0, 0);
    EXPECT_EQ(battle->appliedBuffs[0][100], 2); // no record
}

TEST_F(BuffRules, SharedCapPairsGiveWayToTheNewestAddition) {
    Member(0, 1);
    SetBuff(0, 326, 2);
    SetBuff(0, 327, 1);
    // 326 and 327 share a cap of 3. The addition makes 2 + 2 = 4, and the excess of 1 is taken
    // from 326, the one not being added to.
    battle->AddBuff(0, 327, 1, 0, 0);
    EXPECT_EQ(Buff(0, 327).value, 2);
    EXPECT_EQ(Buff(0, 326).value, 1);

    Learn(1, {4464}); // cap 5 for 458 and 459
    SetBuff(0, 458, 4);
    // 4 + 3 = 7 is 2 over the shared cap of 5, so 458 drops from 4 to 2 while the new addition
    // stays whole.
    battle->AddBuff(0, 459, 3, 0, 0);
    EXPECT_EQ(Buff(0, 459).value, 3);
    EXPECT_EQ(Buff(0, 458).value, 2);
    battle->AddBuff(0, 459, 1, 0, 0); // 4 + 2 > 5
    EXPECT_EQ(Buff(0, 458).value, 1);
}

TEST_F(BuffRules, Counter409RunningOutQueuesTheReaction) {
    NameThings({}, {});
    world.spellData->name.Set(798, u"Riposte");
    Member(0, 1);
    Enemy(13);
    // The reaction is aimed at whoever is acting at that moment, so the actor has to be set before
    // the counter runs out.
    battle->actorSlot = 13;
    SetBuff(0, 409, 40);
    battle->AddBuff(0, 409, -40, 0, 0);
    EXPECT_EQ(Buff(0, 409).value, 0);
    // The holder of the counter becomes the actor of the queued spell, and the acting enemy in
    // slot 13 becomes its target.
    const BattleAction& queued = battle->actionQueue[0];
    EXPECT_EQ(queued.spellId, 798);
    EXPECT_EQ(queued.actorSlot, 0);
    EXPECT_EQ(queued.targetSlot, 13);
    EXPECT_EQ(queued.param, 1);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"Riposte L99"});

    // A counter still standing reacts to nothing.
    battle->AddBuff(0, 409, 5, 0, 0);
    // The first entry is still queued, so a second reaction would land at index 1; spell id 0
    // there means nothing was appended.
    EXPECT_EQ(battle->actionQueue[1].spellId, 0);
}

TEST_F(BuffRules, OneMarkAtATime) {
    Member(0, 1);
    SetBuff(0, 341, 5, 2);
    // Raising one mark ends another with both value and turns, so no turns are left behind on a
    // mark of value 0.
    battle->AddBuff(0, 338, 1, 0, 1);
    EXPECT_EQ(Buff(0, 338).value, 1);
    EXPECT_EQ(Buff(0, 341).value, 0);
    EXPECT_EQ(Buff(0, 341).turns, 0);
    // An amount of 0 sets 339 to 0 and clears nothing.
    battle->AddBuff(0, 339, 0, 0, 1);
    EXPECT_EQ(Buff(0, 339).value, 0);
    EXPECT_EQ(Buff(0, 338).value, 1);
    // A lowering clears nothing either.
    SetBuff(0, 340, 1);
    battle->AddBuff(0, 343, -1, 0, 1);
    EXPECT_EQ(Buff(0, 340).value, 1);
}

TEST_F(BuffRules, AddBuffIgnoresEmptySlotsAndIdsOutsideTheTable) {
    // These skills answer gains from buff 425 up, so a call wrongly let through would also leave
    // traces in other buffs.
    Learn(1, {4153, 4157, 4161});
    Member(0, 1);
    for (int slot : {5, -1, 17})
        battle->AddBuff(slot, 427, 1, 0, 1);
    battle->AddBuff(0, -1, 5, 0, 1);
    battle->AddBuff(0, BUFF_COUNT, 5, 0, 1);
    // The whole table is scanned rather than the requested ids, because a bad index could change
    // an unrelated entry.
    for (int id = 0; id < BUFF_COUNT; ++id)
        ASSERT_EQ(Buff(0, id).value, 0) << id;
    for (const auto& row : battle->appliedBuffs)
        for (int64_t v : row)
            ASSERT_EQ(v, 0);
}

TEST_F(BuffRules, LoweringOfBuff427IsRefusedByChanceInASmallParty) {
    NameThings({4162}, {});
    Learn(1, {4162});
    bool refused = false, lowered = false;
    // The loop needs enough seeds to reach both outcomes; the check after it fails if either
    // branch was never taken.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Clear();
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
        SetBuff(0, 427, 3);
        // The roll is read after the board is set up, so it is the one the refusal check inside
        // AddBuff will use.
        const int roll = Peek(seed, {99})[0];
        battle->AddBuff(0, 427, -1, 0, 1);
        // A party of 4: (12 - 4) x 6 = 48 %.
        EXPECT_EQ(Buff(0, 427).value, roll < 48 ? 3 : 2) << seed;
        // A refused lowering leaves no record either, so the record shows what happened and not
        // what was asked.
        EXPECT_EQ(battle->appliedBuffs[0][427], roll < 48 ? 0 : -1) << seed;
        battle->appliedBuffs[0][427] = 0;
        (roll < 48 ? refused : lowered) = true;
    }
    EXPECT_TRUE(refused && lowered);
    const std::vector<std::u16string> shown = Popups();
    EXPECT_NE(std::count(shown.begin(), shown.end(), u"S4162 L99"), 0);

    // A full party of twelve never refuses (and draws nothing).
    Clear();
    for (int slot = 0; slot < 12; ++slot)
        Member(slot, slot + 1);
    SetBuff(0, 427, 3);
    // At twelve members the chance is (12 - 12) x 6 = 0 %. The next number is foretold so that the
    // last check fails if AddBuff used up a draw even without any chance of refusing.
    const int next = Peek(5, {1000})[0];
    battle->AddBuff(0, 427, -1, 0, 1);
    EXPECT_EQ(Buff(0, 427).value, 2);
    EXPECT_EQ(plat::Rand(1000), next);
}

TEST_F(BuffRules, PercentRaisesAreSharedWithTheLinkedPartner) {
    // The skill is learned by character 5, who is not one of the pair, and the sharing still takes
    // place.
    Learn(5, {4232});
    Member(0, 5);
    Member(1, 2);
    Member(2, 43);
    // Buff 434 marks its holder as the partner of character 43, who stands in slot 2.
    SetBuff(1, 434, 1);
    // The partner receives a third of the amount: 30 / 3 = 10. It gets its own record entry as
    // well.
    battle->AddBuff(1, 41, 30, 0, 1);
    EXPECT_EQ(Buff(1, 41).value, 30);
    EXPECT_EQ(Buff(2, 41).value, 10);
    EXPECT_EQ(battle->appliedBuffs[2][41], 10);
    // From character 43's side, clamped on the partner, recorded as the smaller.
    SetBuff(1, 42, 95);
    // 20 / 3 is cut to 6, and 95 + 6 = 101 is clamped to 100, while the record keeps the 6.
    battle->AddBuff(2, 42, 20, 0, 1);
    EXPECT_EQ(Buff(1, 42).value, 100);
    EXPECT_EQ(battle->appliedBuffs[1][42], 6);
    // Below 3 nothing is shared; others are never partners.
    battle->AddBuff(2, 43, 2, 0, 1);
    // Had slot 0 counted as a partner, this raise of 9 would have passed on 3.
    battle->AddBuff(0, 43, 9, 0, 1);
    EXPECT_EQ(Buff(1, 43).value, 0);
}

TEST_F(BuffRules, GuardBuffsFeedTheFrontAuras) {
    Learn(1, {3230, 3231, 3233, 3205, 3207});
    Member(0, 1);
    Member(1, 2);
    Member(2, 3);
    Member(3, 4);
    Enemy(12);
    SetBuff(2, 41, 30); // at or above w / 2 = 25: left alone
    // The guard buff is gained by an enemy, yet the auras of the party answer it. Its amount of 40
    // is the percentage applied to each aura's w.
    battle->AddBuff(12, 80, 40, 0, 0);
    // DEF aura: w = 50, c = 40 x 50 / 100 = 20; the others get c / 2.
    EXPECT_EQ(Buff(0, 41).value, 20);
    EXPECT_EQ(Buff(1, 41).value, 10);
    EXPECT_EQ(Buff(2, 41).value, 30);
    EXPECT_EQ(Buff(3, 41).value, 10);
    // MND aura: w = 66, c = 26; no spread without 3208.
    EXPECT_EQ(Buff(0, 43).value, 26);
    EXPECT_EQ(Buff(1, 43).value, 0);
    // The finder at or above w gets nothing more.
    SetBuff(0, 43, 66);
    battle->AddBuff(12, 81, 40, 0, 0);
    EXPECT_EQ(Buff(0, 43).value, 66);
    // The 20 from the first guard is still below w = 50, so the aura adds another 20. The limit is
    // checked separately for each aura, which is why 43 stands still while 41 grows.
    EXPECT_EQ(Buff(0, 41).value, 40);
}

TEST_F(BuffRules, GainsFrom425UpSetOffTheirSkills) {
    struct Case {
        int id;
        int64_t spd, atk, taken, dealt;
    };
    // The effects start at three thresholds and build up: speed from 425, attack and buff 42 from
    // 426, damage taken and dealt from 427. Id 600 shows that they are not tied to those three ids
    // alone.
    const Case cases[] = {{425, 10, 0, 0, 0}, {426, 10, 8, 0, 0}, {427, 10, 8, -30, 30}, {600, 10, 8, -30, 30}};
    Learn(1, {4153, 4157, 4161});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Clear();
        Member(0, 1);
        battle->AddBuff(0, c.id, 1, 0, 0);
        EXPECT_EQ(Buff(0, 44).value, c.spd);
        EXPECT_EQ(Buff(0, 40).value, c.atk);
        EXPECT_EQ(Buff(0, 42).value, c.atk);
        EXPECT_EQ(Buff(0, 89).value, c.taken);
        EXPECT_EQ(Buff(0, 90).value, c.dealt);
        // The damage changes last a single turn, whereas a gain below 427 must leave buff 89
        // without turns.
        EXPECT_EQ(Buff(0, 89).turns, c.taken != 0 ? 1 : 0);
    }
    // A lowering sets off nothing.
    Clear();
    Member(0, 1);
    battle->AddBuff(0, 427, -1, 0, 0);
    EXPECT_EQ(Buff(0, 44).value, 0);
}

TEST_F(BuffRules, RemoveBuffsEndsAtRandomOnlyWhenMoreAreActive) {
    NameThings({}, {446, 449});
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Clear();
        Member(0, 1);
        SetBuff(0, 446, 1, 2);
        SetBuff(0, 449, 3);
        // A negative value does not count as active. If it did, it could be drawn in place of 446
        // or 449, and its -1 would be lost.
        SetBuff(0, 447, -1); // not active
        plat::SeedRand(seed);
        battle->RemoveBuffs(0, 446, 450, 1, 1);
        // Each comparison counts as 0 or 1, so the sum demands that exactly one of the two ended,
        // whichever the seed picked.
        EXPECT_EQ((Buff(0, 446).value == 0) + (Buff(0, 449).value == 0), 1) << seed;
        EXPECT_EQ(Buff(0, 447).value, -1);
    }
    // A count equal to the active buffs and one above it must both end them all, announced in id
    // order.
    for (int count : {2, 5}) {
        Clear();
        Member(0, 1);
        SetBuff(0, 446, 1, 2);
        SetBuff(0, 449, 3);
        // Popups of the earlier removals are still listed, so only entries from this position on
        // belong to the call.
        const size_t before = Popups().size();
        battle->RemoveBuffs(0, 446, 450, count, 1);
        EXPECT_EQ(Buff(0, 446).value + Buff(0, 446).turns + Buff(0, 449).value, 0);
        const std::vector<std::u16string> shown = Popups();
        ASSERT_EQ(shown.size(), before + 2);
        EXPECT_EQ(shown[before], u"B446 L97");
        EXPECT_EQ(shown[before + 1], u"B449 L97");
    }
    // Ranges reaching outside the table, reversed ranges and empty slots do nothing harmful.
    SetBuff(0, 999, 1);
    // A count of 0 removes nothing, although 999 is active and in range. The same range with a
    // count of 1 then ends it, so the range is cut to the table and not rejected.
    battle->RemoveBuffs(0, 990, 5000, 0, 0);
    EXPECT_EQ(Buff(0, 999).value, 1);
    battle->RemoveBuffs(0, 990, 5000, 1, 0);
    EXPECT_EQ(Buff(0, 999).value, 0);
    battle->RemoveBuffs(0, 450, 446, 3, 1);
    battle->RemoveBuffs(7, 446, 450, 3, 1);
    battle->RemoveBuffs(-3, 446, 450, 3, 1);
}

TEST_F(BuffRules, DefendGuardsAFrontActorAndReleasesBuff445) {
    NameThings({4269, 4270}, {});
    struct Case {
        int slot;
        std::vector<int> skills;
        int release; // percent chance that 445 ends
    };
    // The release is certain without skills. 4269 lowers the chance to 80 %, and 4270 lowers it to
    // 70 % whether or not 4269 is known.
    const Case cases[] = {{0, {}, 100}, {2, {4269}, 80}, {1, {4269, 4270}, 70}, {5, {4270}, 70}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << c.slot << "/" << seed);
            Clear();
            Unlearn(7);
            for (int skill : c.skills)
                party->characters[7]->AddLearnedSkill(skill);
            Member(c.slot, 7);
            SetBuff(c.slot, 445, 3);
            battle->actorSlot = c.slot;
            battle->actorUnitId = 7;
            // The spell is built before the roll is foretold, so a draw during its creation could
            // not shift the result.
            battle->CreateSpell(13, 1, battle);
            const size_t before = Popups().size();
            const int roll = Peek(seed, {99})[0];
            battle->currentSpell->OnImpact();
            // Only slots 0 to 3 are guarded. Slot 5 gets no guard, but the release of 445 is still
            // rolled for it.
            EXPECT_EQ(Buff(c.slot, 100).value, c.slot < 4 ? 1 : 0);
            const bool released = roll < c.release;
            EXPECT_EQ(Buff(c.slot, 445).value, released ? 0 : 3);
            const std::vector<std::u16string> shown = Popups();
            if (released) {
                EXPECT_EQ(shown.size(), before);
                // The counter ends as a whole, so the record holds its full value of 3 as a
                // lowering.
                EXPECT_EQ(battle->appliedBuffs[c.slot][445], -3);
            } else {
                ASSERT_EQ(shown.size(), before + 1);
                // The popup names 4269 even for the unit that knows only 4270.
                EXPECT_EQ(shown.back(), u"S4269 L99");
            }
            battle->appliedBuffs[c.slot][445] = 0;
        }
    }
    // Without buff 445 nothing is drawn.
    Clear();
    Member(0, 7);
    battle->actorSlot = 0;
    battle->CreateSpell(13, 1, battle);
    // Same check as for a full party: if the impact drew a number, the Rand below would return a
    // later one.
    const int next = Peek(3, {1000})[0];
    battle->currentSpell->OnImpact();
    EXPECT_EQ(plat::Rand(1000), next);
    EXPECT_EQ(Buff(0, 100).value, 1);
}

} // namespace
