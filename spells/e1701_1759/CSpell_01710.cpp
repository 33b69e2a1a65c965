// Enemy skill 1710: a flurry of orange slashes. Every fourth frame a random point of the screen gets a contracting
// ring and a fading glow; a streak of light flies through it shedding afterimages and sparks, then rays and sparks
// burst from it. A slash sound every fifth frame and a long shake.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01710 {

// Several files are loaded into more than one slot. The draws pick them by slot number, so the
// image for one effect can be swapped without touching another that shows the same file.
constexpr SpellFile kImages[] = {{0, "SRing01_YE.png"},   {1, "Blur01_OR.png"},   {2, "CLine01_YE.png"},
                                 {3, "CLine02_OR.png"},   {6, "CLine02_OR.png"},  {4, "SRing02_OR.png"},
                                 {5, "Ball01_OR.png"},    {7, "Blur01_RE.png"},   {22, "Blur01_RE.png"},
                                 {8, "Spark01_OR.png"},   {9, "Spark02_WH.png"},  {24, "Spark02_WH.png"},
                                 {10, "SRing01B_YE.png"}, {20, "CLine01_RE.png"}, {21, "CLine01_OR.png"},
                                 {23, "Spark01_YE.png"},  {25, "Fog01_OR.png"}};
constexpr SpellFile kSounds[] = {{0, "slash002_1.mp3"}, {1, "slash002_3.mp3"}, {2, "debuff002_1.ogg"}};

// Records of 20 ints: long rays 100-1999, short rays 2100-2999, burst sparks 3000-3099 (the shared sparkles),
// streaks 5000-5099, their trails 5100-5699 and sparks 5700-6699, slash points 9980-9999. Streak angles are in
// hundredths of a degree.
constexpr int kLongFirst = 100, kLongEnd = 2000;
constexpr int kShortFirst = 2100, kShortEnd = 3000;
constexpr int kStreakFirst = 5000, kStreakEnd = 5100;
constexpr int kTrailFirst = 5100, kTrailEnd = 5700;
constexpr int kStreakSparkFirst = 5700, kStreakSparkEnd = 6700;
constexpr int kPointFirst = 9980, kPointEnd = 10000;
namespace point {
// Slots used by a slash point besides its age and position. The direction is chosen when the point
// is spawned but not used until StartStreak reads it.
constexpr int kDirection = 3;
}
namespace streak {
// Each percent field is the share of its partner that is kept at an update. All but
// kDirectionPercent are themselves lowered every update, so the decay speeds up.
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionPercent = 6, kLength = 7, kWidth = 8;
constexpr int kLengthPercent = 9, kWidthPercent = 10, kAlpha = 11;
} // namespace streak
namespace trail {
constexpr int kLength = 4, kWidth = 5, kDirection = 9, kAlpha = 10;
}
namespace mote = queuedskills::mote;
namespace ray = queuedskills::ray;
// Designated initializers must follow the order in which MoteSpawn declares its members, and
// members left out take their defaults.
constexpr queuedskills::MoteSpawn kBurstSpark = {.speedRand = 4500,
                                                 .speedDivisorBase = 115,
                                                 .speedDivisorRand = 15,
                                                 .scaleRand = 1500,
                                                 .scaleDivisorBase = 112,
                                                 .scaleDivisorRand = 8,
                                                 .turn = 20};

using queuedskills::Real;

// Points are the clock of each slash. Animate only spawns them; a point's age then decides when
// its streak, rays and sparks start. The streak in turn sheds trails and small sparks as it flies,
// so several slashes overlap without any state beyond their records.
class CSpell_01710 final : public queuedskills::QueuedSkill {
public:
    using QueuedSkill::QueuedSkill;

    int Animate(int f) override {
        endFrame = 56;
        hitFrame = 16;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 56, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(2);
        }
        // Plays on frames 5, 10, 15, 20 and 25, independently of the slash points, which come on
        // multiples of four.
        if (f >= 5 && f <= 25 && f % 5 == 0) PlaySound(1);
        // Nothing is loaded into slot 3: this frame's cue is silent.
        if (f == 30) PlaySound(3);
        // Frames 4, 8, 12, 16, 20, 24 and 28 qualify, so a cast makes at most seven points. They
        // are never freed, but their range has 20 records.
        if (f < 30 && f >= 4 && f % 4 == 0)
            if (SpellInt* r = SpawnRecord(kPointFirst, kPointEnd)) {
                // Gives x from 192 to 1728 and y from 108 to 972 in pixels, stored in hundredths.
                r[PARTICLE_X] = int64_t{192 + SpellRand(1536)} * 100;
                r[PARTICLE_Y] = int64_t{108 + SpellRand(864)} * 100;
                r[point::kDirection] = SpellRand(35999);
            }
        // Each updater follows the one that feeds it: Points starts streaks, rays and sparks, and
        // Streaks sheds trails and streak sparks.
        Points();
        Streaks();
        Trails();
        StreakSparks();
        queuedskills::UpdateShortRays(*this, kShortFirst, kShortEnd, 3, 6, 4, 60);
        queuedskills::UpdateLongRays(*this, kLongFirst, kLongEnd, 3);
        queuedskills::UpdateSparkles(*this);
        // Holds 24 and then falls from 24 on frame 30 to 0 on frame 42, so there is no jump
        // between the two ranges.
        system->shakeRequest = f >= 10 && f <= 29 ? 24 : f >= 30 && f <= 42 ? 84 - 2 * f : 0;
        return FrameResult(f);
    }

