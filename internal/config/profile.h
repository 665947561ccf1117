#pragma once
// The profile store: named profiles and a few global settings kept in one TOML
// configuration file, with the environment (TCLI_*) layered over the file and
// in-memory changes layered over both. One process-wide Profile (Default())
// names the active profile; the package functions below read and change it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internal/config/value.h"
#include "internal/errors/error.h"

namespace tessocli::config {

// Configuration keys.
namespace keys {
inline constexpr std::string_view ProjectID = "project_id";
inline constexpr std::string_view OrgID = "org_id";
inline constexpr std::string_view Service = "service";
inline constexpr std::string_view PublicAPIKey = "public_api_key";
inline constexpr std::string_view PrivateAPIKey = "private_api_key";
inline constexpr std::string_view Output = "output";
inline constexpr std::string_view CorvaneURL = "corvane_url";
inline constexpr std::string_view BaseURL = "base_url";  // second name of corvane_url
inline constexpr std::string_view CorvaneCACertificate = "corvane_ca_certificate";
inline constexpr std::string_view CorvaneSkipVerify = "corvane_skip_verify";
inline constexpr std::string_view CorvaneVersionManifestURL = "corvane_version_manifest_url";
inline constexpr std::string_view TessoShellPath = "tessosh_path";
inline constexpr std::string_view SkipUpdateCheck = "skip_update_check";
inline constexpr std::string_view Profile = "profile";
}  // namespace keys

// Service values.
inline constexpr std::string_view CloudService = "cloud";
inline constexpr std::string_view CloudGovService = "cloudgov";
inline constexpr std::string_view CorvaneService = "corvane";
inline constexpr std::string_view AmbrelService = "ambrel";

inline constexpr std::string_view DefaultProfile = "default";
inline constexpr std::string_view ToolName = "tessocli";

// The twelve properties that `config set` accepts, in their documented order.
// They are never profile names.
const std::vector<std::string>& Properties();

// An error when `name` is not valid UTF-8, which the file cannot hold, or
// when, in any case, it is one of the properties: a table under such a name
// would hide the property.
Status CheckProfileName(std::string_view name);

// True exactly for "true", "True", "TRUE", "y", "Y", "yes", "Yes", "YES".
bool IsTrue(std::string_view text);

// The configuration directory: $XDG_CONFIG_HOME when set and not empty, else
// "<home>/.config"; an error when neither can be determined.
Result<std::string> ConfigDir();

// Views of the profile that the service store and the commands use.
class CredentialsGetter {
 public:
  virtual ~CredentialsGetter() = default;
  virtual std::string PrivateAPIKey() const = 0;
  virtual std::string PublicAPIKey() const = 0;
};

class TransportConfigGetter {
 public:
  virtual ~TransportConfigGetter() = default;
  virtual std::string CorvaneCACertificate() const = 0;
  virtual std::string CorvaneSkipVerify() const = 0;
};

class ServiceGetter {
 public:
  virtual ~ServiceGetter() = default;
  virtual std::string Service() const = 0;
};

class AuthenticatedConfig : public virtual CredentialsGetter,
                            public virtual TransportConfigGetter,
                            public virtual ServiceGetter {
 public:
  virtual std::string CorvaneURL() const = 0;
};

class ManifestGetter : public virtual ServiceGetter {
 public:
  virtual std::string CorvaneVersionManifestURL() const = 0;
};

// What `config set` needs of the profile.
class SetSaver {
 public:
  virtual ~SetSaver() = default;
  virtual Status Save() = 0;
  virtual void Set(std::string_view key, const Value& value) = 0;
  virtual void SetGlobal(std::string_view key, const Value& value) = 0;
};

class Profile : public AuthenticatedConfig, public ManifestGetter, public SetSaver {
 public:
  // A profile named `name` (stored lower-cased) over its own, empty settings
  // store, whose file lives in `configDir`.
  Profile(std::string_view name, std::string configDir);
  ~Profile() override;
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name);  // stores the lower-case form
  const std::string& ConfigDirectory() const { return configDir_; }
  // The path of "tessocli.toml" in the configuration directory (the file written).
  std::string Filename() const;

