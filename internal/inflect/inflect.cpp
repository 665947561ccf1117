#include "internal/inflect/inflect.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "internal/utf8/case.h"

namespace tessocli::inflect {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Folded(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// suffix is lower-case ASCII, so comparing byte by byte is what lower-casing
// the end of the word would give, without building a text for each test.
bool EndsWithIgnoringCase(std::string_view word, std::string_view suffix) {
  return word.size() >= suffix.size() &&
         std::ranges::equal(word.substr(word.size() - suffix.size()), suffix,
                            [](char w, char s) { return Folded(w) == s; });
}

// The word patterns of the rules below: letters, groups of alternatives
// "(a|b)", an optional group "(es)?", letter sets "[lr]" and "[^aeiou]", and
// "^" for the start of the word. A pattern must match at the end of the word,
// letter case is ignored, and the leftmost match wins with the alternatives
// tried in order, as a regular-expression search would do. These few forms
// are matched by hand: compiling the rules as general regular expressions cost
// more than the rest of a start of the program.
class WordPattern {
 public:
  explicit WordPattern(std::string_view source) {
    std::size_t at = 0;
    int groups = 0;
    root_ = ParseSequence(source, at, groups);
  }

  // The word before the match and the text of the first group as written,
  // when the pattern matches at the end of the word.
  struct Found {
    std::string_view prefix;
    std::string_view first_group;
  };
  std::optional<Found> Search(std::string_view word) const {
    for (std::size_t start = 0; start <= word.size(); ++start) {
      Run run{word, {}};
      if (Match(root_, 0, run, start, [&](std::size_t end) { return end == word.size(); })) {
        return Found{word.substr(0, start), run.first_group};
      }
    }
    return std::nullopt;
  }

 private:
  struct Node;
  using Sequence = std::vector<Node>;
  struct Node {
    enum class Kind { kLetter, kSet, kGroup, kStart } kind;
    char letter = 0;
    std::string set;
    bool negated = false;
    int group = 0;
    std::vector<Sequence> alternatives;
    bool optional = false;
  };
  struct Run {
    std::string_view word;
    std::string_view first_group;
  };
  // What must follow a part of the pattern, from where that part ended: a
  // reference to a caller's callable, as the matching never outlives it.
  class Then {
   public:
    template <class F>
    Then(const F& f) : f_(&f), call_([](const void* f, std::size_t end) { return (*static_cast<const F*>(f))(end); }) {}
    bool operator()(std::size_t end) const { return call_(f_, end); }

   private:
    const void* f_;
    bool (*call_)(const void*, std::size_t);
  };

  static Sequence ParseSequence(std::string_view source, std::size_t& at, int& groups) {
    Sequence sequence;
    while (at < source.size() && source[at] != ')' && source[at] != '|') {
      const char c = source[at++];
      Node node{};
      if (c == '^') {
        node.kind = Node::Kind::kStart;
      } else if (c == '[') {
        node.kind = Node::Kind::kSet;
        node.negated = at < source.size() && source[at] == '^';
        if (node.negated) ++at;
        while (at < source.size() && source[at] != ']') node.set += Folded(source[at++]);
        ++at;
      } else if (c == '(') {
        node.kind = Node::Kind::kGroup;
        node.group = ++groups;
        do {
          node.alternatives.push_back(ParseSequence(source, at, groups));
        } while (at < source.size() && source[at++] == '|');
        node.optional = at < source.size() && source[at] == '?';
        if (node.optional) ++at;
      } else {
        node.kind = Node::Kind::kLetter;
        node.letter = Folded(c);
      }
      sequence.push_back(std::move(node));
    }
    return sequence;
  }

  static bool Match(const Sequence& sequence, std::size_t n, Run& run, std::size_t at, Then then) {
    if (n == sequence.size()) return then(at);
    const Node& node = sequence[n];
    const auto next = [&](std::size_t to) { return Match(sequence, n + 1, run, to, then); };
    switch (node.kind) {
      case Node::Kind::kStart:
        return at == 0 && next(at);
      case Node::Kind::kLetter:
        return at < run.word.size() && Folded(run.word[at]) == node.letter && next(at + 1);
      case Node::Kind::kSet:
        return at < run.word.size() &&
               (node.set.find(Folded(run.word[at])) != std::string::npos) != node.negated && next(at + 1);
      case Node::Kind::kGroup:
        break;
    }
    const auto closed = [&](std::size_t end) {
      const std::string_view kept = run.first_group;
      if (node.group == 1) run.first_group = run.word.substr(at, end - at);
      if (next(end)) return true;
      run.first_group = kept;
      return false;
    };
    for (const Sequence& alternative : node.alternatives) {
      if (Match(alternative, 0, run, at, closed)) return true;
    }
    return node.optional && next(at);
  }

  Sequence root_;
};

// A replacement rule: "$1" in the replacement is the first group as written.
struct Rule {
  WordPattern pattern;
  std::string replacement;
};

std::vector<Rule> MakeRules(std::initializer_list<std::pair<const char*, const char*>> table) {
  std::vector<Rule> rules;
  rules.reserve(table.size());
  for (const auto& [pattern, replacement] : table) rules.push_back({WordPattern(pattern), replacement});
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
  for (const Rule& rule : rules) {
    if (auto found = rule.pattern.Search(word)) {
      std::string out(found->prefix);
      for (std::size_t i = 0; i < rule.replacement.size(); ++i) {
        if (rule.replacement.compare(i, 2, "$1") == 0) {
          out += found->first_group;
          ++i;
        } else {
          out += rule.replacement[i];
        }
      }
      return out;
    }
  }
  return std::string(word);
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
