#pragma once
// TesselPriority: the named levels an important sound competes with (higher wins).

namespace vexlo {

/// Priority levels for TesselSFX::TryPlayImportantSFX.
struct TesselPriority
{
    static constexpr int FLAG = 10;
    static constexpr int HIGHSCORE = 20;
    static constexpr int NEW_CHARACTER = 1000000;
    static constexpr int LOW = 10;
    static constexpr int MEDIUM = 20;
    static constexpr int HIGH = 30;
    static constexpr int VERY_HIGH = 40;
    static constexpr int MILLION = 1000000;
};

} // namespace vexlo
