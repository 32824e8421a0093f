// The journal: the posting contract (sources, document numbers, rows numbered
// from 1, row GUIDs, the history H079, deleting only a document's own rows),
// the placing of working lines on the two sides of a journal row, and the
// journal book window over a real firm database: its two list modes, the tab
// of a document, the caption, the entry of lines with their defaults, storing
// rules, totals and checks, and the header fields that refuse bad input.
#include "deniktest.h"

namespace {

// ---------------------------------------------------------------- the posting contract

TEST(Zauctovani, SourcesTypesAndDocumentNumbers)
{
    // Several sources share a type: PP and PV are both 25, while MZ, SD, IM and an empty source
    // fall to the general type 22. Types 26 and 27 share tab 5, so the tab cannot be counted
    // simply as the type less 21.
    struct { const char* zdroj; int typ; int zalozka; } pripady[] = {
        {"U1", 21, 0}, {"U2", 22, 1}, {"U3", 23, 2}, {"BV", 24, 3}, {"PP", 25, 4}, {"PV", 25, 4},
        {"FP", 26, 5}, {"FV", 27, 5}, {"MZ", 22, 1}, {"SD", 22, 1}, {"IM", 22, 1}, {"", 22, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zdroj);
        EXPECT_EQ(TypDokladuZdroje(QLatin1String(p.zdroj)), p.typ);
        EXPECT_EQ(ZalozkaTypu(TypDokladuZdroje(QLatin1String(p.zdroj))), p.zalozka);
    }
    // The way back from type to source has to give a source of the same type. The opposite round
    // trip would not hold, because PP and PV both lead to 25.
    for (int typ = 21; typ <= 27; ++typ) EXPECT_EQ(TypDokladuZdroje(ZdrojTypu(typ)), typ);
    // A bank statement number keeps four digits for the statement, 2 * 10000 + 14 = 20014, while a
    // cash document below keeps six, 3 * 1000000 + 125 = 3000125.
    EXPECT_EQ(DokladVypisu(2, 14), 20014);
    EXPECT_EQ(DokladPokladny(3, 125), 3000125);
    // Refused are an empty source, one letter, a small letter, a quote, and three characters
    // including a space. The source is checked strictly as a short code in capitals.
    for (const char* z : {"", "U", "u2", "U'", "ABC", "U 2"}) EXPECT_FALSE(PlatnyZdroj(QLatin1String(z))) << z;
    const QString g1 = NovyGuidRadku(), g2 = NovyGuidRadku();
    // 32 hexadecimal digits and 4 hyphens make 36 characters; the braces that Qt can put around a
    // GUID would make it 38.
    EXPECT_EQ(g1.size(), 36);
    EXPECT_FALSE(g1.contains(QLatin1Char('{')) || g1.contains(QLatin1Char('}')));
    EXPECT_NE(g1, g2);
    // The flag chooses between the text of a first write and that of a correction, and the number
    // in brackets is the count of lines.
    EXPECT_EQ(TextHistorieDokladu(false, 3), QStringLiteral("zápis dokladu (3)"));
    EXPECT_EQ(TextHistorieDokladu(true, 2), QStringLiteral("oprava dokladu (2)"));
}

TEST_F(DenikTest, AWriterRewritesOnlyItsOwnDocumentNumberedFromOne)
{
    naplnDenik();
    // Another source with the same number and another number of the same source stay.
    db::Transaction t(firma());
    DokladDeniku d{QStringLiteral("U2"), 7, QDate(2024, 3, 10), 202403, 3, {}};
    // The amounts run from 10 to 50, so every row can be told apart and the total for the history
    // is 150.
    for (int i = 1; i <= 5; ++i) {
        RadekDeniku r;
        r.ucetM = QStringLiteral("501000");
        r.ucetD = QStringLiteral("321000");
        r.kc = Currency::fromInt(i * 10);
        // Only the second line brings its own GUID; it is found at index 1 of the vector below.
        r.guid = i == 2 ? QStringLiteral("A1B2C3D4-0000-0000-0000-000000000002") : QString();
        d.radky.push_back(r);
    }
    // The writer works inside the caller's transaction and does not finish it, so nothing is
    // settled until the commit that follows.
    ZapisDokladDeniku(t, d, false);
    t.commit();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select RADEK from H052 where ZDROJ = 'U2' and DOKLAD = 7 order by RADEK"),
              QStringList({"1", "2", "3", "4", "5"}));
    // A given GUID stays; the others are new, 36 characters each and all different.
    EXPECT_EQ(d.radky[1].guid, QStringLiteral("A1B2C3D4-0000-0000-0000-000000000002"));
    // The length is part of the condition, so an empty or shortened GUID would lower the count as
    // surely as a repeated one.
    EXPECT_EQ(cisloSql(firma(), "select count(distinct GUID) from H052 where ZDROJ = 'U2' and DOKLAD = 7 and char_length(GUID) = 36"), 5);

    // The correction now has 3 lines: exactly rows 1 to 3 are left.
    d.radky.resize(3);
    db::Transaction t2(firma());
    ZapisDokladDeniku(t2, d, true);
    t2.commit();
    // Rows 4 and 5 of the first write must be gone. A correction that only overwrote rows by their
    // number would leave them behind.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select RADEK, KC from H052 where ZDROJ = 'U2' and DOKLAD = 7 order by RADEK"),
              QStringList({"1|10", "2|20", "3|30"}));
    // The history is added to, not replaced: the first write keeps its entry and the correction
    // puts a second one after it.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select TEXT, KC from H079 where ZDROJ = 'U2' and DOKLAD = 7 order by ID"),
              QStringList({QStringLiteral("zápis dokladu (5)|150"), QStringLiteral("oprava dokladu (3)|60")}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H079 where DATZAPIS is null"), 0);
    // The other documents are as they were.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'U2' and DOKLAD = 1"), 2);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'BV'"), 3);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'MZ'"), 1);

    // Deleting one document removes its rows only.
    db::Transaction t3(firma());
    // The deletion returns the number of rows it removed, here both rows of U2-1.
    EXPECT_EQ(VymazDokladDeniku(t3, QStringLiteral("U2"), 1), 2);
    t3.commit();
    // What is left is 3 rows of the bank statement, 1 of MZ and the 3 corrected rows of U2-7.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 3 + 1 + 3);
}

