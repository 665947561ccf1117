// The cirra search-index commands run as the built program against the
// digest-demanding fake: indexes from flags and from description files, their
// tables, output formats and failures.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The project of every case, and it is also handed to each RunCase, so the expected paths and the
// run share one project.
constexpr const char* kSearchProject = "5e2211c17a3e5a48f5497de3";
// The collection prefix for cluster c1, the cluster that Indexes always names; list adds
// /db/collection, while describe, update and delete add the ID.
const std::string kIndexes = std::string("/api/cirra/v1.0/groups/") + kSearchProject + "/clusters/c1/fts/indexes";
// A 24-character ID, the form describe and delete accept; the 23-character failure case below
// shows that one character fewer is refused.
const std::string kIndexID = "61a1b2c3d4e5f6a7b8c9d0e1";
// The canned reply for create, describe and update; its name idx gives the "Index idx created."
// text and its ID the first table row.
const std::string kIndex =
    R"({"collectionName":"orders","database":"sales","indexID":"61a1b2c3d4e5f6a7b8c9d0e1","name":"idx",)"
    R"("mappings":{"dynamic":true},"status":"STEADY"})";

// One notice per flag use, in command-line order, so a flag given twice, such as --field, is
// listed twice.
std::string Deprecated(std::initializer_list<const char*> flags) {
  std::string notices;
  for (const char* flag : flags) notices += std::string("Flag --") + flag + " has been deprecated, please use --file instead\n";
  return notices;
}

// A case lists only its subcommand and flags; the command path goes in front and --clusterName c1
// at the end, so every case names the same cluster.
std::vector<std::string> Indexes(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "clusters", "search", "indexes"});
  args.insert(args.end(), {"--clusterName", "c1"});
  return args;
}

// A description file with nested mappings, custom analyzers, synonyms and an
// option no field models; the request is exactly this definition.
const std::string kDefinition =
    R"({"analyzer":"lucene.standard","analyzers":[{"name":"lower","tokenFilters":[{"type":"lowercase"}],"tokenizer":{"maxTokenLength":5,"type":"standard"}}],)"
    R"("collectionName":"orders","database":"sales","mappings":{"dynamic":false,"fields":{"address":{"fields":{"city":{"type":"string"}},"type":"document"},)"
    R"("title":[{"type":"string"},{"type":"autocomplete"}]}},"name":"idx","synonyms":[{"analyzer":"lower","name":"s","source":{"collection":"syn"}}],)"
    R"("storedSource":{"include":["title"]}})";

// The same definition in YAML, by field names in lower case and by JSON keys.
const std::string kYamlDefinition =
    "name: idx\n"
    "database: sales\n"
    "collectionName: orders\n"
    "searchanalyzer: lower\n"
    "mappings:\n"
    "  dynamic: false\n"
    "  fields:\n"
    "    year: {type: number, representation: int64, indexIntegers: true}\n"
    "analyzers:\n"
    "  - name: lower\n"
    "    tokenizer: {type: standard, maxTokenLength: 5}\n";

