// Spell 841: an emblem of light descending on the target over a turning magic circle, four orbs circling out on a
// flat ellipse, stars drawn in that turn to embers, lines converging above the target and flares bursting there.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character42 {

namespace character42emblem {

// Builds the scene from record ranges for orbs, stars, embers, streaks and flares, plus a shared
// range of glows. Run takes the target's position first, as all the parts are placed by it. The
// stars are run before the embers because Stars turns each one that reaches age 20 into an ember
// record, which Embers then draws in the same frame. Orbs, stars and the descent all shed glows,
// so the glow update comes after them.
constexpr int kHitFrame = 30, kEndFrame = 64;
constexpr int kOrbFirst = 0, kOrbEnd = 10, kStarFirst = 10, kStarEnd = 200, kEmberFirst = 200, kEmberEnd = 500;
constexpr int kStreakFirst = 500, kStreakEnd = 700, kFlareFirst = 700, kFlareEnd = 1000;

// An orb on a flattened orbit about a point above the target.
namespace orb {
// Radius and speed of turn are in hundredths, of a pixel and of a degree. The growth is a
// percentage and the addend a fixed gain, both applied to the radius once per frame.
constexpr int kRadius = 3, kGrowth = 4, kAddend = 5, kAngle = 6, kSpeed = 7, kSpeedFactor = 8, kSize = 9,
              kSizeFactor = 10, kAlpha = 11;
} // namespace orb
// A star drawn in towards a centre; at age 20 it turns into an ember.
namespace star {
// The direction and rotation are in tenths of a degree, unlike the orbs' hundredths. The factors
// are percentages below 100, so a smaller one shrinks faster.
constexpr int kDistance = 3, kDirection = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kDistanceFactor = 8,
              kSizeFactor = 9, kImage = 19;
} // namespace star
// An ember drifting up, shrinking.
namespace ember {
// Here the divisors lie above 100 and a larger one shrinks faster, the reverse of the star's
// factors. Names such as kSize exist in both layouts at different offsets.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9;
} // namespace ember

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},         {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},        {10, "Content/img1/Spell/Mandara_42nalmi_01.png"},
    {11, "Content/img1/Spell/Blur01_OR.png"},        {12, "Content/img1/Spell/Mandara_43Brundle_04.png"},
    {13, "Content/img1/Spell/MagicCircle02_OR.png"}, {14, "Content/img1/Spell/SRing02Big_YE.png"},
    {15, "Content/img1/Spell/CLine01_OR.png"},       {20, "Content/img1/Spell/Blur01_GR.png"},
    {21, "Content/img1/Spell/Ball01_OL.png"},        {23, "Content/img1/Spell/Blur01_RE.png"},
    {24, "Content/img1/Spell/Ball02_YE.png"},        {30, "Content/img1/Spell/CLine01_YE.png"},
    {31, "Content/img1/Spell/Fog01C_OR.png"},
};

