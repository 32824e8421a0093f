// The accounting journal print and its selection dialog "Výběr účetních
// dat": the rows the selection takes, the messages of an empty selection and
// of a cancelled dialog, the last period remembered per user, the rules of
// the dialog's fields and check boxes, the journal saved as PDF with its
// template, and the way from the journal window's print list.
#include <QCheckBox>
#include <QListWidget>
#include <QStandardPaths>
#include "accounting/formud2.h"
#include "deniktest.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "platform/programtime.h"

namespace {

// The runs the print hub hands on: template, mode, parameter lines 2 to 6 and
// the journal rows as source + document / line.
struct ZaznamDeniku : SpoustecSestav {
    QStringList behy;
    QStringList parametry;
    void TiskSestavy(TiskovaUloha& u, int zpus) override
    {
        QStringList r;
        for (u.radky->First(); !u.radky->Eof(); u.radky->Next())
            r << u.radky->FieldByName(QStringLiteral("ZDROJ")).AsString().trimmed()
                     + u.radky->FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed() + QLatin1Char('/')
                     + u.radky->FieldByName(QStringLiteral("RADEK")).AsString().trimmed();
        behy << QStringLiteral("%1 %2 %3").arg(u.parametry.value(0)).arg(zpus).arg(r.join(QLatin1Char(',')));
        // Overwritten by each run, unlike the list of runs: only the last print's parameters can
        // be checked.
        parametry = u.parametry;
    }
};

// Types a value into a field of the dialog as entering, typing and leaving it does.
void zadejUD2(TFormUD2* d, const char* pole, const QString& text)
{
    // The assertion leaves only this helper when the field has no edit; the calling test goes on.
    QLineEdit* e = d->editPole(QLatin1String(pole));
    ASSERT_NE(e, nullptr) << pole;
    // Entering must come before the text is set: the rules applied on leaving compare with the
    // value the field had on entry, and a cancelled account pick returns to it.
    d->DBEditEnter(QLatin1String(pole));
    e->setText(text);
    d->DBEditExit(QLatin1String(pole));
}

// Reads the dialog's data row, not the text in the edit. A null is shown as <null>, which keeps it
// apart from an empty string, and dates are brought to one format.
QString hodnotaUD2(const TFormUD2& d, const char* pole)
{
    const MemField f = d.Par.FieldByName(QLatin1String(pole));
    if (f.isNull()) return QStringLiteral("<null>");
    if (f.type() == MemFieldType::Date) return f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
    return f.AsString().trimmed();
}

QString textPdfDeniku(const QString& soubor) { return testsupport::textPdf(soubor, true); }

struct UcetniDenikTest : DenikTest {
    ZaznamDeniku zaznam;

    void SetUp() override
    {
        DenikTest::SetUp();
        // Prints started through u01 now end in the recorder; the PDF test replaces it with the
        // real runner.
        u01->NastavStrojSestav(&zaznam);
    }

    // Besides the common fixture: U2 150 and 151 of March, U1 7 of April.
    void naplnDalsi()
    {
        // The three documents are written in one transaction and committed, so that the print can
        // see them. The April document lies outside the periods 202401 to 202403 that the dialog
        // offers, and shows up only when a test asks for 202404.
        db::Transaction t(firma());
        const auto radek = radekDeniku;
        DokladDeniku a{QStringLiteral("U2"), 150, QDate(2024, 3, 10), 202403, 3, {radek("501000", "321000", "10.00")}};
        DokladDeniku b{QStringLiteral("U2"), 151, QDate(2024, 3, 11), 202403, 3, {radek("501000", "321000", "11.00")}};
        DokladDeniku c{QStringLiteral("U1"), 7, QDate(2024, 4, 2), 202404, 3, {radek("501000", "395000", "7.00")}};
        // The loop goes over addresses, because a braced list of the documents themselves would
        // hold constant copies.
        for (DokladDeniku* d : {&a, &b, &c}) ZapisDokladDeniku(t, *d, false);
        t.commit();
    }

    // The key is built from the journal's kind, yet the ledger dialog reads the same stored
    // period; the two selections share one remembered value.
    static QString klicHK() { return TFormUD2::KlicObdobi2(TFormUD2::ZadaniDenik, 2024); }
};

} // namespace

