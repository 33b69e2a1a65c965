// The strikes of the attack commands. Everything is anchored at the target's centre (asked anew at every use); the
// actor's place, the spell's numbers and the outcome of the hit play no part, so a miss looks like a hit.
//
// Records of 20 ints in the spell's work area; angles of records in tenths of a degree:
//   0          the blade (ints 0-7) or the ball (ints 1-9), set on frame 1 and scanned by no loop
//   10-99      converging lines
//   100-1999   long streaks          2100-2999  wide streaks        3000-3099  impact sparks
//   5000-5099  afterimages (never freed)                            5100-5199  trailing sparks
#include "spells/c01_02/Commands.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace commands::strike {

// Each End is exclusive, and the ranges must not overlap, because every loop treats all live
// records in its range as its own kind. Record 0 lies outside them all and is free for the blade
// or ball.
constexpr int kLinesFirst = 10, kLinesEnd = 100;
constexpr int kLongFirst = 100, kLongEnd = 2000;
constexpr int kWideFirst = 2100, kWideEnd = 3000;
constexpr int kImpactFirst = 3000, kImpactEnd = 3100;
constexpr int kAfterFirst = 5000, kAfterEnd = 5100;
constexpr int kTrailFirst = 5100, kTrailEnd = 5200;

// The blade lies along -75 degrees and travels the opposite way, 105 degrees.
constexpr double kBladeAngle = -1.30899675;
// The blade's angle plus half a turn (-75 + 180 = 105 degrees), so it moves down and to the left
// along its own axis.
constexpr double kBladeTravel = 1.83259545;

// Trailing and impact sparks fly like glows; the converging lines and the wide streaks lie like burst sparks, the
// long streaks like burst debris (all their angles in tenths of a degree).
namespace spark = glow;
namespace line = burst::spark;
namespace wide = burst::spark;
namespace longstreak = burst::debris;

// The blade's state (record 0, ints 0-7) and the ball's (ints 1-9), kept across frames.
namespace blade {
constexpr int kX = 0, kY = 1, kSpeed = 2, kScaleX = 3, kScaleY = 4;   // scales in 1/1000
// These percents are themselves lowered every frame, so the blade slows and shrinks faster and
// faster.
constexpr int kSpeedFactor = 5, kScaleXFactor = 6, kScaleYFactor = 7; // percent kept each frame
} // namespace blade
namespace ball {
constexpr int kX = 1, kY = 2, kSpeedX = 3, kSpeedXStep = 4, kSpeedY = 5, kSpeedYStep = 6;
constexpr int kScale = 7, kScaleFactor = 8, kAlpha = 9;
} // namespace ball
// An afterimage of the blade: a copy of the blade's ints 0-7 in its ints 1-8, then its angle and alpha x 10.
namespace bladeafter {
// Derived from the blade's indices, because Blade copies the ints in one block shifted by one.
// Reordering the blade's fields stays correct as long as they fill ints 0 to 7.
constexpr int kX = 1 + blade::kX, kY = 1 + blade::kY, kScaleX = 1 + blade::kScaleX, kScaleY = 1 + blade::kScaleY;
constexpr int kAngle = 9, kAlpha = 10;
} // namespace bladeafter
// An afterimage of the ball.
namespace ballafter {
constexpr int kX = 1, kY = 2, kScale = 3, kScaleFactor = 4, kAlpha = 5;
} // namespace ballafter

int R(int n) {
    return plat::Rand(n);
}
// A record position in whole pixels.
int Px(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}
double Real(int64_t v) {
    return static_cast<double>(v);
}

// Animate builds a new Strike for each frame, so members cannot carry anything over. Lasting state
// lives in the spell's records: record 0 for the blade or ball, the ranges above for the rest.
class Strike {
public:
    Strike(CSpell& spell, bool magic) : s_(spell), sys_(*spell.system), magic_(magic) {}

