/*
 * Builds the input dialog of a reminder run on top of TFormHD0 and hands its answers over as plain
 * values. The typed fields live in the row HD01, which the code writes between Edit and Post and
 * then shows through ObnovEdity; radio groups and check boxes hold their own state. The
 * constructor lays out the controls, ties them together and sets the defaults, after which
 * NastavVyber or NastavTisk turns the same controls to one of the two uses. Each showing reads the
 * account again into ucet.
 */
#include "accounting/faktury/formud8.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

TFormUD8::TFormUD8(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUD8"));
    setWindowTitle(QStringLiteral("Tisk upomínek"));
    if (Label1) Label1->setText(QStringLiteral("Datum vystavení"));
    int radek = 3;
    EditDatSplat = PridejRozsah(radek, QStringLiteral("Do data splatnosti"), QStringLiteral("DatSplat1"));
    EditKniha1 = PridejRozsah(radek, QStringLiteral("Kniha faktur"), QStringLiteral("Kniha1"), &EditKniha2, QStringLiteral("Kniha2"));
    EditSklad1 = PridejRozsah(radek, QStringLiteral("Bankovní účet"), QStringLiteral("Sklad1"));
    {
        auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
        EditPopis = new QLineEdit(Panel1);
        EditPopis->setObjectName(QStringLiteral("Popis"));
        EditPopis->setReadOnly(true);
        EditPopis->setFocusPolicy(Qt::NoFocus);
        // PridejRozsah has already moved radek on, so radek - 1 is the bank account's own row and
        // the name stands beside the code.
        g->addWidget(EditPopis, radek - 1, 2);
    }
    EditTermin = PridejRozsah(radek, QStringLiteral("Termín upomínky"), QStringLiteral("Termin1"));
    EditVztah1 = PridejRozsah(radek, QStringLiteral("Vybrat podle vztahu"), QStringLiteral("Vztah1"));
    EditVztah2 = PridejRozsah(radek, QStringLiteral("Vynechat podle vztahu"), QStringLiteral("Vztah2"));
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    // Captures radek by reference: each call takes the next free row across three columns, so the
    // order of the calls is the order on screen.
    const auto box = [&](const char* jmeno, const char* text, bool zaskrtnout) {
        auto* c = new QCheckBox(QString::fromUtf8(text), Panel1);
        c->setObjectName(QLatin1String(jmeno));
        c->setChecked(zaskrtnout);
        g->addWidget(c, radek++, 0, 1, 3);
        return c;
    };
    CheckBox1 = box("CheckBox1", "Zohlednit zaslané upomínky", true);
    CheckBoxFirma = box("CheckBoxFirma", "Tisk pro aktuální firmu", true);
    CheckBox2 = box("CheckBox2", "Vybrat faktury se splatností   ( mimo dobírky, ... )", false);
    CheckBox3 = box("CheckBox3", "Vybrat pouze neuhrazené (bez částečně uhrazených)", false);
    CheckBox4 = box("CheckBox4", "Rozeslat upomínky mailem (po jednotlivých firmách)", false);
    CheckBox5 = box("CheckBox5", "Provést zápis do knihy upomínek", true);
    RadioGroup1->setTitle(QStringLiteral("Pořadí upomínky"));
    RadioGroup1->setItems({QStringLiteral("1. Upomínka"), QStringLiteral("2. Upomínka"), QStringLiteral("3. Upomínka")});
    RadioGroup2->setTitle(QStringLiteral("Zaslána upomínka"));
    RadioGroup2->setItems({QStringLiteral("Nebyla"), QStringLiteral("1. Upomínka"), QStringLiteral("2. Upomínka"),
                           QStringLiteral("3. Upomínka")});
    FormCreate();

    // the level chosen selects the one below as the level already sent
    for (QRadioButton* b : RadioGroup1->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::toggled, this, [this](bool zap) {
            // toggled fires for the button going off as well as for the one going on; zap lets
            // only the latter act. The index is copied unchanged because RadioGroup2 starts with
            // "Nebyla": "2. Upomínka" has index 1 here, and index 1 there is "1. Upomínka".
            if (zap) RadioGroup2->setItemIndex(RadioGroup1->itemIndex());
        });
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox4}) connect(c, &QCheckBox::clicked, this, [this] { zaslanaPovolena(); });
    // the book's write and the mailing exclude each other
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool zap) {
        if (zap) CheckBox4->setChecked(false);
        // Unticking CheckBox5 only makes CheckBox4 available again; a tick it had before is not
        // brought back.
        CheckBox4->setEnabled(!zap);
    });
    // CheckBox5 was ticked before the connection above existed, so its effect on CheckBox4 has to
    // be applied once by hand.
    CheckBox4->setEnabled(!CheckBox5->isChecked());
    connect(EditSklad1, &QLineEdit::editingFinished, this, [this] { NactiUcet(); });

    // the defaults of a run
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).Clear();
    HD01->FieldByName(QStringLiteral("Datum2")).Clear();
    // On 10 March the due-date limit becomes 8 March; with UpomSplat 7 the term below becomes 17
    // March.
    HD01->FieldByName(QStringLiteral("DatSplat1")).setAsDate(programtime::today().addDays(-2));
    HD01->FieldByName(QStringLiteral("Termin1")).setAsDate(programtime::today().addDays(TU001.UpomSplat));
    if (DataModule1) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard gd(tr);
            // Sklad1 is filled only from a code above zero. Without a data module, or when the
            // read fails, the dialog still opens, just without this default; an error goes to the
            // log alone.
            if (const int k = upominky::VychoziUcet(tr, TU001.FVFUhr.str()); k > 0)
                HD01->FieldByName(QStringLiteral("Sklad1")).setAsInteger(k);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    HD01->Post();
    ObnovEdity();
}

