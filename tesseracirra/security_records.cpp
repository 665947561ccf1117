/*
 * Instantiates TESSOCLI_WIRE_DEFINE for each of the 29 wire records and pages the header declares;
 * the plain deauthorization struct is never encoded and has none. It also implements GetAuthDB,
 * which picks a database user's authentication database from the user's X.509, AWS IAM and LDAP
 * types.
 */
#include "tesseracirra/security_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Role);
TESSOCLI_WIRE_DEFINE(Scope);
TESSOCLI_WIRE_DEFINE(Resource);
TESSOCLI_WIRE_DEFINE(Action);
TESSOCLI_WIRE_DEFINE(InheritedRole);
TESSOCLI_WIRE_DEFINE(DatabaseUser);
TESSOCLI_WIRE_DEFINE(databaseUsers);
TESSOCLI_WIRE_DEFINE(CustomDBRole);
TESSOCLI_WIRE_DEFINE(UserCertificate);
TESSOCLI_WIRE_DEFINE(UserCertificates);
TESSOCLI_WIRE_DEFINE(CustomerX509);
TESSOCLI_WIRE_DEFINE(UserSecurity);
TESSOCLI_WIRE_DEFINE(UserToDNMapping);
TESSOCLI_WIRE_DEFINE(LDAP);
TESSOCLI_WIRE_DEFINE(LDAPRequest);
TESSOCLI_WIRE_DEFINE(LDAPValidation);
TESSOCLI_WIRE_DEFINE(LDAPConfiguration);
TESSOCLI_WIRE_DEFINE(ProjectIPAccessList);
TESSOCLI_WIRE_DEFINE(ProjectIPAccessLists);
TESSOCLI_WIRE_DEFINE(AwsKms);
TESSOCLI_WIRE_DEFINE(AzureKeyVault);
TESSOCLI_WIRE_DEFINE(GoogleCloudKms);
TESSOCLI_WIRE_DEFINE(EncryptionAtRest);
TESSOCLI_WIRE_DEFINE(Auditing);
TESSOCLI_WIRE_DEFINE(CloudProviderAccessRoleRequest);
TESSOCLI_WIRE_DEFINE(FeatureUsage);
TESSOCLI_WIRE_DEFINE(AWSIAMRole);
TESSOCLI_WIRE_DEFINE(CloudProviderAccessRoles);
TESSOCLI_WIRE_DEFINE(CloudProviderAuthorizationRequest);

// A user is external when its X.509 type is in externalX509Types, its AWS IAM type is in
// externalAWSIAMTypes, or its LDAP type is exactly "USER"; any one of these is enough.
std::string GetAuthDB(const DatabaseUser& user) {
  // NONE, an empty type and an LDAP group stay in admin.
  const bool external = externalX509Types.contains(user.X509Type) || externalAWSIAMTypes.contains(user.AWSIAMType) ||
                        user.LDAPAuthType == "USER";
  return external ? "$external" : "admin";
}

}  // namespace tessocli::tesseracirra
