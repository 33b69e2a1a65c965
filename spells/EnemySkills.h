// What the enemy skills share: their construction (no cut-in; a skill may add a chance to lower ATK), and the layer
// tables and the base class of the falling-ball members 1501 to 1518, whose layers later skills reuse.
#pragma once

#include "spells/CSpell.h"
#include "spells/effects/falling/FallingBall.h"

namespace enemyskills {

// Links the spell to the battle with no cut-in and its table row; a member that lowers ATK adds a 50 % chance of
// ATK -12 to the row's effects.
void ConstructEnemySkill(CSpell& spell, CBattle* battle, int spellId, int param, bool lowersAtk);

// A member that changes nothing at cast or impact and plays the falling-ball timeline in its style.
class FallingBallSkill : public CSpell {
public:
    FallingBallSkill(int spellId, int param, CBattle* battle, const fallingball::Style& style, bool lowersAtk)
        : style_(style) {
        ConstructEnemySkill(*this, battle, spellId, param, lowersAtk);
    }
    int Animate(int frame) override { return fallingball::Animate(*this, frame, style_); }
    void OnCast() override {}
    void OnImpact() override {}

private:
    const fallingball::Style& style_;
};

// The glow layers of the members, by the first member that draws them.
namespace layers {
using fallingball::Fixed;
using fallingball::Layer;
using fallingball::OfAlpha;
using fallingball::OwnImage;
inline constexpr Layer kSparks1502[] = {Fixed(255, 13, 2000, false), Fixed(255, 12, 1000, false),
                                        Fixed(255, 11, 1000, true)};
inline constexpr Layer kSparks1503[] = {Fixed(40, 3, 1500, false), Fixed(100, 13, 2000, false),
                                        Fixed(200, 12, 1000, false), Fixed(255, 11, 1000, true)};
inline constexpr Layer kSparks1504[] = {Fixed(100, 13, 2000, false), Fixed(170, 12, 1000, false),
                                        Fixed(255, 11, 1000, true)};
inline constexpr Layer kSparks1506[] = {Fixed(10, 3, 2000, false), Fixed(50, 13, 2000, false),
                                        Fixed(170, 12, 1000, false), Fixed(255, 11, 1000, true)};
inline constexpr Layer kOrbs1502[] = {Fixed(100, 3, 1000, true), Fixed(255, 10, 1000, true)};
inline constexpr Layer kOrbs1506[] = {Fixed(12, 13, 800, true), Fixed(20, 3, 1000, true), Fixed(255, 10, 1000, true)};
inline constexpr Layer kOrbs1508[] = {Fixed(33, 13, 660, true), Fixed(66, 3, 800, true), Fixed(255, 10, 1000, true)};
inline constexpr Layer kOrbs1516[] = {Fixed(50, 13, 800, true), Fixed(100, 3, 1000, true), Fixed(255, 10, 1000, true),
                                      Fixed(255, 10, 1000, true)};
inline constexpr Layer kShards1502[] = {OfAlpha(1, 13, 1000), OfAlpha(1, 12, 1000), OwnImage(2, 2000)};
inline constexpr Layer kShards1503[] = {OfAlpha(8, 13, 1000), OfAlpha(4, 3, 1000), OwnImage(2, 2000)};
inline constexpr Layer kShards1504[] = {OfAlpha(2, 13, 1000), OfAlpha(1, 12, 1000), OwnImage(2, 2000)};
inline constexpr Layer kShards1506[] = {OfAlpha(8, 13, 1000), OfAlpha(4, 3, 1000), OfAlpha(2, 12, 1000),
                                        OwnImage(2, 2000)};
inline constexpr Layer kShards1508[] = {OfAlpha(8, 13, 1000), OfAlpha(4, 3, 1000), OfAlpha(1, 12, 1000),
                                        OwnImage(2, 2000)};

// The passes over the orbs: {shadow grey or -1, shadow drawn twice, glow under the grey, glow layers, moves}.
using fallingball::OrbPass;
inline constexpr OrbPass kOrbPasses1502[] = {
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1502, .advances = true}};
inline constexpr OrbPass kOrbPasses1506[] = {
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1506, .advances = true}};
inline constexpr OrbPass kOrbPasses1508[] = {
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1508, .advances = true}};
// A dark shadow that moves the orb, then the glow.
inline constexpr OrbPass kOrbPasses1511[] = {
    {.shadowGrey = 50, .shadowTwice = false, .layersUnderShadow = false, .layers = {}, .advances = true},
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1502, .advances = true}};
// A grey shadow drawn twice where the orb stands, then the glow.
inline constexpr OrbPass kOrbPasses1512[] = {
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = false, .layers = {}, .advances = false},
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1502, .advances = true}};
// A shadow drawn twice that moves the orb, then the glow: the orb moves twice a frame.
inline constexpr OrbPass kOrbPasses1513[] = {
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = false, .layers = {}, .advances = true},
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1502, .advances = true}};
inline constexpr OrbPass kOrbPasses1517[] = {
    {.shadowGrey = 0, .shadowTwice = true, .layersUnderShadow = false, .layers = {}, .advances = true},
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1502, .advances = true}};
inline constexpr OrbPass kOrbPasses1516[] = {
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = false, .layers = {}, .advances = true},
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = true, .layers = kOrbs1516, .advances = true}};
inline constexpr OrbPass kOrbPasses1518[] = {
    {.shadowGrey = 100, .shadowTwice = true, .layersUnderShadow = false, .layers = {}, .advances = true},
    {.shadowGrey = -1, .shadowTwice = false, .layersUnderShadow = false, .layers = kOrbs1508, .advances = true}};
} // namespace layers

} // namespace enemyskills
