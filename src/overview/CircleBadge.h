#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A translucent white disc with a thin outline, showing a centred picture or
// text; used on the dark hero card.
class CircleBadge : public QWidget
{
    Q_OBJECT

public:
    explicit CircleBadge(QWidget *parent = nullptr);

    void setFillAlpha(int alpha);
    void setBorderAlpha(int alpha);
    void setPixmap(const QPixmap &pixmap);
    void setText(const QString &text);
    void setTextStyle(int pixelSize, bool bold, int textAlpha);

    QString text() const { return m_text; }
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QPixmap m_pixmap;
    int m_fillAlpha = 38;
    int m_borderAlpha = 64;
    int m_fontPixelSize = 20;
    int m_textAlpha = 255;
    bool m_bold = true;
};
