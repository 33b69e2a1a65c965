// Spells 401 and 402: a dark disc and a turning emblem lie flat under the target, light streaks rain onto it,
// splashes and turning wave rings spring up around its foot, a burst goes off at the impact with a violet flash,
// and glitter drifts over the screen. Spell 402 rains harder for longer, adds rings at the impact and petals that
// spiral out on a flat ellipse.
//
// Records of 20 ints in the spell's work area:
//   0-499      light streaks   500-999    wave rings   1000-1199  petals (402)
//   4000-5999  burst           6000-9999  glows (the petals' in 7000-7999)
#include "spells/c19_20/Character20.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "spells/effects/rings/WaveRings.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <span>

namespace character20 {

namespace rain {

// AnimateRain picks one row of kNumbers and runs Animation with it, so both spells share one code
// path and differ only through that row. Run plays a single frame: it spawns into the record
// ranges below, then updates those ranges, while sounds, blending, flash and shake follow from the
// frame number alone. Everything that lasts between frames sits in the spell's records. Streaks,
// rings, petals, splashes and screen glitter all work with the glow range, which is therefore
// updated after them. Positions are mostly carried in hundredths of a pixel, widened to 64 bits
// before the multiplication.
constexpr int kStreakFirst = 0, kStreakEnd = 500;
constexpr int kRingFirst = 500, kRingEnd = 1000;
constexpr int kPetalFirst = 1000, kPetalEnd = 1200;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Lies inside the glow range on purpose of the update: the single UpdateGlowParticles call over
// 6000-9999 also moves the petals' glows.
constexpr int kPetalGlowFirst = 7000, kPetalGlowEnd = 8000;
constexpr int kHitFrame = 24;

// Handed to SpawnBurst one by one in Run. The alpha steps are negative: 420 with a step of -30
// reaches zero after 14 steps.
struct Burst {
    int radius, length, speed, sparkGroups, sparksPerGroup, debrisGroups, debrisPerGroup, sparkAlpha, sparkAlphaStep,
        debrisAlpha, debrisAlphaStep;
};

// What sets the two spells apart.
struct Numbers {
    int endFrame;
    const SpellFile* sounds;
    // Must equal the length of the table behind sounds, because Load builds a span from the
    // pointer and this count.
    int soundCount;
    // These are slot numbers from the sounds table, not indexes into it.
    int openingSounds[3]; // frame 1 (0: none)
    // Independent of kHitFrame: the sounds start at frame 20 or 25, while the burst and flash
    // start at 24 in both spells.
    int impactFrame;      // when the impact sounds play
    int impactSounds[6];
    // Scale at frame f is scale + growth * f; the first disc goes from 6.06 at frame 1 to 9.6 at
    // frame 60.
    double discScale, discGrowth, emblemScale, emblemGrowth;
    int streaksPerFrame, spreadPerFrame, spreadBase;
    // Both frames are inclusive, so 21 to 27 with 8 streaks each asks for 56 extra streaks.
    int secondFirst, secondLast, secondCount; // the second, heavier emitter
    bool everyFrameSplash;
    // The X numbers are whole pixels, but the Y number is hundredths of a pixel.
    int splashSpreadX, splashSpreadXBase, splashSpreadY;
    // Also selects how the second emitter in Streaks aims and how fast its streaks fall.
    bool rings402; // the rings of the impact, the petals and their images
    Burst burst;
};

constexpr SpellFile kSounds401[] = {
    {1, "Content/se1/Spell/buff006.mp3"},     {11, "Content/se1/Spell/water002.mp3"},
    {12, "Content/se1/Spell/water004_1.mp3"}, {13, "Content/se1/Spell/impact005.mp3"},
    {14, "Content/se1/Spell/light001_2.mp3"},
};
constexpr SpellFile kSounds402[] = {
    {2, "Content/se1/Spell/buff006.mp3"},       {3, "Content/se1/Spell/koto001.mp3"},
    {4, "Content/se1/Spell/magic008.mp3"},      {11, "Content/se1/Spell/water002.mp3"},
    {12, "Content/se1/Spell/water004_1.mp3"},   {13, "Content/se1/Spell/impact005.mp3"},
    {14, "Content/se1/Spell/light001_2.mp3"},   {15, "Content/se1/Spell/light008_2.mp3"},
    {16, "Content/se1/Spell/diffusion002.mp3"},
};
// The order matters: AnimateRain takes row 0 for Spell401 and row 1 for any other value.
constexpr Numbers kNumbers[] = {
    {.endFrame = 60,
     .sounds = kSounds401,
     .soundCount = 5,
     .openingSounds = {1, 0, 0},
     .impactFrame = 20,
     .impactSounds = {11, 12, 13, 14, 0, 0},
     .discScale = 6,
     .discGrowth = 0.06,
     .emblemScale = 3,
     .emblemGrowth = 0.03,
     .streaksPerFrame = 2,
     .spreadPerFrame = 12,
     .spreadBase = 160,
     .secondFirst = 21,
     .secondLast = 27,
     .secondCount = 8,
     .everyFrameSplash = false,
     .splashSpreadX = 12,
     .splashSpreadXBase = 120,
     .splashSpreadY = 100,
     .rings402 = false,
     .burst = {.radius = 160,
               .length = 20,
               .speed = 1200,
               .sparkGroups = 24,
               .sparksPerGroup = 12,
               .debrisGroups = 10,
               .debrisPerGroup = 7,
               .sparkAlpha = 420,
               .sparkAlphaStep = -30,
               .debrisAlpha = 560,
               .debrisAlphaStep = -30}},
    {.endFrame = 80,
     .sounds = kSounds402,
     .soundCount = 9,
     .openingSounds = {2, 3, 4},
     .impactFrame = 25,
     .impactSounds = {11, 12, 13, 14, 15, 16},
     .discScale = 8,
     .discGrowth = 0.08,
     .emblemScale = 4,
     .emblemGrowth = 0.04,
     .streaksPerFrame = 3,
     .spreadPerFrame = 20,
     .spreadBase = 200,
     .secondFirst = 19,
     .secondLast = 25,
     .secondCount = 12,
     .everyFrameSplash = true,
     .splashSpreadX = 18,
     .splashSpreadXBase = 180,
     .splashSpreadY = 200,
     .rings402 = true,
     .burst = {.radius = 240,
               .length = 32,
               .speed = 4800,
               .sparkGroups = 24,
               .sparksPerGroup = 12,
               .debrisGroups = 12,
               .debrisPerGroup = 8,
               .sparkAlpha = 400,
               .sparkAlphaStep = -20,
               .debrisAlpha = 500,
               .debrisAlphaStep = -25}},
};

// A petal spiralling out from a point above the target's foot.
namespace petal {
// Offsets into a petal's record. Petals reads what orbitingpetals::Spawn has written, so both must
// agree on this layout.
constexpr int kDistance = 3;
// Percent applied each frame: a distance of 12000 at 102 becomes 12240.
constexpr int kDistanceFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionStep = 6;
constexpr int kWidth = 7; // 1/1000
constexpr int kHeight = 8;
constexpr int kSizeFactor = 9;
constexpr int kRotation = 10; // 1/100 degree
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12;
// A frame number of the animation, not a record offset like the constants above.
constexpr int kFadeFrame = 32; // alpha - 12 a frame from here on
} // namespace petal

// Holds only references, so the spell, its system and the Numbers row must outlive it.
class Animation {
public:
    // Dereferences spell.system at once, so it must not be null.
    Animation(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 220);
        // Must come before the first image lookup and before Sounds, which plays the opening
        // sounds in this same frame.
        if (f == 1) Load();
        Sounds(f);
        const int64_t g = f;
        // Rises by 10 a frame to 290 at frame 29, restarts at 255 on frame 30 and falls by 8: 15
        // at frame 60, below zero from frame 62.
        const int64_t fade = f <= 29 ? 10 * g : 495 - 8 * g;
        SpellBlend(plat::kBlendAlpha, fade);
        // Darkens the disc to a third of its brightness; the reset to 255 below keeps the emblem
        // and later draws from being darkened too.
        plat::SetDrawBright(85, 85, 85);
        const double disc = n_.discScale + n_.discGrowth * f;
        // A third of the height makes the round image look as if it lay on the ground; the emblem
        // and the petals' orbit use the same ratio.
        sys_.DrawTransformedImage(s_.TargetX(), s_.TargetY(), disc, disc / 3, 0, s_.Image(7));
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, fade);
        const double emblem = n_.emblemScale + n_.emblemGrowth * f;
        sys_.DrawTransformedImage(s_.TargetX(), s_.TargetY(), emblem, emblem / 3, Degrees(-4.0 * f), s_.Image(6));
        Streaks(f);
        // Spell 401 splashes on even frames only, 20 times in all; 402 does so on each of the 40
        // frames.
        if (f >= 1 && f <= 40 && (n_.everyFrameSplash || f % 2 == 0)) SplashNearTarget(g);
        if (n_.rings402 && f >= 24 && f <= 28)
            for (int i = 0; i < 10; ++i)
                waverings::SpawnRing(s_, kRingFirst, kRingEnd, int64_t{s_.TargetX()} * 100, int64_t{s_.TargetY()} * 100,
                                     waverings::RingSpawn{.speedBound = 5,
                                                          .speedUnit = 1000,
                                                          .widthBase = 200,
                                                          .widthSpread = 200,
                                                          .factorSpread = 5,
                                                          .decrementBase = 15,
                                                          .decrementSpread = 15});
        // Runs for both spells, since splashes put rings into this range even where the impact
        // adds none.
        waverings::UpdateRings(s_, kRingFirst, kRingEnd,
                               waverings::RingDraw{.innerImage = 21,
                                                   .outerImage = 20,
                                                   .count = 2,
                                                   .glowFirst = kGlowFirst,
                                                   .scalePerAge = 10,
                                                   .scaleBase = 240,
                                                   .glowImage = 0});
        if (n_.rings402) Petals(f);
        // Two bursts on consecutive frames, placed at the target's centre rather than at its foot.
        if (f == 24 || f == 25) {
            const Burst& b = n_.burst;
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(int64_t{s_.TargetCenterX()} * 100),
                          SaturateInt(int64_t{s_.TargetCenterY()} * 100), b.radius, b.length, b.speed, b.sparkGroups,
                          b.sparksPerGroup, b.debrisGroups, b.debrisPerGroup, b.sparkAlpha, b.sparkAlphaStep,
                          b.debrisAlpha, b.debrisAlphaStep, 3);
        }
        if (f >= 1 && f <= 32)
            for (int i = 0; i < 5; ++i)
                SpawnScreenGlow(s_, kGlowFirst, kGlowEnd, 0, 54000);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        // Kept behind the spawners above, so glows made this frame get their first update in it.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // Alpha falls from 120 at frame 24 to 12 at frame 33, so the flash ends without a visible
        // jump.
        if (f >= 24 && f <= 33) FillScreen(sys_, 0x8000FF, plat::kBlendAdd, 120 - 12 * (f - 24));
        // Integer division: no shake at frame 1, 17 at frame 35. The next line takes over with 10
        // at frame 36 and runs down to 1 at frame 45.
        if (f >= 1 && f <= 35) sys_.shakeRequest = f / 2;
        if (f >= 36 && f <= 45) sys_.shakeRequest = 46 - f;
        s_.HitStop(f, 24, 27, 67);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/Blur01_OL.png"},     {1, "Content/img1/Spell/Spark01_CY.png"},
            {2, "Content/img1/Spell/Spark02_WH.png"},    {3, "Content/img1/Spell/CLine02_GR.png"},
            {4, "Content/img1/Spell/CLine02_OL.png"},    {5, "Content/img1/Spell/Blur01_GR.png"},
            {6, "Content/img1/Spell/Yinyang04_OL2.png"}, {7, "Content/img1/Spell/Ball01_GR.png"},
            {10, "Content/img1/Spell/CLine01_OL.png"},   {20, "Content/img1/Spell/Wave02_OL.png"},
            {21, "Content/img1/Spell/Wave01B_OL.png"},
        };
        static constexpr SpellFile kPetalImages[] = {
            {30, "Content/img1/Spell/Petal05_PI.png"}, {31, "Content/img1/Spell/Blur01_PI.png"},
            {32, "Content/img1/Spell/Blur01_PI.png"},  {33, "Content/img1/Spell/Spark01_PI.png"},
            {34, "Content/img1/Spell/Spark02_WH.png"},
        };
        LoadImageFiles(s_, kImages);
        // Only Petals draws these, and it runs under the same flag, so the flag has to guard both
        // places.
        if (n_.rings402) LoadImageFiles(s_, kPetalImages);
        LoadSoundFiles(s_, std::span(n_.sounds, static_cast<size_t>(n_.soundCount)));
    }

    void Sounds(int f) {
        if (f == 1)
            for (int slot : n_.openingSounds)
                if (slot != 0) s_.PlaySound(slot);
        if (f == n_.impactFrame)
            for (int slot : n_.impactSounds)
                if (slot != 0) s_.PlaySound(slot);
    }

    void Streaks(int f) {
        const int64_t g = f;
        if (f >= 1 && f <= 36)
            for (int i = 0; i < n_.streaksPerFrame; ++i) {
                // The strip widens with time: for spell 401 at frame 10 the spread is 12 * 10 +
                // 160 = 280 pixels around the target, then scaled to hundredths.
                const int64_t x =
                    (int64_t{s_.TargetX()} + SpellRandSigned(n_.spreadPerFrame * g + n_.spreadBase)) * 100;
                Streak(x, 6000 + SpellRand(24000));
            }
        if (f >= n_.secondFirst && f <= n_.secondLast)
            for (int i = 0; i < n_.secondCount; ++i) {
                // Spell 401 keeps a fixed strip around the foot; 402 aims at a narrower one around
                // the centre.
                if (!n_.rings402) {
                    const int64_t x = (int64_t{s_.TargetX()} + SpellRandSigned(160)) * 100;
                    Streak(x, 6000 + SpellRand(24000));
                } else {
                    const int64_t x = (int64_t{s_.TargetCenterX()} + SpellRandSigned(80)) * 100;
                    // Both the base and the random part grow with the frame: at frame 19 the base
                    // is 9800 and the random bound 39200, at frame 25 they are 11000 and 44000.
                    Streak(x, SaturateInt(200 * g + 6000 + SpellRand(800 * g + 24000)));
                }
            }
        // Called on every frame, also after both emitters have stopped, so streaks still in flight
        // keep moving.
        waverings::UpdateStreaks(s_, kStreakFirst, kStreakEnd, kGlowFirst, 0);
    }

    void Streak(int64_t x, int speed) {
        waverings::SpawnStreak(s_, kStreakFirst, kStreakEnd, waverings::FallingFromAbove(x, speed, 10, 200));
    }

    void SplashNearTarget(int64_t g) {
        // The spread is in pixels here and gets multiplied, while the next line adds one already
        // in hundredths. For spell 401 at frame 20 that gives 360 pixels across but 80 in depth, a
        // flat patch of ground.
        const int64_t cx = (int64_t{s_.TargetX()} + SpellRandSigned(n_.splashSpreadX * g + n_.splashSpreadXBase)) * 100;
        const int64_t cy = int64_t{s_.TargetY()} * 100 + SpellRandSigned(n_.splashSpreadY * g + 6000);
        Splash(s_, {kRingFirst, kRingEnd}, {kGlowFirst, kGlowEnd}, cx, cy, g);
    }

    void Petals(int f) {
        using namespace petal;
        if (f >= 15 && f <= 20)
            for (int i = 0; i < 10; ++i) {
                // Starts 80 pixels above the foot. The range has room for 10 records, so a failed
                // spawn means stopping the loop for this frame.
                if (!orbitingpetals::Spawn(s_, kPetalFirst, kPetalEnd, s_.TargetX(), int64_t{s_.TargetY()} - 80,
                                           {.radiusBase = 12000,
                                            .radiusRand = 24000,
                                            .radiusPercentBase = 102,
                                            .radiusPercentRand = 2,
                                            .orbitStepBase = 200,
                                            .orbitStepRand = 600,
                                            .scaleBase = 33,
                                            .scaleRand = 333,
                                            .scalePercentBase = 102,
                                            .scalePercentRand = 1}))
                    break;
            }
        s_.ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Hundredths(r[kDirection]);
            const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
            // Dividing only the vertical offset by 3 turns the circle into a flat ellipse: 12000
            // straight down becomes 4000, or 40 pixels.
            const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)} / 3;
            const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
            const double rotation = Hundredths(r[kRotation]);
            // The additive blur goes first, so that the alpha-blended petal lies on top of it.
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(31), 1);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(30), 1);
            // Spawned before the record is advanced, so the glow starts exactly where the petal
            // was just drawn.
            glowlooks::SpawnPetalGlow(s_, kPetalGlowFirst, kPetalGlowEnd, px, py, r[kWidth], r[kAlpha].Get(), 32);
            ++r[PARTICLE_AGE];
            r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
            r[kDirection] += r[kDirectionStep];
            // The turn slows as the distance grows, which opens the spiral: a step of 600 becomes
            // 582. Truncation brings a positive step down to 0 in the end.
            r[kDirectionStep] = r[kDirectionStep] * 100 / 103;
            r[kWidth] = r[kWidth] * r[kSizeFactor] / 100;
            r[kHeight] = r[kHeight] * r[kSizeFactor] / 100;
            r[kRotation] += r[kRotationStep];
            if (f >= kFadeFrame) r[kAlpha] -= 12;
            // Zero age frees the record, so this must follow the increment above. An alpha of
            // exactly 0 survives one more frame: 12 goes to 0, then to -12 and is freed.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Numbers& n_;
};

} // namespace rain

