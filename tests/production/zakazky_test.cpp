// The job order book's data work over the firm database of a fresh installation.
#include "production/sluzbazakazek.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"

namespace {

Currency kz(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct ZakazkyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("delete from H015 where TYPKNIHY = 'ZK'");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, AKTCISLO, MINCISLO, MAXCISLO) values ('ZK', 1, 'Zakázky', 120, 1, 999999)");
    }
    TVysledekUkonu zapis(Zakazka& z, bool nova, bool rucni = false)
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu p(rok);
        return zakazky::ZapisZakazky(p, z, nova, rucni, 7, 3);
    }
    TVysledekUkonu zrus(int64_t c)
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu p(rok);
        return zakazky::ZrusZakazku(p, c);
    }
    static Zakazka nova(int typ)
    {
        Zakazka z;
        z.hlava = {{"KNIHA", 1}, {"TYPZAK", QString::number(typ)}, {"NAZEV", "Novák Jan"}, {"NAZEVZAK", "Oprava"},
                   {"DATPRI", QDate(2025, 10, 1)}};
        return z;
    }
    // The rows joined by "|" and "/", readable in a failure's report.
    std::string radky(const char* sql)
    {
        return testsupport::radky(dm.pFIBDBData, QString::fromUtf8(sql)).join(QLatin1Char('/')).toStdString();
    }
};

} // namespace

// With prices entered with VAT a line of 121.00 at 21 % keeps 100.00 without VAT; entered without
// VAT, 100.00 gives 121.00; a line of no VAT kind keeps both prices equal.
TEST(Zakazky, TheLinePricesFollowTheDocumentCoresVatRules)
{
    const struct { bool sDph; const char* typD; const char* zadano; const char* bez; const char* s; } pripady[] = {
        {true, "1", "121", "100", "121"}, {false, "1", "100", "100", "121"}, {true, "2", "115", "102.68", "115"},
        {true, "9", "50", "50", "50"},    {false, "0", "10.005", "10.005", "10.01"}};
    for (const auto& p : pripady) {
        RadekZakazky r;
        r.TypD = QString::fromLatin1(p.typD);
        (p.sDph ? r.PCenaD : r.PCena) = kz(p.zadano);
        ASSERT_TRUE(zakazky::DoplnCeny(r, p.sDph, zakazky::SazbaTypu(r.TypD, kz("21"), kz("12")))) << p.zadano;
        EXPECT_EQ(r.PCena, kz(p.bez)) << p.zadano << " " << p.typD;
        EXPECT_EQ(r.PCenaD, kz(p.s)) << p.zadano << " " << p.typD;
    }
}

// A new job takes the next number of its book's series at the write, its lines are kind "9"
// numbered from 1, a line of neither name nor description is dropped; editing rewrites only the
// lines of kind "9" and keeps a stock document's material line.
TEST_F(ZakazkyTest, ANewJobTakesItsNumberAndEditingKeepsOtherModulesRows)
{
    Zakazka z = nova(0);
    RadekZakazky r;
    r.Nazev = "Práce";
    r.Popis = "Výměna ložiska";
    r.Mnoz = kz("1");
    r.PCenaD = kz("121");
    r.TypD = "1";
    ASSERT_TRUE(zakazky::DoplnCeny(r, true, kz("21")));
    z.radky = {r, RadekZakazky{}};
    const TVysledekUkonu v = zapis(z, true);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString();
    EXPECT_EQ(z.cislo(), 120);
    EXPECT_EQ(radky("select ZAKAZKA, KNIHA, TYPZAK, NAZEV1, CU, UZEL from V021"), "120|1|0|Novák Jan|7|3");
    EXPECT_EQ(radky("select RADEK, TYPPOL, PCENA, PCENAD, ZARDOV from V022"), "1|9|100|121|N");
    EXPECT_EQ(cislo("select count(*) from H016 where TYP = 'ZK' and CISDOK = 120"), 1);
    EXPECT_EQ(cislo("select count(*) from H005 where TABULKA = 'V021'"), 1);

    proved("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, MNOZ, ZDROJ, DOKLAD) values (120, 1, '1', 'MAT', 2, 'SD', 55)");
    z.radky[0].Popis = "Výměna dvou ložisek";
    ASSERT_TRUE(zapis(z, false).hotovo());
    EXPECT_EQ(radky("select TYPPOL, ZDROJ, POPIS from V022 order by TYPPOL"),
              "1|SD|/9||Výměna dvou ložisek");
    EXPECT_EQ(radky("select CU, CU1 from V021"), "7|7");

    // the next new job takes the next number, whatever it was shown
    Zakazka z2 = nova(0);
    ASSERT_TRUE(zapis(z2, true).hotovo());
    EXPECT_EQ(z2.cislo(), 121);
}

