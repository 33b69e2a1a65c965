// The close of an action's impact: knock-outs, an applied death resolved by the unit's class, and the passives that
// a knock-out (or the lack of one) sets off for the actor and the party.
#include "battle/ActionRules.h"

#include "party/CParty.h"

#include <algorithm>
#include <string_view>

using namespace actionrules;

namespace {

// Settles the outcome of an action once its damage and buffs have reached the units.
// ApplyAfterActionEffects first turns spent HP and an applied buff 16 into entries of koFlags,
// then hands the current spell to a short-lived AfterAction, whose Run counts those flags and
// picks the passives by who acted on whom. Extra actions go through QueueAction and wait in the
// queue instead of resolving here. The flags must be final before Run, since its branches depend
// on the two counts.
constexpr int kBuffDeath = 16;
constexpr int kBuffStatFirst = 40;
constexpr int kSpellSpecial = 1301;
constexpr int kPartyTextRecovered = 10;
constexpr int kEnemyDecoy = 9996;
constexpr Colour kLightGreen{128, 255, 128};

bool IsFront(int slot) {
    return slot >= 0 && slot < SLOT_RESERVE_FIRST;
}
bool IsEnemy(int slot) {
    return slot >= SLOT_ENEMY_FIRST && slot < UNIT_SLOT_COUNT;
}

// Lives for one call and copies the actor and target slots when built. spell_ refers to the
// battle's own currentSpell, so currentSpell must not be replaced while Run is under way.
class AfterAction {
public:
    AfterAction(CBattle& battle, CSpell& spell)
        : b_(battle), spell_(spell), a_(battle.actorSlot), t_(battle.targetSlot) {}

    void Run() {
        enemyKOs_ = 0;
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            if (b_.koFlags[s] >= 1) ++enemyKOs_;
        partyKOs_ = 0;
        for (int s = 0; s < SLOT_ENEMY_FIRST; ++s)
            if (b_.koFlags[s] >= 1) ++partyKOs_;
        // The heals and the turnCount rule dereference units[a_], so those steps need the actor's
        // unit; the two steps without this test work from slots and the party's skills.
        const bool actorPresent = a_ >= 0 && a_ < UNIT_SLOT_COUNT && b_.units[a_];
        if (actorPresent) SpecialSpell();
        if (actorPresent && IsFront(a_) && IsEnemy(t_) && IsAttackSpell(spell_)) FrontAttackOnEnemy();
        if (IsEnemy(a_) && IsFront(t_) && IsAttackSpell(spell_)) EnemyAttackOnFront();
        ExtraActionByKnockOuts();
        if (actorPresent && enemyKOs_ == 0 && IsFront(a_) && IsEnemy(t_) && IsAttackSpell(spell_)) NoKnockOut();
    }

private:
    bool Actor(int skillId) const { return b_.HasSkill(a_, skillId) >= 1; }
    bool Party(int skillId) const { return b_.PartyHasSkill(skillId) >= 1; }
    int Ko(int slot) const { return slot >= 0 && slot < UNIT_SLOT_COUNT ? b_.koFlags[slot] : 0; }
    int64_t ActorMaxHp() const { return b_.units[a_]->stats[STAT_MAX_HP]; }
    // Raises buffs 40 to last inclusive by the same amount: a last of 46 touches seven buffs, 44
    // five. AddBuff clamps each at 100 and, with record 1, notes it in appliedBuffs.
    void StatBuffs(int last, int64_t amount) {
        for (int buffId = kBuffStatFirst; buffId <= last; ++buffId)
            b_.AddBuff(a_, buffId, amount, 0, 1);
    }
    void Announce(int skillId, std::u16string_view format) { SkillPopup(b_, a_, kCyan, format, skillId); }
    void AnnounceEffect(int type, std::u16string_view format) {
        Popup(b_, a_, kWhite, format, EffectName(b_, type), Line(b_, kTextActed));
    }

    // The first enemy slot whose unit still stands and is no placeholder, or -1.
    int FirstStandingEnemy() const {
        // koFlags already hold this action's knock-outs, so a second strike passes over enemies
        // that just fell.
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            if (b_.units[s] && b_.koFlags[s] == 0 && b_.units[s]->unitId < ENEMY_PLACEHOLDER_FIRST) return s;
        return -1;
    }
    void QueueSecondStrike() {
        const int f = FirstStandingEnemy();
        if (f < 0) return;
        followUp_ = true;
        b_.QueueAction(502, a_, f, spell_.param);
    }

