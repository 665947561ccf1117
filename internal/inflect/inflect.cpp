#include "internal/inflect/inflect.h"

#include <array>
#include <optional>
#include <regex>
#include <utility>
#include <vector>

#include "internal/utf8/case.h"

namespace tessocli::inflect {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EndsWithIgnoringCase(std::string_view word, std::string_view suffix) {
  return word.size() >= suffix.size() && ToLower(word.substr(word.size() - suffix.size())) == suffix;
}

// A replacement rule: the pattern must match at the end of the word, case is
// ignored, and "$1" in the replacement is the first group as written.
struct Rule {
  std::regex pattern;
  std::string replacement;
};

std::vector<Rule> MakeRules(std::initializer_list<std::pair<const char*, const char*>> table) {
  std::vector<Rule> rules;
  rules.reserve(table.size());
  for (const auto& [pattern, replacement] : table) {
    rules.push_back({std::regex(std::string(pattern) + "$", std::regex::icase), replacement});
  }
  return rules;
}


constexpr std::array<std::string_view, 10> kUncountable = {
    "equipment", "information", "rice", "money", "species",
    "series",    "fish",        "sheep", "jeans", "police"};

// Pairs of plural and singular; each word of a pair maps to the wanted form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kIrregular = {{
    {"mombies", "mombie"},
    {"zombies", "zombie"},
    {"moves", "move"},
    {"sexes", "sex"},
    {"children", "child"},
    {"men", "man"},
    {"people", "person"},
}};

bool IsUncountable(std::string_view word) {
  for (std::string_view u : kUncountable) {
    if (EndsWithIgnoringCase(word, u)) return true;
  }
  return false;
}

// Irregular words in the order plural, singular of each pair; both become the
// form `to_singular` picks.
std::optional<std::string> ApplyIrregular(std::string_view word, bool to_singular) {
  for (const auto& [plural, singular] : kIrregular) {
    const std::string_view target = to_singular ? singular : plural;
    for (std::string_view form : {plural, singular}) {
      if (EndsWithIgnoringCase(word, form)) {
        return std::string(word.substr(0, word.size() - form.size())) + std::string(target);
      }
    }
  }
  return std::nullopt;
}

std::string ApplyRules(std::string_view word, const std::vector<Rule>& rules) {
  const std::string text(word);
  for (const Rule& rule : rules) {
    std::smatch match;
    if (std::regex_search(text, match, rule.pattern)) {
      return match.prefix().str() + match.format(rule.replacement);
    }
  }
  return text;
}

const std::vector<Rule>& SingularRules() {
  static const std::vector<Rule> rules = MakeRules({
      {"(database)s", "$1"},
      {"(quiz)zes", "$1"},
      {"(matr)ices", "$1ix"},
      {"(vert|ind)ices", "$1ex"},
      {"^(ox)en", "$1"},
      {"(alias|status)(es)?", "$1"},
      {"(octop|vir)(us|i)", "$1us"},
      {"^(a)x[ie]s", "$1xis"},
      {"(cris|test)(is|es)", "$1is"},
      {"(shoe)s", "$1"},
      {"(o)es", "$1"},
      {"(bus)(es)?", "$1"},
      {"^(m|l)ice", "$1ouse"},
      {"(x|ch|ss|sh)es", "$1"},
      {"(m)ovies", "$1ovie"},
      {"(s)eries", "$1eries"},
      {"([^aeiouy]|qu)ies", "$1y"},
      {"([lr])ves", "$1f"},
      {"(tive)s", "$1"},
      {"(hive)s", "$1"},
      {"([^f])ves", "$1fe"},
      {"(^analy)(sis|ses)", "$1sis"},
      {"((a)naly|(b)a|(d)iagno|(p)arenthe|(p)rogno|(s)ynop|(t)he)(sis|ses)", "$1sis"},
      {"([ti])a", "$1um"},
      {"(n)ews", "$1ews"},
      {"(ss)", "$1"},
      {"s", ""},
  });
  return rules;
}

const std::vector<Rule>& PluralRules() {
  static const std::vector<Rule> rules = MakeRules({
      {"(database)", "$1s"},
      {"(quiz)", "$1zes"},
      {"^(ox)", "$1en"},
      {"^(m|l)ouse", "$1ice"},
      {"(matr|vert|ind)(ix|ex)", "$1ices"},
      {"(x|ch|ss|sh)", "$1es"},
      {"([^aeiouy]|qu)y", "$1ies"},
      {"(hive)", "$1s"},
      {"([lr])f", "$1ves"},
      {"([^f])fe", "$1ves"},
      {"sis", "ses"},
      {"([ti])um", "$1a"},
      {"(buffal|tomat)o", "$1oes"},
      {"(bus)", "$1es"},
      {"(alias|status)", "$1es"},
      {"(octop|vir)us", "$1i"},
      {"^(ax|test)is", "$1es"},
      {"s", "s"},
      {"", "s"},
  });
  return rules;
}

}  // namespace

std::string ToLower(std::string_view word) { return utf8::ToLower(word); }

std::string Dasherize(std::string_view word) {
  if (!word.empty() && word.front() == '_') word.remove_prefix(1);
  std::string out;
  out.reserve(word.size() + 4);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (i > 0 && IsUpper(c)) {
      const char prev = word[i - 1];
      const bool after_lower = IsLower(prev) || IsDigit(prev);
      // "HTTPServer": the last capital of a run starts the next word.
      const bool ends_acronym = IsUpper(prev) && i + 1 < word.size() && IsLower(word[i + 1]);
      if (after_lower || ends_acronym) out += '-';
    }
    out += c == '_' ? '-' : c;
  }
  return ToLower(out);
}

std::string Singularize(std::string_view word) {
  if (word.empty() || IsUncountable(word)) return std::string(word);
  if (auto irregular = ApplyIrregular(word, true)) return *irregular;
  return ApplyRules(word, SingularRules());
}

std::string Pluralize(std::string_view word) {
  if (word.empty() || IsUncountable(word)) return std::string(word);
  if (auto irregular = ApplyIrregular(word, false)) return *irregular;
  return ApplyRules(word, PluralRules());
}

}  // namespace tessocli::inflect
