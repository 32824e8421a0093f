// The address book's prints as a user runs them on a fresh installation: the
// address book opened from the menu, F6, a report chosen and previewed, the
// preview saved as PDF and its text read back.
#include "addresses/uzivatel_tisky.h"

// Seven labels: two persons of a firm whose function is " vod" in any case,
// a branch (contact 100) of another, a firm with its postal address and three
// plain firms; a contact of another function below 100 gets none. With the
// installation's option the branch gets no label and its firm one of its own.
TEST(UzivatelTiskyAdresare, AddressLabelsOfPersonsBranchesAndPostalAddresses)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava", "Gama Pošta"),
                   firma(4, "Delta", "Plzeň"), firma(5, "Epsilon", "Kladno"), firma(6, "Zeta", "Tábor"),
                   kontakt(1, 1, "Jan Vodák", " vod", "Praha 4"), kontakt(1, 2, "Eva Vodová", "Vod ", "Praha 5"),
                   kontakt(1, 3, "Petr Skladník", "SKL", "Praha 6"), kontakt(2, 100, "Pobočka Jih", "X", "Znojmo")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    const QString t = vytiskniTs(p, k, "TADRSTI");
    for (const char* c : {"Jan Vodák", "Eva Vodová", "Pobočka Jih", "Znojmo", "Gama Pošta", "Poštovní Lhota", "Delta s.r.o.",
                          "Epsilon s.r.o.", "Zeta s.r.o."})
        EXPECT_TRUE(t.contains(uTs(c))) << c << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(uTs("Petr Skladník"))) << t.toStdString();
    EXPECT_FALSE(t.contains(uTs("Alfa s.r.o."))) << t.toStdString();   // the firm's persons have labels instead
    EXPECT_FALSE(t.contains(uTs("Beta s.r.o."))) << t.toStdString();   // so has its branch
    // the first user's code is 0: the counts of firm, contact and postal labels
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byl vytvořen tisk štítků (4, 3, 1) !"))) << p.odpovedi().texts().join(" / ").toStdString();
    ASSERT_EQ(k->H093.RecordCount(), 3);
    k->H093.Last();
    EXPECT_EQ(k->H093.FieldByName(QStringLiteral("ANazev")).AsString().trimmed(), QStringLiteral("Zeta"));
    EXPECT_TRUE(k->H093.FieldByName(QStringLiteral("BNazev")).AsString().trimmed().isEmpty());

    tiskyadresare::NastavStitkyBezPobocek(true);
    p.odpovedi().clear();
    const QString bez = vytiskniTs(p, k, "TADRSTI");
    tiskyadresare::NastavStitkyBezPobocek(false);
    EXPECT_FALSE(bez.contains(uTs("Pobočka Jih"))) << bez.toStdString();
    EXPECT_TRUE(bez.contains(uTs("Beta s.r.o."))) << bez.toStdString();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byl vytvořen tisk štítků (5, 2, 1) !"))) << p.odpovedi().texts().join(" / ").toStdString();
}

