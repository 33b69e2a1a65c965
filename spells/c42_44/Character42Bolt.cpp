// Spells 843 and 844: a feathered bolt of light flying in from the upper left, crawling through the target while a
// burst goes off there, and flying on; 844's bolt is larger, with a ring closing in and bursting out, a fan of
// slanted lines from the top of the screen and a flurry of sparks along the screen's middle line.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/ShadedGlows.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42bolt {

// Moves a single bolt record along a straight diagonal and lets it spawn the effects around it.
// Fly draws the bolt, steps it, and drops bursts, sparks and feathers into their own index ranges,
// which Run then updates later in the same frame. The larger variant adds Ring, Lines and Sparks,
// which depend on a second image list loaded on frame 1. State between frames lives in the spell's
// particle records, so the ranges below must not overlap.
constexpr int kBoltFirst = 0, kBoltEnd = 100, kLineFirst = 100, kLineEnd = 300, kSparkFirst = 300, kSparkEnd = 500;
constexpr int kFeatherFirst = 4500, kFeatherEnd = 5000, kBurstFirst = 5000, kBurstEnd = 7000;
constexpr int kGlowFirst = 7000, kGlowEnd = 10000;

namespace bolt {
// Speed is in 1/100 pixel and direction in 1/100 degree. Each factor is a percentage applied once
// a frame, so 120 means a fifth more and 100 means no change.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kTurn = 6, kTurnFactor = 7, kSize = 8, kSizeFactor = 9,
              kAlpha = 10;
} // namespace bolt

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_BL.png"},     {1, "Content/img1/Spell/Spark01_CY.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},    {10, "Content/img1/Spell/Ball02_CY.png"},
    {11, "Content/img1/Spell/Blur01_BL.png"},    {12, "Content/img1/Spell/Mandara_42nalmi_03.png"},
    {30, "Content/img1/Spell/CLine02_BL.png"},   {31, "Content/img1/Spell/CLine02_CY.png"},
    {32, "Content/img1/Spell/Blur01_BL.png"},    {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Feather01_CY.png"},
};
// These slots are filled for the larger bolt only, so code that draws images 50, 51 or 60..62 has
// to stay behind large_.
constexpr SpellFile kLargeImages[] = {
    {50, "Content/img1/Spell/Line02_BL.png"}, {51, "Content/img1/Spell/SRing02Big_CY.png"},
    {60, "Content/img1/Spell/Blur01_BL.png"}, {61, "Content/img1/Spell/Ball02_CY.png"},
    {62, "Content/img1/Spell/Blur01_CY.png"},
};

class Bolt {
public:
    Bolt(CSpell& s, bool large) : s_(s), sys_(*s.system), large_(large) {}

    void Run(int f) {
        s_.DrawScreenDim(f, large_ ? 60 : 56, large_ ? 220 : 210);
        if (!large_) {
            LoadOnFirst(s_, f, "Content/se1/Spell/00523.ogg", kImages);
        } else if (f == 1) {
            // The larger bolt loads the shared images, then its sound, then its own images.
            LoadImageFiles(s_, kImages);
            s_.LoadSoundAt(0, "Content/se1/Spell/00844.ogg");
            LoadImageFiles(s_, kLargeImages);
        }
        // Read again on each frame, before anything that is placed relative to the target.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        if (large_) Ring(f);
        if (f == 1) Spawn();
        s_.ForEachLive(kBoltFirst, kBoltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Fly(r); });
        // Feathers are glow records in a range of their own. Each live one sheds sparks here,
        // before the update below handles the feather range and then the glow range that receives
        // those sparks.
        s_.ForEachLive(kFeatherFirst, kFeatherEnd, SPELL_PARTICLE_INTS,
                       [&](SpellInt* r) { glowlooks::SpawnFeatherSpark(s_, kGlowFirst, kGlowEnd, r, 0, 255, 0); });
        if (large_) {
            Lines(f);
            Sparks(f);
        }
        for (int i = 0; f >= 22 && f <= 29 && i < 2; ++i)
            glowlooks::SpawnLeftEdgeSpark(s_, kGlowFirst, kGlowEnd, 0);
        s_.UpdateGlowParticles(kFeatherFirst, kFeatherEnd, 100, 100);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, large_ ? 100 : 50);
        // A white flash that fades from 80 at frame 18 to 10 at frame 25, just ahead of the bolt's
        // burst.
        if (f >= 18 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 18));
        // The shake builds to 14 at frame 29, restarts at 10 on frame 30 and dies away to 0 by
        // frame 49. It is assigned on every frame, so the request returns to zero by itself.
        sys_.shakeRequest = f >= 1 && f <= 29 ? f / 2 : f >= 30 && f <= 49 ? (50 - f) / 2 : 0;
        if (large_)
            s_.HitStop(f, 25, 29, 67);
        else
            s_.HitStop(f, 25, 28, 50);
    }

