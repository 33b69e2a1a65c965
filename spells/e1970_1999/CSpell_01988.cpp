// Enemy skill 1988: a wide cyan glow and an orb swelling on the target, fifty waves spinning out from it and throwing
// off motes, motes drifting over the whole screen, and a white flash.
#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/EnemySkill1985Waves.h"
#include "spells/e1970_1999/Spells.h"
#include "system/CGameSystem.h"

namespace spell01988 {

using namespace enemyskill1970;

// Draws the glow and orb afresh from the frame number, while waves and motes are the state carried
// between frames. Waves are spawned in frames 10 to 14, and UpdateWaves passes positions to a
// callback that spawns motes there. Those motes and the ambient ones share this single range, so
// one UpdateGlowParticles call, placed after both spawners, serves them all.
constexpr int kMoteFirst = 8000, kMoteEnd = 10000;
constexpr waves::FlatWave kFlat = {
    .yJitter = 0, .stepSteps = 5, .widthRand = 200, .growth = 100, .fadeBase = 15, .rim = true};

class CSpell_01988 final : public EnemySkill1970 {
public:
    CSpell_01988(int spellId, int param, CBattle* battle) : EnemySkill1970(1988, spellId, param, battle) {}

protected:
    void DrawSkill(int frame) override {
        if (!system) return;
        CGameSystem& sys = *system;
        const int cx = TargetCenterX(), cy = TargetCenterY();
        const int64_t f = frame;
        // The two branches join up: 280 at frame 14, 300 at frame 15, then 8 less per frame, down
        // to 4 at frame 52 and negative after that.
        SpellBlend(plat::kBlendAdd, f <= 14 ? 20 * f : 300 - 8 * (f - 15));
        plat::SetDrawBright(255, 255, 255);
        // Under additive blending the second pass adds the same light again.
        for (int i = 0; i < 2; ++i)
            sys.DrawRotatedImageXY(cx, cy, 8.0, 8.0 / 3.0, 0, images[1], 1);
        sys.DrawRotatedImage(cx, cy, 8.0, 0, images[1], 1, 0, 1);
        sys.DrawRotatedImage(cx, cy, 4.0, 0, images[2], 1, 0, 1);
        sys.DrawRotatedImage(cx, cy, 2.0, 0, images[2], 1, 0, 1);
        // Fades almost twice as fast as the glow, reaching 0 at frame 35, while the orb's scale
        // keeps growing from 0.3 at frame 0 to 0.72 there.
        SpellBlend(plat::kBlendAdd, f <= 14 ? 20 * f : 300 - 15 * (f - 15));
        plat::SetDrawBright(255, 255, 255);
        for (int i = 0; i < 2; ++i)
            sys.DrawRotatedImage(cx, cy, 0.3 + 0.012 * static_cast<double>(f), 0, images[3], 1, 0, 1);
        if (frame >= 10 && frame <= 14)
            for (int i = 0; i < 10; ++i)
                waves::SpawnFlatWave(*this, int64_t{cx} * 100, int64_t{cy} * 100, kFlat);
        waves::UpdateWaves(*this, 1, 0, [&](const SpellInt* w, int64_t x, int64_t y) {
            for (int i = 0; i < 4; ++i)
                SpawnWaveMote(w, x, y);
        });
        // Two motes in each of 25 frames make 50, the first appearing five frames before the
        // waves.
        if (frame >= 5 && frame <= 29)
            for (int i = 0; i < 2; ++i)
                SpawnAmbientMote();
        UpdateGlowParticles(kMoteFirst, kMoteEnd, 50, 50);
        // Falls from 80 at frame 10 to 10 at frame 17, so the flash begins with the first waves.
        if (frame >= 10 && frame <= 17)
            FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(80 - 10 * (f - 10)));
    }

private:
    // Arguments drawn in the order of the glow layout, each from its own random number.
    void SpawnWaveMote(const SpellInt* w, int64_t rimX, int64_t rimY) {
        // Each value gets its own statement because C++ does not fix the order in which call
        // arguments are evaluated, and the order of the random draws could then vary. The sum is
        // formed in 64 bits before SaturateInt brings it into int range.
        const int x = SaturateInt(rimX + SpellRandSigned(3200));
        const int y = SaturateInt(rimY + SpellRandSigned(3200));
        const int speed = SpellRand(2 * int64_t{w[4]});
        const int speedDivisor = 120 + SpellRand(15);
        const int direction = SpellRand(35999);
        const int directionStep = SpellRandSigned(360);
        const int rotation = SpellRand(35999);
        const int rotationStep = 100 + SpellRand(400);
        // Waves with a higher count in w[0] throw larger motes: the bound is 480 at w[0] = 0 and
        // 680 at w[0] = 10.
        const int scale = SpellRand(20 * int64_t{w[0]} + 480);
        const int scaleDivisor = 108 + SpellRand(10);
        // w[12] stands where SpawnAmbientMote passes 255, so these motes take that value from
        // their wave.
        SpawnParticle(kMoteFirst, kMoteEnd, x, y, speed, speedDivisor, direction, directionStep, rotation, rotationStep,
                      scale, scaleDivisor, w[12].Get(), 15, 10);
    }
    // Picks whole pixels over a 1920 by 1080 area and scales them to hundredths; the target plays
    // no part.
    void SpawnAmbientMote() {
        const int x = 100 * SpellRand(1920);
        const int y = 100 * SpellRand(1080);
        const int speed = 100 + SpellRand(800);
        const int speedDivisor = 105 + SpellRand(3);
        const int direction = SpellRand(35999);
        const int directionStep = SpellRandSigned(200);
        const int rotation = SpellRand(35999);
        const int rotationStep = 100 + SpellRand(400);
        const int scale = 100 + SpellRand(2000);
        const int scaleDivisor = 104 + SpellRand(4);
        SpawnParticle(kMoteFirst, kMoteEnd, x, y, speed, speedDivisor, direction, directionStep, rotation, rotationStep,
                      scale, scaleDivisor, 255, 0, 10);
    }
};

} // namespace spell01988

std::unique_ptr<CSpell> MakeSpell_01988(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01988::CSpell_01988>(spellId, param, battle);
}
