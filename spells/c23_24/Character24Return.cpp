// Spell 499, the return after a knockout: three turning rings under the target, a bubble falling onto it from 480
// pixels above trailing sparks, and at the impact a burst of wave rings, flares rising above the target and light
// streaks rising from below the screen.
#include "spells/c23_24/Character24.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/rings/WaveRings.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character24 {

namespace return24 {

// The impact. The bubble's 30-frame fall and the frame windows in AnimateReturn are written as
// plain numbers around this one, so a new hit frame means changing those too.
constexpr int kHit = 30;
constexpr int kEnd = 70;
// The ends are exclusive and rings touch flares, as streaks touch glows, so a range cannot grow
// without moving its neighbour.
constexpr int kRingFirst = 10, kRingEnd = 200;
constexpr int kFlareFirst = 200, kFlareEnd = 300;
constexpr int kStreakFirst = 5000, kStreakEnd = 6000;
// Shared by the sparks of the bubble, the rings, the flares and the streaks; a single update at
// the end of the frame serves them all.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// The flare record (20 ints).
namespace flare {
constexpr int kYSpeed = 3; // 1/100 pixel per frame
constexpr int kScale = 4;  // 1/1000
constexpr int kSpin = 5;   // tenths of a degree
// Percent of the speed kept each frame.
constexpr int kSpeedFactor = 6;
// Percent of the scale kept each frame, before a further 5 is taken off.
constexpr int kScaleFactor = 7;
} // namespace flare

// Slots 0 and 13 hold the same picture: 0 belongs to the sparks, 13 is the glow drawn over the
// falling bubble.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_CY.png"},    {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/Ring02_CY.png"},
    {11, "Content/img1/Spell/CLine01_CY.png"},  {12, "Content/img1/Spell/Bubble02_SP1.png"},
    {13, "Content/img1/Spell/Blur01_CY.png"},   {14, "Content/img1/Spell/Wave02_CY.png"},
    {15, "Content/img1/Spell/Wave01B_CY.png"},  {16, "Content/img1/Spell/Blur01_YE.png"},
    {17, "Content/img1/Spell/CLight01_CY.png"},
};
constexpr SpellFile kSounds[] = {
    {11, "Content/se1/Spell/charge006.mp3"},  {12, "Content/se1/Spell/light003.mp3"},
    {13, "Content/se1/Spell/light001_3.mp3"}, {1, "Content/se1/Spell/buff002.ogg"},
    {2, "Content/se1/Spell/buff003.ogg"},     {3, "Content/se1/Spell/hl002.ogg"},
    {14, "Content/se1/Spell/water004_1.mp3"}, {15, "Content/se1/Spell/light005_1.mp3"},
};
// Slots in kSounds, not positions in that table. This list and the next together cover all eight
// sounds.
constexpr int kFirstFrameSounds[] = {11, 12, 13};
constexpr int kImpactSounds[] = {1, 2, 3, 14, 15};

const waverings::RingSpawn kWave = {.speedBound = 5,
                                    .speedUnit = 1000,
                                    .widthBase = 200,
                                    .widthSpread = 200,
                                    .factorSpread = 5,
                                    .decrementBase = 15,
                                    .decrementSpread = 15};

void Load(CSpell& spell) {
    LoadImageFiles(spell, kImages);
    LoadSoundFiles(spell, kSounds);
}

// The three rings, each flattened to a third and turning its own way to a stop over 50 frames.
void DrawRings(CSpell& spell, int frame, int tx, int ty) {
    struct Ring {
        double scale, perFrame, turn, sign;
    };
    static constexpr Ring kRings[] = {{.scale = 1.5, .perFrame = 0.02, .turn = 360, .sign = -1},
                                      {.scale = 1.8, .perFrame = 0.03, .turn = 300, .sign = 1},
                                      {.scale = 2.4, .perFrame = 0.04, .turn = 200, .sign = -1}};
    // Set once, as the three rings share the same brightness.
    SpellBlend(plat::kBlendAdd, targetlayers::Ramp(frame, 30, 780, 18));
    for (const Ring& r : kRings) {
        // Growth goes on after the turning has stopped: the largest ring has scale 4.4 on frame 50
        // and 5.2 on frame 70.
        const double s = r.scale + r.perFrame * frame;
        // The tween gets a positive amount and the sign is applied to its result, so rings turning
        // either way ease out alike.
        const double turn = Degrees(r.sign * CGameSystem::TweenReal(r.turn, 50, TWEEN_EASE_OUT, 2.0, frame));
        spell.system->DrawRotatedImageXY(tx, ty - 40, s, s / 3, turn, spell.Image(10), 1);
    }
}

