// Spell 853: two columns of crescent slashes spinning upwards from the target, light streaks rising from below the
// screen, glowing balls drifting up, the mandala block with smaller mandalas, sparks, a short flash and a light shake.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42crescents {

// Stacks several particle effects around the target, each with its own record range. Run first
// stores the target's position, which the glow, slashes and balls depend on, and then lets each
// part spawn and update its records. Slashes handles both columns through one Column table, while
// Balls also spawns glows of its own. The glow update therefore follows all the spawners, and the
// flash and shake close the frame. The ranges must not overlap, since the plain field numbers mean
// something different in each.
constexpr int kHitFrame = 10, kEndFrame = 44;
constexpr int kStreakFirst = 100, kStreakEnd = 200, kBallFirst = 200, kBallEnd = 300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A slash column: its first records, spawn frames, rise per slash, starting size, size step and blend bases.
struct Column {
    // from and to are both included, one slash per frame: eight in the first column, six in the
    // second. rise is in pixels, and size is divided by 1000 or 800 to give a scale.
    int first, end, from, to, rise, size, sizeStep;
    int alphaBase, alphaSlope, addBase, addSlope;
};
// The first column grows by 12 per frame while the second starts more than twice as large and
// shrinks by 8. Their spawn frames overlap at 14 and 15.
constexpr Column kColumns[] = {{.first = 10,
                                .end = 100,
                                .from = 8,
                                .to = 15,
                                .rise = 30,
                                .size = 1000,
                                .sizeStep = 12,
                                .alphaBase = 200,
                                .alphaSlope = 10,
                                .addBase = 400,
                                .addSlope = 20},
                               {.first = 1000,
                                .end = 1100,
                                .from = 14,
                                .to = 19,
                                .rise = 45,
                                .size = 2200,
                                .sizeStep = -8,
                                .alphaBase = 100,
                                .alphaSlope = 8,
                                .addBase = 200,
                                .addSlope = 16}};
// The size is in thousandths and the angle in tenths of a degree.
constexpr int kSize = 5, kAngle = 6; // slash record fields

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SlashMoon01_CY.png"}, {4, "Content/img1/Spell/SlashMoon01_YE.png"},
    {1, "Content/img1/Spell/Line02_CY.png"},      {2, "Content/img1/Spell/Blur01_YE.png"},
    {3, "Content/img1/Spell/CLight01_CY.png"},    {10, "Content/img1/Spell/Blur01_CY.png"},
    {11, "Content/img1/Spell/Spark01_YE.png"},    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Blur01_CY.png"},     {21, "Content/img1/Spell/Blur01_YE.png"},
};

class Crescents {
public:
    explicit Crescents(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        // No sound is given here; it is loaded on its own below, after both sets of images.
        LoadOnFirst(s_, f, nullptr, kImages);
        LoadMandalaImages(s_, f);
        if (f == 1) s_.LoadSoundAt(0, "Content/se1/Spell/00853.ogg");
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        TargetGlow(f);
        // Rebuilt each frame from the target's present centre, 80 pixels up. Spawning and updating
        // take the same block, so they agree on the record range.
        const MandalaBlock mandalas = {.first = 0,
                                       .end = 10,
                                       .anchorX = s_.TargetCenterX(),
                                       .anchorY = s_.TargetCenterY() - 80,
                                       .scale = 440,
                                       .fadeFrame = 30,
                                       .angularSpeed = 3200,
                                       .angularFactor = 90,
                                       .zeroSpreads = true};
        if (f == 1) SpawnMandalas(s_, mandalas);
        UpdateMandalas(s_, mandalas, f);
        for (const Column& c : kColumns)
            Slashes(c, f);
        Streaks(f);
        Balls(f);
        for (int i = 0; f >= 10 && f <= 19 && i < 4; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = (int64_t{tx_} + SpellRandSigned(60)) * 100,
                                .y = (int64_t{ty_} + SpellRandSigned(40)) * 100,
                                .speed = 100 + SpellRand(15000),
                                .speedDivisor = 120 + SpellRand(10),
                                .direction = -9000 + SpellRand(400),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(1200),
                                .scaleDivisor = 115 + SpellRand(10),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 10});
        if (f >= 10 && f <= 19)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = (int64_t{tx_} + SpellRandSigned(480)) * 100,
                                .y = 118800,
                                .speed = 4000 + SpellRand(50000),
                                .speedDivisor = 110 + SpellRand(15),
                                .direction = -9000 + SpellRandSigned(200),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(10000),
                                .scaleDivisor = 110 + SpellRand(10),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 10});
        // Comes after Balls, which adds glows to this same range.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Falls from 60 to 4 and stops at frame 17, before it would turn negative.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 140 - 8 * f);
        // Runs from 10 down to 0. Outside these frames it writes 0, so it clears any request made
        // earlier in the frame.
        sys_.shakeRequest = f >= 10 && f <= 29 ? (30 - f) / 2 : 0;
        s_.HitStop(f, 8, 11, 35);
    }

