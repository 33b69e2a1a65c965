// Spells 122 and 123's animation: a fireball born high on the left sinks while it pours streams of flame clouds and
// sparks toward an aim point that races across the screen from left to right, so the flames sweep over the field.
// Spell 123 throws three fireballs six frames apart with more flames, longer-lived sparks and a stronger shake; its
// differences are the second column of the table below.
//
// Records of 20 ints: 1-99 fireballs, 100-999 flame clouds (kind A), 1000-1499 flame clouds (kind B),
// 8000-9999 sparks (spell 123: 6000-9999).
#include "spells/c06_07/Character6.h"

#include "system/CGameSystem.h"

namespace character6 {

namespace flamestream {

// The two cloud pools touch on purpose: one pass from the first bound of A to the end of B runs
// both. If a gap or another pool is put between them, that pass has to be split.
constexpr int kFireballFirst = 1, kFireballEnd = 100;
constexpr int kCloudAFirst = 100, kCloudAEnd = 1000;
constexpr int kCloudBFirst = 1000, kCloudBEnd = 1500;
constexpr int kSparkEnd = 10000;
// Must not lie below a kind's first spark record, since the single glow update starts there and
// has to cover the trail sparks as well.
constexpr int kTrailFirst = 8000; // the fireball's trail sparks, in both spells

// A fireball's fields.
namespace fireball {
// Speeds are in hundredths of a pixel per frame, directions in hundredths of a degree, and factors
// in percent. The aim point is a second moving body stored in the same record, with its own speed
// and direction.
constexpr int kSpeed = 3;
constexpr int kDirection = 4;
constexpr int kAimX = 5, kAimY = 6;
constexpr int kAimSpeed = 7;
constexpr int kAimSpeedFactor = 8;
constexpr int kAimDirection = 9;
constexpr int kAimDirectionStep = 10;
constexpr int kAlpha = 11;
constexpr int kAlphaStep = 12;
} // namespace fireball

// A flame cloud's fields.
namespace cloud {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5;
constexpr int kDirectionStep = 6;
constexpr int kWidth = 7, kWidthFactor = 8; // 1/1000, percent
constexpr int kHeight = 9, kHeightFactor = 10;
constexpr int kRotation = 11;
constexpr int kRotationStep = 12;
constexpr int kRotationStepFactor = 13;
constexpr int kAlpha = 14;
constexpr int kAlphaStep = 15;
constexpr int kImage = 16;
constexpr int kDark = 17; // 1: drawn as dark smoke
} // namespace cloud

// Whatever differs between the two spells is a column here, so the code below branches on values
// and not on the spell number.
struct Kind {
    int hitFrame, endFrame;
    const char* sounds[4];
    int lastSpawn;       // fireballs every 6 frames from frame 8 to this one
    int xRange, xOffset; // fireball x: rand(xRange) + xOffset pixels
    int yRange, yOffset; // fireball y: TY + rand(yRange) + yOffset
    int aimXRange, aimYOffset, aimDirection;
    double ringX, ringY;
    int cloudsB, cloudBSpeed, cloudBWidthRange, cloudBWidth, cloudBAlphaRange, cloudBAlpha;
    int cloudBFade, cloudBFadeRange; // alpha step: cloudBFade - rand(cloudBFadeRange)
    int sparkFirst;
    int streamCount, streamLast, streamSpeedDivisor, streamScaleDivisor, streamAlpha, streamAlphaStep;
    int fanCount; // the fanned stream, aimed within 30 degrees of the stream
    int burstLast, burstAlpha, burstAlphaStep;
    int haloAlpha;
    bool flash;
    // The fall starts on frame 30 at fallFrom - 30, so the shake runs on without a jump only while
    // that equals hold: 50 - 30 = 20 and 60 - 30 = 30.
    int rampStep, hold, fallFrom; // shake: rampStep x (f - 8) on 8-17, hold on 18-29, fallFrom - f up to then
    int stopFrom, stopTo;
};

// The index is the kind chosen in AnimateFlameStream. Designated initializers must follow the
// order of the struct's fields, and a field left out becomes zero.
constexpr Kind kKinds[] = {
    {.hitFrame = 16,
     .endFrame = 60,
     .sounds = {"zp_ves_004_1.mp3", "fire002.ogg", "fire004.ogg", nullptr},
     .lastSpawn = 8,
     .xRange = 96,
     .xOffset = 96,
     .yRange = 0,
     .yOffset = -660,
     .aimXRange = 960,
     .aimYOffset = -100,
     .aimDirection = 1500,
     .ringX = 0.45,
     .ringY = 0.15,
     .cloudsB = 8,
     .cloudBSpeed = 12000,
     .cloudBWidthRange = 300,
     .cloudBWidth = 150,
     .cloudBAlphaRange = 48,
     .cloudBAlpha = 48,
     .cloudBFade = -4,
     .cloudBFadeRange = 8,
     .sparkFirst = 8000,
     .streamCount = 20,
     .streamLast = 25,
     .streamSpeedDivisor = 115,
     .streamScaleDivisor = 112,
     .streamAlpha = 255,
     .streamAlphaStep = 0,
     .fanCount = 0,
     .burstLast = 15,
     .burstAlpha = 255,
     .burstAlphaStep = 0,
     .haloAlpha = 20,
     .flash = true,
     .rampStep = 2,
     .hold = 20,
     .fallFrom = 50,
     .stopFrom = 16,
     .stopTo = 20},
    {.hitFrame = 28,
     .endFrame = 74,
     .sounds = {"zp_ves_004.mp3", "fire001.ogg", "impact005.mp3", "fire004.ogg"},
     .lastSpawn = 20,
     .xRange = 576,
     .xOffset = -192,
     .yRange = 120,
     .yOffset = -760,
     .aimXRange = 1920,
     .aimYOffset = -120,
     .aimDirection = 1200,
     .ringX = 0.9,
     .ringY = 0.3,
     .cloudsB = 12,
     .cloudBSpeed = 10000,
     .cloudBWidthRange = 200,
     .cloudBWidth = 400,
     .cloudBAlphaRange = 200,
     .cloudBAlpha = 300,
     .cloudBFade = -20,
     .cloudBFadeRange = 10,
     .sparkFirst = 6000,
     .streamCount = 10,
     .streamLast = 30,
     .streamSpeedDivisor = 110,
     .streamScaleDivisor = 110,
     .streamAlpha = 2000,
     .streamAlphaStep = -100,
     .fanCount = 5,
     .burstLast = 30,
     .burstAlpha = 3000,
     .burstAlphaStep = -100,
     .haloAlpha = 33,
     .flash = false,
     .rampStep = 3,
     .hold = 30,
     .fallFrom = 60,
     .stopFrom = 20,
     .stopTo = 24},
};

// Control runs from fireball to clouds and sparks: Fireball moves its record and calls Emit, which
// fills the other pools, and Run then draws those pools in the same frame. Lasting state is kept
// in the records, with the object holding only references.
class Animation {
public:
    // The kind indexes the table unchecked, so it must be 0 or 1.
    Animation(CSpell& spell, int kind) : s_(spell), sys_(*spell.system), k_(kKinds[kind]) {}

