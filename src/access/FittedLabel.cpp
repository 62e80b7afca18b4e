#include "access/FittedLabel.h"

#include <QEvent>

FittedLabel::FittedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , m_text(text)
{
    setTextFormat(Qt::PlainText);
}

void FittedLabel::setWholeText(const QString &text)
{
    m_text = text;
    m_sizes.clear();
    fit();
}

QSize FittedLabel::wholeSize() const
{
    const QString key = font().key();
    auto known = m_sizes.constFind(key);
    if (known == m_sizes.constEnd())
        known = m_sizes.insert(key, {fontMetrics().horizontalAdvance(m_text), QLabel::sizeHint().height()});
    return *known;
}

// Asks for the whole text's width, whatever is shown now, so that the label
// grows back when there is room again; any narrower width will do. The frame
// (the theme's padding included) is what the label's rectangle holds besides
// its contents.
QSize FittedLabel::sizeHint() const
{
    const int frame = width() - contentsRect().width();
    const QSize whole = wholeSize();
    return {whole.width() + frame + 1, whole.height()};
}

QSize FittedLabel::minimumSizeHint() const
{
    return {0, wholeSize().height()};
}

// A label that is not shown yet has neither its size nor, while the theme
// polishes it, its font: it is fitted when it is shown, and then at every
// change.
void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (isVisible())
        fit();
}

void FittedLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    fit();
}

void FittedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && isVisible())
        fit();
}

void FittedLabel::fit()
{
    const int room = contentsRect().width();
    const QString shown = room <= 0 || wholeSize().width() <= room
                              ? m_text
                              : fontMetrics().elidedText(m_text, Qt::ElideRight, room);
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_text ? QString() : m_text);
}
