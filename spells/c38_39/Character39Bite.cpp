// Character 38's bites (763 and 765): fangs draw back and snap onto a point, then glide through it while an impact
// flares there and two slashes sweep across it; 765 adds small bites round the target and blood stains.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Slash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace bite39 {

// Plays two bite timelines as a chain of particle records kept in the spell, where a bite spawns
// an impact and the impact spawns a slash, smoke, bursts and glows. Each kind has its own slot
// range, apart from the glows, whose range the impacts share with the slash looks. Both entry
// points load files and place their first bites on frame 1, then on each frame run the passes in
// chain order. Records store positions and speeds in 1/100 pixel, and an age of 0 marks a freed
// slot.
constexpr int kBites = 0, kBitesEnd = 50;
constexpr int kImpacts = 50, kImpactsEnd = 100;
constexpr int kBlood = 1000, kBloodEnd = 1100;
constexpr int kSmoke = 4000, kSmokeEnd = 5000;
constexpr int kBursts = 5000, kBurstsEnd = 6000;
constexpr int kGlows = 6000, kGlowsEnd = 10000;

// Bite fields.
constexpr int kDirection = 3, kSpeed = 4, kAcceleration = 5, kScale = 6, kScaleStep = 7, kAlpha = 8, kAnchorX = 9,
              kAnchorY = 10, kBiteDivisor = 11;
// Impact fields.
constexpr int kSlashDirection = 3, kSlashSpeed = 4, kSize = 5, kDivisor = 18;
// Blood fields.
constexpr int kBloodSpeed = 3, kBloodSpeedDivisor = 4, kBloodDirection = 5, kBloodAngle = 6, kBloodScale = 7,
              kBloodAngleStep = 8, kBloodScaleFactor = 9, kBloodDirectionStep = 10, kBloodAlpha = 11,
              kBloodAlphaStep = 12;

// Slots 100 to 1000 lie between the impacts, which end at 100, and the blood, which starts at
// 1000; moving a bound here must keep clear of both. The glow range is the one that Glows fills
// and Finish updates.
constexpr SlashLook kBiteLook = {.first = 100,
                                 .end = 200,
                                 .afterFirst = 200,
                                 .afterEnd = 1000,
                                 .glowFirst = kGlows,
                                 .glowEnd = kGlowsEnd,
                                 .glowImage = 10,
                                 .blurSlot = 4,
                                 .blurAlpha = 150,
                                 .blurFade = 10,
                                 .blurHeightDivisor = 500,
                                 .haloSlot = 5,
                                 .haloAlpha = 150,
                                 .haloFade = 5,
                                 .coreSlot = 3,
                                 .coreDivisor = 2,
                                 .afterAlphaStep = 5,
                                 .afterFade = 20,
                                 .recordDivisor = false};
// Blur and halo have twice the alpha and twice the fade of kBiteLook, so their ratios stay equal:
// 150 / 10 and 300 / 20 are both 15.
constexpr SlashLook kFrenzyLook = {.first = 100,
                                   .end = 200,
                                   .afterFirst = 200,
                                   .afterEnd = 1000,
                                   .glowFirst = kGlows,
                                   .glowEnd = kGlowsEnd,
                                   .glowImage = 10,
                                   .blurSlot = 4,
                                   .blurAlpha = 300,
                                   .blurFade = 20,
                                   .blurHeightDivisor = 1000,
                                   .haloSlot = 5,
                                   .haloAlpha = 300,
                                   .haloFade = 10,
                                   .coreSlot = 3,
                                   .coreDivisor = 1,
                                   .afterAlphaStep = 5,
                                   .afterFade = 20,
                                   .recordDivisor = true};

// The two variants: 763 switches on the frame and bursts on ages 4 and 5, 765 on the bite's age and once.
struct Variant {
    // 765 starts bites on frames 1, 6, 11 and 32, so each needs its own clock. On the frame clock
    // the pair born on frame 32 would already be past the switch at 18: it would start to fade
    // from alpha 0 and never show.
    bool byAge;
    int burstAges;
    // A constexpr Variant can hold this reference only because the looks are namespace constants
    // with static storage.
    const SlashLook& look;
};
constexpr Variant kBite = {.byAge = false, .burstAges = 2, .look = kBiteLook};
constexpr Variant kFrenzy = {.byAge = true, .burstAges = 1, .look = kFrenzyLook};

