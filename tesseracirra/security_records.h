#pragma once
// Records of a project's access settings: database users with their roles,
// scopes and certificates, custom database roles, the IP access list, the
// customer X.509 setting and the LDAP settings with their verification.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/wire/record.h"
#include "tesseracirra/clusters_records.h"  // Label
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One role of a database user, on a database and optionally one collection.
TESSOCLI_WIRE_RECORD(Role,
    (std::string, RoleName)
    (std::string, DatabaseName)
    (std::string, CollectionName));

// One cluster or data lake a database user may reach.
TESSOCLI_WIRE_RECORD(Scope,
    (std::string, Name, Send)
    (std::string, Type, Send));

// Where a privilege applies: a database, optionally a collection, or the whole cluster.
TESSOCLI_WIRE_RECORD(Resource,
    (std::optional<std::string>, Collection)
    (std::optional<std::string>, DB, Key("db"))
    (std::optional<bool>, Cluster));

// One privilege of a custom role: an action and the resources it applies to.
TESSOCLI_WIRE_RECORD(Action,
    (std::string, Action)
    (std::vector<Resource>, Resources));

// A role whose privileges a custom role inherits.
TESSOCLI_WIRE_RECORD(InheritedRole,
    (std::string, Db)
    (std::string, Role));

using ScopeList = std::optional<std::vector<Scope>>;
using InheritedRoleList = std::optional<std::vector<InheritedRole>>;

// A database user. An absent scope list is left out, so that an update that
// names no scope keeps the user's cluster restrictions; a present empty one
// is sent as [] (no restriction).
TESSOCLI_WIRE_RECORD(DatabaseUser,
    (std::string, DatabaseName)
    (std::string, DeleteAfterDate)
    (wire::List<Label>, Labels)
    (std::string, LDAPAuthType, Key("ldapAuthType"))
    (std::string, X509Type, Key("x509Type"))
    (std::string, AWSIAMType, Key("awsIAMType"))
    (std::string, GroupID, Key("groupId"))
    (std::vector<Role>, Roles)
    (ScopeList, Scopes)
    (std::string, Password)
    (std::string, Username)
    (wire::Extras, Rest, Extras));

TESSOCLI_PAGE_RECORD_WITH(databaseUsers, NullableLinks, DatabaseUser, Send);

// "$external" for a user authenticated by X.509, AWS IAM or an LDAP user;
// "admin" otherwise (also for an LDAP group).
std::string GetAuthDB(const DatabaseUser& user);

// A custom database role. An absent inherited-role list is left out, so that
// an update that names none keeps the role's inherited roles.
TESSOCLI_WIRE_RECORD(CustomDBRole,
    (std::vector<Action>, Actions)
    (InheritedRoleList, InheritedRoles)
    (std::string, RoleName)
    (wire::Extras, Rest, Extras));

// An X.509 certificate of a database user; Certificate is the PEM text the
// service answers a creation with.
TESSOCLI_WIRE_RECORD(UserCertificate,
    (std::string, Username)
    (std::int64_t, MonthsUntilExpiration)
    (std::string, Certificate)
    (std::optional<std::int64_t>, ID, Key("_id"))
    (std::string, CreatedAt)
    (std::string, GroupID, Key("groupId"))
    (std::string, NotAfter)
    (std::string, Subject)
    (wire::Extras, Rest, Extras));

TESSOCLI_PAGE_RECORD_WITH(UserCertificates, NullableLinks, UserCertificate, Send);

// The customer X.509 setting: the PEM text of the project's own CAs.
TESSOCLI_WIRE_RECORD(CustomerX509,
    (std::string, Cas)
    (wire::Extras, Rest, Extras));

// The project's user-security settings as the X.509 operations use them.
TESSOCLI_WIRE_RECORD(UserSecurity,
    (tesseracirra::CustomerX509, CustomerX509, Key("customerX509"))
    (wire::Extras, Rest, Extras));

// One rule mapping a user name to an LDAP distinguished name.
TESSOCLI_WIRE_RECORD(UserToDNMapping,
    (std::string, Match)
    (std::string, Substitution)
    (std::string, LDAPQuery, Key("ldapQuery")));

// LDAP settings; every field is left out when empty, 0 or false.
TESSOCLI_WIRE_RECORD(LDAP,
    (bool, AuthenticationEnabled)
    (bool, AuthorizationEnabled)
    (std::string, Hostname)
    (std::int64_t, Port)
    (std::string, BindUsername)
    (wire::List<std::optional<tesseracirra::UserToDNMapping>>, UserToDNMapping, Key("userToDNMapping"))
    (std::string, BindPassword)
    (std::string, CaCertificate)
    (std::string, AuthzQueryTemplate)
    (wire::Extras, Rest, Extras));

// The server and bind user a verification was made with.
TESSOCLI_WIRE_RECORD(LDAPRequest,
    (std::string, Hostname)
    (std::int64_t, Port)
    (std::string, BindUsername));

// The outcome of one check of a verification.
TESSOCLI_WIRE_RECORD(LDAPValidation,
    (std::string, Status)
    (std::string, ValidationType));

