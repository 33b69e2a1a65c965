// Spells 427, 428 and 429: bats and light lines rising from below the screen. 427 sends a swarm of bats fanning
// across the sky under shine rays and marching bursts; 428 raises a column of light lines under the target; 429
// raises the same column in other colours with bats among the lines.
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character21 {

namespace character21_bats {

// Each kind of particle owns one stretch of the spell's records. An updater treats every live
// record in its stretch as its own kind, so the stretches must not overlap; an end equals the next
// first and is itself excluded.
constexpr int kShineFirst = 0, kShineEnd = 300;
constexpr int kBatFirst = 300, kBatEnd = 600;
constexpr int kBurstFirst = 3000, kBurstEnd = 5000;
constexpr int kTrailFirst = 5000, kTrailEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

constexpr SpellFile kSwarmImages[] = {
    {1, "Content/img1/Spell/Blur01_BL.png"},    {2, "Content/img1/Spell/Spark01_PU.png"},
    {3, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/CLine02_PU.png"},
    {11, "Content/img1/Spell/CLine02_RE.png"},  {12, "Content/img1/Spell/Blur01_PU.png"},
    {20, "Content/img1/Spell/SRing01_RE.png"},  {21, "Content/img1/Spell/Blur01_OR.png"},
    {22, "Content/img1/Spell/SRing01B_PI.png"}, {30, "Content/img1/Spell/Shine01_PU.png"},
    {40, "Content/img1/Spell/CLine01_PU.png"},  {50, "Content/img1/Spell/Bat01_00.png"},
    {51, "Content/img1/Spell/Blur01_RE.png"},
};
constexpr SpellFile kSwarmSounds[] = {
    {0, "Content/se1/Spell/shout003.mp3"},  {1, "Content/se1/Spell/wing001_1.mp3"},
    {2, "Content/se1/Spell/wind004_1.mp3"}, {3, "Content/se1/Spell/curse002_2.ogg"},
    {4, "Content/se1/Spell/impact005.mp3"}, {5, "Content/se1/Spell/ss001_2.ogg"},
};
// Slots 0 and 10 play the same part here and in the table with bats, the glow and the line, so
// DrawLinesFrame can pass the same numbers for both spells.
constexpr SpellFile kLineImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},
    {1, "Content/img1/Spell/Spark01_PI.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine01_RE.png"},
};
constexpr SpellFile kLineBatImages[] = {
    {0, "Content/img1/Spell/Blur01_PU.png"},  {1, "Content/img1/Spell/Spark01_PI.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"}, {10, "Content/img1/Spell/CLine01_PU.png"},
    {11, "Content/img1/Spell/Bat01_00.png"},  {12, "Content/img1/Spell/Blur01_RE.png"},
};
constexpr SpellFile kLineSounds[] = {
    {0, "Content/se1/Spell/00022.ogg"},   {1, "Content/se1/Spell/00023.ogg"},   {2, "Content/se1/Spell/00021_2.ogg"},
    {3, "Content/se1/Spell/00021_1.ogg"}, {4, "Content/se1/Spell/00023_1.ogg"},
};
// The bats' wings: only the lines with bats load them.
constexpr SpellFile kLineBatSounds[] = {
    {0, "Content/se1/Spell/00022.ogg"},   {1, "Content/se1/Spell/00023.ogg"},   {2, "Content/se1/Spell/00021_2.ogg"},
    {3, "Content/se1/Spell/00021_1.ogg"}, {4, "Content/se1/Spell/00023_1.ogg"}, {5, "Content/se1/Spell/wing001_1.mp3"},
};

// Fields of a shine ray.
constexpr int kSize = 3, kStretch = 4, kAngle = 5, kAngleStep = 6, kUnused = 7, kAlpha = 8, kPeak = 9, kPhase = 10,
              kAlphaStep = 11, kSizeStep = 12;

// A shine ray's own numbers, in the order of its fields.
struct Shine {
    // Size is in thousandths, stretch in hundredths of the size, and angles in hundredths of a
    // degree. Alpha climbs by alphaStep to peak and then falls by the same step.
    int size, stretch, angle, angleStep, alpha, peak, alphaStep, sizeStep;
};

// Fills a ray the caller has taken, rising from below the bottom centre: the record is taken before its numbers are
// drawn, so a ray that its full range drops draws nothing.
void FillShine(SpellInt* r, const Shine& s) {
    // Positions are in hundredths of a pixel, so this is the point 960, 1296. Every field the ray
    // uses is written, so a reused record brings nothing over from its last use.
    r[PARTICLE_X] = 96000;
    r[PARTICLE_Y] = 129600;
    r[kSize] = s.size;
    r[kStretch] = s.stretch;
    r[kAngle] = s.angle;
    r[kAngleStep] = s.angleStep;
    r[kUnused] = 0;
    r[kAlpha] = s.alpha;
    r[kPeak] = s.peak;
    r[kPhase] = 0;
    r[kAlphaStep] = s.alphaStep;
    r[kSizeStep] = s.sizeStep;
}

// Draws each ray as it stands and then moves it on. The alpha rises until it meets the peak, then
// sinks until it drops below 0, when the ray ends.
void UpdateShines(CSpell& spell) {
    spell.ForEachLive(kShineFirst, kShineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // A size of 1500 with a stretch of 8 gives a ray 1.5 wide and 0.12 high in scale.
        const double size = static_cast<double>(r[kSize]) / 1000;
        DrawRotatedXYAt(spell, r, size, size * static_cast<double>(r[kStretch]) / 100, Hundredths(r[kAngle]), 30);
        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kAngleStep];
        r[kSize] += r[kSizeStep];
        if (r[kPhase] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        // Tested after the step, so the peak can be passed a little: with peak 200 and step 13 the
        // alpha turns at 208, after sixteen steps.
        if (r[kAlpha] >= r[kPeak]) r[kPhase] = 1;
        // Age 0 marks the record as free, so ForEachLive passes over it and a new ray may take it.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

// One rising line or bat from below the screen: the random draws in the order the arguments are listed.
void SpawnRiser(CSpell& spell, int first, int end, int64_t x, int speed, int direction, int sizeDivisor, int image,
                int childImage, int tripleChance) {
    // Drawn into named values because C++ leaves the order of evaluation among call arguments
    // open; written inside the call, the random sequence could differ between compilers.
    const int factor = 100 + SpellRand(4);
    const int stretch = 100 + SpellRand(300);
    spell.SpawnTrailParticle(first, end, SaturateInt(x), 135000, speed, factor, direction, 0, sizeDivisor, stretch, 255,
                             image, childImage, tripleChance);
}

void UpdateTrailsAndGlows(CSpell& spell) {
    // Both divisors are drawn once a frame and shared by all trails, and the two draws happen even
    // when no trail is live, so the random sequence does not depend on how many there are.
    const int speedDivisor = 125 + SpellRand(10);
    const int scaleDivisor = 110 + SpellRand(5);
    spell.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12, scaleDivisor);
}

// Works from back to front: the glow above the screen, shine rays, bats, light trails, bursts,
// glows and last the white flash. Each kind is spawned before its own update, so new particles
// show on the frame they are born.
void DrawSwarmFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 64, 220);
    if (f == 1) {
        LoadSpellFiles(spell, kSwarmImages, kSwarmSounds, kFullPaths, kFullPaths);
        for (int s = 0; s <= 4; ++s)
            spell.PlaySound(s);
    }
    if (f >= 6 && f <= 30 && f % 6 == 0) spell.PlaySound(5);
    const int cx = spell.ScreenCenterX();
    // Climbs to 210 on frame 7, jumps to 400 on frame 8 and then loses 10 a frame, reaching 0 on
    // frame 48.
    SpellBlend(plat::kBlendAdd, f < 8 ? 30 * int64_t{f} : 480 - 10 * int64_t{f});
    sys.DrawRotatedImage(cx, -216, 3 + 0.2 * f, 0, spell.Image(21), 1, 0, 1);
    // These layers shrink towards the light above the screen, from 12.6 to 2.8 for the rings. The
    // limit matters: the scales would reach zero near frame 19.
    if (f >= 1 && f <= 15) {
        SpellBlend(plat::kBlendAdd, 12 * f);
        sys.DrawRotatedImage(cx, -216, 10 - 0.55 * f, 0, spell.Image(21), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 480 - 20 * f);
        sys.DrawRotatedImage(cx, -216, 13.3 - 0.7 * f, 0, spell.Image(22), 1, 0, 1);
        sys.DrawRotatedImage(cx, -216, 13.3 - 0.7 * f, 0, spell.Image(20), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
    }
    if (f >= 2 && f <= 22 && f % 2 == 0)
        if (SpellInt* r = spell.SpawnRecord(kShineFirst, kShineEnd))
            FillShine(r, {1000 + SpellRand(1000), SpellRand(4) + (f - 16) / 2 + 6, SpellRand(35999),
                          SpellRandSigned(100), 0, 200 + SpellRand(200), 13 + SpellRand(13), SpellRandSigned(20)});
    // Twelve a frame over 31 frames asks for 372 rays from a stretch of 300 records, so this
    // depends on older rays ending. When none is free the null test skips the ray together with
    // its random draws. Braces evaluate their values from left to right, which fixes the order of
    // those draws.
    if (f >= 1 && f <= 31)
        for (int i = 0; i < 12; ++i)
            if (SpellInt* r = spell.SpawnRecord(kShineFirst, kShineEnd))
                FillShine(r, {SpellRand(2400) + 20 * f + 400, SpellRand(200) + 1, SpellRand(35999), SpellRandSigned(8),
                              20, 60 + SpellRand(120), 10 + SpellRand(2), SpellRandSigned(20)});
    UpdateShines(spell);
    if (f >= 8 && f <= 36) {
        for (int i = 0; i < 2; ++i) {
            const int speed = 6000 + 200 * f + SpellRand(24000 + 800 * f);
            const int factor = 100 + SpellRand(4);
            // Sweeps the swarm across the sky: -9000 is straight up, so the middle moves from
            // -13500, up and to the left, on frame 8 to -2860, low on the right, on frame 36, with
            // up to 15 degrees of scatter either way.
            const int direction = SpellRandSigned(1500) + 380 * (f - 8) - 13500;
            spell.SpawnTrailParticle(kBatFirst, kBatEnd, 96000, 135000, speed, factor, direction, 0, 200,
                                     100 + SpellRand(300), 255, 50, 1, 20);
        }
        // One more bat on even frames leaves the sweep and flies anywhere within 45 degrees of
        // straight up, which keeps the middle of the sky filled.
        if (f % 2 == 0) {
            const int speed = 6000 + 200 * f + SpellRand(24000 + 800 * f);
            const int factor = 100 + SpellRand(4);
            const int direction = SpellRandSigned(4500) - 9000;
            spell.SpawnTrailParticle(kBatFirst, kBatEnd, 96000, 135000, speed, factor, direction, 0, 200,
                                     100 + SpellRand(300), 255, 50, 1, 20);
        }
    }
    UpdateFlyers(spell, kBatFirst, kBatEnd, {true, 200, 100, 1, 2});
    if (f >= 8 && f <= 35)
        for (int i = 0; i < 9; ++i) {
            const int speed = 6000 + 200 * f + SpellRand(24000 + 800 * f);
            const int factor = 100 + SpellRand(4);
            // Eight trails follow the sweep of the bats at nearly the same rate; the ninth takes
            // any direction in the fan from -13500 to about -4500.
            const int direction = i < 8 ? SpellRandSigned(1500) + 372 * (f - 8) - 13500 : SpellRand(9000) - 13500;
            spell.SpawnTrailParticle(kTrailFirst, kTrailEnd, 96000, 135000, speed, factor, direction, 0, 200,
                                     100 + SpellRand(300), 255, 40, 1, 5);
        }
    UpdateTrailsAndGlows(spell);
    if (f >= 10 && f <= 36 && f % 2 == 0) {
        // The bursts march from the left edge on frame 10 to 7200 * 26 = 187200, or 1872 pixels,
        // on frame 36, each shifted by up to 320 pixels.
        const int x = 7200 * (f - 10) + SpellRandSigned(32000);
        const int y = 100 * spell.TargetY() + SpellRandSigned(16000) - 12000;
        spell.SpawnBurst(kBurstFirst, kBurstEnd, x, y, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, 10);
    }
    spell.UpdateBurstParticles(kBurstFirst, kBurstEnd);
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
    // Five pulses of six frames, each falling from 60 to 10.
    if (f >= 8 && f <= 37) WhiteFlash(spell, 60 - 10 * ((f - 8) % 6));
    int shake = 0;
    if (f >= 8 && f <= 37) shake = 30;
    if (f >= 38 && f <= 47) shake = 30 - 3 * (f - 38);
    sys.shakeRequest = shake;
    spell.HitStop(f, 20, 23, 50);
}

// Serves both line spells. The flag chooses the files, adds the bats and takes one line in four
// away, while timing, shaking and the light trails stay common.
void DrawLinesFrame(CSpell& spell, int f, bool bats) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 48, 220);
    if (f == 1) {
        if (bats)
            LoadSpellFiles(spell, kLineBatImages, kLineBatSounds, kFullPaths, kFullPaths);
        else
            LoadSpellFiles(spell, kLineImages, kLineSounds, kFullPaths, kFullPaths);
        // Slot 5 is filled by the table with bats alone, so it is played only under the flag.
        if (bats) spell.PlaySound(5);
        for (int s : {0, 2, 3})
            spell.PlaySound(s);
    }
    if (f == 6) spell.PlaySound(1);
    if (f == 15) spell.PlaySound(2);
    if (f == 30) spell.PlaySound(4);
    const bool rising = f >= 4 && f <= 19;
    if (bats) {
        if (rising)
            for (int i = 0; i < 2; ++i) {
                // The column widens as it rises: 80 pixels to either side on frame 4, 260 on frame
                // 19. The lines below reach 320 by then.
                const int64_t x = 100 * int64_t{spell.TargetCenterX() + SpellRandSigned(12 * (f - 4) + 80)};
                const int speed = 4000 + 200 * (f - 4) + SpellRand(18000 + 500 * (f - 4));
                const int factor = 100 + SpellRand(4);
                // Straight up with a growing scatter, from 4.8 degrees on frame 4 to 22.8 on frame
                // 19.
                const int direction = SpellRandSigned(120 * f) - 9000;
                spell.SpawnTrailParticle(kBatFirst, kBatEnd, SaturateInt(x), 135000, speed, factor, direction, 0, 400,
                                         100 + SpellRand(300), 255, 11, 0, 5);
            }
        // Outside the spawning test, so bats already in the air fly on after frame 19.
        UpdateFlyers(spell, kBatFirst, kBatEnd, {true, 150, 66, 1, 2});
    }
    if (rising)
        for (int i = 0; i < (bats ? 3 : 4); ++i) {
            const int64_t x = 100 * int64_t{spell.TargetCenterX() + SpellRandSigned(16 * (f - 4) + 80)};
            const int speed = 6000 + 200 * (f - 4) + SpellRand(24000 + 800 * (f - 4));
            SpawnRiser(spell, kTrailFirst, kTrailEnd, x, speed, -9000, 200, 10, 0, 5);
        }
    UpdateTrailsAndGlows(spell);
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
    if (rising) sys.shakeRequest = 16;
    // Takes over at the same strength, 36 - 20 = 16, and falls to 1 on frame 35.
    if (f >= 20 && f <= 35) sys.shakeRequest = 36 - f;
    spell.HitStop(f, 12, 15, 35);
}

} // namespace character21_bats

int AnimateBats(CSpell& spell, int f) {
    // Both frames are set before anything else, and also without a game system, so FrameResult
    // gives the same timing when nothing is drawn. The end frame matches the length given to the
    // screen dim in DrawSwarmFrame; change them together.
    spell.endFrame = 64;
    spell.hitFrame = 16;
    if (spell.system) character21_bats::DrawSwarmFrame(spell, f);
    return spell.FrameResult(f);
}

int AnimateRisingLines(CSpell& spell, int f, RiseSpell which) {
    spell.endFrame = 48;
    spell.hitFrame = 12;
    if (spell.system) character21_bats::DrawLinesFrame(spell, f, which == RiseSpell::Spell429);
    return spell.FrameResult(f);
}

} // namespace character21
