// Character 42's spells (841..854, 859): the animations and the blocks several of them share.
//
// The mandala block (849, 853, 854): three mandalas circle outwards from an anchor on a flattened orbit, each with
// its coloured blur and a stream of sparks. The strike-and-blade block (854, 859): a flash and rings at a strike
// point, a blade sweeping in through it (slashstroke's slash and afterimages), a burst and sparks.
#pragma once

#include "spells/CSpell.h"

#include <cstdint>

namespace character42 {

// ---- The mandala block (Character42Mandala.cpp): images 40..64 in every spell that uses it.
struct MandalaBlock {
    int first, end;       // its records
    int anchorX, anchorY; // whole pixels
    int scale;
    int fadeFrame;
    int angularSpeed, angularFactor;
    // Each record's anchor takes a zero-width random offset on x and then y: two draws of rnd(0) per record.
    bool zeroSpreads;
};
extern const SpellFile kMandalaImages[15];
void LoadMandalaImages(CSpell& s, int frame);
void SpawnMandalas(CSpell& s, const MandalaBlock& b);
void UpdateMandalas(CSpell& s, const MandalaBlock& b, int frame);

// ---- The strike-and-blade block (Character42Strike.cpp).
struct StrikeBlock {
    int first, end; // strike records; blades take 100..199 and afterimages 200..999
    int spawnFrame;
    int direction, speed, size, imageBase;
    int burstFirst, burstEnd, glowFirst, glowEnd, glowImage;
    bool smoke; // 30 smoke puffs at age 4 into 3000..3999
};
void SpawnStrike(CSpell& s, const StrikeBlock& b, int64_t x, int64_t y);
void UpdateStrikes(CSpell& s, const StrikeBlock& b);

// ---- Rays bursting out of a centre (Character42Rays.cpp): the line layer is images[base], the glow images[base + 1].
struct RayBurst {
    int first, end;
    int64_t x, y;     // centre, 1/100 pixel
    int lengthFactor; // percent, plus rnd(10)
    int imageBase;
};
void SpawnRay(CSpell& s, const RayBurst& b, int frame);
// Draws (the glow layer, and the line layer when asked) and advances the rays of [first, end).
void UpdateRays(CSpell& s, int first, int end, bool lineLayer);

// Line streaks (fields 3 y speed, 4 x scale, 5 y scale in 1/1000, 6 alpha, 7 x-scale factor): drawn `copies` times
// at a fixed angle, they move by their speed, stretch and thin out, fading by 5 a frame; freed once too thin.
void UpdateLineStreaks(CSpell& s, int first, int end, int image, int copies, double radians);

// ---- The animations, one per spell (or family).
int AnimateEmblem(CSpell& s, int frame);           // 841
int AnimateBolt(CSpell& s, int frame, bool large); // 843, 844 (the larger bolt)
int AnimateComets(CSpell& s, int frame, bool six); // 842 (one comet), 845 (six)
int AnimateStance(CSpell& s, int frame);           // 850
int AnimateGhosts(CSpell& s, int frame);           // 846
int AnimateSpiral(CSpell& s, int frame);           // 847
int AnimateBlasts(CSpell& s, int frame);           // 848
int AnimateGathering(CSpell& s, int frame);        // 849
int AnimateGreatSlash(CSpell& s, int frame);       // 854
int AnimateCounter(CSpell& s, int frame);          // 859
int AnimateGuardFog(CSpell& s, int frame);         // 851
int AnimateGuardRing(CSpell& s, int frame);        // 852
int AnimateCrescents(CSpell& s, int frame);        // 853

} // namespace character42
