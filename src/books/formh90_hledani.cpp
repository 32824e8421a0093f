// Finding rows of a book: the search dialog (F3) that positions the list on
// the first matching row, "Najdi další" (Shift+F3), and the search panel
// (Ctrl+F3, Ctrl+F) that runs one query over the text, number and date
// columns of the book's table and shows the rows found.
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QThread>
#include <QVBoxLayout>
#include "shared/records/typpole.h"
#include "books/formh90.h"
#include "books/pravidlatabulek.h"
#include "books/formhf3.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"

namespace {

// A search value with "%" and "_" as an anchored pattern ("%" any run, "_" one character).
QRegularExpression vzorHledani(const QString& hodnota)
{
    // Every character that is not a wildcard is escaped, so "10.5%" becomes "10\.5.*" and its dot
    // matches a dot and nothing else.
    QString rx;
    for (QChar c : hodnota) {
        if (c == QLatin1Char('%')) rx += QLatin1String(".*");
        else if (c == QLatin1Char('_')) rx += QLatin1Char('.');
        else rx += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the pattern cover the whole field text, so "nov" without "%" does not match
    // "novak". The dot option lets "%" run across line breaks.
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
}

// The search values of a typed text for the search field's columns: up to
// three values joined by "+", a leading "*" meaning "anywhere", "*" and "?" as
// wildcards; columns without a value are left out.
struct HledaniF3 {
    // Parallel lists: hodnoty[i] is sought in the column pole[i], and pripravHledani returns them
    // with equal length.
    QStringList pole, hodnoty;
    // Bits of TFormH90's search flags, passed unchanged to NajdiVSeznamu.
    unsigned volby = 0;
};

// Splits the text at "+" and the columns at ";" and pairs them by position. With columns "A;B",
// the text "nov+12" seeks "nov" in A and "12" in B, while "nov" alone seeks in A only.
HledaniF3 pripravHledani(const QString& sloupce, const QString& text)
{
    HledaniF3 h;
    QStringList hodnoty = text.split(QLatin1Char('+')).mid(0, 3);
    for (QString& v : hodnoty) v = v.left(50);
    while (hodnoty.size() < 3) hodnoty << QString();
    for (const QString& p : sloupce.split(QLatin1Char(';'), Qt::SkipEmptyParts).mid(0, 3)) h.pole << p.trimmed();
    h.volby = TFormH90::HledatBezVelikosti | TFormH90::HledatZacatek;
    for (QString& v : hodnoty) {
        // "*abc" becomes "*abc*" and later "%abc%". Trailing stars are cut first so that "*abc**"
        // gives the same result. A lone "*" stays as it is.
        if (v.startsWith(QLatin1Char('*')) && v.size() > 1) {
            while (v.endsWith(QLatin1Char('*'))) v.chop(1);
            v += QLatin1Char('*');
        }
    }
    // One wildcard in any value switches all of them to pattern matching. In "nov*+12" the second
    // column must then equal "12", where without the star it would only have to start with it.
    bool masky = false;
    for (const QString& v : hodnoty) masky = masky || v.contains(QLatin1Char('*')) || v.contains(QLatin1Char('?'));
    if (masky) {
        for (QString& v : hodnoty) {
            v.replace(QLatin1Char('*'), QLatin1Char('%'));
            v.replace(QLatin1Char('?'), QLatin1Char('_'));
        }
        h.volby = TFormH90::HledatBezVelikosti | TFormH90::HledatMasky;
    }
    // Columns at the end without a value are dropped, the third before the second. With three
    // columns "a+b" keeps two. An empty second value drops the third column too, so "a++c" seeks
    // only "a".
    if (h.pole.size() == 3 && hodnoty[2].isEmpty()) h.pole.removeLast();
    if (h.pole.size() >= 2 && hodnoty[1].isEmpty()) h.pole = h.pole.mid(0, 1);
    // The values were padded to three and the columns limited to three, so there is a value for
    // each column left.
    h.hodnoty = hodnoty.mid(0, h.pole.size());
    return h;
}

// A column of the book's table as the search panel needs it.
struct SloupecTabulky {
    QString nazev;
    // The type code, character length and scale as Firebird's system tables give them. A negative
    // scale means decimal places, so -2 stands for two of them.
    int typ = 0, delka = 0, meritko = 0;
};

// Reads the columns from the system tables in their order in the table. A name the database does
// not know gives an empty result, not an error.
std::vector<SloupecTabulky> sloupceTabulky(db::Database& data, const QString& tabulka)
{
    std::vector<SloupecTabulky> r;
    db::Transaction t(data, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select trim(RF.RDB$FIELD_NAME) as NAZEV, F.RDB$FIELD_TYPE as TYP,\n"
                                  "       coalesce(F.RDB$CHARACTER_LENGTH, 0) as DELKA, coalesce(F.RDB$FIELD_SCALE, 0) as MERITKO\n"
                                  "  from RDB$RELATION_FIELDS RF\n"
                                  "  join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\n"
                                  " where RF.RDB$RELATION_NAME = :TABULKA\n"
                                  " order by RF.RDB$FIELD_POSITION"));
    // Firebird stores unquoted names in upper case, and this comparison is case-sensitive.
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka.toUpper());
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.field(0).AsString().toUpper(), q.field(1).AsInteger(), q.field(2).AsInteger(), q.field(3).AsInteger()});
    return r;
}


}   // namespace

