// The serial numbers of the stock document's lines: the grid under the lines
// (the current line's rows of S096) and the grid of the numbers the line's
// item has on stock. F8 proposes the next number, Enter takes a number on
// stock, leaving the grid sets the line's quantity to the numbers' total.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/evidcisla.h"
#include "stock/pohyb/forms21.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/texts.h"
#include "stock/pohyb/hlavapartner.h"

namespace {

// The serial grid's editor: a number longer than the stock search takes and a
// quantity that is no sensible number are told and not taken. Enter in the
// editor goes on as Enter in the grid does.
class EvidCislaS21 : public QStyledItemDelegate {
public:
    EvidCislaS21(TFormS21* okno, TDotazyUkonu& dotazy) : QStyledItemDelegate(okno), okno_(okno), dotazy_(dotazy) {}

    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(rodic, volby, index);
        auto* m = qobject_cast<const MemTableModel*>(index.model());
        if (w && m) w->setProperty("poleEvid", m->fieldName(index.column()).toUpper());
        return w;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* le = qobject_cast<QLineEdit*>(o);
        if (le && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) enter_ = true;
            else if (filtruj(le, k)) return true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const bool enter = enter_;
        enter_ = false;
        auto* m = qobject_cast<MemTableModel*>(model);
        auto* e = qobject_cast<QLineEdit*>(editor);
        const QString jmeno = m ? m->fieldName(index.column()).toUpper() : QString();
        bool vzato = true;
        if (m && e && jmeno == QLatin1String("EVCISLO")) {
            const QString chyba = stock::pohyb::ChybaEvidCisla(e->text());
            if (!chyba.isEmpty()) {
                odmitni(chyba);
                vzato = false;
            } else {
                model->setData(index, e->text().trimmed(), Qt::EditRole);
            }
        } else if (m && e && jmeno == QLatin1String("MNOZ")) {
            QString zprava;
            const std::optional<Currency> c = stock::pohyb::MnozstviEvidCisla(e->text(), zprava);
            if (!c) {
                odmitni(zprava);
                vzato = false;
            } else {
                model->setData(index, QVariant::fromValue(*c), Qt::EditRole);
            }
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
        if (!enter || !vzato) return;
        QPointer<TFormS21> okno(okno_);
        QMetaObject::invokeMethod(okno_, [okno] {
            if (okno) okno->DBGrid4Potvrzeni();
        }, Qt::QueuedConnection);
    }

private:
    // The typed character as the column takes it: a number's column by the
    // shared filter of its type, the serial number from the Czech layout to
    // the US one (barcode readers type through the layout the system has).
    // True when the key was swallowed or typed here.
    bool filtruj(QLineEdit* le, const QKeyEvent* k) const
    {
        if (k->text().size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || le->isReadOnly())
            return false;
        const QChar c = k->text().at(0);
        if (!c.isPrint()) return false;
        const QString pole = le->property("poleEvid").toString();
        if (pole == QLatin1String("EVCISLO")) {
            const QChar us = PrevedZnakKlavesnice(c);
            if (us == c || us.isNull()) return false;
            le->insert(QString(us));
            return true;
        }
        const MemTable& t = okno_->pamet.S096;
        if (pole.isEmpty() || !t.hasField(pole)) return false;
        QChar x = c;
        FiltrujPodleTypu(le, t.FieldByName(pole).type(), x);
        return VlozFiltrovanyZnak(le, c, x);
    }

    // Told once the editor has closed: a message over an open editor would
    // take its focus and close it a second time.
    void odmitni(const QString& text) const
    {
        QPointer<TFormS21> okno(okno_);
        TDotazyUkonu* dotazy = &dotazy_;
        QMetaObject::invokeMethod(okno_, [okno, dotazy, text] {
            if (okno) dotazy->Oznameni(text);
        }, Qt::QueuedConnection);
    }

    TFormS21* okno_;
    TDotazyUkonu& dotazy_;
    mutable bool enter_ = false;
};

bool uvnitr(const QWidget* w, const QWidget* mrizka)
{
    return w && mrizka && (w == mrizka || mrizka->isAncestorOf(w));
}

bool jePrijem(const QString& typ)
{
    return typ == QLatin1String("PS") || typ == QLatin1String("NA") || typ == QLatin1String("VY")
           || typ == QLatin1String("PP");
}

} // namespace


