// The battle scene: unit slots, gauges, the action queue, the current spell, the battle texts, the enemy factory, the
// battle set-ups and the queries every battle rule and spell asks about the slots.
#pragma once

#include "system/TextTable.h"

#include <cstdint>
#include <memory>

class CGameSystem;
class CParty;
class CTown;
class CMenu;
class CDungeon;
class CEventManager;
class CItemData;
class CSkillData;
class CSpellData;
class CSpell;
class CUnit;

// Unit slots: 0..3 front row, 4..11 reserve, 12..16 enemies.
constexpr int UNIT_SLOT_COUNT = 17;
constexpr int SLOT_COUNT = UNIT_SLOT_COUNT;
constexpr int SLOT_RESERVE_FIRST = 4;
constexpr int SLOT_ENEMY_FIRST = 12;

constexpr int GAUGE_START = 5000;
constexpr int GAUGE_ACT = 10000;

// BattleState.
constexpr int BATTLE_INTRO = 0;
constexpr int BATTLE_WAIT = 1;
constexpr int BATTLE_COMMAND = 2;
constexpr int BATTLE_ACTION = 3;
constexpr int BATTLE_KNOCKOUT = 4;
constexpr int BATTLE_VICTORY = 10;
constexpr int BATTLE_GAME_OVER = 20;

// Sub-modes of the command step (commandMode).
constexpr int COMMAND_BAR = 0;
constexpr int COMMAND_SPELL_LIST = 10;
constexpr int COMMAND_SPELL_TARGET = 11;
constexpr int COMMAND_ATTACK_TARGET = 20;
constexpr int COMMAND_SWAP_FIRST = 30;
constexpr int COMMAND_SWAP_SECOND = 31;
constexpr int COMMAND_SWAP_COMMIT = 32;
constexpr int COMMAND_INSPECT = 40;
constexpr int COMMAND_INSPECT_DETAIL = 41;
// Command-bar entries (menuCursor).
constexpr int COMMAND_ENTRY_SPELLS = 0;
constexpr int COMMAND_ENTRY_ATTACK = 1;
constexpr int COMMAND_ENTRY_CHARGE = 2;
constexpr int COMMAND_ENTRY_DEFEND = 3;
constexpr int COMMAND_ENTRY_ESCAPE = 4;
constexpr int COMMAND_ENTRY_SWAP = 5;
constexpr int COMMAND_ENTRY_INSPECT = 6;
constexpr int COMMAND_ENTRY_COUNT = 7;

// The game-over step (menuCursor), its choice (listCursor) and the formation editor's sub-mode (targetCursor).
constexpr int GAME_OVER_SHOWING = 0;
constexpr int GAME_OVER_MENU = 1;
constexpr int GAME_OVER_CHOSEN = 2;
constexpr int GAME_OVER_RETRY = 0;
constexpr int GAME_OVER_OPEN_MENU = 1;
constexpr int GAME_OVER_FORMATION = 2;
constexpr int GAME_OVER_LEAVE = 3;
constexpr int GAME_OVER_SCRIPTED_RESTART = 99;
constexpr int FORMATION_PICK_SLOT = 0;
constexpr int FORMATION_PICK_CHARACTER = 1;
constexpr int FORMATION_FRONT_EMPTY = 10;

// Enemy ids: 101..10000; from 9950 on placeholder units that need not be defeated.
constexpr int ENEMY_ID_FIRST = 101;
constexpr int ENEMY_ID_LAST = 10000;
constexpr int ENEMY_PLACEHOLDER_FIRST = 9950;
constexpr int ENEMY_PLACEHOLDER_LAST = 9999;

constexpr int ACTION_QUEUE_SIZE = 100;
constexpr int ENCOUNTER_TABLE_SIZE = 5000;
constexpr int ENCOUNTER_SAMPLE_COUNT = 50;
constexpr int ENCOUNTER_MAX_ENEMIES = 5;
constexpr int SPELL_LIST_SIZE = 50;
constexpr int DROPPED_ITEM_COUNT = 10;
constexpr int BUFF_ROLL_COUNT = 100;
constexpr int APPLIED_BUFF_COUNT = 1000;
constexpr int REVIVAL_TIMER_COUNT = 1000;
// The one pair of revivalTimers in use: {countdown in gauge ticks, TP to return with}.
constexpr int REVIVAL_PAIR = 10;

