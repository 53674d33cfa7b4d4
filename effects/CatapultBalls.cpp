/*
 * Throws, moves and draws the balls. CreateCatapultBall fixes start, end and control point and
 * puts the ball in CatapultBallsList; DrawCatapultBalls walks that list, and Draw itself advances
 * the flight, so two draw passes would double its speed.
 */
#include "effects/CatapultBalls.h"

#include "App/base/FrameTime.h"
#include "App/values/Bezier.h"
#include "effects/EffectRecipes.h"
#include "effects/ParticleSpawn.h"
#include "platform/Random.h"

#include <algorithm>

std::list<CatapultBallRef> CatapultBallsList;
plat::ImageRef CatapultBallImage;

CatapultBallRef CreateCatapultBall(float x, float y, int side) {
    auto ball = std::make_shared<TCatapultBall>();
    if (side == -1) {
        ball->x1 = x + 1;
        ball->y1 = y - 88;
        ball->x2 = x + 1 - 460 + static_cast<float>(plat::RandomInt(-32, 32));
        ball->y2 = y - 88 - 200 + static_cast<float>(plat::RandomInt(-32, 32));
    } else {
        ball->x1 = x - 1;
        ball->y1 = y - 88;
        ball->x2 = x - 1 + 460 + static_cast<float>(plat::RandomInt(-32, 32));
        ball->y2 = y - 88 - 90 + static_cast<float>(plat::RandomInt(-32, 32));
    }
    ball->mx = (ball->x1 + ball->x2) / 2;
    // The curve gets halfway to its control point, so at p = 0.5 the ball is 192 above the chord's
    // midpoint.
    ball->my = (ball->y1 + ball->y2) / 2 - 384;
    ball->x = ball->x1;
    ball->y = ball->y1;
    CatapultBallsList.push_back(ball);
    return ball;
}

// Reads x and y after the list lets go, so the caller must hold a reference.
void TCatapultBall::Destroy() {
    CatapultBallsList.remove_if([this](const CatapultBallRef& b) { return b.get() == this; });
    EffectArrowHit(x, y, 0.75f, 0, 2000, 60, 0, 0, 0, 0.5f, TownParticles.get());
}

void TCatapultBall::Update() {
    if (p == 1.0f) Destroy();
    p = std::min(1.0f, p + 0.01f * FrameDelta);
    x = QuadBezierX(x1, x2, mx, p);
    y = QuadBezierY(y1, y2, my, p);
}

void TCatapultBall::Draw() {
    Update();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = r;
    pen.blend = plat::Blend::Alpha;
    pen.alpha = 1;
    pen.r = pen.g = pen.b = 255;
    if (CatapultBallImage) plat::DrawImage(*CatapultBallImage, x, y);
}

void DrawCatapultBalls() {
    for (auto it = CatapultBallsList.begin(); it != CatapultBallsList.end();) {
        // The copy and the early step forward keep ball and iterator valid when Draw removes the
        // ball.
        const CatapultBallRef ball = *it;
        ++it;
        ball->Draw();
    }
}
