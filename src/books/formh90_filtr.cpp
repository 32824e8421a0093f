// Sort orders (F4), the filter dialog (F5) with its selection query run in the
// database, the marks and their files, and "Zobrazit" (all, marked or found
// rows), which limits the list in the database through the table ZNACKY.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include "books/dotazf5.h"
#include "books/formh90.h"
#include "books/formhf5.h"
#include "books/pravidlatabulek.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"

namespace {

// Up to this many keys the list is limited by bound values (fewer for keys of
// several columns, whose conditions are longer), beyond through ZNACKY.
constexpr int malaSadaKlicu = 1000;
constexpr int malaSadaKlicuViceSloupcu = 200;

bool mensiZnacka(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Key texts of `a` that are (`ponechat` true) or are not in the sorted `b`.
QStringList prunikZnacek(const QStringList& a, const QStringList& b, bool ponechat)
{
    QStringList r;
    for (const QString& k : a) {
        const bool je = std::binary_search(b.begin(), b.end(), k, mensiZnacka);
        if (je == ponechat) r << k;
    }
    return r;
}

// A value the database cannot take for its column: a text it cannot convert,
// a number too large for the column or a text too long for it.
bool chybnaHodnota(const std::exception& e)
{
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    return d && (d->sqlCode() == -413 || d->sqlCode() == -802 || d->hasCode(335544334L) || d->hasCode(335544321L));
}

// The typed value of the filter that the database refuses, as the line the
// message adds: the field's caption, the value and what is wrong with it.
// Each typed bound is tried alone in a statement that reads no row (FIRST 0):
// a value is converted to its column's type as it is bound, so trying it costs
// no reading of the table. Empty when each value alone passes (the fault is in
// the administrator's SQL or the basic filter, not in a typed value).
QString chybnePole(db::Database& data, const TVstupF5& v)
{
    for (int i = 1; i <= v.pocet && v.podminky; ++i) {
        const TZadaniF5& z = v.podminky[i];
        for (const bool dolni : {true, false}) {
            const QString hodnota = (dolni ? z.Min : z.Max).trimmed();
            if (hodnota.isEmpty()) continue;
            TZadaniF5 jen[2];
            jen[1] = z;
            (dolni ? jen[1].Max : jen[1].Min).clear();
            TVstupF5 w;
            w.tabulka = v.tabulka;
            w.klice = v.klice;
            w.podminky = jen;
            w.pocet = 1;
            w.kod = 11;
            try {
                const TDotazF5 d = SestavDotazF5(w);
                if (d.parametry.empty() || !d.sql.startsWith(QLatin1String("SELECT "))) continue;
                db::Transaction t(data, db::Transaction::ReadOnly);
                db::Query q(t, QStringLiteral("SELECT FIRST 0 ") + d.sql.mid(7));
                for (const auto& [jmeno, h] : d.parametry) q.ParamByName(jmeno).setString(h);
                q.ExecQuery();
            } catch (const std::exception& e) {
                if (!chybnaHodnota(e)) continue;
                const auto* chyba = dynamic_cast<const db::DbError*>(&e);
                const QString proc = chyba->sqlCode() == -802 ? QStringLiteral("je pro toto pole příliš velká nebo dlouhá")
                                     : z.Typ == 5              ? QStringLiteral("není platné datum")
                                     : z.Typ == 3 || z.Typ == 4 ? QStringLiteral("není platné číslo")
                                                                : QStringLiteral("nelze v tomto poli použít");
                return QStringLiteral("Pole „%1“: hodnota „%2“ %3.").arg(z.Popis.str().trimmed(), hodnota, proc);
            }
        }
    }
    return {};
}

}   // namespace

// ---------------------------------------------------------------- F4

void TFormH90::btnF4Click(QObject*)
{
    if (bF2 || bF9) return;
    const auto akce = MenuF4->actions();
    if (f4por >= 1 && f4por <= akce.size()) MenuF4->setDefaultAction(akce[f4por - 1]);
    MenuF4->popup(btnF4->mapToGlobal(QPoint(-30, 60)));
}

void TFormH90::mnuF4_Click(int n)
{
    if (bF2 || bF9 || n < 1 || n > f4pocet) return;
    f4por = n;
    f4naz = f4param[n].Popis.str();
    UlozKlice();
    Q1order = f4param[n].Nazev.str().trimmed();
    OpenDS1();
    pFIBDataSet1->FetchAll();
    NastKlice();
    // A book whose table asks for it recomputes what depends on the order.
    if (PravidlaTabulky(Tabulka.str()).zpravaPoradi) QCoreApplication::postEvent(this, new ZpravaOkna(1024, 11));
    SetFocus1();
}

// ---------------------------------------------------------------- F5

void TFormH90::btnF5Click(QObject*)
{
    if (bF2 || bF9) return;
    DBGrid1->setEnabled(false);
    const bool spravce = TH002.Kod == 0;
    TFormHF5 d(this);
    d.tab1 = Tabulka.str();
    d.zakladniText = f5editW1;
    d.zakladni = f5zak;
    d.sqlPodminka = f5editSQL2;
    d.sqlPovoleno = spravce;
    d.pocet = f5poc;
    for (int i = 1; i <= 20; ++i) d.ZadaniF5[i] = f5par[i];
    for (int i = 1; i <= 4; ++i) d.Popis[i] = f5UzivBtn[i].Popis;
    d.NastavForm();
    int kod = SpustDialog(d);
    d.FormClose();
    if (kod <= 0) kod = 99;
    for (int i = 1; i <= 20; ++i) {
        f5par[i].Min = d.ZadaniF5[i].Min;
        f5par[i].Max = d.ZadaniF5[i].Max;
    }
    // SQL of the user's own is taken from an administrator only.
    if (spravce) f5editSQL2 = d.sqlPodminka.trimmed();
    if (Volby.SkladoveDoplnky) {
        // The stock extras make their conditions by the rules of the book's table.
        const TPravidlaTabulky& pt = PravidlaTabulky(Tabulka.str());
        if (d.CheckBoxKK1->isChecked() && pt.podminkaDoplnku1) {
            const QString hodnota = d.EditKK1->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
            const QString podminka = pt.podminkaDoplnku1(hodnota);
            if (!podminka.isEmpty()) f5editSQL2 = podminka;
        }
        f5editSQL3 = d.CheckBoxKK2->isChecked() ? pt.podminkaDoplnku2 : QString();
    }
    // The basic filter's text likewise: another user keeps the book's own.
    ProvedF5(kod, d.jenOznacene, d.zakladni, spravce ? d.zakladniText : f5editW1);
}

void TFormH90::ProvedF5(int kod, bool jenOznacene, bool zakladni, QString zakladniText)
{
    f5typ = kod;
    if (zobrazit() != 0) {
        nastavujiZobrazeni_ = true;
        rbVsechny->setChecked(true);
        nastavujiZobrazeni_ = false;
        RadioGroup1Click(0);
    }
    DBGrid1->setEnabled(false);
    if (kod >= 11 && kod <= 39) {
        bool znovu = false;
        if (kod >= 31 && kod <= 34) {
            zakladniText = f5UzivBtn[kod - 30].Dotaz;
            parametryW1.clear();
            const QVariantMap& p = f5UzivBtn[kod - 30].Parametry;
            for (auto i = p.begin(); i != p.end(); ++i) parametryW1.insert(i.key().toUpper(), i.value());
            zakladni = true;
            znovu = true;
        }
        f5editW1 = zakladniText;
        if (zakladni != f5zak) {
            f5zak = zakladni;
            znovu = true;
        }
        CheckBoxF5zak->setChecked(f5zak);
        if (znovu) {
            UlozKlice();
            OpenDS1();
            NastKlice();
            DBGrid1->setEnabled(false);
        }
        if (kod == 12 || kod == 21 || kod == 22) f5key.clear();
        if (kod != 22) {
            QStringList nalezene;
            if (Dotaz1(kod, nalezene)) {
                SeradZnacky(nalezene);
                if (kod == 11 || kod == 12 || kod == 21) {
                    f5key += nalezene;
                    SeradZnacky(f5key);
                } else if (kod == 13) {
                    f5key = prunikZnacek(f5key, nalezene, false);
                } else if (kod == 23) {
                    // The inverse: marked rows lose their mark, the others get one.
                    QStringList nove = prunikZnacek(nalezene, f5key, false);
                    f5key = prunikZnacek(f5key, nalezene, false) + nove;
                    SeradZnacky(f5key);
                }
            }
        }
        if (f5key.isEmpty() && kod >= 11 && kod <= 13)
            ui::ShowMessage(QStringLiteral("Nebyl nalezen žádný záznam podle zadání !"));
    } else if (kod == 42 || kod == 43) {
        NastavNazvyZn();
        const QString vychozi = dnameZn + fnameZn;
        if (kod == 42) {
            QString soubor = ui::ChooseFile(QStringLiteral("Uložit značky"), vychozi, QStringLiteral("Značky (*.zna)|*.zna"), true);
            if (!soubor.isEmpty()) {
                if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".ZNA");
                UlozZnacky(soubor);
            }
        } else {
            const QString soubor = ui::ChooseFile(QStringLiteral("Načíst značky"), vychozi, QStringLiteral("Značky|*.zna"));
            if (!soubor.isEmpty()) NactiZnacky(soubor);
        }
    }
    if (!f5key.isEmpty() && jenOznacene) {
        nastavujiZobrazeni_ = true;
        rbOznacene->setChecked(true);
        nastavujiZobrazeni_ = false;
        RadioGroup1Click(1);
    }
    // The marks are drawn anew.
    if (DataSource1->rowCount() > 0)
        emit DataSource1->dataChanged(DataSource1->index(0, 0),
                                      DataSource1->index(DataSource1->rowCount() - 1, DataSource1->columnCount() - 1));
    AfterOznac(false);
    DBGrid1->setEnabled(true);
    UkazPozici1();
    SetFocus1();
}

