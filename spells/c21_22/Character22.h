// What character 22's spells (441..450) share: the prepared-state cast rule, the turn-count raise, the knife storm,
// the slash flurry, the blood splats, the converging orbs and fog, and the clock of numerals.
#pragma once

#include "spells/SpellFiles.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/SlashStroke.h"

#include <cstdint>
#include <span>
#include <string_view>

class CSpell;

namespace character22 {

constexpr int kBuffPrepared = 363; // given by 450; read by the cast rule
constexpr int kSkillPreparedStrike = 3188;

// ---- Rules
// With skill 3188 and the prepared state held, the action also carries element 7 and takes only half of the
// target's DEF weight.
void PreparedStrikeRule(CSpell& spell);
// Every unit the action hit takes one more turn into its count.
void RaiseTurnCountsOfHits(CSpell& spell);
// The action ends with the actor's cyan popup, in `format`, fired by a skill of the actor; true when it fired.
bool SkillRule(CSpell& spell, int skillId, std::u16string_view format);

// images[40 + n] the numeral n (numeral 12 in 40), images[52] their glow.
void LoadNumerals(CSpell& spell);

// ---- Knives: thrown out from a point, spinning once back onto their angle in the first phase, then darting along
// it while they stretch into hairlines. Records of 20 ints; sparks go to the glow range with image 0.
namespace knife {
constexpr int kAngle = 3; // drawing angle, 1/100 degree
constexpr int kWidth = 4; // 1/1000
constexpr int kHeight = 5;
constexpr int kFirstDirection = 6;
constexpr int kFirstStep = 7;
constexpr int kFirstSpeed = 8;
constexpr int kFirstPercent = 9;
constexpr int kSecondDirection = 10;
constexpr int kSecondStep = 11;
constexpr int kSecondSpeed = 12;
constexpr int kSecondPercent = 13;
constexpr int kWidthPercent = 14;
constexpr int kHeightPercent = 15;
constexpr int kAlpha = 16;
} // namespace knife

struct Knives {
    int first, end;
    int glowFirst, glowEnd;
    int phaseAge;   // the second phase starts at this age (the spin lasts as long)
    int heightLoss; // subtracted from the height each frame of the second phase
    int yDivisor;   // the vertical part of every move is divided by this (a flattened path)
    bool turnUp;    // entering the second phase the knife turns straight up
    int image;
};
struct KnifeSpawn {
    int64_t x, y;
    int angle, width, height, firstStep, firstSpeed, secondSpeed;
};
void SpawnKnife(CSpell& spell, const Knives& k, const KnifeSpawn& s);
void UpdateKnives(CSpell& spell, const Knives& k);

// ---- The knife storm of 441 (at the screen centre) and 450 (laid flat around the actor, the knives climbing
// straight up, the screen darkened and blood blooming around the actor).
enum class KnifeStorm { Centre, Actor };
class KnifeStormAnimation {
public:
    KnifeStormAnimation(CSpell& spell, KnifeStorm kind) : s_(spell), kind_(kind) {}
    void Run(int frame);

private:
    void Load();
    void Circle(int64_t f);
    void ThrowKnives(int64_t f);
    void Splats(int64_t f);

