/*
 * Lets the user tick the columns to synchronise, choose all or only the marked cards, and choose
 * between showing the differences and synchronising. The dialog itself changes no data: the action
 * button accepts, the other one rejects, and the choices are then read through sloupce(),
 * vsechny() and synchronizovat().
 */
#include "stock/karty/formse8.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "stock/karty/hromadne.h"

TFormSE8::TFormSE8(bool oznacene, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSE8"));
    setWindowTitle(QStringLiteral("Synchronizace údajů skladových karet s položkama"));
    auto* sync = new QGroupBox(QStringLiteral("Synchronizace údajů"), this);
    auto* sv = new QVBoxLayout(sync);
    // The order must match stock::SloupceSynchronizace: box i stands for column i, and sloupce()
    // pairs them by index alone.
    const char* texty[] = {"Název položky", "Popis položky", "Měrná jednotka", "Prodejní cena bez DPH",
                           "Prodejní cena včetně DPH", "Poslední cena pořízení"};
    for (int i = 0; i < 6; ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(texty[i]), sync);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox") + QString::number(i + 1));
        // Indexes 0 to 4 start ticked; index 5, the last purchase price, has to be ticked on
        // purpose.
        CheckBox[i]->setChecked(i < 5);
        sv->addWidget(CheckBox[i]);
    }
    // Radio buttons exclude each other within one parent, so each pair gets its own group box;
    // otherwise the two questions would share a single answer. The first button is preselected, so
    // there is an answer from the start.
    const auto skupina = [&](const QString& titulek, QRadioButton*& a, const QString& ta, const char* ja, QRadioButton*& b,
                             const QString& tb, const char* jb) {
        auto* g = new QGroupBox(titulek, this);
        auto* h = new QHBoxLayout(g);
        a = new QRadioButton(ta, g);
        a->setObjectName(QLatin1String(ja));
        b = new QRadioButton(tb, g);
        b->setObjectName(QLatin1String(jb));
        h->addWidget(a);
        h->addWidget(b);
        a->setChecked(true);
        return g;
    };
    QGroupBox* zpracovat = skupina(QStringLiteral("Zpracovat"), rbVsechny, QStringLiteral("Všechny"), "rbVsechny", rbOznacene,
                                   QStringLiteral("Označené"), "rbOznacene");
    QGroupBox* akce = skupina(QStringLiteral("Akce"), rbUkazat, QStringLiteral("Ukázat rozdíly"), "rbUkazat", rbSynchronizovat,
                              QStringLiteral("Synchronizovat"), "rbSynchronizovat");
    if (oznacene) rbOznacene->setChecked(true);
    btnAkce = new QPushButton(QStringLiteral("Ukázat rozdíly"), this);
    btnAkce->setObjectName(QStringLiteral("btnAkce"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Push buttons in a QDialog are auto-default; without this, Enter could start the action.
    for (QPushButton* b : {btnAkce, btnKonec}) b->setAutoDefault(false);
    // One switch emits toggled from both buttons; the text is taken from the current state, so the
    // order of the two signals does not matter.
    for (QRadioButton* r : {rbUkazat, rbSynchronizovat})
        connect(r, &QRadioButton::toggled, this, [this] { btnAkce->setText(rbSynchronizovat->isChecked() ? rbSynchronizovat->text() : rbUkazat->text()); });
    auto* t = new QHBoxLayout;
    t->addWidget(btnAkce);
    t->addWidget(btnKonec);
    auto* v = new QVBoxLayout(this);
    v->addWidget(sync);
    v->addWidget(zpracovat);
    v->addWidget(akce);
    v->addLayout(t);
    connect(btnAkce, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// The list is empty when nothing is ticked, and the dialog can be accepted like that.
QStringList TFormSE8::sloupce() const
{
    QStringList v;
    for (int i = 0; i < 6; ++i)
        if (CheckBox[i]->isChecked()) v << QLatin1String(stock::SloupceSynchronizace[i]);
    return v;
}

bool TFormSE8::vsechny() const { return rbVsechny->isChecked(); }
bool TFormSE8::synchronizovat() const { return rbSynchronizovat->isChecked(); }
