// The small icons of the map symbols that the minimap and the full map show: the same kind of layer tables as the
// map symbols, at a few pixels' size and without bob.
#include "dungeon/CDungeon.h"
#include "dungeon/SymbolRecipes.h"

#include "platform/plat.h"
#include "system/GameConstants.h"

namespace markericons {

// clang-format off
using namespace symbolrecipe;

// Base scales of the icon kinds.
constexpr double kChestScale = 0.1666;
// Scales the two halos of kGather alone; its last layer sets no scale and keeps the default of
// Layer.
constexpr double kGatherScale = 0.1666;
// The layer tables multiply their own factors by the base scale, so changing it resizes a kind in
// proportion. The dx and dy offsets are plain numbers and do not follow it.
constexpr double kLeverScale = 0.1;
constexpr double kMovableScale = 0.125;
constexpr double kArrowScale = 0.175;
// Shared by the plate and all the signs on it, including the halos made by Halo, so they grow and
// shrink together.
constexpr double kPlateScale = 0.2;
// Kept apart from the chest and object scales although the value is the same, so that one kind can
// be resized alone. The turning layers are twice as wide as high, 0.5 to 0.25, which matches the
// 80 by 40 half cell of the map view.
constexpr double kLightScale = 0.1666;
// Smaller than the burning light's scale, but the spent light's factors are larger: its rings come
// to 0.66 * 0.1333, about 0.088, against 0.5 * 0.1666, about 0.083.
constexpr double kSpentLightScale = 0.1333;
constexpr double kBarrierScale = 0.11;
constexpr double kObjectScale = 0.1666;
constexpr double kObstacleScale = 0.1666;
constexpr double kGlowScale = 0.2;

// ---- Chests: a turning halo under the chest, none and half strength once opened.
constexpr Layer kClosedChest[] = {
    {.value = 128, .tint = Tint::Base, .source = Source::Versatile, .image = 10, .dy = -4, .sx = 0.5 * kChestScale,
     .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 128, .tint = Tint::Base, .source = Source::Versatile, .image = 10, .dy = -4,
     .sx = 0.55 * kChestScale, .turn = Turn::SpinBack},
    {.source = Source::Own, .dy = -4, .sx = kChestScale},
};
// The value 127 is about half of 255. The offset differs from the closed chest too: 1 to the right
// and 2 higher.
constexpr Layer kOpenChest[] = {{.value = 127, .source = Source::Own, .dx = 1, .dy = -6, .sx = kChestScale}};

// The two halos turn against each other, and the additive one is slightly larger, 0.45 against
// 0.4. The image is listed last so that it lies over both.
constexpr Layer kGather[] = {
    {.value = 128, .tint = Tint::Base, .source = Source::Versatile, .image = 10, .dy = -3, .sx = 0.4 * kGatherScale,
     .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 128, .tint = Tint::Base, .source = Source::Versatile, .image = 10, .dy = -3,
     .sx = 0.45 * kGatherScale, .turn = Turn::SpinBack},
    {.image = 30, .dy = -3},
};
// The icon is made of halos alone, two of the same size turning in opposite directions. The second
// is stronger, 170 against 128.
constexpr Layer kLever[] = {
    {.value = 128, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10,
     .sx = 0.5 * kLeverScale, .sy = 0.5 * kLeverScale, .turn = Turn::Spin},
    {.value = 170, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10,
     .sx = 0.5 * kLeverScale, .sy = 0.5 * kLeverScale, .turn = Turn::SpinBack},
};
// A Source::Own layer names no image here. The entries in kIcons whose steps contain such a layer
// are the ones that set .own, so the two must be kept together.
constexpr Layer kMovable[] = {{.source = Source::Own, .dy = -5, .sx = kMovableScale}};
// The same picture twice in the same place, the second time additive, which brightens it without
// changing its outline.
constexpr Layer kTurnArrow[] = {
    {.source = Source::Own, .sx = kArrowScale},
    {.blend = Blend::Add, .source = Source::Own, .sx = kArrowScale},
};

// ---- Plates of the story markers, stairs and passages, each with its sign.
constexpr Layer kPlate[] = {
    {.tint = Tint::Base, .source = Source::System, .image = IMG_RECT_ORNAMENT1, .dy = -4, .sx = 0.36 * kPlateScale},
    {.blend = Blend::Add, .value = 128, .tint = Tint::Base, .source = Source::System, .image = IMG_RECT_ORNAMENT1,
     .dy = -4, .sx = 0.36 * kPlateScale, .angle = 3.1415922},
};
// The red layers carry their own colour through Tint::Fixed, so the entry's colour in kIcons
// affects just the plate under them. The first is larger, 0.44 against 0.4, and leaves a red rim
// around the additive ones.
constexpr Layer kAlertSign[] = {
    {.value = 170, .tint = Tint::Fixed, .rgb = {255, 0, 0}, .source = Source::System, .image = IMG_ALERT1, .dy = -4,
     .sx = 0.44 * kPlateScale},
    {.blend = Blend::Add, .tint = Tint::Fixed, .rgb = {255, 0, 0}, .source = Source::System, .image = IMG_ALERT1,
     .dy = -4, .sx = 0.4 * kPlateScale},
    {.blend = Blend::Add, .source = Source::System, .image = IMG_ALERT2, .dy = -4, .sx = 0.4 * kPlateScale},
};
// Builds one halo layer for the plate signs at compile time. The scale is relative to kPlateScale
// and goes into both axes, so 0.5 gives 0.1 by 0.1. The offset of 1 and -4 is the same for each
// sign that uses it.
constexpr Layer Halo(int value, double scale, Turn turn) {
    return {.value = value, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10,
            .dx = 1, .dy = -4, .sx = scale * kPlateScale, .sy = scale * kPlateScale, .turn = turn};
}
// The halos come first and the sign's own image last, so the turning layers stay behind it.
constexpr Layer kLabelSign[] = {
    Halo(128, 0.5, Turn::Spin),
    Halo(170, 0.5, Turn::SpinBack),
    {.tint = Tint::TwoThirds, .image = 7, .dy = -4, .sx = 0.88 * kPlateScale},
};
// The angle is in radians, about 120 degrees. The up sign uses the same image at about -60
// degrees, half a turn away, so a new image 4 changes both, and the upright sign with them.
constexpr Layer kDownSign[] = {
    Halo(128, 0.4, Turn::Spin),
    Halo(170, 0.4, Turn::SpinBack),
    {.tint = Tint::TwoThirds, .image = 4, .dx = -2, .dy = -3, .sx = kPlateScale, .angle = 2.0943948},
};
// No halos here: the sign lies directly on the plate, at half tint where the down sign has two
// thirds.
constexpr Layer kUpSign[] = {
    {.tint = Tint::Half, .image = 4, .dx = 2, .dy = -6, .sx = kPlateScale, .angle = -1.0471974},
};
// Image 4 without an angle, the position from which the down and up signs are turned.
constexpr Layer kUprightSign[] = {
    {.tint = Tint::TwoThirds, .image = 4, .dx = 2, .dy = -3, .sx = kPlateScale},
};

// ---- Lights, barrier and story objects.
constexpr Layer kLight[] = {
    {.strength = Strength::Breath, .value = 85, .extra = 170, .tint = Tint::Black, .shape = Shape::Transformed,
     .image = 34, .dy = 2, .sx = 0.5 * kLightScale, .sy = 0.25 * kLightScale, .turn = Turn::Spin},
    {.strength = Strength::Breath, .value = 85, .extra = 170, .tint = Tint::Black, .shape = Shape::Transformed,
     .image = 35, .sx = 0.5 * kLightScale, .sy = 0.25 * kLightScale, .turn = Turn::SpinBack},
    {.strength = Strength::Breath, .value = 128, .extra = 255, .shape = Shape::Transformed, .image = 34,
     .sx = 0.5 * kLightScale, .sy = 0.25 * kLightScale, .turn = Turn::Spin},
    {.strength = Strength::Breath, .value = 128, .extra = 255, .shape = Shape::Transformed, .image = 35, .dy = -2,
     .sx = 0.5 * kLightScale, .sy = 0.25 * kLightScale, .turn = Turn::SpinBack},
    {.blend = Blend::Add, .shape = Shape::Transformed, .image = 33, .dy = -5, .sx = 0.16 * kLightScale,
     .sy = 0.24 * kLightScale},
    {.blend = Blend::Add, .strength = Strength::Swell, .value = 180, .shape = Shape::Transformed, .image = 33, .dy = -5,
     .sx = 0.66 * kLightScale, .sy = 0.36 * kLightScale},
};
// Unlike kLight, no layer here sets a strength, so the amounts do not use Breath or Swell. The
// flat layers keep the two to one ratio of width to height; the last one is equal in both axes.
constexpr Layer kSpentLight[] = {
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .image = 34, .sx = 0.66 * kSpentLightScale,
     .sy = 0.33 * kSpentLightScale, .turn = Turn::Spin},
    {.shape = Shape::Transformed, .image = 35, .dy = -4, .sx = 0.66 * kSpentLightScale, .sy = 0.33 * kSpentLightScale,
     .turn = Turn::SpinBack},
    {.blend = Blend::Add, .value = 128, .shape = Shape::Transformed, .image = 36, .dy = -8, .sx = kSpentLightScale,
     .sy = 0.5 * kSpentLightScale, .turn = Turn::SlowSpinBack},
    {.blend = Blend::Add, .shape = Shape::Transformed, .image = 33, .dy = -4, .sx = kSpentLightScale,
     .sy = kSpentLightScale},
};
// The factor 1.1 applies on top of the base scale: 1.1 * 0.11 = 0.121.
constexpr Layer kBarrier[] = {{.image = 9, .dy = -8, .sx = 1.1 * kBarrierScale}};
// Drawn in whatever blend the caller left, like the object in the map view.
constexpr Layer kStory21[] = {{.blend = Blend::Keep,
                               .tint = Tint::Keep,
                               .shape = Shape::Transformed,
                               .source = Source::Own,
                               .dy = -8,
                               .sx = kObjectScale,
                               .sy = kObjectScale}};
