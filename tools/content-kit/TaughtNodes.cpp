/*
 * Gathers the skills handed out by the new-game tables, by three town scenes and by the finale
 * into one list, then derives a price lookup from it. Both are built on first use and kept for the
 * rest of the run, so later calls only read them. The price lookup walks the list in order, which
 * makes the order of the tables matter when a skill occurs twice.
 */
#include "tools/content-kit/TaughtNodes.h"

#include "events/SkillGifts.h"
#include "save/NewGameSkills.h"

#include <map>
#include <span>

namespace kit {

const std::vector<TaughtNode>& TaughtNodes() {
    static const std::vector<TaughtNode> nodes = [] {
        std::vector<TaughtNode> out;
        const auto start = [&](int character, std::span<const new_game::StartingSkill> skills) {
            for (const new_game::StartingSkill& s : skills)
                out.push_back({character, s.skill, s.row, s.column, new_game::kSkillPrice});
        };
        start(new_game::kLeader, new_game::kLeaderSkills);
        start(new_game::kTrainee, new_game::kTraineeSkills);
        // Scene effects of other kinds are skipped, and a gift carries its own cost where the
        // other tables share one fixed price.
        for (const std::span<const townframe::Effect> effects :
             {std::span<const townframe::Effect>(townframe::scene123::kEffects),
              std::span<const townframe::Effect>(townframe::scene132::kEffects),
              std::span<const townframe::Effect>(townframe::scene142::kEffects)})
            for (const townframe::Effect& e : effects)
                if (e.kind == townframe::EffectKind::Gift)
                    out.push_back({e.character, e.skill, e.row, e.column, e.cost});
        const auto finale = [&](int character, std::span<const finale_gifts::Gift> gifts) {
            for (const finale_gifts::Gift& g : gifts)
                out.push_back({character, g.skill, g.row, g.column, finale_gifts::kGiftPrice});
        };
        finale(11, finale_gifts::kGifts11);
        finale(23, finale_gifts::kGifts23);
        finale(24, finale_gifts::kGifts24);
        return out;
    }();
    return nodes;
}

int TaughtPrice(int skill) {
    // The first table to name a skill sets its price; the kit's test checks that no two tables disagree.
    static const std::map<int, int> prices = [] {
        std::map<int, int> out;
        for (const TaughtNode& t : TaughtNodes()) {
            // An entry with skill 0 names only a cell, so its id comes from the character's tree.
            const int id = t.skill != 0 ? t.skill : TreeMSkillAt(t.character, t.row, t.column);
            // An empty cell also yields 0 and is dropped, so 0 never becomes a key.
            if (id != 0) out.emplace(id, t.price);
        }
        return out;
    }();
    const auto at = prices.find(skill);
    // A skill taught at price 0 would look the same as an untaught one.
    return at == prices.end() ? 0 : at->second;
}

} // namespace kit
