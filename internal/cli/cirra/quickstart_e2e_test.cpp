// cirra quickstart run as the built program against the digest-demanding
// fake: answers from flags and from a pipe, the skips, the refusals, and the
// hand-over to the shell (a script on the search path that records its
// arguments).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::clitest::quickstart_e2e {
namespace {

constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";
const std::string kV1 = std::string("/api/cirra/v1.0/groups/") + kProject;
const std::string kV15 = std::string("/api/cirra/v1.5/groups/") + kProject;

const std::string kIdle = R"({"name":"c1","stateName":"IDLE","connectionStrings":{"standardSrv":"tessera+srv://c1.ab12.example"}})";
const Route kUserCreated{"POST", kV1 + "/databaseUsers", {201, R"({"username":"u1"})"}};
const Route kAccessCreated{"POST", kV1 + "/accessList", {201, R"({"results":[],"totalCount":1})"}};
const Route kClusterCreated{"POST", kV15 + "/clusters", {201, R"({"name":"c1","stateName":"CREATING"})"}};
const Route kClusterIdle{"GET", kV15 + "/clusters/c1", {200, kIdle}};

const std::string kIntro =
    "You are creating a new Cirra cluster and enabling access to it.\n\n"
    "Press [Enter] to use the default values.\n\n"
    "Enter [?] on any option to get help.\n";
const std::string kDeployed =
    "We are deploying c1...\nCreating your cluster... [It's safe to 'Ctrl + C']\n";

std::string UserBody(const std::string& name, const std::string& password) {
  return R"({"databaseName":"admin","ldapAuthType":"NONE","x509Type":"NONE","awsIAMType":"NONE","groupId":")" +
         std::string(kProject) + R"(","roles":[{"roleName":"cirraAdmin","databaseName":"admin"}],"password":")" +
         password + R"(","username":")" + name + "\"}\n";
}

std::string AccessBody(const std::vector<std::string>& addresses) {
  std::string body = "[";
  for (const auto& address : addresses) {
    if (body.size() > 1) body += ",";
    body += R"({"comment":"IP added with tessocli cirra quickstart","groupId":")" + std::string(kProject) +
            R"(","ipAddress":")" + address + "\"}";
  }
  return body + "]\n";
}

std::string Hint(const std::string& user, const std::string& password) {
  return "\nNow you can connect to your Cirra cluster with: tessosh -u " + user + " -p " + password +
         " tessera+srv://c1.ab12.example\n\n";
}

std::vector<std::string> Quickstart(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "quickstart"});
  return args;
}

// Runs in the sandbox with `bin` (holding the given scripts) first on the
// search path.
CliResult RunWithScripts(const CliSandbox& sandbox, const std::vector<std::string>& args, const std::string& input,
                         const std::vector<CaseFile>& scripts) {
  auto bin = sandbox.Dir() / "bin";
  std::filesystem::create_directories(bin);
  for (const CaseFile& script : scripts) {
    auto path = bin / script.name;
    std::ofstream(path) << script.content;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  return testsupport::RunProgram({
      .args = args,
      .env = {"HOME=" + sandbox.Dir().string(), "XDG_CONFIG_HOME=" + (sandbox.Dir() / "config").string(),
              "PATH=" + bin.string() + ":/usr/bin:/bin", "TZ=UTC"},
      .input = input,
      .dir = sandbox.Dir(),
  });
}

// A stand-in for a program that writes its arguments, one a line, to a file
// of the sandbox.
CaseFile Recorder(const std::string& name) {
  return {name, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$HOME/" + name + ".args\"\n"};
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CirraQuickstart, Dump) {
  FakeService fake;
  for (const Route& r : {kUserCreated, kAccessCreated, kClusterCreated, kClusterIdle}) fake.On(r.method, r.path, r.reply);
  fake.On("GET", kV1 + "/clusters/provider/regions", {200, R"({"results":[{"provider":"AWS","instanceSizes":[{"name":"M0","availableRegions":[{"name":"US_EAST_1"},{"name":"EU_WEST_1","default":true}]}]}]})"});
  fake.On("GET", kV1 + "/databaseUsers/admin/u1", {404, R"({"error":404,"errorCode":"USERNAME_NOT_FOUND","reason":"Not Found"})"});
  fake.On("GET", "/api/private/ipinfo", {200, R"({"currentIpv4Address":"203.0.113.7"})"});
  fake.On("POST", kV1 + "/sampleDatasetLoad/c1", {200, R"({"_id":"j1","clusterName":"c1","state":"WORKING"})"});
  fake.On("GET", kV1 + "/sampleDatasetLoad/j1", {200, R"({"_id":"j1","clusterName":"c1","state":"COMPLETED"})"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult result = RunWithScripts(sandbox, Quickstart({}), "c1\n\n\ny\nu1\nSecret-Passw0rd\n10.0.0.1, 10.0.0.2\ny\ny\nn\ny\n", {Recorder("tessosh")});
  std::cout << "STATUS " << result.exit_status << "\nOUT[" << result.out << "]\nERR[" << result.err << "]\n";
  for (auto& r : fake.Requests()) std::cout << r.method << " " << r.target << "\n" << r.body << "\n";
  std::cout << ReadFile(sandbox.Dir() / "tessosh.args");
}

}  // namespace
}  // namespace tessocli::clitest::quickstart_e2e
