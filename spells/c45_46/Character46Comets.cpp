// Spell 921: seven comets of seven colours falling in arcs onto the target, throwing beams and sparks at an aim point
// that drifts onto it; the seventh bursts there.
#include "spells/c45_46/Character46.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character46 {

namespace comets46 {

// Moves comets, whose records feed two further spans: each comet's update adds beam and glow
// records, and Run draws those afterwards in the same frame. Comets therefore have to be updated
// before Beams and the glow update, or the beams would trail a frame behind. A comet carries both
// its own position and an aim point that moves separately, and its beams and sparks run from the
// one to the other. A record is given up by setting its PARTICLE_AGE to 0.
constexpr int kCometFirst = 1000, kCometEnd = 1100, kBeamFirst = 1100, kBeamEnd = 1500;
// Comet sparks of all colours share this span; the image field of a record tells the sets apart.
constexpr int kGlowFirst = 7000, kGlowEnd = 10000;
// This is kCometFirst + 6, so it relies on the comets taking slots in rising order. None frees its
// slot while they are still being spawned, since a comet lasts about 80 frames and the spawning is
// over by frame 28.
constexpr int kLastComet = 1006; // the seventh: thicker beams and the burst

// Comet fields.
constexpr int kX = 1, kY = 2, kSpeed = 3, kDirection = 4, kAimX = 5, kAimY = 6, kAimSpeed = 7, kAimDecay = 8,
              kAimDirection = 9, kAimDirectionStep = 10, kAlpha = 11, kAlphaStep = 12, kImageSet = 13;
// Beam fields.
constexpr int kBeamX = 1, kBeamY = 2, kBeamAngle = 3, kBeamScaleX = 4, kBeamScaleY = 5, kBeamGrowX = 6, kBeamGrowY = 7,
              kBeamAlpha = 8, kBeamAlphaStep = 9, kBeamImageSet = 10;

// Colour set k: images[10k] and [10k+4] the halo, [10k+1] and [10k+2] the spark cores, [10k+3] the beam.
constexpr const char* kSets[7][3] = {
    {"Content/img1/Spell/Blur01_RE.png", "Content/img1/Spell/Spark01_OR.png", "Content/img1/Spell/Fog01C_RE.png"},
    {"Content/img1/Spell/Blur01_YE.png", "Content/img1/Spell/Spark01_OR.png", "Content/img1/Spell/Fog01C_YE.png"},
    {"Content/img1/Spell/Blur01_GR.png", "Content/img1/Spell/Spark01_OL.png", "Content/img1/Spell/Fog01C_GR.png"},
    {"Content/img1/Spell/Blur01_CY.png", "Content/img1/Spell/Spark01_BL.png", "Content/img1/Spell/Fog01C_CY.png"},
    {"Content/img1/Spell/Blur01_BL.png", "Content/img1/Spell/Spark01_CY.png", "Content/img1/Spell/Fog01C_BL.png"},
    {"Content/img1/Spell/Blur01_PU.png", "Content/img1/Spell/Spark01_BL.png", "Content/img1/Spell/Fog01C_PU.png"},
    {"Content/img1/Spell/Blur01_PI.png", "Content/img1/Spell/Spark01_RE.png", "Content/img1/Spell/Fog01C_PI.png"},
};

// Takes positions in hundredths of a pixel and gives an angle in hundredths of a degree. Only the
// direction between the points counts, so the scale of the coordinates doesn't matter as long as
// both use the same one; the saturation is there because AngleHundredths takes narrower integers.
int Toward(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    return CGameSystem::AngleHundredths(SaturateInt(x1), SaturateInt(y1), SaturateInt(x2), SaturateInt(y2));
}

class Comets {
public:
    explicit Comets(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 66, 210);
        if (f == 1) Load();
        // Frames 4, 8, 12 and so on to 28: seven comets, one for each colour set.
        if (f >= 4 && f <= 28 && f % 4 == 0) Spawn();
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Update(r, f); });
        Beams();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // A white flash that falls from 80 at frame 30 to 8 at frame 39. It is drawn after the
        // particles and so lies over them.
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(320 - 8 * f));
        // A steady 20 while the comets arrive, then a jolt of 34 at frame 30 that sinks to 8 at
        // frame 43.
        if (f >= 4 && f <= 29) sys_.shakeRequest = 20;
        if (f >= 30 && f <= 43) sys_.shakeRequest = SaturateInt(94 - 2 * f);
        s_.HitStop(frame, 30, 35, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00921.ogg");
        // Fills slots 10k to 10k+4 for each set, up to slot 64. Spawn stores 10 * k as the image
        // set and Beams adds 3 to it, so the step of ten must agree in all three places.
        for (int k = 0; k < 7; ++k) {
            s_.LoadImageAt(10 * k, kSets[k][0]);
            s_.LoadImageAt(10 * k + 1, kSets[k][1]);
            s_.LoadImageAt(10 * k + 2, "Content/img1/Spell/Spark02_WH.png");
            s_.LoadImageAt(10 * k + 3, kSets[k][2]);
            s_.LoadImageAt(10 * k + 4, kSets[k][0]);
        }
    }

    void Spawn() {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, &index);
        // With no free record the comet is simply left out.
        if (!r) return;
        // k is the comet's place in its span and picks both the start column and the colour, so it
        // must stay within 0 to 6, the sets that Load fills.
        const int64_t k = index - kCometFirst, tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        // Spreads the starts over a screen's width around the target: k = 0 begins 960 px to its
        // left, k = 3 138 px to its left (5760 / 7 = 822) and k = 6 685 px to its right.
        r[kX] = (tx + k * 1920 / 7 - 960) * 100;
        r[kY] = (ty - 1080 + SpellRandSigned(160)) * 100;
        r[kSpeed] = 4000;
        // 90 degrees is straight down, as y grows downward. Update takes 3 degrees off per frame,
        // which bends the fall toward the right.
        r[kDirection] = 9000;
        // The aim starts up to 240 px beside and 80 px above or below the target's centre and
        // heads for it at 30 px a frame. Keeping 90% of the speed each time, it covers 30, 27,
        // 24.3 px and so on, under 300 px in total.
        r[kAimX] = tx * 100 + SpellRandSigned(24000);
        r[kAimY] = ty * 100 + SpellRandSigned(8000);
        r[kAimSpeed] = 3000;
        r[kAimDecay] = 90;
        r[kAimDirection] = Toward(r[kAimX], r[kAimY], tx * 100, ty * 100);
        r[kAimDirectionStep] = 0;
        // At -20 a frame this passes below 0 after 81 steps, which is what ends the comet.
        r[kAlpha] = 1600;
        r[kAlphaStep] = -20;
        r[kImageSet] = 10 * k;
    }

    // Moves the comet and its aim first, then emits from the new positions. The step uses the
    // direction as it was before this frame's turn, while the halo sparks below use the turned
    // one.
    void Update(SpellInt* r, int64_t f) {
        ++r[PARTICLE_AGE];
        const double d = Hundredths(r[kDirection]);
        r[kX] += PolarX(r[kSpeed], d);
        r[kY] += PolarY(r[kSpeed], d);
        const double aim = Hundredths(r[kAimDirection]);
        r[kAimX] += PolarX(r[kAimSpeed], aim);
        r[kAimY] += PolarY(r[kAimSpeed], aim);
        r[kAimSpeed] = ScaleDiv(r[kAimSpeed], r[kAimDecay], 100);
        r[kAimDirection] += r[kAimDirectionStep];
        r[kAlpha] += r[kAlphaStep];
        r[kDirection] -= 300;
        const int64_t age = r[PARTICLE_AGE];
        // Records have no flag for the seventh comet; it is known by its address in the slot
        // table.
        const bool last = r == s_.Particle(kLastComet);
        const int set = r[kImageSet].Get();
        if (age <= 6)
            for (int i = 0; i < 2; ++i) {
                SpellInt* b = s_.SpawnRecord(kBeamFirst, kBeamEnd);
                // A full beam span ends the pair early; the comet itself carries on.
                if (!b) break;
                b[kBeamX] = r[kX];
                b[kBeamY] = r[kY];
                b[kBeamAngle] = Toward(r[kX], r[kY], r[kAimX], r[kAimY]);
                b[kBeamScaleX] = 1500;
                // Beams start thick and thin out with the square of the comet's age: at age 2 it
                // is 9 * 10 + 33 = 123, at age 4 it is 43, and from age 5 on 33. The seventh
                // comet's are three times that.
                const int64_t thick = age < 5 ? (5 - age) * (5 - age) * 10 + 33 : 33;
                b[kBeamScaleY] = last ? 3 * thick : thick;
                // Rates are percentages per frame: the length grows by 66% each time, while 100
                // leaves the thickness as it is.
                b[kBeamGrowX] = 166;
                b[kBeamGrowY] = 100;
                b[kBeamAlpha] = 300;
                b[kBeamAlphaStep] = -30;
                b[kBeamImageSet] = set;
            }
        // Halo sparks leave against the direction of flight, within 20 degrees of straight back,
        // and take over the comet's current alpha, so the tail fades with its comet.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[kX] + SpellRandSigned(3600),
                       .y = r[kY] + SpellRandSigned(3600),
                       .speed = SpellRand(2400) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SaturateInt(r[kDirection] + 18000 + int64_t{SpellRandSigned(2000)}),
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1200) + 240,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = set});
        // For ages 5 to 14 sparks appear at both ends of the line: 20 per frame leave the comet
        // toward the aim, and 15 per frame scatter from the aim itself.
        if (age >= 5 && age <= 14) {
            for (int i = 0; i < 20; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[kX] + SpellRandSigned(1600),
                           .y = r[kY] + SpellRandSigned(1600),
                           .speed = SpellRand(20000) + 3000,
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = Toward(r[kX], r[kY], r[kAimX], r[kAimY]),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(3000) + 10,
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = set});
            for (int i = 0; i < 15; ++i) {
                const int c = SpellRand(3);
                const int index = SpawnGlow(s_, kGlowFirst, kGlowEnd,
                                            {.x = r[kAimX] + SpellRandSigned(5000),
                                             .y = r[kAimY] + SpellRandSigned(5000),
                                             .speed = SpellRand(8000) + 800,
                                             .speedDivisor = SpellRand(15) + 125,
                                             .direction = SpellRand(35999),
                                             .directionStep = SpellRandSigned(100),
                                             .rotation = SpellRand(35999),
                                             .rotationStep = SpellRand(400) + 100,
                                             .scale = SpellRand(3000) + 100,
                                             .scaleDivisor = SpellRand(8) + 112,
                                             .alpha = 255,
                                             .alphaStep = 0,
                                             .image = set});
                // One outcome of the roll turns a spark into a splash: three times the speed,
                // twice the size, and thrown up and to the right at 45 degrees, give or take 24. A
                // negative index means that no record was free, so it has to be ruled out before
                // the lookup.
                if (c == 0 && index >= 0) {
                    SpellInt* g = s_.Particle(index);
                    g[glow::kSpeed] = MulSaturate64(g[glow::kSpeed], 3);
                    g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                    g[glow::kScale] = MulSaturate64(g[glow::kScale], 2);
                }
            }
        }
        // The closing burst: 30 sparks a frame for six frames, 180 in all, from the seventh
        // comet's aim in all directions. That comet is spawned at frame 28, one frame earlier.
        if (last && f >= 29 && f <= 34)
            for (int i = 0; i < 30; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[kAimX] + SpellRandSigned(5000),
                           .y = r[kAimY] + SpellRandSigned(5000),
                           .speed = SpellRand(20000) + 100,
                           .speedDivisor = SpellRand(15) + 125,
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(6000) + 100,
                           .scaleDivisor = SpellRand(8) + 112,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = set});
        // Comes last, because the code above still reads the record.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Draws each beam before stepping it, so the first picture has the values given at spawning.
    // Alpha goes 300, 270 and on to 0, which makes 11 drawings before it turns negative and the
    // slot is freed.
    void Beams() {
        s_.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            SpellBlend(plat::kBlendAdd, b[kBeamAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The random part is rolled anew for each drawing and not stored, so the beam flickers
            // in thickness without drifting. At a stored scale of 33 the base is just 0.033, and
            // the flicker makes up most of the width.
            const double sy = static_cast<double>(b[kBeamScaleY]) / 1000.0 + CGameSystem::RandomStep(0.3, 0.001);
            sys_.DrawRotatedImageXY(SpellPixels(b[kBeamX]), SpellPixels(b[kBeamY]),
                                    static_cast<double>(b[kBeamScaleX]) / 1000.0, sy, Hundredths(b[kBeamAngle]),
                                    s_.Image(int64_t{b[kBeamImageSet]} + 3), 1);
            ++b[PARTICLE_AGE];
            b[kBeamScaleX] = ScaleDiv(b[kBeamScaleX], b[kBeamGrowX], 100);
            b[kBeamScaleY] = ScaleDiv(b[kBeamScaleY], b[kBeamGrowY], 100);
            b[kBeamAlpha] += b[kBeamAlphaStep];
            if (b[kBeamAlpha] < 0) b[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace comets46

// The 66 is the same as in Run's DrawScreenDim call and has to change with it.
int AnimateComets(CSpell& spell, int frame) {
    return RunAnimation<comets46::Comets>(spell, frame, 26, 66);
}

} // namespace character46
