/*
 * Builds the namespaces list through AdvisorListCommand. The template prints a NAMESPACE and TYPE
 * header, then one tab-separated row per namespace; the call resolves the process through
 * ForProcess and asks the store for the project's namespaces within the --since and --duration
 * window.
 */
#include "internal/cli/performanceadvisor/list_opts.h"
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/store/performance_advisor.h"

namespace tessocli::performanceadvisor {

std::unique_ptr<cmdline::Command> NamespacesListBuilder() {
  return AdvisorListCommand(
      std::make_shared<AdvisorListOpts>(),
      {.shortText = "Retrieve up to 20 namespaces for collections experiencing slow queries for a specified host.",
       .longText =
           "A namespace is a database and one of its collections, shown joined by a dot: <database>.<collection>."},
      "NAMESPACE\tTYPE{{range .Namespaces}}\n{{.Namespace}}\t{{.Type}}{{end}}\n",
      [](store::PerformanceAdvisorNamespacesLister& store, AdvisorListOpts& opts) {
        return ForProcess(opts, [&](const std::string& process) {
          return store.PerformanceAdvisorNamespaces(opts.ConfigProjectID(), process, opts.NewNamespaceOptions());
        });
      });
}

}  // namespace tessocli::performanceadvisor
