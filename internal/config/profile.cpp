#include "internal/config/profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "internal/config/atomic_file.h"
#include "internal/config/logger.h"
#include "internal/config/nesting.h"
#include "internal/config/toml.h"
#include "internal/errors/gofmt.h"
#include "internal/fileread/fileread.h"
#include "internal/utf8/case.h"
#include "internal/utf8/utf8.h"

namespace tessocli::config {
namespace {

constexpr std::string_view kEnvPrefix = "TCLI_";
constexpr std::string_view kRedacted = "redacted";
constexpr std::array<std::string_view, 12> kSearchExtensions = {
    "json", "toml", "yaml", "yml", "properties", "props", "prop", "hcl", "tfvars", "dotenv", "env", "ini"};

// Profile names and keys are cased as every user text is, by Unicode.
std::string Lower(std::string_view text) { return utf8::ToLower(text); }
std::string Upper(std::string_view text) { return utf8::ToUpper(text); }

// Keys are case-insensitive and base_url is a second name of corvane_url.
std::string CanonicalKey(std::string_view key) {
  std::string lowered = Lower(key);
  return lowered == keys::BaseURL ? std::string(keys::CorvaneURL) : lowered;
}

bool IsProperty(std::string_view key) {
  const auto& properties = Properties();
  return std::find(properties.begin(), properties.end(), key) != properties.end();
}

// Lower-cases every key, recursively, and folds base_url into corvane_url at
// each level; an explicit corvane_url wins over base_url.
toml::table Normalise(const toml::table& source) {
  toml::table out;
  bool hasCorvaneURL = false;
  for (auto&& [key, node] : source) {
    const std::string name = Lower(key.str());
    if (name == keys::CorvaneURL) hasCorvaneURL = true;
  }
  for (auto&& [key, node] : source) {
    std::string name = Lower(key.str());
    if (name == keys::BaseURL) {
      if (hasCorvaneURL) continue;
      name = std::string(keys::CorvaneURL);
    }
    if (const toml::table* nested = node.as_table()) {
      out.insert_or_assign(name, Normalise(*nested));
    } else {
      node.visit([&](auto&& leaf) { out.insert_or_assign(name, leaf); });
    }
  }
  return out;
}

Value ToValue(const toml::node& node) {
  if (auto text = node.value_exact<std::string>()) return *text;
  if (auto flag = node.value_exact<bool>()) return *flag;
  if (auto number = node.value_exact<int64_t>()) return *number;
  if (auto number = node.value_exact<double>()) return *number;
  if (node.is_table() || node.is_array()) return Composite{};
  std::ostringstream text;  // dates and times keep their TOML text form
  node.visit([&](auto&& leaf) { text << leaf; });
  return text.str();
}

void PutValue(toml::table& table, const std::string& key, const Value& value) {
  struct Visitor {
    toml::table& table;
    const std::string& key;
    void operator()(std::monostate) const { table.erase(key); }
    void operator()(const std::string& text) const { table.insert_or_assign(key, text); }
    void operator()(bool flag) const { table.insert_or_assign(key, flag); }
    void operator()(int64_t number) const { table.insert_or_assign(key, number); }
    void operator()(double number) const { table.insert_or_assign(key, number); }
    void operator()(Composite) const { table.insert_or_assign(key, toml::table{}); }
  };
  std::visit(Visitor{table, key}, value);
}

bool IsEmptyText(const Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr && text->empty();
}

// Anything but a directory counts as the configuration file.
bool IsCandidate(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

Result<toml::table> ParseTOML(const std::string& content, const std::string& path) {
  try {
    return toml::parse(content, path);
  } catch (const toml::parse_error& error) {
    const auto& where = error.source().begin;
    return Fail(Errorf("While parsing config: toml: line {}, column {}: {}", where.line, where.column,
                       error.description()));
  }
}

// Files nested deeper than any real configuration are refused unparsed.
constexpr std::size_t kMaxNesting = 128;

// How the configuration file is read. A reader takes a shared lock, so that
// a write in place is seen whole or not at all. A writer reads under the
// exclusive lock that it holds itself: a shared one asked for on another
// descriptor would wait for that one, for ever.
enum class Reading { kShared, kUnderOwnWriteLock };

// The configuration file as it is now, keys normalised: the first candidate
// in the search order; no file gives an empty table.
Result<toml::table> ReadConfiguration(const std::string& configDir, Reading reading) {
  std::string found;
  for (std::string_view extension : kSearchExtensions) {
    std::string candidate = fmt::format("{}/{}.{}", configDir, ToolName, extension);
    if (IsCandidate(candidate)) {
      found = std::move(candidate);
      break;
    }
  }
  if (found.empty()) {
    std::string bare = fmt::format("{}/{}", configDir, ToolName);
    if (!IsCandidate(bare)) return toml::table{};
    found = std::move(bare);
  }
  // A pipe or device would block the start or never end: it is refused unread.
  auto content = reading == Reading::kShared ? fileread::ReadRegularShared(found) : fileread::ReadRegular(found);
  if (!content) return Fail(content.error());
  if (TOMLNestingDepth(*content) > kMaxNesting) {
    return Fail(Errorf("While parsing config: {}: tables and arrays nested more than {} levels deep", found,
                       kMaxNesting));
  }
  auto parsed = ParseTOML(*content, found);
  if (!parsed) return Fail(parsed.error());
  return Normalise(*parsed);
}

// A text of printable ASCII without apostrophes is written between
// apostrophes, as it is; any other text quoted on one line with escapes. The
// library's own choice of form would cut short a text that holds three
// apostrophes and drop a line break that a text starts with.
constexpr toml::format_flags kQuotedFlags =
    toml::toml_formatter::default_flags & ~(toml::format_flags::allow_literal_strings |
                                            toml::format_flags::allow_multi_line_strings);

bool WritesAsIs(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '\''; });
}

// Keys are written here, not by the library: it leaves a key bare when
// apostrophes, tabs or line breaks are all that keep it from being bare, and
// such a file no longer reads.
std::string KeyText(std::string_view key) {
  auto bare = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  if (!key.empty() && std::all_of(key.begin(), key.end(), bare)) return std::string(key);
  std::string quoted = "\"";
  for (char c : key) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      quoted += fmt::format("\\u{:04X}", static_cast<unsigned char>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A value in its inline form; tables inside values are inline tables.
std::string ValueText(const toml::node& node) {
  if (const toml::table* table = node.as_table()) {
    std::string text;
    for (auto&& [key, value] : *table) {
      text += fmt::format("{} {} = {}", text.empty() ? "" : ",", KeyText(key.str()), ValueText(value));
    }
    return "{" + text + (text.empty() ? "}" : " }");
  }
  if (const toml::array* array = node.as_array()) {
    std::string text;
    for (const toml::node& element : *array) text += (text.empty() ? " " : ", ") + ValueText(element);
    return "[" + text + (text.empty() ? "]" : " ]");
  }
  if (const auto* text = node.as_string(); text != nullptr && WritesAsIs(text->get())) {
    return "'" + text->get() + "'";
  }
  std::ostringstream text;
  text << toml::toml_formatter(node, kQuotedFlags);
  return text.str();
}

// The table's values, then each table in it under its header.
void WriteTable(std::string& out, const toml::table& table, const std::string& header) {
  for (auto&& [key, node] : table) {
    if (!node.is_table()) out += fmt::format("{} = {}\n", KeyText(key.str()), ValueText(node));
  }
  for (auto&& [key, node] : table) {
    if (!node.is_table()) continue;
    std::string path = header.empty() ? KeyText(key.str()) : header + "." + KeyText(key.str());
    if (!out.empty()) out += '\n';
    out += "[" + path + "]\n";
    WriteTable(out, *node.as_table(), path);
  }
}

Status CheckProfileNameEncoding(std::string_view name) {
  if (utf8::IsValid(name)) return Ok();
  return Fail(Errorf("profile name {} is not valid UTF-8", errors::Quote(name)));
}

// Whether every text in node, the keys of its tables included, is UTF-8.
bool IsValidText(const toml::node& node) {
  if (const auto* text = node.as_string()) return utf8::IsValid(text->get());
  if (const toml::table* table = node.as_table()) {
    return std::all_of(table->begin(), table->end(),
                       [](auto&& entry) { return utf8::IsValid(entry.first.str()) && IsValidText(entry.second); });
  }
  if (const toml::array* array = node.as_array()) {
    return std::all_of(array->begin(), array->end(), [](const toml::node& element) { return IsValidText(element); });
  }
  return true;
}

// What of an entry is not UTF-8: its key, else its value, which is named,
// never shown (it may be an API key).
std::optional<std::string> NonUTF8Part(std::string_view key, const toml::node& value) {
  if (!utf8::IsValid(key)) return fmt::format("key {}", errors::Quote(key));
  if (!IsValidText(value)) return fmt::format("value of {}", errors::Quote(key));
  return std::nullopt;
}

// A TOML file is UTF-8 throughout: a name or value in another encoding (a
// Latin-1 terminal's) would leave a file that no later run can read, not even
// to repair it.
Status CheckWritable(const toml::table& document) {
  for (auto&& [key, node] : document) {
    const std::string_view name = key.str();
    const toml::table* table = node.as_table();
    if (table == nullptr) {
      if (auto part = NonUTF8Part(name, node)) return Fail(Errorf("the {} is not valid UTF-8", *part));
      continue;
    }
    if (auto checked = CheckProfileNameEncoding(name); !checked) return checked;
    for (auto&& [inner, value] : *table) {
      if (auto part = NonUTF8Part(inner.str(), value)) {
        return Fail(Errorf("the {} in profile {} is not valid UTF-8", *part, errors::Quote(name)));
      }
    }
  }
  return Ok();
}

Status WriteDocument(FileUpdate& update, const toml::table& document) {
  if (auto checked = CheckWritable(document); !checked) return checked;
  std::string text;
  WriteTable(text, document, "");
  return update.Write(text);
}

}  // namespace

// One Set or SetGlobal, kept so that a write can replay it over the file as
// it is when the write happens.
struct SettingChange {
  std::optional<std::string> table;  // the profile's name; none: the top level
  std::string key;
  Value value;
};

struct Profile::Store {
  toml::table file;             // the configuration file, keys normalised
  std::vector<SettingChange> changes;  // in memory, in the order made
  bool environment = false;

  // `base` with the in-memory changes applied. A change to a profile works on
  // its table, which it creates (or puts in place of a value that is not a
  // table), so a profile set in memory is a profile.
  toml::table Overlay(toml::table base) const {
    for (const SettingChange& change : changes) {
      if (!change.table) {
        PutValue(base, change.key, change.value);
        continue;
      }
      if (!base.get_as<toml::table>(*change.table)) base.insert_or_assign(*change.table, toml::table{});
      PutValue(*base.get_as<toml::table>(*change.table), change.key, change.value);
    }
    return base;
  }

  toml::table Memory() const { return Overlay(toml::table{}); }
  toml::table Resolved() const { return Overlay(file); }

  std::optional<Value> TopLevel(const std::string& key) const {
    const toml::table memory = Memory();
    if (const toml::node* node = memory.get(key)) return ToValue(*node);
    if (auto text = EnvironmentValue(key)) return *text;
    if (const toml::node* node = file.get(key)) return ToValue(*node);
    return std::nullopt;
  }

  std::optional<std::string> EnvironmentValue(std::string_view key) const {
    if (!environment) return std::nullopt;
    const std::string variable = std::string(kEnvPrefix) + Upper(key);
    const char* text = std::getenv(variable.c_str());
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::string(text);
  }

  // The profile's table with the in-memory changes applied over the file's.
  toml::table ProfileTable(const std::string& name) const {
    const toml::table resolved = Resolved();
    if (const toml::table* table = resolved.get_as<toml::table>(name)) return *table;
    return {};
  }

  std::optional<Value> InProfile(const std::string& name, const std::string& key) const {
    toml::table table = ProfileTable(name);
    if (const toml::node* node = table.get(key)) return ToValue(*node);
    return std::nullopt;
  }

  // Everything a write puts into the file, given the file as it is now: its
  // settings with the environment overrides of their keys, then the
  // in-memory changes. A value set in memory outranks the environment, as it
  // does for Get, so the environment replaces only values from the file.
  toml::table Document(const toml::table& current) const {
    toml::table document = current;
    const toml::table memory = Memory();
    for (auto&& [key, node] : current) {
      if (node.is_table() || memory.contains(key.str())) continue;
      if (auto text = EnvironmentValue(key.str())) document.insert_or_assign(key, std::move(*text));
    }
    return Overlay(std::move(document));
  }

  // Reads, changes and writes the file as one step under its lock, so that
  // processes writing at once each see the others' writes. The store itself
  // keeps what it loaded.
  Status Rewrite(const std::string& configDir, const std::string& filename,
                 const std::function<void(toml::table&)>& change) const {
    auto update = FileUpdate::Begin(filename);
    if (!update) return Fail(update.error());
    auto current = ReadConfiguration(configDir, Reading::kUnderOwnWriteLock);
    if (!current) return Fail(current.error());
    toml::table document = Document(*current);
    change(document);
    return WriteDocument(*update, document);
  }
};

Status CheckProfileName(std::string_view name) {
  if (auto checked = CheckProfileNameEncoding(name); !checked) return checked;
  if (!IsProperty(Lower(name))) return Ok();
  return Fail(Errorf("'{}' is the name of a property and cannot name a profile", name));
}

const std::vector<std::string>& Properties() {
  static const std::vector<std::string> properties = {
      std::string(keys::ProjectID),     std::string(keys::OrgID),
      std::string(keys::Service),       std::string(keys::PublicAPIKey),
      std::string(keys::PrivateAPIKey), std::string(keys::Output),
      std::string(keys::CorvaneURL),    std::string(keys::BaseURL),
      std::string(keys::CorvaneCACertificate), std::string(keys::CorvaneSkipVerify),
      std::string(keys::TessoShellPath), std::string(keys::SkipUpdateCheck)};
  return properties;
}

bool IsTrue(std::string_view text) {
  static constexpr std::array<std::string_view, 8> truths = {"true", "True", "TRUE", "y",
                                                             "Y",    "yes",  "Yes",  "YES"};
  return std::find(truths.begin(), truths.end(), text) != truths.end();
}

Result<std::string> ConfigDir() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::string(xdg);
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return Fail("$HOME is not defined");
  return fmt::format("{}/.config", home);
}

Profile::Profile(std::string_view name, std::string configDir)
    : name_(Lower(name)), configDir_(std::move(configDir)), store_(std::make_unique<Store>()) {}

Profile::~Profile() = default;

void Profile::SetName(std::string_view name) { name_ = Lower(name); }

std::string Profile::Filename() const { return fmt::format("{}/{}.toml", configDir_, ToolName); }

Value Profile::Get(std::string_view key) const {
  const std::string canonical = CanonicalKey(key);
  if (auto top = store_->TopLevel(canonical); top && !IsEmptyText(*top)) return *top;
  return store_->InProfile(name_, canonical).value_or(Value{});
}

std::string Profile::GetString(std::string_view key) const { return ValueText(Get(key)); }

bool Profile::GetBool(std::string_view key) const {
  Value value = Get(key);
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const std::string* text = std::get_if<std::string>(&value)) return IsTrue(*text);
  return false;
}

