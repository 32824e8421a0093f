#pragma once
// The report generator's INI file (user paper formats, designer settings),
// read and written by the rules of the classic profile routines: sections
// and keys compared without regard to case, values trimmed and freed of
// enclosing quotes, other sections and keys kept as they stand on writing.
// A file name without a folder lies in the user's configuration folder (the
// private settings folder while tests redirect the settings store).
#include <QString>
#include <QStringList>

class ReportIniFile {
public:
    explicit ReportIniFile(const QString& fileName);

    static QString resolve(const QString& fileName);
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    // A flag as the profile routines keep it: a whole number, true when not 0;
    // written as "1" or "0".
    bool readBool(const QString& section, const QString& key, bool def) const;
    void writeBool(const QString& section, const QString& key, bool value);
    // Writes the file (UTF-8); false when it cannot be written.
    bool save() const;

private:
    int findSection(const QString& section) const;
    int findKey(int sectionLine, const QString& key) const;
    QString path_;
    QStringList lines_;
};
