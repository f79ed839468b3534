// The constant texts the module hands to the host (UTF-8 here; the exported
// routines convert them to GBK).
#pragma once

#include <string>

namespace module {

// Twelve "key：value" lines, each ended by CR LF.
std::string VersionInformationText();

// Declarations of the three exported routines in the host's syntax.
std::string InterfaceDeclarationText();

// Sibling libraries with their minimum versions, an empty line, then the
// runtime libraries of this build; no CR LF after the last line.
std::string VersionRequirementText();

}  // namespace module
