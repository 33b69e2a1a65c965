// Spells 946, 947 and 948: yin-yang sigils. 946 drops one onto the target that bursts as it lands while four more
// swing out round it; 947 sends a line of them climbing past the target under a mandala, a seal and a ring; 948
// spins a circle under the target with balls, fog and rays closing in and four sigils swinging out.
#include "spells/c47_48/Character47.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/glows/CirclingSpirits.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character47 {

namespace character47sigils {

// Draws the sigil animations frame by frame, keeping the moving pieces in the spell's particle
// records. AnimateSigils and AnimateStrip choose DropSigils or StripCircle, whose Run loads on
// frame 1, spawns new records, then draws and advances the live ones. Each kind of piece has its
// own record range, so one update loop does not read another kind's fields. Sparks thrown off by
// sigils and balls go into a glow range that Run updates after those loops. Positions are in
// hundredths of a pixel until they are drawn, and an age of 0 marks a record as free.
constexpr uint32_t kPurple = plat::GetColour(128, 0, 255);

// A drop sigil: falls onto (946) or climbs past (947) its point along a tween of its distance.
namespace drop {
// Indices into a record's integers. kScale is in thousandths and kRotation in hundredths of a
// degree; kScalePercent, kRotationStep and kAlphaStep are applied once per frame by Drops.
constexpr int kDistance = 3, kDuration = 4, kScale = 5, kScalePercent = 6, kRotation = 7, kRotationStep = 8, kAlpha = 9,
              kAlphaStep = 10;
}
// An orbit sigil: swings out on a flat ellipse round its centre, slowing (a circling spirit): what its draws read.
namespace orbit {
// These indices have to match the record that circlingspirits::Spawn fills and Advance updates.
constexpr int kRadius = 3, kGrowth = 4, kAngle = 6, kScale = 9, kBlend = 11;
}

// How the orbit sigils of a spell look: the records, whether a halo (image + 1, twice the size) is drawn under the
// sigil, the glow range and image of their sparks, and the frame from which they fade.
struct OrbitLook {
    // A half-open range: first is used, end is not. The same holds for glowFirst and glowEnd.
    int first, end;
    bool halo;
    int glowFirst, glowEnd, sparkImage;
    int fadeFrame;
    // With halo set the next slot is drawn too, so image 30 needs slot 31 loaded.
    int image;
};

// Four sigils round the target's centre, a quarter turn apart from `angle`.
void SpawnOrbits(CSpell& s, const OrbitLook& look, int angle, int scale) {
    // A false from Spawn ends the loop, so fewer than four sigils may appear.
    for (int i = 0; i < 4; ++i)
        if (!circlingspirits::Spawn(s, look.first, look.end, i, angle, scale, false)) return;
}

// Draws each live sigil, sheds four sparks at the same point and only then lets Advance move it,
// so everything drawn for one sigil in a frame shares one position.
void UpdateOrbits(CSpell& s, const OrbitLook& look, int64_t frame) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(look.first, look.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace orbit;
        const double a = Hundredths(r[kAngle]);
        // Only the vertical part is cut to a third, which flattens the circle: a radius of 9000
        // reaches 90 pixels sideways but 30 up or down.
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3;
        // In thousandths: 800 draws the sigil at 0.8 and its halo at 1.6.
        const double scale = static_cast<double>(r[kScale]);
        SpellBlend(plat::kBlendAdd, r[kBlend]);
        if (look.halo)
            sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale / 500, -angles::kQuarterTurn,
                                 s.Image(look.image + 1), 1, 0, 1);
        sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), scale / 1000, -angles::kQuarterTurn, s.Image(look.image),
                             1, 0, 1);
        // The value made from the growth falls to zero as growth nears 100: 110 gives 300, 101
        // gives 30.
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnRingBurstGlow(s, look.glowFirst, look.glowEnd, px, py, (r[kGrowth] - 100) * 30,
                                          r[kBlend].Get(), look.sparkImage);
        circlingspirits::Advance(r, frame, look.fadeFrame, false);
    });
    // Puts the blend back so that later draws do not inherit the additive mode.
    SpellBlend(plat::kBlendNone, 255);
}

// 946 and 947.
class DropSigils {
public:
    // Any id other than 947 runs as the falling version.
    explicit DropSigils(CSpell& s) : s_(s), sys_(*s.system), climb_(s.spellId == 947) {}

