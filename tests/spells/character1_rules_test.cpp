// Character 1's spells 26, 27, 28 and 39: their numbers by the acting character, the turn count they spend at the
// cast (and the roll that may keep it), spell 28's guard at the impact, spell 39's last heal, their timelines and
// the records their animations keep.
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The rules battle over a complete spell table (row id: action value 4000 + id, damage ratio 100 + id % 10):
// character 1 acts from slot 0 on the enemy in slot 12.
class Character1RulesTest : public rulestest::RulesTest {
protected:
    // The base fixture is built before dir_, but both exist before SetUp runs, so the relative
    // path written there resolves with the work directory already in place.
    Character1RulesTest() : dir_("character1_rules") {}

    void SetUp() override {
        // The table goes to disk before the base SetUp, so it is already there when the rules
        // battle is prepared.
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        RulesTest::SetUp();
        Unlearn(1);
        // Hit stops stay on by default because the timeline test counts the waits they cause;
        // tests that only look at records, shakes or flashes set this to 1 themselves.
        system->skipHitStop = 0;
        plat::SetNoRaster(true);
        NameThings({2141, 2142}, {});
        Member(0, 1);
        Enemy(12);
        Act(0, 1, 12);
    }
    void TearDown() override {
        battle->currentSpell.reset();
        // The raster switch belongs to the platform layer, not to this fixture, so it would stay
        // on for later tests if it were not put back here.
        plat::SetNoRaster(false);
    }

    // Call this before Make: the constructors already look at the acting unit (spell 27's action
    // value depends on it), and the cast and impact hooks use it again.
    void Act(int slot, int unitId, int target) {
        battle->actorSlot = slot;
        battle->actorUnitId = unitId;
        battle->targetSlot = target;
    }
    // The reference points at the battle's current spell, which the next Make replaces. Finish
    // with one spell before making another.
    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }

    // Character 1 knows exactly these skills, and no popup is showing.
    void LearnOnly(const std::vector<int>& skills) {
        // Forgetting first matters because the cases of one loop share character 1's record, and
        // skills would otherwise pile up from case to case.
        Unlearn(1);
        for (int skill : skills)
            party->characters[1]->AddLearnedSkill(skill);
        // A popup left by the previous case would otherwise turn up in the next case's Popups()
        // comparison.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    // Both ends are included, and from > to plays nothing, which the shake test uses for its frame
    // 1 rows. Records advance one step per Animate call, so successive calls must continue without
    // gaps or repeats.
    static void Run(CSpell& s, int from, int to) {
        for (int f = from; f <= to; ++f)
            s.Animate(f);
    }
    // Field `field` of record `index` of 20 ints.
    static int Field(const CSpell& s, int index, int field) {
        return s.particles.Peek(index * SPELL_PARTICLE_INTS + field);
    }
    // A record counts as live while its field 0, the age, is above zero; freeing sets it back to
    // 0. The range excludes `end`, so 300, 400 covers records 300 to 399.
    static int Live(const CSpell& s, int first, int end) {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += Field(s, i, 0) > 0 ? 1 : 0;
        return n;
    }

    testsupport::ScopedWorkDir dir_;
};

