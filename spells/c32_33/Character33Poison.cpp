// Orbs spiralling in toward points near the target, passing through them and flying on, each shedding sparkles and a
// trail of dots; two rings closing in; bubbles rising from the target, the larger ones bursting into puffs (661). 662
// and 663 add a big orb that spirals out and back onto the target and bursts there into sparkles and streaks. Orbs
// are never freed: once past the target they fly on off the screen in saturating records.
#include "spells/c32_33/Character33.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character33 {

namespace poisonorbs {

// Orb fields.
constexpr int kRadius = 3, kRadialSpeed = 4, kRadialAccel = 5, kAngle = 6, kAngularSpeed = 7, kAngularAccel = 8,
              kScale = 9, kScaleFactor = 10, kAlpha = 11;
// Trail dot fields.
constexpr int kDotScale = 3, kDotFactor = 4, kDotAlpha = 5;
// Bubble fields.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kSize = 7, kLife = 8, kBursts = 9,
              kBurstAlpha = 10;

// Orb fields of the big orb's burst.
constexpr int kCentreCount = 12, kBig = 13;
// Streak fields (both kinds; angles in tenths of a degree).
constexpr int kStreakDistance = 3, kStreakX = 4, kStreakY = 5, kStreakAngle = 6, kStreakShrink = 7, kStreakAlpha = 8,
              kStreakStep = 9, kStreakXFactor = 10;
// Shares field 7 with kStreakShrink. The two kinds of streak live in separate record ranges, and
// only the long ones read the field as a percentage for their length.
constexpr int kLongYFactor = 7;

// One glow set of the big orb's burst at its centre.
struct BurstSet {
    // Speed and scale are the widths of random spans added to a small base, not fixed values; the
    // divisors are lower bounds that also get a random part.
    int count, speed, speedDivisor, scale, scaleDivisor;
};

// The three spells share one routine and differ only in these numbers. A zero in ringLast or
// bigFrame switches off that whole part, so the fields that belong to it are then not used.
struct PoisonSpec {
    int id, hit, end;
    const char* sound;
    const char* ringImage; // images[10]
    // Spread, depth and scale values are in plain pixels or thousandths, as SpawnBubble multiplies
    // positions and speeds by 100 itself.
    int bubbleFirst, bubbleLast, bubblesPerFrame, bubbleSpread, bubbleDepth, bubbleSpeed, bubbleTurn, bubbleSize,
        bubbleLife, bubbleLifeRand;
    bool bubbleAnyDirection;
    int ringLast; // 0: no rings
    int orbScale, orbAccel, orbAlphaStep, glowEnd;
    int bigFrame; // 0: no big orb
    int bigJitter, bigRadius, bigSpeed, bigScale;
    bool orbAlphaGlows; // 663: two sets of six glows taking the orb's alpha
    BurstSet burst[2];
    int flashFirst, flashBase, shakeFirst, stopFirst, stopLast, stopMs;
};

// The first entry is also the fallback for an id that matches none, so its place in the table
// matters.
constexpr PoisonSpec kSpecs[] = {
    {.id = 661,
     .hit = 21,
     .end = 59,
     .sound = "Content/se1/Spell/00661.ogg",
     .ringImage = "Content/img1/Spell/SRing01_GR.png",
     .bubbleFirst = 22,
     .bubbleLast = 25,
     .bubblesPerFrame = 6,
     .bubbleSpread = 200,
     .bubbleDepth = 80,
     .bubbleSpeed = 20,
     .bubbleTurn = 300,
     .bubbleSize = 800,
     .bubbleLife = 10,
     .bubbleLifeRand = 20,
     .bubbleAnyDirection = false,
     .ringLast = 29,
     .orbScale = 2200,
     .orbAccel = -400,
     .orbAlphaStep = 25,
     .glowEnd = 6000,
     .bigFrame = 0,
     .bigJitter = 0,
     .bigRadius = 0,
     .bigSpeed = 0,
     .bigScale = 0,
     .orbAlphaGlows = false,
     .burst = {},
     .flashFirst = 28,
     .flashBase = 322,
     .shakeFirst = 26,
     .stopFirst = 30,
     .stopLast = 34,
     .stopMs = 35},
    {.id = 662,
     .hit = 24,
     .end = 60,
     .sound = "Content/se1/Spell/00662.ogg",
     .ringImage = "Content/img1/Spell/SRing01_OL.png",
     .bubbleFirst = 22,
     .bubbleLast = 25,
     .bubblesPerFrame = 5,
     .bubbleSpread = 180,
     .bubbleDepth = 100,
     .bubbleSpeed = 24,
     .bubbleTurn = 200,
     .bubbleSize = 880,
     .bubbleLife = 10,
     .bubbleLifeRand = 20,
     .bubbleAnyDirection = false,
     .ringLast = 31,
     .orbScale = 3000,
     .orbAccel = -400,
     .orbAlphaStep = 25,
     .glowEnd = 6000,
     .bigFrame = 10,
     .bigJitter = 1,
     .bigRadius = 80000,
     .bigSpeed = 10000,
     .bigScale = 15000,
     .orbAlphaGlows = false,
     .burst = {{.count = 8, .speed = 4500, .speedDivisor = 120, .scale = 2500, .scaleDivisor = 115},
               {.count = 20, .speed = 16000, .speedDivisor = 125, .scale = 6000, .scaleDivisor = 120}},
     .flashFirst = 28,
     .flashBase = 322,
     .shakeFirst = 26,
     .stopFirst = 30,
     .stopLast = 34,
     .stopMs = 35},
    {.id = 663,
     .hit = 46,
     .end = 80,
     .sound = "Content/se1/Spell/00663.ogg",
     .ringImage = "Content/img1/Spell/SRing01_OL.png",
     .bubbleFirst = 46,
     .bubbleLast = 48,
     .bubblesPerFrame = 12,
     .bubbleSpread = 240,
     .bubbleDepth = 160,
     .bubbleSpeed = 160,
     .bubbleTurn = 400,
     .bubbleSize = 2000,
     .bubbleLife = 3,
     .bubbleLifeRand = 10,
     .bubbleAnyDirection = true,
     .ringLast = 0,
     .orbScale = 3000,
     .orbAccel = -500,
     .orbAlphaStep = 18,
     .glowEnd = 8000,
     .bigFrame = 30,
     .bigJitter = 0,
     .bigRadius = 100000,
     .bigSpeed = 8000,
     .bigScale = 16000,
     .orbAlphaGlows = true,
     .burst = {{.count = 12, .speed = 6000, .speedDivisor = 120, .scale = 3300, .scaleDivisor = 120},
               {.count = 28, .speed = 24000, .speedDivisor = 130, .scale = 9000, .scaleDivisor = 125}},
     .flashFirst = 48,
     .flashBase = 502,
     .shakeFirst = 46,
     .stopFirst = 49,
     .stopLast = 52,
     .stopMs = 50},
};

// Spawn frames of the small orbs, one orb each: eight for 661, three for 662, and for the rest
// nine early ones plus four on frames 26, 28, 30 and 32.
bool SmallOrbFrame(int id, int f) {
    switch (id) {
    case 661:
        return f >= 4 && f <= 11;
    case 662:
        return f >= 4 && f <= 6;
    default:
        return (f >= 2 && f <= 10) || (f >= 26 && f <= 32 && f % 2 == 0);
    }
}

// Made anew for each frame. The target's centre is read again every time, while orbs, dots,
// bubbles and streaks last in the spell's records, each kind in its own range.
class PoisonOrbs {
public:
    // Dereferences the system pointer, so the caller must have tested it. The spec is kept by
    // reference and must outlive the object; the static table does.
    PoisonOrbs(CSpell& s, const PoisonSpec& spec) : s_(s), sys_(*s.system), p_(spec) {}

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        if (f == 1) Load();
        s_.DrawScreenDim(f, p_.end, 220);
        // Must come before the spawns, which place records from this centre. If the target moves,
        // the rings follow it, while orbs already under way keep the point they were given.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        // Climbs to 261 at frame 29, then falls by 8 a frame from 240 and reaches 0 at frame 60.
        SpellBlend(plat::kBlendAdd, f < 30 ? 9 * f : 480 - 8 * f);
        Draw(s_.TargetX(), s_.TargetY() - 60, 3, 33);
        if (f >= p_.bubbleFirst && f <= p_.bubbleLast)
            for (int i = 0; i < p_.bubblesPerFrame; ++i)
                SpawnBubble();
        Bubbles();
        // With ringLast at 0 this is skipped from frame 1 on. For 661 the two closing rings shrink
        // from scale 23.2 to 0.8 at frame 29 while dimming by 12 a frame.
        if (f <= p_.ringLast) {
            SpellBlend(plat::kBlendAdd, 15 * f);
            Draw(cx_, cy_, 1, 11);
            SpellBlend(plat::kBlendAdd, 480 - 12 * f);
            Draw(cx_, cy_, 24 - 0.8 * f, 12);
            Draw(cx_, cy_, 24 - 0.8 * f, 10);
            SpellBlend(plat::kBlendNone, 255);
        }
        // Streaks and dots are drawn before the orbs and so lie beneath them. What Orbs spawns
        // into these ranges is therefore first drawn on the next frame.
        if (p_.bigFrame) Streaks();
        Dots();
        if (f == p_.bigFrame) SpawnBigOrb();
        if (SmallOrbFrame(p_.id, f)) SpawnOrb();
        Orbs();
        // After Orbs, so glows shed on this frame are included in this update.
        s_.UpdateGlowParticles(4000, p_.glowEnd, 50, 50);
        // Eight frames, from 70 down to 7 in each spec: 322 - 9 * 28 and 322 - 9 * 35, or 502 - 9
        // * 48 and 502 - 9 * 55.
        if (f >= p_.flashFirst && f <= p_.flashFirst + 7)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, p_.flashBase - 9 * f);
        // Starts at 20 and falls by one a frame to 1 on the twentieth frame. The zero written on
        // other frames ends the shake.
        sys_.shakeRequest = f >= p_.shakeFirst && f <= p_.shakeFirst + 19 ? p_.shakeFirst + 20 - f : 0;
        s_.HitStop(f, p_.stopFirst, p_.stopLast, p_.stopMs);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, p_.sound);
        // Slot order: the spell's own ring (slot 10) comes between the streaks and the rest.
        constexpr SpellFile kStreaks[] = {{0, "Content/img1/Spell/CLine02_OL.png"},
                                          {1, "Content/img1/Spell/CLine02_CY.png"}};
        constexpr SpellFile kImages[] = {
            {11, "Content/img1/Spell/Blur01_GR.png"},   {12, "Content/img1/Spell/SRing01B_GR.png"},
            {20, "Content/img1/Spell/Ball02_OL.png"},   {21, "Content/img1/Spell/Ball01_GR.png"},
            {22, "Content/img1/Spell/Blur01_CY.png"},   {23, "Content/img1/Spell/Spark01_GR.png"},
            {24, "Content/img1/Spell/Spark02_WH.png"},  {25, "Content/img1/Spell/Blur01_GR.png"},
            {30, "Content/img1/Spell/Bubble01_DA.png"}, {31, "Content/img1/Spell/Blur01_PI.png"},
            {32, "Content/img1/Spell/Ball01_PU.png"},   {33, "Content/img1/Spell/Blur01_PU.png"},
            {34, "Content/img1/Spell/Spark01_PI.png"},  {35, "Content/img1/Spell/Spark02_WH.png"},
        };
        LoadImageFiles(s_, kStreaks);
        s_.LoadImageAt(10, p_.ringImage);
        LoadImageFiles(s_, kImages);
    }

    void Draw(int64_t x, int64_t y, double scale, int image) {
        DrawRotated(s_, static_cast<int>(x), static_cast<int>(y), scale, 0, image);
    }
    void DrawAt(const SpellInt* r, double scale, int image) {
        Draw(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, image);
    }

    void SpawnBubble() {
        SpellInt* r = s_.SpawnRecord(9000, 9100);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_ + p_.bubbleSpread - SpellRand(2 * p_.bubbleSpread)} * 100;
        r[PARTICLE_Y] = int64_t{cy_ + SpellRand(p_.bubbleDepth)} * 100;
        r[kSpeed] = (SpellRand(p_.bubbleSpeed) + 4) * 100;
        r[kSpeedFactor] = 94 - SpellRand(6);
        // In hundredths of a degree: anywhere round the circle for 663, straight up for the
        // others.
        r[kDirection] = p_.bubbleAnyDirection ? SpellRand(35999) : -9000;
        r[kDirectionStep] = p_.bubbleTurn - SpellRand(2 * p_.bubbleTurn);
        r[kSize] = 60 + SpellRand(p_.bubbleSize);
        r[kLife] = p_.bubbleLife + SpellRand(p_.bubbleLifeRand);
        // Fixed at birth from the full size, so a bubble under 540 ends without a puff.
        r[kBursts] = r[kSize] >= 540 ? 1 : 0;
        r[kBurstAlpha] = 300;
    }

    void Bubbles() {
        s_.ForEachLive(9000, 9100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            // Two phases share the record: the bubble swells and drifts until its age reaches its
            // life, then the larger ones are drawn as a puff that stands still.
            if (age < r[kLife]) {
                // The eased size is used for drawing only; the stored size is left whole because
                // the puff below starts from it.
                const int t = CGameSystem::Tween(static_cast<int>(r[kSize]), static_cast<int>(r[kLife]), TWEEN_EASE_OUT,
                                                 2, static_cast<int>(age));
                plat::SetDrawBright(255, 255, 255);
                SpellBlend(plat::kBlendAdd, 200);
                DrawAt(r, t / 1800.0, 31);
                SpellBlend(plat::kBlendAdd, 255);
                DrawAt(r, t / 1000.0, 30);
                ++r[PARTICLE_AGE];
                const double dir = Hundredths(r[kDirection]);
                r[PARTICLE_X] += PolarX(r[kSpeed], dir);
                r[PARTICLE_Y] += PolarY(r[kSpeed], dir);
                r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
                r[kDirection] += r[kDirectionStep];
            } else if (r[kBursts] >= 1) {
                plat::SetDrawBright(255, 255, 255);
                SpellBlend(plat::kBlendAdd, r[kBurstAlpha]);
                DrawAt(r, static_cast<double>(r[kSize]) / 1440, 32);
                ++r[PARTICLE_AGE];
                // Grows by 6 percent a frame while alpha drops by 30, so the puff's 300 is used up
                // after ten frames.
                r[kSize] = ScaleDiv(r[kSize], 106, 100);
                r[kBurstAlpha] -= 30;
            }
        });
    }

    void Dots() {
        s_.ForEachLive(100, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kDotAlpha]);
            DrawAt(r, static_cast<double>(r[kDotScale]) / 1500, 22);
            ++r[PARTICLE_AGE];
            r[kDotScale] = ScaleDiv(r[kDotScale], r[kDotFactor], 100);
            r[kDotAlpha] -= 20;
            // Age 0 frees the record. At the highest starting alpha of 250 a dot is drawn 13 times
            // before it goes below zero; freeing matters because each orb asks for ten dots a
            // frame.
            if (r[kDotAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnOrb() {
        SpellInt* r = s_.SpawnRecord(1, 100);
        if (!r) return;
        // The point the orb spirals around, up to 600 pixels from the target's centre on each
        // axis. It stays fixed; only radius and angle move the orb.
        r[PARTICLE_X] = int64_t{cx_} * 100 + SpellRandSigned(60000);
        r[PARTICLE_Y] = int64_t{cy_} * 100 + SpellRandSigned(60000);
        // Starts 1200 pixels out, moving in at 40 pixels a frame and gaining. With an acceleration
        // of -400 the radius is 8000 after 16 updates and -2400 after 17; a negative radius lies
        // on the opposite side, which is how the orb passes through its point and flies on.
        r[kRadius] = 120000;
        r[kRadialSpeed] = -4000;
        r[kRadialAccel] = p_.orbAccel;
        r[kAngle] = -2400;
        r[kAngularSpeed] = SpellRandSigned(400) - 200;
        // Opposes the spin so that it dies out in about 30 updates: a start of -300 gives +10.
        // Below 30 the whole-number division gives 0 and the spin stays constant.
        r[kAngularAccel] = -(r[kAngularSpeed] / 30);
        r[kScale] = p_.orbScale;
        r[kScaleFactor] = 90;
        r[kAlpha] = 0;
        r[kCentreCount] = 0;
        r[kBig] = 0;
    }

    void SpawnBigOrb() {
        SpellInt* r = s_.SpawnRecord(1, 100);
        if (!r) return;
        // 663's big orb sits exactly on the target's centre: no jitter is drawn for it.
        const bool jitters = p_.bigJitter > 0;
        r[PARTICLE_X] = int64_t{cx_} * 100 + (jitters ? SpellRandSigned(p_.bigJitter) : 0);
        r[PARTICLE_Y] = int64_t{cy_} * 100 + (jitters ? SpellRandSigned(p_.bigJitter) : 0);
        r[kRadius] = p_.bigRadius;
        // Moves outward first, then the acceleration of -2000 pulls it back. For 662 the radius
        // climbs from 80000 to 110000 and is exactly 0 after the 16th update; for 663 it goes from
        // 10000 to -12000 on its 16th. That arrival triggers the burst in Orbs.
        r[kRadialSpeed] = p_.bigSpeed;
        r[kRadialAccel] = -2000;
        r[kAngle] = -1600;
        r[kAngularSpeed] = -300;
        r[kAngularAccel] = 10;
        r[kScale] = p_.bigScale;
        r[kScaleFactor] = 84;
        r[kAlpha] = 0;
        r[kCentreCount] = 0;
        // Marks the record for the halo, the burst glows and the streaks, which small orbs in the
        // same range do not get.
        r[kBig] = 1;
    }

    // Eight streaks per group and three long streaks per group, each group round one base direction.
    void SpawnStreaks(const SpellInt* orb) {
        // Up to 80 short streaks per call. The group's random base is drawn once and each streak
        // varies a little around it, which makes them stand in bundles.
        for (int group = 0; group < 10; ++group) {
            const int g1 = SpellRand(40), g2 = SpellRand(4), g3 = SpellRand(3599);
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = s_.SpawnRecord(2000, 3000);
                // Leaves only this group's loop; the next group tries again.
                if (!r) break;
                r[PARTICLE_X] = orb[PARTICLE_X];
                r[PARTICLE_Y] = orb[PARTICLE_Y];
                r[kStreakDistance] = int64_t{g1 + SpellRand(20) + 110} * 100;
                r[kStreakX] = g2 + SpellRand(24) + 4;
                r[kStreakY] = 5 + SpellRand(120);
                // Within 3 degrees of the group's direction, in tenths of a degree.
                r[kStreakAngle] = g3 + SpellRand(60) - 30;
                r[kStreakShrink] = 106 + SpellRand(10);
                r[kStreakAlpha] = 300 + SpellRand(300);
                r[kStreakStep] = 1200 + SpellRand(1200);
                r[kStreakXFactor] = 76 + SpellRand(12);
            }
        }
        for (int group = 0; group < 4; ++group) {
            const int g1 = SpellRand(50), g2 = SpellRand(6), g3 = SpellRand(3599);
            for (int i = 0; i < 3; ++i) {
                SpellInt* r = s_.SpawnRecord(3000, 4000);
                if (!r) break;
                r[PARTICLE_X] = orb[PARTICLE_X];
                r[PARTICLE_Y] = orb[PARTICLE_Y];
                // The long streaks start further out than the short ones, 190 pixels or more
                // against 110 or more.
                r[kStreakDistance] = int64_t{g1 + SpellRand(20) + 190} * 100;
                r[kStreakX] = g2 + SpellRand(44) + 2;
                r[kStreakY] = 100 + SpellRand(1500);
                r[kStreakAngle] = g3 + SpellRand(60) - 30;
                r[kLongYFactor] = 80 - SpellRand(20);
                r[kStreakAlpha] = 300 + SpellRand(300);
                r[kStreakStep] = 1200 + SpellRand(2400);
                r[kStreakXFactor] = 90 + SpellRand(12);
            }
        }
    }

    // Places the streak at its distance from the burst point along its own angle and turns the
    // image by that same angle, so raising the distance moves it straight outward. The divisors
    // let each kind use its own unit of scale.
    void DrawStreak(const SpellInt* r, double xDivisor, double yDivisor, int image) {
        const double a = Tenths(r[kStreakAngle]);
        DrawRotatedXY(s_, SpellPixels(r[PARTICLE_X] + PolarX(r[kStreakDistance], a)),
                      SpellPixels(r[PARTICLE_Y] + PolarY(r[kStreakDistance], a)),
                      static_cast<double>(r[kStreakX]) / xDivisor, static_cast<double>(r[kStreakY]) / yDivisor, a,
                      image);
    }

    void Streaks() {
        // The first pass lays down all the alpha-blended copies, about 9 percent larger, before
        // any additive one. In a single loop the backing of one streak would cover the light of
        // those before it. This pass must not change the records, so that both copies match.
        s_.ForEachLive(2000, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Stored at four times the drawn value: 300 to 600 shows as 75 to 150.
            SpellBlend(plat::kBlendAlpha, r[kStreakAlpha] / 4);
            DrawStreak(r, 92, 92, 0);
        });
        s_.ForEachLive(2000, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kStreakAlpha] / 4);
            DrawStreak(r, 100, 100, 1);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
            r[kStreakDistance] += r[kStreakStep];
            // The step and, below, the length are divided by the same factor, so a streak shortens
            // as it slows.
            r[kStreakStep] = ScaleDiv(r[kStreakStep], 100, r[kStreakShrink]);
            r[kStreakX] = ScaleDiv(r[kStreakX], r[kStreakXFactor], 100);
            r[kStreakY] = ScaleDiv(r[kStreakY], 100, r[kStreakShrink]);
            r[kStreakAlpha] -= 50;
        });
        s_.ForEachLive(3000, 4000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
            // The y divisor is 1000 here, not 100: long streaks hold their length in thousandths,
            // which leaves the whole-number shrinking finer steps.
            DrawStreak(r, 100, 1000, 0);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kStreakDistance] += r[kStreakStep];
            r[kStreakX] = ScaleDiv(r[kStreakX], r[kStreakXFactor], 100);
            // The fixed 15 brings the length to zero where a percentage alone would linger: 100 at
            // 70 percent goes to 55, about 23, then 1, and the fourth update drops it below zero
            // and frees the record.
            r[kStreakY] = ScaleDiv(r[kStreakY], r[kLongYFactor], 100) - 15;
            if (r[kStreakY] <= 0) r[PARTICLE_AGE] = 0;
            r[kStreakAlpha] -= 30;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Spawns a cloud around one point. Spread, speed, scale and directionStep set the width of
    // random spans, while alpha is passed on unchanged and has no step of its own.
    void Glows(int64_t x, int64_t y, int spread, int count, int speedBase, int64_t speed, int speedDivisor,
               int64_t scale, int scaleDivisor, int alpha, int directionStep) {
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, 4000, p_.glowEnd,
                      {.x = x + SpellRandSigned(spread),
                       .y = y + SpellRandSigned(spread),
                       .speed = speedBase + SpellRand(speed),
                       .speedDivisor = speedDivisor + SpellRand(10),
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(directionStep),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(scale),
                       .scaleDivisor = scaleDivisor + SpellRand(10),
                       .alpha = alpha,
                       .alphaStep = 0,
                       .image = 22});
    }

    // Draws each orb where it stands, advances it, then sheds glows and dots. The point computed
    // at the top is kept as the old position for both the glows and the first dot.
    void Orbs() {
        s_.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            double a = Hundredths(r[kAngle]);
            // The record's x and y are the centre of the spiral, so the orb's real position is
            // always worked out from radius and angle.
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            Draw(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScale]) / 1000, 20);
            Draw(SpellPixels(px), SpellPixels(py), 3, 25);
            Draw(SpellPixels(px), SpellPixels(py), 1, 25);
            const int64_t count = r[kCentreCount];
            // Once the big orb has reached its centre, two wide glows stay there, at the centre
            // and not at the orb, and fade by 10 per update.
            const bool halo = count >= 1 && r[kBig] == 1;
            SpellBlend(plat::kBlendAdd, 160 - 10 * count);
            if (halo) DrawAt(r, static_cast<double>(r[kScale]) / 100, 25);
            SpellBlend(plat::kBlendAdd, 320 - 10 * count);
            if (halo) DrawAt(r, static_cast<double>(r[kScale]) / 80, 25);
            ++r[PARTICLE_AGE];
            // Position is advanced with the current speed before the speed itself changes.
            // Swapping these lines would move the frame on which the orb reaches its centre and
            // with it the burst.
            r[kRadius] += r[kRadialSpeed];
            r[kRadialSpeed] += r[kRadialAccel];
            r[kAngle] += r[kAngularSpeed];
            r[kAngularSpeed] += r[kAngularAccel];
            r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
            r[kAlpha] += p_.orbAlphaStep;
            // Counts the updates spent within 10 pixels of the centre or beyond it. Past the
            // centre the radius is negative and keeps falling, so the count goes on and serves as
            // a clock for the burst.
            if (r[kRadius] < 1000) ++r[kCentreCount];
            const int64_t scale = r[kScale];
            const int alpha = static_cast<int>(r[kAlpha]);
            if (p_.orbAlphaGlows) {
                // For 663 the glows take the orb's alpha and so fade in with it, one tight set and
                // one wide set; the other spells use ten tight glows at 255.
                Glows(px, py, 2000, 6, 0, scale, 120, scale, 115, alpha, 120);
                Glows(px, py, 16000, 6, 0, scale, 120, 2 * scale, 115, alpha, 120);
            } else {
                Glows(px, py, 2000, 10, 0, scale, 120, scale, 115, 255, 120);
            }
            const int64_t centreCount = r[kCentreCount];
            // The burst lasts four updates at the centre: 28 glows each time for 662, 40 for 663.
            // The orb's shrinking scale plays no part, as the sizes come from the spec.
            if (r[kBig] == 1 && centreCount >= 1 && centreCount <= 4)
                for (const BurstSet& b : p_.burst)
                    Glows(r[PARTICLE_X], r[PARTICLE_Y], 2000, b.count, 500, b.speed, b.speedDivisor, b.scale,
                          b.scaleDivisor, p_.orbAlphaGlows ? alpha : 255, 120);
            // Read again because the angle has just advanced; the dots below combine it with the
            // new radius.
            a = Hundredths(r[kAngle]);
            // A tenth of the new radial speed, to spread the dots over the path of one frame. On a
            // first update for 661 the radius is 116000 and the step -440, so the dots lie from
            // 116000 out to 119520, just short of the old 120000.
            const int64_t step = r[kRadialSpeed] / 10;
            // Half the orb's alpha, capped at 250, so the trail fades in with the orb.
            const int64_t dotAlpha = r[kAlpha] / 2 < 250 ? r[kAlpha] / 2 : 250;
            for (int i = 0, k = 0; i < 10; ++i) {
                SpellInt* d = s_.SpawnRecord(100, 2000);
                // A failed spawn does not raise k, so the dots that are placed keep even spacing
                // and the first one always takes the old position.
                if (!d) continue;
                if (k == 0) {
                    d[PARTICLE_X] = px;
                    d[PARTICLE_Y] = py;
                } else {
                    const int64_t radius = r[kRadius] - (k - 1) * step;
                    d[PARTICLE_X] = r[PARTICLE_X] + PolarX(radius, a);
                    d[PARTICLE_Y] = r[PARTICLE_Y] + PolarY(radius, a);
                }
                d[kDotScale] = scale;
                d[kDotFactor] = 96;
                d[kDotAlpha] = dotAlpha;
                ++k;
            }
            // Two calls, on the first two updates at the centre, give up to 160 short and 24 long
            // streaks.
            if (r[kBig] == 1 && (centreCount == 1 || centreCount == 2)) SpawnStreaks(r);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const PoisonSpec& p_;
    int cx_ = 0, cy_ = 0;
};

} // namespace poisonorbs

int AnimatePoisonOrbs(CSpell& spell, int frame, int classId) {
    // Starts on the 661 entry, so an unknown class id plays that one and the pointer is not null.
    const poisonorbs::PoisonSpec* spec = &poisonorbs::kSpecs[0];
    for (const poisonorbs::PoisonSpec& p : poisonorbs::kSpecs)
        if (p.id == classId) spec = &p;
    spell.endFrame = spec->end;
    spell.hitFrame = spec->hit;
    // Only the drawing needs the system; the end and hit frames above are set either way, as the
    // result depends on them.
    if (spell.system) poisonorbs::PoisonOrbs(spell, *spec).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character33
