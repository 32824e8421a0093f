// The columns of the lines grid: which are shown and how wide the description
// is, moving between them, the cell editor that checks what was typed, and
// what leaving a column recomputes or checks.
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "documents/obchod/sluzbaramce.h"
#include "documents/obchod/dphradku.h"
#include "documents/obchod/framesf0.h"
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "documents/pravidladph.h"
#include "documents/obchod/vstupradku.h"
#include "documents/ts003.h"

// The cell editor of the lines grid: a typed text goes into the line only
// when it is a value of the column; otherwise the user is told at once and
// the line keeps its value (and is not posted by the Enter that follows).
// Marks the editor of a numeric cell.
constexpr const char* kCiselnaBunka = "ciselnaBunka";
// Marks an editor typed into since it opened, and one whose typing is watched.
constexpr const char* kPsano = "psanoDoBunky";
constexpr const char* kPripojeno = "sledovanoPsani";

class EditorRadkuSF0 : public QStyledItemDelegate {
public:
    explicit EditorRadkuSF0(TFrameSF0* ramec) : QStyledItemDelegate(ramec), ramec_(ramec) {}

    // A numeric cell is entered with its text selected, and a click into
    // its editor before anything was typed selects it again: the digits
    // typed replace "0,00" instead of being appended to it. Only when the
    // editor opens; a later refresh of an editor being typed into leaves the
    // cursor where it is.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* e = qobject_cast<QLineEdit*>(editor);
        QStyledItemDelegate::setEditorData(editor, index);
        auto* m = qobject_cast<const MemTableModel*>(index.model());
        if (!e || !m) return;
        // A refresh of an editor nothing was typed into yet (the line's
        // other columns recomputed as the cell was entered) selects it again.
        if (!e->property(kPripojeno).toBool()) {
            e->setProperty(kPripojeno, true);
            QObject::connect(e, &QLineEdit::textEdited, e, [e] { e->setProperty(kPsano, true); });
        }
        if (e->hasFocus() && e->property(kPsano).toBool()) return;
        const MemTable* t = m->table();
        const int f = t->fieldIndex(m->fieldName(index.column()));
        if (f < 0) return;
        const MemFieldType typ = t->fieldDef(f).type;
        const bool cislo = typ != MemFieldType::String && typ != MemFieldType::Memo && typ != MemFieldType::Blob;
        e->setProperty(kCiselnaBunka, cislo);
        if (cislo) e->selectAll();
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* m = qobject_cast<MemTableModel*>(model);
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (!m || !e) return QStyledItemDelegate::setModelData(editor, model, index);
        const MemTable* t = m->table();
        const int f = t->fieldIndex(m->fieldName(index.column()));
        if (f < 0) return QStyledItemDelegate::setModelData(editor, model, index);
        const QString titulek = model->headerData(index.column(), Qt::Horizontal).toString();
        const obchod::VstupBunky v = obchod::ZkontrolujVstup(t->fieldDef(f), titulek, e->text());
        const QString odmitnuti =
            v.chyba.isEmpty() && ramec_->KontrolaBunky ? ramec_->KontrolaBunky(m->fieldName(index.column()).toUpper(), v.hodnota) : v.chyba;
        if (!odmitnuti.isEmpty()) {
            ramec_->vstupOdmitnut_ = true;
            ui::WarningBox(odmitnuti);
            return;
        }
        model->setData(index, v.hodnota, Qt::EditRole);
    }

protected:
    // Enter belongs to the frame: it writes the cell and then acts on the line,
    // so the editor's own (later) commit of Enter is left out.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* ke = static_cast<QKeyEvent*>(e);
            const int k = ke->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) return false;
            // Tab, which the editor would take for the next cell, may open a further line first.
            if (k == Qt::Key_Tab && ramec_->KlavesaEditoruRadku(k, ke->modifiers())) return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* le = qobject_cast<QLineEdit*>(o);
            // After the click has placed the cursor: an untouched number is selected whole.
            if (le && le->property(kCiselnaBunka).toBool() && !le->isModified() && !le->hasSelectedText())
                QMetaObject::invokeMethod(le, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TFrameSF0* ramec_;
};

