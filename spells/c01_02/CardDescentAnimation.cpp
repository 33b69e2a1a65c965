// The descending card of character 1's spells 27 and 28: one timeline, a table of numbers per spell.
//
// Records of 20 ints in the work area: flakes 1-199, rune rings 200-299 (never freed), drifting lights 300-999,
// curtain streaks 1000-1199, glows 6000-9999; the card's width and flip phase in two single ints.
#include "spells/c01_02/TurnCountRules.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cmath>

namespace character1::descent {

// Draws one frame per call and keeps whatever must last until the next frame in the spell's work
// area. Each particle kind owns a separate range of records. It is spawned into that range, then
// drawn and advanced by a single pass over it, so drawing a record is also what moves it. The two
// spells share this timeline and differ only in their style row. Frame 1 has to come first,
// because it loads the images and sounds and sets the card's starting width.
constexpr int kFlakeFirst = 1, kFlakeEnd = 200;
constexpr int kRuneFirst = 200, kRuneEnd = 300;
constexpr int kLightFirst = 300, kLightEnd = 1000;
constexpr int kStreakFirst = 1000, kStreakEnd = 1200;
// Counting 20 ints per record from zero, the card's two single ints at 99998 and 99999 fall in
// record 4999, between the streaks and the glows. A new or widened range must not cover that
// record.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kGlowImage = 10;
// The card's width in thousandths (-1000..1000; negative mirrors it) and its flip phase (0 narrowing, 1 widening).
constexpr int kWidthIndex = 99999, kPhaseIndex = 99998;
// The rune spawn, the switch from Opening to MainLayers and the fades count from kMainFrame. The
// light, streak, flash and shake windows in Run and the cues use a literal 30, so moving the main
// frame means changing those too.
constexpr int kEndFrame = 96, kHitFrame = 32, kMainFrame = 30;
constexpr int kCardLastFrame = 99;
// Every layer of the main sigil has faded to nothing by this frame, so it and its screen blends stop.
constexpr int kLayersOut = 100;
constexpr int kX = 960;
constexpr int kBottom = 118800; // the screen's bottom edge, 1/100 pixel

namespace flake {
// A kind's own fields start at 3, clear of the shared position and age fields.
constexpr int kDirection = 3; // whole degrees
// 1/100 pixel per frame.
constexpr int kSpeed = 4;
constexpr int kSize = 5; // percent
constexpr int kSizeStep = 6;
constexpr int kRotation = 7; // whole degrees
constexpr int kAlpha = 8;
} // namespace flake
namespace rune {
// 1/100 pixel; the vertical part is divided by 3, which makes the orbit a flat ellipse.
constexpr int kRadius = 3;
constexpr int kAngle = 4;    // tenths of a degree
constexpr int kRotation = 5; // tenths of a degree
constexpr int kSize = 6;     // 1/1000
constexpr int kAlpha = 7;
} // namespace rune
namespace light {
constexpr int kAngle = 3; // tenths of a degree
// 1/100 pixel from the centre, with the vertical part divided by 3.
constexpr int kDistance = 4;
// Tenths of a degree per frame.
constexpr int kAngleStep = 5;
constexpr int kSize = 6; // 1/1000
// 1/100 pixel per frame added to y, so a negative value moves the light up.
constexpr int kRise = 7;
} // namespace light
namespace streak {
constexpr int kRise = 3;
constexpr int kWidth = 4;  // 1/1000
constexpr int kLength = 5; // 1/1000
constexpr int kAlpha = 6;
// Percent per frame: 115 turns a width of 200 into 230.
constexpr int kWidthFactor = 7;
} // namespace streak

struct Cue {
    int frame, sound;
};

// What one spell of the pair changes.
struct Style {
    // The position in this list is the number passed to Image() in the drawing code, so reordering
    // the names changes what every layer shows.
    const char* images[13]; // slots 0..12
    const char* sounds[5];  // slots 0..4 (null: the slot stays empty)
    Cue cues[5];            // in playing order; frame 0 ends the list
    bool cardLights;        // lights drawn as a glow and the card, fading in, instead of plain flakes
};

// Indexed directly by the DescentSpell value, so the rows must keep the order of that enum: 0
// gives spell 27, 1 gives spell 28.
constexpr Style kStyles[] = {
    // Spell 27: a blue card and blue lights.
    {.images = {"Card02_BL", "CLight01_BL", "Blur01_PH", "SRing02_PH", "YinyangCircle01_BL", "Line02_BL",
                "Yinyang01_BL", "Fragment01_BL", "Ball01_CY", "Line02_CY", "Blur01_BL", "Spark01_CY", "Spark02_WH"},
     .sounds = {"00027.ogg", "00026_1.ogg", "00021_1.ogg", "00021_2.ogg", nullptr},
     .cues =
         {{.frame = 1, .sound = 2}, {.frame = 30, .sound = 0}, {.frame = 30, .sound = 1}, {.frame = 30, .sound = 3}},
     .cardLights = false},
    // Spell 28: an orange card and red lights; the lights are small cards.
    {.images = {"Card02_OR", "CLight01_RE", "Blur01_OR", "SRing02_OR", "YinyangCircle01_RE", "Line02_RE",
                "Yinyang01_RE", "Fragment01_RE", "Ball01_OR", "Line02_OR", "Blur01_RE", "Spark01_YE", "Spark02_WH"},
     .sounds = {"00027.ogg", "00026_1.ogg", "00021_1.ogg", "00012.ogg", "00012.ogg"},
     .cues = {{.frame = 1, .sound = 2},
              {.frame = 30, .sound = 0},
              {.frame = 30, .sound = 1},
              {.frame = 30, .sound = 3},
              {.frame = 30, .sound = 4}},
     .cardLights = true},
};

// Taking the address with auto compiles only while the name has a single overload, and calls
// through these pointers can't use default arguments.
constexpr auto R = &SpellRand;
constexpr auto RS = &SpellRandSigned;
constexpr auto Px = &SpellPixels;

// Holds only references, so an object must not outlive its spell or style. The constructor
// dereferences spell.system, which must not be null.
class Descent {
public:
    Descent(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    // Must run once per frame in order: the card's swing and the particles advance by one step per
    // call, whatever f is. Each spawn comes before the pass over its range, so a new record is
    // drawn on the frame it is made.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) {
            Load();
            s_.particles[kWidthIndex] = 1000;
            s_.particles[kPhaseIndex] = 0;
        }
        // Several cues may share a frame, so the loop doesn't stop at the first match. Spell 27
        // fills four of the five entries; the last is zero, and without the test for 0 it would
        // play sound 0 on a frame 0.
        for (const Cue& cue : st_.cues)
            if (cue.frame != 0 && cue.frame == f) s_.PlaySound(cue.sound);
        if (f < kMainFrame)
            Opening(f);
        else if (f < kLayersOut)
            MainLayers(f);
        if (f >= 1 && f <= kCardLastFrame) Card(f);
        if (f >= 1 && f <= 39) SpawnFlake(f);
        s_.ForEachLive(kFlakeFirst, kFlakeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Flake(r); });
        if (f == kMainFrame)
            for (int k = 0; k < 4; ++k)
                SpawnRune(k);
        s_.ForEachLive(kRuneFirst, kRuneEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Rune(r); });
        // Ten lights on each of 50 frames make 500, which fits the 700 records of the range even
        // if none were freed in between.
        if (f >= 30 && f <= 79)
            for (int i = 0; i < 10; ++i)
                SpawnLight(f);
        s_.ForEachLive(kLightFirst, kLightEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Light(r); });
        // Two streaks on each even frame from 30 to 58, 30 in all.
        if (f >= 30 && f <= 58 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnStreak();
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streak(r); });
        // The whole-number division delays and ramps the sparks: none up to frame 32, one per
        // frame from 33 and ten at 78 and 79.
        if (f >= 28 && f <= 79)
            for (int i = 0; i < (f - 28) / 5; ++i)
                SpawnRisingSpark(s_, kGlowFirst, kGlowEnd, kGlowImage);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        // The white flash steps down from 36 at frame 30 to 6 at frame 35.
        if (f >= 30 && f <= 35) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 36 - 6 * (f - 30));
        // The shake builds up instead of dying away: 0 for frames 30 to 32, 1 at frame 33, 16 at
        // frame 79.
        if (f >= 30 && f <= 79) sys_.shakeRequest = (f - 30) / 3;
        s_.HitStop(f, 33, 38, 35);
    }

