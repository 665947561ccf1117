// The tables of the records of test_records.h, built once for every program that uses them.
#include "internal/testrecords/test_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::testrecords {

TESSOCLI_WIRE_DEFINE(Paging);
TESSOCLI_WIRE_DEFINE(Measures);
TESSOCLI_WIRE_DEFINE(Outer);
TESSOCLI_WIRE_DEFINE(Document);
TESSOCLI_WIRE_DEFINE(Numbers);
TESSOCLI_WIRE_DEFINE(FreeDocument);
TESSOCLI_WIRE_DEFINE(Described);
TESSOCLI_WIRE_DEFINE(Catalogue);
TESSOCLI_WIRE_DEFINE(Settings);

}  // namespace tessocli::testrecords
