// The reserve timeline of 782 and 784: flattened glows, a long flare and magic circles at the anchor's base point, a
// rock pillar (782, at the target) or a spear (784, at the actor) descending in a cloud of glows, a flash, shake and a
// hit stop.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace reserve39 {

// Draw both spawns into this range and updates it, so the two calls must keep the same bounds.
constexpr int kGlows = 8000, kGlowsEnd = 10000;
// In radians; its sign sets the orientation of picture 90, positive for the spear and negative for
// the pillar.
constexpr double kQuarterTurn = 1.5707961;

int EaseOut(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// Only slot 90 and the sound depend on the variant, which lets Draw use one slot number for either
// body.
void Load(CSpell& s, bool spear) {
    const SpellFile images[] = {
        {1, "Content/img1/Spell/Blur01_OL.png"},
        {10, "Content/img1/Spell/Blur01_OL.png"},
        {11, "Content/img1/Spell/Spark01_YE.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"},
        {32, "Content/img1/Spell/MagicCircle03_OL.png"},
        {90, spear ? "Content/img1/Spell/SpearL01_OL.png" : "Content/img1/Spell/RockPiller01_BR.png"},
    };
    LoadFiles(s, spear ? "Content/se1/Spell/00784.ogg" : "Content/se1/Spell/00782.ogg", images);
}

// The frame is widened to 64 bits so the alpha products cannot overflow; the clamped copy serves
// the calls that take an int.
void Draw(CSpell& s, int64_t f, bool spear) {
    CGameSystem& sys = *s.system;
    const int frame = SaturateInt(f);
    const int actor = s.battle ? s.battle->actorSlot : -1;
    const int tx = spear ? s.UnitX(actor) : s.TargetX();
    const int ty = spear ? s.UnitY(actor) : s.TargetY();
    if (f == 1) Load(s, spear);
    if (f >= 8) {
        // Climbs from 0 at frame 8 to 225 at frame 17, jumps to 600 at 18 and reaches 0 at 48. It
        // first drops under 255 at frame 36, so the fade starts late.
        SpellBlend(plat::kBlendAdd, f <= 17 ? 25 * (f - 8) : 600 - 20 * (f - 18));
        // Slot 0 is never loaded: the turning layer draws nothing.
        const double turn = 0.8 + 0.01 * static_cast<double>(f);
        sys.DrawRotatedImageXY(tx, ty, turn, turn / 3, Degrees(EaseOut(800, 48, 4.0, frame - 8)), s.Image(0), 1);
        sys.DrawRotatedImageXY(tx, ty, 1.0, 1.0 / 3, 0, s.Image(1), 1);
        sys.DrawRotatedImageXY(tx, ty, 2.0, 2.0 / 3, 0, s.Image(1), 1);
        // The widest glow runs on a lower curve and reaches 0 at frame 43, five frames before the
        // smaller ones.
        SpellBlend(plat::kBlendAdd, f <= 17 ? 24 * (f - 8) : 300 - 12 * (f - 18));
        sys.DrawRotatedImageXY(tx, ty, 8.0, 8.0 / 3, 0, s.Image(1), 1);
    }
    if (f >= 16) {
        const double g = static_cast<double>(f - 16);
        const double turn = Degrees(12 * f);
        SpellBlend(plat::kBlendAdd, 600 - 20 * (f - 16));
        sys.DrawRotatedImage(tx, ty, 4 + 0.1 * g, 0, s.Image(7), 1, 0, 1); // slot 7 is never loaded
        sys.DrawTransformedImage(tx, ty - 30 - EaseOut(240, 30, 3.0, frame - 16), 0.75, 0.25, turn, s.Image(32));
        SpellBlend(plat::kBlendAdd, 400 - 20 * (f - 16));
        // The upper circle starts larger and grows faster (1.6 and 0.018 a frame against 1.2 and
        // 0.012), so the pair keeps spreading apart.
        const double near = 1.2 + g * 0.012, far = 1.6 + g * 0.018;
        sys.DrawTransformedImage(tx, ty - 80, near, near / 3, turn, s.Image(32));
        sys.DrawTransformedImage(tx, ty - 100, far, far / 3, turn, s.Image(32));
    }
    const int cx = spear ? tx : s.TargetCenterX();
    const int cy = spear ? ty : s.TargetCenterY();
    // Heights are measured up from the anchor: the spear begins 560 pixels above the actor's base
    // point, the pillar 300 above the target's centre, and the eased term brings each down.
    const int bodyY = spear ? cy - 560 + EaseOut(280, 40, 2.0, frame) : cy - 300 + EaseOut(320, 40, 2.0, frame);
    const double bodyScale = (spear ? 0.7 : 0.33) + 0.001 * static_cast<double>(f);
    const double bodyAngle = spear ? kQuarterTurn : -kQuarterTurn;
    // Additive light only brightens what lies behind it, so the rock gets this alpha pass beneath
    // to look solid. It starts at 288 and reaches 0 at frame 55, together with the additive pass.
    if (!spear && f >= 31) {
        SpellBlend(plat::kBlendAlpha, 300 - 12 * (f - 30));
        sys.DrawRotatedImage(cx, bodyY, bodyScale, bodyAngle, s.Image(90), 1, 0, 1);
    }
    SpellBlend(plat::kBlendAdd, f < 30 ? 10 * f : 250 - 10 * (f - 30));
    sys.DrawRotatedImage(cx, bodyY, bodyScale, bodyAngle, s.Image(90), 1, 0, 1);
    // The source is in hundredths of a pixel and eases over the same 40 frames as the body. The
    // spear's 56000 and 28000 match its 560 and 280 pixels; the pillar's 48000 lies 180 pixels
    // above its 300.
    if (f >= 1 && f <= 49)
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnSinkingGlow(s, kGlows, kGlowsEnd, int64_t{cx} * 100,
                                        int64_t{cy} * 100 - (spear ? 56000 : 48000) +
                                            EaseOut(spear ? 28000 : 32000, 40, 2.0, frame),
                                        spear ? 9000 : 12000, 10);
    // Runs on every frame, after the spawns, so glows left over from frame 49 go on moving.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    if (f >= 16 && f <= 25) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(50 - 5 * (f - 16)));
    // Falls from 16 at frame 16 to 2 at frame 23; other frames write 0, which ends the shake.
    sys.shakeRequest = f >= 16 && f <= 23 ? SaturateInt(2 * (24 - f)) : 0;
    s.HitStop(frame, 16, 18, 35);
}

} // namespace reserve39

int AnimateReserve(CSpell& spell, int frame, bool spear) {
    spell.endFrame = 58;
    spell.hitFrame = 20;
    spell.DrawScreenDim(frame, 58, 210);
    if (spell.system) reserve39::Draw(spell, frame, spear);
    return spell.FrameResult(frame);
}

} // namespace character39
