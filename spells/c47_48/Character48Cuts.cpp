// Spells 963 and 964: red and blue cuts cross over the target in turn, each throwing a long slash across the screen
// and bursts of glow, while two streams of glows pour in from above; 964 is the larger form with a turning circle,
// blood splashes and slash marks.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character48 {

namespace cuts48 {

// Cuts start at record 0, so the parity of a record's number gives the colour directly in
// SpawnCut.
constexpr int kCutFirst = 0, kCutEnd = 100, kSlashFirst = 100, kSlashEnd = 200, kBloodFirst = 200, kBloodEnd = 500;
// Streams are kept apart from the other glows, though SpawnGlow fills both, because Run advances
// them with a different update call.
constexpr int kSmokeFirst = 4000, kSmokeEnd = 5000, kStreamFirst = 5000, kStreamEnd = 6000, kGlowFirst = 6000,
              kGlowEnd = 10000;
// Adding this to a red slot number gives the blue image of the same kind: blood is slot 8 in red
// and 28 in blue.
constexpr int kBlue = 20; // image base of the blue set; the red one is 0
// Blood fields.
constexpr int kRotation = 6, kSize = 7, kSizeFactor = 9, kAlpha = 11, kAlphaStep = 12, kImage = 19;

// The numbers that make 964 the larger form.
struct Form {
    // The hit frame and the length, passed on by AnimateCuts; the length also drives the dimming
    // in Run.
    int hit, end;
    // The streams' last frame, glows per side and frame, sideways travel per frame, starting
    // direction, turn per frame, random bend and largest random scale.
    int streamLast, streamCount, streamOffset, streamDirection, streamTurn, streamStep, streamScale;
    // The frames in which cuts may appear, how far from the target they scatter in hundredths of a
    // pixel, and their size.
    int cutFirstFrame, cutLastFrame, cutSpread, cutSize;
    int wideSpeed, wideScale;
};
// Cuts come on every third frame from 9 to 36, ten in all, scattered up to 200 pixels from the
// target on each axis.
constexpr Form kSmall = {.hit = 12,
                         .end = 72,
                         .streamLast = 33,
                         .streamCount = 4,
                         .streamOffset = 6800,
                         .streamDirection = 6600,
                         .streamTurn = 150,
                         .streamStep = 0,
                         .streamScale = 8000,
                         .cutFirstFrame = 9,
                         .cutLastFrame = 36,
                         .cutSpread = 20000,
                         .cutSize = 1000,
                         .wideSpeed = 4,
                         .wideScale = 2};
// Thirteen cuts, from frame 30 to 66, scattered up to 300 pixels; the streams run for 21 frames
// before the first cut lands.
constexpr Form kLarge = {.hit = 30,
                         .end = 100,
                         .streamLast = 64,
                         .streamCount = 6,
                         .streamOffset = 4000,
                         .streamDirection = 7000,
                         .streamTurn = 100,
                         .streamStep = 120,
                         .streamScale = 12800,
                         .cutFirstFrame = 30,
                         .cutLastFrame = 66,
                         .cutSpread = 30000,
                         .cutSize = 1440,
                         .wideSpeed = 8,
                         .wideScale = 3};

// The order is the slot order and must match kBlueFiles entry by entry. The last two, slash and
// blood, are used only by the large form's smoke and splashes.
const char* const kRed[] = {
    "Content/img1/Spell/Blur01_RE.png",  "Content/img1/Spell/Spark01_OR.png", "Content/img1/Spell/Spark02_WH.png",
    "Content/img1/Spell/Fog01_RE.png",   "Content/img1/Spell/Blur01_RE.png",  "Content/img1/Spell/Spark01_OR.png",
    "Content/img1/Spell/Spark02_RE.png", "Content/img1/Spell/Slash01_RE.png", "Content/img1/Spell/Blood01_RE.png"};
const char* const kBlueFiles[] = {
    "Content/img1/Spell/Blur01_BL.png",  "Content/img1/Spell/Spark01_CY.png", "Content/img1/Spell/Spark02_WH.png",
    "Content/img1/Spell/Fog01_BL.png",   "Content/img1/Spell/Blur01_BL.png",  "Content/img1/Spell/Spark01_CY.png",
    "Content/img1/Spell/Spark02_BL.png", "Content/img1/Spell/Slash01_BL.png", "Content/img1/Spell/Blood01_BL.png"};

// Both spells run the same steps with numbers from a Form; what only the larger one has (circle,
// blood, smoke) is switched by the flag.
class Cuts {
public:
    Cuts(CSpell& s, bool large) : s_(s), sys_(*s.system), large_(large), form_(large ? kLarge : kSmall) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, form_.end, 220);
        if (f == 1) Load();
        const int64_t tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        if (f >= 9 && f <= form_.streamLast) Streams(f, tx);
        s_.UpdateGlowParticlesAlpha(kStreamFirst, kStreamEnd, 33, 50);
        if (large_) Circle(f, tx, ty);
        // The multiple-of-three test spaces the cuts out, and since both first frames are
        // multiples of three the first cut lands exactly there.
        if (f >= form_.cutFirstFrame && f <= form_.cutLastFrame && f % 3 == 0) SpawnCut(f, tx, ty);
        const CutStyle style = {.bodyOffset = 0,
                                .glowFirst = kGlowFirst,
                                .glowImage = -1,
                                .wideSpeed = form_.wideSpeed,
                                .wideScale = form_.wideScale};
        // Updating the cuts spawns slashes, blood, smoke and glows, so the updates of those ranges
        // come afterwards and show them in the same frame.
        s_.ForEachLive(kCutFirst, kCutEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateCut(r, style); });
        UpdateCutSlashes(s_, kSlashFirst, kSlashEnd, kGlowFirst);
        if (large_) {
            Blood();
            s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        }
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        if (large_) {
            // The flash falls from 160 at frame 30 to 16 at frame 39; the small form has the same
            // ten-frame fade, starting at frame 9. Each starts with the form's first cut.
            if (f >= 30 && f <= 39) FillScreen(sys_, 0x64C8FF, plat::kBlendAdd, SaturateInt(640 - 16 * f));
            if (f >= 26 && f <= 61) sys_.shakeRequest = 40;
            // After a steady 40, the shake drops to 20 here and runs down to 1 at frame 81.
            if (f >= 62 && f <= 81) sys_.shakeRequest = SaturateInt(82 - f);
            s_.HitStop(frame, 33, 36, 50);
        } else {
            if (f >= 9 && f <= 18) FillScreen(sys_, 0x64C8FF, plat::kBlendAdd, SaturateInt(304 - 16 * f));
            if (f >= 9 && f <= 58) sys_.shakeRequest = SaturateInt(59 - f);
            s_.HitStop(frame, 12, 15, 50);
        }
    }

