#pragma once

// What nearly every source file needs. Only headers that seldom change belong here.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
