/*
 * Checks the reader and writer for text made of named groups in braces, with entries of one or
 * more values. LoadText checks the brace counts first and then builds a tree of groups and entries
 * under _grupa; a failed check leaves the tree empty. Lookups walk that tree by a path such as
 * a::b::x without regard to case, setters create the groups missing on the way, and save writes
 * the tree back as text. Problems are printed to standard output, so the tests capture it.
 */
#include "App/formats/RCMFile.h"
#include "App/base/Convert.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using qvtest::CaptureStdout;
using qvtest::TempDir;

// Loads group-file text through the same steps as a file, collecting what is printed.
struct Loaded {
    TRCMFile file;
    std::string printed;
    explicit Loaded(std::string_view text) {
        // Capturing covers just the load, so output from later lookups does not end up in printed.
        CaptureStdout out;
        file.LoadText(std::string(text));
        printed = out.finish();
    }
};

// text_value is what getString must give and number what getFloat must give for the same path and
// index.
struct LookupCase {
    const char* name;
    std::string text;
    const char* path;
    int index;
    std::string text_value;
    float number;
};

TEST(GroupFile, ReadsWhatTheFormatSays) {
    // A number keeps its text, leading space included. A string piece loses its first two
    // characters and its last: a space, a quote, a and a quote give a. Without the space the
    // letter itself is cut away, and two spaces before .55 leave .5. An entry is stored when its
    // line ends, so one cut off by a brace or by the end of the text is lost.
    const LookupCase cases[] = {
        {"number keeps its space", "level {\ntime = 120\n}\n", "LEVEL::Time", 0, " 120", 120},
        {"entry before the brace is lost", "level {\ntime = 120}\n", "level::time", 0, "", 0},
        {"last entry needs its newline", "time = 5", "time", 0, "", 0},
        {"root entry", "time = 5\n", "time", 0, " 5", 5},
        {"header above its brace", "level\n{\ntime = 7\n}\n", "level::time", 0, " 7", 7},
        {"CRLF file", "level {\r\n\ttime = 9\r\n}\r\n", "level::time", 0, " 9", 9},
        {"string values", "g {\ns = \"a\", \"b,c\"\n}\n", "g::s", 1, "b,c", 0},
        {"string first value", "g {\ns = \"a\", \"b,c\"\n}\n", "g::s", 0, "a", 0},
        {"no space after equals", "s=\"a\"\n", "s", 0, "", 0},
        {"piece too short to slice", "s=\"\n", "s", 0, "", 0},
        {"value starting with a point is a string", "v = .5\n", "v", 0, "", 0},
        {"point string keeps its middle", "v =  .55\n", "v", 0, ".5", 0.5f},
        {"negative number", "v = -2.5, 3\n", "v", 1, " 3", 3},
        {"index past the end", "v = 1, 2\n", "v", 2, "", 0},
        {"negative index", "v = 1, 2\n", "v", -1, "", 0},
        {"empty number piece", "v = 1,, 3\n", "v", 1, "", 0},
        {"nested path", "a {\nb {\nc = 4\n}\n}\n", "A::B::C", 0, " 4", 4},
        {"entry after a sub-group", "a {\nb {\nc = 4\n}\nd = 6\n}\n", "a::d", 0, " 6", 6},
        {"first match wins", "a {\nx = 1\n}\nA {\nx = 2\nx = 3\n}\n", "a::x", 0, " 1", 1},
        {"line without equals glued into the name", "a\nb = 1\n", "ab", 0, " 1", 1},
        {"comment glued into the header", "// tiles\ntiles {\nn = 2\n}\n", "// tilestiles::n", 0, " 2", 2},
        {"second equals cuts the value", "a = 1 = 2\n", "a", 0, " 1 ", 1},
        {"nothing after equals", "a =\n", "a", 0, "", 0},
        {"star is kept", "a = 1*\n", "a", 0, " 1*", 1},
        {"root closes at a stray brace", "} {\na = 1\n", "a", 0, "", 0},
        {"empty path piece", "a = 1\n", "", 0, "", 0},
        // Braces in a string are text, as the brace check counts them.
        {"brace in a string", "g {\ns = \"}\"\nt = 2\n}\n", "g::s", 0, "}", 0},
        {"brace in a string, later entry", "g {\ns = \"{\"\nt = 2\n}\n", "g::t", 0, " 2", 2},
    };
    for (const LookupCase& c : cases) {
        const Loaded loaded(c.text);
        EXPECT_EQ(loaded.file.getString(c.path, c.index), c.text_value) << c.name;
        // The last argument is 0, so the lookup does not print the tree.
        EXPECT_FLOAT_EQ(loaded.file.getFloat(c.path, c.index, 0), c.number) << c.name;
        // None of these texts fails the brace check. Even "} {" has equal counts, although the
        // root then closes before the entry is read.
        EXPECT_EQ(loaded.printed, "") << c.name;
    }
}

