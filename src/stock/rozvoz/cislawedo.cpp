/*
 * Turns the parcels of one node in S294 into an input file for the carrier's label program, runs
 * that program and writes the codes it returns back to the same rows. PridelCislaWedo drives the
 * run: VstupWedo builds the lines, the program answers in a second file, KodyWedo parses the
 * answer and ZapisKodyWedo stores it. Parcels and codes meet only by invoice number and position
 * within the invoice, so both selects on S294 must keep the same grouping and order. The work runs
 * in the caller's transaction, which is not committed here. A file that cannot be written throws,
 * while missing codes come back as messages for ZpravaWedo.
 */
#include "stock/rozvoz/cislawedo.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <stdexcept>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "shared/printing/soubory.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"

namespace stock::baliky {

namespace {

QString Pw(const char* s) { return QString::fromUtf8(s); }

// The shortest decimal form with a comma: 12,5 and 8, never 12,5000.
QString cislo(Currency c)
{
    const int64_t r = c.raw();
    // Negating r + 1 and adding the 1 back as unsigned keeps the smallest int64 from overflowing.
    const uint64_t a = r < 0 ? uint64_t(-(r + 1)) + 1 : uint64_t(r);
    QString s = QString::number(a / uint64_t(Currency::Scale));
    // The remainder is padded to four digits so that inner zeros survive: 12,05 gives 0500,
    // chopped to 05. A whole number chops to nothing and gets no comma.
    QString des = QStringLiteral("%1").arg(a % uint64_t(Currency::Scale), 4, 10, QLatin1Char('0'));
    while (des.endsWith(QLatin1Char('0'))) des.chop(1);
    if (!des.isEmpty()) s += QLatin1Char(',') + des;
    return r < 0 ? QLatin1Char('-') + s : s;
}

// The phone as the carrier's program takes it: digits and blanks, at most 15.
QString telefon(const QString& t)
{
    QString r;
    for (const QChar c : t.trimmed())
        if (c.isDigit() || c == QLatin1Char(' ')) r += c;
    // Blanks are given up only when the number is too long: 420 123 456 789 has exactly 15
    // characters and stays, 00420 123 456 789 has 17 and becomes 00420123456789.
    if (r.size() > 15) {
        r.remove(QLatin1Char(' '));
        r = r.left(15);
    }
    return r;
}

// The semicolon ends each field in radekFaktury, so one left inside a value would shift the fields
// after it.
QString bezStredniku(QString t)
{
    t.remove(QLatin1Char(';'));
    return t;
}

// One parcel, that is one FAKTURA and CKOD group of S294: vaha is the sum over its rows, the other
// values are the group's maximum.
struct BalikVstupu {
    int64_t faktura = 0;
    QString druh, nazevDO, nazev2, ulice, misto, psc, telefon;
    Currency pkcd, vaha;
};

// Builds the single input line of an invoice from its parcels. The list must not be empty: the
// address, phone and amount come from its first parcel, only the count and the weight from all of
// them.
QString radekFaktury(int64_t reference, const QList<BalikVstupu>& b)
{
    const BalikVstupu& a = b.first();
    Currency vaha;
    for (const BalikVstupu& x : b) vaha = vaha + Zaokrouhli(-2, x.vaha);
    // Only a total of zero falls back to 8 per parcel, so three parcels without a weight go out as
    // 24, while a single weighed one among them leaves the sum as it is.
    if (vaha == Currency()) vaha = Currency::fromInt(8 * int64_t(b.size()));
    // The fields are known by position alone, so the empty entries have to stay.
    const QStringList pole = {
        QString::number(reference),
        a.nazevDO,
        a.ulice.isEmpty() ? a.misto : bezStredniku(a.ulice),
        a.misto,
        a.psc,
        QStringLiteral("CZ"),
        bezStredniku(a.nazev2.left(30).trimmed()),
        {}, {},
        telefon(a.telefon),
        {}, {}, {},
        QString::number(a.faktura),
        QString::number(b.size()),
        cislo(vaha),
        QStringLiteral("0"),
        cislo(a.pkcd),
        {},
        a.druh == QLatin1String("D") ? cislo(a.pkcd) : QStringLiteral("0"),
        {}, {},
    };
    QString r;
    for (const QString& p : pole) r += p + QLatin1Char(';');
    return OdstranDiakritiku(r);
}

} // namespace

// Returns the line "1" followed by one line per invoice; with no parcels on the node only the "1"
// remains.
QStringList VstupWedo(db::Transaction& tr, int pracoviste)
{
    db::Query q(tr, QStringLiteral(
        "select FAKTURA, CKOD, max(DRUH) as DRUH, max(NAZEVDO) as NAZEVDO, max(NAZEV2) as NAZEV2, max(ULICE) as ULICE,\n"
        "       max(MISTO) as MISTO, max(PSC) as PSC, max(TELEFON) as TELEFON, max(PKCD) as PKCD,\n"
        "       sum(MNOZ * VAHA) as VAHACELK\n"
        "  from S294\n where Uzel = :Uzel\n group by FAKTURA, CKOD\n order by FAKTURA, CKOD"));
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    QList<QList<BalikVstupu>> faktury;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto pole = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
        BalikVstupu b;
        b.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        b.druh = pole("DRUH");
        b.nazevDO = pole("NAZEVDO");
        // Left untrimmed here, as radekFaktury cuts it to 30 characters first and trims
        // afterwards.
        b.nazev2 = q.FieldByName(QStringLiteral("NAZEV2")).AsString();
        b.ulice = pole("ULICE");
        b.misto = pole("MISTO");
        b.psc = pole("PSC");
        b.telefon = pole("TELEFON");
        b.pkcd = q.FieldByName(QStringLiteral("PKCD")).AsCurrency();
        b.vaha = q.FieldByName(QStringLiteral("VAHACELK")).AsCurrency();
        // Starting a new group on a change of number works only because the select is ordered by
        // FAKTURA.
        if (faktury.isEmpty() || faktury.last().first().faktura != b.faktura) faktury.append(QList<BalikVstupu>());
        faktury.last().append(b);
    }
    q.Close();
    QStringList r{QStringLiteral("1")};
    db::Query g(tr, QStringLiteral("select gen_id(INTM_ID,1) as CKodINT from RDB$DATABASE"));
    for (const QList<BalikVstupu>& f : std::as_const(faktury)) {
        // Each invoice draws its own generator value, and a rollback does not give it back.
        g.ExecQuery();
        const int64_t reference = g.field(0).AsInt64();
        g.Close();
        r << radekFaktury(reference, f);
    }
    return r;
}

