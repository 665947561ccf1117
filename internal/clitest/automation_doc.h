#pragma once
// A management-server project's automation configuration document for
// end-to-end cases of the commands that read, edit and write it back. The
// text is in the form the program writes (keys in the records' order, every
// always-written key present, unknown keys last), so a document read and
// written back unchanged is the same text and a case states exactly its
// change by changing one part.

#include <string>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {

struct AutomationDoc {
  // The `auth` keys before `usersDeleted`, in the record's order.
  std::string auth = R"("authoritativeSet":false,"autoAuthMechanism":"SCRAM-SHA-256","autoAuthRestrictions":[],)"
                     R"("disabled":false)";
  std::string users;       // the elements of auth.usersWanted
  std::string monitoring;  // the elements of monitoringVersions

  std::string Text() const {
    return R"({"auth":{)" + auth + R"(,"usersDeleted":[],"usersWanted":[)" + users +
           R"(],"authFuture":{"z":1}},"backupVersions":[],"balancer":{},"cpsModules":[],"indexConfigs":[],)"
           R"("tessosqlds":[],"monitoringVersions":[)" + monitoring +
           R"(],"onlineArchiveModules":[],"tessots":[],"options":{"downloadBase":"/var/lib/tessera"},)"
           R"("processes":[],"replicaSets":[],"roles":[],"sharding":[],"version":7,"futureKey":[1,2]})";
  }
};

inline std::string AutomationConfigPath(const std::string& project) {
  return "/api/public/v1.0/groups/" + project + "/automationConfig";
}

// The route that answers the read with doc, and the requests of a read and of a write of doc.
inline Route ReadsAutomation(const std::string& project, const AutomationDoc& doc) {
  return {"GET", AutomationConfigPath(project), {200, doc.Text()}};
}
inline Route WritesAutomation(const std::string& project) {
  return {"PUT", AutomationConfigPath(project), {200, "{}"}};
}
inline Sent AutomationRead(const std::string& project) { return {"GET", AutomationConfigPath(project), ""}; }
inline Sent AutomationWritten(const std::string& project, const AutomationDoc& doc) {
  return {"PUT", AutomationConfigPath(project), doc.Text() + "\n"};
}

// What a command prints after writing the document (kBaseURLMark for the
// profile's management-server address).
inline std::string ChangesNotice(const std::string& project) {
  return std::string("Changes are being applied, please check ") + kBaseURLMark + "v2/" + project +
         "#deployment/topology for status\n";
}

}  // namespace tessocli::clitest
