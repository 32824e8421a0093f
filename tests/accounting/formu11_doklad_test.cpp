// The journal writes, loads back and cancels documents: a new document with
// its number reserved in the write, its history and change log; refused
// documents; a failed write that keeps the entry open; the working copy of
// the lines; a bank statement with its payments, turnovers, marks and the
// next year; loading by document type; correction of a closed period and the
// step between documents (several programs at once: formu11_programy_test.cpp).
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSet>
#include <QThread>
#include "deniktest.h"


TEST_F(DenikTest, ANewGeneralDocumentIsWrittenWholeWithItsNumberHistoryAndChangeLog)
{
    inst.dm().workDir = logDir.path();
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    vlozRadky(k, {{"501000", "395000", "100.00"}, {"501000", "395000", "50.50"}});
    k->btnZapsatClick();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select RADEK, ZDROJ, DOKLAD, cast(DATUM as varchar(10)), OBDOBI, UCETM, UCETD, cast(KC as varchar(20)) from H052 order by RADEK"),
              QStringList({"1|U2|24000001|2024-03-15|202403|501000|395000|100.0000",
                           "2|U2|24000001|2024-03-15|202403|501000|395000|50.5000"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select ZDROJ, DOKLAD, TEXT, cast(KC as varchar(20)) from H079"),
              QStringList({"U2|24000001|zápis dokladu (2)|150.5000"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select KLICE, ZMENA from H005 where ZMENA = 'Nová položka'"),
              QStringList({"U2-24000001|Nová položka"}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H016 where TYP = 'U2' and CISDOK = 24000001"), 1);
    EXPECT_TRUE(QFile::exists(logDir.filePath("U052A.DAT")));
    // The next document of the entry starts at once with the following number.
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->U052.RecordCount(), 0);
    EXPECT_EQ(k->U051.FieldByName("DOKLAD").AsInt64(), 24000002);
    // Loaded back, the document shows its lines; corrected with one line less it keeps rows 1 only.
    k->btnZrusitClick();
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"U2", "24000001"}));
    if (qEnvironmentVariableIsSet("KORVAN_TEST_SNIMEK")) {
        // A picture of the written document on the detail page, for the documentation.
        k->UkazDoklad();
        k->PageControl1->setCurrentIndex(1);
        k->resize(1100, 560);
        k->show();
        QCoreApplication::processEvents();
        k->grab().save(qEnvironmentVariable("KORVAN_TEST_SNIMEK"));
        k->PageControl1->setCurrentIndex(0);
    }
    k->btnOpravitClick();
    ASSERT_TRUE(k->bF9);
    ASSERT_EQ(k->U052.RecordCount(), 2);
    k->U052.Last();
    k->U052.Delete();
    k->btnZapsatClick();
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select RADEK, cast(KC as varchar(20)) from H052 order by RADEK"), QStringList({"1|100.0000"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select TEXT from H079 order by ID"), QStringList({"zápis dokladu (2)", "oprava dokladu (1)"}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H005 where ZMENA = 'Oprava položky' and KLICE = 'U2-24000001'"), 1);
}

TEST_F(DenikTest, RefusedDocumentsWriteNothing)
{
    struct Pripad { const char* nazev; int typ; int32_t obdobi; bool radky; const char* zprava; };
    const Pripad pripady[] = {
        {"no lines", TypObecny2, 202403, false, "Nejsou zadány žádné položky, doklad není možné zapsat !"},
        {"unbalanced general document 1", TypObecny1, 202403, true, "Doklad není vyrovnaný (MD <> DAL) !"},
        {"a closed period", TypObecny2, 202402, true, "Nelze zapisovat do již uzavřených období !"},
        {"the next year", TypObecny2, 202501, true, "Nelze účtovat do příštích let !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ui::Responder odpovedi;
        TFormU11* k = novyDoklad(c.typ);
        k->U051.FieldByName("OBDOBI").setAsInteger(c.obdobi);
        if (c.typ == TypObecny1) {
            k->U051.FieldByName("UCETD").setAsString("395000");
            k->U051.FieldByName("KC").setAsCurrency(kc("100"));
        }
        if (c.radky) vlozRadky(k, {{"501000", "395000", "50.00"}});
        odpovedi.clear();
        k->btnZapsatClick();
        EXPECT_EQ(odpovedi.texts(), QStringList({QString::fromUtf8(c.zprava)}));
        EXPECT_TRUE(k->bF2);
        for (const char* t : {"H052", "H079", "H016"})
            EXPECT_EQ(cisloSql(firma(), QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
        k->btnZrusitClick();
        delete OtevreneOkno<TFormU11>();
    }
}

TEST_F(DenikTest, AFailedWriteKeepsTheEntryOpenAndItsNumberFree)
{
    inst.dm().workDir = logDir.path();
    // The database refuses the posting history while this trigger exists.
    proved(firma(), "create exception TEST_ODMITNUTO 'posting history refused'");
    proved(firma(), "create trigger TEST_H079 for H079 before insert as begin exception TEST_ODMITNUTO; end");
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    vlozRadky(k, {{"501000", "395000", "100.00"}, {"501000", "395000", "20.00"}});
    k->btnZapsatClick();
    EXPECT_EQ(odpovedi.texts(), QStringList({"Zápis změn se nepovedl !"}));
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->U052.RecordCount(), 2);
    EXPECT_TRUE(k->btnZapsat->isEnabled());
    EXPECT_NE(k->U051.state(), MemTable::State::Browse);   // the header can still be edited
    for (const char* t : {"H052", "H079", "H016"})
        EXPECT_EQ(cisloSql(firma(), QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H005 where ZMENA = 'TFormU11.ZapisData'"), 1);
    // The lines come back from the working copy as they were when "Zapsat" was pressed.
    k->U052.Last();
    k->U052.Delete();
    odpovedi.answer(ui::Yes);
    k->btnNactiU052Click();
    EXPECT_EQ(k->U052.RecordCount(), 2);
    // Once the database takes it, the document gets the number the failed write left free.
    proved(firma(), "drop trigger TEST_H079");
    odpovedi.clear();
    k->btnZapsatClick();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select distinct DOKLAD from H052"), QStringList({"24000001"}));
}

TEST_F(DenikTest, CancellingABankStatementUndoesItsPaymentsAndTurnovers)
{
    naplnDenik();   // U2-1 and others stay untouched; BV-20014 is written anew below
    // Account 2 with the turnovers of statement 20014: 500.00 in, 200.00 out.
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, CR, DB) values (2, 'Běžný účet', '221000', 500, 200)");
    {
        db::Transaction t(firma());
        RadekDeniku prijem;
        prijem.dp = "02";
        prijem.ucetM = "221000";
        prijem.ucetD = "311000";
        prijem.fakturaD = 2024001;
        prijem.kc = kc("500.00");
        prijem.datPlatby = QDate(2024, 3, 5);
        RadekDeniku vydej;
        vydej.dp = "03";
        vydej.ucetM = "501000";
        vydej.ucetD = "221000";
        vydej.kc = kc("200.00");
        DokladDeniku bv{QStringLiteral("BV"), 20014, QDate(2024, 3, 5), 202403, 3, {prijem, vydej}};
        ZapisDokladDeniku(t, bv, false);
        t.commit();
        // The database made the payment record of the issued invoice, tied to the row by its GUID.
        EXPECT_EQ(testsupport::orezaneRadky(firma(), "select FAKTURA, ZDROJ, DOKLAD, RADEK, cast(DATUM as varchar(10)), cast(KC as varchar(20)) from H073"),
                  QStringList({"2024001|BV|20014|1|2024-03-05|500.0000"}));
        EXPECT_EQ(cisloSql(firma(), "select count(*) from H073 A join H052 B on B.GUID = A.GUID where B.RADEK = 1"), 1);
    }
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    k->pFIBDataSet1->FetchAll();
    // Answering No changes nothing.
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    odpovedi.answer(ui::No);
    k->btnZrusitClick();
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'BV'"), 2);
    odpovedi.clear();
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    odpovedi.answer(ui::Yes);
    k->btnZrusitClick();
    EXPECT_EQ(odpovedi.texts().last(), QStringLiteral("Doklad byl vystornován !"));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'BV' and DOKLAD = 20014"), 0);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H073"), 0);
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(CR as varchar(20)), cast(DB as varchar(20)) from HC03 where KOD = 2"), QStringList({"0.0000|0.0000"}));
    const QStringList historie = testsupport::orezaneRadky(firma(), "select FAKTURA, TEXT from H074");
    ASSERT_EQ(historie.size(), 1);
    EXPECT_TRUE(historie[0].startsWith("2024001|storno úhrady - bankovní výpis 20014/1 částka")) << historie[0].toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select TEXT, OBDOBI from H079 where ZDROJ = 'BV' and TEXT starting 'STORNO'"),
              QStringList({"STORNO zaúčtování dokladu|202403"}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H005 where ZMENA = 'STORNO dokladu' and KLICE = 'BV-20014'"), 1);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'U2' and DOKLAD = 1"), 2);

    // A document of a closed period is refused and stays.
    TU001.Obdobi = 202404;
    odpovedi.clear();
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"U2", "1"}));
    k->btnZrusitClick();
    EXPECT_EQ(odpovedi.texts(), QStringList({"Doklad je z uzavřeného období - storno není povoleno !"}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'U2' and DOKLAD = 1"), 2);
}

// ---------------------------------------------------------------- several programs writing, and a program killed mid-write

// The writer program the tests below start (this test program once more, on
// their databases): it writes KORVAN_TEST_DENIK_POCET two-line documents and
// prints each number it got, or stops for good just before the commit of its
// first write when KORVAN_TEST_DENIK_ZABIJ is set. Skipped when run on its own.
TEST_F(DenikTest, ABankStatementPayingAnIssuedInvoiceMarksItsBooksAndTheNextYearAndIsCancelledWhole)
{
    inst.dm().workDir = logDir.path();
    // The imported statement the journal marks; the issued invoices are the template's.
    proved(firma(), "insert into H043 (KNIHA, VYPIS, DOKLADUC) values (2, 14, 20014)");
    proved(firma(), "insert into H023 (FAKTURA) values (2024001)");
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, VYPIS) values (2, 'Běžný účet', '221000', 'CZK', 14)");
    proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('311000', 'Odběratelé', '1')");
    u01->NactiCiselniky(true);
    // 2024 is an archive year: the firm's current year is 2025, whose database is open.
    testsupport::TempDatabase dalsi{"DATA.FDB"};
    inst.dm().DBDalsiRok.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    proved(inst.dm().DBDalsiRok, "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, POCSTAV) values (2, 'Běžný účet', '221000', 'CZK', 0)");
    proved(firma(), "update HC03 set POCSTAV = 1000 where KOD = 2");
    TH002.CisloFirmy = 1;
    proved(inst.dm().pFIBDBSys, "update or insert into H003 (CISLOFIRMY, NAZEV, ROK) values (1, 'Firma', '2025') matching (CISLOFIRMY)");

    ui::Responder odpovedi;
    // The statement 20014 paying the invoice, entered and written.
    const auto zapisVypis = [&] {
        TFormU11* k = novyDoklad(TypBanka);
        k->U051.FieldByName("RADEK").setAsInteger(2);
        k->U051.FieldByName("DOKLAD").setAsInteger(20014);
        k->U051.FieldByName("UCETD").setAsString("221000");
        k->U051.FieldByName("MENA").setAsString("CZK");
        k->U051.FieldByName("KC").setAsCurrency(kc("500"));   // the control balance after the statement
        k->startPor = true;
        k->U052.Append();
        k->U052.FieldByName("UCETM").setAsString("311000");
        k->U052.FieldByName("FAKTURAM").setAsInteger(2024001);
        k->U052.FieldByName("DP").setAsString("02");
        k->U052.FieldByName("PU").setAsString("6");
        k->U052.FieldByName("DATUM").setAsDate(QDate(2024, 3, 5));
        k->U052.FieldByName("KC").setAsCurrency(kc("500"));
        k->U052.FieldByName("KCDAL").setAsCurrency(kc("500"));
        k->U052.FieldByName("KCMD").setAsCurrency(Currency());
        k->U052.FieldByName("POZNAMKA").setAsString("Úhrada FV 2024001");
        k->U052.Post();
        k->startPor = false;
        k->btnZapsatClick();
        return k;
    };
    TFormU11* k = zapisVypis();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select RADEK, UCETM, UCETD, FAKTURAD, cast(KC as varchar(20)), cast(DATPLATBY as varchar(10)) from H052"),
              QStringList({"1|221000|311000|2024001|500.0000|2024-03-05"}));
    // The payment record made by the database, tied to the row.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select A.FAKTURA, A.ZDROJ, A.DOKLAD, A.RADEK, cast(A.KC as varchar(20)) from H073 A"
                                " join H052 B on B.GUID = A.GUID"),
              QStringList({"2024001|BV|20014|1|500.0000"}));
    const QStringList historie = testsupport::orezaneRadky(firma(), "select FAKTURA, TEXT from H074");
    ASSERT_EQ(historie.size(), 1);
    EXPECT_TRUE(historie[0].startsWith("2024001|úhrada - zápis BV - 20014/1 částka")) << historie[0].toStdString();
    EXPECT_TRUE(historie[0].endsWith("500,00 Kč")) << historie[0].toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(CR as varchar(20)), cast(DB as varchar(20)), VYPIS from HC03 where KOD = 2"),
              QStringList({"500.0000|0.0000|15"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(DATUMUC as varchar(10)) from H043"), QStringList({"2024-03-15"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(KCZAPL as varchar(20)), cast(DATZAPL as varchar(10)) from H023"),
              QStringList({"500.0000|2024-03-05"}));
    // The next year holds the same payment record and history text.
    const QString guid = testsupport::orezaneRadky(firma(), "select GUID from H052").value(0);
    EXPECT_EQ(testsupport::orezaneRadky(inst.dm().DBDalsiRok, "select FAKTURA, ZDROJ, DOKLAD, RADEK, cast(KC as varchar(20)), GUID from H073"),
              QStringList({"2024001|BV|20014|1|500.0000|" + guid}))
        << testsupport::orezaneRadky(inst.dm().DBDalsiRok, "select FAKTURA, ZDROJ, DOKLAD, RADEK, KC, GUID from H073").join("; ").toStdString();
    EXPECT_EQ(cisloSql(inst.dm().DBDalsiRok, "select count(*) from H074"), 1);
    // The account opens the next year with its balance after the statement.
    EXPECT_EQ(testsupport::orezaneRadky(inst.dm().DBDalsiRok, "select cast(POCSTAV as varchar(20)) from HC03 where KOD = 2"), QStringList({"1500.0000"}));
    EXPECT_FALSE(inst.dm().TransDalsiRok.active());

    // Loaded back, the statement shows its account and its incoming row on the line's side again.
    k->btnZrusitClick();
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    k->UkazDoklad();
    EXPECT_EQ(k->U051.FieldByName("RADEK").AsInteger(), 2);
    EXPECT_EQ(k->U051.FieldByName("DOKLAD").AsInt64(), 20014);
    EXPECT_EQ(k->U051.FieldByName("UCETD").AsString().trimmed(), "221000");
    EXPECT_EQ(k->U052.FieldByName("UCETM").AsString().trimmed(), "311000");
    EXPECT_EQ(k->U052.FieldByName("FAKTURAM").AsInt64(), 2024001);
    EXPECT_EQ(k->U052.FieldByName("PU").AsString().trimmed(), "6");

    // Cancelled: the rows, the payments here and in the next year, the turnovers and the marks go.
    odpovedi.clear();
    odpovedi.answer(ui::Yes);
    k->btnZrusitClick();
    EXPECT_EQ(odpovedi.texts().value(1), QStringLiteral("Doklad byl vystornován !")) << odpovedi.texts().join("; ").toStdString();
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 0);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H073"), 0);
    EXPECT_EQ(cisloSql(inst.dm().DBDalsiRok, "select count(*) from H073"), 0);
    EXPECT_EQ(cisloSql(inst.dm().DBDalsiRok, "select count(*) from H074"), 2);
    EXPECT_EQ(testsupport::orezaneRadky(inst.dm().DBDalsiRok, "select cast(POCSTAV as varchar(20)) from HC03 where KOD = 2"), QStringList({"1000.0000"}));
    EXPECT_FALSE(inst.dm().TransDalsiRok.active());
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(CR as varchar(20)), cast(DB as varchar(20)), VYPIS from HC03 where KOD = 2"),
              QStringList({"0.0000|0.0000|14"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select coalesce(cast(DATUMUC as varchar(10)), '-') from H043"), QStringList({"-"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select cast(KCZAPL as varchar(20)), coalesce(cast(DATZAPL as varchar(10)), '-') from H023"),
              QStringList({"0.0000|-"}));

    // Both years or neither: the next year's database refusing its part leaves
    // the statement written in neither, and the entry open.
    k->btnZavritClick(nullptr);
    proved(inst.dm().DBDalsiRok, "create exception E_DALSI 'odmítnuto'");
    proved(inst.dm().DBDalsiRok, "create trigger T_ODMITNI active on transaction commit as "
                                 "begin if (exists(select 1 from H073)) then exception E_DALSI; end");
    odpovedi.clear();
    zapisVypis();
    // One report, whichever database refused.
    EXPECT_EQ(odpovedi.texts().size(), 1) << odpovedi.texts().join(" / ").toStdString();
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 0);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H073"), 0);
    EXPECT_EQ(cisloSql(inst.dm().DBDalsiRok, "select count(*) from H073"), 0);
    EXPECT_EQ(testsupport::orezaneRadky(inst.dm().DBDalsiRok, "select cast(POCSTAV as varchar(20)) from HC03 where KOD = 2"), QStringList({"1000.0000"}));
    EXPECT_FALSE(inst.dm().TransDalsiRok.active());
}

