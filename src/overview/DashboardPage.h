#pragma once

#include "overview/SystemMetrics.h"

#include <QWidget>

#include <cstdint>

class CircleBadge;
class QLabel;
class RingGauge;
class SystemInfoScanner;
struct QuickAction;

// Page 0: the hero card (system name, build, uptime, installed updates), three
// live gauges and the quick actions that lead to the other pages.
class DashboardPage : public QWidget
{
    Q_OBJECT

public:
    explicit DashboardPage(QWidget *parent = nullptr);

    // Starts the sampler: the static facts job, then the poll timer.
    void start();

    // "Running for ..." text for a time since system start.
    static QString uptimeText(std::uint64_t millisecondsSinceStart);

signals:
    void navigateTo(int index);

public slots:
    void onMetricsUpdated(SystemMetrics m);
    void onStaticInfoReady();

private:
    QWidget *buildHeader();
    QWidget *buildHeroCard();
    QWidget *buildGaugesCard();
    QWidget *buildQuickActionsCard();
    QWidget *buildQuickActionButton(const QuickAction &action, QWidget *parent);

    SystemInfoScanner *m_scanner = nullptr;
    QLabel *m_systemNameLabel = nullptr;
    QLabel *m_buildLabel = nullptr;
    QLabel *m_uptimeLabel = nullptr;
    CircleBadge *m_updatesBadge = nullptr;
    RingGauge *m_cpuGauge = nullptr;
    RingGauge *m_memGauge = nullptr;
    RingGauge *m_diskGauge = nullptr;
};
