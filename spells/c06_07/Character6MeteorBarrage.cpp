// Spell 126's animation: reticle brackets close in on the target while rings, magic circles and seals spin up around
// it; from frame 30 meteors fall from 2000 px above onto points near the target, each striking with a flat shock
// ring, an explosion and a pillar of light; sparks rise from the bottom of the screen; a last, larger meteor strikes
// the target's feet, and flat shock waves spin up over the target at the hit (frame 80); done from frame 110.
//
// Records of 20 ints: 0-99 meteors, 1000-1499 shock waves, 6000-9999 sparks.
#include "spells/c06_07/Character6.h"

#include "spells/RisingSpark.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character6 {

namespace meteorbarrage {

// Runs a meteor storm from the frame number: Run loads on frame 1, then plays sounds, draws the
// layers around the target, and spawns and advances moving pieces. Those pieces are integer
// records held by the spell, with positions in hundredths of a pixel, and setting a record's age
// to 0 frees it. Spawn methods fill the records; the sweeps draw them, advance them and shed
// sparks into a shared glow band. That band is updated after the meteors, so sparks shed this
// frame are included. Animation holds just two references, so whatever lasts between frames sits
// in the records.
constexpr int kMeteorFirst = 0, kMeteorEnd = 100;
constexpr int kWaveFirst = 1000, kWaveEnd = 1500;
constexpr int kSparkFirst = 6000, kSparkEnd = 10000;
constexpr int kStruck = 22; // a meteor's age from which it has struck its base
// The frame on which the last meteor spawns. It must stay a multiple of 4 after frame 30 (62 - 30
// = 32), or the spacing test in Run would skip it.
constexpr int kLastMeteor = 62;

namespace meteor {
// Hundredths of a pixel, like the base position; directions and rotation are hundredths of a
// degree.
constexpr int kHeight = 3; // from the base (fields 1, 2) along the direction
constexpr int kHeightFactor = 4;
constexpr int kHeightStep = 5;
constexpr int kDirection = 6, kDirectionStep = 7;
// The first size sets the width of the falling ball and scales the ring, explosions, pillar and
// impact sparks; the second sets just the ball's and impact glow's height.
constexpr int kSize = 8, kSizeFactor = 9;
constexpr int kSize2 = 10, kSize2Factor = 11;
constexpr int kAlpha = 12;
constexpr int kRotation = 13;
} // namespace meteor
namespace wave {
// Hundredths of a degree. The step shrinks by its factor each update, so a wave spins fast at
// first and then slows.
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5;
constexpr int kWidth = 6, kWidthFactor = 7;
constexpr int kHeight = 8, kHeightFactor = 9;
constexpr int kAlpha = 10, kFade = 11;
} // namespace wave

// Eased value that starts at 0 and reaches v after d frames, slow at first. This one takes whole
// pixels; RI does the same for fractional scales such as 0.4.
double TI(int v, int d, int t) {
    return CGameSystem::Tween(v, d, TWEEN_EASE_IN, 4.0, t);
}
double RI(double v, int d, int t) {
    return CGameSystem::TweenReal(v, d, TWEEN_EASE_IN, 4.0, t);
}
// The ease-out counterpart, fast at first, used for the turns in Layers.
double RO(double v, int d, int t) {
    return CGameSystem::TweenReal(v, d, TWEEN_EASE_OUT, 2.0, t);
}

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 110, 220);
        if (f == 1) Load();
        Sounds(f);
        Layers(f);
        // Spawns on frames 30, 34, 38, 42, 46, 50 and 62. Leaving out 54 and 58 makes a pause
        // before the last meteor. Spawning comes before MeteorPasses, so a new meteor is drawn on
        // its first frame.
        if (f >= 30 && f <= kLastMeteor && (f - 30) % 4 == 0 && f != 54 && f != 58) SpawnMeteor(f);
        MeteorPasses(f);
        if (f >= 80 && f <= 89)
            for (int i = 0; i < 2; ++i)
                SpawnWave(f);
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Wave(r); });
        if (f >= 30 && f <= 79)
            for (int i = 0; i < 3; ++i)
                SpawnRisingSparkAt(s_, kSparkFirst, kSparkEnd, int64_t{R(2112)} * 100, 0, 255, 0, kRisingSparkY,
                                   kRisingSparkRanges);
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 25, 50);
        // The flash falls from 80 on frame 30 to 10 on frame 37.
        if (f >= 30 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 30));
        Shake(f);
        s_.HitStop(f, 52, 55, 50);
        s_.HitStop(f, 84, 88, 80);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Blur01_RE"},         {1, "Spark01_OR"},        {2, "Spark02_WH"},     {10, "Lockon01_WH"},
            {11, "Lockon02_WH"},      {12, "Lockon03_WH"},      {13, "Lockon04_WH"},   {20, "Ring02_PH"},
            {21, "MagicCircle03_PH"}, {22, "MagicCircle02_OR"}, {23, "Seal01_PH"},     {30, "Ball04_WH"},
            {31, "Blur01_OR"},        {32, "Blur01_OR"},        {33, "SRing02Big_OR"}, {34, "Exp02_OR"},
            {35, "Exp01_RE"},         {40, "Wave02_OR"},        {41, "Wave01B_OR"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        // The position in this array is the slot number that Sounds plays. One file fills slots 2
        // and 3, which are played on frames 80 and 40.
        const char* sounds[] = {"zp_ves_003.mp3", "bash006.mp3", "impact005.mp3",
                                "impact005.mp3",  "00004.ogg",   "charge001.mp3"};
        LoadSoundsBySlot(s_, sounds);
    }

    void Sounds(int f) {
        if (f == 1) {
            s_.PlaySound(0);
            s_.PlaySound(5);
        }
        if (f == 20) s_.PlaySound(4);
        if (f == 40) s_.PlaySound(3);
        if (f == 80) {
            s_.PlaySound(1);
            s_.PlaySound(2);
        }
    }

    // No shake is requested outside these frames.
    void Shake(int f) {
        // Falls from 10 to 1 as the first meteors appear. Later the request holds at 60, rises to
        // 88 at the hit, then runs down from 28 to 2.
        if (f >= 30 && f <= 39) sys_.shakeRequest = 40 - f;
        if (f >= 48 && f <= 79) sys_.shakeRequest = 60;
        if (f >= 80 && f <= 89) sys_.shakeRequest = 88;
        if (f >= 90 && f <= 103) sys_.shakeRequest = 2 * (104 - f);
    }

    // The reticle, rings, circles and seals, in their drawing order.
    void Layers(int f) {
        const int64_t t = f; // the curves run on long after the end
        // Strength of the brackets and rings. It climbs to 270 by frame 9, then runs down from
        // 1000, so it stays above 255 through frame 84 and reaches 0 exactly on frame 110, the
        // end.
        const int64_t a = t < 10 ? 30 * t : 1000 - 10 * (t - 10);
        // Strength of the two large seals: it peaks at 200 on frame 10 and passes below 0 on frame
        // 77.
        const int64_t b = t < 10 ? 20 * t : 200 - 3 * (t - 10);
        // Both of these start from 0 at frame 15, which is why their layers are skipped before it.
        // The first returns to 0 on frame 80, the second on frame 105.
        const int64_t c = t < 30 ? 30 * (t - 15) : 300 - 6 * (t - 30);
        const int64_t d = t < 30 ? 30 * (t - 15) : 600 - 8 * (t - 30);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const double turn = Degrees(-RO(360, 50, f));
        BlendAdd(a);
        // These two marks are placed on the screen, not the target: they start together at y 540
        // and reach 36 and 1044 on frame 30.
        DrawRotated(s_, 960, SaturateInt(540 - TI(504, 30, f)), 1.0, 0, 10);
        DrawRotated(s_, 960, SaturateInt(540 + TI(504, 30, f)), 1.0, angles::kHalfTurn, 10);
        sys_.BeginScreenBlend();
        BlendAdd(a);
        const double r4 = 2 + 0.02 * f, r5 = 2.6 + 0.03 * f, r6 = 3.6 + 0.04 * f;
        // Width to height is 3 to 1, so the ring looks laid flat. The eased turn ends at frame 50,
        // and the steady 3 degrees a frame keeps the ring moving after it. The second ring turns
        // the opposite way to the other two.
        sys_.DrawRotatedImageXY(cx, cy, r4, r4 / 3, Degrees(-RO(360, 50, f) - 3.0 * f), s_.Image(20), 1);
        sys_.DrawRotatedImageXY(cx, cy, r5, r5 / 3, Degrees(RO(300, 50, f) + 2.0 * f), s_.Image(20), 1);
        sys_.DrawRotatedImageXY(cx, cy, r6, r6 / 3, Degrees(-RO(200, 50, f) - 1.0 * f), s_.Image(20), 1);
        const double c7 = 1 + RI(1.2, 15, f), c8 = 0.5 + RI(5, 30, f);
        // Drawn twice to strengthen it, as with the upright circle below.
        for (int i = 0; i < 2; ++i)
            sys_.DrawTransformedImage(cx, cy + 20, c7, c7 / 4, turn, s_.Image(21));
        sys_.DrawTransformedImage(cx, cy + 100, c8, c8 / 4, turn, s_.Image(21));
        DrawRotated(s_, cx, cy, RI(0.4, 15, f), turn, 21);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s_, cx, cy, RI(0.8, 15, f), turn, 21);
        BlendAdd(b);
        DrawRotated(s_, cx, cy, RI(2.2, 15, f), Degrees(RO(720, 30, f)), 23);
        DrawRotated(s_, cx, cy, RI(6, 10, f), Degrees(-RO(1800, 40, f)), 23);
        sys_.EndScreenBlend();
        if (f >= 15) {
            BlendAdd(c);
            // Shrinks while the other seals grow: scale 7.88 on frame 15 down to 0.88 on frame 30.
            DrawRotated(s_, cx, cy, 7.88 - RI(7, 15, f - 15), 0, 23);
        }
        BlendAdd(a);
        DrawRotated(s_, cx, cy, RI(0.44, 15, f), 0, 20);
        DrawRotated(s_, cx, cy, RI(0.66, 24, f), 0, 20);
        DrawRotated(s_, cx, cy, RI(0.84, 16, f), 0, 20);
        DrawRotated(s_, cx, cy, RI(3.2, 10, f), 0, 20);
        DrawRotated(s_, cx, cy, RI(0.5, 30, f), Degrees(4.0 * f), 11);
        DrawRotated(s_, cx, cy, RI(0.75, 20, f), Degrees(-4.0 * f), 11);
        DrawRotated(s_, cx, cy, RI(1.33, 10, f), Degrees(1.0 * f), 11);
        const int side = SaturateInt(TI(320, 30, f)), upright = SaturateInt(TI(280, 30, f));
        // Four brackets start 320 px right, left, below and above the centre and meet on it. The
        // vertical pair travels just 280 px, so it stops 40 px short on either side.
        DrawRotated(s_, cx + 320 - side, cy, 1.0, 0, 12);
        DrawRotated(s_, cx + side - 320, cy, 1.0, angles::kHalfTurn, 12);
        DrawRotated(s_, cx, cy + 320 - upright, 1.0, angles::kQuarterTurn, 13);
        DrawRotated(s_, cx, cy + upright - 320, 1.0, angles::kThreeQuarterTurn, 13);
        if (f >= 15) {
            BlendAdd(d);
            const double floor = RI(4, 15, f - 15);
            // Lies at the target's feet rather than its centre, four times as wide as high,
            // growing from 0 to scale 4 between frames 15 and 30.
            sys_.DrawTransformedImage(s_.TargetX(), s_.TargetY(), floor, floor / 4, Degrees(8.0 * f), s_.Image(22));
        }
    }

    void SpawnMeteor(int f) {
        // When the band is full the meteor is dropped.
        SpellInt* r = s_.SpawnRecord(kMeteorFirst, kMeteorEnd);
        if (!r) return;
        using namespace meteor;
        // The last meteor strikes the target's feet exactly and is larger.
        const bool last = f == kLastMeteor;
        r[PARTICLE_X] = (int64_t{s_.TargetX()} + (last ? 0 : RS(480))) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + (last ? 0 : RS(80))) * 100;
        // 2000 px along direction -9000, which is straight up. At -10000 an update the height
        // reaches 0 after 20 updates, just before the age counts as struck.
        r[kHeight] = 200000;
        r[kHeightFactor] = 100;
        r[kHeightStep] = -10000;
        r[kDirection] = -9000;
        r[kDirectionStep] = 0;
        r[kSize] = last ? 720 : 300;
        r[kSizeFactor] = 100;
        r[kSize2] = last ? 720 : 300;
        r[kSize2Factor] = 100;
        r[kAlpha] = 255;
        r[kRotation] = R(35999);
    }

    // The drawn position is the base plus the height along the direction; once the height is 0 it
    // is the base itself.
    static int64_t PosX(const SpellInt* r) {
        return r[PARTICLE_X] + PolarX(r[meteor::kHeight], Hundredths(r[meteor::kDirection]));
    }
    static int64_t PosY(const SpellInt* r) {
        return r[PARTICLE_Y] + PolarY(r[meteor::kHeight], Hundredths(r[meteor::kDirection]));
    }

    // Three sweeps rather than one, so that all rings lie under all explosions, and those under
    // all balls and glows. Just the last sweep advances the records; moved earlier, it would make
    // the others see an age one frame ahead.
    void MeteorPasses(int f) {
        using namespace meteor;
        // Pass 1: flat shock rings widening around the points of impact.
        s_.ForEachLive(kMeteorFirst, kMeteorEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            // Leaves this record alone; the sweep goes on to the next.
            if (a < kStruck) return;
            const double size = static_cast<double>(r[kSize]);
            // At size 300 the ring starts at scale 6 and widens by 2 a frame; the last meteor, at
            // 720, starts at 14.4 and widens by 4.8. The strength is down to 30 six frames after
            // the strike and below 0 on the seventh.
            const double sx = size / 50 + static_cast<double>(a - kStruck) * size / 150;
            BlendAdd(300 - 45 * (a - kStruck));
            sys_.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), sx, sx / 3,
                                      Hundredths(int64_t{f} * 1200), s_.Image(33));
        });
        // Pass 2: the alpha-blended explosions.
        s_.ForEachLive(kMeteorFirst, kMeteorEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            if (a < kStruck) return;
            SpellBlend(plat::kBlendAlpha, 400 - 20 * (a - kStruck));
            DrawRotated(s_, SpellPixels(PosX(r)), SpellPixels(PosY(r)) - 160, Explosion(r, a), 0, 34);
        });
        s_.ForEachLive(kMeteorFirst, kMeteorEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Meteor(r); });
    }

    // Shared by both explosion images so that they stay the same size: size 300 gives 3.75 at the
    // strike and 0.15 more each frame.
    static double Explosion(const SpellInt* r, int64_t a) {
        const double size = static_cast<double>(r[meteor::kSize]);
        return size / 80 + static_cast<double>(a - kStruck) * size / 2000;
    }

    void Meteor(SpellInt* r) {
        using namespace meteor;
        // Taken before the update at the end, so the sparks leave from the point where the meteor
        // was drawn.
        const int64_t a = r[PARTICLE_AGE], px = PosX(r), py = PosY(r), alpha = r[kAlpha];
        const int x = SpellPixels(px), y = SpellPixels(py) - 100;
        const double size = static_cast<double>(r[kSize]), size2 = static_cast<double>(r[kSize2]);
        BlendAdd(alpha);
        if (a < kStruck) {
            sys_.DrawRotatedImageXY(x, y, size / 500, size2 / 500, Hundredths(r[kRotation]), s_.Image(30), 1);
            sys_.DrawRotatedImageXY(x, y, size / 500, size2 / 500, Hundredths(r[kRotation]), s_.Image(32), 1);
        }
        // Multiplied by 5, the value stays at 255 or more until alpha drops below 51, so the
        // impact glow holds and then goes out quickly.
        BlendAdd(5 * alpha);
        if (a >= kStruck) {
            sys_.DrawRotatedImageXY(x, y, size / 500, size2 / 500 / 3, 0, s_.Image(31), 1);
            sys_.DrawRotatedImageXY(x, y, size / 250, size2 / 250 / 3, 0, s_.Image(32), 1);
            BlendAdd(400 - 50 * (a - kStruck));
            DrawRotated(s_, x, SpellPixels(py) - 160, Explosion(r, a), 0, 35);
        }
        // The pillar of light over the base.
        sys_.BeginScreenBlend();
        // Brightens while the meteor falls and is back to 0 at age 30.
        BlendAdd(a < 20 ? 10 * a : 300 - 10 * a);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]) - 1200, size / 50, 0, 31);
        sys_.EndScreenBlend();
        const int64_t d = r[kDirection];
        // The trail: sparks start 120 to 360 px above the meteor and fly back along the direction
        // it came from.
        if (a < 30)
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kSparkFirst, kSparkEnd,
                          {.x = px + RS(12000),
                           .y = py - 12000 - R(24000),
                           .speed = R(10000) + 100,
                           .speedDivisor = R(15) + 110,
                           .direction = SaturateInt(d + RS(500)),
                           .directionStep = RS(100),
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(4000) + 100,
                           .scaleDivisor = R(10) + 110,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        // Impact sparks fly in all directions for 15 frames. Their ranges follow the size: speed
        // up to 15100 at size 300, but 36100 for the last meteor.
        if (a >= kStruck && a <= 36)
            for (int i = 0; i < 6; ++i)
                SpawnGlow(s_, kSparkFirst, kSparkEnd,
                          {.x = px + RS(6000),
                           .y = py - 4000 + RS(6000),
                           .speed = R(MulSaturate64(r[kSize], 50)) + 100,
                           .speedDivisor = R(15) + 110,
                           .direction = RS(35999),
                           .directionStep = RS(100),
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(MulSaturate64(r[kSize], 20)) + 100,
                           .scaleDivisor = R(10) + 110,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        ++r[PARTICLE_AGE];
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        // Stops at the ground. The step divides the starting height evenly, so the meteor lands on
        // exactly 0; an uneven step would leave the height negative and the meteor below its base.
        if (r[kHeight] > 0) r[kHeight] += r[kHeightStep];
        r[kDirection] += r[kDirectionStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kSize2] = ScaleDiv(r[kSize2], r[kSize2Factor], 100);
        // Tests the age already raised above. From 255, the 22nd subtraction gives -9, which frees
        // the record on the next line.
        if (r[PARTICLE_AGE] >= 24) r[kAlpha] -= 12;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    void SpawnWave(int f) {
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        using namespace wave;
        r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
        // Between the feet and 240 px above them, so the waves form a stack.
        r[PARTICLE_Y] = int64_t{s_.TargetY()} * 100 - R(24000);
        r[kAngle] = R(35999);
        r[kAngleStep] = RS(2000) + 6000;
        r[kAngleStepFactor] = 90 - R(5);
        // Later waves start larger: 1210 to 2910 on frame 80, 1345 to 3225 on frame 89.
        r[kWidth] = 15 * f + R(20 * f + 100) + 10;
        // From 95 to 105, so some waves shrink while others grow. The height below copies this
        // factor and a third of the width, so it must be set after both to keep the flat shape.
        r[kWidthFactor] = RS(5) + 100;
        r[kHeight] = r[kWidth] / 3;
        r[kHeightFactor] = r[kWidthFactor];
        r[kAlpha] = R(150) + 300;
        r[kFade] = R(16) + 16;
    }

    void Wave(SpellInt* r) {
        using namespace wave;
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double angle = Hundredths(r[kAngle]);
        BlendAdd(r[kAlpha]);
        White();
        // Divided by 960 instead of 1000, this image comes out about 4% larger than the one drawn
        // over it.
        sys_.DrawTransformedImage(x, y, Ratio(r[kWidth], 960), Ratio(r[kHeight], 960), angle, s_.Image(41));
        sys_.DrawTransformedImage(x, y, Ratio(r[kWidth], 1000), Ratio(r[kHeight], 1000), angle, s_.Image(40));
        ++r[PARTICLE_AGE];
        r[kAngle] += r[kAngleStep];
        r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kAlpha] -= r[kFade];
        // With a start of 300 to 450 and a fade of 16 to 32, a wave lasts between 10 and 29
        // updates.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace meteorbarrage

int AnimateMeteorBarrage(CSpell& spell, int frame) {
    // Hit frame, then end frame. The 110 is repeated in the DrawScreenDim call in Run, and the
    // strength of the main layers is timed to reach 0 on it, so they must change together.
    return RunAnimation<meteorbarrage::Animation>(spell, frame, 80, 110);
}

} // namespace character6
