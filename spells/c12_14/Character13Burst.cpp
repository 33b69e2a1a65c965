// The bursts of spells 263 and 268 at a fixed point above the battle: a growing, turning magic circle with halos,
// expanding shock rings, fog driven outward, orbs flying out on widening spirals shedding sparks, motes drifting over
// the whole screen, a white flash and a rising and falling shake. 268 adds a second circle, slashes and a dark orb.
#include "spells/c12_14/Character13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <iterator>
#include <span>

namespace character13 {

namespace character13burst {

// Pixel position of the burst. Records hold positions in hundredths of a pixel, so the spawners
// store kCx * 100 while direct draws pass kCx and kCy as they are.
constexpr int kCx = 960, kCy = 432;
// The record ranges, with the slash range below, must not overlap: each kind gives the same field
// numbers its own meaning, so a shared record would be stepped as the wrong kind.
constexpr int kFogFirst = 100, kFogEnd = 500;
constexpr int kOrbFirst = 500, kOrbEnd = 800;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// Orb fields (centre in 1 and 2).
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kRadiusPercent = 8,
              kSizePercent = 9, kRadiusOffset = 10, kAngleStep = 11;

constexpr int kSlashFirst = 800, kSlashEnd = 1200;
// Slash fields (position in 1 and 2).
constexpr int kSlashLength = 3, kSlashWidth = 4, kSlashAngle = 5, kSlashAngleStep = 6, kSlashAlpha = 7;

// The numbers are the slots Run passes to Image, so a slot used for both spells has to play the
// same part in both tables: 10 the circle, 11 its halos, 12 and 13 the rings, 30 and 31 the orbs.
// Slots 40 and 50 are drawn on purple paths alone, so 263 does without them.
constexpr SpellFile kImages263[] = {
    {0, "Blur01_PI"},   {1, "Spark01_YE"},        {2, "Spark02_WH"},  {3, "CLine02_RE"},   {4, "CLine02_PI"},
    {5, "Blur01_PI"},   {10, "MagicCircle02_PI"}, {11, "Blur01_PI"},  {12, "SRing01B_PI"}, {13, "SRing04_PI"},
    {20, "CLine01_OR"}, {21, "Fog01C_OR"},        {30, "SRing02_PI"}, {31, "Blur01_YE"}};
constexpr SpellFile kImages268[] = {
    {0, "Blur01_BL"},    {1, "Spark01_PI"},  {2, "Spark02_WH"},  {10, "MagicCircle02_PU"}, {11, "Blur01_PU"},
    {12, "SRing01B_PU"}, {13, "SRing04_PU"}, {20, "Fog01C_OR"},  {21, "Fog01C_PU"},        {30, "SRing02_PU"},
    {31, "Blur01_YE"},   {40, "Ball01_PU"},  {50, "Slash01_PU2"}};
// The index is the slot named by the cues. Sounds() loads a leading part of this list, so slots 4
// and 5, which 263 does not load, have to stay at the end.
constexpr const char* kSounds[] = {"Content/se1/Spell/zp_qui_002.mp3", "Content/se1/Spell/light009_1w.mp3",
                                   "Content/se1/Spell/wind010.mp3",    "Content/se1/Spell/light007_1.ogg",
                                   "Content/se1/Spell/impact005.mp3",  "Content/se1/Spell/curse004.mp3"};

struct Cue {
    int frame, slot;
};
// Entries need no frame order, since Sounds() compares each one with the current frame.
constexpr Cue kCues263[] = {{.frame = 1, .slot = 3},
                            {.frame = 1, .slot = 2},
                            {.frame = 20, .slot = 0},
                            {.frame = 16, .slot = 1},
                            {.frame = 36, .slot = 1}};
constexpr Cue kCues268[] = {{.frame = 1, .slot = 5},  {.frame = 1, .slot = 3},  {.frame = 1, .slot = 2},
                            {.frame = 20, .slot = 0}, {.frame = 20, .slot = 4}, {.frame = 16, .slot = 1},
                            {.frame = 36, .slot = 1}};

// What the two bursts differ in. The purple one (268) adds a second turning circle, slashes and a dark orb, and its
// fog turns from orange to purple at frame 30.
struct Style {
    std::span<const SpellFile> images;
    // Number of leading kSounds entries to load; every slot in cues must be below it.
    int soundCount;
    const Cue* cues;
    int cueCount;
    bool purple;
};
constexpr Style kStyle263 = {.images = kImages263,
                             .soundCount = 4,
                             .cues = kCues263,
                             .cueCount = static_cast<int>(std::size(kCues263)),
                             .purple = false};
constexpr Style kStyle268 = {.images = kImages268,
                             .soundCount = 6,
                             .cues = kCues268,
                             .cueCount = static_cast<int>(std::size(kCues268)),
                             .purple = true};

class Burst {
public:
    // Dereferences spell.system, so it must be set before construction. The style is kept by
    // reference and has to outlive the object, as the two constexpr styles do.
    Burst(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), style_(style) {}

