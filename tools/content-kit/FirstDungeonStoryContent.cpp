// What the first dungeon's boss and short story scenes read that no earlier area writes: their dialogue files (every
// line a scene shows has a speaker, the never-shown lines say so), the portraits of the figures the scripts place
// themselves, the two pictures that stay behind the talk and the scenes' sound effects.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SceneLines.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace kit {
namespace first_dungeon_story_content {

using Lines = SceneLines;

// Fills the stretches of numbers a scene jumps over. Dialogue writes one row per number and no
// separate number column, so leaving such a stretch out would move all later rows up.
constexpr const char* kSkipped = "(a line the scene skips)";
constexpr const char* kSkippedJp = "（使われない行）";

// The figure the script places itself speaks only once it stands in its slot, so that no line puts it in a
// second one.
constexpr Lines k01036[] = {
    {1, 2, "tavel", "The air grows heavy near the gate.", "門の近くで空気が重くなる。"},
    {3, 4, "osmi", "Something is gathering beyond it.", "その向こうで何かが集まっている。"},
    {5, 10, "0", kSkipped, kSkippedJp},
    {11, 11, "0", "A voice rolls out of the storm.", "嵐の中から声が響く。"},
    {12, 13, "203", "You came all this way to fall here.", "ここで倒れるために来たのか。"},
    {14, 15, "quenna", "A purple storm, out of nowhere!", "どこからともなく紫の嵐が！"},
    {16, 17, "203", "Let the column rise.", "柱よ、昇れ。"},
    {18, 29, "tavel", "The sparks are climbing the wall.", "火花が壁を登っていく。"},
    {30, 42, "osmi", "Stand together. Here it comes.", "固まって。来るぞ。"},
    {43, 50, "0", kSkipped, kSkippedJp},
    {51, 53, "203", "Not yet... this is not the end.", "まだだ……これで終わりではない。"},
    {54, 69, "quenna", "It is quiet again. Is it over?", "また静かになった。終わったの？"},
    {70, 73, "tavel", "Back to the town before the next one.", "次が来る前に町へ戻ろう。"},
};

// Runs must start at 1 and follow on without gap or overlap, here 1 to 44, because a row's place
// in the file comes only from the order of the runs.
constexpr Lines k01037[] = {
    {1, 1, "tavel", "The floor's music has stopped.", "階層の音楽が止んだ。"},
    {2, 10, "203", "Again you stand in my way.", "また私の前に立つのか。"},
    {11, 20, "0", kSkipped, kSkippedJp},
    {21, 21, "203", "This is not the end of it.", "これで終わりではない。"},
    {22, 44, "osmi", "It vanished in the light. The stairs are open.", "光の中に消えた。階段が開いている。"},
};

constexpr Lines k01038[] = {
    {1, 4, "tavel", "An unseen wall pushes back.", "見えない壁が押し返してくる。"},
    {5, 8, "osmi", "Not yet. Something must change first.", "まだだ。先に何かが変わらないと。"},
};

constexpr Lines k01039[] = {
    {1, 3, "0", "The stone hums faintly when touched.", "触れると石がかすかに唸る。"},
};

constexpr Lines k01110[] = {
    {1, 10, "tavel", "The second floor smells of rain.", "二層目は雨の匂いがする。"},
    {11, 19, "quenna", "Paths split everywhere. Let us look around.", "道がいくつにも分かれている。見て回ろう。"},
};

constexpr Lines k01111[] = {
    {1, 20, "osmi", "Footprints, fresh ones, leading deeper.", "新しい足跡が奥へ続いている。"},
    {21, 30, "0", kSkipped, kSkippedJp},
    {31, 38, "tavel", "That flash - did everyone see it?", "今の光、皆見た？"},
    {39, 40, "0", kSkipped, kSkippedJp},
    {41, 55, "quenna", "Whatever it was, it is watching us.", "何であれ、こちらを見ている。"},
};

// One run may cover a whole scene: this sentence is written 25 times, and only the line number in
// front of it differs.
constexpr Lines k01112[] = {
    {1, 25, "Nokesh", "A traveller rests by the wall and talks.", "壁際で旅人が休み、話しかけてくる。"},
};

constexpr Lines k01113[] = {
    {1, 3, "osmi", "Someone has been waiting here.", "誰かがここで待っていた。"},
    {4, 17, "tavel", "They left a message for the town.", "町への伝言を残していった。"},
};

constexpr Lines k01114[] = {
    {1, 2, "tavel", "A figure blocks the corridor.", "人影が通路を塞いでいる。"},
    {3, 6, "203", "You will not pass this floor.", "この階層は通さない。"},
    {7, 16, "204", "Behold what I truly am.", "我が真の姿を見よ。"},
    {17, 20, "0", kSkipped, kSkippedJp},
    {21, 22, "204", "So this is how it ends.", "こうして終わるのか。"},
    {23, 38, "quenna", "It faded with the light. The way down is clear.", "光と共に消えた。下への道が開いた。"},
};

constexpr Lines k01115[] = {
    {1, 9, "osmi", "A barrier of wind turns us around.", "風の障壁に押し戻される。"},
};

constexpr Lines k01116[] = {
    {1, 7, "tavel", "The wall of light will not let us by.", "光の壁が通してくれない。"},
};

constexpr Lines k01211[] = {
    {1, 12, "quenna", "The third floor. The air is thin.", "三層目。空気が薄い。"},
};

constexpr Lines k01212[] = {
    {1, 16, "osmi", "Carvings on the floor, older than the walls.", "床の彫刻は壁より古い。"},
};

constexpr Lines k01213[] = {
    {1, 4, "ferna", "You found me at last.", "やっと見つけてくれた。"},
    {5, 10, "0", kSkipped, kSkippedJp},
    {11, 35, "tavel", "Who are you, and why wait down here?", "あなたは誰？なぜここで待っていたの？"},
    {36, 40, "0", kSkipped, kSkippedJp},
    {41, 51, "ferna", "This is the place I came from.", "ここが私の来た場所。"},
    {52, 60, "0", kSkipped, kSkippedJp},
    {61, 66, "ferna", "Let me come with you.", "一緒に行かせて。"},
};

constexpr Lines k01214[] = {
    {1, 2, "quenna", "A mural covers the whole wall.", "壁一面に壁画が描かれている。"},
    {3, 14, "tavel", "It shows the town, long ago.", "昔の町が描かれている。"},
};

// The longest scene: its runs cover 1 to 130, with two skipped stretches (35 to 40 and 66 to 70)
// that keep the later lines at their numbers.
constexpr Lines k01215[] = {
    {1, 3, "tavel", "The deepest room of the third floor.", "三層目の最奥の部屋。"},
    {4, 34, "Nokesh", "You should not have come this far.", "ここまで来るべきではなかった。"},
    {35, 40, "0", kSkipped, kSkippedJp},
    {41, 42, "tavel", "It is still standing.", "まだ立っている。"},
    {43, 50, "Nokesh", "Still standing? Then again.", "まだ立つのか。ならばもう一度。"},
    {51, 52, "quenna", "The light is turning purple.", "光が紫に変わっていく。"},
    {53, 65, "Djadrine", "I will fight beside you this time.", "今度は私も一緒に戦う。"},
    {66, 70, "0", kSkipped, kSkippedJp},
    {71, 74, "Nokesh", "So it ends here.", "ここで終わるのか。"},
    {75, 91, "quenna", "The light is leaving it.", "光が抜けていく。"},
    {92, 103, "movell", "Look at the picture on the wall.", "壁の絵を見て。"},
    {104, 112, "asken", "It was here all along.", "ずっとここにあったんだ。"},
    {113, 130, "tavel", "It is over. The first dungeon is quiet.", "終わった。最初のダンジョンが静まった。"},
};

// Ties a scene number to its runs. The span only points at the array, which works because the
// arrays above exist for the whole run of the program.
struct Scene {
    // Kept as text because it goes into the file name and into each line as it stands; an integer
    // would lose the leading zero of "01036".
    const char* number;
    std::span<const Lines> lines;
};

// An array of runs reaches the output only through this table, so a new scene needs an entry here
// as well as its array.
const Scene kScenes[] = {
    {"01036", k01036}, {"01037", k01037}, {"01038", k01038}, {"01039", k01039}, {"01110", k01110}, {"01111", k01111},
    {"01112", k01112}, {"01113", k01113}, {"01114", k01114}, {"01115", k01115}, {"01116", k01116}, {"01211", k01211},
    {"01212", k01212}, {"01213", k01213}, {"01214", k01214}, {"01215", k01215},
};

TextTable Dialogue(const Scene& scene, Lang lang) {
    TextTable table;
    // Any language other than English gets the Japanese text.
    const bool en = lang == Lang::English;
    for (const Lines& run : scene.lines)
        for (int n = run.first; n <= run.last; ++n) {
            // Scene and line number are part of the visible text, so rows of the same run can be
            // told apart on screen.
            const std::string text =
                en ? std::string("Event ") + scene.number + ", line " + std::to_string(n) + ": " + run.english
                   : std::string("イベント") + scene.number + "・" + std::to_string(n) + "行目：" + run.japanese;
            // The tabs separate the columns, and the last one leaves an empty column after the
            // keyword. A tab inside a sentence would push the keyword out of its column.
            table.Add(text + "\t" + run.keyword + "\t");
        }
    // A narration line of one character ends the file.
    table.Add(".\t0\t");
    // The closing row comes on top of the numbered ones: scene 01038 with its 8 lines adds 9 rows.
    return table;
}

// The figures the scripts place themselves, each in a hue of its own.
struct Figure {
    // The same number that the dialogue carries as a keyword in text form, such as "203"; a change
    // has to be made in both places.
    int speaker;
    double hue;
};
// The foe and its true form (the speakers who speak as playable characters show those characters' own pictures).
constexpr Figure kFigures[] = {{203, 270}, {204, 250}};

// Draws a standing figure as a tapering body, 200 pixels wide at the top and 120 at the foot,
// under a paler head. The head ends at y = 150 and the body begins at 170, so a gap of 20 pixels
// stays between them. The corners go round the outline in order, as Polygon needs a convex shape.
Image Stand(double hue) {
    Image img(300, 720);
    const Rgba body = FromHsv(hue, 0.5, 0.6);
    img.Polygon({{50, 170}, {250, 170}, {210, 720}, {90, 720}}, body);
    img.Disc(150, 90, 60, Lerp(body, kWhite, 0.35));
    return img;
}

// Draws the narrow portrait from the same hue as Stand, so that both pictures of a figure match.
// The head spans x = 12 to 88 and so stays clear of the 2 pixel border.
Image Rect(double hue) {
    Image img(100, 480, FromHsv(hue, 0.5, 0.35));
    img.Disc(50, 110, 38, FromHsv(hue, 0.25, 0.9));
    img.Frame(0, 0, 100, 480, 2, kWhite);
    return img;
}

// A full-screen picture that stays behind the talk: a glowing shape on dark ground.
Image Picture(double hue) {
    // The gradient, glow and discs below are all placed from this size.
    constexpr int kW = 1920, kH = 1080;
    Image img(kW, kH, kBlack);
    // Has to come before the glow and the discs: a gradient replaces the pixels it covers, while
    // those two blend onto what is there.
    img.GradientV(0, 0, kW, kH, FromHsv(hue, 0.6, 0.25), FromHsv(hue + 30, 0.7, 0.08));
    // The exponent 1.8 gathers the light in the middle: halfway out, at 260 pixels, the strength
    // is 0.5 to the power 1.8, about 0.29.
    img.Glow(kW / 2.0, kH / 2.0, 520, FromHsv(hue, 0.4, 0.9), 1.8);
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees spread six discs evenly on a circle of radius 300. The first lies at
        // (1260, 540), and all of them stay inside the glow's radius of 520.
        const double a = i * std::numbers::pi / 3;
        img.Disc(kW / 2.0 + 300 * std::cos(a), kH / 2.0 + 300 * std::sin(a), 40, FromHsv(hue + 60, 0.3, 0.95));
    }
    return img;
}

