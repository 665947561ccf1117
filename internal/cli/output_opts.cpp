#include "internal/cli/output_opts.h"

#include <unistd.h>

#include <cctype>
#include <iostream>

#include <nlohmann/json.hpp>

#include "internal/cli/flag_names.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/fileread/fileread.h"
#include "internal/jsonpathwriter/jsonpathwriter.h"
#include "internal/jsonwriter/jsonwriter.h"
#include "internal/standardout/standardout.h"
#include "internal/templatewriter/templatewriter.h"
#include "internal/termsafe/termsafe.h"
#include "internal/wire/json.h"
#include "internal/wire/text.h"

namespace tessocli::cli {

int ProcessFile(const std::ostream& writer) {
  if (&writer == &std::cout) return STDOUT_FILENO;
  if (&writer == &std::cerr || &writer == &std::clog) return STDERR_FILENO;
  return -1;
}

namespace {

// A template file, read only when it is a regular file (a FIFO would hang
// the run, /dev/zero never end); the cause in the lower-case form of our
// other messages.
Result<std::string> ReadTemplateFile(const std::string& path) {
  auto content = fileread::ReadRegular(path);
  if (content) return content;
  const auto* failure = content.error().As<fileread::ReadFailure>();
  if (failure == nullptr) return content;
  std::string cause = failure->cause;
  if (!cause.empty()) cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
  return Fail(Errorf("{} {}: {}", failure->step, failure->path, cause));
}

// The form printed when no template applies: the value's default text form,
// its control characters shown escaped as in tables.
Status PrintDefaultText(std::ostream& out, wire::Ref value) {
  auto document = value.type == nullptr ? Result<nlohmann::ordered_json>() : wire::ToGeneric(value);
  if (!document) return Fail(document.error());
  out << termsafe::EscapeControls(wire::DefaultText(*document)) << '\n';
  out.flush();
  if (!out) return Fail("error writing the output");
  return Ok();
}

}  // namespace

const Error& ErrLoadingTemplate() {
  static const Error error("error loading template");
  return error;
}

void OutputOpts::AddOutputOptFlags(cmdline::Command& command) {
  command.Flags().StringVar(&Output, flag::Output, flag::OutputShort, "", usage::FormatOut);
}

cmdOpt OutputOpts::InitOutput(std::ostream& writer, std::string default_template) {
  return [this, &writer, default_template = std::move(default_template)]() -> Status {
    OutWriter = &writer;
    Template = default_template;
    return Ok();
  };
}

std::string OutputOpts::ConfigOutput() {
  if (Output.empty()) Output = config::Output();
  return Output;
}

std::ostream& OutputOpts::ConfigWriter() {
  if (OutWriter == nullptr) OutWriter = &std::cout;
  return *OutWriter;
}

// An unset writer is no terminal: commands set it before they ask.
bool OutputOpts::IsTerminal() const { return OutWriter != nullptr && cli::IsTerminal(*OutWriter); }

bool OutputOpts::IsCygwinTerminal() const { return OutWriter != nullptr && cli::IsCygwinTerminal(*OutWriter); }

std::pair<std::string, std::string> OutputOpts::outputTypeAndValue() const {
  for (std::string_view form : {kGoTemplateFormat, kGoTemplateFileFormat, kJSONPathFormat}) {
    std::string prefix = std::string(form) + "=";
    if (Output.starts_with(prefix)) return {std::string(form), Output.substr(prefix.size())};
  }
  return {"", Template};
}

Status OutputOpts::Print(wire::Ref value) {
  auto printed = PrintInForm(value);
  if (printed || &ConfigWriter() != &std::cout) return printed;
  // Standard output kept the cause of a failed write, which says more than
  // the printer's "error writing the output".
  if (auto written = standardout::Failure(); !written) return written;
  return printed;
}

Status OutputOpts::PrintInForm(wire::Ref value) {
  ConfigOutput();
  std::ostream& out = ConfigWriter();
  if (Output == kJSONFormat) return jsonwriter::Print(out, value);
  auto [form, text] = outputTypeAndValue();
  if (form == kJSONPathFormat) return jsonpathwriter::Print(out, text, value);
  auto chosen = template_(form, text);
  if (!chosen) return Fail(chosen.error());
  if (chosen->empty()) return PrintDefaultText(out, value);
  return templatewriter::Print(out, *chosen, value);
}

bool IsTerminal(const std::ostream& writer) {
  int fd = ProcessFile(writer);
  return fd >= 0 && (::isatty(fd) == 1 || IsCygwinTerminal(writer));
}

bool IsCygwinTerminal(const std::ostream& /*writer*/) { return false; }

Result<std::string> template_(std::string_view form, std::string_view value) {
  if (form != kGoTemplateFileFormat) return std::string(value);
  std::string path(value);
  auto content = ReadTemplateFile(path);
  if (!content) {
    return Fail(Wrapf(ErrLoadingTemplate(), "{}: {}, {}", ErrLoadingTemplate().Message(), path, content.error().Message()));
  }
  return content;
}

}  // namespace tessocli::cli
