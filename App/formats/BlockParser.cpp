#include "App/formats/BlockFile.h"

#include "App/base/Convert.h"
#include "App/formats/BlockNames.h"

#include <cstdio>

namespace {

// Per byte: the token kind of the character standing alone, and whether it ends a word.
constexpr unsigned char kEndsWordOutsideQuotes = 1;
constexpr unsigned char kEndsWordAlways = 2;

struct CharTable {
    unsigned char kind[256] = {};
    unsigned char ends[256] = {};

    constexpr CharTable() {
        kind[static_cast<unsigned char>('{')] = TokOpen;
        kind[static_cast<unsigned char>('}')] = TokClose;
        kind[static_cast<unsigned char>(';')] = TokEnd;
        kind[static_cast<unsigned char>('\n')] = TokEnd;
        kind[static_cast<unsigned char>('=')] = TokEquals;
        kind[static_cast<unsigned char>('"')] = TokQuote;
        kind[static_cast<unsigned char>(',')] = TokComma;
        for (const char c : {' ', '\t', ',', '=', '{', '}', ';', '\\'})
            ends[static_cast<unsigned char>(c)] = kEndsWordOutsideQuotes;
        ends[static_cast<unsigned char>('"')] = kEndsWordAlways;
        ends[static_cast<unsigned char>('\n')] = kEndsWordAlways;
    }
};

constexpr CharTable kChars;

// Typing looks at the text alone.
int KindOfText(std::string_view text) {
    return text.size() == 1 ? static_cast<int>(kChars.kind[static_cast<unsigned char>(text[0])]) : 0;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A block that gets children mostly gets several: room for a few at once saves regrowing.
void AppendChild(TBlockFile& block, BlockPtr child) {
    if (block.SubFiles.capacity() == 0) block.SubFiles.reserve(8);
    block.SubFiles.push_back(std::move(child));
}

void ReportError(const TTokenView& token, const char* message) {
    std::printf("ERROR (Line %d Char %d): %s!\n", token.Line, token.Char, message);
}

} // namespace

bool TTokenList::IsSpecial(char c) const {
    return (kChars.ends[static_cast<unsigned char>(c)] & (inQuote_ ? kEndsWordAlways : 0xFF)) != 0;
}

// Keeps at least two tokens ahead while text remains, so the front one's kind is final.
void TTokenList::Fill() {
    while (count_ < 2 && pos_ <= text_.size()) {
        if (pos_ == text_.size()) {
            EndWord();
            ++pos_;
            continue;
        }
        const char c = text_[pos_];
        if (!IsSpecial(c)) {
            // A run of word characters in one go.
            if (wordBegin_ == kNoWord) {
                wordBegin_ = pos_;
                wordChar_ = column_ + 1;
            }
            // Locals, since the text's characters could otherwise alias the members.
            const char* const chars = text_.data();
            const std::size_t size = text_.size();
            const unsigned char mask = inQuote_ ? kEndsWordAlways : 0xFF;
            std::size_t pos = pos_;
            int column = column_;
            do {
                // Columns count characters, not bytes.
                column += IsUtf8Continuation(chars[pos]) ? 0 : 1;
                ++pos;
            } while (pos < size && (kChars.ends[static_cast<unsigned char>(chars[pos])] & mask) == 0);
            pos_ = pos;
            column_ = column;
            wordEnd_ = pos_;
            continue;
        }
        ++column_;
        EndWord();
        Add(text_.substr(pos_, 1), column_);
        if (c == '"') {
            inQuote_ = !inQuote_;
        } else if (c == '\n') {
            ++line_;
            column_ = 0;
        }
        ++pos_;
    }
}

// A word is one run of text between separators, so it is a slice of the text.
void TTokenList::EndWord() {
    if (wordBegin_ == kNoWord) return;
    Add(text_.substr(wordBegin_, wordEnd_ - wordBegin_), wordChar_);
    wordBegin_ = kNoWord;
}

void TTokenList::Add(std::string_view text, int column) {
    // A token of blanks only is not added; a visible character at either end settles it at once.
    const bool visible =
        static_cast<unsigned char>(text.front()) > 32 || static_cast<unsigned char>(text.back()) > 32;
    if (!visible && text != "\n" && TrimView(text).empty()) return;
    const int kind = KindOfText(text);
    // Only the token just before is marked, which may be a newline token. It is still in the
    // ring: the front token is handed out only once a later one exists.
    if (count_ > 0 && (kind == TokOpen || kind == TokEquals)) {
        ring_[(head_ + count_ - 1) % kRing].MyType = kind == TokOpen ? TokBlockName : TokEntryName;
    }
    TTokenView& slot = ring_[(head_ + count_) % kRing];
    slot.Char = column;
    slot.Line = line_;
    slot.T = text;
    slot.MyType = kind;
    ++count_;
}

std::string TToken::ToString() const {
    return "<LINE " + IntToStr(Line) + " CHAR " + IntToStr(Char) + " TYPE = " + IntToStr(MyType) + " > " + T;
}

int TToken::GetEntryType() const {
    return EntryTypeOfText(T);
}

int EntryTypeOfText(std::string_view T) {
    const std::string_view trimmed = TrimView(T);
    if (trimmed.empty()) return ValueString;
    if ((trimmed.size() == 4 && IsFlagWord(trimmed, "TRUE")) ||
        (trimmed.size() == 5 && IsFlagWord(trimmed, "FALSE")))
        return ValueFlag;
    bool point = false;
    for (std::size_t i = 0; i < T.size(); ++i) {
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

std::vector<TToken> TokenCreator::CreateTokens(std::string_view text) const {
    TTokenList stream(text);
    std::vector<TToken> tokens;
    while (!stream.Empty()) {
        const TTokenView token = stream.Take();
        tokens.push_back(TToken{token.Char, token.Line, std::string(token.T), token.MyType});
    }
    return tokens;
}

TBlockParser::TBlockParser() : BlockFile(std::make_shared<TBlockFile>()) {}

// Nested blocks are kept on an explicit stack rather than in recursive calls, so the depth of
// a file is limited by memory only.
void TBlockParser::Parse(std::string_view blockName, TTokenList& tokens) {
    BlockFile->name = UpperBlockName(blockName);
    std::vector<TBlockFile*> open{BlockFile.get()};
    while (!tokens.Empty()) {
        const TTokenView token = tokens.Take();
        switch (token.MyType) {
        case TokBlockName: {
            BlockPtr child = std::make_shared<TBlockFile>();
            child->name = UpperBlockName(token.T);
            TBlockFile* const inner = child.get();
            AppendChild(*open.back(), std::move(child));
            open.push_back(inner);
            // The block's own "{".
            if (!tokens.Empty()) tokens.Take();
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
        default:
            break;
        }
    }
}

void TBlockParser::AddEntry(TBlockFile& block, std::string_view entryName, TTokenList& tokens) {
    BlockPtr node = std::make_shared<TBlockFile>();
    TBlockFile& entry = *node;
    entry.name = LowerBlockName(entryName);
    entry.MyType = EntryNode;
    AppendChild(block, std::move(node));
    // Values are gathered first so the arrays are sized once; nothing sees the entry meanwhile.
    values_.clear();
    kinds_.clear();
    ReadValues(tokens);
    entry.Value.reserve(values_.size());
    for (const std::string_view value : values_)
        entry.Value.emplace_back(value);
    entry.typ = kinds_;
}

void TBlockParser::StoreValue(std::string_view value, int index) {
    const std::size_t at = static_cast<std::size_t>(index);
    if (at == values_.size()) {
        values_.push_back(value);
        kinds_.push_back(EntryTypeOfText(value));
        return;
    }
    if (at > values_.size()) {
        // Skipped indexes hold "" of the string kind.
        values_.resize(at + 1);
        kinds_.resize(at + 1, ValueString);
    }
    values_[at] = value;
    kinds_[at] = EntryTypeOfText(value);
}

void TBlockParser::ReadValues(TTokenList& tokens) {
    int index = 0;
    bool seenEquals = false;
    bool afterValue = false;
    bool inQuotes = false;
    while (!tokens.Empty()) {
        // The "}" belongs to the block.
        if (tokens.Front().MyType == TokClose) return;
        const TTokenView token = tokens.Take();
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
        if (afterValue) return;
        StoreValue(token.T, index);
        afterValue = true;
    }
}

BlockPtr ParseBlockText(std::string_view text, std::string_view rootName) {
    TTokenList tokens(text);
    TBlockParser parser;
    parser.Parse(rootName, tokens);
    return parser.BlockFile;
}
