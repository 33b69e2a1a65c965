// Drawing shared by the command screen's modes: the enemy layer, the actor's large portrait and the sparks that mark
// a focused point. Internal to battle/screen.
#pragma once

#include "battle/screen/ScreenDraw.h"

class CGameSystem;

namespace commandview {

// Command-screen modes.
constexpr int kModeBar = 0;
constexpr int kModeSpellList = 10;
constexpr int kModeSpellTarget = 11;
constexpr int kModeAttackTarget = 20;
constexpr int kModeSwapFirst = 30;
constexpr int kModeSwapSecond = 31;
constexpr int kModeSwapRunning = 32;
constexpr int kModeInspect = 40;
constexpr int kModeInspectDimmed = 41;

// The sprites (back row first) and the foreground, over the floor rings and silhouettes drawn with the background.
void DrawEnemyLayer(CBattle& battle);
void DrawEnemyPlates(CBattle& battle);

// The glow, the two turning rings and the breathing portrait of character `unitId` centred at (1536, 540); the rings
// grow with ringFrames, the portrait slides in with slideFrames, breath is the phase 0..239 of its breathing.
void DrawLargePortrait(CBattle& battle, int unitId, int ringFrames, int slideFrames, int breath);

// The sparks that mark the slot under a cursor, n frames after the cursor last moved.
void SpawnSlotFocus(CBattle& battle, int slot, int n);

// The target choice, swap and inspect blocks.
void DrawTargetChoice(CBattle& battle);
void DrawSwap(CBattle& battle);
void DrawInspect(CBattle& battle);

// One row of a spark table: how many, where around the centre, and the ranges of the random values.
struct SparkRow {
    int count;
    int jitter;        // RS(jitter) x jitterUnit hundredths of a pixel around the centre; 0 for none
    int jitterUnit;    // 100 when the jitter is in whole pixels
    bool fromLeftEdge; // x starts at 0 and only y is jittered
    int speedRange, speedBase;
    int speedDivRange, speedDivBase;
    bool randomDirection; // RS(35999), else `direction`
    int direction;
    bool randomTurn; // RS(100), else 0
    int scaleRange, scaleBase;
    int scaleDivRange, scaleDivBase;
    int alpha;
};
// Spawns the row's sparks into the overlay pool around (cx, cy) in the tint; the draws in the order of the row.
void SpawnSparks(CGameSystem& s, int cx, int cy, screendraw::Rgb tint, const SparkRow& row);

// The burst at a point just focused: five sparks on its first two frames.
inline constexpr SparkRow kFocusBurst{5, 0, 0, false, 2000, 100, 10, 115, true, 0, true, 2000, 100, 10, 115, 1200};

} // namespace commandview