void Profile::Set(std::string_view key, const Value& value) {
  store_->changes.push_back({name_, CanonicalKey(key), value});
}

void Profile::SetGlobal(std::string_view key, const Value& value) {
  store_->changes.push_back({std::nullopt, CanonicalKey(key), value});
}

std::string Profile::Service() const {
  const std::string key(keys::Service);
  if (auto top = store_->TopLevel(key)) return ValueText(*top);
  return ValueText(store_->InProfile(name_, key).value_or(Value{}));
}

std::string Profile::PublicAPIKey() const { return GetString(keys::PublicAPIKey); }
std::string Profile::PrivateAPIKey() const { return GetString(keys::PrivateAPIKey); }
std::string Profile::CorvaneURL() const { return GetString(keys::CorvaneURL); }
std::string Profile::CorvaneCACertificate() const { return GetString(keys::CorvaneCACertificate); }
std::string Profile::CorvaneSkipVerify() const { return GetString(keys::CorvaneSkipVerify); }
std::string Profile::CorvaneVersionManifestURL() const {
  return GetString(keys::CorvaneVersionManifestURL);
}
std::string Profile::ProjectID() const { return GetString(keys::ProjectID); }
std::string Profile::OrgID() const { return GetString(keys::OrgID); }
std::string Profile::TessoShellPath() const { return GetString(keys::TessoShellPath); }
std::string Profile::Output() const { return GetString(keys::Output); }
bool Profile::SkipUpdateCheck() const { return GetBool(keys::SkipUpdateCheck); }

