// The binder of the entries of lazy_functions.S. Opening libcurl's TLS,
// compression, IDN, HTTP/2, SSH, LDAP and Kerberos libraries at every start
// would cost more than the request that uses a few of them: start-up loads
// only the C library, and a plain HTTP request opens only what it calls.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The address `offset` bytes from the offset itself.
template <class T>
T* At(const std::int32_t& offset) {
  return reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(&offset) + offset);
}

// Laid out as lazy_functions.S lays them out.
struct Library {
  void* handle;
  std::int32_t soname;
};

struct Function {
  void* target;
  std::int32_t library;
  std::int32_t name;
};

void* Open(Library& library) {
  if (void* handle = __atomic_load_n(&library.handle, __ATOMIC_ACQUIRE)) return handle;
  const char* soname = At<const char>(library.soname);
  // Lazily bound, as the libraries a program is linked with are.
  void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", soname, dlerror());
    std::exit(1);
  }
  __atomic_store_n(&library.handle, handle, __ATOMIC_RELEASE);
  return handle;
}

// The Kerberos name type libcurl passes to its GSS-API calls, a constant OID
// (1.2.840.113554.1.2.1.4) that the library exports as data, which no entry
// can stand in for.
struct Oid {
  std::uint32_t length;
  void* elements;
};
char host_based_service_bytes[] = "\x2a\x86\x48\x86\xf7\x12\x01\x02\x01\x04";
Oid host_based_service{10, host_based_service_bytes};

}  // namespace

extern "C" {

__attribute__((visibility("hidden"))) Oid* GSS_C_NT_HOSTBASED_SERVICE = &host_based_service;

// Called by an entry's first call: the address to jump to, kept in its slot.
__attribute__((visibility("hidden"))) void* tessocli_lazy_bind(Function* function) {
  const char* name = At<const char>(function->name);
  void* symbol = dlsym(Open(*At<Library>(function->library)), name);
  if (symbol == nullptr) {
    std::fprintf(stderr, "%s not found: %s\n", name, dlerror());
    std::exit(1);
  }
  __atomic_store_n(&function->target, symbol, __ATOMIC_RELEASE);
  return symbol;
}

}  // extern "C"