// The events overview of the types "'A','B'" lists the events of both types
// and none of a third; a type list that is not a list of codes is refused
// without a print.
TEST(UzivatelTiskyAdresare, EventsOverviewOfAListOfTypes)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QString rok = TH002.Rok.str().trimmed();
    auto udalost = [&](int id, const char* typ, const char* text) {
        return QStringLiteral("insert into H034 (ID, ID2, CISLO, CKP, TYP, DATUM, TEXT) values (%1, %1, 1, 0, '%2', '15.03.%3', '%4')")
            .arg(id)
            .arg(QLatin1String(typ), rok, uTs(text));
    };
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), udalost(1, "A", "Schůzka s jednatelem"), udalost(2, "b", "Telefonát o ceně"),
                   udalost(3, "C", "Reklamace zboží")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    auto zadej = [](const QString& typ) {
        return [typ](QWidget* w) {
            auto* d = qobject_cast<TFormHDN*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_FALSE(d->CheckOznacene->isEnabled());
            testsupport::pis(d->TypU, typ);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
    };
    const QString t = vytiskniTs(p, k, "TADRUDA1", {zadej(QStringLiteral("'A','B'"))});
    EXPECT_TRUE(t.contains(uTs("Přehled událostí"))) << t.toStdString();
    EXPECT_TRUE(t.contains(uTs("Schůzka s jednatelem"))) << t.toStdString();
    EXPECT_TRUE(t.contains(uTs("Telefonát o ceně"))) << t.toStdString();
    EXPECT_FALSE(t.contains(uTs("Reklamace zboží"))) << t.toStdString();

    // a typed condition instead of codes: told, nothing printed
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TADRUDA1")));
        s.pak(zadej(QStringLiteral("'A') or (1=1")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaný typ události !"))) << p.odpovedi().texts().join(" / ").toStdString();
}

// A list of firms with three firms marked and the list showing all firms asks
// about the marked ones; Yes prints those only.
TEST(UzivatelTiskyAdresare, ListOfTheMarkedFirms)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava"), firma(4, "Delta", "Plzeň")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    const QString vse = vytiskniTs(p, k, "TADRSEZ");
    for (const char* c : {"Seznam firem", "Alfa", "Beta", "Gama", "Delta"}) EXPECT_TRUE(vse.contains(uTs(c))) << c << vse.toStdString();

    // marked with Insert on three rows of the list
    UzivatelskyProgram::klikni(k->DBGrid1->viewport(), QPoint(20, 10));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(k->DBGrid1, Qt::Key_Insert);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(k->f5key.size(), 3) << k->f5key.join(",").toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    const QString jen = vytiskniTs(p, k, "TADRSEZ");
    EXPECT_TRUE(p.odpovedi().saw(uTs("Tisk seznamu jen z označených (3) firem ?"))) << p.odpovedi().texts().join(" / ").toStdString();
    int pocet = 0;
    for (const char* c : {"Alfa", "Beta", "Gama", "Delta"}) pocet += jen.contains(uTs(c)) ? 1 : 0;
    EXPECT_EQ(pocet, 3) << jen.toStdString();
}

// The firm's received orders against the stock, printed from the address
// book: what the stock covers, and what must be ordered; another firm's
// order stays out of both.
TEST(UzivatelTiskyAdresare, WhatCanBeDeliveredAndWhatMustBeOrderedForTheFirmsOrders)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"),
                   uTs("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub M6', 'ks', '1')"),
                   uTs("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('KLADIVO', 'Kladivo', 'ks', '1')"),
                   uTs("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'SROUB', 'Šroub M6', 'ks', 5, 25, 5)"),
                   uTs("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA) values (301, 1, current_date, 'Alfa', 'Alfa', 'CZK')"),
                   uTs("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA) values (302, 1, current_date, 'Beta', 'Beta', 'CZK')"),
                   uTs("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (301, 1, 1, 'SROUB', 'Šroub M6', 'ks', 3, 0)"),
                   uTs("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (301, 2, 1, 'KLADIVO', 'Kladivo', 'ks', 2, 0)"),
                   uTs("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (302, 1, 1, 'KLADIVO', 'Kladivo beta', 'ks', 7, 0)")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("NAZEV"), {uTs("Alfa")}));
    UzivatelskyProgram::zpracujUdalosti();
    const QString lze = vytiskniTs(p, k, "TPROBJ04");
    EXPECT_TRUE(lze.contains(uTs("Co lze dodat odběrateli"))) << lze.toStdString();
    EXPECT_TRUE(lze.contains(uTs("Šroub M6"))) << lze.toStdString() << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(lze.contains(uTs("Kladivo"))) << lze.toStdString();
    const QString nutno = vytiskniTs(p, k, "TPROBJ05");
    EXPECT_TRUE(nutno.contains(uTs("Co je nutno objednat pro odběratele"))) << nutno.toStdString();
    EXPECT_TRUE(nutno.contains(uTs("Kladivo"))) << nutno.toStdString();
    EXPECT_FALSE(nutno.contains(uTs("Kladivo beta"))) << nutno.toStdString();
    EXPECT_FALSE(nutno.contains(uTs("Šroub M6"))) << nutno.toStdString();
}