void Profile::SetService(std::string_view value) { Set(keys::Service, std::string(value)); }
void Profile::SetPublicAPIKey(std::string_view value) { Set(keys::PublicAPIKey, std::string(value)); }
void Profile::SetPrivateAPIKey(std::string_view value) {
  Set(keys::PrivateAPIKey, std::string(value));
}
void Profile::SetCorvaneURL(std::string_view value) { Set(keys::CorvaneURL, std::string(value)); }
void Profile::SetProjectID(std::string_view value) { Set(keys::ProjectID, std::string(value)); }
void Profile::SetOrgID(std::string_view value) { Set(keys::OrgID, std::string(value)); }
void Profile::SetOutput(std::string_view value) { Set(keys::Output, std::string(value)); }
void Profile::SetTessoShellPath(std::string_view value) {
  SetGlobal(keys::TessoShellPath, std::string(value));
}
void Profile::SetSkipUpdateCheck(bool value) { SetGlobal(keys::SkipUpdateCheck, value); }

bool Profile::IsCloud() const {
  const std::string service = Service();
  return service.empty() || service == CloudService || service == CloudGovService;
}

bool Profile::IsAccessSet() const {
  if (PublicAPIKey().empty() || PrivateAPIKey().empty()) return false;
  return Service() != CorvaneService || !CorvaneURL().empty();
}

