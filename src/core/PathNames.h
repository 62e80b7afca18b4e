#pragma once

#include <QString>

// Checks for names that come from outside input (registry values, the history
// file, browser profiles) before they are joined to a folder to build a path.
namespace PathNames {

// True when name is one plain path component: not empty after trimming, no
// separator, no "..", no colon (drive or stream), no NUL. Joining such a name
// to a folder can only ever name an entry directly inside that folder.
bool isSafeComponent(const QString &name);

} // namespace PathNames
