/*
 * Keeps one table of term to text per language in a single shared state and answers lookups from
 * it. Methods that need the tables first call EnsureInitialized, which loads the default directory
 * once; LoadFromDirectory can replace the tables later. Language codes and locale strings are
 * reduced by LanguageFromLocale and then checked against the loaded tables by Resolve before they
 * become the current language. Translate relies on TryGetTranslation, which tries the current
 * language and then English.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <dirent.h>

#include "engine/localization/number_format.h"
#include "engine/log/log.h"
#include "engine/storage/data_path.h"
#include "engine/storage/file_io.h"
#include "engine/storage/store_format.h"

namespace vx {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Serves as the initial language, the second place to look up a term, and the result for an empty
// or "C" locale.
constexpr const char* fallbackLanguage = "en";

struct LocalizationState {
    bool initialized = false;
    // Keyed by file name without ".json"; a language whose file was rejected has no entry.
    std::map<std::string, Table> tables;
    std::string language = fallbackLanguage;
};

LocalizationState& LocalizationGlobals()
{
    static LocalizationState state;
    return state;
}

// Fills `out` term by term, so after a failure it may hold part of the file; the caller must then
// drop it. One value that is not a string rejects the whole table.
bool LoadTable(const std::string& path, Table& out, std::string& error)
{
    std::string text;
    if (storage_detail::ReadWholeFile(path, text, error) != storage_detail::ReadResult::Ok) {
        if (error.empty()) error = "file is missing";
        return false;
    }
    nlohmann::json root;
    if (!storage_detail::ParseJson(text, root, error)) return false;
    if (!root.is_object()) {
        error = std::string("top level is not an object of term -> text but ") + root.type_name();
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it->is_string()) {
            error = "term \"" + it.key() + "\": expected a string, found " + it->type_name();
            return false;
        }
        out.emplace(it.key(), it->get<std::string>());
    }
    return true;
}

// Returns bare file names, not paths. A directory that can't be opened gives the same empty list
// as one without tables.
std::vector<std::string> TableFiles(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        // The length test comes first because size() - 5 is unsigned and would wrap for short
        // names. It also skips a file named just ".json", which would give an empty language.
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) names.push_back(name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes the load order and the order of error lines
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The language actually used for `wanted`: itself when it has a table, else English.
std::string Resolve(const std::string& wanted, bool warn)
{
    LocalizationState& state = LocalizationGlobals();
    // English is accepted even without a table, so the current language may have none; lookups
    // then fail and Translate returns the term.
    if (state.tables.count(wanted) != 0 || wanted == fallbackLanguage) return wanted;
    if (warn) Log::WarningFormat("No translation table for \"{0}\"; using English", wanted);
    return fallbackLanguage;
}

void EnsureInitialized()
{
    if (!LocalizationGlobals().initialized) Localization::LoadFromDirectory(DataPath("localization"));
}

} // namespace

void Localization::LoadFromDirectory(const std::string& directory)
{
    LocalizationState& state = LocalizationGlobals();
    // Read before the flag is set: on a first load the language is only the default "en", not a
    // choice, and must not stop the system locale from being used.
    bool hadLanguage = state.initialized;
    // Set even if no table loads, so a missing directory is not searched again on each lookup.
    state.initialized = true;
    state.tables.clear();
    std::vector<std::string> files = TableFiles(directory);
    if (files.empty()) Log::WarningFormat("No translation tables in {0}", directory);
    for (const std::string& file : files) {
        std::string path = storage_detail::JoinPath(directory, file);
        Table table;
        std::string error;
        if (!LoadTable(path, table, error)) {
            Log::ErrorFormat("Translation table {0} is bad ({1}); it is not used", path, error);
            continue;
        }
        // "de.json" becomes "de". To be selectable, the name must be in the form
        // LanguageFromLocale returns: lower case, without a region or encoding.
        state.tables.emplace(file.substr(0, file.size() - 5), std::move(table));
    }
    if (hadLanguage && state.tables.count(state.language) != 0) return;
    state.language = Resolve(SystemLanguage(), false);
}

bool Localization::TryGetTranslation(const std::string& term, std::string& out)
{
    EnsureInitialized();
    LocalizationState& state = LocalizationGlobals();
    // With "de" current, a term missing from "de" is searched in "en". With English current the
    // same table is simply searched twice.
    for (const std::string& language : {state.language, std::string(fallbackLanguage)}) {
        auto table = state.tables.find(language);
        if (table == state.tables.end()) continue;
        auto text = table->second.find(term);
        if (text != table->second.end()) {
            out = text->second;
            return true;
        }
    }
    return false;
}

std::string Localization::Translate(const std::string& term)
{
    std::string text;
    return TryGetTranslation(term, text) ? text : term;
}

void Localization::SetLanguage(const std::string& code)
{
    // Must come first: Resolve needs the tables, and a later first load would overwrite the
    // language chosen here.
    EnsureInitialized();
    LocalizationGlobals().language = Resolve(LanguageFromLocale(code), true);
}

std::string Localization::CurrentLanguage()
{
    EnsureInitialized();
    return LocalizationGlobals().language;
}

std::vector<std::string> Localization::AvailableLanguages()
{
    EnsureInitialized();
    std::vector<std::string> languages;
    for (const auto& entry : LocalizationGlobals().tables) languages.push_back(entry.first);
    return languages;
}

std::string Localization::FormatNumber(double value, int decimals, bool invariant)
{
    // The invariant case never asks for the current language, so it does not trigger loading.
    return FormatFixed(value, decimals, invariant ? '.' : DecimalSeparatorFor(CurrentLanguage()));
}

std::string Localization::LanguageFromLocale(std::string_view locale)
{
    std::string language;
    for (char c : locale) {
        // Cuts off region, encoding and modifier: "pt_BR" stops at '_' and gives "pt", while
        // "C.UTF-8" gives "c", which becomes "en" below.
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (language.empty() || language == "c" || language == "posix") return fallbackLanguage;
    return language;
}

std::string Localization::SystemLanguage()
{
    // The first non-empty variable decides, even if it names no real language: LC_ALL=C with
    // LANG=de_DE gives "en".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return fallbackLanguage;
}

void Localization::Reset()
{
    LocalizationGlobals() = LocalizationState();
}

} // namespace vx
