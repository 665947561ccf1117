/*
 * Gives bodies to the access-settings service methods: the usual-shape ones by expanding the row
 * table, the rest written out by hand. Each hand-written method checks its arguments in a fixed
 * order and returns an ArgError naming the first refused one before any request is made. It then
 * fills a path template with escaped segments and sends through Call, or, for the certificate,
 * through the client's NewRequest and Do. Where the answer's wire shape differs from the return
 * type, it unwraps or completes the answer.
 */
#include "tesseracirra/security_service.h"

namespace tessocli::tesseracirra {

// With DEFINE each usual-shape row becomes a method body; the header expands the same table with
// DECLARE, and the #undef leaves no mode set for a later include.
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/security_service.inc"
#undef TESSOCLI_SERVICE_ROWS

namespace {

// Filled in the order group, database, user; Get and Delete pass the database the caller names,
// Update the one GetAuthDB picks.
constexpr std::string_view kDatabaseUserPath = "api/cirra/v1.0/groups/{}/databaseUsers/{}/{}";
constexpr std::string_view kUserSecurityPath = "api/cirra/v1.0/groups/{}/userSecurity";

// Takes its values in path order, not the order Get and Delete receive them. Each value is escaped
// as one segment, so the user a/b,c becomes a%2Fb%2Cc; a path that cannot be filled ends the call
// in Call before anything is sent.
Result<std::string> DatabaseUserPath(std::string_view groupID, std::string_view databaseName,
                                     std::string_view username) {
  return Path(kDatabaseUserPath, {{"groupID", groupID}, {"databaseName", databaseName}, {"username", username}});
}

// The checks of Get and Delete, in their order.
Status CheckUserAddress(std::string_view databaseName, std::string_view groupID, std::string_view username) {
  // databaseName comes first, so when every field is empty the error names databaseName.
  if (databaseName.empty()) return Fail(MustBeSet("databaseName"));
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (username.empty()) return Fail(MustBeSet("username"));
  return Ok();
}

}  // namespace

Result<DatabaseUser> DatabaseUsersService::Get(const Context& ctx, std::string_view databaseName,
                                               std::string_view groupID, std::string_view username,
                                               Response* response) {
  // The Status error is rewrapped with Fail because Get returns a Result; Delete returns the
  // Status as it is.
  if (auto checked = CheckUserAddress(databaseName, groupID, username); !checked) return Fail(checked.error());
  return Call<answer::Decoded<DatabaseUser>>(*Client, ctx, "GET", DatabaseUserPath(groupID, databaseName, username),
                                             std::nullopt, response);
}

// With no database parameter, the database segment comes from the record through GetAuthDB: an
// X.509 user of type MANAGED goes to $external, an LDAP group stays in admin.
Result<DatabaseUser> DatabaseUsersService::Update(const Context& ctx, std::string_view groupID,
                                                  std::string_view username, const DatabaseUser* updateRequest,
                                                  Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (username.empty()) return Fail(MustBeSet("username"));
  if (updateRequest == nullptr) return Fail(CannotBeNil("updateRequest"));
  return Call<answer::Decoded<DatabaseUser>>(*Client, ctx, "PATCH",
                                             DatabaseUserPath(groupID, GetAuthDB(*updateRequest), username),
                                             wire::RefOf(*updateRequest), response);
}

Status DatabaseUsersService::Delete(const Context& ctx, std::string_view databaseName, std::string_view groupID,
                                    std::string_view username, Response* response) {
  if (auto checked = CheckUserAddress(databaseName, groupID, username); !checked) return checked;
  return Call<answer::Nothing>(*Client, ctx, "DELETE", DatabaseUserPath(groupID, databaseName, username),
                               std::nullopt, response);
}

Result<UserCertificate> X509AuthDBUsersService::CreateUserCertificate(const Context& ctx, std::string_view groupID,
                                                                      std::string_view username,
                                                                      std::int64_t monthsUntilExpiration,
                                                                      Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (username.empty()) return Fail(MustBeSet("username"));
  // Only zero is refused; a negative count passes the check and is sent.
  if (monthsUntilExpiration == 0) return Fail(MustBeSet("monthsUntilExpiration"));
  // The request record holds only the month count, giving the body {"monthsUntilExpiration":3} for
  // three months; the same record is completed below and returned.
  UserCertificate certificate{.MonthsUntilExpiration = monthsUntilExpiration};
  auto path = Path("api/cirra/v1.0/groups/{}/databaseUsers/{}/certs", {{"groupID", groupID}, {"username", username}});
  if (!path) return Fail(path.error());
  // NewRequest and Do are used instead of Call because the answer is plain text kept whole in a
  // StringSink, not a JSON record.
  auto request = Client->NewRequest(ctx, "POST", *path, wire::RefOf(certificate));
  if (!request) return Fail(request.error());
  // The answer is the certificate itself as text.
  StringSink body;
  if (auto sent = Client->Do(ctx, *request, body, response); !sent) return Fail(sent.error());
  // The answer holds only the certificate, so the user name and month count of the result come
  // from the arguments.
  certificate.Username = std::string(username);
  certificate.Certificate = std::move(body.text);
  return certificate;
}

Result<CustomerX509> X509AuthDBUsersService::SaveConfiguration(const Context& ctx, std::string_view groupID,
                                                              const CustomerX509* customerX509,
                                                              Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (customerX509 == nullptr) return Fail(CannotBeNil("customerX509"));
  // Only the CAs of the given record are sent, wrapped in a UserSecurity; no CAs give the body
  // {"customerX509":{}}.
  UserSecurity security{.CustomerX509 = CustomerX509{.Cas = customerX509->Cas}};
  auto saved = Call<answer::Decoded<UserSecurity>>(*Client, ctx, "PATCH", Path(kUserSecurityPath, {{"groupID", groupID}}),
                                                   wire::RefOf(security), response);
  if (!saved) return Fail(saved.error());
  // The caller gets only the CustomerX509 part of the answer.
  return std::move(saved->CustomerX509);
}

Result<CustomerX509> X509AuthDBUsersService::GetCurrentX509Conf(const Context& ctx, std::string_view groupID,
                                                               Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  // Reads the resource that SaveConfiguration patches and unwraps it the same way.
  auto current = Call<answer::Decoded<UserSecurity>>(*Client, ctx, "GET", Path(kUserSecurityPath, {{"groupID", groupID}}),
                                                     std::nullopt, response);
  if (!current) return Fail(current.error());
  return std::move(current->CustomerX509);
}

Result<EncryptionAtRest> EncryptionsAtRestService::Create(const Context& ctx, EncryptionAtRest* createRequest,
                                                          Response* response) {
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  if (createRequest->GroupID.empty()) return Fail(MustBeSet("groupId"));
  // Built before the clear below, since the path needs the group that the body must not carry.
  auto path = Path("api/cirra/v1.0/groups/{}/encryptionAtRest", {{"groupId", createRequest->GroupID}});
  // The caller's record is changed: its GroupID is empty after the call, whether or not the call
  // succeeds.
  createRequest->GroupID.clear();
  return Call<answer::Decoded<EncryptionAtRest>>(*Client, ctx, "PATCH", path, wire::RefOf(*createRequest), response);
}

Status EncryptionsAtRestService::Delete(const Context& ctx, std::string_view groupId, Response* response) {
  if (groupId.empty()) return Fail(MustBeSet("groupId"));
  // Disabling is a PATCH that turns off all three key providers, not a DELETE; its answer is not
  // decoded.
  const EncryptionAtRest disabled{.AwsKms = {.Enabled = false},
                                  .AzureKeyVault = {.Enabled = false},
                                  .GoogleCloudKms = {.Enabled = false}};
  return Call<answer::Nothing>(*Client, ctx, "PATCH",
                               Path("api/cirra/v1.0/groups/{}/encryptionAtRest", {{"groupId", groupId}}),
                               wire::RefOf(disabled), response);
}

Result<Auditing> AuditingsService::Configure(const Context& ctx, std::string_view groupID, const Auditing* configRequest,
                                             Response* response) {
  // The record is checked before groupID, so with both missing the error names configRequest.
  if (configRequest == nullptr) return Fail(CannotBeNil("configRequest"));
  if (groupID.empty()) return Fail(CannotBeNil("groupID"));
  return Call<answer::Decoded<Auditing>>(*Client, ctx, "PATCH",
                                         Path("api/cirra/v1.0/groups/{}/auditLog", {{"groupID", groupID}}),
                                         wire::RefOf(*configRequest), response);
}

Status CloudProviderAccessService::DeauthorizeRole(const Context& ctx, const CloudProviderDeauthorizationRequest* request,
                                                   Response* response) {
  if (request == nullptr) return Fail(MustBeSet("request"));
  // Only RoleID is checked; GroupID and ProviderName go to Path as the request holds them, in the
  // order group, provider, role.
  if (request->RoleID.empty()) return Fail(MustBeSet("roleID"));
  return Call<answer::Nothing>(*Client, ctx, "DELETE",
                               Path("api/cirra/v1.0/groups/{}/cloudProviderAccess/{}/{}",
                                    {{"groupID", request->GroupID},
                                     {"providerName", request->ProviderName},
                                     {"roleID", request->RoleID}}),
                               std::nullopt, response);
}

}  // namespace tessocli::tesseracirra