// A production job rewrites all its lines with their kinds.
TEST_F(ZakazkyTest, AProductionJobRewritesAllItsLines)
{
    Zakazka z = nova(4);
    RadekZakazky a;
    a.TypPol = "1";
    a.Nazev = "Plech";
    RadekZakazky b;
    b.TypPol = "2";
    b.Nazev = "Svařování";
    z.radky = {a, b};
    ASSERT_TRUE(zapis(z, true).hotovo());
    z.radky = {b};
    ASSERT_TRUE(zapis(z, false).hotovo());
    EXPECT_EQ(radky("select RADEK, TYPPOL, NAZEV from V022"), "1|2|Svařování");
}

// A handed-over job cannot be edited; a typed number of 11 digits, or a book without a series,
// writes nothing.
TEST_F(ZakazkyTest, HandedOverJobsAndBadNumbersAreRefused)
{
    QVariantMap h{{"DATPRE", QDateTime(QDate(2025, 11, 2), QTime(10, 0))}};
    EXPECT_EQ(zakazky::DuvodBezOpravy(h), "Zakázka již byla předána (vyúčtována) !\nNení možné provést opravu zakázky !");
    EXPECT_TRUE(zakazky::DuvodBezOpravy({{"DATPRE", QVariant()}}).isEmpty());

    Zakazka z = nova(0);
    z.hlava.insert("ZAKAZKA", qlonglong(12345678901LL));
    TVysledekUkonu v = zapis(z, true, true);
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, "Číslo zakázky musí být 1 až 9999999999 !");
    Zakazka bez = nova(0);
    bez.hlava.insert("KNIHA", 5);
    v = zapis(bez, true);
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, "Není nastavena kniha - číselná řada - pro zakázky !");
    // a line whose value leaves an amount's range, whoever made it: refused before any row changes
    Zakazka velka = nova(0);
    RadekZakazky r;
    r.Nazev = QStringLiteral("Práce");
    r.Mnoz = kz("999999999");
    r.PCena = r.PCenaD = kz("999999999");
    velka.radky = {RadekZakazky{}, r};
    velka.radky[0].Nazev = QStringLiteral("Úvod");
    v = zapis(velka, true);
    EXPECT_FALSE(v.hotovo());
    EXPECT_TRUE(v.zprava.contains(QStringLiteral("Řádek 2: Množství krát cena je příliš velká částka !"))) << v.zprava.toStdString();
    EXPECT_EQ(cislo("select count(*) from V021"), 0);
    EXPECT_EQ(cislo("select count(*) from V022"), 0);
    EXPECT_EQ(cislo("select count(*) from H016 where TYP = 'ZK'"), 0);
}

