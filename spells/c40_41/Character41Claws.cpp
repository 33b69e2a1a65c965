// 827 and 828, the claw strikes: vertical bars of light rise around the target; each claw strike is a glow with a
// shrinking ring, three claw lines sweeping through the strike point with afterimages and sparks, a burst and a red
// afterglow. 828 strikes more often, rains flame lines onto the target and ends with a large strike that throws dark
// and bright shards. The bars lengthen by a third every frame and the lines' factors run negative long after the end:
// the records saturate.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40Parts.h"
#include "spells/c40_41/Character41Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace claws41 {

// Streak fields.
constexpr int kStreakScaleX = 4, kStreakScaleY = 5, kStreakAlpha = 6, kStreakTurn = 7;
// Claw point fields.
constexpr int kStrike = 3, kSize = 4;
// Claw line fields (afterimages keep the position, scales 4 and 5, turn 9 and alpha 10).
constexpr int kSpeed = 3, kSpeedFactor = 4, kTurn = 5, kScaleX = 7, kScaleY = 8, kScaleXFactor = 9, kScaleYFactor = 10,
              kAlpha = 11;
// A shade's layout differs from a line's: width is 7 in a line but 4 here, turn is 5 there and 9
// here. SpawnShade therefore copies field by field, and a block copy would mix the values up.
constexpr int kShadeScaleX = 4, kShadeScaleY = 5, kShadeTurn = 9, kShadeAlpha = 10;
// Shard fields.
constexpr int kShardSpeed = 3, kShardSpeedFactor = 4, kShardHeading = 5, kShardHeadingStep = 6, kShardScaleX = 7,
              kShardScaleY = 9, kShardTurn = 11, kShardSpin = 12, kShardSpinFactor = 13, kShardAlpha = 14,
              kShardFade = 15, kShardImage = 16, kShardDark = 17;
// First slots of the ranges in the spell's shared record array. The neighbours must not overlap,
// because the same record is read with different field meanings by each range's code. SpawnShade
// and Shades write the end of the shade range as the literal 1000, and the flames end at the
// literal 2100, so moving a range means changing those too.
constexpr int kStreaks = 0, kPoints = 100, kLines = 200, kShades = 300, kShards = 1000, kFlames = 2000, kBurst = 6000,
              kGlows = 8000;

// The numbers are image slots that the drawing code uses as literals: 10 for the bars, 4 for the
// lines and their shades, 40 for the glow sparks. Renumbering an entry means changing its users.
constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_YE.png"},   {2, "Content/img1/Spell/Blur01_RE.png"},
    {3, "Content/img1/Spell/SRing01B_PH.png"}, {4, "Content/img1/Spell/CLine01_OR.png"},
    {10, "Content/img1/Spell/Blur01_OR.png"},  {30, "Content/img1/Spell/CLine02_RE.png"},
    {31, "Content/img1/Spell/CLine02_OR.png"}, {32, "Content/img1/Spell/Blur01_RE.png"},
    {40, "Content/img1/Spell/Blur01_RE.png"},  {41, "Content/img1/Spell/Spark01_YE.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"},
};
// Loaded for 828 alone. SpawnShard picks a shard image by adding a small random number to 50, so
// the shard images have to stay consecutive from there.
constexpr SpellFile kMoreImages[] = {
    {50, "Content/img1/Spell/Fog03_RE.png"},
    {51, "Content/img1/Spell/Fog03_OR.png"},
    {52, "Content/img1/Spell/Fog03_YE.png"},
    {60, "Content/img1/Spell/CLine01_RE.png"},
};

