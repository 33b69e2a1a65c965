// The strike of the countdown mark (buff 339), queued by the battle when the mark runs out: a yellow circle and
// rings at the bearer, three glowing orbits, lightning from above and from the bearer, and a burst. An actor with
// skill 2803 may leave a new countdown mark. Hit on frame 30, done from 70.
//
// Records of 20 ints: 0-9 orbit emitters, 10-499 shadowed orbs, 500-599 ring waves, 600-799 bolts, 4000-5999
// bursts, 6000-9999 glows.
#include "spells/RisingSpark.h"
#include "spells/c15_16/Spells15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/rings/RingWaves.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00319 {

// Each range is half-open: the First slot belongs to it and the End slot does not, so neighbours
// can touch without sharing a record. Every kind of record lives in the one pool of the spell, so
// a new range must not overlap these or the ones from 4000 up.
constexpr int kOrbitFirst = 0, kOrbitEnd = 10;
constexpr int kOrbFirst = 10, kOrbEnd = 500;
// Shadow, core and halo take images 10, 11 and 12, and the glows they shed use image 2, so these
// slots must stay filled in Load.
constexpr targetlayers::ShadowOrbs kOrbs = character15::ShadowedOrbs(kOrbFirst, kOrbEnd, 10, 2);
constexpr int kWaveFirst = 500, kWaveEnd = 600;
constexpr int kBoltFirst = 600, kBoltEnd = 800;
// One of the marks 337 to 343 in Character15.h, of which a unit bears at most one.
constexpr int kCountdownMark = 339;

// A point circling the bearer on a flattened orbit, shedding glows; freed after 44 frames.
namespace orbit {
// Index into the record, like the others here except kLife. The value is in 1/100 pixel, as it is
// added to the position.
constexpr int kRadius = 3;
// A percentage applied once per frame, as are the other factors: 100 keeps the value and 90 takes
// a tenth off.
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5; // hundredths of a degree
constexpr int kSpin = 6;
constexpr int kSpinFactor = 7;
constexpr int kSize = 8;
constexpr int kSizeFactor = 9;
constexpr int kLife = 44;
} // namespace orbit

// A lightning bolt with its glow, narrowing and fading.
namespace bolt {
constexpr int kAngle = 3; // hundredths of a degree
constexpr int kWidth = 4; // 1/1000
constexpr int kWidthFactor = 5;
constexpr int kLength = 6; // 1/1000
constexpr int kLengthFactor = 7;
constexpr int kAlpha = 8;
constexpr int kAlphaStep = 9;
constexpr int kGlowImage = 18;
constexpr int kBoltImage = 19;
} // namespace bolt

// Draws one frame per call of Run. The object keeps only references and the target point; whatever
// lasts from frame to frame lies in the spell's records. Frame 1 loads the files and starts the
// orbits, later frames add records by the frame number, and each update moves and draws its own
// range. Orbits, orbs and bolts shed glows into the shared range from 6000, which is therefore
// updated after them.
class Animation {
public:
    // Dereferences spell.system, so the spell must already have a game system.
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system), tx_(spell.TargetX()), ty_(spell.TargetY()) {}

    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 70, 220);
        // Loading comes before the first sound and the first draw, since both use the slots it
        // fills.
        if (f == 1) Load();
        for (int slot : {1, 2, 3})
            if (f == 1) s_.PlaySound(slot);
        // Slots 12 and 13 hold the same file, so that thunder is started twice on the hit frame.
        for (int slot : {11, 12, 13})
            if (f == 30) s_.PlaySound(slot);
        Circles(f);
        if (f == 1)
            for (int k = 0; k < 3; ++k)
                SpawnOrbit(k);
        UpdateOrbits();
        // Ten orbs a frame for 16 frames ask for at most 160 of the 490 records. The horizontal
        // bound goes from -880 at frame 30 to -130 at frame 45 and the vertical one from -560 to
        // -80, so the orbs gather closer to the bearer as time passes.
        if (f >= 30 && f <= 45)
            for (int i = 0; i < 10; ++i) {
                const int64_t x = (tx_ + int64_t{SpellRandSigned(50 * int64_t{f} - 2380)}) * 100;
                const int64_t y = (ty_ + int64_t{SpellRandSigned(32 * int64_t{f} - 1520)}) * 100;
                targetlayers::SpawnShadowOrb(s_, kOrbs, x, y, 400, 40 * int64_t{f} - 1600, 100 * int64_t{f} - 3000);
            }
        targetlayers::UpdateShadowOrbs(s_, kOrbs);
        // Starts two frames before the hit. Four rings a frame for eight frames make 32, well
        // within the 100 records.
        if (f >= 28 && f <= 35) {
            for (int i = 0; i < 2; ++i)
                ringwave::Spawn(s_, kWaveFirst, kWaveEnd, int64_t{tx_} * 100, int64_t{ty_} * 100,
                                ringwave::Shape::Wide, 1200, 300);
            for (int i = 0; i < 2; ++i)
                ringwave::Spawn(s_, kWaveFirst, kWaveEnd, int64_t{tx_} * 100, int64_t{ty_} * 100,
                                ringwave::Shape::Narrow, 1200, 300);
        }
        ringwave::Update(s_, kWaveFirst, kWaveEnd, 31, 30);
        // Falling bolts come on frames 4, 8, 12, 16 and 20, one each; the hit then brings three
        // volleys of five rising ones.
        if (f >= 4 && f <= 20 && f % 4 == 0) SpawnBolt(false);
        if (f == 30 || f == 32 || f == 34)
            for (int i = 0; i < 5; ++i)
                SpawnBolt(true);
        // The screen blend encloses only the bolts; the glows they shed are drawn later, by the
        // glow update outside it.
        sys_.BeginScreenBlend();
        UpdateBolts();
        sys_.EndScreenBlend();
        Glows(f);
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        // The flash comes after the drawing above and so covers it. Its strength climbs from 5 to
        // 145 and it stops dead on frame 30, which uncovers the hit.
        if (f >= 1 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 5 * f);
        // Integer halves give 0 on frames 1 and 2 and 12 on frame 26. The shake then jumps to 60
        // around the hit, drops to 20 on frame 47 and runs down to 1 on frame 66.
        if (f >= 1 && f <= 26) sys_.shakeRequest = (f - 1) / 2;
        if (f >= 27 && f <= 46) sys_.shakeRequest = 60;
        if (f >= 47 && f <= 66) sys_.shakeRequest = 67 - f;
        s_.HitStop(frame, 20, 24, 35);
        s_.HitStop(frame, 34, 37, 67);
    }

