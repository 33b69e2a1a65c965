// Spell 433: a flattened yin-yang circle spins under the target, a crescent moon and a glow light up above it,
// orbs, fog and lines of light converge on a point above it, and small circles shoot up from below the screen
// leaving chain-shaped afterimages. The gathering light is character 20's (its orbiters, fog and rays).
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character21 {

namespace character21_orbs {

// Half-open ranges of the shared particle pool. They must stay apart, since each kind of record
// gives the same field numbers its own meaning.
constexpr int kFogFirst = 1, kFogEnd = 200;
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kLineFirst = 300, kLineEnd = 500;
constexpr int kCircleFirst = 500, kCircleEnd = 600;
constexpr int kEvenFirst = 600, kOddFirst = 800, kChainEnd = 1000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/YinyangCircle01_RE.png"}, {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Ball01_RE.png"},          {3, "Content/img1/Spell/Fog01_PI.png"},
    {4, "Content/img1/Spell/CLine01_RE.png"},         {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_PI.png"},        {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Moon01_RE.png"},         {30, "Content/img1/Spell/Chain01_RE.png"},
    {31, "Content/img1/Spell/Chain02_RE.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/buff006.mp3"}, {1, "Content/se1/Spell/fire001.ogg"}, {13, "Content/se1/Spell/ss001_1.ogg"}};

// Rising circle: 3 speed, 4 direction (1/100 degree), 5 alpha. Chain: 3 scale, 4 angle, 5 alpha, 6 alpha step,
// 7 image slot.
constexpr int kSpeed = 3, kDirection = 4, kAlpha = 5;
constexpr int kChainScale = 3, kChainAngle = 4, kChainAlpha = 5, kChainStep = 6, kChainImage = 7;

// A blend that rises by `rise` a frame below frame 10 and then falls from `top` by `fall` a frame.
int64_t RiseFall(int f, int rise, int top, int fall) {
    // The second branch starts at top - 10 * fall, which should lie near the end of the rise to
    // avoid a jump. With 25, 315, 6 the values are 225 at frame 9 and 255 at frame 10; with 12,
    // 180, 6 they are 108 and 120, reaching 0 at frame 30.
    return f < 10 ? int64_t{rise} * f : top - int64_t{fall} * f;
}

void SpawnCircle(CSpell& spell) {
    SpellInt* r = spell.SpawnRecord(kCircleFirst, kCircleEnd);
    if (!r) return;
    // The target is given in whole pixels and records hold hundredths, hence the factor 100.
    r[PARTICLE_X] = 100 * int64_t{spell.TargetX() + SpellRandSigned(160)};
    r[PARTICLE_Y] = 135000;
    // One random number sets both speed and alpha, so faster circles are also larger and leave
    // larger chains.
    const int speed = 8000 + SpellRand(8000);
    r[kSpeed] = speed;
    // Y grows downwards, so -9000 points straight up, and the random part tilts the path by up to
    // 16 degrees to either side.
    r[kDirection] = SpellRandSigned(1600) - 9000;
    // Gives 1600 to 3200, far above full opacity. It doesn't change later, because UpdateCircles
    // also uses it as the chain's scale, 1.6 to 3.2.
    r[kAlpha] = speed / 5;
}

