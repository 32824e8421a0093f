/*
 * Loads a bank statement into memory tables (header H043, lines H044) and makes the few changes
 * allowed on it afterwards. The Definuj functions give the tables their fields and have to run
 * before the Nacti functions open and fill them. The deletion and both line updates first ask
 * ZjistiStav, inside the writing transaction, whether the statement has been posted or its
 * payments written, and throw TChybaKnihy if so. The remaining functions supply the line filter,
 * the SQL of the listings and the table of invoices an advice can choose from.
 */
#include "accounting/banky/sluzbavypisu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace banky {

namespace {

// Binds the key shared by the statement tables; the query passed in must have both parameters.
void klic(db::Query& q, int kniha, int64_t vypis)
{
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInteger(vypis);
}

// Every row of the query appended to the table and posted; a row whose post
// fails is dropped and the reading goes on.
void pripojRadky(db::Query& q, MemTable& t)
{
    // Reading starts at the current row, so the caller must have executed the query.
    for (; !q.Eof(); q.Next()) {
        t.Append();
        KopirujVetu(t, q);
        try {
            // Post can fail by returning false or by throwing. Both ways end in Cancel, so that
            // the next Append does not meet a half-filled record.
            if (!t.Post()) t.Cancel();
        } catch (const MemTableError&) {
            t.Cancel();
        }
    }
}

} // namespace

bool DefinujHlavu(MemTable& h043)
{
    if (!NaplnFieldDefs(h043, QStringLiteral("H043"))) return false;
    // MENA is not taken for granted among the H043 fields: NactiHlavu reads it from the account in
    // HC03. Both extra fields are added only when missing, so that no name is defined twice.
    if (!h043.hasField(QStringLiteral("MENA"))) h043.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    if (!h043.hasField(QStringLiteral("ZBYVACM"))) h043.addField(QStringLiteral("ZBYVACM"), MemFieldType::Currency);
    return true;
}

bool DefinujRadky(MemTable& h044) { return NaplnFieldDefs(h044, QStringLiteral("H044")); }
bool DefinujAvizo(MemTable& h045) { return NaplnFieldDefs(h045, QStringLiteral("H045")); }

bool NactiHlavu(db::Transaction& tr, int kniha, int64_t vypis, MemTable& h043)
{
    if (!h043.isActive()) h043.Open();
    // Emptied before the query runs, so a false result never leaves the header of the previous
    // statement in the table.
    h043.EmptyTable();
    // The left join keeps a header whose account is missing from HC03; its MENA is then null.
    db::Query q(tr, QStringLiteral("SELECT H043.*, HC03.MENA from H043 left join HC03 on HC03.KOD = H043.KNIHA"
                                   " WHERE (H043.KNIHA = :KNIHA) and (H043.VYPIS = :VYPIS)"));
    klic(q, kniha, vypis);
    q.ExecQuery();
    if (q.Eof()) return false;
    h043.Append();
    KopirujZDotazu(h043, q);
    try {
        if (!h043.Post()) h043.Cancel();
    } catch (const MemTableError&) {
        h043.Cancel();
    }
    // False also when the row was found but could not be posted to the table.
    return !h043.IsEmpty();
}

void NactiRadky(db::Transaction& tr, int kniha, int64_t vypis, MemTable& h044)
{
    if (!h044.isActive()) h044.Open();
    h044.EmptyTable();
    db::Query q(tr, QStringLiteral("SELECT * from H044 WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) ORDER BY RADEK"));
    klic(q, kniha, vypis);
    q.ExecQuery();
    // Lines come in RADEK order. One that fails to post is left out without notice, so the table
    // can hold fewer lines than the database.
    pripojRadky(q, h044);
}

