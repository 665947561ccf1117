#include "tesseracirra/organizations_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Organization);
TESSOCLI_WIRE_DEFINE(Organizations);
TESSOCLI_WIRE_DEFINE(OrganizationsListOptions);
TESSOCLI_WIRE_DEFINE(Project);
TESSOCLI_WIRE_DEFINE(Projects);

}  // namespace tessocli::tesseracirra
