#pragma once

#include "cleanup/JunkCategory.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class CleanupTaskGuard;

// Owns the eleven junk categories, measures them and empties the chosen ones.
// The list is fixed at construction; only the sizes change, and only in this
// object's thread: tasks measure on the pool and hand each size over with a
// queued call that arrives before the progress signal that follows it, so a
// reader in this thread never meets a write and sees every size measured
// before the signal it is handling.
class CleanupScanner : public QObject
{
    Q_OBJECT

public:
    explicit CleanupScanner(QObject *parent = nullptr);
    ~CleanupScanner() override;

    int count() const { return int(m_categories.size()); }
    const JunkCategory &category(int index) const { return m_categories.at(index); }
    const QList<JunkCategory> &categories() const { return m_categories; }

    // Both start one task on the global pool and return at once.
    void scan();
    void clean(const QList<int> &indices);

    // Cache folders of the Chromium channels (each a folder below
    // LOCALAPPDATA such as "Google/Chrome"), in channel order, then profile by
    // profile as the file system lists them, then in the order of the cache
    // names.
    static QStringList chromiumCachePaths(const QString &localAppData, const QStringList &channels);
    // Cache folders of the Firefox profiles: for each profile its roaming caches,
    // then its local ones.
    static QStringList firefoxCachePaths(const QString &appData, const QString &localAppData);
    // The Firefox category's only path when no cache folder was found.
    static QString firefoxFallbackPath(const QString &localAppData);

signals:
    void scanProgress(int percent);
    void scanFinished();
    void cleanProgress(int percent);
    void cleanFinished(qint64 bytesFreed);

private:
    friend class CleanupTaskGuard;

    void storeSize(int index, qint64 size);
    void markProtectedCategories();

    QList<JunkCategory> m_categories;
    std::shared_ptr<CleanupTaskGuard> m_guard;
};
