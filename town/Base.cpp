// The base's rules: the formation and its roster picker, formation and equipment presets, taking sub-equipment
// off, provision crafting, opening held chests with keys and recruiting. Cursors and timers of the base screens:
// rosterCursor/rosterTimer are the slot, reward and recruit rows; rowCursor/rowPage/rowTimer the picker, preset,
// unequip, provision and chest rows.
#include "town/CTown.h"
#include "town/FacilitySteps.h"
#include "town/ScreenEffects.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace town_base {

// BaseState.
constexpr int kMenu = 0;
constexpr int kLeaving = 2;
// The first state of each menu entry is its row plus one, times ten, because UpdateMenu computes
// it that way: row 0 opens 10, row 5 opens 60, row 6 opens 70. The drawing code tests these values
// as plain numbers, so renumbering a state means changing ViewOf and the views too.
constexpr int kFormation = 10;
constexpr int kPicker = 11;
constexpr int kFrontRowMessage = 19;
constexpr int kFormationPresets = 20;
constexpr int kSaveFormation = 21;
constexpr int kLoadFormation = 22;
constexpr int kEmptyPresetMessage = 23;
constexpr int kUnequip = 30;
constexpr int kUnequipReserve = 31;
constexpr int kUnequipAll = 32;
constexpr int kEquipmentPresets = 40;
constexpr int kSaveEquipment = 41;
constexpr int kLoadEquipment = 42;
constexpr int kMissingItemsMessage = 43;
constexpr int kProvisions = 50;
constexpr int kCraft = 51;
constexpr int kChests = 60;
constexpr int kChestContents = 61;
constexpr int kOpenChest = 62;
constexpr int kUnlocking = 63;
constexpr int kRewards = 64;
constexpr int kMissingKeysMessage = 69;
constexpr int kRecruits = 70;
constexpr int kRecruitQuestion = 71;
constexpr int kRecruitFlash = 72;
constexpr int kIntroduction = 73;

// Rows count from 0. This must stay one below the row count that the menu's drawing uses, or the
// cursor and the list would disagree.
constexpr int kMenuLast = 6;
constexpr int kRecruitEntry = 6;
constexpr int kRecruitFlag = TOWN_RECRUIT_FLAG;
constexpr int kSlots = 12;
constexpr int kFrontSlots = 4;
constexpr int kPresets = 5;
// Ten rows form two blocks of five, 0 to 4 for saving and 5 to 9 for loading; Preset folds both
// blocks onto the same five records.
constexpr int kPresetRowLast = 9;
constexpr int kProvisionPages = 4;
constexpr int kProvisionCells = 20;
constexpr int kCraftParticles = 128;

// Message waits (secondaryFrameCounter) before a key closes them.
constexpr int kFrontRowWait = 10;
constexpr int kMessageWait = 20;
constexpr int kRewardWait = 60;
// effectTimer lengths.
constexpr int kConfirmFlash = 30;
// The chest view draws its flash from this same count: 60 frames at 4 a frame start it at 240, and
// it has faded out when the first reward appears.
constexpr int kUnlockFrames = 60;
// The recruit view brightens while this runs from 120 to 60 and darkens from 60 to 0, so the
// length is tied to the formula there.
constexpr int kRecruitFlashFrames = 120;
// Starting at 60 enters that same formula at its peak: the screen is white at the moment of
// joining and then clears.
constexpr int kAfterRecruitFlash = 60;
// The introduction's timer jumps here on OK and the join follows 20 frames later.
constexpr int kIntroReadAt = 60;
constexpr int kIntroSkipped = 10000;
constexpr int kIntroJoinAt = 10020;

enum class Answer { None, Yes, No };

bool Pressed(const CGameSystem& s, int button) {
    return town_update::Triggered(s, button);
}

// AddSaturate holds the count at its top value instead of letting it overflow, since a screen may
// stay open for any length of time.
void Tick(int& timer) {
    timer = AddSaturate(timer, 1);
}

int Slot(int slot) {
    return std::clamp(slot, 0, kSlots - 1);
}

