// 686: dark and glowing motes gather around the target over a turning flattened circle, a glow, a shield icon, a
// flare and two rings; wave ellipses spin in the middle of the screen at the target's base line, lines rise from
// below the screen, and a white flash, a shake and a short hit stop close it.
#include "spells/c34_35/Character34.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c34_35/Character34Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character34 {

namespace guard686 {

using namespace glow; // motes (records of 10 ints): angles in tenths of a degree
constexpr int kMoteWidth = 10;
// Rising lines (records 100-199).
constexpr int kLineSpeed = 3, kLineXSize = 4, kLineYSize = 5, kLineAlpha = 6, kLineXFactor = 7, kLineAngle = 8;

constexpr SpellFile kImages[] = {
    {0, "IconDef01_PH"},      {1, "Blur01_CY"},  {2, "CLight01_CY"}, {3, "Ring01_PH"},   {9, "Line01_CY"},
    {10, "Blur01_PH"},        {11, "Ball02_PH"}, {12, "Blur01_PU"},  {30, "CLine01_CY"}, {31, "IconAtk01_WH"},
    {32, "MagicCircle03_BL"}, {33, "Ball02_CY"}, {40, "Wave02_CY"},  {41, "Wave01B_CY"},
};

constexpr WaveLook kWaves = {.first = 1,
                             .end = 100,
                             .inner = 41,
                             .outer = 40,
                             .markBase = -1,
                             .alphaStepP = {32, 32},
                             .alphaStepQ = {24, 24},
                             .sparks = 0};

// Advances a mote one step and frees it, by setting its age to 0, once its scale is under 10. A
// scale of 2000 with a divisor of 125 becomes 2000 * 100 / 125 - 20 = 1580. Motes calls this twice
// a frame, so a change here counts double on screen.
void AdvanceGuardMote(SpellInt* r) {
    ++r[PARTICLE_AGE];
    const double d = Tenths(r[kDirection]);
    r[PARTICLE_X] += PolarX(r[kSpeed], d);
    r[PARTICLE_Y] += PolarY(r[kSpeed], d);
    r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
    r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 20;
    if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
    r[kRotation] += r[kRotationStep];
}

// Every mote is drawn dark and advanced, then drawn lit and advanced again.
void Motes(CSpell& s, int64_t f, int64_t tx, int64_t ty) {
    // Seven frames of three make at most 21 motes, which fit in the 100 records. The offsets are
    // in pixels and become hundredths by the final factor of 100.
    for (int i = 0; f >= 16 && f <= 22 && i < 3; ++i) {
        SpellInt* r = s.SpawnRecord(9000, 9100, kMoteWidth);
        if (!r) break;
        r[PARTICLE_X] = (tx + SpellRand(600) - 300) * 100;
        r[PARTICLE_Y] = (ty + SpellRand(600) - 300) * 100;
        r[kSpeed] = SpellRand(400);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        r[kScale] = 100 + SpellRand(2000);
        r[kRotationStep] = 20 + SpellRand(4);
        r[kScaleDivisor] = 112 + SpellRand(18);
    }
    s.ForEachLive(9000, 9100, kMoteWidth, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kScale]), rot = Tenths(r[kRotation]);
        SpellBlend(plat::kBlendAlpha, 255);
        // The brightness is a drawing state shared with later calls, so the dark pass puts it back
        // to 255 before moving on.
        plat::SetDrawBright(50, 50, 50);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 800, rot, 10);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 660, rot, 10);
        SpellBlend(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        AdvanceGuardMote(r);
    });
    // A mote that the dark pass has just freed is skipped here, and the rest are drawn one step
    // further on, so the lit image sits slightly ahead of the dark one.
    s.ForEachLive(9000, 9100, kMoteWidth, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kScale]), rot = Tenths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, 33);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 660, rot, 12);
        SpellBlend(plat::kBlendAdd, 66);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 800, rot, 10);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1000, rot, 11);
        SpellBlend(plat::kBlendNone, 255);
        AdvanceGuardMote(r);
    });
}

