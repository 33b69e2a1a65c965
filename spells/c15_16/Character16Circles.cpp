// Spells 321 and 322: magic circles that flare and fade, each shedding glows and a beam record per frame while
// young. Spell 321 gathers petals and lines on the screen centre and opens eight circles there; spell 322 sends two
// comets across the screen that leave such circles behind them as afterimages.
//
// Records of 20 ints:
//   321: 0-99 lines, 100-199 petals, 200-299 circles, 300-999 beams, 6000-9999 glows
//   322: 0-99 comets, 100-199 afterimages (circles), 200-999 trails (beams), 5000-9999 glows
#include "spells/c15_16/Character16.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character16 {

namespace circles16 {

// A circle: three images of a set drawn on one another, turning, fading by its alpha step.
namespace circle {
constexpr int kRotation = 3; // 1/100 degree
constexpr int kRotationStep = 4;
constexpr int kScaleX = 5; // 1/1000
// Percent per frame: 100 keeps the size, as SpawnCircle sets it, and more would widen the circle.
// The same goes for kScaleYFactor.
constexpr int kScaleXFactor = 6;
constexpr int kScaleY = 7;
constexpr int kScaleYFactor = 8;
constexpr int kAlpha = 9;
constexpr int kAlphaStep = 10;
constexpr int kSet = 12; // images set, set + 1, set + 2; glows set + 10, beams set + 20
} // namespace circle

// A beam: a long streak along the circle's rotation that stretches and fades in 11 frames.
namespace beam {
// In 1/100 degree, copied from the circle when the beam is made; the beam does not turn with it
// afterwards.
constexpr int kRotation = 3;
constexpr int kScaleX = 4;
constexpr int kScaleY = 5;
constexpr int kScaleXFactor = 6;
constexpr int kScaleYFactor = 7;
constexpr int kAlpha = 8;
constexpr int kAlphaStep = 9;
constexpr int kImage = 10;
} // namespace beam

// What differs between the circles of the two spells.
struct CircleStyle {
    // In the pairs below, the first record belongs to the pool and the end does not.
    int first, end;           // circle records
    int beamFirst, beamEnd;   // their beams
    int glowFirst;            // glows up to record 9999
    int burstSpread;          // the young circle's burst of glows: offset,
    int burstSpeed;           // speed range and
    int burstScale;           // scale range
    int burstLastAge;         // while 0 < age <= this
    int beamLastAge;          // a beam per frame while 0 < age <= this
    // The beam starts high and drops to a floor of 50 as the circle ages. The difference is
    // squared, so the age test is needed: beyond the knee the square would grow again.
    int beamKnee, beamFactor; // a beam's height is (knee - age)^2 x factor + 50 while age < knee
};
// Eight circles with at most 23 beams each need 184 of the 700 beam records.
constexpr CircleStyle kSummonCircles{.first = 200,
                                     .end = 300,
                                     .beamFirst = 300,
                                     .beamEnd = 1000,
                                     .glowFirst = 6000,
                                     .burstSpread = 2400,
                                     .burstSpeed = 30000,
                                     .burstScale = 5000,
                                     .burstLastAge = 20,
                                     .beamLastAge = 23,
                                     .beamKnee = 12,
                                     .beamFactor = 20};
// A smaller burst and lower beams than for the summon circles. Two comets leave 20 afterimages
// each, and 40 circles with 19 beams each make 760, just within the 800 beam records.
constexpr CircleStyle kAfterimages{.first = 100,
                                   .end = 200,
                                   .beamFirst = 200,
                                   .beamEnd = 1000,
                                   .glowFirst = 5000,
                                   .burstSpread = 1600,
                                   .burstSpeed = 15000,
                                   .burstScale = 3000,
                                   .burstLastAge = 16,
                                   .beamLastAge = 19,
                                   .beamKnee = 10,
                                   .beamFactor = 10};
constexpr int kGlowEnd = 10000;

// Position in 1/100 pixel, rotation in 1/100 degree, scales in 1/1000. Returns null when the pool
// is full, and the circle is then left out. Of the motion only the turning is up to the caller:
// the scale factors are fixed at 100 percent, so the size stays constant.
SpellInt* SpawnCircle(CSpell& s, const CircleStyle& st, int64_t x, int64_t y, int rotation, int rotationStep,
                      int scaleX, int scaleY, int set) {
    SpellInt* r = s.SpawnRecord(st.first, st.end);
    if (!r) return nullptr;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[circle::kRotation] = rotation;
    r[circle::kRotationStep] = rotationStep;
    r[circle::kScaleX] = scaleX;
    r[circle::kScaleXFactor] = 100;
    r[circle::kScaleY] = scaleY;
    r[circle::kScaleYFactor] = 100;
    // With a step of -25 the alpha is 0 after 24 updates and below 0 on the 25th, which frees the
    // record. Values above 255 delay the visible fade if the blend caps them there.
    r[circle::kAlpha] = 600;
    r[circle::kAlphaStep] = -25;
    r[circle::kSet] = set;
    return r;
}

// Goes through the circles first and the beams second, so a beam made in the first loop is drawn
// in the second one on the same frame. Glows are only spawned here; they appear when the caller
// runs UpdateGlowParticles afterwards.
void UpdateCircles(CSpell& s, const CircleStyle& st) {
    s.ForEachLive(st.first, st.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int set = r[circle::kSet].Get();
        BlendAdd(r[circle::kAlpha]);
        // Image slots set, set + 1 and set + 2 at one place and size, with a single blend for all
        // three.
        for (int i = 0; i < 3; ++i)
            DrawRotatedXY(s, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])),
                          r[circle::kScaleX] / 1000.0, r[circle::kScaleY] / 1000.0, Hundredths(r[circle::kRotation]),
                          set + i);
        ++r[PARTICLE_AGE];
        r[circle::kRotation] += r[circle::kRotationStep];
        r[circle::kScaleX] = ScaleDiv(r[circle::kScaleX], r[circle::kScaleXFactor], 100);
        r[circle::kScaleY] = ScaleDiv(r[circle::kScaleY], r[circle::kScaleYFactor], 100);
        r[circle::kAlpha] += r[circle::kAlphaStep];
        // Frees the record, yet the rest of the lambda still runs for it. The age read on the next
        // line is then 0, which makes both age > 0 tests below skip the burst and the beam.
        if (r[circle::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        const int64_t age = r[PARTICLE_AGE], x = r[PARTICLE_X], y = r[PARTICLE_Y], rotation = r[circle::kRotation];
        // These glows trail behind: 18000 adds half a turn to the circle's rotation, and the
        // random part fans them out around that.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s, st.glowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(3600),
                       .y = y + SpellRandSigned(3600),
                       .speed = SpellRand(2400) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SaturateInt(rotation + 18000 + SpellRandSigned(4500)),
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1200) + 240,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = r[circle::kAlpha].Get(),
                       .alphaStep = 0,
                       .image = set + 10});
        // The burst goes along the circle's rotation itself, opposite to the trailing glows. For a
        // summon circle this is 20 frames of 10, or 200 glows.
        if (age > 0 && age <= st.burstLastAge)
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s, st.glowFirst, kGlowEnd,
                          {.x = x + SpellRandSigned(st.burstSpread),
                           .y = y + SpellRandSigned(st.burstSpread),
                           .speed = SpellRand(st.burstSpeed) + 5000,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SaturateInt(rotation),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(st.burstScale) + 10,
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = set + 10});
        if (age > 0 && age <= st.beamLastAge) {
            SpellInt* b = s.SpawnRecord(st.beamFirst, st.beamEnd);
            // Leaves the lambda for this circle only. The beam is its last step, so nothing else
            // is lost when the pool is full.
            if (!b) return;
            b[PARTICLE_X] = x;
            b[PARTICLE_Y] = y;
            b[beam::kRotation] = rotation;
            b[beam::kScaleX] = 1000;
            // For a summon circle the height is 11 x 11 x 20 + 50 = 2470 at age 1 and 50 from age
            // 12 on; an afterimage starts at 9 x 9 x 10 + 50 = 860. The scale is in 1/1000.
            b[beam::kScaleY] = age < st.beamKnee ? (st.beamKnee - age) * (st.beamKnee - age) * st.beamFactor + 50 : 50;
            // Lengthens by two thirds per frame, 1000 to 1660 to about 2755, while the height
            // keeps its starting value.
            b[beam::kScaleXFactor] = 166;
            b[beam::kScaleYFactor] = 100;
            b[beam::kAlpha] = 300;
            // From 300 the alpha is 0 after ten updates and negative on the eleventh, when the
            // beam is freed.
            b[beam::kAlphaStep] = -30;
            b[beam::kImage] = set + 20;
        }
    });
    s.ForEachLive(st.beamFirst, st.beamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
        BlendAdd(b[beam::kAlpha]);
        // A small random amount is added to the height at drawing time only, so the beam flickers
        // without its record changing.
        DrawRotatedXY(s, SaturateInt(PixelsOf(b[PARTICLE_X])), SaturateInt(PixelsOf(b[PARTICLE_Y])),
                      b[beam::kScaleX] / 1000.0, b[beam::kScaleY] / 1000.0 + CGameSystem::RandomStep(0.3, 0.001),
                      Hundredths(b[beam::kRotation]), b[beam::kImage].Get());
        ++b[PARTICLE_AGE];
        b[beam::kScaleX] = ScaleDiv(b[beam::kScaleX], b[beam::kScaleXFactor], 100);
        b[beam::kScaleY] = ScaleDiv(b[beam::kScaleY], b[beam::kScaleYFactor], 100);
        b[beam::kAlpha] += b[beam::kAlphaStep];
        if (b[beam::kAlpha] < 0) b[PARTICLE_AGE] = 0;
    });
}

