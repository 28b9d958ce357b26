#pragma once
// Translations of the game's terms ("UI_Loss_NeverGiveUp" -> "Never give up!") from one table
// per language, data/localization/<language>.json: a JSON object of term -> text.
//
// The tables are loaded on first use from DataPath("localization") and the language is picked
// from the system locale (LC_ALL, LC_MESSAGES, LANG; "de_DE.UTF-8" -> "de"). A language without
// a table, or whose table is bad, falls back to English; a bad table is reported with its path
// and what was wrong. A term missing from the current table is looked up in English.

#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Localization {
public:
    /// True and the text in `out` when `term` has a translation; otherwise false and `out` is
    /// left unchanged.
    static bool TryGetTranslation(const std::string& term, std::string& out);

    /// The translation of `term`, or the term itself when there is none.
    static std::string Translate(const std::string& term);

    /// Uses `code` ("de", "pt_BR", "fr-CA.UTF-8" all name their language) when a table exists
    /// for it, else English (with a warning).
    static void SetLanguage(const std::string& code);
    static std::string CurrentLanguage();
    /// Languages with a loaded table, sorted.
    static std::vector<std::string> AvailableLanguages();

    /// Replaces the tables by the *.json files of `directory` and keeps the current language if
    /// it still has a table (else picks again from the system locale).
    static void LoadFromDirectory(const std::string& directory);

    /// `value` with `decimals` decimals: '.' for the invariant culture, otherwise the decimal
    /// separator of the current language. Never depends on the C library's locale.
    static std::string FormatNumber(double value, int decimals, bool invariant);

    /// The language named by a locale string: "de_DE.UTF-8" -> "de", "C" or "" -> "en".
    static std::string LanguageFromLocale(std::string_view locale);
    /// The language of the system locale environment variables.
    static std::string SystemLanguage();

    /// Forgets the tables and the language; the next use loads again. For tests.
    static void Reset();
};

} // namespace vx
