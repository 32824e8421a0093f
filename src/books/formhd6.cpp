/*
 * Lets the user change the stored settings of one book: opening at startup, refresh, search,
 * filter, fonts and background colour. OtevriNastaveniKnihy loads them through
 * TSluzbaNastaveniKnihy, Nastav puts them into the controls, and Hodnoty gathers them again when
 * they are saved. Saving leaves the dialog open, and the column layout is stored apart from the
 * rest by its own button. On closing, the book is sent a message to refresh.
 */
#include "books/formhd6.h"
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "books/formh90.h"
#include "books/pravidlaknih.h"
#include "books/provadecukonu.h"
#include "books/sloupce.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/journal/log.h"

namespace {

// The step of 2 applies to the arrows only: a typed 11 is accepted and kept.
QSpinBox* pismo(QWidget* rodic)
{
    auto* s = new QSpinBox(rodic);
    s->setRange(8, 16);
    s->setSingleStep(2);
    s->setValue(10);
    return s;
}

// The caption of the book's own filter, for the books whose rules give one.
QString textFiltru(const QString& tabulka)
{
    // Empty both for a table without rules and for rules without a caption; Nastav then hides the
    // filter check box.
    const TPravidlaKnihy* p = PravidlaKnihy(tabulka);
    return p && p->textFiltruKnihy ? p->textFiltruKnihy() : QString();
}

} // namespace

