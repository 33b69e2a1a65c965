// Spells 332 to 335: glows and flattened, counter-rotating magic circles grow under the summoning point, an orb sinks
// into place shedding sparks and motes, columns of light stand up, sparks rise and the screen flashes white at the
// impact. 332 centres on the target; 333-335 on the ground in the middle of the screen, with more circles and rising
// glyphs; 334 and 335 add beams shooting up from below the screen, 335 the portrait of character 17 with hearts, a cat
// and a shake.
//
// Records of 20 ints: 10-99 the orb, 100-199 glyphs, 200-499 beams, 5000-5099 columns, 5100-5999 motes,
// 6000-9999 glows (from 8000 but for 335's hearts).
#include "spells/RisingSpark.h"
#include "spells/c15_16/Character16.h"

#include "battle/CBattle.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rising/Mantras.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character16 {

namespace summon16 {

using namespace mantras;

// Every end is one past the last record. The motes need the widest of these ranges after the
// glows, since the orb sheds up to eight in one frame.
constexpr int kOrbFirst = 10, kOrbEnd = 100;
constexpr int kBeamFirst = 200, kBeamEnd = 500;
constexpr int kColumnFirst = 5000, kColumnEnd = 5100;
constexpr int kMoteFirst = 5100, kMoteEnd = 6000;
// The heart range runs on to kGlowEnd and contains the glow range, so 335 can update both with one
// call.
constexpr int kHeartFirst = 6000, kGlowFirst = 8000, kGlowEnd = 10000;
// Ties several things together: the circles stop, the orb is freed, the white flash turns from
// rising to falling, and the finale of 335 begins.
constexpr int kImpactFrame = 44;

// The orb: sinks, slowing, and fades in.
namespace orb {
constexpr int kSpeed = 5; // downward
constexpr int kAlpha = 9;
} // namespace orb

// A mote: drifts upward (1/10 degree), slowing, shrinking and fading in.
namespace mote {
// In 1/100 pixel a frame.
constexpr int kSpeed = 3;
// Each frame the speed becomes 100 / divisor of itself: with 110, a speed of 1100 falls to 1000.
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // 1/10 degree
constexpr int kScale = 7;
constexpr int kScaleDivisor = 9;
constexpr int kDirectionStep = 10;
constexpr int kAlpha = 11;
constexpr int kAlphaStep = 12;
} // namespace mote

// A column: a vertical shaft that lengthens and thins out.
namespace column {
// Length and width are image scales in 1/1000; Column() draws them with a quarter turn, so the
// length stands upright.
constexpr int kLength = 4;
constexpr int kWidth = 5;
constexpr int kAlpha = 6;
} // namespace column

struct Style {
    bool onTarget;        // 332: at the target, else the middle of the ground
    bool fiveCircles;     // 333-335
    bool beams;           // 334, 335
    bool finale;          // 335: portrait, hearts, shake, the cat
    SpellFile images[11]; // empty path: nothing in the slot
    SpellFile sounds[5];
};
// Indexed by the value of SummonSpell, so the entries must keep the order of that enum. File names
// stand without a folder, and LoadFiles() passes kSpellImages and kSpellSounds where the spells
// with whole paths pass kFullPaths.
constexpr Style kStyles[] = {
    {.onTarget = true,
     .fiveCircles = false,
     .beams = false,
     .finale = false,
     .images = {{0, "Ball02_PH.png"},
                {1, "Blur01_BL.png"},
                {2, "MagicCircle03_PH.png"},
                {3, "Blur01_PH.png"},
                {10, "Blur01_BL.png"},
                {11, "Spark01_PH.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "summon001.mp3"}, {1, "charge002.mp3"}}},
    {.onTarget = false,
     .fiveCircles = true,
     .beams = false,
     .finale = false,
     .images = {{0, "Ball02_PH.png"},
                {1, "Blur01_BL.png"},
                {2, "MagicCircle03_PH.png"},
                {3, "Blur01_PH.png"},
                {4, "MagicCircle04_BL.png"},
                {10, "Blur01_BL.png"},
                {11, "Spark01_PH.png"},
                {12, "Spark02_WH.png"},
                {20, "Mantra01_BL.png"}},
     .sounds = {{0, "summon001.mp3"}, {1, "charge002.mp3"}, {2, "light007_1.ogg"}, {3, "light006_1.ogg"}}},
    {.onTarget = false,
     .fiveCircles = true,
     .beams = true,
     .finale = false,
     .images = {{0, "Ball02_PU.png"},
                {1, "Blur01_BL.png"},
                {2, "MagicCircle03_PU.png"},
                {3, "Blur01_PH.png"},
                {4, "MagicCircle04_BL.png"},
                {10, "Blur01_PU.png"},
                {11, "Spark01_BL.png"},
                {12, "Spark02_WH.png"},
                {20, "Mantra01_BL.png"},
                {30, "CLine01_PU.png"}},
     .sounds = {{0, "summon001.mp3"}, {1, "charge002.mp3"}, {3, "buff004_1.mp3"}}},
    {.onTarget = false,
     .fiveCircles = true,
     .beams = true,
     .finale = true,
     .images = {{0, "Ball02_OR.png"},
                {1, "Blur01_RE.png"},
                {2, "MagicCircle03_RE.png"},
                {3, "Blur01_OR.png"},
                {4, "MagicCircle04_RE.png"},
                {10, "Blur01_RE.png"},
                {11, "Spark01_YE.png"},
                {12, "Spark02_WH.png"},
                {20, "Mantra01_RE.png"},
                {30, "CLine01_RE.png"},
                {42, "Heart01_PI.png"}},
     .sounds =
         {{0, "summon001.mp3"}, {1, "charge002.mp3"}, {2, "light007_1.ogg"}, {3, "light006_1.ogg"}, {4, "cat001.mp3"}}},
};
// The glyphs throw their sparks into the common glow range with image 10, the same one the rising
// sparks use.
constexpr Mantras kGlyphs{.first = 100,
                          .end = 200,
                          .image = 20,
                          .glowFirst = kGlowFirst,
                          .glowEnd = kGlowEnd,
                          .glowImage = 10,
                          .sparksWhenFreed = true};

class Summon {
public:
    // The members start out as the ground point for 333-335, and only 332 replaces them. In both
    // cases the orb starts 240 pixels above a reference point: 648 - 240 = 408 on the ground, the
    // target's centre less 240 for 332.
    Summon(CSpell& spell, SummonSpell which) : s_(spell), st_(kStyles[static_cast<int>(which)]) {
        if (st_.onTarget) {
            px_ = spell.TargetX();
            py_ = spell.TargetY();
            qx_ = spell.TargetCenterX();
            qy_ = int64_t{spell.TargetCenterY()} - 240;
        }
    }

    // Effects that spawn into another range run before it is updated: the orb before the motes,
    // and orb, glyphs, beams and rising sparks before the glows. New particles therefore show in
    // the frame they are made. The two flashes come after the draws and so cover them.
    void Run(int f) {
        s_.DrawScreenDim(f, 80, 210);
        if (f == 1) {
            LoadFiles();
            // Slot 2 of 334 holds no file and plays nothing.
            for (int slot = 0; slot <= 3; ++slot)
                s_.PlaySound(slot);
        }
        if (st_.finale && f == kImpactFrame) s_.PlaySound(4);
        // The circles end one frame before the impact, when the rising flash is at 234 and hides
        // most of the cut.
        if (f >= 1 && f < kImpactFrame) Layers(f);
        if (f == 8) SpawnOrb();
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(f, r); });
        if (st_.fiveCircles) {
            // Six glyphs, at the fixed ground point; that fits because the styles with fiveCircles
            // are those that keep the default P.
            if (f >= 5 && f <= 30 && f % 5 == 0) SpawnMantra(s_, kGlyphs, 960, 648, false);
            UpdateMantras(s_, kGlyphs);
        }
        if (st_.beams) {
            // Five beams in each of 17 frames make 85, which the 300 beam records can hold at
            // once.
            if (f >= 20 && f <= 36)
                for (int i = 0; i < 5; ++i)
                    SpawnBeam(f);
            s_.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Beam(r); });
        }
        s_.ForEachLive(kMoteFirst, kMoteEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Mote(r); });
        if (f >= 2 && f <= 30 && f % 2 == 0) SpawnColumn();
        s_.ForEachLive(kColumnFirst, kColumnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Column(r); });
        BlendNone();
        if (st_.finale) Finale(f);
        if (f >= 1 && f <= 35)
            for (int i = 0; i < f / 6; ++i)
                RisingSpark(f);
        // One spark a frame from frame 10, two from 20, three from 30; then a pause until the
        // impact, which brings five a frame up to 59.
        const int fromBelow = f >= 1 && f <= 35 ? f / 10 : f >= kImpactFrame && f <= 59 ? 5 : 0;
        for (int i = 0; i < fromBelow; ++i)
            SparkFromBelow();
        // For 335 the pass starts at 6000 so that the hearts are moved too; the other spells put
        // nothing below 8000 in the glow records.
        s_.UpdateGlowParticles(st_.finale ? kHeartFirst : kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 34 && f <= 43) FlashWhite(s_, 26 * (int64_t{f} - 34));
        // Starts at 360, well over 255, so the screen stays fully white until frame 51 and clears
        // by 68.
        if (f >= kImpactFrame && f <= 73) FlashWhite(s_, 1020 - 15 * int64_t{f});
        // Builds from 1 at frame 4 to 10 at frame 43. After the impact it starts again at 7 and
        // whole division takes it to 0 from frame 71, so no shake is left over.
        if (st_.finale && f >= 4 && f <= 43) SetShake(s_, f / 4);
        if (st_.finale && f >= kImpactFrame && f <= 73) SetShake(s_, (74 - f) / 4);
    }

