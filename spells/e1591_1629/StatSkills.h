// What the enemy skills 1591 to 1629 share: they only lower or raise the percent modifiers of ATK to EVA (buffs 40
// to 46) through their effect tables, and play one of four timelines, each told by a member's files and numbers:
// - a ball arcing onto the target, a stat icon sinking and line bursts (1591-1597, lowering by 20 at 60 %);
// - two flat magic circles spinning at the target's base line under a rain of streaks (1601-1607, lowering by the
//   action's parameter at 64 %);
// - crescents stacked over the target and rising orbs (1611-1619, raising by the parameter);
// - crescents stacked up the screen's middle and rising sparks with flares (1621-1629, raising by the parameter).
#pragma once

#include "spells/CSpell.h"

#include <span>

namespace statskills {

// The buffs a member changes (-1: none) and how: {amount, 0, chance} is added to each entry.
struct Change {
    int buffs[2];
    int64_t amount;
    int chance;
};
constexpr Change Lower(int buff, int64_t amount, int chance) {
    return {.buffs = {buff, -1}, .amount = -amount, .chance = chance};
}
constexpr Change Raise(int buffA, int buffB, int64_t amount) {
    return {.buffs = {buffA, buffB}, .amount = amount, .chance = 10000};
}

// Links the skill to the battle with no cut-in and its table row, then adds the change to its effect entries.
void Construct(CSpell& spell, CBattle* battle, int spellId, int param, const Change& change);

// Loads the files of a member into their slots.
void LoadFiles(CSpell& spell, std::span<const SpellFile> images, std::span<const SpellFile> sounds);

// ---- 1591-1597: the ball and the stat icon.
namespace debuffball {

// A sound started on its frame; when percent is not 0 the sound-effect factor is set to it before the cue, on every
// frame (the cue's frame or not).
struct Cue {
    int slot;
    int frame;
    int percent;
};

// The images are one set of stems in two colour codes (the "_OR" and "_RE" slots of 1591) and a stat icon; the
// sounds 0, 1 and 10 are the same for every member.
struct Style {
    const char* colourA;
    const char* colourB;
    const char* icon;   // image 31, a white icon
    const char* sound2; // the impact sound
    const char* sound3; // null: none
    std::span<const Cue> cues;
    int percentAfter; // the factor set after the cues on every frame; 0 leaves it alone
    // The glow over the target that opens the impact block: none at all, or additive at glowBase - glowStep x f.
    bool impactGlow;
    int glowBase, glowStep;
    // The stat icon: additive at iconBase - iconStep x f, sinking `iconDrop` pixels over 20 frames.
    int iconBase, iconStep, iconDrop;
    // Dark layers (alpha blending in black) under the impact glow and the sparks, and the sparks drawn first.
    bool dark;
};

int Animate(CSpell& spell, int frame, const Style& style);

// Sounds 0 and 10 on the first frame and sound 1 on frame 20; sound 2 on the impact, or on frame 20 after sound 1.
inline constexpr Cue kCuesOnImpact[] = {{.slot = 0, .frame = 1, .percent = 0},
                                        {.slot = 10, .frame = 1, .percent = 0},
                                        {.slot = 1, .frame = 20, .percent = 0},
                                        {.slot = 2, .frame = 16, .percent = 0}};
inline constexpr Cue kCuesLate[] = {{.slot = 0, .frame = 1, .percent = 0},
                                    {.slot = 10, .frame = 1, .percent = 0},
                                    {.slot = 1, .frame = 20, .percent = 0},
                                    {.slot = 2, .frame = 20, .percent = 0}};

// A member with the numbers of the first one, playing its cues at the factor in force.
constexpr Style Member(const char* colourA, const char* colourB, const char* icon, const char* sound2,
                       const char* sound3, std::span<const Cue> cues) {
    return {.colourA = colourA,
            .colourB = colourB,
            .icon = icon,
            .sound2 = sound2,
            .sound3 = sound3,
            .cues = cues,
            .percentAfter = 0,
            .impactGlow = true,
            .glowBase = 920,
            .glowStep = 20,
            .iconBase = 684,
            .iconStep = 24,
            .iconDrop = 100,
            .dark = false};
}

} // namespace debuffball

// ---- 1601-1607: spinning circles and a rain of streaks.
namespace circlerain {

struct Style {
    const char* circle;      // image 0, the first circle
    const char* streak;      // image 22, the streaks
    const char* glow;        // image 90, the halo of every glow
    const char* impact;      // sound 3, on frame 12
    const char* impactAfter; // sound 4, right after it; null: none
};

int Animate(CSpell& spell, int frame, const Style& style);

} // namespace circlerain

// ---- 1611-1619 and 1621-1629: rising crescents, streaks and glows.
namespace crescentrise {

// The images by slot: 0, 1, 2, 3, 4 and, for 1621-1629, 5; then 10 and 11 (image 12 is the same white spark for
// every member).
struct Style {
    const char* image[6];
    const char* glowHalo;
    const char* glowCore;
};

// 1611-1619: crescents stacked over the target, streaks from below it, rising orbs.
int AnimateOverTarget(CSpell& spell, int frame, const Style& style);
// 1621-1629: small and large crescents up the screen's middle, streaks across the screen, sparks with flares.
int AnimateUpTheMiddle(CSpell& spell, int frame, const Style& style);

} // namespace crescentrise

// A member that changes nothing at cast or impact: its construction and one of the timelines above.
template <typename StyleT, int (*AnimateFn)(CSpell&, int, const StyleT&)> class Skill : public CSpell {
public:
    Skill(int spellId, int param, CBattle* battle, const StyleT& style, const Change& change) : style_(style) {
        Construct(*this, battle, spellId, param, change);
    }
    int Animate(int frame) override { return AnimateFn(*this, frame, style_); }
    void OnCast() override {}
    void OnImpact() override {}

private:
    const StyleT& style_;
};

using DebuffBallSkill = Skill<debuffball::Style, &debuffball::Animate>;
using CircleRainSkill = Skill<circlerain::Style, &circlerain::Animate>;
using OverTargetSkill = Skill<crescentrise::Style, &crescentrise::AnimateOverTarget>;
using UpTheMiddleSkill = Skill<crescentrise::Style, &crescentrise::AnimateUpTheMiddle>;

} // namespace statskills