// Each case gives its arguments, the routes the fake answers, the requests it must record, the
// expected output, the exit code, the expected notices and errors, and optional typed input.
TEST(CirraSearchIndexes, CommandsSendTheirRequestAndPrintTheirText) {
  // Shared routes: create answers the POST and describe the GET of kIndexID, both with kIndex.
  const Route created{"POST", kIndexes, {200, kIndex}};
  const Route one{"GET", kIndexes + "/" + kIndexID, {200, kIndex}};
  // The body expected from both flag forms. In the create case, --field title:string and then
  // title:number,body: leave title as number, because the last type wins, and body with an empty
  // type. The update case sends title:number and body: as separate flags and expects the same
  // body, so one --field value may hold several comma-separated pairs. The unset analyzers arrive
  // as lucene.standard and dynamic as false.
  const std::string by_flags =
      R"({"analyzer":"lucene.standard","collectionName":"orders","database":"sales","mappings":{"dynamic":false,)"
      R"("fields":{"body":{"type":""},"title":{"type":"number"}}},"name":"idx","searchAnalyzer":"lucene.standard"})"
      "\n";
  // In the list case the route omits the query, but the recorded request carries --limit 3 as
  // itemsPerPage=3. Columns widen to their longest value: NAME is wider here than in describe
  // because of "other", and the second entry, which has no database or collection, prints blank
  // cells. The "answered no" case has neither routes nor requests, and its typed n is the whole
  // input.
  const std::vector<Case> cases = {
      {"list of a collection", Indexes({"list", "--db", "sales", "--collection", "orders", "--limit", "3"}),
       {{"GET", kIndexes + "/sales/orders", {200, "[" + kIndex + R"(,{"indexID":"i2","name":"other"}])"}}},
       {{"GET", kIndexes + "/sales/orders?itemsPerPage=3", ""}},
       "ID                         NAME    DATABASE   COLLECTION\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   idx     sales      orders\n"
       "i2                         other              \n"},
      {"describe", Indexes({"describe", kIndexID}), {one}, {{"GET", kIndexes + "/" + kIndexID, ""}},
       "ID                         NAME   DATABASE   COLLECTION\n"
       "61a1b2c3d4e5f6a7b8c9d0e1   idx    sales      orders\n"},
      {"create from flags: the last type of a field wins, an empty type is sent",
       Indexes({"create", "idx", "--db", "sales", "--collection", "orders", "--field", "title:string", "--field",
                "title:number,body:"}),
       {created}, {{"POST", kIndexes, by_flags}}, "Index idx created.\n", 0, Deprecated({"db", "collection", "field", "field"})},  // one notice per use
      {"create a dynamic index sends a null field map", Indexes({"create", "idx", "--db", "sales", "--collection", "orders", "--dynamic"}),
       {created},
       {{"POST", kIndexes,
         R"({"analyzer":"lucene.standard","collectionName":"orders","database":"sales","mappings":{"dynamic":true,"fields":null},)"
         R"("name":"idx","searchAnalyzer":"lucene.standard"})"
         "\n"}},
       "Index idx created.\n", 0, Deprecated({"db", "collection", "dynamic"})},
      {"update from flags sends any identifier", Indexes({"update", "any-id", "--indexName", "idx", "--db", "sales",
                                                          "--collection", "orders", "--field", "title:number",
                                                          "--field", "body:"}),
       {{"PATCH", kIndexes + "/any-id", {200, kIndex}}}, {{"PATCH", kIndexes + "/any-id", by_flags}},
       "Index idx updated.\n", 0, Deprecated({"indexName", "db", "collection", "field", "field"})},
      {"delete with force", Indexes({"rm", kIndexID, "--force"}), {{"DELETE", kIndexes + "/" + kIndexID, {204, ""}}},
       {{"DELETE", kIndexes + "/" + kIndexID, ""}}, "Index '" + kIndexID + "' deleted\n"},
      {"delete answered no sends nothing", Indexes({"delete", kIndexID}), {}, {},
       "? Are you sure you want to delete: " + kIndexID + " (y/N) \nIndex not deleted\n", 0, "", "n\n"},
      {"list by json path", Indexes({"list", "--db", "s", "--collection", "o", "-o", "json-path=$[*].name"}),
       {{"GET", kIndexes + "/s/o", {200, R"([{"name":"a"},{"name":"b"}])"}}}, {{"GET", kIndexes + "/s/o", ""}}, "[a b]\n"},
      {"list by template", Indexes({"list", "--db", "s", "--collection", "o", "-o", "go-template={{range .}}{{.Name}}:{{.Status}} {{end}}"}),
       {{"GET", kIndexes + "/s/o", {200, R"([{"name":"a","status":"STEADY"}])"}}}, {{"GET", kIndexes + "/s/o", ""}},
       "a:STEADY "},
      {"describe as json keeps what no field models", Indexes({"describe", kIndexID, "-o", "json"}),
       {{"GET", kIndexes + "/" + kIndexID, {200, R"({"name":"idx","mappings":{"dynamic":true},"storedSource":true})"}}},
       {{"GET", kIndexes + "/" + kIndexID, ""}},
       "{\n  \"collectionName\": \"\",\n  \"database\": \"\",\n  \"mappings\": {\n    \"dynamic\": true\n  },\n"
       "  \"name\": \"idx\",\n  \"storedSource\": true\n}\n"},
      {"describe by json path", Indexes({"describe", kIndexID, "-o", "json-path=$.mappings.dynamic"}), {one},
       {{"GET", kIndexes + "/" + kIndexID, ""}}, "true\n"},
      {"describe by template", Indexes({"describe", kIndexID, "-o", "go-template={{.Name}} is {{.Status}}"}), {one},
       {{"GET", kIndexes + "/" + kIndexID, ""}}, "idx is STEADY"},
  };
  // Each case runs on its own, under the same project.
  for (const Case& c : cases) clitest::RunCase(c, kSearchProject);
}

