// The XML export by definitions, the column choice and the CSV export of a report's data.
#include "shared/dialogs/exporty.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/zpravy.h"
#include "shared/dialogs/statusbar.h"

namespace {

// ZpravaNavratFP in zpravy.h has the same number. The event type is shared too, so the two are
// told apart only by the window the message is posted to.
constexpr int ZpravaExportXML = 1024;

// Names of the definitions go into the statements: only plain names pass.
bool jeNazev(const QString& s)
{
    // Table and column names cannot be bound as parameters, so they are joined into the SQL text
    // and have to match this first. A name has 1 to 63 characters and does not begin with a digit;
    // an empty one fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]{0,62}$"));
    return re.match(s).hasMatch();
}

// A sort order: names, each optionally ASC or DESC, separated by commas.
bool jeTrideni(const QString& s)
{
    // "PORADI, DATUM desc" passes; "PORADI desc DATUM" fails for want of a comma. Numbers,
    // expressions and quoted names fail as well.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*[A-Za-z_][A-Za-z0-9_$]*(\\s+(ASC|DESC))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_$]*(\\s+(ASC|DESC))?)*\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // An empty order is valid: ExportXML1 then leaves out the order by clause.
    return s.trimmed().isEmpty() || re.match(s).hasMatch();
}

// Meant for attribute values in double quotes, so an apostrophe passes unchanged. The text is read
// once and the result built apart, so the ampersand of an inserted entity is not escaped again:
// a<b&c gives a&lt;b&amp;c.
QString escXml(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': r += QStringLiteral("&quot;"); break;
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        default: r += c;
        }
    }
    return r;
}

// The value of a column as the XML export writes it.
QString hodnotaXml(const db::Query& q, int i)
{
    const db::Field f = q.field(i);
    // A null value gives an empty string, so the attribute is still written, as NAME="".
    if (f.isNull()) return {};
    switch (q.fieldType(i)) {
    case db::Query::Type::Timestamp:
        return f.AsDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case db::Query::Type::Date:
        return f.AsDate().toString(QStringLiteral("yyyy-MM-dd"));
    case db::Query::Type::Char: case db::Query::Type::VarChar: case db::Query::Type::TextBlob:
        return escXml(f.AsString());
    case db::Query::Type::Numeric:
    case db::Query::Type::SmallInt: case db::Query::Type::Integer: case db::Query::Type::BigInt: {
        const int scale = q.fieldScale(i);
        if (scale == 0) return f.AsString();
        // Amounts (four decimals) keep the decimal comma; other fixed-point numbers get a point.
        const int mista = std::min(4, std::abs(scale));
        // The scale may be negative, hence the absolute value above. A scale of -2 gives two
        // decimals and a point, as 12.50; -4 gives four and a comma, as 12,5000. A larger scale is
        // held to four decimals and so takes the comma too.
        return f.AsCurrency().toString(mista, mista == 4 ? QLatin1Char(',') : QLatin1Char('.'));
    }
    case db::Query::Type::Float: case db::Query::Type::Double:
        // Up to 15 significant digits without trailing zeros: 2.5 is written as 2,5. Very large or
        // very small numbers come out with an exponent.
        return QString::number(f.AsDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return f.AsString();
    }
}


// Definition 7 gives EXML7FN. btnUlozClick reads and writes the remembered file name under this
// key, so a change here loses the names already stored.
QString klicSouboru(int cislo)
{
    return QStringLiteral("EXML") + QString::number(cislo) + QStringLiteral("FN");
}

// Writes bytes beside the target and then gives them its name.
bool zapisCely(const QString& soubor, const QByteArray& data, QString* chyba)
{
    // The target is not touched until the whole content has been written and flushed, so a full
    // disk or a failed write leaves the old file in place.
    const QString tmp = safefile::siblingTempName(soubor);
    QFile f(tmp);
    QString e;
    // NewOnly makes the open fail when the temporary name is already taken. A write shorter than
    // the data counts as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(data) != data.size() || !f.flush())
        e = f.errorString();
    f.close();
    // An empty e stands for success from here on, so a failed replacement that gives no message
    // gets a question mark. The file is closed before this, as an open one may refuse to be
    // renamed.
    if (e.isEmpty() && !safefile::publishReplace(tmp, soubor, &e) && e.isEmpty()) e = QStringLiteral("?");
    if (e.isEmpty()) return true;
    QFile::remove(tmp);
    if (chyba) *chyba = e;
    return false;
}

} // namespace

