// The layers every battle state paints: the background in its field or event look, the foreground, the ambient
// particles, the enemy plates and the turn-order strip. Everything that turns follows the play clock, so nothing jumps
// when the state changes.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

using namespace screendraw;

namespace {

// DrawEnemyPlate divides by a literal 10000.0 for the length of the gauge bar, so a change here
// must be made there too, or the bar and the "full" tint disagree.
constexpr int kGaugeFull = 10000;

// Ailment buffs show their resistance's icon; stat buffs an up or down arrow by their sign.
constexpr int kAilmentFirst = 10, kAilmentLast = 16;
// Seven ids, 40 to 46. DrawEnemyPlate subtracts the first to index statUpIcons and statDownIcons,
// so id 41 takes entry 1 and both arrays need an entry for each id in the range.
constexpr int kStatChangeFirst = 40, kStatChangeLast = 46;
// Added to the buff id to reach party->elemIcons: ailments 10 to 16 read entries 19 to 25.
constexpr int kAilmentIconOffset = 9;

// Battle.tsv and Party.tsv lines.
constexpr int kLineTurnCount = 100;
constexpr int kLineTurnOrder = 103;
constexpr int kLineSpecialEnemy = 290;
constexpr int kPartyLineHp = 10;
constexpr int kPartyLineLevel = 40;

// Play-clock angle in radians: phase / divisor degrees, the division on integers.
double PhaseAngle(const CGameSystem& s, int period, int divisor) {
    // The callers pass pairs whose quotient is 360 (720 and 2, 1440 and 4, 2160 and 6), which
    // makes a full period one full turn in whole degrees. Phases 8 to 11 with divisor 4 all give 2
    // degrees. KeyOfLook uses the same integer quotients, so a change to a period or divisor must
    // be made in both places.
    return s.AnimPhase(period) / divisor * kDegree;
}

using uidraw::DrawRightAligned;

// A bar of the plate: a parallelogram leaning left by its height, L pixels long.
void DrawBarQuad(CGameSystem& s, int x, int y, int length, int image) {
    // The slant is 18 pixels over a height of 18. With x = 100 and length = 200 the top edge runs
    // from 100 to 300 and the bottom edge from 82 to 282.
    const int right = AddSaturate(x, length);
    s.DrawQuadImage(x, y, right, y, right - 18, y + 18, x - 18, y + 18, image, 1, 1);
}
// The dark frame behind a bar.
void DrawBarBack(CGameSystem& s, int x, int y, int image) {
    // Sized for a full bar of 200 pixels with a rim of about two pixels. It takes no length, so it
    // stays full size while the bar over it shrinks.
    s.DrawQuadImage(x - 2, y - 2, x + 203, y - 2, x + 182, y + 20, x - 22, y + 20, image, 1, 1);
}

using uidraw::Scaled;

// The first layers of each look move with nothing, so they are kept in the backdrop with the pictures.
void DrawFieldBackgroundHead(CGameSystem& s, Rgb tint) {
    // The blend state is left set here; DrawBackground resets it before it copies the screen into
    // the backdrop.
    Set(plat::kBlendAdd, 50, tint);
    s.DrawImageStretched(0, 0, kW, kH / 2, s.systemImages[IMG_GRADATION_W_DOWN], 1, 0);
}

// The half-tone pair shakes with the screen: drawn over the kept backdrop every time the look is, so that a shake
// costs two narrow strips instead of composing the backdrop again.
void DrawFieldHalfTones(CGameSystem& s, Rgb tint) {
    const int* img = s.systemImages;
    Set(plat::kBlendAdd, 24, tint);
    // The two centres, 2000 and -80, lie 1040 pixels either side of the middle at 960, and the
    // second strip is the mirror of the first.
    s.DrawRotatedImage(2000, 540, 1.0, 0.0, img[IMG_HALF_TONE_W2], 1, 0, 1);
    s.DrawRotatedImage(-80, 540, 1.0, 0.0, img[IMG_HALF_TONE_W2], 1, 1, 1);
    ResetDrawState();
}

// May depend on nothing but the tint: DrawBackground reuses the kept result as long as picture,
// look and tint match, so another input would go stale in the backdrop.
void DrawEventBackgroundHead(CGameSystem& s, Rgb tint) {
    const int* img = s.systemImages;
    Set(plat::kBlendAlpha, 170, tint);
    s.DrawImageStretched(0, 0, 960, kH, img[IMG_GRADATION_W_RIGHT], 1, 0);
    s.DrawImageStretched(960, 0, kW, kH, img[IMG_GRADATION_W_LEFT], 1, 0);
}

// Field look: the tinted floor rings over the field image, a colour-dodged halo and a glow along the horizon.
void DrawFieldBackground(CGameSystem& s, Rgb tint) {
    const int* img = s.systemImages;
    const int* vers = s.versatileImages;
    const Rgb half = Divided(tint, 2);
    // The floor pictures in this look are scaled four times as wide as high (2.4 by 0.6, 2.9 by
    // 0.725, 24 by 6), which makes a circle read as lying flat. Opposite signs on the angles turn
    // neighbouring rings against each other.
    Set(plat::kBlendAlpha, 85, half);
    s.DrawTransformedImage(960, 750, 2.4, 0.6, -PhaseAngle(s, 720, 2), vers[11]);
    s.DrawTransformedImage(960, -154, 2.6, 0.65, PhaseAngle(s, 1440, 4), vers[11]);
    Set(plat::kBlendAlpha, 128, half);
    s.DrawTransformedImage(960, 734, 2.9, 0.725, PhaseAngle(s, 1440, 4), vers[11]);
    ResetDrawState();

    // The halo turns a step every four or six frames: in between, last frame's layer is dodged in again.
    const int sixth = s.AnimPhase(2160) / 6, quarter = s.AnimPhase(1440) / 4;
    // The braces are the key of the kept layer: the body runs only when one of these values has
    // changed. What the body draws from must therefore be listed here; a new angle with another
    // period, for instance, needs its own quotient in the key.
    if (s.BeginKeptScreenBlend(KEPT_BLEND_FIELD, {tint.r, tint.g, tint.b, sixth, quarter, s.shakeX, s.shakeY, vers[25],
                                                  img[IMG_RECT_ORNAMENT3], 0})) {
        Set(plat::kBlendAdd, 170, tint);
        s.DrawTransformedImage(960, 734, 5.8, 1.45, PhaseAngle(s, 2160, 6), vers[25]);
        s.DrawTransformedImage(960, -154, 5.0, 1.25, PhaseAngle(s, 2160, 6), vers[25]);
        Set(plat::kBlendAdd, 128, kWhiteRgb);
        s.DrawTransformedImage(960, 734, 4.0, 1.0, -PhaseAngle(s, 2160, 6), vers[25]);
        Set(plat::kBlendAdd, 64, kWhiteRgb);
        s.DrawRotatedImage(960, 320, 2.5, PhaseAngle(s, 1440, 4), img[IMG_RECT_ORNAMENT3], 1, 0, 1);
        Set(plat::kBlendAdd, 85, kWhiteRgb);
        s.DrawRotatedImage(960, 360, 3.33, -PhaseAngle(s, 2160, 6), img[IMG_RECT_ORNAMENT3], 1, 0, 1);
    }
    // Stands outside the if because the layer has to be blended onto the screen on the frames that
    // reuse it as well.
    s.EndKeptScreenBlend(KEPT_BLEND_FIELD);

    // The same shape is first multiplied by a quarter of the tint and then added in the full tint,
    // so the glow sits on a darkened patch instead of washing out the picture beneath.
    Set(plat::kBlendMul, 255, Divided(tint, 4));
    s.DrawTransformedImage(960, 702, 24, 6, 0.0, vers[0]);
    Set(plat::kBlendAdd, 255, tint);
    s.DrawTransformedImage(960, 702, 24, 6, 0.0, vers[0]);
    Set(plat::kBlendAdd, 64, Light(tint));
    s.DrawTransformedImage(960, 686, 32, 8, 0.0, vers[0]);
    ResetDrawState();
}

// The event look's circles take the battle's hue (a repeat on unchanged pictures changes nothing).
void TintEventCircles(CGameSystem& s, int hue) {
    // The filter changes the pictures themselves, not just this draw, so their image versions can
    // move. That is why the call has to come before the versions are read for a key.
    plat::FilterHsb(s.versatileImages[21], true, hue, 0, 0);
    plat::FilterHsb(s.versatileImages[23], true, hue, 0, 0);
}

// Event look: two great turning circles (in the battle's hue) over a glow at the top, darkened toward the edges.
void DrawEventBackground(CGameSystem& s, Rgb tint, int hue) {
    const int* img = s.systemImages;
    const int* vers = s.versatileImages;
    const Rgb half = Divided(tint, 2);
    Set(plat::kBlendAlpha, 170, tint);
    // DrawBackground has already done this when it keeps its layers, but not when it draws without
    // keeping, so the look does it for itself too.
    TintEventCircles(s, hue);
    Set(plat::kBlendAlpha, 150, tint);
    s.DrawRotatedImage(960, 80, 7.0, -PhaseAngle(s, 2880, 8), vers[21], 1, 0, 1);
    s.DrawRotatedImage(960, 80, 4.33, PhaseAngle(s, 2160, 6), vers[23], 1, 0, 1);
    Set(plat::kBlendAdd, 255, tint);
    s.DrawRotatedImage(960, 0, 20, 0.0, vers[0], 1, 0, 1);
    Set(plat::kBlendAlpha, 100, half);
    s.DrawRotatedImage(960, 80, 3.66, -PhaseAngle(s, 1800, 5), vers[23], 1, 0, 1);
    Set(plat::kBlendMul, 255, half);
    // Same picture, scale and angle as the draw before: the multiply deepens exactly the circle
    // just blended in, so the two lines must keep the same angle.
    s.DrawRotatedImage(960, 80, 3.66, -PhaseAngle(s, 1800, 5), vers[23], 1, 0, 1);
    Set(plat::kBlendAdd, 255, half);
    // The three sizes share one centre, so the middle collects all three additions and the outer
    // part only the largest, which gives a falloff toward the rim.
    for (double scale : {40.0, 20.0, 10.0})
        s.DrawRotatedImage(960, 0, scale, 0.0, vers[0], 1, 0, 1);
    Set(plat::kBlendAlpha, 255, half);
    s.DrawImageStretched(0, 0, kW, kH, img[IMG_GRADATION_W_UP], 1, 0);
    Set(plat::kBlendMul, 255, Divided(tint, 3));
    s.DrawImageStretched(0, 0, kW, kH, img[IMG_GRADATION_W_UP], 1, 0);
    Set(plat::kBlendAlpha, 128, tint);
    s.DrawImageStretched(0, 0, kW, kH, img[IMG_GRADATION_W_UP], 1, 0);
    Set(plat::kBlendAlpha, 200, kBlackRgb);
    s.DrawImageStretched(0, 0, 480, kH, img[IMG_GRADATION_W_RIGHT], 1, 0);
    s.DrawImageStretched(1440, 0, kW, kH, img[IMG_GRADATION_W_LEFT], 1, 0);
    ResetDrawState();
}

} // namespace

