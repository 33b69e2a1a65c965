// Layers drawn around a point of the battle screen (usually the target's centre) that many spell animations share:
// glows, circles turning inside a screen blend, orbs that launch streaks, orbiting bubbles, drifting fog and mist,
// ring lines flying out, flashing lights, still marks, shadowed orbs and a closing burst of glows. Each layer keeps
// its records in a range of the spell's work area that the caller names; positions are in 1/100 pixel.
//
// Used by spells 287, 303, 311, 319, 448, 449 and 1779; by the shared animations of characters 3-5, 15, 24, 41 and 48;
// and by the effects Implosion and TargetMist.
#pragma once

#include <cstdint>

class CSpell;

namespace targetlayers {

// ---- Plain draws
// rise x f on frames below 10, else base - fall x f: the fade of most fixed layers.
int64_t Ramp(int frame, int64_t rise, int64_t base, int64_t fall);
// Additive `param`, then the image at (x, y) with the scale, unturned.
void Glow(CSpell& spell, int64_t param, int x, int y, double scale, int image);

// ---- Circles in a screen blend: the yin-yang circle (slot 0) turning 1200 degrees with an ease-out over 50
// frames, and optionally a magic circle turning 10 degrees a frame (drawn flattened to a third when `flat`).
struct Circles {
    int64_t rise, base, fall; // the fade (Ramp)
    double scale, scalePerFrame;
    int magicImage; // -1: none
    double magicScale, magicPerFrame;
    bool flat;
};
void ScreenBlendCircles(CSpell& spell, int frame, int x, int y, const Circles& c);

// ---- Orbs (records of 20 ints) born near the point every third frame of a window; each launches a streak
// (records of 20 ints) through itself and sprays smoke wisps (7000-7999) and glows (8000-9999, image 10).
struct Orbs {
    int first, end;
    int streakFirst, streakEnd;
    int spawnFirst, spawnLast;
    int imageBase; // orbs draw base + 1 and base + 2, streaks base + 4
    int emit;      // >= 1: smoke and glows
};
void UpdateOrbs(CSpell& spell, int frame, int x, int y, const Orbs& o);
void UpdateStreaks(CSpell& spell, const Orbs& o);

// ---- Bubbles (records of 10 ints) on a circle around the point, drawn in toward it while they shrink.
struct Bubbles {
    int first, end;
    int spawnEnd; // spawn while 0 <= frame < spawnEnd
    int perFrame;
    int halo, ball; // image slots
};
void UpdateBubbles(CSpell& spell, int frame, int x, int y, const Bubbles& b);

// ---- Drifting puffs: fog (a multiplicative and a lighter second draw, growing 6 % a frame, a flattened drift)
// and mist (one additive draw, at full or half alpha). Never freed: they fade out through the clamped alpha.
enum class DriftDraw { FogAdditive, FogAlpha, Single, SingleHalf };
struct Drift {
    int first, end, recordInts;
    int spreadX, spreadY;      // spawn within this many pixels of the point
    int speedBase, speedRange; // 1/100 pixel per frame
    int alphaBase, alphaRange;
    DriftDraw draw;
    int yDivisor; // the vertical step is divided by this
    int growth;   // scale x this / 100 each frame
    int image;
};
void SpawnDrift(CSpell& spell, const Drift& d, int x, int y, int count);
void UpdateDrift(CSpell& spell, const Drift& d);
// The fog of the family of spells 61 to 67: records 10 ints, 80 px, speed 600..1800, alpha 70..140, image 3.
Drift Fog(int first, int end, DriftDraw draw);

// ---- Ring lines (records of 20 ints) thrown out from the point, growing brighter; the second draw is a thin core
// line (slot imageBase) or, as gear shadows, a dark copy of the first drawn twice (slot secondImage).
enum class RingSecond { Core, DarkGear };
struct RingLines {
    int first, end;
    int radiusFactorBase, radiusFactorSpread; // radius growth: base + random 0..((frame - 1) / 2 + spread)
    int firstImage, secondImage;
    RingSecond second;
};
void SpawnRingLines(CSpell& spell, int frame, int x, int y, const RingLines& r, int count);
void UpdateRingLines(CSpell& spell, const RingLines& r);

// ---- Lights (records of 10 ints) that flash at random points near the point and shrink.
struct Lights {
    int first, end;
    int halo, light; // image slots
};
void SpawnLights(CSpell& spell, int x, int y, const Lights& l, int count);
void UpdateLights(CSpell& spell, const Lights& l);

// ---- Still marks (records of 20 ints) scattered around the point, fading 25 a frame; never freed.
struct Marks {
    int first, end;
    int spreadBase, spreadPerFrame; // within spreadBase + spreadPerFrame x frame pixels
    int yOffset;
    int sizePerFrame, sizeRangeBase, sizeRangePerFrame; // size perFrame x f + random 0..(base + perFrame x f) + 200
    int image;
};
void SpawnMarks(CSpell& spell, int frame, int x, int y, const Marks& m, int count);
void UpdateMarks(CSpell& spell, const Marks& m);

// ---- Shadowed orbs: a dark shadow pass over all, then a glow pass (halo, shadow image lit, core) that sheds a
// glow while the orb is large; they drift, slow and shrink, and are freed below size 10.
struct ShadowOrbs {
    int first, end, recordInts;
    int shadow, core, halo; // image slots
    int glowFirst;          // glow range [glowFirst, 10000); 0: no glows
    int glowImage;
};
// x and y in 1/100 pixel (drawn before the rest).
void SpawnShadowOrb(CSpell& spell, const ShadowOrbs& o, int64_t x, int64_t y, int speedRange, int64_t sizeBase,
                    int64_t sizeRange);
void UpdateShadowOrbs(CSpell& spell, const ShadowOrbs& o);

// ---- `count` glows (8000-9999, image 10) bursting from the point: speed random 0..speedPerFrame x f + 100, scale
// random 0..(scalePerFrame x f + 1200) + 100, alpha 3000 falling 100 a frame.
void ClosingBurst(CSpell& spell, int frame, int x, int y, int count, int speedPerFrame, int scalePerFrame);

} // namespace targetlayers
