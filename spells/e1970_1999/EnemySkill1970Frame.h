// The frame every enemy skill of ids 1970 to 1999 shares: end and hit frames, the black dim, the files loaded on
// frame 1, the screen shake and the fixed hit stops, around the skill's own drawing (DrawSkill, empty by default).
#pragma once

#include "spells/CSpell.h"

#include <span>

class CBattle;

namespace enemyskill1970 {

struct EffectEntry {
    int buffId, amount, chance;
};
struct HitStopWindow {
    int from, to, ms;
};

// What one class fixes of the common frame.
struct Timing {
    int id;
    int endFrame;
    int hitFrame;
    int dimAlpha;
    bool ownDim;                       // fills the dim itself instead of DrawScreenDim (same parameter)
    bool soundFirst;                   // the sound loads before the images
    bool writesShake;                  // false: the shake request is left as it is
    const char* sound;                 // full path
    std::span<const SpellFile> images; // file names under Content/img1/Spell/
    std::span<const EffectEntry> effects;
    std::span<const HitStopWindow> hitStops;
};

// The timing of class `id`, null for an id without a class of this range.
const Timing* FindTiming(int id);
// The shake request of class `id` on frame f (0 outside its windows).
int ShakeValue(int id, int f);

class EnemySkill1970 : public CSpell {
public:
    // `classId` picks the timing and the effect entries; spellId is the action's id, as the battle passes it.
    EnemySkill1970(int classId, int spellId, int param, CBattle* battle);

    int Animate(int frame) final;
    void OnCast() final {}
    void OnImpact() final {}

protected:
    // Step (d): the skill's own drawing, between the loading of files and the shake.
    virtual void DrawSkill(int /*frame*/) {}

    const Timing& timing() const { return *timing_; }

private:
    void LoadFiles();

    const Timing* timing_;
};

} // namespace enemyskill1970