class Emblem {
public:
    explicit Emblem(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00841.ogg", kImages);
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        Descent(f);
        for (int i = 0; f >= 1 && f <= 39 && i < 2; ++i)
            SpawnGlow(s_, 6000, 10000,
                      GlowSpawn{.x = int64_t{tx_} * 100 + SpellRandSigned(16000),
                                .y = int64_t{ty_} * 100 + CGameSystem::Tween(48000, 30, TWEEN_EASE_OUT, 3.0, f) -
                                     48000 + SpellRandSigned(32000),
                                .speed = 100 + SpellRand(4000),
                                .speedDivisor = 110 + SpellRand(15),
                                .direction = SpellRandSigned(500) - 9000,
                                .directionStep = SpellRandSigned(120),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 240 + SpellRand(3600),
                                .scaleDivisor = 106 + SpellRand(10),
                                .alpha = 2000,
                                .alphaStep = -100,
                                .image = 0});
        // Spawned once only; later frames just update them.
        if (f == 1) SpawnOrbs();
        Orbs(f);
        Stars(f);
        Embers();
        // 320 pixels above the target, the point shared by the streaks, the flares, the stars and
        // the shrinking ring.
        const int64_t cx = int64_t{tx_} * 100, cy = (int64_t{ty_} - 320) * 100;
        for (int i = 0; f >= 1 && f <= 15 && i < 6; ++i)
            stanceemblem::SpawnStreak(s_, kStreakFirst, kStreakEnd, cx, cy);
        stanceemblem::UpdateStreaks(s_, kStreakFirst, kStreakEnd, 15);
        const RayBurst flares = {
            .first = kFlareFirst, .end = kFlareEnd, .x = cx, .y = cy, .lengthFactor = 115, .imageBase = 30};
        for (int i = 0; f >= 24 && f <= 43 && i < 3; ++i)
            SpawnRay(s_, flares, f);
        UpdateRays(s_, kFlareFirst, kFlareEnd, true);
        // This range also covers 8000 to 10000, where Stars puts its motes.
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        // Fades from 46 to 2, and the request is left alone outside these frames.
        if (f >= 27 && f <= 49) sys_.shakeRequest = (50 - f) * 2;
        s_.HitStop(f, 32, 35, 50);
    }

private:
    // Draws the emblem and the circle from the frame number alone, without any records.
    void Descent(int f) {
        // Climbs to 348 at frame 29, continues at 400 in frame 30 and is down to 0 by frame 50.
        SpellBlend(plat::kBlendAdd, f < 30 ? 12 * int64_t{f} : 1000 - 20 * int64_t{f});
        // Starts 640 pixels above the target and eases down by 480, coming to rest 160 above it at
        // frame 30.
        const int y = ty_ - 640 + CGameSystem::Tween(480, 30, TWEEN_EASE_OUT, 3.0, f);
        const double scale = 0.66 + 0.0033 * f;
        DrawRotated(s_, SaturateInt(tx_), SaturateInt(y), scale, 0, 10);
        DrawRotated(s_, SaturateInt(tx_), SaturateInt(y), 3 * scale, 0, 11);
        const double circle = 0.1 + CGameSystem::TweenReal(2.0, 30, TWEEN_EASE_OUT, 3.0, f);
        // Height is a third of width, so the circle seems to lie on the ground. It opens from
        // about 0.1 to 2.1 and turns 8 degrees per frame.
        sys_.DrawTransformedImage(tx_, ty_, circle, circle / 3, Degrees(8.0 * f), s_.Image(13));
        // The ring closes in from scale 27 to 1. Stopping at frame 27 keeps the scale from
        // reaching 0.
        if (f >= 1 && f <= 27) {
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(tx_), SaturateInt(ty_ - 320), 28 - f, 0, 14);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // Places the four orbs a quarter turn apart, at 24, 114, 204 and 294 degrees. Their alpha
    // starts at 0, which the end test in Orbs lets pass, as it looks for values below 0.
    void SpawnOrbs() {
        using namespace orb;
        for (int k = 0; k < 4; ++k) {
            SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
            if (!r) return;
            r[PARTICLE_X] = int64_t{tx_} * 100;
            r[PARTICLE_Y] = (int64_t{ty_} - 80) * 100;
            r[kRadius] = 10000;
            r[kGrowth] = 124;
            r[kAddend] = 400;
            r[kAngle] = 2400 + 9000 * k;
            r[kSpeed] = 3200;
            r[kSpeedFactor] = 90;
            r[kSize] = 330;
            r[kSizeFactor] = 100;
            r[kAlpha] = 0;
        }
    }

    void Orbs(int f) {
        using namespace orb;
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], angle);
            // Only the y part is divided by 3, which flattens the circle into an ellipse.
            const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], angle) / 3;
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotated(s_, SaturateInt(SpellPixels(x)), SaturateInt(SpellPixels(y)), size / 200, 0, 11);
            DrawRotated(s_, SaturateInt(SpellPixels(x)), SaturateInt(SpellPixels(y)), size / 2000, 0, 12);
            for (int i = 0; f < 40 && i < 4; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = x + SpellRandSigned(1000),
                                    .y = y + SpellRandSigned(1000),
                                    .speed = 500 + SpellRand((r[kGrowth] - 100) * 30),
                                    .speedDivisor = 125 + SpellRand(10),
                                    .direction = SpellRandSigned(36000),
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 100 + SpellRand(2400),
                                    .scaleDivisor = 110 + SpellRand(5),
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 0});
            ++r[PARTICLE_AGE];
            // From 10000 the first step gives 12400 + 400 = 12800. The growth falls by 2 per frame
            // and reaches 100 after 12 updates; from then on the radius gains just 4 pixels per
            // frame.
            r[kRadius] = ScaleDiv(r[kRadius], r[kGrowth], 100) + r[kAddend];
            if (r[kGrowth] > 100) r[kGrowth] -= 2;
            r[kAngle] += r[kSpeed];
            // Losing a tenth per frame limits the whole turn to about 320 degrees, as 3200 / 0.1 =
            // 32000.
            r[kSpeed] = ScaleDiv(r[kSpeed], 90, 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (f < 40) {
                // Reaches 255 after 17 updates. From frame 40 it loses 20 per frame, so 255 falls
                // below 0 at the 13th step, in frame 52, and the orb ends.
                if (r[kAlpha] < 255) r[kAlpha] += 15;
            } else {
                r[kAlpha] -= 20;
            }
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Adds one star per frame up to frame 29 and pulls the live ones in. The record keeps the
    // centre, and the star's own place is worked out from distance and direction.
    void Stars(int f) {
        using namespace star;
        if (f >= 1 && f <= 29)
            if (SpellInt* r = s_.SpawnRecord(kStarFirst, kStarEnd)) {
                r[PARTICLE_X] = int64_t{tx_} * 100;
                r[PARTICLE_Y] = (int64_t{ty_} - 320) * 100;
                r[kDistance] = 48000 + SpellRand(96000);
                r[kDirection] = SpellRand(3599);
                r[kSize] = 600 + SpellRand(1200);
                r[kRotation] = SpellRand(3599);
                r[kRotationStep] = SpellRand(48) - 24;
                r[kDistanceFactor] = 96 - SpellRand(6);
                r[kSizeFactor] = 98 - SpellRand(3);
                r[kImage] = 20;
            }
        s_.ForEachLive(kStarFirst, kStarEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[kDirection]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], direction);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], direction);
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s_, SaturateInt(SpellPixels(px)), SaturateInt(SpellPixels(py)), size / 2500, 0, r[kImage]);
            SpellBlend(plat::kBlendAdd, 255);
            // The ball is taken from the slot after the glow's, so images 20 and 21 have to stay
            // neighbours.
            DrawRotated(s_, SaturateInt(SpellPixels(px)), SaturateInt(SpellPixels(py)), size / 1000,
                        Tenths(r[kRotation]), r[kImage] + 1);
            SpellBlend(plat::kBlendNone, 255);
            const int64_t age = ++r[PARTICLE_AGE];
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            // Every third frame the factor creeps up towards 100, so the pull weakens and the star
            // slows as it nears the centre.
            if (r[kDistanceFactor] < 100 && f % 3 == 0) ++r[kDistanceFactor];
            r[kSize] = int64_t{ScaleDiv(r[kSize], r[kSizeFactor], 100)} - 10;
            r[kRotation] += r[kRotationStep];
            // A star that has shrunk away ends here, leaving no ember.
            if (r[kSize] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            if (age < 20) {
                // px and py still hold the place where the star was drawn, before this frame's
                // step, and the angle runs from there to the centre.
                const int inward = CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), r[PARTICLE_X].Get(),
                                                                r[PARTICLE_Y].Get());
                glowlooks::SpawnInwardMote(s_, 8000, 10000, px, py, inward, r[kSize], 0);
                return;
            }
            // Released first, so the star ends even when no ember record is free. Its size can
            // still be read below, because embers come from another range.
            r[PARTICLE_AGE] = 0;
            SpellInt* e = s_.SpawnRecord(kEmberFirst, kEmberEnd);
            if (!e) return;
            e[PARTICLE_X] = px;
            e[PARTICLE_Y] = py;
            e[ember::kSpeed] = 400 + SpellRand(800);
            e[ember::kSpeedDivisor] = 110 + SpellRand(15);
            // Between -60 and about -120 degrees, a fan opening upwards.
            e[ember::kDirection] = -600 - SpellRand(600);
            e[ember::kRotation] = SpellRand(3599);
            // Both kinds divide their size by 1000 for the ball, so a star of size 200, drawn at
            // 0.2, leaves an ember that starts at 2.0.
            e[ember::kSize] = r[kSize] * 10;
            e[ember::kRotationStep] = 20 + SpellRand(4);
            e[ember::kSizeDivisor] = 120 + SpellRand(20);
        });
    }

    // Draws a glow and a ball at the same place and scale for each ember, then moves it and lets
    // it slow and shrink.
    void Embers() {
        using namespace ember;
        s_.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]) / 1000;
            SpellBlend(plat::kBlendAdd, 100);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])), size,
                        Tenths(r[kRotation]), 23);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])), size,
                        Tenths(r[kRotation]), 24);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            // With a divisor of 125, a size of 2000 becomes 1600 - 20 = 1580. The fixed 20 brings
            // small embers quickly under the limit of 10, where they end.
            r[kSize] = int64_t{ScaleDiv(r[kSize], 100, r[kSizeDivisor])} - 20;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tx_ = 0, ty_ = 0;
};

} // namespace character42emblem

int AnimateEmblem(CSpell& s, int frame) {
    return RunAnimation<character42emblem::Emblem>(s, frame, character42emblem::kHitFrame,
                                                   character42emblem::kEndFrame);
}

} // namespace character42
