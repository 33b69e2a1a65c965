// The bites of spells 602 and 619 (and of 611's first layer): pairs of glowing jaws that open out from the target
// and snap shut on it; each makes a flash that launches a sweep through the centre, with smoke, a burst and glow
// sparks, and the action ends in blood splashes.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character30 {

// Runs a chain of effects through the spell's particle records: a wave spawns two jaws, each jaw a
// flash, each flash a sweep, and each sweep a line of afterimages. BiteLayer holds the numbers
// that set one spell's bites apart from another's. Bites draws the chain and the blood, and spawns
// smoke, bursts and glows that its caller must update afterwards. BiteAction is such a caller and
// adds loading, dimming, shake and hit stops. In these values the divisor weakens a wave's flash
// and sweep, so the second wave of 602, with 2, is far stronger than the first, with 8.
const BiteLayer kBite602 = {.waves = {{.frame = 5,
                                       .direction = 26000,
                                       .speed = -4000,
                                       .acceleration = 500,
                                       .scale = 1330,
                                       .scaleStep = 30,
                                       .divisor = 8},
                                      {.frame = 15,
                                       .direction = 27700,
                                       .speed = -6000,
                                       .acceleration = 750,
                                       .scale = 1600,
                                       .scaleStep = 36,
                                       .divisor = 2}},
                            .waveCount = 2,
                            .flashScale = 3,
                            .bloodFirst = 40,
                            .bloodLast = 47,
                            .bloodPerFrame = 5,
                            .bloodSpread = 40000,
                            .bloodScale = 200,
                            .bloodScaleRange = 1000,
                            .bloodImage = 30};
// With a count of 1 the empty second wave is not read. The blood comes to four splashes on each of
// six frames, 24 in all.
const BiteLayer kBite619 = {.waves = {{.frame = 5,
                                       .direction = 26000,
                                       .speed = -4000,
                                       .acceleration = 500,
                                       .scale = 1120,
                                       .scaleStep = 25,
                                       .divisor = 8},
                                      {}},
                            .waveCount = 1,
                            .flashScale = 2,
                            .bloodFirst = 24,
                            .bloodLast = 29,
                            .bloodPerFrame = 4,
                            .bloodSpread = 24000,
                            .bloodScale = 160,
                            .bloodScaleRange = 660,
                            .bloodImage = 30};
// The same numbers as kBite602 except for the blood's image slot. Drawing the layer loads no
// images, so the spell that uses it must have filled slot 22 and the slots Bites names directly.
const BiteLayer kBite611 = {.waves = {{.frame = 5,
                                       .direction = 26000,
                                       .speed = -4000,
                                       .acceleration = 500,
                                       .scale = 1330,
                                       .scaleStep = 30,
                                       .divisor = 8},
                                      {.frame = 15,
                                       .direction = 27700,
                                       .speed = -6000,
                                       .acceleration = 750,
                                       .scale = 1600,
                                       .scaleStep = 36,
                                       .divisor = 2}},
                            .waveCount = 2,
                            .flashScale = 3,
                            .bloodFirst = 40,
                            .bloodLast = 47,
                            .bloodPerFrame = 5,
                            .bloodSpread = 40000,
                            .bloodScale = 200,
                            .bloodScaleRange = 1000,
                            .bloodImage = 22};

