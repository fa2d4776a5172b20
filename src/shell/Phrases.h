#pragma once

#include "platform/Owner.h"

#include <QHash>
#include <QMap>

class TextField;

/// What to replace in a phrase, and with what, in order.
using Substitutions = QList<std::pair<QString, QString>>;

/// The phrase of the key; when the table lacks it, the default, or else the key. Substitutions are applied to
/// the table's phrase only, so a phrase that takes any belongs in the server's phrase file.
QString t(const QString& key, const QString& fallback = {}, const Substitutions& substitutions = {});
/// Upper-cased by the rules of the language.
QString tU(const QString& key, const QString& fallback = {}, const Substitutions& substitutions = {});
void txt(TextField& field, const QString& key, const QString& fallback = {},
         const Substitutions& substitutions = {});
void txtU(TextField& field, const QString& key, const QString& fallback = {},
          const Substitutions& substitutions = {});

/// Runs a screen's text filler now, and again whenever a phrase file has loaded.
void initializeI18N(const QObject* owner, const std::function<void()>& filler);

/// The name of a betting period in the current language, or the code when it is not one of KNOWN_PERIODS.
QString periodName(const QString& code);

/// The language and its phrase table. While none exists, every lookup gives its default.
class Phrases : public QObject {
    Q_OBJECT

public:
    explicit Phrases(const QString& deviceLocale);
    ~Phrases() override;

    /// Sent as `into` with every request whose reply holds texts.
    const QString& locale() const { return m_locale; }
    const QString& deviceLocale() const { return m_deviceLocale; }
    /// Between the device's language and English. The choice is kept for the next start.
    void switchLanguage();
    /// What a switch would choose: "EN", "ES".
    QString otherLanguage() const;

    /// Replaces the table with a phrase file's. Returns false, and changes nothing, if it does not parse.
    bool read(QByteArray file);
    std::optional<QString> find(const QString& key) const;
    QString periodName(const QString& code) const { return m_periods.value(code, code); }

signals:
    void I18N_READY();

private:
    QString m_deviceLocale;
    QString m_locale;
    QHash<QString, QString> m_texts;
    QMap<QString, QString> m_periods;
};