// The limit comes from the array's own extent, so it follows if chests is resized. A row outside
// it yields the nearest valid one: -1 gives 0.
int ChestRow(int row) {
    return std::clamp(row, 0, static_cast<int>(std::extent_v<decltype(CParty::chests)>) - 1);
}

// Keeps the index inside recruitList, but the entry found there can still be 0 when fewer recruits
// are listed than the array holds.
int RecruitRow(const CTown& town) {
    return std::clamp(town.rosterCursor, 0, static_cast<int>(std::size(town.recruitList)) - 1);
}

// Rows 2 and 7 both give 2, the third preset. The clamp comes first because the remainder of a
// negative row would be negative.
int Preset(int row) {
    return std::clamp(row, 0, kPresetRowLast) % kPresets;
}

// Without an event manager the flag counts as not done, which keeps recruiting closed rather than
// open.
bool FlagDone(const CTown& town, int flag) {
    return town.eventManager && town.eventManager->GetFlag(flag) >= EVENT_FLAG_DONE;
}

// Id 0 stands for an empty slot and ITEM_ID_COUNT is one past the last entry, so test a stored id
// here before indexing itemCount with it.
bool ValidItem(int id) {
    return id >= 1 && id < ITEM_ID_COUNT;
}

// The cursor starts on 1, which AskYesNo reads as no, so pressing OK twice in a row declines. Both
// counters restart because the banner is drawn from secondaryFrameCounter.
void OpenQuestion(CGameSystem& s, int& state, int next) {
    state = next;
    s.choiceTimer = 0;
    s.secondaryFrameCounter = 0;
    s.choiceCursor = 1;
}

// CloseMessage compares this counter with its wait; a count left over from an earlier screen would
// let the message be closed at once.
void OpenMessage(CGameSystem& s, int& state, int next) {
    state = next;
    s.secondaryFrameCounter = 0;
}

// One frame of a yes/no question: Up or Down flips the answer; OK answers; Cancel is always no.
Answer AskYesNo(CGameSystem& s) {
    // Directions are tested first and end the frame, so pressing a direction together with OK
    // flips the answer and confirms nothing.
    if (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN)) {
        s.choiceCursor = s.choiceCursor == 0 ? 1 : 0;
        s.choiceTimer = 0;
        s.PlaySystemSe(SE_SELECT);
        return Answer::None;
    }
    if (Pressed(s, BUTTON_OK)) return s.choiceCursor == 0 ? Answer::Yes : Answer::No;
    if (Pressed(s, BUTTON_CANCEL)) return Answer::No;
    return Answer::None;
}

// Takes off the three sub-equipment slots into stock and recomputes with MP and TP refilled.
void Unequip(CCharacter& c) {
    // The slot is emptied even when its id is outside the item table; such an id is dropped
    // instead of being used as an index into the stock.
    for (int& item : c.subEquip) {
        if (item > 0 && ValidItem(item)) itemCount[item] = AddSaturate(itemCount[item], 1);
        item = 0;
    }
    // This has to follow the loop, because the stats must be worked out from the emptied slots.
    c.RecalcStats(1, 0, 0, 0, 0);
}

bool Wears(const CCharacter& c) {
    return std::any_of(std::begin(c.subEquip), std::end(c.subEquip), [](int item) { return item > 0; });
}

// Looks at the first four of the twelve entries, and serves both the live formation and a stored
// formation preset.
bool FrontRowEmpty(const int slots[]) {
    return std::all_of(slots, slots + kFrontSlots, [](int id) { return id == 0; });
}

