#include "SceneList.h"

void addCleanupScenes(SceneList &scenes)
{
    Q_UNUSED(scenes);
}
