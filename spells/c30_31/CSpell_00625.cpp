// Spell 625: a glowing drill falls onto the target, slows while it bores through shedding crescents and sparks, then
// drops away out of the screen; it spends the second marker. Skill 3607 hits harder among three enemies or more.
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00625 {

using namespace character31;

// The drill is spawned on frame 8, so the hit on frame 26 falls while it is still boring through
// the target.
constexpr int kHitFrame = 26, kEndFrame = 56;

// Drill fields (records 1..9): 3 speed, 4 its percent, 5 direction, 6 its percent, 7 scale (1/1000), 8 its percent,
// 9 angle, 10 angle step, 11 its percent, 12 alpha, 13 alpha step, 14 fading. Crescent fields (10..299): 3 speed,
// 4 its percent, 5 direction, 6 x scale, 7 its percent, 8 y scale, 9 its percent, 10 turn, 11 step, 12 step
// percent, 13 alpha, 14 alpha step. Angles in hundredths of a degree.

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00625.ogg", kImages);
        // Every image of this spell draws white and none of its draws tints, so one reset covers them all.
        plat::SetDrawBright(255, 255, 255);
        const double m = CGameSystem::RandomStep(1.0, 0.01);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f >= 14 && f <= 34) {
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImageXY(cx, cy, 6 * m, 6 * m, 0, s_.Image(21), 1);
        }
        // The alpha is 300 on frame 34, 240 on frame 36, 0 on frame 44 and negative after that, so
        // SpellBlend has to accept values outside 0..255. On frame 34 both this and the round glow
        // above are drawn, which joins the two looks.
        if (f >= 34) {
            SpellBlend(plat::kBlendAdd, 1320 - 30 * int64_t{f});
            sys_.DrawRotatedImageXY(cx, cy, 6.0, 1.6, 0, s_.Image(21), 1);
            sys_.DrawRotatedImageXY(cx, cy, 2.0, 0.8, 0, s_.Image(21), 1);
        }
        // Crescents are updated before the drill, so they lie beneath it, and those it sheds in
        // this frame are first drawn in the next.
        UpdateCrescents();
        // Spawned ahead of UpdateDrill, so the drill is handled in the same frame. The target
        // centre is passed in pixels here but in hundredths to UpdateDrill.
        if (f == 8) SpawnDrill(cx, cy);
        UpdateDrill(int64_t{cx} * 100, int64_t{cy} * 100);
        if (f >= 20 && f <= 35) RisingMotes(s_, 8000, 0, 4, 30);
        // Runs after UpdateDrill so that the sparks thrown in this frame are included in the pass.
        s_.UpdateGlowParticles(8000, 10000, 33, 50);
        // Falls from 100 on frame 32 to 10 on frame 41.
        if (f >= 32 && f <= 41) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 32));
        // A steady 20 while the drill works, then a jump to 40 on frame 32 that drops by 4 a frame
        // to 4 on frame 41; other frames clear the request.
        sys_.shakeRequest = f >= 14 && f <= 31 ? 20 : f >= 32 && f <= 41 ? 4 * (42 - f) : 0;
        s_.HitStop(f, 25, 28, 50);
    }

    // The sparks are spawned with image 30, the first of three neighbouring slots. The drill body
    // uses 20, its glow and the target's 21, and the crescents 22.
    static constexpr SpellFile kImages[] = {
        {20, "Content/img1/Spell/Drill01_YE.png"},     {21, "Content/img1/Spell/Blur01_OR.png"},
        {22, "Content/img1/Spell/SlashMoon01_OR.png"}, {30, "Content/img1/Spell/Blur01_RE.png"},
        {31, "Content/img1/Spell/Spark01_YE.png"},     {32, "Content/img1/Spell/Spark02_WH.png"},
    };

