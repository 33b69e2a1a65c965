// Sound effects (Content/se1/), the stock spell sounds and music loops (Content/bgm1/).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <cmath>
#include <string>

namespace kit {
namespace {

// The size check comes first, or the subtraction would wrap for a string shorter than the suffix.
// Case counts, so ".OGG" does not match ".ogg".
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The fade-out takes at most a third of the note, so short blips keep a steady part: 0.04 s gets
// about 0.013 s, and from 0.15 s up it is the full 0.05 s. The fade-in stays at Note's default.
Note N(Wave wave, double startHz, double endHz, double seconds, double volume = 0.5) {
    Note n;
    n.wave = wave;
    n.startHz = startHz;
    n.endHz = endHz;
    n.seconds = seconds;
    n.volume = volume;
    n.release = std::min(0.05, seconds / 3);
    return n;
}

Note Rest(double seconds) {
    return N(Wave::Sine, 0, 0, seconds, 0.0);
}

// The path is complete, from Content/ on, and its extension decides the format in WriteSound.
struct Effect {
    const char* path;
    int rate;
    int channels;
    std::vector<Note> notes;
};

} // namespace

// Any extension other than .ogg is written as WAV, and the serial is then unused. The encoders get
// the recipe's own rate and channels, so these must lie within the limits Synthesize applies, or
// the header would not match the samples.
void WriteSound(Output& out, std::string_view relPath, const SoundRecipe& layout, int serial) {
    const std::vector<int16_t> samples = Synthesize(layout);
    if (EndsWith(relPath, ".ogg"))
        out.Write(relPath, EncodeOgg(samples, layout.rate, layout.channels, 0.1f, serial));
    else
        out.Write(relPath, EncodeWav(samples, layout.rate, layout.channels));
}

void WriteSoundEffects(Output& out) {
    using enum Wave;
    // Short and each at its own pitch, so a wrong sound is easy to hear; a few stereo and 44.1 kHz files keep the
    // loaders honest about formats.
    const Effect effects[] = {
        {"Content/se1/Decision.wav", 44100, 2, {N(Square, 880, 880, 0.05, 0.3), N(Square, 1320, 1320, 0.08, 0.3)}},
        {"Content/se1/Select.wav", 22050, 1, {N(Sine, 1200, 1200, 0.1)}},
        {"Content/se1/Cancel.wav", 22050, 1, {N(Square, 660, 440, 0.12, 0.3)}},
        {"Content/se1/Error.wav",
         22050,
         1,
         {N(Square, 220, 220, 0.08, 0.3), Rest(0.04), N(Square, 220, 220, 0.08, 0.3)}},
        {"Content/se1/Register.wav", 22050, 1, {N(Triangle, 990, 990, 0.07), N(Triangle, 1480, 1480, 0.1)}},
        {"Content/se1/ItemGet.ogg",
         22050,
         1,
         {N(Triangle, 784, 784, 0.1), N(Triangle, 988, 988, 0.1), N(Triangle, 1175, 1175, 0.15)}},
        {"Content/se1/ItemGet2.ogg",
         22050,
         1,
         {N(Triangle, 523, 523, 0.08), N(Triangle, 659, 659, 0.08), N(Triangle, 784, 784, 0.08),
          N(Triangle, 1047, 1047, 0.14)}},
        {"Content/se1/Forge.ogg", 22050, 1, {N(Noise, 0, 0, 0.05, 0.4), N(Square, 1760, 1500, 0.25, 0.25)}},
        {"Content/se1/Rest.ogg", 22050, 1, {N(Sine, 392, 523, 0.45, 0.4)}},
        {"Content/se1/Unlock.wav", 22050, 1, {N(Square, 1500, 1500, 0.04, 0.3), N(Square, 2000, 2000, 0.06, 0.3)}},
        {"Content/se1/Encount.wav", 44100, 2, {N(Saw, 200, 800, 0.35)}},
        {"Content/se1/Encount.ogg", 22050, 1, {N(Saw, 180, 900, 0.35)}},
        {"Content/se1/BossEncount.ogg", 22050, 2, {N(Saw, 110, 55, 0.5)}},
        {"Content/se1/EnemyDown.wav", 22050, 1, {N(Noise, 0, 0, 0.25, 0.4)}},
        {"Content/se1/FriendDown.wav", 22050, 1, {N(Square, 330, 110, 0.3, 0.3)}},
        {"Content/se1/FriendAct.wav", 22050, 1, {N(Sine, 600, 1200, 0.12)}},
        {"Content/se1/FriendJoin.ogg", 22050, 1, {N(Triangle, 659, 659, 0.15), N(Triangle, 880, 880, 0.2)}},
        {"Content/se1/Win.ogg",
         22050,
         2,
         {N(Square, 523, 523, 0.1, 0.3), N(Square, 659, 659, 0.1, 0.3), N(Square, 784, 784, 0.1, 0.3),
          N(Square, 1047, 1047, 0.2, 0.3)}},
        {"Content/se1/GameOver1.wav", 22050, 1, {N(Triangle, 294, 147, 0.45)}},
        {"Content/se1/GameOver2.wav", 22050, 1, {N(Sine, 196, 98, 0.5)}},
        {"Content/se1/Title/00000.ogg", 22050, 1, {N(Sine, 440, 660, 0.3)}},
        {"Content/se1/Title/00001.ogg", 22050, 1, {N(Sine, 660, 440, 0.3)}},
    };
    // Counts WAV entries too, so ItemGet.ogg, sixth in the table, gets 1006. The number is stored
    // in each Ogg page: a row added in the middle changes the bytes of the Ogg files after it,
    // though not their sound.
    int serial = 1000;
    for (const Effect& e : effects)
        WriteSound(out, e.path, SoundRecipe{e.rate, e.channels, e.notes}, ++serial);
}

// Every entry becomes a mono Ogg file at 22050 Hz, and several notes in one entry play one after
// the other, not together.
void WriteStockSpellSounds(Output& out) {
    using enum Wave;
    // Unlike N, the fade-out is not shortened to fit: 0.05 s unless given, which suits the
    // shortest tone here, 0.1 s. The initializers must follow the order of Note's fields; attack
    // is left out and keeps its default.
    const auto tone = [](Wave wave, double from, double to, double seconds, double volume, double release = 0.05) {
        return Note{
            .wave = wave, .startHz = from, .endHz = to, .seconds = seconds, .volume = volume, .release = release};
    };
    // Names the spells of many characters and enemies load: each has one recipe here, so no spell plays another
    // group's version of its sound. Hits and slashes are short noise bursts (a thud under the heavier blows), fire and
    // wind longer hisses, thunder a crack over a falling buzz, ice a glassy fall, raises and heals rising chimes,
    // curses and lowerings falling buzzes. The spells' own numbered sounds stay with their own writers.
    const struct {
        // Just the file name; the loop below puts the spell folder in front.
        const char* file;
        std::vector<Note> notes;
    } sounds[] = {
        {"00000.ogg", {tone(Sine, 440, 440, 0.1, 0.2)}},
        {"00026_4.ogg", {tone(Sine, 110, 80, 0.4, 0.35)}},
        {"01958.ogg", {tone(Noise, 1000, 1000, 0.2, 0.3)}},
        {"SS001_1.ogg", {tone(Triangle, 300, 900, 0.25, 0.3)}},
        {"bash002.ogg", {tone(Noise, 400, 400, 0.12, 0.4)}},
        {"bash005.ogg", {tone(Noise, 300, 300, 0.15, 0.4)}},
        {"bash007.ogg", {tone(Noise, 150, 150, 0.12, 0.4), tone(Sine, 90, 60, 0.2, 0.35)}},
        {"bomb001_1.ogg", {tone(Noise, 200, 200, 0.4, 0.4)}},
        {"buff002.ogg", {tone(Sine, 660, 990, 0.25, 0.3)}},
        {"buff003.ogg", {tone(Triangle, 587, 880, 0.2, 0.3)}},
        {"buff004.ogg", {tone(Sine, 523, 784, 0.2, 0.3), tone(Sine, 1046, 1046, 0.2, 0.25)}},
        {"buff004a.ogg", {tone(Sine, 587, 880, 0.2, 0.3), tone(Sine, 1174, 1174, 0.2, 0.25)}},
        {"curse002_1.ogg", {tone(Square, 120, 80, 0.4, 0.25)}},
        {"curse002_2.ogg", {tone(Saw, 220, 110, 0.35, 0.25)}},
        {"debuff002.ogg", {tone(Saw, 420, 210, 0.3, 0.25)}},
        {"debuff002_1.ogg", {tone(Saw, 400, 200, 0.3, 0.25)}},
        {"fire001.ogg", {tone(Noise, 600, 600, 0.35, 0.3)}},
        {"fire001_1.ogg", {tone(Noise, 600, 600, 0.3, 0.3)}},
        {"fire002.ogg", {tone(Noise, 500, 500, 0.3, 0.3)}},
        {"fire003_1.ogg", {tone(Noise, 700, 700, 0.3, 0.3)}},
        {"fire004.ogg", {tone(Noise, 500, 500, 0.35, 0.3)}},
        {"hl001.ogg", {tone(Triangle, 1320, 1760, 0.3, 0.25)}},
        {"hl002.ogg", {tone(Sine, 1760, 2200, 0.25, 0.2)}},
        {"ice002_1.ogg", {tone(Square, 1500, 900, 0.2, 0.2)}},
        {"ice002_2.ogg", {tone(Square, 1600, 1000, 0.2, 0.2)}},
        {"ice004.ogg", {tone(Square, 1800, 1200, 0.2, 0.2)}},
        {"ice005.ogg", {tone(Square, 1800, 1100, 0.2, 0.25), tone(Noise, 900, 900, 0.15, 0.2)}},
        {"light007_1.ogg", {tone(Triangle, 990, 1980, 0.35, 0.25)}},
        {"light009.ogg", {tone(Triangle, 1320, 1980, 0.3, 0.25)}},
        {"magic002.ogg", {tone(Triangle, 440, 880, 0.3, 0.3)}},
        {"magic006_1.ogg", {tone(Sine, 880, 440, 0.3, 0.3)}},
        {"magic007_1.ogg", {tone(Triangle, 660, 1320, 0.3, 0.25)}},
        {"magic009.ogg", {tone(Sine, 660, 1320, 0.3, 0.3)}},
        {"magic009_1.ogg", {tone(Sine, 700, 1400, 0.3, 0.3)}},
        {"magic011_1.ogg", {tone(Sine, 520, 1040, 0.3, 0.3)}},
        {"magic012.ogg", {tone(Sine, 1100, 1650, 0.25, 0.3)}},
        {"poison002.ogg", {tone(Saw, 180, 120, 0.3, 0.2)}},
        {"poison003.ogg", {tone(Triangle, 260, 140, 0.35, 0.2)}},
        {"ss001.ogg", {tone(Noise, 500, 500, 0.3, 0.3, 0.1)}},
        {"ss001_1.ogg", {tone(Noise, 900, 900, 0.12, 0.3)}},
        {"ss001_2.ogg", {tone(Noise, 2000, 2000, 0.15, 0.25)}},
        {"thunder001.ogg", {tone(Noise, 300, 300, 0.2, 0.4), tone(Saw, 90, 50, 0.3, 0.3)}},
        {"thunder001_1.ogg", {tone(Noise, 200, 200, 0.1, 0.4), tone(Saw, 120, 60, 0.3, 0.3)}},
        {"thunder001_2.ogg", {tone(Noise, 200, 200, 0.1, 0.4), tone(Saw, 100, 50, 0.3, 0.3)}},
        {"thunder007.ogg", {tone(Noise, 250, 250, 0.1, 0.4), tone(Saw, 120, 60, 0.3, 0.3)}},
        {"wind002.ogg", {tone(Noise, 800, 800, 0.4, 0.25)}},
        {"wind010.ogg", {tone(Noise, 500, 500, 0.45, 0.25)}},
    };
    // Serials follow the table's order from 9001 on, apart from those of the effects (from 1001)
    // and the music (2000 plus the track number).
    int serial = 9000;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, SoundRecipe{22050, 1, s.notes}, ++serial);
}

