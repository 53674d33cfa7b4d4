/*
 * Holds a tree of named nodes, blocks with children and entries with typed values, and loads,
 * searches, edits and writes it as text. Saving walks the tree with ToString2 and writes to the
 * path kept as the root's name. Lookups by name ignore case and take the first match. The GetPath
 * readers go through GetBlockPath, which stands an empty node in for a missing one, so they fall
 * back to zero or an empty string; FindBlockPath returns null instead. Nodes are shared pointers,
 * so a node found in the tree can be edited in place.
 */
#include "App/formats/BlockFile.h"

#include "App/base/Convert.h"
#include "App/formats/BlockNames.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

// Frees the subtree with a work list instead of nested destructor calls, so a very deep tree
// cannot exhaust the stack.
TBlockFile::~TBlockFile() {
    if (SubFiles.empty()) return;
    BlockList pending = std::move(SubFiles);
    while (!pending.empty()) {
        BlockPtr node = std::move(pending.back());
        pending.pop_back();
        // Only a node nobody else holds goes now; its children are taken over first.
        if (node && node.use_count() == 1) {
            for (BlockPtr& child : node->SubFiles)
                pending.push_back(std::move(child));
            // With its children moved out, the node's own destructor returns at once when the
            // pointer goes out of scope.
            node->SubFiles.clear();
        }
    }
}

bool SameBlockName(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Each decode moves its own index past one character, so the two names may use different
        // byte lengths.
        if (plat::UpperLatin1(plat::DecodeUtf8(a, i)) != plat::UpperLatin1(plat::DecodeUtf8(b, j)))
            return false;
    }
    // Both names must be used up; otherwise "Pose" would equal "Poses".
    return i == a.size() && j == b.size();
}

bool TBlockFile::isIndex(int i) const {
    return i >= 0 && i < GetSize();
}

// The node type is not checked, so an entry is found as readily as a block.
BlockPtr TBlockFile::isBlock(std::string_view childName) const {
    for (const BlockPtr& child : SubFiles) {
        if (child && SameBlockName(child->name, childName)) return child;
    }
    return nullptr;
}

BlockPtr TBlockFile::GetBlock(std::string_view childName) const {
    BlockPtr found = isBlock(childName);
    return found ? found : std::make_shared<TBlockFile>();
}

BlockPtr TBlockFile::GetBlockNO_NEW(std::string_view childName) const {
    return isBlock(childName);
}

std::string TBlockFile::GetString(int i) const {
    return isIndex(i) ? Value[i] : std::string();
}

float TBlockFile::GetFloat(int i) const {
    return isIndex(i) ? StrToFloat(Value[i]) : 0.0f;
}

int TBlockFile::GetInt(int i) const {
    return isIndex(i) ? StrToInt(Value[i]) : 0;
}

int TBlockFile::GetBool(int i) const {
    if (!isIndex(i)) return 0;
    if (IsFlagWord(Value[i], "TRUE")) return 1;
    if (IsFlagWord(Value[i], "FALSE")) return 0;
    // Other text is read as a number, so "2" gives 2 and "yes" gives 0.
    return StrToInt(Value[i]);
}

void TBlockFile::AddBlock(const BlockPtr& child) {
    SubFiles.push_back(child);
}

void TBlockFile::AddEntry(std::string_view value, int index, int kind) {
    if (index < 0) return;
    // Writing past the end fills the gap with empty strings: index 2 on an empty entry leaves
    // values 0 and 1 as "".
    if (index >= GetSize()) Resize(index + 1);
    Value[index] = std::string(value);
    typ[index] = kind;
}

void TBlockFile::Resize(int length) {
    const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
    Value.resize(n);
    // Both lists are resized together so that every value keeps a kind at the same index.
    typ.resize(n, ValueString);
}

int TBlockFile::GetSize() const {
    return static_cast<int>(Value.size());
}

