#pragma once
// A table form for end-to-end command tests: each case runs the built program
// once against a fresh fake service and asserts its exit status, its output
// and exactly the requests it sent, in order.

#include <string>
#include <vector>

#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {

struct Route {
  std::string method;
  std::string path;  // without query, still escaped
  CannedReply reply;
};

struct Sent {
  std::string method;
  std::string target;  // path and query exactly as sent
  std::string body;
};

// In Case::out and Case::err, stands for the fake's base URL ("http://127.0.0.1:PORT/"),
// which the sandbox profile also names as the management server's address.
inline constexpr const char* kBaseURLMark = "{baseURL}";

struct Case {
  std::string name;
  std::vector<std::string> args;
  std::vector<Route> routes;
  std::vector<Sent> sent;  // exactly these requests, in order
  std::string out;
  int status = 0;
  std::string err;
  std::string input;
};

// Runs the case against a fake service whose profile names `project_id` and
// the fake as both the cloud and the management-server address. Files the
// case reads can be written with `files` (name, content) into the sandbox.
struct CaseFile {
  std::string name;
  std::string content;
};
void RunCase(const Case& c, const std::string& project_id, const std::vector<CaseFile>& files = {},
             const std::string& extra_profile_lines = "");

// The printed forms of a list or describe command: with `-o json` it prints
// the answer it was given (so every key its record models survives the trip,
// compared as JSON values), and with `-o go-template=<tmpl>` it prints
// `printed`. Each run sends the route's request once.
struct PrintCase {
  std::string name;
  std::vector<std::string> args;
  Route route;  // its reply body is the answer printed back
  std::string tmpl;
  std::string printed;
};
void RunPrintCase(const PrintCase& c, const std::string& project_id);

// `prefix` followed by `args`: Under("cirra", {"clusters", "list"}).
std::vector<std::string> Under(const std::string& prefix, std::vector<std::string> args);

}  // namespace tessocli::clitest
