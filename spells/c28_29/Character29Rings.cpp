// 582: the skull orb sinking onto the target while eight small rings flare around it, each sending three slashes
// and a burst; at the impact a large ring on the target's centre and a fountain of glows from below. 585: the same
// orb over a turning circle while eleven spears close in on the target from all round, with blood and bursts.
#include "spells/c28_29/Character29.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character29 {

namespace character29rings {

// The impact comes at frame 44 and the spell runs to frame 74. Most windows in AnimateRingStrike
// are plain numbers, so changing kHit moves the large ring and the fading of the skull orb, but
// not the flashes, the shake or the fountain of glows.
constexpr int kHit = 44, kEnd = 74;
// The kinds of particle share the spell's record slots, and the end of a range may be the first
// slot of the next. The ranges must stay disjoint, or one record would be advanced by two update
// loops that read its fields differently.
constexpr int kRingFirst = 100, kRingEnd = 200;
constexpr int kSlashFirst = 200, kSlashEnd = 300;
constexpr int kTrailFirst = 300, kTrailEnd = 1000;
constexpr int kSkullFirst = 1000, kSkullEnd = 1100;
constexpr int kWispFirst = 1100, kWispEnd = 1300;
constexpr int kStreakFirst = 1300, kStreakEnd = 1500;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// A field index, set to 1 once the orb's alpha step has been turned round.
constexpr int kFading = 11;   // of the skull orb
constexpr int kRingAngle = 3; // 1/100 degree
// A length in 1/100 px that sets the reach of the slashes and the strength of the burst. The
// ring's own pictures are drawn at fixed scales and do not follow it.
constexpr int kRingSize = 4;

// The number is the id that the draw calls pass. Several ids load the same picture, so the look of
// one effect can be changed without touching the others.
constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_PH.png"},   {2, "Content/img1/Spell/Blur01_PU.png"},
    {3, "Content/img1/Spell/SRing01B_PH.png"}, {4, "Content/img1/Spell/CLine01_PH.png"},
    {10, "Content/img1/Spell/CLine02_PH.png"}, {11, "Content/img1/Spell/CLine02_PU.png"},
    {12, "Content/img1/Spell/Blur01_PH.png"},  {30, "Content/img1/Spell/Skull02_DA.png"},
    {31, "Content/img1/Spell/Blur01_PU.png"},  {40, "Content/img1/Spell/Blur01_PU.png"},
    {41, "Content/img1/Spell/Spark01_PI.png"}, {42, "Content/img1/Spell/Spark02_WH.png"},
};

// Handed to UpdateBeams as the callback for the slashes. It scatters glows round the beam, four
// times as widely up and down as sideways, and sends them roughly along the beam's direction.
void SlashSparks(CSpell& s, const SpellInt* r, int64_t age) {
    // Thins out with age: 10 glows at age 0, 8 at age 5, 1 at age 19. From age 20 the count is 0
    // or less and the loop does nothing.
    const int64_t count = 10 - age / 2;
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, kGlowFirst, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(1000),
                   .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                   .speed = SpellRand(3200) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SaturateInt(r[beam::kDirection] + SpellRand(1000)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(480) + 160,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
}

void SpawnRing(CSpell& s, int64_t x, int64_t y, int angle, int size) {
    SpellInt* r = s.SpawnRecord(kRingFirst, kRingEnd);
    // With the range full the ring is dropped, and with it the slashes and burst it would have
    // spawned later.
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kRingAngle] = angle;
    r[kRingSize] = size;
}

// Starts three parallel beams behind the ring, all flying along its angle. They begin 15 * size
// back, which is three steps at the starting speed of 5 * size.
void SpawnSlashes(CSpell& s, const SpellInt* ring) {
    const int64_t size = ring[kRingSize];
    const double side = Hundredths(ring[kRingAngle] + 9000);
    const double back = Hundredths(ring[kRingAngle] + 18000);
    for (int j = 0; j < 3; ++j) {
        // Gives -size, 0 and +size across the line of flight, so the middle slash goes through the
        // ring's centre. For size 7000 the beams lie 70 px apart.
        const int64_t offset = j * size - size;
        SpawnBeam(s, kSlashFirst, kSlashEnd,
                  {.x = ring[PARTICLE_X] + PolarX(offset, side) + PolarX(15 * size, back),
                   .y = ring[PARTICLE_Y] + PolarY(offset, side) + PolarY(15 * size, back),
                   .speed = 5 * size,
                   .direction = ring[kRingAngle],
                   .width = size / 10 * 12,
                   .height = size / 2});
    }
}

