// Target marking: which slots an action reaches, from its range code, the chosen slot and the actor's side.
#include "battle/CBattle.h"

namespace {

constexpr int kMarked = 100;

enum class Spread { None, Single, Row, Front, Enemies, Span, Everyone };

void MarkRange(int flags[], int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        flags[slot] = kMarked;
}

// The enemy row that shares t's parity: 12, 14, 16 or 13, 15. Only the parity counts, whatever side t is on.
void MarkEnemyRow(int flags[], int t) {
    for (int slot = SLOT_ENEMY_FIRST + (t % 2 != 0 ? 1 : 0); slot < UNIT_SLOT_COUNT; slot += 2)
        flags[slot] = kMarked;
}

// Slots t - 1..t + 1 by number, kept within the side t stands on at the edges of the front row and of the enemies.
void MarkSpan(int flags[], int t) {
    int lo = t - 1;
    int hi = t + 1;
    if (lo == -1) lo = 0;
    if (lo == SLOT_ENEMY_FIRST - 1) lo = SLOT_ENEMY_FIRST;
    if (hi == SLOT_RESERVE_FIRST) hi = SLOT_RESERVE_FIRST - 1;
    if (hi == UNIT_SLOT_COUNT) hi = UNIT_SLOT_COUNT - 1;
    MarkRange(flags, lo, hi);
}

Spread SpreadOf(int range, bool enemyActor) {
    switch (range) {
    case 0:
    case 100:
    case 200:
        return Spread::Single;
    case 10:
    case 11:
    case 12:
        return enemyActor ? Spread::Front : Spread::Row;
    case 30:
    case 31:
    case 32:
        return enemyActor ? Spread::Front : Spread::Enemies;
    case 110:
    case 111:
    case 112:
        return enemyActor ? Spread::Row : Spread::Front;
    case 130:
    case 131:
    case 132:
        return enemyActor ? Spread::Enemies : Spread::Front;
    case 20:
    case 21:
    case 22:
    case 120:
    case 121:
    case 122:
    case 220:
    case 221:
    case 222:
        return Spread::Span;
    case 300:
        return Spread::Everyone;
    default:
        return Spread::None;
    }
}

} // namespace

bool RangeReachesOneUnit(int range) {
    return SpreadOf(range, false) == Spread::Single;
}

void CBattle::MarkTargets(int range, int targetSlot) {
    for (int& flag : targetFlags)
        flag = 0;
    // A target outside the slots reaches nothing; the callers always pass a slot, but a spell may set anything.
    if (targetSlot < 0 || targetSlot >= UNIT_SLOT_COUNT) return;

    const int t = targetSlot;
    switch (SpreadOf(range, actorSlot >= SLOT_ENEMY_FIRST)) {
    case Spread::Single:
        targetFlags[t] = kMarked;
        break;
    case Spread::Row:
        MarkEnemyRow(targetFlags, t);
        break;
    case Spread::Front:
        MarkRange(targetFlags, 0, SLOT_RESERVE_FIRST - 1);
        break;
    case Spread::Enemies:
        MarkRange(targetFlags, SLOT_ENEMY_FIRST, UNIT_SLOT_COUNT - 1);
        break;
    case Spread::Span:
        MarkSpan(targetFlags, t);
        break;
    case Spread::Everyone:
        MarkRange(targetFlags, 0, SLOT_RESERVE_FIRST - 1);
        MarkRange(targetFlags, SLOT_ENEMY_FIRST, UNIT_SLOT_COUNT - 1);
        break;
    case Spread::None:
        break;
    }

    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (targetFlags[slot] > 0 && !units[slot]) targetFlags[slot] = 0;
}
