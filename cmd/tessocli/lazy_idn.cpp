// libidn is opened on first use (the SASLprep of a SCRAM password) instead of
// at every start; see lazy_library.h.

#include <stringprep.h>

#include "cmd/tessocli/lazy_library.h"

namespace {

void* Idn() {
  static void* const handle = tessocli::lazy::Open("libidn.so.12");
  return handle;
}

}  // namespace

#define TESSOCLI_REAL(library, name) \
  static const auto real = tessocli::lazy::Resolve<decltype(&::name)>(library(), #name)

extern "C" {

int stringprep_profile(const char* in, char** out, const char* profile, Stringprep_profile_flags flags) {
  TESSOCLI_REAL(Idn, stringprep_profile);
  return real(in, out, profile, flags);
}

const char* stringprep_strerror(Stringprep_rc rc) {
  TESSOCLI_REAL(Idn, stringprep_strerror);
  return real(rc);
}

}  // extern "C"

#undef TESSOCLI_REAL
