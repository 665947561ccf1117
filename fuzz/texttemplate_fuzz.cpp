// A template from the command line run over data decoded from an answer: the
// first line is the data (JSON; anything else runs with nil data), the rest
// the template text.

#include <nlohmann/json.hpp>

#include "fuzz/targets.h"
#include "internal/texttemplate/json_value.h"
#include "internal/texttemplate/template.h"

namespace tessocli::fuzz {

void FuzzTextTemplate(std::string_view input) {
  auto [data_text, text] = SplitLine(input);
  auto document = nlohmann::ordered_json::parse(data_text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) document = nullptr;
  auto parsed = texttemplate::Template::Parse("fuzz", text);
  if (!parsed) {
    Require(parsed.error().Message().starts_with("template: "), "parse errors name the template");
    return;
  }
  std::string out;
  auto status = parsed->Execute(out, texttemplate::FromJson(std::move(document)));
  if (!status) Require(status.error().Message().starts_with("template: "), "execution errors name the template");
}

}  // namespace tessocli::fuzz