private:
    void Load() {
        // The numbers are the slots that the draw calls and the record fields refer to, so
        // renumbering one means changing its users too. Image 10 serves both as the orbs' shadow
        // and as the glow of the bolts.
        const SpellFile images[] = {{2, "Blur01_BL.png"},
                                    {3, "Spark01_PU.png"},
                                    {4, "Spark02_WH.png"},
                                    {5, "CLine02_PU.png"},
                                    {6, "CLine02_YE.png"},
                                    {10, "Blur01_YE.png"},
                                    {11, "Ball02_PU.png"},
                                    {12, "Blur01_YE.png"},
                                    {30, "Wave02_YE.png"},
                                    {31, "Wave01B_PU.png"},
                                    {40, "SRing02Big_PU.png"},
                                    {41, "YinyangCircle01_YE.png"},
                                    {42, "Blur01_PU.png"},
                                    {50, "LightningBlur01_PU.png"},
                                    {51, "Lightning01A_YE.png"},
                                    {52, "Lightning01B_YE.png"},
                                    {53, "Lightning01C_YE.png"},
                                    {54, "Lightning01D_YE.png"},
                                    {60, "Mandara_15Jadrine_04.png"}};
        LoadImageFiles(s_, images, kSpellImages);
        const SpellFile sounds[] = {{1, "diffusion001.mp3"}, {2, "thunder001.ogg"},  {3, "thunder001_1.ogg"},
                                    {11, "thunder003.mp3"},  {12, "thunder002.ogg"}, {13, "thunder002.ogg"}};
        LoadSoundFiles(s_, sounds, kSpellSounds);
    }

    // A flat ring at the bearer's feet (x scale g, y scale g / 3), turning.
    void Ellipse(int64_t f, double g, int image) { DrawTransformed(s_, tx_, ty_, g, g / 3, Degrees(12.0 * f), image); }

    // The glow from above, the yin-yang circle, the rings at the feet and the mandala over the bearer.
    void Circles(int64_t f) {
        // Negative before frame 28, which makes the steady ring start small: its scale is 1.76 on
        // frame 1 and 5.24 on frame 30.
        const double g = f - 28;
        sys_.BeginScreenBlend();
        // The strength is below zero until frame 20, reaches 90 on frame 29, leaps to 255 on frame
        // 30 and is below zero again from frame 56. The ramps in this method leave the range 0 to
        // 255 and count on BlendAdd to cope with that.
        BlendAdd(f <= 29 ? 10 * f - 200 : 555 - 10 * f);
        // Drawn three times on the same spot to add up the light; the centre lies above the top
        // edge of the screen.
        for (int i = 0; i < 3; ++i)
            character15::DrawAt(s_, tx_, -540, 12, 0, 42);
        sys_.EndScreenBlend();
        BlendAdd(f <= 29 ? 10 * f : 600 - 10 * f);
        // Twelve degrees a frame make a full turn every 30 frames, in step with the rings.
        sys_.DrawTransformedImage(tx_, ty_, 1.6, 0.5333333333333333, Degrees(12.0 * f), s_.Image(41));
        if (f >= 30) {
            // A shock ring that spreads by 1.5 in scale per frame and fades fast: 350 on frame 30,
            // 35 on frame 37, below zero after that.
            BlendAdd(1700 - 45 * f);
            Ellipse(f, 8 + g * 1.5, 40);
            Ellipse(f, 8 + g * 1.5, 40);
            // Sets the strength for the steady ring below. Before frame 30 this branch is skipped
            // and that ring takes the strength of the yin-yang circle.
            BlendAdd(750 - 15 * f);
        }
        Ellipse(f, 5 + g * 0.12, 40);
        sys_.BeginScreenBlend();
        BlendAdd(f <= 29 ? 7 * f : 1200 - 30 * f);
        // The strength has already fallen to 0 by frame 40, so the mandala fades out well before
        // this limit.
        if (f >= 1 && f <= 59) character15::DrawAt(s_, s_.TargetCenterX(), s_.TargetCenterY() - 270, 2, 0, 60);
        sys_.EndScreenBlend();
        // Resets the blend so that later draws do not inherit the last strength.
        BlendNone();
    }

    void SpawnOrbit(int k) {
        using namespace orbit;
        SpellInt* r = s_.SpawnRecord(kOrbitFirst, kOrbitEnd);
        // With no free record the point is left out.
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        r[kRadius] = 40000;
        r[kRadiusFactor] = 100;
        // Spaces the three points evenly, at 32, 152 and 272 degrees.
        r[kAngle] = 12000 * k + 3200;
        // Starts at 48 degrees a frame and loses a tenth each frame, so the whole turn stays below
        // 480 degrees.
        r[kSpin] = 4800;
        r[kSpinFactor] = 90;
        r[kSize] = 400;
        r[kSizeFactor] = 101;
    }

    void UpdateOrbits() {
        using namespace orbit;
        // The point itself is never drawn; it shows only through the eight glows it sheds each
        // frame.
        s_.ForEachLive(kOrbitFirst, kOrbitEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
            // A third of the height flattens the orbit to the same proportion as the rings at the
            // feet.
            const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)} / 3;
            const int64_t size = r[kSize];
            for (int pass = 0; pass < 2; ++pass)
                for (int i = 0; i < 4; ++i) {
                    // The first pass keeps close to the point, within 8 pixels at the starting
                    // size of 400; the second scatters up to 240 pixels across and 80 down.
                    const int64_t dx = pass == 0 ? SpellRandSigned(2 * size) : SpellRandSigned(60 * size);
                    const int64_t dy = pass == 0 ? SpellRandSigned(2 * size) : SpellRandSigned(20 * size);
                    SpawnGlow(s_, 6000, 10000,
                              GlowSpawn{.x = px + dx,
                                        .y = py + dy,
                                        .speed = SpellRand(3 * size) + 100,
                                        .speedDivisor = SpellRand(10) + 115,
                                        .direction = SpellRandSigned(35999),
                                        .directionStep = SpellRandSigned(100),
                                        .rotation = SpellRand(35999),
                                        .rotationStep = SpellRand(400) + 100,
                                        .scale = SpellRand(5 * size) + 100,
                                        .scaleDivisor = SpellRand(10) + 115,
                                        .alpha = 255,
                                        .alphaStep = 0,
                                        .image = 2});
                }
            // Age 0 frees the record. The lines below still write to it, but SpawnOrbit sets those
            // fields afresh.
            if (++r[PARTICLE_AGE] > kLife) r[PARTICLE_AGE] = 0;
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kSpin];
            r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        });
    }

    // Falling bolts strike down around the bearer before the hit; rising ones leap up from it at the hit.
    void SpawnBolt(bool rising) {
        using namespace bolt;
        SpellInt* r = s_.SpawnRecord(kBoltFirst, kBoltEnd);
        if (!r) return;
        if (rising) {
            r[PARTICLE_X] = (int64_t{tx_} + SpellRandSigned(192)) * 100;
            r[PARTICLE_Y] = (int64_t{ty_} + SpellRandSigned(54)) * 100;
            // Within 20 degrees of straight up, as y grows downwards; the falling bolts keep
            // within 16 degrees of straight down.
            r[kAngle] = SpellRandSigned(2000) - 9000;
            r[kLength] = SpellRand(5000) + 1000;
            // Loses 40 a frame, so a rising bolt is drawn 24 times, from 920 down to 0, and a
            // falling one 11 times, from 400.
            r[kAlpha] = 920;
        } else {
            r[PARTICLE_X] = (int64_t{tx_} + SpellRandSigned(480)) * 100;
            // Starts above the top edge, whatever the height of the bearer.
            r[PARTICLE_Y] = -108 * 100;
            r[kAngle] = SpellRandSigned(1600) + 9000;
            r[kLength] = SpellRand(2500) + 500;
            r[kAlpha] = 400;
        }
        r[kWidth] = 2500;
        // A factor of 100 holds the width at 2.5; only the length shrinks.
        r[kWidthFactor] = 100;
        r[kLengthFactor] = 99 - SpellRand(3);
        r[kAlphaStep] = -40;
        r[kGlowImage] = 50;
        r[kBoltImage] = SpellRand(3) + 51;
    }

    void UpdateBolts() {
        using namespace bolt;
        s_.ForEachLive(kBoltFirst, kBoltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double w = static_cast<double>(r[kWidth]) / 1000, l = static_cast<double>(r[kLength]) / 1000;
            // The soft glow goes first, at a third of the strength, and the bolt on top of it.
            BlendAdd(r[kAlpha] / 3);
            sys_.DrawRotatedImageXY(x, y, w, l, angle, s_.Image(r[kGlowImage]), 1);
            BlendAdd(r[kAlpha]);
            sys_.DrawRotatedImageXY(x, y, w, l, angle, s_.Image(r[kBoltImage]), 1);
            const int64_t width = r[kWidth];
            // Only a young bolt sheds glows, two a frame. They are strewn along its direction, up
            // to 1250 pixels out at width 2500; the reach follows the width, not the length.
            for (int i = 0; r[PARTICLE_AGE] < 4 && i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = r[PARTICLE_X] + int64_t{PolarX(SpellRand(50 * width), angle)},
                                    .y = r[PARTICLE_Y] + int64_t{PolarY(SpellRand(50 * width), angle)},
                                    .speed = SpellRand(width),
                                    .speedDivisor = SpellRand(10) + 115,
                                    .direction = SaturateInt(r[kAngle] + SpellRandSigned(35999)),
                                    .directionStep = 0,
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SaturateInt(SpellRand(width) + width / 3),
                                    .scaleDivisor = SpellRand(10) + 115,
                                    .alpha = 2000,
                                    .alphaStep = -300,
                                    .image = 10});
            ++r[PARTICLE_AGE];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            r[kAlpha] += r[kAlphaStep];
            // The strength ends a bolt, not its age, so a changed kAlpha or kAlphaStep also
            // changes how long it lives.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }

    void Glows(int64_t f) {
        if (f >= 1 && f <= 51)
            for (int i = 0; i < 10; ++i)
                character15::SpawnWideningGlow(s_, int64_t{tx_} * 100, int64_t{ty_} * 100, f);
        // Sparks rising from the bottom edge at the bearer, and from anywhere along it.
        const int near = f >= 30 && f <= 39 ? 6 : 0, wide = f >= 30 && f <= 45 ? 3 : 0;
        for (int i = 0; i < near + wide; ++i) {
            // The first `near` sparks stay within 240 pixels of the bearer and the rest spread
            // over the width.
            const int64_t x = i < near ? (int64_t{SpellRandSigned(240)} + tx_) * 100 : int64_t{SpellRand(2112)} * 100;
            SpawnRisingSparkAt(s_, 6000, 10000, x, 2, 255, 0, kRisingSparkY, kRisingSparkRanges);
        }
        if (f >= 32 && f <= 36)
            s_.SpawnBurst(4000, 6000, SaturateInt(int64_t{tx_} * 100), SaturateInt(int64_t{ty_} * 100), 320, 40, 2000,
                          16, 10, 6, 6, 500, -20, 500, -25, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const int tx_, ty_;
};

class CSpell_00319 final : public CSpell {
public:
    CSpell_00319(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    // The hit frame 30 must match the frame on which Run switches from build-up to strike.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 30, 70); }
    void OnCast() override {
        // SpellRand(99) gives 0 to 99, so the chance is 40 in 100; it is rolled only for an actor
        // with the skill.
        if (ActorUnit() && ActorSlotHasSkill(2803) && SpellRand(99) < 40) AddEffect(kCountdownMark, 3, 0, 10000);
    }
    void OnImpact() override {}
};

} // namespace spell00319

std::unique_ptr<CSpell> MakeSpell_00319(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00319::CSpell_00319>(spellId, param, battle);
}
