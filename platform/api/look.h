// The look of the desktop: system colours, system metrics, device capabilities and dialog base units,
// answered from one table so that everything agrees (Windows 3.1 defaults, 96 dots per inch).
#pragma once

#include "platform/api/types.h"
