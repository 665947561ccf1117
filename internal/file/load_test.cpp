#include "internal/file/load.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "internal/testsupport/temp_dir.h"
#include "internal/wire/record_table.h"

namespace tessocli::file {

TESSOCLI_WIRE_RECORD(Description,
    (std::string, ClusterType)
    (std::int64_t, NodeCount));
TESSOCLI_WIRE_DEFINE(Description);

namespace {

class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(dir_.File("folder.json")); }

  std::string Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_.File(name)) << content;
    return dir_.File(name).string();
  }

  testsupport::TempDir dir_{"file-load"};
};

TEST_F(LoadTest, ReadsJsonAndYamlByTheirKeys) {
  struct Case {
    const char* name;
    const char* content;
  };
  const Case cases[] = {
      {"c.json", R"({"clusterType":"SHARDED","nodeCount":3})"},
      {"c.yaml", "clustertype: SHARDED\nnodecount: 3\nclusterType: ignored\n"},
      {"c.yml", "clustertype: SHARDED\nnodecount: 3\n"},
  };
  for (const Case& c : cases) {
    Description description;
    auto status = Load(Write(c.name, c.content), description);
    ASSERT_TRUE(status) << c.name << ": " << status.error().Message();
    EXPECT_EQ(description.ClusterType, "SHARDED") << c.name;
    EXPECT_EQ(description.NodeCount, 3) << c.name;
  }
}

TEST_F(LoadTest, Failures) {
  const std::string missing = dir_.File("missing.json").string();
  const std::string upper = Write("c.JSON", "{}");
  const std::string bare = Write("cluster", "{}");
  const std::string dot = Write("cluster.", "{}");
  const std::string toml = Write("c.toml", "{}");
  const std::string trailing = Write("t.json", R"({"nodeCount":1} {"nodeCount":2})");
  const std::string wrong = Write("w.json", R"({"nodeCount":"three"})");
  const std::string folder = dir_.File("folder.json").string();
  const std::string fifo = dir_.File("fifo.yaml").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = dir_.File("zero.json").string();
  std::filesystem::create_symlink("/dev/zero", zero);
  struct Case {
    std::string path;
    std::string message;  // the start of the error message
  };
  const Case cases[] = {
      {missing, "file not found: " + missing},
      {upper, "unsupported file type: JSON"},
      {bare, "filename: " + bare + " requires valid extension"},
      {dot, "filename: " + dot + " requires valid extension"},
      {toml, "unsupported file type: toml"},
      {trailing, "parse error at line 1, column 17"},
      {wrong, "cannot decode JSON string into field Description.nodeCount of type int64"},
      {folder, "read " + folder + ": is a directory"},
      {fifo, "read " + fifo + ": not a regular file"},  // no writer ever comes
      {zero, "read " + zero + ": not a regular file"},  // never ends
  };
  for (const Case& c : cases) {
    Description description;
    auto status = Load(c.path, description);
    ASSERT_FALSE(status) << c.path;
    EXPECT_TRUE(status.error().Message().starts_with(c.message))
        << c.path << ": " << status.error().Message();
  }
}

}  // namespace
}  // namespace tessocli::file
