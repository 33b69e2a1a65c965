// The spell base class: the numbers of one battle action (copied from the spell table, then adjusted by the
// class), its effect table, its animation resources and particle work area, and the toolkit every animation is
// drawn with (anchor positions, screen dim, hit stops, glows, trails, bursts, smoke).
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>
#include <string>
#include <string_view>

class CGameSystem;
class CBattle;
class CSpellData;
class CCharacter;
class CUnit;

// AnimateResult.
constexpr int ANIMATE_RUNNING = 0;
constexpr int ANIMATE_IMPACT = 1;
constexpr int ANIMATE_DONE = 2;

// CutInLevel: the portrait banner drawn over the action.
constexpr int CUTIN_NONE = 0;
constexpr int CUTIN_SHORT = 1;
constexpr int CUTIN_MEDIUM = 2;
constexpr int CUTIN_LONG = 3;

constexpr int SPELL_IMAGE_COUNT = 100;
constexpr int SPELL_SOUND_COUNT = 100;
constexpr int SPELL_EFFECT_COUNT = 1000; // by buff id
constexpr int SPELL_ELEMENT_COUNT = 8;

// Spell ids of the common commands (attack 10 and magic attack 11 are in party/CUnit.h).
constexpr int SPELL_CHARGE = 12;
constexpr int SPELL_DEFEND = 13;
constexpr int SPELL_ESCAPE = 14;
constexpr int SPELL_PURSUIT = 15;
constexpr int SPELL_PURSUIT_MAGIC = 16;
constexpr int SPELL_ATTACK_VARIANT = 17;
constexpr int SPELL_FOLLOW_UP = 18;

// The two colours of a rule's popup: (175, 255, 255) and (255, 255, 255).
enum class PopupColour { Cyan, White };

// One entry of a spell's effect table, by buff id; an amount of 0 has no effect.
struct SpellEffectEntry {
    int amount = 0;
    int turns = 0;
    int chance = 0; // percent; 10000 always succeeds
};

class CSpell {
public:
    // Base defaults: param 1, damage rates 95..105, action value 5000, end frame 60, hit frame 40, all else 0.
    CSpell();
    // Releases every image and sound the animation loaded. Virtual: the battle owns spells through CSpell.
    virtual ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    // Draws one frame of the action (1 on the first call; called on after ANIMATE_DONE until the action closes).
    virtual int Animate(int frame);
    // Once, when the action starts, before targets are marked and damage is computed.
    virtual void OnCast();
    // Once, on the first frame Animate returns non-zero, before the damage and the effect table are applied.
    virtual void OnImpact();

    // Copies row spellId of the spell table into the numbers and decodes elements, power and defence. An id
    // without a row (outside 2..1999) or a spell without a table keeps the base defaults.
    void LoadData();

    // The spell's name; empty when it has none.
    std::u16string_view Name() const { return name ? std::u16string_view(*name) : std::u16string_view(); }

    // ---- Anchor positions on the 1920 x 1080 screen. Slots are 0..16; any other slot gives 0.
    int ScreenCenterX() const { return 960; }
    int TargetBaseY() const;
    int UnitX(int slot) const;
    int UnitCenterX(int slot) const { return UnitX(slot); }
    int TargetX() const;
    int TargetCenterX() const { return TargetX(); }
    int UnitY(int slot) const;
    int TargetY() const;
    int UnitCenterY(int slot) const;
    int TargetCenterY() const;

    // ---- Screen effects
    // A black veil over the screen: fades in over frames 0..9, holds alpha, fades out from length - 10.
    void DrawScreenDim(int frame, int length, int alpha);
    // Blocks for ms milliseconds while from <= frame <= to, unless hit stops are switched off.
    void HitStop(int frame, int from, int to, int ms);

