// Generated sounds: a few enveloped notes rendered to 16-bit PCM, stored as WAV or Ogg Vorbis.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note; the pitch glides from startHz to endHz (a chirp when they differ).
struct Note {
    Wave wave = Wave::Sine;
    double startHz = 440.0;
    double endHz = 440.0;
    double seconds = 0.1;
    double volume = 0.5;   // 0..1
    double attack = 0.005; // seconds of linear fade-in
    double release = 0.05; // seconds of linear fade-out at the note's end
};

struct SoundRecipe {
    int rate = 22050;
    int channels = 1;
    std::vector<Note> notes; // played one after the other
};

// Interleaved samples. Stereo puts the right channel slightly quieter so both channels differ.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe);

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels);
// Ogg Vorbis at the given VBR quality (-0.1..1); serial numbers the logical stream. Empty on failure.
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int rate, int channels, float quality, int serial);

} // namespace kit