namespace {

MemTableModel* modelRadku(QTableView* g) { return g ? qobject_cast<MemTableModel*>(g->model()) : nullptr; }

Currency castkaSl(const MemTable& t, const char* pole)
{
    return t.CastkaPole(QLatin1String(pole));
}

void zapisSl(MemTable& t, const char* pole, Currency v)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setAsCurrency(v);
}

} // namespace

// ---------------------------------------------------------------- moving in the grid

QString TFrameSF0::poleA2() const
{
    MemTableModel* m = modelRadku(DBGridA2);
    if (!m || !DBGridA2->currentIndex().isValid()) return {};
    return m->fieldName(DBGridA2->currentIndex().column()).toUpper();
}

void TFrameSF0::vyberPoleA2(const QString& pole, bool sEditorem)
{
    MemTableModel* m = modelRadku(DBGridA2);
    if (!m || !DSA2) return;
    const int c = m->columnOf(pole);
    if (c < 0 || DBGridA2->isColumnHidden(c)) return;
    const int r = std::max(0, DSA2->shownCurrentRow());
    const QModelIndex i = m->index(r, c);
    DBGridA2->setCurrentIndex(i);
    if (sEditorem) DBGridA2->edit(i);
}

bool TFrameSF0::sloupecVpravoA2()
{
    MemTableModel* m = modelRadku(DBGridA2);
    if (!m) return false;
    const QModelIndex i = DBGridA2->currentIndex();
    for (int c = i.column() + 1; c < m->columnCount(); ++c)
        if (!DBGridA2->isColumnHidden(c)) {
            DBGridA2->setCurrentIndex(m->index(std::max(0, i.row()), c));
            return true;
        }
    return false;
}

// The next visible column; after the last one the first column of the next
// line, a new line at the end.
void TFrameSF0::dalsiSloupecA2()
{
    if (sloupecVpravoA2()) return;
    MemTableModel* m = modelRadku(DBGridA2);
    if (!m || !DSA2) return;
    const int sloupec = SloupecNovehoRadku();
    // The last column is left on its own line, before the line is posted.
    DBGridA2ColExit(poleA2());
    preskocColExit_ = true;
    struct Konec {
        bool& f;
        ~Konec() { f = false; }
    } konec{preskocColExit_};
    try {
        if (DSA2->state() != MemTable::State::Browse && !DSA2->Post()) return;
        DSA2->Next();
        if (DSA2->Eof()) DSA2->Append();
    } catch (const MemTableError& e) {
        ui::WarningBox(QString::fromUtf8(e.what()));
        return;
    }
    DBGridA2->setCurrentIndex(m->index(std::max(0, DSA2->shownCurrentRow()), sloupec));
}

int TFrameSF0::SloupecNovehoRadku() const
{
    MemTableModel* m = modelRadku(DBGridA2);
    if (!m) return -1;
    int prvni = -1, druhy = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!DBGridA2->isColumnHidden(c)) {
            if (prvni < 0) prvni = c;
            else if (druhy < 0) druhy = c;
        }
    // Without positions a customer order's line starts past the warehouse it gets preset.
    return (tabA2 == QLatin1String("S042") && TS001.UkazPos == 0 && druhy >= 0) ? druhy : prvni;
}