// The address labels as a CSV file from the action menu: the header in
// Windows-1250, a branch's line instead of its firm's, the postal address,
// post codes of five digits.
TEST(UzivatelExportyAdresare, AddressLabelFileInWindows1250)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava", "Gama Pošta"),
                   kontakt(2, 100, "Pobočka Jih", "X", "Znojmo"), kontakt(1, 1, "Jan Vodák", "VOD", "Praha 4"),
                   QStringLiteral("update H031 set PSC = '110 00' where CISLO = 1"),
                   QStringLiteral("update H031 set ADRPSC = '7021' where CISLO = 3")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("stitky.csv"));
    p.odpovedi().answerFile(soubor);
    k->mnuExportStitku->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    const QByteArray b = obsahTs(soubor);
    ASSERT_FALSE(b.isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(b.startsWith(QByteArray("\"FIRMA\";\"FIRMA2\";\"ULICE\";\"OBEC\";\"PS\xC8\";\"ST\xC1T\"\r\n")));
    EXPECT_TRUE(b.endsWith("\r\n"));
    const QString t = codepage::decode(b, "CP1250");
    EXPECT_TRUE(t.contains(uTs("\"Alfa s.r.o.\";\"\";\"Hlavní 1\";\"Praha\";\"00000\";\"Česko\""))) << t.toStdString();
    EXPECT_TRUE(t.contains(uTs("\"Pobočka Jih\";\"\";\"\";\"Znojmo\";\"00000\";\"Česko\""))) << t.toStdString();
    EXPECT_TRUE(t.contains(uTs("\"Gama Pošta\";\"\";\"\";\"Poštovní Lhota\";\"07021\";\"Česko\""))) << t.toStdString();
    EXPECT_FALSE(t.contains(uTs("Beta s.r.o."))) << t.toStdString();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byl zapsán soubor štítků (2, 1, 1) !"))) << p.odpovedi().texts().join(" / ").toStdString();
}

// Two marked firms exported into three files, deleted, imported back with
// their contacts; the same files again import nothing; a file cut short is
// refused and writes nothing.
TEST(UzivatelExportyAdresare, DataExportAndImportOfTwoFirms)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava"),
                   kontakt(1, 1, "Jan Vodák", "VOD", "Praha 4"), QStringLiteral("set generator H031_ID to 100")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    oznacPrvniTs(k, 2);
    ASSERT_EQ(k->f5key.size(), 2);
    QTemporaryDir d;
    p.odpovedi().answerFile(d.filePath(QStringLiteral("adresar.xml")));
    k->mnuExportDat->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    for (const char* f : {"adresar_1.xml", "adresar_2.xml", "adresar_3.xml"})
        ASSERT_TRUE(QFileInfo::exists(d.filePath(QLatin1String(f)))) << f << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(p.odpovedi().texts().join(" ").contains(uTs("Data vybraných firem adresáře byly uloženy do souborů")));

    ulozVeFirmeTs({QStringLiteral("delete from H033 where CISLO in (1, 2)"), QStringLiteral("delete from H031 where CISLO in (1, 2)")});
    // a first file cut short: told, nothing written
    const QString kratky = d.filePath(QStringLiteral("kratky_1.xml"));
    {
        const QByteArray cely = obsahTs(d.filePath(QStringLiteral("adresar_1.xml")));
        QFile f(kratky);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cely.left(cely.size() * 2 / 3));
        for (const char* c : {"_2", "_3"}) QFile::copy(d.filePath(QStringLiteral("adresar%1.xml").arg(QLatin1String(c))),
                                                       d.filePath(QStringLiteral("kratky%1.xml").arg(QLatin1String(c))));
    }
    p.odpovedi().clear();
    p.odpovedi().answerFile(kratky);
    k->mnuImportDat->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Soubor importu dat adresáře je poškozený nebo neúplný !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031")), 1);

    p.odpovedi().clear();
    p.odpovedi().answerFile(d.filePath(QStringLiteral("adresar_1.xml")));
    k->mnuImportDat->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byl proveden import dat do adresáře firem (2) !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031")), 3);
    EXPECT_EQ(pocetTs(uTs("select count(*) from H033 K join H031 A on A.CISLO = K.CISLO where A.NAZEV = 'Alfa' and K.JMENO = 'Jan Vodák'")), 1);
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where NAZEV = 'Beta' and NAZEVASCII = 'BETA' and CISLO > 100")), 1);

    p.odpovedi().clear();
    p.odpovedi().answerFile(d.filePath(QStringLiteral("adresar_1.xml")));
    k->mnuImportDat->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Při importu dat nebyla do adresáře zapsána žádná položka !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031")), 3);
}

