/*
 * Implements DeleteOpts: defaults for empty success and failure texts, a yes/no prompt that runs
 * only while Confirm is false and stores the answer there, and output to injected streams or the
 * process's standard ones. FormatEntry fills the entry into both the question and the success
 * text.
 */
#include "internal/cli/delete_opts.h"

#include <iostream>

#include "internal/prompt/prompt.h"

namespace tessocli::cli {
namespace {
constexpr std::string_view kDefaultSuccess = "'%s' deleted\n";
constexpr std::string_view kDefaultFail = "Entry not deleted";
constexpr std::string_view kDeleteQuestion = "Are you sure you want to delete: %s";
}  // namespace

const Error& ErrInvalidDeleteFunc() {
  static const Error err("invalid");
  return err;
}

std::string FormatEntry(std::string_view format, std::string_view entry) {
  std::string out(format);
  // Only the first "%s" is replaced and a format without one is returned unchanged, e.g. ("'%s'
  // deleted\n", "Orders") gives "'Orders' deleted\n".
  if (std::size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, entry);
  return out;
}

DeleteOpts DeleteOpts::NewDeleteOpts(std::string successMsg, std::string failMsg) {
  DeleteOpts opts;
  opts.successMsg_ = std::move(successMsg);
  opts.failMsg_ = std::move(failMsg);
  return opts;
}

std::string DeleteOpts::SuccessMessage() const {
  return successMsg_.empty() ? std::string(kDefaultSuccess) : successMsg_;
}

std::string DeleteOpts::FailMessage() const {
  return failMsg_.empty() ? std::string(kDefaultFail) : failMsg_;
}

Status DeleteOpts::Prompt() { return PromptWithMessage(kDeleteQuestion); }

Status DeleteOpts::PromptWithMessage(std::string_view format) {
  if (Confirm) return Ok();
  auto prompter = prompt::New(in_ ? *in_ : std::cin, Out());
  auto answer = prompter.Ask(prompt::Confirm{.Message = FormatEntry(format, Entry)});
  if (!answer) return Fail(answer.error());
  Confirm = *answer;
  return Ok();
}

std::ostream& DeleteOpts::Out() const { return out_ ? *out_ : std::cout; }

Status DeleteOpts::PrintFailure() {
  // The failure text carries no newline of its own, unlike the default success format.
  Out() << FailMessage() << '\n';
  return Ok();
}

Status DeleteOpts::PrintSuccess() {
  Out() << FormatEntry(SuccessMessage(), Entry);
  Out().flush();
  return Ok();
}

}  // namespace tessocli::cli