bool TFormH90::Dotaz1(int kod, QStringList& klice)
{
    klice.clear();
    TVstupF5 v;
    v.tabulka = Tabulka.str();
    v.klice = klic1t();
    v.podminky = f5par;
    v.pocet = f5poc;
    v.kod = kod;
    v.sqlUzivatele = TH002.Kod == 0 ? f5editSQL2 : QString();
    v.sql3 = f5editSQL3;
    v.w2 = f5editW2;
    v.zakladni = f5zak;
    v.w1 = f5editW1;
    try {
        const TDotazF5 d = SestavDotazF5(v);
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, d.sql);
        for (const auto& [jmeno, hodnota] : d.parametry) q.ParamByName(jmeno).setString(hodnota);
        // The basic filter's own parameters.
        for (const QString& jmeno : q.paramNames())
            if (parametryW1.contains(jmeno.toUpper())) q.ParamByName(jmeno).setValue(parametryW1.value(jmeno.toUpper()));
        int n = 0;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            klice << KlicRadkuDotazu(q);
            if (++n % 100 == 0) {
                UkazPrubeh(QStringLiteral("Nalezeno: ") + QString::number(n));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        }
        UkazPrubeh(QStringLiteral("Nalezeno: ") + QString::number(n));
        return true;
    } catch (const std::exception& e) {
        klice.clear();
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Chybné zadání dotazu !");
        // The user is told which typed value the database refused.
        if (chybnaHodnota(e)) {
            const QString pole = chybnePole(DataModule1->pFIBDBData, v);
            if (!pole.isEmpty()) msgText += QLatin1Char('\r') + pole;
        }
        DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.Dotaz1"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
        return false;
    }
}

