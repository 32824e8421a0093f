#pragma once

namespace db {

// Names the system's local time zone in TZ when TZ is unset (the zone the
// link /etc/localtime points to, else the name in /etc/timezone, taken only
// when its file holds the very rules of /etc/localtime). Stored timestamps are
// local wall-clock times, and every one read or written becomes a local
// QDateTime: with TZ unset the C library re-checks /etc/localtime at each such
// conversion, a file-system call per value, which made reading a timestamp
// cost several microseconds. Call at the top of main, before any other thread
// runs; a TZ already set, or a zone that cannot be named, is left as it is.
void pinLocalTimeZone();

} // namespace db