    // Frame 1 must be run before any other, since it alone loads the images and fills record 0.
    // The order of the calls is the drawing order: dimming at the back, the flash over everything.
    void Run(int f) {
        s_.DrawScreenDim(f, 40, 180);
        if (f == 1) {
            Load();
            SetState();
        }
        if (magic_)
            Ball(f);
        else
            Blade(f);
        // Comes after Blade or Ball, which spawn into these ranges, so new afterimages and
        // trailing sparks show in the same frame and lie over the body.
        DrawAfterimages();
        DrawSparks(kTrailFirst, kTrailEnd, false);
        TargetGlow(f);
        Lines(f);
        WideStreaks(f);
        LongStreaks(f);
        ImpactSparks(f);

        const int flashFrom = magic_ ? 20 : 16, flashTo = magic_ ? 27 : 25;
        if (f >= flashFrom && f <= flashTo) {
            // Fades linearly: the ball's flash from 60 on frame 20 to 11 on frame 27, the blade's
            // from 50 on frame 16 to 5 on frame 25.
            const int alpha = magic_ ? 60 - 7 * (f - 20) : 50 - 5 * (f - 16);
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, alpha);
        }
        // The shake is strongest at once and dies away: 40 down to 5 for the ball, and 48 down to
        // 6 for the blade in the line below.
        if (magic_ && f >= 20 && f <= 27) sys_.shakeRequest = (28 - f) * 5;
        if (!magic_ && f >= 16 && f <= 23) sys_.shakeRequest = (24 - f) * 6;
        if (magic_)
            s_.HitStop(f, 21, 24, 50);
        else
            s_.HitStop(f, 18, 21, 50);
        // Must follow Load, which fills sound slot 0 on this same frame.
        if (f == 1) s_.PlaySound(0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

private:
    // Both tables give a slot the same role, so the drawing code needs no second set of numbers:
    // 20 is the body, 21 its afterimage, 22 to 24 the trailing sparks. Among slots 0 to 10 only 2
    // and 3 differ between the strikes.
    void Load() {
        static constexpr SpellFile kPhysical[] = {
            {0, "SRing01_PH"},  {1, "Blur01_PH"},  {2, "CLine01_PH"},   {3, "CLine02_PH"},
            {4, "SRing02_PH"},  {5, "Ball01_PH"},  {6, "CLine02_PU"},   {7, "Blur01_PU"},
            {8, "Spark01_PH"},  {9, "Spark02_WH"}, {10, "SRing01B_PH"}, {20, "CLine01_PH"},
            {21, "CLine01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},  {24, "Spark02_WH"}};
        static constexpr SpellFile kMagic[] = {
            {0, "SRing01_PH"}, {1, "Blur01_PH"},  {2, "CLine01_PI"},   {3, "CLine02_PI"},
            {4, "SRing02_PH"}, {5, "Ball01_PH"},  {6, "CLine02_PU"},   {7, "Blur01_PU"},
            {8, "Spark01_PH"}, {9, "Spark02_WH"}, {10, "SRing01B_PH"}, {20, "Ball02_PI"},
            {21, "Ball01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PI"},  {24, "Spark02_WH"}};
        LoadImageFiles(s_, magic_ ? kMagic : kPhysical, kSpellImageStems);
        s_.LoadSoundAt(0, magic_ ? "Content/se1/Spell/00011.ogg" : "Content/se1/Spell/00010.ogg");
    }

    // Record 0 is addressed directly and not spawned. The start is fixed from the target's place
    // on frame 1; a target that moves later does not bend the path.
    void SetState() {
        SpellInt* st = s_.Particle(0);
        const int64_t tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        if (magic_) {
            // The speeds and steps make an arc that first swings up and to the right, then falls
            // back. After the 19 moves of frames 1 to 19, x is 38000 + 1600 * 19 - 400 * 171 = 0
            // from the target's centre and y is 4440, about 44 px below it. Changing one of these
            // numbers, or the number of frames, moves the end point.
            st[ball::kX] = tx * 100 + 38000;
            st[ball::kY] = ty * 100 - 10000;
            st[ball::kSpeedX] = 1600;
            st[ball::kSpeedY] = -3200;
            st[ball::kScale] = 6000;
            st[ball::kAlpha] = 400;
            st[ball::kSpeedXStep] = -400;
            st[ball::kSpeedYStep] = 440;
            st[ball::kScaleFactor] = 84;
            return;
        }
        // 640 px from the target's centre, up and to the right.
        st[blade::kX] = tx * 100 + PolarX(64000, kBladeAngle);
        st[blade::kY] = ty * 100 + PolarY(64000, kBladeAngle);
        // 200 px on the first move. With the falling percents the moves are 200, 180, 156.6 and
        // 131.5 px, 668 px in total, so the blade passes the target's centre, 640 px away, on
        // frame 13, which is the hit frame set in Animate.
        st[blade::kSpeed] = 20000;
        st[blade::kScaleX] = 3600;
        st[blade::kScaleY] = 10000;
        st[blade::kSpeedFactor] = 90;
        st[blade::kScaleXFactor] = 90;
        st[blade::kScaleYFactor] = 100;
    }

    void Blade(int f) {
        if (f < 10) return;
        SpellInt* b = s_.Particle(0);
        // Two additive passes over the same place brighten the blade beyond what one pass can
        // give.
        for (int i = 0; i < 2; ++i) {
            BlendAdd((int64_t{f} - 5) * 60);
            sys_.DrawRotatedImageXY(Px(b[blade::kX]), Px(b[blade::kY]), Real(b[blade::kScaleX]) / 1000.0,
                                    Real(b[blade::kScaleY]) / 1000.0, kBladeAngle, s_.Image(20), 1);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // It moves with the old speed; speed and scales then take the old percents; then the percents fall.
        b[blade::kX] += PolarX(b[blade::kSpeed], kBladeTravel);
        b[blade::kY] += PolarY(b[blade::kSpeed], kBladeTravel);
        b[blade::kSpeed] = ScaleDiv(b[blade::kSpeed], b[blade::kSpeedFactor], 100);
        b[blade::kScaleX] = ScaleDiv(b[blade::kScaleX], b[blade::kScaleXFactor], 100);
        b[blade::kScaleY] = ScaleDiv(b[blade::kScaleY], b[blade::kScaleYFactor], 100);
        b[blade::kSpeedFactor] -= 3;
        b[blade::kScaleXFactor] -= 3;
        b[blade::kScaleYFactor] -= 2;
        // The blade goes on being drawn and moved after frame 20, but leaves nothing new behind.
        // It has no explicit end: its x scale drops from 3.6 on frame 10 to about 0.23 on frame 20
        // and on toward 0.
        if (f > 20) return;
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kAfterFirst, kAfterEnd)) {
                // Shifted by one so that int 0 of the new record stays as SpawnRecord left it.
                for (int k = 0; k < 8; ++k)
                    r[1 + k] = b[k];
                // The blade's own angle, -75 degrees, in the unit of the records.
                r[bladeafter::kAngle] = -750;
                // Stored times ten: drawn at 50 and lowered by 5 a frame, so it has faded after
                // ten draws.
                r[bladeafter::kAlpha] = 500;
            }
        // Fewer sparks as the blade slows: 15 on frame 10, 5 on frame 20, 110 in all. The range
        // has 100 records, so a spawn can find none free.
        for (int i = 0; i < 25 - f; ++i)
            SpawnTrailingSpark(f, b[blade::kX], b[blade::kY]);
    }

    void Ball(int f) {
        // Nothing is drawn or moved after frame 19; the impact glow takes over on frame 20.
        if (f < 1 || f > 19) return;
        SpellInt* b = s_.Particle(0);
        BlendAdd(b[ball::kAlpha]);
        sys_.DrawRotatedImage(Px(b[ball::kX]), Px(b[ball::kY]), Real(b[ball::kScale]) / 1000.0, 0.0, s_.Image(20), 1, 0,
                              1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        b[ball::kX] += b[ball::kSpeedX];
        b[ball::kY] += b[ball::kSpeedY];
        b[ball::kSpeedX] += b[ball::kSpeedXStep];
        b[ball::kSpeedY] += b[ball::kSpeedYStep];
        // Shrinks from scale 6 on frame 1 to about 0.26 on frame 19.
        b[ball::kScale] = ScaleDiv(b[ball::kScale], b[ball::kScaleFactor], 100);
        b[ball::kAlpha] -= 1;
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kAfterFirst, kAfterEnd)) {
                r[ballafter::kX] = b[ball::kX];
                r[ballafter::kY] = b[ball::kY];
                r[ballafter::kScale] = b[ball::kScale];
                // Kept in the record but the same for each afterimage. With alpha 200 falling by
                // 30 a frame, the image shows for seven draws, the last at 20.
                r[ballafter::kScaleFactor] = 96;
                r[ballafter::kAlpha] = 200;
            }
        for (int i = 0; i < 5; ++i)
            SpawnTrailingSpark(f, b[ball::kX], b[ball::kY]);
    }

    // Around the blade's (ball's) moved position, flying back up along its path.
    void SpawnTrailingSpark(int f, int64_t x, int64_t y) {
        SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        r[PARTICLE_X] = x + 2000 - R(4000);
        // The blade scatters its sparks over 40 px up and down instead of 20, matching its long
        // shape.
        r[PARTICLE_Y] = magic_ ? y + 2000 - R(4000) : y + 4000 - R(8000);
        r[spark::kSpeed] = R(1600) + 100;
        r[spark::kSpeedDivisor] = R(15) + 110;
        // Between -65 and -85 degrees, centred on the blade's -75, hence back against its travel.
        // The ball uses the same directions.
        r[spark::kDirection] = -650 - R(200);
        r[spark::kRotation] = R(3599);
        // Early sparks of the ball are up to 2.52 times larger.
        r[spark::kScale] = magic_ ? TruncSaturate((R(480) + 160) * (1 + (20 - f) * 0.08)) : R(480) + 160;
        r[spark::kRotationStep] = R(30) + 10;
        r[spark::kScaleDivisor] = R(10) + 106;
        // Bends the flight by up to 2.4 degrees a frame to either side.
        r[spark::kDirectionStep] = 24 - R(48);
    }

    void DrawAfterimages() {
        // The two layouts share this range and give the same ints different meanings, so magic_
        // must match the strike that spawned them. No record is freed here: at most 38 (ball) or
        // 22 (blade) are made, which fit into 100, and their alpha just keeps falling below 0.
        s_.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (magic_) {
                using namespace ballafter;
                BlendAdd(r[kAlpha]);
                sys_.DrawRotatedImage(Px(r[kX]), Px(r[kY]), Real(r[kScale]) / 1000.0, 0.0, s_.Image(21), 1, 0, 1);
                ++r[PARTICLE_AGE];
                r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
                r[kAlpha] -= 30;
            } else {
                using namespace bladeafter;
                BlendAdd(r[kAlpha] / 10);
                sys_.DrawRotatedImageXY(Px(r[kX]), Px(r[kY]), Real(r[kScaleX]) / 1000.0, Real(r[kScaleY]) / 1000.0,
                                        Tenths(r[kAngle]), s_.Image(21), 1);
                ++r[PARTICLE_AGE];
                r[kAlpha] -= 50;
            }
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Trailing sparks (images 22-24) and impact sparks (images 7-9) differ only in their draw.
    void DrawSparks(int first, int end, bool impact) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            const int x = Px(r[PARTICLE_X]), y = Px(r[PARTICLE_Y]);
            const double scale = Real(r[kScale]), rotation = Tenths(r[kRotation]);
            // Half strength for the wide, soft layers; the small cores follow at full strength on
            // top.
            plat::SetDrawBlendMode(plat::kBlendAdd, 128);
            if (impact) {
                sys_.DrawRotatedImage(x, y, scale / 2000.0, 0.0, s_.Image(7), 1, 0, 1);
                sys_.DrawRotatedImage(x, y, scale / 500.0, rotation, s_.Image(8), 1, 0, 1);
                plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(8), 1, 0, 1);
                sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(9), 1, 0, 1);
            } else {
                sys_.DrawRotatedImage(x, y, scale / 2000.0, 0.0, s_.Image(22), 1, 0, 1);
                plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                sys_.DrawRotatedImage(x, y, scale / 800.0, 0.0, s_.Image(23), 1, 0, 1);
                sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(24), 1, 0, 1);
            }
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[kDirection]);
            // Position moves with the old speed and direction before either is changed.
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // Division plus a fixed loss: 160 with divisor 110 becomes about 142. The loss matters
            // most for small sparks and brings them under 10, where they are freed. An impact
            // spark spawned at scale 10 is therefore drawn once.
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{3};
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Glow(int image, int64_t param, double scale) {
        BlendAdd(param);
        DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, 0.0, image);
    }

    // Converging on frames 1-15 (ball: 1-19), the impact glow from then on; the impact glow's scales grow from
    // frame 16 in both strikes.
    void TargetGlow(int f) {
        // The last converging frame; the impact glow begins on the very next one, 16 for the blade
        // and 20 for the ball.
        const int convergeEnd = magic_ ? 19 : 15;
        if (f >= 1 && f <= convergeEnd) {
            Glow(1, 12 * f, 10 - 0.55 * f);
            // The two rings close in while fading: scale 12.6 at 460 on frame 1, and for the blade
            // 2.8 at 180 on frame 15. The ball's four extra frames bring the scale down to about
            // 0.
            Glow(10, 480 - 20 * f, 13.3 - 0.7 * f);
            Glow(0, 480 - 20 * f, 13.3 - 0.7 * f);
        } else if (f > convergeEnd) {
            // The fade counts from the strike's own first impact frame, so both start at 300.
            // Growth counts from frame 16, so the ball's glow starts at scale 4.4 where the
            // blade's starts at 4. Image 7 reaches 0 on frame 36 for the blade and on frame 40 for
            // the ball.
            const int64_t t = int64_t{f} - (convergeEnd + 1);
            const double grow = static_cast<double>(int64_t{f} - 16);
            Glow(7, 300 - 15 * t, 4 + 0.1 * grow);
            Glow(1, 300 - 10 * t, 0.5 + 0.01 * grow);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // A line or streak at its radius from its centre along its angle, in 1/100 pixel (the same fields in all three).
    static_assert(line::kRadius == longstreak::kRadius && line::kAngle == longstreak::kAngle);
    // A record keeps its centre fixed and moves by its radius alone: 32000 at angle 0 lies 320 px
    // to the right of the centre. The line names serve all three kinds, which the assertion above
    // guards.
    static void PointOf(const SpellInt* r, int* x, int* y) {
        const double angle = Tenths(r[line::kAngle]);
        *x = Px(r[PARTICLE_X] + int64_t{PolarX(r[line::kRadius], angle)});
        *y = Px(r[PARTICLE_Y] + int64_t{PolarY(r[line::kRadius], angle)});
    }

    void Lines(int f) {
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 5; ++i) {
                SpellInt* r = s_.SpawnRecord(kLinesFirst, kLinesEnd);
                if (!r) continue;
                using namespace line;
                r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
                // 320 to 2320 px from the centre, so many lines start far out.
                r[kRadius] = (R(2000) + 320) * 100;
                // Size follows distance. A radius of 200000 gives 125, which is width scale 1.25;
                // the length is then stretched 2 to 14 times, to between 250 and 1750. The width
                // is computed from the radius again, so it does not take part in the stretching.
                r[kLength] = r[kRadius] * 100 / 160000;
                r[kLength] = r[kLength] * (R(1200) + 200) / 100;
                r[kWidth] = r[kRadius] * 100 / 160000;
                r[kAngle] = R(3599);
                r[kSlowDivisor] = R(20) + 120;
            }
        s_.ForEachLive(kLinesFirst, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace line;
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            plat::SetDrawBlendMode(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, Real(r[kLength]) / 100.0, Real(r[kWidth]) / 100.0, Tenths(r[kAngle]),
                                    s_.Image(2), 1);
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Radius, length and width share one divisor, 1.2 to 1.4, so a line rushes inward and
            // shrinks in proportion without ever crossing the centre.
            r[kRadius] = ScaleDiv(r[kRadius], 100, r[kSlowDivisor]);
            r[kLength] = ScaleDiv(r[kLength], 100, r[kSlowDivisor]);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kSlowDivisor]);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Three frames, beginning with the first frame given to HitStop in Run: 18 to 20 for the
    // blade, 21 to 23 for the ball.
    bool StreakFrame(int f) const {
        const int first = magic_ ? 21 : 18;
        return f >= first && f <= first + 2;
    }

    void WideStreaks(int f) {
        if (StreakFrame(f))
            for (int fan = 0; fan < 20; ++fan) {
                // Shared by the eight streaks of a fan, which then vary by about 10 px in distance
                // and 3 degrees in angle, so they read as one bundle. Twenty fans on three frames
                // make 480 records, within the 900 of the range.
                const int d = R(40) + 120, w = R(4) + 16, a = R(3599);
                for (int i = 0; i < 8; ++i) {
                    SpellInt* r = s_.SpawnRecord(kWideFirst, kWideEnd);
                    if (!r) continue;
                    using namespace wide;
                    r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                    r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
                    r[kRadius] = (d + R(20) - 10) * 100;
                    r[kSpeed] = R(1200) + 1200;
                    // Stays positive: the smallest case is 16 - 12 = 4.
                    r[kLength] = w + R(24) - 12;
                    r[kWidth] = R(120) + 5;
                    r[kAlpha] = R(300) + 300;
                    r[kAngle] = a + R(60) - 30;
                    r[kSlowDivisor] = R(10) + 110;
                    // Length keeps 70 to about 82 percent a frame while width is divided by only
                    // 1.1 to 1.2, so streaks shorten faster than they narrow.
                    r[kLengthFactor] = R(12) + 70;
                }
            }
        // Every shadow first, then every glow.
        s_.ForEachLive(kWideFirst, kWideEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace wide;
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            // The shadow is about 9 percent larger than the glow (1/92 against 1/100), which
            // leaves a dark edge. This loop changes no field, so the second one draws from the
            // same values.
            BlendAlpha(r[kAlpha] / 2);
            sys_.DrawRotatedImageXY(x, y, Real(r[kLength]) / 92.0, Real(r[kWidth]) / 92.0, Tenths(r[kAngle]),
                                    s_.Image(3), 1);
        });
        s_.ForEachLive(kWideFirst, kWideEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace wide;
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            BlendAdd(r[kAlpha] / 4);
            sys_.DrawRotatedImageXY(x, y, Real(r[kLength]) / 100.0, Real(r[kWidth]) / 100.0, Tenths(r[kAngle]),
                                    s_.Image(6), 1);
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kSpeed];
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSlowDivisor]);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kSlowDivisor]);
            // Starts at 300 to 600, so a streak has faded after at most about ten frames, long
            // before the age limit frees its record.
            r[kAlpha] -= 60;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void LongStreaks(int f) {
        if (StreakFrame(f))
            for (int fan = 0; fan < 8; ++fan) {
                const int d = R(50) + 200, w = R(6) + 24, a = R(3599);
                for (int i = 0; i < 3; ++i) {
                    SpellInt* r = s_.SpawnRecord(kLongFirst, kLongEnd);
                    if (!r) continue;
                    using namespace longstreak;
                    r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                    r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
                    r[kRadius] = (d + R(20) - 10) * 100;
                    r[kLength] = w + R(44) - 22;
                    // In thousandths, unlike the length, which is in hundredths; the draw below
                    // divides accordingly.
                    r[kWidth] = R(1500) + 100;
                    r[kAlpha] = R(300) + 300;
                    r[kAngle] = a + R(60) - 30;
                    r[kWidthFactor] = 80 - R(20);
                    r[kSpeed] = R(2400) + 1200;
                    // From 90 to about 102 percent, so a few streaks grow longer while they fly.
                    r[kLengthFactor] = R(12) + 90;
                }
            }
        s_.ForEachLive(kLongFirst, kLongEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace longstreak;
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            BlendAdd(r[kAlpha]);
            sys_.DrawRotatedImageXY(x, y, Real(r[kLength]) / 100.0, Real(r[kWidth]) / 1000.0, Tenths(r[kAngle]),
                                    s_.Image(3), 1);
            if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            // The speed is constant here; the wide streaks slow down instead.
            r[kRadius] += r[kSpeed];
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            // This ends a long streak in practice: even the widest, 1600 at 80 percent, falls to 0
            // or below after about 14 frames, well before age 50.
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100) - int64_t{15};
            if (r[kWidth] <= 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 30;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void ImpactSparks(int f) {
        // The same frames in both strikes, so the ball's sparks start while it is still arriving.
        // Eight on each of five frames make 40 of the 100 records.
        if (f >= 16 && f <= 20)
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = s_.SpawnRecord(kImpactFirst, kImpactEnd);
                if (!r) continue;
                using namespace spark;
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + R(40) - 20) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + R(40) - 20) * 100;
                r[kSpeed] = R(4500) + 500;
                r[kSpeedDivisor] = R(15) + 115;
                // The blade throws sparks all round; the ball throws them between 125 and 325
                // degrees, centred on up and left.
                r[kDirection] = magic_ ? 3250 - R(2000) : R(3599);
                r[kRotation] = R(3599);
                r[kScale] = R(1500) + 10;
                r[kRotationStep] = R(100) + 20;
                r[kScaleDivisor] = R(8) + 112;
                r[kDirectionStep] = 20 - R(40);
            }
        DrawSparks(kImpactFirst, kImpactEnd, true);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool magic_;
};

// Sets both frame marks on each call, before anything reads them here. Without a system nothing is
// drawn, but FrameResult is still returned, so the caller's timeline goes on.
int Animate(CSpell& spell, int frame, bool magic) {
    spell.endFrame = 40;
    spell.hitFrame = magic ? 16 : 13;
    if (spell.system) Strike(spell, magic).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace commands::strike

namespace commands {

int AnimatePhysicalStrike(CSpell& spell, int frame) {
    return strike::Animate(spell, frame, false);
}

int AnimateMagicStrike(CSpell& spell, int frame) {
    return strike::Animate(spell, frame, true);
}

} // namespace commands