// Runs a ring by its age alone: a flare at 2 to 9, then a slow fade. It spawns slashes, a burst
// and sparks into other ranges, so it has to run before those are updated for them to move on the
// same frame.
void Rings(CSpell& s) {
    s.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        ++r[PARTICLE_AGE];
        const int64_t a = r[PARTICLE_AGE];
        const int64_t size = r[kRingSize];
        if (a >= 2 && a <= 9) {
            SpellBlend(plat::kBlendAdd, 50 * a);
            DrawRotatedAt(s, r, 1.0, 0, 1);
            DrawRotatedAt(s, r, 0.5, 0, 1);
            // The outer ring closes in fast: scale 6.4 at brightness 600 on age 2, then scale 1.0
            // at age 5, where the brightness reaches 0.
            SpellBlend(plat::kBlendAdd, 1000 - 200 * a);
            DrawRotatedAt(s, r, 10 - 1.8 * static_cast<double>(a), 0, 3);
        } else if (a >= 10) {
            // Starts at 300 on age 10 and reaches 0 at age 25. The age is not reset here, so a
            // ring keeps its slot after it has faded.
            SpellBlend(plat::kBlendAdd, 300 - 20 * (a - 10));
            DrawRotatedAt(s, r, 3 + 0.1 * static_cast<double>(a - 10), 0, 2);
            DrawRotatedAt(s, r, 0.5, 0, 1);
        }
        // The blend mode outlives the draw call, so it is put back before anything else is drawn.
        SpellBlend(plat::kBlendNone, 255);
        if (a == 2) SpawnSlashes(s, r);
        // The test for one exact age makes the burst happen once per ring. Its values are
        // fractions of size: 4000 gives 121, 16, 800, 15, 10, 6 and 4, while the impact ring's
        // 7000 gives 212, 28, 1400, 26, 17, 10 and 7.
        if (a == 5)
            s.SpawnBurst(kBurstFirst, kBurstEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), SaturateInt(size / 33),
                         SaturateInt(size / 250), SaturateInt(size / 5), SaturateInt(size / 266),
                         SaturateInt(size / 400), SaturateInt(size / 666), SaturateInt(size / 1000), 420, -30, 560, -30,
                         10);
        // Six ages with eight sparks apiece, so 48 sparks for a ring if the glow range has room.
        if (a >= 4 && a <= 9)
            for (int i = 0; i < 8; ++i)
                glowlooks::SpawnBlastSpark(s, kGlowFirst, kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], 40);
    });
}

// The skull orbs of 582 and 585: from the impact they fade half again as fast as they came (and in 582 the skull
// layer doubles); they shed glows and wisps.
struct SkullRanges {
    // There is no end for the glows because both spells let them run up to the same kGlowEnd.
    int first, end, glowFirst, wispFirst, wispEnd;
    bool doubles;
};
// Draws the orb as it stands, then turns its fade round if the impact has come, then advances it.
// In this order the new alpha step already counts on the impact frame.
void Skulls(CSpell& s, int frame, int hit, const SkullRanges& g) {
    s.ForEachLive(g.first, g.end, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
        const double size = static_cast<double>(o[sinkingorb::kSize]);
        const int64_t b = o[sinkingorb::kAlpha];
        SpellBlend(plat::kBlendAlpha, 2 * b);
        DrawRotatedAt(s, o, size / 250, 0, 31);
        SpellBlend(plat::kBlendAdd, b);
        DrawRotatedAt(s, o, size / 500, 0, 31);
        // The skull is held back by 160, so it shows later than the two blurs while the orb
        // brightens and is gone sooner while it fades.
        SpellBlend(plat::kBlendAdd, b - 160);
        DrawRotatedAt(s, o, g.doubles && frame >= hit ? size / 500 : size / 1000, 0, 30);
        // The flag lets this happen once. Without it the step would change sign and grow by half
        // on each frame after the impact.
        if (frame >= hit && o[kFading] == 0) {
            o[kFading] = 1;
            // Multiplies before dividing, so odd steps round toward zero: a step of 10 becomes
            // -15, a step of 5 becomes -7.
            o[sinkingorb::kAlphaStep] = -(o[sinkingorb::kAlphaStep] * 3 / 2);
        }
        sinkingorb::AdvanceOrb(o);
        const int64_t a = o[PARTICLE_AGE];
        if (a < 20) SkullGlows(s, o, g.glowFirst, kGlowEnd);
        if (a < 36) SkullWisps(s, o, g.wispFirst, g.wispEnd, 4, WispDraws::StepLast);
    });
}

