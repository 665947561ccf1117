#include "tesseracirra/records_core.h"

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

TESSOCLI_RECORD(Link,
    TESSOCLI_FIELD(Rel, "rel", Omit),
    TESSOCLI_FIELD(Href, "href", Omit));

TESSOCLI_RECORD(ListOptions,
    TESSOCLI_FIELD(PageNum, "pageNum", Omit),
    TESSOCLI_FIELD(ItemsPerPage, "itemsPerPage", Omit),
    TESSOCLI_FIELD(IncludeCount, "includeCount", Omit));

}  // namespace tessocli::tesseracirra
