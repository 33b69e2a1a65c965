// Spells 403 and 404: light converges on the target. A halo and two counter-turning circles sit on it while orbs
// spiral in, fog drifts off, streaks close in and tilted rings implode, shedding glows and bursting twice. Spell
// 404 also raises a ring of leaning spikes around the target's foot at the impact, with a white flash, glows over
// the screen's centre and glows rising from the bottom edge.
//
// Records of 20 ints in the spell's work area:
//   1-199      fog (record 0 unused)   200-299    orbs      300-499    streaks     500-599  rings
//   600-699    spikes (404)            4000-5999  bursts    6000-9999  glows (the orbs and the centre emitter
//   use 8000-9999)
#include "spells/RisingSpark.h"
#include "spells/c19_20/Character20.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cmath>

namespace character20 {

namespace converge {

constexpr int kFogFirst = 1, kFogEnd = 200;
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kStreakFirst = 300, kStreakEnd = 500;
constexpr int kRingFirst = 500, kRingEnd = 600;
constexpr int kSpikeFirst = 600, kSpikeEnd = 700;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// This start lies inside the glow range, so the one glow update covers these glows too, while the
// orbs and the centre emitter leave records 6000 to 7999 to the rings and spikes.
constexpr int kOrbGlowFirst = 8000;
constexpr int kGlowImage = 10;

// What sets the two spells apart.
struct Numbers {
    int endFrame, hitFrame;
    int orbLastFrame;
    // One ring is released on each of these frames. In 403 the last comes after the hit at 18,
    // while in 404 all four come before the hit at 20.
    int ringFrames[4];
    bool spikes; // with the spikes, their sounds, the two emitters and the flash
};
// AnimateConverge picks the row by position, 403 first and 404 second, so the order matters.
constexpr Numbers kNumbers[] = {
    {.endFrame = 56, .hitFrame = 18, .orbLastFrame = 31, .ringFrames = {1, 8, 16, 22}, .spikes = false},
    {.endFrame = 64, .hitFrame = 20, .orbLastFrame = 24, .ringFrames = {6, 10, 14, 18}, .spikes = true},
};

// An imploding ring: a tilted ellipse shrinking on a centre; a point running round it sheds glows.
namespace ring {
constexpr int kRadius = 3; // 1/100 pixel
// Percentage of the radius kept each frame.
constexpr int kRadiusKept = 4;
constexpr int kEmitterAngle = 5; // 1/100 degree
constexpr int kEmitterSpeed = 6;
constexpr int kFlattening = 7; // tenths: height = width x 10 / this
constexpr int kTilt = 8;       // 1/100 degree
constexpr int kTiltStep = 9;
constexpr int kSpread = 10; // 1/100 pixel
constexpr int kSpreadKept = 11;
constexpr int kAlpha = 16;
constexpr int kAlphaStep = 17;
constexpr int kEmitterAcceleration = 18;
// An image slot and not an index into the record. The record has 20 ints, so its last index is 19.
constexpr int kImage = 20;
} // namespace ring

// A spike standing round the target's foot, leaning outward the further it stands.
namespace spike {
// Width and height are scales, so 1000 draws the image at its own size. The two growth fields are
// percentages applied each frame.
constexpr int kWidth = 3; // 1/1000
constexpr int kWidthGrowth = 4;
constexpr int kHeight = 5; // 1/1000
constexpr int kHeightGrowth = 6;
constexpr int kAngle = 7; // 1/100 degree
constexpr int kAngleStep = 8;
constexpr int kImageBase = 9;
constexpr int kAlpha = 10;
constexpr int kAlphaStep = 11;
// The furthest a spike can stand from the target's foot, and the distance its size and lean are
// measured against. It is not a record index.
constexpr int kReach = 64000; // 1/100 pixel
} // namespace spike

// Draws one frame of either spell. The records in the spell's work area carry the motion from
// frame to frame, while this object holds only references, so it can be built afresh for any
// frame.
class Animation {
public:
    Animation(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    // The order of the calls is also the order of the layers: halo and circles lie lowest, then
    // orbs, fog, streaks, rings and spikes, with bursts, glows and the flash on top. Spawning
    // comes before the matching update, so new records take part in the same frame.
    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 220);
        if (f == 1) Load();
        Sounds(f);
        const int64_t g = f;
        // The wide halo climbs to 108 at frame 9, stands at 120 at frame 10 and is back to 0 at
        // frame 30. The smaller one below peaks at 255 and lasts until about frame 52, so the
        // light seems to draw together.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * g : 180 - 6 * g);
        AtCentre(1, 6.0, 0);
        Circles(f);
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * g : 315 - 6 * g);
        AtCentre(1, 4.0, 0);
        // One orb a frame, up to frame 31 in 403 but only frame 24 in 404.
        if (f >= 1 && f <= n_.orbLastFrame) gatheringorbs::SpawnOrb(s_, kOrbFirst, kOrbEnd, Cx(), Cy(), 36000);
        gatheringorbs::UpdateOrbs(s_, kOrbFirst, kOrbEnd, kOrbGlowFirst, kGlowEnd);
        if (f >= 1 && f <= 43)
            for (int i = 0; i < 3; ++i)
                gatheringorbs::SpawnFog(s_, kFogFirst, kFogEnd, Cx() + 80, Cy() + 80, gatheringorbs::kFogPuffRanges);
        gatheringorbs::UpdateFog(s_, kFogFirst, kFogEnd);
        if (f >= 1 && f <= 37)
            for (int i = 0; i < 6; ++i)
                converginglines::SpawnRay(s_, kStreakFirst, kStreakEnd, Cx(), Cy(), 4);
        converginglines::UpdateRays(s_, kStreakFirst, kStreakEnd);
        for (int ringFrame : n_.ringFrames)
            if (f == ringFrame) SpawnRing();
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ring(r); });
        if (n_.spikes) SpikesAndEmitters(f);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (n_.spikes) {
            // Runs from 80 at frame 20 down to 8 at frame 29, starting on the hit frame of 404. It
            // is drawn after the glows and so whitens them too.
            if (f >= 20 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 8 * f);
            // The shake builds by 1 a frame to 19, jumps to 50 at the hit and falls by 2 a frame
            // to 2 at frame 44. On later frames this code leaves the request untouched.
            if (f >= 1 && f <= 19) sys_.shakeRequest = f;
            if (f >= 20 && f <= 44) sys_.shakeRequest = 2 * (45 - f);
            s_.HitStop(f, 22, 26, 50);
        } else {
            // Without the spikes the shake rises to 25 by frame 5, holds at 40 through frame 23,
            // then drops to 32 and falls to 2 at frame 39.
            if (f >= 1 && f <= 5) sys_.shakeRequest = 5 * f;
            if (f >= 6 && f <= 23) sys_.shakeRequest = 40;
            if (f >= 24 && f <= 39) sys_.shakeRequest = 2 * (40 - f);
            s_.HitStop(f, 20, 23, 50);
        }
    }

