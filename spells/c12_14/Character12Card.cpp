// Spell 244's falling card: a card falls onto the target line spinning about its vertical axis; at frame 30 a
// ring and yin-yang burst opens, four yin-yang marks fly up and outward, a swarm of cards whirls out from the centre
// and light lines and sparks rise from the bottom edge.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace character12 {

namespace character12card {

// Draws one frame of the spell per call and keeps what moves in the spell's work area, so frames
// have to be played in order from 1. AnimateFallingCard loads on frame 1, then runs its steps in
// the order in which they overlap. The particle steps share a pattern: spawn records during a
// window of frames, then walk the live ones, draw them and advance them for the next frame. Marks
// and rising sparks feed one glow pool, updated after both. Particle positions are in hundredths
// of a pixel, hence the divisions by 100 at the draws.
constexpr int kMotes = 1, kMotesEnd = 200, kMarks = 200, kMarksEnd = 300, kCards = 300, kCardsEnd = 1000, kLines = 1000,
              kLinesEnd = 1200, kGlows = 6000, kGlowsEnd = 10000;
constexpr int kCardWidth = 99999, kCardPhase = 99998; // ints of the work area: the falling card's x scale and swing
// About minus a quarter turn. Images drawn with it stand upright, so their x scale sets the height
// on screen and their y scale the width.
constexpr double kUp = -1.5707961;
constexpr int kCentreX = 960;
// Mote.
constexpr int kMoteDirection = 3, kMoteSpeed = 4, kMoteScale = 5, kMoteScaleStep = 6, kMoteRotation = 7, kMoteAlpha = 8;
// Flying mark: centre in fields 1 and 2.
constexpr int kMarkRadius = 3, kMarkOrbit = 4, kMarkRotation = 5, kMarkScale = 6, kMarkAlpha = 7;
// Whirling card: centre in fields 1 and 2.
constexpr int kCardAngle = 3, kCardRadius = 4, kCardAngleStep = 5, kCardScale = 6, kCardRise = 7;
// Light line.
constexpr int kLineLength = 4, kLineWidth = 5, kLineAlpha = 6, kLineGrowth = 7;

// The falling card's height at frame t: it eases down 400 pixels onto the target line by t = 44.
int CardY(int base, int t) {
    // Starts 400 pixels above the base line and adds the eased share of 400, so t = 44 gives the
    // base line itself. The card, the motes and the starting point of the marks take their height
    // from here, which keeps them together.
    return base - 400 + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, t);
}

void LoadFiles(CSpell& s) {
    LoadImageFiles(s,
                   {{0, "Card02_PU"},
                    {1, "CLight01_PU"},
                    {2, "Blur01_PI"},
                    {3, "SRing02_PI"},
                    {4, "YinyangCircle01_PU"},
                    {5, "Line02_PU"},
                    {6, "Yinyang01_PU"},
                    {9, "Line02_PI"},
                    {10, "Blur01_PI"},
                    {11, "Spark01_PU"},
                    {12, "Spark02_WH"}},
                   kSpellImageStems);
    LoadSoundFiles(s,
                   {{1, "00026_1.ogg"},
                    {2, "00021_1.ogg"},
                    {3, "00012.ogg"},
                    {4, "00012.ogg"},
                    {11, "00025_2.ogg"},
                    {12, "debuff001.mp3"},
                    {13, "bash002.mp3"},
                    {14, "fire002.ogg"}},
                   kSpellSounds);
    // The width is in thousandths, so 1000 is full size. Both ints carry the spin from frame to
    // frame and need their start values before the first DrawFallingCard, which is why they are
    // set along with the loading.
    s.particles[kCardWidth] = 1000;
    s.particles[kCardPhase] = 0;
}

// The tests are for exact frames, so a sound starts once as long as its frame is animated once.
void PlaySounds(CSpell& s, int f) {
    if (f == 1) s.PlaySound(2);
    if (f == 30)
        for (int slot : {1, 3, 4, 12, 14})
            s.PlaySound(slot);
    if (f == 36) {
        s.PlaySound(11);
        s.PlaySound(13);
    }
}

