#pragma once
// Shared libraries opened on first use. The program defines stand-ins for
// the few entry points it calls of a heavy library, so the linker (which
// drops libraries nothing refers to) leaves that library out of the
// executable and start-up does not map and relocate it and its dependencies
// on every run, help and version text included. Each stand-in forwards to the
// real function, resolved once. Only the executable gets the stand-ins; tests
// link the libraries directly.
//
// A function the program calls but that has no stand-in keeps its library
// linked as before: still correct, only slower to start.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace tessocli::lazy {

inline void* Open(const char* soname) {
  // Lazily bound, as the libraries a program is linked with are: binding
  // every function of libcurl and its thirty-odd dependencies up front costs
  // more than the request that needs a few of them.
  void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", soname, dlerror());
    std::exit(1);
  }
  return handle;
}

template <class Function>
Function Resolve(void* library, const char* name) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    std::fprintf(stderr, "%s not found: %s\n", name, dlerror());
    std::exit(1);
  }
  return reinterpret_cast<Function>(symbol);
}

}  // namespace tessocli::lazy
