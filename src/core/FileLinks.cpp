#include "core/FileLinks.h"

#include <QFileInfo>

namespace FileLinks {

bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

} // namespace FileLinks