// Chooses the background look, and with it whether DrawBackgroundWithFloor may keep its result.
// Ids below 1000 take the field look, as do the two single ids.
bool CBattle::UsesFieldBackground(int id) {
    return id < 1000 || id == 1028 || id == 8011;
}

// Wider than UsesFieldBackground by ids 1025 to 1027: battle 1026 has the event background behind
// the field foreground, while 1028 has the field look in both.
bool CBattle::UsesFieldForeground(int id) {
    return id < 1000 || (id >= 1025 && id <= 1028) || id == 8011;
}

// The blurred picture lands in workScreen, the bottom layer of the backdrop. The backdrop's own
// comparison covers only picture, look and tint and would miss new contents there, so the flags
// are dropped by hand. The kept images stay allocated and are overwritten by the next draw.
void CBattle::BlurDungeonPicture() {
    if (dungeon) plat::FilterGauss(dungeon->dungeonImage, workScreen, 16, 2400);
    backdropReady = false;
    fieldReady = false;
    floorReady = false;
}

// Handles and flags go together: a flag left true would make DrawBackground copy from a deleted
// image. With the handles at zero a second call deletes nothing, and the next kept draw makes the
// screens again.
void CBattle::ReleaseBackdrop() {
    for (int* image : {&backdropImage, &fieldImage})
        if (*image) {
            plat::DeleteImage(*image);
            *image = 0;
        }
    backdropReady = false;
    fieldReady = false;
    floorReady = false;
}

