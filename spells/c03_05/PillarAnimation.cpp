// Spell 89 of character 4: a pillar of white light widens over a spinning flat circle at the target's base, two
// stacks of coloured crescent rings climb it, coloured sparks rise around it and olive streaks shoot up from below
// the screen. No shake and no hit stop.
//
// Records of the work area (10 ints): 0-99 lower rings, 100-199 upper rings, 200-299 sparks, 300-399 rising lines.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace pillar {

namespace tl = targetlayers;

constexpr int kEnd = 44, kHit = 12;
constexpr int kShortInts = 10;
// The image slots come in three blocks of nine in the same colour order: crescents from 10, blurs
// from 20, lights from 30. Adding 10 to a slot therefore keeps the colour, as with the two OL
// images 13 and 23. Slots 19 and 29 are not loaded, so colour indexes have to wrap at nine.
constexpr int kColours = 9;

constexpr SpellFile kImages[] = {
    {0, "CLine01_RE"},      {1, "Line02_WH"},       {2, "YinyangCircle01_GR"}, {3, "Line02_OL"},
    {10, "SlashMoon02_RE"}, {11, "SlashMoon02_OR"}, {12, "SlashMoon02_YE"},    {13, "SlashMoon02_OL"},
    {14, "SlashMoon02_GR"}, {15, "SlashMoon02_CY"}, {16, "SlashMoon02_BL"},    {17, "SlashMoon02_PU"},
    {18, "SlashMoon02_PI"}, {20, "Blur01_RE"},      {21, "Blur01_OR"},         {22, "Blur01_YE"},
    {23, "Blur01_OL"},      {24, "Blur01_GR"},      {25, "Blur01_CY"},         {26, "Blur01_BL"},
    {27, "Blur01_PU"},      {28, "Blur01_PI"},      {30, "CLight01_RE"},       {31, "CLight01_OR"},
    {32, "CLight01_YE"},    {33, "CLight01_OL"},    {34, "CLight01_GR"},       {35, "CLight01_CY"},
    {36, "CLight01_BL"},    {37, "CLight01_PU"},    {38, "CLight01_PI"}};
constexpr SpellFile kSounds[] = {{0, "buff004a.ogg"}, {1, "buff002.ogg"},    {2, "buff003.ogg"},
                                 {3, "hl002.ogg"},    {5, "light002_1.mp3"}, {6, "light006_3.mp3"}};
constexpr SoundCue kCues[] = {{.frame = 1, .count = 6, .slots = {0, 1, 2, 3, 5, 6}}};

// The rings of both stacks: a crescent of the colour series, turning by its spin.
namespace ring {
constexpr int kLowerFirst = 0, kUpperFirst = 100, kUpperEnd = 200;
constexpr int kScale = 5, kRotation = 6, kImage = 7, kSpin = 8;
constexpr int kLife = 20;
} // namespace ring
namespace spark {
constexpr int kFirst = 200, kEnd = 300;
constexpr int kRise = 3, kScale = 4, kRotation = 5, kImage = 6;
} // namespace spark

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        const int64_t t = f;
        OpenFrame(s_, f, kEnd, 220, kImages, kSounds, kCues);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 20 ? 30 * t : 500 - 10 * t);
        // The quarter turn stands the image upright, so its second scale becomes the pillar's
        // width: 0.1 at frame 0, 1.552 at frame 44.
        sys_.DrawRotatedImageXY(tx, ty, 3.0, 0.1 + 0.033 * f, -angles::kQuarterTurn, s_.Image(1), 1);
        sys_.EndScreenBlend();
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, tl::Ramp(f, 30, 360, 6));
        const double size = 2 + 0.01 * f;
        const double turn = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 3.0, f));
        sys_.DrawTransformedImage(tx, ty, size, size / 3, turn, s_.Image(2));
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendNone, 255);
        // Spawning 16 rings, one per frame, ends before the first ring's life of 20 runs out.
        // Height and size come from the record index, so a slot freed and reused while the stack
        // was still building could put a late ring back at the bottom.
        if (f >= 4 && f <= 19) SpawnRing(ring::kLowerFirst, tx, ty + 20, 20, 40, 800);
        LowerRings();
        if (f >= 8 && f <= 23) SpawnRing(ring::kUpperFirst, tx, ty - 50, 30, 90, 1800);
        UpperRings();
        if (f >= 4 && f <= 19)
            for (int i = 0; i < 3; ++i)
                SpawnSpark(f, tx, ty);
        Sparks();
        if (f >= 0 && f <= 19) SpawnRisingLine(s_, 300, 400, s_.TargetCenterX(), 200);
        UpdateRisingLines(s_, 300, 400, 3);
    }