// Takes x and y in hundredths of a pixel and its ranges from the caller, so it is not tied to this
// animation's record layout.
void Splash(CSpell& spell, RecordRange rings, RecordRange glows, int64_t x, int64_t y, int64_t frame) {
    // Later splashes may throw wider rings: the width spread is 102 at frame 1 and 140 at frame
    // 20.
    const waverings::RingSpawn ring{.speedBound = 1200,
                                    .speedUnit = 1,
                                    .widthBase = 50,
                                    .widthSpread = 100 + 2 * frame,
                                    .factorSpread = 5,
                                    .decrementBase = 20,
                                    .decrementSpread = 25};
    for (int i = 0; i < 5; ++i)
        waverings::SpawnRing(spell, rings.first, rings.end, x, y, ring);
    // The glows start in a patch half as deep as it is wide and head almost straight up, at -90
    // degrees give or take 2.
    for (int i = 0; i < 8; ++i)
        SpawnGlow(spell, glows.first, glows.end,
                  {.x = x + SpellRandSigned(2400),
                   .y = y + SpellRandSigned(1200),
                   .speed = 100 + SpellRand(6400),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = -9000 + SpellRandSigned(200),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(2400),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
}

int AnimateRain(CSpell& spell, int frame, RainSpell which) {
    // The row has static storage, so the reference handed on to the animation stays valid.
    const rain::Numbers& n = rain::kNumbers[which == RainSpell::Spell401 ? 0 : 1];
    return RunAnimation<rain::Animation>(spell, frame, rain::kHitFrame, n.endFrame, n);
}

} // namespace character20
