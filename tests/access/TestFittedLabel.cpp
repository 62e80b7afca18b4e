#include "TestSuites.h"

#include "access/FittedLabel.h"

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

// A label in a tile of fixed width: a text too long for it is cut at its end
// with an ellipsis (its first letters and its icon kept), whole in the tool
// tip; with room again it shows whole and the tool tip goes.
class TestFittedLabel : public QObject
{
    Q_OBJECT

private slots:
    void longTextIsCutAtItsEndAndWholeInItsToolTip();
    void aFontThatArrivesLaterIsFittedAgain();
};

void TestFittedLabel::longTextIsCutAtItsEndAndWholeInItsToolTip()
{
    const QString text = QStringLiteral("\U0001F9F9  Datentr\u00e4gerbereinigung");
    QWidget tile;
    auto *layout = new QHBoxLayout(&tile);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto *label = new FittedLabel(text, &tile);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);

    const int whole = label->sizeHint().width();
    tile.resize(whole / 2 + 16, 40);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QVERIFY(label->width() <= whole / 2 + 1);
    QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
    QVERIFY2(label->text().startsWith(text.left(4)), qPrintable(label->text()));
    QCOMPARE(label->toolTip(), text);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());

    tile.resize(whole + 40, 40);
    QTRY_COMPARE(label->text(), text);
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(label->wholeText(), text);
}

// The theme sets the font while the label is polished, before or after it is
// shown; each font is fitted with its own width, also when one comes back.
void TestFittedLabel::aFontThatArrivesLaterIsFittedAgain()
{
    const QString text = QStringLiteral("\U0001F4E6  Software deinstallieren");
    QWidget tile;
    auto *layout = new QHBoxLayout(&tile);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new FittedLabel(text, &tile);
    layout->addWidget(label);
    QFont small = label->font();
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(30);
    label->setFont(large);
    label->setFont(small);
    tile.resize(QFontMetrics(small).horizontalAdvance(text) + 20, 60);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QCOMPARE(label->text(), text);

    label->setFont(large);
    QTRY_VERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
    QCOMPARE(label->toolTip(), text);
    QVERIFY(label->sizeHint().width() > tile.width());

    label->setFont(small);
    QTRY_COMPARE(label->text(), text);
    QVERIFY(label->toolTip().isEmpty());
}

int runFittedLabelTests(int argc, char **argv)
{
    TestFittedLabel test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestFittedLabel.moc"
