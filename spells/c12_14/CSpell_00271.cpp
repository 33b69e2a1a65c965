// A raise of magic at the target: a flat purple glow, a ball rising out of a turning magic circle, purple strokes
// circling up around the target and sparks gathering and rising. With skill 2731 every third turn also raises the
// damage dealt.
#include "spells/c12_14/Spells13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/rising/RisingCircle.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace spell00271 {

// Plays the spell from the frame number given to Run, which draws the large glows, the ball and
// the circles straight from that number, with no stored state. Strokes, lines and motes live on
// between frames in three separate record ranges, each spawned and then stepped from Run. Frame 1
// must run first, since it fills the image and sound slots.
constexpr int kLineFirst = 100, kLineEnd = 200;
constexpr int kSwirlFirst = 7800, kSwirlEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kGlowImage = 10;

// Swirl fields: centre in 1 and 2.
namespace swirl {
// Radius and speed are in hundredths of a pixel, angles in hundredths of a degree, scales in
// thousandths, and the factors are percentages that stay fixed for the stroke's life.
constexpr int kRadius = 3, kPlace = 4, kSpeed = 5, kSpeedFactor = 6, kDirection = 7, kAngle = 8, kScaleX = 9,
              kScaleY = 10, kAlpha = 11, kScaleXFactor = 12, kScaleYFactor = 13, kImage = 14;
}

constexpr SpellFile kImages[] = {{1, "Blur01_PU"},     {10, "Blur01_PU"},        {2, "Line01_PU"},
                                 {11, "Spark01_PI"},   {12, "Spark02_WH"},       {30, "CLine01_PI"},
                                 {31, "IconAtk01_WH"}, {32, "MagicCircle03_PI"}, {33, "Ball02_PU"}};

class Raise {
public:
    explicit Raise(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 58, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            s_.LoadSoundAt(0, "Content/se1/Spell/buff004.ogg");
            s_.PlaySound(0);
        }
        const int tx = s_.TargetX();
        const int ty = s_.TargetY();
        const int64_t t = f;
        // Rises from 0 at frame 8 to 225 at frame 17, jumps to 600 at frame 18 and fades to 0 at
        // frame 48. Before frame 8 the second formula is used, but nothing is drawn with it.
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? 25 * (t - 8) : 600 - 20 * (t - 18));
        if (f >= 8)
            for (double scale : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(tx, ty, scale, scale / 3, 0, s_.Image(1), 1);
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? 20 * (t - 8) : 300 - 12 * (t - 18));
        if (f >= 8) {
            sys_.DrawRotatedImage(tx, ty - 280, 4.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(tx, ty - 280, 2.0, 0, s_.Image(10), 1, 0, 1);
        }
        if (f >= 16) {
            // The tween is taken away from ty + 30, and y grows downward, so a rising tween value
            // lifts the ball.
            const int ball = ty + 30 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
            const double turn = Degrees(12.0 * f);
            SpellBlend(plat::kBlendAdd, 600 - 20 * (t - 16));
            // Drawn twice in additive mode so that the light of the ball adds up.
            sys_.DrawRotatedImage(tx, ball, 1.33, 0, s_.Image(33), 1, 0, 1);
            sys_.DrawRotatedImage(tx, ball, 1.33, 0, s_.Image(33), 1, 0, 1);
            sys_.DrawTransformedImage(tx, ball, 0.75, 0.25, turn, s_.Image(32));
            SpellBlend(plat::kBlendAdd, 400 - 20 * (t - 16));
            const double s1 = 1.2 + 0.012 * (f - 16);
            const double s2 = 1.6 + 0.018 * (f - 16);
            sys_.DrawTransformedImage(tx, ty - 20, s1, s1 / 3, turn, s_.Image(32));
            sys_.DrawTransformedImage(tx, ty - 40, s2, s2 / 3, turn, s_.Image(32));
        }
        SpellBlend(plat::kBlendNone, 255);
        risingcircle::SpawnGlows(s_, kGlowFirst, kGlowEnd, f, tx, ty);
        // Motes and sparks spawned further down share this range but miss this call, so they are
        // first updated in the next frame.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Six strokes on each of 24 frames is 144, which fits the 200 records even if none has
        // been freed yet.
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                SpawnSwirl(f, tx, ty);
        s_.ForEachLive(kSwirlFirst, kSwirlEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepSwirl(r); });
        if (f >= 1 && f <= 19)
            character13::SpawnRisingLine(s_, kLineFirst, kLineEnd, int64_t{s_.TargetCenterX()} - 200 + SpellRand(400));
        character13::UpdateRisingLines(s_, kLineFirst, kLineEnd, 1);
        if (f >= 1 && f <= 32) {
            // The spread shrinks from 2750 pixels at frame 1 to 1200 at frame 32, so the motes
            // seem to gather on the middle of the screen.
            const int64_t w = 280000 - 5000 * t;
            for (int i = 0; i < 8; ++i) {
                const int64_t x = 96000 + SpellRandSigned(w - 1);
                const int64_t y = 54000 + SpellRandSigned(w - 1);
                glowlooks::SpawnFadingMote(s_, kGlowFirst, kGlowEnd, x, y, kGlowImage);
            }
        }
        // Integer division sets the count: 3 up to frame 18, 2 up to frame 24, 1 up to frame 30
        // and none after that.
        if (f >= 16 && f <= 35)
            for (int i = 0; i < (36 - f) / 6; ++i)
                SpawnRisingSpark(s_, kGlowFirst, kGlowEnd, kGlowImage);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 50 - 5 * (f - 16));
        // Written on every frame, so the shake goes back to 0 by itself after falling from 48 at
        // frame 16 to 6 at frame 23.
        sys_.shakeRequest = f >= 16 && f <= 23 ? (24 - f) * 6 : 0;
    }