// What 827 and 828 do differently.
struct ClawStyle {
    // Bars appear on even frames from 2 to lastStreakFrame: 10 frames with one bar give 10 for
    // 827, and 18 frames with two give 36 for 828.
    int lastStreakFrame, streaksPerFrame, streakSpread;
    // The ring's blend strength is ringAlpha - 200 * age, so it reaches zero at age 5 for 1000 and
    // at age 6 for 1200. Those are also the burstAge values: the burst opens just as the ring has
    // faded.
    int ringAlpha;
    // Ring scale lost per frame, starting from 10. At the age where the ring has faded it is 10 -
    // 1.8 * 5 = 1.0 for 827 and 10 - 1.6 * 6 = 0.4 for 828.
    double ringShrink;
    int burstAge, firstGlowAge, glowsPerFrame;
    // How often a shade is drawn in one frame, and how much strength it loses per frame. Drawing
    // twice with additive blending doubles the light.
    int shadeDraws, shadeFade;
    bool big; // 828: line sparks from the line's own speed and width, point flashes, the finale
};
constexpr ClawStyle kSmall = {.lastStreakFrame = 20,
                              .streaksPerFrame = 1,
                              .streakSpread = 240,
                              .ringAlpha = 1000,
                              .ringShrink = 1.8,
                              .burstAge = 5,
                              .firstGlowAge = 4,
                              .glowsPerFrame = 8,
                              .shadeDraws = 1,
                              .shadeFade = 30,
                              .big = false};
constexpr ClawStyle kBig = {.lastStreakFrame = 36,
                            .streaksPerFrame = 2,
                            .streakSpread = 320,
                            .ringAlpha = 1200,
                            .ringShrink = 1.6,
                            .burstAge = 6,
                            .firstGlowAge = 5,
                            .glowsPerFrame = 16,
                            .shadeDraws = 2,
                            .shadeFade = 24,
                            .big = true};

class Claws {
public:
    // An id other than 828 gets the 827 style. The members are set here and not changed later;
    // what carries over from frame to frame lives in the spell's records. s.system is
    // dereferenced, so it must be set before construction.
    Claws(CSpell& s, int id) : s_(s), sys_(*s.system), style_(id == 828 ? kBig : kSmall), finale_(kPoints + 4) {}

    // Spawning comes before the matching update, so a new record is already handled in its first
    // frame. Points creates lines, Lines creates shades and sparks, and Points also creates shards
    // and bursts, so this order lets the children show in the frame they are made. It is the
    // drawing order too: bars lie at the bottom, sparks near the top, and the white flash covers
    // them.
    void Run(int frame) {
        const int64_t f = frame;
        // 66 and 60 are the same numbers AnimateClaws passes to RunAnimation as the end frame;
        // change them together.
        s_.DrawScreenDim(frame, style_.big ? 66 : 60, 210);
        if (f == 1) {
            if (style_.big) {
                s_.LoadSoundAt(0, "Content/se1/Spell/00828.ogg");
                LoadImages();
            } else {
                LoadFiles(s_, "Content/se1/Spell/00827.ogg", kImages);
            }
        }
        if (f >= 2 && f <= style_.lastStreakFrame && f % 2 == 0)
            for (int i = 0; i < style_.streaksPerFrame; ++i)
                SpawnStreak();
        Streaks();
        if (IsStrikeFrame(f)) SpawnPoint();
        Points();
        Lines();
        Shades();
        if (style_.big) {
            Shards();
            // Two flame lines on each of 9 frames make 18. Their sideways spread widens from 160
            // at frame 32 to 8 * 32 + 160 = 416 at frame 40, so the rain starts before the final
            // strike at 36 and fans out past it.
            if (f >= 32 && f <= 40)
                for (int i = 0; i < 2; ++i) {
                    const int64_t x = (int64_t{s_.TargetX()} + SpellRandSigned((f - 32) * 32 + 160)) * 100;
                    SpawnStreamer(s_, kFlames, 2100, f, x, -27000, 9000, 60, 40);
                }
            UpdateStreamers(s_, kFlames, 2100, 255, 0, INT64_MIN, 162000);
        }
        s_.UpdateBurstParticles(kBurst, kGlows);
        s_.UpdateGlowParticles(kGlows, 10000, 20, 50);
        Flash(f);
        // Assigned on each run, with 0 outside the shake windows, so an earlier request does not
        // linger.
        sys_.shakeRequest = Shake(f);
        if (style_.big)
            s_.HitStop(frame, 38, 42, 50);
        else
            s_.HitStop(frame, 26, 30, 50);
    }

private:
    void LoadImages() {
        LoadImageFiles(s_, kImages);
        LoadImageFiles(s_, kMoreImages);
    }

