// The one MP3 stream the kit writes (it cannot encode MP3): shared by every area that needs an MP3 name.
#pragma once

#include <string_view>

namespace kit {

class Output;

// Writes the small MP3 tone under relPath (relative to the output folder).
bool WriteMp3Tone(Output& out, std::string_view relPath);

} // namespace kit
