// The two skill trees: reading the tree files, the learning conditions and the validation that unlearns nodes
// whose conditions no longer hold.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "system/SafeMath.h"
#include "system/io/Files.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kRowCount = 20;
constexpr int kNoReference = 999;

// Twelve "id/code" entries for tree M, twelve decimal numbers for tree T, comma-separated.
std::string RowFormat(const char* entry) {
    std::string format;
    for (int c = 0; c < TREE_COLUMNS; ++c) {
        if (c > 0) format += ',';
        format += entry;
    }
    return format;
}

// A reference names a node of the same tree as row x 100 + column; 0 and 999 name none and always hold.
bool ReferenceMet(int reference, const int (&learned)[TREE_ROWS][TREE_COLUMNS]) {
    if (reference == 0 || reference == kNoReference) return true;
    const int row = reference / 100;
    const int column = reference % 100;
    if (row < 1 || row > kRowCount || column < 0 || column >= TREE_COLUMNS) return false;
    return learned[row][column] >= 1;
}

// A line that stops short of its last value before the end of the file is malformed: the rest of it is read as
// the next row and the later rows slip down. A file that ends early is only short.
bool ScannedWhole(const io::WideScanner& scanner, int read, int count) {
    return read == count || scanner.AtEnd();
}

bool InGrid(int row, int column) {
    return row >= 0 && row < TREE_ROWS && column >= 0 && column < TREE_COLUMNS;
}

// Counts the satisfied conditions of a node: its three prerequisites, then the row level.
int CountConditions(const CCharacter& record, const int (&learned)[TREE_ROWS][TREE_COLUMNS],
                    const int (&prereq)[TREE_COLUMNS][3], int row, int column, bool* levelMet, const CParty& party) {
    int met = 0;
    for (int k = 0; k < 3; ++k)
        if (ReferenceMet(prereq[column][k], learned)) ++met;
    *levelMet = record.level >= party.GetRowLevel(row, record.treeKind);
    return met + (*levelMet ? 1 : 0);
}

} // namespace

void CCharacter::LoadTreeM(int n) {
    io::WideScanner scanner;
    const std::string path = n >= 1 && n <= PLAYABLE_CHARACTER_COUNT
                                 ? io::PathOf("Content/data1/SkillTree/%02d_M.csv", {n})
                                 : std::string("Content/data1\\SkillTree/01_M.csv");
    if (!io::OpenWide(path, scanner, io::TableMark::Required)) return;
    static const std::string kFormat = RowFormat("%d/%d");
    scanner.Skip(1); // byte-order mark
    bool whole = true;
    for (int r = 1; r <= kRowCount; ++r) {
        if (r > 1) scanner.Skip(1); // first character of the line end; the scan skips the rest as white space
        // A line that does not scan completely leaves its remaining entries without a node.
        int values[TREE_COLUMNS * 2] = {};
        io::ScanArg<char16_t> args[TREE_COLUMNS * 2] = {
            &values[0],  &values[1],  &values[2],  &values[3],  &values[4],  &values[5],  &values[6],  &values[7],
            &values[8],  &values[9],  &values[10], &values[11], &values[12], &values[13], &values[14], &values[15],
            &values[16], &values[17], &values[18], &values[19], &values[20], &values[21], &values[22], &values[23]};
        if (!ScannedWhole(scanner, scanner.ScanArgs(kFormat, args, TREE_COLUMNS * 2), TREE_COLUMNS * 2)) whole = false;
        for (int c = 0; c < TREE_COLUMNS; ++c) {
            const int nodeId = values[2 * c];
            const int code = values[2 * c + 1];
            if (nodeId < 1) continue;
            treeM[r][c] = nodeId;
            if (code >= 100) treeMPrereq[r][c][0] = code % 1000;
            if (code >= 100000) treeMPrereq[r][c][1] = code / 1000 % 1000;
            if (code >= 100000000) treeMPrereq[r][c][2] = code / 1000000 % 1000;
        }
    }
    if (!whole) io::ReportDamaged(path, "damaged");
}