TEST_F(DenikTest, AnInvalidSourceOrNumberWritesNothing)
{
    naplnDenik();
    const int pred = cisloSql(firma(), "select count(*) from H052");
    // The first three cases have a bad source with a good number, the last two a good source with
    // a number that is not positive. Each part is therefore refused on its own account.
    struct { const char* zdroj; int64_t doklad; } pripady[] = {{"", 1}, {"U'", 1}, {"U2' or 1=1 --", 1}, {"U2", 0}, {"BV", -5}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zdroj);
        db::Transaction t(firma());
        // The document gets one default row, so that it is not refused merely for being empty.
        DokladDeniku d{QString::fromLatin1(p.zdroj), p.doklad, QDate(2024, 3, 1), 202403, 3, {RadekDeniku{}}};
        EXPECT_THROW(ZapisDokladDeniku(t, d, false), std::invalid_argument);
        // Deleting applies the same check as writing, so a bad source never gets as far as
        // choosing rows to delete.
        EXPECT_THROW(VymazDokladDeniku(t, d.zdroj, d.doklad), std::invalid_argument);
        t.rollback();
    }
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), pred);
    // The three history entries come from the prepared journal; a refused write must not leave a
    // fourth.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H079"), 3);
}

TEST_F(DenikTest, TwoWritersOfOneDocumentAtOnceLeaveOneWholeDocument)
{
    // Two workstations write the same document at the same moment: the second
    // one is refused while the first is pending, and the journal holds one
    // whole document afterwards, never a mixture or doubled rows.
    db::Database druha;
    // A second connection to the same database file plays the other workstation.
    druha.connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    auto doklad = [](const char* castka) {
        RadekDeniku r;
        r.ucetM = QStringLiteral("501000");
        r.ucetD = QStringLiteral("321000");
        r.kc = kc(castka);
        // Both rows are copies of one line without a GUID, and the amount shows later which writer
        // a stored row came from.
        return DokladDeniku{QStringLiteral("U2"), 9, QDate(2024, 3, 1), 202403, 3, {r, r}};
    };
    // Both transactions are set up before either writes, so neither can see the other's document
    // as finished.
    db::Transaction t1(firma()), t2(druha);
    DokladDeniku d1 = doklad("10"), d2 = doklad("20");
    ZapisDokladDeniku(t1, d1, false);
    // The second write has to fail rather than wait. Both transactions belong to this one thread,
    // so a wait for t1 to end would never be over.
    EXPECT_ANY_THROW(ZapisDokladDeniku(t2, d2, false));
    // The refused writer is rolled back before the first commits, so whatever it had managed to
    // write cannot reach the journal.
    t2.rollback();
    t1.commit();
    // The amount 10 in both rows shows that the document is wholly the first writer's; a mixture
    // would contain 20.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select RADEK, KC from H052 where ZDROJ = 'U2' and DOKLAD = 9 order by RADEK"),
              QStringList({"1|10", "2|10"}));
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H079 where ZDROJ = 'U2' and DOKLAD = 9"), 1);
    druha.disconnect();
}