namespace {

// What the turning layers of a look are drawn from: any change draws the look again.
using LookKey = std::array<int64_t, 10>;

// The leading 0 or 1 keeps a field key from ever equalling an event key. Tint and dungeon picture
// are not part of it: DrawBackground checks them through the backdrop, and DrawBackgroundWithFloor
// appends them itself.
LookKey KeyOfLook(const CGameSystem& s, bool fieldLook, int hue) {
    const int* vers = s.versatileImages;
    // A picture can change while its handle stays the same, as the event circles do when they are
    // tinted, so the key holds versions rather than handles.
    const auto version = [](int image) { return static_cast<int64_t>(plat::GetImageVersion(image)); };
    if (fieldLook)
        return {0, s.AnimPhase(720) / 2, s.AnimPhase(1440) / 4, s.AnimPhase(2160) / 6, s.shakeX, s.shakeY,
                0, version(vers[11]),    version(vers[25]),     version(vers[0])};
    return {1,   s.AnimPhase(2880) / 8, s.AnimPhase(2160) / 6, s.AnimPhase(1800) / 5, s.shakeX, s.shakeY,
            hue, version(vers[21]),     version(vers[23]),     version(vers[0])};
}

} // namespace

// Takes the cheapest of three ways: copy fieldImage when the whole look is unchanged, copy
// backdropImage and draw the moving layers over it when only those have changed, or else compose
// everything. What is newly composed is kept for the next frame if the target allows it.
void CBattle::DrawBackground() {
    if (!system) return;
    CGameSystem& s = *system;
    // Whatever it draws, fieldImage holds the look alone afterwards (or nothing kept).
    floorReady = false;
    ResetDrawState();
    const int picture = dungeon ? dungeon->battleImage : 0;
    const Rgb tint = Tint(*this);
    const bool fieldLook = UsesFieldBackground(battleId);
    // The hue in tintColor[3] is not compared, because the still layers use only red, green and
    // blue; it belongs to the key of the look.
    const bool sameBackdrop = backdropReady && backdropPicture == picture && backdropFieldLook == fieldLook &&
                              backdropTint[0] == tint.r && backdropTint[1] == tint.g && backdropTint[2] == tint.b;
    // Kept only from a rasterised back screen; without rasterising the draw log keeps every draw in its place.
    const bool keeps = !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
    // The circles take their hue first, so that the key sees the pictures as the look would draw them.
    if (!fieldLook && keeps) TintEventCircles(s, tintColor[3]);
    const LookKey key = KeyOfLook(s, fieldLook, tintColor[3]);
    // sameBackdrop is needed beside the key, since a new tint or picture leaves the key itself
    // unchanged.
    if (keeps && sameBackdrop && fieldReady && std::equal(key.begin(), key.end(), fieldKey)) {
        s.DrawImage(0, 0, fieldImage, 1, 0);
        ResetDrawState();
        return;
    }
    if (sameBackdrop) {
        // Five or six full-screen blends and a picture a frame come to one copy.
        s.DrawImage(0, 0, backdropImage, 1, 0);
    } else {
        // Drawing the picture plain, adding it to itself and multiplying by it raises the
        // contrast: a channel of 64 becomes 128 and then about 32, while 128 clamps at 255 and
        // comes back to 128. Dark parts sink and the upper half keeps its value.
        s.DrawImage(0, 0, workScreen, 1, 0);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        s.DrawImage(0, 0, workScreen, 1, 0);
        plat::SetDrawBlendMode(plat::kBlendMul, 255);
        s.DrawImage(0, 0, workScreen, 1, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (dungeon) s.DrawImage(0, 0, dungeon->battleImage, 1, 0);
        if (fieldLook)
            DrawFieldBackgroundHead(s, tint);
        else
            DrawEventBackgroundHead(s, tint);
        ResetDrawState();
        // Kept from the screen only (an opaque whole screen).
        if (keeps) {
            if (!backdropImage) backdropImage = plat::MakeScreen(kW, kH, false);
            // Copied before the half-tones and the turning layers are drawn, or they would be
            // frozen into the backdrop. If the screen can't be made or the copy fails, the flag
            // stays false and the next frame composes again.
            backdropReady = backdropImage > 0 && plat::GetDrawScreenGraph(0, 0, kW, kH, backdropImage) == 0;
            backdropPicture = picture;
            backdropTint[0] = tint.r;
            backdropTint[1] = tint.g;
            backdropTint[2] = tint.b;
            backdropFieldLook = fieldLook;
        }
    }

    // DrawBackgroundWithFloor reads this flag straight after the call, so it may be true only if
    // fieldImage equals what is now on the screen.
    fieldReady = false;
    if (fieldLook) {
        DrawFieldHalfTones(s, tint);
        DrawFieldBackground(s, tint);
    } else {
        DrawEventBackground(s, tint, tintColor[3]);
    }
    // Kept on the terms of the backdrop: from a rasterised screen, over a backdrop that is kept itself.
    if (backdropReady && keeps) {
        if (!fieldImage) fieldImage = plat::MakeScreen(kW, kH, false);
        fieldReady = fieldImage > 0 && plat::GetDrawScreenGraph(0, 0, kW, kH, fieldImage) == 0;
        // The key is stored even when the copy failed; fieldReady is false then, so it isn't used.
        std::copy(key.begin(), key.end(), fieldKey);
    }
}

// Paints the background with the enemies' floor rings and silhouettes, and keeps the three as one
// picture in the field look. That picture shares fieldImage with the look alone, so at most one of
// fieldReady and floorReady is true. A null alphas means 255 for each enemy.
void screendraw::DrawBackgroundWithFloor(CBattle& battle, const int* alphas) {
    if (!battle.system) return;
    CGameSystem& s = *battle.system;
    const bool keeps = CBattle::UsesFieldBackground(battle.battleId) && !plat::IsNoRaster() &&
                       plat::GetDrawTarget() == plat::kBackScreen;
    // The length comes from CBattle::floorKey, which must have room for the 10 values of the look,
    // the 7 below and 4 for each enemy slot. The writes through the iterator aren't
    // bounds-checked, so a value added here needs a larger member.
    std::array<int64_t, std::extent_v<decltype(CBattle::floorKey)>> key{};
    if (keeps) {
        const auto version = [](int image) { return static_cast<int64_t>(plat::GetImageVersion(image)); };
        const LookKey look = KeyOfLook(s, true, 0);
        auto at = std::copy(look.begin(), look.end(), key.begin());
        // A match skips DrawBackground and its backdrop check altogether, so picture, tint and
        // work screen have to be in this key.
        const int picture = battle.dungeon ? battle.dungeon->battleImage : 0;
        const Rgb tint = Tint(battle);
        for (int64_t v : {int64_t{picture}, version(picture), version(battle.workScreen), int64_t{tint.r},
                          int64_t{tint.g}, int64_t{tint.b}, version(s.systemImages[IMG_RECT_ORNAMENT3])})
            *at++ = v;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            const CUnit* unit = EnemyAt(battle, slot);
            // Capped and multiplied as a whole number: an alpha of 200 on a silhouetteAlpha of 0.5
            // gives 100. A fade too small to move the truncated result doesn't force a redraw.
            const int alpha = std::min(alphas ? alphas[slot - SLOT_ENEMY_FIRST] : 255, 255);
            *at++ = unit ? unit->sprite : -1;
            *at++ = unit ? version(unit->sprite) : 0;
            *at++ = unit ? TruncSaturate(alpha * unit->silhouetteAlpha) : 0;
            *at++ = unit ? unit->unitClass : 0;
        }
        if (battle.floorReady && std::equal(key.begin(), key.end(), battle.floorKey)) {
            s.DrawImage(0, 0, battle.fieldImage, 1, 0);
            ResetDrawState();
            return;
        }
    }
    battle.DrawBackground();
    // Only a look that is kept itself (the screen holds what fieldImage holds) is kept with its floor.
    const bool lookKept = battle.fieldReady;
    // All rings come before the first silhouette, so that no ring covers a neighbour's silhouette.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        battle.DrawFloorRing(slot, 1.0, 1, 0, 0);
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        battle.DrawEnemySilhouette(slot, 1.0, 1, alphas ? alphas[slot - SLOT_ENEMY_FIRST] : 255, 0, 0);
    if (keeps && lookKept) {
        // The copy overwrites the look alone, so its flag falls first, whether or not the copy
        // succeeds. When the floor key next differs, DrawBackground starts again from the
        // backdrop.
        battle.fieldReady = false;
        battle.floorReady = plat::GetDrawScreenGraph(0, 0, kW, kH, battle.fieldImage) == 0;
        std::copy(key.begin(), key.end(), battle.floorKey);
    }
}