// Differs from kStory21 in its offset alone, -4 instead of -8. It also keeps the caller's blend
// and tint, so what was set before the call shows in the result.
constexpr Layer kStory22[] = {{.blend = Blend::Keep,
                               .tint = Tint::Keep,
                               .shape = Shape::Transformed,
                               .source = Source::Own,
                               .dy = -4,
                               .sx = kObjectScale,
                               .sy = kObjectScale}};

// ---- Obstacles and glows, coloured by the last digit.
constexpr Layer kObstacle[] = {
    {.tint = Tint::Base, .image = 12, .dy = -3, .sx = kObstacleScale},
    {.blend = Blend::Add, .value = 128, .image = 14, .dx = -1, .dy = -5, .sx = kObstacleScale, .times = 2},
    {.blend = Blend::Add, .value = 64, .tint = Tint::Base, .source = Source::Versatile, .dy = -3,
     .sx = 2.0 * kObstacleScale},
};
// Two equal halos turning slowly against each other. Both take Tint::Base, and the entry sets
// byDigit instead of a colour.
constexpr Layer kGlow[] = {
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10, .dy = -3,
     .sx = 0.4 * kGlowScale, .sy = 0.4 * kGlowScale, .turn = Turn::SlowSpin},
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10, .dy = -3,
     .sx = 0.4 * kGlowScale, .sy = 0.4 * kGlowScale, .turn = Turn::SlowSpinBack},
};

