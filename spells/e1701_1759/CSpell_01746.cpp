// Enemy skill 1746: a blazing seal above the screen centre. An orange circle turns and grows, red circles open out of
// it, glows and a large ring swell, dark and bright lines burst out of a ring around it, yellow sparks fly out and
// speed up and mist streaks shoot out; the screen flashes and shakes.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsMist.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01746 {

// Plays a layered light effect around a fixed screen point. Animate works out the strength, scale
// and angle of the circles, glows and ring straight from the frame number, while lines, sparks and
// mist live in particle records that carry their state from one frame to the next. A frame first
// spawns into a record range and then walks that range with a pass that draws a record before
// moving it on, so a new record shows in the frame of its birth with its starting values. An age
// of zero marks a record as free. Frame 1 has to run first, because it loads the sounds and
// images.
constexpr SpellFile kImages[] = {{0, "CLine01_OR.png"},    {1, "Blur01_RE.png"},         {2, "Spark01_YE.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_RE.png"},        {5, "Blur01_OR.png"},
                                 {6, "SRing02Big_OR.png"}, {10, "MagicCircle02_OR.png"}, {11, "MagicCircle03_OR.png"},
                                 {12, "CLine01_OR.png"},   {13, "Fog01C_OR.png"}};
constexpr SpellFile kSounds[] = {{0, "01746.ogg"}};
constexpr int kSealX = 960, kSealY = 432;

// Records of 20 ints: light lines 1-999, sparks 1000-1499, shadow lines 1500-1999, mist streaks 2000-2299. Lines are
// drawn at the seal + radius along their angle (tenths of a degree); sparks turn in tenths too and are never freed.
constexpr int kLightFirst = 1, kLightEnd = 1000, kSparkFirst = 1000, kSparkEnd = 1500;
constexpr int kShadowFirst = 1500, kShadowEnd = 2000, kMistFirst = 2000, kMistEnd = 2300;
namespace line {
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kPercent = 7, kImage = 8;
}
namespace spark {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kRotation = 6, kScale = 7, kSpin = 8, kScalePercent = 9;
constexpr int kTurn = 10, kAlpha = 11, kPhase = 12;
} // namespace spark

class CSpell_01746 final : public queuedskills::QueuedSkill {
public:
    CSpell_01746(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {}

    // The end and hit frames are set before the system check, so they hold even when there is
    // nothing to draw with.
    int Animate(int f) override {
        endFrame = 60;
        hitFrame = 24;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 60, 220);
        // Loading has to come before the circle below, which already draws image 10 in this same
        // frame.
        if (f == 1) queuedskills::LoadSoundsThenImages(*this, kSounds, kImages);
        if (f >= 1) {
            BlendAdd(300 - int64_t{6} * f);
            // The two branches meet at frame 10: the tween aims at 0.66 over 10 frames, and from
            // there the circle grows by 0.02 a frame, so frame 30 gives 0.66 + 0.02 * 20 = 1.06.
            const double scale =
                f < 10 ? CGameSystem::TweenReal(0.66, 10, TWEEN_EASE_OUT, 3.0, f) : 0.66 + 0.02 * (f - 10);
            RI(scale, Degrees(int64_t{f} * 8), 10);
            BlendNone();
        }
        if (f >= 10) {
            BlendAdd(480 - int64_t{12} * f);
            // The three circles start together at scale 0.1 and part because their rates differ:
            // at frame 20 they stand at 0.6, 0.76 and 0.9.
            for (double k : {0.05, 0.066, 0.08})
                RI(0.1 + k * (f - 10), Degrees(int64_t{f} * 12), 11);
            BlendNone();
            // The strength climbs by 20 a frame to 280 at frame 24, is 350 at frame 25 and then
            // falls by 10 a frame to reach 0 at the end frame. The repeated draw adds the glow's
            // light twice.
            BlendAdd(f < 25 ? int64_t{20} * (f - 10) : 600 - int64_t{10} * f);
            RI(1, 0, 5);
            RI(1, 0, 5);
            BlendNone();
        }
        if (f >= 8) {
            BlendAdd(f < 25 ? int64_t{80} * (f - 8) : 600 - int64_t{10} * f);
            const double ring = CGameSystem::TweenReal(40.0, 20, TWEEN_EASE_IN, 6.6, f - 8);
            RI(ring, 0, 6);
            RI(ring, 0, 6);
            BlendNone();
        }
        if (f >= 12 && f < 30)
            for (int i = 0; i < 8; ++i)
                SpawnLine(kShadowFirst, kShadowEnd, 50, 350, 110, 4);
        Lines(kShadowFirst, kShadowEnd, true);
        if (f >= 14 && f < 38)
            for (int i = 0; i < 18; ++i)
                SpawnLine(kLightFirst, kLightEnd, i < 16 ? 50 : 800, i < 16 ? 350 : 400, 118, 0);
        Lines(kLightFirst, kLightEnd, false);
        // The counts just fit the spark range: 11 frames of 40 small and 14 frames of 4 large
        // sparks ask for 440 + 56 = 496 of its 500 records. With higher counts or longer spans
        // SpawnRecord could come back empty and late sparks would be missing.
        if (f >= 10 && f <= 20)
            for (int i = 0; i < 40; ++i)
                SpawnSpark(false);
        if (f >= 10 && f <= 23)
            for (int i = 0; i < 4; ++i)
                SpawnSpark(true);
        Sparks();
        if (f >= 1 && f < 40)
            unqueuedmist::SpawnMistStreaks(*this, kMistFirst, kMistEnd, int64_t{kSealX} * 100, int64_t{kSealY} * 100, f,
                                           12);
        unqueuedmist::UpdateMistStreaks(*this, kMistFirst, kMistEnd);
        if (f >= 20 && f < 26) queuedskills::WhiteFlash(*this, 260 - 10 * f);
        // The shake rises by 2 a frame from 0 to 20 at frame 20, then loses 1 every second frame
        // and stops from 5 after frame 51. Writing 0 on the other frames is what ends it.
        system->shakeRequest = f >= 10 && f < 20 ? 2 * f - 20 : f >= 20 && f < 52 ? 20 - (f - 20) / 2 : 0;
        return FrameResult(f);
    }

private:
    void RI(double scale, double angle, int image) { DrawRotated(*this, kSealX, kSealY, scale, angle, image); }