namespace {

// A setting as the profile's map shows it: the keys replaced, the server
// address's password hidden, every other value as stored.
std::string ShownValue(std::string_view name, std::string text) {
  if (name == keys::PublicAPIKey || name == keys::PrivateAPIKey) return std::string(kRedacted);
  if (name == keys::CorvaneURL) return errors::RedactedCredentialAddress(text);
  return text;
}

}  // namespace

std::map<std::string, std::string> Profile::Map() const {
  std::map<std::string, std::string> settings;
  if (std::string shell = TessoShellPath(); !shell.empty()) {
    settings.emplace(keys::TessoShellPath, std::move(shell));
  }
  for (auto&& [key, node] : store_->ProfileTable(name_)) {
    const std::string name(key.str());
    settings.insert_or_assign(name, ShownValue(name, ValueText(ToValue(node))));
  }
  return settings;
}

std::vector<std::string> Profile::SortedKeys() const {
  std::vector<std::string> names;
  for (const auto& [key, value] : Map()) names.push_back(key);
  return names;
}

std::vector<std::string> Profile::List() const {
  std::set<std::string> names;
  toml::table memory = store_->Memory();
  for (const toml::table* level : {&store_->file, &memory}) {
    for (auto&& [key, node] : *level) {
      if (!IsProperty(key.str())) names.emplace(key.str());
    }
  }
  return {names.begin(), names.end()};
}

