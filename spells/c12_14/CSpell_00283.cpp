// Spell 283: ghosts sweep across the screen from left to right, each rising from below through a point where a
// small ghost fades in, a ring opens and a burst flies out. Inflicts ailments 14 and 15, hits ailing units harder
// and raises buff 334.
#include "spells/RisingSpark.h"
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"

namespace spell00283 {

// A ghost has used up its distance after 20 updates and throws its bursts at ages 22 to 24, so a
// hit at frame 22 falls in with the earliest ghosts. The last ghost starts at frame 28 and its
// ring has faded at age 34, about frame 62, which leaves time before the end at 78.
constexpr int kHit = 22;
constexpr int kEnd = 78;

// Ghost record (0..99): an anchor, and the ghost at a distance from it along a direction.
constexpr int kDistance = 3, kDistanceFactor = 4, kDistanceStep = 5, kDirection = 6, kDirectionStep = 7, kWidth = 8,
              kWidthFactor = 9, kHeight = 10, kHeightFactor = 11, kAlpha = 12;

// The number in front is the slot that the draw calls name: 41 is the small ghost, 3 the ring, 10
// the glow the ghosts shed. One picture may fill several slots.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Ghost01C_DA.png"},   {1, "Content/img1/Spell/Blur01_PU.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},    {22, "Content/img1/Spell/Blur01_PU.png"},
    {3, "Content/img1/Spell/SRing02Big_PU.png"}, {11, "Content/img1/Spell/Spark01_BL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},   {20, "Content/img1/Spell/CLine02_PU.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"},   {41, "Content/img1/Spell/Ghost01_DA.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/curse001.mp3"},
    {1, "Content/se1/Spell/curse002.mp3"},
    {2, "Content/se1/Spell/bash004.mp3"},
    {3, "Content/se1/Spell/bash006.mp3"},
};

// A spark flying up from a point of the bottom edge.
void RisingSpark(CSpell& s, int64_t x) {
    // x is in hundredths of a pixel, like the records, hence the factor 100 in both callers. The
    // range 6000 to 9999 has to match the one Run gives to UpdateGlowParticles, or that call would
    // not move the spark.
    SpawnRisingSparkAt(s, 6000, 10000, x, 10, 255, 0, kRisingSparkY, kRisingSparkRanges);
}

// Run handles one frame: it spawns a ghost, moves and draws the ghosts, then updates the glow and
// burst ranges that ghosts and sparks have just filled. The object holds two references and no
// state; what lasts between frames lives in the spell's records.
class GhostSweep {
public:
    GhostSweep(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        character14::FrameStart(s_, f, kEnd, 210, kImages, kSounds);
        character14::PlayOn(s_, f, 1, {0, 1});
        character14::PlayOn(s_, f, 48, {3});
        if (f >= 24 && f <= 48 && f % 4 == 0) s_.PlaySound(2);
        if (f < 30 && f % 2 == 0) SpawnGhost(f);
        UpdateGhosts(f);
        // These sparks keep pace with the arriving ghosts. A ghost spawned at frame 10 is centred
        // on x 640 and meets its anchor some 20 frames later; at frame 30 the sparks are centred
        // on (30 - 20) * 62 = 620.
        for (int i = 0; f >= 20 && f < 50 && i < 12; ++i)
            RisingSpark(s_, ((int64_t{f} - 20) * 62 + SpellRandSigned(480)) * 100);
        for (int i = 0; f >= 1 && f < 50 && i < f / 2; ++i)
            RisingSpark(s_, int64_t{SpellRand(2112)} * 100);
        s_.UpdateGlowParticles(6000, 10000, 25, 50);
        s_.UpdateBurstParticles(3000, 6000);
        if (f >= 24 && f < 32) FillScreen(sys_, 0xffffff, plat::kBlendAdd, 320 - 10 * f);
        if (f >= 50 && f < 60) FillScreen(sys_, 0xffffff, plat::kBlendAdd, 600 - 10 * f);
        // Written on every frame, zero included, so the shake ends by itself: 0 to 9 over frames 4
        // to 23, a steady 24 up to frame 51, then 20 down to 1 at frame 71.
        sys_.shakeRequest = f >= 4 && f < 24 ? (f - 4) / 2 : f >= 24 && f < 52 ? 24 : f >= 52 && f < 72 ? 72 - f : 0;
        s_.HitStop(f, 16, 20, 35);
        s_.HitStop(f, 28, 30, 35);
        s_.HitStop(f, 50, 54, 80);
    }

private:
    void SpawnGhost(int f) {
        SpellInt* r = s_.SpawnRecord(0, 100);
        if (!r) return;
        r[PARTICLE_X] = (64 * int64_t{f} + SpellRandSigned(480)) * 100;
        r[PARTICLE_Y] = (756 + int64_t{SpellRandSigned(160)}) * 100;
        r[kDistance] = 600000;
        r[kDistanceFactor] = 100;
        // The step closes 300 px per update from a start of 6000 px: 600000 - 20 * 30000 = 0.
        // After that the distance is negative, so the ghost flies on past its anchor along the
        // same line.
        r[kDistanceStep] = -30000;
        r[kDirection] = 9000;
        r[kDirectionStep] = 0;
        r[kWidth] = 1200;
        r[kWidthFactor] = 100;
        r[kHeight] = 600;
        r[kHeightFactor] = 100;
        r[kAlpha] = 255;
    }

