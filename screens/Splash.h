#pragma once
// The splash pictures shown before loading, each faded in from black, held and faded out, in a
// frame loop of their own.
#include "App/image/Img.h"

#include <vector>

class TSplash {
public:
    std::vector<ImgRef> images;
    int actN = 0;         // the picture shown
    int timeFrame = 3000; // ms a picture stays
    float fade = 1;       // the black cover: 1 black, 0 clear
    float dFade = 0;      // what fade moves toward
    float fSpeed = 0.05f; // per frame unit
    int nextFrame = 0;    // game-clock time at which the picture starts to fade out

    // "Game/Splash/Splash0" to "Splash4", ".png" before ".jpg"; the missing ones are skipped.
    void Setup();
    // Runs the frames until the last picture has faded out; nothing without pictures.
    void Mainloop();
    // One frame's update; false once every picture is done.
    bool Update();
    void Draw() const;
};

// A splash made, set up and run: the boot's splash step.
void RunTheSplash();
