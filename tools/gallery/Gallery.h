// Labelled galleries: one screen showing every operation of an area side by side, for review at a glance.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gallery {

class Gallery {
public:
    virtual ~Gallery() = default;
    // Loads what the gallery needs; called once after the platform has started.
    virtual void Load() = 0;
    // Draws the whole gallery for this frame onto the back screen.
    virtual void Draw(int frame) = 0;
};

// The gallery called `name` ("" or "platform" for the platform gallery), or null when there is none.
std::unique_ptr<Gallery> Make(const std::string& name);
// Names accepted by Make.
std::vector<std::string> Names();

} // namespace gallery
