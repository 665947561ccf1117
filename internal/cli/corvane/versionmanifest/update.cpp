/*
 * Implements `versionManifest update <version>`: a pre-run step opens a second store on the
 * published-manifest site from the default profile, and Run then validates the name, compares it
 * with the server's version unless --force is set, fetches <version>.json from that site and sends
 * it to the management server. The server's answer is printed through the output options, or as
 * the fixed success text by default.
 */
#include "corvmgr/version_manifest_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/versionmanifest/versionmanifest.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/cli/service_version.h"
#include "internal/config/profile.h"
#include "internal/store/version_manifest.h"
#include "tesseracirra/response.h"

namespace tessocli::corvane::versionmanifest {

struct UpdateOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;  // the manifest's version, x.y
  // Bound to --force; when true, Run sends no version request and makes no comparison.
  bool SkipVersionValidation = false;
  // The site of published manifests; the command's store is the management server.
  std::shared_ptr<store::VersionManifestGetter> storeStaticPath;

  // The pre-run step Prepare(&UpdateOpts::OpenManifestSite).
  Status OpenManifestSite(cmdline::Command& c, const cmdline::ArgList&) {
    // Built from the default profile and the command's context; the e2e tests show it sends no
    // credentials to the site.
    auto made = cli::MakeVersionManifestStore<store::VersionManifestGetter>(c.Context(), config::Default());
    if (!made) return Fail(made.error());
    storeStaticPath = std::move(*made);
    return Ok();
  }

  // A manifest serves only the server's own major and minor version.
  Status CheckServerVersion(store::VersionManifestUpdaterServiceVersionDescriber& store,
                            const semver::Version& wanted) {
    auto reported = store.ServiceVersion();
    if (!reported) return Fail(reported.error());
    // A reply without a version, such as one missing the version header, is an error and stops the
    // update.
    if (!*reported) return Fail(Error("Corvane did not report its version"));
    auto server = cli::ParseServiceVersion(**reported);
    if (!server) return Fail(server.error());
    // The e2e tests show 4.4 and v4.4 accepted by a 4.4.7 server while 4.4.5 is refused.
    if (wanted != *server) {
      return Fail(Errorf("version '{}' is incompatible with Corvane version '{}'", name, (*reported)->Version));
    }
    return Ok();
  }

  std::string FileName() const {
    // A name already holding ".json" anywhere is used as is; otherwise the suffix is appended,
    // e.g. "v4.4" gives "v4.4.json".
    if (name.find(".json") != std::string::npos) return name;
    return name + ".json";
  }

  Status Run(store::VersionManifestUpdaterServiceVersionDescriber& store) {
    auto wanted = semver::NewVersion(name);
    // Checked first, so a name such as 4.x fails before any request is made.
    if (!wanted) return Fail(Errorf("version '{}' is invalid, use the format x.y", name));
    if (!SkipVersionValidation) {
      if (auto compatible = CheckServerVersion(store, *wanted); !compatible) return compatible;
    }
    auto manifest = storeStaticPath->GetVersionManifest(FileName());
    if (!manifest) return Fail(manifest.error());
    // Handed over: the service lets the manifest go once it is encoded.
    auto updated = store.UpdateVersionManifest(std::move(*manifest));
    if (!updated) return Fail(updated.error());
    return Print(*updated);
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "update <version>",
       .shortText = "Update Corvane version manifest.",
       .args = require::ExactArgs(1),
       .scope = cli::Scope::kNone},
      {cli::Output("Version manifest updated.\n"), cli::Store, cli::Prepare(&UpdateOpts::OpenManifestSite)},
      [](store::VersionManifestUpdaterServiceVersionDescriber& store, UpdateOpts& opts) { return opts.Run(store); });
  cmd->Flags().BoolVar(&opts->SkipVersionValidation, cli::flag::Force, false, "Skip Corvane version check.");
  cli::AddOutputFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::versionmanifest