// The bubble and the sparks it sheds while it falls onto the target.
void FallingBubble(CSpell& spell, int frame, int tx, int ty) {
    // The fall is timed for 30 frames but drawn for 29, because on frame 30 the burst takes the
    // bubble's place.
    if (frame >= 1 && frame <= 29) {
        const int yb = ty - 480 + CGameSystem::Tween(480, 30, TWEEN_EASE_IN, 2.0, frame);
        // Fades in quickly, reaching 250 on frame 10.
        SpellBlend(plat::kBlendAdd, 25 * int64_t{frame});
        DrawRotated(spell, tx, yb, 0.1, 0, 12);
        DrawRotated(spell, tx, yb, 0.33, 0, 13);
    }
    // Sparks stop four frames before the bubble does, hence a window of their own.
    if (frame < 1 || frame > 25) return;
    // Two sparks a frame. Their height uses the same tween as the bubble, scaled by 100 to
    // particle units, so they start at its centre; the two tweens have to be changed together.
    for (int i = 0; i < 2; ++i)
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = int64_t{tx} * 100,
                   .y = int64_t{ty} * 100 - 48000 + CGameSystem::Tween(48000, 30, TWEEN_EASE_IN, 2.0, frame),
                   .speed = 1000 + SpellRand(2000),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = 9000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(800),
                   .scaleDivisor = 110 + SpellRand(10),
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 0});
}

// The wave rings: drawn about their centre, two sparks a frame from the point circling with them.
constexpr waverings::RingDraw kWaveDraw = {.innerImage = 15,
                                           .outerImage = 14,
                                           .count = 2,
                                           .glowFirst = kGlowFirst,
                                           .scalePerAge = 20,
                                           .scaleBase = 480,
                                           .glowImage = 0};

// Six flares a frame: one wide, large and fast, five close to the target.
void SpawnFlares(CSpell& spell, int tx, int ty) {
    // The first flare gets five times the speed and scale: it rises 2.5 to 22.5 pixels on its
    // first frame, the others 0.5 to 4.5.
    for (int k = 0; k < 6; ++k) {
        SpellInt* r = spell.SpawnRecord(kFlareFirst, kFlareEnd);
        // A full range ends spawning for this frame; flares freed later make room again.
        if (!r) return;
        const int boost = k == 0 ? 5 : 1;
        r[PARTICLE_X] = (int64_t{tx} + SpellRandSigned(k == 0 ? 320 : 100)) * 100;
        // From 40 pixels below the target point up to 360 above it, or 460 for the large flare. Y
        // grows downward, so the negative speed below means rising.
        r[PARTICLE_Y] = (int64_t{ty} + 40 - SpellRand(k == 0 ? 500 : 400)) * 100;
        r[flare::kYSpeed] = (-50 - int64_t{SpellRand(400)}) * boost;
        r[flare::kScale] = (10 + int64_t{SpellRand(160)}) * boost;
        r[flare::kSpin] = SpellRand(3599);
        r[flare::kSpeedFactor] = 85 - SpellRand(10);
        r[flare::kScaleFactor] = 85;
    }
}

void UpdateFlares(CSpell& spell) {
    spell.ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[flare::kScale]);
        SpellBlend(plat::kBlendAdd, 255);
        // Drawn twice so that the additive glow comes out stronger.
        for (int i = 0; i < 2; ++i)
            DrawRotated(spell, x, y, scale / 1000, 0, 16);
        // Ten times the scale of the glow: a flare at 100 draws the glow at 0.1 and this turning
        // light at 1.0.
        DrawRotated(spell, x, y, scale / 100, Tenths(r[flare::kSpin]), 17);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[flare::kYSpeed];
        r[flare::kYSpeed] = ScaleDiv(r[flare::kYSpeed], r[flare::kSpeedFactor], 100);
        // A scale of 100 becomes 85 - 5 = 80. Taking off the fixed 5 lets the value drop below
        // zero, which is the condition for freeing the flare.
        r[flare::kScale] = ScaleDiv(r[flare::kScale], r[flare::kScaleFactor], 100) - int64_t{5};
        if (r[flare::kScale] < 0) r[PARTICLE_AGE] = 0;
        // A flare freed on this frame has age 0, which counts as even: it sheds its last spark too.
        if (r[PARTICLE_AGE] % 2 != 0) return;
        // The spark starts near the position the flare has just moved to and heads up, leaning as
        // much as 12 degrees to one side.
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(800),
                   .y = r[PARTICLE_Y] + SpellRandSigned(800),
                   .speed = 10 + SpellRand(300),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = -9000 + SpellRand(1200),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SaturateInt(10 + int64_t{SpellRand(10 * r[flare::kScale])}),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
    });
}

