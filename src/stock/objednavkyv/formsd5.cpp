/*
 * Asks for the conditions of a proposal and has the proposed lines filled into the caller's table.
 * The constructor builds and connects the controls, each showing resets most fields and reads the
 * user's stored settings, and both run buttons go through spust, which gathers the fields into one
 * ZadaniNavrhu and hands it to NaplnNavrh. The value 2 in rezim selects the branch transfer, with
 * its own title, default percentage and setting keys, so it has to be set before the window is
 * shown. A finished run closes the window with Vybrano; a failed one leaves it open.
 */
#include "stock/objednavkyv/formsd5.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

namespace navrh = stock::objednavkyv;

namespace {

// Typed with or without leading zeros, shown with them.
const QString kFormatDataSD5 = QStringLiteral("d.M.yyyy");
const QString kZobrazeniDataSD5 = QStringLiteral("dd.MM.yyyy");

// Empty or unreadable text gives an invalid QDate, which zadani passes on unchanged.
QDate datumSD5(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text().trimmed(), kFormatDataSD5);
    return d.isValid() ? d : QDate::fromString(e->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
}

// The fallback serves for empty text and for anything that is not a whole number, so an emptied
// upper warehouse field means 999 and an emptied lower one 0.
int cisloSD5(const QLineEdit* e, int jinak)
{
    bool ok = false;
    const int c = e->text().trimmed().toInt(&ok);
    return ok ? c : jinak;
}

} // namespace

