// Drawing helpers shared by the command screen's modes: colours from the battle tint, blend state, the enemy layer,
// the actor's large portrait and the sparks that mark a focused point. Internal to battle/screen.
#pragma once

#include "battle/CBattle.h"

#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "system/TextTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class CGameSystem;

namespace commandview {

constexpr double kDegree = 0.01745329;
constexpr int kSlant = 105;
constexpr int kW = plat::kScreenWidth;
constexpr int kH = plat::kScreenHeight;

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

struct Rgb {
    int r, g, b;
    constexpr uint32_t Colour() const { return plat::GetColour(r, g, b); }
};
constexpr Rgb kWhiteRgb{255, 255, 255};
constexpr Rgb kBlackRgb{0, 0, 0};

inline Rgb Tint(const CBattle& battle) {
    return {battle.tintColor[0], battle.tintColor[1], battle.tintColor[2]};
}
inline Rgb Divided(Rgb c, int d) {
    return {c.r / d, c.g / d, c.b / d};
}
inline Rgb Light(Rgb c) {
    return {(c.r + 255) / 2, (c.g + 255) / 2, (c.b + 255) / 2};
}

// Blend parameters are formulas of counters that grow without bound: computed wide, then held to 0..255.
inline int Param(int64_t v) {
    return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v));
}

// a - b without overflow.
inline int Sub(int a, int64_t b) {
    return AddSaturate(a, -b);
}

inline std::u16string_view Line(const TextTable& table, int line) {
    return TextOf(table.Get(line));
}
// A text a unit points to (names), empty when it points nowhere.
inline std::u16string_view TextOrEmpty(const std::u16string* text) {
    return text ? TextOf(*text) : std::u16string_view();
}

inline void Set(int mode, int64_t param, Rgb c) {
    plat::SetDrawBlendMode(mode, Param(param));
    plat::SetDrawBright(c.r, c.g, c.b);
}
inline void ResetDrawState() {
    Set(plat::kBlendNone, 255, kWhiteRgb);
}

// Floor rings, silhouettes, sprites (back row first) and the foreground.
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
void SpawnSparks(CGameSystem& s, int cx, int cy, Rgb tint, const SparkRow& row);

// The burst at a point just focused: five sparks on its first two frames.
inline constexpr SparkRow kFocusBurst{5, 0, 0, false, 2000, 100, 10, 115, true, 0, true, 2000, 100, 10, 115, 1200};

} // namespace commandview
