/*
 * Builds list (alias ls), which fetches the project's integrations in one call without paging
 * flags. It prints a TYPE header and then one line per result, so an empty result prints only the
 * header.
 */
#include "internal/cli/cirra/integrations/integrations.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/networking.h"
#include "tesseracirra/networking_records.h"

namespace tessocli::cirra::integrations {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List third party integrations", .args = require::NoArgs()},
      "TYPE{{range .Results}}\n{{.Type}}{{end}}\n",
      [](store::IntegrationLister& store, cli::DescribeCommandOpts& opts) {
        return store.Integrations(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::cirra::integrations