// A tyre-storage job keeps its tyres; 4 tyres from 1.10.2025 to 31.3.2026 at 2.50 cost 1 810.00.
TEST_F(ZakazkyTest, TyreStorage)
{
    const zakazky::Skladne s = zakazky::SpocitejSkladne(4, kz("2.5"), QDate(2025, 10, 1), QDate(2026, 3, 31));
    EXPECT_TRUE(s.chyba.isEmpty());
    EXPECT_EQ(s.kc, kz("1810"));
    EXPECT_EQ(zakazky::SpocitejSkladne(4, kz("2.5"), QDate(2025, 10, 1), QDate()).kc, Currency());
    EXPECT_EQ(zakazky::SpocitejSkladne(4, kz("2.5"), QDate(1900, 1, 1), QDate(2026, 3, 31)).kc, Currency());
    for (const auto& [pocet, sazba, od, po] : {std::tuple{-1, "2.5", QDate(2025, 1, 1), QDate(2025, 2, 1)},
                                               std::tuple{1000000, "2.5", QDate(2025, 1, 1), QDate(2025, 2, 1)},
                                               std::tuple{4, "-1", QDate(2025, 1, 1), QDate(2025, 2, 1)},
                                               std::tuple{4, "2.5", QDate(2025, 3, 1), QDate(2025, 2, 1)}}) {
        const zakazky::Skladne x = zakazky::SpocitejSkladne(pocet, kz(sazba), od, po);
        EXPECT_FALSE(x.chyba.isEmpty()) << pocet << " " << sazba;
        EXPECT_EQ(x.kc, Currency());
    }
    EXPECT_EQ(zakazky::PocetPneu("abc"), std::nullopt);
    EXPECT_EQ(zakazky::PocetPneu("1000000"), std::nullopt);
    EXPECT_EQ(zakazky::PocetPneu(" 6 "), 6);

    // 4 → 2 keeps rows 1 and 2; → 6 adds 5 and 6 as copies of row 1
    std::vector<PneuZakazky> p(1);
    p[0] = {"LP", "Z", "205/55R16", "16", "dobrý", kz("6.5")};
    zakazky::NastavPocetPneu(p, 4);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].Poloha, "PP");
    EXPECT_EQ(p[2].Poloha, "LZ");
    EXPECT_EQ(p[3].Poloha, "PZ");
    EXPECT_FALSE(p[3].Vzorek.has_value());
    p[1].Stav = "nový";
    zakazky::NastavPocetPneu(p, 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].Stav, "nový");
    zakazky::NastavPocetPneu(p, 6);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[4].Poloha, "LP");
    EXPECT_EQ(p[5].Rozmer, "205/55R16");
    EXPECT_TRUE(p[5].Stav.isEmpty());

    Zakazka z = nova(3);
    z.hlava.insert("KCZAK", QVariant::fromValue(s.kc));
    z.pneu = p;
    ASSERT_TRUE(zapis(z, true).hotovo());
    EXPECT_EQ(radky("select count(*), min(RADEK), max(RADEK) from V051"), "6|1|6");
    EXPECT_EQ(radky("select KCZAK from V021"), "1810");
}

// A service visit writes a line of the source "SE" dated by the visit, which becomes the job's
// deadline; its note joins the job's under a dated heading; a visit without a note keeps the note.
TEST_F(ZakazkyTest, AServiceVisit)
{
    Zakazka z = nova(1);
    z.hlava.insert("POZNAMKA", "Původní");
    ASSERT_TRUE(zapis(z, true).hotovo());
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu p(rok);
    ASSERT_TRUE(zakazky::ZapisServisu(p, z.cislo(), QDate(2025, 11, 5), "Výměna oleje", "Olej 5W30").hotovo());
    EXPECT_EQ(radky("select ZDROJ, TYPPOL, SKLAD, RADEK, POPIS, DATUM, DATUMR, MNOZ from V022"),
              "SE|9|1|1|Výměna oleje|05.11.2025|05.11.2025|1");
    EXPECT_EQ(radky("select DATDOH from V021"), "05.11.2025");
    EXPECT_EQ(zakazky::PoznamkaServisu("Původní", QDate(2025, 11, 5), "Olej 5W30"),
              "Původní\n\nZápis servisního zásahu ze dne 05.11.2025\n" + QString(78, '-') + "\nOlej 5W30");
    EXPECT_EQ(zakazky::PoznamkaServisu("Původní", QDate(2025, 11, 5), "  "), "Původní");
    // a cancel takes the book's own lines and the service lines with the job
    ASSERT_TRUE(zrus(z.cislo()).hotovo());
    EXPECT_EQ(cislo("select count(*) from V021"), 0);
    EXPECT_EQ(cislo("select count(*) from V022"), 0);
}

