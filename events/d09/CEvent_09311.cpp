// Story event 09311 of dungeon 9: the dungeon's longest scene. White flashes bring speakers 226 and 216, a violet
// veil and a rain of sparks build up to the battle; after it a long talk runs through dark flashes, a picture burst,
// white-outs and pulses under the veil, and ends on white, then black, with music 210. It arms town event 00155.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09311 {

using namespace storyframe;
using namespace dungeon9;

// The 0 is the picture's place in e.images, where PictureBurst reads it.
constexpr ExtraImage kImages[] = {{0, "Content/img1/Event/Graph01.png"}};
// Sound takes positions in this list and the light bursts name theirs in .sound, so moving an
// entry changes what the code plays; a new file belongs at the end.
constexpr const char* kSounds[] = {"Content/se1/Event/00022.ogg", "Content/se1/Event/00021.ogg",
                                   "Content/se1/Encount.ogg",     "Content/se1/Event/00016.ogg",
                                   "Content/se1/Event/00018.ogg", "Content/se1/Event/00010.ogg",
                                   "Content/se1/Event/00019.ogg"};
constexpr HandOver kBattle = Battle(kViolet);
constexpr int kWide = 100;

// The blend mode is put back after each box, so that what is drawn next is not added onto the
// screen. The strength goes to FillScreen as it comes, and callers do leave 0 to 255: Rush passes
// 250 - 256 = -6 at frame 16.
void WideBox(CEvent& e, Colour c, int blend, int64_t strength) {
    FillScreen(e, c, blend, strength, kWide);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Both ends belong to the range, so In(e, 370, 441) still holds on the build-up step 441.
bool In(const CEvent& e, int first, int last) {
    return e.step >= first && e.step <= last;
}

// p stays at -1 on steps without a veil, and then no box is drawn. Each ramp ends on the strength
// that the next range holds: step 361 reaches 3 x 40 = 120 as Rush goes on to 370, and step 831
// reaches 150 as Surge goes on to 850.
void VeilUnder(CEvent& e) {
    const int s = e.step, f = e.frame;
    int64_t p = -1;
    if (s == 361 && f <= 40) p = int64_t{3} * f;
    if (In(e, 370, 441)) p = 120;
    // That is 1.25 a frame in whole numbers: 15 + 60 = 75 at frame 60, 30 + 120 = 150 at frame
    // 120.
    if (s == 831 && f <= 120) p = f / 4 + f;
    if (In(e, 832, 2971)) p = 150;
    if (p >= 0) WideBox(e, {200, 0, 255}, plat::kBlendAdd, p);
}

// The scene particles are drawn here, as kSetup does not set drawParticles. They come first, so
// the violet boxes of steps 1881 to 1900 lie over them.
void Particles(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
    if (In(e, 201, 441)) SpawnDriftingSpark(e, {100, 255, 255}, true);
    const int s = e.step, f = e.frame;
    // The ramp is at 255 on frame 51 and at 300 on frame 60, when the script goes on to 1890; the
    // fixed 255 below then holds the violet up to step 1900.
    if (s == 1881 && f <= 60) WideBox(e, kViolet, plat::kBlendAdd, int64_t{5} * f);
    if (In(e, 1882, 1900)) WideBox(e, kViolet, plat::kBlendAdd, 255);
}

// A violet spark rising from below, its numbers drawn in the order the particle takes them.
void Rain(CEvent& e, int speedRange, int scaleRange, bool overlay) {
    if (!e.system) return;
    // Separate statements fix the order of the random draws; C++ leaves the order in which call
    // arguments are evaluated open. Positions are in hundredths of a pixel: 118800 is 1188, below
    // the 1080 lines of the screen.
    const int x = plat::Rand(1920) * 100;
    const int speed = 1000 + plat::Rand(speedRange);
    const int divisor = 108 + plat::Rand(7);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(scaleRange);
    const int scaleDivisor = 102 + plat::Rand(2);
    // Both layers take the same values; only step 2971 asks for the overlay.
    if (overlay)
        e.system->SpawnOverlayParticle(x, 118800, 150, 0, 255, 150, 0, 255, speed, divisor, -9000, turn, scale,
                                       scaleDivisor, 1200, -40, 1);
    else
        e.system->SpawnSceneParticle(x, 118800, 150, 0, 255, 150, 0, 255, speed, divisor, -9000, turn, scale,
                                     scaleDivisor, 1200, -40, 1);
}

// The ramps lead towards the values held after them: step 771 climbs to 60 / 10 = 6, which stays
// up to 830, and step 831 climbs from 6 to 18 before 20 takes over.
int ShakeOf(const CEvent& e) {
    const int s = e.step, f = e.frame;
    if (In(e, 361, 441)) return 6;
    if (s == 771) return f <= 60 ? f / 10 : 0;
    if (In(e, 772, 830)) return 6;
    if (s == 831) return f <= 120 ? f / 10 + 6 : 0;
    // Step 852 is a flash of 240 frames, and the strong shake ends at its midpoint: 20 up to frame
    // 120, 6 from frame 121.
    if (In(e, 832, 851) || (s == 852 && f <= 120)) return 20;
    // Step 2971 climbs from 6 to 6 + 24 = 30 at frame 240, when Brightening leaves it; from 2972
    // on the result is 0.
    if ((s == 852 && f <= 240) || In(e, 853, 2971)) return s == 2971 && f <= 240 ? 6 + f / 10 : 6;
    return 0;
}

// The rain adds up by step: two sparks a frame from 771, three from 831, nine from 2931. Step 2971
// puts f / 9 + 1 more on the overlay, which is 27 at frame 240 and 36 in all.
void OverText(CEvent& e) {
    const int s = e.step, f = e.frame;
    if (In(e, 361, 441) || In(e, 771, 2971))
        for (int i = 0; i < 2; ++i)
            Rain(e, 16000, 1600, false);
    if (In(e, 831, 2971)) Rain(e, 30000, 5000, false);
    if (In(e, 2931, 2971))
        for (int i = 0; i < 6; ++i)
            Rain(e, 50000, 8000, false);
    if (s == 2971 && f <= 240)
        for (int i = 0; i < f / 9 + 1; ++i)
            Rain(e, 50000, 8000, true);
    // Written on each call, 0 included, so the request drops as soon as the step leaves the
    // shaking ranges.
    if (e.system) e.system->shakeRequest = ShakeOf(e);
    // Step 3180 lies inside the Dialogue row 3080 to 3650, so the start is tied to the step here.
    // The test for frame 1 keeps the piece from being started again on each frame.
    if (s == 3180 && f == 1) StartMusic(e, 210);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void Sound(CEvent& e, int k) {
    if (e.system) e.system->PlaySe(e.sounds[k]);
}

// The white is spent by frame 16, yet the step runs on to 40, the time VeilUnder needs to bring
// the veil to 120.
void Rush(CEvent& e) {
    WideBox(e, kWhite, plat::kBlendAdd, 250 - int64_t{16} * e.frame);
    if (e.frame == 1) Sound(e, 6);
    if (e.frame >= 40) GoTo(e, 370);
}

// The fade must not end later than the GoTo: FadeMusicInto starts 502 only when the frame equals
// its end, and a step left earlier would not get there. The same 60 frames bring the shake to 6.
void MusicInto502(CEvent& e) {
    FadeMusicInto(e, 2, 60, 502);
    if (e.frame >= 60) GoTo(e, 810);
}

// The white reaches 0 at frame 25; the frames up to 120 let the veil climb to 150 and the shake to
// 18.
void Surge(CEvent& e) {
    WideBox(e, kWhite, plat::kBlendAdd, 250 - int64_t{10} * e.frame);
    if (e.frame == 1) Sound(e, 6);
    if (e.frame >= 120) GoTo(e, 850);
}

// The Call row shares step 1270 with a Dialogue row and may run on many frames, so the frame is
// tested here. Moves needs no such test, as its CallAt row names frame 1.
void BeforeLine127(CEvent& e) {
    if (e.frame == 1) e.SetPortrait(11, 200);
}

// Portrait 0 empties a slot: 200 passes from slot 11 to slot 7, and Leaves empties slot 7 at step
// 1301.
void Moves(CEvent& e) {
    e.SetPortrait(11, 0);
    e.SetPortrait(7, 200);
    Sound(e, 0);
}

void Leaves(CEvent& e) {
    e.SetPortrait(7, 0);
    Sound(e, 1);
}

// The two portraits set on the flash's midpoint are emptied by it on the same frame.
void DarkFlash(CEvent& e) {
    if (e.frame == 120) {
        e.SetPortrait(10, 226);
        e.SetPortrait(8, 216);
    }
    e.StepFlash(240, 1440, 0, plat::kBlendAlpha);
}

// White, picture and sparks fade at their own pace inside one step of 100 frames: the white is at
// 0 by frame 30, the picture by frame 64.
void PictureBurst(CEvent& e) {
    const int f = e.frame;
    WideBox(e, kWhite, plat::kBlendAdd, 150 - int64_t{5} * f);
    if (e.system) {
        // 255 - 4 x 64 = -1, so without the clamp the alpha would be negative for the rest of the
        // step.
        plat::SetDrawBlendMode(plat::kBlendAdd, std::clamp(255 - 4 * f, 0, 255));
        e.system->DrawRotatedImage(960, 540, 1.05, 0, e.images[0], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // The count falls from 6 at frame 1 to 1 at frame 26. Division truncates towards zero, so
        // it stays 1 up to frame 34 and is 0 from frame 35.
        if (f <= 59)
            for (int i = 0; i < (30 - f) / 5 + 1; ++i) {
                const int x = (CGameSystem::RandomSigned(160) + 960) * 100;
                const int y = (CGameSystem::RandomSigned(160) + 540) * 110;
                const int speed = 100 + plat::Rand(20000);
                const int direction = CGameSystem::RandomSigned(35999);
                const int turn = CGameSystem::RandomSigned(33);
                const int scale = 100 + plat::Rand(5000);
                const int scaleDivisor = 102 + plat::Rand(2);
                const int alphaStep = -20 - plat::Rand(20);
                e.system->SpawnSceneParticle(x, y, 150, 0, 255, 150, 0, 255, speed, 115, direction, turn, scale,
                                             scaleDivisor, 1200, alphaStep, 1);
            }
    }
    if (f == 1) {
        e.SetPortrait(9, 200);
        Sound(e, 1);
        Sound(e, 2);
    }
    if (f >= 100) GoTo(e, 1660);
}

// The added white climbs by 3 a frame to 177, then an opaque box takes over at frame 60. Meanwhile
// the overlay sparks grow in number, speed and size: 1 at first, 119 / 5 + 1 = 24 on frame 119.
void WhiteOut(CEvent& e) {
    const int f = e.frame;
    if (f <= 59)
        WideBox(e, kWhite, plat::kBlendAdd, int64_t{3} * f);
    else
        WideBox(e, kWhite, plat::kBlendNone, 255);
    if (f <= 119 && e.system)
        for (int i = 0; i < f / 5 + 1; ++i) {
            const int x = plat::Rand(1920) * 100;
            const int speed = 1000 + plat::Rand(500 * f + 10000);
            const int turn = CGameSystem::RandomSigned(33);
            const int scale = 100 + plat::Rand(30 * f + 1200);
            const int scaleDivisor = 102 + plat::Rand(2);
            e.system->SpawnOverlayParticle(x, 118800, 150, 0, 255, 150, 0, 255, speed, 115, -9000, turn, scale,
                                           scaleDivisor, 1200, -40, 1);
        }
    if (f == 1) Sound(e, 3);
    if (f >= 120) GoTo(e, 1902);
}

// The white is drawn before the flash, so the flash lies over it. It stops right before the
// midpoint at frame 120, and the second half uncovers the scene instead of the white.
void WhiteUnderFlash(CEvent& e) {
    if (e.frame <= 119) WideBox(e, kWhite, plat::kBlendAdd, 255);
    e.StepFlash(240, 1980, 0, plat::kBlendAlpha);
}

void FlashWithSound(CEvent& e) {
    if (e.frame == 1) Sound(e, 1);
    e.StepFlash(240, 2690, 0, plat::kBlendAlpha);
}

// Two falls of the same slope: 120 - 10 x f is at 0 on frame 12, and 280 - 10 x f starts again
// from 120 on frame 16 and is at 0 on frame 28. Each has its sound on its first frame.
void TwinPulse(CEvent& e) {
    const int f = e.frame;
    if (f <= 15)
        WideBox(e, kWhite, plat::kBlendAdd, 120 - int64_t{10} * f);
    else if (f <= 30)
        WideBox(e, kWhite, plat::kBlendAdd, 280 - int64_t{10} * f);
    if (f == 1 || f == 16) Sound(e, 4);
    if (f >= 60) GoTo(e, 2760);
}

void Returns(CEvent& e) {
    e.SetPortrait(8, 200);
    Sound(e, 1);
}

// The strength reaches 23 + 232 = 255 at frame 232, so the opaque white with which Silence begins
// follows on from it.
void Brightening(CEvent& e) {
    WideBox(e, kWhite, plat::kBlendAdd, e.frame / 10 + int64_t{e.frame});
    if (e.frame >= 240) GoTo(e, 2972);
}

// The white holds to the midpoint of the 480-frame flash drawn over it. The even frames from 2 to
// 240 lower the music 120 times by 1, as much in all as the 60 x 2 of MusicInto502, before
// BGM_NONE replaces it.
void Silence(CEvent& e) {
    const int f = e.frame;
    if (f <= 240) WideBox(e, kWhite, plat::kBlendNone, 255);
    if (f >= 2 && f <= 240 && f % 2 == 0) LowerMusic(e, 1);
    if (f == 240) StartMusic(e, BGM_NONE);
    e.StepFlash(480, 2973, 0, plat::kBlendAlpha);
}

// Runs through .atPeak, so the portrait changes while the light is at its strongest;
// clearLineAtPeak goes with it in these bursts.
void Peak11(CEvent& e) {
    e.SetPortrait(7, 226);
}
void Peak201(CEvent& e) {
    e.SetPortrait(8, 216);
}
void Peak1531(CEvent& e) {
    e.SetPortrait(11, 0);
    e.SetPortrait(8, 0);
}
void Peak2031(CEvent& e) {
    e.SetPortrait(7, 216);
}
void Peak2351(CEvent& e) {
    e.SetPortrait(7, 0);
}
void Peak2441(CEvent& e) {
    e.SetPortrait(7, 226);
}

constexpr Colour kPale = {128, 255, 255};
// The script row gives the step the burst runs in, .next the step after it: 11 leads to the
// Dialogue row at 20. Renumbering one means changing the other.
constexpr LightBurst kFlash11 = {
    .colour = kViolet, .atPeak = Peak11, .clearLineAtPeak = true, .sound = 5, .end = 160, .next = 20, .wideBox = true};
constexpr LightBurst kFlash201 = {.colour = {100, 255, 255},
                                  .atPeak = Peak201,
                                  .clearLineAtPeak = true,
                                  .sound = 5,
                                  .end = 160,
                                  .next = 210,
                                  .wideBox = true};
constexpr LightBurst kFlash1531 = {
    .colour = kPale, .atPeak = Peak1531, .clearLineAtPeak = true, .sound = 5, .end = 150, .next = 1570};
constexpr LightBurst kFlash2031 = {.colour = kPale,
                                   .atPeak = Peak2031,
                                   .clearLineAtPeak = true,
                                   .sound = 5,
                                   .end = 160,
                                   .next = 2070,
                                   .wideBox = true};
constexpr LightBurst kFlash2351 = {.colour = kPale,
                                   .atPeak = Peak2351,
                                   .clearLineAtPeak = true,
                                   .sound = 5,
                                   .end = 160,
                                   .next = 2390,
                                   .wideBox = true};
// Unlike the other bursts this one takes sound 3, which WhiteOut also plays, and ends at 180
// instead of 150 or 160.
constexpr LightBurst kFlash2441 = {.colour = kViolet,
                                   .atPeak = Peak2441,
                                   .clearLineAtPeak = true,
                                   .sound = 3,
                                   .end = 180,
                                   .next = 2480,
                                   .wideBox = true};

// The first two numbers are the ends of a range, here a single event.
constexpr FlagWrite kWrites[] = {{155, 155, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

// The three hooks read only the step and frame, so they must follow kScript. The slot set given
// here is that of the start; the EnableSlots rows at 1032 and 2973 name wider ones.
constexpr FrameSetup kSetup = {.slotMask = Slots({10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds,
                               .imagesAfterSounds = kImages,
                               .behindPortraits = VeilUnder,
                               .inFront = Particles,
                               .overText = OverText};

// Several rows may share a step, as the music and the jump do at 443. A Dialogue row leads from
// its last step by its third number: 440 + 1 = 441, 1260 + 10 = 1270. VeilUnder, Particles,
// ShakeOf and OverText test these step numbers directly, so a renumbered step has to be changed
// there too.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    LightBurstRow(11, &kFlash11),
    Dialogue(20, 200, 1),
    LightBurstRow(201, &kFlash201),
    Dialogue(210, 360, 1),
    Call(361, Rush),
    Dialogue(370, 440, 1),
    BuildUp(441, kViolet, kViolet),
    HandOverRow(442, &kBattle),
    Music(443, 1, 209),
    GotoAt(443, 60, 500),
    Dialogue(500, 500, 1),
    Portrait(501, 1, 7, 226),
    GotoAt(501, 60, 510),
    Dialogue(510, 520, 1),
    Portrait(521, 1, 8, 216),
    GotoAt(521, 60, 530),
    Dialogue(530, 770, 1),
    Call(771, MusicInto502),
    Dialogue(810, 830, 1),
    Call(831, Surge),
    Dialogue(850, 850, 1),
    GotoAt(851, 60, 852),
    StepFlash(852, 240, 853),
    Portrait(853, 1, 10, 226),
    GotoAt(853, 60, 930),
    Dialogue(930, 930, 1),
    Portrait(931, 1, 8, 216),
    GotoAt(931, 60, 940),
    Dialogue(940, 1030, 1),
    StepFlash(1031, 240, 1032),
    Portrait(1032, 1, 11, 47),
    EnableSlots(1032, 60, Slots({9, 10, 11})),
    GotoAt(1032, 60, 1140),
    Dialogue(1140, 1260, 10),
    Call(1270, BeforeLine127),
    Dialogue(1270, 1270, 1),
    CallAt(1271, 1, Moves),
    GotoAt(1271, 60, 1280),
    Dialogue(1280, 1300, 1),
    CallAt(1301, 1, Leaves),
    GotoAt(1301, 60, 1310),
    Dialogue(1310, 1310, 1),
    Call(1311, DarkFlash),
    Dialogue(1440, 1530, 1),
    LightBurstRow(1531, &kFlash1531),
    Dialogue(1570, 1620, 1),
    Call(1621, PictureBurst),
    Dialogue(1660, 1880, 1),
    GotoAt(1881, 60, 1890),
    Dialogue(1890, 1900, 1),
    Call(1901, WhiteOut),
    Call(1902, WhiteUnderFlash),
    Dialogue(1980, 2030, 1),
    LightBurstRow(2031, &kFlash2031),
    Dialogue(2070, 2350, 1),
    LightBurstRow(2351, &kFlash2351),
    Dialogue(2390, 2440, 1),
    LightBurstRow(2441, &kFlash2441),
    Dialogue(2480, 2540, 1),
    StepFlash(2541, 240, 2620),
    Dialogue(2620, 2630, 1),
    Call(2631, FlashWithSound),
    Dialogue(2690, 2720, 1),
    Call(2721, TwinPulse),
    Dialogue(2760, 2790, 1),
    StepFlash(2791, 240, 2792),
    CallAt(2792, 1, Returns),
    GotoAt(2792, 60, 2900),
    Dialogue(2900, 2930, 1),
    GotoAt(2931, 120, 2970),
    Dialogue(2970, 2970, 1),
    Call(2971, Brightening),
    Call(2972, Silence),
    Portrait(2973, 1, 11, 36),
    EnableSlots(2973, 60, Slots({8, 9, 10, 11})),
    GotoAt(2973, 60, 3060),
    Dialogue(3060, 3070, 1),
    Portrait(3071, 1, 7, 226),
    GotoAt(3071, 60, 3080),
    Dialogue(3080, 3650, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

// Has no fields of its own: the scene's progress is the step and frame of CEvent.
class CEvent_09311 final : public CEvent {
public:
    CEvent_09311(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9311);
    }

    // The script runs after the frame is drawn, so the boxes and flashes of its rows lie on top of
    // it.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09311

// Stands outside the namespace to match the declaration in the header; the caller owns the event.
std::unique_ptr<CEvent> MakeEvent_09311(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09311::CEvent_09311>(manager, x, y, number, param, slot);
}
