// The rising lights of character 2's spells 41, 42 and 43: one timeline, a table of numbers per spell.
//
// Records of 10 ints: 1-99 crescents A, 100-199 streaks, 200-299 glows (spell 43: glows C), 1000-1099 crescents B
// and 1200-1299 glows D (spell 43); toolkit glows 8000-9999 of 20 ints (the sparks).
#include "spells/c01_02/Character2.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character2::rise {

// A crescent stands where it was spawned, growing or shrinking and turning.
namespace crescent {
constexpr int kSize = 5;
constexpr int kAngle = 6; // tenths of a degree
} // namespace crescent
// A glow rises, slowing and shrinking.
namespace glow {
// Hundredths of a pixel per frame, added to the y position; negative values move the glow up.
constexpr int kSpeed = 3;
constexpr int kSize = 4;
constexpr int kAngle = 5; // tenths of a degree
} // namespace glow

// One group of crescents as numbers: a slice of the short records, the frames that spawn into it,
// and linear ramps for place, size and opacity. end is exclusive but lastFrame is inclusive, so
// frames 4 to 11 spawn up to 8 crescents, one per frame.
struct CrescentGroup {
    int first, end;
    int firstFrame, lastFrame;
    int baseY, stepY; // pixels below the target centre, and upward per record
    int size, sizeStep;
    // Opacity is the base minus perAge times the age, once for the alpha copy and once for the
    // additive copy. Group A reaches 0 at age 20, the age that frees the record (200 - 10 * 20).
    // Group B is nearly gone at age 12 (100 - 8 * 12 = 4) and passes negative values from then
    // until it is freed.
    int alphaBase, alphaPerAge, addBase, addPerAge;
};
constexpr CrescentGroup kCrescentsA{.first = 1,
                                    .end = 100,
                                    .firstFrame = 4,
                                    .lastFrame = 11,
                                    .baseY = 100,
                                    .stepY = 30,
                                    .size = 1000,
                                    .sizeStep = 12,
                                    .alphaBase = 200,
                                    .alphaPerAge = 10,
                                    .addBase = 400,
                                    .addPerAge = 20};
// With slots taken in order, the six crescents of frames 10 to 15 climb from 50 px below the
// target's centre to 175 px above it (50 - 45 * 5).
constexpr CrescentGroup kCrescentsB{.first = 1000,
                                    .end = 1100,
                                    .firstFrame = 10,
                                    .lastFrame = 15,
                                    .baseY = 50,
                                    .stepY = 45,
                                    .size = 2400,
                                    .sizeStep = -8,
                                    .alphaBase = 100,
                                    .alphaPerAge = 8,
                                    .addBase = 200,
                                    .addPerAge = 16};

// The glows of spells 42 and 43 (spell 41's never free and draw differently).
struct GlowGroup {
    // end is exclusive. The slice must hold the glows alive at once: kGlowsC spawns at most 28 * 2
    // = 56 into its 100 records.
    int first, end;
    int firstFrame, lastFrame, perFrame;
    int halfWidth, height, sizeRange; // spawn area around the target, and random size
    // Image slot of the bright core; the halo behind it uses slot 2 in both groups.
    int coreImage;
};
constexpr GlowGroup kGlows42{.first = 200,
                             .end = 300,
                             .firstFrame = 0,
                             .lastFrame = 27,
                             .perFrame = 1,
                             .halfWidth = 120,
                             .height = 400,
                             .sizeRange = 300,
                             .coreImage = 3};
constexpr GlowGroup kGlowsC{.first = 200,
                            .end = 300,
                            .firstFrame = 0,
                            .lastFrame = 27,
                            .perFrame = 2,
                            .halfWidth = 160,
                            .height = 400,
                            .sizeRange = 500,
                            .coreImage = 3};
constexpr GlowGroup kGlowsD{.first = 1200,
                            .end = 1300,
                            .firstFrame = 10,
                            .lastFrame = 29,
                            .perFrame = 1,
                            .halfWidth = 200,
                            .height = 600,
                            .sizeRange = 400,
                            .coreImage = 5};