// The project's LDAP settings, or a verification with its status and checks.
TESSOCLI_WIRE_RECORD(LDAPConfiguration,
    (std::string, RequestID, Key("requestId"))
    (std::string, GroupID, Key("groupId"))
    (std::optional<LDAPRequest>, Request)
    (std::string, Status)
    (wire::List<std::optional<LDAPValidation>>, Validations)
    (NullableLinks, Links)
    (std::optional<tesseracirra::LDAP>, LDAP, Key("ldap"))
    (wire::Extras, Rest, Extras));

// One entry of the project's IP access list: a CIDR block, an address or an
// AWS security group.
TESSOCLI_WIRE_RECORD(ProjectIPAccessList,
    (std::string, AwsSecurityGroup)
    (std::string, CIDRBlock, Key("cidrBlock"))
    (std::string, Comment)
    (std::string, DeleteAfterDate)
    (std::string, GroupID, Key("groupId"))
    (std::string, IPAddress, Key("ipAddress"))
    (wire::Extras, Rest, Extras));

TESSOCLI_PAGE_RECORD_WITH(ProjectIPAccessLists, NullableLinks, ProjectIPAccessList, Send);

// ---- encryption at rest, auditing and cloud-provider access ---------------------

// AWS key-management settings; Valid is reported by the service.
TESSOCLI_WIRE_RECORD(AwsKms,
    (std::optional<bool>, Enabled)
    (std::string, AccessKeyID, Key("accessKeyID"))
    (std::string, SecretAccessKey)
    (std::string, CustomerMasterKeyID, Key("customerMasterKeyID"))
    (std::string, Region)
    (std::string, RoleID, Key("roleId"))
    (std::optional<bool>, Valid));

// Azure key-vault settings.
TESSOCLI_WIRE_RECORD(AzureKeyVault,
    (std::optional<bool>, Enabled)
    (std::string, ClientID, Key("clientID"))
    (std::string, AzureEnvironment)
    (std::string, SubscriptionID, Key("subscriptionID"))
    (std::string, ResourceGroupName)
    (std::string, KeyVaultName)
    (std::string, KeyIdentifier)
    (std::string, Secret)
    (std::string, TenantID, Key("tenantID")));

// Google Cloud key-management settings.
TESSOCLI_WIRE_RECORD(GoogleCloudKms,
    (std::optional<bool>, Enabled)
    (std::string, ServiceAccountKey)
    (std::string, KeyVersionResourceID, Key("keyVersionResourceID")));

// Encryption at rest; the three nested records are always written.
TESSOCLI_WIRE_RECORD(EncryptionAtRest,
    (std::string, GroupID, Key("groupId"))
    (tesseracirra::AwsKms, AwsKms)
    (tesseracirra::AzureKeyVault, AzureKeyVault)
    (tesseracirra::GoogleCloudKms, GoogleCloudKms));

// Database auditing of a project.
TESSOCLI_WIRE_RECORD(Auditing,
    (std::optional<bool>, AuditAuthorizationSuccess)
    (std::string, AuditFilter)
    (std::string, ConfigurationType)
    (std::optional<bool>, Enabled));

// Body of CloudProviderAccess.CreateRole.
TESSOCLI_WIRE_RECORD(CloudProviderAccessRoleRequest,
    (std::string, ProviderName, Send));

// One feature that uses a cloud-provider access role.
TESSOCLI_WIRE_RECORD(FeatureUsage,
    (std::string, FeatureType)
    (wire::Any, FeatureID, Key("featureId")));

// A cloud-provider access role.
TESSOCLI_WIRE_RECORD(AWSIAMRole,
    (std::string, CirraAWSAccountARN, Key("cirraAWSAccountArn"))
    (std::string, CirraAssumedRoleExternalID, Key("cirraAssumedRoleExternalId"))
    (std::string, AuthorizedDate)
    (std::string, CreatedDate)
    (wire::List<std::optional<FeatureUsage>>, FeatureUsages)
    (std::string, IAMAssumedRoleARN, Key("iamAssumedRoleArn"))
    (std::string, ProviderName)
    (std::string, RoleID, Key("roleId")));

// Answer of CloudProviderAccess.ListRoles.
TESSOCLI_WIRE_RECORD(CloudProviderAccessRoles,
    (std::vector<AWSIAMRole>, AWSIAMRoles, Key("awsIamRoles")));

// Body of CloudProviderAccess.AuthorizeRole.
TESSOCLI_WIRE_RECORD(CloudProviderAuthorizationRequest,
    (std::string, ProviderName, Send)
    (std::string, IAMAssumedRoleARN, Send, Key("iamAssumedRoleArn")));

// The path of CloudProviderAccess.DeauthorizeRole; never encoded.
struct CloudProviderDeauthorizationRequest {
  std::string ProviderName;
  std::string GroupID;
  std::string RoleID;
};

using CustomDBRoleList = wire::List<CustomDBRole>;
using DatabaseUserList = wire::List<DatabaseUser>;
using UserCertificateList = wire::List<UserCertificate>;
using AccessListEntries = std::vector<ProjectIPAccessList>;

}  // namespace tessocli::tesseracirra
