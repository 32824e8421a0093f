// What line entry asks of the item picker: a search from what was typed into
// the line, whether it found rows, the row found and its columns.
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "documents/obchod/framesf0.h"

void TFrameSF0::hledejProRadek(int druh, int trideni)
{
    hledej = druh;
    trideniPol = trideni;
    if (druh == 0 || druh == 9) prepnutoNaKatalog = false;
    OpenPol();
}

bool TFrameSF0::vyberMaRadky() const
{
    return DatPol && DatPol->isActive() && !DatPol->IsEmpty();
}

int TFrameSF0::druhVyberu() const
{
    return DruhVyberu();
}

void TFrameSF0::vratDruhVyberu()
{
    VratDruhVyberu();
}

// The picker row of item `cislo` (in the line's warehouse among stock cards)
// becomes the current one.
bool TFrameSF0::najdiVeVyberu(const QString& cislo)
{
    if (!vyberMaRadky()) return false;
    bool nalezeno = false;
    if (druhVyberu() == 0 && DatPol->hasField(QStringLiteral("SKLAD")) && !skl.trimmed().isEmpty())
        nalezeno = DatPol->Locate(QStringLiteral("SKLAD;CISLO"), QVariantList{skl.trimmed().toInt(), cislo},
                                  MemTable::CaseInsensitive);
    else
        nalezeno = DatPol->Locate(QStringLiteral("CISLO"), cislo, MemTable::CaseInsensitive);
    if (nalezeno && DBGridA3->model()) {
        const QModelIndex i = DBGridA3->currentIndex();
        DBGridA3->setCurrentIndex(DBGridA3->model()->index(DatPol->RecNo() - 1, i.isValid() ? i.column() : 0));
    }
    return nalezeno;
}

QVariant TFrameSF0::poleVyberu(const QString& pole) const
{
    return MaVyberPole(pole) ? HodnotaVyberu(pole) : QVariant();
}

// The picker takes the focus on its current row, the first one when it has none yet.
void TFrameSF0::fokusVyberu()
{
    QAbstractItemModel* m = DBGridA3->model();
    if (m && m->rowCount() > 0 && !DBGridA3->currentIndex().isValid()) {
        const int radek = DatPol && DatPol->RecNo() > 0 ? DatPol->RecNo() - 1 : 0;
        int sloupec = 0;
        while (sloupec + 1 < m->columnCount() && DBGridA3->isColumnHidden(sloupec)) ++sloupec;
        DBGridA3->setCurrentIndex(m->index(std::min(radek, m->rowCount() - 1), sloupec));
    }
    DBGridA3->setFocus();
}
