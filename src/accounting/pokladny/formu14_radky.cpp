// The lines of a cash document: the grid over U026, the rules of its
// columns, Enter and the line keys, the split of a gross amount, the totals
// and which columns a firm and a document show.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/rozuctovanidp.h"
#include "books/formc01.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "documents/pravidladph.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02_knihy.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/texts.h"

namespace {

// The columns and their order when RozvrhniMrizku supplies no layout. NastavSloupce hides those
// the firm or the document does not use.
const QStringList kSloupceU14 = {
    QStringLiteral("CISLO"),   QStringLiteral("POPIS"),   QStringLiteral("TYPDPH"),  QStringLiteral("SAZBADPH"),
    QStringLiteral("KCBD"),    QStringLiteral("KCDPH"),   QStringLiteral("VALUTY"),  QStringLiteral("KODPP"),
    QStringLiteral("TYPFAKT"), QStringLiteral("FAKTURA"), QStringLiteral("VARSYM"),  QStringLiteral("UCET"),
    QStringLiteral("DP"),      QStringLiteral("ZAP"),     QStringLiteral("KCDPHPD"), QStringLiteral("STRED"),
    QStringLiteral("ANAL"),    QStringLiteral("VYKON"),   QStringLiteral("ZAKAZKA"),
};

bool maRadkyCiselniku(const char* kod) { return VratPocetCis(QLatin1String(kod)) > 0; }

Currency castka(const QVariant& v) { return v.canConvert<Currency>() ? v.value<Currency>() : Currency(); }

// The effective centre or job-order setting of a sign: 11-19 on receipts
// only, 21-29 on expenditures only.
int ucinneNastaveni(int n, QChar znak)
{
    // The last digit carries the mode: 11 gives 11 on a receipt and 0 on an expenditure, 21 the
    // reverse, and 1 holds for both. Callers show the columns above zero and offer a list when the
    // remainder by 10 is 1.
    if (n >= 11 && n <= 19 && znak == QLatin1Char('V')) return 0;
    if (n >= 21 && n <= 29 && znak == QLatin1Char('P')) return 0;
    return n;
}

// An amount as typed, to hellers: its digits over the power of ten its
// decimals make, rounded once (halves away from zero) by the rule every
// document takes an amount to hellers with; nothing for no number.
std::optional<Currency> castkaNaHalere(const QString& text)
{
    QString t = text.trimmed();
    // Ordinary and non-breaking spaces are taken out first, so an amount with grouped thousands is
    // read as one number.
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    if (t.isEmpty() || !ChybaCisla(t, MemFieldType::Currency).isEmpty()) return std::nullopt;
    const bool zaporne = t.startsWith(QLatin1Char('-'));
    // The sign is taken off so that only digits are joined below, and is put back at the end. Kept
    // in the whole part, it would also count towards the eighteen digits.
    if (zaporne || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    QString cela = t.section(QLatin1Char(','), 0, 0), zlomek = t.section(QLatin1Char(','), 1);
    // Digits beyond the eighteenth (what a 64-bit number holds) cannot move
    // the amount across half a heller.
    if (cela.size() + zlomek.size() > 18) zlomek.truncate(qMax<qsizetype>(0, 18 - cela.size()));
    bool ok = false;
    // For "-12,345" the joined digits are 12345 and the power is 1000; their quotient with the
    // sign is -12.345, which rounds to -12.35. A whole part too long for 64 bits fails here and
    // gives nothing.
    const qlonglong cislice = (cela + zlomek).toLongLong(&ok);
    if (!ok) return std::nullopt;
    // The fraction has at most 18 digits after the cut above, and 10 to the 18th still fits a
    // signed 64-bit number.
    int64_t mocnina = 1;
    for (int i = 0; i < zlomek.size(); ++i) mocnina *= 10;
    return doklad::CastkaVKc(Currency::fromRaw(zaporne ? -cislice : cislice), Currency::fromInt(1),
                             Currency::fromRaw(mocnina));
}

// The amount columns of a line (a rate is no amount).
bool jeCastkaRadku(const QString& n)
{
    // These columns are taken to hellers when left. SAZBADPH is missing on purpose, as rounding
    // rules for amounts do not apply to a rate.
    return n == QLatin1String("KCBD") || n == QLatin1String("KCDPH") || n == QLatin1String("VALUTY")
           || n == QLatin1String("KCDPHPD");
}

// The cell editors of the lines: a text that is no number is refused before
// the view takes it (Enter and Tab keep the editor open with the text as
// typed); one the view takes anyway, the cell left by the mouse, is not put
// into the line, with a word.
class DelegatRadkuU14 : public QStyledItemDelegate {
public:
    // The window is also the delegate's Qt parent, so it owns the delegate and the plain pointer
    // in okno_ does not outlive it.
    explicit DelegatRadkuU14(TFormU14* okno) : QStyledItemDelegate(okno), okno_(okno) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Only a visible line edit is checked, and only while the document is edited; otherwise
        // the text goes to the standard delegate.
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && e->isVisible() && okno_->upravy()) {
            const QString chyba = okno_->ChybaTextuBunky(index, e->text());
            if (!chyba.isEmpty()) {
                // The view closes the editor after taking its text.
                okno_->OdmitniTextBunky(e, index, chyba, true);
                return;
            }
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    // Catches Enter and Tab before the standard delegate would commit the text and close the
    // editor. Returning true keeps a refused text in the open cell.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            auto* ed = qobject_cast<QLineEdit*>(o);
            if (ed && okno_->upravy()
                && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab)) {
                const QString chyba = okno_->ChybaTextuBunky(okno_->DBGrid21->currentIndex(), ed->text());
                if (!chyba.isEmpty()) {
                    okno_->OdmitniTextBunky(ed, okno_->DBGrid21->currentIndex(), chyba);
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TFormU14* okno_;
};

} // namespace

// Judges a cell's text by its column and returns the message, or an empty string when the text can
// be taken. A column that is no field of U026 is not checked; VARSYM has a rule of its own, the
// others go by field type.
QString TFormU14::ChybaTextuBunky(const QModelIndex& i, const QString& text) const
{
    if (!i.isValid() || !U026.isActive()) return {};
    const QString n = ModelU026->fieldName(i.column());
    if (n.isEmpty() || !U026.hasField(n)) return {};
    if (n.compare(QLatin1String("VARSYM"), Qt::CaseInsensitive) == 0) return pokl::ChybaVarSymRadku(text);
    return ChybaCisla(text, U026.FieldByName(n).type());
}

// Shows why a text was refused and brings the user back to the cell with that text. The editor may
// or may not survive the message, so it is either focused again or the cell is opened anew; zavira
// says that the view is about to close it.
void TFormU14::OdmitniTextBunky(QLineEdit* editor, const QModelIndex& bunka, const QString& chyba, bool zavira)
{
    // The message lets other events run. A persistent index follows the cell if rows move, and the
    // QPointer turns null if the editor is deleted meanwhile. The text is copied first because it
    // would be lost with the editor.
    const QPersistentModelIndex i = bunka;
    const QString text = editor->text();
    QPointer<QLineEdit> e = editor;
    ui::ShowMessage(chyba);
    // The message took the focus, and with it the editor: the cell is opened
    // again with the text as typed.
    if (zavira || !e || !e->isVisible() || DBGrid21->indexWidget(i) != e.data() || !e->hasFocus()) {
        // Until then a write waits for the text (KontrolaPredZap).
        bunkaKOtevreni_ = i;
        // Queued so that the view finishes closing the old editor before a new one is opened in
        // the same cell.
        QMetaObject::invokeMethod(
            this,
            [this, i, text] {
                // Cleared before the checks, so that the mark does not remain when the row is gone
                // or editing has ended.
                bunkaKOtevreni_ = QPersistentModelIndex();
                if (!i.isValid() || !upravy()) return;
                DBGrid21->setCurrentIndex(i);
                DBGrid21->edit(i);
                if (auto* n = qobject_cast<QLineEdit*>(DBGrid21->indexWidget(i))) {
                    // Opening the editor loads the stored value, so the refused text is put over
                    // it for correcting.
                    n->setText(text);
                    n->setFocus();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    e->setFocus();
}

// Builds the lines grid over U026 and sets its columns. The model has to be set before navazRadky,
// which connects to the selection model that setModel creates.
void TFormU14::postavRadky(QVBoxLayout* l)
{
    DBGrid21 = new QTableView;
    DBGrid21->setObjectName(QStringLiteral("DBGrid21"));
    ModelU026 = new MemTableModel(&U026, DBGrid21);
    DBGrid21->setModel(ModelU026);
    DBGrid21->setItemDelegate(new DelegatRadkuU14(this));
    U026.Open();
    U025.Open();
    if (RozvrhniMrizku(DBGrid21, ModelU026, U026, QStringLiteral("U025"), QStringLiteral("U026"), QStringLiteral("A")).isEmpty())
        ModelU026->setColumns(kSloupceU14);
    // The grid itself gets keys and focus, while its viewport reports the cell editors created in
    // it; eventFilter needs both.
    DBGrid21->installEventFilter(this);
    DBGrid21->viewport()->installEventFilter(this);
    l->addWidget(DBGrid21, 1);
    navazRadky();
}

// Gives the column showing a field. Callers treat a negative result as a column that is not in the
// layout.
int TFormU14::sloupecPole(const QString& n) const { return ModelU026->columnOf(n); }

// The name of the current column in upper case, as the rules compare it, or an empty string when
// no cell is current.
QString TFormU14::poleSloupce() const
{
    const QModelIndex i = DBGrid21->currentIndex();
    return i.isValid() ? ModelU026->fieldName(i.column()).toUpper() : QString();
}

// Ties the events of U026 and the moves in the grid to the line rules. Two paths run a column's
// rules, Enter or Tab in klavesaGridu and a plain move of the current cell, and sloupecProbehl_
// keeps them from both running for one leave.
void TFormU14::navazRadky()
{
    U026.AfterInsert = [this](MemTable& t) {
        if (nacitam_) return;
        // Numbers the new line. Loading skips this handler, so a loaded line neither gets defaults
        // nor raises the counter here.
        ++radekU026;
        doklad::NastaveniPokladny n;
        n.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
        n.jednoduche = TH002.JU;
        n.typBezDPH = typBezDPH;
        doklad::RadekPokladny r = doklad::NovyRadekPokladny(pokl::HlavaZBufferu(U025), n, radekU026);
        pokl::RadekDoBufferu(r, t);
        // The amount of a new line is emptied, not left at zero: BeforePost drops a line with an
        // empty amount but refuses one with a zero.
        t.FieldByName(QStringLiteral("KCBD")).Clear();
        if (n.platceDPH) t.FieldByName(QStringLiteral("KCDPH")).Clear();
    };
    U026.BeforePost = [this](MemTable& t) {
        if (nacitam_) return;
        // A line without an amount is never stored: one whose amount is empty
        // is dropped, one of a zero amount stays in edit.
        const MemField kcbd = t.FieldByName(QStringLiteral("KCBD"));
        if (kcbd.isNull()) {
            t.Cancel();
            return;
        }
        if (kcbd.AsCurrency().isZero()) MemTable::Abort();
        // Fills what a stored line must not lack: an account, the ZAP mark and an identifier.
        // Values already there are kept, so a line edited again keeps its GUID.
        if (t.TextPole(QStringLiteral("UCET")).trimmed().isEmpty()) t.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("000000"));
        if (t.TextPole(QStringLiteral("ZAP")).trimmed().isEmpty()) t.FieldByName(QStringLiteral("ZAP")).setAsString(QStringLiteral("N"));
        if (t.TextPole(QStringLiteral("GUID")).trimmed().isEmpty())
            t.FieldByName(QStringLiteral("GUID")).setAsString(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    };
    // The totals follow each stored or deleted line, so callers of Post or Delete get them without
    // asking.
    U026.AfterPost = [this](MemTable&) { Soucty(); };
    U026.AfterDelete = [this](MemTable&) { Soucty(); };
    const auto predchozi = [this](MemTable& t) {
        if (nacitam_) return;
        // The line above the one being edited, for F4.
        if (U026F4.state() == MemTable::State::Edit || U026F4.state() == MemTable::State::Insert) U026F4.Cancel();
        // Closing and opening again leaves U026F4 without rows. On the first line it stays that
        // way in Browse, and F4 then has nothing to take over.
        U026F4.Close();
        U026F4.Open();
        const int r = t.shownCurrentRow() - 1;
        if (r < 0 || r >= t.shownRowCount()) return;
        U026F4.Append();
        // Left unposted, as the take-over reads it.
        for (int i = 0; i < t.fieldCount(); ++i) U026F4.field(i).setValue(t.shownValueAt(r, i));
    };
    U026.BeforeEdit = predchozi;
    // The first AfterInsert is copied into vlozeni and called from the new one, so a line gets its
    // defaults before the line above is fetched. Assigning a plain handler here would lose the
    // defaults.
    U026.AfterInsert = [this, predchozi, vlozeni = U026.AfterInsert](MemTable& t) {
        vlozeni(t);
        predchozi(t);
    };
    U026.AfterScroll = [this](MemTable&) {
        if (!nacitam_) UlozHodnotySloupce();
    };
    connect(ModelU026, &MemTableModel::currentRowChanged, this, [this](int) { UlozHodnotySloupce(); });
    // A cell left by the mouse or an arrow key runs its column's rules as
    // Enter does (the editor has put the typed value into the line first).
    connect(DBGrid21->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& nova, const QModelIndex& stara) {
                // klavesaGridu sets sloupecProbehl_ to the cell whose rules it has just run. The
                // move that follows finds the same cell as the one left and stops here, so the
                // rules do not run twice.
                if (!upravy() || !stara.isValid() || stara == sloupecProbehl_) return;
                sloupecProbehl_ = QPersistentModelIndex();
                if (nova.column() == stara.column() && nova.row() == stara.row()) return;
                // The rules write to the line in edit, so they run only if that is the row just
                // left.
                if (U026.state() == MemTable::State::Browse || U026.shownEditRow() != stara.row()) return;
                const QString n = ModelU026->fieldName(stara.column()).toUpper();
                // An amount is taken to hellers as Enter takes it.
                if (jeCastkaRadku(n) && !U026.FieldByName(n).isNull()) {
                    const MemField f = U026.FieldByName(n);
                    // The value goes through text with four decimals, so that both paths round by
                    // the same function: 12.345 becomes 12.35 however the cell is left.
                    if (const auto c = castkaNaHalere(f.AsCurrency().toString(4))) f.setAsCurrency(*c);
                }
                SloupecOpusten(n);
                Soucty();
            });
    // The line being typed is left for another one: it is stored, or dropped
    // when its amount is empty (after the move, so that the grid is not
    // changed under its own signal).
    connect(DBGrid21->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& nova, const QModelIndex& stara) {
                if (!upravy() || !stara.isValid() || nova.row() == stara.row()) return;
                if (U026.state() == MemTable::State::Browse || U026.shownEditRow() != stara.row()) return;
                // The queued step runs after the signals of this move, including the column rules
                // of the cell just left, so the line is stored with their results.
                QMetaObject::invokeMethod(
                    this,
                    [this, radek = stara.row()] {
                        // By the time this runs the line may have been stored or another one
                        // opened, so the row is tested again.
                        if (U026.state() == MemTable::State::Browse || U026.shownEditRow() != radek) return;
                        try {
                            U026.Post();
                        } catch (const MemTableError&) {
                        }
                        UkazNazevUctu();
                    },
                    Qt::QueuedConnection);
            });
}

// ============================================================================ column values

void TFormU14::UlozHodnotySloupce()
{
    // Remembers the amounts, invoice and variable symbol of the line just entered. SloupecOpusten
    // compares against these to tell a changed amount from one merely passed through.
    if (!U026.isActive() || U026.shownRowCount() == 0) return;
    kc1 = U026.CastkaPole(QStringLiteral("KCBD"));
    kc2 = U026.CastkaPole(QStringLiteral("KCDPH"));
    va1 = U026.CastkaPole(QStringLiteral("VALUTY"));
    fa1 = U026.TextPole(QStringLiteral("FAKTURA")).trimmed();
    vs1 = U026.TextPole(QStringLiteral("VARSYM")).trimmed();
    UkazNazevUctu();
}

// Shows the name of the line's account, or of its DP kind, in the second status panel. PKZapisPol
// decides which: 1 looks up UCET, 2 looks up DP, and anything else leaves the panel blank.
void TFormU14::UkazNazevUctu()
{
    if (StatusBar1.size() < 2) return;
    QString nazev;
    const QString zp = TU001.PKZapisPol.str();
    if (U026.isActive() && U026.shownRowCount() > 0) {
        // The row comes from the grid's current cell, with the buffer's current row as a
        // substitute when no cell is current.
        const int r = DBGrid21->currentIndex().isValid() ? DBGrid21->currentIndex().row() : U026.shownCurrentRow();
        const auto pole = [this, r](const char* n) {
            return r >= 0 && r < U026.shownRowCount() ? U026.shownValueAt(r, U026.fieldIndex(QLatin1String(n))).toString().trimmed()
                                                      : QString();
        };
        // Starts as not found, so the name is blank also when neither lookup is made; a lookup
        // reports success with 0.
        uint8_t stav = 1;
        if (zp == QLatin1String("1") && !pole("UCET").isEmpty())
            VratHodnotuCis(QStringLiteral("HC01"), pole("UCET"), QString(), QStringLiteral("NAZEVUCTU"), stav, nazev);
        else if (zp == QLatin1String("2") && !pole("DP").isEmpty())
            VratHodnotuCis(QStringLiteral("UC11"), pole("DP"), QString(), QStringLiteral("NAZEVDP"), stav, nazev);
        if (stav != 0) nazev.clear();
    }
    StatusBar1[1]->setText(nazev.trimmed());
}

// Gathers the settings the line calculations need. S003 is read at each call, so a rate changed by
// a new VAT date applies from the next calculation; lines already calculated are not touched here.
doklad::NastaveniPokladny TFormU14::nastaveniRadku() const
{
    doklad::NastaveniPokladny n;
    n.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    n.jednoduche = TH002.JU;
    n.sazby = S003;
    n.typBezDPH = typBezDPH;
    return n;
}

// Finds the rate of a VAT type by the S_1 value of its list record. A type not found is passed on
// with an empty S_1.
Currency TFormU14::SazbaTypu(const QString& typDPH)
{
    uint8_t stav = 1;
    QString s1;
    VratHodnotuCis(QStringLiteral("HC06"), typDPH, QString(), QStringLiteral("S_1"), stav, s1);
    return doklad::SazbaTypu(typDPH, stav == 0 ? s1 : QString(), S003);
}

// Splits the payment of an invoice among DP kinds. It applies only in the JU mode with JURozuctDP
// at 1, to a line that has an invoice type but no DP and was not split yet (ROZUCTDP is 0).
void TFormU14::RozuctujPodleDp()
{
    MemTable& t = U026;
    if (!TH002.JU || TU001.JURozuctDP != 1 || t.shownRowCount() == 0 || t.TextPole(QStringLiteral("TYPFAKT")).trimmed().isEmpty()
        || !t.TextPole(QStringLiteral("DP")).trimmed().isEmpty() || t.FieldByName(QStringLiteral("ROZUCTDP")).AsInteger() != 0)
        return;
    // The payment line itself becomes the first of the split.
    if (t.state() == MemTable::State::Browse) t.Edit();
    if (!ZauctujDp(t, t.TextPole(QStringLiteral("TYPFAKT")).trimmed(), t.TextPole(QStringLiteral("FAKTURA")))) {
        ui::ShowMessage(QStringLiteral("Úhradu faktury se nepodařilo rozúčtovat podle druhů zúčtování !"));
    } else if (t.state() == MemTable::State::Browse && t.RecNo() >= t.RecordCount()) {
        // On the last line the entry goes on with a new one.
        t.Append();
        const int c = sloupecPole(QStringLiteral("CISLO"));
        if (c >= 0) DBGrid21->setCurrentIndex(ModelU026->index(t.shownCurrentRow(), c));
    }
    // Only a line in Edit is stored. One just appended is in Insert and stays open for typing.
    if (t.state() == MemTable::State::Edit) t.Post();
    // The split may have changed the amount or the current line, so the remembered amount is read
    // again; otherwise the next leave of KCBD would look like a change.
    kc1 = t.CastkaPole(QStringLiteral("KCBD"));
    Soucty();
}

// Runs the rules of the column being left, for the line in edit. Calculated columns follow one
// pattern: the line is copied into a record, the rule changes the copy, and the copy is written
// back together with the remembered amounts.
void TFormU14::SloupecOpusten(const QString& n)
{
    if (!upravy() || !U026.isActive()) return;
    // A stored line's amount left: only the split of an invoice's payment applies.
    if (U026.state() == MemTable::State::Browse) {
        if (n == QLatin1String("KCBD")) RozuctujPodleDp();
        return;
    }
    MemTable& t = U026;
    // The value stands for no choice made; each lookup below may replace it.
    uint8_t stav = 9;
    // A rule that writes the whole line back gives an amount never typed a
    // zero; the line keeps it empty, so that it is dropped when left.
    const bool bezCastky = t.FieldByName(QStringLiteral("KCBD")).isNull();
    // The guard acts on every way out, including the early returns and a caught exception. It
    // clears the amount only if it was empty on entry and is zero now, so a zero the user typed is
    // kept for BeforePost to refuse.
    const auto castkaZustavaPrazdna = qScopeGuard([&t, bezCastky] {
        const MemField kcbd = t.FieldByName(QStringLiteral("KCBD"));
        if (bezCastky && t.state() != MemTable::State::Browse && !kcbd.isNull() && kcbd.AsCurrency().isZero())
            kcbd.Clear();
    });
    try {
        if (n == QLatin1String("CISLO")) {
            // Without a chosen item nothing in the line has changed, so the account name need not
            // be shown again.
            if (!PolozkaOpustena(n, stav)) return;
        } else if (n == QLatin1String("TYPDPH")) {
            TypDPHOpusten(n, stav);
        } else if (n == QLatin1String("KODPP")) {
            // The reverse-charge code is offered only when its column is shown for this document.
            if (ukazPDP) VyberZCiselniku(t, n, QStringLiteral("KOD"), QStringLiteral("HC09"), QString(), false, stav);
        } else if (n == QLatin1String("VALUTY")) {
            doklad::RadekPokladny r = pokl::RadekZBufferu(t);
            // The crown amount is recalculated only when the foreign amount differs from the
            // remembered one. Otherwise just passing through VALUTY would overwrite a crown amount
            // corrected by hand.
            if (r.valuty != va1) {
                doklad::ZadaneValutyRadku(r, pokl::HlavaZBufferu(U025).kurz, nastaveniRadku());
                pokl::RadekDoBufferu(r, t);
                va1 = r.valuty;
                kc1 = r.kcbd;
            }
        } else if (n == QLatin1String("KCBD")) {
            // An empty amount is not calculated, and stays empty so that the line can still be
            // dropped.
            if (t.FieldByName(QStringLiteral("KCBD")).isNull()) return;
            doklad::RadekPokladny r = pokl::RadekZBufferu(t);
            // A line whose VAT was never set gets it even when the amount is the one entered.
            const Currency predtim = t.FieldByName(QStringLiteral("KCDPH")).isNull() ? r.kcbd + Currency::fromInt(1) : kc1;
            doklad::ZadanaCastkaRadku(r, predtim, nastaveniRadku());
            pokl::RadekDoBufferu(r, t);
            kc1 = r.kcbd;
            // The split comes last, so it works with the line after the amount and its VAT have
            // been written back.
            RozuctujPodleDp();
        } else if (n == QLatin1String("KCDPH")) {
            doklad::RadekPokladny r = pokl::RadekZBufferu(t);
            // VAT corrected by hand is processed only if it differs from kc2; the new value is
            // then remembered, so leaving the cell again does nothing.
            if (r.kcdph != kc2) {
                doklad::ZadanaDPHRadku(r, nastaveniRadku());
                pokl::RadekDoBufferu(r, t);
                kc2 = r.kcdph;
            }
        } else if (n.startsWith(QLatin1String("UCET"))) {
            if (TU001.PKZapisPol.str() == QLatin1String("1")) {
                t.FieldByName(n).setAsString(DoplnUcet(t.TextPole(n)));
                VyberZCiselniku(t, n, QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), false, stav);
            }
        } else if (n == QLatin1String("DP")) {
            if (TU001.PKZapisPol.str() == QLatin1String("2"))
                VyberZCiselniku(t, n, QStringLiteral("DP"), QStringLiteral("UC11"), QStringLiteral("#") + znak, false, stav);
        } else if (n == QLatin1String("STRED")) {
            // A list is offered when it has rows and the setting in force ends in 1: 1 for both
            // signs, 11 for receipts, 21 for expenditures. ANAL, VYKON and ZAKAZKA use the same
            // test.
            if (maRadkyCiselniku("HC51") && ucinneNastaveni(TU001.PKZapisStr, znak) % 10 == 1)
                VyberZCiselniku(t, n, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), false, stav);
        } else if (n == QLatin1String("ANAL")) {
            if (maRadkyCiselniku("HC52") && ucinneNastaveni(TU001.PKZapisStr, znak) % 10 == 1)
                VyberZCiselniku(t, n, QStringLiteral("ANAL"), QStringLiteral("HC52"), pokl::DotazAnalytikStrediska(), false, stav,
                                QVariantMap{{QStringLiteral("STRED"), t.TextPole(QStringLiteral("STRED"))}});
        } else if (n == QLatin1String("VYKON")) {
            VykonOpusten(n, stav);
        } else if (n == QLatin1String("ZAKAZKA")) {
            if (maRadkyCiselniku("V021") && ucinneNastaveni(TU001.PKZapisZak, znak) % 10 == 1)
                VyberZCiselniku(t, n, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), false, stav);
        } else if (n == QLatin1String("FAKTURA") || n == QLatin1String("VARSYM")) {
            FakturyZRadku(n);
        }
    } catch (const MemTableError&) {
        // a value the field refused: it keeps the one it had
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    UkazNazevUctu();
}

// The item's number: the item chosen from the list fills the line, the
// amount is typed next; false when nothing was chosen.
bool TFormU14::PolozkaOpustena(const QString& n, uint8_t& stav)
{
    MemTable& t = U026;
    const bool jednoduche = TH002.JU;
    // An empty number opens no list, so a line can be typed without an item.
    if (t.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) return false;
    VyberZCiselniku(t, n, QStringLiteral("CISLO"), QStringLiteral("S010"), pokl::DotazPolozekPokladny(jednoduche), false, stav);
    MemTable& f = FormC01().pFIBDataSetC;
    if (stav >= 2 || !f.isActive() || f.IsEmpty()) return false;
    // A field the chosen record does not have reads as empty, and an amount as zero, so a list
    // without some columns does not raise an error here.
    const auto sl = [&f](const char* p) { return f.hasField(QLatin1String(p)) ? f.FieldByName(QLatin1String(p)).AsString() : QString(); };
    const auto kc = [&f](const char* p) { return f.hasField(QLatin1String(p)) ? f.FieldByName(QLatin1String(p)).AsCurrency() : Currency(); };
    doklad::PolozkaPokladny p;
    p.cislo = sl("CISLO");
    p.popis = sl("POPIS");
    p.typDPH = sl("TYPDPH");
    p.pcena = kc("PCENA");
    p.pcenad = kc("PCENAD");
    p.ucet = sl("UCETPOL");
    p.dp = sl("DP");
    p.stred = sl("STRED");
    p.anal = sl("ANAL");
    p.vykon = sl("VYKON");
    // S_1 of the item's VAT type is fetched separately from HC06. If that fails, it is cleared so
    // that no leftover text takes part in the calculation.
    uint8_t s = 1;
    VratHodnotuCis(QStringLiteral("HC06"), p.typDPH, QString(), QStringLiteral("S_1"), s, p.s1);
    if (s != 0) p.s1.clear();
    doklad::RadekPokladny r = pokl::RadekZBufferu(t);
    doklad::PrevezmiPolozku(r, p, nastaveniRadku());
    pokl::RadekDoBufferu(r, t);
    // The item's amount becomes the remembered one, so leaving KCBD without a change does not
    // count as a newly typed amount.
    kc1 = r.kcbd;
    const int c = sloupecPole(QStringLiteral("KCBD"));
    if (c >= 0) DBGrid21->setCurrentIndex(ModelU026->index(DBGrid21->currentIndex().row(), c));
    return true;
}

// The VAT type: chosen from the list, its rate and the reverse charge's column.
void TFormU14::TypDPHOpusten(const QString& n, uint8_t& stav)
{
    MemTable& t = U026;
    VyberZCiselniku(t, n, QStringLiteral("TYPDPH"), QStringLiteral("HC06"), pokl::DotazTypuDPHPokladny(znak, TH002.Osvob),
                    false, stav);
    const QString typ = t.TextPole(QStringLiteral("TYPDPH")).trimmed();
    MemTable& f = FormC01().pFIBDataSetC;
    QString s1;
    // A chosen record already holds S_1. Without a choice the type typed in the line is looked up
    // instead, so its rate is still set.
    if (stav < 2 && f.isActive() && !f.IsEmpty() && f.hasField(QStringLiteral("S_1"))) {
        s1 = f.FieldByName(QStringLiteral("S_1")).AsString();
    } else {
        uint8_t s = 1;
        VratHodnotuCis(QStringLiteral("HC06"), typ, QString(), QStringLiteral("S_1"), s, s1);
        if (s != 0) s1.clear();
    }
    doklad::RadekPokladny r = pokl::RadekZBufferu(t);
    doklad::ZadanyTypDPH(r, s1, nastaveniRadku());
    pokl::RadekDoBufferu(r, t);
    // The first line with reverse charge makes the KODPP column appear. The flag is not reset
    // here, so the column stays when the type is changed back.
    if (doklad::JePrenesenaDPH(typ) && !ukazPDP) {
        ukazPDP = true;
        NastavSloupce();
    }
}

// The activity: from its list, or from the list of the centre's activities.
void TFormU14::VykonOpusten(const QString& n, uint8_t& stav)
{
    MemTable& t = U026;
    if (maRadkyCiselniku("HC53") && ucinneNastaveni(TU001.PKZapisStr, znak) % 10 == 1) {
        const QString stred = t.TextPole(QStringLiteral("STRED")).trimmed();
        // Without centre activities in HC54 the full list HC53 is used. With them, an empty centre
        // offers all of HC54, and a filled one narrows the list to that centre.
        if (!maRadkyCiselniku("HC54")) {
            VyberZCiselniku(t, n, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), false, stav);
        } else if (stred.isEmpty()) {
            VyberZCiselniku(t, n, QStringLiteral("VYKON"), QStringLiteral("HC54"), QString(), false, stav);
            MemTable& f = FormC01().pFIBDataSetC;
            // A row of HC54 belongs to a centre, so choosing an activity fills in the centre that
            // was missing.
            if (stav == 1 && f.isActive() && f.hasField(QStringLiteral("STRED")))
                t.FieldByName(QStringLiteral("STRED")).setAsString(f.FieldByName(QStringLiteral("STRED")).AsString());
        } else {
            VyberZCiselniku(t, n, QStringLiteral("VYKON"), QStringLiteral("HC54"), pokl::DotazVykonuStrediska(), false,
                            stav, QVariantMap{{QStringLiteral("STRED"), stred}});
        }
    }
}

// ============================================================================ keys

void TFormU14::DalsiBunka()
{
    // Moves to the next visible column, then to the first visible one of the next row, and past
    // the last row to a new line. With no current cell it starts at the first visible column of
    // row 0.
    const QModelIndex i = DBGrid21->currentIndex();
    const int sloupcu = ModelU026->columnCount();
    int r = i.isValid() ? i.row() : 0;
    int c = i.isValid() ? i.column() + 1 : 0;
    while (c < sloupcu && DBGrid21->isColumnHidden(c)) ++c;
    if (c < sloupcu) {
        DBGrid21->setCurrentIndex(ModelU026->index(r, c));
        return;
    }
    int prvni = 0;
    while (prvni < sloupcu && DBGrid21->isColumnHidden(prvni)) ++prvni;
    if (r + 1 < ModelU026->rowCount()) {
        DBGrid21->setCurrentIndex(ModelU026->index(r + 1, prvni));
        return;
    }
    // Outside editing the cursor stays in the last cell, and no line is added.
    if (!upravy()) return;
    // Past the last line a new one is appended: the current one is stored
    // first, and one without an amount keeps the cursor.
    try {
        // Whether Post returns false or throws, the cursor stays where it is and no new line is
        // begun.
        if (U026.state() != MemTable::State::Browse && !U026.Post()) return;
    } catch (const MemTableError&) {
        return;
    }
    U026.Append();
    DBGrid21->setCurrentIndex(ModelU026->index(ModelU026->rowCount() - 1, prvni));
}

// Handles the keys of the grid and its cell editors. True means the key is used up; false lets the
// grid or the editor act on it.
bool TFormU14::klavesaGridu(QKeyEvent* k)
{
    // Keys of the numeric pad carry an extra modifier; with it removed they count as pressed
    // without one.
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter || k->key() == Qt::Key_Tab) {
        QWidget* editor = DBGrid21->indexWidget(DBGrid21->currentIndex());
        // If the view knows no editor for the current cell, a focused child of the viewport is
        // taken for it.
        if (!editor) {
            QWidget* f = QApplication::focusWidget();
            if (f && f->parentWidget() == DBGrid21->viewport()) editor = f;
        }
        // A typed number is taken whole or not at all: a text that is no
        // number is refused and the cell keeps the focus; an amount is taken
        // to hellers from the text as typed.
        std::optional<Currency> castkaTextu;
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && upravy()) {
            const QString n = poleSloupce();
            if (!n.isEmpty() && U026.hasField(n)) {
                if (const QString chyba = ChybaTextuBunky(DBGrid21->currentIndex(), e->text()); !chyba.isEmpty()) {
                    OdmitniTextBunky(e, DBGrid21->currentIndex(), chyba);
                    return true;
                }
                // The amount is read from the text while the editor still exists; closing it
                // leaves only the value stored in the field.
                if (jeCastkaRadku(n)) castkaTextu = castkaNaHalere(e->text());
            }
        }
        if (editor) ui::UkonciEditorBunky(editor);
        // Written after the editor has closed, so that it replaces the value the editor stored,
        // and before the column rules, so that they calculate with the rounded amount.
        if (castkaTextu && U026.state() != MemTable::State::Browse && U026.shownEditRow() == DBGrid21->currentIndex().row())
            U026.FieldByName(poleSloupce()).setAsCurrency(*castkaTextu);
        SloupecOpusten(poleSloupce());
        // Has to be set before DalsiBunka moves the cell, or the move would run the rules again.
        // The cell is read only now because a rule may have moved it.
        sloupecProbehl_ = DBGrid21->currentIndex();
        Soucty();
        if (enter) {
            DalsiBunka();
            return true;
        }
        // Tab is passed on, so the view itself moves to the next cell; its rules have already run.
        return false;
    }
    // Stands before the test of editing, so the invoice can also be opened from a document that is
    // only viewed.
    if (mod == Qt::NoModifier && k->key() == Qt::Key_F7) {
        UkazFakturuRadku();
        return true;
    }
    if (!upravy()) return false;
    if (mod == Qt::NoModifier && k->key() == Qt::Key_F4) {
        // A row left unposted in U026F4 shows that there is a line above; in Browse there is none,
        // and the key is used up without effect.
        if (U026F4.isActive() && U026F4.state() != MemTable::State::Browse) PrevezmiHodnotu(U026, U026F4, DBGrid21);
        return true;
    }
    if (mod == Qt::NoModifier && k->key() == Qt::Key_F5) {
        PrepocetDPH();
        return true;
    }
    if (mod == Qt::NoModifier && k->key() == Qt::Key_F2) {
        if (U026.isActive() && !U026.IsEmpty() && U026.state() == MemTable::State::Browse) U026.Edit();
        return true;
    }
    // The key filters of the column's type; a key typed changes the cell
    // again, so that leaving it runs its rules anew.
    if (!k->text().isEmpty()) sloupecProbehl_ = QPersistentModelIndex();
    const QString n = poleSloupce();
    if (!n.isEmpty() && U026.hasField(n) && k->text().size() == 1 && !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
        QChar c = k->text().at(0);
        FiltrujPodleTypu(DBGrid21, U026.FieldByName(n).type(), c);
        // The filter turns a character the column's type does not admit into a null one, and the
        // key is then dropped.
        if (c.isNull()) return true;
    }
    return false;
}

