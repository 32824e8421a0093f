// The address book's prints as a user runs them on a fresh installation: the
// address book opened from the menu, F6, a report chosen and previewed, the
// preview saved as PDF and its text read back.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "addresses/formh30.h"
#include "addresses/formh32.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"
#include <QDate>
#include <QTableWidget>
#include <QTabWidget>
#include <QTabBar>
#include <QTableView>
#include <QPlainTextEdit>
#include <array>
#include <QComboBox>
#include "addresses/formhdf.h"
#include "addresses/formhdg.h"
#include "addresses/formhdj.h"
#include "addresses/formhdn.h"
#include "addresses/formhdq.h"
#include "addresses/formhdr.h"
#include "shared/dialogs/formhd0.h"
#include <QGroupBox>
#include <QRadioButton>
#include "addresses/tiskyadresare.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

QString uTs(const char* t) { return QString::fromUtf8(t); }

// What another workstation stored before the address book was opened.
void ulozVeFirmeTs(const QStringList& prikazy)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    for (const QString& sql : prikazy) {
        db::Query q(tr, sql);
        q.ExecQuery();
    }
    tr.commit();
}

TFormH32* otevriAdresarTs(UzivatelskyProgram& p)
{
    p.odpovedi().clear();
    EXPECT_TRUE(p.menu({uTs("Číselníky"), uTs("Adresář firem")}));
    return p.okno<TFormH32>();
}

// F6, the report `sablona` previewed, the dialogs answered by `kroky`; the PDF text.
QString vytiskniTs(UzivatelskyProgram& p, TFormH32* k, const char* sablona,
                   const std::vector<testsupport::ModalniSkript::Krok>& kroky = {})
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
        for (const auto& krok : kroky) s.pak(krok);
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

QString firma(int cislo, const char* nazev, const char* misto, const char* postovni = nullptr)
{
    return QStringLiteral("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ZEME, ADRNAZEV1, ADRMISTO) "
                          "values (%1, '%2', '%2 s.r.o.', 'Hlavní 1', '%3', '11000', 'Česko', %4, %5)")
        .arg(cislo)
        .arg(uTs(nazev), uTs(misto), postovni ? QLatin1Char('\'') + uTs(postovni) + QLatin1Char('\'') : QStringLiteral("null"),
             postovni ? QStringLiteral("'Poštovní Lhota'") : QStringLiteral("null"));
}

QString kontakt(int cislo, int ckp, const char* jmeno, const char* funkce, const char* misto)
{
    return QStringLiteral("insert into H033 (CISLO, CKP, JMENO, FUNKCE, MISTO) values (%1, %2, '%3', '%4', '%5')")
        .arg(cislo)
        .arg(ckp)
        .arg(uTs(jmeno), uTs(funkce), uTs(misto));
}

}   // namespace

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

namespace {

int pocetTs(const QString& sql)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

void oznacPrvniTs(TFormH32* k, int n)
{
    UzivatelskyProgram::klikni(k->DBGrid1->viewport(), QPoint(20, 10));
    for (int i = 0; i < n; ++i) {
        QTest::keyClick(k->DBGrid1, Qt::Key_Insert);
        UzivatelskyProgram::zpracujUdalosti();
    }
}

QByteArray obsahTs(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}   // namespace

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

// "Aktualizace údajů": the due days of two marked firms set, each with its
// history row; letters as due days refused without a write; all firms only
// after the question, each with its history row too.
TEST(UzivatelPrikazyAdresare, BulkUpdateOfMarkedFirms)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    oznacPrvniTs(k, 2);
    ASSERT_EQ(k->f5key.size(), 2);
    auto splatnost = [](const char* hodnota, bool vsechny) {
        return [hodnota, vsechny](QWidget* w) {
            auto* d = qobject_cast<TFormHDG*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->rbOznacene->isChecked());
            if (vsechny) d->rbVsechny->setChecked(true);
            testsupport::pis(d->edit(QStringLiteral("SPLATNOST")), QLatin1String(hodnota));
            EXPECT_TRUE(d->zaskrtnuti(QStringLiteral("SPLATNOST"))->isChecked());
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        };
    };
    {
        testsupport::ModalniSkript s;
        s.pak(splatnost("abc", false));
        p.odpovedi().clear();
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaná hodnota: abc"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H076")), 0);
    {
        testsupport::ModalniSkript s;
        s.pak(splatnost("14", false));
        p.odpovedi().clear();
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Aktualizace údajů byla úspěšně provedena !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where SPLATNOST = 14")), 2);
    EXPECT_EQ(pocetTs(uTs("select count(*) from H076 where ZMENA = 1 and RADEK = 1 and TEXT = 'aktualizace údajů - SPLATNOST'")), 2);

    // all firms: refused at the question, then confirmed
    {
        testsupport::ModalniSkript s;
        s.pak(splatnost("30", true));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::No);
        k->mnuAktualizace->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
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
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H076 where ZMENA = 1")), 5);
}