// The key text of a row of a query over the book's key columns, as the list
// forms the key texts of its rows.
QString KlicRadkuDotazu(const db::Query& q)
{
    // Joins up to three key columns with "++", so the texts "12" and "A" give "12++A".
    // RadioGroup1Click splits the keys at the same separator to bind them column by column, so
    // both places must agree on it.
    QString s;
    for (int i = 0; i < q.fieldCount() && i < 3; ++i) {
        if (i > 0) s += QStringLiteral("++");
        s += memtable::toText(q.field(i).AsVariant(), TypPoleDotazu(q.fieldType(i)));
    }
    return s.left(255);
}

namespace {
}   // namespace

// ---------------------------------------------------------------- widgets

void TFormH90::postavHledani()
{
    rbVyhledane = new QRadioButton(QStringLiteral("Vyhledané"), Panel2);
    rbVyhledane->setObjectName(QStringLiteral("rbVyhledane"));
    if (auto* lay = qobject_cast<QVBoxLayout*>(Panel2->layout())) lay->addWidget(rbVyhledane);
    rbVyhledane->hide();
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    // The numbers are the choices RadioGroup1Click takes: 0 all rows, 1 marked, 2 found.
    const std::pair<QRadioButton*, int> volby[] = {{rbVsechny, 0}, {rbOznacene, 1}, {rbVyhledane, 2}};
    for (auto [rb, v] : volby) {
        connect(rb, &QRadioButton::toggled, this, [this, v](bool zapnuto) {
            // The signal also comes from the button being switched off, which is ignored here.
            // Code that sets a button itself raises nastavujiZobrazeni_ and calls RadioGroup1Click
            // directly; without that flag the list would be reopened twice.
            if (zapnuto && !nastavujiZobrazeni_ && vytvoreno_) RadioGroup1Click(v);
        });
    }
    connect(btnSF3, &QPushButton::clicked, this, [this] { btnSF3Click(btnSF3); });
    connect(btnF5, &QPushButton::clicked, this, [this] { btnF5Click(btnF5); });
}

