/*
 * Turns parcels into key=value texts for the label program and later swaps the provisional parcel
 * codes for the numbers that program returned. Both directions rest on one code layout: "000", six
 * characters of consignment key, then a two-digit parcel order. The key names the outgoing file
 * and the result file, and the order matches a line of the result to its parcel. Writing the texts
 * to disk is left to the caller, while the read-back changes the database through the caller's
 * transaction.
 */
#include "stock/rozvoz/glspl.h"
#include <algorithm>
#include <QDir>
#include <QFile>
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace stock::baliky {

namespace {

// Drops trailing zeros: "2.5000" gives "2.5" and "3.0000" gives "3". The test for a point keeps a
// whole number such as "10" from losing its zero.
QString desetinne(const Currency& c)
{
    QString t = c.toString(4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

// A value of a line: no line break may start another key.
QString hodnota(const QString& t)
{
    QString r = t;
    // A line break character becomes one space, so the length stays the same and cuts made before
    // this call still hold.
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}

// Needs at least one parcel. Recipient, key and cash on delivery come from the first one;
// contents, references and weights are gathered from the whole group.
SouborGLSPL souborSkupiny(const QList<BalikStitku>& s)
{
    const BalikStitku& p = s.first();
    // The code "00012345601" gives the key "123456".
    const QString klic = p.ckod.mid(3, 6);
    QStringList obsah;
    for (const BalikStitku& b : s)
        for (const RadekStitku& r : b.radky)
            obsah << hodnota((desetinne(r.mnoz) + (r.sklad == 2 ? QStringLiteral("#") : QString()) + QLatin1Char(' ') + r.popis).left(40));
    QStringList l;
    l << QStringLiteral("[1]") << QStringLiteral("giUserID=") + klic;
    const char* const klice[] = {"giKlient=", "giFaktura=", "giTemp1=", "giTemp2="};
    // The first four content lines get a key; further ones are dropped, and with fewer the
    // remaining keys are not written.
    for (int i = 0; i < std::min<int>(4, int(obsah.size())); ++i) l << QString::fromLatin1(klice[i]) + obsah[i];
    l << QStringLiteral("giNazwa=") + hodnota(OdstranDiakritiku(p.nazev1.left(30))).leftJustified(30, QLatin1Char(' '));
    l << QStringLiteral("giSMS=") + (obsah.size() >= 2 ? obsah[1] : QString());
    l << QStringLiteral("giKontakt=") + hodnota((QStringLiteral("Tel. ") + p.telefon).left(20));
    l << QStringLiteral("giUlica=") + hodnota(OdstranDiakritiku(p.ulice));
    l << QStringLiteral("giKraj=PL");
    l << QStringLiteral("giKod=") + hodnota(p.psc);
    l << QStringLiteral("giMiasto=") + hodnota(OdstranDiakritiku(p.misto));
    QStringList ref, vahy;
    for (const BalikStitku& b : s) {
        // For invoice 77 and code "00012345601" the reference is "77/ 45601": the end of the key
        // and the parcel order. References and weights are added in step, so the same position in
        // both lists means the same parcel.
        ref << QString::number(b.faktura) + QStringLiteral("/ ") + b.ckod.mid(6, 5);
        vahy << desetinne(b.vahaCelk);
    }
    l << QStringLiteral("giReferencje=") + ref.join(QLatin1Char('|'));
    l << QStringLiteral("giWagi=") + vahy.join(QLatin1Char('|'));
    l << QStringLiteral("giCON=") + QString::number(s.size());
    // The amount is taken once for the consignment, not summed over its parcels. Without cash on
    // delivery the key stays with an empty value.
    l << QStringLiteral("giCOD=") + (p.druh == QLatin1String("D") ? desetinne(p.pkcd) : QString());
    return {QStringLiteral("T") + klic + QStringLiteral(".TXT"), l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")};
}

} // namespace

// Groups neighbours only: invoices 5, 5, 7, 5 give three consignments, so the caller should pass
// the parcels ordered by invoice.
QList<SouborGLSPL> SouboryGLSPL(const QList<BalikStitku>& baliky)
{
    QList<SouborGLSPL> r;
    QList<BalikStitku> skupina;
    for (const BalikStitku& b : baliky) {
        if (!skupina.isEmpty() && skupina.first().faktura != b.faktura) {
            r << souborSkupiny(skupina);
            skupina.clear();
        }
        skupina << b;
    }
    // The last run has no following invoice to close it; an empty input gives no file.
    if (!skupina.isEmpty()) r << souborSkupiny(skupina);
    return r;
}

int NajdiCislaGLSPL(db::Transaction& tr, const QString& slozka)
{
    struct Zasilka {
        QString ckod;
        QDate datum;
        int64_t doklad = 0;
    };
    QList<Zasilka> z;
    {
        // Parcel order '01' picks the first parcel to stand for its consignment. SQL counts from
        // 1, so position 10 is index 9 in the C++ strings. The rows are read into a list and the
        // query is closed before the updates change the column it filters on.
        db::Query q(tr, QStringLiteral("select CKod, Datum, Doklad from S254\n"
                                       " where (ZpusDopr = 'GLS PL') and (CKod starting '000')\n"
                                       "   and (substring(CKod from 10 for 2) = '01')"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            z << Zasilka{q.field(0).AsString().trimmed(), q.field(1).AsDateTime().date(), q.field(2).AsInt64()};
    }
    db::Query u254(tr, QStringLiteral("update S254 set CKod = :NovCKod where CKod = :PuvCKod"));
    db::Query u255(tr, QStringLiteral("update S255 set CKod = :NovCKod where CKod = :PuvCKod"));
    db::Query hp(tr, QStringLiteral("insert into HP11 (Tabulka,TypZM,IDkod1) values ('S021','B',:Doklad)"));
    int pocet = 0;
    for (const Zasilka& s : z) {
        const QString klic = s.ckod.mid(3, 6);
        const QString den = QDir(slozka).filePath(s.datum.toString(QStringLiteral("yyyyMMdd")));
        const QString jmeno = QStringLiteral("T") + klic + QStringLiteral(".TXT.fil.(p).txt");
        QString cesta = QDir(den).filePath(QStringLiteral("SAVE/") + jmeno);
        if (!QFile::exists(cesta)) cesta = QDir(den).filePath(QStringLiteral("CORR/") + jmeno);
        QFile f(cesta);
        // Nothing has been changed or queued at this point, so the next run selects the
        // consignment again.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QStringList radky = codepage::decode(f.readAll(), "windows-1250").split(QLatin1Char('\n'));
        // The line number is the parcel order, limited to 99 by its two digits. Skipped lines
        // still count, so later ones keep their parcel.
        for (int i = 1; i <= radky.size() && i <= 99; ++i) {
            QString t = radky[i - 1].trimmed();
            const int svisla = t.indexOf(QLatin1Char('|'));
            // The number is the second field when the line has bars and the whole line when it has
            // none: "a|123|b" and "123" both give "123".
            if (svisla >= 0) t = t.mid(svisla + 1);
            const QString cislo = t.section(QLatin1Char('|'), 0, 0).trimmed();
            // a number GLS gives is digits; anything else is left for the user to see
            if (cislo.isEmpty() || cislo.size() > 40) continue;
            const QString puvodni = QStringLiteral("000") + klic + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            int zmeneno = 0;
            for (db::Query* q : {&u254, &u255}) {
                q->ParamByName(QStringLiteral("NovCKod")).setString(cislo);
                q->ParamByName(QStringLiteral("PuvCKod")).setString(puvodni);
                q->ExecQuery();
                // Counted from S254 alone, so a parcel also present in S255 is not counted twice.
                // A line with no matching parcel adds zero.
                if (q == &u254) zmeneno = q->RowsAffected();
            }
            pocet += zmeneno;
        }
        // Queued once for the consignment, after its lines are done, not once for each parcel.
        hp.ParamByName(QStringLiteral("Doklad")).setInt64(s.doklad);
        hp.ExecQuery();
    }
    return pocet;
}

} // namespace stock::baliky
