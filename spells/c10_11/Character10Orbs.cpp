// Character 10's orb timelines: 201/202 (the orb rises, streaks and orbs gather into it or burst out of it),
// 203/204 (the same under six magic circles) and 205 (both palettes on one longer timeline).
#include "spells/c10_11/Character10.h"
#include "spells/c10_11/Character10OrbLayers.h"
#include "spells/c10_11/Character10_11Draw.h"

namespace character10 {

namespace character10orbs {

using c1011draw::File;
using namespace orblayers;

#define C10_IMG(name) "Content/img1/Spell/" name ".png"
#define C10_SE(name) "Content/se1/Spell/" name

constexpr File kPurpleImages[] = {
    {0, C10_IMG("Blur01_PU")},         {1, C10_IMG("Spark01_PI")},  {2, C10_IMG("Spark02_WH")},
    {10, C10_IMG("MagicCircle05_PU")}, {11, C10_IMG("Blur01_PU")},  {12, C10_IMG("Ball01_PU")},
    {13, C10_IMG("SRing02Big_PU")},    {20, C10_IMG("CLine01_PU")}, {21, C10_IMG("Fog01C_PU")},
    {30, C10_IMG("SRing02_PU")},       {31, C10_IMG("Blur01_PI")},
};
// 203 and 205 add the collapsing circle and the orbs' body.
constexpr File kPurpleCircleImages[] = {{14, C10_IMG("MagicCircle03_PU")}, {32, C10_IMG("Ball01_PU")}};
constexpr File kCyanImages[] = {
    {0, C10_IMG("Blur01_CY")},         {1, C10_IMG("Spark01_YE")},  {2, C10_IMG("Spark02_WH")},
    {10, C10_IMG("MagicCircle05_BL")}, {11, C10_IMG("Blur01_CY")},  {12, C10_IMG("Ball01_CY")},
    {13, C10_IMG("SRing02Big_CY")},    {14, C10_IMG("Ball01_WH")},  {30, C10_IMG("SRing02_CY")},
    {31, C10_IMG("Blur01_YE")},        {40, C10_IMG("CLine01_OR")}, {41, C10_IMG("Fog01C_OR")},
};
constexpr File kCyanCircleImages[] = {{15, C10_IMG("MagicCircle03_CY")}};
// 205's cyan half, in slots of its own.
constexpr File kTwinCyanImages[] = {
    {50, C10_IMG("Blur01_CY")}, {51, C10_IMG("Spark01_YE")},       {52, C10_IMG("Spark02_WH")},
    {62, C10_IMG("Ball01_CY")}, {65, C10_IMG("MagicCircle03_CY")}, {70, C10_IMG("CLine01_OR")},
    {71, C10_IMG("Fog01C_OR")}, {80, C10_IMG("SRing02_CY")},       {81, C10_IMG("Blur01_YE")},
};

constexpr File kSounds201[] = {{0, C10_SE("zp_tor_001.mp3")}, {1, C10_SE("dark002.mp3")}};
constexpr File kSounds202[] = {{0, C10_SE("zp_tor_002.mp3")}, {1, C10_SE("light005_1.mp3")}};
constexpr File kSounds203[] = {{0, C10_SE("zp_tor_001.mp3")},
                               {1, C10_SE("dark002.mp3")},
                               {2, C10_SE("impact005.mp3")},
                               {3, C10_SE("charge004.mp3")}};
constexpr File kSounds204[] = {{0, C10_SE("zp_tor_002.mp3")},
                               {1, C10_SE("light005_1.mp3")},
                               {2, C10_SE("light002_1.mp3")},
                               {3, C10_SE("light003.mp3")},
                               {4, C10_SE("wind004_3.mp3")}};
constexpr File kTwinCyanSounds[] = {{10, C10_SE("zp_tor_002.mp3")},
                                    {11, C10_SE("light005_1.mp3")},
                                    {12, C10_SE("light002_1.mp3")},
                                    {13, C10_SE("light003.mp3")},
                                    {14, C10_SE("wind004_3.mp3")}};

#undef C10_IMG
#undef C10_SE

constexpr int kThreeGlows[3] = {16, 8, 2};
constexpr int kTwoGlows[3] = {16, 2, 0};

constexpr Converging kStreaks201{0, 500, 2000, 160000, 120, 20};
constexpr Converging kStreaks203{0, 500, 3200, 100000, 130, 20};
constexpr Expanding kStreaks202{100, 500, 100, 41, -1};
constexpr Expanding kStreaks204{100, 500, 128, 41, 40};
constexpr Expanding kTwinStreaks{2000, 2500, 128, 71, 70};

constexpr Spiral kOrbs201{500, 800, OrbKind::Gather201, OrbLook::Plain, 30, 31, 0, 20};
constexpr Spiral kOrbs202{500, 800, OrbKind::Burst202, OrbLook::Plain, 30, 31, 0, 20};
constexpr Spiral kOrbs203{500, 800, OrbKind::Gather203, OrbLook::Shadowed, 30, 31, 0, 20};
constexpr Spiral kOrbs204{500, 800, OrbKind::Burst204, OrbLook::Plain, 30, 31, 0, 20};
constexpr Spiral kTwinCyanOrbs{2500, 2800, OrbKind::Burst204, OrbLook::Plain, 80, 81, 50, 30};

constexpr Circle kCollapsing[] = {{20, 10, 60, 2.0, 1},  {30, 10, 50, 3.0, -1}, {40, 12, 40, 4.0, -1},
                                  {50, 15, 30, 5.0, -1}, {60, 20, 20, 6.0, -1}, {70, 30, 20, 6.0, -1}};
constexpr Circle kOpening[] = {{20, 20, 60, 2.0, 1},  {30, 20, 50, 3.0, -1}, {40, 24, 40, 4.0, 1},
                               {50, 30, 30, 5.0, -1}, {60, 40, 20, 6.0, 1},  {70, 60, 20, 6.0, -1}};
constexpr Circle kTwinOpening[] = {
    {50, 30, 60, 2.0, 1}, {60, 40, 50, 3.0, -1}, {70, 50, 40, 4.0, 1}, {80, 66, 30, 5.0, -1}};

constexpr uint32_t kWhite = 0xFFFFFF, kViolet = 0x8000FF, kAqua = 0x00FFFF;
constexpr FlashSpan kFlash201[] = {{30, 39, kWhite, 480, -12}};
constexpr FlashSpan kFlash203[] = {
    {30, 39, kViolet, 480, -12}, {50, 79, kViolet, -300, 6}, {80, 89, kViolet, 1620, -18}};
constexpr FlashSpan kFlash204[] = {{30, 39, kWhite, 480, -12}, {50, 69, kWhite, -400, 8}, {70, 79, kWhite, 1280, -16}};
constexpr FlashSpan kFlash205[] = {{30, 49, kViolet, -180, 6},
                                   {50, 59, kViolet, 720, -12},
                                   {60, 69, kWhite, 840, -12},
                                   {60, 79, kAqua, -480, 8},
                                   {80, 89, kAqua, 1440, -16}};

constexpr ShakeSpan kShake201[] = {{10, 29, -10, 1, 5}, {30, 65, 66, -1, 1}, {66, 85, 86, -1, 1}};
constexpr ShakeSpan kShake202[] = {{10, 29, -10, 1, 5}, {30, 65, -30, 1, 1}, {66, 85, 86, -1, 1}};
constexpr ShakeSpan kShake203[] = {{10, 29, -10, 1, 5}, {30, 75, -18, 1, 1}, {76, 85, 258, -3, 1}};
constexpr ShakeSpan kShake204[] = {{10, 29, -10, 1, 5}, {30, 65, -18, 1, 1}, {66, 85, 172, -2, 1}};
constexpr ShakeSpan kShake205[] = {
    {10, 49, -10, 1, 1}, {50, 59, 12, 0, 1}, {60, 99, 200, -2, 1}, {100, 111, 224, -2, 1}};

template <int N> void Flashes(CSpell& s, int f, const FlashSpan (&list)[N]) {
    DrawFlashes(s, f, list, N);
}
template <int N> void Shakes(CSpell& s, int f, const ShakeSpan (&list)[N]) {
    RequestShake(s, f, list, N);
}

// The first part every orb timeline shares: frames, screen dim, frame-1 state.
bool Begin(CSpell& s, int f, int hit, int end) {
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
            c1011draw::LoadImages(s, kCyanImages);
            c1011draw::LoadSounds(s, kSounds202);
        } else {
            c1011draw::LoadImages(s, kPurpleImages);
            c1011draw::LoadSounds(s, kSounds201);
        }
        s.PlaySound(0);
        if (!cyan) s.PlaySound(1);
    }
    if (cyan && f == 24) s.PlaySound(1);
    DrawRisingOrb(s, f, cyan);
    if (cyan) {
        if (f >= 10 && f <= 65) SpawnExpanding(s, kStreaks202, f, (f - 10) / 4 + 1);
        UpdateExpanding(s, kStreaks202);
    } else {
        if (f >= 10 && f <= 65) SpawnConverging(s, kStreaks201, 1);
        UpdateConverging(s, kStreaks201);
    }
    const Spiral& orbs = cyan ? kOrbs202 : kOrbs201;
    if (f >= 24 && f <= (cyan ? 47 : 49)) SpawnSpiral(s, orbs, f, f / 16);
    if (f < 80) UpdateSpiral(s, orbs);
    SpawnSparks(s, f);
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
            c1011draw::LoadImages(s, kCyanImages);
            c1011draw::LoadImages(s, kCyanCircleImages);
            c1011draw::LoadSounds(s, kSounds204);
            s.PlaySound(0);
            s.PlaySound(3);
            s.PlaySound(4);
        } else {
            c1011draw::LoadImages(s, kPurpleImages);
            c1011draw::LoadImages(s, kPurpleCircleImages);
            c1011draw::LoadSounds(s, kSounds203);
            s.PlaySound(0);
            s.PlaySound(1);
            s.PlaySound(3);
        }
    }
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
        if (f >= 20 && f <= 65) SpawnConverging(s, kStreaks203, f / 6 + 1);
        UpdateConverging(s, kStreaks203);
        DrawCircles(s, f, kCollapsing, 6, false, 14);
    }
    const Spiral& orbs = cyan ? kOrbs204 : kOrbs203;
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
        c1011draw::LoadImages(s, kPurpleImages);
        c1011draw::LoadImages(s, kPurpleCircleImages);
        c1011draw::LoadImages(s, kTwinCyanImages);
        c1011draw::LoadSounds(s, kSounds203);
        c1011draw::LoadSounds(s, kTwinCyanSounds);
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
    if (F >= 30) {
        BlendAdd(F < 60 ? 10 * F - 300 : 1350 - 15 * F);
        DrawRotated(s, 960, 408, 1.2 + c1011draw::Real(F) * 0.033, 0, 62);
        BlendNone();
    }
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
    if (f >= 48 && f <= 71) SpawnSpiral(s, kTwinCyanOrbs, f, (f - 40) / 12 + 1);
    UpdateSpiral(s, kTwinCyanOrbs);
    SpawnSparks(s, f);
    s.UpdateGlowParticles(6000, 10000, 50, 50);
    Flashes(s, f, kFlash205);
    Shakes(s, f, kShake205);
    s.HitStop(f, 32, 36, 35);
    s.HitStop(f, 62, 66, 50);
    return s.FrameResult(f);
}

} // namespace character10
