// Spell 861: a storm about the screen centre: orbs drawn in from a wide circle that shoot up as bolts, a cloud of
// fog puffs, lines converging on the centre, a shrinking ring, a glow burst, a white flash and a strong shake.
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character43.h"
#include "spells/c42_44/Character43Orbs.h"

#include "platform/plat.h"
#include "spells/effects/falling/FallingBall.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character43 {

namespace character43storm {

// The hit frame is also the first frame of the white flash in FinishStorm.
constexpr int kHitFrame = 24, kEndFrame = 62;
// These ranges and the orb and bolt ranges below must stay apart, because each kind reads the
// record slots in its own layout.
constexpr int kFogFirst = 1, kFogEnd = 200, kLineFirst = 300, kLineEnd = 500;
// The centre is pixel (960, 540), the same point that Run passes to the ring and the streaks.
constexpr OrbStorm kStorm = {
    .orbFirst = 200, .orbEnd = 300, .boltFirst = 500, .boltEnd = 800, .cx = 96000, .cy = 54000, .glowImage = 10};

namespace fog {
constexpr int kDirection = 3, kSpeed = 4, kSize = 5, kRotation = 6, kAlpha = 7, kRotationStep = 8;
} // namespace fog

constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_GR.png"},   {2, "Content/img1/Spell/Ball01_OL.png"},
    {3, "Content/img1/Spell/Fog01_GR.png"},    {4, "Content/img1/Spell/CLine01_OL.png"},
    {10, "Content/img1/Spell/Blur01_GR.png"},  {11, "Content/img1/Spell/Spark01_OL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Blur01_YE.png"},
    {21, "Content/img1/Spell/Ball02_GR.png"},  {22, "Content/img1/Spell/SRing02Big_GR.png"},
};

void SpawnFog(CSpell& s) {
    using namespace fog;
    SpellInt* r = s.SpawnRecord(kFogFirst, kFogEnd);
    if (!r) return;
    // Puffs start within 80 pixels of the centre on either axis: x from 880 to 1040, y from 460 to
    // 620.
    r[PARTICLE_X] = 104000 - SpellRand(160) * 100;
    r[PARTICLE_Y] = 62000 - SpellRand(160) * 100;
    r[kDirection] = SpellRand(359);
    r[kSpeed] = SpellRand(2400) + 1000;
    r[kSize] = SpellRand(500) + 500;
    r[kRotation] = SpellRand(3599);
    r[kAlpha] = SpellRand(70) + 70;
    r[kRotationStep] = 20 - SpellRand(40);
}

// Fog puffs drift out flattened, slow down, swell and fade; they are never freed.
void UpdateFog(CSpell& s) {
    using namespace fog;
    s.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&s](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        s.system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                   static_cast<double>(r[kSize]) / 1000, Tenths(r[kRotation]), s.Image(3), 1, 0, 1);
        // Drift receives nothing but the record, so what it needs to move the puff must already be
        // in the slots that SpawnFog filled.
        fallingball::Drift(r);
        // Alpha starts at 70 to 140, so a puff fades out after 10 to 20 updates. At three puffs a
        // frame over 35 frames, 105 records are used and the range of 199 does not fill up.
        r[kAlpha] -= 7;
        r[kSize] = ScaleDiv(r[kSize], 102, 100);
    });
}

class Storm {
public:
    explicit Storm(CSpell& s) : s_(s) {}

    // Each kind is spawned before its update, so it shows in the frame of its birth. LoadOnFirst
    // comes ahead of the ring, the first thing drawn from the image slots.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00861.ogg", kImages);
        DrawStormRing(s_, f, 960, 540);
        if (f >= 1 && f <= 23) SpawnStormOrb(s_, kStorm);
        UpdateStormOrbs(s_, kStorm, f);
        for (int i = 0; f >= 1 && f <= 35 && i < 3; ++i)
            SpawnFog(s_);
        UpdateFog(s_);
        for (int i = 0; f >= 1 && f <= 39 && i < 6; ++i)
            stanceemblem::SpawnStreak(s_, kLineFirst, kLineEnd, 96000, 54000);
        stanceemblem::UpdateStreaks(s_, kLineFirst, kLineEnd, 4);
        // Runs after UpdateStormOrbs, so an orb that turned into a bolt this frame is drawn as one
        // at once, without a gap.
        UpdateStormBolts(s_, kStorm);
        SpawnStormBurst(s_, f, 10);
        // Covers the orbs' trails in 8000..9999 as well as the burst, so it must follow both
        // spawns and run just once a frame.
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        // Comes last so that the flash lies over the whole storm.
        FinishStorm(s_, f);
    }

private:
    CSpell& s_;
};

} // namespace character43storm

int AnimateStorm(CSpell& s, int frame) {
    return RunAnimation<character43storm::Storm>(s, frame, character43storm::kHitFrame, character43storm::kEndFrame);
}

} // namespace character43
