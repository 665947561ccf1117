#pragma once
// The default text form of a generic JSON value (what a JSON-path selection
// prints): a text unchanged, true/false, null as "<nil>", numbers in the
// shortest form with exponent below 1e-4 and from 1e6 (1e+06, 1.5e-05), lists
// as "[a b]", objects as "map[k:v k2:v2]" in key order.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tessocli::wire {

std::string DefaultText(const nlohmann::json& value);
std::string DefaultText(const nlohmann::ordered_json& value);
// The same form appended to out.
void AppendDefaultText(std::string& out, const nlohmann::ordered_json& value);

// A number in that form.
std::string FormatNumberText(double value);
std::string FormatNumberText(float value);  // in the float's own shortest form

}  // namespace tessocli::wire