void CBattle::DrawForeground() {
    if (!system) return;
    CGameSystem& s = *system;
    const int* img = s.systemImages;
    if (UsesFieldForeground(battleId)) {
        Set(plat::kBlendNone, 255, kBlackRgb);
        s.DrawRotatedImage(960, 750, 1.0, 0.0, img[IMG_HALF_TONE_W3], 1, 0, 1);
        s.DrawImageStretched(0, 810, kW, kH, img[IMG_GRADATION_W_UP], 1, 1);
        // The repeat is deliberate in effect: two passes of the same gradation make the lower edge
        // darker than one can.
        s.DrawImageStretched(0, 810, kW, kH, img[IMG_GRADATION_W_UP], 1, 1);
        // Half of this strip lies above the screen, so at rest only its lower 54 pixels show along
        // the top edge.
        s.DrawImageStretched(0, -54, kW, 54, img[IMG_GRADATION_W_DOWN], 1, 1);
    } else {
        const Rgb tint = Tint(*this);
        Set(plat::kBlendAlpha, 255, tint);
        s.DrawImageStretched(0, 360, kW, kH, img[IMG_GRADATION_W_UP], 1, 0);
        Set(plat::kBlendAlpha, 128, tint);
        s.DrawImageStretched(0, 540, kW, kH, img[IMG_GRADATION_W_UP], 1, 0);
    }
    ResetDrawState();
}

