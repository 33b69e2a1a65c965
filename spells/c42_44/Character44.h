// Character 44's spells (881..891): the animations and the record blocks several of them share.
//
// The rising-light block (881..884): lines converging on a point, beams rising from below the screen that shed glow
// sparks, and sparks with optional rings thrown out around the point. 883 and 884 add orbiting glow points.
#pragma once

#include "spells/CSpell.h"
#include "system/Angles.h"

#include <cstdint>

namespace character44 {

// ---- The rising-light block (Character44Lines.cpp).
// A converging line: flies in on the origin along its angle (1/10 degree) and shrinks.
namespace line {
constexpr int kDistance = 3;
constexpr int kLength = 4; // x scale, 1/100
constexpr int kWidth = 5;  // y scale, 1/100
constexpr int kAngle = 6;
constexpr int kShrink = 7; // percent divisor
} // namespace line
// A rising beam: the trail layout (SpellToolkit.h trail::), drawn over its own glow sparks.
// A ring spark: fields 3 speed, 4 speed divisor, 5 direction, 6 rotation (1/10 degree), 7 scale (1/1000), 8 rotation
// step, 9 scale divisor, 10 ring flag, 11 ring scale, 12 ring alpha.
namespace spark {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5;
constexpr int kRotation = 6;
constexpr int kScale = 7;
constexpr int kRotationStep = 8;
constexpr int kScaleDivisor = 9;
constexpr int kRing = 10;
constexpr int kRingScale = 11;
constexpr int kRingAlpha = 12;
} // namespace spark

struct LineLook {
    int image;         // line image slot
    int fogImage;      // -1: no fog puff under the line
    bool lengthShrink; // true: the length shrinks by the record's divisor, else by 120
    bool resetBlend;
    bool fogByFlag; // the fog puff only on lines whose field 8 is 1
};
// The spread of a new line: distance (rnd(spread) + 320) pixels, length and width in 1/100 of distance x 100 divided
// by their divisors (the length times 2..14), shrink divisor shrinkBase + rnd(20).
struct LineShape {
    int spread, lengthDivisor, widthDivisor, shrinkBase;
};
// Returns the record taken, -1 when the range is full.
int SpawnLine(CSpell& s, int first, int end, int64_t originX, int64_t originY, const LineShape& shape);
inline int SpawnLine(CSpell& s, int first, int end, int64_t originX, int64_t originY, int widthDivisor) {
    return SpawnLine(
        s, first, end, originX, originY,
        LineShape{.spread = 2000, .lengthDivisor = 160000, .widthDivisor = widthDivisor, .shrinkBase = 120});
}
void UpdateLines(CSpell& s, int first, int end, const LineLook& look);

void SpawnBeam(CSpell& s, int first, int end, int frame, int64_t x);
void UpdateBeams(CSpell& s, int first, int end, bool screenBlend, int glowsPerBeam);

constexpr int kSparkFirst = 1000, kSparkEnd = 1500;
// Emitter A: a spark near (cx, cy) whose ring shows one time in ringChance + 1; emitter B: a wider spread, no ring.
struct SparkSpread {
    int spreadX, spreadY;
    int ringChance;       // 0: never a ring (emitter B doubles the scale one time in 11 instead)
    bool tripleRingScale; // the ring grows with the tripled scale
};
void SpawnRingSparkA(CSpell& s, int frame, int cx, int cy, const SparkSpread& spread);
void SpawnRingSparkB(CSpell& s, int frame, int cx, int cy, int spreadY);
// The dark-shadow pass, then the bright pass with rings; `glows` adds two glow sparks each and frees spent sparks.
void DrawRingSparksShadow(CSpell& s);
void UpdateRingSparks(CSpell& s, bool glows);

// ---- Spiralling orbs and converging streaks at an emission point (Character44Orbs.cpp), and glowing blobs that
// drift apart over their dark shadows (fields 3 speed, 4 speed divisor, 5 direction and 6 rotation in 1/10 degree,
// 7 size, 8 rotation step, 9 size divisor).
namespace blob {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5;
constexpr int kRotation = 6;
constexpr int kSize = 7;
constexpr int kRotationStep = 8;
constexpr int kSizeDivisor = 9;
} // namespace blob
struct BlobLook {
    int shadow, halo, body, core; // image slots: shadows twice, then halo (additive 33), body (66), core (255)
    int glowImage;                // of the glow a blob above 330 sheds
};
// A new blob, its fields in their order once it has a record: x = (x + RandomSigned(spreadX)) x unit, y alike, speed,
// divisor, direction, rotation, size = (size + rnd(sizeRand)) x sizeMultiple, rotation step, size divisor. Null when
// the range is full.
struct BlobSpawn {
    int64_t x, spreadX, y, spreadY;
    int unit; // 100: x and y in pixels
    int64_t size, sizeRand;
    int sizeMultiple;
};
SpellInt* SpawnBlob(CSpell& s, int first, int end, const BlobSpawn& b);
void DrawBlobShadows(CSpell& s, int first, int end, const BlobLook& look);
void UpdateBlobs(CSpell& s, int first, int end, const BlobLook& look);

// ---- The animations, one per spell or family.
int AnimateRisingLight(CSpell& s, int frame, bool second); // 881, 882
int AnimateOrbitLight(CSpell& s, int frame, bool spender); // 883, 884
int AnimateComets(CSpell& s, int frame, bool many);        // 885, 888 (many)
int AnimateEdgeSpiral(CSpell& s, int frame);               // 886
int AnimateCentreSpiral(CSpell& s, int frame);             // 887
int AnimateSacrifice(CSpell& s, int frame);                // 889
int AnimateShield(CSpell& s, int frame);                   // 890
int AnimateRaise(CSpell& s, int frame);                    // 891

} // namespace character44
