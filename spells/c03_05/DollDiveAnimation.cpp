// Spells 105 and 106 of character 5: a doll wrapped in a glow and a small tilted magic circle plunges in from above
// the screen on a curving path while an aim point slides away from it; the doll trails purple fog and sparks and
// throws rings and spark bursts around the aim point, under a white flash, two shakes and a short hit stop. Spell
// 105 sends one doll at the target, spell 106 three from the left of the screen.
//
// Records of the work area (20 ints): 1-99 dolls, 100-499 fog, 500-999 rings, 1000-2999 sparks.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character3_5 {

namespace dolldive {

namespace tl = targetlayers;
namespace spark = dollspark;

constexpr SpellFile kImages[] = {{0, "Line01_RE"},  {1, "Line02_WH"},        {2, "Ball01_RE"},   {3, "Fog01C_PU"},
                                 {10, "Blur01_PI"}, {11, "Spark01_PU"},      {12, "Spark02_WH"}, {20, "Doll01_CY"},
                                 {21, "Blur01_PI"}, {22, "MagicCircle02_PI"}};
// The same sound can sit in different slots: laser002_2.mp3 is 0 here and 4 in spell 106. Each cue
// list therefore works only with its own sound table.
constexpr SpellFile kSounds105[] = {
    {0, "laser002_2.mp3"}, {1, "magic005.mp3"}, {2, "fire003_1.ogg"}, {3, "curse007.mp3"}};
constexpr SpellFile kSounds106[] = {{0, "laser002_3.mp3"}, {1, "magic005.mp3"},   {2, "fire003_1.ogg"},
                                    {3, "curse007.mp3"},   {4, "laser002_2.mp3"}, {5, "fire004.ogg"},
                                    {6, "charge004.mp3"}};
constexpr SoundCue kCues105[] = {{.frame = 8, .count = 2, .slots = {3, 1}},
                                 {.frame = 12, .count = 1, .slots = {0}},
                                 {.frame = 20, .count = 1, .slots = {2}}};
constexpr SoundCue kCues106[] = {{.frame = 1, .count = 1, .slots = {6}},
                                 {.frame = 8, .count = 2, .slots = {3, 1}},
                                 {.frame = 12, .count = 1, .slots = {4}},
                                 {.frame = 20, .count = 2, .slots = {5, 2}},
                                 {.frame = 22, .count = 1, .slots = {0}}};
// Frames on which a doll appears, compared for equality in Run, so each entry gives one doll. The
// number of entries sets the number of dolls.
constexpr int kDolls105[] = {8};
constexpr int kDolls106[] = {8, 14, 20};

// What spell 106 changes.
struct Variant {
    int endFrame, hitFrame;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    // The spans point at the constant arrays above and own nothing, so an array given here has to
    // outlive the animation.
    std::span<const int> dollFrames;
    bool fromTheLeft; // dolls from a random x on the left aiming further left, else from above the target
};
constexpr Variant kSpell105{.endFrame = 64,
                            .hitFrame = 28,
                            .sounds = kSounds105,
                            .cues = kCues105,
                            .dollFrames = kDolls105,
                            .fromTheLeft = false};
constexpr Variant kSpell106{.endFrame = 74,
                            .hitFrame = 36,
                            .sounds = kSounds106,
                            .cues = kCues106,
                            .dollFrames = kDolls106,
                            .fromTheLeft = true};

namespace doll = divingdoll;
constexpr int kDollFirst = 1, kDollEnd = 100;
namespace fog {
// Scales are in thousandths and the factors are percentages. The alpha step is stored with its
// sign and added, so fading needs a negative value.
constexpr int kFirst = 100, kEnd = 500;
constexpr int kAngle = 3, kScaleX = 4, kScaleY = 5, kFactorX = 6, kFactorY = 7, kAlpha = 8, kAlphaStep = 9;
} // namespace fog
// Rings and sparks share the spark layout, with directions in hundredths of a degree; rings also fade.
constexpr int kRingFirst = 500, kRingEnd = 1000, kSparkFirst = 1000, kSparkEnd = 3000;
// An extra field on top of the spark layout. It has to stay clear of the indexes that layout uses,
// because rings are also moved by spark::Advance.
constexpr int kRingAlphaStep = 12;

// Additive, with the colour multiplier back to white.
void Additive(int64_t param) {
    BlendAdd(param);
    plat::SetDrawBright(255, 255, 255);
}

class Animation {
public:
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    // Dolls come first, since they spawn fog, rings and sparks; the three updates that follow draw
    // those in the same frame. The flash goes over everything, so it is drawn last.
    void Run(int f) {
        OpenFrame(s_, f, v_.endFrame, 210, kImages, v_.sounds, v_.cues);
        for (const int at : v_.dollFrames)
            if (f == at) SpawnDoll();
        s_.ForEachLive(kDollFirst, kDollEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Doll(r, f); });
        Fog();
        Rings();
        // Directions are read in hundredths of a degree, unlike the tenths of the circle spells.
        // The spawners in this class must use the same unit.
        spark::Update(s_, kSparkFirst, kSparkEnd,
                      {.haloAlphaDivisor = 1,
                       .haloScale = 1600,
                       .radiansPerUnit = angles::kHundredthDegree,
                       .shrink = 3,
                       .minScale = 10,
                       .white = true});
        // Falls from 70 at frame 15 to 20 at frame 20.
        if (f >= 15 && f <= 20) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 220 - 10 * f);
        // Two equal ramps back to back: 15 at frame 15 down to 1 at frame 29, then 15 again at
        // frame 30 down to 1 at frame 44. Other frames write 0, which stops the shake.
        sys_.shakeRequest = f >= 15 && f <= 29 ? 30 - f : f >= 30 && f <= 44 ? 45 - f : 0;
        s_.HitStop(f, 20, 24, 35);
    }

