/*
 * Keeps the list of measurements and turns repeated samples into one figure: medianOf collects
 * them, often from millisecondsOf, and percentile picks one.
 */
#include "bench/Bench.h"

#include <QElapsedTimer>

namespace bench {

Measurement::Measurement(QStringList figures, std::function<std::vector<double>()> run)
    : figures(std::move(figures))
    , run(std::move(run))
{
    all().push_back(this);
}

std::vector<const Measurement*>& Measurement::all()
{
    // A function-local static exists by the first call, whatever order the files' Measurement
    // objects are built in.
    static std::vector<const Measurement*> measurements;
    return measurements;
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // No interpolation: 7 samples at share 0.5 give index 3, 4 give index 2. The minimum keeps
    // share 1 in range, and at() throws if there are no samples.
    return samples.at(std::min(size_t(share * double(samples.size())), samples.size() - 1));
}

double medianOf(int runs, const std::function<double()>& sample)
{
    std::vector<double> samples(runs);
    std::ranges::generate(samples, sample);
    return percentile(std::move(samples), 0.5);
}

} // namespace bench
