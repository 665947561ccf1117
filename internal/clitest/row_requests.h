#pragma once
// Test support: a table of service calls, each expected to send exactly one
// request with the row's method, target and body to a fake service.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {

struct RowRequest {
  std::string name;
  std::function<bool()> call;  // true when the call succeeded
  std::string method, target, body;
};

// answer(row), when given, is the body the server gives that row's call
// (lists that are bare arrays want "[]").
inline void ExpectRowRequests(FakeService& fake, const std::vector<RowRequest>& rows,
                              const std::function<std::string(const RowRequest&)>& answer = nullptr) {
  for (const RowRequest& row : rows) {
    SCOPED_TRACE(row.name);
    if (answer) fake.Answer({200, answer(row)});
    size_t before = fake.Requests().size();
    EXPECT_TRUE(row.call());
    auto seen = fake.Requests();
    ASSERT_EQ(seen.size(), before + 1);
    EXPECT_EQ(seen.back().method, row.method);
    EXPECT_EQ(seen.back().target, row.target);
    EXPECT_EQ(seen.back().body, row.body);
  }
}

}  // namespace tessocli::clitest