    // The order of calls is the stacking order: the dim lies at the bottom, Layers comes before
    // Drops so that the sigils cover the mandala, and the flash goes over the picture. The burst
    // and glow updates follow the code that spawns into their ranges.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, climb_ ? 76 : 72, 220);
        if (f == 1) Load();
        if (climb_) {
            Layers(f);
            // Frames 3, 6 and so on to 30 give ten sigils, as many as records 0 to 9 hold. The
            // point passed is the end of the climb, at y -540 pixels; the distance of 194400 puts
            // the start at y 1404.
            if (f >= 3 && f <= 30 && f % 3 == 0)
                SpawnDrop((int64_t{s_.TargetCenterX()} * 100) + SpellRandSigned(32000), -54000, 194400, 30);
        } else if (f == 1) {
            SpawnDrop(int64_t{s_.TargetCenterX()} * 100, int64_t{s_.TargetCenterY()} * 100, 108000, 40);
        }
        Drops();
        const OrbitLook orbits = {.first = 10,
                                  .end = 100,
                                  .halo = false,
                                  .glowFirst = 6000,
                                  .glowEnd = 10000,
                                  .sparkImage = 0,
                                  .fadeFrame = 40,
                                  .image = 30};
        if (!climb_) {
            // The four start while the dropped sigil is still on its way, as its tween lasts 40
            // frames. Their records begin at 10, right behind the drop range.
            if (f == 18) SpawnOrbits(s_, orbits, 2000, 500);
            UpdateOrbits(s_, orbits, f);
        }
        if (f <= (climb_ ? 50 : 32)) SpawnScreenSparks(s_, 5, 54000, 0);
        // Integer division thins the sparks out: (48 - 20) / 6 + 1 = 5 on frame 20, and (48 - 47)
        // / 6 + 1 = 1 on frame 47.
        if (!climb_ && f >= 20 && f <= 47)
            for (int64_t i = 0; i < (48 - f) / 6 + 1; ++i)
                SpawnRisingSpark(s_, 6000, 10000, 0);
        // The first record has to agree with the one Drops gives SpawnBurst: 3000 when climbing,
        // 4000 when falling.
        s_.UpdateBurstParticles(climb_ ? 3000 : 4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        if (climb_) {
            // Fades from 120 on frame 24 to 10 on frame 35.
            if (f >= 24 && f <= 35) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(120 - 10 * (f - 24)));
            // The shake builds from 0 to 11 by frame 23, holds 50 for twenty frames, then runs
            // down from 20 to 1. Outside these frames the request is left as it is.
            if (f >= 1 && f <= 23) sys_.shakeRequest = SaturateInt(f / 2);
            if (f >= 24 && f <= 43) sys_.shakeRequest = 50;
            if (f >= 44 && f <= 63) sys_.shakeRequest = SaturateInt(64 - f);
        } else {
            // Fades from 180 on frame 24 to 12 on frame 38.
            if (f >= 24 && f <= 38) FillScreen(sys_, kPurple, plat::kBlendAdd, SaturateInt(180 - 12 * (f - 24)));
            // The shake builds from 0 to 14 by frame 29, jumps to 40 on frame 30 and loses 2 a
            // frame until it is 2 on frame 49.
            if (f >= 1 && f <= 29) sys_.shakeRequest = SaturateInt(f / 2);
            if (f >= 30 && f <= 49) sys_.shakeRequest = SaturateInt((50 - f) * 2);
        }
        s_.HitStop(frame, 24, 27, 67);
    }

