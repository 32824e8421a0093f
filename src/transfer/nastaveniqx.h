#pragma once
// The online transfer program's settings file: key=value lines in sections,
// beside the program under its own name with ".ini". The window edits the
// twelve connection values and four of the cycle; the rest is kept by hand.
// Passwords are written sealed (the secrets store's form); one typed into the
// file by hand in clear is read as it stands.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include "platform/programtime.h"

struct TNastaveniQx {
    // connections: this site's firm database, the output and the input
    // intermediate database
    QString VanqIPaddr = QStringLiteral("localhost"), VanqDBname, VanqDBuser = QStringLiteral("PRENOS"), VanqDBpass;
    QString VystIPaddr = QStringLiteral("localhost"), VystDBname = QStringLiteral("/korvan/prenosy/prenx.fdb"),
            VystDBuser = QStringLiteral("PRENOS"), VystDBpass;
    QString PrijIPaddr = QStringLiteral("localhost"), PrijDBname = QStringLiteral("/korvan/prenosy/prenx.fdb"),
            PrijDBuser = QStringLiteral("PRENOS"), PrijDBpass;
    int Interval = 60;
    int MistniUzel = 1;
    int AutoStart = 1;
    int SoubehRoku = 1501;
    int BlokPrevod = 0;
    int CUprijem = 1;
    // Error protocols: uploaded only when FTP_ZAPIS is "A" and a server is
    // given; mailed when an SMTP server is given.
    QString FTP_ZAPIS, FTP_host, FTP_user, FTP_pasw, FTP_slozka;
    QString SMTP_host, SMTP_user, SMTP_pasw, SMTP_mail, SMTP_name = QStringLiteral("QxOnLine"), SMTP_prijemce;
    int SMTP_port = 25;
    // The secret keys of the sites (section [KLICE], "Uzel<n>=", sealed in the
    // file): this site's signs its batches, another site's proves its batches.
    QMap<int, QString> KlicUzlu;
    bool kliceVeZnemi = false;   // a key was read in clear (typed by hand): seal it

    // derived when read
    QString kratkeJmeno;   // the output database's file name without ".fdb"
    int rokSouboru = 0;    // the year in the firm database's file name
    int denSoubehu = 0, mesicSoubehu = 0;
    QStringList chyby;     // values refused (the settings are then not valid)

    bool platne() const { return chyby.isEmpty(); }
    // The values of a settings file that does not exist yet.
    static TNastaveniQx bezSouboru();
    // Derives the short name, the file year, the overlap and checks the values.
    void odvod(const QDate& dnes = programtime::today());
    // The firm database of a processing year (the file name's year replaced).
    QString jmenoMistniDB(int rok) const;
};

// The longest connection value taken (server, path, user, password).
constexpr int kMaxDelkaPripojeni = 250;

// The INI file beside a program: its folder and its base name with ".ini".
QString SouborNastaveniQx(const QString& programFile);
// Reads the file; false when it does not exist or cannot be read.
bool NactiNastaveniQx(const QString& file, TNastaveniQx& n, const QDate& dnes = programtime::today());
// Writes the sixteen values the window edits and the sites' keys (sealed),
// keeping every other line.
bool UlozNastaveniQx(const QString& file, const TNastaveniQx& n, QString* chyba = nullptr);
// The window title: the program's title with " - " and the rest of every
// "FIRMA=" line of the file.
QString TitulekQx(const QString& file);

// The embedded engine set up as korvan of the same program folder sets it up
// (its firebird.conf, choosing the mode in which several programs share a
// database, and the lock folder beside the databases of its korvan.ini), so
// that both open the same files at once. Only where a connection of `n` is
// local without a server. Returns why the databases cannot be opened so, or
// an empty text.
QString NastavStrojQx(const QString& programDir, const TNastaveniQx& n);
