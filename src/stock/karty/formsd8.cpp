/*
 * Builds the options dialog of a card transcript in one of two forms, presets it from the user's
 * stored parameters and turns the fields into a VolbyOpisu. The constructor creates only the
 * widgets its form needs; pointers of the other form stay null, so later code tests them or mnoho_
 * first. The OK button checks the entries through volby(), stores them with uloz() and only then
 * accepts, so rejected entries are never stored by it. The checked options are not kept in the
 * dialog: they have to be read with volby() again after it closes.
 */
#include "stock/karty/formsd8.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "platform/programtime.h"

namespace {

// Tries the formats in order and returns the first valid date. Empty or unreadable text gives an
// invalid QDate, which volby() passes on to the check instead of reporting it here.
QDate datum(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"d.M.yyyy", "dd.MM.yyyy", "d.M.yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            // Qt reads a two-digit year as 19xx. Years below 1950 are moved up a century: "1.3.24"
            // is read as 1924 and becomes 2024, while "1.3.50" stays in 1950.
            if (d.year() < 1950) d = d.addYears(100);
            return d;
        }
    }
    return {};
}

// Writes a form that datum() can read back, so presets pass through the same parsing as typed
// dates.
QString text(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// The prefix keeps the entries of the two forms apart: "DAT1" is stored as SG4DAT1 for many cards
// and as SD8DAT1 for one. Changing a prefix or a suffix loses the entries users have already
// stored.
QString TFormSD8::klic(const char* co) const
{
    return (mnoho_ ? QStringLiteral("SG4") : QStringLiteral("SD8")) + QLatin1String(co);
}

TFormSD8::TFormSD8(bool mnoho, QWidget* parent) : QDialog(parent), mnoho_(mnoho)
{
    setObjectName(mnoho ? QStringLiteral("FormSG4") : QStringLiteral("FormSD8"));
    setWindowTitle(QStringLiteral("Opis skladové karty"));
    auto* f = new QFormLayout;
    // The length limit also cuts texts set by the program, so a longer stored value comes back
    // shortened. Ten characters just hold dd.MM.yyyy.
    const auto edit = [&](const char* jmeno, int delka) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    const auto dvojice = [&](const QString& popis, QLineEdit* a, QLineEdit* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        f->addRow(popis, h);
    };
    EditDat1 = edit("EditDat1", 10);
    EditDat2 = edit("EditDat2", 10);
    dvojice(QStringLiteral("Období od - do"), EditDat1, EditDat2);
    if (mnoho) {
        EditSklad1 = edit("EditSklad1", 3);
        EditSklad2 = edit("EditSklad2", 3);
        dvojice(QStringLiteral("Sklad od - do"), EditSklad1, EditSklad2);
        EditCislo1 = edit("EditCislo1", 30);
        EditCislo2 = edit("EditCislo2", 30);
        dvojice(QStringLiteral("Položka od - do"), EditCislo1, EditCislo2);
    }
    EditDP1 = edit("EditDP1", 2);
    EditDP2 = edit("EditDP2", 2);
    dvojice(QStringLiteral("Typ pohybu od - do"), EditDP1, EditDP2);
    EditNazevDO = edit("EditNazevDO", 50);
    f->addRow(QStringLiteral("Odběratel / dodavatel"), EditNazevDO);
    EditZakazka1 = edit("EditZakazka1", 18);
    EditZakazka2 = edit("EditZakazka2", 18);
    dvojice(QStringLiteral("Zakázka od - do"), EditZakazka1, EditZakazka2);
    EditStred1 = edit("EditStred1", 4);
    EditStred2 = edit("EditStred2", 4);
    dvojice(QStringLiteral("Středisko od - do"), EditStred1, EditStred2);
    auto* v = new QVBoxLayout(this);
    // The form layout was created without a parent; adding it here hands it over to the dialog's
    // own layout.
    v->addLayout(f);
    CheckBoxArchiv = new QCheckBox(QStringLiteral("Vybrat doklady i z archivu ?"), this);
    CheckBoxArchiv->setObjectName(QStringLiteral("CheckBoxArchiv"));
    // This database keeps no archive of document lines yet.
    CheckBoxArchiv->setEnabled(false);
    CheckBoxArchiv->setToolTip(QStringLiteral("Výběr dokladů z archivu přijde s archivem skladových dokladů"));
    v->addWidget(CheckBoxArchiv);
    if (mnoho) {
        CheckBoxOznacene = new QCheckBox(QStringLiteral("Označené položky"), this);
        CheckBoxOznacene->setObjectName(QStringLiteral("CheckBoxOznacene"));
        v->addWidget(CheckBoxOznacene);
        auto* g = new QGroupBox(QStringLiteral("Tisknout"), this);
        auto* gv = new QVBoxLayout(g);
        // The position in this array is the value volby() puts into druhTisku and uloz() stores
        // under DRUH, so reordering the texts would change the meaning of stored choices. The
        // shared group box as parent makes the three buttons exclusive.
        const char* druhy[] = {"Opis skladové karty", "Opis včetně zůstatků", "Opis se spotřební daní"};
        for (int i = 0; i < 3; ++i) {
            RadioDruh[i] = new QRadioButton(QString::fromUtf8(druhy[i]), g);
            RadioDruh[i]->setObjectName(QStringLiteral("RadioDruh") + QString::number(i));
            gv->addWidget(RadioDruh[i]);
        }
        v->addWidget(g);
    } else {
        CheckBoxZustatky = new QCheckBox(QStringLiteral("Tisk včetně zůstatků"), this);
        CheckBoxZustatky->setObjectName(QStringLiteral("CheckBoxZustatky"));
        v->addWidget(CheckBoxZustatky);
    }
    auto* tlacitka = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("Pokračovat v tisku"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(QStringLiteral("Ukončit tisk (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Without auto-default buttons, Enter in a field doesn't start the print or close the dialog.
    btnOK->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    tlacitka->addWidget(btnOK);
    tlacitka->addWidget(btnKonec);
    v->addLayout(tlacitka);

    // The presets: the user's last entries; the first time the year so far and all types.
    const QDate dnes = programtime::today();
    // An empty stored value counts as none: a type range the user cleared comes back as 01 to 99,
    // not blank.
    const auto vrat = [&](const char* co, const QString& vychozi) {
        const QString t = VratParam(TH002.CU, klic(co));
        return t.isEmpty() ? vychozi : t;
    };
    EditDat1->setText(vrat("DAT1", text(QDate(dnes.year(), 1, 1))));
    // The end date is not among the values uloz() stores. On 15 March 2024 a first use offers
    // 01.01.2024 to 15.03.2024; later uses bring back the typed start with the current day as the
    // end.
    EditDat2->setText(text(dnes));
    EditDP1->setText(vrat("DP1", QStringLiteral("01")));
    EditDP2->setText(vrat("DP2", QStringLiteral("99")));
    EditZakazka1->setText(vrat("ZAK1", QString()));
    EditZakazka2->setText(vrat("ZAK2", QString()));
    EditStred1->setText(vrat("STR1", QString()));
    EditStred2->setText(vrat("STR2", QString()));
    if (CheckBoxZustatky) CheckBoxZustatky->setChecked(vrat("ZUST", QString()) == QLatin1String("A"));
    if (mnoho) {
        // The stored text becomes an array index, so it is clamped to 0 to 2: "7" selects the last
        // kind and text that is no number the first. One button is therefore checked from the
        // start.
        const int druh = qBound(0, vrat("DRUH", QStringLiteral("0")).toInt(), 2);
        RadioDruh[druh]->setChecked(true);
    }

    // The options read here serve only the check and are then dropped. On an error the dialog
    // stays open with the entries as typed.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        stock::opis::VolbyOpisu v;
        const QString chyba = volby(v);
        if (!chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            return;
        }
        uloz();
        accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills v even when it returns a message, so v may be used only if the result is empty. The
// one-card form doesn't touch the warehouse and item ranges or druhTisku; these keep whatever the
// caller had in v.
QString TFormSD8::volby(stock::opis::VolbyOpisu& v) const
{
    v.dat1 = datum(EditDat1->text());
    v.dat2 = datum(EditDat2->text());
    v.dp1 = EditDP1->text().trimmed();
    v.dp2 = EditDP2->text().trimmed();
    v.nazevDO = EditNazevDO->text().trimmed();
    v.zakazka1 = EditZakazka1->text().trimmed();
    v.zakazka2 = EditZakazka2->text().trimmed();
    v.stred1 = EditStred1->text().trimmed();
    v.stred2 = EditStred2->text().trimmed();
    v.zustatky = CheckBoxZustatky && CheckBoxZustatky->isChecked();
    if (mnoho_) {
        v.sklad1 = EditSklad1->text().trimmed();
        v.sklad2 = EditSklad2->text().trimmed();
        v.cislo1 = EditCislo1->text().trimmed();
        v.cislo2 = EditCislo2->text().trimmed();
        for (int i = 0; i < 3; ++i)
            if (RadioDruh[i]->isChecked()) v.druhTisku = i;
    }
    return stock::opis::ChybaVolby(v);
}

// Stores the texts as typed, not the parsed values, so "1.3.24" reappears in that form. Besides
// the end date and the partner, the warehouse and item ranges are left out and start empty next
// time.
void TFormSD8::uloz() const
{
    ZapisParam(TH002.CU, klic("DAT1"), EditDat1->text().trimmed());
    ZapisParam(TH002.CU, klic("DP1"), EditDP1->text().trimmed());
    ZapisParam(TH002.CU, klic("DP2"), EditDP2->text().trimmed());
    ZapisParam(TH002.CU, klic("ZAK1"), EditZakazka1->text().trimmed());
    ZapisParam(TH002.CU, klic("ZAK2"), EditZakazka2->text().trimmed());
    ZapisParam(TH002.CU, klic("STR1"), EditStred1->text().trimmed());
    ZapisParam(TH002.CU, klic("STR2"), EditStred2->text().trimmed());
    // The unticked state is written too, as N; otherwise an earlier A would tick the box again.
    if (CheckBoxZustatky) ZapisParam(TH002.CU, klic("ZUST"), CheckBoxZustatky->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    if (mnoho_)
        for (int i = 0; i < 3; ++i)
            if (RadioDruh[i]->isChecked()) ZapisParam(TH002.CU, klic("DRUH"), QString::number(i));
}
