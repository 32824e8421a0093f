// The picker's search bar and commands: Enter in a search edit searches by
// that edit, F3 starts a new search, F11 toggles the stock filter, the kind
// of rows is chosen on the radio group, and a new item can be written from
// the picker.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/vyberpolozek.h"
#include "documents/obchod/sluzbyskladu.h"
#include "documents/ts003.h"

namespace {

// Passes the keys of the search edits to the frame before the edit sees them.
class KlavesyHledani : public QObject {
public:
    explicit KlavesyHledani(TFrameSF0* f) : QObject(f), f_(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        try {
            return f_->EditSkladKeyPress(qobject_cast<QLineEdit*>(o), k->key());
        } catch (const std::exception& ex) {
            // A failed query is the window's error; the key is used up.
            f_->errText = QString::fromUtf8(ex.what());
            ui::ErrorBox(f_->errText);
            return true;
        }
    }

private:
    TFrameSF0* f_;
};

QString textHledani(const QLineEdit* e)
{
    return e ? e->text().trimmed() : QString();
}

} // namespace

void TFrameSF0::PripojVyber()
{
    if (vyberPripojen_) return;
    vyberPripojen_ = true;
    zajistiVyber();
    auto* filtr = new KlavesyHledani(this);
    for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis, EditCena})
        if (e) e->installEventFilter(filtr);
    if (EditPopis)
        connect(EditPopis, &QLineEdit::textEdited, this, [this](const QString& t) {
            // Every change of the description finds the first row beginning with it.
            if (DatPol && DatPol->isActive() && DatPol->hasField(QStringLiteral("POPIS")) && !t.isEmpty())
                DatPol->Locate(QStringLiteral("POPIS"), t, MemTable::CaseInsensitive | MemTable::PartialKey);
        });
    if (EditNazev)
        connect(EditNazev, &QLineEdit::textEdited, this, [this] {
            const auto& sluzby = obchod::SluzbySkladu();
            if (upravNazev && sluzby.upravNazev) sluzby.upravNazev(EditNazev, upravNazev);
        });
    if (btnAF3) connect(btnAF3, &QPushButton::clicked, this, [this] { btnAF3Click(); });
    if (btnAF4) connect(btnAF4, &QPushButton::clicked, this, [this] { btnAF4Click(); });
    if (btnAF2) connect(btnAF2, &QPushButton::clicked, this, [this] { btnAF2Click(); });
    if (RadioGroupA) connect(RadioGroupA, &QButtonGroup::idClicked, this, [this](int) { RadioGroupAClick(true); });
    if (DBGridA3)
        connect(DBGridA3->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGridA3TitleClick(c); });
}

bool TFrameSF0::EditSkladKeyPress(QLineEdit* edit, int key)
{
    if (!edit) return false;
    if (key == Qt::Key_Escape) {
        if (DBGridA2 && DBGridA2->isEnabled() && DBGridA2->isVisible()) {
            const QModelIndex i = DBGridA2->currentIndex();
            if (i.isValid() && DBGridA2->model() && i.column() + 1 < DBGridA2->model()->columnCount())
                DBGridA2->setCurrentIndex(DBGridA2->model()->index(i.row(), i.column() + 1));
            DBGridA2->setFocus();
        }
        return true;
    }
    if (key == Qt::Key_Backspace) {
        upravNazev = false;
        return false;
    }
    if (edit == EditPopis && DBGridA3 && DatPol && DatPol->isActive()
        && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        DatPol->MoveBy(key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : key == Qt::Key_PageUp ? -7 : 7);
        DBGridA3->setFocus();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && !(key == Qt::Key_Plus && edit == EditNazev)) return false;
    const bool cislo = !textHledani(EditCislo).isEmpty(), nazev = !textHledani(EditNazev).isEmpty();
    auto hledat = [this](int druhHledani, int trideni) {
        hledej = druhHledani;
        trideniPol = trideni;
        OpenPol();
    };
    auto fokus = [](QWidget* w) { if (w) w->setFocus(); };
    if (edit == EditCislo) {
        if (!cislo) {
            fokus(EditNazev);
            return true;
        }
        hledat(obchod::HledCislo, TS001.TridPolCis);
        fokus(EditPopis);
    } else if (edit == EditNazev) {
        if (!cislo && nazev) hledat(obchod::HledNazev, TS001.TridPolNaz);
        fokus(EditPopis);
    } else if (edit == EditPopis) {
        if (textHledani(EditPopis).isEmpty()) {
            fokus(cislo || nazev ? static_cast<QWidget*>(DBGridA3) : EditCena);
            return true;
        }
        if (!cislo && !nazev) hledat(obchod::HledPopis, TS001.TridPolPop);
        fokus(DBGridA3);
    } else if (edit == EditCena) {
        if (!textHledani(EditCena).isEmpty()) hledat(obchod::HledCena, TS001.TridPolCen);
        fokus(DBGridA3);
    } else {
        fokus(EditCislo);
    }
    return true;
}

