#pragma once
// plat::Shutdown lets SDL unload Mesa's libraries; the leak checker can then no longer name the
// drivers' own leftovers, and the suppressions for them stop matching. Tests that shut the
// platform down keep those libraries loaded for the whole run.
#include <dlfcn.h>

namespace qvtest {

inline bool KeepGraphicsDriversLoaded() {
    for (const char* lib :
         {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX.so.0", "libGLdispatch.so.0",
          "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE); // a library that is not there is not needed either
    return true;
}

namespace {
[[maybe_unused]] const bool DriversKept = KeepGraphicsDriversLoaded();
}

} // namespace qvtest
