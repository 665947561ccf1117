/*
 * Checks values given for settings and flags: URLs, object ids, filesystem paths, cluster and
 * database user names, passwords, credentials and enumerated flag values. Each public check takes
 * a config Value variant or a text and returns Ok() or a Fail status; many failures are built with
 * Wrapf around one of the shared error objects defined below. URL checking runs in layers.
 * CheckURL asks the address code for credential faults, IsRequestURI splits the scheme, authority
 * and path, and ValidUserinfo, ValidHost and ValidEscapes check each part. The Optional checks
 * accept a missing value or an empty text before applying the strict check.
 */
#include "internal/validate/validate.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <unordered_set>

#include <fmt/core.h>

#include "internal/address/address.h"
#include "internal/config/profile.h"
#include "internal/errors/gofmt.h"
#include "internal/utf8/case.h"

namespace tessocli::validate {
namespace {

// Common passwords, in lower case; only ever looked up whole.
const std::unordered_set<std::string>& CommonPasswords() {
  // The set is a function-local static, built once on the first call. WeakPassword lower-cases the
  // input before the lookup, so an entry only matches if it is written in lower case here.
  static const std::unordered_set<std::string> passwords = {
    "123456", "password", "12345678", "qwerty", "123456789", "12345", "1234", "111111", "1234567",
    "dragon", "123123", "baseball", "abc123", "football", "monkey", "letmein", "696969", "shadow",
    "master", "666666", "qwertyuiop", "123321", "mustang", "1234567890", "michael", "654321",
    "superman", "1qaz2wsx", "7777777", "121212", "000000", "qazwsx", "123qwe", "killer",
    "trustno1", "jordan", "jennifer", "zxcvbnm", "asdfgh", "hunter", "buster", "soccer", "harley",
    "batman", "andrew", "tigger", "sunshine", "iloveyou", "2000", "charlie", "robert", "thomas",
    "hockey", "ranger", "daniel", "starwars", "112233", "george", "computer", "michelle",
    "jessica", "pepper", "1111", "zxcvbn", "555555", "11111111", "131313", "freedom", "777777",
    "pass", "maggie", "159753", "aaaaaa", "ginger", "princess", "joshua", "cheese", "amanda",
    "summer", "love", "ashley", "nicole", "chelsea", "matthew", "access", "yankees", "987654321",
    "dallas", "austin", "thunder", "taylor", "matrix", "william", "corvette", "hello", "martin",
    "heather", "secret", "merlin", "diamond", "1234qwer", "hammer", "silver", "222222", "88888888",
    "anthony", "justin", "test", "bailey", "q1w2e3r4t5", "patrick", "internet", "scooter",
    "orange", "11111", "golfer", "cookie", "richard", "samantha", "bigdog", "guitar", "jackson",
    "whatever", "mickey", "chicken", "sparky", "snoopy", "maverick", "phoenix", "camaro", "peanut",
    "morgan", "welcome", "falcon", "cowboy", "ferrari", "samsung", "andrea", "smokey", "steelers",
    "joseph", "mercedes", "dakota", "arsenal", "eagles", "melissa", "boomer", "booboo", "spider",
    "nascar", "monster", "tigers", "yellow", "xxxxxx", "123123123", "gateway", "marina", "diablo",
    "bulldog", "qwer1234", "compaq", "purple", "banana", "junior", "hannah", "123654", "porsche",
    "lakers", "iceman", "money", "cowboys", "987654", "london", "tennis", "999999", "ncc1701",
    "coffee", "scooby", "0000", "miller", "boston", "q1w2e3r4", "brandon", "yamaha", "chester",
    "mother", "forever", "johnny", "edward", "333333", "oliver", "redsox", "player", "nikita",
    "knight", "fender", "barney", "midnight", "please", "brandy", "chicago", "badboy", "slayer",
    "rangers", "charles", "angel", "flower", "rabbit", "wizard", "jasper", "enter", "rachel",
    "chris", "steven", "winner", "adidas", "victoria", "natasha", "1q2w3e4r", "jasmine", "winter",
    "prince", "marine", "fishing", "cocacola", "casper", "james", "232323", "raiders", "888888",
    "marlboro", "gandalf", "asdfasdf", "crystal", "87654321", "12344321", "golden", "8675309",
    "mike", "2112", "warrior", "1q2w3e4r5t", "lucky", "brooklyn", "animal", "abcdef", "7777",
    "1234567891", "password1", "password123", "qwerty123", "qwerty1", "iloveyou1", "welcome1",
    "admin", "admin123", "administrator", "root", "toor", "changeme", "default", "guest", "login",
    "passw0rd", "p@ssw0rd", "p@ssword", "letmein123", "monkey123", "dragon123", "football1",
    "baseball1", "sunshine1", "princess1", "1qaz2wsx3edc", "qwertyuiop123", "1234567890a",
    "0987654321", "1111111111", "1q2w3e4r5t6y", "123456789a", "zaq12wsx", "qwerty12345",
    "abc12345", "abcd1234", "abcdefg", "abcdefgh", "12341234", "11223344", "123abc", "a123456",
    "a12345678", "aa123456", "qwe123", "asd123", "zxc123", "qweasd", "qweasdzxc", "1qazxsw2",
    "password12", "password1234", "passwordpassword", "superman1", "batman123", "trustno1a",
    "football123", "baseball123", "shadow123", "master123", "michael1", "jordan23", "charlie1",
    "hello123", "welcome123", "login123", "test123", "testing", "testing123", "secret123",
    "freedom1", "whatever1", "computer1", "internet1", "starwars1", "pokemon", "pokemon123",
    "minecraft", "minecraft123", "fortnite", "roblox", "naruto", "sasuke", "myspace1", "loveme",
    "lovely", "babygirl", "babygirl1", "iloveyou2", "ilovehim", "ilovehim1", "princess123",
    "football12", "soccer1", "soccer123", "hockey1", "basketball", "basketball1", "tinkerbell",
    "sweety", "sweetheart", "angel1", "angels", "buttercup", "butterfly", "cheese123", "chocolate",
    "chocolate1", "cookie123", "flowers", "friends", "friends1", "family", "family1", "mylove",
    "myhouse", "garfield", "snickers", "snowball", "spiderman", "spiderman1", "superstar",
    "sunflower", "qazwsxedc", "qazwsx123", "asdfghjkl", "asdfghjkl1", "zxcvbnm1", "zxcvbnm123",
    "mnbvcxz", "poiuytrewq", "lkjhgfdsa", "qwertyu", "qwerty1234", "1234abcd", "123456a",
    "123456q", "q123456", "123456qwerty", "12qwaszx", "1q2w3e", "1qaz", "google", "google123",
    "facebook", "twitter", "linkedin", "yahoo",
  };
  return passwords;
}

// Returns nullptr when the variant holds anything other than a string.
const std::string* AsText(const Value& value) { return std::get_if<std::string>(&value); }

bool IsNone(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// Only a missing value or an empty text counts as not given. Any other kind, such as a number,
// goes on to the strict check and fails there.
bool IsOptionalEmpty(const Value& value) {
  const std::string* text = AsText(value);
  return IsNone(value) || (text != nullptr && text->empty());
}

Error NotValid(const Value& value) { return Errorf("'{}' is not valid", FormatValue(value)); }

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Every "%" starts a two-digit hexadecimal escape.
bool ValidEscapes(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // An escape needs two characters after "%": "%4" at the end fails, while "%41" passes. The i
    // += 2 then skips the two digits.
    if (i + 2 >= text.size()) return false;
    if (!IsHex(text[i + 1]) || !IsHex(text[i + 2])) return false;
    i += 2;
  }
  return true;
}

// Characters a host may hold besides letters, digits and escapes.
bool ValidHostChar(char c) {
  // Bytes at or above 0x80 pass unchecked, so UTF-8 host names are accepted.
  if (static_cast<unsigned char>(c) >= 0x80 || IsAlnum(c)) return true;
  return std::string_view("-_.~!$&'()*+,;=:[]<>\"").find(c) != std::string_view::npos;
}

// User information before "@": letters, digits, escapes and a few marks.
bool ValidUserinfo(std::string_view userinfo) {
  return ValidEscapes(userinfo) && std::all_of(userinfo.begin(), userinfo.end(), [](char c) {
           // "%" may appear here because ValidEscapes has already required each one to start an
           // escape. "@" may appear because the split at the last "@" leaves any earlier ones
           // inside the userinfo.
           return IsAlnum(c) || std::string_view("-._:~!$&'()*+,;=%@").find(c) != std::string_view::npos;
         });
}

bool ValidHost(std::string_view host) {
  // For a bracketed host only the part after "]" is checked: it must be empty or a colon followed
  // by digits. "[::1]:8080" passes and "[::1]x" fails.
  if (!host.empty() && host.front() == '[') {
    size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    std::string_view port = host.substr(close + 1);
    if (!port.empty() && port.front() != ':') return false;
    // An empty port after the colon, as in "[::1]:", passes, since all_of on an empty range is
    // true.
    return std::all_of(port.begin() + (port.empty() ? 0 : 1), port.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  }
  // The last colon separates the port. Digits may be absent ("host:" passes), but any non-digit
  // after the colon fails, as in "a:b".
  if (size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    std::string_view port = host.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
      return false;
    }
    host = host.substr(0, colon);
  }
  return ValidEscapes(host) && std::all_of(host.begin(), host.end(), [](char c) {
           return c == '%' || ValidHostChar(c);
         });
}

// The scheme when the text begins with one ("http:"), else empty; nullopt for
// a text that begins with ":".
std::optional<std::string_view> Scheme(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isalpha(static_cast<unsigned char>(c))) continue;
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.') {
      if (i == 0) return std::string_view();
      continue;
    }
    if (c == ':') {
      if (i == 0) return std::nullopt;
      return text.substr(0, i);
    }
    return std::string_view();
  }
  return std::string_view();
}

