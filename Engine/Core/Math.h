#pragma once

// The engine's maths in one include.
#include "Engine/Core/Color.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"
