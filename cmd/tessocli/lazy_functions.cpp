// The binder of the entries of lazy_functions.S. Opening libcurl's TLS,
// compression, IDN, HTTP/2, SSH, LDAP and Kerberos libraries at every start
// would cost more than the request that uses a few of them: start-up loads
// only the C library, its math library and the loader, and a request opens
// only what it needs.
//
// The libraries every request needs are opened when the transport starts, so
// that one that cannot be opened is an error like any other, before a command
// has made a file. A library opened later, on the first call of a function no
// plain request reaches (one an answer brings about, such as a transfer
// coding's decoder), that cannot be opened ends the run as a fatal signal
// does: what the run made half way is undone first. A request whose failure
// must change nothing else (a quiet lookup, such as the update notice's) has
// every library opened and every entry bound before it is sent, so that no
// first call is left for it.

#include <dlfcn.h>

#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "internal/errors/error.h"
#include "internal/http/curl_transport.h"
#include "internal/signalcleanup/signal_cleanup.h"

// The libraries every request needs, as offsets of their records
// (lazy_functions.S).
extern "C" const std::int32_t tessocli_lazy_start_libraries[];
extern "C" const std::int32_t tessocli_lazy_start_libraries_end[];
// The records of every function, one after another (lazy_functions.S).
extern "C" char tessocli_lazy_functions[];
extern "C" char tessocli_lazy_functions_end[];

namespace tessocli {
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
static_assert(sizeof(Function) == 16, "the size of a function's record in lazy_functions.S");

// The library's handle, opened now if it is not yet; the reason it cannot be
// opened otherwise.
Result<void*> Open(Library& library) {
  if (void* handle = __atomic_load_n(&library.handle, __ATOMIC_ACQUIRE)) return handle;
  const char* soname = At<const char>(library.soname);
  // Lazily bound, as the libraries a program is linked with are.
  void* handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return Fail(fmt::format("cannot load {}: {}", soname, dlerror()));
  __atomic_store_n(&library.handle, handle, __ATOMIC_RELEASE);
  return handle;
}

// The libraries every request needs, opened each after those it needs, so that
// the error names the one that is missing rather than one built on it.
Status OpenAtStart() {
  for (const std::int32_t* at = tessocli_lazy_start_libraries; at != tessocli_lazy_start_libraries_end; ++at) {
    if (auto opened = Open(*At<Library>(*at)); !opened) return Fail(opened.error());
  }
  return {};
}

// The function's address, kept in its slot, looked up in its library (opened
// now if it is not yet) when the slot is empty.
Result<void*> Bind(Function& function) {
  if (void* bound = __atomic_load_n(&function.target, __ATOMIC_ACQUIRE)) return bound;
  const char* name = At<const char>(function.name);
  auto library = Open(*At<Library>(function.library));
  if (!library) return Fail(library.error());
  void* symbol = dlsym(*library, name);
  if (symbol == nullptr) return Fail(fmt::format("{} not found: {}", name, dlerror()));
  __atomic_store_n(&function.target, symbol, __ATOMIC_RELEASE);
  return symbol;
}

// Every library opened and every entry bound, so that no call is ever a first
// one; the error names the first that cannot be.
Status BindEvery() {
  auto* const end = reinterpret_cast<Function*>(tessocli_lazy_functions_end);
  for (auto* function = reinterpret_cast<Function*>(tessocli_lazy_functions); function != end; ++function) {
    if (auto bound = Bind(*function); !bound) return Fail(bound.error());
  }
  return {};
}

const bool openersSet = (http::SetLibraryOpener(OpenAtStart), http::SetEveryLibraryPreparer(BindEvery), true);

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
}  // namespace tessocli

extern "C" {

__attribute__((visibility("hidden"))) tessocli::Oid* GSS_C_NT_HOSTBASED_SERVICE = &tessocli::host_based_service;

// Called by an entry's first call: the address to jump to, kept in its slot.
// A first call that cannot be bound ends the run: nothing can go back up
// through the caller, a library's code.
__attribute__((visibility("hidden"))) void* tessocli_lazy_bind(tessocli::Function* function) {
  using namespace tessocli;
  auto bound = Bind(*function);
  if (!bound) signalcleanup::UndoAndExit(1, fmt::format("Error: {}\n", bound.error().Message()));
  return *bound;
}

}  // extern "C"
