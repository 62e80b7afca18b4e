#pragma once

#include <QHash>
#include <QLabel>

// A one-line label that takes the width its layout gives it and, when its
// text needs more (a long translation in a tile of fixed width), cuts the text
// at its end with an ellipsis and shows the whole text in its tool tip. A
// plain label would be cut at both sides instead, its first and last letters
// gone. The theme styles it as the QLabel it is.
class FittedLabel : public QLabel
{
public:
    explicit FittedLabel(const QString &text, QWidget *parent = nullptr);

    QString wholeText() const { return m_text; }
    void setWholeText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fit();
    // The whole text's size in the current font. Measuring shapes the text,
    // and an emoji in it costs a font of its own for every size and weight,
    // so each font is measured once.
    QSize wholeSize() const;

    QString m_text;
    mutable QHash<QString, QSize> m_sizes; // by QFont::key()
};