void UpdateMenu(CTown& town) {
    using namespace town_update;
    CGameSystem& s = *town.system;
    // When this returns true the frame ends here, before any button is read.
    if (FirstFrameOfBase(town, town.baseState)) return;
    if (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN)) {
        town.menuCursor = std::clamp(town.menuCursor, 0, kMenuLast);
        s.MoveCursorUpDown(town.menuCursor, kMenuLast, town.menuTimer);
    } else if (Pressed(s, BUTTON_OK)) {
        const int entry = std::clamp(town.menuCursor, 0, kMenuLast);
        if (entry == kRecruitEntry && !FlagDone(town, kRecruitFlag)) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // Row 2 gives state 30. Rows and states must keep this relation, as no table links them.
        town.baseState = (entry + 1) * 10;
        // The screens share these cursors with different meanings, so each entry starts from zero;
        // otherwise a provision cell could be taken for a chest row.
        town.rosterCursor = town.rosterTimer = 0;
        town.rowCursor = town.rowPage = town.rowTimer = 0;
        s.frameCounter = s.choiceTimer = s.choiceCursor = 0;
        s.PlaySystemSe(SE_DECISION);
        // Sorting comes first so that chests[0] is a held chest. The queue must be filled here
        // because the chest list refills it on cursor moves, and row 0 would otherwise show old
        // contents.
        if (town.baseState == kChests && town.party && town.party->SortChests() >= 1)
            town.party->FillRewardQueue(town.party->chests[0]);
        if (town.baseState == kRecruits) town.BuildRecruitList();
    } else if (Pressed(s, BUTTON_CANCEL)) {
        StartLeaving(s, town.baseState);
    }
}

void UpdateFormation(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    Tick(town.rosterTimer);
    const int slot = Slot(town.rosterCursor);
    if (Pressed(s, BUTTON_OK)) {
        town.baseState = kPicker;
        town.rowTimer = 0;
        const int id = party.formation[slot];
        // Picker rows count from 0 and character ids from 1: a slot holding id 3 opens the picker
        // on row 2, and an empty slot opens it on row 0.
        town.rowCursor = id >= 1 ? id - 1 : 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_EXTRA1) || Pressed(s, BUTTON_EXTRA2)) {
        if (party.formation[slot] == 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        party.formation[slot] = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        // The front row may be empty while editing; the rule is enforced on the way out. Loading a
        // preset checks it separately, because that screen leads straight back to the menu.
        if (FrontRowEmpty(party.formation)) {
            OpenMessage(s, town.baseState, kFrontRowMessage);
            s.PlaySystemSe(SE_ERROR);
        } else {
            town.baseState = kMenu;
            s.PlaySystemSe(SE_CANCEL);
        }
    } else {
        s.MoveFormationCursor(town.rosterCursor, town.rosterTimer);
    }
}