// With no firm marked the exports ask: all firms (Ano), the current firm
// (Ne), or nothing (Storno) — never the current firm alone without a word.
TEST(UzivatelExportyAdresare, UnmarkedExportAsksForAllFirms)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava"),
                   QStringLiteral("update H031 set ADRESAEMAIL = 'info@example.cz'")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->f5key.isEmpty());
    QTemporaryDir d;
    const QString otazka = uTs("Nejsou označeny žádné firmy.\rExportovat všechny firmy adresáře (Ano), nebo jen aktuální firmu (Ne) ?");
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(d.filePath(QStringLiteral("adresar.xml")));
    k->mnuExportDat->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(otazka)) << p.odpovedi().texts().join(" / ").toStdString();
    const QString x = QString::fromUtf8(obsahTs(d.filePath(QStringLiteral("adresar_1.xml"))));
    for (const char* n : {"Alfa", "Beta", "Gama"}) EXPECT_TRUE(x.contains(QStringLiteral("NAZEV=\"%1\"").arg(QLatin1String(n)))) << n << x.toStdString();

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(d.filePath(QStringLiteral("kontakty.csv")));
    k->mnuOutlook->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    const QString o = codepage::decode(obsahTs(d.filePath(QStringLiteral("kontakty.csv"))), "CP1250");
    EXPECT_EQ(o.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 4) << o.toStdString();   // the header and three firms

    // "Storno": no file chosen, nothing written
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Cancel);
    p.odpovedi().answerFile(d.filePath(QStringLiteral("storno.csv")));
    k->mnuOutlook->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("storno.csv"))));
}

