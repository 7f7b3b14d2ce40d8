#pragma once
// JSON text lives in core (the project settings and scene files are read there); data code names it
// here beside the serializers.

#include "engine/core/Json.h"