void UpdatePicker(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    Tick(town.rowTimer);
    if (Pressed(s, BUTTON_OK)) {
        const int c = town.rowCursor + 1;
        // The range test must stand before the joined lookup, since c comes from a cursor and is
        // used as an index.
        if (c < 1 || c >= CHARACTER_COUNT || party.joined[c] == 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        int& target = party.formation[Slot(town.rosterCursor)];
        // Picking the member who already stands in this slot takes them out, so OK works as a
        // toggle.
        if (target == c) {
            target = 0;
        } else {
            // A member taken from another slot leaves that slot empty: the picker moves, it never swaps.
            const int from = party.FindFormationSlot(c);
            // A member holds at most one slot. If id 3 stands in slot 6 and is placed in slot 1,
            // slot 6 becomes 0 and whoever stood in slot 1 leaves the formation. The search has to
            // run before the target is written, or it could find the new slot.
            if (from >= 0) party.formation[from] = 0;
            target = c;
        }
        town.baseState = kFormation;
        town.rowTimer = town.rosterTimer = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kFormation;
        town.rowTimer = town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.MoveRosterCursor(town.rowCursor, town.rowTimer);
    }
}

// The message states: after `wait` frames OK or Cancel go back to `back` (Cancel only when `cancelCloses`).
bool CloseMessage(CTown& town, int wait, int back, int okSound, bool cancelCloses) {
    CGameSystem& s = *town.system;
    // With a wait of 10, presses at counts 0 to 9 are ignored and one at 10 is accepted.
    if (s.secondaryFrameCounter < wait) return false;
    // A negative value means that no closing key was pressed, so sound ids passed in must not be
    // negative.
    int sound = -1;
    if (Pressed(s, BUTTON_OK))
        sound = okSound;
    else if (cancelCloses && Pressed(s, BUTTON_CANCEL))
        sound = SE_CANCEL;
    if (sound < 0) return false;
    town.baseState = back;
    s.PlaySystemSe(sound);
    // True tells the caller that the message closed on this frame, which is its cue to restart the
    // timer of the screen below.
    return true;
}

// The two preset lists: rows 0..4 save into preset 1..5, rows 5..9 load it.
void UpdatePresetList(CTown& town, int saveQuestion, int loadQuestion, bool checkFrontRow) {
    CGameSystem& s = *town.system;
    Tick(town.rowTimer);
    if (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN)) {
        town.rowCursor = std::clamp(town.rowCursor, 0, kPresetRowLast);
        s.MoveCursorUpDown(town.rowCursor, kPresetRowLast, town.rowTimer);
    } else if (Pressed(s, BUTTON_OK)) {
        const bool save = std::clamp(town.rowCursor, 0, kPresetRowLast) < kPresets;
        // The flag is tested before the preset is read, so the equipment list skips this check,
        // whose data belongs to formations. Saving skips it too: an empty front row can be stored
        // but not loaded.
        if (!save && checkFrontRow && FrontRowEmpty(town.party->formationPresets[Preset(town.rowCursor)])) {
            // The state is a message, not a question; what CloseMessage needs from this call is
            // the reset of secondaryFrameCounter.
            OpenQuestion(s, town.baseState, kEmptyPresetMessage);
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        OpenQuestion(s, town.baseState, save ? saveQuestion : loadQuestion);
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kMenu;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// A question's answer: yes runs `action` and flashes the confirmation; no goes back quietly. Returns the answer.
template <class Action> Answer Confirm(CTown& town, int back, int& frame, Action&& action) {
    CGameSystem& s = *town.system;
    const Answer answer = AskYesNo(s);
    // While no answer is given nothing changes, and the caller's timer keeps running.
    if (answer == Answer::None) return answer;
    if (answer == Answer::Yes) {
        // The state changes before the action runs, so an action that depends on which question
        // was open must have read baseState before calling Confirm.
        town.baseState = back;
        action();
        town.effectTimer = kConfirmFlash;
        s.PlaySystemSe(SE_DECISION);
    } else {
        town.baseState = back;
        s.PlaySystemSe(SE_CANCEL);
    }
    frame = 0;
    return answer;
}

void UpdateFormationQuestion(CTown& town) {
    CParty& party = *town.party;
    int* preset = party.formationPresets[Preset(town.rowCursor)];
    // Read before Confirm, which overwrites baseState before running the lambda.
    const bool save = town.baseState == kSaveFormation;
    Confirm(town, kFormationPresets, town.rowTimer, [&] {
        if (save) {
            std::copy(std::begin(party.formation), std::end(party.formation), preset);
        } else {
            std::copy(preset, preset + kSlots, std::begin(party.formation));
            // The current lineup is drawn from frameCounter, so this replays its entrance with the
            // loaded members. After a save, the timer that Confirm clears does the same for the
            // stored lineup.
            town.system->frameCounter = 0;
        }
    });
}

void UpdateUnequipList(CTown& town) {
    CGameSystem& s = *town.system;
    Tick(town.rowTimer);
    if (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN)) {
        // With two rows, Up and Down have the same effect.
        town.rowCursor = town.rowCursor == 0 ? 1 : 0;
        town.rowTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_OK)) {
        OpenQuestion(s, town.baseState, town.rowCursor == 0 ? kUnequipReserve : kUnequipAll);
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kMenu;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateUnequipQuestion(CTown& town) {
    CParty& party = *town.party;
    Tick(town.rowTimer);
    // Taken now because Confirm has already returned the state to the list when the lambda runs.
    const bool reserveOnly = town.baseState == kUnequipReserve;
    Confirm(town, kUnequip, town.rowTimer, [&] {
        for (int id = 1; id < CHARACTER_COUNT; ++id) {
            CCharacter* c = party.Character(id);
            if (!c) continue;
            // The story sends characters away still wearing what they had (some never come back), and no other
            // screen reaches them: these rows take it back too.
            if (party.joined[id] < 1 && !Wears(*c)) continue;
            // Reserve means standing in none of the twelve slots, so the back rows of the
            // formation keep their equipment as well.
            if (reserveOnly && party.FindFormationSlot(id) >= 0) continue;
            Unequip(*c);
        }
    });
}

// Saves every joined character's weapon grade and sub-equipment into the preset record.
void SaveEquipment(CParty& party, int preset) {
    for (int id = 1; id < CHARACTER_COUNT; ++id) {
        const CCharacter* c = party.Character(id);
        // A character who is not joined is skipped, so whatever this preset held for that id stays
        // as it was.
        if (party.joined[id] < 1 || !c) continue;
        int* record = party.equipmentPresets[preset][id];
        // Entry 0 of a record is the weapon grade and entries 1 to 3 are the sub-equipment slots,
        // hence the k + 1 here and in LoadEquipment.
        record[0] = c->weaponGrade;
        for (int k = 0; k < 3; ++k)
            record[k + 1] = std::max(c->subEquip[k], 0);
    }
}

// Everything joined comes off first, then each character in id order takes what the preset names while stock lasts
// (so the lower id wins a shortage). The weapon grade stays as it is. True when an item was missing.
bool LoadEquipment(CParty& party, int preset) {
    // A full pass of its own puts all worn items into one stock. An item worn by id 5 can then go
    // to id 2, which a single pass would report as missing.
    for (int id = 1; id < CHARACTER_COUNT; ++id)
        if (CCharacter* c = party.Character(id); c && party.joined[id] >= 1) Unequip(*c);
    bool missing = false;
    for (int id = 1; id < CHARACTER_COUNT; ++id) {
        CCharacter* c = party.Character(id);
        if (party.joined[id] < 1 || !c) continue;
        const int* record = party.equipmentPresets[preset][id];
        for (int k = 0; k < 3; ++k) {
            const int item = record[k + 1];
            // Zero means that the preset left the slot empty, which does not count as a missing
            // item.
            if (item <= 0) continue;
            // An id outside the sub-equipment range (a damaged save) can never be in stock for a slot.
            if (item <= ITEM_SUB_EQUIP_LAST && itemCount[item] >= 1) {
                // The counterpart of the increment in Unequip: a worn item is not in stock. With
                // one copy left and ids 2 and 5 both asking for it, id 2 takes it, the count
                // becomes 0, and id 5 keeps an empty slot.
                --itemCount[item];
                c->subEquip[k] = item;
            } else {
                missing = true;
            }
        }
        // Unequip recalculated with empty slots, so the stats must be computed again now that the
        // slots are filled.
        c->RecalcStats(1, 0, 0, 0, 0);
    }
    return missing;
}

void UpdateEquipmentQuestion(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    Tick(town.rowTimer);
    const int preset = Preset(town.rowCursor);
    const bool save = town.baseState == kSaveEquipment;
    bool missing = false;
    Confirm(town, kEquipmentPresets, town.rowTimer, [&] {
        if (save)
            SaveEquipment(party, preset);
        else
            missing = LoadEquipment(party, preset);
    });
    // This must come after Confirm, which sets the state to the preset list; the message then
    // replaces it. On no, or with no answer yet, missing is still false.
    if (missing) OpenMessage(s, town.baseState, kMissingItemsMessage);
}

// Page 2, cell 5 gives the first id plus 45. The drawing code computes the same id from its own
// constants, and the two must agree or the player crafts something other than what is shown.
int ProvisionUnderCursor(const CTown& town) {
    return ITEM_PROVISION_FIRST + kProvisionCells * town.rowPage + town.rowCursor;
}

void CraftBurst(CTown& town) {
    CGameSystem& s = *town.system;
    const AttributeColor& c = town.facilityColors[FACILITY_BASE];
    town_effects::SpawnRisingBurst(s, kCraftParticles, c.red, c.green, c.blue);
}

void UpdateProvisions(CTown& town) {
    CGameSystem& s = *town.system;
    Tick(town.rowTimer);
    // Both values feed the item id, so they are brought into range before any button is handled.
    town.rowCursor = std::clamp(town.rowCursor, 0, kProvisionCells - 1);
    town.rowPage = std::clamp(town.rowPage, 0, kProvisionPages - 1);
    if (Pressed(s, BUTTON_RIGHT) || Pressed(s, BUTTON_LEFT) || Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN)) {
        s.MovePagedListCursor(town.rowCursor, town.rowPage, kProvisionPages, town.rowTimer);
    } else if (Pressed(s, BUTTON_OK)) {
        const int id = ProvisionUnderCursor(town);
        // The recipe must be ready and the stock must have room for one more. The craft question
        // does not repeat these tests; it relies on the cursor staying put while it is open.
        if (!town.itemData || town.itemData->GetProvisionCraftState(id) != CRAFT_READY || !CountCanGrow(id)) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        OpenQuestion(s, town.baseState, kCraft);
        // Crafting is the one question of the base that starts on yes.
        s.choiceCursor = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kMenu;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateCraftQuestion(CTown& town) {
    Confirm(town, kProvisions, town.rowTimer, [&] {
        if (town.itemData) town.itemData->CraftProvision(ProvisionUnderCursor(town));
        town.system->PlaySystemSe(SE_FORGE);
        CraftBurst(town);
    });
}

// The last two digits of a chest's code are its price in keys: 1230007 needs 7.
int KeysNeeded(const CTown& town) {
    return town.party->chests[ChestRow(town.rowCursor)] % 100;
}

void UpdateChestList(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    // Sorting on each frame keeps the held chests in rows 0 to n - 1, which the wrapping below
    // depends on.
    const int n = party.SortChests();
    Tick(town.rowTimer);
    Tick(town.rosterTimer);
    if (n >= 1 && (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN))) {
        const int row = std::clamp(town.rowCursor, 0, n - 1);
        if (Pressed(s, BUTTON_UP))
            town.rowCursor = row == 0 ? n - 1 : row - 1;
        else
            town.rowCursor = row == n - 1 ? 0 : row + 1;
        town.rowTimer = 0;
        // Refilled after the cursor has moved, so the queue belongs to the chest now selected and
        // is ready when OK opens its contents.
        party.FillRewardQueue(party.chests[ChestRow(town.rowCursor)]);
        s.PlaySystemSe(SE_SELECT);
    } else if (n >= 1 && Pressed(s, BUTTON_OK)) {
        town.baseState = kChestContents;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kMenu;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateChestContents(CTown& town) {
    CGameSystem& s = *town.system;
    const int q = town.party->GetRewardQueueLength();
    Tick(town.rowTimer);
    Tick(town.rosterTimer);
    if (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN)) {
        if (q < 1) return;
        const int row = std::clamp(town.rosterCursor, 0, q - 1);
        if (Pressed(s, BUTTON_UP))
            town.rosterCursor = row == 0 ? q - 1 : row - 1;
        else
            town.rosterCursor = row == q - 1 ? 0 : row + 1;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (q >= 1 && Pressed(s, BUTTON_OK)) {
        // Holding exactly the needed number is enough.
        if (itemCount[ITEM_KEY] < KeysNeeded(town)) {
            OpenMessage(s, town.baseState, kMissingKeysMessage);
            s.PlaySystemSe(SE_ERROR);
        } else {
            OpenQuestion(s, town.baseState, kOpenChest);
            s.PlaySystemSe(SE_DECISION);
        }
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kChests;
        // The reward cursor goes back to the top so that the next chest, perhaps with fewer
        // rewards, starts on its first one.
        town.rosterCursor = town.rowTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateOpenQuestion(CTown& town) {
    CGameSystem& s = *town.system;
    const int q = town.party->GetRewardQueueLength();
    Tick(town.rowTimer);
    Tick(town.rosterTimer);
    const Answer answer = AskYesNo(s);
    if (answer == Answer::Yes && q >= 1) {
        // The keys go at once; the rewards follow one by one.
        itemCount[ITEM_KEY] = std::max(0, itemCount[ITEM_KEY] - KeysNeeded(town));
        // Unlocking asks nothing; the call is used to restart the counters. The state then lasts
        // until effectTimer, lowered in UpdateBase, reaches 0.
        OpenQuestion(s, town.baseState, kUnlocking);
        town.effectTimer = kUnlockFrames;
        s.PlaySystemSe(SE_UNLOCK);
        s.PlaySystemSe(SE_DECISION);
    } else if (answer == Answer::No) {
        town.baseState = kChestContents;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateUnlocking(CTown& town) {
    CGameSystem& s = *town.system;
    Tick(town.rowTimer);
    Tick(town.rosterTimer);
    if (town.effectTimer > 0) return;
    OpenMessage(s, town.baseState, kRewards);
    s.PlaySystemSe(SE_DECISION);
}

void UpdateRewards(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    Tick(town.rowTimer);
    Tick(town.rosterTimer);
    if (s.secondaryFrameCounter < kRewardWait || !Pressed(s, BUTTON_OK)) return;
    s.PlaySystemSe(SE_DECISION);
    party.PopReward();
    // Another reward is waiting: restarting the counter replays the notice and makes the player
    // wait another 60 frames before OK counts.
    if (party.rewardQueue[0] >= 1) {
        s.secondaryFrameCounter = 0;
        return;
    }
    // The chest leaves the list only with its last reward.
    party.chests[ChestRow(town.rowCursor)] = 0;
    // The cursor may be reset only now, because the line above uses it to find the chest to
    // remove. The sort that follows closes the gap, and the queue is filled for the new first
    // chest.
    town.rowCursor = 0;
    if (party.SortChests() >= 1) party.FillRewardQueue(party.chests[0]);
    town.baseState = kChests;
    town.rosterTimer = town.rosterCursor = town.rowTimer = town.rowCursor = 0;
    s.frameCounter = 0;
}

void UpdateRecruitList(CTown& town) {
    CGameSystem& s = *town.system;
    const int c = town.CountRecruits();
    Tick(town.rosterTimer);
    if (c >= 1 && (Pressed(s, BUTTON_UP) || Pressed(s, BUTTON_DOWN))) {
        // The list gets shorter when someone joins, so the cursor is checked against the present
        // count before it moves.
        town.rosterCursor = std::clamp(town.rosterCursor, 0, c - 1);
        s.MoveCursorUpDown(town.rosterCursor, c - 1, town.rosterTimer);
    } else if (c >= 1 && Pressed(s, BUTTON_OK)) {
        if (town.party->CanPayRecruitCost(town.recruitList[RecruitRow(town)]) != 1) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        OpenQuestion(s, town.baseState, kRecruitQuestion);
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.baseState = kMenu;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateRecruitQuestion(CTown& town) {
    CGameSystem& s = *town.system;
    Tick(town.rosterTimer);
    const Answer answer = AskYesNo(s);
    if (answer == Answer::Yes) {
        // The stock may have changed since the list's check.
        if (town.party->CanPayRecruitCost(town.recruitList[RecruitRow(town)]) != 1) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // Nothing is paid yet and nobody has joined: Recruit does both when the introduction ends,
        // and until then the recruit must stay in the list for the drawing to find.
        town.baseState = kRecruitFlash;
        town.effectTimer = kRecruitFlashFrames;
        s.PlaySystemSe(SE_DECISION);
    } else if (answer == Answer::No) {
        town.baseState = kRecruits;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// Only the joined flag is set: the recruit keeps its own level and stored exp and stays out of the formation.
void Recruit(CTown& town) {
    CParty& party = *town.party;
    const int row = RecruitRow(town);
    const int id = town.recruitList[row];
    if (CCharacter* c = party.Character(id)) {
        if (party.joined[id] < 1) party.joined[id] = 1;
        for (const int code : c->recruitCost) {
            if (code < 1) continue;
            // A cost of 50103 asks for 3 of item 501: the last two digits are the quantity and the
            // rest is the id.
            const int item = code / 100;
            if (ValidItem(item)) itemCount[item] = std::max(0, itemCount[item] - code % 100);
        }
    }
    town.recruitList[row] = 0;
    town.BuildRecruitList();
}

void UpdateIntroduction(CTown& town) {
    CGameSystem& s = *town.system;
    if (s.choiceTimer >= kIntroJoinAt) {
        // Recruit finds its character through rosterCursor, so it has to run before the cursor is
        // reset.
        Recruit(town);
        town.baseState = kRecruits;
        town.effectTimer = kAfterRecruitFlash;
        town.rosterCursor = 0;
        town_update::StartDueScene(town);
    } else if (s.choiceTimer >= kIntroReadAt && s.choiceTimer < kIntroSkipped && Pressed(s, BUTTON_OK)) {
        // The jump leaves 20 frames until the join, and further presses are ignored meanwhile.
        // Without OK the join still comes once the timer reaches 10020.
        s.choiceTimer = kIntroSkipped;
        s.PlaySystemSe(SE_DECISION);
    }
}

} // namespace town_base

void CTown::BuildRecruitList() {
    using namespace town_base;
    // Cleared before the flag is tested, so the list is empty while recruiting is closed.
    std::fill(std::begin(recruitList), std::end(recruitList), 0);
    if (!party || !FlagDone(*this, kRecruitFlag)) return;
    int next = 0;
    // Entries are packed from row 0 in the fixed order, so a cursor row can index them directly.
    // The array must have room for the whole order.
    for (const int id : TOWN_RECRUIT_ORDER)
        if (party->joined[id] == 0) recruitList[next++] = id;
}

void CTown::UpdateBase() {
    using namespace town_base;
    if (!system || !party) return;
    CGameSystem& s = *system;
    // Lowered before the state runs, so a timer set during this frame keeps its full value until
    // the next one.
    if (effectTimer >= 1) --effectTimer;
    Tick(menuTimer);
    Tick(facilityTimer);
    // One state runs per frame. A state entered now reads its buttons on the next call, so the
    // press that opened a question is not handled again here as its answer.
    switch (baseState) {
    case kMenu:
        UpdateMenu(*this);
        break;
    case kLeaving:
        if (town_update::ReturnWhenCovered(*this)) baseState = kMenu;
        break;
    case kFormation:
        UpdateFormation(*this);
        break;
    case kPicker:
        UpdatePicker(*this);
        break;
    case kFrontRowMessage:
        // Back on the formation the slot detail slides in again, as after every return.
        if (CloseMessage(*this, kFrontRowWait, kFormation, SE_CANCEL, true)) rosterTimer = 0;
        break;
    case kFormationPresets:
        UpdatePresetList(*this, kSaveFormation, kLoadFormation, true);
        break;
    case kSaveFormation:
    case kLoadFormation:
        UpdateFormationQuestion(*this);
        break;
    case kEmptyPresetMessage:
        if (CloseMessage(*this, kMessageWait, kFormationPresets, SE_DECISION, true)) rowTimer = 0;
        break;
    case kUnequip:
        UpdateUnequipList(*this);
        break;
    case kUnequipReserve:
    case kUnequipAll:
        UpdateUnequipQuestion(*this);
        break;
    case kEquipmentPresets:
        UpdatePresetList(*this, kSaveEquipment, kLoadEquipment, false);
        break;
    case kSaveEquipment:
    case kLoadEquipment:
        UpdateEquipmentQuestion(*this);
        break;
    case kMissingItemsMessage:
        if (CloseMessage(*this, kMessageWait, kEquipmentPresets, SE_DECISION, true)) rowTimer = 0;
        break;
    case kProvisions:
        UpdateProvisions(*this);
        break;
    case kCraft:
        UpdateCraftQuestion(*this);
        break;
    case kChests:
        UpdateChestList(*this);
        break;
    case kChestContents:
        UpdateChestContents(*this);
        break;
    case kOpenChest:
        UpdateOpenQuestion(*this);
        break;
    case kUnlocking:
        UpdateUnlocking(*this);
        break;
    case kRewards:
        UpdateRewards(*this);
        break;
    case kMissingKeysMessage:
        // Only OK closes it.
        if (CloseMessage(*this, kMessageWait, kChestContents, SE_DECISION, false)) rosterTimer = 0;
        break;
    case kRecruits:
        UpdateRecruitList(*this);
        break;
    case kRecruitQuestion:
        UpdateRecruitQuestion(*this);
        break;
    case kRecruitFlash:
        if (effectTimer <= 0) {
            baseState = kIntroduction;
            s.choiceTimer = 0;
        }
        break;
    case kIntroduction:
        UpdateIntroduction(*this);
        break;
    default:
        break;
    }
}
