#pragma once
// The archive's schema, one step per version: step n brings a database of version n - 1 to
// version n. Steps are only ever added, never changed, so every older archive comes forward
// the same way. Integers, not texts, for times and dates, so comparisons do not depend on a
// server's collation: download times are milliseconds since 1970 of the sensor's local clock
// read as UTC; calendar days are Julian day numbers.

#include <QStringList>

namespace archive::schema {

// The statements of the step to `version` (1 .. CurrentSchemaVersion) for SQLite or PostgreSQL.
QStringList Step(int version, bool postgres);

// Milliseconds since 1970 of the midnight that starts a Julian day, as SQL over a column.
inline constexpr const char* DayStartMs = "((CAST(%1 AS BIGINT) - 2440588) * 86400000)";

} // namespace archive::schema
