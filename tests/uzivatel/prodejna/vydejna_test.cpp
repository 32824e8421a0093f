// "Sklady → Pokladní deník" of an installation with a dispensary, from a
// fresh start: "Načíst doklady z výdejny" reads the dispensary's file into
// cash sales of movement type 56 with their takings in the open statement,
// and renames the file; a file with a value that is no number, an absurd
// amount or an item that is not in the price list writes nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/dialogs/formtd1.h"
#include "stock/pohyb/formsee.h"
#include "stock/pokladna/forms23.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace prodejna_vydejna_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

struct SVydejnou {
    SVydejnou() { Volby.VydejnaCSV = true; }
    ~SVydejnou() { Volby.VydejnaCSV = false; }
};

void polozky()
{
    // a lunch and a coffee at the reduced rate, a token without a VAT kind
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('OBED', 'Oběd', 'ks', '1', '30', '1', 60, 100, 112)"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KAVA', 'Káva', 'ks', '1', '30', '1', 10, 25, 28)"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZETON', 'Žeton', 'ks', '1', '30', '', 0, 20, 20)"));
}

QString soubor(const QTemporaryDir& d, const QString& jmeno, const QString& obsah)
{
    const QString cesta = QDir(d.path()).filePath(jmeno);
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // a UTF-8 file says so by its byte-order mark (else it is read as CP1250)
    f.write("\xEF\xBB\xBF" + obsah.toUtf8());
    return cesta;
}

int64_t dalsiCislo(const char* typ, int kniha)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    db::Query q(tr);
    const int64_t c = DalsiCislo(QLatin1String(typ), kniha, false, q);
    tr.rollbackQuietly();
    return c;
}

const QString hlavicka = QStringLiteral("Vydejka;Cislo;Datum;Mnozstvi;CenaMJ;Cena\n");

