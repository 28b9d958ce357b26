/*
 * Sends each log line to standard error, to a list of pending errors and to registered sinks, all
 * held in one shared state. Compose turns a format and already converted arguments into the text
 * that Write distributes. LogCapture is a sink that stores lines for as long as it lives.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <utility>

namespace vx {
namespace {

struct LogState {
    bool echo = true;
    // Ids only count up and are not reused after a removal, so an old id can't remove a newer
    // sink.
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Grows with each error line until TakeErrors empties it.
    std::vector<std::string> pendingErrors;
    std::function<void()> breakHook;
};

LogState& LogGlobals()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

// Scans once from left to right and never rescans inserted arguments, so braces inside them stay
// literal. "{{{0}}}" with "7" gives '{' from the first pair, then "7", then '}' from the last
// pair: "{7}".
std::string log_detail::Compose(std::string_view format, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            // An empty "{}" is not a placeholder and is copied as written.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                // "{0:F2}"-style specifiers are accepted and ignored: the argument is preformatted.
                size_t colon = inner.find(':');
                std::string_view digits = inner.substr(0, colon);
                bool numeric = !digits.empty();
                size_t index = 0;
                for (char d : digits) {
                    if (d < '0' || d > '9') {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + size_t(d - '0');
                }
                // If this fails, only the '{' is copied below and the scan goes on behind it, so
                // "{5}" with one argument comes out unchanged.
                if (numeric && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

void Log::Write(LogLevel level, std::string text)
{
    LogState& state = LogGlobals();
    // Must run before the text is moved into the line. The prefix exists only in this output;
    // sinks get the level and the bare text.
    if (state.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    LogLine line{level, std::move(text)};
    if (level == LogLevel::Error) state.pendingErrors.push_back(line.text);
    // Copy so a sink may remove itself while being called.
    auto sinks = state.sinks;
    // Walking the copy also means that a sink added during the call first sees the next line, and
    // one removed by another sink still gets this one.
    for (auto& [id, sink] : sinks) sink(line);
}

void Log::Break()
{
    // Calling an empty std::function would throw, hence the test.
    if (LogGlobals().breakHook) LogGlobals().breakHook();
}

void Log::SetBreakHook(std::function<void()> hook) { LogGlobals().breakHook = std::move(hook); }
void Log::SetEcho(bool echo) { LogGlobals().echo = echo; }

int Log::AddSink(Sink sink)
{
    LogState& state = LogGlobals();
    int id = state.nextSink++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

// An unknown id is ignored. The loop must end after the erase, which invalidates the iterator.
void Log::RemoveSink(int id)
{
    auto& sinks = LogGlobals().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == id) {
            sinks.erase(it);
            return;
        }
    }
}

std::vector<std::string> Log::TakeErrors()
{
    std::vector<std::string> out;
    // The swap hands over the stored lines and leaves the list empty, so each error is returned
    // once.
    out.swap(LogGlobals().pendingErrors);
    return out;
}

LogCapture::LogCapture(bool echo)
{
    Log::SetEcho(echo);
    // The sink holds `this`, so the object must stay at its address until the destructor removes
    // the sink.
    sinkId = Log::AddSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(sinkId);
    // Echo is switched on here whatever it was before the capture began.
    Log::SetEcho(true);
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const LogLine& l : lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view text) const
{
    for (const LogLine& l : lines)
        if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const
{
    int n = 0;
    for (const LogLine& l : lines) n += l.level == level;
    return n;
}

} // namespace vx
