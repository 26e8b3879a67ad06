// How long a test waits for an event that is bound to come (a paint, a window framed by the
// window manager, a signal's delivery, a process's report): long enough for a machine loaded
// many times over by other builds and tests. A wait ends as soon as its event comes, so a
// long limit costs nothing while the test passes; it only decides how long a failing wait
// takes to say so. Waits that check that something does NOT happen keep their short spans.
#pragma once

namespace support {

inline constexpr int kEventWaitMs = 60000;

}  // namespace support
