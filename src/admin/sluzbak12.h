#pragma once
// The sent-mail book's data work without widgets: the attachments of a logged
// mail (their names in order, one of them saved as a read-only copy in the
// work folder under an extension cleaned of anything but letters and
// digits, all of them saved under their own names to be sent again) and the
// list's condition by origin. The book never changes the log.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class MemTable;

struct PrilohaK12 {
    QString nazev;
    QByteArray obsah;
    bool maObsah = false;   // the log kept the file's content
};

class TSluzbaOdeslanePosty {
public:
    // "(CU = <user>)" for "Moje maily", nothing for "Všechny".
    static QString PodminkaPuvodu(bool vsechny, int cu);
    // The extension of a stored name (after its last dot, of the file's own
    // name), letters and digits only, at most 10; empty when none is left.
    static QString BezpecnaPripona(const QString& nazev);
    // The file's own name of a stored path, with only characters a file name
    // may hold on every system; "priloha" + `poradi` when nothing is left.
    static QString BezpecnyNazev(const QString& nazev, int poradi);
    // Whether a file of that extension opens in the word processor.
    static bool JeTextovyDokument(const QString& pripona);

    QStringList Prilohy(qint64 id) const;
    // The mail as the one row its print lays out (no rows when it is gone).
    void NactiTisk(qint64 id, MemTable& radek) const;
    std::optional<PrilohaK12> Priloha(qint64 id, int poradi) const;
    // Attachment `poradi` written to a fresh temporary file of the work folder
    // ("$priloha<n>.<extension>") and made read-only; its path, or empty with
    // the reason in `chyba`.
    QString UlozPrilohu(qint64 id, int poradi, QString* chyba) const;
    // Every attachment the log kept, under its own name in a folder of its
    // own in the work folder, for the mail to be sent again; the paths, in
    // order. Attachments without content are left out and named in `chybi`.
    QStringList UlozPrilohyKOdeslani(qint64 id, QStringList* chybi) const;
};
