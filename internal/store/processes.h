#pragma once
// Store interfaces of processes (processes.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct Process;
struct ProcessesListOptions;
}  // namespace tessocli::tesseracirra
namespace tessocli::wire {
template <class T>
class List;
}

namespace tessocli::store {

// The processes of a project; wire/containers.h and the record make it complete.
using ProcessList = wire::List<tesseracirra::Process>;

#define TESSOCLI_STORE_TABLE "internal/store/processes.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
