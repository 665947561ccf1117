#pragma once
// The "hostname:port" argument that names a process in every metrics command.

#include <cstdint>
#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::cirra::metrics {

struct ProcessAddress {
  std::string host;
  std::int64_t port = 0;
};

// Exactly one ":" and a decimal port (optional sign). An empty host and a
// port of 0 or less pass here; the client refuses them where it must.
Result<ProcessAddress> ParseProcessAddress(std::string_view text);

}  // namespace tessocli::cirra::metrics
