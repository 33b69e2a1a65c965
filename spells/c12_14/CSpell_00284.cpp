// Spell 284: lines converge on the target under character 14's three cut-in pictures; two slashes cross it, the
// second with a ring, smoke, a burst and sparks; splashes and blood drops spread. Spends three points of buff 334.
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/BossSlash.h"
#include "spells/effects/strikes/SlashStroke.h"

namespace spell00284 {

// Frame 60 gathers the climax: the second impact point, the red flash and the change of cut-in
// picture all start on it.
constexpr int kHit = 60;
constexpr int kEnd = 90;

// Impact point (300..309): where a slash crosses; the full impact adds the ring, smoke, burst and sparks.
namespace point {
// Direction is in hundredths of a degree and speed and size are handed on to the slash. Size also
// scales the glows, the ring, the smoke and the burst, so changing it resizes the whole impact.
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kFull = 19;
}
// Splash (1000..1099) and blood drop (1100..1299): a growing stain that stays in place; angles in tenths.
namespace stain {
// The two kinds keep their image slot in different fields, 13 and 19, so UpdateStains has to be
// told which one to read.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeFactor = 9, kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12, kSplashImage = 13, kDropImage = 19;
}

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},
    {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},
    {3, "Content/img1/Spell/CLine01_PH.png"},
    {4, "Content/img1/Spell/Fog01_RE.png"},
    {5, "Content/img1/Spell/Blur01_PH.png"},
    {6, "Content/img1/Spell/SRing02Big_RE.png"},
    {10, "Content/img1/Spell/Ball01_PU.png"},
    {11, "Content/img1/Spell/SRing02_PU.png"},
    {12, "Content/img1/Spell/Blur01_PI.png"},
    {13, "Content/img1/Spell/Blur01_PU.png"},
    {14, "Content/img1/Spell/Blur01_BL.png"},
    {15, "Content/img1/Spell/Heart01_PI.png"},
    {20, "Content/img1/Spell/CLine02_PI.png"},
    {21, "Content/img1/Spell/CLine02_RE.png"},
    {22, "Content/img1/Spell/Blur01_PI.png"},
    {23, "Content/img1/Spell/Slash01_RE.png"},
    {24, "Content/img1/Spell/Blur01_RE.png"},
    {25, "Content/img1/Spell/Spark01_RE.png"},
    {26, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/Mandara_14Ferna_01.png"},
    {31, "Content/img1/Spell/Mandara_14Ferna_02.png"},
    {32, "Content/img1/Spell/Mandara_14Ferna_03.png"},
    {33, "Content/img1/Spell/CLine01_PU.png"},
    {34, "Content/img1/Spell/Fog01C_PU.png"},
    {35, "Content/img1/Spell/SRing02_PU.png"},
    {36, "Content/img1/Spell/Blur01_PI.png"},
    {37, "Content/img1/Spell/Ball01_PU.png"},
    {40, "Content/img1/Spell/Splash01_RE.png"},
    {41, "Content/img1/Spell/Splash02_RE.png"},
    {42, "Content/img1/Spell/Blood01_RE.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/curse001.mp3"},   {1, "Content/se1/Spell/curse002.mp3"},
    {2, "Content/se1/Spell/shout001_1.mp3"}, {3, "Content/se1/Spell/slash002_1.mp3"},
    {4, "Content/se1/Spell/slash002.mp3"},   {5, "Content/se1/Spell/00026_2.ogg"},
    {6, "Content/se1/Spell/down001.mp3"},
};

// The lines own records 0 to 299. Points, slashes, trails, splashes and drops follow in ranges of
// their own up to 1299; an overlap would make one updater read another's fields. The image is a
// slot of kImages.
constexpr character14::lines::LineSet kLines{.first = 0,
                                             .end = 300,
                                             .radiusRange = 3200,
                                             .lengthDivisor = 100000,
                                             .widthDivisor = 100000,
                                             .shrinkBase = 130,
                                             .lengthShrink = 0,
                                             .image = 33,
                                             .halo = true};
