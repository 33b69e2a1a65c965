// Spells 348 and 349: the counter's gathering: a circle turning to a stop on the target's centre, orbs closing in
// and throwing sparks toward it, haze drifting out and lines converging; 349 adds two counter-turning rings.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character17 {

namespace character17gather {

// The haze, orb and line ranges lie end to end, so widening one means moving the start of the
// next.
constexpr int kHazeFirst = 1, kHazeEnd = 200;
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kLineFirst = 300, kLineEnd = 500;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// The orbs, their sparks and the haze draw slots 1, 2, 10 and 3.
constexpr int kCircle = 0, kGlow = 1, kLine = 4, kRings = 20;

constexpr converginglines::LineSet kLines{.first = kLineFirst,
                                          .end = kLineEnd,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 120,
                                          .image = kLine,
                                          .imageRange = 0};

// Slot 20 must stay the last entry: 348 takes only the first 8 of these 9 images, which stops just
// before the ring picture. An image meant for both spells goes ahead of it and raises that count.
constexpr SpellFile kImages348[] = {{0, "YinyangCircle01_RE.png"}, {1, "Blur01_RE.png"},   {2, "Ball01_OR.png"},
                                    {3, "Fog01_OR.png"},           {4, "CLine01_OR.png"},  {10, "Blur01_RE.png"},
                                    {11, "Spark01_OR.png"},        {12, "Spark02_WH.png"}, {20, "Circle01_SP1.png"}};
constexpr SpellFile kSounds348[] = {{0, "buff004.ogg"}, {1, "fire001.ogg"}};
constexpr SoundCue kCues348[] = {{1, 0}, {1, 1}};
// 349 loads the rings and the second sound too: the tables' first entries are 348's.
constexpr FileTable kFiles[] = {
    {.images = kImages348, .imageCount = 8, .sounds = kSounds348, .soundCount = 1, .cues = kCues348, .cueCount = 1},
    Files(kImages348, kSounds348, kCues348)};

// Keeps no progress of its own: each value in Run follows from the frame number or from the
// spell's particle records, which carry the orbs, haze and lines from one frame to the next.
class Gather {
public:
    Gather(CSpell& spell, bool rings) : s_(spell), sys_(*spell.system), rings_(rings) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 44, 210);
        LoadAndPlay(s_, kFiles[rings_ ? 1 : 0], f);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        // The wide glow climbs by 12 a frame to 108 at frame 9, continues at 120 on frame 10 and
        // is back to 0 at frame 30.
        BlendAdd(f < 10 ? 12LL * f : 180 - 6LL * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 6, 0, kGlow);
        sys_.BeginScreenBlend();
        // One eased angle drives the circle and both rings; the first ring takes it negated, which
        // is what makes the two rings turn against each other.
        const double turn = Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4, f));
        BlendAdd(f < 10 ? 30LL * f : 400 - 10LL * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 1.5 + 0.01 * f, turn, kCircle);
        if (rings_) {
            DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 0.9 + 0.02 * f, -turn, kRings);
            DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 1 + 0.04 * f, turn, kRings);
        }
        sys_.EndScreenBlend();
        // This smaller glow peaks at 255 on frame 10 and still has 51 at frame 44, so it outlasts
        // the circle, whose strength reaches 0 at frame 40.
        BlendAdd(f < 10 ? 25LL * f : 315 - 6LL * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 4, 0, kGlow);
        if (f <= 23) gatheringorbs::SpawnOrb(s_, kOrbFirst, kOrbEnd, cx, cy, 24000);
        gatheringorbs::UpdateOrbs(s_, kOrbFirst, kOrbEnd, kGlowFirst, kGlowEnd);
        // Puffs stop after frame 23 but their update keeps running, so those already out can
        // finish. The offset is added in 64 bits and cannot overflow an int coordinate.
        if (f <= 23)
            for (int i = 0; i < 3; ++i)
                gatheringorbs::SpawnFog(s_, kHazeFirst, kHazeEnd, int64_t{cx} + 80, int64_t{cy} + 80,
                                        gatheringorbs::kFogPuffRanges);
        gatheringorbs::UpdateFog(s_, kHazeFirst, kHazeEnd);
        if (f <= 19) converginglines::Spawn(s_, kLines, cx, cy, 6);
        converginglines::Update(s_, kLines);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Holds 8 through frame 24, then drops by one a frame to 1 at frame 31. The value is
        // written on every frame, so the request returns to 0 by itself.
        sys_.shakeRequest = f <= 23 ? 8 : f <= 31 ? 32 - f : 0;
        BlendNone();
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
    bool rings_;
};

} // namespace character17gather

// Only Spell349 turns the rings on and selects the full file table; any other value plays as 348.
int AnimateGather(CSpell& spell, int frame, GatherSpell which) {
    return RunAnimation<character17gather::Gather>(spell, frame, 12, 44, which == GatherSpell::Spell349);
}

} // namespace character17
