// The address book's pages "Obchodní vztah" and "INFO", its mailing to the
// customers over an SMTP server on 127.0.0.1, and its phone search, each as
// a user works them from the menu command.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include "addresses/formh32.h"
#include "books/seznamknihy.h"
#include "addresses/formhde.h"
#include "addresses/mailing.h"
#include "addresses/obchodnivztah.h"
#include "platform/memtable/memtable.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace obchodtest {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

// Literals with Czech letters go through here, because fromLatin1, used elsewhere for plain ASCII,
// would split each accented letter into two wrong characters.
QString t8(const char* t) { return QString::fromUtf8(t); }

// The statement with its "?" numbered as the helpers bind them (:P1, :P2 …).
QString ocisluj(const QString& sql)
{
    // The counter is raised before use, so "values (?, ?)" becomes "values (:P1, :P2)". Every
    // question mark is replaced, even one inside a quoted literal, so statements must not contain
    // one as text.
    QString r;
    int n = 0;
    for (QChar c : sql) r += c == QLatin1Char('?') ? QStringLiteral(":P%1").arg(++n) : QString(c);
    return r;
}

// googletest builds a new fixture object for each test, so each one starts with its own
// UzivatelskyProgram in p. The helpers below fill tables, open the window, type like a user and
// read the result table back.
class AdresarObchod : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> p = std::make_unique<UzivatelskyProgram>();
    db::Database& data() { return DataModule1->pFIBDBData; }
    // The values in h are matched to the question marks by position, so their order must follow
    // the statement's.
    void sql(const QString& s, const QVariantList& h = {}) { testsupport::proved(data(), ocisluj(s), h); }
    // Opens the address book by its menu path and reloads it. The tests insert their rows before
    // calling this, so that the reload shows them.
    TFormH32* adresar()
    {
        EXPECT_TRUE(p->menu({t8("Číselníky"), t8("Adresář firem")}));
        auto* k = p->okno<TFormH32>();
        k->btnObnovitClick(nullptr);
        UzivatelskyProgram::zpracujUdalosti();
        return k;
    }
    // Apart from answering, this moves the dataset: on success the cursor stays on the matching
    // firm, and the pages of the window then work with that firm. Without a match it is left on
    // the last row tried; an empty set gives false at once.
    static bool najdi(TFormH32* k, const char* nazev)
    {
        for (int i = 0; i < k->pFIBDataSet1->RecordCount(); ++i) {
            k->pFIBDataSet1->setCurrent(i);
            if (k->pFIBDataSet1->FieldValue(QStringLiteral("NAZEV")).toString().trimmed() == t8(nazev)) return true;
        }
        return false;
    }
    // Replaces the text with real mouse and key events. The click gives the field the focus but
    // can drop the selection made before it, hence Ctrl+A again ahead of Delete; without that the
    // new text could be mixed with the old.
    static void napis(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        UzivatelskyProgram::klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        testsupport::pis(e, text);
    }
    // Collects one column in the table's own order, so comparing the list also checks the sorting.
    // The cursor of DatA51 ends past the last row.
    static QStringList vysledek(TFormH32* k, const char* pole)
    {
        QStringList r;
        MemTable& t = k->DatA51;
        for (t.First(); !t.Eof(); t.Next()) r << t.FieldByName(QString::fromLatin1(pole)).AsString();
        return r;
    }
    // The same walk as vysledek, but with Currency values, so amounts are compared exactly and not
    // through formatted text.
    static std::vector<Currency> castky(TFormH32* k, const char* pole)
    {
        std::vector<Currency> r;
        MemTable& t = k->DatA51;
        for (t.First(); !t.Eof(); t.Next()) r.push_back(t.FieldByName(QString::fromLatin1(pole)).AsCurrency());
        return r;
    }
    // One issued invoice; kc goes into both KCCELC and FAKTCELK. The default date lies inside the
    // year 2026 that the test later sets as its period.
    void faktura(int cislo, const char* nazev, const char* kc, const char* mena, const char* datum = "2026-03-10")
    {
        sql(QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, KCCELC, KRCM, FAKTCELK, MENA) values (?, ?, ?, ?, 0, ?, ?)"),
            {cislo, t8(nazev), QDate::fromString(QString::fromLatin1(datum), Qt::ISODate), QString::fromLatin1(kc),
             QString::fromLatin1(kc), t8(mena)});
    }
};

