/*
 * Collects the gaps between timer timeouts and reduces them to the longest and 99th percentile;
 * start() must precede stop(), which reads the clock once more.
 */
#include "StallProbe.h"

#include <algorithm>

StallProbe::StallProbe(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &StallProbe::onTick);
}

void StallProbe::start()
{
    m_gapsMs.clear();
    m_clock.start();
    // Matches the restarted clock, so the first gap counts from start().
    m_lastNs = 0;
    m_timer.start();
}

void StallProbe::onTick()
{
    const qint64 now = m_clock.nsecsElapsed();
    m_gapsMs.push_back((now - m_lastNs) / 1e6);
    m_lastNs = now;
}

StallProbe::Result StallProbe::stop()
{
    onTick(); // the stall that may still be running when the work ends
    m_timer.stop();
    std::vector<double> gaps = m_gapsMs;
    std::sort(gaps.begin(), gaps.end());
    Result result;
    if (gaps.empty())
        return result;
    result.longestMs = gaps.back();
    // 250 gaps give index 247, leaving two at or above it.
    result.p99Ms = gaps[std::min(gaps.size() - 1, static_cast<std::size_t>(gaps.size() * 0.99))];
    return result;
}
