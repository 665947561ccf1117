#pragma once
// The database processes of a project.

#include <string_view>

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::tesseracirra {

class ProcessesService {
 public:
  virtual ~ProcessesService() = default;
  // The page's results; its links go into the answer when present.
  virtual Result<wire::List<Process>> List(const Context& ctx, std::string_view groupID,
                                           const ProcessesListOptions* options,
                                           Response* response = nullptr) = 0;
};

class ProcessesServiceOp : public ProcessesService {
 public:
  explicit ProcessesServiceOp(RequestDoer* client) : Client(client) {}
  Result<wire::List<Process>> List(const Context& ctx, std::string_view groupID,
                                   const ProcessesListOptions* options,
                                   Response* response = nullptr) override;

  RequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
