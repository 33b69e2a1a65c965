// Spell 432, the knife storm at the centre of the screen: two gears turn against each other under glow discs and
// widening rings; sixteen knives spring out in pairs, spin one turn while they curve outwards, then shoot off in a
// straight line, stretching into thin lines and leaving chain-shaped afterimages; radial streaks flare round the
// centre and sparks burst out of it.
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "spells/effects/gathering/Implosion.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character21 {

namespace character21_knives {

// Record ranges are half-open and share the spell's one particle pool, so they must not overlap: a
// knife that landed among the streaks would have its fields read with other meanings.
constexpr int kKnifeFirst = 0, kKnifeEnd = 100;
constexpr int kStreakFirst = 100, kStreakEnd = 200;
constexpr int kEvenFirst = 200, kOddFirst = 500, kChainEnd = 800;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Positions are in hundredths of a pixel, so this is pixel (960, 540).
constexpr int kCentreX = 96000, kCentreY = 54000;
// Compared with a knife's own age, not the spell's frame, so each pair changes phase later than
// the pair before it.
constexpr int kSecondPhase = 30;

// The numbers are image slots that the drawing code uses directly. A streak stores slot 21 and
// gives its glows that slot plus one, so 21 and 22 have to stay neighbours even though they load
// the same picture.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},    {1, "Content/img1/Spell/Spark01_PU.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/Knife01C_RE.png"},
    {13, "Content/img1/Spell/Chain01_RE.png"},  {14, "Content/img1/Spell/Chain02_RE.png"},
    {15, "Content/img1/Spell/Blur01_PI.png"},   {20, "Content/img1/Spell/Ball01_WH.png"},
    {21, "Content/img1/Spell/Blur01_RE.png"},   {22, "Content/img1/Spell/Blur01_RE.png"},
    {23, "Content/img1/Spell/Spark01_PU.png"},  {24, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/Gear01_RE.png"},   {31, "Content/img1/Spell/Blur01_PU.png"},
    {32, "Content/img1/Spell/SRing01B_RE.png"}, {33, "Content/img1/Spell/SRing04_RE.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/curse008.mp3"},   {2, "Content/se1/Spell/charge002.mp3"},
    {11, "Content/se1/Spell/impact005.mp3"}, {12, "Content/se1/Spell/00026_2.ogg"},
    {13, "Content/se1/Spell/ss001_1.ogg"},
};

// Knife fields: 3 drawing angle, 4 width, 5 height (1/1000), 6..9 the first phase (direction, step, speed,
// percent), 10..15 the second (direction, step, speed, percent, width percent, height percent), 16 alpha.
constexpr int kAngle = 3, kWidth = 4, kHeight = 5, kDir1 = 6, kStep1 = 7, kSpeed1 = 8, kPercent1 = 9, kDir2 = 10,
              kStep2 = 11, kSpeed2 = 12, kPercent2 = 13, kWidthPercent = 14, kHeightPercent = 15, kAlpha = 16;
// Chain afterimage fields: 3 scale, 4 angle, 5 alpha, 6 alpha step, 7 image slot.
constexpr int kChainScale = 3, kChainAngle = 4, kChainAlpha = 5, kChainStep = 6, kChainImage = 7;
// Radial streak fields: 3 radius, 4 angle, 6 width, 7 width percent, 8 length, 9 length percent, 10 image slot.
constexpr int kRadius = 3, kRayAngle = 4, kRayWidth = 6, kRayWidthPercent = 7, kRayLength = 8, kRayLengthPercent = 9,
              kRayImage = 10;

// Drawing angle and both directions start out equal, but only the first-phase direction turns
// later. When the second phase begins, the knife therefore flies along its launch angle again,
// whatever curve it has flown.
void SpawnKnife(CSpell& spell, int i) {
    int j = -1;
    SpellInt* r = spell.SpawnRecord(kKnifeFirst, kKnifeEnd, SPELL_PARTICLE_INTS, &j);
    if (!r) return;
    // Hundredths of a degree: neighbouring records lie 12 degrees apart and the second knife of a
    // pair is turned half round. Record 3 with i = 1 gives 3600 + 18000 = 21600, or 216 degrees.
    const int angle = 1200 * j + 18000 * i;
    r[PARTICLE_X] = kCentreX;
    r[PARTICLE_Y] = kCentreY;
    r[kAngle] = angle;
    r[kWidth] = 800;
    r[kHeight] = 1200;
    r[kDir1] = angle;
    r[kStep1] = -800;
    r[kSpeed1] = 3200;
    // Speeds of 3200, 2880, 2592 and so on add up to less than 32000, so the curved path stays
    // under 320 pixels long.
    r[kPercent1] = 90;
    r[kDir2] = angle;
    r[kStep2] = 0;
    r[kSpeed2] = 12800;
    r[kPercent2] = 100;
    r[kWidthPercent] = 200;
    r[kHeightPercent] = 90;
    // Starts invisible; UpdateKnives raises it by 33 a frame, which passes 255 on the eighth.
    r[kAlpha] = 0;
}

// A knife's sparks, each drawn in the order of its fields: six along its second-phase direction (the first one
// large), and while it darts off five more sprayed backwards.
void KnifeSparks(CSpell& spell, const SpellInt* r) {
    // Widened to 64 bits so that adding the random offsets can't overflow; the direction is
    // brought back into int range by SaturateInt.
    const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], heading = r[kDir2], age = r[PARTICLE_AGE];
    // The sparks take the knife's alpha at this moment, so they are faint while the knife is still
    // fading in.
    const int alpha = r[kAlpha].Get();
    for (int i = 0; i < 6; ++i)
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = x + SpellRandSigned(1200),
                   .y = y + SpellRandSigned(1200),
                   .speed = 1000 + SpellRand(5000),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SaturateInt(heading + SpellRandSigned(1500)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = i == 0 ? 500 + SpellRand(5000) : 100 + SpellRand(1000),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = alpha,
                   .alphaStep = 0,
                   .image = 0});
    // Ages 30 to 33 are the first four of the straight flight, which makes 20 extra sparks for
    // each knife. Subtracting 18000 turns them round: a heading of 3600 sprays about -14400,
    // opposite to the flight.
    if (age < 30 || age > 33) return;
    for (int i = 0; i < 5; ++i)
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = x + SpellRandSigned(1200),
                   .y = y + SpellRandSigned(1200),
                   .speed = 1000 + SpellRand(6600),
                   .speedDivisor = 125 + SpellRand(10),
                   .direction = SaturateInt(heading + SpellRandSigned(1500) - 18000),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(2400),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = alpha,
                   .alphaStep = 0,
                   .image = 0});
}

