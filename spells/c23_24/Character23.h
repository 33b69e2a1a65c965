// Character 23's spells 461 to 470: the numbers their constructors add, the rules they run at the cast and the
// impact around the protection stack (buff 80), the exposure stack (buff 81) and spell 463's own stack (buff 364),
// and their animations. Every rule reads the battle through the spell and skips a slot that holds no unit.
#pragma once

class CSpell;

namespace character23 {

constexpr int kBuffProtection = 80;
constexpr int kBuffExposure = 81;
constexpr int kBuffMeteorStack = 364;

// ---- Constructors: the cut-in level is the class's; these add the effect entries (and 469's turn rule).
void OrbEntry(CSpell& spell);       // 461: exposure +16 (+8 with skill 3218)
void DoubleOrbEntry(CSpell& spell); // 462: exposure +20
void MeteorEntry(CSpell& spell);    // 463: exposure +8 (+4 with skill 3224)
// 465 (`always` false: the buff 61 entry only with skill 3227) and 466 (`always` true): SPD -12 at 80, buff 61 -16 at
// 40
void ShardEntries(CSpell& spell, bool always);
void BeamEntry(CSpell& spell, int buffId); // 467 / 468: +30 of buff 80 / 81
void BlessingEntries(CSpell& spell);       // 469: damage taken -20 and dealt +20 for a turn; skill 3202: turn 3 on

// ---- Cast rules
void ExposureIntoPower(CSpell& spell); // 461: skill 3216 turns half the target's exposure (all with 3217) into MAG %
void MeteorStackBonus(CSpell& spell);  // 463: +10 % MAG, +20 % ratio and exposure amount per point of buff 364

// ---- Impact rules
// Positive pending damage of every unit holding less exposure than `threshold` becomes 0.
void CancelUnmarked(CSpell& spell, int threshold);
void ExposeActor(CSpell& spell);           // 461: the actor gains 10 exposure
void SpendProtection(CSpell& spell);       // 462: cancels below 32 (20 with skill 3221); the actor loses 16 protection
void StackMeteor(CSpell& spell);           // 463: skill 3222 adds 1 of buff 364
void MarkedThorns(CSpell& spell);          // 464: cancels below 6; skills 3212..3215 lower buff 63 and add exposure
void MarkedFrost(CSpell& spell);           // 465: cancels below 8; skill 3225 adds exposure to the damaged
void SpendExposure(CSpell& spell);         // 466: spends 24 (16 with skill 3228); skill 3229 raises on slowed units
void Blessing(CSpell& spell);              // 469: heals the target by its turn count, halving it
void ProtectionIntoHealing(CSpell& spell); // 470: the target's protection becomes healing and stat raises

// ---- Animations (each sets the hit and end frames and returns the frame's AnimateResult)
int AnimateOrbs(CSpell& spell, int frame, bool twin);      // 461 / 462 (`twin`): orbs falling onto the target
int AnimateMeteors(CSpell& spell, int frame);              // 463
int AnimateThorns(CSpell& spell, int frame);               // 464
int AnimateFrost(CSpell& spell, int frame);                // 465
int AnimateDeepFrost(CSpell& spell, int frame);            // 466
int AnimateBeam(CSpell& spell, int frame, bool exposure);  // 467 / 468 (`exposure`)
int AnimateMandala(CSpell& spell, int frame, bool violet); // 469 / 470 (`violet`)

} // namespace character23