// Answers from the header first and looks for payment rows only when DATUMUHR is empty. For a
// statement that does not exist the state comes back as constructed.
StavVypisu ZjistiStav(db::Transaction& tr, int kniha, int64_t vypis)
{
    StavVypisu s;
    {
        db::Query q(tr, QStringLiteral("select DATUMUC, DATUMUHR from H043 where (KNIHA = :KNIHA) and (VYPIS = :VYPIS)"));
        klic(q, kniha, vypis);
        q.ExecQuery();
        if (q.Eof()) return s;
        s.existuje = true;
        s.datumUc = q.FieldByName(QStringLiteral("DATUMUC")).AsDate();
        s.uhradyZapsany = q.FieldByName(QStringLiteral("DATUMUHR")).AsDate().isValid();
    }
    if (s.uhradyZapsany) return s;
    // Payment rows the statement wrote, of received or issued invoices.
    db::Query q(tr, QStringLiteral(
        "select count(*) from RDB$DATABASE where exists (select 1 from H071 where (ZDROJ = 'BV') and (DOKLAD = :DOKLAD))"
        " or exists (select 1 from H073 where (ZDROJ = 'BV') and (DOKLAD = :DOKLAD))"));
    // The document number joins book and statement: book 12, statement 34 gives 120034. It stays
    // unique only while statement numbers are below 10000. The cast comes before the
    // multiplication so that the product is computed in 64 bits.
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(int64_t(kniha) * 10000 + vypis);
    q.ExecQuery();
    // RDB$DATABASE holds exactly one row, so the count is 1 when either payment table has a row
    // for the document and 0 otherwise.
    s.uhradyZapsany = !q.Eof() && q.field(0).AsInteger() > 0;
    return s;
}

QString DuvodOdmitnuti(const StavVypisu& s, int kniha, int64_t vypis)
{
    // The statement is named as "12-34". The reasons are tested in a fixed order, so one both
    // posted and paid is reported as posted; an empty string means there is nothing to object to.
    const QString c = QString::number(kniha) + QLatin1Char('-') + QString::number(vypis);
    if (!s.existuje) return QStringLiteral("Výpis č.") + c + QStringLiteral(" nenalezen !");
    if (s.datumUc.isValid())
        return QStringLiteral("Výpis č.") + c + QStringLiteral(" je zaúčtován - nelze jej vymazat !");
    if (s.uhradyZapsany)
        return QStringLiteral("Z výpisu č.") + c + QStringLiteral(" byly zapsány úhrady faktur - nelze jej vymazat !");
    return QString();
}

void SmazVypis(TTransakceKnihy& t, int kniha, int64_t vypis)
{
    // Asked again in the write's own transaction: another workstation may
    // have posted the statement or written its payments meanwhile.
    const StavVypisu s = ZjistiStav(t.rok, kniha, vypis);
    // Thrown before the first delete, so a refused statement keeps all its rows.
    if (!s.lzeSmazat()) throw TChybaKnihy(DuvodOdmitnuti(s, kniha, vypis), QStringLiteral("statement posted or paid"));
    // Advice lines go first, then statement lines, then the header, so no step leaves rows whose
    // parent is already gone. All three run in the same transaction `t.rok`.
    for (const char* sql : {"delete from H045 where (Kniha = :Kniha) and (Vypis = :Vypis)",
                            "delete from H044 where (Kniha = :Kniha) and (Vypis = :Vypis)",
                            "delete from H043 where (Kniha = :Kniha) and (Vypis = :Vypis)"}) {
        db::Query q(t.rok, QString::fromLatin1(sql));
        klic(q, kniha, vypis);
        t.Proved(q);
    }
}

bool RadekVeFiltru(int polozka, const QString& typ, bool bezTypu)
{
    // The codes are those of pairing: "0" is unpaired, "3" and "4" are paired with a different
    // amount. A line without a code counts as unpaired, and an unknown filter item lets every line
    // through.
    switch (polozka) {
    case NesparovaneRadky: return bezTypu || typ == QLatin1String("0");
    // Codes are single digits, so comparing them as text gives the numeric order.
    case RozdilneRadky: return !bezTypu && typ > QLatin1String("2");
    default: return true;
    }
}

