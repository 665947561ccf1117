#pragma once
// Records shared by every API area of the client: paging links and options.

#include <cstdint>
#include <string>

#include "internal/wire/type.h"

namespace tessocli::tesseracirra {

// One paging link of a list answer; the server's relations are "self" and "next".
struct Link {
  std::string Rel;
  std::string Href;
  bool operator==(const Link&) const = default;
};
TESSOCLI_WIRE_DECLARE(Link);

// The paging options of a list call; zero values leave paging to the server.
struct ListOptions {
  std::int64_t PageNum = 0;
  std::int64_t ItemsPerPage = 0;
  bool IncludeCount = false;
  bool operator==(const ListOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(ListOptions);

}  // namespace tessocli::tesseracirra
