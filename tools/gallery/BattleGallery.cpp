/*
 * Shows a battle's drawing code page by page on a sample world, with a label at the top of each
 * page. Load builds the world and has to run before Draw, which uses it unchecked. Draw turns the
 * running frame into a page and a frame t within it, Prepare writes the state that page needs into
 * the battle and the game system, and DrawPage calls the battle's own draw methods. All pages
 * share one battle, so whatever one page changes stays for the next unless Prepare sets it again.
 */
#include "tools/gallery/BattleGallery.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CSkillData.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/TextBuffer.h"
#include "tools/gallery/SampleBattle.h"

#include <string>
#include <string_view>

namespace gallery {
namespace {

// Also the line of the skill descriptions that Load fills when it is empty, so the panel's spell
// and its text go together.
constexpr int kSampleSpell = 21;
constexpr int kEnemySpell = 1501;

// Long enough to wrap in the banner's English layout.
const std::u16string kLongName = u"Crimson Tempest of the Seven Drowned Bells Ringing over the Mire";

enum PageKind { kWait, kResults, kCutInLong, kCutInEnemy, kPanel, kKnockout, kEnemyAction };

// Battle 0 shows the field look, 4211 the event look, 1025 the event background under the field foreground.
struct Page {
    PageKind kind;
    int battleId;
    int language;
    const char16_t* label;
};
// With fewer entries than kPageCount the rest would be zeroed: a wait page with a null label.
constexpr Page kPages[BattleGallery::kPageCount] = {
    {kWait, 0, LANG_JAPANESE, u"wait, field look: layers 1-9"},
    {kResults, kSampleBattle, LANG_ENGLISH, u"results: hit x2.00, hit x0.50 with defence, miss, heal; t = frame - 1"},
    {kCutInLong, kSampleBattle, LANG_JAPANESE, u"cut-in: long level, party actor"},
    {kCutInEnemy, 0, LANG_ENGLISH, u"cut-in: no level, enemy actor, wrapped English name"},
    {kPanel, kSampleBattle, LANG_ENGLISH, u"spell panel: y 826, effect entries wrapping at 1880, description"},
    {kKnockout, 1025, LANG_JAPANESE, u"knockout, battle 1025: slots 0 and 2, stepFrames = frame - 1"},
    {kEnemyAction, kSampleBattle, LANG_JAPANESE, u"action: enemy actor flash, give-up confirmation of an event battle"},
};

// Sample texts only where the content has none, so real content shows as it is.
void Sample(TextTable& table, int line, const char16_t* text) {
    if (table.Get(line).empty()) table.Set(line, text);
}

// The sample spell's numbers: a fire attack of ATK and MAG against DEF, and an effect table that uses most entry
// kinds, so the texts wrap in the panel.
void ShapeSpell(CSpell& spell, int cutInLevel) {
    spell.cutInLevel = cutInLevel;
    for (int& flag : spell.elementFlags)
        flag = 0;
    // Two elements are set, and FillResults changes the resistance to every element, so the weak
    // and the strong target hold whichever flags are chosen here.
    spell.elementFlags[0] = 1;
    spell.elementFlags[3] = 1;
    spell.noElement = 0;
    spell.power[0] = 120;
    spell.power[1] = 60;
    spell.defense[0] = 100;
    spell.defense[1] = 0;
    spell.damageRatio = 150;
    spell.hitBonus = 20;
    spell.spellCt = 2;
    spell.turnCost = 50;
    spell.range = 112;
    // Only the listed entries are overwritten. Unlike the element flags, the rest of the table
    // stays as CreateSpell left it.
    spell.effects[10] = {1, 3, 40};
    spell.effects[16] = {1, 0, 5};
    spell.effects[42] = {15, 3, 0};
    spell.effects[44] = {-20, 3, 60};
    spell.effects[62] = {30, 0, 0};
    spell.effects[89] = {10, 2, 0};
    spell.effects[301] = {2, 0, 0};
    spell.effects[310] = {1, 0, 0};
}

// What one action did to the field: two enemies hit (one weak, one resisting behind its defence), one missed, a
// member healed, buffs applied and rolls resisted.
void FillResults(CBattle& battle) {
    // Clears every slot first, so no target, damage or buff from the previous page mixes with the
    // values below.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        battle.targetFlags[slot] = 0;
        battle.pendingDamage[slot] = 0;
        battle.defenseRatio[slot] = 0;
        for (int64_t& v : battle.appliedBuffs[slot])
            v = 0;
        for (int& r : battle.buffRolls[slot])
            r = 0;
    }
    battle.targetFlags[12] = 100;
    battle.pendingDamage[12] = 12345;
    battle.appliedBuffs[12][10] = 1;
    battle.appliedBuffs[12][44] = -15;
    battle.appliedBuffs[12][301] = 2;
    battle.targetFlags[14] = 100;
    battle.pendingDamage[14] = 987;
    battle.defenseRatio[14] = 35;
    battle.appliedBuffs[14][50] = 20;
    battle.buffRolls[14][11] = 40;
    battle.buffRolls[14][13] = -1;
    // A flag of -1 is the miss, while the slots that were reached have 100. Healing has no flag of
    // its own: slot 1 is healed through a negative damage of -350.
    battle.targetFlags[16] = -1;
    battle.targetFlags[1] = 100;
    battle.pendingDamage[1] = -350;
    battle.appliedBuffs[1][90] = 10;
    // Resistances against the spell's elements: 50 doubles the damage, 200 halves it.
    for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k) {
        if (CUnit* weak = battle.units[12].get()) weak->stats[STAT_ELEMENT_RESIST_FIRST + k] = 50;
        if (CUnit* strong = battle.units[14].get()) strong->stats[STAT_ELEMENT_RESIST_FIRST + k] = 200;
    }
}

