/*
 * Plays the lob and the burst as a stack of layers that a Style switches on and tunes. Animate
 * passes each frame to a Timeline, whose Run loads the files on frame 1 and steps the orb until
 * frame 20. Burst and beam are computed from the frame number alone, while sparks, haze, blobs and
 * big sparks are spawned over a few frames and live on as records in the spell's particle area.
 * Much of the spawning and drawing is handed to the fallingball functions, so the records have to
 * be laid out as those read them. The Timeline holds only references, so the frames have to come
 * in order from 1.
 */
#include "spells/e1521_1558/ThrownOrb.h"

#include "spells/e1521_1558/SkillTimeline.h"
#include "spells/effects/glows/DriftingSparks.h"

#include <cmath>
#include <string>

namespace thrownorb {

namespace thrownorb_records {
constexpr int kShort = 10;
constexpr int kOrbFirst = 1050, kOrbEnd = 1100;
// Shared by the sparks the orb sheds and those of the burst, so Sparks draws and moves both alike.
constexpr int kSparkFirst = 100, kSparkEnd = 500;
constexpr int kHazeFirst = 1300, kHazeEnd = 1400;
constexpr int kBigSparkFirst = 1250, kBigSparkEnd = 1500;

// The orb, 20 ints.
namespace orb {
constexpr int kSpeedX = 3, kAccelX = 4, kSpeedY = 5, kAccelY = 6, kScale = 7;
}
// Sparks and big sparks (20 ints) and blobs (10 ints) share the first fields.
namespace spark {
// A blob owns only indices 0 to 9. Using kDirectionStep, kImage or kAlpha on one would reach past
// the end of its record.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8,
              kScaleDivisor = 9, kDirectionStep = 10, kImage = 11, kAlpha = 12;
}
// Haze, 10 ints, moved as the falling balls' fog.
namespace drift {
constexpr int kDirection = 3, kSpeed = 4, kScale = 5, kRotation = 6, kAlpha = 7, kRotationStep = 8;
}
// A spark group as the falling balls' spark kind: centred across, placed from its y offset down.
constexpr fallingball::SparkKind SparkKindOf(const SparkGroup& g) {
    // The group's yOffset is added to the target's y while the kind's is subtracted, hence the
    // minus: yRange 80 with yOffset -40 spans 40 pixels above to 40 below the target.
    return {.count = g.count,
            .xRange = g.xRange,
            .xOffset = g.xRange / 2,
            .yRange = g.yRange,
            .yOffset = -g.yOffset,
            .speedBase = g.speedBase,
            .speedRand = g.speedRand,
            .speedDivisorBase = g.speedDivisorBase,
            .speedDivisorRand = g.speedDivisorRand,
            .sizeRand = g.scaleRand,
            .sizeDivisorRand = g.scaleDivisorRand};
}
} // namespace thrownorb_records

using namespace thrownorb_records;

class Timeline : enemyskills1521::SkillTimeline {
public:
    Timeline(CSpell& spell, const Style& style) : SkillTimeline(spell), st_(style) {}

    // The calls are in paint order. Orb comes before Sparks, so the sparks it sheds are drawn in
    // the same frame.
    void Run(int f) {
        s_.DrawScreenDim(f, 50, st_.dimAlpha);
        if (f == 1) Load();
        // Runs after Load, so a cue on frame 1 finds its sound loaded.
        for (const SoundCue& cue : st_.cues)
            if (cue.frame == f) s_.PlaySound(cue.slot);
        Orb(f);
        if (f >= 20) Burst(int64_t{f} - 20);
        if (st_.beam && f >= 10) Beam(f);
        Sparks(f);
        fallingball::Smoke(s_, f, 5000);
        fallingball::Streaks(s_, f);
        Haze(f);
        if (st_.crystals) fallingball::Crystals(s_, f);
        Blobs(f);
        if (st_.bigSparks.count > 0) BigSparks(f);
        if (st_.petals) fallingball::Petals(s_, f);
        if (st_.risingLights) fallingball::Motes(s_, f);
        if (st_.magicCircle && f >= 20) {
            // Fades from 300 on frame 20 to 0 on frame 35.
            BlendAdd(300 - 20 * (int64_t{f} - 20));
            sys_.DrawTransformedImage(s_.TargetX(), s_.TargetY() - 60, 3.6, 1.2, 0, s_.Image(20));
        }
        if (f >= 20 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 50 - 10 * (f - 20));
        // Holds 40 during the flash, then falls in steps. With ShortShake the tail is 30, 24, 18,
        // 12 and 6 on frames 25 to 29; a HighMember runs from 32 down to 2 on frames 25 to 31.
        sys_.shakeRequest = f >= 20 && f <= 24                        ? 40
                            : f >= 25 && f < 25 + st_.shakeTailFrames ? st_.shakeTail - st_.shakeStep * (f - 25)
                                                                      : 0;
        if (st_.replayFirstSound && f == 1) s_.PlaySound(0);
        // Some layers end additive; the battle's own drawing after the action starts from no blending.
        BlendNone();
    }

private:
    void Load() {
        LoadImageFiles(s_, st_.images, kSpellImages);
        // A null name is skipped but still uses up its index, so the slot numbers in the cues stay
        // valid.
        for (size_t i = 0; i < st_.sounds.size(); ++i)
            if (st_.sounds[i])
                s_.LoadSoundAt(static_cast<int>(i), (std::string("Content/se1/Spell/") + st_.sounds[i]).c_str());
        if (st_.quieter) sys_.sePercent = 90;
    }