TEST(GroupFile, EntryKindsAndTree) {
    const Loaded loaded("m {\n n = 1, 2\n s = \"x\"\n e =\n sub {\n }\n}\n");
    // The root gets this name when the text is parsed.
    ASSERT_EQ(loaded.file._grupa._id, "MAINGROUP");
    const TRCMGroup* m = loaded.file._grupa.getGroup("M");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->_listaWpisow.size(), 3u);
    // Type 1 is a number and 0 a string; an entry with nothing after its equals sign stays 0 and
    // has no values.
    EXPECT_EQ(m->_listaWpisow[0]._type, 1);
    EXPECT_EQ(m->_listaWpisow[0]._value, (std::vector<std::string>{" 1", " 2"}));
    EXPECT_EQ(m->_listaWpisow[1]._type, 0);
    EXPECT_EQ(m->_listaWpisow[2]._type, 0);
    EXPECT_TRUE(m->_listaWpisow[2]._value.empty());
    ASSERT_EQ(m->_listaGrup.size(), 1u);
    EXPECT_EQ(m->_listaGrup[0]->_id, "sub");
    // Just past each closing brace, counted within the text handed to the group.
    EXPECT_EQ(m->_listaGrup[0]->_pos, 3);
}

TEST(GroupFile, UnbalancedBracesGiveAnEmptyTree) {
    struct Case {
        std::string text;
        const char* line;
    } const cases[] = {
        {"a {\n", "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 0\n"},
        {"a {\nb = 1\n}}\n", "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 2\n"},
        {"a {\ns = \"}\"\n", "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 0\n"},
    };
    for (const Case& c : cases) {
        const Loaded loaded(c.text);
        EXPECT_EQ(loaded.printed, c.line);
        EXPECT_TRUE(loaded.file._grupa._listaGrup.empty());
        // The root has not even its usual name, which shows that parsing never began.
        EXPECT_TRUE(loaded.file._grupa._id.empty());
        EXPECT_EQ(loaded.file.getString("a::b", 0), "");
    }
}

TEST(GroupFile, MissingFilePrintsAndGivesDefaults) {
    TempDir dir;
    const std::string path = dir / "none.txt";
    CaptureStdout out;
    // A missing file still gives an object, so callers can look up values without a null check and
    // get the defaults.
    const auto file = LoadRCMFile(path);
    EXPECT_EQ(out.finish(), "Napotkano problem : Nie znaleziono pliku : " + path + "\n");
    EXPECT_EQ(file->getString("settings::size", 0), "");
    EXPECT_FLOAT_EQ(file->getFloat("settings::size", 1, 0), 0);
    EXPECT_EQ(file->_path, path);
}

TEST(GroupFile, LoadsFromDiskWithoutRegardToCase) {
    TempDir dir;
    // The folder and file are written with capitals and opened in lower case.
    dir.write("data/Match3Engine/Settings.txt", "settings {\n\tsize = 9, 8\n}");
    const auto file = LoadRCMFile(dir / "data/match3engine/settings.txt");
    EXPECT_EQ(StrToInt(file->getString("settings::size", 1)), 8);
    // A closing brace at the very end gets its newline.
    EXPECT_EQ(file->_txt.back(), '\n');
    EXPECT_EQ(file->_realPath.front(), '/');
}

TEST(GroupFile, PrintsTheTreeOnRequest) {
    const Loaded loaded("g {\nn = 3\nh {\n}\n}\n");
    CaptureStdout out;
    // The last argument of 1 prints the group found, here g, with what it holds.
    loaded.file.getFloat("g::n", 0, 1);
    // Nothing is printed when the group does not exist.
    loaded.file.getFloat("none::n", 0, 1);
    EXPECT_EQ(out.finish(), "g{\n\tn = 3\n\th{\n\n\t}\n}\n");
    CaptureStdout all;
    loaded.file.printAll();
    // printAll starts at the root. A group without entries of its own prints an empty line, as
    // MAINGROUP and h do.
    EXPECT_EQ(all.finish(), "MAINGROUP{\n\n\tg{\n\t\tn = 3\n\t\th{\n\n\t\t}\n\t}\n}\n");
}

