/*
 * Reads brace-nested text into a tree of groups and entries, looks values up or sets them by "::"
 * paths, and writes the tree back. Load hands the file's text to LoadText, where checkTxt must
 * accept the braces before readAll builds the tree that replaces _grupa. Path calls go through
 * SplitPath and walk down from _grupa: setters create missing groups, getters fall back to "" or
 * 0. Groups are owned through unique_ptr, so their addresses survive growth of the lists, while
 * entries lie by value in a vector and may move when one is added.
 */
#include "App/formats/RCMFile.h"

#include "App/base/Convert.h"
#include "App/formats/TextHelpers.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

#include <array>
#include <cstdio>

namespace {

// A view need not end in a zero byte, so it is written by its length.
void PrintLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

bool IsNumberStart(char c) {
    return (c >= '0' && c <= '9') || c == '-';
}

// A string value is written as a space, a double quote, the text and a double quote: this drops
// the first two characters and the last one. A shorter piece gives "".
std::string StringSlice(std::string_view piece) {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // The ", " and " = " of toTxt supply the leading space dropped here. The piece ` "abc"` has 6
    // bytes, so substr(2, 3) gives abc. With ASCII at both ends the middle may hold multi-byte
    // characters and still needs no decoding.
    if (piece.size() >= 3 && ascii(piece[0]) && ascii(piece[1]) && ascii(piece.back()))
        return std::string(piece.substr(2, piece.size() - 3));
    // Otherwise code points are counted: afterTwo is where the third one begins, lastStart where
    // the last one does.
    std::size_t pos = 0;
    std::size_t count = 0;
    std::size_t afterTwo = 0;
    std::size_t lastStart = 0;
    while (pos < piece.size()) {
        lastStart = pos;
        plat::DecodeUtf8(piece, pos);
        if (++count == 2) afterTwo = pos;
    }
    if (count < 3) return "";
    return std::string(piece.substr(afterTwo, lastStart - afterTwo));
}

// An empty slot, such as setValue leaves when it grows past the end, is written as 0. Text whose
// float value equals its integer value is written as that integer; "2.5" equals none and stays as
// it stands.
std::string NumberText(const std::string& value) {
    if (value.empty()) return "0";
    const int asInt = StrToInt(value);
    if (StrToFloat(value) == static_cast<float>(asInt)) return IntToStr(asInt);
    return value;
}

// The pieces of "a::b::c": groups a, b and the entry c. False when the path is empty.
bool SplitPath(std::string_view path, std::vector<std::string>& groups, std::string& entry) {
    // "level::data::time" gives the groups level and data and the entry time. A bare "time" gives
    // no groups and so means an entry of the root, which TRCMFile::save does not write.
    groups = SplitQuoted(path, "::", "", "");
    if (groups.empty()) return false;
    entry = std::move(groups.back());
    groups.pop_back();
    return true;
}

} // namespace

// --- entries ---

std::string TRCMEntry::toTxt() const {
    std::string out = _id + " = ";
    for (std::size_t i = 0; i < _value.size(); ++i) {
        if (i) out += ", ";
        if (_type == 0) {
            out += '"';
            out += _value[i];
            out += '"';
        } else {
            out += NumberText(_value[i]);
        }
    }
    return out;
}

// A negative index is ignored. With one value held, index 3 grows the list to four slots, and
// slots 1 and 2 stay "".
void TRCMEntry::setValue(std::string_view value, int index) {
    if (index < 0) return;
    const std::size_t slot = static_cast<std::size_t>(index);
    if (slot >= _value.size()) {
        std::vector<std::string> grown = createArray(index + 1);
        for (std::size_t i = 0; i < _value.size(); ++i)
            grown[i] = std::move(_value[i]);
        _value = std::move(grown);
    }
    _value[slot] = std::string(value);
}

std::vector<std::string> TRCMEntry::createArray(int length) const {
    return std::vector<std::string>(length > 0 ? static_cast<std::size_t>(length) : 0);
}

// --- groups ---

