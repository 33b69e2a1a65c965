// Enemy skill 1747: dark violet magic on one target. A glow and a yin-yang circle spin up on it while balls of light
// and speed lines converge and fog swirls; every third frame from frame 9 a node lights up near it and a bolt slashes
// down through the node from the upper right, leaving afterimages and sparks.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01747 {

// Plays a magic attack centred on the target, whose position is read again for the circle and
// glows in each frame, while particles keep the position worked out at their spawn. Nodes start
// bolts, and bolts leave afterimages and glow sparks, so Nodes, Bolts and Afterimages run in that
// order to show the offspring in the frame that makes them. Balls, speed lines and fog puffs run
// beside this chain in narrower records. Sparks from the bolts and from the centre share one
// range, which is updated once after both have spawned. Frame 1 must run first, as it loads the
// images.
constexpr SpellFile kImages[] = {{0, "YinyangCircle01_PU.png"}, {1, "Blur01_PU.png"},   {2, "Ball01_PU.png"},
                                 {3, "Fog01_PU.png"},           {4, "CLine01_PU.png"},  {5, "Slash01_PU.png"},
                                 {10, "Blur01_PU.png"},         {11, "Spark01_PI.png"}, {12, "Spark02_WH.png"},
                                 {20, "SRing01_PH.png"},        {21, "Blur01_BL.png"},  {22, "Blur01_PH.png"},
                                 {23, "CLine01_PH.png"},        {24, "Fog01_BL.png"},   {25, "Blur01_PH.png"},
                                 {26, "SRing02Big_PH.png"},     {27, "Slash01_PH.png"}};
constexpr SpellFile kSounds[] = {{0, "01747.ogg"}};

// Nodes, bolts and afterimages are records of 20 ints (angles in hundredths of a degree), ints 0-19999; balls, speed
// lines and fog puffs records of 10 ints (angles in tenths, a puff's heading in whole degrees) from int 20000 on, so
// that no pass over one kind reads another kind's ints as a live record of its own. Sparks are glows in 8000-9999
// (ints 160000 on).
constexpr int kNodeFirst = 0, kNodeEnd = 100, kBoltFirst = 100, kBoltEnd = 200, kAfterFirst = 200, kAfterEnd = 1000;
// These indices count in steps of 10 ints, so record 2000 starts at int 20000, right after the
// last int of wide record 999. Spawning and walking these ranges must both pass kNarrow, or the
// same index would point at other ints.
constexpr int kBallFirst = 2000, kBallEnd = 2100, kLineFirst = 2100, kLineEnd = 2300, kPuffFirst = 2300;
constexpr int kPuffEnd = 2500, kNarrow = 10;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Nodes, bolts and afterimages share this field, which lies above their own fields. The value
// passes from node to bolt to afterimage and is the base for image numbers: with 20, a bolt's core
// is image 20 + 3 = 23.
constexpr int kImageBase = 18;
namespace node {
constexpr int kBoltDirection = 3, kBoltSpeed = 4, kSize = 5;
}
namespace bolt {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionPercent = 6, kLength = 7, kWidth = 8;
constexpr int kLengthPercent = 9, kWidthPercent = 10, kCoreAlpha = 11;
} // namespace bolt
namespace after {
constexpr int kLength = 4, kWidth = 5, kAngle = 9, kAlpha = 10;
}
namespace ball {
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kRotation = 6, kSpin = 7;
}
namespace line {
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kDivisor = 7;
}
namespace puff {
constexpr int kDirection = 3, kSpeed = 4, kScale = 5, kRotation = 6, kAlpha = 7, kSpin = 8;
}