// Battle text table: Battle.tsv line n at n, buff k's name at 1000 + k and description at 2000 + k, enemy m's name
// at 3000 + m and description at 13000 + m.
constexpr int BATTLE_TEXT_COUNT = 23000;
constexpr int BATTLE_TEXT_BUFF_NAME = 1000;
constexpr int BATTLE_TEXT_BUFF_DESC = 2000;
constexpr int BATTLE_TEXT_ENEMY_NAME = 3000;
constexpr int BATTLE_TEXT_ENEMY_DESC = 13000;

// Spell-list usability codes; a positive code is the cooldown turns left.
constexpr int USABILITY_USABLE = 0;
constexpr int USABILITY_BLOCKED = -1;

// One entry of the action queue; spellId 0 marks a free entry.
struct BattleAction {
    int spellId = 0;
    int actorSlot = 0;
    int targetSlot = 0;
    int param = 0;
};

// One entry of the weighted random-encounter table; enemyId 0 marks a free entry.
struct EncounterEntry {
    int enemyId = 0;
    int variant = 0;
};

// One entry of the acting member's spell list; spellId 0 marks an empty entry.
struct SpellListEntry {
    int spellId = 0;
    int mpCost = 0;
    int usability = 0;
};

// Targets.cpp: whether a range code reaches one unit only (a foe, an ally or the actor itself), whichever side acts.
bool RangeReachesOneUnit(int range);

class CBattle {
public:
    explicit CBattle(CGameSystem* system);
    ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    // ---- Scene object (BattleObject.cpp)
    // Draws the battle and advances its state machine.
    void Update();
    // Clears the battle for a new set-up; keepEnemies 1 keeps the units of slots 12..16.
    void Reset(int keepEnemies);
    // Appends an action at the first free queue entry; a full queue drops it.
    void QueueAction(int spellId, int actorSlot, int targetSlot, int param);
    // Removes queue entry index (0..99), moving the later entries up.
    void RemoveQueuedAction(int index);
    // Zeroes the cursor, timer and frame blocks of the command state.
    void ClearCommandCounters();
    // The pair revivalTimers[REVIVAL_PAIR]: ticks until character 24 returns, and the TP it returns with.
    int64_t& RevivalCountdown() { return revivalTimers[REVIVAL_PAIR][0]; }
    int64_t& RevivalTp() { return revivalTimers[REVIVAL_PAIR][1]; }

    // Base screen position of an enemy slot.
    static int GetEnemySlotX(int slot);
    static int GetEnemySlotY(int slot);

    // ---- Spell factory (spells/SpellFactory.cpp): replaces currentSpell with a new object for spellId.
    void CreateSpell(int spellId, int param, CBattle* battle);

    // ---- Enemy factory and summons (EnemyFactory.cpp)
    // Deletes the slot's unit, then builds enemy enemyId (101..10000) there; other ids leave the slot empty.
    void SpawnEnemy(int slot, int enemyId, int variant);
    // Spawns at the first empty enemy slot, else over the first placeholder; the slot (gauge 0), or -1.
    int SummonEnemy(int enemyId, int variant);

    // ---- Party units (PartyUnits.cpp)
    // Builds a party member's unit in a slot, from a formation slot or a character number, under optional caps.
    void CreatePartyUnit(int slot, int formationSlot, int levelCap, int boostCap, int growthLevelCap);
    void CreateCharacterUnit(int slot, int characterId, int levelCap, int boostCap, int growthLevelCap);

    // ---- Turn-order forecast (Forecast.cpp)
    void BuildTurnForecast();

    // ---- Event battles (EventBattles.cpp)
    void SetupEventBattle(int battleId);

    // ---- Random encounters (RandomEncounters.cpp)
    void SetupRandomEncounter(int dungeonNo, int floorNo, int x, int y);
    void AddEncounterEntries(int enemyId, int variant, int weight);
    void SpawnFromEncounterTable(int count);
    static int GetSpecialEnemyId(int dungeonNo, int floorNo);
    static int GetEliteEnemyId(int dungeonNo, int floorNo);

    // ---- Unit and side queries (UnitQueries.cpp). Sides: front 0..3, party 0..11, enemies 12..16, all 0..16.
    // A unit has a buff when its value (low 32 bits) is at least 1.
    int GetBuff(int slot, int buffId) const;
    // The whole 64-bit value, for the rules that read the value itself rather than through GetBuff; 0 likewise.
    int64_t GetBuffValue(int slot, int buffId) const;
    int GetBuffTurns(int slot, int buffId) const;
    int HasSkill(int slot, int skillId) const;
    int GetSpecialEffect(int slot, int type) const;
    int GetWeaponGrade(int slot) const;
    int64_t GetHpPercent(int slot) const;

