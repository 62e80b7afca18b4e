#include "ShellTests.h"
#include "UiScript.h"

#include "shell/TitleBar.h"

#include <QAction>
#include <QMenu>

namespace {

UiScript::Finder visibleMenu(QMenu *menu)
{
    return [menu]() -> QWidget * { return menu->isVisible() ? menu : nullptr; };
}

} // namespace

UiScript &addLanguageChoice(UiScript &script, TitleBar *titleBar, const QString &code)
{
    QMenu *menu = titleBar->menu();
    QMenu *languages = titleBar->languageMenu();
    return script
        .then(visibleMenu(menu),
              [menu, languages](QWidget *) { UiScript::clickMenuAction(menu, languages->menuAction()); })
        .then(visibleMenu(languages), [languages, code](QWidget *) {
            const QList<QAction *> actions = languages->actions();
            for (QAction *action : actions) {
                if (action->data().toString() == code)
                    UiScript::clickMenuAction(languages, action);
            }
        });
}

UiScript &addMenuEntry(UiScript &script, TitleBar *titleBar, const QString &text)
{
    QMenu *menu = titleBar->menu();
    return script.then(visibleMenu(menu),
                       [menu, text](QWidget *) { UiScript::clickMenuEntry(menu, text); });
}
