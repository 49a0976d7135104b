#pragma once

#include <optional>

class QProgressBar;

namespace report {

// The progress of a scan over the rows a report copies: record `recNo` (1 for
// the first) of `recordCount`, as recNo × 10000 div ((recordCount − 1) × 100),
// held to 0..100 (the last rows would otherwise go past the end of the bar,
// which then stays where it was). No value when the count leaves nothing to
// divide by (one row or none).
std::optional<int> progressPercent(int recNo, int recordCount);

// Moves a bar (range 0 to 100) to that position and repaints it at once; with
// no value the bar stays as it was.
void showProgress(QProgressBar& bar, int recNo, int recordCount);

} // namespace report