// Each track is the same eight-note phrase, told apart by base pitch and waveform. Eight notes of
// 0.375 s make the 3 seconds.
void WriteMusic(Output& out) {
    using enum Wave;
    // The position in this list, not the number, sets pitch and waveform. A track inserted in the
    // middle moves each later one up a semitone and swaps its waveform, so add new ones at the end
    // to keep the others as they are.
    const int tracks[] = {1, 101, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 301, 311, 312, 401, 402, 501, 502};
    // Semitone steps of a short phrase; every note fades in and out, so the 3-second loop joins without a click.
    const int phrase[] = {0, 4, 7, 12, 7, 4, 2, 5};
    int index = 0;
    for (int track : tracks) {
        // The first track starts from 110 Hz; 301, at index 12, is an octave higher at 220 Hz.
        const double base = 110.0 * std::pow(2.0, index / 12.0); // a semitone higher per track
        SoundRecipe layout{22050, 1, {}};
        for (int step : phrase) {
            // Even positions use a sine and odd ones a triangle, so neighbouring tracks differ in
            // timbre as well as pitch. The zero frequencies are placeholders that the next line
            // fills in.
            Note n = N(index % 2 ? Triangle : Sine, 0, 0, 0.375, 0.35);
            // Equal start and end hold the pitch steady. On track 1 the steps 0, 4, 7 and 12 give
            // about 110, 138.6, 164.8 and 220 Hz.
            n.startHz = n.endHz = base * std::pow(2.0, step / 12.0);
            // Replaces the shorter fades N leaves: 441 frames in and 2205 out, of about 8269 per
            // note. Both ends of each note reach zero, and the loop's join depends on that.
            n.attack = 0.02;
            n.release = 0.1;
            layout.notes.push_back(n);
        }
        // Pads to three digits by adding 1000 and dropping the leading 1: track 1 becomes 1001,
        // then "001", and 502 stays "502". This holds for numbers from 0 to 999.
        const std::string number = std::to_string(1000 + track).substr(1);
        // The serial comes from the track number, so reordering the list leaves it alone.
        WriteSound(out, "Content/bgm1/" + number + ".ogg", layout, 2000 + track);
        ++index;
    }
}

} // namespace kit