TEST_F(UcetniDenikTest, TheJournalPrintTakesTheSelectionOfItsDialog)
{
    naplnDenik();
    naplnDalsi();
    ui::Responder odpovedi;
    // An empty text means that the step leaves that field alone, so the dialog's own offer or rule
    // decides what is printed.
    struct Pripad {
        const char* nazev;
        const char* zdroj;
        const char* doklad1;
        const char* doklad2;
        const char* obdobi1;   // empty: as the dialog offers it
        const char* obdobi2;
        const char* beh;       // empty: nothing printed
        QStringList radky2az6;
    };
    // In the parameter lines a document that was not given reads 0. With only a first document,
    // 150, both lines read 150, because the single number closes the range as well.
    const Pripad pripady[] = {
        {"an empty source takes every source of the periods", "", "", "", "", "",
         "TUCDEN01 21 BV20014/1,BV20014/2,BV20014/3,MZ5/1,U21/1,U21/2,U2150/1,U2151/1",
         {"", "0", "0", "202401", "202403"}},
        {"one source", "BV", "", "", "", "", "TUCDEN01 21 BV20014/1,BV20014/2,BV20014/3",
         {"BV", "0", "0", "202401", "202403"}},
        {"a first document without a last one is that document alone", "U2", "150", "", "", "",
         "TUCDEN01 21 U2150/1", {"U2", "150", "150", "202401", "202403"}},
        {"a range of documents", "U2", "1", "150", "", "", "TUCDEN01 21 U21/1,U21/2,U2150/1",
         {"U2", "1", "150", "202401", "202403"}},
        {"the periods leave the other rows out", "", "", "", "202404", "202404", "TUCDEN01 21 U17/1",
         {"", "0", "0", "202404", "202404"}},
        {"nothing found is said and not printed", "FP", "", "", "", "", "", {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Messages and runs are cleared for each case, since both are compared as complete lists.
        odpovedi.clear();
        zaznam.behy.clear();
        // The step has to be queued before the print is called: the call opens the dialog and
        // returns only after the step has closed it.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD2*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), "Výběr účetních dat");
            EXPECT_EQ(d->typZadani, TFormUD2::ZadaniDenik);
            // the journal asks for source, documents, periods and dates only
            EXPECT_TRUE(d->ComboBoxZdroj->isVisibleTo(d));
            EXPECT_TRUE(d->DBEditDatum1->isVisibleTo(d));
            EXPECT_FALSE(d->DBEditUcet1->isVisibleTo(d));
            EXPECT_FALSE(d->RadioGroupHK->isVisibleTo(d));
            EXPECT_FALSE(d->CheckBoxExcel->isVisibleTo(d));
            d->ComboBoxZdroj->setCurrentIndex(d->ComboBoxZdroj->findText(QLatin1String(c.zdroj)));
            // Fields are filled from the first to the last, as a user would, and only where the
            // case has a text.
            if (*c.doklad1) zadejUD2(d, "Doklad1", QLatin1String(c.doklad1));
            if (*c.doklad2) zadejUD2(d, "Doklad2", QLatin1String(c.doklad2));
            if (*c.obdobi1) zadejUD2(d, "Obdobi1", QLatin1String(c.obdobi1));
            if (*c.obdobi2) zadejUD2(d, "Obdobi2", QLatin1String(c.obdobi2));
            d->btnOK->click();
        });
        // U2 and 1 are passed in, but the cases with BV or an empty source print just what the
        // dialog says: its selection wins over the arguments.
        const int radku = u01->TiskUcDenik(QStringLiteral("U2"), 1, 21);
        if (*c.beh) {
            EXPECT_EQ(zaznam.behy, QStringList({QString::fromUtf8(c.beh)}));
            // Each recorded row holds one slash, so counting slashes counts rows; the print must
            // return the same number, 8 in the first case.
            EXPECT_EQ(radku, zaznam.behy.value(0).count(QLatin1Char('/')));
            // Skipping two entries leaves out the template and the company name; source, two
            // documents and two periods remain.
            EXPECT_EQ(zaznam.parametry.mid(2), c.radky2az6);
            EXPECT_EQ(zaznam.parametry.value(1), TH002.Nazev.str());
            EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
        } else {
            EXPECT_EQ(radku, 0);
            EXPECT_TRUE(zaznam.behy.isEmpty());
            EXPECT_EQ(odpovedi.texts(), QStringList({"Podle zadaných parametrů nebyl nalezen žádný účetní doklad !"}));
        }
    }
}

