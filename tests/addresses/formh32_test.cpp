// The address book window: a new firm's checks and the values it stores, its
// detail rows and history, deleting firms, the company-ID check, and what
// the rights refuse.
#include <QPushButton>
#include <QStyleOptionViewItem>
#include "books/kresleniseznamu.h"
#include <QTabWidget>
#include "adresar.h"
#include "shared/startup/formh02.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include <QTest>
#include "books/formc01.h"
#include "support/modalni.h"
#include <QCoreApplication>
#include "books/nactitabulku.h"
#include "books/seznamknihy.h"

namespace {

const QString kNelze = QString::fromUtf8("Nelze provést zápis do adresáře !");
const QString kDuplicita2 = QString::fromUtf8(
    "Můžete zapsat více firem se stejným obchodním názvem,\rale interní název firmy musí být jednoznačný !\r"
    "Za název přidejte rozlišení (město, poř.číslo, ap.) !");

TEST_F(AdresarTest, ANewFirmIsCheckedAndStoredWithItsDerivedValues)
{
    ulozFirmu(QStringLiteral("Alfa"));
    TFormH32* k = otevri();
    k->btnNova->click();
    ASSERT_TRUE(k->bF2);
    {
        // A duplicate name: one message with the stored firm and the rule when the
        // field is left, and one again ending with the refusal when writing; the
        // entry stays open.
        ui::Responder r;
        napis(k, "NAZEV", QStringLiteral("Alfa"));
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].startsWith(QString::fromUtf8("Firma se zadaným názvem Alfa\rjiž je v adresáři zapsána:\r\r")));
        EXPECT_TRUE(r.texts()[0].endsWith(kDuplicita2));
        r.clear();
        k->btnZapsat->click();
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].contains(kDuplicita2));
        EXPECT_TRUE(r.texts()[0].endsWith(QStringLiteral("\r\r") + kNelze));
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(hodnota("select count(*) from H031"), "1");
    }
    {
        ui::Responder r;
        napis(k, "NAZEV", QString::fromUtf8("Příliš žluťoučký kůň  "));
        napis(k, "DAN", QStringLiteral("X"));
        napis(k, "UCETDOD", QStringLiteral("abc"));
        napis(k, "UCETODB", QStringLiteral("311000"));
        k->btnZapsat->click();
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    }
    EXPECT_FALSE(k->bF2);
    const QStringList f = radky(QString::fromUtf8("select NAZEV, NAZEVASCII, NAZEV1, DAN, UCETDOD, UCETODB, SPLATNOST, KODOZ, "
                                                  "ZAPISPDF, TYP, CU from H031 where NAZEV starting 'Příliš'"));
    ASSERT_EQ(f.size(), 1);
        // The registered name was filled from the first name typed and stays.
    EXPECT_EQ(f[0], QString::fromUtf8("Příliš žluťoučký kůň|PRILIS ZLUTOUCKY KUN|Alfa|N|000000|311000|0|0|0|1|3"));
    EXPECT_EQ(radky("select ZMENA, TEXT, CU from H076"), QStringList{QString::fromUtf8("1|zápis nové firmy do adresáře|3")});
}

