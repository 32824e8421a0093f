// The stock head's partner, its addresses and the head's layout by movement
// class, on a real window over a first-start firm whose address book holds a
// few firms a user entered: the address-book search by what was typed, the
// customer card, the firm's terms and addresses, the name and address rules,
// the address copies, and the captions and bindings per class.
#include <gtest/gtest.h>
#include "addresses/registr.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include "books/formc01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavapartner.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace hlava_partner_test {

using testsupport::UzivatelskyProgram;
using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }

// A statement on the firm database, committed (the fixtures of what was written earlier).
void proved(const QString& sql, const std::function<void(db::Query&)>& parametry = {})
{
    if (parametry) testsupport::proved(DataModule1->pFIBDBData, sql, parametry);
    else testsupport::proved(DataModule1->pFIBDBData, sql);
}

// A firm as the address-book window writes it.
struct Firma {
    int cislo;
    const char* nazev;
    const char* nazev1;
    const char* ico;
    // WWW marks the web firm that a receipt's search leaves out.
    const char* vztah = "";
    const char* karta = "";
    const char* zkratka = "";
    const char* dp = "";
    int splatnost = 0;
    const char* poznamka = "";
    const char* email = "";
    const char* adrNazev1 = "";
};

// Each row serves particular cases. Firm 1 carries the company ID, 14 due days and a mail address;
// firm 2 has the allowed type 52; firm 3 has ABC inside its name but not at the start; firm 4 is
// the web firm; firm 5 has the card number, an apostrophe and the note with document text; firm 6
// has the ZKRATKA 3, which is also a warehouse number. Changing a name here changes which firms
// the pickers are expected to offer.
const Firma kFirmy[] = {
    {1, "ABC Trade", "ABC Trade s.r.o.", "25596641", "", "", "", "", 14, "", "obchod@abc.cz"},
    {2, "ABECEDA", "Abeceda a.s.", "", "", "", "", "52"},
    {3, "XABC Velkoobchod", "Velkoobchod X", ""},
    {4, "ABWEB", "Web zákazník", "", "WWW"},
    {5, "O'Brien", "O'Brien & syn", "", "", "123456", "", "", 0,
     "Jednatel O'Brien\nText faktury:\n** Děkujeme za nákup\n** Zboží zůstává naším majetkem\nobyčejný řádek\n** už ne"},
    {6, "Dodavatel Tři", "Dodavatel Tři s.r.o.", "", "", "", "3", "", 0, "", "", "Sklad Tři"},
};

void pridejFirmy()
{
    for (const Firma& f : kFirmy)
        proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ICO, VZTAH, KARTAFIRMY, ZKRATKA, DP, SPLATNOST, POZNAMKA,"
                 " ADRESAEMAIL, MISTO, ULICE, PSC, ZEME, ADRNAZEV1, ADRMISTO)"
                 " values (:CISLO, :NAZEV, :NAZEV1, :ICO, :VZTAH, :KARTA, :ZKRATKA, :DP, :SPLATNOST, :POZNAMKA,"
                 " :EMAIL, 'Brno', 'Hlavní 1', '60200', 'Česká republika', :ADRNAZEV1, :ADRMISTO)"),
               [&f](db::Query& q) {
                   q.ParamByName(QStringLiteral("CISLO")).setInteger(f.cislo);
                   q.ParamByName(QStringLiteral("NAZEV")).setString(u(f.nazev));
                   q.ParamByName(QStringLiteral("NAZEV1")).setString(u(f.nazev1));
                   q.ParamByName(QStringLiteral("ICO")).setString(u(f.ico));
                   q.ParamByName(QStringLiteral("VZTAH")).setString(u(f.vztah));
                   q.ParamByName(QStringLiteral("KARTA")).setString(u(f.karta));
                   q.ParamByName(QStringLiteral("ZKRATKA")).setString(u(f.zkratka));
                   q.ParamByName(QStringLiteral("DP")).setString(u(f.dp));
                   q.ParamByName(QStringLiteral("SPLATNOST")).setInteger(f.splatnost);
                   q.ParamByName(QStringLiteral("POZNAMKA")).setString(u(f.poznamka));
                   q.ParamByName(QStringLiteral("EMAIL")).setString(u(f.email));
                   q.ParamByName(QStringLiteral("ADRNAZEV1")).setString(u(f.adrNazev1));
                   // The first character decides: an empty ADRNAZEV1 gives a null ADRMISTO, so
                   // only firm 6 gets Ostrava.
                   q.ParamByName(QStringLiteral("ADRMISTO")).setString(*f.adrNazev1 ? u("Ostrava") : QString());
               });
}

QString hlava(TFormS21* o, const char* pole)
{
    // Trimmed, so a null field, blanks and an empty text compare alike and column padding does not
    // matter.
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

// Runs no exit rule and does not post; used on its own it prepares or spoils a field silently.
void zapis(TFormS21* o, const char* pole, const QString& hodnota)
{
    MemTable& h = o->pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QLatin1String(pole)).setAsString(hodnota);
}

