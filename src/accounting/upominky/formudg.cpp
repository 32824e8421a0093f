/*
 * Builds the dialog that asks for the overview's limits, print form and order, by adding its own
 * rows to those of TFormHD0 and naming each input for later reading.
 */
#include "accounting/upominky/formudg.h"
#include <QLabel>
#include <QLineEdit>

namespace {
QString tg(const char* t) { return QString::fromUtf8(t); }
} // namespace

TFormUDG::TFormUDG(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUDG"));
    setWindowTitle(tg("Tisk přehledu upomínek"));
    if (Label1) Label1->setText(tg("Datum upomínky"));
    int radek = 3;
    // zadaniZDialogu and tiskniPrehled read the inputs by these names, Termin1 and the rest, so a
    // name changed here must change there too.
    EditTermin1 = PridejRozsah(radek, tg("Termín upomínky"), QStringLiteral("Termin1"), &EditTermin2, QStringLiteral("Termin2"));
    EditNazevDO = PridejRozsah(radek, tg("Název odběratele"), QStringLiteral("NazevDO"));
    EditNazev = PridejRozsah(radek, tg("Způsob předání"), QStringLiteral("Nazev"));
    EditFaktura1 = PridejRozsah(radek, tg("Faktura"), QStringLiteral("Faktura1"), &EditFaktura2, QStringLiteral("Faktura2"));
    EditDatDPH1 = PridejRozsah(radek, tg("Datum vystavení"), QStringLiteral("DatDPH1"), &EditDatDPH2, QStringLiteral("DatDPH2"));
    EditDatSplat1 = PridejRozsah(radek, tg("Datum splatnosti"), QStringLiteral("DatSplat1"), &EditDatSplat2,
                                 QStringLiteral("DatSplat2"));
    EditKniha1 = PridejRozsah(radek, tg("Pořadí upomínky"), QStringLiteral("Kniha1"));
    RadioGroup1->setTitle(tg("Tisknout"));
    // The order of the items counts: index 1 here means the detailed listing, and in RadioGroup2
    // the indexes 1 and 2 mean by term and by customer.
    RadioGroup1->setItems({tg("Přehled"), tg("Podrobný opis")});
    RadioGroup2->setTitle(tg("Třídit podle"));
    RadioGroup2->setItems({tg("Datumu upomínek"), tg("Termínu upomínek"), tg("Názvu odběratele")});
    FormCreate();
}