    int CountAilments(int slot) const;
    int CountStatUps(int slot) const;
    int CountStatDowns(int slot) const;
    int SumStatUps(int slot) const;
    int SumStatDowns(int slot) const;

    int MaxEnemyBuff(int buffId) const;
    int CountEnemiesWithBuff(int buffId) const;
    int FindEnemyWithBuff(int buffId) const;
    int MaxPartyBuff(int buffId) const;
    int CountPartyWithBuff(int buffId) const;
    int FindPartyWithBuff(int buffId) const;
    int MaxFrontBuff(int buffId) const;
    int CountFrontWithBuff(int buffId) const;
    int FindFrontWithBuff(int buffId) const;
    int MaxUnitBuff(int buffId) const;
    int CountUnitsWithBuff(int buffId) const;
    int FindUnitWithBuff(int buffId) const;

    int PartyHasSkill(int skillId) const;
    int FindPartySkill(int skillId) const;
    int FrontHasSkill(int skillId) const;
    int FindFrontSkill(int skillId) const;

    int CountEnemies() const;
    int CountEnemySlots() const;
    int CountPartyUnits() const;
    int CountPartySlots() const;
    int CountFrontUnits() const;
    int FindFreeEnemySlot() const;
    int FindFirstEnemy() const;
    int FindFirstFront() const;
    int CountEnemiesOfId(int enemyId) const;
    int FindEnemyOfId(int enemyId) const;
    int FindPartyUnit(int characterNo) const;
    int GetPartyRow(int characterNo) const;

    int GetPartySpecialEffect(int type, int takeMax) const;
    int GetFrontSpecialEffect(int type, int takeMax) const;

    int PickRandomEnemy() const;
    int PickRandomFront() const;
    // -1 (without drawing) when the side holds no unit.
    int PickRandomUnit(int enemySide) const;

    void SwapSlots(int slotA, int slotB);
    int TrySpawnMapEnemy(int enemyId, int variant, int chance, int distance);

    // ---- Spell cooldowns (Cooldowns.cpp)
    void StartCooldown(int slot, int spellId, int turns);
    int GetCooldown(int slot, int spellId) const;
    void TickCooldowns(int slot);

    // ---- Battle rules: buffs, resources, damage application, spell effects (rules helper "buffs")
    // Buffs.cpp: every buff change goes through AddBuff, which adds, sets, caps or refuses the amount by the rule of
    // the buff id and then runs the follow-ups of the change; record 1 also stores the applied amount for display.
    // An empty slot or an id outside 0..999 is ignored.
    void AddBuff(int slot, int buffId, int64_t amount, int turns, int record);
    // Ends up to `count` active buffs of ids firstId..lastId, drawn at random when more are active.
    void RemoveBuffs(int slot, int firstId, int lastId, int count, int showPopup);
    // A rule's popup at a slot in the battle popup font: `format` gets the name, then Battle.tsv line `line`, so the
    // caller's format decides whether a space separates them. Names come from SkillName / BuffName / the spell table.
    void ShowRulePopup(int slot, std::u16string_view name, int line, std::u16string_view format, int red, int green,
                       int blue);
    const std::u16string& SkillName(int skillId) const;
    const std::u16string& BuffName(int buffId) const;
    // Resources.cpp: a heal under the actor's heal cap that never lowers HP; returns the amount reported as healed.
    int64_t ChangeHp(int slot, int64_t amount);
    // MP and TP kept within 0..the stored maximum; both return the amount (0 for an empty slot).
    int64_t ChangeMp(int slot, int64_t amount);
    int64_t ChangeTp(int slot, int64_t amount);
    // The HP a heal may reach: the stored max HP times 100, 120, 130 or 140 % by the actor's buff 399 and skills.
    int64_t GetHealCap(int slot) const;
    // DamageApplication.cpp: the impact's HP changes from pendingDamage, with the linked pair and damage passives.
    void ApplyPendingDamage();
    // End of ComputeDamage: a share of the damage dealt heals the actor and, by the party drain, its side.
    void ApplyDrain();
    // Every gauge tick: the countdown to character 24's return.
    void TickRevival();
    // SpellEffects.cpp: rolls the current spell's effect table for every slot with a positive target flag.
    void ApplySpellEffects();
    // Hook of the on-hit passives and the weak-point mark, run once by ApplySpellEffects when a slot was hit.
    void ApplyOnHitPassives();

