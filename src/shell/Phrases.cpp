/*
 * Looks up the texts of the screens in a table that read() fills from a phrase file. The free
 * functions reach the one Phrases object through `currentPhrases`, which its constructor sets and
 * its destructor clears; without it they give their defaults. After each successful read() the
 * signal I18N_READY makes the fillers registered with initializeI18N() run again.
 */
#include "shell/Phrases.h"

#include "Utils/DynamicText.h"
#include "Utils/Json.h"
#include "platform/LocalStore.h"

#include <QLocale>

namespace {

Phrases* currentPhrases = nullptr;

const QMap<QString, QString> KNOWN_PERIODS{
    {"G", "Game"},         {"1H", "1st Half"},    {"2H", "2nd Half"},      {"1Q", "1st Quarter"},
    {"2Q", "2nd Quarter"}, {"3Q", "3rd Quarter"}, {"4Q", "4th Quarter"},   {"1P", "1st Period"},
    {"2P", "2nd Period"},  {"3P", "3nd Period"},  {"5i", "1st 5 Innings"},
};

// "es_MX" gives "ES", and "en" gives "EN".
QString languageOf(const QString& locale)
{
    return locale.section('_', 0, 0).toUpper();
}

} // namespace

QString t(const QString& key, const QString& fallback, const Substitutions& substitutions)
{
    std::optional<QString> phrase = currentPhrases ? currentPhrases->find(key) : std::nullopt;
    // Only a null default yields the key. An explicit "" is not null and comes back as an empty
    // text.
    if (!phrase)
        return fallback.isNull() ? key : fallback;
    // Applied one after another, so a later placeholder is also replaced inside a value that an
    // earlier one put in.
    for (const auto& [placeholder, value] : substitutions)
        phrase->replace(placeholder, value);
    return *phrase;
}

QString tU(const QString& key, const QString& fallback, const Substitutions& substitutions)
{
    return QLocale(currentPhrases ? currentPhrases->locale() : "en").toUpper(t(key, fallback, substitutions));
}

void txt(TextField& field, const QString& key, const QString& fallback, const Substitutions& substitutions)
{
    Utils::setDynamicText(field, t(key, fallback, substitutions));
}

void txtU(TextField& field, const QString& key, const QString& fallback, const Substitutions& substitutions)
{
    Utils::setDynamicText(field, tU(key, fallback, substitutions));
}

void initializeI18N(const QObject* owner, const std::function<void()>& filler)
{
    if (currentPhrases)
        on(currentPhrases, &Phrases::I18N_READY, owner, filler);
    // Runs at once even before a file has loaded, so a screen shows its defaults and not blanks.
    filler();
}

QString periodName(const QString& code)
{
    return currentPhrases ? currentPhrases->periodName(code) : KNOWN_PERIODS.value(code, code);
}

Phrases::Phrases(const QString& deviceLocale)
    : m_deviceLocale(deviceLocale)
    , m_locale(LocalStore("SettingsData").value("useEnglishAlways").toBool() ? "en" : deviceLocale)
    , m_periods(KNOWN_PERIODS)
{
    currentPhrases = this;
}

Phrases::~Phrases()
{
    currentPhrases = nullptr;
}

// Changes the locale and saves the choice, but leaves the table as it is: the texts change when
// read() gets another file.
void Phrases::switchLanguage()
{
    m_locale = m_locale == "en" ? m_deviceLocale : "en";
    LocalStore("SettingsData").set("useEnglishAlways", m_locale == "en");
}

QString Phrases::otherLanguage() const
{
    // For a device set to "es_MX" this is "ES" while English is on, and "EN" otherwise.
    return languageOf(m_locale) == "EN" ? languageOf(m_deviceLocale) : "EN";
}

bool Phrases::read(QByteArray file)
{
    // The same file may serve a web page as a script: var texts = {...};
    if (file.startsWith("var")) {
        // Trimmed first, so that the last character is the semicolon, which chop() then removes,
        // and not a line break. From var texts = {"a":"b"}; the first 12 characters go and
        // {"a":"b"} is left.
        file = file.trimmed().mid(
            qsizetype(qstrlen(file.startsWith("var texts = ") ? "var texts = " : "var texts=")));
        file.chop(1);
    }
    const Json table = Json::parse(file);
    // Must return before the table is cleared, so that a bad file leaves the present texts in use.
    if (!table.isMap())
        return false;

    m_texts.clear();
    for (const auto& [key, phrase] : table.entries())
        m_texts.insert(key, phrase.text());
    for (auto period = m_periods.begin(); period != m_periods.end(); ++period)
        *period = find("app-sports-period-" + period.key()).value_or(*period);
    // Emitted last, because the fillers look up phrases and period names while it runs.
    emit I18N_READY();
    return true;
}

std::optional<QString> Phrases::find(const QString& key) const
{
    // A phrase that is present but empty is found, so t() shows it empty and does not fall back.
    const auto phrase = m_texts.find(key);
    return phrase == m_texts.end() ? std::nullopt : std::optional(*phrase);
}
