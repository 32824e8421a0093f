// "Načíst data" of the journal as a bookkeeper uses it: the bridge file of
// another program chosen, its documents written into the journal line by
// line and their vouchers printed, a second file of a document replacing it,
// the file put away into "imported"; a file with any line that is not right refused whole, named,
// and left where it was.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_import_h061_test {

using testsupport::UzivatelskyProgram;

// Builds bridge files of fixed-width lines, sends them through the journal's import button and
// checks the rows in H052 and H079, the vouchers handed to print, the messages and where the file
// ends up. The fixture sets the accounting period and makes lines that are valid for its year;
// soubor writes them and nacti imports them through the form. The refusal test spoils one field of
// a valid line at a time, so a message can be put down to that field.
QString u(const char* t) { return QString::fromUtf8(t); }

struct Radek {
    QString zdroj = QStringLiteral("X"), doklad = QStringLiteral("100"), dp = QStringLiteral("01"), datum;
    QString md = QStringLiteral("311000"), dal = QStringLiteral("602000"), obdobi, poznamka = u("Tržba"), kc = QStringLiteral("1234.50");
    QString zakazka;
};

// The line at its positions: 151 characters.
QString radek(const Radek& r)
{
    QString l(151, QLatin1Char(' '));
    // Positions are counted from 1, hence od - 1. The text is padded or cut to exactly delka
    // characters, so the line keeps its 151: the last field starts at 139 and takes 13, ending at
    // 151. A longer text loses its end instead of shifting later fields.
    auto dej = [&](int od, int delka, const QString& t) { l.replace(od - 1, delka, t.leftJustified(delka, QLatin1Char(' '), true)); };
    dej(1, 1, r.zdroj);
    dej(2, 10, r.doklad.rightJustified(10));
    dej(16, 2, r.dp);
    dej(18, 10, r.datum);
    dej(28, 6, r.md);
    dej(34, 6, r.dal);
    dej(50, 6, r.obdobi);
    dej(58, 25, r.poznamka);
    dej(103, 8, r.zakazka);
    dej(139, 13, r.kc.rightJustified(13));
    return l;
}

class ImportH061Test : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> p;
    TU001Rec tu001;
    QTemporaryDir slozka;
    int rok = 0;

    void SetUp() override
    {
        p = std::make_unique<UzivatelskyProgram>();
        tu001 = TU001;
        rok = TU001.Rok;
        // The current period is January of the year, for 2024 the number 202401, so the lines made
        // by r(), dated in March (202403), do not fall into a closed period.
        TU001.Mes = 1;
        TU001.Obdobi = rok * 100 + 1;
    }
    void TearDown() override
    {
        // The program goes first, so whatever it does while closing still sees the test's period;
        // the saved record is put back after that.
        p.reset();
        TU001 = tu001;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    Radek r(const char* zdroj, const char* doklad, const char* kc)
    {
        Radek x;
        x.zdroj = QString::fromLatin1(zdroj);
        x.doklad = QString::fromLatin1(doklad);
        x.kc = QString::fromLatin1(kc);
        x.datum = QStringLiteral("15.03.%1").arg(rok);
        x.obdobi = QString::number(rok * 100 + 3);
        if (x.zdroj == QLatin1String("S")) x.md = QStringLiteral("501000"), x.dal = QStringLiteral("112000");
        return x;
    }
    // Writes a byte order mark, then the lines as UTF-8, with CR LF after the last one too. A
    // failed open is reported by EXPECT_TRUE, because a failing ASSERT can only leave a function
    // that returns void.
    QString soubor(const std::vector<Radek>& radky, const char* jmeno = "H061.txt")
    {
        QStringList l;
        for (const Radek& x : radky) l << radek(x);
        const QString cesta = slozka.filePath(QString::fromLatin1(jmeno));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8().prepend("\xEF\xBB\xBF"));
        return cesta;
    }
    // The journal from its menu, "Načíst data", the file chosen.
    void nacti(const QString& cesta)
    {
        p->odpovedi().clear();
        if (!p->okno<TFormU11>()) ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
        TFormU11* k = p->okno<TFormU11>();
        ASSERT_TRUE(k && k->btnNactiH061);
        ASSERT_TRUE(k->btnNactiH061->isEnabled());
        // The file is chosen inside the click, so the answer has to be waiting before it. A null
        // path stands for a cancelled choice.
        p->odpovedi().answerFile(cesta);
        UzivatelskyProgram::klikni(k->btnNactiH061);
        UzivatelskyProgram::zpracujUdalosti();
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    std::string vse() const { return p->odpovedi().texts().join('\n').toStdString(); }
};

