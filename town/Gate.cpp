// The town gate: the dungeons the story has opened, their unlocked entry points, and the way in (autosave, party
// placed, floor loaded, provisions marked for automatic use eaten).
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"
#include "town/CTown.h"
#include "town/EntryPositions.h"
#include "town/FacilitySteps.h"

#include <algorithm>
#include <iterator>

namespace town_gate {

// GateState.
constexpr int kDungeons = 0;
// Must stay equal to the leaving state of FacilitySteps.cpp, because StartLeaving writes that
// number straight into gateState. kDungeons has to match its base state 0 in the same way.
constexpr int kLeaving = 2;
// Entered only after BuildEntryPoints has found at least one entry, so entryCodes and entryLast
// are filled.
constexpr int kEntries = 10;
// Input is no longer read in this state; it waits for the transition to cover the screen.
constexpr int kEntering = 11;

// Each done flag opens one more dungeon; the last one opens three at once.
constexpr int kOpeningFlags[] = {123, 136, 139, 148, 150, 155};
constexpr int kTripleOpeningFlag = 4211;
constexpr int kTripleOpening = 3;

// The party's provision slots, of which ProvisionSlotsOpen are in use.
constexpr int kProvisionSlots = static_cast<int>(sizeof(CParty::provisions) / sizeof(CParty::provisions[0]));
// Item numbers outside 701 to 800 are not treated as provisions.
constexpr int kProvisionFirst = 701;
constexpr int kProvisionLast = 800;

// Limits both the filling and the reading of entryCodes, so that array must hold at least this
// many. The longest list in the position table is dungeon 5 with seven entries.
constexpr int kEntryCapacity = 20;

bool FlagDone(const CTown& town, int flag) {
    // Without an event manager no flag counts as done, which leaves just the first dungeon and its
    // start open.
    return town.eventManager && town.eventManager->GetFlag(flag) >= EVENT_FLAG_DONE;
}

void ReleaseImage(int& image) {
    if (image > 0) plat::DeleteImage(image);
    // Zeroing the handle makes a repeated release harmless; several paths release the same
    // pictures.
    image = 0;
}

void ReleaseImages(CTown& town) {
    ReleaseImage(town.dungeonThumbnail);
    ReleaseImage(town.dungeonGridIcon);
}

// The dungeon row's pictures and colour (row 0, the way back, has no pictures and the gate's own colour).
void ShowRow(CTown& town, int row) {
    // The old handles must go first, since the loads below overwrite them.
    ReleaseImages(town);
    if (row >= 1) {
        // The row number is the dungeon number, padded to two digits: row 3 reads from D03.
        town.dungeonThumbnail = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/DungeonThumbnail.png", {row}));
        town.dungeonGridIcon = plat::LoadImage(io::PathOf("Content/img1/Dungeon/D%02d/GridIcon.png", {row}));
        for (int k = 0; k < 3; ++k)
            town.gateColor[k] = CDungeon::GetThemeColor(row, k, 0);
    } else {
        const AttributeColor& c = town.facilityColors[FACILITY_GATE];
        town.gateColor[0] = c.red;
        town.gateColor[1] = c.green;
        town.gateColor[2] = c.blue;
    }
}

int ProvisionSlotCount() {
    return ProvisionSlotsOpen(kProvisionSlots);
}

// Takes one use of every provision marked for automatic use that has one left, in slot order.
void UseAutoProvisions(CParty& party, CMenu* menu) {
    const int slots = ProvisionSlotCount();
    for (int j = 0; j < slots; ++j) {
        // A slot packs item and remaining uses as item x 10 + uses: 7053 is item 705 with three
        // uses left. The reference lets the count go down in the party's own record.
        int& slot = party.provisions[j];
        const int item = slot / 10;
        // An emptied slot such as 7050 still names its item but has no use left, so it is skipped.
        if (party.provisionAuto[j] < 1 || item < kProvisionFirst || item > kProvisionLast || slot % 10 <= 0) continue;
        // The check above ensures a last digit of at least 1, so the subtraction never borrows
        // from the item number: 7053 becomes 7052.
        slot -= 1;
        if (menu) menu->UseProvision(item);
    }
}

// The way in, on the frame the transition covers the screen. The autosave keeps the town as it was before entering.
void Enter(CTown& town) {
    CGameSystem& s = *town.system;
    // Saving comes before any change below, and the slot header is written only if the save
    // succeeded.
    if (s.SaveGame(CGameSystem::AUTOSAVE_SLOT)) s.WriteSlotHeader(CGameSystem::AUTOSAVE_SLOT);
    ReleaseImages(town);
    if (town.party)
        std::copy(std::begin(town.party->formation), std::end(town.party->formation),
                  std::begin(town.party->formationBackup));
    s.scene = SCENE_DUNGEON;
    // A cursor outside the built list falls back to code 0, which EntryOf turns into the start of
    // dungeon 1.
    const bool listed = town.rowCursor >= 0 && town.rowCursor <= town.entryLast && town.rowCursor < kEntryCapacity;
    town.SetEntryPosition(listed ? town.entryCodes[town.rowCursor] : 0);
    // The floor to load is read from the dungeon, so SetEntryPosition must have run first.
    if (town.dungeon) town.dungeon->EnterFloor(town.dungeon->dungeonNo, town.dungeon->floorNo);
    if (town.party) UseAutoProvisions(*town.party, town.menu);
    // Gate and hub are put back to their starting state now, so the town does not resume inside
    // the entry list.
    town.gateState = kDungeons;
    town.rowCursor = 0;
    town.facility = FACILITY_HUB;
    town.menuCursor = 0;
    s.frameCounter = 0;
}

// Row 0 is the way back and rows 1 to `open` are dungeons, so menuCursor doubles as the dungeon
// number.
void UpdateDungeonList(CTown& town) {
    using namespace town_update;
    CGameSystem& s = *town.system;
    // When a due scene starts, this frame's input is dropped so that it cannot also move the
    // cursor or leave.
    if (FirstFrameOfBase(town, town.gateState)) return;
    const int open = town.CountOpenDungeons();
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        const bool up = Triggered(s, BUTTON_UP);
        // The list wraps over open + 1 rows: with three dungeons, up from row 0 goes to 3 and down
        // from 3 goes to 0. Up wins if both are pressed.
        if (up)
            town.menuCursor = town.menuCursor <= 0 ? open : town.menuCursor - 1;
        else
            town.menuCursor = town.menuCursor >= open ? 0 : town.menuCursor + 1;
        town.menuTimer = 0;
        ShowRow(town, town.menuCursor);
        s.PlaySystemSe(SE_SELECT);
    } else if (Triggered(s, BUTTON_OK)) {
        if (town.menuCursor <= 0) {
            // Choosing the way back leaves just as Cancel does, but with the decision sound.
            StartLeaving(s, town.gateState, SE_DECISION);
            return;
        }
        // This also fills entryCodes, which Enter reads later through rowCursor.
        const int entries = town.BuildEntryPoints(town.menuCursor);
        if (entries <= 0) {
            // A dungeon without entry points has nothing to offer.
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // entryLast is an index and not a count, so a single entry gives 0.
        town.entryLast = entries - 1;
        town.rowCursor = 0;
        town.stageTimer = 0;
        town.subTimer = 0;
        town.gateState = kEntries;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        StartLeaving(s, town.gateState);
    }
}

void UpdateEntryList(CTown& town) {
    using town_update::Triggered;
    CGameSystem& s = *town.system;
    // The timers saturate, so a list left open for long cannot overflow them.
    town.stageTimer = AddSaturate(town.stageTimer, 1);
    town.subTimer = AddSaturate(town.subTimer, 1);
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        const int last = std::max(town.entryLast, 0);
        if (Triggered(s, BUTTON_UP))
            town.rowCursor = town.rowCursor <= 0 ? last : town.rowCursor - 1;
        else
            town.rowCursor = town.rowCursor >= last ? 0 : town.rowCursor + 1;
        town.subTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Triggered(s, BUTTON_OK)) {
        // Only the transition starts here. rowCursor must stay as it is until Enter reads it
        // behind the covered screen.
        town.gateState = kEntering;
        s.transitionStyle = 0;
        s.transitionCounter = TRANSITION_START;
        town.stageTimer2 = 0;
        town.subTimer2 = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        // menuCursor is kept, so the list reopens on the same dungeon and its loaded pictures stay
        // valid.
        town.gateState = kDungeons;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

} // namespace town_gate

void CTown::SetEntryPosition(int entryCode) {
    if (!dungeon) return;
    // Code 1101 gives dungeon 1, floor 2, cell (61, 82) and facing 4; code 1100 has facing 0 and
    // leaves the party's direction alone.
    const gate::EntryPosition e = gate::EntryOf(entryCode);
    dungeon->dungeonNo = e.dungeon;
    dungeon->floorNo = e.floor;
    dungeon->x = e.x;
    dungeon->y = e.y;
    if (e.facing != 0) dungeon->facing = e.facing;
}

void CTown::UpdateGate() {
    using namespace town_gate;
    CGameSystem& s = *system;
    // These two timers run in every state, the ones below only where their screens are shown.
    menuTimer = AddSaturate(menuTimer, 1);
    facilityTimer = AddSaturate(facilityTimer, 1);
    switch (gateState) {
    case kDungeons:
        UpdateDungeonList(*this);
        break;
    case kLeaving:
        // ReturnWhenCovered resets only the hub's side, so the gate's own state and pictures are
        // cleared here.
        if (town_update::ReturnWhenCovered(*this)) {
            gateState = kDungeons;
            ReleaseImages(*this);
        }
        break;
    case kEntries:
        UpdateEntryList(*this);
        break;
    case kEntering:
        // The entry list's timers keep counting so that its animations go on while the screen is
        // being covered.
        stageTimer = AddSaturate(stageTimer, 1);
        stageTimer2 = AddSaturate(stageTimer2, 1);
        subTimer = AddSaturate(subTimer, 1);
        subTimer2 = AddSaturate(subTimer2, 1);
        if (s.transitionCounter == TRANSITION_COVERED) Enter(*this);
        break;
    default:
        break;
    }
}

int CTown::CountOpenDungeons() const {
    using namespace town_gate;
    // The first dungeon needs no flag. With two of the single flags done the result is 3; with
    // every flag done it is 1 + 6 + 3 = 10. Flags are counted and not ranked, so rows open without
    // gaps whatever order they are done in.
    int open = 1;
    for (const int flag : kOpeningFlags)
        if (FlagDone(*this, flag)) ++open;
    if (FlagDone(*this, kTripleOpeningFlag)) open += kTripleOpening;
    return open;
}

int CTown::BuildEntryPoints(int dungeonNumber) {
    using namespace town_gate;
    // Codes of the previously chosen dungeon must not linger behind a shorter list.
    std::fill(std::begin(entryCodes), std::end(entryCodes), 0);
    int count = 0;
    // The position table lists each dungeon's entries in the order the gate offers them, its start first.
    for (const gate::EntryPosition& e : gate::kEntryPositions) {
        if (e.dungeon != dungeonNumber || count >= kEntryCapacity) continue;
        // A dungeon's start has the dungeon's own number as its code and needs no flag. Other
        // codes double as event flag numbers: for dungeon 1 with 1101 done but not 1100, the list
        // is 1, 1101 and the count 2.
        const bool start = e.code == dungeonNumber;
        if (start || FlagDone(*this, e.code)) entryCodes[count++] = e.code;
    }
    // Zero for a dungeon with no row in the position table, which the dungeon list answers with
    // the error sound.
    return count;
}
