// Lines of the stock document: an item taken from the picker into the
// current line, the defaults of a new line and the checks before its post.
// The data work is the line service's (radekpohybu.h); the window opens the
// warehouse pickers, runs the head rules the service asks for and moves the focus.
#include "stock/pohyb/balicekvyroby.h"
#include "stock/pohyb/forms21.h"
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "books/vyber.h"
#include "documents/doklad.h"
#include "documents/dokladskladu.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/systemove.h"
#include "stock/forms01.h"
#include "stock/pohyb/menuradku.h"
#include "stock/pohyb/radekpohybu.h"
#include "stock/pohyb/volnyradek.h"
#include "stock/pohyb/vstupradku.h"
#include "stock/pohyb/vyberpohybu.h"

using namespace stock::pohyb;

namespace {

QString txtR(const char* t) { return QString::fromUtf8(t); }

bool upravovanRadek(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// The lines grid's cursor to the column of `pole` on the current line.
void naSloupec(QTableView* g, MemTableModel* m, const MemTable& r, const QString& pole)
{
    if (!g || !m) return;
    const int c = m->columnOf(pole);
    const int row = r.shownCurrentRow();
    if (c >= 0 && row >= 0) g->setCurrentIndex(m->index(row, c));
}

bool jeAsciiZnak(QChar c, bool pismena)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (pismena && ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')));
}

} // namespace

void TFormS21::NaplnPol()
{
    if (!vyber.isActive() || vyber.IsEmpty()) return;
    stock::pohyb::RadekPohybu sluzbaRadku(pamet, stav, dotazy);
    if (!sluzbaRadku.PripustnaPolozka(vyber)) return;

    MemTable& r = pamet.S092;
    if (r.state() == MemTable::State::Browse) {
        if (!r.IsEmpty()) {
            if (!dotazy.Otazka(txtR("Opravdu přepsat položku ?"), false)) return;
            r.Edit();
        } else {
            r.Append();
        }
    }

    // The warehouse: by the item's accounting group, else the card's.
    const QString sklady = vyber.TextPole(QStringLiteral("SKLADY")).trimmed();
    const int skladRadku = r.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    if (!sklady.isEmpty() && !stav.pprodej) {
        bool jedno = false;
        const int sklad = sklady.toInt(&jedno);
        if (!jedno || sklad < 1) {
            uint8_t st = 0;
            VyberZCiselniku(r, QStringLiteral("SKLAD"), QStringLiteral("Sklad"), QStringLiteral("SC04"),
                            stock::pohyb::DotazSkladuSkupiny(stock::pohyb::SkladySkupiny(sklady)), true, st);
        } else if (sklad != skladRadku) {
            r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
            dotazy.Oznameni(txtR("Byl opraven sklad podle účetní skupiny !"));
        }
    } else if (ZdrojVyberu() == 0 && stav.vyber.f3 < 9) {
        const int sklad = vyber.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
        if (TS001.JinySklad == 1 && sklad != skladRadku) {
            QApplication::beep();
            dotazy.Oznameni(txtR("POZOR ! Výběr položky z jiného skladu !!!"));
        }
        r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
        const int skladHlavy = pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
        if (skladHlavy > 0 && sklad != skladHlavy) PrehrajZvuk(1);
    }

    sluzbaRadku.NaplnZVyberu(vyber, ZdrojVyberu());

    // Stock goods need a warehouse.
    const QString druh = r.TextPole(QStringLiteral("DRUH")).trimmed();
    if ((druh == QLatin1String("1") || druh == QLatin1String("2")) && r.FieldByName(QStringLiteral("SKLAD")).AsInteger() == 0) {
        dotazy.Oznameni(txtR("U skladové položky musí být zadán sklad !"));
        uint8_t st = 0;
        VyberZCiselniku(r, QStringLiteral("SKLAD"), QStringLiteral("Sklad"), QStringLiteral("SC04"),
                        stock::pohyb::DotazSkladu(), true, st);
        if (r.FieldByName(QStringLiteral("SKLAD")).AsInteger() == 0) {
            QString hodnota;
            VratHodnotuCis(QStringLiteral("SC04"), QStringLiteral("#"), QString(), QStringLiteral("SKLAD"), st, hodnota);
            bool ok = false;
            const int sklad = hodnota.trimmed().toInt(&ok);
            if (ok && sklad > 0) r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
        }
    }

    if (sluzbaRadku.DoplnRadek(stav.pprodej)) {
        value1.clear();
        DBEditExit(QStringLiteral("NAZEVDO"));
    }
    UkazCenuMJ();

    const QString typ = stav.S003.Typ.str().trimmed();
    if (TS001.ZmenaPopisu > 0
        && (typ == QLatin1String("PR") || typ == QLatin1String("PV") || typ == QLatin1String("SP")
            || typ == QLatin1String("SM")))
        NastavEditaciPopisu(TH002.Kod >= TS001.ZmenaPopisu);
}

void TFormS21::NaplnPol1()
{
    if (!vyber.isActive() || vyber.IsEmpty()) return;
    if (ZdrojVyberu() == 3) {
        const QString text = vyber.TextPole(QStringLiteral("POZNAMKA2"));
        QPlainTextEdit* memo = vyber.TextPole(QStringLiteral("NAZEV")).trimmed().toUpper().startsWith(QLatin1String("DOLN"))
                                   ? Memo2 : Memo1;
        if (memo) memo->appendPlainText(text);
        PrepniNaText();
        if (PageControl1 && PageControl1->tabText(PageControl1->currentIndex()).toUpper() == QLatin1String("TEXT") && Memo1)
            Memo1->setFocus();
        return;
    }
    if (stav.vyber.f3 == 15) {
        // A packaging the partner holds is taken back as goods returned.
        VraceniZbozi(vyber.TextPole(QStringLiteral("CISLO")).trimmed());
        return;
    }
    MemTable& r = pamet.S092;
    const bool novy = r.state() == MemTable::State::Insert || (r.state() == MemTable::State::Browse && r.IsEmpty());
    if (stav.vyber.f3 == 21) NaplnKomisniPol();
    else NaplnPol();
    if (upravovanRadek(r)) r.Post();
    if (DBGrid1) DBGrid1->setFocus();
    // A description marked "**" is for the user to complete: the marker goes and the description is edited.
    if (VymazTextPopisu(QStringLiteral("**")) || r.TextPole(QStringLiteral("POPIS")).contains(QLatin1String("**"))) return;
    naSloupec(DBGrid1, ModelS092, r, QStringLiteral("MNOZ"));
    // A hose product taken under the hose sale becomes the assembly of the components before it.
    if (Volby.ProdejHadic && !r.IsEmpty() && r.TextPole(QStringLiteral("VYKON")).trimmed() == QLatin1String("HAD")) {
        ProdejHadic();
        return;
    }
    if (stav.S003.Typ.str().trimmed() != QLatin1String("PR")) return;
    const QString auto1 = TS002.PPAuto1ks.str().trimmed();
    if (auto1 != QLatin1String("2") && auto1 != QLatin1String("3") && auto1 != QLatin1String("4")) return;
    if (r.IsEmpty()) return;
    if (r.state() == MemTable::State::Browse) r.Edit();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
    if (auto1 == QLatin1String("3") && novy) {
        if (r.Post()) r.Append();
    }
}

void TFormS21::NaplnKomisniPol()
{
    if (!vyber.isActive() || vyber.IsEmpty()) return;
    MemTable& r = pamet.S092;
    if (r.state() == MemTable::State::Browse) {
        if (r.IsEmpty()) r.Append();
        else r.Edit();
    }
    const QString komis = FormS01 ? FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed() : QString();
    stock::pohyb::RadekPohybu(pamet, stav, dotazy).NaplnKomisniRadek(vyber, komis);
}

void TFormS21::S092NewRecord()
{
    // The start's own rows keep what was loaded.
    if (stav.nacitani) return;
    // A code scanned for the line before belongs to that line only.
    carKod1.clear();
    const bool prvniSloupec = DBGrid1 && DBGrid1->currentIndex().isValid() && DBGrid1->currentIndex().column() == 0;
    stock::pohyb::RadekPohybu(pamet, stav, dotazy).VychoziRadek(prvniSloupec && jeAsciiZnak(stav.keyDBG2, false));
}

void TFormS21::S092AfterInsert()
{
    if (stav.nacitani) return;
    MemTable& r = pamet.S092;

    if (!r.ControlsDisabled() && !jeAsciiZnak(stav.keyDBG2, true)) {
        QString sloupec;
        const int carKod = TS002.CarKod1 % 10;
        if (carKod == 1 || (stav.pprodej && carKod == 2)) sloupec = QStringLiteral("CARKOD");
        else if (TS002.HledejPolF3 == 1) sloupec = QStringLiteral("NAZEV");
        else if (TS002.HledejPolF3 == 2) sloupec = QStringLiteral("POPIS");
        else if (TS002.HledejPolF3 == 3) sloupec = QStringLiteral("SKLAD");
        else sloupec = QStringLiteral("CISLO");
        naSloupec(DBGrid1, ModelS092, r, sloupec);
    }
    if (TS001.ZmenaPopisu > 0) NastavEditaciPopisu(false);
    const int c = r.fieldIndex(QStringLiteral("CISLO"));
    if (c >= 0) r.fieldDef(c).readOnly = false;
}

void TFormS21::S092BeforePost()
{
    MemTable& r = pamet.S092;
    if (r.hasField(QStringLiteral("PUVPCENA")) && r.FieldByName(QStringLiteral("PUVPCENA")).isNull())
        r.FieldByName(QStringLiteral("PUVPCENA")).setAsCurrency(r.CastkaPole(QStringLiteral("PCENA")));
    QString cislo = r.TextPole(QStringLiteral("CISLO")).trimmed();
    if (cislo.isEmpty() && stav.pprodej && JeVolnyTextRadku(r)) {
        // What the cashier typed with no item is sold as a free-text line.
        DoplnVolnyTextRadku(r, DphRadkuVPasmu(PasmoDphRadku::Zakladni, Currency::fromDouble(stav.S003.DPH2),
                                              Currency::fromDouble(stav.S003.DPH1), Currency::fromDouble(stav.S003.DPH3)));
        cislo = r.TextPole(QStringLiteral("CISLO")).trimmed();
    }
    if (cislo.isEmpty()) {
        r.Cancel();
        MemTable::Abort();
    }
    if (cislo == QLatin1String("###")) r.FieldByName(QStringLiteral("CISLO")).Clear();
    else if (!carKod1.trimmed().isEmpty()) ZapisCarKod(cislo);
    VypocetCenyCelk();
    // PrepocetCenyCM of a receipt's currency price with the currency prices of receipts;
    // DopocitejProdCenu of the sale-prices page with that page.
    if (!stav.zapisAltPol) {
        stav.cisAltPol = r.TextPole(QStringLiteral("CISLO")).trimmed();
        stav.mnoAltPol = r.CastkaPole(QStringLiteral("MNOZ"));
        stav.st1AltPol = r.TextPole(QStringLiteral("STAT1")).trimmed();
    }
}

bool TFormS21::KlavesyMrizek(QTableView* g, QKeyEvent* k, bool radky)
{
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (k->key() == Qt::Key_F8 && m == Qt::NoModifier) {
        btnUkazKartuClick();
        return true;
    }
    if (k->key() == Qt::Key_F1 && m == Qt::ShiftModifier) {
        if (btnSF1 && btnSF1->isEnabled()) btnSF1Click();
        return true;
    }
    if (!radky || !g) return false;
    MemTable& r = pamet.S092;
    if (!r.isActive() || oznacovaniRadku) return false;
    auto* model = qobject_cast<MemTableModel*>(g->model());
    if (k->key() == Qt::Key_F2 && m == Qt::NoModifier) {
        if (r.state() == MemTable::State::Browse && !r.IsEmpty()) r.Edit();
        return true;
    }
    if (k->key() == Qt::Key_F4 && m == Qt::NoModifier) {
        // the column selected in the lines grid, as the line before has it
        PrevezmiHodnotu(r, pamet.S092F4, DBGrid1);
        return true;
    }
    if (k->key() == Qt::Key_V && m == Qt::ControlModifier && model) {
        const QModelIndex ix = g->currentIndex();
        if (!ix.isValid() && !r.IsEmpty()) return true;
        if (r.state() == MemTable::State::Browse) {
            if (r.IsEmpty()) r.Append();
            else r.Edit();
        }
        const QModelIndex cil = ix.isValid() ? model->index(r.shownCurrentRow(), ix.column())
                                             : model->index(r.shownCurrentRow(), 0);
        if (!cil.isValid() || !(model->flags(cil) & Qt::ItemIsEditable)) return true;
        g->setCurrentIndex(cil);
        g->edit(cil);
        // the clipboard's text goes into the open cell, to be confirmed as typed
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            editor->setText(QApplication::clipboard()->text().trimmed());
        return true;
    }
    return false;
}

bool TFormS21::FiltrRadku(QObject* o, QEvent* e)
{
    if (o != DBGrid1 || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (QApplication::focusWidget() == DBGrid1 && KlavesyMrizek(DBGrid1, k, true)) return true;
    const QString t = k->text();
    if (!t.isEmpty() && t.at(0).isPrint()) stav.keyDBG2 = t.at(0);
    // A new line: Down below the last line, as in any grid of lines; an
    // empty grid takes one with Insert too (on a line, Insert keeps that
    // line for F4). A line being typed stays the one new line.
    MemTable& r = pamet.S092;
    const bool bezModifikatoru = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (bezModifikatoru && r.isActive() && r.state() == MemTable::State::Browse && !oznacovaniRadku
        && ((k->key() == Qt::Key_Insert && r.IsEmpty())
            || (k->key() == Qt::Key_Down && (r.IsEmpty() || r.shownCurrentRow() >= r.shownRowCount() - 1)))) {
        r.Append();
        return true;
    }
    // Down below the line being typed: the line is stored and the next one
    // started, as Enter at its end does; a line that is no line stays.
    if (bezModifikatoru && k->key() == Qt::Key_Down && r.isActive()
        && (r.state() == MemTable::State::Insert || r.state() == MemTable::State::Edit) && !oznacovaniRadku
        && r.shownCurrentRow() >= r.shownRowCount() - 1
        && (!r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty() || (stav.pprodej && JeVolnyTextRadku(r)))) {
        try {
            r.Post();
        } catch (const MemTableError&) {
        }
        if (r.state() == MemTable::State::Browse) r.Append();
        return true;
    }
    // Esc on a line not being typed (or in its first column) goes on to the
    // page a receipt or a sale continues on: the acquisition costs, the invoice.
    if (k->key() == Qt::Key_Escape && bezModifikatoru && !stav.pprodej && r.isActive() && PageControl1
        && QApplication::focusWidget() == DBGrid1
        && (r.state() == MemTable::State::Browse || DBGrid1->currentIndex().column() == 0)) {
        const QString typ = stav.S003.Typ.str().trimmed();
        const int strana = typ == QLatin1String("NA") ? 1 : typ == QLatin1String("PR") ? 3 : -1;
        if (strana > 0 && PageControl1->isTabVisible(strana)) {
            PageControl1->setCurrentIndex(strana);
            if (strana == 1 && DBGridNaklady) DBGridNaklady->setFocus();
            return true;
        }
    }
    // Enter on a cell not being edited confirms its value as it stands.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 && r.isActive() && !oznacovaniRadku
        && QApplication::focusWidget() == DBGrid1
        && DBGrid1->currentIndex().isValid()) {
        if (r.IsEmpty() && r.state() == MemTable::State::Browse) return false;
        PotvrzeniSloupce(ModelS092->fieldName(DBGrid1->currentIndex().column()), false, true,
                         (k->modifiers() & Qt::ShiftModifier) != 0, false);
        return true;
    }
    return false;
}

void TFormS21::NastavEditaciPopisu(bool zamknout)
{
    const int i = pamet.S092.fieldIndex(QStringLiteral("POPIS"));
    if (i >= 0) pamet.S092.fieldDef(i).readOnly = zamknout;
}

namespace {

// The lines grid's editor of a line's quantity and prices: what is typed is
// checked by the stock document's rules (a plain number of a sensible size,
// four decimals at most, a line amount that fits) before it goes into the
// line. A refused number is told to the user and the line keeps its value;
// other columns are edited as the grid edits them.
class CislaRadkuS21 : public QStyledItemDelegate {
public:
    CislaRadkuS21(TFormS21* okno, TDotazyUkonu& dotazy) : QStyledItemDelegate(okno), okno_(okno), dotazy_(dotazy) {}