// Accounts, contacts and events of a new firm land under the number the
// database gave it; contacts are renumbered upwards; each part has its history.
TEST_F(AdresarTest, DetailRowsOfANewFirmAndAnEditOfItsContactsOnly)
{
    TFormH32* k = otevri();
    k->btnNova->click();
    napis(k, "NAZEV", QStringLiteral("Beta s.r.o."));
    FirmaAdresare& f = k->firma;
    ASSERT_TRUE(pridej(f.H032, {{"CISLOUCTU", "123456789"}, {"SMER", "0100"}}));
    ASSERT_TRUE(pridej(f.H032, {{"IBAN", "CZ6508000000192000145399"}}));
    for (int ckp : {1, 1, 5})
        ASSERT_TRUE(pridej(f.H033, {{"JMENO", QStringLiteral("Osoba %1").arg(ckp)}, {"CKP", ckp}}));
    ASSERT_TRUE(pridej(f.H034, {{"DATUM", QDate(2024, 3, 1)}, {"TEXT", QString::fromUtf8("Schůzka")}}));
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    }
    const QString cislo = hodnota("select CISLO from H031 where NAZEV = 'Beta s.r.o.'");
    ASSERT_NE(cislo, "<none>");
    EXPECT_EQ(radky("select RADEK, CISLOUCTU, IBAN from H032 where CISLO = " + cislo + " order by RADEK"),
              (QStringList{"1|123456789|", "2||CZ6508000000192000145399"}));
    EXPECT_EQ(radky("select CKP, JMENO, CU from H033 where CISLO = " + cislo + " order by CKP"),
              (QStringList{"1|Osoba 1|3", "2|Osoba 1|3", "5|Osoba 5|3"}));
    const QStringList udalost = radky("select ID, ID2, TEXT from H034 where CISLO = " + cislo);
    ASSERT_EQ(udalost.size(), 1);
    EXPECT_FALSE(udalost[0].split('|')[1].isEmpty());   // the database gave the event its ID2
    EXPECT_EQ(radky("select ZMENA from H076 where CISLO = " + cislo + " order by ZMENA"), (QStringList{"1", "2", "3", "4"}));

    // Another program changes the firm; this edit changes only the contacts and
    // rewrites only them: the firm row keeps the other program's change.
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    execData("update H031 set TELEFON1 = '777 000 111' where CISLO = " + cislo);
    ASSERT_TRUE(pridej(f.H033, {{"JMENO", QStringLiteral("Nová osoba")}}));
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    }
    EXPECT_EQ(hodnota("select TELEFON1 from H031 where CISLO = " + cislo), "777 000 111");
    EXPECT_EQ(radky("select ZMENA from H076 where CISLO = " + cislo + " order by ZMENA"),
              (QStringList{"1", "2", "3", "3", "4"}));
    EXPECT_EQ(radky("select CKP from H033 where CISLO = " + cislo + " order by CKP"), (QStringList{"1", "2", "5", "6"}));
    // The event was not touched: it keeps its identifiers.
    EXPECT_EQ(radky("select ID, ID2, TEXT from H034 where CISLO = " + cislo), udalost);

    // An edited event keeps its ID; a deleted one goes, a new one gets its own.
    k->btnOpravit->click();
    f.H034.First();
    f.H034.Edit();
    f.H034.FieldByName("TEXT").setAsString(QString::fromUtf8("Schůzka přeložena"));
    ASSERT_TRUE(f.H034.Post());
    ASSERT_TRUE(pridej(f.H034, {{"DATUM", QDate(2024, 4, 1)}, {"TEXT", QStringLiteral("Druhá")}}));
    k->btnZapsat->click();
    const QString id = udalost[0].split('|')[0];
    EXPECT_EQ(hodnota("select TEXT from H034 where ID = " + id), QString::fromUtf8("Schůzka přeložena"));
    EXPECT_EQ(hodnota("select count(distinct ID2) from H034 where CISLO = " + cislo), "2");
    k->btnOpravit->click();
    f.H034.Locate("ID", id.toLongLong());
    f.H034.Delete();
    k->btnZapsat->click();
    EXPECT_EQ(radky("select TEXT from H034 where CISLO = " + cislo), QStringList{QStringLiteral("Druhá")});
}

// Rows without their required value are not kept, and the user is told.
TEST_F(AdresarTest, DetailRowsWithoutTheirRequiredValueAreDroppedWithAWarning)
{
    TFormH32* k = otevri();
    k->btnNova->click();
    FirmaAdresare& f = k->firma;
    struct Pripad { MemTable* t; QList<std::pair<const char*, QVariant>> hodnoty; const char* varovani; };
    const Pripad pripady[] = {
        {&f.H032, {{"SMER", "0100"}}, "Bankovní účet bez čísla účtu a IBAN se nezapíše !"},
        {&f.H033, {{"TELEFON", "123"}}, "Kontakt bez jména se nezapíše !"},
        {&f.H034, {{"TEXT", "Bez data"}}, "Událost bez data nebo textu se nezapíše !"},
        {&f.H034, {{"DATUM", QDate(2024, 1, 2)}}, "Událost bez data nebo textu se nezapíše !"},
        {&f.H131, {{"TYP", "Smlouva"}}, "Záznam GDPR bez důvodu zpracování se nezapíše !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.varovani);
        ui::Responder r;
        EXPECT_FALSE(pridej(*p.t, p.hodnoty));
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(p.varovani)});
        EXPECT_EQ(p.t->RecordCount(), 0);
        EXPECT_EQ(p.t->state(), MemTable::State::Browse);
    }
}