// EditSklad1 and EditTermin are not in the list, so the account and the term stay editable while
// the letters are printed.
void TFormUD8::setSelectionEnabled(bool zapnout)
{
    for (QLineEdit* e : {DBEdit1, DBEdit2, EditDatSplat, EditKniha1, EditKniha2, EditVztah1, EditVztah2}) e->setEnabled(zapnout);
}

void TFormUD8::NastavVyber()
{
    setWindowTitle(QStringLiteral("Výběr faktur pro tisk upomínek"));
    setSelectionEnabled(true);
    RadioGroup2->setVisible(true);
    CheckBoxFirma->setVisible(false);
    CheckBox1->setText(QStringLiteral("Zohlednit zaslané upomínky"));
    CheckBox2->setVisible(true);
    CheckBox4->setVisible(false);
    CheckBox5->setChecked(false);
    btnTisk->setText(QStringLiteral("Vybrat faktury pro tisk"));
}

void TFormUD8::NastavTisk(int poradi, int ku)
{
    setWindowTitle(QStringLiteral("Tisk upomínek"));
    setSelectionEnabled(false);
    // poradi counts from 1 and the group from 0: 2 gives index 1, while 0 and 7 are pulled to
    // indexes 0 and 2. A change here also runs the level rule, which moves RadioGroup2 although it
    // is hidden below.
    RadioGroup1->setItemIndex(std::clamp(poradi, 1, 3) - 1);
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Sklad1")).setAsInteger(ku);
    HD01->Post();
    ObnovEdity();
    RadioGroup2->setVisible(false);
    CheckBoxFirma->setVisible(true);
    // The same box serves both uses under different captions, and its tick carries over from one
    // to the other.
    CheckBox1->setText(QStringLiteral("Zapsat do faktur příznak vystavení upomínky"));
    CheckBox2->setVisible(false);
    CheckBox4->setVisible(true);
    btnTisk->setText(QStringLiteral("Tisk podle zadání"));
}

void TFormUD8::showEvent(QShowEvent* e)
{
    TFormHD0::showEvent(e);
    // The code may have been set through HD01, which raises no editingFinished, so the account is
    // read here as well.
    NactiUcet();
    zaslanaPovolena();
    EditSklad1->setFocus();
}

void TFormUD8::zaslanaPovolena() { RadioGroup2->setEnabled(CheckBox1->isChecked()); }

void TFormUD8::NactiUcet()
{
    // Emptied first, so that a blank code or a failed read shows no name instead of the previous
    // account's.
    ucet = {};
    const int kod = KodUctu();
    if (kod > 0 && DataModule1) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard gd(tr);
            ucet = upominky::NactiUcet(tr, kod);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    EditPopis->setText(ucet.nazev);
}

upominky::Vyber TFormUD8::Vyber() const
{
    upominky::Vyber v;
    v.datum1 = DatumZadani("Datum1");
    v.datum2 = DatumZadani("Datum2");
    v.datSplat = DatumZadani("DatSplat1");
    // Blank or non-numeric text gives 0 for a book.
    v.kniha1 = TextZadani("Kniha1").toInt();
    v.kniha2 = TextZadani("Kniha2").toInt();
    v.vztah1 = upominky::SeznamVztahu(TextZadani("Vztah1"));
    v.vztah2 = upominky::SeznamVztahu(TextZadani("Vztah2"));
    v.zohlednit = CheckBox1->isChecked();
    // Index 0 is "Nebyla", so the value equals the level already sent, 0 to 3; a group with
    // nothing chosen (-1) counts as 0.
    v.zaslana = std::max(0, RadioGroup2->itemIndex());
    v.seSplatnosti = CheckBox2->isChecked();
    v.jenNeuhrazene = CheckBox3->isChecked();
    return v;
}

// The reverse of the index step in NastavTisk: index 1 gives level 2, and nothing chosen gives
// level 1.
int TFormUD8::Poradi() const { return std::clamp(RadioGroup1->itemIndex() + 1, 1, 3); }
int TFormUD8::KodUctu() const { return TextZadani("Sklad1").toInt(); }
QDate TFormUD8::Termin() const { return DatumZadani("Termin1"); }