private:
    // The k-th ring of a stack stands `rise` pixels above the one before and is a little larger.
    void SpawnRing(int first, int x, int y0, int rise, int scaleStep, int scaleBase) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(first, first + 100, kShortInts, &index);
        if (!r) return;
        // For the lower stack, the ring in record 0 sits at ty + 20 with scale 800, the one in
        // record 15 at ty - 280 with scale 1400.
        const int64_t k = index - first;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = (y0 - rise * k) * 100;
        r[ring::kScale] = scaleStep * k + scaleBase;
        r[ring::kRotation] = 0;
        r[ring::kImage] = 10 + k % kColours;
        r[ring::kSpin] = SpellRand(200) + 200;
    }

    // The divisors sx and sy turn the stored scale into draw factors, so a larger divisor draws
    // smaller: scale 800 over 500 and 1500 gives 1.6 by about 0.53. The callers keep them at one
    // to three, the same flattening as the circle at the base.
    void DrawRing(const SpellInt* r, int64_t param, double sx, double sy, double turn, int64_t image) {
        BlendAdd(param);
        const double scale = static_cast<double>(r[ring::kScale]);
        DrawTransformed(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale / sx, scale / sy, turn,
                        image);
    }

    static void AgeRing(SpellInt* r, int scaleStep) {
        r[PARTICLE_AGE] += 1;
        // A ring ends by age, not by size. The scale and rotation changed after this have no
        // effect on a finished ring, as SpawnRing sets both again for the next one in the slot.
        if (r[PARTICLE_AGE] >= ring::kLife) r[PARTICLE_AGE] = 0;
        r[ring::kScale] += scaleStep;
        r[ring::kRotation] += r[ring::kSpin];
    }

    void LowerRings() {
        s_.ForEachLive(ring::kLowerFirst, ring::kUpperFirst, kShortInts, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            const double turn = Tenths(r[ring::kRotation]);
            // The extra layer is the blur of the ring's own colour, unturned and drawn largest.
            // The strengths are still 93, 105 and 210 at age 19, so a lower ring disappears at the
            // end of its life instead of fading out.
            DrawRing(r, 150 - 3 * a, 500, 1500, 0, int64_t{r[ring::kImage]} + 10);
            DrawRing(r, 200 - 5 * a, 800, 2400, turn, r[ring::kImage]);
            DrawRing(r, 400 - 10 * a, 1000, 3000, turn, r[ring::kImage]);
            SpellBlend(plat::kBlendNone, 255);
            AgeRing(r, 12);
        });
    }

    void UpperRings() {
        s_.ForEachLive(ring::kUpperFirst, ring::kUpperEnd, kShortInts, [&](SpellInt* r) {
            const int64_t a = r[PARTICLE_AGE];
            const double turn = Tenths(r[ring::kRotation]);
            DrawRing(r, 100 - 5 * a, 800, 2400, turn, r[ring::kImage]);
            DrawRing(r, 200 - 8 * a, 1000, 3000, turn, r[ring::kImage]);
            SpellBlend(plat::kBlendNone, 255);
            AgeRing(r, -8);
        });
    }

    // Sparks appear in a band that widens and climbs with every frame.
    void SpawnSpark(int f, int tx, int ty) {
        namespace k = spark;
        int index = -1;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts, &index);
        if (!r) return;
        const int64_t t = f;
        // The random width is twice the offset subtracted, so the band stays centred on the
        // target: 280 pixels to either side at frame 4, 580 at frame 19.
        r[PARTICLE_X] = (tx - (20 * t + 200) + SpellRand(40 * t + 400)) * 100;
        // The band is 300 pixels high and moves up 30 per frame: from 150 below to 150 above the
        // target at frame 4, from 300 to 600 above it at frame 19.
        r[PARTICLE_Y] = (ty + 150 - int64_t{SpellRand(300)} - 30 * (t - 4)) * 100;
        r[k::kRise] = -400 - SpellRand(800);
        r[k::kScale] = SpellRand(600) + 100;
        r[k::kRotation] = SpellRand(3599);
        r[k::kImage] = 20 + (index - k::kFirst) % kColours;
    }

    void Sparks() {
        namespace k = spark;
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[k::kScale]);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, px, py, scale / 1000, 0, r[k::kImage]);
            DrawRotated(s_, px, py, scale / 100, Tenths(r[k::kRotation]), SaturateInt(int64_t{r[k::kImage]} + 10));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[k::kRise];
            r[k::kRise] = ScaleDiv(r[k::kRise], 100, 110);
            // The fixed 12 lets the scale fall below zero and free the record; a spark of scale
            // 100 lasts about six updates, one of 700 about twenty.
            r[k::kScale] = ScaleDiv(r[k::kScale], 100, 110) - 12;
            if (r[k::kScale] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace pillar

namespace risingline {
constexpr int kRise = 3, kLength = 4, kWidth = 5, kAlpha = 6, kGrowth = 7;
} // namespace risingline

// The record range comes from the caller, but the stride of 10 ints is fixed here and in
// UpdateRisingLines, so the caller's work area must use 10-int records.
void SpawnRisingLine(CSpell& spell, int first, int end, int x, int spread) {
    namespace k = risingline;
    SpellInt* r = spell.SpawnRecord(first, end, 10);
    if (!r) return;
    r[PARTICLE_X] = (int64_t{x} + SpellRand(2 * int64_t{spread}) - spread) * 100;
    r[PARTICLE_Y] = 118800;
    r[k::kRise] = -2000;
    r[k::kLength] = SpellRand(360) + 120;
    r[k::kWidth] = SpellRand(240) + 120;
    r[k::kAlpha] = SpellRand(200) + 100;
    r[k::kGrowth] = SpellRand(15) + 115;
}

void UpdateRisingLines(CSpell& spell, int first, int end, int image) {
    namespace k = risingline;
    spell.ForEachLive(first, end, 10, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
        spell.system->DrawRotatedImageXY(
            SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[k::kLength]) / 1000,
            static_cast<double>(r[k::kWidth]) / 1000, -angles::kQuarterTurn, spell.Image(image), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[k::kRise];
        // kGrowth is a percentage, so a value of 115 lengthens the line by 15 percent per update.
        // The width loses about a twentieth and 4 more, and that narrowing ends the line: 120
        // becomes about 110 first and drops below zero after some 19 updates.
        r[k::kLength] = ScaleDiv(r[k::kLength], r[k::kGrowth], 100);
        r[k::kWidth] = ScaleDiv(r[k::kWidth], 100, 105) - 4;
        if (r[k::kWidth] < 0) r[PARTICLE_AGE] = 0;
        r[k::kAlpha] -= 5;
    });
}

int AnimateSpell89(CSpell& spell, int frame) {
    return RunAnimation<pillar::Animation>(spell, frame, pillar::kHit, pillar::kEnd);
}

} // namespace character3_5