private:
    void Load() {
        LoadImagesBySlot(s_, st_.images);
        LoadSoundsBySlot(s_, st_.sounds);
    }

    // Read again on every use, so layers placed from it follow the target's height, while their x
    // stays at kX.
    int B() const { return s_.TargetBaseY(); }
    // The card's centre: 400 px above the target point, easing down onto it by frame 44.
    int CardY(int f) const { return B() - 400 + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, f); }

    // Leaves its blend mode set, so the caller has to reset it after its last layer.
    void XY(int64_t blendParam, int mode, int y, double sx, double sy, double angle, int image) {
        SpellBlend(mode, blendParam);
        DrawRotatedXY(s_, kX, y, sx, sy, angle, image);
    }
    void ScreenXY(int64_t blendParam, int mode, int y, double sx, double sy, double angle, int image) {
        sys_.BeginScreenBlend();
        XY(blendParam, mode, y, sx, sy, angle, image);
        sys_.EndScreenBlend();
    }

    void Opening(int f) {
        const int64_t t = f;
        // The line reaches 348 at frame 29 and MainLayers takes it over at 300, so it stays strong
        // across the switch.
        ScreenXY(12 * t, plat::kBlendAlpha, B(), 2.0, 2.0, -angles::kQuarterTurn, 5);
        XY(10 * t, plat::kBlendAdd, B() + 60, 1.0, 1.0 / 3, 0, 2);
        BlendNone();
    }

    // The glyph circle turns and the rings widen as everything fades out from frame 30.
    void MainLayers(int f) {
        const int64_t g = int64_t{f} - kMainFrame;
        // Eight degrees per frame is one turn in 45 frames. It counts from frame 0, so the circle
        // is already at 240 degrees when it first appears.
        const double gg = static_cast<double>(g), turn = Degrees(8.0 * f);
        ScreenXY(300 - 10 * g, plat::kBlendAdd, B() + 96, 12 + 0.2 * gg, (12 + 0.2 * gg) / 3, 0, 3);
        sys_.BeginScreenBlend();
        // Holds at 200 until g is 30 (frame 60), then loses 5 per frame and reaches 0 at g = 70,
        // which is frame 100. This is the last layer to fade, so kLayersOut depends on it.
        SpellBlend(plat::kBlendAlpha, std::min<int64_t>(200, 350 - 5 * g));
        sys_.DrawTransformedImage(kX, B() + 96, 3 + 0.015 * gg, (3 + 0.015 * gg) / 3, turn, s_.Image(4));
        sys_.EndScreenBlend();
        ScreenXY(240 - 10 * g, plat::kBlendAlpha, B() + 72, 2.0, 2.0 / 3, 0, 4);
        ScreenXY(300 - 10 * g, plat::kBlendAlpha, B(), 2.0, 2.0, -angles::kQuarterTurn, 5);
        XY(300 - 10 * g, plat::kBlendAdd, B() + 60, 3.0, 1.0, 0, 2);
        // The quickest fade of the set: 300 at frame 30, 0 at frame 40.
        SpellBlend(plat::kBlendAdd, 300 - 30 * g);
        sys_.DrawRotatedImage(kX, B(), 1.2, turn, s_.Image(6), 1, 0, 1);
        XY(300 - 10 * g, plat::kBlendAdd, B() + 60, 3.5 + 0.02 * gg, (3.5 + 0.02 * gg) / 3, 0, 3);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // A glow behind the card, then (from frame 30) the card alpha-blended, then additively; its width swings
    // between +1 and -1 times its size, fast at first and slowly from frame 40.
    void Card(int f) {
        // Climbs to 435 at frame 29, restarts at 300 on frame 30 and reaches 0 at frame 60.
        const int64_t glow = f < kMainFrame ? 15 * int64_t{f} : 300 - 10 * (int64_t{f} - kMainFrame);
        const int y = CardY(f);
        // Read before the swing below, so a frame shows the width left by the previous one; frame
        // 1 shows the full 1000.
        const double width = static_cast<double>(s_.particles[kWidthIndex]) / 1000.0;
        SpellBlend(plat::kBlendAdd, glow);
        sys_.DrawRotatedImageXY(kX, y, 1.0, 1.0, 0, s_.Image(2), 1);
        if (f >= kMainFrame) {
            // Starts at exactly 255 on frame 30 (495 - 240) and drops below 0 at frame 62.
            SpellBlend(plat::kBlendAlpha, 495 - 8 * int64_t{f});
            sys_.DrawTransformedImage(kX, y, width, 1.0, 0, s_.Image(0));
        }
        SpellBlend(plat::kBlendAdd, glow);
        sys_.DrawTransformedImage(kX, y, width, 1.0, 0, s_.Image(0));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        // 1551 on frame 1, 31 on frame 39, then a constant 30. At 30 per frame one swing across
        // the 2000 between the two extremes takes about 67 frames.
        const int step = f < 40 ? (40 - f) * (40 - f) + 30 : 30;
        SwingCardWidth(s_.particles[kWidthIndex], s_.particles[kPhaseIndex], step);
    }

    void SpawnFlake(int f) {
        SpellInt* r = s_.SpawnRecord(kFlakeFirst, kFlakeEnd);
        if (!r) return;
        using namespace flake;
        // 1010 is kX + 50, so the random part is taken off a point 50 pixels right of the card's
        // centre.
        r[PARTICLE_X] = (1010 - int64_t{R(100)}) * 100;
        // The same as CardY(f) + 50 - R(100): flakes start around the card's current height and so
        // follow it down.
        r[PARTICLE_Y] = (int64_t{B()} - 350 + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, f) - R(100)) * 100;
        r[kDirection] = R(359);
        r[kSpeed] = R(800);
        r[kSize] = 33 + R(100);
        r[kSizeStep] = -5;
        r[kRotation] = R(359);
        r[kAlpha] = 255;
    }

    void Flake(SpellInt* r) {
        using namespace flake;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[kSize]) / 100.0,
                              Degrees(r[kRotation]), s_.Image(1), 1, 0, 1);
        ++r[PARTICLE_AGE];
        const double direction = Degrees(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        // Keeps five sixths of the speed: 600 becomes 500. The steps add up to about six times the
        // first speed, so a flake starting at 600 travels some 36 pixels at most.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, 120);
        r[kSize] += r[kSizeStep];
        // Age 0 gives the record back. A flake of size 33 is drawn seven times, at 33, 28 and so
        // on down to 3, and is freed when it reaches -2.
        if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
    }

    void SpawnRune(int k) {
        SpellInt* r = s_.SpawnRecord(kRuneFirst, kRuneEnd);
        if (!r) return;
        using namespace rune;
        r[PARTICLE_X] = int64_t{kX} * 100;
        r[PARTICLE_Y] = int64_t{CardY(kMainFrame)} * 100;
        r[kRadius] = 30000;
        // Four runes a quarter turn apart, at -75, 15, 105 and 195 degrees.
        r[kAngle] = 900 * k - 750;
        r[kRotation] = R(3599);
        r[kSize] = 500;
        // Far above 255 on purpose of the countdown: losing 20 per frame, it first falls below 255
        // at frame 78 and reaches 0 for the draw at frame 90.
        r[kAlpha] = 1200;
    }

    // Four runes spiral outwards from under the card, faster as they age, each with a ring and a crossed beam, and
    // shed sparks; at age 2 a column of glows rises from each.
    void Rune(SpellInt* r) {
        using namespace rune;
        const double angle = Tenths(r[kAngle]);
        // The drawn position is kept in rx and ry because the glows below are spawned after the
        // record has moved on; they must start where the rune was drawn.
        const int64_t rx = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
        const int64_t ry = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)} / 3;
        const int x = Px(rx), y = Px(ry);
        const int64_t age = r[PARTICLE_AGE];
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(x, y, static_cast<double>(r[kSize]) / 1000.0, Tenths(r[kRotation]), s_.Image(6), 1, 0, 1);
        // The ring is gone at age 15 and the beam, which loses 50 per age, at age 10.
        SpellBlend(plat::kBlendAdd, 300 - 20 * age);
        sys_.DrawRotatedImage(x, y, 2.5 + 0.1 * static_cast<double>(age), 0, s_.Image(3), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 500 - 50 * age);
        // Two identical additive draws on the same spot double the beam's brightness.
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(x, y, 3.0, 1.0, -angles::kQuarterTurn, s_.Image(5), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        ++r[PARTICLE_AGE];
        const double grown = static_cast<double>(r[PARTICLE_AGE]);
        r[PARTICLE_Y] -= 200;
        r[kRadius] = ScaleDiv(r[kRadius], 102, 100);
        // The turn grows with age: at age 30 the rune moves 39 tenths of a degree along its orbit
        // and spins by 176 tenths.
        r[kAngle] += TruncSaturate(std::pow(grown, 1.08));
        r[kRotation] += TruncSaturate(std::pow(grown, 1.5) + 12);
        r[kSize] = ScaleDiv(r[kSize], 102, 100);
        r[kAlpha] -= 20;
        // Tested after the increment, so the column of 25 glows appears once per rune.
        if (r[PARTICLE_AGE] == 2)
            for (int i = 0; i < 25; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = rx + RS(2400),
                           .y = ry - R(60000),
                           .speed = 500 + R(10000),
                           .speedDivisor = 125 + R(15),
                           .direction = -9000,
                           .directionStep = 0,
                           .rotation = R(35999),
                           .rotationStep = 100 + R(400),
                           .scale = 500 + R(4500),
                           .scaleDivisor = 115 + R(10),
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = kGlowImage});
        // These sparks take the rune's size and alpha as just updated and have no fade step of
        // their own, so later ones start larger at most and dimmer as the rune fades.
        for (int i = 0; i < 3; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = rx + RS(3000),
                       .y = ry + RS(3000),
                       .speed = 100 + R(400),
                       .speedDivisor = 110 + R(5),
                       .direction = RS(35999),
                       .directionStep = 0,
                       .rotation = R(35999),
                       .rotationStep = 100 + R(400),
                       .scale = 100 + R(int64_t{r[kSize]} * 10),
                       .scaleDivisor = 115 + R(10),
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = kGlowImage});
    }

    void SpawnLight(int f) {
        SpellInt* r = s_.SpawnRecord(kLightFirst, kLightEnd);
        if (!r) return;
        using namespace light;
        // Takes the screen centre from the spell, not from kX, so changing kX leaves the lights
        // where they are.
        r[PARTICLE_X] = int64_t{s_.ScreenCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{B()} * 100;
        r[kAngle] = R(3599);
        // The smallest distance widens with time, from 30 pixels at frame 30 to 520 pixels at
        // frame 79.
        r[kDistance] = 3000 + 1000 * (int64_t{f} - kMainFrame) + R(36000);
        r[kAngleStep] = 10 + R(33);
        r[kSize] = 400 + R(4000);
        r[kRise] = -120 - R(240);
    }

    // Lights drift out on a flat ellipse around the target point and rise, shrinking.
    void Light(SpellInt* r) {
        using namespace light;
        const double angle = Tenths(r[kAngle]);
        const double distance = static_cast<double>(r[kDistance]);
        // The record's x stays at the centre and its y only rises; the sideways motion comes
        // entirely from angle and distance.
        const int x = Px(r[PARTICLE_X] + int64_t{TruncSaturate(std::cos(angle) * distance)});
        const int y = Px(r[PARTICLE_Y] + int64_t{TruncSaturate(std::sin(angle) * distance / 3)});
        const double scale = static_cast<double>(r[kSize]) / 1000.0;
        const double turn = Degrees(8.0 * static_cast<double>(r[PARTICLE_AGE]));
        if (st_.cardLights) {
            // Gains 15 per frame of age and is capped at 100 from age 7.
            SpellBlend(plat::kBlendAdd, std::min<int64_t>(15 * r[PARTICLE_AGE], 100));
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(0), 1, 0, 1);
        } else {
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, scale, turn, s_.Image(1), 1, 0, 1);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kRise];
        r[kAngle] += r[kAngleStep];
        r[kDistance] = ScaleDiv(r[kDistance], 102, 100);
        // Size 1100 becomes 995. The fixed 5 speeds up the end of the shrinking, and below 10 the
        // record is freed.
        r[kSize] = ScaleDiv(r[kSize], 100, 110) - 5;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
    }

    void SpawnStreak() {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        using namespace streak;
        r[PARTICLE_X] = int64_t{R(plat::kScreenWidth)} * 100;
        r[PARTICLE_Y] = kBottom;
        // Zero keeps the streak on the bottom edge, although Streak adds this field to y every
        // frame.
        r[kRise] = 0;
        r[kWidth] = 120 + R(360);
        r[kLength] = 120 + R(240);
        r[kAlpha] = 100 + R(100);
        r[kWidthFactor] = 115 + R(15);
    }

    // The curtain: upright streaks on the bottom edge that widen and shorten.
    void Streak(SpellInt* r) {
        using namespace streak;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[kWidth]) / 1000.0,
                                static_cast<double>(r[kLength]) / 1000.0, -angles::kQuarterTurn, s_.Image(9), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kRise];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        // Dividing alone could never take the length below 0, so the fixed 4 is what lets the test
        // below free the record: 105 becomes 96.
        r[kLength] = ScaleDiv(r[kLength], 100, 105) - 4;
        if (r[kLength] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

} // namespace character1::descent

namespace character1 {

int AnimateCardDescent(CSpell& spell, int frame, DescentSpell which) {
    // The style index isn't range-checked, so which must be one of the two spells in the table.
    return RunAnimation<descent::Descent>(spell, frame, descent::kHitFrame, descent::kEndFrame,
                                          descent::kStyles[static_cast<int>(which)]);
}

} // namespace character1