namespace character30bite {

// One range for each link of the chain. The ranges must not overlap, since the same field number
// means something else in each.
constexpr int kBiteFirst = 0, kBiteEnd = 50, kFlashFirst = 50, kFlashEnd = 100, kSweepFirst = 100, kSweepEnd = 200;
constexpr int kTrailFirst = 200, kTrailEnd = 1000, kBloodFirst = 1000, kBloodEnd = 1100;
constexpr int kSmokeFirst = 4000, kSmokeEnd = 5000, kBurstFirst = 5000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// Bite fields (angles in 1/100 degree).
constexpr int kDirection = 3, kSpeed = 4, kAcceleration = 5, kScale = 6, kScaleStep = 7, kAlpha = 8, kOriginX = 9,
              kOriginY = 10, kDivisor = 11;
// Flash fields.
constexpr int kFlashDirection = 3, kFlashSweepSpeed = 4, kFlashSize = 5, kFlashDivisor = 18;
// Sweep fields.
constexpr int kSweepSpeed = 3, kSweepFactor = 4, kSweepDirection = 5, kSweepLength = 7, kSweepWidth = 8,
              kSweepLengthFactor = 9, kSweepWidthFactor = 10, kSweepCore = 11, kSweepDivisor = 12;
// Afterimage fields.
constexpr int kTrailLength = 3, kTrailWidth = 4, kTrailAngle = 5, kTrailAlpha = 6;

// Divides and drops the fraction; a divisor of 0 counts as 1, so an unset divisor gives full
// strength instead of a crash.
int64_t Quotient(int64_t a, int64_t d) {
    return d != 0 ? a / d : a;
}

// Loaded by BiteAction for 602 and 619. The slot numbers are tied to the literals in the draw
// calls below: 20 and 21 are the jaws, 10 the glow sparks, 13 the bursts.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},    {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},     {3, "Content/img1/Spell/CLine01_PH.png"},
    {4, "Content/img1/Spell/Fog01_BL.png"},      {5, "Content/img1/Spell/Blur01_PH.png"},
    {6, "Content/img1/Spell/SRing02Big_PH.png"}, {10, "Content/img1/Spell/Blur01_OR.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},   {12, "Content/img1/Spell/Spark02_WH.png"},
    {13, "Content/img1/Spell/CLine02_OR.png"},   {14, "Content/img1/Spell/CLine02_RE.png"},
    {15, "Content/img1/Spell/Blur01_OR.png"},    {16, "Content/img1/Spell/Slash01_OR.png"},
    {20, "Content/img1/Spell/Bite01_OR.png"},    {21, "Content/img1/Spell/Blur01_RE.png"},
    {30, "Content/img1/Spell/Blood01_RE.png"},
};

// Built anew for each call, so it holds no state of its own. The records carry everything from
// frame to frame.
class Bites {
public:
    Bites(CSpell& s, const BiteLayer& layer) : s_(s), layer_(layer) {}

    // The ranges are walked in the order of the chain. A flash spawned by a jaw lies in a range
    // visited later in the same call, and so do the sweep and its afterimages, so no link waits a
    // frame. Another order would delay them.
    void Run(int f) {
        // The second bound keeps a wrong count from reading past the two waves. A wave starts on
        // an exact frame, so that frame must be passed in once and not skipped.
        for (int w = 0; w < layer_.waveCount && w < 2; ++w)
            if (f == layer_.waves[w].frame) SpawnWave(layer_.waves[w]);
        s_.ForEachLive(kBiteFirst, kBiteEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Bite(r); });
        s_.ForEachLive(kFlashFirst, kFlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Flash(r); });
        s_.ForEachLive(kSweepFirst, kSweepEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Sweep(r); });
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Trail(r); });
        SpellBlend(plat::kBlendNone, 255);
        for (int i = 0; f >= layer_.bloodFirst && f <= layer_.bloodLast && i < layer_.bloodPerFrame; ++i)
            SpawnBlood();
        rowburst::UpdateSplashes(s_, kBloodFirst, kBloodEnd, layer_.bloodImage);
    }

