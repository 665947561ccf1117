/*
 * Emits the wire definitions of the performance-advisor records declared in the header, one
 * TESSOCLI_WIRE_DEFINE for each record, including the options, the answers and the parts nested
 * inside them.
 */
#include "tesseracirra/performance_advisor_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

// The first of the three option records; the other two embed it.
TESSOCLI_WIRE_DEFINE(NamespaceOptions);
TESSOCLI_WIRE_DEFINE(SlowQueryOptions);
TESSOCLI_WIRE_DEFINE(SuggestedIndexOptions);
TESSOCLI_WIRE_DEFINE(Namespace);
TESSOCLI_WIRE_DEFINE(Namespaces);
TESSOCLI_WIRE_DEFINE(SlowQuery);
TESSOCLI_WIRE_DEFINE(SlowQueries);
TESSOCLI_WIRE_DEFINE(SuggestedIndex);
TESSOCLI_WIRE_DEFINE(Stats);
TESSOCLI_WIRE_DEFINE(Operation);
TESSOCLI_WIRE_DEFINE(Shape);
TESSOCLI_WIRE_DEFINE(SuggestedIndexes);

}  // namespace tessocli::tesseracirra