private:
    void TargetGlow(int f) {
        if (f < 1 || f > 35) return;
        // The two slopes nearly meet: 250 at frame 5 and 247 at frame 6, then down to 15 at frame
        // 35.
        BlendAdd(f <= 5 ? 50 * int64_t{f} : 295 - 8 * int64_t{f});
        DrawRotatedXY(s_, tx_, ty_, 0.75, 0.25, 0, 21);
        DrawRotatedXY(s_, tx_, ty_, 1.5, 0.5, 0, 21);
        DrawRotatedXY(s_, tx_, ty_, 3, 1, 0, 20);
        DrawRotatedXY(s_, tx_, ty_ - 160, 2, 2, 0, 20);
        BlendNone();
    }

    // Spawns at most one slash for the column, then draws and steps all of its live ones. Each
    // record is drawn with its values from before the step.
    void Slashes(const Column& c, int f) {
        if (f >= c.from && f <= c.to) {
            int index = -1;
            if (SpellInt* r = s_.SpawnRecord(c.first, c.end, SPELL_PARTICLE_INTS, &index)) {
                r[PARTICLE_X] = int64_t{tx_} * 100;
                // The slot number sets the height, so the column builds upwards as slots fill. In
                // the first column, slot 3 lies 60 + 3 x 30 = 150 pixels above the target.
                r[PARTICLE_Y] = (int64_t{ty_} - 60 - int64_t{c.rise} * (index - c.first)) * 100;
                r[kSize] = c.size;
                r[kAngle] = 0;
            }
        }
        s_.ForEachLive(c.first, c.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double angle = Tenths(r[kAngle]);
            SpellBlend(plat::kBlendAlpha, c.alphaBase - c.alphaSlope * age);
            // Height is a third of width, so the crescent looks like a ring seen at a slant.
            // Dividing by 800 makes this layer a quarter larger than the additive one drawn over
            // it, which shows as a rim.
            sys_.DrawTransformedImage(x, y, size / 800, size / 2400, angle, s_.Image(4));
            SpellBlend(plat::kBlendAdd, c.addBase - c.addSlope * age);
            sys_.DrawTransformedImage(x, y, size / 1000, size / 3000, angle, s_.Image(0));
            SpellBlend(plat::kBlendNone, 255);
            // A record that has just ended still gets the two steps below. That does no harm, as a
            // new slash sets its size and angle afresh.
            if (++r[PARTICLE_AGE] > 19) r[PARTICLE_AGE] = 0;
            r[kSize] += c.sizeStep;
            // 300 tenths is 30 degrees, so a slash makes a full turn in 12 frames.
            r[kAngle] += 300;
        });
    }

    void Streaks(int f) {
        // Fields: 3 y speed, 4 length, 5 thickness, 6 alpha, 7 length factor.
        if (f >= 1 && f <= 19)
            if (SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd)) {
                // Spread across 400 pixels, starting 200 to the left of the target's centre.
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} - 200 + SpellRand(400)) * 100;
                r[PARTICLE_Y] = 118800;
                // Negative y is up: 20 pixels per frame.
                r[3] = -2000;
                r[4] = 120 + SpellRand(360);
                r[5] = 120 + SpellRand(240);
                r[6] = 100 + SpellRand(200);
                r[7] = 115 + SpellRand(15);
            }
        UpdateLineStreaks(s_, kStreakFirst, kStreakEnd, 1, 1, -1.5707961);
    }

    // Adds up to five balls per frame during frames 10 to 31, then draws, moves and shrinks the
    // live ones.
    void Balls(int f) {
        // Fields: 3 y speed, 4 size, 5 angle (tenths of a degree), 6 speed factor, 7 size factor.
        for (int i = 0; f >= 10 && f <= 31 && i < 5; ++i) {
            SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd);
            // A full range stays full for the rest of this loop, since nothing is released here,
            // so further tries would be pointless.
            if (!r) break;
            // The first of the five is the big one, five times as fast and as large and spread
            // over a wider area.
            const bool big = i == 0;
            r[PARTICLE_X] = (int64_t{tx_} + SpellRandSigned(big ? 300 : 100)) * 100;
            r[PARTICLE_Y] = (int64_t{ty_} + 40 - SpellRand(big ? 500 : 400)) * 100;
            r[3] = (-50 - SpellRand(400)) * (big ? 5 : 1);
            r[4] = (10 + SpellRand(160)) * (big ? 5 : 1);
            r[5] = SpellRand(3599);
            r[6] = 85 - SpellRand(10);
            r[7] = 85;
        }
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[4]);
            SpellBlend(plat::kBlendAdd, 255);
            // Drawn twice to double the light of the core. The halo after it uses the same size at
            // ten times the scale.
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 100, Tenths(r[5]), s_.Image(3), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            const int64_t age = ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[3];
            r[3] = ScaleDiv(r[3], r[6], 100);
            // The fixed 5 makes sure the size drops below 0 and the ball ends; scaling alone would
            // only creep towards 0. A size of 100 goes to 80, then to 63.
            r[4] = int64_t{ScaleDiv(r[4], r[7], 100)} - 5;
            if (r[4] < 0) {
                r[PARTICLE_AGE] = 0;
                // Leaving here also keeps a negative size from reaching SpellRand(10 * r[4])
                // below.
                return;
            }
            // One glow every other frame, at the moved position, no larger than the ball's
            // shrinking size allows. It goes into the glow range, so the balls being walked
            // through are not disturbed.
            if (age % 2 == 0)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          GlowSpawn{.x = r[PARTICLE_X] + SpellRandSigned(800),
                                    .y = r[PARTICLE_Y] + SpellRandSigned(800),
                                    .speed = 10 + SpellRand(300),
                                    .speedDivisor = 115 + SpellRand(10),
                                    .direction = -9000 + SpellRand(1200),
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = 10 + SpellRand(10 * r[4]),
                                    .scaleDivisor = 115 + SpellRand(10),
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 10});
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tx_ = 0, ty_ = 0;
};

} // namespace character42crescents

int AnimateCrescents(CSpell& s, int frame) {
    return RunAnimation<character42crescents::Crescents>(s, frame, character42crescents::kHitFrame,
                                                         character42crescents::kEndFrame);
}

} // namespace character42
