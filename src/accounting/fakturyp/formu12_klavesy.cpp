// The keys of the received-invoice book and of its detail: the detail's
// pages (Ctrl+F12), the register look-up (Shift+F7, "ARES"), Esc in the issue
// date of an entry without lines, Enter in the approval steps, the schedule's
// first instalment when its grid is entered, and the lines variant under the
// list laid out as the detail's lines.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "addresses/vypisregistru.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

// Watches the detail's widgets for the keys and entries the window answers.
class HlidacRamceU12 : public QObject {
public:
    HlidacRamceU12(TFormU12* okno, std::function<bool(QObject*, QObject*, QEvent*)> f) : QObject(okno), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override { return f_(this, o, e); }

private:
    std::function<bool(QObject*, QObject*, QEvent*)> f_;
};

bool enter(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
           && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

} // namespace

void TFormU12::postavKlavesy()
{
    // Before the focused field and the frame see them, as the book's own keys.
    const std::pair<int, Qt::KeyboardModifiers> klavesy[] = {
        {Qt::Key_F12, Qt::ControlModifier},
        {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_F7, Qt::ShiftModifier},
        {Qt::Key_F2, Qt::AltModifier},
    };
    for (const auto& [k, m] : klavesy) {
        auto* s = new QShortcut(QKeySequence(k | m), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, k, m] {
            if (!KlavesaU12(k, m)) KlavesaKnihy(k, m);
        });
    }
    // The lines variant under the list is laid out as the detail's lines,
    // whenever it is shown or opened anew (after the grid took its columns).
    connect(TabControlH1, &QTabBar::currentChanged, this, [this](int n) { rozvrhniVariantu(n); }, Qt::QueuedConnection);
    connect(DataSource2, &QAbstractItemModel::modelReset, this, [this] { rozvrhniVariantu(TabControlH1->currentIndex()); },
            Qt::QueuedConnection);
}

bool TFormU12::KlavesaU12(int k, Qt::KeyboardModifiers m)
{
    const auto mod = m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (k == Qt::Key_F12 && (mod & Qt::ControlModifier) && !(mod & Qt::AltModifier)) {
        // The detail's pages while the detail shows; the book's pages otherwise.
        if (!FrameUF2 || !FrameUF2->isVisible()) return false;
        QTabWidget* t = FrameUF2->PageControlA1;
        const int n = t->count();
        if (n > 0) t->setCurrentIndex((t->currentIndex() + ((mod & Qt::ShiftModifier) ? n - 1 : 1)) % n);
        return true;
    }
    if (k == Qt::Key_F7 && mod == Qt::ShiftModifier) {
        // The IČO being typed is taken before the look-up.
        if (porizuje() && FrameUF2) {
            QWidget* f = focusWidget();
            if (f && f == FrameUF2->EditPole(QStringLiteral("ICO"))) focusNextChild();
        }
        btnAresClick();
        return true;
    }
    if (k == Qt::Key_F2 && mod == Qt::AltModifier) {
        // During entry the key reads a partner firm's invoice into the one
        // being entered. While browsing it is the book's F2.
        if (!porizuje()) return false;
        NactiFakturuPF();
        return true;
    }
    return false;
}

void TFormU12::keyPressEvent(QKeyEvent* e)
{
    if (KlavesaU12(e->key(), e->modifiers())) {
        e->accept();
        return;
    }
    TFormH90::keyPressEvent(e);
}

void TFormU12::rozvrhniMrizkyRamce()
{
    auto rozvrhni = [](MemTable& t, MemTableModel* m, std::initializer_list<std::pair<const char*, const char*>> sloupce) {
        QStringList pole;
        for (const auto& [p, titulek] : sloupce) {
            const int i = t.fieldIndex(QLatin1String(p));
            if (i < 0) continue;
            t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
            pole << QLatin1String(p);
        }
        m->setColumns(pole);
    };
    rozvrhni(H047, modelH047_, {{"TYP", "Typ"}, {"DATSPLAT", "Splatnost"}, {"CASTKA", "Částka"}, {"JISTINA", "Jistina"},
                                {"UROKY", "Úroky"}, {"POJISTNE", "Pojistné"}, {"MENA", "Měna"}, {"TEXT", "Poznámka"},
                                {"DATPP", "Příkaz"}, {"DATZAPL", "Uhrazeno"}});
    rozvrhni(H046, modelH046_, {{"POR", "Poř."}, {"JMENO", "Jméno"}, {"TYP", "Typ"}, {"STAVTEXT", "Stav"},
                                {"POZNAMKA", "Důvod zamítnutí"}, {"DATZMENY", "Změněno"}});
}