void TFrameSF0::btnAF3Click()
{
    EditClear();
    QLineEdit* cil = TS002.HledejPolF3 == 1 ? EditNazev : TS002.HledejPolF3 == 2 ? EditPopis : EditCislo;
    if (cil) cil->setFocus();
}

void TFrameSF0::btnF11Click()
{
    NastavFiltrPol(2);
    if (DBGridA3) DBGridA3->setFocus();
}

void TFrameSF0::RadioGroupAClick(bool zeSkupiny)
{
    if (!(bF2a || bF9a)) return;
    const int druh = DruhVyberu();
    if (druh == obchod::TextovePolozky) {
        EditClear();
        NastavText();
        if (EditPopis) {
            EditPopis->setText(QStringLiteral("*"));
            EditSkladKeyPress(EditPopis, Qt::Key_Return);
        }
        return;
    }
    if (btnF11) btnF11->setEnabled(druh == obchod::SkladoveKarty);
    if (!zeSkupiny) return;
    if (ukazPolx == 2 && DBGridA3) DBGridA3->setFocus();
    else if (DBGridA2 && PageControlA1 && PageControlA1->currentIndex() == 0) DBGridA2->setFocus();
}

// A new item from the picker: the picker's row (or the line's item for
// Ctrl+F2) is the template; afterwards the picker is asked again and stands on it.
void TFrameSF0::btnAF2Click()
{
    const auto& sluzby = obchod::SluzbySkladu();
    if (!sluzby.formaSkladu || !sluzby.formaSkladu() || !sluzby.zapisPolozku) return;
    const bool otevreny = DatPol && DatPol->isActive() && !DatPol->IsEmpty();
    QString cisloSablony, nazevSablony;
    if (otevreny) {
        if (DatPol->hasField(QStringLiteral("CISLO"))) cisloSablony = DatPol->FieldByName(QStringLiteral("CISLO")).AsString();
        if (DatPol->hasField(QStringLiteral("NAZEV"))) nazevSablony = DatPol->FieldByName(QStringLiteral("NAZEV")).AsString();
    }
    const int cisDod = tabA2 == QLatin1String("S044") && S003 ? S003->CisDod : 0;
    QString cislo = cisloSablony;
    quint8 zpusob = 1;
    std::optional<obchod::VzorPolozky> vzor;
    if (!cisloNovePol.isEmpty()) {
        cislo = cisloNovePol;
        const bool radky = DSA2 && DSA2->isActive() && !DSA2->IsEmpty();
        if (radky && otevreny) {
            obchod::VzorPolozky v;
            v.nazev = nazevSablony;
            if (DSA2->hasField(QStringLiteral("POPIS"))) v.popis = DSA2->FieldByName(QStringLiteral("POPIS")).AsString();
            if (DatPol->hasField(QStringLiteral("MJ"))) v.mj = DatPol->FieldByName(QStringLiteral("MJ")).AsString();
            if (DSA2->hasField(QStringLiteral("PCENA"))) v.pcena = DSA2->FieldByName(QStringLiteral("PCENA")).AsCurrency();
            if (DSA2->hasField(QStringLiteral("PCENAD"))) v.pcenaD = DSA2->FieldByName(QStringLiteral("PCENAD")).AsCurrency();
            vzor = v;
            zpusob = 4;
        }
    }
    cisloNovePol.clear();
    const obchod::ZapsanaPolozka zapsana =
        sluzby.zapisPolozku(zpusob, cislo, TS001.SkladNP, cisDod, vzor ? &*vzor : nullptr);
    const quint8 vysledek = zapsana.vysledek;
    if (textHledani(EditCislo).isEmpty() && textHledani(EditNazev).isEmpty() && textHledani(EditPopis).isEmpty() && textHledani(EditCena).isEmpty()) {
        if (!nazevSablony.isEmpty()) {
            if (EditNazev) EditNazev->setText(nazevSablony);
        } else if (EditCislo) {
            EditCislo->setText(zapsana.cislo);
        }
    }
    if (otevreny) {
        OpenPol();
        if (vysledek == 1 && DatPol->isActive()) {
            if (DruhVyberu() == obchod::SkladoveKarty)
                DatPol->Locate(QStringLiteral("SKLAD;CISLO"), QVariantList{zapsana.sklad, zapsana.cislo});
            else
                DatPol->Locate(QStringLiteral("CISLO"), zapsana.cislo);
            ukazPolx = 2;
        }
    }
    if (vysledek == 1 && NovaPolozkaDoRadku(zapsana.cislo)) return;
    if (ukazPolx == 1 && DBGridA2) DBGridA2->setFocus();
    else if (DBGridA3) DBGridA3->setFocus();
}
