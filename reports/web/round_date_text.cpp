/*
 * Formats a date with a locale object of its own instead of setlocale, so number and date output
 * elsewhere in the program is unaffected. The language name is turned into a locale by
 * CTimeLocale, the date into a normalized tm, and strftime_l joins the two. The text is converted
 * to Windows-1252 only when the locale produces UTF-8.
 */
#include "reports/web/round_date_text.h"

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/text.h"
#include "tournament/date.h"

namespace {

// Language names of the caption file and the locales that hold their dates.
struct sLanguageLocale {
    // Compared exactly, so "german" does not find the "German" entry.
    const char* language;
    const char* locale;
};
constexpr sLanguageLocale kLanguageLocales[] = {
    {"English", "en_US.UTF-8"},  {"German", "de_DE.UTF-8"},  {"French", "fr_FR.UTF-8"},
    {"Dutch", "nl_NL.UTF-8"},    {"Spanish", "es_ES.UTF-8"}, {"Italian", "it_IT.UTF-8"},
    {"Danish", "da_DK.UTF-8"},   {"Swedish", "sv_SE.UTF-8"}, {"Norwegian", "nb_NO.UTF-8"},
    {"Polish", "pl_PL.UTF-8"},   {"Czech", "cs_CZ.UTF-8"},   {"Portuguese", "pt_PT.UTF-8"},
};

// A locale name from a file must not name a locale folder of its own choosing.
bool IsPlainLocaleName(std::string_view name)
{
    // Accepts "nl_NL.UTF-8" and refuses "../x", "/x" and the empty name.
    return !name.empty() && name.find('/') == std::string_view::npos && name.front() != '.';
}

// Owns one time locale.
class CTimeLocale {
public:
    // Tries the name itself as a locale, then the table, then "C". A name refused by
    // IsPlainLocaleName is still looked up in the table.
    explicit CTimeLocale(const std::string& language)
    {
        if (IsPlainLocaleName(language))
            m_Locale = newlocale(LC_TIME_MASK, language.c_str(), nullptr);
        // The null test stops the search after the first success, which would otherwise be
        // overwritten and leaked.
        for (const sLanguageLocale& entry : kLanguageLocales)
            if (m_Locale == nullptr && language == entry.language)
                m_Locale = newlocale(LC_TIME_MASK, entry.locale, nullptr);
        if (m_Locale == nullptr)
            m_Locale = newlocale(LC_TIME_MASK, "C", nullptr);
    }
    ~CTimeLocale()
    {
        // freelocale must not be given a null handle.
        if (m_Locale != nullptr)
            freelocale(m_Locale);
    }
    // A copy would free the same handle twice.
    CTimeLocale(const CTimeLocale&) = delete;
    CTimeLocale& operator=(const CTimeLocale&) = delete;

    locale_t Get() const { return m_Locale; }
    bool IsUtf8() const
    {
        const char* const codeset = m_Locale != nullptr ? nl_langinfo_l(CODESET, m_Locale) : nullptr;
        return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }

private:
    locale_t m_Locale = nullptr;
};

}  // namespace

std::string FormatDateInLanguage(const CDate& date, const std::string& pattern, const std::string& language)
{
    if (!date.IsSet() || pattern.empty())
        return {};
    const CTimeLocale locale(language);
    if (locale.Get() == nullptr)
        return {};
    std::tm moment{};
    moment.tm_year = date.GetYear() - 1900;
    // A date that is not DATE_FULL is formatted as 1 January of its year.
    moment.tm_mon = date.GetKind() == DATE_FULL ? date.GetMonth() - 1 : 0;
    moment.tm_mday = date.GetKind() == DATE_FULL ? date.GetDay() : 1;
    moment.tm_hour = 12;
    moment.tm_isdst = -1;
    // Called for its side effect of filling in tm_wday; without it "%A" would name Sunday for
    // every date. It works in UTC, so the local time zone cannot shift the day.
    timegm(&moment);
    char buffer[256];
    // Gives 0 when the text does not fit in the buffer, and the result is then empty.
    const std::size_t length = strftime_l(buffer, sizeof buffer, pattern.c_str(), &moment, locale.Get());
    const std::string text(buffer, length);
    return locale.IsUtf8() ? platform::Utf8ToCp1252(text) : text;
}
