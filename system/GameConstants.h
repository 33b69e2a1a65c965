// Numbers shared by the whole game: scenes, languages, buttons, tweens, the index constants of the game-system
// object's tables, music numbers and the screen transition.
#pragma once

// SceneId
constexpr int SCENE_TITLE = 0;
// The scene values have gaps (0 to 3, then 5, 10, 13 and 15), so they are identifiers to compare
// against and not positions in a dense table.
constexpr int SCENE_TOWN = 1;
constexpr int SCENE_DUNGEON = 2;
constexpr int SCENE_BATTLE = 3;
constexpr int SCENE_MENU = 5;
constexpr int SCENE_QUIT = 10;
constexpr int SCENE_TOWN_BATTLE = 13;
constexpr int SCENE_BATTLE_MENU = 15;

constexpr int LANG_JAPANESE = 0;
constexpr int LANG_ENGLISH = 1;

// InputButton
constexpr int BUTTON_UP = 1;
// IsTriggered and IsHeld subtract 1 from a button number to index kButtonSlots, so these values
// must keep the order of that table. BUTTON_OK, 5, reads slot 4, whose counter is 0.
constexpr int BUTTON_DOWN = 2;
constexpr int BUTTON_LEFT = 3;
constexpr int BUTTON_RIGHT = 4;
constexpr int BUTTON_OK = 5;
constexpr int BUTTON_CANCEL = 6;
constexpr int BUTTON_EXTRA1 = 7;
// Upper bound of the range check in IsTriggered and IsHeld; a larger number reads as not pressed.
// A further button needs its own row in kButtonSlots and a wider check.
constexpr int BUTTON_EXTRA2 = 8;

// TweenType
constexpr int TWEEN_LINEAR = 0;
constexpr int TWEEN_EASE_IN = 1;
constexpr int TWEEN_EASE_OUT = 2;

// Music numbers.
constexpr int BGM_NONE = 0;
// PlayBgm formats the number with three digits into the file name, so 1 loads 001.ogg. BGM_NONE
// loads nothing and leaves the handle at 0.
constexpr int BGM_TITLE = 1;
constexpr int BGM_TOWN = 101;
constexpr int BGM_DUNGEON_BASE = 200;
constexpr int BGM_BATTLE = 301;
constexpr int BGM_VICTORY = 401;
// PlayBgm compares against this number to choose the play mode: track 402 plays through once,
// while any other track, BGM_VICTORY included, loops.
constexpr int BGM_PLAY_ONCE = 402;

// Screen transition counter values.
constexpr int TRANSITION_START = 100;
constexpr int TRANSITION_COVERED = 32;

// EventResult
constexpr int EVENT_CONTINUE = 0;
constexpr int EVENT_FINISHED = 1;
constexpr int EVENT_FINISHED_REMOVE_MARKER = 2;
constexpr int EVENT_FINISHED_LEAVE_DUNGEON = 3;

// SystemSound: index into CGameSystem::seHandles.
constexpr int SE_DECISION = 0;
// PlaySystemSe ignores an index below 0 or past the end of seHandles, so a wrong number is silent
// instead of failing.
constexpr int SE_SELECT = 1;
constexpr int SE_CANCEL = 2;
constexpr int SE_ERROR = 3;
constexpr int SE_REGISTER = 4;
constexpr int SE_ITEM_GET = 5;
constexpr int SE_ITEM_GET2 = 6;
constexpr int SE_FORGE = 7;
constexpr int SE_REST = 8;
constexpr int SE_UNLOCK = 9;
constexpr int SE_ENCOUNT = 10;
constexpr int SE_BOSS_ENCOUNT = 11;
constexpr int SE_ENEMY_DOWN = 12;
constexpr int SE_FRIEND_DOWN = 13;
constexpr int SE_FRIEND_ACT = 14;
constexpr int SE_FRIEND_JOIN = 15;
constexpr int SE_WIN = 16;
constexpr int SE_GAME_OVER1 = 17;
constexpr int SE_GAME_OVER2 = 18;
// One more than the highest index, 18; appending a sound means raising this as well.
constexpr int SYSTEM_SOUND_COUNT = 19;