TEST_F(AdresarTest, RightsOfTheDetailTables)
{
    const int cislo = ulozFirmu(QStringLiteral("Gama"));
    execData(QStringLiteral("insert into H033 (CISLO, CKP, JMENO) values (%1, 1, 'Jana')").arg(cislo));
    odepri("H033", "F2");
    odepri("H033", "FX");
    TFormH32* k = otevri();
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    ui::Responder r;
    EXPECT_FALSE(pridej(k->firma.H033, {{"JMENO", "Petr"}}));
    EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Nemáte oprávnění pro zápis kontaktů !")});
    r.clear();
    EXPECT_FALSE(k->firma.H033.Delete());
    EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Nemáte oprávnění pro mazání kontaktů !")});
    EXPECT_EQ(k->firma.H033.RecordCount(), 1);
    // Bank accounts stay allowed.
    EXPECT_TRUE(pridej(k->firma.H032, {{"CISLOUCTU", "19-2000145399"}}));
}

TEST_F(AdresarTest, CompanyIdCheck)
{
    ulozFirmu(QStringLiteral("Delta"), QStringLiteral("25596641"));
    const QString cr = QString::fromUtf8("ČESKÁ REPUBLIKA");
    struct Pripad {
        const char* ico;
        QString zeme;
        bool nova;
        const char* ico1;
        QStringList zpravy;   // beginnings of the messages
        const char* dic;      // the VAT number afterwards (empty before)
    };
    const QString duplicita = QString::fromUtf8("Firma se zadaným IČ 25596641\rjiž je v adresáři zapsána:");
    const Pripad pripady[] = {
        {"25596641", cr, true, "", {duplicita}, "CZ25596641"},
        {"25596642", cr, true, "", {QString::fromUtf8("Chybné IČ - kontrola modulo !")}, ""},
        {"25596642", QStringLiteral("Německo"), true, "", {}, ""},
        {"25596641", QStringLiteral("Slovensko"), true, "", {duplicita}, ""},
        {"25596641", cr, false, "25596641", {}, ""},   // a correction that keeps its ID
        {"", cr, true, "", {}, ""},
        {"6947", cr, true, "", {}, "CZ6947"},   // padded to 00006947 for the check, not in the VAT number
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.ico) + " " + p.zeme.toStdString());
        ui::Responder r;
        QString dic;
        db::Transaction tr(inst.dm().pFIBDBData);
        TDotazyOknem dotazy;
        KontrolaICOFirmy(tr, QString::fromLatin1(p.ico), p.zeme, p.nova, QString::fromLatin1(p.ico1), dic, dotazy);
        ASSERT_EQ(r.texts().size(), p.zpravy.size());
        for (int i = 0; i < p.zpravy.size(); ++i) EXPECT_TRUE(r.texts()[i].startsWith(p.zpravy[i])) << r.texts()[i].toStdString();
        EXPECT_EQ(dic, QString::fromLatin1(p.dic));
        EXPECT_FALSE(tr.active());
    }
}

