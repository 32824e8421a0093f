// The process-wide objects that have no class of their own here.
#include "shared/context/globaly.h"
#include <QString>
#include <QStringList>

// The zip component and the SFTP client live in the platform layer, which
// knows no program-wide instance; the program block sets both.
TDataModule2* DataModule2 = nullptr;
TDataModule3* DataModule3 = nullptr;

// The hooks of the book base, empty until a module fills them.
TPripojDokument1 PripojDokument1;
std::function<void(TFormH90& kniha)> VymazUhradu;
std::function<void(const QString& tabulka, TSeznamKnihy& radek)> OtevriKnihuVarianty;
std::function<bool(const QString& soubor)> OtevriSouborPlochou;
std::function<QString(const QString& text)> UpravNazevPol;