TEST_F(AdresarObchod, OdberateleMinimumPocetMenaAOznaceni)
{
    for (const auto& [c, n] : std::vector<std::pair<int, const char*>>{{1, "A"}, {2, "B"}, {3, "C"}})
        sql(QStringLiteral("insert into H031 (CISLO, NAZEV) values (?, ?)"), {c, t8(n)});
    // Within the period A has 5000 on two invoices, B 1000 on one and C 2500 on one. Counting the
    // fifth would give C 3400 and two invoices, which would show in the second case below and in
    // the amounts.
    faktura(1, "A", "3000", "Kč");
    faktura(2, "A", "2000", "Kč");
    faktura(3, "B", "1000", "Kč");
    faktura(4, "C", "2500", "Kč");
    faktura(5, "C", "900", "Kč", "2025-12-31");   // outside the period
    TFormH32* k = adresar();
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, t8("Obchodní vztah"));
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->btnVypocetA51);
    // The kind of evaluation decides which other controls can be used; this one works by stock but
    // has no choice of purchase or sale breakdown.
    k->ComboVyhodnotit->setCurrentIndex(1);
    EXPECT_TRUE(k->CheckPodleSkladu->isEnabled());
    EXPECT_FALSE(k->ComboNakupProdej->isEnabled());
    auto pole = [&](const char* j) { return k->poleVztahu.value(QString::fromLatin1(j)); };
    napis(pole("Datum1"), QStringLiteral("01.01.2026"));
    napis(pole("Datum2"), QStringLiteral("31.12.2026"));

    struct Pripad {
        const char* castka;
        const char* pocet;
        const char* mena;
        QStringList firmy;
    };
    // Both limits are strict: B with exactly 1000 fails the minimum 1000, and one invoice fails
    // the count 1. With zero limits all three come back, largest total first. The currency is
    // matched as "czk" in small letters, while "Kč", although stored in the invoices, finds
    // nothing. The last case shows that a space between thousands, a decimal comma and an empty
    // count are accepted; its result, A and C, is what the steps after the loop use.
    for (const Pripad& c : std::vector<Pripad>{{"1000", "0", "", {"A", "C"}},
                                                {"0", "1", "", {"A"}},
                                                {"0", "0", "czk", {"A", "C", "B"}},
                                                {"0", "0", "Kč", {}},
                                                {"1 000,00", "", "", {"A", "C"}}}) {
        SCOPED_TRACE(std::string(c.castka) + "/" + c.pocet + "/" + c.mena);
        napis(pole("Castka"), QString::fromLatin1(c.castka));
        napis(pole("Pocet"), QString::fromLatin1(c.pocet));
        napis(pole("Mena"), t8(c.mena));
        UzivatelskyProgram::klikni(k->btnVypocetA51);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << p->odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(vysledek(k, "NazevDO"), c.firmy);
    }
    // A is 3000 + 2000; C is 2500 without the 900 from 2025.
    EXPECT_EQ(castky(k, "CastkaKc"), (std::vector<Currency>{Currency::fromInt(5000), Currency::fromInt(2500)}));

    // Marks the firms of the current result: their names go to f5key and the window switches to
    // the marked ones.
    UzivatelskyProgram::klikni(k->btnOznacFirmy);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p->odpovedi().texts(), QStringList{t8("Vybrané firmy byly v seznamu adresáře označeny !")});
    EXPECT_EQ(k->f5key, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_TRUE(k->rbOznacene->isChecked());

    // "Vynechat označené" leaves the marked firms out; unticked it does not
    p->odpovedi().clear();
    k->CheckVynechat->setChecked(true);
    // The minimum must drop back to 0, since B with 1000 would not pass the 1 000,00 left by the
    // loop and the list would be empty for the wrong reason.
    napis(pole("Castka"), QStringLiteral("0"));
    UzivatelskyProgram::klikni(k->btnVypocetA51);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(vysledek(k, "NazevDO"), QStringList{QStringLiteral("B")});
    // A and C are still marked here, so the return to three rows comes from the check box alone.
    k->CheckVynechat->setChecked(false);
    UzivatelskyProgram::klikni(k->btnVypocetA51);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(vysledek(k, "NazevDO").size(), 3);

    // criteria that are no values: a message, the result kept
    for (const auto& [j, text] : std::vector<std::pair<const char*, const char*>>{
             {"Castka", "tisíc"}, {"Datum1", "31.02.2026"}, {"Pocet", "-1"}}) {
        p->odpovedi().clear();
        // The valid text is put back at the end of each round, so that every round has exactly one
        // bad field and one message. 31.02.2026 has the right form but is no day of the calendar,
        // and -1 is a number but no count.
        const QString puvodni = pole(j)->text();
        napis(pole(j), t8(text));
        UzivatelskyProgram::klikni(k->btnVypocetA51);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(p->odpovedi().texts().size(), 1) << j;
        // Three rows are those of the last valid calculation; a refused one must not empty the
        // table.
        EXPECT_EQ(vysledek(k, "NazevDO").size(), 3) << j;
        napis(pole(j), puvodni);
    }
}