// ---- Spell 321

// Lines of image 50 closing in on the screen centre by 120..140 percent a frame, their length by 120.
constexpr converginglines::LineSet kLines{.first = 0,
                                          .end = 100,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 120,
                                          .image = 50,
                                          .imageRange = 0};
// SpawnPetal runs once a frame on frames 1 to 29, so at most 29 of these 100 records are in use.
constexpr int kPetalFirst = 100, kPetalEnd = 200;
// The middle of a 1920 x 1080 screen in 1/100 pixel: 960 and 540.
constexpr int kCentreX = 96000, kCentreY = 54000;

// A petal: orbits the centre on a shrinking radius, turning and fading in.
namespace petal {
// In 1/100 pixel. The petal's stored position stays at the centre; radius and orbit angle alone
// say where it is.
constexpr int kRadius = 3;
// Percent per frame, below 100. The two scale factors take the same value, so petals shrink as
// they come in.
constexpr int kRadiusFactor = 4;
constexpr int kOrbit = 5; // 1/100 degree
constexpr int kOrbitStep = 6;
constexpr int kScaleX = 7; // 1/1000; negative beyond 1000 pixels (mirrored)
constexpr int kScaleXFactor = 8;
constexpr int kScaleY = 9;
constexpr int kScaleYFactor = 10;
constexpr int kRotation = 11;
constexpr int kRotationStep = 12;
constexpr int kAlpha = 13;
constexpr int kAlphaStep = 14;
} // namespace petal