bool Profile::Exists(std::string_view name) const {
  const auto names = List();
  return std::find(names.begin(), names.end(), name) != names.end();
}

Status Profile::Load(bool withEnv) {
  store_->environment = withEnv;
  auto current = ReadConfiguration(configDir_, Reading::kShared);
  if (!current) return Fail(current.error());
  store_->file = std::move(*current);
  return Ok();
}

Status Profile::Save() {
  if (auto checked = CheckProfileName(name_); !checked) return checked;
  if (auto made = MakeDirectories(configDir_); !made) return made;
  return store_->Rewrite(configDir_, Filename(), [](toml::table&) {});
}

Status Profile::Delete() {
  if (auto checked = CheckProfileName(name_); !checked) return checked;
  return store_->Rewrite(configDir_, Filename(), [this](toml::table& document) { document.erase(name_); });
}

Status Profile::Rename(std::string_view newName) {
  const std::string target = Lower(newName);
  if (auto checked = CheckProfileName(newName); !checked) return checked;
  if (target == name_) return Ok();  // renaming onto itself must not lose the profile
  return store_->Rewrite(configDir_, Filename(), [&](toml::table& document) {
    toml::table table;
    if (const toml::table* current = document.get_as<toml::table>(name_)) table = *current;
    document.insert_or_assign(target, std::move(table));
    document.erase(name_);
  });
}

