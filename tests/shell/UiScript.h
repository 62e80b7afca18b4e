#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Drives popups and modal boxes that block the test inside their own event loop:
// each step waits until its widget is visible, then acts on it (clicks an entry,
// reads a text, closes it). Steps run in the order they were added.
class UiScript : public QObject
{
    Q_OBJECT

public:
    using Finder = std::function<QWidget *()>;
    using Action = std::function<void(QWidget *)>;

    explicit UiScript(int timeoutMs = 5000);

    UiScript &then(Finder finder, Action action);
    // The next visible modal QMessageBox.
    UiScript &thenMessageBox(std::function<void(class QMessageBox *)> action);

    bool finished() const { return m_next >= m_steps.size(); }
    QString failure() const { return m_failure; }

    // Clicks the entry with that text in a menu (opens a submenu entry).
    static void clickMenuEntry(class QMenu *menu, const QString &text);
    static void clickMenuAction(QMenu *menu, class QAction *action);

private:
    void onTick();

    struct Step
    {
        Finder finder;
        Action action;
    };
    QList<Step> m_steps;
    int m_next = 0;
    int m_waitedMs = 0;
    int m_timeoutMs;
    QString m_failure;
    QTimer m_timer;
};