// The contacts for a mail client, the flat CSV and the outlets as XML: a name
// with a double quote stays one field in both CSV files; a firm with three
// contacts gives three lines repeating its columns; an outlet in Slovakia is
// left out, one without a country is "ČESKÁ REPUBLIKA".
TEST(UzivatelExportyAdresare, ContactsFlatCsvAndOutlets)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"),
                   uTs("update H031 set NAZEV1 = 'Alfa \"Nová\"', ADRESAEMAIL = 'alfa@example.cz', ZEME = null where CISLO = 1"),
                   kontakt(1, 1, "Jan Vodák", "VOD", "Praha 4"), kontakt(1, 2, "Eva Vodová", "VOD", "Praha 5"),
                   kontakt(1, 100, "Prodejna Jih", "X", "Tábor"), kontakt(2, 100, "Prodejna SK", "X", "Nitra"),
                   QStringLiteral("update H033 set EMAIL = 'jan@example.cz' where CISLO = 1 and CKP = 1"),
                   QStringLiteral("update H033 set GPS = '49.41N 14.67E' where CKP = 100"),
                   QStringLiteral("update H033 set ZEME = 'Slovensko' where CISLO = 2")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    QTemporaryDir d;
    // the current firm (the first of the list) for the mail client
    p.odpovedi().answerFile(d.filePath(QStringLiteral("kontakty.csv")));
    k->mnuOutlook->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    const QString o = codepage::decode(obsahTs(d.filePath(QStringLiteral("kontakty.csv"))), "CP1250");
    const QStringList ro = o.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(ro.size(), 3) << o.toStdString();
    EXPECT_TRUE(ro[0].startsWith(uTs("\"Název\",\"Jméno\",\"Název 2\""))) << o.toStdString();
    EXPECT_TRUE(ro[1].startsWith(uTs("\"Alfa\",\"Alfa \"\"Nová\"\"\","))) << o.toStdString();
    EXPECT_TRUE(ro[1].endsWith(uTs(",\"info\",\"\",\"\",\"MERVAL\""))) << o.toStdString();
    EXPECT_TRUE(ro[2].contains(uTs("\"Jan Vodák\"")) && ro[2].contains(QStringLiteral("\"jan@example.cz\""))) << o.toStdString();

    p.odpovedi().answerFile(d.filePath(QStringLiteral("firmy.csv")));
    k->mnuExportCsv->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    const QString c = codepage::decode(obsahTs(d.filePath(QStringLiteral("firmy.csv"))), "CP1250");
    const QStringList rc = c.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rc.size(), 5) << c.toStdString();   // the header, Alfa three times, Beta once
    EXPECT_TRUE(rc[0].startsWith(QStringLiteral("CISLO;NAZEV;"))) << c.toStdString();
    EXPECT_TRUE(rc[0].endsWith(QStringLiteral("K_GPS;K_POZNAMKA;"))) << c.toStdString();
    EXPECT_EQ(rc.filter(uTs("Alfa \"\"Nová\"\"")).size(), 3) << c.toStdString();

    p.odpovedi().answerFile(d.filePath(QStringLiteral("prodejny.xml")));
    k->mnuExportXml->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    const QByteArray x = obsahTs(d.filePath(QStringLiteral("prodejny.xml")));
    ASSERT_TRUE(x.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<PRODEJNY>\r\n")) << x.constData();
    const QString xt = QString::fromUtf8(x);
    EXPECT_TRUE(xt.contains(uTs("    <JMENO>Prodejna Jih</JMENO>"))) << x.constData();
    EXPECT_TRUE(xt.contains(uTs("    <ZEME>ČESKÁ REPUBLIKA</ZEME>"))) << x.constData();
    EXPECT_TRUE(xt.contains(QStringLiteral("    <GPS>\"49.41N 14.67E\"</GPS>"))) << x.constData();
    EXPECT_FALSE(xt.contains(QStringLiteral("Prodejna SK"))) << x.constData();
}

// The firm card of the list's current firm: its head with the names of its
// codes once, then every section that has rows under its caption: the bank
// account, the contact, the event, the unpaid received and issued invoices
// (a paid one and another firm's left out), a sales document of this year and
// the item sold on it (3 × 40,50 at the rate 1).
TEST(UzivatelTiskyAdresare, FirmCardWithItsSections)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    auto fakt = [&](const char* tab, int f, const char* nazev, const char* celkem, const char* zapl) {
        return QStringLiteral("insert into %1 (FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                              "values (%2, '%3', '%4', '%4', %5, 0, %6, %5, 1)")
            .arg(QLatin1String(tab)).arg(f).arg(QLatin1String(nazev), dnes, QLatin1String(celkem), QLatin1String(zapl));
    };
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"),
                   QStringLiteral("insert into H032 (CISLO, RADEK, CISLOUCTU, SMER, SIDLOBANKY) values (1, 1, '123457', '0100', 'Komerční banka')"),
                   kontakt(1, 1, "Jan Vodák", "VOD", "Praha 4"),
                   QStringLiteral("insert into H034 (ID, ID2, CISLO, CKP, TYP, DATUM, TEXT) values (1, 1, 1, 0, 'A', '%1', '%2')")
                       .arg(dnes, uTs("Schůzka s jednatelem")),
                   fakt("H021", 71, "Alfa", "2345.5", "0"), fakt("H021", 72, "Alfa", "800", "800"),
                   fakt("H023", 81, "Alfa", "1234.56", "234.56"), fakt("H023", 82, "Beta", "999", "0"),
                   QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, FAKTCELK, KCCELC, MENA, KURZ) "
                                  "values (5501, 'PR', 'PR', '%1', 'Alfa', 'N', 1500, 1500, '', 1)").arg(dnes),
                   uTs("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('CHL', 'Chléb', 'ks', '1', '01', '1', 40, 44.8)"),
                   uTs("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BS, BZ, DRUH, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, PCENA) "
                       "values (5501, 1, '%1', 'PR', 'PR', 2, 'N', 'N', '1', 1, 'CHL', 'Chléb', 'Chléb kmínový', 'ks', 3, 20, 40.5)").arg(dnes)});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    // the detail page offers the card first
    testsupport::zalozka(k->PageControl1, k->PageControl1->tabText(1));
    int c = -1;
    k->NastavCisloSest(c);
    ASSERT_GE(c, 0);
    EXPECT_EQ(k->f6param[size_t(c)].NAZEV.str().trimmed(), QStringLiteral("TADRINF"));
    testsupport::zalozka(k->PageControl1, k->PageControl1->tabText(0));
    const QString t = vytiskniTs(p, k, "TADRINF");
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    for (const char* s : {"Karta firmy", "Alfa s.r.o.", "Bankovní účty", "123457", "Komerční banka", "Kontakty", "Jan Vodák",
                          "Události", "Schůzka s jednatelem", "Závazky", "71", "2 345,50", "Pohledávky", "81", "1 000,00",
                          "Prodejní doklady", "5501", "1 500,00", "Prodané zboží", "Chléb kmínový", "121,50"})
        EXPECT_TRUE(t.contains(uTs(s))) << s << "\n" << t.toStdString();
    EXPECT_EQ(t.count(uTs("Alfa s.r.o.")), 1) << t.toStdString();   // the head once
    EXPECT_FALSE(t.contains(QStringLiteral("72"))) << t.toStdString();   // paid
    EXPECT_FALSE(t.contains(QStringLiteral("82"))) << t.toStdString();   // another firm's
}

