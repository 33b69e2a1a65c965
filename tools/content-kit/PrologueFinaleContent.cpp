// What the prologue's finale (event 01027) and the forming of the first party (event 01029) read: their dialogue
// files with a speaker for every line they show, the vision picture, the crest that closes over it, the portraits of
// their speakers without a keyword of their own, and their sounds.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SceneLines.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <string>

namespace kit {
namespace prologue_finale_content {

constexpr int kScreenW = 1920, kScreenH = 1080;

// Lines first..last spoken by `keyword` (a name of the keyword table, a speaker number, or 0 for narration).
using Lines = SceneLines;

constexpr Lines kFinale[] = {
    {1, 1, "monster1", "The shadow bars the way.", "影が道を塞ぐ。"},
    {2, 3, "Tjadrine", "One more fight before the dawn.", "夜明け前に、もう一戦。"},
    {4, 6, "0", "(a line the scene skips)", "（使われない行）"},
    {7, 8, "Tjadrine", "It is over. Or is it?", "終わった。……本当に？"},
    {9, 18, "202", "The voice speaks of what is to come.", "声がこれから起こることを語る。"},
    {19, 22, "202", "A vision rises from the deep.", "深みから幻が昇る。"},
    {23, 25, "202", "The light gathers and breaks.", "光が集まり、弾ける。"},
    {26, 30, "0", "(a line the scene skips)", "（使われない行）"},
    {31, 39, "dovra", "A new morning in the town.", "町の新しい朝。"},
    {40, 41, "0", "(a line the scene skips)", "（使われない行）"},
    {42, 51, "tavel", "I remember nothing of the night.", "昨夜のことは何も覚えていない。"},
    {52, 52, "vessa", "You there, wake up.", "そこの人、起きて。"},
    {53, 68, "belka", "The square is busy today.", "今日の広場は賑やかだ。"},
    {69, 70, "tavel", "What was that light?", "今の光は何だ？"},
    {71, 74, "belka", "Did you see it too?", "君にも見えたのか？"},
    {75, 98, "tavel", "Then I go down alone.", "なら、一人で潜ろう。"},
    {99, 103, "0", "(a line the scene skips)", "（使われない行）"},
    {104, 106, "tavel", "The first floor again.", "また一層目だ。"},
};

constexpr Lines kForming[] = {
    {1, 2, "tavel", "Someone is ahead.", "誰かが先にいる。"},
    {3, 5, "0", "(a line the scene skips)", "（使われない行）"},
    {6, 12, "203", "Strangers meet in the dark.", "闇の中で見知らぬ者たちが出会う。"},
    {13, 16, "quenna", "We came down for the same reason.", "私たちも同じ理由で来た。"},
    {17, 20, "osmi", "Then let us go together.", "なら一緒に行こう。"},
    {21, 25, "203", "The stone answers with light.", "石が光で応える。"},
    {26, 32, "0", "(a line the scene skips)", "（使われない行）"},
    {33, 34, "tavel", "Are you both all right?", "二人とも無事か？"},
    {35, 42, "osmi", "Nothing broken.", "どこも折れていない。"},
    {43, 50, "quenna", "That was no ordinary stone.", "ただの石ではなかった。"},
    {51, 55, "0", "(a line the scene skips)", "（使われない行）"},
    {56, 73, "tavel", "Back in town at last.", "やっと町に戻った。"},
    {74, 78, "0", "(a line the scene skips)", "（使われない行）"},
    {79, 122, "wenlo", "The guide shows the way around town.", "案内役が町を案内する。"},
};

// A pale figure in a ring of violet light.
Image Vision() {
    Image img(900, 900);
    img.Glow(450, 450, 430, Rgba{150, 0, 255, 200});
    img.Ring(450, 450, 360, 330, Rgba{220, 180, 255, 255});
    img.Polygon({{390, 300}, {510, 300}, {560, 720}, {340, 720}}, FromHsv(270, 0.25, 0.85));
    img.Disc(450, 240, 70, FromHsv(270, 0.1, 0.95));
    return img;
}

// A crest of three nested rings, dark enough to stand out on the white-out behind it.
Image Crest() {
    Image img(kScreenW / 2, kScreenH / 2);
    const double cx = kScreenW / 4.0, cy = kScreenH / 4.0;
    img.Glow(cx, cy, 260, Rgba{150, 0, 255, 140});
    for (int i = 0; i < 3; ++i)
        img.Ring(cx, cy, 240 - 60 * i, 228 - 60 * i, Rgba{90, 20, 160, 255});
    img.Disc(cx, cy, 40, Rgba{90, 20, 160, 255});
    return img;
}

Image Stand(double hue) {
    Image img(300, 720);
    const Rgba body = FromHsv(hue, 0.4, 0.7);
    img.Polygon({{40, 170}, {260, 170}, {200, 720}, {100, 720}}, body);
    img.Disc(150, 90, 60, Lerp(body, kWhite, 0.4));
    return img;
}

Image Rect(double hue) {
    Image img(100, 480, FromHsv(hue, 0.4, 0.4));
    img.Disc(50, 110, 38, FromHsv(hue, 0.2, 0.9));
    img.Frame(0, 0, 100, 480, 2, kWhite);
    return img;
}

Note Tone(Wave wave, double from, double to, double seconds, double volume) {
    Note n;
    n.wave = wave;
    n.startHz = from;
    n.endHz = to;
    n.seconds = seconds;
    n.volume = volume;
    n.release = std::min(0.05, seconds / 3);
    return n;
}

} // namespace prologue_finale_content

void WritePrologueFinaleContent(Output& out) {
    using namespace prologue_finale_content;
    for (Lang lang : kLangs) {
        const std::string folder = std::string("Content/txt1/") + LangFolder(lang) + "/Event/";
        out.Write(folder + "01027.tsv", SceneDialogue("01027", kFinale, lang).Encode());
        out.Write(folder + "01029.tsv", SceneDialogue("01029", kForming, lang).Encode());
    }
    out.WritePng("Content/img1/Event/Graph03.png", Vision());
    out.WritePng("Content/img1/Title/Graph01.png", Crest());
    // The voice of the vision, which has no keyword. Speaker 203, who also speaks here, is the first dungeon's foe:
    // its pictures come with that story's.
    out.WritePng("Content/img1/Chara/StandL_202.png", Stand(280));
    out.WritePng("Content/img1/Chara/RectL_202.png", Rect(280));
    // The vision's pulse, the burst of light, the white-out, and the stone's answer.
    WriteSound(out, "Content/se1/Event/00018.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Sine, 110, 80, 0.4, 0.6), Tone(Wave::Triangle, 220, 160, 0.2, 0.3)}},
               3118);
    WriteSound(out, "Content/se1/Event/00012.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Noise, 0, 0, 0.2, 0.4), Tone(Wave::Sine, 440, 1760, 0.8, 0.4)}}, 3112);
    WriteSound(out, "Content/se1/Event/00017.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Sine, 1760, 1760, 1.2, 0.35), Tone(Wave::Sine, 880, 440, 0.8, 0.2)}},
               3117);
    WriteSound(out, "Content/se1/Event/00008.wav",
               SoundRecipe{22050, 1, {Tone(Wave::Triangle, 660, 1320, 0.25, 0.5), Tone(Wave::Noise, 0, 0, 0.3, 0.2)}},
               3108);
}

} // namespace kit