// The search panel under the list, hidden, unless it is made already.
void TFormH90::postavPanelF()
{
    // The pointer itself tells whether the panel exists, so UkazPanelF and UkazPodleF can both
    // call this without making a second one.
    if (Panel_F1) return;
    Panel_F1 = new QFrame(TabList1);
    Panel_F1->setObjectName(QStringLiteral("Panel_F1"));
    Panel_F1->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(Panel_F1);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(QStringLiteral("Hledaný text:"), Panel_F1));
    Edit_F1 = new QLineEdit(Panel_F1);
    Edit_F1->setObjectName(QStringLiteral("Edit_F1"));
    Edit_F1->setMaxLength(100);
    l->addWidget(Edit_F1, 1);
    l->addWidget(new QLabel(QStringLiteral("Nalezeno:"), Panel_F1));
    Edit_F2 = new QLineEdit(Panel_F1);
    Edit_F2->setObjectName(QStringLiteral("Edit_F2"));
    Edit_F2->setReadOnly(true);
    Edit_F2->setMaximumWidth(80);
    l->addWidget(Edit_F2);
    btnDoF5key = new QPushButton(QStringLiteral("Do označených"), Panel_F1);
    btnDoF5key->setObjectName(QStringLiteral("btnDoF5key"));
    btnKonecF = new QPushButton(QStringLiteral("Konec"), Panel_F1);
    btnKonecF->setObjectName(QStringLiteral("btnKonecF"));
    l->addWidget(btnDoF5key);
    l->addWidget(btnKonecF);
    if (auto* lay = qobject_cast<QVBoxLayout*>(TabList1->layout())) lay->addWidget(Panel_F1);
    Panel_F1->hide();
    for (QLineEdit* e : {Edit_F1, Edit_F2})
        connect(e, &QLineEdit::returnPressed, this, [this] { if (!Edit_F1->text().isEmpty()) UkazPodleF(); });
    connect(btnKonecF, &QPushButton::clicked, this, [this] { SchovejPanelF(); SetFocus1(); });
    connect(btnDoF5key, &QPushButton::clicked, this, [this] { btnDoF5keyClick(); });
}

// ---------------------------------------------------------------- locating in the list

