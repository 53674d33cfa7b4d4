#pragma once
// What a node may ask of the screen it sits on. Screens live in the shell above the scene tree,
// so the tree knows them only through this face.
#include <string>

class TScreenText {
public:
    // Line n of the screen's text file, from 1; "" out of range.
    virtual std::string GetTxt(int n) const = 0;

protected:
    ~TScreenText() = default;
};