// Each knife is drawn, sheds its sparks and chain link, and only then moves, so these appear where
// the knife was seen in this frame and not where it goes next.
void UpdateKnives(CSpell& spell) {
    spell.ForEachLive(kKnifeFirst, kKnifeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        double angle = static_cast<double>(r[kAngle]);
        // The turn runs from 0 to 36000 over 30 frames and is subtracted from the angle. At age 30
        // it would be one full turn, the same picture as none, so dropping the term there causes
        // no jump.
        if (age < kSecondPhase) angle -= CGameSystem::TweenReal(36000, 30, TWEEN_EASE_OUT, 3.0, static_cast<int>(age));
        const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
        // The knife is drawn twice at the same place: the alpha pass gives it a solid body and the
        // additive pass brightens it.
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        DrawRotatedXYAt(spell, r, w, h, Hundredths(angle), 10);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedXYAt(spell, r, w, h, Hundredths(angle), 10);
        if (age < 50) KnifeSparks(spell, r);
        if (age >= kSecondPhase) {
            // Parity picks both the half of the chain range and the picture, so the links along a
            // path alternate between slots 13 and 14.
            const bool even = age % 2 == 0;
            if (SpellInt* c = spell.SpawnRecord(even ? kEvenFirst : kOddFirst, even ? kOddFirst : kChainEnd)) {
                c[PARTICLE_X] = r[PARTICLE_X];
                c[PARTICLE_Y] = r[PARTICLE_Y];
                c[kChainScale] = 2100;
                c[kChainAngle] = r[kAngle];
                // By the second phase the knife's alpha is far above 300, so links start at 300.
                // Losing 10 a frame, they reach 0 after 30 updates and are freed on the 31st.
                c[kChainAlpha] = CGameSystem::Min(r[kAlpha].Get(), 300);
                c[kChainStep] = -10;
                c[kChainImage] = even ? 13 : 14;
            }
        }
        // Age goes up before the phase is chosen, so a knife just drawn at age 29 already makes
        // its first straight move in this call.
        r[PARTICLE_AGE] += 1;
        const bool second = r[PARTICLE_AGE] >= kSecondPhase;
        const double a = Hundredths(second ? r[kDir2] : r[kDir1]);
        const int64_t speed = second ? r[kSpeed2] : r[kSpeed1];
        r[PARTICLE_X] += PolarX(speed, a);
        r[PARTICLE_Y] += PolarY(speed, a);
        if (second) {
            // From here the width doubles every frame: it saturates at the int range, a line across the screen.
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            // Height loses a tenth and then 5 more: 1200 becomes 1080 - 5 = 1075, then about 962.
            // It falls under 10 after roughly 29 frames.
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100);
            r[kHeight] -= 5;
        }
        // Age 0 marks a record as free. Height is what ends a knife, and as it shrinks only in the
        // second phase, no knife ends before its dash.
        if (r[kHeight] < 10) r[PARTICLE_AGE] = 0;
        if (!second) {
            // Turned after the move, so the first step follows the launch angle exactly and each
            // later one bends 8 degrees further.
            r[kDir1] += r[kStep1];
            r[kSpeed1] = ScaleDiv(r[kSpeed1], r[kPercent1], 100);
        } else {
            // With a step of 0 and 100 percent these keep the dash straight and at 128 pixels a
            // frame; other values in SpawnKnife would bend or slow it.
            r[kDir2] += r[kStep2];
            r[kSpeed2] = ScaleDiv(r[kSpeed2], r[kPercent2], 100);
        }
        r[kAlpha] += 33;
    });
}