TEST_F(AdresarTest, DeletingMarkedFirmsAndTheCurrentOne)
{
    QList<int> cisla;
    for (const char* n : {"Eta", "Epsilon", "Zeta", "Theta"}) {
        const int c = ulozFirmu(QLatin1String(n));
        cisla << c;
        execData(QStringLiteral("insert into H032 (CISLO, RADEK, CISLOUCTU) values (%1, 1, '1')").arg(c));
        execData(QStringLiteral("insert into H033 (CISLO, CKP, JMENO) values (%1, 1, 'X')").arg(c));
        execData(QStringLiteral("insert into H034 (CISLO, DATUM, TEXT) values (%1, current_date, 'U')").arg(c));
    }
    TFormH32* k = otevri();
    k->f5key = QStringList{"Epsilon", "Eta", "Zeta"};
    {
        ui::Responder r;
        r.answer(ui::Yes);
        k->btnZrusit->click();
        EXPECT_EQ(r.texts(), (QStringList{QString::fromUtf8("Opravdu zrušit označené firmy (3) z adresáře ?"),
                                          QString::fromUtf8("Označené firmy byly vymazány z adresáře !")}));
    }
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_EQ(radky("select NAZEV from H031"), QStringList{"Theta"});
    for (const char* t : {"H032", "H033", "H034"})
        EXPECT_EQ(hodnota(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), "1") << t;
    EXPECT_EQ(radky("select ZMENA, NAZEVDO, TEXT from H076 order by NAZEVDO"),
              (QStringList{QString::fromUtf8("0|Epsilon|výmaz z adresáře - označené firmy (3)"),
                           QString::fromUtf8("0|Eta|výmaz z adresáře - označené firmy (3)"),
                           QString::fromUtf8("0|Zeta|výmaz z adresáře - označené firmy (3)")}));
    EXPECT_EQ(radky(QString::fromUtf8("select ZMENA, POPISZMENY from H005 where TABULKA = 'H031' and ZMENA = 'Výmaz položky'")),
              QStringList{QString::fromUtf8("Výmaz položky|označené firmy (3)")});

    // Without marks: the current firm, and a No keeps it.
    {
        ui::Responder r;
        r.answer(ui::No);
        k->btnZrusit->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Opravdu zrušit firmu Theta z adresáře ?")});
        r.answer(ui::Yes);
        k->btnZrusit->click();
        EXPECT_EQ(r.texts().last(), QString::fromUtf8("Firma byla zrušena z adresáře !"));
    }
    EXPECT_EQ(hodnota("select count(*) from H031"), "0");
}

// Names a careless user types: stored, cut to the column or with the
// characters the database cannot hold replaced (with a warning), never an
// SQL error.
TEST_F(AdresarTest, NamesWithUnusualCharacters)
{
    struct Pripad { QString nazev; QString ulozeno; bool varovani; };
    const Pripad pripady[] = {
        {QStringLiteral("O'Brien & syn"), QStringLiteral("O'Brien & syn"), false},
        {QStringLiteral("\"Uvozovky\" a; --"), QStringLiteral("\"Uvozovky\" a; --"), false},
        {QString(500, QLatin1Char('x')), QString(40, QLatin1Char('x')), false},   // the field holds 40
        {QString::fromUtf8("Kavárna 😀"), QString::fromUtf8("Kavárna ?"), true},
        {QString::fromUtf8("Łódź Ħotel"), QString::fromUtf8("Łódź ?otel"), true},
    };
    TFormH32* k = otevri();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev.toStdString());
        k->btnNova->click();
        ASSERT_TRUE(k->bF2);
        // Past the edit's own limit, as a paste or another program would bring it.
        k->firma.H031.FieldByName("NAZEV").setAsString(p.nazev);
        k->zmeny.H031 = true;
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_FALSE(k->bF2) << r.texts().join(" / ").toStdString();
        EXPECT_EQ(r.texts().size(), p.varovani ? 1 : 0) << r.texts().join(" / ").toStdString();
        db::Transaction t(inst.dm().pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, "select count(*) from H031 where NAZEV = :N");
        q.ParamByName("N").setString(p.ulozeno);
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsInteger(), 1);
    }
}

