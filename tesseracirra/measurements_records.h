#pragma once
// Query options of the process, disk and database measurement lists.

#include <optional>
#include <string>
#include <vector>

#include "internal/wire/type.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// `granularity` is always sent, as the key with an empty value when empty;
// the other keys are left out when empty. The embedded list options join the
// query at the top level.
struct ProcessMeasurementListOptions {
  std::optional<tesseracirra::ListOptions> ListOptions;  // embedded
  std::string Granularity;
  std::string Period;
  std::string Start;
  std::string End;
  std::vector<std::string> M;  // metric names, one `m` key each
  bool operator==(const ProcessMeasurementListOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(ProcessMeasurementListOptions);

}  // namespace tessocli::tesseracirra
