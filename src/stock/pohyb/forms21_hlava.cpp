// The head's exit protocol: whether the value changed since the edit was
// entered, and the rules of the field, run in one fixed order. The rules
// themselves are in forms21_hlava_*.cpp.
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/text/filtryklaves.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavadruh.h"

namespace {

struct RadekPravidel {
    const char* pole;                  // field names, separated by commas
    TFormS21::PravidloHlavy pravidlo;
};

// The order matters: a field's rules may write other head fields whose own
// rules run only when that field's edit is left or called.
const RadekPravidel kPravidla[] = {
    {"DP", &TFormS21::PravidloDP},
    {"DATUM", &TFormS21::PravidloDatum},
    {"DATSPLAT", &TFormS21::PravidloDatSplat},
    {"SKLAD", &TFormS21::PravidloSklad},
    {"PSKL", &TFormS21::PravidloPSkl},
    {"NAZEVDO", &TFormS21::PravidloPartner},
    // The edit DBEdit6 stands for the seller, the target warehouse or the
    // supplier's document by the movement type: its rules go by the edit,
    // in addition to any of the field's own.
    {"@DBEdit6", &TFormS21::PravidloEdit6},
    {"FAKTURA,DODLIST", &TFormS21::PravidloDokladDodavatele},
    {"OBJEDNAVKA", &TFormS21::PravidloObjednavka},
    {"KODOZ", &TFormS21::PravidloKodOZ},
    {"FORMAUHR", &TFormS21::PravidloFormaUhr},
    {"STRED,ANAL,VYKON", &TFormS21::PravidloKody},
    {"ZAKAZKA", &TFormS21::PravidloZakazka},
    {"KNIHAFA", &TFormS21::PravidloKnihaFa},
    {"NAZEV1,MISTO,PSC", &TFormS21::PravidloAdresaPartnera},
    {"KU1", &TFormS21::PravidloKU1},
    {"KSYM", &TFormS21::PravidloKSym},
    {"MENA", &TFormS21::PravidloMena},
    {"KURZ", &TFormS21::PravidloKurz},
    {"DODNAZEV1,DODNAZEV2,DODULICE,DODMISTO,DODPSC,ZPUSDOPR,DODZEME", &TFormS21::PravidloDodaciAdresa},
    {"ADRMISTO,ADRPSC", &TFormS21::PravidloPostovniAdresa},
    {"DATDPH", &TFormS21::PravidloDatDPH},
    {"ICO,DIC", &TFormS21::PravidloIcoDic},
};

bool jmenuje(const char* seznam, const QString& pole, const QString& edit)
{
    if (*seznam == '@') return edit == QLatin1String(seznam + 1);
    for (const QString& p : QString::fromLatin1(seznam).split(QLatin1Char(',')))
        if (p == pole) return true;
    return false;
}

} // namespace

