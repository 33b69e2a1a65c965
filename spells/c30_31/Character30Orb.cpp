// The flying orb of spells 605, 606, 614 and 615 (and 611's falling orb): a glow carrying a mandala that flies
// along its direction, speeding up, throwing sparks and soft glows; light columns; 615's and 611's rising streaks.
// The orb is never freed and keeps speeding up off screen: its saturating record keeps it off screen.
#include "spells/c30_31/Character30.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character30 {

namespace flyingorb {

namespace flyingorbdetail {

// Orb fields (angles in 1/100 degree).
constexpr int kSpeed = 3, kFactor = 4, kDirection = 5, kTurn = 6, kTurnFactor = 7, kScale = 8, kScaleFactor = 9;
// Column fields.
constexpr int kFall = 3, kLength = 4, kWidth = 5, kAlpha = 6, kGrowth = 7, kAngle = 8;
// Exclusive end of the spark pool that the orb trail, the feather sparks and the streak glows
// share. The animation's last glow update runs to the same 10000, so a larger end here would leave
// the sparks above it without an update.
constexpr int kSparkEnd = 10000;

} // namespace flyingorbdetail

using namespace flyingorbdetail;

// Takes a record from the pool first..end and gives up silently when none is handed out, so a full
// pool costs an orb and nothing else. Positions and speeds are in 1/100 pixel: 605's speed of 240
// is 2.4 pixels a frame.
void SpawnOrb(CSpell& s, const OrbSpec& o, int64_t x, int64_t y) {
    SpellInt* r = s.SpawnRecord(o.first, o.end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = o.speed;
    r[kFactor] = o.factor;
    r[kDirection] = o.direction;
    // A turn of 0 and factors of 100 are the neutral values. UpdateOrbs applies them every frame,
    // yet direction and scale keep what the spec gave them; a curving or growing orb needs other
    // numbers here and no new code there.
    r[kTurn] = 0;
    r[kTurnFactor] = 100;
    r[kScale] = o.scale;
    r[kScaleFactor] = 100;
}

// Draws the orb where the last frame left it, then ages and moves it, changes its speed for the
// next frame, and spawns bursts, sparks and feathers from the new position. The spawned records go
// to other pools, so the caller has to update those pools after this call to show them in the same
// frame.
void UpdateOrbs(CSpell& s, const OrbSpec& o) {
    s.ForEachLive(o.first, o.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // One stored scale serves both pictures through two divisors. 605's 900 gives a halo of
        // 900 / 300 = 3.0 and a mandala of 900 / 1000 = 0.9; 614's 1500 gives 15.0 and 1.0.
        const double scale = static_cast<double>(r[kScale]);
        SpellBlend(plat::kBlendAdd, 128);
        plat::SetDrawBright(255, 255, 255);
        // Two identical additive passes at strength 128 add up to a brighter halo than one pass;
        // dropping the second dims the glow.
        DrawRotatedAt(s, r, scale / o.haloDivisor, Hundredths(r[kDirection]), o.haloImage);
        DrawRotatedAt(s, r, scale / o.haloDivisor, Hundredths(r[kDirection]), o.haloImage);
        // The mandala fades in with the age: at 20 a frame the product passes 255 at age 13, at
        // 614's and 615's 30 a frame at age 9.
        SpellBlend(plat::kBlendAlpha, int64_t{o.mandalaAlpha} * r[PARTICLE_AGE]);
        DrawRotatedAt(s, r, scale / o.mandalaDivisor, 0, o.mandalaImage);
        SpellBlend(plat::kBlendNone, 255);

        // The age goes up before the windows below are tested, so they see the new age, while the
        // drawing above used the old one.
        ++r[PARTICLE_AGE];
        const int64_t age = r[PARTICLE_AGE];
        const double a = Hundredths(r[kDirection]);
        int64_t dx = PolarX(r[kSpeed], a), dy = PolarY(r[kSpeed], a);
        // Slow motion around the impact: the step is cut to a fifth, not the stored speed. The
        // speed goes on changing underneath, so at age 29 the orb leaves at the full speed it has
        // reached by then.
        if (age >= 24 && age <= 28) {
            dx /= 5;
            dy /= 5;
        }
        r[PARTICLE_X] += dx;
        r[PARTICLE_Y] += dy;
        // Braking swaps the multiplier and the divisor, so a factor of 120 divides by 1.2 instead
        // of multiplying. The position has already moved, so the new speed counts from the next
        // frame.
        if (o.brakes && age >= 24 && age <= 43)
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kFactor]);
        else
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kFactor], 100);
        // This has no upper age, so the speed runs through zero and changes sign. With factor 120,
        // 1000 becomes 833 and then 433, and a frame later about 360 and then about -40. From
        // there the step reverses: 615's orb, which came down along 9000, climbs again.
        if (o.brakes && age >= 24) r[kSpeed] -= 400;
        r[kDirection] += r[kTurn];
        r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
        r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);

        // Read after the step, so bursts, sparks and feathers start from where the orb is drawn
        // next frame and carry its new speed and direction.
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], v = r[kSpeed], d = r[kDirection];
        // One burst a frame for three ages, at the start of the slow motion. 614 places them on
        // the target, 615 on the orb itself; 605 and 606 use None and have an empty burst pool.
        if (o.burstAt != BurstAt::None && age >= 24 && age <= 26) {
            int64_t bx = x, by = y;
            // The target centre comes in whole pixels and is brought to the 1/100 pixel of the
            // records. The widening to 64 bits comes before the product, so the product cannot
            // overflow an int.
            if (o.burstAt == BurstAt::Target) {
                bx = int64_t{s.TargetCenterX()} * 100;
                by = int64_t{s.TargetCenterY()} * 100;
            }
            // OrbExact skips the two random calls altogether, so the choice of anchor also decides
            // how many calls this block makes.
            if (o.burstAt != BurstAt::OrbExact) {
                bx += SpellRandSigned(0);
                by += SpellRandSigned(0);
            }
            // The burst takes int coordinates while the orb's are 64-bit and grow without limit,
            // hence the saturation instead of a plain narrowing.
            s.SpawnBurst(o.burstFirst, o.burstEnd, SaturateInt(bx), SaturateInt(by), 240, 32, 2400, 20, 6, 8, 5, 420,
                         -30, 500, -25, o.burstImage);
        }
        for (int i = 0; i < o.sparks; ++i)
            glowlooks::SpawnOrbTrailSpark(s, o.sparkFirst, kSparkEnd, x, y, v, d, o.sparkImage, 5000, o.sparkAlpha,
                                          o.sparkAlphaStep, o.sparkSpread);
        for (int i = 0; i < o.softGlows; ++i)
            glowlooks::SpawnOrbFeather(s, o.softFirst, o.softEnd, x, y, v, d, 1200, o.softImage);
    });
}

