// Spells 161 to 174: the charge circle at the screen centre (960, 432) (172: low, at (960, 756)) with each spell's own
// layers. 161 bursts into
// embers and impact twinkles, 162 sprays bubbles composited through a screen blend, 163 spins wind waves, 164
// throws a whirl of petals, 165 shoots flares of fog and gears. The pair spells 166 to 170 add a sigil spinning to
// rest and a burst circle to the frame, and combine two of those layers (with embers and fog puffs). The hit lands
// on frame 70 (the spenders 171 to 174: 64); done from frame 120.
//
// Records of 20 ints in the spell's work area:
//   0-299      charge twinkles          300-599    converging sparks
//   600-999    impact twinkles (161, 166), bubbles (162, 167: 600-799), waves (163), petals (164, 168, 169),
//              flares (165, 170)
//   1000-1499  embers (161, 166); 167: embers 800-1499; 169: embers 1300-1599; waves of 168 and 170: 1000-1399
//   5000-5999  the petals' glows        6000-9999  glows
//   172: flares 600-999, pillar sources 1000-1099 and beams 1100-1999; 174: dark flares 600-999, the flare stream
//   1000-1199, jewels 1200-1299 and their sparks among the glows from 8000
#include "spells/c08_09/ChargeAnimation.h"

#include "spells/c08_09/ChargeFiles.h"

#include <cstdint>

namespace character8 {

namespace chargespells {

constexpr chargecircle::Numbers Spell163Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.centreBurstLast = 91;
    n.warmEnd = 79;
    n.warmFade = {800, 10};
    n.shakeEnd = 110;
    return n;
}
constexpr chargecircle::Numbers kSpell163Circle = Spell163Circle();

constexpr chargecircle::Numbers Spell166Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.warmEnd = 79;
    n.warmFade = {640, 8};
    return n;
}
constexpr chargecircle::Numbers kSpell166Circle = Spell166Circle();

// The pair spells fade their fill out by frame 79; 168 and later shake on to frame 109.
constexpr chargecircle::Numbers PairCircle(uint32_t colour, chargecircle::Ramp fade, int shakeEnd, int halo) {
    chargecircle::Numbers n = kSpell166Circle;
    n.warmColour = colour;
    n.warmFade = fade;
    n.shakeEnd = shakeEnd;
    n.glowHalo = halo;
    return n;
}
constexpr chargecircle::Numbers Spell168Circle() {
    // A core without its blur, a flash of one layer and no blur pair.
    chargecircle::Numbers n = PairCircle(0xDCDC46, {640, 8}, 110, 33);
    n.coreBlur = false;
    n.flashBlur = {1200, 10};
    n.flashWhiteLayer = false;
    n.blurPair = false;
    return n;
}
constexpr chargecircle::Numbers kPairCircles[] = {
    kSpell166Circle,
    PairCircle(0x6496FF, {720, 9}, 100, 20), // 167: azure
    Spell168Circle(),                        // 168: yellow
    PairCircle(0xFFC880, {640, 8}, 110, 50), // 169: warm
    PairCircle(0x9B32FF, {640, 8}, 110, 50), // 170: violet
};

// 171: the ring alone at the core, a flash of two equal layers (the second of an image slot never loaded), longer
// bursts, reflections under the sigil and the burst circle, and a violet fill; the hit stop on 64 to 68.
constexpr chargecircle::Numbers Spell171Circle() {
    chargecircle::Numbers n = PairCircle(0x9B32FF, {640, 8}, 110, 50);
    n.ringOnly = true;
    n.flashBlur = {1200, 10};
    n.flashWhite = {1200, 10};
    n.scatterLast = 92;
    n.centreBurstLast = 93;
    n.centreBurstFalloff = 92;
    n.stopFirst = 64;
    n.stopLast = 68;
    n.stopMs = 67;
    n.reflections = true;
    return n;
}
constexpr chargecircle::Numbers kSpell171Circle = Spell171Circle();

