#include "internal/address/address.h"
#include "internal/address/parts.h"

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>

namespace tessocli::address {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "http", "git+ssh": a letter, then letters, digits, "+", "-" or ".".
bool IsScheme(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

// "host", "host:port" or "[address]" with or without ":port": the host never
// empty (a library that skips an empty authority would send to what follows
// it), the port digits only and at least one ("u:" may as well be a user
// whose password began with a "/").
bool IsHostAndPort(std::string_view text) {
  std::string_view port;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    const std::string_view rest = text.substr(close + 1);
    if (rest.empty()) return true;
    if (rest.front() != ':') return false;
    port = rest.substr(1);
  } else {
    const std::size_t colon = text.find(':');
    if (colon == 0 || text.empty()) return false;
    if (colon == std::string_view::npos) return true;
    port = text.substr(colon + 1);
  }
  return !port.empty() && std::all_of(port.begin(), port.end(), IsDigit);
}

std::optional<std::size_t> AuthorityBegin(std::string_view text, Form form) {
  if (text.starts_with("//")) return 2;
  const std::size_t scheme_end = text.find("://");
  if (form == Form::kText) {
    if (scheme_end == std::string_view::npos) return std::nullopt;
    return scheme_end + 3;
  }
  const bool has_scheme = scheme_end != std::string_view::npos && IsScheme(text.substr(0, scheme_end));
  return has_scheme ? scheme_end + 3 : 0;
}

}  // namespace

std::optional<Authority> Read(std::string_view text, Form form) {
  const auto begin = AuthorityBegin(text, form);
  if (!begin) return std::nullopt;
  Authority authority{.begin = *begin, .end = std::min(text.find_first_of("/?#", *begin), text.size())};
  const std::string_view inside = text.substr(authority.begin, authority.end - authority.begin);
  const std::size_t last_at = inside.rfind('@');
  if (last_at != std::string_view::npos) authority.at = authority.begin + last_at;
  // A value that starts with its path ("/x/") has no authority to place.
  const bool path_only = authority.begin == 0 && inside.empty();
  authority.host_reads =
      path_only || IsHostAndPort(last_at == std::string_view::npos ? inside : inside.substr(last_at + 1));
  authority.at_follows = text.find('@', authority.end) != std::string_view::npos;
  return authority;
}

Fault FaultOf(std::string_view address, Use use) {
  const auto authority = Read(address, Form::kAddress);
  if (use == Use::kCredentials && authority->at_follows) return Fault::kSplitPassword;
  if (!authority->host_reads) return Fault::kNoHost;
  return Fault::kNone;
}

std::string_view Explain(Fault fault) {
  switch (fault) {
    case Fault::kSplitPassword:
      return R"(its password holds a raw "/", "?" or "#": percent-encode the password ("/" as %2F, "?" as %3F, "#" as %23))";
    case Fault::kNoHost:
      return "its authority holds no host with an optional numeric port";
    case Fault::kNone:
      break;
  }
  return {};
}

std::optional<BaseRefusal> RefusalAsBase(std::string_view address) {
  const auto refused = [](BaseRefusal::Kind kind, std::string_view reason) {
    return std::optional<BaseRefusal>(BaseRefusal{kind, std::string(reason)});
  };
  const Fault fault = FaultOf(address, Use::kCredentials);
  if (fault == Fault::kSplitPassword) return refused(BaseRefusal::kSplitPassword, Explain(fault));
  // The URL library reads the user part only up to its first "@": it is
  // given the address as it is sent.
  const std::string sent = ForSending(address);
  const auto parsed = boost::urls::parse_uri_reference(sent);
  if (!parsed) return refused(BaseRefusal::kUnreadable, parsed.error().message());
  if (!parsed->encoded_path().ends_with("/")) return refused(BaseRefusal::kNoTrailingSlash, "");
  if (fault != Fault::kNone) return refused(BaseRefusal::kNoHost, Explain(fault));
  // The URL library takes "user" of "user:pw@host/" for a scheme; the
  // reading finds one only before "://".
  const auto parts = PartsOf(address);
  if (!parsed->has_scheme() || !parts || parts->scheme.empty()) {
    return refused(BaseRefusal::kNoScheme, "missing protocol scheme");
  }
  if (const std::string scheme = SchemeOf(*parts); scheme != "http" && scheme != "https") {
    return refused(BaseRefusal::kUnsupportedScheme, "unsupported protocol scheme \"" + parts->scheme + "\"");
  }
  return std::nullopt;
}

std::string ForSending(std::string_view address) {
  std::string sent(address);
  const auto authority = Read(address, Form::kAddress);
  if (authority->at == kNone || !authority->host_reads) return sent;
  for (std::size_t i = authority->at; i-- > authority->begin;) {
    if (sent[i] == '@') sent.replace(i, 1, "%40");
  }
  return sent;
}

std::string AsWritten(std::string_view sent, std::string_view written) {
  const std::string_view written_start = written.substr(0, Read(written, Form::kAddress)->end);
  const std::string sent_start = ForSending(written_start);
  if (written_start.empty() || Read(sent, Form::kAddress)->end != sent_start.size() || !sent.starts_with(sent_start)) {
    return std::string(sent);
  }
  return std::string(written_start).append(sent.substr(sent_start.size()));
}

}  // namespace tessocli::address
