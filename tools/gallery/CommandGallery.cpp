/*
 * Shows the battle's command screen without any player input: the fields that input would set are
 * written straight into a sample battle, and CBattle::DrawCommand then paints from them. Load must
 * run first, since it builds the world and starts the battle that Draw uses. On each call Draw
 * turns the frame into a page and a page-local count t, Prepare writes that page's setup, and the
 * command screen is drawn. Work that must last for a whole page, such as building the spell, is
 * done when t is 1.
 */
#include "tools/gallery/CommandGallery.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tools/gallery/SampleBattle.h"

#include <string>

namespace gallery {
namespace {

constexpr int kInspectedSlot = 14;

struct Page {
    int mode;
    int language;
    int menuCursor;
    int listCursor;
    int targetCursor;
    int giveUpStep;
};
// Rows are in page order and follow the field order of Page. The array is sized by kPages, so a
// row too many does not compile, while a missing row would be all zeros and show up as a page in
// mode 0.
constexpr Page kPageSetups[CommandGallery::kPages] = {
    {0, LANG_JAPANESE, 1, 0, 0, 0},
    {10, LANG_JAPANESE, 0, 1, 0, 0},
    {20, LANG_JAPANESE, 1, 0, 14, 0},
    {31, LANG_JAPANESE, 5, 1, 6, 0},
    {40, LANG_JAPANESE, 6, kInspectedSlot, 0, 0},
    {0, LANG_ENGLISH, 3, 0, 0, 1},
};

// The command state as the input would have left it `t` frames after the page's mode opened.
void Prepare(CBattle& battle, CGameSystem& s, const Page& page, int t) {
    battle.state = BATTLE_COMMAND;
    battle.commandMode = page.mode;
    battle.actorSlot = 0;
    battle.menuCursor = page.menuCursor;
    battle.listCursor = page.listCursor;
    battle.targetCursor = page.targetCursor;
    // Each counter is set from t rather than incremented, so the picture depends on the page's
    // frame and not on how many draws came before.
    battle.stepFrames = battle.menuTimer = t;
    battle.listFrames = battle.listTimer = t;
    battle.targetFrames = battle.targetTimer = t;
    battle.swapFrames = battle.swapTimer = 0;
    battle.giveUpStep = page.giveUpStep;
    battle.giveUpFrames = t;
    s.secondaryFrameCounter = t;
    s.language = page.language;
    for (int& flag : battle.targetFlags)
        flag = 0;
    if (t != 1) return;
    // Built once per page, as the input does when the mode opens.
    if (page.mode == 10) {
        battle.BuildSpellList(0);
        // spellListLast is the index of the last entry, not a count, and is negative for an empty
        // list. The page's cursor of 1 therefore needs a value of at least 1.
        if (battle.spellListLast >= 0 && page.listCursor <= battle.spellListLast)
            battle.CreateSpell(battle.spellList[page.listCursor].spellId, 1, &battle);
    } else if (page.mode == 20) {
        battle.CreateSpell(battle.GetPlainAttackSpell(), 1, &battle);
    } else {
        // Drops the spell of an earlier page, so the plain attack built for page 2 does not stay
        // current on the swap page.
        battle.currentSpell.reset();
    }
}

} // namespace

CommandGallery::CommandGallery() = default;
// Defined here, where app/World.h is included, because unique_ptr needs the complete World type to
// delete it and the header only declares it.
CommandGallery::~CommandGallery() = default;

void CommandGallery::Load() {
    world_ = MakeSampleWorld();
    CParty& party = *world_->party;
    CBattle& battle = *world_->battle;
    // The first member's spells: one on cooldown and, with its MP lowered, some it cannot pay for.
    if (CCharacter* first = party.Character(1))
        for (int k = 0; k < 8; ++k)
            first->learnedSkills[k] = 21 + k;
    StartSampleBattle(*world_, kSampleBattle, 12);
    if (CUnit* actor = battle.units[0].get()) actor->mp = 12;
    // 23 is among the skills 21 to 28 given above (k = 2), and slot 0 is the actor whose spell
    // list Prepare builds, so the cooldown falls on a learned spell.
    battle.StartCooldown(0, 23, 3);
    if (const CUnit* enemy = battle.units[kInspectedSlot].get()) {
        const int line = BATTLE_TEXT_ENEMY_DESC + enemy->unitId;
        // Replaces only a text shorter than 20 characters; a longer description stays as it is.
        if (battle.texts.Get(line).size() < 20)
            battle.texts.Set(line, u"A long description of the inspected enemy,@shown over two lines at the foot.");
    }
}

void CommandGallery::Draw(int frame) {
    CGameSystem& s = *world_->system;
    CBattle& battle = *world_->battle;
    BeginFrame(s);
    const auto [page, t] = PageAt(frame, kFramesPerPage, kPages);
    if (t == 1) s.ClearOverlayParticles();
    Prepare(battle, s, kPageSetups[page], t);
    battle.DrawCommand();
    s.DrawOverlayParticles(50, 50);
    ResetDrawState();
}

} // namespace gallery