void TFormS21::PostavEvidCisla()
{
    DBGrid4->setItemDelegate(new EvidCislaS21(this, dotazy));
    DBGrid4->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::EditKeyPressed);
    DBGrid4->installEventFilter(this);
    DBGrid3->installEventFilter(this);
    pamet.S096.OnNewRecord = [this](MemTable&) { S096NewRecord(); };
    pamet.S096.BeforePost = [this](MemTable&) { S096BeforePost(); };
    // Whether the focus came into the serial grid or left it, its editors
    // included; a message or a dialog over the window is no leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* stary, QWidget* novy) {
        if (zniceno_ || !DBGrid4) return;
        if (novy && novy->window() != window()) return;
        const bool bylUvnitr = uvnitr(stary, DBGrid4), jeUvnitr = uvnitr(novy, DBGrid4);
        if (!bylUvnitr && jeUvnitr) DBGrid4Enter();
        else if (bylUvnitr && !jeUvnitr && novy) DBGrid4Exit(novy);
        if (stary == DBGrid3 && novy != DBGrid3) vyberEvcis = false;
    });
}

int TFormS21::radEvCisRadku() const
{
    const MemTable& r = pamet.S092;
    if (!r.isActive() || (r.IsEmpty() && r.state() == MemTable::State::Browse)) return 0;
    return r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger();
}

void TFormS21::OtevriEvidCisla()
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) return;
    prevzitMnoz = true;
    FiltrEvidCisel();
    DBGrid4->setFixedHeight(dbg4);
    DBGrid4->setFocus();
    if (pamet.S096.IsEmpty() && pamet.S096.state() == MemTable::State::Browse) pamet.S096.Append();
    DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, pamet.S096.shownCurrentRow()), 0));
}

void TFormS21::DBGrid4Enter()
{
    prevzitMnoz = true;
    NactiEvidCislaSkladem();
}

void TFormS21::DBGrid4Exit(QWidget* kam)
{
    if (!prevzitMnoz) return;
    if (vyberEvcis && kam == DBGrid3) return;
    prevzitMnoz = false;
    UlozEvidRadek();
    MemTable& r = pamet.S092;
    if (!r.isActive() || r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) return;
    const Currency soucet = stock::pohyb::SoucetEvidCisel(pamet.S096, radEvCisRadku());
    if (r.state() == MemTable::State::Browse) r.Edit();
    const Currency mnoz = r.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(soucet);
    VypocetCenyCelk();
    if (!mnoz.isZero() && mnoz != soucet) dotazy.Oznameni(stock::pohyb::TextNesouhlasiEvidCisla());
}

void TFormS21::NactiEvidCislaSkladem()
{
    const MemTable& r = pamet.S092;
    if (!r.isActive()) {
        evidSkladu_.EmptyTable();
        return;
    }
    stock::pohyb::NactiEvidCislaSkladem(evidSkladu_, r.FieldByName(QStringLiteral("SKLAD")).AsInteger(),
                                        r.TextPole(QStringLiteral("CISLO")));
}

void TFormS21::S096NewRecord()
{
    MemTable& e = pamet.S096;
    e.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(radEvCisRadku());
    if (pamet.S092.TextPole(QStringLiteral("TYP2")).trimmed() == QLatin1String("2"))
        e.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
}

void TFormS21::S096BeforePost()
{
    // A row without a number is never kept; one too long never reaches the write.
    const QString c = pamet.S096.TextPole(QStringLiteral("EVCISLO"));
    if (c.trimmed().isEmpty() || !stock::pohyb::ChybaEvidCisla(c).isEmpty()) MemTable::Abort();
}

void TFormS21::UlozEvidRadek()
{
    MemTable& e = pamet.S096;
    if (!e.isActive() || e.state() == MemTable::State::Browse) return;
    try {
        e.Post();
    } catch (const MemTableError&) {
    }
    if (e.state() != MemTable::State::Browse && e.TextPole(QStringLiteral("EVCISLO")).trimmed().isEmpty()) e.Cancel();
}