// The frame is widened: the burst keeps drawing (faded out) for as long as the action stays on screen.
void DrawPillarAndBurst(CSpell& s, CGameSystem& sys, int64_t f, int b) {
    // Before the impact there is just the pillar with a small blur at its foot. The pillar's level
    // passes 255 at frame 22 (12 * 22 = 264), well ahead of the burst.
    if (f <= 29) {
        sys.BeginScreenBlend();
        SpellBlend(plat::kBlendAlpha, 12 * f);
        RotXY(sys, kCentreX, b, 2.0, 2.0, kUp, s.Image(5));
        sys.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, 10 * f);
        RotXY(sys, kCentreX, b + 60, 1.0, 1.0 / 3, 0, s.Image(2));
        return;
    }
    const double t = f - 30;
    sys.BeginScreenBlend();
    // The levels from here on are falling lines that cross zero at chosen frames: 600 - 10 * f is
    // 300 at frame 30 and 0 at frame 60, 540 - 10 * f ends at 54 and 1200 - 30 * f already at 40.
    SpellBlend(plat::kBlendAdd, 600 - 10 * f);
    // A height of one third of the width makes the ring look as if it lies on the ground. The
    // other ground images keep the same ratio and must change with it.
    RotXY(sys, kCentreX, b + 96, 12 + 0.2 * t, (12 + 0.2 * t) / 3, 0, s.Image(3));
    sys.EndScreenBlend();
    sys.BeginScreenBlend();
    // The cap holds this disc at 200 up to frame 60; then it falls by 5 a frame to 0 at frame 100,
    // so it outlasts the rest of the burst.
    SpellBlend(plat::kBlendAlpha, std::min<int64_t>(200, 500 - 5 * f));
    sys.DrawTransformedImage(kCentreX, b + 96, 3 + 0.015 * t, (3 + 0.015 * t) / 3, Degrees(-8 * f), s.Image(4));
    sys.EndScreenBlend();
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAlpha, 540 - 10 * f);
    RotXY(sys, kCentreX, b + 72, 2.0, 2.0 / 3, 0, s.Image(4));
    sys.EndScreenBlend();
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAlpha, 600 - 10 * f);
    RotXY(sys, kCentreX, b, 2.0, 2.0, kUp, s.Image(5));
    sys.EndScreenBlend();
    SpellBlend(plat::kBlendAdd, 600 - 10 * f);
    RotXY(sys, kCentreX, b + 60, 3.0, 1.0, 0, s.Image(2));
    SpellBlend(plat::kBlendAdd, 1200 - 30 * f);
    Rot(sys, kCentreX, b, 1.2, Degrees(8 * f), s.Image(6));
    SpellBlend(plat::kBlendAdd, 600 - 10 * f);
    RotXY(sys, kCentreX, b + 60, 3.5 + 0.02 * t, (3.5 + 0.02 * t) / 3, 0, s.Image(3));
    SpellBlend(plat::kBlendNone, 255);
}

void DrawFallingCard(CSpell& s, CGameSystem& sys, int f, int b) {
    if (f > 99) return;
    const int y = CardY(b, f);
    // Rises to 435 at frame 29, restarts at 300 on frame 30 and reaches 0 at frame 60.
    const int glow = f < 30 ? 15 * f : 600 - 10 * f;
    SpellInt& width = s.particles[kCardWidth];
    const double scaleX = static_cast<double>(width) / 1000;
    SpellBlend(plat::kBlendAdd, glow);
    RotXY(sys, kCentreX, y, 1.0, 1.0, 0, s.Image(2));
    if (f >= 30) {
        // From the impact on the card is drawn twice: first as a solid image, at exactly 255 on
        // frame 30 (495 - 240) and below zero from frame 62, then additively on top at the glow
        // level. Earlier frames have just the additive pass.
        SpellBlend(plat::kBlendAlpha, 495 - 8 * f);
        sys.DrawTransformedImage(kCentreX, y, scaleX, 1.0, 0, s.Image(0));
        SpellBlend(plat::kBlendAdd, glow);
    }
    sys.DrawTransformedImage(kCentreX, y, scaleX, 1.0, 0, s.Image(0));
    // Runs after the draw, so the new width shows on the next frame. The last argument falls from
    // 1551 at frame 1 to 130 at frame 30 and stays at 30 from frame 40, so the spin calms down as
    // the card lands.
    SwingCardWidth(width, s.particles[kCardPhase], f < 40 ? (40 - f) * (40 - f) + 30 : 30);
}

void UpdateMotes(CSpell& s, CGameSystem& sys, int f, int b) {
    if (f <= 39) {
        if (SpellInt* r = s.SpawnRecord(kMotes, kMotesEnd)) {
            // Spawns within about 50 pixels of the card's centre, at the height the card has on
            // this very frame.
            r[PARTICLE_X] = (int64_t{1010} - SpellRand(100)) * 100;
            r[PARTICLE_Y] = (int64_t{CardY(b, f)} + 50 - SpellRand(100)) * 100;
            r[kMoteDirection] = SpellRand(359);
            r[kMoteSpeed] = SpellRand(800);
            r[kMoteScale] = SpellRand(100) + 33;
            r[kMoteScaleStep] = -5;
            r[kMoteRotation] = SpellRand(359);
            r[kMoteAlpha] = 255;
        }
    }
    s.ForEachLive(kMotes, kMotesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kMoteAlpha]);
        Rot(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kMoteScale]) / 100,
            Degrees(r[kMoteRotation]), s.Image(1));
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kMoteSpeed], Degrees(r[kMoteDirection]));
        r[PARTICLE_Y] += PolarY(r[kMoteSpeed], Degrees(r[kMoteDirection]));
        // Divides the speed by 1.2 per frame, so a mote shoots off and soon hangs still.
        r[kMoteSpeed] = ScaleDiv(r[kMoteSpeed], 100, 120);
        r[kMoteScale] += r[kMoteScaleStep];
        // Age 0 retires the record. The alpha never changes, so shrinking is what ends a mote: a
        // start scale of 33 drops below zero on the 7th step, one of 133 on the 27th.
        if (r[kMoteScale] < 0) r[PARTICLE_AGE] = 0;
    });
}

