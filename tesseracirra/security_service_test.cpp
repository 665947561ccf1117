// The access-settings service rows against a fake service: the paths that
// escape a user name or an access-list entry, the authentication database an
// update picks from the user, and the answers that are not plain records.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/clitest/row_requests.h"
#include "tesseracirra/client.h"
#include "tesseracirra/security_service.h"

namespace tessocli::tesseracirra {
namespace {

using SecurityFake = clitest::ClientFake<New, SetBaseURL>;

const Context kSecurityCtx = Context::Background();
// The project of every call; it fills the group segment of each expected path.
const std::string kSP = "5e2211c17a3e5a48f5497de6";
// The prefix of every expected target; targets start with a slash that the services' path formats
// lack.
const std::string kSV1 = "/api/cirra/v1.0/groups/" + kSP;

// Each case pairs a call with the verb, target and body it must send; the call reports only
// whether it succeeded.
TEST(SecurityServices, SendTheRequestOfEachRow) {
  SecurityFake fake;
  Client& c = fake.client();
  // The user's type alone decides the database segment of an update: $external for this one, admin
  // for the LDAP group.
  const DatabaseUser managed{.X509Type = "MANAGED"};
  const DatabaseUser ldapGroup{.LDAPAuthType = "GROUP"};
  const CustomerX509 noCas{};
  const AccessListEntries none{};
  // Every segment of the deauthorize path comes from this record.
  const CloudProviderDeauthorizationRequest deauthorize{.ProviderName = "AWS", .GroupID = kSP, .RoleID = "r1"};
  // Beside the escaping cases, one case shows an empty project accepted and sent as an empty
  // segment, and another an empty access list sent as [].
  const std::vector<clitest::RowRequest> cases = {
      {"update of an X.509 user goes to $external, the name escaped once",
       [&] { return bool(c.DatabaseUsers->Update(kSecurityCtx, kSP, "a/b,c", &managed)); }, "PATCH",
       kSV1 + "/databaseUsers/$external/a%2Fb%2Cc", "{\"x509Type\":\"MANAGED\"}\n"},
      {"update of an LDAP group stays in admin",
       [&] { return bool(c.DatabaseUsers->Update(kSecurityCtx, kSP, "g", &ldapGroup)); }, "PATCH",
       kSV1 + "/databaseUsers/admin/g", "{\"ldapAuthType\":\"GROUP\"}\n"},
      {"custom roles of an empty project leave the segment empty",
       [&] { return bool(c.CustomDBRoles->List(kSecurityCtx, "", nullptr)); }, "GET",
       "/api/cirra/v1.0/groups//customDBRoles/roles", ""},
      {"delete of a CIDR block escapes its slash",
       [&] { return bool(c.ProjectIPAccessList->Delete(kSecurityCtx, kSP, "10.0.0.0/24")); }, "DELETE",
       kSV1 + "/accessList/10.0.0.0%2F24", ""},
      {"an empty list of entries is sent as []",
       [&] { return bool(c.ProjectIPAccessList->Create(kSecurityCtx, kSP, &none)); }, "POST", kSV1 + "/accessList",
       "[]\n"},
      {"encryption at rest is disabled by a PATCH", [&] { return bool(c.EncryptionsAtRest->Delete(kSecurityCtx, kSP)); },
       "PATCH", kSV1 + "/encryptionAtRest",
       R"({"awsKms":{"enabled":false},"azureKeyVault":{"enabled":false},"googleCloudKms":{"enabled":false}})" "\n"},
      {"deauthorize takes its path from the request", [&] { return bool(c.CloudProviderAccess->DeauthorizeRole(kSecurityCtx, &deauthorize)); },
       "DELETE", kSV1 + "/cloudProviderAccess/AWS/r1", ""},
      {"customer X.509 without CAs", [&] { return bool(c.X509AuthDBUsers->SaveConfiguration(kSecurityCtx, kSP, &noCas)); },
       "PATCH", kSV1 + "/userSecurity", "{\"customerX509\":{}}\n"},
  };
  // Only the custom-roles target ends in roles, so it alone is answered with a JSON array; every
  // other call gets an empty object.
  clitest::ExpectRowRequests(fake, cases, [](const clitest::RowRequest& tc) {
    return std::string(tc.target.ends_with("roles") ? "[]" : "{}");
  });
}

// The refused calls come first, so the single empty request log below shows that no refusal sent
// anything.
TEST(SecurityServices, HandWrittenMethodsCheckFirstAndShapeTheirAnswer) {
  SecurityFake fake;
  Client& c = fake.client();
  // A zero month count is refused as unset.
  auto refused = c.X509AuthDBUsers->CreateUserCertificate(kSecurityCtx, kSP, "u1", 0);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "monthsUntilExpiration is invalid because must be set");
  // Both databaseName and groupID are empty; the error names the first one checked.
  auto refusedGet = c.DatabaseUsers->Get(kSecurityCtx, "", "", "u1");
  ASSERT_FALSE(refusedGet);
  EXPECT_EQ(refusedGet.error().Message(), "databaseName is invalid because must be set");
  // Both arguments are missing; the record is named, being checked first.
  auto refusedAudit = c.Auditing->Configure(kSecurityCtx, "", nullptr);
  ASSERT_FALSE(refusedAudit);
  EXPECT_EQ(refusedAudit.error().Message(), "configRequest is invalid because cannot be nil");
  // A record without RoleID is refused although group and provider are set.
  const CloudProviderDeauthorizationRequest noRole{.ProviderName = "AWS", .GroupID = kSP};
  auto refusedRole = c.CloudProviderAccess->DeauthorizeRole(kSecurityCtx, &noRole);
  ASSERT_FALSE(refusedRole);
  EXPECT_EQ(refusedRole.error().Message(), "roleID is invalid because must be set");
  EncryptionAtRest unnamed{};
  EXPECT_FALSE(c.EncryptionsAtRest->Create(kSecurityCtx, &unnamed));
  EXPECT_TRUE(fake.Requests().empty());

  // A successful Create empties the caller's GroupID and leaves it out of the body, where the
  // three providers appear as empty objects.
  EncryptionAtRest named{.GroupID = kSP};
  ASSERT_TRUE(c.EncryptionsAtRest->Create(kSecurityCtx, &named));
  EXPECT_EQ(named.GroupID, "");
  EXPECT_EQ(fake.Requests().back().body, R"({"awsKms":{},"azureKeyVault":{},"googleCloudKms":{}})" "\n");

  // The certificate comes back as plain text, not JSON.
  fake.Answer({200, "-----BEGIN CERTIFICATE-----\nMIIB\n", "text/plain"});
  auto created = c.X509AuthDBUsers->CreateUserCertificate(kSecurityCtx, kSP, "u1", 3);
  ASSERT_TRUE(created);
  // The user name and month count come from the arguments, the certificate from the answer's text.
  EXPECT_EQ(*created, (UserCertificate{.Username = "u1", .MonthsUntilExpiration = 3,
                                       .Certificate = "-----BEGIN CERTIFICATE-----\nMIIB\n"}));
  // The body sent holds only the month count.
  EXPECT_EQ(fake.Requests().back().body, "{\"monthsUntilExpiration\":3}\n");
}

}  // namespace
}  // namespace tessocli::tesseracirra
