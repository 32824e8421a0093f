/*
 * Asks for the ranges, the grouping, the sorting and the switches of the printed asset list and
 * hands them over as one VolbySeznamuDM. The constructor builds all the controls in code, accept()
 * lets the dialog close with OK once the numbers and dates can be read, and Volby() then converts
 * the texts with the same two helpers. Volby() reports no errors itself, so it is meant to be
 * called after the dialog was accepted. The marked cards are not part of its result: the caller
 * looks at CheckOznacene and adds them.
 */
#include "assets/formdd1.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/text/dates.h"

namespace {

QString txtDD(const char* t) { return QString::fromUtf8(t); }

// Commas are accepted as dots, so "5,3,2024" goes to DoplnDatum as "5.3.2024". A text that still
// does not fit the format gives an invalid QDate, which accept() tests for.
QDate datumDD(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

// An empty edit counts as 0 and is valid, which lets a range stay open to the user. Text that is
// no number gives 0 with ok false; "-5" gives -5, also with ok false.
qint64 cisloDD(const QLineEdit* e, bool* ok = nullptr)
{
    const QString t = e->text().trimmed();
    bool dobre = true;
    const qint64 n = t.isEmpty() ? 0 : t.toLongLong(&dobre);
    if (ok) *ok = dobre && n >= 0;
    return dobre ? n : 0;
}

} // namespace

// oznaceno says whether the caller has marked cards, dnes is the date offered for the state of the
// assets.
TFormDD1::TFormDD1(bool oznaceno, const QDate& dnes, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDD1"));
    setWindowTitle(txtDD("Tisk přehledu majetku"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    // The table holds the addresses of the member pointers, so the loop below can create each edit
    // and store it in its member. The last column is the longest text allowed; the 18 digits of an
    // inventory number still fit into qint64.
    const struct { const char* popis; QLineEdit** a; const char* na; QLineEdit** b; const char* nb; int delka; } rozsahy[] = {
        {"Seznam", &Seznam1, "Seznam1", &Seznam2, "Seznam2", 1},          {"Inventární číslo", &InvCis1, "InvCis1", &InvCis2, "InvCis2", 18},
        {"Odpovědné místo", &Odp1, "Odp1", &Odp2, "Odp2", 9},             {"Druh majetku", &DP1, "DP1", &DP2, "DP2", 3},
        {"Středisko", &Stred1, "Stred1", &Stred2, "Stred2", 4},           {"Analytika", &Anal1, "Anal1", &Anal2, "Anal2", 4},
        {"Datum zařazení", &Datum1, "Datum1", &Datum2, "Datum2", 10}};
    for (const auto& r : rozsahy) {
        *r.a = new QLineEdit;
        (*r.a)->setObjectName(QLatin1String(r.na));
        (*r.a)->setMaxLength(r.delka);
        *r.b = new QLineEdit;
        (*r.b)->setObjectName(QLatin1String(r.nb));
        (*r.b)->setMaxLength(r.delka);
        auto* h = new QHBoxLayout;
        h->addWidget(*r.a);
        h->addWidget(*r.b);
        f->addRow(txtDD(r.popis), h);
    }
    Stat3 = new QLineEdit;
    Stat3->setObjectName(QStringLiteral("Stat3"));
    Stat3->setMaxLength(60);
    f->addRow(txtDD("Znak"), Stat3);
    DatSplat1 = new QLineEdit(dnes.toString(QStringLiteral("dd.MM.yyyy")));
    DatSplat1->setObjectName(QStringLiteral("DatSplat1"));
    f->addRow(txtDD("Tisk stavu ke dni"), DatSplat1);
    // Builds one group of radio buttons and stores them in the array r, which must have room for
    // all the texts. Buttons exclude each other within their group box, so the two groups are
    // independent, and checking the first one guarantees a choice in each.
    auto skupina = [&](const char* titulek, QRadioButton** r, const char* jmeno, const std::initializer_list<const char*>& texty) {
        auto* g = new QGroupBox(txtDD(titulek));
        auto* gl = new QVBoxLayout(g);
        int i = 0;
        for (const char* t : texty) {
            r[i] = new QRadioButton(txtDD(t));
            r[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(jmeno)).arg(i));
            gl->addWidget(r[i]);
            ++i;
        }
        r[0]->setChecked(true);
        l->addWidget(g);
    };
    // The order of the texts is the value returned: "Za střediska" stands third, so Volby() gives
    // prehled 2. A text inserted or moved here changes the meaning of the numbers.
    skupina("Přehled", rbPrehled, "rbPrehled",
            {"Za firmu", "Za odpovědnostní místa", "Za střediska", "Za střediska, analytiku", "Seznam s poznámkou"});
    skupina("Třídění podle", rbTrideni, "rbTrideni",
            {"Inventárních čísel", "Názvu majetku", "Odpovědnostních míst", "Středisek", "Středisek, analytiky"});
    CheckOznacene = new QCheckBox(txtDD("Jen označené"));
    CheckOznacene->setObjectName(QStringLiteral("CheckOznacene"));
    CheckVyrazene = new QCheckBox(txtDD("Včetně vyřazených"));
    CheckVyrazene->setObjectName(QStringLiteral("CheckVyrazene"));
    CheckInventarni = new QCheckBox(txtDD("Inventární seznam"));
    CheckInventarni->setObjectName(QStringLiteral("CheckInventarni"));
    CheckKomise = new QCheckBox(txtDD("Inventurní komise"));
    CheckKomise->setObjectName(QStringLiteral("CheckKomise"));
    for (QCheckBox* c : {CheckOznacene, CheckVyrazene, CheckInventarni, CheckKomise}) l->addWidget(c);
    // With marked cards the print is limited to them unless the user unticks the box; without any
    // it cannot be ticked.
    CheckOznacene->setEnabled(oznaceno);
    CheckOznacene->setChecked(oznaceno);
    CheckKomise->setEnabled(false);
    // The commission can be chosen just for the inventory list. Unticking the list also clears the
    // commission, since Volby() reads the tick even of a disabled box.
    connect(CheckInventarni, &QCheckBox::toggled, this, [this](bool b) {
        CheckKomise->setEnabled(b);
        if (!b) CheckKomise->setChecked(false);
    });
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    b->setObjectName(QStringLiteral("Tlacitka"));
    connect(b, &QDialogButtonBox::accepted, this, &TFormDD1::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(b);
}

// Stops at the first bad field, shows its text and puts the focus there; the dialog stays open
// because QDialog::accept() is not reached. The text ranges and the order of the limits are not
// checked.
void TFormDD1::accept()
{
    for (QLineEdit* e : {InvCis1, InvCis2, Odp1, Odp2}) {
        bool ok = true;
        cisloDD(e, &ok);
        if (!ok) {
            ui::ShowMessage(txtDD("\"%1\" není platné číslo !").arg(e->text().trimmed()));
            e->setFocus();
            return;
        }
    }
    for (QLineEdit* e : {Datum1, Datum2, DatSplat1}) {
        // An empty date is let through before the conversion is tried, DatSplat1 included,
        // although it is prefilled.
        if (e->text().trimmed().isEmpty() || datumDD(e->text()).isValid()) continue;
        ui::ShowMessage(txtDD("\"%1\" není platné datum !").arg(e->text().trimmed()));
        e->setFocus();
        return;
    }
    QDialog::accept();
}

VolbySeznamuDM TFormDD1::Volby() const
{
    VolbySeznamuDM v;
    v.seznam1 = Seznam1->text().trimmed();
    v.seznam2 = Seznam2->text().trimmed();
    v.invCis1 = cisloDD(InvCis1);
    v.invCis2 = cisloDD(InvCis2);
    v.odp1 = cisloDD(Odp1);
    v.odp2 = cisloDD(Odp2);
    v.druh1 = DP1->text().trimmed();
    v.druh2 = DP2->text().trimmed();
    v.stred1 = Stred1->text().trimmed();
    v.stred2 = Stred2->text().trimmed();
    v.anal1 = Anal1->text().trimmed();
    v.anal2 = Anal2->text().trimmed();
    v.datum1 = datumDD(Datum1->text());
    v.datum2 = datumDD(Datum2->text());
    v.datSplat1 = datumDD(DatSplat1->text());
    v.znak = Stat3->text().trimmed();
    // The position of the checked button is the option's number, so "Středisek" in the second
    // group gives trideni 3. The limit 5 must match the number of texts in both groups.
    for (int i = 0; i < 5; ++i) {
        if (rbPrehled[i]->isChecked()) v.prehled = i;
        if (rbTrideni[i]->isChecked()) v.trideni = i;
    }
    v.vcetneVyrazenych = CheckVyrazene->isChecked();
    v.inventarni = CheckInventarni->isChecked();
    v.komise = CheckKomise->isChecked();
    return v;
}
