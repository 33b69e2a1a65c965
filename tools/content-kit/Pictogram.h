// Plain pictograms for icon strips, so that an icon says what its command, stat or place is without letters.
#pragma once

#include "tools/content-kit/Image.h"

namespace kit {

enum class Pictogram {
    Heart,
    Drop,
    Bolt,
    Sword,
    Shield,
    Star,
    Eye,
    Chevrons,
    Target,
    Dash,
    Flame,
    Snowflake,
    Wind,
    Mountain,
    Wave,
    Sun,
    Moon,
    Ring,
    Bubbles,
    Crossed,
    Spiral,
    ArrowUp,
    ArrowDown,
    Turn,
    Diagonal,
    Exit,
    Swap,
    Lens,
    Hammer,
    House,
    Book,
    Gate,
    Banner,
};

// Draws `p` over the square of side `size` centred on (cx, cy), in `c`.
void DrawPictogram(Image& img, Pictogram p, double cx, double cy, double size, Rgba c);

// A row of `count` dots centred on (cx, cy), `spacing` apart: a count that reads the same when the image is drawn
// mirrored, as sprites facing the other way are.
void DrawPips(Image& img, int count, double cx, double cy, double spacing, double radius, Rgba c);

} // namespace kit