    void SpecialSpell() {
        if (spell_.spellId != kSpellSpecial || Ko(t_) < 1) return;
        const int64_t heal = ActorMaxHp() / 2;
        b_.ChangeHp(a_, heal);
        const std::u16string_view recovered =
            b_.party ? std::u16string_view(b_.party->text.Get(kPartyTextRecovered)) : std::u16string_view();
        Popup(b_, a_, kLightGreen, u"%s %d %s\uFF01", recovered, heal, Line(b_, kTextGained));
        // By the whole value: a stack count past the 32-bit range is still full.
        const int n = b_.GetBuffValue(a_, 59) < 16 ? 5 : 0;
        // Below 16 the buff gains 5, so steps from 0 run 5, 10, 15, 20 and then stop.
        if (n >= 1) {
            b_.AddBuff(a_, 59, n, 0, 1);
            Popup(b_, a_, kCyan, u"%s%s %d%% %s", BuffName(b_, 59), BuffName(b_, 7), n, Line(b_, kTextGained));
        }
    }

    // The first two blocks exclude each other by enemyKOs_, and followUp_ keeps the spell 509 step
    // from adding to a strike they granted. The passives after the enemyKOs_ < 1 return are
    // independent, so one knock-out can set off several.
    void FrontAttackOnEnemy() {
        if (enemyKOs_ >= 1 && Actor(3301) && spell_.spellId == 501 && Ko(a_) == 0 &&
            plat::Rand(99) < (Actor(3302) ? 100 : 66)) {
            if (Actor(3303) && plat::Rand(99) < 50) {
                followUp_ = true;
                b_.AddBuff(a_, 368, 2, 0, 1);
                // The kept strike shows 3304's name, though 3303 decides it.
                Announce(3304, u"%s %s");
            } else {
                Announce(3301, u"%s %s");
                QueueSecondStrike();
            }
        }
        if (enemyKOs_ == 0 && Actor(3304) && spell_.spellId == 501 && Ko(a_) == 0) {
            // With 3305 the two rolls make 20% for the kept strike, then 20% of the remaining 80%
            // for a queued one: 36% in all. Without it a single 33% roll decides.
            if (Actor(3305) && plat::Rand(99) < 20) {
                followUp_ = true;
                b_.AddBuff(a_, 368, 2, 0, 1);
                Announce(3305, u"%s %s");
            } else if (plat::Rand(99) < (Actor(3305) ? 20 : 33)) {
                Announce(3304, u"%s %s");
                QueueSecondStrike();
            }
        }
        if (enemyKOs_ >= 1 && !followUp_ && Ko(a_) == 0 && Actor(3324) && b_.FindEnemyOfId(9997) >= SLOT_ENEMY_FIRST &&
            b_.CountEnemies() <= 4 && plat::Rand(99) < (Actor(3325) ? 50 : 33)) {
            b_.QueueAction(509, a_, a_, 1);
            Announce(3324, u"%s %s");
        }
        if (enemyKOs_ < 1) return;
        if (Actor(2428)) {
            int chance = 33;
            if (Actor(2429)) chance = 66;
            if (Actor(2430)) chance = 100;
            if (plat::Rand(99) < chance) {
                spell_.actionValue = -1;
                Announce(2428, u"%s %s");
            }
        }
        if (Actor(2901)) {
            const bool upgraded = Actor(2902);
            b_.ChangeMp(a_, upgraded ? 8 : 4);
            StatBuffs(kBuffStatFirst + 6, upgraded ? 15 : 10);
            Announce(2901, u"%s %s");
        }
        if (const int se = b_.GetSpecialEffect(a_, 77); se >= 1) {
            StatBuffs(kBuffStatFirst + 6, se);
            AnnounceEffect(77, u"%s %s");
        }
        if (const int se = b_.GetSpecialEffect(a_, 78); se >= 1) {
            b_.ChangeHp(a_, Percent(ActorMaxHp(), se));
            AnnounceEffect(78, u"%s %s");
        }
        if (const int se = b_.GetSpecialEffect(a_, 79); se >= 1 && plat::Rand(99) < se) {
            b_.ChangeMp(a_, 12);
            AnnounceEffect(79, u"%s %s");
        }
        if (Actor(2910)) {
            // Two knock-outs add 2, or 4 with skill 2911; AddBuff caps buff 350 at 5.
            b_.AddBuff(a_, 350, Actor(2911) ? 2 * enemyKOs_ : enemyKOs_, 0, 1);
            Announce(2910, u"%s %s");
        }
        if (CUnit& actor = *b_.units[a_];
            Actor(3163) && actor.turnCount < 9 && plat::Rand(99) < (Actor(3164) ? 100 : 50)) {
            actor.turnCount = 9;
            Announce(3163, u"%s %s");
        }
        if (b_.FrontHasSkill(4151) >= 1) b_.AddBuff(b_.FindFrontSkill(4151), 425, 1, 0, 1);
    }