// Only builds the controls; the field values come with showEvent. "Jen pneu", "Vybrat skryté" and
// the stock choice get their start values here and are not reset there, so a window shown again
// keeps what the user chose.
TFormSD5::TFormSD5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSD5"));
    setWindowTitle(QStringLiteral("Naplní položky objednávky"));
    auto* hlavni = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    hlavni->addLayout(mrizka);
    int radek = 0;
    // The event filter put on every field here is what makes Enter move on and checks the typed
    // characters; a field made without it would have neither.
    const auto edit = [this](QLineEdit*& e, const char* jmeno, int sirka) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaximumWidth(sirka);
        e->installEventFilter(this);
    };
    // Lays out a label with a from-to pair and moves on to the next grid row. A third field
    // belonging to the same pair is therefore placed at radek - 1.
    const auto dvojice = [&](const QString& popisek, QLineEdit*& a, const char* ja, QLineEdit*& b, const char* jb,
                             int sirka) {
        mrizka->addWidget(new QLabel(popisek, this), radek, 0);
        edit(a, ja, sirka);
        edit(b, jb, sirka);
        mrizka->addWidget(a, radek, 1);
        mrizka->addWidget(b, radek, 2);
        ++radek;
    };
    dvojice(QStringLiteral("Číslo položky od - do"), EditCislo1, "EditCislo1", EditCislo2, "EditCislo2", 140);
    dvojice(QStringLiteral("Období prodeje"), EditObdobi1, "EditObdobi1", EditObdobi2, "EditObdobi2", 80);
    dvojice(QStringLiteral("Datum prodeje"), EditDatum1, "EditDatum1", EditDatum2, "EditDatum2", 100);
    dvojice(QStringLiteral("Sklad od - do / Název"), EditSklad1, "EditSklad1", EditSklad2, "EditSklad2", 60);
    edit(EditNazev, "EditNazev", 160);
    mrizka->addWidget(EditNazev, radek - 1, 3);
    dvojice(QStringLiteral("Druh pohybu/ procento"), EditDP1, "EditDP1", EditDP2, "EditDP2", 40);
    edit(EditPROC, "EditPROC", 60);
    mrizka->addWidget(EditPROC, radek - 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Min. rozdíl nákupní ceny"), this), radek, 0);
    edit(EditCenRoz, "EditCenRoz", 80);
    mrizka->addWidget(EditCenRoz, radek++, 1);

    auto* skupina = new QGroupBox(QStringLiteral("Vynechat položky"), this);
    skupina->setObjectName(QStringLiteral("GroupBoxVynechat"));
    auto* sg = new QGridLayout(skupina);
    const auto box = [&](QCheckBox*& b, const char* jmeno, const char* text, int r, int c) {
        b = new QCheckBox(QString::fromUtf8(text), skupina);
        b->setObjectName(QLatin1String(jmeno));
        sg->addWidget(b, r, c);
    };
    box(CheckBoxOL, "CheckBoxOL", "OL", 0, 0);
    box(CheckBoxCL, "CheckBoxCL", "CL", 0, 1);
    box(CheckBox4L, "CheckBox4L", "4L", 0, 2);
    box(CheckBoxOZ, "CheckBoxOZ", "OZ", 1, 0);
    box(CheckBoxCZ, "CheckBoxCZ", "CZ", 1, 1);
    box(CheckBox4Z, "CheckBox4Z", "4Z", 1, 2);
    box(CheckBoxOU, "CheckBoxOU", "OU", 2, 0);
    box(CheckBoxCU, "CheckBoxCU", "CU", 2, 1);
    box(CheckBox4U, "CheckBox4U", "4U", 2, 2);
    box(CheckBox4S, "CheckBox4S", "4S", 3, 2);
    box(CheckBoxMT, "CheckBoxMT", "MOTO", 3, 0);
    box(CheckBoxDOT, "CheckBoxDOT", "Vynechat DOT", 4, 0);
    box(CheckBoxJenPneu, "CheckBoxJenPneu", "Jen pneu", 4, 1);
    box(CheckBoxSkryte, "CheckBoxSkryte", "Vybrat skryté", 4, 2);
    box(CheckBoxDopln1, "CheckBoxDopln1", "Doplnit sklad 1 na 4ks", 5, 0);
    const auto tlacitko = [this](QPushButton*& b, const char* jmeno, const char* text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(jmeno));
        // Buttons in a dialog would otherwise react to Enter by themselves; here Enter serves to
        // move between the fields.
        b->setAutoDefault(false);
    };
    tlacitko(btnF5, "btnF5", "Letní   (F5)");
    tlacitko(btnF7, "btnF7", "Zimní   F7)");
    tlacitko(btnF8, "btnF8", "Univerzál (F8)");
    tlacitko(btnF9, "btnF9", "Čtyřkolky (F9)");
    tlacitko(btnVse, "btnVse", "Všechny");
    auto* sezony = new QVBoxLayout;
    for (QPushButton* b : {btnF5, btnF7, btnF8, btnF9, btnVse}) sezony->addWidget(b);
    auto* stred = new QHBoxLayout;
    stred->addWidget(skupina);
    stred->addLayout(sezony);
    hlavni->addLayout(stred);

    CheckBoxBezPohybu = new QCheckBox(QStringLiteral("Jen bez pohybu"), this);
    CheckBoxBezPohybu->setObjectName(QStringLiteral("CheckBoxBezPohybu"));
    hlavni->addWidget(CheckBoxBezPohybu);
    auto* stav = new QGroupBox(QStringLiteral("Podle stavu skladu"), this);
    stav->setObjectName(QStringLiteral("RadioGroup1"));
    auto* sl = new QHBoxLayout(stav);
    RadioGroup1 = new QButtonGroup(this);
    const QString volby[3] = {QStringLiteral("Všechny"), QStringLiteral("Nenulový stav"), QStringLiteral("Jen nulový stav")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(volby[i], stav);
        // The button's id is the value zadani passes on as stavSkladu: 0 all items, 1 non-zero
        // stock, 2 zero stock only.
        RadioGroup1->addButton(r, i);
        sl->addWidget(r);
    }
    RadioGroup1->button(0)->setChecked(true);
    hlavni->addWidget(stav);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    hlavni->addWidget(ProgressBar1);
    auto* dole = new QHBoxLayout;
    tlacitko(Button5, "Button5", "Výběr položek");
    tlacitko(btnNactiNabidku, "btnNactiNabidku", "Upravit nabídku");
    tlacitko(Button1, "Button1", "Konec      (Esc)");
    for (QPushButton* b : {Button5, btnNactiNabidku, Button1}) dole->addWidget(b);
    hlavni->addLayout(dole);

    CheckBoxBezPohybu->setEnabled(false);
    CheckBoxJenPneu->setChecked(true);
    CheckBoxSkryte->setChecked(false);

    // Has to come last, since it connects controls that must already exist.
    navazPole();
}