// The scenes' effects: a low boom, chimes, a shimmer. Their flash (00010) and white-out (00017) are the seal's and
// the prologue's sounds, written with those.
struct EventSound {
    const char* file;
    SoundRecipe recipe;
};

// Builds the recipes anew on each call. Their order matters, since the caller numbers the sounds
// by position.
std::vector<EventSound> Sounds() {
    // Shortens the recipes below to wave, start and end pitch, length and volume. Noise entries
    // pass 0 for both pitches.
    auto note = [](Wave w, double from, double to, double seconds, double volume) {
        return Note{.wave = w, .startHz = from, .endHz = to, .seconds = seconds, .volume = volume};
    };
    // A pitch that halves or doubles glides by one octave, as from 110 down to 55 Hz in the first
    // effect or from 523 up to 1046 Hz in the second.
    return {
        {"00005.ogg", {22050, 1, {note(Wave::Sine, 110, 55, 0.8, 0.5), note(Wave::Noise, 0, 0, 0.4, 0.2)}}},
        {"00011.ogg", {22050, 1, {note(Wave::Triangle, 523, 1046, 1.2, 0.35)}}},
        {"00016.ogg", {22050, 1, {note(Wave::Saw, 220, 440, 0.7, 0.25), note(Wave::Sine, 440, 880, 0.5, 0.3)}}},
        {"00019.ogg", {22050, 1, {note(Wave::Square, 330, 165, 0.5, 0.2)}}},
        {"00020.ogg", {22050, 1, {note(Wave::Noise, 0, 0, 0.6, 0.35), note(Wave::Sine, 70, 40, 0.6, 0.5)}}},
    };
}

} // namespace first_dungeon_story_content

// Writes everything through the given Output: first each scene once per language, then portraits,
// pictures and sounds.
void WriteFirstDungeonStoryContent(Output& out) {
    using namespace first_dungeon_story_content;
    for (Lang lang : kLangs)
        for (const Scene& scene : kScenes)
            out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/Event/" + scene.number + ".tsv",
                      Dialogue(scene, lang).Encode());
    // Each figure needs both files, StandL_ and RectL_, under its speaker number.
    for (const Figure& f : kFigures) {
        out.WritePng("Content/img1/Chara/StandL_" + std::to_string(f.speaker) + ".png", Stand(f.hue));
        out.WritePng("Content/img1/Chara/RectL_" + std::to_string(f.speaker) + ".png", Rect(f.hue));
    }
    out.WritePng("Content/img1/Event/Graph04.png", Picture(280));
    out.WritePng("Content/img1/Event/Graph05.png", Picture(40));
    // Goes up by one per sound, so the five effects get 3105 to 3109. Inserting a sound anywhere
    // but at the end changes the number of those after it.
    int serial = 3105;
    for (const EventSound& s : Sounds())
        WriteSound(out, std::string("Content/se1/Event/") + s.file, s.recipe, serial++);
}

} // namespace kit
