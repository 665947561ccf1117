#pragma once
// How a leaf command prints its result: indented JSON, a JSON-path selection,
// a template given inline or in a file, or the command's default table.

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "internal/cli/global_opts.h"
#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::cmdline {
class Command;
}

namespace tessocli::cli {

inline constexpr std::string_view kJSONFormat = "json";
inline constexpr std::string_view kJSONPathFormat = "json-path";
inline constexpr std::string_view kGoTemplateFormat = "go-template";
inline constexpr std::string_view kGoTemplateFileFormat = "go-template-file";

// "error loading template": the cause of every failure to read a template file.
const Error& ErrLoadingTemplate();

struct OutputOpts {
  std::string Template;               // the command's default template
  std::ostream* OutWriter = nullptr;  // standard output when unset
  std::string Output;                 // --output/-o, else the profile's output

  // Binds --output/-o to Output.
  void AddOutputOptFlags(cmdline::Command& command);

  // Pre-run step: sets OutWriter and Template when run; never fails.
  cmdOpt InitOutput(std::ostream& writer, std::string default_template);

  // Output, filled from the profile's output setting the first time it is
  // read while empty.
  std::string ConfigOutput();
  // OutWriter, set to standard output first when unset.
  std::ostream& ConfigWriter();

  // The terminal tests of OutWriter; false while it is unset.
  bool IsTerminal() const;
  bool IsCygwinTerminal() const;

  // Prints one result in the chosen form.
  Status Print(wire::Ref value);
  // A value that is one of several records (a page whose record depends on
  // the service) prints the record it holds, through its Ref().
  template <class T>
  Status Print(const T& value) {
    if constexpr (requires { { value.Ref() } -> std::same_as<wire::Ref>; }) {
      return Print(value.Ref());
    } else {
      return Print(wire::RefOf(value));
    }
  }
  // A value of either client's record prints the record it holds.
  template <class... Records>
  Status Print(const std::variant<Records...>& value) {
    return std::visit([this](const auto& record) { return Print(record); }, value);
  }
  // Prints nothing at all (a result of no type), as watch commands do.
  Status PrintNothing() { return Print(wire::Ref{}); }

  // The form named in Output ("go-template", "go-template-file", "json-path")
  // and the text after its "="; for any other Output an empty form and the
  // default template.
  std::pair<std::string, std::string> outputTypeAndValue() const;

 private:
  Status PrintInForm(wire::Ref value);
};

// The descriptor of the process stream behind writer, or -1.
int ProcessFile(const std::ostream& writer);
// True when writer is the process's standard output or error stream and that
// file is a terminal.
bool IsTerminal(const std::ostream& writer);
// True when writer is one of the process's streams on a Cygwin or MSYS
// terminal pipe; such terminals exist only on Windows.
bool IsCygwinTerminal(const std::ostream& writer);

// The template of a form: the content of the file named by value for
// "go-template-file", else value itself. ("template" is a C++ keyword.)
Result<std::string> template_(std::string_view form, std::string_view value);

}  // namespace tessocli::cli