// The trade evaluation prints the result of "Výpočet" with its inputs; before
// any evaluation ran it is told and nothing is printed.
TEST(UzivatelTiskyAdresare, TradeEvaluationAfterItsComputation)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    auto fakt = [&](int f, const char* nazev, const char* celkem) {
        return QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ, MENA) "
                              "values (%1, '%2', '%3', '%3', %4, 0, 0, %4, 1, '%5')")
            .arg(f).arg(QLatin1String(nazev), dnes, QLatin1String(celkem), uTs("Kč"));
    };
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), fakt(1, "Alfa", "3000"), fakt(2, "Alfa", "2000"),
                   fakt(3, "Beta", "1500")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TADROVZ")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Na záložce \"Obchodní vztah\" proveďte výpočet !")))
        << p.odpovedi().texts().join(" / ").toStdString();

    testsupport::zalozka(k->PageControl1, uTs("Obchodní vztah"));
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->btnVypocetA51);
    k->ComboVyhodnotit->setCurrentIndex(1);
    const QString rok = QString::number(programtime::today().year());
    auto pole = [&](const char* j) { return k->poleVztahu.value(QString::fromLatin1(j)); };
    for (const auto& [j, text] : std::vector<std::pair<const char*, QString>>{
             {"Datum1", QStringLiteral("1.1.") + rok}, {"Datum2", QStringLiteral("31.12.") + rok}, {"Castka", QStringLiteral("0")},
             {"Pocet", QStringLiteral("0")}}) {
        pole(j)->selectAll();
        testsupport::pis(pole(j), text);
    }
    UzivatelskyProgram::klikni(k->btnVypocetA51);
    UzivatelskyProgram::zpracujUdalosti();
    int c = -1;
    k->NastavCisloSest(c);
    ASSERT_GE(c, 0);
    EXPECT_EQ(k->f6param[size_t(c)].NAZEV.str().trimmed(), QStringLiteral("TADROVZ"));
    p.odpovedi().clear();
    const QString t = vytiskniTs(p, k, "TADROVZ");
    for (const char* s : {"Vyhodnocení obchodu", "odběratelé", "Alfa", "5 000,00", "Beta", "1 500,00"})
        EXPECT_TRUE(t.contains(uTs(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(t.indexOf(QStringLiteral("Alfa")) < t.indexOf(QStringLiteral("Beta"))) << t.toStdString();
}
