// Spell 630: a storm of rocks: sparks blow in from the left edge turning from falling to level, then small and large
// rocks fly across from beyond the left edge, the large ones bursting once on the way. It spends the fourth marker;
// skill 3627 raises the actor's SPD, ACC and EVA, skill 3628 adds damage on lowered SPD, ACC or EVA.
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00630 {

using namespace character31;

// Draws the rock storm frame by frame. Each frame Run first adds new rocks and wind glows to the
// spell's particle records, then walks the records range by range. The large and small rocks are
// drawn and moved there, and they throw more glows and bursts as they go. The shared burst and
// glow updaters run last, so what the rocks have just thrown is handled in the same frame. The
// drawing object keeps nothing but references, so whatever lasts from one frame to the next lives
// in the records.
constexpr int kHitFrame = 28, kEndFrame = 80;

// Rock fields (large 0..99, small 500..999): 3 speed, 4 its percent, 5 direction (hundredths), 6 its step, 7 size,
// 8 its percent, 9 angle, 10 its step, 11 alpha, 12 image slot, 13 burst age (large) or stretch percent (small),
// 14 burst size (large).

class Animation {
public:
    // The system pointer is dereferenced here, so the spell must have its system before an
    // Animation is built.
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    // The ranges must stay apart because each updater reads the numbered fields in its own way:
    // large rocks 0..99, small rocks 500..999, bursts 2000..3999, glows 4000..9999. The order of
    // the calls is also the order of the layers, with bursts and glows over both kinds of rock.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00630.ogg", kImages);
        // Even frames from 24 to 48 give 13 large rocks in all.
        if (f >= 24 && f <= 48 && f % 2 == 0) SpawnRock(0, 100, true);
        // Four tries on each of 37 frames make 148 small rocks at most, well within their 500
        // records.
        if (f >= 20 && f <= 56)
            for (int i = 0; i < 4; ++i)
                SpawnRock(500, 1000, false);
        // Wind has to come before UpdateGlowParticles for its sparks to be handled in the frame
        // that spawns them.
        Wind(f);
        UpdateLargeRocks();
        UpdateSmallRocks();
        s_.UpdateBurstParticles(2000, 4000);
        s_.UpdateGlowParticles(4000, 10000, 25, 50);
        // The white flash starts at 100 on frame 10 and falls by 10 a frame, to 10 on frame 19.
        if (f >= 10 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 200 - 10 * f);
        // The shake holds at 10 while the wind rises, jumps to 50 on frame 24 with the first large
        // rock, and runs down to 1 on frame 73. The final 0 matters, since the request is written
        // on every frame and so is cleared afterwards.
        sys_.shakeRequest = f >= 4 && f <= 23 ? 10 : f >= 24 && f <= 73 ? 74 - f : 0;
        s_.HitStop(f, 24, 30, 50);
    }

    static constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Rock01_BR.png"},   {1, "Content/img1/Spell/Rock02_BR.png"},
        {2, "Content/img1/Spell/Rock03_BR.png"},   {7, "Content/img1/Spell/Blur01_PH.png"},
        {8, "Content/img1/Spell/Blur01_PU.png"},   {10, "Content/img1/Spell/Blur01_PU.png"},
        {11, "Content/img1/Spell/Spark01_PH.png"}, {12, "Content/img1/Spell/Spark02_WH.png"},
        {30, "Content/img1/Spell/CLine02_PH.png"}, {31, "Content/img1/Spell/CLine02_PU.png"},
        {32, "Content/img1/Spell/Blur01_PH.png"},
    };

