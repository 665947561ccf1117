#pragma once
// The option record of quick start and the parts of the outside world it
// reaches beyond its store, which tests replace.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/cli/global_opts.h"
#include "internal/cli/watch_opts.h"
#include "internal/errors/error.h"
#include "internal/prompt/prompt.h"

namespace tessocli::cmdline {
class Command;
}
namespace tessocli::store {
class CirraClusterQuickStarter;
}
namespace tessocli::tesseracirra {
struct AdvancedCluster;
struct CloudProviders;
struct DatabaseUser;
struct ProjectIPAccessList;
}  // namespace tessocli::tesseracirra

namespace tessocli::cirra::quickstart {

struct Platform {
  std::function<std::int64_t()> Now;  // Unix time in whole seconds
  // The caller's public IPv4 address, or the empty text when unknown.
  std::function<std::string()> PublicAddress;
  // The service's default database major version, or the empty text.
  std::function<std::string()> DefaultMajorVersion;
  std::function<Status(const std::string& url)> OpenBrowser;
  // From now on an interrupt or termination prints the note on standard
  // output and ends the process with status 0.
  std::function<void(const std::string& note)> OnInterrupt;
  // The path of an executable found on the search path, or the empty text.
  std::function<std::string(const std::string& name)> LookPath;
  // Replaces the process by the shell; returns only when that failed.
  std::function<Status(const std::string& path, const std::string& user, const std::string& password,
                       const std::string& connection_string)>
      RunShell;
};

// The real one: the process's clock, the profile's stores, the system.
Platform SystemPlatform();

struct Opts : cli::GlobalOpts, cli::WatchOpts {
  std::string defaultName;
  std::string ClusterName;
  std::string tier;
  std::string Provider;
  std::string Region;
  std::vector<std::string> IPAddresses;
  std::string IPAddressesResponse;
  std::string DBUsername;
  std::string DBUserPassword;
  std::string SampleDataJobID;
  bool SkipSampleData = false;
  bool SkipTessosh = false;
  bool runTessoShell = false;
  bool tessoShellInstalled = false;
  bool defaultValue = false;
  bool Confirm = false;
  store::CirraClusterQuickStarter* store = nullptr;  // the command's store, while Run runs
  Platform platform = SystemPlatform();

  // The command's streams, set by the pre-run step.
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  std::optional<prompt::Prompter> prompter;

  // The pre-run step Prepare(&Opts::Begin): the command's streams, then the
  // API credentials, asked for when the profile has none.
  Status Begin(cmdline::Command& cmd, const cmdline::ArgList&);
  Status Run(store::CirraClusterQuickStarter& clusters);

  // ---- the request records ----
  // The cluster; majorVersion is sent for a dedicated tier only.
  tesseracirra::AdvancedCluster newCluster(const std::string& majorVersion) const;
  // The default disk size of a dedicated tier (0 when unknown); none for a shared one.
  std::optional<double> diskSizeGB() const;
  tesseracirra::DatabaseUser newDatabaseUser() const;
  std::vector<tesseracirra::ProjectIPAccessList> newAccessListEntries() const;
  std::string summary() const;

 private:
  bool isCloudGov() const;
  // A yes/no question whose yes opens the page in the browser.
  Status offerPage(std::string_view question, std::string_view url);
  Status askForCredentials();
  Status applyDefaults();
  Status introduce();
  Status askClusterQuestions();
  Status askSampleData();
  Status askDBUser();
  Status createDatabaseUser();
  Status askAccessList();
  Status createAccessList();
  Status askShell();
  Status askShellPath();
  Status confirmSummary();
  Status createCluster();
  Status waitForCluster();
  Status loadSampleData();
  Status connect();
  Result<std::vector<std::string>> regionNames();
  Status uniqueUsername(const config::Value& answer);
  Result<std::string> generatedPassword();
};

// The names of the regions to offer: those of the first provider's first
// instance size, the first one marked default ahead of the rest.
Result<std::vector<std::string>> RegionNames(const tesseracirra::CloudProviders& answer);

}  // namespace tessocli::cirra::quickstart
