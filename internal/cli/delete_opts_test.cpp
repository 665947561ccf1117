/*
 * Exercises DeleteOpts through injected string streams: the answer to the question deciding
 * whether the store is called, an already set Confirm skipping the read, a prompt read failure,
 * which delete-function shapes are accepted, and a store error passed back without output.
 */
#include "internal/cli/delete_opts.h"

#include <sstream>

#include <gtest/gtest.h>

#include "internal/prompt/prompt.h"

namespace tessocli::cli {
namespace {

// A store's delete operation, recording its arguments.
struct FakeDeleter {
  // Each call is kept as its four arguments joined by '|'.
  std::vector<std::string> calls;
  Status result = Ok();
  Status Delete(const std::string& a, const std::string& b, const std::string& c,
                const std::string& entry) {
    calls.push_back(a + "|" + b + "|" + c + "|" + entry);
    return result;
  }
};

TEST(DeleteOptsTest, AnswerDecidesWhetherToDelete) {
  struct Case {
    std::string answer;
    bool deleted;
    std::string out_after_question;
  };
  // A "y" answer deletes; "no" and an empty line both refuse, the empty answer taking the default
  // no.
  for (const Case& c : {Case{"y\n", true, "DB user 'alice' deleted\n"},
                        Case{"no\n", false, "DB user not deleted\n"},
                        Case{"\n", false, "DB user not deleted\n"}}) {
    std::istringstream in(c.answer);
    std::ostringstream out;
    auto opts = DeleteOpts::NewDeleteOpts("DB user '%s' deleted\n", "DB user not deleted");
    opts.SetStreams(in, out);
    opts.Entry = "alice";
    ASSERT_TRUE(opts.Prompt().has_value());
    EXPECT_EQ(opts.Confirm, c.deleted);
    const std::string question = out.str();
    // The question is printed in full, with the (y/N) default marker, before anything else is
    // written.
    EXPECT_EQ(question, "? Are you sure you want to delete: alice (y/N) \n");
    FakeDeleter store;
    // Two ids plus the entry fill the three-parameter lambda, which adds "x" in front, so the
    // record is "x|admin|p1|alice".
    auto st = opts.Delete(
        [&](const std::string& db, const std::string& project, const std::string& user) {
          return store.Delete("x", db, project, user);
        },
        std::string("admin"), std::string("p1"));
    ASSERT_TRUE(st.has_value());
    // Only the text after the question is compared with the expected result line.
    EXPECT_EQ(out.str().substr(question.size()), c.out_after_question);
    EXPECT_EQ(store.calls, c.deleted ? std::vector<std::string>{"x|admin|p1|alice"}
                                     : std::vector<std::string>{});
  }
}

TEST(DeleteOptsTest, ForceSkipsTheQuestionAndDefaultsApply) {
  std::istringstream in("");  // any read would fail
  std::ostringstream out;
  DeleteOpts opts;
  opts.SetStreams(in, out);
  opts.Entry = "Orders";
  // Confirm is already true, so Prompt must return at once without reading the empty input.
  opts.Confirm = true;
  ASSERT_TRUE(opts.Prompt().has_value());
  ASSERT_TRUE(opts.Delete([](const std::string&) { return Ok(); }).has_value());
  EXPECT_EQ(out.str(), "'Orders' deleted\n");

  // A fresh DeleteOpts is unconfirmed and has empty texts, so Delete prints the default failure
  // text.
  DeleteOpts refused;
  refused.SetStreams(in, out);
  out.str("");
  ASSERT_TRUE(refused.Delete([](const std::string&) { return Ok(); }).has_value());
  EXPECT_EQ(out.str(), "Entry not deleted\n");
}

TEST(DeleteOptsTest, PromptErrorAndCustomQuestion) {
  std::istringstream in("");
  std::ostringstream out;
  DeleteOpts opts;
  opts.SetStreams(in, out);
  opts.Entry = "role-1";
  // Empty input makes the read fail with end of input; the question is still printed with the
  // entry, and Confirm stays false.
  auto st = opts.PromptWithMessage("Are you sure you want to deauthorize: %s");
  ASSERT_FALSE(st.has_value());
  EXPECT_TRUE(st.error().Is(prompt::ErrEndOfInput()));
  EXPECT_FALSE(opts.Confirm);
  EXPECT_EQ(out.str(), "? Are you sure you want to deauthorize: role-1 (y/N) \n");
}

TEST(DeleteOptsTest, DeleteFunctionShapes) {
  std::ostringstream out;
  std::istringstream in;
  DeleteOpts opts;
  opts.SetStreams(in, out);
  opts.Entry = "e";
  opts.Confirm = true;
  std::string got;
  auto one = [&](const std::string& e) { got = e; return Ok(); };
  auto two = [&](const std::string& a, const std::string& e) { got = a + e; return Ok(); };
  auto four = [&](const std::string& a, const std::string& b, const std::string& c,
                  const std::string& e) {
    got = a + b + c + e;
    return Ok();
  };
  // One, two and four parameters all work, with the entry always last.
  EXPECT_TRUE(opts.Delete(one).has_value());
  EXPECT_EQ(got, "e");
  EXPECT_TRUE(opts.Delete(two, std::string("1")).has_value());
  EXPECT_EQ(got, "1e");
  EXPECT_TRUE(opts.Delete(four, std::string("1"), std::string("2"), std::string("3")).has_value());
  EXPECT_EQ(got, "123e");

  // Wrong shapes are refused without a call.
  got.clear();
  auto no_text = [&]() { got = "called"; return Ok(); };
  auto takes_int = [&](int) { got = "called"; return Ok(); };
  auto five = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&) {
    got = "called";
    return Ok();
  };
  // Rejected: a function taking no text, one taking int, two ids for a two-parameter function
  // (three arguments in all), and four ids, beyond the three allowed.
  for (Status st : {opts.Delete(no_text), opts.Delete(takes_int),
                    opts.Delete(two, std::string("1"), std::string("2")),
                    opts.Delete(five, std::string("1"), std::string("2"), std::string("3"),
                                std::string("4"))}) {
    ASSERT_FALSE(st.has_value());
    EXPECT_EQ(st.error().Message(), "invalid");
  }
  // None of the rejected functions ran.
  EXPECT_EQ(got, "");
}

TEST(DeleteOptsTest, StoreErrorIsReturnedAndNothingPrinted) {
  std::ostringstream out;
  std::istringstream in;
  DeleteOpts opts;
  opts.SetStreams(in, out);
  opts.Entry = "e";
  opts.Confirm = true;
  const Error api("404 (request \"NOT_FOUND\")");
  // The store error comes back as the same error, and neither the success nor the failure text is
  // printed.
  auto st = opts.Delete([&](const std::string&, const std::string&) -> Status { return Fail(api); },
                        std::string("p"));
  ASSERT_FALSE(st.has_value());
  EXPECT_TRUE(st.error().Is(api));
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tessocli::cli
