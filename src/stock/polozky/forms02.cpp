/*
 * Runs the modal entry of one item, from the caller's values to a result code. ZapisSklPol puts
 * the values into the SklPol fields of TFormS01, which the dialog shares by reference and reads
 * back from there. Priprav must run before the dialog is shown: it opens the item, starts the new
 * row or the correction and may end the matter with a result of its own. From then on buttons and
 * keys lead to the same click methods, and cancelling empties SklPolCislo and ends with 2.
 */
#include "stock/polozky/forms02.h"
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/dialogs/velikostokna.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1.h"
#include "stock/sluzby/polozky.h"

namespace {

// Modes 1 and 4 both start a new row, but Priprav fills in the caller's values for mode 1 alone.
// Mode 2 corrects an item, and mode 3 shows one until a correction is asked for.
bool f02_nova(quint8 zpusob) { return zpusob == 1 || zpusob == 4; }

} // namespace

// The fields must be set before the dialog is built, since its constructor copies the mode. An
// empty `pop` leaves the SklPolPopis set earlier in force, while an empty `ean` clears the old
// one.
quint8 TFormS01::ZapisSklPol(quint8 zpusob, const QString& cislo, const QString&, int sklad, int cisDod,
                             const QString& pop, const QString& ean)
{
    SklPolZpusob = zpusob;
    SklPolCislo = cislo.toUpper();
    if (!pop.isEmpty()) SklPolPopis = pop;
    SklPolEAN = ean;
    SklPolSklad = sklad;
    SklPolCisDod = cisDod;
    int vysledek = 2;
    {
        // The inner block ends the dialog, and with it its transaction, before the entry fields
        // are reset.
        TFormS02 dialog(*this, QApplication::activeWindow());
        vysledek = dialog.Priprav();
        // Any result of Priprav other than 0 goes straight back to the caller and the dialog is
        // never shown.
        if (vysledek == 0) vysledek = SpustDialog(dialog);
    }
    // The proposed number and the mode hold for one call; left standing, the number would be
    // offered to the next new item too.
    SklPolCisloN.clear();
    SklPolZpusob = 0;
    return quint8(vysledek);
}

TFormS02::TFormS02(TFormS01& s01, QWidget* parent)
    : QDialog(parent), s01_(s01), zpusob_(s01.SklPolZpusob), pFIBTransR1(DataModule1->pFIBDBData)
{
    setObjectName(QStringLiteral("FormS02"));
    setWindowTitle(QStringLiteral("Zápis položky"));
    auto* l = new QVBoxLayout(this);
    FrameSF1 = new TFrameSF1(this);
    FrameSF1->setObjectName(QStringLiteral("FrameSF1"));
    FrameSF1->zpusob = zpusob_;
    l->addWidget(FrameSF1, 1);
    auto* panel = new QHBoxLayout;
    btnOpravit = new QPushButton(QStringLiteral("Opravit položku (F9)"), this);
    btnOpravit->setObjectName(QStringLiteral("btnOpravit"));
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    for (QPushButton* b : {btnOpravit, btnZapsat, btnZrusit}) {
        // Enter in the editor's fields moves between them; it never writes by itself.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    panel->addWidget(btnOpravit);
    panel->addStretch(1);
    panel->addWidget(btnZapsat);
    panel->addWidget(btnZrusit);
    l->addLayout(panel);
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(); });
    // The frame passes its keys on with a shared flag: a key already used is left alone, and one
    // used here is marked so that it is not handled twice.
    connect(FrameSF1, &TFrameSF1::klavesa, this, [this](QKeyEvent* e, bool& zpracovano) {
        if (!zpracovano && klavesa(e)) zpracovano = true;
    });
    setMinimumSize(MinSirka, MinVyska);
}

// The reading transaction ends (rolled back) with the dialog, before its frame goes.
TFormS02::~TFormS02() = default;

