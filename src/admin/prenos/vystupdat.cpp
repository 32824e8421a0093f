/*
 * Selects the records of a batch and writes them either as queue rows in HP01 or as files in the
 * target node's folder. Vyber fills a TVyberDavky, and Zapis turns it into a piece of work that
 * reserves the number, marks the records and writes the output and the journal row. Files are
 * first written under a temporary suffix and listed in TZapsanaDavka. Once the work has been
 * committed DokonciSoubory gives them their final names, and after a failure ZahodSoubory deletes
 * them. UklidSlozky settles files left by an interrupted run, using the journal to tell the two
 * cases apart.
 */
#include "admin/prenos/vystupdat.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "transfer/paket.h"
#include "transfer/uzly.h"

namespace {

QString txtVD(const char* t) { return QString::fromUtf8(t); }

const QString kNezapsanoVD = QString::fromUtf8("Dávku se nepodařilo zapsat !");

// Serves both as the ORDER BY of the selection and as the KLICE text of a queue row, so the order
// of `klice` matters in both.
QString klicoveSloupceVD(const TDruhDavky& d) { return d.klice.join(QLatin1Char(',')); }

// The selection statement of a kind, by its own columns (never a value in its text).
QString vyberVD(const TDruhDavky& d, bool jedenDoklad)
{
    // This kind sends totals, one row per warehouse of the control copy SK11, so neither the BP
    // filter nor `jedenDoklad` applies to it.
    if (d.druh == QLatin1String("KS"))
        return QStringLiteral("SELECT SKLAD, (select NAZEV from SC04 where SC04.SKLAD = SK11.SKLAD) as NAZEVSKLADU, "
                              "count(*) as POCETPOL, sum(KMNOZ + PNMNOZ + KPRIJEM + PNPRIJEM - KVYDEJ - PNVYDEJ) as KCZUST "
                              "FROM SK11 GROUP BY SKLAD ORDER BY SKLAD");
    const QString s = QStringLiteral("SELECT %1 FROM %2 ").arg(d.sloupce, d.tabulka);
    // A document asked for by number is taken whatever its BP, so one already sent can be sent
    // again; the general selection below takes just those with 'N'.
    if (jedenDoklad) return s + QStringLiteral("WHERE (DOKLAD = :DOKLAD)");
    return s + QStringLiteral("WHERE BP = 'N' ORDER BY ") + klicoveSloupceVD(d);
}

// `v.druh` must be set and the query must stand on a row. The key is kept as trimmed text in the
// order of `klice`, the order in which oznacVD binds it again.
void pridejRadekVD(TVyberDavky& v, db::Query& q)
{
    TRadekVyberu r;
    for (const QString& k : std::as_const(v.druh->klice)) r.klic << q.FieldByName(k).AsString().trimmed();
    r.protokol = RadekProtokolu(v.druh->tabulka, q);
    v.radky.push_back(std::move(r));
}

// The node's row: its name and folder; refused when the firm's network has no such node.
void uzelVD(db::Transaction& tr, TVyberDavky& v, int mistniUzel)
{
    // The node must lie between 1 and kNejvyssiUzel and differ from the local one; this is settled
    // before the database is asked.
    if (v.proUzel < 1 || v.proUzel > kNejvyssiUzel || v.proUzel == mistniUzel)
        throw TChybaKnihy(txtVD("Uzel %1 nelze zvolit jako cílový uzel dávky !").arg(v.proUzel), QString());
    db::Query q(tr, QStringLiteral("select NAZEV, ADRES_OUT from H014 where UZEL = :UZEL"));
    q.ParamByName(QStringLiteral("UZEL")).setInteger(v.proUzel);
    q.ExecQuery();
    if (q.Eof()) throw TChybaKnihy(txtVD("Uzel %1 není v definici firemní sítě !").arg(v.proUzel), QString());
    v.nazevProUzlu = q.field(0).AsString().trimmed();
    // The stored address is not used directly: SlozkaUzlu turns it into the folder the files go
    // to.
    v.slozka = SlozkaUzlu(q.field(1).AsString());
}

QString zpusobVD(db::Transaction& tr, const QString& tabulka, int uzel)
{
    db::Query q(tr, QStringLiteral("select ZPUSOB from HP02 where (TABULKA = :TABULKA) and (PROUZEL = :PROUZEL)"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ParamByName(QStringLiteral("PROUZEL")).setInteger(uzel);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

// Asked before each call of DalsiCislo, in the preview as well as in cisloVD, so that a missing
// series does not reach the numbering.
bool radaVD(db::Transaction& tr, const TDruhDavky& d)
{
    db::Query q(tr, QStringLiteral("select count(*) from H015 where TYPKNIHY = :TYP and KOD = :KOD"));
    q.ParamByName(QStringLiteral("TYP")).setString(d.rada);
    q.ParamByName(QStringLiteral("KOD")).setInteger(d.kod);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

// The next number of the kind's series reserved in the work; a kind without
// its series is refused rather than written as batch 0. The series is looked
// up first: the numbering's own warning is a box for the user, the refusal
// here is the work's message.
qint64 cisloVD(db::Transaction& tr, const TDruhDavky& d, int mistniUzel)
{
    // Series 91 is created on demand; the other kinds must have theirs set up beforehand. The
    // series is looked up again below, so one that could not be created still ends in the refusal.
    if (d.kod == 91 && !radaVD(tr, d)) ZalozRaduKontrolnihoStavu(tr, mistniUzel);
    qint64 c = 0;
    if (radaVD(tr, d)) {
        db::Query q(tr);
        // With true the number is reserved; Vyber passes false for its preview.
        c = DalsiCislo(d.rada, d.kod, true, q);
    }
    // Catches both a missing series, where `c` stayed 0, and a numbering that gave no positive
    // number.
    if (c < 1)
        throw TOdmitnutiUkonu(txtVD("Není nastavena číselná řada dávek %1 / %2 - dávku nelze zapsat !").arg(d.rada).arg(d.kod));
    return c;
}

// The four pointer arguments are optional: a null pointer is stored as NULL, whereas a pointer to
// an empty string is stored as that string.
void vlozFrontuVD(db::Transaction& tr, const QString& druh, qint64 davka, int uzel, const TDruhDavky& d,
                  const QString* hodnota1, const QString* hodnoty, const QString* text, const QString* protokol)
{
    db::Query q(tr, QStringLiteral("INSERT INTO HP01 ( DRUH, DAVKA, PROUZEL, TABULKA, KLICE, HODNOTY, HODNOTA1, TEXT, PROTOKOL) "
                                   "VALUES (:DRUH, :DAVKA, :PROUZEL, :TABULKA, :KLICE, :HODNOTY, :HODNOTA1, :TEXT, :PROTOKOL)"));
    q.ParamByName(QStringLiteral("DRUH")).setString(druh);
    q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
    q.ParamByName(QStringLiteral("PROUZEL")).setInteger(uzel);
    q.ParamByName(QStringLiteral("TABULKA")).setString(d.tabulka);
    q.ParamByName(QStringLiteral("KLICE")).setString(klicoveSloupceVD(d));
    const auto nastav = [&q](const char* p, const QString* h) {
        if (h) q.ParamByName(QLatin1String(p)).setString(*h);
        else q.ParamByName(QLatin1String(p)).setNull();
    };
    nastav("HODNOTA1", hodnota1);
    nastav("HODNOTY", hodnoty);
    nastav("TEXT", text);
    nastav("PROTOKOL", protokol);
    q.ExecQuery();
}

QString nazevUzluVD(db::Transaction& tr, int uzel)
{
    db::Query q(tr, QStringLiteral("select NAZEV from H014 where UZEL = :UZEL"));
    q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

void oznacVD(db::Transaction& tr, const TDruhDavky& d, const TRadekVyberu& r)
{
    // Table and key names come from the kind's definition and the values are bound. A kind with
    // the single key DOKLAD gives WHERE (DOKLAD = :K0); a second key would add an AND with :K1.
    QString sql = QStringLiteral("UPDATE %1 SET BP = 'A' WHERE (%2 = :K0)").arg(d.tabulka, d.klice.value(0));
    for (int i = 1; i < d.klice.size(); ++i) sql += QStringLiteral(" AND (%1 = :K%2)").arg(d.klice[i]).arg(i);
    db::Query q(tr, sql);
    for (int i = 0; i < d.klice.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setString(r.klic.value(i));
    q.ExecQuery();
}

// Writes under the final path plus the suffix, so a reader looking for the final name does not see
// the file yet. QSaveFile replaces its target on commit, so even the temporary name does not show
// half a file. The path is recorded after success, and the order of recording is later the order
// of renaming.
void zapisSouborVD(TZapsanaDavka& z, const QString& cesta, const QByteArray& data)
{
    const QString docasny = cesta + z.pripona;
    QSaveFile f(docasny);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(txtVD("Soubor %1 nelze zapsat: %2").arg(docasny, f.errorString()).toStdString());
    z.docasne << docasny;
}

// The data files of a stock document batch: the documents, their lines and
// serial numbers, each item and partner once, in first use. A partner is
// taken by the document's partner number, the key the receiver matches by.
std::vector<TPaketDat> dataSD(db::Transaction& tr, const std::vector<TRadekVyberu>& radky)
{
    // Five packets in the order of TabulkyDavkySD: documents S021, lines S022, serial numbers
    // S023, items S010, partners H031. The receiver picks them by the same positions.
    std::vector<TPaketDat> p(5);
    // Every file carries its table's columns, also when no row of it goes:
    // a packet without columns is no packet its reader takes.
    for (int i = 0; i < int(p.size()); ++i) {
        db::Query m(tr, QStringLiteral("select first 0 * from ") + TabulkyDavkySD()[i]);
        m.ExecQuery();
        PridejRadky(p[size_t(i)], m);
    }
    // Both sets span the whole batch, not one document, so an item used by two documents is sent
    // once.
    QSet<QString> polozky;
    QSet<qint64> partneri;
    const auto radkyZ = [&tr](TPaketDat& cil, const QString& sql, const QString& param, const QVariant& hodnota) {
        db::Query q(tr, sql);
        q.ParamByName(param).setValue(hodnota);
        q.ExecQuery();
        PridejRadky(cil, q);
    };
    for (const TRadekVyberu& r : radky) {
        const qint64 doklad = r.klic.value(0).toLongLong();
        db::Query h(tr, QStringLiteral("select * from S021 where (DOKLAD = :DOKLAD)"));
        h.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        h.ExecQuery();
        // A document that is no longer there when the batch is written is passed over together
        // with its lines.
        if (h.Eof()) continue;
        // Read before the query is handed to PridejRadky, so the value does not depend on where
        // that call leaves the cursor.
        const std::optional<int64_t> odb = h.FieldByName(QStringLiteral("CISODB")).AsOptionalInt64();
        PridejRadky(p[0], h);
        radkyZ(p[1], QStringLiteral("select * from S022 where (DOKLAD = :DOKLAD) order by RADEK"), QStringLiteral("DOKLAD"), doklad);
        radkyZ(p[2], QStringLiteral("select * from S023 where (DOKLAD = :DOKLAD) order by RADEK, PORADI"), QStringLiteral("DOKLAD"),
               doklad);
        db::Query c(tr, QStringLiteral("select CISLO from S022 where (DOKLAD = :DOKLAD) order by RADEK"));
        c.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        for (c.ExecQuery(); !c.Eof(); c.Next()) {
            const QString cislo = c.field(0).AsString();
            if (cislo.isEmpty() || polozky.contains(cislo)) continue;
            polozky.insert(cislo);
            radkyZ(p[3], QStringLiteral("select * from S010 where (CISLO = :CISLO)"), QStringLiteral("CISLO"), cislo);
        }
        // NULL, zero and negative numbers mean no partner row. Documents with CISODB 12, 12 and 0
        // query H031 once, for 12.
        if (odb && *odb > 0 && !partneri.contains(*odb)) {
            partneri.insert(*odb);
            radkyZ(p[4], QStringLiteral("select * from H031 where (CISLO = :CISLO)"), QStringLiteral("CISLO"), QVariant::fromValue(*odb));
        }
    }
    return p;
}

// The order of writing matters: the accompanying list goes last because it holds the digests of
// the data files, and because DokonciSoubory renames in the same order, so the list appears under
// its final name after the files it names.
void souboryVD(db::Transaction& tr, const TVyberDavky& v, const TKontextPrenosu& k, TZapsanaDavka& z)
{
    // A missing folder is not created; the exception makes the whole work fail, including the
    // marks and the journal row.
    if (!QFileInfo(v.slozka).isDir()) throw std::runtime_error(txtVD("Složka %1 neexistuje").arg(v.slozka).toStdString());
    const QString druh = v.druh->druh;
    TPruvodka pr;
    pr.nazevFirmy = k.firma;
    pr.uzel = k.uzel;
    pr.druhDat = druh;
    pr.davka = z.davka;
    pr.proUzel = v.proUzel;
    pr.nazevProUzel = v.nazevProUzlu;
    pr.nazevUzlu = nazevUzluVD(tr, k.uzel);
    // The month stands before the day in this text.
    pr.datZapis = k.cas.toString(QStringLiteral("MM.dd.yyyy hh:mm"));
    // The protocol already has CRLF line ends. Reducing them to LF first keeps the second
    // replacement from turning a CRLF into CR CR LF.
    QString text = z.protokol;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    zapisSouborVD(z, SouborDavky(v.slozka, druh, z.davka, QStringLiteral("_PROT.TXT")), codepage::encode(text, codepage::CP1250));
    if (druh == QLatin1String("SD")) {
        const std::vector<TPaketDat> data = dataSD(tr, v.radky);
        for (int i = 0; i < int(data.size()); ++i) {
            const QByteArray b = data[size_t(i)].zapis();
            const QString tab = TabulkyDavkySD()[i];
            zapisSouborVD(z, SouborDavky(v.slozka, druh, z.davka, QLatin1Char('_') + tab + QStringLiteral(".DAT")), b);
            // Table and digest are appended together, since the receiver pairs the two lists by
            // index. The digest is taken from the very bytes written.
            pr.tabulky << tab;
            pr.otisky << OtiskDat(b);
        }
    }
    zapisSouborVD(z, SouborDavky(v.slozka, druh, z.davka, QStringLiteral("_PRUV.DAT")), ZapisPruvodky(pr));
}

} // namespace

TVyberDavky TVystupDat::Vyber(db::Transaction& tr, const QString& druh, int proUzel, int mistniUzel, const QStringList& oznacene)
{
    TVyberDavky v;
    v.druh = DruhDavky(druh);
    if (!v.druh) throw TChybaKnihy(txtVD("Neznámý druh dávky (%1)").arg(druh), QString());
    v.proUzel = proUzel;
    uzelVD(tr, v, mistniUzel);
    v.zpusob = zpusobVD(tr, v.druh->tabulka, proUzel);
    // Marked documents count for kind SD alone; other kinds, and SD with nothing marked, take the
    // general selection.
    if (v.druh->druh == QLatin1String("SD") && !oznacene.isEmpty()) {
        v.oznacene = true;
        db::Query q(tr, vyberVD(*v.druh, true));
        for (const QString& d : oznacene) {
            bool ok = false;
            const qint64 cislo = d.trimmed().toLongLong(&ok);
            // A text that is not a number is skipped, as is a number without a document; the rest
            // keep the order in which they were marked.
            if (!ok) continue;
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
            q.ExecQuery();
            if (!q.Eof()) pridejRadekVD(v, q);
            // Closed so that the one prepared statement can be run again for the next number.
            q.Close();
        }
    } else {
        db::Query q(tr, vyberVD(*v.druh, false));
        for (q.ExecQuery(); !q.Eof(); q.Next()) pridejRadekVD(v, q);
    }
    // Just a preview: Zapis reserves its own number, which can differ when another batch is
    // written in between. Without a series the preview is left as it was initialised.
    if (radaVD(tr, *v.druh)) {
        db::Query n(tr);
        v.nahled = DalsiCislo(v.druh->rada, v.druh->kod, false, n);
    }
    return v;
}

// Returns work that rebuilds SK11, from which the KS selection then reads, as a copy of the stock
// cards S011 of the local node's warehouses.
TUkonKnihy TVystupDat::UkonKontrolnihoStavu(int mistniUzel)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH11.ZapisData");
    u.zprava = txtVD("Nepodařilo se vytvořit stav místních skladů pro kontrolu !");
    u.prace = [mistniUzel](TTransakceKnihy& t) {
        // The names are taken from SK11 and used on both sides of the insert, so values are copied
        // by name and the column order of the two tables may differ. S011 must have each column of
        // SK11.
        QStringList sloupce;
        {
            db::Query m(t.rok, QStringLiteral("select first 0 * from SK11"));
            m.ExecQuery();
            for (int i = 0; i < m.fieldCount(); ++i) sloupce << m.fieldName(i).toUpper();
        }
        // Checked before the delete, so a node without warehouses does not lose its previous copy.
        db::Query s(t.rok, QStringLiteral("select count(*) from SC04 where UZEL = :UZEL"));
        s.ParamByName(QStringLiteral("UZEL")).setInteger(mistniUzel);
        s.ExecQuery();
        if (s.field(0).AsInteger() == 0) throw TChybaKnihy(txtVD("Nepodařilo se vytvořit stav místních skladů pro kontrolu !"), {});
        // The whole table is emptied, so warehouses that no longer belong to the node disappear
        // from the copy too.
        db::Query d(t.rok, QStringLiteral("delete from SK11"));
        d.ExecQuery();
        const QString c = sloupce.join(QLatin1Char(','));
        db::Query i(t.rok, QStringLiteral("insert into SK11 (%1) select %1 from S011 where SKLAD in "
                                          "(select SKLAD from SC04 where UZEL = :UZEL)").arg(c));
        i.ParamByName(QStringLiteral("UZEL")).setInteger(mistniUzel);
        i.ExecQuery();
    };
    return u;
}

QString TVystupDat::RadekVyberu(const TKontextPrenosu& k, int pocet)
{
    return CasProtokolu(k.cas) + txtVD("Vybráno %1 záznamů pro přenos !").arg(pocet);
}

// The selection, protocol and context are copied into the work, but `z` is captured by reference:
// it must live until the work has run and is then needed by DokonciSoubory or ZahodSoubory.
TUkonKnihy TVystupDat::Zapis(const TVyberDavky& v, const QString& protokol, const TKontextPrenosu& k, TZapsanaDavka& z)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH11.ZapisData");
    u.zprava = kNezapsanoVD;
    u.prace = [v, protokol, k, &z](TTransakceKnihy& t) {
        const TDruhDavky& d = *v.druh;
        z = TZapsanaDavka();
        // Must be set before the first file is written: zapisSouborVD appends it and
        // DokonciSoubory cuts off the same length.
        z.pripona = PriponaRozpracovane(k);
        // Line ends are normalised and blank lines at the end dropped, so the separator follows
        // the last text directly. "a", "b" and an empty line become just "a" and "b".
        QStringList p = protokol.split(QLatin1Char('\n'));
        for (QString& r : p) r.remove(QLatin1Char('\r'));
        while (!p.isEmpty() && p.last().isEmpty()) p.removeLast();
        p << CaraProtokolu();
        z.davka = cisloVD(t.rok, d, k.uzel);
        // The rule is read again here, so a change made since the selection applies. "3" means
        // files; anything else, including no rule, means the queue.
        const QString zpusob = zpusobVD(t.rok, d.tabulka, v.proUzel);
        const bool soubory = zpusob == QLatin1String("3");
        QStringList klice;
        for (const TRadekVyberu& r : v.radky) {
            QString klic;
            // Each key value is closed by '#', so the values 10 and 2 give "10#2#".
            for (const QString& h : r.klic) klic += h + QLatin1Char('#');
            klice << klic;
            if (!r.protokol.isEmpty()) p << r.protokol;
            if (d.bp) oznacVD(t.rok, d, r);
            // In the queue each warehouse gets its own 'D' row and number, and the next number is
            // reserved at once. If the series gives 40 and rises by one, three warehouses take 40
            // to 42, and 43 is left for the 'I' row and the journal below.
            if (d.druh == QLatin1String("KS") && !soubory) {
                const QString sklad = r.klic.value(0);
                vlozFrontuVD(t.rok, QStringLiteral("D"), z.davka, v.proUzel, d, &sklad, nullptr, nullptr, nullptr);
                z.davka = cisloVD(t.rok, d, k.uzel);
            }
        }
        p << CaraProtokolu() << CasProtokolu(k.cas) + txtVD("počet vět: %1").arg(v.radky.size());
        if (soubory) {
            // Prepending reverses the order: the finished heading reads firm and node first, then
            // the kind, number and target, then the separator.
            p.prepend(CaraProtokolu());
            p.prepend(QStringLiteral("%1 %2%3  pro uzel %4 - %5").arg(d.popis, d.druh).arg(z.davka).arg(v.proUzel).arg(v.nazevProUzlu));
            p.prepend(QStringLiteral("%1  Uzel: %2 - %3").arg(k.firma).arg(k.uzel).arg(nazevUzluVD(t.rok, k.uzel)));
            p << txtVD("Dávku vytvořil a zapsal %1").arg(k.uzivatel);
        }
        z.protokol = p.join(QStringLiteral("\r\n"));
        // The 'I' row describes the batch as a whole: HODNOTY holds the keys of all its records,
        // one per line, and HODNOTA1 stays NULL.
        if (!soubory) {
            const QString hodnoty = klice.join(QStringLiteral("\r\n"));
            vlozFrontuVD(t.rok, QStringLiteral("I"), z.davka, v.proUzel, d, nullptr, &hodnoty, &d.popis, &z.protokol);
        }
        ZapisDenikDavky(t.rok, k, d.druh, z.davka, v.proUzel, z.protokol);
        // Files come last, when the protocol is complete. A failed write throws out of the work
        // that also holds the journal row, so UklidSlozky will not find such a batch recorded.
        if (soubory) souboryVD(t.rok, v, k, z);
    };
    return u;
}

// Meant for after the commit, because renaming makes the batch visible to the receiver. On a
// failure the list in `d` is kept, and files still under the suffix can be finished by UklidSlozky
// if the batch is in the journal.
bool TVystupDat::DokonciSoubory(TZapsanaDavka& d, QString* chyba)
{
    for (const QString& docasny : std::as_const(d.docasne)) {
        const QString cil = docasny.chopped(d.pripona.size());
        // QFile::rename does not overwrite an existing file, so an older one of that name has to
        // go first.
        QFile::remove(cil);
        if (!QFile::rename(docasny, cil)) {
            if (chyba) *chyba = txtVD("Soubor %1 nelze přejmenovat").arg(docasny);
            return false;
        }
    }
    d.docasne.clear();
    return true;
}

// Touches just the temporary names, so files already given their final names stay.
void TVystupDat::ZahodSoubory(TZapsanaDavka& d)
{
    for (const QString& f : std::as_const(d.docasne)) QFile::remove(f);
    d.docasne.clear();
}

int TVystupDat::UklidSlozky(db::Transaction& tr, const QString& slozka, const TKontextPrenosu& k)
{
    const QDir dir(slozka);
    // The suffix is built from the context, so files in progress under a different suffix are not
    // matched.
    const QStringList rozpracovane = dir.entryList({QLatin1String("*") + PriponaRozpracovane(k)}, QDir::Files, QDir::Name);
    db::Query q(tr, QStringLiteral("select count(*) from H081 where DRUH = :DRUH and DAVKA = :DAVKA"));
    int hotovo = 0;
    // The accompanying list comes last, so that a listing never sees a batch before its files.
    for (int kolo = 0; kolo < 2; ++kolo)
        for (const QString& jmeno : rozpracovane) {
            // Round 0 handles the data files and protocols, round 1 the accompanying lists.
            const bool pruvodka = jmeno.contains(QLatin1String("_PRUV.DAT"));
            if (pruvodka != (kolo == 1)) continue;
            const QString druh = jmeno.left(2);
            // The number lies between the two-letter kind and the first underscore: in
            // SD15_S021.DAT the underscore is at 4, so two characters from position 2 give 15. A
            // name without a number gives 0 and counts as not recorded.
            const qint64 davka = jmeno.mid(2, jmeno.indexOf(QLatin1Char('_')) - 2).toLongLong();
            q.ParamByName(QStringLiteral("DRUH")).setString(druh);
            q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
            q.ExecQuery();
            // A journal row shows that the work was committed, so the file is valid and just lacks
            // its final name. Without one the records were not sent and the file is deleted.
            const bool zapsana = DruhDavky(druh) && davka > 0 && q.field(0).AsInteger() > 0;
            q.Close();
            const QString cesta = dir.filePath(jmeno);
            if (zapsana) {
                const QString cil = cesta.chopped(PriponaRozpracovane(k).size());
                QFile::remove(cil);
                if (QFile::rename(cesta, cil)) ++hotovo;
            } else {
                QFile::remove(cesta);
            }
        }
    // Counts the files renamed, not the batches; deleted files are not included.
    return hotovo;
}
