/*
 * Exercises the block text format from raw text to tree and back to bytes on disk. Parsing cases
 * turn text into a tree and compare a one-line picture of it, together with what the parser
 * printed; lookup cases then read one fixed tree by path, index, kind and name. The building and
 * writing cases make trees through the setters, save them under the name held in the root and read
 * the file again. The last cases cover the failures that end the process.
 */
#include "App/formats/BlockFile.h"

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <dirent.h>
#include <gtest/gtest.h>

namespace {

// Spells out line breaks so that every tree and token fits on one line of a table and a stray \r
// shows up in a failed comparison.
std::string Visible(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// A compact picture of a tree: Block{child child} and entry=kind:value|kind:value.
std::string Dump(const TBlockFile& node) {
    // Recurses once per level of blocks, so it suits the small trees of the tables only. The
    // number before each value is its stored kind: in the tables 0 marks text, 1 an integer, 2 a
    // decimal number and 3 a flag.
    std::string out = Visible(node.name);
    if (node.MyType == BlockNode) {
        out += "{";
        for (std::size_t i = 0; i < node.SubFiles.size(); ++i) {
            if (i > 0) out += " ";
            out += Dump(*node.SubFiles[i]);
        }
        return out + "}";
    }
    out += "=";
    for (std::size_t i = 0; i < node.Value.size(); ++i) {
        if (i > 0) out += "|";
        out += std::to_string(node.typ[i]) + ":" + Visible(node.Value[i]);
    }
    return out;
}

// Leaves out the root's own name, which for a loaded tree is the file path. The root must not be
// null.
std::string DumpChildren(const BlockPtr& root) {
    std::string out;
    for (const BlockPtr& child : root->SubFiles) {
        if (!out.empty()) out += " ";
        out += Dump(*child);
    }
    return out;
}

struct Parsed {
    BlockPtr root;
    std::string printed;
};

// The capture has to start before the parse and finish before the result is returned, because the
// parser reports errors on stdout instead of handing them back.
Parsed ParseCapturing(std::string_view text) {
    qvtest::CaptureStdout capture;
    Parsed parsed;
    parsed.root = ParseBlockText(text, "root.txt");
    parsed.printed = capture.finish();
    return parsed;
}

TEST(BlockParse, Table) {
    // The tree column shows what survives, the printed column the error text. An error does not
    // stop the parse: in "a = 1, 2 = 3" the second '=' at character 10 ends that entry, which
    // keeps 1 and 2, and b on the next line is still read.
    const struct {
        const char* what;
        const char* text;
        const char* tree;
        const char* printed;
    } cases[] = {
        {"empty text", "", "", ""},
        {"kinds on one line", "A { b = 1, 2.5, \"x y\", true }", "A{b=1:1|2:2.5|0:x y|3:true}", ""},
        {"semicolon ends an entry", "a = 1; b = 2", "a=1:1 b=1:2", ""},
        {"backslash is a token", "path = a\\b", "path=0:a", ""},
        {"quoted backslash kept", "path = \"a\\b\"", "path=0:a\\b", ""},
        {"empty quotes store nothing", "a = \"\"", "a=", ""},
        {"empty quotes then a value", "a = \"\", 5", "a=0:|1:5", ""},
        {"blank quotes store nothing", "a = \"  \", 5", "a=0:|1:5", ""},
        {"CR kept unquoted, dropped after a quote", "a = 1\r\nb = \"x\"\r\n", "a=1:1\\r b=0:x", ""},
        {"name above its brace", "Blk\n{\nx = 1\n}\n", "\\n{x=1:1}", ""},
        {"unclosed quote swallows lines", "a = \"x\nb = 1\n\"\nc = 2", "a=0:x c=1:2", ""},
        {"top-level brace ends the text", "a = 1\n}\nb = 2", "a=1:1", ""},
        {"missing brace closes at the end", "A {\nb = 1", "A{b=1:1}", ""},
        {"nesting", "A {\n\tB {\n\t\tc = 1\n\t}\n\td = 2\n}\n", "A{B{c=1:1} d=1:2}", ""},
        {"case of names", "Gfx {\n\tImg = \"P\"\n}", "GFX{img=0:P}", ""},
        {"second word ends the entry", "a = 1 2\nb = x y", "a=1:1 b=0:x", ""},
        {"tabs separate", "a\t=\t1", "a=1:1", ""},
        {"free text is skipped", "hello there\na = 1", "a=1:1", ""},
        {"quoted brace is structure", "a = \"}\"\nb = 1", "a=", ""},
        {"value kinds from text", "k = 12, -3, -, 0.5, .5, 1.2.3, 1e5, +5, 5-, \"42\", TRUE, False",
         "k=1:12|1:-3|1:-|2:0.5|2:.5|2:1.2.3|0:1e5|0:+5|0:5-|1:42|3:TRUE|3:False", ""},
        {"doubled equals", "a = = 5", "a=", "ERROR (Line 1 Char 3): No '=' character!\n"},
        {"repeated equals", "a = 5 = 6", "a=1:5",
         "ERROR (Line 1 Char 7): Character '=' found again in the same entry!\n"},
        {"leading comma", "a = , 5", "a=", "ERROR (Line 1 Char 5): Coma (',') before data entry!!\n"},
        {"error position on a later line", "x = 1\n  b = 2, , 3", "x=1:1 b=1:2",
         "ERROR (Line 2 Char 10): Coma (',') before data entry!!\n"},
        {"columns count characters", "\xC3\xA9 = = 1",
         "\xC3\xA9=", "ERROR (Line 1 Char 3): No '=' character!\n"},
        {"entry keeps values before an error", "a = 1, 2 = 3\nb = 4", "a=1:1|1:2 b=1:4",
         "ERROR (Line 1 Char 10): Character '=' found again in the same entry!\n"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = ParseCapturing(c.text);
        EXPECT_EQ(parsed.root->name, "ROOT.TXT") << c.what;
        // Block names come out in upper case and entry names in lower case, so "Gfx" and "Img" are
        // expected as GFX and img. In the row on columns, the first letter takes two bytes, yet
        // the '=' after it is reported as character 3 and not 4.
        EXPECT_EQ(DumpChildren(parsed.root), c.tree) << c.what;
        EXPECT_EQ(parsed.printed, c.printed) << c.what;
    }
}

TEST(BlockParse, DeepNestingNeedsNoStack) {
    std::string text;
    // No brace is closed, so this relies on the rule that the end of the text closes the blocks
    // still open.
    for (int i = 0; i < 200000; ++i)
        text += "a{";
    text += "x = 1";
    const BlockPtr root = ParseBlockText(text, "deep");
    const TBlockFile* node = root.get();
    int depth = 0;
    // Walks down with a loop because Dump would itself use a stack frame per level. The walk stops
    // at the innermost block, whose single child is the entry x.
    while (!node->SubFiles.empty() && node->SubFiles[0]->MyType == BlockNode) {
        node = node->SubFiles[0].get();
        ++depth;
    }
    EXPECT_EQ(depth, 200000);
    EXPECT_EQ(node->SubFiles.size(), 1u);
}

TEST(BlockTokens, KindsPositionsAndText) {
    // A name is typed by what follows it: 2 before a brace, 1 before '='. Quote marks are tokens
    // of their own and the text between them is a single token. The unquoted 2 has the same type 0
    // as the quoted text, so numbers are told apart only later, when the tree is built.
    const std::vector<TToken> tokens = TokenCreator().CreateTokens("Gfx {\n  img = \"a b\", 2\n}");
    std::vector<std::string> seen;
    for (const TToken& token : tokens)
        seen.push_back(Visible(token.ToString()));
    const std::vector<std::string> expected = {
        "<LINE 1 CHAR 1 TYPE = 2 > Gfx",  "<LINE 1 CHAR 5 TYPE = 3 > {",    "<LINE 1 CHAR 6 TYPE = 5 > \\n",
        "<LINE 2 CHAR 3 TYPE = 1 > img",  "<LINE 2 CHAR 7 TYPE = 6 > =",    "<LINE 2 CHAR 9 TYPE = 7 > \"",
        "<LINE 2 CHAR 10 TYPE = 0 > a b", "<LINE 2 CHAR 13 TYPE = 7 > \"",  "<LINE 2 CHAR 14 TYPE = 8 > ,",
        "<LINE 2 CHAR 16 TYPE = 0 > 2",   "<LINE 2 CHAR 17 TYPE = 5 > \\n", "<LINE 3 CHAR 1 TYPE = 4 > }",
    };
    EXPECT_EQ(seen, expected);
}

TEST(BlockTokens, StateStartsAfreshForEveryText) {
    // An unclosed quote and three lines in the first text must not reach the second.
    ParseBlockText("a = \"open\n\n\n", "first");
    const Parsed parsed = ParseCapturing("b = , 1");
    EXPECT_EQ(DumpChildren(parsed.root), "b=");
    EXPECT_EQ(parsed.printed, "ERROR (Line 1 Char 5): Coma (',') before data entry!!\n");
}

// Each test gets its own freshly parsed tree, so one that changes values, as the index test does,
// cannot disturb the others.
class BlockLookup : public testing::Test {
protected:
    // The order of the text matters to the tests: A comes first, and the item entries alternate
    // with the ITEM blocks, starting with an entry.
    BlockPtr root = ParseBlockText("A { b = 1, 2.5, \"x y\", true }\n"
                                   "AB {\n c = 7\n}\n"
                                   "SoundVolume = 0.7\n"
                                   "flags = \" True \", false, 2, x\n"
                                   "item = 1\nItem {\n}\nitem = 2\nITEM {\n}\n",
                                   "lookup.txt");
};

TEST_F(BlockLookup, Paths) {
    // Two colons separate the steps, letter case is ignored, and the last argument picks the value
    // inside the entry: index 2 of 1, 2.5, "x y", true is "x y".
    EXPECT_EQ(GetPathString(root, "a::B", 2), "x y");
    EXPECT_EQ(GetPathInt(root, "A::b", 1), 2);
    EXPECT_FLOAT_EQ(GetPathFloat(root, "A::b", 1), 2.5f);
    EXPECT_EQ(GetPathFloat(root, "A::b", 7), 0.0f);
    EXPECT_EQ(GetPathBool(root, "A::b", 3), 1);
    EXPECT_EQ(GetPathString(root, " a  ::  b ", 0), "1");
    // The head "A:B" loses its single colon and becomes AB, so the 7 comes from the block AB and
    // not from anything inside A.
    EXPECT_EQ(GetPathInt(root, "A:B::C", 0), 7);
    EXPECT_EQ(GetPathInt(root, " A:B :: C ", 0), 7);
    // Only the head loses its colons: the rest ":C" names nothing.
    EXPECT_EQ(GetPathInt(root, "A:B:::C", 0), 0);
    EXPECT_FLOAT_EQ(GetPathFloat(root, "soundvolume", 0), 0.7f);
    EXPECT_EQ(GetPathInt(root, "A::", 0), 0);
    // Compares pointers: the lookup must hand out the node of the tree itself, not a copy, or
    // changes made through it would be lost.
    EXPECT_EQ(FindBlockPath(root, "A::b"), root->SubFiles[0]->SubFiles[0]);
}

TEST_F(BlockLookup, MissingPathsGiveDefaultsAndLeaveTheTree) {
    const std::string before = DumpChildren(root);
    for (const char* path : {"nothing", "A::nothing", "nothing::b", "A::b::deeper", "", ":"}) {
        // GetBlockPath gives a usable node even when nothing matches, so readers can chain calls
        // without a null check. FindBlockPath and HasBlockPath are the ones that tell a missing
        // path from an empty value.
        const BlockPtr node = GetBlockPath(root, path);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_EQ(GetPathString(root, path, 0), "") << path;
        EXPECT_EQ(GetPathFloat(root, path, 0), 0.0f) << path;
        EXPECT_EQ(GetPathInt(root, path, 0), 0) << path;
        EXPECT_EQ(GetPathBool(root, path, 0), 0) << path;
        EXPECT_EQ(FindBlockPath(root, path), nullptr) << path;
        EXPECT_EQ(HasBlockPath(root, path), 0) << path;
        // Writing into the detached node reaches nothing.
        SetBlockInt(node, "z", 1, 0, false);
    }
    EXPECT_EQ(DumpChildren(root), before);
    EXPECT_EQ(HasBlockPath(root, "ab::C"), 1);
    EXPECT_EQ(HasBlock(root, "ab"), 1);
    // HasBlock looks at direct children only: c exists, but one level down inside AB, where the
    // path form finds it.
    EXPECT_EQ(HasBlock(root, "C"), 0);
    EXPECT_EQ(FindBlockPath(nullptr, "A"), nullptr);
    EXPECT_EQ(GetPathString(nullptr, "A", 0), "");
}

TEST_F(BlockLookup, IndexesOutOfRange) {
    const BlockPtr b = GetBlockPath(root, "A::b");
    // The entry holds four values, so 0 to 3 are valid and 4 is the first index past the end.
    for (const int i : {-1, -100, 4, 1000}) {
        EXPECT_FALSE(b->isIndex(i)) << i;
        EXPECT_EQ(b->GetString(i), "") << i;
        EXPECT_EQ(b->GetFloat(i), 0.0f) << i;
        EXPECT_EQ(b->GetInt(i), 0) << i;
        EXPECT_EQ(b->GetBool(i), 0) << i;
    }
    // A negative index adds nothing, and a negative size counts as zero, which drops the four
    // values.
    b->AddEntry("lost", -1, ValueString);
    b->Resize(-3);
    EXPECT_EQ(b->GetSize(), 0);
}

TEST_F(BlockLookup, FlagsReadOtherTextAsIntegers) {
    // The quoted " True " counts as set despite its blanks and capital. The result is an int that
    // may be other than 0 or 1: the text 2 comes back as 2, so callers should test for non-zero
    // instead of comparing with 1.
    const BlockPtr flags = GetBlockPath(root, "flags");
    EXPECT_EQ(flags->GetBool(0), 1);
    EXPECT_EQ(flags->GetBool(1), 0);
    EXPECT_EQ(flags->GetBool(2), 2);
    EXPECT_EQ(flags->GetBool(3), 0);
}

TEST_F(BlockLookup, ListsByKindAndName) {
    const auto names = [](const BlockList& list) {
        std::string out;
        for (const BlockPtr& node : list)
            out += node->name + (node->MyType == BlockNode ? "{} " : "= ");
        return out;
    };
    // Entries and blocks may share a name; each list keeps one kind, in the order of the text.
    EXPECT_EQ(names(GetSubBlocks(root, "item")), "ITEM{} ITEM{} ");
    EXPECT_EQ(names(GetEntries(root, "ITEM")), "item= item= ");
    EXPECT_EQ(names(GetEntries(root, "")), "soundvolume= flags= item= item= ");
    EXPECT_EQ(names(GetAllSubBlocks(root)), "A{} AB{} ITEM{} ITEM{} ");
    // The first child of a name wins, entry or block.
    EXPECT_EQ(root->isBlock("Item")->MyType, EntryNode);
    EXPECT_EQ(GetEntries(root, "item")[1]->GetInt(0), 2);
}

TEST(BlockBuild, SettersPadAndAppend) {
    const BlockPtr root = NewBlock("root", nullptr);
    // Index 2 of an entry that does not exist yet creates it and fills 0 and 1 with empty text
    // values, so that the 5 lands where it was asked for.
    SetBlockInt(root, "x", 5, 2, false);
    EXPECT_EQ(DumpChildren(root), "x=0:|0:|1:5");
    // With true as the last argument a second entry x is added even though one exists. With false,
    // as in the next call, the first entry of that name is used, whatever its case, and a padded
    // value takes the kind of what is written over it.
    SetBlockInt(root, "x", 6, 0, true);
    EXPECT_EQ(DumpChildren(root), "x=0:|0:|1:5 x=1:6");
    SetBlockInt(root, "X", 9, 1, false);
    EXPECT_EQ(DumpChildren(root), "x=0:|1:9|1:5 x=1:6");
    // 0.7f is stored as text with nine significant digits, 0.699999988, enough to read back the
    // same float. Names set from code keep their case, unlike names that come from parsed text.
    SetBlockFloat(root, "Volume", 0.7f, 0, false);
    SetBlockBool(root, "On", true, 0, false);
    SetBlockBool(root, "On", false, 1, false);
    SetBlockString(root, "Name", "Ann Lee", 0, false);
    EXPECT_EQ(DumpChildren(root), "x=0:|1:9|1:5 x=1:6 Volume=2:0.699999988 On=3:true|3:false Name=0:Ann Lee");

    const BlockPtr block = NewBlock("Sub", root);
    // NewBlockEntry adds a node on every call, so the same name twice gives two separate entries.
    const BlockPtr a = NewBlockEntry(block, "v");
    const BlockPtr b = NewBlockEntry(block, "v");
    EXPECT_NE(a, b);
    EXPECT_EQ(GetEntries(block, "V").size(), 2u);
    const BlockPtr loose = NewBlock("Loose", nullptr);
    // Attaching stores the node itself, so loose and the last child are one object afterwards.
    AttachBlock(block, loose);
    EXPECT_EQ(block->SubFiles.back(), loose);
    EXPECT_EQ(SetBlockInt(nullptr, "x", 1, 0, false), nullptr);
}

class BlockWrite : public testing::Test {
protected:
    qvtest::TempDir dir;

    // The path to write is the root's name; there is no separate argument for it. Reading through
    // ResolvePath finds the file even when loading has upper-cased that name.
    std::string Save(const BlockPtr& root) {
        SaveBlockFile(root);
        return qvtest::ReadAll(plat::ResolvePath(root->name));
    }
};

TEST_F(BlockWrite, SettingsText) {
    const BlockPtr root = NewBlock(dir / "Settings.txt", nullptr);
    SetBlockFloat(root, "SoundVolume", 0.7f, 0, false);
    SetBlockFloat(root, "MusicVolume", 0.7f, 0, false);
    SetBlockInt(root, "FullScreen", 1, 0, false);
    SetBlockInt(root, "MusicOn", 1, 0, false);
    SetBlockInt(root, "SoundOn", 1, 0, false);
    SetBlockInt(root, "TutorialOn", 1, 0, false);
    EXPECT_EQ(Save(root), "SoundVolume = 0.699999988\n"
                          "MusicVolume = 0.699999988\n"
                          "FullScreen = 1\n"
                          "MusicOn = 1\n"
                          "SoundOn = 1\n"
                          "TutorialOn = 1\n");
}

TEST_F(BlockWrite, PaddedAndRepeatedEntries) {
    const BlockPtr root = NewBlock(dir / "x.txt", nullptr);
    SetBlockInt(root, "x", 5, 2, false);
    SetBlockInt(root, "x", 6, 0, true);
    // Padding is written as empty quotes. Leaving it out would move the 5 from index 2 to index 0
    // on the next load.
    EXPECT_EQ(Save(root), "x = \"\", \"\", 5\nx = 6\n");
    const BlockPtr back = LoadBlockFile(root->name);
    ASSERT_EQ(GetEntries(back, "x").size(), 2u);
    EXPECT_EQ(GetEntries(back, "x")[0]->GetInt(2), 5);
    EXPECT_EQ(GetEntries(back, "x")[1]->GetInt(0), 6);
}

TEST_F(BlockWrite, NestingKindsAndOmittedEntries) {
    const BlockPtr root = NewBlock(dir / "n.txt", nullptr);
    const BlockPtr outer = NewBlock("Outer", root);
    const BlockPtr inner = NewBlock("Inner", outer);
    SetBlockString(inner, "v", "s t", 0, false);
    SetBlockFloat(inner, "v", 1.0f, 1, false);
    SetBlockBool(inner, "v", true, 2, false);
    // An entry without values is left out of the saved text, while the block Blank, which has no
    // children, is still written with its braces.
    NewBlockEntry(outer, "empty");
    SetBlockInt(outer, "n", -3, 0, false);
    SetBlockString(root, "e", "\xC3\xA9", 0, false);
    NewBlock("Blank", root);
    // With no character above one byte in the tree, the accented letter goes out as the single
    // byte E9. Decimal numbers keep nine significant digits, so 1.0f becomes 1.00000000.
    EXPECT_EQ(Save(root), "Outer{\n"
                          "\tInner{\n"
                          "\t\tv = \"s t\", 1.00000000, true\n"
                          "\t}\n"
                          "\tn = -3\n"
                          "}\n"
                          "e = \"\xE9\"\n"
                          "Blank{\n"
                          "}\n");
}

TEST_F(BlockWrite, RoundTripKeepsTreeAndBytes) {
    const std::string source = dir.write("Profile.txt", "Player {\n"
                                                        "  Name = \"Ann\"\n"
                                                        "  Level = 007\n"
                                                        "  Speed = 0.7, \"42\", True\n"
                                                        "  Nothing = \"\"\n"
                                                        "  Sub { deep = 1.5 }\n"
                                                        "}\n"
                                                        "Last = \"x\", \"\", 3\n");
    const BlockPtr first = LoadBlockFile(source);
    EXPECT_EQ(DumpChildren(first),
              "PLAYER{name=0:Ann level=1:007 speed=2:0.7|1:42|3:True nothing= SUB{deep=2:1.5}} "
              "last=0:x|0:|1:3");
    // The first save settles the text: 007 becomes 7, 0.7 becomes 0.699999988, the quoted 42 was
    // read as a number and loses its quotes, and the entry without values disappears. True keeps
    // its spelling.
    const std::string written = "PLAYER{\n"
                                "\tname = \"Ann\"\n"
                                "\tlevel = 7\n"
                                "\tspeed = 0.699999988, 42, True\n"
                                "\tSUB{\n"
                                "\t\tdeep = 1.50000000\n"
                                "\t}\n"
                                "}\n"
                                "last = \"x\", \"\", 3\n";
    // The loaded root is named by the upper-cased path, which still finds the same file.
    EXPECT_EQ(Save(first), written);
    // Reading by the original path shows that the save replaced that file and did not make a
    // second one with an upper-case name.
    EXPECT_EQ(qvtest::ReadAll(source), written);

    const BlockPtr second = LoadBlockFile(source);
    EXPECT_EQ(DumpChildren(second), "PLAYER{name=0:Ann level=1:7 speed=2:0.699999988|1:42|3:True "
                                    "SUB{deep=2:1.50000000}} last=0:x|0:|1:3");
    // From here on the format is stable: loading and saving again must give the same bytes.
    EXPECT_EQ(Save(second), written);
    EXPECT_EQ(DumpChildren(LoadBlockFile(source)), DumpChildren(second));
}

TEST_F(BlockWrite, ReplacesTheFileWholeAndLeavesNothingBeside) {
    // The old content is far longer than the new, so any part of it left behind would show after
    // "a = 1".
    const std::string path = dir.write("save.txt", std::string(4096, 'x'));
    const BlockPtr root = NewBlock(path, nullptr);
    SetBlockInt(root, "a", 1, 0, false);
    EXPECT_EQ(Save(root), "a = 1\n");
    std::vector<std::string> names;
    // Lists the folder to catch helper files left by the save. If it cannot be opened, names stays
    // empty and the comparison below fails.
    if (DIR* const d = ::opendir(dir.path().c_str())) {
        while (const dirent* const e = ::readdir(d)) {
            if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
                names.push_back(e->d_name);
        }
        ::closedir(d);
    }
    EXPECT_EQ(names, std::vector<std::string>{"save.txt"});
}

TEST_F(BlockWrite, WideCharactersGoOutAsUtf16) {
    const BlockPtr root = NewBlock(dir / "wide.txt", nullptr);
    // The literal is split because a hex escape takes in every hex digit after it, and the 'a' of
    // "ata" would count as one.
    const BlockPtr block = NewBlock("\xD0\x94"
                                    "ata",
                                    root);
    // One character beyond the single-byte range switches the whole file to UTF-16, the plain
    // letters included.
    SetBlockString(block, "name", "\xD0\xB4\xC3\xA9x", 0, false);
    const std::string bytes = Save(root);
    const std::string text = "\xD0\x94"
                             "ata{\n\tname = \"\xD0\xB4\xC3\xA9x\"\n}\n";
    EXPECT_EQ(bytes, plat::EncodeText(text));
    ASSERT_GE(bytes.size(), 4u);
    // FF FE is the byte order mark for little-endian, and 14 04 is the first letter, U+0414, with
    // its low byte first.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\x14\x04", 4));
    EXPECT_EQ(GetPathString(LoadBlockFile(root->name),
                            "\xD0\x94"
                            "ata::name",
                            0),
              "\xD0\xB4\xC3\xA9x");
}

TEST_F(BlockWrite, StorableValuesAreExactlyThoseThatReadBack) {
    // Structure characters are harmless inside a longer value, as in "{x}", but not as the whole
    // value. Values made only of blanks are lost on reading, and a quote or line break cannot be
    // stored at all.
    const struct {
        const char* value;
        bool storable;
    } cases[] = {
        {"plain", true},
        {"two words", true},
        {"", true},
        {"\xC3\xA9t\xC3\xA9", true},
        {"\xD0\xB4", true},
        {"a,b", true},
        {"{x}", true},
        {"a=b", true},
        {"x;y", true},
        {"C:\\dir\\", true},
        {"tab\there", true},
        {"42", true},
        {"true", true},
        {" padded ", true},
        {"cr\r", true},
        {"a\"b", false},
        {"\"", false},
        {"}", false},
        {"{", false},
        {"=", false},
        {";", false},
        {",", false},
        {"line\nbreak", false},
        {" ", false},
        {"\t\r", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsStorableBlockValue(c.value), c.storable) << Visible(c.value);
        const BlockPtr root = NewBlock(dir / "value.txt", nullptr);
        SetBlockString(root, "v", c.value, 0, false);
        // A second entry follows so that a value which reads back well but swallows or damages the
        // text after it still counts as not storable.
        SetBlockInt(root, "after", 1, 0, false);
        SaveBlockFile(root);
        // Some of these values may make the parser print errors, which are caught here and
        // dropped. The capture ends before the checks so that their own messages are not
        // swallowed.
        qvtest::CaptureStdout quiet;
        const BlockPtr back = LoadBlockFile(root->name);
        quiet.finish();
        const bool same = GetPathString(back, "v", 0) == c.value && GetPathInt(back, "after", 0) == 1;
        EXPECT_EQ(same, c.storable) << Visible(c.value);
    }
}

TEST(BlockFileDeathTest, FatalEnds) {
    qvtest::TempDir dir;
    // EXPECT_EXIT runs the call in a child process, so ending with 255 does not take the test run
    // down, and it matches the text against stderr.
    EXPECT_EXIT(LoadBlockFile(dir / "missing.txt"), testing::ExitedWithCode(255),
                "^Error reading from stream\n$");
    const BlockPtr nowhere = NewBlock(dir / "no/such/folder/x.txt", nullptr);
    SetBlockInt(nowhere, "a", 1, 0, false);
    EXPECT_EXIT(SaveBlockFile(nowhere), testing::ExitedWithCode(255), "^Error writing to stream\n$");
    // Here the root is named after an existing folder, so the path is there but cannot be written
    // as a file.
    const BlockPtr folder = NewBlock(dir.path(), nullptr);
    EXPECT_EXIT(SaveBlockFile(folder), testing::ExitedWithCode(255), "^Error writing to stream\n$");
}

} // namespace
