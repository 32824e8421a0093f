// The price lists of the items book as a user prints them from a fresh first
// start: by the name mask, without excise, by the user's order and condition,
// by the tree, with pictures, and their pickers; read back from the PDF.
#include "uzivatel/karty_tisk.h"

namespace karty_tisk_test {

// "Ceník položek": the items by the name mask typed, a star behind for the
// names starting with it and in front for those containing it; with a price
// code the names of its language and only the prices kept for that code; an
// unknown price code is said and the dialog comes again.
TEST(UzivatelKartyTisk, TheItemsBookPrintsThePriceListOfTheItemsTyped)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    for (const char* r : {"'KLB', 'Kladivo malé', 100, 121", "'KLA', 'Kladivo', 150, 181.5", "'PIL', 'Pila', 200, 242"})
        proved(u("insert into S010 (CISLO, NAZEV, PCENA, PCENAD) values (%1)").arg(u(r)));
    // the Slovak price list the firm keeps: its code, the hammer's Slovak name and prices
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('SK1', 'C0', 1, 'EUR', 'Slovensko')"));
    proved(u("insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('KLA', 'SK', 'NAZEV', 'Kladivko kované')"));
    proved(u("insert into S039 (CISLO, KODC, DRUH, CENA) values ('KLA', 'SK1', 'C0', 7.5)"));
    proved(u("insert into S039 (CISLO, KODC, DRUH, CENA) values ('KLA', 'SK1', 'C8', 9.08)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    const auto cenik = [&](const QString& nazev, const QString& kod, bool podleCisel) {
        return opisZeSeznamu(p, k, u("TPOLCEN1"), [=](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->ListBoxDruh->count(), 2);
            EXPECT_EQ(d->ListBoxDruh->item(0)->text(), u("Ceník položek"));
            EXPECT_EQ(d->ListBoxDruh->item(1)->text(), u("Ceník položek s obrázky"));
            EXPECT_FALSE(d->CheckBoxOznacene->isEnabled()) << "nothing marked";
            napis(d->EditNazev, nazev, Qt::Key_Tab);
            napis(d->EditKodCen, kod, Qt::Key_Tab);
            if (podleCisel) d->RadioCisel->setChecked(true);
            klikni(d->btnTisk);
        });
    };
    const QString zacina = cenik(u("kladivo*"), {}, true);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Ceník položek"), u("KLA"), u("KLB"), u("Kladivo malé"), castka(Currency::parse(u("181.5")).value()),
                              castka(121)})
        EXPECT_TRUE(zacina.contains(co)) << co.toStdString() << " in\n" << zacina.toStdString();
    EXPECT_FALSE(zacina.contains(u("Pila"))) << zacina.toStdString();
    EXPECT_LT(zacina.indexOf(u("KLA")), zacina.indexOf(u("KLB"))) << "by number";

    const QString obsahuje = cenik(u("*malé"), {}, false);
    EXPECT_TRUE(obsahuje.contains(u("Kladivo malé"))) << obsahuje.toStdString();
    EXPECT_FALSE(obsahuje.contains(u("181,50"))) << obsahuje.toStdString();
    const QString presne = cenik(u("kladivo"), {}, false);
    EXPECT_TRUE(presne.contains(u("181,50"))) << presne.toStdString();
    EXPECT_FALSE(presne.contains(u("Kladivo malé"))) << "equal, not starting with";

    const QString slovensky = cenik(u(""), u("sk1"), true);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Kladivko kované"), u("7,50"), u("9,08"), u("Pila")})
        EXPECT_TRUE(slovensky.contains(co)) << co.toStdString() << " in\n" << slovensky.toStdString();
    for (const QString& co : {u("181,50"), u("242,00")})
        EXPECT_FALSE(slovensky.contains(co)) << co.toStdString() << ": a price the code has not";

    // an unknown code, then a range backwards: each said, the dialog again; "Konec" prints nothing
    p.odpovedi().clear();
    int dialogu = 0;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed() == u("TPOLCEN1")) d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ++dialogu;
            napis(d->EditKodCen, u("XX9"), Qt::Key_Tab);
            EXPECT_TRUE(d->EditMena->text().isEmpty());
            klikni(d->btnTisk);
        });
        // an unknown code offers the price codes; left without a choice, it stays as typed
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01) << w->metaObject()->className();
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ++dialogu;
            // a range backwards
            napis(d->EditKodCen, u(""), Qt::Key_Tab);
            napis(d->EditCislo1, u("PIL"), Qt::Key_Tab);
            napis(d->EditCislo2, u("KLA"), Qt::Key_Tab);
            klikni(d->btnTisk);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ++dialogu;
            klikni(d->btnKonec);
        });
        // no preview follows: a window past these would fail the script
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(dialogu, 3);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Kód ceníku XX9 neexistuje !"), u("Chybně zadaný rozsah položek !")}));
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