private:
    void Load() {
        LoadOwnSound(s_);
        // Slot 30 is the sigil and 31 the glow behind it; slot 0 serves the sparks and also the
        // glow in Layers.
        LoadImageFiles(s_,
                       {{0, "Blur01_OR"},
                        {1, "Spark01_YE"},
                        {2, "Spark02_WH"},
                        {3, "CLine02_RE"},
                        {4, "CLine02_YE"},
                        {5, "Blur01_RE"},
                        {30, "Yinyang01_YE"},
                        {31, "Blur01_OR"}},
                       kSpellImageStems);
        // Slots 50 to 52 are drawn by Layers alone, which only 947 calls.
        if (!climb_) return;
        s_.LoadImageAt(50, "Content/img1/Spell/Seal01_RE.png");
        s_.LoadImageAt(51, "Content/img1/Spell/SRing02Big_RE.png");
        s_.LoadImageAt(52, "Content/img1/Spell/Mandara_48daffel_01.png");
    }

    // 947's mandala, seal, glow and big ring on the target from frame 24.
    void Layers(int64_t f) {
        if (f < 24) return;
        const int x = s_.TargetCenterX(), y = s_.TargetCenterY();
        // Is -1 on frame 24 and gains 1 a frame.
        const double grow = static_cast<double>(f - 25);
        // The layers fade at different rates. The mandala goes from 210 on frame 24 to 0 on frame
        // 45, the seal and glow from 620 to 0 on frame 55, and the ring from 550 to 0 on frame 35.
        SpellBlend(plat::kBlendAdd, 450 - 10 * f);
        sys_.DrawRotatedImageXY(x, y, 1.2, 0.4, 0, s_.Image(52), 1);
        SpellBlend(plat::kBlendAdd, 1100 - 20 * f);
        sys_.DrawRotatedImage(x, y, 2.5 + grow * 0.01, 0, s_.Image(50), 1, 0, 1);
        sys_.DrawRotatedImage(x, y, 5 + grow * 0.01, 0, s_.Image(0), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 1750 - 50 * f);
        // The ring gains a whole 1 in scale each frame: 4.4 on frame 24, 15.4 on frame 35 when its
        // blend has run out.
        const double ring = 5.4 + grow;
        sys_.DrawRotatedImageXY(x, y, ring, ring / 3, 0, s_.Image(51), 1);
        SpellBlend(plat::kBlendNone, 255);
    }

    // Fills a record for Drops. The point x, y stays fixed for the sigil's life and is where the
    // tween ends; a climb starts the given distance below it, a fall the same distance above. With
    // no free record nothing is spawned.
    void SpawnDrop(int64_t x, int64_t y, int distance, int duration) {
        SpellInt* r = s_.SpawnRecord(0, 10);
        if (!r) return;
        using namespace drop;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kDistance] = distance;
        r[kDuration] = duration;
        // The size stays constant because kScalePercent is 100: 1400 draws the sigil at 1.4 and
        // its glow at 2.8.
        r[kScale] = 1400;
        r[kScalePercent] = 100;
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = 1200;
        // Losing 20 a frame, the value stays above 255 for the first 48 draws (1200 - 47 x 20 =
        // 260). The record is freed after the 61st draw, when it reaches -20.
        r[kAlpha] = 1200;
        r[kAlphaStep] = -20;
    }

    // Draws each sigil with its glow, sheds two sparks, bursts at set ages and then advances the
    // record. The age read at the top is the time given to the tween.
    void Drops() {
        s_.ForEachLive(0, 10, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace drop;
            const int t = r[PARTICLE_AGE].Get();
            const int distance = r[kDistance].Get(), duration = r[kDuration].Get();
            // Both forms arrive at PARTICLE_Y once the tween has covered the distance. For 946, a
            // tween value of 27000 out of 108000 leaves the sigil 810 pixels above the target's
            // centre.
            const int64_t y =
                climb_ ? r[PARTICLE_Y] + distance - CGameSystem::Tween(distance, duration, TWEEN_EASE_IN, 3.0, t)
                       : r[PARTICLE_Y] - distance + CGameSystem::Tween(distance, duration, TWEEN_EASE_OUT, 3.0, t);
            const int64_t x = r[PARTICLE_X];
            const double scale = static_cast<double>(r[kScale]), rotation = Hundredths(r[kRotation]);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale / 500, rotation, s_.Image(31), 1, 0, 1);
            sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale / 1000, rotation, s_.Image(30), 1, 0, 1);
            // Braced fields are evaluated in the order written, so the random numbers are drawn in
            // a fixed order, and they are drawn before SpawnGlow is entered.
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          {.x = x + SpellRandSigned(20000),
                           .y = y + SpellRandSigned(20000),
                           .speed = SpellRand(1600),
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(360),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(5600),
                           .scaleDivisor = SpellRand(10) + 108,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
            // A climbing sigil bursts once, at age 22. The falling one bursts nine times, at ages
            // 24, 27 and so on to 48, before and after its tween ends at 40.
            const bool burst = climb_ ? t == 22 : (t >= 24 && t <= 48 && t % 3 == 0);
            if (burst) {
                // Kept as separate statements because C++ does not fix the order in which function
                // arguments are evaluated; this way the x offset is always drawn first.
                const int bx = SaturateInt(x + SpellRandSigned(20000));
                const int by = SaturateInt(y + SpellRandSigned(20000));
                s_.SpawnBurst(climb_ ? 3000 : 4000, 6000, bx, by, 160, 20, 1200, 24, 12, 10, 7, 420, -30, 560, -30, 3);
            }
            r[PARTICLE_AGE] += 1;
            r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool climb_;
};

