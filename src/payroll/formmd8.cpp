/*
 * Computes a wage deduction from a handful of inputs and shows the result as they change.
 * Priprav() loads a case into the widgets, and from then on they are the source: VypocetEx() reads
 * them into zadani, runs mzdy::SrazkaExekuce with the period's hodnoty and displays vysledek. The
 * check boxes, the combo box, the PoOpusteniPole() hook, showing the dialog and the take-over
 * button lead to that one method. Inputs and results stay in public members after the dialog
 * closes.
 */
#include "payroll/formmd8.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormMD8::TFormMD8(QWidget* parent) : TDialogSrazky(parent)
{
    setObjectName(QStringLiteral("FormMD8"));
    setWindowTitle(QStringLiteral("Výpočet exekuce"));
    auto* hlavni = new QVBoxLayout(this);
    auto* m = new QGridLayout;
    hlavni->addLayout(m);
    int radek = 0;
    // Right alignment is set for each kind but 1, text fields included, which is why the
    // employee's number and name are turned back to the left below.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int typ) {
        e = PridejPole(m, radek, jmeno, popis, typ);
        if (typ != 1) e->setAlignment(Qt::AlignRight);
    };
    edit(DBEditCPracov, "DBEditCPracov", QStringLiteral("Pracovník:"), 0);
    DBEditCPracov->setAlignment(Qt::AlignLeft);
    edit(DBEditJmenPrac, "DBEditJmenPrac", QString(), 0);
    DBEditJmenPrac->setAlignment(Qt::AlignLeft);
    edit(DBEditCiMzda, "DBEditCiMzda", QStringLiteral("Čistá mzda (včetně náhrad DPN):"), 2);
    edit(DBEditPorSrazky, "DBEditPorSrazky", QStringLiteral("Celkovou částku umístit do srážky (pořadí):"), 1);
    edit(DBEditPocetOsob, "DBEditPocetOsob", QStringLiteral("Počet vyživovaných osob:"), 1);

    CheckBoxManzel = new QCheckBox(QStringLiteral("Nezabavitelná částka na manžela / manželku"), this);
    CheckBoxManzel->setObjectName(QStringLiteral("CheckBox1"));
    m->addWidget(CheckBoxManzel, radek++, 1);
    ComboBoxDruh = new QComboBox(this);
    ComboBoxDruh->setObjectName(QStringLiteral("ComboBox1"));
    // The position in this list is cast straight to mzdy::DruhPohledavky in precti(), so the order
    // must match that enum: 0 for A, 1 for B, 2 for C.
    ComboBoxDruh->addItems({QStringLiteral("A - přednostní"), QStringLiteral("B - nepřednostní"),
                            QStringLiteral("C - přednostní i nepřednostní")});
    ComboBoxDruh->setCurrentIndex(0);
    m->addWidget(new QLabel(QStringLiteral("Druh pohledávky:"), this), radek, 0);
    m->addWidget(ComboBoxDruh, radek++, 1);
    CheckBoxNezapocitat = new QCheckBox(QStringLiteral("(pokud je započítána jinde)"), this);
    CheckBoxNezapocitat->setObjectName(QStringLiteral("CheckBox2"));
    m->addWidget(new QLabel(QStringLiteral("NEzapočítat základní nezabavitelnou částku:"), this), radek, 0);
    m->addWidget(CheckBoxNezapocitat, radek++, 1);
    CheckBoxBydleni = new QCheckBox(QStringLiteral(" (podle rozhodnutí místně příslušného soudu)"), this);
    CheckBoxBydleni->setObjectName(QStringLiteral("CheckBox3"));
    m->addWidget(new QLabel(QStringLiteral("NEnavyšovat o normativní náklady na bydlení 2022"), this), radek, 0);
    m->addWidget(CheckBoxBydleni, radek++, 1);

    edit(DBEditNezabCastka, "DBEditNezabCastka", QStringLiteral("Nezabavitelná částka:"), 0);
    edit(DBEditPrednPohl, "DBEditPrednPohl", QStringLiteral("Přednostní pohledávky:"), 0);
    edit(DBEditNeprednPohl, "DBEditNeprednPohl", QStringLiteral("Nepřednostní pohledávky:"), 0);
    edit(DBEditBezOmezeni, "DBEditBezOmezeni", QStringLiteral("Bez omezení:"), 0);
    edit(DBEditCelkem, "DBEditCelkem", QStringLiteral("Srážka celkem:"), 0);

    auto* tl = new QHBoxLayout;
    hlavni->addLayout(tl);
    btnTisk = new QPushButton(QStringLiteral("&Tisk"), this);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnTisk->setEnabled(false);
    btnPrevzit = new QPushButton(QStringLiteral("Převzít do srážky"), this);
    btnPrevzit->setObjectName(QStringLiteral("btnPrevzit"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnTisk, btnPrevzit, btnKonec}) {
        // A QDialog presses an auto-default button on Enter; with this off, Enter in an edit does
        // not accept or close the dialog by accident.
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->insertStretch(1);
    btnPrevzit->setEnabled(false);

    connect(btnPrevzit, &QPushButton::clicked, this, [this] {
        // what is typed in the edit being left counts
        VypocetEx();
        // The fresh computation may have disabled the button, for instance when the slot was just
        // changed to 0; then the dialog stays open.
        if (btnPrevzit->isEnabled()) accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    for (QCheckBox* cb : {CheckBoxManzel, CheckBoxNezapocitat, CheckBoxBydleni})
        connect(cb, &QCheckBox::toggled, this, [this] { VypocetEx(); });
    connect(ComboBoxDruh, &QComboBox::currentIndexChanged, this, [this] { VypocetEx(); });
}

void TFormMD8::Priprav(const Vstup& v)
{
    CPracov = v.CPracov;
    JmenPrac = v.JmenPrac;
    Obdobi = v.Obdobi;
    zadani = {};
    hodnoty = v.hodnoty;
    DBEditCPracov->setText(QString::number(v.CPracov));
    DBEditJmenPrac->setText(v.JmenPrac);
    DBEditCiMzda->setText(Castka(v.CiMzda));
    DBEditPorSrazky->setText(v.PorSrazky >= 1 ? QString::number(v.PorSrazky) : QString());
    DBEditPocetOsob->setText(QString::number(v.PocetOsob));
    // Without the blockers each setter that changes a state would start VypocetEx() on a
    // half-filled form. They last until the end of the method, so the explicit call below is the
    // one computation.
    const QSignalBlocker b1(CheckBoxManzel), b2(CheckBoxNezapocitat), b3(CheckBoxBydleni), b4(ComboBoxDruh);
    CheckBoxManzel->setChecked(v.Manzel);
    CheckBoxNezapocitat->setChecked(false);
    CheckBoxBydleni->setChecked(false);
    CheckBoxBydleni->setEnabled(v.hodnoty.lzeBezBydleni());
    ComboBoxDruh->setCurrentIndex(0);
    VypocetEx();
}

void TFormMD8::precti()
{
    zadani.ciMzda = CtiCastku(DBEditCiMzda);
    zadani.pocetOsob = CtiCislo(DBEditPocetOsob);
    zadani.manzel = CheckBoxManzel->isChecked();
    zadani.bezZakladni = CheckBoxNezapocitat->isChecked();
    // A box disabled by Priprav() counts as unticked, whatever its check mark.
    zadani.bezBydleni = CheckBoxBydleni->isEnabled() && CheckBoxBydleni->isChecked();
    // An empty selection gives index -1, which is raised to 0, so the cast stays within the three
    // kinds.
    zadani.druh = mzdy::DruhPohledavky(qBound(0, ComboBoxDruh->currentIndex(), 2));
    PorSrazky = CtiCislo(DBEditPorSrazky);
}

// Tests the slot that precti() stored, so it has to run after it. Slots count from 1 and the upper
// limit is included.
void TFormMD8::povolPrevzeti() { btnPrevzit->setEnabled(PorSrazky >= 1 && PorSrazky <= mzdy::PocetSrazek); }

void TFormMD8::VypocetEx()
{
    precti();
    Manzel = zadani.manzel ? QStringLiteral("Ano") : QStringLiteral("Ne");
    Nezapocitat = zadani.bezZakladni ? QStringLiteral("Ano") : QStringLiteral("Ne");
    DruhPohledavky = mzdy::TextDruhuPohledavky(zadani.druh);
    povolPrevzeti();
    // Depends on zadani being fresh from precti() and on hodnoty, which Priprav() sets once per
    // case.
    vysledek = mzdy::SrazkaExekuce(zadani, hodnoty);
    zobraz();
}

void TFormMD8::zobraz()
{
    DBEditNezabCastka->setText(Castka(vysledek.NezabCastka));
    DBEditPrednPohl->setText(Castka(vysledek.PrednPohl));
    DBEditNeprednPohl->setText(Castka(vysledek.NeprednPohl));
    DBEditBezOmezeni->setText(Castka(vysledek.BezOmezeni));
    DBEditCelkem->setText(Castka(vysledek.Celkem));
}

void TFormMD8::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Computes again on showing, which picks up values put into the widgets after Priprav().
    VypocetEx();
    DBEditCiMzda->setFocus();
    DBEditCiMzda->selectAll();
}