// 173: 171's frame with softer glow halos.
constexpr chargecircle::Numbers Spell173Circle() {
    chargecircle::Numbers n = kSpell171Circle;
    n.glowHalo = 33;
    n.glowHaloScale = 40;
    return n;
}
constexpr chargecircle::Numbers kSpell173Circle = Spell173Circle();

// 174: the full core of the single spells with an indigo fill, fewer centre glows, the sigil's reflection and the
// spenders' shake and hit stop.
constexpr chargecircle::Numbers Spell174Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.centreBurstCount = 3;
    n.warmColour = 0x8048FF;
    n.shakeEnd = 110;
    n.stopFirst = 64;
    n.stopLast = 68;
    n.stopMs = 67;
    n.reflections = true;
    return n;
}
constexpr chargecircle::Numbers kSpell174Circle = Spell174Circle();

constexpr const chargecircle::Numbers& CircleOf(ChargeSpell which) {
    // 172 shares 171's frame, low on the screen.
    if (which == ChargeSpell::Spell171 || which == ChargeSpell::Spell172) return kSpell171Circle;
    if (which == ChargeSpell::Spell174) return kSpell174Circle;
    if (which == ChargeSpell::Spell173) return kSpell173Circle;
    if (which == ChargeSpell::Spell163) return kSpell163Circle;
    if (which >= ChargeSpell::Spell166)
        return kPairCircles[static_cast<int>(which) - static_cast<int>(ChargeSpell::Spell166)];
    return chargecircle::kCharacter8;
}

Animation::Animation(CSpell& spell, ChargeSpell which)
    : s_(spell), sys_(*spell.system), which_(which), centreY_(which == ChargeSpell::Spell172 ? kLowCentreY : kCentreY),
      circle_(spell, CircleOf(which), kCentreX, centreY_) {}

void Animation::Run(int f) {
    const SpellFiles& files = kFiles[static_cast<int>(which_)];
    s_.DrawScreenDim(f, kEndFrame, 220);
    if (f == 1) {
        LoadSpellFiles(s_, files.images, files.sounds);
        for (int slot = 0; slot < 32; ++slot)
            if (files.openingSlots & (1u << slot)) s_.PlaySound(slot);
    }
    if (f == files.chimeFrame) s_.PlaySound(files.chimeSound);
    if (f == 60)
        for (int slot = files.impactFirst; slot < files.impactFirst + files.impactCount; ++slot)
            s_.PlaySound(slot);
    switch (which_) {
    case ChargeSpell::Spell161:
        if (f >= 60 && f <= 71)
            for (int i = 0; i < 10; ++i)
                circle_.SpawnTwinkle(kImpactTwinkleFirst, kImpactTwinkleEnd, f, 10, -600);
        circle_.UpdateTwinkles(kImpactTwinkleFirst, kImpactTwinkleEnd, 10);
        if (f >= 60 && f <= 74) circle_.SpawnEmber(kEmberFirst, kEmberEnd, f, 60, kLargeEmbers);
        circle_.UpdateEmbers(kEmberFirst, kEmberEnd, 30, 32, 31);
        break;
    case ChargeSpell::Spell162:
        BubbleSpray(f);
        break;
    case ChargeSpell::Spell163:
        CentreWaves(f, kWaveFirst, kWaveEnd, 91, false, plat::kBlendAdd);
        break;
    case ChargeSpell::Spell164:
        s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
        PetalWhirl(f);
        break;
    case ChargeSpell::Spell165:
        ImpactFlares(f, 78, false);
        break;
    case ChargeSpell::Spell171:
    case ChargeSpell::Spell173:
        RunMoon(f);
        return;
    case ChargeSpell::Spell172:
        RunPillars(f);
        return;
    case ChargeSpell::Spell174:
        RunJewels(f);
        return;
    default:
        RunPair(f);
        return;
    }
    circle_.Frame(f);
}

