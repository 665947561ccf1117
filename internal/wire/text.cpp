/*
 * Renders a generic JSON value in its default text form with one recursive template, Append, which
 * serves both the plain and the ordered JSON types; the public DefaultText and AppendDefaultText
 * overloads only instantiate it. Numbers of every JSON kind go through FormatNumberText, which
 * picks scientific or fixed notation from the exponent of the shortest scientific form. Objects
 * print their entries sorted by key, so both JSON types give the same text for the same object.
 */
#include "internal/wire/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessocli::wire {
namespace {

template <class J>
void Append(std::string& out, const J& value) {
  switch (value.type()) {
    case J::value_t::null: out += "<nil>"; return;
    case J::value_t::boolean: out += value.template get<bool>() ? "true" : "false"; return;
    case J::value_t::string: out += value.template get_ref<const std::string&>(); return;
    case J::value_t::number_integer:
    case J::value_t::number_unsigned:
    // Integers are printed through double as well, so 1000000 becomes 1e+06 rather than 1000000.
    case J::value_t::number_float: out += FormatNumberText(value.template get<double>()); return;
    case J::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ' ';
        first = false;
        Append(out, element);
      }
      out += ']';
      return;
    }
    case J::value_t::object: {
      // The entries themselves are sorted: looking each key up again would
      // scan an ordered object once per key.
      std::vector<typename J::const_iterator> entries;
      entries.reserve(value.size());
      for (auto it = value.cbegin(); it != value.cend(); ++it) entries.push_back(it);
      // Keys compare bytewise as std::string, so an upper-case "B" sorts before a lower-case "a".
      std::ranges::sort(entries, {}, [](const auto& it) -> const std::string& { return it.key(); });
      out += "map[";
      bool first = true;
      for (const auto& it : entries) {
        if (!first) out += ' ';
        first = false;
        out += it.key();
        out += ':';
        Append(out, it.value());
      }
      out += ']';
      return;
    }
    // The remaining kinds, such as binary values, add nothing to the text.
    default: return;
  }
}

}  // namespace

void AppendDefaultText(std::string& out, const nlohmann::ordered_json& value) { Append(out, value); }

std::string DefaultText(const nlohmann::json& value) {
  std::string out;
  Append(out, value);
  return out;
}

std::string DefaultText(const nlohmann::ordered_json& value) {
  std::string out;
  Append(out, value);
  return out;
}

namespace {

template <class F>
std::string NumberText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  char buffer[64];
  // The shortest round-trip scientific text, such as 1.5e-05 for 0.000015; its exponent decides
  // which notation is returned.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string scientific(buffer, result.ptr);
  // The exponent is the text after 'e'; stoi accepts its sign, so "1.2e+07" gives 7.
  int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  // Below 1e-4 or from 1e6 the scientific text stays: 0.000015 has exponent -5 and prints 1.5e-05.
  // Zero never takes this branch and prints in fixed form as 0.
  if (value != 0 && (exponent < -4 || exponent >= 6)) return scientific;
  // Otherwise the shortest fixed form: 0.0001 has exponent -4 and prints 0.0001, and 2.5 prints
  // 2.5.
  result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatNumberText(double value) { return NumberText(value); }
// Formatting at float precision keeps the float's shortest digits, so 0.1f prints 0.1 rather than
// the longer digits of its double value.
std::string FormatNumberText(float value) { return NumberText(value); }

}  // namespace tessocli::wire
