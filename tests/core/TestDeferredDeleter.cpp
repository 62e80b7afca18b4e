// The deleter behind long lists: what is queued goes over later turns of the
// event loop, in order, never at once; what someone else deleted meanwhile is
// skipped; what is left when the deleter goes goes with it.

#include "CoreTests.h"

#include "core/DeferredDeleter.h"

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

class TestDeferredDeleter : public QObject
{
    Q_OBJECT

private slots:
    void deletesOverSeveralTurnsInOrder();
    void skipsWhatIsGoneAndTakesTheRestWithIt();
};

void TestDeferredDeleter::deletesOverSeveralTurnsInOrder()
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

void TestDeferredDeleter::skipsWhatIsGoneAndTakesTheRestWithIt()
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

int runDeferredDeleterTests(int argc, char **argv)
{
    TestDeferredDeleter test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestDeferredDeleter.moc"