// Circles go first and links second, so a link left in this frame is drawn at once, at the place
// where its circle was just seen.
void UpdateCircles(CSpell& spell) {
    spell.ForEachLive(kCircleFirst, kCircleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[kDirection]);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        // Speed stays constant, so it can double as the size: 8000 gives 0.16 and 16000 gives
        // 0.32.
        DrawRotatedAt(spell, r, static_cast<double>(r[kSpeed]) / 50000, a, 0);
        const bool even = r[PARTICLE_AGE] % 2 == 0;
        if (SpellInt* c = spell.SpawnRecord(even ? kEvenFirst : kOddFirst, even ? kOddFirst : kChainEnd)) {
            c[PARTICLE_X] = r[PARTICLE_X];
            c[PARTICLE_Y] = r[PARTICLE_Y];
            c[kChainScale] = r[kAlpha];
            c[kChainAngle] = r[kDirection];
            c[kChainAlpha] = 255;
            c[kChainStep] = -10;
            c[kChainImage] = even ? 30 : 31;
        }
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kSpeed], a);
        r[PARTICLE_Y] += PolarY(r[kSpeed], a);
        // Even the slowest circle covers about 2400 pixels in 30 frames, more than enough to cross
        // the screen from below.
        if (r[PARTICLE_AGE] >= 30) r[PARTICLE_AGE] = 0;
    });
    spell.ForEachLive(kEvenFirst, kChainEnd, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        const double scale = static_cast<double>(c[kChainScale]);
        const double a = Hundredths(c[kChainAngle]);
        // Glow and chain are drawn link by link, the glow first, so the chain picture stays
        // readable on top of its own light.
        SpellBlend(plat::kBlendAdd, c[kChainAlpha]);
        DrawRotatedXYAt(spell, c, scale / 2000, scale / 4000, a, 10);
        SpellBlend(plat::kBlendAlpha, c[kChainAlpha]);
        DrawRotatedAt(spell, c, scale / 1000, a, c[kChainImage]);
        c[PARTICLE_AGE] += 1;
        c[kChainAlpha] += c[kChainStep];
        // From 255 in steps of 10 a link reaches 5 after 25 updates and is freed on the 26th.
        if (c[kChainAlpha] < 0) c[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void DrawFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 44, 210);
    if (f == 1) {
        // Has to come before the first use of an image slot below, so the animation must start at
        // frame 1.
        LoadSpellFiles(spell, kImages, kSounds, kFullPaths, kFullPaths);
        spell.PlaySound(0);
        spell.PlaySound(1);
    }
    if (f >= 1 && f <= 24 && f % 4 == 0) spell.PlaySound(13);
    const int tx = spell.TargetX(), ty = spell.TargetY();
    SpellBlend(plat::kBlendAdd, RiseFall(f, 12, 180, 6));
    sys.DrawRotatedImage(tx, ty - 100, 6.0, 0, spell.Image(1), 1, 0, 1);
    // The screen blend encloses the circle alone; without the matching end call the glow and moon
    // after it would be drawn inside it too.
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, RiseFall(f, 30, 400, 10));
    const double s = 1.5 + 0.01 * f;
    // A third of the width as height makes the circle look as if it lay on the ground. It turns
    // 1200 degrees, three and a third turns, over 40 frames and slows down towards the end.
    sys.DrawTransformedImage(tx, ty + 60, s, s / 3, Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f)),
                             spell.Image(0));
    sys.EndScreenBlend();
    SpellBlend(plat::kBlendAdd, RiseFall(f, 25, 315, 6));
    sys.DrawRotatedImage(tx, ty - 100, 4.0, 0, spell.Image(1), 1, 0, 1);
    // Starts to fall from 255 at frame 10 and is used up by frame 36, before the wider glow above,
    // which still has 51 at frame 44.
    SpellBlend(plat::kBlendAdd, RiseFall(f, 25, 355, 10));
    sys.DrawRotatedImage(tx, ty - 100, 0.4 + 0.004 * f, 0, spell.Image(20), 1, 0, 1);
    if (f >= 1 && f <= 23) gatheringorbs::SpawnOrb(spell, kOrbFirst, kOrbEnd, tx, ty - 100, 24000);
    gatheringorbs::UpdateOrbs(spell, kOrbFirst, kOrbEnd, kGlowFirst, kGlowEnd);
    // Three puffs on each of 23 frames make 69, well within the 199 records of the fog range.
    if (f >= 1 && f <= 23)
        for (int i = 0; i < 3; ++i)
            gatheringorbs::SpawnFog(spell, kFogFirst, kFogEnd, tx + 80, ty - 20, gatheringorbs::kFogPuffRanges);
    gatheringorbs::UpdateFog(spell, kFogFirst, kFogEnd);
    // Lines stop four frames before the orbs and fog, after 6 * 19 = 114 of them, so the range of
    // 200 can hold the whole set.
    if (f >= 1 && f <= 19)
        for (int i = 0; i < 6; ++i)
            converginglines::SpawnRay(spell, kLineFirst, kLineEnd, tx, ty - 100, 4);
    converginglines::UpdateRays(spell, kLineFirst, kLineEnd);
    // Even frames from 2 to 14 send up seven circles, one at a time.
    if (f >= 2 && f <= 14 && f % 2 == 0) SpawnCircle(spell);
    UpdateCircles(spell);
    // Last of the particle updates, so glows put into this range earlier in the frame are handled
    // in the same frame.
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
    int shake = 0;
    if (f >= 1 && f <= 23) shake = 8;
    // Continues from 8 at frame 24 down to 1 at frame 31; afterwards the zero written below stops
    // the shaking.
    if (f >= 24 && f <= 31) shake = 32 - f;
    sys.shakeRequest = shake;
}

} // namespace character21_orbs

// The timing fields are set on every call, before FrameResult, and also when there is no system to
// draw with.
int AnimateGatheringOrbs(CSpell& spell, int f) {
    spell.endFrame = 44;
    spell.hitFrame = 12;
    if (spell.system) character21_orbs::DrawFrame(spell, f);
    return spell.FrameResult(f);
}

} // namespace character21
