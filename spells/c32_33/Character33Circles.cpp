// 664, 665 and 666: flattened magic circles turning in the middle of the screen raise glowing orbs that shed
// sparkles and flat sparks; from frame 30 a pair of rings opens above them, with a white flash and a shake. 665's
// four orbs burst on their way up; 666 adds a third circle, two large ones above and seven orbs with home glows.
#include "spells/c32_33/Character33.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/MotesAndOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character33 {

namespace markcircles {

// Orb fields (the shared orb's, direction in hundredths of a degree, then its home point and glow spread).
constexpr int kDirection = 5, kScale = 7, kAlpha = 9, kHomeX = 11, kHomeY = 12, kSpread = 13;
// In pixels, while particle positions are in hundredths of a pixel; the 96000 in the ring formulas
// is this centre times 100.
constexpr int kCentreX = 960;

// Built anew for each frame, so nothing can be kept in its fields between frames. What lasts sits
// in the spell's particle records: orbs from 1, flat sparks from 7000, glows from 8000. Run
// updates them in that order because orbs spawn sparks and glows, and sparks spawn glows; a later
// stage can then pick up what an earlier one made in the same frame.
class MarkCircles {
public:
    // At most one of the flags is set; 664 is the case with neither. Dereferencing s.system relies
    // on the null test in AnimateMarkCircles.
    MarkCircles(CSpell& s, int classId) : s_(s), sys_(*s.system), four_(classId == 665), seven_(classId == 666) {}

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        if (f == 1) Load();
        s_.DrawScreenDim(f, 80, 220);
        const double open = seven_ ? 1.2 : 1.5, turn = Degrees(f * 12);
        const double t1 = CGameSystem::TweenReal(open, 20, TWEEN_EASE_OUT, 2, f);
        const double t2 = CGameSystem::TweenReal(open, 25, TWEEN_EASE_OUT, 4, f);
        // Rises to 225 at frame 9; the second formula gives 500 at frame 10, 250 at 35 and 0 at
        // 60. The extra circles of 666 are drawn under this blend too.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 600 - 10 * f);
        const double a = 0.01 * f + t1, b = 1.5 * (0.01 * f + t2);
        // A third of the width as height makes the circle lie flat. The angle gains 12 degrees a
        // frame, a full turn in 30 frames, and the second circle turns the other way.
        sys_.DrawTransformedImage(kCentreX, 648, a, a / 3, turn, s_.Image(0));
        sys_.DrawTransformedImage(kCentreX, 624, b, b / 3, -turn, s_.Image(1));
        if (seven_) {
            const double c = 0.01 * f + CGameSystem::TweenReal(3.5, 30, TWEEN_EASE_IN, 3, f);
            sys_.DrawTransformedImage(kCentreX, 600, c, c / 3, turn, s_.Image(1));
            // The two passes are identical: under additive blending the repeat adds the light
            // twice.
            if (f >= 30)
                for (int i = 0; i < 2; ++i)
                    sys_.DrawTransformedImage(kCentreX, 408, 2.66, 2.66 / 3, turn, s_.Image(1));
        }
        if (f >= 30) {
            // The rings run on their own clock, f - 30, so that their tween starts at frame 30 and
            // not part-way through.
            const double u = CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4, f - 30);
            SpellBlend(plat::kBlendAdd, f <= 39 ? 15 * (f - 30) : 1100 - 20 * f);
            const int y = seven_ ? 288 : four_ ? 432 : 384;
            for (int image : {2, 2, 3})
                sys_.DrawRotatedImage(kCentreX, y, 0.5 + u, 0, s_.Image(image), 1, 0, 1);
            if (seven_) sys_.DrawRotatedImage(kCentreX, y, 0.5 + u, 0, s_.Image(3), 1, 0, 1);
        }
        if (seven_) {
            // The large orb is spawned ahead of the first small one. Even frames from 10 to 20
            // then give six small ones, which with it make seven.
            if (f == 10) SpawnOrb(kCentreX * 100, 64800, 4800, 88, 2400, 4800);
            if (f >= 10 && f <= 20 && f % 2 == 0) SpawnHexagonOrb();
        } else if (four_ ? f >= 10 && f <= 16 && f % 2 == 0 : f == 10) {
            // 665 comes here on frames 10, 12, 14 and 16, one orb for each quarter of its ring;
            // 664 once, on frame 10.
            SpawnRisingOrb();
        }
        Orbs();
        FlatSparks();
        s_.UpdateGlowParticles(8000, 10000, seven_ ? 66 : 50, seven_ ? 40 : 50);
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 320 - 8 * f);
        // Grows from 0 at frame 30 to 29 at frame 59, drops to 15 at 60 and runs down to 1 at 74.
        // Writing 0 on other frames clears the last request.
        sys_.shakeRequest = f >= 30 && f <= 59 ? f - 30 : f >= 60 && f <= 74 ? 75 - f : 0;
        if (four_)
            s_.HitStop(f, 38, 42, 35);
        else
            s_.HitStop(f, 34, 38, 35);
    }

