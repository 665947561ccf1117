// The binder of the entries of lazy_functions.S. Opening libcurl's TLS,
// compression, IDN, HTTP/2, SSH, LDAP and Kerberos libraries at every start
// would cost more than the request that uses a few of them: start-up loads
// only the C library, its math library and the loader, and a request opens
// only what it needs.
//
// The libraries every request needs are opened when the transport starts, so
// that one that cannot be opened is an error like any other, before a command
// has made a file. The decoder of a coding an answer's head names (`br`,
// `zstd`) is made by libcurl as it reads the head: when its library cannot be
// opened, the maker answers as it does when it cannot allocate, and the
// transfer fails with the reason, before any of the body is handed on. Any
// other library opened later, on the first call of a function no plain
// request reaches, that cannot be opened ends the run as a fatal signal does:
// what the run made half way is undone first.

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <string>

#include <fmt/core.h>

#include "internal/errors/error.h"
#include "internal/http/curl_transport.h"
#include "internal/signalcleanup/signal_cleanup.h"

// The libraries every request needs, as offsets of their records
// (lazy_functions.S).
extern "C" const std::int32_t tessocli_lazy_start_libraries[];
extern "C" const std::int32_t tessocli_lazy_start_libraries_end[];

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

const bool openerSet = (http::SetLibraryOpener(OpenAtStart), true);

// The functions libcurl makes a transfer coding's decoder with, as it reads
// an answer's head; null, which it takes for an allocation that failed, fails
// that transfer.
constexpr const char* kDecoderMakers[] = {"BrotliDecoderCreateInstance", "ZSTD_createDStream"};

bool MakesADecoder(const Function& function) {
  const char* name = At<const char>(function.name);
  for (const char* maker : kDecoderMakers) {
    if (std::strcmp(name, maker) == 0) return true;
  }
  return false;
}

// Stands in for a decoder's maker whose library cannot be opened; the slot
// stays empty, so the next answer in that coding tries the library again.
void* NoDecoder() { return nullptr; }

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
// A decoder's maker that cannot be bound fails its transfer alone; any other
// first call that cannot be bound ends the run: nothing can go back up
// through the caller, a library's code.
__attribute__((visibility("hidden"))) void* tessocli_lazy_bind(tessocli::Function* function) {
  using namespace tessocli;
  auto bound = Bind(*function);
  if (bound) return *bound;
  if (MakesADecoder(*function)) {
    http::DecoderCannotBeMade(bound.error());
    return reinterpret_cast<void*>(&NoDecoder);
  }
  signalcleanup::UndoAndExit(1, fmt::format("Error: {}\n", bound.error().Message()));
}

}  // extern "C"