// What the percentage, the season buttons and the window's buttons do.
void TFormSD5::navazPole()
{
    // Also runs when showEvent fills in the percentage, so the state of "Jen bez pohybu" follows
    // the stored value without the user typing.
    connect(EditPROC, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Every item with at least one piece: "Jen bez pohybu" makes sense then only.
        const bool nula = navrh::CastkaTextu(t).isZero();
        CheckBoxBezPohybu->setEnabled(nula);
        if (nula) CheckBoxBezPohybu->setChecked(true);
    });
    connect(btnF5, &QPushButton::clicked, this, [this] { sezona({CheckBoxOL, CheckBoxCL, CheckBox4L}); });
    connect(btnF7, &QPushButton::clicked, this, [this] { sezona({CheckBoxOZ, CheckBoxCZ, CheckBox4Z}); });
    connect(btnF8, &QPushButton::clicked, this, [this] { sezona({CheckBoxOU, CheckBoxCU, CheckBox4U}); });
    // The F9 group shares 4L, 4Z and 4U with the three seasons, so pressing it after a season
    // button changes part of that season's boxes as well.
    connect(btnF9, &QPushButton::clicked, this, [this] { sezona({CheckBox4L, CheckBox4U, CheckBox4Z, CheckBox4S}); });
    // Clears the category exclusions, so that no category is left out. "Vynechat DOT" is not a
    // category and keeps its state.
    connect(btnVse, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : {CheckBoxOL, CheckBoxOU, CheckBoxOZ, CheckBoxCL, CheckBoxCU, CheckBoxCZ, CheckBox4L, CheckBox4U,
                             CheckBox4Z, CheckBox4S, CheckBoxMT})
            b->setChecked(false);
    });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(btnNactiNabidku, &QPushButton::clicked, this, [this] { btnNactiNabidkuClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// The prefix keeps the settings of the two modes apart: "PROC" is stored as PREVPROC when rezim is
// 2 and as VOBJPROC otherwise.
QString TFormSD5::klic(const char* nazev) const
{
    return (rezim == 2 ? QStringLiteral("PREV") : QStringLiteral("VOBJ")) + QLatin1String(nazev);
}

// One list serves both reading in showEvent and writing in ulozNastaveni, so a box added here is
// remembered without further changes. Boxes not listed are not stored.
QList<std::pair<QCheckBox*, const char*>> TFormSD5::boxyNastaveni() const
{
    return {{CheckBoxOL, "VYN_OL"}, {CheckBoxOU, "VYN_OU"}, {CheckBoxOZ, "VYN_OZ"}, {CheckBoxCL, "VYN_CL"},
            {CheckBoxCU, "VYN_CU"}, {CheckBoxCZ, "VYN_CZ"}, {CheckBox4L, "VYN_4L"}, {CheckBox4U, "VYN_4U"},
            {CheckBox4Z, "VYN_4Z"}, {CheckBox4S, "VYN_4S"}, {CheckBoxMT, "VYN_MT"}, {CheckBoxDOT, "VYNDOT"}};
}

void TFormSD5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each showing starts without the offer edit of an earlier one.
    editNabidky = false;
    const QDate dnes = programtime::today();
    // On 15 March 2024 this gives 14 February, so the period runs from 202402 to 202403 and the
    // dates from 14.02.2024 to 15.03.2024.
    const QDate pred = dnes.addDays(-30);
    EditCislo1->clear();
    EditCislo2->setText(QStringLiteral("ZZZZZZZZZZZZZZZ"));
    EditObdobi1->setText(pred.toString(QStringLiteral("yyyyMM")));
    EditObdobi2->setText(dnes.toString(QStringLiteral("yyyyMM")));
    EditDatum1->setText(pred.toString(kZobrazeniDataSD5));
    EditDatum2->setText(dnes.toString(kZobrazeniDataSD5));
    EditSklad1->setText(QStringLiteral("0"));
    EditSklad2->setText(QStringLiteral("999"));
    EditNazev->clear();
    EditDP1->setText(QStringLiteral("51"));
    EditDP2->setText(QStringLiteral("57"));
    EditCenRoz->clear();
    QString procento;
    try {
        procento = VratParam(TH002.CU, klic("PROC"));
        // Only "A" checks a box; a missing or different value clears it.
        for (const auto& [b, k] : boxyNastaveni()) b->setChecked(VratParam(TH002.CU, klic(k)).trimmed() == QLatin1String("A"));
    } catch (const std::exception&) {
        // Without the user's settings the defaults stand.
    }
    // A stored percentage wins over the default, which is 25 for the transfer and 100 for the
    // order.
    EditPROC->setText(!procento.trimmed().isEmpty() ? procento.trimmed()
                                                    : rezim == 2 ? QStringLiteral("25") : QStringLiteral("100"));
    CheckBoxDopln1->setChecked(false);
    setWindowTitle(rezim == 2 ? QStringLiteral("Naplní převodku zboží na pobočku") : QStringLiteral("Naplní položky objednávky"));
    EditCislo1->setFocus();
}

// Serves the keys that the focused control leaves unhandled. The season keys go through click(),
// so key and button do the same, and they count only without Shift, Ctrl or Alt.
void TFormSD5::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_Escape: Button1Click(); return;
        case Qt::Key_F5: btnF5->click(); return;
        case Qt::Key_F7: btnF7->click(); return;
        case Qt::Key_F8: btnF8->click(); return;
        case Qt::Key_F9: btnF9->click(); return;
        default: break;
        }
    }
    QDialog::keyPressEvent(e);
}