private:
    void Load() {
        if (seven_) {
            LoadPurple();
            return;
        }
        s_.LoadSoundAt(0, four_ ? "Content/se1/Spell/00665.ogg" : "Content/se1/Spell/00664.ogg");
        // LoadPurple fills the same slot numbers with other colours, and the drawing code goes by
        // slot alone, so both tables must keep the same set.
        constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/MagicCircle02_GR.png"}, {1, "Content/img1/Spell/MagicCircle03_GR.png"},
            {2, "Content/img1/Spell/SRing01B_GR.png"},      {3, "Content/img1/Spell/SRing04_GR.png"},
            {10, "Content/img1/Spell/Ball02_GR.png"},       {11, "Content/img1/Spell/Blur01_GR.png"},
            {20, "Content/img1/Spell/Blur01_GR.png"},       {21, "Content/img1/Spell/Spark01_OL.png"},
            {22, "Content/img1/Spell/Spark02_WH.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    void LoadPurple() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00666.ogg");
        constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/MagicCircle02_PI.png"}, {1, "Content/img1/Spell/MagicCircle03_PU.png"},
            {2, "Content/img1/Spell/SRing01B_PI.png"},      {3, "Content/img1/Spell/SRing04_PI.png"},
            {10, "Content/img1/Spell/Ball02_PU.png"},       {11, "Content/img1/Spell/Blur01_PU.png"},
            {20, "Content/img1/Spell/Blur01_PU.png"},       {21, "Content/img1/Spell/Spark01_PI.png"},
            {22, "Content/img1/Spell/Spark02_WH.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    // An orb rising straight up from (x, y); `index` gets the record's index (-1 when the range is full).
    SpellInt* SpawnOrb(int64_t x, int64_t y, int speed, int factor, int scale, int spread, int* index = nullptr) {
        SpellInt* r = motesorbs::SpawnOrb(s_, 1, 100, x, y, speed, factor, scale, index);
        if (!r) return nullptr;
        // The start position is kept apart from PARTICLE_X and PARTICLE_Y because those move with
        // the orb; 666 draws a glow at this point.
        r[kHomeX] = x;
        r[kHomeY] = y;
        r[kSpread] = spread;
        return r;
    }

    // 664's orb from the middle, 665's from its record's place on a flattened ring.
    void SpawnRisingOrb() {
        int k = -1;
        SpellInt* r = SpawnOrb(kCentreX * 100, 64800, 2400, 90 - SpellRand(4), 600, 1200, &k);
        if (!r || !four_) return;
        const double at = Degrees(6 + 90.0 * k);
        // Replaces the centre start that SpawnOrb stored, in the home point too. The ring reaches
        // 300 pixels sideways and 100 up and down. Index 1 sits at 6 + 90 = 96 degrees, and four
        // consecutive indexes fill all four places.
        r[PARTICLE_X] = r[kHomeX] = 96000 + PolarX(30000, at);
        r[PARTICLE_Y] = r[kHomeY] = 64800 + PolarY(30000, at) / 3;
    }

    // 666's small orbs from the corners of a flattened hexagon, placed by their record's index.
    void SpawnHexagonOrb() {
        int k = -1;
        // The (0, 0) start is a placeholder: position and home are both set below, before Orbs
        // draws the record.
        SpellInt* r = SpawnOrb(0, 0, 1800, 90 - SpellRand(4), 200, 400, &k);
        if (!r) return;
        // Six consecutive indexes cover all six corners whichever comes first, because the angle
        // wraps after 360 degrees.
        const double at = Degrees(6 + 60.0 * k);
        r[PARTICLE_X] = r[kHomeX] = 96000 + PolarX(48000, at);
        r[PARTICLE_Y] = r[kHomeY] = 56800 + PolarY(48000, at) / 3;
    }

    void Glow(int first, const GlowSpawn& g) { SpawnGlow(s_, first, first == 7000 ? 8000 : 10000, g); }

    // An orb is drawn where it stood, then advanced, and its particles are emitted from the new
    // position.
    void Orbs() {
        s_.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            plat::SetDrawBright(255, 255, 255);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            const double scale = static_cast<double>(r[kScale]) / 1000;
            // For 666 a flattened glow marks where the orb set out, drawn twice for brightness, at
            // the orb's current scale and alpha.
            if (seven_)
                for (int i = 0; i < 2; ++i)
                    sys_.DrawRotatedImageXY(SpellPixels(r[kHomeX]), SpellPixels(r[kHomeY]), scale, scale / 3, 0,
                                            s_.Image(11), 1);
            sys_.DrawRotatedImage(x, y, scale, 0, s_.Image(11), 1, 0, 1);
            // The ball is drawn at half the halo's scale; in 664 and 665 it also gets half the
            // alpha.
            if (!seven_) SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            sys_.DrawRotatedImage(x, y, static_cast<double>(r[kScale]) / 2000, 0, s_.Image(10), 1, 0, 1);
            // The shared orb's move and fade, turning at age 20.
            if (!motesorbs::AdvanceOrb(r, 0, 20, true)) return;
            const int64_t age = r[PARTICLE_AGE];
            const int64_t ox = r[PARTICLE_X], oy = r[PARTICLE_Y];
            const int od = static_cast<int>(r[kDirection]);
            // Set by the spawner so that the emission width fits the orb: 1200 for the rising
            // orbs, 4800 for 666's large one and 400 for its small ones.
            const int64_t spread = r[kSpread];
            if (age >= 1 && age <= 99)
                for (int i = 0, n = seven_ ? 5 : 4; i < n; ++i)
                    Glow(8000, {.x = ox + SpellRandSigned(spread),
                                .y = oy + SpellRandSigned(spread),
                                .speed = 100 + SpellRand(100),
                                .speedDivisor = 115 + SpellRand(10),
                                .direction = od + SpellRand(36000),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(2000),
                                .scaleDivisor = 110 + SpellRand(5),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 20});
            // The burst: 20 extra glows a frame for five frames, 100 an orb. The bound of the
            // random speed part widens with age, from 7000 at age 10 to 8200 at 14, so later glows
            // may fly out faster.
            if ((four_ || seven_) && age >= 10 && age <= 14)
                for (int i = 0; i < 20; ++i)
                    Glow(8000, {.x = ox + SpellRandSigned(1200),
                                .y = oy + SpellRandSigned(1200),
                                .speed = 1000 + SpellRand(300 * age + 4000),
                                .speedDivisor = 115 + SpellRand(10),
                                .direction = od + SpellRand(36000),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = 100 + SpellRand(2000),
                                .scaleDivisor = 120 + SpellRand(5),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 20});
            if (age >= 10 && age <= (four_ ? 19 : 23))
                motesorbs::SpawnFlatSpark(s_, 7000, 8000, ox, oy, 100,
                                          four_    ? 800
                                          : seven_ ? 900
                                                   : 600,
                                          four_    ? -24
                                          : seven_ ? -30
                                                   : -20,
                                          20);
        });
    }

    void FlatSparks() {
        s_.ForEachLive(7000, 8000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[glow::kScale]) / 1000;
            const double rot = Hundredths(r[glow::kRotation]);
            SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
            sys_.DrawRotatedImage(x, y, scale, 0, s_.Image(20), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale, rot, s_.Image(21), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale, rot, s_.Image(22), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double dir = Hundredths(r[glow::kDirection]);
            r[PARTICLE_X] += PolarX(r[glow::kSpeed], dir);
            // Dividing the vertical movement by 3 keeps the sparks in the same flattened plane as
            // the circles.
            r[PARTICLE_Y] += PolarY(r[glow::kSpeed], dir) / 3;
            r[glow::kSpeed] = ScaleDiv(r[glow::kSpeed], 100, r[glow::kSpeedDivisor]);
            r[glow::kDirection] += r[glow::kDirectionStep];
            r[glow::kRotation] += r[glow::kRotationStep];
            const int64_t age = r[PARTICLE_AGE];
            // The scale is in thousandths. Taking 2 more off each frame helps small sparks below
            // the limit of 10, a hundredth of full size, where the record is freed.
            r[glow::kScale] = ScaleDiv(r[glow::kScale], 100, r[glow::kScaleDivisor]) - 2;
            bool freed = r[glow::kScale] < 10;
            r[glow::kAlpha] += r[glow::kAlphaStep];
            if (r[glow::kAlpha] < 0) freed = true;
            // An age of 0 marks the record free. The local age was copied before this, so a spark
            // can still shed a last glow in the frame it is freed.
            if (freed) r[PARTICLE_AGE] = 0;
            if (r[PARTICLE_X] > 0 && age < 100)
                Glow(8000, {.x = r[PARTICLE_X] + SpellRandSigned(1200),
                            .y = r[PARTICLE_Y] + SpellRandSigned(1200),
                            .speed = 100 + SpellRand(100),
                            .speedDivisor = 115 + SpellRand(10),
                            .direction = static_cast<int>(r[glow::kDirection]) + SpellRand(1000),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = 100 + SpellRand(400),
                            .scale = 100 + SpellRand(300),
                            .scaleDivisor = 110 + SpellRand(5),
                            .alpha = 255,
                            .alphaStep = 0,
                            .image = 20});
        });
        // Ends the additive mode once the sparks are done, so that later draws do not inherit it.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool four_, seven_;
};

} // namespace markcircles

int AnimateMarkCircles(CSpell& spell, int frame, int classId) {
    // The timings are set before the system test, so FrameResult has them even when nothing can be
    // drawn.
    spell.endFrame = 80;
    spell.hitFrame = classId == 666 ? 48 : 44;
    if (spell.system) markcircles::MarkCircles(spell, classId).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character33
