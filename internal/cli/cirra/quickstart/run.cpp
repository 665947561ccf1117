// The run step of quick start: defaults, questions, then the objects in the
// order a user can connect to them, each step ending the run on its error.
#include <fmt/core.h>

#include <algorithm>
#include <ostream>

#include "internal/cli/cirra/clusters/cluster_request.h"
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/quickstart/opts.h"
#include "internal/cli/cirra/quickstart/texts.h"
#include "internal/config/profile.h"
#include "internal/termsafe/termsafe.h"
#include "internal/tessosh/tessosh.h"
#include "internal/utf8/case.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::quickstart {
namespace {

// The service's form of a region: "us-east-1" is "US_EAST_1".
std::string RegionForm(std::string text) {
  // Upper-cases, then turns hyphens into underscores.
  text = utf8::ToUpper(text);
  std::ranges::replace(text, '-', '_');
  return text;
}

}  // namespace

// The store is kept as a pointer for the steps, so the caller's clusters must outlive Run. The
// clock-based default name is computed before the steps. Provider and region are normalized first,
// so the defaults and requests compare service forms.
Status Opts::Run(store::CirraClusterQuickStarter& clusters) {
  store = &clusters;
  defaultName = fmt::format("Quickstart-{}", platform.Now());
  Provider = utf8::ToUpper(Provider);
  Region = RegionForm(Region);
  using Step = Status (Opts::*)();
  // The first failing step ends the run, so nothing after it happens. The user and the access list
  // are created before the summary is confirmed, and the cluster after it. Sample data waits on
  // the cluster.
  static constexpr Step kSteps[] = {
      &Opts::applyDefaults,  &Opts::introduce,        &Opts::askClusterQuestions,
      &Opts::askSampleData,  &Opts::askDBUser,        &Opts::createDatabaseUser,
      &Opts::askAccessList,  &Opts::createAccessList, &Opts::askShell,
      &Opts::confirmSummary, &Opts::createCluster,    &Opts::waitForCluster,
      &Opts::loadSampleData, &Opts::connect,
  };
  for (Step step : kSteps) {
    if (auto done = (this->*step)(); !done) return done;
  }
  return Ok();
}

// Only under --default: sample data and the shell are turned off, and only blank values are
// filled. A failed password generation ends the run. Without a public address the run goes on with
// no entry and prints the command for adding one.
Status Opts::applyDefaults() {
  if (!defaultValue) return Ok();
  SkipSampleData = true;
  SkipTessosh = true;
  if (ClusterName.empty()) ClusterName = defaultName;
  if (Provider.empty()) Provider = "AWS";
  if (Region.empty()) Region = isCloudGov() ? "US_GOV_EAST_1" : "US_EAST_1";
  if (DBUsername.empty()) DBUsername = defaultName;
  if (DBUserPassword.empty()) {
    auto generated = generatedPassword();
    if (!generated) return Fail(generated.error());
    DBUserPassword = *generated;
  }
  if (IPAddresses.empty()) {
    if (std::string address = platform.PublicAddress(); !address.empty()) {
      IPAddresses.push_back(address);
    } else {
      *err << "\nWe could not find your public IP address. To add your IP address run:\n"
              "  tessocli cirra accesslist create\n";
    }
  }
  return Ok();
}

Status Opts::introduce() {
  *out << "You are creating a new Cirra cluster and enabling access to it.\n\n"
          "Press [Enter] to use the default values.\n\n"
          "Enter [?] on any option to get help.\n";
  return Ok();
}

Status Opts::createDatabaseUser() {
  auto created = store->CreateDatabaseUser(newDatabaseUser());
  if (!created) return Fail(created.error());
  return Ok();
}

Status Opts::createAccessList() {
  auto created = store->CreateProjectIPAccessList(newAccessListEntries());
  if (!created) return Fail(created.error());
  return Ok();
}

// Flushed so the deploying line shows before the blocking request; only a dedicated tier asks the
// platform for a version.
Status Opts::createCluster() {
  *out << termsafe::EscapeControls(fmt::format("We are deploying {}...", ClusterName));
  out->flush();
  const std::string version = clusters::IsTenantTier(tier) ? "" : platform.DefaultMajorVersion();
  auto created = store->CreateCluster(newCluster(version));
  if (!created) return Fail(created.error());
  return Ok();
}

// Registered before polling, so an interrupt during the wait still prints the user's credentials,
// escaped.
Status Opts::waitForCluster() {
  platform.OnInterrupt(
      termsafe::EscapeControls(fmt::format("\nYou can connect to your Cirra cluster with the following user: \n"
                                           "username: {} \npassword: {}\n",
                                           DBUsername, DBUserPassword)));
  *out << "\nCreating your cluster... [It's safe to 'Ctrl + C']\n";
  return Watch([this] { return clusters::ClusterIdle(*store, ProjectID, ClusterName); });
}

// The job id is kept for the polling lambda. FAILED ends the run with the service's message,
// COMPLETED ends the wait, and any other state keeps polling.
Status Opts::loadSampleData() {
  if (SkipSampleData) return Ok();
  *out << "\nLoading sample data into your cluster... [It's safe to 'Ctrl + C']\n";
  auto job = store->AddSampleData(ProjectID, ClusterName);
  if (!job) return Fail(job.error());
  SampleDataJobID = job->ID;
  return Watch([this]() -> Result<bool> {
    auto status = store->SampleDataStatus(ProjectID, SampleDataJobID);
    if (!status) return Fail(status.error());
    if (status->State == "FAILED") return Fail(Errorf("failed to load data: {}", status->ErrorMessage));
    return status->State == "COMPLETED";
  });
}

// Re-reads the cluster for its address; a missing ConnectionStrings gives an empty one. The shell
// path comes from the profile first, then the search path. When neither finds it, a notice goes to
// err and the run still succeeds. Output is flushed before the shell takes the terminal.
Status Opts::connect() {
  auto cluster = store->CirraCluster(ProjectID, ClusterName);
  if (!cluster) return Fail(cluster.error());
  const std::string address = cluster->ConnectionStrings ? cluster->ConnectionStrings->StandardSrv : "";
  // The address is the service's text: shown escaped, handed to the shell as it came.
  *out << termsafe::EscapeControls(fmt::format(
      "\nNow you can connect to your Cirra cluster with: tessosh -u {} -p {} {}\n\n", DBUsername, DBUserPassword, address));
  if (!runTessoShell) return Ok();
  std::string path = config::TessoShellPath();
  if (path.empty()) path = platform.LookPath(std::string(tessosh::kExecutable));
  if (path.empty()) {
    *err << fmt::format("No {} found on the search path; the shell is not opened.\n", tessosh::kExecutable);
    return Ok();
  }
  out->flush();
  return platform.RunShell(path, DBUsername, DBUserPassword, address);
}

}  // namespace tessocli::cirra::quickstart