// A field written and its edit left, as other code does it.
void opust(TFormS21* o, const char* pole, const QString& hodnota, const char* edit)
{
    zapis(o, pole, hodnota);
    // Leaves no remembered value, so the exit cannot take the field for unchanged and the rules
    // run even when the same text is written again. The cases below rely on this when they enter
    // type 51 or the same partner repeatedly.
    o->value1.clear();
    o->DBEditExit(QLatin1String(pole), QLatin1String(edit));
}

// The stock window of a first-start firm with the firms above.
TFormS21* otevri(UzivatelskyProgram& p)
{
    pridejFirmy();
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    TFormS21* o = p.okno<TFormS21>();
    // What opening said is dropped here without a check, so a test counts messages from its own
    // first step.
    p.odpovedi().clear();
    return o;
}

// ---------------------------------------------------------------------------- rules without data

TEST(PartnerHlavy, TheDigitRowOfTheCzechKeyboardReadsAsACardNumber)
{
    struct Pripad {
        const char* napsano;
        int delka;
        const char* karta;
        bool jeKarta;
    };
    // The digit row types + ě š č ř ž ý á í é for 1 to 9 and 0. A card is accepted only when the
    // result is digits of exactly the firm's card length, so six digits fail against 5. Length 0
    // turns cards off, zeros alone are no card, and 21 digits are refused even against a length of
    // 21.
    const Pripad pripady[] = {
        {"+ěščřž", 6, "123456", true},   {"ýáíé", 4, "7890", true}, {"123456", 6, "123456", true},
        {"+ěščřž", 5, "123456", false},  {"000000", 6, "000000", false}, {"abc", 3, "ABC", false},
        {"+ěščřž", 0, "123456", false},  {"123456789012345678901", 21, "123456789012345678901", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        EXPECT_EQ(CisloKarty(u(p.napsano)), u(p.karta));
        EXPECT_EQ(JeKartaZakaznika(CisloKarty(u(p.napsano)), p.delka), p.jeKarta);
    }
}

TEST(PartnerHlavy, TheSearchTextFollowsWhatWasTyped)
{
    struct Pripad {
        const char* text;
        bool bezWebu;
        const char* hledany;
    };
    // The first sign picks the search: $ for names beginning with the text, used for two letters,
    // # for names containing it, + for the company ID. An @ after it leaves out the web firms.
    // Twelve digits after the plus exceed the ID column, so the plus is dropped and the text is
    // searched as a name.
    const Pripad pripady[] = {
        {"AB", false, "$AB"},
        {"ABC", false, "#ABC"},
        {"+25596641", false, "+25596641"},
        {"AB", true, "$@AB"},
        {"ABC", true, "#@ABC"},
        {"+25596641", true, "+@25596641"},
        // A company ID longer than the column cannot match: searched as a name.
        {"+123456789012", false, "#123456789012"},
        {"O'B", false, "#O'B"},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(HledanyPartner(u(p.text), p.bezWebu), u(p.hledany)) << p.text;
}

TEST(PartnerHlavy, TheDocumentTextIsTheStarredLinesAfterTheMarker)
{
    const QStringList poznamka = {u("cokoli"), u("TEXT faktury:"), u("** první"), u("** druhý"), u("prostý"), u("** třetí")};
    // The marker is found whatever its letter case, and the text ends at the first line without
    // stars, so the third starred line is left out.
    EXPECT_EQ(TextFakturyZPoznamky(poznamka), QStringList({u("** první"), u("** druhý")}));
    // No marker gives no value rather than an empty list, so a note without document text can be
    // told from one whose text is empty.
    EXPECT_FALSE(TextFakturyZPoznamky({u("** bez značky")}).has_value());
}

// ---------------------------------------------------------------------------- the partner on a real window

// One partner typed and its edit left: the picker's offer, the row chosen,
// the head and terms after, the messages.
struct PripadPartnera {
    const char* nazev;      // what the case shows
    const char* dp;         // the head's movement type
    int firKarty;           // the firm's card length
    const char* napsano;    // typed into NAZEVDO
    QStringList nabidka;    // the firms the picker offers, empty: no picker
    const char* vybrat;     // the row chosen in the picker
    const char* nazevDo;    // NAZEVDO after
    const char* nazev1;     // NAZEV1 after
    QStringList zpravy;     // the messages
};

TEST(PartnerHlavy, ThePartnerIsSearchedAndTakenAsTyped)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    const QStringList nic;
    // Names match regardless of letter case. "ab" starts three names on a sale but two on a
    // receipt, where ABWEB is left out; "abc" also finds XABC Velkoobchod but not ABECEDA. The
    // card text begins with a plus like a company ID, yet with card length 6 it is read as 123456
    // and finds O'Brien directly. Texts that match nothing stay as typed and are copied to NAZEV1.
    const PripadPartnera pripady[] = {
        {"two letters: names starting with them", "51", 0, "ab", {u("ABC Trade"), u("ABECEDA"), u("ABWEB")}, "ABECEDA",
         "ABECEDA", "Abeceda a.s.", {u("POZOR ! Firma má povolen druh pohybu 52!")}},
        {"three letters: names containing them", "51", 0, "abc", {u("ABC Trade"), u("XABC Velkoobchod")},
         "XABC Velkoobchod", "XABC Velkoobchod", "Velkoobchod X", nic},
        {"plus: the company ID", "51", 0, "+25596641", {u("ABC Trade")}, "ABC Trade", "ABC Trade", "ABC Trade s.r.o.", nic},
        {"a receipt leaves out the web firms", "10", 0, "ab", {u("ABC Trade"), u("ABECEDA")}, "ABC Trade", "ABC Trade",
         "ABC Trade s.r.o.", nic},
        {"the card typed on the digit row", "51", 6, "+ěščřž", nic, "", "O'Brien", "O'Brien & syn", nic},
        {"an exact name with an apostrophe", "51", 0, "o'brien", nic, "", "O'Brien", "O'Brien & syn", nic},
        {"an unknown card is said and searched as a name", "51", 6, "999999", {}, "", "999999", "999999",
         {u("Podle karty zákazníka 999999 nebyl nalezen zákazník !")}},
        {"a company ID too long for the column", "51", 0, "+123456789012345", {}, "", "+123456789012345",
         "+123456789012345", nic},
    };
    for (const PripadPartnera& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TS001.FirKarty = int16_t(c.firKarty);
        TS001.PrevzitDp = 0;
        // The type is entered before the search because it decides whether web firms are left out.
        opust(o, "DP", QLatin1String(c.dp), "DBEdit2");
        // Empties what the previous case's partner filled in, or a search that finds nothing could
        // still pass on the old values.
        for (const char* pole : {"NAZEVDO", "NAZEV1", "MISTO", "ICO", "ADRNAZEV1", "ADRMISTO", "DATSPLAT", "EMAIL"})
            zapis(o, pole, QString());
        o->stav.mailAdr.clear();
        p.odpovedi().clear();
        QStringList nabidnuto;
        bool otevreno = false;
        {
            testsupport::ModalniSkript skript;
            // The picker is modal and runs inside DBEditExit, so its answer has to be in place
            // before opust; the handler notes the rows offered and then closes the window.
            skript.jinak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_NE(c01, nullptr);
                otevreno = true;
                MemTable& s = c01->pFIBDataSetC;
                const int i = s.fieldIndex(QStringLiteral("NAZEV"));
                // Falls back to the first row when the name is not offered; the comparison of the
                // offered list then shows the mistake.
                int vybrat = 0;
                for (int r = 0; r < s.RecordCount(); ++r) {
                    nabidnuto << s.valueAt(r, i).toString().trimmed();
                    if (nabidnuto.last() == QLatin1String(c.vybrat)) vybrat = r;
                }
                if (*c.vybrat) {
                    // Record numbers start at 1, row indexes at 0.
                    s.setRecNo(vybrat + 1);
                    c01->accept();
                } else {
                    // Needed even when nothing is chosen: an open picker would keep the exit from
                    // returning.
                    c01->reject();
                }
            });
            opust(o, "NAZEVDO", u(c.napsano), "DBEdit5");
        }
        if (!c.nabidka.isEmpty() || *c.vybrat) EXPECT_EQ(nabidnuto, c.nabidka);
        // A silent case with no firms to offer must not have opened an empty picker. Cases that
        // give a message are not held to this.
        if (c.nabidka.isEmpty() && !*c.vybrat && c.zpravy.isEmpty()) EXPECT_FALSE(otevreno && nabidnuto.isEmpty());
        EXPECT_EQ(hlava(o, "NAZEVDO"), u(c.nazevDo));
        EXPECT_EQ(hlava(o, "NAZEV1"), u(c.nazev1));
        EXPECT_EQ(p.odpovedi().texts(), c.zpravy);
    }
}

