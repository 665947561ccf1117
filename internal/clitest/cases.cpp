/*
 * Runs table-driven end-to-end cases against a fresh FakeService each time. RunCase registers the
 * case's routes, builds a CliSandbox whose profile points at the fake, runs the program once, and
 * compares exit status, stdout and stderr. The expected output has kBaseURLMark expanded to the
 * fake's address first. RunCase then checks the authenticated requests in order. RunPrintCase runs
 * one command twice, with -o json and -o go-template, on one route.
 */
#include "internal/clitest/cases.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

std::string ExpandBaseURL(std::string text, const std::string& base_url) {
  const std::string mark = kBaseURLMark;
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + base_url.size())) {
    text.replace(at, mark.size(), base_url);
  }
  return text;
}

}  // namespace

void RunCase(const Case& c, const std::string& project_id, const std::vector<CaseFile>& files,
             const std::string& extra_profile_lines) {
  SCOPED_TRACE(c.name);
  FakeService fake;
  for (const Route& route : c.routes) fake.On(route.method, route.path, route.reply);
  CliSandbox sandbox(fake.BaseURL(), project_id, extra_profile_lines);
  for (const CaseFile& file : files) sandbox.WriteFile(file.name, file.content);
  CliResult result = sandbox.Run(c.args, c.input);
  EXPECT_EQ(result.exit_status, c.status);
  EXPECT_EQ(result.out, ExpandBaseURL(c.out, fake.BaseURL()));
  EXPECT_EQ(result.err, ExpandBaseURL(c.err, fake.BaseURL()));
  auto requests = fake.Requests();
  // ASSERT, not EXPECT: on a count mismatch the loop below would index c.sent out of range.
  ASSERT_EQ(requests.size(), c.sent.size());
  // Every request went out once without credentials and once answering the challenge.
  EXPECT_EQ(fake.UnauthenticatedCount(), static_cast<int>(requests.size()));
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].method, c.sent[i].method) << i;
    EXPECT_EQ(requests[i].target, c.sent[i].target) << i;
    EXPECT_EQ(requests[i].body, c.sent[i].body) << i;
  }
}

void RunPrintCase(const PrintCase& c, const std::string& project_id) {
  SCOPED_TRACE(c.name);
  FakeService fake;
  fake.On(c.route.method, c.route.path, c.route.reply);
  CliSandbox sandbox(fake.BaseURL(), project_id);
  // Each call appends "-o <format>" after the case's own args and runs in the same sandbox, so
  // both runs hit the one fake and add to its recorded requests.
  auto with = [&](const std::string& format) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", format});
    return sandbox.Run(args);
  };
  CliResult json = with("json");
  EXPECT_EQ(json.exit_status, 0) << json.err;
  // The output is parsed without exceptions: output that is not JSON becomes a discarded value,
  // which equals nothing, so the test fails and prints it. The case's own reply body is parsed
  // normally and throws if malformed.
  EXPECT_EQ(nlohmann::json::parse(json.out, nullptr, false), nlohmann::json::parse(c.route.reply.body)) << json.out;
  CliResult templated = with("go-template=" + c.tmpl);
  EXPECT_EQ(templated.exit_status, 0) << templated.err;
  EXPECT_EQ(templated.out, c.printed);
  auto requests = fake.Requests();
  // One authenticated request per run: the json run and the template run.
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.method, c.route.method);
    EXPECT_EQ(request.path, c.route.path);
  }
}

std::vector<std::string> Under(const std::string& prefix, std::vector<std::string> args) {
  args.insert(args.begin(), prefix);
  return args;
}

}  // namespace tessocli::clitest