    // The number of strikes is tied to the slot tests in SpawnPoint: five frames fill slots
    // kPoints to kPoints + 4, three fill kPoints to kPoints + 2. Adding or removing a frame here
    // moves the slot of the last strike, so finale_ or the kPoints + 2 test has to follow.
    bool IsStrikeFrame(int64_t f) const {
        if (style_.big) return f == 6 || f == 10 || f == 14 || f == 18 || f == 36;
        return f == 6 || f == 12 || f == 24;
    }

    // p stays at -1 when there is nothing to flash. 827 flashes on its first strike, from 108 - 48
    // = 60 down to 4 at frame 13, and on its last, from 90 down to 9; the strike at 12 does not
    // restart it. 828 covers only the finale here, from 100 down to 10, as Points flashes its four
    // earlier strikes.
    void Flash(int64_t f) {
        int64_t p = -1;
        if (style_.big) {
            if (f >= 36 && f <= 45) p = 100 - 10 * (f - 36);
        } else if (f >= 6 && f <= 13) {
            p = 108 - 8 * f;
        } else if (f >= 24 && f <= 33) {
            p = 90 - 9 * (f - 24);
        }
        if (p >= 0) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(p));
    }

    // The shake restarts with the strikes. For 828 the remainder gives 8, 7, 6, 5 from frames 6,
    // 10 and 14, then 10 down to 1 from 18, and 40 down to 2 from 36. For 827 it runs 18 down to 3
    // twice, then 32 down to 2.
    int Shake(int64_t f) const {
        if (style_.big) {
            if (f >= 6 && f <= 17) return static_cast<int>(8 - (f - 6) % 4);
            if (f >= 18 && f <= 27) return static_cast<int>(28 - f);
            if (f >= 36 && f <= 55) return static_cast<int>((56 - f) * 2);
            return 0;
        }
        if (f >= 6 && f <= 11) return static_cast<int>((12 - f) * 3);
        if (f >= 12 && f <= 17) return static_cast<int>((18 - f) * 3);
        if (f >= 24 && f <= 39) return static_cast<int>((40 - f) * 2);
        return 0;
    }

    void SpawnStreak() {
        SpellInt* r = s_.SpawnRecord(kStreaks, kPoints);
        if (!r) return;
        // Record positions are in hundredths of a pixel, hence the factor 100; SpellPixels turns
        // them back for drawing.
        r[PARTICLE_X] = (int64_t{s_.TargetX()} + SpellRandSigned(style_.streakSpread)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} - SpellRand(600)) * 100;
        r[kStreakScaleX] = 120 + SpellRand(240);
        r[kStreakScaleY] = 80 + SpellRand(80);
        r[kStreakAlpha] = 100 + SpellRand(150);
        // A turn of -90 degrees stands the image upright, so the X scale is the bar's length and
        // the Y scale its thickness.
        r[kStreakTurn] = -9000;
    }

    void Streaks() {
        s_.ForEachLive(kStreaks, kPoints, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
            sys_.DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kStreakScaleX]) / 1000.0,
                static_cast<double>(r[kStreakScaleY]) / 1000.0, Hundredths(r[kStreakTurn]), s_.Image(10), 1);
            r[PARTICLE_AGE] += 1;
            r[kStreakScaleX] = ScaleDiv(r[kStreakScaleX], 133, 100);
            // The thickness decides how long a bar lives. Starting at 80 it is 0 after 20 frames
            // and -4 after 21, which frees the record; a start of 160 lasts 41 frames. The length
            // grows by 133/100 in the meantime, and this cut-off is what stops it.
            r[kStreakScaleY] -= 4;
            if (r[kStreakScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // The slot number tells which strike this is. That works because Points never frees a point,
    // so the slots fill up in strike order and none is reused.
    void SpawnPoint() {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kPoints, kLines, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(8000);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(8000);
        const bool last = style_.big ? index == finale_ : index == kPoints + 2;
        if (last) {
            // Angles are in hundredths of a degree and 90 degrees points down the screen, so the
            // last strike runs at a fixed 105 degrees, nearly straight down. It is also larger
            // than the others, whose size is about 4000.
            r[kStrike] = 10500;
            r[kSize] = style_.big ? 8000 : 6600;
            return;
        }
        // 828 turns its early strikes up to 120 degrees either way from -90. 827 crosses its first
        // two, around 150 and 30 degrees with 15 degrees of play.
        if (style_.big)
            r[kStrike] = -9000 + SpellRandSigned(12000);
        else
            r[kStrike] = (index == kPoints ? 15000 : 3000) + SpellRandSigned(1500);
        r[kSize] = 4000 + SpellRandSigned(1000);
    }

    void PointGlows(const SpellInt* r, int count, int speedRange, int scaleRange) {
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, kGlows, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2000),
                       .speed = 500 + SpellRand(speedRange),
                       .speedDivisor = 115 + SpellRand(15),
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 50 + SpellRand(scaleRange),
                       .scaleDivisor = 112 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 40});
    }

    // Walks the slots by hand because the slot number is needed to recognise the finale. The age
    // is raised before it is tested, so the stages below see the new value. No stage resets it,
    // which keeps the slot taken as SpawnPoint needs.
    void Points() {
        for (int i = kPoints; i < kLines; ++i) {
            SpellInt* r = s_.Particle(i);
            if (!r || r[PARTICLE_AGE] < 1) continue;
            r[PARTICLE_AGE] += 1;
            const int64_t age = r[PARTICLE_AGE];
            const bool finale = style_.big && i == finale_;
            // White flash of 828's ordinary strikes, 50 at age 5 down to 10 at age 9. The finale
            // is left out because Flash handles it.
            if (style_.big && !finale && age >= 5 && age <= 9)
                FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(50 - 10 * (age - 5)));
            // Up to age 9 the glow brightens from 100 to 450 while the ring closes in. From age 10
            // the red afterglow takes over at 300, grows by 0.1 per frame and loses 20, so it
            // reaches zero at age 25.
            if (age >= 2 && age <= 9) {
                SpellBlend(plat::kBlendAdd, 50 * age);
                DrawRotatedAt(s_, r, 1.0, 0, 1);
                DrawRotatedAt(s_, r, 0.5, 0, 1);
                SpellBlend(plat::kBlendAdd, style_.ringAlpha - 200 * age);
                DrawRotatedAt(s_, r, 10 - style_.ringShrink * static_cast<double>(age), 0, 3);
                SpellBlend(plat::kBlendNone, 255);
            } else if (age >= 10) {
                SpellBlend(plat::kBlendAdd, 300 - 20 * (age - 10));
                DrawRotatedAt(s_, r, 3.0 + 0.1 * static_cast<double>(age - 10), 0, 2);
                DrawRotatedAt(s_, r, 0.5, 0, 1);
                SpellBlend(plat::kBlendNone, 255);
            }
            // The exact age test makes the three lines spawn once per point.
            if (age == 2)
                for (int j = 0; j < 3; ++j)
                    SpawnLine(r, j);
            const int64_t s = r[kSize];
            // The burst scales with the strike by integer division. A size of 4000 gives 121, 16,
            // 800, 15, 10, 6 and 4; the 8000 of 828's finale gives 242, 32, 1600, 30, 20, 12 and
            // 8.
            if (age == style_.burstAge)
                s_.SpawnBurst(kBurst, kGlows, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), static_cast<int>(s / 33),
                              static_cast<int>(s / 250), static_cast<int>(s / 5), static_cast<int>(s / 266),
                              static_cast<int>(s / 400), static_cast<int>(s / 666), static_cast<int>(s / 1000), 420,
                              -30, 560, -30, 30);
            // 827 makes 8 sparks at ages 4 to 9, 48 per strike. 828 makes 16 at ages 5 to 9, which
            // is 80, and its finale adds 12 larger, faster ones per frame for 140 in all.
            if (age >= style_.firstGlowAge && age <= 9) {
                PointGlows(r, style_.glowsPerFrame, 4500, 1500);
                if (finale) PointGlows(r, 12, 10000, 6600);
            }
            if (finale && age == 6) {
                for (int k = 0; k < 33; ++k)
                    SpawnShard(r, true);
                for (int k = 0; k < 33; ++k)
                    SpawnShard(r, false);
            }
        }
    }

    // Sets up line j of a strike. The lines lie side by side at -s, 0 and +s across the strike
    // direction and start 15 * s behind the point, so that Lines can carry them through it. With s
    // = 4000 they are 40 pixels apart and start 600 pixels back.
    void SpawnLine(const SpellInt* point, int j) {
        SpellInt* r = s_.SpawnRecord(kLines, kShades);
        if (!r) return;
        const int64_t s = point[kSize], d = point[kStrike];
        r[PARTICLE_X] =
            point[PARTICLE_X] + PolarX((j - 1) * s, Hundredths(d + 9000)) + PolarX(15 * s, Hundredths(d + 18000));
        r[PARTICLE_Y] =
            point[PARTICLE_Y] + PolarY((j - 1) * s, Hundredths(d + 9000)) + PolarY(15 * s, Hundredths(d + 18000));
        // Speed and braking are matched to the 15 * s run-up. The first steps are 5, 4.5, about
        // 4.0 and about 3.5 times s, so a line is 1.5 * s short of the point after three steps and
        // 2 * s past it after four. Changing one of these numbers shifts the moment of the cut
        // against the burst.
        r[kSpeed] = 5 * s;
        r[kSpeedFactor] = 90;
        r[kTurn] = d;
        r[kScaleX] = s / 10 * 12;
        r[kScaleY] = s / 2;
        r[kScaleXFactor] = 97;
        r[kScaleYFactor] = 95;
        r[kAlpha] = 1;
    }

    // Draws a line first and moves it afterwards, so its first picture is at the starting place
    // with a strength of only 1. Lines are not freed here; they vanish because their width shrinks
    // to almost nothing.
    void Lines() {
        s_.ForEachLive(kLines, kShades, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000.0, static_cast<double>(r[kScaleY]) / 1000.0,
                                    Hundredths(r[kTurn]), s_.Image(4), 1);
            r[PARTICLE_AGE] += 1;
            const double heading = Hundredths(r[kTurn]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            // The factors drop as well, so the shrinking speeds up. A width of 4800 becomes 4656
            // at 97 percent, then about 4376 at 94 percent.
            r[kSpeedFactor] -= 1;
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kScaleXFactor] -= 3;
            r[kScaleYFactor] -= 1;
            r[kAlpha] += 35;
            const int64_t age = r[PARTICLE_AGE];
            // Leaves only this record's turn; the other lines are still handled. Shades and sparks
            // come at ages 2 to 20, while the line still has speed and width.
            if (age < 2 || age > 20) return;
            // Two shades on the same spot add up to a brighter afterimage. A line makes at most 19
            // * 2 = 38, so 828's 15 lines make 570, which fits the 700 slots even if none were
            // freed.
            SpawnShade(r);
            SpawnShade(r);
            // The sparks thin out with age: 9 at age 2, 5 at age 10 and none at age 20.
            for (int64_t k = 0; k < 10 - age / 2; ++k) {
                const bool big = style_.big;
                SpawnGlow(s_, kGlows, 10000,
                          {.x = r[PARTICLE_X] + SpellRandSigned(1000),
                           .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                           .speed = 100 + SpellRand(big ? r[kSpeed] / 2 : 3200),
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = SpellInt(r[kTurn] + SpellRand(1000)).Get(),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = SpellInt((big ? 80 : 160) + int64_t{SpellRand(big ? r[kScaleX] / 2 : 480)}).Get(),
                           .scaleDivisor = 106 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 40});
            }
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnShade(const SpellInt* line) {
        SpellInt* r = s_.SpawnRecord(kShades, 1000);
        if (!r) return;
        r[PARTICLE_X] = line[PARTICLE_X];
        r[PARTICLE_Y] = line[PARTICLE_Y];
        r[kShadeScaleX] = line[kScaleX];
        r[kShadeScaleY] = line[kScaleY];
        r[kShadeTurn] = line[kTurn];
        // A line's strength keeps rising by 35 per frame, so the cap also limits how long a shade
        // lasts. From 320, a fade of 30 frees it after 11 frames and a fade of 24 after 14.
        r[kShadeAlpha] = CGameSystem::Min(line[kAlpha].Get(), 320);
    }

    void Shades() {
        s_.ForEachLive(kShades, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kShadeAlpha] / 2);
            for (int i = 0; i < style_.shadeDraws; ++i)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                        static_cast<double>(r[kShadeScaleX]) / 1000.0 + 0.1,
                                        static_cast<double>(r[kShadeScaleY]) / 1000.0, Hundredths(r[kShadeTurn]),
                                        s_.Image(4), 1);
            r[PARTICLE_AGE] += 1;
            r[kShadeAlpha] -= style_.shadeFade;
            if (r[kShadeAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Both kinds start at the strike point and fly out in random directions. Dark ones keep 90
    // percent of their speed per frame and bright ones 85, so the dark ones carry on longer.
    void SpawnShard(const SpellInt* point, bool dark) {
        SpellInt* r = s_.SpawnRecord(1500, 2000);
        if (!r) return;
        r[PARTICLE_X] = point[PARTICLE_X];
        r[PARTICLE_Y] = point[PARTICLE_Y];
        r[kShardSpeed] = 1000 + SpellRand(dark ? 6000 : 8000);
        r[kShardSpeedFactor] = dark ? 90 : 85;
        r[kShardHeading] = SpellRandSigned(35999);
        r[kShardHeadingStep] = SpellRandSigned(100);
        r[kShardScaleX] = 400 + SpellRand(800);
        r[kShardScaleY] = r[kShardScaleX] * 120 / 100;
        r[kShardTurn] = SpellRand(35999);
        r[kShardSpin] = SpellRandSigned(100);
        r[kShardSpinFactor] = 95;
        r[kShardAlpha] = 300 + SpellRand(200);
        // The fade is stored as a negative number and added in Shards. A dark shard lasts from 11
        // frames (300 at -30) to 26 (500 at -20).
        r[kShardFade] = dark ? -20 - SpellRand(10) : -24 - SpellRand(12);
        r[kShardImage] = 50 + SpellRand(2);
        r[kShardDark] = dark ? 1 : 0;
    }

    void Shards() {
        s_.ForEachLive(kShards, kFlames, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kShardDark] == 1) {
                // Additive blending can only lighten, so the dark shards need alpha blending with
                // a dim red brightness to darken what lies under them.
                SpellBlend(plat::kBlendAlpha, r[kShardAlpha]);
                plat::SetDrawBright(64, 0, 0);
            } else {
                SpellBlend(plat::kBlendAdd, r[kShardAlpha]);
                // The draw brightness stays set between draws, so a bright shard has to undo what
                // a dark one before it left behind.
                plat::SetDrawBright(255, 255, 255);
            }
            sys_.DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kShardScaleX]) / 1000.0,
                static_cast<double>(r[kShardScaleY]) / 1000.0, Hundredths(r[kShardTurn]), s_.Image(r[kShardImage]), 1);
            r[PARTICLE_AGE] += 1;
            const double heading = Hundredths(r[kShardHeading]);
            r[PARTICLE_X] += PolarX(r[kShardSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kShardSpeed], heading);
            r[kShardSpeed] = ScaleDiv(r[kShardSpeed], r[kShardSpeedFactor], 100);
            r[kShardHeading] += r[kShardHeadingStep];
            r[kShardTurn] += r[kShardSpin];
            r[kShardSpin] = ScaleDiv(r[kShardSpin], r[kShardSpinFactor], 100);
            r[kShardAlpha] += r[kShardFade];
            if (r[kShardAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // Without this reset the bursts, sparks and flash drawn after the shards would keep the
        // dark red tint if the last shard was a dark one.
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to one of the two constant tables above, which last for the whole program.
    const ClawStyle& style_;
    // Slot of 828's fifth strike point. It is set for 827 as well but only compared when
    // style_.big is true.
    int finale_;
};

} // namespace claws41

int AnimateClaws(CSpell& spell, int frame, int id) {
    // 36 and 24 are the frames of the last strike in IsStrikeFrame, so the hit falls on the large
    // claw.
    return id == 828 ? RunAnimation<claws41::Claws>(spell, frame, 36, 66, id)
                     : RunAnimation<claws41::Claws>(spell, frame, 24, 60, id);
}

} // namespace character41
