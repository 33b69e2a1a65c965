// The gathering light of spells 627 and 628: large glows and two counter-turning circles on the target centre, orbs
// falling in with sparks, drifting fog and converging rays; 627 adds tilted rings shrinking onto the centre with a
// point running round each, 628 flat rings flattening as they fade.
#include "spells/c30_31/Character31.h"

#include "platform/plat.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character31 {

namespace character31light {

// Draws a glow-and-circle backdrop computed from the frame number, then spawns, draws and advances
// several kinds of records, each in its own slot range. Orbs and tilted rings throw off glow
// records, and rings also bursts, which the shared particle updates near the end of Run move on.
// Each update method draws a record in its present state before advancing it, and gives the slot
// back by setting the age to 0. One flag picks the image table, the sound and the kind of ring, so
// both spells share the same timing.
constexpr int kHitFrame = 18, kEndFrame = 56;
// These slots lie between the orbs, which end at 299, and the tilted rings, which start at 500.
// Image 4 has to be present in both tables below.
constexpr converginglines::LineSet kRays{.first = 300,
                                         .end = 500,
                                         .recordInts = SPELL_PARTICLE_INTS,
                                         .lengthRange = 1200,
                                         .shrinkBase = 120,
                                         .shrinkRange = 20,
                                         .lengthDivisor = 120,
                                         .image = 4,
                                         .imageRange = 0};

// The code names slots 1, 2, 3, 4, 10 and 20 for both spells, so each of the two tables has to
// fill them; a new look needs only other files in the same slots.
constexpr SpellFile kImages627[] = {
    {1, "Content/img1/Spell/Blur01_PU.png"},    {2, "Content/img1/Spell/Ball01_PU.png"},
    {3, "Content/img1/Spell/Fog01_PU.png"},     {4, "Content/img1/Spell/CLine01_PU.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},   {11, "Content/img1/Spell/Spark01_PI.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},  {13, "Content/img1/Spell/CLine02_PU.png"},
    {14, "Content/img1/Spell/CLine02_PI.png"},  {15, "Content/img1/Spell/Blur01_PU.png"},
    {20, "Content/img1/Spell/Circle01_PU.png"}, {30, "Content/img1/Spell/Ring02_OR.png"},
};
constexpr SpellFile kImages628[] = {
    {1, "Content/img1/Spell/Blur01_PU.png"},    {2, "Content/img1/Spell/Ball01_PH.png"},
    {3, "Content/img1/Spell/Fog01_PU.png"},     {4, "Content/img1/Spell/CLine01_PH.png"},
    {10, "Content/img1/Spell/Blur01_PH.png"},   {11, "Content/img1/Spell/Spark01_PU.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},  {13, "Content/img1/Spell/CLine02_PU.png"},
    {14, "Content/img1/Spell/CLine02_PH.png"},  {15, "Content/img1/Spell/Blur01_PU.png"},
    {20, "Content/img1/Spell/Circle01_PH.png"},
};

double Real(int64_t v) {
    return static_cast<double>(v);
}

// Orb fields (200..299): 3 distance from the centre, 4 direction (tenths), 5 scale, 6 turn (tenths), 7 turn step,
// 8 distance percent, 9 scale percent. Fog (1..199): 3 direction (degrees), 4 speed, 5 scale, 6 turn (tenths),
// 7 alpha, 8 turn step. Ring (500..599): 3 radius, 4 its percent, 5 angle of the running point, 6 its speed,
// 7 flattening, 8 tilt, 9 tilt step, 10 spark spread, 11 its percent, 12..15 drawn for and advanced, never seen,
// 16 alpha, 17 alpha step, 18 the point's acceleration; angles in hundredths. Flat ring (600..699): 3, 4 x and y scale,
// 5 angle (tenths).
class Light {
public:
    Light(CSpell& s, bool flatRings) : s_(s), sys_(*s.system), flat_(flatRings) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (flat_)
            LoadOnFirst(s_, f, "Content/se1/Spell/00628.ogg", kImages628);
        else
            LoadOnFirst(s_, f, "Content/se1/Spell/00627.ogg", kImages627);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const int64_t g = f;
        // Rises by 12 a frame to 120 at frame 10, then loses 6 a frame and reaches 0 at frame 30.
        // The two blends further down turn at the same frame, at 300 and 255, and so last longer.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * g : 180 - 6 * g);
        sys_.DrawRotatedImage(cx, cy, 6.0, 0, s_.Image(1), 1, 0, 1);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * g : 360 - 6 * g);
        const double turn = Degrees(CGameSystem::TweenReal(1200.0, 60, TWEEN_EASE_OUT, 4.0, f));
        // Slot 0 is never loaded: this layer draws nothing, kept in its place among the layers.
        sys_.DrawRotatedImage(cx, cy, 1.5 + 0.01 * Real(g), turn, s_.Image(0), 1, 0, 1);
        // The circles share one angle with opposite signs. They start near the same size, 0.9 and
        // 1.0, and drift apart to 1.9 and 3.0 by frame 50.
        sys_.DrawRotatedImage(cx, cy, 0.9 + 0.02 * Real(g), -turn, s_.Image(20), 1, 0, 1);
        sys_.DrawRotatedImage(cx, cy, 1.0 + 0.04 * Real(g), turn, s_.Image(20), 1, 0, 1);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * g : 315 - 6 * g);
        sys_.DrawRotatedImage(cx, cy, 4.0, 0, s_.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        if (f <= 31) SpawnOrb(cx, cy);
        UpdateOrbs();
        // Fog slots are not given back, so the total matters: three a frame over frames 0 to 43
        // makes 132, which fits the 199 slots. A longer window or a higher count could fill the
        // range, and SpawnFog then skips the puff.
        if (f <= 43)
            for (int i = 0; i < 3; ++i)
                SpawnFog(cx, cy);
        UpdateFog();
        if (f <= 37) converginglines::Spawn(s_, kRays, cx, cy, 6);
        converginglines::Update(s_, kRays);
        if (!flat_ && (f == 1 || f == 8 || f == 16 || f == 22)) SpawnRing(cx, cy);
        // Runs for both spells; with flat rings nothing has been spawned in 500..599, so there is
        // nothing to visit.
        UpdateRings();
        if (flat_) {
            if (f <= 24 && f % 5 == 0) SpawnFlatRing(cx, cy);
            UpdateFlatRings();
        }
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        // The shake builds from 5 to 25, holds at 40 from frame 6 to 23, then drops from 32 to 2
        // at frame 39. Outside these windows the request is left as it was.
        if (f >= 1 && f <= 5) sys_.shakeRequest = 5 * f;
        if (f >= 6 && f <= 23) sys_.shakeRequest = 40;
        if (f >= 24 && f <= 39) sys_.shakeRequest = 2 * (40 - f);
        s_.HitStop(f, 20, 23, 50);
    }

private:
    void SpawnOrb(int cx, int cy) { gatheringorbs::SpawnOrb(s_, 200, 300, int64_t{cx}, int64_t{cy}, 36000); }

