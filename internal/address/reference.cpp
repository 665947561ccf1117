#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "internal/address/address.h"
#include "internal/address/spelling.h"

namespace tessocli::address {
namespace {

// A URI reference cut where RFC 3986 cuts it; the authority as the address
// reading places it (to the first "/", "?" or "#").
struct Reference {
  std::optional<std::string_view> scheme;
  std::optional<std::string_view> authority;
  std::string_view path;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

Reference Split(std::string_view text) {
  Reference reference;
  const std::size_t colon = text.find(':');
  if (colon < text.find_first_of("/?#") && spelling::IsScheme(text.substr(0, colon))) {
    reference.scheme = text.substr(0, colon);
    text.remove_prefix(colon + 1);
  }
  if (text.starts_with("//")) {
    const std::size_t end = std::min(text.find_first_of("/?#", 2), text.size());
    reference.authority = text.substr(2, end - 2);
    text.remove_prefix(end);
  }
  if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
    reference.fragment = text.substr(hash + 1);
    text = text.substr(0, hash);
  }
  if (const std::size_t question = text.find('?'); question != std::string_view::npos) {
    reference.query = text.substr(question + 1);
    text = text.substr(0, question);
  }
  reference.path = text;
  return reference;
}

void DropLastSegment(std::string& output) {
  const std::size_t slash = output.rfind('/');
  output.erase(slash == std::string::npos ? 0 : slash);
}

// RFC 3986's removal of "." and ".." segments.
std::string RemoveDotSegments(std::string_view input) {
  std::string output;
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./") || input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../") || input == "/..") {
      input = input.size() == 3 ? std::string_view("/") : input.substr(3);
      DropLastSegment(output);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      const std::size_t next = std::min(input.find('/', 1), input.size());
      output.append(input.substr(0, next));
      input.remove_prefix(next);
    }
  }
  return output;
}

// Built in one buffer sized for both parts: adding to a copy of the tail
// would insert the head in front of it and move the tail's characters again.
std::string Joined(std::string_view head, std::string_view tail) {
  std::string joined;
  joined.reserve(head.size() + tail.size());
  joined.append(head).append(tail);
  return joined;
}

std::string Merged(const Reference& base, std::string_view path) {
  if (base.authority && base.path.empty()) return Joined("/", path);
  const std::size_t slash = base.path.rfind('/');
  return Joined(base.path.substr(0, slash == std::string_view::npos ? 0 : slash + 1), path);
}

}  // namespace

std::optional<std::string> ReferenceFault(std::string_view reference) {
  const Reference split = Split(reference);
  if (split.authority) {
    if (auto fault = spelling::AuthorityFault(*split.authority)) return fault;
  }
  // The path, query and fragment end the reference.
  return spelling::PathFault(reference.substr(static_cast<std::size_t>(split.path.data() - reference.data())));
}

std::string Resolve(std::string_view base_text, std::string_view reference_text) {
  const Reference base = Split(base_text);
  const Reference reference = Split(reference_text);
  Reference target = reference;
  std::string path;
  if (reference.scheme || reference.authority) {
    path = RemoveDotSegments(reference.path);
  } else if (reference.path.empty()) {
    path = std::string(base.path);
    if (!reference.query) target.query = base.query;
  } else {
    path = RemoveDotSegments(reference.path.starts_with('/') ? reference.path : Merged(base, reference.path));
  }
  if (!reference.scheme) {
    target.scheme = base.scheme;
    if (!reference.authority) target.authority = base.authority;
  }
  std::string resolved;
  if (target.scheme) resolved.append(*target.scheme).append(":");
  if (target.authority) resolved.append("//").append(*target.authority);
  resolved.append(path);
  if (target.query) resolved.append("?").append(*target.query);
  if (target.fragment) resolved.append("#").append(*target.fragment);
  return resolved;
}

}  // namespace tessocli::address
