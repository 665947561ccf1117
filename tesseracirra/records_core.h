#pragma once
// Records shared by every API area of the client: paging links, options and
// the form of a page.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

// One paging link of a list answer; the server's relations are "self" and "next".
TESSOCLI_WIRE_RECORD(Link,
    (std::string, Rel)
    (std::string, Href));

// The paging options of a list call; zero values leave paging to the server.
TESSOCLI_WIRE_RECORD(ListOptions,
    (std::int64_t, PageNum)
    (std::int64_t, ItemsPerPage)
    (bool, IncludeCount));

// Paging links where the server may send a null link: it stays null.
using NullableLinks = wire::List<std::optional<Link>>;

// A page of a list answer, also of the management server's: the paging links,
// the elements of this page and the count of all elements (when asked for).
// Rule (Omit or Send) applies to all three; each page is a record of its own,
// so that the record's name is the type name templates and errors report:
//
//   TESSOCLI_PAGE_RECORD(clustersResponse, Cluster, Omit);
//
// A page whose links may be null declares them NullableLinks, and one whose
// records may be null has std::optional elements:
//
//   TESSOCLI_PAGE_RECORD_WITH(Organizations, NullableLinks, std::optional<Organization>, Send);
#define TESSOCLI_PAGE_RECORD(Record, Element, Rule) \
  TESSOCLI_PAGE_RECORD_WITH(Record, ::tessocli::wire::List<::tessocli::tesseracirra::Link>, Element, Rule)
#define TESSOCLI_PAGE_RECORD_WITH(Record, LinkList, Element, Rule)                         \
  TESSOCLI_WIRE_RECORD(Record,                                                             \
      (LinkList, Links, Rule)                                                              \
      (::tessocli::wire::List<Element>, Results, Rule)                                     \
      (std::int64_t, TotalCount, Rule))

}  // namespace tessocli::tesseracirra