private:
    // Starts the drill 1200 pixels above the target centre: screen y grows downward, so an angle
    // of 270 degrees points up, and the heading of 90 degrees sends it down. The age and fields 13
    // and 14 are not written here, so they keep what SpawnRecord put there.
    void SpawnDrill(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(1, 10);
        // With no free record the drill is left out and the rest of the animation goes on.
        if (!r) return;
        const double up = Hundredths(27000);
        r[PARTICLE_X] = int64_t{cx} * 100 + PolarX(120000, up);
        r[PARTICLE_Y] = int64_t{cy} * 100 + PolarY(120000, up);
        r[3] = 16000;
        r[4] = 100;
        r[5] = 9000;
        r[6] = 100;
        r[7] = 1200;
        r[8] = 100;
        r[9] = 9000;
        r[10] = 0;
        r[11] = 100;
        r[12] = 255;
    }

    // Draws the drill and throws sparks from its present position, then ages and moves it, and
    // last sheds crescents from the new position. The target centre arrives in hundredths of a
    // pixel, like the record's own position.
    void UpdateDrill(int64_t tcx, int64_t tcy) {
        s_.ForEachLive(1, 10, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
            const int heading = r[5].Get();
            SpellBlend(plat::kBlendAdd, r[12]);
            const double scale = static_cast<double>(r[7]);
            // The glow is stretched along the heading to three times its width: a scale of 1200
            // gives about 3.6 by 1.2, behind a drill drawn at 1.2.
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), scale / 330, scale / 330 / 3, Hundredths(r[9]),
                                    s_.Image(21), 1);
            sys_.DrawRotatedImage(SpellPixels(x), SpellPixels(y), scale / 1000, Hundredths(r[9]), s_.Image(20), 1, 0,
                                  1);
            // Sparks around the body begin at age 2 and spread further in y than in x, since the
            // drill stands upright. They take over its current alpha.
            if (a >= 2)
                for (int i = 0; i < 16; ++i)
                    SpawnGlow(s_, 8000, 10000,
                              GlowSpawn{.x = x + SpellRandSigned(5000),
                                        .y = y + SpellRandSigned(9600),
                                        .speed = SpellRand(10000) + 200,
                                        .speedDivisor = SpellRand(10) + 120,
                                        .direction = heading,
                                        .directionStep = SpellRandSigned(200),
                                        .rotation = SpellRand(35999),
                                        .rotationStep = SpellRand(400) + 100,
                                        .scale = SpellRand(800) + 100,
                                        .scaleDivisor = SpellRand(5) + 110,
                                        .alpha = r[12].Get(),
                                        .alphaStep = 0,
                                        .image = 30});
            // While the drill bores, the sparks start at the target centre and not at the drill.
            // With a heading of 90 degrees, the two sides give 0 and 180 degrees, so they spray
            // right and left within a narrow fan.
            if (a >= 4 && a <= 23) {
                for (int side : {-9000, 9000})
                    for (int i = 0; i < 10; ++i)
                        SpawnGlow(s_, 8000, 10000,
                                  GlowSpawn{.x = tcx,
                                            .y = tcy,
                                            .speed = SpellRand(10000) + 2000,
                                            .speedDivisor = SpellRand(10) + 120,
                                            .direction = SaturateInt(int64_t{heading} + SpellRandSigned(1600) + side),
                                            .directionStep = SpellRandSigned(200),
                                            .rotation = SpellRand(35999),
                                            .rotationStep = SpellRand(400) + 100,
                                            .scale = SpellRand(4000) + 500,
                                            .scaleDivisor = SpellRand(5) + 125,
                                            .alpha = 255,
                                            .alphaStep = 0,
                                            .image = 30});
                // Twenty more sparks fly in any direction, which fills the gaps between the two
                // side sprays.
                for (int i = 0; i < 20; ++i)
                    SpawnGlow(s_, 8000, 10000,
                              GlowSpawn{.x = tcx,
                                        .y = tcy,
                                        .speed = SpellRand(15000) + 500,
                                        .speedDivisor = SpellRand(10) + 125,
                                        .direction = SpellRandSigned(35999),
                                        .directionStep = SpellRandSigned(200),
                                        .rotation = SpellRand(35999),
                                        .rotationStep = SpellRand(400) + 100,
                                        .scale = SpellRand(3000) + 100,
                                        .scaleDivisor = SpellRand(5) + 115,
                                        .alpha = 255,
                                        .alphaStep = 0,
                                        .image = 30});
            }
            // A single burst as the drill breaks out, one update after its speed returned to full.
            // The spread of 9000 around a downward heading keeps it in the lower half circle.
            if (a == 24)
                for (int i = 0; i < 100; ++i)
                    SpawnGlow(s_, 8000, 10000,
                              GlowSpawn{.x = x + SpellRandSigned(2400),
                                        .y = y + SpellRandSigned(2400),
                                        .speed = SpellRand(20000) + 500,
                                        .speedDivisor = SpellRand(10) + 125,
                                        .direction = SaturateInt(int64_t{heading} + SpellRandSigned(9000)),
                                        .directionStep = SpellRandSigned(200),
                                        .rotation = SpellRand(35999),
                                        .rotationStep = SpellRand(400) + 100,
                                        .scale = SpellRand(3000) + 500,
                                        .scaleDivisor = SpellRand(5) + 120,
                                        .alpha = 255,
                                        .alphaStep = 0,
                                        .image = 30});
            // From here on the tests use the age after counting, while those above use the one
            // before it. The sixteen slow steps at ages 8 to 23 cover 1600 each, 256 pixels
            // together, against 160 pixels for a single full step. The slowdown is worked out per
            // step and never stored, so field 3 keeps its 16000 for the exit.
            const int64_t age = ++r[PARTICLE_AGE];
            // Slowed to a tenth while it bores through the target.
            const double speed = static_cast<double>(r[3]) / (age >= 8 && age < 24 ? 10.0 : 1.0);
            const double direction = Hundredths(r[5]);
            // The cosine of 90 degrees comes out as a tiny fraction, not exactly 0; truncating the
            // product removes it, so the drill does not drift sideways.
            r[PARTICLE_X] += TruncSaturate(speed * std::cos(direction));
            r[PARTICLE_Y] += TruncSaturate(speed * std::sin(direction));
            // Each percent scales its value once a frame. SpawnDrill sets them to 100, which
            // leaves speed, heading and size as they are.
            r[3] = ScaleDiv(r[3], r[4], 100);
            r[5] = ScaleDiv(r[5], r[6], 100);
            r[7] = ScaleDiv(r[7], r[8], 100);
            r[9] += r[10];
            r[10] = ScaleDiv(r[10], r[11], 100);
            if (r[14] == 0)
                r[12] += r[13];
            else
                r[12] -= r[13];
            if (age == 45) {
                r[14] = 1;
                r[12] = 255;
            }
            const int64_t dx = r[PARTICLE_X], dy = r[PARTICLE_Y];
            // Six crescents a frame trace a cone: d = 0 puts one 160 pixels below the drill's
            // centre with width 100, while d = 18000 puts it 20 pixels above with width 460. The
            // further up, the wider.
            for (int i = 0; i < 6; ++i) {
                const int64_t d = SpellRand(36000);
                const int c = SpellRand(2);
                const int64_t width = d / 50 + 100;
                // Older drills shed crescents that fade faster. At age 10 the step is -150, so an
                // alpha of 500 is drawn four times (500, 350, 200, 50); with a third of that, -50,
                // it is drawn eleven times, the last at 0.
                const int64_t step = -100 - 5 * age;
                // The integer division makes the starting alpha climb in stairs: 500 below age 20,
                // 700 from 20 and 900 from 40.
                SpawnCrescent(dx, dy + 16000 - d, r[5].Get(), width, (age / 20) * 200 + 500, c == 0 ? step / 3 : step);
            }
            // Larger crescents near the tip, growing as the drill bores on: d = 15000 at age 10
            // gives 2 * (500 + 600 + 100) = 2400, drawn 2.4 times as wide as the image. Dividing d
            // by 10 keeps them within 32 pixels in height.
            if (age >= 8 && age <= 24) {
                const int64_t d = SpellRand(32000);
                SpawnCrescent(dx, dy + 16000 - d / 10, r[5].Get(), 2 * (d / 30 + (age - 7) * 200 + 100), 500, -50);
            }
            if (r[12] < 0) r[PARTICLE_AGE] = 0;
        });
        // The blend mode outlasts the loop, so it is put back for whatever draws next.
        SpellBlend(plat::kBlendNone, 255);
    }

    // Callers must pass a negative alphaStep, because fading below zero is what ends a crescent in
    // UpdateCrescents. When the range is full the crescent is simply dropped.
    void SpawnCrescent(int64_t x, int64_t y, int direction, int64_t width, int64_t alpha, int64_t alphaStep) {
        SpellInt* c = s_.SpawnRecord(10, 300);
        if (!c) return;
        c[PARTICLE_X] = x;
        c[PARTICLE_Y] = y;
        c[3] = SpellRand(800) + 800;
        c[4] = 95;
        c[5] = direction;
        c[6] = width;
        c[7] = SpellRand(5) + 125;
        c[8] = width / 3;
        // The height starts at a third of the width and shares its growth percent, so the shape
        // keeps its proportions as it grows.
        c[9] = c[7];
        c[10] = SpellRand(35999);
        c[11] = SpellRand(800) + 800;
        c[12] = 100;
        c[13] = alpha;
        c[14] = alphaStep;
    }

    // Draws each crescent before changing it, so the values given at spawn are the ones first
    // seen. Speed shrinks to 95 percent a frame, for instance from 800 to 760, while the size
    // grows by a quarter or more.
    void UpdateCrescents() {
        s_.ForEachLive(10, 300, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
            SpellBlend(plat::kBlendAdd, c[13]);
            sys_.DrawTransformedImage(SpellPixels(c[PARTICLE_X]), SpellPixels(c[PARTICLE_Y]),
                                      static_cast<double>(c[6]) / 1000, static_cast<double>(c[8]) / 1000,
                                      Hundredths(c[10]), s_.Image(22));
            ++c[PARTICLE_AGE];
            const double direction = Hundredths(c[5]);
            c[PARTICLE_X] += PolarX(c[3], direction);
            c[PARTICLE_Y] += PolarY(c[3], direction);
            c[3] = ScaleDiv(c[3], c[4], 100);
            c[6] = ScaleDiv(c[6], c[7], 100);
            c[8] = ScaleDiv(c[8], c[9], 100);
            c[10] += c[11];
            c[11] = ScaleDiv(c[11], c[12], 100);
            c[13] += c[14];
            // An age of 0 frees the record. The test is below zero, so a crescent whose alpha is
            // exactly 0 lives for one more pass.
            if (c[13] < 0) c[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00625 final : public CSpell {
public:
    CSpell_00625(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    // The marker is not touched at cast; it ends in OnImpact.
    void OnCast() override { DrillCast(*this); }
    void OnImpact() override { EndActorMarker(*this, kMarkerPressed); }
};

} // namespace spell00625

std::unique_ptr<CSpell> MakeSpell_00625(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00625::CSpell_00625>(spellId, param, battle);
}
