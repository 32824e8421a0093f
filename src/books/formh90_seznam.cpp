// The list of a book: its basic filter and fixed condition, the opening of
// the list with every condition and order, the row count, sorting by a column
// title, and the grid's columns with their widths and font size.
#include <QApplication>
#include <QHash>
#include <QDate>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include "books/formh90.h"
#include "books/pravidlaknih.h"
#include "books/sdilenecteni.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/sqlbuild.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace {

// The font size the stored column layouts belong to.
constexpr int pismoRozvrhu = 10;
// Rows a list fetches at least while its grid is not shown: work done on a
// window before it is shown (or on one never shown) finds the first rows of
// the list there, as many as a screen of the bare list shows.
constexpr int radkuBezMrizky = 50;

}   // namespace

// ---------------------------------------------------------------- filters

void TFormH90::NastavZakladniFiltr()
{
    f5editW1.clear();
    f5editW2.clear();
    const TPravidlaKnihy* pravidla = PravidlaKnihy(Tabulka);
    if (!pravidla || !pravidla->zakladniFiltr) return;
    TZakladniFiltr f;
    // In an archive year the windows reach back from the end of that year.
    if (FormH02 && TU001.Rok > 0 && FormH02->ArchivniRok(TU001.Rok) && TS001.Rok > 0)
        f.posunDnu = QDate(TS001.Rok, 12, 31).daysTo(programtime::today());
    f.Q1order = Q1order;
    pravidla->zakladniFiltr(f);
    f5editW1 = f.f5editW1;
    f5editW2 = f.f5editW2;
    Q1order = f.Q1order;
    if (!f.pocetVet.isEmpty()) QryRecordCount->setSql(f.pocetVet);
}

// ---------------------------------------------------------------- the list

void TFormH90::NastavQ1()
{
    Q1dotazX = Q1dotaz;
    Q1orderX = Q1order;
}

void TFormH90::OpenDS1()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DBGrid1->setEnabled(false);
    try {
        pFIBDataSet1->Close();
        pFIBDataSet1->SelectSQL.clear();
        NastavQ1();
        QStringList sql = Q1dotazX.split(QLatin1Char('\n'));
        QString spojka = QStringLiteral(" where ");
        auto pridej = [&](const QString& podm) {
            PridejPodminku(sql, spojka + podm);
            spojka = QStringLiteral("   and ");
        };
        if (!Q1where.isEmpty()) pridej(Q1where);
        if (f5zak && !f5editW1.isEmpty()) pridej(f5editW1);
        if (!f5editW2.isEmpty()) pridej(f5editW2);
        if (!f5editW3.isEmpty()) pridej(f5editW3);
        const TPravidlaKnihy* pravidla = PravidlaKnihy(Tabulka);
        if (pravidla && pravidla->podminkaSeznamu) {
            const QString podm = pravidla->podminkaSeznamu();
            if (!podm.isEmpty()) pridej(podm);
        }
        if (!Q1uzivp.isEmpty() && !Q1uzivp.startsWith(QLatin1Char('#'))) pridej(Q1uzivp);
        // "Zobrazit" the marked or found rows: their keys are in ZNACKY.
        if (!podminkaZobrazeni_.isEmpty()) pridej(podminkaZobrazeni_);
        // One row of the list by its key: the same statement, the key's
        // conditions added (a written row is read again by it alone).
        QStringList klicova = sql;
        const QStringList klice = TabKeyF.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        bool klicOk = !klice.isEmpty();
        for (int i = 0; i < klice.size() && klicOk; ++i) {
            klicOk = JeIdentifikator(klice[i].trimmed());
            PridejPodminku(klicova, spojka + QStringLiteral("(%1 = :KLIC_RADKU_%2)").arg(klice[i].trimmed()).arg(i + 1));
            spojka = QStringLiteral("   and ");
        }
        pFIBDataSet1->KlicSQL = klicOk ? klicova : QStringList();
        pFIBDataSet1->Poradi.clear();
        if (!Q1orderX.isEmpty()) {
            const QString o = pravidla && pravidla->poradiSeznamu ? pravidla->poradiSeznamu(Q1orderX) : Q1orderX;
            sql << QStringLiteral(" ORDER BY ") + o;
            pFIBDataSet1->Poradi = o;
        }
        pFIBDataSet1->SelectSQL = sql;
        // Values of the basic filter's and of "Zobrazit"'s parameters.
        QVariantMap parametry = parametryW1;
        parametry.insert(parametryZobrazeni_);
        pFIBDataSet1->Params = parametry;
        pFIBDataSet1->UpdateTableName = TabPohl;
        pFIBDataSet1->KeyFields = TabKeyF;
        pFIBDataSet1->RefreshSQL = Q1obnov;
        pFIBDataSet1->Open(DBGrid1->isVisible() ? radkuNaObrazovce(vyskaSeznamu())
                                                : qMax(radkuBezMrizky, radkuNaObrazovce(height())));
        PoPrvniObrazovce([this] { doplnDruhouObrazovku(); });
        TimeLastRefresh = pFIBDataSet1->openedAtMs;
        DBGrid1->setEnabled(true);
        NastavPocetVet1();
        vyberRadekVGridu(pFIBDataSet1->current());
        UkazPozici1();
        // The shown detail variant follows the reopened list.
        OtevriVariantu();
        DataSource1->obarviTitulkyPodlePoradi(Q1order);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nelze otevřít knihu - ") + nazevKnihy2;
        pFIBDataSet1->Close();
        DBGrid1->setEnabled(true);
        QApplication::restoreOverrideCursor();
        HlasChybu(Tabulka, klic123(), QStringLiteral("TFormH90.OpenDS1"), msgText, errText);
        return;
    }
    QApplication::restoreOverrideCursor();
}

