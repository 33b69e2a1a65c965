// Spells 842 and 845: comets of light falling into the field and curving towards a point near the target, trailing
// fog and sparks while a cloud of sparks bursts about that point. 842 drops one comet, 845 six in turn.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42comets {

// Animates falling comets from particle records, with a Family value choosing between one comet
// and six. AnimateComets picks the family, and Run then spawns comets, moves and draws the live
// ones, and finally handles the trails and glows they shed. Comet feeds both of those through
// Trail and SpawnGlow, so it has to run before Trails and UpdateGlowParticles. The object holds
// only references, so whatever lasts from frame to frame sits in the spell's records, where an age
// of 0 marks a comet or trail as finished. The index ranges are disjoint because each kind reads
// the same offsets differently.
constexpr int kCometFirst = 0, kCometEnd = 10, kTrailFirst = 10, kTrailEnd = 500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

namespace comet {
// Offsets into a comet's record, used beside the shared PARTICLE_ ones. Positions, aim and speed
// are in hundredths of a pixel and the direction in hundredths of a degree, so 9000 is a quarter
// turn.
constexpr int kSpeed = 3, kDirection = 4, kAimX = 5, kAimY = 6, kAlpha = 11, kAlphaStep = 12;
} // namespace comet
namespace trail {
// The same numbers mean other things in a comet's record, so these names fit only records from the
// trail range. Scales are in thousandths, and the two factors are percentages applied once per
// frame.
constexpr int kRotation = 3, kScaleX = 4, kScaleY = 5, kScaleXFactor = 6, kScaleYFactor = 7, kAlpha = 8, kAlphaStep = 9;
} // namespace trail

// What tells 845 from 842: its comets, their speeding up, their trails and their sparks.
struct Family {
    // Goes both to the screen dimming in Run and to RunAnimation, so the two end together.
    int end;
    const char* sound;
    bool many;       // six comets from random points (frames 4, 12, ..., 44); else one from (864, -360)
    int speedUpFrom; // by frame (842) or by age (845)
    bool speedUpByAge;
    int trailAges;                                    // trails while the age is 1..this
    // The bulge counts only while the age is below the peak. For 842 at age 10 the sum is 10 x 40
    // + 120 + 14 x 14 x 30 = 6400, drawn as 6.4; at age 24 it is down to 1080, or 1.08.
    int trailBase, trailSlope, trailPeak, trailBulge; // y scale: age x slope + base (+ (peak - age)^2 x bulge)
    int sparkAges;                                    // the twenty and fifteen sparks while the age is 4..this
    // The shake then fades over ten more frames, starting with this one.
    int shakeLong;                                    // the shake holds until this frame
};
constexpr Family k842 = {.end = 88,
                         .sound = "Content/se1/Spell/00842.ogg",
                         .many = false,
                         .speedUpFrom = 55,
                         .speedUpByAge = false,
                         .trailAges = 59,
                         .trailBase = 120,
                         .trailSlope = 40,
                         .trailPeak = 24,
                         .trailBulge = 30,
                         .sparkAges = 63,
                         .shakeLong = 60};
// The comets of 845 start up to 40 frames apart, so the speeding up goes by age: each slows for
// the same time. A fixed frame would leave the last comet far less time to slow than the first.
constexpr Family k845 = {.end = 92,
                         .sound = "Content/se1/Spell/00845.ogg",
                         .many = true,
                         .speedUpFrom = 24,
                         .speedUpByAge = true,
                         .trailAges = 23,
                         .trailBase = 200,
                         .trailSlope = 10,
                         .trailPeak = 12,
                         .trailBulge = 20,
                         .sparkAges = 27,
                         .shakeLong = 70};

// The number is the slot passed to Image() or to a glow's image field: 0 for the glows, 10 for the
// trails, 11 to 13 for the comet itself.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},           {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},          {10, "Content/img1/Spell/Fog01C_OR.png"},
    {11, "Content/img1/Spell/Mandara_42nalmi_02.png"}, {12, "Content/img1/Spell/Blur01_OR.png"},
    {13, "Content/img1/Spell/MagicCircle02_OR.png"},
};

class Comets {
public:
    Comets(CSpell& s, const Family& family) : s_(s), sys_(*s.system), n_(family) {}