// In the three specs below the acceleration is an eighth of the speed with its sign turned, so a
// bite of any size stops drawing back after eight steps and snaps in the same rhythm. Change the
// two together.
struct BiteSpec {
    int speed, acceleration, scale, scaleStep, divisor;
};
// With the frame as clock, speed runs from -5000 to 0 in eight steps while the fang backs from 150
// to 375 pixels off the anchor. By frame 17 it is at 150 again and moving forward, and the slowed
// glide from frame 18 carries it about 94 pixels past the anchor.
constexpr BiteSpec kClassic = {.speed = -5000, .acceleration = 625, .scale = 1500, .scaleStep = 34, .divisor = 3};
constexpr BiteSpec kSmall = {.speed = -4000, .acceleration = 500, .scale = 1000, .scaleStep = 22, .divisor = 8};
constexpr BiteSpec kBig = {.speed = -6000, .acceleration = 750, .scale = 2000, .scaleStep = 45, .divisor = 2};

void Load(CSpell& s, bool blood) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/SRing01_PH.png"},    {1, "Content/img1/Spell/Blur01_BL.png"},
        {2, "Content/img1/Spell/Blur01_PH.png"},     {3, "Content/img1/Spell/CLine01_PH.png"},
        {4, "Content/img1/Spell/Fog01_BL.png"},      {5, "Content/img1/Spell/Blur01_PH.png"},
        {6, "Content/img1/Spell/SRing02Big_PH.png"}, {10, "Content/img1/Spell/Blur01_OR.png"},
        {11, "Content/img1/Spell/Spark01_RE.png"},   {12, "Content/img1/Spell/Spark02_WH.png"},
        {13, "Content/img1/Spell/CLine02_OR.png"},   {14, "Content/img1/Spell/CLine02_RE.png"},
        {15, "Content/img1/Spell/Blur01_OR.png"},    {16, "Content/img1/Spell/Slash01_OR.png"},
        {20, "Content/img1/Spell/Bite01_OR.png"},    {21, "Content/img1/Spell/Blur01_RE.png"},
    };
    LoadFiles(s, "Content/se1/Spell/00763.ogg", kImages);
    // Slot 30 is read by Stains, which only 765 runs.
    if (blood) s.LoadImageAt(30, "Content/img1/Spell/Blood01_RE.png");
}

// Places one jaw; callers spawn two with directions 18000 apart, a half turn, so that they close
// on the anchor from opposite sides. A full range drops the jaw silently.
void SpawnBite(CSpell& s, int64_t ax, int64_t ay, int direction, const BiteSpec& b) {
    SpellInt* r = s.SpawnRecord(kBites, kBitesEnd);
    if (!r) return;
    const double angle = Hundredths(direction);
    // The speed is negative at the start, so this offset lies behind the anchor, against the
    // direction of the later snap.
    r[PARTICLE_X] = ax + PolarX(int64_t{3} * b.speed, angle);
    r[PARTICLE_Y] = ay + PolarY(int64_t{3} * b.speed, angle);
    r[kDirection] = direction;
    r[kSpeed] = b.speed;
    r[kAcceleration] = b.acceleration;
    r[kScale] = b.scale;
    r[kScaleStep] = b.scaleStep;
    r[kAlpha] = 0;
    r[kAnchorX] = ax;
    r[kAnchorY] = ay;
    r[kBiteDivisor] = b.divisor;
}