private:
    void SpawnDoll() {
        namespace k = doll;
        SpellInt* r = s_.SpawnRecord(kDollFirst, kDollEnd);
        if (!r) return;
        if (v_.fromTheLeft) {
            // Between 192 pixels left of the screen edge and 576 pixels inside it. The aim point
            // below starts up to 960 pixels further left, and 100 to 340 pixels above the target's
            // y.
            r[PARTICLE_X] = (int64_t{SpellRand(768)} - 192) * 100;
            r[k::kAimX] = int64_t{r[PARTICLE_X]} - int64_t{SpellRand(960)} * 100;
            r[k::kAimY] = (int64_t{s_.TargetY()} - SpellRand(240) - 100) * 100;
            r[k::kAimSpeed] = SpellRand(6000) + 18000;
            r[k::kAimSpeedFactor] = 90;
            r[k::kAimDirection] = 2000 - SpellRand(1000);
            r[k::kAimDirectionStep] = -120;
        } else {
            // Placed relative to the target and without random parts, so spell 105 looks the same
            // in each cast: the doll starts 640 pixels to the left of the target's centre, the aim
            // point 440 to the left and 120 below.
            r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} - 640) * 100;
            r[k::kAimX] = (int64_t{s_.TargetCenterX()} - 440) * 100;
            r[k::kAimY] = (int64_t{s_.TargetCenterY()} + 120) * 100;
            r[k::kAimSpeed] = 8000;
            r[k::kAimSpeedFactor] = 88;
            r[k::kAimDirection] = 0;
            r[k::kAimDirectionStep] = -240;
        }
        // 270 pixels above the top edge, with direction 9000, a quarter turn, which points
        // straight down as y grows downward.
        r[PARTICLE_Y] = -27000;
        r[k::kSpeed] = 8000;
        r[k::kDirection] = 9000;
        // At 20 a step it takes 45 steps to reach 0 and stays above 255 for the first 32, so the
        // doll looks solid for most of its dive and fades only near the end.
        r[k::kAlpha] = 900;
        r[k::kAlphaStep] = -20;
    }

    // The doll slows, then speeds up again while it curves; it is freed once faded, after its last spawns.
    void Doll(SpellInt* r, int f) {
        namespace k = doll;
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        Additive(r[k::kAlpha]);
        doll::DrawGlowAndCircle(s_, r);
        // Set again so that the doll's own image does not depend on the blend state left by the
        // glow and circle.
        Additive(r[k::kAlpha]);
        // Tilted by one degree less each frame, from about -36 toward upright at age 36.
        DrawRotated(s_, px - 40, py, 1.0, Degrees(int64_t{r[PARTICLE_AGE]} - 36), 20);
        SpellBlend(plat::kBlendNone, 255);
        // From here on the record holds the new position and age, so the spawns below start ahead
        // of the doll just drawn. The age tests also depend on this order.
        doll::Step(r, 107);
        const int64_t age = r[PARTICLE_AGE];
        if (age < 30) SpawnFog(r, f);
        // The added 18000 is half a turn, so these sparks go out behind the doll. They take its
        // alpha and fade along with it, and continue until it is freed.
        for (int i = 0; i < 5; ++i)
            spark::SpawnDrift(s_, kSparkFirst, kSparkEnd, r[PARTICLE_X], r[PARTICLE_Y],
                              int64_t{r[k::kDirection]} + 18000, r[k::kAlpha]);
        // Ages 5 to 29 are 25 steps, so one doll asks for 50 rings, 375 aimed sparks and 200
        // splash sparks. Keep the record ranges in mind when raising the counts, as spell 106 has
        // up to three dolls alive together.
        if (age > 4 && age < 30) {
            for (int i = 0; i < 2; ++i)
                SpawnRing(r);
            // Worked out once after the step and shared by all fifteen sparks. With a direction
            // step of 0 they fly straight, forming a jet from the doll to the aim point.
            const int toAimHundredths =
                CGameSystem::AngleHundredths(r[PARTICLE_X], r[PARTICLE_Y], r[k::kAimX], r[k::kAimY]);
            for (int i = 0; i < 15; ++i)
                spark::Spawn(s_, kSparkFirst, kSparkEnd,
                             {.x = int64_t{r[PARTICLE_X]} + SpellRandSigned(1200),
                              .y = int64_t{r[PARTICLE_Y]} + SpellRandSigned(1200),
                              .speed = SpellRand(50000) + 10000,
                              .speedDivisor = SpellRand(15) + 120,
                              .direction = toAimHundredths,
                              .rotation = SpellRand(3599),
                              .scale = SpellRand(3000) + 10,
                              .rotationStep = SpellRand(100) + 20,
                              .scaleDivisor = SpellRand(8) + 125,
                              .directionStep = 0,
                              .alpha = 255});
            for (int i = 0; i < 8; ++i)
                SpawnSplash(r);
        }
        if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Fog spawned early is much taller.
    void SpawnFog(const SpellInt* d, int f) {
        namespace k = fog;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        r[PARTICLE_X] = d[PARTICLE_X];
        r[PARTICLE_Y] = d[PARTICLE_Y];
        // Turns the fog along the line from the doll to the aim point at this moment; it is not
        // updated afterward.
        r[k::kAngle] = CGameSystem::AngleHundredths(d[PARTICLE_X], d[PARTICLE_Y], d[doll::kAimX], d[doll::kAimY]);
        r[k::kScaleX] = 1000;
        // Depends on the spell's frame and not the doll's age. At frame 8 the height is 100 + 144
        // * 30 = 4420, at frame 14 it is 1180, and from frame 20 on it is 100. Spell 106's third
        // doll, which appears at frame 20, therefore leaves only low fog.
        const int64_t early = f < 20 ? int64_t{20 - f} : 0;
        r[k::kScaleY] = 100 + early * early * 30;
        // Widens by two thirds each step while the height factor of 100 leaves the height alone.
        // After five steps the fog is about 12.6 times as wide and its alpha has halved to 150.
        r[k::kFactorX] = 166;
        r[k::kFactorY] = 100;
        r[k::kAlpha] = 300;
        r[k::kAlphaStep] = -30;
    }

    void SpawnRing(const SpellInt* d) {
        SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd);
        if (!r) return;
        // Placed around the aim point and not the doll, so the rings follow that point as it
        // slides.
        r[PARTICLE_X] = int64_t{d[doll::kAimX]} + SpellRandSigned(1200);
        r[PARTICLE_Y] = int64_t{d[doll::kAimY]} + SpellRandSigned(1200);
        // Rings fill the whole spark layout because spark::Advance reads it; zero speed and zero
        // steps keep a ring in place and unturned.
        r[spark::kSpeed] = 0;
        r[spark::kSpeedDivisor] = 100;
        r[spark::kDirection] = 0;
        r[spark::kRotation] = 0;
        r[spark::kScale] = SpellRand(400) + 200;
        r[spark::kRotationStep] = 0;
        // Below 100, so this division enlarges the ring, while the divisors of 112 and up given to
        // sparks in this class shrink them.
        r[spark::kScaleDivisor] = 98;
        r[spark::kDirectionStep] = 0;
        r[spark::kAlpha] = 450;
        // Fades from 450 by 15 a step, which lasts 30 steps. Rings applies it itself after the
        // shared advance.
        r[kRingAlphaStep] = -15;
    }

    // One in four splash sparks is fast and aimed up and to the right.
    void SpawnSplash(const SpellInt* d) {
        const bool fast = SpellRand(3) == 0;
        const int64_t x = int64_t{d[doll::kAimX]} + SpellRandSigned(5000);
        const int64_t y = int64_t{d[doll::kAimY]} + SpellRandSigned(5000);
        // Drawn before the spark is built so that both kinds share one range, 100 to 5100, which
        // the fast kind triples to at most 15300.
        const int speed = SpellRand(5000) + 100;
        const int divisor = SpellRand(15) + 125;
        // -4500 is 45 degrees above the horizontal to the right, as y grows downward; the fast
        // sparks spread up to 24 degrees around it.
        const int direction = fast ? SpellRandSigned(2400) - 4500 : SpellRand(35999);
        spark::Spawn(s_, kSparkFirst, kSparkEnd,
                     {.x = x,
                      .y = y,
                      .speed = fast ? 3 * speed : speed,
                      .speedDivisor = divisor,
                      .direction = direction,
                      .rotation = SpellRand(3599),
                      .scale = SpellRand(2000) + 10,
                      .rotationStep = SpellRand(100) + 20,
                      .scaleDivisor = SpellRand(8) + 112,
                      .directionStep = SpellRandSigned(32),
                      .alpha = 255});
    }

    void Fog() {
        namespace k = fog;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            Additive(r[k::kAlpha]);
            // The random part of the height is drawn afresh each frame and not stored, so the fog
            // flickers while its recorded height stays put.
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[k::kScaleX]) / 1000,
                                    static_cast<double>(r[k::kScaleY]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                                    Hundredths(r[k::kAngle]), s_.Image(3), 1);
            r[PARTICLE_AGE] += 1;
            r[k::kScaleX] = ScaleDiv(r[k::kScaleX], r[k::kFactorX], 100);
            r[k::kScaleY] = ScaleDiv(r[k::kScaleY], r[k::kFactorY], 100);
            r[k::kAlpha] += r[k::kAlphaStep];
            // From 300 at 30 a step, a fog record is drawn eleven times, the last at alpha 0, and
            // then freed.
            if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Rings() {
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = static_cast<double>(r[spark::kScale]) / 1000;
            Additive(r[spark::kAlpha]);
            // A third of the width in height, which makes the ring look like a circle lying flat.
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, scale / 3, 0,
                                    s_.Image(10), 1);
            spark::Advance(r, angles::kHundredthDegree, 3, 10);
            r[spark::kAlpha] += r[kRingAlphaStep];
            // Rings end by fading out, so a change to the starting alpha or the step also changes
            // how long they hold their records.
            if (r[spark::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Variant& v_;
};

} // namespace dolldive

int AnimateDollDive(CSpell& spell, int frame, DollDiveSpell which) {
    // Any value other than Spell105 selects spell 106. The variant is a constant with static
    // lifetime, so the animation can keep a reference to it.
    const dolldive::Variant& v = which == DollDiveSpell::Spell105 ? dolldive::kSpell105 : dolldive::kSpell106;
    return RunAnimation<dolldive::Animation>(spell, frame, v.hitFrame, v.endFrame, v);
}

} // namespace character3_5
