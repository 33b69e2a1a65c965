// The enemies' names and descriptions (Enemy.tsv, EnemyDesc.tsv), their images under Content/img1/Enemy/ and the
// battle's own images under Content/img1/Battle/.
//
// Every enemy id a battle set-up, an encounter or a summon can place gets its three images: the battle sprite
// (%05d.png; ordinary enemies small, elites larger, bosses tall since they stand on the bottom edge), the slanted
// portrait (%05dT.png, the party's trapez layout) and the small image (%05dS.png). Each is a plain creature in the
// id's own hue, labelled with the id.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace kit {
namespace {

// The 45 ids with a class of their own, the ids the event battles and deeper encounters build with the fallback
// class, and a few more ordinary kinds so that the guild's catalog of monsters runs past one screen of 25 rows:
// name and description (Enemy.tsv and EnemyDesc.tsv, line = id) in English and Japanese.
struct EnemyText {
    // The id does more than name the row. It is the line number in both text tables, the
    // five-digit stem of the image names, and the source of the creature's hue, spike count and
    // build. Changing an id therefore changes the enemy's looks as well as its place.
    int id;
    const char* nameEn;
    const char* nameJp;
    const char* aboutEn;
    const char* aboutJp;
};
// clang-format off
constexpr EnemyText kEnemies[] = {
    {101, "Mudling", "マッドリング", "A lump of living mud, the commonest thing in the mire.@It just swings at whoever stands closest.", "泥の塊が意思を持った魔物。@一番近くにいる者に殴りかかる。"},
    {102, "Shellback", "シェルバック", "A crawler in a hard shell.@It pulls its head in and defends now and then.", "硬い殻をもつ這いずる魔物。@ときどき殻にこもって身を守る。"},
    {103, "Bog Sprite", "ボグスプライト", "A small spirit of the bog that looks after its shelled and gilded friends before it fights.", "沼に棲む小さな精霊。@殻持ちの仲間を助けてから戦う。"},
    {104, "Marsh Wisp", "マーシュウィスプ", "A floating flame over the marsh water.@It burns the party with its spells.", "湿地の水面に浮かぶ炎。@呪文で一行を焼こうとする。"},
    {105, "Reed Stalker", "リードストーカー", "A hunter hiding in the reeds.@It opens with its tricks early and fights plainly later.", "葦の陰に潜む狩人。@序盤は小技を使い、やがて素直に戦う。"},
    {106, "Fen Toad", "フェントード", "A big toad of the fens.@Now and then it spits a sticky poison.", "沼地の大ガエル。@ときどき粘つく毒を吐く。"},
    {107, "Mire Larva", "マイアラーヴァ", "A larva that grows fast: leave it alone for three turns and something else stands there.", "成長の早い幼虫。@三度目の番には別の姿に変わる。"},
    {108, "Hive Mother", "ハイヴマザー", "It calls shellbacks to its side, and with enough of them it becomes something far worse.", "シェルバックを呼び寄せる女王。@数が揃うと恐ろしい姿に変わる。"},
    {109, "Gulper", "ガルパー", "A wide mouth on legs.@It swallows a reed stalker whole and then begins to change.", "脚の生えた大口。@リードストーカーを丸呑みすると姿を変え始める。"},
    {110, "Glow Jelly", "グロウジェリー", "A jelly that glows green.@Its magic grows quiet after its fourth turn.", "緑に光るクラゲ。@四度目の番を過ぎると魔法が弱まる。"},
    {111, "Iron Snail", "アイアンスネイル", "A snail with an iron shell and very few HP.@It gathers strength on every other turn.", "鉄の殻をもつカタツムリ。HPは少ない。@一手おきに力を溜める。"},
    {112, "Mire Moth", "マイアモス", "The moth a mire larva becomes.@It strikes with blade and spell alike.", "マイアラーヴァが羽化した姿。@剣も魔法も使いこなす。"},
    {113, "Bog Golem", "ボグゴーレム", "A golem of packed peat, slow and very tough.", "泥炭を固めたゴーレム。@動きは遅いがとても頑丈。"},
    {114, "Peat Crab", "ピートクラブ", "A crab that burrows in the peat.@It swings at whoever stands closest.", "泥炭に潜るカニ。@一番近くにいる者に殴りかかる。"},
    {115, "Reed Viper", "リードヴァイパー", "A thin snake that waits among the reeds.@It swings at whoever stands closest.", "葦の間で待ち伏せる細い蛇。@一番近くにいる者に殴りかかる。"},
    {116, "Murk Bat", "マークバット", "A bat of the murky pools.@It swings at whoever stands closest.", "濁った水辺のコウモリ。@一番近くにいる者に殴りかかる。"},
    {117, "Silt Beetle", "シルトビートル", "A beetle armoured in dried silt.@It swings at whoever stands closest.", "乾いた泥をまとった甲虫。@一番近くにいる者に殴りかかる。"},
    {118, "Bog Lantern", "ボグランタン", "A lantern fish that floats out of the bog.@It swings at whoever stands closest.", "沼から浮かび上がる提灯魚。@一番近くにいる者に殴りかかる。"},
    {119, "Moss Troll", "モストロール", "A troll overgrown with moss.@It swings at whoever stands closest.", "苔に覆われたトロール。@一番近くにいる者に殴りかかる。"},
    {120, "Mire Leech", "マイアリーチ", "A leech as long as an arm.@It swings at whoever stands closest.", "腕ほどもあるヒル。@一番近くにいる者に殴りかかる。"},
    {201, "Ash Hound", "アッシュハウンド", "A hound of the ash fields that breathes hot cinders.", "灰の野をうろつく猟犬。@熱い燃えさしを吐く。"},
    {202, "Cinder Imp", "シンダーインプ", "A quick imp.@It plays a trick on odd turns and scratches on even ones.", "すばしこい小鬼。@奇数の番にはいたずらをする。"},
    {203, "Ember Sage", "エンバーセージ", "An old caster of the ember halls who goes through his three spells in turn.", "燠火の広間の老術師。@三つの呪文を順に唱える。"},
    {204, "Flare Jelly", "フレアジェリー", "A jelly full of fire.@Its magic grows quiet after its fourth turn.", "炎を湛えたクラゲ。@四度目の番を過ぎると魔法が弱まる。"},
    {205, "Dust Runner", "ダストランナー", "A very fast runner that strikes from the dust clouds it raises.", "砂煙を上げて走る俊足の魔物。@煙の中から襲いかかる。"},
    {206, "Slag Knight", "スラグナイト", "A knight of cooled slag.@Deeper down it wears a harder form.", "冷えた鉱滓の騎士。@深い階層ではより硬い姿で現れる。"},
    {207, "Soot Raven", "スートレイヴン", "A raven black with soot.@It swings at whoever stands closest.", "煤で黒く染まったカラス。@一番近くにいる者に殴りかかる。"},
    {208, "Kiln Golem", "キルンゴーレム", "A golem baked hard in the kilns.@It swings at whoever stands closest.", "窯で焼き固められたゴーレム。@一番近くにいる者に殴りかかる。"},
    {209, "Ember Lizard", "エンバーリザード", "A lizard with glowing scales.@It swings at whoever stands closest.", "鱗が赤く光るトカゲ。@一番近くにいる者に殴りかかる。"},
    {210, "Char Wolf", "チャーウルフ", "A wolf with a coat of charred fur.@It swings at whoever stands closest.", "焦げた毛皮のオオカミ。@一番近くにいる者に殴りかかる。"},
    {211, "Smoke Wisp", "スモークウィスプ", "A drifting wisp of hot smoke.@It swings at whoever stands closest.", "漂う熱い煙の精。@一番近くにいる者に殴りかかる。"},
    {212, "Cinder Mole", "シンダーモール", "A mole that digs through hot ash.@It swings at whoever stands closest.", "熱い灰を掘り進むモグラ。@一番近くにいる者に殴りかかる。"},
    {213, "Forge Spider", "フォージスパイダー", "A spider that spins wire in the forges.@It swings at whoever stands closest.", "炉で針金を紡ぐクモ。@一番近くにいる者に殴りかかる。"},
    {301, "Hollow Pot", "ホロウポット", "An empty pot with a great deal of HP and nothing else.", "中身のない空っぽの壺。@HPだけがやたらと多い。"},
    {302, "Great Hollow Pot", "グレートホロウポット", "An even bigger empty pot, with even more HP.", "さらに大きな空っぽの壺。@HPはさらに多い。"},
    {5011, "Gilded Shellback", "ギルデッドシェル", "A shellback covered in gold.@It flees at the first chance.", "金に覆われたシェルバック。@隙あらば逃げ出す。"},
    {5012, "Lucky Sprite", "ラッキースプライト", "A sprite said to bring luck to those who catch it.", "捕まえると幸運を呼ぶという精霊。@仲間を助けてから戦う。"},
    {5013, "Gulper Queen", "ガルパークイーン", "What a gulper becomes after a good meal.", "腹を満たしたガルパーの成れの果て。@重い一撃を放つ。"},
    {5014, "Hive Empress", "ハイヴエンプレス", "The hive mother in her full form, with four attacks and two blessings.", "完全な姿となった女王。@四つの技と二つの加護を使う。"},
    {5021, "Ember Oracle", "エンバーオラクル", "A seer of the ember halls who goes through her three visions in turn.", "燠火の広間の巫女。@三つの幻視を順に見せる。"},
    {5997, "Silver Slime", "シルバースライム", "A shining slime.@It only defends, and is as strong as the party is.", "銀色に輝くスライム。@身を守るだけだが、一行の強さに応じて強くなる。"},
    {5998, "Gold Slime", "ゴールドスライム", "A golden slime.@It only defends, and is as strong as the party is.", "金色に輝くスライム。@身を守るだけだが、一行の強さに応じて強くなる。"},
    {5999, "Platinum Slime", "プラチナスライム", "A platinum slime.@Left alone on the field it does something unexpected.", "白金に輝くスライム。@ひとり残されると思わぬ行動に出る。"},
    {6011, "Marsh Tyrant", "マーシュタイラント", "An elite of the marsh that acts several times in one turn.", "湿地の強敵。@一度の番に何度も行動する。"},
    {6012, "Bog Behemoth", "ボグベヒモス", "An elite of the bog that acts several times in one turn.", "沼地の強敵。@一度の番に何度も行動する。"},
    {6013, "Mire Hydra", "マイアヒュドラ", "A many-headed elite that acts up to seven times in one turn.", "多頭の強敵。@一度の番に最大七回行動する。"},
    {6021, "Cinder Colossus", "シンダーコロッサス", "An elite of the ember halls that acts several times in one turn.", "燠火の広間の強敵。@一度の番に何度も行動する。"},
    {6022, "Ash Warlord", "アッシュウォーロード", "An elite of the ash fields that acts several times in one turn.", "灰の野の強敵。@一度の番に何度も行動する。"},
    {7001, "Mire Warden", "マイアウォーデン", "The warden of the first dungeon.@Its attacks change as it weakens.", "最初の迷宮の番人。@弱るにつれて攻撃が変わる。"},
    {7003, "Mirror Knight", "ミラーナイト", "A knight who fights in a fixed rhythm; its second form mirrors a companion.", "決まった拍子で戦う騎士。@第二の姿は仲間の写し身。"},
    {7005, "Hive Monarch", "ハイヴモナーク", "A monarch that calls its drones each time its HP falls a little further.", "HPが減るたびに兵隊を呼ぶ王。@長引くほど数が増える。"},
    {7006, "Hive Drone", "ハイヴドローン", "A drone the hive monarch calls to its side.", "ハイヴモナークが呼ぶ兵隊。@ひたすら攻撃してくる。"},
    {7008, "Cinder King", "シンダーキング", "The king of the ember halls: charges, strikes and calls his guards.", "燠火の広間の王。@力を溜め、打ち下ろし、護衛を呼ぶ。"},
    {7009, "Cinder Guard", "シンダーガード", "A guard of the cinder king that strengthens its master.", "シンダーキングの護衛。@主の力を強化して支える。"},
    {7015, "Abyss Regent", "アビスリージェント", "The regent of the abyss, who walks its attacks along the front row.", "深淵の摂政。@前衛を端から順に攻撃する。"},
    {9996, "Stone Familiar", "ストーンファミリア", "A familiar of stone that a party spell calls; it fights for the party.", "一行の呪文で呼ばれた石の使い魔。@一行のために戦う。"},
    {9997, "Spirit Familiar", "スピリットファミリア", "A familiar of light that a party spell calls; it aids the party.", "一行の呪文で呼ばれた光の使い魔。@一行を助ける。"},
    {9998, "Flame Familiar", "フレイムファミリア", "A familiar of flame that a party spell calls; it aids the party.", "一行の呪文で呼ばれた炎の使い魔。@一行を助ける。"},
    {9999, "Frost Familiar", "フロストファミリア", "A familiar of frost that a party spell calls; it aids the party.", "一行の呪文で呼ばれた氷の使い魔。@一行を助ける。"},
    {601, "Sunken Wraith", "サンクンレイス", "A wraith of the sunken halls.@It roams the deeper dungeons and is seldom met.", "沈んだ広間の亡霊。@深い迷宮にまれに現れる。"},
    {701, "Deep Crawler", "ディープクローラー", "A crawler of the deepest floors.", "最深部を這い回る魔物。@物語の戦いに現れる。"},
    {718, "Abyss Eye", "アビスアイ", "An eye that watches from the abyss.", "深淵から覗く目玉。@物語の戦いに現れる。"},
    {726, "Void Hound", "ヴォイドハウンド", "A hound out of the void, seen in story battles.", "虚無から現れる猟犬。@物語の戦いに現れる。"},
    {731, "Rift Stalker", "リフトストーカー", "A stalker that steps out of rifts.", "裂け目から現れる追跡者。@物語の戦いに現れる。"},
    {7021, "Drowned King", "ドラウンドキング", "A king who drowned with his realm.", "国と共に沈んだ王。@物語の戦いに現れる。"}
};
// clang-format on

// Enemy.tsv and EnemyDesc.tsv: 100 header lines, then line id for every id up to 9999 (a placeholder text where
// the table above names none).
constexpr int kEnemyHeaderLines = 100;
// The table above reaches this limit exactly, with Frost Familiar at 9999, so an enemy with a
// higher id needs this raised first.
constexpr int kEnemyLastLine = 9999;

// Picks the sprite's size and, for Placeholder, the crystal shape in place of a creature. It is
// worked out from the id on demand and not stored in the enemy table.
enum class Build { Ordinary, Elite, Boss, Placeholder };

// Elites are a range but bosses are listed one by one, because ordinary helpers sit between them:
// 7006 and 7009 fall through to Ordinary while 7005 and 7008 are bosses. A new boss must be added
// to the list, or it gets the ordinary 360-pixel sprite. Of the ids in the table, 9996 to 9999 are
// the ones that count as Placeholder.
Build BuildOf(int id) {
    if (id >= 9950) return Build::Placeholder;
    if (id >= 6011 && id <= 6022) return Build::Elite;
    if (id == 7001 || id == 7003 || id == 7005 || id == 7008 || id == 7015 || id == 7021) return Build::Boss;
    return Build::Ordinary;
}

// Steps the hue by 47 degrees per id so that neighbouring ids look clearly different: 101 gives
// 4747, which is 67 degrees around the circle, and 102 gives 114. The product isn't reduced here,
// so this relies on FromHsv accepting angles far beyond 360.
Rgba Hue(int id, double value = 0.85) {
    return FromHsv(id * 47.0, 0.7, value);
}

// Pads with zeros to five digits, so 101 becomes "00101" and 9999 becomes "09999". The buffer has
// room for any 32-bit int, sign included.
std::string IdText(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", id);
    return text;
}

// A creature: a body, two eyes and a few spikes, filling the image; placeholders are a plain crystal.
void Creature(Image& img, int id, Rgba body) {
    // Nearly all positions are fractions of the image's size, so one drawing serves the sprites,
    // the 220-pixel portrait face and the 150-pixel small face. Radii follow the width alone,
    // which keeps the body round on the tall boss image: at 720 x 900 it has radius 288 around row
    // 540 and ends at row 828, while on a square image it reaches the bottom edge.
    const double w = img.Width(), h = img.Height();
    // The crystal returns early and so ignores the spike count. Its outer margins are fixed
    // pixels, unlike the inner facet, which scales with the image.
    if (BuildOf(id) == Build::Placeholder) {
        img.Polygon({{w / 2, 4}, {w - 8, h / 2}, {w / 2, h - 4}, {8, h / 2}}, body);
        img.Polygon({{w / 2, h * 0.2}, {w * 0.7, h / 2}, {w / 2, h * 0.8}, {w * 0.3, h / 2}}, Lerp(body, kWhite, 0.5));
        return;
    }
    // Gives 3 to 6 spikes; id 101 leaves remainder 1 and gets 4. The minimum of 3 also keeps the
    // divisor spikes - 1 below from reaching zero.
    const int spikes = 3 + id % 4;
    for (int i = 0; i < spikes; ++i) {
        // Spreads the spikes evenly from 20 % to 80 % of the width: four of them stand at 0.2,
        // 0.4, 0.6 and 0.8. Multiplying by 0.6 first makes the division a floating-point one; i /
        // (spikes - 1) on its own would be an integer division.
        const double x = w * (0.2 + 0.6 * i / (spikes - 1));
        img.Triangle({x - w * 0.06, h * 0.4}, {x + w * 0.06, h * 0.4}, {x, h * 0.05}, Lerp(body, kBlack, 0.3));
    }
    // Drawn after the spikes so that the body covers their bases and they seem to grow out of it.
    // The eyes have to follow the body for the same reason.
    img.Disc(w / 2, h * 0.6, w * 0.4, body);
    img.Disc(w * 0.38, h * 0.52, w * 0.07, kWhite);
    img.Disc(w * 0.62, h * 0.52, w * 0.07, kWhite);
    // The pupils go over the whites and sit 1 % of the height lower, which gives a slight downward
    // look.
    img.Disc(w * 0.38, h * 0.53, w * 0.03, kBlack);
    img.Disc(w * 0.62, h * 0.53, w * 0.03, kBlack);
}

// The second form changes nothing but the colour. Adding 90 to the id moves the hue by 90 * 47 =
// 4230 degrees, a net turn of 270, while size and spikes still come from the real id.
Image Sprite(int id, bool secondForm = false) {
    int w = 360, h = 360;
    switch (BuildOf(id)) {
    case Build::Elite:
        w = h = 480;
        break;
    case Build::Boss:
        w = 720;
        h = 900;
        break;
    case Build::Placeholder:
        w = h = 240;
        break;
    // Keeps the 360 x 360 set at the declaration.
    case Build::Ordinary:
        break;
    }
    Image img(w, h);
    Creature(img, id, secondForm ? Hue(id + 90) : Hue(id));
    return img;
}

// The party's trapez layout: a band 160 wide slanting over 1080 rows, the figure in its upper part.
Image Trapez(int id) {
    // The slant and the band add up to 449, so the band's upper right corner just fits the width
    // of 450. Widening either one means widening the image too.
    constexpr int kWidth = 450, kHeight = 1080, kBand = 160, kSlant = 289;
    Image img(kWidth, kHeight);
    // Uses the enemy's own hue at about half the brightness, so that the figure in the full hue
    // stands out against the band.
    img.Polygon({{kSlant, 0}, {kSlant + kBand, 0}, {kBand, kHeight}, {0, kHeight}}, WithAlpha(Hue(id, 0.45), 230));
    // Creature scales to the whole image it is given, so the figure is drawn on a small image of
    // its own and then blended in pixel by pixel. It lands on columns 180 to 399 and rows 80 to
    // 299, inside the picture. It isn't clipped to the slanted band, and the body sticks out a
    // little on the band's left side.
    Image face(220, 220);
    Creature(face, id, Hue(id));
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            img.Blend(180 + x, 80 + y, face.Get(x, y));
    return img;
}

// Places a square face at row 40 of a taller image, which leaves 40 rows free above it and 10
// below. As in Trapez, the face needs its own image because Creature fills whatever it is handed.
Image Small(int id) {
    Image img(150, 200);
    Image face(150, 150);
    Creature(face, id, Hue(id));
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            img.Blend(x, 40 + y, face.Get(x, y));
    return img;
}

// ---- Content/img1/Battle/

// Seven 300-pixel command icons side by side, in the order of the command rows they stand beside: Spells,
// Attack, Charge, Defend, Escape, Swap, Inspect.
Image CommandIcons() {
    // The position in this array decides the cell from left to right. The count 7 appears again in
    // the image width and in the loop, so all three change together; an array with too few entries
    // would still compile and fill up with the zero-valued pictogram.
    const Pictogram pictograms[7] = {Pictogram::Star, Pictogram::Sword, Pictogram::Bolt, Pictogram::Shield,
                                     Pictogram::Exit, Pictogram::Swap,  Pictogram::Lens};
    Image img(7 * 300, 300);
    for (int i = 0; i < 7; ++i) {
        // The cell's centre: 150, 450 and so on up to 1950. With an outer radius of 140 the ring
        // keeps 10 pixels clear on either side, so neighbouring icons don't touch.
        const double cx = i * 300 + 150;
        img.Ring(cx, 150, 140, 122, kWhite);
        img.Disc(cx, 150, 100, WithAlpha(kWhite, 90));
        DrawPictogram(img, pictograms[i], cx, 150, 150, kWhite);
    }
    return img;
}

// Seven 48-pixel arrows (up or down) for ATK, DEF, MAG, MND, SPD, ACC, EVA, each with its stat's pictogram.
Image StatusIcons(bool up) {
    // Both the up and the down strip come from this one list, so a stat has the same cell index in
    // each.
    const Pictogram stats[7] = {Pictogram::Sword,    Pictogram::Shield, Pictogram::Star, Pictogram::Eye,
                                Pictogram::Chevrons, Pictogram::Target, Pictogram::Dash};
    const Rgba colour = up ? Rgba{255, 150, 60, 255} : Rgba{80, 150, 255, 255};
    Image img(7 * 48, 48);
    for (int i = 0; i < 7; ++i) {
        const double x = i * 48;
        // The arrow goes first and the stat's pictogram second, 18 pixels further right in the
        // same cell, so the pictogram stays readable on top where the two overlap.
        DrawPictogram(img, up ? Pictogram::ArrowUp : Pictogram::ArrowDown, x + 16, 24, 30, colour);
        DrawPictogram(img, stats[i], x + 34, 24, 24, kWhite);
    }
    return img;
}

Image CommandBar() {
    Image img(480, 24);
    // Both ends are white and differ in alpha alone, so the bar fades out to the right without
    // shifting in colour.
    img.GradientH(0, 0, 480, 24, WithAlpha(kWhite, 255), WithAlpha(kWhite, 0));
    return img;
}

Image GameOverBand() {
    Image img(1920, 360);
    // The two ramps meet at row 180 with the same alpha of 220, which makes the band darkest along
    // its middle without a visible seam. A new peak value has to go into both lines.
    img.GradientV(0, 0, 1920, 180, WithAlpha(kBlack, 0), WithAlpha(kBlack, 220));
    img.GradientV(0, 180, 1920, 180, WithAlpha(kBlack, 220), WithAlpha(kBlack, 0));
    return img;
}

// The second picture lands on the centre before the title band writes the words over it, so it carries no lettering:
// a broken red ring, wide enough that it crosses the band outside the words.
Image GameOverRing() {
    constexpr int kSize = 860;
    // The ring is 36 pixels thick, and its outer radius of 420 leaves 10 pixels to the edge of the
    // image, whose half-size is 430.
    constexpr double kInner = 384, kOuter = 420, kDeg = std::numbers::pi / 180;
    constexpr double c = kSize / 2.0;
    const Rgba red{230, 40, 40, 255};
    // Turns a radius and an angle in degrees into an image point. Zero degrees points right, and
    // since y grows downward the angles run clockwise on screen.
    const auto at = [&](double r, double degrees) {
        return Point{c + r * std::cos(degrees * kDeg), c + r * std::sin(degrees * kDeg)};
    };
    Image img(kSize, kSize);
    // Eight arcs, each cut off at a slant at both ends so that the gaps read as cracks.
    for (int i = 0; i < 8; ++i) {
        // An arc takes 37 of its 45 degrees: the first runs from 4 to 41, the next from 49 to 86.
        // The slanted ends take 3 degrees each from this span.
        const double from = i * 45 + 4, to = i * 45 + 41;
        // At this end the outer edge starts 3 degrees before the inner one; at the far end the
        // inner edge runs 3 degrees past the outer. Both cuts thus lean the same way, and a gap
        // measures 11 degrees along either edge: 38 to 49 outside, 41 to 52 inside.
        img.Triangle(at(kOuter, from), at(kOuter, from + 3), at(kInner, from + 3), red);
        // Builds the curve from short straight pieces. They advance by 2 degrees but are 2.2 wide,
        // so they overlap and leave no hairline seams; the red is opaque, so the overlap doesn't
        // show. The min stops the last piece at the slanted end: in the first arc the piece
        // starting at 37 would reach 39.2 and is cut to 38.
        for (double a = from + 3; a < to - 3; a += 2)
            img.Polygon({at(kInner, a), at(kOuter, a), at(kOuter, std::min(a + 2.2, to - 3)),
                         at(kInner, std::min(a + 2.2, to - 3))},
                        red);
        img.Triangle(at(kInner, to - 3), at(kOuter, to - 3), at(kInner, to), red);
    }
    return img;
}

Image GameOverFlash() {
    Image img(1920, 1080);
    // The radius of 900 is larger than the half-height of 540, so the glow is cut off at the top
    // and bottom, but it fades out 60 pixels short of the left and right edges.
    img.Glow(960, 540, 900, WithAlpha(kWhite, 255), 1.5);
    return img;
}

} // namespace

