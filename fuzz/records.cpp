#include "fuzz/records.h"

#include "internal/wire/record.h"

namespace tessocli::fuzz {

TESSOCLI_RECORD(KeptCluster,
    TESSOCLI_EMBED(Cluster),
    TESSOCLI_FIELD(Hosts, "hosts", Omit),
    TESSOCLI_FIELD(Weights, "weights", Omit),
    TESSOCLI_FIELD(Free, "free", Omit),
    TESSOCLI_EXTRAS(Rest));

}  // namespace tessocli::fuzz