std::string TRCMGroup::save(std::string_view prefix) const {
    std::string out;
    const std::string p(prefix);
    // An unnamed group writes neither header nor braces, so its entries fall into whatever group
    // surrounds it.
    if (!_id.empty()) out += p + _id + " {\n";
    if (_listaWpisow.empty()) out += "\n";
    for (const TRCMEntry& entry : _listaWpisow)
        out += p + "\t" + entry.toTxt() + "\n";
    for (const auto& group : _listaGrup)
        out += group->save(p + "\t");
    if (!_id.empty()) out += p + "}\n\n";
    return out;
}

void TRCMGroup::showGroup(std::string_view prefix) const {
    const std::string p(prefix);
    PrintLine(p + _id + "{");
    if (_listaWpisow.empty()) PrintLine("");
    for (const TRCMEntry& entry : _listaWpisow)
        PrintLine(p + "\t" + entry.toTxt());
    for (const auto& group : _listaGrup)
        group->showGroup(p + "\t");
    PrintLine(p + "}");
}

// The pointer is borrowed: _listaGrup keeps the ownership.
TRCMGroup* TRCMGroup::getGroup(std::string_view name) const {
    const std::string wanted = UpperCase(name);
    for (const auto& group : _listaGrup)
        if (UpperCase(group->_id) == wanted) return group.get();
    return nullptr;
}

const TRCMEntry* TRCMGroup::getEntry(std::string_view name) const {
    const std::string wanted = UpperCase(name);
    for (const TRCMEntry& entry : _listaWpisow)
        if (UpperCase(entry._id) == wanted) return &entry;
    return nullptr;
}

// Turns the const result of getEntry into a mutable one by its position in the vector, so an
// override of getEntry must return null or an address inside _listaWpisow.
TRCMEntry* TRCMGroup::findEntry(std::string_view name) {
    const TRCMEntry* const found = getEntry(name);
    return found ? &_listaWpisow[static_cast<std::size_t>(found - _listaWpisow.data())] : nullptr;
}

// An existing entry keeps its _type, which decides in toTxt whether values are quoted; a new entry
// is marked as text.
void TRCMGroup::setStringEntry(std::string_view name, std::string_view value, int index) {
    if (TRCMEntry* entry = findEntry(name)) {
        entry->setValue(value, index);
        return;
    }
    _addEntry(name, value, index)->_type = 0;
}

void TRCMGroup::setFloatEntry(std::string_view name, float value, int index) {
    const std::string text = FloatToStr(value);
    if (TRCMEntry* entry = findEntry(name)) {
        entry->setValue(text, index);
        return;
    }
    _addEntry(name, text, index)->_type = 1;
}

// The pointer holds until the next entry is added, since emplace_back may move the elements. A
// negative index leaves the new entry without values.
TRCMEntry* TRCMGroup::_addEntry(std::string_view name, std::string_view value, int index) {
    TRCMEntry& entry = _listaWpisow.emplace_back();
    entry._id = std::string(name);
    entry.setValue(value, index);
    return &entry;
}

// --- the file ---

void TRCMFile::save(std::string_view path) const {
    // The root's own entries are not part of the format.
    std::string text;
    for (const auto& group : _grupa._listaGrup)
        text += group->save("");
    plat::WriteText(path, text);
}

// _path is set before the existence test because the error line quotes it.
void TRCMFile::Load(std::string_view path) {
    _path = std::string(path);
    _realPath = plat::AbsolutePath(path);
    if (!plat::FileExists(path)) {
        errorMsg("Nie znaleziono pliku : " + _path);
        return;
    }
    LoadText(plat::ReadText(path));
}

// The tree is replaced after the braces have passed, so empty or unbalanced text leaves _grupa as
// it was, though _txt already holds the new text.
void TRCMFile::LoadText(std::string text) {
    _txt = std::move(text);
    if (_txt.empty()) return;
    if (!checkTxt()) return;
    _grupa = std::move(*readAll(_txt, "MAINGROUP"));
    if (_path == "data/charakters.dat") printAll();
}

