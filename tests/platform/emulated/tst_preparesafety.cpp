// The prepare step must leave the developer's real home and temp folder alone:
// with a decoy HOME and TMPDIR holding canary files, prepare (here on the demo
// machine, which it creates below $HOME/.local/share), then empty everything
// the program sees as its home and temp folders, and check the canaries.

#include "support/CanaryFiles.h"

#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

class TestPrepareSafety : public QObject
{
    Q_OBJECT

private slots:
    void decoyHomeAndTempSurvive();
};

namespace {

// Removes a link itself instead of what it points to. isDir() follows links, so without the
// isSymLink() test a link to a folder would have its target emptied.
void emptyFolder(const QString &path)
{
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

} // namespace

void TestPrepareSafety::decoyHomeAndTempSurvive()
{
    const QByteArray base = qgetenv("NIMBREL_TEST_TMP");
    // There is no fallback folder here: without the variable the test fails before it touches
    // anything.
    QVERIFY(!base.isEmpty());
    QDir().mkpath(QString::fromLocal8Bit(base));
    QTemporaryDir scratch(QString::fromLocal8Bit(base) + QStringLiteral("/decoy-XXXXXX"));
    QVERIFY(scratch.isValid());
    const QString decoyHome = scratch.path() + QStringLiteral("/home");
    const QString decoyTemp = scratch.path() + QStringLiteral("/tmp");

    CanaryFiles canaries;
    QVERIFY(!canaries.plantIn(decoyHome).isEmpty());
    QVERIFY(canaries.plant(decoyHome + QStringLiteral("/Documents/thesis.txt")));
    QVERIFY(canaries.plant(decoyHome + QStringLiteral("/.config/app/settings.ini")));
    QVERIFY(canaries.plant(decoyHome + QStringLiteral("/.local/share/other/data.db")));
    QVERIFY(!canaries.plantIn(decoyTemp).isEmpty());

    // Both variables must be set before prepareProcessEnvironment runs, as it derives the
    // machine's place from them.
    qputenv("HOME", QFile::encodeName(decoyHome));
    qputenv("TMPDIR", QFile::encodeName(decoyTemp));
    // An inherited XDG_DATA_HOME would take the place of $HOME/.local/share, and the comparison of
    // the root below would no longer hold.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("NIMBREL_MACHINE");
    qputenv("NIMBREL_DEMO_DESCRIPTION", NIMBREL_TEST_DEMO_DESCRIPTION);

    std::wstring error;
    QVERIFY2(platform::prepareProcessEnvironment(&error), qPrintable(QString::fromStdWString(error)));
    const QString root = QString::fromStdWString(platform::machineRoot());
    QCOMPARE(root, decoyHome + QStringLiteral("/.local/share/Nimbrel/demo-machine"));

    const QString home = QDir::homePath();
    const QString temp = QDir::tempPath();
    // These checks guard the deletion that follows: if either folder lies outside the machine, the
    // test returns before emptyFolder runs. The added slash keeps a sibling such as
    // "demo-machine2" from matching.
    QVERIFY2(home.startsWith(root + QLatin1Char('/')), qPrintable(home));
    QVERIFY2(temp.startsWith(root + QLatin1Char('/')), qPrintable(temp));
    QVERIFY(QFileInfo(home).isDir());
    QVERIFY(QFileInfo(temp).isDir());

    emptyFolder(temp);
    emptyFolder(home);

    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    // Intact canaries prove something only if the deletion took place, so the home folder must now
    // be empty.
    QVERIFY(QDir(home).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

QTEST_GUILESS_MAIN(TestPrepareSafety)
#include "tst_preparesafety.moc"
