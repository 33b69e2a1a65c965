// The summoning animation of spells 508 and 509: a turning circle on the target's ground point, an orb sinking onto
// the target shedding sparks and motes, light pillars rising round it, sparks from below and a white flash.
#include "spells/c25_27/Character25.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character25 {

namespace character25summon {

constexpr int kHitFrame = 44, kEndFrame = 80;
constexpr int kOrbFirst = 10, kOrbEnd = 100;
constexpr int kPillarFirst = 5000, kPillarEnd = 5100, kMoteFirst = 5100, kMoteEnd = 6000, kGlowFirst = 8000;
constexpr int kGlowImage = 10;
constexpr int kOrbFreeFrame = 44;

// The calls below name these slots by number: 0 and 1 for the orb, 1 again for the pillars, 10 for
// the glows.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Ball02_PH.png"},        {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/MagicCircle03_PH.png"}, {3, "Content/img1/Spell/Blur01_PH.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},       {11, "Content/img1/Spell/Spark01_PH.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
};

// A spark rising from below the bottom edge anywhere across the screen.
void RiseFromBelow(CSpell& s) {
    SpawnRisingSparkAt(s, kGlowFirst, 10000, int64_t{SpellRand(2112)} * 100, kGlowImage, 3000, -100, kRisingSparkY,
                       kRisingSparkRanges);
}

class Summon {
public:
    explicit Summon(CSpell& s) : s_(s), sys_(*s.system) {}

    // The call order is the drawing order: the dim lies under the circle, then come orb, motes,
    // pillars and glows, and the white fill covers them all. Spawns stand before the update of
    // their range, so new particles are handled in the frame that makes them.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00508.ogg", kImages);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f >= 1 && f <= 43) summoning::DrawCircle(s_, f, tx, ty, summoning::kNoOuterCircle);
        if (f == 8) summoning::SpawnOrb(s_, kOrbFirst, kOrbEnd);
        sinkingorb::UpdateOrbs(s_, kOrbFirst, kOrbEnd, {.halo = 1, .core = 0}, f, kOrbFreeFrame,
                               [&](const SpellInt* o, int64_t a) { Shed(o, a); });
        sinkingorb::UpdateMotes(s_, kMoteFirst, kMoteEnd, 3, 1, 2);
        if (f >= 2 && f <= 30 && f % 2 == 0) summoning::SpawnPillar(s_, kPillarFirst, kPillarEnd, tx, ty);
        lightpillar::UpdatePillars(s_, kPillarFirst, kPillarEnd, 1);
        if (f >= 1 && f <= 35) {
            // Integer division makes the count climb in steps: none before frame 6, then up to 5 a
            // frame from 30 to 35. The sparks from below start at frame 10 and reach 3.
            for (int i = 0; i < f / 6; ++i)
                glowlooks::SpawnGroundRiseGlow(s_, kGlowFirst, 10000, tx, ty, f, kGlowImage);
            for (int i = 0; i < f / 10; ++i)
                RiseFromBelow(s_);
        }
        for (int i = 0; f >= 44 && f <= 59 && i < 5; ++i)
            RiseFromBelow(s_);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 33, 50);
        // The white climbs from 0 to 234 just before the hit; the next line takes over at 360, is
        // still at 255 on frame 51 and reaches 0 on frame 68, which holds the white before it
        // fades.
        if (f >= 34 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (f - 34) * 26);
        if (f >= 44 && f <= 73) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 360 - 15 * (f - 44));
    }

private:
    // What the orb throws from its moved position, by its age after the advance (0 once freed).
    void Shed(const SpellInt* o, int64_t a) {
        const int64_t ox = o[PARTICLE_X], oy = o[PARTICLE_Y];
        // An age of 0 passes this test and the next, so an orb being freed still sheds once at its
        // last position.
        for (int i = 0; a < 20 && i < 3; ++i)
            glowlooks::SpawnSummoningOrbGlow(s_, kGlowFirst, 10000, ox, oy, kGlowImage);
        // Braced initialisers are evaluated from left to right, so the order of these fields is
        // also the order of the random draws. The direction is -90 degrees give or take 10, in
        // tenths, so the motes rise; they start invisible and gain alpha by 12 to 24 a step.
        for (int i = 0; a < 36 && i < 4; ++i)
            sinkingorb::SpawnMote(s_, kMoteFirst, kMoteEnd,
                                  {.x = ox + SpellRandSigned(12000),
                                   .y = oy - 2000 + SpellRandSigned(9000),
                                   .speed = SpellRand(1600) + 100,
                                   .speedDivisor = SpellRand(15) + 110,
                                   .direction = SpellRandSigned(100) - 900,
                                   .rotation = SpellRand(3599),
                                   .size = SpellRand(1200) + 160,
                                   .rotationStep = SpellRand(30) + 10,
                                   .sizeDivisor = SpellRand(12) + 108,
                                   .turn = SpellRandSigned(24),
                                   .alpha = 0,
                                   .alphaStep = SpellRand(12) + 12});
        // Counts from 0 at age 16, the first age that passes the test below. The spread starts at
        // 240 pixels each way and gains 8 a frame, so at age 26 it is 320. From age 16 to 35 these
        // motes come on top of the batch above, making 8 a frame.
        const int64_t k = a - 16;
        for (int i = 0; a > 15 && i < 4; ++i) {
            const int64_t spread = 800 * k + 24000;
            sinkingorb::SpawnMote(s_, kMoteFirst, kMoteEnd,
                                  {.x = ox + SpellRandSigned(spread),
                                   .y = oy + SpellRandSigned(spread),
                                   .speed = SpellRand(100 * k + 2000) + 200,
                                   .speedDivisor = SpellRand(15) + 110,
                                   .direction = SpellRandSigned(100) - 900,
                                   .rotation = SpellRand(3599),
                                   .size = SpellRand(160 * k + 2400) + 320,
                                   .rotationStep = SpellRand(30) + 10,
                                   .sizeDivisor = SpellRand(12) + 108,
                                   .turn = SpellRandSigned(24),
                                   .alpha = 0,
                                   .alphaStep = SpellRand(24) + 24});
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character25summon

int AnimateSummon(CSpell& s, int frame) {
    using namespace character25summon;
    return RunAnimation<Summon>(s, frame, kHitFrame, kEndFrame);
}

} // namespace character25
