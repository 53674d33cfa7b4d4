#pragma once
// Group files: nested named groups in braces with one "id = value, value" entry per line,
// read into a tree under "MAINGROUP" and looked up by paths such as "level::data::time".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TRCMEntry {
public:
    TRCMEntry() = default;
    TRCMEntry(const TRCMEntry&) = default;
    TRCMEntry(TRCMEntry&&) noexcept = default;
    TRCMEntry& operator=(const TRCMEntry&) = default;
    TRCMEntry& operator=(TRCMEntry&&) noexcept = default;
    virtual ~TRCMEntry() = default;
    // name = values, strings in double quotes.
    virtual std::string toTxt() const;
    // Grows the values to index + 1 when needed.
    virtual void setValue(std::string_view value, int index);
    virtual std::vector<std::string> createArray(int length) const;

    std::string _id;
    std::vector<std::string> _value;
    int _type = 0; // 0 string, 1 number
};

class TRCMGroup {
public:
    TRCMGroup() = default;
    TRCMGroup(TRCMGroup&&) = default;
    TRCMGroup& operator=(TRCMGroup&&) = default;
    virtual ~TRCMGroup() = default;
    virtual std::string save(std::string_view prefix) const;
    virtual void showGroup(std::string_view prefix) const;
    // First match without regard to letter case; null when none.
    virtual TRCMGroup* getGroup(std::string_view name) const;
    virtual const TRCMEntry* getEntry(std::string_view name) const;
    virtual void setStringEntry(std::string_view name, std::string_view value, int index);
    virtual void setFloatEntry(std::string_view name, float value, int index);
    virtual TRCMEntry* _addEntry(std::string_view name, std::string_view value, int index);

    std::string _id;
    int _pos = 0; // while reading: just after the closing brace, within the text handed over
    std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
    std::vector<TRCMEntry> _listaWpisow;

private:
    TRCMEntry* findEntry(std::string_view name);
};

class TRCMFile {
public:
    virtual ~TRCMFile() = default;
    virtual void save(std::string_view path) const;
    // A missing or unbalanced file prints a line on standard output and leaves the tree empty.
    virtual void Load(std::string_view path);
    virtual bool checkGroups() const;
    virtual bool checkTxt();
    virtual std::unique_ptr<TRCMGroup> readAll(std::string_view text, std::string_view name) const;
    virtual std::string myTrim(std::string_view text) const;
    virtual TRCMEntry readEntry(std::string_view line) const;
    virtual TRCMGroup* getGroupSet(const std::vector<std::string>& groups);
    virtual void setString(std::string_view path, std::string_view value, int index);
    virtual void setFloat(std::string_view path, float value, int index);
    virtual std::string getString(std::string_view path, int index) const;
    virtual float getFloat(std::string_view path, int index, int print) const;
    virtual const TRCMGroup* getGroup(const std::vector<std::string>& groups) const;
    virtual void printAll() const;
    virtual void errorMsg(std::string_view message) const;

    // Loading steps after the file has been read: the brace check and the tree.
    void LoadText(std::string text);

    TRCMGroup _grupa;
    std::string _path;
    std::string _realPath;
    std::string _txt;
};

std::unique_ptr<TRCMFile> LoadRCMFile(std::string_view path);
std::unique_ptr<TRCMFile> NewRCMFile();