// ---------------------------------------------------------------- XML export

TFormHDX::TFormHDX(QWidget* parent)
    : QDialog(parent), HX01(std::make_unique<MemTable>(QStringLiteral("HX01"))),
      HX02(std::make_unique<MemTable>(QStringLiteral("HX02"))), HX03(std::make_unique<MemTable>(QStringLiteral("HX03")))
{
    setObjectName(QStringLiteral("FormHDX"));
    setWindowTitle(QStringLiteral("Export dat do XML"));
    auto* l = new QVBoxLayout(this);
    auto* tl = new QHBoxLayout;
    btnExport = new QPushButton(QStringLiteral("Export do XML"), this);
    btnUloz = new QPushButton(QStringLiteral("Uložit soubor"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* b : {btnExport, btnUloz, btnKonec}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    l->addLayout(tl);
    ProgressBar1 = new QProgressBar(this);
    l->addWidget(ProgressBar1);
    PageControl1 = new QTabWidget(this);
    // The grid and the memo are made without a parent; addTab below hands them to the tab widget,
    // which then deletes them.
    CRDBGrid1 = new QTableView;
    CRDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    QFont f = Memo1->font();
    f.setPointSize(8);
    Memo1->setFont(f);
    Memo1->setStyleSheet(QStringLiteral("background-color: #C0DCC0"));
    PageControl1->addTab(CRDBGrid1, QStringLiteral("Výběr exportu"));
    PageControl1->addTab(Memo1, QStringLiteral("XML soubor"));
    l->addWidget(PageControl1, 1);
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnUloz, &QPushButton::clicked, this, [this] { btnUlozClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

TFormHDX::~TFormHDX()
{
    // Members are destroyed before the child widgets, so the grid has to let go of the model while
    // model_ and HX01 still exist.
    CRDBGrid1->setModel(nullptr);
}

// Loads the definitions for one main table and shows them in the grid. It has to run before the
// export, since ExportXML1 looks the chosen definition up in HX01.
void TFormHDX::PripravExport1(const QString& tabulka)
{
    // The old model reads HX01, so it is detached and dropped before the table is filled anew.
    CRDBGrid1->setModel(nullptr);
    model_.reset();
    db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from HX01\n where Tabulka1 = :Tabulka"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
    q.ExecQuery();
    NaplnZDotazu(*HX01, q);
    q.Close();
    // Zero stands for no definition; btnExportClick refuses numbers below 1.
    cisloXML = HX01->IsEmpty() ? 0 : HX01->FieldByName(QStringLiteral("CISLOXML")).AsInteger();
    model_ = std::make_unique<MemTableModel>(HX01.get());
    model_->setReadOnly(true);
    CRDBGrid1->setModel(model_.get());
}

// Loads the parts of definition cisloXML, which must be set by now: HX02 holds the detail levels
// and HX03 their attributes. The sort orders matter, as ExportXML1 writes nodes and attributes in
// the order of these rows.
void TFormHDX::PripravExport2()
{
    db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from HX02\n where CisloXML = :CisloXML\n order by PoradiT2"));
    q.ParamByName(QStringLiteral("CISLOXML")).setInteger(cisloXML);
    q.ExecQuery();
    NaplnZDotazu(*HX02, q);
    q.setSql(QStringLiteral("select * from HX03\n where CisloXML = :CisloXML\n order by PoradiT2, Poradi"));
    q.ParamByName(QStringLiteral("CISLOXML")).setInteger(cisloXML);
    q.ExecQuery();
    NaplnZDotazu(*HX03, q);
    q.Close();
}

// Builds the XML into sXML in two stages. The whole definition is first read and checked, then
// each key of sezn gives one uzel1 node, holding one uzel2 node for each level, holding one uzel3
// element for each detail row. The definitions come from pFIBDBSys, the exported rows from
// pFIBDBData.
void TFormHDX::ExportXML1()
{
    if (!HX01->Locate(QStringLiteral("CISLOXML"), cisloXML)) return;
    auto text = [&](MemTable& t, const char* pole) { return t.FieldByName(QString::fromLatin1(pole)).AsString().trimmed(); };
    const QString tabulka1 = text(*HX01, "TABULKA1"), klic1 = text(*HX01, "KLIC1");
    const QString uzel0 = text(*HX01, "NAZEVUZLU0"), uzel1 = text(*HX01, "NAZEVUZLU1");
    struct Uroven { int poradi; QString tabulka, trideni, klic21, klic22, uzel2, uzel3; };
    std::vector<Uroven> urovne;
    bool platna = jeNazev(tabulka1) && jeNazev(klic1) && jeNazev(uzel0) && jeNazev(uzel1);
    for (HX02->First(); !HX02->Eof(); HX02->Next()) {
        Uroven u{HX02->FieldByName(QStringLiteral("PORADIT2")).AsInteger(), text(*HX02, "TABULKA2"), text(*HX02, "TRIDENI2"),
                 text(*HX02, "KLIC21"), text(*HX02, "KLIC22"), text(*HX02, "NAZEVUZLU2"), text(*HX02, "NAZEVUZLU3")};
        // One bad name anywhere makes the whole definition invalid; the flag is not set back by
        // later rows.
        platna = platna && jeNazev(u.tabulka) && jeTrideni(u.trideni) && jeNazev(u.klic21) && jeNazev(u.klic22)
                 && jeNazev(u.uzel2) && jeNazev(u.uzel3);
        urovne.push_back(u);
    }
    struct Atribut { int poradiT2; QString udaj, atribut; };
    std::vector<Atribut> atributy;
    for (HX03->First(); !HX03->Eof(); HX03->Next()) {
        Atribut a{HX03->FieldByName(QStringLiteral("PORADIT2")).AsInteger(), text(*HX03, "NAZEVUDAJE"), text(*HX03, "ATRIBUT")};
        // The column name a.udaj needs no check: it does not enter a statement and is just looked
        // up among the columns of the result.
        platna = platna && jeNazev(a.atribut);
        atributy.push_back(a);
    }
    // Leaving here, before sXML is cleared, keeps the text of the previous export in the window.
    if (!platna) {
        ui::ShowMessage(QStringLiteral("Definice exportu ") + QString::number(cisloXML)
                        + QStringLiteral(" obsahuje neplatný název tabulky, sloupce nebo uzlu !"));
        return;
    }

    sXML.clear();
    const QString zahlavi = HX01->FieldByName(QStringLiteral("ZAHLAVIXML")).AsString();
    sXML << (zahlavi.trimmed().isEmpty() ? QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") : zahlavi);
    sXML << QLatin1Char('<') + uzel0 + QLatin1Char('>');
    // The range ends at 1 at least, because a QProgressBar with the range 0 to 0 shows a busy
    // indicator.
    ProgressBar1->setRange(0, std::max<int>(1, int(sezn.size())));
    ProgressBar1->setValue(0);
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // The parameter is named after the column: table FAKTURY with key CISLO gives "where CISLO =
    // :CISLO". The statement is made once and run again for each key.
    db::Query hlavni(t, QStringLiteral("select *\n  from ") + tabulka1 + QStringLiteral("\n where ") + klic1
                            + QStringLiteral(" = :") + klic1);
    int krok = 0;
    for (const QString& klic : sezn) {
        sXML << QStringLiteral("  <") + uzel1 + QLatin1Char('>');
        hlavni.ParamByName(klic1).setString(klic);
        hlavni.ExecQuery();
        for (const Uroven& u : urovne) {
            sXML << QStringLiteral("    <") + u.uzel2 + QLatin1Char('>');
            // KLIC22 is a column of the detail table and KLIC21 the column of the main row it is
            // compared with; KLIC21 also names the parameter.
            QString sql = QStringLiteral("select *\n  from ") + u.tabulka + QStringLiteral("\n where ") + u.klic22
                          + QStringLiteral(" = :") + u.klic21;
            if (!u.trideni.trimmed().isEmpty()) sql += QStringLiteral("\n order by ") + u.trideni;
            db::Query q(t, sql);
            // The main query is not advanced, so the first row found for a key supplies the
            // values. With no such row, or no such column in it, the parameter is null; a
            // comparison with null matches nothing, and the uzel2 node is written empty.
            const int i = hlavni.Eof() ? -1 : hlavni.fieldIndex(u.klic21);
            if (i >= 0) q.ParamByName(u.klic21).setValue(hlavni.field(i).AsVariant());
            else q.ParamByName(u.klic21).setNull();
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) {
                QString radek = QStringLiteral("      <") + u.uzel3 + QLatin1Char(' ');
                for (const Atribut& a : atributy) {
                    // PORADIT2 ties an attribute to its level, so two levels with the same number
                    // would both get the attributes of that number.
                    if (a.poradiT2 != u.poradi) continue;
                    const int s = q.fieldIndex(a.udaj);
                    // A column the detail table does not have is passed over, and the element goes
                    // out without that attribute.
                    if (s < 0) continue;
                    radek += a.atribut + QStringLiteral("=\"") + hodnotaXml(q, s) + QStringLiteral("\" ");
                }
                sXML << radek + QStringLiteral("/>");
            }
            q.Close();
            sXML << QStringLiteral("    </") + u.uzel2 + QLatin1Char('>');
        }
        // Closed so that the next key can be bound and the statement run again.
        hlavni.Close();
        sXML << QStringLiteral("  </") + uzel1 + QLatin1Char('>');
        ProgressBar1->setValue(++krok);
    }
    sXML << QStringLiteral("</") + uzel0 + QLatin1Char('>');
    Memo1->setPlainText(sXML.join(QLatin1Char('\n')));
    PageControl1->setCurrentWidget(Memo1);
}

// The common path of the button and of the posted message. The parts are loaded anew each time, so
// a change of cisloXML takes effect.
void TFormHDX::ProvedExport()
{
    PripravExport2();
    ExportXML1();
}

void TFormHDX::btnExportClick()
{
    const QModelIndex i = CRDBGrid1->currentIndex();
    // Rows of the model count from 0 and records from 1. With no current row in the grid the
    // current record of HX01 stays in use.
    if (i.isValid()) HX01->setRecNo(i.row() + 1);
    cisloXML = HX01->IsEmpty() ? 0 : HX01->FieldByName(QStringLiteral("CISLOXML")).AsInteger();
    if (cisloXML < 1) {
        ui::ShowMessage(QStringLiteral("Není definován exportní soubor !"));
        return;
    }
    // Failures of the database arrive as exceptions and have to be caught here, since Qt does not
    // carry them through its event loop.
    try {
        ProvedExport();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormHDX::btnUlozClick()
{
    // The name offered is, in this order, the one given by the caller or used by the last save,
    // the one remembered for this definition, and the program folder.
    if (fnameXML.isEmpty()) fnameXML = VratParam(0, klicSouboru(cisloXML));
    if (fnameXML.isEmpty()) fnameXML = FormH02 ? FormH02->programDir : QString();
    const QString soubor = ui::ChooseFile(QStringLiteral("Export dat do XML"), fnameXML,
                                          QStringLiteral("Soubory XML (*.xml)"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    // The file gets CRLF line ends, while the memo shows the same lines joined by a plain line
    // feed. The bytes are UTF-8, so a header from ZAHLAVIXML has to declare that encoding.
    if (!zapisCely(soubor, (sXML.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &chyba)) {
        ZapisLog(QStringLiteral("Export do XML ") + soubor + QStringLiteral(": ") + chyba);
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !"));
        return;
    }
    fnameXML = soubor;
    // The name is remembered only once the file has been written; a cancelled or failed save
    // leaves the stored one alone.
    ZapisParam(0, klicSouboru(cisloXML), soubor);
}

bool TFormHDX::event(QEvent* e)
{
    // The type is tested before the cast, since it is what proves the event to be a ZpravaOkna.
    // This way in exports cisloXML as it stands, without looking at the row chosen in the grid.
    if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == ZpravaExportXML) {
        try {
            ProvedExport();
        } catch (const std::exception& ex) {
            ZapisLog(QString::fromUtf8(ex.what()));
            ui::ShowMessage(QString::fromUtf8(ex.what()));
        }
        return true;
    }
    return QDialog::event(e);
}

void ExportToXML(const QString& tabulka, const QStringList& klice, const QString& fname)
{
    TFormHDX d;
    // The name and the keys are set before the window runs, as its buttons use them. The keys are
    // values of the KLIC1 column of the main table.
    d.fnameXML = fname;
    d.sezn = klice;
    d.PripravExport1(tabulka);
    SpustDialog(d);
}

// ---------------------------------------------------------------- column choice

TFormTD4::TFormTD4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTD4"));
    setWindowTitle(QStringLiteral("Export dat - výběr údajů"));
    auto* l = new QVBoxLayout(this);
    auto* seznamy = new QHBoxLayout;
    auto* levy = new QVBoxLayout;
    levy->addWidget(new QLabel(QStringLiteral("Dostupné údaje:"), this));
    ListBox1 = new QListWidget(this);
    levy->addWidget(ListBox1);
    auto* prostredni = new QVBoxLayout;
    btnPridej = new QPushButton(QStringLiteral(">"), this);
    btnOdeber = new QPushButton(QStringLiteral("<"), this);
    btnVse = new QPushButton(QStringLiteral(">>"), this);
    btnNic = new QPushButton(QStringLiteral("<<"), this);
    for (QPushButton* b : {btnPridej, btnOdeber, btnVse, btnNic}) prostredni->addWidget(b);
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(new QLabel(QStringLiteral("Použité údaje:"), this));
    ListBox2 = new QListWidget(this);
    pravy->addWidget(ListBox2);
    for (QListWidget* s : {ListBox1, ListBox2}) s->setSelectionMode(QAbstractItemView::ExtendedSelection);
    seznamy->addLayout(levy);
    seznamy->addLayout(prostredni);
    seznamy->addLayout(pravy);
    l->addLayout(seznamy, 1);
    auto* dole = new QHBoxLayout;
    btnUlozit = new QPushButton(QStringLiteral("Uložit nastavení"), this);
    btnPokracovat = new QPushButton(QStringLiteral("Pokračovat v exportu"), this);
    dole->addWidget(btnUlozit);
    dole->addWidget(btnPokracovat);
    l->addLayout(dole);
    connect(btnPridej, &QPushButton::clicked, this, [this] { presun(ListBox1, ListBox2, false); });
    connect(btnOdeber, &QPushButton::clicked, this, [this] { presun(ListBox2, ListBox1, false); });
    connect(btnVse, &QPushButton::clicked, this, [this] { presun(ListBox1, ListBox2, true); });
    connect(btnNic, &QPushButton::clicked, this, [this] { presun(ListBox2, ListBox1, true); });
    // Saving leaves the window open. An empty choice is stored as an empty string, which
    // NaplnListBoxy takes for no stored choice and offers all columns as used.
    connect(btnUlozit, &QPushButton::clicked, this,
            [this] { ZapisParam(0, klic(), pouzite().join(QLatin1Char(','))); });
    connect(btnPokracovat, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFormTD4::klic() const
{
    // With the prefix, 18 characters of the name are left, so two exports whose names agree in the
    // first 18 share one stored choice.
    return (QStringLiteral("ED") + NazevExportu).left(20);
}

// The order of the list is the order of the columns in the exported file.
QStringList TFormTD4::pouzite() const
{
    QStringList r;
    for (int i = 0; i < ListBox2->count(); ++i) r << ListBox2->item(i)->text();
    return r;
}

void TFormTD4::NaplnListBoxy()
{
    ListBox1->clear();
    ListBox2->clear();
    QString ulozeno;
    // Without a connected system database the window still works and starts with all columns used.
    if (DataModule1 && DataModule1->pFIBDBSys.connected()) ulozeno = VratParam(0, klic());
    if (ulozeno.isEmpty()) {
        ListBox2->addItems(SU);
    } else {
        // Columns of the saved choice that are no longer offered are left out.
        QStringList pouzite;
        // The stored order is kept and repeats are dropped. With A, B, C offered and "C,X,A,C"
        // stored, the right list gets C, A and the left one B. A column added to the report later
        // therefore starts on the left.
        for (const QString& s : ulozeno.split(QLatin1Char(',')))
            if (SU.contains(s.trimmed()) && !pouzite.contains(s.trimmed())) pouzite << s.trimmed();
        ListBox2->addItems(pouzite);
        for (const QString& s : SU)
            if (!pouzite.contains(s)) ListBox1->addItem(s);
    }
    nastavTlacitka();
}

void TFormTD4::presun(QListWidget* z, QListWidget* kam, bool vse)
{
    if (vse) {
        // All columns to one side, in the order offered.
        QListWidget* cil = kam;
        // Both lists are emptied and one refilled from SU, so an order the user had made is lost.
        // The list z plays no part in this branch.
        ListBox1->clear();
        ListBox2->clear();
        cil->addItems(SU);
    } else {
        // The selected columns keep their order in the list they leave.
        std::vector<int> radky;
        // selectedItems promises no order, so the rows are sorted first.
        for (QListWidgetItem* i : z->selectedItems()) radky.push_back(z->row(i));
        std::sort(radky.begin(), radky.end());
        std::vector<QListWidgetItem*> vzate;
        // Taking from the bottom up keeps the smaller row numbers valid, and inserting at the
        // front restores the order: for rows 1 and 3, row 3 is taken first and then row 1 put
        // before it. takeItem hands the item over to this code, and addItem passes it on to the
        // other list.
        for (auto it = radky.rbegin(); it != radky.rend(); ++it) vzate.insert(vzate.begin(), z->takeItem(*it));
        for (QListWidgetItem* i : vzate) kam->addItem(i);
    }
    nastavTlacitka();
}

void TFormTD4::nastavTlacitka()
{
    btnPridej->setEnabled(ListBox1->count() > 0);
    btnVse->setEnabled(ListBox1->count() > 0);
    btnOdeber->setEnabled(ListBox2->count() > 0);
    btnNic->setEnabled(ListBox2->count() > 0);
}

bool VyberUdajuExportu(const QStringList& sloupce, const QString& nazevExportu, QStringList& vybrane)
{
    TFormTD4 d;
    d.SU = sloupce;
    d.NazevExportu = nazevExportu;
    // Has to follow the two assignments, since it reads SU and builds the key of the stored choice
    // from NazevExportu.
    d.NaplnListBoxy();
    // On any other way out than btnPokracovat the list vybrane is left unchanged.
    if (SpustDialog(d) != QDialog::Accepted) return false;
    vybrane = d.pouzite();
    return true;
}

// ---------------------------------------------------------------- CSV

bool ZapisCSV(const MemTable& radky, const QStringList& sloupce, const QString& soubor, QString* chyba)
{
    std::vector<int> pole;
    QStringList hlavicka;
    for (const QString& s : sloupce) {
        const int i = radky.fieldIndex(s);
        // A column the table does not have is left out of both the header and pole, which keeps
        // the cells under their captions.
        if (i < 0) continue;
        pole.push_back(i);
        hlavicka << QLatin1Char('"') + s + QLatin1Char('"');
    }
    QString text = hlavicka.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (int r = 0; r < radky.RecordCount(); ++r) {
        QStringList bunky;
        for (int i : pole) {
            const QVariant v = radky.valueAt(r, i);
            const MemFieldDef& d = radky.fieldDef(i);
            if (!v.isValid() || v.isNull()) {
                // A missing text is written as a pair of quotes, any other missing value as
                // nothing between the semicolons.
                bunky << (d.type == MemFieldType::String || d.type == MemFieldType::Memo ? QStringLiteral("\"\"") : QString());
            } else if (d.type == MemFieldType::String || d.type == MemFieldType::Memo) {
                // Quotes inside a text are removed, not doubled: 5" trubka becomes "5 trubka". A
                // semicolon in the text stays, held by the quotes around it.
                bunky << QLatin1Char('"') + v.toString().remove(QLatin1Char('"')) + QLatin1Char('"');
            } else {
                QString t = memtable::toText(v, d.type);
                // Numbers take the decimal comma, which does not clash with the semicolon between
                // the cells: 12.5 becomes 12,5.
                if (memtable::isNumeric(d.type)) t.replace(QLatin1Char('.'), QLatin1Char(','));
                bunky << t;
            }
        }
        text += bunky.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        if ((r + 1) % 100 == 0) UkazPrubeh(QStringLiteral("Zápis řádku ") + QString::number(r + 1));
    }
    // The whole text is put together in memory and written in one go, so a failure leaves no
    // half-written file under the chosen name.
    return zapisCely(soubor, codepage::encode(text, "CP1250"), chyba);
}

// Offers the columns in the order of the table, then asks for the file. Cancelling either window
// ends the export with nothing written.
void ExportDatTisk(const MemTable& radky, const QString& nazevExportu)
{
    QStringList vsechny;
    for (int i = 0; i < radky.fieldCount(); ++i) vsechny << radky.fieldDef(i).name;
    QStringList vybrane;
    if (!VyberUdajuExportu(vsechny, nazevExportu, vybrane)) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Export dat tisku do textového (CSV) souboru"),
                                          FormH02 ? FormH02->workDir : QString(),
                                          QStringLiteral("CSV textové soubory (*.csv);;textové soubory (*.txt)"), true);
    if (soubor.isEmpty()) return;
    QString chyba;
    if (!ZapisCSV(radky, vybrane, soubor, &chyba)) {
        ZapisLog(QStringLiteral("Export dat tisku ") + soubor + QStringLiteral(": ") + chyba);
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !"));
    }
}