namespace {

void WriteValue(std::string& out, const std::string& value, int kind) {
    switch (kind) {
    case ValueString:
        out += '"';
        out += value;
        out += '"';
        break;
    case ValueInt:
        // Numbers are parsed and printed again, so a stored "007" is written as 7.
        out += IntToStr(StrToInt(value));
        break;
    case ValueFloat:
        out += FloatToStr(StrToFloat(value));
        break;
    default:
        // Any other kind goes out as it stands, without quotes.
        out += value;
        break;
    }
}

} // namespace

// Builds the text recursively, one more tab per level. A block A holding an entry X with the
// integers 1 and 2 becomes "A{", then a tabbed "X = 1, 2", then "}".
std::string TBlockFile::ToString2(const std::string& prefix) const {
    std::string out;
    if (MyType == BlockNode) {
        out += prefix + name + "{\n";
        const std::string inner = prefix + "\t";
        for (const BlockPtr& child : SubFiles) {
            if (child) out += child->ToString2(inner);
        }
        out += prefix + "}\n";
    } else if (MyType == EntryNode) {
        // An entry without values writes nothing, not even its name, so it is gone after a save
        // and reload.
        if (Value.empty()) return out;
        out += prefix + name + " = ";
        for (std::size_t i = 0; i < Value.size(); ++i) {
            if (i > 0) out += ", ";
            WriteValue(out, Value[i], i < typ.size() ? typ[i] : ValueString);
        }
        out += '\n';
    }
    return out;
}

BlockPtr LoadBlockFile(std::string_view path) {
    return ParseBlockText(plat::ReadText(path), path);
}

void SaveBlockFile(const BlockPtr& root) {
    if (!root) return;
    std::string text;
    for (const BlockPtr& child : root->SubFiles) {
        if (child) text += child->ToString2("");
    }
    // The text writer keeps one byte per character unless a character needs more.
    plat::WriteText(root->name, text);
}

BlockPtr NewBlock(std::string_view blockName, const BlockPtr& parent) {
    const BlockPtr node = std::make_shared<TBlockFile>();
    node->name = std::string(blockName);
    if (parent) parent->AddBlock(node);
    return node;
}

BlockPtr NewBlockEntry(const BlockPtr& parent, std::string_view entryName) {
    const BlockPtr node = std::make_shared<TBlockFile>();
    node->name = std::string(entryName);
    node->MyType = EntryNode;
    if (parent) parent->AddBlock(node);
    return node;
}

namespace {

BlockPtr SetValue(const BlockPtr& parent, std::string_view entryName, std::string_view value, int index,
                  bool forceNew, int kind) {
    if (!parent) return nullptr;
    // With forceNew a second entry of the same name may be added; lookups by name still return the
    // first, while GetEntries returns both.
    BlockPtr node = forceNew ? nullptr : parent->isBlock(entryName);
    if (!node) node = NewBlock(entryName, parent);
    // NewBlock sets no type, so the node is made an entry here; ToString2 needs that to write its
    // values.
    node->MyType = EntryNode;
    node->AddEntry(value, index, kind);
    return node;
}

// A path splits at its first "::"; the head loses every ":" after its first character.
void SplitPath(std::string_view path, std::string& head, std::string_view& rest) {
    // A path of one character or none is taken as it is, so a lone ":" remains a name.
    if (plat::Utf8Length(path) < 2) {
        head = std::string(path);
        rest = {};
        return;
    }
    const std::size_t at = path.find("::");
    std::string_view first = path;
    rest = {};
    if (at != std::string_view::npos) {
        // For "a:b::c" the first part is "a:b", which becomes the head "ab", and "c" is left for
        // the next step.
        first = path.substr(0, at);
        rest = TrimView(path.substr(at + 2));
    }
    first = TrimView(first);
    head.clear();
    std::size_t pos = 0;
    while (pos < first.size()) {
        const std::size_t start = pos;
        plat::DecodeUtf8(first, pos);
        if (start > 0 && first[start] == ':') continue;
        head.append(first.substr(start, pos - start));
    }
}

} // namespace

BlockPtr SetBlockString(const BlockPtr& parent, std::string_view entryName, std::string_view value, int index,
                        bool forceNew) {
    return SetValue(parent, entryName, value, index, forceNew, ValueString);
}