TEST_F(UcetniDenikTest, EscOnTheDialogPrintsNothingAndRemembersNothing)
{
    naplnDenik();
    ui::Responder odpovedi;
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormUD2*>(w);
        ASSERT_NE(d, nullptr);
        // The period is changed before Esc, so a dialog that stored its value on cancelling would
        // leave 202402 behind.
        zadejUD2(d, "Obdobi2", "202402");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(u01->TiskUcDenik(QString(), 0, 21), 0);
    EXPECT_TRUE(zaznam.behy.isEmpty());
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    // An empty text is what the parameter store gives when nothing has been saved under the key.
    EXPECT_EQ(VratParam(TH002.CU, klicHK()), "");
}

TEST_F(UcetniDenikTest, TheLastPeriodChosenIsOfferedAgainToTheUserByTheLedgerDialog)
{
    naplnDenik();
    ui::Responder odpovedi;
    // Opens the ledger dialog just long enough for it to fill its row and closes it again. The
    // dialog itself is returned, because the callers read the row and the visibility of its
    // controls afterwards.
    auto ukazHlavniKnihu = [] {
        auto d = std::make_unique<TFormUD2>();
        // The kind is set before showing, as the offered values and visible fields depend on it.
        d->typZadani = TFormUD2::ZadaniHlavniKniha;
        d->show();
        QCoreApplication::processEvents();
        d->close();
        return d;
    };
    {
        // nothing stored yet: the current accounting period
        auto d = ukazHlavniKnihu();
        EXPECT_EQ(hodnotaUD2(*d, "Obdobi1"), "202401");
        EXPECT_EQ(hodnotaUD2(*d, "Obdobi2"), "202403");
        // the ledger's inputs and options
        EXPECT_TRUE(d->DBEditUcet1->isVisibleTo(d.get()));
        EXPECT_TRUE(d->DBEditKurz->isVisibleTo(d.get()));
        EXPECT_FALSE(d->DBEditJazyk->isVisibleTo(d.get()));
        EXPECT_TRUE(d->RadioGroupHK->isVisibleTo(d.get()));
        EXPECT_EQ(d->RadioGroupHK->itemIndex(), 0);
        EXPECT_TRUE(d->CheckBoxExcel->isVisibleTo(d.get()));
        EXPECT_TRUE(d->CheckBoxExcel->isEnabled());
        EXPECT_TRUE(d->CheckBoxInventura->isVisibleTo(d.get()));
        EXPECT_FALSE(d->CheckBoxKomplex->isVisibleTo(d.get()));
    }
    // The journal print stores the last period of an accepted selection for this user.
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormUD2*>(w);
        ASSERT_NE(d, nullptr);
        zadejUD2(d, "Obdobi2", "202404");
        d->btnOK->click();
    });
    // Six rows come from the common fixture alone: three of BV, one of MZ and two of U2. Widening
    // the selection to 202404 adds none, since the further documents are not written in this test.
    EXPECT_EQ(u01->TiskUcDenik(QString(), 0, 21), 6);
    EXPECT_EQ(VratParam(TH002.CU, klicHK()), "202404");
    EXPECT_EQ(ukazHlavniKnihu()->Par.FieldByName("Obdobi2").AsInteger(), 202404);
    // another user has none; a stored text that is no number is not taken
    TH002.CU = 4;
    EXPECT_EQ(ukazHlavniKnihu()->Par.FieldByName("Obdobi2").AsInteger(), 202403);
    // Stored under the new user's key, so the fallback to 202403 now comes from the unusable text
    // and not from a missing value.
    ZapisParam(TH002.CU, klicHK(), QStringLiteral("březen"));
    EXPECT_EQ(ukazHlavniKnihu()->Par.FieldByName("Obdobi2").AsInteger(), 202403);
    // The user number is global, so it is set back after the test.
    TH002.CU = 3;
}