int TFormS02::Priprav()
{
    TFrameSF1& f = *FrameSF1;
    // Stays false while the frame is being filled and turns true only when the dialog is ready to
    // be shown.
    f.zobrazeno = false;
    f.TextInfoInit();
    f.S010Init();
    f.CenyInit();
    f.ComboBox9Init();
    // The kind of an item is chosen where items are kept, not while a document line creates one.
    if (f.ComboBox5) f.ComboBox5->setEnabled(false);
    try {
        if (!pFIBTransR1.active()) pFIBTransR1.start();
        // An editor whose row got no columns could not read the table's definition.
        if (f.Polozka().fieldCount() == 0) throw std::runtime_error("S010: no columns");
        // The frame is opened even with an empty number, as a new item needs its columns; an empty
        // number never counts as found.
        const bool nalezena = f.Otevri(pFIBTransR1, s01_.SklPolCislo);
        nalezena_ = !s01_.SklPolCislo.isEmpty() && nalezena;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nelze otevřít tabulku položek S010 !");
        HlasChybu(QStringLiteral("S010"), QString(), QStringLiteral("TFormS02.FormCreate"), msgText, errText);
        return 91;
    }
    if (f.Polozka().fieldCount() > 0) AfterOpenKc(f.Polozka());
    nastavVelikost();
    f.fc = f.Polozka().fieldCount();
    titulkyRezimu();
    // In mode 3 neither branch runs, so the row is just shown until btnOpravitClick starts the
    // correction.
    if (f02_nova(zpusob_)) f.NovaPolozka();
    else if (zpusob_ == 2 && nalezena_) f.Oprava();

    // Clearing the number tells the caller that there is no such item, just as a cancelled dialog
    // does.
    if ((zpusob_ == 2 || zpusob_ == 3) && !nalezena_) {
        ui::ShowMessage(QStringLiteral("Položka číslo ") + s01_.SklPolCislo + QStringLiteral(" nenalezena !"));
        s01_.SklPolCislo.clear();
        return 2;
    }
    // Has to follow NovaPolozka, because zobrazHodnoty does nothing unless the row is being
    // inserted or edited.
    if (zpusob_ == 1) zobrazHodnoty();
    f.zobrazeno = true;
    return 0;
}

void TFormS02::nastavVelikost() { NastavVelikostOkna(this, QStringLiteral("S02"), QSize(MinSirka, MinVyska)); }

void TFormS02::titulkyRezimu()
{
    if (f02_nova(zpusob_)) {
        btnZapsat->setText(QStringLiteral("Zapsat novou"));
        btnZrusit->setText(QStringLiteral("Zrušit zápis"));
        btnOpravit->hide();
    } else if (zpusob_ == 2) {
        btnZapsat->setText(QStringLiteral("Zapsat opravenou"));
        btnZrusit->setText(QStringLiteral("Zrušit opravu"));
        btnOpravit->hide();
    } else {
        // The caption is already that of a correction; btnOpravitClick later needs only to enable
        // the button.
        btnZapsat->setText(QStringLiteral("Zapsat opravenou"));
        btnZapsat->setEnabled(false);
        btnZrusit->setText(QStringLiteral("Konec (Esc)"));
        btnOpravit->show();
    }
}