// "Korekce vyhledávání firem" rebuilds the search column of every firm.
TEST(UzivatelPrikazyAdresare, SearchColumnRebuilt)
{
    UzivatelskyProgram p;
    ulozVeFirmeTs({firma(1, "Žluťoučký kůň", "Praha"), QStringLiteral("update H031 set NAZEVASCII = 'X'")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    p.odpovedi().answer(ui::Yes);
    k->mnuKorekce->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(uTs("Korekce vyhledávání byla provedena !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where NAZEVASCII = 'ZLUTOUCKY KUN'")), 1);
}

// The GDPR restriction set for three marked firms, one of them restricted
// already: the other two are restricted, each with its history row; a
// processing record with a day that does not exist is refused.
TEST(UzivatelPrikazyAdresare, GdprRestrictionOfMarkedFirms)
{
    UzivatelskyProgram p;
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
            EXPECT_EQ(d->GroupBox1->title(), uTs("Počet označených firem: 3"));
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
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H031 where OMEZENIZPRAC = 1")), 3);
    EXPECT_EQ(pocetTs(uTs("select count(*) from H076 where ZMENA = 31 and TEXT = 'nastaveno omezení zpracování údajů GDPR'")), 2);

    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHDQ*>(w);
            ASSERT_TRUE(d);
            d->EditNazev->setText(uTs("Smlouva"));
            d->EditDatPlat->setText(QStringLiteral("31.02."));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        k->mnuGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadaný důvod nebo platnost zpracování údajů !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H131")), 0);

    // the selection by the records: the restricted firms, then a reason none has
    auto vyber = [](int volba, const char* duvod) {
        return [volba, duvod](QWidget* w) {
            auto* d = qobject_cast<TFormHDR*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->CheckPrepsat->isChecked());
            d->RadioGroup1->setItemIndex(volba);
            d->EditDuvod->setText(uTs(duvod));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        };
    };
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
        s.pak(vyber(6, "Smlouva"));
        p.odpovedi().clear();
        k->mnuVyberGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyla vybrána žádná firma !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());
}

// The partner card a document opens: 1 000,00 unpaid and overdue since
// yesterday, 500,00 paid in cash left out; Enter on the branch hands its
// address to the document and closes the card with 21.
TEST(UzivatelKartaFirmy, BalancesAndTheDeliveryAddressOfABranch)
{
    UzivatelskyProgram p;
    const QString vcera = programtime::today().addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), kontakt(1, 100, "Sklad Jih", "X", "Znojmo"),
                   QStringLiteral("update H033 set TELEFON2 = '777 111 222' where CKP = 100"),
                   QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                  "values (1, 'Alfa', '%1', '%1', 'P', 1000, 0, 0, 1000, 1)").arg(vcera),
                   QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                  "values (2, 'Alfa', '%1', '%1', 'D', 500, 0, 0, 500, 1)").arg(vcera)});
    TS003Rec s003;
    s003.NazevDO = QStringLiteral("Alfa");
    std::optional<int> vysledek;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormH30*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->EditKcNezapl->text().replace(QChar(0xA0), QLatin1Char(' ')), uTs("1 000,00"));
            EXPECT_EQ(d->EditKcPoSplat->text().replace(QChar(0xA0), QLatin1Char(' ')), uTs("1 000,00"));
            EXPECT_TRUE(d->btnAdresa->isEnabled());
            QTest::keyClick(d->GridPobocky, Qt::Key_Return);
        });
        vysledek = obchod::UkazInfoFirmyDokladu(s003, 1);
    }
    ASSERT_TRUE(vysledek.has_value());
    EXPECT_EQ(*vysledek, 21);
    EXPECT_EQ(s003.DodNazev1.str(), uTs("Sklad Jih"));
    EXPECT_EQ(s003.DodMisto.str(), uTs("Znojmo"));
    EXPECT_EQ(s003.Telefon, QStringLiteral("777 111 222"));
    EXPECT_EQ(s003.KcNezapl.raw(), int64_t(1000) * 10000);
    EXPECT_EQ(s003.KcPoSplat.raw(), int64_t(1000) * 10000);
}

