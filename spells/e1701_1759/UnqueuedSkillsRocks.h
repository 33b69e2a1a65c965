// The rock storm of enemy skills 1730 and 1731: from frame 8 to 48 rocks fly across the whole screen from beyond its
// left edge, each under a glow of its colour set and shedding sparks of it; the screen shakes, flashes white and
// pauses around the hit. The two differ in their colour sets and their (never played) sound.
#pragma once

#include "spells/SpellFiles.h"
#include "spells/e1701_1759/QueuedSkills.h"

#include <span>

namespace unqueuedrocks {

struct RockStyle {
    std::span<const SpellFile> images; // colour sets (halo at c, cores at c + 1 and c + 2) and rocks 70-72
    std::span<const SpellFile> sounds;
    int firstSet, lastSetChoice; // a rock's colour set: firstSet + 10 x random 0..lastSetChoice
};

int AnimateRocks(CSpell& spell, int frame, const RockStyle& style);

// The rock records (500-999, 20 ints) and the field holding a rock's colour set.
constexpr int kRockFirst = 500, kRockEnd = 1000, kColourSet = 15;

class RockSkill : public queuedskills::QueuedSkill {
public:
    RockSkill(int spellId, int param, CBattle* battle, const RockStyle& style)
        : QueuedSkill(spellId, param, battle), style_(style) {}
    int Animate(int frame) override { return AnimateRocks(*this, frame, style_); }

private:
    const RockStyle& style_;
};

} // namespace unqueuedrocks
