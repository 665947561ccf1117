#include "tesseracirra/organizations_records.h"

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Organization, Organizations, OrganizationsListOptions, Project, Projects);

}  // namespace tessocli::tesseracirra