    // Spawns the orb on frame 1, then draws it, moves it and sheds sparks from its new position.
    // The sparks go into another range than the one being walked.
    void Orb(int f) {
        const bool low = st_.orbThrow == Throw::Low;
        if (f == 1)
            if (SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd)) {
                using namespace orb;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + (low ? 150 : 180)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 250) * 100;
                r[kSpeedX] = low ? 2000 : 3000;
                r[kAccelX] = low ? -300 : -450;
                r[kSpeedY] = low ? -10000 : -15000;
                r[kAccelY] = low ? 1200 : 1800;
                r[kScale] = 4000;
            }
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace orb;
            BlendAdd(40 * int64_t{f});
            DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), Real(r[kScale]) / 1000, 0, 0);
            BlendNone();
            ++r[PARTICLE_AGE];
            // The position moves by the old speed before the speed changes. Low therefore climbs
            // 100, 88, 76 and so on down to 4 pixels, 468 in nine steps; swapping the order would
            // shift the arc and the landing point.
            r[PARTICLE_X] += r[kSpeedX];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kSpeedX] += r[kAccelX];
            r[kSpeedY] += r[kAccelY];
            r[kScale] -= 180;
            // Freed after its last drawing, at scale 0.58 (4000 - 19 * 180 = 580). The record's
            // position is still read below to place the last sparks.
            if (f == 20) r[PARTICLE_AGE] = 0;
            // Frames left until landing: 19 on frame 1, 0 on frame 20.
            const int64_t c = 20 - int64_t{f};
            for (int i = 0; i < (low ? 3 : 10); ++i) {
                SpellInt* p = s_.SpawnRecord(kSparkFirst, kSparkEnd);
                if (!p) continue;
                using namespace spark;
                if (low) {
                    // The spread shrinks with c, from 190 pixels either way on frame 1 to 10 on
                    // frame 19, which makes the sparks close in on the orb.
                    p[PARTICLE_X] = r[PARTICLE_X] + (1000 - int64_t{R(2000)}) * c;
                    p[PARTICLE_Y] = r[PARTICLE_Y] + (1000 - int64_t{R(2000)}) * c;
                    p[kSpeed] = R(100) * c + 10;
                    p[kSpeedDivisor] = R(15) + 110;
                    p[kDirection] = R(3599);
                    p[kRotation] = R(3599);
                    p[spark::kScale] = (R(600) + int64_t{10}) * c;
                    p[kRotationStep] = R(50) + 5;
                    p[kScaleDivisor] = R(6) + 110;
                } else {
                    // The spread stays at 24 pixels either way; here only the scale below shrinks
                    // with c.
                    p[PARTICLE_X] = r[PARTICLE_X] + 2400 - R(4800);
                    p[PARTICLE_Y] = r[PARTICLE_Y] + 2400 - R(4800);
                    p[kSpeed] = R(400) + 100;
                    p[kSpeedDivisor] = R(15) + 110;
                    p[kDirection] = R(3599);
                    p[kRotation] = R(3599);
                    p[spark::kScale] = (R(1200) + int64_t{10}) * c / 2;
                    p[kRotationStep] = R(45) + 5;
                    p[kScaleDivisor] = R(10) + 106;
                }
                p[kDirectionStep] = 24 - R(48);
            }
        });
    }

    // d counts frames since the landing. The discs and the ring are three times as wide as high,
    // so they seem to lie flat on the ground.
    void Burst(int64_t d) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // The screen blend encloses this one image; the layers after it are drawn outside it, so
        // the two calls have to stay paired around it.
        sys_.BeginScreenBlend();
        // Reaches 0 at d = 30, the end frame 50, as do the two glow discs of image 3 below. The
        // ring is gone at d = 20.
        BlendAlpha(300 - 10 * d);
        sys_.DrawTransformedImage(tx, ty, 1.5, 0.5, 0, s_.Image(1));
        sys_.EndScreenBlend();
        const double ring = 5 + static_cast<double>(d) * 0.025;
        BlendAdd(300 - 15 * d);
        DrawRotatedXY(s_, s_.TargetX(), s_.TargetY(), ring, ring / 3, 0, 2);
        BlendAdd(500 - 35 * d);
        DrawRotatedXY(s_, s_.TargetX(), s_.TargetY(), 1.5, 0.5, 0, 0);
        BlendAdd(360 - 12 * d);
        DrawRotatedXY(s_, s_.TargetX(), s_.TargetY(), 3.0, 1.0, 0, 3);
        BlendAdd(120 - 4 * d);
        DrawRotatedXY(s_, s_.TargetX(), s_.TargetY(), 6.0, 2.0, 0, 3);
        if (st_.topGlow) {
            BlendAdd(st_.topGlowBase - st_.topGlowStep * d);
            DrawRotatedXY(s_, s_.TargetX(), s_.TargetY() - 240, 4.0, 4.0, 0, 13);
        }
    }

    // Draws the beam, a thinner core from the landing on, and a streak sliding along the same
    // angle, 75 degrees up from the horizontal.
    void Beam(int f) {
        const double a = Degrees(-75);
        const int64_t g = int64_t{f} - 20;
        // Builds faintly from 0 to 72 over frames 10 to 19, jumps to 440 at the landing and is
        // back at 0 on frame 42.
        BlendAdd(f < 20 ? 8 * (int64_t{f} - 10) : 440 - 20 * g);
        DrawRotatedXY(s_, s_.TargetX(), s_.TargetY(), 4.0, 1.8 - f * 0.04, a, 31);
        if (f >= 20) {
            BlendAdd(300 - 15 * g);
            // The core's alpha reaches 0 on frame 40, where the drawing stops.
            if (f < 40) DrawRotatedXY(s_, s_.TargetX(), s_.TargetY(), 4.0, 0.25 - f * 0.00667, a, 33);
        }
        // Distance from the target along the beam: 3300 on frame 10, 300 on frame 20 and 0 on
        // frame 21. After that it is negative and the streak runs on past the target until its
        // alpha reaches 0 on frame 30.
        const int64_t d = 3300 - 300 * (int64_t{f} - 10);
        const int x = SaturateInt(int64_t{s_.TargetX()} + PolarX(d, a));
        const int y = SaturateInt(int64_t{s_.TargetY()} + PolarY(d, a));
        BlendAdd(400 - 20 * (int64_t{f} - 10));
        DrawRotatedXY(s_, x, y, 2.0, 5.0, a, 32);
    }

    void Sparks(int f) {
        if (f >= 20 && f <= 24)
            for (const SparkGroup& g : st_.sparkGroups)
                for (int i = 0; i < g.count; ++i)
                    if (SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd))
                        fallingball::SpawnSparkFields(s_, r, SparkKindOf(g), -1050, fallingball::kSparkSpin);
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            fallingball::DrawSparkLayers(s_, r, st_.sparkLayers, r[spark::kAlpha]);
            driftingsparks::Move(r, 3, true);
        });
    }

    // Never freed while the action lasts: each is its own screen blend, visible or not.
    void Haze(int f) {
        if (f >= 20 && f <= 23)
            if (SpellInt* r = s_.SpawnRecord(kHazeFirst, kHazeEnd, kShort)) {
                using namespace drift;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + 150 - R(300)) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} + 50 - R(100)) * 100;
                r[kDirection] = R(359);
                r[kSpeed] = 0;
                r[kScale] = R(1000) + 1000;
                r[kRotation] = R(3599);
                r[kAlpha] = R(200) + 120;
                r[kRotationStep] = 0;
            }
        // StepFog is given no range, so the range, the record size and the fields filled above
        // have to match what it works on.
        fallingball::StepFog(s_);
    }

    // Spawns blobs until the style's last frame, then runs the passes one after another over all
    // of them, so a later pass paints over the whole of an earlier one.
    void Blobs(int f) {
        if (f >= 20 && f <= st_.blobLastFrame)
            for (const BlobGroup& g : st_.blobGroups)
                for (int i = 0; i < g.count; ++i)
                    if (SpellInt* r = s_.SpawnRecord(st_.blobFirst, st_.blobEnd, kShort)) {
                        using namespace spark;
                        // Centred across the target: xRange 640 gives -320 to 320 pixels.
                        r[PARTICLE_X] = (int64_t{s_.TargetX()} + R(g.xRange) - g.xRange / 2) * 100;
                        r[PARTICLE_Y] = (int64_t{s_.TargetY()} + R(g.yRange) + g.yOffset) * 100;
                        fallingball::SpawnOrbMotion(r);
                    }
        // A blob freed by one pass is skipped by the next.
        for (const OrbPass& pass : st_.blobPasses)
            s_.ForEachLive(st_.blobFirst, st_.blobEnd, kShort, [&](SpellInt* r) {
                using namespace spark;
                const double scale = Real(r[kScale]), angle = Tenths(r[kRotation]);
                // A dark shadow under a grey colour multiplier; the glow layers may be drawn under it too.
                if (pass.shadowGrey >= 0) {
                    BlendAlpha(255);
                    plat::SetDrawBright(pass.shadowGrey, pass.shadowGrey, pass.shadowGrey);
                    DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 800, angle, 3);
                    // The second copy is larger, 1.21 against 1.0 for a scale of 800, and darkens
                    // the middle where both overlap.
                    if (pass.shadowTwice) DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 660, angle, 3);
                    if (!pass.layersUnderShadow) plat::SetDrawBright(255, 255, 255);
                }
                for (const Layer& layer : pass.layers) {
                    BlendAdd(layer.alpha);
                    DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / layer.sizeDivisor,
                                layer.rotated ? angle : 0, layer.image);
                }
                BlendNone();
                // Needed when layersUnderShadow has kept the grey on; without it the multiplier
                // would carry over to whatever is drawn next.
                plat::SetDrawBright(255, 255, 255);
                if (pass.advances) driftingsparks::Move(r, 20, false);
            });
    }

    // Works like Sparks, but each record also carries its own image and a fading alpha that
    // decides when it is freed.
    void BigSparks(int f) {
        // The struct needs its namespace here, since inside the class the plain name means this
        // method.
        const thrownorb::BigSparks& b = st_.bigSparks;
        const fallingball::SparkKind kind = {.count = b.count,
                                             .xRange = 240,
                                             .xOffset = 120,
                                             .yRange = 80,
                                             .yOffset = 40,
                                             .speedBase = 400,
                                             .speedRand = b.speedRand,
                                             .speedDivisorBase = b.speedDivisorBase,
                                             .speedDivisorRand = b.speedDivisorRand,
                                             .sizeRand = b.scaleRand,
                                             .sizeDivisorRand = 10};
        const fallingball::Spin spin = {
            .rotationStepBase = 16, .rotationStepRand = 48, .directionStepHalf = b.directionStepRange};
        if (f >= 20 && f <= 24)
            for (int i = 0; i < b.count; ++i)
                if (SpellInt* r = s_.SpawnRecord(kBigSparkFirst, kBigSparkEnd)) {
                    using namespace spark;
                    fallingball::SpawnSparkFields(s_, r, kind, -1200, spin);
                    // Gives 12, 13 or 14.
                    r[kImage] = 14 - R(2);
                    r[kAlpha] = R(600) + 400;
                }
        s_.ForEachLive(kBigSparkFirst, kBigSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            fallingball::DrawSparkLayers(s_, r, b.layers, r[spark::kAlpha]);
            // False means Move has already freed the record, so the fade is skipped.
            if (!driftingsparks::Move(r, 3, true)) return;
            r[spark::kAlpha] -= 50;
            // A start of 400 gives eight drawn frames, 1000 gives twenty.
            if (r[spark::kAlpha] < 1) r[PARTICLE_AGE] = 0;
        });
    }

    const Style& st_;
};

// The hit on frame 18 comes two frames before the burst. Several burst fades are timed to reach 0
// on frame 50, so a different end frame means changing their steps too.
int Animate(CSpell& spell, int frame, const Style& style) {
    return RunAnimation<Timeline>(spell, frame, 18, 50, style);
}

} // namespace thrownorb