void CBattle::DrawAmbientParticles() {
    if (!system) return;
    CGameSystem& s = *system;
    const Rgb tint = Tint(*this);
    // The draws are taken one by one, in the order the particle's fields are listed, so that a seed replays.
    if (s.frameCounter % 5 == 0) {
        // Positions are in hundredths of a pixel, so 108000 is y = 1080, and directions in
        // hundredths of a degree, so -9000 is -90. The locals matter: C++ leaves the order in
        // which call arguments are evaluated open, so Rand calls written inside the call could
        // come in another order.
        const int x = plat::Rand(1920) * 100;
        const int speed = plat::Rand(1000) + 200;
        const int speedDivisor = plat::Rand(3) + 100;
        const int turn = CGameSystem::RandomSigned(33);
        const int size = plat::Rand(500) + 100;
        const int sizeDivisor = plat::Rand(2) + 102;
        s.SpawnSceneParticle(x, 108000, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, speedDivisor, -9000,
                             turn, size, sizeDivisor, 12000, -100, 1);
    }
    if (plat::Rand(40) == 0) {
        const int x = plat::Rand(1920) * 100;
        const int speed = plat::Rand(3000) + 600;
        const int turn = CGameSystem::RandomSigned(10);
        const int size = plat::Rand(1500) + 300;
        s.SpawnOverlayParticle(x, 108000, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, 101, -9000, turn, size,
                               101, 12000, -100, 1);
    }
    if (plat::Rand(1) == 0) {
        const Rgb dust = Divided(tint, 2);
        const int x = plat::Rand(1920) * 100;
        // Reaches far below y = 1080, where the other two kinds start, so part of the dust begins
        // under the visible area.
        const int y = plat::Rand(2700) * 100;
        const int speed = plat::Rand(240) + 60;
        const int direction = CGameSystem::RandomSigned(35999);
        const int turn = CGameSystem::RandomSigned(320);
        const int size = plat::Rand(240) + 60;
        s.SpawnSceneParticle(x, y, dust.r, dust.g, dust.b, dust.r, dust.g, dust.b, speed, 100, direction, turn, size,
                             100, 6000, -100, 1);
    }
    s.DrawSceneParticles(50, 50);
}

