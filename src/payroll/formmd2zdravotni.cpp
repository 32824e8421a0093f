/*
 * Holds two dialogs of the health insurance prints. TFormMD2Zdravotni adds the insurer, the end
 * month and its own choices to the payroll print dialog, and zadani gathers the fields into one
 * input structure. TFormMD9 lists insurers in a grid and gives the code of the current row; when
 * opened for the notice it also asks for the kind of output, and that choice governs its check
 * box.
 */
#include "payroll/formmd2zdravotni.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString Tmd2z(const char* t) { return QString::fromUtf8(t); }
}

// The zeros passed to the base mean no employee number and no marked employees, so CheckBoxOzn
// starts clear and CheckBox1 ticked before both are hidden.
TFormMD2Zdravotni::TFormMD2Zdravotni(int obdobi, bool podleJmena, bool sKlientem, QWidget* parent)
    : TFormMD2(Tmd2z("Zdravotní pojištění"), obdobi, 0, 0, podleJmena, parent)
{
    setObjectName(QStringLiteral("FormMD2Zdravotni"));
    SkryjVyberPracovniku();
    auto* l = qobject_cast<QVBoxLayout*>(layout());
    auto* f = qobject_cast<QFormLayout*>(l->itemAt(0)->layout());
    // This class has its own Mes2, which hides the base member of that name; the base's own end
    // month row stays hidden.
    Mes2 = new QLineEdit(QString::number(obdobi % 100), this);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setValidator(new QIntValidator(0, 13, Mes2));
    Label4 = new QLabel(QStringLiteral("-"), this);
    f->insertRow(1, Label4, Mes2);
    Sklad1 = new QLineEdit(this);
    Sklad1->setObjectName(QStringLiteral("Sklad1"));
    Sklad1->setMaxLength(3);
    Sklad1->setValidator(new QIntValidator(0, 999, Sklad1));
    f->addRow(Tmd2z("Zdrav. pojišťovna"), Sklad1);
    TextSklad1 = new QLabel(this);
    TextSklad1->setObjectName(QStringLiteral("TextSklad1"));
    f->addRow(QString(), TextSklad1);

    auto* g = new QGroupBox(this);
    g->setObjectName(QStringLiteral("RadioGroupZdr"));
    auto* gl = new QVBoxLayout(g);
    Volby = new QButtonGroup(this);
    for (int i = 0; i < TiskZdravotni::PocetVoleb; ++i) {
        auto* b = new QRadioButton(TiskZdravotni::Popis(i, sKlientem), g);
        b->setObjectName(QStringLiteral("rbVolba%1").arg(i));
        Volby->addButton(b, i);
        gl->addWidget(b);
    }
    // Position 1 puts the choices right below the form, and the two boxes follow at 2 and 3, above
    // the widgets of the base.
    l->insertWidget(1, g);
    CheckBoxPDF = new QCheckBox(Tmd2z("Tisk součtu za všechny pojišťovny"), this);
    CheckBoxPDF->setObjectName(QStringLiteral("CheckBoxPDF"));
    CheckBoxOpravny = new QCheckBox(Tmd2z("Opravný přehled o platbě pojistného"), this);
    CheckBoxOpravny->setObjectName(QStringLiteral("CheckBoxOpravny"));
    l->insertWidget(2, CheckBoxPDF);
    l->insertWidget(3, CheckBoxOpravny);
    connect(Volby, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // the clearing by months runs from January unless the user says otherwise
        if (on && id == TiskZdravotni::PoMesicich) Mes1->setText(QStringLiteral("1"));
        if (on) ukazPodleVolby();
    });
    // The signal is connected and the widgets exist by now, so the first choice also sets the
    // visibility of the end month.
    vyber(TiskZdravotni::Zuctovani);
}

int TFormMD2Zdravotni::volbaZdr() const { return Volby->checkedId(); }

void TFormMD2Zdravotni::vyber(int volba)
{
    if (auto* b = Volby->button(volba)) b->setChecked(true);
    // Needed besides the signal, which does not come when the button is already checked.
    ukazPodleVolby();
}

void TFormMD2Zdravotni::ukazPodleVolby()
{
    const bool rozsah = volbaZdr() == TiskZdravotni::PoMesicich;
    Label4->setVisible(rozsah);
    Mes2->setVisible(rozsah);
}

