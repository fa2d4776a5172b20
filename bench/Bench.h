#pragma once

#include <QStringList>

#include <functional>
#include <vector>

class RowList;
class StageDriver;

namespace bench {

/// A measurement and the figures that it gives, in order. Define one at namespace scope to add it.
struct Measurement {
    Measurement(QStringList figures, std::function<std::vector<double>()> run);

    static std::vector<const Measurement*>& all();

    QStringList figures;
    std::function<std::vector<double>()> run;
};

double millisecondsOf(const std::function<void()>& work);
/// `share` 0.5 is the median.
double percentile(std::vector<double> samples, double share);
double medianOf(int runs, const std::function<double()>& sample);
/// The time of one frame while the list scrolls.
double scrollFrameTime(StageDriver& user, RowList& list);

} // namespace bench
