/*
 * Writes the payment orders of one bank account into a file for the bank and marks them sent,
 * keeping the file and the marks in step even when the program ends halfway. Inside one
 * transaction praceEx reads the account, orders and lines, has the content built, sets the marks,
 * writes the bytes under a temporary name and records the export in H059. Only after that commits
 * does ExportujPrikazy give the file its final name and delete the record. If the naming fails,
 * the marks are taken back. DokonciPreruseneExporty goes through the records left in H059 and
 * finishes or reverses each, so the record must always be committed together with the marks.
 */
#include "accounting/prikazy/exportprikazu.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <functional>
#include <memory>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "platform/programtime.h"
#include "shared/context/th002.h"

namespace prikazy {

namespace {

// The literals hold Czech letters in UTF-8, so they must not go through a Latin-1 conversion.
QString tEx(const char* s) { return QString::fromUtf8(s); }

const char* const ChybaExportuEx = "Při exportu příkazu došlo k chybě !";
// The order numbers of the export of marked orders, kept per connection.
const char* const ZnackyExportuEx = "H055EXP";

QString textEx(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString();
}

// The lines of one order, with the received invoice each pays.
QString dotazRadkuEx(const char* tabulka)
{
    // The text is written for H056 and also serves H058 by replacing the table name, so both
    // tables need all these columns. The LEFT JOIN keeps a line that has no invoice in H021; its
    // name and address columns are then null.
    QString s = QStringLiteral(
        "SELECT H056.KOD, H056.CISLO, H056.RADEK, H056.FAKTURA, H056.KNIHA,"
        "       H021.NAZEV, H021.NAZEV1, H021.NAZEV2, H021.ULICE, H021.MISTO, H021.PSC,"
        "       H056.CISLOUCTU, H056.SMER, H056.VARSYM, H056.KSYM, H056.SPECSYM,"
        "       H056.CASTKA, H056.TEXT,"
        "       H056.KODZEME, H056.IBAN, H056.BIC, H056.PLATTITUL, H056.ZUCTPOPL,"
        "       H056.BANNAZEV, H056.BANULICE, H056.BANMISTO, H056.PRINAZEV,"
        "       H056.UCELPLAT1, H056.UCELPLAT2, H056.UCELPLAT3, H056.UCELPLAT4"
        "  FROM H056 LEFT JOIN H021"
        "    ON H021.FAKTURA = H056.FAKTURA"
        " WHERE (H056.KOD = :KOD) AND (H056.CISLO = :CISLO)"
        " ORDER BY H056.RADEK");
    return s.replace(QStringLiteral("H056"), QLatin1String(tabulka));
}

// The columns of the lines' statement, in its order.
enum SloupecEx {
    // The values are positions in the SELECT of dotazRadkuEx, from sKod = 0 to sUcel1 = 27. A
    // column added, removed or moved there must be changed here too, or radekEx silently reads the
    // wrong field.
    sKod, sCislo, sRadek, sFaktura, sKniha, sNazev, sNazev1, sNazev2, sUlice, sMisto, sPsc, sCisloUctu, sSmer, sVarSym,
    sKSym, sSpecSym, sCastka, sText, sKodZeme, sIban, sBic, sPlatTitul, sZuctPopl, sBanNazev, sBanUlice, sBanMisto,
    sPriNazev, sUcel1
};

// A line as the layout needs it: the ABO file writes only the account,
// amount and symbols, the other layouts names, addresses and purposes too.
souborybanky::Radek radekEx(const db::Query& q, bool vse)
{
    // Null becomes an empty string, so the layouts need not tell the two apart.
    const auto t = [&q](int i) {
        const db::Field f = q.field(i);
        return f.isNull() ? QString() : f.AsString();
    };
    souborybanky::Radek r;
    r.radek = q.field(sRadek).AsInteger();
    r.cisloUctu = t(sCisloUctu);
    r.smer = t(sSmer);
    r.varSym = t(sVarSym);
    r.kSym = t(sKSym);
    r.specSym = t(sSpecSym);
    r.castka = q.field(sCastka).AsCurrency();
    // The fields below keep their defaults for the short layouts.
    if (!vse) return r;
    r.kniha = t(sKniha);
    r.text = t(sText);
    r.kodZeme = t(sKodZeme);
    r.iban = t(sIban);
    r.bic = t(sBic);
    r.platTitul = t(sPlatTitul);
    r.zuctPopl = t(sZuctPopl);
    r.banNazev = t(sBanNazev);
    r.banUlice = t(sBanUlice);
    r.banMisto = t(sBanMisto);
    r.priNazev = t(sPriNazev);
    // The four purposes have one name in the enum and are read as positions 27 to 30, so their
    // columns must stay together at the end of the SELECT.
    for (int i = 0; i < 4; ++i) r.ucel[i] = t(sUcel1 + i);
    r.nazev = t(sNazev);
    r.nazev1 = t(sNazev1);
    r.nazev2 = t(sNazev2);
    r.ulice = t(sUlice);
    r.misto = t(sMisto);
    r.psc = t(sPsc);
    return r;
}

// What the piece of work leaves for the caller.
struct PrubehEx {
    // Set only when HC03 has no row for the account; the refusal then carries no text, and this
    // flag is what tells the caller why.
    bool bezUctu = false;
    // The temporary name stays empty until just before the file is written, so a non-empty one
    // tells ExportujPrikazy that there may be a file to delete.
    QString docasny, soubor;
    int zaznam = 0;               // its row of H059
    QList<int64_t> oznacene;      // the orders it marks sent that were not sent before
};

// Orders 12 and 15 give "12,15" and no orders an empty string. The PRIKAZY column of H059 keeps
// this form and vratEx splits it again.
QString cislaEx(const QList<int64_t>& c)
{
    QStringList t;
    for (const int64_t x : c) t << QString::number(x);
    return t.join(QLatin1Char(','));
}

// The export's row of H059, written with its marks: the next start finds it
// when the program ends before the file has its name.
void zaznamEx(db::Transaction& tr, const ZadaniExportu& z, PrubehEx& p)
{
    // The number is drawn before the insert because the caller needs it after the commit to delete
    // the row. RDB$DATABASE has a single row, so the generator moves by one.
    db::Query id(tr, QStringLiteral("SELECT GEN_ID(H059_ID, 1) FROM RDB$DATABASE"));
    id.ExecQuery();
    p.zaznam = id.field(0).AsInteger();
    id.Close();
    db::Query q(tr, QStringLiteral("INSERT INTO H059 (ID, KOD, SOUBOR, DOCASNY, PRIKAZY, STANICE, DATZAPIS, CU) "
                                   "VALUES (:ID, :KOD, :SOUBOR, :DOCASNY, :PRIKAZY, :STANICE, :DATZAPIS, :CU)"));
    q.ParamByName(QStringLiteral("ID")).setInteger(p.zaznam);
    q.ParamByName(QStringLiteral("KOD")).setInteger(z.kod);
    q.ParamByName(QStringLiteral("SOUBOR")).setString(p.soubor);
    q.ParamByName(QStringLiteral("DOCASNY")).setString(p.docasny);
    q.ParamByName(QStringLiteral("PRIKAZY")).setString(cislaEx(p.oznacene));
    // The computer's name and the time of writing let DokonciPreruseneExporty tell an export still
    // under way from an interrupted one.
    q.ParamByName(QStringLiteral("STANICE")).setString(QSysInfo::machineHostName());
    q.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(programtime::now());
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
}

void zapisDocasnyEx(const QString& docasny, const QByteArray& obsah)
{
    QFile f(docasny);
    // NewOnly makes the opening fail when the name is already taken. The flush is part of the test
    // because a full disk may show only when the buffer is written out.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(obsah) != obsah.size() || !f.flush()) {
        // Taken before close(), which clears the error text.
        const QString chyba = f.errorString();
        f.close();
        QFile::remove(docasny);
        throw std::runtime_error(("Soubor " + docasny + " nelze zapsat: " + chyba).toStdString());
    }
    f.close();
    // Done while the transaction is still open, so the content is put on the disk before the marks
    // can be committed.
    safefile::sync(docasny);
}

// The account's layout and its order counter of the day, started again on a new day.
void UcetExportuEx(db::Transaction& tr, const ZadaniExportu& z, PrubehEx& p, souborybanky::Ucet& u, int& radPrik)
{
    QDate datPrik;
    {
        db::Query q(tr, QStringLiteral("SELECT NAZEVUCTU,CISLOUCTU,SMER,NAZKLIENTA,DATPRIK,RADPRIK,ADRESO,JMENSO,PRIPSO,"
                                       "ZPUSSO,ZPUSSOZ FROM HC03 WHERE KOD = :KOD"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(z.kod);
        q.ExecQuery();
        // A missing account ends the work before anything is changed.
        if (q.Eof()) {
            p.bezUctu = true;
            throw TOdmitnutiUkonu(QString(), false);
        }
        u.kod = z.kod;
        u.nazevUctu = textEx(q, "NAZEVUCTU");
        u.cisloUctu = textEx(q, "CISLOUCTU");
        u.smer = textEx(q, "SMER");
        u.nazKlienta = textEx(q, "NAZKLIENTA").toUpper();
        u.adresO = textEx(q, "ADRESO");
        u.jmensO = textEx(q, "JMENSO");
        u.pripsO = textEx(q, "PRIPSO");
        // The two layout codes, for domestic and foreign orders; praceEx picks one by
        // z.zahranicni.
        u.zpusSO = textEx(q, "ZPUSSO").trimmed();
        u.zpusSOZ = textEx(q, "ZPUSSOZ").trimmed();
        datPrik = q.FieldByName(QStringLiteral("DATPRIK")).isNull() ? QDate() : q.FieldByName(QStringLiteral("DATPRIK")).AsDate();
        radPrik = q.FieldByName(QStringLiteral("RADPRIK")).AsInteger();
    }
    // A null DATPRIK becomes an invalid date, which differs from today and counts as a new day.
    // With DATPRIK of yesterday and RADPRIK 7 the counter starts at 1; with today's date it goes
    // on from 7.
    const bool novyDen = datPrik != z.dnes;
    if (novyDen) {
        radPrik = 1;
        db::Query q(tr, QStringLiteral("UPDATE HC03 SET PORPRIK = 0, RADPRIK = 0 WHERE (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(z.kod);
        q.ExecQuery();
    }
}

// The orders to be sent, of this account only; those not yet sent are noted for their marks.
std::vector<souborybanky::Prikaz> PrikazyExportuEx(db::Transaction& tr, const ZadaniExportu& z, TDotazyUkonu& dotazy, PrubehEx& p)
{
    // The orders: of this account only, whatever numbers were given.
    QString vyber = QStringLiteral("SELECT KOD, CISLO, DATVYST, DATSPLAT, CELKEM, MENA, BP FROM H055 WHERE (KOD = :KOD)");
    // Each mode narrows the selection by account; the parameters added here are filled below under
    // the same conditions, so a new mode needs both places.
    switch (z.rezim) {
    case RezimExportu::Neodeslane: vyber += QStringLiteral(" AND (BP = 'N')"); break;
    case RezimExportu::Jeden: vyber += QStringLiteral(" AND (CISLO = :CISLO)"); break;
    case RezimExportu::Oznacene: {
        // However many are marked, they go as rows, never pasted into the text.
        db::Query smaz(tr, QStringLiteral("DELETE FROM ZNACKY WHERE TABULKA = :T"));
        // Rows left from an earlier export would otherwise join this selection.
        smaz.ParamByName(QStringLiteral("T")).setString(QLatin1String(ZnackyExportuEx));
        smaz.ExecQuery();
        // The number goes into both key columns as text; the selection below casts KLIC1 back to a
        // number.
        db::Query vloz(tr, QStringLiteral("INSERT INTO ZNACKY (TABULKA, DRUH, KLIC, KLIC1) VALUES (:T, 'Z', :K, :K)"));
        for (int64_t c : z.cisla) {
            vloz.ParamByName(QStringLiteral("T")).setString(QLatin1String(ZnackyExportuEx));
            vloz.ParamByName(QStringLiteral("K")).setString(QString::number(c));
            vloz.ExecQuery();
        }
        vyber += QStringLiteral(" AND (CISLO IN (SELECT CAST(KLIC1 AS BIGINT) FROM ZNACKY WHERE TABULKA = :T AND DRUH = 'Z'))");
        break;
    }
    }
    vyber += QStringLiteral(" ORDER BY CISLO");
    std::vector<souborybanky::Prikaz> prikazy;
    {
        db::Query q(tr, vyber);
        q.ParamByName(QStringLiteral("KOD")).setInteger(z.kod);
        // One order is asked for by number; an empty list asks for number 0.
        if (z.rezim == RezimExportu::Jeden)
            q.ParamByName(QStringLiteral("CISLO")).setInt64(z.cisla.isEmpty() ? 0 : z.cisla.first());
        if (z.rezim == RezimExportu::Oznacene) q.ParamByName(QStringLiteral("T")).setString(QLatin1String(ZnackyExportuEx));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            souborybanky::Prikaz o;
            o.kod = z.kod;
            o.cislo = q.FieldByName(QStringLiteral("CISLO")).AsInt64();
            o.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
            o.datSplat = q.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
            o.celkem = q.FieldByName(QStringLiteral("CELKEM")).AsCurrency();
            o.mena = textEx(q, "MENA");
            // These checks concern a single chosen order. A zero total means it was cancelled and
            // is refused; one already sent needs the user's consent, and a refusal there ends the
            // work without a text.
            if (z.rezim == RezimExportu::Jeden) {
                if (o.celkem == Currency())
                    throw TOdmitnutiUkonu(tEx("Příkaz nelze exportovat - byl vystornován !!"), false);
                if (textEx(q, "BP") == QLatin1String("A")
                    && !dotazy.Otazka(tEx("Pozor ! Příkaz již byl exportován !\rPokračovat v exportu příkazu ?"), false))
                    throw TOdmitnutiUkonu(QString(), false);
            }
            // Of orders 12 (already "A") and 15 ("N"), only 15 is noted. If the export is taken
            // back later, 12 stays marked as sent by its earlier export.
            if (textEx(q, "BP") != QLatin1String("A")) p.oznacene << o.cislo;
            prikazy.push_back(o);
        }
    }
    return prikazy;
}

// Refusals leave by exception, so the order of steps matters: the content is built and checked
// first, then the marks are set, and the file is written last, just before its record.
void praceEx(db::Transaction& tr, const ZadaniExportu& z, TDotazyUkonu& dotazy, PrubehEx& p)
{
    // The account and its layout.
    souborybanky::Ucet u;
    int radPrik = 0;
    UcetExportuEx(tr, z, p, u, radPrik);

    std::vector<souborybanky::Prikaz> prikazy = PrikazyExportuEx(tr, z, dotazy, p);

    // Foreign and domestic orders of the same account may use different layouts.
    const int format = souborybanky::CisloFormatu(z.zahranicni ? u.zpusSOZ : u.zpusSO);
    if (!souborybanky::ZnamyFormat(format)) {
        dotazy.Oznameni(tEx("Pro zvolený účet není zadán známý způsob exportu dat"));
        throw TOdmitnutiUkonu(tEx(ChybaExportuEx), false);
    }

    // The lines: an order's adjusted ones when it has them.
    {
        // Layouts 1 and 2 need only the short form of the lines.
        const bool vse = format != 1 && format != 2;
        db::Query q58(tr, dotazRadkuEx("H058"));
        db::Query q56(tr, dotazRadkuEx("H056"));
        for (souborybanky::Prikaz& o : prikazy) {
            // H058 is tried first and the loop stops at the first table that gives lines, so
            // adjusted and original lines are never mixed in one order. An order found in neither
            // keeps an empty list.
            for (db::Query* q : {&q58, &q56}) {
                q->ParamByName(QStringLiteral("KOD")).setInteger(o.kod);
                q->ParamByName(QStringLiteral("CISLO")).setInt64(o.cislo);
                for (q->ExecQuery(); !q->Eof(); q->Next()) o.radky.push_back(radekEx(*q, vse));
                // Closed so that the same statement can run again for the next order.
                q->Close();
                if (!o.radky.empty()) break;
            }
        }
    }

    souborybanky::Soubor s;
    try {
        s = souborybanky::Zapis(format, u, z.firma, prikazy, z.dnes, radPrik);
    } catch (const souborybanky::ChybaDat& e) {
        // Data the layout cannot take become a refusal with the layout's own message.
        throw TOdmitnutiUkonu(e.text, false);
    }
    // Without a single line nothing would be paid, so the work ends before any order is marked.
    if (s.radku == 0) throw TOdmitnutiUkonu(tEx(ChybaExportuEx), false);

    // Every selected order is sent now, one without lines too.
    {
        // Orders already "A" are written again without effect; which marks are new is known only
        // from p.oznacene.
        db::Query q(tr, QStringLiteral("UPDATE H055 SET BP = 'A' WHERE (KOD = :KOD) AND (CISLO = :CISLO)"));
        for (const souborybanky::Prikaz& o : prikazy) {
            q.ParamByName(QStringLiteral("KOD")).setInteger(o.kod);
            q.ParamByName(QStringLiteral("CISLO")).setInt64(o.cislo);
            q.ExecQuery();
        }
    }
    // Only these two layouts store the day and the counter as it stands after Zapis, so their next
    // export of the same day goes on from it. For the others DATPRIK is left as it was.
    if (format == 2 || format == 18) {
        db::Query q(tr, QStringLiteral("UPDATE HC03 SET DATPRIK = :DNES, RADPRIK = :RADPRIK WHERE (KOD = :KOD)"));
        q.ParamByName(QStringLiteral("DNES")).setDate(z.dnes);
        q.ParamByName(QStringLiteral("RADPRIK")).setInteger(radPrik);
        q.ParamByName(QStringLiteral("KOD")).setInteger(z.kod);
        q.ExecQuery();
    }
    if (z.rezim == RezimExportu::Oznacene) {
        // The selection has been read, so its helper rows are no longer needed.
        db::Query smaz(tr, QStringLiteral("DELETE FROM ZNACKY WHERE TABULKA = :T"));
        smaz.ParamByName(QStringLiteral("T")).setString(QLatin1String(ZnackyExportuEx));
        smaz.ExecQuery();
    }

    // The file: its folder, a file of the same name, the bytes under a
    // temporary name until the marks are committed.
    if (u.adresO.trimmed().isEmpty())
        throw TOdmitnutiUkonu(tEx("Pro zvolený účet není zadána složka pro export příkazů !"), false);
    // The folder comes from the full name that Zapis returned; the check above only makes sure
    // that the account has a folder set.
    const QFileInfo cil(s.jmeno);
    const QString slozka = cil.absolutePath();
    // mkpath also creates missing parent folders. A "no" and a failed creation end the same way.
    if (!QFileInfo(slozka).isDir()) {
        if (!dotazy.Otazka(tEx("Složka pro export neexistuje ! Chcete ji vytvořit ?"), true) || !QDir().mkpath(slozka))
            throw TOdmitnutiUkonu(tEx(ChybaExportuEx), false);
    }
    // Asked before the temporary file exists, so a refusal leaves nothing on the disk.
    if (cil.exists()
        && !dotazy.Otazka(tEx("Soubor ") + s.jmeno + tEx(" již existuje !\rPřepsat jej ?"), false))
        throw TOdmitnutiUkonu(tEx("Soubor ") + s.jmeno + tEx(" zůstal beze změny, příkazy nebyly exportovány."), false);
    // Noted before the writing starts, so ExportujPrikazy can delete the file whichever later step
    // fails. The name lies beside the target, so the final step replaces a file within one folder.
    p.docasny = safefile::siblingTempName(s.jmeno);
    p.soubor = s.jmeno;
    zapisDocasnyEx(p.docasny, s.obsah);
    // Inserted in the transaction that sets the marks: the two become visible together or not at
    // all.
    zaznamEx(tr, z, p);
}

void smazZaznamEx(db::Transaction& tr, int zaznam);

// The orders' marks taken back (only those the export set) and its row removed.
void vratEx(db::Transaction& tr, int zaznam, int kod, const QString& cisla)
{
    // An order is found by account and number together, and only one still marked "A" is changed.
    db::Query q(tr, QStringLiteral("UPDATE H055 SET BP = 'N' WHERE (KOD = :KOD) AND (CISLO = :CISLO) AND (BP = 'A')"));
    // "12,15" gives two updates. An empty list gives none, and only the record is removed.
    for (const QString& c : cisla.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ParamByName(QStringLiteral("CISLO")).setInt64(c.trimmed().toLongLong());
        q.ExecQuery();
    }
    // In the same transaction as the marks; a record left behind would have the next start deal
    // with this export again.
    smazZaznamEx(tr, zaznam);
}

void smazZaznamEx(db::Transaction& tr, int zaznam)
{
    db::Query q(tr, QStringLiteral("DELETE FROM H059 WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInteger(zaznam);
    q.ExecQuery();
}

// A small piece of work on the export's row: its removal, or the marks taken back with it.
TVysledekUkonu ukonZaznamuEx(db::Database& d, int zaznam, const std::function<void(db::Transaction&)>& prace)
{
    // Runs in a transaction of its own, apart from the finished export. The outcome is returned,
    // and a failure leaves the record for the next start.
    TUkonKnihy u;
    // Capturing by reference is enough here because Proved runs the work before this function
    // returns.
    u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
    u.rutina = QStringLiteral("TFormU17.ExportPrik");
    u.tabulkaChyby = QStringLiteral("H059");
    u.kliceChyby = [zaznam] { return QString::number(zaznam); };
    u.zprava = tEx("Chyba exportu příkazu k úhradě !");
    db::Transaction t(d);
    TProvadecUkonu provadec(t);
    return provadec.Proved(u, QStringLiteral("H059"), QString::number(zaznam));
}

} // namespace

VysledekExportu ExportujPrikazy(db::Transaction& rok, const ZadaniExportu& z, TDotazyUkonu& dotazy)
{
    VysledekExportu v;
    // Lives outside the work, which fills it by reference; after Proved it says what has to be
    // published or cleaned up.
    PrubehEx p;
    TUkonKnihy ukon;
    ukon.prace = [&](TTransakceKnihy& t) { praceEx(t.rok, z, dotazy, p); };
    ukon.rutina = QStringLiteral("TFormU17.ExportPrik");
    ukon.tabulkaChyby = QStringLiteral("H055");
    ukon.kliceChyby = [&z] { return QString::number(z.kod); };
    ukon.zprava = tEx("Chyba exportu příkazu k úhradě !");
    TProvadecUkonu provadec(rok);
    // The caller's hook runs once the work itself is done, and only if one was given.
    if (z.predPotvrzenim) provadec.poPraci = [&z](TTransakceKnihy&) { z.predPotvrzenim(); };
    v.ukon = provadec.Proved(ukon, QStringLiteral("H055"), QString::number(z.kod));
    // Copied before the result is tested, since a missing account always comes as a failure.
    v.bezUctu = p.bezUctu;
    if (!v.ukon.hotovo()) {
        // The work did not go through, so the temporary file must not stay in the folder as if an
        // export were waiting.
        if (!p.docasny.isEmpty()) QFile::remove(p.docasny);
        v.zprava = v.ukon.zprava;
        return v;
    }
    // The marks are in; the file takes its name, then the row goes. A program
    // ended in between leaves the row, which its next start finishes.
    if (z.poPotvrzeni) z.poPotvrzeni();
    QString chyba;
    db::Database& d = rok.database();
    const int zaznam = p.zaznam, kod = z.kod;
    const QString cisla = cislaEx(p.oznacene);
    // Only after the commit: were the file named first and the commit then failed, the bank could
    // get orders that still count as unsent and would be exported again.
    if (!safefile::publishReplace(p.docasny, p.soubor, &chyba)) {
        // Deleted before the marks go back, so if that step fails the next start has no temporary
        // file to publish.
        QFile::remove(p.docasny);
        // no file, no marks
        ukonZaznamuEx(d, zaznam, [&](db::Transaction& t) { vratEx(t, zaznam, kod, cisla); });
        v.zprava = tEx("Soubor ") + p.soubor + tEx(" se nepodařilo uložit: ") + chyba + tEx("\rPříkazy nebyly exportovány.");
        return v;
    }
    // a row left here is finished by the next start as a file already named
    ukonZaznamuEx(d, zaznam, [&](db::Transaction& t) { smazZaznamEx(t, zaznam); });
    // Set only here, when the marks are committed and the file has its name.
    v.zapsano = true;
    v.soubor = p.soubor;
    v.zprava = tEx("Byl zapsán příkaz k úhradě do: \r") + p.soubor;
    return v;
}

// For each record the files decide: a temporary file is published, a target alone means only the
// record was left, and neither means the marks go back. The returned messages cover finished and
// reversed exports; a leftover record is removed silently.
QStringList DokonciPreruseneExporty(db::Database& d)
{
    struct Zaznam {
        int id = 0, kod = 0;
        QString soubor, docasny, cisla, stanice;
        QDateTime kdy;
    };
    std::vector<Zaznam> zaznamy;
    QStringList slozky;
    {
        // Everything is read into memory first and this transaction ends with the block, because
        // each record is then settled in a transaction of its own.
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::TransactionGuard g(t);
        // Without the table there is nothing to finish, and the folders are not gone through
        // either.
        if (!db::tableExists(t, QStringLiteral("H059"))) return {};
        db::Query q(t, QStringLiteral("SELECT ID, KOD, SOUBOR, DOCASNY, PRIKAZY, STANICE, DATZAPIS FROM H059 ORDER BY ID"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            zaznamy.push_back({q.field(0).AsInteger(), q.field(1).AsInteger(), textEx(q, "SOUBOR"), textEx(q, "DOCASNY"),
                               textEx(q, "PRIKAZY"), textEx(q, "STANICE").trimmed(),
                               q.field(6).isNull() ? QDateTime() : q.field(6).AsDateTime()});
        q.Close();
        // The condition leaves out both null and empty folders.
        db::Query a(t, QStringLiteral("SELECT DISTINCT ADRESO FROM HC03 WHERE ADRESO > ''"));
        for (a.ExecQuery(); !a.Eof(); a.Next()) slozky << textEx(a, "ADRESO").trimmed();
    }
    QStringList zpravy;
    const QString stanice = QSysInfo::machineHostName();
    for (const Zaznam& z : zaznamy) {
        // Another computer's export may be under way (its file only it sees);
        // an hour after it began it is over, whoever finishes it.
        const bool stary = z.kdy.isValid() && z.kdy.secsTo(programtime::now()) > 3600;
        // An export begun at 8:00 on another computer is left alone at 8:40 and taken over at
        // 9:30, when 5400 seconds exceed the 3600. A record without a time never counts as old, so
        // only its own computer settles it.
        if (z.stanice != stanice && !stary) continue;
        const bool docasnyJe = QFileInfo::exists(z.docasny);
        // this computer's export still running in another program
        if (docasnyJe && !safefile::tempAbandoned(z.docasny) && !stary) continue;
        const QString prikazyText = z.cisla.isEmpty() ? QString() : tEx(" (příkazy č. ") + z.cisla + tEx(")");
        QString chyba;
        // The record is visible, so its marks were committed; giving the file its name completes
        // the export.
        if (docasnyJe && safefile::publishReplace(z.docasny, z.soubor, &chyba)) {
            // Reported only when the record is gone too. Otherwise the next start finds the file
            // already named and just removes the record.
            if (ukonZaznamuEx(d, z.id, [&](db::Transaction& t) { smazZaznamEx(t, z.id); }).hotovo())
                zpravy << tEx("Export příkazů k úhradě přerušený při minulém běhu programu byl dokončen:\rsoubor ") + z.soubor
                              + prikazyText + tEx(".");
            continue;
        }
        // Reached only without a temporary file, so the replacement had already taken place.
        if (!docasnyJe && QFileInfo::exists(z.soubor)) {
            // named already, only its row was left
            ukonZaznamuEx(d, z.id, [&](db::Transaction& t) { smazZaznamEx(t, z.id); });
            continue;
        }
        // Either the naming failed just now or there is no file at all. The file is deleted first,
        // so that none can be published for orders that count as unsent again.
        if (docasnyJe) QFile::remove(z.docasny);
        // The reason in brackets appears only when naming was tried and failed, since chyba is
        // otherwise empty. If taking the marks back fails, no message is added and the record
        // waits for the next start.
        if (ukonZaznamuEx(d, z.id, [&](db::Transaction& t) { vratEx(t, z.id, z.kod, z.cisla); }).hotovo())
            zpravy << tEx("Export příkazů k úhradě přerušený při minulém běhu programu byl vrácen:\rsoubor ") + z.soubor
                          + tEx(" nevznikl") + (chyba.isEmpty() ? QString() : tEx(" (") + chyba + tEx(")"))
                          + tEx(", příkazy") + (z.cisla.isEmpty() ? QString() : tEx(" č. ") + z.cisla)
                          + tEx(" nejsou označeny jako odeslané.");
    }
    // what a program killed before its marks were committed left in the bank's folders
    for (const QString& s : slozky) safefile::removeAbandonedTemps(s);
    return zpravy;
}

// Copies the company and user details out of the shared TH002 into a plain value of the type
// praceEx passes to Zapis as z.firma, so the layouts work from the task's data and not from the
// global context.
souborybanky::Firma FirmaZKontextu()
{
    souborybanky::Firma f;
    f.cisloFirmy = TH002.CisloFirmy;
    f.nazev = TH002.Nazev.str();
    f.jmeno = TH002.Jmeno.str();
    f.ulice = TH002.Ulice.str();
    f.misto = TH002.Misto.str();
    f.psc = TH002.PSC.str();
    f.uzivatel = TH002.Uzivatel.str();
    return f;
}

} // namespace prikazy
