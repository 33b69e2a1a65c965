/*
 * Plays story events one frame at a time, all of it steered by e.step and e.frame. BeginFrame
 * loads the event's assets on its first frame and counts e.frame up, DrawFrame draws the layers,
 * and RunScript carries out the table rows that match the current step. GoTo sets the frame to 0
 * and the next BeginFrame makes it 1, so a step first sees frame 1. One-off work hangs on exact
 * frame numbers, so BeginFrame has to run once per frame, before the step's own work. RunScript
 * answers EVENT_CONTINUE until a row of kind Ending reports that the event is finished.
 */
#include "events/StoryFrame.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "town/CTown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace storyframe {

namespace storyframe_detail {

constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr int kCentreX = 960, kCentreY = 540;
constexpr int kBlurPixelWidth = 32;
constexpr int kBlurStrength = 8000;
// Shared by the Opening row, which copies the screen on this frame, and by the push-back endings,
// which start to darken on it.
constexpr int kCaptureFrame = 30;
constexpr int kSoundBuffers = 3;
constexpr double kRadiansPerDegree = 0.01745329;
constexpr int kEndingFrames = 30;
constexpr int kPushBackMoveFrame = 60;
constexpr int kPushBackEndFrame = 90;
constexpr int kIntroductionWait = 120;
constexpr int kBannerX = 180, kBannerY = 480;
constexpr int kBannerWaitFrames = 10;

// A ring of the encounter ornament: its still scale, where it closes from, the signed distance it tweens over, and
// its turn per frame in degrees. The distance is written out rather than computed from the two scales, whose
// difference is not the same double (6.4 - 0.1 is not 6.3).
struct Ring {
    // For each ring, from + travel comes to still: the first closes from 6.4 by -6.3 to 0.1, the
    // last opens from 0.4 by 3.6 to 4. Keep this when changing a row, or the ring jumps when the
    // build-up gives way to the hand-over.
    double still;
    double from;
    double travel;
    double turn;
};
constexpr Ring kRings[] = {
    {0.1, 6.4, -6.3, 16}, {0.2, 10, -9.8, -16}, {0.4, 16.4, -16, 32}, {2, 24, -22, -32}, {4, 0.4, 3.6, -16},
};

// Takes 64 bits so that a product of a rate and a long-running frame count is clamped rather than
// overflowing first.
int Clamp255(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, 255));
}

uint32_t ColourOf(Colour c) {
    return plat::GetColour(c.r, c.g, c.b);
}

enum class RingMotion { Closing, Still, Turning };

// The five rings in the blend already set.
void DrawRings(CGameSystem& s, RingMotion motion, int f) {
    const int image = s.systemImages[IMG_RECT_ORNAMENT3];
    for (const Ring& ring : kRings) {
        double scale = ring.still;
        double degrees = 0;
        // Turn is counted from the step's own frame, so the angle starts again from zero when the
        // next step begins.
        if (motion != RingMotion::Still) degrees = ring.turn * f;
        if (motion == RingMotion::Closing) {
            // The tween gets the distance without its sign; the sign is put back when it is added
            // to the start scale.
            const double tween = CGameSystem::TweenReal(std::abs(ring.travel), kBuildUpFrames, TWEEN_EASE_OUT, 3.0, f);
            scale = ring.from + (ring.travel < 0 ? -tween : tween);
        }
        s.DrawRotatedImage(kCentreX, kCentreY, scale, degrees * kRadiansPerDegree, image, 1, 0, 0);
    }
}

// Music 0 or below means no change, so tables can leave the field at 0. The volume is left as it
// is, unlike in StartMusic.
void PlayMusic(CEvent& e, int music) {
    if (music >= 1 && e.system) e.system->PlayBgm(music);
}

// Bit n stands for portrait slot n: mask 5 turns on slots 0 and 2 and passes 0 for the other ten.
// The whole set is written at once, so a mask has to name the slots that are to stay on as well.
void EnableSlotMask(CEvent& e, int mask) {
    auto on = [mask](int s) { return (mask >> s) & 1; };
    e.EnablePortraitSlots(on(0), on(1), on(2), on(3), on(4), on(5), on(6), on(7), on(8), on(9), on(10), on(11));
}

void BlackCover(CEvent& e, int blend, int strength) {
    if (!e.system) return;
    plat::SetDrawBright(255, 255, 255);
    e.system->FillBox(0, 0, kScreenW, kScreenH, 0x000000, blend, Clamp255(strength));
}

// A lastStep below step, such as one left at 0, means a row for a single step. Otherwise both ends
// count, and so does each number between them, not just the multiples of 10.
bool InRow(const ScriptRow& row, int step) {
    const int last = row.lastStep < row.step ? row.step : row.lastStep;
    return step >= row.step && step <= last;
}