    // Never freed: faded ghosts keep their screen blend to the end of the action.
    void UpdateGhosts(int f) {
        s_.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const double a = Hundredths(character14::Real(r[kDirection]));
            const int64_t gx = character14::OrbitX(r, r[kDistance], a), gy = character14::OrbitY(r, r[kDistance], a, 1);
            const double w = character14::Real(r[kWidth]), h = character14::Real(r[kHeight]);
            // The direction leads from the anchor to the ghost, so half a turn more makes the
            // picture face the way it travels.
            const double turned = Hundredths(character14::Real(r[kDirection] + 18000));
            SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
            DrawRotatedXY(s_, SaturateInt(gx / 100), SaturateInt(gy / 100), w / 1000, h / 1000, turned, 0);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(gx / 100), SaturateInt(gy / 100), w / 1000, h / 1000, turned, 0);
            const int64_t ax = r[PARTICLE_X] / 100, ay = r[PARTICLE_Y] / 100;
            if (age < 22) {
                SpellBlend(plat::kBlendAdd, 10 * age);
                DrawTransformed(s_, SaturateInt(ax), SaturateInt(ay), 0.6, 0.2, 0, 41);
            }
            if (age >= 24) {
                // The ring opens from scale 2 by 0.24 per frame and is a third as high as it is
                // wide; its strength falls from 300 at age 24 to 0 at age 34.
                const double ring = 2 + character14::Real(age - 24) * 0.24;
                SpellBlend(plat::kBlendAdd, 1020 - 30 * age);
                DrawTransformed(s_, SaturateInt(ax), SaturateInt(ay), ring, ring / 3,
                                Hundredths(character14::Real(1200 * int64_t{f})), 3);
            }
            sys_.BeginScreenBlend();
            SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
            for (int i = 0; i < 3; ++i)
                DrawRotated(s_, SaturateInt(ax), 1296, w / 200, 0, 1);
            sys_.EndScreenBlend();
            for (int i = 0; age < 30 && i < 16; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = gx + SpellRandSigned(16000),
                                    .y = gy - SpellRand(32000),
                                    .speed = SpellRand(10000) + 100,
                                    .speedDivisor = SpellRand(15) + 110,
                                    .direction = SpellRandSigned(500) + 9000,
                                    .directionStep = SpellRandSigned(100),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(4000) + 100,
                                    .scaleDivisor = SpellRand(10) + 110,
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 10});
            // The bursts leave from the anchor, not from the ghost, which has already flown past
            // it.
            if (age >= 22 && age <= 24)
                s_.SpawnBurst(3000, 6000, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), 120, 16, 800, 15, 9, 6, 4, 420, -30,
                              560, -30, 20);
            const int64_t next = ++r[PARTICLE_AGE];
            r[kDistance] = AddSaturate64(ScaleDiv(r[kDistance], r[kDistanceFactor], 100), r[kDistanceStep]);
            r[kDirection] += r[kDirectionStep];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
            // The test uses the new age, so the ghost is first drawn dimmer at age 24, together
            // with its ring.
            if (next >= 24) r[kAlpha] -= 12;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00283 final : public CSpell {
public:
    CSpell_00283(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character14::SetGhostEffects(*this);
    }

    int Animate(int frame) override { return RunAnimation<GhostSweep>(*this, frame, kHit, kEnd); }
    void OnCast() override { character14::StrengthenGhostEffects(*this); }
    void OnImpact() override { character14::GhostImpact(*this); }
};

} // namespace spell00283

std::unique_ptr<CSpell> MakeSpell_00283(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00283::CSpell_00283>(spellId, param, battle);
}