BlockPtr SetBlockFloat(const BlockPtr& parent, std::string_view entryName, float value, int index,
                       bool forceNew) {
    return SetValue(parent, entryName, FloatToStr(value), index, forceNew, ValueFloat);
}

BlockPtr SetBlockInt(const BlockPtr& parent, std::string_view entryName, int value, int index,
                     bool forceNew) {
    return SetValue(parent, entryName, IntToStr(value), index, forceNew, ValueInt);
}

BlockPtr SetBlockBool(const BlockPtr& parent, std::string_view entryName, bool value, int index,
                      bool forceNew) {
    return SetValue(parent, entryName, value ? "true" : "false", index, forceNew, ValueFlag);
}

BlockPtr GetBlockPath(const BlockPtr& node, std::string_view path) {
    // A null start node is treated as an empty block, so the result is never null.
    BlockPtr current = node ? node : std::make_shared<TBlockFile>();
    std::string head;
    std::string_view rest = path;
    do {
        // The path is passed by value, so rest can be both the input and the output of the same
        // call.
        SplitPath(rest, head, rest);
        current = current->GetBlock(head);
    } while (!rest.empty());
    return current;
}

BlockPtr FindBlockPath(const BlockPtr& node, std::string_view path) {
    BlockPtr current = node;
    std::string head;
    std::string_view rest = path;
    // The body runs at least once, so an empty path looks for a child with an empty name and does
    // not return the start node.
    do {
        // Checked on every round, because the step before may have found nothing.
        if (!current) return nullptr;
        SplitPath(rest, head, rest);
        current = current->GetBlockNO_NEW(head);
    } while (!rest.empty());
    return current;
}

std::string GetPathString(const BlockPtr& node, std::string_view path, int index) {
    return GetBlockPath(node, path)->GetString(index);
}

float GetPathFloat(const BlockPtr& node, std::string_view path, int index) {
    return GetBlockPath(node, path)->GetFloat(index);
}

int GetPathInt(const BlockPtr& node, std::string_view path, int index) {
    return GetBlockPath(node, path)->GetInt(index);
}

int GetPathBool(const BlockPtr& node, std::string_view path, int index) {
    return GetBlockPath(node, path)->GetBool(index);
}

int HasBlockPath(const BlockPtr& node, std::string_view path) {
    return FindBlockPath(node, path) ? 1 : 0;
}

int HasBlock(const BlockPtr& node, std::string_view childName) {
    return node && node->isBlock(childName) ? 1 : 0;
}

BlockList GetSubBlocks(const BlockPtr& node, std::string_view blockName) {
    BlockList out;
    if (!node) return out;
    for (const BlockPtr& child : node->SubFiles) {
        // Unlike isBlock, this skips entries, so an entry sharing the name is not returned.
        if (child && child->MyType == BlockNode && SameBlockName(child->name, blockName))
            out.push_back(child);
    }
    return out;
}

BlockList GetAllSubBlocks(const BlockPtr& node) {
    BlockList out;
    if (!node) return out;
    for (const BlockPtr& child : node->SubFiles) {
        if (child && child->MyType == BlockNode) out.push_back(child);
    }
    return out;
}

BlockList GetEntries(const BlockPtr& node, std::string_view entryName) {
    BlockList out;
    if (!node) return out;
    for (const BlockPtr& child : node->SubFiles) {
        if (child && child->MyType == EntryNode &&
            (entryName.empty() || SameBlockName(child->name, entryName)))
            out.push_back(child);
    }
    return out;
}

void AttachBlock(const BlockPtr& parent, const BlockPtr& child) {
    if (parent && child) parent->AddBlock(child);
}

// Tells whether a string survives being written and read back. WriteValue puts quotes around a
// string without escaping its content, so a quote or line break inside would end the value early.
bool IsStorableBlockValue(std::string_view value) {
    if (value.find('"') != std::string_view::npos || value.find('\n') != std::string_view::npos) return false;
    // Only a value that is exactly one of these characters is refused; "a=b" passes.
    if (value.size() == 1 && std::string_view("{}=;,").find(value[0]) != std::string_view::npos) return false;
    // A quoted run of blanks reads back as no value at all.
    return value.empty() || !TrimView(value).empty();
}
