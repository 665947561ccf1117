#include "internal/convert/roles.h"

#include <gtest/gtest.h>

#include "internal/wire/json.h"

namespace tessocli::convert {
namespace {

TEST(RolesTest, CirraRoles) {
  struct Case {
    std::string text;
    CirraRole want;
  };
  for (const Case& c : {
           Case{"readWrite", {"readWrite", "admin", ""}},
           Case{"read@sales", {"read", "sales", ""}},
           Case{"read@sales.", {"read", "sales", ""}},
           Case{"read@sales.orders.2021", {"read", "sales", "orders.2021"}},
           Case{"readWrite@sales@x", {"readWrite", "sales", ""}},
           Case{"", {"", "admin", ""}},
       }) {
    // Each one-element input must give exactly one record, so a case that split into several
    // records or produced none would fail here.
    EXPECT_EQ(BuildCirraRoles({c.text}), std::vector<CirraRole>{c.want}) << c.text;
  }
}

// The second Resource field is the database and the third is the cluster flag, as the encoding
// test shows. "@sales" names a database only, "FIND@" keeps an empty database name rather than
// none, and "sales.orders.archive" keeps only "orders", dropping ".archive".
TEST(RolesTest, CirraActions) {
  using S = std::optional<std::string>;
  struct Case {
    std::string text;
    Resource want;
  };
  for (const Case& c : {
           Case{"FIND", {std::nullopt, std::nullopt, true}},
           Case{"FIND@sales", {std::nullopt, S("sales"), std::nullopt}},
           Case{"FIND@sales.orders.archive", {S("orders"), S("sales"), std::nullopt}},
           Case{"FIND@", {std::nullopt, S(""), std::nullopt}},
       }) {
    auto got = BuildCirraActions({c.text});
    ASSERT_EQ(got.size(), 1u);
    // The expected action is the text up to the first "@". With no "@", find returns npos and
    // substr(0, npos) takes the whole text.
    EXPECT_EQ(got[0].Action, c.text.substr(0, c.text.find('@'))) << c.text;
    EXPECT_EQ(got[0].Resources, std::vector<Resource>{c.want}) << c.text;
  }
  EXPECT_EQ(BuildCirraActions({"find"})[0].Action, "find");  // case kept
}

TEST(RolesTest, InheritedRolesScopesAndManagerRoles) {
  // Unlike BuildCirraRoles, inherited roles keep "sales.orders" whole as the database, and the
  // record order is {database, role}.
  EXPECT_EQ(BuildCirraInheritedRoles({"read", "read@sales.orders"}),
            (std::vector<InheritedRole>{{"admin", "read"}, {"sales.orders", "read"}}));
  // Text before ":" is the name and the suffix picks the type ("data_lake" gives "DATA_LAKE");
  // with no colon, the empty text included, the type is "CLUSTER".
  EXPECT_EQ(BuildCirraScopes({"Orders", "lake:data_lake", ""}),
            (std::vector<Scope>{{"Orders", "CLUSTER"}, {"lake", "DATA_LAKE"}, {"", "CLUSTER"}}));
  // The role text is cut at a second "@" here too, while the dot stays inside the database name.
  EXPECT_EQ(BuildCVRoles({"monitor", "read@sales.orders@x"}),
            (std::vector<CVRole>{{"monitor", "admin"}, {"read", "sales.orders"}}));
  // Empty input gives empty output, with no default record added.
  EXPECT_TRUE(BuildCirraRoles({}).empty());
  EXPECT_TRUE(BuildCVRoles({}).empty());
}

TEST(RolesTest, RecordsEncodeWithTheServiceKeys) {
  // A failed encode becomes "<error>" so it shows as a mismatch instead of reaching value() on an
  // error.
  auto body = [](wire::Ref value) { return wire::EncodeBody(value).value_or("<error>"); };
  // dbAdmin has no collection, and its record carries no "collectionName" key at all.
  EXPECT_EQ(body(wire::RefOf(BuildCirraRoles({"read@sales.orders", "dbAdmin"}))),
            "[{\"roleName\":\"read\",\"databaseName\":\"sales\",\"collectionName\":\"orders\"},"
            "{\"roleName\":\"dbAdmin\",\"databaseName\":\"admin\"}]\n");
  // A cluster-only resource writes just "cluster":true, while "UPDATE@" writes an empty "db"
  // string.
  EXPECT_EQ(body(wire::RefOf(BuildCirraActions({"FIND", "INSERT@sales", "UPDATE@"}))),
            "[{\"action\":\"FIND\",\"resources\":[{\"cluster\":true}]},"
            "{\"action\":\"INSERT\",\"resources\":[{\"db\":\"sales\"}]},"
            "{\"action\":\"UPDATE\",\"resources\":[{\"db\":\"\"}]}]\n");
  EXPECT_EQ(body(wire::RefOf(BuildCirraScopes({""}))), "[{\"name\":\"\",\"type\":\"CLUSTER\"}]\n");
  EXPECT_EQ(body(wire::RefOf(BuildCirraInheritedRoles({"read"}))), "[{\"db\":\"admin\",\"role\":\"read\"}]\n");
  // Inherited roles write "db" first and these role records write "role" first, so key order
  // follows each record's own fields.
  EXPECT_EQ(body(wire::RefOf(BuildCVRoles({"read"}))), "[{\"role\":\"read\",\"db\":\"admin\"}]\n");
}

}  // namespace
}  // namespace tessocli::convert