// Four streaks a frame from 1350 pixels down, spreading wider frame by frame, flying straight up.
void SpawnStreaks(CSpell& spell, int frame, int tx) {
    // In pixels to either side of the target: 128 on frame 28 and 480 on frame 39. It is positive
    // from frame 25 on, which the caller's window respects.
    const int64_t spread = 32 * (int64_t{frame} - 24);
    for (int i = 0; i < 4; ++i) {
        const int x = SaturateInt((tx + SpellRandSigned(spread)) * int64_t{100});
        // Later streaks are faster: the lowest speed is 11600 on frame 28 and 13800 on frame 39,
        // and the random part grows as well. The sum is formed in 64 bits and then clamped to int.
        const int speed = SaturateInt(6000 + 200 * int64_t{frame} + SpellRand(24000 + 800 * int64_t{frame}));
        // So close to 100 that a streak hardly slows down on its way up.
        const int speedDivisor = 100 + SpellRand(4);
        const int scale = 100 + SpellRand(300);
        spell.SpawnTrailParticle(kStreakFirst, kStreakEnd, x, 135000, speed, speedDivisor, -9000, 0, 200, scale, 255,
                                 11, 0, 5);
    }
}

} // namespace return24

int AnimateReturn(CSpell& spell, int frame) {
    using namespace return24;
    // Set before the early return, so the timing is known even without a system.
    spell.endFrame = kEnd;
    spell.hitFrame = kHit;
    if (!spell.system) return spell.FrameResult(frame);
    spell.DrawScreenDim(frame, kEnd, 220);
    if (frame == 1) {
        // Loading comes before the sounds of this frame and before DrawRings, which needs its
        // image at once.
        Load(spell);
        for (int slot : kFirstFrameSounds)
            spell.PlaySound(slot);
    }
    if (frame == kHit)
        for (int slot : kImpactSounds)
            spell.PlaySound(slot);
    const int tx = spell.TargetX();
    const int ty = spell.TargetY();
    DrawRings(spell, frame, tx, ty);
    FallingBubble(spell, frame, tx, ty);
    // Eight rings on each of five frames make 40, well within the 190 records of the range.
    if (frame >= 30 && frame <= 34)
        for (int i = 0; i < 8; ++i)
            waverings::SpawnRing(spell, kRingFirst, kRingEnd, int64_t{tx} * 100, int64_t{ty} * 100, kWave);
    waverings::UpdateRings(spell, kRingFirst, kRingEnd, kWaveDraw);
    if (frame >= 30 && frame <= 49) SpawnFlares(spell, tx, ty);
    UpdateFlares(spell);
    // Starts two frames before the impact, since the streaks first have to climb into view from
    // below the screen.
    if (frame >= 28 && frame <= 39) SpawnStreaks(spell, frame, tx);
    // Both divisors are drawn once per frame and go into a single update call, not drawn per
    // streak.
    const int speedDivisor = 125 + SpellRand(10);
    const int scaleDivisor = 110 + SpellRand(5);
    spell.UpdateTrailParticles(kStreakFirst, kStreakEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                               scaleDivisor);
    // Comes last because the bubble, rings, flares and streaks before it may all have added sparks
    // on this frame.
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
    // Falls from 10 on frame 30 to 1 on frame 48; integer division makes frame 49 give 0, so the
    // last value written asks for no shake.
    if (frame >= 30 && frame <= 49) spell.system->shakeRequest = (50 - frame) / 2;
    spell.HitStop(frame, 32, 36, 35);
    return spell.FrameResult(frame);
}

} // namespace character24
