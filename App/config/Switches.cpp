/*
 * Defines four global switches that start at 0, meaning absent.
 */
#include "App/config/Switches.h"

int CheatsOn = 0;
int NoSound = 0;
int NoStory = 0;
int NoDialogs = 0;
