// The persons of access cards: the codes a reader may send, the look-up in
// the card rows and the employees' own codes, the assignment and release of
// a card with and without the right, and the person dialog worked with keys.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "stock/pohyb/formses.h"
#include "stock/pohyb/karta_osoby.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"

namespace prodejna_karty_test {

using namespace stock::pohyb;

// The first test checks the two plain functions that map and validate a typed card code. The rest
// run against a temporary database, where KartyOsob looks a code up in H010 and, if it is not
// there, among the employees' own codes in M111, which it then copies into H010. The fixture
// supplies the users and employees, and DialogKaret adds recorded answers and simulated typing so
// that TFormSES can be worked as a whole. Most checks read H010 back, so they cover what was
// stored as well as what was returned.
QString u(const char* t) { return QString::fromUtf8(t); }

struct KartyOsobTest : ::testing::Test {
    // The order of these two members matters: d is opened from data, and as the later member it is
    // destroyed first, so the connection ends before the temporary database does.
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = data.connect();

    void proved(const QString& sql) { testsupport::proved(*d, sql); }
    // Gives one string per row with the columns joined by '|', the form in which the expectations
    // are written.
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(*d, sql); }
    // The firm's employees (the template has their table) and their own card
    // codes, which only some installations keep.
    void mzdy()
    {
        // Only this helper creates M111, so a test that has not called it runs as a firm without
        // the employees' codes. The tests build their KartyOsob after the call.
        proved(u("create table M111 (CISOSOBY integer, KARTA2 varchar(20))"));
        const char* sloupce = "insert into M020 (CPRACOV, CISOSOBY, PRIJMENI, JMENO, DATNAR, DATUKON) values ";
        proved(u(sloupce) + u("(11, 501, 'Nováková', 'Jana', '1980-05-01', null)"));
        proved(u(sloupce) + u("(12, 502, 'Adámek', 'Petr', '1975-02-03', null)"));
        // The filled DATUKON puts this employee out of service. He must be missing from
        // Pracovnici(), which therefore gives two persons out of three.
        proved(u(sloupce) + u("(13, 503, 'Bývalý', 'Karel', '1970-01-01', '2020-12-31')"));
        // M111 knows the person only by CISOSOBY. The code leads to 501, and the name and CPRACOV
        // 11 come from the M020 row with the same number.
        proved(u("insert into M111 values (501, '0077001122')"));
    }
    // Number 3 matches the CU of the card row U3, which is how that card gets a name without any
    // employee.
    void uzivatel() { proved(u("insert into H011 (CU, UZIVATEL, KOD) values (3, 'Skladník', 1)")); }
};

TEST(KartyOsobKody, AReaderCodeIsMappedFromTheCzechKeysAndOnlyLettersAndDigitsAreACard)
{
    const struct {
        const char* napsano;
        const char* kod;
        bool karta;
    } pripady[] = {
        {"éé+ěščřžýá", "0012345678", true},
        {"  AB12 ", "AB12", true},
        {"%%%%%%%%%%", "%%%%%%%%%%", false},   // ten characters of garbage
        {"12-34", "12-34", false},
        {"", "", false},
        {"123456789012345678901", "123456789012345678901", false},   // longer than the column
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.napsano);
        // Mapping comes before validation, because the raw text of a good card may hold '+', which
        // is neither letter nor digit. In the first case é gives 0, + gives 1 and ě to á give 2 to
        // 8, so "éé+ěščřžýá" becomes 0012345678. An invalid code passes through the mapping
        // unchanged; only PlatnyKodKarty refuses it.
        EXPECT_EQ(KodKartyZKlavesnice(u(c.napsano)), u(c.kod));
        EXPECT_EQ(PlatnyKodKarty(KodKartyZKlavesnice(u(c.napsano))), c.karta);
    }
}

