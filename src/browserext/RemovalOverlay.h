#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The pale cover the extensions page lays over itself while a removal runs:
// a bin, what is being removed, a progress bar and a count.
class RemovalOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit RemovalOverlay(QWidget *parent);

    // A non-empty text replaces the current one. With count above 1 the bar
    // shows position of count, otherwise it is busy.
    void showProgress(const QString &text, int position, int count);

    QString text() const;
    QString countText() const;
    QProgressBar *progressBar() const { return m_progressBar; }

private:
    QLabel *m_textLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_countLabel = nullptr;
};