// Draws the jaw in its current state, then advances it, so a change made here shows on the next
// frame. The alpha starts at 0, which makes the first draw invisible.
void DrawBite(CSpell& s, int64_t f, SpellInt* r, const Variant& v) {
    CGameSystem& sys = *s.system;
    const double angle = Hundredths(r[kDirection]);
    const double scale = static_cast<double>(r[kScale]) / 1000;
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    for (int slot : {21, 20})
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, angle, s.Image(slot), 1, 0,
                             1);
    // An equality test, run before the age advances, gives one impact per jaw. It sits on the
    // anchor and not on the jaw, which is still short of that point.
    if (r[PARTICLE_AGE] == 15)
        if (SpellInt* m = s.SpawnRecord(kImpacts, kImpactsEnd)) {
            m[PARTICLE_X] = r[kAnchorX];
            m[PARTICLE_Y] = r[kAnchorY];
            // A quarter turn from the bite, so the slash runs across the jaw's path.
            m[kSlashDirection] = r[kDirection] + int64_t{9000};
            m[kSlashSpeed] = 36000;
            // The impact takes its size from the jaw's scale at this moment: a kClassic jaw after
            // 14 growth steps has 1500 + 14 * 34 = 1976, giving a size of 5928.
            m[kSize] = MulSaturate64(r[kScale], 3);
            m[kDivisor] = r[kBiteDivisor];
        }
    r[PARTICLE_AGE] += 1;
    r[PARTICLE_X] += PolarX(r[kSpeed], angle);
    r[PARTICLE_Y] += PolarY(r[kSpeed], angle);
    const int64_t t = v.byAge ? static_cast<int64_t>(r[PARTICLE_AGE]) : f;
    if (t < 18) r[kScale] += r[kScaleStep];
    // Both cuts apply on step 18: a kClassic speed of 5625 becomes 1875 here and about 1704 below.
    // Later steps apply only the division by 1.1.
    if (t == 18) r[kSpeed] = ScaleDiv(r[kSpeed], 1, 3);
    if (t >= 18) {
        r[kAlpha] -= 10;
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, 110);
    } else {
        // Seventeen steps of 15 reach exactly 255, so a jaw on the frame clock is fully opaque
        // when the fade begins at 18.
        r[kAlpha] += 15;
        r[kSpeed] += r[kAcceleration];
    }
}

// Scatters glows within about 20 pixels of a point, in random directions. The wide set is faster,
// up to 4 * size above the base speed against size, and starts larger.
void Glows(CSpell& s, int64_t x, int64_t y, int64_t size, int64_t count, bool wide) {
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, kGlows, kGlowsEnd,
                  {.x = x + SpellRandSigned(2000),
                   .y = y + SpellRandSigned(2000),
                   .speed = 500 + SpellRand(wide ? 4 * size : size),
                   .speedDivisor = (wide ? 120 : 115) + SpellRand(15),
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = (wide ? 500 : 100) + SpellRand(wide ? 2 * size : size / 3),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
}

// Runs an impact by its age: a build-up through 5, the break at 4 and a fade from 6. The age is
// copied at the top, so the tests below all see the same value.
void DrawImpact(CSpell& s, SpellInt* r, const Variant& v) {
    const int64_t a = r[PARTICLE_AGE], size = r[kSize];
    // The divisor thins both the alphas and the particle counts of smaller bites. The floor of 1
    // keeps the divisions below defined if the field holds zero or less.
    const int64_t d = r[kDivisor] >= 1 ? static_cast<int64_t>(r[kDivisor]) : 1;
    const double sz = static_cast<double>(size), age = static_cast<double>(a);
    const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
    auto draw = [&](double scale, int slot) { DrawRotated(s, px, py, scale, 0, slot); };
    if (a >= 1 && a <= 5) {
        SpellBlend(plat::kBlendAdd, a * 50 / d);
        draw(sz / 5000, 1);
        draw(sz / 10000, 1);
        SpellBlend(plat::kBlendAdd, a * 30 / d);
        // The ring closes in on the point, from scale 4.8 at age 1 to 0 at age 5.
        draw(6 - 1.2 * age, 0);
    } else if (a >= 6) {
        // This alpha and the 300 - 15 * (a - 6) below both reach 0 at age 26, so the layers vanish
        // together.
        SpellBlend(plat::kBlendAdd, (200 - 10 * (a - 6)) / d);
        draw(sz / 1600, 2);
        draw(sz / 4000, 1);
        SpellBlend(plat::kBlendAdd, (300 - 15 * (a - 6)) / d);
        draw(sz / 1000, 6);
    }
    const int x = SaturateInt(r[PARTICLE_X]), y = SaturateInt(r[PARTICLE_Y]);
    if (a == 1)
        SpawnSlash(s, v.look, r[PARTICLE_X], r[PARTICLE_Y], r[kSlashDirection], r[kSlashSpeed], size, size / 2,
                   SaturateInt(d));
    // Integer division sets the count: divisor 3 gives 10 smoke puffs, 8 gives 3 and 2 gives 15.
    if (a == 4)
        for (int64_t i = 0; i < 30 / d; ++i)
            s.SpawnSmokeParticle(kSmoke, kSmokeEnd, x, y, SaturateInt(size / 60 + 30), 108, 85, 5, 400, -28, 16, 0);
    if (a >= 4 && a < 4 + v.burstAges)
        s.SpawnBurst(kBursts, kBurstsEnd, x, y, SaturateInt(size / 40), SaturateInt(size / 200), SaturateInt(size / 4),
                     15, 9, 6, 4, 420, -25, 560, -25, 13);
    // Six ages emit glows; with divisor 3 each adds 16 / 3 = 5 narrow and 12 / 3 = 4 wide ones, 54
    // in total.
    if (a >= 4 && a <= 9) {
        Glows(s, r[PARTICLE_X], r[PARTICLE_Y], size, 16 / d, false);
        Glows(s, r[PARTICLE_X], r[PARTICLE_Y], size, 12 / d, true);
    }
    r[PARTICLE_AGE] += 1;
}

// The order lets one frame carry the whole chain: an impact spawned by a bite is handled in the
// next pass, and the slash it spawns in the one after. Swapping passes would delay each link by a
// frame.
void Passes(CSpell& s, int64_t f, const Variant& v) {
    s.ForEachLive(kBites, kBitesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawBite(s, f, r, v); });
    s.ForEachLive(kImpacts, kImpactsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawImpact(s, r, v); });
    UpdateSlashes(s, v.look);
}

