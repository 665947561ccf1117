#include "internal/address/address.h"
#include "internal/address/parts.h"
#include "internal/address/spelling.h"

#include <algorithm>

namespace tessocli::address {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "host", "host:port" or "[address]" with or without ":port": the host never
// empty (a library that skips an empty authority would send to what follows
// it), the port digits only, or none after the ":" (the scheme's own).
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
  return std::all_of(port.begin(), port.end(), IsDigit);
}

std::optional<std::size_t> AuthorityBegin(std::string_view text, Form form) {
  if (text.starts_with("//")) return 2;
  const std::size_t scheme_end = text.find("://");
  if (form == Form::kText) {
    if (scheme_end == std::string_view::npos) return std::nullopt;
    return scheme_end + 3;
  }
  const bool has_scheme = scheme_end != std::string_view::npos && spelling::IsScheme(text.substr(0, scheme_end));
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

std::optional<std::string> SpellingFault(std::string_view address, Extent extent) {
  const auto authority = Read(address, Form::kAddress);
  if (auto fault = spelling::AuthorityFault(address.substr(authority->begin, authority->end - authority->begin))) {
    return fault;
  }
  if (extent == Extent::kAuthority) return std::nullopt;
  return spelling::PathFault(address.substr(authority->end));
}

std::optional<BaseRefusal> RefusalAsBase(std::string_view address) {
  const auto refused = [](BaseRefusal::Kind kind, std::string_view reason) {
    return std::optional<BaseRefusal>(BaseRefusal{kind, std::string(reason)});
  };
  const Fault fault = FaultOf(address, Use::kCredentials);
  if (fault == Fault::kSplitPassword) return refused(BaseRefusal::kSplitPassword, Explain(fault));
  const auto authority = Read(address, Form::kAddress);
  // Without "scheme://" or "//" the reading's authority is a guess ("user:pw@host/"),
  // whose spelling says nothing a user would act on.
  if (authority->begin > 0) {
    // With a scheme, an authority that cannot be taken apart comes before
    // anything else; without one ("//h/") every request fails anyway, so a
    // client takes it, as the set-up's question does.
    if (!address.starts_with("//")) {
      const std::string_view inside = address.substr(authority->begin, authority->end - authority->begin);
      if (auto why = spelling::AuthorityFault(inside, spelling::Scope::kReading)) {
        return refused(BaseRefusal::kUnreadable, *why);
      }
    }
    if (auto why = SpellingFault(address, Extent::kWhole)) return refused(BaseRefusal::kMisspelt, *why);
  }
  const std::string_view rest = address.substr(authority->end);
  if (!rest.substr(0, rest.find_first_of("?#")).ends_with("/")) return refused(BaseRefusal::kNoTrailingSlash, "");
  if (fault != Fault::kNone) return refused(BaseRefusal::kNoHost, Explain(fault));
  const auto parts = PartsOf(address);  // none for a value that starts with its path
  if (!parts || parts->scheme.empty()) return refused(BaseRefusal::kNoScheme, "missing protocol scheme");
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