TEST(PartnerHlavy, TheChosenFirmBringsItsAddressesAndTermsAndKeepsItsMailWithTheDocument)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    // Kept to show that a firm's mail address goes to the document's stav.mailAdr and does not
    // replace the user's.
    const QString mailUzivatele = TS002.MailAdr;
    opust(o, "DP", QStringLiteral("51"), "DBEdit2");
    const QDate datum = o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    opust(o, "NAZEVDO", QStringLiteral("abc trade"), "DBEdit5");   // the exact name: taken without a list
    EXPECT_EQ(hlava(o, "NAZEVDO"), u("ABC Trade"));
    EXPECT_EQ(hlava(o, "ICO"), QStringLiteral("25596641"));
    EXPECT_EQ(hlava(o, "MISTO"), u("Brno"));
    EXPECT_EQ(hlava(o, "ULICE"), u("Hlavní 1"));
    EXPECT_EQ(hlava(o, "EMAIL"), u("obchod@abc.cz"));
    // No postal address of its own: the firm's address is the postal one.
    EXPECT_EQ(hlava(o, "ADRNAZEV1"), u("ABC Trade s.r.o."));
    EXPECT_EQ(hlava(o, "ADRMISTO"), u("Brno"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), datum.addDays(14));
    EXPECT_EQ(o->stav.S003.NazevDO.str(), u("ABC Trade"));
    EXPECT_EQ(o->stav.S003.FirSplat, 14);
    EXPECT_EQ(o->stav.S003.CisDod, 1);
    EXPECT_EQ(o->stav.mailAdr, u("obchod@abc.cz"));
    EXPECT_EQ(TS002.MailAdr, mailUzivatele) << "the user's own mail address stays";
    EXPECT_EQ(o->pole.value(QStringLiteral("ICO"))->text(), QStringLiteral("25596641"));

    // Correcting a document with the partner and movement type it was written
    // with keeps its due date, but the names and addresses are copied again.
    o->stav.zapis = false;
    o->stav.puvDruhPoh = QStringLiteral("51");
    o->stav.puvNazevDO = u("ABC Trade");
    // Three days differ from the firm's 14, so a recalculated due date would be noticed; the
    // emptied town shows in the same way that the address is copied again.
    zapis(o, "DATSPLAT", datum.addDays(3).toString(QStringLiteral("dd.MM.yyyy")));
    zapis(o, "MISTO", QString());
    opust(o, "NAZEVDO", QStringLiteral("abc trade"), "DBEdit5");
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DATSPLAT")).AsDate(), datum.addDays(3));
    EXPECT_EQ(hlava(o, "MISTO"), u("Brno"));
    o->stav.zapis = true;

    // The firm's allowed movement type: reported, taken over with PrevzitDp 1,
    // asked with 2 (No keeps the document's).
    struct Prevzeti {
        int prevzitDp;
        ui::Answer odpoved;
        const char* dp;
        QStringList zpravy;
    };
    const QString povolen = u("POZOR ! Firma má povolen druh pohybu 52!");
    const Prevzeti prevzeti[] = {
        {0, ui::No, "51", {povolen}},
        {1, ui::No, "52", {povolen}},
        {2, ui::No, "51", {povolen + u("\rPřevzít do dokladu ?")}},
        {2, ui::Yes, "52", {povolen + u("\rPřevzít do dokladu ?")}},
    };
    for (const Prevzeti& c : prevzeti) {
        SCOPED_TRACE(c.prevzitDp);
        TS001.PrevzitDp = int16_t(c.prevzitDp);
        // Back to 51 for each row, since a row that takes over the firm's type leaves 52 in the
        // head.
        opust(o, "DP", QStringLiteral("51"), "DBEdit2");
        p.odpovedi().clear();
        if (c.prevzitDp == 2) p.odpovedi().answer(c.odpoved);   // only a question takes an answer
        opust(o, "NAZEVDO", u("ABECEDA"), "DBEdit5");
        EXPECT_EQ(hlava(o, "DP"), QLatin1String(c.dp));
        EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
        EXPECT_EQ(p.odpovedi().texts(), c.zpravy);
    }
    TS001.PrevzitDp = 0;

    // A document with lines whose payment form the partner changes asks to
    // reprice; without lines, or with the same form, it does not.
    proved(u("update H031 set FORMAUHR = 'P' where CISLO = 1"));
    const QString otazka = u("Došlo ke změně podmínek pro výpočet slev !\rBudou přepočteny prodejní ceny !");
    struct Prepocet {
        bool radky;
        const char* forma;
        QStringList zpravy;
    };
    // Firm 1 now pays by P. With F in the head and a line present the payment form changes and the
    // prices may too, so the message comes; with F but no lines there is nothing to reprice; with
    // P already there nothing changes.
    const Prepocet prepocty[] = {{true, "F", {otazka}}, {false, "F", {}}, {true, "P", {}}};
    for (const Prepocet& c : prepocty) {
        SCOPED_TRACE(c.forma);
        opust(o, "DP", QStringLiteral("51"), "DBEdit2");
        // Written after the type is left, because leaving an invoice sale's type fills in the
        // user's payment form and would overwrite it.
        zapis(o, "FORMAUHR", QLatin1String(c.forma));
        o->pamet.S092.EmptyTable();
        if (c.radky) {
            o->pamet.S092.Append();
            o->pamet.S092.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("X1"));
            o->pamet.S092.Post();
        }
        p.odpovedi().clear();
        opust(o, "NAZEVDO", QStringLiteral("abc trade"), "DBEdit5");
        EXPECT_EQ(hlava(o, "FORMAUHR"), QStringLiteral("P"));
        EXPECT_EQ(p.odpovedi().texts(), c.zpravy);
    }
    o->pamet.S092.EmptyTable();

    // The firm's note gives the document text.
    opust(o, "NAZEVDO", QStringLiteral("O'Brien"), "DBEdit5");
    // The note's text runs from the marker to the first plain line, so the later starred line is
    // missing here, while textPoznamky keeps all six lines of the note.
    EXPECT_EQ(o->Memo2->toPlainText(), u("** Děkujeme za nákup\n** Zboží zůstává naším majetkem"));
    EXPECT_EQ(o->textPoznamky.size(), 6);
}