    // Draws and advances one frame. The object holds nothing but references, so what lasts from
    // frame to frame lives in the spell's records, and the order of the steps is the order of the
    // layers.
    void Run(int f) {
        s_.DrawScreenDim(f, 92, 220);
        Sounds(f);
        const double t = f;
        // Rises to 225 at frame 9, jumps to 500 at frame 10, then falls by 15 a frame: 260 at
        // frame 26, 245 at 27, below zero from 44. The halos are drawn under the same blend, so
        // they fade with the circle.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * int64_t{f} : 650 - 15 * int64_t{f});
        const double circle = CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 2.0, f) + 0.01 * t;
        sys_.DrawRotatedImage(kCx, kCy, circle, Degrees(12 * t), s_.Image(10), 1, 0, 1);
        for (double halo : {1.5, 0.75, 0.33})
            sys_.DrawRotatedImage(kCx, kCy, halo + 0.01 * t, 0, s_.Image(11), 1, 0, 1);
        if (f >= 20) {
            // 135 at frame 29, 300 at frame 30, then down by 20 a frame to 0 at frame 45.
            SpellBlend(plat::kBlendAdd, f < 30 ? (int64_t{f} - 20) * 15 : 900 - 20 * int64_t{f});
            const double ring = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 20);
            sys_.DrawRotatedImage(kCx, kCy, ring, 0, s_.Image(12), 1, 0, 1);
            // The same ring again: under additive blending the second draw doubles its light.
            sys_.DrawRotatedImage(kCx, kCy, ring, 0, s_.Image(12), 1, 0, 1);
            sys_.DrawRotatedImage(kCx, kCy, ring, 0, s_.Image(13), 1, 0, 1);
        }
        if (style_.purple) {
            // By the time the second circle appears at frame 30 this gives 500; it reaches 0 at
            // frame 80.
            SpellBlend(plat::kBlendAdd, 800 - 10 * int64_t{f});
            if (f >= 30) {
                const double scale = (f - 30) * 0.1 + CGameSystem::TweenReal(3.0, 20, TWEEN_EASE_IN, 3.0, f - 30);
                for (int i = 0; i < 2; ++i)
                    sys_.DrawRotatedImage(kCx, kCy, scale, Degrees(8 * t), s_.Image(10), 1, 0, 1);
            }
        }
        SpellBlend(plat::kBlendNone, 255);
        // One puff a frame at first, one more every third frame, 19 at frames 64 and 65. That asks
        // for 551 puffs over the window with 400 records to hold them; a puff that finds no free
        // record is dropped.
        if (f >= 10 && f <= 65)
            for (int i = 0; i < (f - 10) / 3 + 1; ++i)
                SpawnFog(f);
        // Slot 21 is the orange fog in 263 but the purple fog in 268, and slot 20 is fog in 268
        // only, hence the test on purple. The slot is chosen per frame, so puffs already in the
        // air change colour too.
        UpdateFogPuffs(s_, kFogFirst, kFogEnd, 100, 0, style_.purple && f < 30 ? 20 : 21, 20);
        if (style_.purple) {
            if (f >= 32 && f <= 45)
                for (int i = 0; i < 2; ++i)
                    SpawnSlash(f);
            s_.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepSlash(r); });
            DarkOrb(f);
        }
        // f / 12 gives 2, 3, then 4 orbs of the first kind a frame, plus 2 of the second: 156 in
        // all, which fits the 300 records even if none were freed.
        if (f >= 24 && f <= 55) {
            for (int i = 0; i < f / 12; ++i)
                SpawnOrb(f, false);
            for (int i = 0; i < 2; ++i)
                SpawnOrb(f, true);
        }
        // The last orbs start at frame 55 and end at age 22, so none is left by frame 80.
        if (f < 80) s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepOrb(r); });
        if (f >= 1 && f <= 30)
            for (int i = 0; i < 2; ++i) {
                const int64_t x = int64_t{SpellRand(1920)} * 100;
                const int64_t y = int64_t{SpellRand(1080)} * 100;
                Mote(x, y, 100 + SpellRand(800));
            }
        if (f >= 30 && f <= 66) {
            // The spread grows from 200 pixels at frame 30 to 2000 at frame 66, while the count
            // below falls from 12 to 0.
            const int64_t d = 50 * (int64_t{f} - 30) + 200;
            for (int i = 0; i < 12 - (f - 30) / 3; ++i) {
                const int64_t x = (kCx + SpellRandSigned(d)) * int64_t{100};
                const int64_t y = (kCy + SpellRandSigned(d)) * int64_t{100};
                Mote(x, y, 500 + SpellRand(4500));
            }
        }
        // Runs after the orbs and motes so that glows spawned this frame are also updated in it.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 120 - (f - 30) * 12);
        // The shake climbs 0 to 3, then 0 to 70 over frames 30 to 65, drops to 20 at frame 66 and
        // runs down to 1 at 85. Other frames leave shakeRequest untouched.
        if (f >= 10 && f <= 29) sys_.shakeRequest = (f - 10) / 5;
        if (f >= 30 && f <= 65) sys_.shakeRequest = 2 * f - 60;
        if (f >= 66 && f <= 85) sys_.shakeRequest = 86 - f;
        s_.HitStop(f, 32, 36, 35);
    }

