// Spells 489 and 490, the wards: a sigil of flat rings, a mandala and a column of light under the target with a
// crescent above it; four orbs circling up from the target, cards whirling up around it, shafts of light rising from
// below the screen and sparks rising with them.
#include "spells/RisingSpark.h"
#include "spells/c23_24/Character24.h"
#include "spells/c23_24/Character24Bolts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace character24 {

namespace ward24 {

// Plays a 60-frame effect round the target, with frame 12 as the moment of the hit. Run is called
// with the frame number: frame 1 loads the images and sound, and from frame 10 on the sigil is
// drawn straight from the frame number. Orbs, cards, shafts and sparks live instead as integer
// records in the spell, spawned first and then moved and drawn by an update pass. The record
// ranges below keep the kinds apart. Layers drawn later lie over earlier ones, so the order of
// calls in Run is also the order of depth.
constexpr int kHit = 12, kEnd = 60;
// Record indices in the spell's shared storage. The orb, card and shaft ranges meet end to start,
// so widening one means moving its neighbour, or two kinds of record would overlap.
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kCardFirst = 300, kCardEnd = 1000;
constexpr int kShaftFirst = 1000, kShaftEnd = 1200;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// About minus a quarter turn, in radians; it stands a lengthwise line image on end.
constexpr double kUpright = -1.5707961;

// The orb record (20 ints).
namespace orb {
constexpr int kRadius = 3;
constexpr int kAngle = 4; // tenths of a degree
constexpr int kSpin = 5;  // tenths of a degree
constexpr int kSize = 6;  // drawn at size / 1500
constexpr int kAlpha = 7;
constexpr int kRise = 8; // 1/100 pixel per frame of age; negative is upward
} // namespace orb

// The card record (20 ints).
namespace card {
constexpr int kAngle = 3; // tenths of a degree
constexpr int kRadius = 4;
constexpr int kAngleStep = 5;
constexpr int kScale = 6; // 1/1000
// Added to the record's y every frame, so the centre of the card's circle drifts, while kRise is
// multiplied by the age at draw time.
constexpr int kCentreSpeed = 7;
constexpr int kRise = 8;
} // namespace card

// The shaft record (20 ints).
namespace shaft {
constexpr int kYSpeed = 3;
constexpr int kScaleX = 4; // 1/1000
constexpr int kScaleY = 5;
constexpr int kAlpha = 6;
constexpr int kGrowth = 7; // percent applied to scaleX each frame
} // namespace shaft

// One row per variant, each entry an image slot and its file. Both rows fill the same slots, so
// the drawing code below uses fixed slot numbers and never asks which variant is running.
constexpr SpellFile kFiles[2][10] = {
    {{0, "Content/img1/Spell/Card02_PI.png"},
     {2, "Content/img1/Spell/Blur01_PI.png"},
     {3, "Content/img1/Spell/SRing02_PI.png"},
     {4, "Content/img1/Spell/Mandara_24Omberly_01_OR.png"},
     {5, "Content/img1/Spell/Line02_PU.png"},
     {6, "Content/img1/Spell/Moon01_OR.png"},
     {9, "Content/img1/Spell/Line02_PI.png"},
     {10, "Content/img1/Spell/Blur01_PI.png"},
     {11, "Content/img1/Spell/Spark01_PU.png"},
     {12, "Content/img1/Spell/Spark02_WH.png"}},
    {{0, "Content/img1/Spell/Card02_PU.png"},
     {2, "Content/img1/Spell/Blur01_BL.png"},
     {3, "Content/img1/Spell/SRing02_PU.png"},
     {4, "Content/img1/Spell/Mandara_24Omberly_01_OR.png"},
     {5, "Content/img1/Spell/Line02_BL.png"},
     {6, "Content/img1/Spell/Moon01_OR.png"},
     {9, "Content/img1/Spell/Line02_PU.png"},
     {10, "Content/img1/Spell/Blur01_BL.png"},
     {11, "Content/img1/Spell/Spark01_PU.png"},
     {12, "Content/img1/Spell/Spark02_WH.png"}},
};

// Holds nothing that changes from frame to frame: progress is in the frame number and the spell's
// records. A new state that must last between frames belongs in a record, not in a member here.
class Ward {
public:
    Ward(CSpell& spell, int variant)
        : s_(spell), sys_(*spell.system), variant_(variant), tx_(spell.TargetCenterX()), ty_(spell.TargetY()) {}

