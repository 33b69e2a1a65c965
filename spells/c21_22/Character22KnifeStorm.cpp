// The knife storm of spells 441 and 450: a magic circle with glow discs and rings, twenty knives thrown in pairs at
// random angles, growing with every pair, radial streaks and a flash.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>

namespace character22 {

namespace character22storm {

// Both sets use the same slots and the same phase age of 30; only the flight differs. At the
// centre the knives keep their throw angle and lose 5 of height a frame on top of the percentage,
// so they last a little longer than those at the actor, which lose 10.
constexpr Knives kCentreKnives{.first = 0,
                               .end = 100,
                               .glowFirst = 6000,
                               .glowEnd = 10000,
                               .phaseAge = 30,
                               .heightLoss = 5,
                               .yDivisor = 1,
                               .turnUp = false,
                               .image = 10};
// Around the actor the knives fly on flattened paths and climb straight up once they dart off.
constexpr Knives kActorKnives{.first = 0,
                              .end = 100,
                              .glowFirst = 6000,
                              .glowEnd = 10000,
                              .phaseAge = 30,
                              .heightLoss = 10,
                              .yDivisor = 3,
                              .turnUp = true,
                              .image = 10};

// Knives hold slots 0 to 99, radial streaks 100 to 199, splats 200 to 299 and glows start at 6000.
// The ranges must stay apart, because each updater reads whatever is live in its range with its
// own layout.
constexpr int kSplatFirst = 200, kSplatEnd = 300;

} // namespace character22storm

using namespace character22storm;

// Needs a valid s_.system, which is dereferenced without a check, and consecutive frames from 1,
// since loading, sounds and spawns hang on exact frame numbers. The order of calls is also the
// order of layers, from the dimmed screen up to the white flash.
void KnifeStormAnimation::Run(int frame) {
    const int64_t f = frame;
    const bool actor = kind_ == KnifeStorm::Actor;
    CGameSystem& sys = *s_.system;
    s_.DrawScreenDim(frame, 84, 210);
    if (f == 1) Load();
    if (f == 1) {
        s_.PlaySound(1);
        s_.PlaySound(2);
    }
    if (f == 30) {
        s_.PlaySound(11);
        s_.PlaySound(12);
    }
    if (f >= 32 && f <= 64 && f % 4 == 0) s_.PlaySound(13);
    if (actor && f >= 31 && f <= 59) FillScreen(sys, 0, 1, static_cast<int>(610 - 10 * f));
    Circle(f);
    // Glows are updated before the knives and streaks add new ones, so those born in this frame
    // first appear in the next, and all of them lie under the knives.
    s_.UpdateGlowParticles(6000, 10000, 30, 30);
    // Ten throws of two knives, at frames 3, 6 and so on to 30. A new knife is updated in the same
    // frame, so the pair of frame 3 reaches age 30 and darts off at frame 31, as the flash begins,
    // and the pair of frame 30 at frame 58.
    if (f >= 3 && f <= 30 && f % 3 == 0) ThrowKnives(f);
    UpdateKnives(s_, actor ? kActorKnives : kCentreKnives);
    // The streaks stay around the screen centre, also when the storm is at the actor.
    if (f >= 36 && f <= 56 && f % 4 == 0) {
        const int distance = SpellRand(40000) + 40000;
        SpawnRadialStreak(s_, 100, 200, 96000, 54000, distance);
    }
    UpdateRadialStreaks(s_, 100, 200, 6000, 10000);
    if (actor) Splats(f);
    if (f >= 31 && f <= 40) FillScreen(sys, 0xFFFFFF, 2, static_cast<int>(492 - 12 * f));
    // Written on every frame, so the shake ends by itself: 24 up to frame 59, still 24 at frame
    // 60, then 2 less a frame down to 2 at frame 71, and 0 after that.
    sys.shakeRequest = f >= 30 && f <= 59 ? 24 : f >= 60 && f <= 71 ? static_cast<int>(2 * (72 - f)) : 0;
    s_.HitStop(frame, 32, 36, 50);
}

// Both tables use the same slot numbers, so the drawing code needs no case for the colour. Slot 40
// exists only for the actor, because only that kind draws splats.
void KnifeStormAnimation::Load() {
    static constexpr SpellFile kCentreImages[] = {
        {0, "Blur01_BL.png"},   {1, "Spark01_CY.png"},        {2, "Spark02_WH.png"}, {10, "Knife01C_BL.png"},
        {20, "Ball01_WH.png"},  {21, "Blur01_BL.png"},        {22, "Blur01_BL.png"}, {23, "Spark01_CY.png"},
        {24, "Spark02_WH.png"}, {30, "MagicCircle02_PH.png"}, {31, "Blur01_PH.png"}, {32, "SRing01B_PH.png"},
        {33, "SRing04_PH.png"}};
    static constexpr SpellFile kActorImages[] = {
        {0, "Blur01_RE.png"},   {1, "Spark01_PI.png"},        {2, "Spark02_WH.png"}, {10, "Knife01C_RE.png"},
        {20, "Ball01_WH.png"},  {21, "Blur01_RE.png"},        {22, "Blur01_RE.png"}, {23, "Spark01_OR.png"},
        {24, "Spark02_WH.png"}, {30, "MagicCircle02_PI.png"}, {31, "Blur01_PI.png"}, {32, "SRing01B_PI.png"},
        {33, "SRing04_PI.png"}, {40, "Blood01_RE.png"}};
    static constexpr SpellFile kSounds[] = {
        {1, "curse008.mp3"}, {2, "charge002.mp3"}, {11, "impact005.mp3"}, {12, "00026_2.ogg"}, {13, "ss001_1.ogg"}};
    if (kind_ == KnifeStorm::Actor)
        LoadSpellFiles(s_, kActorImages, kSounds, kSpellImages, kSpellSounds);
    else
        LoadSpellFiles(s_, kCentreImages, kSounds, kSpellImages, kSpellSounds);
}

// The circle, its glow discs and (from frame 20) the rings: upright at the screen centre, or lying flat at the actor
// (turned first, then squashed to a third of their height).
void KnifeStormAnimation::Circle(int64_t f) {
    const bool actor = kind_ == KnifeStorm::Actor;
    const int x = actor ? s_.UnitCenterX(s_.battle->actorSlot) : 960;
    const int y = actor ? s_.UnitCenterY(s_.battle->actorSlot) : 540;
    const auto draw = [&](double scale, double radians, int image) {
        if (actor)
            DrawTransformed(s_, x, y, scale, scale / 3, radians, image);
        else
            DrawRotated(s_, x, y, scale, radians, image);
    };
    const int fi = static_cast<int>(std::min<int64_t>(f, 1000000));
    const double fr = static_cast<double>(f);
    // Alpha climbs to 225 at frame 9, then follows a falling line that starts at 500 at frame 10,
    // passes 255 between frames 34 and 35 and reaches 0 at frame 60.
    SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 600 - 10 * f);
    draw(0.01 * fr + CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 2.0, fi), Degrees(fr * 12), 30);
    for (double base : {1.5, 0.75, 0.33})
        draw(base + 0.01 * fr, 0, 31);
    if (f >= 20) {
        // The rings rise from 0 to 135 at frame 29, jump to 300 at frame 30 together with the
        // impact sounds, and are down to 0 at frame 45. Image 32 is listed twice below because a
        // second additive draw doubles its light.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 15 * (f - 20) : 900 - 20 * f);
        const double s = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, fi - 20);
        for (int image : {32, 32, 33})
            draw(s, 0, image);
    }
    SpellBlend(plat::kBlendNone, 255);
}

