/*
 * Starts the game's particle effects at a position and leaves them to play out by themselves. No
 * call returns anything, so a caller cannot move or stop an effect afterwards; everything is
 * settled by the arguments and by random draws made during the call. Delays and lifetimes are
 * milliseconds, and y grows downwards, so a rise is subtracted from y. The arguments are long rows
 * of plain numbers, where two swapped values still compile. The package comes last except in
 * EffectPulse, where the opacity follows it.
 */
#pragma once
// The game's particle effects: each recipe spawns a burst of particles with fixed pictures,
// colours, timings and motion, randomised within fixed ranges. A null package means
// DefaultParticlePackage. Picture numbers index ParticleImages; blend 4 is the light pool,
// blend 3 the alpha pool. A full pool thins an effect silently.
class TParticlePackage;

// Ring blasts: streaks flying straight out of (x, y). Arguments 3, 6 and 10 are the radius, the
// angular step in degrees and the streak scale k; a step of 0 or less spawns nothing.
void EffectSmallBlast(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                      int blue, float k, TParticlePackage* package);
void EffectSmallBlastSpread(float x, float y, float radius, int delay, int lifetime, float step, int red,
                            int green, int blue, float k, TParticlePackage* package);
void EffectBombBlast(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                     int blue, float k, TParticlePackage* package);
void EffectArrowHit(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                    int blue, float k, TParticlePackage* package);
void EffectGolemPunch(float x, float y, float radius, int delay, int lifetime, int red, int green, int blue,
                      float k, TParticlePackage* package);
void EffectTownSpell(float x, float y, float radius, int delay, int lifetime, int red, int green, int blue,
                     float k, TParticlePackage* package);
void EffectMonsterAttack(float x, float y, int red, int green, int blue, TParticlePackage* package);
void EffectMonsterAttackSmall(float x, float y, int red, int green, int blue, TParticlePackage* package);
void EffectFireworks(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                     int blue, float k, TParticlePackage* package);

// Three rings of flares: count, count / 2 and count / 3 particles.
void EffectBigBurst(float x, float y, float radius, int delay, int lifetime, int count,
                    TParticlePackage* package);
void EffectBigBurstWarm(float x, float y, float radius, int delay, int lifetime, int count,
                        TParticlePackage* package);
void EffectMonsterDefeat(float x, float y, TParticlePackage* package);
void EffectDefeatBurst(float x, float y, TParticlePackage* package);
void EffectImplosion(float x, float y, TParticlePackage* package);

// Chip sparks; the colour arguments are not used.
void EffectChipBurst(float x, float y, int red, int green, int blue, int spread, int lifetime, int delay,
                     TParticlePackage* package);
// Like the potion and book variants, flies to a random point in a square reaching spread units
// each way from (x, y). The core goes from red to yellow.
void EffectHammerOver(float x, float y, int red, int green, int blue, int spread, int lifetime, int delay,
                      TParticlePackage* package);
// The core goes from green to yellow.
void EffectPotionOver(float x, float y, int red, int green, int blue, int spread, int lifetime, int delay,
                      TParticlePackage* package);
// The core goes from magenta to cyan, and both sparks end one scale step larger than those of the
// hammer and the potion.
void EffectBookOver(float x, float y, int red, int green, int blue, int spread, int lifetime, int delay,
                    TParticlePackage* package);
// The size counts twice: it limits how far the start is scattered, and it sets the final scale,
// which is 0.5 to 1 times the size.
void EffectBombTrail(float x, float y, float size, float angle, float radius, int delay, int lifetime,
                     TParticlePackage* package);
// One particle per call, growing from nothing to the given scale while it fades out, so a lasting
// aura needs repeated calls.
void EffectAura(float x, float y, float scale, int delay, int lifetime, TParticlePackage* package);
// Fainter than EffectAura, starting at a quarter of full opacity, and turning either way round.
void EffectGreenAura(float x, float y, float scale, int delay, int lifetime, TParticlePackage* package);
// Asks for 200 particles per call, 100 from each pool, so it can take much of a package at once.
void EffectUIStar(float x, float y, TParticlePackage* package);

// Fire and smoke.
void EffectFire(float x, float y, int lifetime, float scale, TParticlePackage* package);
void EffectCharFire(float x, float y, int lifetime, float scale, TParticlePackage* package);
void EffectMapFire(float x, float y, int lifetime, int spread, int count, TParticlePackage* package);
void EffectMapFire2(float x, float y, float height, int lifetime, int delayLimit, int ignored,
                    TParticlePackage* package);