// RadekZPolozky turns one working line and the header side into a journal row. The line keeps its
// account in UCETM whatever side it ends on, and the type, the debit switch, the znak or the
// account class decides the side.
TEST(Zauctovani, WorkingLinesOnTheTwoSides)
{
    // The table is built by hand with the columns of a working line, so the placing is tested
    // without a window or a database.
    MemTable p;
    for (const char* f : {"UCETM", "UCETD", "POZNAMKA", "DP", "STREDM", "MENA", "MENAPLATBY", "VARSYM", "GUID", "CISLO"})
        p.addField(QLatin1String(f), MemFieldType::String, 40);
    for (const char* f : {"FAKTURAM", "FAKTURAD", "ZAKAZKAM"}) p.addField(QLatin1String(f), MemFieldType::LargeInt);
    for (const char* f : {"KC", "KCMD", "KCDAL", "CM", "KURZ", "CMPLATBY"}) p.addField(QLatin1String(f), MemFieldType::Currency);
    p.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    p.Open();
    // Refills the table with a single line. The keys and currency values stay the same, so a case
    // differs only in its account and its three amounts.
    auto radek = [&](const char* ucet, const char* castka, const char* md, const char* dal) {
        // The old line is removed first, so the current record is always the one just filled.
        p.EmptyTable();
        p.Append();
        p.FieldByName("UCETM").setAsString(QLatin1String(ucet));
        p.FieldByName("FAKTURAM").setAsInteger(777);
        p.FieldByName("STREDM").setAsString("S1");
        p.FieldByName("KC").setAsCurrency(kc(castka));
        p.FieldByName("KCMD").setAsCurrency(kc(md));
        p.FieldByName("KCDAL").setAsCurrency(kc(dal));
        p.FieldByName("CM").setAsCurrency(kc("40"));
        p.FieldByName("MENA").setAsString("EUR");
        p.FieldByName("VARSYM").setAsString("12A");
        p.FieldByName("DATUM").setAsDate(QDate(2024, 3, 9));
        p.Post();
    };
    // The header's keys, 555 and H1, differ from the line's 777 and S1, so the result shows which
    // of them was used.
    const StranaDokladu hlavicka{QStringLiteral("321000"), 555, QStringLiteral("H1"), {}, {}, 0};
    struct Pripad {
        const char* nazev; int typ; bool polMD; char16_t znak; const char* pu;
        // The credit side's invoice tells where its keys came from: 777 is the line, 555 the
        // header and 0 the auxiliary account.
        const char* md; const char* dal; const char* castka; const char* dp; int64_t fakturaD;
    };
    // For a U3 line with debit 100 and credit 30 the row gets the net 70 on the debit side. With
    // debit 0 and credit 30 the net is -30, so the accounts change places and 30 is written as a
    // positive amount.
    const Pripad pripady[] = {
        {"U3 debit net", TypObecny3, true, u'P', "", "501000", "395000", "70", "", 0},
        {"U3 credit", TypObecny3, true, u'P', "", "395000", "501000", "30", "", 777},
        {"U1 lines debit", TypObecny1, true, u'P', "", "501000", "321000", "100", "01", 555},
        {"U1 lines credit", TypObecny1, false, u'P', "", "321000", "501000", "100", "02", 777},
        {"FP", TypFakturaP, true, u'P', "", "501000", "321000", "100", "01", 555},
        {"FV", TypFakturaV, true, u'P', "", "321000", "501000", "100", "02", 777},
        {"bank no class", TypBanka, true, u'P', "", "501000", "221000", "100", "", 777},
        {"bank incoming", TypBanka, true, u'P', "6", "221000", "501000", "100", "", 777},
        {"cash receipt", TypPokladna, true, u'P', "", "211000", "501000", "100", "", 777},
        {"cash expense", TypPokladna, true, u'V', "", "501000", "211000", "100", "", 777},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Only U3 takes its amount from the debit and credit columns, so KC is 0 for it and the
        // two columns are 0 for the other types.
        if (c.typ == TypObecny3 && QByteArray(c.nazev) == "U3 credit") radek("501000", "0", "0", "30");
        else if (c.typ == TypObecny3) radek("501000", "0", "100", "30");
        else radek("501000", "100", "0", "0");
        // The last value is the auxiliary account 395000. It appears in the result only for U3,
        // whose lines have no opposite account of their own.
        ZpusobZauctovani z{c.typ, c.polMD, QChar(c.znak), QLatin1String(c.pu), QStringLiteral("395000")};
        StranaDokladu h = hlavicka;
        // Bank and cash documents are posted against their own account instead of the supplier
        // account of the common header.
        if (c.typ == TypBanka) h.ucet = QStringLiteral("221000");
        if (c.typ == TypPokladna) h.ucet = QStringLiteral("211000");
        const RadekDeniku r = RadekZPolozky(p, z, h);
        EXPECT_EQ(r.ucetM, QLatin1String(c.md));
        EXPECT_EQ(r.ucetD, QLatin1String(c.dal));
        EXPECT_EQ(r.kc, kc(c.castka));
        EXPECT_EQ(r.dp, QLatin1String(c.dp));
        EXPECT_EQ(r.fakturaD, c.fakturaD);
    }
    // The auxiliary side carries no keys; a bank or cash side carries the line's.
    radek("501000", "0", "100", "30");
    RadekDeniku r = RadekZPolozky(p, {TypObecny3, true, u'P', {}, QStringLiteral("395000")}, hlavicka);
    EXPECT_EQ(r.fakturaD, 0);
    EXPECT_TRUE(r.stredD.isEmpty());
    radek("501000", "100", "0", "0");
    // The header side has an account but no invoice or centre, so the keys checked on the credit
    // side can only have come from the line.
    r = RadekZPolozky(p, {TypBanka, true, u'P', QStringLiteral("1"), {}}, {QStringLiteral("221000"), 0, {}, {}, {}, 0});
    EXPECT_EQ(r.stredD, QStringLiteral("S1"));
    EXPECT_EQ(r.fakturaD, 777);
    // A bank line without a paid amount pays its own amount in its own currency;
    // a variable symbol that is no number is written as 0.
    EXPECT_EQ(r.cmPlatby, kc("40"));
    EXPECT_EQ(r.menaPlatby, QStringLiteral("EUR"));
    EXPECT_EQ(r.varSym, 0);
    // The line's DATUM becomes the date of payment.
    EXPECT_EQ(r.datPlatby, QDate(2024, 3, 9));
    // KURZ was never filled in the line, and the row gets the neutral rate 1 instead of an empty
    // one.
    EXPECT_EQ(r.kurz, Currency::fromInt(1));
}

// ---------------------------------------------------------------- the book window

