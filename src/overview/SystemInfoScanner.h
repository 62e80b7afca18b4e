#pragma once

#include "overview/SystemMetrics.h"

#include <QObject>

#include <memory>

class QTimer;
class SystemFigureSource;

// Gathers the figures the dashboard shows. The live readings (processor,
// memory, system drive) are taken every 1500 ms on the interface thread; the
// static facts are read once by a job on the global thread pool, which also
// takes the first sample. Results are published as SystemMetrics records.
class SystemInfoScanner : public QObject
{
    Q_OBJECT

public:
    explicit SystemInfoScanner(QObject *parent = nullptr);
    // Tests pass a source of fixed figures; the product uses the platform's.
    SystemInfoScanner(std::shared_ptr<SystemFigureSource> source, QObject *parent);
    ~SystemInfoScanner() override;

    // Hands the start-up job to the global pool and returns at once.
    void loadStaticInfo();
    // Starts the 1500 ms poll timer.
    void start();

    SystemMetrics metrics() const;

public slots:
    void poll();

signals:
    void metricsUpdated(SystemMetrics m);
    void staticInfoReady();

private:
    struct Shared;
    static void runStartupJob(const std::shared_ptr<Shared> &shared);

    // Held by the pool job as well, so the job never touches a dead scanner.
    std::shared_ptr<Shared> m_shared;
    QTimer *m_pollTimer = nullptr;
};
