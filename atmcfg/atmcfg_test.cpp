/*
 * Tests the edits of the automation document. Timestamp is checked by setting the process time
 * zone and formatting one fixed instant. The main test is a table of cases: each edit runs on a
 * fixture decoded from a JSON file, once as read and once with absent elements inserted into every
 * list. After each run, a view reduces the part of the document the case is about to one line,
 * which is compared with the expected text, along with the error message. A final test builds a
 * replica set of 20000 processes and checks that each edit reaches all of them and nothing else.
 */
#include "atmcfg/atmcfg.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "internal/testrecords/large_deployment.h"
#include "corvmgr/automation_records.h"
#include "internal/wire/json.h"
#include "internal/wire/present.h"

namespace tessocli::atmcfg {
namespace {

using corvmgr::AutomationConfig;

// The zone is set with setenv and then tzset, because POSIX does not require localtime_r to read
// TZ again. Without tzset, Timestamp could keep formatting in the previous zone.
void SetZone(const char* tz) {
  setenv("TZ", tz, 1);
  tzset();
}

// 2026-12-14T15:04:05Z
std::chrono::system_clock::time_point FixedNow() {
  return std::chrono::system_clock::from_time_t(1797260645);
}

// POSIX TZ offsets count westward, so "XYZ-5:30" is 5:30 ahead of UTC and "ABC3" is 3 hours
// behind. For example, 15:04:05 UTC minus 3 hours gives 12:04:05-03:00.
TEST(Timestamp, LocalTimeWithNumericOffsetOrZ) {
  const struct {
    const char* zone;
    const char* want;
  } cases[] = {
      {"UTC0", "2026-12-14T15:04:05Z"},
      {"XYZ-5:30", "2026-12-14T20:34:05+05:30"},
      {"ABC3", "2026-12-14T12:04:05-03:00"},
  };
  for (const auto& c : cases) {
    SetZone(c.zone);
    // The 999 ms added to the instant checks that Timestamp drops fractions of a second rather
    // than rounding up to :06.
    EXPECT_EQ(Timestamp(FixedNow() + std::chrono::milliseconds(999)), c.want) << c.zone;
  }
}

// A replica set "rs1"; a sharded cluster "sc" with two shards, a config
// replica set and two routers; a replica set and a sharded cluster both named
// "twin"; a process of no cluster; agents on h1; three users; two indexes.
AutomationConfig Fixture() {
  // The path is built from a macro the build defines, so the test reads the fixture from the
  // source tree wherever it runs. EXPECT is used rather than ASSERT because gtest's ASSERT macros
  // only work in functions that return void.
  std::ifstream in(std::string(TESSOCLI_SOURCE_DIR) + "/atmcfg/testdata/deployment.json");
  std::stringstream text;
  text << in.rdbuf();
  AutomationConfig c;
  EXPECT_TRUE(wire::Decode(text.str(), c));
  return c;
}

// Each list of the document's top level that the edits walk and that may hold
// absent elements, as an edit of it; with_shards adds the sharded clusters'
// lists of shards.
template <class F>
void ForEachNullableList(AutomationConfig& c, F edit, bool with_shards = true) {
  edit(c.Processes);
  edit(c.ReplicaSets);
  edit(c.Sharding);
  edit(c.MonitoringVersions);
  edit(c.BackupVersions);
  edit(c.IndexConfigs);
  edit(c.Auth.UsersWanted);
  // AbsentElements passes false here, because removing a sharded cluster takes its shards list
  // along. Counting those lists would make the per-list tally differ after a removal.
  if (!with_shards) return;
  for (auto& sharded : wire::PresentElements(c.Sharding)) edit(sharded.Shards);
}

// The fixture with an absent element first and third in each of those lists.
AutomationConfig FixtureWithAbsentElements() {
  AutomationConfig c = Fixture();
  ForEachNullableList(c, [](auto& list) {
    // Inserting at the front and then at begin()+2 leaves one original element between the two
    // absent ones. For example, [a, b] becomes [null, a, b] and then [null, a, null, b].
    list.insert(list.begin(), std::nullopt);
    list.insert(list.begin() + 2, std::nullopt);
  });
  return c;
}

// The document without its absent elements.
AutomationConfig WithoutAbsentElements(AutomationConfig c) {
  ForEachNullableList(c, [](auto& list) {
    // Erasing can leave a list empty, which would read as not present. Restoring the flag keeps
    // the list equal to the fixture's own present list.
    const bool present = list.Present();
    std::erase(list.Items(), std::nullopt);
    if (present) list.SetPresent(true);
  });
  return c;
}

// Per top-level list, how many absent elements it holds and "^" when the
// first is one (a removed sharded cluster takes its shards along).
std::string AbsentElements(AutomationConfig c) {
  std::string out;
  ForEachNullableList(
      c,
      [&](const auto& list) {
        // front() is read only after the emptiness check. An empty list reports "0".
        const bool first_absent = !list.empty() && !list.front();
        // Each list gives its count of absent elements plus a caret when the first one is absent.
        // This is how the test checks that an edit moved no absent element away from the front.
        out += fmt::format("{}{} ", std::count(list.begin(), list.end(), std::nullopt), first_absent ? "^" : "");
      },
      false);
  return out;
}

// ---- views: the part of the document a case looks at, as one line ----------

using View = std::function<std::string(const AutomationConfig&)>;

// The parts that show gives the present elements, absent ones left out.
template <class T, class F>
std::string Join(const T& items, F show) {
  std::vector<std::string> parts;
  for (const auto& item : wire::PresentElements(items)) {
    // An empty part is dropped. This lets a view show only the elements that match, such as
    // disabled processes, in document order.
    if (std::string part = show(item); !part.empty()) parts.push_back(std::move(part));
  }
  return fmt::format("{}", fmt::join(parts, " "));
}

std::string Disabled(const AutomationConfig& c) {
  return Join(c.Processes, [](const corvmgr::Process& p) { return p.Disabled ? p.Name : ""; });
}

// "name=stamp" per process with the field set; the clock's time reads "now".
View Stamped(std::string corvmgr::Process::*field) {
  return [field](const AutomationConfig& c) {
    return Join(c.Processes, [&](const corvmgr::Process& p) -> std::string {
      const std::string& value = p.*field;
      if (value.empty()) return "";
      // This compares with the stamp the edits would write under the same zone, set at the top of
      // the test. Any other text is shown as written, like "then".
      return p.Name + "=" + (value == Timestamp(FixedNow()) ? "now" : value);
    });
  };
}

std::string Topology(const AutomationConfig& c) {
  return fmt::format(
      "{} | {} | {}", Join(c.Processes, [](const auto& p) { return p.Name; }),
      Join(c.ReplicaSets, [](const auto& rs) { return rs.ID; }),
      Join(c.Sharding, [](const auto& s) { return s.Name; }));
}

std::string Unchanged(const AutomationConfig& c) {
  // Absent elements are stripped first, so a run with inserted absent elements can still equal the
  // plain fixture. The check relies on AutomationConfig's equality operator.
  return WithoutAbsentElements(c) == Fixture() ? "unchanged" : "changed";
}

std::string Agents(const AutomationConfig& c) {
  auto show = [](const corvmgr::ConfigVersion& v) { return v.Name + "@" + v.Hostname; };
  return Join(c.MonitoringVersions, show) + " | " + Join(c.BackupVersions, show);
}

std::string Users(const AutomationConfig& c) {
  return Join(c.Auth.UsersWanted, [](const auto& u) { return u.Username + "@" + u.Database; });
}

std::string Indexes(const AutomationConfig& c) {
  return Join(c.IndexConfigs, [](const corvmgr::IndexConfig& i) {
    std::vector<std::string> pairs;
    // A pair is joined by colons, so the short pair {"a"} shows "a" while {"a", ""} shows "a:".
    // The index cases depend on this to tell the two apart.
    for (const corvmgr::Texts& pair : i.Key) pairs.push_back(fmt::format("{}", fmt::join(pair, ":")));
    return fmt::format("{}.{}@{}:{}", i.DBName, i.CollectionName, i.RSName, fmt::join(pairs, ","));
  });
}

// A generated text by its length and alphabet.
std::string Shape(const std::string& text) {
  // "-" marks an empty text, which the auth cases use for credentials that were not generated.
  if (text.empty()) return "-";
  auto all = [&](auto ok) { return std::ranges::all_of(text, ok); };
  const bool base64 = all([](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '/'; });
  const bool printable = all([](char ch) { return ch >= 65 && ch <= 126; });
  // The base64 test runs first, so a text passing both tests is reported as base64.
  return fmt::format("{}:{}", text.size(), base64 ? "base64" : printable ? "65-126" : "other");
}

std::string Auth(const AutomationConfig& c) {
  const corvmgr::Auth& a = c.Auth;
  // fmt/ranges prints the mechanism lists with quotes, as ["TESSERA-CR", "SCRAM-SHA-256"], and
  // prints the bools as true or false.
  return fmt::format("disabled={} auto={} deployment={} autos={} user={} pwd={} key={} {} {}",
                     a.Disabled, a.AutoAuthMechanism, a.DeploymentAuthMechanisms,
                     a.AutoAuthMechanisms, a.AutoUser.empty() ? "-" : a.AutoUser, Shape(a.AutoPwd),
                     Shape(a.Key), a.Keyfile.empty() ? "-" : a.Keyfile,
                     a.KeyfileWindows.empty() ? "-" : a.KeyfileWindows);
}

// ---- edits -------------------------------------------------------------------

using Edit = std::function<Status(AutomationConfig&)>;

template <class F>
Edit Void(F f) {
  // Void adapts an edit that returns nothing to the Status form the case table needs, and always
  // reports success.
  return [f](AutomationConfig& c) -> Status {
    f(c);
    return Ok();
  };
}

// Index fixes the database to "db" and the replica set to "rs1", so a case varies only the
// collection and the key pairs.
corvmgr::IndexConfig Index(std::string collection, corvmgr::IndexKey key) {
  corvmgr::IndexConfig index;
  index.DBName = "db";
  index.CollectionName = std::move(collection);
  index.RSName = "rs1";
  index.Key = std::move(key);
  return index;
}

Status EnableScramTwiceKeepsCredentials(AutomationConfig& c) {
  if (auto st = EnableMechanism(c, {"SCRAM-SHA-256"}); !st) return st;
  // These copies are what the second call must leave as they are. Both texts are already filled,
  // so FillAgentCredentials should skip generating new ones.
  const std::string password = c.Auth.AutoPwd, key = c.Auth.Key;
  if (auto st = EnableMechanism(c, {"SCRAM-SHA-256", "TESSERA-CR"}); !st) return st;
  if (c.Auth.AutoPwd != password || c.Auth.Key != key) return Fail("credentials made anew");
  return Ok();
}

// Each case's view is taken after the edit whether or not the edit failed. This records how much
// of a failed change stays in the document.
struct Case {
  const char* name;
  Edit edit;
  const char* error;  // "" for success
  View view;
  std::string want;
};

// These processes are disabled in the fixture before any edit. A view that still shows exactly
// them means nothing was started or shut down.
const char* const kDisabledBefore = "twin_rs_1 twin_tessos";
// The two routers, sc_tessos_1 and sc_tessos_2, are missing from this list because compaction
// passes Routers::kLeaveOut.
const char* const kScCompacted = "sc_shard_0_1=then sc_config_1=then sc_shard_1_1=then";
// FillAgentCredentials generates 500 characters. The password must stay within bytes 65 to 126,
// and the key must use the base64 alphabet.
const std::string kCredentials =
    "user=qvs-automation pwd=500:65-126 key=500:base64 /var/lib/tessera-qvs-automation/keyfile "
    "%SystemDrive%\\QVSAutomation\\versions\\keyfile";
const std::string kBothMechanisms =
    R"(deployment=["TESSERA-CR", "SCRAM-SHA-256"] autos=["TESSERA-CR", "SCRAM-SHA-256"] )";

TEST(Atmcfg, EditsOfTheDocument) {
  // This zone is one hour ahead of UTC, so stamps end in "+01:00" rather than "Z". Stamped then
  // compares in the same zone the edits used.
  SetZone("XYZ-1");
  // The last case captures broken_source by reference. This works because the case table lives
  // only inside this test.
  const Status broken_source = Fail("entropy gone");
  // Disabled views list processes in document order, not in visit order. For example, shutting
  // down "sc" shows twin_rs_1 and twin_tessos among the sc processes because they were disabled
  // already.
  const Case cases[] = {
      // Process states.
      {"shutdown sharded: shards, config server and routers", Void([](auto& c) { Shutdown(c, "sc"); }),
       "", Disabled,
       "sc_shard_0_1 twin_rs_1 sc_tessos_1 sc_config_1 sc_shard_1_1 sc_tessos_2 twin_tessos"},
      {"shutdown of a twin name reaches the replica set and the sharded cluster",
       Void([](auto& c) { Shutdown(c, "twin"); }), "", Disabled,
       "twin_rs_1 twin_shard_0_1 twin_config_1 twin_tessos"},
      {"startup of a twin name", Void([](auto& c) { Startup(c, "twin"); }), "", Disabled, ""},
      {"shutdown of an unknown name", Void([](auto& c) { Shutdown(c, "nope"); }), "", Unchanged,
       "unchanged"},
      {"filtered shutdown: a router and a config member, a key twice",
       [](auto& c) -> Status { return ShutdownProcessesByClusterName(c, "sc", {"h6:27017", "h5:27019", "h6:27017"}); },
       "", Disabled, "twin_rs_1 sc_tessos_1 sc_config_1 twin_tessos"},
      {"filtered shutdown with a process outside the cluster changes the found ones",
       [](auto& c) -> Status { return ShutdownProcessesByClusterName(c, "rs1", {"h1:27017", "h9:27017", "h9:27017"}); },
       "process not found in rs1: [h9:27017]", Disabled, "rs1_1 twin_rs_1 twin_tessos"},
      {"filtered startup of an unknown cluster finds nothing",
       [](auto& c) -> Status { return StartupProcessesByClusterName(c, "nope", {"h8:27017", "h10:27017"}); },
       "process not found in nope: [h8:27017 h10:27017]", Disabled, kDisabledBefore},
      {"filtered startup with an empty list starts every process",
       [](auto& c) -> Status { return StartupProcessesByClusterName(c, "twin", {}); }, "", Disabled, ""},
      {"a port tells processes of one host apart",
       [](auto& c) -> Status { return ShutdownProcessesByClusterName(c, "twin", {"h9:27019"}); }, "", Disabled,
       "twin_rs_1 twin_config_1 twin_tessos"},
      // Restart.
      {"restart gives every process of the cluster the same time",
       Void([](auto& c) { Restart(c, "sc", FixedNow); }), "", Stamped(&corvmgr::Process::LastRestart),
       "sc_shard_0_1=now sc_tessos_1=now sc_config_1=now sc_shard_1_1=now sc_tessos_2=now"},
      {"filtered restart with an empty list is the whole-cluster form",
       [](auto& c) -> Status { return RestartProcessesByClusterName(c, "rs1", {}, FixedNow); }, "",
       Stamped(&corvmgr::Process::LastRestart), "rs1_1=now rs1_2=now"},
      {"filtered restart", [](auto& c) -> Status { return RestartProcessesByClusterName(c, "rs1", {"h2:27017"}, FixedNow); },
       "", Stamped(&corvmgr::Process::LastRestart), "rs1_2=now"},
      // Compaction.
      {"compaction leaves routers out and writes the given text",
       Void([](auto& c) { ReclaimFreeSpaceWithLastCompact(c, "sc", "then", FixedNow); }), "",
       Stamped(&corvmgr::Process::LastCompact), kScCompacted},
      {"compaction with an empty time stamp writes now",
       Void([](auto& c) { ReclaimFreeSpaceWithLastCompact(c, "twin", "", FixedNow); }), "",
       Stamped(&corvmgr::Process::LastCompact), "twin_rs_1=now twin_shard_0_1=now twin_config_1=now"},
      {"filtered compaction with an empty list",
       [](auto& c) -> Status { return ReclaimFreeSpaceForProcessesByClusterName(c, "sc", "then", {}, FixedNow); },
       "", Stamped(&corvmgr::Process::LastCompact), kScCompacted},
      {"filtered compaction with an empty time stamp writes now",
       [](auto& c) -> Status { return ReclaimFreeSpaceForProcessesByClusterName(c, "sc", "", {"h4:27018"}, FixedNow); },
       "", Stamped(&corvmgr::Process::LastCompact), "sc_shard_1_1=now"},
      {"filtered compaction does not reach a router",
       [](auto& c) -> Status { return ReclaimFreeSpaceForProcessesByClusterName(c, "sc", "then", {"h3:27018", "h6:27017"}, FixedNow); },
       "process not found in sc: [h6:27017]", Stamped(&corvmgr::Process::LastCompact),
       "sc_shard_0_1=then"},
      // Removal.
      {"removing a sharded cluster removes its replica sets, members and every router",
       Void([](auto& c) { RemoveByClusterName(c, "sc"); }), "", Topology,
       "rs1_1 twin_rs_1 rs1_2 lone twin_shard_0_1 twin_config_1 twin_tessos | "
       "rs1 twin twin_shard_0 twin_config | twin"},
      {"removing a twin name removes both",
       Void([](auto& c) { RemoveByClusterName(c, "twin"); }), "", Topology,
       "rs1_1 sc_shard_0_1 sc_tessos_1 rs1_2 sc_config_1 sc_shard_1_1 lone sc_tessos_2 | "
       "rs1 sc_shard_0 sc_config sc_shard_1 | sc"},
      {"removing an unknown name", Void([](auto& c) { RemoveByClusterName(c, "nope"); }), "", Unchanged,
       "unchanged"},
      // Agents.
      {"enabling monitoring twice fails the second time",
       [](auto& c) -> Status {
         // The first call adds h2 and the second fails. The view still shows h2's entry, because a
         // failed operation does not undo earlier changes.
         if (auto st = EnableMonitoring(c, "h2"); !st) return st;
         return EnableMonitoring(c, "h2");
       },
       "monitoring already enabled for 'h2'", Agents,
       "7.2.0.488-1@h1 7.2.0.488-1@h2 | 7.8.1.1109-1@h1"},
      {"disabling monitoring", [](auto& c) -> Status { return DisableMonitoring(c, "h1"); }, "", Agents,
       " | 7.8.1.1109-1@h1"},
      {"disabling monitoring of a host without it", [](auto& c) -> Status { return DisableMonitoring(c, "h2"); },
       "no monitoring for 'h2'", Unchanged, "unchanged"},
      {"enabling backup", [](auto& c) -> Status { return EnableBackup(c, "h3"); }, "", Agents,
       "7.2.0.488-1@h1 | 7.8.1.1109-1@h1 7.8.1.1109-1@h3"},
      {"enabling backup where it runs", [](auto& c) -> Status { return EnableBackup(c, "h1"); },
       "backup already enabled for 'h1'", Unchanged, "unchanged"},
      {"disabling backup", [](auto& c) -> Status { return DisableBackup(c, "h1"); }, "", Agents, "7.2.0.488-1@h1 | "},
      {"disabling backup of a host without it", [](auto& c) -> Status { return DisableBackup(c, "h3"); },
       "no backup for 'h3'", Unchanged, "unchanged"},
      // Users.
      {"adding a user of an existing name appends it",
       Void([](auto& c) {
         // The user has the same name and database as an existing one. AddUser does not look for
         // duplicates, so "u1@admin" appears twice afterwards.
         corvmgr::TesseraUser user;
         user.Username = "u1";
         user.Database = "admin";
         AddUser(c, user);
       }),
       "", Users, "u1@admin u1@test u2@admin u1@admin"},
      {"removing a user by name and database", [](auto& c) -> Status { return RemoveUser(c, "u1", "test"); }, "",
       Users, "u1@admin u2@admin"},
      {"removing a user compares exactly", [](auto& c) -> Status { return RemoveUser(c, "u1", "Admin"); },
       "user 'u1' not found for 'Admin'", Users, "u1@admin u1@test u2@admin"},
      // Index entries.
      {"an index that differs only in its options exists",
       [](auto& c) -> Status {
         auto index = Index("coll", {{"a", "1"}, {"b", "-1"}});
         // SameIndex ignores options, so this entry matches the fixture's db.coll index and is
         // refused.
         index.Options.emplace();
         return AddIndexConfig(&c, index);
       },
       "index already exists", Unchanged, "unchanged"},
      {"key pairs in another order make another index",
       [](auto& c) -> Status { return AddIndexConfig(&c, Index("coll", {{"b", "-1"}, {"a", "1"}})); }, "", Indexes,
       "db.coll@rs1:a:1,b:-1 db.short@rs1:a db.coll@rs1:b:-1,a:1"},
      {"a short key pair equals the same short pair",
       [](auto& c) -> Status { return AddIndexConfig(&c, Index("short", {{"a"}})); }, "index already exists",
       Unchanged, "unchanged"},
      {"a short key pair differs from a full one",
       [](auto& c) -> Status { return AddIndexConfig(&c, Index("short", {{"a", ""}})); }, "", Indexes,
       "db.coll@rs1:a:1,b:-1 db.short@rs1:a db.short@rs1:a:"},
      {"no document", [](auto&) -> Status { return AddIndexConfig(nullptr, Index("x", {})); },
       "the Automation Config has not been initialized", Unchanged, "unchanged"},
      // Authentication mechanisms.
      {"SCRAM-SHA-256 keeps TESSERA-CR as the agent's mechanism",
       [](auto& c) -> Status { return EnableMechanism(c, {"SCRAM-SHA-256"}); }, "", Auth,
       "disabled=false auto=TESSERA-CR " + kBothMechanisms + kCredentials},
      {"enabling twice adds no mechanism twice and keeps the credentials",
       EnableScramTwiceKeepsCredentials, "", Auth,
       "disabled=false auto=TESSERA-CR " + kBothMechanisms + kCredentials},
      {"SCRAM-SHA-256 sets an empty agent mechanism, TESSERA-CR does not",
       [](auto& c) -> Status {
         // Clearing all three mechanism fields shows that TESSERA-CR leaves AutoAuthMechanism
         // empty. The later SCRAM-SHA-256 call then fills it, and the lists keep the order the
         // names were appended.
         c.Auth.AutoAuthMechanism.clear();
         c.Auth.DeploymentAuthMechanisms.clear();
         c.Auth.AutoAuthMechanisms.clear();
         if (auto st = EnableMechanism(c, {"TESSERA-CR"}); !st || !c.Auth.AutoAuthMechanism.empty()) {
           return Fail("TESSERA-CR set the agent's mechanism");
         }
         return EnableMechanism(c, {"SCRAM-SHA-256"});
       },
       "", Auth, "disabled=false auto=SCRAM-SHA-256 " + kBothMechanisms + kCredentials},
      {"an unknown mechanism fails after turning authentication on",
       [](auto& c) -> Status { return EnableMechanism(c, {"PLAIN"}); }, "unsupported mechanism PLAIN", Auth,
       "disabled=false auto=TESSERA-CR deployment=[\"TESSERA-CR\"] autos=[\"TESSERA-CR\"] "
       "user=- pwd=- key=- - -"},
      {"mechanism names are case-sensitive; earlier names stay applied",
       [](auto& c) -> Status { return EnableMechanism(c, {"SCRAM-SHA-256", "scram-sha-256"}); },
       "unsupported mechanism scram-sha-256", Auth,
       "disabled=false auto=TESSERA-CR " + kBothMechanisms + "user=- pwd=- key=- - -"},
      {"an agent user without a password is left alone",
       [](auto& c) -> Status {
         // FillAgentCredentials fills the user and password only when both are empty. So this user
         // keeps an empty password, while the key and key files are still filled in.
         c.Auth.AutoUser = "someone";
         return EnableMechanism(c, {"TESSERA-CR"});
       },
       "", Auth,
       "disabled=false auto=TESSERA-CR deployment=[\"TESSERA-CR\"] autos=[\"TESSERA-CR\"] "
       "user=someone pwd=- key=500:base64 /var/lib/tessera-qvs-automation/keyfile "
       "%SystemDrive%\\QVSAutomation\\versions\\keyfile"},
      {"a failing random source",
       [&](auto& c) -> Status {
         // Generating the password fails first, so no credential is written. The mechanism applied
         // before this step stays in the document, and the source's error is returned unchanged.
         return EnableMechanism(c, {"TESSERA-CR"}, [&](std::span<unsigned char>) { return broken_source; });
       },
       "entropy gone", Auth,
       "disabled=false auto=TESSERA-CR deployment=[\"TESSERA-CR\"] autos=[\"TESSERA-CR\"] "
       "user=- pwd=- key=- - -"},
  };
  // Each edit does the same with absent elements in every list, and leaves them there.
  const std::string absent = AbsentElements(FixtureWithAbsentElements());
  // The fixture must first show two absent elements in each of its seven lists, with the first
  // element absent. Otherwise the later checks of absent elements would prove nothing.
  ASSERT_EQ(absent, "2^ 2^ 2^ 2^ 2^ 2^ 2^ ");
  for (const Case& tc : cases) {
    // Every case runs twice: once on the plain fixture and once with absent elements inserted.
    // Both runs must give the same status and view.
    for (const bool with_absent : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", tc.name, with_absent ? ", with absent elements" : ""));
      AutomationConfig c = with_absent ? FixtureWithAbsentElements() : Fixture();
      Status st = tc.edit(c);
      // An empty error text marks a case that must succeed.
      if (*tc.error == '\0') {
        EXPECT_TRUE(st) << st.error().Message();
      } else {
        ASSERT_FALSE(st);
        EXPECT_EQ(st.error().Message(), tc.error);
        // A wrapped "process not found" error must still match the sentinel, so callers can test
        // for it with Is rather than by comparing text.
        if (std::string_view(tc.error).starts_with("process not found")) {
          EXPECT_TRUE(st.error().Is(ErrProcessNotFound()));
        }
      }
      EXPECT_EQ(tc.view(c), tc.want);
      if (with_absent) {
        // After the edit, each list must still have two absent elements with one at its front.
        // This shows that edits skip absent elements and that removals keep them in place.
        EXPECT_EQ(AbsentElements(c), absent);
      }
    }
  }
}

// A replica set of tens of thousands of processes: each edit reaches all of
// them and no other (the time it takes is measured in atmcfg_bench).
TEST(Atmcfg, EditsOfALargeReplicaSet) {
  constexpr int kMembers = 20000;
  auto count = [](const AutomationConfig& c, auto test) {
    return std::ranges::count_if(wire::PresentElements(c.Processes), test);
  };
  AutomationConfig c = testrecords::LargeReplicaSet(kMembers);
  Shutdown(c, "big");
  EXPECT_EQ(count(c, [](const corvmgr::Process& p) { return p.Disabled; }), kMembers);
  EXPECT_FALSE(c.Processes.front()->Disabled);  // small_1

  const int last = kMembers - 1;
  // Ports run from 10000 upward by member index. The keys are listed out of order, but the view
  // follows document order, so the first and last members appear as big_0 and big_19999.
  ASSERT_TRUE(RestartProcessesByClusterName(c, "big", {fmt::format("host:{}", 10000 + last), "host:10000"}, FixedNow));
  EXPECT_EQ(Stamped(&corvmgr::Process::LastRestart)(c), fmt::format("big_0=now big_{}=now", last));

  RemoveByClusterName(c, "big");
  // Only the small replica set and its one process remain. The empty section after the last bar
  // means there is no sharded cluster.
  EXPECT_EQ(Topology(c), "small_1 | small | ");
}

}  // namespace
}  // namespace tessocli::atmcfg