void TFormU12::hlidejRamec()
{
    TFrameUF2* f = FrameUF2;
    QLineEdit* datum = f->EditPole(QStringLiteral("DATVYST"));
    QTableView* kroky = f->DBGridSchval;
    QTableView* splatky = f->DBGridSplatky;
    auto* h = new HlidacRamceU12(this, [this, datum, kroky, splatky](QObject* ja, QObject* o, QEvent* e) {
        const QEvent::Type t = e->type();
        if (t == QEvent::ChildAdded && o == kroky->viewport()) {
            // A cell editor of the steps gets the grid's Enter too.
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(ja);
            return false;
        }
        if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Esc in the issue date of an entry that has no line yet ends it.
            if (o == datum && k->key() == Qt::Key_Escape && porizuje() && U222.IsEmpty()
                && U222.state() == MemTable::State::Browse) {
                btnZrusitClick(nullptr);
                return true;
            }
            auto* w = qobject_cast<QWidget*>(o);
            if ((o == kroky || (w && w->parentWidget() == kroky->viewport())) && enter(k)) {
                if (o != kroky) ui::UkonciEditorBunky(w);
                DBGridSchvalEnter();
                return true;
            }
        }
        if (t == QEvent::FocusIn && o == splatky) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) DBGridSplatkyEnter();
        }
        return false;
    });
    h->setObjectName(QStringLiteral("HlidacRamceU12"));
    datum->installEventFilter(h);
    kroky->installEventFilter(h);
    kroky->viewport()->installEventFilter(h);
    splatky->installEventFilter(h);
    connect(kroky->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& nova, const QModelIndex& stara) {
                // Only the user leaving a column picks: a grid reloaded or a row
                // appended by the program moves its cursor without it.
                if (!stara.isValid() || nova == stara) return;
                if (!vMrizceKroku()) return;
                DBGridSchvalColExit(stara);
            });
    connect(f->btnAres, &QPushButton::clicked, this, [this] { btnAresClick(); });
    f->btnAres->setToolTip(QStringLiteral("Výpis z registru ARES (Shift+F7)"));
}

void TFormU12::btnAresClick()
{
    PripravDetail();
    if (!U221.isActive() || U221.IsEmpty()) return;
    if (U221.state() != MemTable::State::Browse) U221.Post();
    const QString ico = U221.TextPole(QStringLiteral("ICO")).trimmed();
    if (ico.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadáno IČO subjektu !"));
        return;
    }
    const bool upravy = porizuje();
    registr::VypisRegistru v;
    const bool prevzato = UkazVypisRegistru(this, ico, U221.TextPole(QStringLiteral("ZEME")).trimmed(), QString(), upravy, v);
    if (prevzato && upravy) {
        U221.Edit();
        auto nastav = [this](const char* pole, const QString& h) {
            const MemField f = U221.FieldByName(QLatin1String(pole));
            if (h.trimmed().isEmpty()) f.Clear();
            else f.setAsString(f.def().size > 0 ? h.trimmed().left(f.def().size) : h.trimmed());
        };
        for (const auto& [pole, h] : std::initializer_list<std::pair<const char*, QString>>{
                 {"NAZEV", v.Nazev1}, {"NAZEV1", v.Nazev1}, {"NAZEV2", QString()}, {"ULICE", v.Ulice}, {"MISTO", v.Misto},
                 {"PSC", v.PSC}, {"ZEME", v.Zeme}, {"ICO", v.ICO}, {"DIC", v.DIC}})
            nastav(pole, h);
        U221.Post();
        if (FrameUF2) {
            // The edit the look-up was started from shows the register's
            // value too, or leaving it would write its old text back.
            for (const char* p : {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"})
                if (QLineEdit* e = FrameUF2->EditPole(QLatin1String(p))) e->setText(U221.TextPole(QLatin1String(p)).trimmed());
            FrameUF2->UkazHlavicku();
        }
    }
    SetFocus1();
}

void TFormU12::rozvrhniVariantu(int n)
{
    if (!DBGrid2) return;
    const bool radky = n > 0 && n <= PocTbl2 && TableQ2[n].TableName.compare(QLatin1String("H022"), Qt::CaseInsensitive) == 0;
    // The reverse-charge code only for a VAT payer, quantities and prices as
    // the detail's lines show them; the other variants show every column.
    const bool platce = TH002.PlatceDPH.str() != QLatin1String("N");
    const bool mnozstvi = TU001.FPZapisMnoz == 1;
    for (int c = 0; c < DataSource2->columnCount(); ++c) {
        const int f = DataSource2->fieldAt(c);
        const QString pole = f >= 0 && f < pFIBDataSet2->fieldCount() ? pFIBDataSet2->fieldName(f).toUpper() : QString();
        bool skryt = false;
        if (radky && pole == QLatin1String("KODPP")) skryt = !platce;
        if (radky && (pole == QLatin1String("MNOZ") || pole == QLatin1String("MJ") || pole == QLatin1String("CENA")))
            skryt = !mnozstvi;
        DBGrid2->setColumnHidden(c, skryt);
    }
}
