/*
 * Keeps templates of stock overviews and computes their tables. A template is a head row in S161
 * with a list of warehouses and a prefix length, plus its item rows in S162. Both are read into
 * memory tables, checked and written back as a whole, with the creation time read earlier used to
 * notice another user's change. The computation reads the stored template from the database, not
 * the memory tables, so edits must be written before they show in it. Its result fills `dat21`,
 * with one row per item prefix and one amount column per warehouse, from which the export text is
 * made.
 */
#include "stock/polozky/stavypolotovaru.h"
#include <QSaveFile>
#include <optional>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::polozky {

namespace {

QString LS(const char* s) { return QString::fromUtf8(s); }

constexpr int kSloupcuStavu = 20;

// Column k runs from 1, so the names go from STAV101 to STAV120 and match the position in the
// warehouse list plus 101.
QString poleStavu(int k) { return QStringLiteral("STAV%1").arg(100 + k); }

int cisloSablonyS(const MemTable& t) { return t.FieldByName(LS("SABLONA")).AsInteger(); }

// The warehouses of a template's list: its numbers, or nothing for a part that is no number.
std::optional<QList<int>> skladySablonyS(const QString& seznam)
{
    QList<int> v;
    for (const QString& cast : seznam.split(QLatin1Char(','))) {
        const QString c = cast.trimmed();
        if (c.isEmpty()) continue;
        bool ok = false;
        const int s = c.toInt(&ok);
        if (!ok || s <= 0) return std::nullopt;
        v << s;
    }
    return v;
}

// The rows of `t` whose template is `sablona`, walked with the table's cursor.
template <class F>
void radkySablonyS(MemTable& t, int sablona, F&& f)
{
    for (t.First(); !t.Eof(); t.Next())
        if (cisloSablonyS(t) == sablona) f();
}

} // namespace

void DefinujSablonyStavu(db::Transaction& tr, MemTable& s161, MemTable& s162)
{
    static constexpr MemFieldSpec uzivatel[] = {{"UZIVATEL", MemFieldType::String, 20}};
    DefinujPodleTabulky(tr, s161, LS("S161"), uzivatel);
    DefinujPodleTabulky(tr, s162, LS("S162"));
}

void DefinujVypocetStavu(MemTable& dat21)
{
    // The fields are added at the first call only; later calls just empty the rows, so one table
    // can serve repeated computations.
    if (dat21.fieldCount() == 0) {
        static constexpr MemFieldSpec pole[] = {{"CISLO", MemFieldType::String, 20}, {"NAZEV", MemFieldType::String, 30}};
        dat21.addFields(pole);
        for (int k = 1; k <= kSloupcuStavu; ++k) {
            // The field spec holds a bare pointer into `n`, so the byte array must live until
            // addFields has run.
            const QByteArray n = poleStavu(k).toLatin1();
            const MemFieldSpec s[] = {{n.constData(), MemFieldType::Currency, 0}};
            dat21.addFields(s);
            dat21.fieldDef(dat21.fieldIndex(poleStavu(k))).displayFormat = LS("#,##0");
        }
    }
    if (!dat21.isActive()) dat21.Open();
    dat21.EmptyTable();
}

// Replaces the content of both tables and returns the creation time per template number.
// UkonZapisuSablonStavu needs such times to tell whether a template changed since it was read.
QMap<int, QDateTime> NactiSablonyStavu(db::Transaction& tr, MemTable& s161, MemTable& s162)
{
    VyprazdniTabulku(s161);
    VyprazdniTabulku(s162);
    QMap<int, QDateTime> casy;
    // The left join keeps a template whose user is no longer in H011; its user name is then null.
    db::Query h(tr, LS("select A.*, B.Uzivatel from S161 A left join H011 B on B.CU = A.CU order by A.Sablona"));
    for (h.ExecQuery(); !h.Eof(); h.Next()) {
        s161.Append();
        KopirujZDotazu(s161, h);
        s161.Post();
        casy.insert(h.FieldByName(LS("SABLONA")).AsInteger(), h.FieldByName(LS("VYTVORENO")).AsDateTime());
    }
    db::Query r(tr, LS("select * from S162 order by Sablona, Radek"));
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        s162.Append();
        KopirujZDotazu(s162, r);
        s162.Post();
    }
    s161.First();
    s162.First();
    return casy;
}

