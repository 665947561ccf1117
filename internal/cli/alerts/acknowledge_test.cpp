// The end of an acknowledgement "forever": calendar arithmetic in local time
// and the RFC 3339 offset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "internal/cli/alerts/alerts.h"

namespace tessocli::alerts {
namespace {

// Sets TZ for one case and restores it after.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~LocalZone() {
    if (saved_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", saved_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string saved_;
};

TEST(AcknowledgeForever, AddsYearsMonthsAndDaysInLocalTime) {
  // 2026-01-31T10:00:00Z: one month on overflows February (2126 is no leap year).
  const std::time_t jan31 = 1769853600;
  struct Case {
    const char* zone;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"UTC0", "2126-03-04T10:00:00Z"},
      {"XYZ-2:30", "2126-03-04T12:30:00+02:30"},
      {"XYZ5", "2126-03-04T05:00:00-05:00"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.zone);
    LocalZone zone(tc.zone);
    EXPECT_EQ(AcknowledgeForeverUntil(jan31), tc.want);
  }
}

}  // namespace
}  // namespace tessocli::alerts
