/*
 * Defines the KeptCluster wire record that records.h declares for the targets.
 */
#include "fuzz/records.h"

#include "internal/wire/record_table.h"

namespace tessocli::fuzz {

TESSOCLI_WIRE_DEFINE(KeptCluster);

}  // namespace tessocli::fuzz