// Appends one row per usable key and returns how many. A number S010 does not know still gets a
// row, with no name or description from the database.
int NactiPolozkySablony(db::Transaction& tr, const QStringList& klice, int sablona, int posledniRadek, MemTable& s162)
{
    db::Query q(tr, LS("select Cislo, Nazev, Popis from S010 where Cislo = :Cislo"));
    int n = 0;
    for (const QString& k : klice) {
        // A key may carry a part before "++", which is dropped: "AB++123" gives "123". A key
        // without it is taken whole.
        const int i = k.indexOf(LS("++"));
        const QString cislo = (i < 0 ? k : k.mid(i + 2)).trimmed();
        if (cislo.isEmpty()) continue;
        q.Close();
        q.ParamByName(LS("CISLO")).setString(cislo);
        q.ExecQuery();
        s162.Append();
        s162.FieldByName(LS("SABLONA")).setAsInteger(sablona);
        s162.FieldByName(LS("CISLO")).setAsString(cislo);
        if (!q.Eof()) KopirujZDotazu(s162, q);
        // Row numbers go in steps of 5 after the last one: with `posledniRadek` 20 the new rows
        // get 25, 30 and so on. Counting `n` instead of the keys leaves no gap for a skipped blank
        // key.
        s162.FieldByName(LS("RADEK")).setAsInteger(posledniRadek + 5 * (n + 1));
        s162.Post();
        ++n;
    }
    return n;
}

// Returns the first message, or an empty text when all is in order. Both cursors are moved, and
// stay on the offending row when a message is given.
QString KontrolaSablonStavu(MemTable& s161, MemTable& s162, const QSet<int>& sablony)
{
    QMap<int, int> znaku;
    for (s161.First(); !s161.Eof(); s161.Next()) {
        const int s = cisloSablonyS(s161);
        // This test stands before the filter, so a number that is not positive is refused even in
        // a template outside `sablony`.
        if (s <= 0) return LS("Šablona musí mít kladné číslo !");
        if (!sablony.contains(s)) continue;
        const std::optional<QList<int>> sklady = skladySablonyS(s161.TextPole(LS("SKLADY")));
        if (!sklady) return LS("Sklady šablony %1 nejsou seznamem čísel skladů oddělených čárkou !").arg(s);
        if (sklady->isEmpty()) return LS("Šablona %1 nemá zadány sklady !").arg(s);
        znaku.insert(s, s161.FieldByName(LS("CISLOPOCETZN")).AsInteger());
    }
    for (s162.First(); !s162.Eof(); s162.Next()) {
        const int s = cisloSablonyS(s162);
        if (!znaku.contains(s)) continue;
        const QString cislo = s162.TextPole(LS("CISLO")).trimmed();
        // A prefix cannot be longer than the number it is cut from: with a length of 6, item
        // "1234" is refused. Rows of templates that were not checked above are passed over.
        if (znaku.value(s) > cislo.size())
            return LS("Číslo položky %1 šablony %2 je kratší než %3 znaků předčíslí !").arg(cislo).arg(s).arg(znaku.value(s));
    }
    return {};
}