SestavaNesparovanych Nesparovane(int polozka)
{
    // The codes are spliced into the SQL as fixed literals chosen here; only book and statement
    // remain as parameters, to be bound by the caller.
    QString kody, titulek;
    switch (polozka) {
    case NesparovaneRadky:
        kody = QStringLiteral("'0'");
        titulek = QStringLiteral("Nespárované položky");
        break;
    case RozdilneRadky:
        kody = QStringLiteral("'3','4'");
        titulek = QStringLiteral("Spárované s rozdílnou částkou");
        break;
    default:
        kody = QStringLiteral("'0','3','4'");
        titulek = QStringLiteral("Nespárované a rozdílné položky");
        break;
    }
    return {QStringLiteral("select B.*"
                           "  from H044 B left join H043 A on A.Kniha = B.Kniha and A.Vypis = B.Vypis"
                           " where (B.Kniha = :KNIHA) and (B.Vypis = :VYPIS)"
                           "   and (Typ in (") +
                kody + QStringLiteral(")) order by B.Radek"),
            titulek};
}

// Lists the statement lines with their postings from H052. A line with several postings repeats,
// and one with none still appears, with the posting columns null. The columns from MD_DAL to
// FakturaUc show the side opposite the bank account 221: with UcetM 221100 and UcetD 311000,
// MD_DAL is DAL and UcetUc is 311000. When UcetM does not begin with 221, the UcetM side is shown
// with MD.
QString SqlZauctovani()
{
    // Posting columns such as Kurz get names of their own because B.* already brings a Kurz of the
    // line.
    return QStringLiteral(
        "select B.*, U.Datum as DatumUc, U.Obdobi, U.Dp, U.Poznamka as PoznamkaUc, U.UcetM, U.UcetD,"
        "       U.FakturaM, U.StredM, U.AnalM, U.VykonM, U.ZakazkaM,"
        "       U.FakturaD, U.StredD, U.AnalD, U.VykonD, U.ZakazkaD,"
        "       case when substring(UcetM from 1 for 3) = '221' then 'DAL' else 'MD' end as MD_DAL,"
        "       case when substring(UcetM from 1 for 3) = '221' then UcetD else UcetM end as UcetUc,"
        "       case when substring(UcetM from 1 for 3) = '221' then StredD else StredM end as Stred,"
        "       case when substring(UcetM from 1 for 3) = '221' then AnalD else AnalM end as Anal,"
        "       case when substring(UcetM from 1 for 3) = '221' then VykonD else VykonM end as Vykon,"
        "       case when substring(UcetM from 1 for 3) = '221' then ZakazkaD else ZakazkaM end as Zakazka,"
        "       case when substring(UcetM from 1 for 3) = '221' then FakturaD else FakturaM end as FakturaUc,"
        "       U.Kc as KcUc, U.CM as CMUc, U.Kurz as KurzUc, U.VarSym as VarSymUc,"
        "       U.DatPlatby, U.CMPlatby, U.MenaPlatby"
        "  from H044 B left join H043 A on A.Kniha = B.Kniha and A.Vypis = B.Vypis"
        "              left join H052 U on Zdroj = 'BV' and Doklad = A.DokladUc and Radek_H044 = B.Radek"
        " where (B.Kniha = :KNIHA) and (B.Vypis = :VYPIS)"
        " order by B.Radek, U.Radek");
}

void ZapisKurzRadku(TTransakceKnihy& t, int kniha, int64_t vypis, int64_t id, Currency kurz)
{
    const StavVypisu s = ZjistiStav(t.rok, kniha, vypis);
    // Unlike in SmazVypis, a statement not found in H043 does not stop the write; only an existing
    // one that is locked does.
    if (s.existuje && !s.lzeSmazat())
        throw TChybaKnihy(QStringLiteral("Výpis %1-%2 je zaúčtován nebo má zapsané úhrady, kurz řádku nelze změnit !").arg(kniha).arg(vypis),
                          QStringLiteral("statement posted or paid"));
    // The row is chosen by ID alone. Book and statement serve only the check above, so the caller
    // must pass those the line really belongs to.
    db::Query q(t.rok, QStringLiteral("update H044 set  Kurz = :KURZ where ID = :ID"));
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(kurz);
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    t.Proved(q);
}