TEST_F(KartyOsobTest, ACardIsFoundInTheCardRowsOrOnlyWhereThePayrollIsKeptInTheEmployeesOwnCodes)
{
    uzivatel();
    proved(u("insert into H010 (CU, CPRACOV, CISOSOBY, KARTA2) values (3, 0, 0, 'U3')"));
    proved(u("insert into H010 (CU, CPRACOV, CISOSOBY, KARTA2) values (0, 0, 0, 'BEZJMENA')"));
    {
        // No employees and no codes of theirs: the user's name, and no copy of anything.
        KartyOsob k(*d);
        // An output parameter for failures. A card that nobody has is not a failure: the result is
        // then not znama() and this text stays empty.
        QString chyba;
        const OsobaKarty o = k.Najdi(u("U3"), chyba);
        EXPECT_EQ(o.cu, 3);
        EXPECT_EQ(o.jmeno, u("Skladník"));
        EXPECT_FALSE(k.Najdi(u("0077001122"), chyba).znama());
        EXPECT_TRUE(chyba.isEmpty());
        EXPECT_TRUE(k.Pracovnici().isEmpty());
    }
    mzdy();
    KartyOsob k(*d);
    ASSERT_TRUE(k.mzdy());
    QString chyba;
    // H010 does not hold this code yet, so the look-up goes on to M111 and stores what it found as
    // a new card row. The person is an employee and no user, hence cu 0 with cisOsoby 501.
    OsobaKarty o = k.Najdi(u("0077001122"), chyba);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_EQ(o.cu, 0);
    EXPECT_EQ(o.cisOsoby, 501);
    EXPECT_EQ(o.jmeno, u("Nováková Jana"));
    // The time of writing differs with each run, so the query only tells whether DATZAPIS was
    // filled.
    EXPECT_EQ(radky(u("select CU, CPRACOV, CISOSOBY, KARTA2, iif(DATZAPIS is null, 'bez', 'zapsano') from H010"
                      " where KARTA2 = '0077001122'")),
              QStringList{u("0|11|501|0077001122|zapsano")});
    // Found in the card rows from now on: no second copy.
    o = k.Najdi(u("0077001122"), chyba);
    EXPECT_EQ(o.jmeno, u("Nováková Jana"));
    EXPECT_EQ(radky(u("select count(*) from H010 where KARTA2 = '0077001122'")), QStringList{u("1")});
    // Garbage is searched for nowhere.
    EXPECT_FALSE(k.Najdi(u("%%%%%%%%%%"), chyba).znama());
    // The employees in service, by surname.
    QStringList jmena;
    // Nováková was inserted before Adámek, so the expected order shows the sorting. Bývalý would
    // stand between them if the end of service were ignored.
    for (const PracovnikKarty& p : k.Pracovnici()) jmena << p.prijmeni;
    EXPECT_EQ(jmena, (QStringList{u("Adámek"), u("Nováková")}));
}

TEST_F(KartyOsobTest, AssigningAndReleasingACardNeedTheRightAndAGenuineCode)
{
    mzdy();
    KartyOsob k(*d);
    // The first by surname. It is copied because the list returned by Pracovnici() is a temporary
    // that ends with this statement.
    const PracovnikKarty adamek = k.Pracovnici().at(0);
    const struct {
        const char* nazev;
        const char* kod;
        bool pravo;
        const char* zprava;   // empty: written
    } pripady[] = {
        {"without the right", "0088", false, "Nemáte oprávnění pro přiřazení přístupové karty !"},
        {"garbage", "%%%%%%%%%%", true, "Neplatný kód přístupové karty !"},
        {"with the right", "0088", true, ""},
    };
    // The cases share one database and run in this order: both refusals must leave H010 untouched,
    // or the single row expected after the loop would not be alone.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        EXPECT_EQ(k.Prirad(u(c.kod), adamek, c.pravo), u(c.zprava));
    }
    EXPECT_EQ(radky(u("select CU, CPRACOV, CISOSOBY, KARTA2 from H010")), QStringList{u("0|12|502|0088")});
    // Only the assignment that succeeded leaves a record in H005; the two refused attempts leave
    // none.
    EXPECT_EQ(radky(u("select count(*) from H005 where ZMENA = 'Přiřazení přístupové karty'")), QStringList{u("1")});

    // A second row of the same code (an older copy, in a firm whose upgrade
    // kept the plain index for it): the release takes both.
    proved(u("drop index H010_KARTA2"));
    // The index comes back under its old name but without UNIQUE, so that the next insert can
    // store 0088 a second time.
    proved(u("create index H010_KARTA2 on H010 (KARTA2)"));
    proved(u("insert into H010 (CU, CPRACOV, CISOSOBY, KARTA2) values (0, 12, 502, '0088')"));
    EXPECT_EQ(k.Prirazena(u("0088")).jmeno, u("Adámek Petr"));
    // The refusal is checked while both rows exist, so the count of 2 after it proves that nothing
    // was removed. The permitted release then takes the count from 2 to 0.
    EXPECT_EQ(k.Uvolni(u("0088"), false), u("Nemáte oprávnění pro zrušení přístupové karty !"));
    EXPECT_EQ(radky(u("select count(*) from H010")), QStringList{u("2")});
    EXPECT_EQ(k.Uvolni(u("0088"), true), QString());
    EXPECT_EQ(radky(u("select count(*) from H010")), QStringList{u("0")});
}

