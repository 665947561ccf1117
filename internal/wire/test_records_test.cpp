/*
 * Defines the wire tables of the test records declared in the header.
 */
#include "internal/wire/test_records.h"

#include "internal/wire/record.h"

namespace tessocli::wire::testing {

// One definition for all six test records declared in the header.
TESSOCLI_WIRE_DEFINE(Paging, Measures, Outer, Document, Numbers, Described);

}  // namespace tessocli::wire::testing
