// A whirlwind: a flattened, turning magic circle at the target's height over a great earth rising from below the
// screen, streams of glows rising from the bottom and beside the target, rising trails, and spiral emitters winding
// up around the screen's centre line. Fills the gauge by 24; weakened units take more.
#include "spells/c12_14/Spells13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00262 {

// The first number is the image slot, and gaps are allowed. Run draws slots 20 and 30 by number,
// so renumbering an entry means changing its users too.
constexpr SpellFile kImages[] = {
    {0, "Blur01_PI"},      {1, "Spark01_BL"},  {2, "Spark02_WH"},        {3, "CLine02_CY"},
    {4, "CLine02_YE"},     {6, "Slash01_CY"},  {10, "SRing01_PH"},       {11, "Blur01_BL"},
    {12, "Blur01_PH"},     {13, "CLine01_PH"}, {14, "Fog01_BL"},         {15, "Blur01_PH"},
    {16, "SRing02Big_PH"}, {20, "Earth01_BL"}, {30, "MagicCircle02_PI"}, {35, "CLine01_PI"}};

// Draws one frame from its number alone. It keeps only references, so whatever lasts between
// frames lives in the spell or the system.
class Whirlwind {
public:
    // The system pointer is dereferenced here, so it must not be null when the object is built.
    explicit Whirlwind(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 80, 220);
        // Images and sounds load once, on frame 1; every later frame relies on their slots being
        // filled.
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            s_.LoadSoundAt(0, "Content/se1/Spell/zp_qui_002.mp3");
            s_.LoadSoundAt(1, "Content/se1/Spell/zp_ask_001.mp3");
            s_.LoadSoundAt(2, "Content/se1/Spell/wind010.ogg");
            s_.PlaySound(2);
        }
        if (f == 20) {
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        const int ty = s_.TargetY();
        // The strength falls by 10 a frame: 500 when the circle appears on frame 20, below 255
        // from frame 45, and 0 on frame 70.
        SpellBlend(plat::kBlendAdd, 700 - 10 * int64_t{f});
        if (f >= 20) {
            const double scale = 4 + (f - 20) * 0.03;
            // A third of the width as height gives the flattened look. At 8 degrees a frame, a
            // full turn takes 45 frames.
            sys_.DrawTransformedImage(960, ty - 24, scale, scale / 3, Degrees(-8.0 * f), s_.Image(30));
        }
        SpellBlend(plat::kBlendAdd, 650 - 10 * int64_t{f});
        if (f >= 20) sys_.DrawRotatedImage(960, 1296, 2.5 + (f - 20) * 0.01, 0, s_.Image(20), 1, 0, 1);
        // Ends the additive blending of the two big images before the particle helpers run.
        SpellBlend(plat::kBlendNone, 255);
        // The count grows by one every three frames, from 3 on frame 20 to 13 on frame 50.
        // Positions are in hundredths of a pixel, so 96000 is x 960.
        if (f >= 20 && f <= 50)
            for (int i = 0; i < (f - 20) / 3 + 3; ++i)
                character13::SpawnSpiral(s_, f, 96000, int64_t{ty} * 100);
        // Stepped outside the spawn window so that spirals already started carry on after frame
        // 50.
        character13::StepSpirals(s_);
        // The spread widens with time, from 32 on frame 1 to 1120 on frame 35. Unlike the spirals,
        // these take x in whole pixels.
        if (f >= 1 && f <= 35)
            for (int i = 0; i < 8; ++i)
                character13::SpawnRisingTrail(s_, 960 + SpellRandSigned(32 * int64_t{f}), f);
        if (f >= 18 && f <= 29) character13::FloorFountain(s_);
        if (f >= 20 && f <= 49) {
            character13::CentreColumn(s_, f, ty);
            character13::SideColumns(s_, f, ty);
        }
        character13::UpdateRisingTrails(s_);
        s_.UpdateGlowParticles(4000, 10000, 30, 30);
        // The shake opens at 63 and fades by one a frame to 1 on frame 79.
        if (f >= 17 && f <= 79) sys_.shakeRequest = 80 - f;
        s_.HitStop(f, 26, 30, 50);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00262 final : public CSpell {
public:
    CSpell_00262(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return RunAnimation<Whirlwind>(*this, frame, 18, 80); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00262

std::unique_ptr<CSpell> MakeSpell_00262(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00262::CSpell_00262>(spellId, param, battle);
}
