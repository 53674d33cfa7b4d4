/*
 * Turns object references into text and copies lists shallowly, so copies share their items.
 */
#include "App/base/Object.h"

std::string ObjectToString(const ObjectRef& object) {
    return object ? object->ToString() : std::string();
}

ObjectList CopyList(const ObjectList& list) {
    ObjectList copy;
    for (const ObjectRef& item : list) {
        if (item) copy.push_back(item);
    }
    return copy;
}