TEST_F(DenikTest, TheListByDocumentsAndByRowsTheTabAndTheCaption)
{
    naplnDenik();
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    ASSERT_NE(k, nullptr);
    // Opening the window may leave events queued for it. The test does not return to the event
    // loop, so they are delivered here before the checks.
    QCoreApplication::sendPostedEvents(k);
    EXPECT_EQ(k->windowTitle(), QStringLiteral("Účetní deník - 3/2024"));
    EXPECT_TRUE(k->rezimDoklady());
    // The record count is checked only after all rows have been fetched.
    k->pFIBDataSet1->FetchAll();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    // PocetVet1 is filled separately from the fetched rows, so the test waits for the count before
    // reading it.
    k->CekejNaPocet();
    EXPECT_EQ(k->PocetVet1, 3);
    QStringList doklady;
    for (int r = 0; r < 3; ++r) {
        k->pFIBDataSet1->setCurrent(r);
        // Each list row is put together as source, number, total and count of rows; the counts 3,
        // 1 and 2 add up to the 6 rows of the other list mode.
        doklady << k->pFIBDataSet1->FieldText("ZDROJ") + "-" + k->pFIBDataSet1->FieldText("DOKLAD") + " "
                       + Currency::parse(k->pFIBDataSet1->FieldText("KC"))->toString(2) + " "
                       + k->pFIBDataSet1->FieldText("POCETRAD");
    }
    EXPECT_EQ(doklady, QStringList({"BV-20014 1500.00 3", "MZ-5 30000.00 1", "U2-1 150.50 2"}));

    // MZ-5 is shown on the tab "Obecné 2" with its row.
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"MZ", "5"}));
    k->PageControl1->setCurrentIndex(1);
    // MZ has no tab of its own; its source belongs to type 22, whose tab has index 1.
    EXPECT_EQ(k->PageControl2->currentIndex(), 1);
    EXPECT_EQ(k->PageControl2->tabText(1), QStringLiteral("Obecné 2"));
    EXPECT_EQ(k->U052.RecordCount(), 1);
    EXPECT_EQ(k->U052.FieldByName("UCETM").AsString(), QStringLiteral("521000"));
    // The bank statement on its own tab.
    k->PageControl1->setCurrentIndex(0);
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    k->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(k->PageControl2->currentIndex(), 3);
    EXPECT_EQ(k->U052.RecordCount(), 3);
    // The tab bar is the window's, not the user's.
    EXPECT_FALSE(k->PageControl2->tabBar()->isEnabled());

    // "Položky": every row.
    k->PageControl1->setCurrentIndex(0);
    k->rbPolozky->setChecked(true);
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 6);
    // A document's source and number no longer identify a list row in this mode, so RADEK joins
    // the key; with documents it is empty again.
    EXPECT_EQ(k->klic1c, QStringLiteral("RADEK"));
    k->rbDoklady->setChecked(true);
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    EXPECT_TRUE(k->klic1c.isEmpty());

    // A sort order above 4 switches the documents to rows.
    k->f4por = 5;
    k->NastavCaption(11);
    EXPECT_FALSE(k->rezimDoklady());
    // The analysis pages in their order.
    ASSERT_EQ(k->PageControl1->count(), 7);
    QStringList stranky;
    // Pages 0 and 1 are the list and the document, so the analysis pages start at index 2.
    for (int i = 2; i < 7; ++i) stranky << k->PageControl1->tabText(i);
    EXPECT_EQ(stranky, (QStringList{QStringLiteral("Obraty účtů"), QStringLiteral("Saldokonto"), QStringLiteral("Účetní výkazy"),
                                    QStringLiteral("Počáteční stav"), QStringLiteral("Rozpočet")}));
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(DenikTest, ACorrectionWorksOnTheListRowsDocument)
{
    naplnDenik();
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    k->pFIBDataSet1->FetchAll();
    // The correction takes its document from the current list row, so the row is located first.
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"U2", "1"}));
    k->btnOpravitClick();
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(k->typDok, TypObecny2);
    EXPECT_EQ(k->PageControl2->currentIndex(), 1);
    EXPECT_EQ(k->U052.RecordCount(), 2);
    // The header is opened for editing at once, without waiting for the first typed key.
    EXPECT_EQ(k->U051.state(), MemTable::State::Edit);
    // The total of the loaded lines is shown at once: both rows of U2-1 together make 150,50.
    EXPECT_TRUE(k->panelStavu[1]->text().endsWith(QStringLiteral("150,50")));
    // Leaving the correction writes nothing and leaves no edit open.
    k->btnZrusitClick();
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(k->U051.state(), MemTable::State::Browse);
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H052 where ZDROJ = 'U2' and DOKLAD = 1"), 2);
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(DenikTest, TheTypeDialogChoosesTheTabAndEscCancels)
{
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    {
        // The answer is prepared before the click, because the dialog is modal and btnNovaClick
        // does not return until it is closed.
        testsupport::ModalniSkript s;
        // The dialog's result is the document type itself: 23 is U3, which opens tab 2.
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->done(23); });
        k->btnNovaClick();
    }
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->PageControl2->currentIndex(), 2);
    EXPECT_EQ(k->U051.FieldByName("ZDROJ").AsString(), QStringLiteral("U3"));
    // A new document is offered the next number of its series, here the first one.
    EXPECT_EQ(k->U051.FieldByName("DOKLAD").AsInt64(), 24000001);
    EXPECT_EQ(k->U051.FieldByName("DATUM").AsDate(), QDate(2024, 3, 15));
    k->btnZrusitClick();
    EXPECT_FALSE(k->bF2);
    // The type chosen a moment ago is cleared, so that the second click starts without one.
    k->typDokladu = 0;
    {
        testsupport::ModalniSkript s;
        // A result of 2 is no document type and ends the dialog without an entry.
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->done(2); });
        k->btnNovaClick();
    }
    EXPECT_FALSE(k->bF2);
    // A series without a number ends the entry.
    proved(firma(), "delete from H015 where TYPKNIHY = 'U1'");
    // With a default type set no dialog is scripted: the click goes straight to the number of the
    // U1 series, which was just deleted.
    k->typDokDef = 21;
    k->btnNovaClick();
    EXPECT_FALSE(k->bF2);
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení")));
}