void ZapisObratCMRadku(TTransakceKnihy& t, int kniha, int64_t vypis, int64_t id, Currency obratCM)
{
    // The same guard as in ZapisKurzRadku, asked again because each function can be called alone.
    // The update touches only ObratCM; a rate that changes with it needs its own call, in the same
    // `t` if both are to stand or fall together.
    const StavVypisu s = ZjistiStav(t.rok, kniha, vypis);
    if (s.existuje && !s.lzeSmazat())
        throw TChybaKnihy(QStringLiteral("Výpis %1-%2 je zaúčtován nebo má zapsané úhrady, řádek nelze změnit !").arg(kniha).arg(vypis),
                          QStringLiteral("statement posted or paid"));
    db::Query q(t.rok, QStringLiteral("update H044 set  ObratCM = :OBRATCM where ID = :ID"));
    q.ParamByName(QStringLiteral("OBRATCM")).setCurrency(obratCM);
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    t.Proved(q);
}

QString DotazUctu() { return QStringLiteral("select Kod, NazevUctu, CisloUctu, Smer, MENA, IBAN from HC03"); }

void FakturyDoTabulky(const std::vector<avizo::FakturaAviza>& faktury, MemTable& datF)
{
    // Fields are defined only on the first call, while the table has none; later calls reuse them
    // and replace the rows.
    if (datF.fieldCount() == 0) {
        const auto pole = [&datF](const char* n, MemFieldType t, int delka = 0) { datF.addField(QLatin1String(n), t, delka); };
        pole("FAKTURA", MemFieldType::LargeInt);
        pole("VARSYM", MemFieldType::LargeInt);
        pole("NAZEV", MemFieldType::String, 100);
        pole("FAKTCELK", MemFieldType::Currency);
        pole("MENA", MemFieldType::String, 3);
        pole("KURZ", MemFieldType::Currency);
        pole("CMZAPL", MemFieldType::Currency);
        pole("CMNEZAPL", MemFieldType::Currency);
        pole("DATVYST", MemFieldType::Date);
        pole("DATSPLAT", MemFieldType::Date);
        pole("KCNEZAPL", MemFieldType::Currency);
        pole("UCETUC", MemFieldType::String, 6);
    }
    if (!datF.isActive()) datF.Open();
    datF.EmptyTable();
    for (const avizo::FakturaAviza& f : faktury) {
        datF.Append();
        // Looks the field up in the record just appended, so it may be used only between Append
        // and Post.
        const auto p = [&datF](const char* n) { return datF.FieldByName(QLatin1String(n)); };
        p("FAKTURA").setAsInteger(f.faktura);
        p("VARSYM").setAsInteger(f.varsym);
        p("NAZEV").setAsString(f.nazev);
        p("FAKTCELK").setAsCurrency(f.faktCelk);
        p("MENA").setAsString(f.mena);
        p("KURZ").setAsCurrency(f.kurz);
        p("CMZAPL").setAsCurrency(f.cmZapl);
        p("CMNEZAPL").setAsCurrency(f.cmNezapl);
        // An invalid date is not written, which leaves the field without a value.
        if (f.datVyst.isValid()) p("DATVYST").setAsDate(f.datVyst);
        if (f.datSplat.isValid()) p("DATSPLAT").setAsDate(f.datSplat);
        p("KCNEZAPL").setAsCurrency(f.kcNezapl);
        p("UCETUC").setAsString(f.ucetUc);
        datF.Post();
    }
    // After the loop the table stands on the last invoice added; it is moved back so that the user
    // of the table starts at the first.
    if (!datF.IsEmpty()) datF.First();
}

} // namespace banky
