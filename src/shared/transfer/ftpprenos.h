#pragma once
// File transfers with FTP servers: uploading documents, downloading one
// named file, the newest matching file of a supplier's folder, or every file
// of a folder. Each routine sets `chyba` true at its start and false only when
// it completed; failures go to the change log (table "ftp") and, for the
// listings and the folder download, to the application log and a message.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Uploads the files named in `fname` (one path a line) into `ftp_slozka`, or
// into its subfolder `ftp_slozka2` (created when missing). Remote names are
// the files' names with every "Faktura" replaced by "FV". With `zname` the
// files go packed into that zip file (made afresh) and only the zip is uploaded;
// a missing file or a failed packing uploads nothing.
void PosliNaFtp(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                const QString& ftp_slozka, const QString& ftp_slozka2, const QString& fname, const QString& zname,
                bool& chyba);
// Downloads the file named like the file-name part of `fname` from `ftp_slozka`
// to `fname`, replacing it (whole or not at all).
void StahniZFtp(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                const QString& ftp_slozka, const QString& fname, bool& chyba);
// Downloads the newest file of `ftp_slozka` matching `maska` (or the one the
// user picks when pocetS is 0, or the newest pocetS files joined as text with
// one header line) to `fname`; ftpS and fDate give the remote name and its
// time (whole minutes). A file offered again with the name zprS and time
// zprT is downloaded only when the user confirms.
void StahniZFtp1(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                 const QString& ftp_slozka, const QString& maska, const QString& fname, QString& ftpS,
                 const QString& zprS, int pocetS, QDateTime& fDate, const QDateTime& zprT, bool& chyba);
// Downloads every file of the remote folder into the local folder `slozka`
// (only the remote names' base names are used); seznamS gets the local paths.
// A file that fails is reported and leaves chyba true.
void StahniZFtp2(const QString& ftp_adresa, const QString& ftp_jmeno, const QString& ftp_heslo,
                 const QString& ftp_slozka, const QString& maska, const QString& slozka, QStringList& seznamS,
                 bool& chyba);

// The choice of one file of a listing (names and times, newest first) for
// StahniZFtp1 with pocetS 0: the stock module registers its selection window
// here; it gives the chosen row or -1. Without one the newest file is taken.
void NastavVyberSouboruFtp(std::function<int(const QStringList& jmena, const QList<QDateTime>& casy)> vyber);
