#pragma once
// Engine log: info, warning and error lines with composite format strings ("{0}", "{1}"),
// a capture hook for tests and the state dump, and a "break into the debugger" hook that
// does nothing unless a debugger session installed one.

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vx {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace log_detail {
std::string Compose(std::string_view format, const std::vector<std::string>& args);

template <class T> std::string ToText(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
} // namespace log_detail

/// Replaces "{N}" by the N-th argument; "{{" and "}}" are literal braces. Missing arguments
/// leave the placeholder as written, so a bad format never crashes.
template <class... Args> std::string Format(std::string_view format, const Args&... args)
{
    return log_detail::Compose(format, std::vector<std::string>{log_detail::ToText(args)...});
}

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string text);
    static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    template <class... Args> static void InfoFormat(std::string_view f, const Args&... a)
    {
        Info(Format(f, a...));
    }
    template <class... Args> static void WarningFormat(std::string_view f, const Args&... a)
    {
        Warning(Format(f, a...));
    }
    template <class... Args> static void ErrorFormat(std::string_view f, const Args&... a)
    {
        Error(Format(f, a...));
    }

    /// Breaks into the debugger when a debug session installed a hook; otherwise nothing.
    static void Break();
    static void SetBreakHook(std::function<void()> hook);

    /// Lines go to standard error unless muted; every line also reaches the sinks.
    static void SetEcho(bool echo);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// Error lines written since the last call (the state dump drains these).
    static std::vector<std::string> TakeErrors();
};

/// Collects log lines while alive; tests assert on them.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    int sinkId;
};

} // namespace vx