void UpdateMarks(CSpell& s, CGameSystem& sys, int f, int b) {
    if (f == 30)
        for (int i = 0; i < 4; ++i) {
            SpellInt* r = s.SpawnRecord(kMarks, kMarksEnd);
            if (!r) break;
            r[PARTICLE_X] = int64_t{kCentreX} * 100;
            r[PARTICLE_Y] = int64_t{CardY(b, 30)} * 100;
            r[kMarkRadius] = 30000;
            // Tenths of a degree: -75, 15, 105 and 195 degrees, so the four marks stay a quarter
            // turn apart. They share one centre and differ in orbit and in their random rotation.
            r[kMarkOrbit] = 900 * i - 750;
            r[kMarkRotation] = SpellRand(3599);
            r[kMarkScale] = 500;
            // Far above 255 on purpose of timing: at 20 less per frame the mark is still at 260
            // after 47 steps and reaches 0 after 60.
            r[kMarkAlpha] = 1200;
        }
    s.ForEachLive(kMarks, kMarksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double orbit = Tenths(r[kMarkOrbit]);
        // Position before this frame's step. The draws and the glows spawned below both use it, so
        // the glows appear where the mark was drawn.
        const int64_t x = OrbitX(r[PARTICLE_X], r[kMarkRadius], orbit);
        const int64_t y = OrbitY(r[PARTICLE_Y], r[kMarkRadius], orbit, 3);
        const int64_t age = r[PARTICLE_AGE];
        SpellBlend(plat::kBlendAdd, r[kMarkAlpha]);
        Rot(sys, x / 100, y / 100, static_cast<double>(r[kMarkScale]) / 1000, Tenths(r[kMarkRotation]), s.Image(6));
        SpellBlend(plat::kBlendAdd, 300 - 20 * age);
        Rot(sys, x / 100, y / 100, 2.5 + 0.1 * static_cast<double>(age), 0, s.Image(3));
        SpellBlend(plat::kBlendAdd, 500 - 50 * age);
        RotXY(sys, x / 100, y / 100, 3.0, 1.0, kUp, s.Image(5));
        RotXY(sys, x / 100, y / 100, 3.0, 1.0, kUp, s.Image(5));

        // The draws above use the old age and the steps below the new one. Both turns speed up
        // with age: at a new age of 4 the rotation changes by 8 + 12 = 20 tenths, at 16 by 64 + 12
        // = 76.
        r[PARTICLE_AGE] += 1;
        const double newAge = static_cast<double>(r[PARTICLE_AGE]);
        r[PARTICLE_Y] -= 200;
        r[kMarkRadius] = ScaleDiv(r[kMarkRadius], 102, 100);
        r[kMarkOrbit] -= TruncSaturate(std::pow(newAge, 1.08));
        r[kMarkRotation] -= int64_t{TruncSaturate(std::pow(newAge, 1.5))} + 12;
        r[kMarkScale] = ScaleDiv(r[kMarkScale], 102, 100);
        r[kMarkAlpha] -= 20;
        // An equality test, so each mark throws its 25 column glows a single time; the halo glows
        // below are added on every update.
        if (r[PARTICLE_AGE] == 2)
            for (int i = 0; i < 25; ++i)
                glowlooks::SpawnColumnGlow(s, kGlows, kGlowsEnd, x, y, 10);
        for (int i = 0; i < 3; ++i)
            glowlooks::SpawnHaloGlow(s, kGlows, kGlowsEnd, x, y, r[kMarkScale] * 10, r[kMarkAlpha].Get(), 10);
    });
}

