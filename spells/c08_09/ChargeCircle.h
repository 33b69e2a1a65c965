// The charge-circle frame that character 8's spells (and character 9's spell 187, at its target) are built on: a
// ring, a glowing ball and sparks spiralling inwards charge at a centre while twinkles flare and, from frame 40,
// magic circles turn; then the charge bursts with a flash, scattered glows, a warm full-screen glow and a shake.
// Each block is one call; a spell calls the blocks it shows, in its own drawing order, with its table of numbers.
#pragma once

#include "spells/SpellToolkit.h"

#include <climits>
#include <cstdint>

class CSpell;
class CGameSystem;

namespace chargecircle {

// A linear blend parameter base - slope x f.
struct Ramp {
    int base, slope;
    int64_t At(int f) const { return base - int64_t{slope} * f; }
};

// The numbers of one spell's charge circle; the comments give the common values.
struct Numbers {
    // Record ranges (of 20 ints): charge twinkles, converging sparks, and the glows every burst spawns into (to
    // 10000).
    int twinkleFirst, twinkleEnd; // 0, 300
    int swirlFirst, swirlEnd;     // 300, 600
    int glowFirst;                // 6000

    // ChargeCore: both alphas are 25 f below rampEnd, then their ramps.
    int rampEnd;       // 40
    Ramp ringAlpha;    // 820 - 8 f
    Ramp outerAlpha;   // 820 - 8 f
    int ringLast;      // the ring's last frame (INT_MAX: every frame)
    int ringJitter;    // R(jitter)/1000 added to the ring's scale (0: no draw)
    int ringTweenFrom; // the ring grows by TweenReal(20, 20, ease in, 3) from this frame (0: never)
    int outerGrowFrom; // the outer ball grows by 0.04 a frame from this frame

    // CoreFlash from flashFrom: the blur at scale 8 and the white blur at scale 2.
    int flashFrom;
    Ramp flashBlur, flashWhite;

    // CircleTrio: scales 0.1 + step x (f - trioOrigin).
    int trioOrigin;
    double trioSteps[3];

    // ConvergingSparks: spawns on frames 1..swirlLastSpawn, drawn below swirlDrawEnd.
    int swirlLastSpawn, swirlDrawEnd;

    // ImpactScatterBurst: frames first..last, `count` glows a frame, spread 50 (f - origin) + 200 pixels.
    int scatterFirst, scatterLast, scatterOrigin;
    // ImpactCentreBurst: frames first..last, `count` glows a frame; its reach grows with f - 60, or with
    // falloff - f when falloff is set.
    int centreBurstFirst, centreBurstLast, centreBurstCount, centreBurstFalloff;

    // WarmGlowFill: 3 (f - start) from start to peak - 1, then the fade down to frame end.
    int warmStart, warmPeak, warmEnd;
    Ramp warmFade;

    // CircleShakeRule: (f - 30) / 2 on frames 20..59, then 2 (shakeEnd - f) up to shakeEnd - 1 (0: no shake).
    int shakeEnd;

    // CircleHitStop (0 ms: none).
    int stopFirst, stopLast, stopMs;

    // The glows' halo alpha and scale, in percent of the glow's own (a scale of 0: the alpha's percent).
    int glowHalo = 50;
    int glowHaloScale = 0;
    // The colour of WarmGlowFill (0x00RRGGBB).
    uint32_t warmColour = 0xFFC880;
    // Layers some spells leave out: the core's blur, the flash's white blur, the core blur pair.
    bool coreBlur = true, flashWhiteLayer = true, blurPair = true;
    // The core shows its ring alone.
    bool ringOnly = false;
    // The sigil stands 32 pixels below the centre with a flattened reflection, and the burst circle has one.
    bool reflections = false;
};

// Spell 161's numbers, which most of character 8's spells share.
inline constexpr Numbers kCharacter8 = {
    .twinkleFirst = 0,
    .twinkleEnd = 300,
    .swirlFirst = 300,
    .swirlEnd = 600,
    .glowFirst = 6000,
    .rampEnd = 40,
    .ringAlpha = {820, 8},
    .outerAlpha = {820, 8},
    .ringLast = INT_MAX,
    .ringJitter = 100,
    .ringTweenFrom = 60,
    .outerGrowFrom = 40,
    .flashFrom = 60,
    .flashBlur = {2200, 20},
    .flashWhite = {1100, 10},
    .trioOrigin = 50,
    .trioSteps = {0.05, 0.066, 0.08},
    .swirlLastSpawn = 49,
    .swirlDrawEnd = 60,
    .scatterFirst = 60,
    .scatterLast = 88,
    .scatterOrigin = 60,
    .centreBurstFirst = 60,
    .centreBurstLast = 84,
    .centreBurstCount = 10,
    .centreBurstFalloff = 0,
    .warmStart = 30,
    .warmPeak = 60,
    .warmEnd = 89,
    .warmFade = {820, 9},
    .shakeEnd = 100,
    .stopFirst = 66,
    .stopLast = 70,
    .stopMs = 50,
};

// The image slots the blocks draw: 0 ball, 1 blur, 2 ring, 3 spark halo (and glow image), 4 and 5 spark cores,
// 7 white blur, 10 twinkle, 20 blur pair, 21 shock ring, 22 summon circle, 23 circle trio, 24 sigil.
class ChargeCircle {
public:
    // The circle at (x, y) in pixels.
    ChargeCircle(CSpell& spell, const Numbers& numbers, int x, int y);