TEST_F(ImportH061Test, TheDocumentsOfTheFileGoIntoTheJournalAndTheFileIsPutAway)
{
    Radek zakazka = r("X", "100", "766");
    zakazka.zakazka = QStringLiteral("12");
    const QString f = soubor({r("X", "100", "1234.50"), zakazka, r("S", "200", "1234,50")});
    // the vouchers printed after the import, as the print engine is given them
    struct Zaznam : SpoustecSestav {
        QStringList behy;
        // Prints nothing and notes the call as first parameter, zpus and documents. A document
        // comes once for each of its lines, so repeats are removed: the two lines of FV100 leave
        // one FV100.
        void TiskSestavy(TiskovaUloha& u, int zpus) override
        {
            QStringList dokl;
            for (u.radky->First(); !u.radky->Eof(); u.radky->Next())
                dokl << u.radky->FieldByName(QStringLiteral("ZDROJDOKLAD")).AsString().trimmed();
            dokl.removeDuplicates();
            behy << QStringLiteral("%1 %2 %3").arg(u.parametry.value(0)).arg(zpus).arg(dokl.join(QLatin1Char(',')));
        }
    } zaznam;
    ASSERT_TRUE(FormU01);
    // The recorder is a local object, so the former engine is kept and put back right after the
    // import, before any check; FormU01 would otherwise hold a pointer to an object that is gone.
    SpoustecSestav* stroj = FormU01->strojSestav();
    FormU01->NastavStrojSestav(&zaznam);
    nacti(f);
    FormU01->NastavStrojSestav(stroj);
    EXPECT_EQ(zaznam.behy, QStringList({u("TUCDOK01 21 FV100"), u("TUCDOK01 21 SD200")})) << vse();
    EXPECT_TRUE(p->odpovedi().saw(u("Import účetních dat byl proveden !"))) << vse();
    const QString obd = QString::number(rok * 100 + 3);
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, ZAKAZKAM, KC from H052 order by ZDROJ, DOKLAD, RADEK")),
              QStringList({u("FV|100|1|15.03.%1|%2|01|311000|602000|Tržba|0|1234.5").arg(rok).arg(obd),
                           u("FV|100|2|15.03.%1|%2|01|311000|602000|Tržba|12|766").arg(rok).arg(obd),
                           u("SD|200|1|15.03.%1|%2|01|501000|112000|Tržba|0|1234.5").arg(rok).arg(obd)}))
        << vse();
    EXPECT_EQ(testsupport::pocet(data(), u("select count(distinct GUID) from H052")), 3);
    // H079 has one row per document with the sum of its lines: 1234.50 + 766 = 2000.5 for FV 100.
    // The amount written with a comma, 1234,50, is read as 1234.5.
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, KC from H079 order by ZDROJ")), QStringList({u("FV|100|2000.5"), u("SD|200|1234.5")}));
    EXPECT_FALSE(QFile::exists(f));
    EXPECT_TRUE(QFile::exists(slozka.filePath(QStringLiteral("imported/H061.txt"))));
    // the list stands on the first document
    TFormU11* k = p->okno<TFormU11>();
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(), u("FV"));

    // the same document again replaces it, the file beside the first one
    nacti(soubor({r("X", "100", "10")}));
    EXPECT_TRUE(p->odpovedi().saw(u("Import účetních dat byl proveden !"))) << vse();
    // The new file has one line for FV 100, so its old second line of 766 must be gone too, while
    // SD 200 is untouched.
    EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, RADEK, KC from H052 order by ZDROJ, DOKLAD, RADEK")),
              QStringList({u("FV|100|1|10"), u("SD|200|1|1234.5")}));
    EXPECT_TRUE(QFile::exists(slozka.filePath(QStringLiteral("imported/H061.1.txt"))));
}