// Whether the text starts with "http://" or "https://", in any letter case.
bool IsHTTP(std::string_view text) {
  const std::string start = utf8::ToLower(text.substr(0, 8));
  return start.starts_with("http://") || start.starts_with("https://");
}

// An absolute URL with a scheme and a hierarchical part, or an absolute path,
// as an HTTP request line would carry it.
bool IsRequestURI(std::string_view text) {
  // A control character or DEL anywhere in the text refuses it.
  if (std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
      })) {
    return false;
  }
  auto scheme = Scheme(text);
  if (!scheme) return false;
  // rest is what follows "scheme:", or the whole text when there is no scheme.
  std::string_view rest = text.substr(scheme->empty() ? 0 : scheme->size() + 1);
  // The query is cut off before the checks, so only the part before "?" must have valid escapes.
  rest = rest.substr(0, rest.find('?'));
  // Both forms must go on with "/", so "x/" and "http:x/" fail.
  if (rest.empty() || rest.front() != '/') return false;
  // An authority is parsed only after a scheme. Without one, "//x/" is taken as a path and only
  // its escapes are checked.
  if (!scheme->empty() && rest.starts_with("//")) {
    std::string_view authority = rest.substr(2);
    size_t slash = authority.find('/');
    std::string_view path = slash == std::string_view::npos ? "" : authority.substr(slash);
    authority = authority.substr(0, slash);
    // Splitting at the last "@" turns "a@b@host" into the userinfo "a@b" and the host "host".
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
      if (!ValidUserinfo(authority.substr(0, at))) return false;
      authority = authority.substr(at + 1);
    }
    return ValidHost(authority) && ValidEscapes(path);
  }
  return ValidEscapes(rest);
}