    // Enter (and Shift with "/" or "*" in the quantity, the weight
    // conversion) confirms the cell: once the value is in the line, the
    // window runs the column's rules and moves on.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* editor = qobject_cast<QLineEdit*>(o);
        if (editor && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
            const bool lomitko = k->key() == Qt::Key_Slash || k->text() == QLatin1String("/");
            const bool hvezda = k->key() == Qt::Key_Asterisk || k->text() == QLatin1String("*");
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                enter_ = true;
                shift_ = shift;
                vaha_ = false;
            } else if (shift && (lomitko || hvezda) && jeSloupec(editor, "MNOZ")) {
                enter_ = true;
                shift_ = true;
                vaha_ = true;
                okno_->mnozTxt = editor->text();
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            } else if ((lomitko || hvezda) && jeSloupec(editor, "MNOZ")) {
                // The quantity in packages or another unit: what was typed so
                // far goes to the dialog, not into the line.
                okno_->mnozTxt = editor->text().trimmed();
                enter_ = shift_ = vaha_ = false;
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                QPointer<TFormS21> okno(okno_);
                QMetaObject::invokeMethod(okno_, [okno, lomitko] {
                    if (okno) okno->ZadejMnozstviDialogem(lomitko);
                }, Qt::QueuedConnection);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const bool enter = enter_, shift = shift_, vaha = vaha_;
        enter_ = shift_ = vaha_ = false;
        auto* m = qobject_cast<MemTableModel*>(model);
        auto* e = qobject_cast<QLineEdit*>(editor);
        const QString jmeno = m ? m->fieldName(index.column()).toUpper() : QString();
        QPointer<TFormS21> okno(okno_);
        const auto potom = [&](const QString& pole, bool zmena) {
            QMetaObject::invokeMethod(okno_, [okno, pole, zmena, enter, shift, vaha] {
                if (okno) okno->PotvrzeniSloupce(pole, zmena, enter, shift, vaha);
            }, Qt::QueuedConnection);
        };
        if (m && e && (jmeno == QLatin1String("CISLO") || jmeno == QLatin1String("CARKOD"))) {
            // An item number or a code typed into the line looks the item up,
            // once the grid has taken it in.
            const int f = m->table()->fieldIndex(jmeno);
            const QString predtim = m->table()->shownValueAt(index.row(), f).toString().trimmed();
            const QString text = e->text().trimmed().toUpper();
            if (jmeno == QLatin1String("CARKOD")) {
                const QString chyba = stock::pohyb::ChybaKoduRadku(text);
                if (!chyba.isEmpty()) {
                    dotazy_.Oznameni(chyba);
                    return;
                }
            }
            model->setData(index, text, Qt::EditRole);
            potom(jmeno, !text.isEmpty() && text.compare(predtim, Qt::CaseInsensitive) != 0);
            return;
        }
        const std::optional<doklad::PoleRadkuSkladu> pole = m ? poleSloupce(jmeno) : std::nullopt;
        if (!e || !pole) {
            QStyledItemDelegate::setModelData(editor, model, index);
            if (m) potom(jmeno, true);
            return;
        }
        if (vaha && *pole == doklad::PoleRadkuSkladu::MNOZ && e->text().trimmed().isEmpty()) {
            // Nothing typed: the weight conversion takes the line's quantity.
            const int f = m->table()->fieldIndex(QStringLiteral("MNOZ"));
            const QVariant v = m->table()->shownValueAt(index.row(), f);
            const Currency puvodni = v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>() : Currency();
            const std::optional<Currency> mnoz = okno_->KontrolaMnozstvi(puvodni, puvodni, shift, vaha);
            if (!mnoz) return;
            model->setData(index, QVariant::fromValue(*mnoz), Qt::EditRole);
            potom(jmeno, true);
            return;
        }
        QString zprava;
        const std::optional<Currency> c = doklad::CisloPoleSkladu(*pole, e->text(), zprava);
        if (!c) {
            dotazy_.Oznameni(zprava);
            return;
        }
        // The line as it would be with the number: its amounts must fit.
        const MemTable& t = *m->table();
        const int r = index.row();
        doklad::RadekSkladu x;
        const auto hodnota = [&](const char* n) {
            const int f = t.fieldIndex(QLatin1String(n));
            const QVariant v = f >= 0 ? t.shownValueAt(r, f) : QVariant();
            return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>() : Currency();
        };
        x.mnoz = *pole == doklad::PoleRadkuSkladu::MNOZ ? *c : hodnota("MNOZ");
        x.cena = *pole == doklad::PoleRadkuSkladu::CENA ? *c : hodnota("CENA");
        x.pcena = *pole == doklad::PoleRadkuSkladu::PCENA ? *c : hodnota("PCENA");
        x.pcenad = *pole == doklad::PoleRadkuSkladu::PCENAD ? *c : hodnota("PCENAD");
        const bool vejde = doklad::ZakladRadku(x.mnoz, x.cena, QString()) && doklad::ZakladRadku(x.mnoz, x.pcena, QString())
                           && doklad::ZakladRadku(x.mnoz, x.pcenad, QString());
        if (!vejde) {
            dotazy_.Oznameni(doklad::textVelkyZakladRadku);
            return;
        }
        if (*pole == doklad::PoleRadkuSkladu::MNOZ) {
            // The quantity's rules run on the line with the number in it and
            // give the quantity before back when they refuse it.
            const std::optional<Currency> mnoz = okno_->KontrolaMnozstvi(hodnota("MNOZ"), *c, shift, vaha);
            if (!mnoz) return;
            if (*mnoz != *c && !doklad::ZakladRadku(*mnoz, x.cena, QString())) {
                dotazy_.Oznameni(doklad::textVelkyZakladRadku);
                return;
            }
            model->setData(index, QVariant::fromValue(*mnoz), Qt::EditRole);
            potom(jmeno, true);
            return;
        }
        model->setData(index, QVariant::fromValue(*c), Qt::EditRole);
        potom(jmeno, true);
    }

private:
    static bool jeSloupec(QLineEdit* editor, const char* pole)
    {
        auto* g = qobject_cast<QTableView*>(editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr);
        auto* m = g ? qobject_cast<MemTableModel*>(g->model()) : nullptr;
        return m && m->fieldName(g->currentIndex().column()).compare(QLatin1String(pole), Qt::CaseInsensitive) == 0;
    }