TEST(GroupFile, SettersBuildTheTree) {
    TRCMFile file;
    file.setFloat("a::b::x", 0.7f, 0);
    // Writing index 2 first grows the list to three values, with 0 and 1 empty; the next call
    // fills index 0 and leaves the other two.
    file.setString("a::b::s", "hi", 2);
    file.setString("a::b::s", "yo", 0);
    // The capital A finds the existing group, so the root still has one.
    file.setFloat("A::y", 2.0f, 0);
    // A negative index changes nothing: the list below has the same three values.
    file.setString("a::b::s", "neg", -1);
    // A value that was set has no leading space, unlike one read from text.
    EXPECT_EQ(file.getString("a::b::x", 0), "0.699999988");
    EXPECT_EQ(file.getString("a::b::s", 0), "yo");
    EXPECT_EQ(file.getString("a::b::s", 1), "");
    EXPECT_EQ(file.getString("a::b::s", 2), "hi");
    ASSERT_EQ(file._grupa._listaGrup.size(), 1u);
    const TRCMGroup& a = *file._grupa._listaGrup[0];
    EXPECT_EQ(a.getEntry("y")->_type, 1);
    EXPECT_EQ(a.getGroup("b")->getEntry("s")->_type, 0);
    EXPECT_EQ(a.getGroup("b")->getEntry("s")->_value.size(), 3u);
}

TEST(GroupFile, WriterBytes) {
    TRCMFile file;
    // An entry placed directly in the root is not written by save.
    file.setString("rootonly", "dropped", 0);
    file.setFloat("a::n", 2.0f, 0);
    file.setFloat("a::n", 0.7f, 1);
    file.setString("a::s", "x, y", 0);
    // Index 0 is never set, and an empty number is written as 0.
    file.setFloat("a::b::e", 1.0f, 1);
    // Creates a group with no entries, to show how an empty one is written.
    file.getGroupSet({"c"});
    TempDir dir;
    file.save(dir / "out.txt");
    // Entries come before sub-groups, whole numbers lose their decimals and strings get their
    // quotes back. A closing brace is followed by an empty line.
    EXPECT_EQ(qvtest::ReadAll(dir / "out.txt"), "a {\n"
                                                "\tn = 2, 0.699999988\n"
                                                "\ts = \"x, y\"\n"
                                                "\tb {\n"
                                                "\t\te = 0, 1\n"
                                                "\t}\n\n"
                                                "}\n\n"
                                                "c {\n"
                                                "\n"
                                                "}\n\n");
}

TEST(GroupFile, RoundTripKeepsTheTree) {
    const std::string text = "level {\n\tdata {\n\t\tavailableChips = \"1 2 3\", \"caf\u00e9\"\n"
                             "\t\tsize = 9, 9\n\t\ttime = 120.5\n\t}\n}\n";
    const Loaded first(text);
    TempDir dir;
    first.file.save(dir / "g.txt");
    const auto second = LoadRCMFile(dir / "g.txt");
    for (const char* path : {"level::data::availableChips", "level::data::size"})
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(second->getString(path, i), first.file.getString(path, i)) << path;
    // A number that is not whole is written as it stands, its leading space included.
    EXPECT_EQ(second->getString("level::data::time", 0), "  120.5");
    EXPECT_EQ(second->getString("level::data::availableChips", 1), "caf\u00e9");
    // The extra space does not affect the number.
    EXPECT_FLOAT_EQ(second->getFloat("level::data::time", 0, 0), 120.5f);
}

TEST(GroupFile, EntryText) {
    TRCMEntry number;
    number._id = "n";
    number._type = 1;
    number._value = {" 3", " 1.5", "", " 2.0", "x"};
    // Whole values are shortened, so 2.0 becomes 2; 1.5 keeps its own space after the separator,
    // and empty or unreadable values become 0.
    EXPECT_EQ(number.toTxt(), "n = 3,  1.5, 0, 2, 0");
    TRCMEntry none;
    none._id = "e";
    EXPECT_EQ(none.toTxt(), "e = ");
    // A negative size gives an empty list.
    EXPECT_TRUE(none.createArray(-3).empty());
}

TEST(GroupFile, MyTrim) {
    const TRCMFile file;
    // The ends are stripped, the carriage return included, and stars become zeros. Loading does
    // not do this to values, where 1* keeps its star.
    EXPECT_EQ(file.myTrim("  a*b* \r"), "a0b0");
}

} // namespace