// Opens the book holding the invoice of the current line, H023 for type FV and H021 for FP.
// Another type, an empty number or 0 does nothing.
void TFormU14::UkazFakturuRadku()
{
    if (!U026.isActive() || U026.shownRowCount() == 0) return;
    const int r = DBGrid21->currentIndex().isValid() ? DBGrid21->currentIndex().row() : U026.shownCurrentRow();
    if (r < 0 || r >= U026.shownRowCount()) return;
    const QString typ = U026.shownValueAt(r, U026.fieldIndex(QStringLiteral("TYPFAKT"))).toString().trimmed().toUpper();
    const QString faktura = U026.shownValueAt(r, U026.fieldIndex(QStringLiteral("FAKTURA"))).toString().trimmed();
    if (faktura.isEmpty() || faktura == QLatin1String("0")) return;
    QString tabulka;
    if (typ == QLatin1String("FV")) tabulka = QStringLiteral("H023");
    else if (typ == QLatin1String("FP")) tabulka = QStringLiteral("H021");
    else return;
    // The callback answers only for the field FAKTURA and gives no value for others. The number is
    // captured by copy, so it does not depend on the line staying current.
    OtevriKnihu2(tabulka, [faktura](const QString& pole) -> std::optional<QString> {
        if (pole.compare(QLatin1String("FAKTURA"), Qt::CaseInsensitive) == 0) return faktura;
        return std::nullopt;
    });
}

