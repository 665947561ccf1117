// A server address and a reference to build a request on (or a redirect's
// target): the first line is the address, the rest the reference.

#include "fuzz/targets.h"
#include "internal/address/address.h"
#include "internal/address/parts.h"

namespace tessocli::fuzz {

void FuzzAddress(std::string_view input) {
  const std::size_t newline = input.find('\n');
  const std::string_view base = input.substr(0, newline);
  const std::string_view reference = newline == std::string_view::npos ? "" : input.substr(newline + 1);
  const auto parts = address::PartsOf(base);
  (void)address::SpellingFault(base, address::Extent::kWhole);
  if (address::RefusalAsBase(base)) return;
  Require(parts && !parts->host.empty(), "an accepted base has a host");
  const std::string sent = address::ForSending(base);
  const auto sent_parts = address::PartsOf(sent);
  Require(sent_parts && sent_parts->host == parts->host && sent_parts->port == parts->port,
          "a base is sent to the host and port it is read with");
  if (address::ReferenceFault(reference)) return;
  const std::string resolved = address::Resolve(sent, reference);
  // Without a scheme or an authority of its own, the reference keeps the base's.
  const bool own_scheme = reference.find(':') < reference.find_first_of("/?#");
  if (own_scheme || reference.starts_with("//")) return;
  const auto target = address::PartsOf(resolved);
  Require(target && target->host == parts->host && address::PortOf(*target) == address::PortOf(*parts) &&
              target->user == sent_parts->user && target->password == sent_parts->password,
          "a path resolved on a base keeps the base's host, port and credentials");
  Require(!address::SpellingFault(resolved, address::Extent::kWhole), "a request built on a base is well spelt");
}

}  // namespace tessocli::fuzz
