// Every fuzz target over its seeds and a few thousand inputs mutated from them
// with a fixed random sequence: a bounded run that fits the test suite. A
// broken property stops the process and names the input; the sanitizer build
// adds the memory and undefined-behaviour checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/targets.h"

namespace tessocli::fuzz {
namespace {

struct Target {
  const char* name;
  void (*run)(std::string_view);
};

#define TESSOCLI_FUZZ_ROW(Function, Name) Target{Name, &Function},
constexpr Target kTargets[] = {TESSOCLI_FUZZ_TARGETS(TESSOCLI_FUZZ_ROW)};
#undef TESSOCLI_FUZZ_ROW

constexpr int kMutatedInputs = 3000;

std::vector<std::string> Seeds(const char* name) {
  std::vector<std::string> seeds;
  std::filesystem::path dir = std::filesystem::path(TESSOCLI_SOURCE_DIR) / "fuzz" / "corpus" / name;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    seeds.push_back(text.str());
  }
  std::sort(seeds.begin(), seeds.end());  // the directory order is not fixed
  return seeds;
}

// A few edits of a seed: bytes replaced, inserted, removed or repeated, and
// pieces of other seeds spliced in; the bytes that parsers care about most
// come often.
class Mutator {
 public:
  explicit Mutator(const std::vector<std::string>& seeds) : seeds_(seeds) {}

  std::string Next() {
    std::string text = Pick(seeds_);
    for (int edits = 1 + Below(4); edits > 0; --edits) Edit(text);
    return text;
  }

 private:
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
  const std::string& Pick(const std::vector<std::string>& from) { return from[Below(from.size())]; }

  char Byte() {
    static constexpr std::string_view kSpecial = "{}[]()\"'\\:,.$@*?=-+|#\n\t 0123456789eE\x80\xff";
    return Below(2) == 0 ? kSpecial[Below(kSpecial.size())] : static_cast<char>(Below(256));
  }

  void Edit(std::string& text) {
    std::size_t at = Below(text.size() + 1);
    switch (Below(5)) {
      case 0: if (at < text.size()) text[at] = Byte(); break;
      case 1: text.insert(at, 1, Byte()); break;
      case 2: text.erase(at, 1 + Below(8)); break;
      case 3: text.insert(at, text.substr(Below(text.size() + 1), 1 + Below(16))); break;
      default: {
        const std::string& other = Pick(seeds_);
        text.insert(at, other.substr(Below(other.size() + 1), 1 + Below(32)));
      }
    }
  }

  const std::vector<std::string>& seeds_;
  std::mt19937_64 random_{20240611};
};

class FuzzTargetTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzTargetTest, SurvivesSeedsAndMutations) {
  const Target& target = GetParam();
  auto seeds = Seeds(target.name);
  ASSERT_FALSE(seeds.empty()) << "no seeds for " << target.name;
  Mutator mutator(seeds);
  std::vector<std::string> inputs = seeds;
  for (int i = 0; i < kMutatedInputs; ++i) inputs.push_back(mutator.Next());
  for (const std::string& input : inputs) {
    NoteInput(input);
    target.run(input);
  }
  NoteInput({});
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTargetTest, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessocli::fuzz