// ============================================================================ F5, totals, columns

void TFormU14::PrepocetDPH()
{
    // Takes the amount in KCBD as including VAT and replaces it with the base, writing the tax
    // beside it. A second F5 would take that base for a gross amount and split it again.
    if (!upravy() || !U026.isActive() || U026.shownRowCount() == 0) return;
    QWidget* editor = DBGrid21->indexWidget(DBGrid21->currentIndex());
    // Closing the editor first puts the typed amount into the line; otherwise the split would use
    // the older one.
    if (editor) ui::UkonciEditorBunky(editor);
    if (U026.state() == MemTable::State::Browse) U026.Edit();
    const doklad::CastkaSDani d = doklad::RozdelCastkuPokladny(U026.CastkaPole(QStringLiteral("KCBD")),
                                                       U026.CastkaPole(QStringLiteral("SAZBADPH")));
    U026.FieldByName(QStringLiteral("KCBD")).setAsCurrency(d.zaklad);
    U026.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(d.dph);
    if (TH002.JU) U026.FieldByName(QStringLiteral("KCDPHPD")).setAsCurrency(d.dph);
    // Both results are remembered, so leaving KCBD or KCDPH afterwards does not recalculate the
    // split.
    kc1 = d.zaklad;
    kc2 = d.dph;
    try {
        U026.Post();
    } catch (const MemTableError&) {
    }
    const int c = sloupecPole(QStringLiteral("KCDPH"));
    // Record numbers start at 1 and model rows at 0, hence the subtraction; the lower bound covers
    // a table without a current record.
    if (c >= 0) DBGrid21->setCurrentIndex(ModelU026->index(qMax(0, U026.RecNo() - 1), c));
    Soucty();
}

