// The light strike of enemy skills 1702, 1708 and 1727: a ring of light closes on the target while lines converge on
// it, light streaks drop onto it trailing afterimages and sparks, then a flash, two bursts of radial streaks,
// sparkles and a line-burst image grow over it while the screen flashes white and shakes. 1708 throws its streaks in
// diagonally from two emitters; 1727 adds splashes, blood spots, sounds and a hit stop.
#pragma once

#include "spells/SpellFiles.h"
#include "spells/e1701_1759/QueuedSkills.h"

#include <span>

namespace unqueuedstrike {

struct StrikeStyle {
    int endFrame, hitFrame;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    int streakSpacing;        // x offset between the streaks of one set, in 1/100 pixel
    int startDistance;        // from the target (or emitter) back along the streak's direction, 1/100 pixel
    int speed, length, width; // start values of a streak (length and width in thousandths)
    int lengthPercent, widthPercent;
    int speedPercentStep, widthPercentStep; // per-frame changes
    bool diagonal;                          // two emitters throw three streaks each from the upper left and upper right
    int flashBase, flashStep;               // the screen flash: base - step x frame
    bool bloody;                            // 1727: splashes, blood spots, sounds and a hit stop
};

int AnimateStrike(CSpell& spell, int frame, const StrikeStyle& style);

// Afterimages of a falling streak (5100-5399, image 21 at half their alpha, fading) and the sparks it sheds
// (5400-5699, images 22 to 24), drawn and moved; 1718 shares them.
void AfterimagesAndSparks(CSpell& spell);
// A spark shed by a streak (fields 1, 2 and its direction in hundredths of a degree in field 5), its heading the
// streak's within 10 degrees.
void SpawnSpark(CSpell& spell, const SpellInt* from);

class StrikeSkill : public queuedskills::QueuedSkill {
public:
    StrikeSkill(int spellId, int param, CBattle* battle, const StrikeStyle& style)
        : QueuedSkill(spellId, param, battle), style_(style) {}
    int Animate(int frame) override { return AnimateStrike(*this, frame, style_); }

private:
    const StrikeStyle& style_;
};

} // namespace unqueuedstrike