// The pair spells: each one's under-layers, the sigil, the burst circle, the centre stack, the charge
// twinkles and sparks, then each one's embers, bursts, fog puffs, glows and petals, then the fill, the shake and
// the hit stop.
void Animation::RunPair(int f) {
    switch (which_) {
    case ChargeSpell::Spell166:
        if (f >= 56 && f <= 79)
            for (int i = 0; i < 10; ++i)
                circle_.SpawnTwinkle(kImpactTwinkleFirst, kImpactTwinkleEnd, f, 10, -400);
        circle_.UpdateTwinkles(kImpactTwinkleFirst, kImpactTwinkleEnd, 10);
        break;
    case ChargeSpell::Spell167:
        BubbleSpray(f);
        break;
    case ChargeSpell::Spell168:
        CentreWaves(f, kPairWaveFirst, kPairWaveEnd, 91, false, plat::kBlendAdd);
        break;
    case ChargeSpell::Spell170:
        CentreWaves(f, kPairWaveFirst, kPairWaveEnd, 86, true, plat::kBlendAdd);
        ImpactFlares(f, 78, false);
        break;
    default:
        break;
    }
    circle_.ChargeSigil(f);
    circle_.BurstCircle(f);
    circle_.CentreStack(f);
    circle_.ChargeTwinkles(f);
    circle_.ConvergingSparks(f);
    switch (which_) {
    case ChargeSpell::Spell166:
        Embers(f, kEmberFirst, kEmberEnd, 4, 30, kLargeEmbers);
        Bursts(f);
        FogPuffs(f, 42);
        circle_.UpdateGlows();
        break;
    case ChargeSpell::Spell167:
        Embers(f, 800, 1500, 2, 60, kSmallEmbers);
        Bursts(f);
        circle_.UpdateGlows();
        break;
    case ChargeSpell::Spell168:
        Bursts(f);
        circle_.UpdateGlows();
        s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
        PetalWhirl(f);
        break;
    case ChargeSpell::Spell169:
        Bursts(f);
        FogPuffs(f, 40);
        circle_.UpdateGlows();
        Embers(f, 1300, 1600, 4, 50, kLargeEmbers);
        s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
        PetalWhirl(f);
        break;
    default:
        Bursts(f);
        circle_.UpdateGlows();
        break;
    }
    circle_.WarmGlowFill(f);
    circle_.CircleShakeRule(f);
    circle_.CircleHitStop(f);
}

// 171: wind waves under the reflected sigil and the ring, shaded twinkles, flares, the burst circle, a rising
// moon, a flattened ground circle and shadowed orbs.
// 173 adds streaks rushing in, a halo veil, twinkles in nine colours in place of the shaded ones, larger orbs
// and an afterglow.
void Animation::RunMoon(int f) {
    const bool full = which_ == ChargeSpell::Spell173;
    CentreWaves(f, kPairWaveFirst, kPairWaveEnd, 76, true, plat::kBlendAlpha);
    circle_.ChargeSigil(f);
    circle_.CentreStack(f);
    if (full) ConvergingStreaks(f);
    circle_.ChargeTwinkles(f);
    circle_.ConvergingSparks(f);
    if (!full) ShadedTwinkles(f, 75, false);
    ImpactFlares(f, 84, true);
    circle_.BurstCircle(f);
    MoonGlow(f);
    GroundCircle(f);
    if (full && f >= 60) {
        SpellBlend(plat::kBlendAlpha, 600 - 10 * (int64_t{f} - 60));
        DrawCentre(16, 6.6 + 0.0012 * (f - 60), 0);
    }
    if (full) ShadedTwinkles(f, 87, true);
    ImpactOrbs(f, full);
    if (full) AfterglowStack(f);
    Bursts(f);
    circle_.UpdateGlows();
    circle_.WarmGlowFill(f);
    circle_.CircleShakeRule(f);
    circle_.CircleHitStop(f);
}

