// The shared size walk and removal: what they count, what they remove, and
// above all what they leave alone behind links.

#include "LockedFile.h"
#include "TestSuites.h"

#include "core/SafeRemover.h"
#include "core/TreeSizer.h"
#include "support/CanaryFiles.h"
#include "support/MachineFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

bool makeLink(const QString &target, const QString &link)
{
    QDir().mkpath(QFileInfo(link).absolutePath());
    return QFile::link(target, link);
}

bool isEmptyFolder(const QString &path)
{
    return QFileInfo(path).isDir()
           && QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

// Whether anything, a dangling link included, is left at path.
bool entryExists(const QString &path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

class TestTreeSafety : public QObject
{
    Q_OBJECT

private slots:
    void sizeCountsFilesOnly_data();
    void sizeCountsFilesOnly();
    void largeTreeSumsAlike();
    void emptyingKeepsEverythingOutside();
    void linkGivenAsTheTargetIsNeverEntered();
    void removeTreeRemovesLinksAsThemselves();
    void lockedFileStaysAndTheRestGoes();
};

// Each row builds a folder on a fresh machine and names the bytes a walk must
// find there.
void TestTreeSafety::sizeCountsFilesOnly_data()
{
    using Build = std::function<void(MachineFixture &)>;
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("expected");

    const QString target = QStringLiteral("C:/Junk");
    const struct
    {
        const char *name;
        Build build;
        QString path;
        qint64 expected;
    } cases[] = {
        {"missing folder", [](MachineFixture &) {}, target, 0},
        {"empty folder", [](MachineFixture &m) { m.addDir(QStringLiteral("C:/Junk")); }, target, 0},
        {"single file as the path",
         [](MachineFixture &m) { m.addFile(QStringLiteral("C:/Junk/MRT.log"), 4242); },
         QStringLiteral("C:/Junk/MRT.log"), 4242},
        {"nested and hidden files",
         [](MachineFixture &m) {
             m.addFile(QStringLiteral("C:/Junk/a.tmp"), 100);
             m.addFile(QStringLiteral("C:/Junk/.hidden"), 20);
             m.addFile(QStringLiteral("C:/Junk/sub/deeper/b.tmp"), 3000);
             m.addFile(QStringLiteral("C:/Junk/.cache/c.tmp"), 4);
         },
         target, 3124},
        {"logical size of a sparse file",
         [](MachineFixture &m) { m.addFile(QStringLiteral("C:/Junk/big.bin"), 5LL * 1024 * 1024 * 1024); },
         target, 5LL * 1024 * 1024 * 1024},
        {"links count nothing",
         [](MachineFixture &m) {
             m.addFile(QStringLiteral("C:/Junk/own.tmp"), 10);
             m.addFile(QStringLiteral("C:/Outside/big.bin"), 1000000);
             makeLink(m.hostPath(QStringLiteral("C:/Outside")), m.hostPath(QStringLiteral("C:/Junk/to-folder")));
             makeLink(m.hostPath(QStringLiteral("C:/Outside/big.bin")),
                      m.hostPath(QStringLiteral("C:/Junk/sub/to-file")));
             makeLink(m.hostPath(QStringLiteral("C:/Nowhere")), m.hostPath(QStringLiteral("C:/Junk/dangling")));
         },
         target, 10},
        {"a link as the path",
         [](MachineFixture &m) {
             m.addFile(QStringLiteral("C:/Outside/big.bin"), 1000000);
             makeLink(m.hostPath(QStringLiteral("C:/Outside")), m.hostPath(QStringLiteral("C:/Junk")));
         },
         target, 0},
        {"a link as the path, written with a trailing slash",
         [](MachineFixture &m) {
             m.addFile(QStringLiteral("C:/Outside/big.bin"), 1000000);
             makeLink(m.hostPath(QStringLiteral("C:/Outside")), m.hostPath(QStringLiteral("C:/Junk")));
         },
         target + QLatin1Char('/'), 0},
    };
    for (const auto &row : cases)
        QTest::addRow("%s", row.name) << row.build << row.path << row.expected;
}

void TestTreeSafety::sizeCountsFilesOnly()
{
    using Build = std::function<void(MachineFixture &)>;
    QFETCH(Build, build);
    QFETCH(QString, path);
    QFETCH(qint64, expected);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    build(machine);
    QString host = machine.hostPath(path);
    if (path.endsWith(QLatin1Char('/')) && !host.endsWith(QLatin1Char('/')))
        host += QLatin1Char('/');
    QCOMPARE(TreeSizer::size(host), expected);
}

// Enough folders for the pool's helpers to join the walk: the sum must not
// depend on who listed which folder.
void TestTreeSafety::largeTreeSumsAlike()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    qint64 expected = 0;
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 25; ++b) {
            for (int f = 0; f < 3; ++f) {
                const qint64 size = 1 + a * 1000 + b * 10 + f;
                QVERIFY(machine.addFile(QStringLiteral("C:/Tree/a%1/b%2/f%3.dat").arg(a).arg(b).arg(f), size));
                expected += size;
            }
        }
    }
    const QString root = machine.hostPath(QStringLiteral("C:/Tree"));
    for (int run = 0; run < 5; ++run)
        QCOMPARE(TreeSizer::size(root), expected);
}

