/*
 * Plays a 54-frame debuff animation: lines and rings close in on the target while a ball arcs
 * towards it, then the impact at frame 16 brings a sinking icon, flat circles, falling streaks,
 * bursts and sparks. Animate builds a Timeline for each frame, so nothing in that object survives;
 * the ball and all particles live in the spell's records. Run spawns, draws and moves each group
 * in a fixed order, which is also the order in which they cover one another. Frame 1 must come
 * first, since it loads the files and sets the ball's starting values. The style chooses colours,
 * icon, sounds, fades and a dark variant.
 */
#include "platform/plat.h"
#include "spells/e1591_1629/StatSkills.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace statskills::debuffball {

namespace debuffball_records {
// Records of 20 ints.
constexpr int kBall = 0;
// The ranges must not overlap, as each one is read with its own field layout. They hold what Run
// spawns: 45 converging lines here, 72 outer and 480 inner burst lines, and 120 ring streaks.
constexpr int kLinesFirst = 10, kLinesEnd = 100;
constexpr int kOuterFirst = 100, kOuterEnd = 2000;
constexpr int kInnerFirst = 2100, kInnerEnd = 3000;
constexpr int kSparksFirst = 3000, kSparksEnd = 3100;
constexpr int kAfterFirst = 5000, kAfterEnd = 5100;
// The tightest range: five sparks a frame over the ball's 19 frames make 95 for 100 records.
constexpr int kBallSparksFirst = 5100, kBallSparksEnd = 5200;
constexpr int kRingFirst = 9000, kRingEnd = 9200;

namespace ball {
constexpr int kVx = 3, kAx = 4, kVy = 5, kAy = 6, kScale = 7, kScaleFactor = 8, kAlpha = 9;
}
// A line at its distance from a centre along its angle (tenths of a degree); the converging lines and both bursts.
namespace line {
// kDivisor divides in the converging lines and the inner bursts, but in the outer bursts it is a
// percentage that multiplies the height.
constexpr int kDistance = 3, kWidth = 4, kHeight = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kSpeed = 9,
              kWidthFactor = 10;
}
// Sparks and ball sparks: the glow layout with angles in tenths of a degree.
namespace spark {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10;
}
namespace after {
constexpr int kScale = 3, kScaleFactor = 4, kAlpha = 5;
}
// A streak standing on a flat ring about a moving centre.
namespace ring {
// Angles are in hundredths of a degree here, unlike the tenths used by the lines and sparks, so
// the conversion helpers cannot be swapped.
constexpr int kRadius = 3, kRingAngle = 4, kSpeed = 5, kSpeedFactor = 6, kDirection = 7, kRotation = 8, kWidth = 9,
              kHeight = 10, kAlpha = 11, kWidthFactor = 12, kHeightFactor = 13, kImage = 14;
}

// One additive draw of a spark: blend parameter, image slot, size divisor, turned by the spark's rotation.
struct SparkLayer {
    int alpha, image, sizeDivisor;
    bool rotated;
};
// The first entry doubles as the black under-copy in the dark style, so the wide halo has to stay
// in front. Entries with equal alpha stand together because Sparks changes the blend only when
// alpha differs from the entry before.
constexpr SparkLayer kSparkLayers[] = {{.alpha = 128, .image = 7, .sizeDivisor = 2000, .rotated = false},
                                       {.alpha = 128, .image = 8, .sizeDivisor = 500, .rotated = true},
                                       {.alpha = 255, .image = 8, .sizeDivisor = 1000, .rotated = true},
                                       {.alpha = 255, .image = 9, .sizeDivisor = 1000, .rotated = true}};
constexpr SparkLayer kBallSparkLayers[] = {{.alpha = 128, .image = 22, .sizeDivisor = 2000, .rotated = false},
                                           {.alpha = 255, .image = 23, .sizeDivisor = 800, .rotated = false},
                                           {.alpha = 255, .image = 24, .sizeDivisor = 1000, .rotated = true}};
} // namespace debuffball_records

using namespace debuffball_records;