bool TFormH90::NajdiVSeznamu(const QStringList& pole, const QStringList& hodnoty, unsigned volby, int od)
{
    // Needs an open list, at least one column and a value for each column; otherwise nothing is
    // sought and the current row stays.
    if (!pFIBDataSet1->Active() || pole.isEmpty() || hodnoty.size() < pole.size()) return false;
    // The comparison below reads rows from memory, so the list must be whole first. When a loader
    // is already running, its end is awaited instead of starting a second fetch.
    if (pFIBDataSet1->nacita.load()) pFIBDataSet1->cekejNaNacteni();
    else pFIBDataSet1->FetchAll();
    std::vector<int> f;
    for (const QString& p : pole) {
        const int i = pFIBDataSet1->fieldIndex(p);
        // A column missing from the list ends the search, since leaving its condition out would
        // match the wrong rows.
        if (i < 0) {
            ZapisLog(QStringLiteral("Pole ") + p + QStringLiteral(" v seznamu není"));
            return false;
        }
        f.push_back(i);
    }
    // The pattern flag goes before the prefix flag; with neither, the texts must be equal.
    // Patterns ignore case whatever HledatBezVelikosti says.
    const bool masky = volby & HledatMasky;
    const Qt::CaseSensitivity cs = (volby & HledatBezVelikosti) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    std::vector<QRegularExpression> vzory;
    if (masky)
        for (const QString& h : hodnoty) vzory.push_back(vzorHledani(h));
    const int n = pFIBDataSet1->RecordCount();
    // The search runs from row `od` to the end and does not wrap round. A negative `od` counts as
    // 0, and one past the last row finds nothing.
    for (int r = qMax(0, od); r < n; ++r) {
        bool ok = true;
        for (size_t k = 0; k < f.size() && ok; ++k) {
            const QString t = pFIBDataSet1->text(r, f[k]);
            const QString& h = hodnoty[int(k)];
            if (masky) ok = vzory[k].match(t).hasMatch();
            else if (volby & HledatZacatek) ok = t.startsWith(h, cs);
            else ok = t.compare(h, cs) == 0;
        }
        if (ok) {
            // The current row moves only on a match.
            pFIBDataSet1->setCurrent(r);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- F3

void TFormH90::btnF3Click(QObject*)
{
    if (bF2 || bF9) return;
    f3handle = nullptr;
    // The rest of the list is fetched in the background while the user types.
    if (!pFIBDataSet1->AllFetched()) NactiVse1();
    // Both arrays are used from index 1, in step with f3param; element 0 stays empty.
    QString popisy[16], pole[16];
    for (int i = 1; i <= 15; ++i) {
        popisy[i] = i <= f3pocet ? f3param[i].Popis.str().left(20) : QStringLiteral("X");
        pole[i] = f3param[i].Nazev.str();
    }
    // The dialog is offered the search field that equals the list's present order, the last one if
    // several do. When none does, the number of the F4 order is used.
    int por = 0;
    for (int i = 1; i <= f3pocet; ++i)
        if (f3param[i].Nazev.str().trimmed() == Q1orderX.trimmed()) por = i;
    if (por == 0) por = f4por;
    TFormHF3 d(popisy, pole, this);
    d.Por = por;
    if (vyhledF3) {
        d.hledejPriPsani = [this](const QString& sloupce, const QString& text) {
            // Searching while typing needs the whole list in memory. NajdiVSeznamu would otherwise
            // wait for the loader or fetch the rest, and hold up the keyboard.
            if (!pFIBDataSet1->Active() || !pFIBDataSet1->AllFetched() || pFIBDataSet1->nacita.load()) return;
            const HledaniF3 h = pripravHledani(sloupce, text);
            if (!h.pole.isEmpty()) NajdiVSeznamu(h.pole, h.hodnoty, h.volby);
        };
    }
    if (QWidget* w = hlavniOkno() ? hlavniOkno()->okno() : nullptr) {
        const QRect g = w->geometry();
        d.move(g.right() - 10 - d.width(), g.top() + 10);
    }
    // Points to a local dialog, so it must be cleared as soon as the dialog ends.
    f3handle = &d;
    int kod = SpustDialog(d);
    f3handle = nullptr;
    // A code outside 1 to 10 becomes 99, which HledejF3 refuses before it changes anything. A
    // cancelled dialog therefore leaves the previous search ready for Shift+F3.
    if (kod < 1 || kod > 10) kod = 99;
    HledejF3(kod, kod == 99 ? QString() : d.texty[kod].isEmpty() ? d.Edit[kod]->text().left(20) : d.texty[kod]);
}

// Seeks the text in search field `radek` from the first row, and stores the columns, values and
// flags with which btnSF3Click goes on.
void TFormH90::HledejF3(int radek, const QString& text)
{
    if (radek < 1 || radek > 15) return;
    sf3klic = f3param[radek].Nazev.str().trimmed();
    sf3text = text;
    if (sf3text.isEmpty()) return;
    HledaniF3 h = pripravHledani(sf3klic, sf3text);
    if (h.pole.isEmpty()) return;
    // Barcodes: the item whose barcode (or JK code) it is, else the list's own column.
    const QString slovo = sf3klic.toUpper();
    // These two names stand for a look-up, not for a column of the list. CARKOD or JK is set first
    // as the fallback; if the look-up finds an item, its column and value replace them. A look-up
    // that finds nothing or fails leaves the fallback in force. Only the first "+" value is used.
    if (slovo == QLatin1String("VAREAN") || slovo == QLatin1String("VARJK")) {
        const bool ean = slovo == QLatin1String("VAREAN");
        const QString hodnota = h.hodnoty.value(0);
        h.pole = QStringList{ean ? QStringLiteral("CARKOD") : QStringLiteral("JK")};
        h.hodnoty = QStringList{hodnota};
        // The look-up in the items' codes is the stock module's.
        if (const THledaniKodem* k = HledaniKodem(slovo)) try {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::Query q(t, k->sql);
            q.ParamByName(k->parametr).setString(hodnota);
            q.ExecQuery();
            if (!q.Eof()) {
                h.pole = QStringList{k->sloupec};
                h.hodnoty = QStringList{q.field(0).AsString()};
            }
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    sf3hodn = h.hodnoty;
    sf3podm = h.volby;
    // Stores the columns really searched, in the form btnSF3Click splits again, so a repeated
    // search needs no new look-up by code.
    sf3klic = h.pole.join(QLatin1Char(';'));
    // A loader still running gets about two seconds; then the search gives up.
    for (int i = 0; i < 21 && pFIBDataSet1->nacita.load(); ++i) {
        // 21 rounds of 100 ms make about 2.1 seconds. Events are processed in between so that the
        // window keeps responding.
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    // Going on would make NajdiVSeznamu wait for the loader with no time limit.
    if (pFIBDataSet1->nacita.load() && !pFIBDataSet1->AllFetched()) return;
    bool nalezeno = NajdiVSeznamu(h.pole, h.hodnoty, h.volby);
    // A plain text is shortened until a row starts with it; a pattern is not
    // (shortened to its "%" it would match any row).
    if (!nalezeno && h.pole.size() == 1 && !(h.volby & HledatMasky)) {
        QString v = h.hodnoty.value(0);
        // For "novak" the tries are "nova", "nov", "no" and "n", each from the first row. The loop
        // stops at one character, because an empty text would match every row.
        while (!nalezeno && v.size() > 1) {
            v.chop(1);
            nalezeno = NajdiVSeznamu(h.pole, QStringList{v}, h.volby);
        }
    }
    UkazPrubeh(QLatin1Char('<') + sf3text + (nalezeno ? QStringLiteral("> nalezeno") : QStringLiteral("> nenalezeno !!!")));
    btnSF3->setEnabled(true);
    AfterNajdi();
    SetFocus1();
}

void TFormH90::btnSF3Click(QObject*)
{
    if (sf3klic.isEmpty() || sf3hodn.isEmpty()) return;
    const QStringList pole = sf3klic.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Starts one row below the current one, or the same match would be found again. The text is
    // not shortened here, unlike in HledejF3.
    const bool nalezeno = NajdiVSeznamu(pole, sf3hodn, sf3podm, pFIBDataSet1->current() + 1);
    UkazPrubeh(QLatin1Char('"') + sf3text + QLatin1Char('"') + (nalezeno ? QStringLiteral(" nalezeno") : QStringLiteral(" nenalezeno !!!")));
    AfterDalsi();
    SetFocus1();
}

// ---------------------------------------------------------------- the search panel

void TFormH90::UkazPanelF(const QString& t1)
{
    // Must come first, as the panel's fields do not exist until it has run once. Setting the text
    // does not start a search; Enter does.
    postavPanelF();
    Edit_F2->clear();
    Panel_F1->show();
    Edit_F1->setFocus();
    Edit_F1->setText(t1);
    rbVyhledane->show();
}

void TFormH90::SchovejPanelF()
{
    if (Panel_F1) Panel_F1->hide();
    // The list must leave the found rows before their button is hidden, or it would stay limited
    // by a choice the user cannot see.
    if (zobrazit() == 2) RadioGroup1Click(0);
    rbVyhledane->hide();
    nastavujiZobrazeni_ = true;
    if (zobrazit() != 0) rbVsechny->setChecked(true);
    nastavujiZobrazeni_ = false;
}

// Builds one condition for each column that can hold the typed text, joins them with "or" and
// collects the keys of the matching rows in fxkey. RadioGroup1Click then limits the list to those
// keys.
void TFormH90::UkazPodleF()
{
    const QString tab = (TabPohl.str().isEmpty() ? Tabulka.str() : TabPohl.str()).trimmed();
    // Remembered for the end, where it decides whether the button has to be switched.
    const int predtim = zobrazit();
    fxkey.clear();
    postavPanelF();
    const QString K = Edit_F1->text().trimmed().toUpper();
    if (K.isEmpty() || !JeIdentifikator(tab)) return;
    bool jeCele = false;
    K.toLongLong(&jeCele);
    bool jeDesetinne = false;
    QString(K).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&jeDesetinne);
    // "1E5" converts to a number, but its digits are not how the column's text looks, so texts
    // with an exponent are not taken as decimals.
    jeDesetinne = jeDesetinne && !K.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    const QDate datum = QDate::fromString(K, QStringLiteral("d.M.yyyy"));
    // The month and year of a text like "3.2024" or "2024".
    QString rokMesic;
    {
        // "3.2024" gives "2024-03" and "2024" gives "2024-", pieces of a date written as
        // 2024-03-05. The hyphen keeps the year from matching elsewhere. "13.2024" gives nothing,
        // and neither does the full date "3.2.2024", which `datum` covers.
        const int tecka = K.indexOf(QLatin1Char('.'));
        const QString mesic = tecka >= 0 ? K.left(tecka) : QString();
        const QString rok = tecka >= 0 ? K.mid(tecka + 1) : K;
        bool ok = false;
        const int r = rok.toInt(&ok);
        bool okM = true;
        const int m = mesic.isEmpty() ? 0 : mesic.toInt(&okM);
        if (ok && okM && rok.size() == 4 && r > 0 && m >= 0 && m <= 12)
            rokMesic = rok + QLatin1Char('-') + (m > 0 ? QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) : QString());
    }
    try {
        db::Database& data = DataModule1->pFIBDBData;
        const auto sloupce = sloupceTabulky(data, tab);
        if (udajeTabulky.isEmpty()) {
            // Commas at both ends let a name be sought as ",NAME," without matching part of a
            // longer one.
            udajeTabulky = QStringLiteral(",");
            for (const auto& s : sloupce) udajeTabulky += s.nazev + QLatin1Char(',');
        }
        QStringList radky;
        // These record which parameters the conditions bring into the statement, so that only
        // those are bound below.
        bool klic2 = false, klic3 = false, klic4 = false, klic5 = false;
        // With the dot added, "12" finds 12.50 and 112.50 in a decimal column, but not 0.12. A
        // text that has its own separator is sought as K3, where "12,5" becomes "12.5".
        const QString K2 = K + QLatin1Char('.');
        const QString K3 = QString(K).replace(QLatin1Char(','), QLatin1Char('.'));
        for (const auto& s : sloupce) {
            // Columns the open list does not contain are skipped, so a row is not found through a
            // value missing from the list.
            if (pFIBDataSet1->Active() && pFIBDataSet1->fieldIndex(s.nazev) < 0) continue;
            if (!JeIdentifikator(s.nazev)) continue;
            // Firebird's codes for SMALLINT, INTEGER and BIGINT. NUMERIC and DECIMAL columns can
            // be stored under them too, which is why the scale decides between the two branches
            // below.
            const bool cele = (s.typ == 7 || s.typ == 8 || s.typ == 16);
            if (s.typ == 14 || s.typ == 37) {
                // A text longer than the column cannot be contained in it, so the column is left
                // out.
                if (s.delka >= K.size())
                    radky << QStringLiteral("(upper(%1 collate PXW_CSY) containing :Klic)").arg(s.nazev);
            } else if (cele && s.meritko == 0) {
                // Compared as text, so "12" also finds 312 and 1205.
                if (jeCele) radky << QStringLiteral("(cast(%1 as varchar(20)) containing :Klic)").arg(s.nazev);
            } else if (cele && s.meritko < 0) {
                if (!jeDesetinne) continue;
                if (K3.contains(QLatin1Char('.'))) {
                    radky << QStringLiteral("(cast(%1 as varchar(20)) containing :Klic3)").arg(s.nazev);
                    klic3 = true;
                } else if (K2.size() <= 20) {
                    radky << QStringLiteral("(cast(%1 as varchar(20)) containing :Klic2)").arg(s.nazev);
                    klic2 = true;
                }
            } else if (s.typ == 12 || s.typ == 35) {
                if (datum.isValid()) {
                    // A column with a time is cut to its date, so every time of that day matches.
                    radky << (s.typ == 12 ? QStringLiteral("(%1 = :Klic5)") : QStringLiteral("(cast(%1 as date) = :Klic5)")).arg(s.nazev);
                    klic5 = true;
                } else if (!rokMesic.isEmpty()) {
                    radky << QStringLiteral("(cast(cast(%1 as date) as varchar(10)) containing :Klic4)").arg(s.nazev);
                    klic4 = true;
                }
            }
        }
        // A text that no column can take finds nothing.
        if (!radky.isEmpty()) {
            // Table and column names cannot be bound, so they go into the text after
            // JeIdentifikator has accepted them. The typed values are bound as parameters.
            QString sql = QStringLiteral("select ") + klic1t() + QStringLiteral(" from ") + tab;
            for (int i = 0; i < radky.size(); ++i) sql += (i == 0 ? QStringLiteral("\n where ") : QStringLiteral("\n    or ")) + radky[i];
            db::Transaction t(data, db::Transaction::ReadOnly);
            db::Query q(t, sql);
            // Several kinds of column use this parameter and it may also be absent, so the query
            // itself is asked.
            if (q.hasParam(QStringLiteral("Klic"))) q.ParamByName(QStringLiteral("Klic")).setString(K);
            if (klic2) q.ParamByName(QStringLiteral("Klic2")).setString(K2);
            if (klic3) q.ParamByName(QStringLiteral("Klic3")).setString(K3);
            if (klic4) q.ParamByName(QStringLiteral("Klic4")).setString(rokMesic);
            if (klic5) q.ParamByName(QStringLiteral("Klic5")).setDate(datum);
            for (q.ExecQuery(); !q.Eof(); q.Next()) fxkey << KlicRadkuDotazu(q);
        }
        // Some tables have a further query whose keys are added. It has its own handler, so its
        // failure is logged and the keys found above stay.
        const QString doplnky = PravidlaTabulky(tab).hledaniDoplnku;
        if (!doplnky.isEmpty() && Volby.SkladoveDoplnky) {
            try {
                db::Transaction t(data, db::Transaction::ReadOnly);
                db::Query q(t, doplnky);
                q.ParamByName(QStringLiteral("KLIC")).setString(K);
                for (q.ExecQuery(); !q.Eof(); q.Next()) fxkey << KlicRadkuDotazu(q);
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        fxkey.clear();
    }
    // btnDoF5keyClick may turn these keys into the marks, and prunikZnacek searches the marks by
    // halving, which needs them in order.
    SeradZnacky(fxkey);
    Edit_F2->setText(QString::number(fxkey.size()));
    const int volba = fxkey.isEmpty() ? 0 : 2;
    // When the choice stays the same no button changes, yet the keys are new, so the list must be
    // limited again. Otherwise the button is set with its signal held back, and RadioGroup1Click
    // still runs just once.
    if (volba == predtim) RadioGroup1Click(volba);
    else {
        nastavujiZobrazeni_ = true;
        (volba == 2 ? rbVyhledane : rbVsechny)->setChecked(true);
        nastavujiZobrazeni_ = false;
        RadioGroup1Click(volba);
    }
}

void TFormH90::btnDoF5keyClick()
{
    // The found keys replace the earlier marks and are not added to them; with nothing found the
    // marks end up empty.
    f5key = fxkey;
    SchovejPanelF();
    if (!f5key.isEmpty()) {
        nastavujiZobrazeni_ = true;
        rbOznacene->setChecked(true);
        nastavujiZobrazeni_ = false;
        // Comes after SchovejPanelF, which puts a list of found rows back to all rows and would
        // otherwise work against this choice.
        RadioGroup1Click(1);
    }
    UkazPozici1();
}
