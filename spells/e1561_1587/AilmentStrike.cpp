// Records of 20 ints in the spell's work area (angles in tenths of a degree unless said otherwise):
//   0          the streak (ints 0-7), set on frame 1 and scanned by no loop
//   10-99      converging lines          100-1999   outer burst          2100-2999  inner burst
//   3000-3099  sparks                    5000-5099  streak trail (never freed)   5100-5199  streak sparks
//   9000-9099  bubbles (never freed), bolt heads or falling lines      9100-9499  bolt sprites
//   orbs: records of 10 ints 9000-9099, the core orb 9100
#include "spells/e1561_1587/AilmentStrike.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace ailmentstrike {

// Draws one frame of a strike spell and steps its state for the next. Animate hands the frame
// number to Strike::Run, which paints the extra layer chosen by the style and then the shared
// layers in a fixed order, later ones over earlier ones. What must last between frames lives in
// the spell's int records, while Strike holds just references. A typical layer spawns records in
// its own range during a window of frames, then walks the live ones, drawing each and stepping it.
// Glow and lines gather on the target up to frame 15, the impact opens on frame 16 and the bursts
// follow on frame 18.
constexpr int kLinesFirst = 10, kLinesEnd = 100;
constexpr int kOuterFirst = 100, kOuterEnd = 2000;
constexpr int kInnerFirst = 2100, kInnerEnd = 3000;
constexpr int kSparkFirst = 3000, kSparkEnd = 3100;
constexpr int kTrailFirst = 5000, kTrailEnd = 5100;
constexpr int kStreakSparkFirst = 5100, kStreakSparkEnd = 5200;
// Shared by bubbles, bolt heads, falling lines and orbs. That works because a style has a single
// extra, so one kind of record uses the range during a spell. Orbs take 10 ints each and the
// others 20, so the same 100 ints hold ten orbs or five of the rest.
constexpr int kOwnFirst = 9000, kOwnEnd = 9100;
constexpr int kSpriteFirst = 9100, kSpriteEnd = 9500;
// The same int as kSpriteFirst. The two never meet, since sprites belong to Extra::Bolts and the
// core orb to Extra::CoreOrb.
constexpr int kCoreOrb = 9100;
constexpr int kOrbInts = 10;

// The streak lies along -75 degrees and travels the opposite way, 105 degrees.
constexpr double kStreakAngle = -1.30899675;
constexpr double kStreakTravel = 1.83259545;

namespace streak {
// The streak has no age field, so it must be reached through Particle(0) and not through a loop
// over live records.
constexpr int kX = 0, kY = 1, kSpeed = 2, kWidth = 3, kHeight = 4; // scales in 1/1000
// Percentages applied once per frame. Streak lowers them as well, so the decay gets steeper with
// every step.
constexpr int kSpeedFactor = 5, kWidthFactor = 6, kHeightFactor = 7;
} // namespace streak
namespace trailrec {
constexpr int kWidth = 4, kHeight = 5, kAngle = 9, kAlpha = 10;
} // namespace trailrec
// Converging lines and both bursts lie at their radius from a centre (fields 1 and 2) along their angle.
namespace radial {
constexpr int kRadius = 3, kWidth = 4, kHeight = 5, kAngle = 6;
constexpr int kShrink = 7;                               // lines: radius and scales x 100 / this
// Shares field 7 with kShrink, which is harmless as lines and bursts lie in separate ranges. The
// outer burst multiplies by it (60 to 80 percent) and the inner burst divides by it (110 to 120),
// so the two kinds of value can't be swapped.
constexpr int kFactor = 7;                               // outer: height factor; inner: divisor
constexpr int kAlpha = 8, kSpeed = 9, kWidthFactor = 10; // bursts
} // namespace radial
// Sparks, streak sparks, bolt heads and orbs fly like glows.
namespace sp = glow;
namespace bubble {
// The speed factor is a percentage kept per frame, 88 to 94.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6; // hundredths of a degree
constexpr int kSize = 7, kLife = 8, kBursts = 9, kBurstAlpha = 10;
} // namespace bubble
namespace sprite {
constexpr int kRotation = 6, kScale = 7, kAlpha = 11, kImage = 12;
} // namespace sprite
// A falling line hangs on a flat ring about its centre and the centre falls.
namespace falling {
// The ring angle, direction and rotation are in hundredths of a degree, unlike most records here:
// 9000 is 90 degrees, straight down, as y grows downwards.
constexpr int kRingRadius = 3, kRingAngle = 4, kSpeed = 5, kSpeedFactor = 6, kDirection = 7, kRotation = 8;
constexpr int kWidth = 9, kHeight = 10, kAlpha = 11, kWidthFactor = 12, kHeightFactor = 13;
} // namespace falling

