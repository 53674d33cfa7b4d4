#pragma once
// Block files: named blocks in braces, nested to any depth, and entries "name = v0, v1, ...".
// Read into a tree of TBlockFile nodes, queried by paths such as "GFX::img" without regard to
// letter case, built in code and written back.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TBlockFile;
using BlockPtr = std::shared_ptr<TBlockFile>;
using BlockList = std::vector<BlockPtr>;

enum : int { BlockNode = 0, EntryNode = 1 };
enum : int { ValueString = 0, ValueInt = 1, ValueFloat = 2, ValueFlag = 3 };

// One node; blocks and entries are the same type.
class TBlockFile {
public:
    TBlockFile() = default;
    // Children are released without recursion, so a deeply nested tree cannot exhaust the stack.
    ~TBlockFile();
    TBlockFile(const TBlockFile&) = delete;
    TBlockFile& operator=(const TBlockFile&) = delete;

    BlockList SubFiles;
    int MyType = BlockNode;
    std::string name;
    std::vector<std::string> Value;
    std::vector<int> typ;

    bool isIndex(int i) const;
    // The first child of that name, blocks and entries alike, or none.
    BlockPtr isBlock(std::string_view childName) const;
    // As isBlock, but a new detached empty node instead of none.
    BlockPtr GetBlock(std::string_view childName) const;
    BlockPtr GetBlockNO_NEW(std::string_view childName) const;

    std::string GetString(int i) const;
    float GetFloat(int i) const;
    int GetInt(int i) const;
    int GetBool(int i) const;

    void AddBlock(const BlockPtr& child);
    void AddEntry(std::string_view value, int index, int kind);
    void Resize(int length);
    int GetSize() const;

    std::string ToString2(const std::string& prefix) const;
};

// Token kinds.
enum : int {
    TokWord = 0,
    TokEntryName = 1,
    TokBlockName = 2,
    TokOpen = 3,
    TokClose = 4,
    TokEnd = 5,
    TokEquals = 6,
    TokQuote = 7,
    TokComma = 8,
};

struct TToken {
    int Char = 0; // 1-based column of the first character
    int Line = 0; // 1-based
    std::string T;
    int MyType = TokWord;

    std::string ToString() const;
    // The value kind the text stands for.
    int GetEntryType() const;
};

// The value kind of a value's text: 0 string, 1 integer, 2 float, 3 flag.
int EntryTypeOfText(std::string_view text);

// A token whose text is a slice of the text being read.
struct TTokenView {
    int Char = 0;
    int Line = 0;
    std::string_view T;
    int MyType = TokWord;
};

// Tokens are made as the parser takes them: a token's kind is final once the token after it
// exists (a "{" or "=" marks the one before), so one token of look-ahead is enough and a large
// file never holds its whole token list. The text must outlive the list.
class TTokenList {
public:
    explicit TTokenList(std::string_view text) : text_(text) {}

    bool Empty() {
        Fill();
        return count_ == 0;
    }
    const TTokenView& Front() {
        Fill();
        return ring_[head_];
    }
    TTokenView Take() {
        Fill();
        const TTokenView token = ring_[head_];
        head_ = (head_ + 1) % kRing;
        --count_;
        return token;
    }

private:
    static constexpr std::size_t kRing = 4;
    static constexpr std::size_t kNoWord = static_cast<std::size_t>(-1);

    void Fill();
    bool IsSpecial(char c) const;
    void EndWord();
    void Add(std::string_view text, int column);

    std::string_view text_;
    std::size_t pos_ = 0;
    TTokenView ring_[kRing];
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    // Tokenizer state, fresh for every text.
    int line_ = 1;
    int column_ = 0;
    bool inQuote_ = false;
    std::size_t wordBegin_ = kNoWord;
    std::size_t wordEnd_ = 0;
    int wordChar_ = 0;
};

class TokenCreator {
public:
    // The whole token list of a text; every call starts from line 1, column 1, outside quotes.
    std::vector<TToken> CreateTokens(std::string_view text) const;
};

class TBlockParser {
public:
    TBlockParser();

    BlockPtr BlockFile;

    void Parse(std::string_view blockName, TTokenList& tokens);

private:
    void AddEntry(TBlockFile& block, std::string_view entryName, TTokenList& tokens);
    void ReadValues(TTokenList& tokens);
    void StoreValue(std::string_view value, int index);

    // Values of the entry being read, slices of the text.
    std::vector<std::string_view> values_;
    std::vector<int> kinds_;
};

// The tree of a text already decoded; the root is a block named by the upper-cased name.
BlockPtr ParseBlockText(std::string_view text, std::string_view rootName);
// Reads the whole file (byte-order mark honoured); an unreadable file ends the program.
BlockPtr LoadBlockFile(std::string_view path);
// Every child of the root, in order, to the file named by the root's name, replaced atomically.
// One byte per character; text with a character above 255 goes out as FF FE + UTF-16LE.
void SaveBlockFile(const BlockPtr& root);

BlockPtr NewBlock(std::string_view blockName, const BlockPtr& parent);
BlockPtr NewBlockEntry(const BlockPtr& parent, std::string_view entryName);

BlockPtr SetBlockString(const BlockPtr& parent, std::string_view entryName, std::string_view value, int index,
                        bool forceNew);
BlockPtr SetBlockFloat(const BlockPtr& parent, std::string_view entryName, float value, int index,
                       bool forceNew);
BlockPtr SetBlockInt(const BlockPtr& parent, std::string_view entryName, int value, int index, bool forceNew);
BlockPtr SetBlockBool(const BlockPtr& parent, std::string_view entryName, bool value, int index,
                      bool forceNew);

// Never none: a missing component yields a detached empty node.
BlockPtr GetBlockPath(const BlockPtr& node, std::string_view path);
// None as soon as a component is missing.
BlockPtr FindBlockPath(const BlockPtr& node, std::string_view path);

std::string GetPathString(const BlockPtr& node, std::string_view path, int index);
float GetPathFloat(const BlockPtr& node, std::string_view path, int index);
int GetPathInt(const BlockPtr& node, std::string_view path, int index);
int GetPathBool(const BlockPtr& node, std::string_view path, int index);

int HasBlockPath(const BlockPtr& node, std::string_view path);
int HasBlock(const BlockPtr& node, std::string_view childName);

BlockList GetSubBlocks(const BlockPtr& node, std::string_view blockName);
BlockList GetAllSubBlocks(const BlockPtr& node);
// Every entry when the name is "".
BlockList GetEntries(const BlockPtr& node, std::string_view entryName);

void AttachBlock(const BlockPtr& parent, const BlockPtr& child);

// False for a string value the writer cannot give back as it is: one holding a double quote or
// a newline, one that is exactly "{", "}", "=", ";" or ",", or one made only of blanks.
bool IsStorableBlockValue(std::string_view value);

// Names compared the way every block lookup does: both sides upper-cased.
bool SameBlockName(std::string_view a, std::string_view b);