    // ---- Battle rules: effective stats and stat pipelines (rules helper "stats")
    // EffectiveStats.cpp, StatPipelines.cpp: the effective value of stat statId (0..32) of a slot's unit; each switch
    // is on when >= 1 (buffs, ailments, learned skills). A pure query; 0 for an empty slot or an unknown id.
    int64_t GetStat(int slot, int statId, int withBuffs, int withAilments, int withSkills) const;

    // ---- Battle rules: targets, hit roll, damage computation and its stages, after-action, follow-up
    //      (rules helper "damage")
    // The running values of one slot's pass of ComputeDamage, handed to every stage.
    struct DamagePass {
        int slot = 0;
        int64_t attackValue = 0;
        int64_t defenseValue = 0;
        int64_t damage = 0;
        // attackValue was below 1 when the base formula ran (healing and weightless spells).
        bool noAttack = false;
        // The spell weighs the actor's ATK or MAG (power[0] + power[1] > 0).
        bool isAttackSpell = false;
        bool TargetIsParty() const { return slot < SLOT_ENEMY_FIRST; }
        bool TargetIsFront() const { return slot < SLOT_RESERVE_FIRST; }
    };

    // Targets.cpp: targetFlags 100 on the occupied slots the range code reaches from targetSlot, 0 elsewhere.
    void MarkTargets(int range, int targetSlot);
    // HitRoll.cpp: the current action's hit chance (percent) against a slot; every chance at or above 100 hits.
    int GetHitChance(int slot) const;
    // Turns the flag of every missed slot into -1 and runs the hit and evasion passives.
    void RollHits();
    // DamageComputation.cpp: the pending damage (negative heals) of every hit slot, then the actor's block.
    void ComputeDamage();
    int GetElementResistance(int slot) const;
    int GetPositionPercent(int range, int targetSlot, int actorSlot, int slot) const;
    int IsWeakPoint(int slot) const;
    // DamageStages.cpp: the passive stages of one slot's pass, in the order ComputeDamage runs them.
    void DamageStageSpellDefence(DamagePass& pass);         // step 3: spell defence reductions
    void DamageStageDefenceSide(DamagePass& pass);          // step 6: defence piercing and DEF/MND balancing
    void DamageStageWeakPointMark(DamagePass& pass);        // step 7: the weak-point mark on actor and target
    void DamageStageAttackSide(DamagePass& pass);           // step 9: attack percents, spell additions, stat-ups
    void DamageStageResistance(DamagePass& pass);           // step 11: rules on the resistance just used
    void DamageStageElementTagAilment(DamagePass& pass);    // step 14: element, tag and ailment modifiers
    void DamageStageLater(DamagePass& pass);                // step 15: damage buffs 118.. to buffs 996..999
    void DamageStageShieldsCapsReactions(DamagePass& pass); // step 16: shields, caps, reactions (before the store)
    void DamageStageActorEffects();                         // after the loop and the drain: the actor's effects
    // AfterAction.cpp: knock-outs, death by class and the passives a knock-out (or none) sets off.
    void ApplyAfterActionEffects();
    // FollowUp.cpp: one extra attack for a unit holding buff 302.
    void QueueFollowUp(int slot);