// Lets the soft glows throw sparks of their own. It reads the feather pool that UpdateOrbs fills,
// so running it after that call lets feathers spark in the frame they appear; their sparks land in
// the same pool as the orb's.
void SoftGlowSparks(CSpell& s, const OrbSpec& o, bool everyGlow, int alpha, int alphaStep) {
    s.ForEachLive(o.softFirst, o.softEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The return leaves the callback for this one glow and the loop goes on. Without everyGlow
        // a feather stops sparking once its age passes 19; 614 sets the flag and keeps its older
        // feathers sparking.
        if (!everyGlow && r[PARTICLE_AGE] > 19) return;
        glowlooks::SpawnFeatherSpark(s, o.sparkFirst, kSparkEnd, r, o.sparkImage, alpha, alphaStep);
    });
}

// Fills one column with random proportions, stored in thousandths: a length scale from 0.36 up to
// 0.72 and a width scale from 0.12 up to 0.36. The growth of 150 to 200 is a percentage by which
// the length multiplies each frame.
void SpawnColumn(CSpell& s, int first, int end, const ColumnSpawn& c) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = c.x;
    r[PARTICLE_Y] = c.y;
    // With a fall of 0 the column stays at its spawn height; the update still adds the field, so a
    // column could be made to drift from here.
    r[kFall] = 0;
    r[kLength] = 360 + SpellRand(360);
    r[kWidth] = 120 + SpellRand(240);
    r[kAlpha] = 500 + SpellRand(200);
    r[kGrowth] = 150 + SpellRand(50);
    r[kAngle] = c.angle;
}

