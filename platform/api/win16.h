// The whole platform API.
#pragma once

#include "platform/api/commdlg.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/look.h"
#include "platform/api/shell.h"
#include "platform/api/startup.h"
#include "platform/api/types.h"
#include "platform/api/user.h"