TEST_F(Character1RulesTest, ConstructorsTakeTheRowThenTheActorsSkills) {
    struct Case {
        int id;
        int unitId; // the actor: character 1, or an enemy whose id must never reach a character record
        int actionValue, effect41, effect43;
    };
    Learn(1, {2130});
    // Each existing record learns 2130, so an enemy's id that wrongly reached a character record
    // would show up as the extra 1200 in spell 27's action value.
    for (auto& record : party->characters)
        if (record) record->AddLearnedSkill(2130);
    const Case cases[] = {
        {26, 1, 4026, 0, 0},   {27, 1, 4027 + 1200, 0, 0}, {27, 101, 4027, 0, 0},
        {28, 1, 4028, 50, 50}, {28, 101, 4028, 50, 50},    {39, 1, 4039, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " unit " << c.unitId);
        // The actor has to be set before Make because the constructor is what is under test;
        // OnCast is not called here.
        Act(c.unitId == 1 ? 0 : 12, c.unitId, 0);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(SpellClassOf(c.id), c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, CUTIN_MEDIUM);
        EXPECT_EQ(s.actionValue, c.actionValue);
        EXPECT_EQ(s.damageRatio, 100 + c.id % 10);
        EXPECT_EQ(s.effects[41].amount, c.effect41);
        EXPECT_EQ(s.effects[43].amount, c.effect43);
        // Spell 28 gives effects 41 and 43 their 50 whoever acts; in the other spells effect 41
        // must keep both amount and chance at 0.
        EXPECT_EQ(s.effects[41].chance, c.effect41 ? 10000 : 0);
    }
}