// Everything that differs between the three spells. Rise reads it and holds no other per-spell
// knowledge, so a change of look belongs in kStyles unless it needs a new kind of drawing.
struct Style {
    int endFrame;
    // Pairs of image slot and file. The drawing code uses fixed slot numbers (2 for the band, 4
    // and 0 for the crescents), so a file may change but its slot may not. Unlisted elements are
    // value-initialised and are handed to BeginFrame with the rest.
    SpellFile images[9];
    SpellFile sounds[5];
    bool streakAngleField;  // spell 41 keeps the streaks' angle in a field
    bool secondGroups;      // spell 43: crescents B and glows D
    const GlowGroup* glows; // null: spell 41's glows
    // Sparks spawn on frames 1 to sparkLast inclusive, sparksPerFrame each: 2 * 21 = 42 for spell
    // 41 and 3 * 23 = 69 for spell 43.
    int sparkLast, sparksPerFrame;
    int glowHaloAlpha, glowHaloScale;
    int shakeLast, hitStopMs;
};

// Indexed by the numeric value of RiseSpell in AnimateRise, so the order of the entries is part of
// the contract: spells 41, 42, 43.
constexpr Style kStyles[] = {
    {.endFrame = 50,
     .images = {{0, "SlashMoon01_CY.png"},
                {1, "Line02_BL.png"},
                {2, "Blur01_BL.png"},
                {3, "Ball01_CY.png"},
                {4, "SlashMoon01_BL.png"},
                {10, "Blur01_BL.png"},
                {11, "Spark01_CY.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "buff004.ogg"}},
     .streakAngleField = true,
     .secondGroups = false,
     .glows = nullptr,
     .sparkLast = 21,
     .sparksPerFrame = 2,
     .glowHaloAlpha = 33,
     .glowHaloScale = 50,
     .shakeLast = 11,
     .hitStopMs = 35},
    {.endFrame = 44,
     .images = {{0, "SlashMoon01_OL.png"},
                {1, "Line02_GR.png"},
                {2, "Blur01_GR.png"},
                {3, "CLight01_GR.png"},
                {4, "SlashMoon01_GR.png"},
                {10, "Blur01_GR.png"},
                {11, "Spark01_OL.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}},
     .streakAngleField = false,
     .secondGroups = false,
     .glows = &kGlows42,
     .sparkLast = 21,
     .sparksPerFrame = 2,
     .glowHaloAlpha = 25,
     .glowHaloScale = 33,
     .shakeLast = 11,
     .hitStopMs = 35},
    {.endFrame = 46,
     .images = {{0, "SlashMoon01_OL.png"},
                {1, "Line02_GR.png"},
                {2, "Blur01_GR.png"},
                {3, "CLight01_GR.png"},
                {4, "SlashMoon01_GR.png"},
                {5, "CLight01_OL.png"},
                {10, "Blur01_GR.png"},
                {11, "Spark01_OL.png"},
                {12, "Spark02_WH.png"}},
     .sounds = {{0, "buff004a.ogg"}, {1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}, {4, "hl001.ogg"}},
     .streakAngleField = false,
     .secondGroups = true,
     .glows = &kGlowsC,
     .sparkLast = 23,
     .sparksPerFrame = 3,
     .glowHaloAlpha = 33,
     .glowHaloScale = 50,
     .shakeLast = 15,
     .hitStopMs = 50},
};

constexpr int kHitFrame = 10;

// Positions are kept in hundredths of a pixel so that slow movement is not lost; this gives whole
// pixels, and saturates values that do not fit an int.
int Px(const SpellInt* r, int field) {
    return SaturateInt(r[field] / 100);
}

// Holds only references. All that must last from one frame to the next lives in the spell's
// records, so the object itself may be built anew for a frame.
class Rise {
public:
    // Dereferences spell.system, so that pointer must be set before a Rise is built.
    Rise(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    // The order of the calls is the drawing order: the band lies at the back, later groups cover
    // it. Each group spawns before it draws, so a new record is already visible in the frame that
    // creates it.
    void Run(int f) {
        BeginFrame(s_, f, st_.images, st_.sounds);
        Band(f);
        Crescents(f, kCrescentsA);
        if (st_.secondGroups) Crescents(f, kCrescentsB);
        Streaks(f);
        if (st_.glows)
            Glows(f, *st_.glows);
        else
            NeverFreedGlows(f);
        if (st_.secondGroups) Glows(f, kGlowsD);
        if (f >= 1 && f <= st_.sparkLast)
            for (int i = 0; i < st_.sparksPerFrame; ++i)
                RisingSpark(s_, int64_t{s_.TargetCenterX()} * 100 + int64_t{SpellRandSigned(384)} * 100,
                            SparkHalo::Image10);
        // Runs on every frame, also after the last spawn, so that sparks already in the air can
        // finish.
        s_.UpdateGlowParticles(8000, 10000, st_.glowHaloAlpha, st_.glowHaloScale);
        // The request is the frame number itself, so the shake builds up from 1 to shakeLast and
        // then is no longer requested.
        if (f >= 1 && f <= st_.shakeLast) sys_.shakeRequest = f;
        s_.HitStop(f, 6, 10, st_.hitStopMs);
        // Blend mode is global drawing state; without this reset, whatever is drawn next would
        // inherit the last glow's mode.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

private:
    void Band(int f) {
        if (f > 35) return;
        // Rises by 50 a frame to 250 on frame 5, then falls by 8 a frame: 247 on frame 6 and 15 on
        // frame 35, the last one drawn.
        BlendAdd(f <= 5 ? 50 * int64_t{f} : 295 - 8 * int64_t{f});
        DrawRotatedXY(s_, s_.TargetCenterX(), s_.TargetCenterY() + 100, 3.0, 1.0, 0, 2);
    }

    void Crescents(int f, const CrescentGroup& g) {
        using namespace crescent;
        if (f >= g.firstFrame && f <= g.lastFrame) {
            int index = -1;
            if (SpellInt* r = SpawnShort(s_, g.first, g.end, &index)) {
                r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                // The slot number sets the height, so the crescents form a ladder. In group A
                // record 1 stands 100 px below the centre, record 2 stands 70 px below, and record
                // 8 stands 110 px above (100 - 30 * 7). Freeing slots earlier would make later
                // crescents reuse low rungs.
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + g.baseY - int64_t{g.stepY} * (index - g.first)) * 100;
                r[kSize] = g.size;
                r[kAngle] = 0;
            }
        }
        s_.ForEachLive(g.first, g.end, kShortRecordInts, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const double size = static_cast<double>(r[kSize]);
            const double angle = Tenths(r[kAngle]);
            SpellBlend(plat::kBlendAlpha, g.alphaBase - g.alphaPerAge * age);
            // Three times as wide as high, which makes the turning crescent look flat. The alpha
            // copy is a quarter larger than the additive one drawn over it: size 1000 gives 1.25
            // here and 1.0 below, leaving a rim.
            sys_.DrawTransformedImage(Px(r, PARTICLE_X), Px(r, PARTICLE_Y), size / 800, size / 2400, angle,
                                      s_.Image(4));
            SpellBlend(plat::kBlendAdd, g.addBase - g.addPerAge * age);
            sys_.DrawTransformedImage(Px(r, PARTICLE_X), Px(r, PARTICLE_Y), size / 1000, size / 3000, angle,
                                      s_.Image(0));
            ++r[PARTICLE_AGE];
            // Age 0 marks a record as free. The equality test is enough because age grows by
            // exactly one per frame.
            if (r[PARTICLE_AGE] == 20) r[PARTICLE_AGE] = 0;
            r[kSize] += g.sizeStep;
            // 300 tenths, so 30 degrees a frame.
            r[kAngle] += 300;
        });
    }

    void Streaks(int f) {
        if (f <= 19)
            if (SpellInt* r = SpawnStreak(s_, (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100))
                if (st_.streakAngleField) r[streak::kAngle] = -9000;
        DrawStreaks(s_, 1, st_.streakAngleField);
    }

    // Spell 41's glows: never freed, they shrink toward 0 and stay.
    void NeverFreedGlows(int f) {
        using namespace glow;
        // One glow a frame up to frame 23. As none is freed, the slice of 100 records has to hold
        // them all, which it does with 24 for frames 0 to 23.
        if (f <= 23) {
            if (SpellInt* r = SpawnShort(s_, 200, 300)) {
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(240) - 120) * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 200 - SpellRand(400)) * 100;
                // Starts at 8 to about 24 px per frame, upward.
                r[kSpeed] = -800 - SpellRand(1600);
                r[kSize] = SpellRand(300) + 100;
            }
        }
        s_.ForEachLive(200, 300, kShortRecordInts, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]);
            const int x = Px(r, PARTICLE_X), y = Px(r, PARTICLE_Y);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, x, y, size / 600, 0, 2);
            DrawRotated(s_, x, y, size / 1000, 0, 2);
            DrawRotated(s_, x, y, size / 1000, 0, 3);
            ++r[PARTICLE_AGE];
            // The move uses the old speed, and only then is the speed reduced by about 9 percent.
            // Integer division lets speed and size really arrive at 0 (10, 9, 8 and so on to 1,
            // 0), so an old glow stands still at scale 0.
            r[PARTICLE_Y] += r[kSpeed];
            r[kSpeed] = r[kSpeed] * 100 / 110;
            r[kSize] = r[kSize] * 100 / 110;
        });
    }

    void Glows(int f, const GlowGroup& g) {
        using namespace glow;
        if (f >= g.firstFrame && f <= g.lastFrame)
            for (int i = 0; i < g.perFrame; ++i) {
                SpellInt* r = SpawnShort(s_, g.first, g.end);
                // No free record means this glow is dropped; the loop still tries the remaining
                // ones.
                if (!r) continue;
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(2 * g.halfWidth) - g.halfWidth) * 100;
                // The spawn area begins 200 px below the centre and reaches height upward: 200 px
                // above for a height of 400, 400 px above for 600.
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 200 - SpellRand(g.height)) * 100;
                r[kSpeed] = -400 - SpellRand(800);
                r[kSize] = SpellRand(g.sizeRange) + 100;
                r[kAngle] = SpellRand(3599);
            }
        s_.ForEachLive(g.first, g.end, kShortRecordInts, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]);
            const int x = Px(r, PARTICLE_X), y = Px(r, PARTICLE_Y);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, x, y, size / 1000, 0, 2);
            // Only the core is turned, by an angle chosen at spawn and never changed. Its scale
            // factor is ten times the halo's.
            DrawRotated(s_, x, y, size / 100, Tenths(r[kAngle]), g.coreImage);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeed];
            r[kSpeed] = r[kSpeed] * 100 / 110;
            // The fixed 12 is what ends a glow, since division alone would stop at 0. Size 400
            // becomes 363 - 12 = 351; size 13 becomes 11 - 12 = -1 and is freed. A size of exactly
            // 0 lives one frame more, because the test is strict.
            r[kSize] = r[kSize] * 100 / 110 - 12;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // The style must outlive this object; the entries of kStyles have static storage.
    const Style& st_;
};

} // namespace character2::rise

namespace character2 {

int AnimateRise(CSpell& spell, int frame, RiseSpell which) {
    // The cast is used as an index without a range check, so a new RiseSpell value needs its entry
    // in kStyles first.
    const rise::Style& style = rise::kStyles[static_cast<int>(which)];
    return RunAnimation<rise::Rise>(spell, frame, rise::kHitFrame, style.endFrame, style);
}

} // namespace character2