    static std::optional<doklad::PoleRadkuSkladu> poleSloupce(const QString& jmeno)
    {
        const QString j = jmeno.toUpper();
        if (j == QLatin1String("MNOZ")) return doklad::PoleRadkuSkladu::MNOZ;
        if (j == QLatin1String("CENA")) return doklad::PoleRadkuSkladu::CENA;
        if (j == QLatin1String("PCENA")) return doklad::PoleRadkuSkladu::PCENA;
        if (j == QLatin1String("PCENAD")) return doklad::PoleRadkuSkladu::PCENAD;
        return std::nullopt;
    }

    TFormS21* okno_;
    TDotazyUkonu& dotazy_;
    mutable bool enter_ = false, shift_ = false, vaha_ = false;
};

} // namespace

void TFormS21::HledejCisloRadku(const QString& zadano)
{
    MemTable& r = pamet.S092;
    if (zniceno_ || uvolneno_ || !r.isActive() || !EditCislo) return;
    stock::pohyb::StavVyberu& s = stav.vyber;
    EditNazev->clear();
    EditPopis->clear();
    if (s.f3_9) {
        s.f3_9 = false;
        NastavZdrojVyberu(stock::pohyb::ZdrojKarty);
    }
    // "K" + a production number: the package prepared for it.
    if (const std::optional<int> balicek = stock::pohyb::CisloBalicku(zadano)) {
        NaplnBalicekVyroby(*balicek);
        return;
    }
    // "+" an alternative code of the item, "/" its marking.
    QString cislo = zadano;
    bool presne = false;
    if (DataModule1 && (cislo.startsWith(QLatin1Char('+')) || cislo.startsWith(QLatin1Char('/')))) {
        try {
            const QString nalez = stock::pohyb::CisloPodlePredpony(DataModule1->pFIBDBData, cislo);
            if (!nalez.isEmpty()) {
                cislo = nalez;
                presne = true;
            }
        } catch (const std::exception& e) {
            dotazy.Oznameni(QString::fromUtf8(e.what()));
            return;
        }
    }
    EditCislo->setText(cislo);
    s.f3 = presne ? 9 : 0;
    s.f4 = TS001.TridPolCis;
    s.nalezenaFP = false;
    OpenPol();
    int sklad = r.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    if (sklad <= 0) sklad = pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed().toInt();
    // The picker's row of the number: on stock cards the line's warehouse first.
    const auto najdi = [&]() {
        if (!vyber.isActive() || vyber.IsEmpty() || !vyber.hasField(QStringLiteral("CISLO"))) return false;
        const bool karty = ZdrojVyberu() == stock::pohyb::ZdrojKarty && vyber.hasField(QStringLiteral("SKLAD"));
        int jinySklad = -1;
        for (vyber.First(); !vyber.Eof(); vyber.Next()) {
            if (vyber.TextPole(QStringLiteral("CISLO")).trimmed().compare(cislo, Qt::CaseInsensitive) != 0) continue;
            if (!karty || vyber.TextPole(QStringLiteral("SKLAD")).trimmed().toInt() == sklad) return true;
            if (jinySklad < 0) jinySklad = vyber.shownCurrentRow();
        }
        if (jinySklad < 0) return false;
        vyber.moveToShownRow(jinySklad);
        return true;
    };
    bool nalezeno = najdi();
    if (!nalezeno && (!vyber.isActive() || vyber.IsEmpty()) && TS002.VyberSklad < 2
        && ZdrojVyberu() == stock::pohyb::ZdrojKarty && PolozkaExistuje(cislo)) {
        // An item without a card in the warehouses searched: the items themselves.
        NastavZdrojVyberu(stock::pohyb::ZdrojPolozky);
        s.f3 = 9;
        s.f3_9 = true;
        OpenPol();
        nalezeno = najdi();
    }
    if (nalezeno) {
        if (r.state() == MemTable::State::Browse && !r.IsEmpty()) r.Edit();
        NaplnPol();
        if (s.nalezenaFP) NastavZdrojVyberu(stock::pohyb::ZdrojKarty);
        DBGrid1->setFocus();
        if (VymazTextPopisu(QStringLiteral("**"))) return;
        naSloupec(DBGrid1, ModelS092, r, QStringLiteral("MNOZ"));
        // The user's automatic quantity 1 of a sale.
        bool ok = false;
        const int auto1 = TS002.PPAuto1ks.str().trimmed().toInt(&ok);
        if (ok && stav.S003.Typ.str().trimmed() == QLatin1String("PR") && auto1 >= 2 && auto1 <= 4 && upravovanRadek(r)) {
            const bool novy = r.state() == MemTable::State::Insert;
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
            if (auto1 == 3 && novy) {
                try {
                    r.Post();
                } catch (const MemTableError&) {
                }
                if (r.state() == MemTable::State::Browse) r.Append();
            }
        }
        return;
    }
    if (!vyber.isActive() || vyber.IsEmpty()) {
        // Nothing of that number: the picker on the items that begin like it.
        const int delka = TS001.AutCisPrvni > 0 ? TS001.AutCisPrvni - 1 : 3;
        EditCislo->setText(cislo.left(qMax(delka, 1)));
        s.f3 = 0;
        OpenPol();
    }
    if (vyber.isActive() && !vyber.IsEmpty()) {
        vyber.Locate(QStringLiteral("CISLO"), cislo, MemTable::CaseInsensitive | MemTable::PartialKey);
        DBGrid2->setFocus();
        return;
    }
    dotazy.Oznameni(txtR("Položka ") + cislo + txtR(" nebyla nalezena !"));
}

void TFormS21::NastavVstupCiselRadku()
{
    if (DBGrid1) DBGrid1->setItemDelegate(new CislaRadkuS21(this, dotazy));
}