private:
    void Spawn() {
        using namespace bolt;
        SpellInt* r = s_.SpawnRecord(kBoltFirst, kBoltEnd);
        if (!r) return;
        // 848.52 pixels left of and above the centre is 1200 pixels away along the diagonal, which
        // the 45 degree heading below follows through the target. Changing the offset or the
        // heading alone would make the bolt miss.
        r[PARTICLE_X] = int64_t{cx_} * 100 - 84852;
        r[PARTICLE_Y] = int64_t{cy_} * 100 - 84852;
        r[kSpeed] = 360;
        // With 3.6 pixels growing by a fifth each frame, n full steps cover roughly 18 * (1.2^n -
        // 1) pixels, about 1175 after 23. That brings the bolt close to the target when the crawl
        // in Fly begins, so speed, factor and start distance have to be tuned together.
        r[kSpeedFactor] = 120;
        r[kDirection] = 4500;
        // A turn of 0 stays 0 whatever its factor, so the heading is constant; the size factor of
        // 100 likewise keeps the size fixed.
        r[kTurn] = 0;
        r[kTurnFactor] = 100;
        r[kSize] = large_ ? 1500 : 1000;
        r[kSizeFactor] = 100;
        r[kAlpha] = 500;
    }

    void Fly(SpellInt* r) {
        using namespace bolt;
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double angle = Hundredths(r[kDirection]);
        const double size = static_cast<double>(r[kSize]);
        SpellBlend(plat::kBlendAdd, 128);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(x, y, size / 100, angle, s_.Image(11), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(x, y, size / 500, angle, s_.Image(10), 1, 0, 1);
        // The mandala layer drops under 255 at age 25 (1240 - 1000 = 240) and reaches 0 at age 31.
        SpellBlend(plat::kBlendAdd, 1240 - 40 * r[PARTICLE_AGE]);
        sys_.DrawRotatedImage(x, y, size / 700, angle, s_.Image(12), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        const int64_t age = ++r[PARTICLE_AGE];
        // It crawls through the target at a fifth of its step.
        const int crawl = age >= 24 && age <= 28 ? 5 : 1;
        // Only the distance moved is divided. The stored speed keeps growing during the crawl, so
        // the bolt leaves it much faster than it entered.
        r[PARTICLE_X] += PolarX(r[kSpeed], angle) / crawl;
        r[PARTICLE_Y] += PolarY(r[kSpeed], angle) / crawl;
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kTurn];
        r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        // The burst goes off at the target's centre, not at the bolt's own position, on three
        // successive ages.
        if (age >= 24 && age <= 26) {
            if (large_)
                s_.SpawnBurst(kBurstFirst, kBurstEnd, cx_ * 100, cy_ * 100, 240, 32, 2400, 20, 6, 8, 5, 420, -30, 500,
                              -25, 30);
            else
                s_.SpawnBurst(kBurstFirst, kBurstEnd, cx_ * 100, cy_ * 100, 160, 20, 1200, 20, 6, 8, 5, 420, -30, 560,
                              -30, 30);
        }
        // Read after the step, so the trail starts from the position where the bolt is drawn next.
        const int64_t bx = r[PARTICLE_X], by = r[PARTICLE_Y], speed = r[kSpeed], heading = r[kDirection];
        for (int i = 0; !large_ && age < 30 && i < 4; ++i)
            glowlooks::SpawnOrbTrailSpark(s_, kGlowFirst, kGlowEnd, bx, by, speed, heading, 0, 15000, 255, 0, 20000);
        for (int i = 0; i < 12; ++i)
            glowlooks::SpawnOrbTrailSpark(s_, kGlowFirst, kGlowEnd, bx, by, speed, heading, 0, 5000, 255, 0, 20000);
        for (int i = 0; i < (large_ ? 3 : 1); ++i)
            glowlooks::SpawnOrbFeather(s_, kFeatherFirst, kFeatherEnd, bx, by, speed, heading, large_ ? 1200 : 2000,
                                       40);
        // Never freed: it flies on out of the screen.
    }

    void Ring(int f) {
        if (f >= 24) BlendAdd(1168 - 32 * int64_t{f});
        // The scale passes through zero at frame 24: -8 at frame 22, 0 at 24 and 8 at 26. Its size
        // therefore shrinks and then grows, with the second axis a third of the first and a tilt
        // of -30 degrees. From frame 24 the additive strength falls from 400 to 16 at frame 36.
        const double scale = 4.0 * (f - 24.0);
        DrawRotatedXY(s_, cx_, cy_, scale, scale / 3, -0.5235987, 51);
        BlendNone();
    }

    void Lines(int f) {
        // Fields: 3 vertical speed, 4 x scale, 5 y scale, 6 alpha, 7 x scale factor, 8 angle.
        for (int i = 0; f >= 2 && f <= 30 && f % 2 == 0 && i < f / 8 + 1; ++i) {
            SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
            if (!r) break;
            r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(50 * int64_t{f}) - 480) * 100;
            r[PARTICLE_Y] = 0;
            r[3] = 0;
            r[4] = 360 + SpellRand(360);
            r[5] = 120 + SpellRand(240);
            r[6] = 500 + SpellRand(200);
            r[7] = 150 + SpellRand(50);
            r[8] = 5500;
        }
        UpdateLineStreaks(s_, kLineFirst, kLineEnd, 50, 3, Hundredths(5500));
    }

    void Sparks(int f) {
        // Fields: 3 speed, 4 speed divisor, 5 direction and 6 rotation (tenths of a degree), 7 size,
        // 8 rotation step, 9 size divisor.
        const int64_t k = int64_t{f} - 24;
        for (int i = 0; f >= 24 && f <= 36 && i < 2; ++i) {
            SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
            if (!r) break;
            r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(40 * k + 120)) * 100;
            r[PARTICLE_Y] = (540 + int64_t{SpellRandSigned(20 * k + 60)}) * 100;
            r[3] = SpellRand(400);
            r[4] = 110 + SpellRand(15);
            r[5] = SpellRand(3599);
            r[6] = SpellRand(3599);
            r[7] = 40 * k + 400 + SpellRand(100 * k + 2000);
            r[8] = 20 + SpellRand(4);
            r[9] = 120 + SpellRand(10);
        }
        // A separate pass draws every underlay before the first glow, so one spark's underlay is
        // not laid over another's glow. The second pass also moves the sparks, so both layers use
        // the same position and size.
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS,
                       [&](SpellInt* r) { shadedglows::DrawUnderlay(s_, r, 25, 800, 660, 60); });
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            shadedglows::DrawGlow(s_, r, 62, 60, 61);
            const int64_t size = r[7];
            if (size > 330) glowlooks::SpawnShedGlow(s_, kGlowFirst, kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], size, 0);
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[5]);
            r[PARTICLE_X] += PolarX(r[3], direction);
            r[PARTICLE_Y] += PolarY(r[3], direction);
            r[3] = ScaleDiv(r[3], 100, r[4]);
            // The fixed 33 makes small sparks vanish quickly instead of shrinking ever more
            // slowly: with a divisor of 120, 60 becomes 17 and then falls below zero.
            r[7] = int64_t{ScaleDiv(r[7], 100, r[9])} - 33;
            // Age 0 frees the record. This must come after the increment above, which would
            // otherwise make it live again.
            if (r[7] < 10) r[PARTICLE_AGE] = 0;
            r[6] += r[8];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool large_;
    int cx_ = 0, cy_ = 0;
};

} // namespace character42bolt

// The lengths 60 and 56 are also written in Run's DrawScreenDim call, so a change of length has to
// be made in both places.
int AnimateBolt(CSpell& s, int frame, bool large) {
    return RunAnimation<character42bolt::Bolt>(s, frame, large ? 22 : 20, large ? 60 : 56, large);
}

} // namespace character42