  // A non-empty top-level (memory, environment, file) value, else the active
  // profile's value, else no value.
  Value Get(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;

  // In memory only: into the active profile's table / at the top level.
  void Set(std::string_view key, const Value& value) override;
  void SetGlobal(std::string_view key, const Value& value) override;

  // A top-level service value wins even when it is the empty text.
  std::string Service() const override;
  std::string PublicAPIKey() const override;
  std::string PrivateAPIKey() const override;
  std::string CorvaneURL() const override;
  std::string CorvaneCACertificate() const override;
  std::string CorvaneSkipVerify() const override;
  std::string CorvaneVersionManifestURL() const override;
  std::string ProjectID() const;
  std::string OrgID() const;
  std::string TessoShellPath() const;
  std::string Output() const;
  bool SkipUpdateCheck() const;

  void SetService(std::string_view value);
  void SetPublicAPIKey(std::string_view value);
  void SetPrivateAPIKey(std::string_view value);
  void SetCorvaneURL(std::string_view value);
  void SetProjectID(std::string_view value);
  void SetOrgID(std::string_view value);
  void SetOutput(std::string_view value);
  void SetTessoShellPath(std::string_view value);  // top level
  void SetSkipUpdateCheck(bool value);             // top level

  // Empty service, "cloud" or "cloudgov".
  bool IsCloud() const;
  // Both API keys set and, for "corvane", the base URL too.
  bool IsAccessSet() const;
  // The active profile's settings as texts (API keys "redacted"), with the
  // global tessosh_path unless the profile has its own.
  std::map<std::string, std::string> Map() const;
  std::vector<std::string> SortedKeys() const;

  // Profile names: every top-level key that is not a property, sorted.
  std::vector<std::string> List() const;
  bool Exists(std::string_view name) const;  // exact comparison

  // Reads the configuration file (a missing file is no error); `withEnv`
  // switches the TCLI_* environment overlay on.
  Status Load(bool withEnv);
  // Writes every setting to "tessocli.toml", replacing the old file
  // atomically (a new directory gets mode 0700, a new file 0600; a file
  // reached through a symbolic link is written at its target). The file is
  // read again under a lock beside it and the in-memory changes applied to
  // what it holds then, so concurrent writers lose nothing.
  // Save, Delete and Rename refuse a profile named as a property, and any
  // profile name, key or value that is not valid UTF-8 before they write.
  Status Save() override;
  // Rewrites the file without the active profile.
  Status Delete();
  // Rewrites the file with the active profile under the lower-case new name.
  Status Rename(std::string_view newName);

 private:
  struct Store;
  std::string name_;
  std::string configDir_;
  std::unique_ptr<Store> store_;
};

// The process-wide profile, created on first use with the name "default" and
// the configuration directory; when that cannot be determined the process
// ends through the logger with exit status 1.
Profile& Default();

// Package functions on the process-wide profile.
std::string Name();
void SetName(std::string_view name);
std::string Filename();
Value Get(std::string_view key);
std::string GetString(std::string_view key);
bool GetBool(std::string_view key);
void Set(std::string_view key, const Value& value);
void SetGlobal(std::string_view key, const Value& value);
std::string Service();
std::string PublicAPIKey();
std::string PrivateAPIKey();
std::string CorvaneURL();
std::string CorvaneCACertificate();
std::string CorvaneSkipVerify();
std::string CorvaneVersionManifestURL();
std::string ProjectID();
std::string OrgID();
std::string TessoShellPath();
std::string Output();
bool SkipUpdateCheck();
void SetService(std::string_view value);
void SetPublicAPIKey(std::string_view value);
void SetPrivateAPIKey(std::string_view value);
void SetCorvaneURL(std::string_view value);
void SetProjectID(std::string_view value);
void SetOrgID(std::string_view value);
void SetOutput(std::string_view value);
void SetTessoShellPath(std::string_view value);
void SetSkipUpdateCheck(bool value);
bool IsCloud();
bool IsAccessSet();
std::map<std::string, std::string> Map();
std::vector<std::string> SortedKeys();
std::vector<std::string> List();
bool Exists(std::string_view name);
Status Load(bool withEnv);
Status Save();
Status Delete();
Status Rename(std::string_view newName);

}  // namespace tessocli::config
