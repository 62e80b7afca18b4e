#pragma once

// The maker's identity in one place: the application object, the settings store,
// the about box and the link catalogue's addresses all name the same company.
namespace Branding {

inline constexpr char organizationName[] = "Corvantis";
inline constexpr char applicationName[] = "Nimbrel";
inline constexpr char applicationVersion[] = "7.0";

// The maker's web domain (QCoreApplication::organizationDomain). The ".example"
// top-level domain is reserved, so the name can never lead to someone else's site.
inline constexpr char webDomain[] = "corvantis.example";

// Footer of the about box: the web address and the legal notice.
inline constexpr char webAddress[] = "https://www.corvantis.example/";
inline constexpr char legalNotice[] = "© 2026 Corvantis. All rights reserved.";

} // namespace Branding