// A step wraps one layer table, and an entry in kIcons points to a list of steps. Most kinds need
// a single step.
constexpr Step kClosedChestSteps[] = {{kClosedChest}};
constexpr Step kOpenChestSteps[] = {{kOpenChest}};
constexpr Step kGatherSteps[] = {{kGather}};
constexpr Step kLeverSteps[] = {{kLever}};
constexpr Step kMovableSteps[] = {{kMovable}};
constexpr Step kTurnArrowSteps[] = {{kTurnArrow}};
// The plate is a step of its own, so the five signs share one table for it. It has to be listed
// before the sign, which would otherwise end up underneath.
constexpr Step kAlertSteps[] = {{kPlate}, {kAlertSign}};
constexpr Step kLabelSteps[] = {{kPlate}, {kLabelSign}};
constexpr Step kDownSteps[] = {{kPlate}, {kDownSign}};
constexpr Step kUpSteps[] = {{kPlate}, {kUpSign}};
constexpr Step kUprightSteps[] = {{kPlate}, {kUprightSign}};
// The plate without a sign, for symbols 9 and 10.
constexpr Step kPlateSteps[] = {{kPlate}};
// Six layers: each of the two rings has a black copy 2 pixels lower, which reads as its shadow,
// and two additive glows are listed last to lie on top.
constexpr Step kLightSteps[] = {{kLight}};
constexpr Step kSpentLightSteps[] = {{kSpentLight}};
constexpr Step kBarrierSteps[] = {{kBarrier}};
constexpr Step kStory21Steps[] = {{kStory21}};
constexpr Step kStory22Steps[] = {{kStory22}};
// The last layer of this table is additive, at twice the base scale and a low value of 64, so it
// spreads a faint glow around the picture. It names no image and takes the default number of
// Layer.
constexpr Step kObstacleSteps[] = {{kObstacle}};
constexpr Step kGlowSteps[] = {{kGlow}};