TEST_F(UcetniDenikTest, LeavingAFieldAppliesItsRuleOnlyWhenItsValueChanged)
{
    // The account 311000 is added so that 311, completed with zeros, is found in the chart and no
    // picker opens.
    proved(firma(), "insert into HC01 (UCET, NAZEVUCTU, SALDO) values ('311000', 'Odběratelé', '1')");
    // A firm database without the posting kinds' list (the template has it, empty).
    proved(firma(), "drop table UC11");
    ui::Responder odpovedi;
    struct Pripad {
        const char* nazev;
        int typ;
        const char* predem;     // "field=value" set before the field is entered
        const char* pole;
        const char* text;
        const char* sledovane;  // field looked at afterwards
        const char* ocekavane;
    };
    // A period sets a date: 202402 gives 01.02.2024 as the first date and 29.02.2024, the leap
    // day, as the last. The unchanged case starts from 15.01.2024 and retypes the offered 202401;
    // had the rule run, the date would have become 01.01.2024.
    const Pripad pripady[] = {
        {"the first period sets the first date", 1, "", "Obdobi1", "202402", "Datum1", "01.02.2024"},
        {"the first period in the ledger too", 2, "", "Obdobi1", "202312", "Datum1", "01.12.2023"},
        {"the first period of the cash journal leaves the date", 11, "", "Obdobi1", "202402", "Datum1", "01.01.2024"},
        {"a first period that is no month gives today", 1, "", "Obdobi1", "202413", "Datum1",
         "today"},
        {"the last period leaves an empty last date empty", 1, "", "Obdobi2", "202402", "Datum2", "<null>"},
        {"the last period moves a last date to its end", 1, "Datum2=31.03.2024", "Obdobi2", "202402", "Datum2",
         "29.02.2024"},
        {"an unchanged period does not touch the date", 1, "Datum1=15.01.2024", "Obdobi1", "202401", "Datum1",
         "15.01.2024"},
        {"an account is completed to six characters", 2, "", "Ucet1", "311", "Ucet1", "311000"},
        {"the second account too", 2, "", "Ucet2", "5010", "Ucet2", "501000"},
        {"a comma list of accounts stays as typed", 2, "", "Ucet1", "311,321", "Ucet1", "311,321"},
        {"a posting kind without its code list is taken as typed", 11, "", "DP1", "01", "DP1", "01"},
        {"a centre without its code list is taken as typed", 2, "", "Stred1", "S1", "Stred1", "S1"},
        {"analytics without their code list are taken as typed", 2, "Stred1=S1", "Anal1", "A1", "Anal1", "A1"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        odpovedi.clear();
        // A new dialog for each case, so no value or remembered entry state carries over from the
        // case before.
        TFormUD2 d;
        d.typZadani = c.typ;
        // Called directly, which fills the row for the chosen kind without a window on the screen.
        d.FormShow();
        if (*c.predem) {
            // "Datum2=31.03.2024" is split at the equals sign into the field name and its value.
            const QString p = QString::fromLatin1(c.predem);
            d.Par.Edit();
            d.Par.FieldByName(p.section('=', 0, 0)).setAsString(p.section('=', 1));
            d.Par.Post();
            // The row was changed past the edits, so they are refreshed before the field is
            // entered.
            d.ObnovEdity();
        }
        zadejUD2(&d, c.pole, QLatin1String(c.text));
        // The expected date of the month 13 case depends on the day of the run, so it is worked
        // out here and not in the table.
        const QString ocekavane = qstrcmp(c.ocekavane, "today") == 0
                                      ? programtime::today().toString(QStringLiteral("dd.MM.yyyy"))
                                      : QString::fromUtf8(c.ocekavane);
        EXPECT_EQ(hodnotaUD2(d, c.sledovane), ocekavane);
        // The edit must agree with the row after the rule has run; a null date shows as an empty
        // edit.
        EXPECT_EQ(d.editPole(QLatin1String(c.sledovane))->text(), ocekavane == "<null>" ? QString() : ocekavane);
        EXPECT_EQ(d.editPole(QLatin1String(c.pole))->styleSheet(), QString()) << "the colour returns";
        EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    }
}

TEST_F(UcetniDenikTest, AnAccountNotInTheChartIsPickedFromItOrKeepsItsValue)
{
    ui::Responder odpovedi;
    TFormUD2 d;
    d.typZadani = TFormUD2::ZadaniHlavniKniha;
    d.FormShow();
    // 221 is completed to 221000, which the chart has, so no picker opens; no script is waiting
    // for one here.
    zadejUD2(&d, "Ucet1", "221");
    EXPECT_EQ(hodnotaUD2(d, "Ucet1"), "221000");
    {
        // not in the chart: the picker opens near the typed account and its choice is taken
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c, nullptr);
            // The typed 3 matches no account, and the picker stands on 321000, the one that
            // accepting then takes.
            EXPECT_EQ(c->pFIBDataSetC.FieldByName("UCET").AsString().trimmed(), "321000");
            c->accept();
        });
        zadejUD2(&d, "Ucet1", "3");
        EXPECT_EQ(hodnotaUD2(d, "Ucet1"), "321000");
    }
    {
        // the pick cancelled: the account the field had when it was entered
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        // 999 has no account either. On cancelling, the field returns to 321000, the value from
        // the pick before, so the order of these blocks matters.
        zadejUD2(&d, "Ucet1", "999");
        EXPECT_EQ(hodnotaUD2(d, "Ucet1"), "321000");
    }
    {
        // an emptied account is checked too
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        // Emptying the field is not a way round the check: the picker opens again, and cancelling
        // it brings the account back.
        zadejUD2(&d, "Ucet1", "");
        EXPECT_EQ(hodnotaUD2(d, "Ucet1"), "321000");
    }
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(UcetniDenikTest, TheCashJournalModeOffersDocumentTypesPostingKindsAndBookCodes)
{
    ui::Responder odpovedi;
    // a stored last period of the cash journal
    ZapisParam(TH002.CU, TFormUD2::KlicObdobi2(TFormUD2::ZadaniPenezniDenik, 2024), QStringLiteral("202402"));
    TFormUD2 d;
    d.typZadani = TFormUD2::ZadaniPenezniDenik;
    d.show();
    QCoreApplication::processEvents();
    QStringList polozky;
    for (int i = 0; i < d.ComboBoxZdroj->count(); ++i) polozky << d.ComboBoxZdroj->itemText(i);
    EXPECT_EQ(polozky, QStringList({" ", "B", "P", "V", "O"}));
    EXPECT_EQ(d.LabelUcet->text(), "Druh zaúčtování");
    EXPECT_EQ(d.LabelDatumInv->text(), "Kód dokladu");
    // The same controls serve other fields in this mode: the account edit writes to DP1 and the
    // print date edit to KOD2, with their labels changed to match.
    EXPECT_EQ(d.poleEditu(d.DBEditUcet1), "DP1");
    EXPECT_EQ(d.poleEditu(d.DBEditDatumTisk), "KOD2");
    EXPECT_FALSE(d.RadioGroupHK->isVisibleTo(&d));
    EXPECT_TRUE(d.DBEditFaktura1->isVisibleTo(&d));
    EXPECT_EQ(hodnotaUD2(d, "Obdobi1"), "202401");
    EXPECT_EQ(hodnotaUD2(d, "Obdobi2"), "202402");
    EXPECT_EQ(hodnotaUD2(d, "Datum1"), "01.01.2024");
    EXPECT_EQ(hodnotaUD2(d, "Datum2"), "29.02.2024");
    EXPECT_EQ(d.DBEditDatum2->text(), "29.02.2024");
    // the document type and a book code go into the row
    d.ComboBoxZdroj->setCurrentIndex(2);
    zadejUD2(&d, "Kod1", "3");
    EXPECT_EQ(hodnotaUD2(d, "Zdroj"), "P");
    EXPECT_EQ(hodnotaUD2(d, "Kod1"), "3");
    d.close();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(UcetniDenikTest, TheCheckBoxesOfTheLedgerFollowEachOther)
{
    ui::Responder odpovedi;
    // the euro rate of the first day of the last period is in the rate table
    proved(firma(), "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2024-03-01', 25.345)");
    TFormUD2 d;
    d.typZadani = TFormUD2::ZadaniHlavniKniha;
    d.FormShow();
    // Excel enables the complex analysis; clearing it clears and disables that
    d.CheckBoxExcel->setChecked(true);
    EXPECT_TRUE(d.CheckBoxKomplex->isEnabled());
    // Ticking the complex analysis fixes the ledger choice at its first item and locks it, and
    // fills in the language DE and the rate 25.345.
    d.CheckBoxKomplex->setChecked(true);
    EXPECT_EQ(d.RadioGroupHK->itemIndex(), 0);
    EXPECT_FALSE(d.RadioGroupHK->isEnabled());
    EXPECT_EQ(hodnotaUD2(d, "Jazyk"), "DE");
    EXPECT_EQ(d.Par.FieldByName("Kurz").AsCurrency(), kc("25.345"));
    // One click has to undo the whole chain: the dependent box is cleared and disabled, and the
    // ledger choice is released.
    d.CheckBoxExcel->setChecked(false);
    EXPECT_FALSE(d.CheckBoxKomplex->isChecked());
    EXPECT_FALSE(d.CheckBoxKomplex->isEnabled());
    EXPECT_TRUE(d.RadioGroupHK->isEnabled());
    // monthly analysis in thousands
    d.CheckBoxMesice->setChecked(true);
    EXPECT_TRUE(d.CheckBoxTisice->isChecked());
    // the inventory fills the empty inventory and print dates, and keeps filled ones
    d.CheckBoxInventura->setChecked(true);
    // 31.03.2024 is the last day of the last period, 202403; the print date is today.
    EXPECT_EQ(hodnotaUD2(d, "DatumInv"), "31.03.2024");
    EXPECT_EQ(hodnotaUD2(d, "DatumTisk"), programtime::today().toString("dd.MM.yyyy"));
    // The box is cleared first, because setting an already ticked box again is no change and would
    // not run its handler. The typed 15.03.2024 differs from the month's end, so an overwritten
    // date would be noticed.
    d.CheckBoxInventura->setChecked(false);
    zadejUD2(&d, "DatumInv", "15.03.2024");
    d.CheckBoxInventura->setChecked(true);
    EXPECT_EQ(hodnotaUD2(d, "DatumInv"), "15.03.2024");
    // in the journal's mode the inventory fills nothing
    TFormUD2 j;
    j.typZadani = TFormUD2::ZadaniDenik;
    j.FormShow();
    j.CheckBoxInventura->setChecked(true);
    EXPECT_EQ(hodnotaUD2(j, "DatumInv"), "<null>");
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(UcetniDenikTest, EnterMovesToTheNextControlAndTypedDatesAreCompleted)
{
    naplnDenik();
    naplnDalsi();
    ui::Responder odpovedi;
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormUD2*>(w);
        ASSERT_NE(d, nullptr);
        // the journal's selection starts at the source list
        d->activateWindow();
        QCoreApplication::processEvents();
        // An assertion and not an expectation, since the key presses that follow make sense only
        // from this starting point.
        ASSERT_EQ(QApplication::focusWidget(), d->ComboBoxZdroj);
        d->ComboBoxZdroj->setCurrentIndex(d->ComboBoxZdroj->findText("U2"));
        QTest::keyClick(d->ComboBoxZdroj, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->DBEditDoklad1);
        testsupport::napisAOdesli(d->DBEditDoklad1, "150");
        EXPECT_EQ(QApplication::focusWidget(), d->DBEditDoklad2);
        EXPECT_EQ(hodnotaUD2(*d, "Doklad1"), "150");
        // The last document is passed over empty and is later printed as 150, taken from the
        // first.
        QTest::keyClick(d->DBEditDoklad2, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->DBEditObdobi1);
        testsupport::napisAOdesli(d->DBEditObdobi1, "202402");
        EXPECT_EQ(hodnotaUD2(*d, "Datum1"), "01.02.2024");
        QTest::keyClick(d->DBEditObdobi2, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->DBEditDatum1);
        // a date field takes only date characters; a short date is completed on Enter
        d->DBEditDatum2->setFocus();
        // The x is dropped while typing, which leaves 31.3.2024, and Enter completes it to
        // 31.03.2024.
        testsupport::napisAOdesli(d->DBEditDatum2, "3x1.3.2024");
        EXPECT_EQ(hodnotaUD2(*d, "Datum2"), "31.03.2024");
        d->btnOK->click();
    });
    // Document 150 is dated 10 March in period 202403, within both the typed periods and the
    // dates, so its single row is printed. The mode 22 is passed on unchanged.
    EXPECT_EQ(u01->TiskUcDenik(QString(), 0, 22), 1);
    EXPECT_EQ(zaznam.behy, QStringList({"TUCDEN01 22 U2150/1"}));
    EXPECT_EQ(zaznam.parametry.mid(2), QStringList({"U2", "150", "150", "202402", "202403"}));
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
}

