/*
 * Splits a urlencoded request body once, in the constructor, into lists of values by field name,
 * and converts a value only when a reader asks for it. Readers of a single value start from raw(),
 * and the stricter ones build on the looser: stake() on money(), money() on number(). A value that
 * does not convert ends in reject(), whose Refusal names the field.
 */
#include "server/core/Form.h"

#include "server/core/Refusal.h"

namespace server {
namespace {

QString decode(QByteArray encoded)
{
    // Plus signs become spaces before the percent codes are decoded, so "a+b%2Bc" gives "a b+c".
    // In the other order the encoded plus would be lost as well.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.replace('+', ' ')));
}

qint64 toInteger(const QString& text, const char* name)
{
    bool valid = false;
    const qint64 value = text.toLongLong(&valid);
    if (!valid)
        Form::reject(name);
    return value;
}

} // namespace

Form::Form(const QByteArray& encoded)
{
    for (const QByteArray& field : encoded.split('&')) {
        // Splits at the first "=", so "a=b=c" stores "b=c" under "a". A piece with no "=" or no
        // name is dropped.
        if (const qsizetype equals = field.indexOf('='); equals > 0)
            m_fields[decode(field.left(equals))].append(decode(field.mid(equals + 1)));
    }
}

bool Form::has(const char* name) const
{
    const QString value = raw(name);
    return !value.isEmpty() && value != "null";
}

QString Form::raw(const char* name) const
{
    const QStringList values = m_fields.value(name);
    // The last value wins: "a=1&a=2" reads as "2".
    return values.isEmpty() ? QString() : values.last();
}

QString Form::text(const char* name, qsizetype maxLength) const
{
    QString value = raw(name).trimmed();
    if (value.isEmpty())
        reject(name);
    if (value.size() > maxLength)
        throw Refusal(QString("The %1 is too long: at most %2 characters").arg(name).arg(maxLength));
    return value;
}

QString Form::optionalText(const char* name, qsizetype maxLength) const
{
    // Blank text is caught here because text() would refuse it. Text that is too long is still
    // refused.
    return has(name) && !raw(name).trimmed().isEmpty() ? text(name, maxLength) : QString();
}

qint64 Form::integer(const char* name) const
{
    return toInteger(raw(name), name);
}

qint64 Form::integer(const char* name, qint64 lowest, qint64 highest) const
{
    const qint64 value = integer(name);
    if (value < lowest || value > highest)
        reject(name);
    return value;
}

std::optional<qint64> Form::optionalInteger(const char* name) const
{
    return has(name) ? std::optional(integer(name)) : std::nullopt;
}

double Form::number(const char* name) const
{
    bool valid = false;
    const double value = raw(name).toDouble(&valid);
    if (!valid || !std::isfinite(value))
        reject(name);
    return value;
}

Money Form::money(const char* name) const
{
    const double chips = number(name);
    // Must come before the rounding, which needs an amount within the limit to fit its integer.
    if (std::abs(chips) > Money::limit().chips())
        reject(name);
    return Money::rounded(chips);
}

Money Form::stake(const char* name) const
{
    const Money amount = money(name);
    // Tested after rounding, so 0.004, which becomes 0 cents, is refused too.
    if (amount <= Money())
        reject(name);
    return amount;
}

bool Form::flag(const char* name) const
{
    return raw(name) == "1" || raw(name) == "true";
}

QJsonDocument Form::json(const char* name) const
{
    QJsonDocument document = QJsonDocument::fromJson(raw(name).toUtf8());
    if (document.isNull())
        reject(name);
    return document;
}

QStringList Form::list(const char* name) const
{
    return m_fields.value(QString(name) + "[]");
}

std::vector<Id> Form::ids(const char* name) const
{
    std::vector<Id> ids;
    QSet<Id> seen;
    // The comma form wins if both are sent. It skips empty parts, while an empty `name[]` value
    // reaches toInteger() and is refused. "3,1,3" gives 3 and 1.
    for (const QString& text : has(name) ? raw(name).split(',', Qt::SkipEmptyParts) : list(name)) {
        const Id id = toInteger(text, name);
        if (!seen.contains(id))
            ids.push_back(id);
        seen.insert(id);
    }
    return ids;
}

void Form::reject(const char* name)
{
    throw Refusal(QString("The field \"%1\" is missing or not valid").arg(name));
}

} // namespace server