// The dialog as the desk's operator works it, with the reader typing on the Czech layout.
// Answers every question with yes and keeps the texts.
struct Ano : TDotazyUkonu {
    // Questions and notices go into the same list in the order they came, so comparing the whole
    // list also proves that no other question was asked.
    QStringList texty;
    bool Otazka(const QString& t, bool) override
    {
        texty << t;
        return true;
    }
    void Oznameni(const QString& t) override { texty << t; }
};

struct DialogKaret : KartyOsobTest {
    Ano dotazy;
    static void pis(QWidget* w, const QString& text)
    {
        w->setFocus();
        // The focused widget is looked up again for each character, because handling one key may
        // move the focus. Without any focused widget the keys go to w.
        QApplication::processEvents();
        // Key by key, each with its character, as a reader sends them.
        for (const QChar c : text) testsupport::pis(QApplication::focusWidget() ? QApplication::focusWidget() : w, QString(c));
        // Return goes to w itself, wherever the focus is by now, and ends the code.
        QTest::keyClick(w, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(DialogKaret, InTheCardModeAKnownReceiverClosesTheDialogAndAnUnknownOrGarbageCodeIsNoReceiver)
{
    mzdy();
    TFormSES f(*d, dotazy, true);
    f.doplnKartu = 0;
    f.kartovyRezim = true;
    // The issuer is given in advance, so Karta1 is locked, the typing starts in Karta2, and Kod1
    // is still 1 when the dialog closes.
    f.NastavVydal(1, u("Admin"));
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.Karta1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.Karta2);
    EXPECT_FALSE(f.btnOK->isEnabled());

    pis(f.Karta2, u("%%%%%%%%%%"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Karta2->text(), QString());
    // Mapped and plain characters may be mixed in one code: each é becomes 0 and the digits 99
    // stay as they are.
    pis(f.Karta2, u("éé99"));   // 0099: nobody's
    EXPECT_TRUE(f.isVisible()) << "an unknown card is no receiver";
    // -1 stands for no person. 0 would not do, because an employee without a user number has Kod
    // 0, as the accepted receiver below shows.
    EXPECT_EQ(f.Kod2, -1);
    EXPECT_FALSE(f.btnOK->isEnabled());
    EXPECT_FALSE(f.DBGrid1->isVisible()) << "the card mode offers no assignment";

    // Typed keys add to what the field holds, so it is emptied first in case the unknown code is
    // still there.
    f.Karta2->clear();
    pis(f.Karta2, u("éé77éé++22"));   // the employee's own code 0077001122
    // Nobody pressed btnOK: in the card mode the Return after a known receiver accepts the dialog
    // by itself.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Kod1, 1);
    EXPECT_EQ(f.Kod2, 0);
    EXPECT_EQ(f.CisOsoby2, 501);
    EXPECT_EQ(f.JmenoPrevzal, u("Nováková Jana"));
    EXPECT_EQ(dotazy.texty, (QStringList{u("Neplatný kód přístupové karty !"),
                                         u("K tomuto kódu není přiřazen žádný pracovník !")}));
    // The single row is the copy made for the known receiver; the garbage and the unknown code
    // left nothing behind.
    EXPECT_EQ(radky(u("select CU, CPRACOV, CISOSOBY, KARTA2 from H010")), QStringList{u("0|11|501|0077001122")});
}

TEST_F(DialogKaret, AnUnknownCardIsAssignedFromTheEmployeeListOnlyWithTheRightAndXReleasesIt)
{
    mzdy();
    // Both rounds use the same database. The round without the right comes first and must leave
    // H010 empty, otherwise ADMIN1 would already have an owner in the second.
    for (bool pravo : {false, true}) {
        SCOPED_TRACE(pravo ? "with the right" : "without the right");
        dotazy.texty.clear();
        TFormSES f(*d, dotazy, pravo);
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.Karta1);
        pis(f.Karta1, u("ADMIN1"));
        // Nobody has it: the list of the employees in service opens.
        ASSERT_TRUE(f.DBGrid1->isVisible());
        EXPECT_EQ(f.DBGrid1->rowCount(), 2);
        EXPECT_EQ(QApplication::focusWidget(), f.DBGrid1);
        // The list is sorted by surname, so one step down leads from Adámek to Nováková.
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);   // Nováková
        QApplication::processEvents();
        if (!pravo) {
            EXPECT_EQ(f.Kod1, -1);
            EXPECT_EQ(dotazy.texty, QStringList{u("Nemáte oprávnění pro přiřazení přístupové karty !")})
                << "refused before the question";
            EXPECT_EQ(radky(u("select count(*) from H010")), QStringList{u("0")});
            QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
            EXPECT_FALSE(f.DBGrid1->isVisible());
            EXPECT_TRUE(f.isVisible()) << "Esc in the list only hides it";
            continue;
        }
        EXPECT_EQ(dotazy.texty.first(), u("Přístupová karta bude přiřazena pracovníkovi:\rNováková Jana - potvrďte zadání !"));
        EXPECT_FALSE(f.DBGrid1->isVisible());
        EXPECT_EQ(f.Kod1, 0);
        EXPECT_EQ(f.Jmeno1->text(), u("Nováková Jana"));
        EXPECT_FALSE(f.btnOK->isEnabled()) << "no receiver yet";
        EXPECT_EQ(radky(u("select CU, CPRACOV, CISOSOBY, KARTA2 from H010")), QStringList{u("0|11|501|ADMIN1")});

        // This is Nováková's own code from M111, so she is now both issuer and receiver, under two
        // different codes. The look-up also copies the code into H010 as a second row.
        pis(f.Karta2, u("éé77éé++22"));
        EXPECT_EQ(f.JmenoPrevzal, u("Nováková Jana"));
        EXPECT_TRUE(f.btnOK->isEnabled());
        EXPECT_TRUE(f.isVisible()) << "outside the card mode the operator confirms";

        QTest::mouseClick(f.btnZrusKod, Qt::LeftButton);
        QApplication::processEvents();
        // Index 0 holds the question about the assignment, checked above, so the comparison starts
        // behind it.
        EXPECT_EQ(dotazy.texty.mid(1), (QStringList{u("Opravdu zrušit kód 0077001122\rpro pracovníka Nováková Jana ?"),
                                                   u("Kód 0077001122 byl smazán !\rZadejte znovu pracovníka k tomuto kódu !")}));
        EXPECT_EQ(f.Karta2->text(), QString());
        EXPECT_FALSE(f.btnOK->isEnabled());
        // Only the receiver's code was released; the row of ADMIN1, which belongs to the same
        // person, has to stay.
        EXPECT_EQ(radky(u("select CU, CPRACOV, CISOSOBY, KARTA2 from H010")), QStringList{u("0|11|501|ADMIN1")});
    }
}

} // namespace prodejna_karty_test