    // ---- Battle screen: scene layers, enemy sprites and slot geometry, state screens (helper "field")
    // SceneLayers.cpp: the layers every state paints, back to front. The field look serves random encounters and a
    // few scripted battles, the event look the others; the tint colours both.
    static bool UsesFieldBackground(int battleId);
    static bool UsesFieldForeground(int battleId);
    void DrawBackground();
    // Blurs the dungeon's picture into workScreen, the backdrop of every frame of the battle about to start.
    void BlurDungeonPicture();
    // Gives back the composed backdrop's surface once the battle is left (composed again on its next frame).
    void ReleaseBackdrop();
    void DrawForeground();
    // Spawns this frame's ambient sparks and dust, then moves and draws the scene particle pool.
    void DrawAmbientParticles();
    // Level, name, HP and gauge bars, turn count and status icons of the enemy in slot (12..16); alpha 0..255
    // fades the bars and numbers only.
    void DrawEnemyPlate(int slot, int alpha);
    // The expected acting order, right edge at x and top at y, in the colour (r, g, b).
    void DrawTurnOrder(int x, int y, int r, int g, int b);
    // EnemySprites.cpp: where the sprite's centre stands (0 for slots 0..11).
    int GetEnemyCenterY(int slot) const;
    // The enemy with its idle motion; withExtras 1 adds the dark backdrop and the unit's glow. Empty slots draw
    // nothing.
    void DrawEnemySprite(int slot, double scale, int backRowShrink, int dx, int dy, int blendMode, int alpha, int r,
                         int g, int b, int withExtras);
    // The turning ring under the slot; half transparent when the slot is empty.
    void DrawFloorRing(int slot, double scale, int backRowShrink, int dx, int dy);
    // The sprite laid upside down on the floor toward the viewer, darkened.
    void DrawEnemySilhouette(int slot, double scale, int backRowShrink, int alpha, int dx, int dy);
    // A growing, fading additive copy of the sprite, once a second.
    void DrawTargetHighlight(int slot);
    // StateScreens.cpp: the draw operation of each state; DrawAction also runs the spell's Animate and keeps its
    // result in animateResult.
    void DrawIntro();
    void DrawWait();
    void DrawAction();
    void DrawKnockout();
    // Style of the dungeon's battle-start effect over the intro: 0 the short one (random encounters and battles 1025,
    // 1026 and 1028), 1 the long one.
    static int GetIntroStyle(int battleId);

    // ---- Battle screen: action results overlay, effect description text, cut-in and spell panel (helper "overlay")
    // ResultsOverlay.cpp: what the current action did to every slot, t frames after its impact (0 on the impact).
    void DrawActionResults(int t);
    // The Battle.tsv line of the effectiveness word for a resistance percent (123: neutral, no word).
    static int GetEffectivenessStyle(int percent);
    // EffectText.cpp: the current spell's numbers as text, damage line at (x, y); mode 0 panel, 1 cut-in.
    void DrawSpellEffectText(int x, int y, int fade, int mode);
    // CutIn.cpp: the portrait cut-in and the banner of the current action on its frame (1 on the first).
    void DrawCutIn(int frame);
    // The information panel of the current spell with its top edge at y; fade 0..255 scales its opacity.
    void DrawSpellPanel(int y, int r, int g, int b, int fade);

    // ---- Turn order, rewards of defeated enemies, write-back and upkeep, turn start, damage over time
    //      (helper "turns")
    // What one frame of the wait state did.
    enum WaitResult : int {
        WAIT_ACTION_STARTED = 1, // a queued action started: the state is now BATTLE_ACTION
        WAIT_CHARGE_QUEUED,      // a charge of buff 370 queued spell 509 in place of the turn
        WAIT_ENEMY_TURN,         // an enemy's turn began and it decided its action
        WAIT_AUTO_ACTION,        // a front member's turn queued spell 831 by itself
        WAIT_COMMAND_OPENED,     // a front member's turn opened the command input
        WAIT_TICK,               // nobody acted: one gauge tick
    };
    // TurnOrder.cpp: one frame of BATTLE_WAIT: a queued action starts, else reserve members at a full gauge rest and
    // the highest full gauge (ties to the lowest slot) takes its turn, else every gauge advances one tick.
    WaitResult UpdateWait();
    // Gauge points per tick: 0 for an empty slot, else at least 1, whatever the speeds.
    int GetGaugeIncrement(int slot) const;
    void TickGauges();
    // averageSpd and speedFactor from the units present; an average below 1 counts as 1.
    void UpdateSpeedFactor();
    void RestReserveUnit(int slot);
    // TurnStart.cpp: the turn start of the unit in slot: buff decay and turn effects, countdowns, the passive blocks.
    void BeginUnitTurn(int slot);
    // The turn-start passives, in the order BeginUnitTurn runs them; rules that say so add to turnHpChange.
    void TurnStartPassivesFirstBlock(int slot, int64_t& turnHpChange);
    void TurnStartPassivesMiddleBlock(int slot, int64_t& turnHpChange);
    void TurnStartPassivesLastBlock(int slot, int64_t& turnHpChange);
    // DamageOverTime.cpp: poison and buffs 391/392 once per gauge tick (never below 1 HP); buff 362 and enemy 7015's
    // buff 168 when an enemy's turn begins.
    void TickDamageOverTime();
    void PrepareEnemyTurn();
    // Rewards.cpp: the bonus percentages of experience, money and drops at this moment.
    int GetExpBonus() const;
    int GetMoneyBonus() const;
    int GetDropBonus() const;
    // The running totals and the drop list grow by what the defeated enemy in slot gives; an empty slot gives nothing.
    void AddEnemyRewards(int slot);
    void RollEnemyDrops(int slot);
    // Into the first free entry of droppedItems, with popup and sound by the rate; a full list loses the drop.
    void AddDrop(int itemId, int slot, int rate);
    void AppendDrop(int itemId);
    // The party's kill count of the enemy in slot grows by 1; ids outside 0..9999 are not counted.
    void CountEnemyKill(int slot);
    // WriteBack.cpp: the TP a party slot's member pays after the battle (may draw a random number).
    int GetUpkeepCost(int slot);
    // The TP upkeep of a member with no standing unit, before provision relief (a member removed during the battle
    // gets none).
    static constexpr int kAbsentUpkeep = 10;
    // MP and TP back to the character records with the upkeep; mode 0 victory, 1 escape.
    void WriteBackParty(int mode);

