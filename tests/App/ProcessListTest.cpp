/*
 * Checks the limit on copies of the program running at once. Each test supplies the list of
 * running programs, and Game/Instances.txt in a temporary working directory supplies the limit.
 * CheckInstances returns when the start is allowed; otherwise it shows a message box and exits
 * with 0.
 */
#include "App/shell/ProcessList.h"

#include "platform/System.h"
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The working directory holds Game/; the running programs are made up by the test.
class ProcessListTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::create_directories(dir / "Game");
        fs::current_path(dir.path());
    }
    void TearDown() override {
        plat::SetProcessNamesForTests({});
        plat::SetMessageBoxSinkForTests({});
        fs::current_path(saved);
    }
    void Running(int copies, std::vector<std::string> others = {}) {
        std::vector<std::string> names(static_cast<std::size_t>(copies), ProgramFileName());
        names.insert(names.end(), others.begin(), others.end());
        // The list is captured by value because the hook is called after this function has
        // returned.
        plat::SetProcessNamesForTests([names] { return names; });
    }
    qvtest::TempDir dir;
    fs::path saved;
};

TEST_F(ProcessListTest, CopiesBeyondTheLimitAreRefused) {
    // A number N allows N copies besides this one: 1 accepts two and refuses three. Text that is
    // no number counts as 0, and -1 refuses even the first.
    const struct {
        std::optional<std::string> file; // Instances.txt; none: no limit
        int copies;                      // this one included
        bool refused;
    } cases[] = {
        {std::nullopt, 1, false}, {std::nullopt, 9, false}, {"0", 1, false},   {"0", 2, true},
        {"1", 2, false},          {"1", 3, true},           {"abc", 1, false}, {"abc", 2, true},
        {" 2 \n", 3, false},      {" 2 \n", 4, true},       {"-1", 1, true},   {"$1", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.file ? *c.file : "no file") << ", " << c.copies << " copies");
        // A case without a file must not find the one from an earlier case.
        fs::remove(dir / "Game/Instances.txt");
        if (c.file) dir.write("Game/Instances.txt", *c.file);
        // Neither extra name may count, though one begins with the program's name.
        Running(c.copies, {"other", ProgramFileName() + "2"});
        if (c.refused) {
            EXPECT_EXIT(
                {
                    plat::SetMessageBoxSinkForTests([](std::string_view text) {
                        std::fprintf(stderr, "box: %.*s\n", int(text.size()), text.data());
                    });
                    CheckInstances();
                },
                ::testing::ExitedWithCode(0), "^box: One instance of program is allready running!\n$");
        } else {
            // A refusal here would end the whole test program.
            CheckInstances(); // returns
        }
    }
}

TEST_F(ProcessListTest, OnlyTheProgramsOwnNameCounts) {
    // At limit 0, a single wrong match would be refused.
    dir.write("Game/Instances.txt", "0");
    Running(1, {"quorvane", "Quorvane", ProgramFileName() + ".exe", "other", "other"});
    CheckInstances();
    SUCCEED();
}

TEST_F(ProcessListTest, TheProgramIsNamedByItsFileAlone) {
    // The directory is left out; renaming the test executable changes this value.
    EXPECT_EQ(ProgramFileName(), "App_ProcessListTest");
}

} // namespace