// Turns a stored integer into a double so that scales keep their fraction: 3600 / 1000.0 gives
// 3.6.
double Real(int64_t v) {
    return static_cast<double>(v);
}
void White() {
    plat::SetDrawBright(255, 255, 255);
}
// The brightness is drawing state that outlasts the call, so callers go back to White() before
// they draw a coloured layer. Grey(0) makes the image a black shape for a shadow.
void Grey(int v) {
    plat::SetDrawBright(v, v, v);
}
// Moves a record along `direction` (radians) by its speed field.
void Move(SpellInt* r, int speedField, double direction) {
    r[PARTICLE_X] += PolarX(r[speedField], direction);
    r[PARTICLE_Y] += PolarY(r[speedField], direction);
}
// The step of a spark, streak spark or bolt head: it moves, slows, turns, spins and shrinks by `shrink`; freed
// below scale 10.
void SparkStep(SpellInt* r, int shrink) {
    ++r[PARTICLE_AGE];
    // The move uses the speed and direction from before this step's slowing and turning.
    Move(r, sp::kSpeed, Tenths(r[sp::kDirection]));
    r[sp::kSpeed] = ScaleDiv(r[sp::kSpeed], 100, r[sp::kSpeedDivisor]);
    r[sp::kDirection] += r[sp::kDirectionStep].Get();
    r[sp::kRotation] += r[sp::kRotationStep].Get();
    // With scale 1120, divisor 112 and shrink 3 the result is 1000 - 3 = 997. The fixed
    // subtraction hardly matters for big sparks but ends small ones quickly.
    r[sp::kScale] = ScaleDiv(r[sp::kScale], 100, r[sp::kScaleDivisor]) - int64_t{shrink};
    // Age 0 marks the slot as free, so this has to come after the increment above.
    if (r[sp::kScale] < 10) r[PARTICLE_AGE] = 0;
}
// The step of an orb: it moves, slows, shrinks by 20 and spins; freed below scale 10.
void OrbStep(SpellInt* r) {
    ++r[PARTICLE_AGE];
    Move(r, sp::kSpeed, Tenths(r[sp::kDirection]));
    r[sp::kSpeed] = ScaleDiv(r[sp::kSpeed], 100, r[sp::kSpeedDivisor]);
    // The core orb's first step takes 8800 with divisor 110 to 8000 - 20 = 7980.
    r[sp::kScale] = ScaleDiv(r[sp::kScale], 100, r[sp::kScaleDivisor]) - int64_t{20};
    if (r[sp::kScale] < 10) r[PARTICLE_AGE] = 0;
    // Orbs never set or read a direction step, so they fly straight. SparkStep would read that
    // unset field and must not be used on them.
    r[sp::kRotation] += r[sp::kRotationStep].Get();
}