// The old image is released before its slot is filled again. An entry with a slot out of range or
// no path is passed over, and what the slot holds stays.
void LoadImages(CEvent& e, std::span<const ExtraImage> images) {
    for (const ExtraImage& image : images) {
        if (image.slot < 0 || image.slot >= EVENT_IMAGE_COUNT || !image.path) continue;
        plat::DeleteImage(e.images[image.slot]);
        e.images[image.slot] = plat::LoadImage(image.path);
    }
}

} // namespace storyframe_detail

void BeginFrame(CEvent& e, const FrameSetup& setup) {
    using namespace storyframe_detail;
    // True once per event, as the count below moves the frame to 1. A script that goes back to
    // step 0 would load everything again.
    if (e.step == 0 && e.frame == 0) {
        e.LoadText(e.number);
        if (setup.clearParticles && e.system) e.system->ClearSceneParticles();
        EnableSlotMask(e, setup.slotMask);
        // The three image lists differ just in when they load: before the background, after it,
        // and after the sounds. If two of them name the same slot, the later one wins.
        LoadImages(e, setup.imagesBeforeBackground);
        e.LoadBackground(setup.background);
        LoadImages(e, setup.images);
        int slot = 0;
        for (const char* path : setup.sounds) {
            if (slot >= EVENT_SOUND_COUNT) break;
            // A null path keeps its place: the slot number still moves on, so the sounds after it
            // stay at the index the script's rows use.
            if (path) {
                plat::DeleteSound(e.sounds[slot]);
                e.sounds[slot] = plat::LoadSound(path, kSoundBuffers);
            }
            ++slot;
        }
        LoadImages(e, setup.imagesAfterSounds);
    }
    // Saturates, because a step waiting for OK can be left standing for any length of time and a
    // wrapped, negative frame would upset the comparisons.
    e.frame = AddSaturate(e.frame, 1);
    // The town's own update does not run under an event, so the event keeps the hub's animation counter going.
    if (setup.advanceTownCounter && e.system && e.system->town)
        e.system->town->hubTimer = AddSaturate(e.system->town->hubTimer, 1);
}

// The order of calls is the order of layers, from back to front. The three hooks are optional and
// sit behind the portraits, between particles and text window, and on top of the text.
void DrawFrame(CEvent& e, const FrameSetup& setup) {
    e.framedByBackdrop = true;
    e.DrawBackdrop(1);
    if (setup.behindPortraits) setup.behindPortraits(e);
    e.DrawPortraits();
    if (setup.drawParticles && e.system) e.system->DrawSceneParticles(50, 50);
    if (setup.inFront) setup.inFront(e);
    e.DrawTextWindow(e.currentLine);
    if (setup.overText) setup.overText(e);
}

// Copies the screen to the event's capture surface and notes whether that copy is known to be
// opaque. The note is the image's version number, so it stands for this one copy and not for later
// contents of the surface.
void CaptureScreen(CEvent& e) {
    using namespace storyframe_detail;
    const int copy = e.CaptureSurface();
    // The back screen has no alpha of its own: a whole copy of it is opaque.
    const bool whole = !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
    // Cleared before the copy, so that a failed copy, or one from another draw target, leaves no
    // claim of opacity from an earlier capture.
    e.opaqueCaptureVersion = 0;
    if (plat::GetDrawScreenGraph(0, 0, kScreenW, kScreenH, copy) == 0 && whole)
        e.opaqueCaptureVersion = plat::GetImageVersion(copy);
}

void CaptureAndBlur(CEvent& e) {
    using namespace storyframe_detail;
    CaptureScreen(e);
    // The blur goes to a second surface, so the sharp copy remains usable beside it.
    plat::FilterGauss(e.CaptureSurface(), e.CaptureBlurSurface(), kBlurPixelWidth, kBlurStrength);
}

// Frame 0 is never seen by the next step's work: BeginFrame turns it into 1 first. Callers do this
// last or make sure that nothing after it relies on the old step.
void GoTo(CEvent& e, int next) {
    e.step = next;
    e.frame = 0;
}

void SpawnRisingParticle(CEvent& e, Colour tint, int speedSpread, int f) {
    using namespace storyframe_detail;
    if (!e.system) return;
    // Positions are in hundredths of a pixel. The start height of 118800 is 1188, which is 108
    // below the screen's bottom edge, so particles come into view from underneath.
    const int x = plat::Rand(kScreenW) * 100;
    // A negative spread counts as 0, and the sum is made in 64 bits, so a spread near the top of
    // int cannot overflow.
    const int speed = SaturateInt(int64_t{1000} + plat::Rand(std::max(0, speedSpread)));
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = SaturateInt(int64_t{5} * f + 100 + plat::Rand(2400));
    const int scaleDivisor = 102 + plat::Rand(2);
    e.system->SpawnSceneParticle(x, 118800, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, 115, -9000, turn,
                                 scale, scaleDivisor, 1200, -40, 1);
}

