/*
 * Generates command aliases from a group name through the inflect helpers: the lower-case, dashed
 * and singular forms, followed by any extras.
 */
#include "internal/cli/aliases.h"

#include "internal/inflect/inflect.h"

namespace tessocli::cli {
namespace {

// The lower-case and dashed forms of word that differ from it.
void AppendForms(std::vector<std::string>& out, std::string_view word) {
  // Both forms are made from the original word, not from each other. For example, "dataLakes"
  // gives "datalakes" and "data-lakes".
  for (std::string form : {inflect::ToLower(word), inflect::Dasherize(word)}) {
    if (form != word) out.push_back(std::move(form));
  }
}

}  // namespace

std::vector<std::string> GenerateAliases(std::string_view name,
                                         const std::vector<std::string>& extras) {
  std::vector<std::string> aliases;
  AppendForms(aliases, name);
  // Singularize("clusters") gives "cluster". That word's lower-case and dashed forms are equal to
  // it, so "cluster" is the only alias added for "clusters".
  if (std::string singular = inflect::Singularize(name); singular != name) {
    aliases.push_back(singular);
    AppendForms(aliases, singular);
  }
  aliases.insert(aliases.end(), extras.begin(), extras.end());
  return aliases;
}

}  // namespace tessocli::cli