void TFrameSF0::pripojRadky()
{
    QItemSelectionModel* sm = DBGridA2->selectionModel();
    if (!sm || sm == pripojenyVyberA2_) return;
    pripojenyVyberA2_ = sm;
    DBGridA2->setItemDelegate(new EditorRadkuSF0(this));
    connect(sm, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& nyni, const QModelIndex& predtim) {
        MemTableModel* m = modelRadku(DBGridA2);
        if (!m || !DSA2) return;
        vstupOdmitnut_ = false;   // a refusal told at the cell left behind is over
        if (predtim.isValid() && nyni.column() != predtim.column() && !preskocColExit_)
            DBGridA2ColExit(m->fieldName(predtim.column()).toUpper());
        if (nyni.isValid() && nyni.row() != DSA2->shownCurrentRow()) {
            try {
                DSA2->moveToShownRow(nyni.row());
            } catch (const MemTableError&) {   // a line refused on posting stays being entered
            }
        }
        if (nyni.column() != predtim.column() || !predtim.isValid()) DBGridA2ColEnter();
    });
}

// ---------------------------------------------------------------- the columns shown

void TFrameSF0::DBGridA2Init(QTableView* dbGrid, const QString& tab1)
{
    MemTableModel* m = modelRadku(dbGrid);
    if (!m) return;
    int soucet = 0, popis = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString pole = m->fieldName(c).toUpper();
        if (pole == QLatin1String("KODPP")) dbGrid->setColumnHidden(c, !ukazPDP);
        if (pole == QLatin1String("MNOZ") || pole == QLatin1String("MJ") || pole == QLatin1String("CENA"))
            dbGrid->setColumnHidden(c, !ukazMnoz);
        if (pole == QLatin1String("POPIS")) popis = c;
        if (!dbGrid->isColumnHidden(c)) soucet += dbGrid->columnWidth(c);
    }
    // The description takes what the grid has to spare, within 200 to 400 pixels.
    if (popis >= 0 && !dbGrid->isColumnHidden(popis)) {
        const int w = dbGrid->columnWidth(popis);
        const int k = dbGrid->width() - 45;
        if (soucet < k) dbGrid->setColumnWidth(popis, std::max(w, std::min(w + (k - soucet), 400)));
        else if (soucet > k) dbGrid->setColumnWidth(popis, std::min(w, std::max(w - (soucet - k), 200)));
    }
    if (dbGrid == DBGridA2) pripojRadky();
}

// ---------------------------------------------------------------- entering and leaving columns

void TFrameSF0::DBGridA2ColEnter()
{
    const QString pole = poleA2();
    sloupecA2_ = pole;
    vstupOdmitnut_ = false;
    if (!DSA2 || !DSA2->isActive()) return;
    cisE1 = (pole == QLatin1String("CISLO") && DSA2->hasField(pole)) ? DSA2->FieldByName(pole).AsString().trimmed()
                                                                    : QString();
    if (pole == QLatin1String("MNOZ")) mnozTxt.clear();
    typDPHVstup_ = (pole == QLatin1String("TYPDPH") && DSA2->hasField(pole)) ? DSA2->FieldByName(pole).AsString().trimmed()
                                                                           : QString();
    mjVstup_ = (pole == QLatin1String("MJ") && DSA2->hasField(pole)) ? DSA2->FieldByName(pole).AsString().trimmed() : QString();
}