TEST(PartnerHlavy, ASupplierNumberedAsAWarehouseMovesANewReceiptThere)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    opust(o, "DP", QStringLiteral("10"), "DBEdit2");
    // Warehouse 1 first, so that the move to 3, taken from the supplier's ZKRATKA, can be seen.
    opust(o, "SKLAD", QStringLiteral("1"), "DBEdit4");
    opust(o, "NAZEVDO", u("Dodavatel Tři"), "DBEdit5");
    EXPECT_EQ(hlava(o, "SKLAD"), QStringLiteral("3"));
    // Its own postal address stays; a receipt fills no delivery address.
    EXPECT_EQ(hlava(o, "ADRNAZEV1"), u("Sklad Tři"));
    EXPECT_EQ(hlava(o, "ADRMISTO"), u("Ostrava"));
    EXPECT_EQ(hlava(o, "DODNAZEV1"), QString());

    // A correction keeps its warehouse.
    o->stav.zapis = false;
    opust(o, "SKLAD", QStringLiteral("1"), "DBEdit4");
    opust(o, "NAZEVDO", u("Dodavatel Tři"), "DBEdit5");
    EXPECT_EQ(hlava(o, "SKLAD"), QStringLiteral("1"));
    o->stav.zapis = true;
}

// ---------------------------------------------------------------------------- the name and address fields

