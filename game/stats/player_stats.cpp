/*
 * Converts the stats record to JSON and back, and looks after its list of skins. Reading is all or
 * nothing: FromJson fills a local record through ReadCount and ReadSeconds and hands it over once
 * every check has passed. A missing count keeps its zero, while one that is present but negative
 * or of the wrong type rejects the whole record. The same cause names serve writing and reading,
 * so both sides agree on where each death count is kept.
 */
#include "game/stats/player_stats.h"

#include <cmath>

namespace vexlo {

namespace {

// Position i names deaths[i], so the order has to follow the numeric values of DeathCause. The
// strings are stored in saves: after a rename, the old count would read as missing and so as zero.
constexpr const char* kCauseKeys[PlayerStats::kDeathCauses] = {"snakeBody", "snakeHead", "leftGame"};

// A count is a non-negative integer; anything else marks the record as damaged.
bool ReadCount(const nlohmann::json& object, const char* field, int64_t& out)
{
    auto it = object.find(field);
    if (it == object.end()) return true; // a field added after the record was written: zero
    if (!it->is_number_integer()) return false;
    // Unsigned values are tested against INT64_MAX first, because 9223372036854775808 would turn
    // negative in the int64_t read below. Signed ones can only fail by being negative.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(INT64_MAX) : it->get<int64_t>() < 0)
        return false;
    out = it->get<int64_t>();
    return true;
}

bool ReadSeconds(const nlohmann::json& object, const char* field, double& out)
{
    auto it = object.find(field);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    // NaN or infinity would survive every later addition to the total, so neither is let in.
    if (!std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

} // namespace

const char* DeathCauseKey(DeathCause cause)
{
    const int i = int(cause);
    return i >= 0 && i < PlayerStats::kDeathCauses ? kCauseKeys[i] : "snakeBody";
}

std::string PlayerStats::FavouriteSkin() const
{
    const SkinUse* best = nullptr;
    // Strict comparisons let the earlier entry win a full tie. With A at 60 s and 2 games, then B
    // and C both at 60 s and 3 games, B replaces A and C does not replace B.
    for (const SkinUse& s : skins)
        if (!best || s.seconds > best->seconds || (s.seconds == best->seconds && s.games > best->games))
            best = &s;
    return best ? best->skinID : std::string();
}

SkinUse& PlayerStats::Skin(const std::string& skinID)
{
    for (SkinUse& s : skins)
        if (s.skinID == skinID) return s;
    // Growing the vector can move its entries, so a reference from an earlier call may dangle
    // after this one. Use the result at once and do not keep it.
    skins.push_back(SkinUse{skinID, 0, 0});
    return skins.back();
}

nlohmann::json PlayerStats::ToJson() const
{
    nlohmann::json deathsJson = nlohmann::json::object();
    for (int i = 0; i < kDeathCauses; ++i) deathsJson[kCauseKeys[i]] = deaths[size_t(i)];
    nlohmann::json skinsJson = nlohmann::json::array();
    for (const SkinUse& s : skins) skinsJson.push_back({{"skinID", s.skinID}, {"games", s.games}, {"seconds", s.seconds}});
    return {{"version", kVersion},       {"gamesPlayed", gamesPlayed}, {"secondsPlayed", secondsPlayed},
            {"bestScore", bestScore},     {"bestLength", bestLength},   {"totalKills", totalKills},
            {"bestKills", bestKills},     {"orbsEaten", orbsEaten},     {"deaths", deathsJson},
            {"skins", skinsJson}};
}

bool PlayerStats::FromJson(const nlohmann::json& json, PlayerStats& out)
{
    if (!json.is_object()) return false;
    auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer()) return false;
    // Version 1 is the first format; later versions add their upgrade steps here, each
    // turning the record read so far into the next version's.
    if (version->get<int64_t>() < 1 || version->get<int64_t>() > kVersion) return false;

    PlayerStats s;
    if (!ReadCount(json, "gamesPlayed", s.gamesPlayed) || !ReadSeconds(json, "secondsPlayed", s.secondsPlayed) ||
        !ReadCount(json, "bestScore", s.bestScore) || !ReadCount(json, "bestLength", s.bestLength) ||
        !ReadCount(json, "totalKills", s.totalKills) || !ReadCount(json, "bestKills", s.bestKills) ||
        !ReadCount(json, "orbsEaten", s.orbsEaten))
        return false;
    if (auto d = json.find("deaths"); d != json.end()) {
        if (!d->is_object()) return false;
        for (int i = 0; i < kDeathCauses; ++i)
            if (!ReadCount(*d, kCauseKeys[i], s.deaths[size_t(i)])) return false;
    }
    if (auto list = json.find("skins"); list != json.end()) {
        if (!list->is_array()) return false;
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object()) return false;
            auto id = entry.find("skinID");
            if (id == entry.end() || !id->is_string()) return false;
            // A skin listed twice ends up as one entry, in which the fields of the later one
            // replace those read before.
            SkinUse& use = s.Skin(id->get<std::string>());
            if (!ReadCount(entry, "games", use.games) || !ReadSeconds(entry, "seconds", use.seconds)) return false;
        }
    }
    // The only write to `out`, placed after the last check so that a failed read leaves the
    // caller's stats as they were.
    out = std::move(s);
    return true;
}

} // namespace vexlo