// SystemImage: index into CGameSystem::systemImages.
constexpr int IMG_HALF_TONE_W1 = 0;
constexpr int IMG_HALF_TONE_W2 = 1;
constexpr int IMG_HALF_TONE_W3 = 2;
constexpr int IMG_TRIANGLE = 3;
constexpr int IMG_TRIANGLE_M = 4;
constexpr int IMG_TRIANGLE_GAUSS = 5;
constexpr int IMG_TRIANGLE_M_GAUSS = 6;
constexpr int IMG_TRIANGLE_L = 7;
constexpr int IMG_BOX_WHITE = 8;
constexpr int IMG_ACS_CIRCLE = 9;
constexpr int IMG_TRESURE = 10;
constexpr int IMG_LOCK_TRESURE = 11;
constexpr int IMG_LOCK_TRESURE_OPEN = 12;
constexpr int IMG_FOOD = 13;
constexpr int IMG_RECT_ORNAMENT1 = 14;
constexpr int IMG_RECT_ORNAMENT2 = 15;
constexpr int IMG_RECT_ORNAMENT3 = 16;
constexpr int IMG_RECT_ORNAMENT4 = 17;
constexpr int IMG_RECT_ORNAMENT5 = 18;
constexpr int IMG_RECT_ORNAMENT5_G = 19;
constexpr int IMG_RECT_ORNAMENT6 = 20;
constexpr int IMG_RECT_ORNAMENT6_G = 21;
constexpr int IMG_RECT_ORNAMENT3_SUP1 = 22;
constexpr int IMG_RECT_ORNAMENT3_SUP2 = 23;
constexpr int IMG_RECT_ORNAMENT_SHADOW = 24;
constexpr int IMG_SELECT01 = 25;
constexpr int IMG_SELECT02 = 26;
constexpr int IMG_ALERT1 = 27;
constexpr int IMG_ALERT2 = 28;
constexpr int IMG_GRADATION_UP = 29;
constexpr int IMG_GRADATION_DOWN = 30;
constexpr int IMG_GRADATION_LEFT = 31;
constexpr int IMG_GRADATION_RIGHT = 32;
constexpr int IMG_GRADATION_W_UP = 33;
constexpr int IMG_GRADATION_W_DOWN = 34;
constexpr int IMG_GRADATION_W_LEFT = 35;
constexpr int IMG_GRADATION_W_RIGHT = 36;
constexpr int IMG_BAR_H18 = 37;
constexpr int IMG_CHOICE_BASE1_1 = 38;
constexpr int IMG_CHOICE_BASE1_2 = 39;
constexpr int IMG_CHOICE_BASE1_3 = 40;
constexpr int IMG_CHOICE_BASE_SHADOW1_1 = 41;
constexpr int IMG_CHOICE_BASE_SHADOW1_2 = 42;
constexpr int IMG_CHOICE_BASE_SHADOW1_3 = 43;
constexpr int IMG_CHOICE_BASE_GRADATION1_1 = 44;
constexpr int IMG_CHOICE_BASE_GRADATION1_2 = 45;
constexpr int IMG_MESSAGE_BASE1 = 46;
constexpr int IMG_MESSAGE_BASE2 = 47;
constexpr int IMG_MESSAGE_BASE1_L = 48;
constexpr int IMG_MESSAGE_BASE2_L = 49;
constexpr int IMG_BAND_SHADOW = 50;
constexpr int IMG_BAND_SHADOW_GRADATION = 51;
constexpr int IMG_LINE1 = 52;
constexpr int IMG_LINE2 = 53;
constexpr int IMG_RECT_L_SELECT = 54;
constexpr int IMG_RECT_S_SELECT = 55;
constexpr int IMG_TRAPEZOID = 56;
constexpr int IMG_TRAPEZOID2 = 57;
constexpr int IMG_TRAPEZOID2_HALF_TONE = 58;
constexpr int IMG_TRAPEZOID2_SHADOW = 59;
// One more than the last index, IMG_TRAPEZOID2_SHADOW at 59, and has to move with it.
constexpr int SYSTEM_IMAGE_COUNT = 60;

// SystemFont: index into CGameSystem::fonts.
constexpr int FONT_EDGE_14 = 0;
constexpr int FONT_EDGE_12 = 1;
constexpr int FONT_EDGE_20 = 2;
constexpr int FONT_EDGE_26 = 3;
constexpr int FONT_EDGE_26_NO_AA = 4;
constexpr int FONT_EDGE_36 = 5;
constexpr int FONT_EDGE_54 = 6;
constexpr int FONT_EDGE_88 = 7;
constexpr int FONT_EDGE_144 = 8;
constexpr int FONT_AA_14 = 9;
constexpr int FONT_AA_20 = 10;
// DrawGlowText recognises this font by its handle and shifts text by fontEdgeSizes[2]. The sizes
// 36, 54 and 88 below take elements 3, 4 and 5; a font it does not match gets no shift.
constexpr int FONT_AA_26 = 11;
constexpr int FONT_AA_36 = 12;
constexpr int FONT_AA_54 = 13;
constexpr int FONT_AA_88 = 14;
constexpr int FONT_AA_100 = 15;
constexpr int FONT_AA_120 = 16;
constexpr int FONT_AA_144 = 17;
// The FONT_EDGE_ indices are not one run: they cover 0 to 8 and then 18, so a range test cannot
// tell them from the FONT_AA_ ones.
constexpr int FONT_EDGE_26B = 18;
constexpr int SYSTEM_FONT_COUNT = 19;

// WorkScreen: index into CGameSystem::workScreens.
constexpr int SCREEN_CAPTURE = 0;
constexpr int SCREEN_CAPTURE_BLUR = 1;
constexpr int SCREEN_CAPTURE2 = 2;
constexpr int SCREEN_CAPTURE2_BLUR = 3;
// BeginScreenBlend copies the screen here; EndScreenBlend dodges the layer into that copy and
// draws it back. There is one such copy, so a second BeginScreenBlend before the matching end
// overwrites the first base. A layer group drawn on its own surface leaves it free for a group
// nested inside.
constexpr int SCREEN_BLEND_BASE = 4;
// Written only when EndScreenBlend cannot read the back screen directly as the layer, that is,
// without rasterising or with another draw target.
constexpr int SCREEN_BLEND_LAYER = 5;
constexpr int WORK_SCREEN_COUNT = 6;

// KeptBlendLayer: screen-blend groups whose layer is kept between frames (index into CGameSystem::keptBlendLayers).
constexpr int KEPT_BLEND_FIELD = 0;         // the battle field's turning halo
// Each slot holds one layer and one key. Two groups sharing a slot under different keys would make
// each other redraw. When BeginKeptScreenBlend returns false the layer needs no drawing, but
// EndKeptScreenBlend must still run to blend it.
constexpr int KEPT_BLEND_PORTRAIT_BAND = 1; // the band behind the command screen's portrait
// Slots outside 0 to 1 are still accepted: begin and end then fall back to the plain screen blend,
// and nothing is kept.
constexpr int KEPT_BLEND_LAYER_COUNT = 2;

// The face every system font is made from (registered from the content's font file at start-up).
constexpr const char16_t* SYSTEM_FONT_FACE = u"源暎ゴシックP Heavy";