TEST(PartnerHlavy, TheNameAndAddressFieldsRunTheirRules)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    opust(o, "DP", QStringLiteral("51"), "DBEdit2");
    struct Pripad {
        const char* nazev;
        std::vector<std::pair<const char*, const char*>> predem;   // the head before
        const char* pole;
        const char* edit;
        const char* hodnota;
        std::vector<ui::Answer> odpovedi;
        std::vector<std::pair<const char*, const char*>> potom;    // the head after
        QStringList zpravy;
    };
    const QString dotaz = u("Naplnit dodací adresu do poštovní adresy ?");
    // The rows run in order on one document and lean on each other: ULICE stays Polní 5 from the
    // row before, and the refusal of the postal copy is still in force in the row after it. Moving
    // or removing one changes what the next expects. The ID 25596641 passes the modulo 11 check:
    // the weights 8 to 2 give 176, remainder 0, check digit 1; ending in 2 it fails.
    const Pripad pripady[] = {
        {"a name line without a partner names it", {{"NAZEVDO", ""}}, "NAZEV1", "DBEdit61", "Novák Jan", {},
         {{"NAZEVDO", "Novák Jan"}}, {}},
        {"a name line beside a partner leaves it", {{"NAZEVDO", "ABC Trade"}}, "NAZEV1", "DBEdit61", "Jiný", {},
         {{"NAZEVDO", "ABC Trade"}}, {}},
        {"a valid company ID passes", {}, "ICO", "DBEdit47", "25596641", {}, {{"ICO", "25596641"}}, {}},
        {"a company ID failing the check is said", {}, "ICO", "DBEdit47", "25596642", {}, {{"ICO", "25596642"}},
         {u("Chybné IČ - kontrola modulo !")}},
        {"letters in the company ID are said", {}, "ICO", "DBEdit47", "ABC", {}, {}, {u("Chybné IČ - kontrola modulo !")}},
        {"a Czech VAT ID of a wrong length is said", {}, "DIC", "DBEdit48", "CZ1234", {}, {},
         {u("Chybná délka číselné části DIČ !")}},
        // the service stood in for by a port nobody listens on: said, nothing recorded
        {"a foreign VAT ID of a known country goes to VIES", {}, "DIC", "DBEdit48", "SK1234", {}, {{"VIES_PLATCE", ""}},
         {u("Službu VIES nelze zastihnout, DIČ SK1234 nebylo ověřeno.")}},
        {"a VAT ID of letters names no country", {}, "DIC", "DBEdit48", "QQXYZ", {}, {},
         {u("Kod země \"QQ\" nebyl nalezen v číselníku zemí,\rzkontrolujte správnost zadaného DIČ !")}},
        {"a delivery street fills the empty street and offers the postal copy",
         {{"ULICE", ""}, {"DODNAZEV1", "Sklad"}, {"ADRULICE", ""}}, "DODULICE", "DBEdit33", "Polní 5", {ui::Yes},
         {{"ULICE", "Polní 5"}, {"ADRULICE", "Polní 5"}, {"ADRNAZEV1", "Sklad"}}, {dotaz}},
        {"declined once, the copy is not offered again for the document", {{"ADRULICE", ""}}, "DODULICE", "DBEdit33",
         "Lesní 1", {ui::No}, {{"ADRULICE", ""}, {"ULICE", "Polní 5"}}, {dotaz}},
        {"nor after", {}, "DODZEME", "DBEdit36", "Slovensko", {}, {{"ADRZEME", ""}}, {}},
        // The town and post-code lists of a first-start firm are empty: the pickers offer nothing.
        {"a town without the town list stays", {{"PSC", ""}}, "MISTO", "DBEdit64", "Brno", {},
         {{"MISTO", "Brno"}, {"PSC", ""}}, {}},
        {"a post code without the list stays", {{"MISTO", ""}}, "PSC", "DBEdit65", "60200", {},
         {{"PSC", "60200"}, {"MISTO", ""}}, {}},
        {"a postal town stays", {}, "ADRMISTO", "DBEdit74", "Praha", {}, {{"ADRMISTO", "Praha"}}, {}},
        {"a postal post code stays", {}, "ADRPSC", "DBEdit75", "11000", {}, {{"ADRPSC", "11000"}}, {}},
        {"a delivery town fills the empty town", {{"MISTO", ""}}, "DODMISTO", "DBEdit34", "Kolín", {},
         {{"DODMISTO", "Kolín"}, {"MISTO", "Kolín"}}, {}},
        {"a delivery post code fills the empty post code", {{"PSC", ""}}, "DODPSC", "DBEdit35", "28002", {},
         {{"DODPSC", "28002"}, {"PSC", "28002"}}, {}},
        {"a carrier without the carrier list", {}, "ZPUSDOPR", "DBEdit37", "PPL", {}, {{"ZPUSDOPR", "PPL"}}, {}},
        {"apostrophes in the delivery name", {{"NAZEV1", "Jiný"}}, "DODNAZEV1", "DBEdit31", "U Jana 'Na rohu'", {},
         {{"DODNAZEV1", "U Jana 'Na rohu'"}, {"NAZEV1", "Jiný"}}, {}},
    };
    // Set for the loop so that the SK1234 row fails to connect and gives a known message, without
    // asking the public VIES service.
    registr::NastavAdresy({}, {}, QStringLiteral("https://127.0.0.1:1/vies"));
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (const auto& [pole, hodnota] : c.predem) zapis(o, pole, u(hodnota));
        p.odpovedi().clear();
        // The question is asked inside the exit, so its answer is queued before it.
        for (ui::Answer a : c.odpovedi) p.odpovedi().answer(a);
        opust(o, c.pole, u(c.hodnota), c.edit);
        for (const auto& [pole, hodnota] : c.potom) EXPECT_EQ(hlava(o, pole), u(hodnota)) << pole;
        EXPECT_EQ(p.odpovedi().texts(), c.zpravy);
    }
    // Empty values replace the test address so that later tests do not inherit it.
    registr::NastavAdresy({}, {}, {});
}

