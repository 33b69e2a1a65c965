/*
 * Draws the backdrop pieces shared by facility screens and launches their sparks, keeping nothing
 * between calls. The two drawing functions change the global blend mode and brightness and return
 * to the plain state, so a caller that had its own settings must set them again. The two spawners
 * roll random start values and hand them to CGameSystem, which takes over the particles from
 * there.
 */
#include "town/ScreenEffects.h"

#include "town/FacilityPieces.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

namespace town_effects {

void DrawBandAndHalfTone(CGameSystem& s, int r, int g, int b, int toneTrans) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, 170);
    plat::SetDrawBright(r, g, b);
    s.DrawImageStretched(0, 630, 1920, 830, s.systemImages[IMG_GRADATION_UP], 1, 0);
    // The second pass at zero brightness lays black over the coloured one, which darkens the band
    // instead of replacing its colour.
    plat::SetDrawBright(0, 0, 0);
    s.DrawImageStretched(0, 630, 1920, 830, s.systemImages[IMG_GRADATION_UP], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, 200);
    plat::SetDrawBright(r, g, b);
    s.DrawRotatedImage(1440, 540, 1.0, 0.0, s.systemImages[IMG_HALF_TONE_W2], toneTrans, 0, 0);
    uidraw::ResetDrawState();
}

void DrawNamePlate(CGameSystem& s, uint32_t hubColour, int boxLeft, int captionX, std::u16string_view caption,
                   int plate, int alpha, int t) {
    using town_pieces::kPlateAngle;
    // The bars and the caption are drawn before a blend mode is set here, so they rely on the
    // caller arriving with the plain draw state.
    plat::DrawBox(1912, 0, 1916, 792, hubColour, true);
    plat::DrawBox(boxLeft, 798, 1940, 826, hubColour, true);
    plat::DrawString(captionX, 799, caption, uidraw::kWhite, s.fonts[FONT_AA_26]);
    plat::SetDrawBlendMode(plat::kBlendAlpha, alpha);
    plat::SetDrawBright(255, 255, 255);
    // Over 90 frames the plate moves from x 1902 to 1662 and turns from kPlateAngle to 0, so it
    // comes to rest upright.
    s.DrawRotatedImage(1902 - CGameSystem::Tween(240, 90, TWEEN_EASE_OUT, 3.0, t), 652, 0.75,
                       kPlateAngle - CGameSystem::TweenReal(kPlateAngle, 90, TWEEN_EASE_OUT, 3.0, t), plate, 1, 0, 1);
    uidraw::ResetDrawState();
}

void SpawnDriftingSpark(CGameSystem& s, int r, int g, int b) {
    // One after another so the random sequence does not depend on the compiler.
    const int y = plat::Rand(1080) * 100;
    const int speed = plat::Rand(2500) + 500;
    const int speedDivisor = plat::Rand(8) + 102;
    const int direction = CGameSystem::RandomSigned(600);
    const int turn = CGameSystem::RandomSigned(100);
    const int scale = plat::Rand(800) + 100;
    const int scaleDivisor = plat::Rand(3) + 102;
    s.SpawnSceneParticle(0, y, r, g, b, r, g, b, speed, speedDivisor, direction, turn, scale, scaleDivisor, 12000, -100,
                         1);
}

void SpawnRisingBurst(CGameSystem& s, int count, int r, int g, int b) {
    // A count of zero or less spawns nothing.
    for (int i = 0; i < count; ++i) {
        // One after another so the random sequence does not depend on the compiler.
        const int x = plat::Rand(1920) * 100;
        const int speed = plat::Rand(40000) + 4000;
        const int speedDivisor = plat::Rand(50) + 100;
        const int turn = CGameSystem::RandomSigned(10);
        const int scale = plat::Rand(12800) + 400;
        const int scaleDivisor = plat::Rand(10) + 110;
        // Positions are in hundredths of a pixel, so y 120960 lies below the bottom edge at 108000
        // and the sparks enter from outside the picture.
        s.SpawnOverlayParticle(x, 120960, r, g, b, r, g, b, speed, speedDivisor, -9000, turn, scale, scaleDivisor, 600,
                               -10, 1);
    }
}

} // namespace town_effects
