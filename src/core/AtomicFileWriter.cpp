/*
 * Saves go to a temporary copy beside the target, which takes the target's name only once the
 * write and the flush have both succeeded. The other two functions clear up copies left by a
 * killed save and rename an unreadable file out of the way.
 */
#include "core/AtomicFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

bool AtomicFileWriter::replace(const QString &path, const QByteArray &data, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Written in one call, but a short count is possible (a full disk, a file
    // size limit); the count and the flush are what tell.
    if (file.write(data) != data.size()) {
        // Taken before cancelWriting(), which puts an error text of its own in place of the real
        // reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

int AtomicFileWriter::removeStaleCopies(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    // The file name is escaped so that its dots match only dots: for "history.json" the copy
    // "history.json.aB3dE9" matches, "history.json.old" does not.
    const QRegularExpression copyName(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(target.fileName())));
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-60);
    int removed = 0;
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!copyName.match(entry.fileName()).hasMatch() || entry.isSymLink() || !entry.isFile())
            continue;
        if (entry.lastModified() > recent)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QString AtomicFileWriter::keepAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.%2.unreadable").arg(path, stamp);
    // exists() follows links and is false for a broken one, hence the second test. A second file
    // set aside within the same second gets "-2".
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = QStringLiteral("%1.%2-%3.unreadable").arg(path, stamp).arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}