int TFormH90::radkuNaObrazovce(int vyska) const
{
    const int radek = qMax(1, DBGrid1->verticalHeader()->defaultSectionSize());
    return qMax(0, vyska) / radek + 1;
}

int TFormH90::vyskaSeznamu() const
{
    // A grid not shown yet has no height of its own: the window's stands for
    // it (more than the grid gets), and the grid tops the list up once it has
    // its height (hlidejVyskuSeznamu).
    return DBGrid1->isVisible() ? DBGrid1->viewport()->height() : height();
}

void TFormH90::doplnDruhouObrazovku()
{
    if (pFIBDataSet1->Active()) DataSource1->doplnNa(2 * radkuNaObrazovce(vyskaSeznamu()));
}

void TFormH90::hlidejVyskuSeznamu()
{
    // The grid gets its height as the window is shown, before it paints: the
    // list is fetched up to what the grid shows then, one screen more after
    // the paint, and again so when the grid grows. Rows beyond come as the
    // grid scrolls.
    struct Hlidac : QObject {
        TFormH90* okno;
        explicit Hlidac(TFormH90* o) : QObject(o), okno(o) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize && okno->vytvoreno_ && okno->pFIBDataSet1->Active()) {
                okno->DataSource1->doplnNa(okno->radkuNaObrazovce(static_cast<QResizeEvent*>(e)->size().height()));
                okno->PoPrvniObrazovce([o = okno] { o->doplnDruhouObrazovku(); });
            }
            return false;
        }
    };
    DBGrid1->viewport()->installEventFilter(new Hlidac(this));
}

void TFormH90::NastavPocetVet1()
{
    PocetVet1 = 0;
    if (!QryRecordCount->sql().isEmpty() && QryRecordCount->database().connected()) {
        try {
            db::TransactionGuard cteni(*TransRecordCount, db::TransactionGuard::Fresh);
            QryRecordCount->ExecQuery();
            PocetVet1 = QryRecordCount->field(0).AsInteger();
            QryRecordCount->Close();
        } catch (const std::exception& e) {
            errText = QString::fromUtf8(e.what());
            msgText = QStringLiteral("Nelze zjistit počet vět - ") + nazevKnihy2;
            DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.NastavPocetVet1"), msgText, errText);
            ZapisLog(errText);
            UkazPrubeh(msgText);
            PocetVet1 = 0;
        }
    } else {
        PocetVet1 = pFIBDataSet1->RecordCount();
    }
}

void TFormH90::DBGrid1TitleClick(int column, bool shift)
{
    if (bF2 || bF9) return;
    const int f = DataSource1->fieldAt(column);
    if (f < 0) return;
    const QString pole = pFIBDataSet1->fieldName(f).toUpper();
    if (!JeIdentifikator(pole)) return;
    if (shift && !Q1order.contains(pole)) Q1order = Q1order.isEmpty() ? pole : Q1order + QLatin1Char(',') + pole;
    else Q1order = pole;
    UlozKlice();
    OpenDS1();
    pFIBDataSet1->FetchAll();
    NastKlice();
    UkazPozici1();
}

void TFormH90::UkazPozici1()
{
    if (!DBGrid1->isEnabled()) return;
    UkazPozici(pFIBDataSet1->RecNo(), PocetVet1, int(f5key.size()));
    CasPosledniAkce = programtime::now();
}

void TFormH90::vyberRadekVGridu(int row)
{
    if (row < 0) return;
    while (row >= DataSource1->shownRows() && DataSource1->canFetchMore({})) DataSource1->fetchMore({});
    const QModelIndex i = DataSource1->index(row, 0);
    if (i.isValid() && DBGrid1->currentIndex().row() != row) DBGrid1->setCurrentIndex(i);
}

