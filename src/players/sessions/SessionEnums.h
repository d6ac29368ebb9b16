#pragma once

#include "remote_api/endpoints/SessionEnums.h"
