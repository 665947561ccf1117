// Lists of records decoded from an answer hold their elements as text: every
// reader must see exactly what the decoded elements would show.

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/texttemplate/template.h"
#include "internal/wire/json.h"
#include "internal/wire/template_value.h"
#include "internal/testrecords/test_records.h"

namespace tessocli::wire::testing {
using namespace testrecords;
namespace {

// Elements that take every path of the decoder: a key matched without regard
// to case (and one beside its exact key), unknown keys that are kept in their
// order and others, with containers, that are not,
// keys read as null, a null element, embedded and never-encoded fields,
// escapes and controls, numbers of every kind and untyped values.
constexpr const char* kCatalogue = R"({
  "count": 3,
  "documents": [
    {"VERSION": 2, "zeta": {"b": 1, "a": [true, null, -0, 1.50, 1e2]}, "tags": ["x\"y", "\u0001\u009b<&>"],
     "enabled": null, "alpha": "\u2028"},
    null,
    {"version": 5, "Version": 6, "tags": [], "rest": 123456789012345678901234567890}
  ],
  "outers": [{"unread": {"deep": [1, {"x": [2]}], "more": {}}, "name": "o", "pageNum": 9, "points": [1, -2],
              "secret": "s", "granularity": "PT1M", "NAME": "folded", "unread2": [[]]}, {}],
  "numbers": [{"ratio": 0.1, "small": -7, "value": 1.5e-7, "free": {"z": [1, {"k": "v"}], "a": 18446744073709551615}}]
})";

Catalogue Held() {
  Catalogue catalogue;
  EXPECT_TRUE(Decode(kCatalogue, catalogue));
  return catalogue;
}

// The same answer with every element decoded in place.
Catalogue Decoded() {
  Catalogue catalogue = Held();
  (void)catalogue.Documents.Items();
  (void)catalogue.Outers.Items();
  (void)catalogue.Numbers.Items();
  return catalogue;
}

TEST(HeldList, ElementsAreHeldAsTextAndEncodeAsDecodedOnes) {
  const Catalogue held = Held();
  ASSERT_TRUE(held.Documents.Held());
  ASSERT_TRUE(held.Outers.Held());
  EXPECT_EQ(held.Documents.size(), 3u);
  const Catalogue decoded = Decoded();
  ASSERT_FALSE(decoded.Documents.Held());

  EXPECT_EQ(*EncodeBody(RefOf(held)), *EncodeBody(RefOf(decoded)));
  EXPECT_EQ(*EncodeOutput(RefOf(held)), *EncodeOutput(RefOf(decoded)));
  std::ostringstream written;
  ASSERT_TRUE(WriteOutput(written, RefOf(held)));
  EXPECT_EQ(written.str(), *EncodeOutput(RefOf(decoded)));
  // What the decoded form is, so that the comparisons above say something.
  EXPECT_EQ(decoded.Documents[0]->Version, 2);
  EXPECT_EQ(decoded.Documents[2]->Version, 5);
  EXPECT_EQ(decoded.Documents[2]->Rest.UnknownKeys(), (std::vector<std::string>{"Version", "rest"}));
  EXPECT_FALSE(decoded.Documents[1].has_value());
  EXPECT_EQ(decoded.Outers[0].Paging.PageNum, 9);
  EXPECT_EQ(decoded.Outers[0].Secret, "");
  EXPECT_EQ(*EncodeBody(RefOf(*decoded.Documents[0])),
            R"({"version":2,"tags":["x\"y","\u0001\u009b<&>"],"enabled":null,)"
            R"("zeta":{"b":1,"a":[true,null,-0,1.5,100]},"alpha":"\u2028"})" "\n");
}

// What the generic value used to be made by: the printed text read back,
// every number made a 64-bit floating-point value.
nlohmann::ordered_json PrintedAndReadBack(Ref value) {
  auto tree = nlohmann::ordered_json::parse(*EncodeOutput(value));
  const auto to_float = [](auto& self, nlohmann::ordered_json& node) -> void {
    if (node.is_number()) node = node.get<double>();
    if (node.is_structured()) {
      for (auto& element : node) self(self, element);
    }
  };
  to_float(to_float, tree);
  return tree;
}

TEST(HeldList, TheGenericValueIsThePrintedTextReadBack) {
  for (const Catalogue& catalogue : {Held(), Decoded()}) {
    auto generic = ToGeneric(RefOf(catalogue));
    ASSERT_TRUE(generic) << generic.error().Message();
    // Dumped, so that the sign of a zero and the order of keys count too.
    EXPECT_EQ(generic->dump(), PrintedAndReadBack(RefOf(catalogue)).dump());
  }
  EXPECT_TRUE(Held().Outers.Held());
}

TEST(HeldList, CodeSeesEveryElementDecodedAndChangesStay) {
  Catalogue catalogue = Held();
  const Catalogue copy = catalogue;  // shares the texts
  EXPECT_EQ(catalogue, Decoded());
  catalogue.Outers[1].Name = "changed";
  catalogue.Outers.push_back(Outer{.Name = "added"});
  EXPECT_FALSE(catalogue.Outers.Held());
  EXPECT_EQ(catalogue.Outers.size(), 3u);
  EXPECT_NE(*EncodeBody(RefOf(catalogue)), *EncodeBody(RefOf(copy)));
  EXPECT_TRUE(copy.Outers.Held());
  EXPECT_EQ(copy.Outers[1].Name, "");
}

TEST(HeldList, AnElementOfTheWrongTypeFailsTheDecodeAsBefore) {
  Catalogue catalogue;
  auto status = Decode(R"({"outers":[{"name":"a"},{"pageNum":"x"}]})", catalogue);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "cannot decode JSON string into field Catalogue.outers.pageNum of type int64");
}

TEST(HeldList, TemplatesRangeOverElementsThatOutliveTheirTurn) {
  const Catalogue held = Held();
  auto tmpl = texttemplate::Template::Parse(
      "t", "{{$first := index .Outers 0}}{{range .Outers}}[{{.Name}}:{{.PageNum}}]{{end}}"
           "{{range .Documents}}{{if .}}{{.Version}}{{with .Tags}}{{index . 0}}{{end}} {{end}}{{end}}{{$first.Secret}}{{$first.Points}}");
  ASSERT_TRUE(tmpl);
  std::string out;
  auto status = tmpl->Execute(out, TemplateValueOf(held));
  ASSERT_TRUE(status) << status.error().Message();
  EXPECT_EQ(out, "[o:9][:0]2x\"y 5 [1 -2]");
  EXPECT_TRUE(held.Outers.Held());
}

// Texts span several blocks, and one element is longer than a block.
TEST(HeldList, ALongOutputWrittenInPiecesIsTheWholeText) {
  std::string text = R"({"outers":[)";
  for (int i = 0; i < 40000; ++i) {
    const std::string name = i == 20000 ? std::string(3 << 19, 'n') : "element " + std::to_string(i);
    text += (i > 0 ? "," : "") + std::string(R"({"name":")") + name + "\"}";
  }
  text += "]}";
  Catalogue catalogue;
  ASSERT_TRUE(Decode(text, catalogue));
  ASSERT_TRUE(catalogue.Outers.Held());
  std::ostringstream written;
  ASSERT_TRUE(WriteOutput(written, RefOf(catalogue)));
  Catalogue decoded = catalogue;
  (void)decoded.Outers.Items();
  EXPECT_EQ(written.str(), *EncodeOutput(RefOf(decoded)));
  EXPECT_GT(written.str().size(), 64u * 1024);
}

}  // namespace
}  // namespace tessocli::wire::testing
