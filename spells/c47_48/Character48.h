// The animations of character 48's spells. Each sets the hit and end frames, draws when a game system is linked
// and returns the AnimateResult of the frame.
#pragma once

class CSpell;

namespace character48 {

// 961: a comet of light falls onto the target, orbs and glows burst from it.
int AnimateComet(CSpell& s, int frame);
// 962: a fan of violet swords springs up round the target under three great ones.
int AnimateSwords(CSpell& s, int frame);
// 963 and 964 (`large`): red and blue cuts cross over the target, each throwing a slash; 964 adds a turning circle,
// blood and slash marks.
int AnimateCuts(CSpell& s, int frame, bool large);
// 965: a yin-yang circle, mist, four circling feathers and lines shooting up.
int AnimateFeathers(CSpell& s, int frame);
// 966, 970 and 971 (`member` 0, 1, 2): a blade of light sweeps through a glowing core under a fan of strokes.
int AnimateBlade(CSpell& s, int frame, int member);
// 967, 968 and 969: magic circle, rings, strokes, converging lines and glow bursts.
int AnimateCircle(CSpell& s, int frame, int spellId);
// 972 and 973 (`violet`): crescents stacked over the target, rising lines and sparks.
int AnimateCrescents(CSpell& s, int frame, bool violet);
// 974: a seal of three circles spinning up over the target.
int AnimateSeal(CSpell& s, int frame);

} // namespace character48