// Draws nothing for a slot without an enemy. The alpha fades only the bars, their numbers and the
// turn count; level, name, ornament and status icons are drawn at full strength whatever it is.
void CBattle::DrawEnemyPlate(int slot, int alpha) {
    const CUnit* enemy = EnemyAt(*this, slot);
    if (!enemy || !system) return;
    const CUnit& unit = *enemy;
    CGameSystem& s = *system;
    const int* img = s.systemImages;
    const Rgb tint = Tint(*this);
    // Turns the alpha into a factor for each layer's own strength: at alpha 128 a layer of 170 is
    // drawn at 85.
    const double f = alpha / 255.0;
    const int x = CGameSystem::SlotScreenX(slot);
    const int y = CGameSystem::SlotScreenY(slot);
    const int font14 = s.fonts[FONT_EDGE_14];
    const TextTable& partyText = PartyText(*this);

    // Level, the mark of the special enemies, the name and the ornament: unblended.
    ResetDrawState();
    TextBuffer<256> text;
    text.Append(Line(partyText, kPartyLineLevel)).Append(u" ").AppendInt(unit.level);
    plat::DrawString(x + 22, y - 50, text.View(), kWhite, s.fonts[FONT_EDGE_20]);
    if (unit.unitId >= 5001 && unit.unitId <= 5999) {
        // Measured while text still holds the level; the mark then starts 8 pixels after it, as
        // the level itself starts at x + 22.
        const int width = plat::GetStringWidth(text.View(), s.fonts[FONT_EDGE_20]);
        plat::DrawString(x + width + 30, y - 44, Line(texts, kLineSpecialEnemy), plat::GetColour(255, 200, 0), font14);
    }
    if (unit.name) plat::DrawString(x + 46, y - 30, TextOf(*unit.name), kWhite, s.fonts[FONT_EDGE_26]);
    Set(plat::kBlendNone, 255, tint);
    s.DrawRotatedImage(x, y, 0.25, 0.0, img[IMG_RECT_ORNAMENT5_G], 1, 0, 1);
    ResetDrawState();
    s.DrawRotatedImage(x, y, 0.25, 0.0, img[IMG_RECT_ORNAMENT2], 1, 0, 1);

    // HP bar, with a sweep every other second.
    const int bx = x + 49, by = y + 2;
    const int64_t maxHp = unit.stats[STAT_MAX_HP];
    // A maximum of zero gives an empty bar instead of a division by zero, and HP above the maximum
    // stops at a full one. 750 of 3000 gives 0.25 and a bar of 50 pixels.
    const double hpRatio = maxHp > 0 ? std::min(static_cast<double>(unit.hp) / static_cast<double>(maxHp), 1.0) : 0.0;
    const int hpLength = TruncSaturate(200 * hpRatio);
    Set(plat::kBlendAlpha, Scaled(170, f), kBlackRgb);
    DrawBarBack(s, bx, by, img[IMG_BAR_H18]);
    Set(plat::kBlendAlpha, Scaled(255, f), tint);
    DrawBarQuad(s, bx, by, hpLength, img[IMG_BAR_H18]);
    Set(plat::kBlendAdd, Scaled(128, f), tint);
    DrawBarQuad(s, bx, by, hpLength, img[IMG_BAR_H18]);
    if (s.playSeconds % 2 == 0) {
        const int p = s.frameInSecond;
        // The sweep grows as it fades: at frame 30 it covers half of the filled length at strength
        // 120, and by frame 59 it is almost the full length at strength 4.
        Set(plat::kBlendAdd, Scaled(240 - 4 * p, f), kWhiteRgb);
        DrawBarQuad(s, bx, by, TruncSaturate(200 * hpRatio * p / 60), img[IMG_BAR_H18]);
    }
    Set(plat::kBlendAlpha, Scaled(128, f), tint);
    const std::u16string_view hpLabel = Line(partyText, kPartyLineHp);
    plat::DrawString(bx - 4, by + 3, hpLabel, kWhite, font14);
    const int labelWidth = plat::GetStringWidth(hpLabel, font14);
    Set(plat::kBlendAlpha, Scaled(255, f), tint);
    text.Clear().AppendInt(unit.hp);
    plat::DrawString(bx - 4 + labelWidth + 2, by + 3, text.View(), kWhite, font14);

    // Turn gauge, tinted when full.
    const int gx = x + 27, gy = y + 24;
    const int gauge = gauges[slot];
    const bool full = gauge >= kGaugeFull;
    // Only the bar is capped: a gauge of 12500 fills 200 pixels, while the number below still
    // reads 12500.
    const int gaugeLength = TruncSaturate(200 * std::min(gauge / 10000.0, 1.0));
    if (full)
        Set(plat::kBlendAdd, Scaled(255, f), tint);
    else
        Set(plat::kBlendAlpha, Scaled(100, f), kWhiteRgb);
    DrawBarBack(s, gx, gy, img[IMG_BOX_WHITE]);
    Set(plat::kBlendAlpha, Scaled(255, f), kWhiteRgb);
    DrawBarQuad(s, gx, gy, gaugeLength, img[IMG_BAR_H18]);
    if (full)
        Set(plat::kBlendAdd, Scaled(255, f), tint);
    else
        Set(plat::kBlendAdd, Scaled(128, f), kWhiteRgb);
    DrawBarQuad(s, gx, gy, gaugeLength, img[IMG_BAR_H18]);
    if (full)
        Set(plat::kBlendAlpha, Scaled(255, f), tint);
    else
        Set(plat::kBlendAlpha, Scaled(170, f), kWhiteRgb);
    text.Clear().AppendInt(gauge);
    DrawRightAligned(x + 208, y + 28, text.View(), kWhite, font14);

    Set(plat::kBlendAlpha, Scaled(unit.turnCount > 0 ? 255 : 75, f), kWhiteRgb);
    text.Clear().Append(Line(texts, kLineTurnCount)).Append(u"   ").AppendInt(unit.turnCount);
    plat::DrawString(x + 15, y + 28, text.View(), kWhite, font14);
    ResetDrawState();

    // Status icons in one row: ailments, then raised or lowered stats.
    int ix = x + 16;
    const int iy = y - 64;
    for (int id = kAilmentFirst; id <= kAilmentLast; ++id) {
        if (unit.buffs[id].value < 1) continue;
        // Without a party the icon handle is 0, but the place in the row is still used up.
        const int icon = party ? party->elemIcons[id + kAilmentIconOffset] : 0;
        s.DrawRotatedImage(ix, iy, 0.75, 0.0, icon, 1, 0, 1);
        // The row moves on only for icons that are shown, so there are no gaps: with one ailment
        // and one stat change active they stand at x + 16 and x + 44.
        ix += 28;
    }
    for (int id = kStatChangeFirst; id <= kStatChangeLast; ++id) {
        const int64_t v = unit.buffs[id].value;
        if (v == 0) continue;
        const int icon = v >= 1 ? statUpIcons[id - kStatChangeFirst] : statDownIcons[id - kStatChangeFirst];
        s.DrawRotatedImage(ix, iy, 0.75, 0.0, icon, 1, 0, 1);
        ix += 28;
    }
}

