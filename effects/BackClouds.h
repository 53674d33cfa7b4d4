#pragma once
// Bands of drifting clouds or birds: each member crosses the band on its own speed, fades in and
// out at the ends of its path and starts over at a new height.
#include "effects/Background.h"

#include <list>
#include <string>
#include <vector>

class TCloudObj : public TObject {
public:
    int n = -1;                 // picture index; -1 for a band without pictures
    float x = 0, y = 0, dx = 0; // path from x to dx, relative to the band
    float p = 0;
    float speed = 0;
};
using CloudObjRef = std::shared_ptr<TCloudObj>;

class TCloudObject : public TBackObject {
public:
    int w = 0, h = 0;
    std::vector<std::string> Urls;
    std::vector<plat::ImageRef> images;
    std::list<CloudObjRef> List;
    int ile = 0; // members
    int MinDist = 0;
    float speed = 0;

    // The pictures, centred, then `ile` members spread along their paths.
    void Load() override;
    void OnFree() override;
    void OnDraw() override;
    // Where a member's path starts and ends, relative to the band's x.
    virtual float PathStart() const { return static_cast<float>(-MinDist); }
    virtual float PathEnd() const { return static_cast<float>(w + MinDist); }
    // A new height and speed; the picture and the path stay.
    virtual void Restart(TCloudObj& member) const;
};

// Flies the other way: from the band's right end to its left.
class TBirdObject : public TCloudObject {
public:
    float PathStart() const override { return static_cast<float>(w + MinDist); }
    float PathEnd() const override { return static_cast<float>(-MinDist); }
};

// Alpha along a member's path: rising over the first tenth, falling over the last.
float BandAlpha(float p);

BackObjectRef NewCloudBand(const std::vector<std::string>& urls, int x, int y, int w, int h, int count,
                           float speed, int minDist);
BackObjectRef NewBirdBand(const std::vector<std::string>& urls, int x, int y, int w, int h, int count,
                          float speed, int minDist);