TEST_F(DenikTest, WrittenDocumentsLoadBackByTheirType)
{
    {
        db::Transaction t(firma());
        auto radek = [](const char* dp, const char* ucetM, const char* ucetD, const char* castka) {
            RadekDeniku r;
            r.dp = QLatin1String(dp);
            r.ucetM = QLatin1String(ucetM);
            r.ucetD = QLatin1String(ucetD);
            r.kc = kc(castka);
            return r;
        };
        DokladDeniku u3{QStringLiteral("U3"), 7, QDate(2024, 3, 2), 202403, 3,
                        {radek("03", "501000", "395000", "70.00"), radek("03", "395000", "221000", "30.00")}};
        DokladDeniku pv{QStringLiteral("PV"), DokladPokladny(3, 12), QDate(2024, 3, 3), 202403, 3,
                        {radek("", "501000", "211000", "40.00")}};
        DokladDeniku u1{QStringLiteral("U1"), 9, QDate(2024, 3, 4), 202403, 3,
                        {radek("02", "395000", "501000", "25.00"), radek("02", "395000", "221000", "5.00")}};
        for (DokladDeniku* d : {&u3, &pv, &u1}) ZapisDokladDeniku(t, *d, false);
        t.commit();
    }
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    k->pFIBDataSet1->FetchAll();
    auto ukaz = [&](const char* z, int64_t d) {
        EXPECT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {QLatin1String(z), QString::number(d)}));
        k->UkazDoklad();
    };
    auto radky = [&] {
        QStringList r;
        for (k->U052.First(); !k->U052.Eof(); k->U052.Next())
            r << k->U052.FieldByName("UCETM").AsString().trimmed() + "|" + k->U052.FieldByName("KCMD").AsString() + "|"
                     + k->U052.FieldByName("KCDAL").AsString();
        return r;
    };
    // General document 3: the auxiliary account is the other side of every line.
    ukaz("U3", 7);
    EXPECT_EQ(radky(), QStringList({"501000|70|0", "221000|0|30"}));
    // A cash expense of book 3, document 12.
    ukaz("PV", DokladPokladny(3, 12));
    EXPECT_EQ(k->U051.FieldByName("RADEK").AsInteger(), 3);
    EXPECT_EQ(k->U051.FieldByName("DOKLAD").AsInt64(), 12);
    EXPECT_EQ(k->znak, QChar(u'V'));
    EXPECT_EQ(k->U051.FieldByName("UCETD").AsString().trimmed(), "211000");
    EXPECT_EQ(k->U052.FieldByName("UCETM").AsString().trimmed(), "501000");
    // General document 1 whose rows have kind "02": the header is the debit side.
    ukaz("U1", 9);
    EXPECT_EQ(k->ComboBox101->currentIndex(), 1);
    EXPECT_EQ(k->U051.FieldByName("UCETD").AsString().trimmed(), "395000");
    EXPECT_EQ(k->U052.RecordCount(), 2);
    k->U052.First();
    EXPECT_EQ(k->U052.FieldByName("UCETM").AsString().trimmed(), "501000");
    EXPECT_EQ(k->U051.FieldByName("KC").AsCurrency(), kc("30"));
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(DenikTest, CorrectingAClosedPeriodIsRefusedAndStepsGoFromDocumentToDocument)
{
    naplnDenik();
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    k->rbPolozky->setChecked(true);
    k->pFIBDataSet1->FetchAll();
    TU001.Obdobi = 202404;
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"U2", "1"}));
    k->btnOpravitClick();
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(odpovedi.texts(), QStringList({"Doklad je z uzavřeného období - oprava není povolena !"}));
    // Stepping by rows mode: forward from the first row of a document skips its other rows,
    // backward lands on the first row of the document before.
    k->pFIBDataSet1->setCurrent(0);
    const QString prvni = k->pFIBDataSet1->FieldText("ZDROJ").trimmed() + k->pFIBDataSet1->FieldText("DOKLAD").trimmed();
    k->PresunNaDoklad(true);
    const QString druhy = k->pFIBDataSet1->FieldText("ZDROJ").trimmed() + k->pFIBDataSet1->FieldText("DOKLAD").trimmed();
    EXPECT_NE(druhy, prvni);
    EXPECT_EQ(k->zdroj + QString::number(k->doklad), druhy);
    k->PresunNaDoklad(true);
    k->PresunNaDoklad(false);
    EXPECT_EQ(k->pFIBDataSet1->FieldText("ZDROJ").trimmed() + k->pFIBDataSet1->FieldText("DOKLAD").trimmed(), druhy);
    EXPECT_EQ(k->pFIBDataSet1->FieldText("RADEK").trimmed(), "1");
    // The previous document at the first one stays there and shows it again.
    k->PresunNaDoklad(false);
    k->PresunNaDoklad(false);
    EXPECT_EQ(k->pFIBDataSet1->current(), 0);
    EXPECT_EQ(k->zdroj + QString::number(k->doklad), prvni);
}

