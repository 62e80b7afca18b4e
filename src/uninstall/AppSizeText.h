#pragma once

#include <QString>
#include <QtGlobal>

// How the uninstall list writes and colours a program's size.
namespace AppSizeText {

// "—" for 0, "%1 KB" below 1 MiB, "%1 MB" below 1 GiB, "%1 GB" with one decimal.
QString formatAppSize(qint64 bytes);

// Red above 500 MiB, amber above 100 MiB, grey otherwise.
QString sizeColour(qint64 bytes);

} // namespace AppSizeText