class Timeline {
public:
    // Binds a reference through spell.system, so the caller must have checked that pointer.
    Timeline(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, 180);
        if (f == 1) Load();
        // Cues comes after Load so that a cue on frame 1 finds its sound in place.
        Cues(f);
        // The dark style draws its sparks here, beneath everything that follows; otherwise they
        // are drawn after the bursts. Sparks spawned later in this frame therefore first show on
        // the next frame in the dark style.
        if (st_.dark) Sparks(kSparksFirst, kSparksEnd, kSparkLayers);
        if (f >= 16) ImpactBlock(f);
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 5; ++i)
                SpawnRingStreak(f);
        RingStreaks();
        // The ball stays until frame 19, three frames past the impact. It runs before the two
        // calls below so that its new afterimages and sparks are drawn at once.
        if (f >= 1 && f <= 19) Ball(f);
        Afterimages();
        Sparks(kBallSparksFirst, kBallSparksEnd, kBallSparkLayers);
        if (f >= 1 && f <= 19) GatheringRings(f);
        if (f >= 20) Afterglow(f);
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 5; ++i)
                SpawnConvergingLine();
        ConvergingLines();
        if (f >= 21 && f <= 23)
            for (int g = 0; g < 20; ++g)
                SpawnInnerGroup();
        InnerBursts();
        if (f >= 21 && f <= 23)
            for (int g = 0; g < 8; ++g)
                SpawnOuterGroup();
        OuterBursts();
        if (f >= 16 && f <= 20)
            for (int i = 0; i < 8; ++i)
                SpawnSpark(false, f);
        if (!st_.dark) Sparks(kSparksFirst, kSparksEnd, kSparkLayers);
        // The flash starts at 130 - 80 = 50 on frame 16 and ends at 5 on frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        // Starts at 48 on the impact and loses 6 a frame down to 6 at frame 23; the 0 on other
        // frames clears the request.
        sys_.shakeRequest = f >= 16 && f <= 23 ? 144 - 6 * f : 0;
    }

