#pragma once
// ConstantsAnalyticsVexlo: every custom analytics event name the game sends, the one list of them.

namespace vexlo {

/// Event names as the analytics dashboards know them, four or five per advert placement: the
/// button or screen was offered with a video ready, the video started, was watched to the end,
/// or was closed early or failed.
struct ConstantsAnalyticsVexlo
{
    static constexpr const char* BonusRVEnabled = "BonusRVEnabled";
    static constexpr const char* BonusRVStarted = "BonusRVStarted";
    static constexpr const char* BonusRVCompleted = "BonusRVCompleted";
    static constexpr const char* BonusRVCancelled = "BonusRVCancelled";
    static constexpr const char* SChanceEnabled = "SChanceEnabled";
    static constexpr const char* SChanceStarted = "SChanceStarted";
    static constexpr const char* SChanceCompleted = "SChanceCompleted";
    static constexpr const char* SChanceCancelled = "SChanceCancelled";
    static constexpr const char* MenuRVEnabled = "MenuRVEnabled";
    static constexpr const char* MenuRVStarted = "MenuRVStarted";
    static constexpr const char* MenuRVCompleted = "MenuRVCompleted";
    static constexpr const char* MenuRVCancelled = "MenuRVCancelled";
    static constexpr const char* ShopRVEnabled = "ShopRVEnabled";
    static constexpr const char* ShopRVStarted = "ShopRVStarted";
    static constexpr const char* ShopRVCompleted = "ShopRVCompleted";
    static constexpr const char* ShopRVCancelled = "ShopRVCancelled";
    static constexpr const char* InGameEnabled = "InGameEnabled";
    static constexpr const char* InGameStarted = "InGameStarted";
    static constexpr const char* InGameCompleted = "InGameCompleted";
    static constexpr const char* InGameCancelled = "InGameCancelled";
};

} // namespace vexlo