// A text ending with "/" that is a request URI. An address set here carries
// credentials: beyond that, it is refused only where the address reading
// would send them elsewhere than its text seems to say (a password cut by a
// raw "/", "?" or "#", named before anything the cut leaves) or to no host
// at all. What no request can use otherwise ("/x/", "ftp://x/") is kept, and
// refused where a command uses it.
Status CheckURL(const std::string& text) {
  // Each message built here shows this redacted form, never the raw text.
  const std::string shown = errors::RedactedCredentialAddress(text);
  if (text.empty() || text.back() != '/') return Fail(Errorf("'{}' must have a trailing slash", shown));
  const auto refused = [&](address::Fault fault) {
    return Fail(Errorf("'{}' is not a valid URL: {}", shown, address::Explain(fault)));
  };
  // The fault is computed once and consulted twice. A split password is refused before the shape
  // check, but a missing host is refused only after it, and only for http or https.
  const address::Fault fault = address::FaultOf(text, address::Use::kCredentials);
  if (fault == address::Fault::kSplitPassword) return refused(fault);
  if (!IsRequestURI(text)) return Fail(Errorf("'{}' is not a valid URL", shown));
  if (fault == address::Fault::kNoHost && IsHTTP(text)) return refused(fault);
  return Ok();
}

Status CheckPath(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, and any failure, whether a missing entry or no permission, counts
  // as an invalid path. Files and directories both pass.
  if (::stat(path.c_str(), &info) != 0) {
    return Fail(Wrapf(ErrInvalidPath(), "{}: {}", ErrInvalidPath(), path));
  }
  return Ok();
}

}  // namespace

// Each error is a function-local static, so every call returns a reference to the same object. The
// checks below pass that object as the first argument of Wrapf.
const Error& ErrMissingCredentials() {
  static const Error error("missing credentials");
  return error;
}
const Error& ErrInvalidPath() {
  static const Error error("invalid path");
  return error;
}
const Error& ErrInvalidClusterName() {
  static const Error error("invalid cluster name");
  return error;
}
const Error& ErrInvalidDBUsername() {
  static const Error error("invalid db username");
  return error;
}
const Error& ErrCommonPassword() {
  static const Error error("the password provided is too common");
  return error;
}
const Error& ErrShortPassword() {
  static const Error error("the password provided is too short");
  return error;
}

std::string FormatValue(const Value& value) {
  if (IsNone(value)) return "<nil>";
  // A Composite prints as "[]" whatever it contains.
  if (std::holds_alternative<config::Composite>(value)) return "[]";
  return config::ValueText(value);
}

