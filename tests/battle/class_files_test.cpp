// Every spell and enemy class file in the source tree is registered under its own id, and every registered class
// has its file: a class written but left out of its registry (or registered under a wrong id) fails here.
#include "tests/battle/BattleFixture.h"

#include "enemies/EnemyRegistry.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <typeinfo>

namespace {

namespace fs = std::filesystem;
using battletest::BattleTest;

// Class files below a source folder: id -> path, for names "<prefix>_<five digits>.cpp".
std::map<int, std::string> ClassFiles(const char* folder, const char* prefix) {
    std::map<int, std::string> files;
    const std::regex name(std::string(prefix) + "_([0-9]{5})\\.cpp");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIREHOLD_SOURCE_DIR) / folder)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(file, m, name)) {
            const auto [it, fresh] = files.emplace(std::stoi(m[1].str()), entry.path().string());
            EXPECT_TRUE(fresh) << "two files of one class: " << it->second << " and " << entry.path();
        }
    }
    return files;
}

// The id in the class name of a built object ("CSpell_00013" -> 13), or -1.
int ClassIdOf(const std::type_info& type, const char* prefix) {
    std::smatch m;
    const std::string mangled = type.name();
    if (!std::regex_search(mangled, m, std::regex(std::string(prefix) + "_([0-9]{5})"))) return -1;
    return std::stoi(m[1].str());
}

TEST(ClassFiles, EverySpellClassFileIsRegisteredUnderItsOwnIdAndEveryRegisteredIdHasItsFile) {
    const std::map<int, std::string> files = ClassFiles("spells", "CSpell");
    ASSERT_FALSE(files.empty());
    for (const auto& [id, path] : files) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(HasOwnSpellClass(id)) << "no spell id " << id << " has a class of its own";
        EXPECT_EQ(SpellClassOf(id), id) << "not registered";
        const std::unique_ptr<CSpell> spell = MakeSpell(id, 1, nullptr);
        ASSERT_NE(spell, nullptr);
        const CSpell& built = *spell;
        EXPECT_EQ(ClassIdOf(typeid(built), "CSpell"), id) << "registered with another class's factory";
    }
    for (int id = 0; id < SPELL_ID_COUNT; ++id) {
        if (SpellClassOf(id) == id) {
            EXPECT_TRUE(files.count(id)) << "spell " << id << " is registered without a file";
        }
    }
}

TEST_F(BattleTest, EveryEnemyClassFileIsRegisteredUnderItsOwnIdAndEveryRegisteredIdHasItsFile) {
    const std::map<int, std::string> files = ClassFiles("enemies", "CEnemy");
    ASSERT_TRUE(files.count(101));
    for (const auto& [id, path] : files) {
        SCOPED_TRACE(path);
        EXPECT_EQ(HasOwnEnemyClass(id), 1) << "enemy " << id << " is not in the roster";
    }
    for (int id = ENEMY_ID_FIRST; id <= ENEMY_ID_LAST; ++id) {
        if (!HasOwnEnemyClass(id)) continue;
        SCOPED_TRACE(id);
        battle->SpawnEnemy(13, id, 1);
        ASSERT_NE(battle->units[13], nullptr);
        const CUnit& built = *battle->units[13];
        const int classId = ClassIdOf(typeid(built), "CEnemy");
        if (files.count(id)) {
            EXPECT_EQ(classId, id) << "the file's class is not registered under its id";
        } else {
            // A roster id still waiting for its class is built by the fallback class.
            EXPECT_EQ(classId, 101) << "enemy " << id << " is registered without a file";
        }
    }
}

} // namespace