// Empty months or year come out as 0, and mes2 is read also while its field is hidden. CheckBoxPDF
// is not read here.
TiskZdravotni::Zadani TFormMD2Zdravotni::zadani() const
{
    TiskZdravotni::Zadani z;
    z.volba = volbaZdr();
    z.rok = Rok->text().trimmed().toInt();
    z.mes1 = Mes1->text().trimmed().toInt();
    z.mes2 = Mes2->text().trimmed().toInt();
    const QString kod = Sklad1->text().trimmed();
    // An empty code means all insurers and must not go through KodPojistovny; whatever is typed
    // does.
    z.pojistovna = kod.isEmpty() ? QString() : TiskZdravotni::KodPojistovny(kod);
    z.podleJmena = rbJmena->isChecked();
    z.opravny = CheckBoxOpravny->isChecked();
    return z;
}

// The dialog keeps its own copy of the list. Grid row r shows pojistovny_[r], and pojistovna()
// relies on it, so the rows must not be sorted or moved without the list.
TFormMD9::TFormMD9(const std::vector<TiskZdravotni::PojistovnaMesice>& pojistovny, QWidget* parent, Ucel ucel)
    : QDialog(parent), pojistovny_(pojistovny)
{
    setObjectName(QStringLiteral("FormMD9"));
    const bool oznameni = ucel == Oznameni;
    setWindowTitle(oznameni ? Tmd2z("Hromadné oznámení zaměstnavatele") : Tmd2z("Přehled o platbě pojistného"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(int(pojistovny.size()), 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({Tmd2z("Kód"), Tmd2z("Zkratka"), Tmd2z("Název"), Tmd2z("Počet")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    for (int r = 0; r < int(pojistovny.size()); ++r) {
        const auto& p = pojistovny[size_t(r)];
        const QStringList bunky{p.kod, p.zkratka, p.nazev, QString::number(p.pocet)};
        for (int c = 0; c < bunky.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(bunky[c]));
    }
    // Makes the first insurer current, so the print button works at once. An empty list leaves the
    // current row at -1.
    if (!pojistovny.empty()) DBGrid1->setCurrentCell(0, 0);
    l->addWidget(DBGrid1);
    // The group exists for both purposes but gets buttons only for the notice; tisk() and
    // RadioGroup1Click tell by that which dialog they serve.
    RadioGroup1 = new QButtonGroup(this);
    if (oznameni) {
        auto* skupina = new QGroupBox(Tmd2z("Tisknout"), this);
        skupina->setObjectName(QStringLiteral("RadioGroup1"));
        auto* sl = new QVBoxLayout(skupina);
        // The order gives the button ids and so has to match Tisk: 0 is DoPdf, 1 is Soubor.
        const char* const polozky[] = {"Tisk do PDF", "Výstup do souboru pro pojišťovnu"};
        for (int i = 0; i < 2; ++i) {
            auto* b = new QRadioButton(Tmd2z(polozky[i]), skupina);
            b->setObjectName(QStringLiteral("RadioTisk%1").arg(i));
            sl->addWidget(b);
            RadioGroup1->addButton(b, i);
        }
        RadioGroup1->button(DoPdf)->setChecked(true);
        l->addWidget(skupina);
    }
    CheckBox1 = new QCheckBox(oznameni ? Tmd2z("Všechny pojišťovny") : Tmd2z("Opravný přehled"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    l->addWidget(CheckBox1);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    // idClicked follows only the user's clicks, not setChecked, so the first state is set by this
    // call. It needs CheckBox1, which is why it stands after its creation.
    RadioGroup1Click();
    auto* t = new QHBoxLayout;
    auto* ok = new QPushButton(oznameni ? Tmd2z("Tisk podle zadání") : Tmd2z("Naplnit data do PDF"), this);
    ok->setObjectName(QStringLiteral("btnTisk"));
    auto* konec = new QPushButton(Tmd2z("Konec"), this);
    konec->setObjectName(QStringLiteral("btnKonec"));
    t->addWidget(ok);
    t->addWidget(konec);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Without a current row the button does nothing and the dialog stays open.
        if (DBGrid1->currentRow() >= 0) accept();
    });
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
}

// Without buttons checkedId() is -1, which counts as DoPdf.
int TFormMD9::tisk() const { return RadioGroup1->checkedId() == Soubor ? Soubor : DoPdf; }

// All insurers are offered only for the notice file, and taken then unless
// the user unticks them; the corrective overview is the user's choice.
void TFormMD9::RadioGroup1Click()
{
    // No buttons means the payment overview: the box is the corrective one, free to tick and clear
    // at the start.
    if (RadioGroup1->buttons().isEmpty()) {
        CheckBox1->setEnabled(true);
        CheckBox1->setChecked(false);
        return;
    }
    const bool soubor = tisk() == Soubor;
    CheckBox1->setEnabled(soubor);
    CheckBox1->setChecked(soubor);
}

// The index is checked against the list, so a current row of -1 gives an empty code.
QString TFormMD9::pojistovna() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < int(pojistovny_.size()) ? pojistovny_[size_t(r)].kod : QString();
}
