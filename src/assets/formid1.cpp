#include "assets/formid1.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString txtD1(const char* t) { return QString::fromUtf8(t); }

} // namespace

TFormID1::TFormID1(int obdobi, bool oznaceno, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormID1"));
    setWindowTitle(txtD1("Tisk seznamu IM"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    const struct { const char* popis; QLineEdit** a; const char* na; QLineEdit** b; const char* nb; } rozsahy[] = {
        {"Inventární číslo", &InvCis1, "InvCis1", &InvCis2, "InvCis2"},      {"Účetní druh", &Druh1, "Druh1", &Druh2, "Druh2"},
        {"Odpisová skupina", &OdpSkup1, "OdpSkup1", &OdpSkup2, "OdpSkup2"},  {"Datum zařazení", &Datum1, "Datum1", &Datum2, "Datum2"},
        {"Středisko", &Stred1, "Stred1", &Stred2, "Stred2"},                 {"Analytika střediska", &Anal1, "Anal1", &Anal2, "Anal2"},
        {"Výkon", &Vykon1, "Vykon1", &Vykon2, "Vykon2"},                     {"Odpovědné místo", &OdpMisto1, "OdpMisto1", &OdpMisto2, "OdpMisto2"},
        {"Datum vyřazení", &DatSplat1, "DatSplat1", &DatSplat2, "DatSplat2"}};
    for (const auto& r : rozsahy) {
        *r.a = new QLineEdit;
        (*r.a)->setObjectName(QLatin1String(r.na));
        *r.b = new QLineEdit;
        (*r.b)->setObjectName(QLatin1String(r.nb));
        auto* h = new QHBoxLayout;
        h->addWidget(*r.a);
        h->addWidget(*r.b);
        f->addRow(txtD1(r.popis), h);
    }
    Obdobi1 = new QLineEdit(QString::number(obdobi));
    Obdobi1->setObjectName(QStringLiteral("Obdobi1"));
    const int rok = obdobi / 100;
    LabelObdobi = new QLabel(txtD1("Stav IM k období ( %1%2 - %3 )").arg(rok).arg(QStringLiteral("01")).arg(obdobi - 1));
    f->addRow(LabelObdobi, Obdobi1);
    // a month of the year behind the register's: only from February on
    const bool obdobiViditelne = obdobi % 100 > 1;
    LabelObdobi->setVisible(obdobiViditelne);
    Obdobi1->setVisible(obdobiViditelne);
    auto* pohled = new QGroupBox(txtD1("Tisknout"));
    auto* pl = new QVBoxLayout(pohled);
    rbPrehled = new QRadioButton(txtD1("Přehled majetku"));
    rbInventarni = new QRadioButton(txtD1("Inventární seznam"));
    rbPoznamka = new QRadioButton(txtD1("Seznam s poznámkou"));
    rbPrehled->setObjectName(QStringLiteral("rbPrehled"));
    rbInventarni->setObjectName(QStringLiteral("rbInventarni"));
    rbPoznamka->setObjectName(QStringLiteral("rbPoznamka"));
    rbPrehled->setChecked(true);
    for (QRadioButton* r : {rbPrehled, rbInventarni, rbPoznamka}) pl->addWidget(r);
    l->addWidget(pohled);
    ComboTrideni = new QComboBox;
    ComboTrideni->setObjectName(QStringLiteral("ComboTrideni"));
    ComboTrideni->addItems({txtD1("Inventárních čísel"), txtD1("Účetních druhů"), txtD1("Odpisových skupin"), txtD1("Středisek"),
                            txtD1("Odpovědných míst"), txtD1("Názvů")});
    f->addRow(txtD1("Třídit podle"), ComboTrideni);
    CheckOznacene = new QCheckBox(txtD1("Jen označený majetek"));
    CheckOznacene->setObjectName(QStringLiteral("CheckOznacene"));
    CheckSoucty = new QCheckBox(txtD1("Tisknout jen součty"));
    CheckSoucty->setObjectName(QStringLiteral("CheckSoucty"));
    CheckKomise = new QCheckBox(txtD1("Inventurní komise"));
    CheckKomise->setObjectName(QStringLiteral("CheckKomise"));
    for (QCheckBox* c : {CheckOznacene, CheckSoucty, CheckKomise}) l->addWidget(c);
    CheckOznacene->setEnabled(oznaceno);
    CheckOznacene->setChecked(oznaceno);
    RadioGroup2Click();
    connect(ComboTrideni, &QComboBox::currentIndexChanged, this, [this] { RadioGroup2Click(); });
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    b->setObjectName(QStringLiteral("Tlacitka"));
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(b);
}

void TFormID1::RadioGroup2Click()
{
    // sums only for the orders that group the cards
    const int t = ComboTrideni->currentIndex();
    const bool skupiny = t >= VolbySeznamuIM::PodleDruhu && t <= VolbySeznamuIM::PodleOdpMist;
    CheckSoucty->setEnabled(skupiny);
    if (!skupiny) CheckSoucty->setChecked(false);
}

VolbySeznamuIM TFormID1::Volby() const
{
    VolbySeznamuIM v;
    v.pohled = rbInventarni->isChecked() ? VolbySeznamuIM::Inventarni
               : rbPoznamka->isChecked() ? VolbySeznamuIM::SPoznamkou
                                         : VolbySeznamuIM::Prehled;
    v.trideni = ComboTrideni->currentIndex();
    bool ok = false;
    v.obdobi = Obdobi1->text().trimmed().toInt(&ok);
    if (!ok) v.obdobi = 0;
    const auto datum = [](const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy")); };
    v.invCis1 = InvCis1->text().trimmed();
    v.invCis2 = InvCis2->text().trimmed();
    v.druh1 = Druh1->text().trimmed();
    v.druh2 = Druh2->text().trimmed();
    v.odpSkup1 = OdpSkup1->text().trimmed();
    v.odpSkup2 = OdpSkup2->text().trimmed();
    v.datum1 = datum(Datum1);
    v.datum2 = datum(Datum2);
    v.stred1 = Stred1->text().trimmed();
    v.stred2 = Stred2->text().trimmed();
    v.anal1 = Anal1->text().trimmed();
    v.anal2 = Anal2->text().trimmed();
    v.vykon1 = Vykon1->text().trimmed();
    v.vykon2 = Vykon2->text().trimmed();
    v.odpMisto1 = OdpMisto1->text().trimmed();
    v.odpMisto2 = OdpMisto2->text().trimmed();
    v.datSplat1 = datum(DatSplat1);
    v.datSplat2 = datum(DatSplat2);
    v.jenSoucty = CheckSoucty->isChecked();
    v.komise = CheckKomise->isChecked();
    return v;
}
