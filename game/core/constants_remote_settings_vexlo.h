#pragma once
// Remote-setting keys.

namespace vexlo {

/// Keys of the remote settings service.
struct ConstantsRemoteSettings_Vexlo {
    /// Whether body parts get a kinematic rigid body; read with default true.
    static constexpr const char* AddRigidbody = "AddRigidbody";
    static constexpr const char* HolidayMessage = "HolidayMessage";
};

} // namespace vexlo