// A header of 1000 offers 1000 to the first line; after 600 is stored the second line is offered
// the remaining 400.
TEST_F(DenikTest, ANewLineOffersTheRestAndTheStatusBarShowsTheTotals)
{
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny1);
    EXPECT_TRUE(k->polMD);
    // setText changes only the edit box. The value reaches the header record U051 when DBEditExit
    // is called, as it is when the user leaves the field.
    k->editHlavicky(0, "KC")->setText("1000");
    k->DBEditExit("KC");
    k->editHlavicky(0, "UCETD")->setText("321000");
    k->DBEditExit("UCETD");
    k->U052.Append();
    EXPECT_EQ(k->U052.FieldByName("KC").AsCurrency(), kc("1000"));
    k->U052.FieldByName("UCETM").setAsString("501000");
    k->U052.FieldByName("KC").setAsCurrency(kc("600"));
    // Post returns false when the storing rules refuse a line, so the test stops here if 600 was
    // not taken.
    ASSERT_TRUE(k->U052.Post());
    k->U052.Append();
    EXPECT_EQ(k->U052.FieldByName("KC").AsCurrency(), kc("400"));
    EXPECT_EQ(k->U052.FieldByName("ID_H047").AsInteger(), 0);
    EXPECT_TRUE(k->panelStavu[1]->text().startsWith(QStringLiteral("MD celkem:  ")));
    // The second line with its offered 400 is not stored yet, so the debit total stays at 600 and
    // the rest at 400.
    EXPECT_TRUE(k->panelStavu[1]->text().endsWith(QStringLiteral("600,00")));
    EXPECT_TRUE(k->panelStavu[2]->text().startsWith(QStringLiteral("DAL celkem:  ")));
    // The separator of thousands may be a no-break or an ordinary space, so both spellings of 1000
    // are accepted.
    EXPECT_TRUE(k->panelStavu[2]->text().endsWith(QString::fromUtf8("1\u00a0000,00")) || k->panelStavu[2]->text().endsWith("1 000,00"))
        << k->panelStavu[2]->text().toStdString();
    EXPECT_TRUE(k->panelStavu[3]->text().startsWith(QStringLiteral("Zbývá zúčtovat:  ")));
    EXPECT_TRUE(k->panelStavu[3]->text().endsWith(QStringLiteral("400,00")));
    // "MD - DAL": the header is the debit side and the rest turns.
    k->U052.Cancel();
    // With the header on the debit side the lines are credit, and the rest is counted as 600 -
    // 1000 = -400.
    k->ComboBox101->setCurrentIndex(1);
    EXPECT_FALSE(k->polMD);
    EXPECT_TRUE(k->panelStavu[3]->text().endsWith(QStringLiteral("-400,00")));
    // Leaving the entry empties panel 3.
    k->btnZrusitClick();
    EXPECT_TRUE(k->panelStavu[3]->text().isEmpty());
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(DenikTest, StoringALineByDocumentType)
{
    struct Pripad {
        const char* nazev;
        int typ;
        bool predchozi;          // a complete line stands before it
        // An empty field and a typed zero are treated differently, so "-" clears the field and "0"
        // stores a real zero.
        const char *ucetM, *ucetD, *castka, *md, *dal;   // "-" leaves the field empty
        bool ulozeno;
        int radku;               // lines after the attempt
        const char* zprava;      // "" none
        const char* vysledneKc;  // of the stored line
    };
    // U3 computes KC from its two columns: 100 - 30 gives 70, and 0 against 250 gives 250 without
    // a sign. For U2 with both accounts an empty amount is refused with a message, while a typed 0
    // is stored. An incomplete line below a stored one is dropped without a message; as the first
    // line of a U1 document it gets one.
    const Pripad pripady[] = {
        {"U3 net of debit and credit", TypObecny3, false, "501000", "-", "-", "100", "30", true, 1, "", "70"},
        {"U3 credit only", TypObecny3, false, "501000", "-", "-", "0", "250", true, 1, "", "250"},
        {"U3 no amounts kept unstored", TypObecny3, false, "501000", "-", "-", "0", "0", false, 0, "", ""},
        {"U2 all empty below a line dropped quietly", TypObecny2, true, "-", "-", "-", "-", "-", false, 1, "", ""},
        {"U2 both accounts empty amount", TypObecny2, false, "501000", "321000", "-", "-", "-", false, 0, "Zadána částka Kč = 0 !", ""},
        {"U2 amount 0.00 typed is stored", TypObecny2, false, "501000", "321000", "0", "-", "-", true, 1, "", "0"},
        {"U1 amount without account below a line", TypObecny1, true, "-", "-", "50", "-", "-", false, 1, "", ""},
        {"U1 first line without account", TypObecny1, false, "-", "-", "50", "-", "-", false, 0, "Zadána částka Kč = 0 !", ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ui::Responder odpovedi;
        TFormU11* k = novyDoklad(c.typ);
        if (c.predchozi) {
            // The rules differ once a line is already stored, so some cases begin with a complete
            // one.
            k->U052.Append();
            k->U052.FieldByName("UCETM").setAsString("501000");
            k->U052.FieldByName("UCETD").setAsString("321000");
            k->U052.FieldByName("KC").setAsCurrency(kc("10"));
            ASSERT_TRUE(k->U052.Post());
        }
        k->U052.Append();
        // Append may already have filled in defaults such as the remaining amount, so "-" has to
        // clear the field actively; leaving it alone would keep the default.
        auto nastav = [&](const char* pole, const char* v, bool castka) {
            if (QByteArray(v) == "-") {
                k->U052.FieldByName(pole).Clear();
                return;
            }
            if (castka) k->U052.FieldByName(pole).setAsCurrency(kc(v));
            else k->U052.FieldByName(pole).setAsString(QLatin1String(v));
        };
        nastav("UCETM", c.ucetM, false);
        nastav("UCETD", c.ucetD, false);
        nastav("KC", c.castka, true);
        // The debit and credit columns are filled only for U3, the type whose amount is computed
        // from them.
        if (c.typ == TypObecny3) {
            nastav("KCMD", c.md, true);
            nastav("KCDAL", c.dal, true);
        }
        // False means the line was not stored, whether it was refused with a message or dropped
        // quietly; the expected messages below tell the two apart.
        EXPECT_EQ(k->U052.Post(), c.ulozeno);
        EXPECT_EQ(k->U052.RecordCount(), c.radku + (c.predchozi ? 0 : 0));
        EXPECT_EQ(odpovedi.texts(), QByteArray(c.zprava).isEmpty() ? QStringList() : QStringList({QString::fromUtf8(c.zprava)}));
        if (c.ulozeno) {
            EXPECT_EQ(k->U052.FieldByName("KC").AsCurrency(), kc(c.vysledneKc));
            // The line gets its GUID when it is stored; the test did not set one.
            EXPECT_EQ(k->U052.FieldByName("GUID").AsString().size(), 36);
        }
        k->btnZrusitClick();
        // The window is deleted so that the next case opens a new one without state left from this
        // one.
        delete OtevreneOkno<TFormU11>();
    }
}

TEST_F(DenikTest, AStoredLineKeepsItsGuid)
{
    TFormU11* k = novyDoklad(TypObecny2);
    k->U052.Append();
    k->U052.FieldByName("UCETM").setAsString("501000");
    k->U052.FieldByName("UCETD").setAsString("321000");
    k->U052.FieldByName("KC").setAsCurrency(kc("10"));
    ASSERT_TRUE(k->U052.Post());
    const QString guid = k->U052.FieldByName("GUID").AsString();
    k->U052.Edit();
    k->U052.FieldByName("KC").setAsCurrency(kc("20"));
    // Storing a changed line goes through the same Post as a new one, which must give a GUID only
    // where there is none.
    ASSERT_TRUE(k->U052.Post());
    EXPECT_EQ(k->U052.FieldByName("GUID").AsString(), guid);
}

TEST_F(DenikTest, TheLineCheckBeforeWriting)
{
    // An invalid date leaves DATUM as it is, and a null message marks the case that has to be
    // written.
    struct Pripad { const char* nazev; int typ; const char* ucetM; int64_t faktura; QDate datum; const char* dp; const char* zprava; };
    // The same account 321000 appears twice: with symbol 0 it is refused as unpaired, with 24001
    // it passes. Each of the other lines breaks one rule as well, so the message cannot come from
    // a different check.
    const Pripad pripady[] = {
        {"account not in the chart", TypObecny2, "999000", 0, {}, "", "Chyba:\rúčet není v účtové osnově"},
        {"saldo account without a pairing symbol", TypObecny2, "321000", 0, {}, "",
         "Chyba:\rsaldokontní účet - musíte zadat párovací symbol"},
        {"bank date outside the year", TypBanka, "501000", 0, QDate(2023, 12, 31), "01",
         "Chyba:\r datum platby je mimo aktuální účetní rok"},
        {"bank without a kind", TypBanka, "501000", 0, QDate(2024, 2, 1), "", "Chyba:\r není zadán druh zúčtování"},
        {"a sound line passes the check and is written", TypObecny2, "321000", 24001, {}, "", nullptr},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ui::Responder odpovedi;
        TFormU11* k = novyDoklad(c.typ);
        // The flag must be set before Append and Post, or the storing rules could change or refuse
        // the line before the check under test sees it.
        k->startPor = true;   // the lines as they stand, past the storing rules
        k->U052.Append();
        k->U052.FieldByName("UCETM").setAsString(QLatin1String(c.ucetM));
        k->U052.FieldByName("UCETD").setAsString("501000");
        k->U052.FieldByName("FAKTURAM").setAsInteger(c.faktura);
        k->U052.FieldByName("KC").setAsCurrency(kc("10"));
        if (c.datum.isValid()) k->U052.FieldByName("DATUM").setAsDate(c.datum);
        k->U052.FieldByName("DP").setAsString(QLatin1String(c.dp));
        k->U052.Post();
        // The flag is switched off before writing, so that btnZapsatClick runs as it does for a
        // user.
        k->startPor = false;
        // Messages from preparing the line are dropped; only those of the write are compared.
        odpovedi.clear();
        k->btnZapsatClick();
        if (!c.zprava) {
            // A sound document is written silently and the next entry starts.
            EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
            EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 1);
            // The other cases expect an empty journal, so the written row is removed and the cases
            // can stand in any order.
            proved(firma(), "delete from H052");
            EXPECT_TRUE(k->bF2);
            k->btnZrusitClick();
            delete OtevreneOkno<TFormU11>();
            continue;
        }
        EXPECT_EQ(odpovedi.texts(), QStringList({QString::fromUtf8(c.zprava)}));
        // Nothing is written.
        EXPECT_EQ(cisloSql(firma(), "select count(*) from H052"), 0);
        // A refused document stays open, so the user can correct it.
        EXPECT_TRUE(k->bF2);
        k->btnZrusitClick();
        delete OtevreneOkno<TFormU11>();
    }
}