// Columns lengthen quickly while they thin out, and the width decides how long they live. The
// alpha starts at 500 or more and loses 5 a frame, so it is still above 300 when even the widest
// column has shrunk away.
void UpdateColumns(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Drawn three times over with additive blending to build up a bright core; the count is a
        // brightness setting.
        for (int i = 0; i < 3; ++i)
            s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                         static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kWidth]) / 1000,
                                         Hundredths(r[kAngle]), s.Image(image), 1);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kFall];
        r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
        r[kWidth] = ScaleDiv(r[kWidth], 100, 105);
        // The fixed 4 is what brings the width below zero. A width of 120 first becomes 114 and
        // then 110, and is used up after some 17 frames; division alone would get no further than
        // zero and the record would stay taken.
        r[kWidth] -= 4;
        // An age of 0 hands the record back to the pool. The test comes after the shrinking, so a
        // negative width is not drawn.
        if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    });
}

// Starts a streak at 1350 pixels, below the 1080-pixel screen, heading straight up. The phase is
// the caller's frame and raises both the base and the range of the speed: at phase 36 it runs from
// 13200 up to 66000, or 132 to 660 pixels a frame.
void SpawnStreak(CSpell& s, int first, int end, const StreakSpawn& k) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = k.x;
    r[PARTICLE_Y] = 135000;
    const int64_t speed = 200 * int64_t{k.phase} + SpellRand(800 * int64_t{k.phase} + 24000) + 6000;
    r[trail::kSpeed] = speed;
    r[trail::kSpeedFactor] = 100 + SpellRand(4);
    r[trail::kDirection] = -9000 + (k.drawsUnused ? SpellRandSigned(0) : 0);
    r[trail::kDirectionStep] = k.drawsUnused ? SpellRandSigned(0) : 0;
    // Size follows speed, so faster streaks are larger: 13200 gives 66, which is drawn at 66 / 200
    // = 0.33. An occasional streak is tripled below without becoming faster.
    r[trail::kSize] = speed / 200;
    if (SpellRand(5) == 0) r[trail::kSize] *= 3;
    // Sharing the speed's factor keeps size and speed in step as they grow by up to 4 percent a
    // frame.
    r[trail::kSizeFactor] = r[trail::kSpeedFactor];
    r[trail::kRotation] = r[trail::kDirection];
    r[trail::kRotationStep] = 0;
    r[trail::kAlpha] = 255;
    r[trail::kImage] = k.image + (k.drawsUnused ? SpellRand(0) : 0);
    r[trail::kStretch] = 100 + SpellRand(300);
    r[trail::kChildImage] = k.childImage;
}