private:
    // Spawns two jaws half a turn apart, at 260 and 440 degrees for the first wave. Angles past
    // 360 are left as they are, since only their sine and cosine count.
    void SpawnWave(const BiteWave& w) {
        for (int k = 0; k < 2; ++k) {
            SpellInt* r = s_.SpawnRecord(kBiteFirst, kBiteEnd);
            if (!r) return;
            r[kOriginX] = int64_t{s_.TargetCenterX()} * 100;
            r[kOriginY] = int64_t{s_.TargetCenterY()} * 100;
            r[kDirection] = w.direction + 18000 * k;
            r[kSpeed] = w.speed;
            r[kAcceleration] = w.acceleration;
            r[kScale] = w.scale;
            r[kScaleStep] = w.scaleStep;
            r[kAlpha] = 0;
            r[kDivisor] = w.divisor;
            const double a = Hundredths(r[kDirection]);
            // The speed is negative, so three steps of it put the jaw behind the centre: 120 px
            // away for -4000, already on its way out.
            r[PARTICLE_X] = r[kOriginX] + PolarX(3 * r[kSpeed], a);
            r[PARTICLE_Y] = r[kOriginY] + PolarY(3 * r[kSpeed], a);
        }
    }

    // Draws a jaw and moves it out and back along its line. At -4000 with 500 added each frame it
    // slows to a halt after eight steps, 300 px from the centre, and then rushes in; the second
    // wave reaches 450 px in the same eight steps.
    void Bite(SpellInt* r) {
        const double a = Hundredths(r[kDirection]);
        const double scale = static_cast<double>(r[kScale]) / 1000;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedAt(s_, r, scale, a, 21);
        DrawRotatedAt(s_, r, scale, a, 20);
        // The flash is spawned on exactly one age, just before the jaw begins to fade. If the
        // range is full the jaw carries on without flash or sweep.
        if (r[PARTICLE_AGE] == 15) {
            SpellInt* f = s_.SpawnRecord(kFlashFirst, kFlashEnd);
            if (f) {
                f[PARTICLE_X] = r[kOriginX];
                f[PARTICLE_Y] = r[kOriginY];
                // A quarter turn from the jaw's line, so the sweep cuts across the bite. The two
                // jaws of a pair give opposite directions, 350 and 170 degrees for the first wave,
                // and their sweeps cross at the centre.
                f[kFlashDirection] = r[kDirection] + 9000;
                f[kFlashSweepSpeed] = 36000;
                // The size is taken from the jaw as it has grown by now: a scale of 1750 gives
                // 5250 in 602.
                f[kFlashSize] = int64_t{layer_.flashScale} * r[kScale];
                f[kFlashDivisor] = r[kDivisor];
            }
        }
        ++r[PARTICLE_AGE];
        r[PARTICLE_X] += PolarX(r[kSpeed], a);
        r[PARTICLE_Y] += PolarY(r[kSpeed], a);
        const int64_t age = r[PARTICLE_AGE];
        // Up to age 17 the jaw grows, brightens and gathers speed; from 18 it fades instead.
        if (age < 18) {
            r[kScale] += r[kScaleStep];
            r[kAlpha] += 15;
            r[kSpeed] += r[kAcceleration];
        } else {
            r[kAlpha] -= 10;
            // The speed is cut to a third once, as the jaws meet, and after that it is divided by
            // 1.1 each frame so that they glide to rest.
            if (age == 18) r[kSpeed] /= 3;
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 110);
        }
    }

    // Two phases. Up to age 5 small glows brighten while a ring closes in; from age 6 larger glows
    // and a big ring take over at full strength and fade to 0 by age 26. The flash stays at the
    // bite's centre, and smoke, burst and motes are timed by its age.
    void Flash(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE], d = r[kFlashDivisor], size = r[kFlashSize];
        const double s = static_cast<double>(size);
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, Quotient(age * 50, d));
            DrawRotatedAt(s_, r, s / 5000, 0, 1);
            DrawRotatedAt(s_, r, s / 10000, 0, 1);
            SpellBlend(plat::kBlendAdd, Quotient(age * 30, d));
            // The ring's scale falls by 1.2 for each age, from 4.8 at age 1 to 0 at age 5, just
            // before the larger images replace it.
            DrawRotatedAt(s_, r, 6 - 1.2 * static_cast<double>(age), 0, 0);
        } else {
            SpellBlend(plat::kBlendAdd, Quotient(200 - 10 * (age - 6), d));
            DrawRotatedAt(s_, r, s / 1600, 0, 2);
            DrawRotatedAt(s_, r, s / 4000, 0, 1);
            SpellBlend(plat::kBlendAdd, Quotient(300 - 15 * (age - 6), d));
            DrawRotatedAt(s_, r, s / 1000, 0, 6);
        }
        // One exact age, so a flash launches a single sweep.
        if (age == 1) SpawnSweep(r);
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
        if (age == 4) {
            // The divisor thins out the smoke as well as dimming the light: 3 puffs for a divisor
            // of 8, 15 for 2.
            for (int64_t i = 0; i < Quotient(30, d); ++i)
                s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, SaturateInt(x), SaturateInt(y),
                                      static_cast<int>(size / 60 + 30), 108, 85, 5, 400, -28, 16, 0);
            // All three sizes come from the flash, so bigger bites burst wider: 5250 gives 131, 26
            // and 1312.
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(x), SaturateInt(y), static_cast<int>(size / 40),
                          static_cast<int>(size / 200), static_cast<int>(size / 4), 15, 9, 6, 4, 420, -25, 560, -25,
                          13);
        }
        // Six ages of motes. After the division they get 2 and 1 for a divisor of 8, against 8 and
        // 6 for 2.
        if (age >= 4 && age <= 9)
            glowlooks::SpawnBlastMotes(s_, kGlowFirst, kGlowEnd, x, y, size, 10, Quotient(16, d), Quotient(12, d));
        ++r[PARTICLE_AGE];
    }

    // Starts the sweep 720 px before the centre. Its steps of 360, 288 and about 228 px carry it
    // to 72 px short after two moves and through the centre on the third.
    void SpawnSweep(const SpellInt* f) {
        SpellInt* r = s_.SpawnRecord(kSweepFirst, kSweepEnd);
        if (!r) return;
        const double back = Hundredths(f[kFlashDirection] + 18000);
        r[PARTICLE_X] = f[PARTICLE_X] + PolarX(2 * 36000, back);
        r[PARTICLE_Y] = f[PARTICLE_Y] + PolarY(2 * 36000, back);
        r[kSweepSpeed] = 36000;
        r[kSweepFactor] = 80;
        r[kSweepDirection] = f[kFlashDirection];
        r[kSweepLength] = f[kFlashSize];
        // The width starts at half the length and then shrinks by its own, gentler percentages.
        r[kSweepWidth] = f[kFlashSize] / 2;
        r[kSweepLengthFactor] = 97;
        r[kSweepWidthFactor] = 90;
        r[kSweepCore] = 1;
        r[kSweepDivisor] = f[kFlashDivisor];
    }

    // Draws the streak, moves it, then leaves afterimages and glow sparks at its new place. The
    // fog fades out by age 15 and the soft glows by age 30, while the bright core gains 35 a
    // frame.
    void Sweep(SpellInt* r) {
        const int64_t d = r[kSweepDivisor];
        const double a = Hundredths(r[kSweepDirection]);
        const double length = static_cast<double>(r[kSweepLength]), width = static_cast<double>(r[kSweepWidth]);
        int64_t age = r[PARTICLE_AGE];
        SpellBlend(plat::kBlendAdd, 2 * Quotient(300 - 20 * age, d));
        DrawRotatedXYAt(s_, r, length / 100 + 1, width / 1000 + 0.2, a, 4);
        SpellBlend(plat::kBlendAdd, 2 * Quotient(300 - 10 * age, d));
        DrawRotatedXYAt(s_, r, length / 1000 + 3.3, width / 1000 + 3.3, a, 5);
        DrawRotatedXYAt(s_, r, length / 1000 + 0.6, width / 1000 + 0.6, a, 5);
        SpellBlend(plat::kBlendAdd, Quotient(r[kSweepCore], d));
        DrawRotatedXYAt(s_, r, length / 1000, width / 1000, a, 3);
        ++r[PARTICLE_AGE];
        r[PARTICLE_X] += PolarX(r[kSweepSpeed], a);
        r[PARTICLE_Y] += PolarY(r[kSweepSpeed], a);
        // The speed is scaled before its percentage drops, so the first step uses the full 80. The
        // falling percentages make the braking and the shrinking harsher with each frame.
        r[kSweepSpeed] = ScaleDiv(r[kSweepSpeed], r[kSweepFactor], 100);
        r[kSweepFactor] -= 1;
        r[kSweepLength] = ScaleDiv(r[kSweepLength], r[kSweepLengthFactor], 100);
        r[kSweepWidth] = ScaleDiv(r[kSweepWidth], r[kSweepWidthFactor], 100);
        r[kSweepLengthFactor] -= 3;
        r[kSweepWidthFactor] -= 1;
        r[kSweepCore] += 35;
        // The age and position are read again after the move, so that what follows is placed at
        // the sweep's new position.
        age = r[PARTICLE_AGE];
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], e = r[kSweepDirection];
        // Both afterimages get the same values; drawn additively on top of each other they double
        // the light. A full range ends this loop but not the sparks below.
        for (int i = 0; age <= 20 && i < 2; ++i) {
            SpellInt* t = s_.SpawnRecord(kTrailFirst, kTrailEnd);
            if (!t) break;
            t[PARTICLE_X] = x;
            t[PARTICLE_Y] = y;
            t[kTrailLength] = r[kSweepLength];
            t[kTrailWidth] = r[kSweepWidth];
            t[kTrailAngle] = e;
            // Later afterimages start dimmer. One left at age 2 starts at 290 and, losing 20 a
            // frame, is drawn 15 times.
            t[kTrailAlpha] = 300 - 5 * age;
        }
        // Many small sparks near the sweep that follow its direction within one degree. Their
        // number drops with age, 10 at age 2 and none from age 12.
        for (int64_t i = 0; i < 12 - age; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = x + SpellRandSigned(2400),
                                .y = y + SpellRandSigned(2400),
                                .speed = 100 + SpellRand(6400),
                                .speedDivisor = 110 + SpellRand(15),
                                .direction = static_cast<int>(e + SpellRandSigned(100)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 160 + SpellRand(640),
                                .scaleDivisor = 106 + SpellRand(10),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 10});
        // Fewer but much larger and faster glows, scattered twice as wide: 4 at age 2 and none
        // from age 6.
        for (int64_t i = 0; i < 6 - age; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = x + SpellRandSigned(4800),
                                .y = y + SpellRandSigned(4800),
                                .speed = 100 + SpellRand(25600),
                                .speedDivisor = 110 + SpellRand(15),
                                .direction = static_cast<int>(e + SpellRandSigned(100)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 2400 + SpellRand(7200),
                                .scaleDivisor = 106 + SpellRand(10),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 10});
    }

    // Afterimages stay where they were left and only fade. The added 0.12 keeps a short line
    // visible when the sweep has shrunk.
    void Trail(SpellInt* r) {
        BlendAdd(r[kTrailAlpha]);
        DrawRotatedXYAt(s_, r, static_cast<double>(r[kTrailLength]) / 1000 + 0.12,
                        static_cast<double>(r[kTrailWidth]) / 1000, Hundredths(r[kTrailAngle]), 3);
        ++r[PARTICLE_AGE];
        r[kTrailAlpha] -= 20;
        if (r[kTrailAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Scatters one splash around the target, up to 400 px away on each axis for 602 and 240 px for
    // 619. The fields are those of rowburst::UpdateSplashes, which draws them, so their numbers
    // must come from its constants.
    void SpawnBlood() {
        SpellInt* r = s_.SpawnRecord(kBloodFirst, kBloodEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(layer_.bloodSpread);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(layer_.bloodSpread);
        r[rowburst::kSplashTurn] = SpellRandSigned(3599);
        // The size is divided by 800 when drawn, so 200 shows at scale 0.25 and 1200 at 1.5.
        r[rowburst::kSplashSize] = layer_.bloodScale + SpellRand(layer_.bloodScaleRange);
        r[rowburst::kSplashGrowth] = 110;
        r[rowburst::kSplashAlpha] = 300 + SpellRand(300);
        r[rowburst::kSplashAlphaStep] = -24 - SpellRand(6);
    }

    CSpell& s_;
    const BiteLayer& layer_;
};

// 602 and 619 around their bites: the loads, 619's mandala, the updaters, the shake and the hit stops.
class BiteAction {
public:
    BiteAction(CSpell& s, bool single) : s_(s), sys_(*s.system), single_(single) {}

    void Run(int f) {
        // The length of the dimming, 48 or 68, has to agree with the end frame that AnimateBite619
        // and AnimateBite602 pass to RunAnimation.
        s_.DrawScreenDim(f, single_ ? 48 : 68, 220);
        LoadOnFirst(s_, f, single_ ? "Content/se1/Spell/00619.ogg" : "Content/se1/Spell/00602.ogg", kImages);
        if (single_) {
            // The mandala's image is loaded apart from the table because 602 has no use for it,
            // and it must be there before the draw below on this same frame.
            if (f == 1) s_.LoadImageAt(40, "Content/img1/Spell/Mandara_30Dulva_01_YE.png");
            // Rises by 30 a frame to 240 on frame 8, then falls by 20 a frame to 0 on frame 20,
            // the frame of 619's hit.
            SpellBlend(plat::kBlendAdd, f < 8 ? 30 * int64_t{f} : 240 - 20 * (int64_t{f} - 8));
            sys_.DrawRotatedImage(s_.TargetCenterX(), s_.TargetCenterY() - 80, 0.8 + 0.0033 * f, 0, s_.Image(40), 1, 0,
                                  1);
        }
        // The layer comes before the three updaters because it fills their ranges; they then
        // handle the new smoke, bursts and sparks in the same frame.
        DrawBiteLayer(s_, f, single_ ? kBite619 : kBite602);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 33);
        int shake = 0;
        // 619 shakes twice as hard, 48 down to 4, against 24 down to 2 for 602.
        if (f >= 16 && f <= 27) shake = (single_ ? 4 : 2) * (28 - f);
        // The second bite of 602 gets a shake of its own, from 36 on frame 30 down to 2 on frame
        // 47.
        if (!single_ && f >= 30 && f <= 47) shake = 2 * (48 - f);
        sys_.shakeRequest = shake;
        if (single_)
            s_.HitStop(f, 22, 26, 50);
        else
            s_.HitStop(f, 36, 40, 50);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
    // True for 619 with its one bite and mandala, false for 602 with two bites.
    bool single_;
};

} // namespace character30bite

// Without a system the call does nothing at all, so a wave due on that frame is not spawned. Call
// it once a frame, before updating the smoke, burst and glow ranges.
void DrawBiteLayer(CSpell& spell, int frame, const BiteLayer& layer) {
    if (spell.system) character30bite::Bites(spell, layer).Run(frame);
}

// The hit on frame 32 falls in the second shake, and the last flag picks the version with two
// bites.
int AnimateBite602(CSpell& spell, int frame) {
    return RunAnimation<character30bite::BiteAction>(spell, frame, 32, 68, false);
}
int AnimateBite619(CSpell& spell, int frame) {
    return RunAnimation<character30bite::BiteAction>(spell, frame, 20, 48, true);
}

} // namespace character30