TEST(UzivatelVydejna, TheDispensarysIssueNotesBecomeCashSalesOfTheOpenStatement)
{
    UzivatelskyProgram p;
    // the installation's option, read at the start, switched on as its settings would
    SVydejnou volba;
    polozky();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->mnuF8CSV1->isVisible() && k->mnuF8CSV1->isEnabled());
    const QString den = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const int64_t vypis = dalsiCislo("PD", TS002.KnihaSPok);
    const int64_t paragon = dalsiCislo("PH", TS002.KnihaProd);
    QTemporaryDir d;

    // a file with its column names only reads nothing and says nothing
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor(d, u("prazdny.csv"), hlavicka));
    k->mnuF8CSV1->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Načtení výdejek z výdejny")}) << "the file asked, nothing said";

    const QString cesta = soubor(d, u("vydej.csv"),
                                 hlavicka + u("15;OBED;%1 11:30;2;112;224\n"
                                              "15;ZETON;%1 11:31;1;20;20\n"
                                              ";;%1 11:32;1;1;1\n"
                                              "16;KAVA;%1 12:05;1;28;28\n")
                                                .arg(den));
    p.odpovedi().clear();
    p.odpovedi().answerFile(cesta);
    k->mnuF8CSV1->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načtení výdejek z výdejny"), u("Byly načteny doklady z výdejny !")}));

    EXPECT_EQ(radky(u("select DP, DODLIST, POL, FAKTURA, VYPIS, KCBD1, KCDPH1, KCND, FAKTCELK, FORMAUHR from S021 order by DOKLAD")),
              (QStringList{u("56|15|2|%1|%2|200|24|20|244|H").arg(paragon).arg(vypis),
                           u("56|16|1|%1|%2|25|3|0|28|H").arg(paragon + 1).arg(vypis)}));
    EXPECT_EQ(radky(u("select CISLO, SKLAD, STRED, MNOZ, PCENAP, PCENAPD, SAZBADPH from S022 order by DOKLAD, RADEK")),
              (QStringList{u("OBED|201|17|2|100|112|12"), u("ZETON|201|17|1|20|20|0"), u("KAVA|201|17|1|25|28|12")}));
    EXPECT_EQ(radky(u("select TYP, VYPIS, TRZBY from S017 order by DOKLAD")),
              (QStringList{u("PR|%1|244").arg(vypis), u("PR|%1|28").arg(vypis)}));
    EXPECT_EQ(dalsiCislo("PH", TS002.KnihaProd), paragon + 2) << "the two receipt numbers are reserved";
    EXPECT_FALSE(QFile::exists(cesta));
    EXPECT_TRUE(QFile::exists(QDir(d.path()).filePath(u("vydej.txt")))) << "only the extension changes";
    EXPECT_EQ(k->vypisSeznamu(), vypis) << "the list stands on the statement";

    // the takings overview of the statement: both receipts, paid in cash;
    // its VAT totals: one row of the cash sales with their sum
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) return;
    for (const auto& [varianta, ocekavane] :
         {std::pair{0, QStringList{u("za hotové"), u("244,00"), u("28,00"), u("Drobný prodej kantýna")}},
          std::pair{2, QStringList{u("za hotové"), u("272,00"), u("225,00"), u("27,00")}}}) {
        SCOPED_TRACE(varianta);
        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(u("TSKPOKD71")));
            s.pak([&, varianta = varianta](QWidget* w) {
                auto* e = qobject_cast<TFormSEE*>(w);
                ASSERT_TRUE(e) << w->metaObject()->className();
                EXPECT_EQ(QDate::fromString(e->DBEdit1->text().trimmed(), QStringLiteral("d.M.yyyy")), programtime::today())
                    << "the statement's first day of sales: " << e->DBEdit1->text().toStdString();
                e->RadioGroup1->findChildren<QRadioButton*>().value(varianta)->click();
                QTest::mouseClick(e->btnTisk, Qt::LeftButton);
            });
            s.pak(ulozNahled(vystup.path(), QStringLiteral("trzby")));
            s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
            klikni(k->btnF6);
            zpracuj();
        }
        const QString pdf = vystup.filePath(QStringLiteral("trzby.pdf"));
        ASSERT_TRUE(QFile::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf).replace(QChar(0x00A0), QLatin1Char(' '));
        for (const QString& t : ocekavane) EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    }
}

TEST(UzivatelVydejna, AFileWithABadValueOrAnUnknownItemWritesNothing)
{
    UzivatelskyProgram p;
    // the installation's option, read at the start, switched on as its settings would
    SVydejnou volba;
    polozky();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    const QString den = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const int64_t paragon = dalsiCislo("PH", TS002.KnihaProd);
    QTemporaryDir d;
    const struct {
        const char* radek;
        QString zprava;
    } pripady[] = {
        {"15;OBED;%1;abc;112;224", u("Řádek 2 souboru: „abc“ není množství.")},
        {"15;OBED;%1;2;112;10000000000000", u("Řádek 2 souboru: „10000000000000“ není cena.")},
        {"15;OBED;včera;2;112;224", u("Řádek 2 souboru: „včera“ není datum.")},
        {"15;NIC;%1;2;112;224", u("Položka „NIC“ (řádek 2 souboru) není v ceníku, výdejky nebyly zapsány !")},
    };
    int n = 0;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.radek);
        const QString cesta = soubor(d, u("chyba%1.csv").arg(++n), hlavicka + u(c.radek).replace(u("%1"), den) + u("\n"));
        p.odpovedi().clear();
        p.odpovedi().answerFile(cesta);
        k->mnuF8CSV1->trigger();
        zpracuj();
        EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načtení výdejek z výdejny"), c.zprava})) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from S021 union all select count(*) from S022 union all select count(*) from S017")),
                  (QStringList{u("0"), u("0"), u("0")}));
        EXPECT_TRUE(QFile::exists(cesta)) << "the file keeps its name";
    }
    EXPECT_EQ(dalsiCislo("PH", TS002.KnihaProd), paragon) << "no receipt number is left reserved";
}

} // namespace prodejna_vydejna_test
