/*
 * Runs a town scene from its table, one frame per call of PlayTownScene. A call counts the frame,
 * draws the picture, portraits and text as the previous call left them, and then lets the opening,
 * the current step or the ending act. The event's `step` and `frame` carry the progress between
 * calls; GoTo sets the frame to 0, so a step's logic first sees frame 1. Steps lead through `next`
 * to the ending, which applies the effects before it writes the flags.
 */
#include "events/TownFrame.h"

#include "events/CEventManager.h"
#include "events/SceneScript.h"
#include "events/StoryFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>

namespace townframe {

constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr uint32_t kBlack = 0;
constexpr int kSoundBuffers = 3;
// The spark flash's white glow: 6 per frame up to frame 60, then down from 360.
constexpr int kSparkGlowRate = 6;
// Equals 6 x 60, so the rising and falling slopes meet on frame 60. After the clamp to 255 the
// glow is full white from frame 43 to frame 77 (258 on both) and gone on frame 120.
constexpr int kSparkGlowPeak = 360;
constexpr int kSparkSpawnsPerFrame = 2;

CTown* TownOf(const CEvent& e) {
    return e.manager ? e.manager->town : nullptr;
}

CParty* PartyOf(const CEvent& e) {
    return e.manager ? e.manager->party : nullptr;
}

// Called on the scene's first call only. The text is chosen by the event's own number; the default
// mask 0xF80 enables slots 7 to 11 and disables the rest.
void SetUp(CEvent& e, const TownScene& scene) {
    e.LoadText(e.number);
    auto slot = [&](int i) { return (scene.portraitSlots >> i) & 1; };
    e.EnablePortraitSlots(slot(0), slot(1), slot(2), slot(3), slot(4), slot(5), slot(6), slot(7), slot(8), slot(9),
                          slot(10), slot(11));
    e.LoadBackground(scene.background);
    // The pool belongs to the system, not to the event, so it has to be emptied before this scene
    // draws from it.
    if (scene.sceneParticles && e.system) e.system->ClearSceneParticles();
    for (const SoundFile& sound : scene.sounds) {
        if (sound.slot < 0 || sound.slot >= EVENT_SOUND_COUNT || !sound.path) continue;
        // The old handle is released before the new one overwrites it, because the event keeps no
        // other copy of it.
        plat::DeleteSound(e.sounds[sound.slot]);
        e.sounds[sound.slot] = plat::LoadSound(sound.path, kSoundBuffers);
    }
}

void HoldBannerTimer(CEvent& e) {
    if (e.system) e.system->secondaryFrameCounter = 0;
}

// The town's own update does not run under a scene, so the scene keeps the hub's animation counter going, wherever
// it plays: a facility's own counter stays where the scene found it.
void AdvanceTown(CEvent& e) {
    CTown* town = TownOf(e);
    if (town) town->hubTimer = AddSaturate(town->hubTimer, 1);
}

// Both ends of a range count and the first match wins. Null makes PlayTownScene go to the ending.
const Step* FindStep(const TownScene& scene, int step) {
    for (const Step& s : scene.steps)
        if (step >= s.first && step <= s.last) return &s;
    return nullptr;
}

bool OkTriggered(const CEvent& e) {
    return e.system && e.system->IsTriggered(BUTTON_OK) != 0;
}

void GoTo(CEvent& e, int step) {
    e.step = step;
    e.frame = 0;
}

// By 10 inside a run, to the run's `next` from its last step.
void Advance(CEvent& e, const Step& s) {
    // A run from 10 to 30 plays 10, 20 and 30, then goes to `next`.
    GoTo(e, e.step < s.last ? e.step + 10 : s.next);
    if (e.system) {
        // Every banner line plays its entry from its first frame.
        e.system->secondaryFrameCounter = 0;
        e.system->PlaySystemSe(SE_SELECT);
    }
}

void RunDialogue(CEvent& e, const Step& s) {
    if (e.frame == 1) {
        e.ShowLine(s.line == LineRule::Next ? e.currentLine + 1 : e.step / 10);
        return;
    }
    if (e.frame < kDialogueWaitFrames || !OkTriggered(e)) return;
    // Read before Advance, which overwrites `step`.
    const bool leaving = e.step >= s.last;
    Advance(e, s);
    if (leaving && s.hideText) e.currentLine = 0;
}

void RunBanner(CEvent& e, const Step& s) {
    if (!e.system) return;
    const CTown* town = TownOf(e);
    // Without a town, or with an index outside the facility table, the banner gets a
    // value-initialised colour instead of reading past the array.
    const AttributeColor c =
        town && s.colour >= 0 && s.colour < TOWN_FACILITY_COUNT ? town->facilityColors[s.colour] : AttributeColor{};
    e.system->DrawBanner(180, 480, e.system->secondaryFrameCounter, c.red, c.green, c.blue, 255, e.Line(e.step / 10));
    if (e.frame >= kBannerWaitFrames && OkTriggered(e)) Advance(e, s);
}

// Needs nothing from the table row: a negative result from ShowLine ends the scene, and until then
// each OK moves the step on by 10 and the next frame 1 asks for one more line.
void RunOpenDialogue(CEvent& e) {
    if (e.frame == 1) {
        if (e.ShowLine(e.currentLine + 1) < 0) GoTo(e, EVENT_STEP_ENDING);
        return;
    }
    if (e.frame >= kDialogueWaitFrames && OkTriggered(e)) {
        GoTo(e, e.step + 10);
        if (e.system) e.system->PlaySystemSe(SE_SELECT);
    }
}

void ClearScene(CEvent& e) {
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.currentLine = 0;
}

// With rate 10, pivot 30, peak 300 and fall 0 the opacity is 200 on frame 20, 300 (drawn as 255)
// on frame 30 and 150 on frame 45. The 64-bit sums keep large values from overflowing before the
// clamp.
void RunCurtain(CEvent& e, const Step& s) {
    const int64_t rate = s.rate, frame = e.frame;
    const int64_t fall = s.fall != 0 ? s.fall : rate;
    const int64_t opacity = frame < s.pivot ? rate * frame : int64_t{s.peak} - fall * (frame - s.pivot);
    if (e.system)
        e.system->FillBox(0, 0, kScreenW, kScreenH, kBlack, plat::kBlendAlpha,
                          static_cast<int>(std::clamp<int64_t>(opacity, 0, 255)));
    // The old picture was already drawn on this call, so the new one shows from the next call; the
    // box should be opaque on both. A `change` of 0 never matches, since the frames start at 1,
    // and such a curtain clears nothing.
    if (e.frame == s.change) {
        ClearScene(e);
        if (s.picture != kKeepPicture) e.LoadBackground(s.picture);
    }
    if (e.frame >= s.end) GoTo(e, s.next);
}

void RunIntroduction(CEvent& e, const Step& s) {
    if (CParty* party = PartyOf(e)) party->DrawCharacterIntro(s.character, e.frame, 1);
    if (e.frame < kIntroductionWaitFrames || !OkTriggered(e)) return;
    GoTo(e, s.next);
    if (CTown* town = TownOf(e)) town->textScroll = town->textScrollMax = 0;
}

// The same rising spark as the scene pool's, but drawn over the text window and without additive blend.
void SpawnOverlaySpark(CGameSystem& system, storyframe::Colour tint, int frame) {
    const int x = plat::Rand(kScreenW) * 100;
    // The random bound grows with the frame, 5000 on frame 10 and 49500 on frame 99. Separate
    // locals also fix the order of the random draws, which a single argument list would leave
    // open.
    const int speed = SaturateInt(int64_t{1000} + plat::Rand(SaturateInt(int64_t{500} * frame)));
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = SaturateInt(int64_t{5} * frame + 100 + plat::Rand(2400));
    const int scaleDivisor = 102 + plat::Rand(2);
    system.SpawnOverlayParticle(x, 118800, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, 115, -9000, turn,
                                scale, scaleDivisor, 1200, -40, 0);
}

// Nothing in the scene is swapped here. A cue set on frame 60 does that, and since cues run
// earlier in the same call, the white box then covers the change.
void RunSpark(CEvent& e, const Step& s) {
    const int f = e.frame;
    if (f >= 1 && f <= kSparkSpawnFrames) {
        storyframe::SpawnRisingSparks(e, storyframe::kViolet, kSparkSpawnsPerFrame, f);
        if (s.overlayCopies && e.system) SpawnOverlaySpark(*e.system, storyframe::kViolet, f);
    }
    const int64_t strength = f < kSparkChangeFrame ? int64_t{kSparkGlowRate} * f
                                                   : kSparkGlowPeak - int64_t{kSparkGlowRate} * (f - kSparkChangeFrame);
    storyframe::DrawWhiteFlash(e, static_cast<int>(std::clamp<int64_t>(strength, 0, 255)));
    if (f >= s.end) GoTo(e, s.next);
}

void RunCue(CEvent& e, const Cue& cue) {
    switch (cue.kind) {
    case CueKind::SetPortrait:
        e.SetPortrait(cue.a, cue.b);
        break;
    case CueKind::ReplacePortrait:
        e.ReplacePortrait(cue.a, cue.b);
        break;
    case CueKind::EnableSlots: {
        auto on = [&](int i) { return (cue.a >> i) & 1; };
        e.EnablePortraitSlots(on(0), on(1), on(2), on(3), on(4), on(5), on(6), on(7), on(8), on(9), on(10), on(11));
        break;
    }
    case CueKind::HideText:
        e.currentLine = 0;
        break;
    }
}

// What any step may add to its shape: cues, a sound, a shake request and a glow.
void RunExtras(CEvent& e, const Step& s) {
    // Cues that share a frame run in table order, so a later one can override an earlier one.
    for (const Cue& cue : s.cues)
        if (cue.frame == e.frame) RunCue(e, cue);
    if (!e.system) return;
    CGameSystem& system = *e.system;
    if (s.sound != 0 && e.frame == 1 && s.sound < EVENT_SOUND_COUNT) system.PlaySe(e.sounds[s.sound]);
    // With top 60, divisor 4 and lastFrame 40, frame 20 requests 10 and frame 41 requests 0. That
    // zero is written only while the step still runs, so the step should outlast lastFrame.
    if (s.shake.divisor != 0)
        system.shakeRequest =
            e.frame >= 1 && e.frame <= s.shake.lastFrame ? (s.shake.top - e.frame) / s.shake.divisor : 0;
    const Glow& g = s.glow;
    // The default lastFrame of 0 fails this test, so a step without a glow draws no box. The glow
    // covers the text window but lies under a banner or curtain, which is drawn later.
    if (e.frame >= 1 && e.frame <= g.lastFrame) {
        const int64_t strength = int64_t{g.base} + int64_t{g.slope} * e.frame;
        system.FillBox(0, 0, kScreenW, kScreenH, plat::GetColour(g.red, g.green, g.blue), plat::kBlendAdd,
                       static_cast<int>(std::clamp<int64_t>(strength, 0, 255)));
    }
}

void RunStep(CEvent& e, const Step& s) {
    switch (s.shape) {
    case Shape::Dialogue:
        RunDialogue(e, s);
        break;
    case Shape::Banner:
        RunBanner(e, s);
        break;
    case Shape::OpenDialogue:
        RunOpenDialogue(e);
        break;
    case Shape::Curtain:
        RunCurtain(e, s);
        break;
    case Shape::Flash:
        e.StepFlash(s.frames, s.next, 0, plat::kBlendAlpha);
        break;
    case Shape::Introduction:
        RunIntroduction(e, s);
        break;
    case Shape::Pause:
        // An `end` of 60 keeps the pause for 60 calls, counting the one that leaves it.
        if (e.frame >= s.end) GoTo(e, s.next);
        break;
    case Shape::Spark:
        RunSpark(e, s);
        break;
    }
}

// The level is set to 1 first so that the gains count from a known base: level 12 means 11 gains,
// and level 1 or less means none.
void Join(CParty& party, CCharacter& c, int id, int level) {
    c.level = 1;
    c.rewardedLevel = 1;
    if (level > 1) party.GainLevels(id, level - 1);
    party.JoinCharacter(id);
}

// The tree entry is marked and its cost taken even when the learned list is already full. A
// `skill` of 0 takes the skill stored in the tree at that row and column.
void Gift(CCharacter& c, const Effect& g, int& learnedEntry) {
    if (g.row < 0 || g.row >= TREE_ROWS || g.column < 0 || g.column >= TREE_COLUMNS) return;
    c.treeMLearned[g.row][g.column] = 1;
    c.treeMPoints = AddSaturate(c.treeMPoints, -int64_t{g.cost});
    if (learnedEntry >= LEARNED_SKILL_COUNT) return;
    c.learnedSkills[learnedEntry++] = g.skill != 0 ? g.skill : c.treeM[g.row][g.column];
}

void ApplyEffects(CEvent& e, std::span<const Effect> effects) {
    CParty* party = PartyOf(e);
    if (!party) return;
    // Per character: joined before this ending (left untouched), and the next learned-list entry of its gifts.
    bool untouched[CHARACTER_COUNT] = {};
    // Starts at 0 for each character, so the first gift overwrites learnedSkills[0], the second
    // learnedSkills[1].
    int learnedEntry[CHARACTER_COUNT] = {};
    for (const Effect& effect : effects) {
        const int id = effect.character;
        if (id < 0 || id >= CHARACTER_COUNT) continue;
        CCharacter* c = party->Character(id);
        if (!c) continue;
        // A Join must stand before the gifts of its character, because only then is `untouched`
        // set in time to skip them. Gifts without a Join in the list are applied whether or not
        // the character has joined.
        if (effect.kind == EffectKind::Join) {
            if (party->joined[id] != 0) {
                untouched[id] = true;
                continue;
            }
            Join(*party, *c, id, effect.level);
        } else if (!untouched[id]) {
            Gift(*c, effect, learnedEntry[id]);
        }
    }
}

int RunEnding(CEvent& e, const TownScene& scene) {
    if (e.frame == 1) {
        if (scene.endingStart) scene.endingStart(e);
        e.currentLine = 0;
    }
    // The caller has to stop at EVENT_FINISHED: a further call would pass this test again and
    // repeat the effects, flags and finish.
    if (e.frame < kEndingFrames) return EVENT_CONTINUE;
    ApplyEffects(e, scene.effects);
    if (e.manager) {
        e.manager->SetFlag(e.number, scene.finalFlag);
        for (const FlagWrite& w : scene.flags)
            e.manager->SetFlag(w.flag, w.value, w.keepDone);
    }
    if (scene.finish) scene.finish(e);
    return EVENT_FINISHED;
}

int PlayTownScene(CEvent& e, const TownScene& scene) {
    if (e.step == 0 && e.frame == 0) SetUp(e, scene);
    // Counted before any logic, so the tests for frame 1 hold on a step's first call. Saturating
    // keeps a long wait for OK from wrapping to a negative frame.
    e.frame = AddSaturate(e.frame, 1);
    if (scene.advanceTown) AdvanceTown(e);

    e.DrawBackdrop(1);
    e.DrawPortraits();
    if (scene.sceneParticles && e.system) e.system->DrawSceneParticles(50, 50);
    if (scene.overlay) scene.overlay(e);
    e.DrawTextWindow(e.currentLine);

    if (e.step == 0) {
        scenescript::RunOpening(e, scene.firstStep);
        return EVENT_CONTINUE;
    }
    if (e.step >= EVENT_STEP_ENDING) return RunEnding(e, scene);
    const Step* s = FindStep(scene, e.step);
    // A step outside the table ends the scene rather than leaving it stuck.
    if (!s) {
        // Going through the ending means the effects and flags are still written.
        GoTo(e, EVENT_STEP_ENDING);
        return EVENT_CONTINUE;
    }
    if (s->hook) s->hook(e);
    RunExtras(e, *s);
    // Runs last because it may change `step` and reset `frame`, which the cues, sound, shake and
    // glow compare against.
    RunStep(e, *s);
    return EVENT_CONTINUE;
}

} // namespace townframe
