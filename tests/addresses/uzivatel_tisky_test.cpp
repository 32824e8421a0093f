// The address book's prints as a user runs them on a fresh installation: the
// address book opened from the menu, F6, a report chosen and previewed, the
// preview saved as PDF and its text read back.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "addresses/formh32.h"
#include "addresses/formhdn.h"
#include "addresses/tiskyadresare.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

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