// Draws each streak, drops one glow at its place and then moves it. Size, speed and direction are
// copied first, so the glow and the step use this frame's values even though the fields are
// overwritten below.
void UpdateStreaks(CSpell& s, int first, int end) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t size = r[trail::kSize];
        SpellBlend(plat::kBlendAdd, r[trail::kAlpha]);
        s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                     StretchedScale(size, r[trail::kStretch], 200), static_cast<double>(size) / 200,
                                     Hundredths(r[trail::kRotation]), s.Image(r[trail::kImage]), 1);
        const int64_t speed = r[trail::kSpeed], direction = r[trail::kDirection];
        // The glow goes to the pool from 6000, the one 615 uses for its orb sparks, so the
        // caller's later glow update moves it. Its speed is random up to the streak's own plus
        // 100, its scale range widens with the streak's size, and its alpha of 2000 runs out after
        // 20 steps of 100.
        SpawnGlow(s, 6000, kSparkEnd,
                  GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(200),
                            .y = r[PARTICLE_Y] + SpellRandSigned(200),
                            .speed = SpellRand(speed) + 100,
                            .speedDivisor = 125 + SpellRand(10),
                            .direction = SaturateInt(direction + SpellRandSigned(800)),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = 100 + SpellRand(400),
                            .scale = 100 + SpellRand(MulSaturate64(12, size)),
                            .scaleDivisor = 110 + SpellRand(5),
                            .alpha = 2000,
                            .alphaStep = -100,
                            .image = r[trail::kChildImage].Get()});
        ++r[PARTICLE_AGE];
        const double a = Hundredths(direction);
        r[PARTICLE_X] += PolarX(speed, a);
        r[PARTICLE_Y] += PolarY(speed, a);
        r[trail::kSpeed] = ScaleDiv(speed, r[trail::kSpeedFactor], 100);
        r[trail::kDirection] += r[trail::kDirectionStep];
        r[trail::kSize] = ScaleDiv(size, r[trail::kSizeFactor], 100);
        r[trail::kRotation] += r[trail::kRotationStep];
        // A streak ends by age or by sinking below 1620 pixels. Leaving through the top does not
        // end it, so a rising streak holds its record until the age limit.
        if (r[PARTICLE_AGE] > 31 || r[PARTICLE_Y] > 161999) r[PARTICLE_AGE] = 0;
    });
    // Reset once after the loop, not per streak, because the callback sets its own blend before it
    // draws.
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace flyingorb