private:
    // Loading comes before the cue loop because some cues fall on frame 1 itself. A run that
    // skipped frame 1 would have neither images nor sounds loaded here.
    void Sounds(int f) {
        if (f == 1) {
            LoadImageFiles(s_, style_.images, kSpellImageStems);
            for (int i = 0; i < style_.soundCount; ++i)
                s_.LoadSoundAt(i, kSounds[i]);
        }
        for (int i = 0; i < style_.cueCount; ++i)
            if (style_.cues[i].frame == f) s_.PlaySound(style_.cues[i].slot);
    }
    void SpawnSlash(int f) {
        SpellInt* r = s_.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        r[PARTICLE_X] = kCx * 100;
        r[PARTICLE_Y] = kCy * 100;
        // Length and width share one random range, which widens from 660 at frame 32 to 1700 at
        // 45. StepSlash divides length by 1000 but width by 100, so equal values give a tenfold
        // scale across.
        r[kSlashLength] = SpellRand((f - 30) * 80 + 500) + 800;
        r[kSlashWidth] = SpellRand((f - 30) * 80 + 500) + 800;
        r[kSlashAngle] = SpellRand(3599);
        r[kSlashAngleStep] = 16 - SpellRand(32);
        r[kSlashAlpha] = 400;
    }
    void StepSlash(SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kSlashAlpha]);
        sys_.DrawRotatedImageXY(kCx, kCy, static_cast<double>(r[kSlashLength]) / 1000,
                                static_cast<double>(r[kSlashWidth]) / 100, Tenths(r[kSlashAngle]), s_.Image(50), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[kSlashWidth] = ScaleDiv(r[kSlashWidth], 100, 103);
        r[kSlashAngle] += r[kSlashAngleStep];
        // From 400 this allows 40 steps, so a slash spawned at frame 45 is last drawn at frame 84.
        // Age 0 then frees the record.
        r[kSlashAlpha] -= 10;
        if (r[kSlashAlpha] <= 0) r[PARTICLE_AGE] = 0;
    }
    // A glow with a black core inside it, growing from frame 30.
    void DarkOrb(int f) {
        const int64_t alpha = 1600 - 20 * int64_t{f};
        SpellBlend(plat::kBlendAdd, alpha);
        if (f >= 30) sys_.DrawRotatedImage(kCx, kCy, 3 + (f - 30) * 0.18, 0, s_.Image(40), 1, 0, 1);
        SpellBlend(plat::kBlendAlpha, alpha);
        // Zero brightness turns the image black, leaving its shape to cover the middle of the glow
        // already drawn. The core's scale is two thirds of the glow's throughout (5 against 7.5 at
        // frame 55). Brightness must go back to 255 or later draws would be black too.
        plat::SetDrawBright(0, 0, 0);
        if (f >= 30) sys_.DrawRotatedImage(kCx, kCy, 2 + (f - 30) * 0.12, 0, s_.Image(40), 1, 0, 1);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendNone, 255);
    }
    void SpawnFog(int f) {
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        r[PARTICLE_X] = kCx * 100;
        r[PARTICLE_Y] = kCy * 100;
        const int radius = (SpellRand(100) + 20) * 100;
        r[fogpuff::kDistance] = radius;
        r[fogpuff::kWidth] = radius / 2;
        r[fogpuff::kHeight] = radius / 25 + 100;
        r[fogpuff::kAngle] = SpellRand(3599);
        // The random ranges widen with the frame, so later puffs vary more. The frame must not be
        // before 10, or the first range would shrink.
        r[fogpuff::kDistanceFactor] = 130 + SpellRand((f - 10) / 10 + 10);
        r[fogpuff::kWidthFactor] = 120 + SpellRand(10);
        r[fogpuff::kHeightFactor] = 130 + SpellRand(f);
    }
    // Orbs fly out on widening spirals; the second kind keeps its size and widens faster the later it starts.
    void SpawnOrb(int f, bool second) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = kCx * 100;
        r[PARTICLE_Y] = kCy * 100;
        r[kRadius] = 160 + SpellRand(320);
        r[kAngle] = SpellRand(3599);
        r[kSize] = second ? 10 + SpellRand(10) : 10 + SpellRand(30);
        r[kRotation] = SpellRand(3599);
        r[kRotationStep] = SpellRand(48) - 24;
        const int p = 110 + SpellRand(20);
        r[kSizePercent] = second ? p : p - 3;
        // f - 24 is 0 on the first orb frame, so an earlier start of the spawn window would make
        // this range negative.
        r[kRadiusPercent] = second ? p + 2 * SpellRand(f - 24) : p;
        // Negative on purpose of the sum in StepOrb, which subtracts it: radius 300 at 120 percent
        // with offset -20 becomes 360 + 20 = 380.
        r[kRadiusOffset] = -10 - SpellRand(30);
        r[kAngleStep] = SpellRand(120);
    }
    void StepOrb(SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        // The record keeps the centre; the orb's own place is worked out anew from radius and
        // angle. It is taken before they advance, so the sparks below start where the orb was
        // drawn.
        const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], a);
        const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], a);
        const double size = static_cast<double>(r[kSize]);
        SpellBlend(plat::kBlendAdd, 255);
        sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), size / 330.0, 0, s_.Image(30), 1, 0, 1);
        sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), size / 660.0, Tenths(r[kRotation]), s_.Image(31), 1, 0,
                              1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        // A wide radius percent leaves the int range long after the orb has left the screen: formed in 64 bits.
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100) - r[kRadiusOffset];
        r[kAngle] += r[kAngleStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100);
        r[kRotation] += r[kRotationStep];
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(1200),
                       .y = y + SpellRandSigned(1200),
                       .speed = 100,
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(2 * r[kSize]),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 0});
        if (r[PARTICLE_AGE] == 22) r[PARTICLE_AGE] = 0;
    }
    // Alpha 3000 falling by 100 lasts 30 steps, against 20 for the orbs' sparks.
    void Mote(int64_t x, int64_t y, int speed) {
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x,
                   .y = y,
                   .speed = speed,
                   .speedDivisor = 110 + SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 10 + SpellRand(1000),
                   .scaleDivisor = 102 + SpellRand(8),
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 0});
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& style_;
};

} // namespace character13burst

// The 92 here is repeated in Run's DrawScreenDim call, so the two have to change together; the
// last shake ends at frame 85, before it.
int AnimateBurst263(CSpell& spell, int frame) {
    using namespace character13burst;
    return RunAnimation<Burst>(spell, frame, 36, 92, kStyle263);
}

int AnimateBurst268(CSpell& spell, int frame) {
    using namespace character13burst;
    return RunAnimation<Burst>(spell, frame, 36, 92, kStyle268);
}

} // namespace character13