// The speed spread grows with the frame: at frame 10 it is 5000 on top of the base 1000, so later
// sparks can be faster.
void SpawnRisingSparks(CEvent& e, Colour tint, int count, int f) {
    for (int i = 0; i < count; ++i)
        SpawnRisingParticle(e, tint, SaturateInt(int64_t{500} * f), f);
}

void DrawWhiteFlash(CEvent& e, int strength) {
    using namespace storyframe_detail;
    if (!e.system) return;
    plat::SetDrawBright(255, 255, 255);
    e.system->FillBox(0, 0, kScreenW, kScreenH, 0xFFFFFF, plat::kBlendAdd, Clamp255(strength));
}

// The step before a battle hand-over: sound on frame 1, five particles a frame, a growing flash
// and the rings closing in. It moves to step + 1, so the hand-over has to be the next number.
void RunBuildUp(CEvent& e, Colour flash, Colour tint) {
    using namespace storyframe_detail;
    const int f = e.frame;
    if (e.system) {
        CGameSystem& s = *e.system;
        if (f == 1) s.PlaySe(s.seHandles[SE_BOSS_ENCOUNT]);
        if (f >= 1 && f < kBuildUpFrames)
            for (int i = 0; i < 5; ++i)
                SpawnRisingParticle(e, tint, 20000, f);
        // The fill gains 12 a frame and is at full strength from frame 22 (264, clamped to 255);
        // the rings below gain 30 and get there at frame 9.
        s.FillBox(0, 0, kScreenW, kScreenH, ColourOf(flash), plat::kBlendAdd, Clamp255(int64_t{12} * f));
        plat::SetDrawBlendMode(plat::kBlendAdd, Clamp255(int64_t{30} * f));
        DrawRings(s, RingMotion::Closing, f);
        // Blend mode is global drawing state, so it is put back before anything else draws.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f >= kBuildUpFrames) GoTo(e, e.step + 1);
}

// Any style other than kIntroLong gets the quick length.
int HandOverFrames(int style) {
    return style == kIntroLong ? kLongHandOverFrames : kQuickHandOverFrames;
}

// The formation is saved, and the battle number and level are written, before SetupEventBattle is
// called, so that it finds them in place. With writeLevel false the level keeps its earlier value.
void SetUpEventBattle(CEvent& e, int battleId, bool writeLevel) {
    if (!e.battle) return;
    CBattle& b = *e.battle;
    if (e.system && e.system->party) std::copy_n(e.system->party->formation, 12, b.savedFormation);
    b.battleId = battleId;
    if (writeLevel) b.eventBattleLevel = e.param;
    b.SetupEventBattle(b.battleId);
}

// Leads from the event into the battle: the flash fades while the dungeon draws its intro, the
// battle is set up on frame 1, and the scene changes on the last frame. The event's step has then
// moved on, so the script resumes at step + 1.
void RunHandOver(CEvent& e, const HandOver& h) {
    using namespace storyframe_detail;
    const int f = e.frame;
    const int frames = HandOverFrames(h.style);
    if (e.system && h.flash) {
        CGameSystem& s = *e.system;
        // Under the intro's wipe when it hides the whole screen (nothing reads the screen in between after the
        // set-up frame), drawn into the sink.
        const bool introDrawn = e.dungeon && (h.ownIntroTint || e.battle);
        // BeginHiddenDraws comes last in the chain, so it is not called unless the other tests
        // hold, and its answer decides whether EndHiddenDraws is owed below.
        const bool hidden =
            f != 1 && introDrawn && e.dungeon->BattleIntroCovers(f, h.style) && e.dungeon->BeginHiddenDraws();
        // Falls from 230 on frame 1 to nothing at frame 24.
        const int strength = Clamp255(int64_t{240} - int64_t{10} * f);
        plat::SetDrawBlendMode(plat::kBlendAdd, strength);
        plat::DrawBox(0, 0, kScreenW, kScreenH, ColourOf(h.colour), true);
        DrawRings(s, h.turningRings ? RingMotion::Turning : RingMotion::Still, f);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (hidden) e.dungeon->EndHiddenDraws();
    }
    // The hooks stand on either side of the set-up, and the block comes before the intro is drawn,
    // so the tint read below is the one in place after set-up. A battleId of 0 means the battle
    // has the event's own number.
    if (f == 1) {
        if (h.beforeSetup) h.beforeSetup(e);
        SetUpEventBattle(e, h.battleId != 0 ? h.battleId : e.number, h.writeLevel);
        if (h.afterSetup) h.afterSetup(e);
    }
    if (h.ownIntroTint && e.dungeon) {
        const Colour c = h.introColour;
        e.dungeon->DrawBattleIntro(f, c.r, c.g, c.b, h.introHue, h.style);
    } else if (e.dungeon && e.battle) {
        const int* tint = e.battle->tintColor;
        e.dungeon->DrawBattleIntro(f, tint[0], tint[1], tint[2], tint[3], h.style);
    }
    if (f >= frames) {
        // The hook still sees the hand-over's own step. Portraits and text line are cleared after
        // it, so anything it sets there is lost, and a mask other than 0 replaces its slot
        // settings.
        if (h.atHandOver) h.atHandOver(e);
        if (h.slotMaskAtHandOver != 0) EnableSlotMask(e, h.slotMaskAtHandOver);
        GoTo(e, e.step + 1);
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        e.currentLine = 0;
        if (e.system) {
            e.system->scene = SCENE_BATTLE;
            // The counter starts at the intro's length, not at 0, when the scene becomes the
            // battle.
            e.system->frameCounter = frames;
        }
    }
}

void RunReturnFade(CEvent& e, const ReturnFade& fade) {
    using namespace storyframe_detail;
    const int f = e.frame;
    // Starts at 253 and loses 2 a frame, so the black is gone at frame 128.
    BlackCover(e, plat::kBlendAlpha, int64_t{255} - int64_t{2} * f);
    if (f == 1) {
        PlayMusic(e, fade.music);
        if (fade.atStart) fade.atStart(e);
    }
    if (f >= kReturnFadeFrames) {
        // GoTo comes before the hook here, so atEnd sees the new step and may choose another one.
        GoTo(e, e.step + 1);
        if (fade.atEnd) fade.atEnd(e);
    }
}

void ResetSecondaryCounter(CEvent& e) {
    if (e.system) e.system->secondaryFrameCounter = 0;
}

void RunAfterBattlePause(CEvent& e, const Pause& pause) {
    using namespace storyframe_detail;
    if (e.frame == 1) PlayMusic(e, pause.musicAtStart);
    if (e.frame >= kPauseFrames) {
        PlayMusic(e, pause.musicAtEnd);
        if (pause.slotMaskAtEnd != 0) EnableSlotMask(e, pause.slotMaskAtEnd);
        // A next of 0 means step + 1, so a pause cannot lead to step 0.
        GoTo(e, pause.next != 0 ? pause.next : e.step + 1);
    }
}

// Ordinary endings wait 30 frames, then hand out effects, item, flags and music; the push-back
// kinds darken the screen and move the party one cell; other kinds just wait. Step and frame are
// not reset at the end, so the caller has to stop at EVENT_FINISHED: a further call would give an
// ordinary ending's item again.
int RunEnding(CEvent& e, const Ending& ending) {
    using namespace storyframe_detail;
    const int f = e.frame;
    if (f == 1) e.currentLine = 0;
    const bool pushBack = ending.kind == EndingKind::PushBackDown || ending.kind == EndingKind::PushBackAgainstFacing;
    if (!pushBack) {
        const bool ordinary = ending.kind == EndingKind::Ordinary;
        if (f < kEndingFrames) {
            // Runs on frames 1 to 29. From full volume a fade of 4 a frame reaches 0 at frame 25,
            // while a fade of 2 gets down to 42.
            if (ordinary && ending.musicFade > 0) LowerMusic(e, ending.musicFade);
            return EVENT_CONTINUE;
        }
        if (ordinary && ending.effects) ending.effects(e);
        if (ordinary && ending.item > 0 && e.system && e.system->itemData) e.system->itemData->AddItem(ending.item, 1);
        if (ordinary && e.manager) {
            // The event's own flag is written first, then the ranges, which include both ends:
            // first 5 and last 7 write three flags, and a last below first writes none.
            e.manager->SetFlag(e.number, EVENT_FLAG_DONE);
            for (const FlagWrite& w : ending.writes)
                for (int n = w.first; n <= w.last; ++n)
                    e.manager->SetFlag(n, w.value, w.keepDone);
        }
        // Volume comes back before the next music starts, or the new piece would play at the faded
        // level.
        if (ordinary && ending.musicFade > 0 && e.system) e.system->bgmPercent = 100;
        if (ordinary) PlayMusic(e, ending.music);
        return EVENT_FINISHED;
    }
    // Black rises by 10 a frame from frame 30 and is full from frame 56. After frame 60 it falls
    // from 300, so it stays full up to frame 64 and is nearly clear at 89.
    if (f >= kCaptureFrame && f < kPushBackMoveFrame) BlackCover(e, plat::kBlendAlpha, int64_t{10} * (f - 30));
    if (f >= kPushBackMoveFrame && f < kPushBackEndFrame)
        BlackCover(e, plat::kBlendAlpha, int64_t{300} - int64_t{10} * (f - 60));
    // The party moves under full black, on a single exact frame, so it goes one cell and no
    // further.
    if (f == kPushBackMoveFrame && e.dungeon) {
        CDungeon& d = *e.dungeon;
        if (ending.kind == EndingKind::PushBackDown) {
            d.y += 1;
        } else {
            // One cell against the facing: y grows downwards, so a party facing up goes back by y
            // + 1. The default case is facing left.
            switch (d.facing) {
            case FACING_UP:
                d.y += 1;
                break;
            case FACING_RIGHT:
                d.x -= 1;
                break;
            case FACING_DOWN:
                d.y -= 1;
                break;
            default:
                d.x += 1;
                break;
            }
        }
    }
    return f >= kPushBackEndFrame ? EVENT_FINISHED : EVENT_CONTINUE;
}

// Sparks spread over the screen rather than rising from below it; overlay picks the particle layer
// and changes nothing else.
void SpawnDriftingSpark(CEvent& e, Colour tint, bool overlay) {
    using namespace storyframe_detail;
    if (!e.system) return;
    // Each random number is drawn in a statement of its own, which fixes the order of the draws.
    // As arguments of one call their order would be unspecified.
    const int x = CGameSystem::RandomSigned(kScreenW) * 100;
    const int y = (360 + CGameSystem::RandomSigned(kScreenH)) * 100;
    const int speed = 60 + plat::Rand(2000);
    const int speedDivisor = 102 + plat::Rand(5);
    const int direction = -9000 + CGameSystem::RandomSigned(3000);
    const int turn = CGameSystem::RandomSigned(120);
    const int scale = 10 + plat::Rand(2000);
    const int scaleDivisor = 102 + plat::Rand(2);
    const int alpha = 1000 + plat::Rand(2000);
    const int alphaStep = -20 - plat::Rand(20);
    if (overlay)
        e.system->SpawnOverlayParticle(x, y, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, speedDivisor,
                                       direction, turn, scale, scaleDivisor, alpha, alphaStep, 1);
    else
        e.system->SpawnSceneParticle(x, y, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, speedDivisor,
                                     direction, turn, scale, scaleDivisor, alpha, alphaStep, 1);
}

int SpeedRangeA(int f) {
    return SaturateInt(int64_t{500} * f);
}

// Draws a random number itself, so it returns a finished value and two calls for the same frame
// can differ. ScaleA gives the same two parts undrawn.
int ScaleRangeA(int f) {
    return SaturateInt(int64_t{5} * f + plat::Rand(2400));
}

SparkScale ScaleA(int f) {
    return {SaturateInt(int64_t{5} * f), 2400};
}

void SpawnSpark(CEvent& e, Colour tint, int speedRange, SparkScale scale) {
    const int x = plat::Rand(storyframe_detail::kScreenW) * 100;
    SpawnSparkAt(e, x, tint, speedRange, scale);
}

void SpawnSparkAt(CEvent& e, int x, Colour tint, int speedRange, SparkScale scale) {
    if (!e.system) return;
    const int speed = SaturateInt(int64_t{1000} + plat::Rand(std::max(0, speedRange)));
    const int turn = CGameSystem::RandomSigned(33);
    // With ScaleA at frame 20 this is 100 + 100 + a draw from 2400, the same size
    // SpawnRisingParticle gives at that frame.
    const int size = SaturateInt(int64_t{100} + scale.fixed + plat::Rand(std::max(0, scale.spread)));
    const int scaleDivisor = 102 + plat::Rand(2);
    e.system->SpawnSceneParticle(x, 118800, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, 115, -9000, turn,
                                 size, scaleDivisor, 1200, -40, 1);
}

// Speed and scale are used as given: nothing is added and neither is random, unlike in
// SpawnSparkAt.
void SpawnSparkWith(CEvent& e, int x, int y, Colour tint, int speed, int scale) {
    if (!e.system) return;
    const int turn = CGameSystem::RandomSigned(33);
    const int scaleDivisor = 102 + plat::Rand(2);
    e.system->SpawnSceneParticle(x, y, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, 115, -9000, turn, scale,
                                 scaleDivisor, 1200, -40, 1);
}

// The bases stand alone here: the 1000 for speed and 100 for scale that SpawnSparkAt adds are not
// included, so callers have to put them in.
void SpawnSparkRanged(CEvent& e, int x, int y, Colour tint, int speedBase, int speedRange, int scaleBase,
                      int scaleRange, int speedDivisor) {
    if (!e.system) return;
    const int speed = SaturateInt(int64_t{speedBase} + plat::Rand(speedRange));
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = SaturateInt(int64_t{scaleBase} + plat::Rand(scaleRange));
    const int scaleDivisor = 102 + plat::Rand(2);
    e.system->SpawnSceneParticle(x, y, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, speedDivisor, -9000, turn,
                                 scale, scaleDivisor, 1200, -40, 1);
}

// Variant 'b' draws its speed divisor from a lower start and a wider range; any other letter gets
// the first form.
void SpawnRisingDrift(CEvent& e, Colour tint, char variant) {
    using namespace storyframe_detail;
    if (!e.system) return;
    const int x = plat::Rand(kScreenW) * 100;
    const int speed = 500 + plat::Rand(5000);
    const int speedDivisor = variant == 'b' ? 108 + plat::Rand(7) : 110 + plat::Rand(5);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(10000);
    const int scaleDivisor = 102 + plat::Rand(2);
    const int alpha = 1000 + plat::Rand(2000);
    const int alphaStep = -20 - plat::Rand(20);
    e.system->SpawnSceneParticle(x, 118800, tint.r, tint.g, tint.b, tint.r, tint.g, tint.b, speed, speedDivisor, -9000,
                                 turn, scale, scaleDivisor, alpha, alphaStep, 1);
}

// Position, speed and direction come from the caller; just turn and scale are random.
void SpawnOverlaySpark(CEvent& e, const OverlaySpark& spark) {
    if (!e.system) return;
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = SaturateInt(int64_t{100} + spark.scale.fixed + plat::Rand(std::max(0, spark.scale.spread)));
    const int scaleDivisor = 102 + plat::Rand(2);
    const Colour c = spark.colour;
    e.system->SpawnOverlayParticle(spark.x, spark.y, c.r, c.g, c.b, c.r, c.g, c.b, spark.speed, 115, spark.direction,
                                   turn, scale, scaleDivisor, 1200, -40, spark.additive);
}

// A margin of 100 fills from -100 to 2020 across and from -100 to 1180 down. Strength may run past
// either end, as it is clamped here.
void FillScreen(CEvent& e, Colour colour, int blend, int64_t strength, int margin) {
    using namespace storyframe_detail;
    if (!e.system) return;
    plat::SetDrawBright(255, 255, 255);
    e.system->FillBox(-margin, -margin, kScreenW + margin, kScreenH + margin, ColourOf(colour), blend,
                      Clamp255(strength));
}

void DrawBlackCurtain(CEvent& e, int first, int last, int endFrame) {
    // With first 40, last 60 and endFrame 30 the screen is black from frame 60 of step 40, through
    // steps 41 to 60, and up to frame 29 of step 61.
    const bool covered = (e.step == first && e.frame >= 60) || (e.step > first && e.step <= last) ||
                         (e.step == last + 1 && e.frame < endFrame);
    if (!covered) return;
    FillScreen(e, {0, 0, 0}, plat::kBlendNone, 255, 0);
}

void RunLightBurst(CEvent& e, const LightBurst& b) {
    using namespace storyframe_detail;
    const int f = e.frame;
    // At least 1, as it is a divisor on the next line.
    const int rate = std::max(1, b.rate);
    const int peak = 360 / rate;
    // The script's own range functions win over the B flags, and the A ranges are used when
    // neither is set.
    if (f >= 1 && f <= b.lastSparkFrame)
        for (int i = 0; i < b.sparksPerFrame; ++i)
            SpawnSpark(e, b.colour, b.speedRange ? b.speedRange(f) : (b.speedB ? kSpeedRangeB : SpeedRangeA(f)),
                       b.scaleRange ? b.scaleRange(f) : (b.scaleB ? kScaleB : ScaleA(f)));
    // With rate 12 the peak is frame 30: the strength climbs to 360, falls from there and reaches
    // 0 at frame 60. Going past 255 keeps the screen fully white from frame 22 to 38, which hides
    // what atPeak changes.
    const int64_t strength = f < peak ? int64_t{rate} * f : int64_t{720} - int64_t{rate} * f;
    FillScreen(e, {255, 255, 255}, plat::kBlendAdd, strength, b.wideBox ? 100 : 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == peak) {
        if (b.atPeak) b.atPeak(e);
        if (b.clearLineAtPeak) e.currentLine = 0;
    }
    if (f == b.soundFrame && b.sound >= 0 && b.sound < EVENT_SOUND_COUNT && e.system)
        e.system->PlaySe(e.sounds[b.sound]);
    // Comes last, so a peak or sound on the final frame still happens. It also overrides a step
    // that atPeak chose on that same frame.
    if (f >= b.end) GoTo(e, b.next);
}

// Shows the newcomer's introduction, waits for OK after 120 frames, and then adds the character to
// the party. The increment is added to the step, whereas RunIntroduction takes the next step
// itself.
void RunJoin(CEvent& e, int character, int increment, bool clearLine) {
    using namespace storyframe_detail;
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    if (party) party->DrawCharacterIntro(character, e.frame, 1);
    // Clears slots 11 down to 7; slots 0 to 6 keep their portraits.
    if (e.frame == 30) {
        for (int slot = 11; slot >= 7; --slot)
            e.SetPortrait(slot, 0);
        if (clearLine) e.currentLine = 0;
    }
    if (e.frame < kIntroductionWait || !e.system || !e.system->IsTriggered(BUTTON_OK)) return;
    GoTo(e, AddSaturate(e.step, increment));
    if (e.system->town) {
        e.system->town->textScrollMax = 0;
        e.system->town->textScroll = 0;
    }
    // Reached just on the frame where OK moves the step on, so the wait above does not add the
    // character again and again.
    if (party) party->JoinCharacter(character);
}

// Base is the falling line's value at frame 0, not at the pivot. With rise 12, pivot 30, base 720
// and fall 12, frame 10 gives 120 and frame 50 gives 120 again. A pivot of 0 with base 255 makes a
// plain fade-out.
int FlashStrength(const Flash& flash, int f) {
    using namespace storyframe_detail;
    const int64_t v = f < flash.pivot ? int64_t{flash.rise} * f : int64_t{flash.base} - int64_t{flash.fall} * f;
    return Clamp255(v);
}

// Draws without touching the step, so another row has to move the script on.
void DrawFlash(CEvent& e, const Flash& flash) {
    using namespace storyframe_detail;
    if (!e.system) return;
    plat::SetDrawBright(255, 255, 255);
    e.system->FillBox(0, 0, kScreenW, kScreenH, ColourOf(flash.colour), plat::kBlendAdd, FlashStrength(flash, e.frame));
}

void RunCurtain(CEvent& e, const Curtain& c) {
    using namespace storyframe_detail;
    const int f = e.frame;
    // The fall is counted from the pivot, unlike in FlashStrength. With rate 10 and pivot 30 the
    // black is full from frame 26 to 34 and gone at 60.
    const int64_t opacity = f < c.pivot ? int64_t{c.rate} * f : int64_t{300} - int64_t{c.rate} * (f - c.pivot);
    BlackCover(e, plat::kBlendAlpha, Clamp255(opacity));
    // Portraits and line are cleared before the hook, so atChange can put up the new scene's own.
    // The change frame should lie where the black is full, and not after end, or it is never
    // reached.
    if (f == c.change) {
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        e.currentLine = 0;
        if (c.atChange) c.atChange(e);
    }
    if (f >= c.end) GoTo(e, c.next);
}

void RunIntroduction(CEvent& e, int character, int next) {
    using namespace storyframe_detail;
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    if (party) party->DrawCharacterIntro(character, e.frame, 1);
    if (e.frame < kIntroductionWait || !e.system || !e.system->IsTriggered(BUTTON_OK)) return;
    GoTo(e, next);
    if (e.system->town) {
        e.system->town->textScrollMax = 0;
        e.system->town->textScroll = 0;
    }
}

void LowerMusic(CEvent& e, int by) {
    if (e.system) e.system->bgmPercent = std::max(0, e.system->bgmPercent - by);
}

// Restores full volume first, so it suits music that follows a LowerMusic fade. It has no test for
// music 0, unlike PlayMusic.
void StartMusic(CEvent& e, int music) {
    if (!e.system) return;
    e.system->bgmPercent = 100;
    e.system->PlayBgm(music);
}

// For scripts whose step numbers do not match their text lines: the line shown follows on from the
// current one. Frame 1 is kept from StepDialogue, or it would replace that line with number step /
// 10.
void StepNextLineDialogue(CEvent& e, int last, int increment) {
    if (e.frame == 1) e.ShowLine(e.currentLine + 1);
    // StepDialogue shows line step / 10 on frame 1; from frame 2 on it only waits for OK.
    if (e.frame >= 2) e.StepDialogue(last, increment);
}

void RunThemeBanner(CEvent& e, int last) {
    using namespace storyframe_detail;
    if (!e.system) return;
    CGameSystem& s = *e.system;
    const int* theme = e.dungeon ? e.dungeon->themeColor : nullptr;
    s.DrawBanner(kBannerX, kBannerY, s.secondaryFrameCounter, theme ? theme[0] : 0, theme ? theme[1] : 0,
                 theme ? theme[2] : 0, 255, e.Line(e.step / 10));
    if (e.frame < kBannerWaitFrames || !s.IsTriggered(BUTTON_OK)) return;
    // Going on to another banner restarts its counter; going to the ending leaves the counter
    // running.
    if (e.step >= last) {
        GoTo(e, EVENT_STEP_ENDING);
    } else {
        GoTo(e, e.step + 10);
        s.secondaryFrameCounter = 0;
    }
    s.PlaySystemSe(SE_SELECT);
}

// Runs the rows of the current step in table order, so several can work together on one frame,
// such as a sound beside a dialogue. A row that changes the step should stand after the others of
// its step, since those behind it are skipped on that frame.
int RunScript(CEvent& e, std::span<const ScriptRow> rows) {
    using namespace storyframe_detail;
    const int step = e.step;
    for (const ScriptRow& row : rows) {
        // Compares with the step at the start of the call: rows of the new step wait for the next
        // frame, where they start at frame 1 instead of seeing 0.
        if (e.step != step) break;
        if (!InRow(row, step)) continue;
        const bool onFrame = e.frame == row.frame;
        switch (row.kind) {
        case Row::Opening:
            if (e.frame == kCaptureFrame) CaptureAndBlur(e);
            if (e.frame >= row.b) GoTo(e, row.a);
            break;
        case Row::Dialogue:
            e.StepDialogue(row.a, row.b);
            break;
        case Row::NextLine:
            StepNextLineDialogue(e, row.a, row.b);
            // The counter is reset just when OK has moved the step on, so a banner that follows
            // starts its count from 0.
            if (row.c == 1 && e.step != step) ResetSecondaryCounter(e);
            break;
        case Row::ThemeBanner:
            RunThemeBanner(e, row.a);
            break;
        case Row::BuildUp:
            RunBuildUp(e, row.colour, row.tint);
            break;
        case Row::HandOver:
            if (row.handOver) RunHandOver(e, *row.handOver);
            break;
        case Row::ReturnFade:
            if (row.fade) RunReturnFade(e, *row.fade);
            break;
        case Row::Pause:
            if (row.pause) RunAfterBattlePause(e, *row.pause);
            break;
        case Row::Ending:
            // Returns at once, since this result ends the event; later rows do not run. A row
            // without data gets the default Ending.
            if (row.ending) return RunEnding(e, *row.ending);
            return RunEnding(e, Ending{});
        case Row::Curtain:
            if (row.curtain) RunCurtain(e, *row.curtain);
            break;
        case Row::Flash:
            if (row.flash) DrawFlash(e, *row.flash);
            break;
        case Row::Sparks:
            if (e.frame >= 1 && e.frame <= row.b) SpawnRisingSparks(e, row.colour, row.a, e.frame);
            break;
        case Row::MusicFade:
            // A b of 0 lowers the volume on each frame of the step; otherwise the fade stops after
            // frame b.
            if (row.b == 0 || e.frame <= row.b) LowerMusic(e, row.a);
            break;
        case Row::Introduction:
            RunIntroduction(e, row.a, row.b);
            break;
        case Row::Narration:
            // Theme colours need a dungeon; without one the row's own colour is used.
            if (row.c == 1 && e.dungeon) {
                const int* theme = e.dungeon->themeColor;
                e.StepNarration(row.a, row.b, theme[0], theme[1], theme[2]);
            } else {
                e.StepNarration(row.a, row.b, row.colour.r, row.colour.g, row.colour.b);
            }
            break;
        case Row::StepFlash:
            // Here a is the duration and b the next step; StepFade below has them the other way
            // round.
            e.StepFlash(row.a, row.b, 0, plat::kBlendAlpha);
            break;
        case Row::StepFade:
            e.StepFade(row.a, row.b, static_cast<int>(ColourOf(row.colour)), row.c, row.d);
            break;
        case Row::LightBurst:
            if (row.lightBurst) RunLightBurst(e, *row.lightBurst);
            break;
        case Row::Join:
            RunJoin(e, row.a, row.b, row.c == 1);
            break;
        case Row::ColourSparks:
            if (e.frame >= 1 && e.frame <= row.b)
                for (int i = 0; i < row.a; ++i)
                    SpawnSpark(e, row.colour, SpeedRangeA(e.frame), ScaleA(e.frame));
            break;
        case Row::Portrait:
            if (onFrame) e.SetPortrait(row.a, row.b);
            break;
        case Row::Background:
            if (onFrame) e.LoadBackground(row.a);
            break;
        case Row::Capture:
            if (onFrame) CaptureAndBlur(e);
            break;
        case Row::Music:
            if (onFrame) PlayMusic(e, row.a);
            break;
        case Row::FullMusic:
            if (onFrame) StartMusic(e, row.a);
            break;
        case Row::SlotMask:
            if (onFrame) EnableSlotMask(e, row.a);
            break;
        case Row::Sound:
            if (onFrame && e.system && row.a >= 0 && row.a < EVENT_SOUND_COUNT) e.system->PlaySe(e.sounds[row.a]);
            break;
        case Row::Goto:
            // Uses >= where most timed rows want the exact frame, so a row with frame 0 moves on
            // at once.
            if (e.frame >= row.frame) GoTo(e, row.a);
            break;
        case Row::Call:
            // Frame 0 means each frame of the step, as steps start at frame 1. BandTimer follows
            // the same rule and then holds its counter at 0.
            if (row.call && (row.frame == 0 || onFrame)) row.call(e);
            break;
        case Row::BandTimer:
            if ((row.frame == 0 || onFrame) && e.system) e.system->secondaryFrameCounter = 0;
            break;
        case Row::Drift:
            for (int i = 0; i < kDriftSparksPerFrame; ++i)
                SpawnRisingDrift(e, row.colour, row.a == 1 ? 'b' : 'a');
            break;
        }
    }
    return EVENT_CONTINUE;
}

} // namespace storyframe
