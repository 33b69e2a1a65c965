// Ten small rocks rain around the target, then one great rock falls onto it and bursts into lines; each landing
// rings, flashes and blasts. Spends 40 of the gauge at the cast, which may then pierce the target's MND.
#include "spells/c12_14/Spells13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"
#include "system/CGameSystem.h"

namespace spell00269 {

// Rains ten rocks and then a great one, all timed by the frame number passed to Run. Run spawns
// the rocks and hands them to UpdateRocks together with this style, whose fixed parts are all 0,
// leaving those amounts to the rock's size. Bursts and glows have record ranges of their own and
// are updated after the rocks. Images and sounds are loaded on frame 1, before the first sound is
// played.
constexpr character13::RockStyle kStyle = {.flashPass = true,
                                           .flashBase = 1060,
                                           .flashPerAge = 30,
                                           .blastBase = 860,
                                           .blastPerAge = 30,
                                           .fallCount = 16,
                                           .fallX = {.fixed = 0, .perSize = 20},
                                           .fallRise = {.fixed = 0, .perSize = 30},
                                           .fallSpeed = {.fixed = 0, .perSize = 10},
                                           .fallScale = {.fixed = 0, .perSize = 5},
                                           .blastXY = {.fixed = 0, .perSize = 8},
                                           .blastSpeed = {.fixed = 0, .perSize = 12},
                                           .blastScale = {.fixed = 0, .perSize = 5}};

constexpr SpellFile kImages[] = {{0, "Rock04_BR"},   {1, "Blur01_BR"},   {2, "Blur01_PI"},   {3, "SRing02Big_OR"},
                                 {4, "Exp02_PI"},    {5, "Exp01_RE"},    {10, "Blur01_RE"},  {11, "Spark01_OR"},
                                 {12, "Spark02_WH"}, {20, "CLine02_RE"}, {21, "CLine02_PI"}, {22, "Blur01_RE"}};
constexpr const char* kSounds[] = {"impact005.mp3", "bomb001_2.mp3",  "bash004.mp3", "bash008.mp3",  "bash001.mp3",
                                   "wind006.mp3",   "light007_2.mp3", "bash006.mp3", "bomb001_1.mp3"};

class Meteors {
public:
    explicit Meteors(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 100, 220);
        Sounds(f);
        const int64_t tx = s_.TargetX();
        const int64_t ty = s_.TargetY();
        // True on frames 3, 6, 9 and so on up to 30, which makes the ten rocks.
        if (f % 3 == 0 && f >= 3 && f <= 30) {
            const int64_t x = (tx + SpellRandSigned(480)) * 100;
            const int64_t y = (ty + SpellRandSigned(240)) * 100;
            // A height of 240000 losing 12000 a frame is used up in 20 steps, so these rocks land
            // from about frame 23 to frame 50.
            character13::SpawnRock(
                s_, {.x = x, .y = y, .height = 240000, .heightStep = -12000, .size = SpellRand(400) + 200});
        }
        // 320000 at 16000 a frame also takes 20 steps, which brings the great rock down around
        // frame 60, where four sounds play together.
        if (f == 40)
            character13::SpawnRock(s_,
                                   {.x = tx * 100, .y = ty * 100, .height = 320000, .heightStep = -16000, .size = 800});
        // Comes after both spawns, so a new rock is handled in the frame it appears.
        character13::UpdateRocks(s_, f, kStyle);
        // The burst is centred 100 pixels above the target, as 10000 is taken off a y held in
        // hundredths.
        if (f >= 64 && f <= 67)
            s_.SpawnBurst(4000, 6000, SaturateInt(tx * 100), SaturateInt(ty * 100 - 10000), 240, 32, 4800, 24, 12, 12,
                          8, 400, -20, 500, -25, 20);
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 25, 50);
        CGameSystem& sys = *s_.system;
        if (f >= 22 && f <= 31) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 22));
        // The shake builds from 0 to 22, jumps to 50 at frame 24, sinks to 23 by frame 63, then
        // leaps to 90 at frame 64 and dies away to 3 at frame 93.
        if (f >= 1 && f <= 23) sys.shakeRequest = f - 1;
        if (f >= 24 && f <= 53) sys.shakeRequest = 50;
        if (f >= 54 && f <= 63) sys.shakeRequest = 50 - 3 * (f - 54);
        if (f >= 64 && f <= 93) sys.shakeRequest = 3 * (94 - f);
        s_.HitStop(f, 26, 29, 50);
        s_.HitStop(f, 64, 67, 75);
    }

private:
    void Sounds(int f) {
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundsBySlot(s_, kSounds);
            for (int slot : {4, 5, 6})
                s_.PlaySound(slot);
        }
        if (f == 24) s_.PlaySound(8);
        if (f == 60)
            for (int slot : {0, 1, 3, 7})
                s_.PlaySound(slot);
        // Every sixth frame, so one sound covers two of the small rocks, which come three frames
        // apart.
        if (f == 24 || f == 30 || f == 36 || f == 42 || f == 48) s_.PlaySound(2);
    }

    CSpell& s_;
};

class CSpell_00269 final : public CSpell {
public:
    CSpell_00269(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character13::Construct(*this);
    }

    // 64 is also the first frame of the burst, and 100 the number given to DrawScreenDim.
    int Animate(int frame) override { return RunAnimation<Meteors>(*this, frame, 64, 100); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00269

std::unique_ptr<CSpell> MakeSpell_00269(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00269::CSpell_00269>(spellId, param, battle);
}
