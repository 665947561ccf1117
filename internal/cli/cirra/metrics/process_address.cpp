/*
 * Parses the "hostname:port" argument by splitting at every colon and reading the second part as a
 * signed decimal integer.
 */
#include "internal/cli/cirra/metrics/process_address.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tessocli::cirra::metrics {

namespace {

// Keeps empty parts: "::1:27017" yields "", "", "1", "27017", and text without a colon yields
// itself alone.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t colon = text.find(':', start);
    // At npos, colon - start exceeds the remaining length, so substr takes the rest of the text.
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) return parts;
    start = colon + 1;
  }
}

}  // namespace

Result<ProcessAddress> ParseProcessAddress(std::string_view text) {
  const auto parts = SplitAtColons(text);
  if (parts.size() != 2) return Fail(Error(fmt::format("expected hostname:port, got [{}]", fmt::join(parts, " "))));
  std::string_view digits = parts[1];
  // std::from_chars rejects a leading '+' but accepts '-', so '+' is stripped here and
  // signed_twice then refuses "+-5".
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::int64_t port = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  const bool signed_twice = parts[1].starts_with('+') && digits.starts_with('-');
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || signed_twice) {
    return Fail(Error(fmt::format("invalid port number, got {}", parts[1])));
  }
  return ProcessAddress{std::string(parts[0]), port};
}

}  // namespace tessocli::cirra::metrics