// ---------------------------------------------------------------- marks files

void TFormH90::NastavNazvyZn()
{
    const QString programDir = FormH02 ? FormH02->programDir : QString();
    dnameZn = programDir + TH002.WrkDirName + QLatin1Char('/');
    fnameZn = QStringLiteral("Znacky-");
}

bool TFormH90::UlozZnacky(const QString& soubor)
{
    QString chyba;
    if (UlozSouborZnacek(soubor, f5key, &chyba)) return true;
    msgText = QStringLiteral("Nelze uložit soubor značek");
    DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.btnF5Click"), msgText, chyba);
    ZapisLog(chyba);
    ui::ShowMessage(msgText);
    return false;
}

bool TFormH90::NactiZnacky(const QString& soubor)
{
    QStringList nactene;
    QString chyba;
    try {
        if (!NactiSouborZnacek(soubor, nactene, &chyba)) throw std::runtime_error(chyba.toStdString());
        // Only the keys of rows that exist are marked: the file's keys go to
        // ZNACKY, and the book's table gives back the keys it has of them.
        QList<MemFieldType> typy;
        QStringList sloupce;
        for (const QString& k : {klic1a, klic1b, klic1c}) {
            if (k.isEmpty()) break;
            sloupce << k;
            const int f = pFIBDataSet1->fieldIndex(k);
            typy << (f >= 0 ? pFIBDataSet1->fieldType(f) : MemFieldType::String);
        }
        nactene = PlatneKlice(nactene, typy);
        db::Database& data = DataModule1->pFIBDBData;
        ZapisZnacky(data, Tabulka.str(), DruhZnacky, nactene);
        // A book over a view marks the rows of the view's own table.
        const QString tab = TabulkaDat(Tabulka.str());
        const QString podminka = PodminkaZnacek(Tabulka.str(), DruhZnacky, sloupce, typy);
        if (podminka.isEmpty() || !JeIdentifikator(tab)) throw std::runtime_error("book without usable keys");
        QStringList klice;
        db::Transaction t(data, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select ") + klic1t() + QStringLiteral(" from ") + tab + QStringLiteral(" where ") + podminka);
        for (q.ExecQuery(); !q.Eof(); q.Next()) klice << KlicRadkuDotazu(q);
        SeradZnacky(klice);
        f5key = klice;
        ZapisZnacky(data, Tabulka.str(), DruhZnacky, f5key);
    } catch (const std::exception& e) {
        msgText = QStringLiteral("Nelze načíst soubor značek");
        errText = QString::fromUtf8(e.what());
        DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.btnF5Click"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- "Zobrazit"

int TFormH90::zobrazit() const
{
    return zobrazeni_;
}

void TFormH90::ZnackyDoDatabaze()
{
    ZapisZnacky(DataModule1->pFIBDBData, Tabulka.str(), DruhZnacky, f5key);
}

QString TFormH90::podminkaOznacenych(const QStringList& sloupce) const
{
    QStringList s = sloupce;
    QList<MemFieldType> typy;
    for (const QString& k : {klic1a, klic1b, klic1c}) {
        if (k.isEmpty()) break;
        if (sloupce.isEmpty()) s << k;
        const int f = pFIBDataSet1->fieldIndex(k);
        typy << (f >= 0 ? pFIBDataSet1->fieldType(f) : MemFieldType::String);
    }
    return PodminkaZnacek(Tabulka.str(), DruhZnacky, s, typy);
}

void TFormH90::RadioGroup1Click(int volba)
{
    if (volba == 1 && f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné položky"));
        volba = 0;
    } else if (volba == 2 && fxkey.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou vyhledány žádné položky"));
        volba = 0;
    }
    nastavujiZobrazeni_ = true;
    (volba == 0 ? rbVsechny : volba == 1 ? rbOznacene : rbVyhledane)->setChecked(true);
    nastavujiZobrazeni_ = false;
    QString podminka;
    QVariantMap noveParametry;
    if (volba != 0) {
        try {
            const char druh = volba == 1 ? DruhZnacky : DruhVyhledane;
            QStringList sloupce;
            QList<MemFieldType> typy;
            const QString alias = aliasSeznamu();
            for (const QString& k : {klic1a, klic1b, klic1c}) {
                if (k.isEmpty()) break;
                sloupce << (alias.isEmpty() || k.contains(QLatin1Char('.')) ? k : alias + QLatin1Char('.') + k);
                const int f = pFIBDataSet1->fieldIndex(k);
                typy << (f >= 0 ? pFIBDataSet1->fieldType(f) : MemFieldType::String);
            }
            const QStringList& klice = volba == 1 ? f5key : fxkey;
            bool jmenaPlatna = !sloupce.isEmpty();
            for (const QString& c : sloupce)
                for (const QString& x : c.split(QLatin1Char('.'))) jmenaPlatna = jmenaPlatna && JeIdentifikator(x);
            if (klice.size() <= (sloupce.size() == 1 ? malaSadaKlicu : malaSadaKlicuViceSloupcu) && jmenaPlatna) {
                // A few keys go to the list's statement as bound values: the table's
                // key index finds them without reading the whole table.
                QVariantMap p;
                QStringList nebo;
                for (int i = 0; i < klice.size(); ++i) {
                    const QStringList casti = klice[i].split(QStringLiteral("++"));
                    QStringList a;
                    for (int j = 0; j < sloupce.size(); ++j) {
                        const QString jmeno = QStringLiteral("ZN%1_%2").arg(j + 1).arg(i + 1);
                        a << sloupce[j] + QStringLiteral(" = :") + jmeno;
                        p.insert(jmeno, casti.value(j));
                    }
                    nebo << (a.size() == 1 ? a.first() : QLatin1Char('(') + a.join(QStringLiteral(" and ")) + QLatin1Char(')'));
                }
                podminka = QLatin1Char('(') + nebo.join(QStringLiteral(" or ")) + QLatin1Char(')');
                if (sloupce.size() == 1) {
                    QStringList jmena;
                    for (int i = 0; i < klice.size(); ++i) jmena << QStringLiteral(":ZN1_%1").arg(i + 1);
                    podminka = QLatin1Char('(') + sloupce.first() + QStringLiteral(" in (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
                }
                noveParametry = p;
            } else {
                ZapisZnacky(DataModule1->pFIBDBData, Tabulka.str(), druh, klice);
                podminka = PodminkaZnacek(Tabulka.str(), druh, sloupce, typy);
            }
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            podminka.clear();
        }
        // Rows that cannot be limited are all shown, and "Zobrazit" says so.
        if (podminka.isEmpty()) {
            volba = 0;
            nastavujiZobrazeni_ = true;
            rbVsechny->setChecked(true);
            nastavujiZobrazeni_ = false;
        }
    }
    zobrazeni_ = volba;
    if (podminka != podminkaZobrazeni_ || volba != 0) {
        podminkaZobrazeni_ = podminka;
        parametryZobrazeni_ = noveParametry;
        UlozKlice();
        OpenDS1();
        // The row stays current when the shown rows include it; a list that is
        // not read whole (a large table) is not read whole only to find it.
        if (pFIBDataSet1->AllFetched() && !JsouKlice()) {
            const int radek = pFIBDataSet1->current();
            NastKlice();
            if (!JsouKlice()) pFIBDataSet1->setCurrent(radek);
        }
    }
    SetFocus1();
}

QString TFormH90::aliasSeznamu() const
{
    // The word after the table in "... FROM <table> <alias> ...", when it is no keyword.
    static const QStringList slova{QStringLiteral("WHERE"), QStringLiteral("JOIN"), QStringLiteral("LEFT"),
                                   QStringLiteral("RIGHT"), QStringLiteral("INNER"), QStringLiteral("FULL"),
                                   QStringLiteral("CROSS"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
                                   QStringLiteral("PLAN"), QStringLiteral("UNION"), QStringLiteral("ROWS"),
                                   QStringLiteral("NATURAL"), QStringLiteral("OUTER")};
    const QStringList slovaDotazu = QString(Q1dotaz).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 2 < slovaDotazu.size(); ++i) {
        if (slovaDotazu[i].compare(QLatin1String("FROM"), Qt::CaseInsensitive) != 0) continue;
        QString a = slovaDotazu[i + 2];
        if (a.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0 && i + 3 < slovaDotazu.size()) a = slovaDotazu[i + 3];
        if (JeIdentifikator(a) && !slova.contains(a.toUpper())) return a;
        return {};
    }
    return {};
}

QButtonGroup* TFormH90::PridejFiltrSeznamu(QGroupBox*& box, const char* jmeno, const char* titulek,
                                          std::initializer_list<const char*> polozky)
{
    box = new QGroupBox(QString::fromUtf8(titulek), Panel2);
    box->setObjectName(QLatin1String(jmeno));
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(4, 2, 4, 2);
    auto* g = new QButtonGroup(box);
    int id = 0;
    for (const char* t : polozky) {
        auto* rb = new QRadioButton(QString::fromUtf8(t), box);
        rb->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(jmeno)).arg(id));
        l->addWidget(rb);
        g->addButton(rb, id++);
    }
    if (g->button(0)) g->button(0)->setChecked(true);
    if (auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout())) p2->addWidget(box);
    return g;
}