    // Skill 4159: a stack for its holder when an enemy's attack on the front row knocks a party member out.
    void EnemyAttackOnFront() {
        if (partyKOs_ < 1) return;
        const int s = b_.FindPartySkill(4159);
        if (s < 0) return;
        b_.AddBuff(s, 427, 1, 0, IsFront(s) ? 1 : 0);
    }

    void ExtraActionByKnockOuts() {
        if (!IsAttackSpell(spell_)) return;
        // Fallen units of id 9996 do not count towards the trigger, but param below uses enemyKOs_
        // whole: with skill 3540, one of them and one other enemy queue param 2.
        int n = enemyKOs_;
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            if (b_.koFlags[s] == 1 && b_.units[s] && b_.units[s]->unitId == kEnemyDecoy) --n;
        if (n < 1 || !Party(3535)) return;
        const int s = b_.FindPartySkill(3535);
        int chance = Party(3536) ? 66 : 40;
        // The queued spell 598 lies in this range, so that action cannot set off another of its
        // kind.
        if (spell_.spellId >= 580 && spell_.spellId <= 599) chance = 0;
        if (plat::Rand(99) >= chance) return;
        const int param = enemyKOs_ >= 2 && Party(3540) ? enemyKOs_ : 1;
        b_.QueueAction(598, s, s, param);
        if (IsFront(s)) SkillPopup(b_, s, kCyan, u"%s %s", 3535);
    }

    void NoKnockOut() {
        if (!Actor(3678)) return;
        int n = 4;
        if (Actor(3679)) n = 6;
        if (Actor(3680)) n = 8;
        StatBuffs(kBuffStatFirst + 4, n);
        Announce(3678, u"%s %s");
        // A spell that carries buff 16 also adds to buff 418 when it knocks no enemy out.
        if (spell_.effects[kBuffDeath].amount >= 1) b_.AddBuff(a_, 418, 1, 0, 1);
    }

    CBattle& b_;
    CSpell& spell_;
    int a_;
    int t_;
    int enemyKOs_ = 0;
    int partyKOs_ = 0;
    bool followUp_ = false;
};

} // namespace

void CBattle::ApplyAfterActionEffects() {
    for (int s = 0; s < UNIT_SLOT_COUNT; ++s) {
        if (!units[s]) continue;
        CUnit& unit = *units[s];
        if (unit.hp <= 0) koFlags[s] = 1;
        if (appliedBuffs[s][kBuffDeath] < 1) continue;
        // An applied buff 16 knocks out outright unless the unit's class softens it: an elite with
        // at least 2 HP loses half rounded down (7 HP leaves 4), a boss or higher with at least 8
        // HP loses 15% (1000 leaves 850). Below those limits the unit is knocked out too.
        if (unit.unitClass == UNIT_CLASS_ELITE && unit.hp >= 2) {
            unit.hp -= unit.hp / 2;
        } else if (unit.unitClass >= UNIT_CLASS_BOSS && unit.hp >= 8) {
            unit.hp -= MulDivSaturate64(unit.hp, 3, 20);
        } else {
            koFlags[s] = 1;
            unit.buffs[kBuffDeath].value = 100;
        }
    }
    // Without a current spell the knock-outs are still settled, but no passive runs.
    if (!currentSpell) return;
    AfterAction(*this, *currentSpell).Run();
}
