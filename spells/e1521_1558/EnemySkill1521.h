// What the enemy skills 1521 to 1558 share: their construction (no cut-in; 1555 and 1556 may lower ATK), the base of
// the sweep and thrown-orb classes, and the glow layers of the thrown-orb members.
#pragma once

#include "spells/CSpell.h"
#include "spells/EnemySkills.h"
#include "spells/e1521_1558/Sweep.h"
#include "spells/e1521_1558/ThrownOrb.h"

namespace enemyskills1521 {

// A member that changes nothing at cast or impact and plays the sweep in its style.
class SweepSkill : public CSpell {
public:
    SweepSkill(int spellId, int param, CBattle* battle, const sweep::Style& style) : style_(style) {
        enemyskills::ConstructEnemySkill(*this, battle, spellId, param, false);
    }
    int Animate(int frame) override { return sweep::Animate(*this, frame, style_); }
    void OnCast() override {}
    void OnImpact() override {}

private:
    const sweep::Style& style_;
};

// A member that changes nothing at cast or impact and plays the thrown orb in its style.
class ThrownOrbSkill : public CSpell {
public:
    ThrownOrbSkill(int spellId, int param, CBattle* battle, const thrownorb::Style& style, bool lowersAtk)
        : style_(style) {
        enemyskills::ConstructEnemySkill(*this, battle, spellId, param, lowersAtk);
    }
    int Animate(int frame) override { return thrownorb::Animate(*this, frame, style_); }
    void OnCast() override {}
    void OnImpact() override {}

private:
    const thrownorb::Style& style_;
};

// The layers and blob passes of the members beyond those the falling-ball members already have.
namespace layers {
using fallingball::Fixed;
using fallingball::Layer;
using fallingball::OfAlpha;
using fallingball::OrbPass;
using fallingball::OwnImage;
inline constexpr Layer kBlobs1543[] = {Fixed(50, 13, 800, true), Fixed(100, 3, 1000, true), Fixed(255, 10, 1000, true)};
inline constexpr Layer kBlobs1556[] = {Fixed(50, 13, 800, true), Fixed(100, 3, 1000, true), Fixed(255, 10, 1000, true),
                                       Fixed(255, 10, 1000, true)};
inline constexpr Layer kBigSparks1546[] = {OfAlpha(8, 13, 1000), OfAlpha(4, 3, 1000), OfAlpha(4, 12, 1000),
                                           OwnImage(2, 2000)};
inline constexpr OrbPass kBlobPasses1543[] = {
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kBlobs1543, .advances = true}};
// Two passes that each draw a grey shadow and advance the blob, the second with its glow: blobs move twice a frame.
inline constexpr OrbPass kBlobPasses1556[] = {
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = false, .layers = {}, .advances = true},
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = false, .layers = kBlobs1556, .advances = true}};
} // namespace layers

} // namespace enemyskills1521
