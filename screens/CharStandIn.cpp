/*
 * Makes a new shared figure per call and stores its id.
 */
#include "screens/CharStandIn.h"

CharRef CreateChar(int id) {
    const CharRef figure = std::make_shared<TCharStandIn>();
    figure->Id = id;
    return figure;
}
