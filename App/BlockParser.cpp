/*
 * Turns block text into a tree of nodes in two passes. TokenState cuts the text into typed tokens
 * and retags the token before a "{" or "=", so a word becomes a block or entry name only once its
 * successor is seen. TBlockParser then consumes the list from the front: Parse tracks which block
 * is open, and AddEntry takes over after an entry name until that entry ends. ParseBlockText runs
 * both passes and hands back the root.
 */
#include "App/BlockFile.h"

#include "App/Convert.h"

#include <cstdio>

namespace {

int KindOfText(std::string_view text) {
    if (text.size() != 1) return TokWord;
    switch (text[0]) {
    case '{':
        return TokOpen;
    case '}':
        return TokClose;
    case ';':
    case '\n':
        return TokEnd;
    case '=':
        return TokEquals;
    case '"':
        return TokQuote;
    case ',':
        return TokComma;
    default:
        return TokWord;
    }
}

// UTF-8 continuation bytes have the form 10xxxxxx. "é" is 0xC3 0xA9: 0xC3 & 0xC0 is 0xC0 and
// counts, 0xA9 & 0xC0 is 0x80 and does not, so the character takes one column.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The tokenizer's running state; one per text.
class TokenState {
public:
    explicit TokenState(TTokenList& out) : out_(out) {}

    // Each separator first closes the pending word and is then added itself. Inside quotes only a
    // quote or a newline cuts, so x = "a, b" gives x, =, the quote, a, b as one word, and the
    // quote.
    void Run(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // Columns count characters, not bytes.
            if (!IsUtf8Continuation(c)) ++column_;
            if (c == '"') {
                EndWord(text);
                Add(std::string(1, c), column_);
                inQuote_ = !inQuote_;
            } else if (c == '\n') {
                // A newline also cuts a word inside quotes, and inQuote_ keeps its value on the
                // next line.
                EndWord(text);
                Add(std::string(1, c), column_);
                ++line_;
                column_ = 0;
            } else if (!inQuote_ && IsSeparator(c)) {
                EndWord(text);
                Add(std::string(1, c), column_);
            } else {
                if (wordBegin_ == kNoWord) {
                    wordBegin_ = i;
                    wordChar_ = column_;
                }
                // One past the word's last byte so far, so the slice length is wordEnd_ -
                // wordBegin_.
                wordEnd_ = i + 1;
            }
        }
        // The last word may have no separator after it.
        EndWord(text);
    }

private:
    static constexpr std::size_t kNoWord = static_cast<std::size_t>(-1);

    static bool IsSeparator(char c) {
        switch (c) {
        case ' ':
        case '\t':
        case ',':
        case '=':
        case '{':
        case '}':
        case ';':
        case '\\':
            return true;
        default:
            return false;
        }
    }

    // A word is one run of text between separators, so it is a slice of the text.
    void EndWord(std::string_view text) {
        if (wordBegin_ == kNoWord) return;
        Add(std::string(text.substr(wordBegin_, wordEnd_ - wordBegin_)), wordChar_);
        wordBegin_ = kNoWord;
    }

    void Add(std::string text, int column) {
        // Blanks are not stored, which lets "Name = 1" mark Name just as "Name=1" does. A newline
        // is kept because it ends an entry.
        if (text != "\n" && TrimView(text).empty()) return;
        TToken token;
        token.Char = column;
        token.Line = line_;
        token.MyType = KindOfText(text);
        // Moved last, since KindOfText still has to read the text.
        token.T = std::move(text);
        // Only the token just before is marked, which may be a newline token.
        if (!out_.items.empty()) {
            if (token.MyType == TokOpen) out_.items.back().MyType = TokBlockName;
            if (token.MyType == TokEquals) out_.items.back().MyType = TokEntryName;
        }
        out_.items.push_back(std::move(token));
    }

    TTokenList& out_;
    int line_ = 1;
    int column_ = 0;
    bool inQuote_ = false;
    // kNoWord means that no word is pending; wordEnd_ and wordChar_ count only while this is set.
    std::size_t wordBegin_ = kNoWord;
    std::size_t wordEnd_ = 0;
    int wordChar_ = 0;
};

// Only prints. The caller gives up the entry, and Parse carries on with the tokens that are left.
void ReportError(const TToken& token, const char* message) {
    std::printf("ERROR (Line %d Char %d): %s!\n", token.Line, token.Char, message);
}

} // namespace

std::string TToken::ToString() const {
    return "<LINE " + IntToStr(Line) + " CHAR " + IntToStr(Char) + " TYPE = " + IntToStr(MyType) + " > " + T;
}

