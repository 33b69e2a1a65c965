// What the later town scenes (129 to 159) read that no earlier area writes: their dialogue files in both languages,
// with a speaker for every line they show and the lines they skip spoken by the speakers their portrait cues bring
// on (a speaker's portraits load only when the scene's text names it), and the two sounds of scene 156. Their
// backgrounds (0 to 7 and 95) are the town pictures of the event area.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SceneLines.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include <cstdio>
#include <span>
#include <string>

namespace kit {
namespace town_scene_content {

using Lines = SceneLines;

// The pair stands in for text wherever a run covers lines that are not shown. Such a run still has
// to exist, because each line needs its row in the table whether or not it is read.
constexpr const char* kSkipEn = "(a line the scene skips)";
constexpr const char* kSkipJp = "（使われない行）";

// In these arrays both ends of a run are inclusive, the first run starts at 1 and each later run
// starts one past the end of the run before. Here 1 to 8 and 9 to 17 give 17 rows, 8 for the first
// speaker and 9 for the second, and the closing row becomes the 18th.
constexpr Lines k129[] = {
    {1, 8, "wenlo", "The guild has a visitor who asks about the beasts you hunted.",
     "ギルドに、狩った獣のことを尋ねる客が来ている。"},
    {9, 17, "ultevi", "Twelve kinds already? Then I would like to walk with you.",
     "もう十二種も？それなら一緒に行きたい。"},
};
constexpr Lines k130[] = {
    {1, 8, "wenlo", "Someone has been watching your training with great interest.", "誰かが熱心に鍛錬を見ていた。"},
    {9, 16, "sennivar", "Such effort deserves company. Let me join you.", "その努力には仲間が要る。加わらせてくれ。"},
};
constexpr Lines k131[] = {
    {1, 9, "tavel", "News from the first dungeon: the lower gate has moved.", "第一の迷宮から報せ。下の門が動いた。"},
    {10, 10, "0", kSkipEn, kSkipJp},
    {11, 23, "osmi", "At the base, the maps are spread out once more.", "拠点で、地図がもう一度広げられる。"},
    {24, 24, "0", kSkipEn, kSkipJp},
    {25, 49, "wenlo", "Then it is settled. We go down again.", "決まりだ。もう一度下りよう。"},
};
constexpr Lines k132[] = {
    {1, 35, "tavel", "A seasoned fighter waits in the square.", "広場で歴戦の戦士が待っている。"},
    {36, 70, "movell", "I have travelled far. My skills are yours.", "遠くから来た。この腕を貸そう。"},
};
constexpr Lines k133[] = {
    {1, 15, "wenlo", "The square is quiet this evening.", "今夜の広場は静かだ。"},
    {16, 30, "osmi", "Quiet enough to plan the next descent.", "次の潜行を練るには十分な静けさ。"},
};
constexpr Lines k134[] = {
    {1, 19, "quenna", "Before you go through the gate, a word.", "門をくぐる前に、一言。"},
    {20, 23, "tavel", "She has gone. We should hurry.", "彼女は行った。急ごう。"},
    {24, 24, "0", "The gate stands open.", "門は開かれている。"},
};
constexpr Lines k135[] = {
    {1, 6, "tavel", "Did you hear someone call?", "誰かが呼んだか？"},
    {7, 26, "asken", "I came as soon as I heard.", "聞いてすぐに来た。"},
    {27, 28, "tavel", "Then we leave from the gate.", "では門から出発だ。"},
};
constexpr Lines k136[] = {
    {1, 31, "wenlo", "Three places in town ask for you now.", "町の三か所があなたを呼んでいる。"},
};
constexpr Lines k137[] = {
    {1, 3, "dovra", "Let me show you what lies under the base.", "拠点の下にあるものを見せよう。"},
    {4, 22, "osmi", "So this is where the old maps were kept.", "古い地図はここにあったのか。"},
    {23, 23, "0", "The hidden room is open.", "隠し部屋が開かれた。"},
};
constexpr Lines k138[] = {
    {1, 25, "dovra", "There is one more thing to tell the others.", "皆にもう一つ伝えることがある。"},
};
constexpr Lines k139[] = {
    {1, 22, "asken", "We three must go our own way for a while.", "我ら三人は、しばらく別の道を行く。"},
    {23, 23, "0", "Three companions step out of the line.", "三人の仲間が隊列を離れる。"},
    {24, 26, "0", kSkipEn, kSkipJp},
    {27, 36, "tavel", "Then we keep their places for them.", "ならば彼らの場所は空けておこう。"},
    {37, 37, "0", "The road to the fourth dungeon opens.", "第四の迷宮への道が開く。"},
};
constexpr Lines k140[] = {
    {1, 11, "sennivar", "Strength grows where effort is spent.", "力は努力を注いだ所に育つ。"},
    {12, 13, "0", "The enhancement facility hums with new power.", "強化施設が新たな力で唸る。"},
};
constexpr Lines k141[] = {
    {1, 17, "osmi", "The archive keeps every record we bring back.", "記録庫は持ち帰った記録をすべて残す。"},
};
constexpr Lines k142[] = {
    {1, 17, "irvel", "Two travellers from the east, at your service.", "東から来た旅人二人、お役に立とう。"},
    {18, 34, "grenn", "We have fought side by side for years.", "我らは長年肩を並べて戦ってきた。"},
};
constexpr Lines k143[] = {
    {1, 8, "torva", "Something stirs in the guild's hall.", "ギルドの広間で何かが蠢く。"},
    {9, 9, "203", kSkipEn, kSkipJp},
    {10, 12, "torva", "A figure of violet light, and then it speaks.", "紫の光の姿が、そして語りかける。"},
    {13, 13, "0", kSkipEn, kSkipJp},
    {14, 28, "wenlo", "It has gone. What did it want of us?", "消えた。何を求めていたのか。"},
    {29, 30, "0", "The light leaves no trace behind.", "光は何の痕も残さない。"},
};
constexpr Lines k144[] = {
    {1, 27, "tavel", "The seals of three dungeons tremble at once.", "三つの迷宮の封印が同時に震える。"},
    {28, 34, "0", kSkipEn, kSkipJp},
    {35, 42, "osmi", "When the dark lifted, the maps had changed.", "闇が晴れると、地図は変わっていた。"},
    {43, 44, "0", "Paths open in the fifth, sixth and seventh dungeons.", "第五・第六・第七の迷宮に道が開く。"},
};
constexpr Lines k145[] = {
    {1, 24, "drusk", "I only came to say goodbye for now.", "ひとまず別れを言いに来ただけだ。"},
};
constexpr Lines k148[] = {
    {1, 40, "osmi", "Three seals broken. The eighth dungeon waits.", "封印は三つ破れた。第八の迷宮が待つ。"},
    {41, 41, "0", "The way to the eighth dungeon opens.", "第八の迷宮への道が開く。"},
};
// Both "boyA" and "girlA" occur here in skipped runs alone. These rows look like filler, but their
// keywords matter even though their text does not.
constexpr Lines k149[] = {
    {1, 15, "belka", "Two children are looking for you.", "子どもが二人、あなたを探している。"},
    {16, 16, "boyA", kSkipEn, kSkipJp},
    {17, 22, "tavel", "They ran off laughing before we could ask.", "尋ねる前に笑って走り去った。"},
    {23, 27, "girlA", kSkipEn, kSkipJp},
    {28, 31, "belka", "Children always know more than they say.", "子どもは言う以上に知っているものだ。"},
};
// One sentence serves 92 rows here. They still differ from each other, because Dialogue puts the
// line number in front of the sentence.
constexpr Lines k150[] = {
    {1, 92, "wenlo", "The ninth dungeon's door has a keyhole of light.", "第九の迷宮の扉には光の鍵穴がある。"},
    {93, 93, "0", "The way to the ninth dungeon opens.", "第九の迷宮への道が開く。"},
};
constexpr Lines k151[] = {
    {1, 8, "omberly", "I will keep watch at the base tonight.", "今夜は私が拠点の見張りをしよう。"},
    {9, 13, "0", kSkipEn, kSkipJp},
    {14, 50, "drusk", "Then the three of us share the watch.", "なら三人で見張りを分けよう。"},
    {51, 88, "movell", "Agreed. Rest, all of you.", "承知した。皆は休め。"},
    {89, 91, "0", kSkipEn, kSkipJp},
    {92, 96, "tavel", "The base is quiet once they have gone.", "彼らが去ると拠点は静かだ。"},
};
constexpr Lines k152[] = {
    {1, 46, "dovra", "Let us go over everything we know.", "分かっていることを全部洗い直そう。"},
    {47, 92, "osmi", "From the very first floor, then.", "では最初の階からだ。"},
};
constexpr Lines k153[] = {
    {1, 19, "tavel", "A short rest in the square before we go on.", "先へ進む前に広場で少し休もう。"},
};
constexpr Lines k154[] = {
    {1, 9, "villagerA", "Travellers! The well has gone dark!", "旅の方！井戸が真っ暗に！"},
    {10, 14, "villagerA", kSkipEn, kSkipJp},
    {15, 49, "ferna", "It was only a shadow. The well is clear again.", "ただの影だ。井戸はもう澄んでいる。"},
};
constexpr Lines k155[] = {
    {1, 18, "wenlo", "The tenth dungeon calls the bravest of you.", "第十の迷宮が最も勇敢な者を呼ぶ。"},
    {19, 19, "0", "The way to the tenth dungeon opens.", "第十の迷宮への道が開く。"},
};
constexpr Lines k156[] = {
    {1, 26, "movell", "Something heavy walks above the base.", "拠点の上を何か重いものが歩いている。"},
    {27, 28, "0", kSkipEn, kSkipJp},
    {29, 30, "tavel", "That blow shook the whole building!", "今の一撃で建物全体が揺れた！"},
    {31, 33, "vantel", "Stand together. Here it comes again.", "固まれ。また来るぞ。"},
    {34, 36, "0", kSkipEn, kSkipJp},
    {37, 39, "tavel", "A wave of violet light... it passed through us.", "紫の光の波が……通り抜けた。"},
    {40, 42, "0", kSkipEn, kSkipJp},
    {43, 43, "tavel", "Belka, go and see to the gate.", "ベルカ、門を見てきてくれ。"},
    {44, 46, "0", kSkipEn, kSkipJp},
    {47, 49, "tavel", "One by one they go to hold the walls.", "一人ずつ壁を守りに向かう。"},
    {50, 52, "tunnick", kSkipEn, kSkipJp},
    {53, 57, "tavel", "The ground is still. For now.", "地面は静まった。今のところは。"},
};
constexpr Lines k157[] = {
    {1, 1, "tavel", "Who is there?", "誰だ？"},
    {2, 3, "tavel", "Two girls, standing at the edge of the square.", "広場の端に少女が二人。"},
    {4, 13, "osmi", "They say the light in the tower went out.", "塔の灯が消えたと言っている。"},
    {14, 16, "girlA", kSkipEn, kSkipJp},
    {17, 18, "girlB", kSkipEn, kSkipJp},
    {19, 24, "orrin", "I saw it too. Something darker than night.", "私も見た。夜より暗い何かを。"},
    {25, 43, "drusk", "Then we light it again ourselves.", "ならば我々で灯し直そう。"},
    {44, 46, "0", kSkipEn, kSkipJp},
    {47, 49, "tavel", "Someone else is coming up the road.", "誰かが道を上ってくる。"},
    {50, 62, "solvey", "I bring word from the tenth dungeon.", "第十の迷宮から報せを持ってきた。"},
};
constexpr Lines k158[] = {
    {1, 15, "Djadrine", "You have come far. Farther than I hoped.", "よくここまで来た。望んだ以上に。"},
    {16, 18, "pelmi", kSkipEn, kSkipJp},
    {19, 19, "Djadrine", "Now listen, while there is still light.", "さあ聞け、まだ光があるうちに。"},
    {20, 22, "0", kSkipEn, kSkipJp},
    {23, 25, "Djadrine_S1", "This is the shape I had before the dark.", "これが闇の前の私の姿だ。"},
    {26, 28, "0", kSkipEn, kSkipJp},
    {29, 38, "Djadrine", "Remember it, and go on without me.", "覚えておけ、そして私なしで進め。"},
};
constexpr Lines k159[] = {
    {1, 22, "asken", "The gate is ready when you are.", "準備ができたら門は開く。"},
    {23, 24, "0", "The party sets out once more.", "一行は再び出発する。"},
};

// Ties a scene's number, which becomes its file name, to its runs. The span owns nothing; it can
// point at the arrays above because they live as long as the program, and it lets arrays of
// different lengths sit in one table.
struct TownScene {
    int number;
    std::span<const Lines> lines;
};

// Only scenes listed here are written, so a new array needs an entry too. Nothing checks that a
// number and its array belong together; a wrong pairing compiles and puts one scene's lines in
// another's file. There are no entries for 146 and 147.
constexpr TownScene kScenes[] = {
    {129, k129}, {130, k130}, {131, k131}, {132, k132}, {133, k133}, {134, k134}, {135, k135}, {136, k136},
    {137, k137}, {138, k138}, {139, k139}, {140, k140}, {141, k141}, {142, k142}, {143, k143}, {144, k144},
    {145, k145}, {148, k148}, {149, k149}, {150, k150}, {151, k151}, {152, k152}, {153, k153}, {154, k154},
    {155, k155}, {156, k156}, {157, k157}, {158, k158}, {159, k159},
};

// The dialogue of one scene, then a one-character narration line that ends it.
TextTable Dialogue(const TownScene& scene, Lang lang) {
    // Five digits and the terminator take 6 of the 8 chars, so 129 becomes "00129".
    char name[8];
    std::snprintf(name, sizeof name, "%05d", scene.number);
    const bool en = lang == Lang::English;
    TextTable table;
    // Add receives no line number, so a row's place comes only from the order of the runs. A gap
    // or an overlap between runs goes unnoticed here and shifts the rows that follow.
    for (const Lines& run : scene.lines)
        for (int n = run.first; n <= run.last; ++n) {
            const std::string text =
                en ? std::string("Event ") + name + ", line " + std::to_string(n) + ": " + run.english
                   : std::string("イベント") + name + "・" + std::to_string(n) + "行目：" + run.japanese;
            // Tabs separate the columns: the text, the speaker's keyword and an empty last field.
            // A sentence or keyword in the arrays must therefore hold no tab, or the columns after
            // it would move.
            table.Add(text + "\t" + run.keyword + "\t");
        }
    // Must come after the loop, so that it follows the last numbered line: row 18 for scene 129,
    // row 58 for scene 156.
    table.Add(".\t0\t");
    return table;
}

} // namespace town_scene_content

// Writes one dialogue file for each pair of language and scene, then the sounds, which stand
// outside the loops because their paths name no language.
void WriteTownSceneContent(Output& out) {
    using namespace town_scene_content;
    for (Lang lang : kLangs)
        for (const TownScene& scene : kScenes) {
            // The name takes 16 chars and a terminator, as in "/Event/00129.tsv". Its leading
            // slash separates it from the language folder it is appended to.
            char file[32];
            std::snprintf(file, sizeof file, "/Event/%05d.tsv", scene.number);
            out.Write(std::string("Content/txt1/") + LangFolder(lang) + file, Dialogue(scene, lang).Encode());
        }
    // Scene 156's impact: a low thud under a burst of noise; its quake: a long rumble.
    WriteSound(out, "Content/se1/Event/00006.ogg",
               SoundRecipe{22050,
                           1,
                           {Note{.wave = Wave::Noise, .startHz = 0, .endHz = 0, .seconds = 0.15, .volume = 0.5},
                            Note{.wave = Wave::Sine, .startHz = 90, .endHz = 40, .seconds = 0.6, .volume = 0.6}}},
               3156);
    // The quake's tone is lower than the impact's and lasts twice as long: 60 down to 35 Hz over
    // 1.2 seconds, against 90 down to 40 Hz over 0.6.
    WriteSound(out, "Content/se1/Event/00007.ogg",
               SoundRecipe{22050,
                           1,
                           {Note{.wave = Wave::Triangle, .startHz = 60, .endHz = 35, .seconds = 1.2, .volume = 0.5},
                            Note{.wave = Wave::Noise, .startHz = 0, .endHz = 0, .seconds = 0.4, .volume = 0.25}}},
               3157);
}

} // namespace kit