private:
    void XY(SpellInt* r, double sx, double sy, int64_t hundredths, int image) {
        DrawRotatedXYAt(*this, r, sx, sy, Hundredths(hundredths), image);
    }

    // A point is never freed: it draws its rings, then its glow, and starts its streak, rays and sparks by age.
    void Points() {
        ForEachLive(kPointFirst, kPointEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The age is raised before it is read, so every test and formula below works with the
            // new value.
            const int64_t age = ++r[PARTICLE_AGE];
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
            if (age >= 2 && age <= 5) {
                // The ring closes from scale 3.6 at age 2 to 0 at age 5, while the blend strengths
                // rise with age. At age 6 the fading glow takes over.
                const double ring = 6 - 1.2 * Real(age);
                BlendAdd(50 * age);
                DrawRotated(*this, SpellPixels(x), SpellPixels(y), 1.0, 0, 1);
                DrawRotated(*this, SpellPixels(x), SpellPixels(y), 0.5, 0, 1);
                BlendAdd(40 * age);
                DrawRotated(*this, SpellPixels(x), SpellPixels(y), ring, 0, 10);
                BlendAdd(20 * age);
                DrawRotated(*this, SpellPixels(x), SpellPixels(y), ring, 0, 0);
                BlendNone();
            }
            if (age > 5) {
                BlendAdd(500 - 20 * age);
                DrawRotated(*this, SpellPixels(x), SpellPixels(y), 3 + Real(age - 10) * 0.1, 0, 7);
                DrawRotated(*this, SpellPixels(x), SpellPixels(y), 0.5, 0, 1);
                BlendNone();
            }
            if (age == 2) StartStreak(r);
            // Two calls ask for 160 short and 48 long rays per point. Seven points would want 1120
            // short rays from 900 records, so Bursts must cope with SpawnRay finding none free.
            if (age == 6 || age == 7) Bursts(SpellPixels(x), SpellPixels(y));
            // Their range fills up in a normal cast: a spark that finds no free record draws nothing.
            if (age >= 6 && age <= 9)
                for (int i = 0; i < 8; ++i)
                    queuedskills::SpawnMote(*this, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd, x, y,
                                            kBurstSpark, 2000);
        });
    }
    // The streak starts 960 pixels behind its point and flies through it.
    void StartStreak(SpellInt* p) {
        using namespace streak;
        SpellInt* r = SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        // Half a turn from the flight direction, so that moving along kDirection leads back
        // through the point.
        const double back = Hundredths(p[point::kDirection] + 18000);
        r[PARTICLE_X] = p[PARTICLE_X] + PolarX(96000, back);
        r[PARTICLE_Y] = p[PARTICLE_Y] + PolarY(96000, back);
        // The steps are 160, 152, about 143, about 133 pixels and so on. They add up to about 921
        // after seven moves and 1010 after eight, so the streak crosses its point during the
        // eighth. Changing the speed or its percent shifts this against the bursts, which go by
        // the point's age.
        r[kSpeed] = 16000;
        r[kSpeedPercent] = 95;
        r[kDirection] = p[point::kDirection];
        // 100 percent leaves the direction as it is, so the streak flies straight.
        r[kDirectionPercent] = 100;
        r[kLength] = 3000;
        r[kWidth] = 1200;
        r[kLengthPercent] = 97;
        r[kWidthPercent] = 95;
        r[kAlpha] = 1;
    }
    void Bursts(int cx, int cy) {
        using namespace ray;
        for (int group = 0; group < 10; ++group) {
            // The three values are shared by a whole group, which makes its rays a bundle of
            // similar length and radius within 3 degrees of d. The random parts below vary each
            // ray slightly.
            const int g = SpellRand(40), h = SpellRand(4), d = SpellRand(3599);
            for (int i = 0; i < 8; ++i)
                if (SpellInt* r = queuedskills::SpawnRay(*this, kShortFirst, kShortEnd, cx, cy)) {
                    r[kRadius] = int64_t{110 + g + SpellRand(20)} * 100;
                    r[kLength] = 4 + h + SpellRand(24);
                    r[kWidth] = 5 + SpellRand(120);
                    r[kAngle] = d - 30 + SpellRand(60);
                    r[kDivisor] = 110 + SpellRand(10);
                    r[kAlpha] = 300 + SpellRand(300);
                    r[kRadialSpeed] = 1200 + SpellRand(1200);
                    r[kLengthPercent] = 70 + SpellRand(12);
                }
        }
        for (int group = 0; group < 8; ++group) {
            const int g = SpellRand(50), h = SpellRand(6), d = SpellRand(3599);
            for (int i = 0; i < 3; ++i)
                if (SpellInt* r = queuedskills::SpawnRay(*this, kLongFirst, kLongEnd, cx, cy)) {
                    r[kRadius] = int64_t{190 + g + SpellRand(20)} * 100;
                    r[kLength] = 2 + h + SpellRand(44);
                    r[kWidth] = 100 + SpellRand(1500);
                    r[kAngle] = d - 30 + SpellRand(60);
                    r[kDivisor] = 80 - SpellRand(20);
                    r[kAlpha] = 300 + SpellRand(300);
                    r[kRadialSpeed] = 1200 + SpellRand(2400);
                    r[kLengthPercent] = 90 + SpellRand(12);
                }
        }
    }
    void Streaks() {
        using namespace streak;
        ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double length = Real(r[kLength]), width = Real(r[kWidth]);
            // This wide light under the streak has faded to 0 by age 20, the same age at which the
            // shedding ends.
            BlendAdd(240 - 12 * r[PARTICLE_AGE]);
            XY(r, length / 300.0 + 1.0, width / 3000.0 + 0.2, r[kDirection], 25);
            BlendAdd(r[kAlpha]);
            XY(r, length / 1000.0, width / 1000.0, r[kDirection], 21);
            BlendNone();
            const int64_t age = ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
            // Lowering the percent itself makes the streak brake harder each frame: 95, 94, 93
            // percent and so on.
            --r[kSpeedPercent];
            r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionPercent], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            r[kLengthPercent] -= 3;
            --r[kWidthPercent];
            r[kAlpha] += 35;
            // This ends only the current record's turn, not the loop. The streak itself is not
            // freed here; a cast starts at most seven and the range holds 100.
            if (age > 20) return;
            // Both records are identical, and as trails are drawn additively the pair gives twice
            // the light of one. At no more than 40 per streak, seven streaks stay within the 600
            // trail records.
            for (int i = 0; i < 2; ++i)
                if (SpellInt* t = SpawnRecord(kTrailFirst, kTrailEnd)) {
                    t[PARTICLE_X] = r[PARTICLE_X];
                    t[PARTICLE_Y] = r[PARTICLE_Y];
                    t[trail::kLength] = r[kLength];
                    t[trail::kWidth] = r[kWidth];
                    t[trail::kDirection] = r[kDirection];
                    t[trail::kAlpha] = 300;
                }
            // The count thins out with age: 9 sparks at age 2, 5 at age 10, 1 at age 19 and none
            // at 20.
            for (int64_t i = 0; i < 10 - age / 2; ++i)
                queuedskills::ShedStreakSpark(*this, kStreakSparkFirst, kStreakSparkEnd, r, 6400, 640, 4);
        });
    }
    void Trails() {
        using namespace trail;
        ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            // The added 0.16 keeps a trail from vanishing lengthwise when it was left by a streak
            // that had already shrunk. Size and direction stay as they were at spawning; only the
            // alpha changes.
            XY(r, Real(r[kLength]) / 1000.0 + 0.16, Real(r[kWidth]) / 1000.0, r[kDirection], 21);
            ++r[PARTICLE_AGE];
            // From 300 in steps of 13, a trail falls below zero and is freed at its 24th update.
            r[kAlpha] -= 13;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }
    void StreakSparks() {
        using namespace mote;
        ForEachLive(kStreakSparkFirst, kStreakSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[kScale]);
            BlendAdd(128);
            DrawRotatedAt(*this, r, scale / 2000.0, 0, 22);
            BlendAdd(255);
            DrawRotatedAt(*this, r, scale / 800.0, 0, 23);
            DrawRotatedAt(*this, r, scale / 1000.0, Tenths(Real(r[kRotation])), 24);
            BlendNone();
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 2);
        });
    }
};

} // namespace spell01710

// Ownership passes to the caller as a pointer to the base class.
std::unique_ptr<CSpell> MakeSpell_01710(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01710::CSpell_01710>(spellId, param, battle);
}
