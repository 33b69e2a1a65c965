// Character 9's spell 199, which the battle queues by itself for a knocked-out front-row member with skill 2519: a
// short gust of glows sweeping from the upper left corner while the screen shakes, lowering the targets' SPD. Its
// impact knocks the caster out again, so the member falls once this last action is over.
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "system/CGameSystem.h"

namespace spell00199 {

constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 64, 210);
        if (f == 1) {
            static constexpr SpellFile kImages[] = {{10, "Blur01_BL"}, {11, "Spark01_CY"}, {12, "Spark02_WH"}};
            static constexpr SpellFile kSounds[] = {{0, "wind010.mp3"}, {1, "wind003.mp3"}, {2, "zp_bel_001_1.mp3"}};
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            for (int slot = 0; slot < 3; ++slot)
                s_.PlaySound(slot);
        }
        if (f >= 10 && f <= 39)
            for (int i = 0; i < 40; ++i)
                Gust();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 80, 80);
        int shake = 0;
        if (f >= 10 && f <= 19) shake = 2 * f - 20;
        if (f >= 20 && f <= 39) shake = 20;
        if (f >= 40 && f <= 49) shake = 100 - 2 * f;
        s_.system->shakeRequest = shake;
    }

private:
    // A glow within 800 px of the top left corner, blown to the right and slightly down.
    void Gust() {
        GlowSpawn g{};
        g.x = SpellRandSigned(80000);
        g.y = SpellRandSigned(80000);
        g.speed = SpellRand(50000) + 5000;
        g.speedDivisor = SpellRand(15) + 110;
        g.direction = SpellRandSigned(800) + 2400;
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(6600) + 100;
        g.scaleDivisor = SpellRand(8) + 112;
        g.alpha = 255;
        g.alphaStep = 0;
        g.image = 10;
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    CSpell& s_;
};

class CSpell_00199 final : public CSpell {
public:
    CSpell_00199(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(buff::kSpdPercent, -33, 0, 1000);
        if (ActorHasSkill(2520)) AddEffect(buff::kSpdPercent, -33, 0, 0);
        if (ActorHasSkill(2521)) {
            AddEffect(buff::kSpdPercent, 6, 0, 0);
            AddEffect(54, -6, 0, 1000);
        }
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 24, 64); }
    void OnCast() override {}
    void OnImpact() override {
        if (battle && battle->actorSlot >= 0 && battle->actorSlot < UNIT_SLOT_COUNT)
            battle->koFlags[battle->actorSlot] = 1;
    }
};

} // namespace spell00199

std::unique_ptr<CSpell> MakeSpell_00199(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00199::CSpell_00199>(spellId, param, battle);
}
