// The light column of character 2's spells 44 to 48: one timeline, a table of numbers per spell. Spell 48 adds
// magic circles at the column's foot and petals orbiting it, and runs longer.
//
// Records of 10 ints: 100-199 streaks, 200-299 rising sparks (never freed), 2000-2999 fragments, 3000-3999 fog;
// records of 20 ints: 500-999 petals (spell 48); toolkit glows 7000-7999 (the petals' sparks) and 8000-9999.
#include "spells/c01_02/Character2.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cmath>

namespace character2::column {

// A petal orbits its centre on a flattened ellipse, growing and turning, and sheds a spark every frame.
namespace petal {
// Draws one frame of the light column per call. AnimateColumn picks the spell's row of kStyles and
// hands it to RunAnimation with the Column class, whose Run calls the effects in painting order.
// Column holds only references, so whatever lasts from frame to frame sits in the spell's records:
// an effect adds records during its spawn frames, then draws and advances the live ones until
// their age is set to 0. The styles supply files, timing and fog, and one flag switches on the
// circles, petals, extra sparks and the other shake of spell 48.
constexpr int kRadius = 3;       // 1/100 pixel
constexpr int kRadiusGrowth = 4; // percent each frame
constexpr int kOrbitAngle = 5;   // hundredths of a degree
// Hundredths of a degree per frame; Petals halves it once, at frame 32.
constexpr int kOrbitSpeed = 6;
constexpr int kScaleX = 7; // 1/3000
constexpr int kScaleY = 8;
// Percent each frame, applied to both scales.
constexpr int kScaleGrowth = 9;
constexpr int kTurn = 10; // hundredths of a degree
constexpr int kTurnSpeed = 11;
constexpr int kAlpha = 12;
} // namespace petal

// The frames: end and hit, and the last frames of the streaks, rising sparks, fragments and framework sparks.
struct Timing {
    int endFrame, hitFrame;
    // Only spawning stops after these frames; records still alive run on. The fog has no entry, as
    // Fog stops spawning at frame 30 under both timings.
    int streakLast, risingLast, fragmentLast, sparkLast;
};
constexpr Timing kColumnTiming{
    .endFrame = 60, .hitFrame = 15, .streakLast = 39, .risingLast = 40, .fragmentLast = 30, .sparkLast = 35};
constexpr Timing kLongTiming{
    .endFrame = 72, .hitFrame = 16, .streakLast = 47, .risingLast = 48, .fragmentLast = 36, .sparkLast = 47};

// Spawns per frame, the random alpha (range, base), the divisor it is drawn with and its fall per frame.
struct FogStyle {
    int perFrame, alphaRange, alphaBase, alphaDivisor, alphaStep;
};
constexpr FogStyle kThinFog{.perFrame = 2, .alphaRange = 60, .alphaBase = 50, .alphaDivisor = 1, .alphaStep = 2};
// Alpha is kept at ten times its drawn value so that it can fall by 1.3 a frame. A start of 350 is
// drawn as 35 and drops below zero on the 27th step (350 - 27 * 13 = -1), which frees the record.
constexpr FogStyle kDenseFog{.perFrame = 3, .alphaRange = 350, .alphaBase = 350, .alphaDivisor = 10, .alphaStep = 13};

struct Style {
    // The first number of an entry is the slot the drawing code asks for: 0 streaks, 1 and 3 the
    // column, 2 fragments, 4 fog, 10 to 12 the framework sparks, 20 the circles, 30 and 31 the
    // petals, 40 to 48 the three spark sets. Slot 1 also serves the rising sparks.
    SpellFile images[20];
    SpellFile sounds[6];
    const Timing& timing;
    const FogStyle& fog;
    bool circlesAndPetals; // spell 48
};

// The rows must stay in the order of ColumnSpell, because AnimateColumn uses the enum value as the
// index.
constexpr Style kStyles[] = {
    {.images = {{0, "Line02_BL.png"},
                {1, "Blur01_CY.png"},
                {2, "Fragment01_BL.png"},
                {3, "Ball02_BL.png"},
                {4, "Fog01_CY.png"},
                {10, "Blur01_BL.png"},
                {11, "Spark01_CY.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "wind006.mp3"}, {1, "wind009.mp3"}, {2, "ice003.mp3"}},
     .timing = kColumnTiming,
     .fog = kThinFog,
     .circlesAndPetals = false},
    {.images = {{0, "Line02_RE.png"},
                {1, "Blur01_OR.png"},
                {2, "Fragment01_RE.png"},
                {3, "Ball02_RE.png"},
                {4, "Fog01_OR.png"},
                {10, "Blur01_OR.png"},
                {11, "Spark01_RE.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "wind006.mp3"}, {1, "wind009.mp3"}, {2, "fire001.ogg"}},
     .timing = kColumnTiming,
     .fog = kDenseFog,
     .circlesAndPetals = false},
    {.images = {{0, "Line02_YE.png"},
                {1, "Blur01_YE.png"},
                {2, "Fragment01_YE.png"},
                {3, "Ball02_YE.png"},
                {4, "Fog01_YE.png"},
                {10, "Blur01_OR.png"},
                {11, "Spark01_YE.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "wind006.mp3"}, {1, "wind009.mp3"}, {2, "thunder001_1.ogg"}},
     .timing = kColumnTiming,
     .fog = kDenseFog,
     .circlesAndPetals = false},
    {.images = {{0, "Line02_GR.png"},
                {1, "Blur01_OL.png"},
                {2, "Fragment01_GR.png"},
                {3, "Ball02_GR.png"},
                {4, "Fog01_GR.png"},
                {10, "Blur01_GL.png"},
                {11, "Spark01_OL.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "wind006.mp3"}, {1, "wind009.mp3"}, {2, "buff005.mp3"}},
     .timing = kColumnTiming,
     .fog = kDenseFog,
     .circlesAndPetals = false},
    {.images = {{0, "Line02_PH.png"},         {1, "Blur01_WH.png"},   {2, "Fragment01_WH.png"}, {3, "Ball02_PH.png"},
                {4, "Fog01_PH.png"},          {10, "Blur01_PH.png"},  {11, "Spark01_WH.png"},   {12, "Spark02_WH.png"},
                {20, "MagicCircle03_PH.png"}, {30, "Petal05_WH.png"}, {31, "Blur01_PH.png"},    {40, "Blur01_RE.png"},
                {41, "Spark01_OR.png"},       {42, "Spark02_WH.png"}, {43, "Blur01_GR.png"},    {44, "Spark01_OL.png"},
                {45, "Spark02_WH.png"},       {46, "Blur01_BL.png"},  {47, "Spark01_CY.png"},   {48, "Spark02_WH.png"}},
     .sounds = {{0, "wind006.mp3"},
                {1, "wind009.mp3"},
                {2, "buff004.mp3"},
                {3, "buff003.mp3"},
                {4, "light007_1.ogg"},
                {5, "buff005.mp3"}},
     .timing = kLongTiming,
     .fog = kDenseFog,
     .circlesAndPetals = true},
};

class Column {
public:
    // Dereferences spell.system, so that pointer must be set before a Column is built.
    Column(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    void Run(int f) {
        // Has to come first: on frame 1 it loads the images that the calls below draw, and its
        // dimming must lie under them.
        BeginFrame(s_, f, st_.images, st_.sounds);
        LightColumn(f);
        if (st_.circlesAndPetals) MagicCircles(f);
        // At two streaks a frame and at most 33 frames of life, no more than 66 are alive at once,
        // within the group's 100 records.
        if (f <= st_.timing.streakLast)
            for (int i = 0; i < 2; ++i)
                SpawnStreak(s_, int64_t{SpellRand(1920)} * 100);
        DrawStreaks(s_, 0, false);
        RisingSparks(f);
        Fragments(f);
        Fog(f);
        if (st_.circlesAndPetals) {
            // Runs before Petals, so the sparks shed in this frame are first handled in the next
            // one, and the petals are painted over the older sparks.
            s_.UpdateGlowParticles(7000, 8000, 30, 30);
            Petals(f);
        }
        if (f >= 1 && f <= st_.timing.sparkLast) {
            for (int i = 0; i < 2; ++i)
                RisingSpark(s_, int64_t{SpellRand(1920)} * 100, SparkHalo::Image10);
            if (st_.circlesAndPetals) RisingSpark(s_, int64_t{SpellRand(1920)} * 100, SparkHalo::ThreeSets);
        }
        // Runs after the spawns above, so new sparks are already handled in the frame that adds
        // them.
        s_.UpdateGlowParticles(8000, 10000, 33, 50);
        Shake(f);
        s_.HitStop(f, 6, 10, 50);
        // Restores plain drawing; otherwise the last blend mode set here would carry over to
        // whatever is drawn next.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

private:
    int Cx() const { return s_.ScreenCenterX(); }
    int By() const { return s_.TargetBaseY(); }
    void Rot(const SpellInt* r, double scale, double angle, int image) {
        // Positions stay in hundredths of a pixel and are divided only for drawing, so slow
        // movement is not lost to rounding.
        DrawRotated(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), scale, angle, image);
    }

    static void Move(SpellInt* r) {
        using namespace mover;
        const double direction = Tenths(r[kDirection]);
        // The step uses the speed from before the slowdown. Directions count from the x axis with
        // y growing downwards, so -900 lowers y and moves the record up.
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        // The divisor must not be 0, so a spawner whose records pass through here has to fill it.
        // Values above 100 brake: a speed of 6000 with 110 becomes 5454.
        r[kSpeed] = r[kSpeed] * 100 / r[kSlowdown];
    }

    void LightColumn(int f) {
        // By now the light has faded out: the first formula below gives -8 at frame 59 and the
        // second reaches 0 at frame 55. Spell 48 runs on to frame 72 without the column.
        if (f > 59) return;
        const int64_t t = f;
        // Climbs to 280 at frame 14, peaks at 300 at frame 15, then falls by 7 a frame.
        SpellBlend(plat::kBlendAdd, t <= 14 ? 20 * t : 300 - 7 * (t - 15));
        DrawRotatedXY(s_, Cx(), By() + 100, 1.5, 4.5, 0, 1);
        DrawRotatedXY(s_, Cx(), By() + 100, 1.5, 0.5, 0, 1);
        DrawRotatedXY(s_, Cx(), By() + 100, 2.0, 0.6666666666666666, 0, 3);
        SpellBlend(plat::kBlendAdd, t <= 14 ? 10 * t : 160 - (4 * t - 60));
        DrawRotatedXY(s_, Cx(), By() - 100, 5.0, 5.0, 0, 1);
    }

    // Three flat circles grow and turn 8 degrees a frame, the middle one the other way, in a screen-blended layer.
    void MagicCircles(int f) {
        const int64_t t = f;
        const double x = f;
        sys_.BeginScreenBlend();
        // The same curve as the column's, but with no closing frame: it passes below zero at frame
        // 58 (300 - 7 * 43 = -1).
        SpellBlend(plat::kBlendAdd, t <= 14 ? 20 * t : 300 - 7 * (t - 15));
        const double turn = Degrees(x * 8);
        const struct {
            int dy;
            double base, growth, sign;
        } circles[] = {{100, 2.0, 0.01, 1}, {80, 2.5, 0.02, -1}, {60, 3.0, 0.03, 1}};
        for (const auto& c : circles) {
            // At frame 50 the scales are 2.5, 3.5 and 4.5. Drawing the height at a third of the
            // width makes the circles look as if they lie on the ground.
            const double scale = c.base + c.growth * x;
            sys_.DrawTransformedImage(Cx(), By() + c.dy, scale, scale / 3, c.sign * turn, s_.Image(20));
        }
        sys_.EndScreenBlend();
    }

    void RisingSparks(int f) {
        using namespace mover;
        // One spark a frame makes 33 in all, or 41 with the long timing. That is why the group of
        // 100 never fills although its records are not freed.
        if (f >= 8 && f <= st_.timing.risingLast)
            if (SpellInt* r = SpawnShort(s_, 200, 300)) {
                r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
                r[PARTICLE_Y] = 118800;
                r[kSpeed] = SpellRand(6000) + 6000;
                r[kSlowdown] = SpellRand(12) + 102;
                r[kDirection] = -900;
                r[kAngle] = SpellRand(3599);
                r[kSize] = SpellRand(1500) + 30;
                r[kSpin] = SpellRand(4) + 20;
            }
        s_.ForEachLive(200, 300, kShortRecordInts, [&](SpellInt* r) {
            // Age is the only fade here: from age 30 the alpha is zero or less, while the record
            // keeps moving.
            SpellBlend(plat::kBlendAdd, 300 - 10 * r[PARTICLE_AGE]);
            Rot(r, static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]), 1);
            ++r[PARTICLE_AGE];
            Move(r);
            r[kAngle] += r[kSpin];
        });
    }

    // Fragments and fog start at the column's foot within 80 pixels of the centre.
    SpellInt* SpawnAtFoot(int first, int end) {
        // Fills only the position; the caller must set the movement fields. Null means the group
        // is full, and the callers then skip that spawn.
        SpellInt* r = SpawnShort(s_, first, end);
        if (!r) return nullptr;
        r[PARTICLE_X] = (int64_t{Cx()} + SpellRand(160) - 80) * 100;
        r[PARTICLE_Y] = (int64_t{By()} + 100) * 100;
        return r;
    }

    void Fragments(int f) {
        using namespace mover;
        if (f >= 4 && f <= st_.timing.fragmentLast)
            for (int i = 0; i < 3; ++i)
                if (SpellInt* r = SpawnAtFoot(2000, 3000)) {
                    r[kSpeed] = SpellRand(11000) + 500;
                    r[kSlowdown] = SpellRand(15) + 110;
                    r[kDirection] = -900;
                    r[kAngle] = SpellRand(3599);
                    r[kSize] = SpellRand(1500) + 100;
                    r[kSpin] = SpellRand(4) + 20;
                }
        s_.ForEachLive(2000, 3000, kShortRecordInts, [&](SpellInt* r) {
            // The brightness is constant, so a fragment disappears only by shrinking.
            SpellBlend(plat::kBlendAdd, 255);
            Rot(r, static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]), 2);
            ++r[PARTICLE_AGE];
            Move(r);
            // A fragment of size 100 goes to 87, then 76, and falls under 10 on the 12th step; one
            // of 1600 starts with 1451.
            r[kSize] = r[kSize] * 100 / 110 - 3;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kAngle] += r[kSpin];
        });
    }

    void Fog(int f) {
        using namespace mover;
        if (f >= 4 && f <= 30)
            for (int i = 0; i < st_.fog.perFrame; ++i)
                if (SpellInt* r = SpawnAtFoot(3000, 4000)) {
                    r[kSpeed] = SpellRand(2000) + 1000;
                    r[kSlowdown] = SpellRand(2) + 102;
                    // From -80 to -100 degrees, a cone of 10 degrees either side of straight up.
                    r[kDirection] = -800 - SpellRand(200);
                    r[kAngle] = SpellRand(3599);
                    // The base of 40 keeps the growth below working: under 20, size * 105 / 100
                    // rounds back to the same size, while 40 becomes 42.
                    r[kSize] = SpellRand(400) + 40;
                    r[kSpin] = 20 - SpellRand(40);
                    r[kAlpha] = SpellRand(st_.fog.alphaRange) + st_.fog.alphaBase;
                }
        s_.ForEachLive(3000, 4000, kShortRecordInts, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha] / st_.fog.alphaDivisor);
            Rot(r, static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]), 4);
            ++r[PARTICLE_AGE];
            Move(r);
            r[kAngle] += r[kSpin];
            r[kSize] = r[kSize] * 105 / 100;
            r[kAlpha] -= st_.fog.alphaStep;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Petals(int f) {
        using namespace petal;
        if (f >= 1 && f <= 20)
            for (int i = 0; i < 6; ++i) {
                // Nothing here fills the petal's fields, so the indices in namespace petal must
                // match what this Spawn writes. Six a frame for 20 frames make 120 petals, well
                // within the 500 records.
                orbitingpetals::Spawn(s_, 500, 1000, Cx(), int64_t{By()} - 80, orbitingpetals::kPetal);
            }
        // Records of 20 ints and of 10 share one work area: petals 500 to 999 take ints 10000 to
        // 19999, and the fragments begin at int 20000. Moving either range can make them overwrite
        // each other.
        s_.ForEachLive(500, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbitAngle]);
            const int64_t px = int64_t{PolarX(r[kRadius], orbit)} + r[PARTICLE_X];
            // The record's own position is the fixed centre of the orbit. A third of the height
            // flattens the circle: a radius of 9000 reaches 90 pixels sideways but 30 up and down.
            const int64_t py = int64_t{PolarY(r[kRadius], orbit)} / 3 + r[PARTICLE_Y];
            const int x = SaturateInt(px / 100), y = SaturateInt(py / 100);
            const double sx = static_cast<double>(r[kScaleX]) / 3000, sy = static_cast<double>(r[kScaleY]) / 3000;
            const double turn = Hundredths(r[kTurn]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The additive glow goes first so that the petal itself lies on top of it.
            sys_.DrawRotatedImageXY(x, y, sx, sy, turn, s_.Image(31), 1);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            sys_.DrawRotatedImageXY(x, y, sx, sy, turn, s_.Image(30), 1);
            // Takes the petal's position in hundredths, and its scale as the random range: a petal
            // at 1500, drawn at half size, sheds sparks of scale 100 to 1600.
            OrbitSpark(s_, 7000, 8000, px, py, r[kScaleX], 255, SparkHalo::ThreeSets);
            ++r[PARTICLE_AGE];
            r[kRadius] = r[kRadius] * r[kRadiusGrowth] / 100;
            r[kOrbitAngle] += r[kOrbitSpeed];
            r[kScaleX] = r[kScaleX] * r[kScaleGrowth] / 100;
            r[kScaleY] = r[kScaleY] * r[kScaleGrowth] / 100;
            r[kTurn] += r[kTurnSpeed];
            // Must be an equality, or the speed would halve again every frame. Spawning ended at
            // frame 20, so the petals still alive all slow down together.
            if (f == 32) r[kOrbitSpeed] = r[kOrbitSpeed] / 2;
            // An alpha of 255 would drop below zero on the 22nd step, at frame 53, and the petal
            // is then freed.
            if (f >= 32) r[kAlpha] -= 12;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Shake(int f) {
        if (!st_.circlesAndPetals) {
            // The shake grows by 1 a frame and ends at 15, the hit frame of these spells.
            if (f >= 1 && f <= 15) sys_.shakeRequest = f;
            return;
        }
        if (f >= 1 && f <= 31) sys_.shakeRequest = 24;
        // Continues from the steady 24 without a jump: 56 - 32 = 24, down to 1 at frame 55.
        if (f >= 32 && f <= 55) sys_.shakeRequest = 56 - f;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

} // namespace character2::column

namespace character2 {

int AnimateColumn(CSpell& spell, int frame, ColumnSpell which) {
    const column::Style& style = column::kStyles[static_cast<int>(which)];
    // The hit and end frames come from the style's timing, so spell 48 runs to frame 72 through
    // the same code.
    return RunAnimation<column::Column>(spell, frame, style.timing.hitFrame, style.timing.endFrame, style);
}

} // namespace character2
