/*
 * Keeps scenes in call order, the order the tool renders them.
 */
#include "SceneList.h"

void SceneList::add(const QString &name, std::function<QWidget *()> show)
{
    m_scenes.append(Scene{name, std::move(show)});
}
