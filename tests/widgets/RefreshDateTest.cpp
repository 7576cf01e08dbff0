#include <gtest/gtest.h>

#include "tests/support/UtcDate.h"
#include "widgets/RefreshDate.h"

namespace orvel {
namespace {

using orvel::test_support::utcDate;
using platform::foundation::Calendar;

struct RefreshRow {
  const char* name;
  const char* zone;
  const char* now;
  const char* expected;
};

TEST(NextRefreshDate, EarlierOfNextMidnightAndHalfAnHour) {
  const RefreshRow rows[] = {
      {"ten to midnight", "UTC", "2026-03-05T23:50:00Z", "2026-03-06T00:00:00Z"},
      {"mid-morning", "UTC", "2026-03-05T10:00:00Z", "2026-03-05T10:30:00Z"},
      {"exactly midnight: the next one is a day away", "UTC", "2026-03-05T00:00:00Z",
       "2026-03-05T00:30:00Z"},
      {"midnight exactly half an hour away", "UTC", "2026-03-05T23:30:00Z", "2026-03-06T00:00:00Z"},
      // 23:50 CET.
      {"Berlin local midnight", "Europe/Berlin", "2026-03-05T22:50:00Z", "2026-03-05T23:00:00Z"},
      // 23:40 IST; midnight falls at 18:30 UTC.
      {"Kolkata half-hour offset", "Asia/Kolkata", "2026-03-05T18:10:00Z", "2026-03-05T18:30:00Z"},
      // 23:50 EDT the evening before New York's autumn change (at 02:00, not midnight).
      {"New York before a 25-hour day", "America/New_York", "2026-11-01T03:50:00Z",
       "2026-11-01T04:00:00Z"},
      // 23:50 CST on 7 March; midnight is skipped and the 8th starts at 01:00 CDT, 10 minutes on.
      {"Havana skipped midnight", "America/Havana", "2026-03-08T04:50:00Z", "2026-03-08T05:00:00Z"},
      // 23:20 CST: the day's first moment is 40 minutes away, so the half hour comes first.
      {"Havana skipped midnight farther off", "America/Havana", "2026-03-08T04:20:00Z",
       "2026-03-08T04:50:00Z"},
      // 01:00 CDT, the first moment of the shortened day: its start is not "next".
      {"Havana at the start of the shortened day", "America/Havana", "2026-03-08T05:00:00Z",
       "2026-03-08T05:30:00Z"},
      // 23:45 -04 on 5 September; the 6th starts at 01:00 -03.
      {"Santiago skipped midnight", "America/Santiago", "2026-09-06T03:45:00Z",
       "2026-09-06T04:00:00Z"},
      // 23:50 CDT on 31 October; the first of the repeated midnights comes.
      {"Havana before a repeated midnight", "America/Havana", "2026-11-01T03:50:00Z",
       "2026-11-01T04:00:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    EXPECT_EQ(nextRefreshDate(utcDate(row.now), calendar), utcDate(row.expected));
  }
}

}  // namespace
}  // namespace orvel