private:
    void LoadFiles() { LoadSpellFiles(s_, st_.images, st_.sounds, kSpellImages, kSpellSounds); }

    // All sizes are divided by 3 vertically to lay the glows and circles flat on the ground.
    // Expects f below the impact frame.
    void Layers(int f) {
        const int64_t ff = f;
        const double g = 0.05 * f;
        BlendAdd(20 * ff);
        // The additive draw is repeated three times to make the glow stronger than one pass would.
        for (int i = 0; i < 3; ++i)
            DrawRotatedXY(s_, SaturateInt(px_), SaturateInt(py_), g, g / 3, 0, 3);
        // This strength also holds for the circles that follow, up to the next BlendAdd.
        BlendAdd(10 * ff);
        DrawRotatedXY(s_, SaturateInt(px_), SaturateInt(py_), 2.4, 0.8, 0, 1);
        DrawRotatedXY(s_, SaturateInt(px_), SaturateInt(py_), 1.2, 0.4, 0, 1);
        const double turn9 = Degrees(9.0 * f), turn6 = Degrees(6.0 * f);
        if (!st_.fiveCircles) {
            const double s = 1.2 + 0.015 * f;
            DrawTransformed(s_, SaturateInt(px_), SaturateInt(py_), s, s / 3, turn9, 2);
            // This path returns early and so has to put the blend mode back itself.
            BlendNone();
            return;
        }
        // An ease-in over the 44 frames up to the impact: the circles it is added to grow slowly
        // at first and rush outward at the end.
        auto w = [f](double t) { return CGameSystem::TweenReal(t, 44, TWEEN_EASE_IN, 3.0, f); };
        const double s1 = 1.33 + 0.025 * f, s2 = 1.6 + 0.03 * f;
        DrawTransformed(s_, SaturateInt(px_), SaturateInt(py_), s1, s1 / 3, turn9, 2);
        // Same image as the circle before it, larger and turned by the negative angle, which gives
        // the counter-rotation.
        DrawTransformed(s_, SaturateInt(px_), SaturateInt(py_), s2, s2 / 3, -turn9, 2);
        const double s3 = 1 + 0.015 * f + w(3.0), s4 = 1.2 + 0.015 * f + w(6.0), s5 = 1.2 + 0.015 * f + w(16.0);
        DrawTransformed(s_, SaturateInt(px_), SaturateInt(py_), s3, s3 / 3, turn6, 4);
        DrawTransformed(s_, SaturateInt(px_), SaturateInt(py_), s4, s4 / 3, -turn6, 4);
        // The outermost circle has a fade of its own: it loses 8 a frame and is at 0 by frame 40,
        // while its tween carries it far outward.
        BlendAdd(320 - 8 * ff);
        DrawTransformed(s_, SaturateInt(px_), SaturateInt(py_), s5, s5 / 3, -turn6, 4);
        BlendNone();
    }

    void SpawnOrb() {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = qx_ * 100;
        r[PARTICLE_Y] = qy_ * 100;
        // 18 pixels a frame downward. Orb() keeps 92 percent of it each frame, so the whole way
        // comes to about 1800 / 0.08 = 22500, or 225 pixels: most of the 240 it starts above its
        // reference point.
        r[orb::kSpeed] = 1800;
        r[orb::kAlpha] = 0;
    }

    // Draws first, then moves, then sheds particles from the new height. x is read once because
    // the orb moves only vertically.
    void Orb(int f, SpellInt* r) {
        const int64_t alpha = r[orb::kAlpha], x = r[PARTICLE_X];
        BlendAlpha(2 * alpha);
        DrawRotated(s_, SaturateInt(PixelsOf(x)), SaturateInt(PixelsOf(r[PARTICLE_Y])), 1.6, 0, 1);
        BlendAdd(alpha);
        DrawRotated(s_, SaturateInt(PixelsOf(x)), SaturateInt(PixelsOf(r[PARTICLE_Y])), 0.8, 0, 1);
        // The core stays dark until alpha passes 160, which at 20 a frame takes eight frames, so
        // the glow comes before the ball.
        BlendAdd(alpha - 160);
        DrawRotated(s_, SaturateInt(PixelsOf(x)), SaturateInt(PixelsOf(r[PARTICLE_Y])), 0.4, 0, 0);
        BlendNone();
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[orb::kSpeed];
        r[orb::kSpeed] = ScaleDiv(r[orb::kSpeed], 92, 100);
        r[orb::kAlpha] += 20;
        // Age 0 marks a record as free. The rest of this call still runs with that 0, so the first
        // two showers fire one last time and the third does not.
        if (f == kImpactFrame) r[PARTICLE_AGE] = 0;
        const int64_t age = r[PARTICLE_AGE], y = r[PARTICLE_Y];
        if (age < 20)
            for (int i = 0; i < 3; ++i) {
                const int64_t gx = x + SpellRandSigned(8000), gy = y + SpellRandSigned(8000);
                Rise(gx, gy, 100 + SpellRand(800), 160, 1600, 106, 2000);
            }
        if (age < 36)
            for (int i = 0; i < 4; ++i) {
                const int64_t mx = x + SpellRandSigned(12000), my = y + SpellRandSigned(9000) - 2000;
                // Speed and scale are drawn in statements of their own because C++ does not fix
                // the order in which arguments are evaluated. With one SpellRand left in the call,
                // the sequence of random numbers stays the same everywhere.
                const int speed = 100 + SpellRand(1600), scale = 160 + SpellRand(1200);
                SpawnMote(mx, my, speed, scale, 12 + SpellRand(12));
            }
        // Overlaps the shower above from age 16 to 35, then goes on alone and widens: the spread
        // is 240 pixels at age 16 and grows by 8 a frame. The range of the scale, 160 * age - 160,
        // is positive here because of the age test.
        if (age > 15)
            for (int i = 0; i < 4; ++i) {
                const int64_t spread = 800 * age + 11200;
                const int64_t mx = x + SpellRandSigned(spread), my = y + SpellRandSigned(spread);
                const int speed = 200 + SpellRand(100 * age + 400), scale = 320 + SpellRand(160 * age - 160);
                SpawnMote(mx, my, speed, scale, 24 + SpellRand(24));
            }
    }

    // A mote starts at alpha 0 and is dropped if the range is full. Its direction is -900 give or
    // take 100 tenths of a degree, which is within 10 degrees of straight up.
    void SpawnMote(int64_t x, int64_t y, int speed, int scale, int alphaStep) {
        SpellInt* r = s_.SpawnRecord(kMoteFirst, kMoteEnd);
        if (!r) return;
        using namespace mote;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kSpeed] = speed;
        r[kSpeedDivisor] = 110 + SpellRand(15);
        r[kDirection] = SpellRandSigned(100) - 900;
        r[kScale] = scale;
        r[kScaleDivisor] = 108 + SpellRand(12);
        r[kDirectionStep] = SpellRandSigned(24);
        r[kAlpha] = 0;
        r[kAlphaStep] = alphaStep;
    }

    void Mote(SpellInt* r) {
        using namespace mote;
        const int64_t x = PixelsOf(r[PARTICLE_X]), y = PixelsOf(r[PARTICLE_Y]);
        // Halved because two blurs are added at the same spot.
        BlendAdd(r[kAlpha] / 2);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kScale] / 900.0, 0, 3);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kScale] / 1100.0, 0, 1);
        ++r[PARTICLE_AGE];
        // Taken before kDirection turns, so the step follows the heading the mote had when drawn.
        const double heading = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        // The extra 3 shortens the tail of the shrinking: with a divisor of 110, a scale of 1000
        // becomes 909 and then 906.
        r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{3};
        r[kAlpha] += r[kAlphaStep];
        // Gives the record back once the mote is about a hundredth of the image size, too small to
        // matter.
        if (r[kScale] < 10 || r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    void SpawnColumn() {
        SpellInt* r = s_.SpawnRecord(kColumnFirst, kColumnEnd);
        if (!r) return;
        // Up to 240 pixels to either side of P and up to 600 above it. The sum is made in pixels
        // and then turned into 1/100 pixel.
        r[PARTICLE_X] = (px_ + SpellRandSigned(240)) * 100;
        r[PARTICLE_Y] = (py_ - SpellRand(600)) * 100;
        r[column::kLength] = 120 + SpellRand(240);
        r[column::kWidth] = 80 + SpellRand(80);
        r[column::kAlpha] = 100 + SpellRand(150);
    }

    void Column(SpellInt* r) {
        using namespace column;
        BlendAdd(r[kAlpha]);
        DrawRotatedXY(s_, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])),
                      r[kLength] / 1000.0, r[kWidth] / 1000.0, Degrees(-90), 1);
        ++r[PARTICLE_AGE];
        // Grows by a third each frame while the width falls by 4, so the shaft shoots up as it
        // thins.
        r[kLength] = ScaleDiv(r[kLength], 133, 100);
        r[kWidth] -= 4;
        // The starting width sets the lifetime: 80 goes below 0 on the 21st step, 160 on the 41st.
        if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
    }

    void SpawnBeam(int f) {
        const int64_t ff = f;
        // The spread widens with the frame, from 384 pixels at frame 20 to 896 at frame 36. It
        // would be negative before frame 8, so beams must not be spawned that early.
        const int64_t x = (960 + SpellRandSigned(32 * ff - 256)) * 100;
        // 10000 to 50000 at frame 20, that is 100 to 500 pixels a frame, and faster for later
        // beams. They start at 135000, below the bottom of the screen, with direction -9000,
        // straight up.
        const int speed = SaturateInt(6000 + 200 * ff + SpellRand(800 * ff + 24000));
        const int factor = 100 + SpellRand(4);
        const int stretch = 100 + SpellRand(300);
        s_.SpawnTrailParticle(kBeamFirst, kBeamEnd, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch, 255,
                              30, 10, 5);
    }

    // Draws the beam, leaves two sparks at that place, then moves it. The speed is used before it
    // is scaled, so a factor above 100 shows from the next frame on.
    void Beam(SpellInt* r) {
        const int64_t size = r[trail::kSize];
        BlendAdd(r[trail::kAlpha]);
        DrawRotatedXY(s_, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])),
                      StretchedScale(size, r[trail::kStretch], 200), static_cast<double>(size) / 200,
                      Hundredths(r[trail::kRotation]), r[trail::kImage].Get());
        // A spark takes a random share of the beam's speed and a direction within 8 degrees of it,
        // so sparks trail behind the beam. Their size follows the beam's thickness.
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = 100 + SpellRand(r[trail::kSpeed]),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SaturateInt(r[trail::kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(12 * size),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = r[trail::kChildImage].Get()});
        ++r[PARTICLE_AGE];
        const double heading = Hundredths(r[trail::kDirection]);
        r[PARTICLE_X] += PolarX(r[trail::kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[trail::kSpeed], heading);
        r[trail::kSpeed] = ScaleDiv(r[trail::kSpeed], r[trail::kSpeedFactor], 100);
        r[trail::kSize] = ScaleDiv(r[trail::kSize], r[trail::kSizeFactor], 100);
        // A beam lives for 32 frames at most.
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
    }

    void Finale(int f) {
        // Without a battle or a party the portrait is left out, and the hearts below still appear.
        if (f >= kImpactFrame && s_.battle && s_.battle->party) {
            // 248 at the impact, then 8 less each frame, while the portrait slides right by one
            // pixel a frame.
            BlendAdd(600 - 8 * int64_t{f});
            s_.battle->party->DrawPortrait(SaturateInt(int64_t{f} + 1152), 1920, 17, 2.0, 0);
            BlendNone();
        }
        // One heart a frame for eight frames, within 120 pixels of a fixed point and not around P.
        // Headings run from straight up to 30 degrees left of it, and the negative direction step
        // bends them further left.
        if (f >= kImpactFrame && f <= 51)
            SpawnGlow(s_, kHeartFirst, kGlowEnd,
                      {.x = 76800 + SpellRandSigned(12000),
                       .y = 43200 + SpellRandSigned(12000),
                       .speed = 1000 + SpellRand(9000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = -9000 - SpellRand(3000),
                       .directionStep = -100 - SpellRand(200),
                       .rotation = -8000 - SpellRand(3000),
                       .rotationStep = -100 - SpellRand(200),
                       .scale = 500 + SpellRand(4500),
                       .scaleDivisor = 110 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = 0,
                       .image = 41});
    }

    // A spark rising within 5 degrees of straight up, fading from `alpha` by 100 a frame; the position and speed are
    // drawn by the caller, in that order, before the rest.
    void Rise(int64_t x, int64_t y, int speed, int scaleBase, int scaleRange, int scaleDivisorBase, int alpha) {
        // At 100 a frame an alpha of 3000 lasts 30 frames and one of 2000 lasts 20. The fields are
        // evaluated in the order written, which keeps the random sequence fixed.
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x,
                   .y = y,
                   .speed = speed,
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = SpellRandSigned(500) - 9000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = scaleBase + SpellRand(scaleRange),
                   .scaleDivisor = scaleDivisorBase + SpellRand(10),
                   .alpha = alpha,
                   .alphaStep = -100,
                   .image = 10});
    }

    void RisingSpark(int f) {
        const int64_t ff = f;
        // Sparks spread out from P with time: 2.4 pixels to either side for each frame, 84 at
        // frame 35. The top speed grows along with it.
        const int64_t x = px_ * 100 + SpellRandSigned(240 * ff), y = py_ * 100 + SpellRandSigned(2100);
        Rise(x, y, SaturateInt(500 + SpellRand(500 * ff)), 100, 3300, 110, 3000);
    }

    void SparkFromBelow() {
        const int64_t x = int64_t{SpellRand(2112)} * 100;
        SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, x, 10, 3000, -100, kRisingSparkY, kRisingSparkRanges);
    }

    CSpell& s_;
    // Refers to an entry of kStyles, which lasts as long as the program.
    const Style& st_;
    int64_t px_ = 960, py_ = 648; // the summoning point P
    int64_t qx_ = 960, qy_ = 408; // where the orb starts
};

} // namespace summon16

int AnimateSummon(CSpell& spell, int frame, SummonSpell which) {
    // 80 is the length that Run() also gives to DrawScreenDim(); change both together.
    return RunAnimation<summon16::Summon>(spell, frame, summon16::kImpactFrame, 80, which);
}

} // namespace character16
