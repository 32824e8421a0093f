#pragma once
// The installation settings: the INI file of the program folder read into the
// login context, with the registry values of the start-up.
#include <QString>
#include <QStringList>

// The INI file as plain key=value lines: section headers are ordinary lines,
// the first line whose key matches wins, keys ignore letter case.
class IniSoubor {
public:
    bool nacti(const QString& fileName, QString* error = nullptr);
    void nastavRadky(const QStringList& lines) { lines_ = lines; }
    bool ma(const QString& key) const;
    QString hodnota(const QString& key) const;                 // empty when missing
    int cislo(const QString& key, int def, bool* ok = nullptr) const;  // def when missing or not whole
private:
    QStringList lines_;
};

struct VysledekNastaveni {
    QString programDir;     // with its trailing separator
    QString iniFile;
    QString workDir;        // program folder + WrkDirName
    QChar RozDir;
    QString appTitle;
    int panelBarva = 0;
    bool iniVytvoren = false;
    bool workDirOk = true;
    // Set when DBpathName holds no full path (empty, relative): the start-up
    // stops with this text rather than make the databases somewhere else.
    QString chybaCesty;
};

// True when `path` is a full path for the server: on this computer (no server
// name) one from the root, on a server also a drive letter or a network share.
bool JeUplnaCesta(const QString& path, bool server);

// The first command-line parameter: a suffix of the INI file and of the work folder.
QString ParametrPrikazoveRadky(const QStringList& args);

// Reads (creating when missing) programDir + "korvan" + suffix + ".ini" into TH002 and
// Volby, derives the separator and the server-side paths, creates the work folder.
// Shows the messages of a new INI file and of a work folder that cannot be created.
// Throws std::runtime_error when the file exists but cannot be read.
VysledekNastaveni NactiNastaveni(const QString& programDir, const QString& suffix);

// The databases the start will open, attached ahead while the main window is
// built (the embedded engine only): read from the same INI file, without
// making it or telling anything; what is missing or wrong here is left to the
// start, which tells it.
void PripojPredemZNastaveni(const QString& programDir, const QString& suffix);

// The registry key of the administrator password copy for a program folder
// ("BackUp_" + folder without trailing separator, upper-cased, ':' removed, '\' and '/' as '_').
QString KlicZalohyHesla(const QString& programDir);
