// The battle scene object: construction with the battle texts and images, reset, and the action queue.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/io/Scanner.h"

#include <string>

namespace {

// Builds the battle's shared state and puts it back to its starting point. The constructor loads
// the texts of the chosen language and the images; Reset then clears the state of one fight but
// leaves those resources in place. QueueAction and RemoveQueuedAction keep waiting actions packed
// at the front of a fixed array, where spellId 0 marks a free entry. The two position functions
// are plain lookups by slot.
constexpr int kBattleTextLines = 999;
constexpr int kEnemyTextLines = 9999;
constexpr int kFirstBuffRecord = 3;
constexpr int kLastBuffRecord = 999;
// Buff names and descriptions are read into buffers of 1,000 wide characters.
constexpr size_t kBuffFieldChars = 999;

std::string TextPath(int language, const char* file) {
    // Any language other than English reads the Japanese folder.
    return std::string(language == LANG_ENGLISH ? "Content/txt1/EN/" : "Content/txt1/JP/") + file;
}

// Buff.tsv: two header lines, then for buff ids 3..999 a name and a description, each closed by a tab. A record
// that cannot be read leaves its texts empty; the scan goes on from wherever the failed one stopped.
void LoadBuffTexts(TextTable& texts, const std::string& path) {
    io::WideScanner scanner;
    io::OpenWide(path, scanner, io::TableMark::Required);
    std::u16string line;
    for (int i = 0; i < 2; ++i)
        scanner.GetLine(line, 10000);
    // A record's id comes from its position: the first one after the headers is buff 3.
    for (int k = kFirstBuffRecord; k <= kLastBuffRecord; ++k) {
        std::u16string name;
        std::u16string description;
        const int read =
            scanner.Scan("%[^\t]\t%[^\t]\t", io::Into(name, kBuffFieldChars), io::Into(description, kBuffFieldChars));
        if (read >= 1) texts.Set(BATTLE_TEXT_BUFF_NAME + k, std::move(name));
        if (read >= 2) texts.Set(BATTLE_TEXT_BUFF_DESC + k, std::move(description));
        // Tested after the texts are stored, so a last record that ends the file is kept.
        if (scanner.AtEnd()) break;
    }
}

} // namespace

CBattle::CBattle(CGameSystem* system_) {
    workScreen = plat::MakeScreen(1920, 1080, false);
    commandBarImage = plat::LoadImage("Content/img1/Battle/CommandBar.png");
    system = system_;

    // Reads the member, so system must be assigned before this; without a system the texts are
    // Japanese.
    const int language = system ? system->language : LANG_JAPANESE;
    texts.LoadLines(TextPath(language, "Battle.tsv"), 1, kBattleTextLines - 1, 2);
    LoadBuffTexts(texts, TextPath(language, "Buff.tsv"));
    // The count takes in both ends, ENEMY_ID_FIRST to 9999, and the destination carries the same
    // first id, so a text sits at its base plus the enemy id.
    texts.LoadLines(TextPath(language, "Enemy.tsv"), ENEMY_ID_FIRST - 1, kEnemyTextLines - ENEMY_ID_FIRST + 1,
                    BATTLE_TEXT_ENEMY_NAME + ENEMY_ID_FIRST);
    texts.LoadLines(TextPath(language, "EnemyDesc.tsv"), ENEMY_ID_FIRST - 1, kEnemyTextLines - ENEMY_ID_FIRST + 1,
                    BATTLE_TEXT_ENEMY_DESC + ENEMY_ID_FIRST);

    plat::LoadDivImage("Content/img1/Battle/CommandIcon300.png", 7, 7, 1, 300, 300, commandIcons);
    plat::LoadDivImage("Content/img1/Battle/StatusUpIcon48.png", 7, 7, 1, 48, 48, statUpIcons);
    plat::LoadDivImage("Content/img1/Battle/StatusDownIcon48.png", 7, 7, 1, 48, 48, statDownIcons);

    for (int& entry : turnForecast)
        entry = -1;
}

// Here, where CSpell is complete: the battle owns its spell through the base class.
CBattle::~CBattle() = default;

// Party units are released in every case; enemy units stay only when keepEnemies is exactly 1, and
// even then their gauges, knock-out flags and pending results start afresh. The buffs held inside
// a kept unit are not touched.
void CBattle::Reset(int keepEnemies) {
    tickCount = 0;
    state = BATTLE_INTRO;
    okArmed = 0;
    victoryReview = 0;
    commandMode = 0;
    actorUnitId = 0;
    targetSlot = 0;
    actorSlot = 0;
    impactFrames = 0;
    animateResult = 0;
    animateFrame = 0;

    ClearCommandCounters();
    for (SpellListEntry& entry : spellList)
        entry = {};
    for (BattleAction& action : actionQueue)
        action = {};
    for (auto& pair : revivalTimers)
        pair[0] = pair[1] = 0;

    currentSpell.reset();

    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!(keepEnemies == 1 && slot >= SLOT_ENEMY_FIRST)) units[slot].reset();
        gauges[slot] = GAUGE_START;
        koFlags[slot] = 0;
        defenseRatio[slot] = 0;
        targetFlags[slot] = 0;
        pendingDamage[slot] = 0;
        for (int64_t& amount : appliedBuffs[slot])
            amount = 0;
        for (int& roll : buffRolls[slot])
            roll = 0;
    }

    moneyTotal = 0;
    expTotal = 0;
    for (int& item : droppedItems)
        item = 0;
}

// Takes the first free entry. When the queue is full the action is dropped with no sign to the
// caller.
void CBattle::QueueAction(int spellId, int actorSlot_, int targetSlot_, int param) {
    for (BattleAction& action : actionQueue) {
        if (action.spellId != 0) continue;
        action = {spellId, actorSlot_, targetSlot_, param};
        return;
    }
}

void CBattle::RemoveQueuedAction(int index) {
    if (index < 0 || index >= ACTION_QUEUE_SIZE) return;
    // Closing the gap keeps the order of waiting actions: removing index 1 from A, B, C leaves A,
    // C. Clearing the last entry stops a full queue from holding its last action twice.
    for (int p = index; p < ACTION_QUEUE_SIZE - 1; ++p)
        actionQueue[p] = actionQueue[p + 1];
    actionQueue[ACTION_QUEUE_SIZE - 1] = {};
}

void CBattle::ClearCommandCounters() {
    menuCursor = listCursor = targetCursor = formationCursor = rosterCursor = rosterScroll = spellListLast = 0;
    menuTimer = listTimer = targetTimer = swapTimer = rosterTimer = gameOverTimer = 0;
    stepFrames = listFrames = targetFrames = swapFrames = rosterFrames = gameOverFrames = 0;
}

int CBattle::GetEnemySlotX(int slot) {
    if (slot <= 11) return 0;
    switch (slot) {
    case 12:
        return 400;
    case 13:
        return 700;
    case 14:
        return 960;
    case 15:
        return 1220;
    default:
        return 1520;
    }
}

int CBattle::GetEnemySlotY(int slot) {
    if (slot < 12) return 0;
    // Neighbouring slots alternate between two heights: slot 12 is at (400, 800), slot 13 at (700,
    // 640).
    return slot % 2 != 0 ? 640 : 800;
}