// Reads KEY=VALUE lines in order, skipping those without an equals sign. A REFERENCE_NUMBER opens
// an invoice, and each BARCODE after it is numbered from 1.
QList<KodWedo> KodyWedo(const QStringList& radky)
{
    QList<KodWedo> r;
    int64_t faktura = 0;
    QString sortCode;
    int pocet = 0;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const QString& l = radky.at(i);
        const qsizetype rovno = l.indexOf(QLatin1Char('='));
        if (rovno < 0) continue;
        const QString klic = l.left(rovno).trimmed(), hodnota = l.mid(rovno + 1).trimmed();
        if (klic == QLatin1String("REFERENCE_NUMBER")) {
            bool ok = false;
            faktura = hodnota.toLongLong(&ok);
            // Codes under an unreadable number are collected under invoice 0.
            if (!ok) faktura = 0;
            pocet = 0;
            // The sorting code is looked up ahead, so that BARCODE lines standing before it
            // already carry it.
            for (qsizetype j = i; j < radky.size(); ++j)
                if (radky.at(j).section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("SORTING_CODE")) {
                    sortCode = radky.at(j).section(QLatin1Char('='), 1).trimmed();
                    break;
                }
        } else if (klic == QLatin1String("BARCODE")) {
            ++pocet;
            // The code is rearranged from pieces of the barcode: ABCDEFGHIJKLMNOP gives EFGHIJKL,
            // NOP and D, that is EFGHIJKLNOPD.
            r << KodWedo{faktura, pocet, hodnota.mid(4, 8) + hodnota.mid(13, 3) + hodnota.mid(3, 1), sortCode};
        }
    }
    return r;
}