// Writes the text tables once per language and the images once for both, since the pictures carry
// no translated text. The enemy table drives both loops, so a new row there yields its name, its
// description and its three images.
void WriteEnemyContent(Output& out) {
    for (Lang lang : kLangs) {
        const bool en = lang == Lang::English;
        // Both tables are made with the same header and last line, so one id addresses the same
        // line in each.
        TextTable names = MakeLineTable({"Enemy.tsv", "Enemy", "エネミー", kEnemyHeaderLines, kEnemyLastLine}, lang);
        TextTable about =
            MakeLineTable({"EnemyDesc.tsv", "Enemy about", "エネミー説明", kEnemyHeaderLines, kEnemyLastLine}, lang);
        // Rows are placed by id, so the order of the enemy table doesn't matter; 601, for
        // instance, comes after 9999 there.
        for (const EnemyText& enemy : kEnemies) {
            names.Set(enemy.id, en ? enemy.nameEn : enemy.nameJp);
            about.Set(enemy.id, en ? enemy.aboutEn : enemy.aboutJp);
        }
        const std::string dir = std::string("Content/txt1/") + LangFolder(lang) + "/";
        out.Write(dir + "Enemy.tsv", names.Encode());
        out.Write(dir + "EnemyDesc.tsv", about.Encode());
    }

    for (const EnemyText& enemy : kEnemies) {
        const int id = enemy.id;
        // For id 101 this leads to 00101.png, 00101T.png and 00101S.png.
        const std::string base = "Content/img1/Enemy/" + IdText(id);
        out.WritePng(base + ".png", Sprite(id));
        out.WritePng(base + "T.png", Trapez(id));
        out.WritePng(base + "S.png", Small(id));
    }
    // Enemy 206's third form shows a sprite of its own.
    out.WritePng("Content/img1/Enemy/00206_2.png", Sprite(206, true));

    const std::string battle = "Content/img1/Battle/";
    out.WritePng(battle + "CommandIcon300.png", CommandIcons());
    out.WritePng(battle + "StatusUpIcon48.png", StatusIcons(true));
    out.WritePng(battle + "StatusDownIcon48.png", StatusIcons(false));
    out.WritePng(battle + "CommandBar.png", CommandBar());
    out.WritePng(battle + "GameOver00.png", GameOverBand());
    out.WritePng(battle + "GameOver01.png", GameOverRing());
    out.WritePng(battle + "GameOver02.png", GameOverFlash());
}

} // namespace kit
