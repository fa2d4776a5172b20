/*
 * Checks the form of addresses and stores each outgoing mail as a numbered text file, continuing
 * from the highest number in the outbox.
 */
#include "server/core/Mail.h"

#include <QDir>
#include <QSaveFile>

namespace server {

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression address(R"(\A[^\s@,]+@[^\s@,.]+(\.[^\s@,.]+)+\z)");
    return text.size() <= 254 && address.match(text).hasMatch();
}

void sendMail(Context& context, const QString& to, const QString& subject, const QString& body)
{
    const QDir outbox(QDir(context.options.dataFolder).filePath("outbox"));
    outbox.mkpath(".");
    const QStringList sent = outbox.entryList({"??????.txt"}, QDir::Files, QDir::Name);
    // The zero padding makes the last name the highest number: after "000041.txt" comes 42.
    const int number = sent.isEmpty() ? 1 : sent.last().left(6).toInt() + 1;

    QSaveFile file(outbox.filePath(QString::asprintf("%06d.txt", number)));
    if (file.open(QIODevice::WriteOnly)) {
        // The links in a mail sign their reader in.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(QString("To: %1\nDate: %2\nSubject: %3\n\n%4\n")
                       .arg(to, toUtc(context.now).toString(Qt::RFC2822Date), subject.simplified(), body)
                       .toUtf8());
    }
    // The file gets its final name only here. A failed open() also ends up here, because commit()
    // then returns false.
    if (!file.commit())
        throw std::runtime_error("Cannot write to the outbox: " + file.errorString().toStdString());
}

} // namespace server