namespace spear {
// These names hide the ones of the same name outside the namespace. Code outside it has to write
// spear:: in front, or it would silently use the slots of the ring spell.
constexpr int kSkullFirst = 0, kSkullEnd = 100;
constexpr int kWispFirst = 100, kWispEnd = 300;
constexpr int kStreakFirst = 300, kStreakEnd = 500;
constexpr int kFirst = 500, kEnd = 600;
constexpr int kTrailFirst = 600, kTrailEnd = 1000;
constexpr int kBloodFirst = 1000, kBloodEnd = 1200;
constexpr int kBurstFirst = 2000, kBurstEnd = 6000;
// Glows run from here up to 10000. Update spawns with that number written out while
// AnimateSpearStrike updates up to kGlowEnd, so the two must stay equal.
constexpr int kGlowFirst = 6000;
// Goes to BeginFrame only. The skull orb of this spell starts to fade at frame 44, which is given
// separately.
constexpr int kHit = 40;
// Fields of a spear (1/100 px and 1/100 degree).
constexpr int kAngle = 1;
// A fixed point 300 px beyond the target along the spear's flight. Both ends of the spear are
// measured back from it, so shrinking the distance moves the spear through the target.
constexpr int kAnchorX = 3, kAnchorY = 4;
// From the anchor back to the spear's near end. It equals kArrival when that end is exactly at the
// target.
constexpr int kDistance = 5;
constexpr int kShrink = 6;
// A scale for the body picture, where 1000 means its natural width: 40000 stretches a picture 100
// px wide to 4000 px.
constexpr int kLength = 7;
constexpr int kHalfAngle = 8;
constexpr int kTargetX = 9, kTargetY = 10;
constexpr int kBodyAlpha = 11, kBodyStep = 12;
constexpr int kGlowAlpha = 13;
// Has to equal the distance from anchor to target set in Spawn, or the spear would count as
// arrived too early or too late.
constexpr int kArrival = 14;
constexpr int kSinceArrival = 15;
constexpr int kHead = 17;
// Fields of an afterimage: the four corners, then alpha and its step.
constexpr int kCorners = 1, kTrailAlpha = 9, kTrailStep = 10;

// Picture 0 is the stretched body. Update measures its width to place the far end, so a picture of
// another width changes the length of the spears.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/CLine01_RE.png"},   {1, "Content/img1/Spell/Spear01_DA.png"},
    {4, "Content/img1/Spell/Blur01_PU.png"},    {10, "Content/img1/Spell/CLine02_RE.png"},
    {11, "Content/img1/Spell/CLine02_RE.png"},  {20, "Content/img1/Spell/SRing01_PU.png"},
    {21, "Content/img1/Spell/SRing01B_PU.png"}, {30, "Content/img1/Spell/Skull02_DA.png"},
    {31, "Content/img1/Spell/Blur01_PU.png"},   {32, "Content/img1/Spell/MagicCircle03_PU.png"},
    {40, "Content/img1/Spell/Blur01_PU.png"},   {41, "Content/img1/Spell/Spark01_RE.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"},  {50, "Content/img1/Spell/Blood01_RE.png"},
};

