/*
 * Declares Keyed with one row for each option case: a derived key, Key, Send with Yaml, a plain
 * bool and Never. It checks that the table holds the rows in order with their keys, empty rules
 * and roles, and that encoding follows them.
 */
#include "internal/wire/record.h"

#include <gtest/gtest.h>

#include "internal/wire/json.h"
#include "internal/wire/record_table.h"

namespace tessocli::wire::recordtest {

TESSOCLI_WIRE_RECORD(Keyed,
    (std::string, GroupID)
    (std::string, ID, Key("_id"))
    (std::int64_t, Count, Send, Yaml("total"))
    (bool, Ready)
    (std::string, Note, Never));
TESSOCLI_WIRE_DEFINE(Keyed);

namespace {

TEST(Record, RowsGiveTheFieldsInOrder) {
  struct Want {
    std::string_view name, key, yaml_key;
    Empty empty;
    Role role;
  };
  const Want wants[] = {
      {"GroupID", "groupID", "groupid", Omit, Role::kKeyed},  // key derived from the name
      {"ID", "_id", "id", Omit, Role::kKeyed},
      {"Count", "count", "total", Send, Role::kKeyed},
      {"Ready", "ready", "ready", Omit, Role::kKeyed},
      {"Note", "Note", "note", Omit, Role::kNever},
  };
  const RecordInfo& info = *TypeOf<Keyed>().record;
  EXPECT_EQ(info.Name(), "Keyed");
  ASSERT_EQ(info.Fields().size(), std::size(wants));
  for (std::size_t i = 0; i < std::size(wants); ++i) {
    const Field& field = info.Fields()[i];
    SCOPED_TRACE(wants[i].name);
    EXPECT_EQ(field.name, wants[i].name);
    EXPECT_EQ(field.Key(), wants[i].key);
    EXPECT_EQ(info.YamlKey(i), wants[i].yaml_key);
    EXPECT_EQ(field.empty, wants[i].empty);
    EXPECT_EQ(field.role, wants[i].role);
  }
}

TEST(Record, MembersStartEmptyAndReachTheirKeys) {
  Keyed zero;
  EXPECT_EQ(zero, (Keyed{"", "", 0, false, ""}));
  // A zero Keyed encodes only count: Send keeps its 0, Omit drops the empty strings and false, and
  // Note is never encoded.
  EXPECT_EQ(EncodeBody(RefOf(zero)).value_or(""), "{\"count\":0}\n");
  Keyed full{"g", "i", 3, true, "n"};
  // With every member set, Note stays hidden because it is Never, and ID is written under its Key
  // "_id" rather than a derived name.
  EXPECT_EQ(EncodeBody(RefOf(full)).value_or(""),
            "{\"groupID\":\"g\",\"_id\":\"i\",\"count\":3,\"ready\":true}\n");
}

}  // namespace
}  // namespace tessocli::wire::recordtest