// Slots 0-2, 10-12 and 20 serve the circles of set 0, their glows and beams; 30 is the petal,
// 40-42 the glows of petals and fountain, and 50 the converging lines. UpdateCircles works out its
// slots from the set number, so those places cannot be moved freely.
constexpr SpellFile kImages321[] = {
    {0, "Content/img1/Spell/Blur01_BL.png"},   {1, "Content/img1/Spell/MagicCircle02_BL.png"},
    {2, "Content/img1/Spell/Ball02_BL.png"},   {3, "Content/img1/Spell/Blur01_CY.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},  {11, "Content/img1/Spell/Spark01_CY.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Fog01C_BL.png"},
    {30, "Content/img1/Spell/Petal03_PI.png"}, {40, "Content/img1/Spell/Blur01_PI.png"},
    {41, "Content/img1/Spell/Spark01_PU.png"}, {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/CLine01_PI.png"},
};
constexpr SpellFile kSounds321[] = {
    {1, "Content/se1/Spell/zp_oke_001.mp3"}, {2, "Content/se1/Spell/diffusion002.mp3"},
    {11, "Content/se1/Spell/charge002.mp3"}, {21, "Content/se1/Spell/zp_oke_002.mp3"},
    {22, "Content/se1/Spell/impact005.mp3"},
};

// Draws one frame of spell 321 in three overlapping phases: petals and lines gather, the fountain
// rises from frame 40, and the circles open on 56. The class keeps no state of its own beyond the
// reference to the spell, whose records carry the particles.
class SummonCircle {
public:
    explicit SummonCircle(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 100, 210);
        if (f == 1) {
            LoadSpellFiles(s_, kImages321, kSounds321, kFullPaths, kFullPaths);
            s_.PlaySound(1);
            s_.PlaySound(2);
        }
        if (f == 40) s_.PlaySound(11);
        if (f == 55) {
            s_.PlaySound(21);
            s_.PlaySound(22);
        }
        // Spawn takes whole pixels, hence the division of the 1/100-pixel centre.
        if (f >= 6 && f <= 43) converginglines::Spawn(s_, kLines, kCentreX / 100, kCentreY / 100, 6);
        converginglines::Update(s_, kLines);
        if (f >= 1 && f <= 29) SpawnPetal();
        UpdatePetals();
        // Steps of 4500 set the eight circles 45 degrees apart, at 0 to 315. They share one centre
        // and do not turn, so their beams and bursts form an eight-pointed star. A scale of 500 is
        // half size.
        if (f == 56)
            for (int k = 0; k < 8; ++k)
                SpawnCircle(s_, kSummonCircles, kCentreX, kCentreY, 4500 * k, 0, 500, 500, 0);
        // Petals, circles and fountain all put glows into records 6000 to 9999, so the glow update
        // has to stay behind the three of them.
        UpdateCircles(s_, kSummonCircles);
        if (f >= 40 && f <= 71)
            for (int i = 0; i < 12; ++i)
                Fountain(f);
        s_.UpdateGlowParticles(6000, kGlowEnd, 50, 50);
        // From 80 on frame 60 down to 10 on frame 67.
        if (f >= 60 && f <= 67) FlashWhite(s_, 80 - 10 * (int64_t{f} - 60));
        // Two waves: 15 down to 1 on frames 45 to 59, then a stronger one from 45 on frame 60 down
        // to 1 on frame 89.
        if (f >= 45 && f <= 59) SetShake(s_, 60 - f);
        if (f >= 60 && f <= 89) SetShake(s_, (90 - int64_t{f}) * 3 / 2);
        s_.HitStop(f, 46, 60, 35);
    }

private:
    void SpawnPetal() {
        SpellInt* r = s_.SpawnRecord(kPetalFirst, kPetalEnd);
        if (!r) return;
        using namespace petal;
        r[PARTICLE_X] = kCentreX;
        r[PARTICLE_Y] = kCentreY;
        // Between 400 and about 2320 pixels from the centre, so many petals start off the screen.
        r[kRadius] = int64_t{SpellRand(1920)} * 100 + 40000;
        r[kRadiusFactor] = 94 - SpellRand(6);
        r[kOrbit] = SpellRand(35999);
        r[kOrbitStep] = SpellRandSigned(800);
        // Depends on the radius set above. A radius of 40000 gives 10000, ten times the image's
        // size; 100000 gives 0, and 130000 gives -5000, a mirrored petal.
        r[kScaleX] = (100000 - r[kRadius]) / 6;
        r[kScaleXFactor] = r[kRadiusFactor];
        // Half to the full size of the x scale, whose sign it takes over; kScaleX must therefore
        // be set first.
        r[kScaleY] = (int64_t{SpellRand(50)} + 50) * r[kScaleX] / 100;
        r[kScaleYFactor] = r[kRadiusFactor];
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(1600);
        // Starts invisible and gains 12 to about 20 a frame, reaching full strength only on the
        // way in.
        r[kAlpha] = 0;
        r[kAlphaStep] = SpellRand(8) + 12;
    }

    // Turns radius and orbit angle into a screen position, draws the petal there, then moves it
    // inwards and sheds two glows.
    void UpdatePetals() {
        using namespace petal;
        s_.ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbit]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], orbit);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], orbit);
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(PixelsOf(px)), SaturateInt(PixelsOf(py)), r[kScaleX] / 1000.0,
                          r[kScaleY] / 1000.0, Hundredths(r[kRotation]), 30);
            ++r[PARTICLE_AGE];
            // The fixed 400 makes the radius pass below 0 in the end, which the test further down
            // needs to free the petal; scaling alone would only approach 0. With 94 percent, 40000
            // becomes 37600 - 400 = 37200.
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) - int64_t{400};
            r[kOrbit] += r[kOrbitStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            if (r[kRadius] < 0) r[PARTICLE_AGE] = 0;
            // A twentieth of the radius, so the glows gather more tightly as the petal nears the
            // centre.
            const int64_t spread = r[kRadius] / 20;
            // The glows start where the petal has just been drawn, but take the scale and alpha
            // already advanced for the next frame.
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, kGlowEnd,
                          glowlooks::SpiralShedGlow(px, py, spread, r[kScaleX], r[kAlpha].Get(), 40));
        });
    }

    // The spray grows with time: on frame 40 the speed range is 3000 and the scale range 1000, on
    // frame 71 (t = 31) they are 40200 and 16500. It runs 12 times a frame for 32 frames.
    void Fountain(int f) {
        const int64_t t = int64_t{f} - 40;
        SpawnGlow(s_, 6000, kGlowEnd,
                  {.x = kCentreX,
                   .y = kCentreY,
                   .speed = SpellRand(1200 * t + 3000) + 100,
                   .speedDivisor = SpellRand(15) + 120,
                   .direction = SpellRand(35999),
                   .directionStep = 0,
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(500 * t + 1000) + 100,
                   .scaleDivisor = SpellRand(8) + 116,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
    }

    CSpell& s_;
};

// ---- Spell 322

constexpr int kCometFirst = 0, kCometEnd = 100;

// A comet: flies straight on at its speed, three images of its set stretched along its heading.
namespace comet {
// In 1/100 pixel per frame.
constexpr int kSpeed = 3;
// Percent per frame; SpawnComet sets this and both scale factors to 100, so speed and size stay
// constant.
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionStep = 6;
constexpr int kScaleX = 7;
constexpr int kScaleXFactor = 8;
constexpr int kScaleY = 9;
constexpr int kScaleYFactor = 10;
constexpr int kAlpha = 11;
// 0 for the blue comet and 30 for the red one; the other image slots are counted from it.
constexpr int kSet = 12;
} // namespace comet

// Two sets laid out alike, the red one 30 slots above the blue: comet 0-2 and 30-32, side glow 3
// and 33, shed glows 10-12 and 40-42, beam 20 and 50. Slot 50 is a beam image here, whereas spell
// 321 keeps its converging lines there.
constexpr SpellFile kImages322[] = {
    {0, "Content/img1/Spell/Blur01_BL.png"},   {1, "Content/img1/Spell/MagicCircle02_BL.png"},
    {2, "Content/img1/Spell/Ball02_BL.png"},   {3, "Content/img1/Spell/Blur01_CY.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},  {11, "Content/img1/Spell/Spark01_CY.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Fog01C_BL.png"},
    {30, "Content/img1/Spell/Blur01_RE.png"},  {31, "Content/img1/Spell/MagicCircle02_RE.png"},
    {32, "Content/img1/Spell/Ball02_RE.png"},  {33, "Content/img1/Spell/Blur01_OR.png"},
    {40, "Content/img1/Spell/Blur01_RE.png"},  {41, "Content/img1/Spell/Spark01_YE.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"}, {50, "Content/img1/Spell/Fog01C_RE.png"},
};
constexpr SpellFile kSounds322[] = {{1, "Content/se1/Spell/zp_oke_003.mp3"}};

// Draws one frame of spell 322. The comets feed the other pools: each sheds glows and one
// afterimage per update, and the afterimages, being circles, shed glows and beams in turn.
class Comets {
public:
    explicit Comets(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 68, 210);
        if (f == 1) {
            LoadSpellFiles(s_, kImages322, kSounds322, kFullPaths, kFullPaths);
            s_.PlaySound(1);
        }
        const int64_t b = s_.TargetBaseY();
        // Marks the spot where the comet enters: x and y are the start position of the first comet
        // in pixels, and the line below does the same for the second.
        if (f >= 8) SideGlow(f, -192, b + 216, 3);
        if (f >= 20) SideGlow(f, 2112, b + 54, 33);
        // Heading 345 degrees: to the right and slightly upwards, as y grows downwards. The second
        // comet comes from the other side at 182 degrees, almost level.
        if (f == 8) SpawnComet(-19200, (b + 216) * 100, 34500, 0);
        if (f == 20) SpawnComet(211200, (b + 54) * 100, 18200, 30);
        // The order carries new particles through in one frame: comets leave afterimages and
        // glows, circles then draw those afterimages and add beams and glows, and the glow update
        // comes last.
        UpdateComets();
        UpdateCircles(s_, kAfterimages);
        s_.UpdateGlowParticles(5000, kGlowEnd, 50, 50);
        if (f >= 20 && f <= 27) FlashWhite(s_, 80 - 10 * (int64_t{f} - 20));
        // The first comet shakes the screen by 32 falling to 10, the second by 30 falling to 1. On
        // the remaining frames the shake is set to 0 outright.
        if (f >= 8 && f <= 19)
            SetShake(s_, 48 - 2 * int64_t{f});
        else if (f >= 20 && f <= 49)
            SetShake(s_, 50 - f);
        else
            SetShake(s_, 0);
        s_.HitStop(f, 25, 28, 50);
    }

private:
    // One blend for both draws, a wide glow and a core a third of its size. It weakens with the
    // spell's frame, so the second side starts dimmer: 400 on frame 8, 280 on frame 20, 0 on frame
    // 48.
    void SideGlow(int f, int64_t x, int64_t y, int image) {
        BlendAdd(480 - 10 * int64_t{f});
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 15.0, 0, image);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 5.0, 0, image);
    }

    void SpawnComet(int64_t x, int64_t y, int direction, int set) {
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        using namespace comet;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        // 240 pixels a frame, which crosses the 1920-pixel screen in about 8 frames.
        r[kSpeed] = 24000;
        r[kSpeedFactor] = 100;
        r[kDirection] = direction;
        r[kDirectionStep] = 0;
        r[kScaleX] = 1000;
        r[kScaleXFactor] = 100;
        r[kScaleY] = 1000;
        r[kScaleYFactor] = 100;
        r[kAlpha] = 255;
        r[kSet] = set;
    }

    // Draws each comet, moves it, and sheds its glows and afterimage from the new position.
    void UpdateComets() {
        using namespace comet;
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int set = r[kSet].Get();
            const double d = Hundredths(r[kDirection]);
            const int64_t x = PixelsOf(r[PARTICLE_X]), y = PixelsOf(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), sx / 1000, sy / 1000, d, set);
            // The second image lies across the heading, at twice the comet's scale one way and two
            // thirds of it the other, like a disc seen from the side.
            DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), sx / 500, sy / 500 / 3, Hundredths(r[kDirection] + 9000),
                          set + 1);
            DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), sx / 330, sy / 330, d, set + 2);
            ++r[PARTICLE_AGE];
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            // Comets end by age, not by fading: the twentieth update frees the record. That update
            // still sheds its glows and a last afterimage.
            if (r[PARTICLE_AGE] > 19) r[PARTICLE_AGE] = 0;
            const int64_t direction = r[kDirection];
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s_, 5000, kGlowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(3000),
                           .y = r[PARTICLE_Y] + SpellRandSigned(3000),
                           .speed = SpellRand(5000) + 100,
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SaturateInt(direction + SpellRandSigned(1200)),
                           .directionStep = SpellRandSigned(240),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(5000) + 240,
                           .scaleDivisor = SpellRand(10) + 106,
                           .alpha = r[kAlpha].Get(),
                           .alphaStep = 0,
                           .image = set + 10});
            const int64_t ax = r[PARTICLE_X] + SpellRandSigned(6000);
            const int64_t ay = r[PARTICLE_Y] + SpellRandSigned(6000);
            // Odd and even ages send the afterimages to opposite sides, a quarter turn from the
            // heading, so their beams fan out left and right of the path in turn.
            const int64_t side = r[PARTICLE_AGE] % 2 != 0 ? -9000 : 9000;
            const int rotation = SaturateInt(direction + side + SpellRandSigned(1000));
            const int rotationStep = SpellRandSigned(100);
            // Half the comet's scale, which is 500 for the 1000 set at the start. The set is
            // passed on, so the afterimages keep the comet's colour.
            SpawnCircle(s_, kAfterimages, ax, ay, rotation, rotationStep, SaturateInt(r[kScaleX] / 2),
                        SaturateInt(r[kScaleY] / 2), set);
        });
    }

    CSpell& s_;
};

} // namespace circles16

// The hit frame 50 falls in the gathering phase, six frames before the circles open; the end frame
// 100 matches the screen dim.
int AnimateSummonCircle(CSpell& spell, int frame) {
    return RunAnimation<circles16::SummonCircle>(spell, frame, 50, 100);
}

// The hit on frame 24 comes four frames after the second comet sets out, and the end frame 68
// matches the screen dim.
int AnimateComets(CSpell& spell, int frame) {
    return RunAnimation<circles16::Comets>(spell, frame, 24, 68);
}

} // namespace character16
