#pragma once
// Template text as it comes from a file or the report catalogue: decoded,
// split into lines and checked before the report reads it, so that a
// truncated, binary or hostile template is refused with the line at fault
// instead of being read into a report. Reading a file never takes more
// memory than the largest template allowed.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct TemplateLimits {
    static constexpr qint64 maxBytes = 16ll * 1024 * 1024;   // a whole template
    static constexpr int maxLineChars = 1024 * 1024;         // one line (rich text with pictures stays below)
    static constexpr int maxLines = 100000;
    static constexpr int maxGroups = 1000;                   // group numbers 0..999
    static constexpr int maxDetails = 1000;                  // detail numbers 0..999
    static constexpr int maxColumns = 100;                   // body columns across a page
    static constexpr int maxLength = 100000;                 // positions, sizes, margins: 1000 inches
    static constexpr int maxFontSize = 1000;                 // points
    static constexpr int maxLineWidth = 1000;
};

// The outcome of reading template text: the lines, or the line at fault
// (from 1; 0 for the text as a whole) and what is wrong with it.
struct TemplateText {
    QStringList lines;
    int badLine = 0;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Decodes (UTF-8, else Windows-1250), splits at CR LF, LF or CR and checks.
TemplateText parseTemplateText(const QByteArray& bytes);
// The same for the report catalogue's text (already decoded; written whole,
// so its last line may stand without a line break whatever it holds).
TemplateText checkTemplateText(const QString& text);
// Checks lines already split; `endsWithBreak` tells whether the text's last
// line was finished (a text cut off inside a line is a truncated one).
void checkTemplateLines(TemplateText& t, bool endsWithBreak);

// Reads a template file; a missing file gives `missing` = true and no problem.
TemplateText readTemplateFile(const QString& path, bool* missing = nullptr);
// The lines as the catalogue and files keep them: each line followed by CR LF.
QString joinTemplateLines(const QStringList& lines);
// Writes the lines in UTF-8: to a temporary file beside it first; once the
// new text is safely on the disk, the file that was there is kept as `path`
// with the extension ".BAK" (an older backup is replaced) and the new file
// takes the name in one step. False with `error` on any failure, the old
// file then left as it was.
bool writeTemplateFile(const QString& path, const QStringList& lines, QString* error = nullptr);
// "Chybná předloha tiskové sestavy …, řádek n: … !"
QString templateProblemMessage(const QString& source, const TemplateText& t);
