#pragma once
// Store interfaces of feature control policies and the live-migration link
// (feature_policies.inc).

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct LinkToken;
struct ListOptions;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct ConnectionStatus;
struct FeaturePolicy;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/feature_policies.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