    void Run(int f) {
        s_.DrawScreenDim(f, k_.endFrame, 210);
        if (f == 1) Load();
        // A null name means the slot has no sound, as in the first kind's fourth entry; it is
        // skipped here just as LoadSound skips it.
        if (f == 8)
            for (int i = 0; i < 4; ++i)
                if (k_.sounds[i]) s_.PlaySound(i);
        // With a last frame of 8 only frame 8 passes; with 20, frames 8, 14 and 20 do, which gives
        // the three fireballs.
        if (f >= 8 && f <= k_.lastSpawn && (f - 8) % 6 == 0) SpawnFireball();
        s_.ForEachLive(kFireballFirst, kFireballEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Fireball(r); });
        s_.ForEachLive(kCloudAFirst, kCloudBEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Cloud(r); });
        // The last cloud drawn may have left the dark red brightness set, which would tint the
        // sparks.
        White();
        s_.UpdateGlowParticles(k_.sparkFirst, kSparkEnd, k_.haloAlpha, 50);
        // Fades from 80 on frame 16 to 10 on frame 23.
        if (k_.flash && f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 16));
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, k_.stopFrom, k_.stopTo, 35);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Line01_RE"},   {1, "Line02_WH"},   {2, "Ball01_RE"},  {3, "Fog01C_PU"},  {10, "Blur01_RE"},
            {11, "Spark01_YE"}, {12, "Spark02_WH"}, {20, "Blur01_YE"}, {21, "Blur01_OR"}, {22, "MagicCircle02_OR"},
            {30, "Fog03_OR"},   {31, "Fog03_RE"},   {32, "Fog03_YE"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        LoadSoundsBySlot(s_, k_.sounds);
    }

    // For the first kind this gives 0 on frame 8, 18 on frame 17, 20 through frame 30, then one
    // less each frame down to 1 on frame 49.
    int Shake(int f) const {
        if (f >= 8 && f <= 17) return k_.rampStep * (f - 8);
        if (f >= 18 && f <= 29) return k_.hold;
        if (f >= 30 && f < k_.fallFrom) return k_.fallFrom - f;
        return 0;
    }

    void SpawnFireball() {
        SpellInt* r = s_.SpawnRecord(kFireballFirst, kFireballEnd);
        if (!r) return;
        using namespace fireball;
        r[PARTICLE_X] = (int64_t{R(k_.xRange)} + k_.xOffset) * 100;
        // With a range of 0 no random number is drawn, so the first kind always starts exactly 660
        // px above the target's y.
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + (k_.yRange ? R(k_.yRange) : 0) + k_.yOffset) * 100;
        r[kSpeed] = 4000;
        r[kDirection] = 9000;
        // The aim point starts level with the fireball or to its left, so that its dash to the
        // right sweeps the flames across the field.
        r[kAimX] = r[PARTICLE_X] - int64_t{R(k_.aimXRange)} * 100;
        r[kAimY] = (int64_t{s_.TargetY()} + k_.aimYOffset - R(240)) * 100;
        // 240 to 360 px per frame at first. At 90 percent per frame the steps add up to about ten
        // times the first, so the aim point covers at most some 2400 to 3600 px.
        r[kAimSpeed] = R(12000) + 24000;
        r[kAimSpeedFactor] = 90;
        // A positive angle points slightly down. The first kind starts at 5 to 15 degrees and
        // turns by -1.2 a frame, so the path levels out and then bends upward.
        r[kAimDirection] = k_.aimDirection - R(1000);
        r[kAimDirectionStep] = -120;
        r[kAlpha] = 900;
        r[kAlphaStep] = -20;
    }

    // Draws the old state first, then moves the fireball and its aim point, and emits last, so
    // that clouds and sparks leave from the new position.
    void Fireball(SpellInt* r) {
        using namespace fireball;
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        White();
        BlendAdd(r[kAlpha]);
        sys_.DrawRotatedImage(x, y, 1.0, -0.43633225, s_.Image(21), 1, 0, 1);
        sys_.DrawRotatedImage(x, y, 0.25, -0.43633225, s_.Image(21), 1, 0, 1);
        // The extra quarter turn sets the flattened circle's long axis across the line to the aim
        // point, so the flames seem to pour through it.
        const double facing =
            CGameSystem::AngleRadians(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), r[kAimX].Get(), r[kAimY].Get()) +
            angles::kQuarterTurn;
        sys_.DrawRotatedImageXY(x, y, k_.ringX, k_.ringY, facing, s_.Image(22), 1);
        BlendAdd(r[kAlpha]);
        sys_.DrawRotatedImage(x - 40, y, 0.66, Degrees(static_cast<double>(r[PARTICLE_AGE] - 36)), s_.Image(20), 1, 0,
                              1);
        ++r[PARTICLE_AGE];
        Step(r, PARTICLE_X, PARTICLE_Y, r[kSpeed], Hundredths(r[kDirection]));
        Step(r, kAimX, kAimY, r[kAimSpeed], Hundredths(r[kAimDirection]));
        r[kAimSpeed] = ScaleDiv(r[kAimSpeed], r[kAimSpeedFactor], 100);
        r[kAimDirection] += r[kAimDirectionStep];
        r[kAlpha] += r[kAlphaStep];
        // Starting at 40 px and keeping 90 percent each frame, the fireball travels about 400 px
        // at most, while its direction turns from straight down toward the right.
        r[kSpeed] = ScaleDiv(r[kSpeed], 90, 100);
        r[kDirection] -= 120;
        Emit(r);
        // Alpha goes from 900 in steps of 20, so the fireball is drawn 46 times before it falls
        // below zero and the age of 0 frees the record.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Clouds and sparks from the fireball's new position toward the aim point.
    void Emit(const SpellInt* r) {
        using namespace fireball;
        const int64_t a = r[PARTICLE_AGE], px = r[PARTICLE_X], py = r[PARTICLE_Y], qx = r[kAimX], qy = r[kAimY];
        const int64_t d = r[kDirection];
        // Computed from the positions after the move and shared by every cloud and stream spark of
        // this frame. The call takes ints, so the 64-bit positions are narrowed first.
        const int aim =
            CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), SaturateInt(qx), SaturateInt(qy));
        if (a < 30) {
            for (int i = 0; i < 10; ++i)
                SpawnCloud(kCloudAFirst, kCloudAEnd, px, py, aim, false);
            for (int i = 0; i < k_.cloudsB; ++i)
                SpawnCloud(kCloudBFirst, kCloudBEnd, px, py, aim, true);
        }
        // These sparks have no age limit. They fly backward, half a turn from the fireball's
        // direction and within 20 degrees of it, and take over its current alpha, so the trail
        // fades along with it.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s_, kTrailFirst, kSparkEnd,
                      {.x = px + RS(3600),
                       .y = py + RS(3600),
                       .speed = R(2400) + 100,
                       .speedDivisor = R(15) + 110,
                       .direction = SaturateInt(d + RS(2000) + 18000),
                       .directionStep = RS(240),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(1200) + 240,
                       .scaleDivisor = R(10) + 106,
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = 10});
        if (a >= 5 && a < k_.streamLast) {
            // The plain stream comes first and the fan takes the remaining indices: for the second
            // kind 0 to 9 go straight and 10 to 14 spread, while the first kind has no fan.
            for (int i = 0; i < k_.streamCount + k_.fanCount; ++i) {
                const bool fan = i >= k_.streamCount;
                SpawnGlow(s_, k_.sparkFirst, kSparkEnd,
                          {.x = px + RS(1600),
                           .y = py + RS(1600),
                           .speed = R(30000) + 3000,
                           .speedDivisor = R(15) + k_.streamSpeedDivisor,
                           .direction = fan ? aim + RS(3000) : aim,
                           .directionStep = RS(200),
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(5000) + 10,
                           .scaleDivisor = R(8) + k_.streamScaleDivisor,
                           .alpha = k_.streamAlpha,
                           .alphaStep = k_.streamAlphaStep,
                           .image = 10});
            }
        }
        // These start at the aim point, not at the fireball. The first kind throws them for ages 5
        // to 14, 150 in all per fireball, the second for ages 5 to 29, 375 in all.
        if (a >= 5 && a < k_.burstLast)
            for (int i = 0; i < 15; ++i) {
                // One in four burst sparks flies off fast, up and to the right, and large.
                const int fast = R(3);
                const int index = SpawnGlow(s_, k_.sparkFirst, kSparkEnd,
                                            {.x = qx + RS(5000),
                                             .y = qy + RS(5000),
                                             .speed = R(8000) + 800,
                                             .speedDivisor = R(15) + 125,
                                             .direction = R(35999),
                                             .directionStep = RS(100),
                                             .rotation = R(35999),
                                             .rotationStep = R(400) + 100,
                                             .scale = R(3000) + 100,
                                             .scaleDivisor = R(8) + 112,
                                             .alpha = k_.burstAlpha,
                                             .alphaStep = k_.burstAlphaStep,
                                             .image = 10});
                // A negative index means no spark was made, so there is no record to change. The
                // choice itself was drawn before the spawn and does not depend on its success.
                if (fast == 0 && index >= 0) {
                    SpellInt* g = s_.Particle(index);
                    g[glow::kSpeed] *= 3;
                    // Gives -69 to -21 degrees; negative angles point up, as y grows downward.
                    g[glow::kDirection] = RS(2400) - 4500;
                    g[glow::kScale] *= 2;
                }
            }
    }

    // Both cloud kinds share one layout and one update, and differ only in these starting values.
    // When the pool is full the cloud is simply dropped.
    void SpawnCloud(int first, int end, int64_t x, int64_t y, int aim, bool kindB) {
        SpellInt* c = s_.SpawnRecord(first, end);
        if (!c) return;
        using namespace cloud;
        c[PARTICLE_X] = x;
        c[PARTICLE_Y] = y;
        c[kSpeed] = kindB ? R(k_.cloudBSpeed) + 6000 : R(8000) + 4000;
        c[kSpeedFactor] = 94;
        c[kDirection] = aim;
        c[kDirectionStep] = kindB ? RS(100) : RS(200);
        c[kWidth] = kindB ? R(k_.cloudBWidthRange) + k_.cloudBWidth : R(600) + 600;
        // Kind A swells by 2 to 6 percent a frame, while 100 keeps kind B at its starting size.
        // The height takes over the same factor, so a cloud keeps its proportions as it grows.
        c[kWidthFactor] = kindB ? 100 : R(4) + 102;
        c[kHeight] = kindB ? R(500) + 250 : R(1000) + 500;
        c[kHeightFactor] = c[kWidthFactor];
        c[kRotation] = R(35999);
        c[kRotationStep] = kindB ? RS(100) : RS(800);
        c[kRotationStepFactor] = 95;
        c[kAlpha] = kindB ? R(k_.cloudBAlphaRange) + k_.cloudBAlpha : R(64) + 64;
        // Always negative, which is what ends a cloud. Kind A lasts from 6 draws (64 less 12 a
        // frame) to 33 (128 less 4 a frame).
        c[kAlphaStep] = kindB ? k_.cloudBFade - R(k_.cloudBFadeRange) : -4 - R(8);
        // Kind B picks one of the three fog images in slots 30 to 32, so those slots must stay
        // adjacent.
        c[kImage] = kindB ? R(2) + 30 : 30;
        // R includes its upper bound, so about half of the kind A clouds become dark smoke.
        c[kDark] = kindB ? 0 : R(1);
    }

    void Cloud(SpellInt* c) {
        using namespace cloud;
        // Smoke needs normal alpha blending, because additive drawing can only brighten what lies
        // behind it. Each branch sets both blend and brightness, since the previous cloud may have
        // been of the other sort.
        if (c[kDark] == 1) {
            SpellBlend(plat::kBlendAlpha, c[kAlpha]);
            plat::SetDrawBright(64, 0, 0);
        } else {
            BlendAdd(c[kAlpha]);
            White();
        }
        sys_.DrawRotatedImageXY(SpellPixels(c[PARTICLE_X]), SpellPixels(c[PARTICLE_Y]), Ratio(c[kWidth], 1000),
                                Ratio(c[kHeight], 1000), Hundredths(c[kRotation]), s_.Image(c[kImage]), 1);
        ++c[PARTICLE_AGE];
        Step(c, PARTICLE_X, PARTICLE_Y, c[kSpeed], Hundredths(c[kDirection]));
        c[kSpeed] = ScaleDiv(c[kSpeed], c[kSpeedFactor], 100);
        c[kDirection] += c[kDirectionStep];
        c[kWidth] = ScaleDiv(c[kWidth], c[kWidthFactor], 100);
        c[kHeight] = ScaleDiv(c[kHeight], c[kHeightFactor], 100);
        c[kRotation] += c[kRotationStep];
        // The spin loses 5 percent a frame, so clouds tumble at first and then settle.
        c[kRotationStep] = ScaleDiv(c[kRotationStep], c[kRotationStepFactor], 100);
        c[kAlpha] += c[kAlphaStep];
        if (c[kAlpha] < 0) c[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Kind& k_;
};

} // namespace flamestream

int AnimateFlameStream(CSpell& spell, int frame, FlameStream kind) {
    // Any value other than ThreeFireballs selects the single fireball. The same index picks the
    // frames passed on here and the column the animation reads, so the two cannot disagree.
    const int k = kind == FlameStream::ThreeFireballs ? 1 : 0;
    return RunAnimation<flamestream::Animation>(spell, frame, flamestream::kKinds[k].hitFrame,
                                                flamestream::kKinds[k].endFrame, k);
}

} // namespace character6