    // ---- Glows and trails (positions in 1/100 pixel, angles in 1/100 degree, scales in 1/1000). The spawners take
    // the first free record of [first, end) and return its index (-1 when the range is full); the record's fields
    // are named in SpellToolkit.h (glow::, trail::, burst::, smoke::).
    int SpawnParticle(int first, int end, int x, int y, int speed, int speedDivisor, int direction, int directionStep,
                      int rotation, int rotationStep, int scale, int scaleDivisor, int alpha, int alphaStep, int image);
    void UpdateGlowParticles(int first, int end, int haloAlpha, int haloScale);
    void UpdateGlowParticlesAlpha(int first, int end, int haloAlpha, int haloScale);
    int UpdateGlowParticle(int index, int haloAlpha, int haloScale);
    int SpawnTrailParticle(int first, int end, int x, int y, int speed, int factor, int direction, int directionStep,
                           int sizeDivisor, int stretch, int alpha, int image, int childImage, int tripleChance);
    void UpdateTrailParticles(int first, int end, int childFirst, int childEnd, int childCount, int childSpread,
                              int childSpeed, int childSpeedDivisor, int childScale, int childScaleDivisor);
    void UpdateTrailParticlesAlpha(int first, int end, int childFirst, int childEnd, int childCount, int childSpread,
                                   int childSpeed, int childSpeedDivisor, int childScale, int childScaleDivisor);

    // ---- Bursts and smoke
    void SpawnBurst(int first, int end, int x, int y, int radius, int length, int speed, int sparkGroups,
                    int sparksPerGroup, int debrisGroups, int debrisPerGroup, int sparkAlpha, int sparkAlphaStep,
                    int debrisAlpha, int debrisAlphaStep, int image);
    void UpdateBurstParticles(int first, int end);
    void SpawnSmokeParticle(int first, int end, int x, int y, int size, int widthFactor, int heightFactor,
                            int doubleChance, int alpha, int alphaStep, int image, int alphaBlend);
    void UpdateSmokeParticles(int first, int end);

    // ---- Helpers of the spell classes
    // The common construction sequence: links, id, parameter, cut-in level, then the table row.
    void Bind(CBattle* battle, int spellId, int param, int cutInLevel);
    // The unit in a battle slot: null without a battle, for a slot outside 0..16 or an empty slot.
    CUnit* UnitAt(int slot) const;
    // The unit in the battle's actor slot (null as for UnitAt): an action whose actor is gone does nothing.
    CUnit* ActorUnit() const;
    // The record of the acting character (the battle's actorUnitId below 100 with a record), or null.
    CCharacter* ActorRecord() const;
    // Whether the acting character has learned a skill or spell node (false without a record).
    bool ActorHasSkill(int skillId) const;
    // The acting character's special-effect total of a type (0 without a character).
    int ActorSpecialEffect(int type) const;
    // Whether the unit in the actor slot has learned a skill (party slots only; false without a battle).
    bool ActorSlotHasSkill(int skillId) const;
    // A fired rule's popup at the actor's slot: the skill's name, then Battle.tsv line 99.
    void ActorSkillPopup(int skillId, PopupColour colour, std::u16string_view format);
    // effects[buffId] += {amount, turns, chance}; a buff id outside 0..999 is ignored.
    void AddEffect(int buffId, int amount, int turns, int chance);
    // The standard result: ANIMATE_DONE from endFrame, ANIMATE_IMPACT from hitFrame, else ANIMATE_RUNNING.
    int FrameResult(int frame) const;
    // Loads an image into images[slot] (a sound into sounds[slot] with 3 playback buffers); a handle already in
    // the slot is released first. Slots outside 0..99 are ignored.
    void LoadImageAt(int slot, const char* path);
    void LoadSoundAt(int slot, const char* path);
    // The handle of images[slot] (sounds[slot]); 0 for a slot outside 0..99.
    int Image(int64_t slot) const { return slot >= 0 && slot < SPELL_IMAGE_COUNT ? images[slot] : 0; }
    int Sound(int64_t slot) const { return slot >= 0 && slot < SPELL_SOUND_COUNT ? sounds[slot] : 0; }
    // Plays sounds[slot] once through the game system's sound-effect volume.
    void PlaySound(int slot);
    // A glow or trail record of the work area (20 ints).
    SpellInt* Particle(int index) { return particles.Record(index); }
    // The one free-record search, of the toolkit's spawners and the spells' own: takes the free record (age 0) with
    // the lowest index in [first, end) of records of `width` ints, sets its age to 1 and returns it (its index in
    // *index when asked); null (index -1) when the range has no free record.
    SpellInt* SpawnRecord(int first, int end, int width = SPELL_PARTICLE_INTS, int* index = nullptr);
    // Calls f(record) for every live record (age 1 or more) of [first, end), in index order.
    template <typename F> void ForEachLive(int first, int end, int width, F&& f) {
        if (!particles.Allocated() || width <= 0 || width > SPELL_PARTICLE_INTS) return;
        const int count = SPELL_PARTICLE_AREA_INTS / width;
        const int last = end < count ? end : count;
        int i = first < 0 ? 0 : first;
        if (spellarea::g_rangeWatch) spellarea::g_rangeWatch(i, last, width);
        // Past LiveEnd nothing is live; it is asked again each time, as f may spawn into the range.
        if (i >= particles.LiveEnd(last, width)) return;
        SpellInt* r = particles.WalkData() + static_cast<ptrdiff_t>(i) * width;
        for (; i < particles.LiveEnd(last, width); ++i, r += width)
            if (r[PARTICLE_AGE] >= 1) {
                particles.Expose(i * width);
                f(r);
            }
    }

