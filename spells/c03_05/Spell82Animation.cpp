// Spell 82 of character 4: an orb falls onto the target trailing crescents; at frame 20 a flat circle and rings
// burst there, with mist, haze, blobs swirling up, thin rising lines, a fountain of sparks, a flash and a shake.
//
// Records of the work area (10 ints): 1000-1099 mist, 1100-1199 blobs, 1200-1299 rising lines, 1300-1399 haze,
// 1400-1499 crescents; glows 8000-9999 (20 ints).
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace spell82 {

namespace tl = targetlayers;

// The hit comes two frames before the burst, whose windows in Run start on frame 20 as plain
// numbers; moving one does not move the other.
constexpr int kEnd = 50, kHit = 18;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kShortInts = 10;

constexpr SpellFile kImages[] = {
    {0, "Ball02_GR"},  {1, "YinyangCircle01_GR"}, {2, "SRing02Big_GR"}, {3, "Blur01_OL"},      {4, "Fragment01_OL"},
    {5, "Fog01_CY"},   {6, "Line02_GR"},          {7, "Fog01_OR"},      {8, "SlashMoon02_GR"}, {9, "SlashMoon02_YE"},
    {10, "Blur01_GR"}, {11, "Spark01_OL"},        {12, "Spark02_WH"}};
constexpr SpellFile kSounds[] = {
    {0, "light006_2.mp3"}, {1, "light001_2.mp3"}, {2, "bash006.mp3"}, {3, "wind004_2.mp3"}, {4, "bash004.mp3"}};
// Frame 1 goes with the start of the fall and frame 20 with the burst; count must match the number
// of slots listed.
constexpr SoundCue kCues[] = {{.frame = 1, .count = 2, .slots = {0, 3}}, {.frame = 20, .count = 3, .slots = {1, 2, 4}}};

// Takes records 1000 to 1099, next to the ranges of the layers below; the ranges must stay apart,
// since all these layers live in one work area.
constexpr tl::Drift kMist{.first = 1000,
                          .end = 1100,
                          .recordInts = kShortInts,
                          .spreadX = 150,
                          .spreadY = 50,
                          .speedBase = 1000,
                          .speedRange = 5000,
                          .alphaBase = 60,
                          .alphaRange = 60,
                          .draw = tl::DriftDraw::Single,
                          .yDivisor = 3,
                          .growth = 102,
                          .image = 5};

// A blob on a flattened, widening orbit around a rising centre; it spins by its own alpha as it fades.
namespace blob {
// Sixteen blobs on each of four frames take 64 of these 100 records, and Blobs never frees one, so
// a longer burst could fill the range.
constexpr int kFirst = 1100, kEnd = 1200;
// kAngleStep uses index 9, the last of a 10-int record; another field would need a larger record
// size in both the spawn and the walk.
constexpr int kRadius = 3, kAngle = 4, kScale = 5, kRotation = 6, kAlpha = 7, kRise = 8, kAngleStep = 9;
} // namespace blob
namespace line {
constexpr int kFirst = 1200, kEnd = 1300;
constexpr int kRise = 3, kLength = 4, kThickness = 5, kAlpha = 6;
} // namespace line
namespace haze {
constexpr int kFirst = 1300, kEnd = 1400;
constexpr int kScale = 5, kRotation = 6, kAlpha = 7;
} // namespace haze
namespace crescent {
constexpr int kFirst = 1400, kEnd = 1500;
constexpr int kSize = 5, kRotation = 6;
constexpr int kLife = 20;
} // namespace crescent

// The orb's fall: an ease-in from 800 pixels above, arriving on frame 20.
int Drop(int f) {
    // Callers add this to ty - 800, so 0 means the top of the fall and 800 means the target
    // itself.
    return CGameSystem::Tween(800, 20, TWEEN_EASE_IN, 3.0, f);
}

// Plays the spell in two phases, the fall on frames 1 to 19 and the burst from frame 20. Each
// layer spawns only in its window, but its update runs on every frame, so particles finish their
// lives after spawning stops. All lasting state is in the spell's work area, and the order of
// calls in Run is the drawing order.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        OpenFrame(s_, f, kEnd, 220, kImages, kSounds, kCues);
        if (f >= 1 && f <= 19) {
            // The orb brightens from 12 on frame 1 to 228 on frame 19, and is gone on frame 20,
            // when the burst rings take its place.
            SpellBlend(plat::kBlendAdd, 12 * int64_t{f});
            DrawRotated(s_, tx, ty + Drop(f) - 800, 1.5, 0, 0);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (f >= 20) YinyangBurstRings(s_, f, tx, ty);
        Crescents(f, tx, ty);
        // One flag for mist, blobs, lines and haze keeps their four spawning frames, 20 to 23, in
        // step.
        const bool bursting = f >= 20 && f <= 23;
        if (bursting) tl::SpawnDrift(s_, kMist, tx, ty, 8);
        tl::UpdateDrift(s_, kMist);
        Blobs(bursting, tx, ty);
        Lines(bursting, tx, ty);
        Haze(bursting, tx, ty);
        if (f >= 20 && f <= 24) Sparks(tx, ty);
        // Comes after Sparks, so glows spawned in this frame are already in the range when it is
        // walked.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Falls from 50 on frame 20 to 10 on frame 24; the next frame would give 0.
        if (f >= 20 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 250 - 10 * f);
        // Holds 50 through frame 24, then gives 40, 32, 24, 16 and 8 on frames 25 to 29. Every
        // other frame writes 0, so no request lingers.
        sys_.shakeRequest = f >= 20 && f <= 24 ? 50 : f >= 25 && f <= 29 ? 240 - 8 * f : 0;
        s_.HitStop(f, 22, 25, 35);
    }

private:
    // Crescents left where the orb passes; each turns and grows where it was left.
    void Crescents(int f, int tx, int ty) {
        namespace k = crescent;
        // One crescent a frame, twelve in all. The fall is already under way on frame 8, and the
        // window closes with the orb's last frame.
        if (f >= 8 && f <= 19)
            if (SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts)) {
                r[PARTICLE_X] = int64_t{tx} * 100;
                // Must stay the same formula as the orb's height in Run, or the crescents would
                // leave its path.
                r[PARTICLE_Y] = (int64_t{ty} + Drop(f) - 800) * 100;
                r[k::kSize] = SpellRand(400) + 200;
                r[k::kRotation] = SpellRand(3599);
            }
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[k::kSize]);
            const double turn = Tenths(r[k::kRotation]);
            // This fade and the brighter one below, which runs at twice the value, both cross zero
            // between ages 13 and 14, so the two layers vanish together.
            SpellBlend(plat::kBlendAlpha, 200 - 15 * r[PARTICLE_AGE]);
            // The height is a third of the width, which lays the crescent flat: size 400 draws at
            // 0.5 by about 0.17.
            sys_.DrawTransformedImage(px, py, size / 800, size / 2400, turn, s_.Image(8));
            SpellBlend(plat::kBlendAdd, 400 - 30 * r[PARTICLE_AGE]);
            sys_.DrawTransformedImage(px, py, size / 1000, size / 3000, turn, s_.Image(9));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Age 0 marks a record as free, so this ends the crescent and lets the slot be used
            // again.
            if (r[PARTICLE_AGE] >= k::kLife) r[PARTICLE_AGE] = 0;
            r[k::kSize] += 240;
            // Rotation is in tenths of a degree, so this is a 48 degree turn each frame.
            r[k::kRotation] += 480;
        });
    }

    void Blobs(bool spawn, int tx, int ty) {
        namespace k = blob;
        // The flag sits in the loop condition, so outside the burst nothing is spawned but the
        // walk below still runs.
        for (int i = 0; spawn && i < 16; ++i) {
            SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts);
            if (!r) break;
            r[PARTICLE_X] = (int64_t{tx} + 20 - SpellRand(40)) * 100;
            r[PARTICLE_Y] = (int64_t{ty} + 20 - SpellRand(40)) * 100;
            // An orbit radius of 240 to 480 pixels, around a centre within about 20 pixels of the
            // target.
            r[k::kRadius] = SpellRand(24000) + 24000;
            r[k::kAngle] = SpellRand(3599);
            r[k::kScale] = SpellRand(400) + 100;
            r[k::kRotation] = SpellRand(3599);
            // Losing 20 a frame, a blob reaches zero after 10 to 23 frames.
            r[k::kAlpha] = SpellRand(250) + 200;
            r[k::kRise] = -120 - SpellRand(1080);
            r[k::kAngleStep] = SpellRand(80) + 12;
        }
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double a = Tenths(r[k::kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[k::kRadius], a);
            // Dividing only the vertical part by 3 turns the circle into a flat ellipse, as if
            // seen from a low angle.
            const int64_t py = r[PARTICLE_Y] + PolarY(r[k::kRadius], a) / 3;
            const double scale = static_cast<double>(r[k::kScale]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), scale / 1000, scale / 2000,
                                    Tenths(r[k::kRotation]), s_.Image(3), 1);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[k::kRise];
            r[k::kRadius] = ScaleDiv(r[k::kRadius], 101, 100);
            r[k::kAngle] += r[k::kAngleStep];
            r[k::kScale] = ScaleDiv(r[k::kScale], 102, 100);
            // Read before alpha drops: at 300 the blob turns 30 degrees, in the next frame 28, so
            // the spin slows as it fades.
            r[k::kRotation] += r[k::kAlpha];
            r[k::kAlpha] -= 20;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Lines(bool spawn, int tx, int ty) {
        namespace k = line;
        for (int i = 0; spawn && i < 2; ++i) {
            SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts);
            if (!r) break;
            r[PARTICLE_X] = (int64_t{tx} + SpellRand(480) - 240) * 100;
            r[PARTICLE_Y] = (int64_t{ty} + SpellRand(160) - 80) * 100;
            r[k::kRise] = -500;
            r[k::kLength] = 3000;
            r[k::kThickness] = SpellRand(500) + 100;
            r[k::kAlpha] = SpellRand(200) + 100;
        }
        // A quarter turn, so the image's long side, scaled by kLength, stands upright and
        // kThickness becomes the width on screen.
        constexpr double kUpright = -1.5707961;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[k::kLength]) / 1000,
                                    static_cast<double>(r[k::kThickness]) / 1000, kUpright, s_.Image(6), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[k::kRise];
            // 600 becomes 566 - 5 = 561. The division alone would never go below zero; the extra 5
            // makes sure the test below is met and the record is freed.
            r[k::kThickness] = ScaleDiv(r[k::kThickness], 100, 106) - int64_t{5};
            if (r[k::kThickness] < 0) r[PARTICLE_AGE] = 0;
            r[k::kAlpha] -= 5;
        });
    }

    void Haze(bool spawn, int tx, int ty) {
        namespace k = haze;
        if (spawn)
            if (SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts)) {
                r[PARTICLE_X] = (int64_t{tx} + 150 - SpellRand(300)) * 100;
                r[PARTICLE_Y] = (int64_t{ty} + 50 - SpellRand(100)) * 100;
                r[k::kScale] = SpellRand(1000) + 1000;
                r[k::kRotation] = SpellRand(3599);
                // At 10 less a frame, the haze fades out in 12 to 32 frames; its size and angle
                // stay as drawn here.
                r[k::kAlpha] = SpellRand(200) + 120;
            }
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[k::kScale]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale / 1000,
                                      scale / 3000, Tenths(r[k::kRotation]), s_.Image(7));
            r[PARTICLE_AGE] += 1;
            r[k::kAlpha] -= 10;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // A fountain going up, then a burst in every direction.
    void Sparks(int tx, int ty) {
        // The direction is -9000, straight up, give or take about one degree, so the fountain's
        // width comes from the 200 pixel spread in x.
        for (int i = 0; i < 24; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = (int64_t{tx} + SpellRandSigned(200)) * 100,
                       .y = (int64_t{ty} + SpellRandSigned(60)) * 100,
                       .speed = SpellRand(12000) + 400,
                       .speedDivisor = SpellRand(15) + 115,
                       .direction = SpellRandSigned(100) - 9000,
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(5000) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 10});
        // Starts from a tighter spot, about 50 by 10 pixels, and takes its direction from the full
        // circle.
        for (int i = 0; i < 8; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = (int64_t{tx} + SpellRandSigned(50)) * 100,
                       .y = (int64_t{ty} + SpellRandSigned(10)) * 100,
                       .speed = SpellRand(8000) + 400,
                       .speedDivisor = SpellRand(15) + 115,
                       .direction = SpellRandSigned(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(8000) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 10});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace spell82

// The same kEnd goes to RunAnimation here and to OpenFrame in Run, so both work to one length.
int AnimateSpell82(CSpell& spell, int frame) {
    return RunAnimation<spell82::Animation>(spell, frame, spell82::kHit, spell82::kEnd);
}

} // namespace character3_5