TEST_F(AdresarObchod, NakupPolozkyCelkem)
{
    sql(QStringLiteral("insert into H031 (CISLO, NAZEV) values (1, 'A')"));
    sql(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, KURZ) values (1, 'NA', 'NA', '2026-02-01', 'A', 'N', 1)"));
    // Two lines of one document with the same goods but different prices, 3 pieces at 10 and 1
    // piece at 24, so that merging them gives a price found on neither line.
    const char* radek = "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, DRUH, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, KC, "
                        "PORIZNAK, PCENA, PCENAD) values (1, ?, '2026-02-01', 'NA', 'NA', 'N', '1', 'X1', ?, '', 'ks', ?, ?, ?, 0, 0, 0)";
    sql(QString::fromLatin1(radek), {1, t8("Šroub"), 3, QStringLiteral("10"), QStringLiteral("30")});
    sql(QString::fromLatin1(radek), {2, t8("Šroub"), 1, QStringLiteral("24"), QStringLiteral("24")});
    TFormH32* k = adresar();
    // The page takes its firm from the current row of the address book, so A has to be found
    // before the page is opened.
    ASSERT_TRUE(najdi(k, "A"));
    testsupport::zalozka(k->PageControl1, t8("Obchodní vztah"));
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->poleVztahu.value(QStringLiteral("NazevDO"))->text(), QStringLiteral("A"));
    k->ComboVyhodnotit->setCurrentIndex(2);
    // The result now lists goods of one firm, not firms, so there is nothing to mark.
    EXPECT_FALSE(k->btnOznacFirmy->isEnabled());
    napis(k->poleVztahu.value(QStringLiteral("Datum1")), QStringLiteral("01.01.2026"));
    napis(k->poleVztahu.value(QStringLiteral("Datum2")), QStringLiteral("31.12.2026"));
    for (int rozpis = 0; rozpis < 4; ++rozpis) {
        k->ComboNakupProdej->setCurrentIndex(rozpis);
        UzivatelskyProgram::klikni(k->btnVypocetA51);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << rozpis << p->odpovedi().texts().join('|').toStdString();
        // Only breakdown 1 keeps the two document lines apart; the other three join them into one
        // row.
        EXPECT_EQ(k->DatA51.RecordCount(), rozpis == 1 ? 2 : 1) << rozpis;
    }
    k->ComboNakupProdej->setCurrentIndex(0);
    UzivatelskyProgram::klikni(k->btnVypocetA51);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(castky(k, "Mnoz"), std::vector<Currency>{Currency::fromInt(4)});
    EXPECT_EQ(castky(k, "Kc"), std::vector<Currency>{Currency::fromInt(54)});
    // The price is 54 / 4 = 13.5, weighted by quantity and not the plain mean 17 of 10 and 24. The
    // raw value carries four decimals, so 13.5 is 135000.
    EXPECT_EQ(castky(k, "Cena"), std::vector<Currency>{Currency::fromRaw(135000)});
    // the sales of the firm: none
    k->ComboVyhodnotit->setCurrentIndex(3);
    UzivatelskyProgram::klikni(k->btnVypocetA51);
    UzivatelskyProgram::zpracujUdalosti();
    // A valid calculation that finds nothing empties the table, unlike refused criteria, which
    // leave the earlier rows.
    EXPECT_EQ(k->DatA51.RecordCount(), 0);
}