// 948: balls (records 200..299), fog puffs (1..199), rays (300..499), orbit sigils (500..599), glows 8000..9999.
namespace ball {
// kAngle and kRotation are in tenths of a degree here, not hundredths. gatheringorbs::SpawnOrb
// fills these records, so the indices have to match its layout.
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kRadiusPercent = 8,
              kSizePercent = 9;
}
namespace puff {
// Filled by SpawnPuff. kDirection is in whole degrees while kRotation is in tenths.
constexpr int kDirection = 3, kSpeed = 4, kScale = 5, kRotation = 6, kAlpha = 7, kRotationStep = 8;
}
constexpr converginglines::LineSet kRays = {.first = 300,
                                            .end = 500,
                                            .recordInts = SPELL_PARTICLE_INTS,
                                            .lengthRange = 1200,
                                            .shrinkBase = 120,
                                            .shrinkRange = 20,
                                            .lengthDivisor = 120,
                                            .image = 4,
                                            .imageRange = 0};
// Every sigil draws set 30 (the second set loaded is never drawn).
constexpr OrbitLook kStripOrbits = {.first = 500,
                                    .end = 600,
                                    .halo = true,
                                    .glowFirst = 8000,
                                    .glowEnd = 10000,
                                    .sparkImage = 33,
                                    .fadeFrame = 20,
                                    .image = 30};

// Plays 948: balls and rays gather at a point 100 pixels above the target's position while the
// circle turns below it and fog drifts outwards.
class StripCircle {
public:
    explicit StripCircle(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 220);
        if (f == 1) Load();
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // Climbs to 108 on frame 9, is 120 on frame 10 and reaches 0 on frame 30. This wide glow
        // lies under the circle, the smaller one further down lies over it.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f : 180 - 6 * f);
        sys_.DrawRotatedImage(tx, ty - 100, 6, 0, s_.Image(1), 1, 0, 1);
        sys_.BeginScreenBlend();
        // Peaks at 300 on frame 10 and reaches 0 on frame 40.
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 400 - 10 * f);
        const double s = 1.5 + 0.01 * f;
        // 1200 degrees, three and a third turns, spread over 40 frames and slowing towards the
        // end.
        const double turn = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, frame));
        sys_.DrawTransformedImage(tx, ty + 60, s, s / 3, turn, s_.Image(0));
        sys_.EndScreenBlend();
        // Peaks at 255 on frame 10 and is still 51 on frame 44, so this glow outlasts the other
        // two layers.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 315 - 6 * f);
        sys_.DrawRotatedImage(tx, ty - 100, 4, 0, s_.Image(1), 1, 0, 1);
        if (f < 24) SpawnBall(tx, ty);
        Balls();
        // Three a frame up to frame 23 makes 69 puffs. Their records are not given back, so the
        // total has to fit in the 199 available; nine a frame would need 207.
        if (f <= 23)
            for (int i = 0; i < 3; ++i)
                SpawnPuff(tx, ty);
        Puffs();
        if (f < 20) converginglines::Spawn(s_, kRays, tx, ty - 100, 6);
        converginglines::Update(s_, kRays);
        if (f == 1) SpawnOrbits(s_, kStripOrbits, 2400, 800);
        UpdateOrbits(s_, kStripOrbits, f);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        // Written on every frame, so the shake returns to 0 from frame 32 on. It holds 8 up to
        // frame 24 and then drops to 1 on frame 31.
        sys_.shakeRequest = f <= 23 ? 8 : f <= 31 ? SaturateInt(32 - f) : 0;
    }

