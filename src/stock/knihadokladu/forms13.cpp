#include "stock/knihadokladu/forms13.h"
#include "books/popisknihy.h"

void OtevriSkladoveDoklady(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormS13>(aText, aKlic1, aKlic2, aKlic3);
}

void stock::RegistrujKnihuDokladu() {}

TFormS13::TFormS13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS13"));
    setWindowTitle(QStringLiteral("Příjemky, výdejky"));
    Tabulka = "S021";
    postavTisk();
    postavRozvozy();
    postavNakupy();
    postavSlevy();
    postavAkce();
}

TFormS13::~TFormS13() = default;

void TFormS13::DetailSetFocus() {}
void TFormS13::StartProhlizeni() {}
void TFormS13::StartPorizeni() {}
void TFormS13::PripravDataTisk(int, const QString&, bool& konecTisk) { konecTisk = true; }
