// The dot-matrix print route: the two text files and the outside program.
#include "stock/tisk/dos.h"
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <stdexcept>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"

namespace stock {

namespace {

// One record: the values quoted, a line break inside a value would split the record.
QString dosZaznam(const QString& a, const QString& b, const QString& c)
{
    // Only the third value is cleaned of line breaks; the first two are table and field names or
    // fixed words.
    QString h = c;
    // The CR LF pair goes first, so that it becomes one blank; replacing the single characters
    // first would turn it into two.
    h.replace(QLatin1String("\r\n"), QLatin1String(" "));
    h.replace(QLatin1Char('\r'), QLatin1Char(' '));
    h.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('\'') + a + QStringLiteral("','") + b + QStringLiteral("','") + h + QLatin1Char('\'');
}

// Each row is enclosed by a "#1" and a "#2" record, with one record per field between them. An
// inactive or empty table adds nothing, and the table's cursor is left at its end.
void dosRadkyTabulky(QStringList& out, MemTable& t, const QString& tabulka)
{
    if (!t.isActive()) return;
    for (t.First(); !t.Eof(); t.Next()) {
        out << dosZaznam(tabulka, QStringLiteral("#1"), QString());
        for (int i = 0; i < t.fieldCount(); ++i) out << dosZaznam(tabulka, t.fieldDef(i).name, t.field(i).AsString());
        out << dosZaznam(tabulka, QStringLiteral("#2"), QString());
    }
}

// The file replaced whole: a program killed meanwhile leaves the older file.
void dosZapisCely(const QString& soubor, const QStringList& radky)
{
    // QSaveFile writes to a temporary file and `commit` puts it in place of the old one. A short
    // write or a failed commit is treated like a failed open: all of them throw, and the older
    // file stays.
    QSaveFile f(soubor);
    QByteArray data;
    for (const QString& r : radky) data += codepage::encode(r, "CP1250") + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error((QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat: ") + f.errorString())
                                     .toStdString());
}

} // namespace

// Handed out by reference, so the same function serves for setting the command and for reading it.
QString& PrikazTiskuDOS()
{
    static QString prikaz;
    return prikaz;
}

// The folder name is appended directly, so `programDir` must end with a slash. Without the main
// form the path is relative to the current directory.
QString SlozkaTiskuDOS() { return (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("tiskdos/"); }

QStringList RadkyTiskuDOS(int zpus, int pocet, MemTable* DatH, MemTable* DatP, const TiskovaUloha* aSestava)
{
    const QStringList par = aSestava ? aSestava->parametry : QStringList();
    QStringList out;
    out << dosZaznam(QStringLiteral("PAR1"), QStringLiteral("ZPUS"), QString::number(zpus));
    // Positions count from 0, so `mid(7, 2)` takes "12" out of "ABCDEFG12". Without parameter
    // lines the value is empty.
    out << dosZaznam(QStringLiteral("PAR1"), QStringLiteral("DRUHTISKU"), par.value(0).mid(7, 2));
    out << dosZaznam(QStringLiteral("PAR1"), QStringLiteral("POCETTISK"), QString::number(pocet));
    for (int i = 0; i < par.size(); ++i) out << dosZaznam(QStringLiteral("PAR1"), QStringLiteral("PAR") + QString::number(i), par[i]);
    out << dosZaznam(QStringLiteral("PAR1"), QStringLiteral("BEZNAPCENA"), QString::number(TS001.BeznaPCena));
    if (DatH) dosRadkyTabulky(out, *DatH, QStringLiteral("S021"));
    if (DatP) {
        // A filter left on the lines would drop rows from the file. It is not put back afterwards.
        DatP->clearFilter();
        dosRadkyTabulky(out, *DatP, QStringLiteral("S022"));
    }
    return out;
}

void TiskDOS1(int zpus, int pocet, MemTable* DatH, MemTable* DatP, TiskovaUloha* aSestava)
{
    const QString slozka = SlozkaTiskuDOS();
    if (!QDir().mkpath(slozka))
        throw std::runtime_error((QStringLiteral("Složku ") + slozka + QStringLiteral(" nelze založit")).toStdString());
    // The data file is written before the mode file, so "TISK" never announces data that could not
    // be written: a failure throws first. Mode 20 writes only "A", mode 21 both files.
    if (zpus > 20) dosZapisCely(slozka + QStringLiteral("tiskdata.txt"), RadkyTiskuDOS(zpus, pocet, DatH, DatP, aSestava));
    dosZapisCely(slozka + QStringLiteral("zpus.txt"), {zpus > 20 ? QStringLiteral("TISK") : QStringLiteral("A")});

    // The print program is the installation's own; none runs unless it is set.
    const QStringList prikaz = QProcess::splitCommand(PrikazTiskuDOS());
    if (prikaz.isEmpty()) {
        ZapisLog(QStringLiteral("Tisk DOS: program tisku není nastaven (TiskDosPrikaz), soubory jsou v ") + slozka);
        return;
    }
    // QProcess kills a running program when it is destroyed, so the function has to stay until the
    // program ends. The wait has no time limit and blocks the calling thread.
    QProcess p;
    p.setWorkingDirectory(slozka);
    p.start(prikaz.first(), prikaz.mid(1));
    if (!p.waitForStarted(-1)) {
        ZapisLog(QStringLiteral("Tisk DOS: program ") + prikaz.first() + QStringLiteral(" nelze spustit: ") + p.errorString());
        return;
    }
    p.waitForFinished(-1);
}

} // namespace stock
