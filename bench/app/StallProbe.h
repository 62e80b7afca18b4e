#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

// Measures how long the interface thread goes without handling events: a
// 1 ms timer whose gaps between two timeouts are the stalls a user feels.
class StallProbe : public QObject
{
public:
    struct Result
    {
        double longestMs = 0;
        double p99Ms = 0;
    };

    explicit StallProbe(QObject *parent = nullptr);

    void start();
    Result stop();

private:
    void onTick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    std::vector<double> m_gapsMs;
};
