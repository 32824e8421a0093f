// The CSV imports of the bill-of-materials book: new items, whole bills.
#include <QFile>
#include <QFileInfo>
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "production/pripravavyroby.h"
#include "production/sluzbakusovniku.h"
#include "shared/transfer/polecsv.h"

namespace pripravavyroby {

namespace {

QString txtC(const char* t) { return QString::fromUtf8(t); }

// Blank lines stay in the list on purpose of numbering: index plus one is the line number the
// messages show. CR is removed, so files with CR LF and with LF alone read the same. A file ending
// in a line break yields a last empty line, which both imports skip.
QStringList radkySouboru(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw TOdmitnutiUkonu(txtC("Soubor %1 nelze otevřít !").arg(soubor), false);
    // a file of a few megabytes at most is a list of items
    if (f.size() > 16 * 1024 * 1024) throw TOdmitnutiUkonu(txtC("Soubor %1 je příliš velký !").arg(soubor), false);
    QStringList r = TextSouboruCSV(f.readAll()).split(QLatin1Char('\n'));
    for (QString& s : r) s.remove(QLatin1Char('\r'));
    return r;
}

// The next field up to ";" or the end, trimmed.
QString dalsiPole(QString& radek)
{
    // Takes the field out of the caller's line: "A1;Screw;M4" returns "A1" and leaves "Screw;M4".
    // Without a semicolon the rest is the field and the line becomes empty, so missing fields at
    // the end read as empty texts. Quotes have no meaning here, and a semicolon inside them still
    // splits.
    const qsizetype i = radek.indexOf(QLatin1Char(';'));
    const QString p = (i < 0 ? radek : radek.left(i)).trimmed();
    radek = i < 0 ? QString() : radek.mid(i + 1);
    return p;
}

// A count returns one row even for an unknown number, so the field can be read without testing for
// the end. Items made earlier in the same run are counted too.
bool jePolozkaC(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select count(*) from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// The two statements differ only in TYPC: with typC it is set to '1', without it the column is
// left out and takes the database's default. Lengths are not checked here; the callers cut the
// texts first.
void novaPolozka(db::Transaction& tr, const QString& cislo, const QString& nazev, const QString& popis, bool typC)
{
    db::Query q(tr, typC ? QStringLiteral("insert into S010 (CISLO,NAZEV,POPIS,MJ,SK,DRUH,TYPC,TYP1,TYP2,TYPD)"
                                          " values (:CISLO,:NAZEV,:POPIS,'ks','20','2','1','2','1','2')")
                         : QStringLiteral("insert into S010 (CISLO,NAZEV,POPIS,MJ,SK,DRUH,TYP1,TYP2,TYPD)"
                                          " values (:CISLO,:NAZEV,:POPIS,'ks','20','2','2','1','2')"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ParamByName(QStringLiteral("POPIS")).setString(popis);
    q.ExecQuery();
}

} // namespace

// All files form one piece of work, so a bad line in the last file also refuses the items of the
// files before it. The list nove grows line by line and is therefore meaningful only when the
// result is a success.
TVysledekUkonu NactiPolozkyCSV(TProvadecUkonu& provadec, const QStringList& soubory, QStringList& nove)
{
    TUkonKnihy u;
    u.popis = txtC("Kusovník");
    u.zmena = txtC("Načtení položek z CSV");
    u.klice = soubory.join(QLatin1Char(',')).left(100);
    u.rutina = QStringLiteral("TFormV12.mnuF8A1Click");
    u.zprava = txtC("Položky z CSV souboru se nepodařilo načíst !");
    u.prace = [&](TTransakceKnihy& t) {
        nove.clear();
        for (const QString& soubor : soubory) {
            const QStringList radky = radkySouboru(soubor);
            for (int i = 1; i < radky.size(); ++i) {
                QString r = radky[i];
                if (r.trimmed().isEmpty()) continue;
                // Each call shortens r, so these three must stay in the order of the columns.
                const QString cislo = dalsiPole(r).left(15);
                const QString nazev = dalsiPole(r).left(15);
                QString popis = dalsiPole(r);
                // Brackets go before the cut to 40 characters, so they use up none of the length:
                // "[M4] screw" is stored as "M4 screw".
                popis.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
                const QString kde = txtC("Řádek %1 souboru %2: ").arg(i + 1).arg(QFileInfo(soubor).fileName());
                if (cislo.isEmpty()) throw TOdmitnutiUkonu(kde + txtC("chybí číslo položky !"));
                // The number is compared after the cut to 15 characters, so two longer numbers
                // with the same first 15 count as one item and the second is refused, whichever
                // file it is in.
                if (jePolozkaC(t.rok, cislo) || nove.contains(cislo))
                    throw TOdmitnutiUkonu(kde + txtC("položka %1 již existuje !").arg(cislo));
                novaPolozka(t.rok, cislo, nazev, popis.trimmed().left(40), false);
                nove << cislo;
            }
        }
        // Tested after all the files, so one with only a header does no harm as long as another
        // brings an item.
        if (nove.isEmpty()) throw TOdmitnutiUkonu(txtC("Načtený CSV soubor neobsahoval žádnou položku !"), false);
    };
    return provadec.Proved(u, QStringLiteral("S010"));
}

// Works on runs of lines with the same parent: whether to create, replace or skip is decided when
// the parent changes and holds until the next change. A parent that returns after another one is
// decided anew, and its lines stored earlier in this run then count as existing ones.
TVysledekUkonu NactiKusovnikCSV(TProvadecUkonu& provadec, const QString& soubor, TDotazyUkonu& dotazy, int& radku,
                                QString& posledni, QStringList& chybne)
{
    TUkonKnihy u;
    u.popis = txtC("Kusovník");
    u.zmena = txtC("Načtení kusovníku z CSV");
    u.klice = soubor.left(100);
    u.rutina = QStringLiteral("TFormV12.mnuF8A2Click");
    u.zprava = txtC("Během načtení dat z CSV kusovníku došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        radku = 0;
        posledni.clear();
        chybne.clear();
        const QStringList radky = radkySouboru(soubor);
        QString predchozi;
        bool prijat = false;
        // Starts at 0, as this format has no header; each line that is not blank must be a full
        // bill line.
        for (int i = 0; i < radky.size(); ++i) {
            QString r = radky[i];
            if (r.trimmed().isEmpty()) continue;
            QStringList pole;
            // The calls take the fields from left to right; what follows the fifth is ignored.
            for (int k = 0; k < 5; ++k) pole << VezmiPoleCSV(r);
            const QString kde = txtC("Řádek %1 souboru %2: ").arg(i + 1).arg(QFileInfo(soubor).fileName());
            const QString rodic = pole[0].left(15), soucast = pole[3].left(15);
            if (rodic.isEmpty() || soucast.isEmpty())
                throw TOdmitnutiUkonu(kde + txtC("není to řádek kusovníku (nadřízená položka, název, popis, položka, množství) !"));
            QString mt = pole[4];
            mt.replace(QLatin1Char('.'), QLatin1Char(','));
            const std::optional<Currency> mnoz = kusovniky::MnozstviZTextu(mt);
            // Zero is refused here, while the changes of V802 accept it. The checks stand before
            // the test of prijat, so a bad line refuses the file even under a parent the user
            // chose to skip.
            if (!mnoz || *mnoz <= Currency()) throw TOdmitnutiUkonu(kde + txtC("množství „%1“ není číslo !").arg(pole[4].left(20)));
            if (rodic != predchozi) {
                predchozi = rodic;
                // Name and description come from the parent's first line; on its later lines they
                // are not read.
                if (!jePolozkaC(t.rok, rodic)) novaPolozka(t.rok, rodic, pole[1].left(15), pole[2].left(40), true);
                const int pocet = kusovniky::NactiRadky(t.rok, rodic).size();
                // The question is asked only when there are lines to lose; a parent without any is
                // accepted silently.
                prijat = pocet == 0
                         || dotazy.Otazka(txtC("Položka %1 již má položky v rozpisu kusovníku (%2)\rOpravdu chete přepsat položky kusovníku ?")
                                              .arg(rodic).arg(pocet),
                                          false);
                // Runs once per change of parent, before its first new line goes in. Deleting on
                // each line would remove those just imported.
                if (prijat && pocet > 0) {
                    db::Query d(t.rok, QStringLiteral("delete from V023 where PolVys = :Cislo"));
                    d.ParamByName(QStringLiteral("Cislo")).setString(rodic);
                    d.ExecQuery();
                }
            }
            if (!prijat) continue;
            db::Query q(t.rok, QStringLiteral("insert into V023 (POLVYS,TYP_PN,POLNIZ,MJ,MNOZ,PORADI,SKUP,KOEF,ZTRATY,DATZAR,DATPLAT)"
                                              " values (:POLVYS,'1',:POLNIZ,'ks',:MNOZ,1,'B',1,0,:DATZAR,null)"));
            // The start date is today at midnight, without the time of the import.
            q.ParamByName(QStringLiteral("DATZAR")).setDateTime(QDateTime(programtime::today(), QTime(0, 0)));
            q.ParamByName(QStringLiteral("POLVYS")).setString(rodic);
            q.ParamByName(QStringLiteral("POLNIZ")).setString(soucast);
            q.ParamByName(QStringLiteral("MNOZ")).setCurrency(*mnoz);
            q.ExecQuery();
            // A component missing on several lines of a parent is listed once for each of them.
            if (!jePolozkaC(t.rok, soucast)) chybne << rodic + QStringLiteral(" - ") + soucast;
            ++radku;
            posledni = rodic;
        }
        // Also reached when the user declined each parent in the file.
        if (radku == 0) throw TOdmitnutiUkonu(txtC("Nebyla načtena žádná položka kusovníu "), false);
    };
    return provadec.Proved(u, QStringLiteral("V023"));
}

} // namespace pripravavyroby