// Numbers missing here (the moving floors and the second movable object among them) have no icon.
constexpr Entry kIcons[] = {
    {.first = 1, .last = 1, .steps = kAlertSteps, .colour = {255, 25, 25}},
    {.first = 2, .last = 2, .steps = kLabelSteps, .colour = {175, 0, 255}},
    {.first = 3, .last = 3, .steps = kDownSteps, .colour = {200, 128, 64}},
    {.first = 4, .last = 4, .steps = kUpSteps, .colour = {200, 128, 64}},
    {.first = 5, .last = 5, .steps = kClosedChestSteps, .colour = {100, 255, 100}, .own = 20},
    {.first = 6, .last = 6, .steps = kOpenChestSteps, .colour = {100, 255, 100}, .own = 20},
    {.first = 7, .last = 7, .steps = kClosedChestSteps, .colour = {100, 255, 100}, .own = 20},
    {.first = 8, .last = 8, .steps = kOpenChestSteps, .colour = {100, 255, 100}, .own = 20},
    {.first = 9, .last = 10, .steps = kPlateSteps, .colour = {0, 0, 0}},
    {.first = 11, .last = 11, .steps = kLightSteps},
    {.first = 12, .last = 12, .steps = kSpentLightSteps},
    {.first = 13, .last = 13, .steps = kUprightSteps, .colour = {100, 100, 100}},
    {.first = 14, .last = 14, .steps = kGatherSteps, .colour = {255, 168, 0}},
    {.first = 15, .last = 15, .steps = kBarrierSteps},
    {.first = 16, .last = 19, .steps = kTurnArrowSteps, .own = -1},
    {.first = 20, .last = 20, .steps = kLeverSteps, .colour = {255, 220, 0}},
    {.first = 21, .last = 21, .steps = kStory21Steps, .own = -16},
    {.first = 22, .last = 22, .steps = kStory22Steps, .own = -16},
    {.first = 23, .last = 23, .steps = kMovableSteps, .own = -4},
    {.first = 51, .last = 60, .steps = kObstacleSteps, .byDigit = true},
    {.first = 61, .last = 70, .steps = kGlowSteps, .byDigit = true},
};
// clang-format on

} // namespace markericons

// Symbol numbers pick an entry by range. The symbol itself is passed on as well, because one entry
// can serve several numbers, such as 16 to 19 or the ten digits of 51 to 60.
void CDungeon::DrawMarkerIcon(int symbol, int x_, int y_, double opacity) {
    // A number outside the listed ranges, such as 24 or 71, has no entry and draws nothing.
    if (const symbolrecipe::Entry* entry = symbolrecipe::Find(markericons::kIcons, symbol))
        symbolrecipe::Draw(*this, *entry, symbol, x_, y_, 0, opacity);
    // The reset runs even when no icon was found, so a blend or brightness set by the caller does
    // not outlast the call. It has to follow the drawing, since the Keep layers still use the
    // caller's state.
    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
}
