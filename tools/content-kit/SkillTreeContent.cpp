// The skill trees under Content/data1/SkillTree/: tree M of each playable character (01_M.csv .. 48_M.csv) and
// the shared tree T (00_T.csv). UTF-16LE with a byte-order mark, 20 lines of 12 comma-separated entries, CR LF.
//
// Tree M entries are "id/code" (code: up to three node references row x 100 + column, three digits each, the
// first in the lowest digits); tree T entries are decimal numbers whose integer part is the id and whose fraction
// digits hold the references. Only rows 1..8 carry nodes (the screens show those); every reference names an
// existing node of the row above, so each tree can be learned from its first row down.
#include "spells/SpellRegistry.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/TaughtNodes.h"
#include "tools/content-kit/TextTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace kit {
namespace {

constexpr int kRows = 20;
constexpr int kColumns = 12;
constexpr int kNodeRows = 8;

struct Node {
    int id = 0;
    std::array<int, 3> refs{}; // 0 = none
};
using Grid = std::array<std::array<Node, kColumns>, kRows + 1>; // rows 1..20

int Ref(int row, int column) {
    return row * 100 + column;
}

// Links each node of rows 2..8 to the nearest node above it (same column first), and some to a second one.
void LinkRows(Grid& g, int firstColumn, int lastColumn) {
    for (int r = 2; r <= kNodeRows; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            Node& node = g[r][c];
            if (node.id == 0) continue;
            int k = 0;
            for (int dc : {0, -1, 1}) {
                const int pc = c + dc;
                if (pc < firstColumn || pc > lastColumn || g[r - 1][pc].id == 0) continue;
                node.refs[k++] = Ref(r - 1, pc);
                // Most nodes need one node above; every fourth column joins two branches.
                if (k == 2 || c % 4 != 3 || r < 3) break;
            }
        }
    }
}

// Character n's own spells: the ids n x 20 + 1 .. n x 20 + 19 that have a class of their own, lowest first.
std::vector<int> OwnSpells(int n) {
    std::vector<int> ids;
    for (int id = n * 20 + 1; id <= n * 20 + 19; ++id)
        if (HasOwnSpellClass(id)) ids.push_back(id);
    return ids;
}

// The nodes a new game or the story teaches character n at once, which the tree must hold where they are taught.
std::vector<TaughtNode> TaughtTo(int n) {
    std::vector<TaughtNode> out;
    for (const TaughtNode& t : TaughtNodes())
        if (t.character == n && t.row >= 1 && t.row <= kNodeRows && t.column >= 0 && t.column < kColumns)
            out.push_back(t);
    return out;
}

const TaughtNode* TaughtAt(const std::vector<TaughtNode>& taught, int row, int column) {
    const auto at = std::find_if(taught.begin(), taught.end(),
                                 [&](const TaughtNode& t) { return t.row == row && t.column == column; });
    return at == taught.end() ? nullptr : &*at;
}

