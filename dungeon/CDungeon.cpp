#include "dungeon/CDungeon.h"

#include "battle/CBattle.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

CDungeon::CDungeon(CGameSystem* system_) : system(system_) {
    // One header line, then lines 2..999.
    text.LoadLines(io::TextPath(system ? system->language : LANG_JAPANESE, "Dungeon.tsv"), 1, 998, 2);
    titleNameImage = plat::LoadImage("Content/img1/Dungeon/TitleName.png");
}

const std::u16string* CDungeon::GetPlaceName(int place, int part) const {
    if (part < 0 || part > 3) return nullptr;
    if (place == 0) return town ? &town->text.Get(349 + part) : nullptr;
    if (place < 1 || place > 20) return nullptr;
    // The first dungeon goes by another name until its story event is done.
    if (place == 1 && (!eventManager || eventManager->flags[132] < 2)) return &text.Get(10 + part);
    return &text.Get(4 * place + 10 + part);
}

void CDungeon::Update() {}

void CDungeon::ReturnToTown() {
    state = DUNGEON_ENTERING;
    system->scene = SCENE_TOWN;
    system->frameCounter = 0;
    if (town && battle) {
        town->winStreak = battle->battleStreak;
        battle->battleStreak = 0;
    }
    if (party) {
        // A provision used up on the expedition comes back with one use.
        for (int& slot : party->provisions)
            if (slot / 10 >= 701 && slot % 10 == 0) slot += 1;
    }
    for (int& effect : provisionEffects)
        effect = 0;
    if (!party) return;
    std::copy(std::begin(party->formationBackup), std::end(party->formationBackup), std::begin(party->formation));
    for (int id : party->formation) {
        CCharacter* c = party->Character(id);
        if (!c) continue;
        c->hp = c->stats[STAT_MAX_HP];
        c->mp = c->stats[STAT_MAX_MP];
        c->tp = c->stats[STAT_MAX_TP];
    }
}

namespace {
// Effects counted elsewhere: per step, at the encounter, or for absent members.
constexpr int kNotCountedAfterBattle[] = {4, 27, 28, 29, 30, 41, 42, 43, 44, 59, 60, 61, 62, 63, 64, 73, 74};
constexpr int kCountedForAbsent[] = {27, 28, 29, 30};

void CountDown(int& effect) {
    if (effect >= 1) --effect;
}
} // namespace

void CDungeon::TickEffectsAfterBattle() {
    for (int i = 1; i < PROVISION_EFFECT_COUNT; ++i)
        if (std::find(std::begin(kNotCountedAfterBattle), std::end(kNotCountedAfterBattle), i) ==
            std::end(kNotCountedAfterBattle))
            CountDown(provisionEffects[i]);
}

void CDungeon::TickEffectsForAbsent() {
    if (!party || !battle) return;
    bool anyAbsent = false;
    for (int id : party->formation) {
        if (id <= 0) continue;
        bool present = false;
        for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot)
            if (battle->units[slot] && battle->units[slot]->unitId == id) present = true;
        if (!present) anyAbsent = true;
    }
    if (!anyAbsent) return;
    for (int i : kCountedForAbsent)
        CountDown(provisionEffects[i]);
}