TEST(PartnerHlavy, TheAddressCopiesFillThePostalAddress)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    // The three lists match by position, and the loops below rely on it: column i of a source is
    // copied to column i of the postal address.
    const char* firmy[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
    const char* dodaci[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
    const char* postovni[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
    for (int i = 0; i < 6; ++i) {
        // Source letter and position make each value unique, so a copy from the wrong address or
        // into the wrong column shows.
        zapis(o, firmy[i], QStringLiteral("F%1").arg(i));
        zapis(o, dodaci[i], QStringLiteral("D%1").arg(i));
    }
    o->NaplnPostAdresuFirmy();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hlava(o, postovni[i]), QStringLiteral("F%1").arg(i));
    EXPECT_EQ(o->pole.value(QStringLiteral("ADRNAZEV1"))->text(), QStringLiteral("F0"));
    // Overwrites a postal address already filled by the firm's copy; no column keeps its F value.
    o->NaplnPostAdresuDod();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hlava(o, postovni[i]), QStringLiteral("D%1").arg(i));

    // A job order's partner: its non-empty columns into the head, then the postal address.
    proved(u("insert into V021 (ZAKAZKA, NAZEV, NAZEV1, ULICE, MISTO, ICO) values (77, 'Stavba', 'Investor a.s.', 'Nová 2', 'Zlín', '25596641')"));
    // The job order row gives no NAZEV2, so this text shows that an empty column does not erase
    // the head's.
    zapis(o, "NAZEV2", QStringLiteral("zůstane"));
    o->NaplnAdresuZakazky(77);
    EXPECT_EQ(hlava(o, "NAZEV1"), u("Investor a.s."));
    EXPECT_EQ(hlava(o, "NAZEV2"), u("zůstane"));
    EXPECT_EQ(hlava(o, "ICO"), QStringLiteral("25596641"));
    // The postal address held D3 until now, so Zlín shows that the copy ran after the job order's
    // address was taken over.
    EXPECT_EQ(hlava(o, "ADRMISTO"), u("Zlín"));
    EXPECT_EQ(hlava(o, "ADRULICE"), u("Nová 2"));
    EXPECT_EQ(o->pole.value(QStringLiteral("MISTO"))->text(), u("Zlín"));
}

