#include "internal/cli/performanceadvisor/list_opts.h"
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/store/performance_advisor.h"

namespace tessocli::performanceadvisor {

namespace {

struct SuggestedIndexesOpts : AdvisorListOpts {
  std::string namespaces;      // --namespaces
  std::int64_t nExamples = 0;  // --nExamples
  std::int64_t nIndexes = 0;   // --nIndexes

  // Copies each flag value into the request field of the same meaning; the namespace options are
  // built anew from the base on every call.
  tesseracirra::SuggestedIndexOptions NewSuggestedIndexOptions() const {
    return {.Namespaces = namespaces,
            .NIndexes = nIndexes,
            .NExamples = nExamples,
            .NamespaceOptions = NewNamespaceOptions()};
  }
};

// One line per suggestion: its id, its namespace and, between braces, each
// key of the index as "field: direction", separated by ", ".
constexpr const char* kSuggestedIndexesTemplate =
    "ID\tNAMESPACE\tSUGGESTED INDEX{{range .SuggestedIndexes}}  \n{{ .ID }}\t{{ .Namespace}}\t{ "
    "{{range $i, $element := .Index}}{{range $key, $value := .}}{{if $i}}, {{end}}{{ $key }}: {{ $value }}{{end}}"
    "{{end}} }{{end}}\n";

}  // namespace

std::unique_ptr<cmdline::Command> SuggestedIndexesListBuilder() {
  // The flag bindings below hold pointers into this object, so it is kept alive through the shared
  // pointer that AdvisorListCommand also receives.
  auto opts = std::make_shared<SuggestedIndexesOpts>();
  auto cmd = AdvisorListCommand(
      opts,
      {.shortText = "Retrieve suggested indexes for collections experiencing slow queries.",
       .longText = "The Performance Advisor watches the operations that it considers slow and suggests indexes to "
                   "make them faster. The threshold for slow operations follows the average time operations take on "
                   "your cluster."},
      kSuggestedIndexesTemplate, [](store::PerformanceAdvisorIndexesLister& store, SuggestedIndexesOpts& opts) {
        return ForProcess(opts, [&](const std::string& process) {
          // The project ID comes from the configuration or its flag; only the process changes
          // between calls.
          return store.PerformanceAdvisorIndexes(opts.ConfigProjectID(), process, opts.NewSuggestedIndexOptions());
        });
      });
  cmd->Flags().StringVar(&opts->namespaces, "namespaces", "",
                         "Namespaces from which to retrieve suggested indexes, as <database>.<collection>.");
  // The two counts default to 0 and are passed into the request unchanged.
  cmd->Flags().Int64Var(&opts->nExamples, "nExamples", 0,
                        "Maximum number of examples queries to provide that will be improved by a suggested index.");
  cmd->Flags().Int64Var(&opts->nIndexes, "nIndexes", 0, "Maximum number of indexes to suggest.");
  return cmd;
}

}  // namespace tessocli::performanceadvisor
