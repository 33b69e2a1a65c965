// Spells 343 and 344: a fireball that enters at the left edge and crosses the screen on an arc that dips and then
// climbs ever faster, shedding sparks, feathers and bursts; 344 adds ribbons, a stronger shake and a hit stop.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"

namespace character17 {

namespace character17fireball {

// On frame 1 Run spawns a single ball record, and from then on Ball draws it, moves it and sheds
// everything else from its new position. Trail sparks, feathers, bursts and ribbons go into pools
// of their own, which Run walks after the ball. Feathers are glows too, but sit in a separate
// range so that FeatherSparks can find them and shed sparks from each. The two spells share this
// path and differ by their row in kFireballs.
constexpr int kBallFirst = 0, kBallEnd = 100;
constexpr int kRibbonFirst = 100, kRibbonEnd = 500;
constexpr int kFeatherFirst = 4500, kFeatherEnd = 5000;
constexpr int kBurstFirst = 5000, kBurstEnd = 7000;
constexpr int kGlowFirst = 7000, kGlowEnd = 10000;

// Fireball record fields.
constexpr int kSpeed = 3, kSpeedGrow = 4, kHeading = 5, kTurn = 6, kTurnGrow = 7, kSize = 8, kSizeKeep = 9, kAlpha = 10;
// Ribbon record fields.
constexpr int kRibbonSx = 3, kRibbonSxKeep = 4, kRibbonSy = 5, kRibbonSyKeep = 6, kRibbonAngle = 7, kRibbonAlpha = 8,
              kRibbonAlphaStep = 9;

// Image slots.
constexpr int kGlow = 0, kCore = 10, kHalo = 11, kRibbon = 20, kSparks = 30, kFeather = 40;

struct BurstShape {
    // Passed on unchanged to SpawnBurst. The second row has smaller, sparser bursts but a far
    // denser trail, 50 sparks a frame against 12.
    int radius, length, speed, sparkGroups, sparksPerGroup, debrisGroups, debrisPerGroup;
};

struct Numbers {
    // Both frames go to RunAnimation, and endFrame also sets the length of the screen dim.
    int endFrame, hitFrame;
    int speed, turn;
    int coreDivisor;  // the core is drawn at size / this
    bool blendedCore; // the second halo and the core are drawn in a screen-blend pass
    int burstOdds;    // a burst when random 0..odds is 0
    BurstShape burst;
    int trailCount, featherCount, sparksPerFeather, edgeSparks;
    bool ribbons;
    int shakeGain; // 1: f/2 rising, (50 - f)/2 falling; 2: f rising, 45 - f falling
    bool hitStop;
    FileTable files;
};

constexpr SpellFile kImages343[] = {{0, "Blur01_RE.png"},    {1, "Spark01_YE.png"}, {2, "Spark02_WH.png"},
                                    {10, "Ball02_OR.png"},   {11, "Blur01_OR.png"}, {30, "CLine02_RE.png"},
                                    {31, "CLine02_OR.png"},  {32, "Blur01_RE.png"}, {40, "Blur01_OR.png"},
                                    {41, "Feather01_RE.png"}};
constexpr SpellFile kSounds343[] = {{0, "fire006.mp3"}, {1, "fire005.mp3"}};
constexpr SoundCue kCues343[] = {{1, 0}, {12, 1}};
constexpr SpellFile kImages344[] = {{0, "Blur01_RE.png"},   {1, "Spark01_YE.png"},   {2, "Spark02_WH.png"},
                                    {10, "Blur01_RE.png"},  {11, "Blur01_OR.png"},   {20, "Line01_OR.png"},
                                    {30, "CLine02_RE.png"}, {31, "CLine02_OR.png"},  {32, "Blur01_RE.png"},
                                    {40, "Blur01_OR.png"},  {41, "Feather01_RE.png"}};
// The same sound file fills slots 2, 11 and 12, so its plays on frames 12, 20 and 24 each have a
// slot of their own.
constexpr SpellFile kSounds344[] = {{1, "fire006.mp3"}, {2, "fire005.mp3"}, {11, "fire005.mp3"}, {12, "fire005.mp3"}};
constexpr SoundCue kCues344[] = {{1, 1}, {12, 2}, {20, 11}, {24, 12}};

// Indexed by AnimateFireball: row 0 is spell 343, row 1 is 344. Ribbons need image slot 20, which
// only the second row's files load.
constexpr Numbers kFireballs[] = {
    {.endFrame = 52,
     .hitFrame = 20,
     .speed = 360,
     .turn = -40,
     .coreDivisor = 500,
     .blendedCore = false,
     .burstOdds = 1,
     .burst = {.radius = 120,
               .length = 16,
               .speed = 1000,
               .sparkGroups = 15,
               .sparksPerGroup = 9,
               .debrisGroups = 6,
               .debrisPerGroup = 4},
     .trailCount = 12,
     .featherCount = 1,
     .sparksPerFeather = 1,
     .edgeSparks = 2,
     .ribbons = false,
     .shakeGain = 1,
     .hitStop = false,
     .files = Files(kImages343, kSounds343, kCues343)},
    {.endFrame = 56,
     .hitFrame = 18,
     .speed = 500,
     .turn = -50,
     .coreDivisor = 1000,
     .blendedCore = true,
     .burstOdds = 2,
     .burst = {.radius = 60,
               .length = 8,
               .speed = 500,
               .sparkGroups = 12,
               .sparksPerGroup = 6,
               .debrisGroups = 4,
               .debrisPerGroup = 3},
     .trailCount = 50,
     .featherCount = 2,
     .sparksPerFeather = 2,
     .edgeSparks = 10,
     .ribbons = true,
     .shakeGain = 2,
     .hitStop = true,
     .files = Files(kImages344, kSounds344, kCues344)},
};

class Fireball {
public:
    Fireball(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 210);
        LoadAndPlay(s_, n_.files, f);
        // The only spawn of the ball, so an animation that skipped frame 1 would have neither ball
        // nor files.
        if (f == 1) Spawn();
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ball(r); });
        // Comes before the feathers' own glow update, so the sparks leave from where a feather
        // stands before that update.
        s_.ForEachLive(kFeatherFirst, kFeatherEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { FeatherSparks(r); });
        if (f >= 22 && f <= 29)
            for (int i = 0; i < n_.edgeSparks; ++i)
                glowlooks::SpawnLeftEdgeSpark(s_, kGlowFirst, kGlowEnd, kGlow);
        if (n_.ribbons) s_.ForEachLive(kRibbonFirst, kRibbonEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ribbon(r); });
        s_.UpdateGlowParticles(kFeatherFirst, kFeatherEnd, 100, 100);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 100);
        // A white flash at 80 on frame 18, fading by 10 a frame to 10 on frame 25.
        if (f >= 18 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 18));
        sys_.shakeRequest = Shake(f);
        if (n_.hitStop) s_.HitStop(f, 20, 22, 75);
        BlendNone();
    }