// "Nastavit datum "Splněno"" of the events grid: a day that does not exist is
// refused and nothing is written; a real day is stored.
TEST(UzivatelPrikazyAdresare, CompletionDateOfAnEvent)
{
    UzivatelskyProgram p;
    const QString rok = TH002.Rok.str().trimmed();
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"),
                   QStringLiteral("insert into H034 (ID, ID2, CISLO, CKP, TYP, DATUM, TEXT) values (7, 7, 1, 0, 'A', '15.03.%1', 'Schůzka')").arg(rok)});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, uTs("Události"));
    ASSERT_EQ(k->DatH034.RecordCount(), 1);
    auto datum = [](const QString& text) {
        return [text](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->textValue(), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
            d->setTextValue(text);
            d->accept();
        };
    };
    {
        testsupport::ModalniSkript s;
        s.pak(datum(QStringLiteral("31.02.")));
        p.odpovedi().clear();
        k->mnuH034_1->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Chybně zadané datum !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from H034 where SPLNENO is not null")), 0);
    {
        testsupport::ModalniSkript s;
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
            EXPECT_FALSE(d->AktCislo->text().isEmpty());
            d->Termin1->setText(QLatin1String(od));
            d->Termin2->setText(QLatin1String(do_));
            d->DPH1->setText(QStringLiteral("15"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        };
    };
    const int pred = pocetTs(QStringLiteral("select count(*) from S041"));
    {
        testsupport::ModalniSkript s;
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
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S041")), pred + 1);
    // the received-orders book comes up with the new order marked and current
    {
        const int nova = pocetTs(QStringLiteral("select max(EVIDCIS) from S041 where EVIDCIS <> 501"));
        const int i = PoziceHornihoOkna();
        auto* kniha = i > 0 ? qobject_cast<TFormH90*>(SeznamOken[i].Okno.data()) : nullptr;
        ASSERT_TRUE(kniha);
        EXPECT_EQ(kniha->Tabulka.str().trimmed(), QStringLiteral("S041"));
        EXPECT_EQ(kniha->f5key, QStringList{QString::number(nova)});
        ASSERT_TRUE(kniha->pFIBDataSet1->Active());
        EXPECT_EQ(kniha->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed(), QString::number(nova));
    }
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S041 where NAZEVDO = 'Alfa' and cast(TERMIN as date) = '2025-02-28' "
                                     "and EVIDCIS <> 501 and DATVYRIZ is null and BP = 'N'")), 1);
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS where A.EVIDCIS <> 501 "
                                     "and B.PCENA = 40 and B.PCENAD = 44.8 and B.SAZBADPH = 15 and B.MNOZDOD = 0 and B.TERMINB = '2025-02-28'")), 1);
    EXPECT_EQ(pocetTs(uTs("select count(*) from S072 where TEXT = 'Zápis objednávky podle vzoru 501 / 29.02.2024'")), 1);
    {
        testsupport::ModalniSkript s;
        s.pak(zadej("01.01.2024", "31.12.2024"));
        p.odpovedi().clear();
        k->mnuObjednavky->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyly vytvořeny žádné nové objednávky !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(pocetTs(QStringLiteral("select count(*) from S041")), pred + 1);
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

// "Vybrat podle pohybu zboží": the firms whose issued invoices of the year hold
// an item are marked, a second run finds no new ones, "Zrušit" takes the mark
// off again; a reversed item range is refused and changes no mark.
TEST(UzivatelPrikazyAdresare, SelectionByTheItemsOfInvoices)
{
    UzivatelskyProgram p;
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    auto fakt = [&](int f, const char* nazev, const char* cislo) {
        return QStringList{QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                          "values (%1, '%2', '%3', '%3', 100, 0, 0, 100, 1)")
                               .arg(f).arg(QLatin1String(nazev), dnes),
                           QStringLiteral("insert into H024 (FAKTURA, RADEK, CISLO, NAZEV) values (%1, 1, '%2', 'ZBOZI')")
                               .arg(f).arg(QLatin1String(cislo))};
    };
    ulozVeFirmeTs(QStringList{firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"), firma(3, "Gama", "Ostrava")}
                  + fakt(1, "Alfa", "ZB1") + fakt(2, "Beta", "ZB2") + fakt(3, "Gama", "ZB1"));
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->mnuPohyb && k->mnuPohyb->isEnabled());
    auto vyber = [](const char* znacky, const char* cislo1, const char* cislo2 = "") {
        return [=](QWidget* w) {
            auto* d = qobject_cast<TFormHDF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->btnTisk->text(), uTs("Vybrat podle zadání"));
            for (QRadioButton* r : d->findChildren<QRadioButton*>())
                if (r->text() == uTs("Vystavených faktur") || r->text() == uTs(znacky)) r->click();
            EXPECT_FALSE(d->DP1->isEnabled());   // the movement type is of the stock documents only
            testsupport::pis(d->Cislo1, QLatin1String(cislo1));
            if (*cislo2) testsupport::pis(d->Cislo2, QLatin1String(cislo2));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        };
    };
    auto spust = [&](auto krok) {
        testsupport::ModalniSkript s;
        s.pak(krok);
        p.odpovedi().clear();
        k->mnuPohyb->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    };
    spust(vyber("Přidat", "ZB1"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byly přidány značky (2) !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(k->f5key, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Gama")}));
    spust(vyber("Přidat", "ZB1"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyly nalezeny žádné nové firmy !"))) << p.odpovedi().texts().join(" / ").toStdString();
    spust(vyber("Přidat", "ZB9"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Podle zadání nebyly nalezeny žádné firmy !"))) << p.odpovedi().texts().join(" / ").toStdString();
    spust(vyber("Přepsat", "ZB2"));
    EXPECT_EQ(k->f5key, QStringList{QStringLiteral("Beta")});
    spust(vyber("Zrušit", "ZB2"));
    EXPECT_TRUE(p.odpovedi().saw(uTs("Byly zrušeny značky (1) !"))) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->f5key.isEmpty());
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
    ulozVeFirmeTs({firma(1, "Alfa", "Praha", "Alfa Pošta"), kontakt(1, 100, "Sklad Jih", "X", "Znojmo"),
                   uTs("update H031 set POZNAMKA = 'Volat jen dopoledne' where CISLO = 1"),
                   QStringLiteral("insert into H032 (CISLO, RADEK, CISLOUCTU, SMER) values (1, 1, '123457', '0100')"),
                   QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, FORMAUHR, KCCELC, KRCM, KCZAPL, FAKTCELK, KURZ) "
                                  "values (2024001, 'Alfa', '%1', '%1', 'P', 1000, 0, 0, 1000, 1)").arg(vcera)});
    {
        // the query tabs an administrator defined for the address book, in place of those it came with
        db::Transaction tr(DataModule1->pFIBDBSys);
        tr.start();
        db::Query(tr, QStringLiteral("delete from HCQ2 where TABULKA = 'H031'")).ExecQuery();
        db::Query q(tr, QStringLiteral("insert into HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA, DOTAZ) "
                                       "values ('H031', :PORADI, :POPIS, :TAB, :VAR, :DOTAZ)"));
        const std::vector<std::array<QString, 4>> v = {
            {uTs("Faktury"), QStringLiteral("H023"), QStringLiteral("A"), QStringLiteral("select Faktura, KcCelC from H023 where Nazev = :NAZEV")},
            {uTs("Poznámky"), QStringLiteral("H031"), QStringLiteral("T"), QStringLiteral("select Poznamka from H031 where Cislo = :CISLO")},
            {uTs("Úklid"), QStringLiteral("H023"), QStringLiteral("A"), QStringLiteral("delete from H023 where Nazev = :NAZEV")}};
        for (size_t i = 0; i < v.size(); ++i) {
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
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormH30*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->TabControl3->count(), 4);
            EXPECT_EQ(d->TabControl3->currentIndex(), 2);
            EXPECT_EQ(d->MemoDotaz->toPlainText(), QStringLiteral("Volat jen dopoledne"));
            EXPECT_EQ(d->MemoPoznamka->toPlainText(), QStringLiteral("Volat jen dopoledne"));
            EXPECT_EQ(d->pole(QStringLiteral("ADRNAZEV1"))->text(), uTs("Alfa Pošta"));
            EXPECT_EQ(d->pole(QStringLiteral("MISTO"))->text(), uTs("Praha"));
            EXPECT_EQ(d->GridUcty->rowCount(), 1);
            EXPECT_EQ(d->GridUcty->item(0, 0)->text(), QStringLiteral("123457"));
            EXPECT_FALSE(d->btnTiskFakt->isEnabled());   // a tab over the firms
            EXPECT_FALSE(d->TabObaly);   // the firm database keeps no returnable packaging
            QTest::mouseClick(d->TabControl3, Qt::LeftButton, {}, d->TabControl3->tabRect(1).center());
            ASSERT_EQ(d->GridDotaz->rowCount(), 1);
            EXPECT_EQ(d->GridDotaz->item(0, 0)->text(), QStringLiteral("2024001"));
            ASSERT_TRUE(d->btnTiskFakt->isEnabled());
            d->GridDotaz->setCurrentCell(0, 0);
            {
                testsupport::ModalniSkript n;
                n.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("faktura")));
                QTest::mouseClick(d->btnTiskFakt, Qt::LeftButton);
                UzivatelskyProgram::zpracujUdalosti();
            }
            QTest::mouseClick(d->TabControl3, Qt::LeftButton, {}, d->TabControl3->tabRect(3).center());
            EXPECT_EQ(d->GridDotaz->rowCount(), 0);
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
    if (testsupport::maProgram(QStringLiteral("pdftotext")))
        EXPECT_TRUE(testsupport::textPdf(pdf).contains(QStringLiteral("2024001"))) << testsupport::textPdf(pdf).toStdString();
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
    ulozVeFirmeTs({firma(1, "Alfa", "Praha"), firma(2, "Beta", "Brno"),
                   uTs("insert into HS31 (POR, TYP) values (1, 'Smlouva')"), uTs("insert into HS31 (POR, TYP) values (2, 'Souhlas')"),
                   uTs("insert into HS32 (POR, TYP, NAZEV) values (1, 'Souhlas', 'Marketing')"),
                   uTs("insert into HS32 (POR, TYP, NAZEV) values (2, 'Souhlas', 'Newsletter')"),
                   uTs("insert into HS32 (POR, TYP, NAZEV) values (3, 'Smlouva', 'Plnění smlouvy')")});
    TFormH32* k = otevriAdresarTs(p);
    ASSERT_TRUE(k);
    oznacPrvniTs(k, 2);
    ASSERT_EQ(k->f5key.size(), 2);
    QStringList duvody;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHDQ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->EditNazev->text(), uTs("Plnění smlouvy"));   // the first type's only reason
            d->DBComboBox1->setFocus();
            QTest::keyClick(d->DBComboBox1, Qt::Key_Down);
            EXPECT_EQ(d->DBComboBox1->currentText(), uTs("Souhlas"));
            EXPECT_EQ(d->EditNazev->text(), uTs("Newsletter"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* g = w->findChild<QTableView*>();
            ASSERT_TRUE(g);
            for (int r = 0; r < g->model()->rowCount(); ++r) duvody << g->model()->index(r, 0).data().toString().trimmed();
            g->setCurrentIndex(g->model()->index(1, 0));
            static_cast<QDialog*>(w)->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        k->mnuGDPR->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(duvody, (QStringList{uTs("Marketing"), uTs("Newsletter")}));
    EXPECT_EQ(pocetTs(uTs("select count(*) from H131 where TYP = 'Souhlas' and NAZEV = 'Newsletter'")), 2);
}