TEST_F(AdresarObchod, InfoNeuhrazeneFaktury)
{
    sql(QStringLiteral("insert into H031 (CISLO, NAZEV, MISTO) values (1, 'A', 'Brno')"));
    // The parameters are the invoice number, the total, the amount already paid and the variable
    // symbol; what is owed is the total less the paid part.
    const char* prijata = "insert into H021 (FAKTURA, NAZEV, DATVYST, KCCELC, KCZAPL, VARSYM) values (?, 'A', '2026-01-05', ?, ?, ?)";
    sql(QString::fromLatin1(prijata), {1, QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("11")});
    sql(QString::fromLatin1(prijata), {2, QStringLiteral("500"), QStringLiteral("200"), QStringLiteral("12")});
    sql(QString::fromLatin1(prijata), {3, QStringLiteral("700"), QStringLiteral("700"), QStringLiteral("13")});   // paid
    sql(QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, KCCELC, KCZAPL) values (9, 'A', '2026-01-07', 300, 0)"));
    // CURRENT_DATE keeps this sale current on whatever day the test runs; a fixed date would age.
    sql(QStringLiteral("insert into S021 (DOKLAD, TYPDP, DATUM, NAZEVDO, BS, KCCELC) values (7, 'PR', CURRENT_DATE, 'A', 'N', 121)"));
    TFormH32* k = adresar();
    ASSERT_TRUE(najdi(k, "A"));
    // F8 is handled from the grid, so the grid gets the focus first, with the cursor already on
    // firm A.
    k->DBGrid1->setFocus();
    QTest::keyClick(k->DBGrid1, Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->PageControl1->currentWidget(), k->TabInfo);
    // (the thousands separator is the format's no-break space)
    EXPECT_EQ(k->poleInfo.value(QStringLiteral("ZavCelkem"))->text().replace(QChar(0xA0), QLatin1Char(' ')), t8("1 300,00"));
    EXPECT_EQ(k->poleInfo.value(QStringLiteral("PohCelkem"))->text(), t8("300,00"));
    // Owed to the firm: 1000 - 0 plus 500 - 200, together 1300. The number is checked here apart
    // from the formatted text above.
    EXPECT_EQ(k->DatA40.FieldByName(QStringLiteral("ZavCelkem")).AsCurrency(), Currency::fromInt(1300));
    EXPECT_EQ(k->poleInfo.value(QStringLiteral("Misto"))->text(), QStringLiteral("Brno"));
    // Invoice 3 is paid in full, 700 of 700, and so is not listed.
    EXPECT_EQ(k->DatA41.RecordCount(), 2);
    ASSERT_EQ(k->DatA43.RecordCount(), 2);
    // The sale is expected in the last row, so the cursor is moved there before the fields are
    // read.
    k->DatA43.Last();
    EXPECT_EQ(k->DatA43.FieldByName(QStringLiteral("Text")).AsString(), QStringLiteral("PRODEJ"));
    EXPECT_EQ(k->DatA43.FieldByName(QStringLiteral("Doklad")).AsString(), QStringLiteral("7"));
    EXPECT_EQ(k->DatA43.FieldByName(QStringLiteral("KcMes")).AsCurrency(), Currency::fromInt(121));
}

