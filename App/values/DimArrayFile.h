#pragma once
// Block files that hold arrays of dimensions or colours: one entry a value, whose single quoted
// value is the value's text form.
#include "App/base/Object.h"
#include "App/values/Dim.h"

#include <list>
#include <string_view>
#include <vector>

// One "Dim" entry per element, in order.
void SaveDimArray(const DimArray& dims, std::string_view path);
void SaveDimList(const ObjectList& dims, std::string_view path);
// One "DimArray" block per array.
void SaveDimArrays(const std::list<DimArray>& arrays, std::string_view path);
// A missing file shows a message box and gives no dimensions.
DimArray LoadDimArray(std::string_view path);
ObjectList LoadDimList(std::string_view path);
RGBArray LoadRGBArray(std::string_view path);
std::list<DimArray> LoadDimArrays(std::string_view path);
// x, y, w and h from the integer values 0 to 3 of every entry.
DimArray LoadRectArray(std::string_view path);
// The list's dimensions, in order.
DimArray DimListToArray(const ObjectList& list);
