/*
 * Checks how ini text is read, changed and written back. Reading splits the text into words
 * without regard to lines, then takes them in threes as key, skipped word and value; a word
 * beginning with a bracket opens a section and drops an unfinished three. Reading upper-cases keys
 * and values, while the setters store what they are given, so text changes case only on its way
 * through a file.
 */
#include "App/formats/IniFile.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Sections as Name[KEY=VALUE KEY=VALUE].
std::string Dump(const TIniFile& blocks) {
    std::string out;
    for (const TIniBlock& block : blocks) {
        if (!out.empty()) out += " ";
        out += block.name + "[";
        for (std::size_t i = 0; i < block.params.size(); ++i) {
            if (i > 0) out += " ";
            out += block.params[i].id + "=" + block.params[i].data;
        }
        out += "]";
    }
    return out;
}

// In the shifted case the words are a = b, c d = and e: the second three makes C with the value
// "=", and the lone e is dropped. A header loses its first and last character unseen, so "[My"
// gives M and "[x" gives an empty name.
TEST(IniRead, Table) {
    const struct {
        const char* what;
        const char* text;
        const char* sections;
    } cases[] = {
        {"keys and values upper-cased", "[Pop]\npopupshowspeed = 0.05\nAutoProfileCreate = true\n",
         "Pop[POPUPSHOWSPEED=0.05 AUTOPROFILECREATE=TRUE]"},
        {"no spaces around the equals", "[S]\nkey=value", "S[KEY=VALUE]"},
        {"a two-word value shifts the pairs", "[S]\na = b c\nd = e\n", "S[A=B C==]"},
        {"words before the first header", "stray words = 1\n[S]\nk = v", "S[K=V]"},
        {"CR LF line ends", "[S]\r\nk = v\r\nm = w\r\n", "S[K=V M=W]"},
        {"a tab stays inside a word", "[S]\na\tb = 1\nc\t= 2", "S[A\tB=1 C=2]"},
        {"a section name with a space is cut", "[My Section]\nk = v", "M[SECTION]==]"},
        {"sections without pairs are kept", "[A]\n[B]\nk = v", "A[] B[K=V]"},
        {"a header ends an incomplete three", "[A]\nk =\n[B]\nx = 1", "A[] B[X=1]"},
        {"a value beginning with a bracket opens a section", "[A]\nk = [v]", "A[] v[]"},
        {"the second word is skipped whatever it is", "[A]\nk : v", "A[K=V]"},
        {"short headers", "[\n[]\n[x", "[] [] []"},
        {"header characters, not bytes", "[\xC3\xA9]\n[X\xC3\xA9\n", "\xC3\xA9[] X[]"},
        {"Latin-1 letters upper-cased", "[S]\n\xC3\xA9t\xC3\xA9 = \xC3\xA0", "S[\xC3\x89T\xC3\x89=\xC3\x80]"},
        {"empty text", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dump(ParseIniText(c.text)), c.sections) << c.what;
}

// The equals sign is a word of its own even without spaces around it. Tabs do not separate words,
// but are trimmed from their ends.
TEST(IniRead, Words) {
    EXPECT_EQ(SplitIniWords(" a=b \n\tc  = d\r\n="),
              (std::vector<std::string>{"a", "=", "b", "c", "=", "d", "="}));
    EXPECT_TRUE(SplitIniWords(" \n \r\n").empty());
}

TEST(IniRead, ParamsAndConversions) {
    const TIniFile ini = ParseIniText("[Pop]\npopupshowspeed = 0.05\nAutoProfileCreate = true\nflag = 1\n"
                                      "count = $1F\ncount = 9\n");
    ASSERT_EQ(ini.size(), 1u);
    const TIniBlock& pop = ini[0];
    EXPECT_EQ(pop.GetParam("popupShowSpeed"), "0.05");
    // Keys are looked up without regard to case.
    EXPECT_FLOAT_EQ(pop.GetParamFloat("POPUPSHOWSPEED"), 0.05f);
    EXPECT_EQ(pop.params[1].GetBool(), 1);
    // Only TRUE sets a flag.
    EXPECT_EQ(pop.params[2].GetBool(), 0);
    EXPECT_EQ(pop.params[2].GetInt(), 1);
    // The first pair of a key wins.
    EXPECT_EQ(pop.GetParamInt("count"), 31);
    // A missing key reads as an empty string or as 0, not as an error.
    EXPECT_EQ(pop.GetParam("missing"), "");
    EXPECT_EQ(pop.GetParamInt("missing"), 0);
    EXPECT_EQ(pop.params[0].ToString(), "POPUPSHOWSPEED = 0.05");
}

TEST(IniWrite, SettersStoreAsGiven) {
    TIniBlock block = NewIniBlock("Sec");
    block.SetParam("Speed", "fast");
    // The key matches in any case, so the value is replaced while the first spelling, Speed,
    // stays.
    block.SetParam("SPEED", "Slow");
    block.SetParamInt("count", 7);
    block.SetParamFloat("Volume", 0.7f);
    // Pushing directly bypasses the search for an existing key and makes a duplicate. NewIniParam
    // upper-cases both texts, and the next setter changes only the first count.
    block.params.push_back(NewIniParam("count", "x"));
    block.SetParamInt("COUNT", 8);
    // Floats are written with nine significant digits, enough to read the same float back.
    EXPECT_EQ(block.ToString(), "[Sec]\nSpeed = Slow\ncount = 8\nVolume = 0.699999988\nCOUNT = X\n");
}

TEST(IniWrite, SaveAndLoad) {
    qvtest::TempDir dir;
    TIniFile ini{NewIniBlock("A"), NewIniBlock("Empty")};
    ini[0].SetParam("k", "v");
    ini[0].SetParamFloat("f", 1.0f);
    const std::string path = dir / "Vars.txt";
    SaveIni(ini, path);
    // Each section ends with a blank line, even an empty one.
    EXPECT_EQ(qvtest::ReadAll(path), "[A]\nk = v\nf = 1.00000000\n\n[Empty]\n\n");
    // The file is found under another case, and its keys and values come back upper-cased.
    EXPECT_EQ(Dump(LoadIni(dir / "VARS.TXT")), "A[K=V F=1.00000000] Empty[]");
}

TEST(IniRead, ByteOrderMarks) {
    qvtest::TempDir dir;
    dir.write("utf8.txt", "\xEF\xBB\xBF[A]\nk = v\n");
    static const char utf16[] = "\xFF\xFE[\0A\0]\0\n\0k\0=\0v\0";
    // The text holds zero bytes, so its length is given explicitly; the minus one leaves out the
    // literal's terminator, which would make the byte count odd.
    dir.write("utf16.txt", std::string(utf16, sizeof utf16 - 1));
    EXPECT_EQ(Dump(LoadIni(dir / "utf8.txt")), "A[K=V]");
    EXPECT_EQ(Dump(LoadIni(dir / "utf16.txt")), "A[K=V]");
}

TEST(IniFileDeathTest, FatalEnds) {
    qvtest::TempDir dir;
    EXPECT_EXIT(LoadIni(dir / "missing.txt"), testing::ExitedWithCode(255), "^Error reading from stream\n$");
    // Saving does not create missing folders; it ends the program.
    EXPECT_EXIT(SaveIni({NewIniBlock("A")}, dir / "no/folder/x.txt"), testing::ExitedWithCode(255),
                "^Error writing to stream\n$");
}

} // namespace
