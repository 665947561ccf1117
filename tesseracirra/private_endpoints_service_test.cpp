// The private-endpoint service rows against a fake service: the paths of both
// generations, the checks that name the endpoint service before the provider,
// the bare boolean and the identifier-only bodies, and the bare-array lists.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/clitest/row_requests.h"
#include "tesseracirra/client.h"
#include "tesseracirra/private_endpoints_service.h"

namespace tessocli::tesseracirra {
namespace {

using EndpointsFake = clitest::ClientFake<New, SetBaseURL>;

// Every call in this file shares one background context.
const Context kEndpointsCtx = Context::Background();
// The identifier passed as the project in every row.
const std::string kEP = "5e2211c17a3e5a48f5497de7";
// The prefix of every target; the older generation lists and creates at this root itself.
const std::string kEPRoot = "/api/cirra/v1.0/groups/" + kEP + "/privateEndpoint";

TEST(PrivateEndpointsServices, SendTheRequestOfEachRow) {
  EndpointsFake fake;
  Client& c = fake.client();
  // Both paging fields become query keys written in sorted order: itemsPerPage=5&pageNum=2.
  const ListOptions page{.PageNum = 2, .ItemsPerPage = 5};
  // Only the provider and region are sent, and the create path has no provider segment.
  const PrivateEndpointConnection service{.ProviderName = "AZURE", .Region = "us-east-1"};
  // An identifier that holds slashes is sent unescaped in the body, but as one escaped segment
  // when it appears in a path.
  const InterfaceEndpointConnection azure{.ID = "/sub/pe", .PrivateEndpointIPAddress = "10.0.0.4"};
  // An older private link that is also created from just its provider and region.
  const PrivateEndpointConnectionDeprecated link{.ProviderName = "AWS", .Region = "us-east-1"};
  // The rows cover both generations: endpoint services and their interface endpoints, the regional
  // mode, then the older links.
  const std::vector<clitest::RowRequest> cases = {
      {"list endpoint services of a provider with paging",
       [&] { return bool(c.PrivateEndpoints->List(kEndpointsCtx, kEP, "AWS", &page)); }, "GET",
       kEPRoot + "/AWS/endpointService?itemsPerPage=5&pageNum=2", ""},
      {"create an endpoint service", [&] { return bool(c.PrivateEndpoints->Create(kEndpointsCtx, kEP, &service)); },
       "POST", kEPRoot + "/endpointService", "{\"providerName\":\"AZURE\",\"region\":\"us-east-1\"}\n"},
      {"get names the provider before the service",
       [&] { return bool(c.PrivateEndpoints->Get(kEndpointsCtx, kEP, "AWS", "s1")); }, "GET",
       kEPRoot + "/AWS/endpointService/s1", ""},
      {"delete an endpoint service",
       [&] { return bool(c.PrivateEndpoints->Delete(kEndpointsCtx, kEP, "AZURE", "s1")); }, "DELETE",
       kEPRoot + "/AZURE/endpointService/s1", ""},
      {"add an interface endpoint",
       [&] { return bool(c.PrivateEndpoints->AddOnePrivateEndpoint(kEndpointsCtx, kEP, "AZURE", "s1", &azure)); },
       "POST", kEPRoot + "/AZURE/endpointService/s1/endpoint",
       "{\"id\":\"/sub/pe\",\"privateEndpointIPAddress\":\"10.0.0.4\"}\n"},
      {"an interface endpoint holding a slash is one segment",
       [&] { return bool(c.PrivateEndpoints->GetOnePrivateEndpoint(kEndpointsCtx, kEP, "AZURE", "s1", "/sub/pe")); },
       "GET", kEPRoot + "/AZURE/endpointService/s1/endpoint/%2Fsub%2Fpe", ""},
      {"delete an interface endpoint",
       [&] { return bool(c.PrivateEndpoints->DeleteOnePrivateEndpoint(kEndpointsCtx, kEP, "AWS", "s1", "vpce-1")); },
       "DELETE", kEPRoot + "/AWS/endpointService/s1/endpoint/vpce-1", ""},
      {"regional mode", [&] { return bool(c.PrivateEndpoints->GetRegionalizedPrivateEndpointSetting(kEndpointsCtx, kEP)); },
       "GET", kEPRoot + "/regionalMode", ""},
      {"turning regional mode on sends a bare true",
       [&] { return bool(c.PrivateEndpoints->UpdateRegionalizedPrivateEndpointSetting(kEndpointsCtx, kEP, true)); },
       "PATCH", kEPRoot + "/regionalMode", "true\n"},
      {"turning it off sends a bare false",
       [&] { return bool(c.PrivateEndpoints->UpdateRegionalizedPrivateEndpointSetting(kEndpointsCtx, kEP, false)); },
       "PATCH", kEPRoot + "/regionalMode", "false\n"},
      {"older list", [&] { return bool(c.PrivateEndpointsDeprecated->List(kEndpointsCtx, kEP, nullptr)); }, "GET",
       kEPRoot, ""},
      {"older create", [&] { return bool(c.PrivateEndpointsDeprecated->Create(kEndpointsCtx, kEP, &link)); }, "POST",
       kEPRoot, "{\"providerName\":\"AWS\",\"region\":\"us-east-1\"}\n"},
      {"older get", [&] { return bool(c.PrivateEndpointsDeprecated->Get(kEndpointsCtx, kEP, "l1")); }, "GET",
       kEPRoot + "/l1", ""},
      {"older delete", [&] { return bool(c.PrivateEndpointsDeprecated->Delete(kEndpointsCtx, kEP, "l1")); }, "DELETE",
       kEPRoot + "/l1", ""},
      {"older add sends the interface identifier alone",
       [&] { return bool(c.PrivateEndpointsDeprecated->AddOneInterfaceEndpoint(kEndpointsCtx, kEP, "l1", "vpce-1")); },
       "POST", kEPRoot + "/l1/interfaceEndpoints", "{\"interfaceEndpointId\":\"vpce-1\"}\n"},
      {"older get interface",
       [&] { return bool(c.PrivateEndpointsDeprecated->GetOneInterfaceEndpoint(kEndpointsCtx, kEP, "l1", "vpce-1")); },
       "GET", kEPRoot + "/l1/interfaceEndpoints/vpce-1", ""},
      {"older delete interface",
       [&] { return bool(c.PrivateEndpointsDeprecated->DeleteOneInterfaceEndpoint(kEndpointsCtx, kEP, "l1", "vpce-1")); },
       "DELETE", kEPRoot + "/l1/interfaceEndpoints/vpce-1", ""},
  };
  // The lists of both generations are bare arrays.
  clitest::ExpectRowRequests(fake, cases, [](const clitest::RowRequest& tc) {
    // A row is a list when it is a GET to the bare root (the older list) or to endpointService
    // with a query (the paged current list); the regional-mode GET matches neither.
    const bool list =
        tc.method == "GET" && (tc.target == kEPRoot || tc.target.find("endpointService?") != std::string::npos);
    // Lists are answered with an empty array and every other row with an empty object, so each
    // row's answer decodes.
    return std::string(list ? "[]" : "{}");
  });
}

TEST(PrivateEndpointsServices, ChecksNameTheServiceBeforeTheProviderAndSendNothing) {
  EndpointsFake fake;
  Client& c = fake.client();
  // An empty but non-null record passes the null check, so the row that uses it shows the project
  // being checked first.
  const InterfaceEndpointConnection none{};
  // Each case has a name for the trace, the call to make, and the full message the refusal should
  // give.
  struct Case {
    std::string name;
    std::function<Status()> call;
    std::string message;
  };
  // Converts each kind of result into a Status that keeps only the error.
  auto status = [](const auto& result) { return result ? Ok() : Status(Fail(result.error())); };
  const std::vector<Case> cases = {
      {"provider and service empty", [&] { return status(c.PrivateEndpoints->Get(kEndpointsCtx, kEP, "", "")); },
       "endpointServiceID is invalid because must be set"},
      {"provider empty", [&] { return status(c.PrivateEndpoints->Get(kEndpointsCtx, kEP, "", "s1")); },
       "cloudProvider is invalid because must be set"},
      {"no record and no provider",
       [&] { return status(c.PrivateEndpoints->AddOnePrivateEndpoint(kEndpointsCtx, kEP, "", "s1", nullptr)); },
       "cloudProvider is invalid because must be set"},
      {"no record", [&] { return status(c.PrivateEndpoints->AddOnePrivateEndpoint(kEndpointsCtx, kEP, "AWS", "s1", nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {"no interface endpoint",
       [&] { return c.PrivateEndpoints->DeleteOnePrivateEndpoint(kEndpointsCtx, kEP, "AWS", "s1", ""); },
       "privateEndpointID is invalid because must be set"},
      {"no project", [&] { return status(c.PrivateEndpoints->AddOnePrivateEndpoint(kEndpointsCtx, "", "", "", &none)); },
       "groupID is invalid because must be set"},
      {"regional mode without project",
       [&] { return status(c.PrivateEndpoints->UpdateRegionalizedPrivateEndpointSetting(kEndpointsCtx, "", true)); },
       "groupID is invalid because must be set"},
      {"older add without interface",
       [&] { return status(c.PrivateEndpointsDeprecated->AddOneInterfaceEndpoint(kEndpointsCtx, kEP, "l1", "")); },
       "interfaceEndpointID is invalid because must be set"},
      {"older add without link",
       [&] { return status(c.PrivateEndpointsDeprecated->AddOneInterfaceEndpoint(kEndpointsCtx, kEP, "", "")); },
       "privateLinkID is invalid because must be set"},
  };
  for (const Case& tc : cases) {
    // The case name is added to every failure inside this iteration.
    SCOPED_TRACE(tc.name);
    Status st = tc.call();
    // Every case must be refused.
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().Message(), tc.message);
  }
  // None of the refused calls reached the fake.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(PrivateEndpointsServices, DecodeBareListsAndTheConnectionStatus) {
  // The first answer is a bare array holding one AWS endpoint service.
  EndpointsFake fake(R"([{"id":"s1","providerName":"AWS","status":"AVAILABLE","endpointServiceName":"com.x"}])");
  Client& c = fake.client();
  auto services = c.PrivateEndpoints->List(kEndpointsCtx, kEP, "AWS", nullptr);
  ASSERT_TRUE(services);
  // Fields the answer leaves out stay empty, so the record equals one built from only the four
  // answered fields.
  EXPECT_EQ(*services, (PrivateEndpointConnections{{.ID = "s1", .ProviderName = "AWS", .EndpointServiceName = "com.x",
                                                    .Status = "AVAILABLE"}}));
  // An empty array decodes to an empty list rather than to a failure.
  fake.Answer({200, "[]"});
  auto none = c.PrivateEndpointsDeprecated->List(kEndpointsCtx, kEP, nullptr);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  // A 404 answer with an error body makes the list call fail.
  fake.Answer({404, R"({"detail":"gone","error":404,"errorCode":"NOT_FOUND","reason":"Not Found"})"});
  EXPECT_FALSE(c.PrivateEndpointsDeprecated->List(kEndpointsCtx, kEP, nullptr));

  // The answer uses the keys interfaceEndpointId and connectionStatus.
  fake.Answer({200, R"({"interfaceEndpointId":"vpce-1","connectionStatus":"PENDING"})"});
  auto current = c.PrivateEndpoints->GetOnePrivateEndpoint(kEndpointsCtx, kEP, "AWS", "s1", "vpce-1");
  ASSERT_TRUE(current);
  EXPECT_EQ(current->InterfaceEndpointID, "vpce-1");
  // connectionStatus is read into AWSConnectionStatus.
  EXPECT_EQ(current->AWSConnectionStatus, "PENDING");
  // With the answer unchanged, the older record reads the same body, and its ID takes
  // interfaceEndpointId.
  auto older = c.PrivateEndpointsDeprecated->GetOneInterfaceEndpoint(kEndpointsCtx, kEP, "l1", "vpce-1");
  ASSERT_TRUE(older);
  EXPECT_EQ(*older, (InterfaceEndpointConnectionDeprecated{.ID = "vpce-1", .ConnectionStatus = "PENDING"}));
}

}  // namespace
}  // namespace tessocli::tesseracirra