void TFormS21::NavrhniEvidCislo()
{
    MemTable& e = pamet.S096;
    if (!e.isActive() || !pamet.S092.isActive()) return;
    const bool prazdna = e.IsEmpty() && e.state() == MemTable::State::Browse;
    if (!prazdna && !e.TextPole(QStringLiteral("EVCISLO")).trimmed().isEmpty()) return;
    const bool vlozen = e.state() == MemTable::State::Insert;
    UlozEvidRadek();
    const QString navrh = stock::pohyb::NavrhEvidCisla(e, radEvCisRadku(), pamet.S092.TextPole(QStringLiteral("CISLO")));
    if (e.IsEmpty() || vlozen) e.Append();
    else e.Edit();
    e.FieldByName(QStringLiteral("EVCISLO")).setAsString(navrh);
    DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, e.shownCurrentRow()), 0));
}

void TFormS21::DBGrid4Potvrzeni()
{
    MemTable& e = pamet.S096;
    if (!e.isActive()) return;
    const int sloupcu = ModelS096->columnCount();
    const QModelIndex i = DBGrid4->currentIndex();
    const int sloupec = i.isValid() ? i.column() : 0;
    const bool pise = e.state() != MemTable::State::Browse;
    const QString pole = ModelS096->fieldName(sloupec).toUpper();
    if (pise && pole == QLatin1String("EVCISLO")) {
        const QString c = e.TextPole(QStringLiteral("EVCISLO")).trimmed();
        if (!c.isEmpty() && !evidSkladu_.IsEmpty()) {
            // A number the item has on stock takes its warranty from there.
            if (evidSkladu_.Locate(QStringLiteral("EVCISLO"), c, MemTable::CaseInsensitive)) {
                NaplnEvidCislo();
                DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, e.shownCurrentRow()), sloupcu - 1));
                return;
            }
            if (!jePrijem(stav.S003.Typ.str().trimmed())) {
                DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, e.shownCurrentRow()), std::min(sloupec + 1, sloupcu - 1)));
                vyberEvcis = true;
                DBGrid3->setFocus();
                return;
            }
        }
    }
    if (sloupec < sloupcu - 1) {
        DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, e.shownCurrentRow()), sloupec + 1));
        return;
    }
    UlozEvidRadek();
    e.Append();
    DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, e.shownCurrentRow()), 0));
}

bool TFormS21::KlavesyEvidCisel(QObject* o, QEvent* e)
{
    if ((o != DBGrid4 && o != DBGrid3) || !DBGrid4) return false;
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool bez = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == DBGrid3) {
        if (e->type() != QEvent::KeyPress || !bez) return false;
        if (enter) {
            MemTable& s = pamet.S096;
            if (s.state() != MemTable::State::Browse || s.IsEmpty()) NaplnEvidCislo();
            vyberEvcis = false;
            DBGrid4->setFocus();
            DBGrid4->setCurrentIndex(ModelS096->index(std::max(0, s.shownCurrentRow()), std::min(3, ModelS096->columnCount() - 1)));
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            vyberEvcis = false;
            DBGrid4->setFocus();
            return true;
        }
        return false;
    }
    // A key the cell's editor let through: the editor's own commit goes on
    // (Enter then moves on from there), the grid does nothing of its own.
    if (QApplication::focusWidget() != DBGrid4) {
        // F8 over an open cell editor: its text goes into the row first, then
        // a row left without a number gets the proposal. The editor keeps its
        // key release: the press is the one the grid hears; the release then
        // finds the row numbered and leaves it.
        if (k->key() == Qt::Key_F8 && bez && e->type() == QEvent::KeyPress && !k->isAutoRepeat()) {
            DBGrid4->setFocus();
            NavrhniEvidCislo();
        }
        return enter || k->key() == Qt::Key_F8;
    }
    if (k->key() == Qt::Key_F8 && bez) {
        if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) NavrhniEvidCislo();
        return true;
    }
    if (e->type() != QEvent::KeyPress || !bez) return false;
    if (enter) {
        DBGrid4Potvrzeni();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        UlozEvidRadek();
        DBGrid4->setFixedHeight(1);
        DBGrid1->setFocus();
        return true;
    }
    return false;
}
