/*
 * Holds the one global host pointer, which starts out null.
 */
#include "match3/M3Host.h"

TM3Host* MainGame = nullptr;
