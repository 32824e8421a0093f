#pragma once
// The photo of an item, without widgets. By the firm's storage mode
// (`TS001.ZpusobFoto`) a picture lives in the item row (1 as a bitmap, 2 as
// JPEG) or as a file of the photo folder or a web address named by the row's
// NAZEVFOTO (3). Only picture files are read or opened: a name that is no
// picture is never handed to the desktop, and a web address is fetched only
// over http(s), within a size and a time limit.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace stock::foto {

// Where a photo kept as a file is: a bare name lies in the firm's photo folder
// (a job-order item's, "ZAK_…", in the job orders' one), joined by "/" when the
// folder is a web one; a path or an address stays as it is. A name with ".."
// names nothing (empty).
QString CestaFoto(const QString& cislo, const QString& nazevFoto);

// Whether the path names a picture by its extension (JPG, JPEG, PNG, BMP, GIF).
bool JeObrazek(const QString& cesta);

// The largest picture fetched from a web address, in bytes.
constexpr qint64 kNejvetsiFoto = 8 * 1024 * 1024;

// The picture of an item row: its stored bytes when it has them, else the
// file or address its name gives (the caller decides whether the firm keeps
// photos as files at all). A null image
// when there is none or it cannot be read (never an error: a row shows
// without its photo).
QImage ObrazekPolozky(const QByteArray& ulozeny, const QString& cislo, const QString& nazevFoto);

// A picture chosen for an item under storage mode `zpusob`.
struct NactenaFoto {
    bool hotovo = false;
    QString zprava;        // why not, for the user
    QString nazev;         // NAZEVFOTO to store
    QByteArray obrazek;    // OBRAZEK to store (modes 1 and 2; empty in 3)
};
// Mode 1 keeps the picture as a bitmap, 2 as JPEG; 3 copies the file into the
// photo folder (not when it is there already; a job-order item's under its
// number and "_") and stores only the name; a file of that name there is
// replaced, as items sharing a name share the photo. A missing file: "Soubor … nenalezen !"; one that is no picture:
// "Při načítání obrázku došlo k chybě !".
NactenaFoto NactiFotoSoubor(const QString& soubor, const QString& cislo, int zpusob);

} // namespace stock::foto
