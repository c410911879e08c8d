#pragma once

namespace QvGame {

// How a pool grows when it runs low: by one object, or by as many as it has in all.
enum class PoolInflationType { INCREMENT = 0, DOUBLE = 1 };

}  // namespace QvGame
