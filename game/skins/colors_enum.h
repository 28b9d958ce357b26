#pragma once
// ColorsEnum: the colour classes a snake skin can vanish into. A ground names the class its
// own colour belongs to; computer snakes avoid skins of that class on it.

#include <cstdint>

namespace vexlo {

enum class ColorsEnum : uint8_t { None = 0, White = 1 };

} // namespace vexlo
