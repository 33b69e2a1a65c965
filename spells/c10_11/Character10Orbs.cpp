// Character 10's orb timelines: 201/202 (the orb rises, streaks and orbs gather into it or burst out of it),
// 203/204 (the same under six magic circles) and 205 (both palettes on one longer timeline).
#include "spells/c10_11/Character10.h"
#include "spells/c10_11/Character10OrbLayers.h"
#include "spells/c10_11/Character10_11Draw.h"

namespace character10 {

namespace character10orbs {

using namespace orblayers;

#define C10_IMG(name) "Content/img1/Spell/" name ".png"
#define C10_SE(name) "Content/se1/Spell/" name

// The layer functions draw by fixed slots: 10 the rings, 11 the floor glow, 12 the orb, 13 the
// shock ring. The cyan list fills the same slots, so those functions need not know the palette.
constexpr SpellFile kPurpleImages[] = {
    {0, C10_IMG("Blur01_PU")},         {1, C10_IMG("Spark01_PI")},  {2, C10_IMG("Spark02_WH")},
    {10, C10_IMG("MagicCircle05_PU")}, {11, C10_IMG("Blur01_PU")},  {12, C10_IMG("Ball01_PU")},
    {13, C10_IMG("SRing02Big_PU")},    {20, C10_IMG("CLine01_PU")}, {21, C10_IMG("Fog01C_PU")},
    {30, C10_IMG("SRing02_PU")},       {31, C10_IMG("Blur01_PI")},
};
// 203 and 205 add the collapsing circle and the orbs' body.
constexpr SpellFile kPurpleCircleImages[] = {{14, C10_IMG("MagicCircle03_PU")}, {32, C10_IMG("Ball01_PU")}};
constexpr SpellFile kCyanImages[] = {
    {0, C10_IMG("Blur01_CY")},         {1, C10_IMG("Spark01_YE")},  {2, C10_IMG("Spark02_WH")},
    {10, C10_IMG("MagicCircle05_BL")}, {11, C10_IMG("Blur01_CY")},  {12, C10_IMG("Ball01_CY")},
    {13, C10_IMG("SRing02Big_CY")},    {14, C10_IMG("Ball01_WH")},  {30, C10_IMG("SRing02_CY")},
    {31, C10_IMG("Blur01_YE")},        {40, C10_IMG("CLine01_OR")}, {41, C10_IMG("Fog01C_OR")},
};
// Cyan keeps slot 14 for the halo, so its circle goes in 15, while purple draws no halo and uses
// 14 for the circle.
constexpr SpellFile kCyanCircleImages[] = {{15, C10_IMG("MagicCircle03_CY")}};
// 205's cyan half, in slots of its own.
constexpr SpellFile kTwinCyanImages[] = {
    {50, C10_IMG("Blur01_CY")}, {51, C10_IMG("Spark01_YE")},       {52, C10_IMG("Spark02_WH")},
    {62, C10_IMG("Ball01_CY")}, {65, C10_IMG("MagicCircle03_CY")}, {70, C10_IMG("CLine01_OR")},
    {71, C10_IMG("Fog01C_OR")}, {80, C10_IMG("SRing02_CY")},       {81, C10_IMG("Blur01_YE")},
};

constexpr SpellFile kSounds201[] = {{0, C10_SE("zp_tor_001.mp3")}, {1, C10_SE("dark002.mp3")}};
constexpr SpellFile kSounds202[] = {{0, C10_SE("zp_tor_002.mp3")}, {1, C10_SE("light005_1.mp3")}};
constexpr SpellFile kSounds203[] = {{0, C10_SE("zp_tor_001.mp3")},
                                    {1, C10_SE("dark002.mp3")},
                                    {2, C10_SE("impact005.mp3")},
                                    {3, C10_SE("charge004.mp3")}};
constexpr SpellFile kSounds204[] = {{0, C10_SE("zp_tor_002.mp3")},
                                    {1, C10_SE("light005_1.mp3")},
                                    {2, C10_SE("light002_1.mp3")},
                                    {3, C10_SE("light003.mp3")},
                                    {4, C10_SE("wind004_3.mp3")}};
// These are the files of kSounds204 with ten added to the slots, so 205 can hold them beside slots
// 0 to 3 of kSounds203.
constexpr SpellFile kTwinCyanSounds[] = {{10, C10_SE("zp_tor_002.mp3")},
                                         {11, C10_SE("light005_1.mp3")},
                                         {12, C10_SE("light002_1.mp3")},
                                         {13, C10_SE("light003.mp3")},
                                         {14, C10_SE("wind004_3.mp3")}};

#undef C10_IMG
#undef C10_SE

constexpr int kThreeGlows[3] = {16, 8, 2};
constexpr int kTwoGlows[3] = {16, 2, 0};

constexpr Converging kStreaks201{
    .first = 0, .end = 500, .radiusRange = 2000, .scaleDivisor = 160000, .shrinkBase = 120, .lineImage = 20};
// A smaller scaleDivisor makes thicker streaks: a radius of 100000 gives a width of 100 here and
// 62 in kStreaks201. The higher shrinkBase also pulls them in faster.
constexpr Converging kStreaks203{
    .first = 0, .end = 500, .radiusRange = 3200, .scaleDivisor = 100000, .shrinkBase = 130, .lineImage = 20};
constexpr Expanding kStreaks202{.first = 100, .end = 500, .fogAlpha = 100, .fogImage = 41, .lineImage = -1};
constexpr Expanding kStreaks204{.first = 100, .end = 500, .fogAlpha = 128, .fogImage = 41, .lineImage = 40};
// 205 runs these together with kStreaks203 and kOrbs203, which hold records 0 to 500 and 500 to
// 800, so its cyan sets use records from 2000 up.
constexpr Expanding kTwinStreaks{.first = 2000, .end = 2500, .fogAlpha = 128, .fogImage = 71, .lineImage = 70};

constexpr Spiral kOrbs201{.first = 500,
                          .end = 800,
                          .kind = OrbKind::Gather201,
                          .look = OrbLook::Plain,
                          .ringImage = 30,
                          .blurImage = 31,
                          .glowImage = 0,
                          .life = 20};
constexpr Spiral kOrbs202{.first = 500,
                          .end = 800,
                          .kind = OrbKind::Burst202,
                          .look = OrbLook::Plain,
                          .ringImage = 30,
                          .blurImage = 31,
                          .glowImage = 0,
                          .life = 20};
// The Shadowed look draws slot 32, so a spell that uses these orbs must load kPurpleCircleImages
// as well.
constexpr Spiral kOrbs203{.first = 500,
                          .end = 800,
                          .kind = OrbKind::Gather203,
                          .look = OrbLook::Shadowed,
                          .ringImage = 30,
                          .blurImage = 31,
                          .glowImage = 0,
                          .life = 20};
constexpr Spiral kOrbs204{.first = 500,
                          .end = 800,
                          .kind = OrbKind::Burst204,
                          .look = OrbLook::Plain,
                          .ringImage = 30,
                          .blurImage = 31,
                          .glowImage = 0,
                          .life = 20};
constexpr Spiral kTwinCyanOrbs{.first = 2500,
                               .end = 2800,
                               .kind = OrbKind::Burst204,
                               .look = OrbLook::Plain,
                               .ringImage = 80,
                               .blurImage = 81,
                               .glowImage = 50,
                               .life = 30};

// The first five circles start ten frames apart yet finish together: start plus duration is 80 for
// each of them and 90 for the last. AnimateTwinOrb takes the first four, so the order of the list
// matters.
constexpr Circle kCollapsing[] = {{.start = 20, .m = 10, .duration = 60, .exponent = 2.0, .turn = 1},
                                  {.start = 30, .m = 10, .duration = 50, .exponent = 3.0, .turn = -1},
                                  {.start = 40, .m = 12, .duration = 40, .exponent = 4.0, .turn = -1},
                                  {.start = 50, .m = 15, .duration = 30, .exponent = 5.0, .turn = -1},
                                  {.start = 60, .m = 20, .duration = 20, .exponent = 6.0, .turn = -1},
                                  {.start = 70, .m = 30, .duration = 20, .exponent = 6.0, .turn = -1}};
constexpr Circle kOpening[] = {{.start = 20, .m = 20, .duration = 60, .exponent = 2.0, .turn = 1},
                               {.start = 30, .m = 20, .duration = 50, .exponent = 3.0, .turn = -1},
                               {.start = 40, .m = 24, .duration = 40, .exponent = 4.0, .turn = 1},
                               {.start = 50, .m = 30, .duration = 30, .exponent = 5.0, .turn = -1},
                               {.start = 60, .m = 40, .duration = 20, .exponent = 6.0, .turn = 1},
                               {.start = 70, .m = 60, .duration = 20, .exponent = 6.0, .turn = -1}};
// All four finish on frame 110 (50 + 60, 60 + 50, 70 + 40, 80 + 30), two frames before 205 ends.
constexpr Circle kTwinOpening[] = {{.start = 50, .m = 30, .duration = 60, .exponent = 2.0, .turn = 1},
                                   {.start = 60, .m = 40, .duration = 50, .exponent = 3.0, .turn = -1},
                                   {.start = 70, .m = 50, .duration = 40, .exponent = 4.0, .turn = 1},
                                   {.start = 80, .m = 66, .duration = 30, .exponent = 5.0, .turn = -1}};

constexpr uint32_t kWhite = 0xFFFFFF, kViolet = 0x8000FF, kAqua = 0x00FFFF;
constexpr FlashSpan kFlash201[] = {{.from = 30, .to = 39, .colour = kWhite, .base = 480, .slope = -12}};
// The base is the line's value at frame 0, so moving a span in time needs a new base. Here the
// first flash fades from 120 to 12, then a build from 0 to 174 on frame 79 passes into a fall from
// 180 to 18.
constexpr FlashSpan kFlash203[] = {{.from = 30, .to = 39, .colour = kViolet, .base = 480, .slope = -12},
                                   {.from = 50, .to = 79, .colour = kViolet, .base = -300, .slope = 6},
                                   {.from = 80, .to = 89, .colour = kViolet, .base = 1620, .slope = -18}};
constexpr FlashSpan kFlash204[] = {{.from = 30, .to = 39, .colour = kWhite, .base = 480, .slope = -12},
                                   {.from = 50, .to = 69, .colour = kWhite, .base = -400, .slope = 8},
                                   {.from = 70, .to = 79, .colour = kWhite, .base = 1280, .slope = -16}};
// On frames 60 to 69 two spans run at once: white falls from 120 to 12 while aqua rises from 0 to
// 72, so one colour gives way to the other.
constexpr FlashSpan kFlash205[] = {{.from = 30, .to = 49, .colour = kViolet, .base = -180, .slope = 6},
                                   {.from = 50, .to = 59, .colour = kViolet, .base = 720, .slope = -12},
                                   {.from = 60, .to = 69, .colour = kWhite, .base = 840, .slope = -12},
                                   {.from = 60, .to = 79, .colour = kAqua, .base = -480, .slope = 8},
                                   {.from = 80, .to = 89, .colour = kAqua, .base = 1440, .slope = -16}};

// The division drops fractions, so the first span climbs in steps from 0 on frame 10 to 3 on frame
// 29 (19 / 5). The second starts at 36 and dies down to 1, and the third repeats that from 20.
constexpr ShakeSpan kShake201[] = {{.from = 10, .to = 29, .base = -10, .slope = 1, .divisor = 5},
                                   {.from = 30, .to = 65, .base = 66, .slope = -1, .divisor = 1},
                                   {.from = 66, .to = 85, .base = 86, .slope = -1, .divisor = 1}};
constexpr ShakeSpan kShake202[] = {{.from = 10, .to = 29, .base = -10, .slope = 1, .divisor = 5},
                                   {.from = 30, .to = 65, .base = -30, .slope = 1, .divisor = 1},
                                   {.from = 66, .to = 85, .base = 86, .slope = -1, .divisor = 1}};
constexpr ShakeSpan kShake203[] = {{.from = 10, .to = 29, .base = -10, .slope = 1, .divisor = 5},
                                   {.from = 30, .to = 75, .base = -18, .slope = 1, .divisor = 1},
                                   {.from = 76, .to = 85, .base = 258, .slope = -3, .divisor = 1}};
constexpr ShakeSpan kShake204[] = {{.from = 10, .to = 29, .base = -10, .slope = 1, .divisor = 5},
                                   {.from = 30, .to = 65, .base = -18, .slope = 1, .divisor = 1},
                                   {.from = 66, .to = 85, .base = 172, .slope = -2, .divisor = 1}};
// The shake climbs to 39 on frame 49, holds at 12 for ten frames, and then jumps to 80 on frame
// 60, the hit frame of 205.
constexpr ShakeSpan kShake205[] = {{.from = 10, .to = 49, .base = -10, .slope = 1, .divisor = 1},
                                   {.from = 50, .to = 59, .base = 12, .slope = 0, .divisor = 1},
                                   {.from = 60, .to = 99, .base = 200, .slope = -2, .divisor = 1},
                                   {.from = 100, .to = 111, .base = 224, .slope = -2, .divisor = 1}};

// Taking the table by reference lets N be deduced, so the count handed on always matches the
// table's length.
template <int N> void Flashes(CSpell& s, int f, const FlashSpan (&list)[N]) {
    DrawFlashes(s, f, list, N);
}
template <int N> void Shakes(CSpell& s, int f, const ShakeSpan (&list)[N]) {
    RequestShake(s, f, list, N);
}

// The first part every orb timeline shares: frames, screen dim, frame-1 state.
bool Begin(CSpell& s, int f, int hit, int end) {
    // The timing is set before the system test, so it is valid even when nothing can be drawn. On
    // false the caller must return at once, because later steps such as RequestShake write through
    // s.system.
    s.hitFrame = hit;
    s.endFrame = end;
    if (!s.system) return false;
    s.DrawScreenDim(f, end, 220);
    if (f == 1) ResetRings(s);
    return true;
}

// The circle, the floor glow, the silhouette (purple) or halo (cyan), the shock ring and the rising orb of
// 201-204.
void DrawRisingOrb(CSpell& s, int f, bool cyan) {
    // The layers go from back to front. The black core has to come last: it is alpha-blended over
    // the additive glow, which would otherwise light it up.
    DrawRings(s, f);
    DrawFloorGlow(s, f, cyan ? kTwoGlows : kThreeGlows);
    if (cyan)
        DrawHalo(s, f);
    else
        DrawSilhouette(s, f, 1050, 15);
    DrawShockRing(s, f);
    DrawOrbGlow(s, f);
    DrawOrbCore(s, f, 800, 10);
}

} // namespace character10orbs

int AnimateOrb(CSpell& s, int f, OrbPalette palette) {
    using namespace character10orbs;
    if (!Begin(s, f, 30, 88)) return s.FrameResult(f);
    const bool cyan = palette == OrbPalette::Cyan;
    if (f == 1) {
        if (cyan) {
            LoadImageFiles(s, kCyanImages);
            LoadSoundFiles(s, kSounds202);
        } else {
            LoadImageFiles(s, kPurpleImages);
            LoadSoundFiles(s, kSounds201);
        }
        s.PlaySound(0);
        if (!cyan) s.PlaySound(1);
    }
    if (cyan && f == 24) s.PlaySound(1);
    DrawRisingOrb(s, f, cyan);
    if (cyan) {
        // The stream thickens from 1 streak a frame on frame 10 to 14 on frame 65 (55 / 4 + 1,
        // with the fraction dropped).
        if (f >= 10 && f <= 65) SpawnExpanding(s, kStreaks202, f, (f - 10) / 4 + 1);
        UpdateExpanding(s, kStreaks202);
    } else {
        if (f >= 10 && f <= 65) SpawnConverging(s, kStreaks201, 1);
        UpdateConverging(s, kStreaks201);
    }
    const Spiral& orbs = cyan ? kOrbs202 : kOrbs201;
    // Integer division gives 1 orb a frame up to frame 31, 2 up to 47 and 3 after that; cyan stops
    // at 47 and so never reaches 3. That makes up to 40 cyan or 46 purple orbs.
    if (f >= 24 && f <= (cyan ? 47 : 49)) SpawnSpiral(s, orbs, f, f / 16);
    // The last orbs are born by frame 49 and live at most 20 frames, so none is cut off when this
    // stops at frame 80.
    if (f < 80) UpdateSpiral(s, orbs);
    SpawnSparks(s, f);
    // The update comes after UpdateSpiral and SpawnSparks because both put glows into this range.
    s.UpdateGlowParticles(6000, 10000, cyan ? 33 : 50, cyan ? 33 : 50);
    Flashes(s, f, kFlash201);
    if (cyan)
        Shakes(s, f, kShake202);
    else
        Shakes(s, f, kShake201);
    s.HitStop(f, 32, 36, 35);
    return s.FrameResult(f);
}

int AnimateCircleOrb(CSpell& s, int f, OrbPalette palette) {
    using namespace character10orbs;
    if (!Begin(s, f, 36, 88)) return s.FrameResult(f);
    const bool cyan = palette == OrbPalette::Cyan;
    if (f == 1) {
        if (cyan) {
            LoadImageFilesBySlot(s, kCyanImages, kCyanCircleImages);
            LoadSoundFiles(s, kSounds204);
            s.PlaySound(0);
            s.PlaySound(3);
            s.PlaySound(4);
        } else {
            LoadImageFilesBySlot(s, kPurpleImages, kPurpleCircleImages);
            LoadSoundFiles(s, kSounds203);
            s.PlaySound(0);
            s.PlaySound(1);
            s.PlaySound(3);
        }
    }
    // Purple has already started slot 1 on frame 1; cyan holds it back until now, the frame on
    // which the first orbs appear.
    if (f == 24) {
        if (cyan) s.PlaySound(1);
        s.PlaySound(2);
    }
    DrawRisingOrb(s, f, cyan);
    if (cyan) {
        if (f >= 10 && f <= 65) SpawnExpanding(s, kStreaks204, f, f / 6 + 1);
        UpdateExpanding(s, kStreaks204);
        DrawCircles(s, f, kOpening, 6, true, 15);
    } else {
        // The count grows from 4 on frame 20 to 11 on frame 65. A streak lives 19 frames, so no
        // more than 19 x 11 = 209 exist at once, within the 500 records of the range.
        if (f >= 20 && f <= 65) SpawnConverging(s, kStreaks203, f / 6 + 1);
        UpdateConverging(s, kStreaks203);
        DrawCircles(s, f, kCollapsing, 6, false, 14);
    }
    const Spiral& orbs = cyan ? kOrbs204 : kOrbs203;
    // Two orbs a frame on frames 24 to 35, three up to 47 and four up to 59 make 108 at most,
    // against 300 records in the range.
    if (f >= 24 && f <= 59) SpawnSpiral(s, orbs, f, f / 12);
    if (f < 80) UpdateSpiral(s, orbs);
    SpawnSparks(s, f);
    s.UpdateGlowParticles(6000, 10000, cyan ? 33 : 50, cyan ? 33 : 50);
    if (cyan) {
        Flashes(s, f, kFlash204);
        Shakes(s, f, kShake204);
    } else {
        Flashes(s, f, kFlash203);
        Shakes(s, f, kShake203);
    }
    s.HitStop(f, 32, 36, 35);
    return s.FrameResult(f);
}

int AnimateTwinOrb(CSpell& s, int f) {
    using namespace character10orbs;
    if (!Begin(s, f, 60, 112)) return s.FrameResult(f);
    if (f == 1) {
        // The purple slots end at 32 and the cyan ones start at 50, so both sets stay loaded and
        // can be drawn on the same frame.
        LoadImageFilesBySlot(s, kPurpleImages, kPurpleCircleImages);
        LoadImageFiles(s, kTwinCyanImages);
        LoadSoundFiles(s, kSounds203);
        LoadSoundFiles(s, kTwinCyanSounds);
        s.PlaySound(0);
        s.PlaySound(1);
        s.PlaySound(3);
    }
    if (f == 24) s.PlaySound(2);
    if (f == 41) {
        s.PlaySound(10);
        s.PlaySound(13);
        s.PlaySound(14);
    }
    if (f == 64) {
        s.PlaySound(11);
        s.PlaySound(12);
    }
    const int64_t F = f;
    DrawRings(s, f);
    DrawFloorGlow(s, f, kThreeGlows);
    DrawSilhouette(s, f, 930, 12);
    DrawShockRing(s, f);
    DrawOrbGlow(s, f);
    // The cyan glow goes between the purple glow and the black core, so the core still covers it.
    // It rises from 0 on frame 30 to 290 on frame 59, jumps to 450 on frame 60 and is back to 0 on
    // frame 90.
    if (F >= 30) {
        BlendAdd(F < 60 ? 10 * F - 300 : 1350 - 15 * F);
        DrawRotated(s, 960, 408, 1.2 + c1011draw::Real(F) * 0.033, 0, 62);
        BlendNone();
    }
    // 710 and 7 give the same 500 on frame 30 as the 800 and 10 of DrawRisingOrb, but the core
    // lasts until about frame 101 instead of 80.
    DrawOrbCore(s, f, 710, 7);
    constexpr Converging streaks = kStreaks203;
    if (f >= 20 && f <= 49) SpawnConverging(s, streaks, f / 6 + 1);
    UpdateConverging(s, streaks);
    if (f >= 40 && f <= 89) SpawnExpanding(s, kTwinStreaks, f, (f - 40) / 5 + 2);
    UpdateExpanding(s, kTwinStreaks);
    DrawCircles(s, f, kCollapsing, 4, false, 14);
    DrawCircles(s, f, kTwinOpening, 4, true, 65);
    if (f >= 20 && f <= 47) SpawnSpiral(s, kOrbs203, f, f / 12);
    if (f < 80) UpdateSpiral(s, kOrbs203);
    // The cyan orbs take over from kOrbs203, which stops on frame 47: 1 a frame from frame 48, 2
    // from 52 and 3 from 64, up to 52 in all.
    if (f >= 48 && f <= 71) SpawnSpiral(s, kTwinCyanOrbs, f, (f - 40) / 12 + 1);
    // This has no frame limit because orbs born on frame 71 live up to 30 frames, well past the
    // frame 80 at which kOrbs203 stops.
    UpdateSpiral(s, kTwinCyanOrbs);
    SpawnSparks(s, f);
    s.UpdateGlowParticles(6000, 10000, 50, 50);
    Flashes(s, f, kFlash205);
    Shakes(s, f, kShake205);
    s.HitStop(f, 32, 36, 35);
    // This second stop follows the hit on frame 60; the one before it keeps the window that 201 to
    // 204 use.
    s.HitStop(f, 62, 66, 50);
    return s.FrameResult(f);
}

} // namespace character10
