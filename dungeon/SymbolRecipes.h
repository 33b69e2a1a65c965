// Marker pictures as data: a picture is a list of steps, each a run of layers (an image with its blend, colour,
// offset, scale and angle, animated by the global clock) or a piece of code of its own (the label, the sparkles).
// The map symbols (MapSymbols.cpp) and the small map icons (MarkerIcons.cpp) are both tables of these, drawn by the
// one routine symbolrecipe::Draw.
#pragma once

#include <cstdint>
#include <span>

class CDungeon;

namespace symbolrecipe {

struct Rgb {
    int r = 255, g = 255, b = 255;
};

// Blend of a layer; Keep leaves the mode, the parameter and the opacity alone.
enum class Blend : uint8_t { Keep, Alpha, Add };

// How a layer's blend parameter follows the clock (Pn below is the clock modulo n; b the bob offset).
enum class Strength : uint8_t {
    Fixed,     // value
    PerBob,    // value + extra * b
    Pulse240,  // P240 up to 120, then back to 0
    Throb120,  // 4 * P120 up to 240, then back
    Breath,    // value up to extra and back in 120 frames, easing in then out
    Swell,     // 0 up to value and back in 120 frames
    StairRing, // of the ring phase q: 22 q for its first 10 frames, then 220 - 2 q
    Fade30,    // value - extra * P30
};

// Colour multiplier of a layer, mostly derived from the picture's base colour C.
enum class Tint : uint8_t {
    Keep,
    White,
    Black,
    Base,          // C
    Third,         // C / 3
    Half,          // halfway from C to white
    TwoThirds,     // two thirds of the way to white
    ThreeQuarters, // three quarters of the way to white
    Fixed,         // rgb
};

enum class Source : uint8_t {
    System,    // CGameSystem::systemImages[image]
    Versatile, // CGameSystem::versatileImages[image]
    Symbol,    // CDungeon::symbolImages[image]
    Own,       // CDungeon::symbolImages[symbol + the entry's own offset]
};

enum class Shape : uint8_t {
    Rotated,     // one scale, follows the screen shake
    Transformed, // turned first, then scaled along the screen axes; no shake
    Band,        // the image stretched over the swept band of a floor arrow; symbol - first picks up, right,
                 // down or left
};

enum class Turn : uint8_t { Fixed, Spin, SpinBack, SlowSpin, SlowSpinBack };

// What moves a layer vertically besides its offset.
enum class Lift : uint8_t {
    None,
    Bob,  // the picture's bob offset
    Rise, // a ring rising 0..119 pixels over the ring phase
    Sink, // a ring sinking from 120 pixels above to the floor
};

struct Layer {
    Blend blend = Blend::Alpha;
    Strength strength = Strength::Fixed;
    int value = 255;
    int extra = 0;
    Tint tint = Tint::White;
    Rgb rgb{};
    Shape shape = Shape::Rotated;
    Source source = Source::Symbol;
    int image = 0;
    int dx = 0;
    int dy = 0;
    Lift lift = Lift::None;
    // Ring phase lead in frames (the stair rings are 30 frames apart).
    int phase = 0;
    double sx = 1.0;
    double sy = 1.0;
    // The scale grows by this fraction per pixel of bob (negative bob: the layer shrinks as it hops).
    double grow = 0.0;
    Turn turn = Turn::Fixed;
    double angle = 0.0;
    int times = 1;
};

// Code of its own between runs of layers.
enum class Extra : uint8_t { None, Label, Sparkle };

struct Step {
    std::span<const Layer> layers;
    Extra extra = Extra::None;
};

// Bob offset shapes: 0 up to -height and back.
enum class Bob : uint8_t { None, B8, B7, B6 };

// A run of symbol numbers drawn by one recipe.
struct Entry {
    int first = 0;
    int last = 0;
    std::span<const Step> steps;
    Bob bob = Bob::None;
    Rgb colour{};
    // Source::Own images are symbolImages[symbol + own].
    int own = 0;
    // Base colour by the last digit of the number instead of colour.
    bool byDigit = false;
};

// The entry whose range holds symbol, or null.
const Entry* Find(std::span<const Entry> table, int symbol);

// Draws the recipe of `entry` for `symbol` centred on (x, y); every blend parameter is scaled by opacity. Leaves no
// blend and a white multiplier only if the caller resets them.
void Draw(CDungeon& dungeon, const Entry& entry, int symbol, int x, int y, int param, double opacity);

} // namespace symbolrecipe
