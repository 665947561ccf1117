/*
 * Checks the page-record macro. The Rule reaches all three keys: an empty clustersResponse encodes
 * as "{}", while an empty Organizations writes null links, null results and a zero count. Each
 * page reports its own record name as its type name. Null links and null results decode as empty
 * optionals, and present ones keep their fields.
 */
#include "tesseracirra/records_core.h"

#include <gtest/gtest.h>

#include "internal/wire/json.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/organizations_records.h"

namespace tessocli::tesseracirra {
namespace {

TEST(PageRecords, RuleCoversAllThreeKeysAndTheNameIsTheRecords) {
  struct Case {
    wire::Ref page;
    std::string_view name;
    std::string_view empty_body;
  };
  const clustersResponse clusters;
  const Organizations organizations;
  const Case cases[] = {
      {wire::RefOf(clusters), "clustersResponse", "{}\n"},
      {wire::RefOf(organizations), "Organizations", "{\"links\":null,\"results\":null,\"totalCount\":0}\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.page.type->name, c.name);
    EXPECT_EQ(wire::EncodeBody(c.page).value_or(""), c.empty_body) << c.name;
  }
}

TEST(PageRecords, DecodeLinksResultsAndCount) {
  Organizations page;
  ASSERT_TRUE(wire::Decode(
      R"({"links":[{"rel":"self","href":"h"},null],"results":[{"id":"o1"},null],"totalCount":2})", page));
  ASSERT_EQ(page.Links.size(), 2u);
  EXPECT_EQ(page.Links[0]->Rel, "self");
  // The null link is kept as an empty element rather than dropped, so the size stays 2.
  EXPECT_FALSE(page.Links[1].has_value());
  ASSERT_EQ(page.Results.size(), 2u);
  EXPECT_EQ(page.Results[0]->ID, "o1");
  EXPECT_FALSE(page.Results[1].has_value());
  EXPECT_EQ(page.TotalCount, 2);
}

}  // namespace
}  // namespace tessocli::tesseracirra