private:
    // A stroke on a flat ellipse around the target; every other record sits on the far side.
    void SpawnSwirl(int f, int tx, int ty) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kSwirlFirst, kSwirlEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        r[PARTICLE_Y] = (int64_t{ty} - 40) * 100;
        r[swirl::kRadius] = 12000 + SpellRand(1200);
        // The place moves on 12 degrees a frame with up to 20 degrees of scatter either way. At
        // frame 20 an even record sits near 48 degrees and an odd one near 228.
        r[swirl::kPlace] = 1200 * (f - 16) + 2000 - SpellRand(4000) + (index % 2 == 1 ? 18000 : 0);
        r[swirl::kSpeed] = 4800 + SpellRand(1200);
        r[swirl::kSpeedFactor] = 80 - SpellRand(5);
        r[swirl::kDirection] = -9000;
        r[swirl::kAngle] = 9000;
        r[swirl::kScaleX] = 600 + SpellRand(1200);
        r[swirl::kScaleY] = 200 + SpellRand(800);
        // Later strokes start dimmer: 960 at frame 16 but 40 at frame 39, which lasts three draws
        // at 16 a step.
        r[swirl::kAlpha] = 1600 - 40 * f;
        r[swirl::kScaleXFactor] = 90;
        r[swirl::kScaleYFactor] = 95 - SpellRand(5);
        r[swirl::kImage] = 30;
    }
    void StepSwirl(SpellInt* r) {
        const double place = Hundredths(r[swirl::kPlace]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[swirl::kRadius], place);
        // Dividing the vertical part by 3 flattens the circle into an ellipse. The place stays
        // fixed; it is the centre that climbs.
        const int64_t py = r[PARTICLE_Y] + PolarY(r[swirl::kRadius], place) / 3;
        SpellBlend(plat::kBlendAdd, r[swirl::kAlpha] / 3);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[swirl::kScaleX]) / 1000,
                                static_cast<double>(r[swirl::kScaleY]) / 1000, Hundredths(r[swirl::kAngle]),
                                s_.Image(r[swirl::kImage]), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        const double d = Hundredths(r[swirl::kDirection]);
        r[PARTICLE_X] += PolarX(r[swirl::kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[swirl::kSpeed], d);
        r[swirl::kSpeed] = ScaleDiv(r[swirl::kSpeed], r[swirl::kSpeedFactor], 100);
        r[swirl::kScaleX] = ScaleDiv(r[swirl::kScaleX], r[swirl::kScaleXFactor], 100);
        // The extra 3 makes sure the height gets to 0, where scaling alone would slow down near
        // it. At 90 percent, 200 becomes 177.
        r[swirl::kScaleY] = ScaleDiv(r[swirl::kScaleY], r[swirl::kScaleYFactor], 100) - int64_t{3};
        if (r[swirl::kScaleY] <= 0) r[PARTICLE_AGE] = 0;
        r[swirl::kAlpha] -= 16;
        if (r[swirl::kAlpha] <= 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00271 final : public CSpell {
public:
    CSpell_00271(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character13::Construct(*this);
    }

    // 58 is also the number given to DrawScreenDim, so the two belong together.
    int Animate(int frame) override { return RunAnimation<Raise>(*this, frame, 20, 58); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00271

std::unique_ptr<CSpell> MakeSpell_00271(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00271::CSpell_00271>(spellId, param, battle);
}