// A new item from a document line: the number proposed or numbered, and the line's texts and price.
void TFormS02::zobrazHodnoty()
{
    MemTable& p = FrameSF1->Polozka();
    if (p.state() != MemTable::State::Insert && p.state() != MemTable::State::Edit) return;
    // The row and its edit alike: the edit shows what the row holds.
    const auto nastav = [this, &p](const char* pole, const QString& hodnota) {
        if (!p.hasField(QLatin1String(pole))) return;
        p.FieldByName(QLatin1String(pole)).setAsString(hodnota);
        if (QLineEdit* e = FrameSF1->pole(QLatin1String(pole))) {
            e->setText(p.FieldByName(QLatin1String(pole)).AsString());
            // A value filled in by the program must not pass for one typed by the user.
            e->setModified(false);
        }
    };
    // A number handed in goes before automatic numbering. One that is too long is reported and not
    // set, but no automatic number takes its place, and the texts below are still filled in.
    if (!s01_.SklPolCisloN.isEmpty()) {
        // The number handed in is a key: upper case, and never silently cut to the column.
        const QString navrh = s01_.SklPolCisloN.toUpper();
        if (navrh.size() > stock::DelkaCislaPolozky)
            ui::ShowMessage(QStringLiteral("Číslo položky (") + navrh + QStringLiteral(") je delší než ")
                            + QString::number(stock::DelkaCislaPolozky) + QStringLiteral(" znaků !\rPoložku nelze zapsat !"));
        else
            nastav("CISLO", navrh);
    } else if (TS001.AutCisPrvni > 0) {
        // A failed numbering goes to the log and the entry carries on without a proposed number.
        try {
            const QString nove = stock::NoveCislo(s01_.SklPolCislo);
            if (!nove.isEmpty()) nastav("CISLO", nove);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (!s01_.SklPolNazev.isEmpty()) nastav("NAZEV", s01_.SklPolNazev);
    // The price comes along with the description: without SklPolPopis, SklPolCena is not taken
    // over. The edit shows the formatted price, which is why `nastav` is not used for it.
    if (!s01_.SklPolPopis.isEmpty()) {
        nastav("POPIS", s01_.SklPolPopis);
        if (p.hasField(QStringLiteral("CENA"))) {
            p.FieldByName(QStringLiteral("CENA")).setAsCurrency(s01_.SklPolCena);
            if (QLineEdit* e = FrameSF1->pole(QStringLiteral("CENA"))) e->setText(p.FieldByName(QStringLiteral("CENA")).DisplayText());
        }
    }
    if (!s01_.SklPolEAN.isEmpty()) nastav("CARKOD", s01_.SklPolEAN);
}

void TFormS02::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog can get further show events, for instance after being minimized; the first page and
    // the detail are set up on the first one, so the user's place is kept.
    if (aktivovano_) return;
    aktivovano_ = true;
    if (FrameSF1->PageControlSF1) FrameSF1->PageControlSF1->setCurrentIndex(0);
    FrameSF1->DetailInit(f02_nova(zpusob_), zpusob_ == 2);
}

bool TFormS02::klavesa(QKeyEvent* e)
{
    // The keypad's Enter carries an extra modifier; without removing it, Ctrl+Enter from there
    // would not match.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_F9 && m == Qt::NoModifier) {
        if (btnOpravit->isVisible() && btnOpravit->isEnabled()) btnOpravitClick();
        // The key counts as used even when the button is hidden or disabled, so F9 does not travel
        // on.
        return true;
    }
    if (e->key() == Qt::Key_Escape && m == Qt::NoModifier) {
        // With changes pending Esc does nothing, yet it is still reported as used; otherwise
        // QDialog would take it and close the window, and the changes would be lost.
        if (!FrameSF1->Upravy()) btnZrusitClick();
        return true;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::ControlModifier) {
        // The question belongs to the key, which is easily hit by mistake; the button calls
        // btnZapsatClick directly.
        if (btnZapsat->isEnabled() && ui::Question(QStringLiteral("Opravdu zapsat položku ?"))) btnZapsatClick();
        return true;
    }
    return false;
}

void TFormS02::keyPressEvent(QKeyEvent* e)
{
    if (klavesa(e)) {
        e->accept();
        return;
    }
    // Enter goes on to the next field as the editor wants, never to a default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormS02::btnOpravitClick()
{
    if (!btnOpravit->isVisible() || !btnOpravit->isEnabled()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    // Disabling the button also blocks a second F9, so the correction cannot be started twice.
    btnOpravit->setEnabled(false);
    btnZrusit->setText(QStringLiteral("Zrušit opravu"));
    btnZapsat->setEnabled(true);
    FrameSF1->Oprava();
    // The same arguments as showEvent uses in mode 2, so the detail behaves as in a correction
    // opened directly.
    FrameSF1->DetailInit(false, true);
    // The alternative items corrected now are written with the item by "Zapsat".
    for (QPushButton* b : {FrameSF1->btnZapsatAP, FrameSF1->btnZrusitAP})
        if (b) b->hide();
}

void TFormS02::btnZrusitClick()
{
    // Pending changes are dropped before the dialog ends, without asking; the emptied number then
    // tells the caller that no item was chosen.
    if (FrameSF1->Upravy()) FrameSF1->ZrusUpravy();
    s01_.SklPolCislo.clear();
    done(2);
}

// QDialog ends a rejected dialog with 0, which callers here would not know as a cancel; this way
// closing the window also drops the changes and gives 2.
void TFormS02::reject() { btnZrusitClick(); }

void TFormS02::done(int r)
{
    // The size stays with this workstation for the next time.
    UlozVelikostOkna(this, QStringLiteral("S02"));
    QDialog::done(r);
}
