/*
 * Tests for Prompter that run with interactive off over string streams, so each question prints
 * its text and reads one line from a fixed input, with no terminal mode change and no interrupt
 * catcher. Answered runs one question and flattens its result, error and printed output into
 * strings. Check compares a table of such runs against expected values. The final test points file
 * descriptor 0 at a pipe to check that New treats std::cin as non-interactive when it is not a
 * terminal.
 */
#include "internal/prompt/prompt.h"

#include <unistd.h>

#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "internal/validate/validate.h"

namespace tessocli::prompt {
namespace {

// The outcome of one question, flattened to strings so that every question kind compares the same
// way.
struct Answer {
  std::string value;  // the answer, or the error's message
  bool failed = false;
  std::string output;
};

// Each call builds fresh streams, so a case sees only its own input, and an empty input string
// ends the input before any answer.
template <class Question>
Answer Answered(const Question& question, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  // With interactive false, ReadLine writes a newline after every answer, which is why each
  // expected question line ends in "\n".
  Prompter prompter(in, out, false);
  auto result = prompter.Ask(question);
  Answer answer;
  answer.output = out.str();
  if (!result) {
    answer.failed = true;
    answer.value = result.error().Message();
  } else if constexpr (std::is_same_v<decltype(*result), bool&>) {
    // Only Confirm yields a bool; it is turned into "yes" or "no" so it fits the string field.
    answer.value = *result ? "yes" : "no";
  } else {
    answer.value = *result;
  }
  return answer;
}

// One table row: a run, its expected value and failure flag, and optionally the exact printed
// output.
struct Case {
  std::string name;
  std::function<Answer()> run;
  std::string want;
  bool wantFailed = false;
  std::string wantOutput;  // checked when not empty
};

// SCOPED_TRACE attaches the case name to any failing expectation in this iteration.
void Check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer got = c.run();
    EXPECT_EQ(got.value, c.want);
    EXPECT_EQ(got.failed, c.wantFailed);
    if (!c.wantOutput.empty()) {
      EXPECT_EQ(got.output, c.wantOutput);
    }
  }
}

// The refused case sends "12\r\n": the carriage return is stripped before validation, so the
// message quotes '12' and the next empty line takes the default.
TEST(PromptTest, Input) {
  const Input id{"Default Org ID:", "5e2211c17a3e5a48f5497de3", "ID of an organization.", validate::OptionalObjectID};
  Check({
      {"typed", [&] { return Answered(id, "aaaaaaaaaaaaaaaaaaaaaaaa\n"); }, "aaaaaaaaaaaaaaaaaaaaaaaa"},
      {"default on empty line", [&] { return Answered(id, "\n"); }, "5e2211c17a3e5a48f5497de3", false,
       "? Default Org ID: [? for help] (5e2211c17a3e5a48f5497de3) \n"},
      {"help then answer", [&] { return Answered(id, "?\n\n"); }, "5e2211c17a3e5a48f5497de3", false,
       "? Default Org ID: [? for help] (5e2211c17a3e5a48f5497de3) \ni ID of an organization.\n"
       "? Default Org ID: [? for help] (5e2211c17a3e5a48f5497de3) \n"},
      {"refused then asked again", [&] { return Answered(id, "12\r\n\n"); }, "5e2211c17a3e5a48f5497de3", false,
       "? Default Org ID: [? for help] (5e2211c17a3e5a48f5497de3) \n"
       "X Sorry, your reply was invalid: the provided value '12' is not a valid Id\n"
       "? Default Org ID: [? for help] (5e2211c17a3e5a48f5497de3) \n"},
      {"last line without break", [&] { return Answered(Input{"Name:"}, "last"); }, "last"},
      {"end of input", [&] { return Answered(id, ""); }, "unexpected end of input", true},
      {"question mark without help is an answer", [&] { return Answered(Input{"Name:"}, "?\n"); }, "?"},
      {"a default address shows without its password, and is kept whole",
       [&] { return Answered(Input{"URL:", "u:SE/CRET@h/", "", nullptr, true}, "\n"); }, "u:SE/CRET@h/", false,
       "? URL: (u:***@h/) \n"},
      {"any other default shows as it is", [&] { return Answered(Input{"Path:", "http://q:w@e/"}, "\n"); },
       "http://q:w@e/", false, "? Path: (http://q:w@e/) \n"},
  });
}

