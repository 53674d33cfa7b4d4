/*
 * Turns arrays of dimensions or colours into block files and back. Saving builds a tree under a
 * root block named after the path and writes the root once it is filled; loading reads the tree
 * and parses value 0 of an entry as the text form. LoadRectArray differs in taking four integers
 * from an entry. The list forms convert and go through the array forms.
 */
#include "App/values/DimArrayFile.h"

#include "App/formats/BlockFile.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <string>

namespace {

// The array must hold no null elements, since each one is dereferenced here.
void AddDimEntries(const BlockPtr& block, const DimArray& dims) {
    for (const DimRef& dim : dims)
        SetBlockString(block, "Dim", dim->ToString(), 0, true);
}

DimArray DimsOfEntries(const BlockPtr& block) {
    DimArray dims;
    for (const BlockPtr& entry : GetEntries(block, ""))
        dims.push_back(NewDimFromString(entry->GetString(0)));
    return dims;
}

} // namespace

void SaveDimArray(const DimArray& dims, const std::string_view path) {
    const BlockPtr root = NewBlock(std::string(path), nullptr);
    AddDimEntries(root, dims);
    SaveBlockFile(root);
}

void SaveDimList(const ObjectList& dims, const std::string_view path) {
    SaveDimArray(DimListToArray(dims), path);
}

void SaveDimArrays(const std::list<DimArray>& arrays, const std::string_view path) {
    const BlockPtr root = NewBlock(std::string(path), nullptr);
    // Each array gets its own block, so the borders between arrays are kept in the file.
    for (const DimArray& dims : arrays)
        AddDimEntries(NewBlock("DimArray", root), dims);
    SaveBlockFile(root);
}

DimArray LoadDimArray(const std::string_view path) {
    if (!plat::FileExists(path)) {
        plat::MessageBox("ERROR: LoadDimArray '" + std::string(path) + "' file not found!");
        return {};
    }
    return DimsOfEntries(LoadBlockFile(path));
}

ObjectList LoadDimList(const std::string_view path) {
    ObjectList list;
    for (const DimRef& dim : LoadDimArray(path))
        list.push_back(dim);
    return list;
}

RGBArray LoadRGBArray(const std::string_view path) {
    if (!plat::FileExists(path)) {
        plat::MessageBox("ERROR: LoadRGBArray '" + std::string(path) + "' file not found!");
        return {};
    }
    RGBArray colours;
    for (const BlockPtr& entry : GetEntries(LoadBlockFile(path), "")) {
        colours.push_back(NewRGBFromString(entry->GetString(0)));
    }
    return colours;
}

// Leaves a missing file to LoadBlockFile and shows no message box of its own.
std::list<DimArray> LoadDimArrays(const std::string_view path) {
    std::list<DimArray> arrays;
    for (const BlockPtr& block : GetSubBlocks(LoadBlockFile(path), "DIMARRAY"))
        arrays.push_back(DimsOfEntries(block));
    return arrays;
}

DimArray LoadRectArray(const std::string_view path) {
    DimArray dims;
    for (const BlockPtr& entry : GetEntries(LoadBlockFile(path), "")) {
        // The position and the curve points take NewDim's defaults of 0.
        dims.push_back(NewDim(static_cast<float>(entry->GetInt(0)), static_cast<float>(entry->GetInt(1)),
                              static_cast<float>(entry->GetInt(2)), static_cast<float>(entry->GetInt(3))));
    }
    return dims;
}

DimArray DimListToArray(const ObjectList& list) {
    DimArray dims;
    for (const ObjectRef& item : list) {
        // The cast gives null for an item that is not a TDim, and such items are dropped, so the
        // array can be shorter than the list. The dimensions are shared with the list, not copied.
        if (auto dim = std::dynamic_pointer_cast<TDim>(item)) dims.push_back(std::move(dim));
    }
    return dims;
}
