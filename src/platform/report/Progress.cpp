#include "platform/report/Progress.h"

#include <QProgressBar>

#include <algorithm>

namespace report {

std::optional<int> progressPercent(int recNo, int recordCount) {
    if (recordCount <= 1)
        return std::nullopt;
    const long long position =
        static_cast<long long>(recNo) * 10000 / ((static_cast<long long>(recordCount) - 1) * 100);
    return static_cast<int>(std::clamp<long long>(position, 0, 100));
}

void showProgress(QProgressBar& bar, int recNo, int recordCount) {
    const std::optional<int> percent = progressPercent(recNo, recordCount);
    if (!percent)
        return;
    // A copy of a hundred thousand rows moves the bar a hundred times: it is
    // painted when it moves, not once per row.
    const int value = std::clamp(*percent, bar.minimum(), bar.maximum());
    if (value == bar.value())
        return;
    bar.setValue(value);
    bar.repaint();
}

} // namespace report
