#include "overview/CircleBadge.h"

#include <QPainter>
#include <QPen>

CircleBadge::CircleBadge(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CircleBadge::setFillAlpha(int alpha)
{
    m_fillAlpha = alpha;
    update();
}

void CircleBadge::setBorderAlpha(int alpha)
{
    m_borderAlpha = alpha;
    update();
}

void CircleBadge::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CircleBadge::setText(const QString &text)
{
    m_text = text;
    update();
}

void CircleBadge::setTextStyle(int pixelSize, bool bold, int textAlpha)
{
    m_fontPixelSize = pixelSize;
    m_bold = bold;
    m_textAlpha = textAlpha;
    update();
}

void CircleBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Half a pixel in, so the one-pixel outline falls on whole pixels.
    const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, m_fillAlpha));
    painter.drawEllipse(disc);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, m_borderAlpha), 1.0));
    painter.drawEllipse(disc);

    if (!m_pixmap.isNull()) {
        // The pixmap carries its device pixel ratio; place it by logical size.
        const int logicalWidth = qRound(m_pixmap.width() / m_pixmap.devicePixelRatio());
        const int logicalHeight = qRound(m_pixmap.height() / m_pixmap.devicePixelRatio());
        painter.drawPixmap((width() - logicalWidth) / 2, (height() - logicalHeight) / 2, m_pixmap);
    }

    if (!m_text.isEmpty()) {
        QFont textFont = font();
        textFont.setPixelSize(m_fontPixelSize);
        textFont.setWeight(m_bold ? QFont::Bold : QFont::Normal);
        painter.setFont(textFont);
        painter.setPen(QColor(255, 255, 255, m_textAlpha));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
}