// A job that other modules' documents are charged to is not cancelled; otherwise its lines and tyres go with it.
TEST_F(ZakazkyTest, CancellingIsRefusedWhileOtherModulesRowsExist)
{
    Zakazka z = nova(3);
    z.pneu.resize(2);
    RadekZakazky r;
    r.Nazev = "Uskladnění";
    z.radky = {r};
    ASSERT_TRUE(zapis(z, true).hotovo());
    proved("insert into V022 (ZAKAZKA, RADEK, TYPPOL, ZDROJ, DOKLAD) values (120, 1, 'X', 'FV', 9)");
    const TVysledekUkonu v = zrus(120);
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, "Zakázku č.120 nelze zrušit, jsou na ni zapsány doklady jiných modulů (1) !");
    EXPECT_EQ(cislo("select count(*) from V022"), 2);
    EXPECT_EQ(cislo("select count(*) from V051"), 2);
    proved("delete from V022 where ZDROJ = 'FV'");
    ASSERT_TRUE(zrus(120).hotovo());
    EXPECT_EQ(cislo("select count(*) from V021") + cislo("select count(*) from V022") + cislo("select count(*) from V051"), 0);
}

// The services page proposes the previous month before the 16th, else this one; job bounds.
TEST(Zakazky, TheServicesPagesProposals)
{
    const struct { QDate dnes, od, po; } obdobi[] = {{QDate(2026, 3, 10), QDate(2026, 2, 1), QDate(2026, 2, 28)},
                                                    {QDate(2024, 3, 10), QDate(2024, 2, 1), QDate(2024, 2, 29)},
                                                    {QDate(2026, 3, 20), QDate(2026, 3, 1), QDate(2026, 3, 31)},
                                                    {QDate(2026, 1, 10), QDate(2025, 12, 1), QDate(2025, 12, 31)},
                                                    {QDate(2026, 3, 16), QDate(2026, 3, 1), QDate(2026, 3, 31)}};
    for (const auto& o : obdobi) {
        const auto [od, po] = zakazky::ObdobiSluzeb(o.dnes);
        EXPECT_EQ(od, o.od) << o.dnes.toString().toStdString();
        EXPECT_EQ(po, o.po) << o.dnes.toString().toStdString();
    }
    EXPECT_EQ(zakazky::RozsahZakazek(120, 0), (std::pair<int64_t, int64_t>{120, 120}));
    EXPECT_EQ(zakazky::RozsahZakazek(0, 0), (std::pair<int64_t, int64_t>{0, 9999999999LL}));
    EXPECT_EQ(zakazky::RozsahZakazek(120, 100), (std::pair<int64_t, int64_t>{120, 120}));
    EXPECT_EQ(zakazky::RozsahZakazek(100, 130), (std::pair<int64_t, int64_t>{100, 130}));
}

// A new tyre row's kind by the month the job came, the rim from the size, the storage job's title.
TEST(Zakazky, TyreRowsAndTheStorageTitle)
{
    const struct { int mesic; const char* typ; } typy[] = {{1, "L"}, {2, "L"}, {3, "Z"}, {8, "Z"}, {9, "L"}, {12, "L"}};
    for (const auto& t : typy) EXPECT_EQ(zakazky::TypPneu(QDate(2025, t.mesic, 10)), t.typ) << t.mesic;
    EXPECT_EQ(zakazky::RafekZRozmeru("205/55R16"), "16");
    EXPECT_EQ(zakazky::RafekZRozmeru("195/65 r15 91T"), "15 91T");
    EXPECT_EQ(zakazky::RafekZRozmeru("205/55"), "");
    EXPECT_EQ(zakazky::NazevUschovy("1AB2345", "Škoda", "Octavia"), "1AB2345 - Škoda Octavia");
}

