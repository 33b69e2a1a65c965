// Enemy skill 1707: a poison rain of pink sparks weaves down from above the screen shedding purple trails, while faint
// purple glows drift over the whole screen; may poison.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01707 {

// The handles of one file load together, in their list's order.
constexpr SpellFile kImages[] = {{0, "Blur01_PU.png"},  {3, "Blur01_PU.png"},  {6, "Blur01_PU.png"},
                                 {1, "Spark01_PI.png"}, {4, "Spark01_PI.png"}, {2, "Spark02_WH.png"},
                                 {5, "Spark02_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "00000.ogg"}};

// Drops and trails use the mote fields; a drop's direction step changes by kWeave each frame, a trail is drawn at
// kTrailAlpha. The drifting glows are the shared ones (1000-1499).
constexpr int kDropFirst = 10, kDropEnd = 100;
constexpr int kTrailFirst = 100, kTrailEnd = 1000;
constexpr int kWeave = 11, kTrailAlpha = 11;
namespace mote = queuedskills::mote;

class CSpell_01707 final : public queuedskills::QueuedSkill {
public:
    CSpell_01707(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(10, 10000, 0, 60);
    }

    int Animate(int f) override {
        endFrame = 56;
        hitFrame = 18;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 56, 220);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        if (f >= 4 && f <= 23)
            for (int i = 0; i < 2; ++i)
                SpawnDrop(false);
        if (f >= 4 && f <= 24 && f % 4 == 0) SpawnDrop(true);
        Drops(f);
        ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kTrailAlpha]);
            DrawSpark(r, 3, 4, 5);
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
        });
        if (f >= 5 && f <= 43)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnDriftingGlow(*this);
        queuedskills::UpdateDriftingGlows(*this, 6);
        return FrameResult(f);
    }

private:
    // A halo, then the spark and its white core turned by the rotation; blending off afterwards.
    void DrawSpark(SpellInt* r, int halo, int spark, int core) {
        using namespace mote;
        const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
        DrawRotatedAt(*this, r, scale / 2000.0, 0, halo);
        DrawRotatedAt(*this, r, scale / 1000.0, rotation, spark);
        DrawRotatedAt(*this, r, scale / 1000.0, rotation, core);
        BlendNone();
    }
    void SpawnDrop(bool large) {
        using namespace mote;
        SpellInt* r = SpawnRecord(kDropFirst, kDropEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{large ? 384 + SpellRand(1152) : SpellRand(1920)} * 100;
        r[PARTICLE_Y] = (int64_t{SpellRand(large ? 720 : 540)} - 360) * 100;
        const int speed = large ? 4000 + SpellRand(2000) : 1000 + SpellRand(2000);
        r[kSpeed] = speed;
        r[kSpeedDivisor] = 101 + SpellRand(7);
        r[kDirection] = 900 + SpellRandSigned(150);
        r[kRotation] = SpellRand(3599);
        r[kScale] = large ? speed * 2 : speed / 2;
        r[kRotationStep] = 20 + SpellRand(20);
        r[kScaleDivisor] = speed / 1000 + (large ? 105 : 104);
        r[kDirectionStep] = SpellRandSigned(48);
        r[kWeave] = r[kDirectionStep] <= 0 ? 1 + SpellRand(1) : -1 - SpellRand(1);
    }
    void Drops(int f) {
        using namespace mote;
        ForEachLive(kDropFirst, kDropEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, int64_t{r[PARTICLE_AGE]} * 20);
            DrawSpark(r, 0, 1, 2);
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
            r[kDirectionStep] += r[kWeave];
            // A drop freed by this update still sheds from where it ended.
            if (r[PARTICLE_AGE] < 20 && f < 50 && f % 3 == 0) SpawnTrail(r);
        });
    }
    void SpawnTrail(const SpellInt* drop) {
        using namespace mote;
        SpellInt* r = SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        r[PARTICLE_X] = drop[PARTICLE_X];
        r[PARTICLE_Y] = drop[PARTICLE_Y];
        r[kScale] = drop[kScale] / 5;
        r[kSpeed] = r[kScale] / 2;
        r[kSpeedDivisor] = 105 + SpellRand(3);
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        r[kRotationStep] = 20 + SpellRand(50);
        r[kScaleDivisor] = 104 + SpellRand(4);
        r[kDirectionStep] = SpellRandSigned(20);
        r[kTrailAlpha] = int64_t{drop[PARTICLE_AGE]} * 20;
    }
};

} // namespace spell01707

std::unique_ptr<CSpell> MakeSpell_01707(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01707::CSpell_01707>(spellId, param, battle);
}