// Gives the n-th parcel of an invoice, in CKOD order, the n-th code of the answer. Codes beyond
// the number of parcels are ignored.
PrideleniWedo ZapisKodyWedo(db::Transaction& tr, int pracoviste, const QList<KodWedo>& kody)
{
    PrideleniWedo p;
    QMap<std::pair<int64_t, int>, KodWedo> podle;
    // When an invoice and position come twice, the first code wins.
    for (const KodWedo& k : kody)
        if (!podle.contains({k.faktura, k.radek})) podle.insert({k.faktura, k.radek}, k);
    struct Balik { int64_t faktura; QString ckod; };
    QList<Balik> baliky;
    db::Query q(tr, QStringLiteral("select FAKTURA, CKOD, max(DOKLAD) as DOKLAD from S294\n where Uzel = :Uzel\n"
                                   " group by FAKTURA, CKOD\n order by FAKTURA, CKOD"));
    q.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
    // The parcels are read to the end before any update, since the updates change the very CKOD
    // that the select groups and orders by.
    for (q.ExecQuery(); !q.Eof(); q.Next()) baliky << Balik{q.field(0).AsInt64(), q.field(1).AsString().trimmed()};
    q.Close();
    db::Query u(tr, QStringLiteral("update S294 set CKOD = :NOVY, SORTCODE = :SORTCODE\n"
                                   " where Uzel = :Uzel and FAKTURA = :FAKTURA and CKOD = :CKOD"));
    // an invoice short of a code keeps all its work codes and is not written:
    // a parcel sent under a temporary code would reach no one
    QSet<int64_t> chybne;
    {
        int64_t pred = -1;
        int n = 0;
        for (const Balik& b : std::as_const(baliky)) {
            if (b.faktura != pred) {
                pred = b.faktura;
                n = 0;
            }
            // The increment stands in the left operand so that it runs for each parcel, even once
            // the invoice is marked. With three parcels and two codes, the third lookup fails and
            // the whole invoice is marked, with one message.
            if (!podle.contains({b.faktura, ++n}) && !chybne.contains(b.faktura)) {
                chybne.insert(b.faktura);
                p.chyby << QString::number(b.faktura) + Pw(" - na faktuře je chyba - nebyly přiděleny štítky !");
            }
        }
    }
    int64_t pred = -1;
    int n = 0;
    for (const Balik& b : std::as_const(baliky)) {
        if (b.faktura != pred) {
            pred = b.faktura;
            n = 0;
        }
        ++n;
        if (chybne.contains(b.faktura)) continue;
        // The entry is there for certain: the first pass marked each invoice with a gap, and those
        // were skipped above.
        const auto i = podle.constFind({b.faktura, n});
        u.ParamByName(QStringLiteral("NOVY")).setString(i->ckod.left(40));
        u.ParamByName(QStringLiteral("SORTCODE")).setString(i->sortCode.left(30));
        u.ParamByName(QStringLiteral("Uzel")).setInteger(pracoviste);
        u.ParamByName(QStringLiteral("FAKTURA")).setInt64(b.faktura);
        // The old code selects the rows, so all rows of the parcel take the new one together.
        u.ParamByName(QStringLiteral("CKOD")).setString(b.ckod);
        u.ExecQuery();
        p.faktury.insert(b.faktura);
    }
    return p;
}

PrideleniWedo PridelCislaWedo(db::Transaction& tr, int pracoviste, const QString& slozka, const QString& program,
                              const std::function<int(const QString&, const QStringList&)>& spust)
{
    const QDir d(slozka);
    const QString vstup = d.filePath(QStringLiteral("STITKY2.TXT")), vystup = d.filePath(QStringLiteral("STITKY3.TXT"));
    const QStringList radky = VstupWedo(tr, pracoviste);
    {
        QSaveFile f(vstup);
        if (!f.open(QIODevice::WriteOnly) || f.write(codepage::encode(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "windows-1250")) < 0 ||
            !f.commit())
            throw std::runtime_error(Pw("Soubor %1 se nepodařilo zapsat !").arg(vstup).toStdString());
    }
    {
        // Emptying the answer before the start keeps the codes of an earlier run from being read
        // as this one's.
        QFile f(vystup);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(Pw("Soubor %1 se nepodařilo zapsat !").arg(vystup).toStdString());
    }
    // the emptied answer's own time: what the program writes is not older
    const QDateTime zacatek = QFileInfo(vystup).lastModified();
    // only a program that is there is started, with the input's path as its one argument
    const QFileInfo p(program);
    // Stays -1 when the program is not there, which leaves the answer unread.
    int kod = -1;
    if (p.isFile() && p.isExecutable())
        kod = spust ? spust(p.absoluteFilePath(), {vstup}) : int(ExecAndWait(p.absoluteFilePath(), {vstup}, true));
    // only an answer the program wrote in this run and reported as done counts
    QStringList odpoved;
    QFile f(vystup);
    // Made only after the run, because QFileInfo caches what it has read about a file.
    const QFileInfo o(vystup);
    if (kod == 0 && o.size() > 0 && o.lastModified() >= zacatek && f.open(QIODevice::ReadOnly))
        odpoved = codepage::decode(f.readAll(), "windows-1250").split(QLatin1Char('\n'));
    for (QString& l : odpoved) l.remove(QLatin1Char('\r'));
    // An empty answer is passed on too: each invoice of the node then ends up in chyby and no row
    // is changed.
    return ZapisKodyWedo(tr, pracoviste, KodyWedo(odpoved));
}

// An empty string means that no invoice failed; otherwise the messages follow the heading,
// separated by carriage returns.
QString ZpravaWedo(const PrideleniWedo& p)
{
    if (p.chyby.isEmpty()) return {};
    return Pw("Při zpracování štítků IN-TIME došlo k chybě, bude zobrazen protokol !\r") + p.chyby.join(QLatin1Char('\r'));
}

} // namespace stock::baliky