TEST_F(UcetniDenikTest, TheJournalWindowsPrintListReachesTheJournalPrint)
{
    naplnDenik();
    ui::Responder odpovedi;
    TFormU11* k = otevri();
    // At least two entries are required before index 1 is read.
    ASSERT_GE(k->f6pocet, 2);
    EXPECT_EQ(k->f6param[1].NAZEV.str(), "TUCDEN01");
    EXPECT_EQ(k->f6param[1].POPIS.str(), "Účetní deník");
    {
        // Two dialogs open one after the other during a single click, and the steps are used in
        // that order: the print list first, then the selection. Row 1 of the list is the entry
        // checked above, and the preview button leads to mode 21.
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_NE(d, nullptr);
            d->ListBox1->setCurrentRow(1);
            d->btnPreview->click();
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormUD2*>(w);
            ASSERT_NE(d, nullptr);
            d->ComboBoxZdroj->setCurrentIndex(d->ComboBoxZdroj->findText("MZ"));
            d->btnOK->click();
        });
        k->btnF6->click();
    }
    EXPECT_EQ(zaznam.behy, QStringList({"TUCDEN01 21 MZ5/1"}));
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("; ").toStdString();
    // the framework's own run does not follow
    zaznam.behy.clear();
    // Starts as false so that the check below proves the call set it. It comes back true even
    // though the selection was cancelled, which tells the caller that the print has been dealt
    // with.
    bool konec = false;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        k->PripravDataTisk(21, QStringLiteral("TUCDEN01"), konec);
    }
    EXPECT_TRUE(konec);
    EXPECT_TRUE(zaznam.behy.isEmpty());
    ZrusFormTD1();
}

