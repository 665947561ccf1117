#include "internal/cli/config/print.h"

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

#include "internal/errors/gofmt.h"

namespace tessocli::cli::config {
namespace {

// Cells are widened to the widest cell of their column plus 3, at least 6.
constexpr size_t kPadding = 3;
constexpr size_t kMinWidth = 6;

bool Unsupported(const std::string& output) {
  for (std::string_view prefix : {"go-template=", "go-template-file=", "json-path="}) {
    if (output.starts_with(prefix)) return true;
  }
  return false;
}

// Texts in printed JSON escape "<", ">" and "&"; they appear only inside texts.
std::string EscapeHTML(const std::string& json) {
  std::string out;
  out.reserve(json.size());
  for (char c : json) {
    switch (c) {
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default: out += c;
    }
  }
  return out;
}

std::string TwoColumns(const std::vector<std::pair<std::string, std::string>>& rows) {
  size_t width = 0;
  for (const auto& [first, second] : rows) width = std::max(width, first.size());
  width = std::max(width + kPadding, kMinWidth);
  std::string out;
  for (const auto& [first, second] : rows) {
    out += first;
    out.append(width - first.size(), ' ');
    out += second;
    out += '\n';
  }
  return out;
}

struct Chosen {
  std::ostream& out;
  std::string output;
};

Result<Chosen> Choose(OutputOpts& opts, const std::string& profileOutput) {
  if (opts.Output.empty()) opts.Output = profileOutput;
  if (Unsupported(opts.Output)) {
    return Fail(Errorf("output format {} is not supported yet", gofmt::Quote(opts.Output)));
  }
  return Chosen{opts.OutWriter ? *opts.OutWriter : std::cout, opts.Output};
}

Status Write(std::ostream& out, const std::string& text) {
  out << text;
  out.flush();
  if (!out) return Fail("write error");
  return Ok();
}

}  // namespace

Status OutputOpts::Print(const std::vector<std::string>& names, const std::string& profileOutput) {
  auto chosen = Choose(*this, profileOutput);
  if (!chosen) return Fail(chosen.error());
  if (chosen->output == "json") return Write(chosen->out, EscapeHTML(nlohmann::json(names).dump(2)) + "\n");
  std::string table = "PROFILE NAME";
  for (const auto& name : names) table += "\n" + name;
  return Write(chosen->out, table + "\n");
}

Status OutputOpts::Print(const std::map<std::string, std::string>& settings,
                         const std::string& profileOutput) {
  auto chosen = Choose(*this, profileOutput);
  if (!chosen) return Fail(chosen.error());
  if (chosen->output == "json") {
    return Write(chosen->out, EscapeHTML(nlohmann::json(settings).dump(2)) + "\n");
  }
  std::vector<std::pair<std::string, std::string>> rows = {{"SETTING", "VALUE"}};
  rows.insert(rows.end(), settings.begin(), settings.end());
  return Write(chosen->out, TwoColumns(rows));
}

}  // namespace tessocli::cli::config