// Two knives at random angles; a later pair is larger, and so faster.
void KnifeStormAnimation::ThrowKnives(int64_t f) {
    const bool actor = kind_ == KnifeStorm::Actor;
    // From frame 3 to frame 30 the width goes from 860 to 1400 and the height from 1290 to 2100.
    // Both speeds are multiples of the width: the last centre pair starts at 5600 and darts at
    // 11200, or 112 pixels a frame.
    const int width = static_cast<int>(20 * f + 800), height = static_cast<int>(30 * f + 1200);
    for (int i = 0; i < 2; ++i) {
        const int64_t x = actor ? int64_t{s_.UnitCenterX(s_.battle->actorSlot)} * 100 : 96000;
        const int64_t y = actor ? int64_t{s_.UnitCenterY(s_.battle->actorSlot)} * 100 : 54000;
        SpawnKnife(s_, actor ? kActorKnives : kCentreKnives,
                   {x, y, SpellRandSigned(35999), width, height, -800, 4 * width, (actor ? 16 : 8) * width});
    }
}

void KnifeStormAnimation::Splats(int64_t f) {
    // Thirty frames of three make 90 splats, which fit the 100 slots even though none is freed:
    // they only grow, and UpdateSplats frees by small size. Their speed is 0, so divisor and
    // direction have no effect. The update below runs on after frame 59 to let them fade.
    if (f >= 30 && f <= 59)
        for (int i = 0; i < 3; ++i) {
            const int64_t x = int64_t{s_.UnitCenterX(s_.battle->actorSlot)} * 100 + SpellRandSigned(40000);
            const int64_t y = int64_t{s_.UnitCenterY(s_.battle->actorSlot)} * 100 + SpellRandSigned(40000);
            const int divisor = SpellRand(15) + 115, direction = SpellRandSigned(3599);
            const int rotation = SpellRandSigned(3599), size = SpellRand(720) + 240;
            const int alpha = SpellRand(300) + 300, step = -30 - SpellRand(6);
            SpawnSplat(s_, kSplatFirst, kSplatEnd, {x, y, 0, divisor, direction, rotation, size, alpha, step});
        }
    UpdateSplats(s_, kSplatFirst, kSplatEnd, 40);
}

} // namespace character22