    // ---- Spell list and usability, formation swap, formation passives, battle-start effects (helper "spelllist")
    // SpellList.cpp: rebuilds spellList for the member in actorSlot (slot names the same unit): its learned spells
    // sorted by id, with character 2's extra spells, then spells borrowed from the front row with skill 4208, which
    // reseeds the generator. Entries past the list's capacity (and an ally's past 100 candidates) are not built.
    void BuildSpellList(int slot);
    // Usability code of currentSpell for the unit in actorSlot; spells 124..130 may take 1 TP from it.
    int CheckSpellUsable();
    // FormationSwap.cpp: one frame of each swap sub-mode of the command step (30, 31, 32), their own list, target
    // and swap counters included; the commit frame swaps, and the 25th frame returns to the wait state.
    void UpdateSwapFirst();
    void UpdateSwapSecond();
    void UpdateSwapCommit();
    // 1 when the slot holds a bound unit (buff 12) that may not be moved: it lacks skill 3024 and the actor 3025.
    int IsSwapSlotBound(int slot) const;
    // 0 when the two party slots may be swapped, else the first refusal that applies (1..5).
    int CheckSwapChoice(int first, int second) const;
    // The swap itself: gauge rules, swap effects, units and formation entries exchanged, passives rebuilt.
    void CommitSwap(int first, int second);
    // The skill, special-effect and buff reactions of a swap, with the slots as they are before it.
    void ApplySwapEffects(int actor, int first, int second);
    // FormationPassives.cpp: buffs 900..999 of every unit cleared, then 982..999 set for the front row.
    void RebuildFormationPassives();
    // BattleStart.cpp: gauge head start, provision buffs, battle-start skills and summons; once per battle.
    void ApplyBattleStartEffects();

    // ---- Battle loop (lead): the state machine and the updates of its states
    // StateMachine.cpp: intro set-up and hand-over to the wait; removal of knocked-out members.
    void UpdateIntro();
    void UpdateKnockout();
    // ActionExecution.cpp: one frame of an action: impact, knock-out sound, give-up dialog, closing.
    void UpdateAction();
    // The closing frame of an action: rescue rules, defeated enemies, ailment 13's end, repeats, the next step.
    void EndAction();
    // Per-action results back to zero; knockouts false keeps koFlags for the knock-out step, buffs false keeps
    // appliedBuffs.
    void ClearActionResults(bool knockouts, bool buffs);
    // Work progress of the town workshop's orders for a defeated enemy; the second argument is not read.
    void AdvanceWorkshopOrders(int amount, int ignored);
    // CommandInput.cpp: one frame of a front member's command choice.
    void UpdateCommand();
    // SPELL_ATTACK, or SPELL_MAGIC_ATTACK when the actor's MAG is above its ATK.
    int GetPlainAttackSpell() const;
    // Victory.cpp: payment on the first frame, then the wait for the player and the hand-back.
    void UpdateVictory();
    // Item id x 100 + dealer slot of a new offer, or 0.
    int RollVictoryOffer(int level);
    void RegainMpAfterBattle();
    // GameOver.cpp: the defeat screen's logic, its menu and the formation editor.
    void UpdateGameOver();
    void UpdateGameOverFormation();

