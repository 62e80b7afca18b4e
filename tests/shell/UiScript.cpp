#include "UiScript.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

UiScript::UiScript(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &UiScript::onTick);
    m_timer.start();
}

UiScript &UiScript::then(Finder finder, Action action)
{
    m_steps.append(Step{std::move(finder), std::move(action)});
    return *this;
}

UiScript &UiScript::thenMessageBox(std::function<void(QMessageBox *)> action)
{
    return then(
        [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return (box && box->isVisible()) ? box : nullptr;
        },
        [action](QWidget *widget) { action(static_cast<QMessageBox *>(widget)); });
}

void UiScript::onTick()
{
    if (finished()) {
        m_timer.stop();
        return;
    }
    QWidget *widget = m_steps.at(m_next).finder();
    if (!widget || !widget->isVisible()) {
        m_waitedMs += m_timer.interval();
        if (m_waitedMs > m_timeoutMs) {
            m_failure = QStringLiteral("step %1 never found its widget").arg(m_next + 1);
            m_timer.stop();
            // Unblock whatever is waiting so the test can report the failure.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
        return;
    }
    m_waitedMs = 0;
    if (qEnvironmentVariableIsSet("UISCRIPT_TRACE"))
        qInfo("UiScript step %d on %s", m_next + 1, widget->metaObject()->className());
    const Action action = m_steps.at(m_next).action;
    ++m_next;
    // Acted on from the event queue, not from this timer's own slot: an action that
    // opens a modal box blocks, and a timer does not fire again while its slot runs.
    QPointer<QWidget> target(widget);
    QMetaObject::invokeMethod(
        this,
        [action, target] {
            if (target)
                action(target);
        },
        Qt::QueuedConnection);
}

void UiScript::clickMenuAction(QMenu *menu, QAction *action)
{
    const QRect geometry = menu->actionGeometry(action);
    QTest::mouseMove(menu, geometry.center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, geometry.center());
}

void UiScript::clickMenuEntry(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            clickMenuAction(menu, action);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry %1").arg(text)));
}