// Spawns five stains on each of eight frames, 40 in a range of 100 slots, then draws and advances
// the live ones. Angles here are in tenths of a degree, unlike the hundredths used for bites.
void Stains(CSpell& s, int64_t f) {
    if (f >= 48 && f <= 55)
        for (int i = 0; i < 5; ++i)
            if (SpellInt* r = s.SpawnRecord(kBlood, kBloodEnd)) {
                r[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100 + SpellRandSigned(40000);
                r[PARTICLE_Y] = int64_t{s.TargetCenterY()} * 100 + SpellRandSigned(40000);
                // With speed 0 and no angle steps the stains stay where they land, and only scale
                // and alpha change.
                r[kBloodSpeed] = 0;
                r[kBloodSpeedDivisor] = 115 + SpellRand(15);
                r[kBloodDirection] = SpellRandSigned(3599);
                r[kBloodAngle] = SpellRandSigned(3599);
                r[kBloodScale] = 200 + SpellRand(1000);
                r[kBloodAngleStep] = 0;
                r[kBloodScaleFactor] = 110;
                r[kBloodDirectionStep] = 0;
                r[kBloodAlpha] = 300 + SpellRand(300);
                r[kBloodAlphaStep] = -24 - SpellRand(6);
            }
    CGameSystem& sys = *s.system;
    s.ForEachLive(kBlood, kBloodEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kBloodAlpha]);
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                             static_cast<double>(r[kBloodScale]) / 800, Tenths(r[kBloodAngle]), s.Image(30), 1, 0, 1);
        r[PARTICLE_AGE] += 1;
        const double direction = Tenths(r[kBloodDirection]);
        r[PARTICLE_X] += PolarX(r[kBloodSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kBloodSpeed], direction);
        r[kBloodSpeed] = ScaleDiv(r[kBloodSpeed], 100, r[kBloodSpeedDivisor]);
        r[kBloodDirection] += r[kBloodDirectionStep];
        r[kBloodScale] = ScaleDiv(r[kBloodScale], r[kBloodScaleFactor], 100);
        if (r[kBloodScale] < 10) r[PARTICLE_AGE] = 0;
        r[kBloodAngle] += r[kBloodAngleStep];
        // The growth eases out: the factors 110, 108, 106, 104 and 102 multiply to about 1.34,
        // after which 100 holds the size. A stain that starts at 600 settles near 800, drawn at
        // scale 1.
        if (r[kBloodScaleFactor] > 100) r[kBloodScaleFactor] -= 2;
        r[kBloodAlpha] += r[kBloodAlphaStep];
        // Stops the fade once the alpha has dropped below zero, so it does not keep falling while
        // the record lives.
        if (r[kBloodAlpha] < 0) r[kBloodAlphaStep] = 0;
    });
}

