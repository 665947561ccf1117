#include "internal/wire/test_records.h"

#include "internal/wire/record.h"

namespace tessocli::wire::testing {

TESSOCLI_RECORD(Paging,
    TESSOCLI_FIELD(PageNum, "pageNum", Omit),
    TESSOCLI_FIELD(Name, "name", Omit));

TESSOCLI_RECORD(Measures,
    TESSOCLI_FIELD(Granularity, "granularity", Omit),
    TESSOCLI_FIELD(Points, "points", Send));

TESSOCLI_RECORD(Outer,
    TESSOCLI_FIELD(Name, "name", Send),
    TESSOCLI_EMBED(Paging),
    TESSOCLI_EMBED(Measures),
    TESSOCLI_NEVER(Secret));

TESSOCLI_RECORD(Document,
    TESSOCLI_FIELD(Version, "version", Omit),
    TESSOCLI_FIELD(Tags, "tags", Omit),
    TESSOCLI_FIELD(Enabled, "enabled", Omit),
    TESSOCLI_EXTRAS(Rest));

TESSOCLI_RECORD(Numbers,
    TESSOCLI_FIELD(Ratio, "ratio", Send),
    TESSOCLI_FIELD(Small, "small", Send),
    TESSOCLI_FIELD(Value, "value", Send),
    TESSOCLI_FIELD(Free, "free", Omit));

TESSOCLI_RECORD(Described,
    TESSOCLI_FIELD(ReplicaSetName, "replicaSetName", Omit).Yaml("replicaSetName"),
    TESSOCLI_FIELD(Members, "members", Omit));

}  // namespace tessocli::wire::testing