    // ---- Rescue, reaction and repeat rules (helper "passturn")
    // RescueRules.cpp: run by UpdateAction when an action closes; rescues and reactions before the defeated enemies
    // are removed, repeats after they are gone.
    void ApplyRescueRules();
    // One growth step of an enemy that devours its allies: rewards and drop rates x3, HP and max HP x2, ATK..EVA
    // + 1/3.
    static void GrowDevourer(CUnit& unit);
    void ApplyRepeatRules();

    // ---- Battle screen: unit windows, buff list, victory and game-over screens (helper "windows")
    // UnitWindows.cpp: what a slot's unit is, drawn from its stored values only; an empty slot draws nothing.
    // Tag-line layouts: starting at the point on a slanted band, or ending at it on a plain box.
    static constexpr int TAG_LINE_LEFT = 1;
    static constexpr int TAG_LINE_RIGHT = 3;
    // The stat window with its top-left corner at (x, y); enemies add rewards and drops. alpha fades all but the drops.
    void DrawUnitStatWindow(int x, int y, int slot, int red, int green, int blue, int alpha);
    // The drop list of an enemy slot (12..16), first row at (x, y); empty entries leave no gap.
    void DrawEnemyDrops(int x, int y, int slot, int red, int green, int blue, int alpha);
    // The tag line in FONT_AA_26 (or the given font, right layout only); returns its extent, 0 when nothing is drawn.
    int DrawUnitTagLineRight(int x, int y, int width, int slot, int red, int green, int blue, int alpha, int layout);
    int DrawUnitTagLine(int x, int y, int width, int slot, int red, int green, int blue, int font);
    // The acting unit's compact stat list, rows ending at (x, y) down the slant.
    void DrawStatList(int x, int y, int slot, int red, int green, int blue);
    // The trapezoid portrait anchored at (x, y) under a band in the battle tint.
    void DrawUnitFrame(int x, int y, int slot);
    // BuffList.cpp: one row per active buff in ascending id, first band at (x, y); withDescriptions 1 adds the texts.
    void DrawBuffList(int x, int y, int slot, int withDescriptions);
    // One buff description within width pixels, wrapped in English.
    void DrawListText(int x, int y, int width, int red, int green, int blue, std::u16string_view text);
    // VictoryScreen.cpp, GameOverScreen.cpp: the draw operations of the two end states.
    void DrawVictory();
    void DrawGameOver();
    // The field as the end states show it: every shared layer but the ambient particles, the turn order included.
    void DrawEndSceneLayers();

    // ---- Battle screen: command screen, target choice, swap and inspect views, effectiveness marks
    //      (helper "cmdscreen")
    // CommandScreen.cpp: one frame of BATTLE_COMMAND as the command input left it: the block of commandMode between
    // the background and the turn-order strip, the give-up question over all of it. Changes nothing of the battle.
    void DrawCommand();
    // The give-up question of giveUpStep 1 or 2 over a darkened screen; nothing at any other step.
    void DrawGiveUpPrompt();
    // EffectMarks.cpp: with enemies >= 1, how well the current spell would do against each enemy on the field:
    // a glow and a word by its resistance, and a plate of its DEF and MND, the spell's elements and the resistance.
    // Nothing without a current spell that deals damage; the front row gets no marks.
    void DrawElementEffectiveness(int front, int enemies);
    // The large two-line caption; both lines end at x, the title's top at y and the subtitle's at y + 84.
    void DrawCaption(int x, int y, int red, int green, int blue, int alpha, std::u16string_view title,
                     std::u16string_view subtitle);

    // ---- Links (not owned; the constructor sets system, the program entry the others)
    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
    CEventManager* eventManager = nullptr;
    CItemData* itemData = nullptr;
    CSkillData* skillData = nullptr;
    CSpellData* spellData = nullptr;

    // Battle text table (Battle.tsv, Buff.tsv, Enemy.tsv, EnemyDesc.tsv); an entry never read is an empty text.
    TextTable texts;

    // ---- Progress and results
    int state = BATTLE_INTRO;
    int giveUpStep = 0;
    int giveUpFrames = 0;
    int battleId = 0;
    int eventBattleLevel = 0;
    int64_t expTotal = 0;
    int64_t moneyTotal = 0;
    int droppedItems[DROPPED_ITEM_COUNT] = {};
    int victoryOffer = 0;
    // Battles won since the party left the town; saved with the game, kept by Reset.
    int battleStreak = 0;
    EncounterEntry encounterTable[ENCOUNTER_TABLE_SIZE] = {};

