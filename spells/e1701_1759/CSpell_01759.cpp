// Enemy skill 1759: a curse from above. An orange card sinks onto the target's base line spinning like a tossed
// coin; then a red yin-yang circle opens under it, violet streaks and mantra glyphs rise across the screen, and the
// screen flashes and shakes harder and harder. May lower attack and magic by the queued parameter.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "spells/effects/rising/Mantras.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>

namespace spell01759 {

// The scene has two phases split at kCircleFrame: Opening draws before it and Circle from it on,
// while Card runs across both. Animate calls the layers from back to front, then moves the glows,
// which the mantras and the rising sparks both put into one range, and lays the flash on top.
// Sparks, streaks, mantras and glows keep their state in separate record ranges, and the card
// keeps its own in two single ints set at frame 1. All timing derives from the frame number.
constexpr SpellFile kImages[] = {{0, "Card02_OR.png"},    {1, "CLight01_RE.png"},        {2, "Blur01_OR.png"},
                                 {3, "SRing02_OR.png"},   {4, "YinyangCircle01_RE.png"}, {5, "Line02_RE.png"},
                                 {6, "Yinyang01_RE.png"}, {7, "Fragment01_RE.png"},      {8, "Ball01_OR.png"},
                                 {9, "Line02_PU.png"},    {10, "Blur01_PU.png"},         {11, "Spark01_PU.png"},
                                 {12, "Spark02_WH.png"},  {13, "Mantra01_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "00027.ogg"}, {1, "00026_1.ogg"}, {2, "curse001.mp3"},
                                 {3, "00012.ogg"}, {4, "fire003.mp3"}, {5, "fire001_1.ogg"}};
constexpr int kCircleFrame = 30;
// Minus a quarter turn in radians, which stands a horizontal line picture upright.
constexpr double kUpright = -1.5707961;

// Records of 20 ints: sparks 1-199 (angles in degrees), rising streaks 200-399, mantras 400-499 (hundredths of a
// degree); glows 6000-9999. The card's width and spin phase live in two ints past every range.
constexpr int kSparkFirst = 1, kSparkEnd = 200;
constexpr int kStreakFirst = 200, kStreakEnd = 400;
constexpr int kMantraFirst = 400, kMantraEnd = 500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// At 20 ints a record both indexes fall in record 4999, in the gap between the mantras' end at 500
// and the glows' start at 6000. A range moved over that record would overwrite the card's state.
constexpr int kCardWidth = 99999, kCardPhase = 99998;
namespace spark {
constexpr int kDirection = 3, kSpeed = 4, kScale = 5, kScaleStep = 6, kAngle = 7, kAlpha = 8;
}
namespace streak {
constexpr int kLength = 4, kWidth = 5, kAlpha = 6, kGrowth = 7;
}
// Shares the glow range with the rising sparks, so the single UpdateGlowParticles call in Animate
// moves both.
constexpr mantras::Mantras kMantras{.first = kMantraFirst,
                                    .end = kMantraEnd,
                                    .image = 13,
                                    .glowFirst = kGlowFirst,
                                    .glowEnd = kGlowEnd,
                                    .glowImage = 10,
                                    .sparksWhenFreed = true};

using queuedskills::Real;

class CSpell_01759 final : public queuedskills::QueuedSkill {
public:
    CSpell_01759(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        // Widened before negating, because the lowest int has no positive counterpart in int; the
        // result is then narrowed again. A parameter of 500 gives -500.
        const int lowering = SaturateInt(-int64_t{param});
        AddEffect(40, lowering, 0, 72);
        AddEffect(42, lowering, 0, 72);
    }

    int Animate(int f) override {
        endFrame = 84;
        hitFrame = 32;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 84, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            // Width is in thousandths, so 1000 is the card's full width. Both values must be set
            // before Card first runs later in this frame, as it reads them and then advances them.
            particles[kCardWidth] = 1000;
            particles[kCardPhase] = 0;
        }
        if (f == 1) PlaySound(2);
        if (f == kCircleFrame)
            for (int slot : {0, 1, 3, 4, 5})
                PlaySound(slot);
        if (f < kCircleFrame) Opening(f);
        if (f >= kCircleFrame) Circle(f);
        if (f >= 1 && f < 100) Card(f);
        Sparks(f);
        Streaks(f);
        Mantras(f);
        if (f >= 28 && f < 70)
            for (int i = 0; i < (f - 28) / 5; ++i)
                SpawnRisingSpark(*this, kGlowFirst, kGlowEnd, 10);
        UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        if (f >= kCircleFrame && f < 36) queuedskills::WhiteFlash(*this, 36 - 6 * (f - kCircleFrame));
        // The shake grows by one every three frames, from 0 at frame 30 to 13 at 69; the next line
        // lets it fall from 10 to 1 over frames 70-79.
        if (f >= kCircleFrame && f < 70) system->shakeRequest = (f - kCircleFrame) / 3;
        if (f >= 70 && f < 80) system->shakeRequest = 80 - f;
        HitStop(f, 33, 38, 35);
        return FrameResult(f);
    }

private:
    int Base() const { return TargetBaseY(); }

    // Leaves additive blending on. Card, which follows on frames 1-29, sets its own modes and
    // resets them at the end.
    void Opening(int f) {
        system->BeginScreenBlend();
        BlendAlpha(12 * f);
        DrawRotatedXY(*this, 960, Base(), 2, 2, kUpright, 5);
        system->EndScreenBlend();
        // The glow under the line lies on the brightened screen, outside the blend.
        BlendAdd(10 * f);
        DrawRotatedXY(*this, 960, Base() + 60, 1, 1.0 / 3.0, 0, 2);
    }
    // g counts frames since the circle opened, and most layers fade by it. Heights of a third of
    // the width flatten the rings and the disc so that they seem to lie on the ground.
    void Circle(int f) {
        const int64_t g = int64_t{f} - kCircleFrame;
        const double gd = Real(g), turn = Degrees(Real(f) * 8);
        const int y = Base();
        system->BeginScreenBlend();
        BlendAdd(300 - 10 * g);
        double s = 12 + 0.2 * gd;
        DrawRotatedXY(*this, 960, y + 96, s, s / 3, 0, 3);
        system->EndScreenBlend();
        system->BeginScreenBlend();
        // The disc holds 200 while 360 - 6g is above that, up to g = 26, then fades; at the end
        // frame, g = 54, it still has 36.
        BlendAlpha(std::min<int64_t>(200, 360 - 6 * g));
        s = 3 + 0.015 * gd;
        // Turned before it is flattened: a disc turning on the base line.
        system->DrawTransformedImage(960, y + 96, s, s / 3, turn, Image(4));
        system->EndScreenBlend();
        system->BeginScreenBlend();
        BlendAlpha(240 - 10 * g);
        DrawRotatedXY(*this, 960, y + 72, 2, 2.0 / 3.0, 0, 4);
        system->EndScreenBlend();
        system->BeginScreenBlend();
        BlendAlpha(300 - 10 * g);
        DrawRotatedXY(*this, 960, y, 2, 2, kUpright, 5);
        system->EndScreenBlend();
        BlendAdd(300 - 10 * g);
        DrawRotatedXY(*this, 960, y + 60, 3, 1, 0, 2);
        // Fades three times as fast as the ring around it and reaches zero at frame 40.
        BlendAdd(300 - 30 * g);
        system->DrawRotatedImage(960, y, 1.2, turn, Image(6), 1, 0, 1);
        BlendAdd(300 - 10 * g);
        s = 3.5 + 0.02 * gd;
        DrawRotatedXY(*this, 960, y + 60, s, s / 3, 0, 3);
        BlendNone();
    }
    // Shared by Card and Sparks, so that the sparks keep to the card's height as it sinks.
    static int Sink(int f) { return CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, f); }
    void Card(int f) {
        const int y = Base() - 400 + Sink(f);
        // Rises by 15 a frame to 435 at frame 29, then restarts at 300 and reaches zero at frame
        // 60.
        const int64_t a = f < kCircleFrame ? int64_t{15} * f : 300 - int64_t{10} * (f - kCircleFrame);
        const double width = Real(particles[kCardWidth]) / 1000.0;
        BlendAdd(a);
        DrawRotatedXY(*this, 960, y, 1, 1, 0, 2);
        if (f >= kCircleFrame) {
            // Starts at 495 - 240 = 255 on frame 30 and is down to 7 at frame 61. This solid copy
            // goes beneath the additive one.
            BlendAlpha(495 - 8 * f);
            system->DrawTransformedImage(960, y, width, 1, 0, Image(0));
        }
        BlendAdd(a);
        system->DrawTransformedImage(960, y, width, 1, 0, Image(0));
        BlendNone();
        // Fast at first, then slowly.
        const int step = f < 40 ? (40 - f) * (40 - f) + 30 : 30;
        SwingCardWidth(particles[kCardWidth], particles[kCardPhase], step);
    }
    void Sparks(int f) {
        using namespace spark;
        if (f >= 0 && f < 40)
            if (SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd)) {
                // Together with the next line this scatters the spark up to 50 pixels around the
                // card's centre, which is at x 960 and 400 above the base line before Sink is
                // added.
                r[PARTICLE_X] = int64_t{1010 - SpellRand(100)} * 100;
                r[PARTICLE_Y] = (int64_t{Sink(f)} + Base() - 350 - SpellRand(100)) * 100;
                r[kDirection] = SpellRand(359);
                r[kSpeed] = SpellRand(800);
                r[kScale] = 33 + SpellRand(100);
                r[kScaleStep] = -5;
                r[kAngle] = SpellRand(359);
                r[kAlpha] = 255;
            }
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Real(r[kScale]) / 100.0,
                                     Degrees(Real(r[kAngle])), Image(1), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double direction = Degrees(Real(r[kDirection]));
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 120);
            r[kScale] += r[kScaleStep];
            // Age 0 gives the record back. Scale loses 5 a frame, so a spark of 33 ends after 7
            // updates and one of 133 after 27.
            if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }
    // Upright lines rising from below the bottom edge, reaching further up every frame.
    void Streaks(int f) {
        using namespace streak;
        // Even frames from 30 to 58, two streaks each: 30 in all, within the 200 records.
        if (f >= 30 && f < 60 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                if (SpellInt* r = SpawnRecord(kStreakFirst, kStreakEnd)) {
                    r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
                    r[PARTICLE_Y] = 118800;
                    r[kLength] = 120 + SpellRand(360);
                    r[kWidth] = 120 + SpellRand(240);
                    r[kAlpha] = 100 + SpellRand(100);
                    r[kGrowth] = 115 + SpellRand(15);
                }
        ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(*this, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Real(r[kLength]) / 1000.0,
                          Real(r[kWidth]) / 1000.0, kUpright, 9);
            BlendNone();
            ++r[PARTICLE_AGE];
            r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
            // The extra 4 is what takes the width below zero. Division alone would only shrink it
            // toward zero, and the test below would never free the record. A width of 120 becomes
            // 114 - 4 = 110.
            r[kWidth] = int64_t{ScaleDiv(r[kWidth], 100, 105)} - 4;
            if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 5;
        });
    }
    void Mantras(int f) {
        // Spawns on frames 30, 35, 40, 45 and 50; the update below runs on all frames so that
        // earlier mantras keep moving.
        if (f >= 30 && f <= 50 && f % 5 == 0) mantras::SpawnMantra(*this, kMantras, 960, TargetCenterY(), false);
        mantras::UpdateMantras(*this, kMantras);
    }
};

} // namespace spell01759

std::unique_ptr<CSpell> MakeSpell_01759(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01759::CSpell_01759>(spellId, param, battle);
}