private:
    void Load() {
        LoadOwnSound(s_);
        // Slot 4 is for the rays, 10 for the balls' sparks, 30 and 31 for the orbit sigils and
        // their halos, 33 for the orbit sparks.
        static constexpr SpellFile kImages[] = {
            {0, "YinyangCircle01_RE"}, {1, "Blur01_RE"},   {2, "Ball01_OR"},   {3, "Fog01_OR"},      {4, "CLine01_OR"},
            {10, "Blur01_OR"},         {11, "Spark01_RE"}, {12, "Spark02_WH"}, {20, "Yinyang01_RE"}, {21, "Blur01_RE"},
            {23, "Blur01_OR"},         {24, "Spark01_RE"}, {25, "Spark02_WH"}, {30, "Yinyang01_BL"}, {31, "Blur01_BL"},
            {33, "Blur01_BL"},         {34, "Spark01_CY"}, {35, "Spark02_WH"},
        };
        LoadImageFiles(s_, kImages, kSpellImageStems);
    }

    void SpawnBall(int tx, int ty) { gatheringorbs::SpawnOrb(s_, 200, 300, int64_t{tx}, int64_t{ty} - 100, 24000); }

    // Draws each ball at its radius from the centre stored in PARTICLE_X and PARTICLE_Y, then
    // scales radius and size. The angle is not changed here, so a ball travels along a straight
    // line through the centre.
    void Balls() {
        s_.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace ball;
            const double a = Tenths(r[kAngle]);
            const int64_t bx = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t by = r[PARTICLE_Y] + PolarY(r[kRadius], a);
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, 128);
            sys_.DrawRotatedImage(SpellPixels(bx), SpellPixels(by), size / 2500, 0, s_.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(SpellPixels(bx), SpellPixels(by), size / 1000, Tenths(r[kRotation]), s_.Image(2), 1,
                                  0, 1);
            r[PARTICLE_AGE] += 1;
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
            // The fixed 10 makes small balls run out: size 5 at 90 percent gives 4 - 10 = -6,
            // which frees the record, while scaling alone would not go below zero.
            r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100) - int64_t{10};
            r[kRotation] += r[kRotationStep];
            // Leaving here also keeps a negative size out of the random range used for the spark's
            // scale.
            if (r[kSize] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // The age has already been raised above, so balls at 20 or more shed no sparks.
            if (r[PARTICLE_AGE] >= 20) return;
            // Measured from where the ball was just drawn, not from its new radius. The spark then
            // heads for the centre, turned by a random 0 to 12 degrees.
            const int toCentre = CGameSystem::AngleHundredths(SaturateInt(bx), SaturateInt(by), r[PARTICLE_X].Get(),
                                                              r[PARTICLE_Y].Get());
            SpawnGlow(s_, 8000, 10000,
                      {.x = bx + SpellRandSigned(800),
                       .y = by + SpellRandSigned(800),
                       .speed = SpellRand(800),
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SaturateInt(int64_t{toCentre} + SpellRand(1200)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(int64_t{SpellRand(r[kSize] * 10)} + 10),
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnPuff(int tx, int ty) {
        SpellInt* r = s_.SpawnRecord(1, 200);
        if (!r) return;
        using namespace puff;
        // Starts up to 80 pixels to either side of the target and 20 to 180 pixels above it.
        r[PARTICLE_X] = (int64_t{tx} + 80 - SpellRand(160)) * 100;
        r[PARTICLE_Y] = (int64_t{ty} - 20 - SpellRand(160)) * 100;
        r[kDirection] = SpellRand(359);
        r[kSpeed] = SpellRand(2400) + 1000;
        r[kScale] = SpellRand(500) + 500;
        r[kRotation] = SpellRand(3599);
        r[kAlpha] = SpellRand(70) + 70;
        r[kRotationStep] = 20 - SpellRand(40);
    }

    // Puffs are never freed; once faded they are only moved on.
    void Puffs() {
        s_.ForEachLive(1, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace puff;
            // Half of kAlpha is drawn and kAlpha loses 7 a frame, so a puff starting at 140 shows
            // for 20 frames and one starting at 70 for 10.
            const int64_t alpha = r[kAlpha] / 2;
            if (alpha > 0) {
                SpellBlend(plat::kBlendAdd, alpha);
                sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                      static_cast<double>(r[kScale]) / 1000, Tenths(r[kRotation]), s_.Image(3), 1, 0,
                                      1);
            }
            r[PARTICLE_AGE] += 1;
            const double d = Degrees(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d) / 3;
            // Divides the speed by 1.22, so a puff shoots out and soon slows: 3400 becomes about
            // 2787 after one frame.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] -= 7;
            r[kScale] = ScaleDiv(r[kScale], 102, 100);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character47sigils

// 76 and 72 are also the values DropSigils::Run gives DrawScreenDim; change them together.
int AnimateSigils(CSpell& spell, int frame) {
    const bool climb = spell.spellId == 947;
    return RunAnimation<character47sigils::DropSigils>(spell, frame, 24, climb ? 76 : 72);
}

// 44 is repeated in StripCircle::Run for the screen dim.
int AnimateStrip(CSpell& spell, int frame) {
    return RunAnimation<character47sigils::StripCircle>(spell, frame, 12, 44);
}

} // namespace character47