void TFormS21::DBEditEnter(const QString& n)
{
    shift2_ = false;
    if (!pamet.S091.isActive() || pamet.S091.IsEmpty() || !pamet.S091.hasField(n)) return;
    if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
    value1 = pamet.S091.FieldByName(n).AsVariant();
    activeCon_ = qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

void TFormS21::DBEditExit(const QString& n, const QString& edit)
{
    if (zniceno_ || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    eb1_ = 0;
    const QString nazev = n.toUpper();
    const bool jePole = pamet.S091.hasField(nazev);
    // A text the field cannot hold (letters in a number, 31.2., a number too
    // long) is refused with a message and the value of the enter back; the
    // field's rules do not run on it.
    QLineEdit* e = nullptr;
    for (QLineEdit* k : std::as_const(vsechnaPole_))
        if ((!edit.isEmpty() && k->objectName() == edit)
            || (edit.isEmpty() && k->property("poleS091").toString() == nazev)) {
            e = k;
            break;
        }
    const bool odmitnuto = !edit.isEmpty() && jePole && OdmitniChybnyText(nazev);
    bool zmena = !value1.isValid() || !jePole || value1 != pamet.S091.FieldByName(nazev).AsVariant();
    // Shift held while typing the currency runs its rules on an unchanged value too.
    if (nazev == QLatin1String("MENA") && shift2_) zmena = true;
    try {
        for (const RadekPravidel& r : kPravidla) {
            if (odmitnuto) break;
            if (!jmenuje(r.pole, nazev, edit)) continue;
            if (!(this->*r.pravidlo)(nazev, zmena)) return;   // a refused change ends the exit at once
        }
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormS21.DBEditExit ") + nazev + QStringLiteral(": ") + QString::fromUtf8(x.what()));
        ui::ErrorBox(QString::fromUtf8(x.what()));
    }
    // The edit left gets its colour back: a disabled one the inactive border's,
    // the date the highlight of a date other than today.
    if (e) {
        if (!e->isEnabled()) e->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(midlight); }"));
        else e->setStyleSheet(QString());
    }
    ZvyrazniDatum();
    value1.clear();
    shift2_ = false;
    ZobrazHlavu();
    if (eb1_ == 2) {
        for (QLineEdit* k : std::as_const(vsechnaPole_))
            if (k->objectName() == QLatin1String("DBEdit44")) k->setFocus();
    }
}

bool TFormS21::DBEdit1KeyPress(QLineEdit* edit, QKeyEvent* k)
{
    shift2_ = k->modifiers() & Qt::ShiftModifier;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (k->modifiers() & Qt::ControlModifier) return false;
        if (edit->objectName() == QLatin1String("DBEdit66")) {
            PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
        } else {
            focusNextChild();
        }
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        if (PageControl1->currentIndex() == 0 && DBGrid2) DBGrid2->setFocus();
        return true;
    }
    // Typed characters go through the filter of the field's type; the movement type takes digits only.
    const QString t = k->text();
    if (t.size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const QString n = edit->property("poleS091").toString();
    if (!pamet.S091.isActive() || !pamet.S091.hasField(n)) return false;
    const QChar puvodni = t.at(0);
    QChar c = puvodni;
    if (n == QLatin1String("DP")) FiltrujCele(c);
    else FiltrujPodleTypu(edit, pamet.S091.FieldByName(n).def().type, c);
    return VlozFiltrovanyZnak(edit, puvodni, c);
}

bool TFormS21::DBEdit2KeyUp(QLineEdit*, QKeyEvent* k)
{
    if (k->key() != Qt::Key_F8 || k->modifiers() != Qt::NoModifier) return false;
    if (!pamet.S091.isActive() || pamet.S091.IsEmpty()) return true;
    QInputDialog d(this);
    d.setWindowTitle(QString::fromUtf8("Zadání poznámky"));
    d.setLabelText(QString::fromUtf8("Poznámka: "));
    const MemField f = pamet.S091.FieldByName(QStringLiteral("POZNAMKA"));
    d.setTextValue(f.AsString());
    if (SpustDialog(d) != QDialog::Accepted) return true;
    if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
    f.setAsString(d.textValue().left(f.def().size > 0 ? f.def().size : d.textValue().size()));
    ZobrazHlavu();
    return true;
}

bool TFormS21::OdmitniChybnyText(const QString& n)
{
    if (!pamet.S091.hasField(n)) return false;
    const MemField f = pamet.S091.FieldByName(n);
    QString chyba;
    for (QLineEdit* e : std::as_const(vsechnaPole_))
        if (e->property("poleS091").toString() == n && e->text() != memtable::editText(f)) {
            chyba = stock::pohyb::ChybaTextuPole(f, e->text());
            if (!chyba.isEmpty()) break;
        }
    if (chyba.isEmpty()) return false;
    // The message takes the focus and gives it back, which enters an edit
    // anew: the value of this field's enter is kept before.
    const QVariant puvodni = value1;
    dotazy.Oznameni(chyba);
    VratHodnotu(n, puvodni);
    return true;
}