// Sets up one spear, aimed at a point scattered round the target's centre. The point is stored, so
// the spear keeps its own mark through its whole flight.
void Spawn(CSpell& s, int frame) {
    SpellInt* r = s.SpawnRecord(kFirst, kEnd);
    if (!r) return;
    // 18 degrees per frame. With one spear on each even frame from 16 to 36 the bearings are 36
    // degrees apart, and the eleventh (648 degrees) comes in on the same line as the first (288).
    // The angle is left unwrapped.
    const int64_t a = 1800 * int64_t{frame};
    const int64_t tx = (int64_t{s.TargetCenterX()} + SpellRandSigned(80)) * 100;
    const int64_t ty = (int64_t{s.TargetCenterY()} + SpellRandSigned(80)) * 100;
    r[kAngle] = a;
    r[kTargetX] = tx;
    r[kTargetY] = ty;
    // The same 30000 appears in kArrival below, and the two have to change together.
    r[kAnchorX] = tx + PolarX(30000, Hundredths(a));
    r[kAnchorY] = ty + PolarY(30000, Hundredths(a));
    // Ten times the arrival distance, so the near end starts 2700 px short of the target.
    r[kDistance] = 300000;
    r[kShrink] = 66;
    r[kLength] = 40000;
    r[kHalfAngle] = 800;
    r[kBodyAlpha] = 800;
    r[kBodyStep] = -40;
    r[kGlowAlpha] = 400;
    r[kArrival] = 30000;
    r[kSinceArrival] = 0;
    // The head starts 100 px before the target and moves on 30 px before its first drawing, so it
    // appears 70 px short and has passed the target by the fourth.
    r[kHead] = -10000;
}

// Takes the corners in the order near left, far left, far right, near right, as x and y pairs in
// 1/100 px. Another order would twist or mirror the picture.
void Quad(CSpell& s, const int64_t (&c)[8]) {
    s.system->DrawQuadImage(SpellPixels(c[0]), SpellPixels(c[1]), SpellPixels(c[2]), SpellPixels(c[3]),
                            SpellPixels(c[4]), SpellPixels(c[5]), SpellPixels(c[6]), SpellPixels(c[7]), s.Image(0), 1,
                            1);
}

