// The action step: the spell's impact, the knock-out sound, the give-up dialog and the closing of the action, which
// runs the rescue rules, removes defeated enemies and picks the next step.
#include "battle/ActionRules.h"
#include "battle/GiveUpDialog.h"
#include "dungeon/CDungeon.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kBuffExtraGauge = 404;
constexpr int kBuffKeepGauge = 336;
constexpr int kBuffActAgain = 368;
constexpr int kBuffMpSaving = 111;
constexpr int kEffectFreeCast = 76;
// Ailments live in the same buffs array as the buffs, under their own index.
constexpr int kAilmentStop = 13;
constexpr int kBuffStopResistPlayer = 33;
constexpr int kBuffStopResistBoss = 23;
constexpr int kStatStopResistance = 22;
constexpr int kProvisionWorkshop = 8; // provision item 708

// Both ends of the range are included, so callers pass the start of the next group minus one.
bool AnyMarked(const int* flags, int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        if (flags[slot] >= 1) return true;
    return false;
}

} // namespace

// Called once per frame of the action. impactFrames drives it: at 0 the impact is still to come,
// then it counts up to the knock-out sound at 8, closing by button from 10 and closing by itself
// from 30.
void CBattle::UpdateAction() {
    CGameSystem& s = *system;
    // Without a spell there is nothing to animate; the action ends as soon as it may.
    if (!currentSpell) animateResult = ANIMATE_DONE;
    // The test for 0 makes this block run once per action, as the counter is raised further down
    // in the same call and returns to 0 only when the action ends.
    if (animateResult >= ANIMATE_IMPACT && impactFrames == 0) {
        for (int& flag : koFlags)
            flag = 0;
        // A party's escape leaves the battle scene from here; the rest of the impact still runs on this frame.
        if (currentSpell) currentSpell->OnImpact();
        ApplyPendingDamage();
        ApplySpellEffects();
        ApplyAfterActionEffects();
        if (currentSpell) {
            CSpell& spell = *currentSpell;
            if (spell.spellCt >= 1) StartCooldown(actorSlot, spell.spellId, spell.spellCt);
            CUnit* actor = (actorSlot >= 0 && actorSlot < UNIT_SLOT_COUNT) ? units[actorSlot].get() : nullptr;
            if (actor) {
                // A cost of 100 or more empties the turn count, 1 to 99 is subtracted, and
                // anything lower leaves it alone. A count of 3 with a cost of 5 ends at 0.
                if (spell.turnCost >= 100)
                    actor->turnCount = 0;
                else if (spell.turnCost >= 1)
                    actor->turnCount -= spell.turnCost;
                if (actor->turnCount < 0) actor->turnCount = 0;
                // Buff 404 is read through its 32-bit query; the others by their whole value.
                if (GetBuff(actorSlot, kBuffExtraGauge) >= 1 && spell.actionValue != -1)
                    spell.actionValue = AddSaturate(spell.actionValue, 1200);
                // An actionValue of -1 leaves the gauge as it is. That is why the bonus above
                // skips it: -1 + 1200 would pass for a real value of 1199. Elites are tested
                // first, so they never use up the gauge-keeping buff.
                if (spell.actionValue != -1) {
                    if (actor->unitClass == UNIT_CLASS_ELITE)
                        gauges[actorSlot] = 0;
                    else if (GetBuffValue(actorSlot, kBuffKeepGauge) >= 1)
                        AddBuff(actorSlot, kBuffKeepGauge, -1, 0, 0);
                    else
                        gauges[actorSlot] = spell.actionValue;
                }
                // This needs a value of exactly 2, and it adds to the gauge even when the spell
                // left that alone.
                if (GetBuffValue(actorSlot, kBuffActAgain) == 2)
                    gauges[actorSlot] = AddSaturate(gauges[actorSlot], 10000);
            }
            BuildTurnForecast();
            // Only slots before the reserve pay. A negative cost gives MP back and skips both
            // saving and free cast. The result is kept between 0 and the maximum, so 10 MP less a
            // cost of 14 leaves 0.
            if (actor && actorSlot < SLOT_RESERVE_FIRST && spell.mpCost != 0) {
                int64_t cost = spell.mpCost;
                if (cost >= 1 && GetBuffValue(actorSlot, kBuffMpSaving) >= 1) {
                    UnitBuff& saving = actor->buffs[kBuffMpSaving];
                    // A cost of 20 with a saving of 30 becomes 20 * 70 / 100 = 14. A saving of 150
                    // gives -10, which restores MP.
                    cost = MulDivSaturate64(cost, AddSaturate64(100, -saving.value), 100);
                    // A turn of the saving is used up only when it changed the cost.
                    if (cost != spell.mpCost) {
                        saving.turns = AddSaturate64(saving.turns, -1);
                        if (saving.turns <= 0) saving.turns = saving.value = 0;
                    }
                }
                const int chance = cost >= 1 ? GetSpecialEffect(actorSlot, kEffectFreeCast) : 0;
                if (chance >= 1 && plat::Rand(99) < chance) {
                    cost = 0;
                    actionrules::Popup(*this, actorSlot, actionrules::kWhite, u"%s %s",
                                       actionrules::EffectName(*this, kEffectFreeCast),
                                       actionrules::Line(*this, actionrules::kTextActed));
                }
                // A huge saving can leave the cost at the int64 floor: its gain is taken saturated.
                actor->mp = std::clamp<int64_t>(AddSaturate64(actor->mp, MulSaturate64(cost, -1)), 0,
                                                std::max<int64_t>(0, actor->stats[STAT_MAX_MP]));
            }
        }
    }
    // The impact's own frame already counts as 1. Counting goes on while the give-up dialog is
    // open.
    if (animateResult >= ANIMATE_IMPACT) impactFrames = AddSaturate(impactFrames, 1);

    // One sound at most: a fallen front member goes before fallen enemies, and reserves are not
    // looked at. The wait holds up the whole loop.
    if (animateResult >= ANIMATE_IMPACT && impactFrames == 8) {
        if (AnyMarked(koFlags, 0, SLOT_RESERVE_FIRST - 1)) {
            s.PlaySystemSe(SE_FRIEND_DOWN);
            if (!s.skipHitStop) plat::WaitMs(200);
        } else if (AnyMarked(koFlags, SLOT_ENEMY_FIRST, UNIT_SLOT_COUNT - 1)) {
            s.PlaySystemSe(SE_ENEMY_DOWN);
            if (!s.skipHitStop) plat::WaitMs(100);
        }
    }
    if (impactFrames == 30) s.PlaySystemSe(SE_SELECT);

    if (giveUpStep == 1 || giveUpStep == 2) {
        if (giveup::Run(*this)) {
            // The action ends here without its close, which would give back the level a spell lowered.
            s.sePercent = 100;
            state = BATTLE_GAME_OVER;
            s.frameCounter = 0;
            impactFrames = 0;
            animateResult = 0;
            ClearActionResults(true, true);
            ClearCommandCounters();
        }
        // While the dialog is open its buttons must not reach the closing checks below.
        return;
    }
    const bool closable = animateResult == ANIMATE_DONE || impactFrames >= 10;
    if (closable && s.IsTriggered(BUTTON_EXTRA1)) {
        giveup::Open(*this);
        return;
    }
    const bool byButton =
        closable && (s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL) || s.IsTriggered(BUTTON_EXTRA2));
    // The ten-frame shortcut is for buttons only; closing by itself also needs a finished
    // animation.
    const bool bySelf = animateResult == ANIMATE_DONE && impactFrames >= 30 && s.autoAdvanceBattle >= 1;
    if (byButton || bySelf) EndAction();
}