// Two kinds of answer are told apart here. Text that cannot be read is refused and the field keeps
// its old value, while a readable but doubtful value is stored and only brings a message.
TEST_F(DenikTest, HeaderFieldsRefuseBadInputAndWarnOfTheYear)
{
    struct Pripad { const char* pole; const char* text; const char* zprava; const char* hodnota; };
    // "12,345" has three decimals and is refused, so 1000 stays; 0 brings a message but is stored.
    // Dates in 2024 and 2025 pass in silence, 2023 and 2026 are stored with a warning. A period in
    // 2025 is stored too, with a message that the document will not be written, and the 20-digit
    // period is refused, so 202403 stays.
    const Pripad pripady[] = {
        {"KC", "12,345", "'12,345' není platná částka !", "1000"},
        {"KC", "12a", "'12a' není platná částka !", "1000"},
        {"KC", "12345678901234567890", "'12345678901234567890' není platná částka !", "1000"},
        {"KC", "0", "Částka nemůže být nulová !", "0"},
        {"KC", "1 234,50", "", "1234.5"},
        {"DATUM", "31.02.2024", "'31.02.2024' není platné datum !", "15.03.2024"},
        {"DATUM", "xx", "'xx' není platné datum !", "15.03.2024"},
        {"DATUM", "02.01.2025", "", "02.01.2025"},
        {"DATUM", "02.01.2026", "POZOR ! Chybně zadaný rok v datumu !", "02.01.2026"},
        {"DATUM", "02.01.2023", "POZOR ! Chybně zadaný rok v datumu !", "02.01.2023"},
        {"OBDOBI", "202501", "Chybně zadaný rok v období - 2025 !\rNebude povolen zápis dokladu !", "202501"},
        {"OBDOBI", "99999999999999999999", "'99999999999999999999' není platné číslo !", "202403"},
        {"FAKTURAD", "12x", "'12x' není platné číslo !", ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        ui::Responder odpovedi;
        TFormU11* k = novyDoklad(TypObecny1);
        // The amount is set to 1000 first, so a refused amount has a known value to fall back to.
        k->editHlavicky(0, "KC")->setText("1000");
        k->DBEditExit("KC");
        odpovedi.clear();
        // The field is entered before its text is changed and left afterwards, in the order in
        // which a user does it.
        k->DBEditEnter(QLatin1String(c.pole));
        k->editHlavicky(0, QLatin1String(c.pole))->setText(QString::fromUtf8(c.text));
        k->DBEditExit(QLatin1String(c.pole));
        EXPECT_EQ(odpovedi.texts(), QByteArray(c.zprava).isEmpty() ? QStringList() : QStringList({QString::fromUtf8(c.zprava)}));
        EXPECT_EQ(k->U051.FieldByName(QLatin1String(c.pole)).AsString(), QString::fromUtf8(c.hodnota));
        k->btnZrusitClick();
        delete OtevreneOkno<TFormU11>();
    }
}

TEST_F(DenikTest, LineAmountsRefuseBadInputInTheGrid)
{
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny2);
    k->U052.Append();
    k->U052.FieldByName("UCETM").setAsString("501000");
    k->U052.FieldByName("UCETD").setAsString("321000");
    k->U052.FieldByName("KC").setAsCurrency(kc("10"));
    ASSERT_TRUE(k->U052.Post());
    // The models are kept by tab, so index 1 is the grid of "Obecné 2", the tab of this document's
    // type.
    MemTableModel* m = k->ModelU052[1];
    const QModelIndex castka = m->index(0, m->columnOf("KC"));
    // Some input is refused with a message and some silently: letters and a 20-digit number give
    // none, three decimals and a 15-digit number do. The result of setData is false in all four
    // cases.
    struct { const char* text; const char* zprava; } pripady[] = {
        {"12,345", "'12,345' není platná částka !"},
        {"abc", ""},
        {"12345678901234567890", ""},
        {"100000000000000", "'100000000000000' není platná částka !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        odpovedi.clear();
        EXPECT_FALSE(m->setData(castka, QString::fromLatin1(p.text)));
        EXPECT_EQ(odpovedi.texts(), QByteArray(p.zprava).isEmpty() ? QStringList() : QStringList({QString::fromUtf8(p.zprava)}));
        EXPECT_EQ(k->U052.FieldByName("KC").AsCurrency(), kc("10"));
        // A refused value must not leave the line open for editing, or a later move in the grid
        // could store a half-finished change.
        EXPECT_EQ(k->U052.state(), MemTable::State::Browse);
    }
    // Two decimals with a comma are accepted, which shows that the refusals above concern the
    // value and not the cell.
    EXPECT_TRUE(m->setData(castka, QStringLiteral("12,34")));
    EXPECT_EQ(k->U052.FieldByName("KC").AsCurrency(), kc("12.34"));
}

TEST_F(DenikTest, TypedKeysOfTheHeaderPassThroughTheFieldFilters)
{
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny1);
    QLineEdit* castka = k->editHlavicky(0, "KC");
    QLineEdit* obdobi = k->editHlavicky(0, "OBDOBI");
    ASSERT_FALSE(castka->isReadOnly());
    // Letters stay as typed and the text is refused whole; a number is taken.
    castka->clear();
    // keyClicks sends each character as a key press, so it passes the key handling of the field,
    // which setText would go round.
    QTest::keyClicks(castka, "12a,5x");
    EXPECT_EQ(castka->text(), QStringLiteral("12a,5x"));
    // The value is remembered because the test only needs it to stay unchanged, whatever a new
    // document starts with.
    const Currency predtim = k->U051.FieldByName("KC").AsCurrency();
    k->DBEditExit("KC");
    EXPECT_EQ(odpovedi.texts(), QStringList{QStringLiteral("'12a,5x' není platná částka !")});
    EXPECT_EQ(k->U051.FieldByName("KC").AsCurrency(), predtim);
    odpovedi.clear();
    castka->clear();
    QTest::keyClicks(castka, "12,5");
    k->DBEditExit("KC");
    EXPECT_EQ(k->U051.FieldByName("KC").AsCurrency(), kc("12.5"));
    obdobi->clear();
    QTest::keyClicks(obdobi, "2024,03b");
    // Even a comma and a letter stay in the text of the period. The field is not left here, so
    // nothing judges the text and no message is expected at the end.
    EXPECT_EQ(obdobi->text(), QStringLiteral("2024,03b"));
    // The document number of a general document is the series', not the user's.
    EXPECT_TRUE(k->editHlavicky(0, "DOKLAD")->isReadOnly());
    EXPECT_TRUE(odpovedi.texts().isEmpty());
}