TEST(PartnerHlavy, ASerialNumberFromStockTakesTheWarrantyAndTheQuantityTheLineCanTake)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    proved(u("insert into S010 (CISLO, NAZEV, ZARUKA) values ('ZAR0', 'Bez záruky', 0)"));
    proved(u("insert into S010 (CISLO, NAZEV, ZARUKA) values ('ZARM', 'Záporná záruka', -1)"));
    // A table in memory with the three fields takes the place of a picked stock row, so no serial
    // number has to be in the database.
    MemTable skladem(QStringLiteral("S014"));
    skladem.addField(QStringLiteral("EVCISLO"), MemFieldType::String, 30);
    skladem.addField(QStringLiteral("ZARLIST"), MemFieldType::String, 20);
    skladem.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    skladem.Open();
    struct Pripad {
        const char* cislo;
        Currency radek, naSklade;
        Currency mnoz;
        int mesicu;   // 0: no warranty date
    };
    // The quantity is the smaller of line and stock: 5 and 3 give 3, 5 and 10 give 5. A line with
    // no quantity yet takes the whole stock of 7. A warranty of 0 in S010 falls back to 24 months,
    // while a negative one gives no date.
    const Pripad pripady[] = {
        {"ZAR0", Currency::fromInt(5), Currency::fromInt(3), Currency::fromInt(3), 24},
        {"ZAR0", Currency::fromInt(5), Currency::fromInt(10), Currency::fromInt(5), 24},
        {"ZARM", Currency(), Currency::fromInt(7), Currency::fromInt(7), 0},
    };
    PartnerHlavy& ph = o->partnerHlavy();
    const QDate datum = o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.cislo);
        // One serial number is expected after the call, so those of the previous case go first.
        o->pamet.S096.EmptyTable();
        MemTable& r = o->pamet.S092;
        if (r.state() != MemTable::State::Browse) r.Cancel();
        r.Append();
        r.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(c.cislo));
        // The line is left unposted: NaplnEvidCislo works on the line being entered, and Cancel
        // afterwards keeps it out of the document.
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(c.radek);
        skladem.EmptyTable();
        skladem.Append();
        skladem.FieldByName(QStringLiteral("EVCISLO")).setAsString(QStringLiteral("SN-1"));
        skladem.FieldByName(QStringLiteral("ZARLIST")).setAsString(QStringLiteral("Z-9"));
        skladem.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(c.naSklade);
        skladem.Post();
        ph.NaplnEvidCislo(skladem);
        r.Cancel();
        ASSERT_EQ(o->pamet.S096.RecordCount(), 1);
        MemTable& e = o->pamet.S096;
        EXPECT_EQ(e.FieldByName(QStringLiteral("EVCISLO")).AsString(), QStringLiteral("SN-1"));
        EXPECT_EQ(e.FieldByName(QStringLiteral("ZARLIST")).AsString(), QStringLiteral("Z-9"));
        EXPECT_EQ(e.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), c.mnoz);
        if (c.mesicu) EXPECT_EQ(e.FieldByName(QStringLiteral("DATZAR")).AsDate(), datum.addMonths(c.mesicu));
        else EXPECT_TRUE(e.FieldByName(QStringLiteral("DATZAR")).isNull());
    }
}

// ---------------------------------------------------------------------------- the layout