void CBattle::EndAction() {
    CGameSystem& s = *system;
    ApplyRescueRules();

    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        // Only a flag of exactly 1 removes the enemy, though AnyMarked accepts anything from 1 up.
        if (koFlags[slot] != 1 || !units[slot]) continue;
        AddEnemyRewards(slot);
        RollEnemyDrops(slot);
        AdvanceWorkshopOrders(AddSaturate(units[slot]->level, 5), 0);
        CountEnemyKill(slot);
        // The unit goes last, because the order work above still reads its level.
        units[slot].reset();
    }

    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = units[slot].get();
        // Stop ends with the action for whoever has it, at the price of half the gauge.
        if (!unit || GetBuffValue(slot, kAilmentStop) < 1) continue;
        gauges[slot] /= 2;
        unit->buffs[kAilmentStop].turns = 0;
        unit->buffs[kAilmentStop].value = 0;
        int resistBuff = 0;
        if (slot < SLOT_ENEMY_FIRST || unit->unitClass == UNIT_CLASS_ELITE)
            resistBuff = kBuffStopResistPlayer;
        else if (unit->unitClass >= UNIT_CLASS_BOSS)
            resistBuff = kBuffStopResistBoss;
        // Enemies below boss class gain no resistance.
        if (resistBuff == 0) continue;
        const int64_t resistance = unit->stats[kStatStopResistance];
        UnitBuff& grown = unit->buffs[resistBuff];
        grown.value = AddSaturate64(grown.value, resistance);
        actionrules::Popup(*this, slot, actionrules::kWhite, u"%s%d %s", actionrules::BuffName(*this, resistBuff),
                           resistance, actionrules::Line(*this, actionrules::kTextGained));
    }

    ApplyRepeatRules();
    s.sePercent = 100;

    // Placeholder units do not keep a battle going. Victory is tested before the party's losses,
    // so when both sides fall at once the battle is won.
    bool victory = true;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (units[slot] && units[slot]->unitId < ENEMY_PLACEHOLDER_FIRST) victory = false;
    // Back to 0, or the next action would never run its impact.
    impactFrames = 0;
    animateResult = 0;
    s.frameCounter = 0;
    if (victory) {
        // The victory screen may still show the applied buffs; Reset clears them.
        ClearActionResults(true, false);
        state = BATTLE_VICTORY;
        plat::GetDrawScreenGraph(0, 0, 1920, 1080, s.workScreens[SCREEN_CAPTURE]);
        plat::FilterGauss(s.workScreens[SCREEN_CAPTURE], s.workScreens[SCREEN_CAPTURE_BLUR], 32, 8000);
    } else if (AnyMarked(koFlags, 0, SLOT_ENEMY_FIRST - 1)) {
        // koFlags keeps the fallen members for the knock-out step.
        ClearActionResults(false, true);
        state = BATTLE_KNOCKOUT;
    } else {
        // Runs before the clearing, while this action's targets and damage are still in place.
        QueueFollowUp(actorSlot);
        RebuildFormationPassives();
        ClearActionResults(true, true);
        state = BATTLE_WAIT;
    }
}

// Targets, defence ratios and pending damage are cleared on every call; the two switches cover
// what the victory screen (buffs) and the knock-out step (koFlags) still need.
void CBattle::ClearActionResults(bool knockouts, bool buffs) {
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (knockouts) koFlags[slot] = 0;
        targetFlags[slot] = 0;
        defenseRatio[slot] = 0;
        pendingDamage[slot] = 0;
    }
    if (!buffs) return;
    for (auto& row : appliedBuffs)
        std::fill(std::begin(row), std::end(row), 0);
}

// The boost multiplies the work by 3.63: an amount of 100 takes 363 off every open order, so 500
// left becomes 137. Finished orders stay at 0 and are skipped.
void CBattle::AdvanceWorkshopOrders(int amount, int ignored) {
    (void)ignored;
    const bool boosted = dungeon && dungeon->provisionEffects[kProvisionWorkshop] > 0;
    const int64_t factor = boosted ? 363 : 100;
    const int64_t work = MulDivSaturate64(amount, factor, 100);
    for (WorkshopOrder& order : workshopOrders) {
        if (order.workLeft < 1) continue;
        order.workLeft = static_cast<int>(std::max<int64_t>(0, order.workLeft - work));
    }
}