// Shows the totals in the status panels from the third on. With foreign currency they are Valuty,
// Částka and DPH in panels 2, 3 and 4; without it the first is left out, the others move down and
// the rest are blanked.
void TFormU14::ukazStav(const doklad::SouctyPokladny& s)
{
    QStringList t;
    const bool cm = UpravMenu(U025.isActive() && !U025.IsEmpty() ? U025.TextPole(QStringLiteral("MENA")) : QString())
                        != QLatin1String("CZK")
                    || CheckBoxCM->isChecked();
    const auto c = [](Currency v) { return format::formatCurrency(QStringLiteral("#,##0.00"), v).rightJustified(15); };
    if (cm) t << QStringLiteral("Valuty: ") + c(s.valutyC);
    t << QString::fromUtf8("Částka: ") + c(s.kcbd) << QStringLiteral("DPH: ") + c(s.castkaDPH);
    for (int i = 2; i < StatusBar1.size(); ++i) StatusBar1[i]->setText(i - 2 < t.size() ? t[i - 2] : QString());
}

// Adds up the lines, stores the totals in the head while the document is edited, and refreshes the
// head, the lock on CASTKA and the status panels. Nothing is calculated during loading, so whoever
// loads the lines has to call it afterwards.
void TFormU14::Soucty()
{
    if (nacitam_ || !U026.isActive()) return;
    std::vector<doklad::RadekPokladny> radky;
    const int kbd = U026.fieldIndex(QStringLiteral("KCBD")), kdph = U026.fieldIndex(QStringLiteral("KCDPH")),
              kval = U026.fieldIndex(QStringLiteral("VALUTY"));
    // Rows are read by number, so the current line and its edit state are not disturbed by the
    // count.
    for (int r = 0; r < U026.shownRowCount(); ++r) {
        doklad::RadekPokladny x;
        x.kcbd = castka(U026.shownValueAt(r, kbd));
        x.kcdph = castka(U026.shownValueAt(r, kdph));
        x.valuty = castka(U026.shownValueAt(r, kval));
        radky.push_back(x);
    }
    const doklad::SouctyPokladny s = doklad::SpoctiSoucty(radky);
    // A document that is only viewed keeps the totals stored in its head; the panels still show
    // the sum of the lines.
    if (upravy() && !U025.IsEmpty()) {
        if (U025.state() == MemTable::State::Browse) U025.Edit();
        U025.FieldByName(QStringLiteral("CASTKA")).setAsCurrency(s.castka);
        U025.FieldByName(QStringLiteral("CASTKADPH")).setAsCurrency(s.castkaDPH);
        U025.FieldByName(QStringLiteral("VALUTYC")).setAsCurrency(s.valutyC);
        // An empty description is taken from the first line. A typed one is not replaced, and
        // neither is one taken over earlier when that line changes.
        if (U025.TextPole(QStringLiteral("POPIS")).trimmed().isEmpty() && U026.shownRowCount() > 0)
            U025.FieldByName(QStringLiteral("POPIS")).setAsString(
                U026.shownValueAt(0, U026.fieldIndex(QStringLiteral("POPIS"))).toString());
        ZobrazHlavu();
    }
    // Comes after the totals are written, because the decision reads both the head and the lines.
    NastavCastkuHlavy();
    ukazStav(s);
}

