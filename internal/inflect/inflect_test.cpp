/*
 * Table-driven checks of Dasherize, Singularize and Pluralize: each test walks a list of input and
 * expected pairs, and streams the input into any failed expectation so the failing case is named.
 */
#include "internal/inflect/inflect.h"

#include <gtest/gtest.h>

namespace tessocli::inflect {
namespace {

// One input word and the exact text it must become, compared with case kept.
struct Case {
  const char* in;
  const char* want;
};

TEST(InflectTest, Dasherize) {
  // "HTTPServer" exercises the acronym rule: S follows the capital P and comes before the
  // lower-case e, so a dash goes before it, giving "HTTP-Server" and then "http-server"; in
  // "s3Buckets" a digit counts like a lower-case letter before a capital.
  for (const Case& c : {Case{"maintenanceWindows", "maintenance-windows"},
                        Case{"globalApiKeys", "global-api-keys"}, Case{"HTTPServer", "http-server"},
                        Case{"s3Buckets", "s3-buckets"}, Case{"snake_case", "snake-case"},
                        Case{"_private", "private"}, Case{"clusters", "clusters"},
                        Case{"customDns", "custom-dns"}}) {
    EXPECT_EQ(Dasherize(c.in), c.want) << c.in;
  }
}

TEST(InflectTest, Singularize) {
  // Several expectations follow from rule order: "customDns" and "aws" lose their final s to the
  // catch-all rule, "diagnoseArchives" is settled by the (hive)s rule, "basis" is rewritten to
  // itself by the (b)a alternative, and "women" keeps its prefix "wo" while the irregular "men"
  // becomes "man".
  for (const Case& c : {
           Case{"clusters", "cluster"},
           Case{"databases", "database"},
           Case{"processes", "process"},
           Case{"indexes", "index"},
           Case{"dataLakes", "dataLake"},
           Case{"onlineArchives", "onlineArchive"},
           Case{"maintenanceWindows", "maintenanceWindow"},
           Case{"liveMigrations", "liveMigration"},
           Case{"featurePolicies", "featurePolicy"},
           Case{"diagnoseArchives", "diagnoseArchive"},
           Case{"customDns", "customDn"},
           Case{"aws", "aw"},
           Case{"status", "status"},
           Case{"aliases", "alias"},
           Case{"vertices", "vertex"},
           Case{"Matrices", "Matrix"},  // the group keeps the word's own case
           Case{"mice", "mouse"},
           Case{"wolves", "wolf"},
           Case{"knives", "knife"},
           Case{"objectives", "objective"},
           Case{"analyses", "analysis"},
           Case{"diagnoses", "diagnosis"},
           Case{"datacenters", "datacenter"},
           Case{"data", "datum"},
           Case{"news", "news"},
           Case{"class", "class"},
           Case{"women", "woman"},
           Case{"People", "person"},
           Case{"goldfish", "goldfish"},
           Case{"series", "series"},
           Case{"s3", "s3"},
           Case{"sync", "sync"},
           Case{"ldap", "ldap"},
           Case{"", ""},
           // Each rule form: sets, anchors, optional and nested groups, the
           // first rule that matches and the leftmost place it matches.
           Case{"queries", "query"},
           Case{"Quizzes", "Quiz"},
           Case{"oxen", "ox"},
           Case{"axes", "axis"},
           Case{"crises", "crisis"},
           Case{"heroes", "hero"},
           Case{"octopi", "octopus"},
           Case{"halves", "half"},
           Case{"movies", "movie"},
           Case{"buses", "bus"},
           Case{"indices", "index"},
           Case{"basis", "basis"},
       }) {
    EXPECT_EQ(Singularize(c.in), c.want) << c.in;
  }
}

TEST(InflectTest, Pluralize) {
  // "Key" and "day" have a vowel before the y, so the y-to-ies rule does not match and the empty
  // pattern appends s; "sheep" is uncountable and comes back unchanged.
  for (const Case& c : {Case{"argument", "arguments"}, Case{"cluster", "clusters"},
                        Case{"policy", "policies"}, Case{"process", "processes"},
                        Case{"box", "boxes"}, Case{"day", "days"}, Case{"status", "statuses"},
                        Case{"child", "children"}, Case{"person", "people"},
                        Case{"sheep", "sheep"}, Case{"database", "databases"}, Case{"quiz", "quizzes"},
                        Case{"ox", "oxen"}, Case{"mouse", "mice"}, Case{"matrix", "matrices"},
                        Case{"wolf", "wolves"}, Case{"knife", "knives"}, Case{"analysis", "analyses"},
                        Case{"datum", "data"}, Case{"tomato", "tomatoes"}, Case{"octopus", "octopi"},
                        Case{"axis", "axes"}, Case{"Key", "Keys"}}) {
    EXPECT_EQ(Pluralize(c.in), c.want) << c.in;
  }
}

}  // namespace
}  // namespace tessocli::inflect
