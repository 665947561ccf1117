/*
 * Lists a project's feature control policies. The store call receives the paging values from the
 * list options. Only when ExternalManagementSystem is set does the template bind the system's name
 * and id to variables; range then changes the dot to each policy, so the variables let each row
 * repeat them.
 */
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/featurepolicies/featurepolicies.h"
#include "internal/cli/require/require.h"
#include "internal/store/feature_policies.h"

namespace tessocli::corvane::featurepolicies {

std::unique_ptr<cmdline::Command> ListBuilder() {
  // One row per policy, and rows only when a system manages the project.
  return cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List feature control policies for your project.",
       .args = require::NoArgs()},
      "NAME\tSYSTEM ID\tPOLICY\n{{if .ExternalManagementSystem}}"
      "{{- $name := .ExternalManagementSystem.Name }}{{- $systemID := .ExternalManagementSystem.SystemID }}"
      "{{- range .Policies}}\t\n{{ $name }}\t{{ $systemID }}\t{{.Policy}}{{end}}{{end}}\n",
      [](store::FeatureControlPoliciesLister& store, cli::ListCommandOpts& opts) {
        return store.FeatureControlPolicies(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

}  // namespace tessocli::corvane::featurepolicies
