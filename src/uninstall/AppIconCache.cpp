#include "uninstall/AppIconCache.h"

#include "uninstall/AppIcon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

AppIconCache::AppIconCache(QObject *parent)
    : QObject(parent)
{
}

QString AppIconCache::keyOf(const InstalledApp &app)
{
    return app.displayIcon + QChar(u'\n') + app.uninstallString + QChar(u'\n') + app.installLocation;
}

QPixmap AppIconCache::pixmap(const InstalledApp &app)
{
    const QString key = keyOf(app);
    const auto known = m_pixmaps.constFind(key);
    if (known != m_pixmaps.constEnd())
        return known->isNull() ? AppIcon::placeholder() : *known;
    if (!m_loading.contains(key)) {
        m_loading.insert(key);
        const QPointer<AppIconCache> cache = this;
        // The task only reads its copy of the program; the cache is looked at
        // in the interface thread, where it may have gone meanwhile.
        (void)QtConcurrent::run(QThreadPool::globalInstance(), [app, key, cache] {
            const QImage image = AppIcon::loadForApp(app);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [cache, key, image] {
                    if (cache)
                        cache->store(key, image);
                },
                Qt::QueuedConnection);
        });
    }
    return AppIcon::placeholder();
}

void AppIconCache::store(const QString &key, const QImage &image)
{
    m_loading.remove(key);
    m_pixmaps.insert(key, image.isNull() ? QPixmap() : sharedPixmap(image));
    if (!image.isNull())
        emit iconLoaded(key);
}

QPixmap AppIconCache::sharedPixmap(const QImage &image)
{
    // Many programs show the same generic icon: one pixmap serves them all.
    const size_t hash = qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()));
    QList<QPair<QImage, QPixmap>> &candidates = m_distinct[hash];
    for (const auto &candidate : std::as_const(candidates)) {
        if (candidate.first == image)
            return candidate.second;
    }
    const QPixmap pixmap = AppIcon::toRowPixmap(image);
    candidates.append({image, pixmap});
    return pixmap;
}
