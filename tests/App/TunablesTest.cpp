/*
 * Loads small texts as the tunables file and checks which globals change and which keep their
 * defaults. A single table pairs the file names with the globals and their defaults, and drives
 * both the reset before a load and the comparison after it. The fixture enters a temporary folder,
 * resets the globals and registers them anew; a test then writes its text, loads it and compares
 * the whole table. The globals, the registered list and the working directory belong to the whole
 * process, so the fixture puts them back afterwards.
 */
#include "App/config/Tunables.h"
#include "App/config/RegVars.h"

#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <variant>

namespace {

using Value = std::variant<int, float>;

// Every tunable by its file name, with the address the game reads.
struct Tunable {
    const char* name;
    // The pointer type must match the type held in defaultValue, because RestoreDefaults fetches
    // the default by the pointee's type and throws on a mismatch. A float tunable therefore needs
    // 1.0f, not 1.
    std::variant<int*, float*> ref;
    // True where the tunable is registered as a TRegVarBool. The global itself is still an int, so
    // its default is written 0 or 1.
    bool flag;
    Value defaultValue;
};
// The order counts: registration is compared with this table index by index, and the lookup test
// expects FightChipId at index 10.
const Tunable AllTunables[] = {
    {"AutoProfileCreate", &AutoProfileCreate, true, 1},
    {"POPUPDARKFADESPEED", &POPUPDARKFADESPEED, false, 0.05f},
    {"POPUPSHOWSPEED", &POPUPSHOWSPEED, false, 0.025f},
    {"PowerUp1CollectNeed", &PowerUpCollectNeed[0], false, 0},
    {"PowerUp2CollectNeed", &PowerUpCollectNeed[1], false, 0},
    {"PowerUp3CollectNeed", &PowerUpCollectNeed[2], false, 0},
    {"PowerUp4CollectNeed", &PowerUpCollectNeed[3], false, 0},
    {"PowerUp5CollectNeed", &PowerUpCollectNeed[4], false, 0},
    {"PowerUp6CollectNeed", &PowerUpCollectNeed[5], false, 0},
    {"PowerUpsAvailableDuringFight", &PowerUpsAvailableDuringFight, true, 0},
    {"FightChipId", &FightChipId, false, 1},
    {"PlayerHitPointsSpeed", &PlayerHitPointsSpeed, false, 0.5f},
    {"EnemyHitPointsSpeed", &EnemyHitPointsSpeed, false, 0.5f},
    {"CollosusHP", &CollosusHP, false, 6},
    {"GriffinAresHP", &GriffinAresHP, false, 6},
    {"GriffinHP", &GriffinHP, false, 6},
    {"KrakenHP", &KrakenHP, false, 6},
    {"KronosHP", &KronosHP, false, 6},
    {"CollosusAttackPower", &CollosusAttackPower, false, 5},
    {"GriffinAresAttackPower", &GriffinAresAttackPower, false, 5},
    {"GriffinAttackPower", &GriffinAttackPower, false, 5},
    {"KronosAttackPower", &KronosAttackPower, false, 5},
    {"KrakenAttackPower", &KrakenAttackPower, false, 5},
    {"GlobalWarUnitMoveSpeed", &GlobalWarUnitMoveSpeed, false, 1.0f},
    {"isMusicContinued", &isMusicContinued, true, 0},
};

Value Read(const Tunable& t) {
    // The result holds int or float as the global does. Variants of different types compare
    // unequal, so an expected 1 does not match a global of 1.0f.
    return std::visit([](auto* p) { return Value(*p); }, t.ref);
}

void RestoreDefaults() {
    for (const Tunable& t : AllTunables)
        std::visit([&](auto* p) { *p = std::get<std::remove_pointer_t<decltype(p)>>(t.defaultValue); },
                   t.ref);
}

// A game folder holding only the tunables file, as the working directory.
class TunablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        RestoreDefaults();
        // Emptied first so that the size and positions checked in the tests count a single
        // registration.
        RegisteredVars.clear();
        RegisterTunables();
    }
    void TearDown() override {
        // TearDown runs before dir is destroyed, so the process has left the folder by then.
        std::filesystem::current_path(saved);
        RestoreDefaults();
        RegisteredVars.clear();
    }
    // Every tunable after loading the text: the defaults with the given changes.
    void ExpectAfterLoading(const std::string& text, const std::map<std::string, Value>& changed) {
        // One test may load several texts; without this reset a change made by an earlier text
        // would show up as a failure of a later one.
        RestoreDefaults();
        dir.write("Game/Data/GlobalVars.txt", text);
        LoadGlobalVars();
        for (const Tunable& t : AllTunables) {
            // The keys must be spelled as in the table, whatever case the file text uses. A
            // misspelled key is not reported: the default is then expected.
            const auto it = changed.find(t.name);
            EXPECT_EQ(Read(t), it == changed.end() ? t.defaultValue : it->second) << t.name << " after:\n"
                                                                                  << text;
        }
    }
    qvtest::TempDir dir;
    std::filesystem::path saved;
};

