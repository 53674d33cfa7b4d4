#pragma once
// The big animated words over the board: get ready, go, completed, and the three ways of losing.
// Each caption waits unseen until its start, then runs timed phases over its life.
#include "App/image/Img.h"

#include <array>
#include <list>
#include <memory>

class TCaption {
public:
    virtual ~TCaption() = default;

    int StartTime = 0; // game clock
    int LifeTime = 0;  // ms
    int BeginTime = 0; // game clock of the first frame at or after StartTime
    int n = 0;         // slot in CaptionImages
    float x = 0, y = 0;
    float rot = 0;
    float scalex = 1, scaley = 1;
    float alpha = 1;
    float per = 0;
    // Set once the caption has begun; a BeginTime of 0 is a valid clock reading.
    bool begun = false;

    virtual void draw();
    virtual void update() {}
    // False before the start; on the first call after it the caption begins.
    virtual bool CheckAvailable();
    virtual void CountPer();
    // Leaves CaptionsList.
    virtual void Destroy();
    virtual void Start() {}
};
using CaptionRef = std::shared_ptr<TCaption>;
using CaptionList = std::list<CaptionRef>;

class TBeginCaption : public TCaption {
public:
    TBeginCaption();
    void update() override;
    virtual void _Update_Begin(float p);
    virtual void _Update_Normal(float p);
    virtual void _Update_End(float p);
    virtual bool CheckPer(int index, float value, float from, float to);
};

class TBeginGoCaption : public TCaption {
public:
    TBeginGoCaption();
    int LastUpdated = 0; // 1 while spinning in, 2 once the sound has played

    void update() override;
    virtual void _Update_Begin(float p);
    virtual void _Update_Wait(float p);
    virtual void _Update_End(float p);
    virtual bool CheckPer(int index, float value, float from, float to);
};

class TWinCaption : public TCaption {
public:
    TWinCaption();
    void update() override;
    virtual void _Update_Begin(float p);
    virtual void _Update_Normal(float p);
    virtual void _Update_End(float p);
    virtual bool CheckPer(int index, float value, float from, float to);
};

class TCashCaption : public TCaption {
public:
    TCashCaption(float px, float py);
    std::array<float, 3> Pe{};

    void update() override;
    virtual void _Update_Begin(float p);
    virtual void _Update_Normal(float p);
    virtual void _Update_End(float p);
    // Also pins the phase value to 0 below the range and 1 above it.
    virtual bool CheckPer(int index, float value, float from, float to);
};

// The lose kinds fade in and stay until the list is emptied.
class TLoseCaption : public TCaption {
public:
    TLoseCaption();
    void update() override;
    void Destroy() override {}
};

class TLoseMonsterCaption : public TLoseCaption {
public:
    TLoseMonsterCaption();
};

class TNoMovesCaption : public TCaption {
public:
    TNoMovesCaption();
    void update() override;
    void Destroy() override {}
};

class TExtraCaption : public TCaption {
public:
    TExtraCaption();
    void update() override;
    // Keeps the picture inside the 1024 x 768 design area.
    virtual void SetPosition(float px, float py);
};

extern CaptionList CaptionsList;
constexpr int CaptionImageSlots = 11;
extern std::array<ImgRef, CaptionImageSlots> CaptionImages;
extern std::array<float, 3> BeginCaptionPhasePer;
extern std::array<float, 3> BeginGoCaptionPhasePer;
extern std::array<float, 3> WinCaptionPhasePer;

// Slots 0 to 5 from the language folder's "gfx/captions/", centred.
void LoadCaptionImages();

void ShowBeginCaptions();
void ShowWinCaption();
void ShowLoseCaption();
void ShowLoseMonsterCaption();
void ShowNoMovesCaption();
void ShowCashCaption(float x, float y);
// Nothing is added while another caption lies within 256 units.
void ShowExtraCaption(float x, float y);
// Null means CaptionsList. A caption may leave CaptionsList while it is walked.
void DrawCaptions(CaptionList* list = nullptr);
void ClearCaptions();
