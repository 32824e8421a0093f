#pragma once
// Labels of the second label layout: the item's barcode or its technical
// description as the label printer's own command stream, sent raw to the
// queue of the printer port, with the queue's state said when it is not
// printed. No widgets.
#include <QByteArray>
#include <QString>

namespace stock {

// The most lines of the technical description a label has room for.
inline constexpr int MaxRadkuStitku = 7;
// The most labels one stream asks for (the count has four digits).
inline constexpr int MaxStitku = 9999;

// What the stream prints.
enum class ObsahStitku { CarovyKod, TechnickyPopis };

// The stream of `pocet` labels (1 to MaxStitku) of item `cislo` with barcode
// `carKod` and technical description `popis` (its lines; letters without their
// marks; beyond MaxRadkuStitku lines left out and `poznamka` says so). Empty
// with `chyba` set when the barcode without its leading zeros is empty.
QByteArray ProudStitku(const QString& cislo, const QString& carKod, const QString& popis, ObsahStitku obsah,
                       int pocet, QString& chyba, QString& poznamka);

// The count typed in "Počet etiket:": 1 to MaxStitku, -1 for anything else.
int PocetStitku(const QString& text);

// Reads the item and sends the stream to the queue of the port (LPT1). Empty
// when the job was handed over, else why not (nothing is sent then);
// `poznamka` as ProudStitku.
QString TiskStitku(const QString& cislo, ObsahStitku obsah, int pocet, QString& poznamka);

} // namespace stock