    CSpell& s_;
    KnifeStorm kind_;
};

// ---- Radial streaks: screen-wide lines across the direction from a centre, thinning out and shedding sparks
// (image 22) along themselves. Records of 20 ints: centre, distance, angle, width, width percent, length, length
// percent, glow image (the core is image 20).
void SpawnRadialStreak(CSpell& spell, int first, int end, int64_t cx, int64_t cy, int distance);
void UpdateRadialStreaks(CSpell& spell, int first, int end, int glowFirst, int glowEnd);

// ---- Blood splats: still (or drifting) blots that grow a little and fade. Records of 20 ints.
struct SplatSpawn {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, size, alpha, alphaStep;
};
void SpawnSplat(CSpell& spell, int first, int end, const SplatSpawn& s);
void UpdateSplats(CSpell& spell, int first, int end, int image);

// ---- The slash flurry: impact points that flash, launch a slash each across themselves and burst into sparks,
// slash marks and debris as the slash passes.
struct Flurry {
    int impactFirst, impactEnd;
    slashstroke::Numbers strokes; // slashes, afterimages and sparks
    int flashImage, ringImage;
    int strokeImageBase; // line + 3, haze + 4, glow + 5
    int smokeSize, smokeImage;
    int burstRadius, burstLength, burstSpeed, burstImage, burstLastAge;
    int sparks, largeSparks; // per frame, ages 4..7 and 4..5
};
// The flurry of spell 443 (444 runs it with larger bursts and more sparks): impacts 0-99, slashes 100-199,
// afterimages 200-999, slash marks 5000-5999, bursts 6000-7999, sparks 8000-9999 (image 40); ring 0, flash 1,
// slash line, haze and glow 10 to 12, bursts 20, slash marks 30.
constexpr Flurry kTargetFlurry{.impactFirst = 0,
                               .impactEnd = 100,
                               .strokes = {.cards = {0, 0},
                                           .slashes = {100, 200},
                                           .trails = {200, 1000},
                                           .smoke = {5000, 6000},
                                           .bursts = {6000, 8000},
                                           .glows = {8000, 10000},
                                           .smokeImage = 30,
                                           .burstImage = 20,
                                           .glowImage = 40,
                                           .smokeAlpha = 0,
                                           .earlyCard = false,
                                           .approach = nullptr,
                                           .approachCount = 0},
                               .flashImage = 1,
                               .ringImage = 0,
                               .strokeImageBase = 7,
                               .smokeSize = 60,
                               .smokeImage = 30,
                               .burstRadius = 80,
                               .burstLength = 12,
                               .burstSpeed = 600,
                               .burstImage = 20,
                               .burstLastAge = 4,
                               .sparks = 6,
                               .largeSparks = 3};
void SpawnImpact(CSpell& spell, const Flurry& f, int64_t x, int64_t y, int strokeWidth);
// Impacts, then slashes, then afterimages.
void UpdateFlurry(CSpell& spell, const Flurry& f);

// ---- Converging orbs and fog (the orbs circle in on a centre, shedding glows toward it; the fog drifts apart).
struct OrbSpawn {
    int64_t cx, cy; // pixels
    int radiusBase, radiusRange, scaleBase, scaleRange, radiusPercentBase;
};
void SpawnOrb(CSpell& spell, const OrbSpawn& o);
void UpdateOrbs(CSpell& spell);
void SpawnFog(CSpell& spell, int64_t x, int64_t y);
void UpdateFog(CSpell& spell);
// The lines that rush into the centre with the orbs.
void SpawnConvergingLines(CSpell& spell, int cx, int cy, int count);
// The clock face, glows, orb, fog, line and gear images of the converging spells, in cyan and blue.
void LoadGatheringImages(CSpell& spell);
void UpdateConvergingLines(CSpell& spell);

// ---- The clock: numerals on an ellipse, and the lines and streaks around it.
struct Numerals {
    int yDivisor;      // the ellipse is this many times wider than high
    int haloDivisor;   // the glow behind a numeral at alpha / this
    int spinFactor;    // the angle moves by this x age each frame
    bool sparks;       // each numeral sheds a spark (glows 6000..9999, image 57)
    bool freeWhenDark; // freed once the alpha falls below 0
};
// Returns the record's index, -1 when the range is full.
int SpawnNumeral(CSpell& spell, int64_t cx, int64_t cy, int radius, int angle, int scale, int image, int spin);
// `advance` false: drawn where they stand (time is stopped).
void UpdateNumerals(CSpell& spell, const Numerals& n, bool advance);
// The numerals of the three rings over the target's side.
constexpr Numerals kRingNumerals{
    .yDivisor = 4, .haloDivisor = 3, .spinFactor = 1, .sparks = true, .freeWhenDark = true};
// The clock's images over the target's side (face, circles, glows, rings, numerals and their sparks; not the
// swirling lines), in slot order with a spell's own images: those below the numerals' slot 40 among the face's, those
// above slot 59 after the sparks.
void LoadSideClockImages(CSpell& spell, std::span<const SpellFile> beforeNumerals,
                         std::span<const SpellFile> afterSparks);
// One numeral a frame on each ring whose window holds the frame (three rings centred on (cx, baseY)).
void SpawnNumeralRings(CSpell& spell, int64_t frame, int cx, int baseY);
void SpawnSwirlLines(CSpell& spell, int first, int end, int64_t frame, int cx, int cy);
void UpdateSwirlLines(CSpell& spell, int first, int end);
// A streak rising from below the screen around `centreX` (pixels): off it by random 0..2 x spread less spread
// (`Offset`) or by a signed random -spread..spread (`Signed`), drawn once the streak has its record, so a streak
// that its full range drops draws nothing.
enum class StreakSpread { Offset, Signed };
void SpawnRisingStreak(CSpell& spell, int64_t centreX, int64_t spread, StreakSpread kind);
void UpdateRisingStreaks(CSpell& spell, int image, bool advance);
// The clock face and its two counter-turning circles lying flat at the side's base line, and the three glow
// layers; the turn r in degrees and the scales given.
void DrawFlatClock(CSpell& spell, int cx, int baseY, double r, double scale, double outerScale);
// The three stretched glows (image 1) at a point.
void DrawFlatGlows(CSpell& spell, int x, int y);

} // namespace character22