void TFrameSF0::DBGridA2ColExit(const QString& poleVstup)
{
    if (!DSA2 || vDBGridA2ColExit_) return;
    if (DSA2->state() != MemTable::State::Edit && DSA2->state() != MemTable::State::Insert) return;
    if (!bF2a && !bF9a) return;
    MemTableModel* m = modelRadku(DBGridA2);
    const QString pole = poleVstup.toUpper();
    if (m && m->columnOf(pole) >= 0 && DBGridA2->isColumnHidden(m->columnOf(pole))) return;
    vDBGridA2ColExit_ = true;
    struct Konec {
        bool& f;
        ~Konec() { f = false; }
    } konec{vDBGridA2ColExit_};
    MemTable& t = *DSA2;
    uint8_t stav = 0;
    if (pole == QLatin1String("TYPDPH")) {
        const QString dotaz = obchod::ramec::DotazTypuDPH(druhDPH, TH002.Osvob);
        VyberZCiselniku(t, QStringLiteral("TYPDPH"), QStringLiteral("TYPDPH"), QStringLiteral("HC06"), dotaz, true, stav);
        // Left without a choice, the line keeps the type it had when the
        // column was entered, never none (a new line has no stored type the
        // picker could give back).
        if (stav == 2 && !typDPHVstup_.isEmpty() && t.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed() != typDPHVstup_)
            t.FieldByName(QStringLiteral("TYPDPH")).setAsString(typDPHVstup_);
        const QString typ = t.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed();
        if ((typ == QLatin1String("910") || typ == QLatin1String("915")) && DSA1 && DSA1->hasField(QStringLiteral("VYVOZ_TYP")) &&
            DSA1->FieldByName(QStringLiteral("VYVOZ_TYP")).AsString().trimmed() != QLatin1String("91")) {
            if (DSA1->state() == MemTable::State::Browse) DSA1->Edit();
            DSA1->FieldByName(QStringLiteral("VYVOZ_TYP")).setAsString(QStringLiteral("91"));
            if (S003 && DSA1->hasField(QStringLiteral("KODZEME")))
                S003->KodZeme = DSA1->FieldByName(QStringLiteral("KODZEME")).AsString();
            ui::ShowMessage(QStringLiteral("Sazby DPH zemí režimu OSS zatím nejsou k dispozici."));
        }
        NaplnSazbuDPH(t);
        // The new rate gives the line's VAT at once where the model computes the line.
        if (radkyModelem()) doplnRadekModelem(doklad::PoleRadku::SAZBADPH);
        if (obchod::TypPrenesenePovinnosti(typ)) {
            const bool bylo = ukazPDP;
            ukazPDP = true;
            if (!bylo) DBGridA2Init(DBGridA2, tabA2);
            if (tabA2 == QLatin1String("H022") && DSA1 && DSA1->hasField(QStringLiteral("OBDOBIDPH")) &&
                DSA1->hasField(QStringLiteral("DATDPH")) &&
                DSA1->FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger() !=
                    VratObdobiDPH(DSA1->FieldByName(QStringLiteral("DATDPH")).AsDate()))
                ui::ShowMessage(QStringLiteral("Pro režim přenesené daňové povinnosti\rmusí období DPH odpovídat datumu UZP !\r"
                                               "Opravte si období DPH podle datumu UZP !"));
        }
        const Currency sazba = castkaSl(t, "SAZBADPH");
        if (sazba > Currency() && TH002.PlatceDPH.str() == QLatin1String("N"))
            ui::ShowMessage(QStringLiteral("POZOR ! Neplátce DPH <-> sazba DPH = ") + sazba.toString(0) + QStringLiteral("%"));
        if (t.hasField(QStringLiteral("KODPP")) && !obchod::TypSKodemPP(typ)) t.FieldByName(QStringLiteral("KODPP")).Clear();
    } else if (pole == QLatin1String("MJ")) {
        const bool jenCteni = m && tabA2 == QLatin1String("S042") && t.fieldDef(t.fieldIndex(pole)).readOnly;
        // A unit typed is checked against the list; a line left without one
        // (a text line, a service) keeps none: Enter passing over the empty
        // column must not take the list's first unit for the user.
        if (!jenCteni && !t.FieldByName(pole).AsString().trimmed().isEmpty())
            VyberZCiselniku(t, pole, QStringLiteral("MJ"), QStringLiteral("HC05"), {}, true, stav);
        // "%" divides quantity × price by 100: the base shown follows the unit
        // now, as the stored line will.
        if (t.FieldByName(pole).AsString().trimmed() != mjVstup_) {
            if (radkyModelem()) doplnRadekModelem(doklad::PoleRadku::MNOZ);
            else prepocitejRadek();
        }
    } else if (pole == QLatin1String("KODPP")) {
        QString typ = t.hasField(QStringLiteral("TYPDPH")) ? t.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed() : QString();
        if (typ.isEmpty()) typ = QStringLiteral("009");
        if (obchod::TypProSeznamKoduPP(typ)) VyberZCiselniku(t, pole, QStringLiteral("KOD"), QStringLiteral("HC09"), {}, true, stav);
    } else if (pole == QLatin1String("KCBD") && radkyModelem()) {
        doplnRadekModelem(doklad::PoleRadku::KCBD);
    } else if (pole == QLatin1String("KCBD")) {
        if (tabA2 == QLatin1String("H024") && TU001.FVZapisCelk >= 1)
            zapisSl(t, "PCENA", obchod::CenaZeZakladu(castkaSl(t, "KCBD"), castkaSl(t, "MNOZ"), TS001.PocDmPCena));
    } else if (pole == QLatin1String("KCDPH")) {
        // A recapitulation's VAT is typed from the supplier's invoice: one
        // that is not its base's at its rate is worth a word.
        if (dokladRadku() && dokladRadku()->nastaveni().prijataFaktura && obchod::DPHSeLisi(castkaSl(t, "KCDPH"), castkaSl(t, "KCBD"), castkaSl(t, "SAZBADPH")))
            ui::WarningBox(obchod::textLisiciSeDPH);
    } else if (pole == QLatin1String("STRED") || pole == QLatin1String("ANAL") || pole == QLatin1String("ZAKAZKA") ||
               pole == QLatin1String("DP") || pole == QLatin1String("VYKON")) {
        sloupecKodu(pole);
    } else if (pole == QLatin1String("DCENA")) {
        if (TS001.UkazCenaJedn == 1) {
            // The other of the two unit prices, rounded once; an absurd price
            // or rate leaves it as it was.
            const Currency d = castkaSl(t, "DCENA"), sazba = castkaSl(t, "SAZBADPH");
            if (TS001.ObjPPCena != 1) {
                zapisSl(t, "MPCENA", d);
                zapisSl(t, "MPCENAD", doklad::CenaSDani(d, sazba).value_or(castkaSl(t, "MPCENAD")));
            } else {
                zapisSl(t, "MPCENAD", d);
                zapisSl(t, "MPCENA", doklad::CenaBezDane(d, sazba).value_or(castkaSl(t, "MPCENA")));
            }
        }
    } else if (radkyModelem() && (pole == QLatin1String("MNOZ") || pole == QLatin1String("PCENAD") ||
                                  pole == doklad::SloupecCenyRadku(t))) {
        doplnRadekModelem(pole == QLatin1String("MNOZ")     ? doklad::PoleRadku::MNOZ
                          : pole == QLatin1String("PCENAD") ? doklad::PoleRadku::PCENAD
                                                            : doklad::PoleRadku::PCENA);
    } else if (pole == QLatin1String("MNOZ") || pole == QLatin1String("CENA") || pole == QLatin1String("PCENA") ||
               pole == QLatin1String("PCENAD")) {
        prepocitejRadek();
    } else if (pole == QLatin1String("JISTINA") && t.hasField(QStringLiteral("SPLATKAUVERU"))) {
        zapisSl(t, "UROKY", castkaSl(t, "SPLATKAUVERU") - castkaSl(t, "JISTINA"));
    } else if (pole == QLatin1String("UROKY") && t.hasField(QStringLiteral("SPLATKAUVERU"))) {
        zapisSl(t, "JISTINA", castkaSl(t, "SPLATKAUVERU") - castkaSl(t, "UROKY"));
    }
    static const QStringList castky = {QStringLiteral("MNOZ"),   QStringLiteral("MJ"),       QStringLiteral("CENA"),
                                       QStringLiteral("PCENA"),  QStringLiteral("PCENAD"),   QStringLiteral("KCBD"),
                                       QStringLiteral("KCDPH"),  QStringLiteral("TYPDPH"),   QStringLiteral("SAZBADPH"),
                                       QStringLiteral("POPIS"),  QStringLiteral("PROC")};
    if (PoZmeneRadku && castky.contains(pole) &&
        (t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert))
        PoZmeneRadku();
}