    // A line on a ring 360-400 pixels around the seal.
    void SpawnLine(int first, int end, int width, int widthRand, int percentBase, int image) {
        using namespace line;
        SpellInt* r = SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = int64_t{kSealX} * 100;
        r[PARTICLE_Y] = int64_t{kSealY} * 100;
        r[kRadius] = (360 + SpellRand(40)) * 100;
        r[kLength] = 300 + SpellRand(3300);
        r[kWidth] = width + SpellRand(widthRand);
        r[kAngle] = SpellRand(3599);
        r[kPercent] = percentBase + SpellRand(20);
        r[kImage] = image;
    }
    // The record keeps the seal's centre, and the drawn position is worked out from radius and
    // angle, so growing the radius alone sends a line straight outwards.
    void Lines(int first, int end, bool shadow) {
        using namespace line;
        ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Tenths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)});
            const int y = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)});
            const double length = static_cast<double>(r[kLength]) / 1000.0;
            if (shadow) {
                SpellBlend(plat::kBlendAlpha, 50);
                plat::SetDrawBright(200, 100, 100);
                // The stored width means a scale 100 times larger here than for a light line: 400
                // gives 20.0 for a shadow but 0.2 for a light.
                system->DrawRotatedImageXY(x, y, length, static_cast<double>(r[kWidth]) / 20.0, angle, Image(r[kImage]),
                                           1);
                // The tint stays in force for later draws, so it goes back to full brightness
                // here.
                plat::SetDrawBright(255, 255, 255);
            } else {
                BlendAdd(200);
                system->DrawRotatedImageXY(x, y, length, static_cast<double>(r[kWidth]) / 2000.0, angle,
                                           Image(r[kImage]), 1);
            }
            BlendNone();
            // Setting the age to 0 frees the record. The scaling below still runs on it once,
            // which does not matter as SpawnLine rewrites these fields.
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            for (int field : {kRadius, kLength, kWidth})
                r[field] = ScaleDiv(r[field], r[kPercent], 100);
        });
    }
    void SpawnSpark(bool large) {
        using namespace spark;
        SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        // The numbers in the order of the record's fields.
        r[PARTICLE_X] = int64_t{kSealX} * 100;
        r[PARTICLE_Y] = int64_t{kSealY} * 100;
        r[kSpeed] = large ? 100 + SpellRand(50) : 40 + SpellRand(160);
        r[kSpeedPercent] = large ? 120 + SpellRand(10) : 110 + SpellRand(30);
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        r[kScale] = large ? 100 + SpellRand(100) : 10 + SpellRand(200);
        r[kSpin] = 40 + SpellRand(120);
        // Small sparks that speed up faster grow more slowly: a speed percent of 110 gives 105 - 1
        // = 104 or 105, while 140 gives 105 - 5 = 100 or 101.
        r[kScalePercent] = large ? 110 + SpellRand(5) : 105 - (r[kSpeedPercent] - 100) / 7 + SpellRand(1);
        r[kTurn] = SpellRand(100);
        r[kAlpha] = -160;
        r[kPhase] = 0;
        // The fastest small sparks would barely grow: half of them are dropped.
        if (!large && r[kScalePercent] <= 103 && SpellRand(1) == 0) r[PARTICLE_AGE] = 0;
    }
    void Sparks() {
        using namespace spark;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
            BlendAdd(r[kAlpha]);
            system->DrawRotatedImage(x, y, scale / 1500.0, 0, Image(1), 1, 0, 1);
            system->DrawRotatedImage(x, y, scale / 1000.0, 0, Image(2), 1, 0, 1);
            system->DrawRotatedImage(x, y, scale / 1000.0, rotation, Image(3), 1, 0, 1);
            system->DrawRotatedImage(x, y, scale / 1000.0, rotation, Image(3), 1, 0, 1);
            BlendNone();
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
            r[kDirection] += r[kTurn];
            r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100);
            r[kRotation] += r[kSpin];
            // The turn fades by 1 a frame, so the path curls at first and then straightens: a turn
            // of 20 bends it by 20 + 19 + ... + 1 = 210 tenths, or 21 degrees.
            if (r[kTurn] > 0) --r[kTurn];
            if (r[kTurn] < 0) ++r[kTurn];
            // From -160 the strength needs five steps of 32 to reach 0, which delays the spark's
            // appearance. It turns at 320 after 15 steps and then falls by 12 a frame; this
            // fading, not a release of the record, is what ends a spark.
            if (r[kPhase] == 0) {
                r[kAlpha] += 32;
                if (r[kAlpha] >= 300) r[kPhase] = 1;
            } else {
                r[kAlpha] -= 12;
            }
        });
    }
};

} // namespace spell01746

std::unique_ptr<CSpell> MakeSpell_01746(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01746::CSpell_01746>(spellId, param, battle);
}