TEST_F(Character1RulesTest, CastsSpendTheTurnCount) {
    struct Effect {
        int buffId, amount, turns, chance;
    };
    struct Case {
        const char* name;
        int id;
        std::vector<int> skills;
        int turnCount;
        int ratioBefore; // 0: the row's
        int roll;        // what Rand(99) gives the keep roll (when there is one)
        int ratio, turnsAfter;
        std::vector<Effect> effects;
        bool popup;
    };
    // Spell 26's bonuses fit 8 % of the ratio per turn, capped and truncated: 106 * 24 / 100 = 25
    // at 3 turns, 106 * 160 / 100 = 169 at 25. Spell 27 truncates the tenth before multiplying:
    // 155 / 10 = 15, times 12 turns. The keep roll must be below 40 with 2128, or below 25 with
    // 2142 alone. Effects 88 and 89 need 4 turns but spend none.
    const Case cases[] = {
        {"26 capped at 160 %", 26, {2135}, 25, 0, 0, 106 + 169, 0, {}, false},
        {"26 at 3 turns", 26, {2135}, 3, 0, 0, 106 + 25, 0, {}, false},
        {"26 without 2135", 26, {2142, 2128}, 5, 0, 0, 106, 5, {}, false},
        {"26 at 0 turns", 26, {2135, 2128}, 0, 0, 0, 106, 0, {}, false},
        {"26 kept by 2128", 26, {2135, 2142, 2128}, 2, 0, 39, 106 + 16, 2, {}, true},
        {"26 lost at 40", 26, {2135, 2142, 2128}, 2, 0, 40, 106 + 16, 0, {}, false},
        {"26 kept by 2142", 26, {2135, 2142}, 2, 0, 24, 106 + 16, 2, {}, true},
        {"26 lost at 25", 26, {2135, 2142}, 2, 0, 25, 106 + 16, 0, {}, false},
        {"27 tenths truncated, no cap", 27, {2129}, 12, 155, 0, 155 + 15 * 12, 0, {}, false},
        {"27 guard below 4", 27, {2126}, 3, 0, 0, 107, 3, {{89, 0, 0, 0}}, false},
        {"27 guard at 4", 27, {2126}, 4, 0, 0, 107, 4, {{89, -12, 1, 10000}}, false},
        {"27 both", 27, {2126, 2129, 2142}, 4, 0, 10, 107 + 40, 4, {{89, -12, 1, 10000}}, true},
        {"28 88 with 2131", 28, {2125, 2131}, 4, 0, 0, 108, 4, {{88, 6, 5, 10000}}, false},
        {"28 88 without 2131", 28, {2125}, 4, 0, 0, 108, 4, {{88, 5, 4, 10000}}, false},
        {"28 88 below 4", 28, {2125, 2131}, 3, 0, 0, 108, 3, {{88, 0, 0, 0}}, false},
        {"28 guard by turns", 28, {2123}, 10, 0, 0, 108, 0, {{41, 90, 0, 10000}, {43, 90, 0, 10000}}, false},
        {"28 without 2123", 28, {2142, 2128}, 10, 0, 0, 108, 10, {{41, 50, 0, 10000}, {43, 50, 0, 10000}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skills are set before Make and the turn count before OnCast, so each is in place when
        // the spell looks at it.
        LearnOnly(c.skills);
        CUnit* actor = battle->units[0].get();
        actor->turnCount = c.turnCount;
        CSpell& s = Make(c.id);
        // Overriding the row's ratio after construction gives a value where truncating the tenth
        // first (15 * 12 = 180) differs from truncating last (186).
        if (c.ratioBefore) s.damageRatio = c.ratioBefore;
        // Cases without a keep skill use roll 0, which would pass any chance above zero, so a turn
        // count of 0 afterwards also shows that no chance was granted.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        s.OnCast();
        EXPECT_EQ(s.damageRatio, c.ratio);
        EXPECT_EQ(actor->turnCount, c.turnsAfter);
        for (const Effect& e : c.effects) {
            SCOPED_TRACE(e.buffId);
            EXPECT_EQ(s.effects[e.buffId].amount, e.amount);
            EXPECT_EQ(s.effects[e.buffId].turns, e.turns);
            EXPECT_EQ(s.effects[e.buffId].chance, e.chance);
        }
        // The kept count names skill 2142 with no space, whichever skill gave the chance.
        EXPECT_EQ(Popups(), c.popup ? std::vector<std::u16string>{u"S2142L99"} : std::vector<std::u16string>{});
    }
}

TEST_F(Character1RulesTest, CastsOfAnEnemyOrAGoneActorChangeNothing) {
    // With 2135 known everywhere, treating the enemy as a character would raise its ratio for 5
    // turns by 106 * 40 / 100 = 42, to 148, and spend the count.
    for (auto& record : party->characters)
        if (record) record->AddLearnedSkill(2135);
    CUnit* enemy = battle->units[12].get();
    enemy->turnCount = 5;
    Act(12, 101, 0);
    CSpell& s = Make(26);
    s.OnCast();
    EXPECT_EQ(s.damageRatio, 106);
    EXPECT_EQ(enemy->turnCount, 5);

    Act(3, 1, 12); // character 1's slot is empty
    // Both hooks have to cope with an actor slot that holds no unit, and the ratios must stay at
    // the row's 106, 107 and 108.
    for (int id : {26, 27, 28}) {
        CSpell& gone = Make(id);
        gone.OnCast();
        gone.OnImpact();
        EXPECT_EQ(gone.damageRatio, 100 + id % 10);
    }
    EXPECT_TRUE(Popups().empty());
}

// Skill 2121 puts buff 89 at -25 for one turn on the actor's own slot; the target in slot 12 must
// not receive it.
TEST_F(Character1RulesTest, Spell28GuardsTheActorAtTheImpact) {
    for (bool learned : {false, true}) {
        SCOPED_TRACE(learned);
        Unlearn(1);
        if (learned) Learn(1, {2121});
        // Clearing the buff first keeps a value from an earlier pass or from set-up out of the
        // check.
        SetBuff(0, 89, 0);
        Make(28).OnImpact();
        EXPECT_EQ(Buff(0, 89).value, learned ? -25 : 0);
        EXPECT_EQ(Buff(0, 89).turns, learned ? 1 : 0);
        EXPECT_EQ(Buff(12, 89).value, 0);
    }
}

TEST_F(Character1RulesTest, Spell39HealsThePartyThenLeavesOrStands) {
    struct Case {
        const char* name;
        std::vector<int> skills;
        int64_t tp;
        int64_t frontHeal, reserveHp; // of slot 1 (max HP 800) and slot 4 (100 of max HP 900)
        bool stands;
    };
    // The front row heals by half of max HP, or all of it with 2139. With 2140 the reserve gains
    // 33 %: 900 * 33 / 100 = 297. Skill 2141 needs at least 10 TP, so 9 fails and 10 passes and
    // leaves 0.
    const Case cases[] = {
        {"plain", {}, 50, 400, 100, false},         {"2139", {2139}, 0, 800, 100, false},
        {"2140", {2140}, 0, 400, 100 + 297, false}, {"2141 short of TP", {2141}, 9, 400, 100, false},
        {"2141", {2141}, 10, 400, 100, true},       {"all", {2139, 2140, 2141}, 12, 800, 100 + 297, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LearnOnly(c.skills);
        // The actor starts each case at 0 HP of 1500, rebuilt because the previous case changed
        // its TP.
        CUnit* actor = Member(0, 1, 0, 1500);
        actor->tp = c.tp;
        Member(1, 2, 10, 800);
        Member(2, 3, 500, 333);
        battle->units[3].reset(); // an empty front slot stays untouched
        Member(4, 4, 100, 900);
        battle->units[5].reset();
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->pendingDamage[slot] = slot == 1 ? 300 : 0; // the action's own damage is replaced
            battle->targetFlags[slot] = 0;
            battle->koFlags[slot] = 0;
        }
        Act(0, 1, 0);
        Make(39).OnImpact();
        // Healing is pending damage with a negative sign. Slot 1 expects exactly -400 or -800;
        // adding to the 300 already there would give -100 or -500.
        EXPECT_EQ(battle->pendingDamage[1], -c.frontHeal);
        // Half of an odd maximum truncates: 333 / 2 = 166.
        EXPECT_EQ(battle->pendingDamage[2], c.frontHeal == 800 ? -333 : -166);
        EXPECT_EQ(battle->targetFlags[1], 1);
        EXPECT_EQ(battle->targetFlags[2], 1);
        EXPECT_EQ(battle->targetFlags[3], 0);
        EXPECT_EQ(battle->pendingDamage[3], 0);
        // The reserve's HP changes at once, while the front row's heal waits in pendingDamage,
        // hence the zero expected for slot 4 below.
        EXPECT_EQ(battle->units[4]->hp, c.reserveHp);
        EXPECT_EQ(battle->pendingDamage[4], 0);
        EXPECT_EQ(battle->targetFlags[0], c.stands ? 1 : 0);
        EXPECT_EQ(battle->pendingDamage[0], c.stands ? -1500 : 0);
        // Without 2141 paid for, the actor is flagged as knocked out by its own spell; with it,
        // the actor gets a full heal of 1500 instead and pays 10 TP.
        EXPECT_EQ(battle->koFlags[0], c.stands ? 0 : 1);
        EXPECT_EQ(actor->tp, c.stands ? c.tp - 10 : c.tp);
        EXPECT_EQ(Popups(), c.stands ? std::vector<std::u16string>{u"S2141 L99"} : std::vector<std::u16string>{});
    }

    // A stored max HP at the int64 floor heals by the saturated opposite instead of overflowing a negation.
    LearnOnly({2139});
    Member(0, 1, 0, 1500);
    Member(1, 2, 10, INT64_MIN);
    Act(0, 1, 0);
    Make(39).OnImpact();
    EXPECT_EQ(battle->pendingDamage[1], INT64_MAX);
}

TEST_F(Character1RulesTest, Spell39AloneInTheFrontRowHealsNobody) {
    Act(0, 1, 0);
    Make(39).OnImpact();
    // The loop starts past the actor and also covers the enemy in slot 12, which must be neither
    // targeted nor healed.
    for (int slot = 1; slot < UNIT_SLOT_COUNT; ++slot) {
        EXPECT_EQ(battle->targetFlags[slot], 0);
        EXPECT_EQ(battle->pendingDamage[slot], 0);
    }
    EXPECT_EQ(battle->koFlags[0], 1);
}

// Skill 2138 answers a knock-out by queueing spell 39 and clearing the flag. When spell 39 itself
// has just ended the flag must stand, or the character would be rescued again after each last
// heal.
TEST_F(Character1RulesTest, TheBattleQueuesSpell39OnlyAfterOtherActions) {
    Learn(1, {2138});
    for (int ended : {SPELL_ATTACK, 39}) {
        SCOPED_TRACE(ended);
        // The first pass fills entry 0 and clears the KO flag, so both are set afresh; otherwise
        // the spell 39 pass would read the earlier result.
        for (BattleAction& a : battle->actionQueue)
            a = BattleAction{};
        battle->koFlags[0] = 1;
        // The rescue rules look at the current spell to tell which action ended, so it must exist
        // before they run.
        Make(ended);
        battle->ApplyRescueRules();
        const BattleAction& queued = battle->actionQueue[0];
        EXPECT_EQ(queued.spellId, ended == 39 ? 0 : 39);
        EXPECT_EQ(battle->koFlags[0], ended == 39 ? 1 : 0);
        if (ended != 39) {
            EXPECT_EQ(queued.actorSlot, 0);
            EXPECT_EQ(queued.targetSlot, 0);
            EXPECT_EQ(queued.param, 1);
        }
    }
}

// ---- Animations

TEST_F(Character1RulesTest, TimelinesImpactEndAndHitStops) {
    struct Case {
        int id, hit, end;
        std::vector<int> waits; // frames that block
    };
    const Case cases[] = {
        {26, 72, 128, {35, 36, 37, 38, 39, 78, 79, 80, 81, 82}},
        {27, 32, 96, {33, 34, 35, 36, 37, 38}},
        {28, 32, 96, {33, 34, 35, 36, 37, 38}},
        {39, 12, 54, {12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        std::vector<int> waited;
        // Long past the end, as while the battle waits for a button: every formula stays defined.
        for (int f = 1; f <= c.end + 600; ++f) {
            // Comparing the wait counter around each single call ties a hit stop to its frame, and
            // lists that frame once however many waits it makes.
            const int64_t calls = plat::GetStats().waitCalls;
            // The end is tested first because end frames are also past the hit. Spell 39 runs on
            // frames 1 to 11, reports impact on each of 12 to 53, and is done from 54 on.
            const int expected = f >= c.end ? ANIMATE_DONE : f >= c.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
            ASSERT_EQ(s.Animate(f), expected) << "frame " << f;
            if (plat::GetStats().waitCalls != calls) waited.push_back(f);
            int blend = 0, param = 0;
            plat::GetDrawBlendMode(&blend, &param);
            // Each frame must hand back a neutral blend mode, or whatever is drawn next would be
            // blended too.
            ASSERT_EQ(blend, plat::kBlendNone) << "frame " << f;
        }
        EXPECT_EQ(waited, c.waits);
        EXPECT_EQ(s.hitFrame, c.hit);
        EXPECT_EQ(s.endFrame, c.end);
        // Frame numbers up to the int maximum must still give a plain "done", so arithmetic on the
        // frame must not change the answer there.
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
    }
}

TEST_F(Character1RulesTest, ShakesAndFlashesOnTheirFrames) {
    struct Case {
        int id, frame, shake, flash; // flash -1: no white box; shake -7: left as it was
    };
    // The flash rows sample the ends of even fades: spell 26 goes from 80 on frame 31 to 8 on
    // frame 40, 8 a frame, and from 100 to 10 over frames 76 to 85; spell 27 drops 6 a frame from
    // 36.
    const Case cases[] = {
        {26, 29, 0, -1},  {26, 30, 24, -1},  {26, 31, 24, 80}, {26, 40, 24, 8},  {26, 41, 24, -1}, {26, 63, 24, -1},
        {26, 64, 50, -1}, {26, 76, 50, 100}, {26, 85, 50, 10}, {26, 95, 50, -1}, {26, 96, 24, -1}, {26, 119, 1, -1},
        {26, 120, 0, -1}, {27, 29, -7, -1},  {27, 30, 0, 36},  {27, 35, 1, 6},   {27, 36, 2, -1},  {27, 79, 16, -1},
        {28, 80, -7, -1}, {39, 1, 8, -1},    {39, 23, 8, -1},  {39, 24, 8, -1},  {39, 31, 1, -1},  {39, 32, 0, -1},
    };
    system->skipHitStop = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        Run(s, 1, c.frame - 1);
        // The marker is set after the earlier frames have run, since they make requests of their
        // own; if it survives the call, this frame asked for nothing.
        system->shakeRequest = -7;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        EXPECT_EQ(system->shakeRequest, c.shake);
        std::vector<int> flashes;
        // A flash is recognised as an additive white box, and its strength is the blend parameter.
        // Other boxes in the log are ignored.
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawBox"))
            if (e.blendMode == plat::kBlendAdd && e.ints[4] == 0xFFFFFF) flashes.push_back(e.blendParam);
        EXPECT_EQ(flashes, c.flash < 0 ? std::vector<int>{} : std::vector<int>{c.flash});
    }
}

TEST_F(Character1RulesTest, TheDescendingCardFlipsWithinItsWidth) {
    system->skipHitStop = 1;
    // This is a flat index into the ints, not a record number: 4999 * 20 + 19, the last field of
    // record 4999.
    constexpr int kWidth = 99999;
    for (int id : {27, 28}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        s.Animate(1);
        // The step on frame f fits (40 - f) squared plus 30. Frame 1 takes 1551 off 1000, leaving
        // -551; frame 2 takes 1474 more to -2025, which reflects at -1000 to 25.
        EXPECT_EQ(s.particles.Peek(kWidth), 1000 - (39 * 39 + 30));
        s.Animate(2);
        EXPECT_EQ(s.particles.Peek(kWidth), 25); // reflected at -1000 and widening again
        bool edgeOn = false;
        for (int f = 3; f <= 120; ++f) {
            const int before = s.particles.Peek(kWidth);
            s.Animate(f);
            const int w = s.particles.Peek(kWidth);
            ASSERT_GE(w, -1000) << f;
            ASSERT_LE(w, 1000) << f;
            // A change of sign between two frames means the card passed through zero width, so it
            // really turned over.
            edgeOn = edgeOn || (before > 0) != (w > 0);
            // From frame 40 the squared part is gone and the step is a steady 30. Only a
            // reflection changes the width by less, and it ends within 30 of a limit: 990 would go
            // to 1020 and come back to 980.
            if (f >= 40 && f <= 99) {
                ASSERT_EQ(std::abs(w - before) == 30 || std::abs(w) > 970, true) << f;
            }
            if (f > 99) {
                ASSERT_EQ(w, before) << f;
            } // the card is gone
        }
        EXPECT_TRUE(edgeOn);
    }
}

TEST_F(Character1RulesTest, RecordsFillAndFreeAsPlanned) {
    system->skipHitStop = 1;
    constexpr int kCounter = 11, kDistance = 3;
    CSpell& fireworks = Make(26);
    Run(fireworks, 1, 3);
    EXPECT_EQ(Live(fireworks, 0, 100), 2);
    // Field 3 is an angle in this record, in hundredths of a degree, but a distance in the records
    // from 300 on, hence the bare number here.
    EXPECT_EQ(Field(fireworks, 1, 3), 1200 + 18000); // the second of the pair turned half a turn
    Run(fireworks, 4, 66);
    EXPECT_EQ(Field(fireworks, 300, kDistance), 90000);
    Run(fireworks, 67, 74);
    EXPECT_EQ(Field(fireworks, 300, kCounter), 0); // still falling after nine frames
    fireworks.Animate(75);
    EXPECT_EQ(Field(fireworks, 300, kDistance), 0);
    EXPECT_EQ(Field(fireworks, 300, kCounter), 1);
    EXPECT_EQ(Live(fireworks, 300, 400), 4); // spawned on 66, 69, 72, 75: none overwrote another
    Run(fireworks, 76, 103);
    // The counter starts at 1 on landing in frame 75 and gains one a frame, so it is 29 after
    // frame 103; the next step frees the record.
    EXPECT_EQ(Field(fireworks, 300, kCounter), 29);
    fireworks.Animate(104);
    EXPECT_EQ(Field(fireworks, 300, 0), 0);
    Run(fireworks, 105, 200);
    EXPECT_EQ(Live(fireworks, 0, 1000), 0);

    CSpell& lastAct = Make(39);
    lastAct.Animate(1);
    EXPECT_EQ(Live(lastAct, 500, 1000), 3);
    lastAct.Animate(2);
    EXPECT_EQ(Live(lastAct, 500, 1000), 6);
    Run(lastAct, 3, 8);
    EXPECT_EQ(Live(lastAct, 1000, 1500), 8);
    // Frame 120 is well past the spell's end at 54, so this checks that the records drain when the
    // battle keeps calling.
    Run(lastAct, 9, 120);
    EXPECT_EQ(Live(lastAct, 500, 1500), 0);

    CSpell& card = Make(27);
    Run(card, 1, 30);
    EXPECT_EQ(Live(card, 200, 300), 4);
    Run(card, 31, 300);
    EXPECT_EQ(Live(card, 200, 300), 4); // the runes are never freed
    EXPECT_EQ(Live(card, 1, 200) + Live(card, 300, 1200), 0);
}

// The light lines of spell 39: every glow a line sheds draws its own speed and scale divisors, and a line that has
// risen above the screen lives on until its age reaches 32.
TEST_F(Character1RulesTest, Spell39LinesShedGlowsOfTheirOwnAndLiveTheirFullAge) {
    system->skipHitStop = 1;
    constexpr int kSpeedDivisor = 4, kScaleDivisor = 9, kY = 2;
    // A fixed seed makes the draws repeatable, so the checks for differing values below cannot
    // fail by chance.
    plat::SeedRand(7);
    CSpell& lastAct = Make(39);
    Run(lastAct, 1, 8);
    // Frame 8's eight lines shed the first glows of records 6000 on.
    std::vector<int> speedDivisors, scaleDivisors;
    for (int rec = 6000; rec < 6008; ++rec) {
        ASSERT_GT(Field(lastAct, rec, 0), 0);
        speedDivisors.push_back(Field(lastAct, rec, kSpeedDivisor));
        scaleDivisors.push_back(Field(lastAct, rec, kScaleDivisor));
    }
    for (size_t k = 0; k < speedDivisors.size(); ++k) {
        EXPECT_GE(speedDivisors[k], 125);
        EXPECT_LE(speedDivisors[k], 135);
        EXPECT_GE(scaleDivisors[k], 110);
        EXPECT_LE(scaleDivisors[k], 115);
    }
    // The vector is taken by value because counting sorts it, and the sort is needed since
    // std::unique only merges equal neighbours.
    const auto distinct = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return std::unique(v.begin(), v.end()) - v.begin();
    };
    // If the eight glows shared one draw, the count would be exactly 1.
    EXPECT_GT(distinct(speedDivisors), 1);
    EXPECT_GT(distinct(scaleDivisors), 1);

    Run(lastAct, 9, 37);
    // Age 31 is the last one seen alive; the next frame brings it to 32 and frees the record,
    // although the line left the screen earlier.
    EXPECT_EQ(Field(lastAct, 1000, 0), 31);
    EXPECT_LT(Field(lastAct, 1000, kY), -54000); // far above the screen's top edge
    lastAct.Animate(38);
    EXPECT_EQ(Field(lastAct, 1000, 0), 0);
}

} // namespace
