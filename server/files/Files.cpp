/*
 * Serves the app's phrases and avatars and appends its error reports to a log in the data folder.
 * Phrases are merged once from the program's embedded resources and then kept, while an avatar is
 * drawn anew for each request.
 */
#include "server/files/Files.h"

#include "server/core/Registry.h"
#include "server/files/Avatar.h"

#include <QDir>

namespace server {
namespace {

constexpr qint64 largestReportFile = 1'000'000;
constexpr qsizetype longestReportField = 20'000;

// Files are read in order of name, and a key that occurs twice keeps the value from the later
// file.
QJsonObject mergePhrases(const QString& folder)
{
    QJsonObject merged;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        const QJsonDocument document =
            QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "");
        if (!document.isObject())
            throw std::runtime_error(entry.filePath().toStdString() + " is not a JSON object");
        const QJsonObject phrases = document.object();
        for (auto phrase = phrases.begin(); phrase != phrases.end(); ++phrase)
            merged.insert(phrase.key(), phrase.value());
    }
    return merged;
}

// English is the only language so far, and answers for all.
HttpResponse phraseFile(Call&)
{
    // Merged at the first request. If that throws, the static stays unset and the next request
    // tries again.
    static const HttpResponse english = jsonResponse(mergePhrases(":/server/phrases/en"));
    return english;
}

HttpResponse avatar(Call& call)
{
    // A tail of "42.svg" gives seed 42. Text that is not a number gives 0, and so the portrait of
    // seed 0 rather than an error.
    return {200, "image/svg+xml", drawAvatar(call.pathTail.section('.', 0, 0).toLongLong())};
}

HttpResponse storeErrorReport(Call& call)
{
    QFile file(QDir(call.options.dataFolder).filePath("error-reports.log"));
    // WriteOnly empties the file, so a log past the limit starts over with this report. The size
    // is checked before writing, so one report can carry the log beyond the limit.
    if (!file.open(file.size() > largestReportFile ? QFile::WriteOnly : QFile::Append))
        throw std::runtime_error("Cannot write " + file.fileName().toStdString());

    QString report = "--- " + toUtc(call.now).toString(Qt::ISODate) + '\n';
    // Of a long field the end is kept, not the beginning.
    for (const char* field : {"error", "userId", "version", "url", "message"})
        report += QString("%1: %2\n").arg(field, call.form.raw(field).right(longestReportField));
    file.write(report.toUtf8());
    return {200, "text/plain", "OK"};
}

} // namespace

void addFiles(Registry& registry)
{
    registry.resource("GET", "/files/configs/i18n/*", phraseFile);
    registry.resource("GET", "/pictures/avatar/*", avatar);
    registry.resource("POST", "/flogger.php", storeErrorReport);
}

} // namespace server