// For a spear the drawing comes first, then the motion, then the spawning of afterimages, glows
// and the burst. The afterimages follow in a loop of their own, so one left behind on this frame
// is drawn on this frame too.
void Update(CSpell& s) {
    // Without a picture the width stays 0, so near and far ends fall together and the body has no
    // length, while the timing and the particles go on as usual.
    int width = 0, height = 0;
    if (s.Image(0) != 0) plat::GetImageSize(s.Image(0), &width, &height);
    s.ForEachLive(kFirst, kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t a = r[kAngle], d = r[kDistance];
        const int64_t tx = r[kTargetX], ty = r[kTargetY];
        // 64-bit: wide images would overflow the far distance in the first frames.
        const int64_t far = AddSaturate64(d, MulMulDivSaturate64(width, 100, r[kLength], 1000));
        // The two long sides spread 8 degrees to either side of the line back from the anchor. The
        // body therefore narrows as it nears: about 835 px across its near end at the start, about
        // 83 px at the target.
        const double left = Hundredths(a + 18000 - r[kHalfAngle]), right = Hundredths(a + 18000 + r[kHalfAngle]);
        const int64_t ax = r[kAnchorX], ay = r[kAnchorY];
        const int64_t corners[8] = {ax + PolarX(d, left),   ay + PolarY(d, left),    ax + PolarX(far, left),
                                    ay + PolarY(far, left), ax + PolarX(far, right), ay + PolarY(far, right),
                                    ax + PolarX(d, right),  ay + PolarY(d, right)};
        // Taken from the distance before this frame's step, while now below is taken after it. On
        // the frame of crossing, the arrival counter already starts, but the flare and the head
        // wait for the next frame.
        const bool arrived = d < r[kArrival];
        const int64_t age = r[PARTICLE_AGE];
        // Two rings close on the target as the spear flies in, from scale 8.8 at brightness 300 on
        // age 0 to scale 0.7 at brightness 30 on age 9.
        SpellBlend(plat::kBlendAdd, 300 - 30 * age);
        if (age < 12)
            for (int image : {21, 20})
                s.system->DrawRotatedImage(SpellPixels(tx), SpellPixels(ty), 8.8 - 0.9 * static_cast<double>(age),
                                           Hundredths(a - 9000), s.Image(image), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[kGlowAlpha]);
        if (arrived) {
            s.system->DrawRotatedImageXY(SpellPixels(tx), SpellPixels(ty), 1.5, 1.5, 0, s.Image(4), 1);
            s.system->DrawRotatedImageXY(SpellPixels(tx), SpellPixels(ty), 0.33, 0.33, 0, s.Image(4), 1);
        }
        // The body is laid down twice, first as added light and then darkened over it. The draw
        // brightness is global state, so without the return to 255 everything drawn afterwards
        // would be dim.
        SpellBlend(plat::kBlendAdd, r[kBodyAlpha]);
        Quad(s, corners);
        SpellBlend(plat::kBlendAlpha, r[kBodyAlpha]);
        plat::SetDrawBright(100, 100, 100);
        Quad(s, corners);
        plat::SetDrawBright(255, 255, 255);
        if (arrived) {
            r[kHead] += 3000;
            // The counter is 1 at the first drawing, so the head starts at 380 and is gone when
            // the counter reaches 20.
            SpellBlend(plat::kBlendAdd, 400 - 20 * r[kSinceArrival]);
            s.system->DrawRotatedImage(SpellPixels(tx + PolarX(r[kHead], Hundredths(a))),
                                       SpellPixels(ty + PolarY(r[kHead], Hundredths(a))), 1.5, Hundredths(a),
                                       s.Image(1), 1, 0, 1);
        }
        ++r[PARTICLE_AGE];
        // Keeps 66 % a frame: 300000, 198000, 130680 and so on, to about 24800 after six steps.
        // That is the first value below 30000, so a spear arrives on its sixth update.
        r[kDistance] = ScaleDiv(r[kDistance], r[kShrink], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kShrink], 100);
        r[kBodyAlpha] += r[kBodyStep];
        const bool now = r[kDistance] < r[kArrival];
        if (now) r[kGlowAlpha] -= 10;
        // Both alphas must be below 0. The body is there after 21 updates, but the glow falls by
        // 10 only from the arrival on and needs 41 updates from 400, so it decides when the slot
        // is freed by the age of 0.
        if (r[kBodyAlpha] < 0 && r[kGlowAlpha] < 0) r[PARTICLE_AGE] = 0;
        if (now) ++r[kSinceArrival];
        const int64_t nd = r[kDistance];
        // The length falls from 40000 to 100 or less on the fifteenth update, so a spear leaves
        // fourteen afterimages and then stops shedding glows from its tail.
        if (r[kLength] > 100) {
            // If the range is full, just the afterimage is skipped and the glows below still
            // appear.
            SpellInt* t = s.SpawnRecord(kTrailFirst, kTrailEnd);
            if (t) {
                // Copies the corners just drawn, from before the step, so the afterimage stays
                // where the spear was.
                for (int i = 0; i < 8; ++i)
                    t[kCorners + i] = corners[i];
                t[kTrailAlpha] = r[kBodyAlpha];
                // Fades half again as fast as the body, by 60 a frame instead of 40.
                t[kTrailStep] = r[kBodyStep] * 3 / 2;
            }
            // The middle of the far edge, so the glows stream from the tail. Their scatter and
            // speed follow the remaining distance and shrink together with the spear.
            const int64_t mx = (corners[2] + corners[4]) / 2, my = (corners[3] + corners[5]) / 2;
            for (int i = 0; i < 24; ++i)
                SpawnGlow(s, kGlowFirst, 10000,
                          {.x = mx + SpellRandSigned(nd / 2),
                           .y = my + SpellRandSigned(nd / 2),
                           .speed = ScaleDiv(nd / 2, SpellRand(90) + 10, 100),
                           .speedDivisor = SpellRand(10) + 110,
                           .direction = SaturateInt(a),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = ScaleDiv(nd / 5, SpellRand(100), 100) + 40,
                           .scaleDivisor = SpellRand(5) + 110,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 40});
        }
        const int64_t since = r[kSinceArrival];
        // The counter goes up by one on each update after the arrival, so it is 5 exactly once and
        // the burst comes four updates after the crossing.
        if (since == 5)
            s.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(tx), SaturateInt(ty), 160, 20, 1200, 12, 10, 6, 5, 420,
                         -30, 560, -30, 10);
        if (since >= 1 && since <= 4) {
            // Brings the angle into 0 to 35999, for negative values as well, since the spawn
            // angles go past a full turn.
            const int64_t turned = ((a % 36000) + 36000) % 36000;
            // The spray goes up and onward in the spear's horizontal direction: up and left (210
            // degrees) for spears flying left, else up and right (330). A spear from frame 26 has
            // 46800, which wraps to 10800 and gives 21000.
            const int heading = turned >= 9000 && turned <= 26999 ? 21000 : 33000;
            for (int i = 0; i < 16; ++i)
                SpawnGlow(s, kGlowFirst, 10000,
                          {.x = tx + SpellRandSigned(2000),
                           .y = ty + SpellRandSigned(2000),
                           .speed = ScaleDiv(nd / 2, SpellRand(90) + 10, 100),
                           .speedDivisor = SpellRand(15) + 115,
                           .direction = heading + SpellRandSigned(4500),
                           .directionStep = SpellRandSigned(200),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = 100 + SpellRand(2 * (r[kLength] / 3)),
                           .scaleDivisor = SpellRand(8) + 118,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 40});
        }
    });
    s.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* t) {
        SpellBlend(plat::kBlendAdd, t[kTrailAlpha]);
        int64_t c[8];
        // The corners are record fields, while Quad wants a plain array of eight numbers, hence
        // the copy.
        for (int i = 0; i < 8; ++i)
            c[i] = t[kCorners + i];
        Quad(s, c);
        ++t[PARTICLE_AGE];
        t[kTrailAlpha] += t[kTrailStep];
        if (t[kTrailAlpha] < 0) t[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace spear

} // namespace character29rings

// Called once per frame. Within a frame the spawns come before the update of their range, so new
// particles are drawn and moved at once; the glows are updated last because almost all the other
// effects feed them.
int AnimateRingStrike(CSpell& s, int frame) {
    using namespace character29rings;
    if (!BeginFrame(s, frame, kHit, kEnd, "Content/se1/Spell/00582.ogg", kImages, {}, SoundOrder::BeforeImages))
        return s.FrameResult(frame);
    FootGlow(s, frame, 31, kGlowHeights);
    if (frame == 8) SpawnSkullOrb(s, kSkullFirst, kSkullEnd);
    Skulls(s, frame, kHit,
           {.first = kSkullFirst,
            .end = kSkullEnd,
            .glowFirst = kGlowFirst,
            .wispFirst = kWispFirst,
            .wispEnd = kWispEnd,
            .doubles = true});
    UpdateMotes(s, kWispFirst, kWispEnd, 31);
    if (frame >= 10 && frame <= 50 && frame % 2 == 0) SpawnFootStreak(s, kStreakFirst, kStreakEnd, 320);
    lightpillar::UpdatePillars(s, kStreakFirst, kStreakEnd, 31);
    const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100;
    // Frames 9, 12, 15 and so on to 30, which makes eight rings, scattered round the target with
    // random angles and sizes around 4000.
    if (frame >= 9 && frame <= 30 && (frame - 9) % 3 == 0) {
        const int64_t x = cx + SpellRandSigned(16000);
        const int64_t y = cy + SpellRandSigned(16000);
        const int64_t angle = SpellRandSigned(35999);
        SpawnRing(s, x, y, angle, 4000 + SpellRandSigned(1000));
    }
    // Points 105 degrees, almost straight down, so its slashes fall from above. At 7000 it is
    // larger than the small rings can be.
    if (frame == kHit) SpawnRing(s, cx, cy, 10500, 7000);
    Rings(s);
    UpdateBeams(s,
                {.first = kSlashFirst, .end = kSlashEnd, .trailFirst = kTrailFirst, .trailEnd = kTrailEnd, .image = 4},
                &SlashSparks);
    // Sixty glows over six frames, thrown almost straight up (-90 degrees) from a fixed height of
    // 1188 px. They follow the target sideways but not in height. An alpha of 2000 losing 100 a
    // step lasts about twenty steps.
    if (frame >= 44 && frame <= 49)
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s, kGlowFirst, kGlowEnd,
                      {.x = cx + int64_t{SpellRandSigned(480)} * 100,
                       .y = 118800,
                       .speed = SpellRand(80000) + 8000,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(500) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(10000) + 100,
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 40});
    s.UpdateBurstParticles(kBurstFirst, kBurstEnd);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    if (frame >= 14 && frame <= 21) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (frame - 14));
    if (frame >= 49 && frame <= 58) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (frame - 49));
    // Starts from 0 and is stored on each frame that gets this far, so the shake stops by itself
    // outside the windows. It falls from 30 to 0 over frames 35 to 45, jumps to 46 at frame 46 and
    // dies away by 69.
    int shake = 0;
    if (frame >= 10 && frame <= 34) shake = 32;
    if (frame >= 35 && frame <= 45) shake = 30 - 3 * (frame - 35);
    if (frame >= 46 && frame <= 69) shake = 2 * (69 - frame);
    s.system->shakeRequest = shake;
    s.HitStop(frame, 27, 30, 18);
    s.HitStop(frame, 48, 54, 50);
    return s.FrameResult(frame);
}