void CCharacter::LoadTreeT() {
    io::WideScanner scanner;
    static constexpr const char* kTreeTPath = "Content/data1/SkillTree/00_T.csv";
    if (io::OpenWide(kTreeTPath, scanner, io::TableMark::Required)) {
        static const std::string kFormat = RowFormat("%lf");
        scanner.Skip(1);
        bool whole = true;
        for (int r = 1; r <= kRowCount; ++r) {
            if (r > 1) scanner.Skip(1);
            double values[TREE_COLUMNS] = {};
            io::ScanArg<char16_t> args[TREE_COLUMNS] = {&values[0], &values[1], &values[2],  &values[3],
                                                        &values[4], &values[5], &values[6],  &values[7],
                                                        &values[8], &values[9], &values[10], &values[11]};
            if (!ScannedWhole(scanner, scanner.ScanArgs(kFormat, args, TREE_COLUMNS), TREE_COLUMNS)) whole = false;
            for (int c = 0; c < TREE_COLUMNS; ++c) {
                const double v = values[c];
                // Beyond the int range (or not a number) the conversions below would be undefined: no node.
                if (!(v > -2147483648.0 && v < 2147483648.0)) continue;
                if (v >= 1.0) treeT[r][c] = static_cast<int>(v);
                // The fraction holds up to three references of three digits each; a group below 100 ends them.
                const int64_t a = static_cast<int64_t>(v * 1000.0);
                if (a % 1000 < 100) continue;
                treeTPrereq[r][c][0] = static_cast<int>(a % 1000);
                const int64_t b = static_cast<int64_t>(v * 1000000.0);
                if (b % 1000 < 100) continue;
                treeTPrereq[r][c][1] = static_cast<int>(b % 1000);
                const int64_t d = static_cast<int64_t>(v * 1000000000.0);
                if (d % 1000 >= 100) treeTPrereq[r][c][2] = static_cast<int>(d % 1000);
            }
        }
        if (!whole) io::ReportDamaged(kTreeTPath, "damaged");
    }

    // The class picks place the character's own nodes; the prerequisites of those cells stay as read.
    struct PickCells {
        int firstId;
        int cells[3][2];
        int count;
    };
    const PickCells picks[6] = {
        {7101 + 3 * classPicks[0], {{1, 7}, {3, 7}, {5, 7}}, 3},
        {7101 + 3 * classPicks[1], {{2, 8}, {4, 8}}, 2},
        {7101 + 3 * classPicks[2], {{3, 8}}, 1},
        {7201 + 3 * (classPicks[3] - 1), {{1, 9}, {3, 9}, {5, 9}}, 3},
        {7201 + 3 * (classPicks[4] - 1), {{2, 10}, {4, 10}}, 2},
        {7201 + 3 * (classPicks[5] - 1), {{3, 10}}, 1},
    };
    for (const PickCells& pick : picks)
        for (int k = 0; k < pick.count; ++k)
            treeT[pick.cells[k][0]][pick.cells[k][1]] = pick.firstId + k;
}

void CCharacter::ValidateTrees() {
    for (int r = 1; r <= kRowCount; ++r) {
        for (int c = 0; c < TREE_COLUMNS; ++c) {
            if (treeMLearned[r][c] > 0 && (!party || party->CanLearnNodeM(id, r, c) != 1)) {
                treeMLearned[r][c] = 0;
                treeMPoints = AddSaturate(treeMPoints, SkillCost(treeM[r][c]));
            }
            if (treeTLearned[r][c] > 0 && (!party || party->CanLearnNodeT(id, r, c) != 1)) {
                treeTLearned[r][c] = 0;
                treeTPoints = AddSaturate(treeTPoints, SkillCost(treeT[r][c]));
            }
        }
    }
}

int CParty::CanLearnNodeM(int id, int row, int column) const {
    const CCharacter* record = Character(id);
    if (!record || !InGrid(row, column) || record->treeM[row][column] == 0) return -1;
    bool levelMet = false;
    const int met =
        CountConditions(*record, record->treeMLearned, record->treeMPrereq[row], row, column, &levelMet, *this);
    if (!levelMet) return -2;
    return met == 4 ? 1 : 0;
}

int CParty::CanLearnNodeT(int id, int row, int column) const {
    const CCharacter* record = Character(id);
    if (!record || !InGrid(row, column) || record->treeT[row][column] == 0) return -1;
    bool levelMet = false;
    const int met =
        CountConditions(*record, record->treeTLearned, record->treeTPrereq[row], row, column, &levelMet, *this);
    return met == 4 ? 1 : 0;
}

int CParty::GetRowLevel(int row, int kind) const {
    static constexpr int kRowLevels[8][4] = {
        {1, 20, 32, 50},  {10, 30, 40, 55}, {20, 40, 48, 60}, {32, 50, 56, 65},
        {44, 60, 64, 70}, {56, 70, 72, 80}, {70, 80, 82, 90}, {84, 90, 94, 99},
    };
    if (row < 1 || row > 8 || kind < 1 || kind > 4) return 128;
    return kRowLevels[row - 1][kind - 1];
}
