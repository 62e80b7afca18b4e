#include "SceneList.h"

#include "overview/DashboardPage.h"
#include "overview/SystemMetrics.h"

namespace {

// The page's place in the main window: 980 x 700 less the 224-pixel sidebar
// and the 40-pixel title bar.
constexpr int kPageWidth = 756;
constexpr int kPageHeight = 660;

DashboardPage *showDashboard()
{
    auto *page = new DashboardPage;
    page->resize(kPageWidth, kPageHeight);
    page->show();
    return page;
}

} // namespace

void addOverviewScenes(SceneList &scenes)
{
    // The demo machine's facts and this machine's live figures; the tool lets
    // the start-up job finish before it takes the picture.
    scenes.add(QStringLiteral("overview-dashboard"), [] {
        DashboardPage *page = showDashboard();
        page->start();
        return page;
    });

    // Fixed figures that cross both warning thresholds, to see the arc colours.
    scenes.add(QStringLiteral("overview-dashboard-busy"), [] {
        DashboardPage *page = showDashboard();
        SystemMetrics m;
        m.cpuUsage = 92;
        m.memUsage = 71;
        m.memUsedMB = 11580;
        m.memTotalMB = 16280;
        m.diskUsage = 40;
        m.diskUsedGB = 190;
        m.diskTotalGB = 476;
        page->onMetricsUpdated(m);
        return page;
    });
}
