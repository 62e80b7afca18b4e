#pragma once

#include <QString>

// Byte counts as the force-remove dialog and its rows show them: "0 B",
// "512 B", "12 KB", "340 MB", "1.5 GB" (1024-based; not translated).
namespace ForceRemoveSizeText {

QString formatBytes(qint64 bytes);

} // namespace ForceRemoveSizeText