    // Spawns come before the matching updates, so a new record can be drawn on the frame it is
    // made. The spark update stands last because both the orbs and the rising sparks add to its
    // range.
    void Run(int f) {
        s_.DrawScreenDim(f, kEnd, 220);
        if (f == 1) {
            LoadImageFiles(s_, kFiles[variant_]);
            s_.LoadSoundAt(0, "Content/se1/Spell/buff004.ogg");
            s_.PlaySound(0);
        }
        if (f >= 10) Sigil(f);
        if (f == 10)
            for (int k = 0; k < 4; ++k)
                SpawnOrb(k);
        UpdateOrbs();
        // Ten cards on each of 20 frames make 200, well within the 700 indices of the card range.
        if (f >= 10 && f <= 29)
            for (int i = 0; i < 10; ++i)
                SpawnCard(f);
        UpdateCards();
        if (f >= 10 && f <= 28 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnShaft();
        UpdateShafts();
        // The count grows by one every second frame: none at frames 10 and 11, one at 12, and 14
        // at 39.
        if (f >= 10 && f <= 39)
            for (int i = 0; i < (f - 10) / 2; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, (int64_t{tx_} + SpellRandSigned(480)) * 100, 10, 2000,
                                   -100, kRisingSparkY, kRisingSparkRanges);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 20);
        // Integer division makes the shake grow in steps, from 3 at frame 10 to 16 at frame 49.
        if (f >= 10 && f <= 49) sys_.shakeRequest = f / 3;
        s_.HitStop(f, 13, 18, 35);
    }

private:
    // The layers under and above the target, from frame 10 on; three of them each in a screen blend of its own.
    void Sigil(int f) {
        // Widened so that the blend strengths below are computed in 64 bits. They are straight
        // lines in the frame number: 400 - 10 * t is 300 at frame 10 and reaches 0 at frame 40.
        const int64_t t = f;
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, 400 - 10 * t);
        // The division by 3 flattens the ring so it seems to lie on the ground. The width runs 20
        // frames behind the height: the scales are 8 by 4 at frame 10 and 12 by about 5.3 at frame
        // 30.
        DrawRotatedXY(s_, tx_, ty_ + 96, 12 + 0.2 * (f - 30.0), (12 + 0.2 * (f - 10.0)) / 3, 0, 3);
        sys_.EndScreenBlend();
        sys_.BeginScreenBlend();
        // Holds at 200 up to frame 25, then falls by 8 a frame to 0 at frame 50, so the mandala
        // outlasts the rings.
        SpellBlend(plat::kBlendAlpha, std::min<int64_t>(200, 400 - 8 * t));
        const double s = 2 + 0.01 * (f - 10.0);
        sys_.DrawTransformedImage(tx_, ty_ + 96, s, s / 3, Degrees(-8.0 * f), s_.Image(4));
        SpellBlend(plat::kBlendAlpha, 340 - 10 * t);
        // Two draws of the same image strengthen it beyond what one draw gives.
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s_, tx_, ty_ + 72, 1.2, 0.4, 0, 4);
        sys_.EndScreenBlend();
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAlpha, 400 - 10 * t);
        DrawRotatedXY(s_, tx_, ty_, 2, 2, kUpright, 5);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, 400 - 10 * t);
        DrawRotatedXY(s_, tx_, ty_ + 60, 3, 1, 0, 2);
        // The crescent is the shortest layer: 300 at frame 10 and 0 at frame 20, while it turns 8
        // degrees a frame.
        SpellBlend(plat::kBlendAdd, 600 - 30 * t);
        DrawRotated(s_, tx_, ty_ - 200, 1.2, Degrees(8.0 * f), 6);
        SpellBlend(plat::kBlendAdd, 400 - 10 * t);
        DrawRotatedXY(s_, tx_, ty_ + 60, 3.5 + 0.02 * (f - 30.0), (3.5 + 0.02 * (f - 10.0)) / 3, 0, 3);
        // Puts the plain blend back, so that what is drawn next does not inherit the additive one.
        SpellBlend(plat::kBlendNone, 255);
    }
    // A full range yields null, and the orb is then simply left out.
    void SpawnOrb(int k) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        r[orb::kRadius] = 24000;
        // Sets the four orbs a quarter turn apart: -75, 15, 105 and 195 degrees for k from 0 to 3.
        r[orb::kAngle] = 900 * k - 750;
        r[orb::kSpin] = SpellRand(3599);
        r[orb::kSize] = 500;
        r[orb::kAlpha] = 500;
        r[orb::kRise] = -2400;
    }
    // Four orbs on a flattened circle climbing away, turning ever faster, with a burst of sparks on their first frame
    // and a trail of sparks on every frame. Never freed: they leave the screen and fade out.
    void UpdateOrbs() {
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace orb;
            const double a = Tenths(r[kAngle]);
            const int64_t age = r[PARTICLE_AGE];
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            // The offset round the circle is cut to a third, so a radius of 240 pixels reaches
            // only 80 up or down. The climb is age times kRise: at age 10 it is 24000, or 240
            // pixels. Saturating arithmetic keeps extreme values from wrapping round.
            const int64_t py = AddSaturate64(r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3, MulSaturate64(age, r[kRise]));
            const int x = SpellPixels(px), y = SpellPixels(py);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotated(s_, x, y, static_cast<double>(r[kSize]) / 1500, Tenths(r[kSpin]), 6);
            SpellBlend(plat::kBlendAdd, 300 - 20 * age);
            DrawRotated(s_, x, y, 2.5 + 0.1 * static_cast<double>(age), 0, 3);
            SpellBlend(plat::kBlendAdd, 500 - 50 * age);
            for (int i = 0; i < 2; ++i)
                DrawRotatedXY(s_, x, y, 3, 1, kUpright, 5);
            r[PARTICLE_AGE] += 1;
            // The turning speed comes from the age after the step. At age 10 the angle loses 43
            // tenths, or 4.3 degrees, and at age 2 just 3 tenths, so the orbs start slowly and
            // whirl later.
            const double next = static_cast<double>(r[PARTICLE_AGE]);
            // Adds 2 pixels a frame to the 24 that kRise gives.
            r[PARTICLE_Y] -= 200;
            r[kAngle] -= TruncSaturate(std::pow(next, 1.64));
            // The 12 is added in 64 bits and the sum narrowed afterwards, so a saturated power
            // cannot overflow the addition.
            r[kSpin] -= SaturateInt(int64_t{TruncSaturate(std::pow(next, 1.5))} + 12);
            r[kAlpha] -= 20;
            // The age has already been stepped, so 2 here means the orb's first frame. The burst
            // starts along a column up to 600 pixels above the orb and heads straight up, at -90
            // degrees in hundredths.
            if (r[PARTICLE_AGE] == 2)
                for (int i = 0; i < 25; ++i)
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = px + SpellRandSigned(2400),
                               .y = py - SpellRand(60000),
                               .speed = 500 + SpellRand(10000),
                               .speedDivisor = 125 + SpellRand(15),
                               .direction = -9000,
                               .directionStep = 0,
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 500 + SpellRand(4500),
                               .scaleDivisor = 115 + SpellRand(10),
                               .alpha = 3000,
                               .alphaStep = -100,
                               .image = 10});
            // The trail takes the orb's present alpha and has no fade step of its own, so later
            // sparks start dimmer as the orb fades; the scale divisor shrinks them.
            for (int i = 0; i < 3; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned(3000),
                           .y = py + SpellRandSigned(3000),
                           .speed = 100 + SpellRand(400),
                           .speedDivisor = 110 + SpellRand(5),
                           .direction = SpellRandSigned(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(10 * r[kSize]),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = r[kAlpha].Get(),
                           .alphaStep = 0,
                           .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void SpawnCard(int f) {
        SpellInt* r = s_.SpawnRecord(kCardFirst, kCardEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        r[card::kAngle] = SpellRand(3599);
        // Later cards start farther out: 30 to 390 pixels at frame 10, 220 to 580 at frame 29.
        r[card::kRadius] = 3000 + 1000 * (f - 10) + SpellRand(36000);
        r[card::kAngleStep] = -10 - SpellRand(33);
        r[card::kScale] = 400 + SpellRand(4000);
        r[card::kCentreSpeed] = -120 - SpellRand(240);
        r[card::kRise] = -6400;
    }
    void UpdateCards() {
        s_.ForEachLive(kCardFirst, kCardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace card;
            const double a = Tenths(r[kAngle]);
            const int64_t age = r[PARTICLE_AGE];
            const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t py =
                AddSaturate64(r[PARTICLE_Y] + TruncSaturate(std::sin(a) * static_cast<double>(r[kRadius]) / 3),
                              MulSaturate64(age, r[kRise]));
            // Fades the card in: 15 at age 1, 165 at age 11, and 170 from age 12 on.
            SpellBlend(plat::kBlendAdd, std::min<int64_t>(15 * age, 170));
            for (int i = 0; i < 2; ++i)
                DrawRotated(s_, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScale]) / 1000,
                            Degrees(8.0 * static_cast<double>(age)), 0);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kCentreSpeed];
            r[kAngle] += r[kAngleStep];
            // Widens the circle by 2 percent a frame, which turns the climb into an opening
            // spiral.
            r[kRadius] = ScaleDiv(r[kRadius], 102, 100);
            // The scale loses about a tenth and then a further 5, so 1000 becomes 904. The largest
            // card, 4400, lasts about 45 frames and the smallest, 400, about 21.
            r[kScale] = ScaleDiv(r[kScale], 100, 110) - int64_t{5};
            // Age 0 frees the record. This must follow the increment above, which would otherwise
            // bring it back to life.
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        });
    }
    void SpawnShaft() {
        SpellInt* r = s_.SpawnRecord(kShaftFirst, kShaftEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{tx_} + SpellRandSigned(480)) * 100;
        // In 1/100 pixel like the other positions, so y is 1188 and the shaft starts below the
        // screen.
        r[PARTICLE_Y] = 118800;
        // The shaft does not travel; it seems to rise because its length grows where it stands.
        r[shaft::kYSpeed] = 0;
        r[shaft::kScaleX] = 120 + SpellRand(360);
        r[shaft::kScaleY] = 120 + SpellRand(240);
        r[shaft::kAlpha] = 100 + SpellRand(100);
        r[shaft::kGrowth] = 115 + SpellRand(15);
    }
    void UpdateShafts() {
        s_.ForEachLive(kShaftFirst, kShaftEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace shaft;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXYAt(s_, r, static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                            kUpright, 9);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kYSpeed];
            // The growth compounds: a scale of 200 at 120 percent goes to 240, then 288. Meanwhile
            // kScaleY shrinks towards zero, so the shaft gets longer and thinner until its width
            // falls below zero and frees it.
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowth], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], 100, 105) - int64_t{4};
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 5;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Indexes kFiles directly, so it must be 0 or 1.
    int variant_;
    // Whole pixels; the records hold the same position times 100.
    int tx_, ty_;
};

} // namespace ward24

// The flag picks the row of images and nothing else: timing and movement are the same for both
// wards.
int AnimateWard(CSpell& spell, int frame, bool sun) {
    return RunAnimation<ward24::Ward>(spell, frame, ward24::kHit, ward24::kEnd, sun ? 1 : 0);
}

} // namespace character24