Grid TreeM(int n) {
    Grid g;
    // The taught nodes that name their skill stand at their cells; the character's own spells fill the first three
    // columns from row 1 down, the first in the middle of row 1; the cells left over hold skills. No id stands twice.
    const std::vector<TaughtNode> taught = TaughtTo(n);
    const auto isTaught = [&](int id) {
        return std::any_of(taught.begin(), taught.end(), [&](const TaughtNode& t) { return t.skill == id; });
    };
    std::vector<int> spells = OwnSpells(n);
    std::erase_if(spells, isTaught);
    size_t nextSpell = 0;
    int skill = 2000 + 40 * (n - 1);
    const auto nextSkill = [&] {
        while (isTaught(skill))
            ++skill;
        return skill++;
    };
    for (int r = 1; r <= kNodeRows; ++r) {
        for (int c : {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            // A few holes, different per character; row 1 is always full so every branch has a root.
            const bool hole = r > 1 && (r * 5 + c * 3 + n) % 7 == 0;
            const TaughtNode* t = TaughtAt(taught, r, c);
            if (hole || (t && t->skill != 0)) continue;
            if (c <= 2 && nextSpell < spells.size())
                g[r][c].id = spells[nextSpell++];
            else if (c <= 7)
                g[r][c].id = nextSkill();
        }
        // Stat passives straight down the last two columns, four steps each.
        const int step = (r - 1) % 4;
        g[r][10].id = (r <= 4 ? 7001 : 7029) + step;                                    // max HP, then speed
        g[r][11].id = (n % 2 ? (r <= 4 ? 7013 : 7017) : (r <= 4 ? 7021 : 7025)) + step; // attack/defense or magic/mind
    }
    // A gift of a cell's own node where the fill left a hole gets a skill of the character's own after the rest, so
    // the other nodes keep their ids.
    for (const TaughtNode& t : taught)
        g[t.row][t.column].id = t.skill != 0                 ? t.skill
                                : g[t.row][t.column].id != 0 ? g[t.row][t.column].id
                                                             : nextSkill();
    LinkRows(g, 0, 7);
    LinkRows(g, 10, 11);
    // A taught node needs only what is taught with it, or the recomputation takes it back: the node above when that
    // is taught too, else none.
    for (const TaughtNode& t : taught)
        g[t.row][t.column].refs = {TaughtAt(taught, t.row - 1, t.column) ? Ref(t.row - 1, t.column) : 0, 0, 0};
    return g;
}

Grid TreeT() {
    Grid g;
    // Columns 0..6: the shared passives, four steps per kind down rows 1..4 and 5..8.
    constexpr int kFirstIds[7][2] = {{7001, 7033}, {7005, 7037}, {7009, 7041}, {7013, 7045},
                                     {7017, 4032}, {7021, 4079}, {7025, 7029}};
    for (int c = 0; c < 7; ++c)
        for (int r = 1; r <= kNodeRows; ++r)
            g[r][c].id = kFirstIds[c][r <= 4 ? 0 : 1] + (r - 1) % 4;
    LinkRows(g, 0, 6);
    // Columns 7..10: the cells each character's class picks fill. The ids here are placeholders; the
    // prerequisites are kept: a pick's later steps follow its first.
    struct PickCell {
        int row, column, ref;
    };
    constexpr PickCell kPickCells[] = {{1, 7, 0}, {3, 7, 107}, {5, 7, 307}, {2, 8, 0},  {4, 8, 208},  {3, 8, 0},
                                       {1, 9, 0}, {3, 9, 109}, {5, 9, 309}, {2, 10, 0}, {4, 10, 210}, {3, 10, 0}};
    for (const PickCell& p : kPickCells) {
        g[p.row][p.column].id = 7101;
        g[p.row][p.column].refs = {p.ref, 0, 0};
    }
    return g;
}

std::string EntryM(const Node& node) {
    if (node.id == 0) return "0/0";
    const int code = node.refs[0] + 1000 * node.refs[1] + 1000000 * node.refs[2];
    // Roots alternate between no code and the explicit "none" reference 999.
    return std::to_string(node.id) + "/" + std::to_string(code == 0 && node.id % 2 ? 999 : code);
}

std::string EntryT(const Node& node) {
    if (node.id == 0) return "0";
    std::string out = std::to_string(node.id);
    if (node.refs[0] == 0) return out;
    out += '.';
    for (int ref : node.refs) {
        if (ref == 0) break;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", ref);
        out += digits;
    }
    return out;
}

std::vector<uint8_t> Encode(const Grid& g, std::string (*entry)(const Node&)) {
    TextTable table; // byte-order mark, CR LF after every line
    for (int r = 1; r <= kRows; ++r) {
        std::string line;
        for (int c = 0; c < kColumns; ++c)
            line += (c ? "," : "") + entry(g[r][c]);
        table.Add(line);
    }
    return table.Encode();
}

} // namespace

int TreeMSkillAt(int n, int row, int column) {
    if (row < 1 || row > kRows || column < 0 || column >= kColumns) return 0;
    return TreeM(n)[row][column].id;
}

void WriteSkillTreeFiles(Output& out) {
    for (int n = 1; n <= 48; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "Content/data1/SkillTree/%02d_M.csv", n);
        out.Write(name, Encode(TreeM(n), EntryM));
    }
    out.Write("Content/data1/SkillTree/00_T.csv", Encode(TreeT(), EntryT));
}

bool WriteSkillTrees(const std::string& outDir, std::string* error) {
    Output out(outDir);
    WriteSkillTreeFiles(out);
    if (!out.Ok() && error) *error = out.Error();
    return out.Ok();
}

} // namespace kit