// Keeps no state of its own between frames, so anything a later frame needs has to be written to a
// record. The spell, its system and the style must outlive the object.
class Strike {
public:
    // Dereferences spell.system, which therefore must not be null.
    Strike(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    // Expects frames in rising order, one call per frame, because each call also advances the
    // records by a step.
    void Run(int f) {
        // Drawn first so that the dimming lies behind every layer.
        s_.DrawScreenDim(f, st_.endFrame, st_.dimAlpha);
        // Comes before the cues and layers, so a cue on frame 1 finds its sound loaded and Streak
        // finds its record filled.
        if (f == 1) Load();
        // The loop doesn't stop at a match, so several sounds may start on the same frame.
        for (const Cue& cue : st_.cues)
            if (cue.frame == f) s_.PlaySound(cue.slot);
        // The extra is drawn ahead of the shared strike and so lies beneath it. Bolts and Circles
        // also put sparks in the shared spark range here, which Sparks draws later in the same
        // frame.
        switch (st_.extra) {
        case Extra::Bubbles:
            Backdrop(f);
            Bubbles(f);
            break;
        case Extra::Bolts:
            Bolts(f);
            break;
        case Extra::Circles:
            Circles(f);
            FallingLines(f);
            break;
        case Extra::CoreOrb:
            CoreOrb(f);
            break;
        case Extra::Skull:
            if (f >= 16) {
                // Falls from 450 on frame 16 to 0 on frame 31.
                BlendAdd(450 - int64_t{30} * (f - 16));
                DrawRotated(s_, CX(), CY(), 0.7, 0, 33);
            }
            break;
        }
        // Streak spawns the trail and streak sparks, so it runs before the two calls that draw
        // them. Swapped, new records would first appear a frame late.
        Streak(f);
        Trail();
        StreakSparks();
        TargetGlow(f);
        Afterglow(f);
        Lines(f);
        InnerBurst(f);
        OuterBurst(f);
        Sparks(f);
        // The small orbs belong to two extras but are drawn here, over the strike, and not in the
        // switch above.
        if (st_.extra == Extra::CoreOrb || st_.extra == Extra::Skull) Orbs(f);
        // The white flash fades from 50 on frame 16 to 5 on frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(50 - int64_t{5} * (f - 16)));
        // Assigned on every frame, so the shake falls from 48 on frame 16 to 6 on frame 23 and is
        // cleared from frame 24 on.
        sys_.shakeRequest = f >= 16 && f <= 23 ? (24 - f) * 6 : 0;
    }

private:
    // In whole pixels, so records store it times 100. Layers that call it while drawing use the
    // present centre, whereas a record keeps the centre it was spawned with.
    int CX() const { return s_.TargetCenterX(); }
    int CY() const { return s_.TargetCenterY(); }
    void DrawRecord(SpellInt* r, int image, double scale, double angle) { DrawRotatedAt(s_, r, scale, angle, image); }
    // A record lying at its radius from its centre along its angle, drawn as a free quad.
    void DrawRadial(SpellInt* r, int image, double scaleX, double scaleY) {
        const double angle = Tenths(r[radial::kAngle]);
        DrawRotatedXY(s_, SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[radial::kRadius], angle)}),
                      SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[radial::kRadius], angle)}), scaleX, scaleY, angle,
                      image);
    }

    void Load() {
        LoadImageFiles(s_, st_.images, kSpellImages);
        LoadSoundFiles(s_, st_.sounds, kSpellSounds);
        // The streak starts 640 pixels up and to the right of the target's centre.
        SpellInt* r = s_.Particle(0);
        using namespace streak;
        r[kX] = int64_t{CX()} * 100 + PolarX(64000, kStreakAngle);
        r[kY] = int64_t{CY()} * 100 + PolarY(64000, kStreakAngle);
        // 200 pixels per frame. With the factor falling from 90 by 3 each time, the first steps
        // cover 200, 180, 156.6 and about 131.5 pixels, some 668 in all. The streak starts 640
        // pixels away on frame 10, so it has just passed the centre when drawn on frame 14.
        r[kSpeed] = 20000;
        r[kWidth] = 3600;
        r[kHeight] = 10000;
        r[kSpeedFactor] = 90;
        r[kWidthFactor] = 90;
        r[kHeightFactor] = 100;
    }

    // ---- The members' own layers
    void Backdrop(int f) {
        // Both branches meet at 240 on frame 20, and the fall reaches 0 on frame 60.
        BlendAdd(f < 20 ? int64_t{12} * f : 240 - int64_t{6} * (f - 20));
        DrawRotated(s_, s_.TargetX(), s_.TargetY() - 60, 3.0, 0, 33);
    }
    void Bubbles(int f) {
        using namespace bubble;
        // The range has room for five bubbles and none is freed, so frame 14 fills four slots,
        // frame 15 the last one, and later spawns get null.
        if (f >= 14 && f <= 17)
            for (int i = 0; i < 4; ++i) {
                SpellInt* r = s_.SpawnRecord(kOwnFirst, kOwnEnd);
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{CX()} + 140 - SpellRand(280)) * 100;
                r[PARTICLE_Y] = (int64_t{CY()} + SpellRand(80)) * 100;
                r[kSpeed] = (SpellRand(20) + 4) * 100;
                r[kSpeedFactor] = 94 - SpellRand(6);
                // Minus 90 degrees, straight up. The step below bends the path by up to 2 degrees
                // per frame to either side.
                r[kDirection] = -9000;
                r[kDirectionStep] = 200 - SpellRand(400);
                r[kSize] = SpellRand(660) + 60;
                r[kLife] = SpellRand(20) + 10;
                // Sizes run from 60 to 720 and those from 540 up burst. The smaller ones simply
                // stop being drawn once their life is over.
                r[kBursts] = r[kSize] >= 540 ? 1 : 0;
                r[kBurstAlpha] = 300;
            }
        s_.ForEachLive(kOwnFirst, kOwnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[PARTICLE_AGE] < r[kLife]) {
                // Grows from 0 to kSize over kLife frames, fast at first. kSize is the final size
                // here and becomes the running size once the bubble bursts.
                const double g =
                    CGameSystem::Tween(r[kSize].Get(), r[kLife].Get(), TWEEN_EASE_OUT, 2.0, r[PARTICLE_AGE].Get());
                BlendAdd(200);
                White();
                // The halo, drawn under the bubble. The larger divisor makes its scale smaller
                // than that of image 30.
                DrawRecord(r, 31, g / 1800.0, 0);
                BlendAdd(255);
                White();
                DrawRecord(r, 30, g / 1000.0, 0);
                ++r[PARTICLE_AGE];
                Move(r, kSpeed, Hundredths(r[kDirection]));
                r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
                r[kDirection] += r[kDirectionStep].Get();
            } else if (r[kBursts] >= 1 && r[kBurstAlpha] > 0) {
                // A burst that has faded out shows nothing more and is left as it is, so its size stops growing.
                BlendAdd(r[kBurstAlpha]);
                White();
                DrawRecord(r, 32, Real(r[kSize]) / 1440.0, 0);
                // The age has already reached kLife and only rises, so a burst can't fall back
                // into the growing branch.
                ++r[PARTICLE_AGE];
                r[kSize] = ScaleDiv(r[kSize], 106, 100);
                // From 300 this gives ten frames of burst.
                r[kBurstAlpha] -= 30;
            }
        });
    }

    void Bolts(int f) {
        if (f >= 16 && f <= 24)
            if (SpellInt* r = s_.SpawnRecord(kOwnFirst, kOwnEnd)) {
                r[PARTICLE_X] = (int64_t{CX()} + SpellRand(40) - 20) * 100;
                r[PARTICLE_Y] = (int64_t{CY()} + SpellRand(40) - 20) * 100;
                r[sp::kSpeed] = SpellRand(2000) + 5000;
                r[sp::kSpeedDivisor] = SpellRand(10) + 120;
                r[sp::kDirection] = SpellRand(3599);
                r[sp::kRotation] = SpellRand(3599);
                r[sp::kScale] = SpellRand(1500) + 10;
                r[sp::kRotationStep] = SpellRand(100) + 20;
                // A strong divisor: even the largest head, 1510, drops below 10 and is freed after
                // about eight steps.
                r[sp::kScaleDivisor] = SpellRand(20) + 160;
                r[sp::kDirectionStep] = 240 - SpellRand(480);
            }
        // The sprites and sparks spawned inside go to other ranges than the one being walked, so
        // the walk doesn't meet them.
        s_.ForEachLive(kOwnFirst, kOwnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* head) {
            // Stepped before spawning, so the sprite and sparks appear at the head's new position.
            SparkStep(head, 10);
            // Also on the step that frees the head: every head ends with a sprite and a spray of sparks.
            if (SpellInt* r = s_.SpawnRecord(kSpriteFirst, kSpriteEnd)) {
                r[PARTICLE_X] = head[PARTICLE_X] + SpellRand(2000) - 1000;
                r[PARTICLE_Y] = head[PARTICLE_Y] + SpellRand(2000) - 1000;
                r[sprite::kRotation] = SpellRand(3599);
                r[sprite::kScale] = SpellRand(600) + 100;
                r[sprite::kAlpha] = SpellRand(200) + 300;
                r[sprite::kImage] = 30 + SpellRand(1);
            }
            // A head just freed has age 0, and 0 % 6 is 0, so the last spray passes this test too.
            // Skipping heads with age 0 would lose it.
            if (head[PARTICLE_AGE] % 6 == 0)
                for (int i = 0; i < 8; ++i)
                    SpawnSpark(head[PARTICLE_X], head[PARTICLE_Y], 125, 25);
        });
        // Runs after the heads so that sprites spawned on this frame are drawn at once.
        s_.ForEachLive(kSpriteFirst, kSpriteEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[sprite::kScale]) / 1000.0, angle = Tenths(r[sprite::kRotation]);
            // A wider glow layer at a third of the sprite's strength, under the sprite itself.
            BlendAdd(r[sprite::kAlpha] / 3);
            DrawRecord(r, 32, scale, angle);
            BlendAdd(r[sprite::kAlpha]);
            DrawRecord(r, static_cast<int>(r[sprite::kImage]), scale, angle);
            ++r[PARTICLE_AGE];
            // Starting from 300 to 500, a sprite lasts 8 to 13 frames.
            r[sprite::kAlpha] -= 40;
            if (r[sprite::kAlpha] < 1) r[PARTICLE_AGE] = 0;
        });
    }

    // The ease-out of the sinking circle, orb and glitter from frame 16, 0 to 160 over 30 frames.
    static int Sink(int f, double exponent) { return CGameSystem::Tween(160, 30, TWEEN_EASE_OUT, exponent, f - 16); }
    void Circles(int f) {
        // Everything below counts from frame 16, and Sink needs a time that isn't negative.
        if (f < 16) return;
        const int cx = CX(), cy = CY();
        // 12 degrees per frame, a full turn every 30 frames.
        const double turn = Degrees(f * 12.0);
        BlendAdd(600 - int64_t{20} * (f - 16));
        DrawRotated(s_, cx, cy, 4 + 0.1 * (f - 16), 0, 7);
        const double sinking = 1.5 + 0.012 * (f - 16);
        // A third as high as it is wide, so the circle looks as if it lay on the ground.
        sys_.DrawTransformedImage(cx, cy - 20 + Sink(f, 1.66), sinking, sinking / 3, turn, s_.Image(31));
        // Drawn twice on purpose: additive layers add up, so the orb gets brighter. Both copies
        // still use the blend set for the glow above.
        DrawRotated(s_, cx, cy - 60 + Sink(f, 4.0), 1.5, 0, 33);
        DrawRotated(s_, cx, cy - 60 + Sink(f, 4.0), 1.5, 0, 33);
        // The two ground circles fade sooner, reaching 0 on frame 36, while the layers above last
        // until frame 46.
        BlendAdd(400 - int64_t{20} * (f - 16));
        const double upper = 1.2 + 0.012 * (f - 16), lower = 1.6 + 0.018 * (f - 16);
        sys_.DrawTransformedImage(cx, cy + 60, upper, upper / 3, turn, s_.Image(32));
        sys_.DrawTransformedImage(cx, cy + 80, lower, lower / 3, turn, s_.Image(32));
        // The glitter uses the shared spark range and runs ahead of Sparks, so it gets a free slot
        // first. It starts around the sinking orb and is slower than the impact sparks, 2 to 10
        // pixels per frame.
        if (f <= 36)
            if (SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd)) {
                r[PARTICLE_X] = (int64_t{CX()} + SpellRand(100) - 50) * 100;
                r[PARTICLE_Y] = (int64_t{CY()} + Sink(f, 2.0) + SpellRand(40) - 110) * 100;
                FillSpark(r, SpellRand(800) + 200, 115, 15);
            }
    }
    void FallingLines(int f) {
        using namespace falling;
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 4; ++i) {
                SpellInt* r = s_.SpawnRecord(kOwnFirst, kOwnEnd);
                if (!r) continue;
                r[PARTICLE_X] = int64_t{CX()} * 100;
                r[PARTICLE_Y] = (int64_t{CY()} - 80) * 100;
                r[kRingRadius] = SpellRand(1200) + 12000;
                // Up to 30 degrees either side of a point that advances 15 degrees per frame: -30
                // to 30 degrees on frame 16, 30 to 90 on frame 20. The 24 frames of the window
                // take that point once round the ring.
                r[kRingAngle] = (f - 16) * 1500 + 3000 - SpellRand(6000);
                r[kSpeed] = SpellRand(2000) + 3600;
                // Keeping 75 to 80 percent of the speed per frame brings a line to rest after a
                // fall of roughly 140 to 280 pixels.
                r[kSpeedFactor] = 80 - SpellRand(5);
                r[kDirection] = 9000;
                r[kRotation] = 9000;
                r[kWidth] = SpellRand(1200) + 600;
                r[kHeight] = SpellRand(800) + 200;
                r[kAlpha] = SpellRand(200) + 300;
                r[kWidthFactor] = 90;
                r[kHeightFactor] = 95 - SpellRand(5);
            }
        s_.ForEachLive(kOwnFirst, kOwnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double ring = Hundredths(r[kRingAngle]);
            // The ring is flat: a third as tall as it is wide.
            const int64_t x = r[PARTICLE_X] + int64_t{PolarX(r[kRingRadius], ring)};
            const int64_t y = r[PARTICLE_Y] + int64_t{PolarY(r[kRingRadius], ring)} / 3;
            BlendAdd(r[kAlpha] / 3);
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), Real(r[kWidth]) / 1000.0, Real(r[kHeight]) / 1000.0,
                                    Hundredths(r[kRotation]), s_.Image(30), 1);
            ++r[PARTICLE_AGE];
            // Moves the ring's centre and leaves the ring angle alone, so the line drops without
            // circling.
            Move(r, kSpeed, Hundredths(r[kDirection]));
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100) - int64_t{3};
            // Whichever of height and alpha runs out first frees the line, so neither is drawn at
            // zero or below.
            if (r[kHeight] <= 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 16;
            if (r[kAlpha] <= 0) r[PARTICLE_AGE] = 0;
        });
    }

    // The core orb's shadow and glow passes each take one orb step.
    void CoreOrb(int f) {
        SpellInt* r = s_.particles.Record(kCoreOrb, kOrbInts);
        // The age test keeps a live orb from being reset if frame 16 is drawn again.
        if (f == 16 && r[PARTICLE_AGE] == 0) {
            r[PARTICLE_AGE] = 1;
            r[PARTICLE_X] = int64_t{CX()} * 100;
            r[PARTICLE_Y] = int64_t{CY()} * 100;
            r[sp::kSpeed] = 0;
            // The orb stands still, but OrbStep still divides by this field, so it can't be 0.
            r[sp::kSpeedDivisor] = 100;
            r[sp::kDirection] = SpellRand(3599);
            r[sp::kRotation] = SpellRand(3599);
            r[sp::kScale] = 8800;
            r[sp::kRotationStep] = SpellRand(4) + 20;
            r[sp::kScaleDivisor] = 110;
        }
        if (r[PARTICLE_AGE] < 1) return;
        // Both lambdas read the record when called, so they give the values from before the
        // shadow's step.
        const auto scale = [r](double divisor) { return Real(r[sp::kScale]) / divisor; };
        const auto angle = [r] { return Tenths(r[sp::kRotation]); };
        BlendAlpha(255);
        Grey(50);
        DrawRecord(r, 30, scale(660.0), angle());
        DrawRecord(r, 30, scale(400.0), angle());
        BlendNone();
        White();
        // The second step follows in OrbGlow. At two steps a frame the orb is gone after about 20
        // frames.
        OrbStep(r);
        // The shadow's step may have freed the orb, and a freed one must not get a glow.
        if (r[PARTICLE_AGE] < 1) return;
        OrbGlow(r, 200);
    }
    // Draws with whatever brightness is set, so the caller must have called White(). It ends with
    // a step, so calling it twice would age the orb twice.
    void OrbGlow(SpellInt* r, int coreParam) {
        const double angle = Tenths(r[sp::kRotation]);
        BlendAdd(33);
        DrawRecord(r, 32, Real(r[sp::kScale]) / 660.0, angle);
        BlendAdd(66);
        DrawRecord(r, 30, Real(r[sp::kScale]) / 800.0, angle);
        BlendAdd(coreParam);
        DrawRecord(r, 31, Real(r[sp::kScale]) / 1000.0, angle);
        BlendNone();
        OrbStep(r);
    }
    void Orbs(int f) {
        const bool core = st_.extra == Extra::CoreOrb;
        // Extra::CoreOrb spawns three per frame on frames 16 to 22, Extra::Skull two on frames 16
        // to 24, as long as one of the ten slots is free.
        if (f >= 16 && f <= (core ? 22 : 24))
            for (int i = core ? 3 : 2; i > 0; --i) {
                SpellInt* r = s_.SpawnRecord(kOwnFirst, kOwnEnd, kOrbInts);
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{CX()} + SpellRand(600) - 300) * 100;
                r[PARTICLE_Y] = (int64_t{CY()} + SpellRand(600) - 300) * 100;
                r[sp::kSpeed] = SpellRand(400);
                r[sp::kSpeedDivisor] = SpellRand(15) + 110;
                r[sp::kDirection] = SpellRand(3599);
                r[sp::kRotation] = SpellRand(3599);
                r[sp::kScale] = SpellRand(2000) + 100;
                r[sp::kRotationStep] = SpellRand(4) + 20;
                r[sp::kScaleDivisor] = SpellRand(core ? 18 : 20) + 112;
            }
        // All shadows are drawn in a pass of their own before any glow, so no orb's shadow covers
        // a neighbour's glow. Each pass takes a step, and an orb freed in this one is skipped by
        // the next.
        s_.ForEachLive(kOwnFirst, kOwnEnd, kOrbInts, [&](SpellInt* r) {
            const double angle = Tenths(r[sp::kRotation]);
            BlendAlpha(255);
            Grey(core ? 50 : 0);
            if (core) DrawRecord(r, 30, Real(r[sp::kScale]) / 800.0, angle);
            DrawRecord(r, 30, Real(r[sp::kScale]) / 660.0, angle);
            BlendNone();
            White();
            OrbStep(r);
        });
        s_.ForEachLive(kOwnFirst, kOwnEnd, kOrbInts, [&](SpellInt* r) { OrbGlow(r, 255); });
    }

    // ---- The strike every member shares
    void Streak(int f) {
        if (f < 10) return;
        using namespace streak;
        SpellInt* st = s_.Particle(0);
        BlendAdd((int64_t{f} - 5) * 60);
        // Two additive copies make the streak brighter.
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(SpellPixels(st[kX]), SpellPixels(st[kY]), Real(st[kWidth]) / 1000.0,
                                    Real(st[kHeight]) / 1000.0, kStreakAngle, s_.Image(20), 1);
        // Moved after drawing, so the trail and sparks spawned below start where the streak will
        // be drawn on the next frame.
        st[kX] += PolarX(st[kSpeed], kStreakTravel);
        st[kY] += PolarY(st[kSpeed], kStreakTravel);
        st[kSpeed] = ScaleDiv(st[kSpeed], st[kSpeedFactor], 100);
        st[kWidth] = ScaleDiv(st[kWidth], st[kWidthFactor], 100);
        st[kHeight] = ScaleDiv(st[kHeight], st[kHeightFactor], 100);
        st[kSpeedFactor] -= 3;
        st[kWidthFactor] -= 3;
        st[kHeightFactor] -= 2;
        // Ends the spawning alone; the streak itself goes on moving and shrinking.
        if (f > 20) return;
        // Two equal records per frame double the brightness. With room for five and none freed,
        // the range is full during frame 12 and later spawns get null.
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd)) {
                r[PARTICLE_X] = st[kX].Get();
                r[PARTICLE_Y] = st[kY].Get();
                r[trailrec::kWidth] = st[kWidth].Get();
                r[trailrec::kHeight] = st[kHeight].Get();
                r[trailrec::kAngle] = -750;
                r[trailrec::kAlpha] = 500;
            }
        // Asks for 15 sparks on frame 10 and 5 on frame 20, but the range has room for five at a
        // time, so the surplus is dropped.
        for (int i = 25 - f; i > 0; --i) {
            SpellInt* r = s_.SpawnRecord(kStreakSparkFirst, kStreakSparkEnd);
            if (!r) continue;
            r[PARTICLE_X] = st[kX] - SpellRand(4000) + 2000;
            r[PARTICLE_Y] = st[kY] - SpellRand(8000) + 4000;
            r[sp::kSpeed] = SpellRand(1600) + 100;
            r[sp::kSpeedDivisor] = SpellRand(15) + 110;
            // Between -65 and -85 degrees, around the streak's own -75, so the sparks fly back the
            // way it came.
            r[sp::kDirection] = -650 - SpellRand(200);
            r[sp::kRotation] = SpellRand(3599);
            r[sp::kScale] = SpellRand(480) + 160;
            r[sp::kRotationStep] = SpellRand(30) + 10;
            r[sp::kScaleDivisor] = SpellRand(st_.streakScaleDivisorRand) + st_.streakScaleDivisorBase;
            r[sp::kDirectionStep] = 24 - SpellRand(48);
        }
    }
    void Trail() {
        using namespace trailrec;
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The style's divisor sets the trail's strength and must not be 0.
            BlendAdd(r[kAlpha] / st_.trailDivisor);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Real(r[kWidth]) / 1000.0,
                                    Real(r[kHeight]) / 1000.0, Tenths(r[kAngle]), s_.Image(21), 1);
            ++r[PARTICLE_AGE];
            // From 500 the alpha reaches 0 after ten frames. The record stays live and keeps its
            // slot.
            r[kAlpha] -= 50;
        });
    }
    void StreakSparks() {
        s_.ForEachLive(kStreakSparkFirst, kStreakSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[sp::kScale]);
            // A black copy under the halo, at the same scale. White() must follow it, or the
            // layers below would be drawn black.
            if (st_.streakShadow) {
                BlendAlpha(255);
                Grey(0);
                DrawRecord(r, 22, scale / 2000.0, 0);
                White();
            }
            BlendAdd(st_.streakHaloParam);
            DrawRecord(r, 22, scale / 2000.0, 0);
            BlendAdd(st_.streakSparkParam);
            DrawRecord(r, 23, scale / 800.0, 0);
            BlendAdd(255);
            DrawRecord(r, 24, scale / 1000.0, Tenths(r[sp::kRotation]));
            BlendNone();
            SparkStep(r, 3);
        });
    }
    void TargetGlow(int f) {
        // Hands over to Afterglow, which starts on frame 16.
        if (f > 15) return;
        const int cx = CX(), cy = CY();
        BlendAdd(int64_t{st_.glowRise} * f);
        // The glows close in on the target: this one shrinks to scale 1.75 by frame 15, the two
        // rings below to 2.8.
        DrawRotated(s_, cx, cy, 10 - 0.55 * f, 0, 1);
        BlendAdd(st_.glowRingBase - int64_t{st_.glowRingFall} * f);
        DrawRotated(s_, cx, cy, 13.3 - 0.7 * f, 0, 10);
        DrawRotated(s_, cx, cy, 13.3 - 0.7 * f, 0, 0);
        BlendNone();
    }
    void Afterglow(int f) {
        if (f < 16) return;
        const int cx = CX(), cy = CY();
        // Reaches 0 on frame 36, while the glow further down lasts until frame 46.
        BlendAdd(300 - int64_t{15} * (f - 16));
        for (int i = st_.afterglowTwice ? 2 : 1; i > 0; --i)
            DrawRotated(s_, cx, cy, 4 + 0.1 * (f - 16), 0, 7);
        BlendAdd(300 - int64_t{10} * (f - 16));
        DrawRotated(s_, cx, cy, 0.5 + 0.01 * (f - 16), 0, 1);
        BlendNone();
    }
    void Lines(int f) {
        using namespace radial;
        if (f <= 9)
            for (int i = 0; i < 5; ++i) {
                SpellInt* r = s_.SpawnRecord(kLinesFirst, kLinesEnd);
                if (!r) continue;
                r[PARTICLE_X] = int64_t{CX()} * 100;
                r[PARTICLE_Y] = int64_t{CY()} * 100;
                r[kRadius] = (SpellRand(2000) + 320) * 100;
                // A line's size follows its distance: a radius of 160000 (1600 pixels) gives 100,
                // which is drawn at scale 1.0. The next statement multiplies the width by 2 to 14,
                // so a random part of 400 makes that 600, or scale 6.0.
                r[kWidth] = r[kRadius] * 100 / 160000;
                r[kWidth] = r[kWidth] * (SpellRand(1200) + 200) / 100;
                r[kHeight] = r[kRadius] * 100 / 160000;
                r[kAngle] = SpellRand(3599);
                r[kShrink] = SpellRand(20) + 120;
            }
        s_.ForEachLive(kLinesFirst, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(st_.lineParam);
            DrawRadial(r, 2, Real(r[kWidth]) / 100.0, Real(r[kHeight]) / 100.0);
            BlendNone();
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Radius, width and height share one divisor, so a line keeps its proportions as it
            // runs in to the centre.
            r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
            r[kHeight] = ScaleDiv(r[kHeight], 100, r[kShrink]);
        });
    }
    void InnerBurst(int f) {
        using namespace radial;
        if (f >= 18 && f <= 20)
            for (int g = 0; g < 20; ++g) {
                // The eight pieces of a group share these values and scatter by 10 pixels, 12
                // units of width and 3 degrees around them, which makes clumps rather than an even
                // ring. The range has room for 45 pieces, so the first groups of frame 18 fill it
                // and the rest are dropped.
                const int base = SpellRand(40) + 120, width = SpellRand(4) + 16, angle = SpellRand(3599);
                for (int i = 0; i < 8; ++i) {
                    SpellInt* r = s_.SpawnRecord(kInnerFirst, kInnerEnd);
                    if (!r) continue;
                    r[PARTICLE_X] = int64_t{CX()} * 100;
                    r[PARTICLE_Y] = int64_t{CY()} * 100;
                    r[kRadius] = (base + SpellRand(20) - 10) * 100;
                    r[kWidth] = width + SpellRand(24) - 12;
                    r[kHeight] = SpellRand(120) + 5;
                    r[kAngle] = angle + SpellRand(60) - 30;
                    r[kFactor] = SpellRand(10) + 110;
                    r[kAlpha] = SpellRand(300) + 300;
                    r[kSpeed] = SpellRand(1200) + 1200;
                    r[kWidthFactor] = SpellRand(12) + 70;
                }
            }
        // A slightly larger alpha-blended copy lies under the bright one. This pass must not step
        // the records, or the two copies would come apart.
        s_.ForEachLive(kInnerFirst, kInnerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAlpha(r[kAlpha] / 2);
            DrawRadial(r, 3, Real(r[kWidth]) / 92.0, Real(r[kHeight]) / 92.0);
        });
        s_.ForEachLive(kInnerFirst, kInnerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha] / 4);
            DrawRadial(r, 6, Real(r[kWidth]) / 100.0, Real(r[kHeight]) / 100.0);
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kSpeed].Get();
            // The inner burst slows down, whereas the outer one keeps its speed.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kFactor]);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], 100, r[kFactor]);
            // Alpha falls from 300 to 600 down to 0 within 5 to 10 frames, but the age limit above
            // is what frees the slot.
            r[kAlpha] -= 60;
        });
    }
    void OuterBurst(int f) {
        using namespace radial;
        if (f >= 18 && f <= 20)
            for (int g = 0; g < 8; ++g) {
                const int base = SpellRand(50) + 200, width = SpellRand(6) + 24, angle = SpellRand(3599);
                for (int i = 0; i < 3; ++i) {
                    SpellInt* r = s_.SpawnRecord(kOuterFirst, kOuterEnd);
                    if (!r) continue;
                    r[PARTICLE_X] = int64_t{CX()} * 100;
                    r[PARTICLE_Y] = int64_t{CY()} * 100;
                    r[kRadius] = (base + SpellRand(20) - 10) * 100;
                    r[kWidth] = width + SpellRand(44) - 22;
                    r[kHeight] = SpellRand(1500) + 100;
                    r[kAngle] = angle + SpellRand(60) - 30;
                    r[kFactor] = 80 - SpellRand(20);
                    r[kAlpha] = SpellRand(300) + 300;
                    r[kSpeed] = SpellRand(2400) + 1200;
                    // 90 to 102 percent, so a few pieces grow wider while the others narrow.
                    r[kWidthFactor] = SpellRand(12) + 90;
                }
            }
        s_.ForEachLive(kOuterFirst, kOuterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            DrawRadial(r, 3, Real(r[kWidth]) / 100.0, Real(r[kHeight]) / 1000.0);
            BlendNone();
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kSpeed].Get();
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            // Height 1000 with factor 80 becomes 800 - 15 = 785. The fixed part brings it down to
            // 0, which frees the piece before the age limit does.
            r[kHeight] = ScaleDiv(r[kHeight], r[kFactor], 100) - int64_t{15};
            if (r[kHeight] <= 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 30;
        });
    }

    // Fills a spark's flight after its position: speed, divisor base + random 0..divisorRand, then the rest.
    static void FillSpark(SpellInt* r, int speed, int divisorBase, int divisorRand) {
        r[sp::kSpeed] = speed;
        r[sp::kSpeedDivisor] = SpellRand(divisorRand) + divisorBase;
        r[sp::kDirection] = SpellRand(3599);
        r[sp::kRotation] = SpellRand(3599);
        r[sp::kScale] = SpellRand(1500) + 10;
        r[sp::kRotationStep] = SpellRand(100) + 20;
        r[sp::kScaleDivisor] = SpellRand(8) + 112;
        r[sp::kDirectionStep] = 20 - SpellRand(40);
    }
    // A spark at (x, y) in 1/100 pixel with speed R(4500) + 500; a spark dropped for a full range draws nothing.
    void SpawnSpark(int64_t x, int64_t y, int divisorBase, int divisorRand) {
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        FillSpark(r, SpellRand(4500) + 500, divisorBase, divisorRand);
    }
    void Sparks(int f) {
        // Asks for eight sparks per frame, but the range has room for five in all, including those
        // already placed by Bolts or Circles.
        if (f >= 16 && f <= 20)
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{CX()} + SpellRand(40) - 20) * 100;
                r[PARTICLE_Y] = (int64_t{CY()} + SpellRand(40) - 20) * 100;
                FillSpark(r, SpellRand(4500) + 500, 115, 15);
            }
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[sp::kScale]), angle = Tenths(r[sp::kRotation]);
            if (st_.sparkShadow) {
                BlendAlpha(255);
                Grey(0);
                // The shadow is larger than the halo drawn over it (1/1500 against 1/2000), so a
                // dark rim stays visible.
                DrawRecord(r, 7, scale / 1500.0, 0);
                White();
            }
            BlendAdd(st_.sparkHaloParam);
            DrawRecord(r, 7, scale / 2000.0, 0);
            DrawRecord(r, 8, scale / 500.0, angle);
            BlendAdd(255);
            DrawRecord(r, 8, scale / 1000.0, angle);
            DrawRecord(r, 9, scale / 1000.0, angle);
            BlendNone();
            SparkStep(r, 3);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

// The end frame given to RunAnimation is the one Run uses for the dimming, so both follow the same
// style.
int Animate(CSpell& spell, int frame, const Style& style) {
    return RunAnimation<Strike>(spell, frame, 8, style.endFrame, style);
}

} // namespace ailmentstrike