TEST_F(ImportH061Test, AFileWithALineThatIsNotRightIsRefusedWholeAndKept)
{
    struct Pripad {
        const char* co;
        std::function<void(Radek&)> zmena;
        QString zprava;
    };
    const QString jinyRok = QString::number(rok - 1);
    const std::vector<Pripad> pripady = {
        {"another year", [&](Radek& x) { x.obdobi = jinyRok + QStringLiteral("12"); },
         u("Data jsou z jiného účetního roku - %1 !\rPříjem účetních dat přerušen !").arg(jinyRok)},
        {"amount", [](Radek& x) { x.kc = QStringLiteral("12a4"); }, u("Řádek 2: chybná částka \"12a4\" !")},
        {"account", [](Radek& x) { x.md = QStringLiteral("999999"); }, u("Řádek 2: účet 999999 není v účtové osnově !")},
        {"no credit side", [](Radek& x) { x.dal.clear(); }, u("Řádek 2: chybí účet MD nebo DAL !")},
        {"month 13", [&](Radek& x) { x.obdobi = QString::number(rok * 100 + 13); }, u("Řádek 2: chybné období \"%1\" !").arg(rok * 100 + 13)},
        {"period x", [](Radek& x) { x.obdobi = QStringLiteral("x"); }, u("Řádek 2: chybné období \"x\" !")},
        {"letter", [](Radek& x) { x.zdroj = QStringLiteral("x"); }, u("Řádek 2: neznámý druh dokladu \"x\" !")},
        {"date", [](Radek& x) { x.datum = QStringLiteral("31.02.2024"); }, u("Řádek 2: chybné datum \"31.02.2024\" !")},
        {"closed period", [&](Radek& x) { x.obdobi = QString::number(rok * 100 + 1); },
         u("Řádek 2: období %1 je uzavřeno !").arg(rok * 100 + 1)},
    };
    for (const Pripad& c : pripady) {
        // This case needs January closed, so the current period moves to February. It is
        // recognised by its label and stands last in the table; cases after it would run with
        // January closed as well.
        if (QString::fromLatin1(c.co) == QLatin1String("closed period")) TU001.Obdobi = rok * 100 + 2;
        Radek spatny = r("X", "101", "5");
        c.zmena(spatny);
        // The good line comes first and the spoiled one second, hence "Řádek 2" in the messages.
        // An empty H052 then shows that the good line was not written either.
        const QString f = soubor({r("S", "200", "1"), spatny});
        nacti(f);
        // The other-year message already contains its "Příjem ..." ending; the other cases get it
        // added here.
        EXPECT_TRUE(p->odpovedi().saw(c.zprava + (c.zprava.contains(u("Příjem")) ? QString() : u("\rPříjem účetních dat přerušen !"))))
            << c.co << ": " << vse();
        EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052")), 0) << c.co;
        EXPECT_TRUE(QFile::exists(f)) << c.co;
    }
    // a line cut short, and the lines of one document apart
    QFile f(slozka.filePath(QStringLiteral("H061.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(radek(r("S", "200", "1")).left(140).toLatin1());
    f.close();
    nacti(f.fileName());
    EXPECT_TRUE(p->odpovedi().saw(u("Řádek 1: chybná délka řádku (140 znaků místo 151) !\rPříjem účetních dat přerušen !"))) << vse();
    TU001.Obdobi = rok * 100 + 1;
    nacti(soubor({r("S", "200", "1"), r("X", "101", "1"), r("S", "200", "2")}));
    EXPECT_TRUE(p->odpovedi().saw(u("Řádek 3: řádky dokladu SD-200 nejdou po sobě !\rPříjem účetních dat přerušen !"))) << vse();
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052")), 0);
    // a file that cannot be read (a folder of the name): said, nothing written
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("slozka.txt")));
    nacti(slozka.filePath(QStringLiteral("slozka.txt")));
    EXPECT_TRUE(p->odpovedi().saw(u("Nelze načíst spojovací soubor"))) << vse();
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052")), 0);
    // a cancelled choice: nothing, no message
    nacti(QString());
    // The one text recorded is the title of the file choice itself.
    EXPECT_EQ(p->odpovedi().texts(), QStringList{u("Načíst spojovací soubor")}) << vse();
}

} // namespace uzivatel_import_h061_test
