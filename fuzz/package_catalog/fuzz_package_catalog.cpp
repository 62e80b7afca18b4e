// The emulated machine's package catalogue: any text either fails to parse or
// parses into packages that survive a write and a second read unchanged.

#include "FuzzSupport.h"

#include "platform/emulated/PackageCatalog.h"

using platform::emulated::CatalogPackage;
using platform::emulated::PackageCatalog;

namespace {

bool samePackage(const CatalogPackage &a, const CatalogPackage &b)
{
    return a.fullName == b.fullName && a.name == b.name && a.version == b.version && a.framework == b.framework
        && a.resource == b.resource && a.bundle == b.bundle && a.signature == b.signature
        && a.location == b.location && a.displayName == b.displayName
        && a.publisherDisplayName == b.publisherDisplayName && a.users == b.users
        && a.provisioned == b.provisioned && a.removeFails == b.removeFails && a.removeError == b.removeError
        && a.removeAllUsersFails == b.removeAllUsersFails && a.removeAllUsersError == b.removeAllUsersError;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PackageCatalog catalog;
    std::string error;
    if (!catalog.parse(fuzz::bytesAsString(data, size), &error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    PackageCatalog again;
    FUZZ_CHECK(again.parse(catalog.serialize(), &error));
    FUZZ_CHECK(again.packages().size() == catalog.packages().size());
    for (std::size_t i = 0; i < catalog.packages().size(); ++i)
        FUZZ_CHECK(samePackage(again.packages()[i], catalog.packages()[i]));
    return 0;
}
