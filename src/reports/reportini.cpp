/*
 * Keeps an INI file in memory as a list of lines. The constructor loads and decodes them, the
 * readers search them by section and key, and the writers change them in place, so comments, blank
 * lines and unknown keys stay where they are. Changes reach the disk only through save(). The
 * integer and flag functions go through readString() and writeString(), which share one search.
 */
#include "reports/reportini.h"
#include "platform/settings.h"
#include "reports/cp1250.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {
bool isSectionLine(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

QString sectionName(const QString& line)
{
    QString t = line.trimmed().mid(1);
    const qsizetype end = t.indexOf(QLatin1Char(']'));
    // Without a closing bracket the rest of the line is taken as the name.
    return (end >= 0 ? t.left(end) : t).trimmed();
}
} // namespace

QString ReportIniFile::resolve(const QString& fileName)
{
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(fileName))
        return QDir::fromNativeSeparators(fileName);
    QString folder = settings::location();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Korvantis");
    return QDir(folder).filePath(fileName);
}

ReportIniFile::ReportIniFile(const QString& fileName) : path_(resolve(fileName))
{
    QFile f(path_);
    // With no readable file the list stays empty: reads give their defaults and the first write
    // starts the content.
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    // Stateless makes a character cut off at the end of the data count as an error, so the
    // fallback below is taken then too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Files written on older installations are in the Windows code page.
    if (utf8.hasError()) text = fromCp1250(bytes);
    // A mark left here would hide a '[' at the start of the first line from isSectionLine().
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines_ = text.split(QLatin1Char('\n'));
    // The final line break yields an empty last entry; save() adds that break again.
    if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

int ReportIniFile::findSection(const QString& section) const
{
    for (int i = 0; i < lines_.size(); ++i)
        if (isSectionLine(lines_[i]) && sectionName(lines_[i]).compare(section, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int ReportIniFile::findKey(int sectionLine, const QString& key) const
{
    // Ends at the next section's header. The callers test for -1 first, since the search starts on
    // the line after sectionLine.
    for (int i = sectionLine + 1; i < lines_.size() && !isSectionLine(lines_[i]); ++i) {
        const QString& l = lines_[i];
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (eq < 0 || l.trimmed().startsWith(QLatin1Char(';'))) continue;
        if (l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString ReportIniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const int s = findSection(section);
    if (s < 0) return def;
    const int k = findKey(s, key);
    if (k < 0) return def;
    const QString& l = lines_[k];
    // Cut at the first '=', so "a=b=c" has the value "b=c".
    QString v = l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed();
    // One pair of quotes goes after the trimming, so spaces inside them survive; the size test
    // keeps a lone quote as it is.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

int ReportIniFile::readInteger(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    // A missing key gives an empty string, which toInt() rejects just like "12 mm", so both end in
    // def.
    const int v = readString(section, key, QString()).toInt(&ok);
    return ok ? v : def;
}

void ReportIniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString line = key + QLatin1Char('=') + value;
    int s = findSection(section);
    if (s < 0) {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QString();
        lines_ << QLatin1Char('[') + section + QLatin1Char(']') << line;
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        lines_[k] = line;
        return;
    }
    // After the section's last non-empty line.
    int at = s + 1;
    // With the header at 4, keys at 5 and 6 and a blank line at 7, the new line goes in at 7 and
    // the blank line still parts it from the next section.
    for (int i = s + 1; i < lines_.size() && !isSectionLine(lines_[i]); ++i)
        if (!lines_[i].trimmed().isEmpty()) at = i + 1;
    lines_.insert(at, line);
}

void ReportIniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

bool ReportIniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void ReportIniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ReportIniFile::save() const
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The result of write() needs no test here: QSaveFile remembers an error, and commit() then
    // returns false and leaves the old file in place.
    f.write((lines_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return f.commit();
}