// Two passes, so that the glows lie over the whole set of chain pictures and no link covers a
// neighbour's glow. Fading belongs to the first pass alone; doing it in both would halve a link's
// life.
void UpdateChains(CSpell& spell) {
    spell.ForEachLive(kEvenFirst, kChainEnd, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        SpellBlend(plat::kBlendAlpha, c[kChainAlpha]);
        DrawRotatedAt(spell, c, static_cast<double>(c[kChainScale]) / 1000, Hundredths(c[kChainAngle]), c[kChainImage]);
        c[PARTICLE_AGE] += 1;
        c[kChainAlpha] += c[kChainStep];
        if (c[kChainAlpha] < 0) c[PARTICLE_AGE] = 0;
    });
    // Links freed just above are skipped here, and the rest glow with the lowered alpha: a new
    // link is drawn at 300 and its glow at 290.
    spell.ForEachLive(kEvenFirst, kChainEnd, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        SpellBlend(plat::kBlendAdd, c[kChainAlpha]);
        const double scale = static_cast<double>(c[kChainScale]);
        // A scale of 2100 draws the chain at 2.1 and the glow at 1.05 by 0.525, half and a quarter
        // of it.
        DrawRotatedXYAt(spell, c, scale / 2000, scale / 4000, Hundredths(c[kChainAngle]), 15);
    });
}

// The streak keeps the centre as its position and stores radius and angle separately;
// UpdateRadialStreaks works out the visible point from them in each frame.
void SpawnRadialStreak(CSpell& spell) {
    SpellInt* r = spell.SpawnRecord(kStreakFirst, kStreakEnd);
    if (!r) return;
    r[PARTICLE_X] = kCentreX;
    r[PARTICLE_Y] = kCentreY;
    // Between 200 and 600 pixels from the centre.
    r[kRadius] = 20000 + SpellRand(40000);
    r[kRayAngle] = SpellRand(35999);
    r[kRayWidth] = 800 + SpellRand(1200);
    // Only the width shrinks, the length percent being 100, so a streak thins out at full length.
    r[kRayWidthPercent] = 72;
    r[kRayLength] = 24000;
    r[kRayLengthPercent] = 100;
    r[kRayImage] = 21;
}

void UpdateRadialStreaks(CSpell& spell) {
    spell.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[kRayAngle]);
        // Radius and angle don't change after spawning, so a streak stays in place while it fades;
        // this point also serves its glows.
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a), py = r[PARTICLE_Y] + PolarY(r[kRadius], a);
        const double width = static_cast<double>(r[kRayWidth]), length = static_cast<double>(r[kRayLength]) / 1000;
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotatedXY(spell, SpellPixels(px), SpellPixels(py), width / 500, length, a, r[kRayImage]);
        // A second picture at half the width makes a narrow core: width 1000 gives 2.0 outside and
        // 1.0 inside.
        DrawRotatedXY(spell, SpellPixels(px), SpellPixels(py), width / 1000, length, a, 20);
        r[PARTICLE_AGE] += 1;
        r[kRayWidth] = ScaleDiv(r[kRayWidth], r[kRayWidthPercent], 100);
        // Width 1000 goes to 718, then 514, and drops under 10 after about 13 frames, which frees
        // the record.
        r[kRayWidth] -= 2;
        r[kRayLength] = ScaleDiv(r[kRayLength], r[kRayLengthPercent], 100);
        if (r[kRayWidth] < 10) r[PARTICLE_AGE] = 0;
        // Read after shrinking, so spread, speed and size of the glows fade with the streak. A
        // live streak enters with at least 10, so even on its last frame w is about 5 and the
        // random bounds stay positive. The glows move at right angles to the ray, to either side
        // because their speed is signed.
        const int64_t w = r[kRayWidth];
        for (int i = 0; i < 12; ++i)
            SpawnGlow(spell, kGlowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(12 * w),
                       .y = py + SpellRandSigned(12 * w),
                       .speed = SpellRandSigned(100 * w),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SaturateInt(r[kRayAngle] + 9000),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(5 * w + 100),
                       .scaleDivisor = 116 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = SaturateInt(r[kRayImage] + 1)});
    });
}