// ---------------------------------------------------------------- columns

void TFormH90::NastavSloupce()
{
    TSloupce s;
    ColumnsInit(s, Tabulka, QString(), QString(), 1, Q1order);
    DataSource1->setSloupce(s);
    nastavSirkySloupcu();
}

void TFormH90::nastavSirkySloupcu()
{
    // Widths the book sets itself are no change of the user's.
    const bool bylo = nastavujiSirky_;
    nastavujiSirky_ = true;
    const auto& s = DataSource1->sloupce();
    for (int i = 0; i < int(s.size()); ++i)
        if (s[size_t(i)].width > 0) DBGrid1->setColumnWidth(i, s[size_t(i)].width);
    nastavujiSirky_ = bylo;
}

void TFormH90::sirkaZmenena(int sloupec, int sirka)
{
    auto& s = DataSource1->sloupceRef();
    if (sloupec < 0 || sloupec >= int(s.size()) || s[size_t(sloupec)].width == sirka) return;
    s[size_t(sloupec)].width = sirka;
    if (nastavujiSirky_ || !vytvoreno_) return;
    // The user drags a column border: the widths are stored once the dragging is over.
    sirkyZmeneny_ = true;
    casovacSirek_->start();
}

void TFormH90::UlozSirky()
{
    sirkyZmeneny_ = false;
    casovacSirek_->stop();
    // The widths are shown in the book's font size; they are stored in that of the layouts.
    ColumnsSave1(DataSource1->sloupce(), Tabulka, QString(), QString(), 1, pismoRozvrhu, fontSize1, false);
}

namespace {

// The book's own values of H006 (the owner's switches, the workstation's font
// sizes), read in one statement of the opening's shared read: by code, the
// missing ones empty.
QHash<QString, QString> hodnotyKnihy(const QString& t)
{
    std::optional<db::Transaction> vlastni;
    db::Transaction& tr = SdileneCteni::pro(DataModule1->pFIBDBSys, vlastni);
    db::Query q(tr, QStringLiteral("SELECT CU, KOD, TEXT FROM H006\n"
                                   " WHERE ((CU = :VLASTNIK) AND (KOD IN (:K1, :K2, :K3, :K4)))\n"
                                   "    OR ((CU = :PC) AND (KOD IN (:K5, :K6)))"));
    q.ParamByName(QStringLiteral("VLASTNIK")).setInteger(VlastnikInstalace);
    q.ParamByName(QStringLiteral("PC")).setInteger(TH002.LanCisloPC);
    const char* const kody[] = {"NOREFR", "F3A", "FILTR1", "BARPOZ", "FSIZE1", "FSIZE2"};
    for (int i = 0; i < 6; ++i)
        q.ParamByName(QStringLiteral("K%1").arg(i + 1)).setString(t + QLatin1String(kody[i]));
    QHash<QString, QString> h;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int cu = q.field(0).AsInteger();
        const QString kod = q.field(1).AsString();
        // The font sizes are the workstation's, the rest the owner's.
        const bool pracoviste = kod.endsWith(QLatin1String("FSIZE1")) || kod.endsWith(QLatin1String("FSIZE2"));
        if (cu == (pracoviste ? TH002.LanCisloPC : VlastnikInstalace)) h.insert(kod, q.field(2).AsString());
    }
    q.Close();
    return h;
}

}   // namespace

void TFormH90::NactiNastaveni()
{
    if (!FormH02 || !DataModule1->pFIBDBSys.connected()) return;
    try {
        const QString t = Tabulka.str();
        const QHash<QString, QString> h = hodnotyKnihy(t);
        // The switch of the refresh is kept under the shared owner, where the
        // settings dialog writes it.
        vypniObnov = h.value(t + QStringLiteral("NOREFR")) == QLatin1String("A");
        vyhledF3 = h.value(t + QStringLiteral("F3A")) == QLatin1String("A");
        filtrKnihy1 = h.value(t + QStringLiteral("FILTR1")) == QLatin1String("A");
        auto velikost = [](const QString& s) {
            bool ok = false;
            const int v = s.toInt(&ok);
            return (ok && v >= 8 && v <= 20) ? v : 10;
        };
        const int f1 = velikost(h.value(t + QStringLiteral("FSIZE1")));
        TSloupce s = DataSource1->sloupce();
        SirkaPodlePisma(s, fontSize1, f1);
        DataSource1->setSloupce(s);
        fontSize1 = f1;
        QFont f = DBGrid1->font();
        f.setPointSize(fontSize1);
        DBGrid1->setFont(f);
        nastavSirkySloupcu();
        fontSize2 = velikost(h.value(t + QStringLiteral("FSIZE2")));
        NactiBarvuPozadi(h.value(t + QStringLiteral("BARPOZ")));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}
