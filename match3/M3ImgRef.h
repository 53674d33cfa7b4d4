#pragma once
// A picture named by an engine data file, registered for loading on first draw. The kinds keep
// only this reference, so reading the data never needs the pictures themselves.
#include "App/image/Img.h"

#include <string>

// Image flags of the drawing layer.
constexpr int M3_IMG_DEFAULT = -1;
constexpr int M3_IMG_FILTERED_MIPMAPPED = 6;

struct TM3ImgRef {
    std::string path; // "[BDIR]" already replaced; the file part of an atlas reference
    std::string part; // atlas part after "|", else empty
    int flags = M3_IMG_DEFAULT;
    bool centred = true;
    float handleX = 0.0f;
    float handleY = 0.0f;

    bool empty() const { return path.empty(); }
    // The picture, made on first use and loaded on its first draw; null for an empty reference.
    TImg* Img() const;
    // Drawn with the current pen; nothing when the picture is missing.
    void Draw(float x, float y) const;
    // The loaded picture's height, 0 when it cannot be loaded.
    float Height() const;

private:
    mutable ImgRef img_;
};

// The reference for a data path; an empty path gives an empty reference.
TM3ImgRef MakeM3ImgRef(const std::string& dataPath, int flags);
