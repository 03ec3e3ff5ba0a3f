// The whole platform API. Its calls, types and constants are the original platform's, with its names; the
// few that are this layer's own, with no original counterpart, are marked "Extension:" where they are
// declared, so that no reader takes them for documented calls of the original.
#pragma once

#include "platform/api/commdlg.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/look.h"
#include "platform/api/shell.h"
#include "platform/api/startup.h"
#include "platform/api/types.h"
#include "platform/api/user.h"