void EffectChimneySmoke(float x, float y, float height, int lifetime, int delayLimit, int ignored,
                        TParticlePackage* package);
void EffectCrossFire(float x, float y, float angle, float length, int lifetime, int count, int delayLimit,
                     TParticlePackage* package);
void EffectFlash(float x, float y, float angle, float scale, int lifetime, TParticlePackage* package);
void EffectPuff(float x, float y, TParticlePackage* package);
void EffectDust(float x, float y, float dx, float dy, int lifetime, int delayLimit, int ignored,
                TParticlePackage* package);
void EffectSmokePuff(float x, float y, float distance, int lifetime, int delayLimit, int ignored,
                     TParticlePackage* package);

// Water.
void EffectSparkleColumn(float x, float y, float height, int delay, int lifetime, TParticlePackage* package);
void EffectTownWaterfall(float x, float y, float arcHeight, float reach, int delay, int lifetime,
                         TParticlePackage* package);

// Rising and glowing sparks; the pair of each call rises, holds and fades together.
void EffectSummary(float x, float y, TParticlePackage* package);
// The halo is cyan and the climb 64 to 128 units, against 256 to 512 for EffectSummary; both wait
// 1 to 6 seconds before they show.
void EffectAntiDragon(float x, float y, TParticlePackage* package);
// Here the caller chooses the delay, while height and lifetime stay random.
void EffectAthena(float x, float y, int delay, TParticlePackage* package);
// Stays in place instead of rising, and is over within 350 ms, its random delay included.
void EffectGlowMagenta(float x, float y, TParticlePackage* package);
// Timed and placed like EffectGlowMagenta, in cyan.
void EffectGlowCyan(float x, float y, TParticlePackage* package);
// Climbs 16 units in 3 seconds, after a random wait of up to one second.
void EffectGlowRise(float x, float y, TParticlePackage* package);
// A single spark, not a pair. The rise is an upper limit: the spark climbs between half of it and
// all of it.
void EffectRisingSpark(float x, float y, int lifetime, int red, int green, int blue, int rise, int delay,
                       TParticlePackage* package);
// The lifetime covers both the fade-in and the fade-out, and alpha is the opacity reached between
// them.
void EffectPulse(float x, float y, int lifetime, float scale, TParticlePackage* package, float alpha);

// Rings drawn along lines and curves, in parts every 15 units.
void EffectRingPart(float x1, float y1, float centreX, float centreY, float endScale, float radius,
                    int startRed, int startGreen, int startBlue, int endRed, int endGreen, int endBlue,
                    int delay, int lifetime, TParticlePackage* package);
// Each stretch of the line costs two particles, so a line of 300 units asks for about 40. They all
// start together and share one lifetime.
void EffectRingLine(float x1, float y1, float x2, float y2, float endScale, float radius, int startRed,
                    int startGreen, int startBlue, int endRed, int endGreen, int endBlue, int lifetime,
                    TParticlePackage* package);
// (mx, my) is the control point of a quadratic curve: it pulls the line towards itself, and the
// line does not normally pass through it.
void EffectRingCurve(float x1, float y1, float x2, float y2, float mx, float my, float endScale, float radius,
                     int startRed, int startGreen, int startBlue, int endRed, int endGreen, int endBlue,
                     int lifetime, TParticlePackage* package);
// Takes two control points; (mx1, my1) shapes the curve near its start and (mx2, my2) near its
// end.
void EffectRingCubic(float x1, float y1, float x2, float y2, float mx1, float my1, float mx2, float my2,
                     float endScale, float radius, int startRed, int startGreen, int startBlue, int endRed,
                     int endGreen, int endBlue, int lifetime, TParticlePackage* package);

// Leaves.
void EffectLeavesGreen(float x, float y, float height, float ignored, int lifetime, int delayLimit, int count,
                       TParticlePackage* package);
// Takes no height, count or timing: the leaf lives 3 seconds and travels at most 64 units from its
// scattered start.
void EffectLeafSingle(float x, float y, TParticlePackage* package);
// Light grey tints in the alpha pool, growing to 1.25 times the picture size.
void EffectLeavesPale(float x, float y, float height, float ignored, int lifetime, int delayLimit, int count,
                      TParticlePackage* package);
// Differs from EffectLeavesPale only in scale, growing from 1 to 4.
void EffectLeavesPaleLarge(float x, float y, float height, float ignored, int lifetime, int delayLimit,
                           int count, TParticlePackage* package);
// Darker grey leaves that end 450 to 500 units to the left of x while they climb.
void EffectLeavesDrift(float x, float y, float height, float ignored, int lifetime, int delayLimit, int count,
                       TParticlePackage* package);