    // ---- The current action
    std::unique_ptr<CSpell> currentSpell;
    int animateResult = 0;
    int animateFrame = 0; // the frame last passed to currentSpell's Animate (read by the driver's state dump)
    int impactFrames = 0;
    int64_t pendingDamage[UNIT_SLOT_COUNT] = {};
    int defenseRatio[UNIT_SLOT_COUNT] = {};
    int64_t appliedBuffs[UNIT_SLOT_COUNT][APPLIED_BUFF_COUNT] = {};
    int buffRolls[UNIT_SLOT_COUNT][BUFF_ROLL_COUNT] = {};
    // 100 targeted and hit, -1 missed, 0 not involved, 1 drawn in by a rule.
    int targetFlags[UNIT_SLOT_COUNT] = {};
    int koFlags[UNIT_SLOT_COUNT] = {};
    int64_t revivalTimers[REVIVAL_TIMER_COUNT][2] = {};

    // ---- Units and turn order
    // The battle owns its units; null = empty slot.
    std::unique_ptr<CUnit> units[UNIT_SLOT_COUNT];
    BattleAction actionQueue[ACTION_QUEUE_SIZE] = {};
    int gauges[UNIT_SLOT_COUNT] = {};
    int actorSlot = -1;
    int actorUnitId = -1;
    int targetSlot = -1;
    int64_t averageSpd = 100;
    double speedFactor = 1.0;
    int tickCount = 0;
    int levelCap = 0;
    int boostCap = 0;
    int growthLevelCap = 0;
    int savedFormation[12] = {};
    // Red, green, blue (0..255) and hue in degrees.
    int tintColor[4] = {};

    // ---- Command input, result screens and images
    int commandMode = 0;
    int okArmed = 0;
    int victoryReview = 0;
    // Cursor block.
    int menuCursor = 0;
    int listCursor = 0;
    int targetCursor = 0;
    int formationCursor = 0;
    int rosterCursor = 0;
    int rosterScroll = 0;
    int spellListLast = 0;
    // Timer block. These and the frame block count while a screen waits for a button without end, so they stop at
    // the top.
    int menuTimer = 0;
    int listTimer = 0;
    int targetTimer = 0;
    int swapTimer = 0;
    int rosterTimer = 0;
    int gameOverTimer = 0;
    // Frame block.
    int stepFrames = 0;
    int listFrames = 0;
    int targetFrames = 0;
    int swapFrames = 0;
    int rosterFrames = 0;
    int gameOverFrames = 0;
    SpellListEntry spellList[SPELL_LIST_SIZE] = {};
    int workScreen = 0;
    // workScreen drawn, brightened and multiplied by itself with the battle picture and the fixed first layers of
    // the scene's look over it, as captured from the first frame that drew them: the same every frame until either
    // picture, the tint or the look changes.
    int backdropImage = 0;
    int backdropPicture = 0; // the battle picture it holds
    int backdropTint[3] = {};
    bool backdropFieldLook = false;
    bool backdropReady = false;
    // The whole background over the backdrop (either look), as captured from the last frame that drew it: its layers
    // turn a step every second frame at most, so in between it is drawn again as it stands.
    int fieldImage = 0;
    // The look, the steps of its three turning periods, the shake and the hue it was drawn with, and the versions of
    // the pictures it turns.
    int64_t fieldKey[10] = {};
    bool fieldReady = false;
    // The victory screen's settled layers under its results, as last drawn (battle/screen/VictoryScreen.cpp).
    static constexpr int kVictoryLayerKeySize = 16;
    int victoryLayerKey[kVictoryLayerKeySize] = {};
    bool victoryLayerReady = false;
    // The field look with the enemies' floor rings and silhouettes over it, kept in fieldImage instead while the
    // command screen or a later state shows them (fieldReady is then false): the key adds the pictures under the look
    // and each enemy slot's sprite and shade to the look's own.
    int64_t floorKey[37] = {};
    bool floorReady = false;
    int commandIcons[7] = {};
    int statUpIcons[7] = {};
    int statDownIcons[7] = {};
    int gameOverImages[5] = {};
    int commandBarImage = 0;
    // Slots in the order they are expected to act; -1 = none.
    int turnForecast[UNIT_SLOT_COUNT] = {};
};
