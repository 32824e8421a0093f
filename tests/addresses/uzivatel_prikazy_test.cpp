// The address book's commands and the firm's card as a user runs them on a
// fresh installation: bulk updates, the search column, GDPR restrictions and
// their reasons, an event's completion, next year's orders, a selection by
// the items of invoices; the card's balances, branches and query tabs.
#include "addresses/uzivatel_tisky.h"

// "Aktualizace údajů": the due days of two marked firms set, each with its
// history row; letters as due days refused without a write; all firms only
// after the question, each with its history row too.
TEST(UzivatelPrikazyAdresare, BulkUpdateOfMarkedFirms)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    // The dialog and the counts below depend on these marks: f5key holds the keys of the marked
    // firms, so Alfa, Beta and Gama split into two firms to change and one to leave alone.
    oznacPrvniTs(k, 2);
    ASSERT_EQ(k->f5key.size(), 2);
    // Builds the step the script runs on the dialog. The values are captured by copy because the
    // step is called after splatnost() has returned. A failed ASSERT inside it leaves the step,
    // not the whole test, so the checks after the block still run.
    auto splatnost = [](const char* hodnota, bool vsechny) {
        return [hodnota, vsechny](QWidget* w) {
            auto* d = qobject_cast<TFormHDG*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // With firms marked, the dialog starts on the marked ones; the wider choice has to be
            // made by hand, which the next line does when vsechny is set.
            EXPECT_TRUE(d->rbOznacene->isChecked());
            if (vsechny) d->rbVsechny->setChecked(true);
            testsupport::pis(d->edit(QStringLiteral("SPLATNOST")), QLatin1String(hodnota));
            // Typing a value ticks the box of its column by itself. The test never ticks it, so an
            // update that goes through proves that the typing was enough.
            EXPECT_TRUE(d->zaskrtnuti(QStringLiteral("SPLATNOST"))->isChecked());
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        };
    };
    {
        // The step has to be queued before the menu command is triggered, since it works on the
        // dialog which that command opens. The block ends the script before the next run queues
        // its own.
        testsupport::ModalniSkript s;
        s.pak(splatnost("abc", false));
        // Forgets the messages seen so far, so that saw() below can match just those of this run.
        p.odpovedi().clear();
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaná hodnota: abc"))) << p.odpovedi().texts().join(" / ").toStdString();
    // H076 is the history table. No row in it means that the refusal came before the history of
    // either marked firm was written.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H076")), 0);
    {
        testsupport::ModalniSkript s;
        s.pak(splatnost("14", false));
        p.odpovedi().clear();
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Aktualizace údajů byla úspěšně provedena !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // Two of the three firms: Gama was not marked and must keep its own due days.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where SPLATNOST = 14")), 2);
    // The history text ends with the name of the changed column, and each firm's entry starts at
    // RADEK 1, so one changed column in two firms gives two rows.
    EXPECT_EQ(pocetTs(uTs("select count(*) from H076 where ZMENA = 1 and RADEK = 1 and TEXT = 'aktualizace údajů - SPLATNOST'")), 2);

    // all firms: refused at the question, then confirmed
    {
        testsupport::ModalniSkript s;
        s.pak(splatnost("30", true));
        p.odpovedi().clear();
        // The answer is queued ahead, because the question comes up while the command is still
        // running.
        p.odpovedi().answer(ui::No);
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Zero also covers the two marked firms: a declined question must not fall back to updating
    // just them. They stay at 14 from the run before.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where SPLATNOST = 30")), 0);
    {
        testsupport::ModalniSkript s;
        s.pak(splatnost("30", true));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where SPLATNOST = 30")), 3);
    // 2 rows from the run over the marked firms and 3 from the one over all firms. The refused
    // "abc" and the declined question added none, otherwise the sum would be higher than 5.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H076 where ZMENA = 1")), 5);
}

// "Korekce vyhledávání firem" rebuilds the search column of every firm.
TEST(UzivatelPrikazyAdresare, SearchColumnRebuilt)
{
    UzivatelskyProgram p;
    // The column is spoilt on purpose after the firm is stored. With 'X' in it, the value expected
    // at the end can come from the rebuild alone and not from the insert.
    ulozVeFirmeTs({firma(1, "Žluťoučký kůň", "Praha"), QStringLiteral("update H031 set NAZEVASCII = 'X'")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    p.odpovedi().answer(ui::Yes);
    k->mnuKorekce->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Korekce vyhledávání byla provedena !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // The search form is upper case without diacritics: "Žluťoučký kůň" becomes "ZLUTOUCKY KUN",
    // with the space kept.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where NAZEVASCII = 'ZLUTOUCKY KUN'")), 1);
}

// The GDPR restriction set for three marked firms, one of them restricted
// already: the other two are restricted, each with its history row; a
// processing record with a day that does not exist is refused.
TEST(UzivatelPrikazyAdresare, GdprRestrictionOfMarkedFirms)
{
    UzivatelskyProgram p;
    // Beta is restricted directly by SQL, which writes no history row through the command. That is
    // what lets the history count below tell new restrictions from the old one.
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava"),
                   QStringLiteral("update H031 set OMEZENIZPRAC = 1 where CISLO = 2")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    oznacPrvniTs(k, 3);
    ASSERT_EQ(k->f5key.size(), 3);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHDQ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The title counts the marks as they are, the already restricted Beta included.
            EXPECT_EQ(d->GroupBox1->title(), uTs("Počet označených firem: 3"));
            // Ticking the restriction locks the reason: a run either restricts the firms or gives
            // them a processing record. The second run below leaves the box alone and fills in the
            // reason instead.
            QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
            EXPECT_FALSE(d->EditNazev->isEnabled());
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        k->mnuGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Bylo provedeno požadované nastavení GDPR !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // 1 restricted beforehand and 2 by the command.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where OMEZENIZPRAC = 1")), 3);
    // Two rows and not three: a firm whose state does not change gets no history entry.
    EXPECT_EQ(pocetTs(uTs("select count(*) from H076 where ZMENA = 31 and TEXT = 'nastaveno omezení zpracování údajů GDPR'")), 2);

    {
        // The three marks are still set from the first run, so a record wrongly accepted here
        // would show up in H131.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHDQ*>(w);
            ASSERT_TRUE(d);
            d->EditNazev->setText(uTs("Smlouva"));
            // A reason is given, so the day is what gets refused. 31 February exists in no year,
            // which keeps the outcome independent of the year the test runs in.
            d->EditDatPlat->setText(QStringLiteral("31.02."));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        k->mnuGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaný důvod nebo platnost zpracování údajů !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // H131 holds the processing records. The refusal applies to the whole run, so none of the
    // three firms has one.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H131")), 0);

    // the selection by the records: the restricted firms, then a reason none has
    auto vyber = [](int volba, const char* duvod) {
        // Gives a step that picks one of the dialog's criteria by its index and fills in the
        // reason. The runs below use 7 for the restricted firms and 6 for a search by reason.
        return [volba, duvod](QWidget* w) {
            auto* d = qobject_cast<TFormHDR*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // Overwriting is preset, so the result replaces the marks instead of adding to them.
            // The last run relies on this.
            EXPECT_TRUE(d->CheckPrepsat->isChecked());
            d->RadioGroup1->setItemIndex(volba);
            d->EditDuvod->setText(uTs(duvod));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        };
    };
    // Drops the three marks set by hand; those counted after the next run must come from the
    // selection.
    k->f5key.clear();
    {
        testsupport::ModalniSkript s;
        s.pak(vyber(7, ""));
        p.odpovedi().clear();
        k->mnuVyberGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byly vybrány a označeny firmy (3) podle zadání !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(k->f5key.size(), 3);
    {
        testsupport::ModalniSkript s;
        // The record with "Smlouva" was refused above and H131 is empty, so no firm can match this
        // reason.
        s.pak(vyber(6, "Smlouva"));
        p.odpovedi().clear();
        k->mnuVyberGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyla vybrána žádná firma !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // The three marks of the run before are gone: with overwriting on, a selection that finds
    // nothing still clears the old ones.
    EXPECT_TRUE(k->f5key.isEmpty());
}

// The partner card a document opens: 1 000,00 unpaid and overdue since
// yesterday, 500,00 paid in cash left out; Enter on the branch hands its
// address to the document and closes the card with 21.
TEST(UzivatelKartaFirmy, BalancesAndTheDeliveryAddressOfABranch)
{
    UzivatelskyProgram p;
    // Counted from the program's own today, so the invoices are one day overdue whenever the test
    // runs.
    const QString vcera = programtime::today().addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    // Both invoices have KCZAPL 0 and the same dates and differ in the form of payment, 'P'
    // against 'D'. If the form were ignored, the balance would come out as 1 500,00 instead of 1
    // 000,00. The phone is set on contact 100, the branch, so that it can be recognised in the
    // document later.
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), kontakt(1, 100, "Sklad Jih", "X", "Znojmo"),
                   QStringLiteral("update H033 set TELEFON2 = '777 111 222' where CKP = 100"),
                   QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                  "values (1, 'Alfa', '%1', '%1', 'P', 1000, 0, 0, 1000, 1)").arg(vcera),
                   QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                  "values (2, 'Alfa', '%1', '%1', 'D', 500, 0, 0, 500, 1)").arg(vcera)});
    // The document knows its partner by name alone; the card has to find the firm from NazevDO.
    TS003Rec s003;
    s003.NazevDO = QStringLiteral("Alfa");
    // Kept outside the block so that it can be checked after the script has ended.
    std::optional<int> vysledek;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormH30*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The thousands may be separated by a non-breaking space (0xA0). It is turned into a
            // plain one, so the comparison is about the amount and not the kind of space.
            EXPECT_EQ(d->EditKcNezapl->text().replace(QChar(0xA0), QLatin1Char(' ')), uTs("1 000,00"));
            EXPECT_EQ(d->EditKcPoSplat->text().replace(QChar(0xA0), QLatin1Char(' ')), uTs("1 000,00"));
            EXPECT_TRUE(d->btnAdresa->isEnabled());
            // No row is chosen first: the only branch must already be the current one when the
            // card opens.
            QTest::keyClick(d->GridPobocky, Qt::Key_Return);
        });
        // The call returns once the card is closed, and the document is passed in to be filled.
        // All checks of s003 therefore come after it.
        vysledek = obchod::UkazInfoFirmyDokladu(s003, 1);
    }
    // An empty result has to stop the test here, because the next line reads the value.
    ASSERT_TRUE(vysledek.has_value());
    EXPECT_EQ(*vysledek, 21);
    // The delivery name, the town and the phone come from the branch, not from the firm: Alfa
    // itself is in Praha.
    EXPECT_EQ(s003.DodNazev1.str(), uTs("Sklad Jih"));
    EXPECT_EQ(s003.DodMisto.str(), uTs("Znojmo"));
    EXPECT_EQ(s003.Telefon, QStringLiteral("777 111 222"));
    // Amounts are held as whole numbers scaled by 10 000, so 1 000,00 is stored as 10 000 000. The
    // comparison is exact and needs no tolerance.
    EXPECT_EQ(s003.KcNezapl.raw(), int64_t(1000) * 10000);
    EXPECT_EQ(s003.KcPoSplat.raw(), int64_t(1000) * 10000);
}