// "Bez spotřební daně": the spirits' prices lowered by their excise (0,4 l of
// alcohol at 287,00 a litre: 114,80), another item's prices as they are, on
// the list's own template.
TEST(UzivatelKartyTisk, ThePriceListWithoutExciseLowersTheSpiritsPrices)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    // the spirits rate as the stock parameters keep it
    const Currency sazba = TS001.SazbaSDL;
    TS001.SazbaSDL = Currency::fromInt(287);
    struct Vrat {
        Currency s;
        ~Vrat() { TS001.SazbaSDL = s; }
    } vrat{sazba};
    proved(u("insert into S010 (CISLO, NAZEV, STAT2, KOEFSD, PCENA, PCENAD) values ('SLI', 'Slivovice', 'lih', 0.4, 500, 605)"));
    proved(u("insert into S010 (CISLO, NAZEV, PCENA, PCENAD) values ('KLA', 'Kladivo', 150, 181.5)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    const QString text = opisZeSeznamu(p, k, u("TPOLCEN1"), [](QWidget* w) {
        auto* d = qobject_cast<TFormSDY*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QTest::mouseClick(d->CheckBoxBezSD, Qt::LeftButton, {}, QPoint(6, d->CheckBoxBezSD->height() / 2));
        EXPECT_EQ(d->Sablona(), u("TPOLCENB"));
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("Ceník položek bez spotřební daně"), u("Slivovice"), u("385,20"), u("490,20"), u("181,50")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    for (const QString& co : {u("500,00"), u("605,00")})
        EXPECT_FALSE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

// "Ceník položek" by the user's own order of item columns and a condition
// put together from a chosen column, operator and typed value: a value that
// is no number is said and not taken; the order and the condition are kept
// for the kind and come back the next time.
TEST(UzivatelKartyTisk, ThePriceListByTheUsersOrderAndAConditionMadeInTheDialog)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    for (const char* r : {"'KLB', 'Kladivo malé', 'A', 100", "'KLA', 'Kladivo', 'A', 150", "'PIL', 'Pila', 'B', 200",
                          "'HRE', 'Hřebíky', 'A', 20"})
        proved(u("insert into S010 (CISLO, NAZEV, STAT1, PCENA) values (%1)").arg(u(r)));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    const auto podminka = [](TFormSDY* d, const QString& pole, const QString& operace, const QString& hodnota) {
        d->ComboPole->setCurrentIndex(d->ComboPole->findText(pole));
        d->ComboOperace->setCurrentIndex(d->ComboOperace->findText(operace));
        napis(d->EditHodnota, hodnota, Qt::Key_Tab);
        klikni(d->btnPridat);
    };
    QStringList chyby;
    const QString prvni = opisZeSeznamu(p, k, u("TPOLCEN1"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDY*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_TRUE(d->RadioNazvu->isChecked()) << "no order kept yet";
        EXPECT_EQ(d->ListBoxPodminka->count(), 0);
        EXPECT_TRUE(d->RadioUzivatel->isEnabled());
        d->RadioUzivatel->setChecked(true);
        napis(d->EditTrideni, u("pcena desc"), Qt::Key_Tab);
        podminka(d, u("STAT1"), u("="), u("A"));
        podminka(d, u("PCENA"), u(">"), u("sto"));
        chyby = p.odpovedi().texts();
        podminka(d, u("PCENA"), u(">"), u("50"));
        ASSERT_EQ(d->ListBoxPodminka->count(), 2);
        EXPECT_EQ(d->ListBoxPodminka->item(0)->text(), u("STAT1 = 'A'"));
        EXPECT_EQ(d->ListBoxPodminka->item(1)->text(), u("PCENA > 50"));
        klikni(d->btnTisk);
    });
    EXPECT_EQ(chyby, QStringList{u("Podmínka: hodnota \"sto\" údaje PCENA není číslo !")});
    ASSERT_FALSE(prvni.isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("KLA"), u("KLB")}) EXPECT_TRUE(prvni.contains(co)) << co.toStdString() << " in\n" << prvni.toStdString();
    for (const QString& co : {u("HRE"), u("PIL")}) EXPECT_FALSE(prvni.contains(co)) << co.toStdString() << " in\n" << prvni.toStdString();
    EXPECT_LT(prvni.indexOf(u("KLA")), prvni.indexOf(u("KLB"))) << "by the price, highest first";
    EXPECT_EQ(VratParam(VlastnikInstalace, u("POLCTRID01")), u("pcena desc"));
    EXPECT_EQ(VratParam(VlastnikInstalace, u("POLCPODM01")), u("STAT1\t=\tA\nPCENA\t>\t50"));

    // the next time: kept; the group's term taken away, the saw joins and leads
    const QString druhy = opisZeSeznamu(p, k, u("TPOLCEN1"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDY*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_TRUE(d->RadioUzivatel->isChecked());
        EXPECT_EQ(d->EditTrideni->text(), u("pcena desc"));
        ASSERT_EQ(d->ListBoxPodminka->count(), 2);
        d->ListBoxPodminka->setCurrentRow(0);
        klikni(d->btnOdebrat);
        ASSERT_EQ(d->ListBoxPodminka->count(), 1);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(druhy.contains(u("HRE"))) << druhy.toStdString();
    ASSERT_TRUE(druhy.contains(u("PIL"))) << druhy.toStdString();
    EXPECT_LT(druhy.indexOf(u("PIL")), druhy.indexOf(u("KLA")));
    EXPECT_LT(druhy.indexOf(u("KLA")), druhy.indexOf(u("KLB")));

    // an order naming what is no item column: said, the dialog again; "Konec" prints nothing
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed() == u("TPOLCEN1")) d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            napis(d->EditTrideni, u("NAZEV; delete from S010"), Qt::Key_Tab);
            klikni(d->btnTisk);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            klikni(d->btnKonec);
        });
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Uživatelské třídění: neznámý údaj \"NAZEV; delete from S010\" !")});
    EXPECT_EQ(radky(u("select CISLO from S010 order by CISLO")), (QStringList{u("HRE"), u("KLA"), u("KLB"), u("PIL")}));
}

