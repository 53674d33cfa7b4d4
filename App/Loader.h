#pragma once
// A loader: a named object that the loading screen sets up once and never shows. Only its
// OnSetup runs; it has no text file and no layout.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TLoader : public std::enable_shared_from_this<TLoader> {
public:
    virtual ~TLoader() = default;

    std::string Name;

    // Keeps the name only and joins Loaders; the object must already be held by a shared_ptr.
    virtual void Init(int id, std::string_view name, bool registerIt);
    virtual void Setup() { OnSetup(); }
    virtual void OnSetup() {}
};
using LoaderRef = std::shared_ptr<TLoader>;

// Every loader, in creation order.
extern std::vector<LoaderRef> Loaders;