// Only describes the write; the work runs when the caller executes it. The lambda holds the two
// tables by reference and `z` by value, so the tables must outlive the returned object and still
// hold the edited rows at that time.
TUkonKnihy UkonZapisuSablonStavu(MemTable& s161, MemTable& s162, const ZapisSablonStavu& z)
{
    TUkonKnihy u;
    u.zmena = LS("Zápis šablon stavů polotovarů");
    QStringList cisla;
    for (int s : z.zmenene + z.smazane) cisla << QString::number(s);
    // The numbers are sorted as text, so 10 comes before 9. It makes the key the same whatever the
    // order of the edits.
    cisla.sort();
    u.klice = cisla.join(QLatin1Char(','));
    u.tabulkaChyby = LS("S161");
    u.rutina = LS("TFormSEY.ZapisData");
    u.zprava = LS("Šablony se nepodařilo zapsat !");
    u.prace = [&s161, &s162, z](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        db::Query cas(tr, LS("select Vytvoreno from S161 where Sablona = :Sablona"));
        db::Query smazR(tr, LS("delete from S162 where Sablona = :Sablona"));
        db::Query smazH(tr, LS("delete from S161 where Sablona = :Sablona"));
        // Changed templates are deleted as well and inserted anew below. A number must not stand
        // in both lists: for a template read earlier, the second pass would find its row gone and
        // report a foreign change.
        for (int s : z.zmenene + z.smazane) {
            // another workstation's change since the read stands
            cas.Close();
            cas.ParamByName(LS("SABLONA")).setInteger(s);
            cas.ExecQuery();
            const bool ulozena = !cas.Eof();
            // A template read earlier conflicts when its row is gone or bears another time; one
            // not read before conflicts when its number is already stored.
            const bool jinde = z.nactene.contains(s) ? (!ulozena || cas.field(0).AsDateTime() != z.nactene.value(s)) : ulozena;
            // Earlier templates of the loop may be deleted by now, so the transaction must be
            // rolled back after this exception.
            if (jinde) throw TZmenaJinde(LS("Šablonu %1 mezitím změnil jiný uživatel !\rNačtěte šablony znovu.").arg(s));
            for (db::Query* q : {&smazR, &smazH}) {
                q->Close();
                q->ParamByName(LS("SABLONA")).setInteger(s);
                q->ExecQuery();
            }
        }
        // The server sets a new creation time at each write. Times read before it no longer match,
        // so the templates must be read again before the next write.
        db::Query h(tr, LS("insert into S161 (Sablona, NazevSablony, StavyPocetDM, CisloPocetZn, Sklady, CU, Vytvoreno)"
                           " values (:Sablona, :NazevSablony, :StavyPocetDM, :CisloPocetZn, :Sklady, :CU, current_timestamp)"));
        db::Query r(tr, LS("insert into S162 (Sablona, Radek, Cislo, Nazev, Popis) values (:Sablona, :Radek, :Cislo, :Nazev, :Popis)"));
        for (int s : z.zmenene) {
            radkySablonyS(s161, s, [&] {
                h.Close();
                NastavParamDotazu(s161, h);
                // Set after the row's values, so that the user who writes replaces the one stored
                // in the row.
                h.ParamByName(LS("CU")).setInteger(z.cu);
                h.ExecQuery();
            });
            radkySablonyS(s162, s, [&] {
                r.Close();
                NastavParamDotazu(s162, r);
                r.ExecQuery();
            });
        }
    };
    return u;
}