void Prepare(CBattle& battle, CGameSystem& s, const Page& page, int t) {
    s.language = page.language;
    // Counters are set from t on every frame instead of counting on, so a page looks the same each
    // time it comes round. Those set to t - 1 start at 0 on the page's first frame.
    s.frameCounter = t;
    battle.battleId = page.battleId;
    battle.giveUpStep = 0;
    battle.impactFrames = t - 1;
    battle.stepFrames = t - 1;
    for (int& flag : battle.koFlags)
        flag = 0;
    const bool enemyActs = page.kind == kCutInEnemy || page.kind == kEnemyAction;
    battle.actorSlot = enemyActs ? 14 : 0;
    // Draw has to be called for the first frame of each page. If that frame were skipped, the page
    // would show the spell, actor id and results of the page before.
    if (t == 1) {
        // Built once per page, as the action step does when the action starts.
        const CUnit* actor = battle.units[battle.actorSlot].get();
        battle.actorUnitId = actor ? actor->unitId : 0;
        battle.CreateSpell(enemyActs ? kEnemySpell : kSampleSpell, 1, &battle);
        if (battle.currentSpell) {
            ShapeSpell(*battle.currentSpell, page.kind == kCutInLong ? CUTIN_LONG : CUTIN_NONE);
            // The name is held by pointer, so it must refer to a string that outlives this call,
            // as the file-level constant does.
            if (page.kind == kCutInEnemy) battle.currentSpell->name = &kLongName;
        }
        FillResults(battle);
    }
    // The flags were cleared above on this same frame, so the knockout does not carry over to
    // other pages. The give-up step below works the same way.
    if (page.kind == kKnockout) battle.koFlags[0] = battle.koFlags[2] = 1;
    if (page.kind == kEnemyAction) {
        battle.giveUpStep = 2;
        battle.giveUpFrames = t;
        s.secondaryFrameCounter = t;
        s.choiceCursor = 1;
        s.choiceTimer = t;
    }
}

void DrawPage(CBattle& battle, const Page& page, int t) {
    const int* tint = battle.tintColor;
    // The results, cut-ins and panel are drawn over the waiting field, so DrawWait has to come
    // first there. The knockout and action pages call a single method.
    switch (page.kind) {
    case kWait:
        battle.DrawWait();
        break;
    case kResults:
        battle.DrawWait();
        battle.DrawActionResults(t - 1);
        break;
    case kCutInLong:
    case kCutInEnemy:
        battle.DrawWait();
        battle.DrawCutIn(t);
        break;
    case kPanel:
        battle.DrawWait();
        battle.DrawSpellPanel(826, tint[0], tint[1], tint[2], 255);
        break;
    case kKnockout:
        battle.DrawKnockout();
        break;
    case kEnemyAction:
        battle.DrawAction();
        break;
    }
}

} // namespace

BattleGallery::BattleGallery() = default;

// The two pictures are released by hand while the world still exists, since members are destroyed
// only after this body. The check covers a gallery whose Load never ran.
BattleGallery::~BattleGallery() {
    if (world_ && world_->dungeon) {
        plat::DeleteImage(world_->dungeon->battleImage);
        plat::DeleteImage(world_->dungeon->dungeonImage);
    }
}

void BattleGallery::Load() {
    world_ = MakeSampleWorld();
    CBattle& battle = *world_->battle;
    CDungeon& dungeon = *world_->dungeon;
    dungeon.dungeonImage = plat::LoadImage("Content/img1/Dungeon/D01/DungeonImage.png");
    dungeon.battleImage = plat::LoadImage("Content/img1/Dungeon/D01/BattleImage.png");
    StartSampleBattle(*world_, kSampleBattle, 12);
    battle.BlurDungeonPicture();
    battle.BuildTurnForecast();
    // Staggers the gauges so that the units differ: slot 12 gets 3000, slot 13 gets 4700 and slot
    // 14 gets 6400.
    for (int slot = 12; slot < UNIT_SLOT_COUNT; ++slot)
        battle.gauges[slot] = 3000 + 1700 * (slot - 12);
    battle.gauges[0] = 10000;

    // The content names every buff; the description is made long enough to wrap where the content has none.
    if (world_->skillData)
        Sample(world_->skillData->descriptions, kSampleSpell,
               u"Strikes one enemy with fire and ice. Poisons it for three turns and slows it down, while the caster's "
               u"magic rises; a long description that wraps onto a second line of the panel.");
}

void BattleGallery::Draw(int frame) {
    CGameSystem& s = *world_->system;
    CBattle& battle = *world_->battle;
    BeginFrame(s);
    const PageFrame at = PageAt(frame, kFramesPerPage, kPageCount);
    const Page& page = kPages[at.page];
    const int t = at.t;
    // Particles left by the previous page are cleared before this page is drawn, so that any it
    // adds on its first frame are kept.
    if (t == 1) {
        s.ClearOverlayParticles();
        s.ClearSceneParticles();
    }
    Prepare(battle, s, page, t);
    DrawPage(battle, page, t);
    s.DrawOverlayParticles(50, 50);
    // Keeps draw state left by the page from affecting the label.
    ResetDrawState();

    TextBuffer<160> label;
    label.Append(page.label).Append(u"  frame ").AppendInt(t);
    plat::DrawString(8, 4, label.View(), 0xFFFF80, s.fonts[FONT_EDGE_14]);
}

} // namespace gallery