// Drawing order is layering: gears and discs lie lowest, then rings, glows, knives, chains and
// streaks, with the flash on top.
void DrawFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 80, 220);
    // Pictures and sounds are loaded on frame 1 alone, before the first draw that needs them, so
    // an animation has to begin there.
    if (f == 1) {
        LoadSpellFiles(spell, kImages, kSounds, kFullPaths, kFullPaths);
        spell.PlaySound(1);
        spell.PlaySound(2);
    }
    if (f == 30) {
        spell.PlaySound(11);
        spell.PlaySound(12);
    }
    // The first multiple of 4 in the range is 32, so the sound plays nine times, from frame 32 to
    // 64.
    if (f >= 30 && f <= 64 && f % 4 == 0) spell.PlaySound(13);
    // Rises to 225 at frame 9, jumps to 500, stays above 255 up to frame 34 and reaches 0 at frame
    // 60.
    SpellBlend(plat::kBlendAdd, f < 10 ? 25 * int64_t{f} : 600 - 10 * int64_t{f});
    const double turn = Degrees(12.0 * f);
    // This gear grows from nothing to 1.4 at frame 20, while the other shrinks from about 4.2 to
    // 1.0 by then, so they close in on each other from both sides.
    DrawRotated(spell, SpellPixels(kCentreX), SpellPixels(kCentreY),
                0.01 * f + CGameSystem::TweenReal(1.2, 20, TWEEN_EASE_OUT, 2.0, f), turn, 30);
    DrawRotated(spell, SpellPixels(kCentreX), SpellPixels(kCentreY),
                4.2 - 0.01 * f - CGameSystem::TweenReal(3.0, 12, TWEEN_EASE_OUT, 2.0, f), -turn, 30);
    for (double base : {1.5, 0.75, 0.33})
        DrawRotated(spell, SpellPixels(kCentreX), SpellPixels(kCentreY), base + 0.01 * f, 0, 31);
    if (f >= 20) {
        // The rings climb to 135 by frame 29 and leap to 300 at frame 30, together with the impact
        // sounds, then fade to 0 at frame 45.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 15 * (f - 20) : 900 - 20 * int64_t{f});
        const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 20);
        // Slot 32 is listed twice on purpose of brightness: additive drawing sums the two copies.
        for (int image : {32, 32, 33})
            DrawRotated(spell, SpellPixels(kCentreX), SpellPixels(kCentreY), scale, 0, image);
    }
    // Runs before the knives and streaks, so the sparks those add in this frame are first handled
    // in the next.
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 30, 30);
    // Frames 3, 6 and so on to 24 are eight spawns of two, which gives the sixteen knives.
    if (f >= 3 && f <= 24 && f % 3 == 0)
        for (int i = 0; i < 2; ++i)
            SpawnKnife(spell, i);
    UpdateKnives(spell);
    // After UpdateKnives, so a new link is drawn in the frame in which it is left behind.
    UpdateChains(spell);
    if (f >= 36 && f <= 56 && f % 4 == 0)
        for (int i = 0; i < 2; ++i)
            SpawnRadialStreak(spell);
    UpdateRadialStreaks(spell);
    if (f >= 30 && f <= 53) implosion::SprayGlows(spell, kCentreX, kCentreY, 4);
    SpellBlend(plat::kBlendNone, 255);
    // Falls from 120 at frame 31 to 12 at frame 40, so the flash runs out without a visible cut.
    if (f >= 31 && f <= 40) WhiteFlash(spell, 492 - 12 * f);
    int shake = 0;
    if (f >= 30 && f <= 59) shake = 24;
    // Takes over at 24, the value held until frame 59, and steps down to 2 at frame 71. The
    // request is written in every frame, zero included, so that the shaking ends.
    if (f >= 60 && f <= 71) shake = 2 * (72 - f);
    sys.shakeRequest = shake;
    spell.HitStop(f, 32, 36, 50);
}

} // namespace character21_knives

// Without a system nothing is drawn, but the end and hit frames are still set and the result still
// follows f, so the spell's timing goes on.
int AnimateKnifeStorm(CSpell& spell, int f) {
    spell.endFrame = 80;
    spell.hitFrame = 32;
    if (spell.system) character21_knives::DrawFrame(spell, f);
    return spell.FrameResult(f);
}

} // namespace character21