    // ---- The centre stack, each block ending as its frames say.
    void ChargeCore(int f);
    void CoreFlash(int f);
    void SummonCircle(int f);
    void CircleTrio(int f);
    void CoreBlurPair(int f);
    void ShockRing(int f);
    // ChargeCore, CoreFlash, SummonCircle, CircleTrio, CoreBlurPair and ShockRing, in this order.
    void CentreStack(int f);

    // The sigil of the pair spells (image 24), spinning to rest, composited through a screen blend; from frame 60
    // drawn twice, large, 12 pixels left of and 64 below the centre. With reflections a flattened copy follows each.
    void ChargeSigil(int f);
    // From frame 60 the summon circle (image 22) opens outward, twice.
    void BurstCircle(int f);

    // ---- Particles
    void ChargeTwinkles(int f);   // spawns on frames 10..31, draws every frame
    void ConvergingSparks(int f); // spawns, then draws below swirlDrawEnd
    void ImpactScatterBurst(int f);
    void ImpactCentreBurst(int f);
    void UpdateGlows(); // the glow range, with the halo alpha and scale of the spell's numbers

    // ---- Screen
    void WarmGlowFill(int f);
    void CircleShakeRule(int f);
    void CircleHitStop(int f);

    // Everything after a spell's own under-layers: the centre stack, charge twinkles, converging sparks, both
    // impact bursts, the glows, the warm fill, the shake and the hit stop, in this order.
    void Frame(int f);

    // ---- The record layouts, for the blocks above and a spell's own layers.
    // A twinkle at the centre of size R(800) + 20 f + sizeBase, tripled when R(tripleChance) is 0 (no draw for a
    // chance below 0).
    void SpawnTwinkle(int first, int end, int f, int tripleChance, int sizeBase);
    // Draws and advances the live twinkles of [first, end) with image slot `image`.
    void UpdateTwinkles(int first, int end, int image);
    // A large twinkle gathering at the centre that carries its image slot: 10, or 14 from frame 60 by chance; or
    // with `colours` one of slots 60 to 68. Drawn as an additive layer, from frame 60 over a multiplicative and an
    // alpha layer (with `colours` over a soft alpha underlay).
    void SpawnShadedTwinkle(int first, int end, int f, bool colours);
    void UpdateShadedTwinkles(int first, int end, int f, bool colours);
    void SpawnSwirl(int f);
    void UpdateSwirls();
    // An ember's size at spawn, t frames into its burst: base + perFrame t + random 0..(randomBase + randomPerFrame t).
    struct EmberSize {
        int base, perFrame, randomBase, randomPerFrame;
    };
    // An ember (a dark halo under three glow layers) spawned around the centre on frame f of a burst starting
    // at `from`, into [first, end).
    void SpawnEmber(int first, int end, int f, int from, const EmberSize& size);
    // Draws and advances the live embers: a shadow pass of `shadow` twice (colour 50, 50, 50), then the glow
    // pass of glowOuter, shadow and core; an ember above size 330 sheds one glow of image 3 a frame.
    void UpdateEmbers(int first, int end, int shadow, int glowOuter, int core);

private:
    void Draw(int image, double scale, double degrees);
    void DrawTwinkle(const SpellInt* r, double factor, int image);
    static void AdvanceTwinkle(SpellInt* r);

    CSpell& s_;
    CGameSystem& sys_;
    const Numbers& n_;
    const int x_, y_;
};

} // namespace chargecircle
