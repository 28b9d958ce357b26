/*
 * Exercises how a language is chosen, how terms are looked up with English as the fallback, how
 * bad tables are reported and how numbers are formatted. The fixture writes small JSON tables into
 * a temporary directory, and most tests load them from there and then query the static
 * Localization state. Order matters: the locale variables must be set before LoadFromDirectory,
 * which picks the language, and Reset separates one load from the next. The last test leaves the
 * fixture and checks the tables that ship with the game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/localization/localization.h"
#include "engine/log/log.h"
#include "engine/storage/data_path.h"

namespace vx::test {
namespace {

// Tables in a fresh directory; the locale variables are cleared so the system pick is "en"
// unless a test sets one.
class LocalizationTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-l10n-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer of its own. dir is
        // assigned only after it succeeds, and a failed ASSERT here keeps the test body from
        // running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        for (const char* name : localeVariables) {
            const char* value = std::getenv(name);
            // An unset variable is stored as nullopt, which keeps it distinct from one that is set
            // to an empty value.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // Only_English is left out of the German table on purpose, so that a lookup in German has
        // to fall back.
        Write("en.json", R"({"UI_Loss_NeverGiveUp": "Never give up!", "Only_English": "Hello"})");
        Write("de.json", R"({"UI_Loss_NeverGiveUp": "Niemals aufgeben!"})");
        Localization::Reset();
    }

    void TearDown() override
    {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i]) setenv(localeVariables[i], saved[i]->c_str(), 1);
        }
        Localization::Reset();
        // The error_code overload reports file system errors through ec instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Write(const std::string& name, const std::string& text) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before a load reads it. An existing file of that name is replaced.
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }

    static constexpr const char* localeVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Entry i belongs to localeVariables[i]; SetUp fills it in that order.
    std::vector<std::optional<std::string>> saved;
    std::string dir;
};

TEST_F(LocalizationTest, FoundAndMissingTerms)
{
    Localization::LoadFromDirectory(dir);
    std::string text = "untouched";
    EXPECT_TRUE(Localization::TryGetTranslation("UI_Loss_NeverGiveUp", text));
    EXPECT_EQ(text, "Never give up!");
    // The text is set again so that a failed lookup can be seen to leave the output argument
    // alone. Translate, by contrast, hands back the term itself.
    text = "untouched";
    EXPECT_FALSE(Localization::TryGetTranslation("Tip_9", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(Localization::Translate("Tip_9"), "Tip_9");
}

TEST_F(LocalizationTest, LanguageComesFromTheSystemLocale)
{
    setenv("LANG", "de_DE.UTF-8", 1);
    Localization::LoadFromDirectory(dir);
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
    EXPECT_EQ(Localization::Translate("UI_Loss_NeverGiveUp"), "Niemals aufgeben!");
    EXPECT_EQ(Localization::Translate("Only_English"), "Hello"); // missing in German

    setenv("LC_ALL", "ja_JP.UTF-8", 1); // wins over LANG, but has no table
    // The variables changed after the first load, so the state is reset and the tables are loaded
    // again before the language is read.
    Localization::Reset();
    Localization::LoadFromDirectory(dir);
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, SetLanguageFallsBackToEnglishWithoutATable)
{
    Localization::LoadFromDirectory(dir);
    // The region is cut off, so "de-AT" finds the "de" table.
    Localization::SetLanguage("de-AT");
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
    LogCapture log;
    Localization::SetLanguage("sv");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_TRUE(log.Contains("No translation table for \"sv\""));
}

TEST_F(LocalizationTest, ABadTableIsReportedAndEnglishIsUsed)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // One case for each kind of failure: broken syntax (the trailing comma), valid JSON of the
    // wrong shape, and an object whose value is not a string.
    const Case cases[] = {
        {R"({"UI_Loss_NeverGiveUp": "Ne jamais abandonner!",})", "parse error at byte"},
        {R"(["UI_Loss_NeverGiveUp"])", "top level is not an object"},
        {R"({"UI_Loss_NeverGiveUp": 5})", "term \"UI_Loss_NeverGiveUp\": expected a string, found number"},
    };
    setenv("LANG", "fr_FR.UTF-8", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round overwrites fr.json, then resets and opens a new LogCapture, so the errors
        // found belong to this case and not to the one before.
        Write("fr.json", c.text);
        Localization::Reset();
        LogCapture log;
        Localization::LoadFromDirectory(dir);
        EXPECT_TRUE(log.ContainsError("Translation table " + dir + "/fr.json is bad"));
        EXPECT_TRUE(log.ContainsError(c.reason));
        EXPECT_EQ(Localization::CurrentLanguage(), "en");
        EXPECT_EQ(Localization::Translate("UI_Loss_NeverGiveUp"), "Never give up!");
    }
}

TEST_F(LocalizationTest, LocaleStringsNameTheirLanguage)
{
    // The language is the part before the first '_', '-', '.' or '@', in lower case. "C.UTF-8" is
    // cut to "C", which like "POSIX" names no language and becomes "en".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"FR", "fr"},  {"sr_RS@latin", "sr"},
        {"C", "en"},           {"POSIX", "en"}, {"", "en"},    {"C.UTF-8", "en"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Localization::LanguageFromLocale(locale), language) << locale;
    }
}

TEST_F(LocalizationTest, NumbersUseTheLanguagesSeparatorOrTheInvariantOne)
{
    Localization::LoadFromDirectory(dir);
    // The last argument asks for the invariant format. English looks the same either way; German
    // differs only when it is false.
    EXPECT_EQ(Localization::FormatNumber(1234.5, 2, true), "1234.50");
    EXPECT_EQ(Localization::FormatNumber(1234.5, 2, false), "1234.50");
    Localization::SetLanguage("de");
    EXPECT_EQ(Localization::FormatNumber(1234.5, 2, false), "1234,50");
    EXPECT_EQ(Localization::FormatNumber(1234.5, 2, true), "1234.50");

    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // -2.25 lies exactly between -2.2 and -2.3 and goes to the even digit. -0.001 rounds to zero
    // and must lose its minus sign. 1e15 is written out without an exponent or digit grouping.
    const Case cases[] = {
        {0.375, 1, "0,4"},      {-2.25, 1, "-2,2"},  {7.0, 0, "7"},          {-0.001, 2, "0,00"},
        {-0.0, 0, "0"},         {1e15, 1, "1000000000000000,0"},            {0.1, 15, "0,100000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::FormatNumber(c.value, c.decimals, false), c.expected) << c.value;
    }
}

TEST(LocalizationShippedTable, HasTheTermsTheGameUses)
{
    Localization::Reset();
    Localization::LoadFromDirectory(DataPath("localization"));
    // The language is set explicitly, so the locale of the machine running the test does not
    // matter.
    Localization::SetLanguage("en");
    for (const char* term : {"UI_Loss_NeverGiveUp", "UI_Loss_TapToRestart", "Shop/Gui/selected",
                             "Shop/Gui/Unlocked", "Tip_1", "Tip_2", "Tip_3", "Tip_4", "Tip_5", "Tip_6",
                             "Tip_7"}) {
        std::string text;
        EXPECT_TRUE(Localization::TryGetTranslation(term, text)) << term;
        EXPECT_FALSE(text.empty()) << term;
    }
    // There is no fixture here to clear the loaded tables for the tests that follow.
    Localization::Reset();
}

} // namespace
} // namespace vx::test