TEST_F(AdresarObchod, VyhledatTelefon)
{
    sql(QStringLiteral("insert into H031 (CISLO, NAZEV, TELEFON1) values (1, 'Volajici', '420777123456')"));
    sql(QStringLiteral("insert into H031 (CISLO, NAZEV, TELEFON1) values (2, 'Jiny', '602000000')"));
    TFormH32* k = adresar();
    // The number is stored as bare digits, so the search has to disregard the plus sign and the
    // spaces typed here.
    napis(k->EditTelefon, QStringLiteral("+420 777 123 456"));
    UzivatelskyProgram::klikni(k->btnVyhledatTel);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << p->odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(k->f5key, QStringList{QStringLiteral("Volajici")});
    EXPECT_TRUE(k->rbOznacene->isChecked());
    EXPECT_EQ(k->EditFirmaTel->text(), QStringLiteral("Volajici"));
    napis(k->EditTelefon, QStringLiteral("111 222 333"));
    UzivatelskyProgram::klikni(k->btnVyhledatTel);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p->odpovedi().texts(), QStringList{t8("Podle telefonního čísla nebyla nalezena žádná firma !")});
    // A search without a hit also drops the marks left by the previous one. The message list
    // needed no clearing, as the first search gave none.
    EXPECT_TRUE(k->f5key.isEmpty());
}

using netservers::Server;

// Brings p, sql() and adresar() of the fixture above into the mailing test through its base.
class AdresarMailing : public netservers::SAutoritou<AdresarObchod> {};