// Sets the colours and the visible columns by the sign, the currency and the firm's settings. It
// has to run again after a change of any of these, which is why the methods changing the sign, the
// book or ukazPDP call it.
void TFormU14::NastavSloupce()
{
    const bool otevrena = U025.isActive() && !U025.IsEmpty();
    // Without an open document the currency counts as CZK, so the button for loading a rate is
    // disabled.
    const QString mena = otevrena ? UpravMenu(U025.TextPole(QStringLiteral("MENA"))) : QStringLiteral("CZK");
    const bool vydaj = znak == QLatin1Char('V');
    Label3->setText(vydaj ? QString::fromUtf8("Výdajový doklad") : QString::fromUtf8("Příjmový doklad"));
    const QString barva = vydaj ? QStringLiteral("color: red;") : QString();
    Label3->setStyleSheet(barva);
    pole.value(QStringLiteral("DOKLAD"))->setStyleSheet(vydaj ? QStringLiteral("QLineEdit { color: red; }") : QString());
    ComboBox106->setStyleSheet(vydaj ? QStringLiteral("QComboBox { color: red; }") : QString());
    DBGrid21->setStyleSheet(vydaj ? QStringLiteral("QTableView { color: red; }") : QString());
    // Settings limited to one sign become 0 on the other: with PKZapisStr at 11 the centre columns
    // can show on a receipt and disappear on an expenditure.
    const int str = ucinneNastaveni(TU001.PKZapisStr, znak);
    const int zak = ucinneNastaveni(TU001.PKZapisZak, znak);
    btnNactiKurz->setEnabled(mena != QLatin1String("CZK"));
    const bool platce = TH002.PlatceDPH.str() != QLatin1String("N");
    const QString zp = TU001.PKZapisPol.str();
    const auto ukaz = [this](const char* n, bool ano) {
        const int c = sloupecPole(QLatin1String(n));
        // A field missing from the layout is skipped, so a custom set of columns may leave some
        // out.
        if (c >= 0) DBGrid21->setColumnHidden(c, !ano);
    };
    // Ticking the foreign currency box shows the column on a crown document too, but not without
    // an open document.
    ukaz("VALUTY", otevrena && (mena != QLatin1String("CZK") || CheckBoxCM->isChecked()));
    ukaz("UCET", zp == QLatin1String("1"));
    ukaz("DP", zp == QLatin1String("2"));
    ukaz("ZAP", zp == QLatin1String("2"));
    ukaz("TYPDPH", platce);
    ukaz("KCDPH", platce);
    ukaz("KODPP", ukazPDP);
    ukaz("KCDPHPD", zp == QLatin1String("2") && platce);
    // A centre, analytic, activity or job-order column shows only if its list has rows, so a firm
    // without such a list does not see an empty column.
    ukaz("STRED", str > 0 && maRadkyCiselniku("HC51"));
    ukaz("ANAL", str > 0 && maRadkyCiselniku("HC52"));
    ukaz("VYKON", str > 0 && maRadkyCiselniku("HC53"));
    ukaz("ZAKAZKA", zak > 0 && maRadkyCiselniku("V021"));
}
