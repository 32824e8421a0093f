// The desk closing dialog.
#include "stock/pohyb/formseh.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/uzaverkapokladny.h"
#include "stock/pohyb/trzba.h"
#include "stock/pokladna/dialogypokladny.h"
#include "platform/programtime.h"

namespace {

// OdvodExit reads this text back through CastkaPlatby whenever the field is left, even unchanged,
// so the format must stay one that CastkaPlatby can parse.
QString castkaSEH(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 18, 2); }

QLabel* cislo(QWidget* rodic, const char* jmeno)
{
    auto* l = new QLabel(rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// Builds the dialog over the caller's record d, which is kept by reference and must outlive it.
// Both closing buttons start disabled and four of the figures hidden; HesloExit releases them once
// a user is accepted. The edits write to the record when they are left or on Enter, and konec ends
// the dialog with the result the caller acts on.
TFormSEH::TFormSEH(stock::DialogUzaverky& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setWindowTitle(d_.titulek.isEmpty() ? QStringLiteral("Pokladní uzávěrka") : d_.titulek);
    auto* g = new QGridLayout(this);
    GroupUzivatel = new QGroupBox(QStringLiteral("Uživatel"), this);
    auto* gu = new QGridLayout(GroupUzivatel);
    ComboBox1 = new QComboBox(GroupUzivatel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Heslo = new QLineEdit(GroupUzivatel);
    Heslo->setObjectName(QStringLiteral("Heslo"));
    Heslo->setEchoMode(QLineEdit::Password);
    Heslo->setMaxLength(10);
    gu->addWidget(new QLabel(QStringLiteral("Jméno"), GroupUzivatel), 0, 0);
    gu->addWidget(ComboBox1, 0, 1);
    gu->addWidget(new QLabel(QStringLiteral("Heslo"), GroupUzivatel), 1, 0);
    gu->addWidget(Heslo, 1, 1);
    g->addWidget(GroupUzivatel, 0, 0, 1, 2);

    // Row 0 holds the user group, so the captions start at 1. The seven lines take rows 1 to 7,
    // the preview or print choice row 8 and the buttons row 9.
    int r = 1;
    const auto radek = [&](const QString& text, QWidget* w) {
        g->addWidget(new QLabel(text, this), r, 0);
        g->addWidget(w, r++, 1);
    };
    DatumUz = new QLineEdit(this);
    DatumUz->setObjectName(QStringLiteral("DatumUz"));
    radek(QStringLiteral("Datum uzávěrky"), DatumUz);
    Pocet = cislo(this, "Pocet");
    radek(QStringLiteral("Počet prodejů"), Pocet);
    Trzba = cislo(this, "Trzba");
    radek(QStringLiteral("Tržba hotově"), Trzba);
    Karty = cislo(this, "Karty");
    radek(QStringLiteral("Tržba kartou"), Karty);
    Zust1 = cislo(this, "Zust1");
    radek(QStringLiteral("Zůstatek pokladny"), Zust1);
    Odvod = new QLineEdit(this);
    Odvod->setObjectName(QStringLiteral("Odvod"));
    Odvod->setAlignment(Qt::AlignRight);
    radek(QStringLiteral("Odvod tržby"), Odvod);
    Zust2 = cislo(this, "Zust2");
    radek(QStringLiteral("Zůstatek po uzávěrce"), Zust2);

    RadioGroup1 = new QGroupBox(QStringLiteral("X - výpis"), this);
    auto* rl = new QHBoxLayout(RadioGroup1);
    rbNahled = new QRadioButton(QStringLiteral("Náhled"), RadioGroup1);
    rbTisk = new QRadioButton(QStringLiteral("Tisk"), RadioGroup1);
    rl->addWidget(rbNahled);
    rl->addWidget(rbTisk);
    (d_.RadioGroup1 == 1 ? rbTisk : rbNahled)->setChecked(true);
    g->addWidget(RadioGroup1, r++, 0, 1, 2);
    btnX = new QPushButton(QStringLiteral("Kontrolní opis (X)"), this);
    btnZ = new QPushButton(QStringLiteral("Uzávěrka (Z)"), this);
    // Without auto default, Enter in an edit cannot press a closing button; the event filter gives
    // that key its own meaning.
    for (QPushButton* b : {btnX, btnZ}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    g->addWidget(btnX, r, 0);
    g->addWidget(btnZ, r, 1);
    connect(btnX, &QPushButton::clicked, this, [this] { konec(21); });
    connect(btnZ, &QPushButton::clicked, this, [this] { konec(22); });
    for (QWidget* w : {static_cast<QWidget*>(Heslo), static_cast<QWidget*>(DatumUz), static_cast<QWidget*>(Odvod)})
        w->installEventFilter(this);
    // the figures stay hidden until a cashier allowed to close is known
    for (QWidget* w : {static_cast<QWidget*>(Trzba), static_cast<QWidget*>(Zust1), static_cast<QWidget*>(Odvod),
                       static_cast<QWidget*>(Zust2)})
        w->setVisible(false);

    // Without a data module the list stays empty and the box gets no selection.
    if (DataModule1) uzivatele_ = stock::pohyb::UzivateleUzaverky(stock::pohyb::NactiUzivatele(DataModule1->pFIBDBSys), TS001.UzavPokl3);
    int vybrany = 0;
    // The box is filled in the order of uzivatele_, and HesloExit uses its index as an index into
    // that list, so the box must not be sorted or filtered on its own. The logged-in user is
    // preselected, else the first one.
    for (int i = 0; i < uzivatele_.size(); ++i) {
        ComboBox1->addItem(uzivatele_[i].uzivatel);
        if (uzivatele_[i].cu == TH002.CU) vybrany = i;
    }
    ComboBox1->setCurrentIndex(uzivatele_.isEmpty() ? -1 : vybrany);
    // The coin table gets its fields only when it has none, so a table the caller has already
    // defined is kept.
    if (d_.S018.fieldCount() == 0) stock::DefinujMincovku(d_.S018);
    ukazCisla();
}

// Copies one way, from the record to the widgets, and overwrites anything typed but not yet taken
// over. Setting the texts does not start the exit handlers, which react to focus and Enter.
void TFormSEH::ukazCisla()
{
    DatumUz->setText(d_.DatumUz.date().toString(QStringLiteral("dd.MM.yyyy")));
    Pocet->setText(QString::number(d_.Pocet));
    Trzba->setText(castkaSEH(d_.Trzba));
    Karty->setText(castkaSEH(d_.Karty));
    Zust1->setText(castkaSEH(d_.Zust1));
    Odvod->setText(castkaSEH(d_.Odvod));
    Zust2->setText(castkaSEH(d_.Zust2));
}

// The choice of preview or print goes back to the record only here, so Esc or a refused password
// leaves the caller's value unchanged.
void TFormSEH::konec(int vysledek)
{
    d_.RadioGroup1 = rbTisk->isChecked() ? 1 : 0;
    done(vysledek);
}

void TFormSEH::HesloExit()
{
    // One password can lead here twice, by Enter and then by the loss of focus, and the flag stops
    // the second pass. The empty test keeps merely leaving the untouched field from counting as a
    // failed try.
    if (prijat_ || Heslo->text().trimmed().isEmpty()) return;
    const int i = stock::pohyb::HledejUzivateleUzaverky(uzivatele_, ComboBox1->currentIndex(), Heslo->text(),
                                                        TH002.ZadaniHesla == 1);
    bool pravo = false;
    if (i >= 0) {
        const auto& u = uzivatele_[i];
        d_.CU = u.cu;
        d_.Uzivatel = u.uzivatel;
        d_.Kod = u.kod;
        d_.KodProd = u.kodProd;
        // With this setting the user found may differ from the one picked, so the box is moved to
        // the name that was accepted.
        if (TH002.ZadaniHesla == 1) ComboBox1->setCurrentIndex(i);
        // The table right is asked for only when kod is above 1 and FormH02 exists: kod 1 gives
        // true at once, kod 5 gives the answer of PravoTab. The null test must stay ahead of the
        // call.
        const bool fx = u.kod <= 1 || !FormH02 || FormH02->PravoTab(QStringLiteral("S017"), QStringLiteral("FX"));
        pravo = stock::pohyb::PravoUzaverky(u.kod, TS001.UzavPokl3, fx);
    }
    if (!pravo) {
        // Takes back the user number written above for a user who was found but lacks the right.
        d_.CU = -1;
        // Cleared before the message: the box takes the focus, and the HesloExit that follows then
        // returns on the empty text instead of warning again.
        Heslo->clear();
        ui::WarningBox(QStringLiteral("Nemáte oprávnění pro uzávěrku !"));
        done(2);
        return;
    }
    // Set before the group is disabled and the focus moves, since both can make the password field
    // lose focus and call this method again.
    prijat_ = true;
    GroupUzivatel->setEnabled(false);
    // X is enabled only where showEvent left it visible, that is for typUzav 1; the X key tests
    // isEnabled and so follows the same rule.
    btnX->setEnabled(btnX->isVisible());
    btnZ->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Trzba), static_cast<QWidget*>(Zust1), static_cast<QWidget*>(Odvod),
                       static_cast<QWidget*>(Zust2)})
        w->setVisible(true);
    if (TS001.PPMincovka > 0) stock::UkazOknoMincovky(d_.S018);
    // With "1" the date decides which sales are counted, so it is asked for first; otherwise the
    // cursor goes straight to the cash handed over.
    if (TS001.UzavPokl.str() == QLatin1String("1")) DatumUz->setFocus();
    else Odvod->setFocus();
}

void TFormSEH::DatumUzExit()
{
    const QDate datum = QDate::fromString(DatumUz->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!datum.isValid()) {
        // Puts the last valid date back before the message takes the focus, so a further exit
        // finds a good, unchanged date.
        ukazCisla();
        ui::WarningBox(QStringLiteral("Chybně zadané datum !"));
        return;
    }
    // An unchanged date ends here, which also makes the second call after Enter, when the focus
    // moves on, do nothing.
    if (datum == d_.DatumUz.date()) return;
    d_.DatumUz = QDateTime(datum, QTime(0, 0));
    // Outside setting "1" the new date is stored but the figures stay as they are; the user is
    // told so unless the date is today's.
    if (TS001.UzavPokl.str() != QLatin1String("1")) {
        if (datum != programtime::today())
            ui::WarningBox(QStringLiteral("Změna datumu nemá vliv na výpočet tržby !\rDo uzávěrky budou zahrnuty všechny "
                                          "zapsané doklady !\rPokud chcete provést uzávěrku k zadanému dni, musíte\r"
                                          "změnit nastavení parametrů na záložce \"Společné\" !"));
        return;
    }
    // Recomputes the record for the new day, after which all the fields are shown anew, the cash
    // to hand over included.
    stock::pohyb::PrepocitejUzaverku(d_, TS001.OdvodTrzby);
    ukazCisla();
    if (d_.Pocet == 0) ui::WarningBox(QStringLiteral("K zadanému datu nejsou v pokladním deníku žádné prodeje !"));
}

void TFormSEH::OdvodExit()
{
    const std::optional<Currency> c = stock::pohyb::CastkaPlatby(Odvod->text());
    if (!c || *c < Currency{}) {
        // the figure before goes back first: the message takes the focus
        Odvod->setText(castkaSEH(d_.Odvod));
        ui::WarningBox(QStringLiteral("Chybně zadaná částka !"));
        return;
    }
    d_.Odvod = *c;
    // With a balance of 5000 and 4200 handed over, 800 remains. Zero is accepted; a negative or
    // unreadable amount never gets this far.
    d_.Zust2 = d_.Zust1 - d_.Odvod;
    ukazCisla();
}

bool TFormSEH::eventFilter(QObject* o, QEvent* e)
{
    // Focus lost while the dialog is hidden or closing is ignored. The date and the cash are taken
    // over only after a user is accepted.
    if (e->type() == QEvent::FocusOut && isVisible()) {
        if (o == Heslo) HesloExit();
        else if (o == DatumUz && prijat_) DatumUzExit();
        else if (o == Odvod && prijat_) OdvodExit();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The arrows change the name without leaving the password field. They stop at the ends:
        // with three names, Down at index 2 gives 3 and changes nothing.
        if (o == Heslo && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            const int i = ComboBox1->currentIndex() + (k->key() == Qt::Key_Up ? -1 : 1);
            if (i >= 0 && i < ComboBox1->count()) ComboBox1->setCurrentIndex(i);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == Heslo) HesloExit();
            else if (o == DatumUz) DatumUzExit();
            else if (o == Odvod) OdvodExit();
            // HesloExit places the focus itself or closes the dialog, so only the other two fields
            // move on to the next widget.
            if (isVisible() && o != Heslo) focusNextChild();
            return true;
        }
        // once the cashier is accepted the letters choose: X, Z, preview, print
        if (prijat_ && o != DatumUz && o != Odvod) {
            const QString t = k->text().toUpper();
            if (t == QLatin1String("X") && btnX->isEnabled()) return konec(21), true;
            if (t == QLatin1String("Z") && btnZ->isEnabled()) return konec(22), true;
            if (t == QLatin1String("N")) return rbNahled->setChecked(true), true;
            if (t == QLatin1String("T")) return rbTisk->setChecked(true), true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSEH::keyPressEvent(QKeyEvent* e)
{
    // Ends with 2, the same result as a refused password, instead of the 0 that QDialog's own Esc
    // handling would return.
    if (e->key() == Qt::Key_Escape) {
        done(2);
        return;
    }
    // Reached when the focused widget does not use the key itself; before a user is accepted the
    // letters do nothing here.
    if (prijat_) {
        const QString t = e->text().toUpper();
        if (t == QLatin1String("X") && btnX->isEnabled()) return konec(21);
        if (t == QLatin1String("Z") && btnZ->isEnabled()) return konec(22);
        if (t == QLatin1String("N")) return rbNahled->setChecked(true);
        if (t == QLatin1String("T")) return rbTisk->setChecked(true);
    }
    QDialog::keyPressEvent(e);
}

void TFormSEH::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Set at each showing from the record: the control listing and its preview or print choice
    // belong to typUzav 1 only.
    btnX->setVisible(d_.typUzav == 1);
    RadioGroup1->setVisible(d_.typUzav == 1);
    Heslo->setFocus();
    if (ukazano_) return;
    // Set before the message, so the warning about no documents comes once, however often the
    // dialog is shown.
    ukazano_ = true;
    if (d_.Pocet == 0)
        ui::WarningBox(QStringLiteral("POZOR ! K uzávěrce nebyl nalezen žádný doklad !"));
}
