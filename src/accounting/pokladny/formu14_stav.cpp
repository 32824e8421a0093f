// "Stav pokladny": the balances of all cash books in the shared info window.
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "accounting/pokladny/formu14.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdi.h"
#include "shared/journal/log.h"

namespace {

void definujDatA1(MemTable& t)
{
    t.clearFields();
    const auto pole = [&t](const char* n, MemFieldType typ, int delka, const char* titulek) {
        const int i = t.addField(QLatin1String(n), typ, delka);
        t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
        if (typ == MemFieldType::Currency) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    };
    pole("Kniha", MemFieldType::SmallInt, 0, "Kniha");
    pole("NazevKnihy", MemFieldType::String, 30, "Název knihy");
    pole("Mena", MemFieldType::String, 3, "Měna");
    pole("Ucet", MemFieldType::String, 6, "Účet");
    pole("PocStav", MemFieldType::Currency, 0, "Počáteční stav");
    pole("Prijmy", MemFieldType::Currency, 0, "Příjmy");
    pole("Vydaje", MemFieldType::Currency, 0, "Výdaje");
    pole("Zustatek", MemFieldType::Currency, 0, "Zůstatek");
    pole("PocStavV", MemFieldType::Currency, 0, "Poč. stav měna");
    pole("PrijmyV", MemFieldType::Currency, 0, "Příjmy měna");
    pole("VydajeV", MemFieldType::Currency, 0, "Výdaje měna");
    pole("ZustatekV", MemFieldType::Currency, 0, "Zůstatek měna");
    pole("MaxDatum", MemFieldType::Date, 0, "Poslední doklad");
}

} // namespace

void TFormU14::btnStavClick()
{
    std::vector<pokl::StavKnihy> stav;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stav = pokl::StavHotovosti(tr);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8("Stav hotovosti se nepodařilo zjistit !"));
        return;
    }
    MemTable DatA1(QStringLiteral("DatA1"));
    definujDatA1(DatA1);
    DatA1.Open();
    for (const pokl::StavKnihy& s : stav) {
        DatA1.Append();
        DatA1.FieldByName(QStringLiteral("Kniha")).setAsInteger(s.kniha);
        DatA1.FieldByName(QStringLiteral("NazevKnihy")).setAsString(s.nazev);
        DatA1.FieldByName(QStringLiteral("Mena")).setAsString(s.mena);
        DatA1.FieldByName(QStringLiteral("Ucet")).setAsString(s.ucet);
        const std::pair<const char*, Currency> castky[] = {
            {"PocStav", s.pocStav},   {"Prijmy", s.prijmy},   {"Vydaje", s.vydaje},   {"Zustatek", s.zustatek},
            {"PocStavV", s.pocStavV}, {"PrijmyV", s.prijmyV}, {"VydajeV", s.vydajeV}, {"ZustatekV", s.zustatekV}};
        for (const auto& [n, c] : castky) DatA1.FieldByName(QLatin1String(n)).setAsCurrency(c);
        if (s.maxDatum.isValid()) DatA1.FieldByName(QStringLiteral("MaxDatum")).setAsDate(s.maxDatum);
        try {
            DatA1.Post();
        } catch (const MemTableError&) {
            DatA1.Cancel();
        }
    }
    DatA1.First();
    TFormHD4 info(this);
    info.setObjectName(QStringLiteral("StavHotovosti"));
    info.setWindowTitle(QString::fromUtf8("Stav hotovosti"));
    info.btnOK->hide();
    info.NastavPolozky(&DatA1);
    // The columns and their titles as the book definitions lay out the overview.
    RozvrhniMrizku(info.DBGrid1, qobject_cast<MemTableModel*>(info.DBGrid1->model()), DatA1, QStringLiteral("H025"),
                   QStringLiteral("H025"), QStringLiteral("S"));
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
}