void RisingLines(CSpell& s, int64_t f, int64_t tx) {
    if (f >= 1 && f <= 19)
        if (SpellInt* r = s.SpawnRecord(100, 200)) {
            r[PARTICLE_X] = (tx + SpellRand(400) - 200) * 100;
            r[PARTICLE_Y] = 118800;
            r[kLineSpeed] = -2000;
            r[kLineXSize] = 120 + SpellRand(360);
            r[kLineYSize] = 120 + SpellRand(240);
            r[kLineAlpha] = 100 + SpellRand(200);
            r[kLineXFactor] = 115 + SpellRand(15);
            r[kLineAngle] = -9000;
        }
    s.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kLineAlpha]);
        DrawRotatedXY(s, SaturateInt(SpellPixels(r[PARTICLE_X])), SaturateInt(SpellPixels(r[PARTICLE_Y])),
                      static_cast<double>(r[kLineXSize]) / 1000, static_cast<double>(r[kLineYSize]) / 1000,
                      Hundredths(r[kLineAngle]), 9);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kLineSpeed];
        r[kLineXSize] = ScaleDiv(r[kLineXSize], r[kLineXFactor], 100);
        // Subtracting 4 is what lets the size pass below 0 and free the record; division alone
        // would not take a positive size below 0. A line starting at 120 goes to 110 next and ends
        // after about 17 steps.
        r[kLineYSize] = ScaleDiv(r[kLineYSize], 100, 105) - 4;
        if (r[kLineYSize] < 0) r[PARTICLE_AGE] = 0;
        r[kLineAlpha] -= 5;
    });
}

void Run(CSpell& s, int frame) {
    const int64_t f = frame;
    s.DrawScreenDim(frame, 58, 210);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00000.ogg");
        LoadImageFiles(s, kImages, kSpellImageStems);
    }
    const int64_t tx = s.TargetCenterX(), ty = s.TargetCenterY();
    Motes(s, f, tx, ty);
    const double since = static_cast<double>(f - 16);
    if (f >= 16) {
        // Slot 7 is never loaded: this layer shows nothing.
        SpellBlend(plat::kBlendAdd, 920 - 20 * f);
        DrawRotated(s, SaturateInt(tx), SaturateInt(ty), 4.0 + 0.1 * since, 0, 7);
        const double turn = Degrees(12 * f);
        SpellBlend(plat::kBlendAdd, 720 - 20 * f);
        FlatCircle(s, tx, ty + 40, 1.2 + 0.012 * since, turn, 32);
        FlatCircle(s, tx, ty + 20, 1.6 + 0.018 * since, turn, 32);
    }
    // The glow climbs by 10 a frame to 140 at frame 15, jumps to 300 at frame 16 as the shield
    // appears, and reaches 0 at frame 46.
    SpellBlend(plat::kBlendAdd, f <= 15 ? 10 * (f - 1) : 460 - 10 * f);
    DrawRotated(s, SaturateInt(tx), SaturateInt(ty), 3.0, 0, 1);
    if (f >= 16) {
        SpellBlend(plat::kBlendAdd, 540 - 15 * f);
        DrawRotated(s, SaturateInt(tx), SaturateInt(ty + 16), 1.0 + 0.01 * since, 0, 0);
        SpellBlend(plat::kBlendAdd, 1080 - 30 * f);
        DrawRotated(s, SaturateInt(tx + 12), SaturateInt(ty), 15.0, 0, 2);
        SpellBlend(plat::kBlendAdd, 460 - 10 * f);
        DrawRotated(s, SaturateInt(tx), SaturateInt(ty), 0.8, 0, 3);
        DrawRotated(s, SaturateInt(tx), SaturateInt(ty), 1.2, 0, 3);
    }
    if (f >= 16 && f <= 19) {
        // The wave spawner is given hundredths, unlike tx and ty, which are in pixels; 96000 is x
        // 960. Four frames of two give eight waves.
        const int64_t by = int64_t{s.TargetBaseY()} * 100;
        SpawnWave(s, kWaves, 96000, by, false);
        SpawnWave(s, kWaves, 96000, by, true);
    }
    UpdateWaves(s, kWaves);
    RisingLines(s, f, tx);
    CGameSystem& sys = *s.system;
    if (f >= 16 && f <= 25) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(130 - 5 * f));
    // Written on every frame: 16 at frame 16 down to 2 at frame 23, then 0, which ends the shake.
    sys.shakeRequest = f >= 16 && f <= 23 ? static_cast<int>(2 * (24 - f)) : 0;
    s.HitStop(frame, 16, 18, 35);
}

} // namespace guard686

// Run dereferences the system pointer without a test of its own, so the check here has to stay.
int AnimateGuard(CSpell& spell, int frame) {
    spell.endFrame = 58;
    spell.hitFrame = 20;
    if (spell.system) guard686::Run(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character34
