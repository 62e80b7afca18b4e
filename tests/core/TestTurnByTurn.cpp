// What builds and retires long lists turn by turn: sliced work runs its first
// step at once and the rest over later turns, and is stopped or replaced
// between them; the deleter deletes what is queued over later turns, in
// order, never at once, skips what someone else deleted meanwhile, and takes
// what is left with it.

#include "CoreTests.h"

#include "core/DeferredDeleter.h"
#include "core/SlicedWork.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// An object whose deletion takes a while, as a row of styled widgets does,
// and which notes the order objects go in.
class SlowObject : public QObject
{
public:
    SlowObject(int number, std::vector<int> *order)
        : m_number(number)
        , m_order(order)
    {
    }
    ~SlowObject() override
    {
        m_order->push_back(m_number);
        QElapsedTimer busy;
        busy.start();
        while (busy.nsecsElapsed() < 300000) {
        }
    }

private:
    int m_number;
    std::vector<int> *m_order;
};

} // namespace

class TestTurnByTurn : public QObject
{
    Q_OBJECT

private slots:
    void slicedWorkRunsOverSeveralTurns();
    void slicedWorkIsStoppedOrReplacedBetweenTurns();
    void deletesOverSeveralTurnsInOrder();
    void skipsWhatIsGoneAndTakesTheRestWithIt();
};

// A step of a third of a millisecond, for a hundred steps: more than one turn.
bool slowStep(int *done, int total)
{
    QElapsedTimer busy;
    busy.start();
    while (busy.nsecsElapsed() < 300000) {
    }
    return ++*done < total;
}

void TestTurnByTurn::slicedWorkRunsOverSeveralTurns()
{
    SlicedWork work(4);
    int done = 0;
    work.start([&done] { return slowStep(&done, 100); });
    QVERIFY(done >= 1 && done < 100);
    QVERIFY(work.isRunning());
    QTRY_VERIFY(!work.isRunning());
    QCOMPARE(done, 100);

    // Work of one step ends within start() and schedules nothing.
    int once = 0;
    work.start([&once] { return slowStep(&once, 1); });
    QCOMPARE(once, 1);
    QVERIFY(!work.isRunning());
}

void TestTurnByTurn::slicedWorkIsStoppedOrReplacedBetweenTurns()
{
    SlicedWork work(4);
    int first = 0;
    work.start([&first] { return slowStep(&first, 100); });
    const int before = first;
    work.stop();
    QTest::qWait(30);
    QCOMPARE(first, before);

    int second = 0;
    work.start([&first] { return slowStep(&first, 1000); });
    work.start([&second] { return slowStep(&second, 50); });
    const int firstWhenReplaced = first;
    QTRY_VERIFY(!work.isRunning());
    QCOMPARE(second, 50);
    QCOMPARE(first, firstWhenReplaced);
}

void TestTurnByTurn::deletesOverSeveralTurnsInOrder()
{
    std::vector<int> order;
    DeferredDeleter deleter;
    for (int i = 0; i < 100; ++i)
        deleter.add(new SlowObject(i, &order));
    QVERIFY(order.empty()); // nothing goes while the caller still runs

    QCoreApplication::processEvents();
    QVERIFY2(!order.empty() && order.size() < 100, qPrintable(QString::number(order.size())));
    QTRY_VERIFY(deleter.isEmpty());
    QCOMPARE(order.size(), std::size_t(100));
    for (int i = 0; i < 100; ++i)
        QCOMPARE(order[std::size_t(i)], i);
}

void TestTurnByTurn::skipsWhatIsGoneAndTakesTheRestWithIt()
{
    std::vector<int> order;
    auto deleter = std::make_unique<DeferredDeleter>();
    auto *first = new SlowObject(1, &order);
    deleter->add(first);
    deleter->add(new SlowObject(2, &order));
    delete first; // gone before its turn
    deleter->add(new SlowObject(3, &order));
    deleter.reset();
    QCOMPARE(order, (std::vector<int>{1, 2, 3}));
    QCoreApplication::processEvents(); // no turn is left to run
    QCOMPARE(order.size(), std::size_t(3));
}

int runTurnByTurnTests(int argc, char **argv)
{
    TestTurnByTurn test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestTurnByTurn.moc"
