#pragma once
// The root of the game's reference types: anything that can stand in a list and be shown as text.
#include <list>
#include <memory>
#include <string>

class TObject {
public:
    virtual ~TObject() = default;
    virtual std::string ToString() const { return ""; }
};

using ObjectRef = std::shared_ptr<TObject>;
using ObjectList = std::list<ObjectRef>;

// The object's text form; "" for no object.
std::string ObjectToString(const ObjectRef& object);
// The items in order, without the empty ones.
ObjectList CopyList(const ObjectList& list);