// The cleaned folder holds links to a folder and to a file outside it, also
// deeper down; a file lies beside it. Emptying removes the links and what is
// really inside, and nothing else.
void TestTreeSafety::emptyingKeepsEverythingOutside()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString target = machine.hostPath(QStringLiteral("C:/Windows/Temp"));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/a.tmp"), 500));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/.hidden.tmp"), 50));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/sub/deeper/b.tmp"), 5000));

    CanaryFiles canaries;
    const QString outsideFolder = machine.hostPath(QStringLiteral("C:/Users/demo/Documents/Keep"));
    QVERIFY(!canaries.plantIn(outsideFolder).isEmpty());
    QVERIFY(!canaries.plantIn(outsideFolder + QStringLiteral("/nested")).isEmpty());
    const QString outsideFile = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Documents")));
    QVERIFY(!outsideFile.isEmpty());
    QVERIFY(!canaries.plantIn(machine.hostPath(QStringLiteral("C:/Windows"))).isEmpty());

    QVERIFY(makeLink(outsideFolder, target + QStringLiteral("/link-to-folder")));
    QVERIFY(makeLink(outsideFile, target + QStringLiteral("/link-to-file")));
    QVERIFY(makeLink(outsideFolder, target + QStringLiteral("/sub/deeper/link-to-folder")));
    QVERIFY(makeLink(outsideFile, target + QStringLiteral("/sub/link-to-file")));

    QVERIFY(SafeRemover::emptyFolder(target));

    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    QVERIFY(isEmptyFolder(target));
    QVERIFY(QFileInfo(outsideFolder + QStringLiteral("/nested")).isDir());
}

// A target that is itself a link is neither measured nor emptied through.
void TestTreeSafety::linkGivenAsTheTargetIsNeverEntered()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    const QString outsideFolder = machine.hostPath(QStringLiteral("C:/Users/demo/Documents"));
    QVERIFY(!canaries.plantIn(outsideFolder).isEmpty());
    const QString link = machine.hostPath(QStringLiteral("C:/Windows.old"));
    QVERIFY(makeLink(outsideFolder, link));

    QCOMPARE(TreeSizer::size(link), qint64(0));
    QVERIFY(!SafeRemover::emptyFolder(link));
    QVERIFY(!SafeRemover::emptyFolder(link + QLatin1Char('/')));
    QCOMPARE(TreeSizer::size(link + QLatin1Char('/')), qint64(0));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestTreeSafety::removeTreeRemovesLinksAsThemselves()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    const QString outsideFolder = machine.hostPath(QStringLiteral("C:/ProgramData/Shared"));
    const QString outsideFile = canaries.plantIn(outsideFolder);
    QVERIFY(!outsideFile.isEmpty());

    const QString target = machine.hostPath(QStringLiteral("C:/Program Files/Gone"));
    QVERIFY(machine.addFile(QStringLiteral("C:/Program Files/Gone/bin/app.exe"), 1000));
    QVERIFY(makeLink(outsideFolder, target + QStringLiteral("/bin/shared")));
    QVERIFY(makeLink(outsideFile, target + QStringLiteral("/settings.lnk")));
    QVERIFY(!canaries.plantIn(machine.hostPath(QStringLiteral("C:/Program Files"))).isEmpty());

    QVERIFY(SafeRemover::removeTree(target));
    QVERIFY(!entryExists(target));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));

    // A link given as the path goes as a link; its target stays.
    const QString link = machine.hostPath(QStringLiteral("C:/Program Files/Linked"));
    QVERIFY(makeLink(outsideFolder, link));
    QVERIFY(SafeRemover::removeTree(link));
    QVERIFY(!entryExists(link));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

void TestTreeSafety::lockedFileStaysAndTheRestGoes()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString target = machine.hostPath(QStringLiteral("C:/Windows/Prefetch"));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Prefetch/a.pf"), 100));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Prefetch/in-use/held.pf"), 200));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Prefetch/z.pf"), 300));
    const LockedFile locked(target + QStringLiteral("/in-use/held.pf"));
    if (!locked.isLocked())
        QSKIP("this file system cannot lock a file against removal");

    QVERIFY(!SafeRemover::emptyFolder(target));
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/in-use/held.pf")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/a.pf")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/z.pf")));
    QCOMPARE(TreeSizer::size(target), qint64(200));
}

int runTreeSafetyTests(int argc, char **argv)
{
    TestTreeSafety suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestTreeSafety.moc"