TEST_F(DenikTest, TheWorkingCopyHoldsTheLastWrittenDocumentAndNothingElseStaysInItsFolder)
{
    inst.dm().workDir = logDir.path();
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    vlozRadky(k, {{"501000", "395000", "100.00"}, {"501000", "395000", "50.50"}});
    k->btnZapsatClick();
    vlozRadky(k, {{"501000", "395000", "7.00"}});
    k->btnZapsatClick();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    // The copy replaced in place: beside it only the one spare the window
    // writes into, no older copy, and nothing once the window is gone.
    EXPECT_EQ(QDir(logDir.path()).entryList({"U052A*"}, QDir::Files | QDir::Hidden), QStringList({"U052A.DAT"}));
    EXPECT_EQ(QDir(logDir.path()).entryList({".*U052A*"}, QDir::Files | QDir::Hidden).size(), 1);
    odpovedi.answer(ui::Yes);
    k->btnNactiU052Click();
    ASSERT_EQ(k->U052.RecordCount(), 1);
    k->U052.First();
    EXPECT_TRUE(k->U052.FieldByName("KC").AsCurrency() == Currency::fromInt(7));
    k->btnZrusitClick();
    delete k;
    EXPECT_EQ(QDir(logDir.path()).entryList({"*U052A*"}, QDir::Files | QDir::Hidden), QStringList({"U052A.DAT"}));
}

