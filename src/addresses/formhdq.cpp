/*
 * Collects one GDPR processing record, or the choice to set or clear the restriction of
 * processing, for the marked firms. A change of type runs TypZmenen, which fills in the reason
 * from the callback or lets the user pick one. The two tick boxes exclude each other and lock the
 * record's fields through NastavPristupnost. Zaznam gives the record as entered, and the tick
 * boxes are read from the dialog.
 */
#include "addresses/formhdq.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "addresses/sluzbaadresare.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"
#include "platform/programtime.h"

namespace {
QString Q(const char* t) { return QString::fromUtf8(t); }
}   // namespace

TFormHDQ::TFormHDQ(int oznaceno, const QStringList& typy, std::function<QStringList(const QString&)> duvody, QWidget* parent)
    : QDialog(parent), duvody_(std::move(duvody))
{
    setObjectName(QStringLiteral("FormHDQ"));
    setWindowTitle(Q("Nastavení zpracování údajů GDPR"));
    auto* l = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(Q("Počet označených firem: ") + QString::number(oznaceno), this);
    auto* f = new QFormLayout(GroupBox1);
    DBComboBox1 = new QComboBox(GroupBox1);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->addItems(typy);
    EditNazev = new QLineEdit(GroupBox1);
    EditNazev->setObjectName(QStringLiteral("EditNazev"));
    // The validity starts today unless the user changes it; the end date is left empty.
    EditDatPlat = new QLineEdit(programtime::today().toString(QStringLiteral("dd.MM.yyyy")), GroupBox1);
    EditDatPlat->setObjectName(QStringLiteral("EditDatPlat"));
    EditDatUkon = new QLineEdit(GroupBox1);
    EditDatUkon->setObjectName(QStringLiteral("EditDatUkon"));
    auto* data = new QHBoxLayout;
    data->addWidget(EditDatPlat);
    data->addWidget(EditDatUkon);
    MemoPoznamka = new QPlainTextEdit(GroupBox1);
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    f->addRow(Q("Typ zpracování údajů"), DBComboBox1);
    f->addRow(Q("Důvod zpracování údajů"), EditNazev);
    f->addRow(Q("Platnost zpracování od - do"), data);
    f->addRow(Q("Poznámka"), MemoPoznamka);
    l->addWidget(GroupBox1);
    CheckBox1 = new QCheckBox(Q("Nastavit omezení zpracování údajů (GDPR čl. 18)"), this);
    CheckBox2 = new QCheckBox(Q("Zrušit omezení zpracování údajů"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    l->addWidget(CheckBox1);
    l->addWidget(CheckBox2);
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(Q("Zapsat nastavení GDPR"), this);
    btnKonec = new QPushButton(Q("Konec"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addStretch();
    tl->addWidget(btnOK);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // Clearing the other box fires its own toggled with false, which just refreshes the fields, so
    // the two handlers cannot loop. Both boxes may be off, and that is the state for writing a
    // record.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool z) {
        if (z) CheckBox2->setChecked(false);
        NastavPristupnost();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool z) {
        if (z) CheckBox1->setChecked(false);
        NastavPristupnost();
    });
    // When the user picks another type, this signal comes first and fills in the first reason;
    // activated follows and may open the list. Changes made by code do not emit activated, so they
    // never open it.
    connect(DBComboBox1, &QComboBox::currentTextChanged, this, [this] { TypZmenen(false); });
    connect(DBComboBox1, &QComboBox::activated, this, [this] { TypZmenen(true); });
    // The types were added before the signals were connected, so the first reason has to be filled
    // in here.
    TypZmenen(false);
}

// The fields are open just while neither restriction box is ticked. Locking keeps their contents,
// and Zaznam still reads them.
void TFormHDQ::NastavPristupnost()
{
    const bool zaznam = !CheckBox1->isChecked() && !CheckBox2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{DBComboBox1, EditNazev, EditDatPlat, EditDatUkon, MemoPoznamka})
        w->setEnabled(zaznam);
}

void TFormHDQ::TypZmenen(bool vybrat)
{
    // One reason of the type is taken; a type without reasons is its own
    // reason; of several the user picks one when he chose the type.
    const QString typ = DBComboBox1->currentText();
    // The callback may be empty, which counts as a type without reasons.
    const QStringList d = duvody_ ? duvody_(typ) : QStringList();
    // No reason gives the name of the type and one reason gives that reason. With several, a call
    // with vybrat false takes the first without asking.
    if (d.size() <= 1 || !vybrat) {
        EditNazev->setText(d.isEmpty() ? typ : d.first());
        return;
    }
    // A one-row table receives the choice; the asterisk stands for nothing chosen and is
    // recognised again below.
    MemTable t{QStringLiteral("P131")};
    t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 100);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("*"));
    // Starts at a value the test below does not accept, so an exception thrown before it is set
    // leaves the reason empty.
    uint8_t stav = 9;
    try {
        // The TYP parameter passes the chosen type to the query of reasons.
        VyberZCiselniku(t, QStringLiteral("NAZEV"), QStringLiteral("NAZEV"), QStringLiteral("HS32"),
                        TSluzbaAdresare::DotazDuvoduGDPR(), true, stav,
                        QVariantMap{{QStringLiteral("TYP"), typ}});
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormHDQ: ") + QString::fromUtf8(e.what()));
    }
    const QString vybrany = t.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    // left without a choice: the field waits for the user's reason
    EditNazev->setText((stav == 0 || stav == 1) && vybrany != QLatin1String("*") ? vybrany : QString());
    EditNazev->setFocus();
}

// The reason is trimmed, the note is taken as it stands. Dates are read with today as the
// reference and are not checked here.
prikazyadresare::ZaznamGDPR TFormHDQ::Zaznam() const
{
    prikazyadresare::ZaznamGDPR z;
    z.typ = DBComboBox1->currentText();
    z.nazev = EditNazev->text().trimmed();
    z.poznamka = MemoPoznamka->toPlainText();
    z.datPlat = prikazyadresare::CtiDatum(EditDatPlat->text(), programtime::today());
    z.datUkon = prikazyadresare::CtiDatum(EditDatUkon->text(), programtime::today());
    return z;
}