// The book may be null: saving the columns then does nothing and closing posts no message.
TFormHD6::TFormHD6(TFormH90* kniha, QWidget* parent) : QDialog(parent), hd6_kniha(kniha)
{
    setObjectName(QStringLiteral("FormHD6"));
    setWindowTitle(QStringLiteral("Nastavení knihy"));
    auto* l = new QVBoxLayout(this);
    EditNazevKnihy = new QLineEdit(this);
    EditNazevKnihy->setReadOnly(true);
    l->addWidget(EditNazevKnihy);

    auto* zakladni = new QGroupBox(QStringLiteral("Základní"), this);
    auto* z = new QVBoxLayout(zakladni);
    auto* radek = new QHBoxLayout;
    CheckBox101 = new QCheckBox(QStringLiteral("Otevřít knihu při startu aplikace Korvantis na tomto PC"), zakladni);
    EditPor = new QLineEdit(zakladni);
    EditPor->setObjectName(QStringLiteral("EditPor"));
    EditPor->setMaximumWidth(50);
    radek->addWidget(CheckBox101);
    radek->addWidget(new QLabel(QStringLiteral("Pořadí:"), zakladni));
    radek->addWidget(EditPor);
    z->addLayout(radek);
    CheckBox102 = new QCheckBox(QStringLiteral("Vypnout obnovení dat (refresh) po přepnutí z jiného okna"), zakladni);
    CheckBox103 = new QCheckBox(QStringLiteral("Vyhledávat během zadávání klíče po F3"), zakladni);
    CheckBox901 = new QCheckBox(QStringLiteral("Zapnout filtr - podle knihy"), zakladni);
    // Stays hidden until Nastav finds a caption for the book's filter.
    CheckBox901->hide();
    for (QCheckBox* c : {CheckBox102, CheckBox103, CheckBox901}) z->addWidget(c);
    l->addWidget(zakladni);

    auto* pisma = new QGroupBox(QStringLiteral("Písmo"), this);
    auto* p = new QFormLayout(pisma);
    SpinEdit201 = pismo(pisma);
    SpinEdit202 = pismo(pisma);
    p->addRow(QStringLiteral("Seznam - horní tabulka"), SpinEdit201);
    p->addRow(QStringLiteral("Seznam - dolní tabulka"), SpinEdit202);
    auto* barva = new QHBoxLayout;
    btnBarvaPozadi = new QPushButton(QStringLiteral("..."), pisma);
    EditUkazkaBarvy = new QLineEdit(QStringLiteral("Ukázka"), pisma);
    EditUkazkaBarvy->setReadOnly(true);
    barva->addWidget(btnBarvaPozadi);
    barva->addWidget(EditUkazkaBarvy);
    p->addRow(QStringLiteral("Barva pozadí"), barva);
    l->addWidget(pisma);

    auto* dole = new QHBoxLayout;
    btnUlozit = new QPushButton(QStringLiteral("Uložit nastavení"), this);
    btnUlozSloupce = new QPushButton(QStringLiteral("Uložit nastavení sloupců"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* b : {btnUlozit, btnUlozSloupce, btnKonec}) {
        // An auto-default button with the focus takes Enter as a click before the dialog's
        // keyPressEvent sees it, so this is switched off for the three.
        b->setAutoDefault(false);
        dole->addWidget(b);
    }
    l->addLayout(dole);
    connect(btnUlozit, &QPushButton::clicked, this, [this] { btnUlozitClick(); });
    connect(btnUlozSloupce, &QPushButton::clicked, this, [this] { btnUlozSloupceClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBarvaPozadi, &QPushButton::clicked, this, [this] { btnBarvaPozadiClick(); });
    ukazBarvu();
}

void TFormHD6::Nastav(const TNastaveniKnihy& n, const QString& nazevKnihy)
{
    EditNazevKnihy->setText(nazevKnihy);
    CheckBox101->setChecked(n.otevrit);
    // Zero or less means no order and is shown as an empty field, not as 0.
    EditPor->setText(n.poradi > 0 ? QString::number(n.poradi) : QString());
    CheckBox102->setChecked(n.bezObnovy);
    CheckBox103->setChecked(n.hledatF3);
    const QString filtr = textFiltru(hd6_tabulka);
    CheckBox901->setVisible(!filtr.isEmpty());
    if (!filtr.isEmpty()) CheckBox901->setText(filtr);
    // Set even when the box is hidden, so that Hodnoty returns the loaded value and saving does
    // not change it.
    CheckBox901->setChecked(n.filtr);
    // A stored size outside the range is moved to its nearest end: 20 shows as 16, and the next
    // save writes 16.
    SpinEdit201->setValue(qBound(8, n.pismo1, 16));
    SpinEdit202->setValue(qBound(8, n.pismo2, 16));
    barvaPoz = n.barva;
    ukazBarvu();
}

// Passes back through ok whether the order could be read, but drops the message. A caller that
// gives no pointer has to check the order beforehand.
TNastaveniKnihy TFormHD6::Hodnoty(bool* ok) const
{
    TNastaveniKnihy n;
    QString zprava;
    const bool poradi = CtiPoradiKnihy(EditPor->text(), n.poradi, zprava);
    if (ok) *ok = poradi;
    n.otevrit = CheckBox101->isChecked();
    n.bezObnovy = CheckBox102->isChecked();
    n.hledatF3 = CheckBox103->isChecked();
    n.filtr = CheckBox901->isChecked();
    n.pismo1 = SpinEdit201->value();
    n.pismo2 = SpinEdit202->value();
    n.barva = barvaPoz;
    return n;
}

void TFormHD6::btnUlozitClick()
{
    QString zprava;
    int poradi = 0;
    // The order is read here first, for its message and to return the focus to the field; Hodnoty
    // below then reads the same text again without reporting.
    if (!CtiPoradiKnihy(EditPor->text(), poradi, zprava)) {
        ui::ShowMessage(zprava);
        EditPor->setFocus();
        return;
    }
    const TSluzbaNastaveniKnihy s(DataModule1->pFIBDBSys, TH002.LanCisloPC);
    const TVysledekUkonu v = s.Zapis(hd6_tabulka, Hodnoty());
    // Only a failure is reported; after a successful save the dialog just stays open.
    if (!v) ui::ShowMessage(v.zprava);
}

void TFormHD6::btnUlozSloupceClick()
{
    if (!hd6_kniha || !hd6_kniha->DataSource1) return;
    // The layout is stored at the font size this workstation keeps for the list.
    const TSluzbaNastaveniKnihy s(DataModule1->pFIBDBSys, TH002.LanCisloPC);
    // Used when the settings cannot be read: the error goes to the log only and the columns are
    // still saved. The size comes from the stored settings, so a change in SpinEdit201 counts only
    // once it has been saved.
    int velikost = 10;
    try {
        velikost = s.Nacti(hd6_tabulka).pismo1;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    ColumnsSave1(hd6_kniha->DataSource1->sloupce(), hd6_tabulka, QString(), QString(), 1, velikost, 10);
}

void TFormHD6::btnBarvaPozadiClick()
{
    QColorDialog d(BarvaZHodnoty(barvaPoz), this);
    d.setObjectName(QStringLiteral("ColorDialog1"));
    // Cancelling keeps the previous colour. An accepted one changes only barvaPoz and the sample,
    // and is stored with the next save of the settings.
    if (SpustDialog(d) != QDialog::Accepted) return;
    barvaPoz = HodnotaBarvy(d.selectedColor());
    ukazBarvu();
}

void TFormHD6::ukazBarvu()
{
    QPalette p = EditUkazkaBarvy->palette();
    p.setColor(QPalette::Base, BarvaZHodnoty(barvaPoz));
    // Fixed, so that the sample does not take its text colour from the system theme.
    p.setColor(QPalette::Text, Qt::black);
    EditUkazkaBarvy->setPalette(p);
}

void TFormHD6::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+Enter saves from any field that lets the key through. Tested before plain Enter, which
    // would otherwise swallow it; Key_Enter is the one on the numeric keypad.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        btnUlozitClick();
        return;
    }
    // Enter alone closes nothing: the settings are saved by their button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    // Other keys keep their usual meaning in a dialog, such as Esc, which rejects it.
    QDialog::keyPressEvent(e);
}

// The Konec button and Esc both end here, since reject calls done. The message is posted, not
// sent, so the book handles it later from the event queue, which also takes ownership of the
// event.
void TFormHD6::done(int r)
{
    // Whatever was saved or not, the book reads its settings again.
    if (hd6_kniha) QApplication::postEvent(hd6_kniha, new ZpravaOkna(ZpravaObnov, 0));
    QDialog::done(r);
}

void OtevriNastaveniKnihy(TFormH90* kniha)
{
    if (!kniha || !DataModule1) return;
    TFormHD6 d(kniha, kniha->window());
    // Set before Nastav, which looks up the filter caption by this name; both saves write under it
    // too.
    d.hd6_tabulka = kniha->Tabulka.str();
    try {
        const TSluzbaNastaveniKnihy s(DataModule1->pFIBDBSys, TH002.LanCisloPC);
        d.Nastav(s.Nacti(d.hd6_tabulka), kniha->nazevKnihy2);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nastavení knihy nelze načíst !"));
        // The dialog is not opened after a failed load, so its initial values cannot be saved over
        // the stored settings.
        return;
    }
    // The dialog is a local object and is destroyed when this call returns.
    SpustDialog(d);
}