private:
    static int R(int64_t n) { return SpellRand(n); }
    // The tint stays set for later draws, so each use of Black is followed by White before
    // anything coloured is drawn.
    static void Black() { plat::SetDrawBright(0, 0, 0); }
    static void White() { plat::SetDrawBright(255, 255, 255); }
    static double Real(int64_t v) { return static_cast<double>(v); }
    int TX() const { return s_.TargetCenterX(); }
    int TY() const { return s_.TargetCenterY(); }

    void Load() {
        // Each slot's stem in the member's first or second colour, white, or (no stem) the member's icon.
        enum Colour { kA, kB, kWhite };
        struct Stem {
            int slot;
            const char* stem;
            Colour colour;
        };
        // The suffix is appended to the stem, so slot 9 loads Spark02_WH.png. Slot 31 has no stem
        // and takes the style's icon name unchanged.
        static constexpr Stem kStems[] = {{0, "SRing01", kA},    {1, "Blur01", kA},        {2, "CLine01", kA},
                                          {3, "CLine02", kA},    {6, "CLine02", kB},       {7, "Blur01", kB},
                                          {8, "Spark01", kB},    {9, "Spark02", kWhite},   {10, "SRing01B", kA},
                                          {20, "Ball02", kA},    {21, "Ball01", kB},       {22, "Blur01", kB},
                                          {23, "Spark01", kA},   {24, "Spark02", kWhite},  {30, "CLine01", kA},
                                          {31, nullptr, kWhite}, {32, "MagicCircle03", kB}};
        const std::string folder = "Content/img1/Spell/";
        for (const Stem& m : kStems) {
            const char* code = m.colour == kA ? st_.colourA : m.colour == kB ? st_.colourB : "WH";
            const std::string name = m.stem ? std::string(m.stem) + "_" + code + ".png" : std::string(st_.icon);
            s_.LoadImageAt(m.slot, (folder + name).c_str());
        }
        const SpellFile sounds[] = {
            {0, "magic011_1.ogg"}, {1, "debuff001.mp3"}, {2, st_.sound2}, {3, st_.sound3}, {10, "SS001_1.ogg"}};
        // A style may leave sound2 or sound3 null; the slot is then not loaded.
        for (const SpellFile& f : sounds)
            if (f.name) s_.LoadSoundAt(f.slot, (std::string("Content/se1/Spell/") + f.name).c_str());
        // The ball starts 380 pixels right of the target's centre and 100 above it. These speeds
        // and accelerations belong together: after 19 moves the horizontal offset is 38000 + 19 *
        // 1600 - 171 * 400 = 0, and the vertical one is -10000 - 60800 + 75240 = 4440, about 44
        // pixels below the centre. Changing one value, or the number of frames, moves the end
        // point.
        SpellInt* b = s_.Particle(kBall);
        b[PARTICLE_X] = int64_t{TX()} * 100 + 38000;
        b[PARTICLE_Y] = int64_t{TY()} * 100 - 10000;
        b[ball::kVx] = 1600;
        b[ball::kAx] = -400;
        b[ball::kVy] = -3200;
        b[ball::kAy] = 440;
        b[ball::kScale] = 6000;
        b[ball::kScaleFactor] = 84;
        b[ball::kAlpha] = 400;
    }

    void Cues(int f) {
        for (const Cue& c : st_.cues) {
            // The percentage is applied on every frame, whether or not the cue is due, and a 0
            // keeps the value left by the cue before it. The order of the list therefore decides
            // how loud a cue is played.
            if (c.percent != 0) sys_.sePercent = c.percent;
            if (c.frame == f) s_.PlaySound(c.slot);
        }
        // Sets the level for sounds played after this timeline's cues; 0 leaves the last cue's
        // value in force.
        if (st_.percentAfter != 0) sys_.sePercent = st_.percentAfter;
    }

    // From the impact on, every frame: the glow over the target, the sinking stat icon, two flat magic circles
    // and a spark a frame rising from below the icon.
    void ImpactBlock(int f) {
        const int64_t g = int64_t{f} - 16;
        const double glowScale = 4.0 + 0.1 * Real(g);
        if (st_.dark) {
            // The value is 600 at the impact, still 260 at frame 33, and 0 at frame 46, so the
            // glow holds before it fades.
            BlendAlpha(920 - 20 * int64_t{f});
            Black();
            // Drawn twice so that the black layers add up to a deeper shadow; the coloured glow on
            // top has half their scale and leaves a dark border.
            DrawRotated(s_, TX(), TY(), glowScale, 0, 7);
            DrawRotated(s_, TX(), TY(), glowScale, 0, 7);
            BlendAdd(920 - 20 * int64_t{f});
            White();
            DrawRotated(s_, TX(), TY(), 2.0 + 0.05 * Real(g), 0, 7);
        } else if (st_.impactGlow) {
            BlendAdd(st_.glowBase - int64_t{st_.glowStep} * f);
            DrawRotated(s_, TX(), TY(), glowScale, 0, 7);
        }
        BlendAdd(st_.iconBase - int64_t{st_.iconStep} * f);
        // The icon starts 60 pixels above the target's centre and moves by iconDrop over 20
        // frames, quickly at first and slower towards the end.
        DrawRotated(s_, TX(), TY() - 60 + CGameSystem::Tween(st_.iconDrop, 20, TWEEN_EASE_OUT, 1.66, f - 16), 0.8, 0,
                    31);
        // Falls from 400 at the impact to 0 at frame 36, which is also the last frame that adds a
        // spark below.
        BlendAdd(720 - 20 * int64_t{f});
        const double angle = Degrees(Real(f) * 12);
        const double a = 1.2 + 0.012 * Real(g), b = 1.6 + 0.018 * Real(g);
        // Dividing the vertical scale by 3 lays the circles flat. The second is larger and 20
        // pixels lower, and both share one angle, so they turn together.
        sys_.DrawTransformedImage(TX(), TY() + 60, a, a / 3, angle, s_.Image(32));
        sys_.DrawTransformedImage(TX(), TY() + 80, b, b / 3, angle, s_.Image(32));
        if (f <= 36) SpawnSpark(true, f);
    }

    // The ball arcs in from the right, shrinking and shedding afterimages and sparks.
    void Ball(int f) {
        SpellInt* b = s_.Particle(kBall);
        BlendAdd(b[ball::kAlpha]);
        DrawRotatedAt(s_, b, Real(b[ball::kScale]) / 1000, 0, 20);
        // Position moves by the old velocity before the acceleration is added; swapping the two
        // steps would shift the end point worked out in Load.
        b[PARTICLE_X] += b[ball::kVx];
        b[PARTICLE_Y] += b[ball::kVy];
        b[ball::kVx] += b[ball::kAx];
        b[ball::kVy] += b[ball::kAy];
        b[ball::kScale] = b[ball::kScale] * b[ball::kScaleFactor] / 100;
        b[ball::kAlpha] -= 1;
        // Two afterimages on the same spot make the additive trail twice as strong. They take the
        // ball's position and scale after the move, which is where the ball itself is drawn next
        // frame.
        for (int i = 0; i < 2; ++i) {
            SpellInt* r = s_.SpawnRecord(kAfterFirst, kAfterEnd);
            if (!r) continue;
            r[PARTICLE_X] = b[PARTICLE_X];
            r[PARTICLE_Y] = b[PARTICLE_Y];
            r[after::kScale] = b[ball::kScale];
            r[after::kScaleFactor] = 96;
            r[after::kAlpha] = 200;
        }
        for (int i = 0; i < 5; ++i) {
            SpellInt* r = s_.SpawnRecord(kBallSparksFirst, kBallSparksEnd);
            if (!r) continue;
            r[PARTICLE_X] = b[PARTICLE_X] + 2000 - R(4000);
            r[PARTICLE_Y] = b[PARTICLE_Y] + 2000 - R(4000);
            r[spark::kSpeed] = R(1600) + 100;
            r[spark::kSpeedDivisor] = R(15) + 110;
            // Tenths of a degree with y pointing down: from -65 to about -85 degrees, so the
            // sparks drift up and slightly to the right.
            r[spark::kDirection] = -650 - R(200);
            r[spark::kRotation] = R(3599);
            // Sparks shrink along with the ball: the factor is 1 + 19 * 0.08 = 2.52 on frame 1 and
            // 1.08 on frame 19. The product is cut to a whole number when stored.
            r[spark::kSize] = Real(R(480) + 160) * (1 + Real(20 - int64_t{f}) * 0.08);
            r[spark::kRotationStep] = R(30) + 10;
            r[spark::kSizeDivisor] = R(10) + 106;
            r[spark::kDirectionStep] = 24 - R(48);
        }
    }

    void Afterimages() {
        s_.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[after::kAlpha]);
            DrawRotatedAt(s_, r, Real(r[after::kScale]) / 1000, 0, 21);
            ++r[PARTICLE_AGE];
            r[after::kScale] = r[after::kScale] * r[after::kScaleFactor] / 100;
            // Seven draws take the value from 200 down to 20. Nothing here resets the age, but the
            // 38 afterimages spawned in all fit in the range of 100.
            r[after::kAlpha] -= 30;
        });
    }

    // E1 (at the impact, below the icon) or E2 (a burst from the target's centre).
    void SpawnSpark(bool underIcon, int f) {
        SpellInt* r = s_.SpawnRecord(kSparksFirst, kSparksEnd);
        if (!r) return;
        if (underIcon) {
            r[PARTICLE_X] = (int64_t{TX()} + R(100) - 50) * 100;
            // The spawn height follows a falling curve of its own, so later sparks start up to 160
            // pixels lower, roughly keeping pace with the sinking icon.
            r[PARTICLE_Y] =
                (int64_t{TY()} - 110 + R(40) + CGameSystem::Tween(160, 30, TWEEN_EASE_OUT, 2.0, f - 16)) * 100;
            r[spark::kSpeed] = R(800) + 200;
            r[spark::kSpeedDivisor] = R(15) + 115;
            r[spark::kDirection] = R(3599);
        } else {
            r[PARTICLE_X] = (int64_t{TX()} + R(40) - 20) * 100;
            r[PARTICLE_Y] = (int64_t{TY()} + R(40) - 20) * 100;
            r[spark::kSpeed] = R(4500) + 500;
            r[spark::kSpeedDivisor] = R(15) + 115;
            // From 325 degrees down to about 125, so the burst leaves mainly upwards and to the
            // left.
            r[spark::kDirection] = 3250 - R(2000);
        }
        r[spark::kRotation] = R(3599);
        r[spark::kSize] = R(1500) + 10;
        r[spark::kRotationStep] = R(100) + 20;
        r[spark::kSizeDivisor] = R(8) + 112;
        r[spark::kDirectionStep] = 20 - R(40);
    }

    // Draws and moves the sparks of a range, each under a black copy of its first layer in the dark style.
    void Sparks(int first, int end, std::span<const SparkLayer> layers) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const int64_t size = r[spark::kSize];
            const double rotation = Tenths(r[spark::kRotation]);
            if (st_.dark) {
                BlendAlpha(255);
                Black();
                DrawRotated(s_, x, y, Real(size) / layers[0].sizeDivisor, 0, layers[0].image);
            }
            for (size_t i = 0; i < layers.size(); ++i) {
                const SparkLayer& l = layers[i];
                // The first layer always sets the blend, because the dark copy or the previous
                // spark leaves another mode behind.
                if (i == 0 || l.alpha != layers[i - 1].alpha) BlendAdd(l.alpha);
                if (i == 0 && st_.dark) White();
                DrawRotated(s_, x, y, Real(size) / l.sizeDivisor, l.rotated ? rotation : 0, l.image);
            }
            BlendNone();
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[spark::kDirection]);
            r[PARTICLE_X] += PolarX(r[spark::kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[spark::kSpeed], direction);
            r[spark::kSpeed] = r[spark::kSpeed] * 100 / r[spark::kSpeedDivisor];
            r[spark::kDirection] += r[spark::kDirectionStep];
            // The extra 3 makes small sparks die soon instead of lingering: with a divisor of 112
            // a size of 12 becomes 10 - 3 = 7, which is under 10 and frees the record.
            r[spark::kSize] = r[spark::kSize] * 100 / r[spark::kSizeDivisor] - 3;
            if (r[spark::kSize] < 10) r[PARTICLE_AGE] = 0;
            r[spark::kRotation] += r[spark::kRotationStep];
        });
    }

    void SpawnRingStreak(int f) {
        SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{TX()} * 100;
        r[PARTICLE_Y] = (int64_t{TY()} - 80) * 100;
        r[ring::kRadius] = R(1200) + 12000;
        // The starting point advances 15 degrees a frame round the ring, scattered by up to 30
        // degrees either way, so the streaks sweep around the target.
        r[ring::kRingAngle] = 1500 * (int64_t{f} - 16) + 3000 - R(6000);
        r[ring::kSpeed] = R(2000) + 3600;
        r[ring::kSpeedFactor] = 80 - R(5);
        r[ring::kDirection] = 9000;
        r[ring::kRotation] = 9000;
        r[ring::kWidth] = R(1200) + 600;
        r[ring::kHeight] = R(800) + 200;
        r[ring::kAlpha] = R(200) + 300;
        r[ring::kWidthFactor] = 90;
        r[ring::kHeightFactor] = 95 - R(5);
        r[ring::kImage] = 30;
    }

    void RingStreaks() {
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double ringAngle = Hundredths(r[ring::kRingAngle]);
            const int64_t x = r[PARTICLE_X] + PolarX(r[ring::kRadius], ringAngle);
            // A third of the height turns the circle into a flat ring. The record's own x and y
            // are the ring's centre, so moving them below carries the streak down without changing
            // its place on the ring.
            const int64_t y = r[PARTICLE_Y] + PolarY(r[ring::kRadius], ringAngle) / 3;
            BlendAdd(r[ring::kAlpha] / 3);
            DrawRotatedXY(s_, SpellPixels(x), SpellPixels(y), Real(r[ring::kWidth]) / 1000,
                          Real(r[ring::kHeight]) / 1000, Hundredths(r[ring::kRotation]), SaturateInt(r[ring::kImage]));
            ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[ring::kDirection]);
            r[PARTICLE_X] += PolarX(r[ring::kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[ring::kSpeed], direction);
            r[ring::kSpeed] = r[ring::kSpeed] * r[ring::kSpeedFactor] / 100;
            r[ring::kWidth] = r[ring::kWidth] * r[ring::kWidthFactor] / 100;
            r[ring::kHeight] = r[ring::kHeight] * r[ring::kHeightFactor] / 100 - 3;
            // A streak ends when either its height or its alpha runs out. An alpha of 300 loses 16
            // a frame and is gone after 19 frames, unless the height gives out first.
            if (r[ring::kHeight] <= 0) r[PARTICLE_AGE] = 0;
            r[ring::kAlpha] -= 16;
            if (r[ring::kAlpha] <= 0) r[PARTICLE_AGE] = 0;
        });
    }

    void GatheringRings(int f) {
        BlendAdd(12 * int64_t{f});
        DrawRotated(s_, TX(), TY(), 10 - 0.55 * f, 0, 1);
        BlendAdd(480 - 20 * int64_t{f});
        // Both rings close to a point: 13.3 - 0.7 * 19 = 0 on frame 19, the last frame on which
        // they are drawn.
        DrawRotated(s_, TX(), TY(), 13.3 - 0.7 * f, 0, 10);
        DrawRotated(s_, TX(), TY(), 13.3 - 0.7 * f, 0, 0);
        BlendNone();
    }

    void Afterglow(int f) {
        // Counted from the impact and not from frame 20, so this glow has the same scale as the
        // one in ImpactBlock, 4.4 at frame 20.
        const double g = Real(int64_t{f} - 16);
        BlendAdd(600 - 15 * int64_t{f});
        DrawRotated(s_, TX(), TY(), 4.0 + 0.1 * g, 0, 7);
        BlendAdd(500 - 10 * int64_t{f});
        DrawRotated(s_, TX(), TY(), 0.5 + 0.01 * g, 0, 1);
        BlendNone();
    }

    // The point of a line record: its distance from the centre along its angle.
    static int LineX(const SpellInt* r) {
        // A line's x and y stay on the centre and only its distance changes, so changing the
        // distance slides it straight in or out.
        return SpellPixels(r[PARTICLE_X] + PolarX(r[line::kDistance], Tenths(r[line::kAngle])));
    }
    static int LineY(const SpellInt* r) {
        return SpellPixels(r[PARTICLE_Y] + PolarY(r[line::kDistance], Tenths(r[line::kAngle])));
    }

    void SpawnConvergingLine() {
        SpellInt* r = s_.SpawnRecord(kLinesFirst, kLinesEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{TX()} * 100;
        r[PARTICLE_Y] = int64_t{TY()} * 100;
        r[line::kDistance] = (int64_t{R(2000)} + 320) * 100;
        // First holds the distance as a percentage of 1600 pixels, which then scales the random
        // width; it needs the distance set above. At 320 pixels it is 20, so a far line starts
        // longer and thicker than a near one.
        r[line::kWidth] = r[line::kDistance] * 100 / 160000;
        r[line::kWidth] = (R(1200) + 200) * r[line::kWidth] / 100;
        r[line::kHeight] = r[line::kDistance] * 100 / 160000;
        r[line::kAngle] = R(3599);
        r[line::kDivisor] = R(20) + 120;
    }

    void ConvergingLines() {
        s_.ForEachLive(kLinesFirst, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(200);
            DrawRotatedXY(s_, LineX(r), LineY(r), Real(r[line::kWidth]) / 100, Real(r[line::kHeight]) / 100,
                          Tenths(r[line::kAngle]), 2);
            BlendNone();
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // One divisor for all three keeps a line's proportions while it closes in: with 120, a
            // distance of 160000 becomes 133333 on the next frame.
            for (int field : {line::kDistance, line::kWidth, line::kHeight})
                r[field] = r[field] * 100 / r[line::kDivisor];
        });
    }

    void SpawnInnerGroup() {
        // The eight lines of a group share these base values and differ by a few units each, which
        // bunches them into a narrow fan about 6 degrees wide. The base width of at least 16 keeps
        // the width positive after up to 12 is taken off.
        const int a = R(40) + 120, b = R(4) + 16, h = R(3599);
        for (int i = 0; i < 8; ++i) {
            SpellInt* r = s_.SpawnRecord(kInnerFirst, kInnerEnd);
            if (!r) continue;
            r[PARTICLE_X] = int64_t{TX()} * 100;
            r[PARTICLE_Y] = int64_t{TY()} * 100;
            r[line::kDistance] = (int64_t{a} + R(20) - 10) * 100;
            r[line::kWidth] = b + R(24) - 12;
            r[line::kHeight] = R(120) + 5;
            r[line::kAngle] = h + R(60) - 30;
            r[line::kDivisor] = R(10) + 110;
            r[line::kAlpha] = R(300) + 300;
            r[line::kSpeed] = R(1200) + 1200;
            r[line::kWidthFactor] = R(12) + 70;
        }
    }

    // A dark pass under a bright pass; the second moves the lines.
    void InnerBursts() {
        // Separate passes put every dark line under every bright one. This pass must not age or
        // move the records, or the bright lines would no longer lie on their dark copies, which
        // are about 9 percent larger.
        s_.ForEachLive(kInnerFirst, kInnerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAlpha(r[line::kAlpha] / 2);
            DrawRotatedXY(s_, LineX(r), LineY(r), Real(r[line::kWidth]) / 92, Real(r[line::kHeight]) / 92,
                          Tenths(r[line::kAngle]), 3);
        });
        s_.ForEachLive(kInnerFirst, kInnerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[line::kAlpha] / 4);
            DrawRotatedXY(s_, LineX(r), LineY(r), Real(r[line::kWidth]) / 100, Real(r[line::kHeight]) / 100,
                          Tenths(r[line::kAngle]), 6);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[line::kDistance] += r[line::kSpeed];
            r[line::kSpeed] = r[line::kSpeed] * 100 / r[line::kDivisor];
            r[line::kWidth] = r[line::kWidth] * r[line::kWidthFactor] / 100;
            r[line::kHeight] = r[line::kHeight] * 100 / r[line::kDivisor];
            // A starting alpha of 300 to 600 lasts about 5 to 10 frames, so lines fade well before
            // the age limit of 50.
            r[line::kAlpha] -= 60;
        });
    }

    void SpawnOuterGroup() {
        // Three lines to a group, starting farther out than the inner ones. The base width of at
        // least 24 stays positive after up to 22 is taken off.
        const int a = R(50) + 200, b = R(6) + 24, h = R(3599);
        for (int i = 0; i < 3; ++i) {
            SpellInt* r = s_.SpawnRecord(kOuterFirst, kOuterEnd);
            if (!r) continue;
            r[PARTICLE_X] = int64_t{TX()} * 100;
            r[PARTICLE_Y] = int64_t{TY()} * 100;
            r[line::kDistance] = (int64_t{a} + R(20) - 10) * 100;
            r[line::kWidth] = b + R(44) - 22;
            r[line::kHeight] = R(1500) + 100;
            r[line::kAngle] = h + R(60) - 30;
            r[line::kDivisor] = 80 - R(20); // here the height's percent each frame
            r[line::kAlpha] = R(300) + 300;
            r[line::kSpeed] = R(2400) + 1200;
            r[line::kWidthFactor] = R(12) + 90;
        }
    }

    void OuterBursts() {
        s_.ForEachLive(kOuterFirst, kOuterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[line::kAlpha]);
            // Height is in thousandths here, while the inner bursts use hundredths, so height
            // values cannot be copied from one spawner to the other.
            DrawRotatedXY(s_, LineX(r), LineY(r), Real(r[line::kWidth]) / 100, Real(r[line::kHeight]) / 1000,
                          Tenths(r[line::kAngle]), 3);
            BlendNone();
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
            r[line::kDistance] += r[line::kSpeed];
            r[line::kWidth] = r[line::kWidth] * r[line::kWidthFactor] / 100;
            // The fixed 15 brings the height to 0 or below, which frees the record: at 80 percent
            // a height of 1600 becomes 1265, and one of 15 becomes -3.
            r[line::kHeight] = r[line::kHeight] * r[line::kDivisor] / 100 - 15;
            if (r[line::kHeight] <= 0) r[PARTICLE_AGE] = 0;
            r[line::kAlpha] -= 30;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

int Animate(CSpell& spell, int frame, const Style& style) {
    spell.endFrame = 54;
    spell.hitFrame = 16;
    // Without a system nothing is loaded or drawn, but the end and hit frames set above still
    // reach FrameResult.
    if (spell.system) Timeline(spell, style).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace statskills::debuffball