    // ---- Fields, in declaration order
    CGameSystem* system = nullptr;
    CBattle* battle = nullptr;
    CSpellData* spellData = nullptr;
    const std::u16string* name = nullptr; // points into the spell table
    int spellId = 0;
    int param = 1;
    int mpCost = 0;
    int tpCost = 0;
    int range = 0;
    int cutInLevel = CUTIN_NONE;
    int elementFlags[SPELL_ELEMENT_COUNT] = {};
    int noElement = 0;
    int power[5] = {};   // percent of the actor's ATK, MAG, DEF, MND, SPD; negative heals
    int defense[2] = {}; // percent of the target's DEF, MND
    int damageRatio = 0;
    int hitBonus = 0;
    int drainPercent = 0;
    int partyDrainPercent = 0;
    int damageRateMax = 105;
    int damageRateMin = 95;
    int actionValue = 5000;
    int spellCt = 0;
    int castTurnMultiple = 0;
    int castTurnMin = 0;
    int turnCost = 0;
    SpellParticleArea particles;
    int images[SPELL_IMAGE_COUNT] = {};
    int sounds[SPELL_SOUND_COUNT] = {};
    int endFrame = 60;
    int hitFrame = 40;
    SpellEffectEntry effects[SPELL_EFFECT_COUNT] = {};

private:
    void UpdateGlows(int first, int end, int haloAlpha, int haloScale, bool alphaBlend);
    // The halo numbers of a glow pass, the same for every glow of the pass: alpha / alphaDivisor (0: no halo alpha)
    // and scale / scaleDivisor (0: a halo of scale 0).
    struct GlowHalo {
        int alphaDivisor;
        double scaleDivisor;
    };
    static GlowHalo GlowHaloOf(int haloAlpha, int haloScale);
    void DrawAndAdvanceGlow(SpellInt* p, const GlowHalo& halo, int blendMode, bool rotateHalo);
    void UpdateTrails(int first, int end, int childFirst, int childEnd, int childCount, int childSpread, int childSpeed,
                      int childSpeedDivisor, int childScale, int childScaleDivisor, int blendMode);
};

// Power and defence texts as the table writes them: "1,%d,%d,%d,%d,%d" (up to 21 characters), "22,%d,%d,%d,%d,%d"
// (22 or more: a healing spell, values negated) and "1,%d,%d". Exposed for tests.
void DecodePowerText(std::u16string_view text, int power[5]);
void DecodeDefenseText(std::u16string_view text, int defense[2]);
// Element digits: 0 sets noElement; each decimal digit 1..7 of a positive value sets flag digit - 1, any other
// digit flag 7; a negative value sets nothing.
void DecodeAttribute(int attribute, int flags[SPELL_ELEMENT_COUNT], int* noElement);