bool TRCMFile::checkTxt() {
    if (!_txt.empty() && _txt.back() == '}') _txt += '\n';
    return checkGroups();
}

// Compares counts, not order: "}{" passes with one of each, and readAll then stops at the stray
// close. The quote rule must match the one in readAll, or a brace counted here could be taken as
// text there.
bool TRCMFile::checkGroups() const {
    int open = 0;
    int close = 0;
    bool quoted = false;
    for (const char c : _txt) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            open += c == '{';
            close += c == '}';
        }
    }
    if (open == close) return true;
    errorMsg("Blad nawiasow klamrowych! \"{\" - " + IntToStr(open) + " \"}\" - " + IntToStr(close));
    return false;
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(std::string_view text, std::string_view name) const {
    // One pass with an explicit stack of open groups, so deep nesting cannot exhaust the call
    // stack. The header text and the line text are filled and cleared together, so one buffer
    // holds both. Braces inside a double-quoted run are text, as the brace check counts them.
    struct Open {
        std::unique_ptr<TRCMGroup> group;
        std::size_t start = 0; // where the text handed to this group begins
    };
    std::vector<Open> stack;
    stack.push_back({std::make_unique<TRCMGroup>(), 0});
    stack.back().group->_id = std::string(name);
    std::string pending;
    bool equals = false;
    bool quoted = false;
    // The table is built on the first call. Bytes outside these five need no decision, so whole
    // runs of them are appended in one step.
    static const auto special = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : {'{', '}', '\n', '=', '"'})
            table[c] = true;
        return table;
    }();
    const auto ordinary = [](char c) { return !special[static_cast<unsigned char>(c)]; };
    for (std::size_t i = 0; i < text.size();) {
        if (ordinary(text[i])) {
            std::size_t end = i + 1;
            while (end < text.size() && ordinary(text[end]))
                ++end;
            pending.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        const char c = text[i];
        // This reference dies when the stack grows or shrinks, so each branch must be done with it
        // before push_back or pop_back.
        Open& top = stack.back();
        if (c == '{' && !quoted) {
            auto child = std::make_unique<TRCMGroup>();
            child->_id = Trim(pending);
            pending.clear();
            equals = false;
            stack.push_back({std::move(child), i + 1});
        } else if (c == '}' && !quoted) {
            // Counted from just after the opening brace: in "A{\n}" start is 2 and the close is at
            // 3, giving 3 + 1 - 2 = 2. A group never closed keeps 0.
            top.group->_pos = static_cast<int>(i + 1 - top.start);
            // A close with just the root open ends the reading, and the text after it is ignored.
            if (stack.size() == 1) return std::move(top.group);
            std::unique_ptr<TRCMGroup> done = std::move(top.group);
            stack.pop_back();
            stack.back().group->_listaGrup.push_back(std::move(done));
            // The parent's buffers were cleared at the brace that opened this group.
            pending.clear();
            equals = false;
        } else if (c == '\n') {
            // A line without "=" stays pending and its newline is dropped, so a group name may
            // stand on the line above its brace. An entry is stored when its newline arrives, so
            // it needs a line end before the closing brace.
            if (equals) {
                top.group->_listaWpisow.push_back(readEntry(TrimView(pending)));
                pending.clear();
                equals = false;
            }
        } else {
            if (c == '"') quoted = !quoted;
            if (c == '=') equals = true;
            pending += c;
        }
        ++i;
    }
    // Groups never closed end with the text.
    while (stack.size() > 1) {
        std::unique_ptr<TRCMGroup> done = std::move(stack.back().group);
        stack.pop_back();
        stack.back().group->_listaGrup.push_back(std::move(done));
    }
    return std::move(stack.back().group);
}

std::string TRCMFile::myTrim(std::string_view text) const {
    std::string out = Trim(text);
    for (char& c : out)
        if (c == '*') c = '0';
    return out;
}

