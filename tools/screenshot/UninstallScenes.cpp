#include "SceneList.h"

void addUninstallScenes(SceneList &scenes)
{
    Q_UNUSED(scenes);
}