private:
    // Returned in 64 bits so that callers can multiply by 100 to get 1/100 pixel without an int
    // overflow.
    int64_t Cx() const { return s_.TargetCenterX(); }
    int64_t Cy() const { return s_.TargetCenterY(); }

    void Load() {
        static constexpr SpellFile kImages[] = {
            {1, "Content/img1/Spell/Blur01_BL.png"},    {2, "Content/img1/Spell/Ball01_BL.png"},
            {3, "Content/img1/Spell/Fog01_BL.png"},     {4, "Content/img1/Spell/CLine01_BL.png"},
            {10, "Content/img1/Spell/Blur01_BL.png"},   {11, "Content/img1/Spell/Spark01_CY.png"},
            {12, "Content/img1/Spell/Spark02_WH.png"},  {13, "Content/img1/Spell/CLine02_BL.png"},
            {14, "Content/img1/Spell/CLine02_CY.png"},  {15, "Content/img1/Spell/Blur01_BL.png"},
            {20, "Content/img1/Spell/Circle01_BL.png"},
        };
        static constexpr SpellFile kSounds[] = {
            {1, "Content/se1/Spell/wind004.mp3"},
            {2, "Content/se1/Spell/charge005.mp3"},
            {3, "Content/se1/Spell/ice002_2.ogg"},
        };
        static constexpr SpellFile kSpikeImages[] = {
            {30, "Content/img1/Spell/Spike01C_GR.png"},
            {31, "Content/img1/Spell/Blur01C_OL.png"},
            {32, "Content/img1/Spell/Blur01_GR.png"},
            {33, "Content/img1/Spell/Blur01_WH.png"},
        };
        static constexpr SpellFile kSpikeSounds[] = {
            {4, "Content/se1/Spell/ice001_1.ogg"},
            {11, "Content/se1/Spell/impact005.mp3"},
            {12, "Content/se1/Spell/impact003.mp3"},
        };
        // Every image, the spikes' included, before the sounds.
        LoadImageFiles(s_, kImages);
        // The spikes take slots 30 to 33, the four that Spike reaches from its image base of 30.
        if (n_.spikes) LoadImageFiles(s_, kSpikeImages);
        LoadSoundFiles(s_, kSounds);
        if (n_.spikes) LoadSoundFiles(s_, kSpikeSounds);
    }

    void Sounds(int f) {
        if (f == 12) s_.PlaySound(3);
        if (f == 1 || f == 8 || f == 16 || f == 24) s_.PlaySound(1);
        if (f == 1) s_.PlaySound(2);
        // Slots 4, 11 and 12 are loaded only when n_.spikes is set, so the flag has to be tested
        // here too. Frame 20 repeats the hit frame of 404's row.
        if (n_.spikes && f == 20) {
            s_.PlaySound(4);
            s_.PlaySound(11);
            s_.PlaySound(12);
        }
    }

    void AtCentre(int image, double scale, double radians) {
        DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, radians, image);
    }

    // The third layer of the pair draws from image slot 0, which these spells never fill: nothing is drawn.
    void Circles(int f) {
        // The tween is in degrees, 1200 being three and a third turns, spent quickly at first and
        // slowing towards frame 60. The circles get the angle with opposite signs, so they turn
        // against each other.
        const double t = Degrees(CGameSystem::TweenReal(1200.0, 60, TWEEN_EASE_OUT, 4.0, f));
        // The screen blend must be closed again below, or the draws that follow would still be
        // under it.
        sys_.BeginScreenBlend();
        BlendAdd(f < 10 ? 30 * int64_t{f} : 360 - 6 * int64_t{f});
        AtCentre(ring::kImage, 0.9 + 0.02 * f, -t);
        AtCentre(ring::kImage, 1.0 + 0.04 * f, t);
        sys_.EndScreenBlend();
    }

    void SpawnRing() {
        SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd);
        if (!r) return;
        using namespace ring;
        r[PARTICLE_X] = Cx() * 100;
        r[PARTICLE_Y] = Cy() * 100;
        // Anywhere from 0 to 4000 pixels, so rings start at very different sizes and do not all
        // close at the same moment.
        r[kRadius] = 200000 + SpellRandSigned(200000);
        // Between 70 and 80 percent of the radius is kept each frame. Starting at 2000 pixels with
        // 75 percent, the ring falls below the 2-pixel limit in Ring after 19 updates.
        r[kRadiusKept] = 75 - SpellRandSigned(5);
        r[kEmitterAngle] = SpellRand(35999);
        r[kEmitterSpeed] = 0;
        r[kFlattening] = 30;
        r[kTilt] = 0;
        r[kTiltStep] = SpellRandSigned(240);
        r[kSpread] = 500;
        // One point less than the radius keeps, so the scatter of the glows tightens slightly
        // faster than the ring itself.
        r[kSpreadKept] = r[kRadiusKept] - 1;
        r[kAlpha] = 0;
        r[kAlphaStep] = 50;
        // Moving the value 8 away from zero gives 8 to 32 in either direction, so the emitting
        // point cannot stay still: a draw of 0 becomes 8 and a draw of -24 becomes -32.
        const int acceleration = SpellRandSigned(24);
        r[kEmitterAcceleration] = acceleration < 0 ? acceleration - 8 : acceleration + 8;
    }

    void Ring(SpellInt* r) {
        using namespace ring;
        const double a = Hundredths(r[kEmitterAngle]);
        const double t = Hundredths(r[kTilt]);
        const int64_t flattening = r[kFlattening];
        // The emitting point is found on the untilted ellipse first, then turned by the tilt and
        // moved to the centre. Tilting before flattening would put it off the drawn ring. A
        // flattening of 30 makes the height a third of the width, and the zero test avoids a
        // division by zero.
        const int64_t ex = PolarX(r[kRadius], a);
        const int64_t ey = flattening != 0 ? int64_t{PolarY(r[kRadius], a)} * 10 / flattening : 0;
        const double exr = static_cast<double>(ex), eyr = static_cast<double>(ey);
        const int64_t px = int64_t{TruncSaturate(exr * std::cos(t) - eyr * std::sin(t))} + r[PARTICLE_X];
        const int64_t py = int64_t{TruncSaturate(exr * std::sin(t) + eyr * std::cos(t))} + r[PARTICLE_Y];
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // A scale of 1 stands for a radius of 200 pixels, so a ring of 2000 pixels is drawn at 10.
        const double scaleX = static_cast<double>(r[kRadius]) / 20000;
        const double scaleY = flattening != 0 ? scaleX * 10 / static_cast<double>(flattening) : 0;
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scaleX, scaleY, t,
                                    s_.Image(kImage), 1);
        // The one shrinking spread governs the glows' scatter, speed and size. At its first value
        // of 500 they land within 25 pixels of the point, and all three close in as the ring does.
        const int64_t spread = r[kSpread];
        for (int i = 0; i < 4; ++i) {
            GlowSpawn g{};
            g.x = px + SpellRandSigned(5 * spread);
            g.y = py + SpellRandSigned(5 * spread);
            g.speed = SpellRand(spread / 2);
            g.speedDivisor = 115 + SpellRand(10);
            g.direction = SpellRandSigned(35999);
            g.directionStep = SpellRandSigned(100);
            g.rotation = SpellRand(35999);
            g.rotationStep = 100 + SpellRand(400);
            g.scale = 100 + SpellRand(4 * spread);
            g.scaleDivisor = 115 + SpellRand(10);
            g.alpha = r[kAlpha].Get();
            g.alphaStep = 0;
            g.image = kGlowImage;
            SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
        }
        // A live ring has a nonzero age, so this passes at ages 6 and 12. The burst comes from the
        // running point and not from the ring's centre.
        if (r[PARTICLE_AGE] <= 12 && r[PARTICLE_AGE] % 6 == 0)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(px), SaturateInt(py), 120, 16, 800, 15, 9, 6, 4, 420, -30,
                          560, -30, 13);
        ++r[PARTICLE_AGE];
        // The flat 2 pixels taken off each frame matter at the end, when the percentage alone
        // would shrink a small ring ever more slowly.
        r[kRadius] = r[kRadius] * r[kRadiusKept] / 100 - 200;
        // The angle moves by the old speed before the speed grows, so the point stands still on
        // its first step. With an acceleration of 20 it has covered 20 * 45 = 900, or 9 degrees,
        // after ten.
        r[kEmitterAngle] += r[kEmitterSpeed];
        r[kEmitterSpeed] += r[kEmitterAcceleration];
        r[kTilt] += r[kTiltStep];
        r[kSpread] = r[kSpread] * r[kSpreadKept] / 100;
        if (r[PARTICLE_AGE] < 40)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        // Checked after the shrink, so a ring under 2 pixels is released before it can be drawn.
        // Zeroing the age ends the record.
        if (r[kRadius] < 200) r[PARTICLE_AGE] = 0;
    }

    void SpikesAndEmitters(int f) {
        // Thirty spikes on each of three frames, 90 in all, which fits the block of 100.
        if (f >= 20 && f <= 22)
            for (int i = 0; i < 30; ++i)
                SpawnSpike();
        s_.ForEachLive(kSpikeFirst, kSpikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Spike(r); });
        if (f >= 1 && f <= 32)
            for (int i = 0; i < 10; ++i) {
                // The area around the screen's centre grows with the frame: 250 pixels each way at
                // frame 1, 1800 at frame 32.
                const int64_t reach = 5000 * int64_t{f} + 20000;
                GlowSpawn g{};
                g.x = 96000 + SpellRandSigned(reach);
                g.y = 54000 + SpellRandSigned(reach);
                g.speed = 500 + SpellRand(4500);
                g.speedDivisor = 110 + SpellRand(10);
                g.direction = SpellRandSigned(35999);
                g.directionStep = SpellRandSigned(100);
                g.rotation = SpellRand(35999);
                g.rotationStep = 100 + SpellRand(400);
                g.scale = 10 + SpellRand(1000);
                g.scaleDivisor = 102 + SpellRand(8);
                // Starting far above 255, the alpha first drops below it on the 28th step (200)
                // and reaches 0 on the 30th, so the glow keeps its strength and fades only at the
                // very end.
                g.alpha = 3000;
                g.alphaStep = -100;
                g.image = kGlowImage;
                SpawnGlow(s_, kOrbGlowFirst, kGlowEnd, g);
            }
        if (f >= 17 && f <= 29)
            for (int i = 0; i < 30 - f; ++i) {
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(1920)} * 100, kGlowImage, 2000, -100,
                                   kRisingSparkY, kRisingSparkRanges);
            }
    }

    void SpawnSpike() {
        SpellInt* r = s_.SpawnRecord(kSpikeFirst, kSpikeEnd);
        if (!r) return;
        using namespace spike;
        // A draw in the inner half is made once more, so only about a quarter of the spikes end up
        // there and the ring looks fuller towards its edge.
        int64_t dist = SpellRand(kReach);
        if (dist < kReach / 2) dist = SpellRand(kReach);
        const int64_t ang = SpellRand(35999);
        const double radians = Hundredths(ang);
        r[PARTICLE_X] = int64_t{s_.TargetX()} * 100 + PolarX(dist, radians);
        r[PARTICLE_Y] = int64_t{s_.TargetY()} * 100 + PolarY(dist, radians) / 3;
        // How far inside the rim the spike stands: 0 at the rim, 64000 at the centre. At the
        // centre the width starts at 1200 plus the random part and grows by 20 percent, while at
        // the rim it starts at 200 and does not grow.
        const int64_t near = kReach - dist;
        r[kWidth] = near / 64 + 200 + SpellRand(200);
        r[kWidthGrowth] = near / 3200 + 100;
        r[kHeight] = near / 320 + 200 + SpellRand(200);
        r[kHeightGrowth] = near / 3200 + 100;
        // The lean depends on how far to the side the spike stands and how far out. It is 0 at 90
        // and 270 degrees and reaches 45 degrees at the rim on the left and right. For example,
        // angle 0 at half the reach gives 4500 / 2 = 2250, and so an angle of -6750, tipped to the
        // right.
        int64_t lean = 0;
        if (ang < 9000)
            lean = (9000 - ang) / 2 * dist / kReach;
        else if (ang < 18000)
            lean = -((ang - 9000) / 2) * dist / kReach;
        else if (ang < 27000)
            lean = -((27000 - ang) / 2) * dist / kReach;
        else
            lean = (ang - 27000) / 2 * dist / kReach;
        r[kAngle] = -9000 + lean;
        r[kAngleStep] = 0;
        r[kImageBase] = 30;
        // Wider spikes start with more alpha and so last longer: a width of 300 gives 500, which
        // at 25 a frame falls below zero on the 21st update, while 1200 gives 800 and lasts 33.
        r[kAlpha] = r[kWidth] / 3 + 400;
        r[kAlphaStep] = -25;
    }

    void Spike(SpellInt* r) {
        using namespace spike;
        // The factor makes the spike shoot up within its first six frames. It scales the two
        // upright layers only, so the light on the ground is there at its full size from the
        // start.
        const double k = CGameSystem::TweenReal(1.0, 6, TWEEN_EASE_OUT, 4.0, r[PARTICLE_AGE].Get());
        const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
        const double radians = Hundredths(r[kAngle]);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const int64_t base = r[kImageBase];
        // The two ground lights and the glow around the spike are added at twice the spike's
        // alpha. The spike itself is then drawn over them with plain alpha blending, so that it
        // looks solid.
        SpellBlend(plat::kBlendAdd, 2 * r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys_.DrawRotatedImageXY(x, y, w / 1000, h / 1000 / 2.4, 0, s_.Image(base + 2), 1);
        sys_.DrawRotatedImageXY(x, y, w / 1500, h / 1500 / 2.4, 0, s_.Image(base + 3), 1);
        sys_.DrawRotatedImageXY(x, y, w / 1200 * k, h / 1000 * k, radians, s_.Image(base + 1), 1);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys_.DrawRotatedImageXY(x, y, w / 1000 * k, h / 1000 * k, radians, s_.Image(base), 1);
        ++r[PARTICLE_AGE];
        r[kWidth] = r[kWidth] * r[kWidthGrowth] / 100;
        r[kHeight] = r[kHeight] * r[kHeightGrowth] / 100;
        // Growth eases off by 2 a frame and is held at 100, so an odd value such as 101 ends at
        // 100 instead of 99, which would make the spike shrink.
        if (r[kWidthGrowth] > 100) r[kWidthGrowth] = r[kWidthGrowth] - 2 < 100 ? 100 : r[kWidthGrowth] - 2;
        if (r[kHeightGrowth] > 100) r[kHeightGrowth] = r[kHeightGrowth] - 2 < 100 ? 100 : r[kHeightGrowth] - 2;
        r[kAngle] += r[kAngleStep];
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        // The glows are thrown off once in a spike's life, on the update that brings its age to 2.
        // The test uses the age after the increment, and the width read below has already grown.
        if (r[PARTICLE_AGE] != 2) return;
        const int64_t width = r[kWidth], angle = r[kAngle];
        for (int i = 0; i < 16; ++i) {
            // Ten glows with a high starting alpha follow the spike's width in size. The other six
            // may fly faster, but they start dimmer, at 300 to about 900, and are at least 640 in
            // scale.
            const bool first = i < 10;
            GlowSpawn g{};
            g.x = r[PARTICLE_X] + SpellRandSigned(3200);
            g.y = r[PARTICLE_Y] + SpellRandSigned(3200);
            g.speed = SpellRand((first ? 20 : 30) * width);
            g.speedDivisor = first ? 115 + SpellRand(15) : 120 + SpellRand(20);
            // Thrown along the spike's own lean, within 2 degrees, so the glows carry on the line
            // of its tip.
            g.direction = SaturateInt(angle + SpellRandSigned(200));
            g.directionStep = SpellRandSigned(100);
            g.rotation = SpellRand(35999);
            g.rotationStep = 100 + SpellRand(400);
            g.scale = first ? SaturateInt(width + SpellRand(480)) : SaturateInt(640 + int64_t{SpellRand(10 * width)});
            g.scaleDivisor = first ? 108 + SpellRand(10) : 108 + SpellRand(8);
            g.alpha = first ? 2000 : 300 + SpellRand(600);
            g.alphaStep = first ? -100 : -30;
            g.image = kGlowImage;
            SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
    // A reference, so the row must outlive this object. AnimateConverge passes one from the
    // constant table kNumbers.
    const Numbers& n_;
};

} // namespace converge

int AnimateConverge(CSpell& spell, int frame, ConvergeSpell which) {
    // Row 0 is taken only for Spell403, and any other value gets the row of 404. The hit and end
    // frames come from the same row that Animation reads, so they cannot drift apart.
    const converge::Numbers& n = converge::kNumbers[which == ConvergeSpell::Spell403 ? 0 : 1];
    return RunAnimation<converge::Animation>(spell, frame, n.hitFrame, n.endFrame, n);
}

} // namespace character20
