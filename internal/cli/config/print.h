#pragma once
// Printing of the config commands' results.
//
// TODO(output): switch listOpts and describeOpts to cli::OutputOpts once it is
// committed; until then "json" and the default tables are printed here and the
// template and JSON-path forms are refused.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "internal/errors/error.h"

namespace tessocli::cli::config {

struct OutputOpts {
  std::string Output;               // --output, else the profile's output setting
  std::ostream* OutWriter = nullptr;

  Status Print(const std::vector<std::string>& names, const std::string& profileOutput);
  Status Print(const std::map<std::string, std::string>& settings, const std::string& profileOutput);
};

}  // namespace tessocli::cli::config