// Lists the forecast downward, right-aligned to x, in rows of 38 pixels at a pitch of 40. The
// first row is centred at y + 46, so its top is 3 pixels below the heading strip. r, g and b
// colour the strip, the party rows and full gauges.
void CBattle::DrawTurnOrder(int x, int y, int r, int g, int b) {
    if (!system) return;
    CGameSystem& s = *system;
    const int* img = s.systemImages;
    const int font14 = s.fonts[FONT_EDGE_14];
    TextBuffer<32> number;
    int walked = 0;
    int y0 = y + 46;
    for (int slot : turnForecast) {
        if (slot < 0) break;
        // Counted before the empty-slot check, so the length of the side bar follows the forecast
        // entries, not the rows drawn.
        ++walked;
        // The range test must stay first, as it guards the index into units.
        if (slot >= UNIT_SLOT_COUNT || !units[slot]) continue;
        const bool isParty = slot < SLOT_RESERVE_FIRST;
        Set(plat::kBlendNone, 255, isParty ? kWhiteRgb : kBlackRgb);
        s.DrawImageStretched(x - 160, y0 - 19, x, y0 + 19, img[IMG_GRADATION_W_LEFT], 1, 0);
        plat::SetDrawBright(isParty ? 255 : 200, isParty ? 255 : 200, isParty ? 255 : 200);
        // The angle is -105 degrees in radians.
        s.DrawRotatedImage(x - 32, y0, 0.25, -1.83259545, units[slot]->trapez, 1, 0, 0);
        if (isParty)
            Set(plat::kBlendAdd, 128, {r, g, b});
        else
            Set(plat::kBlendMul, 128, kBlackRgb);
        s.DrawImageStretched(x - 100, y0 - 19, x, y0 + 19, img[IMG_GRADATION_W_LEFT], 1, 0);
        if (gauges[slot] >= kGaugeFull)
            Set(plat::kBlendNone, 255, {r, g, b});
        else
            ResetDrawState();
        number.Clear().AppendInt(gauges[slot]);
        const int width = plat::GetStringWidth(number.View(), font14);
        plat::DrawString(x - 11 - width, y0 + 2, number.View(), kWhite, font14);
        ResetDrawState();
        y0 += 40;
    }
    const uint32_t colour = plat::GetColour(r, g, b);
    // Ends level with the last row when no entry was skipped: for three entries the third centre
    // is y + 126, its bottom y + 145, and 40 * 3 + 25 is 145. The 64-bit product and saturating
    // sum keep a large y from overflowing.
    s.FillBox(x - 8, y, x, AddSaturate(y, int64_t{40} * walked + 25), colour, plat::kBlendNone, 255);
    s.FillBox(x - 160, y, x, y + 24, colour, plat::kBlendNone, 255);
    DrawRightAligned(x - 8, y + 4, Line(texts, kLineTurnOrder), kWhite, s.fonts[FONT_AA_20]);
}
