// Spell 848: small mandalas rising across the screen, six blasts in three colour sets flaring around the target,
// each throwing a slash through its own point, then a final blast and a large mandala over the target.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/LineStrike.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace character42 {

namespace character42blasts {

// Replays one animation frame per call: Run draws what is live, spawns what the frame number calls
// for, and advances the records. State that lasts between frames sits in the spell's shared
// particle array, split into index ranges: blasts 0..99, slashes 100..199, rising mandalas
// 2000..2399, smoke from 3000, bursts from 4000 and glows from 6000. A blast feeds the later
// ranges as it ages, so the blasts run before the slash, smoke, burst and glow updates, and what
// they spawn is handled in the same frame. Images are loaded on frame 1, ahead of the first draw
// that uses them.
constexpr int kHitFrame = 70, kEndFrame = 96;
constexpr int kBlastFirst = 0, kBlastEnd = 100, kRiseFirst = 2000, kRiseEnd = 2400;

// A blast: a flash, a glow with its set's mandala, a slash launched through it, smoke, a burst and sparks.
namespace blast {
// Field indexes within a particle record. Positions and speeds are in 1/100 pixel and angles in
// 1/100 degree, so a speed of 36000 is 360 pixels a frame.
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kMandalaAngle = 17, kSet = 18, kKind = 19;
} // namespace blast
// A rising mandala: drifts up from below the screen, speeding up and growing.
namespace rise {
constexpr int kDirection = 3, kTurn = 4, kSpeed = 5, kSpeedFactor = 6, kScale = 7, kScaleFactor = 8, kImage = 19;
} // namespace rise

// The four image sets (0, 20, 40, 60): the file of each offset in each set.
struct SetRow {
    int offset;
    const char* files[4];
};
// A draw picks its picture as set + offset, so a row must name a file for each of the four sets
// even where the names repeat. Offset 17 in set 40, for example, is image 57, Mandara_42nalmi_03.
constexpr SetRow kSets[] = {
    {0, {"Blur01_RE", "Blur01_CY", "Blur01_BL", "Blur01_PU"}},
    {1, {"Spark01_YE", "Spark01_YE", "Spark01_CY", "Spark01_RE"}},
    {2, {"Spark02_WH", "Spark02_WH", "Spark02_WH", "Spark02_WH"}},
    {3, {"CLine02_RE", "CLine02_CY", "CLine02_BL", "CLine02_PU"}},
    {4, {"CLine02_YE", "CLine02_YE", "CLine02_CY", "CLine02_RE"}},
    {5, {"Blur01_RE", "Blur01_CY", "Blur01_BL", "Blur01_PU"}},
    {6, {"Slash01_OR", "Slash01_CY", "Slash01_CY", "Slash01_PU"}},
    {10, {"SRing01_OR", "SRing01_CY", "SRing01_CY", "SRing01_PU"}},
    {11, {"Blur01_RE", "Blur01_YE", "Blur01_BL", "Blur01_RE"}},
    {12, {"Blur01_OR", "Blur01_CY", "Blur01_CY", "Blur01_PU"}},
    {13, {"CLine01_OR", "CLine01_CY", "CLine01_CY", "CLine01_PU"}},
    {14, {"Fog01_RE", "Fog01_YE", "Fog01_BL", "Fog01_RE"}},
    {15, {"Blur01_OR", "Blur01_CY", "Blur01_CY", "Blur01_PU"}},
    {16, {"SRing02Big_OR", "SRing02Big_CY", "SRing02Big_CY", "SRing02Big_PU"}},
    {17, {"Mandara_42nalmi_01", "Mandara_42nalmi_02", "Mandara_42nalmi_03", "Mandara_42nalmi_05"}},
    {18, {"Blur01_OR", "Blur01_CY", "Blur01_BL", "Blur01_PU"}},
};

// The members hold nothing that must outlive a call: the centre is read again on each Run and
// path_ is only scratch space for Load. Anything that has to last belongs in a particle record.
class Blasts {
public:
    explicit Blasts(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) Load();
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        if (f >= 70) {
            // The strength starts at 600, drops under 255 at frame 81 (600 - 33 * 11 = 237) and
            // under zero at frame 89, before the animation ends. Image 77 is offset 17 of set 60,
            // the final blast's mandala.
            SpellBlend(plat::kBlendAdd, 600 - 33 * (int64_t{f} - 70));
            DrawRotated(s_, SaturateInt(cx_), SaturateInt(cy_ - 160), 3.0 + 0.033 * (f - 70), 0, 77);
            SpellBlend(plat::kBlendNone, 255);
        }
        Rising(f);
        SpawnBlasts(f);
        s_.ForEachLive(kBlastFirst, kBlastEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Blast(r); });
        // Each slash sheds sparks of its own set: one pass per slash, in index order.
        for (int i = 100; i < 200; ++i) {
            const SpellInt* r = s_.Particle(i);
            if (r[PARTICLE_AGE] < 1) continue;
            // Blast stored set + 10 as the slash's image base, so taking 10 off gives the set
            // back: 50 becomes 40.
            slashstroke::Numbers one =
                linestrike::StrokeNumbers(6000, SaturateInt(r[slashstroke::slash::kImageBase] - 10));
            // Narrowing the range to this one slash keeps its set's numbers from being applied to
            // the other slashes.
            one.slashes = {i, i + 1};
            slashstroke::UpdateSlashes(s_, one);
        }
        slashstroke::UpdateTrails(s_, linestrike::StrokeNumbers(6000, 0));
        // Eight sparks a frame up to frame 19, then a tapering count: 6 at frame 20, 1 at frame
        // 62, and none from frame 63 because the division truncates.
        const int glows = f <= 19 ? 8 : f <= 69 ? (70 - f) / 8 : 0;
        for (int i = 0; f >= 1 && i < glows; ++i) {
            GlowSpawn spark =
                RisingSparkAt(int64_t{SpellRand(1920)} * 100, 2000, -100, kRisingSparkY, kRisingSparkRanges);
            spark.image = 20 * SpellRand(3);
            SpawnGlow(s_, 6000, 10000, spark);
        }
        s_.UpdateSmokeParticles(3000, 4000);
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        if (f >= 30 && f <= 55) sys_.shakeRequest = 32;
        // The second shake decays from 46 at frame 67 to 2 at frame 89. Outside the two windows
        // this code leaves the request as it finds it.
        if (f >= 67 && f <= 89) sys_.shakeRequest = 2 * (90 - f);
        s_.HitStop(f, 32, 36, 50);
        s_.HitStop(f, 70, 73, 75);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00848.ogg");
        for (const SetRow& row : kSets)
            for (int set = 0; set < 4; ++set) {
                path_ = "Content/img1/Spell/";
                path_ += row.files[set];
                path_ += ".png";
                // The slot number must match the set + offset sum used when drawing: set index 3
                // with offset 16 goes to slot 76.
                s_.LoadImageAt(20 * set + row.offset, path_.c_str());
            }
    }

    void Rising(int f) {
        using namespace rise;
        // The count grows with the frame, from 1 at frame 1 to 9 at frame 17. A full range ends
        // the loop early, and the frame simply gets fewer mandalas.
        for (int i = 0; f >= 1 && f <= 17 && i < f / 2 + 1; ++i) {
            SpellInt* r = s_.SpawnRecord(kRiseFirst, kRiseEnd);
            if (!r) break;
            r[PARTICLE_X] = SpellRand(192000);
            r[PARTICLE_Y] = 135000;
            // Within 9 degrees of straight up, since -9000 is -90 degrees. The small turn added
            // each frame then bends the path.
            r[kDirection] = SpellRandSigned(900) - 9000;
            r[kTurn] = SpellRandSigned(120);
            r[kSpeed] = 3000 + SpellRand(3000);
            r[kSpeedFactor] = 112 + SpellRand(12);
            r[kScale] = 240 + SpellRand(720);
            r[kScaleFactor] = 100 + SpellRand(4);
            r[kImage] = 17 + 20 * SpellRand(2);
        }
        s_.ForEachLive(kRiseFirst, kRiseEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]);
            for (const int mode : {plat::kBlendAdd, plat::kBlendMul}) {
                SpellBlend(mode, mode == plat::kBlendAdd ? 100 : 255);
                DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale / 1000, 0, r[kImage]);
                // The second image is the blur that follows the mandala in the same set (offset
                // 18), drawn four times as large.
                DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale / 250, 0, r[kImage] + 1);
            }
            ++r[PARTICLE_AGE];
            // The direction is taken before the turn is added, so both axes of this step use the
            // same angle.
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kDirection] += r[kTurn];
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100); // never freed: it leaves the screen
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnBlasts(int f) {
        using namespace blast;
        // The multiples of 4 from 26 to 50 are 28, 32, 36, 40, 44 and 48, which makes the six
        // ordinary blasts. Frame 64 adds the final one.
        const bool ordinary = f >= 26 && f <= 50 && f % 4 == 0;
        if (!ordinary && f != 64) return;
        SpellInt* r = s_.SpawnRecord(kBlastFirst, kBlastEnd);
        if (!r) return;
        if (ordinary) {
            // Cycles through the first three sets: frame 28 gives 2 / 4 = 0, frame 32 gives 6 / 4
            // = 1 and frame 36 gives 10 / 4 = 2, so sets 0, 20 and 40, and frame 40 starts over.
            // It relies on integer division and left-to-right evaluation.
            const int set = (f - 26) % 12 / 4 * 20;
            r[PARTICLE_X] = int64_t{cx_} * 100 + SpellRandSigned(48000);
            r[PARTICLE_Y] = int64_t{cy_} * 100 + SpellRandSigned(24000);
            r[kDirection] = SpellRand(35999);
            r[kSize] = 2500;
            r[kKind] = 1;
            r[kSet] = set;
            r[kMandalaAngle] = set == 20 ? 4500 : set == 40 ? 9000 : 0;
        } else {
            r[PARTICLE_X] = int64_t{cx_} * 100;
            r[PARTICLE_Y] = int64_t{cy_} * 100;
            r[kDirection] = 30000;
            r[kSize] = 6600;
            r[kKind] = 2;
            r[kSet] = 60;
        }
        r[kSpeed] = 36000;
    }

    // Age drives the whole sequence: a build-up through age 5, the slash at age 1, smoke, burst
    // and motes from age 4, and the fading flare from age 6. The size field scales each part, so
    // the final blast's 6600 enlarges the same steps used for 2500.
    void Blast(SpellInt* r) {
        using namespace blast;
        const int64_t a = r[PARTICLE_AGE], x = r[PARTICLE_X], y = r[PARTICLE_Y], size = r[kSize], set = r[kSet];
        const bool final = r[kKind] == 2;
        const int64_t px = SpellPixels(x), py = SpellPixels(y);
        const double sz = static_cast<double>(size);
        if (a <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * a);
            DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 5000, 0, set + 11);
            DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 10000, 0, set + 11);
            SpellBlend(plat::kBlendAdd, 30 * a);
            // The ring closes in on the point: scale 4.8 at age 1, down to 0 at age 5.
            DrawRotated(s_, SaturateInt(px), SaturateInt(py), 6.0 - 1.2 * static_cast<double>(a), 0, set + 10);
        } else {
            SpellBlend(plat::kBlendAdd, 300 - 15 * (a - 6));
            DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1600, 0, set + 12);
            DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 4000, 0, set + 11);
            DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 660, 0, set + 16);
            SpellBlend(plat::kBlendAlpha, 300 - 24 * (a - 6));
            // The final blast leaves out its own mandala; Run draws the large one over the target
            // from frame 70.
            if (!final)
                DrawRotated(s_, SaturateInt(px), SaturateInt(py), sz / 1330, Hundredths(r[kMandalaAngle]), set + 17);
        }
        SpellBlend(plat::kBlendNone, 255);
        // The age rises by one on each call, so this test launches a single slash per blast. Run
        // updates the slashes after the blasts, so the new slash is picked up in the same frame.
        if (a == 1)
            slashstroke::LaunchSlash(s_, linestrike::StrokeNumbers(6000, 0),
                                     {.x = x,
                                      .y = y,
                                      .direction = r[kDirection].Get(),
                                      .speed = r[kSpeed].Get(),
                                      .width = SaturateInt(size),
                                      .imageBase = SaturateInt(set + 10),
                                      .lineDivisor = 1000});
        if (a == 4)
            for (int i = 0; i < 30; ++i)
                s_.SpawnSmokeParticle(3000, 4000, SaturateInt(x), SaturateInt(y), SaturateInt(size / 60 + 30), 108, 85,
                                      5, 400, -28, SaturateInt(set + 6), 0);
        // The three scaled values come from the blast's size: 2500 gives 62, 12 and 625. The burst
        // repeats over three frames, and the final blast passes larger numbers as well as a larger
        // size.
        if (a >= 4 && a <= 6) {
            const int r40 = SaturateInt(size / 40), l200 = SaturateInt(size / 200), s4 = SaturateInt(size / 4);
            if (final)
                s_.SpawnBurst(4000, 6000, SaturateInt(x), SaturateInt(y), r40, l200, s4, 24, 12, 12, 8, 400, -20, 500,
                              -25, SaturateInt(set + 3));
            else
                s_.SpawnBurst(4000, 6000, SaturateInt(x), SaturateInt(y), r40, l200, s4, 15, 9, 6, 4, 420, -25, 560,
                              -25, SaturateInt(set + 3));
        }
        if (a >= 4 && a <= 9) glowlooks::SpawnBlastMotes(s_, 6000, 10000, x, y, size, SaturateInt(set), 16, 12);
        ++r[PARTICLE_AGE]; // never freed: both layers fade out by age 26
    }

    CSpell& s_;
    CGameSystem& sys_;
    int cx_ = 0, cy_ = 0;
    std::string path_;
};

} // namespace character42blasts

// The hit and end frames are handed to RunAnimation, while the effects are timed by literal frame
// numbers inside Run. Moving either constant does not move the blasts, shakes or mandala with it.
int AnimateBlasts(CSpell& s, int frame) {
    return RunAnimation<character42blasts::Blasts>(s, frame, character42blasts::kHitFrame,
                                                   character42blasts::kEndFrame);
}

} // namespace character42