    void Run(int f) {
        s_.DrawScreenDim(f, n_.end, 220);
        LoadOnFirst(s_, f, n_.sound, kImages);
        // For 845 the test (f - 4) % 8 == 0 passes at 4, 12, 20, 28, 36 and 44. Spawning comes
        // before the loop below, which looks at the comet records in the same call.
        if (n_.many ? f >= 4 && f <= 44 && (f - 4) % 8 == 0 : f == 4) Spawn();
        for (int i = kCometFirst; i < kCometEnd; ++i) {
            SpellInt* r = s_.Particle(i);
            if (r[PARTICLE_AGE] >= 1) Comet(r, i, f);
        }
        Trails();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        const int hold = n_.shakeLong;
        // Three stages that meet at different strengths: for 842 it climbs from 2 to 22, jumps to
        // 46 at frame 12, sinks to 30 at frame 59, then fades from 20 to 2 over frames 60 to 69.
        // Outside these frames the request is assigned to itself, so a value set elsewhere stands.
        sys_.shakeRequest = f >= 1 && f <= 11            ? f * 2
                            : f >= 12 && f <= hold - 1   ? (hold - f) / 3 + 30
                            : f >= hold && f <= hold + 9 ? (hold + 10 - f) * 2
                                                         : sys_.shakeRequest;
        s_.HitStop(f, 12, 15, 18);
        s_.HitStop(f, 24, 27, 50);
    }

private:
    // Starts a comet above the visible area, heading straight down. When no record is free the
    // comet is dropped without a retry.
    void Spawn() {
        using namespace comet;
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        if (n_.many) {
            // Widened to 64 bits before the offset is added and the sum is turned into hundredths
            // of a pixel.
            r[PARTICLE_X] = (960 + int64_t{SpellRandSigned(384)}) * 100;
            r[PARTICLE_Y] = (int64_t{SpellRandSigned(160)} - 360) * 100;
            r[kSpeed] = 4000 + SpellRand(8000);
        } else {
            r[PARTICLE_X] = 86400;
            r[PARTICLE_Y] = -36000;
            r[kSpeed] = 6000;
        }
        r[kDirection] = 9000;
        // The aim point is fixed here, once per comet, so it does not follow a target that moves
        // later.
        r[kAimX] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(8000);
        r[kAimY] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(8000);
        // Starts far above 255, so the fade shows late: with a step of -20 the value is still 260
        // after 67 updates and first falls below 0 at the 81st, which ends the comet.
        r[kAlpha] = 1600;
        r[kAlphaStep] = -20;
    }