void UpdateCards(CSpell& s, CGameSystem& sys, int f, int b) {
    if (f >= 30 && f <= 79)
        for (int i = 0; i < 10; ++i) {
            SpellInt* r = s.SpawnRecord(kCards, kCardsEnd);
            if (!r) break;
            r[PARTICLE_X] = int64_t{s.ScreenCenterX()} * 100;
            r[PARTICLE_Y] = int64_t{b} * 100;
            r[kCardAngle] = SpellRand(3599);
            // The window of start radii moves outward by 10 pixels a frame: it begins at 30 pixels
            // on frame 30 and at 520 on frame 79, so the swarm opens from the middle.
            r[kCardRadius] = SpellRand(36000) + 1000 * f - 27000;
            r[kCardAngleStep] = -10 - SpellRand(33);
            r[kCardScale] = SpellRand(4000) + 400;
            r[kCardRise] = -120 - SpellRand(240);
        }
    s.ForEachLive(kCards, kCardsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kCardAngle]), radius = static_cast<double>(r[kCardRadius]);
        const int64_t x = int64_t{TruncSaturate(std::cos(a) * radius)} + r[PARTICLE_X];
        const int64_t y = int64_t{TruncSaturate(std::sin(a) * radius / 3)} + r[PARTICLE_Y];
        const int64_t age = r[PARTICLE_AGE];
        // Fades in over the first ages, 165 at age 11, then stays at 170. The card is drawn twice
        // at this level, which adds up to a brighter image.
        SpellBlend(plat::kBlendAdd, age * 15 < 170 ? age * 15 : 170);
        const double scale = static_cast<double>(r[kCardScale]) / 1000, turn = Degrees(8 * age);
        Rot(sys, x / 100, y / 100, scale, turn, s.Image(0));
        Rot(sys, x / 100, y / 100, scale, turn, s.Image(0));
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kCardRise];
        r[kCardAngle] += r[kCardAngleStep];
        r[kCardRadius] = ScaleDiv(r[kCardRadius], 102, 100);
        // The scale loses about a tenth plus 5 per frame, so a small card lasts roughly 20 frames
        // and the largest about 45.
        r[kCardScale] = int64_t{ScaleDiv(r[kCardScale], 100, 110)} - 5;
        if (r[kCardScale] < 10) r[PARTICLE_AGE] = 0;
    });
}

void UpdateLines(CSpell& s, CGameSystem& sys, int f) {
    // Two lines on each even frame from 30 to 58, 30 in all if the pool has room.
    if (f >= 30 && f <= 59 && f % 2 == 0)
        for (int i = 0; i < 2; ++i) {
            SpellInt* r = s.SpawnRecord(kLines, kLinesEnd);
            if (!r) break;
            r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
            r[PARTICLE_Y] = 118800;
            r[kLineLength] = SpellRand(360) + 120;
            r[kLineWidth] = SpellRand(240) + 120;
            r[kLineAlpha] = SpellRand(100) + 100;
            r[kLineGrowth] = SpellRand(15) + 115;
        }
    s.ForEachLive(kLines, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kLineAlpha]);
        RotXY(sys, r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kLineLength]) / 1000,
              static_cast<double>(r[kLineWidth]) / 1000, kUp, s.Image(9));
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[kLineLength] = ScaleDiv(r[kLineLength], r[kLineGrowth], 100);
        // The extra 4 lets the width cross zero, which is the test that retires the line; division
        // alone would stop at zero. A width of 120 becomes 114 - 4 = 110.
        r[kLineWidth] = int64_t{ScaleDiv(r[kLineWidth], 100, 105)} - 4;
        if (r[kLineWidth] < 0) r[PARTICLE_AGE] = 0;
        r[kLineAlpha] -= 5;
    });
}

} // namespace character12card

void AnimateFallingCard(CSpell& s, int f) {
    using namespace character12card;
    CGameSystem& sys = *s.system;
    const int b = s.TargetBaseY();
    s.DrawScreenDim(f, s.endFrame, 210);
    // Has to come before the drawing steps, which need the images and the card's start width.
    if (f == 1) LoadFiles(s);
    PlaySounds(s, f);
    DrawPillarAndBurst(s, sys, f, b);
    DrawFallingCard(s, sys, f, b);
    UpdateMotes(s, sys, f, b);
    UpdateMarks(s, sys, f, b);
    UpdateCards(s, sys, f, b);
    UpdateLines(s, sys, f);
    // Integer division makes the sparks build up: none until frame 32, one a frame from 33, ten a
    // frame by 78.
    if (f >= 28 && f <= 79)
        for (int i = 0; i < (f - 28) / 5; ++i)
            SpawnRisingSpark(s, kGlows, kGlowsEnd, 10);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 20);
    // A short white flash, 36 at frame 30 down to 6 at frame 35.
    if (f >= 30 && f <= 35) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 216 - 6 * f);
    // The shake grows in steps of three frames from 0 to 16, and no request is made after frame
    // 79.
    if (f >= 30 && f <= 79) sys.shakeRequest = (f - 30) / 3;
    s.HitStop(f, 33, 38, 35);
}

} // namespace character12
