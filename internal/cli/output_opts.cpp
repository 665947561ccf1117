#include "internal/cli/output_opts.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "internal/cli/flag_names.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/jsonpathwriter/jsonpathwriter.h"
#include "internal/jsonwriter/jsonwriter.h"
#include "internal/templatewriter/templatewriter.h"
#include "internal/termsafe/termsafe.h"
#include "internal/wire/json.h"
#include "internal/wire/text.h"

namespace tessocli::cli {
namespace {

// The descriptor of the process stream behind writer, or -1.
int ProcessFile(const std::ostream& writer) {
  if (&writer == &std::cout) return STDOUT_FILENO;
  if (&writer == &std::cerr || &writer == &std::clog) return STDERR_FILENO;
  return -1;
}

// The system's message in the lower-case form of our other messages.
std::string SystemMessage(int error_number) {
  std::string message = std::strerror(error_number);
  if (!message.empty()) message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
  return message;
}

Result<std::string> ReadFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return Fail(Errorf("open {}: {}", path, SystemMessage(errno)));
  std::string content;
  char buffer[8192];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) content.append(buffer, n);
  if (std::ferror(file.get())) return Fail(Errorf("read {}: {}", path, SystemMessage(errno)));
  return content;
}

// The form printed when no template applies: the value's default text form,
// its control characters shown escaped as in tables.
Status PrintDefaultText(std::ostream& out, wire::Ref value) {
  auto document = value.type == nullptr ? Result<nlohmann::ordered_json>() : wire::ToJSON(value);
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
  auto content = ReadFile(path);
  if (!content) {
    return Fail(Wrapf(ErrLoadingTemplate(), "{}: {}, {}", ErrLoadingTemplate().Message(), path, content.error().Message()));
  }
  return content;
}

}  // namespace tessocli::cli