class CSpell_01747 final : public queuedskills::QueuedSkill {
public:
    CSpell_01747(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {}

    int Animate(int f) override {
        endFrame = 50;
        hitFrame = 12;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 50, 220);
        if (f == 1) queuedskills::LoadSoundsThenImages(*this, kSounds, kImages);
        const int cx = TargetCenterX(), cy = TargetCenterY();
        // The two halves join without a jump: 10 * 10 and 120 - 2 * 10 both give 100 at frame 10.
        // The glow still has a strength of 20 at frame 50.
        BlendAdd(f < 10 ? int64_t{10} * f : 120 - int64_t{2} * f);
        DrawRotated(*this, cx, cy, 4, 0, 1);
        system->BeginScreenBlend();
        BlendAdd(f < 10 ? int64_t{24} * f : 320 - int64_t{8} * f);
        DrawRotated(*this, cx, cy, 1.5 + 0.01 * f, Degrees(CGameSystem::TweenReal(1200.0, 50, TWEEN_EASE_OUT, 4.0, f)),
                    0);
        system->EndScreenBlend();
        // The multiples of 3 from 8 to 24 are 9, 12, 15, 18, 21 and 24, so one run makes at most
        // six nodes and six bolts.
        if (f >= 8 && f <= 24 && f % 3 == 0) SpawnNode(cx, cy);
        Nodes();
        Bolts();
        Afterimages();
        if (f >= 0 && f < 28) SpawnBall(cx, cy);
        Balls();
        if (f >= 0 && f < 20)
            for (int i = 0; i < 2; ++i)
                SpawnLine(cx, cy);
        Lines();
        if (f >= 1 && f < 24)
            for (int i = 0; i < 3; ++i)
                SpawnPuff(cx, cy);
        Puffs();
        // The same glow as at the start is drawn again, now over the particles, and peaks at 255
        // in frame 10.
        BlendAdd(f < 10 ? int64_t{25} * f : 255 - int64_t{6} * (f - 10));
        DrawRotated(*this, cx, cy, 4, 0, 1);
        if (f >= 1 && f < 24)
            for (int i = 0; i < f / 4; ++i) {
                // The random values go into locals first because C++ does not fix the order in
                // which call arguments are evaluated; drawn inside the call, they could come out
                // in another order.
                const int speed = 100 + SpellRand(int64_t{400} * f), divisor = 115 + SpellRand(10);
                const int direction = SpellRandSigned(35999), turn = SpellRandSigned(100);
                const int rotation = SpellRand(35999), spin = 100 + SpellRand(400);
                const int scale = 100 + SpellRand(int64_t{100} * f + 1200), shrink = 115 + SpellRand(10);
                SpawnParticle(kGlowFirst, kGlowEnd, cx * 100, cy * 100, speed, divisor, direction, turn, rotation, spin,
                              scale, shrink, 3000, -100, 10);
            }
        // This comes after Bolts and the loop above because both spawn into this range, and it
        // lets their new sparks show in the same frame.
        UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The shake holds at 24 up to frame 23, and (36 - 24) * 2 = 24 carries on from there,
        // losing 2 a frame until it is 0 at frame 36.
        system->shakeRequest = f >= 4 && f < 24 ? 24 : f >= 24 && f < 36 ? (36 - f) * 2 : 0;
        return FrameResult(f);
    }

private:
    // A point at radius along an angle in tenths of a degree from the record's centre.
    static int64_t AroundX(const SpellInt* r, int64_t radius, int64_t angle) {
        return r[PARTICLE_X] + int64_t{PolarX(radius, Tenths(angle))};
    }
    static int64_t AroundY(const SpellInt* r, int64_t radius, int64_t angle) {
        return r[PARTICLE_Y] + int64_t{PolarY(radius, Tenths(angle))};
    }
    // Places one spark near a bolt. Position and spread are in hundredths of a pixel and the
    // heading in hundredths of a degree, so a spread of 2400 is 24 pixels either way and the
    // heading strays by 1 degree at most.
    void Glow(int64_t x, int64_t y, int spread, int speedRand, int64_t heading, int scaleBase, int scaleRand) {
        const int gx = SaturateInt(x + SpellRandSigned(spread)), gy = SaturateInt(y + SpellRandSigned(spread));
        const int speed = 100 + SpellRand(speedRand), divisor = 110 + SpellRand(15);
        const int direction = SaturateInt(heading + SpellRandSigned(100)), turn = SpellRandSigned(100);
        const int rotation = SpellRand(35999), spin = 100 + SpellRand(400);
        const int scale = scaleBase + SpellRand(scaleRand), shrink = 106 + SpellRand(10);
        SpawnParticle(kGlowFirst, kGlowEnd, gx, gy, speed, divisor, direction, turn, rotation, spin, scale, shrink, 255,
                      0, 10);
    }

