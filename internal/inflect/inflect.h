#pragma once
// English word inflection for command names: group aliases are built from the
// dashed and singular forms of a plural camel-case name.

#include <string>
#include <string_view>

namespace tessocli::inflect {

// "maintenanceWindows" -> "maintenance-windows", "HTTPServer" -> "http-server",
// "snake_case" -> "snake-case"; a leading "_" is dropped.
std::string Dasherize(std::string_view word);

// "clusters" -> "cluster", "featurePolicies" -> "featurePolicy"; uncountable
// words and words no rule matches are returned unchanged.
std::string Singularize(std::string_view word);

// "cluster" -> "clusters", "policy" -> "policies", "argument" -> "arguments".
std::string Pluralize(std::string_view word);

// Every letter lower-cased, as every text of the program is.
std::string ToLower(std::string_view word);

}  // namespace tessocli::inflect