// 172, low on the screen: pillars of light round an ellipse, shaded flares, a moon over two flattened circles,
// the reflected sigil, the burst circle and the ring alone at the core, then the circles and particles of 171.
void Animation::RunPillars(int f) {
    LightPillars(s_, f, kCentreX, centreY_);
    ImpactFlares(f, 78, true);
    SpellBlend(plat::kBlendAlpha, 600 - 5 * int64_t{f});
    if (f >= 60) DrawLow(16, 6.6 + 0.033 * (f - 60), 0);
    SpellBlend(plat::kBlendAdd, 720 - 6 * int64_t{f});
    if (f >= 60) {
        DrawLow(15, 1.2 + 0.004 * (f - 60), 0);
        DrawLow(16, 6.6 + 0.033 * (f - 60), 0);
        const double spin = Degrees(-8.0 * f);
        const double s1 = CGameSystem::TweenReal(1.8, 30, TWEEN_EASE_OUT, 3.0, f - 60) + 0.006 * (f - 60);
        sys_.DrawTransformedImage(kCentreX, centreY_, s1, s1 / 4, spin, s_.Image(22));
        const double s2 = CGameSystem::TweenReal(4.2, 30, TWEEN_EASE_OUT, 3.0, f - 60) + 0.01 * (f - 60);
        sys_.DrawTransformedImage(kCentreX, centreY_ - 32, s2, s2 / 4, spin, s_.Image(22));
    }
    circle_.ChargeSigil(f);
    circle_.BurstCircle(f);
    circle_.ChargeCore(f);
    circle_.SummonCircle(f);
    circle_.CircleTrio(f);
    circle_.ShockRing(f);
    circle_.ChargeTwinkles(f);
    circle_.ConvergingSparks(f);
    Bursts(f);
    circle_.UpdateGlows();
    circle_.WarmGlowFill(f);
    circle_.CircleShakeRule(f);
    circle_.CircleHitStop(f);
}

// 174: the reflected sigil over the full centre stack, a stream of flares, dark gear flares and the five jewels,
// then the charge particles and the bursts.
void Animation::RunJewels(int f) {
    circle_.ChargeSigil(f);
    circle_.CentreStack(f);
    if (f >= 60 && f < 94)
        for (int i = 0; i < 4; ++i)
            SpawnFlare(kStreamFirst, kStreamEnd, f, 14, {.spread = 20, .base = 120});
    s_.ForEachLive(kStreamFirst, kStreamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StreamFlare(r); });
    if (f >= 60 && f < 88 && f % 2 == 0)
        for (int i = 0; i < 2; ++i)
            SpawnFlare(kFlareFirst, kFlareEnd, f, 30, {.spread = 10, .base = 110});
    plat::SetDrawBright(0, 0, 0);
    s_.ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DarkFlare(r); });
    plat::SetDrawBright(255, 255, 255);
    JewelOrbit(s_, f, kCentreX, centreY_);
    circle_.ChargeTwinkles(f);
    circle_.ConvergingSparks(f);
    Bursts(f);
    circle_.UpdateGlows();
    circle_.WarmGlowFill(f);
    circle_.CircleShakeRule(f);
    circle_.CircleHitStop(f);
}

} // namespace chargespells

int AnimateCharge(CSpell& spell, int frame, ChargeSpell which) {
    // The spenders hit as their moon rises.
    const int hit = which >= ChargeSpell::Spell171 ? 64 : chargespells::kHitFrame;
    return RunAnimation<chargespells::Animation>(spell, frame, hit, chargespells::kEndFrame, which);
}

void AddChargeSkills(CSpell& spell, int magSkill, int magRaise) {
    if (spell.ActorHasSkill(magSkill)) spell.power[1] = AddSaturate(spell.power[1], magRaise);
    if (spell.ActorHasSkill(2485))
        spell.damageRatio = AddSaturate(spell.damageRatio, int64_t{spell.damageRatio} * 20 / 100);
}

} // namespace character8