private:
    // Integer halves: with gain 1 the shake climbs to 14 on frame 29, drops to 10 on frame 30 and
    // is 0 by frame 49. With gain 2 it reaches 29, then runs from 15 down to 1 on frame 44.
    int Shake(int f) const {
        if (n_.shakeGain == 1) return f <= 29 ? f / 2 : f <= 49 ? (50 - f) / 2 : 0;
        return f <= 29 ? f : f <= 44 ? 45 - f : 0;
    }

    void Spawn() {
        SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd);
        if (!r) return;
        // Starts 640 pixels left of the screen. Growing by a fifth each frame, the speed brings
        // the ball to the left edge after about 20 moves for 343 and 18 for 344, close to their
        // hit frames.
        r[PARTICLE_X] = -64000;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} - 160) * 100;
        r[kSpeed] = n_.speed;
        r[kSpeedGrow] = 120;
        // Y grows downward, so 30 degrees heads down and the negative turn bends the path up.
        // Turning by 40, 44, 48 hundredths and so on, 343 levels out after about 23 frames; 344,
        // starting at 50, after about 21.
        r[kHeading] = 3000;
        r[kTurn] = n_.turn;
        r[kTurnGrow] = 110;
        r[kSize] = 1000;
        // A factor of 100 percent keeps the size constant; a lower one would shrink the ball each
        // frame.
        r[kSizeKeep] = 100;
        r[kAlpha] = 500;
    }

    void Ball(SpellInt* r) {
        const double angle = Hundredths(r[kHeading]);
        const double size = static_cast<double>(r[kSize]);
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
        BlendAdd(128);
        DrawRotated(s_, SpellPixels(x), SpellPixels(y), size / 100, angle, kHalo);
        // Begin and end hang on the same flag and must stay paired around the second halo and the
        // core.
        if (n_.blendedCore) sys_.BeginScreenBlend();
        BlendAdd(128);
        DrawRotated(s_, SpellPixels(x), SpellPixels(y), size / 100, angle, kHalo);
        BlendAdd(r[kAlpha]);
        DrawRotated(s_, SpellPixels(x), SpellPixels(y), size / n_.coreDivisor, angle, kCore);
        if (n_.blendedCore) sys_.EndScreenBlend();

        // The speed grows by a fifth and the turn by a tenth each frame without end: every store saturates.
        ++r[PARTICLE_AGE];
        // The move uses the speed and heading the ball was just drawn with; both change only
        // afterwards.
        r[PARTICLE_X] += PolarX(r[kSpeed], angle);
        r[PARTICLE_Y] += PolarY(r[kSpeed], angle);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedGrow], 100);
        r[kHeading] += r[kTurn].Get();
        r[kTurn] = ScaleDiv(r[kTurn], r[kTurnGrow], 100);
        r[kSize] = ScaleDiv(r[kSize], r[kSizeKeep], 100);

        // Read again after the step, so what is shed starts from the ball's new place, speed and
        // heading.
        const int64_t nx = r[PARTICLE_X], ny = r[PARTICLE_Y], speed = r[kSpeed], heading = r[kHeading];
        // The draw runs from 0 up to the odds, so a burst comes on about every second frame for
        // 343 and every third for 344.
        if (SpellRand(n_.burstOdds) == 0) Burst(nx, ny);
        for (int i = 0; i < n_.trailCount; ++i)
            glowlooks::SpawnOrbTrailSpark(s_, kGlowFirst, kGlowEnd, nx, ny, speed, heading, kGlow, 5000, 255, 0, 20000);
        for (int i = 0; i < n_.featherCount; ++i)
            glowlooks::SpawnOrbFeather(s_, kFeatherFirst, kFeatherEnd, nx, ny, speed, heading, 2000, kFeather);
        // Whatever follows this return happens only for the spell with ribbons.
        if (!n_.ribbons) return;
        // One ribbon a frame, left lying where the ball was and always level; a full pool just
        // skips it.
        if (SpellInt* ribbon = s_.SpawnRecord(kRibbonFirst, kRibbonEnd)) {
            ribbon[PARTICLE_X] = nx;
            ribbon[PARTICLE_Y] = ny;
            ribbon[kRibbonSx] = 3000;
            ribbon[kRibbonSxKeep] = 100;
            ribbon[kRibbonSy] = 300;
            ribbon[kRibbonSyKeep] = 88;
            ribbon[kRibbonAngle] = 0;
            ribbon[kRibbonAlpha] = 500;
            // From 500, steps of 33 pass below 0 on the 16th, where Ribbon frees the record, so
            // few of the 400 slots are in use at once.
            ribbon[kRibbonAlphaStep] = -33;
        }
    }

    // The centre strays up to 80 pixels from the ball on each axis. It is saturated because
    // SpawnBurst gets plain ints while the ball's position keeps growing.
    void Burst(int64_t x, int64_t y) {
        const int bx = SaturateInt(x + SpellRandSigned(8000));
        const int by = SaturateInt(y + SpellRandSigned(8000));
        const BurstShape& b = n_.burst;
        s_.SpawnBurst(kBurstFirst, kBurstEnd, bx, by, b.radius, b.length, b.speed, b.sparkGroups, b.sparksPerGroup,
                      b.debrisGroups, b.debrisPerGroup, 300, -30, 500, -30, kSparks);
        ScatterGlows(s_, kGlowFirst, kGlowEnd, bx, by, kScatterSlow);
    }

    void FeatherSparks(const SpellInt* feather) {
        for (int i = 0; i < n_.sparksPerFeather; ++i)
            glowlooks::SpawnFeatherSpark(s_, kGlowFirst, kGlowEnd, feather, kGlow, 255, 0);
    }

    void Ribbon(SpellInt* r) {
        BlendAdd(r[kRibbonAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                static_cast<double>(r[kRibbonSx]) / 1000, static_cast<double>(r[kRibbonSy]) / 1000,
                                Hundredths(r[kRibbonAngle]), s_.Image(kRibbon), 1);
        ++r[PARTICLE_AGE];
        r[kRibbonSx] = ScaleDiv(r[kRibbonSx], r[kRibbonSxKeep], 100);
        // Height keeps 88 percent a frame (300, 264, 232) while the width factor of 100 leaves the
        // length alone, so the ribbon thins to a line.
        r[kRibbonSy] = ScaleDiv(r[kRibbonSy], r[kRibbonSyKeep], 100);
        r[kRibbonAlpha] += r[kRibbonAlphaStep].Get();
        if (r[kRibbonAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Numbers& n_;
};

} // namespace character17fireball

// Any value other than Spell343 selects the second row.
int AnimateFireball(CSpell& spell, int frame, FireballSpell which) {
    using namespace character17fireball;
    const Numbers& n = kFireballs[which == FireballSpell::Spell343 ? 0 : 1];
    return RunAnimation<Fireball>(spell, frame, n.hitFrame, n.endFrame, n);
}

} // namespace character17