TEST_F(TunablesTest, TwentyFiveAreRegisteredUpperCasedInOrder) {
    ASSERT_EQ(RegisteredVars.size(), std::size(AllTunables));
    for (std::size_t i = 0; i < RegisteredVars.size(); ++i) {
        std::string upper = AllTunables[i].name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(RegisteredVars[i]->name, upper);
        EXPECT_EQ(dynamic_cast<TRegVarBool*>(RegisteredVars[i].get()) != nullptr, AllTunables[i].flag)
            << upper;
    }
}

TEST_F(TunablesTest, TheFileOverridesDefaults) {
    // The rows fix the reading rules. A key before the first section is ignored, section names do
    // not matter, and the last duplicate wins (9, then 11, gives 11). A flag becomes 1 from the
    // word true in any case, while the text 1 gives 0. $10 is hexadecimal 16, %101 is binary 5,
    // and text that is no number gives 0.
    const struct {
        const char* text;
        std::map<std::string, Value> changed;
    } cases[] = {
        {"", {}},
        {"[Vars]\npopupshowspeed = 0.05\n", {{"POPUPSHOWSPEED", 0.05f}}},
        {"[Vars]\nNoSuchTunable = 3\n", {}},
        {"[Vars]\nAutoProfileCreate = 1\nPowerUpsAvailableDuringFight = true\n",
         {{"AutoProfileCreate", 0}, {"PowerUpsAvailableDuringFight", 1}}},
        {"[Vars]\nisMusicContinued = True\r\n", {{"isMusicContinued", 1}}},
        {"[Vars]\nKrakenHP = 9\nkrakenhp = 11\n", {{"KrakenHP", 11}}},
        {"KrakenHP = 9\n[Vars]\n", {}},
        {"[A]\nKrakenHP = 9\n[B]\nKronosHP = 8\n", {{"KrakenHP", 9}, {"KronosHP", 8}}},
        {"[Vars]\nFightChipId = $10\nGriffinHP = %101\n", {{"FightChipId", 16}, {"GriffinHP", 5}}},
        {"[Vars]\nFightChipId=3\nGlobalWarUnitMoveSpeed=2.5e0\n",
         {{"FightChipId", 3}, {"GlobalWarUnitMoveSpeed", 2.5f}}},
        // A two-word value shifts the pairs after it.
        {"[Vars]\nFightChipId = 3 4\nCollosusHP = 9\n", {{"FightChipId", 3}}},
        {"[Vars]\nCollosusHP = lots\nPlayerHitPointsSpeed = ,5\n",
         {{"CollosusHP", 0}, {"PlayerHitPointsSpeed", 0.0f}}},
    };
    for (const auto& c : cases)
        ExpectAfterLoading(c.text, c.changed);
}

TEST_F(TunablesTest, EveryNameReachesItsGlobal) {
    std::string text = "[Vars]\n";
    std::map<std::string, Value> changed;
    int n = 0;
    for (const Tunable& t : AllTunables) {
        ++n;
        if (t.flag) {
            // The opposite of the default, so a flag that was not loaded cannot pass.
            const int value = std::get<int>(t.defaultValue) ? 0 : 1;
            text += std::string(t.name) + " = " + (value ? "TRUE" : "FALSE") + "\n";
            changed[t.name] = value;
        } else if (std::holds_alternative<int*>(t.ref)) {
            // A different number for each name shows up two names wired to each other's global:
            // FightChipId is 11th and gets 111.
            text += std::string(t.name) + " = " + std::to_string(100 + n) + "\n";
            changed[t.name] = 100 + n;
        } else {
            // Halves are exact in binary, so the float read from the text can be compared without
            // a tolerance: the second entry gets 2.5.
            text += std::string(t.name) + " = " + std::to_string(n) + ".5\n";
            changed[t.name] = n + 0.5f;
        }
    }
    ExpectAfterLoading(text, changed);
}

TEST_F(TunablesTest, LookupIgnoresCaseAndSurroundingSpace) {
    EXPECT_EQ(FindRegVar(" fightchipid "), RegisteredVars[10].get());
    // A mere prefix of a registered name does not match.
    EXPECT_EQ(FindRegVar("FightChip"), nullptr);
}

// The folder is empty, so there is no file to open. EXPECT_EXIT runs the call in a child process,
// which lets the test runner outlive the exit, and matches the pattern against what the child
// wrote to stderr.
TEST(TunablesFile, AnUnreadableFileEndsTheProgram) {
    const qvtest::TempDir dir;
    std::filesystem::current_path(dir.path());
    EXPECT_EXIT(LoadGlobalVars(), ::testing::ExitedWithCode(255), "^Error reading from stream\n$");
}

} // namespace