namespace character30orb {

using namespace flyingorb;

// The number is the id the drawing code asks for. 0, 11 and 40 name the same picture, so the
// sparks, the halo and the soft glows can be given different ones independently.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_GR.png"},      {1, "Content/img1/Spell/Spark01_OL.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {10, "Content/img1/Spell/Mandara_30Dulva_02_SP1.png"},
    {11, "Content/img1/Spell/Blur01_GR.png"},     {30, "Content/img1/Spell/CLine02_GR.png"},
    {31, "Content/img1/Spell/CLine02_OL.png"},    {40, "Content/img1/Spell/Blur01_GR.png"},
    {41, "Content/img1/Spell/Feather01_OL.png"},  {50, "Content/img1/Spell/Line02_GR.png"},
    {51, "Content/img1/Spell/SRing02Big_GR.png"}, {60, "Content/img1/Spell/CLine01_GR.png"},
    {61, "Content/img1/Spell/Yinyang04_OL2.png"}, {62, "Content/img1/Spell/MagicCircle04_GR.png"},
};
// 614 loads its own mandala and none of the images 60..62.
constexpr SpellFile kImages614[] = {
    {0, "Content/img1/Spell/Blur01_GR.png"},      {1, "Content/img1/Spell/Spark01_OL.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {10, "Content/img1/Spell/Mandara_30Dulva_03_SP1.png"},
    {11, "Content/img1/Spell/Blur01_GR.png"},     {30, "Content/img1/Spell/CLine02_GR.png"},
    {31, "Content/img1/Spell/CLine02_OL.png"},    {40, "Content/img1/Spell/Blur01_GR.png"},
    {41, "Content/img1/Spell/Feather01_OL.png"},  {50, "Content/img1/Spell/Line02_GR.png"},
    {51, "Content/img1/Spell/SRing02Big_GR.png"},
};

// The pools must not overlap, because the updates read the same record slots as different fields.
// Orbs hold 0..99, columns 100..299, streaks 300..599, feathers 4500..4999, bursts start at 5000
// and the sparks follow up to 9999.
constexpr int kColumnFirst = 100, kColumnEnd = 300, kStreakFirst = 300, kStreakEnd = 600;

// The values by which 605's siblings differ.
struct Variant {
    // The hit and end frames go to RunAnimation; end also sets the length of the screen dimming.
    int id, hit, end;
    OrbSpec orb;
    int columnDivisor; // columns on even frames 2..30: f / this + 1
};

constexpr OrbSpec kOrb605 = {.first = 0,
                             .end = 100,
                             .speed = 240,
                             .factor = 120,
                             .direction = -9000,
                             .scale = 900,
                             .brakes = false,
                             .haloDivisor = 300,
                             .mandalaDivisor = 1000,
                             .mandalaAlpha = 20,
                             .haloImage = 11,
                             .mandalaImage = 10,
                             .sparks = 4,
                             .sparkFirst = 6000,
                             .sparkSpread = 30000,
                             .sparkAlpha = 2000,
                             .sparkAlphaStep = -100,
                             .sparkImage = 0,
                             .softGlows = 1,
                             .softFirst = 4500,
                             .softEnd = 5000,
                             .softImage = 40,
                             .burstAt = BurstAt::None,
                             .burstFirst = 0,
                             .burstEnd = 0,
                             .burstImage = 0};
// Differs from 605 in two values: a factor of 130 instead of 120, so it gains speed faster, and a
// scale of 1000 instead of 900.
constexpr OrbSpec kOrb606 = {.first = 0,
                             .end = 100,
                             .speed = 240,
                             .factor = 130,
                             .direction = -9000,
                             .scale = 1000,
                             .brakes = false,
                             .haloDivisor = 300,
                             .mandalaDivisor = 1000,
                             .mandalaAlpha = 20,
                             .haloImage = 11,
                             .mandalaImage = 10,
                             .sparks = 4,
                             .sparkFirst = 6000,
                             .sparkSpread = 30000,
                             .sparkAlpha = 2000,
                             .sparkAlphaStep = -100,
                             .sparkImage = 0,
                             .softGlows = 1,
                             .softFirst = 4500,
                             .softEnd = 5000,
                             .softImage = 40,
                             .burstAt = BurstAt::None,
                             .burstFirst = 0,
                             .burstEnd = 0,
                             .burstImage = 0};
// Sparks start at 7000 here because the bursts take 5000..6999. The spark alpha of 255 with a step
// of 0 stays constant instead of counting down from 2000.
constexpr OrbSpec kOrb614 = {.first = 0,
                             .end = 100,
                             .speed = 360,
                             .factor = 120,
                             .direction = 6600,
                             .scale = 1500,
                             .brakes = false,
                             .haloDivisor = 100,
                             .mandalaDivisor = 1500,
                             .mandalaAlpha = 30,
                             .haloImage = 11,
                             .mandalaImage = 10,
                             .sparks = 12,
                             .sparkFirst = 7000,
                             .sparkSpread = 20000,
                             .sparkAlpha = 255,
                             .sparkAlphaStep = 0,
                             .sparkImage = 0,
                             .softGlows = 3,
                             .softFirst = 4500,
                             .softEnd = 5000,
                             .softImage = 40,
                             .burstAt = BurstAt::Target,
                             .burstFirst = 5000,
                             .burstEnd = 7000,
                             .burstImage = 30};
// The one spec that brakes. Its bursts end at 6000, where its sparks begin, so neither range can
// grow without moving the other.
constexpr OrbSpec kOrb615 = {.first = 0,
                             .end = 100,
                             .speed = 360,
                             .factor = 120,
                             .direction = 9000,
                             .scale = 1500,
                             .brakes = true,
                             .haloDivisor = 300,
                             .mandalaDivisor = 1000,
                             .mandalaAlpha = 30,
                             .haloImage = 11,
                             .mandalaImage = 10,
                             .sparks = 8,
                             .sparkFirst = 6000,
                             .sparkSpread = 30000,
                             .sparkAlpha = 2000,
                             .sparkAlphaStep = -100,
                             .sparkImage = 0,
                             .softGlows = 3,
                             .softFirst = 4500,
                             .softEnd = 5000,
                             .softImage = 40,
                             .burstAt = BurstAt::Orb,
                             .burstFirst = 5000,
                             .burstEnd = 6000,
                             .burstImage = 30};

constexpr Variant kVariants[] = {
    {.id = 605, .hit = 12, .end = 50, .orb = kOrb605, .columnDivisor = 16},
    {.id = 606, .hit = 12, .end = 50, .orb = kOrb606, .columnDivisor = 12},
    {.id = 614, .hit = 22, .end = 60, .orb = kOrb614, .columnDivisor = 8},
    {.id = 615, .hit = 40, .end = 84, .orb = kOrb615, .columnDivisor = 8},
};

// Returns a reference into the constant table, which outlives any animation object that keeps it.
// An id without a row gets the first row, 605.
const Variant& Find(int id) {
    for (const Variant& v : kVariants)
        if (v.id == id) return v;
    return kVariants[0];
}

// Keeps no state between frames: what must last lives in the spell's records, and the rest is
// worked out from the frame number.
class FlyingOrb {
public:
    // The id comes from the row, not from the caller, so after Find's fallback the sound, the
    // start point and the branches still match the row in use.
    FlyingOrb(CSpell& s, const Variant& v) : s_(s), sys_(*s.system), v_(v), id_(v.id) {}

    // Plays one frame from back to front: dimming, ring and discs, orb, columns, streaks, glows,
    // bursts, sparks, then the flash. Spawning comes ahead of the update of the same pool, so new
    // records appear in their first frame.
    void Run(int f) {
        const int actor = s_.battle ? s_.battle->actorSlot : -1;
        s_.DrawScreenDim(f, v_.end, 220);
        if (f == 1) {
            if (id_ == 614)
                LoadOnFirst(s_, f, "Content/se1/Spell/00614.ogg", kImages614);
            else
                LoadOnFirst(s_, f,
                            id_ == 605   ? "Content/se1/Spell/00605.ogg"
                            : id_ == 606 ? "Content/se1/Spell/00606.ogg"
                                         : "Content/se1/Spell/00615.ogg",
                            kImages);
        }
        if (id_ == 614) Ring(f, s_.TargetCenterX(), s_.TargetCenterY(), -0.5235987);
        if (id_ == 615) {
            Ring(f, 960, 540, 0);
            GroundDiscs(f);
        }
        if (f == 1) SpawnTheOrb(actor);
        UpdateOrbs(s_, v_.orb);
        SoftGlowSparks(s_, v_.orb, id_ == 614, v_.orb.sparkAlpha, v_.orb.sparkAlphaStep);
        // Pairs a frame window with a count that grows over time. At frame 30, 605 adds 30 / 16 +
        // 1 = 2 columns and 614 adds 30 / 8 + 1 = 4; odd frames add none.
        for (int i = 0; f >= 2 && f <= 30 && f % 2 == 0 && i < f / v_.columnDivisor + 1; ++i)
            SpawnColumn(s_, kColumnFirst, kColumnEnd, Column(f, actor));
        UpdateColumns(s_, kColumnFirst, kColumnEnd, 50);
        if (id_ == 606)
            for (int i = 0; f >= 1 && f <= 23 && i < f / 8 + 1; ++i)
                RiseFromBelow();
        if (id_ == 614)
            for (int i = 0; f >= 22 && f <= 29 && i < 2; ++i)
                FromLeftEdge();
        if (id_ == 615) Streaks(f);
        s_.UpdateGlowParticles(4500, 5000, 100, 100);
        if (v_.orb.burstAt != BurstAt::None) s_.UpdateBurstParticles(v_.orb.burstFirst, v_.orb.burstEnd);
        // The start comes from the spec because 614's bursts reach up to 7000; a fixed 6000 would
        // treat those burst records as glows.
        s_.UpdateGlowParticles(v_.orb.sparkFirst, 10000, 50, 50);
        // The white flash fades from 80 at frame 18 to 10 at frame 25.
        if (id_ >= 614 && f >= 18 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 260 - 10 * f);
        Shake(f);
        if (id_ >= 614) s_.HitStop(f, 25, 29, 67);
        if (id_ == 615) s_.HitStop(f, 40, 44, 50);
    }

private:
    // Chooses the start in 1/100 pixel. 614 begins 1140 pixels from the target at -120 degrees,
    // which is 570 to the left and about 987 above; 615 begins 1140 above the screen centre, at y
    // = -600; the others begin 10 pixels below the actor's centre.
    void SpawnTheOrb(int actor) {
        int64_t x = 0, y = 0;
        if (id_ == 614) {
            x = int64_t{s_.TargetCenterX()} * 100 + PolarX(114000, -2.0943948);
            y = int64_t{s_.TargetCenterY()} * 100 + PolarY(114000, -2.0943948);
        } else if (id_ == 615) {
            x = PolarX(114000, -1.5707961) + 96000;
            y = PolarY(114000, -1.5707961) + 54000;
        } else {
            x = int64_t{s_.UnitCenterX(actor)} * 100 + PolarX(1000, 1.5707961);
            y = int64_t{s_.UnitCenterY(actor)} * 100 + PolarY(1000, 1.5707961);
        }
        SpawnOrb(s_, v_.orb, x, y);
    }

    // Columns spread wider as the frames pass: 605 scatters up to 15 * 2 + 60 = 90 pixels to
    // either side at frame 2 and 510 at frame 30. The sums are in pixels and scaled by 100 at the
    // end. Those of 605 and 606 start below the screen and point up; 614's and 615's start at the
    // top edge, at the angle of their orb.
    ColumnSpawn Column(int f, int actor) {
        const int64_t t = f;
        switch (id_) {
        case 606:
            return {.x = (SpellRandSigned(20 * t + 80) + int64_t{s_.UnitCenterX(actor)}) * 100,
                    .y = 118800,
                    .angle = -9000};
        case 614:
            return {.x = (SpellRandSigned(50 * t) + int64_t{s_.TargetCenterX()} - 480) * 100, .y = 0, .angle = 6600};
        case 615:
            return {.x = (SpellRandSigned(50 * t) + int64_t{s_.TargetCenterX()}) * 100, .y = 0, .angle = 9000};
        default:
            return {.x = (SpellRandSigned(15 * t + 60) + int64_t{s_.UnitCenterX(actor)}) * 100,
                    .y = 118800,
                    .angle = -9000};
        }
    }

    // Mirrored and collapsing before frame 24 (drawn unblended), then growing and fading.
    void Ring(int f, int x, int y, double radians) {
        if (f >= 24)
            BlendAdd(1168 - 32 * int64_t{f});
        else
            BlendNone();
        // The scale is -92 at frame 1, 0 at frame 24 and grows by 4 a frame after that. A third of
        // it vertically flattens the ring into an ellipse.
        const double scale = 4.0 * (f - 24);
        DrawRotatedXY(s_, x, y, scale, scale / 3, radians, 51);
        BlendNone();
    }

    // 615: the yin-yang sign lying flat below the screen centre from frame 24, two magic circles from frame 36.
    void GroundDiscs(int f) {
        if (f < 24) return;
        const double x = f;
        SpellBlend(plat::kBlendAdd, 740 - 10 * int64_t{f});
        const double sign = 5 + (x - 36) * 0.01;
        sys_.DrawTransformedImage(960, 756, sign, sign / 3, Degrees(x * 8), s_.Image(61));
        // Both circles start at scale 3 and part from there: at frame 46 they are at 4 and 6. They
        // turn against the sign at the same 8 degrees a frame.
        if (f >= 36)
            for (double grow : {0.1, 0.3}) {
                const double circle = 3 + (x - 36) * grow;
                sys_.DrawTransformedImage(960, 756, circle, circle / 3, Degrees(-x * 8), s_.Image(62));
            }
        SpellBlend(plat::kBlendNone, 255);
    }

    void RiseFromBelow() {
        SpawnRisingSparkAt(s_, 6000, 10000, int64_t{SpellRand(1920)} * 100, 0, 2000, -100, kRisingSparkY,
                           kRisingSparkRanges);
    }
    // Starts at 7000 to stay within 614's spark pool, clear of its bursts.
    void FromLeftEdge() { glowlooks::SpawnLeftEdgeSpark(s_, 7000, 10000, 0); }

    void Streaks(int f) {
        for (int i = 0; f >= 36 && f <= 66 && i < 6; ++i) {
            // The spread around the screen centre grows from 32 * 28 = 896 pixels at frame 36 to
            // 1856 at frame 66.
            const int64_t x = int64_t{SpellRandSigned(32 * (int64_t{f} - 8))} * 100 + 96000;
            SpawnStreak(s_, kStreakFirst, kStreakEnd,
                        {.x = x, .phase = f, .drawsUnused = true, .image = 60, .childImage = 0});
        }
        // Outside the spawn window on purpose of lifetime: streaks born at frame 66 still have to
        // move, draw and end.
        UpdateStreaks(s_, kStreakFirst, kStreakEnd);
        if (f >= 36 && f <= 62 && f % 2 == 0) {
            const int x = SpellRandSigned(64000) + 96000;
            // Drawn in a statement of its own, since two random calls within one expression would
            // have no fixed order.
            const int64_t jitter = SpellRandSigned(12000);
            // Bursts start around 756 pixels, the height of the ground discs, and may climb higher
            // with time: by up to 0 at frame 36 and up to 1040 pixels at frame 62.
            const int y = SaturateInt(jitter + 75600 - SpellRand((int64_t{f} - 36) * 4000));
            s_.SpawnBurst(5000, 6000, x, y, 120, 16, 800, 12, 12, 4, 4, 420, -30, 560, -30, 30);
        }
    }

    void Shake(int f) {
        int shake = 0;
        switch (id_) {
        case 614:
            shake = f >= 1 && f <= 29 ? f / 2 : f >= 30 && f <= 49 ? (50 - f) / 2 : 0;
            break;
        case 615:
            // Two waves: up to 9 at frame 19, a jump to 48 at frame 20 that falls to 3 at frame
            // 35, then a rise from 12 to 50 at frame 55 and a fall from 40 to 2 at frame 75.
            if (f >= 1 && f <= 19)
                shake = f / 2;
            else if (f >= 20 && f <= 35)
                shake = 108 - 3 * f;
            else if (f >= 36 && f <= 55)
                shake = 2 * f - 60;
            else if (f >= 56 && f <= 75)
                shake = (76 - f) * 2;
            break;
        default:
            // Frames past 44 leave the request alone.
            if (f >= 1 && f <= 29) sys_.shakeRequest = f / 2;
            if (f >= 30 && f <= 44) sys_.shakeRequest = 45 - f;
            return;
        }
        // 614 and 615 write the request every frame, so outside their windows they set it to 0.
        sys_.shakeRequest = shake;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
    int id_;
};

} // namespace character30orb

int AnimateFlyingOrb(CSpell& spell, int frame, int id) {
    const character30orb::Variant& v = character30orb::Find(id);
    return RunAnimation<character30orb::FlyingOrb>(spell, frame, v.hit, v.end, v);
}

} // namespace character30