Profile& Default() {
  static Profile* profile = [] {
    auto dir = ConfigDir();
    if (!dir) LogFatal(dir.error().Message());
    return new Profile(DefaultProfile, *dir);
  }();
  return *profile;
}

namespace {
// The process-wide profile exists before the entry point runs, so a missing
// home directory ends the program at start, whatever the command.
[[maybe_unused]] const Profile& kProcessProfile = Default();
}  // namespace

std::string Name() { return Default().Name(); }
void SetName(std::string_view name) { Default().SetName(name); }
std::string Filename() { return Default().Filename(); }
Value Get(std::string_view key) { return Default().Get(key); }
std::string GetString(std::string_view key) { return Default().GetString(key); }
bool GetBool(std::string_view key) { return Default().GetBool(key); }
void Set(std::string_view key, const Value& value) { Default().Set(key, value); }
void SetGlobal(std::string_view key, const Value& value) { Default().SetGlobal(key, value); }
std::string Service() { return Default().Service(); }
std::string PublicAPIKey() { return Default().PublicAPIKey(); }
std::string PrivateAPIKey() { return Default().PrivateAPIKey(); }
std::string CorvaneURL() { return Default().CorvaneURL(); }
std::string CorvaneCACertificate() { return Default().CorvaneCACertificate(); }
std::string CorvaneSkipVerify() { return Default().CorvaneSkipVerify(); }
std::string CorvaneVersionManifestURL() { return Default().CorvaneVersionManifestURL(); }
std::string ProjectID() { return Default().ProjectID(); }
std::string OrgID() { return Default().OrgID(); }
std::string TessoShellPath() { return Default().TessoShellPath(); }
std::string Output() { return Default().Output(); }
bool SkipUpdateCheck() { return Default().SkipUpdateCheck(); }
void SetService(std::string_view value) { Default().SetService(value); }
void SetPublicAPIKey(std::string_view value) { Default().SetPublicAPIKey(value); }
void SetPrivateAPIKey(std::string_view value) { Default().SetPrivateAPIKey(value); }
void SetCorvaneURL(std::string_view value) { Default().SetCorvaneURL(value); }
void SetProjectID(std::string_view value) { Default().SetProjectID(value); }
void SetOrgID(std::string_view value) { Default().SetOrgID(value); }
void SetOutput(std::string_view value) { Default().SetOutput(value); }
void SetTessoShellPath(std::string_view value) { Default().SetTessoShellPath(value); }
void SetSkipUpdateCheck(bool value) { Default().SetSkipUpdateCheck(value); }
bool IsCloud() { return Default().IsCloud(); }
bool IsAccessSet() { return Default().IsAccessSet(); }
std::map<std::string, std::string> Map() { return Default().Map(); }
std::vector<std::string> SortedKeys() { return Default().SortedKeys(); }
std::vector<std::string> List() { return Default().List(); }
bool Exists(std::string_view name) { return Default().Exists(name); }
Status Load(bool withEnv) { return Default().Load(withEnv); }
Status Save() { return Default().Save(); }
Status Delete() { return Default().Delete(); }
Status Rename(std::string_view newName) { return Default().Rename(newName); }

}  // namespace tessocli::config
