#include "SceneList.h"

void addOverviewScenes(SceneList &scenes)
{
    Q_UNUSED(scenes);
}