// Handles key presses of the text fields before the fields see them: Escape closes the window,
// characters of the dates and the percentage are filtered, and Enter fills in related fields and
// moves on. Returning true keeps the key from the field.
bool TFormSD5::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (!ed || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
        Button1Click();
        return true;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Keys without text, such as the arrows, skip the filter and keep their usual effect in the
    // field.
    if (!k->text().isEmpty() && (ed == EditDatum1 || ed == EditDatum2 || ed == EditPROC)) {
        // The typed character is kept beside the filtered one because VlozFiltrovanyZnak needs
        // both.
        const QChar puvodni = k->text().at(0);
        QChar c = puvodni;
        if (ed == EditPROC) FiltrujDesetinne(c);
        else FiltrujDatum(ed, c);
        if (c.isNull()) return true;   // refused, told; the focus stays
        // When the call returns true the key is dealt with and must not reach the field as well.
        // Enter is left out so that it gets to the moves below.
        if (!enter && VlozFiltrovanyZnak(ed, puvodni, c)) return true;
    }
    if (!enter) return QDialog::eventFilter(o, e);

    const QString t = ed->text().trimmed();
    // Typing 12 and Enter gives the range 1200000000 to 12ZZZZZZZZ. Any other length leaves both
    // fields as typed.
    if (ed == EditCislo1 && t.size() == 2) {
        // Two characters: the whole group of items they begin.
        EditCislo2->setText(t + QStringLiteral("ZZZZZZZZ"));
        EditCislo1->setText(t + QStringLiteral("00000000"));
    } else if (ed == EditObdobi1 && t.size() >= 6) {
        // 202403 becomes 01.03.2024. The link goes one way: a date typed by hand does not change
        // the period.
        EditDatum1->setText(QStringLiteral("01.") + t.mid(4, 2) + QLatin1Char('.') + t.left(4));
    } else if (ed == EditObdobi2 && t.size() >= 6) {
        // The last day is found as the first of the next month less one day, so 202402 gives
        // 29.02.2024 and leap years need no rule of their own. An impossible month leaves the date
        // field alone.
        const QDate prvni(t.left(4).toInt(), t.mid(4, 2).toInt(), 1);
        if (prvni.isValid()) EditDatum2->setText(prvni.addMonths(1).addDays(-1).toString(kZobrazeniDataSD5));
    } else if ((ed == EditSklad1 || ed == EditSklad2) && EditSklad1->text() == QLatin1String("1")
               && EditSklad2->text() == QLatin1String("1")) {
        // Enter in either warehouse field checks the box once both read 1. Other values do not
        // clear it again; showEvent does.
        CheckBoxDopln1->setChecked(true);
    }
    focusNextChild();
    return true;
}

// The first box decides for the whole group: with OL checked and CL and 4L not, F5 clears all
// three, and the next press checks all three. The list must not be empty, as its first item is
// read without a test. A checked box means the category is left out.
void TFormSD5::sezona(std::initializer_list<QCheckBox*> boxy)
{
    const bool stav = !(*boxy.begin())->isChecked();
    for (QCheckBox* b : boxy) b->setChecked(stav);
}

