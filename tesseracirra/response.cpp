/*
 * Implements the paging helpers of Response and the parsing of the service-version header.
 * IsLastPage and CurrentPage read the "next" and "self" links, skipping null links.
 * ParseServiceVersion splits the header at ';' and keeps the values of the two known keys.
 */
#include "tesseracirra/response.h"

#include <boost/url.hpp>

#include <charconv>

#include <fmt/core.h>

#include "internal/errors/gofmt.h"
#include "internal/http/message.h"
#include "internal/wire/present.h"

namespace tessocli::tesseracirra {
namespace {

// Returns the first present link with the given relation, or nullptr; the pointer points into
// links and is valid only while they live.
const Link* LinkOf(const NullableLinks& links, std::string_view rel) {
  for (const Link& link : wire::PresentElements(links)) {
    if (link.Rel == rel) return &link;
  }
  return nullptr;
}

// A string of only whitespace gives an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\v\f";
  auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string ServiceVersion::String() const { return fmt::format("gitHash={}; versionString={}", GitHash, Version); }

// An empty link list or one without "next" counts as the last page.
bool Response::IsLastPage() const { return LinkOf(Links, "next") == nullptr; }

// For a self href "...?pageNum=3" the result is 3. A missing pageNum, or one like "3x", fails with
// 'parsing "3x": invalid syntax' wrapped in "error getting current page".
Result<std::int64_t> Response::CurrentPage() const {
  const Link* self = LinkOf(Links, "self");
  if (self == nullptr) return Fail("no self link found");
  auto href = boost::urls::parse_uri_reference(self->Href);
  if (!href) return Fail(Errorf("parse {}: {}", errors::Quote(self->Href), href.error().message()));
  std::string page;
  auto params = href->params();
  if (auto it = params.find("pageNum"); it != params.end()) page = (*it).value;
  std::int64_t number = 0;
  auto [end, ec] = std::from_chars(page.data(), page.data() + page.size(), number);
  // The whole value must be digits that parse; a trailing character or an empty value is an error.
  if (page.empty() || ec != std::errc() || end != page.data() + page.size()) {
    Error cause = Errorf("parsing {}: invalid syntax", errors::Quote(page));
    return Fail(Wrapf(cause, "error getting current page: {}", cause.Message()));
  }
  return number;
}

// For example, "gitHash=abc; versionString=1.2" gives GitHash "abc" and Version "1.2". A non-empty
// header without either key still gives a version with empty fields, not nullopt, and a repeated
// key keeps its last value.
std::optional<ServiceVersion> ParseServiceVersion(std::string_view header) {
  if (header.empty()) return std::nullopt;
  tesseracirra::ServiceVersion version;
  std::size_t start = 0;
  // The loop ends only through the break below; a trailing ';' just yields one empty part.
  while (start <= header.size()) {
    auto end = header.find(';', start);
    // With no ';' left, npos as the length takes the rest of the header.
    std::string_view part = Trim(header.substr(start, end == std::string_view::npos ? end : end - start));
    auto equals = part.find('=');
    std::string_view key = part.substr(0, equals);
    // A part without "=" has no value to take; a value ends at the next "=".
    if (equals != std::string_view::npos) {
      std::string_view value = part.substr(equals + 1);
      // For example, "gitHash=a=b" keeps "a".
      value = value.substr(0, value.find('='));
      if (key == "gitHash") version.GitHash = std::string(value);
      if (key == "versionString") version.Version = std::string(value);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return version;
}

std::optional<ServiceVersion> Response::ServiceVersion() const {
  // Without an HTTP answer there is no header to read.
  if (!Response) return std::nullopt;
  return ParseServiceVersion(Response->headers.Get(kServiceVersionHeader));
}

}  // namespace tessocli::tesseracirra