constexpr int kSparkImage = 24;
// Range ends are exclusive, and {0, 0} is an empty range for the parts this spell doesn't use. The
// glow range lies inside 7500 to 9999, which Run updates, so glows spawned there are moved on with
// the centre sparks.
constexpr slashstroke::Numbers kSlash{.cards = {0, 0},
                                      .slashes = {310, 400},
                                      .trails = {400, 1000},
                                      .smoke = {0, 0},
                                      .bursts = {0, 0},
                                      .glows = {8000, 10000},
                                      .smokeImage = 0,
                                      .burstImage = 0,
                                      .glowImage = kSparkImage,
                                      .smokeAlpha = 0,
                                      .earlyCard = false,
                                      .approach = nullptr,
                                      .approachCount = 0};

// Run drives one frame in a fixed order: lines, cut-ins, impact points, then slashes and trails,
// stains, and last the shared smoke, burst and glow ranges. A point acts as a small timer whose
// age starts its slash and, for the full impact, its smoke, burst and sparks. All lasting state is
// in the spell's records, so the object itself keeps nothing between frames.
class CrossSlash {
public:
    // The system pointer is dereferenced here, so the spell needs it set before this object is
    // built.
    CrossSlash(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        character14::FrameStart(s_, f, kEnd, 220, kImages, kSounds);
        character14::PlayOn(s_, f, 1, {0, 1});
        character14::PlayOn(s_, f, 54, {2, 3});
        character14::PlayOn(s_, f, 62, {4, 5, 6});
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        // The last argument rises with the frame, from 1 at the start to 74 / 6 + 1 = 13 at the
        // end, so the lines build up toward the slashes.
        if (f >= 1 && f <= 74) character14::lines::Spawn(s_, kLines, cx, cy, f / 6 + 1);
        character14::lines::Update(s_, kLines);
        CutIns(f, cx, cy);
        if (f == 54 || f == 60) SpawnPoint(cx, cy);
        // Points come before the slashes and before smoke, bursts and glows, because they spawn
        // into those ranges. In this order a new slash or burst gets its first update in the same
        // frame.
        UpdatePoints();
        slashstroke::UpdateSlashes(s_, kSlash);
        slashstroke::UpdateTrails(s_, kSlash);
        // Two splashes on each of 20 frames make 40, which fits the 100 records even though faded
        // stains keep theirs.
        for (int i = 0; f >= 58 && f <= 77 && i < 2; ++i)
            SpawnSplash(cx, cy);
        UpdateStains(1000, 1100, stain::kSplashImage, false);
        // Two crowds of drops share one range: this one is spread wide, 880 to 960 px around the
        // target, the next one 400 to 608 px. Together they make 24 + 56 = 80 drops for 200
        // records.
        for (int i = 0; f >= 58 && f <= 63 && i < 4; ++i)
            SpawnDrop(cx, cy, 88000 + (int64_t{f} - 58) * 1600);
        for (int i = 0; f >= 58 && f <= 71 && i < 4; ++i)
            SpawnDrop(cx, cy, 40000 + (int64_t{f} - 58) * 1600);
        UpdateStains(1100, 1300, stain::kDropImage, true);
        for (int i = 0; f >= 1 && f <= 16 && i < 16; ++i) {
            // The sparks start 250 px around the target at frame 1 and reach 1000 px at frame 16.
            const int64_t spread = int64_t{f} * 5000 + 20000;
            glowlooks::SpawnCentreSpark(s_, 7500, 10000, spread, kSparkImage);
        }
        s_.UpdateSmokeParticles(5000, 6000);
        s_.UpdateBurstParticles(6000, 7500);
        s_.UpdateGlowParticles(7500, 10000, 50, 50);
        if (f >= 60 && f <= 69) FillScreen(sys_, 0xff0000, plat::kBlendAdd, 100 - (f - 60) * 10);
        // The shake starts at (80 - 56) * 3 = 72 and sinks by 3 a frame to 3 at frame 79.
        if (f >= 56 && f <= 79) sys_.shakeRequest = (80 - f) * 3;
        s_.HitStop(f, 63, 67, 67);
    }

private:
    void CutIns(int f, int64_t cx, int64_t cy) {
        // One growth term serves both halves, so the pictures swell at the same pace across the
        // change at frame 60: the first goes from 0.825 to 0.8975, the next pair starts at 1.3.
        const double grow = (f - 20) * 0.0025;
        if (f >= 30 && f <= 59) {
            SpellBlend(plat::kBlendMul, (int64_t{f} - 30) * 7);
            DrawRotated(s_, SaturateInt(cx - 53), SaturateInt(cy), 0.8 + grow, 0, 30);
        }
        if (f >= 60 && f <= 89) {
            // The value starts far above 255 and is still 270 at frame 81, so the visible fade is
            // packed into the last frames, down to 30 at frame 89.
            const int64_t fade = 900 - (int64_t{f} - 60) * 30;
            SpellBlend(plat::kBlendMul, fade);
            DrawRotated(s_, SaturateInt(cx - 53), SaturateInt(cy), 1.2 + grow, 0, 31);
            // The additive picture goes over the multiplied one; the other way round the multiply
            // pass would darken its glow.
            SpellBlend(plat::kBlendAdd, fade);
            DrawRotated(s_, SaturateInt(cx - 53), SaturateInt(cy), 1.2 + grow, 0, 32);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // Points are never freed, so the first lands on record 300 (up and right of the target, no full impact) and
    // the second on 301.
    void SpawnPoint(int64_t cx, int64_t cy) {
        using namespace point;
        int index = -1;
        SpellInt* r = s_.SpawnRecord(300, 310, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        // The slot number decides which impact this is, so nothing else may take records 300 to
        // 309.
        const bool first = index == 300;
        r[PARTICLE_X] = first ? cx * 100 + 30000 + SpellRandSigned(12000) : cx * 100;
        r[PARTICLE_Y] = first ? cy * 100 - 24000 + SpellRandSigned(12000) : cy * 100;
        // The first slash runs at 210 degrees, the second at 60, so the two strokes cross.
        r[kDirection] = first ? 21000 : 6000;
        r[kSpeed] = 36000;
        r[kSize] = first ? 3000 : 5000;
        r[kFull] = first ? 0 : 1;
    }

    // Turns a point into a slash with the same place, direction, speed and size. The record lies
    // in the range that UpdateSlashes walks, which takes it over from there; with no free record
    // the slash is left out.
    void SpawnSlash(const SpellInt* p) {
        using namespace slashstroke::slash;
        SpellInt* r = bossslash::SpawnStreakAt(s_, kSlash.slashes.first, kSlash.slashes.end, p[PARTICLE_X],
                                               p[PARTICLE_Y], p[point::kDirection], p[point::kSpeed], p[point::kSize]);
        if (!r) return;
        r[kImageBase] = 0;
    }

    void UpdatePoints() {
        using namespace point;
        s_.ForEachLive(300, 310, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE], x = r[PARTICLE_X], y = r[PARTICLE_Y];
            const int64_t size = r[kSize];
            const bool full = r[kFull] == 1;
            const double sz = character14::Real(size);
            // Up to age 5 the glow gathers, and the full impact's ring closes in from scale 6 -
            // 1.2 = 4.8 at age 1 to 0 at age 5. From age 6 on the same spot flares up larger and
            // fades, from 300 to 0 at age 26.
            if (age <= 5) {
                SpellBlend(plat::kBlendAdd, age * 50);
                DrawRotated(s_, SaturateInt(x / 100), SaturateInt(y / 100), sz / 5000, 0, 1);
                DrawRotated(s_, SaturateInt(x / 100), SaturateInt(y / 100), sz / 10000, 0, 1);
                SpellBlend(plat::kBlendAdd, age * 30);
                if (full)
                    DrawRotated(s_, SaturateInt(x / 100), SaturateInt(y / 100), 6 - character14::Real(age) * 1.2, 0, 0);
            } else {
                SpellBlend(plat::kBlendAdd, 300 - (age - 6) * 15);
                DrawRotated(s_, SaturateInt(x / 100), SaturateInt(y / 100), sz / 1600, 0, 2);
                DrawRotated(s_, SaturateInt(x / 100), SaturateInt(y / 100), sz / 4000, 0, 1);
                if (full) DrawRotated(s_, SaturateInt(x / 100), SaturateInt(y / 100), sz / 1000, 0, 6);
            }
            SpellBlend(plat::kBlendNone, 255);
            // The age goes up once per update, so this check and the one for age 4 fire once per
            // point.
            if (age == 1) SpawnSlash(r);
            for (int i = 0; full && age == 4 && i < 30; ++i)
                s_.SpawnSmokeParticle(5000, 6000, SaturateInt(x), SaturateInt(y), SaturateInt(size / 60 + 30), 108, 85,
                                      5, 400, -28, 23, 0);
            // With the full impact's size of 5000 the three sizes come to 125, 25 and 1250. The
            // burst is repeated over three frames, the sparks below over six.
            if (full && age >= 4 && age <= 6)
                s_.SpawnBurst(6000, 7500, SaturateInt(x), SaturateInt(y), SaturateInt(size / 40),
                              SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, 20);
            if (full && age >= 4 && age <= 9)
                glowlooks::SpawnBlastMotes(s_, 8000, 10000, x, y, size, kSparkImage, 16, 12);
            ++r[PARTICLE_AGE];
        });
    }

    void SpawnSplash(int64_t cx, int64_t cy) {
        using namespace stain;
        SpellInt* r = s_.SpawnRecord(1000, 1100);
        if (!r) return;
        r[PARTICLE_X] = cx * 100 + SpellRandSigned(2000);
        r[PARTICLE_Y] = cy * 100 + SpellRandSigned(2000);
        r[kSpeed] = 0;
        r[kSpeedDivisor] = SpellRand(15) + 115;
        r[kDirection] = 3300 + SpellRandSigned(450);
        r[kRotation] = SpellRandSigned(100);
        r[kSize] = SpellRand(1200) + 300;
        r[kRotationStep] = 0;
        r[kSizeFactor] = 94; // a divisor: the splash grows
        r[kDirectionStep] = 0;
        r[kAlpha] = 300;
        // With a start of 300 and a loss of at least 30 per update, a splash is gone after ten
        // updates at the latest.
        r[kAlphaStep] = -30 - SpellRand(30);
        r[kSplashImage] = 41;
    }

    // The spread is in hundredths of a pixel and applies to both axes, so the drops fill a square
    // around the target.
    void SpawnDrop(int64_t cx, int64_t cy, int64_t spread) {
        using namespace stain;
        SpellInt* r = s_.SpawnRecord(1100, 1300);
        if (!r) return;
        r[PARTICLE_X] = cx * 100 + SpellRandSigned(spread);
        r[PARTICLE_Y] = cy * 100 + SpellRandSigned(spread);
        r[kSpeed] = 0;
        r[kSpeedDivisor] = SpellRand(15) + 115;
        r[kDirection] = SpellRandSigned(3599);
        r[kRotation] = SpellRandSigned(3599);
        r[kSize] = SpellRand(1440) + 30;
        r[kRotationStep] = 0;
        r[kSizeFactor] = 110;
        r[kDirectionStep] = 0;
        r[kAlpha] = SpellRand(300) + 300;
        r[kAlphaStep] = -24 - SpellRand(6);
        r[kDropImage] = 42;
    }

    // Splashes grow by dividing their size; drops multiply it and their factor sinks to 100. An invisible stain keeps
    // its record (its arithmetic saturates).
    void UpdateStains(int first, int end, int imageField, bool drop) {
        using namespace stain;
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Strength may start above 255, up to about 600 for drops, so a stain holds its full
            // look for a while before it visibly fades.
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotated(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                        character14::Real(r[kSize]) / 800, Tenths(character14::Real(r[kRotation])),
                        r[imageField].Get());
            ++r[PARTICLE_AGE];
            const double heading = Tenths(character14::Real(r[kDirection]));
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
            // A splash of 1000 becomes 1000 * 100 / 94 - 3 = 1060. A drop of 1000 grows by 110,
            // 108, 106, 104 and 102 percent to 1335 and then keeps that size.
            r[kSize] = drop ? ScaleDiv(r[kSize], r[kSizeFactor], 100) : ScaleDiv(r[kSize], 100, r[kSizeFactor]) - 3;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
            if (drop && r[kSizeFactor] > 100) r[kSizeFactor] -= 2;
            r[kAlpha] += r[kAlphaStep];
            // Stops the fade once the strength is below zero, so it doesn't sink further on a
            // record that stays in use.
            if (r[kAlpha] < 0) r[kAlphaStep] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00284 final : public CSpell {
public:
    CSpell_00284(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return RunAnimation<CrossSlash>(*this, frame, kHit, kEnd); }
    void OnCast() override {}
    void OnImpact() override { character14::AddActorBuff(*this, character14::kBuffSecondCounter, -3, 0); }
};

} // namespace spell00284

std::unique_ptr<CSpell> MakeSpell_00284(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00284::CSpell_00284>(spellId, param, battle);
}