// The items in the order of the search tree's nodes (PORADIUZLU): without
// any item tree said and nothing printed; with one, by the nodes their INFO
// columns name.
TEST(UzivatelKartyTisk, ThePriceListInTheOrderOfTheTreesNodes)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const int16_t zpusob = TS001.StromZpusob;
    struct Vrat {
        int16_t z;
        ~Vrat() { TS001.StromZpusob = z; }
    } vrat{zpusob};
    TS001.StromZpusob = 2;
    for (const char* r : {"'AAA', 'Hřebíky', 'Spojovací materiál'", "'BBB', 'Kladivo', 'Nářadí'", "'CCC', 'Pila', 'Nářadí'"})
        proved(u("insert into S010 (CISLO, NAZEV, INFO1) values (%1)").arg(u(r)));
    proved(u("update S010 set INFOA = '2' where CISLO = 'BBB'"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    const auto stromem = [](QWidget* w) {
        auto* d = qobject_cast<TFormSDY*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->RadioUzivatel->setChecked(true);
        napis(d->EditTrideni, u("PORADIUZLU, NAZEV"), Qt::Key_Tab);
        klikni(d->btnTisk);
    };
    const QString bez = opisZeSeznamu(p, k, u("TPOLCEN1"), stromem, false);
    EXPECT_TRUE(bez.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Pro položky není definován žádný strom !")});

    proved(u("insert into SC14 (STROM, NAZEV, TABULKA) values (1, 'Sortiment', 'S010')"));
    for (const char* r : {"0, 0, 1, 'Nářadí', 110", "0, 0, 2, 'Spojovací materiál', 120"})
        proved(u("insert into SC15 (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI) values (1, %1)").arg(u(r)));
    const QString text = opisZeSeznamu(p, k, u("TPOLCEN1"), stromem);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_FALSE(text.isEmpty());
    // the tools' node first; in it the saw (INFOA empty: 1) before the hammer (2)
    EXPECT_LT(text.indexOf(u("CCC")), text.indexOf(u("BBB"))) << text.toStdString();
    EXPECT_LT(text.indexOf(u("BBB")), text.indexOf(u("AAA"))) << text.toStdString();
}

// "Ceník položek s obrázky": choosing the kind ticks "Tisknout obrázky"; the
// item's picture from the photo folder is in the PDF, the technical
// description under it; an item without its file prints without a picture.
TEST(UzivatelKartyTisk, ThePriceListWithPicturesPrintsTheItemsPicture)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext")) || !testsupport::maProgram(QStringLiteral("pdfimages")))
        GTEST_SKIP() << "no pdftotext or pdfimages";
    UzivatelskyProgram p;
    QTemporaryDir foto;
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    ASSERT_TRUE(obraz.save(foto.filePath(QStringLiteral("kladivo.png"))));
    const QString slozka = TS001.SlozkaFoto;
    struct Vrat {
        QString s;
        ~Vrat() { TS001.SlozkaFoto = s; }
    } vrat{slozka};
    TS001.SlozkaFoto = foto.path();
    proved(u("insert into S010 (CISLO, NAZEV, PCENA, NAZEVFOTO, POZNAMKA2) values ('KLA', 'Kladivo', 150, 'kladivo.png', 'Kalená ocel')"));
    proved(u("insert into S010 (CISLO, NAZEV, PCENA, NAZEVFOTO) values ('PIL', 'Pila', 200, 'chybi.png')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed() == u("TPOLCEN2")) d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_FALSE(d->CheckBoxObrazky->isChecked());
            d->ListBoxDruh->setCurrentRow(1);
            EXPECT_TRUE(d->CheckBoxObrazky->isChecked());
            EXPECT_EQ(d->Sablona(), u("TPOLCEN2"));
            klikni(d->btnTisk);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("cenik")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString pdf = vystup.filePath(QStringLiteral("cenik.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Ceník položek"), u("KLA"), u("PIL"), u("Kalená ocel")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    QProcess pi;
    pi.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(pi.waitForFinished(30000));
    const QStringList radky = QString::fromUtf8(pi.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // the heading and its rule, then one picture: the hammer's
    EXPECT_EQ(radky.size(), 3) << radky.join(QLatin1Char('\n')).toStdString();
}

} // namespace karty_tisk_test

namespace karty_tisk_test {

namespace {

// The picker's step: down its list to `kod` and Enter.
Krok vyberKod(const char* klic, const QString& kod)
{
    return [klic, kod](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01) << w->metaObject()->className();
        MemTable& s = c01->pFIBDataSetC;
        const int i = s.fieldIndex(QLatin1String(klic));
        ASSERT_GE(i, 0) << klic;
        int radek = -1;
        for (int r = 0; r < s.RecordCount(); ++r)
            if (s.valueAt(r, i).toString().trimmed() == kod) radek = r;
        ASSERT_GE(radek, 0) << kod.toStdString();
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

} // namespace

// The price list's pickers: "+" in a group's field offers that group's code
// list and moves on; a price code that is not found offers the price codes,
// and the one picked brings its currency. Under the foreign price lists the
// condition kept with CCZ reads as the workstation country's code, and is
// kept back with CCZ.
TEST(UzivatelKartyTisk, ThePriceListsGroupsAndPriceCodeArePickedFromTheirLists)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, STAT1, STAT2, PCENA) values ('KLA', 'Kladivo', 'NAR', 'OCE', 150)"));
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'NAR', 'Nářadí')"));
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'SPO', 'Spojovací materiál')"));
    proved(u("insert into SC09 (DRUH, KOD, NAZEV) values ('2', 'OCE', 'Ocel')"));
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('SK1', 'C0', 1, 'EUR', 'Slovensko')"));
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('PL1', 'C0', 1, 'PLN', 'Polsko')"));
    proved(u("insert into S039 (CISLO, KODC, DRUH, CENA) values ('KLA', 'PL1', 'C0', 61)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    const QString text = opisZeSeznamu(p, k, u("TPOLCEN1"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDY*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        {
            testsupport::ModalniSkript s;
            s.pak(vyberKod("KOD", u("NAR")));
            d->EditStat1->setFocus();
            QTest::keyClick(d->EditStat1, Qt::Key_Plus);
        }
        EXPECT_EQ(d->EditStat1->text(), u("NAR"));
        EXPECT_TRUE(d->EditStat2->hasFocus()) << "on to the next field";
        {
            testsupport::ModalniSkript s;
            s.pak(vyberKod("KOD", u("OCE")));
            QTest::keyClick(d->EditStat2, Qt::Key_Plus);
        }
        EXPECT_EQ(d->EditStat2->text(), u("OCE"));
        // a code not found: the price codes offered, the one picked with its currency
        {
            testsupport::ModalniSkript s;
            s.pak(vyberKod("KODC", u("PL1")));
            napis(d->EditKodCen, u("P"), Qt::Key_Tab);
        }
        EXPECT_EQ(d->EditKodCen->text(), u("PL1"));
        EXPECT_EQ(d->EditMena->text(), u("PLN"));
        // a code found: no list, its currency
        napis(d->EditKodCen, u("sk1"), Qt::Key_Tab);
        EXPECT_EQ(d->EditMena->text(), u("EUR"));
        napis(d->EditKodCen, u("PL1"), Qt::Key_Tab);
        EXPECT_EQ(d->EditMena->text(), u("PLN"));
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& co : {u("KLA"), u("61,00")}) EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("150,00"))) << text.toStdString();

    // the foreign price lists on a Slovak workstation
    const bool zahranicni = Volby.CenikyZahranici;
    const QString zeme = TS002.KodNaz.str();
    struct Vrat {
        bool z;
        QString k;
        ~Vrat()
        {
            Volby.CenikyZahranici = z;
            TS002.KodNaz = k;
        }
    } vrat{zahranicni, zeme};
    Volby.CenikyZahranici = true;
    TS002.KodNaz = u("SK");
    ZapisParam(VlastnikInstalace, u("POLCPODM01"), u("INFO9\t=\tCCZ"));
    proved(u("update S010 set INFO9 = 'CSK'"));
    const QString sk = opisZeSeznamu(p, k, u("TPOLCEN1"), [&](QWidget* w) {
        auto* d = qobject_cast<TFormSDY*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_EQ(d->ListBoxPodminka->count(), 1);
        EXPECT_EQ(d->ListBoxPodminka->item(0)->text(), u("INFO9 = 'CSK'"));
        napis(d->EditKodCen, u(""), Qt::Key_Tab);
        klikni(d->btnTisk);
    });
    EXPECT_TRUE(sk.contains(u("KLA"))) << zpravy(p).toStdString();
    EXPECT_EQ(VratParam(VlastnikInstalace, u("POLCPODM01")), u("INFO9\t=\tCCZ"));
}

} // namespace karty_tisk_test