void TFormSD5::ulozNastaveni()
{
    // A percentage of 0 is not stored, so the next showing offers the last other value.
    if (EditPROC->text() != QLatin1String("0")) ZapisParam(TH002.CU, klic("PROC"), EditPROC->text());
    for (const auto& [b, k] : boxyNastaveni())
        ZapisParam(TH002.CU, klic(k), b->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
}

// Only reads the controls and the members set by the caller; it changes nothing. The percentage
// and the price difference are passed as typed, without trimming or conversion.
navrh::ZadaniNavrhu TFormSD5::zadani() const
{
    navrh::ZadaniNavrhu z;
    z.rezim = rezim;
    z.cislo1 = EditCislo1->text().trimmed();
    z.cislo2 = EditCislo2->text().trimmed();
    z.obdobi1 = EditObdobi1->text().trimmed();
    z.obdobi2 = EditObdobi2->text().trimmed();
    z.datum1 = datumSD5(EditDatum1);
    z.datum2 = datumSD5(EditDatum2);
    z.sklad1 = cisloSD5(EditSklad1, 0);
    z.sklad2 = cisloSD5(EditSklad2, 999);
    z.nazev = EditNazev->text().trimmed();
    z.dp1 = EditDP1->text().trimmed();
    z.dp2 = EditDP2->text().trimmed();
    z.procento = EditPROC->text();
    z.cenRoz = EditCenRoz->text();
    QList<navrh::Kategorie> vynechane;
    // The position in this array is turned into a Kategorie by a cast, so the order has to match
    // the enumeration and there must be a box for each value below Pocet. It differs from the
    // order of the boxes in the window, and a category added to the enumeration needs its box
    // here.
    const QCheckBox* poradi[] = {CheckBoxOL, CheckBoxOU, CheckBoxOZ, CheckBoxCL, CheckBoxCU, CheckBoxCZ,
                                 CheckBox4L, CheckBox4U, CheckBox4Z, CheckBox4S, CheckBoxMT};
    for (int i = 0; i < int(navrh::Kategorie::Pocet); ++i)
        if (poradi[i]->isChecked()) vynechane << navrh::Kategorie(i);
    z.vyjimky = navrh::TextVyjimek(vynechane);
    z.vynechatDot = CheckBoxDOT->isChecked();
    z.jenPneu = CheckBoxJenPneu->isChecked();
    z.skryte = CheckBoxSkryte->isChecked();
    z.doplnSklad1 = CheckBoxDopln1->isChecked();
    z.bezPohybu = CheckBoxBezPohybu->isChecked();
    // checkedId is -1 when no button is checked; that counts as 0, all items.
    z.stavSkladu = std::max(0, RadioGroup1->checkedId());
    z.dodavatel = dodavatel;
    z.skladRadku = skladRadku;
    z.zdrojSklad = zdrojSklad;
    z.sDph = sDph;
    z.dph1 = TH002.DPH1;
    z.dph2 = TH002.DPH2;
    return z;
}

// The common run of both buttons. nabidka true marks the request as an offer edit and leaves the
// stored settings alone; false saves them first. Without a target table nothing happens.
void TFormSD5::spust(bool nabidka)
{
    if (!radky) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives the cursor back on each way out, including the early return after an
    // error.
    struct Kurzor {
        ~Kurzor() { QApplication::restoreOverrideCursor(); }
    } kurzor;
    navrh::ZadaniNavrhu z = zadani();
    if (nabidka) {
        // The member stays set after the window closes, until the next showing clears it.
        editNabidky = true;
        z.upravaNabidky = true;
    } else {
        ulozNastaveni();
    }
    ProgressBar1->setVisible(true);
    pocetRadku = 0;
    bool hotovo = false;
    try {
        // The parameter hotovo is the number of items done and hides the outer flag of the same
        // name. Every tenth item lets the window repaint; user input is held back meanwhile, so a
        // click on a run button can't start a second run inside this one.
        pocetRadku = navrh::NaplnNavrh(z, ceny, *radky, [this](int hotovo, int celkem) {
            ProgressBar1->setRange(0, celkem);
            ProgressBar1->setValue(hotovo);
            // The bar stays live through a long selection.
            if (hotovo % 10 == 0) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        hotovo = true;
    } catch (const std::exception& e) {
        ProgressBar1->setVisible(false);
        if (rezim == 2 && !nabidka) ui::ShowMessage(QStringLiteral("Zapsáno %1 položek !").arg(pocetRadku));
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;   // the window stays open
    }
    ProgressBar1->setVisible(false);
    if (rezim == 2 && !nabidka) ui::ShowMessage(QStringLiteral("Zapsáno %1 položek !").arg(pocetRadku));
    // Vybrano sets a finished selection apart from the rejection that Button1 and Escape give.
    if (hotovo) done(Vybrano);
}

void TFormSD5::Button5Click() { spust(false); }

void TFormSD5::btnNactiNabidkuClick() { spust(true); }

void TFormSD5::Button1Click() { reject(); }
