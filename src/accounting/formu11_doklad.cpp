// A journal document written: the "Zapsat" handler of the entry page with
// its write in one transaction of the firm database (the document number
// reserved in it, the change log, the posting history, the payment texts and
// the back-links into the source books), and the working copy "U052A.DAT" of
// the lines with reading it back.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

#include "accounting/formu11_uhrady.h"

using namespace denik;

// ---------------------------------------------------------------- the working copy of the lines

QString TFormU11::SouborU052() const
{
    const QString prac = DataModule1 && !DataModule1->workDir.isEmpty() ? DataModule1->workDir : QDir::tempPath();
    return QDir(prac).filePath(QStringLiteral("U052A.DAT"));
}

bool TFormU11::UlozPracovniKopii()
{
    // The copy appears whole or not at all: a crash while saving leaves the
    // previous copy as it was.
    const QString cesta = SouborU052();
    if (!U052.saveToFile(cesta)) {
        ZapisLog(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat"));
        return false;
    }
    safefile::sync(QFileInfo(cesta).path());
    return true;
}

void TFormU11::btnNactiU052Click()
{
    if (!porizuje()) return;
    const QString cesta = SouborU052();
    if (!QFile::exists(cesta)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nenalezen !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu načíst položky posledně zapsaného dokladu ?"))) return;
    if (U052.state() != MemTable::State::Browse) U052.Cancel();
    MemTable kopie(QStringLiteral("U052"));
    if (!kopie.loadFromFile(cesta)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze načíst !"));
        return;
    }
    startPor = true;
    U052.DisableControls();
    U052.EmptyTable();
    for (kopie.First(); !kopie.Eof(); kopie.Next()) {
        U052.Append();
        for (int i = 0; i < kopie.fieldCount(); ++i) {
            const int f = U052.fieldIndex(kopie.fieldDef(i).name);
            if (f >= 0 && !kopie.field(i).isNull()) U052.FieldByName(kopie.fieldDef(i).name).setValue(kopie.field(i).AsVariant());
        }
        U052.Post();
    }
    U052.First();
    U052.EnableControls();
    startPor = false;
    PrepocetSouctu();
}

// ---------------------------------------------------------------- "Zapsat"

void TFormU11::btnZapsatClick(QObject* sender)
{
    (void)sender;
    // Only the entry page writes: entry on the analysis pages (budgets, opening
    // balances, statement rows) comes with the ledger analyses.
    if (!porizuje() || PageControl1->currentIndex() >= 2) return;
    if (U052.isActive() && U052.state() != MemTable::State::Browse) U052.Post();
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    bool dokoncit = false;
    ZapisDoklad(dokoncit);
    if (!dokoncit) {
        // A failed write leaves the entry open as it was, with its message.
        btnZapsat->setEnabled(true);
        return;
    }
    // The written document joins the vouchers of this entry; an invoice set to
    // print its voucher at once prints it now.
    tiskZdroj = zdroj;
    if (FormU01) {
        FormU01->seznamDok << zdroj + QString::number(doklad);
        if ((zdroj == QLatin1String("FP") && TU001.FPTiskUcDok == 1) || (zdroj == QLatin1String("FV") && TU001.FVTiskUcDok == 1))
            FormU01->TiskUcDokl(tiskZdroj, 0, 0, 21, QStringLiteral("01"));
    }
    if (nova) ++PocetVet1;
    if (nova && druhZapisu == 0) {
        // The next document of an ordinary entry starts at once.
        btnZapsat->setEnabled(true);
        StartPorizeni();
        return;
    }
    // After a correction, a copy or a request: the vouchers, then back to browsing on the written document.
    if (FormU01 && !FormU01->seznamDok.isEmpty() && tiskPoOdchodu()) FormU01->TiskUcDokl(tiskZdroj, 0, 0, 21, QStringLiteral("01"));
    druhZapisu = 0;
    tiskDokl1 = 0;
    const QString z = zdroj;
    const int64_t d = doklad;
    TFormH90::btnZrusitClick(nullptr);
    klic1 = z;
    klic2 = QString::number(d);
    klic3 = QStringLiteral("1");
    if (pFIBDataSet1->Active()) {
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {z, QString::number(d)});
    }
}

void TFormU11::ZapisDoklad(bool& dokoncit)
{
    dokoncit = false;
    errText.clear();
    msgText.clear();
    // The lines outlive a failed write in the working copy.
    UlozPracovniKopii();
    const int64_t puvodniDoklad = doklad;
    const bool hlavickaOtevrena = U051.isActive() && U051.state() != MemTable::State::Browse;
    db::Transaction& tr = *pFIBTransactionU1;
    const bool dalsi = dalsiRokZapisu = dalsiRokOtevren();
    try {
        // Statements left on the next year's database by a failed write are discarded now.
        if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
        db::TransactionGuard zaruka(tr, db::TransactionGuard::Fresh);
        ZapisData(dokoncit);
        if (predPotvrzenim) predPotvrzenim();
        if (dalsi) {
            // Both years or neither: the next year's opening balance of the
            // account follows the statement, and both databases commit together.
            if (typDok == TypBanka) prenesZustatekUctu(tr, doklad / 10000);
            db::commitTwoPhase(tr, DataModule1->TransDalsiRok);
        } else {
            zaruka.commit();
        }
        dokoncit = true;
        klic1 = zdroj;
        klic2 = QString::number(doklad);
        klic3 = QStringLiteral("1");
        return;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
    }
    if (msgText.isEmpty()) msgText = QStringLiteral("Zápis změn se nepovedl !");
    dokoncit = false;
    tr.rollbackQuietly();
    if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
    doklad = puvodniDoklad;
    // The header stays open for editing, as it was before "Zapsat".
    if (hlavickaOtevrena && U051.isActive() && U051.state() == MemTable::State::Browse && !U051.IsEmpty()) U051.Edit();
    DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormU11.ZapisData"), msgText, errText);
    ZapisLog(errText);
    ui::ShowMessage(msgText);
}

void TFormU11::ZapisData(bool& dokoncit)
{
    db::Transaction& tr = *pFIBTransactionU1;
    if (!tr.active()) tr.start();
    dokoncit = false;
    const bool nova = bF2;
    const bool dalsi = dalsiRokZapisu;
    const QString zapis = nova ? QStringLiteral("zápis") : QStringLiteral("oprava");
    if (U052.state() != MemTable::State::Browse) U052.Post();
    if (U052.IsEmpty()) {
        msgText = QStringLiteral("Nejsou zadány žádné položky, doklad není možné zapsat !");
        throw std::runtime_error("the document has no lines");
    }
    if (U051.state() != MemTable::State::Browse) U051.Post();
    U052.DisableControls();
    struct Povolit {
        MemTable& t;
        ~Povolit() { t.EnableControls(); }
    } povolit{U052};

    const QDate datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    const int32_t obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();

    // A new general document gets its number now, reserved in this transaction:
    // a write that rolls back leaves the number free again.
    if (nova && typDok >= TypObecny1 && typDok <= TypObecny3) {
        const int kniha = typDok == TypObecny1 ? TU001.KnihaU1 : typDok == TypObecny2 ? TU001.KnihaU2 : TU001.KnihaU3;
        db::Query q(tr);
        const int64_t cislo = DalsiCislo(zdroj, kniha, true, q);
        if (cislo <= 0) {
            if (cislo == 0) msgText = QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení");
            throw std::runtime_error("no number of the series " + zdroj.toStdString());
        }
        doklad = cislo;
    }
    if (!nova && typDok == TypObecny3 && dalsi) VymazUhradyDalsiRok();

    StranaDokladu hlavicka{zapisText(U051, "UCETD"), zapisCislo(U051, "FAKTURAD"), zapisText(U051, "STREDD"),
                           zapisText(U051, "ANALD"), zapisText(U051, "VYKOND"), zapisCislo(U051, "ZAKAZKAD")};
    switch (typDok) {
    case TypBanka: {
        const bool cizi = !zapisText(U051, "MENA").isEmpty() && zapisText(U051, "MENA") != QLatin1String("CZK");
        QString sql = QStringLiteral("UPDATE HC03 SET\n");
        if (nova) sql += QStringLiteral("  VYPIS = :VYPIS,\n");
        if (cizi) sql += QStringLiteral("  CR_CM = CR_CM + :CR_CM,\n  DB_CM = DB_CM + :DB_CM,\n");
        sql += QStringLiteral("  CR = CR + :CR,\n  DB = DB + :DB\n WHERE KOD = :KOD");
        db::Query q(tr, sql);
        const int64_t hDoklad = zapisCislo(U051, "DOKLAD");
        if (nova) q.ParamByName(QStringLiteral("VYPIS")).setInt64(hDoklad % 10000 + 1);
        if (cizi) {
            q.ParamByName(QStringLiteral("CR_CM")).setCurrency(celkDALCM - puvCRCM);
            q.ParamByName(QStringLiteral("DB_CM")).setCurrency(celkMDCM - puvDBCM);
            tiskDokCM = true;
        }
        q.ParamByName(QStringLiteral("CR")).setCurrency(celkDAL - puvCR);
        q.ParamByName(QStringLiteral("DB")).setCurrency(celkMD - puvDB);
        q.ParamByName(QStringLiteral("KOD")).setInt64(zapisCislo(U051, "RADEK"));
        q.ExecQuery();
        if (db::tableExists(tr, "H043")) {
            db::Query v(tr, QStringLiteral("UPDATE H043 SET\n  DATUMUC = :DATUMUC,\n  KURZ = COALESCE(KURZ,1)\n"
                                           " WHERE (KNIHA = :KNIHA) AND (DOKLADUC = :DOKLADUC)"));
            v.ParamByName(QStringLiteral("DATUMUC")).setDate(datum);
            v.ParamByName(QStringLiteral("KNIHA")).setInt64(zapisCislo(U051, "RADEK"));
            v.ParamByName(QStringLiteral("DOKLADUC")).setInt64(hDoklad);
            v.ExecQuery();
        }
        doklad = hDoklad;
        ZapisParam(TH002.CU, QStringLiteral("H052F2BV"), QString::number(zapisCislo(U051, "RADEK")));
        if (!nova && dalsi) VymazUhradyDalsiRok();
        break;
    }
    case TypPokladna: {
        const int64_t kniha = zapisCislo(U051, "RADEK"), cislo = zapisCislo(U051, "DOKLAD");
        doklad = DokladPokladny(int(kniha), cislo);
        ZapisParam(TH002.CU, QStringLiteral("H052F2PP"), QString::number(kniha));
        // The cash book's marks and history where the cash books are installed.
        if (!db::tableExists(tr, "H025")) break;
        db::Query q(tr, QStringLiteral("UPDATE H025 SET\n  DATUMUC = :DATUM\n"
                                       " WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        q.ParamByName(QStringLiteral("KNIHA")).setInt64(kniha);
        q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
        q.ExecQuery();
        db::Query c(tr, QStringLiteral("select *\n  from H025\n where (Kniha = :Kniha) and (Znak = :Znak) and (Doklad = :Doklad)"));
        c.ParamByName(QStringLiteral("Kniha")).setInt64(kniha);
        c.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
        c.ParamByName(QStringLiteral("Doklad")).setInt64(cislo);
        c.ExecQuery();
        if (!c.Eof() && db::tableExists(tr, "H080")) {
            db::Query h(tr, QStringLiteral("INSERT INTO H080 (Kniha,Znak,Doklad,Text,Datum,Popis,NazevDO,Castka,CU)\n"
                                           "  VALUES (:Kniha,:Znak,:Doklad,:Text,:Datum,:Popis,:NazevDO,:Castka,:CU)"));
            h.ParamByName(QStringLiteral("Kniha")).setInt64(kniha);
            h.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
            h.ParamByName(QStringLiteral("Doklad")).setInt64(cislo);
            h.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("zaúčtování dokladu - období ") + QString::number(obdobi));
            for (const char* p : {"Datum", "Popis", "NazevDO", "Castka"})
                h.ParamByName(QLatin1String(p)).setValue(c.FieldByName(QLatin1String(p)).AsVariant());
            h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
            h.ExecQuery();
        }
        break;
    }
    case TypFakturaP:
    case TypFakturaV: {
        const bool prijata = typDok == TypFakturaP;
        const char* tab = prijata ? "H021" : "H023";
        // The invoice's posted mark where the invoice books are installed.
        if (db::tableExists(tr, tab)) {
            db::Query q(tr, QStringLiteral("UPDATE %1 SET\n  UCETUC = :UCETUC,\n  ZAUCT = :ZAUCT\n  WHERE (FAKTURA = :FAKTURA)")
                                .arg(QLatin1String(tab)));
            q.ParamByName(QStringLiteral("UCETUC")).setString(hlavicka.ucet);
            q.ParamByName(QStringLiteral("ZAUCT")).setString(QStringLiteral("A"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(hlavicka.faktura);
            q.ExecQuery();
            if (dalsi) DataModule1->ProvedVDalsimRoce(q);
        }
        doklad = zapisCislo(U051, "DOKLAD");
        vlozHistoriiFaktury(tr, prijata ? "H072" : "H074", doklad,
                            zapis + QStringLiteral(" zaúčtování - účetní doklad ") + zdroj + QLatin1Char('-')
                                + QString::number(doklad) + QStringLiteral(" částka ") + castkaZapisu12(zapisKc(U051, "KC")),
                            dalsi);
        break;
    }
    default: break;
    }

    // The journal rows, with the payment texts of the rows that pay an invoice.
    DokladDeniku d;
    d.zdroj = zdroj;
    d.doklad = doklad;
    d.datum = datum;
    d.obdobi = obdobi;
    d.cu = int16_t(TH002.CU);
    ZpusobZauctovani z;
    z.typ = typDok;
    z.polMD = polMD;
    z.znak = znak;
    z.pomUcet = TU001.PomUcet.str().trimmed();
    int n = 0;
    for (U052.First(); !U052.Eof(); U052.Next()) {
        ++n;
        QString pu;
        if (typDok == TypBanka) pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("0"));
        else if (typDok == TypObecny3) pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("9"));
        z.pu = pu;
        RadekDeniku r = RadekZPolozky(U052, z, hlavicka);
        // The identity ties the row to its payment records here and in the next year.
        if (r.guid.isEmpty()) r.guid = NovyGuidRadku();
        if (typDok != TypBanka) {
            r.cm = Currency();
            r.mena.clear();
            r.kurz = Currency::fromInt(1);
            r.koefKurzu = Currency::fromInt(1);
        }
        const TabulkyUhrady tu = (typDok == TypBanka || typDok == TypObecny3) ? tabulkyTridy(pu) : TabulkyUhrady{};
        if (tu.platby) {
            if (typDok == TypObecny3) r.datPlatby = datum;
            ZapisUhradu(r, tu.platby, tu.historie, tu.prijata, n, nova, dalsi);
        }
        if (typDok == TypBanka && zapisCislo(U052, "ID_H047") > 0 && db::tableExists(tr, "H047")) {
            db::Query s(tr, QStringLiteral("update H047 set\n  DatZapl = :DatZapl\n where ID = :ID"));
            s.ParamByName(QStringLiteral("DatZapl")).setDate(U052.FieldByName(QStringLiteral("DATUM")).AsDate());
            s.ParamByName(QStringLiteral("ID")).setInt64(zapisCislo(U052, "ID_H047"));
            s.ExecQuery();
        }
        d.radky.push_back(std::move(r));
    }
    ZapisDokladDeniku(tr, d, !nova);
    // The row identities given now stay with the lines, so that a correction keeps them.
    int i = 0;
    for (U052.First(); !U052.Eof(); U052.Next(), ++i) {
        if (zapisText(U052, "GUID") == d.radky[size_t(i)].guid) continue;
        startPor = true;
        U052.Edit();
        U052.FieldByName(QStringLiteral("GUID")).setAsString(d.radky[size_t(i)].guid);
        U052.Post();
        startPor = false;
    }
    // The change log names the written document.
    ZapisDenikQry(QryDenik.get(), Tabulka, zdroj + QLatin1Char('-') + QString::number(doklad),
                  nova ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky"), popisZmeny,
                  seznamZmen.join(QLatin1Char('\n')));
    dokoncit = true;
}

void TFormU11::ZapisUhradu(const RadekDeniku& r, const char* platby, const char* historie, bool prijata, int radek,
                           bool nova, bool dalsi)
{
    db::Transaction& tr = *pFIBTransactionU1;
    const int64_t faktura = prijata ? r.fakturaM : r.fakturaD;
    QString text = QStringLiteral("úhrada - ") + (nova ? QStringLiteral("zápis ") : QStringLiteral("oprava ")) + zdroj
                   + QStringLiteral(" - ") + QString::number(doklad) + QLatin1Char('/') + QString::number(radek)
                   + QStringLiteral(" částka ") + castkaZapisu12(r.kc) + QStringLiteral(" Kč");
    if (r.cmPlatby && !r.cmPlatby->isZero()) text += castkaZapisu12(*r.cmPlatby) + QLatin1Char(' ') + r.menaPlatby;
    vlozHistoriiFaktury(tr, historie, faktura, text, dalsi);
    if (!dalsi) return;
    // The next year gets its payment record from the ledger itself.
    db::Transaction& t = DataModule1->TransDalsiRok;
    if (!t.active()) t.start();
    db::Query del(t, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(platby)));
    del.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    del.ExecQuery();
    db::Query ins(t, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KcDPHPD,CM,MENA,KURZ,KOEFKURZU,TEXT,GUID,CU)\n"
                                    "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,0,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)")
                         .arg(QLatin1String(platby)));
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    if (r.datPlatby.isValid()) ins.ParamByName(QStringLiteral("DATUM")).setDate(r.datPlatby);
    else ins.ParamByName(QStringLiteral("DATUM")).setNull();
    ins.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
    ins.ParamByName(QStringLiteral("CM")).setCurrency(r.cmPlatby.value_or(Currency()));
    ins.ParamByName(QStringLiteral("MENA")).setString(r.menaPlatby);
    ins.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz.isZero() ? Currency::fromInt(1) : r.kurz);
    ins.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(r.koefKurzu.isZero() ? Currency::fromInt(1) : r.koefKurzu);
    ins.ParamByName(QStringLiteral("TEXT")).setString(r.poznamka.left(80));
    ins.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    ins.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    ins.ExecQuery();
}

void TFormU11::VymazUhradyDalsiRok()
{
    db::Query q(*pFIBTransactionU1, QStringLiteral("select B.*\n  from H052 B\n where (B.ZDROJ = :ZDROJ) and (B.DOKLAD = :DOKLAD)\n"
                                                   " order by B.Radek"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const TabulkyUhrady tu = tabulkyTridy(tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QStringLiteral("0")));
        if (!tu.platby) continue;
        vymazUhraduDalsiRok(tu.platby, q.FieldByName(QLatin1String(tu.prijata ? "FAKTURAM" : "FAKTURAD")).AsInt64(),
                            q.FieldByName(QStringLiteral("GUID")).AsString().trimmed(), q.FieldByName(QStringLiteral("DOKLAD")).AsInt64(),
                            q.FieldByName(QStringLiteral("RADEK")).AsInteger(), q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
    }
}