Status URL(const Value& value) {
  const std::string* text = AsText(value);
  if (text == nullptr) return Fail(NotValid(value));
  return CheckURL(*text);
}

Status OptionalURL(const Value& value) {
  // A missing value or an empty text is accepted; any other value must pass URL, and a non-text
  // value fails there as not valid.
  if (IsOptionalEmpty(value)) return Ok();
  return URL(value);
}

Status ObjectID(std::string_view id) {
  // The id must be exactly 24 bytes, every one a hexadecimal digit in either case.
  if (id.size() != 24 || !std::all_of(id.begin(), id.end(), IsHex)) {
    return Fail(Errorf("the provided value '{}' is not a valid Id", id));
  }
  return Ok();
}

Status OptionalObjectID(const Value& value) {
  if (IsOptionalEmpty(value)) return Ok();
  const std::string* text = AsText(value);
  if (text == nullptr) return Fail(NotValid(value));
  return ObjectID(*text);
}

Status Credentials(const config::CredentialsGetter& profile) {
  // Both keys must be non-empty; if either one is empty, the check fails.
  if (!profile.PrivateAPIKey().empty() && !profile.PublicAPIKey().empty()) return Ok();
  return Fail(Wrapf(ErrMissingCredentials(), "{}\n\nTo set credentials, run: {} {}", ErrMissingCredentials(),
                    config::ToolName, "config"));
}

Status Credentials() { return Credentials(config::Default()); }

Status FlagInSlice(std::string_view value, std::string_view flag, const std::vector<std::string>& allowed) {
  // The match is exact and case-sensitive. For allowed {"a", "b"} the message lists "a", "b". An
  // empty list never matches and lists "".
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return Ok();
  std::string joined;
  for (size_t i = 0; i < allowed.size(); ++i) {
    if (i > 0) joined += "\", \"";
    joined += allowed[i];
  }
  return Fail(Errorf("invalid value for \"{}\", allowed values: \"{}\"", flag, joined));
}

Status Path(const Value& value) {
  const std::string* text = AsText(value);
  if (text == nullptr) return Fail(Wrapf(ErrInvalidPath(), "{}: {}", ErrInvalidPath(), FormatValue(value)));
  return CheckPath(*text);
}

Status OptionalPath(const Value& value) {
  if (IsOptionalEmpty(value)) return Ok();
  // A non-text value is reported here as "not valid" instead of reaching Path's invalid-path
  // message.
  if (AsText(value) == nullptr) return Fail(NotValid(value));
  return Path(value);
}

Status ClusterName(const Value& value) {
  const std::string* text = AsText(value);
  if (text == nullptr) {
    return Fail(Wrapf(ErrInvalidClusterName(), "{}: {}", ErrInvalidClusterName(), FormatValue(value)));
  }
  // The first character must be a letter or digit, and every later one a letter, digit or hyphen.
  // "-a" fails, "a-" passes, and an empty text fails.
  const bool valid = !text->empty() && IsAlnum(text->front()) &&
                     std::all_of(text->begin(), text->end(), [](char c) { return IsAlnum(c) || c == '-'; });
  if (valid) return Ok();
  return Fail(Wrapf(ErrInvalidClusterName(),
                    "{}. Cluster names can only contain ASCII letters, numbers, and hyphens: {}",
                    ErrInvalidClusterName(), *text));
}

Status DBUsername(const Value& value) {
  const std::string* text = AsText(value);
  if (text == nullptr) {
    return Fail(Wrapf(ErrInvalidDBUsername(), "{}: {}", ErrInvalidDBUsername(), FormatValue(value)));
  }
  // The same rule as cluster names, with "_" also allowed after the first character.
  const bool valid = !text->empty() && IsAlnum(text->front()) &&
                     std::all_of(text->begin(), text->end(),
                                 [](char c) { return IsAlnum(c) || c == '-' || c == '_'; });
  if (valid) return Ok();
  return Fail(Wrapf(ErrInvalidDBUsername(), "{}: {}", ErrInvalidDBUsername(), *text));
}

Status WeakPassword(const Value& value) {
  const std::string* text = AsText(value);
  if (text == nullptr) return Fail(ErrCommonPassword());
  // The length is counted in bytes, so each multi-byte character counts once per byte: "é" counts
  // 2.
  if (text->size() < MinPasswordLength) {
    return Fail(Wrapf(ErrShortPassword(), "{} min: {}", ErrShortPassword(), MinPasswordLength));
  }
  // utf8::ToLower applies the simple case mapping, so "PassWord" and "PASSWORD" both match the
  // entry "password".
  if (CommonPasswords().contains(utf8::ToLower(*text))) return Fail(ErrCommonPassword());
  return Ok();
}

}  // namespace tessocli::validate
