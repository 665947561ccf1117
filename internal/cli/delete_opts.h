#pragma once
// Confirmation and deletion of one entry: the question, the store call with
// the entry last, and the success or failure text on standard output.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "internal/errors/error.h"

namespace tessocli::cli {

// The error of a delete function that does not take one to four texts.
const Error& ErrInvalidDeleteFunc();

// format with its one "%s" replaced by entry.
std::string FormatEntry(std::string_view format, std::string_view entry);

class DeleteOpts {
 public:
  std::string Entry;     // the thing to delete, as the user named it
  bool Confirm = false;  // --force, or the answer to the question

  // successMsg: a format with one "%s" for the entry; empty texts mean the defaults.
  static DeleteOpts NewDeleteOpts(std::string successMsg, std::string failMsg);
  DeleteOpts() = default;

  // successMsg, or "'%s' deleted\n".
  std::string SuccessMessage() const;
  // failMsg, or "Entry not deleted".
  std::string FailMessage() const;

  // Unless already confirmed, asks "Are you sure you want to delete: <entry>"
  // (default no) and keeps the answer in Confirm; a prompt error is returned.
  Status Prompt();
  // The same with the caller's format, whose "%s" takes the entry.
  Status PromptWithMessage(std::string_view format);

  // Not confirmed: prints FailMessage() and a newline, no error. Confirmed:
  // calls deleteFn(ids..., Entry); its error is returned unchanged and nothing
  // printed; on success prints SuccessMessage() with the entry. A function
  // that does not take 1 to 4 texts in that form is not called: "invalid".
  template <class DeleteFn, class... Ids>
  Status Delete(DeleteFn&& deleteFn, const Ids&... ids) {
    if (!Confirm) return PrintFailure();
    if constexpr (sizeof...(Ids) <= 3 &&
                  std::is_invocable_v<DeleteFn&, const Ids&..., const std::string&>) {
      Status st = ToStatus(std::invoke(deleteFn, ids..., std::as_const(Entry)));
      if (!st) return st;
      return PrintSuccess();
    } else {
      return Fail(ErrInvalidDeleteFunc());
    }
  }

  // Where the question is asked and the texts printed; the process's standard
  // streams unless set (tests).
  void SetStreams(std::istream& in, std::ostream& out) {
    in_ = &in;
    out_ = &out;
  }

 private:
  template <class R>
  static Status ToStatus(R&& result) {
    if (!result) return Fail(std::forward<R>(result).error());
    return Ok();
  }
  Status PrintFailure();
  Status PrintSuccess();
  std::ostream& Out() const;

  std::string successMsg_;
  std::string failMsg_;
  std::istream* in_ = nullptr;
  std::ostream* out_ = nullptr;
};

}  // namespace tessocli::cli