// The JSON file comes back exactly as kDefinition plus a newline, including the fields no flag can
// express. The YAML file is accepted both by the lower-case field name searchanalyzer and by JSON
// keys, and the request is JSON with sorted keys. Naming the default analyzer next to a file is
// allowed, while another analyzer is refused in the failure test below.
TEST(CirraSearchIndexes, AnIndexFromAFileIsSentAsDefined) {
  // Files written for these cases and opened by the name that --file or -f gives.
  const std::vector<CaseFile> files = {{"index.json", kDefinition}, {"index.yaml", kYamlDefinition}};
  const std::vector<Case> cases = {
      {"JSON file, with the default analyzer named explicitly",
       Indexes({"create", "--file", "index.json", "--analyzer", "lucene.standard"}),
       {{"POST", kIndexes, {200, kIndex}}}, {{"POST", kIndexes, kDefinition + "\n"}}, "Index idx created.\n", 0,
       Deprecated({"analyzer"})},
      {"YAML file", Indexes({"create", "-f", "index.yaml"}), {{"POST", kIndexes, {200, kIndex}}},
       {{"POST", kIndexes,
         R"({"analyzers":[{"name":"lower","tokenizer":{"maxTokenLength":5,"type":"standard"}}],"collectionName":"orders",)"
         R"("database":"sales","mappings":{"dynamic":false,"fields":{"year":{"indexIntegers":true,"representation":"int64","type":"number"}}},)"
         R"("name":"idx","searchAnalyzer":"lower"})"
         "\n"}},
       "Index idx created.\n"},
      {"update from a file", Indexes({"update", kIndexID, "--file", "index.json"}),
       {{"PATCH", kIndexes + "/" + kIndexID, {200, kIndex}}}, {{"PATCH", kIndexes + "/" + kIndexID, kDefinition + "\n"}},
       "Index idx updated.\n"},
  };
  // The same files serve every case of this test.
  for (const Case& c : cases) clitest::RunCase(c, kSearchProject, files);
}

// Every case here expects no route and no request, and exit code 1.
TEST(CirraSearchIndexes, BadArgumentsAndOtherServicesSendNothing) {
  // index.json exists, so each failure comes from the arguments; only the missing-file case names
  // a file that is absent.
  const std::vector<CaseFile> files = {{"index.json", kDefinition}};
  // Deprecation notices are still printed before each error, so they come from flag parsing and
  // not from the checks. The missing required flags are reported in alphabetical order,
  // "collection" then "db", and a field with three colon-separated parts is refused whole.
  const std::vector<Case> cases = {
      {"create without a file needs the name", Indexes({"create", "--db", "d", "--collection", "c", "--dynamic"}), {}, {},
       "", 1,
       Deprecated({"db", "collection", "dynamic"}) +
           "Error: \"tessocli cirra clusters search indexes create\" requires 1 argument, received 0\n\n"
           "Usage:  tessocli cirra clusters search indexes create [indexName] [flags]\n"},
      {"create with a file takes no name", Indexes({"create", "idx", "--file", "index.json"}), {}, {}, "", 1,
       "Error: when passing --file no indexName should be provided\n"},
      {"update with a file and a name", Indexes({"update", "i1", "--file", "index.json", "--indexName", "x"}), {}, {}, "",
       1, Deprecated({"indexName"}) + "Error: do not specify --indexName and --file at the same time\n"},
      {"another analyzer with a file", Indexes({"create", "--file", "index.json", "--analyzer", "lucene.english"}), {}, {},
       "", 1, Deprecated({"analyzer"}) + "Error: do not specify --analyzer and --file at the same time\n"},
      {"neither dynamic nor fields", Indexes({"create", "idx", "--db", "d", "--collection", "c"}), {}, {}, "", 1,
       Deprecated({"db", "collection"}) +
           "Error: specify the fields to index for a static index or specify a dynamic index\n"},
      {"dynamic and fields", Indexes({"create", "idx", "--db", "d", "--collection", "c", "--dynamic", "--field", "a:b"}),
       {}, {}, "", 1,
       Deprecated({"db", "collection", "dynamic", "field"}) + "Error: do not specify --fields and --dynamic at the same time\n"},
      {"a field of three parts", Indexes({"create", "idx", "--db", "d", "--collection", "c", "--field", "a:b:c"}), {}, {},
       "", 1, Deprecated({"db", "collection", "field"}) + "Error: partition should be fieldName:fieldType, got: a:b:c\n"},
      {"create without db and collection", Indexes({"create", "idx", "--dynamic"}), {}, {}, "", 1,
       Deprecated({"dynamic"}) + "Error: required flag(s) \"collection\", \"db\" not set\n"},
      {"describe refuses 23 digits", Indexes({"describe", "61a1b2c3d4e5f6a7b8c9d0e"}), {}, {}, "", 1,
       "Error: the provided value '61a1b2c3d4e5f6a7b8c9d0e' is not a valid Id\n"},
      {"delete refuses a name", Indexes({"delete", "idx", "--force"}), {}, {}, "", 1,
       "Error: the provided value 'idx' is not a valid Id\n"},
      {"missing file", Indexes({"create", "--file", "nope.json"}), {}, {}, "", 1, "Error: file not found: nope.json\n"},
  };
  // Same file set as above, so only the arguments differ between cases.
  for (const Case& c : cases) clitest::RunCase(c, kSearchProject, files);

  // The last argument sets the configured service to one without search indexes, and the command
  // fails before any request; no files are needed.
  clitest::RunCase({"a management server has no search indexes", Indexes({"describe", kIndexID}), {}, {}, "", 1,
                    "Error: unsupported service: corvane\n"},
                   kSearchProject, {}, "  service = \"corvane\"\n");
}

}  // namespace
}  // namespace tessocli::clitest