// "Nastavit datum "Splněno"" of the events grid: a day that does not exist is
// refused and nothing is written; a real day is stored.
TEST(UzivatelPrikazyAdresare, CompletionDateOfAnEvent)
{
    UzivatelskyProgram p;
    // The event's day and the completion day typed later both take their year from TH002 and not
    // from the calendar. With 2024 there, the event falls on 15.03.2024.
    const QString rok = TH002.Rok.str().trimmed();
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"),
                   QStringLiteral("insert into H034 (ID, ID2, CISLO, CKP, TYP, DATUM, TEXT) values (7, 7, 1, 0, 'A', '15.03.%1', 'Schůzka')").arg(rok)});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    // The page has to be open before the command is used: the command works on the current event,
    // and the check after this one makes sure there is exactly one.
    testsupport::zalozka(k->PageControl1, uTs("Události"));
    ASSERT_EQ(k->DatH034.RecordCount(), 1);
    auto datum = [](const QString& text) {
        return [text](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The dialog offers today's date, so confirming it unchanged would complete the event
            // as of today.
            EXPECT_EQ(d->textValue(), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
            d->setTextValue(text);
            d->accept();
        };
    };
    {
        testsupport::ModalniSkript s;
        // The year is left out, and no year has this day, so the program cannot complete it to a
        // valid date.
        s.pak(datum(QStringLiteral("31.02.")));
        p.odpovedi().clear();
        k->mnuH034_1->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadané datum !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // A refused day leaves SPLNENO null rather than storing today or the nearest valid day.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H034 where SPLNENO is not null")), 0);
    {
        testsupport::ModalniSkript s;
        // The month is typed without its leading zero; the check below finds the same day written
        // as 20.03.
        s.pak(datum(QStringLiteral("20.3.") + rok));
        k->mnuH034_1->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H034 where SPLNENO = '20.03.%1'").arg(rok)), 1);
}

// "Vytvořit objednávky na další rok": the order due 29.02.2024 gives one due
// 28.02.2025 numbered from the book's series, its line at the item's current
// prices and the reduced rate typed, a line in the order log; run again it
// creates nothing and says so; a reversed range writes nothing either.
TEST(UzivatelPrikazyAdresare, NextYearsOrdersFromATemplate)
{
    UzivatelskyProgram p;
    // The data keep the sources apart. The item costs 40 / 44.8 today while the template line has
    // 30 / 33.6, so a copied price would be noticed. The template is due on a leap day, which 2025
    // lacks, and its line is fully delivered, 10 of 10, which the new order must not inherit.
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"),
                   uTs("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('CHL', 'Chléb', 'ks', '1', '01', '1', 40, 44.8)"),
                   uTs("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, TERMIN) values (501, 1, '2024-01-10', 'Alfa', '2024-02-29')"),
                   uTs("insert into S042 (EVIDCIS, RADEK, CISLO, NAZEV, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH) "
                       "values (501, 1, 'CHL', 'Chléb', 10, 10, 30, 33.6, 12)")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    auto zadej = [](const char* od, const char* do_) {
        return [od, do_](QWidget* w) {
            auto* d = qobject_cast<TFormHDJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The dialog proposes a number as it opens; the step leaves it as it is, so the new
            // order takes its number from there.
            EXPECT_FALSE(d->AktCislo->text().isEmpty());
            d->Termin1->setText(QLatin1String(od));
            d->Termin2->setText(QLatin1String(do_));
            // Differs from the 12 on the template line, which shows whether the rate of the new
            // line was typed or copied.
            d->DPH1->setText(QStringLiteral("15"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        };
    };
    // Later counts are compared with this one, so they do not depend on how many orders the
    // installation already holds.
    const int pred = pocetTs(QStringLiteral("select count(*) from S041"));
    {
        testsupport::ModalniSkript s;
        // The ends are swapped, although the template itself lies between the two days.
        s.pak(zadej("31.12.2024", "01.01.2024"));
        p.odpovedi().clear();
        k->mnuObjednavky->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaný termín vzorových objednávek !"))) << p.odpovedi().texts().join(" / ").toStdString();
    {
        testsupport::ModalniSkript s;
        s.pak(zadej("01.01.2024", "31.12.2024"));
        p.odpovedi().clear();
        k->mnuObjednavky->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byly zapsány objednávky (1) podle zadání !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // Exactly one more than at the start, which also proves that the reversed range before it
    // wrote nothing.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S041")), pred + 1);
    // the received-orders book comes up with the new order marked and current
    {
        // The number is read back from the table rather than expected in advance, because it is
        // given by the series of the book.
        const int nova = pocetTs(QStringLiteral("select max(EVIDCIS) from S041 where EVIDCIS <> 501"));
        // Finds the top window in SeznamOken. A position of 0 or less gives a null pointer instead
        // of an index into the list, and the ASSERT below then ends the test.
        const int i = PoziceHornihoOkna();
        auto* kniha = i > 0 ? qobject_cast<TFormH90*>(SeznamOken[i].Okno.data()) : nullptr;
        ASSERT_TRUE(kniha);
        EXPECT_EQ(kniha->Tabulka.str().trimmed(), QStringLiteral("S041"));
        // The new order is the only mark; the template 501 is not among them.
        EXPECT_EQ(kniha->f5key, QStringList{QString::number(nova)});
        ASSERT_TRUE(kniha->pFIBDataSet1->Active());
        EXPECT_EQ(kniha->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed(), QString::number(nova));
    }
    // The cast compares the day alone, whatever time TERMIN may carry. 29.02.2024 moved by a year
    // lands on the last day of February, not on 1 March.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S041 where NAZEVDO = 'Alfa' and cast(TERMIN as date) = '2025-02-28' "
                                     "and EVIDCIS <> 501 and DATVYRIZ is null and BP = 'N'")), 1);
    // Both prices are the item's stored ones: 44.8 is taken over and not worked out from the typed
    // rate, as 40 with 15 % would be 46. The delivered quantity starts at 0 and the line gets the
    // same due day as its order.
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS where A.EVIDCIS <> 501 "
                                     "and B.PCENA = 40 and B.PCENAD = 44.8 and B.SAZBADPH = 15 and B.MNOZDOD = 0 and B.TERMINB = '2025-02-28'")), 1);
    // The log names the template by its number and its own due day, so a created order can be
    // traced back to it.
    EXPECT_EQ(pocetTs(uTs("select count(*) from S072 where TEXT = 'Zápis objednávky podle vzoru 501 / 29.02.2024'")), 1);
    {
        testsupport::ModalniSkript s;
        // Same range again. The template still matches, but its order for the next year exists by
        // now, so it must not be created twice.
        s.pak(zadej("01.01.2024", "31.12.2024"));
        p.odpovedi().clear();
        k->mnuObjednavky->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyly vytvořeny žádné nové objednávky !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S041")), pred + 1);
}

// "Vybrat podle pohybu zboží": the firms whose issued invoices of the year hold
// an item are marked, a second run finds no new ones, "Zrušit" takes the mark
// off again; a reversed item range is refused and changes no mark.
TEST(UzivatelPrikazyAdresare, SelectionByTheItemsOfInvoices)
{
    UzivatelskyProgram p;
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    // Returns two statements, an invoice head and its single line, tied together by the number f.
    // The invoice refers to the firm by name, so the name has to match the one the firm was stored
    // with. Today's date puts it in the current year.
    auto fakt = [&](int f, const char* nazev, const char* cislo) {
        return QStringList{QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                          "values (%1, '%2', '%3', '%3', 100, 0, 0, 100, 1)")
                               .arg(f).arg(QLatin1String(nazev), dnes),
                           QStringLiteral("insert into H024 (FAKTURA, RADEK, CISLO, NAZEV) values (%1, 1, '%2', 'ZBOZI')")
                               .arg(f).arg(QLatin1String(cislo))};
    };
    // Alfa and Gama share ZB1 and Beta alone has ZB2, so the two items select separate groups of
    // firms.
    ulozVeFirmeTs(QStringList{firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava")}
                  + fakt(1, "Alfa", "ZB1") + fakt(2, "Beta", "ZB2") + fakt(3, "Gama", "ZB1"));
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->mnuPohyb && k->mnuPohyb->isEnabled());
    // Gives a step for one selection: znacky is the text of the button saying what happens to the
    // marks, and the items are the ends of the range. Without cislo2 the upper end is left as the
    // dialog has it.
    auto vyber = [](const char* znacky, const char* cislo1, const char* cislo2 = "") {
        return [=](QWidget* w) {
            auto* d = qobject_cast<TFormHDF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->btnTisk->text(), uTs("Vybrat podle zadání"));
            // One pass sets two independent choices, the kind of document and the treatment of the
            // marks. The buttons are found by their texts, so a changed caption would leave the
            // preset choice in place.
            for (QRadioButton* r : d->findChildren<QRadioButton*>())
                if (r->text() == uTs("Vystavených faktur") || r->text() == uTs(znacky)) r->click();
            EXPECT_FALSE(d->DP1->isEnabled());   // the movement type is of the stock documents only
            testsupport::pis(d->Cislo1, QLatin1String(cislo1));
            if (*cislo2) testsupport::pis(d->Cislo2, QLatin1String(cislo2));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
    };
    // Runs the command once with its own script and a cleared list of messages. The marks are not
    // reset, so the order of the calls below matters: each starts from the marks the one before
    // has left.
    auto spust = [&](auto krok) {
        testsupport::ModalniSkript s;
        s.pak(krok);
        p.odpovedi().clear();
        k->mnuPohyb->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    };
    spust(vyber("Přidat", "ZB1"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byly přidány značky (2) !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // The marks here are firm names, the value by which invoices refer to their firms.
    EXPECT_EQ(k->f5key, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Gama")}));
    // Both firms are found again but are marked already. The message differs from the one for ZB9,
    // an item on no invoice: "no new firms" against "no firms".
    spust(vyber("Přidat", "ZB1"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyly nalezeny žádné nové firmy !"))) << p.odpovedi().texts().join(" / ").toStdString();
    spust(vyber("Přidat", "ZB9"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyly nalezeny žádné firmy !"))) << p.odpovedi().texts().join(" / ").toStdString();
    // Overwriting drops Alfa and Gama, which do not have ZB2, and leaves Beta alone.
    spust(vyber("Přepsat", "ZB2"));
    EXPECT_EQ(k->f5key, QStringList{QStringLiteral("Beta")});
    // Takes off the marks of the firms found. Beta was the last one marked, so nothing is left.
    spust(vyber("Zrušit", "ZB2"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byly zrušeny značky (1) !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());
    // The lower end ZB2 sorts after the upper end ZB1. Read the other way round, the range would
    // cover all three firms, so marks appearing here would mean that the ends had been swapped
    // silently.
    spust(vyber("Přidat", "ZB2", "ZB1"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaný rozsah !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());
}

// The card of a partner with a note opens on the note's query tab; another tab
// lists the partner's invoices by its name; a stored statement that would
// delete is refused by the read-only run ("Nelze otevřít tabulku …") and
// deletes nothing; the postal address and the note are on their pages.
TEST(UzivatelKartaFirmy, QueryTabsNotePostalAddressAndAccounts)
{
    UzivatelskyProgram p;
    const QString vcera = programtime::today().addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    // The fourth argument gives the firm a postal name different from its own, so the postal page
    // can be told from the main one. The note, the account and the invoice each feed one part of
    // the card checked below.
    ulozVeFirmeTs({firma(1, "Alfa", "Praha", "Alfa Pošta"), kontakt(1, 100, "Sklad Jih", "X", "Znojmo"),
                   uTs("update H031 set POZNAMKA = 'Volat jen dopoledne' where CISLO = 1"),
                   QStringLiteral("insert into H032 (CISLO, RADEK, CISLOUCTU, SMER) values (1, 1, '123457', '0100')"),
                   QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                  "values (2024001, 'Alfa', '%1', '%1', 'P', 1000, 0, 0, 1000, 1)").arg(vcera)});
    {
        // the query tabs an administrator defined for the address book, in place of those it came with
        db::Transaction tr(DataModule1->pFIBDBSys);
        // The definitions of the tabs are in the system database, not in the firm's one, so they
        // need a transaction of their own. It has to be committed before the card is opened, or
        // the card would not see them.
        tr.start();
        // Removing the supplied tabs makes the positions fixed; the checks below address the tabs
        // by index.
        db::Query(tr, QStringLiteral("delete from HCQ2 where TABULKA = 'H031'")).ExecQuery();
        db::Query q(tr, QStringLiteral("insert into HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA, DOTAZ) "
                                       "values ('H031', :PORADI, :POPIS, :TAB, :VAR, :DOTAZ)"));
        // Each entry is the caption, the table, the variant and the statement. The parameters
        // :NAZEV and :CISLO are filled by the card from the partner shown.
        const std::vector<std::array<QString, 4>> v = {
            {uTs("Faktury"), QStringLiteral("H023"), QStringLiteral("A"), QStringLiteral("select Faktura, KcCelC from H023 where Nazev = :NAZEV")},
            {uTs("Poznámky"), QStringLiteral("H031"), QStringLiteral("T"), QStringLiteral("select Poznamka from H031 where Cislo = :CISLO")},
            {uTs("Úklid"), QStringLiteral("H023"), QStringLiteral("A"), QStringLiteral("delete from H023 where Nazev = :NAZEV")}};
        for (size_t i = 0; i < v.size(); ++i) {
            // PORADI counts from 1, the loop from 0. It sets the order of the tabs, so "Faktury"
            // comes first and "Úklid" last.
            q.ParamByName(QStringLiteral("PORADI")).setInteger(int(i) + 1);
            q.ParamByName(QStringLiteral("POPIS")).setString(v[i][0]);
            q.ParamByName(QStringLiteral("TAB")).setString(v[i][1]);
            q.ParamByName(QStringLiteral("VAR")).setString(v[i][2]);
            q.ParamByName(QStringLiteral("DOTAZ")).setString(v[i][3]);
            q.ExecQuery();
        }
        tr.commit();
    }
    TS003Rec s003;
    s003.NazevDO = QStringLiteral("Alfa");
    std::optional<int> vysledek;
    // Declared outside the block because the directory is deleted with the object, and the PDF in
    // it is still read after the card has closed.
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormH30*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // The three tabs defined above follow one of the card's own at index 0, so PORADI and
            // the index of a tab agree here.
            EXPECT_EQ(d->TabControl3->count(), 4);
            // Index 2 is "Poznámky". A partner without a note has no reason to start there, so
            // this shows that the note decided the tab.
            EXPECT_EQ(d->TabControl3->currentIndex(), 2);
            // The same text is expected twice: here as the result of the tab's query, and below as
            // the firm's own note on its page.
            EXPECT_EQ(d->MemoDotaz->toPlainText(), QStringLiteral("Volat jen dopoledne"));
            EXPECT_EQ(d->MemoPoznamka->toPlainText(), QStringLiteral("Volat jen dopoledne"));
            EXPECT_EQ(d->pole(QStringLiteral("ADRNAZEV1"))->text(), uTs("Alfa Pošta"));
            EXPECT_EQ(d->pole(QStringLiteral("MISTO"))->text(), uTs("Praha"));
            EXPECT_EQ(d->GridUcty->rowCount(), 1);
            EXPECT_EQ(d->GridUcty->item(0, 0)->text(), QStringLiteral("123457"));
            EXPECT_FALSE(d->btnTiskFakt->isEnabled());   // a tab over the firms
            // the firm database keeps the returnable packaging: its balance has a tab
            EXPECT_TRUE(d->TabObaly);
            // Clicks the middle of the tab as a user would, so that the change of tab goes through
            // the same signals. Index 1 is "Faktury".
            QTest::mouseClick(d->TabControl3, Qt::LeftButton, {}, d->TabControl3->tabRect(1).center());
            ASSERT_EQ(d->GridDotaz->rowCount(), 1);
            EXPECT_EQ(d->GridDotaz->item(0, 0)->text(), QStringLiteral("2024001"));
            // Printing depends on the table of the tab: it was off over H031 and is on over H023.
            ASSERT_TRUE(d->btnTiskFakt->isEnabled());
            // The print takes the invoice from the current row, so the row is set before the
            // button is clicked.
            d->GridDotaz->setCurrentCell(0, 0);
            {
                // The preview opens while the step of the card is still running, so it needs a
                // script of its own. The inner block ends it before the card is used again.
                testsupport::ModalniSkript n;
                n.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("faktura")));
                QTest::mouseClick(d->btnTiskFakt, Qt::LeftButton);
                UzivatelskyProgram::zpracujUdalosti();
            }
            // Index 3 is "Úklid", whose stored statement deletes. Opening the tab is enough to run
            // it.
            QTest::mouseClick(d->TabControl3, Qt::LeftButton, {}, d->TabControl3->tabRect(3).center());
            EXPECT_EQ(d->GridDotaz->rowCount(), 0);
            // The card must stay usable after the refused statement: the branch is still taken and
            // the card closes with 21.
            QTest::keyClick(d->GridPobocky, Qt::Key_Return);
        });
        vysledek = obchod::UkazInfoFirmyDokladu(s003, 1);
    }
    ASSERT_TRUE(vysledek.has_value());
    EXPECT_EQ(*vysledek, 21);
    EXPECT_TRUE(p.odpovedi().saw(uTs("Nelze otevřít tabulku H023"))) << p.odpovedi().texts().join(" / ").toStdString();
    // "Tisk faktury" previewed the invoice of the tab's row
    const QString pdf = vystup.filePath(QStringLiteral("faktura.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The text is compared just where pdftotext is installed; elsewhere the test is content with
    // the file being there.
    if (testsupport::maProgram(QStringLiteral("pdftotext")))
        EXPECT_TRUE(testsupport::textPdf(pdf).contains(QStringLiteral("2024001"))) << testsupport::textPdf(pdf).toStdString();
    // A new transaction on the firm's database, started after the card has closed, sees what was
    // really committed. The invoice deleted by the tab would be missing here.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select count(*) from H023 where Nazev = 'Alfa'"));
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 1);
}

// A processing record for two marked firms: the type the user chooses has two
// reasons, so the list of its reasons opens and the one taken there goes into
// both firms' records.
TEST(UzivatelPrikazyAdresare, GdprReasonPickedAmongTheTypesReasons)
{
    UzivatelskyProgram p;
    // HS31 lists the types and HS32 the reasons of each. "Smlouva" is first and has one reason,
    // "Souhlas" has two, so the same dialog shows both cases.
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"),
                   uTs("insert into HS31 (POR, TYP) values (1, 'Smlouva')"), uTs("insert into HS31 (POR, TYP) values (2, 'Souhlas')"),
                   uTs("insert into HS32 (POR, TYP, NAZEV) values (1, 'Souhlas', 'Marketing')"),
                   uTs("insert into HS32 (POR, TYP, NAZEV) values (2, 'Souhlas', 'Newsletter')"),
                   uTs("insert into HS32 (POR, TYP, NAZEV) values (3, 'Smlouva', 'Plnění smlouvy')")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    oznacPrvniTs(k, 2);
    ASSERT_EQ(k->f5key.size(), 2);
    // Filled in the second step and compared after the run, so it has to outlive both.
    QStringList duvody;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHDQ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->EditNazev->text(), uTs("Plnění smlouvy"));   // the first type's only reason
            d->DBComboBox1->setFocus();
            // The type is changed by keyboard, one row down from "Smlouva" to "Souhlas", and the
            // proposed reason has to follow it.
            QTest::keyClick(d->DBComboBox1, Qt::Key_Down);
            EXPECT_EQ(d->DBComboBox1->currentText(), uTs("Souhlas"));
            EXPECT_EQ(d->EditNazev->text(), uTs("Newsletter"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        // The second step is for the list that opens after OK in the first dialog. Steps are
        // queued in the order in which their windows come up.
        s.pak([&](QWidget* w) {
            auto* g = w->findChild<QTableView*>();
            ASSERT_TRUE(g);
            for (int r = 0; r < g->model()->rowCount(); ++r) duvody << g->model()->index(r, 0).data().toString().trimmed();
            // Rows count from 0, so this is the second one, "Newsletter".
            g->setCurrentIndex(g->model()->index(1, 0));
            static_cast<QDialog*>(w)->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        k->mnuGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The list is limited to the chosen type: "Plnění smlouvy" belongs to "Smlouva" and is
    // missing. The order follows POR.
    EXPECT_EQ(duvody, (QStringList{uTs("Marketing"), uTs("Newsletter")}));
    // One choice serves both marked firms, giving 2 records with the same type and reason.
    EXPECT_EQ(pocetTs(uTs("select count(*) from H131 where TYP = 'Souhlas' and NAZEV = 'Newsletter'")), 2);
}
