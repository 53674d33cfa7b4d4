#pragma once
// The stage-2 backdrop: the sea with its swaying plants and light shafts, and above every layer
// the fish and the bubbles.
#include "App/values/Dim.h"
#include "effects/Background.h"

class TWaterBackground : public TBackground {
public:
    DimArray bubbleDim; // the bubble emitters
    int NextBubblesTime = 0, NextLawica = 0, NextSecondFish = 0, NextThirdFish = 0;

    TWaterBackground();
    // Every fish and bubble leaves.
    void OnFree() override;
    // The bubble picture, the emitters of "data/effects/bubles-1.txt", the fish pictures.
    void OnLoad() override;
    void OnDraw() override;
    // The school and big fish, then a new school when one is due.
    virtual void DrawFishes();
    // A new slow fish when one is due, then the slow fish.
    virtual void DrawFish2();
    // A new big fish when one is due; it shows from the next frame.
    virtual void DrawBigFishes();
    virtual void UpdateBubbles();
    // 8 to 16 bubbles 100 ms apart from a random emitter.
    virtual void GenerateBubbles();
};
