// Four rocks drop from high above onto points around the target, the first the largest, each landing with a ring,
// an explosion and a burst of sparks, while sparks rise from the bottom edge. Fills the gauge by 32 (and gives it to
// the units hit with skill 2707); the gauge may pierce the target's MND.
#include "spells/c12_14/Spells13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"
#include "system/CGameSystem.h"

namespace spell00264 {

// Every perSize part is 0, so the fixed parts alone carry these values. Designated initializers
// must stay in the order in which the members are declared.
constexpr character13::RockStyle kStyle = {.flashPass = false,
                                           .flashBase = 840,
                                           .flashPerAge = 20,
                                           .blastBase = 1500,
                                           .blastPerAge = 50,
                                           .fallCount = 12,
                                           .fallX = {.fixed = 12000, .perSize = 0},
                                           .fallRise = {.fixed = 24000, .perSize = 0},
                                           .fallSpeed = {.fixed = 10000, .perSize = 0},
                                           .fallScale = {.fixed = 4000, .perSize = 0},
                                           .blastXY = {.fixed = 6000, .perSize = 0},
                                           .blastSpeed = {.fixed = 10000, .perSize = 0},
                                           .blastScale = {.fixed = 4000, .perSize = 0}};

constexpr SpellFile kImages[] = {
    {0, "Rock04_BR"},   {1, "Blur01_BR"},    {2, "Blur01_PI"},    {3, "SRing02Big_OR"},
    {4, "Exp02_PI"},    {5, "Exp01_RE"},     {10, "Blur01_RE"},   {11, "Spark01_OR"},
    {12, "Spark02_WH"}, {20, "CLine02_RE"},  {21, "CLine02_OR"},  {22, "Blur01_RE"},
    {30, "SRing01_PI"}, {31, "SRing01B_PI"}, {40, "Mantra01_OR"}, {41, "YinyangCircle01_OR"}};
// Position in the array is the sound slot that Run plays, 0 to 6, so new sounds belong at the end.
constexpr const char* kSounds[] = {"impact005.mp3", "bomb001_2.mp3", "bash004.mp3",   "bash008.mp3",
                                   "bash001.mp3",   "wind006.mp3",   "light007_2.mp3"};

// Turns the frame number into sounds, rock spawns, flash and shake. Rocks outlive the frame that
// spawns them, so UpdateRocks has to run on every frame.
class Rockfall {
public:
    explicit Rockfall(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 80, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundsBySlot(s_, kSounds);
            // These three start on the loading frame itself, so they must come after
            // LoadSoundsBySlot.
            for (int slot : {4, 5, 6})
                s_.PlaySound(slot);
        }
        if (f == 20) {
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        if (f == 40) s_.PlaySound(3);
        // Frame 40 is also the cue for slot 3, so two sounds start together there.
        if (f == 25 || f == 30 || f == 35 || f == 40) s_.PlaySound(2);
        // One rock every six frames, four in all. A height of 200000 is used up by 20 steps of
        // -10000, so the later rocks are still falling when the first is down.
        if (f == 2 || f == 8 || f == 14 || f == 20) {
            // Target and scatter are added in pixels, then scaled to hundredths: a target at 960
            // with an offset of 150 gives 111000. Widening to 64 bits comes first, so the product
            // cannot overflow.
            const int64_t x = (int64_t{s_.TargetX()} + SpellRandSigned(400)) * 100;
            const int64_t y = (int64_t{s_.TargetY()} + SpellRandSigned(80)) * 100;
            character13::SpawnRock(
                s_, {.x = x, .y = y, .height = 200000, .heightStep = -10000, .size = f == 2 ? 600 : 360});
        }
        // Runs after the spawn, so a new rock is handled on the frame that creates it.
        character13::UpdateRocks(s_, f, kStyle);
        s_.UpdateGlowParticles(6000, 10000, 25, 50);
        CGameSystem& sys = *s_.system;
        // The white flash starts on frame 22, the number also passed to RunAnimation, and fades
        // from 100 to 10 over ten frames.
        if (f >= 22 && f <= 31) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 22));
        // Three windows that do not overlap: a build-up from 0 to 22, a jump to a steady 50 from
        // frame 24, then a fade by two a frame from 50 to 2 on frame 74. Later frames make no
        // request.
        if (f >= 1 && f <= 23) sys.shakeRequest = f - 1;
        if (f >= 24 && f <= 49) sys.shakeRequest = 50;
        if (f >= 50 && f <= 74) sys.shakeRequest = (75 - f) * 2;
        s_.HitStop(f, 27, 30, 50);
    }

private:
    CSpell& s_;
};

class CSpell_00264 final : public CSpell {
public:
    // Bind comes first, so Construct receives a spell already tied to its battle, id and
    // parameter.
    CSpell_00264(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return RunAnimation<Rockfall>(*this, frame, 22, 80); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00264

std::unique_ptr<CSpell> MakeSpell_00264(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00264::CSpell_00264>(spellId, param, battle);
}
