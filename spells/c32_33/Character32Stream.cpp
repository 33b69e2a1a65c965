// 642: a stream of fog and sparkles pours from a point left of the screen toward a head that races across the
// screen, slowing and turning upward; some puffs are dark red shadows under the light ones.
#include "spells/c32_33/Character32.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/fog/FogEmitter.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character32 {

namespace fogstream {

// The stream: an emitter left of the screen whose head races across, slowing and turning upward; its fog shares
// images 30..31.
constexpr fogemitter::Breath kBreath{.fogAFirst = 100,
                                     .fogAEnd = 1000,
                                     .fogBFirst = 1000,
                                     .fogBEnd = 1500,
                                     .fogImage = 30,
                                     .fogImageSpread = 2,
                                     .baseGlowFirst = 8000,
                                     .headGlowFirst = 8000,
                                     .glowEnd = 10000,
                                     .glowImage = 10};

constexpr SpellFile kImages[] = {
    {10, "Content/img1/Spell/Blur01_WH.png"},  {11, "Content/img1/Spell/Spark01_PU.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Vajra01_YE.png"},
    {21, "Content/img1/Spell/Blur01_OR.png"},  {22, "Content/img1/Spell/MagicCircle02_OR.png"},
    {30, "Content/img1/Spell/Fog03_PU.png"},   {31, "Content/img1/Spell/Fog03_PU.png"},
    {32, "Content/img1/Spell/Fog03_PU.png"},
};

class FogStream {
public:
    explicit FogStream(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        LoadOnFirst(s_, frame, "Content/se1/Spell/00642.ogg", kImages);
        s_.DrawScreenDim(f, 56, 210);
        if (f == 8) SpawnHead();
        s_.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) { fogemitter::Update(s_, r, kBreath); });
        stanceemblem::UpdateFogRange(s_, 100, 1500);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 10 * f);
        sys_.shakeRequest = f >= 1 && f <= 17    ? 2 * (18 - f)
                            : f >= 18 && f <= 29 ? 20
                            : f >= 30 && f <= 49 ? 50 - f
                                                 : 0;
        s_.HitStop(f, 16, 20, 35);
    }

private:
    void SpawnHead() {
        const int64_t y = int64_t{s_.TargetY() - 200} * 100;
        fogemitter::Spawn(s_, 1, 100,
                          {.x = -19200,
                           .y = y,
                           .headX = -69200,
                           .headY = y,
                           .headSpeed = 24000,
                           .headSpread = 12000,
                           .headDirection = 600,
                           .headTurn = -60});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace fogstream

int AnimateFogStream(CSpell& spell, int frame) {
    spell.endFrame = 56;
    spell.hitFrame = 16;
    if (spell.system) fogstream::FogStream(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character32
