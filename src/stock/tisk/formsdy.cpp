/*
 * Builds the dialog that collects what a price list of items should contain and turns the entries
 * into one request structure. NastavDruhy must run before the dialog is used: it fills the list of
 * kinds and loads the first one's stored order and condition. From then on druh_ names the kind
 * whose values are on screen, and both changing the kind and closing the dialog write those values
 * back under it. The condition lives in podminka_, and its list box is only a picture of it,
 * redrawn after each change. Zadani reads the widgets, takes the template from Sablona and hands
 * the result to the shared check.
 */
#include "stock/tisk/formsdy.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/vyber.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"

TFormSDY::TFormSDY(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDY"));
    setWindowTitle(QStringLiteral("Tisk ceníku položek"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Creates one entry and stores it in the member passed by reference. A label is made only for
    // column 1, so a call with column 2 or 3 adds a further entry to the same row and its empty
    // text is ignored.
    const auto pole = [&](int r, const char* popis, QLineEdit*& e, int delka, int sloupec = 1) {
        if (sloupec == 1) g->addWidget(new QLabel(QString::fromUtf8(popis), this), r, 0);
        e = new QLineEdit(this);
        e->setMaxLength(delka);
        g->addWidget(e, r, sloupec);
    };
    pole(0, "Číslo položky od - do", EditCislo1, 15);
    pole(0, "", EditCislo2, 15, 2);
    pole(1, "Název položky", EditNazev, 50);
    pole(2, "Stat. skupiny", EditStat1, 3);
    pole(2, "", EditStat2, 5, 2);
    pole(2, "", EditStat3, 5, 3);
    pole(3, "Kód ceníku", EditKodCen, 3);
    pole(3, "", EditMena, 3, 2);
    // The currency is never typed: kontrolaKoduCeniku sets or clears it together with the price
    // code, and without focus the Tab key passes over it.
    EditMena->setReadOnly(true);
    EditMena->setFocusPolicy(Qt::NoFocus);
    pole(4, "Uživatelské třídění", EditTrideni, 200);
    EditTrideni->setToolTip(QStringLiteral("Údaje položek oddělené čárkou, za údajem DESC pro sestupné pořadí;"
                                           " PORADIUZLU třídí podle pořadí uzlů stromu."));
    for (QLineEdit* e : {EditStat1, EditStat2, EditStat3}) {
        // eventFilter catches the plus key on these three before the entry can insert it.
        e->installEventFilter(this);
        e->setToolTip(QStringLiteral("+ otevře číselník skupin"));
    }
    EditKodCen->installEventFilter(this);
    l->addLayout(g);

    // the condition: chosen columns and operators, the values typed are bound
    auto* gp = new QGroupBox(QStringLiteral("Podmínka"), this);
    auto* lp = new QVBoxLayout(gp);
    ListBoxPodminka = new QListWidget(gp);
    ListBoxPodminka->setObjectName(QStringLiteral("ListBoxPodminka"));
    ListBoxPodminka->setFixedHeight(70);
    lp->addWidget(ListBoxPodminka);
    auto* hp = new QHBoxLayout;
    ComboPole = new QComboBox(gp);
    ComboPole->setObjectName(QStringLiteral("ComboPole"));
    ComboPole->addItems(stock::PoleCeniku());
    ComboOperace = new QComboBox(gp);
    ComboOperace->setObjectName(QStringLiteral("ComboOperace"));
    ComboOperace->addItems(stock::OperaceCeniku());
    EditHodnota = new QLineEdit(gp);
    EditHodnota->setObjectName(QStringLiteral("EditHodnota"));
    EditHodnota->setMaxLength(100);
    btnPridat = new QPushButton(QStringLiteral("Přidat"), gp);
    btnPridat->setObjectName(QStringLiteral("btnPridat"));
    btnOdebrat = new QPushButton(QStringLiteral("Odebrat"), gp);
    btnOdebrat->setObjectName(QStringLiteral("btnOdebrat"));
    btnOdebrat->setEnabled(false);
    hp->addWidget(ComboPole);
    hp->addWidget(ComboOperace);
    hp->addWidget(EditHodnota, 1);
    hp->addWidget(btnPridat);
    hp->addWidget(btnOdebrat);
    lp->addLayout(hp);
    l->addWidget(gp);

    ListBoxDruh = new QListWidget(this);
    l->addWidget(new QLabel(QStringLiteral("Druh ceníku"), this));
    l->addWidget(ListBoxDruh);
    auto* t = new QGroupBox(QStringLiteral("Třídit podle"), this);
    auto* ht = new QHBoxLayout(t);
    RadioCisel = new QRadioButton(QStringLiteral("Čísel"), t);
    RadioNazvu = new QRadioButton(QStringLiteral("Názvu, popisu"), t);
    RadioPopisu = new QRadioButton(QStringLiteral("Popisu"), t);
    RadioUzivatel = new QRadioButton(QStringLiteral("Uživatelské třídění"), t);
    RadioNazvu->setChecked(true);
    for (QRadioButton* r : {RadioCisel, RadioNazvu, RadioPopisu, RadioUzivatel}) ht->addWidget(r);
    l->addWidget(t);
    CheckBoxOznacene = new QCheckBox(QStringLiteral("Jen označené položky"), this);
    CheckBoxBezSD = new QCheckBox(QStringLiteral("Bez spotřební daně"), this);
    CheckBoxObrazky = new QCheckBox(QStringLiteral("Tisknout obrázky"), this);
    for (QCheckBox* c : {CheckBoxOznacene, CheckBoxBezSD, CheckBoxObrazky}) l->addWidget(c);
    auto* b = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    b->addStretch();
    b->addWidget(btnTisk);
    b->addWidget(btnKonec);
    l->addLayout(b);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPridat, &QPushButton::clicked, this, [this] { pridejPodminku(); });
    connect(EditHodnota, &QLineEdit::returnPressed, this, [this] { pridejPodminku(); });
    connect(btnOdebrat, &QPushButton::clicked, this, [this] {
        const int i = ListBoxPodminka->currentRow();
        // The row doubles as the index into podminka_, which holds because ukazPodminku adds one
        // line per term in the same order. With no row chosen it is -1 and nothing is removed.
        if (i < 0 || i >= podminka_.size()) return;
        podminka_.removeAt(i);
        ukazPodminku();
    });
    connect(ListBoxPodminka, &QListWidget::currentRowChanged, this, [this](int i) { btnOdebrat->setEnabled(i >= 0); });
    connect(ListBoxDruh, &QListWidget::currentRowChanged, this, [this](int i) {
        // Choosing the kind already shown must not reload it, since that would replace unsaved
        // edits with the stored values.
        if (i < 0 || i == druh_) return;
        // the pictures go with the kinds that show them
        if (QListWidgetItem* it = ListBoxDruh->item(i)) CheckBoxObrazky->setChecked(stock::DruhSObrazky(it->text()));
        // The old kind is saved while its values are still in the widgets; nactiUlozene then
        // overwrites them and moves druh_. Going from row 0 to row 2 saves under 0 and loads 2. In
        // the opposite order the old kind's edits would be lost.
        if (druh_ >= 0) ulozUlozene(druh_);
        nactiUlozene(i);
    });
    CheckBoxBezSD->setChecked(false);
}

void TFormSDY::NastavDruhy(const QList<QPair<QString, QString>>& druhy, bool oznacene)
{
    // With -1 no kind is shown, so the first selection below loads without first saving the
    // entries left from an earlier list.
    druh_ = -1;
    // Clearing the list would otherwise report row changes to the handler while sablony_ and the
    // rows do not yet match.
    ListBoxDruh->blockSignals(true);
    ListBoxDruh->clear();
    sablony_.clear();
    for (const auto& d : druhy) {
        sablony_ << d.first;
        // Row i and sablony_[i] must stay a pair, as Sablona looks the template up by row. A kind
        // without a description is listed under its template name.
        ListBoxDruh->addItem(d.second.isEmpty() ? d.first : d.second);
    }
    // The height follows the number of kinds: three give 18 * 3 + 33 = 87 pixels.
    ListBoxDruh->setFixedHeight(18 * int(druhy.size()) + 33);
    ListBoxDruh->blockSignals(false);
    if (!druhy.isEmpty()) {
        ListBoxDruh->setCurrentRow(0);
        // Normally the row change has already run the handler and set druh_ to 0. If it did not,
        // the same two steps are done here.
        if (druh_ < 0) {
            CheckBoxObrazky->setChecked(stock::DruhSObrazky(ListBoxDruh->item(0)->text()));
            nactiUlozene(0);
        }
    }
    CheckBoxOznacene->setChecked(oznacene);
    CheckBoxOznacene->setEnabled(oznacene);
}

void TFormSDY::nactiUlozene(int druh)
{
    // Set before reading, so that even after a failed read the values shown belong to this kind. A
    // failure is only logged, and what was not read stays empty.
    druh_ = druh;
    QString trideni, podminka;
    try {
        trideni = VratParam(VlastnikInstalace, stock::KlicTrideniCeniku(druh));
        podminka = VratParam(VlastnikInstalace, stock::KlicPodminkyCeniku(druh));
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSDY: ") + QString::fromUtf8(e.what()));
    }
    // The stored condition is adapted to the current country here, and ulozUlozene applies the
    // counterpart before writing. The two conversions have to stay a pair, under the same option.
    if (Volby.CenikyZahranici) podminka = stock::PodminkaProZemi(podminka, TS002.KodNaz.str());
    EditTrideni->setText(trideni.trimmed());
    // A stored order switches the choice to the user's own sorting; without one it returns to
    // sorting by name, so the previous kind's choice does not carry over.
    if (trideni.trimmed().isEmpty()) RadioNazvu->setChecked(true);
    else RadioUzivatel->setChecked(true);
    podminka_ = stock::PodminkaZTextu(podminka);
    ukazPodminku();
}

void TFormSDY::ulozUlozene(int druh)
{
    // Before NastavDruhy has chosen a kind there is no key to store under.
    if (druh < 0) return;
    QString podminka = stock::PodminkaNaText(podminka_);
    if (Volby.CenikyZahranici) podminka = stock::PodminkaZeZeme(podminka);
    ZapisParam(VlastnikInstalace, stock::KlicTrideniCeniku(druh), EditTrideni->text().trimmed());
    ZapisParam(VlastnikInstalace, stock::KlicPodminkyCeniku(druh), podminka);
}

void TFormSDY::done(int r)
{
    // Accepting and rejecting both end in done, so the order and the condition are stored after
    // "Konec" or Escape as well as after "Tisk".
    ulozUlozene(druh_);
    QDialog::done(r);
}

void TFormSDY::pridejPodminku()
{
    const stock::PodminkaCeniku p{ComboPole->currentText(), ComboOperace->currentText(), EditHodnota->text().trimmed()};
    // The new term is checked alone in an otherwise blank request, by the same check that Zadani
    // uses for the whole. A refused term is not added, and its value stays in the field to be
    // corrected.
    stock::ZadaniCeniku z;
    z.podminka = {p};
    const QString chyba = stock::KontrolaCeniku(z);
    if (!chyba.isEmpty()) {
        TDotazyOknem().Oznameni(chyba);
        EditHodnota->setFocus();
        return;
    }
    podminka_.append(p);
    ukazPodminku();
    EditHodnota->clear();
}

void TFormSDY::ukazPodminku()
{
    ListBoxPodminka->clear();
    for (const stock::PodminkaCeniku& p : podminka_) ListBoxPodminka->addItem(stock::PopisPodminky({p}));
    // The rebuilt list has no current row, so there is nothing to remove until one is chosen.
    btnOdebrat->setEnabled(false);
}

void TFormSDY::kontrolaKoduCeniku()
{
    const QString kod = EditKodCen->text().trimmed().toUpper();
    // Leaving the field unchanged must not open the lookup. The comparison is in upper case, so
    // "a1" typed over "A1" counts as no change.
    if (kod == kodPred_) return;
    kodPred_ = kod;
    if (kod.isEmpty()) {
        EditMena->clear();
        return;
    }
    // not found: the price codes offered; a code found or picked gives its currency
    const TVybranaHodnota v = VyberHodnotu(kod, QStringLiteral("KODC"), QStringLiteral("SC13"), QString(), false);
    if (!v.prijato) return;
    // The code comes from the chosen row, or from the returned value when the row has no KODC
    // column.
    const QString k = v.radek.value(QStringLiteral("KODC"), v.hodnota).toString().trimmed().toUpper();
    if (!k.isEmpty()) EditKodCen->setText(k);
    // Read back from the field because the picked code may differ from the typed one; the next
    // check then compares with what is really shown.
    kodPred_ = EditKodCen->text().trimmed().toUpper();
    EditMena->setText(v.radek.value(QStringLiteral("MENA")).toString().trimmed());
}

bool TFormSDY::eventFilter(QObject* o, QEvent* e)
{
    if (o == EditKodCen) {
        if (e->type() == QEvent::FocusIn) {
            kodPred_ = EditKodCen->text().trimmed().toUpper();
            EditKodCen->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
        } else if (e->type() == QEvent::FocusOut) {
            EditKodCen->setStyleSheet(QString());
            kontrolaKoduCeniku();
        }
        // The focus events are only observed: returning true would keep them from the entry
        // itself.
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && (edit == EditStat1 || edit == EditStat2 || edit == EditStat3) && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->text() == QLatin1String("+")) {
        // Each group entry has its own code list, numbered by its position: the second one opens
        // SC092.
        const QString seznam = QStringLiteral("SC09") + QString::number(edit == EditStat1 ? 1 : edit == EditStat2 ? 2 : 3);
        const TVybranaHodnota v = VyberHodnotu(edit->text().trimmed(), QStringLiteral("KOD"), seznam, QString(), true);
        if (v.prijato) edit->setText(v.radek.value(QStringLiteral("KOD"), v.hodnota).toString().trimmed().left(edit->maxLength()));
        // Focus moves on even when the lookup was cancelled, and returning true keeps the plus
        // sign out of the text.
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

QString TFormSDY::Sablona() const
{
    // This tick outranks the chosen kind, and gives a template even when no row is selected.
    if (CheckBoxBezSD->isChecked()) return QStringLiteral("TPOLCENB");
    const int i = ListBoxDruh->currentRow();
    return i >= 0 && i < sablony_.size() ? sablony_.at(i) : QString();
}

QString TFormSDY::Zadani(stock::ZadaniCeniku& z) const
{
    z.cislo1 = EditCislo1->text().trimmed().toUpper();
    z.cislo2 = EditCislo2->text().trimmed().toUpper();
    z.nazev = EditNazev->text().trimmed();
    z.stat1 = EditStat1->text().trimmed();
    z.stat2 = EditStat2->text().trimmed();
    z.stat3 = EditStat3->text().trimmed();
    z.kodCen = EditKodCen->text().trimmed().toUpper();
    z.mena = EditMena->text().trimmed();
    // The numbers are 0 for item numbers, 1 for name, 2 for description and 3 for the user's
    // order; 1 is also the result if no button is checked.
    z.trideni = RadioCisel->isChecked() ? 0 : RadioPopisu->isChecked() ? 2 : RadioUzivatel->isChecked() ? 3 : 1;
    z.uzivatelskeTrideni = EditTrideni->text().trimmed();
    z.podminka = podminka_;
    z.jenOznacene = CheckBoxOznacene->isEnabled() && CheckBoxOznacene->isChecked();
    z.bezSpotrebniDane = CheckBoxBezSD->isChecked();
    z.obrazky = CheckBoxObrazky->isChecked();
    // By now z is filled completely, so the caller must go by the returned text and not by the
    // contents of z. A missing template is reported before the shared check runs.
    if (Sablona().isEmpty()) return QStringLiteral("Není zvolen druh ceníku !");
    return stock::KontrolaCeniku(z);
}
