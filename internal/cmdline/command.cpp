#include "internal/cmdline/command.h"
