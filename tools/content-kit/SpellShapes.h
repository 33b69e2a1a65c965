// The stock pictures the spell animations are made of (glows, sparks, beams, fog, rings, circles...), drawn in a
// shade named by the two- or three-letter code the image file names end with. One set for every spell area.
#pragma once

#include "tools/content-kit/Image.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kit {
class Output;
}

namespace kit::shapes {

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};

// The shade of a colour code ("RE", "CY", "PU"...); an unknown code gives white.
Shade ShadeOf(std::string_view code);
Rgba Colour(const Shade& s, int alpha = 255);
// The shade moved `towardWhite` (0..1) toward white.
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255);
// "Content/img1/Spell/<stem>_<code><suffix>.png".
std::string SpellImageName(std::string_view stem, const Shade& s, std::string_view suffix = "");
// Writes "Content/img1/Spell/<name>.png" for each name "<stem>_<code>", drawn by make(stem, ShadeOf(code)).
void WriteSpellImages(Output& out, std::span<const char* const> names,
                      const std::function<Image(std::string_view stem, const Shade& s)>& make);

// A soft disc filling the square; with `core` above 0, a bright core of that share of the size (a ball).
Image Glow(const Shade& s, int size, double core = 0);
// A glow crossed by `arms` thin rays through its middle (2 gives a four-pointed spark).
Image Spark(const Shade& s, int arms);
// A band lying along x, brightest along its middle line and fading to both ends.
Image Beam(const Shade& s, int width, int height);
// Faint puffs around a denser middle, blurred.
Image Fog(const Shade& s, int width = 96, int height = 96);
// A disc with an offset disc cut out of it (crescents and slashes).
Image Crescent(const Shade& s, int width, int height);
// A band of light round the edge of the square; `band` its width as a share of the radius.
Image LightRing(const Shade& s, int size, double band);
// Rings with a star of `points` lines, each joining a point to the next but one.
Image MagicCircle(const Shade& s, int points);
// A disc of two interlocking halves with their dots; `ringed` adds rings around it.
Image Yinyang(const Shade& s, int size, bool ringed);
// Teeth around a hub.
Image Gear(const Shade& s, int size);
// A pointed oval lying along x.
Image Petal(const Shade& s, int width = 64, int height = 64);
// A clear disc with a bright rim and a highlight.
Image Bubble(const Shade& s, int size);
// An almond with an iris and a pupil.
Image Eye(const Shade& s, int width, int height);
// A framed card with a round mark in its middle.
Image Card(const Shade& s, int width, int height);

// The stock pictures many spell areas load under one name, each drawn here once so that every spell sees the
// picture its area was shown with. Ball02 also serves Ball03, Blur01 Blur01C, CLine01 CLine01C, Fog01 Fog03 and
// Fog01C Fog02.
Image Ball01(const Shade& s);
Image Ball02(const Shade& s);
Image Ball05(const Shade& s);
Image Blur01(const Shade& s);
Image CLine01(const Shade& s);
Image CLine02(const Shade& s);
Image CLight01(const Shade& s);
Image Fog01(const Shade& s);
Image Fog01C(const Shade& s);
// A blot with drops spattered round it.
Image Blood01(const Shade& s);
// A feather lying along x: a pointed vane along a quill.
Image Feather01(const Shade& s);
// A shard: an irregular thin triangle.
Image Fragment01(const Shade& s);
// A jaw lying along x, its fangs pointing +x, the way the bites close on their target.
Image Bite01(const Shade& s);
// Upright flowers over their wrapped stems.
Image Bouquet01(const Shade& s);
// Bubble01 also serves Bubble02 and Bubble03, Card01 and Card02 differ in size only.
Image Bubble01(const Shade& s);
Image Card01(const Shade& s);
Image Card02(const Shade& s);
Image Circle01(const Shade& s);
// A cone lying along x, its point at +x, the way the drills are turned to travel.
Image Drill01(const Shade& s);
// A globe with lands on it, so that its turns show.
Image Earth01(const Shade& s);
// A bright core in a ragged cloud.
Image Exp01(const Shade& s);
// A ragged cloud round a bright core, small: the explosions that draw it grow it to 4 to 16 times its size.
Image Exp02(const Shade& s);
Image Eye02(const Shade& s);
// A mask: an oval with eyes and a mouth.
Image Face01(const Shade& s);
// A cat's head: a disc with two ears.
Image Cat01(const Shade& s);
// The stock picture a spell area loads under `stem` (Ball03 is drawn as Ball02, CLine01C as CLine01, Fog03 as Fog01,
// Fog02 as Fog01C, Bubble02 and Bubble03 as Bubble01), or nothing for a stem the area draws itself.
std::optional<Image> StockPicture(std::string_view stem, const Shade& code);

} // namespace kit::shapes