// Decides by scanning characters: "12" is an int, "-1.5" a float, and "1-2" a string because a
// minus counts only at index 0. TRUE and FALSE match in either case, and an empty or blank text is
// a string.
int TToken::GetEntryType() const {
    if (TrimView(T).empty()) return ValueString;
    const std::string upper = UpperCase(Trim(T));
    if (upper == "TRUE" || upper == "FALSE") return ValueFlag;
    bool point = false;
    for (std::size_t i = 0; i < T.size(); ++i) {
        // As a signed char, a byte above 127 would be negative and pass the c <= 32 test below.
        const unsigned char c = static_cast<unsigned char>(T[i]);
        if ((c >= '0' && c <= '9') || c <= 32) continue;
        if (c == '.') {
            point = true;
            continue;
        }
        if (c == '-' && i == 0) continue;
        return ValueString;
    }
    return point ? ValueFloat : ValueInt;
}

TTokenList TokenCreator::CreateTokens(std::string_view text) const {
    TTokenList tokens;
    // A starting guess of one token per three bytes; the list still grows when there are more.
    tokens.items.reserve(text.size() / 3 + 1);
    TokenState state(tokens);
    state.Run(text);
    return tokens;
}

TBlockParser::TBlockParser() : BlockFile(std::make_shared<TBlockFile>()) {}

// Nested blocks are kept on an explicit stack rather than in recursive calls, so the depth of
// a file is limited by memory only.
void TBlockParser::Parse(std::string_view blockName, TTokenList& tokens) {
    BlockFile->name = UpperCase(blockName);
    // These are bare pointers, so the stack relies on AddBlock keeping each child alive. The root
    // sits at the bottom and the innermost open block at the back.
    std::vector<TBlockFile*> open{BlockFile.get()};
    while (!tokens.Empty()) {
        const TToken& token = tokens.Front();
        tokens.Pop();
        switch (token.MyType) {
        case TokBlockName: {
            const BlockPtr child = std::make_shared<TBlockFile>();
            child->name = UpperCase(token.T);
            open.back()->AddBlock(child);
            open.push_back(child.get());
            // The block's own "{".
            if (!tokens.Empty()) tokens.Pop();
            break;
        }
        case TokEntryName:
            AddEntry(*open.back(), token.T, tokens);
            break;
        case TokClose:
            open.pop_back();
            // A "}" at the top level ends the text.
            if (open.empty()) return;
            break;
        // Newlines, stray words and punctuation outside an entry are skipped without a message.
        default:
            break;
        }
    }
}

// Expects the name to be popped already. The node joins the block before its values are read, so
// an entry cut short by an error stays in the tree with the values read so far. For pos = 3, "a,
// b" the value 3 gets index 0, the comma moves index to 1, and the quoted text goes there as one
// value.
void TBlockParser::AddEntry(TBlockFile& block, std::string_view entryName, TTokenList& tokens) const {
    const BlockPtr entry = std::make_shared<TBlockFile>();
    entry->name = LowerCase(entryName);
    entry->MyType = EntryNode;
    block.AddBlock(entry);

    int index = 0;
    bool seenEquals = false;
    bool afterValue = false;
    bool inQuotes = false;
    while (!tokens.Empty()) {
        const TToken& token = tokens.Front();
        // The "}" belongs to the block.
        if (token.MyType == TokClose) return;
        tokens.Pop();
        const int kind = token.MyType;
        if (kind == TokEnd) return;
        if (kind == TokQuote) {
            if (inQuotes) {
                inQuotes = false;
                // An empty quoted value still counts as a value.
                afterValue = true;
            } else {
                inQuotes = true;
            }
            continue;
        }
        if (!seenEquals && kind != TokEquals) {
            ReportError(token, "No '=' character");
            return;
        }
        if (seenEquals && kind == TokEquals) {
            ReportError(token, "Character '=' found again in the same entry");
            return;
        }
        // Holds for a comma right after "=" and for two in a row; an empty value has to be written
        // as a pair of quotes.
        if (kind == TokComma && !afterValue) {
            ReportError(token, "Coma (',') before data entry!");
            return;
        }
        if (kind == TokEquals) {
            seenEquals = true;
            continue;
        }
        if (kind == TokComma) {
            ++index;
            afterValue = false;
            continue;
        }
        // Values need a comma between them: "a = 1 2" keeps 1, and the 2, already popped, is
        // dropped.
        if (afterValue) return;
        entry->AddEntry(token.T, index, token.GetEntryType());
        afterValue = true;
    }
}

BlockPtr ParseBlockText(std::string_view text, std::string_view rootName) {
    TTokenList tokens = TokenCreator().CreateTokens(text);
    TBlockParser parser;
    parser.Parse(rootName, tokens);
    return parser.BlockFile;
}
