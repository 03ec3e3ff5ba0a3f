// SHELL: dropped files.
#pragma once

#include "platform/api/types.h"