// Nothing masks echo here because the prompter is not interactive, but the masked read still ends
// the line, as the first case's output shows.
TEST(PromptTest, Password) {
  const Password key{"Private API Key:", "Your key."};
  Check({
      {"typed", [&] { return Answered(key, "s3cret value\n"); }, "s3cret value", false,
       "? Private API Key: [? for help] \n"},
      {"empty", [&] { return Answered(key, "\n"); }, ""},
      {"end of input", [&] { return Answered(key, ""); }, "unexpected end of input", true},
  });
}

// format's default is one of its options; first has none, so an empty answer takes option 1; the
// KeepDefault rows return the default even when empty or outside the options.
TEST(PromptTest, Select) {
  const Select format{"Default Output Format:", {"plaintext", "json"}, "json", ""};
  const Select first{"Choose a default project:", {"a (1)", "b (2)"}};
  Check({
      {"default", [&] { return Answered(format, "\n"); }, "json", false,
       "? Default Output Format:\n  1) plaintext\n  2) json\n  Answer (json) \n"},
      {"first when no default", [&] { return Answered(first, "\n"); }, "a (1)"},
      {"a kept empty default", [&] { return Answered(Select{"F:", {"plaintext", "json"}, "", "", true}, "\n"); }, "",
       false, "? F:\n  1) plaintext\n  2) json\n  Answer () \n"},
      {"a kept default outside the options",
       [&] { return Answered(Select{"F:", {"plaintext", "json"}, "go-template={{.ID}}", "", true}, "\n"); },
       "go-template={{.ID}}"},
      {"by number", [&] { return Answered(first, "2\n"); }, "b (2)"},
      {"by text", [&] { return Answered(format, "plaintext\n"); }, "plaintext"},
      {"out of range then valid", [&] { return Answered(first, "3\n1\n"); }, "a (1)"},
      {"no options", [&] { return Answered(Select{"Q:"}, "\n"); }, "please provide options to select from", true},
  });
}

// "YES" is accepted because the answer is lowercased before comparison; "maybe" is refused and the
// question is asked again.
TEST(PromptTest, Confirm) {
  const Confirm replace{"There is already a profile called b.\nDo you want to replace it?"};
  Check({
      {"defaults to no", [&] { return Answered(replace, "\n"); }, "no", false,
       "? There is already a profile called b.\nDo you want to replace it? (y/N) \n"},
      {"yes", [&] { return Answered(replace, "YES\n"); }, "yes"},
      {"y", [&] { return Answered(replace, "y\n"); }, "yes"},
      {"n", [&] { return Answered(replace, "n\n"); }, "no"},
      {"unclear then yes", [&] { return Answered(replace, "maybe\ny\n"); }, "yes"},
      {"default yes", [&] { return Answered(Confirm{"Go?", true}, "\n"); }, "yes"},
      {"end of input", [&] { return Answered(replace, ""); }, "unexpected end of input", true},
  });
}

// Three questions read one stream in turn; the third finds it exhausted and fails with the
// end-of-input error.
TEST(PromptTest, QuestionsShareOneInput) {
  std::istringstream in("work\nn\n");
  std::ostringstream out;
  Prompter prompter(in, out, false);
  EXPECT_EQ(prompter.Ask(Input{"Name:"}).value(), "work");
  EXPECT_EQ(prompter.Ask(Confirm{"Sure?"}).value(), false);
  EXPECT_FALSE(prompter.Ask(Input{"More:"}).has_value());
}

TEST(PromptTest, StandardInputFromAPipe) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string input = "from the pipe\n";
  // The whole line is written and the write end closed, so the read gets the line and then end of
  // file instead of blocking.
  ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(fds[1]);
  // Standard input is saved here so it can be put back after the question.
  const int saved = ::dup(STDIN_FILENO);
  ::dup2(fds[0], STDIN_FILENO);
  ::close(fds[0]);

  std::ostringstream out;
  auto answer = New(std::cin, out).Ask(Password{"Password:"});

  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  // Resets std::cin's state flags before standard input is used again.
  std::cin.clear();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, "from the pipe");
  // New saw a pipe rather than a terminal, so the only output is the question followed by the
  // newline the masked read adds.
  EXPECT_EQ(out.str(), "? Password: \n");
}

}  // namespace
}  // namespace tessocli::prompt
