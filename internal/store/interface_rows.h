#pragma once
// What each family header needs to declare its interfaces from its table:
// Result, and the declaration of one row's interface.

#include <string>
#include <vector>

#include "internal/errors/error.h"

// One operation's narrow interface, the only thing a command that performs it
// keeps of the store. Result<R> in the declaration does not need R complete,
// so family headers forward-declare their records.
#define TESSOCLI_STORE_INTERFACE(Interface, R, Operation, Parameters) \
  class Interface {                                                  \
   public:                                                           \
    virtual ~Interface() = default;                                  \
    virtual Result<R> Operation Parameters = 0;                      \
  };

// An interface of several operations, for a command that performs them all:
// the bases are written as a class's base clause, each public virtual, so
// the group shares them with the store and with the other groups.
#define TESSOCLI_STORE_GROUP_INTERFACE(Interface, ...) \
  class Interface : __VA_ARGS__ {};
