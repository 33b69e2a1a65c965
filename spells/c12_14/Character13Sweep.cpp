// The sweeps of spells 265 and 270 (see the header).
#include "spells/c12_14/Character13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/ShadedGlows.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <span>

namespace character13 {

namespace character13sweep {

// One index range for each kind of record. Fog and bands share a field layout and are kept apart
// so that they can be drawn at different depths in Run.
constexpr int kStrokeFirst = 0, kStrokeEnd = 300;
constexpr int kBandFirst = 300, kBandEnd = 600;
constexpr int kFogFirst = 600, kFogEnd = 700;
constexpr int kOrbFirst = 700, kOrbEnd = 1000;
constexpr int kTrailFirst = 5000, kTrailEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// Lies above the highest stroke and orb fields, both 18, so no kind overwrites it with data of its
// own.
constexpr int kImage = 19; // image slot of every record kind

// Stroke fields (position in 1 and 2): a stretched, spinning image pair that may fly to the right.
namespace stroke {
// Angles are hundredths of a degree, scales thousandths, and the factors percentages applied once
// a frame.
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5, kScaleX = 8, kScaleXFactor = 9, kScaleY = 10,
              kScaleYFactor = 11, kAlpha = 12, kAlphaFall = 13, kFading = 14, kAlphaLimit = 15, kDirection = 16,
              kSpeed = 17, kSpeedFactor = 18;
}
// Fog and band fields (position in 1 and 2).
namespace fog {
constexpr int kAngle = 3, kScaleX = 4, kScaleY = 5, kScaleXFactor = 6, kScaleYFactor = 7, kAlpha = 8, kAlphaStep = 9;
}
// Orb fields (position in 1 and 2), angles in tenths of a degree.
namespace orb {
// The drawing helpers get the whole orb record, not single values, so these indices cannot be
// renumbered here alone.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kChildImage = 18;
}

// Holds what differs between the two spells, which otherwise run through the same code. Sweep
// keeps only a reference to it, so a style has to outlive the animation; the two below are
// constants.
struct Style {
    bool colours; // 270: fog, trails and their glows change colour every 10 frames after the release
    std::span<const SpellFile> images;
    int soundCount;
    const int* releaseSounds; // played on frame 60 (frame 1 plays the first three, then the extras)
    int releaseSoundCount;
    const int* openingExtras;
    int openingExtraCount;
    int lateStrokeLast;           // last frame of the strokes after the release
    int strokesPerFrame;          // after the release, of each of the two kinds
    bool lateStrokesStayNarrow;   // 270: the strokes at the source start narrow (50 + rand(600))
    int bandScaleY, bandPerFrame; // y scale of a band: base - perFrame x (frame - 60)
    int lateTrails;
    bool orbs;
};

// The number is the slot that the drawing code asks for, not a position in the list, so entries
// may stand in any order. Slots 10, 11, 12 and 20 to 22 are used by both spells and must be in
// both tables.
constexpr SpellFile kImages265[] = {
    {0, "Blur01_OL"},  {1, "Spark01_YE"},          {2, "Spark02_WH"}, {3, "Blur01_GR"},  {4, "Spark01_OL"},
    {5, "Spark02_WH"}, {10, "Mandara_13Quill_01"}, {11, "Blur01_YE"}, {12, "Ball05_YE"}, {20, "CLine01_YE"},
    {21, "Wave02_YE"}, {22, "Wave01B_OR"},         {23, "Fog01C_GR"}};
// The seven colours sit at fixed distances: fog at 13 + k, trail images at 30 + 4k and 31 + 4k,
// with k from 0 to 6. A new colour has to keep to this spacing. Slot 23 holds fog in the other
// table but the orb image here.
constexpr SpellFile kImages270[] = {
    {0, "Blur01_OL"},   {1, "Spark01_YE"},          {36, "Spark01_YE"}, {2, "Spark02_WH"},  {5, "Spark02_WH"},
    {33, "Spark02_WH"}, {37, "Spark02_WH"},         {41, "Spark02_WH"}, {45, "Spark02_WH"}, {49, "Spark02_WH"},
    {53, "Spark02_WH"}, {57, "Spark02_WH"},         {3, "Blur01_GR"},   {43, "Blur01_GR"},  {4, "Spark01_OL"},
    {40, "Spark01_OL"}, {10, "Mandara_13Quill_01"}, {11, "Blur01_YE"},  {23, "Blur01_YE"},  {39, "Blur01_YE"},
    {12, "Ball05_YE"},  {13, "Fog01C_RE"},          {14, "Fog01C_OR"},  {15, "Fog01C_YE"},  {16, "Fog01C_GR"},
    {17, "Fog01C_CY"},  {18, "Fog01C_BL"},          {19, "Fog01C_PU"},  {20, "CLine01_YE"}, {38, "CLine01_YE"},
    {21, "Wave02_YE"},  {22, "Wave01B_OR"},         {24, "Ball02_OL"},  {30, "CLine01_RE"}, {31, "Blur01_RE"},
    {32, "Spark01_OR"}, {34, "CLine01_OR"},         {35, "Blur01_OR"},  {42, "CLine01_GR"}, {44, "Spark01_CY"},
    {46, "CLine01_CY"}, {47, "Blur01_CY"},          {48, "Spark01_BL"}, {50, "CLine01_BL"}, {51, "Blur01_BL"},
    {52, "Spark01_PU"}, {54, "CLine01_PU"},         {55, "Blur01_PU"},  {56, "Spark01_PI"}};
// The position in this list is the sound slot. Spell 265 loads only the first five, so its own
// lists may not name a slot above 4.
constexpr const char* kSounds[] = {
    "Content/se1/Spell/charge001.mp3",    "Content/se1/Spell/impact005.mp3",  "Content/se1/Spell/thunder006.mp3",
    "Content/se1/Spell/laser001.mp3",     "Content/se1/Spell/wind003.mp3",    "Content/se1/Spell/thunder009.mp3",
    "Content/se1/Spell/zp_qui_002_1.mp3", "Content/se1/Spell/light006_1.mp3", "Content/se1/Spell/light006_3.mp3"};
constexpr int kRelease265[] = {1, 3, 4};
constexpr int kRelease270[] = {1, 3, 4, 5, 7};
constexpr int kOpening270[] = {6, 8};

// With these band values the steady part of the height falls from 2000 at frame 60 to 600 at frame
// 130.
constexpr Style kStyle265 = {.colours = false,
                             .images = kImages265,
                             .soundCount = 5,
                             .releaseSounds = kRelease265,
                             .releaseSoundCount = 3,
                             .openingExtras = nullptr,
                             .openingExtraCount = 0,
                             .lateStrokeLast = 129,
                             .strokesPerFrame = 1,
                             .lateStrokesStayNarrow = false,
                             .bandScaleY = 2000,
                             .bandPerFrame = 20,
                             .lateTrails = 4,
                             .orbs = false};
constexpr Style kStyle270 = {.colours = true,
                             .images = kImages270,
                             .soundCount = 9,
                             .releaseSounds = kRelease270,
                             .releaseSoundCount = 5,
                             .openingExtras = kOpening270,
                             .openingExtraCount = 2,
                             .lateStrokeLast = 119,
                             .strokesPerFrame = 2,
                             .lateStrokesStayNarrow = true,
                             .bandScaleY = 2400,
                             .bandPerFrame = 24,
                             .lateTrails = 3,
                             .orbs = true};

// Holds nothing but references. Whatever must last from one frame to the next stands in the
// spell's records, so a Sweep object can be made anew for each frame.
class Sweep {
public:
    Sweep(CSpell& spell, const Style& style) : s_(spell), sys_(*spell.system), st_(style) {}