// Without a stored template the result carries a message, and `dat21` is left defined but empty.
VysledekStavu VypoctiStavy(db::Transaction& tr, int sablona, MemTable& dat21)
{
    VysledekStavu v;
    DefinujVypocetStavu(dat21);
    db::Query h(tr, LS("select * from S161 where Sablona = :Sablona"));
    h.ParamByName(LS("SABLONA")).setInteger(sablona);
    h.ExecQuery();
    if (h.Eof()) {
        v.zprava = LS("Šablona %1 není zapsána !").arg(sablona);
        return v;
    }
    v.nazev = h.FieldByName(LS("NAZEVSABLONY")).AsString().trimmed();
    const int znaku = h.FieldByName(LS("CISLOPOCETZN")).AsInteger();
    // A list that cannot be read counts as empty here: the rows are still made, but without
    // amounts.
    const QList<int> seznam = skladySablonyS(h.FieldByName(LS("SKLADY")).AsString()).value_or(QList<int>());
    db::Query sc04(tr, LS("select Nazev, MailAdresa from SC04 where Sklad = :Sklad"));
    QList<int> sklady;
    for (int s : seznam) {
        sc04.Close();
        sc04.ParamByName(LS("SKLAD")).setInteger(s);
        sc04.ExecQuery();
        // Skipping an unknown warehouse in both lists keeps captions and columns aligned. For
        // "1,7,3" without a warehouse 7, STAV101 belongs to 1 and STAV102 to 3.
        if (sc04.Eof()) continue;
        const QString mail = sc04.field(1).AsString().trimmed();
        // an e-mail address is no caption; the warehouse's name is then
        v.sloupce << (mail.isEmpty() || mail.contains(QLatin1Char('@')) ? sc04.field(0).AsString().trimmed() : mail);
        sklady << s;
    }
    db::Query radky(tr, LS("select Cislo, Nazev from S162 where Sablona = :Sablona order by Radek"));
    radky.ParamByName(LS("SABLONA")).setInteger(sablona);
    db::Query stav(tr, LS("select sum(Zust) as Zust from S011 where Sklad = :Sklad and Cislo starting :Cislo"));
    for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
        // With a length of 3, item "12345" becomes "123", and the sums below take in every card of
        // the warehouse whose number starts so.
        const QString predcisli = radky.field(0).AsString().trimmed().left(znaku);
        dat21.Append();
        dat21.FieldByName(LS("CISLO")).setAsString(predcisli);
        dat21.FieldByName(LS("NAZEV")).setAsString(radky.field(1).AsString().trimmed());
        // Warehouses beyond the twentieth have no column and are not summed.
        for (int k = 1; k <= qMin(int(sklady.size()), kSloupcuStavu); ++k) {
            stav.Close();
            stav.ParamByName(LS("SKLAD")).setInteger(sklady[k - 1]);
            stav.ParamByName(LS("CISLO")).setString(predcisli);
            stav.ExecQuery();
            // A sum over no cards is null, and it is stored as zero. Columns without a warehouse
            // are not set at all, which the export tells apart.
            dat21.FieldByName(poleStavu(k)).setAsCurrency(stav.field(0).isNull() ? Currency() : stav.field(0).AsCurrency());
        }
        dat21.Post();
    }
    dat21.First();
    return v;
}

QByteArray TextExportuStavu(MemTable& dat21, const QStringList& sloupce)
{
    QString t = LS("Cislo;Nazev;");
    for (const QString& s : sloupce) t += s + QLatin1Char(';');
    t += LS("\r\n");
    for (dat21.First(); !dat21.Eof(); dat21.Next()) {
        t += dat21.TextPole(LS("CISLO")).trimmed() + QLatin1Char(';') + dat21.TextPole(LS("NAZEV")).trimmed() + QLatin1Char(';');
        for (int k = 1; k <= kSloupcuStavu; ++k) {
            const MemField f = dat21.FieldByName(poleStavu(k));
            // Amounts are written without decimals, and a null leaves an empty field between the
            // semicolons, so the later columns keep their place.
            t += (f.isNull() ? QString() : f.AsCurrency().toString(0)) + QLatin1Char(';');
        }
        t += LS("\r\n");
    }
    dat21.First();
    return codepage::encode(t, "windows-1250");
}

bool ZapisExportuStavu(const QString& soubor, MemTable& dat21, const QStringList& sloupce)
{
    const QByteArray text = TextExportuStavu(dat21, sloupce);
    QSaveFile f(soubor);
    // QSaveFile writes to a temporary file and puts it in place of the target at commit. When
    // opening, writing or the commit fails, the result is false and an existing file keeps its old
    // content.
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.commit();
}

} // namespace stock::polozky