TEST_F(DenikTest, TheAnalyticColumnsFollowTheParametersAndTheirLists)
{
    // UctStred 0 hides the centre columns; 1 and 2 ask for them, but only 2 has centres to offer
    // here. BaPredkontace 1 adds CISLO. BaNazevPUctu 1 adds NAZEVPUCTU, and 2 adds NAZEV1 as well.
    struct { int16_t stred; int16_t predkontace; int16_t nazev; bool stredViditelny; bool cislo; bool nazevPUctu; bool nazev1; } pripady[] = {
        {0, 0, 0, false, false, false, false},
        {1, 1, 1, false, true, true, false},   // the centre list has no rows: no column, no check
        {2, 0, 2, true, false, true, true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.stred);
        // The parameters are set before the window is opened, and each case opens a new one,
        // because the columns are checked right after opening.
        TU001.UctStred = c.stred;
        TU001.BaPredkontace = c.predkontace;
        TU001.BaNazevPUctu = c.nazev;
        TFormU11* k = otevri();
        // columnOf gives a negative index for a column that the model does not have.
        EXPECT_EQ(k->ModelU052[0]->columnOf("STREDM") >= 0, c.stredViditelny);
        EXPECT_EQ(k->ModelU052[1]->columnOf("STREDD") >= 0, c.stredViditelny);
        // The check of centres follows the column: a centre the user cannot enter must not be
        // demanded.
        EXPECT_EQ(k->kontrStred, c.stredViditelny);
        EXPECT_EQ(k->ModelU052[3]->columnOf("CISLO") >= 0, c.cislo);
        EXPECT_EQ(k->ModelU052[3]->columnOf("NAZEVPUCTU") >= 0, c.nazevPUctu);
        EXPECT_EQ(k->ModelU052[3]->columnOf("NAZEV1") >= 0, c.nazev1);
        delete OtevreneOkno<TFormU11>();
    }
}