    // Draws one frame from back to front: dimming, fog, circle, strokes, bands, orbs, trails,
    // glows, flash. Moving a call changes what covers what. Records are spawned just before the
    // pass that draws their kind, so they show in the same frame.
    void Run(int f) {
        s_.DrawScreenDim(f, 148, 220);
        // Must come before any drawing, since on frame 1 this is what loads the images.
        Sounds(f);
        const int64_t t = f;
        // Before the release there is no drift. The last two terms add 2 pixels a frame from frame
        // 60 on, which makes 0 at frame 60 and 60 at frame 90, on top of the eased part.
        const int64_t drift = f >= 60 ? CGameSystem::Tween(384, 30, TWEEN_EASE_OUT, 2.0, f - 60) + 2 * t - 120 : 0;
        const int64_t source = 576 - drift; // where the fog and the strokes of the release start
        // Frames 60 to 69 give 0 and 120 to 129 give 6. The modulo takes frame 130 back to 0 and
        // so keeps the index within the seven colours.
        const int k = f >= 60 ? ((f - 60) / 10) % 7 : 0;
        const int fogImage = st_.colours ? 13 + k : 23;
        if (f >= 60 && f <= 130 && f % 3 == 0) SpawnFog(kFogFirst, kFogEnd, f, source, 300, 900, 6000, 20, 7, fogImage);
        UpdateFog(kFogFirst, kFogEnd);
        // Climbs to 1475 at frame 59, goes on from 800 at frame 60 and reaches 0 at frame 140.
        const int64_t blend = f < 60 ? 25 * t : 1400 - 10 * t;
        SpellBlend(plat::kBlendAdd, blend);
        const double s = 2.4 + 0.008 * t;
        // The circle moves with the same drift as the source and so stays 96 pixels to its left.
        const int circleX = SaturateInt(480 - drift);
        const double turn = Degrees((f < 60 ? 4.0 : 12.0) * t);
        // A third of the width against the full height shows the circle almost from its edge. The
        // second image is the same shape at twice the size.
        sys_.DrawTransformedImage(circleX, 540, s / 3, s, turn, s_.Image(10));
        sys_.DrawTransformedImage(circleX, 540, s / 3 * 2, 2 * s, turn, s_.Image(11));
        // Here x is already in hundredths, 576 pixels. The source is kept in whole pixels and
        // multiplied when it is passed.
        if (f >= 10 && f <= 59) SpawnStroke(f, 57600, false, false);
        if (f >= 60 && f <= st_.lateStrokeLast) {
            for (int i = 0; i < st_.strokesPerFrame; ++i)
                SpawnStroke(f, source * 100, st_.lateStrokesStayNarrow, false);
            // The second kind starts from the fixed place and flies to the right, while the first
            // stays with the moving source.
            for (int i = 0; i < st_.strokesPerFrame; ++i)
                SpawnStroke(f, 57600, false, true);
        }
        s_.ForEachLive(kStrokeFirst, kStrokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepStroke(r); });
        // StepStroke switches blending off after each stroke, so the circle's blend has to be set
        // again for the ball.
        SpellBlend(plat::kBlendAdd, blend);
        if (f < 60) sys_.DrawRotatedImage(576, 540, 1.2 + 0.008 * t, Degrees(4 * t), s_.Image(12), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        // Bands come every frame and fog only every third, which gives up to 71 bands against 24
        // fog records.
        if (f >= 60 && f <= 130)
            SpawnFog(kBandFirst, kBandEnd, f, source, 500, 1500, st_.bandScaleY, st_.bandPerFrame, 10, fogImage);
        UpdateBands();
        if (st_.orbs) {
            // Every second frame from 60 to 120 makes up to 31 orbs.
            if (f >= 60 && f <= 120 && f % 2 == 0) SpawnOrb(f);
            UpdateOrbs();
        }
        Trails(f, k);
        // Both values are rolled once a frame and hold for the whole trail pass. Rolling them in
        // separate statements fixes their order, which C++ leaves open among the arguments of one
        // call.
        const int childSpeedDivisor = 125 + SpellRand(10);
        const int childScaleDivisor = 110 + SpellRand(5);
        s_.UpdateTrailParticlesAlpha(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, childSpeedDivisor, 12,
                                     childScaleDivisor);
        // Comes after the orbs and the trails, which both put records into this range, so new
        // glows are handled in the frame that sheds them.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        Flash(f);
        // The shake grows to 27 at frame 55, holds 80 through the main part and dies away from 36
        // at frame 120 to 3 at frame 131.
        if (f >= 1 && f <= 55) sys_.shakeRequest = f / 2;
        if (f >= 56 && f <= 119) sys_.shakeRequest = 80;
        if (f >= 120 && f <= 131) sys_.shakeRequest = (132 - f) * 3;
        s_.HitStop(f, 64, 68, 50);
        if (st_.colours) s_.HitStop(f, 100, 104, 80);
    }

private:
    void Sounds(int f) {
        if (f == 1) {
            LoadImageFiles(s_, st_.images, kSpellImageStems);
            for (int i = 0; i < st_.soundCount; ++i)
                s_.LoadSoundAt(i, kSounds[i]);
            // The first three slots are played on frame 1 by both spells; the extras come from the
            // style.
            for (int slot : {0, 1, 2})
                s_.PlaySound(slot);
            for (int i = 0; i < st_.openingExtraCount; ++i)
                s_.PlaySound(st_.openingExtras[i]);
        }
        if (f == 60)
            for (int i = 0; i < st_.releaseSoundCount; ++i)
                s_.PlaySound(st_.releaseSounds[i]);
    }
    // A fog or band record at the source; tall at first, flattening until frame 85.
    void SpawnFog(int first, int end, int f, int64_t source, int scaleXBase, int scaleXRange, int scaleYBase,
                  int scaleYPerFrame, int bulge, int image) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = source * 100;
        r[PARTICLE_Y] = 54000 + SpellRandSigned(10000);
        r[fog::kAngle] = 0;
        r[fog::kScaleX] = scaleXBase + SpellRand(scaleXRange);
        const int64_t early = 85 - int64_t{f};
        // The bulge fades with the square of the frames left until 85. At frame 60 the fog gets
        // 6000 + 7 x 625 = 10375, and from frame 85 only the steady fall is left. The formula
        // counts from frame 60, so earlier frames would give larger heights.
        r[fog::kScaleY] = scaleYBase - int64_t{scaleYPerFrame} * (f - 60) + (f < 85 ? bulge * early * early : 0);
        // Width grows by about two thirds each frame, 300 to 498 and on, while the height factor
        // of 100 changes nothing.
        r[fog::kScaleXFactor] = 166;
        r[fog::kScaleYFactor] = 100;
        r[fog::kAlpha] = 300;
        // From 300 the alpha falls below zero on the eleventh step, so a record is drawn eleven
        // times.
        r[fog::kAlphaStep] = -30;
        r[kImage] = image;
    }
    // Fog, bands and strokes are drawn untinted, whatever colour multiplier an earlier draw left set.
    void DrawFog(const SpellInt* r, double grow, int divisor) {
        plat::SetDrawBright(255, 255, 255);
        // Rolled anew for each draw, so the height flickers, and a band's shadow and light differ
        // a little.
        const double jitter = CGameSystem::RandomStep(0.3, 0.001);
        DrawRotatedXYAt(s_, r, grow + static_cast<double>(r[fog::kScaleX]) / divisor,
                        grow + static_cast<double>(r[fog::kScaleY]) / divisor + jitter, Hundredths(r[fog::kAngle]),
                        r[kImage]);
    }
    // Kept apart from DrawFog because a band is drawn twice a frame but may age only once.
    static void AdvanceFog(SpellInt* r) {
        r[PARTICLE_AGE] += 1;
        r[fog::kScaleX] = ScaleDiv(r[fog::kScaleX], r[fog::kScaleXFactor], 100);
        r[fog::kScaleY] = ScaleDiv(r[fog::kScaleY], r[fog::kScaleYFactor], 100);
        r[fog::kAlpha] += r[fog::kAlphaStep];
        if (r[fog::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }
    // Fog needs one pass, so each record is drawn and advanced in the same visit.
    void UpdateFog(int first, int end) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAlpha(r[fog::kAlpha]);
            DrawFog(r, 0, 1000);
            AdvanceFog(r);
        });
        BlendNone();
    }
    // Bands: a wide shadow first, then the light over it.
    void UpdateBands() {
        // All shadows are drawn before the first light. In a single loop the shadow of a later
        // band would darken the light of an earlier one. This pass must not advance the records.
        s_.ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, r[fog::kAlpha]);
            // Half the divisor plus 1 makes the shadow much larger than its light: a stored width
            // of 500 gives 2.0 here and 0.5 below.
            DrawFog(r, 1, 500);
        });
        s_.ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[fog::kAlpha]);
            DrawFog(r, 0, 1000);
            AdvanceFog(r);
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Takes x in hundredths of a pixel. Narrow sets how the width is rolled, flying whether the
    // stroke gets any speed.
    void SpawnStroke(int f, int64_t x, bool narrow, bool flying) {
        SpellInt* r = s_.SpawnRecord(kStrokeFirst, kStrokeEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = 54000 + SpellRandSigned(10000);
        r[stroke::kAngle] = SpellRand(35999);
        // The spin starts at up to 200 degrees a frame and loses about a tenth or more of itself
        // each time.
        r[stroke::kAngleStep] = 1000 * SpellRand(20);
        r[stroke::kAngleStepFactor] = 90 - SpellRand(5);
        // Later strokes start wider: at frame 10 the width is 35 plus up to 175, at frame 59 it is
        // 84 plus up to 420. The narrow kind does not depend on the frame.
        const int64_t width = narrow ? 50 + SpellRand(600) : int64_t{f} + 25 + SpellRand(5 * (int64_t{f} + 25));
        r[stroke::kScaleX] = width;
        // The same factor goes to both axes, so a stroke keeps its height of three times its width
        // whether it grows or shrinks.
        const int factor = 101 + SpellRandSigned(5);
        r[stroke::kScaleXFactor] = factor;
        r[stroke::kScaleY] = 3 * width;
        r[stroke::kScaleYFactor] = factor;
        r[stroke::kAlpha] = 500;
        // At a loss of 18 to 33 a frame the alpha of 500 lasts for 28 to 16 frames.
        r[stroke::kAlphaFall] = 18 + SpellRand(15);
        r[stroke::kFading] = 1;
        r[stroke::kAlphaLimit] = 500;
        r[stroke::kDirection] = 0;
        r[stroke::kSpeed] = flying ? 8000 + SpellRand(80000) : 0;
        // A factor below 100 slows the flight each frame. Standing strokes have speed 0, so their
        // factor has no effect.
        r[stroke::kSpeedFactor] = flying ? 94 - SpellRand(14) : 0;
        r[kImage] = 21;
    }
    // Draws the stroke first and then steps it. The next image slot goes underneath with alpha
    // blending, about 4 percent larger, so that it shows as a rim around the stroke.
    void StepStroke(SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        const double angle = Hundredths(r[stroke::kAngle]);
        const double sx = static_cast<double>(r[stroke::kScaleX]);
        const double sy = static_cast<double>(r[stroke::kScaleY]);
        SpellBlend(plat::kBlendAlpha, r[stroke::kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys_.DrawTransformedImage(x, y, sx / 960, sy / 960, angle, s_.Image(r[kImage] + 1));
        sys_.DrawTransformedImage(x, y, sx / 1000, sy / 1000, angle, s_.Image(r[kImage]));
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[stroke::kAngle] += r[stroke::kAngleStep];
        r[stroke::kAngleStep] = ScaleDiv(r[stroke::kAngleStep], r[stroke::kAngleStepFactor], 100);
        r[stroke::kScaleX] = ScaleDiv(r[stroke::kScaleX], r[stroke::kScaleXFactor], 100);
        r[stroke::kScaleY] = ScaleDiv(r[stroke::kScaleY], r[stroke::kScaleYFactor], 100);
        // Alpha runs in one of two states: it falls while kFading is 1, otherwise it rises to its
        // limit and then starts to fall. SpawnStroke begins with the fall.
        if (r[stroke::kFading] == 1) {
            r[stroke::kAlpha] -= r[stroke::kAlphaFall];
        } else {
            r[stroke::kAlpha] += r[stroke::kAlphaFall];
            if (r[stroke::kAlpha] >= r[stroke::kAlphaLimit]) r[stroke::kFading] = 1;
        }
        // Only the fall can bring a stroke to its end, as age 0 frees the record once alpha is
        // negative.
        if (r[stroke::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        const double d = Hundredths(r[stroke::kDirection]);
        // Direction 0 turns the whole speed into x. The move uses the speed from before this
        // frame's slowing.
        r[PARTICLE_X] += PolarX(r[stroke::kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[stroke::kSpeed], d);
        r[stroke::kSpeed] = ScaleDiv(r[stroke::kSpeed], r[stroke::kSpeedFactor], 100);
    }
    void SpawnOrb(int f) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{100} * SpellRand(1152);
        r[PARTICLE_Y] = int64_t{100} * SpellRand(1080);
        r[orb::kSpeed] = 10000 + SpellRand(32000);
        r[orb::kSpeedDivisor] = 105 + SpellRand(5);
        r[orb::kDirection] = 0;
        r[orb::kRotation] = SpellRand(3599);
        // The roll's bound grows with the frame, from 2330 at frame 60 to 4310 at frame 120, so
        // later orbs can be larger.
        r[orb::kSize] = 1000 + SpellRand(33 * (int64_t{f} - 50) + 2000);
        r[orb::kRotationStep] = 20 + SpellRand(4);
        r[orb::kSizeDivisor] = 112 + SpellRand(18);
        r[orb::kChildImage] = 0;
        // Orbs draw this slot and the one after it. Only spell 270's table fills both 23 and 24
        // for them, so orbs must stay off for 265.
        r[kImage] = 23;
    }
    // Draws the underlays of all orbs first, so that none of them covers the glow of another orb.
    void UpdateOrbs() {
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS,
                       [&](SpellInt* r) { shadedglows::DrawUnderlay(s_, r, 25, 900, 750, r[kImage]); });
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            shadedglows::DrawGlow(s_, r, r[kImage], r[kImage], r[kImage] + 1);
            const int64_t size = r[orb::kSize];
            // An orb stops shedding glows some frames before it goes, once it has shrunk to 330 or
            // less.
            if (size > 330)
                glowlooks::SpawnShedGlow(s_, kGlowFirst, kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], size,
                                         r[orb::kChildImage].Get());
            r[PARTICLE_AGE] += 1;
            const double d = Tenths(r[orb::kDirection]);
            r[PARTICLE_X] += PolarX(r[orb::kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[orb::kSpeed], d);
            r[orb::kSpeed] = ScaleDiv(r[orb::kSpeed], 100, r[orb::kSpeedDivisor]);
            // The fixed 33 makes sure that even a small orb reaches the limit of 10. With divisor
            // 112 a size of 1000 goes to about 859.
            r[orb::kSize] = ScaleDiv(r[orb::kSize], 100, r[orb::kSizeDivisor]) - int64_t{33};
            if (r[orb::kSize] < 10) r[PARTICLE_AGE] = 0;
            r[orb::kRotation] += r[orb::kRotationStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // Trails stream in from the left edge; after the release 270's take the colour of the moment.
    void Trails(int f, int k) {
        // One trail a frame up to frame 19, two up to 39, three up to 59, then the style's number
        // until 129 and none after that.
        const int count = f >= 1 && f <= 59 ? f / 20 + 1 : f >= 60 && f <= 129 ? st_.lateTrails : 0;
        const bool coloured = st_.colours && f >= 60;
        for (int i = 0; i < count; ++i) {
            const int y = 100 * SpellRand(1080);
            // Trails get faster as the spell goes on: the lowest speed is 6200 at frame 1 and
            // 18000 at frame 60. The sum is made in 64 bits and narrowed for the call.
            const int speed = SaturateInt(6000 + 200 * int64_t{f} + SpellRand(800 * int64_t{f} + 24000));
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            // Trails start 480 pixels left of the screen. Coloured ones take their images from k,
            // so k = 2 gives slots 38 and 39.
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, -48000, y, speed, factor, 0, 0, 200, stretch, 255,
                                  coloured ? 30 + 4 * k : 20, coloured ? 31 + 4 * k : 0, coloured ? 10 : 5);
        }
    }
    void Flash(int f) {
        // The release flash falls from 100 at frame 60 to 10 at frame 69.
        if (f >= 60 && f <= 69) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 60));
        if (!st_.colours) return;
        // Spell 270 has a second flash, which climbs from 0 at frame 94 to 180 at frame 103; the
        // line below lets it fall from 160 to 10 at frame 119.
        if (f >= 94 && f <= 103) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 20 * (f - 94));
        if (f >= 104 && f <= 119) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 160 - 10 * (f - 104));
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Style& st_;
};

} // namespace character13sweep

int AnimateSweep265(CSpell& spell, int frame) {
    using namespace character13sweep;
    return RunAnimation<Sweep>(spell, frame, 64, 148, kStyle265);
}

int AnimateSweep270(CSpell& spell, int frame) {
    using namespace character13sweep;
    // Runs the same Sweep as 265; only the style and the first of the two frame numbers differ.
    return RunAnimation<Sweep>(spell, frame, 104, 148, kStyle270);
}

} // namespace character13