TEST_F(UcetniDenikTest, TheJournalSavedAsPdfHoldsItsDocumentsAccountsAndAmounts)
{
    // The text of the PDF is read with an outside program; where it is not installed the test is
    // skipped, not failed.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The page settings are global: they are kept here, set to defaults so the layout does not
    // depend on earlier tests, and put back at the end.
    const TNastaveniStrany puvodni = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany{};
    naplnDenik();
    naplnDalsi();
    ui::Responder odpovedi;
    ASSERT_TRUE(instalujSablony({"TUCDEN01.pts"}));
    SpoustecTisku sp;   // the program's runner with the catalogue's templates
    u01->NastavStrojSestav(&sp);
    const QString soubor = logDir.filePath(QStringLiteral("denik.pdf"));
    // In this run the mail subject carries the target path behind a # sign, and the PDF is
    // expected at exactly that path.
    u01->mailPredmet = QStringLiteral("#") + soubor;
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormUD2*>(w);
        ASSERT_NE(d, nullptr);
        d->ComboBoxZdroj->setCurrentIndex(d->ComboBoxZdroj->findText("BV"));
        d->btnOK->click();
    });
    // Three rows, the lines of BV 20014; mode 44 goes through the real runner, and no message may
    // appear.
    EXPECT_EQ(u01->TiskUcDenik(QString(), 0, 44), 3);
    EXPECT_EQ(odpovedi.texts(), QStringList()) << odpovedi.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QFileInfo::exists(soubor));
    const QString text = textPdfDeniku(soubor);
    for (const QString& co : {QStringLiteral("Účetní deník"), QStringLiteral("20014"), QStringLiteral("321000"),
                              QStringLiteral("221000"), QStringLiteral("05.03.2024"), QStringLiteral("202401"),
                              QStringLiteral("202403"), QStringLiteral("Celkem")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // the amounts of the rows and their total
    for (const char* castka : {"200", "300", "1000", "1500"}) {
        const QString c = QLatin1String(castka);
        // From four digits on the amount may be grouped: 1500 becomes 1 500 with a no-break space,
        // while 200 stays as it is. The check also accepts an ordinary space, no grouping, and a
        // decimal point in the ungrouped form.
        const QString mezera = c.size() > 3 ? c.left(c.size() - 3) + QChar(0x00A0) + c.right(3) : c;
        EXPECT_TRUE(text.contains(c + QStringLiteral(",00")) || text.contains(c + QStringLiteral(".00"))
                    || text.contains(c.left(c.size() - 3) + QLatin1Char(' ') + c.right(3) + QStringLiteral(",00"))
                    || text.contains(mezera + QStringLiteral(",00")))
            << castka << " in\n" << text.toStdString();
    }
    // nothing of the other sources
    EXPECT_FALSE(text.contains(QStringLiteral("501000")));
    EXPECT_FALSE(text.contains(QStringLiteral("30000")));
    NastaveniStrany = puvodni;
}