TEST_F(AdresarTest, TheMenuCommandOpensTheAddressBook)
{
    QAction* a = inst.h01().polozkaMenu(QStringLiteral("mnuAdresar"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    TFormH32* k = OtevreneOkno<TFormH32>();
    ASSERT_TRUE(k);
    EXPECT_EQ(PoziceOkna(k), PoziceHornihoOkna());
    EXPECT_EQ(k->Tabulka, "H031");
    EXPECT_EQ(k->PageControl1->tabText(2), QString::fromUtf8("Události"));
    // the firm's invoices and its trade have their pages
    EXPECT_EQ(k->PageControl1->tabText(3), QStringLiteral("INFO"));
    EXPECT_EQ(k->PageControl1->tabText(4), QString::fromUtf8("Obchodní vztah"));
    for (int s : {3, 4}) EXPECT_TRUE(k->PageControl1->isTabEnabled(s)) << s;
}

} // namespace

namespace {

// Firms whose processing of personal data is restricted are listed only for
// the administrator and for users granted the right to see them.
TEST_F(AdresarTest, RestrictedFirmsNeedTheirRight)
{
    ulozFirmu(QStringLiteral("Volná"));
    const int omezena = ulozFirmu(QStringLiteral("Omezená"));
    execData(QStringLiteral("update H031 set OMEZENIZPRAC = 1 where CISLO = %1").arg(omezena));
    struct Pripad { const char* kdo; int cu; bool pravo; int radku; };
    const Pripad pripady[] = {
        {"a user", 3, false, 1},
        {"a user with the right", 3, true, 2},
        {"the administrator", 0, false, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kdo);
        TH002.CU = int16_t(p.cu);
        if (p.pravo)
            execData("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (3, 'H031', 'OZ', 'A') matching (CU, TABULKA, KOD)");
        inst.h02().NactiVzorPrav();
        inst.h02().NactiPravaUziv();
        delete OtevreneOkno<TFormH32>();
        TFormH32* k = otevri();
        k->NactiVse1();
        while (NacitaniBezi()) QCoreApplication::processEvents();
        EXPECT_EQ(k->pFIBDataSet1->RecordCount(), p.radku);
    }
    // whoever sees a restricted firm sees it struck out
    TFormH32* k = OtevreneOkno<TFormH32>();
    ASSERT_TRUE(k);
    for (int r = 0; r < k->pFIBDataSet1->RecordCount(); ++r) {
        QStyleOptionViewItem o;
        const QModelIndex i = k->DBGrid1->model()->index(r, 0);
        auto* kresleni = dynamic_cast<TKresleniSeznamu*>(k->DBGrid1->itemDelegate());
        ASSERT_TRUE(kresleni);
        kresleni->initStyleOption(&o, i);
        k->pFIBDataSet1->setCurrent(r);
        const bool omezenaFirma = k->pFIBDataSet1->FieldValue(QStringLiteral("CISLO")).toInt() == omezena;
        EXPECT_EQ(o.font.strikeOut(), omezenaFirma) << r;
    }
}

} // namespace

namespace {

// Column rights: a refused list closes its columns, an allowed list opens only its own.
TEST_F(AdresarTest, ColumnRightsOfTheFirmAndItsContacts)
{
    const int cislo = ulozFirmu(QStringLiteral("Mí"));
    execData(QStringLiteral("insert into H033 (CISLO, CKP, JMENO) values (%1, 1, 'Jana')").arg(cislo));
    execData("insert into H009 (CU, TABULKA, ATRIBUT, PRAVO) values (3, 'H031', 'ICO', 2)");
    execData("insert into H009 (CU, TABULKA, ATRIBUT, PRAVO) values (3, 'H031', 'dic', 2)");
    execData("insert into H009 (CU, TABULKA, ATRIBUT, PRAVO) values (3, 'H033', 'TELEFON', 1)");
    TFormH32* k = otevri();
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    struct Pripad { const char* pole; bool jenCteni; };
    for (const Pripad& p : {Pripad{"ICO", true}, Pripad{"DIC", true}, Pripad{"NAZEV", false}, Pripad{"MISTO", false},
                            Pripad{"CISLO", true}})
        EXPECT_EQ(k->pole.value(QLatin1String(p.pole))->isReadOnly(), p.jenCteni) << p.pole;
    const MemTable& h033 = k->firma.H033;
    EXPECT_FALSE(h033.FieldByName("TELEFON").def().readOnly);
    EXPECT_TRUE(h033.FieldByName("JMENO").def().readOnly);
    EXPECT_FALSE(k->firma.H032.FieldByName("CISLOUCTU").def().readOnly);
}

} // namespace

namespace {

// Leaving the edits of the firm: the VAT number, the company ID and the post-code list.
TEST_F(AdresarTest, FieldChecksWhenAnEditIsLeft)
{
    execData(QString::fromUtf8("insert into HS06 (PSC, MISTO) values ('602 00', 'Brno')"));
    delete OtevreneOkno<TFormH32>();
    TFormH32* k = otevri();
    k->btnNova->click();
    // the home country of the template's countries
    ASSERT_EQ(k->ComboZeme->currentText(), QString::fromUtf8("Česká republika"));
    const MemTable& h = k->firma.H031;
    EXPECT_EQ(h.FieldByName("KODZEME").AsString(), "CZ");
    {
        ui::Responder r;
        napis(k, "ICO", QStringLiteral("25596641"));
        EXPECT_TRUE(r.texts().isEmpty());
        EXPECT_EQ(h.FieldByName("DIC").AsString(), "CZ25596641");
        EXPECT_EQ(k->pole.value("DIC")->text(), "CZ25596641");
        napis(k, "DIC", QStringLiteral("CZ25596641"));
        EXPECT_EQ(h.FieldByName("DAN").AsString(), "A");
        napis(k, "ICO", QStringLiteral("25596642"));
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Chybné IČ - kontrola modulo !")});
    }
    // A post code with a space fills the place from the list.
    ui::Responder r;
    napis(k, "PSC", QStringLiteral("602 00"));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    EXPECT_EQ(h.FieldByName("PSC").AsString(), "602 00");
    EXPECT_EQ(h.FieldByName("MISTO").AsString(), "Brno");
    EXPECT_EQ(k->pole.value("MISTO")->text(), "Brno");
}

} // namespace

namespace {

// Renaming a firm in an edit: the list stands on the new name afterwards, and a
// name kept in an edit is never a duplicate of itself.
TEST_F(AdresarTest, RenamingAFirmKeepsTheListOnIt)
{
    for (const char* n : {"Alef", "Bet", "Gimel"}) ulozFirmu(QLatin1String(n));
    TFormH32* k = otevri();
    k->NactiVse1();
    while (NacitaniBezi()) QCoreApplication::processEvents();
    k->pFIBDataSet1->setCurrent(1);
    ASSERT_EQ(k->pFIBDataSet1->FieldText("NAZEV"), "Bet");
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    ui::Responder r;
    napis(k, "NAZEV", QStringLiteral("Bet"));
    EXPECT_TRUE(r.texts().isEmpty());
    napis(k, "NAZEV", QStringLiteral("Zajin"));
    k->btnZapsat->click();
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    EXPECT_EQ(radky("select NAZEV from H031 order by NAZEV"), (QStringList{"Alef", "Gimel", "Zajin"}));
    EXPECT_EQ(k->pFIBDataSet1->FieldText("NAZEV"), "Zajin");
    EXPECT_EQ(radky("select ZMENA, NAZEVDO, TEXT from H076"), QStringList{QString::fromUtf8("1|Zajin|oprava údajů firmy")});
}

} // namespace

namespace {

// The type of a new GDPR record gives its reason: the only reason of the type,
// or the type's own text when it has none.
TEST_F(AdresarTest, TheTypeOfANewGdprRecordGivesItsReason)
{
    execData("insert into HS31 (POR, TYP) values (91, 'Smlouva X')");
    execData("insert into HS31 (POR, TYP) values (92, 'Souhlas X')");
    execData(QString::fromUtf8("insert into HS32 (POR, TYP, NAZEV) values (91, 'Smlouva X', 'Plnění smlouvy')"));
    TFormH32* k = otevri();
    k->btnNova->click();
    napis(k, "NAZEV", QStringLiteral("Ró"));
    MemTable& g = k->firma.H131;
    struct Pripad { const char* typ; const char* duvod; };
    for (const Pripad& p : {Pripad{"Smlouva X", "Plnění smlouvy"}, Pripad{"Souhlas X", "Souhlas X"}}) {
        SCOPED_TRACE(p.typ);
        g.Append();
        k->TypGDPRZmenen(QString::fromUtf8(p.typ));
        EXPECT_EQ(g.FieldByName("NAZEV").AsString(), QString::fromUtf8(p.duvod));
        EXPECT_EQ(g.FieldByName("TYP").AsString(), QString::fromUtf8(p.typ));
        EXPECT_EQ(g.FieldByName("CU").AsInteger(), 3);
        ASSERT_TRUE(g.Post());
    }
    ui::Responder r;
    k->btnZapsat->click();
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    EXPECT_EQ(radky(QString::fromUtf8("select TYP, NAZEV, CU from H131 order by TYP")),
              (QStringList{QString::fromUtf8("Smlouva X|Plnění smlouvy|3"), "Souhlas X|Souhlas X|3"}));
    EXPECT_EQ(radky("select ZMENA from H076 order by ZMENA"), (QStringList{"1", "31"}));
}

} // namespace
