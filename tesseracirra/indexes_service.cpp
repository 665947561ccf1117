/*
 * Defines the one hand-written rolling-index method: it checks the group, cluster and
 * configuration, builds the escaped index path and posts the configuration as JSON, returning only
 * a Status.
 */
#include "tesseracirra/indexes_service.h"

#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

Status IndexesServiceOp::Create(const Context& ctx, std::string_view groupID,
                                std::string_view clusterName, const IndexConfiguration* createReq,
                                Response* response) {
  // Checks run in argument order, so when several arguments are empty only the first is reported.
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (clusterName.empty()) return Fail(MustBeSet("clusterName"));
  // This service reports an absent configuration as "must be set", unlike the others.
  if (createReq == nullptr) return Fail(MustBeSet("createReq"));
  auto path = Path("api/cirra/v1.0/groups/{}/clusters/{}/index",
                   {{"groupID", groupID}, {"clusterName", clusterName}});
  return CallJSONNoResult(*Client, ctx, "POST", path, wire::RefOf(*createReq), response);
}

}  // namespace tessocli::tesseracirra
