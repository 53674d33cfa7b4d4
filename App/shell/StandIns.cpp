/*
 * Holds the empty tutorial hook that lets its callers link.
 */
#include "App/shell/StandIns.h"

void ClearTutorialTip() {}
