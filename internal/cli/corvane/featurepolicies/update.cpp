/*
 * Replaces a project's feature control policies with one PUT built from the flags. UpdateOpts
 * collects the system name, the system id and the policy names, and the store call sends
 * NewFeaturePolicy's request. On success the command prints a fixed line that shows no field of
 * the reply.
 */
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/featurepolicies/featurepolicies.h"
#include "internal/store/feature_policies.h"

namespace tessocli::corvane::featurepolicies {

struct UpdateOpts : cli::DescribeCommandOpts {
  std::string systemName;
  std::string systemID;
  std::vector<std::string> policies;

  // Sent whole: nothing is read first or merged. Without --policy the key
  // "policies" stays out.
  corvmgr::FeaturePolicy NewFeaturePolicy() const {
    corvmgr::FeaturePolicy request{.ExternalManagementSystem =
                                       corvmgr::ExternalManagementSystem{.Name = systemName, .SystemID = systemID}};
    // Flag order is kept: --policy B --policy A sends B, then A.
    for (const std::string& policy : policies) request.Policies.push_back(corvmgr::Policy{.Policy = policy});
    return request;
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "update", .shortText = "Update feature control policies for your project."},
      "Feature control policies updated.\n", [](store::FeatureControlPoliciesUpdater& store, UpdateOpts& opts) {
        return store.UpdateFeatureControlPolicy(opts.ConfigProjectID(), opts.NewFeaturePolicy());
      });
  auto& flags = cmd->Flags();
  // --policy may be given more than once, and each value becomes one entry.
  flags.StringSliceVar(&opts->policies, "policy", {},
                       "List of policies that the external system applies to this Corvane Project.");
  flags.StringVar(&opts->systemName, "name", "",
                  "Identifying label for the external system that manages this Corvane Project.");
  flags.StringVar(&opts->systemID, "systemId", "",
                  "Unique identifier of the external system that manages this Corvane Project.");
  (void)cmd->MarkFlagRequired("name");
  return cmd;
}

}  // namespace tessocli::corvane::featurepolicies