private:
    // Sparks blowing from the left: falling steeply at first, turning level by frame 30.
    void Wind(int f) {
        // The frame is widened so that the products below are worked out in 64 bits; SaturateInt
        // then brings the direction back to an int.
        const int64_t g = f;
        // The number of sparks climbs with the frame to 14, holds at 15 up to frame 29, drops to
        // 10 up to frame 44, then stops.
        const int count = f <= 14 ? f : f <= 29 ? 15 : f <= 44 ? 10 : 0;
        for (int i = 0; i < count; ++i) {
            const int64_t x = SpellRandSigned(80000);
            // Positions are in hundredths of a pixel. The middle of the cloud sinks 36 px a frame,
            // to 504 px on frame 14, then stays at 540 px, half of the 1080 px over which the
            // rocks enter.
            const int64_t y = (f <= 14 ? 3600 * g : 54000) + SpellRandSigned(80000);
            const int speed = 5000 + SpellRand(30000), divisor = 110 + SpellRand(15);
            // The direction starts at 87 degrees on frame 1 and loses 3 a frame, which leaves 3
            // degrees on frame 29. From frame 30 it is level but for the scatter of 8 degrees
            // either way, so the change of formula shows no jump.
            const int direction = f <= 29 ? SaturateInt(9000 - 300 * g + SpellRandSigned(800)) : SpellRandSigned(800);
            SpawnGlow(s_, 4000, 10000,
                      GlowSpawn{.x = x,
                                .y = y,
                                .speed = speed,
                                .speedDivisor = divisor,
                                .direction = direction,
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(4000),
                                .scaleDivisor = 112 + SpellRand(8),
                                .alpha = 3000,
                                .alphaStep = -100,
                                .image = 10});
        }
    }

    // Fills one rock record. When the range has no free record the rock is skipped, which costs
    // nothing but a little density.
    void SpawnRock(int first, int end, bool large) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        // Rocks start 480 px left of the screen, so that even large ones do not pop into view.
        r[PARTICLE_X] = -48000;
        r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
        r[3] = 12000 + SpellRand(large ? 24000 : 48000);
        r[4] = 100 + SpellRand(4);
        r[5] = SpellRandSigned(900);
        r[6] = SpellRandSigned(90);
        // Size follows speed, so faster rocks look nearer. A large rock at 12000 gets 400 and is
        // drawn at scale 2, while a small one at the same speed gets 60 and is drawn at 0.3.
        r[7] = r[3] / (large ? 30 : 200);
        // Growth shares the speed's percentage, so a rock that speeds up swells at the same rate.
        r[8] = r[4];
        // The image takes the starting direction and then keeps it, as the angle's step is 0,
        // while the path itself may bend by up to 0.9 degrees a frame.
        r[9] = r[5];
        r[10] = 0;
        r[11] = 255;
        r[12] = SpellRand(2);
        // This field means different things in the two ranges: the age of the burst for a large
        // rock, a stretch for a small one. A reader of the record must know which range it came
        // from.
        r[13] = large ? 4 + SpellRand(6) : 100 + SpellRand(300);
        if (large) r[14] = SpellRand(100);
    }

    // A rock's trail glows: `count` within `spread` of it, along its flight or (spray) all round.
    void RockGlows(const SpellInt* r, int count, int spread, bool spray, int64_t scale) {
        // Glow speed is drawn up to about the rock's own speed, so glows thrown along the flight
        // fall behind it and form the trail. Their size is scaled by the rock's: at 12 times, a
        // rock of size 400 throws glows of up to about 4900.
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, 4000, 10000,
                      GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(spread),
                                .y = r[PARTICLE_Y] + SpellRandSigned(spread),
                                .speed = 100 + SpellRand(r[3]),
                                .speedDivisor = spray ? 115 + SpellRand(15) : 125 + SpellRand(10),
                                .direction = spray ? SpellRand(35999) : SaturateInt(r[5] + SpellRandSigned(800)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(scale * r[7]),
                                .scaleDivisor = spray ? 115 + SpellRand(10) : 110 + SpellRand(5),
                                .alpha = 3000,
                                .alphaStep = -200,
                                .image = 10});
    }

    // Moves a rock by its current speed and direction before changing either, so the values set at
    // the spawn hold for the first step. It needs a positive age, since setting the age to 0 is
    // what frees the record.
    static void MoveRock(SpellInt* r) {
        const int64_t age = ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[5]);
        r[PARTICLE_X] += PolarX(r[3], direction);
        r[PARTICLE_Y] += PolarY(r[3], direction);
        r[3] = ScaleDiv(r[3], r[4], 100);
        r[5] += r[6];
        r[7] = ScaleDiv(r[7], r[8], 100);
        r[9] += r[10];
        // A rock lives until age 32. Even the slowest, at 120 px a frame, covers the 2400 px from
        // -480 to 1920 in about 20 frames.
        if (age >= 32) r[PARTICLE_AGE] = 0;
    }

    // Glows and burst are placed from the position just drawn; MoveRock comes last so that they
    // stay on the visible rock.
    void UpdateLargeRocks() {
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[7]), angle = Hundredths(r[9]);
            SpellBlend(plat::kBlendAlpha, r[11]);
            sys_.DrawRotatedImage(x, y, size / 200, angle, s_.Image(r[12]), 1, 0, 1);
            // Slot 9 is never loaded: this glow across the flight draws nothing, kept in its place among the layers.
            SpellBlend(plat::kBlendAdd, r[11]);
            sys_.DrawRotatedImageXY(x, y, size / 500, size / 500 / 3, Hundredths(r[9] + int64_t{9000}), s_.Image(9), 1);
            RockGlows(r, 6, 1200, false, 12);
            RockGlows(r, 6, 2000, true, 6);
            // The age grows by one a frame and the burst age lies well below 32, so this equality
            // holds once in a rock's life.
            if (r[PARTICLE_AGE] == r[13]) {
                // One random value sets all three sizes of the burst, so they grow together: 60
                // gives 180, 26 and 1400.
                const int64_t burst = r[14];
                const int bx = SaturateInt(r[PARTICLE_X] + SpellRandSigned(2000));
                const int by = SaturateInt(r[PARTICLE_Y] + SpellRandSigned(2000));
                s_.SpawnBurst(2000, 4000, bx, by, SaturateInt(120 + burst), SaturateInt(16 + burst / 6),
                              SaturateInt(800 + 10 * burst), 15, 9, 6, 4, 420, -30, 560, -30, 30);
            }
            MoveRock(r);
        });
        // The blend mode is shared drawing state, so it is put back for whatever is drawn next.
        SpellBlend(plat::kBlendNone, 255);
    }

    // Small rocks are drawn twice with the same stretch, first as a solid image and then as an
    // additive glow from slot 7 that lights them up. They throw two trail glows a frame and never
    // burst.
    void UpdateSmallRocks() {
        s_.ForEachLive(500, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = StretchedScale(r[7], r[13], 200);
            const double sy = static_cast<double>(r[7]) / 200, angle = Hundredths(r[9]);
            SpellBlend(plat::kBlendAlpha, r[11]);
            sys_.DrawRotatedImageXY(x, y, sx, sy, angle, s_.Image(r[12]), 1);
            SpellBlend(plat::kBlendAdd, r[11]);
            sys_.DrawRotatedImageXY(x, y, sx, sy, angle, s_.Image(7), 1);
            RockGlows(r, 2, 200, false, 12);
            MoveRock(r);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00630 final : public CSpell {
public:
    CSpell_00630(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    // The hit comes on frame 28, four frames after the first large rock, while rocks go on
    // entering until frame 56.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { StormImpact(*this); }
};

} // namespace spell00630

std::unique_ptr<CSpell> MakeSpell_00630(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00630::CSpell_00630>(spellId, param, battle);
}