private:
    void Load() {
        // The images by slot: the red set, the blue set, the large form's circle; then the sound.
        const int count = large_ ? 9 : 7;
        // The small form stops after slot 6 in each set, because UpdateCut uses slots 7 and 8 only
        // in the large form.
        for (int i = 0; i < count; ++i)
            s_.LoadImageAt(i, kRed[i]);
        for (int i = 0; i < count; ++i)
            s_.LoadImageAt(kBlue + i, kBlueFiles[i]);
        if (large_) {
            s_.LoadImageAt(40, "Content/img1/Spell/YinyangCircle01_PU.png");
            s_.LoadImageAt(41, "Content/img1/Spell/Blur01_PU.png");
            s_.LoadImageAt(42, "Content/img1/Spell/MagicCircle02_PU.png");
        }
        s_.LoadSoundAt(0, large_ ? "Content/se1/Spell/00964.ogg" : "Content/se1/Spell/00963.ogg");
    }

    void Streams(int64_t f, int64_t tx) {
        // The two sources part by the offset each frame while their directions flatten toward the
        // middle. In the small form at frame 9 the left one is 612 pixels from the target, aiming
        // at 52.5 degrees; at frame 33 it is 2244 pixels away, aiming at 16.5. The right one
        // mirrors it through 18000 minus the angle.
        const struct {
            int64_t x, direction;
            int image;
        } sides[] = {{tx * 100 - form_.streamOffset * f, form_.streamDirection - form_.streamTurn * f, 24},
                     {tx * 100 + form_.streamOffset * f, 18000 - form_.streamDirection + form_.streamTurn * f, 4}};
        for (const auto& side : sides)
            for (int i = 0; i < form_.streamCount; ++i)
                SpawnGlow(s_, kStreamFirst, kStreamEnd,
                          {.x = side.x,
                           .y = -10800,
                           .speed = SpellRand(40000) + 4000,
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SaturateInt(side.direction),
                           .directionStep = form_.streamStep ? SpellRandSigned(form_.streamStep) : 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(form_.streamScale) + 1000,
                           .scaleDivisor = SpellRand(10) + 106,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = side.image});
    }

    // The glow builds to 232 at frame 29, continues from 200 and reaches 0 at frame 70. The
    // circles peak at 320 on frame 10 and reach 0 at frame 50, the same 50 that is given to the
    // tween.
    void Circle(int64_t f, int64_t tx, int64_t ty) {
        const double real = static_cast<double>(f);
        SpellBlend(plat::kBlendAdd, f < 30 ? 8 * f : 350 - 5 * f);
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty), 3 + 0.05 * real, 0, 41);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 24 * f : 400 - 8 * f);
        const double turn = CGameSystem::TweenReal(1200.0, 50, TWEEN_EASE_OUT, 4.0, SaturateInt(f));
        DrawRotated(s_, SaturateInt(tx), SaturateInt(ty), 1.6 + 0.016 * real, Degrees(turn), 40);
        // The second circle is drawn at a third of its width in height, so it seems to lie flat,
        // and turns a steady 10 degrees a frame, while the upright one follows the easing.
        const double flat = 1.6 + 0.032 * real;
        sys_.DrawTransformedImage(SaturateInt(tx), SaturateInt(ty), flat, flat / 3, Degrees(10 * real), s_.Image(42));
        sys_.EndScreenBlend();
    }

    void SpawnCut(int64_t f, int64_t tx, int64_t ty) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kCutFirst, kCutEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = tx * 100 + SpellRandSigned(form_.cutSpread);
        r[PARTICLE_Y] = ty * 100 + SpellRandSigned(form_.cutSpread);
        r[cut::kReach] = 36000;
        r[cut::kSize] = form_.cutSize;
        // Even records are red and odd ones blue, so cuts placed in consecutive records alternate.
        const bool red = index % 2 == 0;
        // The two formulas add up to 18000 at any frame, so red and blue mirror each other and
        // cross: 12150 and 5850 at frame 9. Both tilt further as the frames go on.
        r[cut::kDirection] = red ? 10800 + 150 * f : 7200 - 150 * f;
        r[cut::kImageBase] = red ? 0 : kBlue;
    }

    // The age goes up only at the end, so all the tests here see the age the cut was drawn with.
    void UpdateCut(SpellInt* r, const CutStyle& style) {
        DrawCut(s_, r, style);
        const int64_t age = r[PARTICLE_AGE];
        const int b = r[cut::kImageBase].Get();
        // The slash is thrown once, at age 1, and takes over the cut's image base to keep its
        // colour. If no slash could be spawned, the cut goes on without one.
        if (age == 1)
            if (SpellInt* slash = bossslash::SpawnStreak(s_, r, kSlashFirst, kSlashEnd)) slash[cut::kImageBase] = b;
        // Three splashes in each of five frames make at most 15 a cut, or 195 for the large form's
        // 13 cuts. They are not freed, so they must all fit in the 300 blood records; more cuts or
        // splashes would need a wider range.
        if (large_ && age >= 2 && age <= 6)
            for (int i = 0; i < 3; ++i) {
                SpellInt* k = s_.SpawnRecord(kBloodFirst, kBloodEnd);
                if (!k) break;
                k[PARTICLE_X] = r[PARTICLE_X] + SpellRandSigned(32000);
                k[PARTICLE_Y] = r[PARTICLE_Y] + SpellRandSigned(32000);
                k[kRotation] = SpellRandSigned(3599);
                k[kSize] = SpellRand(1200) + 60;
                k[kSizeFactor] = 110;
                k[kAlpha] = SpellRand(300) + 300;
                k[kAlphaStep] = -30 - SpellRand(6);
                k[kImage] = b + 8;
            }
        // One puff of 30 smoke particles, sized from the cut: a size of 1440 gives 1440 / 30 + 30
        // = 78.
        if (large_ && age == 2)
            for (int i = 0; i < 30; ++i)
                s_.SpawnSmokeParticle(kSmokeFirst, kSmokeEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(),
                                      SaturateInt(r[cut::kSize] / 30 + 30), 108, 85, 5, 400, -28, b + 7, 0);
        CutGlows(s_, r, style);
        ++r[PARTICLE_AGE];
    }

    // Blood stays where it fell; once faded out it is spent, never freed.
    void Blood() {
        s_.ForEachLive(kBloodFirst, kBloodEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kAlpha] >= 0) {
                SpellBlend(plat::kBlendAdd, r[kAlpha]);
                DrawRotated(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                            static_cast<double>(r[kSize]) / 800, Tenths(r[kRotation]), r[kImage].Get());
            }
            ++r[PARTICLE_AGE];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            // The growth eases off from 110 percent by 2 a frame and stops at 100, leaving a
            // splash about 1.34 times its first size.
            if (r[kSizeFactor] > 100) r[kSizeFactor] -= 2;
            r[kAlpha] += r[kAlphaStep];
            // Stopping the step holds the alpha just below 0, so the draw test above keeps
            // skipping the splash and the value does not go on falling.
            if (r[kAlpha] < 0) r[kAlphaStep] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool large_;
    Form form_;
};

} // namespace cuts48

// Hit and end are read from the same form that the constructor picks from the flag, which keeps
// the timing and the drawing in step.
int AnimateCuts(CSpell& s, int frame, bool large) {
    const cuts48::Form& form = large ? cuts48::kLarge : cuts48::kSmall;
    return RunAnimation<cuts48::Cuts>(s, frame, form.hit, form.end, large);
}

} // namespace character48
