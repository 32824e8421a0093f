// The note dialog of an order's picking summary.
#include "stock/objednavky/formsgh.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace obj = stock::objednavky;

namespace {
// Lets the user write a note to each item of a picking summary and gives the items back with the
// notes. The constructor fills one table row per item in the order of the list, and Polozky()
// relies on that order to match the notes to the kept copy. Polozky() does not look at how the
// dialog ended, so its result counts only after acceptance.
constexpr int kSloupecPoznamky = 7;
}

TFormSGH::TFormSGH(const QString& nadpis, const QList<obj::PolozkaSouhrnu>& polozky, QWidget* parent)
    : QDialog(parent), polozky_(polozky)
{
    setObjectName(QStringLiteral("FormSGH"));
    setWindowTitle(QStringLiteral("Zadání poznámky v souhrnu objednávky"));
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(nadpis, this);
    l->addWidget(Label1);
    DBGrid1 = new QTableWidget(int(polozky.size()), 8, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Číslo položky"), QStringLiteral("Název"), QStringLiteral("Popis"),
                                        QStringLiteral("MJ"), QStringLiteral("Zbývá"), QStringLiteral("Skladem"),
                                        QStringLiteral("Skladník"), QStringLiteral("Poznámka")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < polozky.size(); ++i) {
        const obj::PolozkaSouhrnu& p = polozky[i];
        // The order has to match the headers above, with the note at position kSloupecPoznamky.
        // The two quantities become text with two decimals for display only; Polozky() does not
        // read them back.
        const QStringList texty{p.cislo, p.nazev, p.popis, p.mj, p.mnozPoz.toString(2), p.zustSkut.toString(2), p.skladnik, p.poznamka};
        for (int s = 0; s < texty.size(); ++s) {
            auto* b = new QTableWidgetItem(texty[s]);
            if (s != kSloupecPoznamky) b->setFlags(b->flags() & ~Qt::ItemIsEditable);
            DBGrid1->setItem(i, s, b);
        }
    }
    l->addWidget(DBGrid1, 1);
    auto* t = new QHBoxLayout;
    btnUlozit = new QPushButton(QStringLiteral("Uložit změny"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* b : {btnUlozit, btnKonec}) {
        // Keeps Enter pressed in the table from setting off a button and closing the dialog in the
        // middle of the notes.
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    l->addLayout(t);
    connect(btnUlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    if (!polozky.isEmpty()) DBGrid1->setCurrentCell(0, kSloupecPoznamky);
}

QList<obj::PolozkaSouhrnu> TFormSGH::Polozky() const
{
    QList<obj::PolozkaSouhrnu> r = polozky_;
    // The note is taken as typed, untrimmed, so an emptied cell erases it; a missing cell keeps
    // the original note.
    for (int i = 0; i < r.size(); ++i)
        if (const QTableWidgetItem* b = DBGrid1->item(i, kSloupecPoznamky)) r[i].poznamka = b->text();
    return r;
}