// Must follow Passes, which spawns the smoke, bursts and glows updated here, so that new ones are
// handled in the same frame.
void Finish(CSpell& s, int haloScale) {
    s.UpdateSmokeParticles(kSmoke, kSmokeEnd);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 50, haloScale);
}

} // namespace bite39

// The frames and the dim are handled before the system check, and FrameResult after it, so the
// timeline advances even when there is no system to draw with.
int AnimateBite(CSpell& spell, int frame) {
    using namespace bite39;
    spell.endFrame = 62;
    spell.hitFrame = 18;
    spell.DrawScreenDim(frame, 62, 210);
    if (spell.system) {
        const int64_t f = frame;
        if (f == 1) {
            Load(spell, false);
            const int64_t ax = int64_t{spell.TargetCenterX()} * 100, ay = int64_t{spell.TargetCenterY()} * 100;
            SpawnBite(spell, ax, ay, 25000, kClassic);
            SpawnBite(spell, ax, ay, 43000, kClassic);
        }
        Passes(spell, f, kBite);
        Finish(spell, 50);
        // The shake falls from 3 * 24 = 72 on frame 14 to 3 on frame 37; writing 0 on other frames
        // ends the request.
        spell.system->shakeRequest = f >= 14 && f <= 37 ? SaturateInt(3 * (38 - f)) : 0;
        spell.HitStop(frame, 22, 25, 50);
    }
    return spell.FrameResult(frame);
}

// Three small bites lead up to the big one, whose pair starts on frame 32 so that its impact
// breaks close to hit frame 48. The stains begin on that same frame.
int AnimateFrenzy(CSpell& spell, int frame) {
    using namespace bite39;
    spell.endFrame = 84;
    spell.hitFrame = 48;
    spell.DrawScreenDim(frame, 84, 210);
    if (spell.system) {
        const int64_t f = frame;
        if (f == 1) Load(spell, true);
        const int64_t cx = int64_t{spell.TargetCenterX()} * 100, cy = int64_t{spell.TargetCenterY()} * 100;
        if (f == 1 || f == 6 || f == 11) {
            // One roll serves both jaws, so the pair closes on a shared point up to 320 pixels off
            // the centre on each axis, tilted by up to 30 degrees. Separate rolls would tear the
            // pair apart.
            const int ox = SpellRandSigned(32000), oy = SpellRandSigned(32000), a = SpellRandSigned(3000);
            SpawnBite(spell, cx + ox, cy + oy, 27000 + a, kSmall);
            SpawnBite(spell, cx + ox, cy + oy, 45000 + a, kSmall);
        }
        if (f == 32) {
            SpawnBite(spell, cx, cy, 26000, kBig);
            SpawnBite(spell, cx, cy, 44000, kBig);
        }
        Passes(spell, f, kFrenzy);
        Stains(spell, f);
        Finish(spell, 33);
        int64_t shake = 0;
        // The small bites hold the shake at 32, which then drops from 24 to 2; frames 38 to 44 are
        // still, and the big bite restarts it at 81 and runs it down to 3.
        if (f >= 14 && f <= 25)
            shake = 32;
        else if (f >= 26 && f <= 37)
            shake = 2 * (38 - f);
        else if (f >= 45 && f <= 71)
            shake = 3 * (72 - f);
        spell.system->shakeRequest = SaturateInt(shake);
        spell.HitStop(frame, 52, 56, 50);
    }
    return spell.FrameResult(frame);
}

} // namespace character39
