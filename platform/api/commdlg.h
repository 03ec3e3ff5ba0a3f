// COMMDLG: the Open and Choose Font dialogs.
#pragma once

#include "platform/api/gdi.h"
#include "platform/api/types.h"