TEST_F(AdresarMailing, DavkySkrytychAdres)
{
    Server smtp(QStringLiteral("smtp"));
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    // The port is known only once the server object exists, so it is created before the settings
    // are filled in.
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_user = QString();
    TH002.SMTP_pasw = QString();
    TH002.SMTP_mail = QStringLiteral("kancelar@firma.cz");
    struct F {
        int cislo;
        const char* nazev;
        const char* mail;
        const char* posilat;
        int omezeno;
    };
    // Expected fate of each row: F1 to F4 get the mail; F5 has two addresses in one field and gets
    // none; F6 has "N" and gets none, yet is still counted in the question; F7 is restricted and
    // not even counted. Hence 6 firms in the question.
    for (const F& f : std::vector<F>{{1, "F1", "f1@x.cz", "A", 0},
                                      {2, "F2", "f2@x.cz", "A", 0},
                                      {3, "F3", "spolecna@x.cz", "A", 0},
                                      {4, "F4", "f4@x.cz", "A", 0},
                                      {5, "F5", "a@x.cz,b@x.cz", "A", 0},
                                      {6, "F6", "f6@x.cz", "N", 0},
                                      {7, "F7", "f7@x.cz", "A", 1}})
        sql(QStringLiteral("insert into H031 (CISLO, NAZEV, ADRESAEMAIL, POSILATMAIL, OMEZENIZPRAC) values (?, ?, ?, ?, ?)"),
            {f.cislo, t8(f.nazev), t8(f.mail), t8(f.posilat), f.omezeno});
    // a contact with the firm's address and one with its own
    sql(QStringLiteral("insert into H033 (CISLO, CKP, JMENO, EMAIL) values (3, 1, 'Jan', 'spolecna@x.cz')"));
    // Jan shares the address of F3 and must not add a second copy, while Eva adds one. So the
    // addresses are f1, f2, spolecna, f4 and eva, five in all.
    sql(QStringLiteral("insert into H033 (CISLO, CKP, JMENO, EMAIL) values (4, 1, 'Eva', 'eva@x.cz')"));
    ZapisParam(VlastnikInstalace, QStringLiteral("MAILINGPOC"), QStringLiteral("abc"));   // no number: 20
    TH002.CU = 3;   // not the administrator: the restricted firm is left out
    TFormH32* k = adresar();
    // The answer has to be ready before the click, because the question comes up while the click
    // is still being processed.
    p->odpovedi().answer(ui::Yes);
    ModalniSkript skript;
    // The steps are registered before the dialog exists: it is modal, so the click that opens it
    // returns only after it closes. A failed ASSERT inside leaves only this lambda, not the test.
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHDE*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), t8("Mailing - zasílání informací zákazníkům"));
        EXPECT_TRUE(d->CheckBoxBCC->isChecked());
        EXPECT_EQ(d->UpDown2->value(), 20);
        // without a subject: a message, the dialog stays
        UzivatelskyProgram::klikni(d->btnPoslat);
        EXPECT_EQ(p->odpovedi().texts().last(), t8("Není zadán předmět !\rZprávu nelze odeslat !"));
        EXPECT_TRUE(d->isVisible());
        testsupport::pis(d->EditPredmet, t8("Nabídka"));
        // Clearing makes the check independent of any text the editor opens with; the subject is
        // now filled, so the empty body is the next thing refused.
        d->RichEdit1->clear();
        UzivatelskyProgram::klikni(d->btnPoslat);
        EXPECT_EQ(p->odpovedi().texts().last(), t8("Zpráva je prázdná !\rMailing není možné provést !"));
        testsupport::pis(d->RichEdit1, t8("Dobrý den"));
        // Two addresses per message split the five into 2 + 2 + 1, that is three messages.
        d->UpDown2->setValue(2);
        UzivatelskyProgram::klikni(d->btnPoslat);
    });
    UzivatelskyProgram::klikni(k->btnMailing);
    UzivatelskyProgram::zpracujUdalosti();
    const QStringList t = p->odpovedi().texts();
    // Guards first() and last() below: the question comes first and the closing report last, with
    // the two refusals between them.
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t.first(), t8("Provést mailing pro vybrané (6) firmy ?"));
    EXPECT_EQ(t.last(), t8("Zpráva byla rozeslána zvoleným adresátům (5) !"));
    const QStringList maily = smtp.mails();
    ASSERT_EQ(maily.size(), 3);
    QStringList prijemci;
    for (int i = 1; i <= 3; ++i) {
        // The envelope file holds one line ahead of the recipients, one per line, hence size() - 1
        // here and mid(1) below. File names count from 1, the list of mails from 0.
        const QStringList env = QString::fromUtf8(Server::read(smtp.file(QStringLiteral("mail_%1.env").arg(i))))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(env.size() - 1, i < 3 ? 2 : 1) << i;
        prijemci << env.mid(1);
        const QByteArray m = Server::read(maily[i - 1]);
        // The customers may appear only in the envelope; an address in the To header would show
        // them to one another.
        EXPECT_FALSE(m.contains("\nTo:") && m.contains("@x.cz>")) << m.toStdString();
        EXPECT_FALSE(m.contains("Bcc:")) << "blind copies are not written into the message";
    }
    prijemci.sort();
    EXPECT_EQ(prijemci, (QStringList{"eva@x.cz", "f1@x.cz", "f2@x.cz", "f4@x.cz", "spolecna@x.cz"}));
    // the confirmed choices are everyone's next defaults
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("MAILINGPOC")), QStringLiteral("2"));
    // The box for hidden copies was left ticked and is stored as "A"; the batch size is the 2 set
    // in the dialog, replacing the unusable text.
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("MAILINGBCC")), QStringLiteral("A"));
    // TH002 is shared by the whole program, so the host is cleared before the local server goes
    // away.
    TH002.SMTP_host = QString();
}

// A plain function, so no program or database is started.
TEST(Mailing, PlatnaAdresa)
{
    // Blanks around or inside the address are tolerated. A list joined by a comma or a semicolon
    // is refused as a whole, which fits F5 receiving nothing in the mailing above.
    for (const auto& [a, ok] : std::vector<std::pair<const char*, bool>>{
             {"a@x.cz", true}, {" a @x.cz", true}, {"a@x.cz,b@x.cz", false}, {"a@x.cz;b@x.cz", false},
             {"a/b@x.cz", false}, {"ax.cz", false}, {"", false}})
        EXPECT_EQ(mailing::PlatnaAdresa(QString::fromLatin1(a)), ok) << a;
}

} // namespace obchodtest