TEST(PartnerHlavy, TheHeadIsLaidOutByTheMovementClass)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    // The question mark makes a missing label fail the comparison instead of dereferencing null.
    const auto popis = [o](const char* l) {
        auto* w = o->findChild<QLabel*>(QLatin1String(l));
        return w ? w->text() : QStringLiteral("?");
    };
    // Reads the field name from the property poleS091, since the same edit serves different fields
    // by movement class.
    const auto vazba = [o](const char* e) {
        auto* w = o->findChild<QLineEdit*>(QLatin1String(e));
        return w ? w->property("poleS091").toString() : QStringLiteral("?");
    };
    // A page that does not exist counts as hidden, so only the checks for true show that the title
    // is right.
    const auto stranka = [o](const char* t) {
        for (int i = 0; i < o->PageControl1->count(); ++i)
            if (o->PageControl1->tabText(i) == u(t)) return o->PageControl1->isTabVisible(i);
        return false;
    };
    struct Pripad {
        const char* dp;
        const char* label6;
        const char* edit6;
        const char* label10;
        const char* edit10;
        bool faktura, naklady, dealer;
    };
    // DBEdit6 and DBEdit10 change their field with the type: on receipt 10 they hold the original
    // document number and the seller, on transfer 81 the target warehouse and the payment form, on
    // sale 52 the seller and the payment form. Type 61 is laid out like 52 but without the invoice
    // pages.
    const Pripad pripady[] = {
        {"10", "Doklad číslo", "PUVDOKLAD", "Obch.zástupce", "KODOZ", false, true, false},
        {"81", "Cíl.sklad", "PSKL", "Forma úhrady", "FORMAUHR", true, false, false},
        {"52", "KódOZ/dealer", "KODOZ", "Forma úhrady", "FORMAUHR", true, false, true},
        {"61", "KódOZ/dealer", "KODOZ", "Forma úhrady", "FORMAUHR", false, false, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.dp);
        opust(o, "DP", QLatin1String(c.dp), "DBEdit2");
        EXPECT_EQ(popis("Label6"), u(c.label6));
        EXPECT_EQ(vazba("DBEdit6"), QLatin1String(c.edit6));
        // The map from field to edit has to move with the label, or a lookup in pole would reach
        // the wrong edit.
        EXPECT_EQ(o->pole.value(QLatin1String(c.edit6)), o->findChild<QLineEdit*>(QStringLiteral("DBEdit6")));
        EXPECT_EQ(popis("Label10"), u(c.label10));
        EXPECT_EQ(vazba("DBEdit10"), QLatin1String(c.edit10));
        EXPECT_EQ(stranka("Faktura"), c.faktura);
        EXPECT_EQ(stranka("Poštovní adresa"), c.faktura);
        EXPECT_EQ(stranka("Pořizovací náklady"), c.naklady);
        EXPECT_FALSE(stranka("Zákazník"));
        // isVisibleTo asks whether the edit would show with its window, so the result does not
        // depend on the window being on screen.
        EXPECT_EQ(o->findChild<QLineEdit*>(QStringLiteral("DBEdit6A"))->isVisibleTo(o), c.dealer);
    }
    // The receipt's supplier document shows and takes the original document number.
    opust(o, "DP", QStringLiteral("10"), "DBEdit2");
    zapis(o, "PUVDOKLAD", QStringLiteral("1234"));
    // zapis changes the record only; ZobrazHlavu brings it to the edits.
    o->ZobrazHlavu();
    EXPECT_EQ(o->findChild<QLineEdit*>(QStringLiteral("DBEdit6"))->text(), QStringLiteral("1234"));
    // Back on a sale, the edit is the seller's again and the field map follows.
    opust(o, "DP", QStringLiteral("52"), "DBEdit2");
    EXPECT_EQ(o->pole.value(QStringLiteral("KODOZ")), o->findChild<QLineEdit*>(QStringLiteral("DBEdit6")));
    // An entry left behind would still lead PUVDOKLAD to DBEdit6, which shows KODOZ by now.
    EXPECT_FALSE(o->pole.contains(QStringLiteral("PUVDOKLAD")));
    EXPECT_EQ(o->pole.value(QStringLiteral("FORMAUHR")), o->findChild<QLineEdit*>(QStringLiteral("DBEdit10")));
    EXPECT_EQ(popis("Label3"), u("Datum / splatn."));
    // The movement type asks for a cost centre, but the firm has none yet.
    EXPECT_FALSE(o->findChild<QLineEdit*>(QStringLiteral("DBEdit11"))->isEnabled());
    EXPECT_TRUE(o->findChild<QLineEdit*>(QStringLiteral("DBEdit5"))->isEnabled());
    EXPECT_EQ(popis("Label14"), u("Zakázka"));
    TS001.TrasaProdej = 1;
    // TrasaProdej takes effect when the type is left, so the type is entered again to turn the
    // caption into Trasa.
    opust(o, "DP", QStringLiteral("51"), "DBEdit2");
    EXPECT_EQ(popis("Label14"), u("Trasa"));
    TS001.TrasaProdej = 0;
    // Covers the whole walk so far, as messages were last cleared in otevri.
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(u(" / ")).toStdString();

    // Production moves the document to the products warehouse and clears the production date.
    TV001.SklVyr = 4;
    // A value to lose: without it the empty DATSPLAT checked below could have been empty all
    // along.
    zapis(o, "DATSPLAT", QStringLiteral("01.02.2020"));
    opust(o, "DP", QStringLiteral("20"), "DBEdit2");
    EXPECT_EQ(hlava(o, "SKLAD"), QStringLiteral("4"));
    EXPECT_EQ(hlava(o, "DATSPLAT"), QString());
    EXPECT_EQ(popis("Label3"), u("Datum / výroba"));
    EXPECT_TRUE(o->findChild<QLineEdit*>(QStringLiteral("DBEdit3A"))->isVisibleTo(o));
    EXPECT_FALSE(o->findChild<QLineEdit*>(QStringLiteral("DBEdit5"))->isEnabled());
    opust(o, "DP", QStringLiteral("81"), "DBEdit2");
    EXPECT_EQ(popis("Label3"), u("Datum"));
    EXPECT_FALSE(o->findChild<QLineEdit*>(QStringLiteral("DBEdit3A"))->isVisibleTo(o));
    // TV001 is global, so the products warehouse is left at 1 for the tests after this one.
    TV001.SklVyr = 1;
}

TEST(PartnerHlavy, TheCashSaleShowsOnlyTheCustomerPage)
{
    UzivatelskyProgram p;
    pridejFirmy();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    QStringList viditelne;
    for (int i = 0; i < s->PageControl1->count(); ++i)
        if (s->PageControl1->isTabVisible(i)) viditelne << s->PageControl1->tabText(i);
    // Compared as a list in tab order, so an extra visible page fails as well as a missing one.
    EXPECT_EQ(viditelne, QStringList({u("Položky"), u("Zákazník")}));
}

} // namespace hlava_partner_test