    void UpdateOrbs() {
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(Real(r[4]));
            // The record's own position stays at the centre for the orb's whole life; the drawn
            // point is worked out anew from distance and direction, so shrinking the distance is
            // what pulls the orb in.
            const int64_t px = r[PARTICLE_X] + PolarX(r[3], direction), py = r[PARTICLE_Y] + PolarY(r[3], direction);
            SpellBlend(plat::kBlendAdd, 128);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), Real(r[5]) / 2500, 0, s_.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), Real(r[5]) / 1000, Tenths(Real(r[6])), s_.Image(2),
                                  1, 0, 1);
            const int64_t age = ++r[PARTICLE_AGE];
            r[3] = ScaleDiv(r[3], r[8], 100);
            // The percentage alone would only creep toward zero, so the extra 10 makes sure the
            // scale drops below it and the orb ends. With 90 percent, 500 becomes 440.
            r[5] = ScaleDiv(r[5], r[9], 100) - int64_t{10};
            r[6] += r[7];
            if (r[5] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // Past age 19 an orb goes on closing in but sheds no more sparks. The scale is known
            // to be zero or more here, which the random range for the spark's size relies on.
            if (age > 19) return;
            // A spark drifting back toward the orb's centre.
            const int toward = CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), r[PARTICLE_X].Get(),
                                                            r[PARTICLE_Y].Get());
            SpawnGlow(s_, 8000, 10000,
                      GlowSpawn{.x = px + SpellRandSigned(800),
                                .y = py + SpellRandSigned(800),
                                .speed = SpellRand(800),
                                .speedDivisor = 115 + SpellRand(10),
                                .direction = SaturateInt(int64_t{toward} + SpellRand(1200)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 10 + SpellRand(10 * r[5]),
                                .scaleDivisor = 115 + SpellRand(10),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnFog(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(1, 200);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{cx} + 80 - SpellRand(160)) * 100;
        r[PARTICLE_Y] = (int64_t{cy} + 80 - SpellRand(160)) * 100;
        r[3] = SpellRand(359);
        // Speed is in hundredths of a pixel, so a puff starts at 10 to 34 pixels a frame. Opacity
        // starts at 70 to 140 and loses 7 a frame, which gives it 10 to 20 frames of light.
        r[4] = 1000 + SpellRand(2400);
        r[5] = 500 + SpellRand(500);
        r[6] = SpellRand(3599);
        r[7] = 70 + SpellRand(70);
        r[8] = 20 - SpellRand(40);
    }

    // Never freed: a fog puff fades to nothing and keeps growing, saturating, until the spell ends.
    void UpdateFog() {
        s_.ForEachLive(1, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[7] / 2);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Real(r[5]) / 1000,
                                  Tenths(Real(r[6])), s_.Image(3), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double direction = Degrees(Real(r[3]));
            r[PARTICLE_X] += PolarX(r[4], direction);
            // A third of the vertical drift makes the fog spread as a flattened cloud, while
            // dividing the speed by 1.22 each frame soon brings it to rest.
            r[PARTICLE_Y] += PolarY(r[4], direction) / 3;
            r[4] = ScaleDiv(r[4], 100, 122);
            r[7] -= 7;
            r[5] = ScaleDiv(r[5], 102, 100);
            r[6] += r[8];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnRing(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(500, 600);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        // The radius can start anywhere from 0 to 4000 pixels. A ring that draws a value near 0 is
        // freed at its first update, so not every spawn gives a lasting ring.
        r[3] = 200000 + SpellRandSigned(200000);
        r[4] = 75 - SpellRandSigned(5);
        r[5] = SpellRand(35999);
        r[6] = 0;
        r[7] = 30;
        r[8] = 0;
        r[9] = SpellRandSigned(240);
        r[10] = 500;
        // One percent less than the radius keeps, so the sparks gather about the running point a
        // little faster than the ring closes.
        r[11] = r[4] - int64_t{1};
        r[12] = 500;
        r[13] = r[4] - int64_t{1};
        r[14] = SpellRand(35999);
        r[15] = SpellRandSigned(100);
        r[16] = 0;
        r[17] = 50;
        const int accel = SpellRandSigned(24);
        // Pushes the acceleration away from zero while keeping its sign: 0 becomes 8, 24 becomes
        // 32 and -1 becomes -9. The point starts at rest, so without this some would hardly move.
        r[18] = accel >= 0 ? accel + 8 : accel - 8;
    }

    void UpdateRings() {
        s_.ForEachLive(500, 600, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double e = Hundredths(Real(r[5])), t = Hundredths(Real(r[8]));
            const int64_t radius = r[3];
            // Finds the running point on the tilted ellipse: a point on the full circle, its
            // height cut to a third by the flattening of 30, then turned by the tilt. The ring
            // image below gets the same flattening and tilt, so the two have to change together.
            const int64_t ex = PolarX(radius, e), ey = ScaleDiv(PolarY(radius, e), 10, r[7]);
            const int64_t qx = r[PARTICLE_X] + TruncSaturate(Real(ex) * std::cos(t) - Real(ey) * std::sin(t));
            const int64_t qy = r[PARTICLE_Y] + TruncSaturate(Real(ex) * std::sin(t) + Real(ey) * std::cos(t));
            SpellBlend(plat::kBlendAdd, r[16]);
            // A radius of 20000, or 200 pixels, gives scale 1. The point runs along the visible
            // line only if the ring in slot 20 has that radius, so another picture may need
            // another divisor.
            const double sx = Real(radius) / 20000;
            const double sy = r[7] != 0 ? sx * 10 / Real(r[7]) : sx;
            // Drawing the ring twice under additive blending doubles its light.
            for (int k = 0; k < 2; ++k)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), sx, sy, t, s_.Image(20),
                                        1);
            const int64_t spread = r[10];
            for (int k = 0; k < 4; ++k)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = qx + SpellRandSigned(5 * spread),
                                    .y = qy + SpellRandSigned(5 * spread),
                                    .speed = SpellRand(spread / 2),
                                    .speedDivisor = 115 + SpellRand(10),
                                    .direction = SpellRandSigned(35999),
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = SaturateInt(100 + int64_t{SpellRand(4 * spread)}),
                                    .scaleDivisor = 115 + SpellRand(10),
                                    .alpha = r[16].Get(),
                                    .alphaStep = 0,
                                    .image = 10});
            const int64_t age = r[PARTICLE_AGE];
            // Tested on the age before it is advanced, so a ring bursts at ages 6 and 12 if it
            // lives that long.
            if (age <= 12 && age % 6 == 0)
                s_.SpawnBurst(4000, 6000, SaturateInt(qx), SaturateInt(qy), 120, 16, 800, 15, 9, 6, 4, 420, -30, 560,
                              -30, 13);
            const int64_t newAge = ++r[PARTICLE_AGE];
            // A radius of 200000 at 75 percent becomes 149800. The fixed 200 matters near the end,
            // where it carries the radius under the limit that frees the ring.
            r[3] = ScaleDiv(r[3], r[4], 100) - int64_t{200};
            r[5] += r[6];
            r[6] += r[18];
            r[8] += r[9];
            r[10] = ScaleDiv(r[10], r[11], 100);
            r[12] = ScaleDiv(r[12], r[13], 100);
            r[14] += r[15];
            if (newAge < 40)
                r[16] += r[17];
            else
                r[16] -= r[17];
            if (r[3] < 200) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnFlatRing(int cx, int cy) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(600, 700, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        // The slot found decides the width: 600 gives scale 1.0, 601 gives 1.2 and 604 gives 1.8.
        // Rings alive together therefore differ in size, and moving the range means changing the
        // 600 here too.
        r[3] = 1000 + 200 * (int64_t{index} - 600);
        r[4] = ScaleDiv(r[3], 50 + SpellRand(33), 100);
        r[5] = SpellRand(3599);
    }

    void UpdateFlatRings() {
        s_.ForEachLive(600, 700, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, 240 - 8 * int64_t{r[PARTICLE_AGE]});
            for (int k = 0; k < 2; ++k)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Real(r[3]) / 1000,
                                        Real(r[4]) / 1000, Tenths(Real(r[5])), s_.Image(20), 1);
            ++r[PARTICLE_AGE];
            // Only the height shrinks, so the ring keeps its width and closes into a line. A
            // height of 600 falls to about 550 in one frame, and the slot is freed once it is
            // under 10.
            r[4] = ScaleDiv(r[4], 100, 107) - int64_t{10};
            if (r[4] < 10) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool flat_;
};

} // namespace character31light

int AnimateGatheringLight(CSpell& s, int frame, bool flatRings) {
    // The flag is handed on to the constructor of Light, so it has to be the same on every frame
    // of one cast; otherwise images and rings of the two spells would mix.
    return RunAnimation<character31light::Light>(s, frame, character31light::kHitFrame, character31light::kEndFrame,
                                                 flatRings);
}

} // namespace character31