    void SpawnNode(int cx, int cy) {
        using namespace node;
        SpellInt* r = SpawnRecord(kNodeFirst, kNodeEnd);
        if (!r) return;
        // The node lands in a square reaching 480 pixels to either side of the target's centre, in
        // hundredths of a pixel.
        r[PARTICLE_X] = int64_t{cx} * 100 + SpellRandSigned(48000);
        r[PARTICLE_Y] = int64_t{cy} * 100 + SpellRandSigned(48000);
        r[kBoltDirection] = 12000;
        r[kBoltSpeed] = 36000;
        r[kSize] = 2000;
        r[kImageBase] = 20;
    }
    void Nodes() {
        using namespace node;
        ForEachLive(kNodeFirst, kNodeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE], b = r[kImageBase];
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            // A node brightens by 50 for each step of age to 250 at age 5, switches to the larger
            // flash at 300, and then loses 15 a frame to reach 0 at age 26. Its record is not
            // freed, but six nodes leave most of the 100 free.
            if (a < 6) {
                BlendAdd(50 * a);
                DrawRotated(*this, x, y, size / 5000.0, 0, b + 1);
                DrawRotated(*this, x, y, size / 10000.0, 0, b + 1);
            } else {
                BlendAdd(300 - 15 * (a - 6));
                DrawRotated(*this, x, y, size / 1600.0, 0, b + 2);
                DrawRotated(*this, x, y, size / 4000.0, 0, b + 1);
            }
            BlendNone();
            // The age is raised just after this test and passes 1 a single time, so a node starts
            // no second bolt.
            if (a == 1) SpawnBolt(r);
            ++r[PARTICLE_AGE];
        });
    }
    // From 720 pixels up and to the right of the node, heading down through it.
    void SpawnBolt(const SpellInt* n) {
        using namespace bolt;
        SpellInt* r = SpawnRecord(kBoltFirst, kBoltEnd);
        if (!r) return;
        // Adding 18000 hundredths, or 180 degrees, turns the heading round, so the start lies
        // behind the node on the bolt's own path. Two steps of 36000 give the 720 pixels.
        const double back = Hundredths(int64_t{n[node::kBoltDirection]} + 18000);
        r[PARTICLE_X] = n[PARTICLE_X] + int64_t{PolarX(int64_t{n[node::kBoltSpeed]} * 2, back)};
        r[PARTICLE_Y] = n[PARTICLE_Y] + int64_t{PolarY(int64_t{n[node::kBoltSpeed]} * 2, back)};
        r[kSpeed] = n[node::kBoltSpeed];
        r[kSpeedPercent] = 80;
        r[kDirection] = n[node::kBoltDirection];
        // At 100 percent the heading stays as it is, which keeps the bolt on a straight line
        // through the node.
        r[kDirectionPercent] = 100;
        r[kLength] = n[node::kSize];
        r[kWidth] = n[node::kSize] / 2;
        r[kLengthPercent] = 97;
        r[kWidthPercent] = 90;
        r[kCoreAlpha] = 1;
        r[kImageBase] = n[kImageBase];
    }
    void Bolts() {
        using namespace bolt;
        ForEachLive(kBoltFirst, kBoltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t b = r[kImageBase];
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            const double angle = Hundredths(r[kDirection]);
            BlendAdd(300 - int64_t{20} * r[PARTICLE_AGE]);
            // The added constants keep the halo from shrinking to nothing: length 2000 and width
            // 1000 give scales 21.0 and 2.2, and as both run down to 0 the scales settle at 1.0
            // and 0.2.
            DrawRotatedXYAt(*this, r, length / 100.0 + 1.0, width / 500.0 + 0.2, angle, b + 4);
            BlendAdd(300 - int64_t{10} * r[PARTICLE_AGE]);
            DrawRotatedXYAt(*this, r, length / 1000.0 + 3.3, width / 1000.0 + 3.3, angle, b + 5);
            DrawRotatedXYAt(*this, r, length / 1000.0 + 0.6, width / 1000.0 + 0.6, angle, b + 5);
            // The core grows brighter while the halos fade: it starts at 1 and gains 35 a frame,
            // so it is at 246 in its eighth draw.
            BlendAdd(r[kCoreAlpha]);
            DrawRotatedXYAt(*this, r, length / 1000.0, width / 1000.0, angle, b + 3);
            const int64_t age = ++r[PARTICLE_AGE];
            r[PARTICLE_X] += PolarX(r[kSpeed], angle);
            r[PARTICLE_Y] += PolarY(r[kSpeed], angle);
            // The percent itself drops by 1 a frame, so the braking gets harder. The steps are
            // 360, 288 and about 227 pixels, 875 in total, which takes the bolt past the node 720
            // pixels away on its third step.
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
            r[kSpeedPercent] -= 1;
            r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionPercent], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            r[kLengthPercent] -= 3;
            r[kWidthPercent] -= 1;
            r[kCoreAlpha] += 35;
            // The afterimages take the position and size the bolt has after this update, which are
            // those of its next draw. The two copies lie exactly on each other, so their light
            // adds up.
            if (age >= 1 && age <= 20)
                for (int i = 0; i < 2; ++i)
                    if (SpellInt* a = SpawnRecord(kAfterFirst, kAfterEnd)) {
                        a[PARTICLE_X] = r[PARTICLE_X];
                        a[PARTICLE_Y] = r[PARTICLE_Y];
                        a[after::kLength] = r[kLength];
                        a[after::kWidth] = r[kWidth];
                        a[after::kAngle] = r[kDirection];
                        a[after::kAlpha] = 300 - 5 * age;
                        a[kImageBase] = b;
                    }
            // Both showers thin out as the bolt ages: at age 4 it throws 12 - 4 = 8 small and 6 -
            // 4 = 2 large sparks, and the large ones stop at age 6, the small ones at age 12.
            for (int64_t i = 0; age >= 1 && i < 12 - age; ++i)
                Glow(r[PARTICLE_X], r[PARTICLE_Y], 2400, 6400, r[kDirection], 160, 640);
            for (int64_t i = 0; age >= 1 && i < 6 - age; ++i)
                Glow(r[PARTICLE_X], r[PARTICLE_Y], 4800, 25600, r[kDirection], 2400, 7200);
        });
        BlendNone();
    }
    void Afterimages() {
        using namespace after;
        ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            DrawRotatedXYAt(*this, r, static_cast<double>(r[kLength]) / 1000.0 + 0.12,
                            static_cast<double>(r[kWidth]) / 1000.0, Hundredths(r[kAngle]), int64_t{r[kImageBase]} + 3);
            ++r[PARTICLE_AGE];
            r[kAlpha] -= 20;
            // The strength decides how long an afterimage lives: one that starts at 290 is drawn
            // 15 times, the last at 10, and is freed when it drops to -10.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }
    void SpawnBall(int cx, int cy) {
        using namespace ball;
        SpellInt* r = SpawnRecord(kBallFirst, kBallEnd, kNarrow);
        if (!r) return;
        // The record holds the centre, not the ball's own place; Balls finds that from radius and
        // angle. The angle stays fixed, so the ball moves straight inwards.
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        r[kRadius] = 24000 + SpellRand(24000);
        r[kAngle] = SpellRand(3599);
        r[kSize] = 400 + SpellRand(400);
        r[kRotation] = SpellRand(3599);
        r[kSpin] = SpellRand(48) - 24;
    }
    void Balls() {
        using namespace ball;
        ForEachLive(kBallFirst, kBallEnd, kNarrow, [&](SpellInt* r) {
            const int x = SpellPixels(AroundX(r, r[kRadius], r[kAngle]));
            const int y = SpellPixels(AroundY(r, r[kRadius], r[kAngle]));
            const double size = static_cast<double>(r[kSize]);
            BlendAdd(64);
            DrawRotated(*this, x, y, size / 2500.0, 0, 1);
            BlendAdd(255);
            DrawRotated(*this, x, y, size / 1000.0, Tenths(r[kRotation]), 2);
            ++r[PARTICLE_AGE];
            r[kRadius] = ScaleDiv(r[kRadius], 100, 103);
            // Division alone would just creep towards zero, so the extra 40 makes the size go
            // negative and free the record. A size of 400 runs 293, 204, 130, 68 and is gone after
            // about six draws, long before the ball reaches the centre.
            r[kSize] = int64_t{ScaleDiv(r[kSize], 100, 120)} - 40;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kSpin];
        });
        BlendNone();
    }
    void SpawnLine(int cx, int cy) {
        using namespace line;
        SpellInt* r = SpawnRecord(kLineFirst, kLineEnd, kNarrow);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        r[kRadius] = (int64_t{SpellRand(2000)} + 320) * 100;
        // Size follows distance, so far lines look nearer to the viewer: a radius of 32000 gives a
        // base of 20 and a width scale of 0.2, while 160000 gives 100 and 1.0. The length is 2 to
        // 14 times the base.
        const int64_t base = int64_t{r[kRadius]} * 100 / 160000;
        r[kWidth] = base;
        r[kLength] = base * (200 + SpellRand(1200)) / 100;
        r[kAngle] = SpellRand(3599);
        r[kDivisor] = 120 + SpellRand(20);
    }
    void Lines() {
        using namespace line;
        ForEachLive(kLineFirst, kLineEnd, kNarrow, [&](SpellInt* r) {
            BlendAdd(200);
            system->DrawRotatedImageXY(SpellPixels(AroundX(r, r[kRadius], r[kAngle])),
                                       SpellPixels(AroundY(r, r[kRadius], r[kAngle])),
                                       static_cast<double>(r[kLength]) / 100.0, static_cast<double>(r[kWidth]) / 100.0,
                                       Tenths(r[kAngle]), Image(4), 1);
            BlendNone();
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Radius and width shrink by the same divisor, so a line keeps the proportion between
            // thickness and distance that it was spawned with, while its length shrinks at a rate
            // of its own.
            r[kRadius] = ScaleDiv(r[kRadius], 100, r[kDivisor]);
            r[kLength] = ScaleDiv(r[kLength], 100, 120);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kDivisor]);
        });
    }
    void SpawnPuff(int cx, int cy) {
        using namespace puff;
        SpellInt* r = SpawnRecord(kPuffFirst, kPuffEnd, kNarrow);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{cx} + 80 - SpellRand(160)) * 100;
        r[PARTICLE_Y] = (int64_t{cy} + 80 - SpellRand(160)) * 100;
        r[kDirection] = SpellRand(359);
        r[kSpeed] = 600 + SpellRand(1200);
        r[kScale] = 500 + SpellRand(500);
        r[kRotation] = SpellRand(3599);
        r[kAlpha] = 70 + SpellRand(70);
        r[kSpin] = 20 - SpellRand(40);
    }
    void Puffs() {
        using namespace puff;
        ForEachLive(kPuffFirst, kPuffEnd, kNarrow, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
            // The fog is drawn twice, first multiplied to darken what lies behind it and then
            // added at half strength and slightly smaller to give it a glow.
            SpellBlend(plat::kBlendMul, r[kAlpha]);
            DrawRotated(*this, x, y, scale / 1000.0, rotation, 3);
            BlendAdd(r[kAlpha] / 2);
            DrawRotated(*this, x, y, scale / 1200.0, rotation, 3);
            ++r[PARTICLE_AGE];
            const double heading = Degrees(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            // A third of the vertical step flattens the cloud, so the fog spreads mostly sideways.
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading) / 3;
            // The quick braking limits the drift: a starting speed of 1800 adds up to roughly 100
            // pixels. Puffs are not freed but fade by 7 a frame, and the 23 spawning frames take
            // 69 of the 200 records.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
            r[kRotation] += r[kSpin];
            r[kAlpha] -= 7;
            r[kScale] = ScaleDiv(r[kScale], 106, 100);
        });
        BlendNone();
    }
};

} // namespace spell01747

// The caller receives sole ownership of the spell and handles it through the CSpell base.
std::unique_ptr<CSpell> MakeSpell_01747(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01747::CSpell_01747>(spellId, param, battle);
}