TEST_F(DenikTest, TheJournalLogsItsOpeningOnceItsDocumentCountHasEnded)
{
    const auto otevreni = [this] { return cisloSql(firma(), "select count(*) from H005 where TABULKA = 'H052' and KLICE = 'OPEN'"); };
    TFormU11* k = otevri();
    // The count of documents runs on behind the first screen; the opening's
    // row follows its end, once.
    k->CekejNaPocet();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(otevreni(), 1);
    delete k;
    EXPECT_EQ(otevreni(), 1);
}

TEST_F(DenikTest, ReadingTheLinesBackWithoutAWorkingCopySaysWhereItLooked)
{
    inst.dm().workDir = logDir.path();
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    EXPECT_TRUE(k->btnNactiU052->isEnabled());
    k->btnNactiU052Click();
    EXPECT_EQ(odpovedi.texts(), QStringList({"Soubor " + logDir.filePath("U052A.DAT") + " nenalezen !"}));
    // A damaged working copy leaves the lines as they are.
    {
        QFile f(logDir.filePath("U052A.DAT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table");
    }
    vlozRadky(k, {{"501000", "395000", "10.00"}});
    odpovedi.clear();
    odpovedi.answer(ui::Yes);
    k->btnNactiU052Click();
    EXPECT_EQ(odpovedi.texts().last(), "Soubor " + logDir.filePath("U052A.DAT") + " nelze načíst !");
    EXPECT_EQ(k->U052.RecordCount(), 1);
    k->btnZrusitClick();
    EXPECT_FALSE(k->btnNactiU052->isEnabled());
}

TEST_F(DenikTest, TheVoucherPrintTakesARangeOrTheListAndRefusesAnEmptySelection)
{
    naplnDenik();
    ui::Responder odpovedi;
    // The runs the print hub hands on: the template and the journal rows of each.
    struct Zaznam : SpoustecSestav {
        QStringList behy;
        void TiskSestavy(TiskovaUloha& u, int zpus) override
        {
            QStringList dokl;
            for (u.radky->First(); !u.radky->Eof(); u.radky->Next())
                dokl << u.radky->FieldByName(QStringLiteral("ZDROJDOKLAD")).AsString().trimmed();
            behy << QStringLiteral("%1 %2 %3").arg(u.parametry.value(0)).arg(zpus).arg(dokl.join(QLatin1Char(',')));
        }
    } zaznam;
    u01->NastavStrojSestav(&zaznam);
    struct Pripad { const char* nazev; const char* zdroj; int64_t od, po; QStringList seznam; int radku; const char* zprava; const char* beh; };
    const Pripad pripady[] = {
        {"nothing chosen is refused, not the whole journal", "", 0, 0, {}, 0, "Pro tisk nebyl vybrán žádný doklad !", ""},
        {"a range of one source", "BV", 20000, 29999, {}, 3, "", "TUCDOK01 21 BV20014,BV20014,BV20014"},
        {"the document list", "", 0, 0, {"U21", "MZ5"}, 3, "", "TUCDOK01 21 MZ5,U21,U21"},
        {"a list entry is a value, never statement text", "", 0, 0, {"U2' or 1=1 --"}, 0, "Pro tisk nebyl vybrán žádný doklad !", ""},
        {"a range without documents", "U1", 1, 99, {}, 0, "Pro tisk nebyl vybrán žádný doklad !", ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        odpovedi.clear();
        zaznam.behy.clear();
        u01->seznamDok = c.seznam;
        EXPECT_EQ(u01->TiskUcDokl(QLatin1String(c.zdroj), c.od, c.po, 21, "01"), c.radku);
        EXPECT_EQ(odpovedi.texts(), *c.zprava ? QStringList({QString::fromUtf8(c.zprava)}) : QStringList());
        EXPECT_EQ(zaznam.behy, *c.beh ? QStringList({QString::fromUtf8(c.beh)}) : QStringList());
        EXPECT_TRUE(u01->seznamDok.isEmpty());
    }
    // The journal window lists what it writes and prints it when the entry is left.
    inst.dm().workDir = logDir.path();
    TFormU11* k = novyDoklad(TypObecny2);
    vlozRadky(k, {{"501000", "395000", "10.00"}, {"501000", "395000", "5.00"}});
    odpovedi.clear();
    zaznam.behy.clear();
    k->btnZapsatClick();
    EXPECT_EQ(u01->seznamDok, QStringList({"U224000001"}));
    k->btnZrusitClick();
    EXPECT_EQ(odpovedi.texts(), QStringList());
    EXPECT_EQ(zaznam.behy, QStringList({"TUCDOK01 21 U224000001,U224000001"}));
    EXPECT_TRUE(u01->seznamDok.isEmpty());

    // The book's print (F6) of a voucher report prints the document on the list row.
    zaznam.behy.clear();
    odpovedi.clear();
    k->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    bool konec = false;
    k->PripravDataTisk(22, QStringLiteral("TUCDOK01"), konec);
    EXPECT_TRUE(konec);
    EXPECT_EQ(zaznam.behy, QStringList({"TUCDOK01 22 BV20014,BV20014,BV20014"}));
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

// ---------------------------------------------------------------- several workstations on a Firebird server

TEST_F(DenikTest, CancellingResetsTheMarksWritingSetInTheSourceBooks)
{
    // The source books' tables as the template makes them.
    proved(firma(), "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUMUC) values (3, 'V', 12, date '2024-03-03')");
    proved(firma(), "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUMUC) values (3, 'P', 12, date '2024-03-03')");
    proved(firma(), "insert into H021 (FAKTURA, ZAUCT, UCETUC) values (240077, 'A', '321000')");
    struct Pripad { const char* zdroj; int64_t doklad; const char* dotaz; const char* pred; const char* po; };
    const Pripad pripady[] = {
        {"PV", DokladPokladny(3, 12), "select ZNAK || coalesce(cast(DATUMUC as varchar(10)), '-') from H025 order by ZNAK",
         "P2024-03-03;V2024-03-03", "P2024-03-03;V-"},
        {"FP", 240077, "select ZAUCT || coalesce(UCETUC, '-') from H021", "A321000", "N-"},
    };
    ui::Responder odpovedi;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.zdroj);
        {
            db::Transaction t(firma());
            RadekDeniku r;
            r.ucetM = "501000";
            r.ucetD = "321000";
            r.kc = kc("10");
            DokladDeniku d{QLatin1String(c.zdroj), c.doklad, QDate(2024, 3, 3), 202403, 3, {r}};
            ZapisDokladDeniku(t, d, false);
            t.commit();
        }
        EXPECT_EQ(testsupport::orezaneRadky(firma(), QLatin1String(c.dotaz)).join(';'), QLatin1String(c.pred));
        TFormU11* k = otevri();
        k->pFIBDataSet1->FetchAll();
        ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {QLatin1String(c.zdroj), QString::number(c.doklad)}));
        odpovedi.clear();
        odpovedi.answer(ui::Yes);
        k->btnZrusitClick();
        EXPECT_EQ(odpovedi.texts().last(), QStringLiteral("Doklad byl vystornován !"));
        EXPECT_EQ(testsupport::orezaneRadky(firma(), QLatin1String(c.dotaz)).join(';'), QLatin1String(c.po));
        delete OtevreneOkno<TFormU11>();
    }
}