    // Measures from the record's current position. Called after Comet has moved the record, it can
    // differ slightly from the angle that the comet's images were drawn with.
    int AimHundredths(const SpellInt* r) const {
        return CGameSystem::AngleHundredths(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), r[comet::kAimX].Get(),
                                            r[comet::kAimY].Get());
    }

    // Draws the comet where it stands, then moves it and sheds its trail and sparks from the new
    // position. The path comes from speed and direction alone; the aim point only turns the
    // images, the trail and the flying sparks, and places the burst.
    void Comet(SpellInt* r, int index, int f) {
        using namespace comet;
        const double a =
            CGameSystem::AngleRadians(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), r[kAimX].Get(), r[kAimY].Get());
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(x, y, 2.0, 4.0 / 3, a, s_.Image(12), 1);
        sys_.DrawRotatedImageXY(x, y, 5.0, 10.0 / 3, a, s_.Image(12), 1);
        // The extra quarter turn (1.5707961 is about half of pi) sets this flattened circle across
        // the line to the aim point.
        sys_.DrawRotatedImageXY(x, y, 1.2, 0.4, a + 1.5707961, s_.Image(13), 1);
        sys_.DrawRotatedImage(x, y, 0.8, a, s_.Image(11), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        // The increased age is the one that the speed, trail and spark limits below are tested
        // against.
        const int64_t age = ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kAlpha] += r[kAlphaStep];
        const bool slowing = n_.speedUpByAge ? age < n_.speedUpFrom : f < n_.speedUpFrom;
        // Slowing takes 5% off per frame, so 6000 becomes 5700. Afterwards the speed grows by 7%
        // plus 240, and the fixed part gets even a nearly stopped comet moving again.
        r[kSpeed] = slowing ? ScaleDiv(r[kSpeed], 95, 100) : int64_t{ScaleDiv(r[kSpeed], 107, 100)} + 240;
        // Even and odd slots turn 3 degrees per frame in opposite ways, so comets in neighbouring
        // slots bend apart.
        r[kDirection] += index % 2 == 0 ? 300 : -300;
        if (age >= 1 && age <= n_.trailAges) Trail(r, age);
        const int64_t cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
        // Four glows per frame are thrown backwards: 18000 adds half a turn to the direction of
        // travel. They take over the comet's present alpha.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = cx + SpellRandSigned(3600),
                                .y = cy + SpellRandSigned(3600),
                                .speed = 100 + SpellRand(2400),
                                .speedDivisor = 110 + SpellRand(15),
                                .direction = SaturateInt(r[kDirection] + SpellRandSigned(2000) + 18000),
                                .directionStep = SpellRandSigned(240),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 240 + SpellRand(1200),
                                .scaleDivisor = 106 + SpellRand(10),
                                .alpha = r[kAlpha].Get(),
                                .alphaStep = 0,
                                .image = 0});
        if (age >= 4 && age <= n_.sparkAges) {
            // The cloud around the comet widens with age, from 5200 (52 pixels) at age 4 to 34700
            // (347 pixels) at age 63, the last one for 842.
            const int64_t reach = age * 500 + 3200;
            for (int i = 0; i < 20; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          GlowSpawn{.x = cx + SpellRandSigned(reach),
                                    .y = cy + SpellRandSigned(reach),
                                    .speed = 3000 + SpellRand(60000),
                                    .speedDivisor = 120 + SpellRand(15),
                                    .direction = AimHundredths(r),
                                    .directionStep = 0,
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 10 + SpellRand(3000),
                                    .scaleDivisor = 116 + SpellRand(8),
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 0});
            for (int i = 0; i < 15; ++i) {
                // Rolled before the spawn, so the random draw is used up whether or not a glow
                // record is obtained.
                const bool flung = SpellRand(3) == 0;
                // This index is the glow's and hides the parameter, which is the comet's slot. A
                // negative value means there is no record to adjust.
                const int index = SpawnGlow(s_, kGlowFirst, kGlowEnd,
                                            GlowSpawn{.x = r[kAimX] + SpellRandSigned(5000),
                                                      .y = r[kAimY] + SpellRandSigned(5000),
                                                      .speed = 800 + SpellRand(age + 8800),
                                                      .speedDivisor = 125 + SpellRand(15),
                                                      .direction = SpellRand(35999),
                                                      .directionStep = SpellRandSigned(100),
                                                      .rotation = SpellRand(35999),
                                                      .rotationStep = 100 + SpellRand(400),
                                                      .scale = 100 + SpellRand(age + 3200),
                                                      .scaleDivisor = 112 + SpellRand(8),
                                                      .alpha = 255,
                                                      .alphaStep = 0,
                                                      .image = 0});
                if (!flung || index < 0) continue;
                // Rewrites a glow that has just been filled in: three times the speed, twice the
                // size and a heading around -45 degrees, up and to the right. It is done before
                // Run updates the glows, so the change holds from their first update.
                SpellInt* g = s_.Particle(index);
                g[glow::kSpeed] *= 3;
                g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                g[glow::kScale] *= 2;
            }
        }
        // Checked last, so the comet still sheds glows in the frame it ends. Age 0 makes Run pass
        // over the record.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Leaves one piece of fog at the comet's new position, turned towards the aim point. It stays
    // there, as Trails changes only its scales and alpha.
    void Trail(const SpellInt* c, int64_t age) {
        using namespace trail;
        SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        r[PARTICLE_X] = c[PARTICLE_X];
        r[PARTICLE_Y] = c[PARTICLE_Y];
        r[kRotation] = AimHundredths(c);
        r[kScaleX] = 500 + SpellRand(1500);
        const int64_t bulge = age < n_.trailPeak ? (n_.trailPeak - age) * (n_.trailPeak - age) * n_.trailBulge : 0;
        r[kScaleY] = age * n_.trailSlope + n_.trailBase + bulge;
        // The x scale grows by two thirds per frame, so 1000 becomes 1660, while 100 leaves the y
        // scale as it was.
        r[kScaleXFactor] = 166;
        r[kScaleYFactor] = 100;
        // Falls by 30 per frame and goes below 0 at the 11th update, so a piece of fog is drawn 11
        // times.
        r[kAlpha] = 300;
        r[kAlphaStep] = -30;
    }

    // Draws each live trail before ageing it, so the starting scale and alpha are really seen.
    void Trails() {
        using namespace trail;
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The random part of the y scale makes the fog flicker. It is added only for drawing
            // and never stored, so it cannot build up.
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                                    Hundredths(r[kRotation]), s_.Image(10), 1);
            ++r[PARTICLE_AGE];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // The blend mode stays set between draws, so it is put back for whatever is drawn next.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Kept by reference, which works because k842 and k845 are constants that live as long as the
    // program.
    const Family& n_;
};

} // namespace character42comets

int AnimateComets(CSpell& s, int frame, bool six) {
    const character42comets::Family& family = six ? character42comets::k845 : character42comets::k842;
    // The 20 stands where the other spells pass their kHitFrame. The family is handed on for the
    // constructor of Comets.
    return RunAnimation<character42comets::Comets>(s, frame, 20, family.end, family);
}

} // namespace character42