TEST_F(DenikTest, ASaldoHeaderAccountAsksForItsPairingSymbol)
{
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypObecny1);
    // The shortened account 321 is completed to 321000 when the field is left, and only the full
    // account is known to need a pairing symbol.
    k->editHlavicky(0, "UCETD")->setText("321");
    k->DBEditEnter("UCETD");
    k->DBEditExit("UCETD");
    EXPECT_EQ(k->U051.FieldByName("UCETD").AsString(), QStringLiteral("321000"));
    // The symbol is asked for on leaving its own field empty, not already on leaving the account.
    k->DBEditExit("FAKTURAD");
    EXPECT_EQ(odpovedi.texts(), QStringList({QStringLiteral("Saldokontní účet - zadejte párovací symbol !")}));
    odpovedi.clear();
    k->editHlavicky(0, "FAKTURAD")->setText("24001");
    k->DBEditExit("FAKTURAD");
    EXPECT_TRUE(odpovedi.texts().isEmpty());
}

TEST_F(DenikTest, CopyingTakesOnlyInternalDocumentsAsNewLines)
{
    naplnDenik();
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    k->pFIBDataSet1->FetchAll();
    // A bank statement cannot be copied (Shift+F2).
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"BV", "20014"}));
    // The type is cleared so that the copy has to take it from the located document; it is checked
    // to be TypObecny2 below.
    k->typDokladu = 0;
    QTest::keyClick(k, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Kopírovat lze pouze interní účetní doklady !")));
    EXPECT_FALSE(k->bF2);
    // A general document is copied with new line identities.
    ASSERT_TRUE(k->pFIBDataSet1->Locate("ZDROJ;DOKLAD", {"U2", "1"}));
    QTest::keyClick(k, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(k->bF2);
    // druhZapisu 2 marks the entry as a copy, while bF2 is set as for any new document.
    EXPECT_EQ(k->druhZapisu, 2);
    EXPECT_EQ(k->typDok, TypObecny2);
    EXPECT_EQ(k->typDokladu, TypObecny2);
    ASSERT_EQ(k->U052.RecordCount(), 2);
    for (int r = 1; r <= 2; ++r) {
        // Record numbers of the memory table count from 1.
        k->U052.setRecNo(r);
        // The copied lines arrive without a GUID and an ID, so they cannot be taken for the rows
        // of the original document.
        EXPECT_TRUE(k->U052.FieldByName("GUID").isNull());
        EXPECT_TRUE(k->U052.FieldByName("ID").isNull());
    }
    // Shift is let go, so that it does not stay pressed for the next entries.
    QTest::keyRelease(k, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(QApplication::keyboardModifiers(), Qt::NoModifier);
}

TEST_F(DenikTest, TheAdvanceOfAPartnerWithAnApostropheIsFoundByABoundName)
{
    // This is the invoice being posted, with nothing paid yet. The next row is a fully paid
    // advance of 500 from the same partner, and the last a paid one from another firm that must
    // not be offered.
    proved(firma(), "insert into H021 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KCZAPL, DATZAPL, VARSYM, ZNAK, DIC)"
                    " values (24001, 'O''Brien a syn', current_date, current_date, 'P', 1210, 0, null, '1', 'Z', '')");
    proved(firma(), "insert into H021 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KCZAPL, DATZAPL, VARSYM, ZNAK, DIC)"
                    " values (23050, 'O''Brien a syn', current_date - 10, current_date, 'P', 500, 500, current_date, '2', 'Z', '')");
    proved(firma(), "insert into H021 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KCZAPL, DATZAPL, VARSYM, ZNAK, DIC)"
                    " values (23051, 'Jiná firma', current_date - 10, current_date, 'P', 700, 700, current_date, '3', 'Z', '')");
    proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('314000', 'Zálohy', '0')");
    // Account 314000 was added by SQL, so the lists are read again before the document is opened.
    u01->NactiCiselniky(true);
    ui::Responder odpovedi;
    TFormU11* k = novyDoklad(TypFakturaP);
    // The header's invoice leads to the partner whose advances are looked for.
    k->U051.FieldByName("FAKTURAD").setAsInteger(24001);
    k->U052.Append();
    k->U052.FieldByName("UCETM").setAsString("314000");
    // The value -1 tells a dialog that never opened from one that opened with nothing to offer.
    int nabidnuto = -1;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            // The rows are counted inside the script, while the dialog is open; accepting it then
            // takes the current row.
            nabidnuto = FormC01().pFIBDataSetC.RecordCount();
            static_cast<QDialog*>(w)->accept();
        });
        // Leaving the account column with an advance account opens the choice, and the call
        // returns only after the script has closed it.
        k->DBGridColExit("UCETM");
    }
    EXPECT_EQ(nabidnuto, 1);
    EXPECT_EQ(k->U052.FieldByName("FAKTURAM").AsInt64(), 23050);
    // The advance is deducted from the invoice, so its 500 enters the line with a minus sign.
    EXPECT_EQ(k->U052.FieldByName("KC").AsCurrency(), kc("-500"));
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

}   // namespace