// The next entry's header edits come out as if each had been given the new
// header's text afresh, however the user left them on the written document.
TEST_F(DenikTest, TheNextEntryShowsItsHeaderInEveryEditAsIfTypedAfresh)
{
    inst.dm().workDir = logDir.path();
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    QLineEdit* datum = k->editHlavicky(1, "DATUM");
    QLineEdit* poznamka = k->editHlavicky(1, "POZNAMKA");
    QLineEdit* cislo = k->editHlavicky(1, "DOKLAD");
    ASSERT_TRUE(datum && poznamka && cislo);
    const QString den = datum->text();
    ASSERT_FALSE(den.isEmpty());
    // The date typed over with itself (something to undo), the cursor left at
    // its start; the note edit holds a text the header does not.
    datum->selectAll();
    QTest::keyClicks(datum, den);
    datum->setCursorPosition(0);
    poznamka->setText("jen v editu");
    vlozRadky(k, {{"501000", "395000", "10.00"}});
    k->btnZapsatClick();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    EXPECT_EQ(cislo->text(), "24000002");
    EXPECT_EQ(datum->text(), den);
    EXPECT_EQ(datum->cursorPosition(), den.size());
    EXPECT_FALSE(datum->isUndoAvailable());
    EXPECT_FALSE(datum->isModified());
    EXPECT_EQ(poznamka->text(), "");
    EXPECT_FALSE(poznamka->isUndoAvailable());
    // An edit left as a fresh text leaves it would be is the same after the next document.
    const int pozice = datum->cursorPosition();
    vlozRadky(k, {{"501000", "395000", "12.00"}});
    k->btnZapsatClick();
    EXPECT_EQ(cislo->text(), "24000003");
    EXPECT_EQ(datum->text(), den);
    EXPECT_EQ(datum->cursorPosition(), pozice);
}