// Follows the same order as the ring spell, with the slots taken from spear::. Of the outer slot
// limits it uses just kGlowEnd, which both spells share.
int AnimateSpearStrike(CSpell& s, int frame) {
    using namespace character29rings;
    constexpr int kSpearEnd = 74;
    if (!BeginFrame(s, frame, spear::kHit, kSpearEnd, "Content/se1/Spell/00585.ogg", spear::kImages, {},
                    SoundOrder::BeforeImages))
        return s.FrameResult(frame);
    if (frame >= 1 && frame <= 43) GlowCircle(s, frame, 10 * frame, 31, 32, kGlowHeights);
    if (frame == 8) SpawnSkullOrb(s, spear::kSkullFirst, spear::kSkullEnd);
    Skulls(s, frame, 44,
           {.first = spear::kSkullFirst,
            .end = spear::kSkullEnd,
            .glowFirst = spear::kGlowFirst,
            .wispFirst = spear::kWispFirst,
            .wispEnd = spear::kWispEnd,
            .doubles = false});
    UpdateMotes(s, spear::kWispFirst, spear::kWispEnd, 31);
    if (frame >= 10 && frame <= 50 && frame % 2 == 0) SpawnFootStreak(s, spear::kStreakFirst, spear::kStreakEnd, 320);
    lightpillar::UpdatePillars(s, spear::kStreakFirst, spear::kStreakEnd, 31);
    // Eleven spears. One spawned on frame 16 arrives on frame 21 and bursts on 25; the last, from
    // frame 36, arrives on 41 and bursts on 45, within the flash that starts at 42.
    if (frame >= 16 && frame <= 36 && frame % 2 == 0) spear::Spawn(s, frame);
    spear::Update(s);
    if (frame >= 22 && frame <= 39)
        for (int i = 0; i < 2; ++i) {
            // The blood spreads out from 176 px round the target at frame 22 to about 326 px at
            // frame 39. The splashes have no speed and stay where they appear.
            const int spread = 17600 + 880 * (frame - 22);
            driftingsparks::SpawnAt(s, spear::kBloodFirst, spear::kBloodEnd, [&] {
                return driftingsparks::Spawn{.x = int64_t{s.TargetCenterX()} * 100 + SpellRandSigned(spread),
                                             .y = int64_t{s.TargetCenterY()} * 100 + SpellRandSigned(spread),
                                             .speed = 0,
                                             .speedDivisor = 100,
                                             .direction = 0,
                                             .rotation = SpellRandSigned(3599),
                                             .size = 160 + SpellRand(480 + 30 * frame),
                                             .rotationStep = 0,
                                             .sizeDivisor = 110,
                                             .directionStep = 0,
                                             .alpha = SpellRand(300) + 300,
                                             .alphaStep = -20 - SpellRand(5),
                                             .image = 0};
            });
        }
    UpdateSplashes(s, spear::kBloodFirst, spear::kBloodEnd, 50);
    s.UpdateBurstParticles(spear::kBurstFirst, spear::kBurstEnd);
    s.UpdateGlowParticles(spear::kGlowFirst, kGlowEnd, 33, 50);
    if (frame >= 20 && frame <= 27) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (frame - 20));
    if (frame >= 42 && frame <= 51) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 120 - 12 * (frame - 42));
    int shake = 0;
    if (frame >= 16 && frame <= 35) shake = 40;
    // Halved at once from 40 to 20 at frame 36, then down to 10 at frame 56, after which the shake
    // ends.
    if (frame >= 36 && frame <= 56) shake = (76 - frame) / 2;
    s.system->shakeRequest = shake;
    s.HitStop(frame, 20, 24, 50);
    s.HitStop(frame, 42, 46, 50);
    return s.FrameResult(frame);
}

} // namespace character29