TRCMEntry TRCMFile::readEntry(std::string_view line) const {
    // Piece 0 and piece 1 of the plain split at "=", then the comma split outside double quotes,
    // walked as views into the line so only the kept values are copied.
    TRCMEntry entry;
    const std::size_t eq = line.find('=');
    const std::string_view name = line.substr(0, eq);
    std::string_view values;
    if (eq != std::string_view::npos) {
        const std::size_t next = line.find('=', eq + 1);
        values = line.substr(eq + 1, next == std::string_view::npos ? std::string_view::npos : next - eq - 1);
    }
    entry._id = Trim(name);
    // values itself stays untrimmed because StringSlice counts on the leading space.
    const std::string_view kindText = TrimView(values);
    // The first value settles the type of the whole entry: "time = 5, 7" starts with a digit, so
    // it is a number entry holding " 5" and " 7", spaces included.
    entry._type = !kindText.empty() && IsNumberStart(kindText.front()) ? 1 : 0;
    const bool strings = entry._type == 0;
    std::size_t count = 0;
    // The first pass counts, so that the vector is allocated once.
    ForEachSplitPiece(values, ",", true, [&](std::string_view) { ++count; });
    entry._value.reserve(count);
    ForEachSplitPiece(values, ",", true, [&](std::string_view piece) {
        entry._value.push_back(strings ? StringSlice(piece) : std::string(piece));
    });
    return entry;
}

// The lookup ignores letter case, so "Level" reuses a group "LEVEL"; a missing group is made with
// the spelling of the path.
TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& groups) {
    TRCMGroup* group = &_grupa;
    for (const std::string& name : groups) {
        TRCMGroup* next = group->getGroup(name);
        if (!next) {
            auto made = std::make_unique<TRCMGroup>();
            made->_id = name;
            // Taken before the move, after which made is null.
            next = made.get();
            group->_listaGrup.push_back(std::move(made));
        }
        group = next;
    }
    return group;
}

void TRCMFile::setString(std::string_view path, std::string_view value, int index) {
    std::vector<std::string> groups;
    std::string entry;
    if (SplitPath(path, groups, entry)) getGroupSet(groups)->setStringEntry(entry, value, index);
}

void TRCMFile::setFloat(std::string_view path, float value, int index) {
    std::vector<std::string> groups;
    std::string entry;
    if (SplitPath(path, groups, entry)) getGroupSet(groups)->setFloatEntry(entry, value, index);
}

// A missing group, entry or index also gives "", so the caller cannot tell it from an empty value.
std::string TRCMFile::getString(std::string_view path, int index) const {
    std::vector<std::string> groups;
    std::string name;
    if (!SplitPath(path, groups, name)) return "";
    const TRCMGroup* group = getGroup(groups);
    const TRCMEntry* entry = group ? group->getEntry(name) : nullptr;
    if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->_value.size()) return "";
    return entry->_value[static_cast<std::size_t>(index)];
}

float TRCMFile::getFloat(std::string_view path, int index, int print) const {
    std::vector<std::string> groups;
    std::string name;
    if (!SplitPath(path, groups, name)) return 0.0f;
    const TRCMGroup* group = getGroup(groups);
    if (!group) return 0.0f;
    // The dump comes before the entry lookup, so it appears even when the entry is missing.
    if (print) group->showGroup("");
    const TRCMEntry* entry = group->getEntry(name);
    if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->_value.size()) return 0.0f;
    return StrToFloat(entry->_value[static_cast<std::size_t>(index)]);
}

const TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& groups) const {
    const TRCMGroup* group = &_grupa;
    for (const std::string& name : groups) {
        group = group->getGroup(name);
        if (!group) return nullptr;
    }
    return group;
}

void TRCMFile::printAll() const {
    _grupa.showGroup("");
}

void TRCMFile::errorMsg(std::string_view message) const {
    PrintLine("Napotkano problem : " + std::string(message));
}

// The object is returned even when the file could not be loaded; its tree is then empty.
std::unique_ptr<TRCMFile> LoadRCMFile(std::string_view path) {
    auto file = NewRCMFile();
    file->Load(path);
    return file;
}

std::unique_ptr<TRCMFile> NewRCMFile() {
    return std::make_unique<TRCMFile>();
}