// The address book's search text of a customer name typed: "$" before a short text, "#" before
// a longer one, a "+" text as it stands, never beyond 20 characters.
TEST(Zakazky, TheAddressBookSearchOfACustomerName)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"ab", "$ab"}, {"kovo", "#kovo"}, {"+12345678", "+12345678"}, {" ko ", "$ko"},
        {"Velmi dlouhý název firmy s.r.o.", "#Velmi dlouhý název "}};
    for (const auto& [zadano, hledani] : pripady)
        EXPECT_EQ(zakazky::HledaniVAdresari(QString::fromUtf8(zadano)), QString::fromUtf8(hledani)) << zadano;
    const QVariantMap h = zakazky::SloupceZAdresare({{"NAZEV", "Kovo"}, {"ZEME", "Česká republika"}, {"TELEFON1", QString(30, u'1')}});
    EXPECT_EQ(h.value("NAZEV1").toString(), QStringLiteral("Kovo"));
    EXPECT_EQ(h.value("ZEME").toString(), QStringLiteral("Čes"));
    EXPECT_EQ(h.value("TEL1").toString().size(), 20);
}

// The services page's write: lines for two jobs go in under each job's next line number, not
// invoiced; a correction whose key line was invoiced meanwhile, or a line of a handed-over or
// unknown job, is refused and changes nothing.
TEST_F(ZakazkyTest, TheServiceLinesWriteAndItsRefusals)
{
    for (const char* z : {"120", "121"}) proved(QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK) values (%1, 1, '1')").arg(QLatin1String(z)));
    proved("insert into V022 (ZAKAZKA, RADEK, TYPPOL, POPIS, MNOZ) values (120, 4, '1', 'Materiál', 1)");
    auto radek = [](int64_t zak, const char* popis, const char* mnoz) {
        zakazky::RadekSluzby r;
        r.zakazka = zak;
        r.datumR = QDate(2025, 11, 3);
        r.popis = QString::fromUtf8(popis);
        r.mnoz = kz(mnoz);
        r.pcena = kz("100");
        EXPECT_TRUE(zakazky::DoplnCenySluzby(r, false, kz("21")));
        return r;
    };
    auto zapis = [&](const std::vector<zakazky::RadekSluzby>& r, const std::vector<int64_t>& k) {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu p(rok);
        return zakazky::ZapisSluzeb(p, r, k);
    };
    ASSERT_TRUE(zapis({radek(121, "Výjezd", "1"), radek(120, "Revize", "2"), radek(120, "", "1"), radek(120, "Nula", "0")}, {}).hotovo());
    EXPECT_EQ(radky("select ZAKAZKA, RADEK, TYPPOL, POPIS, MNOZ, PCENA, PCENAD, coalesce(DATUM, 'x') from V022 where TYPPOL = '9' order by ZAKAZKA"),
              "120|5|9|Revize|2|100|121|x/121|1|9|Výjezd|1|100|121|x");
    const std::string pred = radky("select ID, ZAKAZKA, POPIS, MNOZ, DATUM from V022 order by ID");
    const int64_t id = testsupport::radky(dm.pFIBDBData, QStringLiteral("select ID from V022 where POPIS = 'Revize'")).value(0).toLongLong();
    proved(QStringLiteral("update V022 set DATUM = '2025-11-30' where ID = %1").arg(id));
    zakazky::RadekSluzby oprava = radek(120, "Revize", "3");
    oprava.id = id;
    TVysledekUkonu v = zapis({oprava}, {id});
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, QStringLiteral("Opravit lze pouze nevyfakturované položky !"));
    proved("update V021 set DATPRE = current_timestamp where ZAKAZKA = 121");
    v = zapis({radek(121, "Další", "1")}, {});
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, QStringLiteral("Zakázka č.121 již byla předána (vyúčtována) !"));
    v = zapis({radek(999, "Nikam", "1")}, {});
    EXPECT_EQ(v.zprava, QStringLiteral("Zakázka č.999 neexistuje !"));
    proved(QStringLiteral("update V022 set DATUM = null where ID = %1").arg(id));
    EXPECT_EQ(radky("select ID, ZAKAZKA, POPIS, MNOZ, DATUM from V022 order by ID"), pred);
}
